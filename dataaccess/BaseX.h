#pragma once
// Connection states: the system's handle on one server connection, with at most one open
// transaction, whether it may write, and the name under which the pool lends it out.
#include "Classes.h"
#include "ClientDataSet.h"
#include "DBIntQuorvel.h"
#include "DateUtils.h"
#include "SQLQuery.h"
#include "SysUtils.h"

#include <cstdint>

class TDataSetProvider;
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
    // The state's own number in this process: never given to another state and kept across
    // reconnects, which give the state a new server session (SPID).
    std::uint64_t Serial() const { return FSerial; }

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
    std::uint64_t FSerial;
};

// The type under which the pool hands states out.
class TXState : public TDbState {
public:
    using TDbState::TDbState;

    // AState itself, or else the pool's state of that name: with Reserved the one state reserved
    // under the name, otherwise any free interchangeable state, which takes the name. With
    // AStartTransaction a transaction is begun unless one is open.
    static TXState* Get(const String& AStateName, TXState* AState, bool AStartTransaction, bool Reserved);
    // The shared read-only state "ReadOnly", created and connected on demand.
    static TXState* GetDefaultState();
    // Ends the state's transaction (commit or rollback) and, unless AKeepConnection, gives the
    // state back to the pool, also when ending the transaction failed; that error is raised
    // afterwards. Nil and the default state are left alone.
    static void Drop(TXState* AState, bool ACommit, bool AKeepConnection);

    int SPID() { return GetSPID(); }
    TSQLConnection* SQLConnection() const { return GetSQLConnection(); }

    // Begins the transaction; the name is not used.
    void StartTransaction(const String& AStateName);
    // Whether the server still answers a query on this connection.
    bool IsAlive() { return TransactionCount() != -1; }
};

// What the system's queries and stored procedures share: they run on a connection state, read
// and set through this interface. Nothing owns an object through it.
class IState {
public:
    virtual TXState* State() const = 0;
    virtual void SetState(TXState* AState) = 0;

protected:
    ~IState() = default;
};

// The query every query class of the system descends from. It never gets a connection directly:
// it runs on a connection state, the default state until another is set.
class TBaseQuery : public TSQLQuery, public IState {
public:
    using TCreateSignatures = TSignatures<void(TComponent*), void(TComponent*, TXState*)>;

    explicit TBaseQuery(TComponent* AOwner);
    // On AState, or on the default state when AState is nil.
    TBaseQuery(TComponent* AOwner, TXState* AState);
    ~TBaseQuery() override;

    TXState* State() const override { return FState; }
    // Moves the query onto the state's connection; a prepared query is prepared again only when
    // that connection differs from its current one.
    void SetState(TXState* AState) override;
    // Refused: the connection comes from the state. The connection is changed first, then
    // Exception is raised. Nil, with which a connection detaches its datasets, only detaches.
    void SetSQLConnection(TSQLConnection* AConnection) override;
    TDataSetProvider* Provider() const { return FProvider; }
    // A flag for descendants: false after creation and again on destruction.
    bool ActiveExt() const { return FActive; }
    void SetActiveExt(bool Value) { FActive = Value; }

    // @@IDENTITY of the state's session; true when it is above 0.
    bool GetIdentity(int& IdentityValue);
    // @@ROWCOUNT of the state's session, that is of the statement last run on the state.
    bool GetRowCount(int& RowCount);

protected:
    // Descendants that edit through a provider make it read-only exactly on the default state.
    virtual void SetProviderReadOnly(bool /*ReadOnly*/) {}

    TDataSetProvider* FProvider = nullptr;  // set by descendants that edit through a client dataset
    TXState* FState = nullptr;
    bool FActive = false;
};

// A list of validation errors, in memory: one record per dataset, record number and error code,
// with the fields the error concerns.
class TValidateDataSet : public TClientDataSet {
public:
    // Defines the four required fields and opens the list empty.
    explicit TValidateDataSet(TComponent* AOwner);

    // The current record's values.
    String DataSetName() const;
    int RecordNo() const;
    int ErrorCode() const;
    // The "Fields" value; named apart from the dataset's own Fields().
    String ErrorFields() const;

    // Appends the error unless the list holds one of that dataset, record and code already.
    void ErrorAdd(const String& ADataSetName, int ARecordNo, int AErrorCode, const String& AFields);
    // Whether that error is listed; a found record becomes current.
    bool ErrorExist(const String& ADataSetName, int ARecordNo, int AErrorCode);
    // Whether any error of that dataset and record is listed; a found record becomes current.
    bool ErrorsExist(const String& ADataSetName, int ARecordNo);
    // Deletes every error of that dataset and record and answers how many there were. The names
    // compare exactly, whatever they hold; the list's filter is the same afterwards as before.
    int ErrorDeleteAll(const String& ADataSetName, int ARecordNo);
};
