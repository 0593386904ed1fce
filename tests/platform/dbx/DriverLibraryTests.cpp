/*
 * Tries connections that cannot succeed and checks the error each attempt leaves. ConnectError
 * turns a failed Open into its message, so the first test can compare wording for a missing
 * library, a missing entry function and an empty name. The second test asks for an ODBC driver
 * that does not exist and expects the driver's own error class. Every failure must leave the
 * connection closed.
 */
#include <gtest/gtest.h>

#include "DbxTestSupport.h"

namespace {

// A connection that opens after all gives "(connected)", which none of the expected texts match,
// so the comparison in the test fails.
String ConnectError(const String& library, const String& entry)
{
    TSQLConnection connection(nullptr);
    NameTheDriver(connection);
    connection.SetLibraryName(library);
    connection.SetGetDriverFunc(entry);
    try {
        connection.Open();
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(connection.Connected());
        return e.Message();
    }
    return L"(connected)";
}

}  // namespace

TEST(DriverLibrary, AMissingLibraryOrEntryFunctionNamesTheFile)
{
    const String missingLibrary = ConnectError(L"dbexpsda99.dll", L"getSQLDriverSQLServer");
    EXPECT_NE(missingLibrary.find(L"Unable to load the driver library 'dbexpsda99.dll'"), String::npos)
        << missingLibrary;

    // kernel32.dll loads on Windows but exports no such function, so this attempt fails at the
    // lookup and not at the load.
    const String missingEntry = ConnectError(L"kernel32.dll", L"getSQLDriverSQLServer");
    EXPECT_EQ(missingEntry, L"The driver library 'kernel32.dll' has no entry function 'getSQLDriverSQLServer'");

    EXPECT_EQ(ConnectError(L"", L"getSQLDriverSQLServer"), L"No driver library is named (LibraryName is empty)");
}

TEST(DriverLibrary, ARefusedConnectionRaisesTheDriversText)
{
    TSQLConnection connection(nullptr);
    NameTheDriver(connection);
    connection.Params()->Add(L"HostName=localhost");
    connection.Params()->Add(L"ODBCDriver=No Such ODBC Driver");
    try {
        connection.Open();
        FAIL() << "connected";
    } catch (const EDBXError& e) {
        EXPECT_FALSE(e.Message().empty());
    }
    EXPECT_FALSE(connection.Connected());
}
