#pragma once
// A session's transaction: its nesting (@@TRANCOUNT), the name the outermost BEGIN TRAN gave and
// the savepoints made since. SQLite holds one transaction for all levels: it begins with the
// outermost BEGIN TRAN, commits with the last COMMIT, and a ROLLBACK without a savepoint's name
// ends all levels at once.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class TransactionState {
 public:
  // run: how the transaction's SQL reaches the connection (throws SQL Server's error);
  // rollbackAll: ends the connection's transaction, if it still has one, whatever happened to it.
  using Runner = std::function<void(const std::string& sql)>;
  TransactionState(Runner run, std::function<void()> rollbackAll) : run_(std::move(run)), rollbackAll_(std::move(rollbackAll)) {}

  int Count() const { return count_; }
  bool Active() const { return count_ > 0; }

  // BEGIN TRAN [name]; beforeOutermost runs before the outermost level begins.
  void Begin(const std::string& name, const std::function<void()>& beforeOutermost);
  void Commit(int line);                            // 3902 without a transaction
  void Rollback(const std::string& name, int line);  // to a savepoint, or all levels; 3903, 6401
  void Save(const std::string& name, int line);      // 628 without a transaction
  // Rolls back every level (a closing session, a cut connection, ROLLBACK).
  void RollbackAll();

 private:
  Runner run_;
  std::function<void()> rollbackAll_;
  int count_ = 0;
  std::string outerName_;
  std::vector<std::string> savepoints_;
};

}  // namespace engine
