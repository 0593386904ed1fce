/*
 * Converts between calendar parts, text, SQL time stamps and a date-time held as a double: whole
 * days since 1899-12-30, with the time of day as the fraction. Decoding and stepping start by
 * splitting a value into a day and whole milliseconds, and a date and a time are put together
 * again by one join, so the reversed fraction before 1899-12-30 is dealt with in that pair. Output
 * walks a format string and input walks the text, both guided by a TFormatSettings. Overloads
 * without one use the shared FormatSettings, which a function handed to the module registry fills
 * from the user's regional settings.
 */
#include "DateUtils.h"

#include <cmath>
#include <cwctype>

#include "ModuleRegistry.h"

namespace {

// 1970-01-01 as a TDateTime.
constexpr int UnixDateDelta = 25569;

// A moment split into whole days since 1899-12-30 and milliseconds into the day. Before
// 1899-12-30 the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
struct TDayAndTime {
    // Negative before 1899-12-30; this is the same number that JoinDateAndTime expects back.
    std::int64_t Day;
    // Stays from 0 to MSecsPerDay - 1 whatever the sign of Day, so the decoders can divide it
    // without handling negatives.
    std::int64_t MSec;
};

// Everything that decodes a value goes through here, so date and time parts agree on the same
// rounding to the nearest millisecond.
TDayAndTime SplitDateTime(TDateTime value)
{
    // Truncation goes toward zero, which keeps -1.25 on day -1; floor would give day -2 and break
    // the pairing with JoinDateAndTime.
    const double day = std::trunc(value);
    // The distance from the whole day is taken without its sign: -1.25 leaves 0.25, or 21,600,000
    // ms, which is 06:00.
    std::int64_t msec = std::llround(std::fabs(value - day) * MSecsPerDay);
    auto wholeDay = static_cast<std::int64_t>(day);
    // Rounding can reach a complete day: 0.9999999999 gives 86,400,000 ms and becomes day 1 at 0
    // ms. Without this step DecodeTime would report hour 24.
    if (msec >= MSecsPerDay) {
        msec -= MSecsPerDay;
        wholeDay += value < 0 ? -1 : 1;
    }
    return {wholeDay, msec};
}

// A day and a time of day (a fraction below 1) as one moment: the time counts forward from
// midnight before 1899-12-30 too, so there it is subtracted.
TDateTime JoinDateAndTime(std::int64_t day, TDateTime time)
{
    // Day -1 with time 0.25 gives -1.25, while day 1 with 0.25 gives 1.25. Day 0 counts as
    // non-negative, so its times stay positive.
    return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

// Takes milliseconds into the day, which must be below MSecsPerDay to keep the time a fraction
// under 1.
TDateTime JoinDateTime(std::int64_t day, double msec) { return JoinDateAndTime(day, msec / MSecsPerDay); }

// Civil calendar conversions over days since 1970-01-01 (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2;
    // One era is 400 years, or 146,097 days, after which the calendar repeats. The shift by 399
    // makes the division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months are numbered from March = 0, and (153 * month + 2) / 5 gives the days before that
    // month: 0, 31, 61, 92 and so on. Adding -3 to an unsigned month wraps, but the sum comes out
    // right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves the origin to 1970-01-01. For that date the era is 4 and the day within
    // it 135,080, so 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras. Day 0 runs
// through era 4, year 369 of it and day 306 of that year, and comes out as 1970-01-01.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365; otherwise they would add up
    // and push late days of an era into the following year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the March-based year: January and February belong to the next calendar year.
    y += m <= 2;
}

// Read from the local clock at each call. The scanner uses it for dates typed without a year and
// for two-digit years, so the same text can mean another date next year.
int CurrentYear()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Encoding and decoding.

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A month outside 1 to 12 gives 0 days, so a day check against the result fails instead of reading
// past the table.
int DaysInAMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Accepts years 1 to 9999 and leaves value untouched on failure. 2023-02-29 is refused, as that
// month has 28 days; 1970-01-01 gives 25569.
bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month)) {
        return false;
    }
    value = static_cast<double>(DaysFromCivil(year, month, day) + UnixDateDelta);
    return true;
}

// Accepts 00:00:00.000 to 23:59:59.999, so 24:00 and a second of 60 are refused. On failure value
// keeps what it held.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value)
{
    if (hour < 0 || hour >= HoursPerDay || minute < 0 || minute >= 60 || second < 0 || second >= 60 || msec < 0 ||
        msec >= 1000) {
        return false;
    }
    // The milliseconds of the day are a whole number below 2^27, exact in int and in double.
    value = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
    return true;
}

// Both halves must be valid before value is written, so a good date with a bad time changes
// nothing.
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec, TDateTime& value)
{
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time)) return false;
    // The date is a whole number already, so the cast loses nothing. Simply adding the two would
    // put times before 1899-12-30 on the wrong side of midnight.
    value = JoinDateAndTime(static_cast<std::int64_t>(date), time);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value)) throw EConvertError(L"Invalid argument to date encode");
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime value = 0;
    if (!TryEncodeTime(hour, minute, second, msec, value)) throw EConvertError(L"Invalid argument to time encode");
    return value;
}

