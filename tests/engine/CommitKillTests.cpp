// A transaction that wrote two databases, killed in its commit (a child process killed at
// random moments of it, and at the moments the commit's steps name): when the folder opens
// again, both databases hold the transaction or neither does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "ChangeJournal.h"
#include "CommitKillSql.h"
#include "ProbeProcess.h"
#include "BatchResults.h"
#include "Server.h"
#include "TestServer.h"

namespace {

namespace fs = std::filesystem;

const int kKilled = 86;

#ifndef _WIN32
// What the child's step hook does: tells the parent each step on a pipe; keeps a copy of B's
// log as it was before the commit; ends the child once the commit is done.
int reportFd = -1;
std::string saveLog, savedLog;
bool exitWhenDone = false;

void OnStep(const char* step)
{
    const std::string s = step;
    if (s == "commit: recorded") {
        if (!saveLog.empty()) fs::copy_file(saveLog, savedLog, fs::copy_options::overwrite_existing);
        if (reportFd >= 0 && write(reportFd, "r", 1) != 1) _exit(3);
    }
    if (s == "commit: done") {
        if (reportFd >= 0 && write(reportFd, "d", 1) != 1) _exit(3);
        if (exitWhenDone) _exit(kKilled);
    }
}
#endif

// "min max" of v in the database's table, as one text.
std::string Values(engine::Session& s, const std::string& database)
{
    for (const auto& r : engine::Collect(*s.Execute("SELECT min(v), max(v) FROM " + database + "..big"))) {
        if (r.item == engine::Batch::Item::Error) return r.message.text;
        if (r.item == engine::Batch::Item::ResultSet) return r.rows[0][0].AsText() + " " + r.rows[0][1].AsText();
    }
    return "";
}

bool CommitRecordLeft(const std::string& folder)
{
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(".qvcommit-", 0) == 0) return true;
    return false;
}

// Databases A and B, each a table of 1,500 rows of 400 bytes (about 150 pages) whose v is 0.
class CommitKills : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = t.Folder();
        auto s = t.Connect("master");
        for (const char* db : {"A", "B"}) {
            const std::string d = db;
            ASSERT_EQ(Errors(*s, "CREATE DATABASE " + d + " CREATE TABLE " + d +
                                     "..big (k int PRIMARY KEY, v int, pad varchar(400))\n"
                                     "DECLARE @k int SET @k = 0 BEGIN TRAN WHILE @k < 1500 BEGIN INSERT INTO " +
                                     d + "..big VALUES (@k, 0, REPLICATE('p', 400)) SET @k = @k + 1 END COMMIT"),
                      "");
        }
        s.reset();
        t.server.reset();  // the child opens the folder as a program of its own would
    }

    // Both databases hold the same v everywhere; it is returned (or the faults).
    std::string CheckAgrees()
    {
        t.server = engine::Server::Open(folder);
        auto s = t.Connect("master");
        const std::string a = Values(*s, "A"), b = Values(*s, "B");
        s.reset();
        t.server.reset();
        if (a != b || a.substr(0, a.find(' ')) != a.substr(a.find(' ') + 1)) return "A: " + a + ", B: " + b;
        return a.substr(0, a.find(' '));
    }

    TestServer t;
    std::string folder;
};

// The probe committing over and over (also under Wine), killed while a commit's record is on
// the disk, a little later each round.
TEST_F(CommitKills, AProcessKilledWhileItCommitsLeavesNoHalf)
{
    int inCommit = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            ProbeProcess child({"commit-until-killed", folder});
            ASSERT_TRUE(child.Started()) << ProbeProgram();
            for (int k = 0; k < 4000 && !CommitRecordLeft(folder); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
            ASSERT_TRUE(child.Kill()) << "the committing child had ended by itself";
        }
        inCommit += CommitRecordLeft(folder);
        const std::string agreed = CheckAgrees();
        EXPECT_TRUE(!agreed.empty() && agreed.find(':') == std::string::npos) << agreed;
        EXPECT_FALSE(CommitRecordLeft(folder));
    }
    EXPECT_GT(inCommit, 0);
}

