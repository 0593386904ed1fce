/*
 * Hands out identity values from blocks reserved ahead: a block's end is committed to the SQLite
 * file ".qvidentity" before a value of it is returned, so a crash skips the rest of the block
 * instead of repeating values. Next draws from the block in memory and reserves another when it is
 * used up; Refresh drops a block whose record has changed on disk. Reached and Restore read a
 * counter and put it back, and the Forget methods discard it. Counters of temporary tables live in
 * memory alone. One mutex guards the counters, the connection and its cached statements.
 */
#include "IdentityCounters.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "ServerPaths.h"
#include "TextRules.h"

namespace engine {

namespace {
const char* kContext = "identity counters";

// A connection's temporary tables are keyed apart from every file's name.
constexpr char kConnectionMark = '\x01';

bool IsConnectionKey(const std::string& first) { return !first.empty() && first[0] == kConnectionMark; }

// The values SQL Server caches of an identity column of that width.
int64_t BlockOf(int bits)
{
    switch (bits) {
        case 8: return 10;
        case 16: return 100;
        case 32: return 1000;
        // Next's overflow guard divides by this largest block, 10000, so a bigger block here needs
        // that guard changed too.
        default: return 10000;
    }
}

// from + step, or empty past a 64-bit integer.
std::optional<int64_t> Add(int64_t from, int64_t step)
{
    // Compares with the limit less the step, because from + step could itself overflow: with step
    // 10, a from above INT64_MAX - 10 gives empty.
    if (step > 0 ? from > INT64_MAX - step : from < INT64_MIN - step) return std::nullopt;
    return from + step;
}

// Whether a lies farther on than b in the increment's direction.
bool Beyond(int64_t a, int64_t b, int64_t increment) { return increment < 0 ? a < b : a > b; }

void BindKey(sqlite3_stmt* st, const std::pair<std::string, std::string>& key)
{
    BindText(st, 1, key.first);
    BindText(st, 2, key.second);
}

void Run(sqlite3* db, sqlite3_stmt* st)
{
    // A returned row counts as a failure too, so this suits only statements that yield none.
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(std::string(kContext) + ": " + sqlite3_errmsg(db));
}
}  // namespace

IdentityCounters::IdentityCounters(std::string folder) : path_(JoinPath(folder, ".qvidentity")) {}

// Gives back the unused rest of each block: with last 7 in a block up to 1000 and increment 1, the
// record becomes 7 and numbering goes on at 8, not 1001. If the write lock cannot be had, the
// records keep their block ends, which costs a gap but no duplicate.
IdentityCounters::~IdentityCounters()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_ || !ExecQuietly(db_.get(), "BEGIN IMMEDIATE")) return;
    // A record another server wrote since stays as it is.
    SqliteStmt st =
        PrepareStmt(db_.get(), "UPDATE qv_identity SET bound = ?3 WHERE file = ?1 AND tbl = ?2 AND bound = ?4");
    for (const auto& [key, c] : counters_) {
        if (!st || IsConnectionKey(key.first) || !c.mine || !c.last || !c.bound || *c.last == *c.bound) continue;
        BindKey(st.get(), key);
        BindInt(st.get(), 3, *c.last);
        BindInt(st.get(), 4, *c.bound);
        sqlite3_step(st.get());
        sqlite3_reset(st.get());
    }
    ExecQuietly(db_.get(), "COMMIT");
}

IdentityCounters::Key IdentityCounters::KeyOf(const Table& table)
{
    // A file counts by its base name in lower case, so different spellings of its path share a
    // counter; a temporary table counts by its connection's address.
    std::string first = table.file.empty() ? std::string(1, kConnectionMark) +
                                                 std::to_string(reinterpret_cast<uintptr_t>(table.connection))
                                           : ToLowerAscii(BaseName(table.file));
    return {first, ToLowerAscii(table.name)};
}

