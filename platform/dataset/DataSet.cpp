/*
 * Runs a dataset as a forward cursor and tells its followers about changes. Opening has a
 * descendant fill the field definitions, binds one slot per definition to a field, then reads rows
 * through ReadRow into those fields. Reading, moving and editing share the state, the record
 * number and the rows read ahead, so every public step first settles a pending edit or checks that
 * the dataset is open. Changes travel from the dataset to its data sources and from there to their
 * links. Locate, Lookup and bookmarks are built on First and Next.
 */
#include "DataSet.h"

#include "ScopeGuard.h"

#include <algorithm>
#include <cstring>

// Cuts at each semicolon, trims the piece and keeps it unless it is empty. "A; B;;" gives the
// pieces "A", " B", "" and "", so the result is A and B.
std::vector<String> SplitFieldNames(const String& names)
{
    std::vector<String> result;
    size_t start = 0;
    // start may equal the length after a trailing semicolon; substr accepts that position and
    // gives an empty piece, and the next start, one past the length, ends the loop.
    while (start <= names.size()) {
        size_t end = names.find(L';', start);
        if (end == String::npos) end = names.size();
        String name = Trim(names.substr(start, end - start));
        if (!name.empty()) result.push_back(std::move(name));
        start = end + 1;
    }
    return result;
}

namespace {

// Dates and booleans count as numbers here, so CompareFieldValues orders them by their double
// value and not by their text.
bool IsNumberLike(const Variant& v)
{
    const TVarType t = v.VarType();
    return VarIsNumeric(v) || t == varDate || t == varBoolean;
}

}  // namespace

int CompareFieldValues(const Variant& a, const Variant& b, bool caseInsensitive)
{
    const bool aNull = a.IsNull() || a.IsEmpty();
    const bool bNull = b.IsNull() || b.IsEmpty();
    // Two nulls are equal and a null sorts before a value; an empty Variant counts as null.
    if (aNull || bNull) return aNull == bNull ? 0 : (aNull ? -1 : 1);
    // One numeric side is enough to try numbers: 10 against the text "9" gives 1, although as
    // texts "10" would come first.
    if (IsNumberLike(a) || IsNumberLike(b)) {
        try {
            const double x = a.ToDouble();
            const double y = b.ToDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        } catch (const Exception&) {
            // a text that is no number: compared as texts below
        }
    }
    const String x = a.ToString();
    const String y = b.ToString();
    if (x == y) return 0;
    const int order = caseInsensitive ? AnsiCompareText(x, y) : AnsiCompareStr(x, y);
    if (order != 0) return order;
    // The locale may call two different texts equal. A case-sensitive comparison then decides by
    // CompareStr, so that only identical texts give 0.
    return caseInsensitive ? 0 : CompareStr(x, y);
}

// ---------------------------------------------------------------------------------------------

TDataLink::~TDataLink() { SetDataSource(nullptr); }

// Keeps both directions in step: the link's pointer and the source's FLinks change together.
// Setting the same source again returns early, so a link is listed once.
void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == FDataSource) return;
    if (FDataSource) std::erase(FDataSource->FLinks, this);
    FDataSource = source;
    if (FDataSource) FDataSource->FLinks.push_back(this);
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource()
{
    // The dataset goes first, while the links are still attached, so they hear the change to no
    // dataset.
    SetDataSet(nullptr);
    // Walks a copy, because SetDataSource erases the link from FLinks during the loop.
    for (TDataLink* link : std::vector<TDataLink*>(FLinks)) link->SetDataSource(nullptr);
}

// Registers the source in the dataset's list, which events are sent through, and asks for a free
// notification, so that the pointer can be dropped when the dataset goes away. Both are undone for
// the old dataset before the new one is taken.
void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet) return;
    if (FDataSet) {
        std::erase(FDataSet->FDataSources, this);
        RemoveFreeNotification(FDataSet);
    }
    FDataSet = dataSet;
    if (FDataSet) {
        FDataSet->FDataSources.push_back(this);
        FreeNotification(FDataSet);
    }
    Broadcast(deDataSetChange);
}

void TDataSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Clearing the pointer through SetDataSet also tells the links that their dataset is gone.
    if (operation == opRemove && component == FDataSet) SetDataSet(nullptr);
}

void TDataSource::Broadcast(TDataEvent event)
{
    // A link may change its data source while it handles the event, which edits FLinks; the copy
    // keeps the loop valid.
    for (TDataLink* link : std::vector<TDataLink*>(FLinks)) link->DataEvent(event);
}

// ---------------------------------------------------------------------------------------------

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet()
{
    // Closing here would reach a descendant's InternalClose after it is gone: descendants close
    // in their own destructors; what is left is only unhooked.
    for (TDataSource* source : std::vector<TDataSource*>(FDataSources)) source->SetDataSet(nullptr);
    DestroyDefaultFields();
    // Fields created beforehand are not deleted here; they only lose their pointer to this
    // dataset.
    for (int i = 0; i < FFields.Count(); ++i) FFields[i]->FDataSet = nullptr;
    FFields.Clear();
}

String TDataSet::DisplayName() const { return Name().empty() ? ClassName() : Name(); }

void TDataSet::DatabaseError(const String& text) const { throw EDatabaseError(DisplayName() + L": " + text); }

void TDataSet::CheckActive() const
{
    if (!FActive) DatabaseError(L"Cannot perform this operation on a closed dataset");
}

TField* TDataSet::FieldByName(const String& name) const
{
    TField* field = FFields.FindField(name);
    if (!field) DatabaseError(L"Field '" + name + L"' not found");
    return field;
}

// Resolves each name through FieldByName, so the first unknown name raises and no partial list
// comes back.
std::vector<TField*> TDataSet::GetFieldList(const String& fieldNames) const
{
    std::vector<TField*> list;
    for (const String& name : SplitFieldNames(fieldNames)) list.push_back(FieldByName(name));
    return list;
}

void TDataSet::DataEvent(TDataEvent event)
{
    // Events that arrive while controls are disabled are dropped, not queued; EnableControls makes
    // up for them with one full change event.
    if (ControlsDisabled() || FDataSources.empty()) return;
    for (TDataSource* source : std::vector<TDataSource*>(FDataSources)) source->Broadcast(event);
}

void TDataSet::EnableControls()
{
    // Surplus calls are ignored, so the count never goes below zero. After two DisableControls,
    // the first EnableControls only lowers the count to 1 and the second sends the event.
    if (FDisableCount == 0) return;
    if (--FDisableCount == 0) DataEvent(deDataSetChange);
}

void TDataSet::SetFilter(const String& text)
{
    if (text == FFilter) return;
    FFilter = text;
    // FilterChanged runs after the new value is stored, so an override reads the current filter
    // settings.
    FilterChanged();
}

void TDataSet::SetFiltered(bool value)
{
    if (value == FFiltered) return;
    FFiltered = value;
    FilterChanged();
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    if (options == FFilterOptions) return;
    FFilterOptions = options;
    FilterChanged();
}

