/*
 * Copies a source dataset's data fields and rows into vectors, and writes a delta's changed rows
 * back one at a time. On the way back, each row goes first to the BeforeUpdateRecord handler; if
 * that does not claim it, ApplyRow builds one parameterised statement and runs it through the
 * source dataset. A row that raises an exception is recorded as failed, and the walk goes on until
 * the error limit is passed. No transaction is opened here, so a caller that wants all rows or
 * none has to begin and end one around ApplyDelta.
 */
#include "Provider.h"

TDataSetProvider::TDataSetProvider(TComponent* owner) : TComponent(owner) {}

TDataSetProvider::~TDataSetProvider() { SetDataSet(nullptr); }

void TDataSetProvider::SetDataSet(TDataSet* dataSet)
{
    // Returning early for the same dataset keeps the registration to one per source. The free
    // notification lets Notification clear the pointer when the source is destroyed before the
    // provider.
    if (dataSet == FDataSet) return;
    if (FDataSet) RemoveFreeNotification(FDataSet);
    FDataSet = dataSet;
    if (FDataSet) FreeNotification(FDataSet);
}

void TDataSetProvider::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The source is already being destroyed, so only the pointer is dropped, without calling back
    // into it.
    if (operation == opRemove && component == FDataSet) FDataSet = nullptr;
}

namespace {

[[noreturn]] void ProviderError(const TDataSetProvider& provider, const String& text)
{
    throw EDatabaseError((provider.Name().empty() ? String(L"TDataSetProvider") : provider.Name()) + L": " + text);
}

String QuoteName(const String& name)
{
    // Only the closing bracket needs doubling, since it alone would end the name early: a]b
    // becomes [a]]b].
    String quoted = L"[";
    for (wchar_t c : name) {
        quoted += c;
        if (c == L']') quoted += L']';
    }
    return quoted + L"]";
}

// Long text and binary columns stay out of the WHERE clause, because SQL Server refuses = on text,
// ntext and image.
bool Comparable(TFieldType type) { return type != ftBlob && type != ftMemo && type != ftGraphic && type != ftFmtMemo; }

}  // namespace

// Splits at each dot, even one inside brackets, so the name has to arrive unquoted. For
// dbo.Customer the first pass takes 3 characters from position 0; the second starts at 4, finds no
// dot and takes the rest.
String QuoteTableName(const String& name)
{
    String quoted;
    size_t start = 0;
    for (;;) {
        const size_t dot = name.find(L'.', start);
        if (!quoted.empty()) quoted += L".";
        quoted += QuoteName(name.substr(start, dot == String::npos ? String::npos : dot - start));
        if (dot == String::npos) break;
        start = dot + 1;
    }
    return quoted;
}

void TDataSetProvider::GetRecords(std::vector<TClientColumn>& columns, std::vector<std::vector<Variant>>& rows)
{
    if (!FDataSet) ProviderError(*this, L"Missing data source");
    columns.clear();
    rows.clear();
    // Remembers who opened the source: one opened here is closed again on success and on failure,
    // while one the caller had open stays open and is left at its end.
    const bool opened = !FDataSet->Active();
    if (opened) FDataSet->Open();
    try {
        std::vector<TField*> fields;
        for (int i = 0; i < FDataSet->FieldCount(); ++i) {
            TField* field = FDataSet->Fields()[i];
            // Fields that are not data fields have no column of their own to read. Since columns
            // and fields grow together, value i of each row belongs to column i.
            if (field->FieldKind() != fkData) continue;
            TClientColumn column;
            column.Def.Name = field->FieldName();
            column.Def.DataType = field->DataType();
            column.Def.Size = field->Size();
            column.Def.Required = field->Required();
            if (const auto* bcd = dynamic_cast<const TBCDField*>(field)) column.Def.Precision = bcd->Precision();
            column.ProviderFlags = field->ProviderFlags();
            columns.push_back(column);
            fields.push_back(field);
        }
        FDataSet->First();
        while (!FDataSet->Eof()) {
            std::vector<Variant> row;
            row.reserve(fields.size());
            for (const TField* field : fields) row.push_back(field->Value());
            rows.push_back(std::move(row));
            FDataSet->Next();
        }
    } catch (...) {
        if (opened) FDataSet->Close();
        throw;
    }
    if (opened) FDataSet->Close();
}

int TDataSetProvider::ApplyDelta(TClientDataSet& delta, int maxErrors, std::vector<TUpdateResult>& results)
{
    if (FOptions.Contains(poReadOnly)) ProviderError(*this, L"Cannot apply updates to a read-only provider");
    // The results are preset for all rows, so rows not reached after an early stop keep the
    // default outcome.
    results.assign(static_cast<size_t>(delta.RecordCount()), TUpdateResult{});
    int errors = 0;
    size_t row = 0;
    for (delta.First(); !delta.Eof(); delta.Next(), ++row) {
        const TUpdateStatus status = delta.UpdateStatus();
        // A status that is neither inserted nor deleted is treated as a modification.
        const TUpdateKind kind = status == usInserted ? ukInsert : (status == usDeleted ? ukDelete : ukModify);
        try {
            bool applied = false;
            if (BeforeUpdateRecord) BeforeUpdateRecord(this, FDataSet, &delta, kind, applied);
            // Ends an edit the handler left open on the delta row, so that ApplyRow reads settled
            // values.
            delta.CheckBrowseMode();
            if (!applied) ApplyRow(delta, kind);
            // This runs inside the try, so an exception from the handler also counts the row as
            // failed.
            if (AfterUpdateRecord) AfterUpdateRecord(this, FDataSet, &delta, kind);
            results[row].Outcome = TUpdateResult::Applied;
        } catch (const Exception& e) {
            // Drops an edit still pending when the exception came, before the walk moves to the
            // next row.
            delta.Cancel();
            results[row].Outcome = TUpdateResult::Failed;
            results[row].Message = e.Message();
            ++errors;
            // With maxErrors 0 the first failure stops the walk (1 > 0); with 2, the third does.
            if (maxErrors >= 0 && errors > maxErrors) break;
        }
    }
    return errors;
}

