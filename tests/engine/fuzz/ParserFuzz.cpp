// Fuzz target for the lexer and parser: any text either parses or raises a SqlError;
// nothing else may escape, crash or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Parser.h"
#include "SqlError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine::ParseBatch(text);
    } catch (const engine::SqlError&) {
    }
    return 0;
}