// FActive becomes true only after the source is open and its fields are bound, so a failure before
// that leaves the dataset closed. Setting the state it already has does nothing and fires no
// events.
void TDataSet::SetActive(bool value)
{
    if (value == FActive) return;
    if (value) {
        DoBeforeOpen();
        // InternalOpen fills the definitions anew; leftovers of an earlier opening would shift the
        // slots that BindFields assigns.
        FFieldDefs.Clear();
        InternalOpen();
        try {
            BindFields();
        } catch (...) {
            InternalClose();
            DestroyDefaultFields();
            throw;
        }
        FActive = true;
        FState = dsBrowse;
        FModified = false;
        FSourceAtEnd = false;
        FAhead.clear();
        FAheadPos = 0;
        try {
            InternalInitCursor();
        } catch (...) {
            // Undoes the opening by the full closing path, close events included. This works
            // because FActive is already true; otherwise the call would return at its first test.
            SetActive(false);
            throw;
        }
        DoAfterOpen();
        // The first row counts as a move onto it: what follows the current row sees it.
        if (!IsEmpty()) DoAfterScroll();
        DataEvent(deDataSetChange);
    } else {
        // Fires while the dataset is still active, so a handler can still read the current row.
        DoBeforeClose();
        // Changes of a row in edit or insert state are dropped with the cursor.
        FState = dsInactive;
        FModified = false;
        FActive = false;
        InternalClose();
        // Fields created beforehand outlive the closing, so they must not go on showing the last
        // row.
        for (int i = 0; i < FFields.Count(); ++i) FFields[i]->FValue = Variant::MakeNull();
        // The slots point at fields that DestroyDefaultFields may delete below, so they are
        // emptied first.
        FBinding.clear();
        FAhead.clear();
        DestroyDefaultFields();
        SetPosition(0, true, true);
        DoAfterClose();
        DataEvent(deDataSetChange);
    }
}

// Reads the first row and sets the record number to 1, or leaves it at 0 for an empty source,
// which is what IsEmpty tests.
void TDataSet::InternalInitCursor()
{
    FRecNo = 0;
    FBof = true;
    FEof = !ReadRow();
    if (!FEof) FRecNo = 1;
}

// Links field definitions to fields by position. Without fields of its own the dataset creates one
// per definition; otherwise the existing data fields are matched by name, and one without a
// definition raises, which makes SetActive close the source again.
void TDataSet::BindFields()
{
    FBinding.assign(FFieldDefs.Count(), nullptr);
    FDefaultFields = FFields.Count() == 0;
    if (FDefaultFields) {
        for (int i = 0; i < FFieldDefs.Count(); ++i) {
            const TFieldDef& def = FFieldDefs.Items(i);
            TField* field = CreateFieldOfType(def.DataType, this);
            // A type without a field class leaves its slot null; its value is still fetched but
            // shown nowhere.
            if (!field) continue;
            field->SetFieldName(def.Name);
            // Only text, binary and decimal definitions carry a size; other classes keep their own.
            const TFieldType t = def.DataType;
            if (t == ftString || t == ftWideString || t == ftFixedChar || t == ftBytes || t == ftVarBytes ||
                t == ftBCD || t == ftFMTBcd || t == ftGuid)
                field->SetSize(def.Size);
            field->SetRequired(def.Required);
            // Field numbers count from 1, while the slots in FBinding count from 0.
            field->SetFieldNo(i + 1);
            if (auto* bcd = dynamic_cast<TBCDField*>(field)) bcd->SetPrecision(def.Precision);
            field->SetDataSet(this);
            FBinding[i] = field;
        }
        return;
    }
    for (int i = 0; i < FFields.Count(); ++i) {
        TField* field = FFields[i];
        const int index = FFieldDefs.IndexOf(field->FieldName());
        // Internal calculated fields are kept with the row where the dataset holds a place for them.
        if (field->FieldKind() == fkInternalCalc) {
            if (index >= 0) FBinding[index] = field;
            continue;
        }
        // A lookup field shows values only from an open dataset.
        if (field->FieldKind() == fkLookup && field->LookupDataSet() && !field->LookupDataSet()->Active())
            field->LookupDataSet()->Open();
        // Calculated and lookup fields get no slot; CalculateFields sets them for each row.
        if (field->FieldKind() != fkData) continue;
        if (index < 0) DatabaseError(L"Field '" + field->FieldName() + L"' not found");
        field->SetFieldNo(index + 1);
        FBinding[index] = field;
    }
}

// Deletes only fields that BindFields created. The flag is cleared first, so a second call does
// nothing, and each field is off the list and without a dataset before its destructor runs.
void TDataSet::DestroyDefaultFields()
{
    if (!FDefaultFields) return;
    FDefaultFields = false;
    std::vector<TField*> fields;
    for (int i = 0; i < FFields.Count(); ++i) fields.push_back(FFields[i]);
    FFields.Clear();
    for (TField* f : fields) {
        f->FDataSet = nullptr;
        delete f;
    }
}