// The date is checked first, so when both halves are invalid the exception speaks of the date.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const TDateTime date = EncodeDate(year, month, day);
    const TDateTime time = EncodeTime(hour, minute, second, msec);
    return JoinDateAndTime(static_cast<std::int64_t>(date), time);
}

// Gives the calendar date of the day found by SplitDateTime. A value within half a millisecond of
// the next midnight after 1899-12-30 already counts as that next day, matching the 00:00 that
// DecodeTime gives.
void DecodeDate(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day)
{
    const TDayAndTime parts = SplitDateTime(value);
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(parts.Day - UnixDateDelta, y, m, d);
    // Outside the years that TryEncodeDate accepts, all three parts are 0. Callers can tell this
    // from a real date because no month or day is 0.
    if (y < 1 || y > 9999) {
        year = month = day = 0;
        return;
    }
    year = static_cast<std::uint16_t>(y);
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(d);
}

// Peels the parts off from the smallest up: 0.75 is 64,800,000 ms, then 64,800 seconds, then 1,080
// minutes, which leaves hour 18 and zeros below it.
void DecodeTime(TDateTime value, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& msec)
{
    std::int64_t ms = SplitDateTime(value).MSec;
    msec = static_cast<std::uint16_t>(ms % 1000);
    ms /= 1000;
    second = static_cast<std::uint16_t>(ms % 60);
    ms /= 60;
    minute = static_cast<std::uint16_t>(ms % 60);
    hour = static_cast<std::uint16_t>(ms / 60);
}

