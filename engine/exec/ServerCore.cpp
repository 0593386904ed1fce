#include "ServerCore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "CommitRecord.h"
#include "DatabaseStatements.h"
#include "Messages.h"
#include "ServerPaths.h"
#include "SessionCore.h"
#include "SqlError.h"
#include "SqlFunctions.h"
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
    MasterQuery& Number(int k, int v)
    {
        BindInt(st.get(), k, v);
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

// A login's stored hash: a version byte, the iteration count (4 bytes, least significant
// first) and 32 bytes of PBKDF2-HMAC-SHA-256 over the password and the login's salt.
constexpr char kHashVersion = 2;
constexpr uint32_t kHashIterations = 10000;

std::string HashPassword(const std::string& salt, const std::string& password)
{
    std::string h(1, kHashVersion);
    for (int k = 0; k < 4; ++k) h += static_cast<char>((kHashIterations >> (8 * k)) & 0xFF);
    return h + Pbkdf2HmacSha256(password, salt, kHashIterations, 32);
}

// What the given password hashes to in the form `stored` was made in: the current one, or the
// form of earlier builds (SHA-256 iterated 4,096 times over hash and salt, 32 bytes).
std::string HashLike(const std::string& stored, const std::string& salt, const std::string& password)
{
    if (stored.size() == 37 && stored[0] == kHashVersion) {
        uint32_t iterations = 0;
        for (int k = 0; k < 4; ++k) iterations |= static_cast<uint32_t>(static_cast<uint8_t>(stored[1 + k])) << (8 * k);
        return stored.substr(0, 5) + Pbkdf2HmacSha256(password, salt, iterations, 32);
    }
    std::string h = salt + password;
    for (int k = 0; k < 4096; ++k) {
        auto d = Sha256(h + salt);
        h.assign(reinterpret_cast<const char*>(d.data()), d.size());
    }
    return h;
}

std::string NewSalt()
{
    std::random_device rd;
    std::string salt;
    for (int k = 0; k < 16; ++k) salt += static_cast<char>(rd() & 0xFF);
    return salt;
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

// The folder's claim, taken before any of its files is opened: no other process serves it
// then. A folder another process serves gives 5120 with error 32, as a database file in use.
std::unique_ptr<FolderClaim> TakeClaim(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(FsPath(folder), ec);
    OsError error;
    std::unique_ptr<FolderClaim> claim = FolderClaim::TryTake(folder, &error);
    if (!claim) throw ExecutionError(Msg(MsgId::CannotOpenPhysicalFile, folder + "/master.mdf", error.Shown()), 0);
    return claim;
}
}  // namespace

ServerCore::ServerCore(std::string folder) : folder_(AbsoluteFolder(folder)), claim_(TakeClaim(folder_))
{
    // Before any file is opened: a commit over several files that a kill cut short is undone in
    // all of them, before SQLite could merge one file's log into it.
    SettleAbandonedCommits(folder_);
    sqlite3* master = nullptr;
    int rc = sqlite3_open_v2(MasterFile().c_str(), &master,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    master_.reset(master);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(master, 10000);
    // A folder the server cannot write (the log's files lie beside master) or a master it
    // cannot open.
    if (rc != SQLITE_OK || !ExecQuietly(master, "PRAGMA journal_mode = WAL"))
        throw ExecutionError(
            Msg(MsgId::CannotOpenPhysicalFile, MasterFile(), SqliteOsError(master, MasterFile()).Shown()), 0);
    ExecOrThrow(
        master,
        "CREATE TABLE IF NOT EXISTS qv_databases (dbid INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
        "filename TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS qv_logins (name TEXT PRIMARY KEY COLLATE NOCASE, salt BLOB, hash BLOB);"
        "CREATE TABLE IF NOT EXISTS qv_options (name TEXT PRIMARY KEY COLLATE NOCASE, value TEXT);",
        kMasterContext);
    // Only what is missing is written: opening the folder never waits for another process's
    // transaction in master.
    if (!HasRow(master, "SELECT 1 FROM qv_databases WHERE dbid = 1"))
        ExecOrThrow(master, "INSERT OR IGNORE INTO qv_databases (dbid, name, filename) VALUES (1, 'master', 'master.mdf')",
                    kMasterContext);
    AddCatalogViews(master, true);
    RegisterCollation(master);
    UpgradeFile(master);
    if (Option("MasterFiles").empty()) {
        WriteFileList(master, {"master", "master.mdf", "mastlog", "mastlog.ldf"});
        SetOption("MasterFiles", "1");
    }
    SettleAbandonedChanges();
}

ServerCore::~ServerCore()
{
    {
        std::lock_guard<std::mutex> lock(laterMutex_);
        ending_ = true;
    }
    laterWake_.notify_one();
    if (settler_.joinable()) settler_.join();
}

void ServerCore::SettleLater(PendingChange change)
{
    std::lock_guard<std::mutex> lock(laterMutex_);
    later_.push_back(std::move(change));
    if (!settler_.joinable())
        settler_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(laterMutex_);
            for (;;) {
                laterWake_.wait(lock, [this] { return ending_ || !later_.empty(); });
                if (later_.empty()) return;
                {
                    PendingChange next = std::move(later_.front());
                    later_.pop_front();
                    lock.unlock();
                }  // ends unfinished: settled, and its record goes
                lock.lock();
            }
        });
    laterWake_.notify_one();
}

