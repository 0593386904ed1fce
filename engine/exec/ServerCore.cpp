#include "ServerCore.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "DatabaseStatements.h"
#include "Messages.h"
#include "ServerPaths.h"
#include "SessionCore.h"
#include "SqlError.h"
#include "Sha256.h"
#include "Sqlite.h"
#include "TextRules.h"

namespace engine {

namespace {
const char* kEngineVersion = "Quorvel embedded server 1.0 (T-SQL over SQLite " SQLITE_VERSION ")";

const char* kMasterContext = "master catalog";

// A statement on the master catalog.
struct MasterQuery {
    sqlite3* db;
    SqliteStmt st;
    MasterQuery(sqlite3* master, const char* sql) : db(master), st(PrepareOrThrow(master, sql, kMasterContext)) {}
    MasterQuery& Text(int k, const std::string& v)
    {
        BindText(st.get(), k, v);
        return *this;
    }
    MasterQuery& Blob(int k, const std::string& v)
    {
        BindBlob(st.get(), k, v);
        return *this;
    }
    int Step() { return sqlite3_step(st.get()); }
    void Done()
    {
        if (Step() != SQLITE_DONE) throw InternalError(std::string(kMasterContext) + ": " + sqlite3_errmsg(db));
    }
    std::string Column(int k) { return ColumnBytes(st.get(), k); }
    int Int(int k) { return sqlite3_column_int(st.get(), k); }
};

std::string HashPassword(const std::string& salt, const std::string& password)
{
    std::string h = salt + password;
    for (int k = 0; k < 4096; ++k) {
        auto d = Sha256(h + salt);
        h.assign(reinterpret_cast<const char*>(d.data()), d.size());
    }
    return h;
}

// The folder as an absolute path without a trailing separator, so the catalog can show
// full file names.
std::string AbsoluteFolder(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(FsPath(folder), ec);
    std::string s = ec ? folder : Utf8Path(p.lexically_normal());
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\') && !(s.size() == 3 && s[1] == ':')) s.pop_back();
    return s;
}
}  // namespace

ServerCore::ServerCore(std::string folder) : folder_(AbsoluteFolder(folder))
{
    std::error_code ec;
    std::filesystem::create_directories(FsPath(folder_), ec);
    master_ = OpenDbOrThrow(MasterFile(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            "Cannot open the server folder '" + folder_ + "'");
    sqlite3* master = master_.get();
    sqlite3_busy_timeout(master, 10000);
    ExecOrThrow(master, "PRAGMA journal_mode = WAL", kMasterContext);
    ExecOrThrow(
        master,
        "CREATE TABLE IF NOT EXISTS qv_databases (dbid INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
        "filename TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS qv_logins (name TEXT PRIMARY KEY COLLATE NOCASE, salt BLOB, hash BLOB);"
        "CREATE TABLE IF NOT EXISTS qv_options (name TEXT PRIMARY KEY COLLATE NOCASE, value TEXT);"
        "INSERT OR IGNORE INTO qv_databases (dbid, name, filename) VALUES (1, 'master', 'master.mdf');",
        kMasterContext);
    AddCatalogViews(master, true);
    if (Option("MasterFiles").empty()) {
        WriteFileList(master, {"master", "master.mdf", "mastlog", "mastlog.ldf"});
        SetOption("MasterFiles", "1");
    }
}

ServerCore::~ServerCore() = default;

void ServerCore::CreateLogin(const std::string& login, const std::string& password)
{
    std::random_device rd;
    std::string salt;
    for (int k = 0; k < 16; ++k) salt += static_cast<char>(rd() & 0xFF);
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "INSERT OR REPLACE INTO qv_logins (name, salt, hash) VALUES (?1, ?2, ?3)");
    s.Text(1, login).Blob(2, salt).Blob(3, HashPassword(salt, password));
    s.Done();
}

bool ServerCore::CheckLogin(const std::string& login, const std::string& password)
{
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "SELECT salt, hash FROM qv_logins WHERE name = ?1");
    s.Text(1, login);
    if (s.Step() != SQLITE_ROW) return false;
    std::string salt = s.Column(0), hash = s.Column(1);
    std::string given = HashPassword(salt, password);
    // Compare every byte, so the time does not tell how much matched.
    unsigned diff = given.size() ^ hash.size();
    for (size_t k = 0; k < given.size() && k < hash.size(); ++k) diff |= static_cast<unsigned char>(given[k] ^ hash[k]);
    return diff == 0;
}

