#include "DatabaseStatements.h"

#include <sqlite3.h>

#include "ProcedureStatements.h"
#include "ServerCore.h"
#include "SessionCore.h"
#include "SqlError.h"

namespace engine {

namespace {
// Names of the engine's own objects, which the views show as system objects.
const char* kObjectType =
    "CASE WHEN name LIKE 'qv\\_%' ESCAPE '\\' OR name IN ('sysobjects', 'sysdatabases') THEN 'S' "
    "WHEN type = 'view' THEN 'V' ELSE 'U' END";

const Token& WordAt(const Stmt& s, size_t k) {
  static const Token end;
  return k < s.tokens.size() ? s.tokens[k] : end;
}

std::string DatabaseName(const Stmt& s, size_t k) {
  const Token& t = WordAt(s, k);
  if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedName)
    throw SyntaxError(102, 15, "Incorrect syntax near '" + t.raw + "'.", t.pos.line);
  return t.text;
}

// sysobjects: tables and views from SQLite's schema, procedures and functions from qv_routines.
std::string ObjectsViewSql(const std::string& schemaPrefix) {
  // IF NOT EXISTS: two processes that open an older server folder at once both replace it.
  return "CREATE VIEW IF NOT EXISTS " + schemaPrefix + "sysobjects AS SELECT name COLLATE qv_text AS name, rowid AS id, (" + kObjectType +
         ") COLLATE qv_text AS xtype, (" + kObjectType +
         ") COLLATE qv_text AS type, 1 AS uid, 0 AS parent_obj FROM sqlite_master WHERE type IN ('table', 'view') AND name "
         "NOT LIKE 'sqlite\\_%' ESCAPE '\\' UNION ALL SELECT name, 1000000000 + id, xtype, xtype, 1, 0 FROM qv_routines;";
}

bool HasRoutineObjects(sqlite3* db, const std::string& schemaPrefix) {
  sqlite3_stmt* st = nullptr;
  bool has = false;
  std::string sql = "SELECT sql FROM " + schemaPrefix + "sqlite_master WHERE name = 'sysobjects'";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    has = text && std::string(reinterpret_cast<const char*>(text)).find("qv_routines") != std::string::npos;
  }
  sqlite3_finalize(st);
  return has;
}
}  // namespace

void AddRoutineCatalog(SessionCore& session, const std::string& schema) {
  std::string prefix = QuoteName(schema) + ".";
  std::string tables = kRoutineTablesSql;
  // The routine tables' statements name no schema: run them in the database's own.
  for (size_t at = 0; (at = tables.find("EXISTS qv_", at)) != std::string::npos; at += 7 + prefix.size())
    tables.insert(at + 7, prefix);
  session.ExecSimple(tables);
  DropColumnsView(session, schema);  // made without the parameters: made again on next use
  if (!HasRoutineObjects(session.db, prefix))
    session.ExecSimple("DROP VIEW IF EXISTS " + prefix + "sysobjects;" + ObjectsViewSql(prefix));
}

void AddCatalogViews(sqlite3* db, bool isMaster) {
  std::string sql = kRoutineTablesSql;
  if (!HasRoutineObjects(db, "")) sql += "DROP VIEW IF EXISTS sysobjects;" + ObjectsViewSql("");
  if (isMaster)
    sql += "CREATE VIEW IF NOT EXISTS sysdatabases AS SELECT name COLLATE qv_text AS name, dbid, filename, 0 AS status, 1 AS sid FROM qv_databases;";
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string text = err ? err : "unknown error";
    sqlite3_free(err);
    throw InternalError("catalog views: " + text);
  }
}

bool RunDatabaseStatement(SessionCore& session, const Stmt& s) {
  const Token& verb = WordAt(s, 0);
  if (!WordAt(s, 1).IsWord("DATABASE")) return false;
  int line = s.pos.line;
  if (verb.IsWord("CREATE")) {
    // The file clauses (ON / LOG ON with logical and physical names) are accepted; the
    // database always lives in the server's folder, so outside input never picks a path.
    std::string name = DatabaseName(s, 2);
    if (session.tranCount > 0)
      throw ExecutionError(226, 16, "CREATE DATABASE statement not allowed within multi-statement transaction.", line);
    session.server.CreateDatabase(name);
    session.rowCount = 0;
    return true;
  }
  if (verb.IsWord("DROP")) {
    std::string name = DatabaseName(s, 2);
    if (session.tranCount > 0)
      throw ExecutionError(226, 16, "DROP DATABASE statement not allowed within multi-statement transaction.", line);
    DatabaseEntry entry;
    if (!session.server.FindDatabase(name, &entry))
      throw ExecutionError(3701, 11, "Cannot drop the database '" + name + "', because it does not exist or you do not have permission.", line);
    if (entry.id == 1 || EqualsNoCase(entry.name, session.database_))
      throw ExecutionError(3702, 16, "Cannot drop database \"" + entry.name + "\" because it is currently in use.", line);
    session.Detach(entry.name);
    if (!session.server.DropDatabase(entry.name))
      throw ExecutionError(3702, 16, "Cannot drop database \"" + entry.name + "\" because it is currently in use.", line);
    session.InvalidatePlans();
    session.rowCount = 0;
    return true;
  }
  return false;
}

}  // namespace engine
