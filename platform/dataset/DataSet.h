#pragma once
// The dataset: a cursor over rows whose current row the fields show. A descendant supplies
// the rows (InternalOpen, FetchRow, InternalClose); this class keeps the fields, the position,
// the edit states and the events. The base cursor reads forward from its source; a dataset that
// holds its rows itself (the client dataset) overrides the navigation and the edit steps.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes.h"
#include "Fields.h"
#include "Params.h"

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsOpening, dsCalcFields };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = TSet<TLocateOption>;
enum TFilterOption { foCaseInsensitive, foNoPartialCompare };
using TFilterOptions = TSet<TFilterOption>;
// What a data source hears of its dataset.
enum TDataEvent { deDataSetChange, deDataSetScroll, deRecordChange };
using TBookmark = std::vector<std::uint8_t>;

class TDataSet;
class TDataSource;
using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

// Splits "A;B" into its names (blanks around a name dropped, empty names skipped).
std::vector<String> SplitFieldNames(const String& names);
// The key values of a Locate or Lookup, one per key field (a Variant array for several).
std::vector<Variant> KeyValueList(const Variant& keyValues, size_t fieldCount);
// Whether a field value matches a key value of a Locate (Null matches only Null).
bool KeyValueMatches(const Variant& value, const Variant& key, TLocateOptions options);
// Orders two field values: Null first, numbers as numbers, texts by the user's locale.
int CompareFieldValues(const Variant& a, const Variant& b, bool caseInsensitive);

// Something that follows a data source's dataset (a detail dataset's link to its master).
class TDataLink {
public:
    virtual ~TDataLink();
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    virtual void DataEvent(TDataEvent event) = 0;

private:
    friend class TDataSource;
    TDataSource* FDataSource = nullptr;
};

// Connects a dataset to the links that follow it.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void Broadcast(TDataEvent event);
    TDataSet* FDataSet = nullptr;
    std::vector<TDataLink*> FLinks;
};

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    bool Active() const { return FActive; }
    // The activation step: opens or closes. Descendants that add to opening override it.
    virtual void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return FState; }

    // Navigation. The base cursor reads forward; Prior and Last need a dataset that holds its rows.
    virtual void First();
    virtual void Next();
    virtual void Prior();
    virtual void Last();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    virtual bool IsEmpty() const { return FActive && FRecNo == 0; }
    // Fetches the remaining rows ahead (kept for Next) to count them.
    virtual int RecordCount();
    int RecNo() const { return FRecNo; }
    // Moves to the 1-based record number (within the records there are).
    virtual void SetRecNo(int value);

    // Finds the first row whose key fields ("A;B") hold the values (a Variant array for several
    // fields) and makes it current; false, with the cursor unchanged, when there is none.
    virtual bool Locate(const String& keyFields, const Variant& keyValues, TLocateOptions options);
    // The result field of the first row with the key values; Null when none.
    virtual Variant Lookup(const String& keyFields, const Variant& keyValues, const String& resultField);
    virtual TBookmark GetBookmark() const;
    virtual void GotoBookmark(const TBookmark& bookmark);
    virtual bool BookmarkValid(const TBookmark& bookmark) const;

    // Editing. Edit on an empty dataset inserts; Post checks required fields.
    virtual bool CanModify() const { return false; }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    // Posts a changed row in edit or insert state, cancels an unchanged one.
    void CheckBrowseMode();
    // A field's value changed in edit or insert state since the row was put there.
    bool Modified() const { return FModified; }
    virtual TUpdateStatus UpdateStatus() const { return usUnmodified; }

    // While disabled (counted), data sources hear nothing; enabling the last time tells them.
    void DisableControls() { ++FDisableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Filter text and switch; datasets that hold their rows apply them.
    const String& Filter() const { return FFilter; }
    void SetFilter(const String& text);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool value);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions options);

    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    TField* FindField(const String& name) const { return FFields.FindField(name); }
    // EDatabaseError "<name>: Field '<field>' not found" when missing.
    TField* FieldByName(const String& name) const;
    // The fields of a ";"-separated list of names, in its order (names trimmed, empty ones
    // skipped); a missing one raises as FieldByName does.
    std::vector<TField*> GetFieldList(const String& fieldNames) const;
    // Fields made from the field definitions on opening (true) or created beforehand (false).
    bool DefaultFields() const { return FDefaultFields; }

    // Runs a statement with parameters against the dataset's source (the provider's resolver
    // writes rows back this way); answers the rows changed, -1 when unknown.
    virtual int PSExecuteStatement(const String& sql, TParams& params);
    // The parameters a provider may set before it fetches again (a detail linked to its master by
    // parameters); nil for a dataset without any.
    virtual TParams* PSGetParams() { return nullptr; }
    // The value a field had before the row was changed; the current value where nothing is kept.
    virtual Variant GetFieldOldValue(const TField* field) const;

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforeInsert, AfterInsert, BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;

