/*
 * Keeps the list of connection parameter sets and lends out pooled database states built from
 * them. A request first makes sure the list holds a set, taken from a connection string or the
 * connection file, and publishes the current one. It then completes a meta with server and
 * provider, finds or creates the pool item for it and connects that item's state before handing it
 * out. The current index of the list ties these steps together: adding a set moves it, metas
 * without a server are filled from it, and a new item is checked against it.
 */
#include "PoolableState.h"

#include "DbAdaptDBX.h"
#include "DefaultDbPassword.h"
#include "FileLog.h"
#include "QuorvelBroadcaster.h"
#include "ScopeGuard.h"
#include "SystemTL.h"

#include <windows.h>

namespace {

const wchar_t* const HostNameParam = L"HostName";
const wchar_t* const DatabaseParam = L"Database";
const wchar_t* const UserNameParam = L"User_Name";
const wchar_t* const PasswordParam = L"Password";
const wchar_t* const DefaultUserName = L"SYSDBA";
const wchar_t* const ProviderParam = L"DbAccessProvider";
// The unnamed Get and Read both build their shared singleton under this name.
const wchar_t* const DefaultStateName = L"ReadOnly";
// Each state's connection time-out, whatever the pool was created with.
const int StateLockTimeOut = 1000;

String ModuleFileFolder(HMODULE module)
{
    wchar_t buffer[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(module, buffer, static_cast<DWORD>(std::size(buffer)));
    // GetModuleFileNameW returns the buffer size when it cuts a path short, here 520, so a path
    // that does not fit counts as unknown instead of yielding a wrong folder.
    if (length == 0 || length >= std::size(buffer)) return String();
    return ExtractFilePath(String(buffer, length));
}

String FileIn(const String& folder, const String& name) { return IncludeTrailingPathDelimiter(folder) + name; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDbUserCollection

TDbUserCollection::TDbUserCollection() : TCollection(ClassOf<TDbUser>()) {}

TDbUser* TDbUserCollection::Items(int AIndex) const { return static_cast<TDbUser*>(TCollection::Items(AIndex)); }

// Testing both ends covers the initial -1 as well as an index left past the end of the list.
TDbUser* TDbUserCollection::Current() const { return FIndex >= 0 && FIndex < Count() ? Items(FIndex) : nullptr; }

// The comparison runs one way: a set may hold more lines than AParams and still match.
// HostName=A;Database=B matches a set that also has a User_Name line, whereas a line the set lacks
// rules it out. Empty AParams match the first set, if there is one. A match only answers its
// index; the current index moves only when a set is added.
int TDbUserCollection::Sync(const TStrings& AParams)
{
    for (int i = 0; i < Count(); ++i) {
        const TStrings& set = *Items(i)->Params();
        bool matches = true;
        for (int line = 0; line < AParams.Count() && matches; ++line) {
            const int at = set.IndexOfName(AParams.Names(line));
            matches = at >= 0 && set.ValueFromIndex(at) == AParams.ValueFromIndex(line);
        }
        if (matches) return i;
    }
    auto* added = new TDbUser(this);  // owned by the collection; now the current set
    added->Params()->Assign(&AParams);
    return added->Index();
}

// Quoting keeps a semicolon inside an item: HostName=A;"Password=x;y" becomes two lines, not
// three.
int TDbUserCollection::SyncConnectionString(const String& AConnectionString)
{
    TStringList params;
    params.SetDelimiter(L';');
    params.SetQuoteChar(L'"');
    params.SetDelimitedText(AConnectionString);
    return Sync(params);
}

// ---------------------------------------------------------------------------------------------
// TDbUser

TDbUser::TDbUser(TCollection* Collection) : TCollectionItem(Collection), FParams(std::make_unique<TStringList>())
{
    // The base constructor has already put the item into the collection, so Index() is valid here.
    // A collection of another class has no current index and is left alone.
    if (auto* users = dynamic_cast<TDbUserCollection*>(Collection)) users->SetIndex(Index());
}

TDbUser::~TDbUser() = default;

// ---------------------------------------------------------------------------------------------
// Finding the connection file

TDbUserFileSearch TDbUserFileSearch::FromProcess()
{
    TDbUserFileSearch search;
    search.ExeFolder = ModuleFileFolder(nullptr);
    HMODULE self = nullptr;
    // The address of a function compiled into this module identifies the module, which may be a
    // library and not the executable. The reference count stays unchanged, so no FreeLibrary is
    // due. If the lookup fails, ModuleFolder stays empty and the search skips it.
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&ModuleFileFolder), &self))
        search.ModuleFolder = ModuleFileFolder(self);
    search.HomeFolder = GetEnvironmentVariable(L"QUORVEL_HOME");
    return search;
}

