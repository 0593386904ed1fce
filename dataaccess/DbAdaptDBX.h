#pragma once
// The connection state over a dbExpress connection to SQL Server, and its savepoints.
#include "BaseX.h"

#include <memory>

class TDBXTransaction;
class TSQLConnection;
class TPDbxNestedTransaction;

// A connection parameter's value as the connection takes it: connection files may write names in
// square brackets ([Hotel]), so every bracket is removed.
String ConnectionParamValue(String value);

class TPSQLConnection : public TXState {
public:
    explicit TPSQLConnection(TComponent* AOwner);
    ~TPSQLConnection() override;

    bool GetConnected() const override;
    // Closing also forgets the cached server process id.
    void SetConnected(bool Value) override;
    String GetConnectString() const override;
    void SetConnectString(const String& Value) override;
    TStrings* GetParams() const override;
    void SetParams(const TStrings* Value) override;

    // The server process id, read once per connection.
    int GetSPID() override;
    TSQLConnection* GetSQLConnection() const override { return FSQLConnection; }
    TNestedTransaction* GetNestedTran() override;

    // Begins a dirty-read transaction unless one is open.
    void BeginTrans() override;
    void Cancel() override;
    // Commits on a writeable state; on a read-only one the transaction stays open.
    void Commit() override;
    void RollBack() override;
    // When permitted, closes and reopens the connection and sends the defaults again.
    void Reconnect() override;
    void SetupConnection(const String& AConnectionName, const TStrings* Params, bool ReadOnly,
                         int ALockTimeOut) override;
    void SetExplicitDefaults() override;
    int Execute(const String& SQL) override;
    TDateTime GetServerDateTime() override;
    bool InTransaction() const override;
    // @@TRANCOUNT of the session; -1 when the server does not answer.
    int TransactionCount() override;

private:
    // Empties the list of savepoints: the transaction they belonged to has ended.
    void ForgetSavepoints();

    int FSPID = 0;
    TSQLConnection* FSQLConnection;  // owned as a component of this state
    TDBXTransaction* FTransaction = nullptr;
    std::unique_ptr<TPDbxNestedTransaction> FNestedTransaction;
};

class TPDbxNestedTransaction : public TNestedTransaction {
public:
    TDbState* State() const { return FState; }
    void SetState(TDbState* Value) { FState = Value; }

    // Sets the savepoint "Level<n>", n the number of savepoints already open.
    void BeginTran() override;
    // Forgets the newest savepoint; its work stays part of the enclosing transaction.
    void Commit() override;
    // Rolls back to the newest savepoint and forgets it, also when the statement fails.
    void Rollback() override;

private:
    TDbState* FState = nullptr;
};
