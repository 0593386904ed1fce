/*
 * Runs the static functions of TFileCL against the real file system, shell and process calls, and
 * checks both the answer and what is left behind. Tests that need files build them in a
 * TTestFolder. Process tests start filecl_probe.exe from the test program's own folder, steer it
 * by arguments or by FILECL_PROBE_EXIT, and read back the arguments it received from the file
 * named in FILECL_PROBE_OUT. The environment, the current directory, the message hook and the
 * registered document type belong to the whole process or machine, so a test that changes one puts
 * it back before the next test runs.
 */
#include "FileCL.h"

#include "FileCLTestFolders.h"
#include "ModuleRegistry.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// The module's folder already ends in a backslash, so the name is appended directly. The result
// carries no quotes; tests that put it in a command line add them where they are wanted.
String ProbeProgram() { return TFileCL::ModuleFilePath(nullptr) + L"filecl_probe.exe"; }

// TFileCL::WinExecAndWait32, hidden. Under Wine a new process now and then ends before its
// start-up is done, on a busy machine: CreateProcessW answers ERROR_INTERNAL_ERROR and none of
// the program ran (as the program tests' harness meets it). Such a start is made once more, and
// that is named on the test's output; any other answer stands.
bool WinExecAndWait(const String& commandLine, DWORD& code, DWORD timeout)
{
    // After a false answer, code holds either the system error of a failed start or the exit code
    // of a program that ran. The tests that come through here end the probe with 0 or 7, so
    // neither can be mistaken for ERROR_INTERNAL_ERROR.
    bool ok = TFileCL::WinExecAndWait32(commandLine, SW_HIDE, code, timeout);
    if (!ok && code == ERROR_INTERNAL_ERROR) {
        std::fprintf(stderr, "the probe's process ended before it had started (error %lu); starting it once more\n",
                     static_cast<unsigned long>(code));
        // Overwrites both the answer and the code, so a second failure reaches the caller like any
        // other. There is no third start.
        ok = TFileCL::WinExecAndWait32(commandLine, SW_HIDE, code, timeout);
    }
    return ok;
}

