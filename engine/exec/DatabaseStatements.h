#pragma once
// Statements that manage whole databases: CREATE DATABASE and DROP DATABASE.
#include <string>

#include "Ast.h"
#include "ServerCore.h"

struct sqlite3;

namespace engine {

class SessionCore;

void RunCreateDatabase(SessionCore& session, const Stmt& s);
void RunDropDatabase(SessionCore& session, const Stmt& s);

// The catalog every database file carries: its file list (qv_files) and the views sysobjects
// and sysfiles; master also sysdatabases and sysprocesses. Safe to run again on a file that has them.
void AddCatalogViews(sqlite3* db, bool isMaster);
// Adds the routine tables and the sysobjects that shows routines to a file made before them.
void AddRoutineCatalog(SessionCore& session, const std::string& schema);

// Replaces the file list of a database file with its data and log file.
void WriteFileList(sqlite3* db, const DatabaseFiles& files);

}  // namespace engine
