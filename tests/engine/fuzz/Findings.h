#pragma once
// What ends a fuzz run as a finding besides a crash, a hang or a sanitizer's report: the engine's
// own failure, an internal error (the catalog's EngineFault, 50000), thrown or as an error of a
// batch's stream. SQL Server answers every input with one of its own errors or none, so an
// internal error is a fault of the engine that a client would see as "failed".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Messages.h"

namespace fuzz {

inline bool IsInternalError(int number) { return number == engine::Msg(engine::MsgId::EngineFault, "").number; }

// Aborts, so that libFuzzer reports the input as a crash and keeps it.
[[noreturn]] inline void InternalErrorFound(const char* how, int line, const std::string& text)
{
    std::fprintf(stderr, "fuzz: the engine failed with internal error 50000 (%s, line %d): %s\n", how, line,
                 text.c_str());
    std::abort();
}

}  // namespace fuzz
