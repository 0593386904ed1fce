#include "TextRules.h"

#include <cstdint>
#include <utility>
#include <vector>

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

// One element of a LIKE pattern: '%', one character of a kind, or a literal character.
struct LikeToken {
    enum Kind { Percent, AnyOne, Set, Literal, Nothing } kind;
    char32_t c = 0;           // Literal: the character, lower case
    bool negate = false;      // Set: [^...]
    std::u32string chars;     // Set: its single characters, lower case
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // Set: its ranges, as sort weights

    bool Matches(char32_t x) const
    {
        switch (kind) {
            case AnyOne: return true;
            case Literal: return Lower(x) == c;
            case Set: {
                x = Lower(x);
                bool hit = chars.find(x) != std::u32string::npos;
                const uint32_t w = SortWeight(x);
                for (const auto& [lo, hi] : ranges) hit = hit || (w >= lo && w <= hi);
                return hit != negate;
            }
            case Percent:
            case Nothing: break;
        }
        return false;
    }
};

std::vector<LikeToken> LikeTokens(const std::u32string& p, char32_t esc)
{
    std::vector<LikeToken> tokens;
    for (size_t j = 0; j < p.size(); ++j) {
        const char32_t c = p[j];
        if (esc && c == esc && j + 1 < p.size()) {
            tokens.push_back({LikeToken::Literal, Lower(p[++j])});
        } else if (c == '%') {
            if (tokens.empty() || tokens.back().kind != LikeToken::Percent) tokens.push_back({LikeToken::Percent});
        } else if (c == '_') {
            tokens.push_back({LikeToken::AnyOne});
        } else if (c == '[') {
            const size_t close = p.find(']', j + 1);
            if (close == std::u32string::npos) {  // an unclosed set matches nothing
                tokens.push_back({LikeToken::Nothing});
                break;
            }
            LikeToken set{LikeToken::Set};
            size_t k = j + 1;
            set.negate = k < close && p[k] == '^';
            if (set.negate) ++k;
            for (; k < close; ++k) {
                if (k + 2 < close && p[k + 1] == '-') {
                    set.ranges.emplace_back(SortWeight(p[k]), SortWeight(p[k + 2]));
                    k += 2;
                } else {
                    set.chars += Lower(p[k]);
                }
            }
            tokens.push_back(std::move(set));
            j = close;
        } else {
            tokens.push_back({LikeToken::Literal, Lower(c)});
        }
    }
    return tokens;
}

// Every token but '%' takes exactly one character, so a failed attempt only ever needs the
// last '%' to take one character more: time grows with value × pattern, and nothing recurses.
bool LikeTokensMatch(const std::u32string& v, const std::vector<LikeToken>& t, bool valueBlanks)
{
    // The pattern is used up: what is left of the value may be trailing blanks only.
    auto restMatches = [&](size_t from) {
        if (!valueBlanks)
            while (from < v.size() && v[from] == ' ') ++from;
        return from == v.size();
    };
    constexpr size_t none = static_cast<size_t>(-1);
    size_t i = 0, j = 0, percentAt = none, resumeAt = 0;
    for (;;) {
        if (j < t.size() && t[j].kind == LikeToken::Percent) {
            if (j + 1 == t.size()) return true;
            percentAt = j++;
            resumeAt = i;
            continue;
        }
        if (j == t.size()) {
            if (restMatches(i)) return true;
        } else if (i < v.size() && t[j].Matches(v[i])) {
            ++i;
            ++j;
            continue;
        }
        if (percentAt == none || resumeAt >= v.size()) return false;
        i = ++resumeAt;
        j = percentAt + 1;
    }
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
    return LikeTokensMatch(Decode32(value), LikeTokens(Decode32(pattern), escape), valueBlanksCount);
}

}  // namespace engine
