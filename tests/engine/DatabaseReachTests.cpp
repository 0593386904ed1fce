// How many databases a session reaches and when it holds them: a transaction reaches every
// database it names, up to SQLite's 125 attached files; a database is in use only when it is a
// session's current database or its open transaction touched it; the server's merge of a large
// commit's log, which runs on after the commit, lets go of the file for a drop or restore; the
// catalog of one process never keeps another from opening the folder.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "BatchResults.h"
#include "Server.h"
#include "TestServer.h"

namespace {

std::string Db(int k) { return "d" + std::to_string(k); }

TEST(DatabaseReach, ATransactionReachesEveryDatabaseUpToTheAttachLimit)
{
    TestServer t;
    const int databases = 130;
    auto s = t.Connect("master");
    for (int k = 1; k <= databases; ++k) {
        t.server->CreateDatabase(Db(k));
        ASSERT_EQ(Errors(*s, "CREATE TABLE " + Db(k) + "..t (v int) INSERT INTO " + Db(k) + "..t VALUES (" +
                                 std::to_string(k) + ")"),
                  "");
    }
    // Reads three databases and writes two of those the session reached last, and commits.
    EXPECT_EQ(Errors(*s, "BEGIN TRAN\n"
                         "DECLARE @sum int SELECT @sum = (SELECT v FROM d1..t) + (SELECT v FROM d60..t) + (SELECT v FROM d130..t)\n"
                         "UPDATE d129..t SET v = @sum UPDATE d2..t SET v = -@sum\n"
                         "COMMIT"),
              "");
    EXPECT_EQ(s->TranCount(), 0);
    auto other = t.Connect("master");
    EXPECT_EQ(Scalar(*other, "SELECT v FROM d129..t"), 1 + 60 + 130);
    EXPECT_EQ(Scalar(*other, "SELECT v FROM d2..t"), -(1 + 60 + 130));
    // A transaction that has touched 125 databases beside master cannot open a 126th.
    std::string touch = "BEGIN TRAN DECLARE @v int\n";
    for (int k = 1; k <= 125; ++k) touch += "SELECT @v = v FROM " + Db(k) + "..t\n";
    EXPECT_EQ(Errors(*s, touch), "");
    EXPECT_EQ(Errors(*s, "SELECT v FROM d126..t"),
              "40000 Database 'd126' cannot be opened: a session holds at most 125 databases open besides master, and "
              "its transaction uses all of them.\n");
    EXPECT_EQ(s->TranCount(), 1);
    EXPECT_EQ(Errors(*s, "UPDATE d125..t SET v = 0 COMMIT"), "");
    // Once it has ended, every database is in reach again.
    EXPECT_EQ(Scalar(*s, "SELECT v FROM d126..t"), 126);
    EXPECT_EQ(Scalar(*other, "SELECT v FROM d125..t"), 0);
}

// Runs batches of one session on a thread of its own, one at a time when asked.
class SessionThread {
public:
    explicit SessionThread(std::unique_ptr<engine::Session> session)
        : session_(std::move(session)), thread_([this] { Loop(); })
    {}
    ~SessionThread()
    {
        Run("");
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        ready_.notify_all();
        thread_.join();
    }
    // Runs the batch on the session's thread and answers its errors.
    std::string Run(const std::string& sql)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        sql_ = sql;
        pending_ = true;
        ready_.notify_all();
        ready_.wait(lock, [&] { return !pending_; });
        return errors_;
    }

private:
    void Loop()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            ready_.wait(lock, [&] { return pending_ || stop_; });
            if (stop_) return;
            const std::string sql = sql_;
            lock.unlock();
            std::string errors = sql.empty() ? "" : Errors(*session_, sql);
            lock.lock();
            errors_ = errors;
            pending_ = false;
            ready_.notify_all();
        }
    }

    std::unique_ptr<engine::Session> session_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::string sql_, errors_;
    bool pending_ = false, stop_ = false;
    std::thread thread_;
};

