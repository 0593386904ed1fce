#pragma once
// Errors of the embedded server. Each carries the number, severity, state and text
// a SQL Server client would see, and the line of the batch it belongs to.
// One class per phase, so callers and tests can tell where an error arose.
#include <stdexcept>
#include <string>

namespace engine {

class SqlError : public std::runtime_error {
public:
    SqlError(int number, int severity, std::string text, int line = 0, int state = 1)
        : std::runtime_error(text), number_(number), severity_(severity), state_(state), line_(line)
    {}
    int Number() const { return number_; }
    int Severity() const { return severity_; }
    int State() const { return state_; }
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    // Whether the rest of the batch is skipped (compile errors, conversions) or only
    // the statement fails (constraint violations, lock time-outs).
    virtual bool AbortsBatch() const { return true; }

private:
    int number_, severity_, state_, line_;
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
    NotImplementedError(const std::string& what, int line = 0)
        : SqlError(40000, 16, "The statement is not supported by the embedded server: " + what + ".", line)
    {}
};
// A keyword or option the engine refuses rather than ignore: SQL Server's error for an option
// its edition lacks.
class UnsupportedOptionError : public SqlError {
public:
    UnsupportedOptionError(const std::string& option, int line = 0)
        : SqlError(40517, 16,
                   "Keyword or statement option '" + option + "' is not supported in this version of SQL Server.", line)
    {}
};
// Failures while a statement runs: keys, NULLs, locks, transactions.
class ExecutionError : public SqlError {
public:
    ExecutionError(int number, int severity, std::string text, int line = 0, bool abortsBatch = false)
        : SqlError(number, severity, std::move(text), line), aborts_(abortsBatch)
    {}
    bool AbortsBatch() const override { return aborts_; }

private:
    bool aborts_;
};
// Faults of the engine itself or of SQLite that have no SQL Server counterpart.
class InternalError : public SqlError {
public:
    explicit InternalError(const std::string& text, int line = 0) : SqlError(50000, 16, text, line) {}
};

}  // namespace engine