String TDbUserSys::FindDbUserFile(const TDbUserFileSearch& ASearch)
{
    // An unset QUORVEL_HOME is not searched: the root of the current drive is no place to
    // pick up a connection file from.
    const String candidates[] = {
        ASearch.ExeFolder.empty() ? String() : FileIn(ASearch.ExeFolder, FileName),
        ASearch.ModuleFolder.empty() ? String() : FileIn(ASearch.ModuleFolder, FileName),
        ASearch.ExeFolder.empty() ? String() : FileIn(ASearch.ExeFolder, String(L"..\\") + FileName),
        ASearch.HomeFolder.empty() ? String() : FileIn(ASearch.HomeFolder, FileName),
    };
    // The array order is the precedence: the first existing file wins, and an empty entry stands
    // for an unknown folder.
    for (const String& candidate : candidates)
        if (!candidate.empty() && FileExists(candidate)) return candidate;
    return String();
}

// ---------------------------------------------------------------------------------------------
// TDbUserSys

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType)
{
    return Create(Collection, ADbUserFilePath, APoolType, TDbUserFileSearch::FromProcess());
}

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType,
                               const TDbUserFileSearch& ASearch)
{
    // An explicit path is not tested for existence here. The ini reads of an absent file give
    // their defaults, so the constructor then refuses the set for its missing server.
    const String fileName = ADbUserFilePath.empty() ? FindDbUserFile(ASearch) : ADbUserFilePath;
    if (fileName.empty()) {
        if (Collection->Current()) return nullptr;
        throw Exception(L"TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, "
                        L"parent folder or 'QUORVEL_HOME' Env var!");
    }
    if (FileLogger)
        FileLogger->LogSourceValues(llInfo, L"TDbUserSys.Create.GetDbUserFilePath", L"", L"DbUserFileName;PoolType",
                                    {fileName, static_cast<int>(APoolType)}, true);
    // A refused set leaves the list as it was: the failed item leaves the collection with its
    // destruction, and the current set is put back.
    const int previousIndex = Collection->Index();
    // The TDbUser constructor moves the index to the new item before the file is read. With two
    // sets and index 0, a failing third set would leave the index at 2, where no item remains;
    // this puts back 0.
    const TScopeFailure restoreIndex([&] { Collection->SetIndex(previousIndex); });
    return new TDbUserSys(Collection, fileName, APoolType);  // owned by the collection
}

TDbUserSys::TDbUserSys(TDbUserCollection* Collection, const String& AFileName, TPoolType APoolType)
    : TDbUser(Collection)
{
    FIniUserID = std::make_unique<TIniFile>(AFileName);
    TIniFile& ini = *FIniUserID;
    TStrings& params = *Params();

    // Normal and interface pools share the server key and differ only in the database key; the
    // online pool has a section of its own.
    switch (APoolType) {
        case ptNormal:
            params.SetValues(HostNameParam, ini.ReadString(L"Database", L"ServerName", L""));
            params.SetValues(DatabaseParam, ini.ReadString(L"Database", L"DatabaseName", L""));
            break;
        case ptInterface:
            params.SetValues(HostNameParam, ini.ReadString(L"Database", L"ServerName", L""));
            params.SetValues(DatabaseParam, ini.ReadString(L"Database", L"IntDatabaseName", L""));
            break;
        case ptQuorvelOnline:
            params.SetValues(HostNameParam, ini.ReadString(L"Online", L"ServerName", L""));
            params.SetValues(DatabaseParam, ini.ReadString(L"Online", L"DatabaseName", L""));
            break;
        // These kinds read no keys, so host and database stay empty and the check below raises for
        // them.
        case ptCustom:
        case ptNoHistory: break;
    }
    const String host = params.Values(HostNameParam);
    const String database = params.Values(DatabaseParam);
    if (host.empty() || database.empty())
        throw EQuorvelException::CreateFmt(L"TDbUserSys", L"Create",
                                           L"Required %s information is missing!\r(%s=%s; %s=%s)",
                                           {FileName, HostNameParam, host, DatabaseParam, database});

    // The login is read from the Database section for every pool type, including the one whose
    // server comes from the Online section.
    params.SetValues(UserNameParam, ini.ReadString(L"Database", L"UserName", DefaultUserName));
    String password;
    // Testing for the key separates an empty password from an absent one: only an absent key falls
    // back to the default password.
    if (ini.ValueExists(L"Database", L"PassWord"))
        password = ini.ReadString(L"Database", L"PassWord", L"");
    else
        TryReadDefaultDbPassword(password);  // the installation's setting; none leaves the line out
    params.SetValues(PasswordParam, password);
    Collection->SetIndex(Index());
}

