#include "TextRules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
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

// Latin Extended-A pairs a capital with the next code point, from U+0139 to U+0148 and from
// U+0179 on with an odd capital.
bool OddCapitals(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

char32_t Lower(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c < 0x17F && c != 0x138 && c != 0x149)  // Latin Extended-A pairs
        return (c % 2) == (OddCapitals(c) ? 1u : 0u) ? c + 1 : c;
    return c;
}

char32_t Upper(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x101 && c < 0x17F && c != 0x138 && c != 0x149)
        return (c % 2) == (OddCapitals(c) ? 0u : 1u) ? c - 1 : c;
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

namespace {
// ---- The server's collation ------------------------------------------------------------
// Danish/Norwegian order, case ignored, accents counted: symbols first, then digits, then the
// letters a..z, æ, ø, å. An accented letter sorts with its base letter and differs from it only
// when the texts are otherwise equal (so é comes right after e, and before ea); ä sorts with æ,
// ö with ø, and a pair "aa" (any case) is å. Characters beyond the table follow the letters, by
// code point. Each character gives one or two elements: a primary weight and an accent.
constexpr uint32_t kDigits = 0x1000, kLetters = 0x2000, kBeyond = 0x10000;
constexpr uint32_t kAa = kLetters + 28;  // å

struct Element {
    uint32_t primary = 0;
    uint8_t accent = 0;
};

// The accents, in their order: acute, grave, breve, circumflex, caron, ring, diaeresis, double
// acute, tilde, dot, stroke, cedilla, ogonek, macron, and two of letters without a plain base.
constexpr std::string_view kAccentOrder = "AGBCVRUHTDSZOMXY";

// Latin-1 letters U+00C0..U+00FF: base letter ('{' æ, '|' ø, '}' å, '*' a sign or an
// expansion) and accent ('-' none).
constexpr std::string_view kLatin1Base =
    "aaaa{}{ceeeeiiii"
    "dnoooo|*|uuuuy**"
    "aaaa{}{ceeeeiiii"
    "dnoooo|*|uuuuy*y";
constexpr std::string_view kLatin1Accent =
    "GACTU--ZGACUGACU"
    "XTGACTU*-GACUA**"
    "GACTU--ZGACUGACU"
    "XTGACTU*-GACUA*U";
// Latin Extended-A, U+0100..U+017F.
constexpr std::string_view kExtendedBase =
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "ii**jjkkklllllll"
    "lllnnnnnnnnnoooo"
    "oo**rrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";
constexpr std::string_view kExtendedAccent =
    "MMBBOOAACCDDVVVV"
    "SSMMBBDDOOVVCCBB"
    "DDZZCCSSTTMMBBOO"
    "DX**CCZZXAAZZVVX"
    "XSSAAZZVVYXXMMBB"
    "HH**AAZZVVAACCZZ"
    "VVZZVVSSTTMMBBRR"
    "HHOOCCCCUAADDVVX";

uint8_t AccentOf(char code)
{
    size_t k = kAccentOrder.find(code);
    return k == std::string_view::npos ? 0 : static_cast<uint8_t>(k + 1);
}

Element Letter(char base, char accent) { return {kLetters + static_cast<uint32_t>(base - 'a'), AccentOf(accent)}; }

// Punctuation and symbols in their order, before the digits.
constexpr std::string_view kSymbols = "'- !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

struct AsciiTable {
    uint32_t primary[128];
    constexpr AsciiTable() : primary()
    {
        for (uint32_t c = 0; c < 128; ++c) {
            primary[c] = c;  // control characters, first of all
            size_t k = kSymbols.find(static_cast<char>(c));
            if (k != std::string_view::npos) primary[c] = 0x100 + static_cast<uint32_t>(k);
            if (c >= '0' && c <= '9') primary[c] = kDigits + (c - '0');
            if (c >= 'a' && c <= 'z') primary[c] = kLetters + (c - 'a');
            if (c >= 'A' && c <= 'Z') primary[c] = kLetters + (c - 'A');
        }
    }
};
constexpr AsciiTable kAscii;

bool IsA(char c) { return (c | 0x20) == 'a'; }

// The elements of one character beyond ASCII; returns how many (1 or 2).
int ElementsOf(char32_t c, Element out[2])
{
    auto two = [&](Element first, Element second) {
        out[0] = first;
        out[1] = second;
        return 2;
    };
    switch (c) {
        case 0xDF: return two(Letter('s', '-'), Letter('s', '-'));  // ß is ss
        case 0xDE:
        case 0xFE: return two(Letter('t', 'X'), Letter('h', '-'));  // þ
        case 0x132:
        case 0x133: return two(Letter('i', '-'), Letter('j', '-'));  // ĳ
        case 0x152:
        case 0x153: return two(Letter('o', '-'), Letter('e', '-'));  // œ
        case 0xAA: out[0] = Letter('a', 'X'); return 1;  // ª
        case 0xBA: out[0] = Letter('o', 'X'); return 1;  // º
        case 0xB9: out[0] = {kDigits + 1, 1}; return 1;  // ¹
        case 0xB2: out[0] = {kDigits + 2, 1}; return 1;  // ²
        case 0xB3: out[0] = {kDigits + 3, 1}; return 1;  // ³
        default: break;
    }
    if (c >= 0xC0 && c <= 0xFF && kLatin1Base[c - 0xC0] != '*') {
        out[0] = Letter(kLatin1Base[c - 0xC0], kLatin1Accent[c - 0xC0]);
        return 1;
    }
    if (c >= 0x100 && c <= 0x17F) {
        out[0] = Letter(kExtendedBase[c - 0x100], kExtendedAccent[c - 0x100]);
        return 1;
    }
    if (c >= 0xA0 && c <= 0xFF) {  // the signs of Latin-1, after ASCII's
        out[0] = {0x200 + static_cast<uint32_t>(c - 0xA0), 0};
        return 1;
    }
    out[0] = {c < 0xA0 ? c : kBeyond + c, 0};  // C1 controls among the controls
    return 1;
}

// Reads a text's elements one after the other.
class ElementReader {
public:
    ElementReader(std::string_view s, size_t from) : s_(s), k_(from) {}

