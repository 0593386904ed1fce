#include "DataComponents.h"

#include "DBProcess.h"
#include "FileLog.h"
#include "SystemTL.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <vector>

namespace {

struct TErrorText {
    int Code;
    const wchar_t* Text;
};

// Searched in this order: a message that names a deadlock and a connection failure is a deadlock.
const TErrorText ErrorTexts[] = {
    {sqlErrorLockTimeOut, L"Lock request time out"},
    {sqlErrorDeadlock, L"deadlock was detected"},
    {sqlErrorConnectionLost, L"General network error"},
    {sqlErrorConnectionLost, L"SQL Server does not exist or access denied"},
    {sqlErrorConnectionLost, L"Connection failure"},
    {sqlErrorLoginFailed, L"Login failed for user"},
};

}  // namespace

int SQLErrorCode(const String& AMessage) {
    for (const TErrorText& entry : ErrorTexts)
        if (AMessage.find(entry.Text) != String::npos) return entry.Code;
    return sqlErrorOther;
}

void TExtSQLQuery::SetActive(bool Value) {
    try {
        TBaseQuery::SetActive(Value);
    } catch (const Exception& e) {
        if (e.Message().find(L"Lock request") == String::npos && State() && State() != TXState::GetDefaultState()) {
            try {
                State()->Reconnect();
            } catch (...) {
                // The caller is told of the first error, not of the reconnect's.
            }
        }
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// The table-bound query

namespace {

// Gives Target the value on every way out of the scope.
template <class T>
struct TSetOnExit {
    T& Target;
    T Value;
    ~TSetOnExit() { Target = Value; }
};

String SQLTag(const String& AClassName, const String& ARoutine) { return L"/*" + AClassName + L"." + ARoutine + L"*/"; }

bool IsNameChar(wchar_t c) { return std::iswalnum(c) || c == L'_' || c == L'@' || c == L'#' || c == L'$'; }

// Whether the text holds the parameter ":AName" as a whole name (":A" is not found in ":AB");
// case counts.
bool HasParameter(const String& AText, const String& AName) {
    const String marker = L":" + AName;
    for (size_t at = AText.find(marker); at != String::npos; at = AText.find(marker, at + 1)) {
        const size_t end = at + marker.size();
        if (end >= AText.size() || !IsNameChar(AText[end])) return true;
    }
    return false;
}

// The integers in the object slots of a value list, joined by ",".
String IntegerList(const TStrings& AValues) {
    String text;
    for (int i = 0; i < AValues.Count(); ++i) {
        if (i > 0) text += L",";
        text += IntToStr(static_cast<int>(reinterpret_cast<std::intptr_t>(AValues.Objects(i))));
    }
    return text;
}

// Inserts AText right after the first occurrence of AMarker in the lines; false when none holds it.
bool InsertAfterFirst(TStrings& ALines, const String& AMarker, const String& AText) {
    for (int i = 0; i < ALines.Count(); ++i) {
        String line = ALines.Strings(i);
        const size_t at = line.find(AMarker);
        if (at == String::npos) continue;
        line.insert(at + AMarker.size(), AText);
        ALines.SetStrings(i, line);
        return true;
    }
    return false;
}

// A hand-written condition line that is to open the WHERE clause: its first "AND" (any case,
// anywhere) becomes "WHERE"; a line without one gets "WHERE " in front.
String AsFirstCondition(const String& ALine) {
    if (UpperCase(Trim(ALine)).starts_with(L"WHERE")) return ALine;
    const int at = Pos(L"AND", UpperCase(ALine));
    if (at == 0) return L"WHERE " + ALine;
    String line = ALine;
    line.replace(static_cast<size_t>(at - 1), 3, L"WHERE");
    return line;
}

}  // namespace

void TStringListFX::Changed() {
    TStringList::Changed();
    if (FQuery) FQuery->MarkSqlChanged();
}

TFieldNames::TFieldNames() : TCollection(ClassOf<TFieldName>()) {}

void TFieldNames::Parse(const String& FieldNames) {
    Clear();
    size_t start = 0;
    while (start < FieldNames.size()) {
        size_t end = FieldNames.find(L';', start);
        if (end == String::npos) end = FieldNames.size();
        Add(Trim(FieldNames.substr(start, end - start)));
        start = end + 1;
    }
}

TFieldName* TFieldNames::Add(const String& AFieldName) {
    auto* item = static_cast<TFieldName*>(TCollection::Add());
    item->SetFieldName(AFieldName);
    return item;
}

String TFieldNames::Names() const {
    String names;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) names += L";";
        names += Items(i)->FieldName();
    }
    return names;
}

