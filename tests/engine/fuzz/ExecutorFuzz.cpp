// Fuzz target for the whole statement path: each input runs as a batch in a fresh session of one
// server, and every item of the batch is read. A batch either runs or reports its errors in its
// stream; nothing may escape, crash, hang or trip a sanitizer.
//
// Inputs that could reach outside the server's folder or loop for ever are skipped: backup and
// restore (their devices are paths of the batch), EXEC of a built text (which could spell either),
// and WHILE. Inputs may stand for long texts (LongInput.h), capped lower than the parser's, as
// each one runs.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include <string>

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

bool Runnable(const std::string& text)
{
    std::vector<engine::Token> tokens;
    try {
        tokens = engine::Tokenize(text);
    } catch (const engine::SqlError&) {
        return true;  // the batch fails in the lexer: harmless
    }
    for (size_t k = 0; k < tokens.size(); ++k) {
        const engine::Token& t = tokens[k];
        for (const char* w : {"BACKUP", "RESTORE", "WHILE", "GOTO", "WAITFOR", "sp_executesql", "sp_sqlexec"})
            if (engine::CompareText(t.text, w) == 0) return false;
        if ((Word(t, "EXEC") || Word(t, "EXECUTE")) && k + 1 < tokens.size() &&
            tokens[k + 1].kind != engine::TokenKind::Identifier && tokens[k + 1].kind != engine::TokenKind::QuotedName)
            return false;  // EXEC (text), EXEC @r = ..., EXEC @name
    }
    return true;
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
    void Run(const std::string& text)
    {
        try {
            if (!session) session = server->Connect({"fuzz", "pw", "test", "fuzzhost", "fuzz"});
            engine::Collect(*session->Execute(text, {}));
            engine::Collect(*session->Execute("IF @@TRANCOUNT > 0 ROLLBACK SET NOCOUNT OFF USE test", {}));
        } catch (const engine::SqlError&) {
            session.reset();  // a cut connection, a dropped database: the next input connects anew
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    std::string text = fuzz::ExpandLongInput(data, size, 16 << 10);
    if (!Runnable(text)) return -1;  // not kept in the corpus
    fixture.Run(text);
    return 0;
}
