/*
 * Builds one set of Danish date and time formats at start-up and serves it through plain accessor
 * functions. DateTimeKLStartup fills a private record, derives the combined formats from the
 * locale's settings and publishes the record in one step; the accessors read it until
 * DateTimeKLCleanup drops it. The references they return point into that record, so none may be
 * kept past the clean-up.
 */
#include "DateTimeKL.h"

#include "ModuleRegistry.h"

#include <memory>

namespace {

constexpr uint16_t DanishLocale = 1030;

// Translatable texts of the module.
constexpr std::array<const wchar_t*, 12> MonthNameTexts{L"January",   L"February", L"March",    L"April",
                                                        L"May",       L"June",     L"July",     L"August",
                                                        L"September", L"October",  L"November", L"December"};

struct TDateTimeConstants {
    uint16_t Locale = 0;
    TFormatSettings Settings;
    TDerivedDateTimeFormats Formats;
    std::array<String, 12> MonthNames;
};

constinit TStartedConstants<TDateTimeConstants> constants(L"DateTimeKL");

const TDateTimeConstants& Constants() { return constants.Get(); }

}  // namespace

// Depends on nothing but its argument, so it also works before start-up. With '-' as separator,
// "dd-mm-yyyy" as short date and "hh:mm:ss" as long time it gives "dd-mm", "dd-mm-yy" and
// "dd-mm-yyyy hh:mm:ss".
TDerivedDateTimeFormats DeriveDateTimeFormats(const TFormatSettings& settings)
{
    TDerivedDateTimeFormats formats;
    const String separator(1, settings.DateSeparator);
    formats.DateFormat = settings.ShortDateFormat;
    formats.DayMonthFormat = L"dd" + separator + L"mm";
    formats.ShortYearDateFormat = formats.DayMonthFormat + separator + L"yy";
    formats.DateTimeFormat = settings.ShortDateFormat + L" " + settings.LongTimeFormat;
    formats.TimeFormat = settings.ShortTimeFormat;
    return formats;
}

void DateTimeKLStartup()
{
    // Filled completely before Set, so an exception on the way publishes no half-built constants.
    auto loaded = std::make_unique<TDateTimeConstants>();
    for (size_t i = 0; i < MonthNameTexts.size(); ++i) loaded->MonthNames[i] = MonthNameTexts[i];
    loaded->Locale = DanishLocale;
    loaded->Settings = LocaleFormatSettings(DanishLocale);
    loaded->Formats = DeriveDateTimeFormats(loaded->Settings);
    constants.Set(std::move(loaded));
}

void DateTimeKLCleanup() { constants.Clear(); }

namespace {

const TModuleRegistration registration(TModulePlace::DateTimeKL, &DateTimeKLStartup, &DateTimeKLCleanup);

}  // namespace

uint16_t DateTimeLocale() { return Constants().Locale; }
const TFormatSettings& DateTimeFormatSettings() { return Constants().Settings; }
const String& DateFormat() { return Constants().Formats.DateFormat; }
const String& DayMonthFormat() { return Constants().Formats.DayMonthFormat; }
const String& ShortYearDateFormat() { return Constants().Formats.ShortYearDateFormat; }
const String& DateTimeFormat() { return Constants().Formats.DateTimeFormat; }
const String& TimeFormat() { return Constants().Formats.TimeFormat; }
const std::array<String, 12>& MonthNames() { return Constants().MonthNames; }
