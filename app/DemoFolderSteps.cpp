#include "DemoFolderSteps.h"

#include "ComApartment.h"
#include "DbAdaptDBX.h"
#include "FileCL.h"
#include "IniFiles.h"
#include "Registry.h"
#include "ScopeGuard.h"
#include "WinHandles.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstdint>
#include <filesystem>
#include <vector>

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

namespace {

struct TCopiedFile {
    String Source;
    String Target;
    std::uint64_t Size;
};

// What the copy makes of the production folder: its own files, and everything below Templates.
std::vector<TCopiedFile> CopiedFiles(const String& driftFolder, const String& demoFolder)
{
    std::vector<TCopiedFile> files;
    std::error_code error;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(fs::path(driftFolder), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back({it->path().wstring(), demoFolder + it->path().filename().wstring(), it->file_size(error)});
    const fs::path templates = fs::path(driftFolder) / TemplatesFolder;
    if (fs::is_directory(templates, error))
        for (fs::recursive_directory_iterator it(templates, error), end; !error && it != end; it.increment(error)) {
            const String relative = it->path().lexically_relative(fs::path(driftFolder)).wstring();
            files.push_back({it->path().wstring(), demoFolder + relative, it->is_regular_file(error) ? it->file_size(error) : 0});
        }
    return files;
}

// Why the file cannot be written, as the system says it; 0 when it can be.
DWORD WriteErrorOf(const String& fileName)
{
    const bool exists = GetFileAttributesW(fileName.c_str()) != INVALID_FILE_ATTRIBUTES;
    const TFileHandle file(CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       exists ? OPEN_EXISTING : CREATE_NEW,
                                       exists ? 0 : FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file ? 0 : GetLastError();
}

// The free room of the disk that holds the folder or its nearest existing parent; -1 when unknown.
std::int64_t FreeRoom(String folder)
{
    for (;;) {
        ULARGE_INTEGER free{};
        if (GetDiskFreeSpaceExW(IncludeTrailingPathDelimiter(folder).c_str(), &free, nullptr, nullptr))
            return static_cast<std::int64_t>(free.QuadPart);
        const String parent = ExtractFileDir(ExcludeTrailingPathDelimiter(folder));
        if (parent.empty() || parent == ExcludeTrailingPathDelimiter(folder)) return -1;
        folder = parent;
    }
}

}  // namespace

void TDemoFolderSteps::CheckCopy() const
{
    if (!FileExists(FDriftFolder + DemoProgramName))
        throw EDemoFolderError(L"The production folder %s does not hold the program %s: name the folder of the "
                               L"hotel's programs. Nothing was deleted or copied.",
                               {FDriftFolder, String(DemoProgramName)});
    std::uint64_t needed = 0;
    for (const TCopiedFile& file : CopiedFiles(FDriftFolder, FDemoFolder)) {
        // The shell's copy cannot make a longer path, and the demo's programs could not open one.
        if (file.Target.size() >= MAX_PATH)
            throw EDemoFolderError(L"The copy would make %s, a path of %d characters; Windows programs open no path of "
                                   L"more than %d. Please choose a shorter demo folder. Nothing was deleted or copied.",
                                   {file.Target, static_cast<int>(file.Target.size()), MAX_PATH - 1});
        needed += file.Size;
    }
    const std::int64_t room = FreeRoom(FDemoFolder);
    if (room >= 0 && static_cast<std::uint64_t>(room) < needed)
        throw EDemoFolderError(L"The copy needs %d MB, and the disk of the demo folder %s has %d MB free (%s). "
                               L"Nothing was deleted or copied.",
                               {static_cast<int>(needed >> 20), FDemoFolder, static_cast<int>(room >> 20),
                                SysErrorMessage(ERROR_DISK_FULL)});
}

void TDemoFolderSteps::CheckDesktop()
{
    const String folder = ShellFolderOfLocation(0);
    if (!folder.empty() && !DirectoryExists(folder))
        throw EDemoFolderError(L"The desktop folder %s that the registry names does not exist, so the shortcut cannot "
                               L"be saved there. Nothing was changed.",
                               {folder});
}

void TDemoFolderSteps::CopyExeFiles() const
{
    CheckFolders();
    try {
        ForceDirectories(FDemoFolder);
    } catch (const Exception&) {
        // the shell's copy reports a folder it cannot make in its own way
    }
    // A name the target holds already gets its copy under a new name: only the others are checked.
    std::vector<TCopiedFile> expected;
    for (TCopiedFile& file : CopiedFiles(FDriftFolder, FDemoFolder))
        if (GetFileAttributesW(file.Target.c_str()) == INVALID_FILE_ATTRIBUTES) expected.push_back(std::move(file));
    const String demoTarget = ExcludeTrailingPathDelimiter(FDemoFolder);
    const int topLevel = ShellFileOperation(FOwner, FO_COPY, FDriftFolder + L"*.*", &demoTarget, TopLevelCopyFlags);

    int tree = 0;
    const String templates = FDriftFolder + TemplatesFolder;
    if (DirectoryExists(templates)) {
        const String demoTemplates = FDemoFolder + TemplatesFolder;
        // The shell's copy makes a missing target folder only for short names.
        CreateDirectoryW(demoTemplates.c_str(), nullptr);
        tree = ShellFileOperation(FOwner, FO_COPY, templates + L"\\*.*", &demoTemplates, TreeCopyFlags);
    }
    // Every file whole in the demo folder, or the run stops with the first that is not.
    for (const TCopiedFile& file : expected) {
        if (DirectoryExists(file.Source)) continue;
        WIN32_FILE_ATTRIBUTE_DATA copied{};
        const bool there = GetFileAttributesExW(file.Target.c_str(), GetFileExInfoStandard, &copied);
        const std::uint64_t size = (std::uint64_t(copied.nFileSizeHigh) << 32) | copied.nFileSizeLow;
        if (there && size == file.Size) continue;
        const int shell = StartsStr(FDriftFolder + TemplatesFolder, file.Source) ? tree : topLevel;
        const std::int64_t room = FreeRoom(FDemoFolder);
        // The shell may answer success for a file it left out: the target's own reason then.
        const DWORD reason = room >= 0 && static_cast<std::uint64_t>(room) < file.Size ? ERROR_DISK_FULL
                             : shell != 0                                             ? static_cast<DWORD>(shell)
                                                                                      : WriteErrorOf(file.Target);
        throw EDemoStepError(L"%s was not copied whole to %s: %s", {file.Source, file.Target,
                                                                     reason ? SysErrorMessage(reason)
                                                                            : String(L"the copy left it out.")});
    }
    DeleteInterfaceLibraries(FDemoFolder);
}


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

String DatabaseNameThroughConnectionFile(const String& fileName, const String& text)
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t file[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"qvc", 0, file) == 0) return String();
    const String scratchName = file;
    const TScopeExit removed([&] { DeleteFileW(scratchName.c_str()); });
    // The copy keeps the file's encoding, which decides what it can hold.
    CopyFileW(fileName.c_str(), scratchName.c_str(), FALSE);
    try {
        TIniFile scratch(scratchName);
        scratch.WriteString(L"Database", L"DatabaseName", text);
        scratch.UpdateFile();
        return ConnectionParamValue(TIniFile(scratchName).ReadString(L"Database", L"DatabaseName", L""));
    } catch (const EIniFileException&) {
        return String();
    }
}

