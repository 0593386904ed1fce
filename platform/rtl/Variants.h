#pragma once
// Currency (a fixed-point amount with four decimals) and Variant (a value of one of the
// class library's variant types, with its conversions).

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "DateUtils.h"
#include "SysUtils.h"

// ---------------------------------------------------------------------------------------------
// An amount held as a 64-bit integer: the value times 10,000. Sums and differences are exact;
// products, quotients and floats are rounded to four decimals, halves to the even neighbour.
// Results out of range raise EInvalidOp, division by zero EZeroDivide.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int value) : FScaled(static_cast<std::int64_t>(value) * Scale) {}
    Currency(long long value);
    Currency(double value);

    static constexpr Currency FromScaled(std::int64_t scaled)
    {
        Currency c;
        c.FScaled = scaled;
        return c;
    }
    constexpr std::int64_t Scaled() const { return FScaled; }
    double ToDouble() const { return static_cast<double>(FScaled) / Scale; }
    // The whole part, cut towards zero, and the value rounded like the class library's Round.
    std::int64_t Trunc() const { return FScaled / Scale; }
    std::int64_t Round() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t FScaled = 0;
};

String CurrToStr(Currency value);
String CurrToStr(Currency value, const TFormatSettings& settings);
// Digits with at most one decimal separator of the settings and an optional exponent; no
// thousand separators. Failures raise EConvertError ("'x' is not a valid floating point value").
bool TryStrToCurr(const String& s, Currency& value);
bool TryStrToCurr(const String& s, Currency& value, const TFormatSettings& settings);
Currency StrToCurr(const String& s);
Currency StrToCurr(const String& s, const TFormatSettings& settings);
Currency StrToCurrDef(const String& s, Currency defaultValue);
Currency StrToCurrDef(const String& s, Currency defaultValue, const TFormatSettings& settings);

class EVariantInvalidArgError : public EVariantError {
public:
    using EVariantError::EVariantError;
    String ClassName() const override { return L"EVariantInvalidArgError"; }
};

// ---------------------------------------------------------------------------------------------
// Variant type codes, as Windows numbers them.
using TVarType = std::uint16_t;
inline constexpr TVarType varEmpty = 0x0000;
inline constexpr TVarType varNull = 0x0001;
inline constexpr TVarType varSmallint = 0x0002;
inline constexpr TVarType varInteger = 0x0003;
inline constexpr TVarType varSingle = 0x0004;
inline constexpr TVarType varDouble = 0x0005;
inline constexpr TVarType varCurrency = 0x0006;
inline constexpr TVarType varDate = 0x0007;
inline constexpr TVarType varOleStr = 0x0008;
inline constexpr TVarType varBoolean = 0x000B;
inline constexpr TVarType varVariant = 0x000C;
inline constexpr TVarType varShortInt = 0x0010;
inline constexpr TVarType varByte = 0x0011;
inline constexpr TVarType varWord = 0x0012;
inline constexpr TVarType varLongWord = 0x0013;
inline constexpr TVarType varInt64 = 0x0014;
inline constexpr TVarType varUInt64 = 0x0015;
inline constexpr TVarType varString = 0x0100;
inline constexpr TVarType varUString = 0x0102;
inline constexpr TVarType varTypeMask = 0x0FFF;
inline constexpr TVarType varArray = 0x2000;

// A value of one of the types above. Conversions follow the class library: Empty reads as 0,
// "" or false; Null converts to nothing (EVariantTypeCastError "Could not convert variant of
// type (Null) into type (Integer)") except through VarToStr; True is -1 as a number; floats
// become integers rounded half to even; texts are read with the process-wide format settings.
// Integers out of range raise EVariantOverflowError.
class Variant {
public:
    Variant() = default;  // Unassigned
    Variant(int value) : FType(varInteger), FInt(value) {}
    Variant(long value) : FType(varInteger), FInt(value) {}
    Variant(unsigned value) : FType(varLongWord), FInt(value) {}
    Variant(long long value) : FType(varInt64), FInt(value) {}
    Variant(double value) : FType(varDouble), FFloat(value) {}
    Variant(bool value) : FType(varBoolean), FInt(value ? 1 : 0) {}
    Variant(Currency value) : FType(varCurrency), FInt(value.Scaled()) {}
    Variant(const String& value) : FType(varUString), FString(value) {}
    Variant(String&& value) : FType(varUString), FString(std::move(value)) {}
    Variant(const wchar_t* value) : FType(varUString), FString(value ? value : L"") {}

