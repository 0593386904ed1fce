/*
 * Checks the fixed names and colours, the translatable lists, the grid column tables and the
 * numbered folio messages. The lists, grids and messages live from RunStartup to RunCleanup, and
 * reading one outside that span throws EInvalidOperation. The fixture makes both calls around each
 * of its tests; the plain tests either make them themselves or use constants that need no
 * start-up. Grid tables copy field names from SchemaDef, so the schema has to start before them.
 * Most checks go by position, so inserting a row or text shifts the indexes expected here.
 */
#include "QuorvelFX.h"

#include "CustomerKL.h"
#include "FolioKL.h"
#include "PersonelKL.h"
#include "ReportAutomationKL.h"
#include "SystemKL.h"

#include "ModuleRegistry.h"
#include "Win32CL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class DomainConstants : public ::testing::Test {
protected:
    // Each test gets a fresh start-up, and TearDown runs even after a fatal assertion, so the next
    // test again begins with nothing started.
    void SetUp() override { RunStartup(); }
    void TearDown() override { RunCleanup(); }
};

// Relies on no earlier test leaving the tables started, since its first checks expect them to be
// absent.
TEST(DomainConstantsLifetime, TablesExistFromStartUpToCleanUp)
{
    EXPECT_THROW(NoYesNames(), EInvalidOperation);
    EXPECT_THROW(PersonelColumns(), EInvalidOperation);
    EXPECT_THROW(ReportAutomationPeriodNames(), EInvalidOperation);
    EXPECT_THROW(CustomerColumns(), EInvalidOperation);
    EXPECT_THROW(FolioMessages(), EInvalidOperation);
    // The grid modules need the schema object, which starts before them.
    ASSERT_EQ(SchemaDef, nullptr);
    // Runs one start-up step out of order. It must throw and leave no table behind, which the next
    // line confirms.
    EXPECT_THROW(PersonelKLStartup(), EInvalidOperation);
    EXPECT_THROW(PersonelColumns(), EInvalidOperation);

    RunStartup();
    EXPECT_EQ(NoYesNames()[true], L"Yes");
    EXPECT_EQ(PersonelColumns()[0].FieldName, SchemaDef->Personel()->UserIDCode());
    EXPECT_EQ(ReportAutomationPeriodNames()[12], L"Next year");
    EXPECT_EQ(CustomerColumns()[31].FieldName, L"Note3");
    EXPECT_EQ(FolioMessages()[63].substr(0, 8), L"Recieved");
    RunCleanup();

    EXPECT_THROW(NoYesNames(), EInvalidOperation);
    EXPECT_THROW(BillSearchColumns(), EInvalidOperation);
    // The colour depends on the display and not on a start-up table, so it still answers after
    // clean-up. The value holds on a display deeper than 8 bits.
    EXPECT_EQ(SoftBlueColor(), SoftBlueRGB);
}

TEST(DomainConstantsNames, ProgramPartsAndSeriesByMember)
{
    EXPECT_EQ(ProgramPartNames[ppNightAuditStub], L"QuorvelNALoader");
    EXPECT_EQ(ProgramPartNames[ppHotelSetup], L"Hotel Setup");
    EXPECT_EQ(ProgramPartNames[ppSelector], L"Selector");

    // Member and series name often differ, as idtHall and CONFERENCEROOMSIDENTITY do, so a name
    // can't be derived from its member. Pairs from across the list reveal an enum and array that
    // have drifted apart.
    const std::pair<TIdentityType, std::wstring_view> series[] = {
        {idtAllotment, L"ALLOTMENTIDENTITY"},
        {idtHall, L"CONFERENCEROOMSIDENTITY"},
        {idtStaff, L"PERSONELIDENTITY"},
        {idtAddress, L"RESERVATIONADDRESSIDENTITY"},
        {idtCreditCard, L"Interface.CreditCard.SeqNo"},
        {idtProjectCode, L"PROJECTCODEIDENTITY"},
        {idtNotes, L"NOTESIDENTITY"},
    };
    for (const auto& [type, name] : series) EXPECT_EQ(IdentityNames[type], name) << type;

    // Series names are unique, and all but the credit-card sequence end in IDENTITY.
    EXPECT_EQ(std::set<std::wstring_view>(IdentityNames.begin(), IdentityNames.end()).size(), IdentityNames.size());
    // Comparing two conditions checks both directions: the credit-card entry must lack the ending,
    // and all others must have it.
    for (size_t i = 0; i < IdentityNames.size(); ++i)
        EXPECT_EQ(IdentityNames[i].ends_with(L"IDENTITY"), i != idtCreditCard) << i;
}

