/*
 * Checks the constants and the values built at start-up that the DateTimeKL, ReservationTL, WareTL
 * and ComTaskMemory headers offer. The fixture brackets its suite with RunStartup and RunCleanup,
 * because the format settings, the empty ware group and the task allocator are gone once the
 * clean-up has run. Date formats are compared with what Windows itself answers, tables and
 * enumerations with fixed values. The last test stands outside the fixture, runs the life cycle by
 * hand and looks at what is left after it.
 */
#include "ComTaskMemory.h"
#include "DateTimeKL.h"
#include "ReservationTL.h"
#include "WareTL.h"

#include "ModuleRegistry.h"

#include <gtest/gtest.h>

namespace {

class FoundationConstants : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RunStartup(); }
    static void TearDownTestSuite() { RunCleanup(); }
};

String LocaleText(LCTYPE item)
{
    wchar_t buffer[128];
    const int length = GetLocaleInfoW(1030, item, buffer, 128);
    // GetLocaleInfoW counts the closing null character, so "-" comes back as length 2 and one
    // character is kept. A length of 0 means failure and gives an empty text, which no
    // one-character separator equals.
    return length > 0 ? String(buffer, length - 1) : String();
}

TEST_F(FoundationConstants, DanishFormatSettingsAreWhatWindowsAnswersFor1030)
{
    EXPECT_EQ(DateTimeLocale(), 1030);
    const TFormatSettings& settings = DateTimeFormatSettings();
    EXPECT_EQ(String(1, settings.DateSeparator), LocaleText(LOCALE_SDATE));
    EXPECT_EQ(String(1, settings.TimeSeparator), LocaleText(LOCALE_STIME));
    EXPECT_EQ(String(1, settings.DecimalSeparator), LocaleText(LOCALE_SDECIMAL));
    EXPECT_EQ(String(1, settings.ThousandSeparator), LocaleText(LOCALE_STHOUSAND));
    EXPECT_EQ(settings.ShortDateFormat, LocaleText(LOCALE_SSHORTDATE));

    const String dateSeparator(1, settings.DateSeparator);
    EXPECT_EQ(DateFormat(), settings.ShortDateFormat);
    EXPECT_EQ(DayMonthFormat(), L"dd" + dateSeparator + L"mm");
    EXPECT_EQ(ShortYearDateFormat(), L"dd" + dateSeparator + L"mm" + dateSeparator + L"yy");
    EXPECT_EQ(DateTimeFormat(), settings.ShortDateFormat + L" " + settings.LongTimeFormat);
    EXPECT_EQ(TimeFormat(), settings.ShortTimeFormat);
}

TEST_F(FoundationConstants, FormatsFollowTheLocalesDateSeparator)
{
    // Works on a copy, so the shared settings stay as they are. The derived day and month part
    // follows the new separator as dd-mm, while the full date keeps the spelling of
    // ShortDateFormat, dd-MM-yyyy.
    TFormatSettings hyphen = DateTimeFormatSettings();
    hyphen.DateSeparator = L'-';
    hyphen.ShortDateFormat = L"dd-MM-yyyy";
    hyphen.LongTimeFormat = L"HH:mm:ss";
    hyphen.ShortTimeFormat = L"HH:mm";
    const TDerivedDateTimeFormats formats = DeriveDateTimeFormats(hyphen);
    EXPECT_EQ(formats.DateFormat, L"dd-MM-yyyy");
    EXPECT_EQ(formats.DayMonthFormat, L"dd-mm");
    EXPECT_EQ(formats.ShortYearDateFormat, L"dd-mm-yy");
    EXPECT_EQ(formats.DateTimeFormat, L"dd-MM-yyyy HH:mm:ss");
    EXPECT_EQ(formats.TimeFormat, L"HH:mm");
}

TEST_F(FoundationConstants, NamesAndFixedFormats)
{
    EXPECT_EQ(String(DateFormatYYYYMMDD), L"yyyymmdd");
    EXPECT_EQ(String(DateFormatDDMMYYYY), L"ddmmyyyy");
    EXPECT_EQ(String(DayNames[0]), L"Monday");
    EXPECT_EQ(String(DayNames[6]), L"Sunday");
    EXPECT_EQ(String(ShortDayNames[3]), L"Thu.");
    EXPECT_EQ(MonthNames()[0], L"January");
    EXPECT_EQ(MonthNames()[8], L"September");
    EXPECT_EQ(MonthNames()[11], L"December");
}

