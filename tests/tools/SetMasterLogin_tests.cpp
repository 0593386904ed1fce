// The administrator's tool for the master login, run as a program: what it stores is what the
// session's master check accepts. This test program reads the installation's own key.
#include "MasterLogin.h"
#include "PersonnelFX.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

class SetMasterLoginTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMasterLogin(MasterLoginKey); }
    void TearDown() override { ClearMasterLogin(MasterLoginKey); }
};

TEST_F(SetMasterLoginTest, TheStoredLoginIsTheSessionsMasterLogin)
{
    ASSERT_EQ(MasterLoginKeyPath(), MasterLoginKey);
    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(L"ToolMaster", L"Kode-7"), mlsNoMatch);

    const TToolRun run = RunTool(L"SetMasterLogin.exe", L" ToolMaster", "Kode-7\r\n");
    EXPECT_EQ(run.ExitCode, 0u) << run.Output;
    EXPECT_EQ(run.Output.find("Kode-7"), std::string::npos) << "the tool shows the password";
    EXPECT_NE(run.Output.find("HKEY_LOCAL_MACHINE"), std::string::npos) << run.Output;

    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(L"toolmaster", L"Kode-7"), mlsFullMatch);
    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(L"ToolMaster", L"Kode-8"), mlsUserNameMatch);
}

TEST_F(SetMasterLoginTest, NoUserNameAPasswordOnTheCommandLineOrNoPasswordStoresNothing)
{
    const struct {
        const wchar_t* Arguments;
        std::string Input;
        DWORD ExitCode;
    } cases[] = {
        {L"", "Kode-7\n", 2},                  // no user name
        {L" ToolMaster Kode-7", "Kode-7\n", 2},  // the password never on the command line
        {L" ToolMaster", "", 1},               // an empty standard input gives no password
        {L" ToolMaster", "\r\n", 1},           // an empty password is no master password
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Arguments));
        const TToolRun run = RunTool(L"SetMasterLogin.exe", c.Arguments, c.Input);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Output;
        EXPECT_FALSE(IsMasterLoginUserName(L"ToolMaster"));
    }
}

}  // namespace
