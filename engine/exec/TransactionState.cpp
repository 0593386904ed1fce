#include "TransactionState.h"

#include <algorithm>
#include <string>

#include "Messages.h"
#include "SqlError.h"

namespace engine {

namespace {
// SQLite's name of the savepoint at that position: SQLite ignores case in savepoint names, so
// each gets a name of its own.
std::string SqliteSavepoint(size_t position) { return "qv_save_" + std::to_string(position); }
}  // namespace

void TransactionState::Begin(const std::string& name)
{
    if (count_ == 0) {
        run_("BEGIN");
        outerName_ = name;
    }
    ++count_;
}

void TransactionState::Commit(int line)
{
    if (count_ == 0) throw ExecutionError(Msg(MsgId::CommitWithoutBegin), line);
    if (count_ == 1) {
        commit_();
        undo_.clear();
        savepoints_.clear();
        outerName_.clear();
    }
    --count_;
}

void TransactionState::Rollback(const std::string& name, int line)
{
    if (count_ == 0) throw ExecutionError(Msg(MsgId::RollbackWithoutBegin), line);
    // Names of transactions and savepoints compare as written, whatever the collation.
    if (!name.empty() && name != outerName_) {
        auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
        if (it == savepoints_.rend()) throw ExecutionError(Msg(MsgId::NoSuchSavepoint, name), line);
        const size_t position = static_cast<size_t>(savepoints_.rend() - it) - 1;
        run_("ROLLBACK TO " + SqliteSavepoint(position));
        RunUndo(position + 1);
        // Savepoints made after this one are gone.
        savepoints_.erase(it.base(), savepoints_.end());
        return;
    }
    RollbackAll();
}

void TransactionState::Save(const std::string& name, int line)
{
    if (count_ == 0) throw ExecutionError(Msg(MsgId::SaveWithoutTransaction), line);
    run_("SAVEPOINT " + SqliteSavepoint(savepoints_.size()));
    savepoints_.push_back(name);
}

const std::string* TransactionState::UseAttached(const std::string& key)
{
    auto it = attached_.find(key);
    if (it == attached_.end()) return nullptr;
    it->second.lastUse = ++uses_;
    return &it->second.schema;
}

size_t TransactionState::AttachedFiles() const
{
    size_t n = 0;
    for (const auto& [key, a] : attached_) n += a.schema != "main";
    return n;
}

void TransactionState::RunUndo(size_t savepoints)
{
    while (!undo_.empty() && undo_.back().savepoints >= savepoints) {
        std::function<void()> run = std::move(undo_.back().run);
        undo_.pop_back();
        run();
    }
}

void TransactionState::RollbackAll()
{
    rollbackAll_();
    RunUndo(0);
    count_ = 0;
    savepoints_.clear();
    outerName_.clear();
}

}  // namespace engine