TExtQuery::TExtQuery(TComponent* AOwner) : TExtQuery(AOwner, nullptr) {}

TExtQuery::TExtQuery(TComponent* AOwner, TXState* AState)
    : TBaseQuery(AOwner, AState),
      FSelectSQL(std::make_unique<TStringListFX>(this)),
      FWhereSQL(std::make_unique<TStringListFX>(this)) {}

TExtQuery::~TExtQuery() {
    FSelectSQL.reset();
    FWhereSQL.reset();
    // Datasets this query owns go with it as its components; those of others are only forgotten.
    if (FTableDef)
        for (int i = 0; i < FTableDef->Count(); ++i) {
            TAttribute* attribute = FTableDef->Items(i);
            if (attribute->BasicTab && attribute->BasicTab->Owner() != this) attribute->BasicTab = nullptr;
        }
    FTableDef.reset();
}

void TExtQuery::SetTableDef(const TTableDef* ATableDef) {
    if (!ATableDef) {
        FTableDef.reset();
        return;
    }
    if (!FTableDef) FTableDef = std::make_unique<TTableDef>(true);
    FTableDef->Clear();
    for (int i = 0; i < ATableDef->Count(); ++i) {
        auto attribute = std::make_unique<TAttribute>();
        attribute->Assign(*ATableDef->Items(i));
        FTableDef->TObjectList::Add(attribute.get());
        attribute.release();
    }
    FTableDef->SetTableName(ATableDef->TableName());
}

void TExtQuery::SetSelectMode(TSelectModeSet Value) {
    if (Value != FSelectMode && Prepared()) SetPrepared(false);
    FSelectMode = Value;
    MarkSqlChanged();
}

void TExtQuery::SetTableHintSet(TSQLTableHintSet Value) {
    if (Value == FTableHintSet) return;
    FTableHintSet = Value;
    MarkSqlChanged();
}

void TExtQuery::SetOrderBy(const String& Text) {
    FOrderBySQL = Text;
    FCustomOrderBy = !Text.empty();
    MarkSqlChanged();
}

void TExtQuery::SetHaving(const String& Text) {
    FHavingSQL = Text;
    FCustomHaving = !Text.empty();
    MarkSqlChanged();
}

void TExtQuery::ClearSortOrder() {
    if (!FTableDef) return;
    for (int i = 0; i < FTableDef->Count(); ++i) FTableDef->Items(i)->SortNumber = 0;
}

void TExtQuery::ClearSQL(bool AClearSortOrder) {
    SQL()->Clear();
    FSelectSQL->Clear();
    FWhereSQL->Clear();
    SetOrderBy(String());
    FHavingSQL.clear();
    FCustomHaving = false;
    MarkSqlChanged();
    if (AClearSortOrder) ClearSortOrder();
}

void TExtQuery::Reset() {
    Close();
    FieldDefs().Clear();
    if (FTableDef) FTableDef->ClearValues();
    ClearSQL(false);
}

String TExtQuery::GetTableHintSQL() const {
    String hints;
    if (FTableHintSet.Contains(sthReadCommitted)) {
        if (FTableHintSet.Contains(sthNoLock) || FTableHintSet.Contains(sthReadPast)) hints = L"READPAST,";
        hints += L"READCOMMITTED";
        if (FTableHintSet.Contains(sthRowLock)) hints += L",UPDLOCK,ROWLOCK";
    } else if (FTableHintSet.Contains(sthRowLock)) {
        hints = L"UPDLOCK,ROWLOCK";
    } else {
        hints = L"NOLOCK";
    }
    return L" WITH (" + hints + L") ";
}

String TExtQuery::WhereReference(const TAttribute& AAttribute) const {
    if (!AAttribute.FieldNamePrefix.empty()) return AAttribute.FieldNamePrefix + L"." + AAttribute.FieldName;
    return OrderReference(AAttribute);
}

