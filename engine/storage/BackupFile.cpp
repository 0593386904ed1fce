#include "BackupFile.h"

#include "ServerPaths.h"


#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine {

namespace {
const char kMagic[8] = {'Q', 'V', 'B', 'K', 'S', 'E', 'T', '1'};
const uint32_t kMaxHeader = 16u << 20;
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;

uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
// The little-endian number at p; one load where the processor is little-endian (the compiler
// does not merge the byte loop into one).
uint64_t Load64(const unsigned char* p)
{
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | p[k];
    return v;
}
// One lane's step over the next 8 bytes of a 32-byte block.
uint64_t Lane(uint64_t lane, const unsigned char* p) { return Rotl(lane + Load64(p) * kPrime2, 31) * kPrime1; }
void Put32(std::string& out, uint32_t v)
{
    for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}
void Put64(std::string& out, uint64_t v)
{
    for (int k = 0; k < 8; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}
void PutText(std::string& out, const std::string& s)
{
    Put32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

bool Read(std::FILE* f, void* buf, size_t n) { return std::fread(buf, 1, n, f) == n; }
bool Read32(std::FILE* f, uint32_t* v)
{
    unsigned char b[4];
    if (!Read(f, b, 4)) return false;
    *v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}
bool Read64(std::FILE* f, uint64_t* v)
{
    unsigned char b[8];
    if (!Read(f, b, 8)) return false;
    *v = Load64(b);
    return true;
}

// Reads the fields of a header; false when it is not well formed.
bool DecodeHeader(const std::string& h, std::map<std::string, std::string>* fields)
{
    size_t at = 0;
    auto get32 = [&](uint32_t* v) {
        if (h.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(h.data() + at);
        *v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        at += 4;
        return true;
    };
    auto getText = [&](std::string* s) {
        uint32_t n = 0;
        if (!get32(&n) || h.size() - at < n) return false;
        s->assign(h, at, n);
        at += n;
        return true;
    };
    uint32_t count = 0;
    if (!get32(&count)) return false;
    for (uint32_t k = 0; k < count; ++k) {
        std::string key, value;
        if (!getText(&key) || !getText(&value)) return false;
        (*fields)[key] = value;
    }
    return at == h.size();
}

// A number of a header: decimal digits whose value fits; anything else (a sign, a blank, a
// value past int64) is no number, and its set is damaged.
std::optional<int64_t> HeaderNumber(const std::string& s)
{
    int64_t v = 0;
    if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The most files a set lists (a database of this server has two).
constexpr int64_t kMaxSetFiles = 64;

// The set's file list from its header: 1 to kMaxSetFiles files, each named, of type D or L, with
// a number for its size. False when the header's list is not that.
bool ReadFileList(std::map<std::string, std::string>& fields, std::vector<BackupFileEntry>* files)
{
    const std::optional<int64_t> count = HeaderNumber(fields["FileCount"]);
    if (!count || *count < 1 || *count > kMaxSetFiles) return false;
    for (int64_t k = 1; k <= *count; ++k) {
        const std::string p = "File" + std::to_string(k) + ".";
        const std::string& type = fields[p + "Type"];
        const std::optional<int64_t> size = HeaderNumber(fields[p + "Size"]);
        if ((type != "D" && type != "L") || !size) return false;
        BackupFileEntry e;
        e.logicalName = fields[p + "LogicalName"];
        e.physicalName = fields[p + "PhysicalName"];
        e.type = type[0];
        e.size = *size;
        if (e.logicalName.empty()) return false;
        files->push_back(std::move(e));
    }
    return true;
}
// The identity counters a set carries, "Identity.<table>" each (a set of an older build has none).
constexpr std::string_view kIdentityField = "Identity.";
void ReadIdentities(const std::map<std::string, std::string>& fields, std::map<std::string, int64_t>* identities)
{
    for (auto it = fields.lower_bound(std::string(kIdentityField)); it != fields.end(); ++it) {
        if (it->first.rfind(kIdentityField, 0) != 0) break;
        const std::string& s = it->second;
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size()) (*identities)[it->first.substr(kIdentityField.size())] = v;
    }
}

}  // namespace

void BackupChecksum::Add(const char* data, size_t n)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    total_ += n;
    if (tailSize_ > 0) {
        size_t take = std::min(n, sizeof tail_ - tailSize_);
        std::memcpy(tail_ + tailSize_, p, take);
        tailSize_ += take;
        p += take;
        n -= take;
        if (tailSize_ < sizeof tail_) return;
        for (int k = 0; k < 4; ++k) lanes_[k] = Lane(lanes_[k], tail_ + 8 * k);
        tailSize_ = 0;
    }
    // The lanes stay in locals while the bytes pass: the bytes may alias the members, so a loop
    // over the members would store and load them again for every block.
    uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    for (; n >= 32; p += 32, n -= 32) {
        a = Lane(a, p);
        b = Lane(b, p + 8);
        c = Lane(c, p + 16);
        d = Lane(d, p + 24);
    }
    lanes_[0] = a;
    lanes_[1] = b;
    lanes_[2] = c;
    lanes_[3] = d;
    std::memcpy(tail_, p, n);
    tailSize_ = n;
}

uint64_t BackupChecksum::Value() const
{
    uint64_t h = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18) + total_;
    for (size_t k = 0; k < tailSize_; ++k) h = Rotl(h ^ (tail_[k] * kPrime1), 11) * kPrime2;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

bool FileHandle::Close()
{
    if (!f) return true;
    bool ok = std::ferror(f) == 0;
    ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    return ok;
}

bool SeekFile(std::FILE* f, uint64_t offset)
{
#ifdef _WIN32
    return _fseeki64(f, static_cast<long long>(offset), SEEK_SET) == 0;
#else
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

uint64_t TellFile(std::FILE* f)
{
#ifdef _WIN32
    long long n = _ftelli64(f);
#else
    off_t n = ftello(f);
#endif
    return n < 0 ? 0 : static_cast<uint64_t>(n);
}

std::FILE* OpenStreamFile(const std::string& path, const char* mode)
{
    std::FILE* f = OpenFile(path, mode);
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

uint64_t FileSize(std::FILE* f)
{
#ifdef _WIN32
    if (_fseeki64(f, 0, SEEK_END) != 0) return 0;
    long long n = _ftelli64(f);
#else
    if (fseeko(f, 0, SEEK_END) != 0) return 0;
    off_t n = ftello(f);
#endif
    return n < 0 ? 0 : static_cast<uint64_t>(n);
}

BackupReadResult ReadBackupSets(const std::string& path, std::vector<BackupSetInfo>* sets, OsError* openError)
{
    sets->clear();
    FileHandle file(OpenFile(path, "rb"));
    if (!file.f) {
        if (openError) *openError = LastOsError(path);
        return BackupReadResult::CannotOpen;
    }
    std::FILE* f = file.f;
    uint64_t size = FileSize(f);
    uint64_t at = 0;
    if (size == 0 || !SeekFile(f, 0)) return BackupReadResult::Malformed;
    // A set that is not whole ends the file's sets; only a file without a whole set is malformed.
    auto end = [&] { return sets->empty() ? BackupReadResult::Malformed : BackupReadResult::Ok; };
    while (at < size) {
        char magic[8];
        uint32_t headerLength = 0;
        if (!Read(f, magic, 8) || std::memcmp(magic, kMagic, 8) != 0 || !Read32(f, &headerLength) ||
            headerLength > kMaxHeader || headerLength > size - at)
            return end();
        BackupSetInfo info;
        info.header.resize(headerLength);
        uint64_t imageLength = 0;
        if (!Read(f, info.header.data(), headerLength) || !Read64(f, &imageLength)) return end();
        uint64_t imageOffset = at + 8 + 4 + headerLength + 8;
        if (imageOffset > size || imageLength > size - imageOffset || size - imageOffset - imageLength < 8)
            return end();
        if (!SeekFile(f, imageOffset + imageLength) || !Read64(f, &info.checksum)) return end();
        // The set is all there: a header that does not read is damage, not a killed backup's part.
        std::map<std::string, std::string> fields;
        if (!DecodeHeader(info.header, &fields)) return BackupReadResult::Malformed;
        info.position = static_cast<int>(sets->size()) + 1;
        info.backupName = fields["BackupName"];
        info.description = fields["BackupDescription"];
        info.databaseName = fields["DatabaseName"];
        info.serverName = fields["ServerName"];
        info.userName = fields["UserName"];
        info.startDate = fields["BackupStartDate"];
        info.finishDate = fields["BackupFinishDate"];
        info.creationDate = fields["DatabaseCreationDate"];
        info.softwareVersion = fields["SoftwareVersion"];
        if (info.databaseName.empty() || !ReadFileList(fields, &info.files)) return BackupReadResult::Malformed;
        ReadIdentities(fields, &info.identities);
        info.imageOffset = imageOffset;
        info.imageLength = imageLength;
        sets->push_back(std::move(info));
        at = info.End();
    }
    return BackupReadResult::Ok;
}

std::string EncodeBackupHeader(const BackupSetInfo& info)
{
    std::vector<std::pair<std::string, std::string>> fields = {{"BackupName", info.backupName},
                                                               {"BackupDescription", info.description},
                                                               {"DatabaseName", info.databaseName},
                                                               {"ServerName", info.serverName},
                                                               {"UserName", info.userName},
                                                               {"BackupStartDate", info.startDate},
                                                               {"BackupFinishDate", info.finishDate},
                                                               {"DatabaseCreationDate", info.creationDate},
                                                               {"SoftwareVersion", info.softwareVersion},
                                                               {"FileCount", std::to_string(info.files.size())}};
    for (size_t k = 0; k < info.files.size(); ++k) {
        std::string p = "File" + std::to_string(k + 1) + ".";
        const BackupFileEntry& e = info.files[k];
        fields.push_back({p + "LogicalName", e.logicalName});
        fields.push_back({p + "PhysicalName", e.physicalName});
        fields.push_back({p + "Type", std::string(1, e.type)});
        fields.push_back({p + "Size", std::to_string(e.size)});
    }
    for (const auto& [table, reached] : info.identities) fields.push_back({std::string(kIdentityField) + table, std::to_string(reached)});
    std::string out;
    Put32(out, static_cast<uint32_t>(fields.size()));
    for (const auto& [key, value] : fields) {
        PutText(out, key);
        PutText(out, value);
    }
    return out;
}

bool WriteBackupSet(std::FILE* f, const std::string& header, std::FILE* image, uint64_t length,
                    const std::function<void(uint64_t)>& progress, const std::function<bool()>& mayEnd)
{
    std::string head(kMagic, 8);
    Put32(head, static_cast<uint32_t>(header.size()));
    head += header;
    Put64(head, length);
    BackupChecksum sum;
    sum.Add(header.data(), header.size());
    // Each write but the last ends where a piece of the file does: the set's head goes out with
    // the first bytes of the image, so that the system's cache takes whole pages (writes that
    // begin inside a page cost about a tenth more under Wine).
    const uint64_t start = TellFile(f);
    std::vector<char> buffer(head.size() + static_cast<size_t>(std::min<uint64_t>(length, kBackupChunk)));
    std::memcpy(buffer.data(), head.data(), head.size());
    size_t filled = head.size();
    uint64_t at = start + head.size(), done = 0;
    do {
        const uint64_t room = kBackupChunk - at % kBackupChunk;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(length - done, room));
        if (!Read(image, buffer.data() + filled, n)) return false;
        sum.Add(buffer.data() + filled, n);
        filled += n;
        if (std::fwrite(buffer.data(), 1, filled, f) != filled) return false;
        at += n;
        done += n;
        filled = 0;
        if (progress && n > 0) progress(done);
    } while (done < length);
    if (mayEnd && !mayEnd()) return false;
    std::string tail;
    Put64(tail, sum.Value());
    return std::fwrite(tail.data(), 1, tail.size(), f) == tail.size();
}

}  // namespace engine
