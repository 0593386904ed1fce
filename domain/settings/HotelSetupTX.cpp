/*
 * Reads and writes settings by checking the kind recorded for an entry in the global Setting table
 * and then leaving the storage to THotelSetupMX. The typed writes turn their value into text and
 * meet in one SetSetting, which works in a state of its own and puts the entry's cached fields
 * back when the write or its closing throws. Access by search key looks the key up in the table
 * first and borrows entry 0 when nothing matches. Entry 0 is thus shared by the unknown keys, and
 * each new one overwrites what the last one left there.
 */
#include "HotelSetupTX.h"

#include "DateTimeKL.h"
#include "HotelSetupMX.h"
#include "ModuleRegistry.h"
#include "StringCL.h"

#include <optional>

namespace {

const String WriteStateName = L"THotelSetupTX.SetSetting";

// Raises unless the entry is of the kind the function reads or writes.
void CheckKind(TSetting ASetting, TSettingKind AKind)
{
    // A kind that does not match stops the call before anything is read or written, so text of one
    // type is not parsed or stored as another.
    const TSettingRecord& entry = Setting[ASetting];
    if (entry.Kind != AKind)
        throw Exception(L"HotelSetupTX.Setting" + SettingKindNames[AKind] +
                        L": SettingKind is not correct for HotelSetupKL.Setting.SearchKey: " + entry.SearchKey +
                        L" or developer is using wrong Setting function!");
}

std::optional<TDateTime> ReadTime(const String& AText)
{
    TDateTime value = 0;
    if (TryStrToTime(AText, value)) return value;
    // A copy, so that the separator set next does not change the global FormatSettings for the
    // rest of the program.
    TFormatSettings settings = FormatSettings;
    settings.TimeSeparator = L':';
    if (TryStrToTime(AText, value, settings)) return value;
    return std::nullopt;
}

// The first entry with the key, in value order; -1 for none.
int EntryOfKey(const String& ASearchKey)
{
    // The scan takes in entry 0, so an unknown key that was used last is found there again.
    for (int i = 0; i < SettingCount; ++i)
        if (SameText(Setting[i].SearchKey, ASearchKey)) return i;
    return -1;
}

}  // namespace

THotelSetupTX::THotelSetupTX(TComponent* AOwner) : TComponent(AOwner) { SetName(L"THotelSetupTX"); }

// ---------------------------------------------------------------------------------------------
// Reads

String THotelSetupTX::Setting(TSetting ASetting, int ACustomerNumber)
{
    // No kind check here: an entry of whatever kind can be read as its plain text.
    return THotelSetupMX::GetSetting(ASetting, ACustomerNumber);
}

bool THotelSetupTX::SettingBool(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skBoolean);
    return THotelSetupMX::GetSettingBool(ASetting, ACustomerNumber);
}

int THotelSetupTX::SettingInt(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skInteger);
    return THotelSetupMX::GetSettingInt(ASetting, ACustomerNumber);
}

TDateTime THotelSetupTX::SettingTime(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skTime);
    // ReadTime answers with an empty optional and not with 0, so a stored midnight, which is 0, is
    // told apart from unreadable text and does not fall back to the default.
    if (const auto time = ReadTime(THotelSetupMX::GetSetting(ASetting, ACustomerNumber))) return *time;
    // The leading :: picks the global table; without it the name would find this class's own
    // Setting methods.
    return ReadTime(::Setting[ASetting].Default).value_or(0);
}

double THotelSetupTX::SettingFloat(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skFloat);
    return THotelSetupMX::GetSettingFloat(ASetting, ACustomerNumber);
}

TDateTime THotelSetupTX::SettingDateTime(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skDateTime);
    return TString::ToDateTime(THotelSetupMX::GetSetting(ASetting, ACustomerNumber));
}

TDateTime THotelSetupTX::SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber)
{
    CheckKind(ASetting, skDateTimeYYYYMMDD);
    return TString::ToDateTime(THotelSetupMX::GetSetting(ASetting, ACustomerNumber));
}

// ---------------------------------------------------------------------------------------------
// Writes

bool THotelSetupTX::SetSetting(TSetting ASetting, const String& AKeyValue, int ACustomerNumber,
                               const String& ALabelName, const String& ATextValue)
{
    TSettingRecord& entry = ::Setting[ASetting];
    // Both fields are copied before the write because entry refers to the live table row, which
    // the write may change.
    const String cached = entry.Cached;
    const int loaded = entry.Loaded;
    // A write that does not reach the database leaves no trace in the cache or the shared rows.
    const auto undo = [&] {
        entry.Cached = cached;
        entry.Loaded = loaded;
        THotelSetupMX::ReloadShared();
    };
    // Each way out of this function hands the state to Drop once, with true as the second argument
    // only after a write that reported success.
    TXState* state = TXState::Get(WriteStateName, nullptr, true, false);
    bool written = false;
    try {
        written = THotelSetupMX::SetSetting(state, ASetting, AKeyValue, ACustomerNumber, ALabelName, ATextValue);
    } catch (...) {
        // The state is dropped before the undo, so the shared rows are reloaded only after the
        // failed write has been given up.
        TXState::Drop(state, false, false);
        undo();
        throw;
    }
    // Closing the state can fail too. The value then cannot be counted as stored although the
    // write itself reported success, so the cached fields go back here as well.
    try {
        TXState::Drop(state, written, false);
    } catch (...) {
        undo();
        throw;
    }
    return written;
}

