// The login parameters of a program's command line and the last login in the registry.
#include "LoginParams.h"

#include "FileCL.h"
#include "FileLog.h"
#include "LoginSMX.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Runs the parser on a fresh record, so nothing carries over between calls. Without a second
// argument the last login is a default one, and the parser's own answer is handed out only when
// the caller passes a pointer for it.
TLoginInfo Read(const std::vector<String>& args, const TLastLogin& last = {}, bool* result = nullptr)
{
    TLoginInfo info;
    const bool read = ReadLoginParams(args, last, info);
    if (result) *result = read;
    return info;
}

// The name is in lower case on purpose: ANNA in the results shows that a remembered name is put in
// upper case too, while the password keeps its case.
const TLastLogin Remembered{L"anna", L"secret", 12, 3};

TEST(LoginParams, ArgumentsOverrideTheLastLogin)
{
    struct Case {
        std::vector<String> Args;
        String User, Password;
        int Department, Hotel, Project;
        bool NoPicture, Result;
    };
    // Expected values start from Remembered. An unreadable hotel number ends at -1 and an
    // unreadable project at 0, whereas an empty department keeps the remembered 12. Names match in
    // any case, and the later of two departments wins (7, then 8). With /Usertest:abc the name
    // User matches, the t is passed over and the value is est:abc.
    const Case cases[] = {
        {{}, L"ANNA", L"secret", 12, 3, 0, false, true},
        {{L"/user:anna"}, L"ANNA", L"secret", 12, 3, 0, false, true},
        {{L"-Hotel:x"}, L"ANNA", L"secret", 12, -1, 0, false, true},
        {{L"/Nopic"}, L"ANNA", L"secret", 12, 3, 0, true, true},
        {{L"/Department:"}, L"ANNA", L"secret", 12, 3, 0, false, true},
        {{L"/Department:7", L"-department:8", L"/Project:x"}, L"ANNA", L"secret", 8, 3, 0, false, true},
        {{L"/Project:42", L"/Hotel:5"}, L"ANNA", L"secret", 12, 5, 42, false, true},
        // Names match as prefixes, and the value starts after one further character.
        {{L"/Usertest:abc"}, L"EST:ABC", L"", 12, 3, 0, false, true},
        // Someone else gets no remembered password, unless the line gives one.
        {{L"/User:bo"}, L"BO", L"", 12, 3, 0, false, true},
        {{L"/Password:mine", L"/User:bo"}, L"BO", L"mine", 12, 3, 0, false, true},
        // Skipped: an unknown parameter, and an argument without a switch sign, which makes the
        // result false wherever it stands.
        {{L"/Colour:red"}, L"ANNA", L"secret", 12, 3, 0, false, true},
        {{L"file.txt", L"/Hotel:4"}, L"ANNA", L"secret", 12, 4, 0, false, false},
        {{L"/Hotel:4", L""}, L"ANNA", L"secret", 12, 4, 0, false, false},
    };
    for (const Case& c : cases) {
        // The first row has no arguments, and front() on an empty vector is undefined, hence the
        // check.
        SCOPED_TRACE(c.Args.empty() ? String(L"(none)") : c.Args.front());
        bool result = false;
        const TLoginInfo info = Read(c.Args, Remembered, &result);
        EXPECT_EQ(info.UserLogin, c.User);
        EXPECT_EQ(info.UserPassword, c.Password);
        EXPECT_EQ(info.DepartmentId, c.Department);
        EXPECT_EQ(info.HotelNumber, c.Hotel);
        EXPECT_EQ(info.ProjectID, c.Project);
        EXPECT_EQ(info.NoPicture, c.NoPicture);
        EXPECT_EQ(result, c.Result);
    }
}

TEST(LoginParams, FlagsTerminalAndScheduledRun)
{
    const TLoginInfo info = Read({L"/WebUpdate", L"-terminal:kasse 2", L"/RunScheduled:  "});
    EXPECT_TRUE(info.Webupdate);
    EXPECT_FALSE(info.NoPicture);
    EXPECT_EQ(info.Terminal, L"KASSE 2");
    // A value of blanks alone counts as 0 and does not raise.
    EXPECT_EQ(info.RunScheduled, 0);
    // Unlike an unreadable hotel number, which ends at -1, text that is no number raises here.
    EXPECT_THROW(Read({L"/RunScheduled:tomorrow"}), EConvertError);
}

TEST(LoginParams, ParameterFormatOfTheFirstArgument)
{
    // The first argument alone decides. No argument, or a blank one, counts as the right format,
    // and blanks before the switch sign are ignored; a file path in front gives false even though
    // a proper switch follows.
    const struct {
        std::vector<String> Args;
        bool Expected;
    } cases[] = {{{}, true},           {{L"  "}, true},       {{L"/User:a"}, true},
                 {{L"-User:a"}, true}, {{L" /User:a"}, true}, {{L"C:\\file.txt", L"/User:a"}, false}};
    for (const auto& c : cases) EXPECT_EQ(IsLoginParameterFormat(c.Args), c.Expected);
}

