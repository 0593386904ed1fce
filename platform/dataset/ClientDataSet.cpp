/*
 * Keeps a dataset's rows in memory, with a log of their changes. FStore owns the records and may
 * be shared with clones; FView holds pointers to the records that pass filter and master link, in
 * index order, and FPos is the cursor in it. A change to the rows raises the store's Version, and
 * a view built for an older one must be rebuilt before its pointers are followed. After
 * RebuildView come LoadCurrent and SyncPosition, in that order, to bring row buffer and position
 * in line. ApplyUpdates copies changed records into a delta dataset for the provider, then settles
 * each result in Reconcile.
 */
#include "ClientDataSet.h"

#include <algorithm>
#include <cstring>

#include "Params.h"
#include "Provider.h"
#include "ScopeGuard.h"

// ---------------------------------------------------------------------------------------------
// The rows

TClientDataSet::TRecord* TClientDataSet::TStore::Add(std::vector<Variant> values, size_t at)
{
    // Each record has its own allocation, so pointers held by views stay valid when the vector
    // grows or shifts.
    auto record = std::make_unique<TRecord>();
    record->Values = std::move(values);
    record->Id = NextId++;
    TRecord* result = record.get();
    // A position past the end is clamped, so it means append.
    Records.insert(Records.begin() + static_cast<std::ptrdiff_t>(std::min(at, Records.size())), std::move(record));
    ++Version;
    return result;
}

void TClientDataSet::TStore::Erase(const TRecord* record)
{
    // This frees the record. Views, clones' views included, may still hold its address until they
    // see the new Version and rebuild.
    std::erase_if(Records, [&](const std::unique_ptr<TRecord>& r) { return r.get() == record; });
    ++Version;
}

void TClientDataSet::TStore::Revert(TRecord* record)
{
    // An inserted row has no earlier state to return to, so undoing it removes it.
    if (record->Status == usInserted) {
        Erase(record);
        return;
    }
    // Original is filled only once a row has changed; copying it into an unmodified row would wipe
    // the values. A deleted row returns simply because its status is reset.
    if (record->Status != usUnmodified) record->Values = record->Original;
    record->Original.clear();
    record->Status = usUnmodified;
    record->ChangeSeq = 0;
    ++Version;
}

// Accepts the row's present values as the new baseline. A deleted row was kept only for the change
// log and now leaves the store, so the caller's pointer to it is dead afterwards.
void TClientDataSet::TStore::Merge(TRecord* record)
{
    if (record->Status == usDeleted) {
        Erase(record);
        return;
    }
    record->Original.clear();
    record->Status = usUnmodified;
    record->ChangeSeq = 0;
    ++Version;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The parameters of the provider's dataset named like the master fields, in their order; none
// unless the dataset has one for every master field (then the detail is linked by parameters:
// it fetches the rows of each master row anew instead of filtering the rows it holds).
std::vector<TParam*> MasterParams(TDataSetProvider* provider, const String& masterFields)
{
    TParams* params = provider && provider->DataSet() ? provider->DataSet()->PSGetParams() : nullptr;
    std::vector<TParam*> found;
    if (!params) return found;
    for (const String& name : SplitFieldNames(masterFields)) {
        TParam* param = params->FindParam(name);
        // One missing parameter empties the whole result: the link is either entirely by
        // parameters or not at all, never a mixture.
        if (!param) return {};
        found.push_back(param);
    }
    return found;
}

// Sets the parameters from the master row's values; an empty master (one empty value) sets
// them to Null, so that no row matches.
void SetMasterParams(const std::vector<TParam*>& params, const std::vector<Variant>& values)
{
    for (size_t i = 0; i < params.size(); ++i)
        params[i]->SetValue(i < values.size() && !values[i].IsEmpty() ? values[i] : Variant::MakeNull());
}

}  // namespace

TClientDataSet::TClientDataSet(TComponent* owner) : TDataSet(owner) {}

TClientDataSet::~TClientDataSet()
{
    // Unlinked before the close, so that master events no longer reach MasterChanged while the
    // rows are being released.
    FMasterLink.SetDataSource(nullptr);
    Close();
    SetProvider(nullptr);
}

void TClientDataSet::SetProvider(TDataSetProvider* provider)
{
    if (provider == FProvider) return;
    // The provider is not owned. The free notification moves from the old one to the new, so that
    // this dataset is registered only with the provider it points to.
    if (FProvider) RemoveFreeNotification(FProvider);
    FProvider = provider;
    if (FProvider) FreeNotification(FProvider);
}

TDataSetProvider* TClientDataSet::Provider() const
{
    // A provider set directly wins over one given by name. The name is searched among the owner's
    // components at each call and the result is not kept.
    if (FProvider) return FProvider;
    if (FProviderName.empty() || !Owner()) return nullptr;
    return dynamic_cast<TDataSetProvider*>(Owner()->FindComponent(FProviderName));
}

