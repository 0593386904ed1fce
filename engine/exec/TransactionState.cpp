#include "TransactionState.h"

#include <algorithm>

#include "Catalog.h"
#include "Messages.h"
#include "SqlError.h"
#include "Token.h"

namespace engine {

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
        savepoints_.clear();
        outerName_.clear();
    }
    --count_;
}

void TransactionState::Rollback(const std::string& name, int line)
{
    if (count_ == 0) throw ExecutionError(Msg(MsgId::RollbackWithoutBegin), line);
    if (!name.empty() && !EqualsNoCase(name, outerName_)) {
        auto it = std::find_if(savepoints_.rbegin(), savepoints_.rend(),
                               [&](const std::string& sp) { return EqualsNoCase(sp, name); });
        if (it == savepoints_.rend()) throw ExecutionError(Msg(MsgId::NoSuchSavepoint, name), line);
        run_("ROLLBACK TO " + QuoteName(*it));
        // Savepoints made after this one are gone.
        savepoints_.erase(it.base(), savepoints_.end());
        return;
    }
    RollbackAll();
}

void TransactionState::Save(const std::string& name, int line)
{
    if (count_ == 0) throw ExecutionError(Msg(MsgId::SaveWithoutTransaction), line);
    run_("SAVEPOINT " + QuoteName(name));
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

void TransactionState::RollbackAll()
{
    rollbackAll_();
    count_ = 0;
    savepoints_.clear();
    outerName_.clear();
}

}  // namespace engine
