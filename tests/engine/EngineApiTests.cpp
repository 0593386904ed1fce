// The public interface: sessions, parameters, streaming, session values, locks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ProbeProcess.h"
#include "Server.h"
#include "SessionCore.h"
#include "TestServer.h"

using engine::Batch;
using engine::Param;
using engine::Value;

namespace {

std::vector<engine::CollectedResult> RunBatch(engine::Session& s, const std::string& sql,
                                              std::vector<Param> params = {})
{
    auto b = s.Execute(sql, params);
    return engine::Collect(*b);
}

Value Scalar(engine::Session& s, const std::string& sql, std::vector<Param> params = {})
{
    for (const auto& r : RunBatch(s, sql, params)) {
        if (r.item == Batch::Item::Error) ADD_FAILURE() << r.message.text;
        if (r.item == Batch::Item::ResultSet && !r.rows.empty()) return r.rows[0][0];
    }
    return Value();
}

const engine::CollectedResult* FirstError(const std::vector<engine::CollectedResult>& rs)
{
    for (const auto& r : rs)
        if (r.item == Batch::Item::Error) return &r;
    return nullptr;
}

TEST(EngineApi, LoginIsCheckedAgainstItsPassword)
{
    TestServer t;
    try {
        t.server->Connect({"tester", "wrong", "test", "h", "p"});
        FAIL();
    } catch (const engine::SqlError& e) {
        EXPECT_EQ(e.Number(), 18456);
        EXPECT_STREQ(e.what(), "Login failed for user 'tester'.");
    }
    try {
        t.server->Connect({"tester", "pw", "nodb", "h", "p"});
        FAIL();
    } catch (const engine::SqlError& e) {
        EXPECT_EQ(e.Number(), 4060);
    }
}

TEST(EngineApi, NamedMarkersBindByNameAndPositionalInOrder)
{
    TestServer t;
    auto s = t.Connect();
    EXPECT_EQ(Scalar(*s, "SELECT :a + :A * 10 + :b", {{"b", Value::Int(100)}, {"a", Value::Int(2)}}).AsInt(), 122);
    EXPECT_EQ(Scalar(*s, "SELECT ? - ?", {{"", Value::Int(9)}, {"", Value::Int(4)}}).AsInt(), 5);
    // Markers inside strings, comments and names are text.
    EXPECT_EQ(Scalar(*s, "SELECT ':a' /* :a */ -- :a", {{"a", Value::Int(1)}}).AsText(), ":a");
    EXPECT_TRUE(Scalar(*s, "SELECT :missing").IsNull());
}

TEST(EngineApi, RowsStreamAndUnreadRowsAreSkipped)
{
    TestServer t;
    auto s = t.Connect();
    RunBatch(*s, "CREATE TABLE n (i int); INSERT INTO n VALUES (1),(2),(3)");
    auto b = s->Execute("SELECT i FROM n ORDER BY i; SELECT @@ROWCOUNT");
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);
    ASSERT_TRUE(b->Fetch());
    EXPECT_EQ(b->Get(0).AsInt(), 1);
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);  // two rows left unread
    ASSERT_TRUE(b->Fetch());
    EXPECT_EQ(b->Get(0).AsInt(), 3);
    EXPECT_EQ(b->Next(), Batch::Item::End);
}

TEST(EngineApi, SessionValuesStayAcrossBatches)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect();
    EXPECT_NE(Scalar(*a, "SELECT @@SPID").AsInt(), Scalar(*b, "SELECT @@SPID").AsInt());
    RunBatch(*a, "CREATE TABLE idt (id int IDENTITY(1,1) PRIMARY KEY, v varchar(10)); CREATE TABLE plain (v int)");
    RunBatch(*a, "INSERT INTO idt (v) VALUES ('x'); INSERT INTO idt (v) VALUES ('y')");
    EXPECT_EQ(Scalar(*a, "SELECT @@IDENTITY").AsInt(), 2);
    RunBatch(*a, "INSERT INTO plain VALUES (5)");
    EXPECT_TRUE(Scalar(*a, "SELECT @@IDENTITY").IsNull());
    RunBatch(*a, "UPDATE idt SET v = 'z'");
    EXPECT_EQ(Scalar(*a, "SELECT @@ROWCOUNT").AsInt(), 2);
    RunBatch(*a, "BEGIN TRAN");
    EXPECT_EQ(a->TranCount(), 1);
    EXPECT_EQ(Scalar(*a, "SELECT @@TRANCOUNT").AsInt(), 1);
    RunBatch(*a, "ROLLBACK");
    EXPECT_EQ(a->TranCount(), 0);
}

