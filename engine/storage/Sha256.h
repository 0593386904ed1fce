#pragma once
// SHA-256, for the salted password hashes of the server's logins.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

std::array<uint8_t, 32> Sha256(const std::string& data);

}  // namespace engine