String TExtQuery::OrderReference(const TAttribute& AAttribute) const {
    if (AAttribute.Original) return L"dbo." + FTableDef->TableName() + L"." + AAttribute.FieldName;
    return AAttribute.FieldName;
}

String TExtQuery::GeneratedOrderBy() const {
    std::vector<const TAttribute*> ranked;
    for (int i = 0; i < FTableDef->Count(); ++i)
        if (FTableDef->Items(i)->SortNumber != 0) ranked.push_back(FTableDef->Items(i));
    if (ranked.empty()) return FOrderBySQL;
    std::stable_sort(ranked.begin(), ranked.end(), [](const TAttribute* a, const TAttribute* b) {
        return std::abs(a->SortNumber) < std::abs(b->SortNumber);
    });
    String text = L"ORDER BY ";
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (i > 0) text += L",";
        text += OrderReference(*ranked[i]);
        if (ranked[i]->SortNumber < 0) text += L" DESC";
    }
    return text;
}

void TExtQuery::CreateSQL() {
    if (!FSqlChanged) return;
    TSetOnExit<bool> clearFlag{FSqlChanged, false};

    TStrings* sql = SQL();
    if (FSelectSQL->Count() > 0)
        sql->Assign(FSelectSQL.get());
    else if (FTableDef && FExecSQLMode == esqlNone)
        sql->SetText(SQLTag(ClassName(), L"CreateSQL") + L" SELECT * FROM dbo." + FTableDef->TableName() + GetTableHintSQL());

    const int handled = CreateWhere();
    if (FSelectMode.Contains(smNone)) return;

    // A built INSERT or UPDATE is complete: its WHERE came with Edit. ORDER BY, HAVING and the
    // FAST hint belong to a SELECT; the server refuses them on a single-row DELETE or UPDATE.
    if (FExecSQLMode != esqlValues)
        for (int i = 0; i < FWhereSQL->Count(); ++i) {
            const String line = FWhereSQL->Strings(i);
            sql->Add(i == 0 && handled == 0 ? AsFirstCondition(line) : line);
        }
    if (FExecSQLMode != esqlNone) return;
    if (!FCustomOrderBy && FTableDef) FOrderBySQL = GeneratedOrderBy();
    if (!FOrderBySQL.empty()) sql->Add(FOrderBySQL);
    if (!FHavingSQL.empty()) sql->Add(FHavingSQL);
    if (FOptionFast > 0) sql->Add(L"OPTION (FAST " + IntToStr(FOptionFast) + L")");
}

int TExtQuery::CreateWhere() {
    if (FExecSQLMode == esqlValues) {
        if (FTableDef)
            for (int i = 0; i < FTableDef->Count(); ++i) {
                const TAttribute* attribute = FTableDef->Items(i);
                if (attribute->HasFieldValue())
                    CreateParamSQL(attribute->FieldName, attribute->DataType, attribute->FieldValue);
            }
        return 0;
    }
    TStrings* sql = SQL();
    if (FSelectMode.Contains(smNone)) {
        sql->Add(L"WHERE 1=2");
        return 1;
    }
    if (!FSelectMode.Contains(smParam) || !FTableDef) return 0;

    int handled = 0;
    for (int i = 0; i < FTableDef->Count(); ++i) {
        const TAttribute& attribute = *FTableDef->Items(i);
        const bool hasValue = attribute.HasFieldValue();
        const bool hasValues = attribute.HasFieldValues();
        if (!hasValues && (attribute.DataType == ftUnknown || (!hasValue && attribute.FieldNull == niwNone))) continue;

        const bool first = handled == 0;
        const String prefix = first ? L"WHERE " : L"AND ";
        const String reference = WhereReference(attribute);
        const String& name = attribute.FieldName;
        const String param = L":" + name;
        bool nullOnly = false;
        if (hasValues) {
            sql->Add(prefix + reference + L" in (" + IntegerList(*attribute.FieldValues) + L")");
        } else if (hasValue && attribute.FieldNull != niwAND && !HasParameter(SQLText(), name)) {
            switch (attribute.FieldNull) {
            case niwOR: sql->Add(prefix + L"IsNull(" + reference + L", " + param + L") = " + param); break;
            case niwNOR: sql->Add(prefix + L"IsNull(" + reference + L", " + param + L") <> " + param); break;
            case niwNAND: sql->Add(prefix + reference + L"=" + param); break;
            default: {
                const TOperatorInWhereSet op = attribute.FieldOperator;
                String comparison;
                if (op.Contains(oiwNotEquals))
                    comparison = L" <> " + param;
                else if (op.Contains(oiwLIKE))
                    comparison = L" LIKE " + param;
                else if (op.Contains(oiwIN))
                    comparison = L" IN (" + param + L")";
                else if (op.Contains(oiwNotIN))
                    comparison = L" NOT IN (" + param + L")";
                else {
                    if (op.Contains(oiwGreaterThan))
                        comparison = L">";
                    else if (op.Contains(oiwLessThan))
                        comparison = L"<";
                    if (op.Contains(oiwEquals)) comparison += L"=";
                    comparison += param;
                }
                sql->Add(prefix + reference + comparison);
                break;
            }
            }
        } else if (attribute.FieldNull != niwNone) {
            // Only NULL counts here: no value, or the value is taken by a parameter of the
            // hand-written text, or "must be NULL" together with a value, where the NULL decides.
            nullOnly = true;
            switch (attribute.FieldNull) {
            case niwOR: sql->Add(first ? L"WHERE " + reference + L" IS NULL" : L" OR " + reference + L" IS NULL"); break;
            case niwNAND:
                sql->Add(first ? L"WHERE  NOT " + reference + L" IS NULL" : L" AND NOT " + reference + L" IS NULL");
                break;
            case niwAND: sql->Add(first ? L"WHERE  " + reference + L" IS NULL" : L" AND " + reference + L" IS NULL"); break;
            default: break;
            }
        }
        ++handled;
        if (!hasValues && !nullOnly && hasValue) CreateParamSQL(name, attribute.DataType, attribute.FieldValue);
    }
    return handled;
}

