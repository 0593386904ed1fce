#pragma once
// The settings the code knows by name, the kinds of their values and the pages of the settings
// editor they belong on. Each setting is one row of HotelSetupSettings.def, from which the
// enumeration, its names and the settings table (HotelSetupKL) are made.

#include "SysUtils.h"

#include <cstdint>

// Every caller names a setting by its member. The value of a member is the index of its entry
// in the settings table.
enum TSetting : uint16_t {
#define QV_SETTING(Member, Page, Kind, Default, PerHotel, SearchKey) Member,
#include "HotelSetupSettings.def"
};

// One per row of HotelSetupSettings.def.
// clang-format off
constexpr int SettingCount = 0
#define QV_SETTING(Member, Page, Kind, Default, PerHotel, SearchKey) + 1
#include "HotelSetupSettings.def"
    ;
// clang-format on

// The kind of a setting's value: the typed settings facade refuses a read or write of another kind.
enum TSettingKind : uint8_t {
    skUnknown,
    skString,
    skBoolean,
    skInteger,
    skTime,
    skColor,
    skFloat,
    skDateTime,
    skDateTimeYYYYMMDD,
};

constexpr int SettingKindCount = 9;

// The pages of the settings editor.
enum TTabPageName : uint8_t {
    tpnArrangement,
    tpnAutomization,
    tpnBill,
    tpnBonusPoints,
    tpnBooking,
    tpnCashier,
    tpnCentralOffice,
    tpnCheckIn,
    tpnCleaning,
    tpnCommissions,
    tpnCustomerFile,
    tpnDatabaseClean,
    tpnDistributor,
    tpnDomino,
    tpnEconomy,
    tpnEvents,
    tpnEmail,
    tpnFax,
    tpnFileLocation,
    tpnHalls,
    tpnHallScheduler,
    tpnHeaderNames,
    tpnInterface,
    tpnLetters,
    tpnLicences,
    tpnMaintenence,
    tpnMisc,
    tpnNameAddress,
    tpnNameList,
    tpnNightAudit,
    tpnOnline,
    tpnOrderBookAndBudget,
    tpnOwner,
    tpnPictures,
    tpnPackets,
    tpnProducts,
    tpnRates,
    tpnReport,
    tpnResStatus,
    tpnRoomAssign,
    tpnRoomBooking,
    tpnSMS,
    tpnStatistic,
    tpnStock,
    tpnTableBooking,
    tpnTerminal,
    tpnToDoRules,
    tpnTodoSetup,
    tpnYield,
    tpnNotShown,
};

constexpr int TabPageCount = 50;
static_assert(tpnNotShown == TabPageCount - 1, "tpnNotShown is the last page");

using TTabPageNameSet = TSet<TTabPageName>;

// One entry of the settings table.
struct TSettingRecord {
    TTabPageName Tab;
    String SearchKey;  // column SEARCHKEY of the setting's row; derived from the member's name
        // at start-up unless the entry carries its own
    String Default;  // used when the row is missing or its value is empty; in the text form
        // the kind's conversion reads
    String Cached;  // the value last read or written for the customer number in Loaded
    TSetting SettingType;  // the entry's own index
    TSettingKind Kind;
    bool PH;  // may be read and written per hotel customer
    bool AG;  // read by nothing; false in every entry
    int32_t Loaded;  // the customer number whose value Cached holds; -1: nothing cached
};

// The member's name as the code spells it ("hsEnableHotelColor"); a value that names no member
// gives its number.
String SettingName(int ASetting);
