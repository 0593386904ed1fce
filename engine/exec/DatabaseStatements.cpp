#include "DatabaseStatements.h"

#include <sqlite3.h>

#include "Catalog.h"
#include "Convert.h"
#include "Messages.h"
#include "ProcedureStatements.h"
#include "ServerCore.h"
#include "ServerPaths.h"
#include "SessionCore.h"
#include "SqlError.h"
#include "Sqlite.h"

namespace engine {

namespace {
// Names of the engine's own objects, which the views show as system objects.
const std::string kObjectType = "CASE WHEN name LIKE 'qv\\_%' ESCAPE '\\' OR name IN (" + CatalogViewSqlList() +
                                ") THEN 'S' WHEN type = 'view' THEN 'V' ELSE 'U' END";

// sysobjects: tables and views from SQLite's schema, procedures and functions from qv_routines.
std::string ObjectsViewSql(const std::string& schemaPrefix)
{
    // IF NOT EXISTS: two processes that open an older server folder at once both replace it.
    return "CREATE VIEW IF NOT EXISTS " + schemaPrefix +
           "sysobjects AS SELECT name COLLATE qv_text AS name, rowid AS id, (" + kObjectType +
           ") COLLATE qv_text AS xtype, (" + kObjectType +
           ") COLLATE qv_text AS type, 1 AS uid, 0 AS parent_obj FROM sqlite_master WHERE type IN ('table', 'view') AND name "
           "NOT LIKE 'sqlite\\_%' ESCAPE '\\' UNION ALL SELECT name, 1000000000 + id, xtype, xtype, 1, 0 FROM qv_routines;";
}

// Whether the view's definition (in the schema the prefix names) holds the text: it is of the current kind.
bool ViewMentions(sqlite3* db, const std::string& schemaPrefix, const char* view, const char* text)
{
    SqliteStmt st = PrepareStmt(db, "SELECT sql FROM " + schemaPrefix + "sqlite_master WHERE name = ?1");
    if (!st) return false;
    BindText(st.get(), 1, view);
    return sqlite3_step(st.get()) == SQLITE_ROW && ColumnBytes(st.get(), 0).find(text) != std::string::npos;
}

bool HasRoutineObjects(sqlite3* db, const std::string& schemaPrefix)
{
    return ViewMentions(db, schemaPrefix, "sysobjects", "qv_routines");
}

}  // namespace

void AddRoutineCatalog(SessionCore& session, const std::string& schema)
{
    std::string prefix = QuoteName(schema) + ".";
    std::string tables = kRoutineTablesSql;
    // The routine tables' statements name no schema: run them in the database's own.
    for (size_t at = 0; (at = tables.find("EXISTS qv_", at)) != std::string::npos; at += 7 + prefix.size())
        tables.insert(at + 7, prefix);
    session.ExecSimple(tables);
    DropColumnsView(session, schema);  // made without the parameters: made again on next use
    if (!HasRoutineObjects(session.Db(), prefix))
        session.ExecSimple("DROP VIEW IF EXISTS " + prefix + "sysobjects;" + ObjectsViewSql(prefix));
}

void AddCatalogViews(sqlite3* db, bool isMaster)
{
    std::string sql = kRoutineTablesSql;
    if (!HasRoutineObjects(db, "")) sql += "DROP VIEW IF EXISTS sysobjects;" + ObjectsViewSql("");
    sql +=
        "CREATE TABLE IF NOT EXISTS qv_files (fileid INTEGER PRIMARY KEY, name TEXT NOT NULL, filename TEXT NOT NULL, type TEXT NOT NULL);"
        // when the database was made; a restored copy keeps the date of the database it copies
        "CREATE TABLE IF NOT EXISTS qv_created (date TEXT NOT NULL);"
        // size in pages of 8 KB, as SQL Server counts; maxsize -1: unlimited
        "CREATE VIEW IF NOT EXISTS sysfiles AS SELECT CAST(fileid AS smallint) AS fileid, "
        "CAST(CASE WHEN type = 'D' THEN 1 ELSE 0 END AS smallint) AS groupid, CAST(qv_file_pages(filename) AS int) AS size, "
        "CAST(-1 AS int) AS maxsize, CAST(10 AS int) AS growth, CAST(CASE WHEN type = 'L' THEN 1048642 ELSE 1048578 END AS int) AS status, "
        "CAST(0 AS int) AS perf, name COLLATE qv_text AS name, qv_physical_path(filename) COLLATE qv_text AS filename FROM qv_files;";
    if (isMaster) {
        // An older sysdatabases showed file names without their folder. IF NOT EXISTS: two
        // processes that open an older server folder at once both replace it.
        if (!ViewMentions(db, "", "sysdatabases", "qv_physical_path")) sql += "DROP VIEW IF EXISTS sysdatabases;";
        sql +=
            "CREATE VIEW IF NOT EXISTS sysdatabases AS SELECT name COLLATE qv_text AS name, CAST(dbid AS smallint) AS dbid, "
            "qv_physical_path(filename) COLLATE qv_text AS filename, 0 AS status, 1 AS sid FROM qv_databases;"
            "CREATE VIEW IF NOT EXISTS sysprocesses AS SELECT * FROM qv_sysprocesses;";
    }
    // Each statement writes only what is missing (IF NOT EXISTS writes nothing when it exists), so
    // opening a server whose master another process is writing does not wait for it.
    ExecOrThrow(db, sql, "catalog views");
    if (!HasRow(db, "SELECT 1 FROM qv_created"))
        ExecOrThrow(db, "INSERT INTO qv_created (date) SELECT '" + Now() + "' WHERE NOT EXISTS (SELECT 1 FROM qv_created)",
                    "catalog views");
}

void WriteFileList(sqlite3* db, const DatabaseFiles& files)
{
    const char* context = "file list";
    ExecOrThrow(db, "DELETE FROM qv_files", context);
    SqliteStmt st =
        PrepareOrThrow(db, "INSERT INTO qv_files (fileid, name, filename, type) VALUES (?1, ?2, ?3, ?4)", context);
    int rc = SQLITE_DONE;
    for (int k = 1; k <= 2 && rc == SQLITE_DONE; ++k) {
        sqlite3_reset(st.get());
        BindInt(st.get(), 1, k);
        BindText(st.get(), 2, k == 1 ? files.dataName : files.logName);
        BindText(st.get(), 3, k == 1 ? files.dataFile : files.logFile);
        BindText(st.get(), 4, k == 1 ? "D" : "L");
        rc = sqlite3_step(st.get());
    }
    if (rc != SQLITE_DONE) throw InternalError(std::string("file list: ") + sqlite3_errmsg(db));
}

void RunCreateDatabase(SessionCore& session, const Stmt& s)
{
    // The file clauses keep their logical names; a physical name picks only the file's name,
    // since the database always lives in the server's folder.
    int line = s.pos.line;
    const CreateDatabaseStmt& create = s.As<CreateDatabaseStmt>();
    const DatabaseFileClauses& clauses = create.files;
    DatabaseFiles files{clauses.dataName, "", clauses.logName, ""};
    for (auto [given, file] :
         {std::pair{&clauses.dataFile, &files.dataFile}, std::pair{&clauses.logFile, &files.logFile}}) {
        if (given->empty()) continue;
        *file = DatabaseFileName(*given);
        if (file->empty()) throw ExecutionError(Msg(MsgId::FileActivation, *given), line);
    }
    if (session.TranCount() > 0) throw ExecutionError(Msg(MsgId::NotInTransaction, "CREATE DATABASE"), line);
    session.Core().CreateDatabase(create.name, files, session.Values().lockTimeout);
    session.SetRowCount(0);
}

void RunDropDatabase(SessionCore& session, const Stmt& s)
{
    int line = s.pos.line;
    if (session.TranCount() > 0) throw ExecutionError(Msg(MsgId::NotInTransaction, "DROP DATABASE"), line);
    for (const std::string& name : s.As<DropDatabaseStmt>().names) {
        DatabaseEntry entry;
        if (!session.Core().FindDatabase(name, &entry))
            throw ExecutionError(Msg(MsgId::CannotDrop, "database", name), line);
        if (entry.id == 1 || SameDatabaseName(entry.name, session.Database()))
            throw ExecutionError(Msg(MsgId::DatabaseInUse, entry.name), line);
        session.Detach(entry.name);
        session.Core().ReleaseDatabase(entry.name, session.Spid());
        // In use as for RESTORE: another session's current database, or one its open
        // transaction (or a batch under way) holds.
        if (session.Core().DatabaseInUse(entry.name, session.Spid()))
            throw ExecutionError(Msg(MsgId::DatabaseInUse, entry.name), line);
        if (!session.Core().DropDatabase(entry.name, session.Values().lockTimeout)) throw ExecutionError(Msg(MsgId::DatabaseInUse, entry.name), line);
        session.SchemaChanged();
    }
    session.SetRowCount(0);
}

}  // namespace engine
