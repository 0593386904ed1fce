/*
 * Holds the driver's shared tools for copying text and bytes into a caller's buffers, turning
 * amounts and timestamps into text and back, and stepping a cursor through its rows. The copy
 * functions report the full length even when only a part fits, so a caller can enlarge the buffer
 * and ask again. A Cell is the common form of a value: CellFromValue fills one from a caller's
 * value, and Describe and the copy functions hand its contents out. BufferedCursor builds on
 * FetchRow and FinishResults, and its Next and Release see to it that the results are finished
 * once.
 */
#include "DriverSupport.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>

namespace driver {

using namespace dbxapi;

// The TextOut convention over characters that each widen to one UTF-16 unit.
template <class Char>
static DbxResult CopyChars(const Char* text, int32_t size, wchar_t* buffer, int32_t capacity, int32_t* length)
{
    // Set before the early return, so a call without a buffer can ask for the size.
    if (length) *length = size;
    // Without a buffer only an empty text counts as copied. With a buffer of capacity 0 even an
    // empty text fails, since the closing zero has no room.
    if (capacity <= 0 || !buffer) return size == 0 && !buffer ? DBX_OK : DBX_BUFFER_TOO_SMALL;
    // One place is kept for the closing zero: "Hotel" with a capacity of 5 gives "Hote", a length
    // of 5 and DBX_BUFFER_TOO_SMALL.
    const int32_t n = std::min(size, capacity - 1);
    std::copy_n(text, n, buffer);
    buffer[n] = L'\0';
    return n == size ? DBX_OK : DBX_BUFFER_TOO_SMALL;
}

DbxResult CopyText(const std::wstring& text, wchar_t* buffer, int32_t capacity, int32_t* length)
{
    return CopyChars(text.data(), static_cast<int32_t>(text.size()), buffer, capacity, length);
}

DbxResult CopyBytes(const std::string& bytes, uint8_t* buffer, int32_t capacity, int32_t* length)
{
    const auto size = static_cast<int32_t>(bytes.size());
    if (length) *length = size;
    // Bytes get no closing zero, so the whole capacity can be filled. A negative capacity counts
    // as 0, and the buffer is then not touched.
    const int32_t n = std::min(size, std::max(capacity, 0));
    if (n > 0) std::memcpy(buffer, bytes.data(), n);
    return n == size ? DBX_OK : DBX_BUFFER_TOO_SMALL;
}

void CopyName(const std::wstring& name, wchar_t (&target)[DbxNameCapacity])
{
    // A longer name is cut to DbxNameCapacity - 1 characters, and the result code that would tell
    // of it is dropped.
    CopyText(name, target, DbxNameCapacity, nullptr);
}

static bool SameName(const wchar_t* a, const wchar_t* b) { return a && _wcsicmp(a, b) == 0; }

ConnectParams ConnectParams::From(const wchar_t* const* names, const wchar_t* const* values, int32_t count)
{
    ConnectParams p;
    for (int32_t i = 0; i < count; ++i) {
        const wchar_t* name = names[i];
        // A null value becomes empty text, because a std::wstring cannot be built from a null
        // pointer.
        std::wstring value = values[i] ? values[i] : L"";
        // Case is ignored, a name not listed here is passed over, and of a repeated name the last
        // value stays.
        if (SameName(name, L"HostName"))
            p.HostName = value;
        else if (SameName(name, L"Database"))
            p.Database = value;
        else if (SameName(name, L"User_Name"))
            p.UserName = value;
        else if (SameName(name, L"Password"))
            p.Password = value;
        else if (SameName(name, L"ODBCDriver"))
            p.OdbcDriver = value;
    }
    return p;
}

bool EmbeddedFolder(const std::wstring& hostName, std::wstring& folder)
{
    static const std::wstring prefix = L"embedded:";
    // Only the start is compared, case ignored: "Embedded:Data" gives the folder "Data", and
    // "embedded:" alone gives an empty folder and still true.
    if (hostName.size() < prefix.size() || _wcsnicmp(hostName.c_str(), prefix.c_str(), prefix.size()) != 0)
        return false;
    folder = hostName.substr(prefix.size());
    return true;
}

std::wstring WithRecognisedText(ErrorKind kind, const std::wstring& text, const std::wstring& user)
{
    std::wstring phrase, sentence;
    switch (kind) {
        case ErrorKind::Other: return text;
        case ErrorKind::ConnectionLost:
            phrase = sentence = L"General network error";
            sentence += L".";
            break;
        case ErrorKind::ServerNotFound:
            phrase = sentence = L"SQL Server does not exist or access denied";
            sentence += L".";
            break;
        case ErrorKind::ConnectionFailure:
            phrase = sentence = L"Connection failure";
            sentence += L".";
            break;
        case ErrorKind::LoginFailed:
            phrase = L"Login failed for user";
            sentence = phrase + L" '" + user + L"'.";
            break;
    }
    // Text that already holds the phrase stays as it is, so the sentence is not put in front
    // twice. For a failed login the phrase leaves out the user, so a message that names another
    // user also counts.
    if (text.find(phrase) != std::wstring::npos) return text;
    return text.empty() ? sentence : sentence + L" " + text;
}

DbxResult Diagnostics::GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) const
{
    if (number) *number = error_.Number;
    return CopyText(error_.Text, buffer, capacity, length);
}

