#pragma once
// An exact decimal number, as a BCD parameter carries it to the driver: the digits of the
// whole value, not rounded to the four decimals of a currency amount.
#include "SysUtils.h"
#include "Variants.h"

class TBcd {
public:
    TBcd() = default;  // 0

    // A text of an optional sign, digits and at most one '.' with digits on at least one side;
    // EConvertError for anything else.
    static TBcd FromString(const String& text);
    static bool TryFromString(const String& text, TBcd& value);

    // The value as text, '.' as the decimal separator.
    const String& ToString() const { return FText; }
    bool operator==(const TBcd&) const = default;

private:
    String FText = L"0";
};

// Whether a decimal text ("-12.3400", '.' as separator) is a currency amount exactly: at most
// four decimals that are not zero, within -922337203685477.5808 .. 922337203685477.5807.
bool IsCurrencyExact(const String& text);

// The BCD of a value: integers and currency amounts exactly, a float as the shortest decimal
// that reads back as the same float, a text as the number it writes (with '.' or the
// process's decimal separator). EConvertError for a value that is no number.
TBcd VarToBcd(const Variant& value);
