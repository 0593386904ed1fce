#include "HotelSetupKL.h"

#include "Dialogs.h"
#include "FileCL.h"
#include "ModuleRegistry.h"
#include "StringCL.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr bool PerHotel = true;
constexpr bool NotPerHotel = false;

TSettingRecord Entry(TSetting ASetting, TTabPageName ATab, TSettingKind AKind, const wchar_t* ADefault,
                     bool APerHotel, const wchar_t* ASearchKey)
{
    return TSettingRecord{ATab, ASearchKey, ADefault, String(), ASetting, AKind, APerHotel, false, -1};
}

}  // namespace

TSettingRecord Setting[SettingCount] = {
#define QV_SETTING(Member, Page, Kind, Default, PerHotel, SearchKey) \
    Entry(Member, Page, Kind, Default, PerHotel, SearchKey),
#include "HotelSetupSettings.def"
};

const String SettingKindNames[SettingKindCount] = {
    L"Unknown", L"String", L"Boolean", L"Integer", L"Time", L"Color", L"Float", L"DateTime", L"DateTimeYYYMMDD",
};

const String TabPageCaptions[TabPageCount] = {
    L"Arrangement",  // tpnArrangement
    L"Automization",  // tpnAutomization
    L"Bill",  // tpnBill
    L"Bonus Points",  // tpnBonusPoints
    L"Booking",  // tpnBooking
    L"Cashier",  // tpnCashier
    L"Central Office",  // tpnCentralOffice
    L"Check In",  // tpnCheckIn
    L"Cleaning",  // tpnCleaning
    L"Commissions",  // tpnCommissions
    L"Customer File",  // tpnCustomerFile
    L"DatabaseClean",  // tpnDatabaseClean
    L"Distributor",  // tpnDistributor
    L"Domino",  // tpnDomino
    L"Economy",  // tpnEconomy
    L"Events",  // tpnEvents
    L"EMail",  // tpnEmail
    L"Fax",  // tpnFax
    L"File Locations",  // tpnFileLocation
    L"Halls",  // tpnHalls
    L"Hall Scheduler",  // tpnHallScheduler
    L"Header Names",  // tpnHeaderNames
    L"InterFace",  // tpnInterface
    L"Letters",  // tpnLetters
    L"Licences",  // tpnLicences
    L"Maintenance",  // tpnMaintenence
    L"Misc",  // tpnMisc
    L"Name & Address",  // tpnNameAddress
    L"Name List",  // tpnNameList
    L"Night Audit",  // tpnNightAudit
    L"Online",  // tpnOnline
    L"Orderbo. & Budget",  // tpnOrderBookAndBudget
    L"Owner",  // tpnOwner
    L"Pictures",  // tpnPictures
    L"Packets",  // tpnPackets
    L"Products",  // tpnProducts
    L"Rates",  // tpnRates
    L"Report & List Design",  // tpnReport
    L"Reservation Status",  // tpnResStatus
    L"Room Assignment",  // tpnRoomAssign
    L"Room Booking",  // tpnRoomBooking
    L"SMS",  // tpnSMS
    L"Statistic",  // tpnStatistic
    L"Stock",  // tpnStock
    L"Table booking",  // tpnTableBooking
    L"Terminal",  // tpnTerminal
    L"ToDo Rules",  // tpnToDoRules
    L"ToDo Setup",  // tpnTodoSetup
    L"Yield",  // tpnYield
    L"NotShown",  // tpnNotShown
};

String OwnerFilterCaptions[4];

