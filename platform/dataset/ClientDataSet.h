#pragma once
// The client dataset: rows held in memory, fetched from a dataset provider or created empty,
// edited with a change log that ApplyUpdates hands to the provider. Indexes, filters, locate,
// master/detail ranges and cloned cursors work on the rows it holds.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DataFilter.h"
#include "DataSet.h"

enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TReconcileAction { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };
enum TIndexOption { ixPrimary, ixUnique, ixDescending, ixCaseInsensitive };
using TIndexOptions = TSet<TIndexOption>;

// The error a row met while the provider applied it.
class EReconcileError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    String ClassName() const override { return L"EReconcileError"; }
};

class TClientDataSet;
class TDataSetProvider;
using TReconcileErrorEvent = std::function<void(TClientDataSet* dataSet, EReconcileError& error, TUpdateKind updateKind,
                                                TReconcileAction& action)>;

// One column of the rows a client dataset holds, as the provider describes it.
struct TClientColumn {
    TFieldDef Def;
    TProviderFlags ProviderFlags{pfInUpdate, pfInWhere};
};

// What the provider answers for one changed row.
struct TUpdateResult {
    enum TOutcome { NotTried, Applied, Failed };
    TOutcome Outcome = NotTried;
    String Message;
};

class TClientDataSet : public TDataSet {
public:
    explicit TClientDataSet(TComponent* owner);
    ~TClientDataSet() override;

    // The provider: set directly, or found by name among the owner's components.
    const String& ProviderName() const { return FProviderName; }
    void SetProviderName(const String& name) { FProviderName = name; }
    TDataSetProvider* Provider() const;
    void SetProvider(TDataSetProvider* provider);

    // Opens an empty dataset with the field definitions (or, without any, the persistent fields).
    void CreateDataSet();
    // Removes every row, the change log with it.
    void EmptyDataSet();
    // Shares the rows of another open client dataset; with reset false its index, filter and
    // master link are taken over as well.
    void CloneCursor(TClientDataSet* source, bool reset, bool keepSettings);

    // The change log: rows inserted, changed or deleted since fetching or the last merge.
    int ChangeCount() const;
    // Posts a row being edited, hands the changed rows to the provider and reconciles the
    // answers; answers the number of rows that failed. MaxErrors -1 tries every row; otherwise
    // applying stops once more rows failed.
    virtual int ApplyUpdates(int maxErrors);
    // Takes the changes as the rows' new state (the log is emptied).
    void MergeChangeLog();
    // Undoes every logged change.
    void CancelUpdates();
    TReconcileErrorEvent OnReconcileError;

    // Indexes: IndexFieldNames orders by fields ("A;B"), IndexName selects an added index.
    const String& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const String& names);
    const String& IndexName() const { return FIndexName; }
    void SetIndexName(const String& name);
    // EDatabaseError "Key violation." when a unique index meets two equal keys.
    void AddIndex(const String& name, const String& fields, TIndexOptions options);
    // Removes an added index; the rows go back to their order without one when it was selected.
    void DeleteIndex(const String& name);

    // Master/detail: only rows whose index fields equal the master's MasterFields are shown.
    TDataSource* MasterSource() const { return FMasterLink.DataSource(); }
    void SetMasterSource(TDataSource* source);
    const String& MasterFields() const { return FMasterFields; }
    void SetMasterFields(const String& names);

    bool CanModify() const override { return Active(); }
    void First() override;
    void Next() override;
    void Prior() override;
    void Last() override;
    bool IsEmpty() const override;
    int RecordCount() override;
    void SetRecNo(int value) override;
    bool Locate(const String& keyFields, const Variant& keyValues, TLocateOptions options) override;
    Variant Lookup(const String& keyFields, const Variant& keyValues, const String& resultField) override;
    TBookmark GetBookmark() const override;
    void GotoBookmark(const TBookmark& bookmark) override;
    bool BookmarkValid(const TBookmark& bookmark) const override;
    TUpdateStatus UpdateStatus() const override;
    Variant GetFieldOldValue(const TField* field) const override;

    // The provider flags of a column as the provider described it (those of a data field of the
    // default kind when the column is unknown).
    TProviderFlags ColumnProviderFlags(const String& fieldName) const;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    bool FetchRow(std::vector<Variant>& values) override;
    void InternalInitCursor() override;
    void InternalEdit() override;
    void InternalInsert(bool append) override;
    void InternalPost() override;
    void InternalCancel() override;
    void InternalDelete() override;
    void InternalRefresh() override;
    void FilterChanged() override;
    void DoOnNewRecord() override;

private:
    struct TRecord {
        std::vector<Variant> Values;
        std::vector<Variant> Original;  // the values before the first logged change
        TUpdateStatus Status = usUnmodified;
        std::uint64_t Id = 0;
        std::uint64_t ChangeSeq = 0;  // order of the first change, the order rows are applied in
    };
    struct TStore {
        std::vector<TClientColumn> Columns;
        std::vector<std::unique_ptr<TRecord>> Records;  // deleted rows stay until merged
        std::uint64_t NextId = 1;
        std::uint64_t NextSeq = 1;
        std::uint64_t Version = 0;
        TRecord* Add(std::vector<Variant> values, size_t at);
        void Erase(const TRecord* record);
        void Revert(TRecord* record);
        void Merge(TRecord* record);
    };
    struct TIndex {
        String Name;
        String Fields;
        TIndexOptions Options;
    };
    class TMasterLink : public TDataLink {
    public:
        explicit TMasterLink(TClientDataSet& owner) : FOwner(owner) {}
        void DataEvent(TDataEvent event) override;

    private:
        TClientDataSet& FOwner;
    };
    friend class TDataSetProvider;

    TDataSetProvider& CheckProvider() const;
    TRecord* Current() const;
    void EnsureView();
    void RebuildView(const TRecord* keep);
    bool Visible(const TRecord& record) const;
    void SortView();
    const TIndex* CurrentIndex() const;
    int ColumnIndex(const String& name) const;
    int ColumnOfField(const TField* field) const;
    void LoadCurrent();
    void SyncPosition(bool bof, bool eof);
    void MoveTo(size_t position, bool bof, bool eof);
    void CheckUnique(const TIndex& index, const TRecord* candidate, const std::vector<Variant>& values) const;
    bool FindInView(const String& keyFields, const Variant& keyValues, TLocateOptions options, size_t& found);
    std::vector<Variant> MasterValues() const;
    void MasterChanged();
    void Reconcile(const std::vector<TRecord*>& changed, TClientDataSet& delta,
                   const std::vector<TUpdateResult>& results);
    void LoadDelta(const std::vector<TClientColumn>& columns, const std::vector<TRecord*>& records);

    String FProviderName;
    TDataSetProvider* FProvider = nullptr;
    std::shared_ptr<TStore> FStore;
    std::vector<TClientColumn> FCreateColumns;
    bool FCreating = false;
    bool FCloning = false;
    bool FIsDelta = false;  // shows deleted rows too: the rows handed to the provider
    std::vector<TRecord*> FView;
    std::uint64_t FViewVersion = 0;
    size_t FPos = 0;
    TRecord* FInsertBefore = nullptr;
    String FIndexFieldNames;
    String FIndexName;
    std::vector<TIndex> FIndexes;
    std::optional<TDataFilter> FFilterExpr;
    TMasterLink FMasterLink{*this};
    String FMasterFields;
    std::vector<Variant> FMasterValues;
};