void ServerCore::CreateDatabase(const std::string& name, const DatabaseFiles& given)
{
    if (!IsValidDatabaseName(name)) throw ExecutionError(Msg(MsgId::InvalidDatabaseName, name), 0, true);
    DatabaseFiles files = given;
    if (files.dataName.empty()) files.dataName = name;
    if (files.dataFile.empty()) files.dataFile = name + ".mdf";
    if (files.logName.empty()) files.logName = name + "_log";
    if (files.logFile.empty()) files.logFile = name + "_log.ldf";
    {
        std::lock_guard<std::mutex> lock(mutex_);
        MasterQuery s(master_.get(), "SELECT 1 FROM qv_databases WHERE name = ?1");
        s.Text(1, name);
        if (s.Step() == SQLITE_ROW) throw ExecutionError(Msg(MsgId::DatabaseExists, name), 0, true);
    }
    const std::vector<std::string> owners = DatabasesOwningFiles({files.dataFile, files.logFile});
    for (size_t k = 0; k < owners.size(); ++k) {
        const std::string& file = k == 0 ? files.dataFile : files.logFile;
        std::error_code ec;
        if (!owners[k].empty() || EqualsNoCase(file, "master.mdf") ||
            std::filesystem::exists(FsPath(PhysicalPath(file)), ec))
            throw ExecutionError(Msg(MsgId::FileExists, PhysicalPath(file)), 0, true);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    {
        std::string context = "Cannot create the file of database '" + name + "'";
        SqliteDb db = OpenDbOrThrow(PhysicalPath(files.dataFile), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, context);
        try {
            // 16 KB pages: a large clean-up writes a quarter of the pages (and system calls) it
            // writes with SQLite's 4 KB default, and backups and restores keep the size. Only an
            // empty file takes a page size, so it comes before the journal mode.
            ExecOrThrow(db.get(), "PRAGMA page_size = 16384", context);
            ExecOrThrow(db.get(), "PRAGMA journal_mode = WAL", context);
            AddCatalogViews(db.get(), false);
            WriteFileList(db.get(), files);
        } catch (const SqlError& e) {
            std::string text = e.what();
            throw InternalError(text.rfind(context, 0) == 0 ? text : context + ": " + text);
        }
    }
    MasterQuery s(master_.get(), "INSERT INTO qv_databases (name, filename) VALUES (?1, ?2)");
    s.Text(1, name).Text(2, files.dataFile);
    s.Done();
}

void ServerCore::SetDatabaseFile(const std::string& name, const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery u(master_.get(), "UPDATE qv_databases SET filename = ?2 WHERE name = ?1");
    u.Text(1, name).Text(2, fileName);
    u.Done();
    if (sqlite3_changes(master_.get()) > 0) return;
    MasterQuery s(master_.get(), "INSERT INTO qv_databases (name, filename) VALUES (?1, ?2)");
    s.Text(1, name).Text(2, fileName);
    s.Done();
}

std::string ServerCore::PhysicalPath(const std::string& fileName) const
{
    return IsAbsolutePath(fileName) ? fileName : JoinPath(folder_, fileName);
}

std::vector<std::string> ServerCore::DatabasesOwningFiles(const std::vector<std::string>& fileNames)
{
    std::vector<std::string> owners(fileNames.size());
    std::vector<std::string> lower;
    for (const auto& name : fileNames) lower.push_back(ToLowerAscii(name));
    auto settled = [&] {
        return std::none_of(owners.begin(), owners.end(), [](const std::string& o) { return o.empty(); });
    };
    for (const auto& d : Databases()) {
        if (settled()) break;
        const std::string data = ToLowerAscii(BaseName(d.file));
        for (size_t k = 0; k < lower.size(); ++k)
            if (owners[k].empty() && lower[k] == data) owners[k] = d.name;
        // The log file's name is kept in the database's own file list: opening the file reads its
        // whole schema, so each is opened once for all the names.
        if (d.id == 1 || settled()) continue;
        SqliteDb db = OpenDb(d.file, SQLITE_OPEN_READONLY);
        SqliteStmt st = db ? PrepareStmt(db.get(), "SELECT 1 FROM qv_files WHERE lower(filename) = ?1") : nullptr;
        if (!st) continue;
        for (size_t k = 0; k < lower.size(); ++k) {
            if (!owners[k].empty()) continue;
            sqlite3_reset(st.get());
            BindText(st.get(), 1, lower[k]);
            if (sqlite3_step(st.get()) == SQLITE_ROW) owners[k] = d.name;
        }
    }
    return owners;
}

bool ServerCore::DropDatabase(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string file;
    {
        MasterQuery s(master_.get(), "SELECT filename FROM qv_databases WHERE name = ?1 AND dbid <> 1");
        s.Text(1, name);
        if (s.Step() != SQLITE_ROW) return false;
        file = PhysicalPath(s.Column(0));
    }
    std::error_code ec;
    std::filesystem::remove(FsPath(file), ec);
    if (ec) return false;
    std::filesystem::remove(FsPath(file + "-wal"), ec);
    std::filesystem::remove(FsPath(file + "-shm"), ec);
    MasterQuery s(master_.get(), "DELETE FROM qv_databases WHERE name = ?1");
    s.Text(1, name);
    s.Done();
    return true;
}

bool ServerCore::FindDatabase(const std::string& name, DatabaseEntry* entry)
{
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "SELECT dbid, name, filename FROM qv_databases WHERE name = ?1");
    s.Text(1, name);
    if (s.Step() != SQLITE_ROW) return false;
    if (entry) {
        entry->id = s.Int(0);
        entry->name = s.Column(1);
        entry->file = PhysicalPath(s.Column(2));
    }
    return true;
}