TDataSetProvider& TClientDataSet::CheckProvider() const
{
    TDataSetProvider* provider = Provider();
    if (!provider) DatabaseError(L"Missing data provider or data packet");
    return *provider;
}

void TClientDataSet::CreateDataSet()
{
    if (Active()) Close();
    FCreateColumns.clear();
    // Field definitions take precedence. Without them the columns come from the fields that store
    // a value; calculated and lookup fields get none.
    if (FieldDefs().Count() > 0) {
        for (int i = 0; i < FieldDefs().Count(); ++i) FCreateColumns.push_back({FieldDefs().Items(i)});
    } else {
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* field = Fields()[i];
            if (field->FieldKind() != fkData && field->FieldKind() != fkInternalCalc) continue;
            TFieldDef def;
            def.Name = field->FieldName();
            def.DataType = field->DataType();
            def.Size = field->Size();
            def.Required = field->Required();
            FCreateColumns.push_back({def});
        }
    }
    if (FCreateColumns.empty()) DatabaseError(L"Field definitions missing");
    // Tells InternalOpen to start with an empty store instead of asking the provider. The scope
    // guard clears it even when Open throws, else a later plain Open would create again.
    FCreating = true;
    const TScopeExit created([this] { FCreating = false; });
    Open();
}

// The store has three sources: the one CloneCursor has already put in place, a new empty one for
// CreateDataSet, or the provider's rows. All three then publish their columns as field
// definitions.
void TClientDataSet::InternalOpen()
{
    if (FCloning) {
        // the store is the cloned dataset's
    } else if (FCreating) {
        FStore = std::make_shared<TStore>();
        FStore->Columns = FCreateColumns;
    } else {
        TDataSetProvider& provider = CheckProvider();
        const std::vector<Variant> master = MasterValues();
        if (const std::vector<TParam*> params = MasterParams(&provider, FMasterFields);
            !params.empty() && !master.empty()) {
            SetMasterParams(params, master);
            // Closed so that the fetch below opens it again with the new parameter values.
            provider.DataSet()->Close();
        }
        std::vector<TClientColumn> columns;
        std::vector<std::vector<Variant>> rows;
        provider.GetRecords(columns, rows);
        // Internal calculated fields keep their values with the row: they get a column of their own.
        const size_t fetched = columns.size();
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* field = Fields()[i];
            if (field->FieldKind() != fkInternalCalc) continue;
            TClientColumn column;
            column.Def.Name = field->FieldName();
            column.Def.DataType = field->DataType();
            column.Def.Size = field->Size();
            // No flags, because the provider has no such column: it takes part neither in updates
            // nor in the search for a row.
            column.ProviderFlags = {};
            columns.push_back(column);
        }
        // Filled completely before it becomes FStore, so a failure midway leaves no half-read
        // store behind.
        auto store = std::make_shared<TStore>();
        store->Columns = std::move(columns);
        for (auto& row : rows) {
            // With three fetched columns and one internal calculated field, each row grows from
            // three values to four, the last one Null.
            row.resize(store->Columns.size(), Variant::MakeNull());
            store->Add(std::move(row), store->Records.size());
        }
        (void)fetched;
        FStore = std::move(store);
    }
    for (size_t i = 0; i < FStore->Columns.size(); ++i) {
        TFieldDef def = FStore->Columns[i].Def;
        // Field numbers count from 1, columns from 0.
        def.FieldNo = static_cast<int>(i) + 1;
        FieldDefs().Add(def);
    }
}

void TClientDataSet::InternalClose()
{
    // Only this dataset's share is given up; a clone keeps the rows alive. The view goes with it
    // because its pointers are not owning.
    FStore.reset();
    FView.clear();
    FPos = 0;
    FFilterExpr.reset();
}

bool TClientDataSet::FetchRow(std::vector<Variant>&) { return false; }  // rows are held, not read

void TClientDataSet::InternalInitCursor()
{
    FFilterExpr.reset();
    if (Filtered() && !Filter().empty())
        FFilterExpr.emplace(Filter(), FilterOptions().Contains(foCaseInsensitive),
                            !FilterOptions().Contains(foNoPartialCompare));
    // Filter and master values must be set before RebuildView, because Visible reads both for each
    // row.
    FMasterValues = MasterValues();
    FPos = 0;
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(true, FView.empty());
}

// ---------------------------------------------------------------------------------------------
// The view: the rows the cursor shows, in index order

int TClientDataSet::ColumnIndex(const String& name) const
{
    if (!FStore) return -1;
    for (size_t i = 0; i < FStore->Columns.size(); ++i)
        if (SameText(FStore->Columns[i].Def.Name, name)) return static_cast<int>(i);
    return -1;
}

int TClientDataSet::ColumnOfField(const TField* field) const
{
    // The position among the bound fields is taken as the column number, so both must keep the
    // same order.
    for (int i = 0; i < BoundCount(); ++i)
        if (BoundField(i) == field) return i;
    return -1;
}

