// The check after every other test (CTest runs it last, FIXTURES_CLEANUP): the Wine prefix that
// scripts/run uses holds its sample installation whole, or none, and nothing a test set aside
// (KeptState.h) is still waiting. Whole is what MakeSampleInstallation.exe makes: the server with
// every database, reachable with the Windows user's stored password; the production program
// folder with the installer, its driver library, the suite's folders and the connection file; and
// no file where the installer makes its demo folder.
#include "DefaultDbPassword.h"
#include "KeptState.h"
#include "SampleInstallation.h"
#include "Server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(SampleAfterTheTests, NothingIsLeftAside)
{
    EXPECT_FALSE(fs::exists(fs::path(KeptFolder))) << "a test left what it set aside in " << StringToUtf8(KeptFolder);
    HKEY kept = nullptr;
    const bool keyLeft = RegOpenKeyExW(HKEY_CURRENT_USER, KeptKey, 0, KEY_READ, &kept) == ERROR_SUCCESS;
    if (keyLeft) RegCloseKey(kept);
    EXPECT_FALSE(keyLeft) << "a test left what it set aside under HKEY_CURRENT_USER\\" << StringToUtf8(KeptKey);
}

TEST(SampleAfterTheTests, TheSampleInstallationIsWholeOrAbsent)
{
    const sample::SampleLayout layout = sample::LayoutOf(sample::SampleOptions());
    const fs::path root = fs::path(layout.programFolder).parent_path();
    if (!fs::exists(root)) GTEST_SKIP() << "no sample installation in this prefix: scripts/run makes one";

    const fs::path demo = root / L"Demo";
    EXPECT_TRUE(!fs::exists(demo) || fs::is_directory(demo)) << "a file stands where the demo folder goes";

    const fs::path program(layout.programFolder);
    for (const wchar_t* name : {L"DemoInstaller.exe", L"dbexpsda40.dll", L"Selector.exe"})
        EXPECT_TRUE(fs::is_regular_file(program / name)) << StringToUtf8(name);
    for (const wchar_t* name : {L"Templates", L"Reports", L"Logs"})
        EXPECT_TRUE(fs::is_directory(program / name)) << StringToUtf8(name);
    const std::string connection = "[Database]\r\nServerName=embedded:" + StringToUtf8(layout.serverFolder) +
                                   "\r\nDatabaseName=" + sample::SampleDatabases().front().name +
                                   "\r\nUserName=" + sample::SampleLogin + "\r\n";
    EXPECT_EQ(ReadAll(fs::path(layout.connectionFile)), connection);

    const fs::path server(layout.serverFolder);
    ASSERT_TRUE(fs::is_regular_file(server / "SampleInstallation.txt")) << "the sample server is incomplete";
    String password;
    ASSERT_TRUE(TryReadDefaultDbPassword(DefaultDbPasswordKeyPath(), password))
        << "no default database password is stored for the sample's login";
    const auto engineServer = engine::Server::Open(StringToUtf8(layout.serverFolder));
    for (const sample::SampleDatabase& db : sample::SampleDatabases()) {
        SCOPED_TRACE(db.name);
        ASSERT_TRUE(engineServer->DatabaseExists(db.name));
        // The login of the connection file reaches every database with the stored password.
        const auto session =
            engineServer->Connect({sample::SampleLogin, StringToUtf8(password), db.name, "CHECK", "SampleAfterTheTests"});
        const auto results = engine::Collect(*session->Execute("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'U'"));
        ASSERT_FALSE(results.empty());
        ASSERT_EQ(results[0].item, engine::Batch::Item::ResultSet) << results[0].message.text;
        EXPECT_GT(results[0].rows.at(0).at(0).AsInt(), 0);
    }
}
