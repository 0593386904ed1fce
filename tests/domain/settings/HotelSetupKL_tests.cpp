/*
 * Checks the settings table in two ways: the global Setting as the program's start-up leaves it,
 * and altered copies of the compiled-in table passed straight to CheckAndCompleteSettingTable. The
 * suite takes its snapshot first and then runs the start-up under a recording dialog service, so
 * that tests can compare before and after. Tests that need a broken table change a copy and judge
 * the outcome by the boxes shown. One test cleans up and starts up again, and so has to leave
 * Setting completed for the tests that read it afterwards.
 */
#include "HotelSetupKL.h"

#include "FileCL.h"
#include "ModuleRegistry.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TTable = std::vector<TSettingRecord>;

// The check appends both keys to this text as "first = second", the second exactly as the later
// entry holds it, with its own case and blanks.
const String PresentTwice = L"HotelSetupKL.initialization: A setting is present twice!\r\r";

// The table as compiled in, taken before the start-up step completes it, and the boxes the
// program's start-up showed.
TTable BuiltIn;
std::vector<TScriptedDialogService::TRecordedBox> StartupBoxes;

// The start-up runs per suite, not per test, so the tests share Setting; those that break entries
// work on a copy.
class HotelSetupKL : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Has to precede RunStartup, which derives keys and fills defaults in Setting itself;
        // BoxesFor needs entries whose keys are still to be derived.
        BuiltIn.assign(std::begin(Setting), std::end(Setting));
        // In place before RunStartup so that its boxes are recorded. The object ends with this
        // function, hence the copy into StartupBoxes.
        TScopedDialogService dialogs;
        RunStartup();
        StartupBoxes = dialogs->Boxes;
    }
    static void TearDownTestSuite() { RunCleanup(); }

    // Runs the checks and completions on a copy of the compiled-in table changed by ABreak, and
    // answers the texts of the boxes shown, in order.
    static std::vector<String> BoxesFor(const std::function<void(TTable&)>& ABreak, TTable* AResult = nullptr)
    {
        TTable table = BuiltIn;
        ABreak(table);
        TScopedDialogService dialogs;
        // The span's length is SettingCount, not table.size(), so ABreak may change entries but
        // must not shrink the vector.
        CheckAndCompleteSettingTable(std::span<TSettingRecord, SettingCount>(table.data(), SettingCount));
        std::vector<String> texts;
        for (const auto& box : dialogs->Boxes) texts.push_back(box.Text);
        // Moved out last, because the span above refers to this vector's storage.
        if (AResult != nullptr) *AResult = std::move(table);
        return texts;
    }
};

TEST_F(HotelSetupKL, BuiltInTableStartsWithoutBoxesAndEveryEntryComplete)
{
    EXPECT_TRUE(StartupBoxes.empty());
    for (int i = 0; i < SettingCount; ++i) {
        SCOPED_TRACE(SettingName(i));
        // An entry's position must equal its member's number, since the other tests look entries
        // up as Setting[member].
        EXPECT_EQ(Setting[i].SettingType, i);
        EXPECT_FALSE(Trim(Setting[i].SearchKey).empty());
        EXPECT_EQ(Setting[i].Loaded, -1);
        EXPECT_TRUE(Setting[i].Cached.empty());
        EXPECT_FALSE(Setting[i].AG);
    }
}

