#include "ImageCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {
// Most of the quick check's time goes to the rows of a few large tables, so it runs table by
// table on several connections at once, each table with its indexes; what only the check of the
// whole file sees is one task more (PagesUsedOnce). Four connections: the largest table bounds it
// beyond that.
constexpr unsigned kMostConnections = 4;

uint32_t BigEndian32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

int64_t Integer(sqlite3* db, const std::string& sql)
{
    SqliteStmt st = PrepareStmt(db, sql);
    return st && sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int64(st.get(), 0) : -1;
}

// Reads a page of the image (1-based) from the backup file.
bool ReadPage(std::FILE* f, const BackupSetInfo& set, uint64_t page, uint32_t pageSize, std::vector<unsigned char>* out)
{
    out->resize(pageSize);
    const uint64_t at = (page - 1) * pageSize;
    return at + pageSize <= set.imageLength && SeekFile(f, set.imageOffset + at) &&
           std::fread(out->data(), 1, pageSize, f) == pageSize;
}

// What the checks of single tables leave out: every page of the file belongs to exactly one
// tree (its pages as SQLite's dbstat walks them, overflow pages included) or to the free list,
// except the page that holds the locking bytes, which nothing uses. Not for a file with pointer
// maps (auto-vacuum), which the engine never makes; the whole check takes those.
bool PagesUsedOnce(sqlite3* db, const std::string& device, const BackupSetInfo& set)
{
    const int64_t pages = Integer(db, "PRAGMA main.page_count");
    const int64_t pageSize = Integer(db, "PRAGMA main.page_size");
    FileHandle f(OpenFile(device, "rb"));
    unsigned char header[100];
    if (pages < 1 || pageSize < 512 || !f.f || !SeekFile(f.f, set.imageOffset) ||
        std::fread(header, 1, sizeof header, f.f) != sizeof header)
        return false;
    std::vector<bool> used(static_cast<size_t>(pages) + 1, false);
    // Marks a page as used; false when it is outside the file or used already.
    auto use = [&](int64_t page) {
        if (page < 1 || page > pages || used[static_cast<size_t>(page)]) return false;
        used[static_cast<size_t>(page)] = true;
        return true;
    };
    const int64_t lockingPage = (int64_t{1} << 30) / pageSize + 1;
    if (lockingPage <= pages) use(lockingPage);

    SqliteStmt trees = PrepareStmt(db, "SELECT pageno FROM dbstat('main')");
    if (!trees) return false;
    int rc;
    while ((rc = sqlite3_step(trees.get())) == SQLITE_ROW)
        if (!use(sqlite3_column_int64(trees.get(), 0))) return false;
    if (rc != SQLITE_DONE) return false;

    // The free list: trunk pages, each naming the next and its leaves.
    const uint32_t usable = static_cast<uint32_t>(pageSize) - header[20];
    const int64_t freePages = BigEndian32(header + 36);
    int64_t listed = 0;
    std::vector<unsigned char> trunk;
    for (int64_t page = BigEndian32(header + 32); page != 0; page = BigEndian32(trunk.data())) {
        if (!use(page) || !ReadPage(f.f, set, static_cast<uint64_t>(page), static_cast<uint32_t>(pageSize), &trunk))
            return false;
        const uint32_t leaves = BigEndian32(trunk.data() + 4);
        if (leaves > usable / 4 - 2) return false;
        for (uint32_t k = 0; k < leaves; ++k)
            if (!use(BigEndian32(trunk.data() + 8 + 4 * k))) return false;
        listed += 1 + leaves;
        if (listed > freePages) return false;
    }
    if (listed != freePages) return false;
    return std::all_of(used.begin() + 1, used.end(), [](bool u) { return u; });
}
}  // namespace

bool ImagePagesAreSound(const std::string& device, const BackupSetInfo& set)
{
    SqliteDb first = OpenBackupImage(device, set);
    if (!first) return false;
    const unsigned connections = std::clamp(std::thread::hardware_concurrency(), 1u, kMostConnections);
    if (connections == 1 || Integer(first.get(), "PRAGMA main.auto_vacuum") != 0)
        return RunQuickCheck(first.get(), "main").result == QuickCheck::Sound;

    // The tables, the largest (by their highest row id) first, so that none of them starts last;
    // sqlite_master's check takes the free list too.
    struct Table {
        std::string name;
        int64_t size;
    };
    std::vector<Table> tables = {{"sqlite_master", 0}};
    {
        SqliteStmt st = PrepareStmt(first.get(), "SELECT name FROM main.sqlite_master WHERE type = 'table'");
        if (!st) return false;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) tables.push_back({ColumnBytes(st.get(), 0), 0});
        if (rc != SQLITE_DONE) return false;
    }
    for (Table& t : tables)
        t.size = std::max<int64_t>(0, Integer(first.get(), "SELECT max(rowid) FROM main." + SqliteName(t.name)));
    std::stable_sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.size > b.size; });

    std::vector<SqliteDb> dbs;
    dbs.push_back(std::move(first));
    while (dbs.size() < connections) {
        dbs.push_back(OpenBackupImage(device, set));
        if (!dbs.back()) return false;
    }
    // Task 0 is the whole file's; task k the (k-1)th table's. The first that does not find its
    // part sound stops the others.
    std::atomic<size_t> next{0};
    std::atomic<bool> sound{true};
    auto work = [&](sqlite3* db) {
        for (size_t task; sound && (task = next++) <= tables.size();) {
            const bool ok = task == 0 ? PagesUsedOnce(db, device, set)
                                      : RunQuickCheck(db, "main", tables[task - 1].name).result == QuickCheck::Sound;
            if (!ok && sound.exchange(false))
                for (const SqliteDb& other : dbs) sqlite3_interrupt(other.get());
        }
    };
    std::vector<std::thread> threads;
    try {
        for (size_t k = 1; k < dbs.size(); ++k) threads.emplace_back(work, dbs[k].get());
    } catch (const std::system_error&) {
        // No thread to be had: the tasks go to those there are.
    }
    work(dbs[0].get());
    for (std::thread& t : threads) t.join();
    return sound;
}

}  // namespace engine