TProviderFlags TClientDataSet::ColumnProviderFlags(const String& fieldName) const
{
    const int column = ColumnIndex(fieldName);
    return column < 0 ? TProviderFlags{pfInUpdate, pfInWhere}
                      : FStore->Columns[static_cast<size_t>(column)].ProviderFlags;
}

// Null when no row is shown, so callers must be ready for that.
TClientDataSet::TRecord* TClientDataSet::Current() const { return FPos < FView.size() ? FView[FPos] : nullptr; }

const TClientDataSet::TIndex* TClientDataSet::CurrentIndex() const
{
    for (const TIndex& index : FIndexes)
        if (!FIndexName.empty() && SameText(index.Name, FIndexName)) return &index;
    return nullptr;
}

// Three results must be told apart: no values mean there is no active link, a single empty value
// means that the master has no rows, and otherwise there is one value for each master field.
std::vector<Variant> TClientDataSet::MasterValues() const
{
    std::vector<Variant> values;
    TDataSet* master = FMasterLink.DataSet();
    if (!master || !master->Active() || FMasterFields.empty()) return values;
    if (master->IsEmpty()) return {Variant()};  // an empty master shows no details
    for (const String& name : SplitFieldNames(FMasterFields)) values.push_back(master->FieldByName(name)->Value());
    return values;
}

bool TClientDataSet::Visible(const TRecord& record) const
{
    // Deleted rows stay in the store for the change log but are hidden, except in a delta, where
    // the resolver has to see them.
    if (record.Status == usDeleted && !FIsDelta) return false;
    if (!FMasterValues.empty()) {
        if (FMasterValues.size() == 1 && FMasterValues[0].IsEmpty()) return false;
        const String detailNames = CurrentIndex() ? CurrentIndex()->Fields : FIndexFieldNames;
        const std::vector<String> detail = SplitFieldNames(detailNames);
        // Index fields and master fields pair by position. With index "OrderId;LineNo" and one
        // master field, only OrderId is compared and LineNo merely sorts. Without index fields
        // nothing is compared, so every held row passes this test.
        for (size_t i = 0; i < detail.size() && i < FMasterValues.size(); ++i) {
            const int column = ColumnIndex(detail[i]);
            if (column < 0) DatabaseError(L"Field '" + detail[i] + L"' not found");
            const Variant& value = record.Values[static_cast<size_t>(column)];
            // Null matches nothing, not even another Null.
            if (value.IsNull() || FMasterValues[i].IsNull() || CompareFieldValues(value, FMasterValues[i], false) != 0)
                return false;
        }
    }
    if (FFilterExpr) {
        return FFilterExpr->Matches([&](const String& name) {
            const int column = ColumnIndex(name);
            if (column < 0) DatabaseError(L"Field '" + name + L"' not found");
            return record.Values[static_cast<size_t>(column)];
        });
    }
    return true;
}

void TClientDataSet::SortView()
{
    const TIndex* index = CurrentIndex();
    const String names = index ? index->Fields : FIndexFieldNames;
    if (names.empty()) return;  // the rows keep the order they came in
    std::vector<int> columns;
    for (const String& name : SplitFieldNames(names)) {
        const int column = ColumnIndex(name);
        if (column < 0) DatabaseError(L"Field '" + name + L"' not found");
        columns.push_back(column);
    }
    const bool noCase = index && index->Options.Contains(ixCaseInsensitive);
    const bool descending = index && index->Options.Contains(ixDescending);
    // Stable, so rows with equal keys keep their order in the store. Equal rows answer false in
    // both directions, which the sort requires; hence descending swaps the comparison and does not
    // negate the result.
    std::stable_sort(FView.begin(), FView.end(), [&](const TRecord* a, const TRecord* b) {
        for (int column : columns) {
            const int order = CompareFieldValues(a->Values[static_cast<size_t>(column)],
                                                 b->Values[static_cast<size_t>(column)], noCase);
            if (order != 0) return descending ? order > 0 : order < 0;
        }
        return false;
    });
}

// Rebuilds the rows shown; the cursor stays on `keep` when it is still shown, else at its place.
void TClientDataSet::RebuildView(const TRecord* keep)
{
    // The old pointers are dropped without being followed, as some may belong to erased records.
    FView.clear();
    if (!FStore) return;
    for (const auto& record : FStore->Records)
        if (Visible(*record)) FView.push_back(record.get());
    SortView();
    // Noted after building, so EnsureView can tell when the rows have changed since.
    FViewVersion = FStore->Version;
    if (keep) {
        // The address is only compared, never followed: callers may pass a record that no longer
        // exists.
        const auto it = std::find(FView.begin(), FView.end(), keep);
        if (it != FView.end()) {
            FPos = static_cast<size_t>(it - FView.begin());
            return;
        }
    }
    // The cursor keeps its number where it can. If the last of five rows goes, FPos 4 is past the
    // four left and becomes 3; an empty view gives 0.
    if (FPos >= FView.size()) FPos = FView.empty() ? 0 : FView.size() - 1;
}