void TExtQuery::CreateParamSQL(const String& AFieldName, TFieldType ADataType, const Variant& AValue) {
    TParam* param = ParamByName(AFieldName);
    if (AValue.IsString()) {
        param->SetAsString(AValue.ToString());
        return;
    }
    switch (ADataType) {
    case ftString:
    case ftMemo:
    case ftWideString: param->SetAsString(VarToStr(AValue)); return;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: param->SetAsInteger(AValue.ToInteger()); return;
    case ftBoolean: param->SetAsBoolean(AValue.ToBoolean()); return;
    case ftDate: param->SetAsDate(AValue.ToDouble()); return;
    case ftTime: param->SetAsTime(AValue.ToDouble()); return;
    case ftDateTime: param->SetAsDateTime(AValue.ToDouble()); return;
    case ftTimeStamp: param->SetAsSQLTimeStamp(DateTimeToSQLTimeStamp(AValue.ToDateTime())); return;
    case ftFMTBcd: param->SetAsFMTBCD(AValue.ToCurrency()); return;
    case ftCurrency:
    case ftFloat: {
        const Currency amount = ADataType == ftFloat ? Currency(AValue.ToDouble()) : AValue.ToCurrency();
        if (param->DataType() == ftBCD)
            param->SetAsBCD(amount);
        else if (param->DataType() == ftFMTBcd) {
            param->SetAsFMTBCD(amount);
            param->SetPrecision(32);
            param->SetNumericScale(4);
        } else
            param->SetAsCurrency(amount);
        return;
    }
    default: break;
    }
    throw Exception(L"%s.CreateParamSQL: Variant Field \"%s\" Value of type \"%s\" does not match the original Field DataType \"%s\"",
                    {ClassName(), AFieldName, VarTypeAsText(AValue.VarType()), FieldTypeName(ADataType)});
}

void TExtQuery::PrepareStatement() {
    if (FSqlChanged && !FExecuting) CreateSQL();
    TBaseQuery::PrepareStatement();
}

void TExtQuery::EditOpenDataset(TExecSQLMode) { DatabaseError(L"Operation not allowed on a unidirectional dataset"); }

void TExtQuery::Insert() {
    if (Active()) return EditOpenDataset(esqlInsert);
    FExecSQLMode = esqlInsert;
}

void TExtQuery::Append() {
    if (Active()) return EditOpenDataset(esqlInsert);
    FExecSQLMode = esqlInsert;
}

void TExtQuery::Edit() {
    if (Active()) return EditOpenDataset(esqlUpdate);
    FExecSQLMode = esqlUpdate;
    CreateSQL();
    if (FTableDef) FTableDef->ClearValues();
}