std::string DatabaseNameKey(std::string_view name) { return SortKey(ComposeLatinLetters(name)); }

namespace {
// Whether the file's header already says the current form. The header is read from the file
// itself: a version that only ever grows may be newer in the log than there, never older, so a
// current one there is current. (A connection of its own to read it would cost an open and a
// close of the file and its log for every database a session first attaches.)
bool HeaderSaysCurrentForm(const std::string& file)
{
    std::ifstream in(FsPath(file), std::ios::binary);
    unsigned char header[100] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    const uint32_t userVersion = uint32_t{header[60]} << 24 | uint32_t{header[61]} << 16 | uint32_t{header[62]} << 8 | header[63];
    return userVersion >= static_cast<uint32_t>(kFileVersion);
}
}  // namespace

void ServerCore::UpgradeFileOnce(const std::string& file)
{
    {
        std::lock_guard<std::mutex> lock(checkedMutex_);
        if (upgradedFiles_.count(file)) return;
    }
    if (HeaderSaysCurrentForm(file)) {
        std::lock_guard<std::mutex> lock(checkedMutex_);
        upgradedFiles_.insert(file);
        return;
    }
    SqliteDb db = OpenDb(file, SQLITE_OPEN_READWRITE);
    if (!db) return;  // attaching it tells why
    sqlite3_busy_timeout(db.get(), 10000);
    RegisterCollation(db.get());
    if (!UpgradeFile(db.get())) return;  // tried again at the next attach
    std::lock_guard<std::mutex> lock(checkedMutex_);
    upgradedFiles_.insert(file);
}

bool SameDatabaseName(std::string_view a, std::string_view b) { return DatabaseNameKey(a) == DatabaseNameKey(b); }

void ServerCore::CreateLogin(const std::string& login, const std::string& password)
{
    std::string salt = NewSalt();
    std::lock_guard<std::mutex> lock(mutex_);
    MasterQuery s(master_.get(), "INSERT OR REPLACE INTO qv_logins (name, salt, hash) VALUES (?1, ?2, ?3)");
    s.Text(1, login).Blob(2, salt).Blob(3, HashPassword(salt, password));
    s.Done();
}

