#include "CodePage.h"

#include <algorithm>
#include <array>

#include "TextRules.h"

namespace engine {

namespace {
struct Mapping {
    char16_t c;
    unsigned char byte;
    bool own;  // the byte's own character (else a best fit)
};

// Every character outside ASCII and the Latin-1 places 0xA0..0xFF that converts to a byte other
// than the default '?', by code point.
constexpr Mapping kMappings[] = {
#define CP1252_CHAR(c, byte) {c, byte, true},
#define CP1252_BEST_FIT(c, byte) {c, byte, false},
#include "CodePage1252.def"
#undef CP1252_CHAR
#undef CP1252_BEST_FIT
};
static_assert(std::is_sorted(std::begin(kMappings), std::end(kMappings),
                             [](const Mapping& a, const Mapping& b) { return a.c < b.c; }),
              "CodePage1252.def lists its characters by code point");

// The characters of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kHighChars = [] {
    std::array<char16_t, 32> chars{};
    for (size_t b = 0; b < chars.size(); ++b) chars[b] = static_cast<char16_t>(0x80 + b);
    for (const Mapping& m : kMappings)
        if (m.own && m.byte >= 0x80 && m.byte < 0xA0) chars[m.byte - 0x80] = m.c;
    return chars;
}();

bool InLatin1Places(char32_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

const Mapping* Find(char32_t c)
{
    const Mapping* end = std::end(kMappings);
    const Mapping* m =
        std::lower_bound(std::begin(kMappings), end, c, [](const Mapping& x, char32_t v) { return x.c < v; });
    return m != end && m->c == c ? m : nullptr;
}

}  // namespace

char32_t CodePage1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighChars[byte - 0x80] : byte;
}

std::string CodePage1252Text(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) AppendUtf8(CodePage1252Char(b), out);
    return out;
}

std::string Utf16LeText(std::string_view bytes)
{
    std::string out;
    auto unit = [&](size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[k]) | static_cast<unsigned char>(bytes[k + 1]) << 8);
    };
    for (size_t k = 0; k + 1 < bytes.size(); k += 2) {
        char32_t c = unit(k);
        if (c >= 0xD800 && c < 0xDC00 && k + 3 < bytes.size() && unit(k + 2) >= 0xDC00 && unit(k + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(k + 2) - 0xDC00);
            k += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(c, out);
    }
    return out;
}

std::string CodePage1252Bytes(std::string_view utf8)
{
    const std::string mapped = ToCodePage1252(std::string(utf8));
    std::string out;
    out.reserve(mapped.size());
    char32_t c = 0;
    for (size_t k = 0; k < mapped.size();) {
        const size_t n = Utf8CharAt(mapped, k, c);
        if (!n) {  // not UTF-8: the byte as it is
            out += mapped[k++];
            continue;
        }
        k += n;
        const int byte = CodePage1252Byte(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string Utf16LeBytes(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    auto unit = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    char32_t c = 0;
    for (size_t k = 0; k < utf8.size();) {
        const size_t n = Utf8CharAt(utf8, k, c);
        if (!n) {  // not UTF-8: a character of its own that stands for nothing
            c = 0xFFFD;
            ++k;
        } else {
            k += n;
        }
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

int CodePage1252Byte(char32_t c)
{
    if (InLatin1Places(c)) return static_cast<int>(c);
    const Mapping* m = Find(c);
    return m && m->own ? m->byte : -1;
}

std::string ToCodePage1252(std::string utf8)
{
    // Most text is ASCII, and most of the rest Latin-1: both are handed back as they are.
    size_t k = 0;
    char32_t c = 0;
    for (size_t n = 0; k < utf8.size(); k += n) {
        if (static_cast<unsigned char>(utf8[k]) < 0x80) {
            n = 1;
            continue;
        }
        n = Utf8CharAt(utf8, k, c);
        if (n && !InLatin1Places(c) && CodePage1252Byte(c) < 0) break;
        if (!n) n = 1;
    }
    if (k == utf8.size()) return utf8;
    std::string out(utf8, 0, k);
    out.reserve(utf8.size());
    while (k < utf8.size()) {
        size_t n = Utf8CharAt(utf8, k, c);
        if (!n) {  // not UTF-8: the byte stays
            out += utf8[k++];
            continue;
        }
        k += n;
        if (c > 0xFFFF) {  // two UTF-16 units, neither of them a character
            out += "??";
            continue;
        }
        if (!InLatin1Places(c)) {
            const Mapping* m = Find(c);
            c = m ? CodePage1252Char(m->byte) : U'?';
        }
        AppendUtf8(c, out);
    }
    return out;
}

}  // namespace engine
