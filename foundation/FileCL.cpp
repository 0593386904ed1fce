/*
 * Gathers file, folder, process and printer work on top of the Windows API. Helpers in the unnamed
 * namespace make most of the lower-level calls, and the TFileCL methods combine them: directory
 * walks go through ForEachEntry, and programs started by a command line go through StartProgram,
 * so their rules are kept in one place. Two strings are shared between calls, the temporary path
 * and the program's file name; they are filled on first use and emptied by the module's start-up
 * and clean-up steps. Many methods report failure as false, an empty string or -1, while some
 * throw.
 */
#include "FileCL.h"

#include "ComApartment.h"
#include "Forms.h"
#include "ModuleRegistry.h"
#include "Win32CL.h"
#include "WinHandles.h"

#include <shellapi.h>
#include <shlobj.h>
#include <winspool.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Handles and module state.

struct PidlFree {
    // The shell hands out item lists from the COM task allocator, so they must go back through
    // CoTaskMemFree and not through delete.
    void operator()(LPITEMIDLIST pidl) const { CoTaskMemFree(pidl); }
};
using ItemIdList = std::unique_ptr<ITEMIDLIST, PidlFree>;

// Filled on first use, kept until the module's clean-up step.
constinit TStartedConstants<String> cachedTempPath(L"FileCL");
constinit TStartedConstants<String> cachedProgramFileName(L"FileCL");

// Serves as both the start-up and the clean-up step: it empties the two caches, and the next call
// of TempPath or ModuleFileName fills them anew.
void FileCLStartup()
{
    cachedTempPath.Clear();
    cachedProgramFileName.Clear();
}

const TModuleRegistration registration(TModulePlace::FileCL, &FileCLStartup, &FileCLStartup);

// ---------------------------------------------------------------------------------------------
// Directory listings.

bool IsDotEntry(const WIN32_FIND_DATAW& entry)
{
    // The whole name is compared, not its first character, because a name such as "..data" is an
    // ordinary entry.
    const String name = entry.cFileName;
    return name == L"." || name == L"..";
}

bool IsFolderEntry(const WIN32_FIND_DATAW& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// Calls visit for each entry matching the pattern but "." and ".."; visit answers whether to go on.
template <typename Visit>
void ForEachEntry(const String& pattern, Visit visit)
{
    WIN32_FIND_DATAW entry;
    // The search handle closes on each way out, the early return included. A pattern without
    // matches yields no visits, and a folder that cannot be read looks the same to the caller.
    const TFindHandle find(FindFirstFileW(pattern.c_str(), &entry));
    if (!find) {
        return;
    }
    do {
        // The dot entries are sorted out before visit sees them; a recursive visitor would
        // otherwise enter the same folder again without end.
        if (!IsDotEntry(entry) && !visit(entry)) return;
    } while (FindNextFileW(find.Get(), &entry));
}

// ---------------------------------------------------------------------------------------------
// Paths.

bool IsAbsolutePath(const String& path)
{
    // Names of shares and "\\?\" names pass by their two backslashes. Of the others "c:\x" passes,
    // while "c:x" and "\x" fail because they depend on the current folder or drive.
    if (StartsStr(L"\\\\", path)) return true;
    return path.size() >= 3 && iswalpha(path[0]) && path[1] == L':' && path[2] == L'\\';
}

// "c:\" or the share of "\\server\share", with or without its trailing delimiter.
bool IsRootPath(const String& fullPath)
{
    const String path = ExcludeTrailingPathDelimiter(fullPath);
    if (path.size() == 2 && path[1] == L':') return true;
    if (StartsStr(L"\\\\", path)) {
        // In "\\server\share" the separator after the server is at index 8 and none follows it, so
        // this is a root; "\\server\share\a" has another one and is not.
        const size_t serverEnd = path.find(L'\\', 2);
        return serverEnd == String::npos || path.find(L'\\', serverEnd + 1) == String::npos;
    }
    return false;
}

// The folder above a full name ("c:\a\b" -> "c:\a", "c:\a" -> "c:\"); empty above a root.
String ParentFolder(const String& path)
{
    if (IsRootPath(path)) return String();
    const size_t last = path.find_last_of(L"\\/");
    if (last == String::npos || last == 0) return String();
    String parent = path.substr(0, last);
    // Without the added backslash "c:" would mean the drive's current folder instead of its root.
    if (parent.back() == L':') parent += L'\\';
    return parent;
}

// The system's own name of an existing file or folder: the same for every name of it (8.3
// names, "\\?\" names, administrative shares). Empty when it cannot be opened.
String FinalPathName(const String& path)
{
    // An access of 0 asks for information about the file, not its content, so files in use by
    // others can be named too. FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder.
    const TFileHandle handle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) return String();
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(handle.Get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return String();
        // On success the length leaves out the closing NUL and is below the buffer size. A buffer
        // that is too small makes the call answer the size it needs, and the loop asks again.
        if (n < buffer.size()) return String(buffer.data(), n);
        buffer.resize(n + 1);
    }
}