// A clone may have changed the shared rows since the view was built.
void TClientDataSet::EnsureView()
{
    if (FStore && FViewVersion != FStore->Version) {
        RebuildView(Current());
        // Only while browsing, since during an edit or insert the row buffer holds the user's
        // unposted values.
        if (State() == dsBrowse) LoadCurrent();
    }
}

void TClientDataSet::LoadCurrent()
{
    if (const TRecord* record = Current())
        LoadRow(record->Values);
    else
        ClearRow();
}

void TClientDataSet::SyncPosition(bool bof, bool eof)
{
    // An empty view is at both ends whatever the caller asked for, and its position is 0;
    // otherwise positions count from 1.
    if (FView.empty())
        SetPosition(0, true, true);
    else
        SetPosition(static_cast<int>(FPos) + 1, bof, eof);
}

void TClientDataSet::MoveTo(size_t position, bool bof, bool eof)
{
    // Announced before FPos changes, so a handler still sees the row being left; the later events
    // come when buffer and position already show the new one.
    DoBeforeScroll();
    FPos = position;
    LoadCurrent();
    SyncPosition(bof, eof);
    DoAfterScroll();
    DataEvent(deDataSetScroll);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void TClientDataSet::First()
{
    CheckActive();
    // Ends a pending edit before the view is checked, because posting can itself reorder or hide
    // rows. The other moves keep the same order.
    CheckBrowseMode();
    EnsureView();
    MoveTo(0, true, FView.empty());
}

void TClientDataSet::Next()
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (Eof()) return;
    // On the last of three rows FPos stays 2 and only Eof turns true, so the final row remains
    // current; a further Next returns at once.
    if (FPos + 1 < FView.size())
        MoveTo(FPos + 1, false, false);
    else
        MoveTo(FPos, false, true);
}

void TClientDataSet::Prior()
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (Bof()) return;
    // The mirror of Next: on the first row the cursor stays and only Bof turns true.
    if (FPos > 0)
        MoveTo(FPos - 1, false, false);
    else
        MoveTo(0, true, false);
}

void TClientDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    MoveTo(FView.empty() ? 0 : FView.size() - 1, FView.empty(), true);
}

bool TClientDataSet::IsEmpty() const
{
    if (!Active()) return false;
    // A row being inserted is not in the view yet but counts as a row.
    if (State() == dsInsert) return false;
    // The view is a cache, so bringing it up to date does not alter the dataset's meaning; hence
    // the cast in a const method.
    if (FStore && FViewVersion != FStore->Version) const_cast<TClientDataSet*>(this)->EnsureView();
    return FView.empty();
}

int TClientDataSet::RecordCount()
{
    CheckActive();
    EnsureView();
    // Counts the rows shown, not those held: filtered, unlinked and deleted rows are left out.
    return static_cast<int>(FView.size());
}

// A number outside the rows leaves the cursor where it is.
void TClientDataSet::SetRecNo(int value)
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (value < 1 || value > static_cast<int>(FView.size()) || value == RecNo()) return;
    MoveTo(static_cast<size_t>(value - 1), false, false);
}

TBookmark TClientDataSet::GetBookmark() const
{
    const TRecord* record = Current();
    if (!record) return {};
    // The bookmark is the record's Id, not its position, so it survives sorting and filtering and
    // also serves clones that share the store.
    TBookmark mark(sizeof record->Id);
    std::memcpy(mark.data(), &record->Id, sizeof record->Id);
    return mark;
}

bool TClientDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    if (bookmark.size() != sizeof(std::uint64_t)) return false;
    std::uint64_t id = 0;
    std::memcpy(&id, bookmark.data(), sizeof id);
    // A row that exists but is hidden by the filter or master link does not count as valid.
    return std::any_of(FView.begin(), FView.end(), [&](const TRecord* r) { return r->Id == id; });
}

void TClientDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    std::uint64_t id = 0;
    if (bookmark.size() == sizeof id) std::memcpy(&id, bookmark.data(), sizeof id);
    // The search comes before any move, so a failure leaves the cursor where it was.
    for (size_t i = 0; i < FView.size(); ++i)
        if (FView[i]->Id == id) {
            MoveTo(i, false, false);
            return;
        }
    DatabaseError(L"Record not found");
}

// Scans the view from its first row and reports the first match without moving the cursor, which
// lets Lookup use it too.
bool TClientDataSet::FindInView(const String& keyFields, const Variant& keyValues, TLocateOptions options,
                                size_t& found)
{
    std::vector<int> columns;
    for (const String& name : SplitFieldNames(keyFields)) {
        const int column = ColumnIndex(name);
        // Raises the usual error for an unknown name. A field that exists but has no column, such
        // as a calculated one, gets past this and fails on the next check.
        if (column < 0) FieldByName(name);  // the missing field's error
        if (column < 0) DatabaseError(L"Field '" + name + L"' cannot be searched");
        columns.push_back(column);
    }
    const std::vector<Variant> values = KeyValueList(keyValues, columns.size());
    for (size_t r = 0; r < FView.size(); ++r) {
        bool match = true;
        for (size_t i = 0; i < columns.size() && match; ++i)
            match = KeyValueMatches(FView[r]->Values[static_cast<size_t>(columns[i])], values[i], options);
        if (match) {
            found = r;
            return true;
        }
    }
    return false;
}

