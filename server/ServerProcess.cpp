#include "ServerProcess.h"

#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>
#include <atomic>
#include <thread>

#include "FolderClaim.h"
#include "Server.h"
#include "Socket.h"
#include "TdsConnection.h"

namespace server {

namespace {

// The connections being served and when the last one left.
class Connections {
public:
    void Start(engine::Server& engine, tds::Socket socket)
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++active_;
        threads_.emplace_back([this, &engine, s = std::move(socket)]() mutable {
            ServeConnection(engine, std::move(s), stop_);
            std::lock_guard<std::mutex> g(lock_);
            --active_;
            lastLeft_ = std::chrono::steady_clock::now();
        });
    }

    // Ends every connection at its next wait for a request, as a server that stops does: each
    // session ends and rolls back.
    void StopAll() { stop_ = true; }

    bool IdleLongerThan(std::chrono::milliseconds idle)
    {
        std::lock_guard<std::mutex> guard(lock_);
        return active_ == 0 && std::chrono::steady_clock::now() - lastLeft_ >= idle;
    }

    void JoinAll()
    {
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

private:
    std::mutex lock_;
    int active_ = 0;
    std::chrono::steady_clock::time_point lastLeft_ = std::chrono::steady_clock::now();
    std::list<std::thread> threads_;
    std::atomic<bool> stop_{false};
};

}  // namespace

RunResult RunServer(const ServerOptions& options, std::string& error)
{
    std::unique_ptr<engine::Server> engine;
    try {
        engine = engine::Server::Open(options.folder);
    } catch (const std::exception& e) {
        // Another server holds the folder (it published its port, or is about to).
        if (engine::Server::FolderNote(options.folder)) return RunResult::FolderTaken;
        error = e.what();
        return RunResult::Failed;
    }
    tds::Socket listener;
    try {
        listener = tds::Socket::Listen();
    } catch (const std::exception& e) {
        error = e.what();
        return RunResult::Failed;
    }
    {
        // A stop asked of a former server is not this one's.
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::u8path(StopFileName(options.folder)), ignored);
    }
    engine->PublishNote(PortNote(listener.Port()));

    Connections connections;
    bool stop = false;
    while (!stop && !connections.IdleLongerThan(options.idle)) {
        stop = StopRequested(options.folder);
        if (stop || !listener.Readable(100)) continue;
        tds::Socket client = listener.Accept();
        if (client.IsOpen()) connections.Start(*engine, std::move(client));
    }
    // No new client from here. The engine lets go of the folder's claim after its files, so a
    // server started for the next client finds them closed.
    listener.Close();
    if (stop) connections.StopAll();
    connections.JoinAll();
    engine.reset();
    return RunResult::Ended;
}

}  // namespace server
