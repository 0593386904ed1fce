// Sessions as others see them: master..sysprocesses, DBCC INPUTBUFFER, KILL and a cut connection.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;
using engine::Value;

namespace {

// Runs one batch to its end and returns the rows of its last result set, or an empty list when it
// gives none. An error item fails the test but doesn't stop it, so the tests here use this for
// batches that must succeed, setup included, and FirstError or Outcome where an error is expected.
// Callers that index [0][0] rely on at least one row coming back.
std::vector<std::vector<Value>> Rows(engine::Session& s, const std::string& sql)
{
    std::vector<std::vector<Value>> rows;
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch)) {
        if (r.item == Batch::Item::Error) ADD_FAILURE() << sql << "\n" << r.message.text;
        // Assigned, not appended: a later result set replaces an earlier one.
        if (r.item == Batch::Item::ResultSet) rows = r.rows;
    }
    return rows;
}

// Gives the first error as its number, a space and its text, such as "6106 Process ID 999 is not
// an active process ID.", or "(none)" when the batch ends without one. Unlike Rows it records no
// failure, so the caller must compare the answer.
std::string FirstError(engine::Session& s, const std::string& sql)
{
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch))
        if (r.item == Batch::Item::Error) return std::to_string(r.message.number) + " " + r.message.text;
    return "(none)";
}

// One session watches another through sysprocesses while that one changes database, opens a
// transaction and goes away. The rows are ordered by spid, and the checks expect the session
// connected first in row 0.
TEST(Sessions, SysprocessesListsTheLiveSessions)
{
    TestServer t;
    auto a = t.server->Connect({"tester", "pw", "test", "FRONTDESK1", "Reception"});
    auto b = t.Connect("master");
    std::string sql = "SELECT spid, LTRIM(RTRIM(hostname)), LTRIM(RTRIM(program_name)), loginame, "
                      "(SELECT name FROM master..sysdatabases WHERE dbid = p.dbid), blocked, open_tran "
                      "FROM master..sysprocesses p WITH (NOLOCK) ORDER BY spid";
    auto rows = Rows(*b, sql);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].AsInt(), a->Spid());
    EXPECT_EQ(rows[0][1].AsText() + "|" + rows[0][2].AsText() + "|" + rows[0][3].AsText() + "|" + rows[0][4].AsText(),
              "FRONTDESK1|Reception|tester|test");
    EXPECT_EQ(rows[1][4].AsText(), "master");
    // One batch changes two of the watched columns: the database name goes from test to master,
    // and open_tran becomes 1 because the transaction is left open.
    Rows(*a, "USE master BEGIN TRAN");
    rows = Rows(*b, sql);
    EXPECT_EQ(rows[0][4].AsText(), "master");
    EXPECT_EQ(rows[0][6].AsInt(), 1);
    // Letting go of the session ends it, open transaction included; the one row left is the
    // watching session itself.
    a.reset();
    EXPECT_EQ(Rows(*b, sql).size(), 1u);
}

// The query runs on b but reads the row of a, so asking doesn't move the time under test.
TEST(Sessions, LastBatchIsWhenTheSessionsLatestBatchBegan)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect("master");
    // Milliseconds from the login to the last batch, and seconds from the last batch to now.
    std::string sql = "SELECT DATEDIFF(ms, login_time, last_batch), DATEDIFF(second, last_batch, GETDATE()) "
                      "FROM master..sysprocesses WITH (NOLOCK) WHERE spid = " +
                      std::to_string(a->Spid());
    auto rows = Rows(*b, sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].AsInt(), 0);  // no batch yet: its login
    EXPECT_GE(rows[0][1].AsInt(), 0);
    // Up to a minute is allowed for a slow machine, while a last_batch kept an hour off GETDATE
    // would give 3600 or -3600 and fail.
    EXPECT_LE(rows[0][1].AsInt(), 60);
    // Puts a measurable gap between the login and the next batch; the check below asks for 90 of
    // these 100 ms, which leaves some room for rounding.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Rows(*a, "SELECT 1");
    rows = Rows(*b, sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(rows[0][0].AsInt(), 90);
    EXPECT_GE(rows[0][1].AsInt(), 0);
    EXPECT_LE(rows[0][1].AsInt(), 60);
}

