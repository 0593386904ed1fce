#include "Checkpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ServerPaths.h"
#include "Sqlite.h"

namespace engine {

namespace {
// Two names of one file: SQLite's full path and the catalog's may be spelled apart.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return a == b || std::filesystem::equivalent(FsPath(a), FsPath(b), ec);
}

void Merge(const std::string& file)
{
    SqliteDb db = OpenDb(file, SQLITE_OPEN_READWRITE);
    if (!db) return;  // dropped since: nothing to merge
    // Reading the header opens the log. A merge never waits: what a reader still needs stays in
    // the log for a later one.
    if (ExecQuietly(db.get(), "PRAGMA schema_version"))
        sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}
}  // namespace

Checkpointer::~Checkpointer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void Checkpointer::Committed(const std::string& file, int logPages)
{
    constexpr int kMergeAfterPages = 1000;
    if (logPages >= kMergeAfterPages) Request(file);
}

void Checkpointer::Request(const std::string& file)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Ask(file);
}

void Checkpointer::Ask(const std::string& file)
{
    if (ending_ || std::find(asked_.begin(), asked_.end(), file) != asked_.end()) return;
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return;  // no thread to be had: the log is merged when its last connection closes
        }
    }
    asked_.push_back(file);
    wake_.notify_one();
}

void Checkpointer::Release(const std::string& file)
{
    std::unique_lock<std::mutex> lock(mutex_);
    std::erase_if(asked_, [&](const std::string& asked) { return SameFile(asked, file); });
    merged_.wait(lock, [&] { return running_.empty() || !SameFile(running_, file); });
}

void Checkpointer::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !asked_.empty(); });
        if (asked_.empty()) return;
        running_ = std::move(asked_.front());
        asked_.pop_front();
        const std::string file = running_;
        lock.unlock();
        {
            // The connection closes inside: the last one of a file merges all of the log as it goes.
            std::unique_lock<std::shared_mutex> alone(merging_);
            Merge(file);
        }
        lock.lock();
        running_.clear();
        merged_.notify_all();
    }
}

}  // namespace engine
