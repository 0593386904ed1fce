#include "DataComponents.h"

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