TDbUserSys::~TDbUserSys() = default;

// ---------------------------------------------------------------------------------------------
// TStateItem

namespace {

// The Get methods call this before Init, so a refused provider changes neither the parameter list
// nor the pool.
void CheckProvider(TDbAccessProviderType AProvider, const wchar_t* AClassName, const wchar_t* AMethod)
{
    if (AProvider != daptDbx)
        throw EQuorvelException(AClassName, AMethod,
                                L"No connection state exists for the provider " + DbAccessProviderName(AProvider) +
                                    L".");
}

// A range meta fails the cast and so answers false, like a singleton that is not shared.
bool IsSharedSingleton(const TPoolMeta* AMeta)
{
    const auto* singleton = dynamic_cast<const TPoolMetaSingleton*>(AMeta);
    return singleton && singleton->Shared();
}

// Being a template, it hands back the same meta type it was given, so Read and Reserve keep a
// singleton and Write a range.
template <class TMeta>
std::unique_ptr<TMeta> WithServer(std::unique_ptr<TMeta> AMeta, const String& AServerName, const String& ADatabaseName,
                                  const String& AUser_Name, const String& APassword)
{
    SetConnectionParams(*AMeta->Params(), AServerName, ADatabaseName, AUser_Name, APassword);
    return AMeta;
}

}  // namespace

void SetConnectionParams(TStrings& AParams, const String& AServerName, const String& ADatabaseName,
                         const String& AUser_Name, const String& APassword)
{
    AParams.SetValues(HostNameParam, AServerName);
    AParams.SetValues(DatabaseParam, ADatabaseName);
    AParams.SetValues(UserNameParam, AUser_Name);
    AParams.SetValues(PasswordParam, APassword);
}

TStateItem::TStateItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta)
    : TPoolableItem(Collection, std::move(APoolMeta), ClassOf<TStateItem>())
{
    const TStrings& meta = *PoolMeta()->Params();
    const auto* states = dynamic_cast<TStateCollection*>(Collection);
    const TDbUser* current = states && states->DBUserList() ? states->DBUserList()->Current() : nullptr;
    // The check applies only when a set is current and the meta names both server and database.
    // Values are compared exactly, so SRV1 and srv1 count as different servers.
    if (current && meta.IndexOfName(HostNameParam) >= 0 && meta.IndexOfName(DatabaseParam) >= 0) {
        const String host = meta.Values(HostNameParam);
        const String database = meta.Values(DatabaseParam);
        const String currentHost = current->Params()->Values(HostNameParam);
        const String currentDatabase = current->Params()->Values(DatabaseParam);
        if (host != currentHost || database != currentDatabase)
            throw EQuorvelException::CreateFmt(
                L"TStateItem", L"Create",
                L"DbUser at current index does not mach metadata (Meta: Host=%s; Db=%s; DbUser: Index=%d; Host=%s; Db=%s)",
                {host, database, states->DBUserList()->Index(), currentHost, currentDatabase});
    }

    // The work is done on a copy because the provider line is removed below, while the meta in the
    // pool has to keep it.
    TStringList params;
    params.Assign(&meta);
    const String provider = params.Values(ProviderParam);
    if (provider != DbAccessProviderName(daptDbx))
        throw EQuorvelException(L"TStateItem", L"Create",
                                L"No connection state exists for the provider " + provider + L".");
    // The unique_ptr owns the state until the object pool has taken it, so an exception during
    // setup destroys it.
    auto state = std::make_unique<TPSQLConnection>(nullptr);
    state->SetPoolStateItem(this);
    // The line is sure to exist, since the provider check above has just matched its value.
    params.Delete(params.IndexOfName(ProviderParam));
    state->SetupConnection(IntToStr(ID()), &params, IsSharedSingleton(PoolMeta()), StateLockTimeOut);
    GetPool()->InsertComponent(state.get());  // the object pool owns its states
    FDbState = state.release();
}

