#pragma once
// Deadlocks between the sessions of a server.
//
// Locks are SQLite's: one writer per database file. A session that has waited a moment for a
// file's write lock puts a record in the server's table of waits: the file it waits for and the
// files its transaction has written, refreshed as it goes on waiting. Every few hundred
// milliseconds it reads the records of the others; when they close a cycle through it (it waits
// for a file whose holder waits, perhaps through others, for a file it holds), one session of
// the cycle is the deadlock's victim: the one that began to wait last, whose request closed the
// cycle (the greater record id breaks a tie). Every session of the cycle comes to the same
// choice; the victim ends its wait and its transaction (1205), the others wait on and get their
// locks. A cycle counts once it has been seen at two checks in a row, and a record not refreshed
// for a while is of a wait that ended unnoticed and counts for nothing, so no victim is chosen
// from a picture of a moment.
//
// SQLite does not tell which file a wait is for: the engine opens its sessions' connections
// through a file layer of its own over SQLite's (WriteLockWatchVfs), which notes, per thread, the
// database file whose write lock was refused last.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The name of that file layer (made known to SQLite on first use): a session's connection is
// opened through it, and so are the files it attaches.
const char* WriteLockWatchVfs();

// A session's wait, as its record tells it.
struct WaitRecord {
    std::string id;
    int64_t refreshed = 0, began = 0;  // when it was written and when the wait began (system clock, ms)
    std::string waitsFor;  // the database file, by its name in the server's folder
    std::set<std::string> holds;  // the files its transaction has written
};

// The server's records of its sessions' waits.
class WaitTable {
public:
    std::string NewId();
    void Put(const WaitRecord& record);
    void Remove(const std::string& id);
    // The records refreshed lately, but the one of `ownId`.
    std::vector<WaitRecord> FreshOthers(const std::string& ownId, int64_t now) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, WaitRecord> waits_;
    uint64_t lastId_ = 0;
};

// A session's part in finding deadlocks.
class DeadlockWatch {
public:
    explicit DeadlockWatch(WaitTable& waits);
    ~DeadlockWatch();
    DeadlockWatch(const DeadlockWatch&) = delete;
    DeadlockWatch& operator=(const DeadlockWatch&) = delete;

    // The busy handler's question after the session's connection has waited `waitedMs` for a
    // lock: true when the session is a deadlock's victim and must stop waiting (it stays one
    // until TakeVictim). It publishes and looks for a cycle only every few hundred ms.
    bool Waiting(sqlite3* db, int waitedMs);
    // The wait is over (the lock was had, or the statement ended): the record goes.
    void WaitOver();
    bool Victim() const { return victim_; }
    // Whether the session was chosen as a victim, forgetting it.
    bool TakeVictim();

private:
    void Publish(sqlite3* db, const std::string& waitsFor);
    // The victim of a cycle of waits through this session, by the records now in the table;
    // empty for none.
    std::string CycleVictim() const;

    WaitTable& waits_;
    std::string id_;
    bool published_ = false, victim_ = false;
    int64_t waitBegan_ = 0;  // when this wait began, the system's clock in ms
    int lastCheckMs_ = 0;  // the wait's length at the last check
    std::string suspect_;  // the victim the last check found
    WaitRecord mine_;  // as last published
};

}  // namespace engine
