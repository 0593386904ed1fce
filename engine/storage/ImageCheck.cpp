#include "ImageCheck.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sqlite3.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "BackupFile.h"
#include "Sqlite.h"

namespace engine {

namespace {
// Walkers of one image at once: beyond eight the schema's statements and the reads bound the walk.
constexpr unsigned kMostWalkers = 8;

uint32_t Get2(const unsigned char* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
uint32_t Get4(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

// SQLite's variable-length integer (1 to 9 bytes); false when it runs past end.
bool Varint(const unsigned char*& p, const unsigned char* end, uint64_t* v)
{
    uint64_t x = 0;
    for (int k = 0; k < 9; ++k) {
        if (p >= end) return false;
        const unsigned char b = *p++;
        if (k == 8) {
            *v = x << 8 | b;
            return true;
        }
        x = x << 7 | (b & 0x7F);
        if ((b & 0x80) == 0) break;
    }
    *v = x;
    return true;
}

// The bytes of a record's value of serial type t; false for the two types SQLite reserves.
constexpr bool SerialSize(uint64_t t, uint64_t* size)
{
    constexpr unsigned char kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (t == 10 || t == 11) return false;
    *size = t >= 12 ? (t - 12) / 2 : kSizes[t];
    return true;
}

// SerialSize of the types of one byte, the two reserved ones marked.
constexpr uint32_t kReservedType = 1u << 16;
constexpr std::array<uint32_t, 128> kOneByteTypes = [] {
    std::array<uint32_t, 128> sizes{};
    for (uint64_t t = 0; t < 128; ++t) {
        uint64_t size = 0;
        sizes[t] = SerialSize(t, &size) ? static_cast<uint32_t>(size) : kReservedType;
    }
    return sizes;
}();

// Where an image lies: its file, the offset it begins at and its length.
struct ImageAt {
    std::string file;
    uint64_t offset, length;
};

// The pages of an image where it lies in its file. A read that goes on where the last one ended
// fetches a window ahead (a tree's pages mostly lie in order); one elsewhere reads its page alone.
class PageReader {
public:
    explicit PageReader(const ImageAt& at) : f_(OpenStreamFile(at.file, "rb")), offset_(at.offset), length_(at.length)
    {
    }
    bool Read(uint64_t at, unsigned char* out, size_t n)
    {
        return f_.f && at + n <= length_ && SeekFile(f_.f, offset_ + at) && std::fread(out, 1, n, f_.f) == n;
    }
    void SetPageSize(uint32_t size) { pageSize_ = size; }
    // Page n (1-based), valid until the next call; null when it cannot be read.
    const unsigned char* Page(uint64_t n)
    {
        const uint64_t at = (n - 1) * pageSize_;
        if (at >= start_ && at + pageSize_ <= start_ + filled_) return window_.data() + (at - start_);
        if (at + pageSize_ > length_) return nullptr;
        const uint64_t want = at == start_ + filled_ ? std::min<uint64_t>(kBackupChunk, length_ - at) : pageSize_;
        window_.resize(std::max<size_t>(window_.size(), static_cast<size_t>(want)));
        start_ = at;
        filled_ = 0;
        if (!Read(at, window_.data(), static_cast<size_t>(want))) return nullptr;
        filled_ = want;
        return window_.data();
    }

private:
    FileHandle f_;
    uint64_t offset_, length_;
    uint32_t pageSize_ = 0;
    std::vector<unsigned char> window_;
    uint64_t start_ = 0, filled_ = 0;  // what the window holds of the image
};

struct SchemaEntry {
    std::string type, name, table, sql;  // table: what an index or trigger is on
};

// Whether SQLite opens a file of these schema statements. They are written, in the file's order,
// into the schema table of a database in memory, which a second connection then reads as SQLite
// reads a file's schema when it opens it: each statement parsed, nothing made (making each
// table, index and trigger again took as long as walking the pages of a few hundred tables).
// A function a statement names (the engine's own, as a constraint may call) gets a stand-in that
// is never called, as collations do.
bool SchemaReads(const std::vector<SchemaEntry>& schema)
{
    SqliteDb writer = OpenDb(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!writer) return false;
    sqlite3* w = writer.get();
    // Each tree gets a root page of its own within the file's pages, as SQLite checks on opening:
    // a table made and dropped leaves them (free), and no name of its in the schema.
    const std::string pages = std::to_string((schema.size() + 2) * 512);
    if (!ExecQuietly(w, "PRAGMA page_size = 512") || !ExecQuietly(w, "CREATE TABLE pages (b)") ||
        !ExecQuietly(w, "INSERT INTO pages VALUES (zeroblob(" + pages + "))") || !ExecQuietly(w, "DROP TABLE pages") ||
        !ExecQuietly(w, "PRAGMA writable_schema = ON") || !ExecQuietly(w, "BEGIN"))
        return false;
    {
        SqliteStmt row = PrepareStmt(w, "INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) "
                                        "VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!row) return false;
        int root = 2;  // after the schema's own
        for (const SchemaEntry& e : schema) {
            if (e.name.rfind("sqlite_", 0) == 0) continue;
            BindText(row.get(), 1, e.type);
            BindText(row.get(), 2, e.name);
            BindText(row.get(), 3, e.table);
            sqlite3_bind_int(row.get(), 4, e.type == "table" || e.type == "index" ? root++ : 0);
            BindText(row.get(), 5, e.sql);
            if (sqlite3_step(row.get()) != SQLITE_DONE) return false;
            sqlite3_reset(row.get());
        }
    }
    if (!ExecQuietly(w, "COMMIT")) return false;
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(sqlite3_serialize(w, "main", &size, 0),
                                                                   sqlite3_free);
    if (!image) return false;

    const std::string unknown = "no such function: ";
    std::vector<std::string> lent;
    for (int tries = 0; tries < 64; ++tries) {
        SqliteDb reader = OpenDb(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!reader) return false;
        sqlite3* r = reader.get();
        LendMissingCollations(r);
        for (const std::string& f : lent)
            sqlite3_create_function(r, f.c_str(), -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_null(c); },
                                    nullptr, nullptr);
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
        if (!copy) return false;
        std::memcpy(copy, image.get(), static_cast<size_t>(size));
        if (sqlite3_deserialize(r, "main", copy, size, size, SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK)
            return false;
        if (ExecQuietly(r, "SELECT count(*) FROM sqlite_master")) return true;
        const std::string error = sqlite3_errmsg(r);
        const size_t at = error.find(unknown);
        if (at == std::string::npos) return false;
        lent.push_back(error.substr(at + unknown.size()));
    }
    return false;
}

class ImageWalk {
public:
    explicit ImageWalk(const ImageAt& at) : at_(at), r_(at) {}

    bool Run()
    {
        unsigned char h[100];
        const uint64_t length = at_.length;
        if (!r_.Read(0, h, sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0) return false;
        pageSize_ = Get2(h + 16) == 1 ? 65536 : Get2(h + 16);
        if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1)) != 0 || length < pageSize_ || length % pageSize_ != 0)
            return false;
        // Versions (rollback journal or log), the payload fractions SQLite requires, room enough.
        usable_ = pageSize_ - h[20];
        if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2 || h[21] != 64 || h[22] != 32 || h[23] != 32 ||
            usable_ < 480)
            return false;
        // The page count the header gives, when it is current (as SQLite takes it), else the file's.
        const uint64_t filePages = length / pageSize_;
        const uint32_t counted = Get4(h + 28);
        pages_ = counted != 0 && Get4(h + 24) == Get4(h + 92) ? counted : filePages;
        if (pages_ > filePages || pages_ > 0xFFFFFFFEull) return false;
        Begin();

        // The page holding the locking bytes is nobody's; an auto-vacuum file has pointer map pages.
        const uint64_t lockingPage = (uint64_t{1} << 30) / pageSize_ + 1;
        if (lockingPage <= pages_) Use(lockingPage);
        if (Get4(h + 52) != 0) {
            const uint64_t every = usable_ / 5 + 1;
            for (uint64_t map = 2; map <= pages_; map += every) Use(map == lockingPage ? map + 1 : map);
        }
        facts_ = &ownFacts_;
        ownFacts_ = std::vector<TreeFacts>(1);
        if (!Subtree({1, 0, false, false, 0, 0, 0}, true)) return false;
        ownFacts_ = std::vector<TreeFacts>(roots_.size());
        if (!OtherTrees()) return false;
        if (!FreeList(Get4(h + 32), Get4(h + 36))) return false;
        return std::all_of(used_.begin() + 1, used_.end(), [](bool u) { return u; });
    }

private:
    // What the pages of one tree must agree on, whichever walker reads them: -1 until a page says.
    struct TreeFacts {
        std::atomic<int> family{-1};  // 1 row ids (a table), 0 keys (an index)
        std::atomic<int> leafDepth{-1};
    };

    const ImageAt& at_;
    PageReader r_;
    uint32_t pageSize_ = 0, usable_ = 0;
    uint64_t pages_ = 0;
    std::vector<bool> used_;
    std::vector<uint32_t> roots_;  // of every tree the schema names
    std::vector<SchemaEntry> schema_;  // its statements
    std::vector<TreeFacts> ownFacts_;  // of the first walker, which the others share
    std::vector<TreeFacts>* facts_ = nullptr;
    std::vector<unsigned char> page_;  // the tree page being read
    std::vector<std::pair<uint32_t, uint32_t>> spans_;  // first and last byte of each cell and free block
    std::vector<std::pair<uint32_t, uint64_t>> chains_;  // overflow chains of the page: first page, bytes

    void Begin()
    {
        r_.SetPageSize(pageSize_);
        used_.assign(static_cast<size_t>(pages_) + 1, false);
    }

    // The trees the schema names: their root pages here, then the subtrees under them and the
    // schema's statements on several walkers at once (each reading the file on its own, with
    // pages used of its own), as the rows of one large table take most of the time. Then no page
    // may be used by two walkers.
    bool OtherTrees()
    {
        std::vector<Todo> subtrees;
        for (size_t k = 0; k < roots_.size(); ++k)
            if (!TreePage({roots_[k], 0, false, false, 0, 0, k}, false, &subtrees)) return false;
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWalkers);
        std::vector<std::unique_ptr<ImageWalk>> others;
        for (unsigned k = 1; k < count && k < subtrees.size(); ++k) {
            others.push_back(std::make_unique<ImageWalk>(at_));
            ImageWalk& w = *others.back();
            w.pageSize_ = pageSize_;
            w.usable_ = usable_;
            w.pages_ = pages_;
            w.facts_ = facts_;
            w.Begin();
        }
        // Task 0 is the schema's statements, task k the (k-1)th subtree.
        std::atomic<size_t> next{0};
        std::atomic<bool> sound{true};
        auto work = [&](ImageWalk* w) {
            for (size_t k; sound && (k = next++) <= subtrees.size();)
                if (!(k == 0 ? SchemaReads(schema_) : w->Subtree(subtrees[k - 1], false))) sound = false;
        };
        std::vector<std::thread> threads;
        try {
            for (auto& w : others) threads.emplace_back(work, w.get());
        } catch (const std::system_error&) {
            // No thread to be had: the tasks go to those there are.
        }
        work(this);
        for (std::thread& t : threads) t.join();
#if defined(__GLIBC__)
        // glibc keeps what the walkers' threads freed in arenas of their own, where nothing the
        // statement's thread allocates next would find it: given back now, what a restore holds
        // after its walk adds to what the walk held instead of to what it freed.
        malloc_trim(0);
#endif
        if (!sound) return false;
        for (const auto& w : others)
            for (uint64_t page = 1; page <= pages_; ++page)
                if (w->used_[static_cast<size_t>(page)] && !Use(page)) return false;
        return true;
    }

