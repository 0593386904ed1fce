/*
 * Exact decimal arithmetic on 128-bit signed units with a scale (150 at scale 2 is 1.50), with
 * conversions from and to text, doubles and sortable byte keys. The four operations and modulo
 * split sign from magnitude, compute in unsigned 256 bits and end in Finish, which moves the
 * result to the wanted scale, rounds it once and checks it. A result that does not fit comes back
 * as an empty optional, while a zero divisor throws. The arithmetic counts on operands of at most
 * 38 digits and scales of 0 to 38, which is what Finish hands out.
 */
#include "Decimal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Messages.h"
#include "SqlError.h"

namespace engine {

namespace {
using U128 = unsigned __int128;

// A magnitude of up to 77 digits: what a product of two 38-digit numbers, or an operand moved to
// a larger scale, needs before it is rounded back to 38.
struct U256 {
    uint64_t limb[4] = {0, 0, 0, 0};  // least significant first

    static U256 Of(U128 v)
    {
        U256 r;
        r.limb[0] = static_cast<uint64_t>(v);
        r.limb[1] = static_cast<uint64_t>(v >> 64);
        return r;
    }
    bool High() const { return limb[2] || limb[3]; }  // beyond 128 bits
    // Drops the upper half, so it holds the whole value only while High() is false.
    U128 Low() const { return (static_cast<U128>(limb[1]) << 64) | limb[0]; }
    bool IsZero() const { return !limb[0] && !limb[1] && !limb[2] && !limb[3]; }
    // *this * m + add; false when it passes 256 bits.
    bool MulAdd(uint64_t m, uint64_t add = 0)
    {
        // The widest term, (2^64-1)^2 plus a 64-bit carry, still fits 128 bits. On a false answer
        // the limbs have already changed and hold the product modulo 2^256.
        U128 carry = add;
        for (auto& l : limb) {
            U128 t = static_cast<U128>(l) * m + carry;
            l = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
        return carry == 0;
    }
    // Divides by d, answering the remainder.
    uint64_t DivSmall(uint64_t d)
    {
        // Goes from the top limb down. The remainder stays below d, so each partial quotient fits
        // its 64-bit limb; d must not be zero.
        U128 rem = 0;
        for (int k = 3; k >= 0; --k) {
            U128 cur = (rem << 64) | limb[k];
            limb[k] = static_cast<uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint64_t>(rem);
    }
    int Compare(const U256& o) const
    {
        for (int k = 3; k >= 0; --k)
            if (limb[k] != o.limb[k]) return limb[k] < o.limb[k] ? -1 : 1;
        return 0;
    }
    void Add(const U256& o)
    {
        // A carry out of the top limb is dropped without notice, so callers must keep the sum
        // below 2^256.
        U128 carry = 0;
        for (int k = 0; k < 4; ++k) {
            U128 t = static_cast<U128>(limb[k]) + o.limb[k] + carry;
            limb[k] = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
    }
    void Subtract(const U256& o)  // *this >= o
    {
        uint64_t borrow = 0;
        for (int k = 0; k < 4; ++k) {
            uint64_t a = limb[k], b = o.limb[k];
            uint64_t d = a - b - borrow;
            // With equal limbs a borrow from below still has to be passed on, because a - b - 1
            // wraps.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
            limb[k] = d;
        }
    }
};

// Schoolbook product of two 64-bit halves each. A partial product plus the limb already there plus
// the carry is at most 2^128-1, so t cannot overflow.
U256 Multiply(U128 a, U128 b)
{
    uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
    uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
    U256 r;
    for (int i = 0; i < 2; ++i) {
        U128 carry = 0;
        for (int j = 0; j < 2; ++j) {
            U128 t = static_cast<U128>(x[i]) * y[j] + r.limb[i + j] + carry;
            r.limb[i + j] = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
        r.limb[i + 2] = static_cast<uint64_t>(carry);
    }
    return r;
}

// Negates in unsigned arithmetic, since negating the lowest __int128 as a signed number would be
// undefined.
U128 Magnitude(__int128 v) { return v < 0 ? static_cast<U128>(0) - static_cast<U128>(v) : static_cast<U128>(v); }

// A signed magnitude at a scale, rounded (or cut) to `to` and checked for 38 digits.
std::optional<Decimal> Finish(bool negative, U256 m, int from, int to, bool cut)
{
    if (to < 0 || to > 38) return std::nullopt;
    for (; from < to; ++from)
        if (!m.MulAdd(10)) return std::nullopt;
    // Only the last digit removed decides the rounding, which on a magnitude means half away from
    // zero: 12345 from scale 3 to 2 leaves 1234 and a 5, so 12.345 gives 12.35 and -12.345 gives
    // -12.35.
    uint64_t last = 0;
    for (; from > to; --from) last = m.DivSmall(10);
    if (!cut && last >= 5) m.Add(U256::Of(1));
    // Must follow the rounding, which can carry 38 nines up to 10^38. High() is tested first
    // because Low() alone would hide the upper bits.
    if (m.High() || m.Low() >= static_cast<U128>(PowerOfTen(38))) return std::nullopt;
    __int128 units = static_cast<__int128>(m.Low());
    return Decimal{negative ? -units : units, to};
}

// a and b at their larger scale.
void Align(const Decimal& a, const Decimal& b, U256& ma, U256& mb, int& scale)
{
    scale = std::max(a.scale, b.scale);
    ma = U256::Of(Magnitude(a.units));
    mb = U256::Of(Magnitude(b.units));
    // The MulAdd results can be ignored: 38 digits moved by at most 38 places stay below 10^76,
    // and even the sum of two such numbers fits 256 bits.
    for (int k = a.scale; k < scale; ++k) ma.MulAdd(10);
    for (int k = b.scale; k < scale; ++k) mb.MulAdd(10);
}

std::optional<Decimal> SignedSum(const Decimal& a, const Decimal& b, bool negateB, int scale)
{
    U256 ma, mb;
    int s;
    Align(a, b, ma, mb, s);
    // Subtraction is addition with b's sign flipped. Equal signs add magnitudes; otherwise the
    // smaller is taken from the larger, whose sign the result takes, because Subtract cannot go
    // below zero.
    bool na = a.units < 0, nb = (b.units < 0) != negateB;
    if (na == nb) {
        ma.Add(mb);
        return Finish(na, ma, s, scale, false);
    }
    if (ma.Compare(mb) >= 0) {
        ma.Subtract(mb);
        return Finish(na, ma, s, scale, false);
    }
    mb.Subtract(ma);
    return Finish(nb, mb, s, scale, false);
}
}  // namespace

__int128 PowerOfTen(int n)
{
    // A table: keys are read and sums added on every row.
    static const auto powers = [] {
        // Built once, on first use. 10^38 is the largest power of ten an __int128 holds, so n must
        // lie in 0 to 38.
        std::array<__int128, 39> p{};
        p[0] = 1;
        for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
        return p;
    }();
    return powers[static_cast<size_t>(n)];
}

// Accepts surrounding spaces, a sign, digits with at most one point, and an exponent; anything
// left over makes the whole text fail. "5." and ".5" are numbers, "." and "1e" are not.
std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    size_t k = 0, e = text.size();
    while (k < e && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    while (e > k && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    bool negative = false;
    if (k < e && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    U256 m;
    int digits = 0, fraction = 0;
    bool any = false, point = false;
    for (; k < e; ++k) {
        char c = text[k];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        any = true;
        if (point) ++fraction;
        // Leading zeros are not counted, so they never use up the 76 digits that m can hold
        // without overflow.
        if (digits || c != '0') ++digits;
        if (digits > 76) return std::nullopt;
        m.MulAdd(10, static_cast<uint64_t>(c - '0'));
    }
    if (!any) return std::nullopt;
    int exponent = 0;
    if (k < e && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        bool minus = false;
        if (k < e && (text[k] == '+' || text[k] == '-')) minus = text[k++] == '-';
        if (k == e) return std::nullopt;
        for (; k < e && std::isdigit(static_cast<unsigned char>(text[k])); ++k) {
            exponent = exponent * 10 + (text[k] - '0');
            // Stops early, which keeps the int from overflowing and bounds the scaling loops in
            // Finish.
            if (exponent > 400) return std::nullopt;
        }
        if (minus) exponent = -exponent;
    }
    if (k != e) return std::nullopt;
    // The exponent moves the point: "1.5e3" has units 15 and scale 1 - 3 = -2, which Finish later
    // multiplies out to 1500.
    int scale = fraction - exponent;
    // Zeros of the fraction beyond 38 digits are no data; digits there round.
    while (scale > 0 && !m.IsZero()) {
        // Divides a copy, so that m survives when the digit is not zero. Shorter fractions lose
        // their trailing zeros too: "1.50" comes out as 15 at scale 1.
        U256 t = m;
        if (t.DivSmall(10) != 0) break;
        m = t;
        --scale;
    }
    // Zero keeps its written scale within 0 to 38, so "0.00" has scale 2.
    if (m.IsZero()) return Decimal{0, std::clamp(scale, 0, 38)};
    if (scale > 38) return Finish(negative, m, scale, 38, false);
    return Finish(negative, m, scale, std::max(scale, 0), false);
}

std::optional<Decimal> Decimal::OfDouble(double d)
{
    if (!std::isfinite(d)) return std::nullopt;
    char buf[64];
    // Takes the fewest digits that read back as the same double, so 0.1 becomes exactly 0.1 and
    // not its long binary expansion. Seventeen digits are enough for any finite double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return Parse(buf);
}

std::optional<Decimal> Decimal::Of(const Value& v)
{
    switch (v.kind) {
        case Value::Kind::Integer: return OfInt(v.integer);
        case Value::Kind::Real: return OfDouble(v.real);
        case Value::Kind::Text: return Parse(v.bytes);
        // A blob is taken to be a key as Key() writes it; OfKey rejects other bytes.
        case Value::Kind::Blob: return OfKey(v.bytes);
        default: return std::nullopt;
    }
}

std::optional<Decimal> Decimal::Rescaled(int to, bool cut) const
{
    return Finish(units < 0, U256::Of(Magnitude(units)), scale, to, cut);
}

// Looks at the units alone, whatever the scale: 999.99 has units 99999, below 10^5, and so fits
// precision 5.
bool Decimal::FitsPrecision(int precision) const { return Magnitude(units) < static_cast<U128>(PowerOfTen(precision)); }

// Counts the digits of the units, not of the text: zero has one, and so does 0.05 with its units
// of 5.
int Decimal::Digits() const
{
    int n = 1;
    for (U128 m = Magnitude(units); m >= 10; m /= 10) ++n;
    return n;
}

// Through the exact text there is a single rounding, in strtod; converting the units and then
// dividing by a power of ten could round more than once.
double Decimal::ToDouble() const { return std::strtod(ToText().c_str(), nullptr); }

std::string Decimal::ToText() const
{
    std::string digits;
    for (U128 m = Magnitude(units); m; m /= 10) digits.insert(digits.begin(), static_cast<char>('0' + m % 10));
    // Pads until one digit stands before the point: units 5 at scale 2 become "005", then "0.05".
    // Zero starts as an empty string and gets its "0" here.
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return units < 0 ? "-" + digits : digits;
}

namespace {
constexpr unsigned char kZeroKey = 0x80, kPositiveBase = 0xC0, kNegativeBase = 0x40;
}  // namespace

// Builds bytes whose unsigned order is the numeric order: a header with sign and exponent in base
// 100, then one byte per pair of digits. At scale 1, 1.5 becomes the pairs 01 and 50 with exponent
// 1, so the key is C1 03 64; -1.5 gives 3F FC 9B.
std::string Decimal::Key() const
{
    if (units == 0) return std::string(1, static_cast<char>(kZeroKey));
    std::string digits;
    int s = scale;
    U128 m = Magnitude(units);
    // Trailing zeros go, so equal values share one key whatever their scale; s may turn negative,
    // as for 100, which becomes 1 at -2. Zero has returned already, otherwise this loop would not
    // end.
    while (m % 10 == 0) {
        m /= 10;
        --s;
    }
    for (; m; m /= 10) digits.insert(digits.begin(), static_cast<char>('0' + m % 10));
    // Pairs of digits on both sides of the point.
    if (s % 2 != 0) {
        digits += '0';
        ++s;
    }
    if ((static_cast<int>(digits.size()) - s) % 2 != 0) digits.insert(digits.begin(), '0');
    int exponent = (static_cast<int>(digits.size()) - s) / 2;
    bool negative = units < 0;
    std::string key(1, static_cast<char>(negative ? kNegativeBase - exponent : kPositiveBase + exponent));
    for (size_t k = 0; k < digits.size(); k += 2) {
        int pair = (digits[k] - '0') * 10 + (digits[k + 1] - '0');
        // The low bit says that more pairs follow. It puts 1 (C1 02) before 1.5 (C1 03 64), and
        // once inverted it puts -1.5 before -1, where a bare prefix would sort the wrong way.
        auto byte = static_cast<unsigned char>(2 * pair + (k + 2 < digits.size() ? 1 : 0));
        key += static_cast<char>(negative ? ~byte : byte);
    }
    return key;
}

// Reverses Key() and accepts only its form: the right continuation bits, pairs up to 99, no zero
// pair at the end. The original scale is not in the key, so 1.50 returns as 15 at scale 1. Twenty
// pairs can occur because 38 digits may need a filling zero at both ends.
std::optional<Decimal> Decimal::OfKey(std::string_view key)
{
    if (key.empty() || key.size() > 21) return std::nullopt;
    auto header = static_cast<unsigned char>(key[0]);
    if (header == kZeroKey) return key.size() == 1 ? std::optional<Decimal>(Decimal{}) : std::nullopt;
    bool negative = header < kZeroKey;
    int exponent = negative ? kNegativeBase - header : header - kPositiveBase;
    size_t pairs = key.size() - 1;
    if (pairs == 0 || exponent < -19 || exponent > 19) return std::nullopt;
    // 38 digits at most: the pairs' digits, less the zero that completes the last pair.
    const U128 limit = static_cast<U128>(PowerOfTen(38));
    U128 m = 0;
    int s = 2 * (static_cast<int>(pairs) - exponent);
    for (size_t k = 1; k < key.size(); ++k) {
        auto byte = static_cast<unsigned char>(key[k]);
        if (negative) byte = static_cast<unsigned char>(~byte);
        bool last = k + 1 == key.size();
        unsigned pair = byte / 2;
        if ((byte & 1) != (last ? 0 : 1) || pair > 99 || (last && pair == 0)) return std::nullopt;
        // A last pair ending in zero behind the point gives only its first digit: for C1 03 64, s
        // starts at 2, the pair 50 adds a 5, and the result is 15 at scale 1. Taking the filling
        // zero along could push a 38-digit value over the limit.
        bool half = last && pair % 10 == 0 && s > 0;
        if (m >= limit / (half ? 10 : 100)) return std::nullopt;
        m = half ? m * 10 + pair / 10 : m * 100 + pair;
        if (half) --s;
    }
    // A negative s stands for zeros Key() left out before the point: C2 02 gives 1 with s = -2,
    // hence 100.
    for (; s < 0; ++s) {
        if (m >= limit / 10) return std::nullopt;
        m *= 10;
    }
    if (s > 38) return std::nullopt;
    auto units = static_cast<__int128>(m);
    return Decimal{negative ? -units : units, s};
}

Value ExactKeyValue(const Decimal& d) { return Value::Blob(d.Key()); }

std::optional<Decimal> AddDecimal(const Decimal& a, const Decimal& b, int scale) { return SignedSum(a, b, false, scale); }

std::optional<Decimal> SubtractDecimal(const Decimal& a, const Decimal& b, int scale)
{
    return SignedSum(a, b, true, scale);
}

std::optional<Decimal> MultiplyDecimal(const Decimal& a, const Decimal& b, int scale)
{
    // The full product has the sum of both scales and is rounded only once: 1.25 * 0.5 is 625 at
    // scale 3, which at scale 2 gives 0.63.
    return Finish((a.units < 0) != (b.units < 0), Multiply(Magnitude(a.units), Magnitude(b.units)), a.scale + b.scale,
                  scale, false);
}

std::optional<Decimal> DivideDecimal(const Decimal& a, const Decimal& b, int scale, bool roundQuotient)
{
    if (b.units == 0) throw ExecutionError(Msg(MsgId::DivideByZero), 0);
    // |a| / |b| digit by digit: the quotient of the units, then one digit per place of scale
    // (plus one to round on), each the count of |b| in ten times the remainder.
    U256 divisor = U256::Of(Magnitude(b.units)), rem = U256::Of(Magnitude(a.units));
    // The quotient of the units has scale a.scale - b.scale, and this is how many digits are still
    // needed. For 2 / 3 at scale 2 with rounding it is 3: the digits 666 become 0.67, while
    // without rounding two digits give 0.66.
    int places = scale + b.scale - a.scale + (roundQuotient ? 1 : 0);
    // Digits of the dividend below the last wanted place cannot change the truncated quotient, so
    // they are dropped beforehand.
    for (; places < 0; ++places) rem.DivSmall(10);
    U256 q;
    // The whole part: |a| < 10^38 and |b| >= 1, so it is found by long division in base 10.
    {
        U256 whole;
        U256 r;
        std::string digits;
        for (U128 m = rem.Low(); m; m /= 10) digits.insert(digits.begin(), static_cast<char>('0' + m % 10));
        for (char c : digits) {
            r.MulAdd(10, static_cast<uint64_t>(c - '0'));
            uint64_t digit = 0;
            // The remainder was below the divisor before its next digit came in, so this runs at
            // most nine times.
            while (r.Compare(divisor) >= 0) {
                r.Subtract(divisor);
                ++digit;
            }
            whole.MulAdd(10, digit);
        }
        q = whole;
        rem = r;
    }
    for (int k = 0; k < places; ++k) {
        rem.MulAdd(10);
        uint64_t digit = 0;
        while (rem.Compare(divisor) >= 0) {
            rem.Subtract(divisor);
            ++digit;
        }
        if (!q.MulAdd(10, digit) || q.High()) return std::nullopt;
    }
    bool negative = (a.units < 0) != (b.units < 0);
    // Finish removes the extra digit and rounds on it; without one the scales are equal and the
    // quotient stays truncated.
    return Finish(negative, q, scale + (roundQuotient ? 1 : 0), scale, !roundQuotient);
}

std::optional<Decimal> ModuloDecimal(const Decimal& a, const Decimal& b, int scale)
{
    if (b.units == 0) throw ExecutionError(Msg(MsgId::DivideByZero), 0);
    U256 ma, mb;
    int s;
    Align(a, b, ma, mb, s);
    // The remainder is taken in 128 bits, so operands that outgrow them once aligned give no
    // result. Otherwise -7.5 modulo 2 aligns to 75 and 20, leaves 15 and answers -1.5.
    if (ma.High() || mb.High()) return std::nullopt;
    U128 r = ma.Low() % mb.Low();  // the remainder takes the dividend's sign
    return Finish(a.units < 0, U256::Of(r), s, scale, false);
}

int CompareDecimal(const Decimal& a, const Decimal& b)
{
    // At the larger scale the difference loses no digits, so 1.5 and 1.50 compare as equal.
    std::optional<Decimal> d = SubtractDecimal(a, b, std::max(a.scale, b.scale));
    if (!d) return a.units < 0 ? -1 : 1;  // only values of opposite signs can be that far apart
    return d->Sign();
}

}  // namespace engine