// Needs three sessions: one holds the lock, one is stuck inside its update, and a third is free to
// ask who blocks whom.
TEST(Sessions, AWaitingWriterShowsTheSessionThatBlocksIt)
{
    TestServer t;
    auto holder = t.Connect();
    auto waiter = t.Connect();
    auto watcher = t.Connect();
    Rows(*holder, "CREATE TABLE T (a int) INSERT INTO T VALUES (1)");
    Rows(*holder, "BEGIN TRAN UPDATE T SET a = 2");
    // Execute doesn't return while the row is locked, so the waiting update needs a thread of its
    // own.
    std::thread writer([&] { Rows(*waiter, "UPDATE T SET a = 3"); });
    // The framework's own question: who blocks this session?
    std::string who =
        "SELECT spid, LTRIM(RTRIM(hostprocess)) AS hpid, LTRIM(RTRIM(hostname)) AS Terminal\n"
        ", LTRIM(RTRIM((select name from master..sysdatabases  WITH (NOLOCK) where dbid = master..sysprocesses.dbid))) as DatabaseName\n"
        ", LTRIM(RTRIM(program_name)) AS Program\n"
        "from master..sysprocesses  WITH (NOLOCK)\n"
        "where spid in (\n"
        "select blocked\n"
        "from master..sysprocesses  WITH (NOLOCK)\n"
        "where blocked <> 0 and spid = " +
        std::to_string(waiter->Spid()) + ")";
    std::vector<std::vector<Value>> rows;
    // Nothing signals that the writer has begun to wait, so this polls, pausing 20 ms after each
    // empty answer, for about 4 seconds at most.
    for (int k = 0; k < 200 && rows.empty(); ++k) {
        rows = Rows(*watcher, who);
        if (rows.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The commit and the join come before the assertions: without the commit the writer would go
    // on waiting, and an ASSERT that returned early would destroy a thread still joinable, which
    // ends the whole program.
    Rows(*holder, "COMMIT");
    writer.join();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].AsInt(), holder->Spid());
    EXPECT_EQ(rows[0][2].AsText() + "|" + rows[0][3].AsText() + "|" + rows[0][4].AsText(), "host1|test|tests");
    // The value went from 1 to 2 to 3, so the blocked update ran after the commit and wasn't
    // dropped.
    EXPECT_EQ(Rows(*watcher, "SELECT a FROM T")[0][0].AsInt(), 3);
    EXPECT_TRUE(Rows(*watcher, who).empty());
}

TEST(Sessions, InputBufferHoldsTheLastBatchOfThatSession)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect();
    Rows(*a, "SELECT 1 AS first");
    Rows(*a, "/*TCustomerFX.CreateSQL*/ SELECT 2");
    // Asked from b, as a batch on a would itself become the last batch of a. The answer must be
    // the second of the two batches, with its leading comment kept.
    auto rows = Rows(*b, "/*DataComponents.GetLastSQL*/DBCC INPUTBUFFER (" + std::to_string(a->Spid()) + ")");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].AsText(), "Language Event");
    EXPECT_EQ(rows[0][1].AsInt(), 0);
    EXPECT_EQ(rows[0][2].AsText(), "/*TCustomerFX.CreateSQL*/ SELECT 2");
    EXPECT_EQ(FirstError(*b, "DBCC INPUTBUFFER (999)"), "7940 Invalid SPID 999 specified.");
}

