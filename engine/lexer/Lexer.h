#pragma once
// Splits a batch into tokens. Comments (-- and /* */, nested) are dropped;
// every token keeps its line and column for error messages.
#include <string_view>
#include <vector>

#include "Token.h"

namespace engine {

// Throws SyntaxError on an unterminated string, name or comment.
std::vector<Token> Tokenize(std::string_view text);

}  // namespace engine
