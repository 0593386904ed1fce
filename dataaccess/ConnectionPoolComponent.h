#pragma once
// The connection-pool component: a component facade over the pool of connection states. Creating
// it sets the pool's capacity; its operations hand states out and take them back through TXState.
#include "BaseX.h"
#include "Classes.h"
#include "PoolableState.h"
#include "SQLConnection.h"
#include "SysUtils.h"

#include <cstdint>
#include <memory>

class TConnectionPool : public TComponent {
public:
    // A plain component: the pool's capacity is left as it is.
    explicit TConnectionPool(TComponent* AOwner);
    TConnectionPool(std::uint16_t MaxConnections, const String& DatabaseName, std::uint16_t ADefaultLockTimeOut,
                    TPoolType APoolType);
    // Without owner; the pool of states gets the capacity MaxConnections. The path and the
    // database name only reach the log, the lock time-out is not used: every state gets 1000.
    TConnectionPool(const String& UserIDFilePath, std::uint16_t MaxConnections, const String& DatabaseName,
                    std::uint16_t ADefaultLockTimeOut, TPoolType APoolType);
    // A pool whose parameter set is the one given, not the connection file's.
    static std::unique_ptr<TConnectionPool> CreateCustom(std::uint16_t AMaxConnections, const String& AHostName,
                                                         const String& ADatabaseName, const String& AUserName,
                                                         const String& APassword, std::uint16_t ADefaultLockTimeOut);

    TPoolType PoolType() const { return FPoolType; }
    std::uint16_t MaxConnections() const { return FMaxConnections; }

    // Connections are only handed out inside states: these raise EQuorvelException.
    TSQLConnection* GetConnection(const String& AConnectionName, int ALockTimeOut);
    TSQLConnection* GetConnection_(const String& AConnectionName, bool ReadOnlyAccess, bool Reserved, int ALockTimeOut,
                                   bool& UpdatePersonnelLogInfo);
    TSQLConnection* GetConnectionReadonly(int ALockTimeOut);

    // The default state; the time-out is not used.
    TXState* StateGetReadOnly(int ALockTimeOut);
    // A named state (TXState::Get); time-out and isolation level are not used.
    TXState* StateGet(const String& AConnectionName, int ALockTimeOut, bool StartTransaction, bool Reserved,
                      TTransIsolationLevel AIsolationLevel);
    // Takes the reserved state of that name and gives it back at once; false when either failed.
    bool StateReserve(const String& AConnectionName);
    void StateDrop(TXState* State, bool Commit);
    void StateTransactionStart(TXState* State);
    void StateTransactionEnd(TXState* State, bool Commit);

    // The current parameter set's database and server.
    String GetDatabaseName();
    String GetServerName();
    static TDateTime GetServerDateTime();

    int GetSPID(TXState* AState);
    // By the pooled state whose connection this is: its process id (0 for no pooled state),
    // whether it is taken, whether it is connected, and giving it back.
    int GetSPID(TSQLConnection* ASQLConnection);
    bool InUse(TSQLConnection* ASQLConnection);
    bool IsConnectionAlive(TSQLConnection* ASQLConnection);
    void DropConnection(TSQLConnection* SQLConnection);
    // Whether the default state is connected; the flag is not used.
    bool IsDefaultConnectionAlive(bool ACallReconnect);

    // The states send their own defaults: these do nothing.
    void SetConnectionDefaults(TXState* AState, int ALockTimeOut);
    void SetSPID(TXState* AState);

private:
    TPoolType FPoolType = ptNormal;
    std::uint16_t FMaxConnections = 0;
};

// The application's connection pool, nil until one is set. The module owns it: setting another
// frees the previous one, and the module's clean-up step frees it.
TConnectionPool* ConnectionPool();
void SetConnectionPool(std::unique_ptr<TConnectionPool> APool);

void ConnectionPoolComponentStartup();
void ConnectionPoolComponentCleanup();
