#pragma once
// The marks of runs between their restore and their demo settings. A run marks its demo database
// before the restore replaces it and clears the mark once the demo settings are in, or once the
// server has refused the restore. A mark whose run has ended names a database that may be a copy
// of production under the demo name, with its e-mail and interfaces live; the next start of the
// installer finishes it (a database with its demo flag has its demo settings: they come in one
// transaction with it). The marks live in the
// current user's registry, one key per process, each with the server it belongs to.
#include "SysUtils.h"

#include <vector>

struct TRunMark {
    String Key;  // the registry key of the mark
    String Database;  // the demo database the run restored
};

// Marks the demo database that this process's run restores on the server.
void MarkRun(const String& server, const String& database);
// Clears this process's mark; nothing when there is none.
void ClearRunMark();
void ClearRunMark(const TRunMark& mark);
// The marks on the server whose process no longer runs. A mark of this process counts as ended:
// it asks while it opens a window, when no run of its own is in progress.
std::vector<TRunMark> MarksOfEndedRuns(const String& server);
