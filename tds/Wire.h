#pragma once
// The byte level of the protocol: little-endian numbers, UTF-16LE texts as the protocol carries
// them (converted from and to the engine's UTF-8), and code page 1252 for char and varchar data.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TextCodes.h"

namespace tds {

// A message that breaks the protocol (too short, a length past its end, an unknown token).
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts go out and come in as the engine's encodings of them (TextCodes.h): UTF-16LE, and code
// page 1252 for char and varchar.

// Appends to a message body.
class Writer {
public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U16(uint16_t v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void U64(uint64_t v) { Le(v, 8); }
    void U16Be(uint16_t v)
    {
        U8(static_cast<uint8_t>(v >> 8));
        U8(static_cast<uint8_t>(v));
    }
    void Bytes(std::string_view b) { out_.append(b); }
    // A text with its length in characters as one byte (B_VARCHAR) or two (US_VARCHAR).
    void BVarChar(std::string_view utf8);
    void UsVarChar(std::string_view utf8);
    // Overwrites two bytes at pos (a length known only once what follows is written).
    void PatchU16(size_t pos, uint16_t v)
    {
        out_[pos] = static_cast<char>(v & 0xFF);
        out_[pos + 1] = static_cast<char>(v >> 8);
    }
    size_t Size() const { return out_.size(); }
    std::string& Data() { return out_; }

private:
    void Le(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string out_;
};

// Reads a message body; every read past the end is a ProtocolError. A reader with a source
// reads a reply as it arrives: when it runs short it asks the source for the next packet's
// bytes (a view it handed out before is then no longer valid: each is used at once).
class Reader {
public:
    using Source = std::function<bool(std::string& appendTo)>;
    explicit Reader(std::string_view in) : in_(in) {}
    explicit Reader(Source source) : source_(std::move(source)), in_(owned_) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    uint8_t U8() { return static_cast<uint8_t>(Take(1)[0]); }
    uint16_t U16() { return static_cast<uint16_t>(Le(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Le(4)); }
    uint64_t U64() { return Le(8); }
    uint16_t U16Be()
    {
        const std::string_view b = Take(2);
        return static_cast<uint16_t>((static_cast<uint8_t>(b[0]) << 8) | static_cast<uint8_t>(b[1]));
    }
    std::string_view Take(size_t n)
    {
        while (n > in_.size() - pos_ && Refill()) {
        }
        if (n > in_.size() - pos_) throw ProtocolError("The message ends inside a value.");
        const std::string_view r = in_.substr(pos_, n);
        pos_ += n;
        return r;
    }
    std::string BVarChar() { return engine::Utf16LeText(Take(size_t{U8()} * 2)); }
    std::string UsVarChar() { return engine::Utf16LeText(Take(size_t{U16()} * 2)); }
    // The next byte without reading it; a ProtocolError at the end.
    uint8_t Peek()
    {
        const uint8_t b = U8();
        --pos_;
        return b;
    }
    size_t Pos() const { return pos_; }
    void Seek(size_t pos)
    {
        if (pos > in_.size()) throw ProtocolError("The message ends before an offset it names.");
        pos_ = pos;
    }
    bool AtEnd()
    {
        while (pos_ == in_.size() && Refill()) {
        }
        return pos_ == in_.size();
    }
    std::string_view Whole() const { return in_; }

private:
    bool Refill()
    {
        if (!source_) return false;
        owned_.erase(0, pos_);
        pos_ = 0;
        const bool more = source_(owned_);
        in_ = owned_;
        if (!more) source_ = nullptr;
        return more;
    }
    uint64_t Le(int n)
    {
        const std::string_view b = Take(static_cast<size_t>(n));
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
        return v;
    }
    Source source_;
    std::string owned_;
    std::string_view in_;
    size_t pos_ = 0;
};

}  // namespace tds
