#include "PoolableState.h"

#include "DefaultDbPassword.h"
#include "FileLog.h"
#include "SystemTL.h"

#include <windows.h>

namespace {

const wchar_t* const HostNameParam = L"HostName";
const wchar_t* const DatabaseParam = L"Database";
const wchar_t* const UserNameParam = L"User_Name";
const wchar_t* const PasswordParam = L"Password";
const wchar_t* const DefaultUserName = L"SYSDBA";

String ModuleFileFolder(HMODULE module) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD length = GetModuleFileNameW(module, buffer, static_cast<DWORD>(std::size(buffer)));
    if (length == 0 || length >= std::size(buffer)) return String();
    return ExtractFilePath(String(buffer, length));
}

String FileIn(const String& folder, const String& name) {
    return IncludeTrailingPathDelimiter(folder) + name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDbUserCollection

TDbUserCollection::TDbUserCollection() : TCollection(ClassOf<TDbUser>()) {}

TDbUser* TDbUserCollection::Items(int AIndex) const {
    return static_cast<TDbUser*>(TCollection::Items(AIndex));
}

TDbUser* TDbUserCollection::Current() const {
    return FIndex >= 0 && FIndex < Count() ? Items(FIndex) : nullptr;
}

int TDbUserCollection::Sync(const TStrings& AParams) {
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

int TDbUserCollection::SyncConnectionString(const String& AConnectionString) {
    TStringList params;
    params.SetDelimiter(L';');
    params.SetQuoteChar(L'"');
    params.SetDelimitedText(AConnectionString);
    return Sync(params);
}

// ---------------------------------------------------------------------------------------------
// TDbUser

TDbUser::TDbUser(TCollection* Collection) : TCollectionItem(Collection), FParams(std::make_unique<TStringList>()) {
    if (auto* users = dynamic_cast<TDbUserCollection*>(Collection)) users->SetIndex(Index());
}

TDbUser::~TDbUser() = default;

// ---------------------------------------------------------------------------------------------
// Finding the connection file

TDbUserFileSearch TDbUserFileSearch::FromProcess() {
    TDbUserFileSearch search;
    search.ExeFolder = ModuleFileFolder(nullptr);
    HMODULE self = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&ModuleFileFolder), &self))
        search.ModuleFolder = ModuleFileFolder(self);
    search.HomeFolder = GetEnvironmentVariable(L"QUORVEL_HOME");
    return search;
}

String TDbUserSys::FindDbUserFile(const TDbUserFileSearch& ASearch) {
    // An unset QUORVEL_HOME is not searched: the root of the current drive is no place to
    // pick up a connection file from.
    const String candidates[] = {
        ASearch.ExeFolder.empty() ? String() : FileIn(ASearch.ExeFolder, FileName),
        ASearch.ModuleFolder.empty() ? String() : FileIn(ASearch.ModuleFolder, FileName),
        ASearch.ExeFolder.empty() ? String() : FileIn(ASearch.ExeFolder, String(L"..\\") + FileName),
        ASearch.HomeFolder.empty() ? String() : FileIn(ASearch.HomeFolder, FileName),
    };
    for (const String& candidate : candidates)
        if (!candidate.empty() && FileExists(candidate)) return candidate;
    return String();
}

// ---------------------------------------------------------------------------------------------
// TDbUserSys

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType) {
    return Create(Collection, ADbUserFilePath, APoolType, TDbUserFileSearch::FromProcess());
}

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, const String& ADbUserFilePath, TPoolType APoolType,
                               const TDbUserFileSearch& ASearch) {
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
    try {
        return new TDbUserSys(Collection, fileName, APoolType);  // owned by the collection
    } catch (...) {
        Collection->SetIndex(previousIndex);
        throw;
    }
}

TDbUserSys::TDbUserSys(TDbUserCollection* Collection, const String& AFileName, TPoolType APoolType)
    : TDbUser(Collection) {
    FIniUserID = std::make_unique<TIniFile>(AFileName);
    TIniFile& ini = *FIniUserID;
    TStrings& params = *Params();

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
        case ptCustom:
        case ptNoHistory:
            break;
    }
    const String host = params.Values(HostNameParam);
    const String database = params.Values(DatabaseParam);
    if (host.empty() || database.empty())
        throw EQuorvelException::CreateFmt(L"TDbUserSys", L"Create", L"Required %s information is missing!\r(%s=%s; %s=%s)",
                                           {FileName, HostNameParam, host, DatabaseParam, database});

    params.SetValues(UserNameParam, ini.ReadString(L"Database", L"UserName", DefaultUserName));
    String password;
    if (ini.ValueExists(L"Database", L"PassWord"))
        password = ini.ReadString(L"Database", L"PassWord", L"");
    else
        TryReadDefaultDbPassword(password);  // the installation's setting; none leaves the line out
    params.SetValues(PasswordParam, password);
    Collection->SetIndex(Index());
}

TDbUserSys::~TDbUserSys() = default;
