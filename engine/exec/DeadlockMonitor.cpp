#include "DeadlockMonitor.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "ServerPaths.h"
#include "TextRules.h"

namespace engine {

namespace {
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

const char* const kRecordPrefix = ".qvwait-";
constexpr int kPublishAfterMs = 100;  // a shorter wait leaves no record
constexpr int kCheckEveryMs = 250;
constexpr int64_t kFreshMs = 1500;  // a record refreshed longer ago is of a wait that is over
constexpr int64_t kForgottenMs = 60000;  // such a record is removed by whoever reads it
constexpr auto kRefusalCounts = std::chrono::seconds(1);  // a refused lock tells the wait this long

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A database file as the records name it: its name in the server's folder (every database file
// lies there), ASCII case ignored, so every process names it alike.
std::string FileKey(const char* path) { return ToLowerAscii(BaseName(path ? path : "")); }

// ---- The file layer that notes refused write locks

// The database file whose write lock this thread was refused last (as FileKey names it), and
// when. Of plain types only: the Windows run time's thread storage does not destroy objects well.
struct RefusedLock {
    char file[512];
    SteadyClock::rep when;
};
thread_local RefusedLock refused;

void NoteRefused(const char* path)
{
    const std::string key = FileKey(path);
    const size_t n = std::min(key.size(), sizeof refused.file - 1);
    std::memcpy(refused.file, key.data(), n);
    refused.file[n] = '\0';
    refused.when = SteadyClock::now().time_since_epoch().count();
}

// A file of the layer: SQLite's own file after the layer's few fields.
struct WatchedFile {
    sqlite3_file base;
    const char* name;  // a main database file's name (SQLite keeps it until xClose), else null
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(WatchedFile) % 8 == 0, "SQLite's file after it stays aligned");

sqlite3_vfs* innerVfs = nullptr;

WatchedFile* Watched(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f); }
sqlite3_file* In(sqlite3_file* f) { return Watched(f)->Inner(); }
const sqlite3_io_methods* Io(sqlite3_file* f) { return In(f)->pMethods; }

int WClose(sqlite3_file* f) { return Io(f)->xClose(In(f)); }
int WRead(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Io(f)->xRead(In(f), b, n, at); }
int WWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) { return Io(f)->xWrite(In(f), b, n, at); }
int WTruncate(sqlite3_file* f, sqlite3_int64 size) { return Io(f)->xTruncate(In(f), size); }
int WSync(sqlite3_file* f, int flags) { return Io(f)->xSync(In(f), flags); }
int WFileSize(sqlite3_file* f, sqlite3_int64* size) { return Io(f)->xFileSize(In(f), size); }
int WLock(sqlite3_file* f, int level) { return Io(f)->xLock(In(f), level); }
int WUnlock(sqlite3_file* f, int level) { return Io(f)->xUnlock(In(f), level); }
int WCheckReservedLock(sqlite3_file* f, int* out) { return Io(f)->xCheckReservedLock(In(f), out); }
int WFileControl(sqlite3_file* f, int op, void* arg) { return Io(f)->xFileControl(In(f), op, arg); }
int WSectorSize(sqlite3_file* f) { return Io(f)->xSectorSize(In(f)); }
int WDeviceCharacteristics(sqlite3_file* f) { return Io(f)->xDeviceCharacteristics(In(f)); }
int WShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return Io(f)->xShmMap(In(f), page, size, extend, out);
}
void WShmBarrier(sqlite3_file* f) { Io(f)->xShmBarrier(In(f)); }
int WShmUnmap(sqlite3_file* f, int deleteFlag) { return Io(f)->xShmUnmap(In(f), deleteFlag); }
int WFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Io(f)->xFetch(In(f), at, n, out); }
int WUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Io(f)->xUnfetch(In(f), at, p); }

int WShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    const int rc = Io(f)->xShmLock(In(f), offset, n, flags);
    // Slot 0 of a WAL database's locks is its write lock.
    if (offset == 0 && n == 1 && flags == (SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE) && Watched(f)->name) {
        if (rc == SQLITE_BUSY)
            NoteRefused(Watched(f)->name);
        else if (rc == SQLITE_OK)
            refused.file[0] = '\0';
    }
    return rc;
}

