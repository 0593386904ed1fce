#pragma once

#include "BaseCL.h"
#include "Classes.h"
#include "SysUtils.h"

#include <windows.h>
#include <shellapi.h>

#include <functional>

// One shell file operation on one source (and target) path of any length; the shell's result,
// 0 for success.
int ShellFileOperation(HWND owner, UINT operation, const String& source, const String* target, FILEOP_FLAGS flags);

// Called by ProcessFilesRecursively with the full name of each file found.
using TProcessFileProc = std::function<void(const String& AFile)>;

// Files, folders, the shell and child processes. Everything runs on the calling thread; the
// helpers that wait for a process let the message loop process pending messages meanwhile, so
// event handlers may run inside them. Failures show in the results; only the operations that
// say so raise.
class TFileCL : public TBaseCL {
public:
    // A shell delete without questions and without progress; with AAllowUndo the folder (or
    // file) goes to the recycle bin. Refuses, without touching anything, an empty or relative
    // name, a name with a wildcard, a drive root, and the program's own folder or a folder
    // holding it, under whatever name.
    static bool DeleteFolder(const String& AFolderName, bool AAllowUndo);
    static bool DeleteFolderToRecycleBin(const String& AFolderName);
    // False when the file does not exist.
    static bool DeleteFileToRecycleBin(const String& AFileName);
    // A Dest without folder part renames within the folder of From.
    static bool RenameFiles(const String& From, const String& Dest);

    // With Overwrite an existing target is replaced; the file is first copied under a
    // temporary name beside the target, so a failed copy leaves the old target as it was.
    static bool FileCopy(const String& SourceFileName, const String& TargetFileName, bool Overwrite);
    // ASource may end in a mask. ADestination is a folder ending in '\', or one file name that
    // every match is copied (moved) to. Folders are skipped; true when every file made it.
    static bool CopyFiles(const String& ASource, const String& ADestination, bool Overwrite);
    static bool MoveFiles(const String& ASource, const String& ADestination);

    // Opens a document: with AParameters, AFileName is the program and AParameters the
    // document; otherwise the program the shell associates with AFileName opens it. The
    // program and the document are passed as whole arguments, never re-split at blanks.
    // True when the program started and, with Wait, ended with exit code 0. For mail and word
    // documents (.EML, .MSG, .DOCX, .RTF) true whatever happened: their programs hand the
    // document to a running copy and end with codes of their own.
    static bool ExecuteAndWait(const String& AFileName, const String& AParameters, int nCmdShow, bool Wait);
    // Runs a command line (its first argument is the program, quoted when it holds blanks) and
    // waits until it ends; Timeout is accepted and not used. ReturnCode receives the exit code,
    // or the system's error code when the start failed. True when the program started and
    // answered exit code 0.
    static bool WinExecAndWait32(const String& FileName, int Visibility, DWORD& ReturnCode, DWORD Timeout);
    // The same for a command of the command interpreter (COMSPEC, else cmd.exe of the system
    // folder), shown or hidden.
    static bool ExecuteDosCommandAndWait(const String& cmdline, bool hidden, DWORD& ExitCode, DWORD Timeout);
    // Runs a console command line hidden and collects what it writes to its standard output and
    // error. Raises Exception when the program cannot be started.
    static bool ExecuteWithDOSOutput(const String& CommandLine, String& Output);
    // Asks the shell to print the document on the named printer (the default printer when the
    // name is not known); true when the shell accepted the request.
    static bool PrintDocument(const String& ADocFileName, const String& APrinterName);

    static bool FileExists(const String& AFileName);
    // Size in bytes, -1 when nothing is found; ERangeError for 2 GiB and more.
    static int FileSize(const String& AFileName);
    // The last write time as a packed DOS date (high word) and time (low word), -1 when the
    // file cannot be opened.
    static int FileAge(const String& AFilename);
    // Whether an existing file cannot be opened exclusively for reading and writing.
    static bool FileInUse(const String& AFileName);

    // Adds Path + "\" + name for each file matching FileName in Path (and, with SubFolders,
    // below it); with BreakWhenOneFound only the first match. Path has no trailing '\'.
    static bool FileSearch(const String& Path, const String& FileName, bool SubFolders, TStrings& AStrings,
                           bool BreakWhenOneFound);
    // Adds every file matching filemask in root (and below it), the files of a folder before
    // those of its subfolders. True when anything was added.
    static bool ScanFolder(const String& root, const String& filemask, TStringList& hitlist, bool ScanSubFolders);
    // Passes every file below APath to the callback, a folder's files before its subfolders.
    static void ProcessFilesRecursively(const String& APath, const TProcessFileProc& AProcessFileProc);

    // A configured folder as an existing folder with a trailing '\' (created when missing): a
    // drive path as it is, a UNC part from its "\\" on, anything else below the program's
    // folder; the default path is tried when the setup path is empty or cannot be made. Empty
    // when neither can be made.
    static String BuildFullPath(const String& ADefaultPath, const String& ASetupPath, bool Once);
    // The same, then its subfolder APathExtension when that exists or can be made.
    static String BuildFullPath(const String& ADefaultPath, const String& ASetupPath, const String& APathExtension);
    // The folder part of AFilePath with '/' as '\' and "." and ".." steps resolved; empty when a
    // ".." has no folder before it to remove.
    static String ExtractFilePathStripDots(const String& AFilePath);

    static String TempPath();  // with its trailing '\'
    static String AppPath();  // without a trailing delimiter
    // The full file name of a loaded module; 0 is the program itself.
    static String ModuleFileName(HMODULE AModuleHandle);
    static String ModuleFilePath(HMODULE AModuleHandle);  // with its trailing '\'
    // Creates a new empty file with extension AExt in APath (the temporary folder when empty)
    // and returns its name. Raises Exception with the system's text when none can be made.
    static String GetTmpFileName(const String& AExt, const String& APath);
    static String SHSpecialFolder(int CSIDL);
    // The shell's folder browser over the computer's drives, preselecting AFolder; true and the
    // chosen folder in AFolder when the user confirmed a file-system folder.
    static bool FolderBrowseFor(const String& ACaption, String& AFolder);
    // The root of the first fixed drive in lower case, such as "c:\"; raises Exception
    // "Fixed Drive not found" when there is none.
    static String GetFirstFixedDrive();

    // Whether AFolder is AParent or lies below it, case ignored. Existing folders compare by
    // identity, so an 8.3 name, a "\\?\" name or an administrative share of the same folder
    // counts; a folder that does not exist yet compares by its nearest existing folder.
    static bool FolderIsWithin(const String& AFolder, const String& AParent);
    // Whether some folder of the name exists: its drive or share is there.
    static bool FolderIsReachable(const String& AFolder);
    // Whether the name holds "*" or "?", which the shell's operations would take as wildcards
    // (the "?" of a leading "\\?\" is none).
    static bool HasWildcard(const String& AName);
};