bool ServerCore::CheckLogin(const std::string& login, const std::string& password)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string salt, hash;
    {
        MasterQuery s(master_.get(), "SELECT salt, hash FROM qv_logins WHERE name = ?1");
        s.Text(1, login);
        if (s.Step() != SQLITE_ROW) return false;
        salt = s.Column(0);
        hash = s.Column(1);
    }
    std::string given = HashLike(hash, salt, password);
    // Compare every byte, so the time does not tell how much matched.
    unsigned diff = given.size() ^ hash.size();
    for (size_t k = 0; k < given.size() && k < hash.size(); ++k) diff |= static_cast<unsigned char>(given[k] ^ hash[k]);
    if (diff != 0) return false;
    if (hash.size() != 37 || hash[0] != kHashVersion) {
        // A hash of an earlier build's form becomes the current form at its first good login.
        std::string newSalt = NewSalt();
        MasterQuery u(master_.get(), "UPDATE qv_logins SET salt = ?2, hash = ?3 WHERE name = ?1");
        u.Text(1, login).Blob(2, newSalt).Blob(3, HashPassword(newSalt, password));
        u.Done();
    }
    return true;
}

SqliteDb ServerCore::LockCatalog(int lockTimeout)
{
    SqliteDb db = OpenDbOrThrow(MasterFile(), SQLITE_OPEN_READWRITE, kMasterContext);
    sqlite3_busy_timeout(db.get(), lockTimeout < 0 ? INT_MAX : lockTimeout);
    if (!ExecQuietly(db.get(), "BEGIN IMMEDIATE")) {
        int rc = sqlite3_errcode(db.get());
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw ExecutionError(Msg(MsgId::LockTimeout));
        throw InternalError(std::string(kMasterContext) + ": " + sqlite3_errmsg(db.get()));
    }
    return db;
}

void ServerCore::CommitCatalog(sqlite3* catalog) { ExecOrThrow(catalog, "COMMIT", kMasterContext); }

void ServerCore::CreateDatabase(const std::string& name, const DatabaseFiles& given, int lockTimeout)
{
    if (!IsValidDatabaseName(name)) throw ExecutionError(Msg(MsgId::InvalidDatabaseName, name), 0);
    DatabaseFiles files = given;
    if (files.dataName.empty()) files.dataName = name;
    if (files.dataFile.empty()) files.dataFile = name + ".mdf";
    if (files.logName.empty()) files.logName = name + "_log";
    if (files.logFile.empty()) files.logFile = name + "_log.ldf";
    if (FindDatabase(name, nullptr)) throw ExecutionError(Msg(MsgId::DatabaseExists, name), 0);
    // A name the database takes for its default files may be of the shape of the server's own.
    for (const std::string* file : {&files.dataFile, &files.logFile})
        if (DatabaseFileName(*file).empty()) throw ExecutionError(Msg(MsgId::FileActivation, PhysicalPath(*file)), 0);
    const std::vector<std::string> owners = DatabasesOwningFiles({files.dataFile, files.logFile});
    for (size_t k = 0; k < owners.size(); ++k) {
        const std::string& file = k == 0 ? files.dataFile : files.logFile;
        std::error_code ec;
        if (!owners[k].empty() || EqualsNoCase(file, "master.mdf") ||
            std::filesystem::exists(FsPath(PhysicalPath(file)), ec))
            throw ExecutionError(Msg(MsgId::FileExists, PhysicalPath(file)), 0);
    }
    // The catalog's write lock first, so that waiting for it changes nothing; then the file,
    // then its entry: a file without an entry is settled away.
    SqliteDb catalog = LockCatalog(lockTimeout);
    PendingChange change;
    const std::string path = PhysicalPath(files.dataFile);
    auto cannotCreate = [&](const OsError& error) {
        throw ExecutionError(Msg(MsgId::CannotCreatePhysicalFile, error.Shown(), path), 0);
    };
    if (!BeginChange({ChangeKind::Create, false, name, files.dataFile, "", ""}, &change))
        cannotCreate(LastOsError(path));
    std::lock_guard<std::mutex> lock(mutex_);
    // A journal an earlier file of this name left would be played into the new one.
    RemoveSqliteSideFiles(path);
    {
        std::string context = "Cannot create the file of database '" + name + "'";
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SqliteDb db(raw);
        // SQLite's 4 KB pages: 16 KB ones halved a large clean-up's writes but made every keyed
        // read and insert more than twice as slow (bench/README.md).
        if (rc != SQLITE_OK || !ExecQuietly(db.get(), "PRAGMA journal_mode = WAL"))
            cannotCreate(SqliteOsError(raw, path));
        try {
            AddCatalogViews(db.get(), false);
            WriteFileList(db.get(), files);
            ExecOrThrow(db.get(), "PRAGMA user_version = " + std::to_string(kFileVersion), context);
        } catch (const SqlError& e) {
            std::string text = e.what();
            throw InternalError(text.rfind(context, 0) == 0 ? text : context + ": " + text);
        }
    }
    ReachStep("create: file made");
    MasterQuery s(catalog.get(), "INSERT INTO qv_databases (name, filename) VALUES (?1, ?2)");
    s.Text(1, name).Text(2, files.dataFile);
    s.Done();
    CommitCatalog(catalog.get());
    ReachStep("create: entry made");
    change.Done();
}

