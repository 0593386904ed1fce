// The embedded backend's cursor through the driver library loaded by name: a row fetched in one
// call is described as GetValue describes each value, and a text still in the engine's row
// (plain ASCII, widened only when read) is copied out by the same TextOut convention as a
// converted one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "DbxTestSupport.h"
#include "DriverApi.h"
#include "WinHandles.h"

using namespace dbxapi;

namespace {

std::wstring ErrorText(IDbxConnection* c)
{
    wchar_t buffer[2048] = {};
    c->GetError(nullptr, buffer, 2048, nullptr);
    return buffer;
}

void ExpectSameValue(const DbxValue& a, const DbxValue& b, int column)
{
    EXPECT_EQ(a.Type, b.Type) << column;
    EXPECT_EQ(a.IsNull, b.IsNull) << column;
    EXPECT_EQ(a.Integer, b.Integer) << column;
    EXPECT_EQ(a.Float, b.Float) << column;
    EXPECT_EQ(a.TimeStamp.Year, b.TimeStamp.Year) << column;
    EXPECT_EQ(a.TimeStamp.Day, b.TimeStamp.Day) << column;
    EXPECT_EQ(a.TimeStamp.Millisecond, b.TimeStamp.Millisecond) << column;
    EXPECT_EQ(a.TextLength, b.TextLength) << column;
    EXPECT_EQ(a.ByteLength, b.ByteLength) << column;
}

}  // namespace

TEST(EmbeddedBackend, FetchDescribesTheRowAsGetValueAndTextsKeepTheTextOutConvention)
{
    TEmbeddedScratchServer server(L"driver-embedded");
    TLibraryHandle library(LoadLibraryW(L"dbexpsda40.dll"));
    ASSERT_TRUE(library);
    auto entry = reinterpret_cast<DbxGetDriverFunc>(
        reinterpret_cast<void*>(GetProcAddress(library.Get(), "getSQLDriverSQLServer")));
    ASSERT_NE(entry, nullptr);
    TInterfacePtr<IDbxDriver> driver;
    ASSERT_EQ(entry(L"sqloledb.dll", driver.Put()), DBX_OK);
    const std::wstring host = L"embedded:" + server.Folder;
    const wchar_t* names[] = {L"HostName", L"Database", L"User_Name", L"Password"};
    const wchar_t* values[] = {host.c_str(), L"Hotel", TEmbeddedScratchServer::Login, TEmbeddedScratchServer::Password};
    TInterfacePtr<IDbxConnection> connection;
    ASSERT_EQ(driver->Connect(names, values, 4, connection.Put()), DBX_OK);
    ASSERT_EQ(connection->ExecuteDirect(
                  L"CREATE TABLE dbo.T (N int, A nvarchar(40), W nvarchar(40), M money, D datetime)", nullptr),
              DBX_OK)
        << ErrorText(connection.Get());
    ASSERT_EQ(connection->ExecuteDirect(L"INSERT INTO dbo.T VALUES (1, N'plain text', N'Ærø', -12.3456, "
                                        L"'1850-06-15 08:30:00.250'), (2, N'', NULL, NULL, NULL)",
                                        nullptr),
              DBX_OK)
        << ErrorText(connection.Get());
    TInterfacePtr<IDbxCommand> command;
    ASSERT_EQ(connection->CreateCommand(command.Put()), DBX_OK);
    ASSERT_EQ(command->Prepare(L"SELECT N, A, W, M, D FROM dbo.T ORDER BY N"), DBX_OK);
    TInterfacePtr<IDbxCursor> cursor;
    ASSERT_EQ(command->Execute(cursor.Put(), nullptr), DBX_OK) << ErrorText(connection.Get());

    // A call the cursor refuses does not move it.
    DbxValue row[6] = {};
    EXPECT_EQ(cursor->Fetch(row, 6), DBX_INVALID_ARGUMENT);
    EXPECT_EQ(cursor->Fetch(nullptr, 1), DBX_INVALID_ARGUMENT);
    ASSERT_EQ(cursor->Fetch(row, 5), DBX_OK);
    for (int32_t i = 0; i < 5; ++i) {
        DbxValue single{};
        ASSERT_EQ(cursor->GetValue(i, &single), DBX_OK);
        ExpectSameValue(row[i], single, i);
    }
    EXPECT_EQ(row[0].Integer, 1);
    EXPECT_EQ(row[1].TextLength, 10);
    EXPECT_EQ(row[2].TextLength, 3);
    EXPECT_EQ(row[3].Integer, -123456);
    EXPECT_EQ(row[4].TimeStamp.Year, 1850);
    EXPECT_EQ(row[4].TimeStamp.Minute, 30);
    EXPECT_EQ(row[4].TimeStamp.Millisecond, 250u);

    wchar_t small[8];
    wchar_t whole[41];
    int32_t length = 0;
    EXPECT_EQ(cursor->GetText(1, small, 8, &length), DBX_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 10);
    EXPECT_STREQ(small, L"plain t");
    EXPECT_EQ(cursor->GetText(1, nullptr, 0, &length), DBX_BUFFER_TOO_SMALL);
    EXPECT_EQ(cursor->GetText(1, whole, 41, &length), DBX_OK);
    EXPECT_STREQ(whole, L"plain text");
    EXPECT_EQ(cursor->GetText(2, whole, 41, &length), DBX_OK);
    EXPECT_STREQ(whole, L"Ærø");
    EXPECT_EQ(length, 3);

    // Fewer columns than the row has; an empty text is no NULL.
    ASSERT_EQ(cursor->Fetch(row, 2), DBX_OK);
    EXPECT_EQ(row[0].Integer, 2);
    EXPECT_FALSE(row[1].IsNull);
    EXPECT_EQ(row[1].TextLength, 0);
    EXPECT_EQ(cursor->GetText(1, nullptr, 0, &length), DBX_OK);
    EXPECT_EQ(cursor->GetText(1, whole, 41, &length), DBX_OK);
    EXPECT_STREQ(whole, L"");
    DbxValue wide{};
    ASSERT_EQ(cursor->GetValue(2, &wide), DBX_OK);
    EXPECT_TRUE(wide.IsNull);

    // Past the last row nothing of it is left to read.
    ASSERT_EQ(cursor->Fetch(row, 5), DBX_EOF);
    ASSERT_EQ(cursor->Fetch(row, 5), DBX_EOF);
    EXPECT_EQ(cursor->GetText(1, whole, 41, &length), DBX_OK);
    EXPECT_EQ(length, 0);
}
