/*
 * Lists and unpacks zip files through minizip. Each public call opens the zip anew and first reads
 * its whole directory, so a damaged directory, a name leading out of the folder or an encrypted
 * file stops the call before anything is written. Extraction then walks the zip a second time in
 * the same order, pairing each position with the entry read earlier. Files are unpacked into a
 * temporary file beside the target and moved into place once complete, so a failed entry leaves an
 * existing target as it was.
 */
#include "ZipMaster19.h"

#include "Streams.h"
#include "WinHandles.h"

#include <unzip.h>
#include <iowin32.h>

#include <windows.h>

#include <memory>
#include <vector>

namespace {

// Bits 0 and 11 of the flags word that the zip format stores with each entry.
constexpr unsigned long FlagEncrypted = 0x0001;
constexpr unsigned long FlagUtf8Name = 0x0800;

// unique_ptr does not call its deleter for null, so a failed open is never passed to unzClose.
struct TUnzCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using TUnzFile = std::unique_ptr<void, TUnzCloser>;

// One entry of the zip as the extraction needs it.
struct TZipEntry {
    String Name;  // as stored, for messages
    String Relative;  // below the base folder, with backslashes; empty for the top folder itself
    bool Folder = false;
    unsigned long DosDate = 0;
    unsigned long Method = 0;  // the compression method
};

// The compression methods minizip unpacks here: stored and deflated.
bool MethodSupported(unsigned long method) { return method == 0 || method == Z_DEFLATED; }

// Used for the error text only; a number not listed here, such as 97, reads "method 97".
String MethodName(unsigned long method)
{
    switch (method) {
        case 9: return L"Deflate64";
        case 12: return L"bzip2";
        case 14: return L"LZMA";
        case 93: return L"Zstandard";
        case 95: return L"XZ";
        case 98: return L"PPMd";
        default: return L"method " + IntToStr(static_cast<int>(method));
    }
}

// The upper half of code page 437, the zip format's original code page for names.
const wchar_t Cp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Entry names are UTF-8 when the entry says so, else in code page 437.
String DecodeName(const std::string& raw, bool utf8)
{
    if (utf8) return Utf8ToString(raw);
    String name;
    name.reserve(raw.size());
    for (const char c : raw) {
        // A plain char can be signed, so the cast keeps bytes from 0x80 up positive for the table
        // index: 0x81 gives index 1, which is 0x00FC.
        const auto byte = static_cast<unsigned char>(c);
        name += byte < 0x80 ? static_cast<wchar_t>(byte) : Cp437High[byte - 0x80];
    }
    return name;
}

// The entry's name as a path below the base folder. False for a name that would lead out of
// it: absolute, with a drive or stream colon, or with a ".." step.
bool TryRelativeName(const String& name, String& relative)
{
    // Both kinds of slash separate steps, and empty and "." steps are dropped: "a/./b\c" becomes
    // "a\b\c", and "docs/" becomes "docs". When the result is false, relative may hold the steps
    // read so far and must not be used.
    relative.clear();
    if (name.empty() || name[0] == L'/' || name[0] == L'\\') return false;
    std::size_t start = 0;
    // The last step ends at name.size(), which sets start one past it and so ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of(L"/\\", start);
        if (end == String::npos) end = name.size();
        const String part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == L".") continue;
        if (part == L".." || part.find(L':') != String::npos) return false;
        if (!relative.empty()) relative += L'\\';
        relative += part;
    }
    return true;
}

