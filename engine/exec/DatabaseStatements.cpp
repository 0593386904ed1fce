#include "DatabaseStatements.h"

#include <sqlite3.h>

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
}  // namespace

void AddCatalogViews(sqlite3* db, bool isMaster) {
  std::string sql =
      std::string("CREATE VIEW IF NOT EXISTS sysobjects AS SELECT name COLLATE qv_text AS name, rowid AS id, ") + kObjectType +
      " AS xtype, 1 AS uid, 0 AS parent_obj FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';";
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
