#include "StoredProcCL.h"

#include "DataComponents.h"

#include <initializer_list>

namespace {

// Opens the lines on the state and answers whether the count in the first column is above 0.
bool CountAboveZero(TXState* AState, std::initializer_list<String> ALines)
{
    TExtSQLQuery query(nullptr, AState);
    for (const String& line : ALines) query.SQL()->Add(line);
    query.Open();
    return !query.IsEmpty() && query.Fields()[0]->AsInteger() > 0;
}

}  // namespace

// The names enter the statements as literals with every quote doubled, so that a name cannot
// change what the statement does.
bool TStoredProcCL::StoredProcExists(TXState* AState, const String& AStoredProcName)
{
    if (AStoredProcName.empty()) return false;
    return CountAboveZero(AState,
                          {L"SELECT COUNT(*) FROM sysobjects WITH(NOLOCK)",
                           L"WHERE sysobjects.Name = " + QuotedStr(AStoredProcName), L"AND sysobjects.xType = 'p'"});
}

bool TStoredProcCL::CheckIfParameterExists(TXState* AState, const String& AStoredProcName, const String& AParameterName)
{
    if (AStoredProcName.empty() || AParameterName.empty()) return false;
    return CountAboveZero(AState, {L"SELECT COUNT(*) FROM syscolumns WITH(NOLOCK)",
                                   L"INNER JOIN sysobjects WITH(NOLOCK) ON syscolumns.Id = sysobjects.Id",
                                   L"  AND sysobjects.Name = " + QuotedStr(AStoredProcName),
                                   L"  AND syscolumns.Name = " + QuotedStr(L"@" + AParameterName)});
}
