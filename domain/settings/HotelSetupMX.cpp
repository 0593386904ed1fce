/*
 * Reads settings through one shared query and keeps the last answer for a setting in its table
 * entry, tagged with the customer number it belongs to. A read settles which customer counts, then
 * tries the cached answer, then the stored values. A write runs on the caller's state, logs the
 * change there, and updates the cache only after its database steps succeeded; a failure rereads
 * the shared rows. For the editor, three queries sit in file-level pointers: scrolling the master
 * filters the value and log queries to its current row, and a search refills the master from the
 * shared rows.
 */
#include "HotelSetupMX.h"

#include "DataComponents.h"
#include "HotelSetupLogFX.h"
#include "HotelSetupValueFX.h"
#include "HotelSetupValueXTabFX.h"
#include "HotelSetup_DefaultValuesFX.h"
#include "LogQuorvelFX.h"
#include "Poolable.h"
#include "PoolableComponent.h"
#include "QuorvelFX.h"
#include "SystemTL.h"

#include <cmath>

namespace {

THotelSetupLoggedInUser LoggedInUser;

// The editor's queries, owned by the model that made them.
THotelSetupFX* HotelSetupMaster = nullptr;
THotelSetupValueXTabFX* HotelSetupValueDetail = nullptr;
THotelSetupLogFX* HotelSetupLogDetail = nullptr;

const String SharedInstanceName = L"HotelSetup";
// A HotelSetUpNumber that no row has.
constexpr int NoRowNumber = -666;
// Mirrored keys without a row of their own are listed from here on.
constexpr int MirrorNumberBase = 9000;

const String& SearchKeyField() { return SchemaDef->HotelSetup()->SEARCHKEY(); }

// The stored value as a number (0 when it is none), taken as a type.
TCentralOfficeType CentralOfficeType(const String& AText)
{
    int value = 0;
    if (!TryStrToInt(Trim(AText), value)) value = 0;
    return CentralOfficeTypeOf(value);
}

// A text converted, else the entry's default converted, else AFallback.
template <class T, class TConvert>
T Converted(const String& AText, TSetting ASetting, T AFallback, TConvert ATry)
{
    // A stored "abc" for an integer setting whose default is "5" gives 5. AFallback is reached
    // only when the default does not convert either.
    T value{};
    if (ATry(AText, value) || ATry(::Setting[ASetting].Default, value)) return value;
    return AFallback;
}

bool TryFloat(const String& AText, double& AValue)
{
    if (TryStrToFloat(AText, AValue)) return true;
    // Stored on workstations with the other decimal separator.
    for (wchar_t separator : {L',', L'.'}) {
        // Works on a copy, so the program-wide format settings stay unchanged. With a decimal
        // comma on the workstation, "1.5" fails the first try and the comma try, and the point try
        // reads it as 1.5.
        TFormatSettings settings = FormatSettings;
        settings.DecimalSeparator = separator;
        if (TryStrToFloat(AText, AValue, settings)) return true;
    }
    return false;
}

// Drops the cache of every other entry that shares the key: it would read stale.
void ForgetSharedKey(TSetting ASetting)
{
    const String& key = ::Setting[ASetting].SearchKey;
    for (TSettingRecord& entry : ::Setting)
        if (entry.SettingType != ASetting && SameText(entry.SearchKey, key)) entry.Loaded = -1;
}

int CurrentUser() { return LoggedInUser ? LoggedInUser() : 0; }

}  // namespace

void SetHotelSetupLoggedInUser(THotelSetupLoggedInUser AUser) { LoggedInUser = std::move(AUser); }

bool IsSecretSetting(TSetting ASetting)
{
    // These two are masked in the logs whatever IsSecretName makes of their names or search keys.
    switch (ASetting) {
        case hsEniroDenmarkUsername:
        case hsQuorvelOnlineFTPUserName: return true;
        default: break;
    }
    return IsSecretName(SettingName(ASetting)) || IsSecretName(::Setting[ASetting].SearchKey);
}