#ifndef _WIN32
TEST_F(CommitKills, AKilledCommitIsUndoneInEveryFileThatHoldsItUnlessAllDo)
{
    // The child commits one transaction over both databases and dies right after its commit,
    // before its record goes; B's log as it was before the commit is kept beside.
    const std::string log = folder + "/B.mdf-wal", saved = folder + "/B-before.wal";
    pid_t child = fork();
    if (child == 0) {
        saveLog = log;
        savedLog = saved;
        exitWhenDone = true;
        engine::SetStepHook(OnStep);
        auto server = engine::Server::Open(folder);
        auto s = server->Connect({"tester", "pw", "master", "child", "child"});
        engine::Collect(*s->Execute(CommitKillSql(1)));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled) << "the child never reached its step";
    ASSERT_TRUE(CommitRecordLeft(folder));
    // Every file holds the transaction: it stays.
    const std::string whole = folder + "-whole";
    fs::copy(folder, whole);
    {
        TestServer copy;
        const std::string copyFolder = copy.Folder();
        copy.server.reset();
        fs::remove_all(copyFolder);
        fs::rename(whole, copyFolder);
        copy.server = engine::Server::Open(copyFolder);
        auto s = copy.Connect("master");
        EXPECT_EQ(Values(*s, "A"), "1 1");
        EXPECT_EQ(Values(*s, "B"), "1 1");
        EXPECT_FALSE(CommitRecordLeft(copyFolder));
    }
    // B without it (its log as before the commit, its index made again): A gives it up too.
    fs::rename(saved, log);
    fs::remove(folder + "/B.mdf-shm");
    EXPECT_EQ(CheckAgrees(), "0");
    EXPECT_FALSE(CommitRecordLeft(folder));
    // The databases work on: a later transaction over both commits.
    t.server = engine::Server::Open(folder);
    auto s = t.Connect("master");
    EXPECT_EQ(Errors(*s, CommitKillSql(2)), "");
    EXPECT_EQ(Values(*s, "A") + ", " + Values(*s, "B"), "2 2, 2 2");
}

TEST_F(CommitKills, ACommitKilledAtRandomMomentsLeavesNoHalf)
{
    std::mt19937 random(std::random_device{}());
    int inCommit = 0;
    double commitSeconds = 0;  // measured in the first round
    const int rounds = 40;
    int round = 0;
    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            reportFd = pipeFds[1];
            engine::SetStepHook(OnStep);
            auto server = engine::Server::Open(folder);
            auto s = server->Connect({"tester", "pw", "master", "child", "child"});
            for (int k = 1;; ++k) engine::Collect(*s->Execute(CommitKillSql(1000 * (r + 1) + k)));
        }
        close(pipeFds[1]);
        auto next = [&] {
            char c = 0;
            return read(pipeFds[0], &c, 1) == 1 ? c : '\0';
        };
        // The first commit is timed; one of the next is killed somewhere in it, or just after it.
        ASSERT_EQ(next(), 'r');
        auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(next(), 'd');
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (commitSeconds == 0 || seconds < commitSeconds) commitSeconds = seconds;
        for (int skip = static_cast<int>(random() % 3); skip > 0; --skip) {
            ASSERT_EQ(next(), 'r');
            ASSERT_EQ(next(), 'd');
        }
        ASSERT_EQ(next(), 'r');
        std::uniform_real_distribution<double> at(0, 1.3 * commitSeconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(at(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeFds[0]);
        inCommit += CommitRecordLeft(folder);
        const std::string agreed = CheckAgrees();
        EXPECT_TRUE(!agreed.empty() && agreed.find(':') == std::string::npos) << agreed;
        EXPECT_FALSE(CommitRecordLeft(folder));
        ++round;
    }
    // Most kills land inside a commit (after its record was written and before it went).
    EXPECT_GT(inCommit, rounds / 4) << "of " << round << " rounds";
}

#endif

}  // namespace
