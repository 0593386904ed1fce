#pragma once
// A server in a fresh temporary folder with database "test" and login "tester".
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

#include "Server.h"

// A file of the server's own beside the databases that records a change under way (a commit, a
// database's change, a backup's scratch): none is left once the change is over. The folder's
// claim (".qvserver") is no record.
inline bool IsServerRecord(const std::filesystem::path& file)
{
    const std::string name = file.filename().string(), ext = file.extension().string();
    return (name.rfind(".qv", 0) == 0 && name != ".qvserver") || ext == ".qvtmp" || ext == ".qvold" || ext == ".qvsnap";
}

// The server's records in a folder, a line each; empty for none.
inline std::string ServerRecordsIn(const std::string& folder)
{
    std::string records;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (IsServerRecord(e.path())) records += e.path().filename().string() + "\n";
    return records;
}

class TestServer {
public:
    TestServer()
    {
        static std::atomic<int> counter{0};
        folder_ = (std::filesystem::temp_directory_path() /
                   ("qv-engine-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++)))
                      .string();
        std::filesystem::remove_all(folder_);
        server = engine::Server::Open(folder_);
        server->CreateLogin("tester", "pw");
        server->CreateDatabase("test");
    }
    ~TestServer()
    {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::unique_ptr<engine::Session> Connect(const std::string& database = "test")
    {
        return server->Connect({"tester", "pw", database, "host1", "tests"});
    }
    const std::string& Folder() const { return folder_; }

    std::unique_ptr<engine::Server> server;

private:
    std::string folder_;
};
