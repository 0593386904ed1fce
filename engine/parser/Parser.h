#pragma once
// Builds the tree of a batch from its tokens. Throws SyntaxError with SQL Server's
// "Incorrect syntax near '...'." and the line of the offending token.
#include <optional>
#include <string>
#include <vector>

#include "Ast.h"

namespace engine {

struct ParsedBatch {
    std::vector<StmtPtr> statements;
    int paramCount = 0;  // '?' markers
};

ParsedBatch ParseBatch(const std::string& text);
// A whole text that is one object's name ("dbo.T", "[db]..P", "#t"); none when more follows
// the name, SyntaxError when it does not start with one.
std::optional<TableName> ParseObjectName(const std::string& text);

// A reserved keyword of T-SQL: it cannot stand as a name without brackets.
bool IsReservedWord(const std::string& word);

}  // namespace engine