THotelSetupMX::THotelSetupMX(TComponent* AOwner) : TBaseMX(AOwner)
{
    // This model makes queries of its own.
    HotelSetupMaster = nullptr;
    HotelSetupValueDetail = nullptr;
    HotelSetupLogDetail = nullptr;
}

// A newer model may have replaced these pointers with its own queries, so each pointer is cleared
// only while its query still belongs to this model.
THotelSetupMX::~THotelSetupMX()
{
    // The queries go with this model; no later scroll may reach them.
    if (HotelSetupMaster && HotelSetupMaster->Owner() == this) HotelSetupMaster = nullptr;
    if (HotelSetupValueDetail && HotelSetupValueDetail->Owner() == this) HotelSetupValueDetail = nullptr;
    if (HotelSetupLogDetail && HotelSetupLogDetail->Owner() == this) HotelSetupLogDetail = nullptr;
}

THotelSetupFX* THotelSetupMX::HotelSetupShared()
{
    TXState* state = TXState::GetDefaultState();
    auto* shared = ComponentCollection()->Get<THotelSetupFX>(SharedInstanceName, state);
    if (!shared) {
        // The unique_ptr keeps ownership until Put has returned, so a query that fails to open or
        // to register is freed and the next call starts afresh.
        auto fx = std::make_unique<THotelSetupFX>(GetPool());
        fx->Client()->Open();
        ComponentCollection()->Put(SharedInstanceName, fx.get(), true);
        shared = fx.release();
    }
    if (!shared->Client()->Active()) shared->Client()->Open();
    return shared;
}

// ---------------------------------------------------------------------------------------------
// Reading

String THotelSetupMX::GetSetting(TSetting ASetting, int ACustomerNumber)
{
    TSettingRecord& entry = ::Setting[ASetting];
    THotelSetupFX* shared = HotelSetupShared();
    // The booking type is read from the shared rows directly, because going through GetSetting
    // would make this method call itself without end. Under a type other than cotMPMS, customer 42
    // becomes 0 and gets the installation's value; the per-hotel check therefore throws only under
    // cotMPMS.
    const TSettingRecord& booking = ::Setting[hsCentralBookingType];
    if (CentralOfficeType(shared->Setting(booking.SearchKey, booking.Default)) != cotMPMS)
        ACustomerNumber = 0;
    else if (ACustomerNumber > 0 && !entry.PH)
        throw Exception(L"THotelSetupMX.GetSetting: Setting is called per hotel, but is not marked as a per hotel "
                        L"setting in HotelSetupKL.Setting.SearchKey: " +
                        entry.SearchKey);
    // Must come before the cache test: -1 in Loaded means that nothing is cached, so an unchanged
    // -1 would match an unfilled entry and return its stale or empty text.
    if (ACustomerNumber == -1) ACustomerNumber = 0;
    if (ACustomerNumber == entry.Loaded) return entry.Cached;

    String result;
    if (ACustomerNumber <= 0) {
        result = shared->Setting(entry.SearchKey, entry.Default);
    } else if (shared->Client()->Locate(SearchKeyField(), Variant(entry.SearchKey), {loCaseInsensitive})) {
        // Locate has moved the shared query to the setting's row. The row's own value is the
        // starting point, and it stands unless GetValue puts the hotel's value in its place, so
        // the return value is not needed here.
        result = shared->Properties()->KeyValue();
        THotelSetupValueFX::GetValue(nullptr, shared->Properties()->HotelSetUpNumber(), ACustomerNumber, result);
    } else {
        result = entry.Default;
    }
    // Reached only when the lookup did not throw, so a failed read leaves the earlier answer and
    // its customer number together. There is one slot per entry: reading hotels 5 and 7 in turn
    // goes to the stored values each time.
    entry.Cached = result;
    entry.Loaded = ACustomerNumber;
    return result;
}