TEST(DomainConstantsNames, DataKindsAndFileGroups)
{
    EXPECT_EQ(DataKindNames[0], L"Reservations");
    EXPECT_EQ(DataKindNames[5], L"Customers");
    EXPECT_EQ(DataKindNames.back(), L"Attachments");
    // find returns end() when nothing matches, so this requires the Domino name to stay out of the
    // list.
    EXPECT_EQ(std::find(DataKindNames.begin(), DataKindNames.end(), DominoKindName), DataKindNames.end());

    EXPECT_EQ(FileGroupNames[fgEmail], L"email");
    EXPECT_EQ(FileGroupNames[fgSignatureFile], L"Signature");
}

TEST(DomainConstantsColour, SoftBlueGivesWayToTheSystemColourOnPaletteScreens)
{
    // The change lies between 8 and 15 bits, and a depth of 0 counts as a palette screen.
    const std::pair<int, TColor> cases[] = {
        {0, cl3DLight},    {1, cl3DLight},    {4, cl3DLight},    {8, cl3DLight},
        {15, SoftBlueRGB}, {16, SoftBlueRGB}, {24, SoftBlueRGB}, {32, SoftBlueRGB},
    };
    for (const auto& [depth, colour] : cases) EXPECT_EQ(SoftBlueColorFor(depth), colour) << depth;
    // A TColor keeps red in the lowest byte, then green, then blue: 189, 195 and 247 are 0xBD,
    // 0xC3 and 0xF7, together 0xF7C3BD.
    EXPECT_EQ(SoftBlueRGB & 0xFF, 189);
    EXPECT_EQ((SoftBlueRGB >> 8) & 0xFF, 195);
    EXPECT_EQ((SoftBlueRGB >> 16) & 0xFF, 247);
}

TEST_F(DomainConstants, SoftBlueStaysOnATrueColourScreen)
{
    // Stops here with the reason on a palette display, where the comparison below would fail
    // without explaining itself.
    ASSERT_GT(TWin32CL::GetColorDepth(), 8) << "the test display has true colour";
    EXPECT_EQ(SoftBlueColor(), TColor(189 | 195 << 8 | 247 << 16));
}

TEST_F(DomainConstants, TranslatableListsAreLoaded)
{
    EXPECT_EQ(NoYesNames()[false], L"No");
    EXPECT_EQ(NoYesNames()[true], L"Yes");
    // Each abbreviation shortens the name at its position.
    for (size_t i = 0; i < ObjectKindNames().size(); ++i)
        EXPECT_TRUE(ObjectKindNames()[i].starts_with(ObjectKindAbbreviations()[i])) << i;
    // The bound comes from the names, so the abbreviations must be at least as many or the index
    // runs past their end.
    for (size_t i = 0; i < ReferenceKindNames().size(); ++i)
        EXPECT_TRUE(ReferenceKindNames()[i].starts_with(ReferenceKindAbbreviations()[i])) << i;

    auto allFilled = [](const auto& texts) {
        // An empty list passes too, since none_of is true for an empty range.
        return std::none_of(texts.begin(), texts.end(), [](const String& t) { return t.empty(); });
    };
    // Needed beside the prefix checks above, because every name starts with an empty abbreviation.
    EXPECT_TRUE(allFilled(ObjectKindAbbreviations()));
    EXPECT_TRUE(allFilled(ReferenceKindAbbreviations()));
    EXPECT_TRUE(allFilled(ReportAutomationReportNames()));
    EXPECT_TRUE(allFilled(ReportAutomationOutputNames()));
    EXPECT_TRUE(allFilled(ReportAutomationFormatNames()));
    EXPECT_TRUE(allFilled(ReportAutomationTimingNames()));
    EXPECT_TRUE(allFilled(ReportAutomationPeriodNames()));
    EXPECT_TRUE(allFilled(CustomerStatusNames()));
    EXPECT_TRUE(allFilled(CustomerSearchFieldNames()));
    EXPECT_EQ(CustomerSearchFieldNames()[11], L"SE no.");
}

template <size_t N>
void ExpectCompleteColumns(const std::array<TColumnProperty, N>& columns, const char* grid)
{
    for (size_t i = 0; i < N; ++i) {
        EXPECT_FALSE(columns[i].FieldName.empty()) << grid << " row " << i;
        EXPECT_FALSE(columns[i].Caption.empty()) << grid << " row " << i;
        // A width is -1 or positive; zero is rejected.
        EXPECT_TRUE(columns[i].Width == -1 || columns[i].Width > 0) << grid << " row " << i;
        EXPECT_FALSE(columns[i].LockedWidth || columns[i].LookUp) << grid << " row " << i;
    }
}

template <size_t N>
std::set<size_t> SortedRows(const std::array<TColumnProperty, N>& columns)
{
    std::set<size_t> rows;
    for (size_t i = 0; i < N; ++i)
        if (columns[i].SortOrder != sortNone) {
            // A descending row fails here but is still collected, so the caller's comparison shows
            // its position as well.
            EXPECT_EQ(columns[i].SortOrder, sortAscending);
            rows.insert(i);
        }
    return rows;
}