    // Marks a page used; false when it is none of the file's or used already.
    bool Use(uint64_t page)
    {
        if (page < 1 || page > pages_ || used_[static_cast<size_t>(page)]) return false;
        used_[static_cast<size_t>(page)] = true;
        return true;
    }

    // An overflow chain of `bytes` bytes from page `first`, its last page naming no next one; its
    // bytes go to `payload` when given.
    bool Overflow(uint32_t first, uint64_t bytes, std::string* payload)
    {
        uint64_t page = first;
        for (uint64_t left = bytes; left > 0;) {
            const unsigned char* p = Use(page) ? r_.Page(page) : nullptr;
            if (!p) return false;
            const uint64_t take = std::min<uint64_t>(left, usable_ - 4);
            if (payload) payload->append(reinterpret_cast<const char*>(p + 4), static_cast<size_t>(take));
            left -= take;
            page = Get4(p);
        }
        return page == 0;
    }

    // A record's header adds up to its payload: checked when the header lies in the cell itself.
    static bool RecordFits(const unsigned char* p, uint64_t local, uint64_t payload)
    {
        const unsigned char* q = p;
        uint64_t headerSize = 0;
        if (!Varint(q, p + local, &headerSize) || headerSize > payload || headerSize < static_cast<uint64_t>(q - p))
            return false;
        if (headerSize > local) return true;
        uint64_t total = headerSize;
        uint32_t reserved = 0;
        for (const unsigned char* end = p + headerSize; q < end;) {
            // Eight types of one byte at once, as wide rows (mostly NULLs) hold many.
            uint64_t eight = 0x80;
            if (end - q >= 8) std::memcpy(&eight, q, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                for (int k = 0; eight != 0 && k < 8; ++k, eight >>= 8) {
                    const uint32_t v = kOneByteTypes[eight & 0x7F];
                    total += v & 0xFFFF;
                    reserved |= v;
                }
                q += 8;
                continue;
            }
            if (*q < 0x80) {  // a type of one byte, as nearly all are
                const uint32_t v = kOneByteTypes[*q++];
                total += v & 0xFFFF;
                reserved |= v;
                continue;
            }
            uint64_t type = 0, size = 0;
            if (!Varint(q, end, &type) || !SerialSize(type, &size)) return false;
            total += size;
        }
        return (reserved & kReservedType) == 0 && total == payload;
    }

