#pragma once
// Changes of a database and its files in one crash-safe step. Before a change touches a file,
// its record is on the disk in the server's folder (".qvjournal-<id>"), held locked by the
// process making the change until the change is complete. A record nobody holds is what a
// killed process left: the server settles it (finishes or undoes the change, judged by what the
// files and the catalog show) when it opens the folder and before each restore.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ServerPaths.h"

namespace engine {

// Scratch: files a statement makes for itself (a backup's new device file and the second name
// of the one it replaces, or its copy of the database), removed when the statement ends, or by
// the settling of a killed one.
enum class ChangeKind { Create, Drop, Restore, Scratch };

struct ChangeRecord {
    ChangeKind kind = ChangeKind::Create;
    // Restore only: false while the copy is written, true once it is complete and may take
    // the database's place.
    bool switching = false;
    std::string database;
    std::string file;  // the data file, as the catalog names it; scratch: the full path of the file
    std::string copy;  // restore: the full path of the copy being written; scratch: a second file, or empty
    std::string oldFile;  // restore: the full path of the file the database had, or empty
};

// A change under way: its record, held. A change that ends without Done (an error on the
// way) is settled as an abandoned one would be, then its record goes.
class PendingChange {
public:
    using Settle = std::function<void(const ChangeRecord&)>;
    PendingChange() = default;
    PendingChange(PendingChange&&) = default;
    PendingChange& operator=(PendingChange&&) = default;
    ~PendingChange();

    // Writes the record; false when it cannot be written (nothing has changed then).
    static bool Begin(const std::string& folder, const ChangeRecord& record, Settle settle, PendingChange* out);
    const ChangeRecord& Record() const { return record_; }
    bool SetSwitching();  // restore: the copy is complete
    void Done();  // the change is complete

private:
    ChangeRecord record_;
    Settle settle_;
    LockedFile file_;
};

// The records in the folder that nobody holds, each locked while `settle` runs on it and
// removed after it.
struct AbandonedChange {
    ChangeRecord record;  // valid when `complete`
    bool complete = false;  // false: written only in part, so nothing was changed yet
    LockedFile file;
};
std::vector<AbandonedChange> AbandonedChanges(const std::string& folder);

// A new id for a record's name (16 hex digits), and whether a text is one.
std::string NewChangeId();
bool IsChangeId(std::string_view s);
// The name of the restore copy that goes with the change of this id.
std::string RestoreCopyName(const std::string& id);
// The id in the name of a restore copy (or of SQLite's files beside it); empty for other names.
std::string RestoreCopyId(const std::string& fileName);
// Whether a change of this id is under way or abandoned (its record exists).
bool ChangeRecordExists(const std::string& folder, const std::string& id);

// A seam for tests that stop the process in the middle of a change: each step names itself
// here. Without a hook nothing happens.
using StepHook = void (*)(const char* step);
void SetStepHook(StepHook hook);
void ReachStep(const char* step);

}  // namespace engine