void ServerCore::SetDatabaseFile(const std::string& name, const std::string& fileName, sqlite3* catalog)
{
    ForgetIdentities(PhysicalPath(fileName));
    std::lock_guard<std::mutex> lock(mutex_);
    if (!catalog) catalog = master_.get();
    CatalogEntry entry;
    if (LookUp(name, &entry)) {
        MasterQuery u(catalog, "UPDATE qv_databases SET filename = ?2 WHERE dbid = ?1");
        u.Number(1, entry.id).Text(2, fileName);
        u.Done();
        return;
    }
    MasterQuery s(catalog, "INSERT INTO qv_databases (name, filename) VALUES (?1, ?2)");
    s.Text(1, name).Text(2, fileName);
    s.Done();
}

void ServerCore::ForgetIdentities(const std::string& file)
{
    try {
        identities_.ForgetFile(file);
    } catch (const std::exception&) {
    }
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
    // A name may reach a database's file under another spelling (a short name, a link).
    for (size_t k = 0; k < fileNames.size(); ++k) {
        if (!owners[k].empty()) continue;
        const std::filesystem::path given = FsPath(PhysicalPath(fileNames[k]));
        std::error_code ec;
        if (!std::filesystem::exists(given, ec)) continue;
        for (const auto& d : Databases())
            if (SameFile(given, FsPath(d.file))) owners[k] = d.name;
    }
    return owners;
}

bool ServerCore::IsServerFile(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file = ResolvedPath(path);
    if (file.empty()) return false;
    const std::vector<DatabaseEntry> databases = Databases();
    const fs::path folder = FsPath(folder_);
    auto spelt = [](const fs::path& p) {
        std::string text = Utf8Path(p.lexically_normal());
        while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
        return text;
    };
    const std::string folderText = spelt(folder);
    // In the server's folder (spelt as the server spells it, or another way to it): a name of the
    // server's own files, or of a database's file.
    const std::string name = std::string(WithoutTrailingDotsAndBlanks(Utf8Path(file.filename())));
    if (EqualsNoCase(spelt(file.parent_path()), folderText) || SameFile(file.parent_path(), folder)) {
        if (IsServerFileName(name)) return true;
        for (const auto& d : databases)
            if (EqualsNoCase(BaseName(d.file), name)) return true;
    }
    // Anywhere: the very file of a database or of what SQLite keeps beside it, or of a record.
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    // Files of another size are other files: only those of its size are opened to compare (each
    // comparison opens both files, which costs a server round trip under Wine). The folder is
    // listed once, with the sizes its listing gives: under Wine a file looked for by name that is
    // not there costs a scan of its folder.
    const uintmax_t size = fs::file_size(file, ec);
    const bool sized = !ec;
    auto same = [&](const fs::path& other, uintmax_t otherSize) {
        return (!sized || otherSize == size) && SameFile(file, other);
    };
    for (const auto& d : databases) {
        // A database's file in the folder is found in its listing below; one spelt otherwise is
        // looked at on its own.
        if (EqualsNoCase(spelt(FsPath(d.file).parent_path()), folderText)) continue;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code e;
            const fs::path other = FsPath(d.file + suffix);
            const uintmax_t otherSize = fs::file_size(other, e);
            if (!e && same(other, otherSize)) return true;
        }
    }
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string entry = Utf8Path(e.path().filename());
        const bool ours = IsServerFileName(entry) || std::any_of(databases.begin(), databases.end(), [&](const auto& d) {
                              return EqualsNoCase(BaseName(d.file), entry);
                          });
        if (!ours) continue;
        std::error_code e2;
        const uintmax_t entrySize = e.file_size(e2);
        if (!e2 && same(e.path(), entrySize)) return true;
    }
    return false;
}