// An identity value an insert took is not handed out again: not after its rollback, nor when
// the folder is opened again.
TEST(EngineApi, NoServerOfTheFolderHandsOutAnIdentityValueTwice)
{
    TestServer t;
    auto inserted = [](engine::Session& s, const std::string& table) {
        return Scalar(s, "INSERT INTO " + table + " (v) VALUES (1) SELECT @@IDENTITY").AsInt();
    };
    {
        auto s = t.Connect();
        RunBatch(
            *s,
            "CREATE TABLE k (id int IDENTITY PRIMARY KEY, v int) CREATE TABLE c (v int, id bigint IDENTITY(-1, -2))");
        EXPECT_EQ(inserted(*s, "k"), 1);
        RunBatch(*s, "BEGIN TRAN INSERT INTO k (v) VALUES (2) INSERT INTO c (v) VALUES (2) ROLLBACK");
    }
    // A server that ended recorded how far it went: the next one goes on from there.
    t.server.reset();
    t.server = engine::Server::Open(t.Folder());
    auto a = t.Connect();
    EXPECT_EQ(inserted(*a, "k"), 3);
    EXPECT_EQ(inserted(*a, "c"), -3);
}

// A folder is served by one server at a time, of this process or another: a second gets 5120
// with the system's error 32, as SQL Server does for a database file another program has open.
// What the open one publishes is seen by others until it closes.
TEST(EngineApi, AFolderHasOneServerAtATime)
{
    TestServer t;
    EXPECT_EQ(engine::Server::FolderNote(t.Folder()), std::optional<std::string>(""));
    t.server->PublishNote("1433");
    EXPECT_EQ(engine::Server::FolderNote(t.Folder()), std::optional<std::string>("1433"));
    try {
        engine::Server::Open(t.Folder());
        ADD_FAILURE() << "a second server opened the folder";
    } catch (const engine::SqlError& e) {
        EXPECT_EQ(e.Number(), 5120);
        EXPECT_NE(std::string(e.what()).find("Operating system error 32(The process cannot access the file because "
                                             "it is being used by another process.)"),
                  std::string::npos)
            << e.what();
    }
    {
        ProbeProcess other({"open", t.Folder()});
        EXPECT_EQ(other.Wait(std::chrono::seconds(60)), std::optional<int>(4));
    }
    t.server.reset();
    EXPECT_EQ(engine::Server::FolderNote(t.Folder()), std::nullopt);
    {
        ProbeProcess other({"open", t.Folder()});
        EXPECT_EQ(other.Wait(std::chrono::seconds(60)), std::optional<int>(0));
    }
    t.server = engine::Server::Open(t.Folder());
    auto s = t.Connect();
    EXPECT_EQ(Scalar(*s, "SELECT DB_NAME()").AsText(), "test");
}

// Clients look at the claim while they wait for a starting server to publish its port: a look
// never refuses the server.
TEST(EngineApi, LookingAtTheFolderNeverRefusesItsServer)
{
    TestServer t;
    const std::string folder = t.Folder();
    t.server.reset();
    std::atomic<bool> done{false};
    std::thread looker([&] {
        while (!done) engine::Server::FolderNote(folder);
    });
    int refused = 0;
    std::string why;
    for (int i = 0; i < 100; ++i) {
        try {
            engine::Server::Open(folder).reset();
        } catch (const engine::SqlError& e) {
            ++refused;
            why = e.what();
        }
    }
    done = true;
    looker.join();
    EXPECT_EQ(refused, 0) << why;
}