// Walks the directory from first to last and leaves minizip at the end of the list, so callers
// must go back to the first file. Compression methods are recorded but not judged here: a zip with
// an unsupported one can still be listed, and extraction fails only on reaching that entry.
std::vector<TZipEntry> ReadEntries(void* zip, const String& zipName)
{
    std::vector<TZipEntry> entries;
    for (int rc = unzGoToFirstFile(zip); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip)) {
        // The first query has no name buffer and serves to learn the length; the second fills the
        // name in.
        unz_file_info64 info{};
        if (rc != UNZ_OK || unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw EZipMaster(L"%s is not a zip file or is damaged", {zipName});
        std::string raw(info.size_filename, '\0');
        // The extra character is room for the terminating zero, which falls on the string's own
        // terminator.
        if (unzGetCurrentFileInfo64(zip, &info, raw.data(), static_cast<uLong>(raw.size() + 1), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            throw EZipMaster(L"%s is not a zip file or is damaged", {zipName});
        TZipEntry entry;
        entry.Name = DecodeName(raw, (info.flag & FlagUtf8Name) != 0);
        // Taken from the raw name, because TryRelativeName drops the trailing slash that marks a
        // folder.
        entry.Folder = !raw.empty() && (raw.back() == '/' || raw.back() == '\\');
        entry.DosDate = info.dosDate;
        entry.Method = info.compression_method;
        if (!TryRelativeName(entry.Name, entry.Relative))
            throw EZipMaster(L"The entry %s of %s leads outside the extraction folder", {entry.Name, zipName});
        // Folder entries are never unpacked, so the flag does not matter for them.
        if ((info.flag & FlagEncrypted) != 0 && !entry.Folder)
            throw EZipMaster(L"The entry %s of %s is encrypted", {entry.Name, zipName});
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A temporary file next to the target, removed unless it was moved into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const String& folder)
    {
        wchar_t name[MAX_PATH + 16] = {};
        // The 0 asks Windows to pick a unique name and to create the empty file at once, so there
        // is a file to remove from here on. The folder must already exist.
        if (!GetTempFileNameW(folder.c_str(), L"zip", 0, name))
            throw EZipMaster(L"Cannot write to %s: %s", {folder, SysErrorMessage(GetLastError())});
        FName = name;
    }
    ~TTemporaryFile()
    {
        if (!FName.empty()) DeleteFileW(FName.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const String& Name() const { return FName; }
    void MoveTo(const String& target)
    {
        // On failure FName stays set and the destructor deletes the file; clearing it after a
        // successful move leaves the destructor nothing to do.
        if (!MoveFileExW(FName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
            throw EZipMaster(L"Cannot write %s: %s", {target, SysErrorMessage(GetLastError())});
        FName.clear();
    }

private:
    String FName;
};

// The high word holds the date and the low word the time, in local time, while SetFileTime wants
// UTC. For 0x58210000 the date word 0x5821 is 1 January 2024 and the time is midnight. A date that
// does not convert leaves the file with the time it has; this is not treated as an error.
void SetModified(HANDLE file, unsigned long dosDate)
{
    FILETIME local, utc;
    if (DosDateTimeToFileTime(HIWORD(dosDate), LOWORD(dosDate), &local) && LocalFileTimeToFileTime(&local, &utc))
        SetFileTime(file, nullptr, nullptr, &utc);
}

// Unpacks the entry minizip currently stands on, so the caller must have moved there and must pass
// the matching TZipEntry. The method is checked before any file is created. The target's folder
// must exist, since the temporary file is made in it.
void ExtractCurrent(void* zip, const TZipEntry& entry, const String& zipName, const String& target)
{
    if (!MethodSupported(entry.Method))
        throw EZipMaster(L"The entry %s of %s is compressed with %s, which cannot be unpacked here (only stored and "
                         L"deflated entries can)",
                         {entry.Name, zipName, MethodName(entry.Method)});
    TTemporaryFile temporary(ExtractFileDir(target));
    {
        // Opened without sharing, so the handle has to be closed before the file can be moved; the
        // inner block ends its life ahead of MoveTo.
        const TFileHandle out(CreateFileW(temporary.Name().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        // The file is named as the operator will look for it, with the system's reason.
        const auto writeFailed = [&] {
            // Read first, before building the message can change it.
            const DWORD error = GetLastError();
            return EZipMaster(L"Write on \"%s\" failed: %d(%s)", {target, static_cast<int>(error), SysErrorMessage(error)});
        };
        if (!out) throw writeFailed();
        if (unzOpenCurrentFile(zip) != UNZ_OK)
            throw EZipMaster(L"The entry %s of %s is damaged", {entry.Name, zipName});
        std::vector<char> buffer(1 << 16);
        int read;
        // A negative count is a read error; it ends the loop like the 0 at the end of the data and
        // is told apart after the entry is closed.
        while ((read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
            DWORD written = 0;
            if (!WriteFile(out.Get(), buffer.data(), static_cast<DWORD>(read), &written, nullptr)) throw writeFailed();
            if (written != static_cast<DWORD>(read)) {
                // WriteFile can report success for a short write and then leaves no error code, so
                // one is set for writeFailed to report.
                SetLastError(ERROR_DISK_FULL);
                throw writeFailed();
            }
        }
        // Closing reports a checksum that disagrees once the entry has been read whole.
        const int closed = unzCloseCurrentFile(zip);
        if (read < 0 || closed != UNZ_OK) throw EZipMaster(L"The entry %s of %s is damaged", {entry.Name, zipName});
        // Set after the last write, which would otherwise renew the modification time.
        SetModified(out.Get(), entry.DosDate);
        // Brings out delayed write errors while the old target is still in place.
        if (!FlushFileBuffers(out.Get())) throw writeFailed();
    }
    temporary.MoveTo(target);
}

}  // namespace

TZipMaster19::TZipMaster19(TComponent* AOwner) : TComponent(AOwner) {}

namespace {

TUnzFile OpenZip(const String& zipName)
{
    if (zipName.empty() || !FileExists(zipName)) throw EZipMaster(L"Zip file not found: %s", {zipName});
    zlib_filefunc64_def files;
    // Installs the wide-character file functions, so unzOpen2_64 takes the path as UTF-16 rather
    // than as an ANSI name.
    fill_win32_filefunc64W(&files);
    TUnzFile zip(unzOpen2_64(zipName.c_str(), &files));
    if (!zip) throw EZipMaster(L"%s is not a zip file or is damaged", {zipName});
    return zip;
}

}  // namespace

// Gives the names in the form ExtractFile compares with: relative, with backslashes, folders left
// out.
std::vector<String> TZipMaster19::FileNames() const
{
    const TUnzFile zip = OpenZip(FZipFileName);
    std::vector<String> names;
    for (const TZipEntry& entry : ReadEntries(zip.get(), FZipFileName))
        if (!entry.Folder) names.push_back(entry.Relative);
    return names;
}

// Returns the number of files written; existing files that were skipped do not count. If an entry
// fails, the files unpacked before it stay on disk and FSuccessCnt keeps their number.
int TZipMaster19::Extract()
{
    FSuccessCnt = 0;
    const TUnzFile zip = OpenZip(FZipFileName);
    const std::vector<TZipEntry> entries = ReadEntries(zip.get(), FZipFileName);

    String base = FExtrBaseDir;
    if (base.empty()) {
        wchar_t current[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, current);
        base = current;
    }
    base = IncludeTrailingPathDelimiter(base);
    if (!DirectoryExists(base) && !ForceDirectories(base)) throw EZipMaster(L"Cannot create the folder %s", {base});

    const bool keepFolders = FExtrOptions.Contains(ExtrDirNames);
    int index = 0;
    // The index must move with minizip's position for skipped entries too; it does, because
    // continue still runs the loop's step.
    for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK; rc = unzGoToNextFile(zip.get()), ++index) {
        const TZipEntry& entry = entries.at(index);
        if (entry.Folder) {
            if (keepFolders && !entry.Relative.empty() && !ForceDirectories(base + entry.Relative))
                throw EZipMaster(L"Cannot create the folder %s", {base + entry.Relative});
            continue;
        }
        // Without ExtrDirNames the folders are cut off, so "a\x.txt" and "b\x.txt" share one
        // target: the second is skipped, or replaces the first under ExtrOverWrite.
        const String target = base + (keepFolders ? entry.Relative : ExtractFileName(entry.Relative));
        if (FileExists(target) && !FExtrOptions.Contains(ExtrOverWrite)) continue;
        // A zip need not hold entries for its folders, so the folder is made here as well.
        const String folder = ExtractFileDir(target);
        if (!DirectoryExists(folder) && !ForceDirectories(folder))
            throw EZipMaster(L"Cannot create the folder %s", {folder});
        ExtractCurrent(zip.get(), entry, FZipFileName, target);
        ++FSuccessCnt;
    }
    return FSuccessCnt;
}

// Unpacks the first file whose relative path matches entry, ignoring case, to exactly the path in
// target. An existing file there is replaced whatever FExtrOptions says, and FSuccessCnt is not
// touched. The target's folder is not created here.
void TZipMaster19::ExtractFile(const String& entry, const String& target)
{
    const TUnzFile zip = OpenZip(FZipFileName);
    const std::vector<TZipEntry> entries = ReadEntries(zip.get(), FZipFileName);
    int index = 0;
    for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK; rc = unzGoToNextFile(zip.get()), ++index) {
        const TZipEntry& current = entries.at(index);
        if (current.Folder || !AnsiSameText(current.Relative, entry)) continue;
        ExtractCurrent(zip.get(), current, FZipFileName, target);
        return;
    }
    throw EZipMaster(L"The zip file %s holds no file %s", {FZipFileName, entry});
}