DbxResult Diagnostics::ReadMessage(int32_t index, int32_t* number, wchar_t* buffer, int32_t capacity,
                                   int32_t* length) const
{
    if (index < 0 || index >= MessageCount()) return DBX_INVALID_ARGUMENT;
    if (number) *number = messages_[index].Number;
    return CopyText(messages_[index].Text, buffer, capacity, length);
}

// Reports lengths but leaves both content pointers null even when there is data; the caller
// fetches the contents through CellText and CellBytes.
void Cell::Describe(DbxValue& value) const
{
    if (IsNull)
        value = DbxValue{Type, 1, 0, 0, {}, nullptr, 0, nullptr, 0};
    else
        value = DbxValue{
            Type, 0, Integer, Float, TimeStamp, nullptr, TextLength(), nullptr, static_cast<int32_t>(Bytes.size())};
}

DbxResult Cell::CopyTextOut(wchar_t* buffer, int32_t capacity, int32_t* length) const
{
    // Read as unsigned char, so a byte above 127 widens to its own value and not to a
    // sign-extended one.
    if (Ascii) return CopyChars(reinterpret_cast<const unsigned char*>(Ascii), AsciiLength, buffer, capacity, length);
    return CopyText(Text, buffer, capacity, length);
}

static bool ValidIndex(const std::vector<Cell>& cells, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(cells.size());
}

DbxResult CellValue(const std::vector<Cell>& cells, int32_t index, DbxValue* value)
{
    if (!ValidIndex(cells, index) || !value) return DBX_INVALID_ARGUMENT;
    cells[index].Describe(*value);
    return DBX_OK;
}

DbxResult CellText(const std::vector<Cell>& cells, int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length)
{
    if (!ValidIndex(cells, index)) return DBX_INVALID_ARGUMENT;
    return cells[index].CopyTextOut(buffer, capacity, length);
}

DbxResult CellBytes(const std::vector<Cell>& cells, int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length)
{
    if (!ValidIndex(cells, index)) return DBX_INVALID_ARGUMENT;
    return CopyBytes(cells[index].Bytes, buffer, capacity, length);
}

Cell CellFromValue(const DbxValue& value)
{
    Cell cell;
    cell.Type = value.Type;
    // A value of type DbxTypeNone counts as null whatever its flag says, and its other fields are
    // then not looked at.
    cell.IsNull = value.IsNull != 0 || value.Type == DbxTypeNone;
    if (cell.IsNull) return cell;
    cell.Integer = value.Integer;
    cell.Float = value.Float;
    cell.TimeStamp = value.TimeStamp;
    // The contents are copied, so the cell does not depend on the caller's buffers afterwards.
    if (value.Text && value.TextLength > 0) cell.Text.assign(value.Text, value.TextLength);
    if (value.Bytes && value.ByteLength > 0)
        cell.Bytes.assign(reinterpret_cast<const char*>(value.Bytes), value.ByteLength);
    return cell;
}