// A folder name compared by the folder's identity: the final name of its nearest existing
// folder, followed by the names below it that do not exist yet; upper case, with a trailing
// separator. Empty when no part of it exists (a drive or share that is not there).
String IdentityName(const String& folder)
{
    String path = ExcludeTrailingPathDelimiter(ExpandFileName(folder));
    if (!path.empty() && path.back() == L':') path += L'\\';  // the drive's root, not its current folder
    String below;
    while (!path.empty()) {
        // Climbs until something exists. For "c:\a\b\c" where "c:\a" is the nearest existing
        // folder, below grows from "c\" to "b\c\", and the result is the final name of "c:\a"
        // followed by "B\C\".
        const String final = FinalPathName(path);
        if (!final.empty()) return AnsiUpperCase(IncludeTrailingPathDelimiter(final) + below);
        const String parent = ParentFolder(path);
        below = path.substr(path.find_last_of(L"\\/") + 1) + L"\\" + below;
        // The parent of a root is empty, which ends the loop with an empty answer.
        path = parent;
    }
    return String();
}

// One path as the shell's file operations take it: a list of names ending in two NULs.
String ShellPathList(const String& path)
{
    String list = path;
    // This NUL becomes part of the string, and c_str() supplies the second one behind it. With a
    // single NUL the shell would read on past the name for further names.
    list.push_back(L'\0');
    return list;
}

// ---------------------------------------------------------------------------------------------
// Copies.

// Copies over an existing target through a temporary file beside it, so the old target stays
// whole until the new content is complete.
bool CopyReplacing(const String& source, const String& target)
{
    const DWORD targetAttributes = GetFileAttributesW(target.c_str());
    // With no target there is no old content to protect, so a plain copy will do. TRUE makes it
    // fail, not overwrite, if the target turns up in between.
    if (targetAttributes == INVALID_FILE_ATTRIBUTES) return CopyFileW(source.c_str(), target.c_str(), TRUE) != FALSE;

    // The temporary file lies in the target's own folder, so the final step is a rename within one
    // volume and not a second copy.
    String folder = ExtractFilePath(ExpandFileName(target));
    std::vector<wchar_t> temporary(folder.size() + MAX_PATH + 16, L'\0');
    // With a number of 0 GetTempFileNameW also creates the file it names. That is why the copy
    // below must be allowed to overwrite, and why the failures after this line delete the file.
    if (GetTempFileNameW(folder.c_str(), L"cpy", 0, temporary.data()) == 0) return false;
    const String temporaryName = temporary.data();
    if (!CopyFileW(source.c_str(), temporaryName.c_str(), FALSE)) {
        DeleteFileW(temporaryName.c_str());
        return false;
    }
    // MoveFileExW does not replace a read-only target, so the attributes are cleared first and put
    // back if the move fails. After a success the target has the attributes that CopyFileW took
    // over from the source.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!MoveFileExW(temporaryName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        SetFileAttributesW(target.c_str(), targetAttributes);
        DeleteFileW(temporaryName.c_str());
        return false;
    }
    return true;
}

// Runs transfer for the files that source matches and passes folders by. A destination ending in a
// delimiter keeps the source names, so "c:\in\*.txt" to "d:\out\" gives "d:\out\a.txt"; a
// destination with a file name is used as it stands for each match. A failed file turns the result
// to false but does not stop the rest, and a mask without matches gives true.
template <typename Transfer>
bool TransferByMask(const String& source, const String& destination, Transfer transfer)
{
    const String sourceFolder = ExtractFilePath(source);
    const bool toOneName = !ExtractFileName(destination).empty();
    bool allDone = true;
    ForEachEntry(source, [&](const WIN32_FIND_DATAW& entry) {
        const String sourceName = sourceFolder + entry.cFileName;
        if (DirectoryExists(sourceName)) return true;
        const String targetName = toOneName ? destination : destination + entry.cFileName;
        if (!transfer(sourceName, targetName)) allDone = false;
        return true;
    });
    return allDone;
}

// ---------------------------------------------------------------------------------------------
// Processes.

