#pragma once
// Merges database files' logs (WAL) into the files on a thread of the server's own, beside the
// sessions, as a server's checkpoints run in the background: a commit that filled its log, or a
// batch that wrote to a database named in passing, asks for the merge and goes on. Merging a
// large transaction's log takes about half as long as the transaction did (the log is read
// again, the file written and both flushed); the session's next statement runs meanwhile.
//
// SQLite keeps every merge safe for the sessions: none writes past a reader's place in the log,
// so readers (a backup's snapshot among them) see the file they began with. Two things SQLite
// does not know about are kept here: a commit over several files (CommitRecord.h) must not see a
// merge of one of its files before its record is gone, since a kill would undo the transaction
// only in the logs; and a file about to be dropped or replaced must not be held open.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

namespace engine {

class Checkpointer {
public:
    Checkpointer() = default;
    // Merges what was asked for and not yet merged, then ends the thread.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // After a commit to the database file (its full path, as SQLite names it), whose log now
    // holds logPages pages: a merge is asked for once the log holds 1,000 pages (SQLite's own
    // measure). While commits go on faster than the merges, the log grows instead of starting
    // anew, and each commit asks for the next merge.
    void Committed(const std::string& file, int logPages);
    // Asks for a merge of the file's log; one asked for already and not yet begun stays the one.
    void Request(const std::string& file);
    // Waits for a merge of the file under way and forgets those asked for, so that this thread
    // holds it no longer: before the file is dropped or replaced, or merged by the caller.
    void Release(const std::string& file);
    // Held (shared) by a commit over several files from before its record is written until the
    // record is gone: no merge begins meanwhile.
    std::shared_lock<std::shared_mutex> HoldMerges() { return std::shared_lock<std::shared_mutex>(merging_); }

private:
    void Run();
    void Ask(const std::string& file);  // under mutex_

    std::mutex mutex_;
    std::condition_variable wake_, merged_;
    std::deque<std::string> asked_;  // oldest first, each file once
    std::string running_;  // the file being merged, empty when none
    bool ending_ = false;
    std::shared_mutex merging_;  // held exclusively by a merge
    std::thread thread_;  // started by the first request
};

}  // namespace engine
