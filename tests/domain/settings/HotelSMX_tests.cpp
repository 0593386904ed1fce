// Hotel master data for one hotel (the settings) and for a central office with two hotels (their
// customer rows and per-hotel values).
#include "SettingsTestSupport.h"

#include "CentralOfficeSMX.h"
#include "CustomerFX.h"
#include "HotelSMX.h"
#include "HotelSetupTX.h"

namespace {

// Holds one hotel's settings and two hotels' customer rows side by side; the stored central
// booking type decides which of them answers. The fixture starts with type 0, and tests switch it
// with SetCentralBooking.
class HotelSMX : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // The setting table is global and outlives a test, so values loaded by an earlier one are
        // marked as not loaded.
        for (TSettingRecord& entry : Setting) entry.Loaded = -1;
        State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->Customer())));
        State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('CentralBookingType', '0'), "
                       L"('HotelName', 'Fjord Hotel'), ('CountryCode', '208'), ('HotelCurrency', '-1'), "
                       L"('EMail', 'info@fjord.invalid'), ('NoOfStars', '4'), ('NoOfBeds', '120'), "
                       L"('JournalNo', 'J-0'), ('BookkeepingPerHotel', '1')");
        // The hotel number differs from the customer number: Beta is hotel 2 but customer 102, and
        // it is the row marked as the local hotel.
        State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, "
                       L"ADDRESS1, EMAIL, CountryNumber, LocalHotel, MARKASDELETED, ProvisionPostOnGuest) VALUES "
                       L"(101, 7, 1, 'Alpha', 'Alpha Road 1', 'alpha@hotel.invalid', 45, 0, 0, 0), "
                       L"(102, 7, 2, 'Beta', 'Beta Road 2', '', 46, 1, 0, 0)");
        // Beta's own values: no star count, 80 beds, its journal.
        State->Execute(L"INSERT INTO dbo.HotelSetupValue (KeyValue) VALUES (''), ('80'), ('J-2')");
        // Links by content instead of fixed row numbers. The cross join keeps three pairs, so Beta
        // gets one own value each for stars, beds and journal.
        State->Execute(L"INSERT INTO dbo.HotelSetupValueXTab (CustomerNumber, FK_ValueNumber, HotelSetupNumber) "
                       L"SELECT 102, v.PK_ValueNumber, h.HotelSetUpNumber FROM dbo.HotelSetupValue v, dbo.HotelSetup h "
                       L"WHERE (v.KeyValue = '' AND h.SEARCHKEY = 'NoOfStars') OR (v.KeyValue = '80' AND "
                       L"h.SEARCHKEY = 'NoOfBeds') OR (v.KeyValue = 'J-2' AND h.SEARCHKEY = 'JournalNo')");
    }
    void TearDown() override
    {
        // Reset again so that this test's values do not reach tests of other fixtures.
        for (TSettingRecord& entry : Setting) {
            entry.Loaded = -1;
            entry.Cached.clear();
        }
        SettingsTest::TearDown();
    }
    void SetCentralBooking(TCentralOfficeType AType)
    {
        State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '" + IntToStr(AType) +
                       L"' WHERE SEARCHKEY = 'CentralBookingType'");
        // The row is changed by plain SQL, past the settings code, so the cached value has to be
        // dropped before the new type is seen.
        THotelSetupTX::CacheClear();
    }
};

TEST_F(HotelSMX, OneHotelAnswersTheSettingsWhateverTheNumber)
{
    // This type is not a central office, so the hotel numbers 5, 2 and 99 below make no difference
    // to the answers.
    SetCentralBooking(cotChainDirect);
    EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), cotChainDirect);
    EXPECT_EQ(THotelSMX::HotelName(5, false), L"Fjord Hotel");
    EXPECT_EQ(THotelSMX::HotelNames(L", "), L"Fjord Hotel");
    EXPECT_EQ(THotelSMX::CountryNumber(2), 208);
    EXPECT_EQ(THotelSMX::EmailAddress(99, false), L"info@fjord.invalid");
    EXPECT_EQ(THotelSMX::JournalNumber(2), L"J-0");
    EXPECT_EQ(THotelSMX::NumberOfBeds(2), 120);
    int stars = 0;
    EXPECT_TRUE(THotelSMX::GetNumberOfStars(2, stars));
    EXPECT_EQ(stars, 4);
    EXPECT_EQ(THotelSMX::Address(1), L"");  // the setting's empty default
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0);
    EXPECT_TRUE(TCentralOfficeSMX::BookkeepingPerHotel(5));  // not per hotel outside a central office

    // The stored currency -1 stands for none, and the country code 208 is answered instead; once
    // 752 is stored it takes precedence.
    EXPECT_EQ(THotelSMX::Currency(), 208);
    State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '752' WHERE SEARCHKEY = 'HotelCurrency'");
    THotelSetupTX::CacheClear();
    EXPECT_EQ(THotelSMX::Currency(), 752);
}

