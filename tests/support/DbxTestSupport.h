#pragma once
// Connections for the tests: the driver library as the system names it.
#include <windows.h>

#include <random>

#include <memory>
#include <string>

#include "SQLConnection.h"

inline void NameTheDriver(TSQLConnection& connection)
{
    connection.SetDriverName(L"DevartSQLServer");
    connection.SetGetDriverFunc(L"getSQLDriverSQLServer");
    connection.SetLibraryName(L"dbexpsda40.dll");
    connection.SetVendorLib(L"sqloledb.dll");
    connection.SetLoginPrompt(false);
}

// A database file of the SQLite ODBC driver, removed again by the destructor. The ODBC
// driver runs natively, so it gets the Unix path; Wine sees it under Z:.
struct TOdbcScratchDatabase {
    std::wstring UnixPath;
    std::wstring WindowsPath;
    explicit TOdbcScratchDatabase(const std::wstring& tag)
    {
        // /tmp is shared by every Wine prefix on the machine and process ids repeat across them,
        // so a random part makes the name unique.
        const unsigned int random = std::random_device{}();
        UnixPath =
            L"/tmp/qv-" + tag + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(random) + L".db";
        WindowsPath = L"Z:" + UnixPath;
        for (auto& c : WindowsPath)
            if (c == L'/') c = L'\\';
        DeleteFileW(WindowsPath.c_str());
    }
    ~TOdbcScratchDatabase() { DeleteFileW(WindowsPath.c_str()); }
    std::unique_ptr<TSQLConnection> Connect() const
    {
        auto connection = std::make_unique<TSQLConnection>(nullptr);
        NameTheDriver(*connection);
        connection->Params()->Add(L"HostName=localhost");
        connection->Params()->Add(L"Database=" + UnixPath);
        connection->Params()->Add(L"ODBCDriver=SQLite3");
        connection->Open();
        return connection;
    }
};

// An embedded server in a fresh folder under the temporary folder, with one database and a
// login; the destructor removes the folder.
struct TEmbeddedScratchServer {
    std::wstring Folder;
    static constexpr const wchar_t* Login = L"sa";
    static constexpr const wchar_t* Password = L"dbx-test";
    explicit TEmbeddedScratchServer(const std::wstring& tag);
    ~TEmbeddedScratchServer();
    TEmbeddedScratchServer(const TEmbeddedScratchServer&) = delete;
    TEmbeddedScratchServer& operator=(const TEmbeddedScratchServer&) = delete;
    std::unique_ptr<TSQLConnection> Connect(const std::wstring& database = L"Hotel",
                                            const std::wstring& password = Password) const
    {
        auto connection = std::make_unique<TSQLConnection>(nullptr);
        NameTheDriver(*connection);
        connection->Params()->Add(L"HostName=embedded:" + Folder);
        connection->Params()->Add(L"Database=" + database);
        connection->Params()->Add(L"User_Name=" + std::wstring(Login));
        connection->Params()->Add(L"Password=" + password);
        connection->Open();
        return connection;
    }
};