TEST(Sessions, ACutSessionFailsAsALostConnectionAndLosesItsTransaction)
{
    TestServer t;
    auto victim = t.Connect();
    auto admin = t.Connect();
    // The table is created before BEGIN TRAN, so cutting the session undoes only the insert, and
    // the later count finds an empty table, not a missing one.
    Rows(*victim, "CREATE TABLE T (a int) BEGIN TRAN INSERT INTO T VALUES (1)");
    EXPECT_EQ(FirstError(*admin, "KILL " + std::to_string(admin->Spid())),
              "6104 Cannot use KILL to kill your own process.");
    EXPECT_EQ(FirstError(*admin, "KILL 999"), "6106 Process ID 999 is not an active process ID.");
    EXPECT_EQ(FirstError(*admin, "KILL " + std::to_string(victim->Spid())), "(none)");
    for (int k = 0; k < 2; ++k) {  // every call fails, not only the first
        try {
            victim->Execute("SELECT 1");
            ADD_FAILURE() << "a cut session still runs";
        } catch (const engine::SqlError& e) {
            EXPECT_EQ(e.Number(), 11);
            EXPECT_STREQ(e.what(), "General network error. Check your network documentation.");
        }
    }
    EXPECT_EQ(Rows(*admin, "SELECT count(*) FROM T")[0][0].AsInt(), 0);
    // The victim object still exists here, yet its row is gone: only the admin session is listed.
    EXPECT_EQ(Rows(*admin, "SELECT count(*) FROM master..sysprocesses")[0][0].AsInt(), 1);
    // The test hook does the same; a new connection works.
    auto again = t.Connect();
    EXPECT_TRUE(t.server->SeverSession(again->Spid()));
    // False the second time, as the session has already been cut.
    EXPECT_FALSE(t.server->SeverSession(again->Spid()));
    EXPECT_THROW(again->Execute("SELECT 1"), engine::SqlError);
    // A batch part way through its items stops at the next one.
    auto reading = t.Connect();
    // Two result sets, so that the cut can fall between them: the first Next succeeds and the
    // second must throw.
    auto batch = reading->Execute("SELECT 1 SELECT 2");
    ASSERT_EQ(batch->Next(), engine::Batch::Item::ResultSet);
    EXPECT_TRUE(t.server->SeverSession(reading->Spid()));
    EXPECT_THROW(batch->Next(), engine::SqlError);
    EXPECT_EQ(Rows(*t.Connect(), "SELECT 5")[0][0].AsInt(), 5);
}

// A batch a session ran before stays right after another session changed the table it reads.
TEST(Sessions, PlansFollowTheSchemaChangesOfOtherSessions)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect();
    Rows(*a, "CREATE TABLE Shared (Id int) INSERT INTO Shared VALUES (1)");
    const std::string read = "SELECT * FROM Shared";
    // The first run lets the session keep whatever it prepares for this text while the table has
    // one column.
    EXPECT_EQ(Rows(*a, read)[0].size(), 1u);
    Rows(*b, "DROP TABLE Shared CREATE TABLE Shared (Id int, Name varchar(10)) INSERT INTO Shared VALUES (2, 'two')");
    // The same text again, read item by item because Rows would drop the column names checked
    // here.
    auto batch = a->Execute(read);
    ASSERT_EQ(batch->Next(), Batch::Item::ResultSet);
    ASSERT_EQ(batch->Columns().size(), 2u);
    EXPECT_EQ(batch->Columns()[1].name, "Name");
    ASSERT_TRUE(batch->Fetch());
    EXPECT_EQ(batch->Get(1).AsText(), "two");
}

// What a batch answered, one line per item: "error 1222", "rows 1222|1" (the last result set).
std::string Outcome(engine::Session& s, const std::string& sql)
{
    std::string out;
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch)) {
        if (r.item == Batch::Item::Error) out += "error " + std::to_string(r.message.number) + "\n";
        if (r.item != Batch::Item::ResultSet) continue;
        out += "rows";
        // A space comes before each row and a bar between its values: rows (1, 2) and (3, 4) give
        // "rows 1|2 3|4".
        for (const auto& row : r.rows)
            for (size_t k = 0; k < row.size(); ++k) out += (k ? "|" : " ") + row[k].AsText();
        out += "\n";
    }
    return out;
}

