#pragma once
// Connection states: the system's handle on one server connection, with at most one open
// transaction, whether it may write, and the name under which the pool lends it out.
#include "Classes.h"
#include "DBIntQuorvel.h"
#include "DateUtils.h"
#include "SysUtils.h"

#include <cstdint>

class TSQLConnection;

enum TDbAccessProviderType { daptDbx, daptAdo };

// "Dbx" and "Ado", as connection parameter sets name them.
String DbAccessProviderName(TDbAccessProviderType AType);

// The parameter set the pool of states currently connects with (HostName, Database, ...);
// nil while there is none. The pool keeps it up to date.
const TStrings* CurrentStateParams();
void SetCurrentStateParams(const TStrings* AParams);

// The open savepoints of a state's transaction, the newest last.
class TNestedTransaction : public TStringList {
public:
    virtual void BeginTran() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

class TDbState : public TComponent, public IDbConnection {
public:
    explicit TDbState(TComponent* AOwner);

    bool Connected() const { return GetConnected(); }
    void SetConnectedValue(bool Value) { SetConnected(Value); }
    String ConnectString() const { return GetConnectString(); }
    TStrings* Params() const { return GetParams(); }

    std::uint16_t LockTimeOut() const { return FLockTimeOut; }
    // Stores the value and sends it to the server as the session's lock time-out.
    void SetLockTimeOut(std::uint16_t Value);
    // The pool item that lends this state out; nil outside the pool.
    TObject* PoolStateItem() const { return FPoolStateItem; }
    void SetPoolStateItem(TObject* Value) { FPoolStateItem = Value; }
    // Set by the observers of the reconnect message: whether the state may reconnect.
    bool ReconnectAllowed() const { return FReconnectAllowed; }
    void SetReconnectAllowed(bool Value) { FReconnectAllowed = Value; }
    bool Writeable() const { return FWriteable; }
    TNestedTransaction* NestedTran() { return GetNestedTran(); }

    // The name under which the pool item lends the state out; empty without a pool item.
    String GetTitle() const override;

    virtual int GetSPID() = 0;
    virtual TSQLConnection* GetSQLConnection() const = 0;
    virtual bool SetWriteable(bool Value);
    virtual TNestedTransaction* GetNestedTran() = 0;
    // Asks the observers (message bmStateReconnect) whether a reconnect is allowed.
    void Reconnect() override;
    virtual void SetupConnection(const String& AConnectionName, const TStrings* Params, bool ReadOnly,
                                 int ALockTimeOut) = 0;
    virtual void SetExplicitDefaults() {}
    // The database and server of the pool's current parameter set, whatever this state itself
    // is connected to.
    String GetDatabaseName() const override;
    String GetServerName() const override;

private:
    bool FReconnectAllowed = false;
    bool FWriteable = false;
    TObject* FPoolStateItem = nullptr;
    std::uint16_t FLockTimeOut = 0;
};

// The type under which the pool hands states out.
class TXState : public TDbState {
public:
    using TDbState::TDbState;

    int SPID() { return GetSPID(); }
    TSQLConnection* SQLConnection() const { return GetSQLConnection(); }

    // Begins the transaction; the name is not used.
    void StartTransaction(const String& AStateName);
    // Whether the server still answers a query on this connection.
    bool IsAlive() { return TransactionCount() != -1; }
};
