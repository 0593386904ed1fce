#pragma once
// A session's transaction: its nesting (@@TRANCOUNT), the name the outermost BEGIN TRAN gave and
// the savepoints made since. SQLite holds one transaction for all levels: it begins with the
// outermost BEGIN TRAN, commits with the last COMMIT, and a ROLLBACK without a savepoint's name
// ends all levels at once. It also keeps which databases the connection has attached: SQLite
// attaches a file at any time, also inside a transaction, and lets go of one the transaction
// has not touched.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class TransactionState {
public:
    // run: how the transaction's SQL reaches the connection (throws SQL Server's error);
    // commit: commits the connection's transaction (throws SQL Server's error);
    // rollbackAll: ends the connection's transaction, if it still has one, whatever happened to it.
    using Runner = std::function<void(const std::string& sql)>;
    TransactionState(Runner run, std::function<void()> commit, std::function<void()> rollbackAll)
        : run_(std::move(run)), commit_(std::move(commit)), rollbackAll_(std::move(rollbackAll))
    {}

    int Count() const { return count_; }
    bool Active() const { return count_ > 0; }
    bool HasSavepoints() const { return !savepoints_.empty(); }

    void Begin(const std::string& name);  // BEGIN TRAN [name]
    void Commit(int line);  // 3902 without a transaction
    void Rollback(const std::string& name, int line);  // to a savepoint, or all levels; 3903, 6401
    void Save(const std::string& name, int line);  // 628 without a transaction
    // Rolls back every level (a closing session, a cut connection, ROLLBACK).
    void RollbackAll();
    // What a rollback of the work done so far must also put back that SQLite does not keep (an
    // identity counter that TRUNCATE started again): run, latest first, by a rollback of every
    // level or to a savepoint made before it; dropped by the commit.
    void OnRollback(std::function<void()> undo) { undo_.push_back({savepoints_.size(), std::move(undo)}); }

    // The attached databases, by the key of their name (DatabaseNameKey): the name as the
    // catalog spells it, the schema (master is "main") and when it was last named (a count).
    struct Attachment {
        std::string name, schema;
        uint64_t lastUse = 0;
    };
    const std::map<std::string, Attachment>& Attached() const { return attached_; }
    // The schema of an attached database (null when it is not), which counts as its use.
    const std::string* UseAttached(const std::string& key);
    size_t AttachedFiles() const;  // files attached beside master
    void NoteAttached(const std::string& key, const std::string& name, const std::string& schema)
    {
        attached_[key] = {name, schema, ++uses_};
    }
    void NoteDetached(const std::string& key) { attached_.erase(key); }

private:
    Runner run_;
    std::function<void()> commit_;
    std::function<void()> rollbackAll_;
    int count_ = 0;
    std::string outerName_;
    std::vector<std::string> savepoints_;
    struct UndoStep {
        size_t savepoints;  // how many savepoints there were when it was noted
        std::function<void()> run;
    };
    std::vector<UndoStep> undo_;
    // Runs (and drops) the undo steps noted while at least `savepoints` savepoints were made.
    void RunUndo(size_t savepoints);
    std::map<std::string, Attachment> attached_;
    uint64_t uses_ = 0;
};

}  // namespace engine