// The layer's methods for an inner file of SQLite's version `version` (1 to 3).
const sqlite3_io_methods* MethodsOfVersion(int version)
{
    static const auto make = [](int v) {
        sqlite3_io_methods m{};
        m.iVersion = v;
        m.xClose = WClose;
        m.xRead = WRead;
        m.xWrite = WWrite;
        m.xTruncate = WTruncate;
        m.xSync = WSync;
        m.xFileSize = WFileSize;
        m.xLock = WLock;
        m.xUnlock = WUnlock;
        m.xCheckReservedLock = WCheckReservedLock;
        m.xFileControl = WFileControl;
        m.xSectorSize = WSectorSize;
        m.xDeviceCharacteristics = WDeviceCharacteristics;
        if (v >= 2) {
            m.xShmMap = WShmMap;
            m.xShmLock = WShmLock;
            m.xShmBarrier = WShmBarrier;
            m.xShmUnmap = WShmUnmap;
        }
        if (v >= 3) {
            m.xFetch = WFetch;
            m.xUnfetch = WUnfetch;
        }
        return m;
    };
    static const sqlite3_io_methods methods[3] = {make(1), make(2), make(3)};
    return &methods[std::min(std::max(version, 1), 3) - 1];
}

int WOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    WatchedFile* w = Watched(file);
    w->base.pMethods = nullptr;
    w->name = (flags & SQLITE_OPEN_MAIN_DB) != 0 ? name : nullptr;
    const int rc = innerVfs->xOpen(innerVfs, name, w->Inner(), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open.
    if (w->Inner()->pMethods) w->base.pMethods = MethodsOfVersion(w->Inner()->pMethods->iVersion);
    return rc;
}

// ---- Records

std::string Encode(const WaitRecord& r)
{
    std::string out = "qvwait\n" + std::to_string(r.refreshed) + "\n" + std::to_string(r.began) + "\n" + r.waitsFor + "\n";
    for (const auto& h : r.holds) out += h + "\n";
    return out + "end\n";
}

// False for a record written only in part (it is being rewritten) or not one at all.
bool Decode(const std::string& text, WaitRecord* r)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(text.substr(at, nl - at));
    if (at != text.size() || lines.size() < 5 || lines[0] != "qvwait" || lines.back() != "end") return false;
    try {
        r->refreshed = std::stoll(lines[1]);
        r->began = std::stoll(lines[2]);
    } catch (const std::exception&) {
        return false;
    }
    r->waitsFor = lines[3];
    r->holds.insert(lines.begin() + 4, lines.end() - 1);
    return !r->waitsFor.empty();
}

std::string ReadSmallFile(const std::string& path)
{
    std::string text;
    if (std::FILE* f = OpenFile(path, "rb")) {
        char buffer[4096];
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        text.assign(buffer, n);
        std::fclose(f);
    }
    return text;
}

// The fresh records of the folder's waits but the one of `ownId`.
std::vector<WaitRecord> OtherWaits(const std::string& folder, const std::string& ownId)
{
    std::vector<WaitRecord> out;
    const int64_t now = NowMs();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(FsPath(folder), ec)) {
        const std::string name = Utf8Path(e.path().filename());
        if (name.rfind(kRecordPrefix, 0) != 0) continue;
        WaitRecord r;
        r.id = name.substr(std::char_traits<char>::length(kRecordPrefix));
        if (r.id == ownId || !Decode(ReadSmallFile(Utf8Path(e.path())), &r)) continue;
        if (now - r.refreshed > kForgottenMs) fs::remove(e.path(), ec);
        if (now - r.refreshed <= kFreshMs) out.push_back(std::move(r));
    }
    return out;
}

std::string NewWaitId()
{
    static std::mutex mutex;
    static std::mt19937_64 rng{std::random_device{}() ^ static_cast<uint64_t>(NowMs())};
    std::lock_guard<std::mutex> lock(mutex);
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(rng()));
    return id;
}
}  // namespace