bool TDemoFolderSteps::CreateDesktopIcon(int iconIndex) const
{
    String linkFile;
    const HRESULT saved = SaveShortcut(FDemoFolder + DemoProgramName, 0, GetSystemDir() + L"\\Shell32.dll", iconIndex,
                                       DemoShortcutName, linkFile);
    if (FAILED(saved))
        throw EDemoStepError(L"The shortcut %s could not be saved: %s", {linkFile, SysErrorMessage(saved)});
    return saved == S_OK;
}

String GetSystemDir()
{
    wchar_t buffer[MAX_PATH] = {};
    GetSystemDirectoryW(buffer, MAX_PATH);
    return ExcludeTrailingPathDelimiter(buffer);
}

bool CreateShortcut(const String& Target, int Location, const String& IconFile, int IconIndex, const String& LinkName)
{
    String linkFile;
    return SaveShortcut(Target, Location, IconFile, IconIndex, LinkName, linkFile) == S_OK;
}

HRESULT SaveShortcut(const String& Target, int Location, const String& IconFile, int IconIndex, const String& LinkName,
                     String& linkFile)
{
    // The folder is read before the shell is asked for anything: the shell's own folder look-ups
    // (SetPath resolves the target through them) write "Shell Folders" anew, and a missing value
    // must mean no shortcut rather than the shell's default folder.
    const String folder = ShellFolderOfLocation(Location);
    if (folder.empty()) return S_FALSE;
    linkFile = IncludeTrailingPathDelimiter(folder) + LinkName;

    const TComApartment com;
    TInterfacePtr<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid());
    if (FAILED(result)) return result;
    link->SetPath(Target.c_str());
    link->SetIconLocation(IconFile.c_str(), IconIndex);

    TInterfacePtr<IPersistFile> file;
    result = link->QueryInterface(IID_IPersistFile, file.PutVoid());
    if (FAILED(result)) return result;
    result = file->Save(linkFile.c_str(), FALSE);
    return FAILED(result) ? result : S_OK;
}