void DecodeDateTime(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& hour,
                    std::uint16_t& minute, std::uint16_t& second, std::uint16_t& msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

// Local time to the millisecond, so it can jump when the clock changes for daylight saving.
TDateTime Now()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return EncodeDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

// Date and Time each read the clock for themselves. A caller that needs both should take Now once
// and split it, or midnight may fall between the two calls.
TDateTime Date() { return DateOf(Now()); }

TDateTime Time() { return TimeOf(Now()); }

// ---------------------------------------------------------------------------------------------
// Parts and arithmetic.

int DayOfWeek(TDateTime value)
{
    // Day 1 of the calendar (0001-01-01) was a Monday.
    const std::int64_t serial = SplitDateTime(value).Day + DateDelta;
    // The second remainder lifts negative serials into 0 to 6. Serial 1, a Monday, gives 2, so
    // Sunday is 1 and Saturday 7; the formatter indexes its day names by this number less one.
    return static_cast<int>(((serial % 7) + 7) % 7) + 1;
}

// Returns 0 for a value outside the years 1 to 9999, like MonthOf and DayOf, because DecodeDate
// clears its results there.
int YearOf(TDateTime value)
{
    std::uint16_t y, m, d;
    DecodeDate(value, y, m, d);
    return y;
}

int MonthOf(TDateTime value)
{
    std::uint16_t y, m, d;
    DecodeDate(value, y, m, d);
    return m;
}

int DayOf(TDateTime value)
{
    std::uint16_t y, m, d;
    DecodeDate(value, y, m, d);
    return d;
}

int HourOf(TDateTime value) { return static_cast<int>(SplitDateTime(value).MSec / (60 * 60 * 1000)); }

int MinuteOf(TDateTime value) { return static_cast<int>(SplitDateTime(value).MSec / (60 * 1000) % 60); }

int SecondOf(TDateTime value) { return static_cast<int>(SplitDateTime(value).MSec / 1000 % 60); }

int MilliSecondOf(TDateTime value) { return static_cast<int>(SplitDateTime(value).MSec % 1000); }

// Moves by calendar months, keeps the time of day and shortens the day to fit the new month. The
// result must lie in the years 1 to 9999, otherwise EncodeDate throws; a starting value outside
// them decodes to day 0 and throws too.
TDateTime IncMonth(TDateTime value, int months)
{
    std::uint16_t y, m, d;
    DecodeDate(value, y, m, d);
    // Counting months from 0 lets division carry the year: January 2024 less one month is 24,287,
    // which gives year 2023 and month 12.
    const int total = y * 12 + (m - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // 2024-01-31 plus one month gives 2024-02-29. The lost days do not come back, so adding a
    // month and then taking it away can end on another day.
    const int day = std::min<int>(d, DaysInAMonth(year, month));
    const TDateTime date = EncodeDate(year, month, day);
    return JoinDateTime(static_cast<std::int64_t>(date), static_cast<double>(SplitDateTime(value).MSec));
}

// Goes by months so that 29 February lands on 28 February when the target year is not a leap year.
TDateTime IncYear(TDateTime value, int years) { return IncMonth(value, years * 12); }

TDateTime IncWeek(TDateTime value, int weeks) { return IncDay(value, weeks * 7); }

// The widening comes before the multiplication because the milliseconds of 25 days already exceed
// a 32-bit int. Adding days straight to the double would fail across day 0: -1.25 plus 2 gives
// 0.75, or 18:00, instead of 1.25, or 06:00.
TDateTime IncDay(TDateTime value, int days)
{
    return IncMilliSecond(value, static_cast<std::int64_t>(days) * MSecsPerDay);
}

TDateTime IncHour(TDateTime value, std::int64_t hours) { return IncMilliSecond(value, hours * 60 * 60 * 1000); }

TDateTime IncMinute(TDateTime value, std::int64_t minutes) { return IncMilliSecond(value, minutes * 60 * 1000); }

TDateTime IncSecond(TDateTime value, std::int64_t seconds) { return IncMilliSecond(value, seconds * 1000); }

// The other fixed-length steps, from seconds to weeks, end up here; negative counts step back. The
// result is rounded to whole milliseconds even when msecs is 0.
TDateTime IncMilliSecond(TDateTime value, std::int64_t msecs)
{
    // On a continuous millisecond count the step is exact, also across 1899-12-30.
    const TDayAndTime parts = SplitDateTime(value);
    const std::int64_t moment = parts.Day * MSecsPerDay + parts.MSec + msecs;
    std::int64_t day = moment / MSecsPerDay;
    // Division truncates toward zero, so a negative moment with a remainder needs one day less.
    // For -64,800,000 ms the quotient 0 becomes day -1, leaving 21,600,000 ms, or 06:00.
    if (moment % MSecsPerDay < 0) --day;
    return JoinDateTime(day, static_cast<double>(moment - day * MSecsPerDay));
}

// Counts full 24-hour periods in either direction, not midnights passed: 23:00 to 01:00 the next
// day is 0. The half millisecond keeps a difference that floating point left just under a whole
// day from losing that day.
int DaysBetween(TDateTime now, TDateTime then)
{
    return static_cast<int>(std::trunc(std::fabs(now - then) + 0.5 / MSecsPerDay));
}

TDateTime DateOf(TDateTime value) { return static_cast<double>(SplitDateTime(value).Day); }

// Gives a fraction from 0 up to but not including 1, also for negative values, where simply
// dropping the whole days would leave a negative time.
TDateTime TimeOf(TDateTime value) { return static_cast<double>(SplitDateTime(value).MSec) / MSecsPerDay; }

TDateTime StartOfTheDay(TDateTime value) { return DateOf(value); }

// The last moment is 23:59:59.999, one millisecond before the next midnight, as finer steps are
// lost when a value is split.
TDateTime EndOfTheDay(TDateTime value) { return JoinDateTime(SplitDateTime(value).Day, MSecsPerDay - 1.0); }

// Throws EConvertError for a value outside the years 1 to 9999, since its year and month decode as
// 0. The other month and year limits behave the same way.
TDateTime StartOfTheMonth(TDateTime value) { return EncodeDate(YearOf(value), MonthOf(value), 1); }

TDateTime EndOfTheMonth(TDateTime value)
{
    const int year = YearOf(value);
    const int month = MonthOf(value);
    return EndOfTheDay(EncodeDate(year, month, DaysInAMonth(year, month)));
}

TDateTime StartOfTheYear(TDateTime value) { return EncodeDate(YearOf(value), 1, 1); }

TDateTime EndOfTheYear(TDateTime value) { return EndOfTheDay(EncodeDate(YearOf(value), 12, 31)); }

// ---------------------------------------------------------------------------------------------
// Formatting.

namespace {

// The width is a minimum: 7 in two digits is "07", while a longer number is kept whole.
String Padded(int value, int digits)
{
    String s = std::to_wstring(value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), L'0');
    return s;
}

// Ignores case and treats text that ends before the token does as no match. An empty token matches
// everywhere, which ScanText has to rule out.
bool StartsTextAt(const String& s, std::size_t pos, const wchar_t* token)
{
    for (std::size_t i = 0; token[i] != 0; ++i) {
        if (pos + i >= s.size() || std::towlower(s[pos + i]) != std::towlower(token[i])) return false;
    }
    return true;
}

// Whether an AM/PM specifier follows in the format (outside quotes): it makes hours 12-based.
bool HasAmPmFrom(const String& format, std::size_t pos)
{
    for (; pos < format.size(); ++pos) {
        const wchar_t c = format[pos];
        if (c == L'\'' || c == L'"') {
            const std::size_t close = format.find(c, pos + 1);
            // An unclosed quote makes the rest of the format literal, just as in Append, so no
            // specifier can follow.
            if (close == String::npos) return false;
            pos = close;
        } else if (StartsTextAt(format, pos, L"am/pm") || StartsTextAt(format, pos, L"a/p") ||
                   StartsTextAt(format, pos, L"ampm")) {
            return true;
        }
    }
    return false;
}

// Renders one value: the constructor decodes it once, Append adds text to FResult, and Result
// hands out what has been gathered. It keeps a reference to the settings, which must outlive it.
class TDateTimeFormatter {
public:
    TDateTimeFormatter(TDateTime value, const TFormatSettings& settings) : FSettings(settings)
    {
        DecodeDateTime(value, FYear, FMonth, FDay, FHour, FMinute, FSecond, FMSec);
        FDayOfWeek = DayOfWeek(value);
        FHasTime = SplitDateTime(value).MSec != 0;
    }

    // Reads the format one specifier at a time and calls itself for specifiers that stand for a
    // whole format in the settings. Nested calls share FResult and FLastToken with the outer one;
    // runs beyond a specifier's longest form are read as a new specifier, except for years.
    void Append(const String& format, int depth = 0)
    {
        // The settings' own formats may name each other; two levels are all they can mean.
        if (depth > 2) return;
        std::size_t i = 0;
        while (i < format.size()) {
            const wchar_t c = format[i];
            const wchar_t lower = static_cast<wchar_t>(std::towlower(c));
            const std::size_t run = RunLength(format, i);
            switch (lower) {
                case L'\'':
                case L'"': {
                    // Only the same kind of quote closes the text, so one kind can enclose the
                    // other. Without a closing quote the rest of the format is copied as it
                    // stands.
                    const std::size_t close = format.find(c, i + 1);
                    const std::size_t end = close == String::npos ? format.size() : close;
                    FResult.append(format, i + 1, end - i - 1);
                    i = close == String::npos ? end : end + 1;
                    continue;
                }
                case L'c':
                    Append(FSettings.ShortDateFormat, depth + 1);
                    // A value at exactly midnight prints as a date alone, so the length of the
                    // output depends on the value.
                    if (FHasTime) {
                        FResult += L' ';
                        Append(FSettings.LongTimeFormat, depth + 1);
                    }
                    FLastToken = L'c';
                    i += 1;
                    continue;
                case L'd': {
                    // Seven letters are read as a run of six and then one more, giving the long
                    // date followed by the day number.
                    const std::size_t n = std::min<std::size_t>(run, 6);
                    switch (n) {
                        case 1: FResult += std::to_wstring(FDay); break;
                        case 2: FResult += Padded(FDay, 2); break;
                        case 3: FResult += FSettings.ShortDayNames[FDayOfWeek - 1]; break;
                        case 4: FResult += FSettings.LongDayNames[FDayOfWeek - 1]; break;
                        case 5: Append(FSettings.ShortDateFormat, depth + 1); break;
                        default: Append(FSettings.LongDateFormat, depth + 1); break;
                    }
                    FLastToken = L'd';
                    i += n;
                    continue;
                }
                case L'm': {
                    const std::size_t n = std::min<std::size_t>(run, 4);
                    // Directly after an hour, one or two m mean minutes: in "mm/dd hh:mm" the
                    // first pair is the month and the second the minutes. Quoted text and
                    // separators leave FLastToken alone, so the colon does not break the link;
                    // "mmm" is a month name even here.
                    if (FLastToken == L'h' && n <= 2) {
                        FResult += n == 1 ? std::to_wstring(FMinute) : Padded(FMinute, 2);
                        // Recorded as minutes, so a further m in the same format is a month again.
                        FLastToken = L'n';
                    } else {
                        switch (n) {
                            case 1: FResult += std::to_wstring(FMonth); break;
                            case 2: FResult += Padded(FMonth, 2); break;
                            case 3: FResult += FSettings.ShortMonthNames[FMonth - 1]; break;
                            default: FResult += FSettings.LongMonthNames[FMonth - 1]; break;
                        }
                        FLastToken = L'm';
                    }
                    i += n;
                    continue;
                }
                case L'y':
                    // One or two letters give the year within its century and longer runs four
                    // digits: 2024 becomes "24" or "2024". The whole run is used up, however long
                    // it is.
                    FResult += run <= 2 ? Padded(FYear % 100, 2) : Padded(FYear, 4);
                    FLastToken = L'y';
                    i += run;
                    continue;
                case L'h': {
                    const std::size_t n = std::min<std::size_t>(run, 2);
                    int hour = FHour;
                    // The search covers just the format being read, not one that called it. FHour
                    // itself keeps the 24-hour value because the AM/PM specifiers still need it.
                    if (HasAmPmFrom(format, i + n)) {
                        hour %= 12;
                        // The 12-hour clock has no hour 0: 0 and 12 both show as 12, and 13 shows
                        // as 1.
                        if (hour == 0) hour = 12;
                    }
                    FResult += n == 1 ? std::to_wstring(hour) : Padded(hour, 2);
                    FLastToken = L'h';
                    i += n;
                    continue;
                }
                case L'n': {
                    const std::size_t n = std::min<std::size_t>(run, 2);
                    FResult += n == 1 ? std::to_wstring(FMinute) : Padded(FMinute, 2);
                    FLastToken = L'n';
                    i += n;
                    continue;
                }
                case L's': {
                    const std::size_t n = std::min<std::size_t>(run, 2);
                    FResult += n == 1 ? std::to_wstring(FSecond) : Padded(FSecond, 2);
                    FLastToken = L's';
                    i += n;
                    continue;
                }
                case L'z': {
                    const std::size_t n = std::min<std::size_t>(run, 3);
                    // Fewer than three letters print the plain number: 7 ms is "7" with "z" or
                    // "zz" and "007" with "zzz".
                    FResult += n < 3 ? std::to_wstring(FMSec) : Padded(FMSec, 3);
                    FLastToken = L'z';
                    i += n;
                    continue;
                }
                case L't': {
                    const std::size_t n = std::min<std::size_t>(run, 2);
                    Append(n == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, depth + 1);
                    FLastToken = L't';
                    i += n;
                    continue;
                }
                // The first two forms write fixed letters in the case of the format's first
                // letter, while "ampm" takes the marker texts from the settings. An "a" that
                // starts none of them is ordinary text.
                case L'a':
                    if (StartsTextAt(format, i, L"am/pm")) {
                        const bool upper = std::iswupper(c) != 0;
                        FResult += FHour < 12 ? (upper ? L"AM" : L"am") : (upper ? L"PM" : L"pm");
                        i += 5;
                    } else if (StartsTextAt(format, i, L"a/p")) {
                        const bool upper = std::iswupper(c) != 0;
                        FResult += FHour < 12 ? (upper ? L'A' : L'a') : (upper ? L'P' : L'p');
                        i += 3;
                    } else if (StartsTextAt(format, i, L"ampm")) {
                        FResult += FHour < 12 ? FSettings.TimeAMString : FSettings.TimePMString;
                        i += 4;
                    } else {
                        FResult += c;
                        i += 1;
                    }
                    continue;
                case L'/':
                    // A slash or colon in a format stands for the separator in the settings; to
                    // print the character itself it must be quoted.
                    FResult += FSettings.DateSeparator;
                    i += 1;
                    continue;
                case L':':
                    FResult += FSettings.TimeSeparator;
                    i += 1;
                    continue;
                default:
                    FResult += c;
                    i += 1;
                    continue;
            }
        }
    }

    const String& Result() const { return FResult; }

private:
    // Counts the same letter regardless of case, so "Dd" is a run of two. The position must lie
    // inside the format.
    static std::size_t RunLength(const String& format, std::size_t pos)
    {
        const auto lower = std::towlower(format[pos]);
        std::size_t end = pos + 1;
        while (end < format.size() && std::towlower(format[end]) == lower) ++end;
        return end - pos;
    }

    const TFormatSettings& FSettings;
    String FResult;
    // The last date or time specifier written, 0 at the start, so that an m before any hour is a
    // month.
    wchar_t FLastToken = 0;
    std::uint16_t FYear, FMonth, FDay, FHour, FMinute, FSecond, FMSec;
    int FDayOfWeek;
    bool FHasTime;
};

}  // namespace

String FormatDateTime(const String& format, TDateTime value, const TFormatSettings& settings)
{
    TDateTimeFormatter formatter(value, settings);
    // An empty format means the general one: short date, then the time unless it is midnight.
    formatter.Append(format.empty() ? String(L"c") : format);
    return formatter.Result();
}

String FormatDateTime(const String& format, TDateTime value) { return FormatDateTime(format, value, FormatSettings); }

// Five d stand for ShortDateFormat, so this text follows the same settings that ScanDate reads by.
String DateToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(L"ddddd", value, settings); }