void TDataSet::LoadRow(const std::vector<Variant>& row)
{
    // Writes the stored value directly, past the state check of a normal field write. A row
    // shorter than the binding leaves Null in the remaining fields.
    for (size_t i = 0; i < FBinding.size(); ++i)
        if (FBinding[i]) FBinding[i]->FValue = i < row.size() ? row[i] : Variant::MakeNull();
    CalculateFields();
}

void TDataSet::ClearRow()
{
    for (TField* f : FBinding)
        if (f) f->FValue = Variant::MakeNull();
    CalculateFields();
}

// Values stand in definition order, with Null where a slot has no field, so LoadRow can put the
// same row back.
std::vector<Variant> TDataSet::SaveRow() const
{
    std::vector<Variant> row(FBinding.size(), Variant::MakeNull());
    for (size_t i = 0; i < FBinding.size(); ++i)
        if (FBinding[i]) row[i] = FBinding[i]->Value();
    return row;
}

// Computes lookup fields in field order, then fires OnCalcFields, whose handler therefore sees the
// finished lookups. With neither calculated nor lookup fields it returns early and the event does
// not fire.
void TDataSet::CalculateFields()
{
    const bool any = std::any_of(FFields.begin(), FFields.end(), [](const TField* field) {
        return field->FieldKind() == fkCalculated || field->FieldKind() == fkLookup;
    });
    if (!any) return;
    const TDataSetState saved = FState;
    // In this state CheckFieldWrite lets calculated and lookup fields be written, and FieldChanged
    // does not mark the row modified. The old state comes back even when a handler raises.
    FState = dsCalcFields;
    const TScopeExit restoreState([&] { FState = saved; });
    for (int i = 0; i < FFields.Count(); ++i) {
        TField* field = FFields[i];
        // Cleared for each row, so a handler that sets nothing does not leave the previous row's
        // value.
        if (field->FieldKind() == fkCalculated) field->FValue = Variant::MakeNull();
        if (field->FieldKind() != fkLookup) continue;
        field->FValue = Variant::MakeNull();
        TDataSet* source = field->LookupDataSet();
        if (!source || !source->Active() || field->LookupResultField().empty()) continue;
        std::vector<Variant> keys;
        bool anyNull = false;
        for (const String& name : SplitFieldNames(field->KeyFields())) {
            keys.push_back(FieldByName(name)->Value());
            anyNull = anyNull || keys.back().IsNull();
        }
        // A null key part means no lookup, so the field stays Null.
        if (keys.empty() || anyNull) continue;
        // KeyValueList takes one key as a plain value and several as an array, so both forms are
        // built here.
        const Variant key = keys.size() == 1 ? keys[0] : Variant::ArrayOf(std::move(keys));
        // With the base Lookup this moves the lookup dataset's own cursor.
        field->SetValue(source->Lookup(field->LookupKeyFields(), key, field->LookupResultField()));
    }
    DoOnCalcFields();
}

// During calculation only data fields are refused; otherwise the dataset must be in edit or insert
// state and the field modifiable.
void TDataSet::CheckFieldWrite(const TField* field) const
{
    const TFieldKind kind = field->FieldKind();
    if (FState == dsCalcFields) {
        if (kind == fkData) DatabaseError(L"Field '" + field->FieldName() + L"' cannot be modified");
        return;
    }
    if (FState != dsEdit && FState != dsInsert) DatabaseError(L"Dataset not in edit or insert mode");
    if (kind == fkCalculated) return;  // set by whoever calculates it
    if (!field->CanModify()) DatabaseError(L"Field '" + field->FieldName() + L"' cannot be modified");
}

void TDataSet::FieldChanged(const TField* field)
{
    (void)field;
    if (FState == dsEdit || FState == dsInsert) FModified = true;
}