// A derived key is the member's name without its first two letters, so
// haRealDeleteTransactionUserID and hsRealDeleteTransactionUserID get the same one. An entry's own
// key wins over its name: hsCashierDisabled is stored under CashierDisabling.
TEST_F(HotelSetupKL, SearchKeys)
{
    const struct {
        TSetting Member;
        const wchar_t* Key;
    } cases[] = {
        // from the member's name
        {hsEnableHotelColor, L"EnableHotelColor"},
        {hsInterface_ISP_SystemName, L"Interface_ISP_SystemName"},
        {hsRoomBookingDisableChildren1And2, L"RoomBookingDisableChildren1And2"},
        {haRealDeleteTransactionUserID, L"RealDeleteTransactionUserID"},
        {hsRealDeleteTransactionUserID, L"RealDeleteTransactionUserID"},
        {hsAllowCommaInDebtorExportTextfields, L"AllowCommaInDebtorExportTextfields"},
        // the entry's own
        {hsDUMMYdoNOTuse, L"DUMMY! USED FOR SETTINGS WHICH ARE NOT ADDED HERE YET!"},
        {hsCashierDisabled, L"CashierDisabling"},
        {hsAllowCommaInDebtorExport, L"AllowCommaInDebtorExportTextfields"},
        {hsCCILocalSiteNo, L"Interface.CreditCard.LocalSiteNo"},
        {hsPercentOfOccupiedBedsDependsOnOOO, L"ProcentOfOccupiedBedsDependsOnUOO"},
        {hsHost, L"EMail_Host"},
        {hsEmailRecipient, L"Email_Recipient"},
        {hsBookingLookupProductsWithColors, L"BookingLookupProductsWithColors"},
    };
    for (const auto& c : cases) EXPECT_EQ(Setting[c.Member].SearchKey, c.Key) << SettingName(c.Member);
}