// Sets an environment variable of this process (inherited by its children) for the life of the object.
class ScopedVariable {
public:
    // The variable has to be set before the child starts, because a process receives its
    // environment at creation.
    ScopedVariable(const wchar_t* name, const String& value) : FName(name)
    {
        SetEnvironmentVariableW(FName, value.c_str());
    }
    // Removes the variable instead of restoring an earlier value. Two live objects for the same
    // name would therefore leave it unset as soon as the inner one ends.
    ~ScopedVariable() { SetEnvironmentVariableW(FName, nullptr); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const wchar_t* FName;
};

// Splits the probe's output into trimmed lines. Only text closed by a line feed counts: "a\nb\nc"
// gives a and b, and the unfinished c is dropped. Empty input gives an empty list.
std::vector<String> Lines(const std::string& utf8)
{
    std::vector<String> lines;
    String text = Utf8ToString(utf8);
    // A byte order mark would otherwise become part of the first argument and spoil the
    // comparison.
    if (StartsStr(L"\xFEFF", text)) text.erase(0, 1);
    size_t start = 0;
    for (size_t end = text.find(L'\n'); end != String::npos; end = text.find(L'\n', start)) {
        lines.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Names and folders

TEST(FileCL, StripDotsResolvesSteps)
{
    // The part behind the last backslash is dropped as the file name, and the folder comes back
    // with backslashes only. For C:\a\b\c\..\..\d\x the first ".." removes c and the second
    // removes b, which leaves C:\a\d\.
    const struct {
        const wchar_t* Input;
        const wchar_t* Expected;
    } cases[] = {
        {L"C:\\a\\b\\..\\c\\file.txt", L"C:\\a\\c\\"},
        {L"C:\\a\\.\\b\\x", L"C:\\a\\b\\"},
        {L"C:/a/b/x", L"C:\\a\\b\\"},
        {L"C:\\a\\.\\.\\b\\x", L"C:\\a\\b\\"},
        {L"C:\\a\\b\\c\\..\\..\\d\\x", L"C:\\a\\d\\"},
        {L"C:\\a\\b\\file.txt", L"C:\\a\\b\\"},
        {L"file.txt", L""},
        // No folder before the "..": nothing to remove, no answer.
        {L"\\..\\x\\file", L""},
        {L"a\\..\\..\\file", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(TFileCL::ExtractFilePathStripDots(c.Input), c.Expected) << c.Input;
}

TEST(FileCL, ProgramPathsAndTempPath)
{
    // The expected values come from the system calls themselves, so the test does not depend on
    // where the program was built.
    wchar_t own[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    EXPECT_EQ(TFileCL::ModuleFileName(nullptr), own);
    EXPECT_EQ(TFileCL::ModuleFilePath(nullptr), ExtractFilePath(own));
    // AppPath comes without the trailing backslash, ModuleFilePath with it; callers that append a
    // name depend on the difference.
    EXPECT_EQ(TFileCL::AppPath(), ExcludeTrailingPathDelimiter(ExtractFilePath(own)));
    // Compared without regard to case, since the loader and the shell may spell the system folder
    // differently.
    EXPECT_TRUE(SameText(TFileCL::ModuleFileName(GetModuleHandleW(L"kernel32.dll")),
                         TFileCL::SHSpecialFolder(CSIDL_SYSTEM) + L"\\kernel32.dll"));

    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    EXPECT_EQ(TFileCL::TempPath(), temp);
    EXPECT_TRUE(EndsStr(L"\\", TFileCL::TempPath()));

    EXPECT_TRUE(SameText(TFileCL::SHSpecialFolder(CSIDL_WINDOWS), L"C:\\windows"));
    // A lookup that finds no folder answers with empty text instead of throwing.
    EXPECT_EQ(TFileCL::SHSpecialFolder(0x7F), L"");
    EXPECT_EQ(TFileCL::GetFirstFixedDrive(), L"c:\\");
}

TEST(FileCL, BuildFullPathResolvesAndCreatesFolders)
{
    TTestFolder folder(L"filecl-build-path");
    const String program = TFileCL::ModuleFilePath(nullptr);
    const String blocker = folder.Write(L"plain-file");  // no folder can be made below a file
    // The relative cases create folders beside the test program, outside the TTestFolder, so they
    // need their own clean-up. As a destructor it also runs when the test is left by an exception,
    // and remove_all accepts names that were never created.
    struct Cleanup {
        String Program;
        ~Cleanup()
        {
            for (const wchar_t* name : {L"filecl-sub", L"filecl-data", L"filecl-default"})
                std::filesystem::remove_all(std::filesystem::path(Program + name));
        }
    } cleanup{program};

    // Setup is tried first and Default only when Setup is empty or cannot be made. A relative
    // path, with or without a leading backslash, is taken from the program's folder. With both
    // paths below the plain file, nothing can be created and the answer is empty.
    const struct {
        String Default, Setup, Expected;
    } cases[] = {
        {L"", L"\\filecl-sub", program + L"filecl-sub\\"},
        {L"", L"filecl-data", program + L"filecl-data\\"},
        {L"", folder / L"drive\\dir", folder / L"drive\\dir\\"},
        {L"filecl-default", L"", program + L"filecl-default\\"},
        {folder / L"fallback", blocker + L"\\x", folder / L"fallback\\"},
        {blocker + L"\\y", blocker + L"\\x", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        const String result = TFileCL::BuildFullPath(c.Default, c.Setup, false);
        EXPECT_TRUE(SameText(result, c.Expected)) << c.Setup << L" -> " << result;
        // An empty expectation names no folder that could be looked for.
        if (!c.Expected.empty()) {
            EXPECT_TRUE(DirectoryExists(c.Expected)) << c.Expected;
        }
    }
    // Once: the default is not tried.
    EXPECT_EQ(TFileCL::BuildFullPath(folder / L"fallback", blocker + L"\\x", true), L"");

    // The explicit String matters: a bare literal is a pointer, which converts to bool more
    // readily than to String, and the call would then take the form with the flag as its third
    // argument.
    EXPECT_EQ(TFileCL::BuildFullPath(L"", folder / L"base", String(L"ext")), folder / L"base\\ext\\");
    EXPECT_TRUE(DirectoryExists(folder / L"base\\ext"));
    // An extension that cannot be made leaves the base folder.
    folder.Write(L"base\\file");
    // base\file is a plain file by now, so base\file\sub cannot be created below it.
    EXPECT_EQ(TFileCL::BuildFullPath(L"", folder / L"base", String(L"file\\sub")), folder / L"base\\");
}

TEST(FileCL, BuildFullPathTakesTheShareFromItsDoubleBackslash)
{
    // "\\?\" names a local folder in the form of a share path.
    TTestFolder folder(L"filecl-share-path");
    // The / operator binds tighter than +, so the folder's path is joined first and the prefix is
    // put in front of the whole.
    const String share = L"\\\\?\\" + folder / L"unc";
    // The text "setup" before the double backslash is discarded, and the path starts at the share
    // prefix. Resolved as an ordinary relative path it would have landed below the program's
    // folder.
    EXPECT_TRUE(SameText(TFileCL::BuildFullPath(L"", L"setup" + share, false), share + L"\\"));
    EXPECT_TRUE(DirectoryExists(folder / L"unc"));
}

TEST(FileCL, TemporaryNamesAreCreatedWithoutStrayFiles)
{
    TTestFolder folder(L"filecl-temp-names");
    // The files are really created, not just named, which is what keeps the two names apart and
    // what the Exists checks below rely on.
    const String first = TFileCL::GetTmpFileName(L".htm", folder.Path());
    const String second = TFileCL::GetTmpFileName(L".htm", folder.Path());
    EXPECT_NE(first, second);
    for (const String& name : {first, second}) {
        EXPECT_TRUE(StartsText(folder / L"uis", name)) << name;
        EXPECT_TRUE(EndsText(L".htm", name)) << name;
        EXPECT_TRUE(Exists(name)) << name;
    }
    // Only the two names themselves are left: no reserving .tmp file.
    EXPECT_EQ(EntriesOf(folder.Path()).size(), 2u);

    // An empty folder argument stands for the temporary folder.
    const String inTemp = TFileCL::GetTmpFileName(L".log", L"");
    EXPECT_TRUE(StartsText(TFileCL::TempPath() + L"uis", inTemp));
    // Other programs use the temporary folder too, so its entries cannot be counted as above; only
    // the sibling with the same base name is looked for.
    EXPECT_FALSE(Exists(ChangeFileExt(inTemp, L".tmp")));
    // This file lies outside the TTestFolder and has to be deleted by hand.
    DeleteFileW(inTemp.c_str());

    // A folder that does not exist raises an exception, so the caller never receives a name it
    // cannot use.
    EXPECT_THROW(TFileCL::GetTmpFileName(L".htm", folder / L"missing\\"), Exception);
}

// ---------------------------------------------------------------------------------------------
// Files

TEST(FileCL, FileQuestions)
{
    TTestFolder folder(L"filecl-file-questions");
    const String file = folder.Write(L"five.txt", "12345");
    const String missing = folder / L"missing.txt";

    EXPECT_TRUE(TFileCL::FileExists(file));
    EXPECT_FALSE(TFileCL::FileExists(missing));
    EXPECT_FALSE(TFileCL::FileExists(L""));
    EXPECT_EQ(TFileCL::FileSize(file), 5);
    // -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(TFileCL::FileSize(missing), -1);

    // The packed stamp decodes to the file's local last write time.
    const int age = TFileCL::FileAge(file);
    // Stops here on failure, since -1 would be decoded below as if it were a date.
    ASSERT_NE(age, -1);
    FILETIME stamp{};
    // The high word is the DOS date and the low word the time. The date keeps the year since 1980
    // in its top seven bits: 2024 is 44, stored as 0x5800 before month and day are added. The
    // conversion applies no time zone, so the result is still local time and is compared with
    // GetLocalTime.
    DosDateTimeToFileTime(static_cast<WORD>(static_cast<DWORD>(age) >> 16), static_cast<WORD>(age & 0xFFFF), &stamp);
    SYSTEMTIME decoded{}, now{};
    FileTimeToSystemTime(&stamp, &decoded);
    GetLocalTime(&now);
    EXPECT_EQ(decoded.wYear, now.wYear);
    EXPECT_EQ(TFileCL::FileAge(missing), -1);
    // A folder has a time stamp as well, but it is answered like a missing file.
    EXPECT_EQ(TFileCL::FileAge(folder.Path()), -1);

    EXPECT_FALSE(TFileCL::FileInUse(file));
    EXPECT_FALSE(TFileCL::FileInUse(missing));
    // Share mode 0 makes any further opening of the file fail while this handle lives. Being
    // declared after the folder, the handle is closed before the folder object is destroyed.
    const TFileHandle held(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_TRUE(TFileCL::FileInUse(file));
}

TEST(FileCL, FileSizeRefusesTwoGigabytes)
{
    TTestFolder folder(L"filecl-large-file");
    const String name = folder / L"large.bin";
    {
        // The inner block closes this exclusive handle before FileSize looks at the file.
        const TFileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(file);
        LARGE_INTEGER size;
        // 2^31, one more than the largest signed 32-bit value 2147483647, so it is the smallest
        // size that has to be refused.
        size.QuadPart = 2147483648LL;
        SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN);
        // Sets the length at the file pointer without any data being written, which keeps the test
        // quick.
        SetEndOfFile(file.Get());
    }
    EXPECT_THROW(TFileCL::FileSize(name), ERangeError);
}

TEST(FileCL, CopyOverAnExistingFileKeepsItUntilTheCopyIsWhole)
{
    TTestFolder folder(L"filecl-file-copy");
    const String source = folder.Write(L"source.txt", "new");
    const String target = folder.Write(L"target.txt", "old");

    // Without the overwrite flag an existing target is refused and left as it was.
    EXPECT_FALSE(TFileCL::FileCopy(source, target, false));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_TRUE(TFileCL::FileCopy(source, folder / L"fresh.txt", false));
    EXPECT_EQ(ReadAll(folder / L"fresh.txt"), "new");

    // A source that cannot be read: the target keeps its content and no temporary file stays.
    TFileHandle locked(CreateFileW(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // The lock has to be in place, or the copy below would succeed and the test would prove
    // nothing about a failed one.
    ASSERT_TRUE(locked);
    EXPECT_FALSE(TFileCL::FileCopy(source, target, true));
    // Released because the last copy of this test reads the same source.
    locked.Reset();
    EXPECT_EQ(ReadAll(target), "old");
    // The full list of names, not just a count, shows that the failed copy left nothing beside the
    // three known files.
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<String>{L"fresh.txt", L"source.txt", L"target.txt"}));

    // A read-only target is replaced.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
    // The read-only attribute makes a plain CopyFileW over the file fail, so the replacement has
    // to deal with it.
    EXPECT_TRUE(TFileCL::FileCopy(source, target, true));
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(EntriesOf(folder.Path()).size(), 3u);
}

TEST(FileCL, CopyAndMoveByMask)
{
    TTestFolder folder(L"filecl-copy-mask");
    folder.Write(L"src\\a.txt", "a");
    folder.Write(L"src\\b.txt", "b");
    folder.Write(L"src\\c.dat", "c");
    folder.Write(L"src\\sub\\d.txt", "d");
    folder.MakeFolder(L"dst");
    folder.MakeFolder(L"one");

    // A target ending in a backslash is a folder that receives the files under their own names.
    // The mask applies to files only: sub and the d.txt inside it are not copied.
    EXPECT_TRUE(TFileCL::CopyFiles(folder / L"src\\*.*", folder / L"dst\\", false));
    EXPECT_EQ(EntriesOf(folder / L"dst"), (std::vector<String>{L"a.txt", L"b.txt", L"c.dat"}));
    // Again without Overwrite: every copy fails; with it every file is replaced.
    EXPECT_FALSE(TFileCL::CopyFiles(folder / L"src\\*.txt", folder / L"dst\\", false));
    // New content of a different letter case, so the read below can tell a replaced file from the
    // earlier copy.
    folder.Write(L"src\\a.txt", "A");
    EXPECT_TRUE(TFileCL::CopyFiles(folder / L"src\\*.txt", folder / L"dst\\", true));
    EXPECT_EQ(ReadAll(folder / L"dst\\a.txt"), "A");

    // Every match goes to the one name; the later ones need Overwrite.
    EXPECT_TRUE(TFileCL::CopyFiles(folder / L"src\\*.txt", folder / L"one\\one.txt", true));
    EXPECT_EQ(EntriesOf(folder / L"one"), std::vector<String>{L"one.txt"});

    EXPECT_FALSE(TFileCL::MoveFiles(folder / L"src\\*.txt", folder / L"moved\\"));  // no such folder
    folder.MakeFolder(L"moved");
    EXPECT_TRUE(TFileCL::MoveFiles(folder / L"src\\*.txt", folder / L"moved\\"));
    // The copies in dst have the same names as the files just moved, and MoveFiles does not
    // replace them.
    EXPECT_FALSE(TFileCL::MoveFiles(folder / L"dst\\*.txt", folder / L"moved\\"));  // names are taken
    EXPECT_EQ(EntriesOf(folder / L"moved"), (std::vector<String>{L"a.txt", L"b.txt"}));
    // c.dat does not match the mask and sub is not entered, so both stay.
    EXPECT_EQ(EntriesOf(folder / L"src"), (std::vector<String>{L"c.dat", L"sub"}));
}

TEST(FileCL, SearchesAndWalks)
{
    TTestFolder folder(L"filecl-search");
    const String root = ExcludeTrailingPathDelimiter(folder.Path());
    folder.Write(L"a.txt");
    folder.Write(L"b.txt");
    folder.Write(L"x.dat");
    folder.Write(L"sub\\c.txt");
    folder.Write(L"sub\\deeper\\d.txt");
    folder.Write(L"sub2\\e.txt");

    TStringList found;
    // The third argument includes the subfolders, the last one stops at the first hit. Here only
    // a.txt and b.txt of the root count.
    EXPECT_TRUE(TFileCL::FileSearch(root, L"*.txt", false, found, false));
    EXPECT_EQ(found.Count(), 2);
    // Cleared before each further search, so that a count belongs to one call alone.
    found.Clear();
    // Four files below the root match, but the search ends with the first.
    EXPECT_TRUE(TFileCL::FileSearch(root, L"*.txt", true, found, true));
    EXPECT_EQ(found.Count(), 1);
    found.Clear();
    EXPECT_TRUE(TFileCL::FileSearch(root, L"d.txt", true, found, false));
    ASSERT_EQ(found.Count(), 1);
    EXPECT_EQ(found.Strings(0), root + L"\\sub\\deeper\\d.txt");
    found.Clear();
    EXPECT_FALSE(TFileCL::FileSearch(root, L"*.none", true, found, false));

    // The files of a folder before those of its subfolders.
    TStringList hits;
    EXPECT_TRUE(TFileCL::ScanFolder(root, L"*.txt", hits, true));
    // Two files in the root plus c.txt, d.txt and e.txt; x.dat does not match. The assertion also
    // guards the indexed reads that follow.
    ASSERT_EQ(hits.Count(), 5);
    EXPECT_EQ(ExtractFilePath(hits.Strings(0)), folder.Path());
    EXPECT_EQ(ExtractFilePath(hits.Strings(1)), folder.Path());
    EXPECT_EQ(hits.Strings(4), folder / L"sub2\\e.txt");
    hits.Clear();
    EXPECT_TRUE(TFileCL::ScanFolder(root, L"*.txt", hits, false));
    EXPECT_EQ(hits.Count(), 2);
    hits.Clear();
    EXPECT_FALSE(TFileCL::ScanFolder(root, L"*.none", hits, true));

    std::vector<String> walked;
    TFileCL::ProcessFilesRecursively(root, [&](const String& file) { walked.push_back(file); });
    // Without a mask x.dat counts too, which makes six: three in the root, then sub, sub\deeper
    // and sub2. The order within the root is left open; only the folder of the third file is
    // checked.
    ASSERT_EQ(walked.size(), 6u);
    EXPECT_EQ(ExtractFilePath(walked[2]), folder.Path());
    EXPECT_EQ(walked[3], folder / L"sub\\c.txt");
    EXPECT_EQ(walked[4], folder / L"sub\\deeper\\d.txt");
    EXPECT_EQ(walked[5], folder / L"sub2\\e.txt");
}

// ---------------------------------------------------------------------------------------------
// Shell operations

TEST(FileCL, DeleteFolderRefusesDangerousNames)
{
    TTestFolder folder(L"filecl-delete-refused");
    const String program = TFileCL::AppPath();
    const String parent = ExtractFileDir(program);
    // Makes "relative" and ".\relative" name a folder that exists. Otherwise the refusal could
    // come from a missing folder instead of from the form of the name.
    SetCurrentDir(folder.Path());
    folder.MakeFolder(L"relative");
    // The list covers empty, relative, drive-only and drive-relative names, the program's folder
    // and its parents. The second argument false means deletion without undo, so a name added here
    // that is not refused is really destroyed.
    for (const String& name :
         {String(), String(L"relative"), String(L".\\relative"), String(L"C:\\"), String(L"C:"), String(L"c:relative"),
          program, program + L"\\", parent, ExtractFileDrive(program) + L"\\"})
        EXPECT_FALSE(TFileCL::DeleteFolder(name, false)) << name;
    EXPECT_TRUE(DirectoryExists(folder / L"relative"));
    EXPECT_TRUE(DirectoryExists(program));
    // The current directory belongs to the whole process, and Windows does not remove a folder
    // that is in use as one.
    SetCurrentDir(program);
}

// The program's folder under other names, and wildcards that the shell would expand to it.
TEST(FileCL, DeleteFolderRefusesTheProgramsFolderUnderEveryName)
{
    const String program = ExcludeTrailingPathDelimiter(TFileCL::AppPath());
    const String parent = ExtractFileDir(program);
    String shortName(MAX_PATH, L'\0');
    // On success the call returns the length without the terminating null, so resize cuts the
    // buffer to the path itself.
    shortName.resize(GetShortPathNameW(program.c_str(), shortName.data(), MAX_PATH));
    // Builds the administrative share of the drive: C:\tests\bin becomes \\localhost\C$\tests\bin.
    // substr(2) drops the drive letter and its colon.
    const String share = L"\\\\localhost\\" + String(1, program[0]) + L"$" + program.substr(2);
    // For a program folder named bin the patterns are *, b* and ?in below its parent, and each of
    // them matches bin.
    for (const String& name :
         {parent + L"\\*", parent + L"\\" + ExtractFileName(program).substr(0, 1) + L"*",
          parent + L"\\?" + ExtractFileName(program).substr(1), shortName, L"\\\\?\\" + program, share})
        EXPECT_FALSE(TFileCL::DeleteFolder(name, false)) << name;
    EXPECT_TRUE(DirectoryExists(program));

    // A wildcard is refused for any folder, not only the program's.
    TTestFolder folder(L"filecl-delete-wildcard");
    folder.Write(L"a\\keep.txt");
    // The subfolder has a one-letter name, so both * and ? would match it if they were expanded.
    EXPECT_FALSE(TFileCL::DeleteFolder(folder / L"*", false));
    EXPECT_FALSE(TFileCL::DeleteFolder(folder / L"?", false));
    EXPECT_TRUE(FileExists(folder / L"a\\keep.txt"));
}

// Existing folders compare by identity, a folder not there yet by its nearest existing one.
TEST(FileCL, FolderIsWithinComparesFoldersByIdentity)
{
    // The long names are needed to get short forms that differ from them.
    TTestFolder root(L"filecl-identity-of-a-long-folder-name");
    const String production = root.MakeFolder(L"Production program folder");
    String shortName(MAX_PATH, L'\0');
    shortName.resize(GetShortPathNameW(production.c_str(), shortName.data(), MAX_PATH));
    // If the volume makes no short names, the cases below would compare a path with itself and
    // show nothing.
    ASSERT_FALSE(SameText(shortName, production));
    // A folder counts as within itself. "Production" is refused although it is the beginning of
    // "Production program folder": a comparison of the text alone would accept it. New\Deeper does
    // not exist, so the production folder above it decides.
    const struct {
        String Folder;
        bool Within;
    } cases[] = {
        {shortName, true},
        {shortName + L"\\New\\Deeper", true},
        {L"\\\\?\\" + production, true},
        {L"\\\\?\\" + production + L"\\New", true},
        {AnsiLowerCase(production) + L"\\.\\New", true},
        {root / L"Production", false},
        {root / L"New", false},
        {root.Path(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(TFileCL::FolderIsWithin(c.Folder, production), c.Within) << c.Folder;
    // and the other way round: a short name of the parent holds the folder.
    String shortRoot(MAX_PATH, L'\0');
    shortRoot.resize(GetShortPathNameW(root.Path().c_str(), shortRoot.data(), MAX_PATH));
    EXPECT_TRUE(TFileCL::FolderIsWithin(production, shortRoot));
    EXPECT_FALSE(TFileCL::FolderIsReachable(L"\\\\no-such-host-here\\share\\folder"));
    // The last two folders do not exist, yet the path is reachable because a folder above them is
    // there.
    EXPECT_TRUE(TFileCL::FolderIsReachable(production + L"\\not\\yet"));
    EXPECT_TRUE(TFileCL::HasWildcard(L"C:\\Hotel\\Q*"));
    EXPECT_FALSE(TFileCL::HasWildcard(L"\\\\?\\C:\\Hotel"));
}

TEST(FileCL, DeleteFolderToTheRecycleBin)
{
    // The checks look into the recycle bin and empty it, so the test runs only with a bin of its
    // own.
    if (!PrivateRecycleBin()) GTEST_SKIP() << "no private recycle bin (XDG_DATA_HOME) for this test";
    TTestFolder folder(L"filecl-delete");
    const String victim = folder.MakeFolder(L"filecl-recycled-folder");
    folder.Write(L"filecl-recycled-folder\\file.txt");
    folder.Write(L"filecl-recycled-folder\\sub\\file.txt");

    // A trailing backslash on the folder's name is accepted.
    EXPECT_TRUE(TFileCL::DeleteFolderToRecycleBin(victim + L"\\"));
    EXPECT_FALSE(Exists(victim));
    EXPECT_TRUE(RecycleBinHoldsAndEmpty(L"filecl-recycled-folder"));
    EXPECT_FALSE(TFileCL::DeleteFolder(folder / L"missing", true));

    const String file = folder.Write(L"filecl-recycled-file.txt");
    EXPECT_TRUE(TFileCL::DeleteFileToRecycleBin(file));
    EXPECT_FALSE(Exists(file));
    EXPECT_TRUE(RecycleBinHoldsAndEmpty(L"filecl-recycled-file.txt"));
    // The file went to the bin above, so deleting it again has to report failure.
    EXPECT_FALSE(TFileCL::DeleteFileToRecycleBin(file));

    // Without undo the folder is gone for good.
    const String gone = folder.MakeFolder(L"filecl-destroyed");
    EXPECT_TRUE(TFileCL::DeleteFolder(gone, false));
    EXPECT_FALSE(Exists(gone));
    // Being gone from the folder is not enough: the bin must not hold it either, or the undo flag
    // would have been ignored.
    EXPECT_FALSE(RecycleBinHoldsAndEmpty(L"filecl-destroyed"));
}

TEST(FileCL, RenameWithinTheFolderAndWithLongNames)
{
    TTestFolder folder(L"filecl-rename");
    const String shortFolder = folder.MakeFolder(L"short");
    // Two names of 120 characters and the backslash between them give 241 characters before the
    // root is added, while each single name stays within the file system's limit.
    const String longFolder = folder.MakeFolder(String(120, L'd') + L"\\" + String(120, L'e'));
    // "\old.txt" and "\new.txt" have 8 characters each. The sum above 261 puts the full paths
    // beyond MAX_PATH, which is 260.
    ASSERT_GT(longFolder.size() + 8, 261u);
    for (const String& place : {shortFolder, longFolder}) {
        const String from = place + L"\\old.txt";
        std::ofstream(std::filesystem::path(from)) << "content";
        // A new name without a folder stays in the folder of the old one; the call further down
        // passes a full path instead.
        EXPECT_TRUE(TFileCL::RenameFiles(from, L"new.txt")) << place;
        EXPECT_EQ(ReadAll(place + L"\\new.txt"), "content");
        const String named = place + L"\\" + String(30, L'n') + L".txt";
        EXPECT_TRUE(TFileCL::RenameFiles(place + L"\\new.txt", named)) << place;
        EXPECT_EQ(ReadAll(named), "content");
        EXPECT_FALSE(TFileCL::RenameFiles(place + L"\\missing.txt", L"other.txt")) << place;
    }
}

// ---------------------------------------------------------------------------------------------
// Processes

TEST(FileCL, ExecuteAndWaitReportsExitCodeZeroAsSuccess)
{
    TTestFolder folder(L"filecl-execute");
    const String document = folder.Write(L"document.txt");
    // With waiting, only exit code 0 is success. Without it the exit code is not known yet, so a
    // successful start is enough even though the probe will end with 1.
    const struct {
        const wchar_t* ExitCode;
        bool Wait;
        bool Expected;
    } cases[] = {{L"0", true, true}, {L"1", true, false}, {L"3", true, false}, {L"1", false, true}};
    for (const auto& c : cases) {
        const ScopedVariable exitCode(L"FILECL_PROBE_EXIT", c.ExitCode);
        EXPECT_EQ(TFileCL::ExecuteAndWait(ProbeProgram(), document, SW_HIDE, c.Wait), c.Expected)
            << c.ExitCode << L" wait " << c.Wait;
    }
    // Mail and word programs hand the document on and end as they like: their documents count
    // as opened whatever the exit code, even when the program does not start; others do not.
    const ScopedVariable failing(L"FILECL_PROBE_EXIT", L"3");
    // The mixed letter case shows that the type is recognised whatever its spelling.
    for (const auto& [type, opened] : std::initializer_list<std::pair<const wchar_t*, bool>>{
             {L".docx", true}, {L".RTF", true}, {L".eml", true}, {L".Msg", true}, {L".txt", false}, {L".xls", false}}) {
        // These documents are never created; the answer depends on the extension alone.
        const String typed = folder / (String(L"doc") + type);
        EXPECT_EQ(TFileCL::ExecuteAndWait(ProbeProgram(), typed, SW_HIDE, true), opened) << type;
        EXPECT_EQ(TFileCL::ExecuteAndWait(folder / L"missing.exe", typed, SW_HIDE, true), opened) << type;
    }
}

TEST(FileCL, ExecuteAndWaitPassesTheDocumentWhole)
{
    TTestFolder folder(L"filecl-execute-args");
    const String out = folder / L"args.txt";
    const ScopedVariable probeOut(L"FILECL_PROBE_OUT", out);
    // The blank in the folder name would split the path into two arguments if it were passed
    // without quotes.
    const String spaced = folder / L"my documents\\";
    // A .msg file follows a separate /f, an .eml file is joined to /eml: in one argument, and
    // other documents stand alone. The last case would arrive as two arguments if its inner quotes
    // were not escaped.
    const struct {
        String Document;
        std::vector<String> Arguments;
    } cases[] = {
        {spaced + L"mail.MSG", {L"/f", spaced + L"mail.MSG"}},
        {spaced + L"mail.eml", {L"/eml:" + spaced + L"mail.eml"}},
        {spaced + L"sheet.xls", {spaced + L"sheet.xls"}},
        {spaced + L"notes.txt", {spaced + L"notes.txt"}},
        {L"C:\\plain.txt", {L"C:\\plain.txt"}},
        // A quote in the text stays inside the one argument.
        {L"a\" \"C:\\other.exe", {L"a\" \"C:\\other.exe"}},
    };
    for (const auto& c : cases) {
        // Without this, a run in which the probe wrote nothing could pass on the file of the case
        // before.
        DeleteFileW(out.c_str());
        EXPECT_TRUE(TFileCL::ExecuteAndWait(ProbeProgram(), c.Document, SW_HIDE, true)) << c.Document;
        EXPECT_EQ(Lines(ReadAll(out)), c.Arguments) << c.Document;
    }
}

// Registers a document type of the tests whose program is the probe, for the life of the object.
// (Wine's shell looks up document types in the classes root only.)
class ScopedProbeDocumentType {
public:
    ScopedProbeDocumentType()
    {
        // The quotes around %1 keep a document path with blanks in one argument.
        const String command = L"\"" + ProbeProgram() + L"\" \"%1\"";
        // A null value name writes the key's default value, which links the extension to the
        // document type. The size is in bytes and includes the terminating null, as sizeof of a
        // literal does.
        RegSetKeyValueW(HKEY_CLASSES_ROOT, L".fclprobe", nullptr, REG_SZ, L"FileCLProbe.Document",
                        sizeof(L"FileCLProbe.Document"));
        RegSetKeyValueW(HKEY_CLASSES_ROOT, L"FileCLProbe.Document\\shell\\open\\command", nullptr, REG_SZ,
                        command.c_str(), static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }
    ~ScopedProbeDocumentType()
    {
        // Deletes the keys with everything below them, so the shell\open\command branch goes as
        // well.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L".fclprobe");
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"FileCLProbe.Document");
    }
};

TEST(FileCL, ExecuteAndWaitOpensADocumentWithItsProgram)
{
    TTestFolder folder(L"filecl-execute-associated");
    const ScopedProbeDocumentType type;
    const String out = folder / L"args.txt";
    const ScopedVariable probeOut(L"FILECL_PROBE_OUT", out);
    const String document = folder.Write(L"with blank\\report.fclprobe");

    // The document takes the place of the program and the argument text is empty, so the shell has
    // to find the probe through the registered type.
    EXPECT_TRUE(TFileCL::ExecuteAndWait(document, L"", SW_HIDE, true));
    EXPECT_EQ(Lines(ReadAll(out)), std::vector<String>{document});
    // No program is registered for this extension, so there is nothing to start.
    EXPECT_FALSE(TFileCL::ExecuteAndWait(folder.Write(L"unknown.fclnone"), L"", SW_HIDE, true));
}

TEST(FileCL, WinExecAndWaitReportsStartAndExitCode)
{
    TTestFolder folder(L"filecl-winexec");
    const String quoted = L"\"" + ProbeProgram() + L"\"";
    // ReturnCode is the exit code when the program ran and the system error when it could not be
    // started. The third case has no quotes and therefore needs a test program whose path contains
    // no blank.
    const struct {
        String CommandLine;
        bool Expected;
        DWORD ReturnCode;
    } cases[] = {
        {quoted + L" exit 0", true, 0},
        {quoted + L" exit 7", false, 7},
        {ProbeProgram() + L" exit 0", true, 0},
        {L"\"" + folder / L"missing.exe\" exit 0", false, ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a code left untouched is noticed.
        DWORD code = 12345;
        EXPECT_EQ(WinExecAndWait(c.CommandLine, code, INFINITE), c.Expected) << c.CommandLine;
        EXPECT_EQ(code, c.ReturnCode) << c.CommandLine;
    }
}

TEST(FileCL, WinExecAndWaitNeverGuessesAnotherProgramFromBlanks)
{
    // "tools with blank\probe.exe" beside a program "tools.exe": an unquoted name would let the
    // system start tools.exe; quoted, the named program runs.
    TTestFolder folder(L"filecl-winexec-blanks");
    const String out = folder / L"args.txt";
    const ScopedVariable probeOut(L"FILECL_PROBE_OUT", out);
    const String program = folder / L"tools with blank\\probe.exe";
    folder.MakeFolder(L"tools with blank");
    ASSERT_TRUE(CopyFileW(ProbeProgram().c_str(), program.c_str(), FALSE));
    // Both copies are the probe and would write the same output file, so a start of either one
    // leaves a trace.
    ASSERT_TRUE(CopyFileW(ProbeProgram().c_str(), (folder / L"tools.exe").c_str(), FALSE));

    DWORD code = 0;
    // Called directly, because this start has to be refused; the code is the error of that refusal
    // and not an exit code.
    EXPECT_FALSE(TFileCL::WinExecAndWait32(program + L" exit 0", SW_HIDE, code, INFINITE));
    EXPECT_EQ(code, static_cast<DWORD>(ERROR_INVALID_NAME));
    EXPECT_FALSE(Exists(out)) << "another program was started";

    // The same program in quotes runs, which shows that the refusal was due to the missing quotes
    // and not to the copy.
    EXPECT_TRUE(WinExecAndWait(L"\"" + program + L"\" exit 0", code, INFINITE)) << "code " << code;
    EXPECT_EQ(Lines(ReadAll(out)), (std::vector<String>{L"exit", L"0"}));
}

TEST(FileCL, WinExecAndWaitWaitsForTheEndWhateverItsTimeOut)
{
    // A manual-reset event stays set, so the signal is not lost if the probe begins to wait only
    // after it was given. It is created before the probe starts because the probe knows it by name
    // only.
    const TKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, L"FileCLProbeRelease"));
    std::atomic<bool> released{false};
    std::thread releaser([&] {
        Sleep(600);
        // Set before the event: the probe cannot end earlier than SetEvent, so a false value after
        // the call means that the call did not wait.
        released = true;
        SetEvent(release.Get());
    });
    DWORD code = 99;
    const String commandLine = L"\"" + ProbeProgram() + L"\" waitevent FileCLProbeRelease";
    // The time-out of 100 ms runs out long before the release at 600 ms, yet the call must return
    // only when the probe has ended.
    EXPECT_TRUE(WinExecAndWait(commandLine, code, 100)) << "code " << code;
    EXPECT_TRUE(released) << "returned while the program still ran";
    EXPECT_EQ(code, 0u);
    // The thread refers to local variables and has to end before they do.
    releaser.join();
}

TEST(FileCL, WaitingForAProcessProcessesMessages)
{
    // The probe runs until its event is set; only a message handled during the wait sets it. The
    // message comes from another thread while the wait runs, or arrives just after the message
    // loop has looked at the queue (posted by the loop itself on its first round).
    const DWORD waitingThread = GetCurrentThreadId();
    for (const bool fromTheLoop : {false, true}) {
        SCOPED_TRACE(fromTheLoop ? "posted just after the loop looked" : "posted by another thread");
        const TKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, L"FileCLProbeReleaseByMessage"));
        // Plain variables are enough, since only the hook writes them and the poster thread does
        // not touch them.
        bool handled = false, posted = false;
        // Takes the place of the application's message loop. The messages are posted to the thread
        // and have no window, so they are recognised here, before the dispatch.
        SetProcessMessagesHook([&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_APP + 7) {
                    handled = true;
                    SetEvent(release.Get());
                }
                DispatchMessageW(&message);
            }
            // Posted after the queue was found empty, so this round can no longer handle it. The
            // wait has to notice it and call the hook again, or the probe is never released. The
            // flag keeps it to one successful post.
            if (fromTheLoop && !posted) posted = PostThreadMessageW(waitingThread, WM_APP + 7, 0, 0) != FALSE;
        });
        MSG ensureQueue;
        // Peeking creates the thread's message queue. PostThreadMessageW fails for a thread that
        // has none, and the poster could be earlier than the first round of the loop.
        PeekMessageW(&ensureQueue, nullptr, 0, 0, PM_NOREMOVE);
        std::thread poster([&] {
            if (fromTheLoop) return;
            Sleep(200);
            PostThreadMessageW(waitingThread, WM_APP + 7, 0, 0);
        });
        DWORD code = 1;
        EXPECT_TRUE(WinExecAndWait(L"\"" + ProbeProgram() + L"\" waitevent FileCLProbeReleaseByMessage", code, 30000))
            << "code " << code;
        poster.join();
        // The hook captures locals of this round by reference and must be removed before they go
        // out of scope.
        SetProcessMessagesHook(nullptr);
        EXPECT_TRUE(handled);
        EXPECT_EQ(code, 0u);
    }
}

TEST(FileCL, DosCommandRunsThroughTheCommandInterpreter)
{
    const struct {
        const wchar_t* Command;
        bool Expected;
        DWORD ExitCode;
    } cases[] = {{L"exit 0", true, 0}, {L"exit 3", false, 3}};
    // No quotes or probe are needed here: exit is a command of the interpreter, and its number
    // comes back as the exit code.
    for (const auto& c : cases) {
        DWORD code = 99;
        EXPECT_EQ(TFileCL::ExecuteDosCommandAndWait(c.Command, true, code, INFINITE), c.Expected) << c.Command;
        EXPECT_EQ(code, c.ExitCode) << c.Command;
    }
}

TEST(FileCL, ExecuteWithDosOutputCollectsOutputAndError)
{
    // Old content has to vanish, both on success and, further down, when the call throws.
    String output = L"stale";
    // Both streams end up in the one string. The checks leave their order open, as it depends on
    // when each stream is read.
    EXPECT_TRUE(TFileCL::ExecuteWithDOSOutput(L"\"" + ProbeProgram() + L"\" print to-output to-error", output));
    EXPECT_TRUE(ContainsStr(output, L"to-output")) << output;
    EXPECT_TRUE(ContainsStr(output, L"to-error")) << output;

    const String missing = L"C:\\no-such-folder\\missing.exe";
    output = L"stale";
    try {
        TFileCL::ExecuteWithDOSOutput(missing, output);
        // Reached only when the call did not throw; without it a silent return would pass.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"TFileCL.ExecuteWithDOSOutput: Could not execute command line (" + missing + L")!");
    }
    EXPECT_EQ(output, L"");
}

TEST(FileCL, PrintDocumentWithoutAPrinterOrDocumentFails)
{
    // The failure is reported by the answer, not by an exception.
    EXPECT_FALSE(TFileCL::PrintDocument(L"C:\\no-such-folder\\missing.txt", L"No such printer"));
}

// A search for the first visible window of a class, for EnumThreadWindows and EnumChildWindows.
struct TWindowSearch {
    const wchar_t* ClassName;
    // Stays null when the enumeration ends without a match.
    HWND Found = nullptr;
};

// The enumeration goes on while the callback returns TRUE. FALSE ends it at the first match, so
// Found is not overwritten by a later window.
BOOL CALLBACK MatchVisibleWindowOfClass(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<TWindowSearch*>(search);
    // Longer class names are cut off, but "#32770" and the tree view's class fit easily.
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (String(name) != wanted.ClassName || !IsWindowVisible(window)) return TRUE;
    wanted.Found = window;
    return FALSE;
}

// The text of the selected item of a dialog's folder tree; empty while nothing is selected.
String SelectedTreeItemText(HWND dialog)
{
    TWindowSearch search{WC_TREEVIEWW};
    EnumChildWindows(dialog, MatchVisibleWindowOfClass, reinterpret_cast<LPARAM>(&search));
    const HWND tree = search.Found;
    if (tree == nullptr) return String();
    wchar_t text[MAX_PATH] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    // The caret item of a tree view is its selected item. The message is answered by the thread
    // that owns the dialog; the buffers can be passed by pointer because it belongs to the same
    // process.
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    if (item.hItem == nullptr || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return String();
    return text;
}

TEST(FileCL, FolderBrowserConfirmsThePreselectedFolder)
{
    // Below the drive's root, not the temporary folder: Wine's walk to a preselected folder below
    // C:\users\<user> now and then stops at the user's folder when the machine is loaded.
    const String parent = L"C:\\filecl-browse-" + std::to_wstring(GetCurrentProcessId());
    const String chosen = parent + L"\\chosen";
    ForceDirectories(chosen);
    // Taken here because the dialog will belong to this thread; inside the confirmer the call
    // would return the wrong one.
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    // Confirms the dialog once it shows: the test thread runs its message loop meanwhile.
    std::thread confirmer([&] {
        // 0 means that the dialog has not been seen yet; the 5000 ms are counted from its first
        // appearance, not from the start of the thread.
        ULONGLONG shownAt = 0;
        while (!stop) {
            // #32770 is the window class of standard dialogs.
            TWindowSearch search{L"#32770"};
            EnumThreadWindows(thread, MatchVisibleWindowOfClass, reinterpret_cast<LPARAM>(&search));
            const HWND dialog = search.Found;
            // The preselection expands the tree step by step: confirm once it has reached the
            // folder, or after a while, so that a preselection that stops short fails the test
            // instead of keeping it waiting.
            if (dialog != nullptr && shownAt == 0) shownAt = GetTickCount64();
            if (dialog != nullptr &&
                (SameText(SelectedTreeItemText(dialog), L"chosen") || GetTickCount64() - shownAt > 5000)) {
                // Posted, not sent, so the confirmer can end without waiting for the dialog to
                // close.
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(50);
        }
    });
    // Serves both ways: the folder to preselect goes in, the confirmed one comes out.
    String result = chosen;
    const bool confirmed = TFileCL::FolderBrowseFor(L"Choose a folder", result);
    // Must come before the join: if the browser returns without a confirmation, the confirmer
    // would otherwise go on looking for a dialog.
    stop = true;
    confirmer.join();
    // RemoveDirectoryW removes empty folders only, so the inner one goes first. The checks follow
    // the clean-up and cannot prevent it.
    RemoveDirectoryW(chosen.c_str());
    RemoveDirectoryW(parent.c_str());
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(SameText(ExcludeTrailingPathDelimiter(result), chosen)) << result;
}

}  // namespace