TEST(EngineApi, WriterWaitsForLockTimeOutThenFailsWithTransactionOpen)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect();
    RunBatch(*a, "CREATE TABLE k (id int PRIMARY KEY, v int); INSERT INTO k VALUES (1, 1)");
    RunBatch(*a, "BEGIN TRAN; UPDATE k SET v = 2 WHERE id = 1");
    // A dirty read does not block.
    EXPECT_EQ(Scalar(*b, "SELECT v FROM k WITH (NOLOCK) WHERE id = 1").AsInt(), 1);
    RunBatch(*b, "SET LOCK_TIMEOUT 50; BEGIN TRAN");
    auto rs = RunBatch(*b, "UPDATE k SET v = 3 WHERE id = 1");
    auto* err = FirstError(rs);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->message.number, 1222);
    EXPECT_EQ(err->message.text, "Lock request time out period exceeded.");
    EXPECT_EQ(b->TranCount(), 1);
    RunBatch(*a, "COMMIT");
    RunBatch(*b, "UPDATE k SET v = 3 WHERE id = 1; COMMIT");
    EXPECT_EQ(Scalar(*a, "SELECT v FROM k").AsInt(), 3);
}

TEST(EngineApi, UpdlockTakesTheWriteLock)
{
    TestServer t;
    auto a = t.Connect();
    auto b = t.Connect();
    RunBatch(*a, "CREATE TABLE u (id int PRIMARY KEY, v int); INSERT INTO u VALUES (1, 1)");
    RunBatch(*a, "BEGIN TRAN; SELECT v FROM u WITH (UPDLOCK, ROWLOCK) WHERE id = 1");
    auto blocked = RunBatch(*b, "SET LOCK_TIMEOUT 0; UPDATE u SET v = 5");
    auto* err = FirstError(blocked);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->message.number, 1222);
    RunBatch(*a, "ROLLBACK");
    auto after = RunBatch(*b, "UPDATE u SET v = 5");
    EXPECT_EQ(FirstError(after), nullptr);
}

TEST(EngineApi, TransactionSpansDatabasesOfTheServer)
{
    TestServer t;
    t.server->CreateDatabase("other");
    auto s = t.Connect();
    RunBatch(*s, "CREATE TABLE a (n int); CREATE TABLE other.dbo.b (n int)");
    RunBatch(*s, "BEGIN TRAN; INSERT INTO a VALUES (1); INSERT INTO other..b VALUES (2); ROLLBACK");
    EXPECT_EQ(Scalar(*s, "SELECT COUNT(*) FROM a").AsInt() + Scalar(*s, "SELECT COUNT(*) FROM other.dbo.b").AsInt(), 0);
    RunBatch(*s, "BEGIN TRAN; INSERT INTO a VALUES (1); INSERT INTO other..b VALUES (2); COMMIT");
    RunBatch(*s, "USE other");
    EXPECT_EQ(s->CurrentDatabase(), "other");
    EXPECT_EQ(
        Scalar(*s,
               "SELECT db_name() + ':' + CONVERT(varchar, (SELECT COUNT(*) FROM b) + (SELECT COUNT(*) FROM test..a))")
            .AsText(),
        "other:2");
}

TEST(EngineApi, StatementErrorLeavesSessionUsable)
{
    TestServer t;
    auto s = t.Connect();
    auto rs = RunBatch(*s, "SELECT * FROM nowhere");
    auto* err = FirstError(rs);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->message.number, 208);
    EXPECT_EQ(err->message.severity, 16);
    EXPECT_EQ(err->message.line, 1);
    EXPECT_EQ(Scalar(*s, "SELECT 1").AsInt(), 1);
}

TEST(EngineApi, ColumnsDescribeSqlServerTypes)
{
    TestServer t;
    auto s = t.Connect();
    RunBatch(*s, "CREATE TABLE c (id int IDENTITY PRIMARY KEY, name varchar(40) NOT NULL, amount money, d datetime, "
                 "price decimal(10,2), flag bit)");
    auto rs = RunBatch(*s, "SELECT *, CONVERT(varchar, id) AS txt, ISNULL(amount, 0) AS a, COUNT(*) AS n FROM c "
                           "GROUP BY id, name, amount, d, price, flag");
    ASSERT_EQ(rs.size(), 1u);
    ASSERT_EQ(rs[0].item, Batch::Item::ResultSet);
    std::vector<std::string> got;
    for (const auto& c : rs[0].columns) got.push_back(c.name + ":" + c.type.Name() + ":" + (c.nullable ? "1" : "0"));
    std::vector<std::string> want = {
        "id:int:0",   "name:varchar(40):0", "amount:money:1", "d:datetime:1", "price:decimal(10,2):1",
        "flag:bit:1", "txt:varchar(30):1",  "a:money:1",      "n:int:1"};
    EXPECT_EQ(got, want);
}

}  // namespace