bool TClientDataSet::Locate(const String& keyFields, const Variant& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    size_t found = 0;
    // When nothing matches, the cursor and the current row stay as they are.
    if (!FindInView(keyFields, keyValues, options, found)) return false;
    MoveTo(found, false, false);
    return true;
}

Variant TClientDataSet::Lookup(const String& keyFields, const Variant& keyValues, const String& resultField)
{
    // No CheckBrowseMode here, unlike Locate: a lookup must not end an edit in progress, and it
    // does not move the cursor.
    CheckActive();
    EnsureView();
    const int column = ColumnIndex(resultField);
    // A field without a column has no stored value to read, so the base class does the lookup; an
    // unknown name raises in FieldByName.
    if (column < 0) {
        FieldByName(resultField);
        return TDataSet::Lookup(keyFields, keyValues, resultField);
    }
    size_t found = 0;
    if (!FindInView(keyFields, keyValues, {}, found)) return Variant::MakeNull();
    return FView[found]->Values[static_cast<size_t>(column)];
}

// ---------------------------------------------------------------------------------------------
// Editing and the change log

TUpdateStatus TClientDataSet::UpdateStatus() const
{
    // The new row is not in the store until it is posted, and Current would answer for a
    // neighbouring record.
    if (State() == dsInsert) return usInserted;
    const TRecord* record = Current();
    return record ? record->Status : usUnmodified;
}

Variant TClientDataSet::GetFieldOldValue(const TField* field) const
{
    const int column = ColumnOfField(field);
    const TRecord* record = State() == dsInsert ? nullptr : Current();
    if (column < 0 || !record) return column < 0 ? field->Value() : Variant::MakeNull();
    if (record->Status == usInserted) return Variant::MakeNull();
    // The value before any unapplied change. A price of 10 posted as 12 gives 10 from Original; an
    // untouched record has no Original, so its stored values serve, even while the buffer is being
    // edited.
    const std::vector<Variant>& source = record->Status == usUnmodified ? record->Values : record->Original;
    return source[static_cast<size_t>(column)];
}

// Refreshes the view first, so that editing does not begin on a record a clone has erased.
void TClientDataSet::InternalEdit() { EnsureView(); }

void TClientDataSet::InternalInsert(bool append)
{
    EnsureView();
    // Remembered until the post, which places the new row before this one; null means at the end.
    FInsertBefore = append ? nullptr : Current();
}

// Looks through the whole store, so a row hidden by the filter still blocks a duplicate key. The
// candidate is skipped so that a row does not collide with itself; it is null for a new row.
// Deleted rows are skipped so that their keys can be used again.
void TClientDataSet::CheckUnique(const TIndex& index, const TRecord* candidate,
                                 const std::vector<Variant>& values) const
{
    if (!index.Options.Contains(ixUnique) && !index.Options.Contains(ixPrimary)) return;
    std::vector<int> columns;
    for (const String& name : SplitFieldNames(index.Fields)) columns.push_back(ColumnIndex(name));
    const bool noCase = index.Options.Contains(ixCaseInsensitive);
    for (const auto& record : FStore->Records) {
        if (record.get() == candidate || record->Status == usDeleted) continue;
        bool same = true;
        for (int column : columns)
            same = same && column >= 0 &&
                   CompareFieldValues(record->Values[static_cast<size_t>(column)], values[static_cast<size_t>(column)],
                                      noCase) == 0;
        if (same) DatabaseError(L"Key violation.");
    }
}

void TClientDataSet::InternalPost()
{
    std::vector<Variant> row = SaveRow();
    row.resize(FStore->Columns.size(), Variant::MakeNull());
    TRecord* record = State() == dsInsert ? nullptr : Current();
    // Every unique index is checked, not just the current one, and before anything changes, so a
    // violation leaves the store untouched.
    for (const TIndex& index : FIndexes) CheckUnique(index, record, row);
    if (!record) {
        // Starts as append. A null FInsertBefore equals no stored record, so the loop leaves it
        // there. The place shows only among rows that no index puts in order.
        size_t at = FStore->Records.size();
        for (size_t i = 0; i < FStore->Records.size(); ++i)
            if (FStore->Records[i].get() == FInsertBefore) at = i;
        record = FStore->Add(std::move(row), at);
        record->Status = usInserted;
        record->ChangeSeq = FStore->NextSeq++;
    } else if (row != record->Values) {
        // The original and the sequence number are taken at the first change only. A quantity
        // going 5, 7, 9 in two posts keeps Original 5 with value 9, and an inserted row stays
        // inserted.
        if (record->Status == usUnmodified) {
            record->Original = record->Values;
            record->Status = usModified;
            record->ChangeSeq = FStore->NextSeq++;
        }
        record->Values = std::move(row);
        ++FStore->Version;
    }
    FInsertBefore = nullptr;
    // If the new values move the row, the cursor follows it; if they hide it, the cursor keeps its
    // number.
    RebuildView(record);
    LoadCurrent();
    SyncPosition(false, false);
}

