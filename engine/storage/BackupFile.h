#pragma once
// The server's backup file: one or more backup sets, one after the other.
//
//   set      := magic "QVBKSET1" (8 bytes)
//               u32 header length, header
//               u64 image length, image (the database file as SQLite writes it)
//               u64 checksum of header and image
//   header   := u32 field count, { text key, text value } ...
//   text     := u32 length, UTF-8 bytes
// Numbers are little-endian. A file that does not begin with a whole set is not a backup file;
// what follows its last whole set (a backup killed while it appended) belongs to no set.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ServerPaths.h"

namespace engine {

struct BackupFileEntry {
    std::string logicalName;
    std::string physicalName;  // as the database's server saw it when the set was made
    char type = 'D';  // 'D' data, 'L' log
    int64_t size = 0;  // bytes
};

struct BackupSetInfo {
    int position = 0;  // 1-based place in the file
    std::string backupName, description, databaseName, serverName, userName;
    std::string startDate, finishDate, creationDate;  // "YYYY-MM-DD HH:MM:SS.fff"
    std::string softwareVersion;
    std::vector<BackupFileEntry> files;
    std::map<std::string, int64_t> identities;  // how far each table's identity values had gone
    uint64_t imageOffset = 0;  // where the image starts in the file
    uint64_t imageLength = 0;
    uint64_t checksum = 0;  // as stored
    std::string header;  // the header bytes, which the checksum covers too
    uint64_t End() const { return imageOffset + imageLength + 8; }  // where the next set starts
};

// A checksum over a byte stream, fed in pieces of any size.
class BackupChecksum {
public:
    void Add(const char* data, size_t n);
    uint64_t Value() const;

private:
    uint64_t lanes_[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
    unsigned char tail_[32];
    size_t tailSize_ = 0;
    uint64_t total_ = 0;
};

// An open file, closed on every path.
struct FileHandle {
    std::FILE* f = nullptr;
    FileHandle() = default;
    explicit FileHandle(std::FILE* file) : f(file) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    bool Close();  // false when the last writes failed
};
bool SeekFile(std::FILE* f, uint64_t offset);
uint64_t TellFile(std::FILE* f);
uint64_t FileSize(std::FILE* f);
// A file read or written in large pieces: opened without the C library's buffer, so each piece
// goes to the system as it stands, copied once.
std::FILE* OpenStreamFile(const std::string& path, const char* mode);

enum class BackupReadResult { Ok, CannotOpen, Malformed };

// Reads the headers of every whole set; the images are skipped, not checked. Malformed when no
// set is whole, or when a whole set's header does not read (a number that is none or out of
// range, a file list without its files). When the file cannot be opened, openError (if given)
// tells why.
BackupReadResult ReadBackupSets(const std::string& path, std::vector<BackupSetInfo>* sets,
                                OsError* openError = nullptr);

// The header of a new set from its fields; position and image fields are not stored.
std::string EncodeBackupHeader(const BackupSetInfo& info);

// Writes one set at the file's current position, its image the first `length` bytes read
// from `image` (in large pieces, so memory does not grow with the image; both files opened
// with OpenStreamFile); `progress` hears the bytes done after each piece. Once the image is
// written, `mayEnd` (when given) says whether the set may be made whole: its end is not
// written when it says no. False when the image cannot be read, the set written, or mayEnd
// said no.
bool WriteBackupSet(std::FILE* f, const std::string& header, std::FILE* image, uint64_t length,
                    const std::function<void(uint64_t)>& progress, const std::function<bool()>& mayEnd = {});

// The size of the pieces backup files are read and written in: small enough to stay in the
// processor's cache between reading, checksumming and writing (4 MB pieces were slower).
constexpr size_t kBackupChunk = 256u << 10;

}  // namespace engine