// One argument as a program's start-up code splits its command line: quoted when it holds
// blanks or quotes (or always), with quotes and the backslashes before them escaped.
String QuoteArgument(const String& argument, bool always)
{
    // An empty argument has to be quoted, or it would vanish from the command line.
    if (!always && !argument.empty() && argument.find_first_of(L" \t\n\v\"") == String::npos) return argument;
    String quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        // Backslashes are held back until the next character is known, because they have a special
        // meaning only in front of a quote.
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // In front of a quote the backslashes are doubled and one more escapes the quote: the text
        // a\"b has one backslash there and gets 1 * 2 + 1 = 3.
        if (c == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // Backslashes at the end stand in front of the closing quote, so they are doubled too;
    // otherwise the last one would escape that quote.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

// Answers for files and folders alike, since either can be what a longer name in
// ProgramOfCommandLine refers to.
bool PathExists(const String& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The program of a command line: the quoted name when it starts with a quote, else the name up
// to the first blank. An unquoted name is refused (ambiguous set) when the text after it would
// make a longer name that exists, such as a folder with a blank in its name.
String ProgramOfCommandLine(const String& commandLine, bool& ambiguous)
{
    ambiguous = false;
    if (StartsStr(L"\"", commandLine)) {
        const size_t closing = commandLine.find(L'"', 1);
        // In "a.exe" with its quotes the closing one is at 6, and 6 - 1 gives the 5 characters
        // between them. An unclosed quote takes the whole rest as the name.
        return commandLine.substr(1, closing == String::npos ? String::npos : closing - 1);
    }
    const size_t blank = commandLine.find_first_of(L" \t");
    if (blank == String::npos) return commandLine;
    // For "c:\my app\run.exe /x" the first blank ends "c:\my", and the longer names tried are
    // "c:\my app\run.exe" and then the whole line. If one of them exists, the line is refused. The
    // round with end at npos tests the whole line and is the last.
    for (size_t end = commandLine.find_first_of(L" \t", blank + 1);; end = commandLine.find_first_of(L" \t", end + 1)) {
        const String longer = commandLine.substr(0, end);
        if (PathExists(longer) || PathExists(longer + L".exe")) {
            ambiguous = true;
            return String();
        }
        if (end == String::npos) break;
    }
    return commandLine.substr(0, blank);
}

// The full file name of a program the way the system looks for it, empty when there is none.
// Starting by this name keeps the system from guessing a program out of a name with blanks.
String ResolveProgram(const String& program)
{
    if (program.empty()) return String();
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // The ".exe" is added only to a name without an extension. A length not below the buffer
        // size is the room needed, so the buffer grows and the search is repeated.
        const DWORD length =
            SearchPathW(nullptr, program.c_str(), L".exe", static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (length == 0) return String();
        if (length < buffer.size()) return String(buffer.data(), length);
        buffer.resize(length + 1);
    }
}

// Owns the two handles that CreateProcessW hands over. Closing them does not end the process, so a
// caller that does not wait can simply let the record go.
struct TStartedProcess {
    TKernelHandle Process;
    TKernelHandle Thread;
};

// Starts the command line's program by its resolved name. False, with the system's error code
// in error, when it cannot be started.
bool StartProgram(const String& commandLine, DWORD creationFlags, STARTUPINFOW& startup, bool inheritHandles,
                  TStartedProcess& started, DWORD& error)
{
    bool ambiguous = false;
    // An ambiguous line gives an empty name, and ResolveProgram answers empty for it. The flag
    // then tells the two cases apart when the error code is chosen.
    const String program = ResolveProgram(ProgramOfCommandLine(commandLine, ambiguous));
    if (program.empty()) {
        error = ambiguous ? ERROR_INVALID_NAME : ERROR_FILE_NOT_FOUND;
        return false;
    }
    // CreateProcessW may write into the command line it is given, so it gets a changeable copy
    // that ends in a NUL.
    std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
    mutableCommandLine.push_back(L'\0');
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), mutableCommandLine.data(), nullptr, nullptr, inheritHandles ? TRUE : FALSE,
                        creationFlags, nullptr, nullptr, &startup, &info)) {
        // Read right after the failed call, before another system call can replace the code.
        error = GetLastError();
        return false;
    }
    started.Process.Reset(info.hProcess);
    started.Thread.Reset(info.hThread);
    error = ERROR_SUCCESS;
    return true;
}

// The show value counts only together with STARTF_USESHOWWINDOW. Callers may add flags of their
// own with |=, as ExecuteWithDOSOutput does for its standard handles.
STARTUPINFOW StartupShowing(int showWindow)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showWindow);
    return startup;
}

// Waits for the process, letting the message loop process what arrives meanwhile. False when
// the time-out (0 or INFINITE: none) passed first.
bool WaitProcessingMessages(HANDLE process, DWORD timeout)
{
    const bool limited = timeout != 0 && timeout != INFINITE;
    // Messages interrupt the wait again and again, so an end time is fixed once; restarting the
    // full time-out after each message could stretch the wait without limit.
    const ULONGLONG deadline = GetTickCount64() + timeout;
    for (;;) {
        // Input is marked as seen before the loop handles what is there, never after: input that
        // arrives once the loop has looked is then new to the wait and wakes it, where marking it
        // after the loop would leave it unhandled until the process ends.
        GetQueueStatus(QS_ALLINPUT);
        ProcessMessages();
        DWORD wait = INFINITE;
        if (limited) {
            const ULONGLONG now = GetTickCount64();
            // With a deadline of 5000 and the clock at 4200 the next wait lasts 800 ms. Past the
            // deadline it is 0, which still notices a process that has just ended.
            wait = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        }
        // The process is handle 0. One past the single handle, WAIT_OBJECT_0 + 1, reports new
        // input and sends the loop round to handle it.
        const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, wait, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) return true;
        if (woken == WAIT_OBJECT_0 + 1) continue;
        if (woken == WAIT_TIMEOUT) return false;
        // Reached when the wait itself failed; a last look without waiting tells whether the
        // process has ended.
        return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    }
}

DWORD ExitCodeOf(HANDLE process)
{
    DWORD exitCode = 0;
    // A failed query puts the error code in place of the exit code, so a caller that compares with
    // 0 sees a failure. A process still running would report STILL_ACTIVE.
    if (!GetExitCodeProcess(process, &exitCode)) return GetLastError();
    return exitCode;
}

String AssociatedProgram(const String& document)
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const String folder = ExtractFilePath(document);
    const auto found = reinterpret_cast<INT_PTR>(
        FindExecutableW(ExtractFileName(document).c_str(), folder.empty() ? nullptr : folder.c_str(), buffer));
    // FindExecutableW reports its errors as values up to 32, and a larger value means the buffer
    // holds a program name.
    if (found <= 32) return String();
    return buffer;
}

// The document as the program of its type expects it on its command line.
String DocumentArguments(const String& document)
{
    // Upper case makes "a.Msg" count as ".MSG". For "c:\a.msg" the result is /f "c:\a.msg" with
    // the quotes; for "c:\a.eml" it is /eml:c:\a.eml, and a blank in the name would put the quotes
    // around the switch and the name together.
    const String extension = UpperCase(ExtractFileExt(document));
    if (extension == L".EML") return QuoteArgument(L"/eml:" + document, false);
    if (extension == L".MSG") return L"/f " + QuoteArgument(document, true);
    if (extension == L".XLS") return QuoteArgument(document, true);
    return QuoteArgument(document, false);
}