bool THotelSetupMX::GetSettingBool(TSetting ASetting, int ACustomerNumber)
{
    return Converted<bool>(GetSetting(ASetting, ACustomerNumber), ASetting, false,
                           [](const String& s, bool& v) { return TryStrToBool(s, v); });
}

int THotelSetupMX::GetSettingInt(TSetting ASetting, int ACustomerNumber)
{
    return Converted<int>(GetSetting(ASetting, ACustomerNumber), ASetting, 0,
                          [](const String& s, int& v) { return TryStrToInt(s, v); });
}

double THotelSetupMX::GetSettingFloat(TSetting ASetting, int ACustomerNumber)
{
    return Converted<double>(GetSetting(ASetting, ACustomerNumber), ASetting, 0.0, TryFloat);
}

// ---------------------------------------------------------------------------------------------
// Writing

int THotelSetupMX::LogSettingChange(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, TSetting ASetting,
                                    const String& AKeyValue, const std::optional<String>& AOldValue)
{
    const int user = CurrentUser();
    if (user <= 0) throw Exception(L"THotelSetupMX.Log: No user is logged in!");
    String oldValue = L"N/A";
    // Only an existing old value is masked, so "N/A" still shows that a secret setting had no
    // value before. The masked text goes into both logs.
    if (AOldValue) oldValue = IsSecretSetting(ASetting) ? String(MaskedSettingValue) : *AOldValue;
    const String newValue = IsSecretSetting(ASetting) ? String(MaskedSettingValue) : AKeyValue;
    const TDateTime now = Now();
    // Takes the day from the system date and the time of day from the clock. With a system date of
    // 100 and a clock at 101.25, the stamp is 100.25, so the entry falls on the system's day even
    // when the two differ.
    const TDateTime stamp = std::floor(SystemDate()) + (now - std::floor(now));
    const String text = L"Hotel-setting \"" + ::Setting[ASetting].SearchKey + L"\" changed value from \"" + oldValue +
                        L"\" to \"" + newValue + L"\"";
    // The action log comes first, because its number is the key by which the setting log row
    // refers to it.
    const int logNumber = TLogQuorvelFX::Log(AState, stamp, user, text);
    THotelSetupLogFX::Log(AState, AHotelSetupNumber, ACustomerNumber, logNumber, oldValue);
    return logNumber;
}

