#pragma once
// Table Terminals: every workstation's row with its cash box, its termination requests and the
// flag that a night audit runs on it; and the answer to a connection state that asks whether it
// may reconnect: only while it still answers, holds no transaction and no night audit runs.
#include "BaseTerminalsFX.h"

class TSQLConnection;

class TTerminalFX : public TBaseTerminalsFX {
public:
    using TBaseTerminalsFX::TBaseTerminalsFX;
    ~TTerminalFX() override;

    // The module's instance on the default state, open with all terminals since its creation.
    static TTerminalFX* Shared();
    // Makes the row of the terminal (exact name, case counts) current; false when there is none.
    bool FindName(const String& ATerminalName);
    // Makes the first row with TerminateAll current; false when there is none.
    bool GotoTerminateAll();
    // Opens the terminal's row. A terminal without a row gets an insert prepared, one whose
    // TerminateOnce is set an update clearing it; the caller runs it (ExecSQL). Otherwise the
    // query stays open on the row.
    void Connect(const String& ATerminalName);

    // Whether any terminal asks every program to end: on the pool's state of ASQLConnection, or
    // on the default state without one. Exception for a connection no state of the pool has.
    static bool GetTerminateAll(TSQLConnection* ASQLConnection);
    // Whether a night audit runs on any terminal, read on a pooled state of its own; false when
    // the query fails. Taking the state may raise.
    static bool IsNightAuditRunning();
    // Running false clears the flags of every terminal (true when a row was changed); true
    // marks the terminal, adding its row when there is none (true when applying succeeded).
    static bool SetNightAuditRunning(TXState* XState, const String& ATerminal, bool Running);
    // Sets the asking state's ReconnectAllowed; anything but a connection state is left alone.
    // Never raises: the caller is recovering from an error of its own.
    static void DoStateReconnectAllowedCheck(TObject* Sender);
};

void TerminalFXStartup();
void TerminalFXCleanup();