String CommandInterpreter()
{
    const String comspec = GetEnvironmentVariable(L"COMSPEC");
    if (!comspec.empty()) return comspec;
    wchar_t system[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH + 1);
    // A length above MAX_PATH means the buffer was too small, and its content is then not used.
    return String(system, length <= MAX_PATH ? length : 0) + L"\\cmd.exe";
}

String AnsiBytesToString(const std::string& bytes)
{
    // MultiByteToWideChar rejects a length of 0, so empty input returns early. Otherwise the first
    // call measures the characters needed and the second fills a string of just that length.
    if (bytes.empty()) return String();
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    String text(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Printers.

struct TPrinterNames {
    // PrintDocument passes these three to the "printto" verb in this order.
    String Device, Driver, Port;
};

bool FindPrinter(const String& name, TPrinterNames& names)
{
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    // Called without a buffer to learn the size needed; 0 means there is no printer to list.
    EnumPrintersW(flags, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0) return false;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersW(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return false;
    // The buffer starts with the records and also holds the strings they point to, so the names
    // are copied out before it is freed. names is written on a match only, which leaves it
    // untouched for a second search.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        if (printers[i].pPrinterName != nullptr && AnsiSameText(printers[i].pPrinterName, name)) {
            names.Device = printers[i].pPrinterName;
            names.Driver = printers[i].pDriverName ? printers[i].pDriverName : L"";
            names.Port = printers[i].pPortName ? printers[i].pPortName : L"";
            return true;
        }
    }
    return false;
}

String DefaultPrinterName()
{
    DWORD size = 0;
    // Without a buffer the call fails but stores the size it needs, closing NUL included. A size
    // still 0 means there is no default printer.
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return String();
    std::vector<wchar_t> buffer(size);
    if (!GetDefaultPrinterW(buffer.data(), &size)) return String();
    return buffer.data();
}

// The window that owns the boxes the shell may show for the program; none before the
// application object exists.
HWND ApplicationWindow() { return Application != nullptr ? Application->Handle() : nullptr; }

// ---------------------------------------------------------------------------------------------
// Folder browser.

int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM data)
{
    // data is the lParam set by FolderBrowseFor, the text of the folder to select first; TRUE says
    // that it is a path and not an item list.
    if (message == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    // Keeps OK enabled after each message, also for items that are no folder on disk.
    // FolderBrowseFor answers false when such an item is chosen.
    SendMessageW(dialog, BFFM_ENABLEOK, 0, TRUE);
    return 0;
}

}  // namespace

int ShellFileOperation(HWND owner, UINT operation, const String& source, const String* target, FILEOP_FLAGS flags)
{
    // op merely points into these two strings, so they have to live until SHFileOperationW has
    // returned.
    const String from = ShellPathList(source);
    const String to = target ? ShellPathList(*target) : String();
    SHFILEOPSTRUCTW op{};
    op.hwnd = owner;
    op.wFunc = operation;
    op.pFrom = from.c_str();
    op.pTo = target ? to.c_str() : nullptr;
    op.fFlags = flags;
    return SHFileOperationW(&op);
}

// ---------------------------------------------------------------------------------------------
// Shell operations.

bool TFileCL::HasWildcard(const String& AName)
{
    // "\\?\" before a name asks the system to take the name as it stands: no wildcard.
    const bool literal = StartsStr(L"\\\\?\\", AName);
    // The prefix "\\?\" holds a question mark itself, so the search starts behind its 4
    // characters; otherwise each name with it would count as a pattern.
    return AName.find_first_of(L"*?", literal ? 4 : 0) != String::npos;
}

bool TFileCL::FolderIsWithin(const String& AFolder, const String& AParent)
{
    if (AFolder.empty() || AParent.empty()) return false;
    // The trailing delimiter keeps "c:\ab" from counting as inside "c:\a", because "C:\AB\" does
    // not start with "C:\A\". A folder counts as within itself.
    const String folder = AnsiUpperCase(IncludeTrailingPathDelimiter(ExpandFileName(AFolder)));
    const String parent = AnsiUpperCase(IncludeTrailingPathDelimiter(ExpandFileName(AParent)));
    if (StartsStr(parent, folder)) return true;
    // The disk is asked only when the plain names do not match, for folders reached by another
    // name. An empty identity has to be ruled out, since each text starts with an empty one.
    const String folderIdentity = IdentityName(AFolder);
    const String parentIdentity = IdentityName(AParent);
    return !folderIdentity.empty() && !parentIdentity.empty() && StartsStr(parentIdentity, folderIdentity);
}

// The folder itself need not exist: one existing folder above it, or its drive or share, is
// enough.
bool TFileCL::FolderIsReachable(const String& AFolder) { return !IdentityName(AFolder).empty(); }

