#pragma once
// Connection parameter sets: server, database, login and password of the SQL Server connections,
// read from the connection file "UserId.Sys" or given as a connection string.
#include "BaseX.h"
#include "Classes.h"
#include "IniFiles.h"
#include "Poolable.h"
#include "SysUtils.h"

#include <memory>

// The kind of database a pool connects to; it selects the keys read from the connection file.
enum TPoolType { ptNormal, ptInterface, ptQuorvelOnline, ptCustom, ptNoHistory };

class TDbUser;

// Sets the lines HostName, Database, User_Name and Password of a parameter set, in this order;
// each value goes whole into its line (an empty one leaves its line out).
void SetConnectionParams(TStrings& AParams, const String& AServerName, const String& ADatabaseName,
                         const String& AUser_Name, const String& APassword);

// The list of parameter sets; one of them is current.
class TDbUserCollection : public TCollection {
public:
    TDbUserCollection();

    // Position of the current set; -1 while the list holds none.
    int Index() const { return FIndex; }
    void SetIndex(int Value) { FIndex = Value; }
    TDbUser* Items(int AIndex) const;
    // The current set, or nil.
    TDbUser* Current() const;

    // The index of the first set that has every line of AParams (names without regard to case,
    // values exactly); when none has, a copy of AParams is added as the new current set.
    int Sync(const TStrings& AParams);
    // Splits a connection string ("HostName=...;Database=...") into lines and synchronizes them.
    int SyncConnectionString(const String& AConnectionString);

private:
    int FIndex = -1;
};

// One parameter set: lines HostName, Database, User_Name and Password. A new set becomes the
// current one.
class TDbUser : public TCollectionItem {
public:
    explicit TDbUser(TCollection* Collection);
    ~TDbUser() override;

    TStrings* Params() const { return FParams.get(); }

private:
    std::unique_ptr<TStringList> FParams;
};

// Where the connection file is looked for, in this order.
struct TDbUserFileSearch {
    String ExeFolder;  // the running executable's folder, then its parent
    String ModuleFolder;  // the folder of the module that holds this code
    String HomeFolder;  // the value of QUORVEL_HOME; empty when unset

    static TDbUserFileSearch FromProcess();
};

// A parameter set read from the connection file.
class TDbUserSys : public TDbUser {
public:
    static constexpr const wchar_t* FileName = L"UserId.Sys";

    // Finds the file (an explicit ADbUserFilePath is taken as it stands) and appends the set it
    // describes to Collection as the current set. Answers nil, adding nothing, when no file is
    // found and the list already holds a set; raises when it holds none. A file that lacks the
    // server or database of the pool type raises EQuorvelException and leaves the list as it was.
    static TDbUserSys* Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType);
    static TDbUserSys* Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType,
                              const TDbUserFileSearch& ASearch);

    // The connection file's name by the search order; empty when there is none.
    static String FindDbUserFile(const TDbUserFileSearch& ASearch);

    ~TDbUserSys() override;

    TIniFile* IniUserID() const { return FIniUserID.get(); }

private:
    TDbUserSys(TDbUserCollection* Collection, const String& AFileName, TPoolType APoolType);
    std::unique_ptr<TIniFile> FIniUserID;
};

// ---------------------------------------------------------------------------------------------
// The pool of connection states

// A pool item that lends out one connection state. The state belongs to the object pool, not to
// the item, and lives as long as the object pool.
class TStateItem : public TPoolableItem {
public:
    // Creates the state (not connected) for the meta's parameters; refuses a meta whose server
    // and database differ from the current parameter set's.
    TStateItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta);
    ~TStateItem() override;

    TDbState* DbState() const { return FDbState; }
    // Whether the state has been connected once; a new named state is announced then.
    bool ConnectedOnce() const { return FConnectedOnce; }
    void SetConnectedOnce() { FConnectedOnce = true; }

private:
    TDbState* FDbState = nullptr;
    bool FConnectedOnce = false;
};

// Creates, connects, lends and takes back the connection states: the shared read-only default
// state "ReadOnly", reserved states (one per name, one taker at a time) and interchangeable range
// states. Owns the list of connection parameter sets and reads the connection file on the first
// request. Broadcasts bmStateCreated for a new named state and bmStatePoolDestroying when it goes.
class TStateCollection : public TPoolableCollection {
public:
    explicit TStateCollection(TPoolableItemClass ItemClass);
    ~TStateCollection() override;

    TDbUserCollection* DBUserList() const { return FDbUserList.get(); }

    // Creates the parameter list once; a connection string is synchronized into it, otherwise an
    // empty list is filled from the connection file.
    void Init(TPoolType APoolType, const String& ADbUserFilePath, const String& ConnectionString);
    // The same for a parameter set given line by line: no value is split, so none can add a
    // parameter of its own.
    void Init(const TStrings& AParams);

    // The default state.
    TDbState* Get(TDbAccessProviderType AProvider);
    // A named state: reserved under AName, or a free range state that takes the name.
    TDbState* Get(const String& AName, bool AReserved, TDbAccessProviderType AProvider);
    // A state of a meta made by Read, Reserve or Write, with its own parameter set (which
    // becomes the current set when it is new).
    TDbState* Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider);
    using TPoolableCollection::Get;

    // Metas of a shared read-only state, a reserved state and a range state on the given server.
    std::unique_ptr<TPoolMetaSingleton> Read(const String& AServerName, const String& ADatabaseName,
                                             const String& AUser_Name, const String& APassword) const;
    std::unique_ptr<TPoolMetaSingleton> Reserve(const String& AInstanceName, const String& AServerName,
                                                const String& ADatabaseName, const String& AUser_Name,
                                                const String& APassword) const;
    std::unique_ptr<TPoolMetaRange> Write(const String& AUsedByName, const String& AServerName,
                                          const String& ADatabaseName, const String& AUser_Name,
                                          const String& APassword) const;

    // Marks the state's item free; refuses a state that is in a transaction. The connection stays.
    void Return(TDbState* AState);
    using TPoolableCollection::Return;

private:
    // Fills a meta that has no server with the current parameter set, and names the provider.
    void FillParams(TPoolMeta& AMeta, TDbAccessProviderType AProvider) const;
    // Takes or creates the item of the meta and connects its state when needed.
    TDbState* Take(std::unique_ptr<TPoolMeta> AMeta, bool ANamed);
    void PublishCurrentParams() const;

    std::unique_ptr<TDbUserCollection> FDbUserList;
};

// The object pool's collection of states.
TStateCollection* StateCollection();
