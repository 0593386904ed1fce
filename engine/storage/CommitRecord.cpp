#include "CommitRecord.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "BackupFile.h"
#include "ChangeJournal.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

const char* kCommitPrefix = ".qvcommit-";
const char* kCommitEnd = "end";

// SQLite's log format: a 32-byte header (magic, version, page size, checkpoint count, two salts,
// the header's checksum), then frames of a 24-byte header (page number, the database's size in
// pages after a commit or 0, the two salts, the checksum so far) and the page.
const size_t kLogHeader = 32, kFrameHeader = 24;
// SQLite's shared index begins with two copies of a 48-byte header: version, unused, change
// count, init flag, byte order of checksums, page size, frames committed (at 16), pages,
// the last frame's checksum, the two salts (at 32) and a checksum of its own; in the machine's
// byte order.
const size_t kIndexHeader = 48, kIndexFrames = 16, kIndexSalts = 32;
const uint32_t kIndexVersion = 3007000;

uint32_t Big32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t Little32(const unsigned char* p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool Unhex(const std::string& hex, std::string* bytes)
{
    if (hex.size() % 2) return false;
    bytes->clear();
    for (size_t k = 0; k < hex.size(); k += 2) {
        unsigned v = 0;
        for (char c : {hex[k], hex[k + 1]}) {
            v <<= 4;
            if (c >= '0' && c <= '9') v |= c - '0';
            else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
            else return false;
        }
        bytes->push_back(static_cast<char>(v));
    }
    return true;
}

// One line a file: salts in hex, frames, path (paths hold no line breaks), then an end mark, so
// a record written only in part is known as such.
std::string Encode(const std::vector<LogPlace>& places)
{
    std::string out;
    for (const LogPlace& p : places) out += Hex(p.salts) + " " + std::to_string(p.frames) + " " + p.file + "\n";
    return out + kCommitEnd + "\n";
}

bool Decode(const std::string& text, std::vector<LogPlace>* places)
{
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
        std::string line = text.substr(at, nl - at);
        if (line == kCommitEnd) return nl + 1 == text.size() && !places->empty();
        size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (b == std::string::npos) return false;
        LogPlace p;
        if (!Unhex(line.substr(0, a), &p.salts) || p.salts.size() != 8) return false;
        char* end = nullptr;
        const std::string frames = line.substr(a + 1, b - a - 1);
        p.frames = static_cast<uint32_t>(std::strtoul(frames.c_str(), &end, 10));
        if (frames.empty() || *end) return false;
        p.file = line.substr(b + 1);
        places->push_back(std::move(p));
    }
    return false;
}

std::string ReadBytes(const std::string& path, uint64_t offset, size_t n)
{
    std::string out(n, '\0');
    FileHandle f(OpenFile(path, "rb"));
    if (!f.f || !SeekFile(f.f, offset) || std::fread(out.data(), 1, n, f.f) != n) out.clear();
    return out;
}

// What a killed commit left in one file's log after the recorded place.
enum class LogState { Without, With, MovedOn };

struct LogScan {
    LogState state = LogState::Without;
    uint64_t keep = 0;  // the log's length up to the recorded place (0: the whole log goes)
    uint64_t length = 0;
};

