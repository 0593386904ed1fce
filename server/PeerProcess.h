#pragma once
// The program at the other end of a connection, watched where the machine lets us do so: a
// peer process that has ended ends its connection, also where its socket outlives it (under
// Wine the socket of a killed program can stay open: a server would keep the session's locks
// and open transaction for good, a client would wait for the reply for ever). Only a process
// that runs the program named is watched; any other connection ends as the network tells.
#include <cstdint>
#include <string>

namespace server {

class PeerProcess {
public:
    // The process id and the name of the program it must run (a client's: as its login gave them).
    PeerProcess(uint32_t pid, const std::string& program);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Ended() const;
    // Whether the process is watched at all (elsewhere than Windows, the system tells).
    bool Watched() const { return process_ != nullptr; }

private:
    void* process_ = nullptr;  // a handle of the watched process (Windows)
};

}  // namespace server