bool ServerCore::DropDatabase(const std::string& name, int lockTimeout)
{
    // The catalog's write lock first, then the file, then its entry: an entry without its file
    // is settled away.
    SqliteDb catalog = LockCatalog(lockTimeout);
    PendingChange change;
    std::lock_guard<std::mutex> lock(mutex_);
    CatalogEntry entry;
    if (!LookUp(name, &entry) || entry.id == 1) return false;
    if (!BeginChange({ChangeKind::Drop, false, entry.name, entry.fileName, "", ""}, &change)) return false;
    const std::string file = PhysicalPath(entry.fileName);
    std::error_code ec;
    std::filesystem::remove(FsPath(file), ec);
    if (ec) return false;
    ReachStep("drop: file removed");
    RemoveSqliteSideFiles(file);
    MasterQuery s(catalog.get(), "DELETE FROM qv_databases WHERE dbid = ?1");
    s.Number(1, entry.id);
    s.Done();
    CommitCatalog(catalog.get());
    ReachStep("drop: entry removed");
    change.Done();
    ForgetIdentities(file);
    return true;
}

bool ServerCore::BeginChange(const ChangeRecord& record, PendingChange* change)
{
    return PendingChange::Begin(folder_, record, [this](const ChangeRecord& r) { SettleChange(r); }, change);
}

namespace {
bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(FsPath(path), ec);
}
}  // namespace

// Each change is settled by what it had done when it stopped; its steps come in an order that
// lets the files and the catalog tell.
void ServerCore::SettleChange(const ChangeRecord& r)
{
    const std::string data = PhysicalPath(r.file);
    switch (r.kind) {
        case ChangeKind::Create:
            // The entry is the last step: without it the file is a database half made.
            if (!CatalogNamesFile(r.database, r.file)) RemoveDatabaseFile(data);
            break;
        case ChangeKind::Drop:
            // The file is the first step: without it the database is gone, and its entry goes too.
            if (!FileExists(data)) {
                RemoveDatabaseFile(data);
                std::lock_guard<std::mutex> lock(mutex_);
                CatalogEntry entry;
                if (LookUp(r.database, &entry) && entry.id != 1 && EqualsNoCase(entry.fileName, r.file)) {
                    MasterQuery s(master_.get(), "DELETE FROM qv_databases WHERE dbid = ?1");
                    s.Number(1, entry.id);
                    s.Done();
                }
            }
            break;
        case ChangeKind::Restore:
            // Until the complete copy has taken the file's place the database is as it was;
            // after that, the catalog and the old file follow.
            if (!r.switching || FileExists(r.copy) || !FileExists(data)) {
                RemoveDatabaseFile(r.copy);
                break;
            }
            SetDatabaseFile(r.database, r.file);
            if (!r.oldFile.empty() && !AnyDatabaseHasFile(r.oldFile)) RemoveDatabaseFile(r.oldFile);
            break;
        case ChangeKind::Scratch:
            RemoveDatabaseFile(r.file);
            if (!r.copy.empty()) RemoveDatabaseFile(r.copy);
            break;
    }
}

