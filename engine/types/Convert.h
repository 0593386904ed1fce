#pragma once
// T-SQL conversions between values, and date arithmetic on the server's date-time text.
#include <chrono>
#include <string>
#include <string_view>

#include "Decimal.h"
#include "Value.h"

namespace engine {

// CAST/CONVERT: value to type, with CONVERT's style (-1 none). `from` is the value's type
// when known (it decides how numbers become text). Throws ConversionError with SQL Server's texts.
// With `store`, a text longer than the target raises 8152 instead of being cut (assignment to a column).
Value ConvertValue(const Value& v, const SqlType& to, int style = -1, const SqlType& from = {}, bool store = false);

// Whether a value stored into a column of type `to` (without a known type of its own) stays
// exactly as it is, so that ConvertValue(..., store) may be skipped: an integer within an integer
// type's range (not bit), an ASCII text within a varchar's or nvarchar's length.
bool StoresUnchanged(int64_t n, const SqlType& to);
bool StoresUnchanged(std::string_view text, const SqlType& to);

// Arithmetic's range of a number type: throws 8115 "Arithmetic overflow error converting `what` to
// data type ..." when a computed value lies outside it (an integer outside its type's bounds, a
// real where the result needed more than 64 bits, an infinite float, money beyond its bounds,
// decimal beyond its precision).
void CheckArithmeticRange(const Value& v, const SqlType& type, const char* what = "expression");

// A number (integer, real, number text) as an exact value of the exact type (decimal, numeric,
// money, smallmoney): at its scale, rounded half away from zero; nothing when it does not fit.
std::optional<Decimal> ExactValue(const Value& v, const SqlType& type);
// A decimal at an exact type's scale, rounded half away from zero; nothing when it does not fit.
std::optional<Decimal> ToExact(const Decimal& d, const SqlType& type);

// An exact value (as SQLite holds it, or a number an older file holds) as the engine hands it out:
// its digits at the type's scale ("922337203685477.5807"); any other value as it is.
void ShowExact(Value& v, const SqlType& type);

// Days since 1900-01-01 (with the time as fraction) and back; day 0 is 1900-01-01.
double DateTimeToSerial(const DateTimeParts& p);
DateTimeParts SerialToDateTime(double serial);
// Reads a date-time from text in the forms SQL Server accepts by default; throws 241.
// A text as datetime reads it (decimals 3), or as datetime2 does (7): DATEPART and DATEDIFF
// resolve a text so; both keep milliseconds. A CONVERT style (-1 for none) gives the order of
// a date of numbers.
constexpr int kDateTimeDecimals = 3, kDateTime2Decimals = 7;
DateTimeParts TextToDateTime(const std::string& text, int decimals = kDateTimeDecimals, int style = -1);
DateTimeParts ValueToDateTime(const Value& v, int decimals = kDateTimeDecimals, int style = -1);

Value DateAdd(const std::string& part, int64_t n, const Value& date);
Value DateDiff(const std::string& part, const Value& a, const Value& b);
Value DatePart(const std::string& part, const Value& date);
std::string Now(bool utc = false);  // local (or UTC) time, server format
std::string FormatTime(std::chrono::system_clock::time_point at, bool utc = false);  // the same for a moment kept

// "1.50" for a decimal with scale 2; integers as integers; money and float in CONVERT's style
// (-1 or 0: the default).
std::string NumberToText(const Value& v, const SqlType& from, int style = -1);

}  // namespace engine