namespace {
// Reads an amount as whole ten-thousandths without going through floating point. For "12.34567"
// whole is 12, fraction is 3456 and the next decimal, 7, rounds up, so the amount is 123457. Both
// "." and "," are decimal signs and only one may occur: "1,234" is 1.234, and "1,234.50" fails.
template <class Char>
bool ParseAmount(std::basic_string_view<Char> text, int64_t& amount)
{
    auto space = [](Char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto digit = [](Char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    while (i < text.size() && space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The magnitude in ten-thousandths, up to 2^63 (the smallest amount's).
    constexpr uint64_t kLimit = uint64_t{1} << 63;
    uint64_t whole = 0, fraction = 0;
    int digits = 0, decimals = 0;
    bool roundUp = false;
    for (; i < text.size() && digit(text[i]); ++i, ++digits) {
        whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
        // Stopping here keeps the next multiplication by ten, and the later one by 10000, within
        // 64 bits. A whole part beyond this is out of range anyway.
        if (whole > kLimit / 10000) return false;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && digit(text[i]); ++i, ++digits) {
            // Only the fifth decimal decides the rounding; later ones are read over, so 0.00004999
            // gives 0.
            if (decimals < 4)
                fraction = fraction * 10 + static_cast<uint64_t>(text[i] - '0');
            else if (decimals == 4)
                roundUp = text[i] >= '5';
            ++decimals;
        }
    }
    while (i < text.size() && space(text[i])) ++i;
    // digits counts both sides of the decimal sign, so ".5" and "5." pass while "-" and "." alone
    // fail.
    if (digits == 0 || i != text.size()) return false;
    // Fills the fraction up to four places: for "1.5" it goes from 5 to 5000, and the amount is
    // 15000.
    for (; decimals < 4; ++decimals) fraction *= 10;
    const uint64_t magnitude = whole * 10000 + fraction + (roundUp ? 1 : 0);
    // The negative side reaches one step further, as in int64_t: -922337203685477.5808 against
    // 922337203685477.5807.
    if (magnitude > (negative ? kLimit : kLimit - 1)) return false;
    amount = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}
}  // namespace

bool ParseCurrency(const std::wstring& text, int64_t& amount) { return ParseAmount(std::wstring_view(text), amount); }
bool ParseCurrency(std::string_view text, int64_t& amount) { return ParseAmount(text, amount); }

std::wstring FormatCurrency(int64_t amount)
{
    const bool negative = amount < 0;
    // Negated as unsigned, because the smallest int64_t has no positive counterpart. The sign is
    // written apart, since -5 has a whole part of 0 and would lose it; it gives "-0.0005".
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    wchar_t buffer[40];
    swprintf(buffer, 40, L"%s%llu.%04llu", negative ? L"-" : L"", static_cast<unsigned long long>(magnitude / 10000),
             static_cast<unsigned long long>(magnitude % 10000));
    return buffer;
}

std::wstring FormatTimeStamp(const DbxTimeStamp& ts)
{
    wchar_t buffer[40];
    swprintf(buffer, 40, L"%04d-%02u-%02u %02u:%02u:%02u.%03u", ts.Year, ts.Month, ts.Day, ts.Hour, ts.Minute,
             ts.Second, ts.Millisecond);
    return buffer;
}

// Reads "yyyy-mm-dd[ hh:nn[:ss[.fff]]]" or "hh:nn[:ss[.fff]]".
bool ParseTimeStamp(const std::wstring& text, DbxTimeStamp& ts)
{
    size_t i = 0;
    // Takes up to maxDigits digits from the shared position i and fails only when there is none,
    // so "7:05" is read as well as "07:05".
    auto number = [&](int maxDigits, unsigned& value) {
        const size_t start = i;
        value = 0;
        while (i < text.size() && std::iswdigit(text[i]) && static_cast<int>(i - start) < maxDigits)
            value = value * 10 + (text[i++] - L'0');
        return i > start;
    };
    auto skip = [&](wchar_t c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    ts = DbxTimeStamp{};
    // A time alone gets the date 1899-12-30, which is day 0 of a TDateTime.
    unsigned year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, ms = 0;
    const bool hasDate = text.find(L'-') != std::wstring::npos;
    if (hasDate) {
        if (!number(4, year) || !skip(L'-') || !number(2, month) || !skip(L'-') || !number(2, day)) return false;
        while (skip(L' ') || skip(L'T')) {
        }
    }
    if (i < text.size()) {
        if (!number(2, hour) || !skip(L':') || !number(2, minute)) return false;
        if (skip(L':') && !number(2, second)) return false;
        if (skip(L'.')) {
            const size_t start = i;
            unsigned digits = 0;
            number(3, digits);
            // Missing places are filled up, so ".5" is 500 milliseconds; digits after the third
            // are read over without rounding, so ".1239" is 123.
            for (size_t n = i - start; n < 3; ++n) digits *= 10;
            ms = digits;
            while (i < text.size() && std::iswdigit(text[i])) ++i;
        }
    }
    // Leftover characters fail here as well, so a valid start with other text behind it is not
    // accepted.
    if (i != text.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return false;
    ts = {static_cast<int16_t>(year),
          static_cast<uint16_t>(month),
          static_cast<uint16_t>(day),
          static_cast<uint16_t>(hour),
          static_cast<uint16_t>(minute),
          static_cast<uint16_t>(second),
          ms};
    return true;
}

DbxResult BufferedCursor::DescribeColumn(int32_t index, DbxColumn* column)
{
    if (index < 0 || index >= ColumnCount() || !column) return DBX_INVALID_ARGUMENT;
    *column = columns_[index];
    return DBX_OK;
}

DbxResult BufferedCursor::Next()
{
    if (finished_) return DBX_EOF;
    const DbxResult fetched = FetchRow();
    if (fetched != DBX_EOF) return fetched;
    // Set before FinishResults, so neither a later Next nor Release finishes the results again,
    // even when finishing fails. Such a failure is reported once as DBX_ERROR; calls after it
    // answer DBX_EOF.
    finished_ = true;
    return FinishResults() == DBX_OK ? DBX_EOF : DBX_ERROR;
}

DbxResult BufferedCursor::Fetch(DbxValue* values, int32_t count)
{
    // Checked before moving, so a call with bad arguments does not use up a row. A count of 0 is
    // allowed and just moves on.
    if (count < 0 || count > ColumnCount() || (count > 0 && !values)) return DBX_INVALID_ARGUMENT;
    const DbxResult moved = Next();
    if (moved != DBX_OK) return moved;
    for (int32_t i = 0; i < count; ++i) cells_[i].Describe(values[i]);
    return DBX_OK;
}

void BufferedCursor::Release()
{
    // A cursor given up before its end still has its results finished; the outcome is not passed
    // on.
    if (!finished_) FinishResults();
    // The cursor must have been created with new, and it must not be used after this call.
    delete this;
}

// Brackets each part and doubles a "]" inside it, so the name stays one identifier: schema "dbo"
// and name "a]b" give "[dbo].[a]]b]". A null or empty schema is left out together with its dot.
std::wstring ProcedureName(const wchar_t* schema, const wchar_t* name)
{
    const auto bracketed = [](const wchar_t* part) {
        std::wstring out = L"[";
        for (const wchar_t* c = part; *c; ++c) {
            out += *c;
            if (*c == L']') out += L']';
        }
        return out + L"]";
    };
    std::wstring text = schema && *schema ? bracketed(schema) + L"." : std::wstring();
    return text + bracketed(name ? name : L"");
}

}  // namespace driver
