/*
 * Implements exact currency arithmetic and a tagged variant value with its conversions. An amount
 * is a 64-bit count of 1/10,000 units; products, quotients and parsed text are worked out in 128
 * bits, rounded half to even and range-checked before they are narrowed. A variant's type tag
 * decides which field holds its payload, so each conversion looks at the tag first. AsType and the
 * comparison are built on the To... members, and integer results go through IntegerValue. Text is
 * read and written with the process-wide FormatSettings unless a currency routine is given its
 * own, and the free functions at the end mostly forward to the members.
 */
#include "Variants.h"

#include <cmath>
#include <cwchar>
#include <limits>

namespace {

using Int128 = __int128;

// EInvalidOp belongs to the math errors, not to the EVariantError family, so a handler for variant
// errors does not catch it.
[[noreturn]] void RaiseCurrencyOverflow() { throw EInvalidOp(L"Invalid floating point operation"); }

std::int64_t CheckedCurrency(Int128 scaled)
{
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min()) {
        RaiseCurrencyOverflow();
    }
    return static_cast<std::int64_t>(scaled);
}

// numerator / denominator rounded to the nearest integer, halves to the even one.
Int128 DivideRoundingHalfEven(Int128 numerator, Int128 denominator)
{
    // The sign moves to the numerator, because the remainder steps below need a positive
    // denominator; operator/= can pass a negative one.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    // C++ division truncates toward zero, so a negative remainder is turned into floor form. For
    // -25 / 10 the pair -2, -5 becomes -3, 5; that is a tie with an odd quotient, and the result
    // is -2.
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    // Now numerator = quotient * denominator + remainder with 0 <= remainder < denominator.
    const Int128 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) quotient += 1;
    return quotient;
}

// A float rounded to an integer, halves to the even one (the FPU's default rounding).
std::int64_t RoundHalfEven(double value, double limit)
{
    // The test is >= because the limit itself, 2^63, no longer fits. NaN and infinities are
    // refused here too, since casting them to an integer is undefined.
    if (!std::isfinite(value) || std::fabs(value) >= limit) RaiseCurrencyOverflow();
    // nearbyint follows the current rounding mode, so halves go to even only while that mode is
    // the default.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// The largest int64 has no exact double and would round up to this value, which is why range tests
// on doubles use it with >=.
constexpr double Int64Limit = 9223372036854775808.0;  // 2^63

}  // namespace

// ---------------------------------------------------------------------------------------------
// Currency.

Currency::Currency(long long value) : FScaled(CheckedCurrency(static_cast<Int128>(value) * Scale)) {}

// Scaling comes before rounding, so four decimals survive: 0.03125 becomes 312.5 units, then 312,
// which is 0.0312.
Currency::Currency(double value) : FScaled(RoundHalfEven(value * Scale, Int64Limit)) {}

// 2.5 gives 2 and 3.5 gives 4. The quotient is smaller than the stored count, so it needs no range
// check.
std::int64_t Currency::Round() const { return static_cast<std::int64_t>(DivideRoundingHalfEven(FScaled, Scale)); }

// Widened before negating, as the lowest int64 has no positive counterpart; that amount raises
// instead of overflowing.
Currency Currency::operator-() const { return FromScaled(CheckedCurrency(-static_cast<Int128>(FScaled))); }