String DateToStr(TDateTime value) { return DateToStr(value, FormatSettings); }

String TimeToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(L"tt", value, settings); }

String TimeToStr(TDateTime value) { return TimeToStr(value, FormatSettings); }

String DateTimeToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(L"c", value, settings); }

String DateTimeToStr(TDateTime value) { return DateTimeToStr(value, FormatSettings); }

// ---------------------------------------------------------------------------------------------
// Reading.

namespace {

// Reads date and time parts from left to right with a single position that only moves forward. A
// failed scan may already have used up characters, so trying another reading needs a new scanner.
// Text and settings are held by reference and must outlive it.
class TDateTimeScanner {
public:
    TDateTimeScanner(const String& text, const TFormatSettings& settings) : FText(text), FSettings(settings) {}

    // Skips trailing blanks first, so "1/2/2024 " is complete while any other remaining character
    // makes the text invalid.
    bool AtEnd()
    {
        SkipBlanks();
        return FPos >= FText.size();
    }

    // Reads two or three numbers joined by the date separator, and assigns them to year, month and
    // day in the order ShortDateFormat suggests. The ranges are checked at the end by
    // TryEncodeDate.
    bool ScanDate(TDateTime& value)
    {
        int n1 = 0, n2 = 0, n3 = 0;
        int digits1 = 0, digits2 = 0, digits3 = 0;
        if (!ScanNumber(n1, digits1) || !ScanChar(FSettings.DateSeparator) || !ScanNumber(n2, digits2)) return false;
        const wchar_t order = DateOrder();
        int year = 0, month = 0, day = 0, yearDigits = 4;
        if (ScanChar(FSettings.DateSeparator)) {
            if (!ScanNumber(n3, digits3)) return false;
            switch (order) {
                case L'y':
                    year = n1;
                    yearDigits = digits1;
                    month = n2;
                    day = n3;
                    break;
                case L'd':
                    day = n1;
                    month = n2;
                    year = n3;
                    yearDigits = digits3;
                    break;
                default:
                    month = n1;
                    day = n2;
                    year = n3;
                    yearDigits = digits3;
                    break;
            }
            // The digits typed decide, not the value: "24" is expanded to a full year, while
            // "0024" means the year 24.
            if (yearDigits <= 2) year = ExpandTwoDigitYear(year);
        } else {
            // With two numbers the year is the current one, so "29/2" is valid only in a leap
            // year. A year-first order reads them as month and day.
            year = CurrentYear();
            if (order == L'd') {
                day = n1;
                month = n2;
            } else {
                month = n1;
                day = n2;
            }
        }
        return TryEncodeDate(year, month, day, value);
    }

