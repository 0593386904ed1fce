#pragma once
// The identity values a server hands out, kept apart from the databases and their transactions
// as SQL Server's identity counter is: a value an insert took stays taken when the insert fails
// or its transaction rolls back, and no value is handed out twice, neither after the server's
// end nor by another server on the same folder.
//
// Kept in the folder's ".qvidentity" (SQLite, synced at each commit), in blocks: a table's
// record says how far its values may have gone, and a server hands out values up to that in
// memory (10 for a tinyint, 100 for a smallint, 1,000 for an int, 10,000 for a bigint or a
// decimal, as SQL Server caches them). A server that ends records how far it went; one that is
// killed leaves the rest of its block unused, and the next value jumps past it, as SQL Server's
// does after a crash. A record another server wrote (seen by the file's change) ends this
// server's block. A temporary table's counter is kept in memory only, by its connection.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Sqlite.h"

namespace engine {

class IdentityCounters {
public:
    explicit IdentityCounters(std::string folder);
    // Records how far each block of this server went.
    ~IdentityCounters();
    IdentityCounters(const IdentityCounters&) = delete;
    IdentityCounters& operator=(const IdentityCounters&) = delete;

    // A table of a database file (its path; counters follow the file's name), or a connection's
    // temporary table (file empty).
    struct Table {
        std::string file;
        const void* connection = nullptr;
        std::string name;
    };
    // The table's next value: its seed at first; then one increment past the last value handed
    // out or past `highest` (the table's highest value, its lowest for a negative increment),
    // whichever lies farther on. `bits` is the width of the column's integer type (0: decimal).
    // Empty when the value is past a 64-bit integer; throws std::runtime_error when the record
    // cannot be written. `recheck` looks for another server's record first: once in a statement
    // is enough, as none hands out a value of the table while the statement holds its file's
    // write lock.
    std::optional<int64_t> Next(const Table& table, std::optional<int64_t> highest, int64_t seed, int64_t increment,
                                int bits, bool recheck);
    // The table starts again at its seed: it is made anew, or truncated.
    void Forget(const Table& table);
    // How far the table's values have gone (empty: none handed out, or none recorded), and that
    // put back: a CREATE TABLE or TRUNCATE TABLE that is rolled back leaves the counter as it was.
    std::optional<int64_t> Reached(const Table& table);
    void Restore(const Table& table, std::optional<int64_t> reached);
    // The same for every table of a database file, by table name (lower case): what a backup set
    // carries, and what a restore of it puts back after the file's counters were forgotten.
    std::map<std::string, int64_t> ReachedInFile(const std::string& file);
    void RestoreFile(const std::string& file, const std::map<std::string, int64_t>& reached);
    // Every table of a database file (dropped, or replaced by a restore).
    void ForgetFile(const std::string& file);
    // Every temporary table of a connection that is closed.
    void ForgetConnection(const void* connection);

private:
    struct Counter {
        std::optional<int64_t> last;  // handed out by this server in its block (or for a temporary table)
        std::optional<int64_t> bound;  // the record as this server last read or wrote it
        bool mine = false;  // this server wrote the record: the values up to it are its own
        uint64_t seen = 0;  // the change of the file the record was read at
    };
    using Key = std::pair<std::string, std::string>;  // file's key or connection, table, both lower case
    static Key KeyOf(const Table& table);
    // Opens the file (made when `create`); false when it is not there.
    bool Open(bool create);
    // Reads the counter's record again when another connection has changed the file since.
    void Refresh(const Key& key, Counter& c);
    std::optional<int64_t> ReadRecord(const Key& key);

    std::string path_;
    std::mutex mutex_;
    SqliteDb db_;
    SqliteStmt version_, read_;  // prepared once: asked at every value handed out
    int64_t dataVersion_ = -1;  // the file's PRAGMA data_version when last looked at
    uint64_t changes_ = 1;  // how often it was seen changed
    std::map<Key, Counter> counters_;
};

}  // namespace engine
