#include "Sha256.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One 64-byte block into the state.
void Compress(uint32_t h[8], const uint8_t* block)
{
    uint32_t w[64];
    for (int k = 0; k < 16; ++k)
        w[k] = (static_cast<uint32_t>(block[4 * k]) << 24) | (static_cast<uint32_t>(block[4 * k + 1]) << 16) |
               (static_cast<uint32_t>(block[4 * k + 2]) << 8) | static_cast<uint32_t>(block[4 * k + 3]);
    for (int k = 16; k < 64; ++k) {
        uint32_t s0 = Rotr(w[k - 15], 7) ^ Rotr(w[k - 15], 18) ^ (w[k - 15] >> 3);
        uint32_t s1 = Rotr(w[k - 2], 17) ^ Rotr(w[k - 2], 19) ^ (w[k - 2] >> 10);
        w[k] = w[k - 16] + s0 + w[k - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int k = 0; k < 64; ++k) {
        uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[k] + w[k];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

constexpr uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The hash of what `start` has compressed (`prefixBytes`, whole blocks) followed by `data`.
Digest Finish(const uint32_t start[8], uint64_t prefixBytes, const uint8_t* data, size_t size)
{
    uint32_t h[8];
    std::copy(start, start + 8, h);
    size_t whole = size - size % 64;
    for (size_t off = 0; off < whole; off += 64) Compress(h, data + off);
    uint8_t tail[128] = {};
    size_t rest = size - whole;
    std::copy(data + whole, data + size, tail);
    tail[rest] = 0x80;
    size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    uint64_t bits = (prefixBytes + size) * 8;
    for (int k = 0; k < 8; ++k) tail[tailSize - 1 - k] = static_cast<uint8_t>(bits >> (8 * k));
    for (size_t off = 0; off < tailSize; off += 64) Compress(h, tail + off);
    Digest out{};
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 4; ++j) out[4 * k + j] = static_cast<uint8_t>(h[k] >> (24 - 8 * j));
    return out;
}

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// HMAC's inner and outer states after the key's padded block, so that each MAC of a short
// message costs two compressions.
struct HmacKey {
    uint32_t inner[8], outer[8];

    explicit HmacKey(const std::string& key)
    {
        uint8_t block[64] = {};
        if (key.size() > 64) {
            Digest d = Sha256(key);
            std::copy(d.begin(), d.end(), block);
        } else {
            std::copy(key.begin(), key.end(), block);
        }
        uint8_t pad[64];
        std::copy(kInitial, kInitial + 8, inner);
        std::copy(kInitial, kInitial + 8, outer);
        for (int k = 0; k < 64; ++k) pad[k] = block[k] ^ 0x36;
        Compress(inner, pad);
        for (int k = 0; k < 64; ++k) pad[k] = block[k] ^ 0x5c;
        Compress(outer, pad);
    }

    Digest Mac(const uint8_t* data, size_t size) const
    {
        Digest in = Finish(inner, 64, data, size);
        return Finish(outer, 64, in.data(), in.size());
    }
};
}  // namespace

Digest Sha256(const std::string& data) { return Finish(kInitial, 0, Bytes(data), data.size()); }

Digest HmacSha256(const std::string& key, const std::string& message)
{
    return HmacKey(key).Mac(Bytes(message), message.size());
}

std::string Pbkdf2HmacSha256(const std::string& password, const std::string& salt, uint32_t iterations, size_t length)
{
    HmacKey key(password);
    std::string out;
    for (uint32_t block = 1; out.size() < length; ++block) {
        std::string first = salt;
        for (int k = 3; k >= 0; --k) first += static_cast<char>((block >> (8 * k)) & 0xFF);
        Digest u = key.Mac(Bytes(first), first.size());
        Digest t = u;
        for (uint32_t k = 1; k < iterations; ++k) {
            u = key.Mac(u.data(), u.size());
            for (size_t j = 0; j < t.size(); ++j) t[j] ^= u[j];
        }
        out.append(reinterpret_cast<const char*>(t.data()), std::min(t.size(), length - out.size()));
    }
    return out;
}

}  // namespace engine
