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

namespace {

// Why the file cannot be written, as the system says it; 0 when it can be.
DWORD WriteErrorOf(const String& fileName)
{
    const bool exists = GetFileAttributesW(fileName.c_str()) != INVALID_FILE_ATTRIBUTES;
    const TFileHandle file(CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       exists ? OPEN_EXISTING : CREATE_NEW,
                                       exists ? 0 : FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file ? 0 : GetLastError();
}

}  // namespace

void TDemoFolderSteps::CreateDemoUserIdFile(const String& demoDatabase) const
{
    const String fileName = FDemoFolder + DemoUserIdFileName;
    try {
        TIniFile userId(fileName);
        userId.WriteString(L"Database", L"DatabaseName", demoDatabase);
        userId.UpdateFile();
    } catch (const EIniFileException& e) {
        // The system's reason, as the other steps tell theirs.
        const DWORD error = WriteErrorOf(fileName);
        if (error == 0) throw;
        throw EIniFileException(L"%s. %s", {e.Message(), SysErrorMessage(error)});
    }
}

bool ConnectionFileCanHold(const String& fileName, const String& text)
{
    unsigned char head[3] = {};
    DWORD read = 0;
    const TFileHandle file(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr));
    if (file && ReadFile(file.Get(), head, sizeof head, &read, nullptr)) {
        const bool utf16 = read >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF));
        const bool utf8 = read == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
        if (utf16 || utf8) return true;
    }
    // A code page of UTF-8 holds every character; the check below would refuse every text there.
    if (text.empty() || GetACP() == CP_UTF8) return true;
    // The round trip through the code page gives the text back exactly when it holds every character.
    const int length = static_cast<int>(text.size());
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost) return false;
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, ansi.data(), size, nullptr, &lost);
    String back(text.size() * 2, L'\0');
    back.resize(static_cast<size_t>(
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, back.data(), static_cast<int>(back.size()))));
    return !lost && back == text;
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