// Moves the next row's values into the fields; false at the end.
bool TDataSet::ReadRow()
{
    // Rows that RecordCount read ahead come first, since they precede whatever the source would
    // give next. Once the last one is taken the buffer is emptied.
    if (FAheadPos < FAhead.size()) {
        MoveIntoFields(FAhead[FAheadPos++]);
        if (FAheadPos == FAhead.size()) {
            FAhead.clear();
            FAheadPos = 0;
        }
    } else {
        // Once the source has reported its end it is not asked again until a rewind or a new
        // opening clears the flag.
        if (FSourceAtEnd) return false;
        if (!FetchRecord()) {
            FSourceAtEnd = true;
            return false;
        }
    }
    CalculateFields();
    return true;
}

bool TDataSet::FetchRecord()
{
    FRow.resize(static_cast<size_t>(FFieldDefs.Count()));  // FetchRow sets every value
    if (!FetchRow(FRow)) return false;
    MoveIntoFields(FRow);
    return true;
}

void TDataSet::MoveIntoFields(std::vector<Variant>& row)
{
    for (size_t i = 0; i < FBinding.size() && i < row.size(); ++i)
        if (FBinding[i]) FBinding[i]->FValue = std::move(row[i]);
}

// Settles a pending edit, then steps on. Past the last row the record number stays: with three
// rows, Next on row 3 leaves it at 3 and sets Eof.
void TDataSet::Next()
{
    CheckActive();
    CheckBrowseMode();
    if (FEof) return;
    DoBeforeScroll();
    FBof = false;
    if (ReadRow()) {
        ++FRecNo;
    } else {
        FEof = true;
    }
    DoAfterScroll();
    DataEvent(deDataSetScroll);
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeScroll();
    // The source is reopened only if the cursor has left row 1. A single row after Next has number
    // 1 with Eof set, so it is read again; an empty dataset, at 0, is not.
    if (FRecNo > 1 || (FEof && FRecNo > 0)) {
        FAhead.clear();
        FAheadPos = 0;
        InternalRewind();
        FSourceAtEnd = false;
        FRecNo = 0;
        FEof = !ReadRow();
        if (!FEof) FRecNo = 1;
    }
    FBof = true;
    DoAfterScroll();
    DataEvent(deDataSetScroll);
}

// The base cursor keeps no rows behind it, so it cannot step back.
void TDataSet::Prior()
{
    CheckActive();
    DatabaseError(L"Operation not allowed on a unidirectional dataset");
}

void TDataSet::Last()
{
    CheckActive();
    DatabaseError(L"Operation not allowed on a unidirectional dataset");
}

// Going back means starting at the first row and stepping forward: from row 5 to row 3 is First
// and two calls of Next. A number past the end stops on the last row with Eof set.
void TDataSet::SetRecNo(int value)
{
    CheckActive();
    if (value == FRecNo) return;
    if (value < FRecNo) First();
    while (FRecNo < value && !FEof) Next();
}

// The field bindings are not rebuilt here, so InternalOpen has to give the same definitions in the
// same order as before.
void TDataSet::InternalRewind()
{
    InternalClose();
    FFieldDefs.Clear();
    InternalOpen();
}

void TDataSet::InternalRefresh()
{
    // A forward cursor refreshes by reading its source again.
    FAhead.clear();
    FAheadPos = 0;
    InternalRewind();
    // Must be cleared before InternalInitCursor, or ReadRow would report the end at once. The
    // cursor ends up on the first row, not on the one it was on.
    FSourceAtEnd = false;
    InternalInitCursor();
}

