#pragma once
// Connection parameter sets: server, database, login and password of the SQL Server connections,
// read from the connection file "UserId.Sys" or given as a connection string.
#include "Classes.h"
#include "IniFiles.h"
#include "SysUtils.h"

#include <memory>

// The kind of database a pool connects to; it selects the keys read from the connection file.
enum TPoolType { ptNormal, ptInterface, ptQuorvelOnline, ptCustom, ptNoHistory };

class TDbUser;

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
    String ExeFolder;     // the running executable's folder, then its parent
    String ModuleFolder;  // the folder of the module that holds this code
    String HomeFolder;    // the value of QUORVEL_HOME; empty when unset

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
