#pragma once
// A small query over the server's process list: the last error and session number of a
// connection, the session that blocks another one, and the suite's client sessions on a database.
#include "BaseX.h"
#include "Classes.h"
#include "SysUtils.h"

#include <initializer_list>

class TThread;

class TDbProcess : public TBaseQuery {
public:
    using TBaseQuery::TBaseQuery;

    // The session number the last GetErrorStatus read; -1 after it failed.
    int SPId() const { return FSPId; }
    // Kept for callers; nothing here uses it.
    TThread* Thread() const { return FThread; }
    void SetThread(TThread* Value) { FThread = Value; }

    // Sets the statement that reads @@ERROR and @@SPID.
    void SelectErrorStatus();
    // Moves the query onto AState and reads that session's @@ERROR (the result) and @@SPID.
    // 0 when no row comes; -1 (and SPId -1) when reading fails. Never raises; the query is
    // closed afterwards.
    int GetErrorStatus(TXState* AState);
    // Sets the statement that lists the sessions blocking session ASPId: spid, hpid, Terminal,
    // DatabaseName and Program.
    void SelectProcessInfo(int ASPId);
    // Looks up to ten times, 100 ms apart, for a session blocking ASPId, and stays open on the
    // last answer. The result is the number of attempts left: 9 when the first one found it,
    // 0 when the last one did or none did.
    int TraceProcessInfo(int ASPId);
    // Sets the statement that lists spid, Program and DatabaseName of every session of the
    // suite's client programs on the database ADatabaseName (a bound parameter).
    void SelectQuorvelConnections(const String& ADatabaseName);

    static constexpr int TraceAttempts = 10;
    static constexpr int TraceWaitMs = 100;

private:
    String Tag(const wchar_t* ARoutine) const;
    void SetSQLLines(std::initializer_list<String> ALines);

    int FError = 0;
    int FSPId = 0;
    TThread* FThread = nullptr;
};