    bool Next(Element& e)
    {
        if (pending_) {
            e = held_;
            pending_ = false;
            return true;
        }
        if (k_ >= s_.size()) return false;
        const unsigned char c = static_cast<unsigned char>(s_[k_]);
        if (c < 0x80) {
            if (IsA(s_[k_]) && k_ + 1 < s_.size() && IsA(s_[k_ + 1])) {
                k_ += 2;
                e = {kAa, 0};
                return true;
            }
            ++k_;
            e = {kAscii.primary[c], 0};
            return true;
        }
        Element two[2];
        if (ElementsOf(Decode(s_, k_), two) == 2) {
            held_ = two[1];
            pending_ = true;
        }
        e = two[0];
        return true;
    }

private:
    std::string_view s_;
    size_t k_;
    Element held_;
    bool pending_ = false;
};

bool IsContinuation(std::string_view s, size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; }

// How far two texts are the same text: equal bytes, or ASCII letters that differ in case only. It
// ends at a character's start and never inside a pair "aa", so both texts' elements from there on
// are what they would be when read from the start.
size_t CommonStart(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    size_t k = 0;
    while (k < n) {
        const unsigned char x = static_cast<unsigned char>(a[k]), y = static_cast<unsigned char>(b[k]);
        if (x != y && !((x ^ y) == 0x20 && (x | 0x20) >= 'a' && (x | 0x20) <= 'z')) break;
        ++k;
    }
    while (k > 0 && (IsContinuation(a, k) || IsContinuation(b, k))) --k;
    // Pairs of a run of a's are taken from its start: an odd run leaves its last a to pair with
    // what follows, which differs between the texts.
    size_t run = 0;
    while (run < k && IsA(a[k - 1 - run])) ++run;
    return run % 2 ? k - 1 : k;
}
}  // namespace

