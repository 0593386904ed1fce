/*
 * Turns the pending values, NULL rules and sort ranks kept in a query's own table definition into
 * SQL text and bound parameters, runs it, and shows the rows through an optional client dataset. A
 * SELECT is written by CreateSQL just before opening. A single-row change on a closed query goes
 * in steps: set the key values, call Edit or Delete, for Edit set the new values, then call
 * ExecSQL. FSqlChanged and FExecSQLMode link these steps, so code that changes a value or a text
 * must mark the SQL as changed. Scrolling a master hands its keys to the detail queries, and the
 * client reports its events to observers. Stored procedures run on a state of their own choice and
 * can be traced when they meet a lock.
 */
#include "DataComponents.h"

#include "DBProcess.h"
#include "Dialogs.h"
#include "FileLog.h"
#include "ModuleRegistry.h"
#include "Provider.h"
#include "ScopeGuard.h"
#include "SecretText.h"
#include "SystemTL.h"
#include "zvObserver.h"

#include <objbase.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <vector>

namespace {

// Pairs a piece of a server message with the error code it stands for. The piece is matched as a
// plain substring and case counts, so its wording must be exactly what the server or driver sends.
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

// Classifies an error by its text alone. The first entry found wins, and a message that matches
// none, such as one in another language, gives sqlErrorOther, which RecoverAfterError does not
// retry.
int SQLErrorCode(const String& AMessage)
{
    for (const TErrorText& entry : ErrorTexts)
        if (AMessage.find(entry.Text) != String::npos) return entry.Code;
    return sqlErrorOther;
}

// Opens or closes and, when that fails, reconnects the state so that later statements find a
// working connection. The failed opening itself is not repeated; the caller still gets its error
// and has to open again.
void TExtSQLQuery::SetActive(bool Value)
{
    try {
        TBaseQuery::SetActive(Value);
    } catch (const Exception& e) {
        // A lock timeout leaves the session usable, so it causes no reconnect. Neither does a
        // failure on the default state, which this query does not own.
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
    // Taken when the guard is made. {FAutoSync, FAutoSync} therefore brings back the value of
    // before, while {FSqlChanged, false} sets a fixed one whatever happened in between.
    T Value;
    ~TSetOnExit() { Target = Value; }
};

String SQLTag(const String& AClassName, const String& ARoutine) { return L"/*" + AClassName + L"." + ARoutine + L"*/"; }

// The characters that can continue an SQL name. HasParameter and BeginsWithWord both use it to
// tell a whole name or word from the start of a longer one.
bool IsNameChar(wchar_t c) { return std::iswalnum(c) || c == L'_' || c == L'@' || c == L'#' || c == L'$'; }

// Whether the text holds the parameter ":AName" as a whole name (":A" is not found in ":AB");
// case counts.
bool HasParameter(const String& AText, const String& AName)
{
    const String marker = L":" + AName;
    // Goes on behind a rejected hit. In "X=:AB AND Y=:A" the search for "A" first meets ":AB",
    // where the following B rules it out, and then finds ":A" at the end of the text.
    for (size_t at = AText.find(marker); at != String::npos; at = AText.find(marker, at + 1)) {
        const size_t end = at + marker.size();
        if (end >= AText.size() || !IsNameChar(AText[end])) return true;
    }
    return false;
}

// The integers in the object slots of a value list, joined by ",".
String IntegerList(const TStrings& AValues)
{
    String text;
    for (int i = 0; i < AValues.Count(); ++i) {
        if (i > 0) text += L",";
        // The slot holds the number itself in the place of a pointer, as HandOverKeys stores it;
        // it must not be followed as an object. Slots with 4 and 7 give "4,7".
        text += IntToStr(static_cast<int>(reinterpret_cast<std::intptr_t>(AValues.Objects(i))));
    }
    return text;
}

// Inserts AText right after the first occurrence of AMarker in the lines; false when none holds it.
bool InsertAfterFirst(TStrings& ALines, const String& AMarker, const String& AText)
{
    // Changes one place only: the first hit in the first line that has one. SQLInsertBuild relies
    // on this to put a column and its parameter at the front of their two lists.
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

// Whether the line, after its leading blanks (from AStart on), begins with the word AWord in any
// case: "AND" begins "AND C > 2" and "and(C > 2)", not "ANDERSEN = 1".
bool BeginsWithWord(const String& ALine, size_t AStart, const String& AWord)
{
    // A blank line gives npos as its start and must be turned away before the subtraction, which
    // would wrap around. AWord has to be in upper case, because only the line's text is converted.
    if (AStart == String::npos || ALine.size() - AStart < AWord.size()) return false;
    if (UpperCase(ALine.substr(AStart, AWord.size())) != AWord) return false;
    const size_t after = AStart + AWord.size();
    return after == ALine.size() || !IsNameChar(ALine[after]);
}

// A hand-written condition line that is to open the WHERE clause: a leading AND becomes WHERE;
// a line that begins with neither WHERE nor AND gets "WHERE " in front. An "and" further on is
// part of the condition ("B = 'Sandy'").
String AsFirstCondition(const String& ALine)
{
    const size_t start = ALine.find_first_not_of(L" \t\r\n");
    if (BeginsWithWord(ALine, start, L"WHERE")) return ALine;
    if (!BeginsWithWord(ALine, start, L"AND")) return L"WHERE " + ALine;
    // Only the three letters of the leading AND are exchanged, so "AND C > 2" becomes "WHERE C >
    // 2" with its leading blanks kept, and "C > 2" would have become "WHERE C > 2" above.
    String line = ALine;
    line.replace(start, 3, L"WHERE");
    return line;
}

}  // namespace

// Any edit of the select or where list makes the query's statement stale, so the next preparation
// writes it again. A list without a query is an ordinary string list.
void TStringListFX::Changed()
{
    TStringList::Changed();
    if (FQuery) FQuery->MarkSqlChanged();
}

TFieldNames::TFieldNames() : TCollection(ClassOf<TFieldName>()) {}

// Splits at ";" and trims each name. "A; B;" gives A and B, as a trailing separator adds nothing,
// but "A;;B" gives an empty name in the middle, so later names keep their position.
void TFieldNames::Parse(const String& FieldNames)
{
    Clear();
    size_t start = 0;
    while (start < FieldNames.size()) {
        size_t end = FieldNames.find(L';', start);
        if (end == String::npos) end = FieldNames.size();
        Add(Trim(FieldNames.substr(start, end - start)));
        start = end + 1;
    }
}

TFieldName* TFieldNames::Add(const String& AFieldName)
{
    auto* item = static_cast<TFieldName*>(TCollection::Add());
    item->SetFieldName(AFieldName);
    return item;
}

String TFieldNames::Names() const
{
    String names;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) names += L";";
        names += Items(i)->FieldName();
    }
    return names;
}

TExtQuery::TExtQuery(TComponent* AOwner) : TExtQuery(AOwner, nullptr) {}

// Both text lists get this query, so that their edits mark its SQL as changed, and the observer
// passes the client's events to ClientUpdate.
TExtQuery::TExtQuery(TComponent* AOwner, TXState* AState)
    : TBaseQuery(AOwner, AState), FSelectSQL(std::make_unique<TStringListFX>(this)),
      FWhereSQL(std::make_unique<TStringListFX>(this)), FClientObserver(std::make_unique<TzvObserver>())
{
    FClientObserver->SetOnUpdate([this](TzvObserver* Sender, int Msg, void* Data) { ClientUpdate(Sender, Msg, Data); });
}

// Takes the query apart in an order that matters: first the callbacks that lead back here, then
// the owned components, then the lists and the table definition which their removal notifications
// still look at.
TExtQuery::~TExtQuery()
{
    // Closing the client would otherwise call SetActiveExt on a query that is already being
    // destroyed. The observer goes next for the same reason: its handler holds this query.
    if (FClient) FClient->OnClientActive = nullptr;
    FClientObserver.reset();
    // The owned client, provider, fields, lookup and detail queries go now, while the
    // notifications they cause still find this query whole.
    DestroyComponents();
    FSelectSQL.reset();
    FWhereSQL.reset();
    // Datasets of others are only forgotten.
    if (FTableDef)
        for (int i = 0; i < FTableDef->Count(); ++i) {
            TAttribute* attribute = FTableDef->Items(i);
            if (attribute->BasicTab) RemoveFreeNotification(attribute->BasicTab);
            attribute->BasicTab = nullptr;
        }
    FTableDef.reset();
}

// FClient, FProvider and each BasicTab are plain pointers to components that can be freed
// elsewhere. They are cleared here, so a later Client() makes a new client and a relation makes or
// takes a new detail.
void TExtQuery::Notification(TComponent* AComponent, TOperation Operation)
{
    TBaseQuery::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FClient) FClient = nullptr;
    if (AComponent == FProvider) FProvider = nullptr;
    if (FTableDef)
        for (int i = 0; i < FTableDef->Count(); ++i)
            if (FTableDef->Items(i)->BasicTab == AComponent) FTableDef->Items(i)->BasicTab = nullptr;
}

// Fills the query's own definition with copies of the attributes, so pending values set here do
// not reach the source or other queries on the same table. Assign resets the per-query state, so
// each call also drops the values given before. Null leaves the query without a definition.
void TExtQuery::SetTableDef(const TTableDef* ATableDef)
{
    if (!ATableDef) {
        FTableDef.reset();
        return;
    }
    if (!FTableDef) FTableDef = std::make_unique<TTableDef>(true);
    FTableDef->Clear();
    for (int i = 0; i < ATableDef->Count(); ++i) {
        auto attribute = std::make_unique<TAttribute>();
        attribute->Assign(*ATableDef->Items(i));
        // The base class's Add appends the object as it is; the overloads of TTableDef would
        // search by name or copy. The pointer is released only afterwards, so the attribute is
        // freed if Add throws.
        FTableDef->TObjectList::Add(attribute.get());
        attribute.release();
    }
    FTableDef->SetTableName(ATableDef->TableName());
}

// A prepared statement is given up only for a real change of mode, but the text is marked for
// rewriting in either case.
void TExtQuery::SetSelectMode(TSelectModeSet Value)
{
    if (Value != FSelectMode && Prepared()) SetPrepared(false);
    FSelectMode = Value;
    MarkSqlChanged();
}

void TExtQuery::SetTableHintSet(TSQLTableHintSet Value)
{
    if (Value == FTableHintSet) return;
    FTableHintSet = Value;
    MarkSqlChanged();
}

// A text given here replaces the order made from the sort ranks. An empty text hands the ordering
// back to GeneratedOrderBy.
void TExtQuery::SetOrderBy(const String& Text)
{
    FOrderBySQL = Text;
    FCustomOrderBy = !Text.empty();
    MarkSqlChanged();
}

void TExtQuery::SetHaving(const String& Text)
{
    FHavingSQL = Text;
    FCustomHaving = !Text.empty();
    MarkSqlChanged();
}

