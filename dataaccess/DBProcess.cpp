/*
 * Prepares statements about server sessions and, for two of them, also runs them. The Select
 * methods only set the query's text, each statement opening with a comment that names its routine.
 * GetErrorStatus opens and closes the query itself, whereas TraceProcessInfo leaves it open so
 * that the caller can read the blocking sessions.
 */
#include "DBProcess.h"

#include "FileLog.h"

#include <windows.h>

String TDbProcess::Tag(const wchar_t* ARoutine) const { return L"/*" + ClassName() + L"." + ARoutine + L"*/"; }

void TDbProcess::SetSQLLines(std::initializer_list<String> ALines)
{
    String text;
    // The break goes in front of a line once there is text, so none trails; it also keeps the last
    // word of one line apart from the first of the next.
    for (const String& line : ALines) text += (text.empty() ? L"" : L"\r\n") + line;
    SQL()->SetText(text);
}

void TDbProcess::SelectErrorStatus() { SQL()->SetText(Tag(L"SelectErrorStatus") + L"SELECT @@ERROR, @@SPID"); }

int TDbProcess::GetErrorStatus(TXState* AState)
{
    int result = 0;
    try {
        // @@ERROR and @@SPID belong to a session, so the query has to be on AState's connection
        // before it opens. It stays on that state afterwards.
        SetState(AState);
        SelectErrorStatus();
        Open();
        if (!IsEmpty()) {
            FError = Fields()[0]->AsInteger();
            FSPId = Fields()[1]->AsInteger();
            result = FError;
            if (FileLogger)
                FileLogger->LogSourceValues(llDebug, ClassName() + L".GetErrorStatus", L"Error status", L"SPID;Error",
                                            {FSPId, FError}, true);
        }
    } catch (const Exception&) {
        // FError keeps its earlier value here; the failure shows in FSPId and the result.
        FSPId = -1;
        result = -1;
    }
    try {
        Close();
    } catch (const Exception&) {
        // Closing a query whose connection failed changes nothing for the caller.
    }
    return result;
}

void TDbProcess::SelectProcessInfo(int ASPId)
{
    // The inner select reads whom the given session waits for, and the outer one describes that
    // blocker: if session 52 has blocked = 60, the row returned is that of 60.
    SetSQLLines({Tag(L"SelectProcessInfo") +
                     L"SELECT spid, LTRIM(RTRIM(hostprocess)) AS hpid, LTRIM(RTRIM(hostname)) AS Terminal",
                 L", LTRIM(RTRIM((select name from master..sysdatabases  WITH (NOLOCK) where dbid = "
                 L"master..sysprocesses.dbid))) as DatabaseName",
                 L", LTRIM(RTRIM(program_name)) AS Program", L"from master..sysprocesses  WITH (NOLOCK)",
                 L"where spid in (", L"select blocked", L"from master..sysprocesses  WITH (NOLOCK)",
                 L"where blocked <> 0 and spid = " + IntToStr(ASPId) + L")"});
}

int TDbProcess::TraceProcessInfo(int ASPId)
{
    SelectProcessInfo(ASPId);
    int attemptsLeft = TraceAttempts;
    while (attemptsLeft > 0) {
        --attemptsLeft;
        Open();
        // Leaving at 0 comes before Close and Sleep, so the last answer stays open even when
        // empty, and there are at most nine waits, 900 ms in all.
        if (!IsEmpty() || attemptsLeft == 0) break;
        Close();
        Sleep(TraceWaitMs);
    }
    return attemptsLeft;
}

void TDbProcess::SelectQuorvelConnections(const String& ADatabaseName)
{
    SetSQLLines({Tag(L"SelectQuorvelConnections") +
                     L"SELECT p.spid, LTRIM(RTRIM(p.program_name)) AS Program, LTRIM(RTRIM(d.name)) AS DatabaseName",
                 L"from master..sysprocesses p WITH (NOLOCK)",
                 L"inner join master..sysdatabases d WITH (NOLOCK) on d.dbid = p.dbid", L"where d.name = :DatabaseName",
                 L"and (p.program_name like '%Reception%' or p.program_name like '%Cashier%'",
                 L"  or p.program_name like '%HotelSetup%' or p.program_name like '%Management%'",
                 L"  or p.program_name like '%Marketing%' or p.program_name like '%Reports%')"});
    // The parameter comes into being with the statement text, so it can only be filled after
    // SetSQLLines.
    ParamByName(L"DatabaseName")->SetAsString(ADatabaseName);
}
