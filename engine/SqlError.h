#pragma once
// Errors of the embedded server. Each carries the number, severity, state and text
// a SQL Server client would see, and the line of the batch it belongs to.
// One class per phase, so callers and tests can tell where an error arose.
#include <stdexcept>
#include <string>

namespace engine {

// What an error ends (the catalog's column for each message, messages/Messages.def).
enum class ErrorEnds {
    Statement,  // only the statement; the batch goes on
    Batch,      // the batch (a compile error in a procedure or dynamic batch: that scope)
    Rollback,   // the batch, and the session's transaction is rolled back
};

// A message of the server's catalog with its arguments in place (Messages.h makes them).
struct MessageText {
    int number;
    int severity;
    std::string text;
    ErrorEnds ends = ErrorEnds::Batch;
};

class SqlError : public std::runtime_error {
public:
    SqlError(int number, int severity, std::string text, int line = 0, int state = 1,
             ErrorEnds ends = ErrorEnds::Batch)
        : std::runtime_error(text), number_(number), severity_(severity), state_(state), line_(line), ends_(ends)
    {}
    SqlError(const MessageText& m, int line = 0) : SqlError(m.number, m.severity, m.text, line, 1, m.ends) {}
    int Number() const { return number_; }
    int Severity() const { return severity_; }
    int State() const { return state_; }
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    ErrorEnds Ends() const { return ends_; }
    // Whether the rest of the batch is skipped (compile errors, conversions) or only
    // the statement fails (constraint violations, lock time-outs).
    bool AbortsBatch() const { return ends_ != ErrorEnds::Statement; }

private:
    int number_, severity_, state_, line_;
    ErrorEnds ends_;
};

// Lexer and parser: error 102 and friends.
class SyntaxError : public SqlError {
    using SqlError::SqlError;
};
// Names that do not resolve: objects, columns, variables.
class BindError : public SqlError {
    using SqlError::SqlError;
};
// A value that cannot become the type asked for.
class ConversionError : public SqlError {
    using SqlError::SqlError;
};
// Statements and options the engine does not run.
class NotImplementedError : public SqlError {
public:
    NotImplementedError(const std::string& what, int line = 0);
};
// A keyword or option the engine refuses rather than ignore: SQL Server's error for an option
// its edition lacks.
class UnsupportedOptionError : public SqlError {
public:
    UnsupportedOptionError(const std::string& option, int line = 0);
};
// Failures while a statement runs: keys, NULLs, locks, transactions.
class ExecutionError : public SqlError {
    using SqlError::SqlError;
};
// Faults of the engine itself or of SQLite that have no SQL Server counterpart.
class InternalError : public SqlError {
public:
    explicit InternalError(const std::string& text, int line = 0);
};

}  // namespace engine