void TExtQuery::Delete() {
    if (Active()) return EditOpenDataset(esqlDelete);
    FExecSQLMode = esqlDelete;
    CreateSQL();
}

void TExtQuery::SQLInsertBuild(const String& AFieldName) {
    const String target = FTableDef->TableName() + L" WITH (ROWLOCK) (";
    if (FSelectSQL->Count() == 0) {
        FSelectSQL->Add(SQLTag(ClassName(), L"ExecSQLBuild.SQLInsertBuild") + L" INSERT INTO dbo." + target + AFieldName +
                        L") VALUES (:" + AFieldName + L")");
        return;
    }
    InsertAfterFirst(*FSelectSQL, target, AFieldName + L",");
    InsertAfterFirst(*FSelectSQL, L"VALUES (", L":" + AFieldName + L",");
}

void TExtQuery::SQLUpdateBuild(const String& AFieldName) {
    const String assignment = AFieldName + L"=:" + AFieldName;
    if (SQLText().find(L"*/ UPDATE dbo.") == String::npos)
        SQL()->Insert(0, SQLTag(ClassName(), L"ExecSQLBuild.SQLUpdateBuild") + L" UPDATE dbo." + FTableDef->TableName() +
                             L" WITH (ROWLOCK) SET " + assignment);
    else
        SQL()->Insert(1, L"," + assignment);
}

void TExtQuery::ExecSQLBuild(TExecSQLMode AMode) {
    if (!FTableDef) return;
    switch (AMode) {
    case esqlDelete:
        SQL()->Insert(0, SQLTag(ClassName(), L"ExecSQLBuild") + L" DELETE FROM dbo." + FTableDef->TableName() + L" WITH (ROWLOCK)");
        return;
    case esqlInsert:
    case esqlUpdate:
        for (int i = 0; i < FTableDef->Count(); ++i) {
            const TAttribute* attribute = FTableDef->Items(i);
            if (!attribute->HasFieldValue()) continue;
            if (AMode == esqlInsert)
                SQLInsertBuild(attribute->FieldName);
            else
                SQLUpdateBuild(attribute->FieldName);
        }
        if (AMode == esqlUpdate) {
            FOrderBySQL.clear();
            FHavingSQL.clear();
            FCustomOrderBy = FCustomHaving = true;
        }
        MarkSqlChanged();
        FExecSQLMode = esqlValues;
        CreateSQL();
        return;
    default: return;
    }
}

int TExtQuery::ExecSQL(bool ExecDirect, bool ADoReset) {
    if (FExecSQLMode != esqlNone) {
        // Never left half built: a failure here must not leave a statement for the next call.
        TSetOnExit<TExecSQLMode> noneAfter{FExecSQLMode, esqlNone};
        ExecSQLBuild(FExecSQLMode);
    }
    if (State() == TXState::GetDefaultState()) throw Exception(ClassName() + L".ExecSQL: Do not use ReadOnly connection!");
    int rows = 0;
    {
        FExecuting = true;
        TSetOnExit<bool> executed{FExecuting, false};
        rows = TBaseQuery::ExecSQL(ExecDirect);
    }
    if (ADoReset) Reset();
    return rows;
}

void TExtQuery::SetActive(bool Value) {
    if (!FClient) SetActiveExt(Value);
    if (Value && !Active()) {
        CreateSQL();
        CreateCustomFields(false);
    }
    try {
        try {
            TBaseQuery::SetActive(Value);
        } catch (const EOleException&) {
            throw;
        } catch (const Exception& e) {
            if (!RecoverAfterError(e, Value)) throw;
        }
    } catch (...) {
        if (Active() && FTableDef) SetProviderFlags();
        throw;
    }
    if (Active() && FTableDef) SetProviderFlags();
}

