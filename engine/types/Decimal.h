#pragma once
// Exact decimal numbers of up to 38 digits, as decimal, numeric and money compute: a 128-bit
// count of units of 10^-scale. Every step to a smaller scale rounds half away from zero (or
// cuts, where asked), as SQL Server rounds.
#include <optional>
#include <string>
#include <string_view>

#include "Value.h"

namespace engine {

struct Decimal {
    __int128 units = 0;  // the value times 10^scale
    int scale = 0;  // 0 .. 38

    static Decimal OfInt(int64_t n) { return {n, 0}; }
    // "[+-]digits[.digits][e[+-]n]" exactly, blanks around it allowed; nothing for another
    // text or one whose digits do not fit 38 after trailing zeros of the fraction are dropped.
    static std::optional<Decimal> Parse(std::string_view text);
    // The shortest decimal that reads back as the double (0.1 is 0.1, not 0.1000000000000000055).
    static std::optional<Decimal> OfDouble(double d);  // nothing for an infinity, NaN or a value past 38 digits
    // An integer, real or number text as a decimal; nothing for what is none.
    static std::optional<Decimal> Of(const Value& v);

    // At another scale: rounded half away from zero (or cut) when it is smaller. Nothing when
    // the value does not fit 38 digits there.
    std::optional<Decimal> Rescaled(int to, bool cut = false) const;
    // Whether the value has at most `precision` digits at its scale.
    bool FitsPrecision(int precision) const;
    int Digits() const;  // the digits of the units (0 has one)
    int Sign() const { return units < 0 ? -1 : units > 0 ? 1 : 0; }
    double ToDouble() const;
    // With exactly `scale` decimals: "-1.50", "0.05", "12".
    std::string ToText() const;

    // The form SQLite holds an exact value in (columns, variables, parameters, intermediate
    // results): bytes that compare as the values compare, equal values alike whatever their
    // scale, so SQLite's comparisons, indexes, GROUP BY and DISTINCT see the exact value. A
    // header byte (sign and the power of 100 of the first digit pair), then the value's pairs of
    // decimal digits, each 2d+1 but the last 2d (the whole complemented for a negative value);
    // zero is the header alone. At most 21 bytes.
    std::string Key() const;
    // The value of such bytes; nothing for bytes that are no key.
    static std::optional<Decimal> OfKey(std::string_view key);
};

// An exact value as SQLite holds it (a blob of its Key).
Value ExactKeyValue(const Decimal& d);

// 10^n for n from 0 to 38.
__int128 PowerOfTen(int n);

// Exact arithmetic to a result scale: the exact value rounded half away from zero (a quotient cut,
// as decimal division cuts, unless roundQuotient) to `scale` digits. Nothing when a value leaves
// 38 digits; a quotient by zero throws 8134.
std::optional<Decimal> AddDecimal(const Decimal& a, const Decimal& b, int scale);
std::optional<Decimal> SubtractDecimal(const Decimal& a, const Decimal& b, int scale);
std::optional<Decimal> MultiplyDecimal(const Decimal& a, const Decimal& b, int scale);
std::optional<Decimal> DivideDecimal(const Decimal& a, const Decimal& b, int scale, bool roundQuotient = false);
std::optional<Decimal> ModuloDecimal(const Decimal& a, const Decimal& b, int scale);
int CompareDecimal(const Decimal& a, const Decimal& b);

}  // namespace engine
