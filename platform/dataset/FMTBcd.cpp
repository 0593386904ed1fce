#include "FMTBcd.h"

#include <charconv>
#include <cmath>
#include <string>

bool TBcd::TryFromString(const String& text, TBcd& value)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    size_t digits = 0, points = 0;
    for (size_t j = i; j < text.size(); ++j) {
        if (text[j] >= L'0' && text[j] <= L'9')
            ++digits;
        else if (text[j] == L'.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    value.FText = text[0] == L'+' ? text.substr(1) : text;
    return true;
}

TBcd TBcd::FromString(const String& text)
{
    TBcd value;
    if (!TryFromString(text, value)) throw EConvertError(L"'" + text + L"' is not a valid BCD value");
    return value;
}

bool IsCurrencyExact(const String& text)
{
    // Past four decimals only zeros (the currency's reading would round them), and within the
    // currency's range.
    const size_t point = text.find(L'.');
    if (point != String::npos && point + 5 < text.size() && text.find_first_not_of(L'0', point + 5) != String::npos)
        return false;
    Currency ignored;
    return TryStrToCurr(text, ignored, TFormatSettings{});
}

TBcd VarToBcd(const Variant& value)
{
    switch (value.VarType()) {
        case varSingle:
        case varDouble: {
            const double number = value.ToDouble();
            if (!std::isfinite(number)) throw EConvertError(L"'" + value.ToString() + L"' is not a valid BCD value");
            char buffer[400];
            const auto end = std::to_chars(buffer, buffer + sizeof(buffer), number, std::chars_format::fixed).ptr;
            return TBcd::FromString(String(buffer, end));
        }
        case varCurrency: {
            const std::int64_t scaled = value.ToCurrency().Scaled();
            const std::uint64_t magnitude =
                scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
            String fraction = std::to_wstring(magnitude % 10000);
            fraction.insert(0, 4 - fraction.size(), L'0');
            return TBcd::FromString((scaled < 0 ? L"-" : L"") + std::to_wstring(magnitude / 10000) + L"." + fraction);
        }
        default: break;
    }
    if (value.IsString()) {
        String text = Trim(value.ToString());
        TBcd bcd;
        if (TBcd::TryFromString(text, bcd)) return bcd;
        for (wchar_t& c : text)
            if (c == FormatSettings.DecimalSeparator) c = L'.';
        return TBcd::FromString(text);
    }
    return TBcd::FromString(std::to_wstring(value.ToInt64()));
}