// Every skipped argument is logged by its position alone; no value reaches the log, neither one
// without a switch (the second half of a password that holds a blank), nor one that looks like a
// switch of its own, nor one after an unknown switch.
TEST(LoginParams, SkippedArgumentsAreLoggedWithoutTheirValues)
{
    // Positions count from 1. The character after the number tells the two kinds of message apart:
    // "position 2." is an argument without a switch sign, "position 2 not" an unknown switch. The
    // row with /Pwd also checks that the value of a recognised parameter, anna, stays out of the
    // log.
    const struct {
        std::vector<String> Args;
        // One entry for each expected line, in order, so the size check also catches a surplus
        // message.
        std::vector<String> Logged;  // what each line of the log names
        std::vector<String> Hidden;  // what no line may show
    } cases[] = {
        {{L"/Password:my", L"hunter2"}, {L"position 2."}, {L"hunter2"}},
        {{L"/Password:my", L"-hunter2"}, {L"position 2 not"}, {L"hunter2"}},
        {{L"/Password:my", L"/hunter2:x"}, {L"position 2 not"}, {L"hunter2", L":x"}},
        {{L"/User:anna", L"/Pwd=hunter2"}, {L"position 2 not"}, {L"hunter2", L"Pwd", L"anna"}},
        {{L"hunter2", L"/Passwrd:hunter3", L"/User:x"}, {L"position 1.", L"position 2 not"}, {L"hunter", L"Passwrd"}},
        {{L"/User:x", L"-hunter:2"}, {L"position 2 not"}, {L"hunter", L":2"}},
        {{L"hunter2:x"}, {L"position 1."}, {L"hunter2", L":x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.back());
        // Built anew for each row and before the parser runs, so the lines counted below belong to
        // this row alone.
        TFileLogCapture log;
        Read(c.Args);
        // Has to stop the test on a mismatch, because the loop below indexes the lines up to the
        // expected count.
        ASSERT_EQ(log.Lines().size(), c.Logged.size()) << log.Text();
        for (std::size_t i = 0; i < c.Logged.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].Source, L"TLoginSMX.ExtractCommandLineParams");
            EXPECT_EQ(log.Lines()[i].Level, llInfo);
            EXPECT_NE(log.Lines()[i].Text.find(c.Logged[i]), String::npos) << log.Lines()[i].Text;
        }
        for (const String& hidden : c.Hidden) EXPECT_EQ(log.Text().find(hidden), String::npos) << log.Text();
    }
}

TEST(LoginParams, BuildParamListQuotesWhatHoldsABlankAndRefusesQuotes)
{
    // An empty terminal leaves its switch out, whereas numbers are written even when they are 0 or
    // -1, as the next call shows.
    EXPECT_EQ(TLoginSMX::BuildParamList(L"anna", L"pw", 12, 3, L"", 7),
              L"/User:anna /Password:pw /Department:12 /Hotel:3 /Project:7");
    // The quotes enclose the whole switch and not just its value, so the receiving program gets
    // name and value as one argument.
    EXPECT_EQ(TLoginSMX::BuildParamList(L"anna", L"p w", -1, 0, L"KASSE 1", 0),
              L"/User:anna \"/Password:p w\" /Department:-1 /Hotel:0 /Project:0 \"/Terminal:KASSE 1\"");
    // Caught by hand because the message matters: it must name the parameter at fault without
    // showing its value. A quote inside the value would close the quoted argument early and leave
    // /User:root as a switch of its own.
    try {
        TLoginSMX::BuildParamList(L"anna", L"a\" /User:root", 1, 1, L"", 0);
        FAIL() << "a double quote was accepted";
    } catch (const EQuorvelException& e) {
        EXPECT_NE(e.Message().find(L"Password"), String::npos) << e.Message();
        EXPECT_EQ(e.Message().find(L"root"), String::npos) << e.Message();
    }
}