// Reads the rest of the source into FAhead without touching the fields or the current row. On row
// 2 of five it stores three rows and answers 2 + 3 = 5; later calls add up what is left without
// reading.
int TDataSet::RecordCount()
{
    CheckActive();
    if (!FSourceAtEnd) {
        if (FAheadPos > 0) {
            FAhead.erase(FAhead.begin(), FAhead.begin() + static_cast<std::ptrdiff_t>(FAheadPos));
            FAheadPos = 0;
        }
        for (;;) {
            std::vector<Variant> row(FFieldDefs.Count());
            if (!FetchRow(row)) break;
            FAhead.push_back(std::move(row));
        }
        FSourceAtEnd = true;
    }
    return FRecNo + static_cast<int>(FAhead.size() - FAheadPos);
}

// ---------------------------------------------------------------------------------------------
// Finding rows

std::vector<Variant> KeyValueList(const Variant& keyValues, size_t fieldCount)
{
    if (fieldCount == 1 && !keyValues.IsArray()) return {keyValues};
    // The array must hold one value per field. Its size comes from its bounds, such as 0 to 1 for
    // two fields: 1 - 0 + 1 = 2.
    if (!keyValues.IsArray() || keyValues.HighBound() - keyValues.LowBound() + 1 != static_cast<int>(fieldCount))
        throw EDatabaseError(L"Key values do not match the key fields");
    std::vector<Variant> values;
    for (int i = keyValues.LowBound(); i <= keyValues.HighBound(); ++i) values.push_back(keyValues[i]);
    return values;
}

bool KeyValueMatches(const Variant& value, const Variant& key, TLocateOptions options)
{
    const bool noCase = options.Contains(loCaseInsensitive);
    if (key.IsNull() || key.IsEmpty() || value.IsNull() || value.IsEmpty())
        return (value.IsNull() || value.IsEmpty()) && (key.IsNull() || key.IsEmpty());
    // A text key is compared with as many leading characters of the value: key "Ber" matches
    // "Berlin", and key "12" matches the number 123 through its text. A shorter value never
    // matches.
    if (options.Contains(loPartialKey) && key.IsString()) {
        const String text = value.ToString();
        const String prefix = key.ToString();
        return text.size() >= prefix.size() &&
               CompareFieldValues(Variant(text.substr(0, prefix.size())), key, noCase) == 0;
    }
    return CompareFieldValues(value, key, noCase) == 0;
}

// The forward cursor searches from its first row; a dataset that holds its rows searches them
// without moving (its own override).
bool TDataSet::Locate(const String& keyFields, const Variant& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    // Fields and keys are resolved before the cursor moves, so a wrong name or key count raises
    // with the position unchanged.
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const std::vector<Variant> values = KeyValueList(keyValues, fields.size());
    const TBookmark start = GetBookmark();
    // Spares the data sources an event per row; the dataset's own scroll events still fire for
    // each step.
    DisableControls();
    bool found = false;
    try {
        First();
        while (!Eof() && !found) {
            found = true;
            for (size_t i = 0; i < fields.size() && found; ++i)
                found = KeyValueMatches(fields[i]->Value(), values[i], options);
            if (!found) Next();
        }
        // A failed search that began on row 3 of five goes back by rereading from the first row.
        if (!found) GotoBookmark(start);
    } catch (...) {
        // Balances DisableControls on failure too, or the data sources would stay silent for good.
        EnableControls();
        throw;
    }
    EnableControls();
    return found;
}

// Built on Locate, so a hit leaves the cursor on the row found.
Variant TDataSet::Lookup(const String& keyFields, const Variant& keyValues, const String& resultField)
{
    if (!Locate(keyFields, keyValues, {})) return Variant::MakeNull();
    return FieldByName(resultField)->Value();
}

// The forward cursor's bookmark is its record number.
TBookmark TDataSet::GetBookmark() const
{
    TBookmark mark(sizeof(int));
    const int recNo = FRecNo;
    std::memcpy(mark.data(), &recNo, sizeof recNo);
    return mark;
}

// Checks only the size of the bookmark, not whether such a record exists.
bool TDataSet::BookmarkValid(const TBookmark& bookmark) const { return bookmark.size() == sizeof(int); }

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    if (!BookmarkValid(bookmark)) DatabaseError(L"Record not found");
    int recNo = 0;
    std::memcpy(&recNo, bookmark.data(), sizeof recNo);
    SetRecNo(recNo);
}

