#pragma once
// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256 (RFC 6234, 2104, 8018), for the salted password
// hashes of the server's logins.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

using Digest = std::array<uint8_t, 32>;

Digest Sha256(const std::string& data);
Digest HmacSha256(const std::string& key, const std::string& message);
// The first `length` bytes of PBKDF2 with HMAC-SHA-256 as its pseudo-random function.
std::string Pbkdf2HmacSha256(const std::string& password, const std::string& salt, uint32_t iterations, size_t length);

}  // namespace engine
