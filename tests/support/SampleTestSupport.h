#pragma once
// A sample installation of the test's own (server, production folder, connection file), rebuilt
// for each test, whose production folder the pool of states finds, and batches on the sample's
// server (its server process, as the programs reach it) as the suite's login for preparing and
// checking databases.
#include "DefaultDbPassword.h"
#include "Forms.h"
#include "FolderClaim.h"
#include "SampleInstallation.h"
#include "Server.h"
#include "ServerLauncher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using TSampleRows = std::vector<std::vector<engine::Value>>;

// Runs a batch on a database of the sample's server (empty: master), reached as the programs
// reach it (through the folder's server process); answers the first result's rows. An error of
// the batch fails the test.
inline TSampleRows SampleSql(const std::string& serverFolder, const std::string& password, const std::string& database,
                             const std::string& sql)
{
    TSampleRows rows;
    std::unique_ptr<tds::RemoteSession> session;
    try {
        session = server::ConnectToFolder(serverFolder, {}, {sample::SampleLogin, password, database, "TEST", "SampleTest"});
    } catch (const std::exception& e) {
        ADD_FAILURE() << sql << ": " << e.what();
        return rows;
    }
    auto batch = session->Execute(sql);
    bool first = true;
    for (const auto& result : engine::Collect(*batch)) {
        if (result.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << ": " << result.message.text;
        if (result.item == engine::Batch::Item::ResultSet && first) {
            rows = result.rows;
            first = false;
        }
    }
    return rows;
}

// The first value of the rows as text; "<null>" when there is none or it is NULL.
inline std::string FirstText(const TSampleRows& rows)
{
    return rows.empty() || rows[0].empty() || rows[0][0].IsNull() ? std::string("<null>") : rows[0][0].AsText();
}

// The first value of the rows as a number; -1 when there are no rows.
inline std::int64_t FirstCount(const TSampleRows& rows) { return rows.empty() ? -1 : rows[0][0].AsInt(); }

class SampleInstallationTest : public ::testing::Test {
protected:
    // Builds the installation in ADriveC, the folder that stands for drive C, from the programs
    // beside the test program.
    void BuildSample(const String& ADriveC)
    {
        Options.driveC = ADriveC;
        Options.binariesFolder = ExcludeTrailingPathDelimiter(ExtractFilePath(Application->ExeName()));
        Options.rebuild = true;  // every test starts from the same databases
        sample::BuildSampleInstallation(Options);
        Layout = sample::LayoutOf(Options);
        // The pool of states finds the connection file there.
        SetEnvironmentVariableW(L"QUORVEL_HOME", Layout.programFolder.c_str());
        String password;
        ASSERT_TRUE(TryReadDefaultDbPassword(password));
        Password = StringToUtf8(password);
    }
    // The server process a connection of the test started lets go of the folder with the test.
    void TearDown() override
    {
        if (!Layout.serverFolder.empty()) server::StopServer(StringToUtf8(Layout.serverFolder));
    }

    // The sample's server in this process, for what only the server's owner can do (its
    // options): the folder's server process is stopped first, and the folder let go of again after.
    void WithServerHere(const std::function<void(engine::Server&)>& use)
    {
        const std::string folder = StringToUtf8(Layout.serverFolder);
        ASSERT_TRUE(server::StopServer(folder)) << "the sample's server process did not stop";
        use(*engine::Server::Open(folder));
    }

    TSampleRows Sql(const std::string& database, const std::string& sql)
    {
        return SampleSql(StringToUtf8(Layout.serverFolder), Password, database, sql);
    }
    std::string Text(const std::string& database, const std::string& sql) { return FirstText(Sql(database, sql)); }
    std::int64_t Count(const std::string& database, const std::string& sql) { return FirstCount(Sql(database, sql)); }

    sample::SampleOptions Options;
    sample::SampleLayout Layout;
    std::string Password;
};