protected:
    // Opens the source and fills the field definitions.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    // Reads the next row, one value per field definition; false after the last row.
    virtual bool FetchRow(std::vector<Variant>& values) = 0;
    // Reads the next row into the bound fields (BoundValue); false after the last row. The
    // default moves in what FetchRow gives; a source that can write each value where its field
    // keeps it overrides this, so that a row is not built first.
    virtual bool FetchRecord();
    // Goes back before the first row (for First after moving); the default reopens the source.
    virtual void InternalRewind();
    // Puts the cursor on the first row after opening.
    virtual void InternalInitCursor();
    // The edit steps; the base dataset cannot edit (CanModify is false), so they do nothing.
    virtual void InternalEdit() {}
    virtual void InternalInsert(bool append) { (void)append; }
    virtual void InternalPost() {}
    virtual void InternalCancel() {}
    virtual void InternalDelete() {}
    virtual void InternalRefresh();
    virtual void FilterChanged() {}

    // The event hooks: each fires its event; descendants add to them.
    virtual void DoBeforeOpen() { Fire(BeforeOpen); }
    virtual void DoAfterOpen() { Fire(AfterOpen); }
    virtual void DoBeforeClose() { Fire(BeforeClose); }
    virtual void DoAfterClose() { Fire(AfterClose); }
    virtual void DoBeforeEdit() { Fire(BeforeEdit); }
    virtual void DoAfterEdit() { Fire(AfterEdit); }
    virtual void DoBeforeInsert() { Fire(BeforeInsert); }
    virtual void DoAfterInsert() { Fire(AfterInsert); }
    virtual void DoBeforePost() { Fire(BeforePost); }
    virtual void DoAfterPost() { Fire(AfterPost); }
    virtual void DoBeforeCancel() { Fire(BeforeCancel); }
    virtual void DoAfterCancel() { Fire(AfterCancel); }
    virtual void DoBeforeDelete() { Fire(BeforeDelete); }
    virtual void DoAfterDelete() { Fire(AfterDelete); }
    virtual void DoBeforeScroll() { Fire(BeforeScroll); }
    virtual void DoAfterScroll() { Fire(AfterScroll); }
    virtual void DoBeforeRefresh() { Fire(BeforeRefresh); }
    virtual void DoAfterRefresh() { Fire(AfterRefresh); }
    virtual void DoOnCalcFields() { Fire(OnCalcFields); }
    virtual void DoOnNewRecord() { Fire(OnNewRecord); }

    // The dataset's name in messages.
    String DisplayName() const;
    [[noreturn]] void DatabaseError(const String& text) const;
    void CheckActive() const;
    void SetState(TDataSetState state) { FState = state; }
    // Tells the data sources, unless controls are disabled.
    void DataEvent(TDataEvent event);

    // The bound fields: one slot per field definition, null where no field shows it.
    int BoundCount() const { return static_cast<int>(FBinding.size()); }
    TField* BoundField(int index) const { return FBinding[static_cast<size_t>(index)]; }
    // Where the field bound to a field definition keeps its value; null where no field shows it.
    Variant* BoundValue(int index) const
    {
        TField* field = FBinding[static_cast<size_t>(index)];
        return field ? &field->FValue : nullptr;
    }
    // Moves a row's values into the bound fields (as stored, not converted again) and computes
    // the lookup and calculated fields.
    void LoadRow(const std::vector<Variant>& row);
    void ClearRow();
    // The bound fields' values as a row.
    std::vector<Variant> SaveRow() const;
    void CalculateFields();
    void SetPosition(int recNo, bool bof, bool eof)
    {
        FRecNo = recNo;
        FBof = bof;
        FEof = eof;
    }
    void SetModified(bool value) { FModified = value; }

private:
    friend class TField;  // writes check the state and mark the row modified
    friend class TDataSource;
    void Fire(const TDataSetNotifyEvent& event)
    {
        if (event) event(this);
    }
    void CheckFieldWrite(const TField* field) const;
    void FieldChanged(const TField* field);
    void BindFields();
    void DestroyDefaultFields();
    bool ReadRow();
    void MoveIntoFields(std::vector<Variant>& row);
    void InsertRow(bool append);
    void CheckRequiredFields() const;

    bool FActive = false;
    bool FEof = true;
    bool FBof = true;
    bool FDefaultFields = false;
    bool FSourceAtEnd = false;
    bool FModified = false;
    int FRecNo = 0;
    int FDisableCount = 0;
    TDataSetState FState = dsInactive;
    String FFilter;
    bool FFiltered = false;
    TFilterOptions FFilterOptions;
    TFields FFields;
    TFieldDefs FFieldDefs;
    std::vector<TField*> FBinding;  // field of each field definition, or null
    std::vector<std::vector<Variant>> FAhead;  // rows read ahead by RecordCount
    size_t FAheadPos = 0;
    std::vector<Variant> FRow;
    std::vector<TDataSource*> FDataSources;
};