std::vector<DatabaseEntry> ServerCore::Databases()
{
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "SELECT dbid, name, filename FROM qv_databases ORDER BY dbid");
    std::vector<DatabaseEntry> out;
    while (s.Step() == SQLITE_ROW) out.push_back({s.Column(1), PhysicalPath(s.Column(2)), s.Int(0)});
    return out;
}

std::string ServerCore::Option(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "SELECT value FROM qv_options WHERE name = ?1");
    s.Text(1, name);
    return s.Step() == SQLITE_ROW ? s.Column(0) : std::string();
}

void ServerCore::SetOption(const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (value.empty()) {
        MasterQuery s(master_.get(), "DELETE FROM qv_options WHERE name = ?1");
        s.Text(1, name);
        s.Done();
        return;
    }
    MasterQuery s(master_.get(), "INSERT OR REPLACE INTO qv_options (name, value) VALUES (?1, ?2)");
    s.Text(1, name).Text(2, value);
    s.Done();
}

std::string ServerCore::VersionText()
{
    std::string text = Option(kOptionVersionText);
    return text.empty() ? kEngineVersion : text;
}

void ServerCore::SetVersionText(const std::string& text) { SetOption(kOptionVersionText, text); }

std::string ServerCore::BackupDirectory()
{
    std::string folder = Option(kOptionBackupDirectory);
    return folder.empty() ? JoinPath(folder_, "Backup") : folder;
}

int ServerCore::NextSpid()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return nextSpid_++;
}

void ServerCore::AddSession(const SessionStatus& status)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    sessions_[status.spid] = status;
}

void ServerCore::RemoveSession(int spid)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    sessions_.erase(spid);
}

void ServerCore::UpdateSession(int spid, const std::function<void(SessionStatus&)>& change)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(spid);
    if (it != sessions_.end()) change(it->second);
}

std::vector<SessionStatus> ServerCore::Sessions()
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    std::vector<SessionStatus> out;
    for (const auto& [spid, status] : sessions_) out.push_back(status);
    return out;
}

bool ServerCore::FindSession(int spid, SessionStatus* status)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(spid);
    if (it == sessions_.end()) return false;
    if (status) *status = it->second;
    return true;
}

bool ServerCore::SeverSession(int spid)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(spid);
    if (it == sessions_.end() || it->second.severed) return false;
    it->second.severed = true;
    return true;
}

bool ServerCore::IsSevered(int spid)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    auto it = sessions_.find(spid);
    return it != sessions_.end() && it->second.severed;
}

void ServerCore::AddHolder(int spid, SessionCore* session)
{
    std::lock_guard<std::mutex> lock(holderMutex_);
    holders_[spid] = session;
}

void ServerCore::RemoveHolder(int spid)
{
    std::lock_guard<std::mutex> lock(holderMutex_);
    holders_.erase(spid);
}

void ServerCore::ReleaseDatabase(const std::string& name, int exceptSpid)
{
    std::lock_guard<std::mutex> lock(holderMutex_);
    for (const auto& [spid, session] : holders_)
        if (spid != exceptSpid) session->ReleaseForOther(name);
}

bool ServerCore::DatabaseInUse(const std::string& name, int exceptSpid)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    for (const auto& [spid, status] : sessions_) {
        if (spid == exceptSpid || status.severed) continue;
        if (EqualsNoCase(status.database, name)) return true;
        for (const auto& a : status.attached)
            if (EqualsNoCase(a, name)) return true;
    }
    return false;
}

}  // namespace engine