bool TFileCL::DeleteFolder(const String& AFolderName, bool AAllowUndo)
{
    // A relative name would depend on the current folder and a wildcard would widen the deletion,
    // so both are refused before the shell sees them.
    if (!IsAbsolutePath(AFolderName) || HasWildcard(AFolderName)) return false;
    const String fullName = ExcludeTrailingPathDelimiter(ExpandFileName(AFolderName));
    // Refuses roots, the program's own folder and the folders above it: with the program in
    // "c:\app\bin" neither that folder nor "c:\app" is deleted.
    if (IsRootPath(fullName) || FolderIsWithin(AppPath(), fullName)) return false;
    // The shell asks for no confirmation with these flags, so the refusals above have to come
    // first.
    FILEOP_FLAGS flags = FOF_SILENT | FOF_NOCONFIRMATION;
    if (AAllowUndo) flags |= FOF_ALLOWUNDO;
    return ShellFileOperation(ApplicationWindow(), FO_DELETE, fullName, nullptr, flags) == 0;
}

bool TFileCL::DeleteFolderToRecycleBin(const String& AFolderName) { return DeleteFolder(AFolderName, true); }

bool TFileCL::DeleteFileToRecycleBin(const String& AFileName)
{
    if (!FileExists(AFileName)) return false;
    // The shell deletes files and folders by the same operation, and the refusals of DeleteFolder
    // hold here too: a relative file name gives false.
    return DeleteFolder(AFileName, true);
}

bool TFileCL::RenameFiles(const String& From, const String& Dest)
{
    String target = Dest;
    // A bare new name stays in the source's folder: "c:\a\x.txt" renamed to "y.txt" gives
    // "c:\a\y.txt". Otherwise ExpandFileName would place it in the current folder.
    if (!ExtractFilePath(From).empty() && ExtractFilePath(Dest).empty()) target = ExtractFilePath(From) + Dest;
    const String fullSource = ExpandFileName(From);
    const String fullTarget = ExpandFileName(target);
    // The shell takes no names of MAX_PATH characters or more; the system renames those itself.
    if (fullSource.size() >= MAX_PATH || fullTarget.size() >= MAX_PATH)
        return MoveFileW(fullSource.c_str(), fullTarget.c_str()) != FALSE;
    // FOF_NOCONFIRMMKDIR lets the shell create a missing target folder without asking.
    return ShellFileOperation(GetActiveWindow(), FO_RENAME, fullSource, &fullTarget,
                              FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NOCONFIRMMKDIR) == 0;
}

// ---------------------------------------------------------------------------------------------
// Copies and moves.

bool TFileCL::FileCopy(const String& SourceFileName, const String& TargetFileName, bool Overwrite)
{
    if (Overwrite) return CopyReplacing(SourceFileName, TargetFileName);
    // TRUE makes an existing target a failure.
    return CopyFileW(SourceFileName.c_str(), TargetFileName.c_str(), TRUE) != FALSE;
}

bool TFileCL::CopyFiles(const String& ASource, const String& ADestination, bool Overwrite)
{
    return TransferByMask(ASource, ADestination, [Overwrite](const String& source, const String& target) {
        return FileCopy(source, target, Overwrite);
    });
}

bool TFileCL::MoveFiles(const String& ASource, const String& ADestination)
{
    return TransferByMask(ASource, ADestination, [](const String& source, const String& target) {
        // MoveFileW does not replace an existing target: the file then stays where it was and the
        // overall result becomes false.
        return MoveFileW(source.c_str(), target.c_str()) != FALSE;
    });
}

// ---------------------------------------------------------------------------------------------
// Processes.

bool TFileCL::ExecuteAndWait(const String& AFileName, const String& AParameters, int nCmdShow, bool Wait)
{
    // With parameters, AFileName is the program and AParameters is its document, passed on as a
    // single name. Without them AFileName is the document and its program is looked up by the file
    // type.
    const String document = AParameters.empty() ? AFileName : AParameters;
    const String program = AParameters.empty() ? AssociatedProgram(AFileName) : AFileName;
    // Mail and word programs hand their documents to a copy of themselves that already runs and
    // end with an exit code of their own: for these documents the exit code tells nothing.
    const String extension = UpperCase(ExtractFileExt(document));
    const bool handedOn = extension == L".EML" || extension == L".MSG" || extension == L".DOCX" || extension == L".RTF";
    if (program.empty()) return handedOn;
    const String commandLine = QuoteArgument(program, true) + L" " + DocumentArguments(document);

    STARTUPINFOW startup = StartupShowing(nCmdShow);
    TStartedProcess started;
    DWORD error = 0;
    if (!StartProgram(commandLine, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, startup, false, started, error))
        return handedOn;
    // Without waiting, a successful start is all that can be reported.
    if (!Wait) return true;
    WaitProcessingMessages(started.Process.Get(), INFINITE);
    return handedOn || ExitCodeOf(started.Process.Get()) == 0;
}

bool TFileCL::WinExecAndWait32(const String& FileName, int Visibility, DWORD& ReturnCode, DWORD /*Timeout*/)
{
    ReturnCode = 0;
    STARTUPINFOW startup = StartupShowing(Visibility);
    TStartedProcess started;
    // StartProgram writes its error into ReturnCode, so after a false result the caller finds
    // there either the start error or the exit code of a program that ran.
    if (!StartProgram(FileName, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, startup, false, started, ReturnCode))
        return false;
    // The caller goes on only once the program has ended, however long it takes.
    WaitProcessingMessages(started.Process.Get(), INFINITE);
    ReturnCode = ExitCodeOf(started.Process.Get());
    return ReturnCode == 0;
}

