#include "DemoFolderSteps.h"

#include "ComApartment.h"
#include "FileCL.h"
#include "IniFiles.h"
#include "Registry.h"
#include "WinHandles.h"

#include <shellapi.h>
#include <shlobj.h>

namespace {

const wchar_t* const TemplatesFolder = L"Templates";
const wchar_t* const ShellFoldersKey = L"\\Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t* const QuickLaunchKey = L"\\Software\\MicroSoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";

// The shell folder values of the shortcut locations; location 1 lives under its own key.
const wchar_t* const LocationValues[] = {L"Desktop",  L"Quick Launch", L"SendTo",   L"Start Menu",
                                         L"Personal", L"StartUp",      L"Programs", L"Favorites"};

// Program files only; a name taken in the target gets a new one instead of being overwritten.
constexpr FILEOP_FLAGS TopLevelCopyFlags = FOF_FILESONLY | FOF_NOCONFIRMATION | FOF_RENAMEONCOLLISION;
// The same with subfolders and their contents.
constexpr FILEOP_FLAGS TreeCopyFlags = FOF_NOCONFIRMATION | FOF_RENAMEONCOLLISION;

String FullFolder(const String& folder) { return IncludeTrailingPathDelimiter(ExpandFileName(folder)); }

String ShellFolderOfLocation(int location)
{
    if (location < 0 || location >= static_cast<int>(std::size(LocationValues))) return String();
    try {
        TRegistry registry(KEY_READ);
        if (!registry.OpenKeyReadOnly(location == 1 ? QuickLaunchKey : ShellFoldersKey)) return String();
        return registry.ReadString(LocationValues[location]);
    } catch (const Exception&) {
        return String();  // a value of another type names no folder
    }
}

void DeleteInterfaceLibraries(const String& folder)
{
    WIN32_FIND_DATAW entry;
    const TFindHandle find(FindFirstFileW((folder + InterfaceLibraryMask).c_str(), &entry));
    if (find) {
        do {
            DeleteFileW((folder + entry.cFileName).c_str());
        } while (FindNextFileW(find.Get(), &entry));
    }
    for (const wchar_t* library : InterfaceLibraries) DeleteFileW((folder + library).c_str());
}

}  // namespace

TDemoFolderSteps::TDemoFolderSteps(const TDemoSettings& settings, HWND owner)
    : FDriftFolder(FullFolder(settings.DriftPath)), FDemoFolder(FullFolder(settings.DemoPath)), FOwner(owner)
{}

void TDemoFolderSteps::CheckFolders() const
{
    // The shell's operations would take a wildcard for every folder it matches.
    for (const String& folder : {FDemoFolder, FDriftFolder})
        if (TFileCL::HasWildcard(folder))
            throw EDemoFolderError(
                L"The folder %s holds a wildcard (* or ?): name one folder. Nothing was deleted or copied.", {folder});
    if (!TFileCL::FolderIsReachable(FDemoFolder))
        throw EDemoFolderError(L"The demo folder %s cannot be reached: its drive or share does not exist. Nothing was "
                               L"deleted or copied.",
                               {FDemoFolder});
    if (TFileCL::FolderIsWithin(FDemoFolder, FDriftFolder) || TFileCL::FolderIsWithin(FDriftFolder, FDemoFolder))
        throw EDemoFolderError(
            L"The demo folder %s and the production folder %s overlap: the demo folder must neither be the "
            L"production folder, nor hold it, nor lie inside it. Nothing was deleted or copied.",
            {FDemoFolder, FDriftFolder});
}

bool TDemoFolderSteps::DeleteOldDemoFiles() const
{
    CheckFolders();
    return TFileCL::DeleteFolder(FDemoFolder, true);
}

void TDemoFolderSteps::CopyExeFiles() const
{
    CheckFolders();
    try {
        ForceDirectories(FDemoFolder);
    } catch (const Exception&) {
        // the shell's copy reports a folder it cannot make in its own way
    }
    const String demoTarget = ExcludeTrailingPathDelimiter(FDemoFolder);
    ShellFileOperation(FOwner, FO_COPY, FDriftFolder + L"*.*", &demoTarget, TopLevelCopyFlags);

    const String templates = FDriftFolder + TemplatesFolder;
    if (DirectoryExists(templates)) {
        const String demoTemplates = FDemoFolder + TemplatesFolder;
        // The shell's copy makes a missing target folder only for short names.
        CreateDirectoryW(demoTemplates.c_str(), nullptr);
        ShellFileOperation(FOwner, FO_COPY, templates + L"\\*.*", &demoTemplates, TreeCopyFlags);
    }
    DeleteInterfaceLibraries(FDemoFolder);
}

void TDemoFolderSteps::CreateDemoUserIdFile(const String& demoDatabase) const
{
    TIniFile userId(FDemoFolder + DemoUserIdFileName);
    userId.WriteString(L"Database", L"DatabaseName", demoDatabase);
    userId.UpdateFile();
}

bool TDemoFolderSteps::CreateDesktopIcon(int iconIndex) const
{
    return CreateShortcut(FDemoFolder + L"Selector.exe", 0, GetSystemDir() + L"\\Shell32.dll", iconIndex,
                          DemoShortcutName);
}

String GetSystemDir()
{
    wchar_t buffer[MAX_PATH] = {};
    GetSystemDirectoryW(buffer, MAX_PATH);
    return ExcludeTrailingPathDelimiter(buffer);
}

bool CreateShortcut(const String& Target, int Location, const String& IconFile, int IconIndex, const String& LinkName)
{
    // The folder is read before the shell is asked for anything: the shell's own folder look-ups
    // (SetPath resolves the target through them) write "Shell Folders" anew, and a missing value
    // must mean no shortcut rather than the shell's default folder.
    const String folder = ShellFolderOfLocation(Location);
    if (folder.empty()) return false;

    const TComApartment com;
    TInterfacePtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid())))
        return false;
    link->SetPath(Target.c_str());
    link->SetIconLocation(IconFile.c_str(), IconIndex);

    TInterfacePtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
    const String linkFile = IncludeTrailingPathDelimiter(folder) + LinkName;
    return SUCCEEDED(file->Save(linkFile.c_str(), FALSE));
}
