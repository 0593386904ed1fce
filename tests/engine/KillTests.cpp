// CREATE DATABASE, DROP DATABASE, RESTORE and BACKUP killed at each of their steps (a child
// process that ends itself at the named step, as a kill would): the folder opens again, its
// catalog and files agree, nothing temporary is left, the name can be used again and the
// backup sets made before restore.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "ChangeJournal.h"
#include "BatchResults.h"
#include "Server.h"
#include "TestServer.h"

namespace {

namespace fs = std::filesystem;

const int kKilled = 86;  // the child's exit code when it reached its step
const char* killStep = nullptr;

void KillAtStep(const char* step)
{
    if (killStep && std::string(step) == killStep) _exit(kKilled);
}

// Rows of table T in the database (0 without the table), or -1 when the database is not there.
int64_t DemoRows(engine::Session& s, const std::string& database)
{
    if (Scalar(s, "SELECT count(*) FROM master..sysdatabases WHERE name = '" + database + "'") == 0) return -1;
    if (Scalar(s, "SELECT count(*) FROM [" + database + "]..sysobjects WHERE name = 'T'") == 0) return 0;
    return Scalar(s, "SELECT count(*) FROM [" + database + "]..T");
}

struct Moment {
    const char* step;
    const char* sql;  // what the child runs, killed at the step
    const char* database;  // the database it changes
    int64_t rowsBefore, rowsAfter;  // its rows if the change is undone or done (-1: absent)
    bool done;  // whether the change is done after the kill
    // What a second session of the child runs first and keeps open (a reader that keeps a
    // backup from merging the log, so that it copies the database beside the device).
    const char* other = nullptr;
    // Whether the device then holds only the set the child made (its backup WITH INIT complete).
    bool replaced = false;
};

// Demo holds 10 rows; the backup's first set 400 rows of 1 KB (more than one piece of a
// backup file), its second set 20 rows.
const char* kRestore = "RESTORE DATABASE Demo FROM DISK = '%bak%' WITH REPLACE";
const char* kRestoreNew =
    "RESTORE DATABASE Other FROM DISK = '%bak%' WITH MOVE 'Demo' TO 'Other.mdf', MOVE 'Demo_log' TO 'Other_log.ldf'";
const Moment kMoments[] = {
    {"create: file made", "CREATE DATABASE Fresh", "Fresh", -1, 0, false},
    {"create: entry made", "CREATE DATABASE Fresh", "Fresh", -1, 0, true},
    {"drop: file removed", "DROP DATABASE Demo", "Demo", 10, -1, true},
    {"drop: entry removed", "DROP DATABASE Demo", "Demo", 10, -1, true},
    {"restore: copying", kRestore, "Demo", 10, 400, false},
    {"restore: copy complete", kRestore, "Demo", 10, 400, false},
    {"restore: file in place", kRestore, "Demo", 10, 400, true},
    {"restore: entry made", kRestore, "Demo", 10, 400, true},
    {"restore: copying", kRestoreNew, "Other", -1, 400, false},
    {"restore: copy complete", kRestoreNew, "Other", -1, 400, false},
    {"restore: file in place", kRestoreNew, "Other", -1, 400, true},
    {"backup: set in part", "BACKUP DATABASE Demo TO DISK = '%bak%'", "Demo", 10, 10, false},
    {"backup: set in part", "INSERT INTO Demo..T VALUES (10, 'x') BACKUP DATABASE Demo TO DISK = '%bak%' WITH INIT",
     "Demo", 11, 11, false, "BEGIN TRAN SELECT count(*) FROM Demo..T"},
    {"backup: set in place", "BACKUP DATABASE Demo TO DISK = '%bak%' WITH INIT", "Demo", 10, 10, true, nullptr, true},
};

std::string WithBackup(std::string sql, const std::string& bak)
{
    for (size_t at; (at = sql.find("%bak%")) != std::string::npos;) sql.replace(at, 5, bak);
    return sql;
}

// What is wrong with the folder: a file the catalog does not name, an entry without its file,
// or something temporary left.
std::string FolderFaults(engine::Session& s, const std::string& folder)
{
    std::string faults;
    std::vector<std::string> named;
    for (const auto& r : engine::Collect(*s.Execute("SELECT filename FROM master..sysdatabases"))) {
        if (r.item != engine::Batch::Item::ResultSet) continue;
        for (const auto& row : r.rows) {
            named.push_back(fs::path(row[0].AsText()).filename().string());
            if (!fs::exists(row[0].AsText())) faults += "no file for the entry " + row[0].AsText() + "\n";
        }
    }
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (IsServerRecord(e.path()) || name.find("-journal") != std::string::npos) faults += "left behind: " + name + "\n";
        if (e.path().extension() == ".mdf" && std::find(named.begin(), named.end(), name) == named.end())
            faults += "no entry for the file " + name + "\n";
    }
    return faults;
}

