#pragma once
// Running the builder's T-SQL on the embedded server: a failing batch raises.
#include <cstdint>
#include <string>

#include "Server.h"

namespace sample {

// Runs a whole batch; the first error raises Exception with the server's message and the
// batch's first line.
void Run(engine::Session& session, const std::string& sql);
// The first column of the first row as an integer (0 when there is no row or it is NULL).
int64_t QueryInt(engine::Session& session, const std::string& sql);

}  // namespace sample