// The stored value counts by its low 8 bits; low bits beyond the last type name none.
TEST_F(HotelSMX, TheCentralBookingTypeIsTheStoredValuesLowEightBits)
{
    // 263 is 256 + 7 and gives type 7, and 258 is 256 + 2 and gives type 2. The low bits of -1 are
    // 255, past the last type like 8, so both give cotNone.
    const struct {
        const wchar_t* Stored;
        TCentralOfficeType Type;
    } cases[] = {{L"7", cotMPMS}, {L"263", cotMPMS}, {L"258", cotChainDirect}, {L"8", cotNone}, {L"-1", cotNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        State->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = '" + String(c.Stored) +
                       L"' WHERE SEARCHKEY = 'CentralBookingType'");
        THotelSetupTX::CacheClear();
        EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), c.Type);
    }
}

TEST_F(HotelSMX, ACentralOfficeAnswersTheHotelsRows)
{
    SetCentralBooking(cotMPMS);
    EXPECT_EQ(THotelSMX::HotelNames(L", "), L"Alpha, Beta");
    EXPECT_EQ(THotelSMX::HotelName(2, false), L"Beta");
    // The flag decides what an unknown hotel number gives: an empty name, or the names of all
    // hotels joined by " / ".
    EXPECT_EQ(THotelSMX::HotelName(99, false), L"");
    EXPECT_EQ(THotelSMX::HotelName(99, true), L"Alpha / Beta");
    EXPECT_EQ(THotelSMX::Address(1), L"Alpha Road 1");
    EXPECT_EQ(THotelSMX::CountryNumber(2), 46);
    EXPECT_EQ(THotelSMX::CountryNumber(99), 0);
    // Beta's row has an empty address. With the flag the installation's address fills the gap,
    // while Alpha's own address is kept.
    EXPECT_EQ(THotelSMX::EmailAddress(2, false), L"");
    EXPECT_EQ(THotelSMX::EmailAddress(2, true), L"info@fjord.invalid");
    EXPECT_EQ(THotelSMX::EmailAddress(1, true), L"alpha@hotel.invalid");
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 2);

    // Per-hotel figures: a hotel's own value, else the installation's.
    EXPECT_EQ(THotelSMX::JournalNumber(2), L"J-2");
    // Hotel 1 has no value of its own and falls back to the installation's. Number 99 matches no
    // hotel and gets an empty text, not that fallback.
    EXPECT_EQ(THotelSMX::JournalNumber(1), L"J-0");
    EXPECT_EQ(THotelSMX::JournalNumber(99), L"");
    EXPECT_EQ(THotelSMX::NumberOfBeds(2), 80);
    EXPECT_EQ(THotelSMX::NumberOfBeds(1), 120);
    EXPECT_EQ(THotelSMX::NumberOfBeds(99), 0);
    int stars = -1;
    // Beta's empty entry counts as its own value, so the installation's 4 does not step in and the
    // answer is false.
    EXPECT_FALSE(THotelSMX::GetNumberOfStars(2, stars));  // an empty star count
    EXPECT_TRUE(THotelSMX::GetNumberOfStars(1, stars));
    EXPECT_EQ(stars, 4);

    // Number 0 reads the installation's value. Naming a hotel requires the setting to be marked as
    // per hotel, otherwise the call throws.
    EXPECT_TRUE(TCentralOfficeSMX::BookkeepingPerHotel(0));
    EXPECT_NE(ErrorOf([] { TCentralOfficeSMX::BookkeepingPerHotel(102); }).find(L"not marked as a per hotel setting"),
              String::npos);
}

}  // namespace