TEST_F(FoundationConstants, CardPrefixTableKeepsSpecificPrefixesFirst)
{
    // Answers the row counted from 1, which leaves 0 to mean a prefix that is not in the table.
    auto rowOf = [](std::wstring_view prefix) {
        for (size_t i = 0; i < CreditCardPrefixes.size(); ++i)
            if (CreditCardPrefixes[i].Prefix == prefix) return static_cast<int>(i) + 1;
        return 0;
    };
    // Both prefixes of a pair fit the same card number: 4571 also begins with 4. A search from the
    // top that stops at the first fit names the right card only if the longer prefix stands
    // higher.
    const std::pair<const wchar_t*, const wchar_t*> before[] = {
        {L"361480", L"36"}, {L"3747", L"37"}, {L"4571", L"4"}, {L"417500", L"4"}, {L"5100", L"51"}, {L"541303", L"54"}};
    for (const auto& [specific, shorter] : before) {
        EXPECT_GT(rowOf(specific), 0) << specific;
        EXPECT_LT(rowOf(specific), rowOf(shorter)) << specific;
    }
    EXPECT_EQ(CreditCardPrefixes.size(), 30u);
    EXPECT_EQ(CreditCardPrefixes[0].Prefix, L"2014");
    EXPECT_EQ(CreditCardPrefixes[0].Name, L"enRoute");
    EXPECT_EQ(CreditCardPrefixes[14].Name, L"VISA/Dankort");
    EXPECT_EQ(CreditCardPrefixes[17].Name, L"Dankort");
    EXPECT_EQ(CreditCardPrefixes[29].Prefix, L"6709");
    EXPECT_EQ(CreditCardPrefixes[29].Name, L"Irish laser");
}

TEST_F(FoundationConstants, ReservationAndWareTypes)
{
    // Reservation statuses and types are also written out as numbers in comma-separated lists, so
    // a member inserted before these would change such texts.
    EXPECT_EQ(static_cast<int>(rsNoShow), 8);
    EXPECT_EQ(static_cast<int>(rtNone), 8);
    EXPECT_EQ(static_cast<int>(atSalesChannel), 7);
    EXPECT_EQ(static_cast<int>(wgtNotDefined), 9);
    EXPECT_EQ(AmountFormat, L"#,##0.00");
    EXPECT_EQ(PriceFormat, L"#,##0");
    EXPECT_EQ(SourceTableNames[1], L"Customer");
    EXPECT_EQ(WareInterfaceNames[1], L"Genidata");

    const TSubWareGroup& empty = EmptySubWareGroup();
    EXPECT_EQ(empty.WareNumber, 0);
    EXPECT_EQ(empty.WareGroupPayment, wgtware);
    EXPECT_TRUE(empty.Text.empty());
    EXPECT_EQ(empty.Price, Currency());
    EXPECT_FALSE(empty.AllowZeroPrice);
}

TEST_F(FoundationConstants, TaskAllocatorIsHeldUntilCleanup)
{
    IMalloc* allocator = TaskAllocator();
    ASSERT_NE(allocator, nullptr);
    void* block = allocator->Alloc(64);
    ASSERT_NE(block, nullptr);
    allocator->Free(block);
    EXPECT_EQ(String(IsAutoIncrementPropertyName), L"ISAUTOINCREMENT");
}

// Kept out of the fixture, whose suite-wide start-up would already be running when this test calls
// RunStartup itself.
TEST(FoundationConstantsLifecycle, ModulesStartInTheirPlacesAndRefuseUseOutsideTheirLifetime)
{
    RunStartup();
    for (TModulePlace place : {TModulePlace::WareTL, TModulePlace::DateTimeKL, TModulePlace::ComTaskMemory})
        EXPECT_TRUE(ModuleRegistry().Started(place)) << ModulePlaceName(place);
    EXPECT_NE(TaskAllocator(), nullptr);
    RunCleanup();
    // Two accessors answer late use by throwing, the allocator by returning null, so a caller of
    // TaskAllocator has to test the pointer itself.
    EXPECT_THROW(DateTimeFormatSettings(), EInvalidOperation);
    EXPECT_THROW(EmptySubWareGroup(), EInvalidOperation);
    EXPECT_EQ(TaskAllocator(), nullptr);
}

}  // namespace
