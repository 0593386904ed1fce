#pragma once

#include "DateUtils.h"
#include "SysUtils.h"

#include <array>
#include <cstdint>

// The suite's date and time formats, built once at start-up from the Danish locale (1030) as
// Windows defines it. They stay fixed for the run; readers that need other formats work on
// copies of DateTimeFormatSettings().

uint16_t DateTimeLocale();
const TFormatSettings& DateTimeFormatSettings();
const String& DateFormat();  // the short date format
const String& DayMonthFormat();  // "dd" date separator "mm"
const String& ShortYearDateFormat();  // DayMonthFormat, date separator, "yy"
const String& DateTimeFormat();  // short date format, a blank, long time format
const String& TimeFormat();  // the short time format
const std::array<String, 12>& MonthNames();

inline const wchar_t* const DateFormatYYYYMMDD = L"yyyymmdd";
inline const wchar_t* const DateFormatDDMMYYYY = L"ddmmyyyy";

inline constexpr std::array<const wchar_t*, 7> DayNames{L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                                        L"Friday", L"Saturday", L"Sunday"};
inline constexpr std::array<const wchar_t*, 7> ShortDayNames{L"Mon.", L"Tue.", L"Wed.", L"Thu.",
                                                             L"Fri.", L"Sat.", L"Sun."};

// The formats derived from a locale's settings.
struct TDerivedDateTimeFormats {
    String DateFormat;
    String DayMonthFormat;
    String ShortYearDateFormat;
    String DateTimeFormat;
    String TimeFormat;
};
TDerivedDateTimeFormats DeriveDateTimeFormats(const TFormatSettings& settings);

// Start-up and clean-up steps, registered at their place in the module order.
void DateTimeKLStartup();
void DateTimeKLCleanup();