void TClientDataSet::InternalCancel()
{
    FInsertBefore = nullptr;
    // The store was never touched by the edit, so reloading the current record discards what was
    // typed.
    LoadCurrent();
    SyncPosition(false, false);
}

void TClientDataSet::InternalDelete()
{
    EnsureView();
    TRecord* record = Current();
    if (!record) return;
    // A row the provider never received can vanish without a log entry; others stay, marked as
    // deleted, until applied or merged.
    if (record->Status == usInserted) {
        FStore->Erase(record);
    } else {
        // A modified row already has its original values and its place in the sequence; taking
        // them again would record the edited values as the original.
        if (record->Status == usUnmodified) {
            record->Original = record->Values;
            record->ChangeSeq = FStore->NextSeq++;
        }
        record->Status = usDeleted;
        ++FStore->Version;
    }
    // FPos is unchanged, so the row after the deleted one becomes current.
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(false, FView.empty());
}

void TClientDataSet::InternalRefresh()
{
    // The fetched rows replace the store, and unapplied changes would go with it.
    if (ChangeCount() > 0) DatabaseError(L"Must apply updates before refreshing data");
    TDataSetProvider* provider = Provider();
    if (!provider || FIsDelta) return;
    std::vector<TClientColumn> columns;
    std::vector<std::vector<Variant>> rows;
    provider->GetRecords(columns, rows);
    auto store = std::make_shared<TStore>();
    store->Columns = FStore->Columns;  // the fields stay bound to the same columns
    for (auto& row : rows) {
        std::vector<Variant> values(store->Columns.size(), Variant::MakeNull());
        for (size_t i = 0; i < columns.size(); ++i) {
            // Fetched columns are matched by name, since their order may differ. Fetched columns
            // unknown to the store are dropped, and store columns that were not fetched, internal
            // calculated ones included, become Null.
            const int column = ColumnIndex(columns[i].Def.Name);
            if (column >= 0 && i < row.size()) values[static_cast<size_t>(column)] = std::move(row[i]);
        }
        store->Add(std::move(values), store->Records.size());
    }
    // Replaces only this dataset's store; clones go on sharing the old one.
    FStore = std::move(store);
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(FPos == 0, FView.empty());
}

int TClientDataSet::ChangeCount() const
{
    if (!FStore) return 0;
    // Counts rows, not edits: a row posted three times counts once, and a row inserted and then
    // deleted not at all.
    return static_cast<int>(std::count_if(FStore->Records.begin(), FStore->Records.end(),
                                          [](const auto& r) { return r->Status != usUnmodified; }));
}

void TClientDataSet::MergeChangeLog()
{
    if (!FStore) return;
    std::vector<TRecord*> records;
    // Merge can erase from Records, so the loop below runs over a copy of the pointers.
    for (const auto& r : FStore->Records) records.push_back(r.get());
    for (TRecord* r : records) FStore->Merge(r);
    EnsureView();
}

void TClientDataSet::CancelUpdates()
{
    if (!FStore) return;
    // Drops an unposted edit or insert first, so that only stored changes are left to undo.
    Cancel();
    std::vector<TRecord*> records;
    for (const auto& r : FStore->Records) records.push_back(r.get());
    for (TRecord* r : records) FStore->Revert(r);
    RebuildView(Current());
    LoadCurrent();
    SyncPosition(FPos == 0, FView.empty());
    DataEvent(deDataSetChange);
}

void TClientDataSet::EmptyDataSet()
{
    CheckActive();
    Cancel();
    // The rows go without delete marks, so nothing about them is sent by a later ApplyUpdates.
    FStore->Records.clear();
    ++FStore->Version;
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(true, true);
    DataEvent(deDataSetChange);
}

void TClientDataSet::LoadDelta(const std::vector<TClientColumn>& columns, const std::vector<TRecord*>& records)
{
    // Set before opening, because it keeps deleted rows visible and stops MasterChanged from
    // acting on this dataset.
    FIsDelta = true;
    FCreateColumns = columns;
    FCreating = true;
    Open();
    FCreating = false;
    for (const TRecord* source : records) {
        // Copies keep the order given, so row i of the delta matches changed[i]; Reconcile relies
        // on this.
        TRecord* copy = FStore->Add(source->Values, FStore->Records.size());
        copy->Original = source->Original;
        copy->Status = source->Status;
        copy->ChangeSeq = source->ChangeSeq;
    }
    RebuildView(nullptr);
    FPos = 0;
    LoadCurrent();
    SyncPosition(true, FView.empty());
}