    // Minutes and seconds are optional, and an AM/PM marker may stand before or after the time: "9
    // PM" gives 21:00.
    bool ScanTime(TDateTime& value)
    {
        int baseHour = ScanAmPm();
        int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
        if (!ScanNumber(hour, digits)) return false;
        if (ScanChar(FSettings.TimeSeparator)) {
            if (!ScanNumber(minute, digits)) return false;
            if (ScanChar(FSettings.TimeSeparator)) {
                if (!ScanNumber(second, digits)) return false;
                if (ScanChar(FSettings.DecimalSeparator) && !ScanNumber(msec, digits)) return false;
            }
        }
        // The trailing marker is looked for only if none came first, so a second marker stays
        // unread and fails the caller's AtEnd check.
        if (baseHour < 0) baseHour = ScanAmPm();
        if (baseHour >= 0) {
            // With a marker the hour must be 1 to 12. Twelve counts as 0 before the offset is
            // added, so 12 AM is 0 and 12 PM is 12.
            if (hour == 0 || hour > 12) return false;
            if (hour == 12) hour = 0;
            hour += baseHour;
        }
        return TryEncodeTime(hour, minute, second, msec, value);
    }

private:
    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos] == L' ') ++FPos;
    }

    // Fails when no digit follows the blanks. The digit count is returned beside the value because
    // leading zeros matter to ScanDate.
    bool ScanNumber(int& value, int& digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        // At most four digits, like a year: longer runs are no date or time part.
        while (FPos < FText.size() && FText[FPos] >= L'0' && FText[FPos] <= L'9' && digits < 4) {
            value = value * 10 + (FText[FPos] - L'0');
            ++digits;
            ++FPos;
        }
        return digits > 0;
    }

    // Moves on only when the character matches, so callers can use it to test for an optional
    // part.
    bool ScanChar(wchar_t c)
    {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    bool ScanText(const String& token)
    {
        SkipBlanks();
        // A locale may have no marker text. An empty token would match at once and turn every time
        // into a morning one.
        if (token.empty() || !StartsTextAt(FText, FPos, token.c_str())) return false;
        FPos += token.size();
        return true;
    }

    // 0 for a morning marker, 12 for an afternoon one, -1 for none.
    int ScanAmPm()
    {
        // The settings' own marker is tried before the plain "AM", so English markers are
        // understood in other locales as well.
        if (ScanText(FSettings.TimeAMString) || ScanText(L"AM")) return 0;
        if (ScanText(FSettings.TimePMString) || ScanText(L"PM")) return 12;
        return -1;
    }

    // 'd', 'm' or 'y': the part that the short date format names first.
    wchar_t DateOrder() const
    {
        const String& format = FSettings.ShortDateFormat;
        for (std::size_t i = 0; i < format.size(); ++i) {
            const wchar_t c = format[i];
            if (c == L'\'' || c == L'"') {
                const std::size_t close = format.find(c, i + 1);
                // An unclosed quote hides the rest of the format, which leaves the month-first
                // default.
                if (close == String::npos) break;
                i = close;
                continue;
            }
            const auto lower = static_cast<wchar_t>(std::towlower(c));
            if (lower == L'd' || lower == L'm') return lower;
            if (lower == L'y' || lower == L'e') return L'y';
        }
        return L'm';
    }

    // Places a two-digit year in the hundred years that begin TwoDigitYearCenturyWindow years
    // before now. With a window of 50 in 2024 they start at 1974: 80 becomes 1980, and 30 becomes
    // 1930, then 2030. A window of 0 simply means the current century.
    int ExpandTwoDigitYear(int year) const
    {
        const int window = FSettings.TwoDigitYearCenturyWindow;
        const int current = CurrentYear();
        if (window == 0) return year + current / 100 * 100;
        const int base = current - window;
        year += base / 100 * 100;
        if (year < base) year += 100;
        return year;
    }

    const String& FText;
    const TFormatSettings& FSettings;
    std::size_t FPos = 0;
};

}  // namespace

