#include "DatabaseStatements.h"

#include <sqlite3.h>

#include "Convert.h"
#include "ProcedureStatements.h"
#include "ServerCore.h"
#include "ServerPaths.h"
#include "SessionCore.h"
#include "SqlError.h"

namespace engine {

namespace {
// Names of the engine's own objects, which the views show as system objects.
const char* kObjectType =
    "CASE WHEN name LIKE 'qv\\_%' ESCAPE '\\' OR name IN ('sysobjects', 'sysdatabases', 'sysfiles', 'sysprocesses') THEN 'S' "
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

// Whether the view's definition (in the schema the prefix names) holds the text: it is of the current kind.
bool ViewMentions(sqlite3* db, const std::string& schemaPrefix, const char* view, const char* text) {
  sqlite3_stmt* st = nullptr;
  bool has = false;
  std::string sql = "SELECT sql FROM " + schemaPrefix + "sqlite_master WHERE name = ?1";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, view, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* definition = sqlite3_column_text(st, 0);
      has = definition && std::string(reinterpret_cast<const char*>(definition)).find(text) != std::string::npos;
    }
  }
  sqlite3_finalize(st);
  return has;
}

bool HasRoutineObjects(sqlite3* db, const std::string& schemaPrefix) {
  return ViewMentions(db, schemaPrefix, "sysobjects", "qv_routines");
}

void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string text = err ? err : "unknown error";
    sqlite3_free(err);
    throw InternalError("catalog views: " + text);
  }
}

// The file clauses of CREATE DATABASE: ON [PRIMARY] (NAME = n, FILENAME = 'f', ...) [, ...]
// LOG ON (...). The first data and the first log file count; sizes and growth are accepted.
DatabaseFiles ParseFileClauses(const Stmt& s, size_t k) {
  DatabaseFiles files;
  bool log = false;
  int line = s.pos.line;
  auto fail = [&](const Token& t) -> void { throw SyntaxError(102, 15, "Incorrect syntax near '" + t.raw + "'.", line); };
  while (k < s.tokens.size() && s.tokens[k].kind != TokenKind::End) {
    const Token& t = s.tokens[k];
    if (t.IsWord("ON") || t.IsWord("PRIMARY") || t.IsPunct(',')) {
      ++k;
    } else if (t.IsWord("LOG")) {
      log = true;
      ++k;
    } else if (t.IsPunct('(')) {
      std::string name, file;
      for (++k; k < s.tokens.size() && !s.tokens[k].IsPunct(')'); ++k) {
        const Token& key = s.tokens[k];
        if (key.IsPunct(',')) continue;
        if (k + 2 >= s.tokens.size() || !s.tokens[k + 1].IsOp("=")) fail(key);
        const Token& v = s.tokens[k + 2];
        if (key.IsWord("NAME")) name = v.text;
        else if (key.IsWord("FILENAME")) file = v.text;
        k += 2;
        // SIZE = 5MB: the unit is a token of its own
        if (k + 1 < s.tokens.size() && s.tokens[k + 1].kind == TokenKind::Identifier && !s.tokens[k + 1].IsPunct(',')) ++k;
      }
      if (k >= s.tokens.size()) fail(s.tokens.back());
      ++k;
      std::string& n = log ? files.logName : files.dataName;
      std::string& f = log ? files.logFile : files.dataFile;
      if (n.empty() && f.empty()) {
        n = name;
        if (!file.empty()) {
          f = DatabaseFileName(file);
          if (f.empty())
            throw ExecutionError(5105, 16, "A file activation error occurred. The physical file name '" + file +
                                               "' may be incorrect. Diagnose and correct additional errors, and retry the operation.", line);
        }
      }
    } else if (t.IsWord("COLLATE") || t.IsWord("WITH") || t.IsWord("FOR")) {
      break;
    } else {
      fail(t);
    }
  }
  return files;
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
  sql +=
      "CREATE TABLE IF NOT EXISTS qv_files (fileid INTEGER PRIMARY KEY, name TEXT NOT NULL, filename TEXT NOT NULL, type TEXT NOT NULL);"
      // when the database was made; a restored copy keeps the date of the database it copies
      "CREATE TABLE IF NOT EXISTS qv_created (date TEXT NOT NULL);"
      "INSERT INTO qv_created (date) SELECT '" + Now() + "' WHERE NOT EXISTS (SELECT 1 FROM qv_created);"
      // size in pages of 8 KB, as SQL Server counts; maxsize -1: unlimited
      "CREATE VIEW IF NOT EXISTS sysfiles AS SELECT CAST(fileid AS smallint) AS fileid, "
      "CAST(CASE WHEN type = 'D' THEN 1 ELSE 0 END AS smallint) AS groupid, CAST(qv_file_pages(filename) AS int) AS size, "
      "CAST(-1 AS int) AS maxsize, CAST(10 AS int) AS growth, CAST(CASE WHEN type = 'L' THEN 1048642 ELSE 1048578 END AS int) AS status, "
      "CAST(0 AS int) AS perf, name COLLATE qv_text AS name, qv_physical_path(filename) COLLATE qv_text AS filename FROM qv_files;";
  if (isMaster) {
    // An older sysdatabases showed file names without their folder. IF NOT EXISTS: two
    // processes that open an older server folder at once both replace it.
    if (!ViewMentions(db, "", "sysdatabases", "qv_physical_path")) sql += "DROP VIEW IF EXISTS sysdatabases;";
    sql += "CREATE VIEW IF NOT EXISTS sysdatabases AS SELECT name COLLATE qv_text AS name, CAST(dbid AS smallint) AS dbid, "
           "qv_physical_path(filename) COLLATE qv_text AS filename, 0 AS status, 1 AS sid FROM qv_databases;"
           "CREATE VIEW IF NOT EXISTS sysprocesses AS SELECT * FROM qv_sysprocesses;";
  }
  Exec(db, sql);
}

void WriteFileList(sqlite3* db, const DatabaseFiles& files) {
  sqlite3_stmt* st = nullptr;
  Exec(db, "DELETE FROM qv_files");
  if (sqlite3_prepare_v2(db, "INSERT INTO qv_files (fileid, name, filename, type) VALUES (?1, ?2, ?3, ?4)", -1, &st, nullptr) != SQLITE_OK)
    throw InternalError(std::string("file list: ") + sqlite3_errmsg(db));
  int rc = SQLITE_DONE;
  for (int k = 1; k <= 2 && rc == SQLITE_DONE; ++k) {
    sqlite3_reset(st);
    sqlite3_bind_int(st, 1, k);
    const std::string& name = k == 1 ? files.dataName : files.logName;
    const std::string& file = k == 1 ? files.dataFile : files.logFile;
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, file.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, k == 1 ? "D" : "L", -1, SQLITE_STATIC);
    rc = sqlite3_step(st);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) throw InternalError(std::string("file list: ") + sqlite3_errmsg(db));
}

bool RunDatabaseStatement(SessionCore& session, const Stmt& s) {
  const Token& verb = WordAt(s, 0);
  if (!WordAt(s, 1).IsWord("DATABASE")) return false;
  int line = s.pos.line;
  if (verb.IsWord("CREATE")) {
    // The file clauses keep their logical names; a physical name picks only the file's name,
    // since the database always lives in the server's folder.
    std::string name = DatabaseName(s, 2);
    DatabaseFiles files = ParseFileClauses(s, 3);
    if (session.tranCount > 0)
      throw ExecutionError(226, 16, "CREATE DATABASE statement not allowed within multi-statement transaction.", line);
    session.server.CreateDatabase(name, files);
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
