#include "SQLIntegerList.h"

#include <cstdint>

namespace {

bool IsBlank(wchar_t C) { return C == L' ' || C == L'\t'; }

// The item as a 32-bit number; false for anything that is not one.
bool ReadInteger(const String& AItem, int& AValue)
{
    size_t at = 0;
    size_t end = AItem.size();
    while (at < end && IsBlank(AItem[at])) ++at;
    while (end > at && IsBlank(AItem[end - 1])) --end;
    const bool negative = at < end && AItem[at] == L'-';
    if (negative) ++at;
    if (at == end) return false;
    std::int64_t value = 0;
    for (; at < end; ++at) {
        if (AItem[at] < L'0' || AItem[at] > L'9') return false;
        value = value * 10 + (AItem[at] - L'0');
        if (value > std::int64_t{INT32_MAX} + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    AValue = static_cast<int>(value);
    return true;
}

}  // namespace

String SQLIntegerList(const String& ACSV, const String& ARoutine)
{
    String result;
    if (ACSV.empty()) return result;
    size_t start = 0;
    while (true) {
        const size_t comma = ACSV.find(L',', start);
        const String item = ACSV.substr(start, comma == String::npos ? String::npos : comma - start);
        int value = 0;
        if (!ReadInteger(item, value))
            throw EConvertError(ARoutine + L": the list \"" + ACSV + L"\" holds something other than whole numbers");
        if (!result.empty()) result += L",";
        result += IntToStr(value);
        if (comma == String::npos) return result;
        start = comma + 1;
    }
}
