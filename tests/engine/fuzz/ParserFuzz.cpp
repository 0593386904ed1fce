// Fuzz target for the lexer and parser: any text either parses or raises a SqlError;
// nothing else may escape, crash or trip a sanitizer. Inputs may stand for long texts (LongInput.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "LongInput.h"
#include "Parser.h"
#include "SqlError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::ExpandLongInput(data, size, 32 << 10);
    try {
        engine::ParseBatch(text);
    } catch (const engine::SqlError&) {
    }
    return 0;
}
