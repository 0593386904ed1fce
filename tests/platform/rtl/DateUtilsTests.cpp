/*
 * Checks date and time arithmetic, formatting, parsing and time stamp conversion on values that
 * count days from 1899-12-30, with the time of day as the fraction. Tests of text use fixed
 * English settings, or variations on them, so the machine's locale cannot change their results.
 * The Danish tests take their expected values from Windows itself, through LocaleAnswer and the
 * system's date and time formatting, instead of from literals. One test replaces the global
 * FormatSettings and puts the old value back at its end, as other code in the process shares it.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "DateUtils.h"
#include "ModuleRegistry.h"

namespace {

constexpr LCID Danish = 1030;

// Asks Windows directly, bypassing the code under test. The buffer starts zeroed, so a failed call
// gives an empty string.
String LocaleAnswer(LCTYPE type)
{
    wchar_t buffer[256] = {};
    GetLocaleInfoW(Danish, type, buffer, 256);
    return buffer;
}

// Leaves the weekday and milliseconds at zero. GetDateFormatW works out the weekday from the date
// itself, so the long date still shows the right day name.
SYSTEMTIME SystemTimeOf(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    st.wHour = static_cast<WORD>(hour);
    st.wMinute = static_cast<WORD>(minute);
    st.wSecond = static_cast<WORD>(second);
    return st;
}

// English settings with "/" and ":" as separators, independent of the machine.
TFormatSettings EnglishSettings()
{
    // Month and day names are not set here: they keep the TFormatSettings defaults, which the
    // formatting test expects to be English.
    TFormatSettings s;
    s.DateSeparator = L'/';
    s.TimeSeparator = L':';
    s.ShortDateFormat = L"M/d/yyyy";
    s.LongDateFormat = L"dddd, MMMM d, yyyy";
    s.ShortTimeFormat = L"h:mm AMPM";
    s.LongTimeFormat = L"h:mm:ss AMPM";
    s.TimeAMString = L"AM";
    s.TimePMString = L"PM";
    return s;
}

TEST(DateTime, EncodesDaysSince18991230AndDecodesThemBack)
{
    struct Case {
        int year, month, day, hour, minute, second, msec;
        double value;
    };
    // Before day 0 the whole part is negative but the fraction still adds time: 1899-12-29 06:00
    // is day -1 plus a quarter day, stored as -1.25 and not -0.75. The last row is the final
    // millisecond of the year 9999.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0, 0.0},      {1900, 1, 1, 0, 0, 0, 0, 2.0},
        {2011, 3, 15, 18, 0, 0, 0, 40617.75}, {2000, 1, 1, 6, 0, 0, 0, 36526.25},
        {1899, 12, 29, 6, 0, 0, 0, -1.25},  // before the epoch the fraction still counts forward
        {1, 1, 1, 0, 0, 0, 0, -693593.0},     {9999, 12, 31, 23, 59, 59, 999, 2958465.0 + 86399999.0 / 86400000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const TDateTime value = EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.msec);
        EXPECT_DOUBLE_EQ(value, c.value);
        std::uint16_t y, m, d, h, n, s, z;
        // Decodes the table's value and not the one just encoded, so matching mistakes in both
        // directions cannot cancel out.
        DecodeDateTime(c.value, y, m, d, h, n, s, z);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(h, c.hour);
        EXPECT_EQ(n, c.minute);
        EXPECT_EQ(s, c.second);
        EXPECT_EQ(z, c.msec);
    }
}

TEST(DateTime, InvalidPartsAreRefused)
{
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDate(2012, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(2011, 2, 29, value));
    // Century years are leap years only when divisible by 400, so 1900 is refused and 2000 below
    // is accepted.
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, value));
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
    EXPECT_FALSE(TryEncodeDate(2011, 13, 1, value));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, value));
    try {
        EncodeDate(2011, 4, 31);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), L"Invalid argument to date encode");
    }
    try {
        // Milliseconds run from 0 to 999, so 1000 is refused and not carried into the seconds.
        EncodeTime(0, 0, 0, 1000);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), L"Invalid argument to time encode");
    }
}

TEST(DateTime, CalendarArithmetic)
{
    struct Case {
        TDateTime from;
        int months;
        TDateTime expected;
    };
    const TDateTime noon = 0.5;
    // A day missing from the target month falls back to that month's last day: January 31 plus one
    // month is February 28, or 29 in 2012. Month counts carry across years both ways, so January
    // 2011 minus 13 is December 2009, and the time of day is kept.
    const Case cases[] = {
        {EncodeDate(2011, 1, 31), 1, EncodeDate(2011, 2, 28)},
        {EncodeDate(2012, 1, 31), 1, EncodeDate(2012, 2, 29)},
        {EncodeDate(2011, 3, 31), -1, EncodeDate(2011, 2, 28)},
        {EncodeDate(2011, 11, 15), 3, EncodeDate(2012, 2, 15)},
        {EncodeDate(2011, 1, 15), -13, EncodeDate(2009, 12, 15)},
        {EncodeDate(2011, 1, 15) + noon, 1, EncodeDate(2011, 2, 15) + noon},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(IncMonth(c.from, c.months), c.expected) << c.from << " + " << c.months;
    }

    const TDateTime moment = EncodeDateTime(2011, 3, 15, 13, 45, 30, 250);
    EXPECT_EQ(DayOfWeek(0), 7);  // 1899-12-30 was a Saturday
    // Days are numbered from Sunday as 1 to Saturday as 7, so 3 is a Tuesday. The count must also
    // work below day 0, where -1 is a Friday.
    EXPECT_EQ(DayOfWeek(moment), 3);
    EXPECT_EQ(DayOfWeek(-1), 6);
    EXPECT_DOUBLE_EQ(StartOfTheDay(moment), EncodeDate(2011, 3, 15));
    // The end of a period is its last millisecond, not the start of the next one.
    EXPECT_DOUBLE_EQ(EndOfTheDay(moment), EncodeDateTime(2011, 3, 15, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(StartOfTheMonth(moment), EncodeDate(2011, 3, 1));
    EXPECT_DOUBLE_EQ(EndOfTheMonth(moment), EncodeDateTime(2011, 3, 31, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(StartOfTheYear(moment), EncodeDate(2011, 1, 1));
    EXPECT_DOUBLE_EQ(IncDay(moment, 20), EncodeDateTime(2011, 4, 4, 13, 45, 30, 250));
    EXPECT_DOUBLE_EQ(IncHour(moment, 11), EncodeDateTime(2011, 3, 16, 0, 45, 30, 250));
    // Crosses day 0 backwards, where plain addition of fractions goes wrong: 00:30 is about
    // 0.0208, and taking off an hour gives about -0.0208, which reads as 00:30 again. The right
    // value for 23:30 the day before is about -1.9792.
    EXPECT_DOUBLE_EQ(IncMinute(EncodeDateTime(1899, 12, 30, 0, 30, 0, 0), -60),
                     EncodeDateTime(1899, 12, 29, 23, 30, 0, 0));
    // The distance is positive although the second moment is the earlier one.
    EXPECT_EQ(DaysBetween(moment, IncDay(moment, -10)), 10);
    EXPECT_EQ(DaysInAMonth(2012, 2), 29);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
}

TEST(DateTime, FormatsWithTheSpecifiersAndSeparatorsOfTheSettings)
{
    TFormatSettings en = EnglishSettings();
    const TDateTime moment = EncodeDateTime(2011, 4, 7, 13, 5, 9, 45);
    struct Case {
        const wchar_t* format;
        const wchar_t* expected;
    };
    // Specifiers ignore case, and quoted text is copied as it is. An am/pm marker anywhere in the
    // format switches the hours to the 12-hour clock, so 13 becomes 1. "z" writes 45 milliseconds
    // unpadded and "zzz" writes 045. "ddddd", "dddddd", "t" and "c" expand to the formats held in
    // the settings.
    const Case cases[] = {
        {L"yyyy-mm-dd hh:nn:ss.zzz", L"2011-04-07 13:05:09.045"},
        {L"d/m/yy", L"7/4/11"},
        {L"ddd dddd mmm mmmm", L"Thu Thursday Apr April"},
        {L"hh:mm", L"13:05"},  // m right after an hour means minutes
        {L"h:m:s z", L"13:5:9 45"},
        {L"h:mm am/pm", L"1:05 pm"},
        {L"hh:mm AM/PM", L"01:05 PM"},
        {L"h a/p", L"1 p"},
        {L"h ampm", L"1 PM"},
        {L"'yyyy' \"dd\" yyyy", L"yyyy dd 2011"},
        {L"ddddd", L"4/7/2011"},
        {L"dddddd", L"Thursday, April 7, 2011"},
        {L"c", L"4/7/2011 1:05:09 PM"},
        {L"t", L"1:05 PM"},
        {L"YYYY MM DD HH NN", L"2011 04 07 13 05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateTime(c.format, moment, en), c.expected) << StringToUtf8(c.format);
    }
    EXPECT_EQ(DateTimeToStr(EncodeDate(2011, 4, 7), en), L"4/7/2011");  // no time at midnight
    // Half past midnight is 12:30 on the 12-hour clock, not 0:30.
    EXPECT_EQ(FormatDateTime(L"h:nn am/pm", EncodeTime(0, 30, 0, 0), en), L"12:30 am");

    // In a format, "/" and ":" are placeholders for the separators of the settings, so changing
    // these alters the output without touching the format.
    en.DateSeparator = L'-';
    en.TimeSeparator = L'.';
    EXPECT_EQ(FormatDateTime(L"dd/mm/yyyy hh:nn", moment, en), L"07-04-2011 13.05");
}

TEST(DateTime, ReadsDatesAndTimesInTheOrderAndSeparatorsOfTheSettings)
{
    const TFormatSettings en = EnglishSettings();
    // Only the order of the parts changes here; the "/" separator is kept from the English
    // settings, whereas the next variation replaces both.
    TFormatSettings ymd = en;
    ymd.ShortDateFormat = L"yyyy/MM/dd";
    TFormatSettings dmy = en;
    dmy.ShortDateFormat = L"dd.MM.yyyy";
    dmy.DateSeparator = L'.';
    const int thisYear = YearOf(Now());
    struct Case {
        const wchar_t* text;
        const TFormatSettings* settings;
        TDateTime expected;  // -1: not a date
    };
    // Blanks around the parts are accepted, and a missing year means the current one. Refused are
    // a day that does not exist (April 31), a separator other than the one in the settings,
    // trailing characters, digits without separators and empty text.
    const Case cases[] = {
        {L"4/7/2011", &en, EncodeDate(2011, 4, 7)},
        {L" 4 / 7 / 2011 ", &en, EncodeDate(2011, 4, 7)},
        {L"2011/4/7", &ymd, EncodeDate(2011, 4, 7)},
        {L"7.4.2011", &dmy, EncodeDate(2011, 4, 7)},
        {L"7.4", &dmy, EncodeDate(thisYear, 4, 7)},
        {L"31.4.2011", &dmy, -1},
        {L"7/4/2011", &dmy, -1},
        {L"7.4.2011x", &dmy, -1},
        {L"20110407", &dmy, -1},
        {L"", &dmy, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.text));
        // Starts at the marker for "not a date", so the comparison below also proves that a failed
        // read leaves the variable untouched.
        TDateTime value = -1;
        EXPECT_EQ(TryStrToDate(c.text, value, *c.settings), c.expected != -1);
        EXPECT_DOUBLE_EQ(value, c.expected);
    }

    // Two-digit years fall within 50 years of this year.
    const int nearYear = (thisYear + 10) % 100;
    // With 2024 as the current year, the text ends in 34 and is read as 2034.
    EXPECT_EQ(YearOf(StrToDate(L"1.1." + std::to_wstring(nearYear), dmy)), thisYear + 10);
    // Sixty years ahead lies outside the window, so the century before is chosen: in 2024 the
    // digits are 84, read as 1984.
    const int farYear = (thisYear + 60) % 100;
    EXPECT_EQ(YearOf(StrToDate(L"1.1." + std::to_wstring(farYear), dmy)), thisYear + 60 - 100);

    EXPECT_DOUBLE_EQ(StrToTime(L"1:30 PM", en), EncodeTime(13, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(L"12:00 AM", en), 0);
    // The digits after the point are a count of milliseconds, not a decimal fraction: ".5" is 5
    // ms, not half a second.
    EXPECT_DOUBLE_EQ(StrToTime(L"23:59:58.5", en), EncodeTime(23, 59, 58, 5));
    EXPECT_DOUBLE_EQ(StrToTime(L"9", en), EncodeTime(9, 0, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(L"4/7/2011 13:05", en), EncodeDateTime(2011, 4, 7, 13, 5, 0, 0));
    // A time without a date is accepted and falls on day 0, so the result equals the plain time.
    EXPECT_DOUBLE_EQ(StrToDateTime(L"13:05", en), EncodeTime(13, 5, 0, 0));
    TDateTime value = 0;
    // An hour above 12 contradicts the PM marker, so the text is refused even though 13:00 alone
    // is a valid time.
    EXPECT_FALSE(TryStrToTime(L"13:00 PM", value, en));
    EXPECT_FALSE(TryStrToTime(L"24:00", value, en));
    EXPECT_FALSE(TryStrToDateTime(L"4/7/2011 13:05 x", value, en));
    // The default is returned only when reading fails; the next line passes one too, but its valid
    // date wins.
    EXPECT_DOUBLE_EQ(StrToDateDef(L"x", 5, en), 5);
    EXPECT_DOUBLE_EQ(StrToDateTimeDef(L"4/7/2011", 5, en), EncodeDate(2011, 4, 7));

    // The three readers share one signature, so a single table can pair each with its own error
    // message.
    struct Bad {
        TDateTime (*read)(const String&, const TFormatSettings&);
        const wchar_t* message;
    };
    const Bad bad[] = {
        {StrToDate, L"'abc' is not a valid date"},
        {StrToTime, L"'abc' is not a valid time"},
        {StrToDateTime, L"'abc' is not a valid date and time"},
    };
    for (const Bad& b : bad) {
        try {
            b.read(L"abc", en);
            FAIL() << StringToUtf8(b.message);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), b.message);
        }
    }
}

TEST(LocaleSettings, DanishSettingsAreWhatWindowsAnswersForTheLocale)
{
    const TFormatSettings da = LocaleFormatSettings(Danish);
    // The settings keep a separator as one character, so only the first character of the Windows
    // answer is compared.
    EXPECT_EQ(da.DateSeparator, LocaleAnswer(LOCALE_SDATE)[0]);
    EXPECT_EQ(da.TimeSeparator, LocaleAnswer(LOCALE_STIME)[0]);
    EXPECT_EQ(da.DecimalSeparator, LocaleAnswer(LOCALE_SDECIMAL)[0]);
    EXPECT_EQ(da.ThousandSeparator, LocaleAnswer(LOCALE_STHOUSAND)[0]);
    EXPECT_EQ(da.ShortDateFormat, LocaleAnswer(LOCALE_SSHORTDATE));
    EXPECT_EQ(da.LongDateFormat, LocaleAnswer(LOCALE_SLONGDATE));
    EXPECT_EQ(da.CurrencyString, LocaleAnswer(LOCALE_SCURRENCY));
    EXPECT_EQ(da.LongMonthNames[0], LocaleAnswer(LOCALE_SMONTHNAME1));
    EXPECT_EQ(da.ShortMonthNames[11], LocaleAnswer(LOCALE_SABBREVMONTHNAME12));
    // Windows numbers the days from Monday as 1 to Sunday as 7, while the array starts with
    // Sunday; index 0 therefore matches name 7 and index 1 matches name 1.
    EXPECT_EQ(da.LongDayNames[0], LocaleAnswer(LOCALE_SDAYNAME7));  // Sunday first
    EXPECT_EQ(da.LongDayNames[1], LocaleAnswer(LOCALE_SDAYNAME1));
    // Guards against settings that still hold English names.
    EXPECT_NE(da.LongMonthNames[0], L"January");
}

TEST(LocaleSettings, DanishDatesAndTimesAreWrittenAsWindowsWritesThemAndReadBack)
{
    const TFormatSettings da = LocaleFormatSettings(Danish);
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Mixes one-digit and two-digit parts, so a leading zero that is missing or superfluous shows
    // up in the comparison with Windows.
    const Case cases[] = {
        {2011, 4, 7, 9, 5, 3},
        {2011, 12, 24, 23, 59, 59},
        {1999, 1, 1, 12, 0, 1},
    };
    for (const Case& c : cases) {
        const SYSTEMTIME st = SystemTimeOf(c.year, c.month, c.day, c.hour, c.minute, c.second);
        wchar_t shortDate[64] = {}, longDate[128] = {}, time[64] = {};
        // These functions return 0 on failure, and without their text there is nothing to compare
        // with, so the test stops here.
        ASSERT_GT(GetDateFormatW(Danish, DATE_SHORTDATE, &st, nullptr, shortDate, 64), 0);
        ASSERT_GT(GetDateFormatW(Danish, DATE_LONGDATE, &st, nullptr, longDate, 128), 0);
        ASSERT_GT(GetTimeFormatW(Danish, 0, &st, nullptr, time, 64), 0);

        // Milliseconds are zero because the written time ends at the seconds; any other value
        // would be lost in text and the last check below could not hold.
        const TDateTime moment = EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, 0);
        SCOPED_TRACE(StringToUtf8(shortDate));
        EXPECT_EQ(DateToStr(moment, da), shortDate);
        EXPECT_EQ(FormatDateTime(L"dddddd", moment, da), longDate);
        EXPECT_EQ(TimeToStr(moment, da), time);

        EXPECT_DOUBLE_EQ(StrToDate(shortDate, da), EncodeDate(c.year, c.month, c.day));
        EXPECT_DOUBLE_EQ(StrToTime(time, da), EncodeTime(c.hour, c.minute, c.second, 0));
        EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(moment, da), da), moment);
    }
}

TEST(LocaleSettings, StartUpGivesTheProcessTheUsersRegionalSettings)
{
    const TFormatSettings before = FormatSettings;
    FormatSettings = TFormatSettings();
    // A separator that differs from the user's setting, so the check below passes only if start-up
    // really replaced it.
    FormatSettings.DateSeparator = L'#';
    RunStartup();
    const TFormatSettings user = LocaleFormatSettings(GetUserDefaultLCID());
    EXPECT_EQ(FormatSettings.DateSeparator, user.DateSeparator);
    EXPECT_EQ(FormatSettings.ShortDateFormat, user.ShortDateFormat);
    EXPECT_EQ(FormatSettings.LongMonthNames, user.LongMonthNames);
    RunCleanup();
    // Puts the process-wide settings back for later tests. The checks above are EXPECT and not
    // ASSERT, so a failed one does not skip the cleanup or this line.
    FormatSettings = before;
}

TEST(SQLTimeStamp, ConvertsToAndFromDateTime)
{
    const TDateTime moment = EncodeDateTime(2011, 4, 7, 13, 5, 9, 45);
    const TSQLTimeStamp stamp = DateTimeToSQLTimeStamp(moment);
    EXPECT_EQ(stamp, (TSQLTimeStamp{2011, 4, 7, 13, 5, 9, 45}));
    EXPECT_DOUBLE_EQ(SQLTimeStampToDateTime(stamp), moment);
    // A stamp with all fields zero stands for the value 0, although year 0 is refused as a date
    // elsewhere. Other stamps are checked: February 30 and 1000 milliseconds both raise.
    EXPECT_DOUBLE_EQ(SQLTimeStampToDateTime(TSQLTimeStamp{}), 0);
    EXPECT_THROW(SQLTimeStampToDateTime(TSQLTimeStamp{2011, 2, 30, 0, 0, 0, 0}), EConvertError);
    EXPECT_THROW(SQLTimeStampToDateTime(TSQLTimeStamp{2011, 2, 3, 0, 0, 0, 1000}), EConvertError);
}

// A moment built in parts is exactly the date plus the time of day, to the last bit: on the
// day 0 (times alone), where one extra rounding shows, and before it, where the time is taken off.
TEST(SQLTimeStamp, AMomentIsExactlyItsDatePlusItsTime)
{
    int differing = 0;
    // Steps of 7 seconds walk through the day with varied parts: 3661 gives 01:01:01 with 661 ms.
    for (int second = 0; second < SecsPerDay; second += 7) {
        const int hour = second / 3600, minute = second / 60 % 60, sec = second % 60, msec = second % 1000;
        const TDateTime time = EncodeTime(hour, minute, sec, msec);
        const auto stamp = [&](int year, int month, int day) {
            // The casts are needed because brace initialization does not allow an int variable to
            // narrow to the smaller field types.
            return TSQLTimeStamp{static_cast<std::int16_t>(year), static_cast<std::uint16_t>(month),
                                 static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(hour),
                                 static_cast<std::uint16_t>(minute), static_cast<std::uint16_t>(sec),
                                 static_cast<std::uint32_t>(msec)};
        };
        // Compares with != on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last place
        // and would hide the extra rounding this test looks for. Mismatches are counted, so a
        // broken conversion gives one failure and not thousands.
        if (SQLTimeStampToDateTime(stamp(1899, 12, 30)) != time) ++differing;
        if (EncodeDateTime(1899, 12, 30, hour, minute, sec, msec) != time) ++differing;
        // On the day before day 0 the time is subtracted, so 06:00 must give exactly -1.25.
        if (SQLTimeStampToDateTime(stamp(1899, 12, 29)) != -1 - time) ++differing;
        if (SQLTimeStampToDateTime(stamp(2024, 5, 1)) != EncodeDate(2024, 5, 1) + time) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