namespace {
// The combining mark of an accent of the tables; 0 for one that no mark writes (a stroke, a
// letter of its own).
char32_t MarkOfAccent(char accent)
{
    constexpr std::string_view kAccents = "GACTMBDURHVZO";
    constexpr char32_t kMarks[] = {0x300, 0x301, 0x302, 0x303, 0x304, 0x306, 0x307,
                                   0x308, 0x30A, 0x30B, 0x30C, 0x327, 0x328};
    const size_t k = kAccents.find(accent);
    return k == std::string_view::npos ? 0 : kMarks[k];
}

// The ASCII letter and the mark that the letter c of the tables is written as in decomposed
// form; false when it has none.
bool Decomposition(char32_t c, char& base, char32_t& mark)
{
    char letter, accent;
    if (c >= 0xC0 && c <= 0xFF) {
        letter = kLatin1Base[c - 0xC0];
        accent = kLatin1Accent[c - 0xC0];
    } else if (c >= 0x100 && c <= 0x17F) {
        letter = kExtendedBase[c - 0x100];
        accent = kExtendedAccent[c - 0x100];
    } else {
        return false;
    }
    // The tables sort ä and ö with æ and ø and keep å a letter of its own; in Unicode they are
    // a and o with a diaeresis and a with a ring.
    if ((letter == '{' || letter == '|') && accent == 'U') letter = letter == '{' ? 'a' : 'o';
    if (letter == '}') {
        letter = 'a';
        accent = 'R';
    }
    mark = MarkOfAccent(accent);
    if (letter < 'a' || letter > 'z' || mark == 0) return false;
    base = Lower(c) != c ? static_cast<char>(letter - 32) : letter;
    return true;
}

char32_t Composed(char32_t base, char32_t mark)
{
    for (char32_t c = 0xC0; c <= 0x17F; ++c) {
        char b;
        char32_t m;
        if (Decomposition(c, b, m) && static_cast<char32_t>(static_cast<unsigned char>(b)) == base && m == mark)
            return c;
    }
    return 0;
}
}  // namespace

std::string ComposeLatinLetters(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t k = 0; k < s.size();) {
        const size_t at = k;
        const char32_t c = Decode(s, k);
        if (c < 0x80 && k < s.size()) {
            size_t next = k;
            const char32_t mark = Decode(s, next);
            if (mark >= 0x300 && mark <= 0x36F) {
                if (const char32_t composed = Composed(c, mark)) {
                    Encode(composed, out);
                    k = next;
                    continue;
                }
            }
        }
        out.append(s.substr(at, k - at));  // bytes that are no character stay as they are
    }
    return out;
}

int CompareText(std::string_view a, std::string_view b)
{
    a = TrimTrailing(a);
    b = TrimTrailing(b);
    const size_t from = CommonStart(a, b);
    ElementReader x(a, from), y(b, from);
    int accents = 0;  // the first difference of accents decides when the letters are alike
    for (;;) {
        Element ex, ey;
        const bool hasX = x.Next(ex), hasY = y.Next(ey);
        if (!hasX || !hasY) return hasX ? 1 : hasY ? -1 : accents;
        if (ex.primary != ey.primary) return ex.primary < ey.primary ? -1 : 1;
        if (accents == 0 && ex.accent != ey.accent) accents = ex.accent < ey.accent ? -1 : 1;
    }
}

int CompareTextCaseSensitive(std::string_view a, std::string_view b)
{
    if (int r = CompareText(a, b)) return r;
    a = TrimTrailing(a);
    b = TrimTrailing(b);
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        char32_t x = Decode(a, i), y = Decode(b, j);
        if (x == y) continue;
        return Lower(x) == x ? -1 : 1;  // the same letter in two cases: the small one first
    }
    return 0;
}

namespace {
// The Latin1 ones are kept in the server's Danish order of letters, with their case rule.
const struct {
    const char* name;
    bool caseSensitive;
} kCollations[] = {{kCollationName, false},          {"Danish_Norwegian_CS_AS", true},
                   {"Latin1_General_CI_AS", false},   {"Latin1_General_CS_AS", true},
                   {"SQL_Latin1_General_CP1_CI_AS", false}, {"SQL_Latin1_General_CP1_CS_AS", true}};
}  // namespace