const char* WriteLockWatchVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs vfs{};
        innerVfs = sqlite3_vfs_find(nullptr);
        vfs = *innerVfs;  // every call but opening a file goes to SQLite's own layer as it is
        vfs.pNext = nullptr;
        vfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + innerVfs->szOsFile;
        vfs.zName = "qv-write-lock-watch";
        vfs.xOpen = WOpen;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

DeadlockWatch::DeadlockWatch(std::string folder)
    : folder_(std::move(folder)), id_(NewWaitId()), path_(JoinPath(folder_, kRecordPrefix + id_))
{}

DeadlockWatch::~DeadlockWatch() { WaitOver(); }

bool DeadlockWatch::Waiting(sqlite3* db, int waitedMs)
{
    if (victim_) return true;
    if (waitedMs < lastCheckMs_) WaitOver();  // a wait of its own after one that ended unnoticed
    if (waitedMs < kPublishAfterMs || (published_ && waitedMs - lastCheckMs_ < kCheckEveryMs)) return false;
    // What the wait is for: the write lock refused last, a moment ago (a lock of another kind
    // closes no cycle this can see).
    const SteadyClock::time_point refusedAt{SteadyClock::duration(refused.when)};
    if (!refused.file[0] || SteadyClock::now() - refusedAt > kRefusalCounts) {
        WaitOver();
        return false;
    }
    if (!published_) waitBegan_ = NowMs() - waitedMs;
    const bool checks = published_;
    Publish(db, refused.file);
    lastCheckMs_ = waitedMs;
    if (!checks) return false;  // the others need a moment to see this wait
    const std::string victim = CycleVictim();
    victim_ = !victim.empty() && victim == id_ && suspect_ == id_;
    suspect_ = victim;
    if (victim_) WaitOver();
    return victim_;
}

void DeadlockWatch::Publish(sqlite3* db, const std::string& waitsFor)
{
    WaitRecord me{id_, NowMs(), waitBegan_, waitsFor, {}};
    for (int i = 0; const char* schema = sqlite3_db_name(db, i); ++i) {
        const char* file = sqlite3_db_filename(db, schema);
        if (file && *file && sqlite3_txn_state(db, schema) == SQLITE_TXN_WRITE) me.holds.insert(FileKey(file));
    }
    const std::string text = Encode(me);
    if (std::FILE* f = OpenFile(path_, "wb")) {
        published_ = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        published_ = std::fclose(f) == 0 && published_;
    }
    mine_ = std::move(me);
}

std::string DeadlockWatch::CycleVictim() const
{
    const std::vector<WaitRecord> others = OtherWaits(folder_, id_);
    // One writer per file, so each wait has at most one holder: the walk from this session is a
    // path, and it closes a cycle through this session when it comes back.
    std::vector<const WaitRecord*> cycle = {&mine_};
    for (const WaitRecord* at = &mine_;;) {
        const WaitRecord* holder = at != &mine_ && mine_.holds.count(at->waitsFor) ? &mine_ : nullptr;
        for (const auto& r : others)
            if (!holder && &r != at && r.holds.count(at->waitsFor)) holder = &r;
        if (!holder) return "";
        if (holder == &mine_) break;
        for (const WaitRecord* seen : cycle)
            if (seen == holder) return "";  // a cycle of others, which they end
        cycle.push_back(holder);
        at = holder;
    }
    const WaitRecord* victim = cycle.front();
    for (const WaitRecord* r : cycle)
        if (r->began > victim->began || (r->began == victim->began && r->id > victim->id)) victim = r;
    return victim->id;
}

void DeadlockWatch::WaitOver()
{
    // Windows refuses to remove a file another process is reading this moment: a few tries.
    // A record left all the same is stale soon and goes with a later reader.
    for (int tries = 0; published_ && tries < 50; ++tries) {
        std::error_code ec;
        if (fs::remove(FsPath(path_), ec) || !fs::exists(FsPath(path_), ec)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    published_ = false;
    lastCheckMs_ = 0;
    suspect_.clear();
}

bool DeadlockWatch::TakeVictim()
{
    const bool was = victim_;
    victim_ = false;
    return was;
}

}  // namespace engine