// UPDLOCK takes the write lock the update after it needs: it waits for the session that holds
// it, as the update would, and a time-out fails only its own statement.
TEST(Sessions, UpdlockWaitsForTheHolderAndATimeOutEndsOnlyItsStatement)
{
    TestServer t;
    auto holder = t.Connect();
    auto waiter = t.Connect();
    Rows(*holder, "CREATE TABLE Acct (id int PRIMARY KEY, bal int) INSERT INTO Acct VALUES (1, 10), (2, 20)");
    // Sets bal to itself, so the lock is taken with no value changed. It writes row 1 while the
    // waiter asks for row 2, so the expected wait shows a lock reaching beyond the written row.
    Rows(*holder, "BEGIN TRAN UPDATE Acct SET bal = bal WHERE id = 1");
    const std::string read = "DECLARE @b int BEGIN TRAN SELECT @b = bal FROM Acct WITH (UPDLOCK) WHERE id = 2 "
                             "SELECT @@ERROR, @@TRANCOUNT, @b ROLLBACK";

    // After the time-out the batch goes on: @@ERROR is 1222, the transaction is still open (1),
    // and @b was never set, which leaves nothing after the last bar.
    EXPECT_EQ(Outcome(*waiter, "SET LOCK_TIMEOUT 100 " + read), "error 1222\nrows 1222|1|\n");
    EXPECT_EQ(waiter->TranCount(), 0);

    std::atomic<bool> done{false};
    std::string waited;
    std::thread second([&] {
        // The time-out of 100 set earlier stays with the session, so it's replaced here by -1,
        // which waits without limit.
        waited = Outcome(*waiter, "SET LOCK_TIMEOUT -1 " + read);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // EXPECT rather than ASSERT, so that a failure still reaches the commit and the join.
    EXPECT_FALSE(done) << "UPDLOCK did not wait for the holder";
    // Changes the very row the waiter wants before letting go; reading 21 and not 20 proves that
    // the read came after the lock was granted.
    Rows(*holder, "UPDATE Acct SET bal = 21 WHERE id = 2 COMMIT");
    second.join();
    EXPECT_EQ(waited, "rows 0|1|21\n");
}

// Transfers that read their balances WITH (UPDLOCK, ROWLOCK), as the framework's row locks do,
// then write them: however many sessions contend, none fails and no update is lost.
TEST(Sessions, UpdlockTransfersKeepTheSumUnderContention)
{
    // Enough transfers for every pair of sessions to meet many times; few enough that a loaded
    // machine running the sanitizers stays well inside the time limit.
    const int accounts = 10, transfers = 3000;
    for (int threads : {2, 8}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        TestServer t;
        std::string setup = "CREATE TABLE Acct (id int PRIMARY KEY, bal int)";
        for (int id = 0; id < accounts; ++id) setup += " INSERT INTO Acct VALUES (" + std::to_string(id) + ", 1000)";
        Rows(*t.Connect(), setup);
        std::atomic<int> failed{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w)
            workers.emplace_back([&, w] {
                auto s = t.Connect();
                // At this level plain reads don't keep their locks to the end of the transaction,
                // so only the UPDLOCK hints keep two sessions from both reading 1000 and both
                // writing 993.
                Rows(*s, "SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
                const std::string transfer =
                    "DECLARE @a int, @b int BEGIN TRAN "
                    "SELECT @a = bal FROM Acct WITH (UPDLOCK, ROWLOCK) WHERE id = :src "
                    "SELECT @b = bal FROM Acct WITH (UPDLOCK, ROWLOCK) WHERE id = :dst "
                    "UPDATE Acct SET bal = @a - 7 WHERE id = :src "
                    "UPDATE Acct SET bal = @b + 7 WHERE id = :dst COMMIT";
                // Workers share the transfers by stride: with 8 threads, worker 3 takes 3, 11, 19
                // and so on, so each transfer runs once whatever the thread count.
                for (int k = w; k < transfers; k += threads) {
                    // Some pairs meet in opposite order: k = 2 moves from 2 to 7, and k = 7 from 7
                    // to 2, the case where two sessions could each hold what the other needs.
                    int src = k % accounts, dst = (k * 7 + 3) % accounts;
                    if (dst == src) dst = (dst + 1) % accounts;
                    auto batch = s->Execute(transfer, {{"src", Value::Int(src)}, {"dst", Value::Int(dst)}});
                    for (const auto& r : engine::Collect(*batch))
                        if (r.item == Batch::Item::Error) ++failed;
                    // A transaction still open means the batch never got to its COMMIT, which
                    // counts as a failure even with no error reported.
                    if (s->TranCount() != 0) ++failed;
                }
            });
        for (auto& w : workers) w.join();
        EXPECT_EQ(failed, 0);
        // Each transfer takes 7 from one account and adds 7 to another, so the sum stays 10000;
        // one lost debit would make it 10007.
        EXPECT_EQ(Rows(*t.Connect(), "SELECT SUM(bal) FROM Acct")[0][0].AsInt(), accounts * 1000);
    }
}

}  // namespace
