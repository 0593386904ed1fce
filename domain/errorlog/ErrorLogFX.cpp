#include "ErrorLogFX.h"

void TErrorLogFX::SelectErrorLogs(TErrorLogStateSet AErrorLogState)
{
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TErrorLogFX.SelectErrorLogs*/SELECT ErrorLogNumber, Date, Note, State ");
    SelectSQL()->Add(L"FROM ErrorLog " + GetTableHintSQL());
    WhereSQL()->Clear();
    // "IN()" is no condition the server takes: no state asked for means no row.
    if (AErrorLogState.Empty())
        WhereSQL()->Add(L"AND 1=2");
    else
        WhereSQL()->Add(L"AND State IN(" + StateSetToCSV(AErrorLogState) + L")");
}

int TErrorLogFX::GetNotMailedErrorLogCount()
{
    Close();
    SetupNotMailedErrorLogSQL(nmsCount, 0);
    Open();
    return FieldByName(L"LogCount")->AsInteger();
}

void TErrorLogFX::SelectNotMailedErrorLogs(int AMaxCount) { SetupNotMailedErrorLogSQL(nmsRows, AMaxCount); }

void TErrorLogFX::SetupNotMailedErrorLogSQL(TNotMailedSelect ASelect, int AMaxCount)
{
    SelectSQL()->Clear();
    String columns;
    if (ASelect == nmsRows)
        columns = (AMaxCount > 0 ? L"TOP " + IntToStr(AMaxCount) : String()) + L" ErrorLog.*";
    else
        columns = L"Count(*) AS LogCount";
    SelectSQL()->Add(L"/*TErrorLogFX.SetupNotMailedErrorLogSQL*/SELECT " + columns + L" FROM ErrorLog" +
                     GetTableHintSQL());
    WhereSQL()->Clear();
    WhereSQL()->Add(L"AND State = " + IntToStr(static_cast<int>(eltPending)));
    // A count has no order: the server refuses ORDER BY a column outside the aggregate.
    SetOrderBy(ASelect == nmsRows ? String(L"ORDER BY Date") : String());
}

String TErrorLogFX::StateSetToCSV(TErrorLogStateSet AErrorLogState)
{
    String csv;
    for (TErrorLogState state : {eltNone, eltPending, eltSendt})
        if (AErrorLogState.Contains(state)) csv += IntToStr(static_cast<int>(state)) + L",";
    if (!csv.empty()) csv.pop_back();
    return csv;
}
