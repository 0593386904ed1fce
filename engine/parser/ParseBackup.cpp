// BACKUP DATABASE, the RESTORE forms, DBCC INPUTBUFFER and KILL.
#include <iterator>

#include "ParserCore.h"

namespace engine {

namespace {
const char* const kFlagOptions[] = {"INIT",
                                    "NOINIT",
                                    "SKIP",
                                    "NOSKIP",
                                    "FORMAT",
                                    "NOFORMAT",
                                    "UNLOAD",
                                    "NOUNLOAD",
                                    "REPLACE",
                                    "RECOVERY",
                                    "NORECOVERY",
                                    "CHECKSUM",
                                    "NO_CHECKSUM",
                                    "REWIND",
                                    "NOREWIND",
                                    "COPY_ONLY",
                                    "CONTINUE_AFTER_ERROR",
                                    "STOP_ON_ERROR",
                                    "STATS",
                                    "RESTRICTED_USER",
                                    "COMPRESSION",
                                    "NO_COMPRESSION"};
const char* const kValueOptions[] = {
    "NAME",          "DESCRIPTION", "FILE",        "STATS",           "MEDIANAME",  "MEDIADESCRIPTION", "PASSWORD",
    "MEDIAPASSWORD", "BLOCKSIZE",   "BUFFERCOUNT", "MAXTRANSFERSIZE", "EXPIREDATE", "RETAINDAYS"};

const Keyword<BackupOptionKind> kOptionKinds[] = {{"INIT", BackupOptionKind::Init},
                                                  {"FORMAT", BackupOptionKind::Init},
                                                  {"REPLACE", BackupOptionKind::Replace},
                                                  {"NAME", BackupOptionKind::Name},
                                                  {"DESCRIPTION", BackupOptionKind::Description},
                                                  {"FILE", BackupOptionKind::File},
                                                  {"STATS", BackupOptionKind::Stats},
                                                  {"MOVE", BackupOptionKind::Move},
                                                  {"NORECOVERY", BackupOptionKind::NoRecovery}};

bool IsOneOf(const Token& t, const char* const* words, size_t n)
{
    for (size_t k = 0; k < n; ++k)
        if (t.IsWord(words[k])) return true;
    return false;
}
}  // namespace

StmtPtr Parser::ParseBackup()
{
    const Token& verb = Next();
    auto s = std::make_unique<Stmt>(verb.pos);
    auto& b = s->Make<BackupStmt>();
    bool backup = verb.IsWord("BACKUP");
    const Token& form = Next();
    std::string what = ToUpperAscii(form.text);
    if (form.kind != TokenKind::Identifier ||
        !(what == "DATABASE" || (!backup && (what == "HEADERONLY" || what == "FILELISTONLY" || what == "VERIFYONLY"))))
        FailAt(form);
    b.form = backup                   ? BackupForm::BackupDatabase
             : what == "DATABASE"     ? BackupForm::RestoreDatabase
             : what == "HEADERONLY"   ? BackupForm::RestoreHeaderOnly
             : what == "FILELISTONLY" ? BackupForm::RestoreFileListOnly
                                      : BackupForm::RestoreVerifyOnly;
    if (what == "DATABASE") b.database = ExpectName();
    ExpectWord(backup ? "TO" : "FROM");
    ExpectWord("DISK");
    if (!AcceptOp("=")) Fail();
    b.disk = ParseExpr();
    if (AcceptWord("WITH")) {
        do {
            const Token& o = Next();
            BackupOption option;
            option.kind = FindKeyword(kOptionKinds, o).value_or(BackupOptionKind::Ignored);
            option.pos = o.pos;
            if (o.kind != TokenKind::Identifier) FailAt(o);
            if (o.IsWord("MOVE")) {
                option.value = ParseExpr();
                ExpectWord("TO");
                option.target = ParseExpr();
            } else if (IsOneOf(o, kValueOptions, std::size(kValueOptions)) && Peek().IsOp("=")) {
                Next();
                option.value = ParseExpr();
            } else if (!IsOneOf(o, kFlagOptions, std::size(kFlagOptions))) {
                FailAt(o);
            }
            b.options.push_back(std::move(option));
        } while (AcceptPunct(','));
    }
    return s;
}

StmtPtr Parser::ParseDbcc()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    auto& d = s->Make<DbccStmt>();
    Next();  // INPUTBUFFER
    ExpectPunct('(');
    d.argument = ParseExpr();
    ExpectPunct(')');
    if (AcceptWord("WITH")) {
        do Next();
        while (AcceptPunct(','));
    }
    return s;
}

StmtPtr Parser::ParseKill()
{
    auto s = std::make_unique<Stmt>(Next().pos);
    s->Make<KillStmt>().spid = ParseExpr();
    return s;
}

}  // namespace engine