TStateItem::~TStateItem()
{
    // The state outlives its item. Without clearing the back pointer, a later Return of that state
    // would follow it to a destroyed item.
    if (FDbState) FDbState->SetPoolStateItem(nullptr);
}

// ---------------------------------------------------------------------------------------------
// TStateCollection

TStateCollection::TStateCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass) { SetCapacity(30); }

TStateCollection::~TStateCollection()
{
    // Listeners are told first, while the items and the parameter list still exist.
    GetBroadcaster()->Notify(bmStatePoolDestroying, this);
    // The published pointer refers to a set inside FDbUserList, so it is withdrawn before the list
    // is freed.
    SetCurrentStateParams(nullptr);
    FDbUserList.reset();
    while (Count() > 0) Delete(Count() - 1);
}

void TStateCollection::Init(TPoolType APoolType, const String& ADbUserFilePath, const String& ConnectionString)
{
    if (!FDbUserList) FDbUserList = std::make_unique<TDbUserCollection>();
    // Pool type and file path count only while the list is empty and no connection string is
    // given. The Get methods pass ptNormal, so an Init for another pool type has to come before
    // the first Get.
    if (!ConnectionString.empty())
        FDbUserList->SyncConnectionString(ConnectionString);
    else if (FDbUserList->Count() == 0)
        TDbUserSys::Create(FDbUserList.get(), ADbUserFilePath, APoolType);
    PublishCurrentParams();
}

void TStateCollection::Init(const TStrings& AParams)
{
    if (!FDbUserList) FDbUserList = std::make_unique<TDbUserCollection>();
    FDbUserList->Sync(AParams);
    PublishCurrentParams();
}

// Runs after each step that may have changed the current set, and publishes null when there is
// none.
void TStateCollection::PublishCurrentParams() const
{
    const TDbUser* current = FDbUserList ? FDbUserList->Current() : nullptr;
    SetCurrentStateParams(current ? current->Params() : nullptr);
}

void TStateCollection::FillParams(TPoolMeta& AMeta, TDbAccessProviderType AProvider) const
{
    TStrings& params = *AMeta.Params();
    // Assign replaces all lines of the meta, so it runs only when no server is named, and the
    // provider line is set after it or it would be lost.
    if (params.IndexOfName(HostNameParam) < 0) {
        const TDbUser* current = FDbUserList ? FDbUserList->Current() : nullptr;
        if (current) params.Assign(current->Params());
    }
    params.SetValues(ProviderParam, DbAccessProviderName(AProvider));
}

TDbState* TStateCollection::Get(TDbAccessProviderType AProvider)
{
    CheckProvider(AProvider, L"TStateCollection", L"Get");
    Init(ptNormal, L"", L"");
    std::unique_ptr<TPoolMeta> meta = TPoolMetaFactory::Singleton(DefaultStateName, true);
    FillParams(*meta, AProvider);
    // The default state is passed as unnamed, so its first connection is not announced.
    return Take(std::move(meta), false);
}

TDbState* TStateCollection::Get(const String& AName, bool AReserved, TDbAccessProviderType AProvider)
{
    CheckProvider(AProvider, L"TStateCollection", L"Get");
    Init(ptNormal, L"", L"");
    std::unique_ptr<TPoolMeta> meta;
    if (AReserved)
        meta = TPoolMetaFactory::Singleton(AName, false);
    else
        meta = TPoolMetaFactory::Range(AName, 0, false, 0, 0);
    FillParams(*meta, AProvider);
    return Take(std::move(meta), true);
}

