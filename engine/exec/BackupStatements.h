#pragma once
// BACKUP DATABASE, RESTORE DATABASE, RESTORE HEADERONLY, RESTORE FILELISTONLY and
// RESTORE VERIFYONLY over the server's own backup file format (BackupFile.h).
#include "Ast.h"
#include "StatementContext.h"

namespace engine {

class SessionCore;

void RunBackupStatement(SessionCore& session, const Stmt& s, StatementContext& context);

}  // namespace engine
