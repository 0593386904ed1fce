// The installer's list of databases (its list batch, each database's two settings read through a
// dynamic batch) on a server folder of 6, 41 and 201 databases, through the folder's server
// process as the installer reaches it: the first list of a new connection (each database
// attached by that session) and the next list of the same connection. Target: the first list
// at 201 databases within 1 s.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "DemoStatements.h"
#include "FolderClaim.h"
#include "Server.h"
#include "ServerLauncher.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A folder holding master and `databases - 1` hotel databases, each with its two settings.
std::string MakeFolder(int databases)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"qv-bench-list-" + std::to_wstring(databases) + L"-" +
                                std::to_wstring(GetCurrentProcessId());
    std::filesystem::remove_all(folder);
    const std::string utf8 = StringToUtf8(folder);
    auto server = engine::Server::Open(utf8);
    server->CreateLogin("sa", "bench");
    auto session = server->Connect({"sa", "bench", "master", "bench", "bench"});
    for (int k = 1; k < databases; ++k) {
        const std::string db = "Hotel" + std::to_string(k);
        auto batch = session->Execute("CREATE DATABASE " + db + " CREATE TABLE " + db +
                                      "..HotelSetup (SearchKey varchar(50), KeyValue varchar(250)) INSERT INTO " + db +
                                      "..HotelSetup VALUES ('HotelName', 'Hotel " + std::to_string(k) +
                                      "'), ('DemoHotel', '" + (k % 2 ? "0" : "1") + "')");
        for (auto item = batch->Next(); item != engine::Batch::Item::End; item = batch->Next())
            if (item == engine::Batch::Item::Error) {
                std::fprintf(stderr, "database %d: %s\n", k, batch->CurrentMessage().text.c_str());
                std::exit(1);
            }
    }
    return utf8;
}

// The list batch on the session; answers the seconds it took and checks the rows it listed.
double List(tds::RemoteSession& session, int databases)
{
    const std::string sql = StringToUtf8(DatabaseListBatch() + L"\r\nSELECT COUNT(*) FROM #tempdbdata DROP TABLE #tempdbdata");
    const auto start = std::chrono::steady_clock::now();
    auto batch = session.Execute(sql);
    int64_t listed = -1;
    for (auto item = batch->Next(); item != engine::Batch::Item::End; item = batch->Next()) {
        if (item == engine::Batch::Item::Error) {
            std::fprintf(stderr, "%s\n", batch->CurrentMessage().text.c_str());
            std::exit(1);
        }
        if (item == engine::Batch::Item::ResultSet && batch->Fetch()) listed = batch->Get(0).integer;
    }
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    if (listed != databases - 1) {
        std::fprintf(stderr, "the list named %lld databases, not %d\n", static_cast<long long>(listed), databases - 1);
        std::exit(1);
    }
    return seconds;
}

}  // namespace

int main()
{
    for (const int databases : {6, 41, 201}) {
        const std::string folder = MakeFolder(databases);
        const engine::LoginInfo login{"sa", "bench", "master", "bench", "bench"};
        // The server is started by the first connection, as the installer's start does; the
        // best of three new connections counts, so that a busy machine matters less.
        double first = 1e9, next = 1e9;
        for (int run = 0; run < 3; ++run) {
            auto session = server::ConnectToFolder(folder, {}, login);
            first = std::min(first, List(*session, databases));
            next = std::min(next, List(*session, databases));
        }
        server::StopServer(folder);
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::u8path(folder), ignored);
        std::printf("%d databases: first list of a connection %.3f s, the next %.3f s\n", databases, first, next);
        std::printf("result: database-list-%d-first %.3f %s\n", databases, first, databases == 201 ? "<=1" : "-");
        std::printf("result: database-list-%d-next %.3f -\n", databases, next);
    }
    return 0;
}