Currency& Currency::operator+=(Currency other)
{
    FScaled = CheckedCurrency(static_cast<Int128>(FScaled) + other.FScaled);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    FScaled = CheckedCurrency(static_cast<Int128>(FScaled) - other.FScaled);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    // The raw product carries the scale twice, so one division removes it: 1.5 * 2.25 is 15000 *
    // 22500 / 10000 = 33750, or 3.375.
    FScaled = CheckedCurrency(DivideRoundingHalfEven(static_cast<Int128>(FScaled) * other.FScaled, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    // Must come before the division, because an integer division by zero is undefined rather than
    // an exception.
    if (other.FScaled == 0) throw EZeroDivide(L"Floating point division by zero");
    // Multiplying by Scale first keeps four decimals in the quotient: 1 / 3 is 10000 * 10000 /
    // 30000, rounded to 3333, or 0.3333.
    FScaled = CheckedCurrency(DivideRoundingHalfEven(static_cast<Int128>(FScaled) * Scale, other.FScaled));
    return *this;
}

String CurrToStr(Currency value, const TFormatSettings& settings)
{
    // Every digit of the amount, without trailing zeros of the fraction.
    const std::int64_t scaled = value.Scaled();
    // Negated as unsigned, so the lowest int64 also gets its correct magnitude.
    const auto magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    String text = std::to_wstring(magnitude / Currency::Scale);
    // Adding Scale and cutting off the leading 1 keeps the fraction's leading zeros: 1.05 is 10500
    // units, the remainder 500 becomes 10500, then "0500", and finally "05".
    String fraction = std::to_wstring(magnitude % Currency::Scale + Currency::Scale).substr(1);
    while (!fraction.empty() && fraction.back() == L'0') fraction.pop_back();
    if (!fraction.empty()) text += settings.DecimalSeparator + fraction;
    return scaled < 0 ? L"-" + text : text;
}

String CurrToStr(Currency value) { return CurrToStr(value, FormatSettings); }

// Accepts blanks at both ends, a sign, digits with at most one decimal separator, and an exponent.
// The output is written only on success, so a caller's value survives a failed read.
bool TryStrToCurr(const String& s, Currency& value, const TFormatSettings& settings)
{
    // Read digits exactly into a decimal mantissa and exponent, then scale once.
    std::size_t i = 0;
    while (i < s.size() && s[i] == L' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
    Int128 mantissa = 0;
    // The text's value is mantissa * 10^exponent. "12.345" gives 12345 and -3; adding 4 below
    // makes the exponent 1, hence 123450 units.
    int exponent = 0;
    int digits = 0;
    bool seenSeparator = false;
    for (; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c >= L'0' && c <= L'9') {
            // Digits beyond what any amount can hold only matter as zeros or for rounding.
            if (mantissa < static_cast<Int128>(1e30)) {
                // The limit on the mantissa leaves ample room in 128 bits for this step.
                mantissa = mantissa * 10 + (c - L'0');
                if (seenSeparator) --exponent;
            } else if (!seenSeparator) {
                // An integer digit that is dropped still counts as a decimal place; a dropped
                // fraction digit changes nothing.
                ++exponent;
            }
            // Counts dropped digits as well. It lets ".5" and "5." pass while a lone separator or
            // sign fails.
            ++digits;
        } else if (c == settings.DecimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negativeExponent = s[i++] == L'-';
        int e = 0;
        int exponentDigits = 0;
        while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') {
            // Stops growing at four digits, so a long exponent cannot overflow the int; the
            // remaining digits are still consumed.
            if (e < 1000) e = e * 10 + (s[i] - L'0');
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
        exponent += negativeExponent ? -e : e;
    }
    while (i < s.size() && s[i] == L' ') ++i;
    if (i != s.size()) return false;

    exponent += 4;  // to units of 1/10,000
    Int128 scaled = mantissa;
    if (exponent >= 0) {
        for (int k = 0; k < exponent; ++k) {
            // Checked before each step, so the product always fits in 128 bits. A count already
            // above the 64-bit range can only grow further out of it.
            if (scaled > std::numeric_limits<std::int64_t>::max()) return false;
            scaled *= 10;
        }
    } else {
        Int128 divisor = 1;
        // The cap keeps the divisor within 128 bits. The mantissa is so much smaller by then that
        // the quotient rounds to zero anyway.
        for (int k = 0; k < -exponent && divisor < static_cast<Int128>(1e36); ++k) divisor *= 10;
        scaled = DivideRoundingHalfEven(scaled, divisor);
    }
    if (negative) scaled = -scaled;
    // The sign is applied first, so the lowest int64 count, whose magnitude is one above the
    // maximum, is still accepted.
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min()) {
        return false;
    }
    value = Currency::FromScaled(static_cast<std::int64_t>(scaled));
    return true;
}

bool TryStrToCurr(const String& s, Currency& value) { return TryStrToCurr(s, value, FormatSettings); }

Currency StrToCurr(const String& s, const TFormatSettings& settings)
{
    Currency value;
    if (!TryStrToCurr(s, value, settings)) throw EConvertError(L"'%s' is not a valid floating point value", {s});
    return value;
}

Currency StrToCurr(const String& s) { return StrToCurr(s, FormatSettings); }

// The default also stands in for text that is a number but out of range, not just for unreadable
// text.
Currency StrToCurrDef(const String& s, Currency defaultValue, const TFormatSettings& settings)
{
    Currency value;
    return TryStrToCurr(s, value, settings) ? value : defaultValue;
}

Currency StrToCurrDef(const String& s, Currency defaultValue) { return StrToCurrDef(s, defaultValue, FormatSettings); }

// ---------------------------------------------------------------------------------------------
// Variant.

namespace {

// These types keep their plain value in FInt. Boolean and currency use FInt too but are left out,
// since their content needs translating first.
bool IsIntegerType(TVarType type)
{
    switch (type) {
        case varSmallint:
        case varInteger:
        case varShortInt:
        case varByte:
        case varWord:
        case varLongWord:
        case varInt64:
        case varUInt64: return true;
        default: return false;
    }
}

// Dates count as floats because their payload is in FFloat; code that must tell them apart tests
// varDate first.
bool IsFloatType(TVarType type) { return type == varSingle || type == varDouble || type == varDate; }

[[noreturn]] void RaiseOverflow() { throw EVariantOverflowError(L"Variant overflow"); }

}  // namespace

// The text must not lie in this variant's own string, which TextBuffer resizes before the copy.
void Variant::AssignText(const wchar_t* text, std::size_t length) { std::wmemcpy(TextBuffer(length), text, length); }

// Turns the variant into a string and resets the other payload fields, so nothing of the former
// value remains. The caller fills all length characters; the pointer holds only until the string
// changes again.
wchar_t* Variant::TextBuffer(std::size_t length)
{
    FType = varUString;
    FInt = 0;
    FFloat = 0;
    FString.resize(length);
    if (!FItems.empty()) FItems.clear();
    FLowBound = 0;
    return FString.data();
}

Variant Variant::MakeNull()
{
    Variant v;
    v.FType = varNull;
    return v;
}

Variant Variant::FromDateTime(TDateTime value)
{
    // The constructor stores the number; only the tag changes, which makes ToString write it as a
    // date.
    Variant v(value);
    v.FType = varDate;
    return v;
}

Variant Variant::ArrayOf(std::initializer_list<Variant> items) { return ArrayOf(std::vector<Variant>(items)); }

Variant Variant::ArrayOf(std::vector<Variant> items, int lowBound)
{
    Variant v;
    v.FType = varArray | varVariant;
    v.FItems = std::move(items);
    v.FLowBound = lowBound;
    return v;
}

void Variant::RaiseCastError(TVarType target) const
{
    throw EVariantTypeCastError(L"Could not convert variant of type (%s) into type (%s)",
                                {VarTypeAsText(FType), VarTypeAsText(target)});
}

// The target only names the type in the error message. Its range is not checked here, so callers
// that narrow do that themselves. Null and arrays fall through to the cast error.
std::int64_t Variant::IntegerValue(TVarType target) const
{
    if (FType == varEmpty) return 0;
    if (IsIntegerType(FType)) return FInt;
    // True converts to -1, although AsType stores it as 1.
    if (FType == varBoolean) return FInt != 0 ? -1 : 0;
    if (FType == varCurrency) return Currency::FromScaled(FInt).Round();
    if (IsFloatType(FType)) {
        if (!std::isfinite(FFloat) || std::fabs(FFloat) >= Int64Limit) RaiseOverflow();
        return static_cast<std::int64_t>(std::nearbyint(FFloat));
    }
    if (IsString()) {
        std::int64_t i = 0;
        // Read as an integer first, since a double would lose digits beyond 2^53. The second
        // attempt lets "2.5" through as 2.
        if (TryStrToInt64(FString, i)) return i;
        double d = 0;
        if (TryStrToFloat(FString, d, FormatSettings) && std::isfinite(d) && std::fabs(d) < Int64Limit) {
            return static_cast<std::int64_t>(std::nearbyint(d));
        }
    }
    RaiseCastError(target);
}

int Variant::ToInteger() const
{
    const std::int64_t value = IntegerValue(varInteger);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) RaiseOverflow();
    return static_cast<int>(value);
}

std::int64_t Variant::ToInt64() const { return IntegerValue(varInt64); }

double Variant::ToDouble() const
{
    if (FType == varEmpty) return 0;
    if (IsFloatType(FType)) return FFloat;
    if (IsIntegerType(FType) || FType == varBoolean) return static_cast<double>(IntegerValue(varDouble));
    if (FType == varCurrency) return Currency::FromScaled(FInt).ToDouble();
    if (IsString()) {
        double d = 0;
        if (TryStrToFloat(FString, d, FormatSettings)) return d;
    }
    RaiseCastError(varDouble);
}

Currency Variant::ToCurrency() const
{
    if (FType == varEmpty) return Currency();
    if (FType == varCurrency) return Currency::FromScaled(FInt);
    if (IsIntegerType(FType) || FType == varBoolean) return Currency(static_cast<long long>(IntegerValue(varCurrency)));
    if (IsFloatType(FType)) return Currency(FFloat);
    if (IsString()) {
        Currency c;
        if (TryStrToCurr(FString, c, FormatSettings)) return c;
    }
    RaiseCastError(varCurrency);
}

bool Variant::ToBoolean() const
{
    if (FType == varEmpty) return false;
    // A currency needs no unscaling here, as its count is zero exactly when the amount is.
    if (FType == varBoolean || IsIntegerType(FType) || FType == varCurrency) return FInt != 0;
    if (IsFloatType(FType)) return FFloat != 0;
    if (IsString()) {
        if (SameText(FString, L"True")) return true;
        if (SameText(FString, L"False")) return false;
        double d = 0;
        if (TryStrToFloat(FString, d, FormatSettings)) return d != 0;
    }
    RaiseCastError(varBoolean);
}

String Variant::ToString() const
{
    if (FType == varEmpty) return String();
    if (IsString()) return FString;
    if (FType == varBoolean) return FInt != 0 ? L"True" : L"False";
    // Must precede the general integer case, which would print the upper half of the unsigned
    // range as negative.
    if (FType == varUInt64) return std::to_wstring(static_cast<std::uint64_t>(FInt));
    if (IsIntegerType(FType)) return IntToStr(FInt);
    if (FType == varCurrency) return CurrToStr(Currency::FromScaled(FInt));
    // Must precede the float case, because IsFloatType also holds for dates.
    if (FType == varDate) return DateTimeToStr(FFloat);
    if (IsFloatType(FType)) return FloatToStr(FFloat);
    RaiseCastError(varUString);
}

TDateTime Variant::ToDateTime() const
{
    if (FType == varEmpty) return 0;
    if (IsString()) {
        TDateTime d = 0;
        if (TryStrToDateTime(FString, d)) return d;
        RaiseCastError(varDate);
    }
    if (FType == varNull || IsArray()) RaiseCastError(varDate);
    return ToDouble();
}

// Only the payload field of the target type is filled, and the tag is set last. A value already of
// that type is returned as a copy.
Variant Variant::AsType(TVarType type) const
{
    if (type == FType) return *this;
    Variant result;
    switch (type) {
        case varEmpty: return result;
        case varNull: return MakeNull();
        case varSmallint:
        case varShortInt:
        case varByte:
        case varWord:
        case varLongWord:
        case varInteger: {
            const std::int64_t value = IntegerValue(type);
            std::int64_t low = std::numeric_limits<int>::min();
            std::int64_t high = std::numeric_limits<int>::max();
            if (type == varSmallint) low = -32768, high = 32767;
            if (type == varShortInt) low = -128, high = 127;
            if (type == varByte) low = 0, high = 255;
            if (type == varWord) low = 0, high = 65535;
            if (type == varLongWord) low = 0, high = 4294967295LL;
            // Rounding has already happened, so 2.5 as varByte gives 2, while 300 raises the
            // overflow error.
            if (value < low || value > high) RaiseOverflow();
            result.FInt = value;
            break;
        }
        case varInt64:
        case varUInt64: result.FInt = IntegerValue(type); break;
        case varSingle:
        case varDouble: result.FFloat = ToDouble(); break;
        case varDate: result.FFloat = ToDateTime(); break;
        case varCurrency: result.FInt = ToCurrency().Scaled(); break;
        case varBoolean: result.FInt = ToBoolean() ? 1 : 0; break;
        case varOleStr:
        case varString:
        case varUString: result.FString = ToString(); break;
        default: RaiseCastError(type);
    }
    result.FType = type;
    return result;
}

const std::vector<Variant>& Variant::Items() const
{
    if (!IsArray()) throw EVariantInvalidArgError(L"Invalid argument");
    return FItems;
}

int Variant::LowBound() const
{
    // Called only for its check, which raises for a variant that is no array.
    Items();
    return FLowBound;
}

// An empty array answers one less than its low bound, so a loop from low to high does not run.
int Variant::HighBound() const { return FLowBound + static_cast<int>(Items().size()) - 1; }

const Variant& Variant::operator[](int index) const
{
    const auto& items = Items();
    if (index < FLowBound || index - FLowBound >= static_cast<int>(items.size())) {
        throw EVariantBadIndexError(L"Variant or safe array index out of bounds");
    }
    return items[static_cast<std::size_t>(index - FLowBound)];
}

// Shares the bounds check of the const version; casting const away is valid because this object is
// not const.
Variant& Variant::operator[](int index) { return const_cast<Variant&>(static_cast<const Variant&>(*this)[index]); }

bool Variant::operator==(const Variant& other) const
{
    // Null equals only Null, and is settled first because the conversions below would raise for
    // it.
    if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
    if (IsArray() || other.IsArray()) {
        return IsArray() && other.IsArray() && FLowBound == other.FLowBound && FItems == other.FItems;
    }
    if (IsEmpty() && other.IsEmpty()) return true;
    // Empty counts as empty text beside a string, and as zero beside a number.
    const bool textual = (IsString() || IsEmpty()) && (other.IsString() || other.IsEmpty());
    if (textual) return ToString() == other.ToString();
    try {
        if (FType == varCurrency || other.FType == varCurrency) {
            // Compared as currency to stay exact; with a float on either side both become doubles
            // instead.
            if (!IsFloatType(FType) && !IsFloatType(other.FType)) return ToCurrency() == other.ToCurrency();
        }
        const bool integral = (IsIntegerType(FType) || FType == varBoolean || FType == varEmpty) &&
                              (IsIntegerType(other.FType) || other.FType == varBoolean || other.FType == varEmpty);
        // Compared as 64-bit integers, because doubles would make large neighbouring values equal.
        // A Boolean True matches -1 here.
        if (integral) return ToInt64() == other.ToInt64();
        return ToDouble() == other.ToDouble();
    } catch (const EVariantError&) {
        return false;  // a text that is no number differs from every number
    }
}

// ---------------------------------------------------------------------------------------------

Variant Null() { return Variant::MakeNull(); }

Variant Unassigned() { return Variant(); }

TVarType VarType(const Variant& value) { return value.VarType(); }

bool VarIsNull(const Variant& value) { return value.IsNull(); }

bool VarIsEmpty(const Variant& value) { return value.IsEmpty(); }

// Null is not clear: the test is the same as VarIsEmpty.
bool VarIsClear(const Variant& value) { return value.IsEmpty(); }

bool VarIsArray(const Variant& value) { return value.IsArray(); }

bool VarIsStr(const Variant& value) { return value.IsString(); }

// Dates and Booleans do not count as numeric, though both convert to numbers.
bool VarIsNumeric(const Variant& value)
{
    const TVarType type = value.VarType();
    return IsIntegerType(type) || type == varSingle || type == varDouble || type == varCurrency;
}

// Null gives empty text here, whereas ToString raises a cast error for it.
String VarToStr(const Variant& value) { return value.IsNull() ? String() : value.ToString(); }

String VarToStrDef(const Variant& value, const String& defaultValue)
{
    // Only Null takes the default; an Empty variant still gives empty text.
    return value.IsNull() ? defaultValue : value.ToString();
}

Variant VarFromDateTime(TDateTime value) { return Variant::FromDateTime(value); }

TDateTime VarToDateTime(const Variant& value) { return value.ToDateTime(); }

Variant VarAsType(const Variant& value, TVarType type) { return value.AsType(type); }

Variant VarArrayOf(std::initializer_list<Variant> items) { return Variant::ArrayOf(items); }

int VarArrayLowBound(const Variant& value, int dim)
{
    // Arrays here have a single dimension, so 1 is the only valid number.
    if (dim != 1) throw EVariantInvalidArgError(L"Invalid argument");
    return value.LowBound();
}

int VarArrayHighBound(const Variant& value, int dim)
{
    if (dim != 1) throw EVariantInvalidArgError(L"Invalid argument");
    return value.HighBound();
}

String VarTypeAsText(TVarType type)
{
    // The array flag is masked off and the element type named after it, as in "Array Variant".
    if ((type & varArray) != 0) return L"Array " + VarTypeAsText(type & varTypeMask);
    switch (type) {
        case varEmpty: return L"Empty";
        case varNull: return L"Null";
        case varSmallint: return L"Smallint";
        case varInteger: return L"Integer";
        case varSingle: return L"Single";
        case varDouble: return L"Double";
        case varCurrency: return L"Currency";
        case varDate: return L"Date";
        case varOleStr: return L"OleStr";
        case varBoolean: return L"Boolean";
        case varVariant: return L"Variant";
        case varShortInt: return L"ShortInt";
        case varByte: return L"Byte";
        case varWord: return L"Word";
        case varLongWord: return L"LongWord";
        case varInt64: return L"Int64";
        case varUInt64: return L"UInt64";
        case varString: return L"String";
        case varUString: return L"UnicodeString";
        default: return L"$" + IntToHex(static_cast<std::int32_t>(type), 4);
    }
}