// The list as another program of the suite receives it: a password with a blank arrives whole,
// and nothing is skipped.
TEST(LoginParams, AStartedProgramReadsTheListBack)
{
    // The probe program has to lie in the directory of the test program.
    const String probe = TFileCL::ModuleFilePath(nullptr) + L"login_params_probe.exe";
    String output;
    // The probe's path is quoted as well, since a blank in a directory name would otherwise split
    // it.
    ASSERT_TRUE(TFileCL::ExecuteWithDOSOutput(
        L"\"" + probe + L"\" " + TLoginSMX::BuildParamList(L"anna", L"pass  word", 12, 3, L"kasse 1", 7), output));
    EXPECT_NE(output.find(L"Result=1"), String::npos) << output;
    EXPECT_NE(output.find(L"User=ANNA"), String::npos) << output;
    // The line end is part of the search, so neither a lost second blank nor anything added after
    // the password goes unnoticed.
    EXPECT_NE(output.find(L"Password=pass  word\r\n"), String::npos) << output;
    EXPECT_NE(output.find(L"Department=12"), String::npos) << output;
    EXPECT_NE(output.find(L"Hotel=3"), String::npos) << output;
    EXPECT_NE(output.find(L"Project=7"), String::npos) << output;
    EXPECT_NE(output.find(L"Terminal=KASSE 1"), String::npos) << output;
}

// ---------------------------------------------------------------------------------------------
// The last login in the registry, under a key of each test's own

class LastLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the key, so tests do not see each other's values.
        Key = L"Software\\Quorvel\\LoginTests\\" +
              Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an aborted run may have left; tests rely on starting without the key.
        RegDeleteTreeW(HKEY_CURRENT_USER, Key.c_str());
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Key.c_str()); }

    // Goes past ReadLastLogin to the stored bytes. The first call has no buffer and only asks for
    // the size, the second fills the vector. Any registry type is accepted, so the caller can
    // check which one was written.
    std::vector<BYTE> Raw(const wchar_t* name, DWORD& type)
    {
        DWORD size = 0;
        RegGetValueW(HKEY_CURRENT_USER, Key.c_str(), name, RRF_RT_ANY, &type, nullptr, &size);
        std::vector<BYTE> data(size);
        RegGetValueW(HKEY_CURRENT_USER, Key.c_str(), name, RRF_RT_ANY, &type, data.data(), &size);
        return data;
    }

    String Key;
};

TEST_F(LastLoginTest, WrittenWithAProtectedPasswordAndReadBack)
{
    WriteLastLogin(Key, TLastLogin{L"ANNA", L"Very secret", 12, 3});
    const TLastLogin last = ReadLastLogin(Key);
    EXPECT_EQ(last.UserName, L"ANNA");
    EXPECT_EQ(last.Password, L"Very secret");
    EXPECT_EQ(last.PK_Department, 12);
    EXPECT_EQ(last.HotelNumber, 3);

    DWORD type = 0;
    const std::vector<BYTE> raw = Raw(L"LastPassword", type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    const std::wstring_view clear(L"Very secret");
    const auto* bytes = reinterpret_cast<const BYTE*>(clear.data());
    // Looks for the password's UTF-16 bytes, 11 characters or 22 bytes, anywhere in the stored
    // value; raw.end() means they were not found.
    EXPECT_EQ(std::search(raw.begin(), raw.end(), bytes, bytes + clear.size() * sizeof(wchar_t)), raw.end());
}

TEST_F(LastLoginTest, APasswordKeptAsTextIsReadAndReplacedByTheProtectedForm)
{
    TRegistry registry;
    // The key was deleted in SetUp, so it has to be created here.
    ASSERT_TRUE(registry.OpenKey(Key, true));
    registry.WriteString(L"LastPassword", L"old one");
    registry.WriteString(L"LastUserName", L"BO");
    EXPECT_EQ(ReadLastLogin(Key).Password, L"old one");

    // Writes under the same value name, so the type changes from text to binary and no clear copy
    // remains beside it.
    WriteLastLogin(Key, TLastLogin{L"BO", L"old one", 1, 1});
    DWORD type = 0;
    Raw(L"LastPassword", type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(ReadLastLogin(Key).Password, L"old one");
}

TEST_F(LastLoginTest, WhatIsMissingOrUnreadableStaysEmpty)
{
    // The key does not exist at this point: names come back empty and numbers as -1, without an
    // exception.
    const TLastLogin none = ReadLastLogin(Key);
    EXPECT_EQ(none.UserName, L"");
    EXPECT_EQ(none.Password, L"");
    EXPECT_EQ(none.PK_Department, -1);
    EXPECT_EQ(none.HotelNumber, -1);

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, true));
    registry.WriteInteger(L"LastHotelNumber", 4);
    // Text where a number belongs, and below three bytes that are no protected password. Each
    // falls back by itself, so the good hotel number 4 is still read.
    registry.WriteString(L"LastDepartment", L"not a number");
    const BYTE garbage[] = {1, 2, 3};
    registry.WriteBinaryData(L"LastPassword", garbage, sizeof garbage);
    const TLastLogin some = ReadLastLogin(Key);
    EXPECT_EQ(some.HotelNumber, 4);
    EXPECT_EQ(some.PK_Department, -1);
    EXPECT_EQ(some.Password, L"");
    EXPECT_EQ(some.UserName, L"");
}

}  // namespace
