#pragma once
// Stored procedures and scalar functions. Their T-SQL text is kept in the database file
// they belong to (qv_routines, with the parameters in qv_parameters), so every session, a
// reopened server and a backup see them; sysobjects lists them (xtype P and FN) and
// syscolumns their parameters. A routine is compiled from its text on its first call.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Ast.h"
#include "SessionCore.h"

namespace engine {

class SessionCore;

// The tables that keep routines in a database file; safe to run again.
extern const char* const kRoutineTablesSql;


// A routine compiled from its text: the CREATE statement (for its parameters) and its body.
struct CompiledRoutine {
    std::shared_ptr<CompiledBatch> source;
    std::shared_ptr<CompiledBatch> body;
    const RoutineDef* def = nullptr;
};

// Looks a routine up in a database ("" for the current one); false when there is none.
bool FindRoutine(SessionCore& s, const std::string& database, const std::string& name, RoutineEntry* out);
// Compiles a routine's text, cached per session by the text. Throws the text's syntax error.
std::shared_ptr<CompiledRoutine> CompileRoutine(SessionCore& s, const std::string& definition);

// What a caller gets back when a procedure, function or dynamic batch it called ends.
struct CallerScope {
    std::map<std::string, Variable> variables;
    std::string database;
    bool noCount = false;  // SET options made inside a call end with it
};
// Enters a nested scope: the nesting limit, the callee's database and variables.
CallerScope EnterScope(SessionCore& s, std::map<std::string, Variable> calleeScope, const std::string& database,
                       int line);
// Leaves it: answers the callee's variables and gives the caller back its scope.
std::map<std::string, Variable> LeaveScope(SessionCore& s, CallerScope& caller);

// The SQL functions routines need on a session's connection: qv_udf (a scalar function's
// call) and qv_coltype (the type columns of syscolumns).
void RegisterRoutineFunctions(SessionCore& s);
// Forgets the session's syscolumns view of a schema (before it is detached).
void DropColumnsView(SessionCore& s, const std::string& schema);

}  // namespace engine
