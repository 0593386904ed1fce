#pragma once
// Runs a compiled batch step by step, pausing at each result, so rows stream to the caller.
#include <deque>
#include <memory>

#include "Server.h"
#include "SessionCore.h"

namespace engine {

class BatchRunner : public Batch {
 public:
  BatchRunner(SessionCore& session, std::shared_ptr<CompiledBatch> batch, std::vector<Param> params);
  ~BatchRunner() override;

  Item Next() override;
  const std::vector<ColumnInfo>& Columns() const override { return columns_; }
  bool Fetch() override;
  const Value& Get(size_t column) const override;
  int64_t RowCount() const override { return rowCountItem_; }
  const Message& CurrentMessage() const override { return message_; }

  // Ends the batch: unread rows are dropped, nothing more runs.
  void Abandon();

 private:
  struct Pending {
    Item item;
    Message message;
    int64_t rowCount = 0;
  };

  SessionCore& s_;
  std::shared_ptr<CompiledBatch> batch_;
  std::vector<Param> params_;
  size_t pc_ = 0;
  bool done_ = false;
  std::deque<Pending> queue_;
  // The current result set
  PreparedSql* rows_ = nullptr;
  bool firstRowReady_ = false;
  bool rowsDone_ = true;
  int64_t rowsRead_ = 0;
  std::vector<ColumnInfo> columns_;
  std::vector<Value> row_;
  int64_t rowCountItem_ = 0;
  Message message_;

  void FinishRows();
  void ReadRow();
  // Runs one instruction; may queue items or open a result set.
  void Run(const Instr& in);
  void Execute(const Stmt& s);
  StatementPlan& Plan(const Stmt& s);
  PreparedSql& Prepare(StatementPlan& plan, SqlText text);
  Value Evaluate(const Stmt& s, const Expr& e, SqlType* type);
  void Assign(const std::string& name, const Value& v, const SqlType& from, int line);
  void QueueError(const SqlError& e, int line);
  void QueueMessage(int number, int severity, const std::string& text, int line);
  void QueueCount(int64_t n);
  void RunSelect(const Stmt& s);
  void RunWrite(const Stmt& s);
  void RunTransaction(const Stmt& s);
  void RunSetOption(const Stmt& s);
  void RunDdl(const Stmt& s);
  void RunRaiserror(const Stmt& s);
  void TakeWriteLock();
};

}  // namespace engine
