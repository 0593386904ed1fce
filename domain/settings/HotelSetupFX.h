#pragma once
// The query over the settings table HotelSetup: a setting's value by search key, writing a
// setting's row, a row lock on one setting, the business date of table System and the page
// names of a settings list.

#include "BaseHotelSetupFX.h"
#include "HotelSetupKL.h"

#include <functional>
#include <optional>

class TClientDataSet;
class TDbProcess;

// What writing a setting's row found and did: the row's number, and its KeyValue before the
// write; no OldValue when the write inserted the row.
struct THotelSetupWritten {
    int Number = 0;
    std::optional<String> OldValue;
};

// Reports an error without a word to the user (the crash handler stores it), with a text that
// says where it came from. The crash handler's start-up step sets it; while none is set, the
// error is only passed over. The report may put the text in front of the exception's message.
using THotelSetupSilentReport = std::function<void(Exception& E, const String& AExtraText)>;
void SetHotelSetupSilentReport(THotelSetupSilentReport AReport);

class THotelSetupFX : public TBaseHotelSetupFX {
public:
    explicit THotelSetupFX(TComponent* AOwner);
    // On AState, or on the shared default state when AState is nil.
    THotelSetupFX(TComponent* AOwner, TXState* AState);

    // The reader's user group (a TUserGroup) by which a read enables a control; 0 at creation.
    int UserGroup() const { return FUserGroup; }
    void SetUserGroup(int Value) { FUserGroup = Value; }
    // The business date of table System, read once and kept until ReloadSystemDate; the
    // workstation's current date and time when the table has no readable date.
    TDateTime SystemDate();
    // The whole days of a freshly read system date plus the server's time of day.
    TDateTime SystemDateTime();

    void LimitedSelect() {}

    // The KeyValue of the row of the search key (case ignored); the default when there is no
    // row or its value is empty. The client dataset must be open.
    String Setting(const String& MySearchKey, const String& Value);
    // The same; a control passed as Sender is enabled by the row's user group and UserGroup.
    String Setting(const String& MySearchKey, const String& Value, TObject* Sender);
    // The same with the entry's search key and default.
    String Setting(TSetting ASetting);

    // Writes the row of the search key on AState (a named state; the caller ends its
    // transaction, which holds the row's lock until then) and then the client row; a key that
    // AState finds no row of gets a new row, whose number the client row carries too. The client
    // dataset stays a cache: it logs no change. Raises when nothing could be stored.
    THotelSetupWritten SetSetting(const String& SearchKey, const String& ASetting, const String& LabelName,
                                  const String& TextValue, TXState* AState);
    THotelSetupWritten SetSetting(TSetting ASetting, const String& AKeyValue, const String& LabelName,
                                  const String& TextValue, TXState* AState);
    // The number of the key's row on AState; only where AState finds none is one written, with
    // ADefault and empty label and text: a row that exists keeps its values.
    int EnsureRow(const String& SearchKey, const String& ADefault, TXState* AState);

    void ReloadSystemDate() { FSystemDate = 0; }
    // The settings editor's list: every column and a Boolean PerHotel, only labelled rows of
    // user groups 2 to 4 with AOnlyPublic.
    void SelectForHotelSetupReport(bool AOnlyPublic);
    void SelectSystemDateTime();

    // Fills PageName and PerHotel of every row and removes the rows of the pages in ADeleteTab,
    // in the dataset only (no change is logged); the rows are then ordered by PageName.
    static void UpdatePageName(TClientDataSet* AHotelSetupDateSet, TTabPageNameSet ADeleteTab);
    // Takes (Active) or releases a row lock on the setting's row; false when the lock could not
    // be had in time and the row was read without it.
    static bool Lock(TXState* State, bool Active, TSetting ASetting);
    // The instance Lock uses; nil before the first Lock with Active and after the clean-up step.
    static THotelSetupFX* LockQuery();
    static TDbProcess* GetSetupLockTrace();
    // The page and per-hotel flag of the member named "hs" + the key (case ignored);
    // tpnNotShown and false for a key that names no member.
    static TTabPageName GetPageName(const String& ASearchkey);
    static bool GetPerHotel(const String& ASearchkey);

private:
    void Setup();
    // Makes the client's current row the one of the key; false when there is none.
    bool FindRow(const String& AKey);
    String ReadSetting(const String& AKey, const String& ADefault, bool& AFound);
    void SelectSearchKeyIndex(TClientDataSet& AClient);
    TClientDataSet& ActiveClient(const String& AProc, const String& AKey);
    THotelSetupWritten WriteRow(const String& SearchKey, const String& ASetting, const String& LabelName,
                                const String& TextValue, TXState* AState, bool AKeepExisting);
    // Puts the row as written into the client: its current row (ACached) or a new one.
    void CacheRow(TClientDataSet& AClient, bool ACached, int ANumber, const String& ASearchKey,
                  const String& AKeyValue, const String& ALabelName, const String& ATextValue);
    // The key's first row as AState sees it, locked for writing; no OldValue when there is none.
    THotelSetupWritten LockedRow(const String& ASearchKey, TXState* AState) const;

    int FUserGroup = 0;
    TDateTime FSystemDate = 0;
    // The search-key index of the client: not added yet, unique, or non-unique for rows that
    // hold a key twice in different case.
    enum class TSearchKeyIndex { None, Unique, NonUnique };
    TSearchKeyIndex FSearchKeyIndex = TSearchKeyIndex::None;
    bool FPerHotelAdded = false;
};

void HotelSetupFXStartup();
void HotelSetupFXCleanup();
