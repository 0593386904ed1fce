#pragma once
// Builds the tree of a batch from its tokens. Throws SyntaxError with SQL Server's
// "Incorrect syntax near '...'." and the line of the offending token.
#include <string>
#include <vector>

#include "Ast.h"

namespace engine {

struct ParsedBatch {
  std::vector<StmtPtr> statements;
  int paramCount = 0;  // '?' markers
};

ParsedBatch ParseBatch(const std::string& text);

// Statement keywords of features served elsewhere (procedures, cursors, backups ...):
// such a statement becomes an Extension statement holding its tokens.
bool IsExtensionKeyword(const Token& t);
// A reserved keyword of T-SQL: it cannot stand as a name without brackets.
bool IsReservedWord(const std::string& word);

}  // namespace engine
