#include "DeadlockMonitor.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "FileLayer.h"
#include "ServerPaths.h"
#include "TextRules.h"

namespace engine {

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr int kPublishAfterMs = 100;  // a shorter wait leaves no record
constexpr int kCheckEveryMs = 250;
constexpr int64_t kFreshMs = 1500;  // a record refreshed longer ago is of a wait that is over
constexpr auto kRefusalCounts = std::chrono::seconds(1);  // a refused lock tells the wait this long

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A database file as the records name it: its name in the server's folder (every database file
// lies there), ASCII case ignored, so every session names it alike.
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

// A file of the layer: the layer's few fields, then SQLite's own file.
struct WatchedFile {
    sqlite3_file base;
    const char* name;  // a main database file's name (SQLite keeps it until xClose), else null
};

sqlite3_vfs* innerVfs = nullptr;

WatchedFile* Watched(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f); }
sqlite3_file* In(sqlite3_file* f) { return InnerFile<WatchedFile>(f); }
const sqlite3_io_methods* Io(sqlite3_file* f) { return InnerMethods<WatchedFile>(f); }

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

int WOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    WatchedFile* w = Watched(file);
    w->base.pMethods = nullptr;
    w->name = (flags & SQLITE_OPEN_MAIN_DB) != 0 ? name : nullptr;
    const int rc = innerVfs->xOpen(innerVfs, name, In(file), flags, outFlags);
    static const sqlite3_io_methods own = [] {
        sqlite3_io_methods m{};
        m.xShmLock = WShmLock;
        return m;
    }();
    // SQLite closes a file whose methods are set, also after a failed open.
    if (In(file)->pMethods) w->base.pMethods = LayerMethods<WatchedFile>(In(file)->pMethods->iVersion, own);
    return rc;
}

}  // namespace

const char* WriteLockWatchVfs()
{
    static const char* const name = RegisterFileLayer<WatchedFile>("qv-write-lock-watch", WOpen, &innerVfs);
    return name;
}

std::string WaitTable::NewId()
{
    std::lock_guard<std::mutex> lock(mutex_);
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(++lastId_));
    return id;
}

void WaitTable::Put(const WaitRecord& record)
{
    std::lock_guard<std::mutex> lock(mutex_);
    waits_[record.id] = record;
}

void WaitTable::Remove(const std::string& id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    waits_.erase(id);
}

std::vector<WaitRecord> WaitTable::FreshOthers(const std::string& ownId, int64_t now) const
{
    std::vector<WaitRecord> out;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [id, r] : waits_)
        if (id != ownId && now - r.refreshed <= kFreshMs) out.push_back(r);
    return out;
}

DeadlockWatch::DeadlockWatch(WaitTable& waits) : waits_(waits), id_(waits.NewId()) {}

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
    waits_.Put(me);
    published_ = true;
    mine_ = std::move(me);
}

std::string DeadlockWatch::CycleVictim() const
{
    const std::vector<WaitRecord> others = waits_.FreshOthers(id_, NowMs());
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
    if (published_) waits_.Remove(id_);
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