namespace {

// The tokens a credit-card transaction text may hold, in the order the default lists them.
const ShortStringArray CreditCardTextTokens = {
    L"CardTypeText", L"CardNo", L"ExpireDate", L"ResearchNo", L"AuthStatus", L"AuthCode", L"AccountCreditText",
};

constexpr int CSIDL_PROGRAM_FILES_FOLDER = 38;

// The table as built, kept by the start-up step so that the clean-up can put it back: a later
// start-up in the same process then finds the table as the first one did.
std::vector<TSettingRecord> BuiltInSetting;

// Texts that a translation of the program replaces.
void LoadTranslatableTexts()
{
    OwnerFilterCaptions[0] = L"Unknown";
    OwnerFilterCaptions[1] = L"Only house owner";
    OwnerFilterCaptions[2] = L"Not house owner";
    OwnerFilterCaptions[3] = L"All";

    Setting[hsHeaderDepartments].Default = L"Departments";
    Setting[hsHeaderSegments].Default = L"Segment";
    Setting[hsHeaderPOS].Default = L"P.O.S";
    Setting[hsHeaderCancellation].Default = L"Cancellation Codes";
    Setting[hsHeaderGuestType].Default = L"Guest Type";
    Setting[hsHeaderPurposeCodes].Default = L"Purpose Code";
    Setting[hsHeaderNotesHeadline].Default = L"Notes Headline";
    Setting[hsHeaderNotesCategory].Default = L"Notes Category";
}

void ReportOutOfOrder(const TSettingRecord& AEntry, int AIndex)
{
    ShowMessage(
        Format(L"HotelSetupKL (%s) <> HotelSetupTL (%s)", {SettingName(AEntry.SettingType), SettingName(AIndex)}));
}

void ReportPresentTwice(const TSettingRecord& AFirst, const TSettingRecord& ALater)
{
    MessageDlgPos(L"HotelSetupKL.initialization: A setting is present twice!\r\r" + AFirst.SearchKey + L" = " +
                      ALater.SearchKey,
                  mtError, {mbOK}, 0, -1, -1);
}

String ComparableKey(const String& ASearchKey) { return AnsiUpperCase(Trim(ASearchKey)); }

}  // namespace

void CheckAndCompleteSettingTable(std::span<TSettingRecord, SettingCount> ATable)
{
    for (int i = 0; i < SettingCount; ++i)
        if (ATable[i].SettingType != i) ReportOutOfOrder(ATable[i], i);

    // An entry is compared with the later entries as they stand: those still without a key
    // match nothing, so two entries that derive the same key from their names share one row
    // on purpose and are not reported.
    std::vector<String> keys(SettingCount);
    for (int i = 0; i < SettingCount; ++i) keys[i] = ComparableKey(ATable[i].SearchKey);

    for (int i = 0; i < SettingCount; ++i) {
        TSettingRecord& entry = ATable[i];
        if (entry.SearchKey.empty()) {
            entry.SearchKey = SettingName(i).substr(2);
            keys[i] = ComparableKey(entry.SearchKey);
        }
        entry.Loaded = -1;
        for (int j = i + 1; j < SettingCount; ++j)
            if (entry.SettingType == ATable[j].SettingType || (!keys[j].empty() && keys[i] == keys[j]))
                ReportPresentTwice(entry, ATable[j]);
    }
}

void HotelSetupKLStartup()
{
    if (BuiltInSetting.empty()) BuiltInSetting.assign(std::begin(Setting), std::end(Setting));
    LoadTranslatableTexts();
    CheckAndCompleteSettingTable(Setting);

    Setting[hsCCITransactionTextSetup].Default = TString::ArrayToCSV(CreditCardTextTokens, L"[", L"]", L" ");

    const String programFiles = TFileCL::SHSpecialFolder(CSIDL_PROGRAM_FILES_FOLDER);
    Setting[hsInterface_ISP_DB_LocalFolder].Default = programFiles + L"\\FirstSpot\\DataSource";
    Setting[hsInterface_ISP_DB_PWD_EncryptorPath].Default = programFiles + L"\\FirstSpot\\Dispatcher";
}

void HotelSetupKLCleanup()
{
    for (String& caption : OwnerFilterCaptions) caption.clear();
    if (BuiltInSetting.size() == SettingCount)
        std::copy(BuiltInSetting.begin(), BuiltInSetting.end(), std::begin(Setting));
    std::vector<TSettingRecord>().swap(BuiltInSetting);
    for (TSettingRecord& entry : Setting) {
        entry.Cached.clear();
        entry.Loaded = -1;
    }
}

namespace {

const TModuleRegistration Registration(TModulePlace::HotelSetupKL, &HotelSetupKLStartup, &HotelSetupKLCleanup);

}  // namespace
