#pragma once
// A server in a fresh temporary folder with database "test" and login "tester".
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

#include "Server.h"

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
