#pragma once
// The transaction over two databases that the commit-kill tests and their child process run.
#include <string>

inline std::string CommitKillSql(int value)
{
    const std::string v = std::to_string(value);
    return "BEGIN TRAN UPDATE A..big SET v = " + v + " UPDATE B..big SET v = " + v + " COMMIT";
}