bool TExtQuery::RecoverAfterError(const Exception& E, bool Value) {
    const int code = SQLErrorCode(E.Message());
    TXState* state = State();
    if (!state) return false;
    if (code == sqlErrorLockTimeOut && FTableHintSet.Contains(sthRowLock)) {
        SetTableHintSet(TSQLTableHintSet(FTableHintSet).Exclude(sthRowLock));
        CreateSQL();
    } else if (code == sqlErrorConnectionLost && !state->IsAlive()) {
        state->Reconnect();
    } else {
        // A lost connection on a state that still answers is not retried either: the caller sees it.
        return false;
    }
    try {
        TBaseQuery::SetActive(Value);
    } catch (const Exception&) {
        String lastSQL;
        try {
            if (code != sqlErrorConnectionLost && state->IsAlive()) lastSQL = GetLastSQL(state->SPID());
        } catch (const Exception&) {
            lastSQL.clear();
        }
        const String params = FTableDef ? FTableDef->GetAssignedFieldValues() : String();
        throw EQuorvelException::CreateFmt(ClassName(), L"SetActive",
                                           L"(After recovery attempt)\rParams: %s\rLast SQL(code=%d): %s",
                                           {params, code, lastSQL});
    }
    return true;
}

bool TExtQuery::Open(TSQLTableHintSet AHintSet) {
    SetTableHintSet(AHintSet);
    Open();
    return FTableHintSet == AHintSet;
}

void TExtQuery::AddMappingField(const String& ALookUpField) {
    if (!FTableDef) return;
    // Both added entries stand for no column of the table, so they are never written back.
    FTableDef->Items(FTableDef->Add(L"VirtMapping", ftInteger, 0, false, true, false, 0, 0, L"", L"", L"", L""))->Original =
        false;
    const String keyNames = FTableDef->GetKeyFieldNames();
    const String keyName = keyNames.substr(0, keyNames.find(L';'));
    FTableDef->Items(FTableDef->Add(L"TABLE_MAPPING", ftString, 4095, false, true, false, 0, 0, L"VirtMapping", keyName,
                                    FTableDef->TableName(), ALookUpField))
        ->Original = false;
    SetSelectMode(FSelectMode + TSelectModeSet{smAuto});
    FSelectSQL->SetText(SQLTag(ClassName(), L"AddMappingField") + L"SELECT *,NULL AS VirtMapping FROM dbo." +
                        FTableDef->TableName() + GetTableHintSQL());
}

void TExtQuery::AddMappingFieldStr() {
    if (!FTableDef) return;
    FTableDef->Items(FTableDef->Add(L"TABLE_MAPPING", ftString, 4095, false, true, false, 0, 0, L"", L"", L"", L""))
        ->Original = false;
    FSelectSQL->SetText(SQLTag(ClassName(), L"AddMappingFieldStr") + L" SELECT *,SPACE(4095) AS TABLE_MAPPING FROM dbo." +
                        FTableDef->TableName() + GetTableHintSQL());
}

void TExtQuery::DeleteAttributes(const String& AFields) {
    if (!FTableDef) return;
    const String kept = L";" + AFields + L";";
    for (int i = FTableDef->Count() - 1; i >= 0; --i) {
        const TAttribute* attribute = FTableDef->Items(i);
        if (attribute->KeyField || kept.find(L";" + attribute->FieldName + L";") != String::npos) continue;
        FTableDef->Delete(i);
    }
}

bool TExtQuery::GetIdentity(int& IdentityValue) {
    ApplyClientUpdates();
    if (State() && State() != TXState::GetDefaultState()) return TBaseQuery::GetIdentity(IdentityValue);
    TSQLQuery query(nullptr);
    query.SetSQLConnection(SQLConnection());
    query.SQL()->SetText(SQLTag(L"TSQLQuery", L"GetIdentity") + L" SELECT @@Identity");
    query.Open();
    IdentityValue = query.IsEmpty() ? 0 : query.Fields()[0]->AsInteger();
    return IdentityValue > 0;
}

String GetLastSQL(int ASPID) {
    String lastSQL;
    TXState* state = nullptr;
    try {
        state = TXState::Get(L"DataComponents.GetLastSQL", nullptr, false, false);
        TBaseQuery query(nullptr, state);
        query.SQL()->SetText(L"/*DataComponents.GetLastSQL*/DBCC INPUTBUFFER (" + IntToStr(ASPID) + L")");
        query.Open();
        if (!query.IsEmpty()) lastSQL = query.FieldByName(L"EventInfo")->AsString();
    } catch (const Exception&) {
        lastSQL.clear();
    }
    try {
        TXState::Drop(state, true, false);
    } catch (const Exception&) {
        // The state holds no transaction of ours; a refusal changes nothing for the caller.
    }
    return lastSQL;
}

