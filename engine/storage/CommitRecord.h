#pragma once
// A transaction that wrote several database files commits all of them or none. SQLite commits
// such a transaction file by file, each in its own log (WAL): a server killed between two of
// them would leave one file with the transaction and the other without. So before the commit
// the session writes a record to the server's folder (".qvcommit-<id>", complete and on the disk
// before it is visible) that names every written file with the place its log had reached,
// commits, and removes the record. A record found when the server opens the folder is a killed
// commit's: before any database is opened, each file that holds the transaction is cut back to
// the recorded place, unless every file holds it.
#include <cstdint>
#include <string>
#include <vector>

#include "ServerPaths.h"

namespace engine {

// Where a database file's log stood at its last commit: the salts of the log's header (8 bytes,
// as the log holds them) and the number of frames committed.
struct LogPlace {
    std::string file;  // the database file's full path
    std::string salts;
    uint32_t frames = 0;
};

// The place a database file's log stands at, read from the header SQLite keeps in the file's
// shared index ("-shm"); the caller holds the file's write lock. False when it cannot be read.
bool CommittedLogPlace(const std::string& file, LogPlace* out);

// Writes the record of a commit over these files; false when it cannot be written.
bool WriteCommitRecord(const std::string& folder, const std::vector<LogPlace>& places, LockedFile* out);

// Settles the records of killed commits; for the opening of the folder, before any of its
// databases is open.
void SettleAbandonedCommits(const std::string& folder);

}  // namespace engine
