#include "Login.h"

#include <array>
#include <vector>

#include "Protocol.h"
#include "Wire.h"

namespace tds {

std::string EncodePrelogin(const Prelogin& p)
{
    // Options: version (6 bytes), encryption (1), instance (1: none), thread id (4), MARS (1: off).
    const std::array<std::pair<PreloginOption, std::string>, 5> options = {{
        {PreloginOption::Version, std::string("\x0A\x00\x00\x00\x00\x00", 6)},
        {PreloginOption::Encryption, std::string(1, static_cast<char>(p.encryption))},
        {PreloginOption::InstOpt, std::string(1, '\0')},
        {PreloginOption::ThreadId, std::string(4, '\0')},
        {PreloginOption::Mars, std::string(1, '\0')},
    }};
    Writer w;
    uint16_t offset = static_cast<uint16_t>(options.size() * 5 + 1);
    for (const auto& [option, data] : options) {
        w.U8(static_cast<uint8_t>(option));
        w.U16Be(offset);
        w.U16Be(static_cast<uint16_t>(data.size()));
        offset = static_cast<uint16_t>(offset + data.size());
    }
    w.U8(static_cast<uint8_t>(PreloginOption::Terminator));
    for (const auto& option : options) w.Bytes(option.second);
    return std::move(w.Data());
}

Prelogin DecodePrelogin(std::string_view body)
{
    Prelogin p;
    p.encryption = kEncryptOff;
    Reader r(body);
    for (;;) {
        const uint8_t option = r.U8();
        if (option == static_cast<uint8_t>(PreloginOption::Terminator)) break;
        const uint16_t offset = r.U16Be();
        const uint16_t length = r.U16Be();
        if (option == static_cast<uint8_t>(PreloginOption::Encryption) && length >= 1) {
            if (offset >= body.size()) throw ProtocolError("A PRELOGIN option lies past the message.");
            p.encryption = static_cast<uint8_t>(body[offset]);
        }
    }
    return p;
}

std::string ObfuscatePassword(std::string_view utf16le)
{
    std::string out(utf16le);
    for (char& c : out) {
        const auto b = static_cast<uint8_t>(c);
        c = static_cast<char>((((b << 4) | (b >> 4)) & 0xFF) ^ 0xA5);
    }
    return out;
}

std::string RevealPassword(std::string_view obfuscated)
{
    std::string out(obfuscated);
    for (char& c : out) {
        const auto b = static_cast<uint8_t>(static_cast<uint8_t>(c) ^ 0xA5);
        c = static_cast<char>(((b << 4) | (b >> 4)) & 0xFF);
    }
    return out;
}

namespace {

// The fixed part of LOGIN7 up to its first offset: 36 bytes of numbers and flags, then the
// offset/length pairs of the nine texts, the client id, SSPI, the file to attach, the new
// password and the long SSPI length (7.2 and later): 94 bytes.
constexpr size_t kLoginFixed = 94;

}  // namespace

std::string EncodeLogin7(const Login7& login)
{
    const std::string password = ObfuscatePassword(engine::Utf16LeBytes(login.password));
    const std::vector<std::string> texts = {
        engine::Utf16LeBytes(login.hostName), engine::Utf16LeBytes(login.userName), password,
        engine::Utf16LeBytes(login.appName),  engine::Utf16LeBytes(login.serverName), std::string(),
        engine::Utf16LeBytes(login.library),  engine::Utf16LeBytes(login.language), engine::Utf16LeBytes(login.database)};
    Writer w;
    w.U32(0);  // the length, patched below
    w.U32(login.tdsVersion);
    w.U32(login.packetSize);
    w.U32(0x07000000);  // client program version
    w.U32(login.clientPid);
    w.U32(0);     // connection id
    w.U8(0xE0);   // OptionFlags1: USE DB and SET LANG warnings, initial database fatal
    w.U8(0x03);   // OptionFlags2: initial language fatal, ODBC
    w.U8(0x00);   // TypeFlags: T-SQL
    w.U8(0x00);   // OptionFlags3
    w.U32(0);     // time zone
    w.U32(0x0406);  // locale
    uint16_t offset = static_cast<uint16_t>(kLoginFixed);
    for (const auto& t : texts) {
        w.U16(offset);
        w.U16(static_cast<uint16_t>(t.size() / 2));
        offset = static_cast<uint16_t>(offset + t.size());
    }
    w.Bytes(std::string(6, '\0'));  // client id
    w.U16(offset);  // SSPI
    w.U16(0);
    w.U16(offset);  // file to attach
    w.U16(0);
    w.U16(offset);  // new password
    w.U16(0);
    w.U32(0);  // long SSPI length
    for (const auto& t : texts) w.Bytes(t);
    std::string body = std::move(w.Data());
    const auto size = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) body[static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return body;
}

Login7 DecodeLogin7(std::string_view body)
{
    Reader r(body);
    Login7 login;
    r.U32();  // length
    login.tdsVersion = r.U32();
    login.packetSize = r.U32();
    r.U32();  // client program version
    login.clientPid = r.U32();
    r.Take(4 + 4 + 4 + 4);  // connection id, flags, time zone, locale
    auto text = [&](bool obfuscated) {
        const uint16_t offset = r.U16();
        const uint16_t chars = r.U16();
        if (size_t{offset} + size_t{chars} * 2 > body.size()) throw ProtocolError("A LOGIN7 text lies past the message.");
        const std::string_view units = body.substr(offset, size_t{chars} * 2);
        return engine::Utf16LeText(obfuscated ? std::string_view(RevealPassword(units)) : units);
    };
    login.hostName = text(false);
    login.userName = text(false);
    login.password = text(true);
    login.appName = text(false);
    login.serverName = text(false);
    text(false);  // extension or unused
    login.library = text(false);
    login.language = text(false);
    login.database = text(false);
    return login;
}

}  // namespace tds