bool TFileCL::ExecuteDosCommandAndWait(const String& cmdline, bool hidden, DWORD& ExitCode, DWORD Timeout)
{
    // cmdline goes behind /C as it stands, so pipes and redirections work and any quoting in it is
    // up to the caller. The quotes around the interpreter let ProgramOfCommandLine find it even
    // when its path has blanks.
    const String commandLine = QuoteArgument(CommandInterpreter(), true) + L" /C " + cmdline;
    return WinExecAndWait32(commandLine, hidden ? SW_HIDE : SW_SHOWNORMAL, ExitCode, Timeout);
}

bool TFileCL::ExecuteWithDOSOutput(const String& CommandLine, String& Output)
{
    Output.clear();
    // TRUE makes both ends of the pipe inheritable; the child needs this to write to its end.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        throw Exception(L"TFileCL.ExecuteWithDOSOutput: Could not execute command line (" + CommandLine + L")!");
    TKernelHandle reader(readEnd), writer(writeEnd);
    // Takes the reading end out of the inheritance again, so of the two pipe ends the child gets
    // only the one for writing.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup = StartupShowing(SW_HIDE);
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    TStartedProcess started;
    DWORD error = 0;
    const bool ok = StartProgram(CommandLine, 0, startup, true, started, error);
    // The parent's own writing end has to close before the reading starts. While it is open,
    // ReadFile cannot report the end of the pipe, and the loop below would hang after the child
    // has ended.
    writer.Reset();
    if (!ok) throw Exception(L"TFileCL.ExecuteWithDOSOutput: Could not execute command line (" + CommandLine + L")!");

    std::string bytes;
    char chunk[255];
    DWORD read = 0;
    // ReadFile fails once the last writing end is closed, which ends the loop. Reading comes
    // before the wait for the process, because a child facing a full pipe blocks until someone
    // reads.
    while (ReadFile(reader.Get(), chunk, sizeof(chunk), &read, nullptr) && read > 0) {
        size_t length = 0;
        while (length < read && chunk[length] != '\0') ++length;
        bytes.append(chunk, length);
    }
    WaitForSingleObject(started.Process.Get(), INFINITE);
    // Converted after the last chunk and not piece by piece, so a character of several bytes that
    // falls across two chunks is not torn apart.
    Output = AnsiBytesToString(bytes);
    return true;
}

bool TFileCL::PrintDocument(const String& ADocFileName, const String& APrinterName)
{
    TPrinterNames printer;
    // A printer that is not listed is replaced by the default printer; if that is not found
    // either, nothing is printed.
    if (!FindPrinter(APrinterName, printer) && !FindPrinter(DefaultPrinterName(), printer)) return false;
    const String parameters = QuoteArgument(printer.Device, true) + L" " + QuoteArgument(printer.Driver, true) + L" " +
                              QuoteArgument(printer.Port, true);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(ApplicationWindow(), L"printto", ADocFileName.c_str(), parameters.c_str(), nullptr, SW_HIDE));
    // ShellExecuteW reports success by a value above 32. It says that the request was accepted,
    // not that the printing is done.
    return result > 32;
}

// ---------------------------------------------------------------------------------------------
// Files.