TEST(Kills, ChangeKilledAtEachStepLeavesAFolderThatAgreesAndWorks)
{
    // One server folder made once, copied for each moment.
    TestServer made;
    {
        auto s = made.Connect("master");
        const std::string bak = made.server->Folder() + "/demo.bak";
        ASSERT_EQ(Errors(*s,
                         "CREATE DATABASE Demo CREATE TABLE Demo..T (Id int, Payload varchar(1000))\n"
                         "DECLARE @k int SET @k = 0 WHILE @k < 400 BEGIN INSERT INTO Demo..T VALUES (@k, "
                         "REPLICATE('x', 1000)) SET @k = @k + 1 END\n"
                         "BACKUP DATABASE Demo TO DISK = '" + bak + "' WITH INIT\n"
                         "DELETE FROM Demo..T WHERE Id >= 20\n"
                         "BACKUP DATABASE Demo TO DISK = '" + bak + "'\n"
                         "DELETE FROM Demo..T WHERE Id >= 10"),
                  "");
    }
    made.server.reset();
    for (const Moment& m : kMoments) {
        SCOPED_TRACE(std::string(m.step) + ": " + m.sql);
        TestServer t;
        const std::string folder = t.server->Folder(), bak = folder + "/demo.bak";
        t.server.reset();
        fs::remove_all(folder);
        fs::copy(made.Folder(), folder, fs::copy_options::recursive);
        // The child opens the folder as a program of its own would: nothing of SQLite's is open
        // here while it runs.
        pid_t child = fork();
        if (child == 0) {
            killStep = m.step;
            engine::SetStepHook(KillAtStep);
            auto server = engine::Server::Open(folder);
            auto s = server->Connect({"tester", "pw", "master", "child", "child"});
            auto other = server->Connect({"tester", "pw", "master", "child", "child"});
            if (m.other) engine::Collect(*other->Execute(m.other));
            engine::Collect(*s->Execute(WithBackup(m.sql, bak)));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled) << "the child never reached its step";

        t.server = engine::Server::Open(folder);
        auto s = t.Connect("master");
        EXPECT_EQ(FolderFaults(*s, folder), "");
        EXPECT_EQ(DemoRows(*s, m.database), m.done ? m.rowsAfter : m.rowsBefore);
        // The name can be used again.
        EXPECT_EQ(Errors(*s, "IF DB_ID('" + std::string(m.database) + "') IS NOT NULL DROP DATABASE " + m.database +
                                 "\nCREATE DATABASE " + m.database + " DROP DATABASE " + m.database),
                  "");
        // Every set the device holds restores, and a new one goes after them.
        EXPECT_EQ(Errors(*s, "BACKUP DATABASE test TO DISK = '" + bak + "'"), "");
        const std::vector<std::pair<int, int>> held =
            m.replaced ? std::vector<std::pair<int, int>>{{1, 10}} : std::vector<std::pair<int, int>>{{1, 400}, {2, 20}};
        for (auto [file, rows] : held) {
            EXPECT_EQ(Errors(*s, "RESTORE DATABASE Demo FROM DISK = '" + bak + "' WITH REPLACE, FILE = " +
                                     std::to_string(file)),
                      "");
            EXPECT_EQ(DemoRows(*s, "Demo"), rows);
        }
        size_t sets = 0;
        for (const auto& r : engine::Collect(*s->Execute("RESTORE HEADERONLY FROM DISK = '" + bak + "'")))
            if (r.item == engine::Batch::Item::ResultSet) sets = r.rows.size();
        EXPECT_EQ(sets, held.size() + 1);
        // A replaced file is freed after its statement, beside the sessions: the server's end
        // waits for that, so the folder is looked at by the next server.
        s.reset();
        t.server.reset();
        t.server = engine::Server::Open(folder);
        s = t.Connect("master");
        EXPECT_EQ(FolderFaults(*s, folder), "");
    }
}

