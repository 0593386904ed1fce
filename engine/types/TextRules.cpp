#include "TextRules.h"

#include <cstdint>

namespace engine {

namespace {
// Decodes one UTF-8 character at s[k]; advances k. Invalid bytes stand for themselves.
char32_t Decode(std::string_view s, size_t& k)
{
    unsigned char c = static_cast<unsigned char>(s[k]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    bool valid = extra > 0 && k + extra < s.size();
    for (int n = 1; valid && n <= extra; ++n) valid = (static_cast<unsigned char>(s[k + n]) & 0xC0) == 0x80;
    if (!valid) {
        ++k;
        return c;
    }
    char32_t v = c & (0x3F >> extra);
    for (int n = 1; n <= extra; ++n) v = (v << 6) | (static_cast<unsigned char>(s[k + n]) & 0x3F);
    k += extra + 1;
    return v;
}

void Encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t Lower(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c < 0x17F && (c % 2) == 0) return c + 1;  // Latin Extended-A pairs
    return c;
}

char32_t Upper(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x101 && c < 0x180 && (c % 2) == 1) return c - 1;
    return c;
}

std::string_view TrimTrailing(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

template <typename F>
std::string Map(std::string_view s, F f)
{
    std::string out;
    out.reserve(s.size());
    size_t k = 0;
    while (k < s.size()) Encode(f(Decode(s, k)), out);
    return out;
}
}  // namespace

int CompareText(std::string_view a, std::string_view b)
{
    a = TrimTrailing(a);
    b = TrimTrailing(b);
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            char32_t la = Lower(ca), lb = Lower(cb);
            if (la != lb) return la < lb ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        char32_t x = Lower(Decode(a, i)), y = Lower(Decode(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

std::string FoldCase(std::string_view s) { return Map(s, Lower); }
std::string UpperText(std::string_view s) { return Map(s, Upper); }
std::string LowerText(std::string_view s) { return Map(s, Lower); }

bool IsValidUtf8(std::string_view s, size_t* badOffset)
{
    for (size_t k = 0; k < s.size();) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
        unsigned char c = byte(k);
        size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool ok = n != 0 && k + n <= s.size();
        char32_t v = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (size_t i = 1; ok && i < n; ++i) {
            ok = (byte(k + i) & 0xC0) == 0x80;
            v = (v << 6) | (byte(k + i) & 0x3F);
        }
        static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && v >= kLeast[n] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
        if (!ok) {
            if (badOffset) *badOffset = k;
            return false;
        }
        k += n;
    }
    return true;
}

char32_t FirstChar(std::string_view s)
{
    size_t k = 0;
    return s.empty() ? 0 : Decode(s, k);
}

size_t CharCount(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t CharOffset(std::string_view s, size_t n)
{
    size_t k = 0;
    while (k < s.size() && n > 0) {
        Decode(s, k);
        --n;
    }
    return k;
}

namespace {
// A character's place in the server's sort order, for LIKE ranges: punctuation and symbols
// first, then digits, then letters, each accented Latin-1 letter right after its base letter;
// case is ignored. Other characters follow, by code point.
uint32_t SortWeight(char32_t c)
{
    c = Lower(c);
    static const std::string_view kSymbols = "'- !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";
    // Base letters of U+00E0..U+00FF ('*' for the signs and letters without a base).
    static const std::string_view kLatin1Base = "aaaaaaaceeeeiiiidnooooo*ouuuuy*y";
    if (c < 0x80) {
        if (c >= '0' && c <= '9') return 0x1000 + (c - '0');
        if (c >= 'a' && c <= 'z') return 0x2000 + (c - 'a') * 0x100;
        size_t k = kSymbols.find(static_cast<char>(c));
        return k == std::string_view::npos ? c : 0x100 + static_cast<uint32_t>(k);
    }
    if (c == 0xDF) return 0x2000 + ('s' - 'a') * 0x100 + 0x80;  // sharp s
    if (c >= 0xE0 && c <= 0xFF && kLatin1Base[c - 0xE0] != '*')
        return 0x2000 + (kLatin1Base[c - 0xE0] - 'a') * 0x100 + (c - 0xDF);
    return 0x10000 + c;
}

bool LikeAt(const std::u32string& v, size_t i, const std::u32string& p, size_t j, char32_t esc, bool valueBlanks)
{
    while (j < p.size()) {
        char32_t c = p[j];
        if (esc && c == esc && j + 1 < p.size()) {
            if (i >= v.size() || Lower(v[i]) != Lower(p[j + 1])) return false;
            ++i;
            j += 2;
            continue;
        }
        if (c == '%') {
            while (j < p.size() && p[j] == '%') ++j;
            if (j == p.size()) return true;
            for (size_t k = i; k <= v.size(); ++k)
                if (LikeAt(v, k, p, j, esc, valueBlanks)) return true;
            return false;
        }
        if (i >= v.size()) return false;
        if (c == '_') {
            ++i;
            ++j;
            continue;
        }
        if (c == '[') {
            size_t close = p.find(']', j + 1);
            if (close == std::u32string::npos) return false;  // an unclosed set matches nothing
            size_t k = j + 1;
            bool negate = k < close && p[k] == '^';
            if (negate) ++k;
            bool hit = false;
            char32_t x = Lower(v[i]);
            for (; k < close; ++k) {
                if (k + 2 < close && p[k + 1] == '-') {
                    uint32_t w = SortWeight(x);
                    if (w >= SortWeight(p[k]) && w <= SortWeight(p[k + 2])) hit = true;
                    k += 2;
                } else if (Lower(p[k]) == x) {
                    hit = true;
                }
            }
            if (hit == negate) return false;
            ++i;
            j = close + 1;
            continue;
        }
        if (Lower(v[i]) != Lower(c)) return false;
        ++i;
        ++j;
    }
    // The pattern is used up: what is left of the value may be trailing blanks only.
    if (!valueBlanks)
        while (i < v.size() && v[i] == ' ') ++i;
    return i == v.size();
}

std::u32string Decode32(std::string_view s)
{
    std::u32string out;
    size_t k = 0;
    while (k < s.size()) out += Decode(s, k);
    return out;
}
}  // namespace

bool LikeMatch(std::string_view value, std::string_view pattern, char32_t escape, bool valueBlanksCount)
{
    return LikeAt(Decode32(value), 0, Decode32(pattern), 0, escape, valueBlanksCount);
}

}  // namespace engine