namespace {

// The error number a batch ends with, 0 when it runs.
int ErrorNumber(engine::Session& s, const std::string& sql, std::string* text = nullptr)
{
    const auto results = RunBatch(s, sql);
    const engine::CollectedResult* e = FirstError(results);
    if (e && text) *text = e->message.text;
    return e ? e->message.number : 0;
}

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close)
{
    std::string text;
    for (int k = 0; k < depth; ++k) text += open;
    text += inner;
    for (int k = 0; k < depth; ++k) text += close;
    return text;
}

// Nesting runs up to one limit, then fails with SQL Server's 191, never with a text of the
// storage engine's own.
TEST(EngineApi, DeepNestingRunsUpToOneLimitThenGives191)
{
    TestServer t;
    auto s = t.Connect();
    const struct {
        const char* name;
        std::string open, inner, close;
        int mustRun;  // the depth that runs
    } forms[] = {{"CASE", "CASE WHEN 1 = 1 THEN ", "1", " END", 20}, {"parentheses", "1+(", "1", ")", 40}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        bool refused = false;
        for (int depth = 1; depth <= 150; ++depth) {
            std::string text;
            int number = ErrorNumber(*s, "SELECT " + Nested(depth, f.open, f.inner, f.close), &text);
            ASSERT_TRUE(number == 0 || number == 191) << depth << ": " << number << " " << text;
            // Once refused, every deeper form is refused: the limit is one depth, not a gap.
            ASSERT_FALSE(refused && number == 0) << depth;
            refused = number == 191;
#ifdef _WIN32
            if (depth <= f.mustRun) {
                EXPECT_EQ(number, 0) << depth;
            }
#endif
        }
        EXPECT_TRUE(refused);
    }
}

// A flat chain is as deep a tree as it is long: each form runs with 300 links and is refused
// with 191 beyond the engine's limit, however long (chains this long exhausted the stack of the
// stages that walk the tree).
TEST(EngineApi, LongFlatChainsRunUpToTheLimitThenGive191)
{
    TestServer t;
    auto s = t.Connect();
#ifdef _WIN32
    const int runs = 300;
#else
    const int runs = 40;  // the system's SQLite parses at most 100 open parentheses (a chain's translation)
#endif
    const struct {
        const char* name;
        std::string first, link;
        int runs;  // links that run (a join meets the limit on tables first)
        int beyond;  // links far beyond any stack (5,000 overflowed the Windows build's)
    } forms[] = {
        {"+", "SELECT 1", " + 1", runs, 100000},
        {"*", "SELECT 1", " * 1", runs, 20000},
        {"text +", "SELECT 'a'", " + 'a'", runs, 20000},
        {"OR", "SELECT 1 WHERE 1 = 0", " OR 1 = 1", runs, 20000},
        {"AND", "SELECT 1 WHERE 1 = 1", " AND 1 = 1", runs, 20000},
        {"UNION ALL", "SELECT 1", " UNION ALL SELECT 1", runs, 20000},
        {"JOIN", "SELECT 1 FROM (SELECT 1 AS a) t0", " JOIN (SELECT 1 AS a) t# ON 1 = 1", 60, 20000},
    };
    for (const auto& f : forms) {
        for (int links : {f.runs, 401, f.beyond}) {
            SCOPED_TRACE(std::string(f.name) + " x " + std::to_string(links));
            std::string sql = f.first;
            sql.reserve(f.first.size() + f.link.size() * links);
            for (int k = 0; k < links; ++k) {
                std::string link = f.link;  // '#' numbers the link, for names that must differ
                if (size_t at = link.find('#'); at != std::string::npos) link.replace(at, 1, std::to_string(k + 1));
                sql += link;
            }
            std::string text;
            EXPECT_EQ(ErrorNumber(*s, sql, &text), links == f.runs ? 0 : 191) << text;
        }
    }
    // Each statement counts its own links, also inside a block.
    std::string many;
    for (int k = 0; k < 3; ++k) {
        many += "IF 1 = 1 BEGIN SELECT 1";
        for (int j = 0; j < 300; ++j) many += " UNION ALL SELECT 1";
        many += " END ";
    }
    EXPECT_EQ(ErrorNumber(*s, many), 0);
}

