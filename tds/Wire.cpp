#include "Wire.h"

#include <array>
#include <unordered_map>

namespace tds {

namespace {

// Decodes one code point of UTF-8 at s[i], moving i past it; U+FFFD for a broken sequence.
uint32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto c = static_cast<uint8_t>(s[i++]);
    if (c < 0x80) return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    uint32_t cp = c & (0x3F >> more);
    for (; more > 0; --more) {
        if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUnit(std::string& out, uint32_t unit)
{
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// The engine's table of code page 1252 (the build passes its path): the characters of the bytes
// 0x80..0x9F and the best fits of the rest.
struct Cp1252Tables {
    std::unordered_map<uint32_t, char> fromUnicode;
    std::array<uint32_t, 32> high{};  // the bytes 0x80..0x9F
    Cp1252Tables()
    {
#define CP1252_CHAR(cp, byte)                         \
    fromUnicode[cp] = static_cast<char>(byte);        \
    high[(byte)-0x80] = cp;
#define CP1252_BEST_FIT(cp, byte) fromUnicode[cp] = static_cast<char>(byte);
#include QV_CP1252_DEF
#undef CP1252_CHAR
#undef CP1252_BEST_FIT
    }
};

const Cp1252Tables& Cp1252()
{
    static const Cp1252Tables tables;
    return tables;
}

}  // namespace

std::string Utf8ToUtf16le(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    return out;
}

std::string Utf16leToUtf8(std::string_view utf16le)
{
    std::string out;
    out.reserve(utf16le.size() / 2);
    auto unit = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<uint8_t>(utf16le[i]) | (static_cast<uint8_t>(utf16le[i + 1]) << 8));
    };
    for (size_t i = 0; i + 1 < utf16le.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < utf16le.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        const auto found = Cp1252().fromUnicode.find(cp);
        out += found != Cp1252().fromUnicode.end() ? found->second : '?';
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? Cp1252().high[b - 0x80] : b);
    }
    return out;
}

void Writer::BVarChar(std::string_view utf8)
{
    std::string units = Utf8ToUtf16le(utf8);
    if (units.size() > 255 * 2) units.resize(255 * 2);
    U8(static_cast<uint8_t>(units.size() / 2));
    Bytes(units);
}

void Writer::UsVarChar(std::string_view utf8)
{
    std::string units = Utf8ToUtf16le(utf8);
    if (units.size() > 65535 * 2) units.resize(65535 * 2);
    U16(static_cast<uint16_t>(units.size() / 2));
    Bytes(units);
}

}  // namespace tds