bool TryStrToDate(const String& s, TDateTime& value, const TFormatSettings& settings)
{
    TDateTimeScanner scanner(s, settings);
    TDateTime date = 0;
    // The whole text must be used up, and value is written only after that, so a failed call
    // leaves the caller's variable as it was.
    if (!scanner.ScanDate(date) || !scanner.AtEnd()) return false;
    value = date;
    return true;
}

bool TryStrToTime(const String& s, TDateTime& value, const TFormatSettings& settings)
{
    TDateTimeScanner scanner(s, settings);
    TDateTime time = 0;
    if (!scanner.ScanTime(time) || !scanner.AtEnd()) return false;
    value = time;
    return true;
}

// Accepts a date, a date followed by a time, or a time alone. With month-first settings "1/2/2024
// 9:30" is 2 January at 09:30, and a date by itself means midnight.
bool TryStrToDateTime(const String& s, TDateTime& value, const TFormatSettings& settings)
{
    TDateTimeScanner scanner(s, settings);
    TDateTime date = 0;
    TDateTime time = 0;
    if (scanner.ScanDate(date) && (scanner.AtEnd() || (scanner.ScanTime(time) && scanner.AtEnd()))) {
        value = JoinDateAndTime(static_cast<std::int64_t>(date), time);
        return true;
    }
    // The first scanner may have moved on before failing, so the time is read again from the start
    // of the text. The result is then a bare fraction, on day 0.
    return TryStrToTime(s, value, settings);
}

