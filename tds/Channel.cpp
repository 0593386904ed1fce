#include "Channel.h"

namespace tds {

bool Channel::AwaitPacket()
{
    if (!peerEnded_) return true;
    while (!socket_.Readable(1000))
        if (peerEnded_()) return false;
    return true;
}

std::optional<Message> Channel::Read()
{
    Message m;
    bool first = true;
    for (;;) {
        char header[kHeaderSize];
        if (!AwaitPacket() || !socket_.ReceiveAll(header, kHeaderSize)) return std::nullopt;
        const uint8_t status = static_cast<uint8_t>(header[1]);
        const size_t length = (static_cast<uint8_t>(header[2]) << 8) | static_cast<uint8_t>(header[3]);
        if (length < kHeaderSize) throw ProtocolError("A packet is shorter than its header.");
        if (first) {
            m.type = static_cast<PacketType>(header[0]);
            m.status = status;
            m.spid = static_cast<uint16_t>((static_cast<uint8_t>(header[4]) << 8) | static_cast<uint8_t>(header[5]));
            first = false;
        }
        const size_t start = m.body.size();
        m.body.resize(start + length - kHeaderSize);
        if (!socket_.ReceiveAll(m.body.data() + start, length - kHeaderSize)) return std::nullopt;
        if (m.body.size() > (64u << 20) && m.type != PacketType::BulkLoad)
            throw ProtocolError("A request is larger than the server takes.");
        if (status & kEndOfMessage) return m;
    }
}

bool Channel::ReadPacket(std::string& to, bool& last)
{
    char header[kHeaderSize];
    if (!AwaitPacket() || !socket_.ReceiveAll(header, kHeaderSize)) return false;
    const size_t length = (static_cast<uint8_t>(header[2]) << 8) | static_cast<uint8_t>(header[3]);
    if (length < kHeaderSize) throw ProtocolError("A packet is shorter than its header.");
    last = (static_cast<uint8_t>(header[1]) & kEndOfMessage) != 0;
    const size_t start = to.size();
    to.resize(start + length - kHeaderSize);
    return socket_.ReceiveAll(to.data() + start, length - kHeaderSize);
}

bool Channel::SendPacket(PacketType type, uint8_t status, std::string_view payload)
{
    std::string packet(kHeaderSize, '\0');
    const size_t length = payload.size() + kHeaderSize;
    packet[0] = static_cast<char>(type);
    packet[1] = static_cast<char>(status);
    packet[2] = static_cast<char>(length >> 8);
    packet[3] = static_cast<char>(length & 0xFF);
    packet[4] = static_cast<char>(spid_ >> 8);
    packet[5] = static_cast<char>(spid_ & 0xFF);
    packet[6] = static_cast<char>(packetId_++);
    packet.append(payload);
    return socket_.SendAll(packet.data(), packet.size());
}

bool Channel::Send(PacketType type, std::string_view body)
{
    const size_t room = packetSize_ - kHeaderSize;
    packetId_ = 1;
    do {
        const size_t n = body.size() < room ? body.size() : room;
        const bool last = n == body.size();
        if (!SendPacket(type, last ? kEndOfMessage : 0, body.substr(0, n))) return false;
        body.remove_prefix(n);
        if (last) return true;
    } while (true);
}

bool Channel::Flush()
{
    const size_t room = packetSize_ - kHeaderSize;
    std::string& data = out_.Data();
    if (data.size() <= room) return true;
    if (!replyStarted_) packetId_ = 1;
    replyStarted_ = true;
    size_t sent = 0;
    // Keeps at least one byte back, so the reply's last packet always has something to end.
    while (data.size() - sent > room) {
        if (!SendPacket(PacketType::Reply, 0, std::string_view(data).substr(sent, room))) return false;
        sent += room;
    }
    data.erase(0, sent);
    return true;
}

bool Channel::End()
{
    if (!Flush()) return false;
    if (!replyStarted_) packetId_ = 1;
    replyStarted_ = false;
    const bool ok = SendPacket(PacketType::Reply, kEndOfMessage, out_.Data());
    out_.Data().clear();
    return ok;
}

}  // namespace tds