bool THotelSetupTX::SetSettingBool(TSetting ASetting, bool AKeyValue, int ACustomerNumber, const String& ALabelName,
                                   const String& ATextValue)
{
    CheckKind(ASetting, skBoolean);
    return SetSetting(ASetting, AKeyValue ? L"1" : L"0", ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingInt(TSetting ASetting, int AKeyValue, int ACustomerNumber, const String& ALabelName,
                                  const String& ATextValue)
{
    CheckKind(ASetting, skInteger);
    return SetSetting(ASetting, IntToStr(AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                   const String& ALabelName, const String& ATextValue)
{
    CheckKind(ASetting, skTime);
    // In FormatDateTime "nn" stands for minutes. Seconds are cut and not rounded: 14:05:59 is
    // stored as 14:05.
    return SetSetting(ASetting, FormatDateTime(L"hh:nn", AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingFloat(TSetting ASetting, double AKeyValue, int ACustomerNumber, const String& ALabelName,
                                    const String& ATextValue)
{
    CheckKind(ASetting, skFloat);
    // FloatToStr uses the global decimal separator, so 1.5 becomes "1,5" where that is a comma.
    return SetSetting(ASetting, FloatToStr(AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingDateTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                       const String& ALabelName, const String& ATextValue)
{
    CheckKind(ASetting, skDateTime);
    return SetSetting(ASetting, FormatDateTime(DateTimeFormat(), AKeyValue, DateTimeFormatSettings()), ACustomerNumber,
                      ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingDateTimeYYYYMMDD(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                               const String& ALabelName, const String& ATextValue)
{
    CheckKind(ASetting, skDateTimeYYYYMMDD);
    return SetSetting(ASetting, FormatDateTime(DateFormatYYYYMMDD, AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

// ---------------------------------------------------------------------------------------------
// Dates and cache

TDateTime THotelSetupTX::SystemDateGet() { return THotelSetupMX::SystemDate(); }

TDateTime THotelSetupTX::SystemDateTimeGet() { return THotelSetupMX::SystemDateTime(); }

void THotelSetupTX::SystemDateReload() { THotelSetupMX::SystemDateReload(); }

void THotelSetupTX::CacheClear() { THotelSetupMX::CacheClear(); }

// ---------------------------------------------------------------------------------------------
// By search key

String THotelSetupTX::Setting(const String& ASearchKey, const String& ADefaultValue, int ACustomerNumber)
{
    const int found = EntryOfKey(ASearchKey);
    // ADefaultValue counts only for a key that the table does not hold; a known key keeps its
    // entry's own default.
    if (found >= 0) return THotelSetupMX::GetSetting(static_cast<TSetting>(found), ACustomerNumber);
    TSettingRecord& scratch = ::Setting[0];
    scratch.SearchKey = ASearchKey;
    scratch.Default = ADefaultValue;
    // Without this reset the entry could still answer with the text cached for the key that used
    // it before.
    scratch.Loaded = -1;
    return THotelSetupMX::GetSetting(static_cast<TSetting>(0), ACustomerNumber);
}

bool THotelSetupTX::SetSetting(const String& ASearchKey, const String& AKeyValue, const String& LabelName,
                               const String& TextValue, int ACustomerNumber)
{
    int found = EntryOfKey(ASearchKey);
    if (found < 0) {
        // The write caches the value once it is stored.
        TSettingRecord& scratch = ::Setting[0];
        scratch.SearchKey = ASearchKey;
        scratch.Default = AKeyValue;
        scratch.Loaded = -1;
        // The reset comes before the shared SetSetting saves the entry's fields, so a failed write
        // puts Loaded back to -1 and not to the state of the previous key.
        found = 0;
    }
    // The customer number in third place selects the static overload that does the write. With the
    // label there instead, the call would go to the overload below, which comes back here by
    // search key without end.
    return SetSetting(static_cast<TSetting>(found), AKeyValue, ACustomerNumber, LabelName, TextValue);
}

bool THotelSetupTX::SetSetting(TSetting ASetting, const String& AKeyValue, const String& LabelName,
                               const String& TextValue, int ACustomerNumber)
{
    return SetSetting(::Setting[ASetting].SearchKey, AKeyValue, LabelName, TextValue, ACustomerNumber);
}

bool THotelSetupTX::SetSetting(const String& ASearchKey, const String& AKeyValue, int ACustomerNumber)
{
    return SetSetting(ASearchKey, AKeyValue, String(), String(), ACustomerNumber);
}

void HotelSetupTXStartup() {}

void HotelSetupTXCleanup() {}

namespace {

// Constructed during static initialisation, so the module is registered without a call from
// elsewhere.
const TModuleRegistration Registration(TModulePlace::HotelSetupTX, &HotelSetupTXStartup, &HotelSetupTXCleanup);

}  // namespace
