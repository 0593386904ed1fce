#include "HotelSetupFX.h"

#include "Controls.h"
#include "DataComponents.h"
#include "ModuleRegistry.h"
#include "PersonelTL.h"
#include "QuorvelFX.h"
#include "StringCL.h"

#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

THotelSetupSilentReport SilentReport;
THotelSetupFX* HotelSetupLock = nullptr;

const String PageNameField = L"PageName";
const String PerHotelField = L"PerHotel";
constexpr int PageNameSize = 25;

const String& SearchKeyField() { return SchemaDef->HotelSetup()->SEARCHKEY(); }

// The member named "hs" + the key, found without regard to case; -1 for none.
int MemberOfKey(const String& ASearchKey)
{
    static const std::unordered_map<String, int> members = [] {
        std::unordered_map<String, int> byName;
        for (int i = 0; i < SettingCount; ++i) byName.emplace(LowerCase(SettingName(i)), i);
        return byName;
    }();
    const auto found = members.find(LowerCase(L"hs" + ASearchKey));
    return found == members.end() ? -1 : found->second;
}

// The date of table System's first row; 0 when there is no row or its date cannot be read.
TDateTime ReadSystemDate(TComponent* AOwner)
{
    try {
        std::unique_ptr<TExtQuery> query(new TExtQuery(AOwner));
        query->SetTableDef(SchemaDef->System());
        query->Open();
        if (query->IsEmpty()) return 0;
        return TString::ToDateTime(query->FieldByName(SchemaDef->System()->SYSTEMDATE())->AsString());
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

void SetHotelSetupSilentReport(THotelSetupSilentReport AReport) { SilentReport = std::move(AReport); }

THotelSetupFX::THotelSetupFX(TComponent* AOwner) : TBaseHotelSetupFX(AOwner) { Setup(); }

THotelSetupFX::THotelSetupFX(TComponent* AOwner, TXState* AState) : TBaseHotelSetupFX(AOwner, AState) { Setup(); }

void THotelSetupFX::Setup()
{
    SetSelectMode(SelectMode() + TSelectModeSet{smAuto});
    TBasicClient* client = Client();
    auto* pageName = new TEditStringField(client);
    pageName->SetFieldName(PageNameField);
    pageName->SetSize(PageNameSize);
    pageName->SetDataSet(client);
}

TClientDataSet& THotelSetupFX::ActiveClient(const String& AProc, const String& AKey)
{
    TBasicClient* client = ClientIfCreated();
    if (!client || !client->Active())
        throw Exception(ClassName() + L"." + AProc + L" setting '" + AKey + L"'\rHotelSetup-component is not active!");
    return *client;
}

// ---------------------------------------------------------------------------------------------
// Reading

void THotelSetupFX::SelectSearchKeyIndex(TClientDataSet& AClient)
{
    const String name = L"by" + SearchKeyField();
    // The unique index is judged anew for the rows of each reading: another workstation may have
    // added a key in another case since, and a unique index the rows no longer fit would refuse
    // every write of that key. Once such keys were found, the index stays non-unique.
    if (FSearchKeyIndex == TSearchKeyIndex::Unique) AClient.DeleteIndex(name);
    if (FSearchKeyIndex != TSearchKeyIndex::NonUnique) {
        try {
            AClient.AddIndex(name, SearchKeyField(), {ixUnique, ixCaseInsensitive});
            FSearchKeyIndex = TSearchKeyIndex::Unique;
        } catch (Exception& e) {
            // Two keys that differ only in case: reads go on, the first such row wins.
            if (SilentReport)
                SilentReport(e, ClassName() + L".Setting - Caused by invalid characters in hotelsetup. Need to be "
                                              L"corrected to remove the risk of using wrong record/value");
            AClient.AddIndex(name, SearchKeyField(), {ixCaseInsensitive});
            FSearchKeyIndex = TSearchKeyIndex::NonUnique;
        }
    }
    AClient.SetIndexName(name);
}

bool THotelSetupFX::FindRow(const String& AKey)
{
    TClientDataSet& client = ActiveClient(L"Setting: Error getting", AKey);
    if (!client.IsEmpty() && SameText(client.FieldByName(SearchKeyField())->AsString(), AKey)) return true;
    try {
        if (client.IndexName().empty()) SelectSearchKeyIndex(client);
        return client.Locate(SearchKeyField(), Variant(AKey), {loCaseInsensitive});
    } catch (const Exception& e) {
        throw Exception(ClassName() + L".Setting: Error by locating searchkey '" + AKey + L"'\r" + e.Message());
    }
}

String THotelSetupFX::ReadSetting(const String& AKey, const String& ADefault, bool& AFound)
{
    AFound = FindRow(AKey);
    if (!AFound) return ADefault;
    const String keyValue = Properties()->KeyValue();
    return keyValue.empty() && !ADefault.empty() ? ADefault : keyValue;
}

String THotelSetupFX::Setting(const String& MySearchKey, const String& Value)
{
    bool found = false;
    return ReadSetting(MySearchKey, Value, found);
}

String THotelSetupFX::Setting(const String& MySearchKey, const String& Value, TObject* Sender)
{
    bool found = false;
    const String result = ReadSetting(MySearchKey, Value, found);
    auto* control = dynamic_cast<TControl*>(Sender);
    if (FUserGroup == ugLumivask || !control) return result;
    // A key without a row is judged as a row anyone may change, not by whatever row is current.
    const int rowGroup = found ? Properties()->UserGroup() : ugNone;
    control->SetEnabled(rowGroup == ugNone || (FUserGroup != ugNone && rowGroup >= FUserGroup));
    return result;
}

String THotelSetupFX::Setting(TSetting ASetting)
{
    return Setting(::Setting[ASetting].SearchKey, ::Setting[ASetting].Default);
}

// ---------------------------------------------------------------------------------------------
// Writing

THotelSetupWritten THotelSetupFX::SetSetting(const String& SearchKey, const String& ASetting, const String& LabelName,
                                             const String& TextValue, TXState* AState)
{
    return WriteRow(SearchKey, ASetting, LabelName, TextValue, AState, false);
}

int THotelSetupFX::EnsureRow(const String& SearchKey, const String& ADefault, TXState* AState)
{
    return WriteRow(SearchKey, ADefault, String(), String(), AState, true).Number;
}

THotelSetupWritten THotelSetupFX::WriteRow(const String& SearchKey, const String& ASetting, const String& LabelName,
                                           const String& TextValue, TXState* AState, bool AKeepExisting)
{
    TClientDataSet* client = &ActiveClient(L"SetSetting: Error writing", SearchKey);
    const auto locate = [&] {
        if (client->IndexName().empty()) SelectSearchKeyIndex(*client);
        return client->Locate(SearchKeyField(), Variant(SearchKey), {loCaseInsensitive});
    };
    bool cached = locate();
    if (!cached) {
        // Another workstation may have written the key since this instance read its rows.
        client->Close();
        Close();
        client->Open();
        cached = locate();
    }

    // The database row first: the client row changes only once the statement succeeded. Whether
    // the row exists is decided by what AState finds under the write lock, not by the cache.
    THotelSetupWritten written = LockedRow(SearchKey, AState);
    if (written.OldValue && AKeepExisting) {
        // The row stays as it is; the cache learns of it when another workstation made it after
        // the rows were read.
        if (!cached) CacheRow(*client, false, written.Number, SearchKey, *written.OldValue, String(), String());
        return written;
    }
    {
        THotelSetupFX row(nullptr, AState);
        if (written.OldValue) {
            row.Properties()->SetSEARCHKEY(SearchKey);  // the row to change
            row.Edit();
        } else {
            row.Insert();
            row.Properties()->SetSEARCHKEY(SearchKey);
        }
        row.Properties()->SetKeyValue(ASetting);
        row.Properties()->SetLabelName(LabelName);
        row.Properties()->SetTextValue(TextValue);
        const int changed = row.ExecSQL();
        // Only without the caller's transaction could the row have gone since it was read.
        if (written.OldValue && changed == 0)
            throw Exception(ClassName() + L".SetSetting: Error writing setting '" + SearchKey +
                            L"'\rIts row was deleted meanwhile: nothing was stored!");
        if (!written.OldValue && !row.GetIdentity(written.Number))
            throw Exception(ClassName() + L".SetSetting: Error writing setting '" + SearchKey +
                            L"'\rThe new row got no number!");
    }

    // The row the cache had may be gone and the key stored in a new one.
    CacheRow(*client, cached, written.Number, SearchKey, ASetting, LabelName, TextValue);
    return written;
}

void THotelSetupFX::CacheRow(TClientDataSet& AClient, bool ACached, int ANumber, const String& ASearchKey,
                             const String& AKeyValue, const String& ALabelName, const String& ATextValue)
{
    try {
        if (ACached) {
            AClient.Edit();
        } else {
            AClient.Append();
            Properties()->SetSEARCHKEY(ASearchKey);
        }
        Properties()->SetHotelSetUpNumber(ANumber);
        Properties()->SetKeyValue(AKeyValue);
        Properties()->SetLabelName(ALabelName);
        Properties()->SetTextValue(ATextValue);
        AClient.Post();
    } catch (...) {
        AClient.Cancel();
        throw;
    }
    // A cache: nothing of this may ever be applied to the database.
    AClient.MergeChangeLog();
}

THotelSetupWritten THotelSetupFX::SetSetting(TSetting ASetting, const String& AKeyValue, const String& LabelName,
                                             const String& TextValue, TXState* AState)
{
    return SetSetting(::Setting[ASetting].SearchKey, AKeyValue, LabelName, TextValue, AState);
}

THotelSetupWritten THotelSetupFX::LockedRow(const String& ASearchKey, TXState* AState) const
{
    // UPDLOCK and HOLDLOCK keep the row, or the key's place where there is none, locked until the
    // caller's transaction ends: another workstation that writes the same new key meanwhile
    // waits, and then finds this row instead of inserting a second one. The first row wins.
    const TTableDef& table = *SchemaDef->HotelSetup();
    const String& number = SchemaDef->HotelSetup()->HotelSetUpNumber();
    TExtSQLQuery query(nullptr, AState);
    query.SQL()->SetText(L"/*" + ClassName() + L".SetSetting*/SELECT " + number + L", " +
                         SchemaDef->HotelSetup()->KeyValue() + L" FROM dbo." + table.TableName() +
                         L" WITH (UPDLOCK, HOLDLOCK) WHERE " + SearchKeyField() + L" = :SearchKey ORDER BY " + number);
    query.ParamByName(L"SearchKey")->SetAsString(ASearchKey);
    query.Open();
    THotelSetupWritten row;
    if (!query.IsEmpty()) {
        row.Number = query.Fields()[0]->AsInteger();
        row.OldValue = query.Fields()[1]->AsString();
    }
    query.Close();
    return row;
}

// ---------------------------------------------------------------------------------------------
// System date

TDateTime THotelSetupFX::SystemDate()
{
    if (FSystemDate == 0) {
        // An unreadable date converts to 0, which would be 30.12.1899.
        FSystemDate = ReadSystemDate(this);
        if (FSystemDate == 0) FSystemDate = Now();
    }
    return FSystemDate;
}

TDateTime THotelSetupFX::SystemDateTime()
{
    TExtSQLQuery query(nullptr, State());
    query.SQL()->SetText(L"/*" + query.ClassName() + L".GetSystemDateTime*/ SELECT getdate()");
    query.Open();
    const TDateTime server = query.Fields()[0]->AsDateTime();
    THotelSetupFX fresh(nullptr, State());
    return std::floor(fresh.SystemDate()) + (server - std::floor(server));
}

// ---------------------------------------------------------------------------------------------
// Selects

void THotelSetupFX::SelectForHotelSetupReport(bool AOnlyPublic)
{
    SetSelectMode(SelectMode() + TSelectModeSet{smAuto});
    SelectSQL()->SetText(L"/*THotelSetupFX.SelectForHotelSetupReport*/SELECT *, CONVERT(BIT, 0) AS PerHotel "
                         L"FROM HotelSetup WITH (NOLOCK)");
    WhereSQL()->Clear();
    if (AOnlyPublic) {
        WhereSQL()->Add(L"AND NOT (LabelName is NULL) AND (LabelName <> '')");
        WhereSQL()->Add(L"AND ((UserGroup = 2) OR (UserGroup = 3) OR (UserGroup = 4))");
    }
    // Read, never written: it stands for no column of the table.
    if (!FPerHotelAdded) {
        const int at = TableDef()->Add(PerHotelField, ftBoolean, 1, false, true, false, 0, 0, L"", L"", L"", L"");
        TableDef()->Items(at)->Original = false;
        FPerHotelAdded = true;
    }
}

void THotelSetupFX::SelectSystemDateTime()
{
    SelectSQL()->SetText(L"/*" + ClassName() + L".GetSystemDateTime*/ SELECT getdate()");
}

// ---------------------------------------------------------------------------------------------
// Page names

TTabPageName THotelSetupFX::GetPageName(const String& ASearchkey)
{
    const int member = MemberOfKey(ASearchkey);
    return member < 0 ? tpnNotShown : ::Setting[member].Tab;
}

bool THotelSetupFX::GetPerHotel(const String& ASearchkey)
{
    const int member = MemberOfKey(ASearchkey);
    return member >= 0 && ::Setting[member].PH;
}

void THotelSetupFX::UpdatePageName(TClientDataSet* AHotelSetupDateSet, TTabPageNameSet ADeleteTab)
{
    TClientDataSet& dataset = *AHotelSetupDateSet;
    const auto finish = [&] {
        if (dataset.State() == dsEdit || dataset.State() == dsInsert) dataset.Cancel();
        // Captions and removed rows are the list's own: nothing of them is ever applied.
        dataset.MergeChangeLog();
        dataset.EnableControls();
        dataset.SetIndexFieldNames(PageNameField);
    };
    dataset.DisableControls();
    try {
        dataset.First();
        while (!dataset.Eof()) {
            const String key = dataset.FieldByName(SearchKeyField())->AsString();
            const TTabPageName page = GetPageName(key);
            if (ADeleteTab.Contains(page)) {
                dataset.Delete();
                continue;
            }
            dataset.Edit();
            dataset.FieldByName(PageNameField)->SetAsString(TabPageCaptions[page]);
            dataset.FieldByName(PerHotelField)->SetAsBoolean(GetPerHotel(key));
            dataset.Post();
            dataset.Next();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// ---------------------------------------------------------------------------------------------
// Row lock

bool THotelSetupFX::Lock(TXState* State, bool Active, TSetting ASetting)
{
    if (!HotelSetupLock && Active) {
        HotelSetupLock = new THotelSetupFX(nullptr, State);
        HotelSetupLock->SetTraceEnabled(true);
    }
    if (!HotelSetupLock) return true;
    HotelSetupLock->Close();
    if (!Active) return true;
    // The lock belongs to the caller's transaction, on whatever state it passes.
    TXState* target = State ? State : TXState::GetDefaultState();
    if (HotelSetupLock->State() != target) HotelSetupLock->SetState(target);
    HotelSetupLock->Properties()->SetSEARCHKEY(::Setting[ASetting].SearchKey);
    return HotelSetupLock->Open(TSQLTableHintSet{sthRowLock});
}

THotelSetupFX* THotelSetupFX::LockQuery() { return HotelSetupLock; }

TDbProcess* THotelSetupFX::GetSetupLockTrace() { return HotelSetupLock ? HotelSetupLock->Trace() : nullptr; }

void HotelSetupFXStartup() {}

void HotelSetupFXCleanup()
{
    delete HotelSetupLock;
    HotelSetupLock = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::HotelSetupFX, &HotelSetupFXStartup, &HotelSetupFXCleanup);

}  // namespace