bool TryStrToDate(const String& s, TDateTime& value) { return TryStrToDate(s, value, FormatSettings); }

bool TryStrToTime(const String& s, TDateTime& value) { return TryStrToTime(s, value, FormatSettings); }

bool TryStrToDateTime(const String& s, TDateTime& value) { return TryStrToDateTime(s, value, FormatSettings); }

TDateTime StrToDate(const String& s, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToDate(s, value, settings)) throw EConvertError(L"'%s' is not a valid date", {s});
    return value;
}

TDateTime StrToTime(const String& s, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToTime(s, value, settings)) throw EConvertError(L"'%s' is not a valid time", {s});
    return value;
}

TDateTime StrToDateTime(const String& s, const TFormatSettings& settings)
{
    TDateTime value = 0;
    if (!TryStrToDateTime(s, value, settings)) throw EConvertError(L"'%s' is not a valid date and time", {s});
    return value;
}

TDateTime StrToDate(const String& s) { return StrToDate(s, FormatSettings); }

TDateTime StrToTime(const String& s) { return StrToTime(s, FormatSettings); }

TDateTime StrToDateTime(const String& s) { return StrToDateTime(s, FormatSettings); }

TDateTime StrToDateDef(const String& s, TDateTime defaultValue, const TFormatSettings& settings)
{
    TDateTime value = defaultValue;
    // An invalid text gives the default without an exception, so a caller cannot tell it from a
    // text that holds that same date.
    return TryStrToDate(s, value, settings) ? value : defaultValue;
}

TDateTime StrToTimeDef(const String& s, TDateTime defaultValue, const TFormatSettings& settings)
{
    TDateTime value = defaultValue;
    return TryStrToTime(s, value, settings) ? value : defaultValue;
}

TDateTime StrToDateTimeDef(const String& s, TDateTime defaultValue, const TFormatSettings& settings)
{
    TDateTime value = defaultValue;
    return TryStrToDateTime(s, value, settings) ? value : defaultValue;
}

TDateTime StrToDateDef(const String& s, TDateTime defaultValue)
{
    return StrToDateDef(s, defaultValue, FormatSettings);
}

TDateTime StrToTimeDef(const String& s, TDateTime defaultValue)
{
    return StrToTimeDef(s, defaultValue, FormatSettings);
}

TDateTime StrToDateTimeDef(const String& s, TDateTime defaultValue)
{
    return StrToDateTimeDef(s, defaultValue, FormatSettings);
}

// ---------------------------------------------------------------------------------------------
// Format settings of a locale.

namespace {

// Asks Windows for the length first and then for the text. On failure value is untouched, which
// lets the readers below keep what the settings already hold.
bool LocaleText(LCID locale, LCTYPE type, String& value)
{
    const int size = GetLocaleInfoW(locale, type, nullptr, 0);
    if (size <= 0) return false;
    String text(static_cast<std::size_t>(size), L'\0');
    if (GetLocaleInfoW(locale, type, text.data(), size) <= 0) return false;
    // The size Windows reports includes the terminating null, which must not become part of the
    // string.
    text.resize(static_cast<std::size_t>(size - 1));
    value = std::move(text);
    return true;
}

void ReadText(LCID locale, LCTYPE type, String& field) { LocaleText(locale, type, field); }

void ReadChar(LCID locale, LCTYPE type, wchar_t& field)
{
    String text;
    // Only the first character fits the field, so a longer separator is cut to it; an empty one
    // leaves the field as it was.
    if (LocaleText(locale, type, text) && !text.empty()) field = text[0];
}

// Windows returns these settings as text, so both a failed query and text that is no number give
// the default.
int ReadNumber(LCID locale, LCTYPE type, int defaultValue)
{
    String text;
    if (!LocaleText(locale, type, text)) return defaultValue;
    return StrToIntDef(text, defaultValue);
}

}  // namespace