TEST(DatabaseReach, ADatabaseIsInUseOnlyWhereATransactionTouchedIt)
{
    TestServer t;
    const std::string bak = t.Folder() + "/demo.bak";
    auto restorer = t.Connect("master");
    ASSERT_EQ(Errors(*restorer,
                     "CREATE DATABASE Production CREATE DATABASE [Tx2 Demo]\n"
                     "CREATE TABLE Production..Customer (Id int, Name varchar(20)) INSERT INTO Production..Customer VALUES (1, 'a')\n"
                     "CREATE TABLE Production..HotelSetup (Id int, Name varchar(20)) INSERT INTO Production..HotelSetup VALUES (1, 'b')\n"
                     "CREATE TABLE [Tx2 Demo]..T (Id int) INSERT INTO [Tx2 Demo]..T VALUES (1), (2), (3)\n"
                     "BACKUP DATABASE [Tx2 Demo] TO DISK = '" + bak + "' WITH INIT\n"
                     "DELETE FROM [Tx2 Demo]..T"),
              "");
    const std::string restore = "RESTORE DATABASE [Tx2 Demo] FROM DISK = '" + bak + "' WITH REPLACE";
    // The installer's list: a batch that reads every database's file list, on a thread of its own.
    SessionThread lister(t.Connect("master"));
    EXPECT_EQ(lister.Run("SELECT name FROM Production..sysfiles SELECT name FROM [Tx2 Demo]..sysfiles"), "");
    // A second session named the demo in passing, then opened a transaction that updated
    // production only.
    SessionThread writer(t.Connect("Production"));
    EXPECT_EQ(writer.Run("SELECT count(*) FROM [Tx2 Demo]..T"), "");
    EXPECT_EQ(writer.Run("BEGIN TRAN UPDATE Customer SET Name = 'x' UPDATE HotelSetup SET Name = 'y'"), "");
    EXPECT_EQ(Errors(*restorer, restore), "");
    EXPECT_EQ(Scalar(*restorer, "SELECT count(*) FROM [Tx2 Demo]..T"), 3);
    // Once its transaction reads the demo, the demo is in use until it ends.
    EXPECT_EQ(writer.Run("SELECT count(*) FROM [Tx2 Demo]..T"), "");
    EXPECT_EQ(Errors(*restorer, restore),
              "3101 Exclusive access could not be obtained because the database is in use.\n"
              "3013 RESTORE DATABASE is terminating abnormally.\n");
    EXPECT_EQ(writer.Run("COMMIT"), "");
    EXPECT_EQ(Errors(*restorer, restore), "");
    EXPECT_EQ(Scalar(*restorer, "SELECT count(*) FROM Production..Customer WHERE Name = 'x'"), 1);
    // A session's current database stays in use.
    EXPECT_EQ(lister.Run("USE [Tx2 Demo]"), "");
    EXPECT_NE(Errors(*restorer, restore), "");
}

TEST(DatabaseReach, AMergeOfALargeCommitLetsGoOfTheFileForARestoreOrDrop)
{
    TestServer t;
    const std::string bak = t.Folder() + "/big.bak";
    auto s = t.Connect("master");
    ASSERT_EQ(Errors(*s, "CREATE DATABASE Big CREATE TABLE Big..T (k int PRIMARY KEY, v varchar(4000))\n"
                         "BACKUP DATABASE Big TO DISK = '" + bak + "' WITH INIT"),
              "");
    // About 1,500 pages of log in one commit: their merge begins as the commit returns. On
    // Windows a file held open cannot be removed or replaced.
    const std::string fill = "BEGIN TRAN DECLARE @k int SET @k = 0\n"
                             "WHILE @k < 3000 BEGIN INSERT INTO Big..T VALUES (@k, REPLICATE('x', 4000)) SET @k = @k + 1 END\n"
                             "COMMIT";
    ASSERT_EQ(Errors(*s, fill), "");
    EXPECT_EQ(Errors(*s, "RESTORE DATABASE Big FROM DISK = '" + bak + "' WITH REPLACE"), "");
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM Big..T"), 0);
    ASSERT_EQ(Errors(*s, fill), "");
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM Big..T"), 3000);
    EXPECT_EQ(Errors(*s, "DROP DATABASE Big"), "");
    EXPECT_FALSE(std::filesystem::exists(t.Folder() + "/Big.mdf"));
}

// Another session's open transaction in master: reads of the catalog go on, and a change of the
// catalog waits up to the session's lock time-out, then fails as SQL Server's does.
TEST(DatabaseReach, AnOpenTransactionInMasterHoldsCatalogChangesUpToTheLockTimeOut)
{
    TestServer t;
    auto holder = t.Connect("master");
    ASSERT_EQ(Errors(*holder, "BEGIN TRAN CREATE TABLE mt2 (a int)"), "");
    auto s = t.Connect("master");
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM master..sysdatabases WHERE name = 'test'"), 1);
    EXPECT_EQ(Errors(*s, "SET LOCK_TIMEOUT 200 CREATE DATABASE Later"), "1222 Lock request time out period exceeded.\n");
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM master..sysdatabases WHERE name = 'Later'"), 0);
    EXPECT_EQ(Errors(*s, "SET LOCK_TIMEOUT 200 DROP DATABASE test"), "1222 Lock request time out period exceeded.\n");
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM test..sysfiles"), 2);
    // Once the holder lets go, the same statements go through.
    EXPECT_EQ(Errors(*holder, "ROLLBACK"), "");
    EXPECT_EQ(Errors(*s, "CREATE DATABASE Later DROP DATABASE Later"), "");
}

}  // namespace