// Reads the log's frames after the recorded place (from its beginning when the log began again
// with new salts: a log that starts over holds only what came after), as SQLite would recover
// them: a frame counts while its salts and its checksum chain hold.
LogScan ScanLog(const LogPlace& place)
{
    LogScan scan;
    const std::string log = place.file + "-wal";
    std::error_code ec;
    scan.length = fs::file_size(FsPath(log), ec);
    if (ec || scan.length < kLogHeader) return scan;
    FileHandle f(OpenFile(log, "rb"));
    unsigned char header[kLogHeader];
    if (!f.f || std::fread(header, 1, kLogHeader, f.f) != kLogHeader) return scan;
    const bool bigEndian = (Big32(header) & 1) != 0;
    const uint32_t pageSize = Big32(header + 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return scan;
    const uint64_t frameSize = kFrameHeader + pageSize;
    const bool sameLog = std::memcmp(header + 16, place.salts.data(), 8) == 0;
    const uint64_t first = sameLog ? place.frames : 0;
    scan.keep = first == 0 ? 0 : kLogHeader + first * frameSize;
    // The checksum so far: the header's, or the recorded place's frame's.
    uint32_t s1 = Big32(header + 24), s2 = Big32(header + 28);
    std::vector<unsigned char> frame(frameSize);
    if (first > 0) {
        if (!SeekFile(f.f, kLogHeader + (first - 1) * frameSize) ||
            std::fread(frame.data(), 1, kFrameHeader, f.f) != kFrameHeader)
            return scan;
        s1 = Big32(frame.data() + 16);
        s2 = Big32(frame.data() + 20);
    }
    if (!SeekFile(f.f, kLogHeader + first * frameSize)) return scan;
    auto sum = [&](const unsigned char* p, size_t n) {
        for (size_t k = 0; k + 8 <= n; k += 8) {
            s1 += (bigEndian ? Big32(p + k) : Little32(p + k)) + s2;
            s2 += (bigEndian ? Big32(p + k + 4) : Little32(p + k + 4)) + s1;
        }
    };
    int commits = 0;
    while (std::fread(frame.data(), 1, frameSize, f.f) == frameSize) {
        if (std::memcmp(frame.data() + 8, header + 16, 8) != 0 || Big32(frame.data()) == 0) break;
        sum(frame.data(), 8);
        sum(frame.data() + kFrameHeader, pageSize);
        if (s1 != Big32(frame.data() + 16) || s2 != Big32(frame.data() + 20)) break;
        if (Big32(frame.data() + 4) != 0) ++commits;
    }
    scan.state = commits == 0 ? LogState::Without : commits == 1 ? LogState::With : LogState::MovedOn;
    return scan;
}

// Cuts every file that holds the transaction back to the recorded place, unless every file
// holds it or a file's log has moved on since (then nothing is cut). Nothing has the files open:
// the folder is this server's, and none of its databases is open yet.
void Settle(const std::vector<LogPlace>& places)
{
    std::vector<LogScan> scans;
    bool all = true, any = false;
    for (const LogPlace& p : places) {
        std::error_code ec;
        if (!fs::exists(FsPath(p.file), ec)) {  // dropped since
            scans.push_back({});
            continue;
        }
        scans.push_back(ScanLog(p));
        if (scans.back().state == LogState::MovedOn) return;
        all = all && scans.back().state == LogState::With;
        any = any || scans.back().state == LogState::With;
    }
    if (all || !any) return;
    for (size_t k = 0; k < places.size(); ++k) {
        if (scans[k].length <= scans[k].keep) continue;
        std::error_code ec;
        fs::resize_file(FsPath(places[k].file + "-wal"), scans[k].keep, ec);
        fs::remove(FsPath(places[k].file + "-shm"), ec);
    }
}
}  // namespace

bool CommittedLogPlace(const std::string& file, LogPlace* out)
{
    const std::string index = ReadBytes(file + "-shm", 0, 2 * kIndexHeader);
    if (index.size() != 2 * kIndexHeader || index.compare(0, kIndexHeader, index, kIndexHeader, kIndexHeader) != 0)
        return false;
    uint32_t version = 0, frames = 0;
    std::memcpy(&version, index.data(), 4);
    std::memcpy(&frames, index.data() + kIndexFrames, 4);
    if (version != kIndexVersion) return false;
    out->file = file;
    out->salts = index.substr(kIndexSalts, 8);
    out->frames = frames;
    return true;
}

bool WriteCommitRecord(const std::string& folder, const std::vector<LogPlace>& places, LockedFile* out)
{
    return LockedFile::Create(JoinPath(folder, kCommitPrefix + NewChangeId()), Encode(places), out);
}

void SettleAbandonedCommits(const std::string& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(FsPath(folder), ec)) {
        const std::string name = Utf8Path(e.path().filename());
        if (name.rfind(kCommitPrefix, 0) != 0) continue;
        std::string_view rest = std::string_view(name).substr(std::strlen(kCommitPrefix));
        // A draft of a record that never got its name: its commit never began.
        const bool draft = rest.size() > 4 && rest.substr(rest.size() - 4) == ".new";
        if (!IsChangeId(draft ? rest.substr(0, rest.size() - 4) : rest)) continue;
        LockedFile record;
        if (!LockedFile::TryLock(Utf8Path(e.path()), &record)) continue;  // cannot be read: kept for the next time
        std::vector<LogPlace> places;
        if (!draft && Decode(record.ReadAll(), &places)) Settle(places);
        record.Remove();
    }
}

}  // namespace engine
