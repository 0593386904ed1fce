#pragma once
// What the batch runner offers a statement that is served outside it (backups, sessions):
// evaluating the statement's expressions and adding messages and result sets to the batch.
#include <string>
#include <vector>

#include "Ast.h"
#include "SqlError.h"
#include "Value.h"

namespace engine {

class StatementContext {
public:
    virtual ~StatementContext() = default;
    // One of the statement's expressions.
    virtual Value EvaluateExpr(const Expr& e) = 0;
    // An informational message (severity 10 or less) or an error that does not end the statement.
    virtual void AddMessage(const MessageText& message, int line) = 0;
    // A whole result set; @@ROWCOUNT becomes its number of rows.
    virtual void AddRows(std::vector<ColumnInfo> columns, std::vector<std::vector<Value>> rows) = 0;
};

}  // namespace engine