    // Makes this a text, keeping the buffer it already holds: a dataset refilling the same row
    // of values then needs no allocation per value.
    void AssignText(const wchar_t* text, std::size_t length);
    // Makes this a text of length characters, kept in the buffer it already holds, and answers
    // that buffer (length + 1 characters, the last for a terminating zero) to be written into.
    wchar_t* TextBuffer(std::size_t length);
    // Make this a value of a plain type in place, the same as a new Variant of it, without
    // building and moving a temporary: a dataset writes each fetched value this way.
    void AssignNull() { AssignPlain(varNull, 0, 0); }
    void AssignInteger(int value) { AssignPlain(varInteger, value, 0); }
    void AssignInt64(long long value) { AssignPlain(varInt64, value, 0); }
    void AssignBoolean(bool value) { AssignPlain(varBoolean, value ? 1 : 0, 0); }
    void AssignDouble(double value) { AssignPlain(varDouble, 0, value); }
    void AssignCurrency(Currency value) { AssignPlain(varCurrency, value.Scaled(), 0); }
    void AssignDateTime(TDateTime value) { AssignPlain(varDate, 0, value); }

    static Variant MakeNull();
    static Variant FromDateTime(TDateTime value);
    static Variant ArrayOf(std::initializer_list<Variant> items);
    static Variant ArrayOf(std::vector<Variant> items, int lowBound = 0);

    TVarType VarType() const { return FType; }
    bool IsEmpty() const { return FType == varEmpty; }
    bool IsNull() const { return FType == varNull; }
    bool IsArray() const { return (FType & varArray) != 0; }
    bool IsString() const { return FType == varUString || FType == varOleStr || FType == varString; }

    int ToInteger() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    Currency ToCurrency() const;
    bool ToBoolean() const;
    String ToString() const;
    TDateTime ToDateTime() const;
    // The same value as another type; raises like the conversions above.
    Variant AsType(TVarType type) const;

    // Arrays: bounds and elements; an index out of the bounds raises EVariantBadIndexError.
    int LowBound() const;
    int HighBound() const;
    const Variant& operator[](int index) const;
    Variant& operator[](int index);

    // Null equals only Null; texts compare exactly; a text and a number compare as numbers.
    bool operator==(const Variant& other) const;

private:
    void AssignPlain(TVarType type, std::int64_t integer, double real)
    {
        FType = type;
        FInt = integer;
        FFloat = real;
        FString.clear();
        if (!FItems.empty()) FItems.clear();
        FLowBound = 0;
    }
    [[noreturn]] void RaiseCastError(TVarType target) const;
    std::int64_t IntegerValue(TVarType target) const;
    const std::vector<Variant>& Items() const;

    TVarType FType = varEmpty;
    std::int64_t FInt = 0;  // integers, Boolean (0/1), currency (scaled)
    double FFloat = 0;  // floats and dates
    String FString;
    std::vector<Variant> FItems;
    int FLowBound = 0;
};

Variant Null();
Variant Unassigned();

TVarType VarType(const Variant& value);
bool VarIsNull(const Variant& value);
bool VarIsEmpty(const Variant& value);
bool VarIsClear(const Variant& value);
bool VarIsArray(const Variant& value);
bool VarIsStr(const Variant& value);
bool VarIsNumeric(const Variant& value);
// Null becomes an empty text.
String VarToStr(const Variant& value);
String VarToStrDef(const Variant& value, const String& defaultValue);
Variant VarFromDateTime(TDateTime value);
TDateTime VarToDateTime(const Variant& value);
Variant VarAsType(const Variant& value, TVarType type);
Variant VarArrayOf(std::initializer_list<Variant> items);
int VarArrayLowBound(const Variant& value, int dim = 1);
int VarArrayHighBound(const Variant& value, int dim = 1);
// "Integer", "UnicodeString", "Null", ...; arrays as "Array " and the element type.
String VarTypeAsText(TVarType type);