bool TFileCL::FileExists(const String& AFileName)
{
    // The leading :: picks the global function; without it the method would call itself without
    // end. When that check says no, opening the file for reading decides, and the handle closes at
    // once.
    if (::FileExists(AFileName)) return true;
    if (AFileName.empty()) return false;
    return static_cast<bool>(
        TFileHandle(CreateFileW(AFileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

int TFileCL::FileSize(const String& AFileName)
{
    WIN32_FIND_DATAW entry;
    // The size comes from the directory entry, so the file need not be opened and may be in use
    // elsewhere.
    const TFindHandle find(FindFirstFileW(ExpandFileName(AFileName).c_str(), &entry));
    if (!find) return -1;
    // The result is an int, so a size above 2147483647 bytes raises an error; a cast would turn
    // 4294967295 into -1, the answer for a file not found.
    if (entry.nFileSizeHigh != 0 || entry.nFileSizeLow > static_cast<DWORD>(INT_MAX))
        throw ERangeError(L"Range check error");
    return static_cast<int>(entry.nFileSizeLow);
}

int TFileCL::FileAge(const String& AFilename)
{
    const TFileHandle file(CreateFileW(AFilename.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return -1;
    FILETIME written, local;
    WORD date = 0, time = 0;
    if (!GetFileTime(file.Get(), nullptr, nullptr, &written) || !FileTimeToLocalFileTime(&written, &local) ||
        !FileTimeToDosDateTime(&local, &date, &time))
        return -1;
    // The date fills the upper 16 bits and the time the lower ones, so values up to the year 2043
    // compare in order of time. Noon on 1 January 2024 has the date 0x5821 and the time 0x6000,
    // together 0x58216000.
    return static_cast<int>((static_cast<DWORD>(date) << 16) | time);
}

bool TFileCL::FileInUse(const String& AFileName)
{
    if (!FileExists(AFileName)) return false;
    // A share mode of 0 asks for sole access, which is refused while another handle to the file is
    // open for reading or writing.
    return !TFileHandle(CreateFileW(AFileName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

// ---------------------------------------------------------------------------------------------
// Searches and walks.

bool TFileCL::FileSearch(const String& Path, const String& FileName, bool SubFolders, TStrings& AStrings,
                         bool BreakWhenOneFound)
{
    // Path is expected without a trailing delimiter, as one is added at each use; ScanFolder
    // accepts both forms.
    bool found = false;
    ForEachEntry(Path + L"\\" + FileName, [&](const WIN32_FIND_DATAW& entry) {
        if (IsFolderEntry(entry)) return true;
        AStrings.Add(Path + L"\\" + entry.cFileName);
        found = true;
        return !BreakWhenOneFound;
    });
    if (!SubFolders || (BreakWhenOneFound && found)) return found;
    // Subfolders need a pass of their own with "*.*", because a mask such as "*.txt" would not
    // list folders with other names.
    ForEachEntry(Path + L"\\*.*", [&](const WIN32_FIND_DATAW& entry) {
        if (!IsFolderEntry(entry)) return true;
        // found collects hits from this folder and from the recursion, so with BreakWhenOneFound a
        // hit far below ends the listing at each level above it.
        if (FileSearch(Path + L"\\" + entry.cFileName, FileName, true, AStrings, BreakWhenOneFound)) found = true;
        return !(BreakWhenOneFound && found);
    });
    return found;
}

bool TFileCL::ScanFolder(const String& root, const String& filemask, TStringList& hitlist, bool ScanSubFolders)
{
    const String folder = IncludeTrailingPathDelimiter(root);
    bool added = false;
    ForEachEntry(folder + filemask, [&](const WIN32_FIND_DATAW& entry) {
        const String name = folder + entry.cFileName;
        if (!IsFolderEntry(entry) && FileExists(name)) {
            hitlist.Add(name);
            added = true;
        }
        return true;
    });
    // Lets the program's windows react once per folder during a long scan. Message handlers can
    // therefore run in the middle of it.
    ProcessMessages();
    if (ScanSubFolders) {
        ForEachEntry(folder + L"*.*", [&](const WIN32_FIND_DATAW& entry) {
            // A subfolder without hits must not undo an earlier one, so added is set here and not
            // assigned the result.
            if (IsFolderEntry(entry) && ScanFolder(folder + entry.cFileName + L"\\", filemask, hitlist, true))
                added = true;
            return true;
        });
    }
    return added;
}

void TFileCL::ProcessFilesRecursively(const String& APath, const TProcessFileProc& AProcessFileProc)
{
    // Subfolders are entered after this folder's listing has closed, so open search handles do not
    // pile up with the depth, and a folder's own files come before those below it. An exception
    // from the callback ends the whole walk.
    std::vector<String> folders;
    ForEachEntry(APath + L"\\*.*", [&](const WIN32_FIND_DATAW& entry) {
        const String name = APath + L"\\" + entry.cFileName;
        if (IsFolderEntry(entry))
            folders.push_back(name);
        else
            AProcessFileProc(name);
        return true;
    });
    for (const String& folder : folders) ProcessFilesRecursively(folder, AProcessFileProc);
}

// ---------------------------------------------------------------------------------------------
// Folders and names.

String TFileCL::BuildFullPath(const String& ADefaultPath, const String& ASetupPath, bool Once)
{
    String result;
    // Pos counts from 1, so 3 fits a drive path such as "c:\data". If "\\" occurs instead, the
    // path starts there: "x\\server\share" loses its first character. Other text is placed below
    // the program's folder, where "\data" and "data" mean the same.
    if (Pos(L"\\", ASetupPath) == 3) {
        result = ASetupPath;
    } else if (const int share = Pos(L"\\\\", ASetupPath); share > 0) {
        result = Copy(ASetupPath, share);
    } else if (ASetupPath.empty()) {
        // An empty setup path sends the default through the same rules, with no further default
        // behind it.
        return ADefaultPath.empty() ? String() : BuildFullPath(String(), ADefaultPath, false);
    } else {
        const String programFolder = ModuleFilePath(nullptr);
        result = programFolder + (StartsStr(L"\\", ASetupPath) ? Copy(ASetupPath, 2) : ASetupPath);
    }
    result = IncludeTrailingPathDelimiter(result);

    if (!DirectoryExists(result)) {
        // Whether the folder exists afterwards is what counts, so an exception is dropped and the
        // check below decides.
        try {
            ForceDirectories(result);
        } catch (...) {
        }
    }
    if (DirectoryExists(result)) return result;
    // The default gets one try: it is passed as the setup path, with an empty default and Once
    // set, so the recursion ends there.
    if (!Once && !ADefaultPath.empty()) return BuildFullPath(String(), ADefaultPath, true);
    return String();
}

String TFileCL::BuildFullPath(const String& ADefaultPath, const String& ASetupPath, const String& APathExtension)
{
    const String base = BuildFullPath(ADefaultPath, ASetupPath, false);
    if (base.empty() || APathExtension.empty()) return base;
    // base already ends in a delimiter, so the extension can follow directly.
    const String extended = IncludeTrailingPathDelimiter(base + APathExtension);
    if (!DirectoryExists(extended)) {
        try {
            ForceDirectories(extended);
        } catch (...) {
        }
    }
    // If the extended folder cannot be made, the caller still gets the base, which exists.
    return DirectoryExists(extended) ? extended : base;
}

String TFileCL::ExtractFilePathStripDots(const String& AFilePath)
{
    String path = ExtractFilePath(StringReplace(AFilePath, L"/", L"\\", {rfReplaceAll}));
    // Removing two characters turns "c:\a\.\b\" into "c:\a\b\". The search starts over each time,
    // as in "\.\.\" the rest forms a new match.
    for (size_t at = path.find(L"\\.\\"); at != String::npos; at = path.find(L"\\.\\")) path.erase(at, 2);
    for (size_t up = path.find(L"\\..\\"); up != String::npos; up = path.find(L"\\..\\")) {
        // No folder stands before the "..", as in "\..\x", so the answer is empty; "c:\..\x" ends
        // the same way two lines below.
        if (up == 0) return String();
        const size_t parent = path.rfind(L'\\', up - 1);
        if (parent == String::npos) return String();
        // In "c:\a\..\b\" up is 4 and parent is 2, so 4 + 3 - 2 = 5 characters go from index 2 and
        // "c:\b\" is left.
        path.erase(parent, up + 3 - parent);
    }
    return path;
}

String TFileCL::TempPath()
{
    // Asked once and then kept, so a change of the temporary folder during the run is not noticed.
    if (cachedTempPath.Find() == nullptr) cachedTempPath.Set(std::make_unique<String>(TWin32CL::TempPath()));
    return cachedTempPath.Get();
}

String TFileCL::AppPath()
{
    String folder = ExtractFilePath(ModuleFileName(nullptr));
    // Unlike the result of ModuleFilePath, this one has no trailing delimiter: "c:\app\x.exe"
    // gives "c:\app".
    if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder;
}

String TFileCL::ModuleFileName(HMODULE AModuleHandle)
{
    // A null handle stands for the program itself, whose name is the only one cached.
    if (AModuleHandle == nullptr && cachedProgramFileName.Find() != nullptr) return cachedProgramFileName.Get();
    String name;
    std::vector<wchar_t> buffer(1024);
    for (;;) {
        const DWORD length = GetModuleFileNameW(AModuleHandle, buffer.data(), static_cast<DWORD>(buffer.size()));
        // A name that was cut reports the full buffer size, so a smaller length means a whole
        // name. A failure gives 0 and thus an empty name.
        if (length < buffer.size()) {
            name.assign(buffer.data(), length);
            break;
        }
        buffer.resize(buffer.size() * 2);  // the name was cut: ask again with more room
    }
    // An empty name is not cached, so the next call asks again.
    if (AModuleHandle == nullptr && !name.empty()) cachedProgramFileName.Set(std::make_unique<String>(name));
    return name;
}

String TFileCL::ModuleFilePath(HMODULE AModuleHandle) { return ExtractFilePath(ModuleFileName(AModuleHandle)); }

String TFileCL::GetTmpFileName(const String& AExt, const String& APath)
{
    const String folder = APath.empty() ? TempPath() : APath;
    std::vector<wchar_t> buffer(folder.size() + MAX_PATH + 16, L'\0');
    DWORD error = ERROR_FILE_EXISTS;
    // The system reserves a unique .tmp name; the file of the wanted extension is then created
    // only if no such file exists, and the reserving .tmp file is removed again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (GetTempFileNameW(folder.c_str(), L"uis", 0, buffer.data()) == 0)
            throw Exception(SysErrorMessage(GetLastError()));
        const String reserved = buffer.data();
        const String name = ChangeFileExt(reserved, AExt);
        // When the wanted extension is .tmp itself, the reserved file is already the answer and
        // has to stay.
        if (AnsiSameText(name, reserved)) return reserved;
        const TFileHandle created(
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        // The error has to be read before DeleteFileW can replace it.
        error = created ? ERROR_SUCCESS : GetLastError();
        DeleteFileW(reserved.c_str());
        // The caller gets the name of an existing, empty file, closed on return, and has to delete
        // it when done.
        if (created) return name;
        // A name already taken is worth another try with a new number; other errors are raised at
        // once.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    throw Exception(SysErrorMessage(error));
}

String TFileCL::SHSpecialFolder(int CSIDL)
{
    wchar_t buffer[301] = {};
    // FALSE means that a missing folder is not created.
    if (!SHGetSpecialFolderPathW(nullptr, buffer, CSIDL, FALSE)) return String();
    return buffer;
}

bool TFileCL::FolderBrowseFor(const String& ACaption, String& AFolder)
{
    // The new dialog style needs COM on this thread. Declared first, com is destroyed last, after
    // the item lists below have been freed.
    const TComApartment com;
    LPITEMIDLIST drives = nullptr;
    // If the drives cannot be had, the root stays null and the dialog offers the whole desktop
    // tree.
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives))) drives = nullptr;
    const ItemIdList root(drives);

    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = GetActiveWindow();
    info.pidlRoot = root.get();
    info.pszDisplayName = displayName;
    info.lpszTitle = ACaption.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = BrowseCallback;
    // BrowseCallback reads the folder through this pointer, so AFolder must not change while the
    // dialog is open. It is overwritten only after a successful choice; cancelling leaves it as it
    // was.
    info.lParam = reinterpret_cast<LPARAM>(AFolder.c_str());
    const ItemIdList chosen(SHBrowseForFolderW(&info));
    if (!chosen) return false;
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(chosen.get(), path) || path[0] == L'\0') return false;
    AFolder = path;
    return true;
}

String TFileCL::GetFirstFixedDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        // Bit 0 stands for A and bit 2 for C. With A, C and D present the mask is 1 + 4 + 8 = 13,
        // so letter 1 is passed over without asking for its drive type.
        if ((drives & (1u << letter)) == 0) continue;
        const String root = String(1, static_cast<wchar_t>(L'A' + letter)) + L":\\";
        if (GetDriveTypeW(root.c_str()) == DRIVE_FIXED) return String(1, static_cast<wchar_t>(L'a' + letter)) + L":\\";
    }
    throw Exception(L"Fixed Drive not found");
}
