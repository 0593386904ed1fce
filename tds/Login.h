#pragma once
// The two messages that open a connection: PRELOGIN (version and encryption; this server offers
// no encryption) and LOGIN7 (who logs in, to which database, from which program).
#include <cstdint>
#include <string>
#include <string_view>

namespace tds {

struct Prelogin {
    uint8_t encryption = 0x02;  // kEncryptNotSupported
};
std::string EncodePrelogin(const Prelogin& p);
Prelogin DecodePrelogin(std::string_view body);

struct Login7 {
    uint32_t tdsVersion = 0x74000004;
    uint32_t packetSize = 4096;
    uint32_t clientPid = 0;
    std::string hostName, userName, password, appName, serverName, library, language, database;
};
std::string EncodeLogin7(const Login7& login);
Login7 DecodeLogin7(std::string_view body);

// The password's obfuscation on the wire (each byte's halves swapped, then XOR 0xA5): it keeps
// the password from showing as plain text in a capture, nothing more.
std::string ObfuscatePassword(std::string_view utf16le);
std::string RevealPassword(std::string_view obfuscated);

}  // namespace tds