// ---------------------------------------------------------------------------------------------
// Stored procedures

TExtStoredProc::TExtStoredProc(TComponent* AOwner) : TSQLStoredProc(AOwner) {
    SetState(TXState::GetDefaultState());
    SetSchemaName(L"dbo");
}

TExtStoredProc::TExtStoredProc(TComponent* AOwner, const String& AProcedureName, TXState* AState, bool Prepare)
    : TExtStoredProc(AOwner) {
    if (AState) SetState(AState);
    SetStoredProcName(AProcedureName);
    SetPrepared(Prepare);
}

void TExtStoredProc::SetState(TXState* AState) {
    const bool wasPrepared = Prepared();
    if (wasPrepared) SetPrepared(false);
    FState = AState;
    if (!AState) {
        SetSQLConnection(nullptr);
        return;
    }
    SetSQLConnection(AState->SQLConnection());
    SetGetMetadata(AState != TXState::GetDefaultState());
    if (wasPrepared) SetPrepared(true);
}

void TExtStoredProc::LogParams(bool AOutput) const {
    for (int i = 0; i < Params().Count(); ++i) {
        const TParam* param = Params()[i];
        const TParamType type = param->ParamType();
        const bool logged = type == ptInputOutput || type == (AOutput ? ptOutput : ptInput);
        if (logged)
            FileLogger->LogSourceValues(llDebug, ClassName() + L".ExecProc", AOutput ? L"Output param" : L"Input param",
                                        L"Parameter;Value", {param->Name(), param->AsString()}, true);
    }
}

void TExtStoredProc::LogFailure(const String& AMessage) const {
    int tranCount = -1;
    try {
        if (FState) tranCount = FState->TransactionCount();
    } catch (const Exception&) {
        // A session that failed may not answer any more; the line is written without its count.
    }
    FileLogger->LogSourceValues(llError, ClassName() + L".ExecProc", L"Error Calling SP", L"ProcName;TranCount;E",
                                {StoredProcName(), tranCount, AMessage}, true);
}

int TExtStoredProc::ExecProc() {
    if (FDbProcess && FDbProcess->Active() && !FDiagnosing) FDbProcess->Close();
    const bool logParams = FileLogger && FTraceEnabled;
    try {
        if (logParams) LogParams(false);
        FExecuteStart = Now();
        const int result = TSQLStoredProc::ExecProc();
        FExecuteEnd = Now();
        if (logParams) LogParams(true);
        return result;
    } catch (const Exception& e) {
        if (FileLogger) LogFailure(e.Message());
        throw Exception(ClassName() + L".ExecProc Exception: " + e.Message() + L"\rLast SQL:");
    }
}

int TExtStoredProc::TraceProcessInfo(TExtStoredProc* /*AExtStoredProc*/, bool LockRequestTimeOut) {
    if (!FTraceEnabled) return 0;
    if (!FDbProcess) FDbProcess = new TDbProcess(this);
    if (FDbProcess->Active()) return 0;

    int code = FState ? FDbProcess->GetErrorStatus(FState) : 0;
    if (LockRequestTimeOut) code = sqlErrorLockTimeOut;
    TXState* defaultState = TXState::GetDefaultState();
    if (code != sqlErrorLockTimeOut || !FState || FState == defaultState) return code;

    // While the procedure waits for its lock again, the process list shows who holds it.
    FDiagnosing = true;
    try {
        TESPThread rerun(this, false);
        FDbProcess->SetState(defaultState);
        FDbProcess->TraceProcessInfo(FDbProcess->SPId());
    } catch (...) {
        FDiagnosing = false;  // the thread has ended: leaving the block waited for it
        throw;
    }
    FDiagnosing = false;
    return code;
}

TESPThread::TESPThread(TExtStoredProc* AExtStoredProc, bool ADirect)
    : FExtStoredProc(AExtStoredProc), FDirect(ADirect) {
    Start();
}

// Execute uses the procedure, which the creator may free right after this.
TESPThread::~TESPThread() {
    if (Handle()) WaitForSingleObject(Handle(), INFINITE);
}

void TESPThread::Execute() {
    try {
        FExtStoredProc->ExecProc();
    } catch (...) {
        // The diagnosis only reports who blocks; the repeated execution's outcome is not asked for.
    }
}