// ---------------------------------------------------------------------------------------------
// Editing

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) return;
    if (FModified)
        Post();
    else
        Cancel();
}

// Does nothing when a row is already being edited or inserted. The state changes only after
// InternalEdit succeeds, so an error leaves the dataset browsing.
void TDataSet::Edit()
{
    if (FState == dsEdit || FState == dsInsert) return;
    CheckActive();
    if (!CanModify()) DatabaseError(L"Cannot modify a read-only dataset");
    if (IsEmpty()) {
        Insert();
        return;
    }
    DoBeforeEdit();
    InternalEdit();
    FState = dsEdit;
    FModified = false;
    DoAfterEdit();
    DataEvent(deRecordChange);
}

void TDataSet::Insert() { InsertRow(false); }

void TDataSet::Append() { InsertRow(true); }

// Settles the previous row before starting a new one, for both Insert and Append.
void TDataSet::InsertRow(bool append)
{
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) DatabaseError(L"Cannot modify a read-only dataset");
    DoBeforeInsert();
    DoBeforeScroll();
    InternalInsert(append);
    // Set before OnNewRecord so that its handler may write defaults. Such writes mark the row
    // modified, so CheckBrowseMode would then post it and not cancel it.
    FState = dsInsert;
    FModified = false;
    ClearRow();
    DoOnNewRecord();
    DoAfterInsert();
    DoAfterScroll();
    DataEvent(deDataSetChange);
}

// Looks at data fields only and raises at the first required one that is null.
void TDataSet::CheckRequiredFields() const
{
    for (int i = 0; i < FFields.Count(); ++i) {
        const TField* field = FFields[i];
        if (field->Required() && field->FieldKind() == fkData && field->IsNull())
            DatabaseError(L"Field '" + field->FieldName() + L"' must have a value");
    }
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) DatabaseError(L"Dataset not in edit or insert mode");
    // Runs before the required check, so a handler can still fill in missing values. An error in
    // any step up to InternalPost leaves the row in edit or insert state.
    DoBeforePost();
    CheckRequiredFields();
    InternalPost();
    FState = dsBrowse;
    FModified = false;
    DoAfterPost();
    DataEvent(deDataSetChange);
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert) return;
    DoBeforeCancel();
    // Remembered before the state is reset: cancelling an insert moves back to another row, so it
    // also counts as a scroll.
    const bool inserting = FState == dsInsert;
    InternalCancel();
    FState = dsBrowse;
    FModified = false;
    DoAfterCancel();
    if (inserting) DoAfterScroll();
    DataEvent(deDataSetChange);
}

void TDataSet::Delete()
{
    CheckActive();
    // A row being inserted is not stored yet, so deleting it means cancelling it.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty()) DatabaseError(L"Cannot perform this operation on an empty dataset");
    if (!CanModify()) DatabaseError(L"Cannot modify a read-only dataset");
    DoBeforeDelete();
    DoBeforeScroll();
    InternalDelete();
    // Deleting a row in edit state also ends the edit, without posting it.
    FState = dsBrowse;
    FModified = false;
    DoAfterDelete();
    DoAfterScroll();
    DataEvent(deDataSetChange);
}

void TDataSet::Refresh()
{
    // Also raises when the dataset is closed, and settles a pending edit before the source is read
    // again.
    CheckBrowseMode();
    DoBeforeRefresh();
    InternalRefresh();
    DoAfterRefresh();
    DataEvent(deDataSetChange);
}

int TDataSet::PSExecuteStatement(const String& sql, TParams& params)
{
    (void)sql;
    (void)params;
    // DatabaseError does not return, so no result is needed here; a dataset that can run
    // statements overrides this.
    DatabaseError(L"The dataset cannot run statements");
}

Variant TDataSet::GetFieldOldValue(const TField* field) const { return field->Value(); }