int TClientDataSet::ApplyUpdates(int maxErrors)
{
    if (!Active()) return 0;
    CheckBrowseMode();
    if (ChangeCount() == 0) return 0;
    TDataSetProvider& provider = CheckProvider();
    std::vector<TRecord*> changed;
    for (const auto& r : FStore->Records)
        if (r->Status != usUnmodified) changed.push_back(r.get());
    // Changes are sent in the order they were first made. If a key was deleted (sequence 1) and
    // then inserted anew (sequence 2), the delete goes first even when the new row stands earlier
    // in the store.
    std::stable_sort(changed.begin(), changed.end(),
                     [](const TRecord* a, const TRecord* b) { return a->ChangeSeq < b->ChangeSeq; });
    TClientDataSet delta(nullptr);
    // The provider works on copies, so this dataset's own records change only in Reconcile.
    delta.LoadDelta(FStore->Columns, changed);
    std::vector<TUpdateResult> results;
    const int errors = provider.ApplyDelta(delta, maxErrors, results);
    Reconcile(changed, delta, results);
    return errors;
}

void TClientDataSet::Reconcile(const std::vector<TRecord*>& changed, TClientDataSet& delta,
                               const std::vector<TUpdateResult>& results)
{
    const bool propagate = Provider() && Provider()->Options().Contains(poPropogateChanges);
    bool aborted = false;
    // The three lists run in step. When there are fewer results than changes, the rows without one
    // keep their change pending.
    for (size_t i = 0; i < changed.size() && i < results.size(); ++i) {
        TRecord* record = changed[i];
        const TUpdateResult& result = results[i];
        if (result.Outcome == TUpdateResult::Applied) {
            // What the resolver changed in the row it applied goes back to the client's row.
            if (propagate && record->Status != usDeleted && i < delta.FStore->Records.size())
                record->Values = delta.FStore->Records[i]->Values;
            FStore->Merge(record);
            continue;
        }
        // Other outcomes also leave the row pending. After an abort, further failures are not
        // reported, but rows that were applied are still merged above.
        if (result.Outcome != TUpdateResult::Failed || aborted) continue;
        // Without a handler a failed row is skipped and keeps its change for the next attempt.
        TReconcileAction action = raSkip;
        if (OnReconcileError) {
            EReconcileError error(result.Message);
            const TUpdateKind kind =
                record->Status == usInserted ? ukInsert : (record->Status == usDeleted ? ukDelete : ukModify);
            OnReconcileError(this, error, kind, action);
        }
        switch (action) {
            // Both leave the record as it is, still marked as changed.
            case raSkip:
            case raCorrect: break;
            case raAbort: aborted = true; break;
            case raMerge: FStore->Merge(record); break;
            // Both restore the original values; a failed insert is thereby removed from the store.
            case raCancel:
            case raRefresh: FStore->Revert(record); break;
        }
    }
    RebuildView(Current());
    LoadCurrent();
    SyncPosition(FPos == 0 && Bof(), FView.empty());
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------------------------------------
// Indexes, filter, master/detail, clones

void TClientDataSet::SetIndexFieldNames(const String& names)
{
    if (names == FIndexFieldNames && FIndexName.empty()) return;
    FIndexFieldNames = names;
    // Index fields and a named index exclude each other; setting one clears the other.
    FIndexName.clear();
    if (!Active()) return;
    CheckBrowseMode();
    FMasterValues = MasterValues();
    // The index fields are also the detail side of the master link, so changing them can alter
    // which rows are shown and not just their order.
    RebuildView(Current());
    LoadCurrent();
    SyncPosition(false, false);
    DataEvent(deDataSetChange);
}

void TClientDataSet::SetIndexName(const String& name)
{
    // Checked before anything is assigned, so an unknown name leaves the old index in force. An
    // empty name is accepted and returns to the order of the store.
    if (!name.empty() &&
        std::none_of(FIndexes.begin(), FIndexes.end(), [&](const TIndex& i) { return SameText(i.Name, name); }))
        DatabaseError(L"Index '" + name + L"' not found");
    FIndexName = name;
    FIndexFieldNames.clear();
    if (!Active()) return;
    CheckBrowseMode();
    RebuildView(Current());
    LoadCurrent();
    SyncPosition(false, false);
    DataEvent(deDataSetChange);
}

void TClientDataSet::AddIndex(const String& name, const String& fields, TIndexOptions options)
{
    if (std::any_of(FIndexes.begin(), FIndexes.end(), [&](const TIndex& i) { return SameText(i.Name, name); }))
        DatabaseError(L"Index '" + name + L"' already exists");
    TIndex index{name, fields, options};
    // With a store at hand the new index must suit its columns and rows before it is added; on a
    // closed dataset it is taken as given. Adding an index does not select it.
    if (FStore) {
        for (const String& field : SplitFieldNames(fields))
            if (ColumnIndex(field) < 0) DatabaseError(L"Field '" + field + L"' not found");
        for (const auto& record : FStore->Records)
            if (record->Status != usDeleted) CheckUnique(index, record.get(), record->Values);
    }
    FIndexes.push_back(std::move(index));
}

void TClientDataSet::DeleteIndex(const String& name)
{
    const auto found =
        std::find_if(FIndexes.begin(), FIndexes.end(), [&](const TIndex& i) { return SameText(i.Name, name); });
    if (found == FIndexes.end()) DatabaseError(L"Index '" + name + L"' not found");
    // Deselected while it still exists, so the view is rebuilt without it before its entry is
    // erased.
    if (SameText(FIndexName, name)) SetIndexName(String());
    FIndexes.erase(found);
}

void TClientDataSet::FilterChanged()
{
    if (!Active()) return;
    CheckBrowseMode();
    FFilterExpr.reset();
    if (Filtered() && !Filter().empty())
        FFilterExpr.emplace(Filter(), FilterOptions().Contains(foCaseInsensitive),
                            !FilterOptions().Contains(foNoPartialCompare));
    // A new filter starts at its first row instead of seeking the old one.
    FPos = 0;
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(true, FView.empty());
    DataEvent(deDataSetChange);
}

void TClientDataSet::SetMasterSource(TDataSource* source)
{
    FMasterLink.SetDataSource(source);
    MasterChanged();
}

void TClientDataSet::SetMasterFields(const String& names)
{
    FMasterFields = names;
    MasterChanged();
}

// Passes on every master event without sorting them; MasterChanged itself ignores those that leave
// the key values as they were.
void TClientDataSet::TMasterLink::DataEvent(TDataEvent) { FOwner.MasterChanged(); }

void TClientDataSet::MasterChanged()
{
    if (!Active() || FIsDelta) return;
    std::vector<Variant> values = MasterValues();
    // Spares a rebuild, and the loss of the detail's position, when the master moves between rows
    // with the same key or changes in other fields.
    if (values.size() == FMasterValues.size() && std::equal(values.begin(), values.end(), FMasterValues.begin()))
        return;
    // A pending detail edit is finished while the old master values are still in force.
    CheckBrowseMode();
    // A detail linked by parameters fetches the new master row's details; changes not yet
    // applied would be lost, so they stop it.
    if (const std::vector<TParam*> params = MasterParams(Provider(), FMasterFields);
        !params.empty() && !values.empty()) {
        if (ChangeCount() > 0) DatabaseError(L"Must apply updates before refreshing data");
        SetMasterParams(params, values);
        Provider()->DataSet()->Close();
        InternalRefresh();
    }
    FMasterValues = std::move(values);
    FPos = 0;
    // InternalRefresh, if it ran, built the view with the previous master values; only now do the
    // rows shown match the new master row.
    RebuildView(nullptr);
    LoadCurrent();
    SyncPosition(true, FView.empty());
    DataEvent(deDataSetChange);
}

// A new detail row starts with its master's key values.
void TClientDataSet::DoOnNewRecord()
{
    // Nothing is filled in when there is no link, or when the master has no rows and so no key to
    // give.
    if (FMasterValues.size() > 0 && !(FMasterValues.size() == 1 && FMasterValues[0].IsEmpty())) {
        const std::vector<String> detail = SplitFieldNames(CurrentIndex() ? CurrentIndex()->Fields : FIndexFieldNames);
        for (size_t i = 0; i < detail.size() && i < FMasterValues.size(); ++i)
            FieldByName(detail[i])->SetValue(FMasterValues[i]);
    }
    // Called last, so that handlers of the new record find the key values set and may still change
    // them.
    TDataSet::DoOnNewRecord();
}

void TClientDataSet::CloneCursor(TClientDataSet* source, bool reset, bool keepSettings)
{
    (void)keepSettings;  // provider and events of this dataset stay either way
    if (!source || !source->Active()) DatabaseError(L"Cannot perform this operation on a closed dataset");
    Close();
    // With reset, this dataset keeps its own index, filter and master settings; otherwise it takes
    // over the source's. It is closed at this point, so the filter takes effect when Open runs
    // InternalInitCursor.
    if (!reset) {
        FIndexes = source->FIndexes;
        FIndexName = source->FIndexName;
        FIndexFieldNames = source->FIndexFieldNames;
        SetFilterOptions(source->FilterOptions());
        SetFilter(source->Filter());
        SetFiltered(source->Filtered());
        FMasterFields = source->FMasterFields;
        FMasterLink.SetDataSource(source->MasterSource());
    }
    // The rows are shared, not copied: an edit in either dataset reaches the other through the
    // store's Version, while view, cursor, filter and index stay separate.
    FStore = source->FStore;
    // Makes InternalOpen keep the store just assigned; the guard clears it even when Open fails.
    FCloning = true;
    const TScopeExit cloned([this] { FCloning = false; });
    Open();
}
