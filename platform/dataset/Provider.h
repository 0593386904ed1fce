#pragma once
// The dataset provider: hands a source dataset's rows to a client dataset and writes the
// client's changed rows back. A row is applied by the BeforeUpdateRecord handler when it sets
// Applied; otherwise the provider writes it itself with an INSERT, UPDATE or DELETE on the
// table OnGetTableName names, built from the columns' provider flags and the update mode, and
// run through the source dataset with bound parameters.
#include <functional>
#include <vector>

#include "ClientDataSet.h"

enum TProviderOption { poReadOnly, poAutoRefresh, poPropogateChanges, poRetainServerOrder };
using TProviderOptions = TSet<TProviderOption>;
// Which columns find the row an UPDATE or DELETE changes.
enum TUpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };

using TGetTableNameEvent = std::function<void(TObject* sender, TDataSet* dataSet, String& tableName)>;
using TBeforeUpdateRecordEvent = std::function<void(TObject* sender, TDataSet* sourceDS, TClientDataSet* deltaDS,
                                                    TUpdateKind updateKind, bool& applied)>;
using TAfterUpdateRecordEvent =
    std::function<void(TObject* sender, TDataSet* sourceDS, TClientDataSet* deltaDS, TUpdateKind updateKind)>;

class TDataSetProvider : public TComponent {
public:
    explicit TDataSetProvider(TComponent* owner);
    ~TDataSetProvider() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    TProviderOptions Options() const { return FOptions; }
    void SetOptions(TProviderOptions options) { FOptions = options; }
    TUpdateMode UpdateMode() const { return FUpdateMode; }
    void SetUpdateMode(TUpdateMode mode) { FUpdateMode = mode; }

    TGetTableNameEvent OnGetTableName;
    TBeforeUpdateRecordEvent BeforeUpdateRecord;
    TAfterUpdateRecordEvent AfterUpdateRecord;

    // The source's data fields (with their provider flags) and all its rows, from the first. A
    // source that was closed is opened for this and closed again.
    void GetRecords(std::vector<TClientColumn>& columns, std::vector<std::vector<Variant>>& rows);
    // Applies the delta's rows in order, one result per row; stops once more than maxErrors rows
    // failed (-1: never). Answers the number of failed rows. A read-only provider refuses.
    int ApplyDelta(TClientDataSet& delta, int maxErrors, std::vector<TUpdateResult>& results);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ApplyRow(TClientDataSet& delta, TUpdateKind kind);
    String TableName();

    TDataSet* FDataSet = nullptr;
    TProviderOptions FOptions;
    TUpdateMode FUpdateMode = upWhereAll;
};

// "[dbo].[Customer]" for "dbo.Customer": each part in brackets, "]" doubled.
String QuoteTableName(const String& name);
