#pragma once
// Statements that manage whole databases: CREATE DATABASE and DROP DATABASE.
#include <string>

#include "Ast.h"

struct sqlite3;

namespace engine {

class SessionCore;

// Runs the statement when it is one of these; answers false otherwise.
bool RunDatabaseStatement(SessionCore& session, const Stmt& s);

// The catalog views every database file carries (sysobjects; master also sysdatabases).
// Safe to run again on a file that has them.
void AddCatalogViews(sqlite3* db, bool isMaster);
// Adds the routine tables and the sysobjects that shows routines to a file made before them.
void AddRoutineCatalog(SessionCore& session, const std::string& schema);

}  // namespace engine