int CollationNumber(const std::string& name)
{
    if (EqualsNoCase(name, "database_default")) return 0;
    for (size_t k = 0; k < std::size(kCollations); ++k)
        if (EqualsNoCase(name, kCollations[k].name)) return static_cast<int>(k);
    return -1;
}

const char* CollationNameOf(int number)
{
    return number >= 0 && number < static_cast<int>(std::size(kCollations)) ? kCollations[number].name : "";
}

ColumnCollation CollationOfName(const std::string& name)
{
    int n = CollationNumber(name);
    if (n < 0) return ColumnCollation::Unknown;
    return kCollations[n].caseSensitive ? ColumnCollation::CaseSensitive : ColumnCollation::Server;
}

std::string SortKey(std::string_view s)
{
    s = TrimTrailing(s);
    std::string key, accents;
    ElementReader r(s, 0);
    for (Element e; r.Next(e);) {
        const uint32_t w = e.primary + 1;  // 0 ends the letters: a shorter text sorts first
        key += static_cast<char>(w >> 16);
        key += static_cast<char>((w >> 8) & 0xFF);
        key += static_cast<char>(w & 0xFF);
        accents += static_cast<char>(e.accent);
    }
    key.append(3, '\0');
    return key + accents;
}

bool SameLettersIgnoringCase(std::string_view a, std::string_view b)
{
    return Map(TrimTrailing(a), Lower) == Map(TrimTrailing(b), Lower);
}

bool EqualsNoCase(const std::string& a, const char* b)
{
    // ASCII's case, without the C library's call per character (every parameter a batch binds
    // is found by name so).
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return i == a.size() && b[i] == 0;
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && EqualsNoCase(a, b.c_str());
}

