// A restore killed in the middle (a child process restoring over and over) leaves no half
// database: the database is complete, either as it was or as the backup holds it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ProbeProcess.h"
#include "RestoreKillSql.h"
#include "BatchResults.h"
#include "Server.h"
#include "TestServer.h"

namespace {

namespace fs = std::filesystem;

void RemoveRestoreFiles(const std::string& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().rfind(".qvrestore-", 0) == 0) fs::remove(e.path(), ec);
}

bool RestoreUnderWay(const std::string& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().rfind(".qvrestore-", 0) == 0 && e.file_size(ec) > 0) return true;
    return false;
}

TEST(RestoreKill, RestoreKilledInTheMiddleLeavesNoHalfDatabase)
{
    TestServer t;
    const std::string folder = t.server->Folder();
    auto s = t.Connect("master");
    // The backup holds 3000 rows of about 1 KB; the database as it is holds 10.
    engine::Collect(*s->Execute(
        "CREATE DATABASE Demo\n"
        "CREATE TABLE Demo..T (Id int, Payload varchar(1000))\n"
        "DECLARE @k int SET @k = 0 BEGIN TRAN WHILE @k < 3000 BEGIN INSERT INTO Demo..T VALUES (@k, REPLICATE('x', 1000)) "
        "SET @k = @k + 1 END COMMIT"));
    ASSERT_EQ(Scalar(*s, "SELECT count(*) FROM Demo..T"), 3000);
    engine::Collect(*s->Execute("BACKUP DATABASE Demo TO DISK = '" + folder + "/demo.bak' WITH INIT"));
    engine::Collect(*s->Execute("DELETE FROM Demo..T WHERE Id >= 10"));
    ASSERT_EQ(Scalar(*s, "SELECT count(*) FROM Demo..T"), 10);
    s.reset();

    for (int round = 0; round < 3; ++round) {
        // The child is the folder's server while it restores; this one opens the folder after it.
        t.server.reset();
        RemoveRestoreFiles(folder);  // what the round before left, so this one waits for its own
        {
            // The probe restoring the folder's backup over and over, until killed.
            ProbeProcess child({"restore-until-killed", folder});
            ASSERT_TRUE(child.Started()) << ProbeProgram();
            for (int k = 0; k < 1000 && !RestoreUnderWay(folder); ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * round));
            ASSERT_TRUE(child.Kill()) << "the restoring child had ended by itself";
        }
        t.server = engine::Server::Open(folder);
        auto check = t.Connect("master");
        int64_t rows = Scalar(*check, "SELECT count(*) FROM Demo..T");
        EXPECT_TRUE(rows == 10 || rows == 3000) << rows;
        EXPECT_EQ(Scalar(*check, "SELECT count(*) FROM Demo..T WHERE Payload = REPLICATE('x', 1000)"), rows);
        EXPECT_EQ(Scalar(*check, "SELECT count(*) FROM master..sysdatabases WHERE name = 'Demo'"), 1);
    }
    // A later restore works.
    auto last = t.Connect("master");
    engine::Collect(*last->Execute(RestoreKillSql(folder)));
    EXPECT_EQ(Scalar(*last, "SELECT count(*) FROM Demo..T"), 3000);
}

}  // namespace