    // A row of the schema: its type, name and statement (1st, 2nd and 5th column) and the root
    // page of its tree (4th), when it has one.
    void SchemaRow(const std::string& record)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(record.data());
        const unsigned char* q = p;
        uint64_t headerSize = 0, at = 0;
        if (!Varint(q, p + record.size(), &headerSize) || headerSize > record.size()) return;
        at = headerSize;
        SchemaEntry entry;
        for (int column = 0; column < 5 && q < p + headerSize; ++column) {
            uint64_t type = 0, size = 0;
            if (!Varint(q, p + headerSize, &type) || !SerialSize(type, &size) || at + size > record.size()) return;
            const bool text = type >= 13 && type % 2 == 1;
            if (column == 3 && type >= 1 && type <= 6) {
                uint64_t v = 0;
                for (uint64_t k = 0; k < size; ++k) v = v << 8 | p[at + k];
                if (v > 0 && v <= 0xFFFFFFFFull) roots_.push_back(static_cast<uint32_t>(v));
            } else if (text && column != 3) {
                std::string& field = column == 0   ? entry.type
                                     : column == 1 ? entry.name
                                     : column == 2 ? entry.table
                                                   : entry.sql;
                field.assign(record, static_cast<size_t>(at), static_cast<size_t>(size));
            }
            at += size;
        }
        if (!entry.sql.empty()) schema_.push_back(std::move(entry));
    }

