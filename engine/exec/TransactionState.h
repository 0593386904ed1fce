#pragma once
// A session's transaction: its nesting (@@TRANCOUNT), the name the outermost BEGIN TRAN gave and
// the savepoints made since. SQLite holds one transaction for all levels: it begins with the
// outermost BEGIN TRAN, commits with the last COMMIT, and a ROLLBACK without a savepoint's name
// ends all levels at once. It also keeps which databases the connection has attached: SQLite
// attaches and detaches files only outside a transaction, so the outermost BEGIN TRAN attaches
// first what the transaction may reach, and nothing is attached or let go of until it ends.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class TransactionState {
public:
    // run: how the transaction's SQL reaches the connection (throws SQL Server's error);
    // rollbackAll: ends the connection's transaction, if it still has one, whatever happened to it.
    using Runner = std::function<void(const std::string& sql)>;
    TransactionState(Runner run, std::function<void()> rollbackAll)
        : run_(std::move(run)), rollbackAll_(std::move(rollbackAll))
    {}

    int Count() const { return count_; }
    bool Active() const { return count_ > 0; }
    bool HasSavepoints() const { return !savepoints_.empty(); }

    // BEGIN TRAN [name]; beforeOutermost runs before the outermost level begins.
    void Begin(const std::string& name, const std::function<void()>& beforeOutermost);
    void Commit(int line);  // 3902 without a transaction
    void Rollback(const std::string& name, int line);  // to a savepoint, or all levels; 3903, 6401
    void Save(const std::string& name, int line);  // 628 without a transaction
    // Rolls back every level (a closing session, a cut connection, ROLLBACK).
    void RollbackAll();

    // The attached databases, by the key of their name (DatabaseNameKey): the name as the
    // catalog spells it and the schema (master is "main").
    struct Attachment {
        std::string name, schema;
    };
    const std::map<std::string, Attachment>& Attached() const { return attached_; }
    const std::string* AttachedSchema(const std::string& key) const;
    size_t AttachedFiles() const;  // files attached beside master
    // Whether a database may be attached or let go of now (not inside a transaction).
    bool CanChangeAttachments() const { return !Active(); }
    void NoteAttached(const std::string& key, const std::string& name, const std::string& schema)
    {
        attached_[key] = {name, schema};
    }
    void NoteDetached(const std::string& key) { attached_.erase(key); }

private:
    Runner run_;
    std::function<void()> rollbackAll_;
    int count_ = 0;
    std::string outerName_;
    std::vector<std::string> savepoints_;
    std::map<std::string, Attachment> attached_;
};

}  // namespace engine