void TExtQuery::ClearSortOrder()
{
    if (!FTableDef) return;
    for (int i = 0; i < FTableDef->Count(); ++i) FTableDef->Items(i)->SortNumber = 0;
}

// Drops the texts and both custom marks, so the next SELECT comes from the table definition again.
// The sort ranks live in the attributes and survive unless AClearSortOrder asks for them too.
void TExtQuery::ClearSQL(bool AClearSortOrder)
{
    SQL()->Clear();
    FSelectSQL->Clear();
    FWhereSQL->Clear();
    SetOrderBy(String());
    FHavingSQL.clear();
    FCustomHaving = false;
    MarkSqlChanged();
    if (AClearSortOrder) ClearSortOrder();
}

// Takes the first field until none is left. This ends because a field removes itself from its
// dataset when it is destroyed.
void TExtQuery::FreeFields(TDataSet& ADataSet)
{
    while (ADataSet.FieldCount() > 0) delete ADataSet.Fields()[0];
}

// Returns the query to the state before its first use, but keeps the table definition, the sort
// ranks and the client object. The client is closed first, since its rows come from this query,
// and the fields can go only once their dataset is closed.
void TExtQuery::Reset()
{
    if (FClient) {
        FClient->Close();
        FreeFields(*FClient);
        FClient->FieldDefs().Clear();
    }
    Close();
    FreeFields(*this);
    FieldDefs().Clear();
    if (FTableDef) FTableDef->ClearValues();
    FNullValues.clear();
    ClearSQL(false);
}

