// Sessions as others see them: master..sysprocesses, DBCC INPUTBUFFER, KILL and a cut connection.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;
using engine::Value;

namespace {

std::vector<std::vector<Value>> Rows(engine::Session& s, const std::string& sql)
{
    std::vector<std::vector<Value>> rows;
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch)) {
        if (r.item == Batch::Item::Error) ADD_FAILURE() << sql << "\n" << r.message.text;
        if (r.item == Batch::Item::ResultSet) rows = r.rows;
    }
    return rows;
}

std::string FirstError(engine::Session& s, const std::string& sql)
{
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch))
        if (r.item == Batch::Item::Error) return std::to_string(r.message.number) + " " + r.message.text;
    return "(none)";
}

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
    Rows(*a, "USE master BEGIN TRAN");
    rows = Rows(*b, sql);
    EXPECT_EQ(rows[0][4].AsText(), "master");
    EXPECT_EQ(rows[0][6].AsInt(), 1);
    a.reset();
    EXPECT_EQ(Rows(*b, sql).size(), 1u);
}

TEST(Sessions, AWaitingWriterShowsTheSessionThatBlocksIt)
{
    TestServer t;
    auto holder = t.Connect();
    auto waiter = t.Connect();
    auto watcher = t.Connect();
    Rows(*holder, "CREATE TABLE T (a int) INSERT INTO T VALUES (1)");
    Rows(*holder, "BEGIN TRAN UPDATE T SET a = 2");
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
    for (int k = 0; k < 200 && rows.empty(); ++k) {
        rows = Rows(*watcher, who);
        if (rows.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Rows(*holder, "COMMIT");
    writer.join();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].AsInt(), holder->Spid());
    EXPECT_EQ(rows[0][2].AsText() + "|" + rows[0][3].AsText() + "|" + rows[0][4].AsText(), "host1|test|tests");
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
    EXPECT_EQ(Rows(*admin, "SELECT count(*) FROM master..sysprocesses")[0][0].AsInt(), 1);
    // The test hook does the same; a new connection works.
    auto again = t.Connect();
    EXPECT_TRUE(t.server->SeverSession(again->Spid()));
    EXPECT_FALSE(t.server->SeverSession(again->Spid()));
    EXPECT_THROW(again->Execute("SELECT 1"), engine::SqlError);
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
    EXPECT_EQ(Rows(*a, read)[0].size(), 1u);
    Rows(*b, "DROP TABLE Shared CREATE TABLE Shared (Id int, Name varchar(10)) INSERT INTO Shared VALUES (2, 'two')");
    auto batch = a->Execute(read);
    ASSERT_EQ(batch->Next(), Batch::Item::ResultSet);
    ASSERT_EQ(batch->Columns().size(), 2u);
    EXPECT_EQ(batch->Columns()[1].name, "Name");
    ASSERT_TRUE(batch->Fetch());
    EXPECT_EQ(batch->Get(1).AsText(), "two");
}

}  // namespace
