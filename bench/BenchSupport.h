#pragma once
// What the engine's benchmarks share.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Server.h"

namespace bench {

// Runs a batch to its end; an error ends the benchmark.
inline void Run(engine::Session& s, const std::string& sql)
{
    auto b = s.Execute(sql);
    for (const auto& r : engine::Collect(*b))
        if (r.item == engine::Batch::Item::Error) {
            std::fprintf(stderr, "engine: %s\n", r.message.text.c_str());
            std::exit(1);
        }
}

// A server in a folder emptied first, with the login bench/bench, one database and a session
// in it; the session is declared last, so it closes before its server.
struct FreshServer {
    std::unique_ptr<engine::Server> server;
    std::unique_ptr<engine::Session> session;

    FreshServer(const std::filesystem::path& folder, const std::string& database)
    {
        std::filesystem::remove_all(folder);
        server = engine::Server::Open(folder.string());
        server->CreateLogin("bench", "bench");
        server->CreateDatabase(database);
        session = server->Connect({"bench", "bench", database, "bench", "bench"});
    }
};

}  // namespace bench