TEST_F(DomainConstants, PersonnelGridTakesItsFieldNamesFromTheSchema)
{
    const auto& columns = PersonelColumns();
    ExpectCompleteColumns(columns, "personnel");
    const TPersonelDef& personel = *SchemaDef->Personel();
    EXPECT_EQ(columns[0].FieldName, personel.UserIDCode());
    EXPECT_EQ(columns[2].FieldName, personel.LastName());
    EXPECT_EQ(columns[23].FieldName, personel.WorkDayEnd());
    EXPECT_EQ(columns[2].Caption, L"Last name");
    EXPECT_EQ(columns[2].Width, 128);
    // No personnel row names a source column, unlike the customer grid, whose rows 3 and 6 do.
    for (const TColumnProperty& column : columns) EXPECT_TRUE(column.Field.empty());
    EXPECT_EQ(SortedRows(columns), std::set<size_t>{2});
}

TEST_F(DomainConstants, CustomerGridMixesSchemaColumnsAndMemoryFields)
{
    const auto& columns = CustomerColumns();
    ExpectCompleteColumns(columns, "customer");
    EXPECT_EQ(columns[0].FieldName, SchemaDef->Customer()->MARKASDELETED());
    EXPECT_EQ(columns[3].Field, L"MemField_FullName");
    EXPECT_EQ(columns[3].FieldName, L"FullName");
    // The suite's misspelt source column does not reach the dataset field.
    EXPECT_EQ(columns[6].Field, L"Quorvel.Customer.LasstName");
    EXPECT_EQ(columns[6].FieldName, SchemaDef->Customer()->LASTNAME());
    // This row and row 18 take their names from other tables' definitions, so renaming a column in
    // Countries or Personel reaches the customer grid.
    EXPECT_EQ(columns[12].FieldName, SchemaDef->Countries()->CountryCode());
    EXPECT_EQ(columns[18].FieldName, SchemaDef->Personel()->UserIDCode());
    EXPECT_EQ(columns[25].FieldName, L"Segments1");
    EXPECT_EQ(SortedRows(columns), std::set<size_t>{3});
}

TEST_F(DomainConstants, BillSearchGridHasNoSortOrderAndSomeRowsWithoutSource)
{
    const auto& columns = BillSearchColumns();
    ExpectCompleteColumns(columns, "bill search");
    // Source and dataset field may differ: row 0 reads C.LastName but is found as HotelName.
    EXPECT_EQ(columns[0].Field, L"C.LastName");
    EXPECT_EQ(columns[0].FieldName, L"HotelName");
    EXPECT_EQ(columns[1].FieldName, SchemaDef->Invoices()->BillNumber());
    EXPECT_EQ(columns[8].FieldName, SchemaDef->ReservationAddress()->LINK());
    EXPECT_EQ(columns[16].FieldName, SchemaDef->FolioRestResTableChairsXTab()->ChairNumber());
    EXPECT_EQ(columns[21].FieldName, L"CprNo");

    std::set<size_t> withoutSource;
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Width, -1) << i;
        if (columns[i].Field.empty()) withoutSource.insert(i);
    }
    // Comparing whole sets catches a row that loses its source as well as one that gains it.
    EXPECT_EQ(withoutSource, (std::set<size_t>{3, 4, 5, 6, 15, 16}));
    EXPECT_TRUE(SortedRows(columns).empty());
}

TEST_F(DomainConstants, FolioMessagesAreReadByNumber)
{
    const auto& messages = FolioMessages();
    std::set<size_t> empty;
    for (size_t i = 0; i < messages.size(); ++i)
        if (messages[i].empty()) empty.insert(i);
    // Unused numbers stay as empty texts, because removing one would shift the number of every
    // later message.
    EXPECT_EQ(empty, (std::set<size_t>{6, 15, 16, 24, 28, 45, 46, 48, 49, 52, 57, 58}));

    // Line breaks are carriage returns; the quotes inside message 62 belong to it.
    EXPECT_EQ(messages[10], L"No Card to Cancel!\r(No transactions or all transactions are closed)");
    // Position 8 is the ninth character, so eight characters come before the opening quote.
    EXPECT_EQ(messages[62].find(L"\"Bank Creditor number\""), 8u);
    EXPECT_NE(messages[62].find(L"\"ledger invoice identifikation (FI)\""), String::npos);

    // The texts with placeholders are format strings for their callers.
    EXPECT_NE(Format(messages[11], {42}).find(L"aproved bill (#42) and"), String::npos);
    // The first 76 characters end after the 5 of 51, so the rest of that argument and the 7 are
    // not compared. Both numbers are passed as text here, while message 11 takes an integer.
    EXPECT_EQ(Format(messages[18], {L"T1", L"Cashier", L"51", L"7"}).substr(0, 76),
              L"The fiscal printer is locked on terminal 'T1' by program 'Cashier'.\r\r(spid 5");
    EXPECT_EQ(Format(messages[44], {L"cancelled"}), L"Deposit is not allowed on a cancelled reservation");
}

}  // namespace