TDbState* TStateCollection::Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider)
{
    CheckProvider(AProvider, L"TStateCollection", L"Get");
    Init(ptNormal, L"", L"");
    // Sync comes before the provider line is added: the stored sets carry no such line, so with it
    // none of them would match. A new set becomes current here, which lets the server check in
    // TStateItem pass.
    FDbUserList->Sync(*AItemMeta->Params());
    PublishCurrentParams();
    AItemMeta->Params()->SetValues(ProviderParam, DbAccessProviderName(AProvider));
    return Take(std::move(AItemMeta), true);
}

TDbState* TStateCollection::Take(std::unique_ptr<TPoolMeta> AMeta, bool ANamed)
{
    TPoolableItem* found = TPoolableCollection::Get(ClassOf<TStateItem>(), AMeta);
    auto* item = found ? static_cast<TStateItem*>(found) : new TStateItem(this, std::move(AMeta));  // joins the pool
    TDbState* state = item->DbState();
    // A state still connected from an earlier use has already been sent its defaults and goes out
    // as it is.
    if (state->Connected()) return state;
    try {
        state->SetConnectedValue(true);
        state->SetExplicitDefaults();
    } catch (...) {
        // The caller never gets the state, so nobody could give it back: it is free again, and
        // closed, so that the next taker connects it and sends the defaults.
        try {
            // An error while closing is swallowed so that the caller sees the original connection
            // error, which the bare throw passes on.
            state->SetConnectedValue(false);
        } catch (...) {
        }
        TPoolableCollection::Return(item);
        throw;
    }
    // A new named state is announced when it first connects, also when an earlier call created
    // it and failed to connect it; a state connected again later is not announced again.
    const bool firstConnection = !item->ConnectedOnce();
    // The flag is set only after firstConnection has been read; the other way round no state would
    // ever be announced.
    item->SetConnectedOnce();
    if (ANamed && firstConnection) GetBroadcaster()->Notify(bmStateCreated, state);
    return state;
}

std::unique_ptr<TPoolMetaSingleton> TStateCollection::Read(const String& AServerName, const String& ADatabaseName,
                                                           const String& AUser_Name, const String& APassword) const
{
    return WithServer(TPoolMetaFactory::Singleton(DefaultStateName, true), AServerName, ADatabaseName, AUser_Name,
                      APassword);
}

std::unique_ptr<TPoolMetaSingleton> TStateCollection::Reserve(const String& AInstanceName, const String& AServerName,
                                                              const String& ADatabaseName, const String& AUser_Name,
                                                              const String& APassword) const
{
    return WithServer(TPoolMetaFactory::Singleton(AInstanceName, false), AServerName, ADatabaseName, AUser_Name,
                      APassword);
}

std::unique_ptr<TPoolMetaRange> TStateCollection::Write(const String& AUsedByName, const String& AServerName,
                                                        const String& ADatabaseName, const String& AUser_Name,
                                                        const String& APassword) const
{
    // Uses the same range arguments as the unreserved named Get; only the server values are added.
    return WithServer(TPoolMetaFactory::Range(AUsedByName, 0, false, 0, 0), AServerName, ADatabaseName, AUser_Name,
                      APassword);
}

void TStateCollection::Return(TDbState* AState)
{
    // AState must not be null. The check comes before the item is freed, so a state with an open
    // transaction stays with its taker.
    if (AState->InTransaction())
        throw EQuorvelException(L"TStateCollection", L"Return",
                                L"You cannot drop a state (" + AState->GetTitle() + L") which is in a transaction!");
    // A state whose item has been destroyed has a null back pointer; the cast then gives null and
    // nothing is returned.
    if (auto* item = dynamic_cast<TCollectionItem*>(AState->PoolStateItem())) TPoolableCollection::Return(item);
}

TStateCollection* StateCollection()
{
    return static_cast<TStateCollection*>(GetPool()->GetCollection(ClassOf<TStateCollection>()));
}