String TDataSetProvider::TableName()
{
    String name;
    if (OnGetTableName) OnGetTableName(this, FDataSet, name);
    if (name.empty()) ProviderError(*this, L"Unable to resolve records: no table name");
    return name;
}

// The generic writer of one row: values and old key values travel as parameters :P1, :P2, ...
void TDataSetProvider::ApplyRow(TClientDataSet& delta, TUpdateKind kind)
{
    if (!FDataSet) ProviderError(*this, L"Missing data source");
    const String table = QuoteTableName(TableName());
    TParams params;
    // Adds a parameter and returns its marker, so numbering follows the order in which the text is
    // built. An UPDATE with two changed columns and one key gets :P1 and :P2 in SET and :P3 in
    // WHERE.
    auto bind = [&](const TField& field, const Variant& value) {
        TParam* param = params.CreateParam(field.DataType() == ftAutoInc ? ftInteger : field.DataType(),
                                           L"P" + std::to_wstring(params.Count() + 1), ptInput);
        param->SetValue(value.IsEmpty() ? Variant::MakeNull() : value);
        return L":" + param->Name();
    };
    // The columns that find the row, compared with the values the row was read with.
    auto whereClause = [&]() {
        String where;
        for (int i = 0; i < delta.FieldCount(); ++i) {
            const TField& field = *delta.Fields()[i];
            const TProviderFlags flags = delta.ColumnProviderFlags(field.FieldName());
            const bool changed = !(field.Value() == field.OldValue());
            bool use = false;
            switch (FUpdateMode) {
                case upWhereKeyOnly: use = flags.Contains(pfInKey); break;
                case upWhereAll: use = flags.Contains(pfInWhere); break;
                // Key columns are compared in every case, others only when this row changes them,
                // so two users who edit different columns of a row do not block each other.
                case upWhereChanged: use = flags.Contains(pfInKey) || (flags.Contains(pfInWhere) && changed); break;
            }
            if (!use || !Comparable(field.DataType())) continue;
            where += where.empty() ? L" WHERE " : L" AND ";
            // In SQL a comparison with NULL is not true, so an old NULL is tested with IS NULL and
            // takes no parameter.
            const Variant old = field.OldValue();
            where += old.IsNull() ? QuoteName(field.FieldName()) + L" IS NULL"
                                  : QuoteName(field.FieldName()) + L" = " + bind(field, old);
        }
        // Without this stop the statement would carry no WHERE clause and would hit every row of
        // the table.
        if (where.empty()) ProviderError(*this, L"Unable to find the record: no key fields");
        return where;
    };

    String sql;
    if (kind == ukInsert) {
        String names, values;
        for (int i = 0; i < delta.FieldCount(); ++i) {
            const TField& field = *delta.Fields()[i];
            // Null fields are left out, which lets the column's default on the server apply
            // instead of an explicit NULL.
            if (!delta.ColumnProviderFlags(field.FieldName()).Contains(pfInUpdate) || field.IsNull()) continue;
            if (!names.empty()) {
                names += L", ";
                values += L", ";
            }
            names += QuoteName(field.FieldName());
            values += bind(field, field.Value());
        }
        sql = names.empty() ? L"INSERT INTO " + table + L" DEFAULT VALUES"
                            : L"INSERT INTO " + table + L" (" + names + L") VALUES (" + values + L")";
    } else if (kind == ukModify) {
        String sets;
        for (int i = 0; i < delta.FieldCount(); ++i) {
            const TField& field = *delta.Fields()[i];
            if (!delta.ColumnProviderFlags(field.FieldName()).Contains(pfInUpdate)) continue;
            if (field.Value() == field.OldValue()) continue;
            if (!sets.empty()) sets += L", ";
            sets += QuoteName(field.FieldName()) + L" = " + bind(field, field.Value());
        }
        // ApplyDelta then counts the row as applied although no statement was run.
        if (sets.empty()) return;  // nothing the provider may write has changed
        sql = L"UPDATE " + table + L" SET " + sets + whereClause();
    } else {
        sql = L"DELETE FROM " + table + whereClause();
    }
    const int rows = FDataSet->PSExecuteStatement(sql, params);
    // The WHERE clause compares old values, so no match means that the row is gone or a compared
    // column has changed since it was read. An INSERT has no earlier row to miss.
    if (rows == 0 && kind != ukInsert) ProviderError(*this, L"Record not found or changed by another user");
}