std::string ToUpperAscii(std::string s)
{
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string ToLowerAscii(std::string s)
{
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FoldCase(std::string_view s) { return Map(s, Lower); }
std::string UpperText(std::string_view s) { return Map(s, Upper); }
std::string LowerText(std::string_view s) { return Map(s, Lower); }

size_t Utf8CharAt(std::string_view s, size_t k, char32_t& cp)
{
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
    cp = v;
    return ok ? n : 0;
}

bool IsValidUtf8(std::string_view s, size_t* badOffset)
{
    char32_t cp = 0;
    for (size_t k = 0; k < s.size();) {
        size_t n = Utf8CharAt(s, k, cp);
        if (!n) {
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

// Characters count as UTF-16 units, as the server's collation (without supplementary
// characters) counts them: one beyond U+FFFF (four UTF-8 bytes) is two. Character by character
// as CharOffset walks: a byte that begins no whole character is one of its own, so no text has
// characters of no length.
size_t CharCount(std::string_view s)
{
    size_t n = 0;
    for (size_t k = 0; k < s.size();) {
        n += static_cast<unsigned char>(s[k]) >= 0xF0 ? 2 : 1;
        Decode(s, k);
    }
    return n;
}

size_t CharOffset(std::string_view s, size_t n)
{
    size_t k = 0;
    while (k < s.size() && n > 0) {
        size_t at = k;
        size_t units = static_cast<unsigned char>(s[k]) >= 0xF0 ? 2 : 1;
        if (units > n) return at;  // half a pair: UTF-8 cannot hold it, so the cut comes before
        Decode(s, k);
        n -= units;
    }
    return k;
}

namespace {
// A character's place in the collation's order, for LIKE: its elements packed so that the
// characters that compare equal have one weight and a range [a-f] is the weights between.
uint64_t CharWeight(char32_t c)
{
    Element e[2] = {};
    if (c < 0x80)
        e[0] = {kAscii.primary[c], 0};
    else
        ElementsOf(c, e);
    auto packed = [](Element x) { return static_cast<uint64_t>(x.primary) << 8 | x.accent; };
    return packed(e[0]) << 32 | packed(e[1]);
}

// A character's place in LIKE's comparisons: its weight, and case sensitive also its case (the
// small letter first).
uint64_t LikeWeight(char32_t c, bool caseSensitive)
{
    return caseSensitive ? CharWeight(c) << 1 | (Lower(c) != c ? 1 : 0) : CharWeight(c);
}

// One element of a LIKE pattern: '%', one character of a kind, or a literal character.
struct LikeToken {
    enum Kind { Percent, AnyOne, Set, Literal, Nothing } kind;
    uint64_t weight = 0;            // Literal: the character's weight
    bool negate = false;            // Set: [^...]
    std::vector<uint64_t> chars{};  // Set: its single characters' weights
    std::vector<std::pair<uint64_t, uint64_t>> ranges{};  // Set: its ranges, as weights

    bool Matches(char32_t x, bool caseSensitive) const
    {
        switch (kind) {
            case AnyOne: return true;
            case Literal: return LikeWeight(x, caseSensitive) == weight;
            case Set: {
                const uint64_t w = LikeWeight(x, caseSensitive);
                bool hit = std::find(chars.begin(), chars.end(), w) != chars.end();
                for (const auto& [lo, hi] : ranges) hit = hit || (w >= lo && w <= hi);
                return hit != negate;
            }
            case Percent:
            case Nothing: break;
        }
        return false;
    }
};

std::vector<LikeToken> LikeTokens(const std::u32string& p, char32_t esc, bool caseSensitive)
{
    auto weight = [caseSensitive](char32_t c) { return LikeWeight(c, caseSensitive); };
    std::vector<LikeToken> tokens;
    for (size_t j = 0; j < p.size(); ++j) {
        const char32_t c = p[j];
        if (esc && c == esc && j + 1 < p.size()) {
            tokens.push_back({LikeToken::Literal, weight(p[++j])});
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
                    set.ranges.emplace_back(weight(p[k]), weight(p[k + 2]));
                    k += 2;
                } else {
                    set.chars.push_back(weight(p[k]));
                }
            }
            tokens.push_back(std::move(set));
            j = close;
        } else {
            tokens.push_back({LikeToken::Literal, weight(c)});
        }
    }
    return tokens;
}

constexpr size_t kNone = static_cast<size_t>(-1);

// Every token but '%' takes exactly one character, so a failed attempt only ever needs the
// last '%' to take one character more: time grows with value × pattern, and nothing recurses.
// Answers where the match begins: the first character the tokens after a leading '%' take (the
// leftmost such start, since the first '%' is given back one character at a time until the
// next '%' is reached), 0 without a leading '%'; kNone when the pattern does not match.
size_t LikeTokensMatch(const std::u32string& v, const std::vector<LikeToken>& t, bool valueBlanks, bool caseSensitive)
{
    // The pattern is used up: what is left of the value may be trailing blanks only.
    auto restMatches = [&](size_t from) {
        if (!valueBlanks)
            while (from < v.size() && v[from] == ' ') ++from;
        return from == v.size();
    };
    size_t i = 0, j = 0, percentAt = kNone, resumeAt = 0, start = 0;
    // While the leading '%' is the one given back, the match begins where it resumes.
    auto startNow = [&] { return percentAt == 0 ? resumeAt : start; };
    for (;;) {
        if (j < t.size() && t[j].kind == LikeToken::Percent) {
            start = startNow();
            if (j + 1 == t.size()) return start;
            percentAt = j++;
            resumeAt = i;
            continue;
        }
        if (j == t.size()) {
            if (restMatches(i)) return startNow();
        } else if (i < v.size() && t[j].Matches(v[i], caseSensitive)) {
            ++i;
            ++j;
            continue;
        }
        if (percentAt == kNone || resumeAt >= v.size()) return kNone;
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

bool LikeMatch(std::string_view value, std::string_view pattern, char32_t escape, bool valueBlanksCount,
               bool caseSensitive)
{
    return LikeTokensMatch(Decode32(value), LikeTokens(Decode32(pattern), escape, caseSensitive), valueBlanksCount,
                           caseSensitive) != kNone;
}

size_t LikeFind(std::string_view value, std::string_view pattern, bool caseSensitive)
{
    const size_t start =
        LikeTokensMatch(Decode32(value), LikeTokens(Decode32(pattern), 0, caseSensitive), true, caseSensitive);
    return start == kNone ? 0 : start + 1;
}

void AppendUtf8(char32_t c, std::string& out) { Encode(c, out); }

}  // namespace engine