// A rollback journal as SQLite leaves it when a process dies in a change of a file in
// rollback mode (a CREATE DATABASE dies so before the file is in WAL mode): its header alone,
// whose playing back cuts the file to its first page.
void PlantStaleJournal(const std::string& databaseFile)
{
    std::string header(512, '\0');
    const unsigned char magic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    header.replace(0, 8, reinterpret_cast<const char*>(magic), 8);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) header[at + k] = static_cast<char>(v >> (24 - 8 * k));
    };
    put32(8, 0);  // records
    put32(12, 0x12345678);  // nonce
    put32(16, 1);  // pages before the change
    put32(20, 512);  // sector size
    put32(24, 4096);  // page size
    std::FILE* f = std::fopen((databaseFile + "-journal").c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(header.data(), 1, header.size(), f);
    std::fclose(f);
}

TEST(Kills, AJournalAKilledCreateLeftNeverUndoesALaterRestore)
{
    TestServer t;
    const std::string folder = t.server->Folder(), bak = folder + "/demo.bak";
    {
        auto s = t.Connect("master");
        ASSERT_EQ(Errors(*s,
                         "CREATE DATABASE Demo CREATE TABLE Demo..T (Id int, Payload varchar(1000))\n"
                         "DECLARE @k int SET @k = 0 WHILE @k < 400 BEGIN INSERT INTO Demo..T VALUES (@k, "
                         "REPLICATE('x', 1000)) SET @k = @k + 1 END\n"
                         "BACKUP DATABASE Demo TO DISK = '" + bak + "' WITH INIT"),
                  "");
    }
    t.server.reset();
    // A CREATE DATABASE killed with its file made: the journal beside it goes with the file
    // when the change is settled.
    pid_t child = fork();
    if (child == 0) {
        killStep = "create: file made";
        engine::SetStepHook(KillAtStep);
        auto server = engine::Server::Open(folder);
        auto s = server->Connect({"tester", "pw", "master", "child", "child"});
        engine::Collect(*s->Execute("CREATE DATABASE Fresh"));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled);
    PlantStaleJournal(folder + "/Fresh.mdf");
    t.server = engine::Server::Open(folder);
    auto s = t.Connect("master");
    EXPECT_EQ(FolderFaults(*s, folder), "");
    // A restore to that name, and one to a name whose stale journal no change records: each
    // database holds the backup's rows also after the server opens the folder again.
    PlantStaleJournal(folder + "/Other.mdf");
    for (const char* name : {"Fresh", "Other"}) {
        const std::string n = name;
        EXPECT_EQ(Errors(*s, "RESTORE DATABASE " + n + " FROM DISK = '" + bak + "' WITH MOVE 'Demo' TO '" + n +
                                 ".mdf', MOVE 'Demo_log' TO '" + n + "_log.ldf'"),
                  "");
    }
    s.reset();
    t.server.reset();
    t.server = engine::Server::Open(folder);
    s = t.Connect("master");
    EXPECT_EQ(DemoRows(*s, "Fresh"), 400);
    EXPECT_EQ(DemoRows(*s, "Other"), 400);
    EXPECT_EQ(FolderFaults(*s, folder), "");
}

