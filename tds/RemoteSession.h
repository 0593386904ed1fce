#pragma once
// A session of a server process, used as the engine's own session is: Execute starts a batch
// whose results stream in as they are read (engine::Batch), so a program reaches the server
// process as it would reach the engine in-process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Client.h"
#include "Server.h"

namespace tds {

class RemoteBatch;

class RemoteSession {
public:
    // Logs in; engine::SqlError with the server's number and text when that fails, 11 when
    // nothing answers at the port.
    static std::unique_ptr<RemoteSession> Connect(uint16_t port, const engine::LoginInfo& login);
    ~RemoteSession();
    RemoteSession(const RemoteSession&) = delete;
    RemoteSession& operator=(const RemoteSession&) = delete;

    // Sends the batch with the engine's parameters. Starting a batch ends the one before it
    // (its unread results are read and dropped). A lost connection throws engine::SqlError 11,
    // here or from the batch's calls.
    std::unique_ptr<engine::Batch> Execute(const std::string& text, const std::vector<engine::Param>& params = {});
    int Spid() const { return client_->Spid(); }
    // Ends a wait for the server's reply as a lost connection once `ended` says the server's
    // process has ended (asked about once a second while waiting: Channel::WatchPeer).
    void WatchServer(std::function<bool()> ended) { client_->Connection().WatchPeer(std::move(ended)); }

private:
    friend class RemoteBatch;
    explicit RemoteSession(std::unique_ptr<Client> client) : client_(std::move(client)) {}
    std::unique_ptr<Client> client_;
    RemoteBatch* current_ = nullptr;
    bool lost_ = false;
};

}  // namespace tds
