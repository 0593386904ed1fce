#include <gtest/gtest.h>

#include "DriverSupport.h"

using namespace driver;
using namespace dbxapi;

TEST(DriverSupport, CopyTextFollowsTheTextOutConvention)
{
    wchar_t buffer[4];
    int32_t length = -1;
    EXPECT_EQ(CopyText(L"abc", buffer, 4, &length), DBX_OK);
    EXPECT_EQ(length, 3);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(CopyText(L"abcd", buffer, 4, &length), DBX_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 4);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(CopyText(L"abcd", nullptr, 0, &length), DBX_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 4);
}

TEST(DriverSupport, CurrencyTextRoundTrips)
{
    const struct {
        const wchar_t* text;
        bool ok;
        int64_t amount;
        const wchar_t* formatted;
    } cases[] = {
        {L"0", true, 0, L"0.0000"},
        {L"12.5", true, 125000, L"12.5000"},
        {L"-0.0001", true, -1, L"-0.0001"},
        {L"1.23455", true, 12346, L"1.2346"},
        {L" 922337203685477.5807 ", true, INT64_MAX, L"922337203685477.5807"},
        {L"-922337203685477.5808", true, INT64_MIN, L"-922337203685477.5808"},
        {L"922337203685477.5808", false, 0, nullptr},
        {L"-922337203685477.5809", false, 0, nullptr},
        {L"", false, 0, nullptr},
        {L"1x", false, 0, nullptr},
        {L"99999999999999999999", false, 0, nullptr},
    };
    for (const auto& c : cases) {
        int64_t amount = 0;
        ASSERT_EQ(ParseCurrency(c.text, amount), c.ok) << c.text;
        int64_t narrow = 0;
        std::string text;
        for (const wchar_t* p = c.text; *p; ++p) text += static_cast<char>(*p);
        EXPECT_EQ(ParseCurrency(text, narrow), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(narrow, c.amount) << c.text;
        EXPECT_EQ(amount, c.amount) << c.text;
        EXPECT_EQ(FormatCurrency(amount), c.formatted);
    }
}

TEST(DriverSupport, TimeStampTextRoundTrips)
{
    DbxTimeStamp ts{};
    ASSERT_TRUE(ParseTimeStamp(L"2024-02-29 23:59:58.120", ts));
    EXPECT_EQ(ts.Year, 2024);
    EXPECT_EQ(ts.Month, 2);
    EXPECT_EQ(ts.Day, 29);
    EXPECT_EQ(ts.Second, 58);
    EXPECT_EQ(ts.Millisecond, 120u);
    EXPECT_EQ(FormatTimeStamp(ts), L"2024-02-29 23:59:58.120");
    ASSERT_TRUE(ParseTimeStamp(L"1999-01-02", ts));
    EXPECT_EQ(FormatTimeStamp(ts), L"1999-01-02 00:00:00.000");
    ASSERT_TRUE(ParseTimeStamp(L"07:08:09", ts));
    EXPECT_EQ(ts.Hour, 7);
    EXPECT_EQ(ts.Second, 9);
    EXPECT_FALSE(ParseTimeStamp(L"nonsense", ts));
}

TEST(DriverSupport, ServerNameChoosesTheBackend)
{
    std::wstring folder;
    EXPECT_TRUE(EmbeddedFolder(L"EMBEDDED:C:\\data\\srv", folder));
    EXPECT_EQ(folder, L"C:\\data\\srv");
    EXPECT_TRUE(EmbeddedFolder(L"embedded:", folder));
    EXPECT_EQ(folder, L"");
    EXPECT_FALSE(EmbeddedFolder(L"HOTELSRV\\SQL2008", folder));
    EXPECT_FALSE(EmbeddedFolder(L"embedded", folder));
}

TEST(DriverSupport, RecognisedTextsAreAddedOnlyWhenMissing)
{
    const struct {
        ErrorKind kind;
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {ErrorKind::Other, L"Invalid object name 'x'.", L"Invalid object name 'x'."},
        {ErrorKind::ConnectionLost, L"Write to the server failed",
         L"General network error. Write to the server failed"},
        {ErrorKind::ConnectionLost, L"[DBNETLIB]General network error. Check",
         L"[DBNETLIB]General network error. Check"},
        {ErrorKind::ServerNotFound, L"Unable to connect",
         L"SQL Server does not exist or access denied. Unable to connect"},
        {ErrorKind::ConnectionFailure, L"", L"Connection failure."},
        {ErrorKind::LoginFailed, L"Bad password", L"Login failed for user 'sa'. Bad password"},
        {ErrorKind::LoginFailed, L"Login failed for user 'x'.", L"Login failed for user 'x'."},
    };
    for (const auto& c : cases) EXPECT_EQ(WithRecognisedText(c.kind, c.text, L"sa"), c.expected) << c.text;
}

TEST(DriverSupport, ConnectParamsAreFoundWithoutRegardToCase)
{
    const wchar_t* names[] = {L"hostname", L"DATABASE", L"User_Name", L"password", L"OdbcDriver", L"Other"};
    const wchar_t* values[] = {L"srv", L"Hotel", L"sa", L"pw", L"FreeTDS", L"x"};
    const ConnectParams p = ConnectParams::From(names, values, 6);
    EXPECT_EQ(p.HostName, L"srv");
    EXPECT_EQ(p.Database, L"Hotel");
    EXPECT_EQ(p.UserName, L"sa");
    EXPECT_EQ(p.Password, L"pw");
    EXPECT_EQ(p.OdbcDriver, L"FreeTDS");
}

TEST(DriverSupport, ProcedureNamesAreBracketedWithTheirClosingBracketDoubled)
{
    const struct {
        const wchar_t* schema;
        const wchar_t* name;
        const wchar_t* expected;
    } cases[] = {
        {nullptr, L"NextNumber", L"[NextNumber]"},      {L"", L"NextNumber", L"[NextNumber]"},
        {L"dbo", L"NextNumber", L"[dbo].[NextNumber]"}, {L"dbo", L"Odd]Name", L"[dbo].[Odd]]Name]"},
        {L"my]schema", L"[x]", L"[my]]schema].[[x]]]"}, {nullptr, L"a.b", L"[a.b]"},
    };
    for (const auto& c : cases) EXPECT_EQ(driver::ProcedureName(c.schema, c.name), c.expected) << c.name;
}