// An empty set gives NOLOCK, so reading uncommitted rows is the default. With sthReadCommitted,
// sthNoLock or sthReadPast adds READPAST: {sthReadCommitted, sthNoLock} gives " WITH
// (READPAST,READCOMMITTED) ". {sthRowLock} alone gives " WITH (UPDLOCK,ROWLOCK) ". The blanks at
// both ends matter, as callers append the text directly to a table name.
String TExtQuery::GetTableHintSQL() const
{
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

// The prefix counts in conditions only. Sorting goes straight to OrderReference and ignores it.
String TExtQuery::WhereReference(const TAttribute& AAttribute) const
{
    if (!AAttribute.FieldNamePrefix.empty()) return AAttribute.FieldNamePrefix + L"." + AAttribute.FieldName;
    return OrderReference(AAttribute);
}

// An entry of the table itself gets its full name, so it stays unambiguous in a select list with
// other tables. Copies and added lookups exist only under their own name and cannot be qualified
// by the table.
String TExtQuery::OrderReference(const TAttribute& AAttribute) const
{
    if (AAttribute.Original) return L"dbo." + FTableDef->TableName() + L"." + AAttribute.FieldName;
    return AAttribute.FieldName;
}

// Orders by the absolute rank and lets the sign choose the direction: B with rank 2 and A with
// rank -1 in table T give "ORDER BY dbo.T.A DESC,dbo.T.B". Without any rank the present text is
// returned as it is.
String TExtQuery::GeneratedOrderBy() const
{
    std::vector<const TAttribute*> ranked;
    for (int i = 0; i < FTableDef->Count(); ++i)
        if (FTableDef->Items(i)->SortNumber != 0) ranked.push_back(FTableDef->Items(i));
    if (ranked.empty()) return FOrderBySQL;
    // The sort is stable, so attributes with the same absolute rank stay in the order of the
    // definition and the text is the same each time.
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

// Writes the statement for the current mode in layers: the base text, the conditions from pending
// values, the where list, then ORDER BY, HAVING and the hint. Nothing happens unless something
// marked the SQL as changed, which is why callers that need a new text call MarkSqlChanged first.
void TExtQuery::CreateSQL()
{
    if (!FSqlChanged) return;
    // Building edits the SQL and may mark it as changed again. Clearing the flag on the way out
    // covers this, and also the early returns and a failure.
    TSetOnExit<bool> clearFlag{FSqlChanged, false};

    TStrings* sql = SQL();
    const bool rowStatement = IsRowStatement();
    // CreateWhere collects the names anew for this statement. ExecPending reads them later to tell
    // a missed row from a statement without keys.
    if (rowStatement) FRowKeyNames.clear();
    // A select list of the caller's comes before the table's own SELECT. With neither a list nor a
    // definition the text already in the SQL stays, and the conditions are added to it.
    if (FExecSQLMode == esqlNone) {
        if (FSelectSQL->Count() > 0)
            sql->Assign(FSelectSQL.get());
        else if (FTableDef)
            sql->SetText(SQLTag(ClassName(), L"CreateSQL") + L" SELECT * FROM dbo." + FTableDef->TableName() +
                         GetTableHintSQL());
    } else if (FExecSQLMode == esqlUpdate || FExecSQLMode == esqlDelete) {
        // The single-row statement is its WHERE alone, until ExecSQL puts the UPDATE or DELETE in
        // front: neither the select list nor a SELECT left from an earlier opening may stay in it,
        // or its WHERE would be the SELECT's and the statement would hit every row.
        sql->Clear();
    }
    // A built INSERT or UPDATE (esqlValues) keeps its text: only its values are bound below.

    const int handled = CreateWhere();
    // The select mode shapes the SELECT only: a single-row DELETE or UPDATE takes its WHERE from
    // the pending key values and the where list in every mode.
    if (FSelectMode.Contains(smNone) && !rowStatement) return;

    // A built INSERT or UPDATE is complete: its WHERE came with Edit. ORDER BY, HAVING and the
    // FAST hint belong to a SELECT; the server refuses them on a single-row DELETE or UPDATE.
    if (FExecSQLMode != esqlValues)
        for (int i = 0; i < FWhereSQL->Count(); ++i) {
            const String line = FWhereSQL->Strings(i);
            // Only the first line may have to open the clause. With no condition written before,
            // "AND A = 1" and "AND B = 2" become "WHERE A = 1" and "AND B = 2"; after a generated
            // condition both stay as they are.
            sql->Add(i == 0 && handled == 0 ? AsFirstCondition(line) : line);
        }
    if (FExecSQLMode != esqlNone) return;
    if (!FCustomOrderBy && FTableDef) FOrderBySQL = GeneratedOrderBy();
    if (!FOrderBySQL.empty()) sql->Add(FOrderBySQL);
    if (!FHavingSQL.empty()) sql->Add(FHavingSQL);
    if (FOptionFast > 0) sql->Add(L"OPTION (FAST " + IntToStr(FOptionFast) + L")");
}

// Adds one line per attribute that restricts the rows, binds its value, and returns how many
// attributes it dealt with, so CreateSQL knows whether a WHERE is open. For a built INSERT or
// UPDATE it adds no text and only binds the pending values to the parameters already there.
int TExtQuery::CreateWhere()
{
    if (FExecSQLMode == esqlValues) {
        if (FTableDef)
            for (int i = 0; i < FTableDef->Count(); ++i) {
                const TAttribute* attribute = FTableDef->Items(i);
                if (!attribute->HasFieldValue()) continue;
                // A column that is both key and new value has two parameters. For a new Id the map
                // leads from "id" to "Id_New", so the old value bound by Edit to :Id is not
                // overwritten.
                const auto setParam = FSetParams.find(LowerCase(attribute->FieldName));
                CreateParamSQL(setParam == FSetParams.end() ? attribute->FieldName : setParam->second,
                               attribute->DataType, attribute->FieldValue);
            }
        return 0;
    }
    TStrings* sql = SQL();
    const bool rowStatement = IsRowStatement();
    if (FSelectMode.Contains(smNone) && !rowStatement) {
        // A condition that is never true: the opening brings the columns but no rows. HandOverKeys
        // relies on this for a master without a key.
        sql->Add(L"WHERE 1=2");
        return 1;
    }
    // A SELECT takes its pending values into account only with smParam. A row statement does so in
    // every mode, since its WHERE is what limits it.
    if ((!FSelectMode.Contains(smParam) && !rowStatement) || !FTableDef) return 0;

    int handled = 0;
    for (int i = 0; i < FTableDef->Count(); ++i) {
        const TAttribute& attribute = *FTableDef->Items(i);
        const bool hasValue = attribute.HasFieldValue();
        const bool hasValues = attribute.HasFieldValues();
        // A value list counts whatever the type. Otherwise the attribute needs a known type, which
        // leaves out relations, and either a value or a NULL rule.
        if (!hasValues && (attribute.DataType == ftUnknown || (!hasValue && attribute.FieldNull == niwNone))) continue;

        const bool first = handled == 0;
        const String prefix = first ? L"WHERE " : L"AND ";
        const String reference = WhereReference(attribute);
        const String& name = attribute.FieldName;
        const String param = L":" + name;
        bool nullOnly = false;
        if (hasValues) {
            // The list comes before a single value and is written as text, so it needs no
            // parameter: keys 3 and 8 give "in (3,8)".
            sql->Add(prefix + reference + L" in (" + IntegerList(*attribute.FieldValues) + L")");
        } else if (hasValue && attribute.FieldNull != niwAND && !HasParameter(SQLText(), name)) {
            // The three NULL rules handled first compare by equality and disregard FieldOperator;
            // only the default case looks at it.
            switch (attribute.FieldNull) {
                // With the value 5, a NULL column is replaced by 5 and so matches: the rows with 5
                // or NULL are found.
                case niwOR: sql->Add(prefix + L"IsNull(" + reference + L", " + param + L") = " + param); break;
                // With the value 5, a NULL column again counts as 5 and is now left out: the rows
                // with another value than 5 that are not NULL are found.
                case niwNOR: sql->Add(prefix + L"IsNull(" + reference + L", " + param + L") <> " + param); break;
                // A comparison with "=" is not true for NULL, so no extra condition is needed to
                // keep those rows out.
                case niwNAND: sql->Add(prefix + reference + L"=" + param); break;
                default: {
                    // The set is read in a fixed order: not equal, LIKE, IN and NOT IN each decide
                    // alone, and only without them are greater, less and equal combined.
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
                        // Equality is added to the sign before it: {oiwGreaterThan, oiwEquals} on
                        // Qty gives ">=:Qty", {oiwEquals} alone gives "=:Qty".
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
                // The only condition joined by OR. AND binds tighter, so "A=:A AND B=:B OR C IS
                // NULL" means (A and B) or C, and the order of the attributes in the definition
                // decides what the OR applies to.
                case niwOR:
                    sql->Add(first ? L"WHERE " + reference + L" IS NULL" : L" OR " + reference + L" IS NULL");
                    break;
                case niwNAND:
                    sql->Add(first ? L"WHERE  NOT " + reference + L" IS NULL" : L" AND NOT " + reference + L" IS NULL");
                    break;
                case niwAND:
                    sql->Add(first ? L"WHERE  " + reference + L" IS NULL" : L" AND " + reference + L" IS NULL");
                    break;
                default: break;
            }
        }
        // Counts also when no line was added because the text already names the parameter. That
        // text is then taken to hold the WHERE, so the following conditions begin with AND, and
        // the value is still bound below.
        ++handled;
        if (rowStatement) FRowKeyNames += (FRowKeyNames.empty() ? L"" : L";") + name;
        if (!hasValues && !nullOnly && hasValue) CreateParamSQL(name, attribute.DataType, attribute.FieldValue);
    }
    return handled;
}

// Binds a value by the type of the column, not by that of the variant, except that a string is
// passed as text for any column. A column type without a case here ends in an exception that names
// both types.
void TExtQuery::CreateParamSQL(const String& AFieldName, TFieldType ADataType, const Variant& AValue)
{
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
        case ftFMTBcd: param->SetAsFMTBCD(VarToBcd(AValue)); return;
        // A float keeps every digit; only an amount of money is cut to four decimals.
        case ftFloat: param->SetAsFloat(AValue.ToDouble()); return;
        case ftCurrency: {
            // The type the parameter already has decides how the amount is passed. For ftFMTBcd
            // the precision and scale are set after the value, so that they are the ones in force.
            const Currency amount = AValue.ToCurrency();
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
    throw Exception(
        L"%s.CreateParamSQL: Variant Field \"%s\" Value of type \"%s\" does not match the original Field DataType \"%s\"",
        {ClassName(), AFieldName, VarTypeAsText(AValue.VarType()), FieldTypeName(ADataType)});
}

// The last moment to bring a stale text up to date. While ExecSQL runs it must stay untouched: the
// mode is back to esqlNone by then, and CreateSQL would put a SELECT in place of the built
// statement.
void TExtQuery::PrepareStatement()
{
    if (FSqlChanged && !FExecuting) CreateSQL();
    TBaseQuery::PrepareStatement();
}

// Goes to the open client, else to this open dataset. On a closed query it only notes that the
// pending values are meant for an INSERT, which ExecSQL builds and runs; Append does the same.
void TExtQuery::Insert()
{
    if (FClient && FClient->Active()) return FClient->Insert();
    if (Active()) return TDataSet::Insert();
    FExecSQLMode = esqlInsert;
}

void TExtQuery::Append()
{
    if (FClient && FClient->Active()) return FClient->Append();
    if (Active()) return TDataSet::Append();
    FExecSQLMode = esqlInsert;
}

// On a closed query the values set so far become the WHERE, and those set afterwards are the new
// ones. With Id = 5, then Edit, then Name = 'X', ExecSQL updates Name in the row whose Id is 5.
void TExtQuery::Edit()
{
    if (FClient && FClient->Active()) return FClient->Edit();
    if (Active()) return TDataSet::Edit();
    FExecSQLMode = esqlUpdate;
    MarkSqlChanged();
    CreateSQL();
    // Only after CreateSQL, which has read the values and bound them to the conditions. Kept any
    // longer, the keys would turn up again as columns to be set.
    if (FTableDef) FTableDef->ClearValues();
    FNullValues.clear();
}

// On a closed query this writes the WHERE from the pending values at once, so a key set later does
// not take part. ExecSQL puts the DELETE in front of it and runs it.
void TExtQuery::Delete()
{
    if (FClient && FClient->Active()) return FClient->Delete();
    if (Active()) return TDataSet::Delete();
    FExecSQLMode = esqlDelete;
    MarkSqlChanged();
    CreateSQL();
}

// Does nothing on a closed query: a change begun there by Insert, Edit or Delete is carried out by
// ExecSQL, not by Post.
void TExtQuery::Post()
{
    if (FClient && FClient->Active()) return FClient->Post();
    if (Active()) TDataSet::Post();
}

// Called once for each column with a value. The first call writes a complete one-column INSERT,
// and every later one widens it, so the text is a valid statement after each call.
void TExtQuery::SQLInsertBuild(const String& AFieldName)
{
    TStrings& sql = *SQL();
    const String target = FTableDef->TableName() + L" WITH (ROWLOCK) (";
    if (sql.Count() == 0) {
        sql.Add(SQLTag(ClassName(), L"ExecSQLBuild.SQLInsertBuild") + L" INSERT INTO dbo." + target + AFieldName +
                L") VALUES (:" + AFieldName + L")");
        return;
    }
    // Both additions go to the front of their lists, so columns and parameters stay paired: A,
    // then B, gives "(B,A) VALUES (:B,:A)". The marker must be the same text that the first call
    // wrote.
    InsertAfterFirst(sql, target, AFieldName + L",");
    InsertAfterFirst(sql, L"VALUES (", L":" + AFieldName + L",");
}

// Adds one assignment in front of the WHERE lines that Edit wrote. A NULL is written as a literal
// and needs no parameter.
void TExtQuery::SQLUpdateBuild(const String& AFieldName, bool ANull)
{
    // A new value of a column that the WHERE names too (a new key) gets a parameter of its own:
    // the WHERE keeps finding the row by its old value.
    String param = AFieldName;
    // Compared in upper case, since parameter names are found without regard to case: a condition
    // on :ID and a new value for Id would share one parameter.
    if (HasParameter(UpperCase(SQLText()), UpperCase(param))) {
        param += L"_New";
        while (HasParameter(UpperCase(SQLText()), UpperCase(param))) param += L"_";
        FSetParams[LowerCase(AFieldName)] = param;
    }
    const String assignment = AFieldName + L"=" + (ANull ? String(L"NULL") : L":" + param);
    if (SQLText().find(L"*/ UPDATE dbo.") == String::npos)
        SQL()->Insert(0, SQLTag(ClassName(), L"ExecSQLBuild.SQLUpdateBuild") + L" UPDATE dbo." +
                             FTableDef->TableName() + L" WITH (ROWLOCK) SET " + assignment);
    else
        SQL()->Insert(1, L"," + assignment);
}

// Completes the statement that Insert, Edit or Delete began. A DELETE only needs its head, because
// its WHERE is written and bound already; INSERT and UPDATE are put together column by column and
// then get their values.
void TExtQuery::ExecSQLBuild(TExecSQLMode AMode)
{
    if (!FTableDef) return;
    // The names of parameters for new values belong to one statement; an entry left from the last
    // one would send a value to a parameter this text does not have.
    FSetParams.clear();
    switch (AMode) {
        case esqlDelete:
            SQL()->Insert(0, SQLTag(ClassName(), L"ExecSQLBuild") + L" DELETE FROM dbo." + FTableDef->TableName() +
                                 L" WITH (ROWLOCK)");
            return;
        case esqlInsert:
        case esqlUpdate:
            // An INSERT is made of the pending values alone, never of the select list or a text
            // left from an earlier statement.
            if (AMode == esqlInsert) SQL()->Clear();
            for (int i = 0; i < FTableDef->Count(); ++i) {
                const String& name = FTableDef->Items(i)->FieldName;
                // After Edit a Null is a value to be written, but the attribute cannot show it, as
                // Null also means no value there. SetAttributeValue therefore notes such columns
                // in FNullValues.
                const bool setToNull = AMode == esqlUpdate && FNullValues.contains(LowerCase(name));
                if (!FTableDef->Items(i)->HasFieldValue() && !setToNull) continue;
                if (AMode == esqlInsert)
                    SQLInsertBuild(name);
                else
                    SQLUpdateBuild(name, setToNull);
            }
            FNullValues.clear();
            if (AMode == esqlUpdate) {
                // Empty texts marked as custom keep CreateSQL from making an ORDER BY out of the
                // sort ranks. SetOrderBy or ClearSQL lifts the mark.
                FOrderBySQL.clear();
                FHavingSQL.clear();
                FCustomOrderBy = FCustomHaving = true;
            }
            // Binding comes last, when all parameters are in the text. In the mode esqlValues
            // CreateSQL leaves the text alone and only binds, but it would return at once without
            // this mark.
            MarkSqlChanged();
            FExecSQLMode = esqlValues;
            CreateSQL();
            return;
        default: return;
    }
}

// Runs the pending or the hand-written statement and returns the number of rows changed. With
// ADoReset the query is emptied after success and after failure. A failing Reset is reported only
// when the statement itself succeeded.
int TExtQuery::ExecSQL(bool ExecDirect, bool ADoReset)
{
    // The text of a built statement is no SELECT: the next opening writes its own again.
    const bool built = FExecSQLMode != esqlNone;
    int rows = 0;
    try {
        rows = ExecPending(ExecDirect);
    } catch (...) {
        if (built) MarkSqlChanged();
        // Neither the statement nor its values may outlive a failure either: the next statement
        // of this query would carry them.
        if (ADoReset) {
            try {
                Reset();
            } catch (...) {
                // The failure of the statement is the one the caller needs to see.
            }
        }
        throw;
    }
    if (built) MarkSqlChanged();
    if (ADoReset) Reset();
    return rows;
}

// Builds the pending statement, checks it and runs it. The mode is set back to esqlNone before the
// execution, so whatever the messages afterwards need from it is read at the start.
int TExtQuery::ExecPending(bool ExecDirect)
{
    // A DELETE or UPDATE whose WHERE names key values is meant for one row.
    String rowKeys;
    const wchar_t* verb = FExecSQLMode == esqlDelete ? L"DELETE" : L"UPDATE";
    if (FExecSQLMode != esqlNone) {
        // The key names are copied before the statement is completed. They stay empty for an
        // INSERT or a hand-written text, for which a result of no rows is not an error.
        if (IsRowStatement()) rowKeys = FRowKeyNames;
        // Never left half built: a failure here must not leave a statement for the next call.
        TSetOnExit<TExecSQLMode> noneAfter{FExecSQLMode, esqlNone};
        // Delete and Edit wrote the conditions; without any the statement would hit every row.
        if ((FExecSQLMode == esqlDelete || FExecSQLMode == esqlUpdate) && FTableDef &&
            Pos(L"WHERE", UpperCase(SQLText())) == 0)
            throw Exception(ClassName() + L".ExecSQL: " + (FExecSQLMode == esqlDelete ? L"DELETE" : L"UPDATE") +
                            L" without a key value refused: it would change every row of table " +
                            FTableDef->TableName() + L"!");
        // ExecSQLBuild leaves the mode at esqlValues for INSERT and UPDATE; the guard above turns
        // that into esqlNone when this block ends.
        ExecSQLBuild(FExecSQLMode);
    }
    if (State() == TXState::GetDefaultState())
        throw Exception(ClassName() + L".ExecSQL: Do not use ReadOnly connection!");
    int rows = 0;
    {
        // Keeps PrepareStatement from writing a SELECT over the finished text. The guard lifts it
        // again even when the execution throws.
        FExecuting = true;
        TSetOnExit<bool> executed{FExecuting, false};
        rows = TBaseQuery::ExecSQL(ExecDirect);
    }
    // With a key given, no changed row means that the row is gone or the key is wrong. Raising an
    // error of its own type lets callers tell this from a failure of the server.
    if (!rowKeys.empty() && rows == 0)
        throw ENoRowChanged(ClassName() + L".ExecSQL: The " + verb + L" changed no row: table " +
                            FTableDef->TableName() + L" holds none with the " + rowKeys + L" given!");
    return rows;
}

// Opens or closes. Before an opening from the closed state the SQL is written and missing fields
// are made; a failed opening may be retried once by RecoverAfterError.
void TExtQuery::SetActive(bool Value)
{
    // With a client, its OnClientActive callback makes this call when the client opens or closes.
    if (!FClient) SetActiveExt(Value);
    if (Value && !Active()) {
        CreateSQL();
        // Fields can be added only while the dataset is closed, so this has to happen before the
        // opening.
        CreateCustomFields(false);
    }
    try {
        try {
            // An EOleException is passed on without an attempt to recover; the other exceptions go
            // to RecoverAfterError, and its answer false lets the first error through unchanged.
            TBaseQuery::SetActive(Value);
        } catch (const EOleException&) {
            throw;
        } catch (const Exception& e) {
            if (!RecoverAfterError(e, Value)) throw;
        }
    } catch (...) {
        // A dataset can be open even though a later step failed. Its fields then still need their
        // flags, or changes would be written with those of before.
        if (Active() && FTableDef) SetProviderFlags();
        throw;
    }
    if (Active() && FTableDef) SetProviderFlags();
}

// Repairs two kinds of failure and tries once more: a lock timeout while sthRowLock was asked for,
// by giving up that hint, and a lost connection, by reconnecting. False means nothing was tried;
// true means the retry succeeded. A failing retry throws with the parameters and the last
// statement.
bool TExtQuery::RecoverAfterError(const Exception& E, bool Value)
{
    const int code = SQLErrorCode(E.Message());
    TXState* state = State();
    if (!state) return false;
    if (code == sqlErrorLockTimeOut && FTableHintSet.Contains(sthRowLock)) {
        // The hint stays off after the recovery, so later openings do not ask for the lock either.
        // The caller can see this from the result of Open.
        SetTableHintSet(TSQLTableHintSet(FTableHintSet).Exclude(sthRowLock));
        CreateSQL();
    } else if (code == sqlErrorConnectionLost && !state->IsAlive()) {
        try {
            state->Reconnect();
        } catch (const Exception&) {
            // The retry below fails on the lost connection and reports it with the recovery's text.
        }
    } else {
        // A lost connection on a state that still answers is not retried either: the caller sees it.
        return false;
    }
    // The session's number is read before the retry and its input buffer before asking whether it
    // answers: each of those is a statement of its own, which the buffer would show instead.
    int spid = 0;
    // After a lost connection the old session number is of no use, so it is left at 0 and no
    // statement is looked up.
    if (code != sqlErrorConnectionLost) {
        try {
            spid = state->SPID();
        } catch (const Exception&) {
            spid = 0;
        }
    }
    try {
        // Calls the base class directly, so a second failure does not lead into this recovery
        // again.
        TBaseQuery::SetActive(Value);
    } catch (const Exception&) {
        String lastSQL;
        try {
            // The statement is read before IsAlive is asked, because that question would replace
            // it in the session's buffer. If the session no longer answers, the text is dropped.
            if (spid > 0) lastSQL = GetLastSQL(spid);
            if (!state->IsAlive()) lastSQL.clear();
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

bool TExtQuery::Open(TSQLTableHintSet AHintSet)
{
    SetTableHintSet(AHintSet);
    Open();
    // False when the opening succeeded only without the row lock, so a caller that needs the lock
    // must check the result.
    return FTableHintSet == AHintSet;
}

// Adds a lookup named TABLE_MAPPING that finds a row of the same table by its key and shows
// ALookUpField of it. Its key comes from VirtMapping, a column that the SELECT supplies as NULL
// and that exists only in the result.
void TExtQuery::AddMappingField(const String& ALookUpField)
{
    if (!FTableDef) return;
    // Both added entries stand for no column of the table, so they are never written back.
    FTableDef->Items(FTableDef->Add(L"VirtMapping", ftInteger, 0, false, true, false, 0, 0, L"", L"", L"", L""))
        ->Original = false;
    const String keyNames = FTableDef->GetKeyFieldNames();
    // Only the first key column can be paired with the single VirtMapping: "Id;Sub" gives "Id".
    // Without a ";" the search gives npos and substr returns the whole name.
    const String keyName = keyNames.substr(0, keyNames.find(L';'));
    FTableDef
        ->Items(FTableDef->Add(L"TABLE_MAPPING", ftString, 4095, false, true, false, 0, 0, L"VirtMapping", keyName,
                               FTableDef->TableName(), ALookUpField))
        ->Original = false;
    // CreateCustomFields makes fields only with smAuto, and without it the lookup field would not
    // come into being.
    SetSelectMode(FSelectMode + TSelectModeSet{smAuto});
    FSelectSQL->SetText(SQLTag(ClassName(), L"AddMappingField") + L"SELECT *,NULL AS VirtMapping FROM dbo." +
                        FTableDef->TableName() + GetTableHintSQL());
}

void TExtQuery::AddMappingFieldStr()
{
    if (!FTableDef) return;
    FTableDef->Items(FTableDef->Add(L"TABLE_MAPPING", ftString, 4095, false, true, false, 0, 0, L"", L"", L"", L""))
        ->Original = false;
    // SPACE(4095) gives the added column the width of its attribute, 4095, so that a text of this
    // length fits into the row.
    FSelectSQL->SetText(SQLTag(ClassName(), L"AddMappingFieldStr") +
                        L" SELECT *,SPACE(4095) AS TABLE_MAPPING FROM dbo." + FTableDef->TableName() +
                        GetTableHintSQL());
}

// AFields names the attributes to keep, not the ones to delete; key columns stay as well. The ";"
// on both sides makes whole names match, so "Name" is not found in "FirstName". Case and blanks
// count here.
void TExtQuery::DeleteAttributes(const String& AFields)
{
    if (!FTableDef) return;
    const String kept = L";" + AFields + L";";
    // From the end downwards, so a deletion does not shift the entries still to be looked at.
    for (int i = FTableDef->Count() - 1; i >= 0; --i) {
        const TAttribute* attribute = FTableDef->Items(i);
        if (attribute->KeyField || kept.find(L";" + attribute->FieldName + L";") != String::npos) continue;
        FTableDef->Delete(i);
    }
}

bool TExtQuery::GetIdentity(int& IdentityValue)
{
    // Rows still waiting in the client have no identity yet, so they are sent first.
    if (FClient && FClient->Active() && FClient->UpdatesPending()) FClient->ExtApplyUpdates();
    if (State() && State() != TXState::GetDefaultState()) return TBaseQuery::GetIdentity(IdentityValue);
    TSQLQuery query(nullptr);
    // @@Identity belongs to the session, so the question must go over the same connection that did
    // the INSERT. A result of 0 is reported as false.
    query.SetSQLConnection(SQLConnection());
    query.SQL()->SetText(SQLTag(L"TSQLQuery", L"GetIdentity") + L" SELECT @@Identity");
    query.Open();
    IdentityValue = query.IsEmpty() ? 0 : query.Fields()[0]->AsInteger();
    return IdentityValue > 0;
}

// ---------------------------------------------------------------------------------------------
// The schema reference, field creation

namespace {

// The definitions of all tables, from which lookups and details made on demand take theirs. It is
// not owned here; while it is null, such queries are made without a definition.
TDatabaseDef* GSchemaDatabase = nullptr;

// Enables a dataset's controls again on every way out of the scope.
class TControlsOff {
public:
    explicit TControlsOff(TDataSet& ADataSet) : FDataSet(ADataSet) { FDataSet.DisableControls(); }
    ~TControlsOff() { FDataSet.EnableControls(); }
    // A copy would enable the controls a second time, and the calls are counted in pairs.
    TControlsOff(const TControlsOff&) = delete;
    TControlsOff& operator=(const TControlsOff&) = delete;

private:
    TDataSet& FDataSet;
};

bool IsNumberType(TFieldType AType)
{
    switch (AType) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd: return true;
        default: return false;
    }
}

// One item of a value list written into a statement: numbers as they are, everything else as a
// quoted text.
String ListItem(const TField& AField)
{
    // NULL is written as a bare word, since quoted it would be a text. QuotedStr doubles quotes
    // inside the value: O'Neil becomes 'O''Neil'.
    if (AField.IsNull()) return L"NULL";
    if (IsNumberType(AField.DataType())) return AField.AsString();
    return QuotedStr(AField.AsString());
}

// The name of a new provider: "Provider" and the first 32 bits of a new GUID.
String NewProviderName(const String& AQueryName)
{
    GUID guid{};
    // Without a GUID the name is built from the query's own name. Should the name be refused,
    // Client() goes on with an unnamed provider.
    if (FAILED(CoCreateGuid(&guid))) return AQueryName + L"Provider";
    return L"Provider" + std::to_wstring(static_cast<unsigned long>(guid.Data1));
}

}  // namespace

TDatabaseDef* SchemaDatabase() { return GSchemaDatabase; }
void SetSchemaDatabase(TDatabaseDef* ADatabase) { GSchemaDatabase = ADatabase; }

// Makes the field of the class that belongs to the type, or takes the one already there under this
// name and only sets its properties, whatever its class. A new field is owned by the dataset.
TField* CreateField(TDataSet* ADataSet, const String& AFieldName, TFieldType ADataType, int ASize, bool ARequired)
{
    TField* field = ADataSet->FindField(AFieldName);
    int precision = 0;
    if (!field) {
        switch (ADataType) {
            case ftString: field = new TStringField(ADataSet); break;
            case ftSmallint: field = new TSmallintField(ADataSet); break;
            case ftInteger: field = new TIntegerField(ADataSet); break;
            case ftWord: field = new TWordField(ADataSet); break;
            case ftBoolean: field = new TBooleanField(ADataSet); break;
            case ftFloat: field = new TFloatField(ADataSet); break;
            case ftCurrency:
                field = new TFMTBCDField(ADataSet);
                precision = 10;
                break;
            case ftBCD: field = new TBCDField(ADataSet); break;
            case ftDate: field = new TDateField(ADataSet); break;
            case ftTime: field = new TTimeField(ADataSet); break;
            case ftDateTime: field = new TDateTimeField(ADataSet); break;
            case ftBytes: field = new TBytesField(ADataSet); break;
            case ftVarBytes: field = new TVarBytesField(ADataSet); break;
            case ftAutoInc:
                // The column's size in bytes chooses the class: 4 gives an integer, 2 a small
                // integer. Other sizes are refused, as no class is known for them.
                if (ASize == 4)
                    field = new TIntegerField(ADataSet);
                else if (ASize == 2)
                    field = new TSmallintField(ADataSet);
                else
                    throw Exception(L"DataComponents.CreateField: ftAutoInc. Unknown size (" + IntToStr(ASize) + L"!");
                break;
            case ftBlob: field = new TBlobField(ADataSet); break;
            case ftMemo: field = new TMemoField(ADataSet); break;
            case ftGraphic: field = new TGraphicField(ADataSet); break;
            case ftWideString: field = new TWideStringField(ADataSet); break;
            case ftLargeint: field = new TLargeintField(ADataSet); break;
            case ftADT: field = new TADTField(ADataSet); break;
            case ftArray: field = new TArrayField(ADataSet); break;
            case ftReference: field = new TReferenceField(ADataSet); break;
            case ftDataSet: field = new TDataSetField(ADataSet); break;
            case ftVariant: field = new TVariantField(ADataSet); break;
            case ftInterface: field = new TInterfaceField(ADataSet); break;
            case ftIDispatch: field = new TIDispatchField(ADataSet); break;
            case ftGuid: field = new TGuidField(ADataSet); break;
            case ftTimeStamp: field = new TSQLTimeStampField(ADataSet); break;
            case ftFMTBcd:
                field = new TFMTBCDField(ADataSet);
                precision = 19;
                break;
            default:
                throw Exception(L"DataComponents.CreateField: Unknown DataType (" +
                                IntToStr(static_cast<int>(ADataType)) + L"!");
        }
    }
    field->SetFieldName(AFieldName);
    field->SetDataSet(ADataSet);
    // For these types the size given in the definition does not reach the field and 0 is set. For
    // the others, such as strings, ASize is taken over.
    switch (ADataType) {
        case ftSmallint:
        case ftInteger:
        case ftBoolean:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftAutoInc:
        case ftTimeStamp: field->SetSize(0); break;
        default: field->SetSize(ASize); break;
    }
    if (precision > 0)
        if (auto* bcd = dynamic_cast<TBCDField*>(field)) bcd->SetPrecision(precision);
    field->SetRequired(ARequired);
    field->SetVisible(true);
    return field;
}

// ---------------------------------------------------------------------------------------------
// The table-bound query's client dataset and fields

TBasicClient* TExtQuery::Client()
{
    // Makes the client on first use, together with the provider that reads from this query and
    // writes changes back. Both are owned by the query, and later calls return the same client
    // until it is freed.
    if (FClient) return FClient;
    auto* provider = new TDataSetProvider(this);
    try {
        provider->SetName(NewProviderName(Name()));
    } catch (const EComponentError&) {
        // A name taken already leaves the provider unnamed; the client holds it directly.
    }
    provider->SetDataSet(this);
    provider->SetOptions(provider->Options() +
                         TProviderOptions{poAutoRefresh, poPropogateChanges, poRetainServerOrder});
    // A row to be changed is found by its key alone, so changes others made to its other columns
    // meanwhile cause no conflict. SetProviderFlags says which fields form that key.
    provider->SetUpdateMode(upWhereKeyOnly);
    // Names the table to write to from the definition, whatever the select list looks like.
    provider->OnGetTableName = [this](TObject*, TDataSet*, String& ATableName) {
        if (FTableDef) ATableName = FTableDef->TableName();
    };
    provider->AfterUpdateRecord = [this](TObject*, TDataSet*, TClientDataSet* ADelta, TUpdateKind AKind) {
        if (AKind == ukInsert) StoreIdentity(*ADelta);
    };
    FProvider = provider;
    SetProviderReadOnly(State() == TXState::GetDefaultState());

    FClient = new TBasicClient(this);
    FClient->SetProviderName(provider->Name());
    // The direct link works even when the provider got no name.
    FClient->SetProvider(provider);
    SetAutoSync(true);
    if (FTableDef)
        for (int i = 0; i < FTableDef->Count(); ++i)
            if (FTableDef->Items(i)->DataType == ftAutoInc) {
                // Only the first identity column counts. ClientNewRecord gives it a placeholder
                // and StoreIdentity the final number.
                FAutoIncFieldName = FTableDef->Items(i)->FieldName;
                break;
            }
    if (!FAutoIncFieldName.empty()) FClient->OnNewRecord = [this](TDataSet*) { ClientNewRecord(); };
    DoAfterClientCreated(FClient);
    FClientObserver->SetSubject(FClient->EventSubject());
    // Connected last, so SetActiveExt is not called for a client that is still being set up.
    FClient->OnClientActive = [this](TDataSet*) { SetActiveExt(FClient && FClient->Active()); };
    return FClient;
}

void TExtQuery::DoAfterClientCreated(TDataSet*)
{
    if (AfterClientCreated) AfterClientCreated(this);
}

void TExtQuery::SetProviderReadOnly(bool ReadOnly)
{
    if (!FProvider) return;
    TProviderOptions options = FProvider->Options();
    if (ReadOnly)
        options.Include(poReadOnly);
    else
        options.Exclude(poReadOnly);
    FProvider->SetOptions(options);
}

// The client counts only while it is open; otherwise the query itself is returned, open or not.
// Callers that need rows must still check Active.
TDataSet* TExtQuery::ActiveDataset()
{
    if (FClient && FClient->Active()) return FClient;
    return this;
}

// Looks at the client only: a row being edited or inserted, or changes not yet applied. Without an
// open client the answer is false.
bool TExtQuery::Modified() const
{
    if (!FClient || !FClient->Active()) return false;
    const TDataSetState state = FClient->State();
    return state == dsEdit || state == dsInsert || FClient->ChangeCount() > 0;
}

bool TExtQuery::FieldExist(const String& AFieldName) { return ActiveDataset()->FindField(AFieldName) != nullptr; }

void TExtQuery::ClientNewRecord()
{
    TDataSet::DoOnNewRecord();
    // New rows need distinct keys before the server has numbered them, so the placeholder goes
    // down by one for each row. It is set before the handler runs, which can thus already use it.
    FClient->FieldByName(FAutoIncFieldName)->SetAsInteger(FId);
    --FId;
    if (FOnNewRecord) FOnNewRecord(FClient);
}

// The server gives an inserted row its identity; the client's row gets it in place of its
// placeholder.
void TExtQuery::StoreIdentity(TClientDataSet& ADelta)
{
    if (FAutoIncFieldName.empty()) return;
    TField* field = ADelta.FindField(FAutoIncFieldName);
    int identity = 0;
    // Asks the base class, not this class's GetIdentity, which would first apply the client's
    // pending updates and so begin again in the middle of applying them. It runs right after each
    // inserted row, while the session's last identity is still that row's.
    if (!field || !TBaseQuery::GetIdentity(identity)) return;
    ADelta.Edit();
    field->SetAsInteger(identity);
    ADelta.Post();
}

// Makes the fields before the first opening, in the order of the definition, and only with smAuto.
// Once both the query and the client have fields nothing is added, so fields made by hand are
// respected.
void TExtQuery::CreateCustomFields(bool ClientOnly)
{
    const bool bare = FieldCount() == 0 || (FClient && FClient->FieldCount() == 0);
    if (!bare || !FTableDef || !FSelectMode.Contains(smAuto)) return;
    for (int i = 0; i < FTableDef->Count(); ++i) {
        TAttribute& attribute = *FTableDef->Items(i);
        if (attribute.ResultField.empty()) {
            // An entry with key names but no result field is a relation and has no value to show.
            // With smCustom the caller makes the plain fields, and only lookups are added here.
            if (FSelectMode.Contains(smCustom) || !attribute.KeyNames.empty()) continue;
            CreateField(Client(), attribute.FieldName, attribute.DataType, attribute.FieldSize, attribute.Required);
            if (!ClientOnly)
                CreateField(this, attribute.FieldName, attribute.DataType, attribute.FieldSize, attribute.Required);
        } else if (FieldDefs().IndexOf(attribute.FieldName) < 0 && attribute.Visible) {
            if (TDataSet* lookup = LookupDataSet(attribute)) CreateLookupField(attribute, lookup);
        }
    }
    if (FClient) FClient->EventSubject()->Notify(ceFieldsCreated, FClient);
}

// The dataset a lookup shows its values from: the client of its query, made on the default
// state over the schema's table when the attribute has none yet.
TDataSet* TExtQuery::LookupDataSet(TAttribute& AAttribute)
{
    // The query made here is owned by this one and remembered in the attribute, so a lookup makes
    // its dataset only once.
    if (!AAttribute.BasicTab) {
        auto* query = new TExtQuery(this);
        TDatabaseDef* schema = SchemaDatabase();
        query->SetTableDef(schema ? schema->FindTableDef(AAttribute.FTableName) : nullptr);
        AAttribute.BasicTab = query;
        return query->Client();
    }
    if (auto* query = dynamic_cast<TExtQuery*>(AAttribute.BasicTab)) return query->Client();
    // A dataset of another kind gives null, and the caller then makes no lookup field.
    return dynamic_cast<TClientDataSet*>(AAttribute.BasicTab);
}

void TExtQuery::CreateLookupField(const TAttribute& AAttribute, TDataSet* ALookupDataSet)
{
    int size = AAttribute.FieldSize;
    if (size == -666) {
        // The size of the result column, read from the lookup dataset's definitions.
        if (!ALookupDataSet->Active()) ALookupDataSet->Open();
        // The field's position is used to find its definition, so the fields and the definitions
        // of the lookup dataset have to be in the same order.
        const int at = ALookupDataSet->Fields().IndexOf(ALookupDataSet->FieldByName(AAttribute.ResultField));
        size = ALookupDataSet->FieldDefs().Items(at).Size;
    }
    TField* field = CreateField(Client(), AAttribute.FieldName, AAttribute.DataType, size, false);
    // A lookup field takes its value from the other dataset by key and is not stored, which is why
    // it is made as not required.
    field->SetFieldKind(fkLookup);
    field->SetKeyFields(AAttribute.KeyNames);
    field->SetLookupDataSet(ALookupDataSet);
    field->SetLookupKeyFields(AAttribute.FKeyNames);
    field->SetLookupResultField(AAttribute.ResultField);
}

// Decides which columns the provider may write. All flags are cleared first, so a field that the
// definition does not know, or that is no original column, is left out of every statement. It
// needs a table definition; SetActive checks for one.
void TExtQuery::SetProviderFlags()
{
    for (int i = 0; i < FieldCount(); ++i) Fields()[i]->SetProviderFlags({});
    TDataSet* current = ActiveDataset();
    for (int i = 0; i < FTableDef->Count(); ++i) {
        const TAttribute& attribute = *FTableDef->Items(i);
        if (!attribute.Original || !current->FindField(attribute.FieldName)) continue;
        TField* field = FindField(attribute.FieldName);
        if (!field) continue;
        // No identity is ever written: the server assigns it, key or not.
        if (attribute.DataType == ftAutoInc)
            field->SetProviderFlags(attribute.KeyField ? TProviderFlags{pfInWhere, pfInKey} : TProviderFlags{});
        else if (attribute.KeyField)
            field->SetProviderFlags({pfInUpdate, pfInWhere, pfInKey});
        else
            field->SetProviderFlags({pfInUpdate});
    }
}

void TExtQuery::DoAfterScroll()
{
    // While the client reads its rows from here, each row read is a scroll. Synchronising then
    // would hand keys to every detail once per row; TBasicClient sets the flag around its opening
    // and refreshing.
    if (!FFillingClient) SyncronizeAll(FAutoSync);
    TBaseQuery::DoAfterScroll();
}

// Reopens the data and goes to a row. A negative key means none: (-1, ...) only reopens, (0, -1)
// goes to the first row, (5, -1) looks for 5 in the first key column, and (5, 3) looks in both. A
// key that is not found is not reported.
void TExtQuery::ReloadDataset(int AKeyValue1, int AKeyValue2, bool UseClient)
{
    if (UseClient) Client()->Close();
    // An existing client is used even when UseClient is false; the argument decides only whether
    // one is made.
    TDataSet* dataset = FClient ? static_cast<TDataSet*>(FClient) : this;
    dataset->Close();
    dataset->Open();
    if (!FTableDef || AKeyValue1 < 0) return;
    if (AKeyValue2 < 0) {
        if (AKeyValue1 == 0)
            dataset->First();
        else
            dataset->Locate(KeyFieldName(0), Variant(AKeyValue1), {});
        return;
    }
    dataset->Locate(KeyFieldName(0) + L";" + KeyFieldName(1),
                    Variant::ArrayOf({Variant(AKeyValue1), Variant(AKeyValue2)}), {});
}

String TExtQuery::KeyFieldName(int AIndex)
{
    const String custom = CustomKeyFieldNames();
    if (!custom.empty()) {
        TFieldNames names;
        names.Parse(custom);
        return AIndex < names.Count() ? names.Items(AIndex)->FieldName() : String();
    }
    // Only key columns lower AIndex. With the keys A and B, index 1 passes A, where it falls to 0,
    // and returns B. Too high an index gives an empty name.
    for (int i = 0; i < FTableDef->Count(); ++i)
        if (FTableDef->Items(i)->KeyField && AIndex-- == 0) return FTableDef->Items(i)->FieldName;
    return String();
}

// Appends the values of all rows as a list such as "(1,2,3)" to ACSV. For a closed or empty
// dataset it returns false and leaves ACSV alone. The dataset stands at its end afterwards.
bool TExtQuery::GetDSFieldCSV(const String& AFieldName, String& ACSV)
{
    TDataSet* dataset = ActiveDataset();
    if (!dataset->Active() || dataset->IsEmpty()) return false;
    const TField* field = dataset->FieldByName(AFieldName);
    String items;
    for (dataset->First(); !dataset->Eof(); dataset->Next()) {
        if (!items.empty()) items += L",";
        items += ListItem(*field);
    }
    ACSV += L"(" + items + L")";
    return true;
}

// ---------------------------------------------------------------------------------------------
// Typed access

namespace {

// The field of the open current dataset; nil while it is closed.
TField* OpenField(TExtQuery& AQuery, const String& AFieldName)
{
    TDataSet* dataset = AQuery.ActiveDataset();
    // An unknown name in an open dataset raises the dataset's own error, so null means closed and
    // nothing else. The typed getters and setters rely on this to choose between the row and the
    // pending values.
    return dataset->Active() ? dataset->FieldByName(AFieldName) : nullptr;
}

}  // namespace

// While open, the value of the current row; while closed, the pending value of the attribute. The
// typed getters follow the same rule.
Variant TExtQuery::GetAttributeValue(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->Value();
    return FTableDef ? FTableDef->GetItem(FieldName)->FieldValue : Variant::MakeNull();
}

// For changes that alter the text and not only a value: a prepared statement would go on using the
// old one.
void TExtQuery::PendingChanged()
{
    if (Prepared()) SetPrepared(false);
    MarkSqlChanged();
}

// Sets a pending value on the table definition. If the prepared text already has the parameter,
// only the value is exchanged and the statement can run again without being prepared anew;
// otherwise it is written again.
void TExtQuery::SetAttributeValue(const String& FieldName, const Variant& Value)
{
    try {
        if (!Prepared()) MarkSqlChanged();
        if (!FTableDef) return;
        TAttribute* attribute = FTableDef->GetItem(FieldName);
        attribute->FieldValue = Value;
        // After Edit a Null is a new value of its own: the UPDATE writes NULL. Anywhere else it
        // means no value (no condition, no column of an INSERT).
        if (FExecSQLMode == esqlUpdate && !attribute->HasFieldValue())
            FNullValues.insert(LowerCase(attribute->FieldName));
        else
            FNullValues.erase(LowerCase(attribute->FieldName));
        // Only a value whose parameter the prepared text has goes straight into it; any other
        // needs a condition the text lacks.
        if (Prepared() && HasParameter(UpperCase(SQLText()), UpperCase(FieldName)))
            CreateParamSQL(FieldName, attribute->DataType, Value);
        else
            PendingChanged();
    } catch (const Exception&) {
        throw Exception(ClassName() + L": Attribute '" + FieldName + L"' doesn't exist! (Value = " +
                        (IsSecretName(FieldName) ? String(MaskedSecret) : VarToStr(Value)) + L")");
    }
}

bool TExtQuery::GetAsBoolean(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->AsBoolean();
    const Variant value = GetAttributeValue(FieldName);
    return VarIsNull(value) ? false : value.ToBoolean();
}

Currency TExtQuery::GetAsCurrency(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->AsCurrency();
    const Variant value = GetAttributeValue(FieldName);
    return VarIsNull(value) ? Currency() : value.ToCurrency();
}

TDateTime TExtQuery::GetAsDateTime(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->AsDateTime();
    return GetAttributeValue(FieldName).ToDateTime();
}

int TExtQuery::GetAsInteger(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->AsInteger();
    const Variant value = GetAttributeValue(FieldName);
    return VarIsNull(value) ? 0 : value.ToInteger();
}

String TExtQuery::GetAsString(const String& FieldName)
{
    if (TField* field = OpenField(*this, FieldName)) return field->AsString();
    return VarToStr(GetAttributeValue(FieldName));
}

TField* TExtQuery::GetAsBlob(const String& FieldName) { return OpenField(*this, FieldName); }

// In an open dataset the setter writes to the field of the current row, which must be in edit or
// insert mode. In a closed one it becomes a pending value for the next statement.
void TExtQuery::SetAsBoolean(const String& FieldName, bool Value)
{
    if (TField* field = OpenField(*this, FieldName)) return field->SetAsBoolean(Value);
    SetAttributeValue(FieldName, Variant(Value));
}

void TExtQuery::SetAsCurrency(const String& FieldName, Currency Value)
{
    if (TField* field = OpenField(*this, FieldName)) return field->SetAsCurrency(Value);
    SetAttributeValue(FieldName, Variant(Value));
}

void TExtQuery::SetAsDateTime(const String& FieldName, TDateTime Value)
{
    if (TField* field = OpenField(*this, FieldName)) return field->SetAsDateTime(Value);
    SetAttributeValue(FieldName, Variant::FromDateTime(Value));
}

void TExtQuery::SetAsInteger(const String& FieldName, int Value)
{
    if (TField* field = OpenField(*this, FieldName)) return field->SetAsInteger(Value);
    SetAttributeValue(FieldName, Variant(Value));
}

void TExtQuery::SetAsString(const String& FieldName, const String& Value)
{
    if (TField* field = OpenField(*this, FieldName)) return field->SetAsString(Value);
    if (FTableDef && FTableDef->Exist(FieldName) >= 0) {
        TAttribute* attribute = FTableDef->GetItem(FieldName);
        // A string set here is compared for equality, so an operator such as oiwLIKE is lost if it
        // was set before. The operator changes the text of the condition, so the new value alone
        // would not do.
        if (attribute->FieldOperator != TOperatorInWhereSet{oiwEquals}) {
            attribute->FieldOperator = {oiwEquals};
            PendingChanged();
        }
    }
    SetAttributeValue(FieldName, Variant(Value));
}

// Works on an open dataset only: a closed one ignores the call. A null source writes NULL.
void TExtQuery::SetAsBlob(const String& FieldName, TField* Source)
{
    if (TField* field = OpenField(*this, FieldName)) field->SetValue(Source ? Source->Value() : Variant::MakeNull());
}

// Chooses how NULL takes part in the WHERE of the next statement, so it is accepted only while the
// dataset is closed.
void TExtQuery::SetAsNULL(const String& FieldName, TNullInWhere ANull)
{
    TDataSet* dataset = ActiveDataset();
    if (dataset->Active())
        throw Exception(dataset->ClassName() + L".SetAsNULL (" + (FTableDef ? FTableDef->TableName() : String()) +
                        L" table, " + FieldName + L" field does not exist. Check the attributes.");
    if (!FTableDef) return;
    FTableDef->GetItem(FieldName)->FieldNull = ANull;
    PendingChanged();
}

// ---------------------------------------------------------------------------------------------
// Relations and master/detail

namespace {

// The n-th name of KeyNames with the n-th name of FKeyNames.
std::vector<std::pair<String, String>> KeyPairs(const TAttribute& AAttribute)
{
    const std::vector<String> master = SplitFieldNames(AAttribute.KeyNames);
    const std::vector<String> detail = SplitFieldNames(AAttribute.FKeyNames);
    std::vector<std::pair<String, String>> pairs;
    // "A;B" and "X;Y" give the pairs A-X and B-Y. A name without a partner is dropped.
    for (size_t i = 0; i < master.size() && i < detail.size(); ++i) pairs.emplace_back(master[i], detail[i]);
    return pairs;
}

}  // namespace

// Returns the detail of a relation, made on first use on this query's state, so both work in the
// same transaction. The caller gets it with the current keys handed over but has to open it.
TExtQuery* TExtQuery::Relation(const String& AFieldName)
{
    if (!FTableDef) {
        ShowMessage(L"Relation: TableDef not assigned!");
        return nullptr;
    }
    TAttribute* attribute = FTableDef->GetItem(AFieldName);
    if (!attribute->BasicTab) {
        auto* detail = new TExtQuery(this, State());
        TDatabaseDef* schema = SchemaDatabase();
        detail->SetTableDef(schema ? schema->FindTableDef(attribute->FTableName) : nullptr);
        attribute->BasicTab = detail;
        Syncronize(*attribute);
        return detail;
    }
    // Without automatic synchronisation a scroll only marks the details as out of date, and this
    // brings the one asked for in line. With it, the mark stays false and each call synchronises
    // again.
    if (!attribute->Syncronized) Syncronize(*attribute);
    return dynamic_cast<TExtQuery*>(attribute->BasicTab);
}

TExtQuery* TExtQuery::Relation(const String& AFieldName, TExtQuery* ABasicTab)
{
    if (!FTableDef) return nullptr;
    TAttribute* attribute = FTableDef->GetItem(AFieldName);
    // The given query is taken only while the relation has none; a detail already in place stays.
    // The detail is put on this query's state.
    if (!attribute->BasicTab && ABasicTab) {
        ABasicTab->SetState(State());
        attribute->BasicTab = ABasicTab;
        // A detail of the caller's: when it goes, the relation forgets it.
        if (ABasicTab->Owner() != this) FreeNotification(ABasicTab);
    }
    Syncronize(*attribute);
    return dynamic_cast<TExtQuery*>(attribute->BasicTab);
}

void TExtQuery::SetAutoSync(bool Value)
{
    FAutoSync = Value;
    SyncronizeAll(Value);
}

// The argument is not used; FAutoSync decides. When it is off, the details are left as they are
// and brought in line by the next call of Relation.
void TExtQuery::SyncronizeAll(bool)
{
    if (!FTableDef) return;
    for (int i = 0; i < FTableDef->Count(); ++i) {
        TAttribute& attribute = *FTableDef->Items(i);
        if (FAutoSync)
            Syncronize(attribute);
        else
            attribute.Syncronized = false;
    }
}

// Brings one detail in line with the master's position: saves its changes, closes it, hands over
// the keys, and opens it again if it was open. Visible entries and those without a dataset are
// left out.
void TExtQuery::Syncronize(TAttribute& AAttribute)
{
    if (AAttribute.Visible || !AAttribute.BasicTab) return;
    auto* detail = dynamic_cast<TExtQuery*>(AAttribute.BasicTab);
    // A detail over a table the schema does not define has no columns to hand keys to.
    if (!detail || !detail->TableDef()) return;

    TDataSet* detailDataSet = detail;
    if (TBasicClient* client = detail->ClientIfCreated()) {
        // Before the detail is closed, as its changes belong to the previous master row and would
        // be lost with its rows.
        if (client->UpdatesPending()) client->ExtApplyUpdates();
        detailDataSet = client;
    }
    TDataSet* master = FClient ? static_cast<TDataSet*>(FClient) : this;
    const String relation = LowerCase(AAttribute.FieldName);
    {
        // HandOverKeys may walk through the whole master, and the detail closes and opens; neither
        // should show on the screen.
        TControlsOff detailOff(*detailDataSet);
        TControlsOff masterOff(*master);
        if (master->Active() && master->Eof()) {
            detailDataSet->Close();
            // Remembered so that the detail opens again once the master has a row. A detail that
            // its user closed is not in this set and stays closed.
            FClosedBySync.insert(relation);
            // Opened by its caller meanwhile, it shows nothing either.
            HandOverKeys(AAttribute, *detail, *master);
            detail->PendingChanged();
        } else {
            bool reopen = false;
            if (detailDataSet->Active()) {
                detailDataSet->Close();
                reopen = true;
            } else if (FClosedBySync.erase(relation) > 0) {
                reopen = true;
            }
            HandOverKeys(AAttribute, *detail, *master);
            // The detail's statement is written anew for the keys it was handed.
            detail->PendingChanged();
            if (reopen) detailDataSet->Open();
        }
    }
    // Stays false with automatic synchronisation, so Relation does not skip its own
    // synchronisation.
    AAttribute.Syncronized = !FAutoSync;
}

// Puts the master's keys into the detail's pending values, from one of three sources: the master's
// own pending values while it is closed, all its rows with smAllRelated, or its current row. When
// a key is missing, the detail is set to select nothing.
void TExtQuery::HandOverKeys(TAttribute& AAttribute, TExtQuery& ADetail, TDataSet& AMaster)
{
    TTableDef& detailDef = *ADetail.TableDef();
    const auto pairs = KeyPairs(AAttribute);
    // A master without a key (a Null, no row, no rows at all) belongs to no detail row: the detail
    // then selects nothing rather than every row of its table, and keeps no key of before.
    const auto noRows = [&] {
        const TStringList none;
        for (const auto& [masterColumn, detailColumn] : pairs) {
            detailDef.Add(detailColumn, Variant::MakeNull());
            // A value list wins over a single value in CreateWhere, so a list left from before has
            // to be emptied as well.
            detailDef.Add(detailColumn, none);
        }
        ADetail.SetSelectMode(ADetail.SelectMode() + TSelectModeSet{smNone});
    };
    // Lifts the smNone which an earlier call may have set for a master without a key; otherwise
    // the detail would stay empty.
    const auto keysGiven = [&] { ADetail.SetSelectMode(ADetail.SelectMode() - TSelectModeSet{smNone}); };

    if (!AMaster.Active()) {
        // All keys are checked before any is handed over, so the detail does not get one half of a
        // compound key.
        for (const auto& [masterColumn, detailColumn] : pairs)
            if (!FTableDef->GetItem(masterColumn)->HasFieldValue()) return noRows();
        for (const auto& [masterColumn, detailColumn] : pairs)
            detailDef.Add(detailColumn, FTableDef->GetItem(masterColumn)->FieldValue);
        return keysGiven();
    }
    if (AMaster.Eof()) return noRows();
    if (FSelectMode.Contains(smAllRelated)) {
        bool anyKey = false;
        for (const auto& [masterColumn, detailColumn] : pairs) {
            try {
                TStringList keys;
                {
                    // The field, not the property: switching it back on would synchronise again.
                    TSetOnExit<bool> syncAfter{FAutoSync, FAutoSync};
                    // Walking through the rows scrolls the master, and each scroll would
                    // synchronise the details and come back here. The guard restores the setting
                    // even when reading a field fails.
                    FAutoSync = false;
                    const TBookmark position = AMaster.GetBookmark();
                    const TField* field = AMaster.FieldByName(masterColumn);
                    // Rows without a key are skipped: 3, NULL and 8 give the detail "in (3,8)".
                    // The bookmark brings the master back to the row it stood on.
                    for (AMaster.First(); !AMaster.Eof(); AMaster.Next())
                        if (!field->IsNull())
                            keys.AddObject(detailColumn,
                                           reinterpret_cast<TObject*>(static_cast<std::intptr_t>(field->AsInteger())));
                    AMaster.GotoBookmark(position);
                }
                anyKey = keys.Count() > 0;
                detailDef.Add(detailColumn, keys);
            } catch (const Exception& e) {
                throw Exception(ClassName() + L".Syncronize: Field definition not defined correctly!\r\r" +
                                e.Message());
            }
            if (!anyKey) return noRows();
        }
        return keysGiven();
    }
    // The current master row's keys. A Null in any pair belongs to no detail row: the detail then
    // selects nothing, whatever the other pairs hold.
    for (const auto& [masterColumn, detailColumn] : pairs)
        if (VarIsNull(AMaster.FieldByName(masterColumn)->Value())) return noRows();
    for (const auto& [masterColumn, detailColumn] : pairs)
        detailDef.Add(detailColumn, AMaster.FieldByName(masterColumn)->Value());
    keysGiven();
}

// Pairs the names by position: "Id;Sub" with "ParentId;SubId" gives "AND ParentId = :Id" and "AND
// SubId = :Sub". There must be at least as many master names as index names. Earlier texts are
// dropped, but the sort ranks stay.
void TExtQuery::CreateDetailParameterizedQuery(const String& AMasterFieldNames, const String& AIndexFieldNames)
{
    TFieldNames masterNames;
    TFieldNames indexNames;
    masterNames.Parse(AMasterFieldNames);
    indexNames.Parse(AIndexFieldNames);
    ClearSQL(false);
    for (int i = 0; i < indexNames.Count(); ++i)
        FWhereSQL->Add(Format(L"AND %s = :%s", {indexNames.Items(i)->FieldName(), masterNames.Items(i)->FieldName()}));
    CreateSQL();
}

// ---------------------------------------------------------------------------------------------
// TBasicClient

TBasicClient::TBasicClient(TComponent* AOwner) : TClientDataSet(AOwner), FEventSubject(std::make_unique<TzvSubject>())
{
    // Cancels the refused change and keeps only the message. ApplyUpdates empties it beforehand
    // and raises it afterwards if asked to.
    OnReconcileError = [this](TClientDataSet*, EReconcileError& AError, TUpdateKind, TReconcileAction& AAction) {
        AAction = raCancel;
        FReconciledError = AError.Message();
    };
}

// Closed here while the event subject still exists, because closing notifies the observers.
TBasicClient::~TBasicClient() { Close(); }

TExtQuery* TBasicClient::OwnerQuery() const { return dynamic_cast<TExtQuery*>(Owner()); }

// Unlike OwnerQuery, this raises an error for an owner of another class; null means that there is
// no owner at all.
TExtQuery* TBasicClient::Query() const
{
    if (!Owner()) return nullptr;
    TExtQuery* query = OwnerQuery();
    if (!query) throw EInvalidCast(L"Invalid class typecast: " + Owner()->ClassName() + L" is not a TExtQuery");
    return query;
}

void TBasicClient::Notify(int ACode) { FEventSubject->Notify(ACode, this); }

void TBasicClient::SetActive(bool Value)
{
    // An index in use is given up before closing, so the next opening does not look for one that
    // the new data may lack.
    if (!Value && !IndexName().empty()) SetIndexName(String());
    TClientDataSet::SetActive(Value);
    if (OnClientActive) OnClientActive(this);
}

void TBasicClient::InternalOpen()
{
    TExtQuery* query = OwnerQuery();
    if (!query) return TClientDataSet::InternalOpen();
    // Restores the earlier value and does not simply set false, so a nested call does not end the
    // outer one's protection.
    TSetOnExit<bool> filled{query->FFillingClient, query->FFillingClient};
    query->FFillingClient = true;
    TClientDataSet::InternalOpen();
}

void TBasicClient::InternalRefresh()
{
    TExtQuery* query = OwnerQuery();
    if (!query) return TClientDataSet::InternalRefresh();
    TSetOnExit<bool> filled{query->FFillingClient, query->FFillingClient};
    query->FFillingClient = true;
    TClientDataSet::InternalRefresh();
}

// Sends the changes to the server and returns the number of errors. The argument is not used: the
// limit is 0 in every call, so the first error stops the update. The default state is refused, as
// it is for reading only.
int TBasicClient::ApplyUpdates(int)
{
    TExtQuery* query = OwnerQuery();
    if (query && query->State() == TXState::GetDefaultState())
        throw Exception(query->ClassName() + L"(" + ClassName() +
                        L").ApplyUpdates: Do not use ReadOnly state (or SQLConnection directly)!");
    // The session's number, read now: reading it later would be the statement its input buffer shows.
    TXState* state = query ? query->State() : nullptr;
    int spid = 0;
    try {
        // A row still being edited is not in the change log yet, so it is posted before the
        // changes are counted.
        if (TDataSet::State() == dsEdit || TDataSet::State() == dsInsert) TDataSet::Post();
        if (ChangeCount() == 0) return 0;
        if (state && state != TXState::GetDefaultState()) spid = state->SPID();
        FReconciledError.clear();
        const int errors = TClientDataSet::ApplyUpdates(0);
        if (errors > 0 && FReRaiseReconcileError) throw Exception(FReconciledError);
        return errors;
    } catch (const Exception& e) {
        if (!query) throw;
        String message = e.Message();
        if (query->TableDef()) message += L"\r" + query->TableDef()->GetAssignedFieldValues();
        // Read on another state, so that the session's buffer still shows the statement that
        // failed and not this question.
        const String lastSQL = spid > 0 ? GetLastSQL(spid) : String();
        throw Exception(ClassName() + L".ApplyUpdates: " + message + L"\rLast SQL: " + lastSQL);
    }
}

bool TBasicClient::ExtApplyUpdates() { return ApplyUpdates(0) == 0; }

bool TBasicClient::UpdatesPending() const
{
    const TDataSetState state = TDataSet::State();
    return state == dsEdit || state == dsInsert || ChangeCount() > 0;
}

// Deletes row by row into the change log; the server's rows go only when the updates are applied.
// With a filter set, only the rows it shows are deleted.
void TBasicClient::DeleteAll()
{
    TControlsOff off(*this);
    First();
    while (!IsEmpty()) TDataSet::Delete();
}

// Goes to a record number and raises an error that names AFunction and the filter when this fails.
// It returns false when there are no records, even if the number already matched.
bool TBasicClient::LocateByRecNo(int ARecNo, const String& AFunction)
{
    auto count = [this] { return Active() ? RecordCount() : 0; };
    auto filterTail = [this] { return String(Filtered() ? L"1" : L"0") + L" Filter=\"" + Filter() + L"\")!"; };
    if (RecNo() != ARecNo) {
        try {
            SetRecNo(ARecNo);
        } catch (const Exception& e) {
            throw Exception(AFunction + L": Error locating RecNo (" + IntToStr(ARecNo) + L") in dataset with " +
                            IntToStr(count()) + L" records (Filtered: " + filterTail() + L"\r\r" + e.Message());
        }
    }
    if (RecNo() != ARecNo)
        throw Exception(AFunction + L": RecNo not found in dataset (" + (Owner() ? Owner()->ClassName() : String()) +
                        L") in dataset with " + IntToStr(count()) + L" records (Filtered: " + filterTail());
    return count() > 0;
}

// The events after an action run the handler first and then tell the observers, who thus see its
// result.
void TBasicClient::DoAfterCancel()
{
    TClientDataSet::DoAfterCancel();
    Notify(ceAfterCancel);
}
void TBasicClient::DoAfterClose()
{
    TClientDataSet::DoAfterClose();
    Notify(ceAfterClose);
}
void TBasicClient::DoAfterDelete()
{
    TClientDataSet::DoAfterDelete();
    Notify(ceAfterDelete);
}
void TBasicClient::DoAfterEdit()
{
    TClientDataSet::DoAfterEdit();
    Notify(ceAfterEdit);
}
void TBasicClient::DoAfterInsert()
{
    TClientDataSet::DoAfterInsert();
    Notify(ceAfterInsert);
}
void TBasicClient::DoAfterOpen()
{
    TClientDataSet::DoAfterOpen();
    Notify(ceAfterOpen);
}
void TBasicClient::DoAfterPost()
{
    TClientDataSet::DoAfterPost();
    Notify(ceAfterPost);
}
void TBasicClient::DoAfterRefresh()
{
    TClientDataSet::DoAfterRefresh();
    Notify(ceAfterRefresh);
}

void TBasicClient::DoAfterScroll()
{
    TClientDataSet::DoAfterScroll();
    // The details are brought in line before the observers are told, so an observer that reads a
    // detail finds the rows of the new position.
    if (TExtQuery* query = OwnerQuery()) query->SyncronizeAll(query->AutoSync());
    Notify(ceAfterScroll);
}

void TBasicClient::DoBeforeCancel()
{
    // Here the observers are told first, unlike in the other events before an action: they still
    // see the edited values before the handler runs.
    Notify(ceBeforeCancel);
    TClientDataSet::DoBeforeCancel();
}

void TBasicClient::DoBeforeClose()
{
    TClientDataSet::DoBeforeClose();
    Notify(ceBeforeClose);
}
void TBasicClient::DoBeforeDelete()
{
    TClientDataSet::DoBeforeDelete();
    Notify(ceBeforeDelete);
}
void TBasicClient::DoBeforeEdit()
{
    TClientDataSet::DoBeforeEdit();
    Notify(ceBeforeEdit);
}
void TBasicClient::DoBeforeInsert()
{
    TClientDataSet::DoBeforeInsert();
    Notify(ceBeforeInsert);
}
void TBasicClient::DoBeforeOpen()
{
    TClientDataSet::DoBeforeOpen();
    Notify(ceBeforeOpen);
}
void TBasicClient::DoBeforePost()
{
    TClientDataSet::DoBeforePost();
    Notify(ceBeforePost);
}
void TBasicClient::DoBeforeRefresh()
{
    TClientDataSet::DoBeforeRefresh();
    Notify(ceBeforeRefresh);
}
void TBasicClient::DoBeforeScroll()
{
    TClientDataSet::DoBeforeScroll();
    Notify(ceBeforeScroll);
}
void TBasicClient::DoOnCalcFields()
{
    TClientDataSet::DoOnCalcFields();
    Notify(ceCalcFields);
}
void TBasicClient::DoOnNewRecord()
{
    TClientDataSet::DoOnNewRecord();
    Notify(ceNewRecord);
}

// ---------------------------------------------------------------------------------------------
// The module's start-up: COM for the data components

namespace {

bool GComStarted = false;

}  // namespace

// Success includes the case that COM was started on this thread already; that call too needs its
// CoUninitialize. After a failure the flag stays false, and cleanup must not call it.
void DataComponentsStartup() { GComStarted = SUCCEEDED(CoInitialize(nullptr)); }

void DataComponentsCleanup()
{
    if (GComStarted) CoUninitialize();
    GComStarted = false;
}

namespace {

const TModuleRegistration DataComponentsRegistration(TModulePlace::DataComponents, &DataComponentsStartup,
                                                     &DataComponentsCleanup);

}  // namespace

// Returns the last statement that session ASPID sent, for use in error texts. It asks on a state
// of its own, since asking on the session itself would show the question. A failure gives an empty
// text, so the caller's first error is not lost.
String GetLastSQL(int ASPID)
{
    String lastSQL;
    TXState* state = nullptr;
    try {
        state = TXState::Get(L"DataComponents.GetLastSQL", nullptr, false, false);
        // Declared inside the try block, so the query is gone before its state is dropped below.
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

TExtStoredProc::TExtStoredProc(TComponent* AOwner) : TSQLStoredProc(AOwner)
{
    SetState(TXState::GetDefaultState());
    SetSchemaName(L"dbo");
}

TExtStoredProc::TExtStoredProc(TComponent* AOwner, const String& AProcedureName, TXState* AState, bool Prepare)
    : TExtStoredProc(AOwner)
{
    // The state comes first and the preparation last, because preparing needs both the connection
    // and the name.
    if (AState) SetState(AState);
    SetStoredProcName(AProcedureName);
    SetPrepared(Prepare);
}

// Moves the procedure to another state. A prepared statement belongs to its connection, so it is
// released on the old one and prepared again on the new one; without a state it stays unprepared.
void TExtStoredProc::SetState(TXState* AState)
{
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

void TExtStoredProc::LogParams(bool AOutput) const
{
    for (int i = 0; i < Params().Count(); ++i) {
        const TParam* param = Params()[i];
        const TParamType type = param->ParamType();
        // A parameter that goes both ways is logged before and after the call, so the log shows
        // how the procedure changed it.
        const bool logged = type == ptInputOutput || type == (AOutput ? ptOutput : ptInput);
        if (logged)
            FileLogger->LogSourceValues(llDebug, ClassName() + L".ExecProc", AOutput ? L"Output param" : L"Input param",
                                        L"Parameter;Value", {param->Name(), param->AsString()}, true);
    }
}

void TExtStoredProc::LogFailure(const String& AMessage) const
{
    // Stays -1 when there is no state or the session does not answer, which keeps this apart from
    // a count of 0.
    int tranCount = -1;
    try {
        if (FState) tranCount = FState->TransactionCount();
    } catch (const Exception&) {
        // A session that failed may not answer any more; the line is written without its count.
    }
    FileLogger->LogSourceValues(llError, ClassName() + L".ExecProc", L"Error Calling SP", L"ProcName;TranCount;E",
                                {StoredProcName(), tranCount, AMessage}, true);
}

// Runs the procedure, notes its times, and logs the parameters when tracing is on. A failure is
// logged even without tracing and raised again with the class name; FExecuteEnd then keeps its
// earlier value.
int TExtStoredProc::ExecProc()
{
    // During a diagnosis the trace query belongs to the calling thread, which reads it while the
    // diagnosis thread runs this: the flag is checked first, so that thread never touches it.
    if (!FDiagnosing && FDbProcess && FDbProcess->Active()) FDbProcess->Close();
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

// Returns the error code of the procedure's session and, for a lock timeout, finds out who blocks
// it. For that the procedure is run again on a thread, so that the lock wait exists while it is
// looked at. Without tracing, or while the trace query is open, it returns 0 and does nothing.
int TExtStoredProc::TraceProcessInfo(TExtStoredProc* /*AExtStoredProc*/, bool LockRequestTimeOut)
{
    if (!FTraceEnabled) return 0;
    if (!FDbProcess) FDbProcess = new TDbProcess(this);
    if (FDbProcess->Active()) return 0;

    int code = FState ? FDbProcess->GetErrorStatus(FState) : 0;
    // The caller knows of the timeout already, so its word counts more than the code just read.
    if (LockRequestTimeOut) code = sqlErrorLockTimeOut;
    TXState* defaultState = TXState::GetDefaultState();
    // On the default state the procedure and the trace query would share one connection, so
    // nothing is rerun there.
    if (code != sqlErrorLockTimeOut || !FState || FState == defaultState) return code;

    // The trace query leaves the procedure's connection before the thread starts on it, so the
    // two threads never share a connection: the thread runs the procedure on its state while
    // this thread asks the default state's connection who holds the lock.
    FDbProcess->SetState(defaultState);
    const int blockedSession = FDbProcess->SPId();
    FDiagnosing = true;
    {
        // Declared first, so it runs last: the thread has ended by then, since leaving the
        // block waits for it.
        const TScopeExit diagnosed([this] { FDiagnosing = false; });
        // The thread starts in its constructor, so from here on the procedure and its state belong
        // to it until the block ends.
        TESPThread rerun(this, false);
        FDbProcess->TraceProcessInfo(blockedSession);
    }
    return code;
}

TESPThread::TESPThread(TExtStoredProc* AExtStoredProc, bool ADirect) : FExtStoredProc(AExtStoredProc), FDirect(ADirect)
{
    // Last, when both members are set, since Execute may begin at once.
    Start();
}

// Execute uses the procedure, which the creator may free right after this.
TESPThread::~TESPThread()
{
    // Waits without a limit, so leaving the block in TraceProcessInfo takes as long as the
    // repeated procedure runs.
    if (Handle()) WaitForSingleObject(Handle(), INFINITE);
}

// Runs the whole procedure once more, with all its effects if the lock is released in time. No
// exception may leave the thread's function, so all of them end here.
void TESPThread::Execute()
{
    try {
        FExtStoredProc->ExecProc();
    } catch (...) {
        // The diagnosis only reports who blocks; the repeated execution's outcome is not asked for.
    }
}