    // A page to read, of tree `tree` (facts_), at a depth below its root, with the row ids its
    // parent allows.
    struct Todo {
        uint32_t page;
        int depth;
        bool hasLow, hasHigh;
        int64_t low, high;  // row ids in (low, high]
        size_t tree;
    };

    // The pages from t down, depth first, their leftmost pages first (they mostly lie in order).
    bool Subtree(const Todo& t, bool schema)
    {
        std::vector<Todo> todo = {t}, children;
        while (!todo.empty()) {
            const Todo next = todo.back();
            todo.pop_back();
            children.clear();
            if (!TreePage(next, schema, &children)) return false;
            todo.insert(todo.end(), children.rbegin(), children.rend());
        }
        return true;
    }

    // One page of a tree: its children go to `children`, in order.
    bool TreePage(const Todo& t, bool schema, std::vector<Todo>* children)
    {
        const unsigned char* raw = t.depth <= 40 && Use(t.page) ? r_.Page(t.page) : nullptr;
        if (!raw) return false;
        TreeFacts& facts = (*facts_)[t.tree];
        page_.assign(raw, raw + pageSize_);
        const unsigned char* d = page_.data();
        const uint32_t hdr = t.page == 1 ? 100 : 0;
        const unsigned char type = d[hdr];
        if (type != 2 && type != 5 && type != 10 && type != 13) return false;
        const bool leaf = type >= 10, rowIds = type == 5 || type == 13;
        int unset = -1;
        facts.family.compare_exchange_strong(unset, rowIds);
        if (facts.family != static_cast<int>(rowIds) || (schema && !rowIds)) return false;
        unset = -1;
        if (leaf && !facts.leafDepth.compare_exchange_strong(unset, t.depth) && unset != t.depth) return false;

        const uint32_t cells = Get2(d + hdr + 3), headerSize = leaf ? 8 : 12;
        const uint32_t content = Get2(d + hdr + 5) == 0 ? 65536 : Get2(d + hdr + 5);
        if (hdr + headerSize + 2 * cells > content || content > usable_) return false;
        const uint32_t maxLocal = rowIds ? usable_ - 35 : (usable_ - 12) * 64 / 255 - 23;
        const uint32_t minLocal = (usable_ - 12) * 32 / 255 - 23;
        const unsigned char* const end = d + usable_;
        spans_.clear();
        chains_.clear();
        bool hasLast = t.hasLow;
        int64_t last = t.low;  // the last row id seen
        for (uint32_t k = 0; k < cells; ++k) {
            const uint32_t at = Get2(d + hdr + headerSize + 2 * k);
            if (at < content || at + 4 > usable_) return false;
            const unsigned char* p = d + at;
            uint32_t child = 0;
            if (!leaf) {
                child = Get4(p);
                p += 4;
            }
            uint64_t payload = 0, key = 0;
            if (!(rowIds && !leaf) && !Varint(p, end, &payload)) return false;
            if (rowIds && !Varint(p, end, &key)) return false;
            uint64_t size = static_cast<uint64_t>(p - (d + at));
            if (!(rowIds && !leaf)) {
                uint64_t local = payload;
                if (payload > maxLocal) {
                    const uint64_t k2 = minLocal + (payload - minLocal) % (usable_ - 4);
                    local = k2 <= maxLocal ? k2 : minLocal;
                }
                size += local + (local < payload ? 4 : 0);
                if (at + size > usable_ || !RecordFits(p, local, payload)) return false;
                if (local < payload) {
                    const uint32_t first = Get4(p + local);
                    if (schema) {
                        std::string record(reinterpret_cast<const char*>(p), static_cast<size_t>(local));
                        if (!Overflow(first, payload - local, &record)) return false;
                        SchemaRow(record);
                    } else {
                        chains_.emplace_back(first, payload - local);
                    }
                } else if (schema) {
                    SchemaRow(std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(local)));
                }
                size = std::max<uint64_t>(size, 4);
            }
            spans_.emplace_back(at, static_cast<uint32_t>(at + size - 1));
            if (rowIds) {
                const auto id = static_cast<int64_t>(key);
                if ((hasLast && id <= last) || (t.hasHigh && id > t.high)) return false;
                if (!leaf) children->push_back({child, t.depth + 1, hasLast, true, last, id, t.tree});
                hasLast = true;
                last = id;
            } else if (!leaf) {
                children->push_back({child, t.depth + 1, false, false, 0, 0, t.tree});
            }
        }
        if (!leaf) children->push_back({Get4(d + hdr + 8), t.depth + 1, hasLast, t.hasHigh, last, t.high, t.tree});
        // The free blocks, in order of their place.
        for (uint32_t block = Get2(d + hdr + 1), previous = 0; block != 0; block = Get2(d + block)) {
            if (block <= previous || block < content || block + 4 > usable_) return false;
            const uint32_t size = Get2(d + block + 2);
            if (size < 4 || block + size > usable_) return false;
            spans_.emplace_back(block, block + size - 1);
            previous = block;
        }
        // No byte is used twice, and what lies between is the fragments the header counts.
        // Cells are mostly written from the page's end down, so their spans come in reverse.
        if (std::is_sorted(spans_.begin(), spans_.end(), std::greater<>()))
            std::reverse(spans_.begin(), spans_.end());
        else
            std::sort(spans_.begin(), spans_.end());
        uint32_t fragments = 0, previousEnd = content - 1;
        for (const auto& [first, lastByte] : spans_) {
            if (first <= previousEnd) return false;
            fragments += first - previousEnd - 1;
            previousEnd = lastByte;
        }
        fragments += usable_ - previousEnd - 1;
        if (fragments != d[hdr + 7]) return false;
        for (const auto& [first, bytes] : chains_)
            if (!Overflow(first, bytes, nullptr)) return false;
        return true;
    }

    // The free list: trunk pages, each naming the next and its leaves, as many as the header says.
    bool FreeList(uint32_t first, uint32_t count)
    {
        uint64_t listed = 0;
        for (uint64_t page = first; page != 0;) {
            const unsigned char* p = Use(page) ? r_.Page(page) : nullptr;
            if (!p) return false;
            const uint32_t leaves = Get4(p + 4);
            if (leaves > usable_ / 4 - 2) return false;
            for (uint32_t k = 0; k < leaves; ++k)
                if (!Use(Get4(p + 8 + 4 * k))) return false;
            listed += 1 + leaves;
            if (listed > count) return false;
            page = Get4(p);
        }
        return listed == count;
    }
};
}  // namespace

bool ImagePagesAreSound(const std::string& file, uint64_t offset, uint64_t length)
{
    const ImageAt at{file, offset, length};
    return ImageWalk(at).Run();
}

}  // namespace engine