// Overwrites the settings field by field. Texts, separators and currency numbers that cannot be
// read keep their previous values, so the caller should pass settings that are already usable.
void GetLocaleFormatSettings(LCID locale, TFormatSettings& settings)
{
    ReadText(locale, LOCALE_SCURRENCY, settings.CurrencyString);
    settings.CurrencyFormat = static_cast<std::uint8_t>(ReadNumber(locale, LOCALE_ICURRENCY, settings.CurrencyFormat));
    settings.NegCurrFormat = static_cast<std::uint8_t>(ReadNumber(locale, LOCALE_INEGCURR, settings.NegCurrFormat));
    settings.CurrencyDecimals =
        static_cast<std::uint8_t>(ReadNumber(locale, LOCALE_ICURRDIGITS, settings.CurrencyDecimals));
    ReadChar(locale, LOCALE_STHOUSAND, settings.ThousandSeparator);
    ReadChar(locale, LOCALE_SDECIMAL, settings.DecimalSeparator);
    ReadChar(locale, LOCALE_SDATE, settings.DateSeparator);
    ReadChar(locale, LOCALE_STIME, settings.TimeSeparator);
    ReadChar(locale, LOCALE_SLIST, settings.ListSeparator);
    ReadText(locale, LOCALE_SSHORTDATE, settings.ShortDateFormat);
    ReadText(locale, LOCALE_SLONGDATE, settings.LongDateFormat);
    ReadText(locale, LOCALE_S1159, settings.TimeAMString);
    ReadText(locale, LOCALE_S2359, settings.TimePMString);

    // Hours with or without a leading zero, with an AM/PM marker before or after them on a
    // 12-hour clock; ":" stands for the time separator when formatting.
    const String hour = ReadNumber(locale, LOCALE_ITLZERO, 0) == 0 ? L"h" : L"hh";
    String prefix;
    String suffix;
    // Zero means a 12-hour clock, the only case that gets a marker. The "AMPM" specifier makes the
    // formatter write TimeAMString or TimePMString, read above.
    if (ReadNumber(locale, LOCALE_ITIME, 0) == 0) {
        if (ReadNumber(locale, LOCALE_ITIMEMARKPOSN, 0) == 0) {
            suffix = L" AMPM";
        } else {
            prefix = L"AMPM ";
        }
    }
    // Here "mm" means minutes only because an hour comes before it. No leading zero and a marker
    // at the end give "h:mm AMPM".
    settings.ShortTimeFormat = prefix + hour + L":mm" + suffix;
    settings.LongTimeFormat = prefix + hour + L":mm:ss" + suffix;

    for (int i = 0; i < 12; ++i) {
        // The twelve month constants follow each other in the Windows headers, so adding the index
        // reaches each name.
        ReadText(locale, LOCALE_SABBREVMONTHNAME1 + i, settings.ShortMonthNames[i]);
        ReadText(locale, LOCALE_SMONTHNAME1 + i, settings.LongMonthNames[i]);
    }
    // Windows counts the days from Monday, the settings from Sunday.
    for (int i = 0; i < 7; ++i) {
        // Index 0, Sunday, becomes 6, the last Windows day, and index 1, Monday, becomes 0. This
        // order has to match DayOfWeek, whose 1 is Sunday.
        const int windowsDay = (i + 6) % 7;
        ReadText(locale, LOCALE_SABBREVDAYNAME1 + windowsDay, settings.ShortDayNames[i]);
        ReadText(locale, LOCALE_SDAYNAME1 + windowsDay, settings.LongDayNames[i]);
    }
}

// Starts from default settings, so whatever the locale does not supply keeps its default.
TFormatSettings LocaleFormatSettings(LCID locale)
{
    TFormatSettings settings;
    GetLocaleFormatSettings(locale, settings);
    return settings;
}

namespace {

// The process-wide settings are the user's regional settings from the start on.
void LoadUserFormatSettings() { GetLocaleFormatSettings(GetUserDefaultLCID(), FormatSettings); }

// Passes the loader's address to the registry while static objects are built; nothing in these
// functions calls the loader directly.
const TModuleRegistration registration(TModulePlace::RtlCore, &LoadUserFormatSettings, nullptr);

}  // namespace

// ---------------------------------------------------------------------------------------------
// SQL time stamps.

TSQLTimeStamp DateTimeToSQLTimeStamp(TDateTime value)
{
    TSQLTimeStamp stamp;
    std::uint16_t year, month, day, hour, minute, second, msec;
    DecodeDateTime(value, year, month, day, hour, minute, second, msec);
    // A value outside the years 1 to 9999 gives year, month and day 0 but keeps its time of day.
    stamp.Year = static_cast<std::int16_t>(year);
    stamp.Month = month;
    stamp.Day = day;
    stamp.Hour = hour;
    stamp.Minute = minute;
    stamp.Second = second;
    // Fractions holds milliseconds here, and the conversion back reads it the same way.
    stamp.Fractions = msec;
    return stamp;
}

bool TrySQLTimeStampToDateTime(const TSQLTimeStamp& value, TDateTime& result)
{
    // A default stamp stands for the value 0 instead of failing on month 0. The way back differs:
    // the value 0 becomes a stamp for 1899-12-30.
    if (value == TSQLTimeStamp{}) {
        result = 0;
        return true;
    }
    TDateTime date = 0;
    TDateTime time = 0;
    // The check on Fractions comes first, so the cast to int below only sees values under 1000. On
    // failure result is left unchanged.
    if (value.Fractions >= 1000 || !TryEncodeDate(value.Year, value.Month, value.Day, date) ||
        !TryEncodeTime(value.Hour, value.Minute, value.Second, static_cast<int>(value.Fractions), time)) {
        return false;
    }
    result = JoinDateAndTime(static_cast<std::int64_t>(date), time);
    return true;
}

// Throws for an invalid stamp, with the same message whether the date or the time was at fault.
TDateTime SQLTimeStampToDateTime(const TSQLTimeStamp& value)
{
    TDateTime result = 0;
    if (!TrySQLTimeStampToDateTime(value, result)) throw EConvertError(L"Invalid argument to date encode");
    return result;
}