bool ServerCore::CatalogNamesFile(const std::string& name, const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    CatalogEntry entry;
    return LookUp(name, &entry) && EqualsNoCase(entry.fileName, fileName);
}

bool ServerCore::LookUp(const std::string& name, CatalogEntry* entry)
{
    MasterQuery s(master_.get(), "SELECT dbid, name, filename FROM qv_databases");
    while (s.Step() == SQLITE_ROW) {
        if (!SameDatabaseName(s.Column(1), name)) continue;
        *entry = {s.Int(0), s.Column(1), s.Column(2)};
        return true;
    }
    return false;
}

bool ServerCore::AnyDatabaseHasFile(const std::string& path)
{
    for (const auto& d : Databases())
        if (EqualsNoCase(d.file, path)) return true;
    return false;
}

void ServerCore::SettleAbandonedChanges()
{
    for (AbandonedChange& a : AbandonedChanges(folder_)) {
        try {
            if (a.complete) SettleChange(a.record);
        } catch (const SqlError&) {
            continue;  // kept for the next time
        }
        a.file.Remove();
    }
    // A restore copy is written only under its change's record: one without is a killed
    // restore's (or one that was settled just now).
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(FsPath(folder_), ec)) {
        std::string id = RestoreCopyId(Utf8Path(e.path().filename()));
        if (!id.empty() && !ChangeRecordExists(folder_, id)) std::filesystem::remove(e.path(), ec);
    }
}

bool ServerCore::FindDatabase(const std::string& name, DatabaseEntry* entry)
{
    std::lock_guard<std::mutex> lock(mutex_);
    CatalogEntry found;
    if (!LookUp(name, &found)) return false;
    if (entry) *entry = {found.name, PhysicalPath(found.fileName), found.id};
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
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        auto it = sessions_.find(spid);
        if (it == sessions_.end() || it->second.severed) return false;
        it->second.severed = true;
    }
    // A session that is not a holder yet reads the mark above once it becomes one.
    std::lock_guard<std::mutex> lock(holderMutex_);
    auto h = holders_.find(spid);
    if (h != holders_.end()) h->second->CutConnection();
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
    {
        std::lock_guard<std::mutex> lock(holderMutex_);
        for (const auto& [spid, session] : holders_)
            if (spid != exceptSpid) session->ReleaseForOther(name);
    }
    // After the sessions: one that let go of the database asked for its merge before (at the
    // end of its batch), and one that holds it keeps it in use.
    DatabaseEntry entry;
    if (FindDatabase(name, &entry)) checkpoints_.Release(entry.file);
}

bool ServerCore::DatabaseInUse(const std::string& name, int exceptSpid)
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    for (const auto& [spid, status] : sessions_) {
        if (spid == exceptSpid || status.severed) continue;
        if (SameDatabaseName(status.database, name)) return true;
        for (const auto& a : status.attached)
            if (SameDatabaseName(a, name)) return true;
    }
    return false;
}

void ServerCore::NoteSoundSet(const std::string& key)
{
    std::lock_guard<std::mutex> lock(soundSetsMutex_);
    if (std::find(soundSets_.begin(), soundSets_.end(), key) != soundSets_.end()) return;
    soundSets_.push_back(key);
    if (soundSets_.size() > 8) soundSets_.pop_front();
}

bool ServerCore::IsSoundSet(const std::string& key)
{
    std::lock_guard<std::mutex> lock(soundSetsMutex_);
    return std::find(soundSets_.begin(), soundSets_.end(), key) != soundSets_.end();
}

}  // namespace engine
