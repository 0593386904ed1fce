#pragma once
// T-SQL conversions between values, and date arithmetic on the server's date-time text.
#include <string>

#include "Value.h"

namespace engine {

// CAST/CONVERT: value to type, with CONVERT's style (-1 none). `from` is the value's type
// when known (it decides how numbers become text). Throws ConversionError with SQL Server's texts.
// With `store`, a text longer than the target raises 8152 instead of being cut (assignment to a column).
Value ConvertValue(const Value& v, const SqlType& to, int style = -1, const SqlType& from = {}, bool store = false);

// Days since 1900-01-01 (with the time as fraction) and back; day 0 is 1900-01-01.
double DateTimeToSerial(const DateTimeParts& p);
DateTimeParts SerialToDateTime(double serial);
// Reads a date-time from text in the forms SQL Server accepts by default; throws 241.
DateTimeParts TextToDateTime(const std::string& text);
DateTimeParts ValueToDateTime(const Value& v);

Value DateAdd(const std::string& part, int64_t n, const Value& date);
Value DateDiff(const std::string& part, const Value& a, const Value& b);
Value DatePart(const std::string& part, const Value& date);
std::string Now(bool utc = false);  // local (or UTC) time, server format

// "1.50" for a decimal with scale 2; integers as integers.
std::string NumberToText(const Value& v, const SqlType& from);

}  // namespace engine
