#pragma once
// The restore that the restore-kill test and its child process both run.
#include <string>

inline std::string RestoreKillSql(const std::string& folder)
{
    return "RESTORE DATABASE Demo FROM DISK = '" + folder + "/demo.bak' WITH REPLACE, STATS = 10";
}
