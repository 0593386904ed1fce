// Fuzz target for the lexer and parser: any text either parses or raises a SqlError of SQL
// Server's; an internal error (Findings.h), anything else escaping, a crash or a sanitizer's
// report is a finding. Inputs may stand for long texts (LongInput.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Findings.h"
#include "LongInput.h"
#include "Parser.h"
#include "SqlError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::ExpandLongInput(data, size, 32 << 10);
    try {
        engine::ParseBatch(text);
    } catch (const engine::SqlError& e) {
        if (fuzz::IsInternalError(e.Number())) fuzz::InternalErrorFound("thrown by the parser", e.Line(), e.what());
    }
    return 0;
}