TEST_F(HotelSetupKL, EntriesByKind)
{
    const struct {
        TSetting Member;
        TTabPageName Tab;
        TSettingKind Kind;
        // Defaults are texts whatever the kind, so they are compared literally: the float 25 is
        // written "25,00", with a decimal comma.
        const wchar_t* Default;
        bool PH;
    } cases[] = {
        {hsDUMMYdoNOTuse, tpnArrangement, skUnknown, L"", false},
        {hsEnableHotelColor, tpnMisc, skBoolean, L"0", false},
        {hsAllowCommaInDebtorExport, tpnEconomy, skBoolean, L"1", false},
        {hsCentralBookingType, tpnCentralOffice, skInteger, L"0", false},
        {hsHotelCurrency, tpnNameAddress, skInteger, L"-1", false},
        {haRealDeleteTransactionUserID, tpnBill, skInteger, L"-1", false},
        {hsSMTPPort, tpnEmail, skInteger, L"25", false},
        {hsNoOfStars, tpnStatistic, skInteger, L"1", true},
        {hsCCILocalSiteNo, tpnInterface, skInteger, L"", true},
        {hsJournalNo, tpnStatistic, skString, L"", true},
        {hsReportAutomationUserName2, tpnReport, skString, L"Report automation 2", false},
        {hsInterface_CounsumptionImport_Name, tpnInterface, skString, L"CI_FlexControl.dll", true},
        {hsVATValue1, tpnEconomy, skFloat, L"25,00", false},
        {hsVATFactor, tpnReport, skFloat, L"80", false},
        {hsArr24HoursStarts, tpnArrangement, skTime, L"07:00", false},
        {hsNightAuditRunScheduledTime, tpnNightAudit, skTime, L"", false},
        {hsDateOpening, tpnStatistic, skDateTime, L"0", true},
        {hsLastMISUpdate, tpnEconomy, skDateTimeYYYYMMDD, L"", false},
        {hsFinancialYearEnd, tpnOrderBookAndBudget, skDateTimeYYYYMMDD, L"0", false},
        {hsInterface_ShortMessageServices_CountryCode, tpnSMS, skString, L"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SettingName(c.Member));
        const TSettingRecord& entry = Setting[c.Member];
        EXPECT_EQ(entry.Tab, c.Tab);
        EXPECT_EQ(entry.Kind, c.Kind);
        EXPECT_EQ(entry.Default, c.Default);
        EXPECT_EQ(entry.PH, c.PH);
    }
}

TEST_F(HotelSetupKL, CredentialsHaveNoBuiltInDefault)
{
    for (TSetting member : {hsInterface_ISP_DB_Password, hsEniroSearch_PinCode, hsEniroDenmarkUsername,
                            hsEniroDenmarkPassword, hsQuorvelOnlineFTPUserName, hsQuorvelOnlineFTPPassword, hsPassword})
        EXPECT_EQ(Setting[member].Default, L"") << SettingName(member);
}

// Two entries derive one search key from their names and share one row on purpose; after a
// clean-up a second start-up in the same process must not report them as present twice.
TEST_F(HotelSetupKL, TheCleanUpPutsTheTableBackForAnotherStartUp)
{
    // The derived keys must be taken out again. If they stayed, the later of two entries deriving
    // the same key would already hold it when the earlier one is compared, and a box would appear.
    RunCleanup();
    for (int i = 0; i < SettingCount; ++i) {
        ASSERT_EQ(Setting[i].SearchKey, BuiltIn[i].SearchKey) << SettingName(i);
        ASSERT_EQ(Setting[i].Default, BuiltIn[i].Default) << SettingName(i);
    }
    TScopedDialogService dialogs;
    RunStartup();
    EXPECT_TRUE(dialogs->Boxes.empty()) << (dialogs->Boxes.empty() ? "" : StringToUtf8(dialogs->Boxes[0].Text));
    // Shows that the second start-up completed the table again and did not merely stay silent.
    EXPECT_EQ(Setting[hsHeaderPOS].Default, L"P.O.S");
    EXPECT_FALSE(Setting[hsChargePacketDepartmentEnabled].SearchKey.empty());
}

TEST_F(HotelSetupKL, StartupFillsTheTranslatableAndMachineDefaults)
{
    const struct {
        TSetting Member;
        const wchar_t* Default;
    } headers[] = {
        {hsHeaderDepartments, L"Departments"},
        {hsHeaderSegments, L"Segment"},
        {hsHeaderPOS, L"P.O.S"},
        {hsHeaderCancellation, L"Cancellation Codes"},
        {hsHeaderGuestType, L"Guest Type"},
        {hsHeaderPurposeCodes, L"Purpose Code"},
        {hsHeaderNotesHeadline, L"Notes Headline"},
        {hsHeaderNotesCategory, L"Notes Category"},
    };
    for (const auto& h : headers) {
        // Reading the entry from both tables shows that the text comes from the start-up step and
        // not from the compiled-in table.
        EXPECT_EQ(BuiltIn[h.Member].Default, L"") << SettingName(h.Member);
        EXPECT_EQ(Setting[h.Member].Default, h.Default) << SettingName(h.Member);
    }

    EXPECT_EQ(Setting[hsCCITransactionTextSetup].Default,
              L"[CardTypeText] [CardNo] [ExpireDate] [ResearchNo] [AuthStatus] [AuthCode] [AccountCreditText]");

    const String programFiles = TFileCL::SHSpecialFolder(38);
    // With no folder found, the paths expected below would lack their beginning and could still
    // match equally incomplete defaults.
    ASSERT_FALSE(programFiles.empty());
    EXPECT_EQ(Setting[hsInterface_ISP_DB_LocalFolder].Default, programFiles + L"\\FirstSpot\\DataSource");
    EXPECT_EQ(Setting[hsInterface_ISP_DB_PWD_EncryptorPath].Default, programFiles + L"\\FirstSpot\\Dispatcher");

    const String owners[] = {L"Unknown", L"Only house owner", L"Not house owner", L"All"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(OwnerFilterCaptions[i], owners[i]);
}

// Captions are texts of their own, not derived from the enum names: tpnReport reads "Report & List
// Design".
TEST_F(HotelSetupKL, CaptionsAndKindNames)
{
    EXPECT_EQ(TabPageCaptions[tpnArrangement], L"Arrangement");
    EXPECT_EQ(TabPageCaptions[tpnPictures], L"Pictures");
    EXPECT_EQ(TabPageCaptions[tpnPackets], L"Packets");
    EXPECT_EQ(TabPageCaptions[tpnMaintenence], L"Maintenance");
    EXPECT_EQ(TabPageCaptions[tpnReport], L"Report & List Design");
    EXPECT_EQ(TabPageCaptions[tpnNotShown], L"NotShown");
    EXPECT_EQ(SettingKindNames[skUnknown], L"Unknown");
    EXPECT_EQ(SettingKindNames[skColor], L"Color");
    EXPECT_EQ(SettingKindNames[skDateTimeYYYYMMDD], L"DateTimeYYYMMDD");
}

TEST_F(HotelSetupKL, EntriesOutOfOrderAreReportedOneBoxEach)
{
    TTable result;
    const auto boxes = BoxesFor(
        [](TTable& t) {
            t[5].SettingType = TSetting(6);
            t[6].SettingType = TSetting(5);
            // Unrelated to the swap: it shows that Loaded is reset to -1 even after mismatches
            // were reported.
            t[20].Loaded = 7;
        },
        &result);
    ASSERT_EQ(boxes.size(), 2u);
    // The first name comes from the entry's SettingType, the second from its position: entry 5
    // holds 6, so member 6 is named first and member 5 second.
    EXPECT_EQ(boxes[0], L"HotelSetupKL (hsArrangementPriorityEnabled) <> HotelSetupTL (hsUseDepTimeInArrangement)");
    EXPECT_EQ(boxes[1], L"HotelSetupKL (hsUseDepTimeInArrangement) <> HotelSetupTL (hsArrangementPriorityEnabled)");
    // Nothing is corrected, and the rest of the step still runs.
    EXPECT_EQ(result[5].SettingType, 6);
    // The key is derived from position 5, not from the 6 stored in the entry.
    EXPECT_EQ(result[5].SearchKey, L"UseDepTimeInArrangement");
    EXPECT_EQ(result[20].Loaded, -1);
    EXPECT_EQ(result[SettingCount - 1].SearchKey, L"RoomBookingDisableChildren1And2");
}

TEST_F(HotelSetupKL, OutOfRangeSettingTypeNamesItsNumber)
{
    // No member has the number 4000, so the box shows the number itself, while the position still
    // gives the name hsArr24HoursStarts.
    const auto boxes = BoxesFor([](TTable& t) { t[3].SettingType = TSetting(4000); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"HotelSetupKL (4000) <> HotelSetupTL (hsArr24HoursStarts)");
}

// Each entry in turn gets its key, derived if it has none of its own, and is then compared with
// the later entries as they stand. Later keys still to be derived do not match yet, so two entries
// can derive the same key without a box.
TEST_F(HotelSetupKL, RepeatedEntries)
{
    // In the first case the keys match after trimming and ignoring case, yet the box shows the
    // later key untrimmed. In the last case entry 10 holds 20 and is matched with entry 20 by
    // SettingType; that entry's key is not derived yet, so nothing follows the equals sign.
    const struct {
        const char* Case;
        std::function<void(TTable&)> Break;
        std::vector<String> Boxes;
    } cases[] = {
        {"a later own key repeats an earlier own key apart from case and blanks",
         [](TTable& t) { t[1000].SearchKey = L"  cashierDISABLING "; },
         {PresentTwice + L"CashierDisabling =   cashierDISABLING "}},
        {"a later own key repeats an earlier derived key",
         [](TTable& t) { t[1000].SearchKey = L"enablehotelcolor"; },
         {PresentTwice + L"EnableHotelColor = enablehotelcolor"}},
        {"an earlier own key is compared with later keys before they are derived",
         [](TTable& t) { t[5].SearchKey = L"LinenChange"; },
         {}},
        {"the last two entries are compared too",
         [](TTable& t) { t[1212].SearchKey = L"SupressRoomOwnerSettlementPercent"; },
         {PresentTwice + L"SupressRoomOwnerSettlementPercent = SupressRoomOwnerSettlementPercent"}},
        {"two entries hold the same member",
         [](TTable& t) { t[10].SettingType = TSetting(20); },
         {L"HotelSetupKL (hsHallWareText5) <> HotelSetupTL (hsIncludeTentativeInArrReports)",
          PresentTwice + L"IncludeTentativeInArrReports = "}},
    };
    // Each case starts from a fresh copy of the table, and whole lists are compared, so an extra
    // box or another order fails too.
    for (const auto& c : cases) EXPECT_EQ(BoxesFor(c.Break), c.Boxes) << c.Case;
}

TEST_F(HotelSetupKL, DuplicateDialogIsAnErrorWithOK)
{
    // Calls the check directly, because BoxesFor keeps the texts and drops the icon and buttons.
    TScopedDialogService dialogs;
    TTable table = BuiltIn;
    table[1000].SearchKey = L"CashierDisabling";
    CheckAndCompleteSettingTable(std::span<TSettingRecord, SettingCount>(table.data(), SettingCount));
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    EXPECT_EQ(dialogs->Boxes[0].Icon, mtError);
    EXPECT_EQ(dialogs->Boxes[0].Buttons, TMsgDlgButtons{mbOK});
}

}  // namespace
