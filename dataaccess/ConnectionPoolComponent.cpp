/*
 * Translates component calls into operations on two shared things: the collection of pooled states
 * and the static functions of TXState. Calls that receive a state pass it straight on, while calls
 * that receive a bare connection first search the collection for the item whose state runs on it.
 * The component keeps just its pool type and maximum, so the capacity it sets stays in the
 * collection when the component is gone. The application-wide instance sits in a holder that
 * start-up and clean-up both empty.
 */
#include "ConnectionPoolComponent.h"

#include "FileLog.h"
#include "ModuleRegistry.h"
#include "SystemTL.h"

namespace {

// Freed by the module's clean-up step, never by a static destructor.
constinit TStartedConstants<TConnectionPool> GConnectionPool(L"ConnectionPoolComponent");

// The pool item whose state runs on this connection, or nil.
TStateItem* ItemOfConnection(const TSQLConnection* AConnection)
{
    TStateCollection* states = StateCollection();
    for (int i = 0; i < states->Count(); ++i) {
        auto* item = static_cast<TStateItem*>(states->Items(i));
        // An item can be without a state, so that is tested before the connection is asked for.
        // The match is by address, not by name or parameters.
        if (item->DbState() && item->DbState()->GetSQLConnection() == AConnection) return item;
    }
    return nullptr;
}

}  // namespace

TConnectionPool::TConnectionPool(TComponent* AOwner) : TComponent(AOwner) {}

TConnectionPool::TConnectionPool(std::uint16_t MaxConnections, const String& DatabaseName,
                                 std::uint16_t ADefaultLockTimeOut, TPoolType APoolType)
    : TConnectionPool(L"", MaxConnections, DatabaseName, ADefaultLockTimeOut, APoolType)
{}

TConnectionPool::TConnectionPool(const String& UserIDFilePath, std::uint16_t MaxConnections, const String& DatabaseName,
                                 std::uint16_t, TPoolType APoolType)
    : TComponent(nullptr), FPoolType(APoolType), FMaxConnections(MaxConnections)
{
    // Set on the shared collection, not on this object: creating a second component changes the
    // capacity for users of the first one too.
    StateCollection()->SetCapacity(MaxConnections);
    if (APoolType != ptCustom && FileLogger)
        FileLogger->LogSourceValues(llInfo, ClassName() + L".Create", L"", L"UserIdPath;DatabaseName",
                                    {UserIDFilePath, DatabaseName}, true);
}

std::unique_ptr<TConnectionPool> TConnectionPool::CreateCustom(std::uint16_t AMaxConnections, const String& AHostName,
                                                               const String& ADatabaseName, const String& AUserName,
                                                               const String& APassword,
                                                               std::uint16_t ADefaultLockTimeOut)
{
    // Line by line, not as a connection string: a value holding ";", a blank or a quote stays whole.
    TStringList params;
    SetConnectionParams(params, AHostName, ADatabaseName, AUserName, APassword);
    // The parameter set reaches the shared collection before the component exists. The constructor
    // called next adds the capacity and, being given ptCustom, writes no log line.
    StateCollection()->Init(params);
    return std::make_unique<TConnectionPool>(L"", AMaxConnections, ADatabaseName, ADefaultLockTimeOut, ptCustom);
}

TSQLConnection* TConnectionPool::GetConnection(const String&, int)
{
    throw EQuorvelException(ClassName(), L"GetConnection", L"Unsupported method");
}

TSQLConnection* TConnectionPool::GetConnection_(const String& AConnectionName, bool, bool, int ALockTimeOut, bool&)
{
    // Ends in the exception of GetConnection, so the by-reference flag is never written.
    return GetConnection(AConnectionName, ALockTimeOut);
}

TSQLConnection* TConnectionPool::GetConnectionReadonly(int ALockTimeOut) { return GetConnection(L"", ALockTimeOut); }

TXState* TConnectionPool::StateGetReadOnly(int) { return TXState::GetDefaultState(); }

TXState* TConnectionPool::StateGet(const String& AConnectionName, int, bool StartTransaction, bool Reserved,
                                   TTransIsolationLevel)
{
    return TXState::Get(AConnectionName, nullptr, StartTransaction, Reserved);
}

bool TConnectionPool::StateReserve(const String& AConnectionName)
{
    try {
        // No transaction is requested here, and the first false given to Drop selects rollback, so
        // a reservation never commits anything.
        TXState* state = TXState::Get(AConnectionName, nullptr, false, true);
        TXState::Drop(state, false, false);
        return true;
    } catch (...) {
        // The handler covers both taking and giving back, and the reason for a failure is not
        // kept.
        return false;
    }
}

void TConnectionPool::StateDrop(TXState* State, bool Commit) { TXState::Drop(State, Commit, false); }

void TConnectionPool::StateTransactionStart(TXState* State) { State->StartTransaction(L""); }

void TConnectionPool::StateTransactionEnd(TXState* State, bool Commit)
{
    // Ends the transaction only; the state stays with the caller, unlike StateDrop, which also
    // gives it back.
    if (Commit)
        State->Commit();
    else
        State->RollBack();
}

// The default state is created and connected on demand, so even this question can open a
// connection. The same holds for the server name, the server time and IsDefaultConnectionAlive.
String TConnectionPool::GetDatabaseName() { return TXState::GetDefaultState()->GetDatabaseName(); }

String TConnectionPool::GetServerName() { return TXState::GetDefaultState()->GetServerName(); }

TDateTime TConnectionPool::GetServerDateTime() { return TXState::GetDefaultState()->GetServerDateTime(); }

int TConnectionPool::GetSPID(TXState* AState) { return AState->SPID(); }

int TConnectionPool::GetSPID(TSQLConnection* ASQLConnection)
{
    TStateItem* item = ItemOfConnection(ASQLConnection);
    return item ? item->DbState()->GetSPID() : 0;
}

bool TConnectionPool::InUse(TSQLConnection* ASQLConnection)
{
    TStateItem* item = ItemOfConnection(ASQLConnection);
    return item && item->PoolMeta()->InUse();
}

bool TConnectionPool::IsConnectionAlive(TSQLConnection* ASQLConnection)
{
    TStateItem* item = ItemOfConnection(ASQLConnection);
    // Asks the state whether it is connected; the server query behind TXState::IsAlive is not used
    // here.
    return item && item->DbState()->Connected();
}

void TConnectionPool::DropConnection(TSQLConnection* SQLConnection)
{
    // A connection of no pooled state is ignored. The state goes directly to the collection, not
    // through TXState::Drop, which ends the transaction first.
    if (TStateItem* item = ItemOfConnection(SQLConnection)) StateCollection()->Return(item->DbState());
}

bool TConnectionPool::IsDefaultConnectionAlive(bool) { return TXState::GetDefaultState()->Connected(); }

void TConnectionPool::SetConnectionDefaults(TXState*, int) {}

void TConnectionPool::SetSPID(TXState*) {}

TConnectionPool* ConnectionPool() { return GConnectionPool.Find(); }

void SetConnectionPool(std::unique_ptr<TConnectionPool> APool) { GConnectionPool.Set(std::move(APool)); }

void ConnectionPoolComponentStartup() { GConnectionPool.Clear(); }

// The states stay: they belong to the object pool.
void ConnectionPoolComponentCleanup() { GConnectionPool.Clear(); }

namespace {
// Constructing this object during static initialisation registers both steps; nothing else refers
// to it.
const TModuleRegistration Registration(TModulePlace::ConnectionPoolComponent, &ConnectionPoolComponentStartup,
                                       &ConnectionPoolComponentCleanup);
}