// SQL Server's limits of a statement: what lies within runs, what lies beyond gets SQL Server's
// error, never a text of the storage engine's own.
TEST(EngineApi, StatementLimitsGiveSqlServerErrors)
{
    TestServer t;
    auto s = t.Connect();
    auto list = [](int n, const std::string& item) {  // item, item, ... with '#' numbering each
        std::string text;
        for (int k = 1; k <= n; ++k) {
            std::string one = item;
            if (size_t at = one.find('#'); at != std::string::npos) one.replace(at, 1, std::to_string(k));
            text += (k > 1 ? ", " : "") + one;
        }
        return text;
    };
    std::vector<Param> params(2101, Param{"", Value::Int(1)});
    const std::vector<Param> allowed(params.begin(), params.end() - 1);
    const struct {
        std::string sql;
        std::vector<Param> params;
        int number;
    } cases[] = {
        {"SELECT " + list(1024, "1"), {}, 0},
        {"SELECT " + list(4097, "1"), {}, 1056},
        {"CREATE TABLE wide (" + list(1024, "c# int") + ")", {}, 0},
        {"CREATE TABLE wider (" + list(1025, "c# int") + ")", {}, 1702},
        {"SELECT 1 FROM " + list(64, "wide t#"), {}, 0},
        {"SELECT 1 FROM " + list(100, "wide t#"), {}, 4408},
        {"SELECT 1 WHERE 1 IN (" + list(2100, "?") + ")", allowed, 0},
        {"SELECT 1 WHERE 1 IN (" + list(2101, "?") + ")", params, 8003},
        {"SELECT 1", params, 8003},
#ifdef _WIN32
        {"SELECT " + list(4096, "1"), {}, 0},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.substr(0, 40) + " with " + std::to_string(c.params.size()) + " parameters");
        const auto results = RunBatch(*s, c.sql, c.params);
        const engine::CollectedResult* e = FirstError(results);
        EXPECT_EQ(e ? e->message.number : 0, c.number) << (e ? e->message.text : "");
    }
    std::string text;
    ErrorNumber(*s, "CREATE TABLE wider (" + list(1025, "c# int") + ")", &text);
    EXPECT_EQ(text, "CREATE TABLE failed because column 'c1025' in table 'wider' exceeds the maximum of 1024 columns.");

    // The storage engine's own texts for its limits, should a translation reach them.
    const struct {
        const char* sqlite;
        int number;
    } texts[] = {{"too many columns in result set", 1056},
                 {"at most 64 tables in a join", 4408},
                 {"too many terms in compound SELECT", 8623},
                 {"too many SQL variables", 8003},
                 {"no such table: main.T", 0}};
    for (const auto& c : texts) {
        auto e = engine::LimitErrorOfSqlite(c.sqlite);
        EXPECT_EQ(e ? e->Number() : 0, c.number) << c.sqlite;
    }
}

// What the storage engine's parser refuses in a translated statement comes as SQL Server's
// syntax errors, naming the token.
TEST(EngineApi, StorageEngineSyntaxErrorsComeAsSqlServerErrors)
{
    const struct {
        const char* sqlite;
        int number;  // 0: not a syntax error
        const char* text;
    } cases[] = {
        {"near \"max\": syntax error", 102, "Incorrect syntax near 'max'."},
        {"near \"FROM\": syntax error", 156, "Incorrect syntax near the keyword 'FROM'."},
        {"unrecognized token: \"#\"", 102, "Incorrect syntax near '#'."},
        {"parser stack overflow", 191,
         "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up into smaller queries."},
        {"Expression tree is too large (maximum depth 1000)", 191,
         "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up into smaller queries."},
        {"no such table: main.T", 0, ""},
    };
    for (const auto& c : cases) {
        auto e = engine::SyntaxErrorOfSqlite(c.sqlite);
        ASSERT_EQ(e.has_value(), c.number != 0) << c.sqlite;
        if (!e) continue;
        EXPECT_EQ(e->Number(), c.number) << c.sqlite;
        EXPECT_EQ(e->Severity(), 15);
        EXPECT_EQ(std::string(e->what()), c.text);
    }
    // Through a batch: a type the translation hands on as it stands.
    TestServer t;
    auto s = t.Connect();
    std::string text;
    int number = ErrorNumber(*s, "CREATE TABLE T (a varchar(max))", &text);
    EXPECT_NE(number, 50000) << text;
}

}  // namespace