bool THotelSetupMX::SetSetting(TXState* AState, TSetting ASetting, const String& AKeyValue, int ACustomerNumber,
                               const String& ALabelName, const String& ATextValue)
{
    // Nothing is written that could not be logged.
    if (CurrentUser() <= 0) throw Exception(L"THotelSetupMX.Log: No user is logged in!");
    TSettingRecord& entry = ::Setting[ASetting];
    THotelSetupFX* shared = HotelSetupShared();
    try {
        if (ACustomerNumber <= 0) {
            // The row first: the log then names the row that holds the value now, and the value
            // it replaced, as the write found them under its lock.
            const THotelSetupWritten written =
                shared->SetSetting(ASetting, AKeyValue, ALabelName, ATextValue, AState);
            // Customer number -1 marks the change as the installation's, whether the caller passed
            // 0 or a negative number.
            LogSettingChange(AState, written.Number, -1, ASetting, AKeyValue, written.OldValue);
        } else {
            // The setting's row as AState finds it under the row's write lock, not as the rows
            // were read: another workstation may have deleted or made it since. A hotel's value
            // never changes what the other hotels read: a missing row gets the default. The lock
            // also keeps a second writer of this setting waiting until this transaction ends, so
            // the old value read next is the one this write replaces.
            const int row = shared->EnsureRow(entry.SearchKey, entry.Default, AState);
            String hotelValue;
            const bool hadValue = THotelSetupValueFX::GetValue(AState, row, ACustomerNumber, hotelValue);
            LogSettingChange(AState, row, ACustomerNumber, ASetting, AKeyValue,
                             hadValue ? std::optional<String>(hotelValue) : std::nullopt);
            int valueNumber = 0;
            // An existing value is changed in place, which keeps its link to the setting and the
            // hotel. Otherwise the value row is made first, since the cross-table row that ties it
            // to both needs its number.
            if (THotelSetupValueFX::GetValueNumber(AState, row, ACustomerNumber, valueNumber)) {
                THotelSetupValueFX::EditValue(AState, valueNumber, AKeyValue);
            } else {
                valueNumber = THotelSetupValueFX::AppendValue(AState, AKeyValue);
                THotelSetupValueXTabFX::AppendValue(AState, row, ACustomerNumber, valueNumber);
            }
        }
    } catch (...) {
        // The shared rows may hold what the caller's rollback takes back.
        ReloadShared();
        throw;
    }
    // Standing after the try block, these lines are skipped on failure, so the entry keeps its
    // former answer. A write for customer -1 leaves Loaded at -1, and the next read fetches the
    // value again.
    entry.Cached = AKeyValue;
    entry.Loaded = ACustomerNumber;
    ForgetSharedKey(ASetting);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Cache and dates

void THotelSetupMX::CacheClear()
{
    // Resetting Loaded is enough: the text left in Cached is not returned while Loaded is -1, as
    // GetSetting turns a requested -1 into 0.
    for (TSettingRecord& entry : ::Setting) entry.Loaded = -1;
    ReloadShared();
}

void THotelSetupMX::ReloadShared() { HotelSetupShared()->ReloadDataset(-1); }

TDateTime THotelSetupMX::SystemDate() { return HotelSetupShared()->SystemDate(); }

TDateTime THotelSetupMX::SystemDateTime() { return HotelSetupShared()->SystemDateTime(); }

void THotelSetupMX::SystemDateReload() { HotelSetupShared()->ReloadSystemDate(); }

// ---------------------------------------------------------------------------------------------
// The settings editor

TClientDataSet* THotelSetupMX::GetMasterDataset()
{
    if (!HotelSetupMaster) {
        HotelSetupMaster = new THotelSetupFX(this);
        HotelSetupMaster->SelectForHotelSetupReport(false);
        HotelSetupMaster->Client()->Open();
        // Attached after Open, so the scroll that opening causes does not run the handler.
        HotelSetupMaster->Client()->AfterScroll = [this](TDataSet*) { MasterAfterScroll(); };
    }
    // Runs on each call, also for a query that is already open, so the page names are filled in
    // anew whenever the list is fetched.
    THotelSetupFX::UpdatePageName(HotelSetupMaster->Client(), {});
    return HotelSetupMaster->Client();
}

TClientDataSet* THotelSetupMX::GetDetailDataset()
{
    if (!HotelSetupValueDetail) {
        HotelSetupValueDetail = new THotelSetupValueXTabFX(this);
        HotelSetupValueDetail->SelectForHotelSearchDetail();
        HotelSetupValueDetail->Client()->Open();
    }
    return HotelSetupValueDetail->Client();
}

TClientDataSet* THotelSetupMX::HotelSetupLogDataSet()
{
    if (!HotelSetupLogDetail) {
        HotelSetupLogDetail = new THotelSetupLogFX(this);
        HotelSetupLogDetail->SelectForHotelSearchLog();
        HotelSetupLogDetail->Client()->Open();
    }
    return HotelSetupLogDetail->Client();
}

void THotelSetupMX::MasterAfterScroll()
{
    // Filtering needs all three queries, so scrolling has no effect until the editor has asked for
    // both the value and the log dataset. Search disables the controls of the shared rows while it
    // copies them, which also keeps each appended row from refiltering both details here.
    if (!HotelSetupMaster || !HotelSetupValueDetail || !HotelSetupLogDetail ||
        HotelSetupShared()->Client()->ControlsDisabled())
        return;
    TClientDataSet* master = HotelSetupMaster->Client();
    const String column = SchemaDef->HotelSetup()->HotelSetUpNumber();
    for (TClientDataSet* detail : {HotelSetupValueDetail->Client(), HotelSetupLogDetail->Client()}) {
        if (!detail->Active()) continue;
        detail->DisableControls();
        try {
            // The filter is switched off while its text changes, so it takes effect once, with the
            // new text. Master row 17 gives a filter ending in "=17"; an empty or closed master
            // gives "=-666", which leaves both details empty.
            detail->SetFiltered(false);
            detail->SetFilter(column + L"=" +
                              IntToStr(master->Active() && !master->IsEmpty() ? master->FieldByName(column)->AsInteger()
                                                                              : NoRowNumber));
            detail->SetFiltered(true);
        } catch (...) {
            detail->EnableControls();
            throw;
        }
        detail->EnableControls();
    }
}

void THotelSetupMX::Search(const String& AString, bool ASearchKey, bool ALabelName, bool ATextValue)
{
    TClientDataSet& master = *GetMasterDataset();
    const THotelSetupDef& def = *SchemaDef->HotelSetup();
    // An empty AString is found in every text, so it lists all rows as long as one of the three
    // fields is chosen.
    const String wanted = UpperCase(AString);
    const auto contains = [&](const String& AText) { return UpperCase(AText).find(wanted) != String::npos; };
    const auto appendRow = [&](int ANumber, const String& AKey, const String& AKeyValue, const String& ALabel,
                               const String& AText, int AUserGroup) {
        master.Append();
        master.FieldByName(def.HotelSetUpNumber())->SetAsInteger(ANumber);
        master.FieldByName(def.SEARCHKEY())->SetAsString(AKey);
        master.FieldByName(def.KeyValue())->SetAsString(AKeyValue);
        master.FieldByName(def.LabelName())->SetAsString(ALabel);
        master.FieldByName(def.TextValue())->SetAsString(AText);
        master.FieldByName(def.UserGroup())->SetAsInteger(AUserGroup);
        master.FieldByName(L"PageName")->SetAsString(TabPageCaptions[THotelSetupFX::GetPageName(AKey)]);
        master.Post();
    };

    master.EmptyDataSet();
    TClientDataSet& rows = *HotelSetupShared()->Client();
    // Besides sparing the redraws, this holds back MasterAfterScroll during the copy. Both ways
    // out of the loop must enable the controls again, or the details would stop following the
    // master.
    rows.DisableControls();
    try {
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const String key = rows.FieldByName(def.SEARCHKEY())->AsString();
            const String label = rows.FieldByName(def.LabelName())->AsString();
            const String text = rows.FieldByName(def.TextValue())->AsString();
            if ((ASearchKey && contains(key)) || (ALabelName && contains(label)) || (ATextValue && contains(text)))
                appendRow(rows.FieldByName(def.HotelSetUpNumber())->AsInteger(), key,
                          rows.FieldByName(def.KeyValue())->AsString(), label, text,
                          rows.FieldByName(def.UserGroup())->AsInteger());
        }
    } catch (...) {
        rows.EnableControls();
        throw;
    }
    rows.EnableControls();
    if (ASearchKey) {
        // Looking in the list alone is enough to skip keys that have a row: the same text was
        // searched in the keys above, so a matching row is already listed. A mirrored key numbered
        // 12 appears as 9012, with empty texts and user group -1.
        THotelSetup_DefaultValuesFX mirror(nullptr);
        mirror.Open();
        for (; !mirror.Eof(); mirror.Next()) {
            const String key = mirror.Properties()->SearchKey();
            if (contains(key) && !master.Locate(def.SEARCHKEY(), Variant(key), {loCaseInsensitive}))
                appendRow(mirror.Properties()->Number() + MirrorNumberBase, key, String(), String(), String(), -1);
        }
    }
    // The list shows; it is never applied.
    master.MergeChangeLog();
}