// The caller holds mutex_. Without `create`, a missing file stays missing and the answer is false,
// so asking about or forgetting a counter does not make one.
bool IdentityCounters::Open(bool create)
{
    if (db_) return true;
    std::error_code ec;
    if (!create && !std::filesystem::exists(FsPath(path_), ec)) return false;
    db_ = OpenDbOrThrow(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kContext);
    sqlite3_busy_timeout(db_.get(), 10000);
    // Each block's record is on the disk before a value of it is handed out.
    ExecOrThrow(
        db_.get(),
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS qv_identity (file TEXT NOT NULL, tbl TEXT NOT NULL, bound INTEGER NOT NULL, "
        "PRIMARY KEY (file, tbl)) WITHOUT ROWID",
        kContext);
    return true;
}

std::optional<int64_t> IdentityCounters::ReadRecord(const Key& key)
{
    if (!read_)
        read_ = PrepareOrThrow(db_.get(), "SELECT bound FROM qv_identity WHERE file = ?1 AND tbl = ?2", kContext);
    sqlite3_stmt* st = read_.get();
    BindKey(st, key);
    std::optional<int64_t> bound;
    if (sqlite3_step(st) == SQLITE_ROW) bound = sqlite3_column_int64(st, 0);
    // The statement is kept for reuse: it must be reset before it can be bound again, and an
    // unfinished read would hold its snapshot open.
    sqlite3_reset(st);
    return bound;
}

void IdentityCounters::Refresh(const Key& key, Counter& c)
{
    if (!version_) version_ = PrepareOrThrow(db_.get(), "PRAGMA data_version", kContext);
    int64_t version = sqlite3_step(version_.get()) == SQLITE_ROW ? sqlite3_column_int64(version_.get(), 0) : -1;
    sqlite3_reset(version_.get());
    // SQLite changes data_version only for commits of other connections, so this server's own
    // writes cause no new reading.
    if (version != dataVersion_) {
        dataVersion_ = version;
        ++changes_;
    }
    // Each counter remembers the change it last looked at, so one foreign commit costs each
    // counter a single read, at its next refresh.
    if (c.seen == changes_) return;
    c.seen = changes_;
    std::optional<int64_t> record = ReadRecord(key);
    if (record == c.bound) return;
    // Another server's block, or its record forgotten (the table made anew): this one's ends.
    c.bound = record;
    // With last dropped, numbering goes on from the record: last 7, but a foreign record of 2000,
    // gives 2001 next.
    c.last.reset();
    c.mine = false;
}

// Empty when the next value would pass 64 bits; `bits` only sets the block's size and does not
// limit the value. Without `recheck`, a block in hand is used without a look at the file, while
// reserving a new one reads the record in any case.
std::optional<int64_t> IdentityCounters::Next(const Table& table, std::optional<int64_t> highest, int64_t seed,
                                              int64_t increment, int bits, bool recheck)
{
    const Key key = KeyOf(table);
    const bool kept = !IsConnectionKey(key.first);
    std::lock_guard<std::mutex> lock(mutex_);
    Counter& c = counters_[key];
    if (kept && (recheck || !db_)) {
        Open(true);
        Refresh(key, c);
    }
    // One increment past this server's last value, or else past the record's end.
    auto next = [&]() -> std::optional<int64_t> {
        std::optional<int64_t> from = c.last ? c.last : c.bound;
        // A value already farther on in the table wins: last 5 and highest 20 give 21 with
        // increment 1.
        if (highest && (!from || Beyond(*highest, *from, increment))) from = highest;
        return from ? Add(*from, increment) : std::optional<int64_t>(seed);
    };
    std::optional<int64_t> value = next();
    // No disk access while the value lies within this server's own block.
    if (kept && value && !(c.mine && c.bound && !Beyond(*value, *c.bound, increment))) {
        // A new block, on the disk before its first value goes out.
        ExecOrThrow(db_.get(), "BEGIN IMMEDIATE", kContext);
        // The write lock is already held, so no other server can reserve between the reading of
        // the record and its replacement.
        try {
            std::optional<int64_t> record = ReadRecord(key);
            if (record != c.bound) {  // another server's block came in between
                c.bound = record;
                c.last.reset();
                c.mine = false;
                value = next();
            }
            if (value) {
                // An increment too large for a block of it hands out one value at a time.
                const int64_t block =
                    increment > INT64_MAX / 10000 || increment < -INT64_MAX / 10000 ? 1 : BlockOf(bits);
                // The first value belongs to the block, hence block - 1: value 1, increment 1 and
                // 32 bits give the end 1000, and 1001 needs the next block. The product cannot
                // overflow, as the guard above bounds the increment.
                std::optional<int64_t> end = Add(*value, increment * (block - 1));
                // A block that would run past 64 bits ends at the limit in the increment's
                // direction.
                int64_t bound = end ? *end : increment < 0 ? INT64_MIN : INT64_MAX;
                SqliteStmt st = PrepareOrThrow(
                    db_.get(), "INSERT OR REPLACE INTO qv_identity (file, tbl, bound) VALUES (?1, ?2, ?3)", kContext);
                BindKey(st.get(), key);
                BindInt(st.get(), 3, bound);
                Run(db_.get(), st.get());
                ExecOrThrow(db_.get(), "COMMIT", kContext);
                // Set only after the commit: a failed write must not leave memory claiming a block
                // the file does not record.
                c.bound = bound;
                c.mine = true;
            } else {
                ExecQuietly(db_.get(), "ROLLBACK");
            }
        } catch (...) {
            ExecQuietly(db_.get(), "ROLLBACK");
            throw;
        }
    }
    // When the numbers have run out, last stays as it was, so later calls come out empty too.
    if (value) c.last = value;
    return value;
}

void IdentityCounters::Forget(const Table& table)
{
    const Key key = KeyOf(table);
    std::lock_guard<std::mutex> lock(mutex_);
    counters_.erase(key);
    if (IsConnectionKey(key.first) || !Open(false)) return;
    SqliteStmt st = PrepareOrThrow(db_.get(), "DELETE FROM qv_identity WHERE file = ?1 AND tbl = ?2", kContext);
    BindKey(st.get(), key);
    Run(db_.get(), st.get());
}

std::optional<int64_t> IdentityCounters::Reached(const Table& table)
{
    const Key key = KeyOf(table);
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counters_.find(key);
    // Looked up with find, so that asking about a temporary table adds no counter.
    if (IsConnectionKey(key.first)) return it == counters_.end() ? std::nullopt : it->second.last;
    if (!Open(false)) return std::nullopt;
    Counter& c = counters_[key];
    Refresh(key, c);
    // This server's last value, or else the record's end, as far as another server may have gone.
    return c.last ? c.last : c.bound;
}

void IdentityCounters::Restore(const Table& table, std::optional<int64_t> reached)
{
    // Forget takes mutex_ itself, so it is called before the lock below; std::mutex cannot be
    // locked twice by one thread.
    if (!reached) return Forget(table);
    const Key key = KeyOf(table);
    std::lock_guard<std::mutex> lock(mutex_);
    Counter& c = counters_[key];
    c.last = reached;
    if (IsConnectionKey(key.first)) return;
    Open(true);
    SqliteStmt st = PrepareOrThrow(db_.get(), "INSERT OR REPLACE INTO qv_identity (file, tbl, bound) VALUES (?1, ?2, ?3)",
                                   kContext);
    BindKey(st.get(), key);
    BindInt(st.get(), 3, *reached);
    Run(db_.get(), st.get());
    // The block ends at the restored value itself, so the next draw reserves a new one: 42
    // restored gives 43, with increment 1.
    c.bound = reached;
    c.mine = true;
    c.seen = changes_;
}

std::map<std::string, int64_t> IdentityCounters::ReachedInFile(const std::string& file)
{
    std::vector<Key> keys;
    const std::string first = KeyOf({file, nullptr, ""}).first;
    {
        // The lock covers only the gathering of names, since Reached takes it again for each
        // table. A table found both in memory and on disk is listed twice, which the map below
        // evens out.
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, c] : counters_)
            if (key.first == first) keys.push_back(key);
        if (Open(false)) {
            SqliteStmt st = PrepareOrThrow(db_.get(), "SELECT tbl FROM qv_identity WHERE file = ?1", kContext);
            BindText(st.get(), 1, first);
            while (sqlite3_step(st.get()) == SQLITE_ROW) keys.push_back({first, ColumnBytes(st.get(), 0)});
        }
    }
    std::map<std::string, int64_t> reached;
    for (const Key& key : keys)
        if (std::optional<int64_t> v = Reached({file, nullptr, key.second})) reached[key.second] = *v;
    return reached;
}

void IdentityCounters::RestoreFile(const std::string& file, const std::map<std::string, int64_t>& reached)
{
    for (const auto& [table, value] : reached) Restore({file, nullptr, table}, value);
}

void IdentityCounters::ForgetFile(const std::string& file)
{
    const std::string first = KeyOf({file, nullptr, ""}).first;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = counters_.begin(); it != counters_.end();)
        it = it->first.first == first ? counters_.erase(it) : ++it;
    // With no file there is no record to delete, and none is made for it.
    if (!Open(false)) return;
    SqliteStmt st = PrepareOrThrow(db_.get(), "DELETE FROM qv_identity WHERE file = ?1", kContext);
    BindText(st.get(), 1, first);
    Run(db_.get(), st.get());
}

// Needed before the address serves another connection, whose temporary table of the same name
// would otherwise go on from the old numbers. Such counters have no record, so the file is not
// touched.
void IdentityCounters::ForgetConnection(const void* connection)
{
    const std::string first = KeyOf({"", connection, ""}).first;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = counters_.begin(); it != counters_.end();)
        it = it->first.first == first ? counters_.erase(it) : ++it;
}

}  // namespace engine
