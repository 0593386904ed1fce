// Fuzz target for the whole statement path: each input runs as a batch in a fresh session of one
// server, and every item of the batch is read. A batch either runs or reports SQL Server's errors
// in its stream; an internal error (Findings.h) there or thrown, anything else escaping, a crash,
// a hang or a sanitizer's report is a finding.
//
// Inputs that could reach outside the server's folder or loop for ever are skipped: backup and
// restore (their devices are paths of the batch), EXEC of a built text (which could spell either),
// and WHILE. RAISERROR and THROW raise 50000 themselves: a batch holding one may answer 50000, and
// one that also creates or alters a routine or trigger is skipped, as that could raise it in a
// later input. Inputs may stand for long texts (LongInput.h), capped lower than the parser's, as
// each one runs.
//
// With QV_FUZZ_EVERY_50000=1 in the environment every 50000 is a finding, RAISERROR's too: the
// harness's own test (CMakeLists.txt) hands it such a batch and expects the run to end with it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include "Findings.h"
#include "Lexer.h"
#include "LongInput.h"
#include "Server.h"
#include "SqlError.h"
#include "TextRules.h"

namespace {

bool Word(const engine::Token& t, const char* w)
{
    return t.kind == engine::TokenKind::Identifier && engine::CompareText(t.text, w) == 0;
}

struct Verdict {
    bool runnable = true;
    bool raisesItself = false;  // RAISERROR or THROW: a 50000 of the batch may be its own
};

Verdict Classify(const std::string& text)
{
    std::vector<engine::Token> tokens;
    try {
        tokens = engine::Tokenize(text);
    } catch (const engine::SqlError&) {
        return {};  // the batch fails in the lexer: harmless
    }
    Verdict verdict;
    bool defines = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const engine::Token& t = tokens[k];
        for (const char* w : {"BACKUP", "RESTORE", "WHILE", "GOTO", "WAITFOR", "sp_executesql", "sp_sqlexec"})
            if (engine::CompareText(t.text, w) == 0) return {false};
        if ((Word(t, "EXEC") || Word(t, "EXECUTE")) && k + 1 < tokens.size() &&
            tokens[k + 1].kind != engine::TokenKind::Identifier && tokens[k + 1].kind != engine::TokenKind::QuotedName)
            return {false};  // EXEC (text), EXEC @r = ..., EXEC @name
        if (Word(t, "RAISERROR") || Word(t, "THROW")) verdict.raisesItself = true;
        if (Word(t, "CREATE") || Word(t, "ALTER")) defines = true;
    }
    if (verdict.raisesItself && defines) return {false};
    static const bool every50000 = [] {
        const char* v = std::getenv("QV_FUZZ_EVERY_50000");
        return v && std::string(v) == "1";
    }();
    if (every50000) verdict.raisesItself = false;
    return verdict;
}

// Reads a whole batch; an internal error among its items is a finding, unless the batch raises
// 50000 itself.
void Drain(engine::Batch& batch, bool raisesItself)
{
    for (const auto& item : engine::Collect(batch))
        if (item.item == engine::Batch::Item::Error && fuzz::IsInternalError(item.message.number) && !raisesItself)
            fuzz::InternalErrorFound("an error of the batch", item.message.line, item.message.text);
}

// One server (in memory-backed storage where there is one, as commits are many) and one
// session, set back after each input: a session per input would be most of the time spent.
struct Fixture {
    std::string folder;
    std::unique_ptr<engine::Server> server;
    std::unique_ptr<engine::Session> session;

    Fixture()
    {
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qv-executor-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        server = engine::Server::Open(folder + "/server");
        server->CreateLogin("fuzz", "pw");
        server->CreateDatabase("test");
    }
    ~Fixture()
    {
        session.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Run(const std::string& text, bool raisesItself)
    {
        try {
            if (!session) session = server->Connect({"fuzz", "pw", "test", "fuzzhost", "fuzz"});
            Drain(*session->Execute(text, {}), raisesItself);
            Drain(*session->Execute("IF @@TRANCOUNT > 0 ROLLBACK SET NOCOUNT OFF USE test", {}), false);
        } catch (const engine::SqlError& e) {
            if (fuzz::IsInternalError(e.Number())) fuzz::InternalErrorFound("thrown", e.Line(), e.what());
            session.reset();  // a cut connection, a dropped database: the next input connects anew
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    std::string text = fuzz::ExpandLongInput(data, size, 16 << 10);
    const Verdict verdict = Classify(text);
    if (!verdict.runnable) return -1;  // not kept in the corpus
    fixture.Run(text, verdict.raisesItself);
    return 0;
}
