// The operator's tool for the default database password, run as a program: what it stores is
// what a connection file without a password logs in with.
#include "DbxTestSupport.h"
#include "OwnDbPasswordKey.h"
#include "PoolableState.h"
#include "Poolable.h"
#include "QuorvelBroadcaster.h"
#include "SysUtils.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TToolRun RunTool(const String& arguments, const std::string& input)
{
    return ::RunTool(L"SetDefaultDbPassword.exe", arguments, input);
}

class SetDefaultDbPasswordTest : public ::testing::Test {
protected:
    void SetUp() override { ClearDefaultDbPassword(DefaultDbPasswordKeyPath()); }
    void TearDown() override
    {
        SetEnvironmentVariableW(L"QUORVEL_DB_PASSWORD", nullptr);
        PoolableCleanup();
        QuorvelBroadcasterCleanup();
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(folder), ignored);
    }

    // Connects the default state through a connection file that names the server and the
    // login but holds no password; answers the connection's error, empty when it connected.
    String ConnectWithoutPasswordInTheFile()
    {
        PoolableCleanup();
        CreateDirectoryW(folder.c_str(), nullptr);
        const String file = folder + L"\\UserId.Sys";
        std::ofstream(file.c_str(), std::ios::binary)
            << "[Database]\r\nServerName=" << StringToUtf8(L"embedded:" + server.Folder)
            << "\r\nDatabaseName=Hotel\r\nUserName=" << StringToUtf8(TEmbeddedScratchServer::Login) << "\r\n";
        try {
            StateCollection()->Init(ptNormal, file, L"");
            TXState::GetDefaultState();
        } catch (const Exception& e) {
            return e.Message();
        }
        return String();
    }

    TEmbeddedScratchServer server{L"setpassword"};
    const String folder = server.Folder + L"-program";
};

TEST_F(SetDefaultDbPasswordTest, TheStoredPasswordLogsInAConnectionFileWithoutOne)
{
    ASSERT_NE(DefaultDbPasswordKeyPath(), DefaultDbPasswordKey);
    const std::string password = StringToUtf8(TEmbeddedScratchServer::Password);

    // Nothing stored yet: the server refuses the login.
    EXPECT_NE(ConnectWithoutPasswordInTheFile().find(L"Login failed for user 'sa'"), String::npos);

    // From the environment.
    SetEnvironmentVariableW(L"QUORVEL_DB_PASSWORD", TEmbeddedScratchServer::Password);
    TToolRun run = RunTool(L"", "");
    SetEnvironmentVariableW(L"QUORVEL_DB_PASSWORD", nullptr);
    EXPECT_EQ(run.ExitCode, 0u) << run.Output;
    EXPECT_EQ(run.Output.find(password), std::string::npos) << "the tool shows the password";
    EXPECT_EQ(ConnectWithoutPasswordInTheFile(), L"");

    // From a redirected standard input: a wrong password gives the server's login error.
    run = RunTool(L"", "not-" + password + "\r\n");
    EXPECT_EQ(run.ExitCode, 0u) << run.Output;
    EXPECT_EQ(run.Output.find("not-"), std::string::npos);
    const String refused = ConnectWithoutPasswordInTheFile();
    EXPECT_NE(refused.find(L"Login failed for user 'sa'"), String::npos) << refused;
    EXPECT_EQ(refused.find(L"not-"), String::npos) << refused;

    run = RunTool(L"", password + "\n");
    EXPECT_EQ(run.ExitCode, 0u) << run.Output;
    EXPECT_EQ(ConnectWithoutPasswordInTheFile(), L"");

    String stored;
    ASSERT_TRUE(TryReadDefaultDbPassword(stored));
    EXPECT_EQ(stored, TEmbeddedScratchServer::Password);
}

TEST_F(SetDefaultDbPasswordTest, APasswordOnTheCommandLineOrNoPasswordIsRefusedAndStoresNothing)
{
    String stored;
    const struct {
        const wchar_t* Arguments;
        std::string Input;
        DWORD ExitCode;
    } cases[] = {
        {L" secret", "secret\n", 2},
        {L" --password secret", "", 2},
        {L"", "", 1},  // an empty standard input gives no password
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Arguments));
        const TToolRun run = RunTool(c.Arguments, c.Input);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Output;
        EXPECT_FALSE(TryReadDefaultDbPassword(stored));
    }
}

}  // namespace
