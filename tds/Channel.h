#pragma once
// Messages over a connection: a message is one or more packets of the negotiated size, the last
// one marked end-of-message. Replies stream: what is written goes out packet by packet as it
// fills, so a long result set is never held whole.
#include <functional>
#include <optional>
#include <string>

#include "Protocol.h"
#include "Socket.h"
#include "Wire.h"

namespace tds {

struct Message {
    PacketType type = PacketType::SqlBatch;
    uint8_t status = 0;  // of the first packet (reset-connection bits)
    uint16_t spid = 0;   // the server's session, in a reply's header
    std::string body;
};

class Channel {
public:
    explicit Channel(Socket socket) : socket_(std::move(socket)) {}

    // The next whole message; nothing when the connection ends.
    std::optional<Message> Read();
    // One packet's payload appended to `to`; false when the connection ends. last tells whether
    // it ended its message.
    bool ReadPacket(std::string& to, bool& last);
    // Whether a message (an attention) waits to be read, without waiting.
    bool MessageWaiting() { return socket_.Readable(0); }
    // A whole message at once.
    bool Send(PacketType type, std::string_view body);

    // The streamed reply: Out() collects the tokens; Flush() sends every full packet of it,
    // End() the rest as the message's last packet.
    Writer& Out() { return out_; }
    bool Flush();
    bool End();

    void SetPacketSize(uint32_t size) { packetSize_ = size; }
    // The session the server's packets name in their header.
    void SetSpid(uint16_t spid) { spid_ = spid; }
    uint32_t PacketSize() const { return packetSize_; }
    Socket& Connection() { return socket_; }
    // While it waits for the peer's next packet, asks `ended` about once a second whether the
    // peer's process has ended: true ends the wait as a lost connection. Under Wine the socket of
    // a killed process can stay open, and a wait for its reply would last for ever.
    void WatchPeer(std::function<bool()> ended) { peerEnded_ = std::move(ended); }

private:
    bool SendPacket(PacketType type, uint8_t status, std::string_view payload);
    // Whether the peer's next packet can be read: false when the watched peer has ended first.
    bool AwaitPacket();
    Socket socket_;
    std::function<bool()> peerEnded_;
    uint32_t packetSize_ = kDefaultPacketSize;
    Writer out_;
    uint8_t packetId_ = 1;
    uint16_t spid_ = 0;
    bool replyStarted_ = false;
};

}  // namespace tds