// Statements that name a file of the server's (as a backup device, or as a database's file
// under the name of a record or of SQLite's files beside another database) are refused; a
// process killed after them leaves every database whole, also for the opening after the next.
TEST(Kills, RefusedDevicesAndFileNamesLeaveEveryDatabaseWhole)
{
    TestServer t;
    const std::string folder = t.server->Folder(), bak = folder + "/demo.bak";
    {
        auto s = t.Connect("master");
        ASSERT_EQ(Errors(*s, "CREATE DATABASE Demo CREATE TABLE Demo..T (Id int) INSERT INTO Demo..T VALUES (1), (2)\n"
                             "CREATE TABLE test..T (Id int) INSERT INTO test..T VALUES (3)\n"
                             "BACKUP DATABASE Demo TO DISK = '" + bak + "' WITH INIT"),
                  "");
    }
    t.server.reset();
    const char* refused[] = {
        "BACKUP DATABASE Demo TO DISK = '../test.mdf' WITH INIT",
        "BACKUP DATABASE test TO DISK = '%folder%/Demo.mdf' WITH INIT",
        "BACKUP DATABASE test TO DISK = '%folder%/master.mdf'",
        "BACKUP DATABASE test TO DISK = '%folder%/Demo.mdf-wal' WITH INIT",
        "BACKUP DATABASE test TO DISK = '%folder%/.qvcommit-abc' WITH INIT",
        "RESTORE DATABASE r3 FROM DISK = '%bak%' WITH MOVE 'Demo' TO '.qvcommit-abc', MOVE 'Demo_log' TO 'r3_log.ldf'",
        "RESTORE DATABASE r4 FROM DISK = '%bak%' WITH MOVE 'Demo' TO 'test.mdf-journal', MOVE 'Demo_log' TO 'r4_log.ldf'",
        "CREATE DATABASE z ON (NAME = z, FILENAME = 'C:\\d\\.qvjournal-abc')",
        "CREATE DATABASE x ON (NAME = x, FILENAME = 'C:\\d\\y.mdf-wal')",
    };
    pid_t child = fork();
    if (child == 0) {
        auto server = engine::Server::Open(folder);
        auto s = server->Connect({"tester", "pw", "master", "child", "child"});
        for (const char* sql : refused) {
            std::string batch = WithBackup(sql, bak);
            for (size_t at; (at = batch.find("%folder%")) != std::string::npos;) batch.replace(at, 8, folder);
            if (Errors(*s, batch).empty()) _exit(1);  // it must have been refused
        }
        engine::Collect(*s->Execute("CREATE DATABASE y INSERT INTO Demo..T VALUES (4)"));
        _exit(kKilled);  // as a kill: nothing closed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled) << "a statement was not refused";
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        t.server = engine::Server::Open(folder);
        auto s = t.Connect("master");
        EXPECT_EQ(FolderFaults(*s, folder), "");
        EXPECT_EQ(DemoRows(*s, "Demo"), 3);
        EXPECT_EQ(DemoRows(*s, "test"), 1);
        EXPECT_EQ(DemoRows(*s, "y"), 0);
        for (const char* name : {"r3", "r4", "x", "z"}) EXPECT_EQ(DemoRows(*s, name), -1) << name;
        EXPECT_EQ(Errors(*s, "RESTORE VERIFYONLY FROM DISK = '" + bak + "'"), "");
        s.reset();
        t.server.reset();
    }
}

// A server killed with identity values handed out (in a transaction left open, from a block of
// values kept in memory): the folder's next server hands out none of them again.
TEST(Kills, NoIdentityValueAKilledServerHandedOutComesAgain)
{
    TestServer t;
    const std::string folder = t.server->Folder();
    t.server.reset();
    pid_t child = fork();
    if (child == 0) {
        auto server = engine::Server::Open(folder);
        auto s = server->Connect({"tester", "pw", "test", "child", "child"});
        engine::Collect(*s->Execute("CREATE TABLE k (id int IDENTITY PRIMARY KEY, v int) INSERT INTO k (v) VALUES (1)\n"
                                    "BEGIN TRAN INSERT INTO k (v) VALUES (2), (3)"));
        _exit(kKilled);  // as a kill: nothing closed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled);
    t.server = engine::Server::Open(folder);
    auto s = t.Connect();
    EXPECT_EQ(Scalar(*s, "SELECT count(*) FROM k"), 1);
    EXPECT_GT(Scalar(*s, "INSERT INTO k (v) VALUES (4) SELECT @@IDENTITY"), 3);
}

}  // namespace
#endif
