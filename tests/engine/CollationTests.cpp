// The server's collation: the order of texts, its sort keys, LIKE's ranges, and database files
// whose indexes were made in an older order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Server.h"
#include "SqlFunctions.h"
#include "TestServer.h"
#include "TextRules.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Collation, OrdersAndEqualsTexts)
{
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a against b
    } cases[] = {
        {"apple", "Zebra", -1},   {"Zebra", "æble", -1},  {"æble", "Æble2", -1},  {"Æble2", "Øl", -1},
        {"Øl", "Ånd", -1},        {"Ånd", "Aarhus", -1},  {"aa", "å", 0},         {"AA", "å", 0},
        {"aA", "Å", 0},           {"aaa", "åa", 0},       {"aab", "åb", 0},       {"xaab", "xab", 1},
        {"xaa", "xa", 1},         {"xa", "xab", -1},      {"e", "é", -1},         {"é", "ea", -1},
        {"ée", "eé", 1},          {"ä", "æ", 1},          {"ärlig", "æz", -1},    {"öde", "Øl", -1},
        {"ö", "ø", 1},            {"ß", "ss", 0},         {"ß", "st", -1},        {"abc  ", "ABC", 0},
        {"a b", "ab", -1},        {"1", "a", -1},         {"-", "1", -1},         {"z", "ž", -1},
        {"Ž", "ž", 0},            {"ĺ", "Ĺ", 0},          {"ÿ", "Ÿ", 0},          {"zz", "Ω", -1},
        {"é", "\xC3", 1},         {"", " ", 0},           {"", "a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(engine::CompareText(c.a, c.b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(engine::CompareText(c.b, c.a)), -c.order) << c.b << " / " << c.a;
        EXPECT_EQ(Sign(engine::SortKey(c.a).compare(engine::SortKey(c.b))), c.order) << c.a << " / " << c.b;
    }
}

// The comparison skips what both texts share before it reads their letters; its sort key reads
// them all. Random texts of the characters where that can go wrong must agree in both.
TEST(Collation, ComparisonAgreesWithSortKeys)
{
    const std::vector<std::string> pieces = {"a", "A", "å", "Å", "e", "é", "æ", "ä", "ß", "s",
                                             " ", "z", "1", "-", "Ω", "\xC3", "\xA9"};
    std::mt19937 rng(11);
    auto text = [&] {
        std::string s;
        for (int n = rng() % 7; n > 0; --n) s += pieces[rng() % pieces.size()];
        return s;
    };
    for (int k = 0; k < 20000; ++k) {
        std::string a = text(), b = rng() % 2 ? a : text();
        if (rng() % 2) b += pieces[rng() % pieces.size()];
        ASSERT_EQ(Sign(engine::CompareText(a, b)), Sign(engine::SortKey(a).compare(engine::SortKey(b))))
            << "'" << a << "' / '" << b << "'";
    }
}

TEST(Collation, LikeRangesFollowTheOrder)
{
    struct Case {
        const char* value;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"æble", "[a-z]%", false}, {"æble", "[æ-å]%", true}, {"Øl", "[æ-å]%", true}, {"ž", "[a-z]", false},
        {"é", "[a-f]", true},      {"é", "[a-e]", false},   {"É", "é", true},       {"ä", "æ", false},
        {"Ål", "å_", true},        {"x", "[^a-z]", false},  {"ß", "[r-t]", true},   {"Ω", "[a-å]", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::LikeMatch(c.value, c.pattern), c.matches) << c.value << " LIKE " << c.pattern;
}

// PATINDEX by its definition: the first start from which the pattern after its leading '%'
// matches the rest of the value (without one, the value from its start).
size_t PatIndexByDefinition(const std::string& value, const std::string& pattern)
{
    if (pattern.empty() || pattern[0] != '%') return engine::LikeMatch(value, pattern, 0, true) ? 1 : 0;
    const std::string core = pattern.substr(pattern.find_first_not_of('%') == std::string::npos
                                                ? pattern.size()
                                                : pattern.find_first_not_of('%'));
    for (size_t k = 0; k <= value.size(); ++k)
        if (engine::LikeMatch(value.substr(k), core, 0, true)) return core.empty() ? 1 : k + 1;
    return 0;
}

TEST(Collation, PatIndexFindsTheFirstMatchInOnePass)
{
    struct Case {
        std::string value;
        std::string pattern;
        size_t at;
    } cases[] = {
        {"abc", "%b%", 2},
        {"abc", "b%", 0},
        {"ab12", "%[0-9]%", 3},
        {"abc", "%c", 3},
        {"abcabc", "%c", 6},
        {"xxabc", "%%abc%", 3},
        {"abc", "%", 1},
        {"", "%", 1},
        {"", "", 1},
        {"abc ", "%c", 0},  // blanks at the end of the value count
        {"æble Øl", "%[æ-å]l%", 6},
        {"aaab", "%a_b", 2},
        // Shapes that once took minutes: many '%'s that match early against a long value.
        {std::string(64000, 'a'), "%a%a%a%a%a%a%a%a%a%a%b%", 0},
        {std::string(64000, 'a') + "b", "%a%a%a%a%a%a%a%a%a%a%b%", 1},
        {std::string(8000, 'a'), [] {
             std::string p;
             for (int k = 0; k < 3000; ++k) p += "%a";
             return p;
         }(), 1},
        {std::string(8000, 'x') + "ab", "%a_", 8001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::LikeFind(c.value, c.pattern), c.at) << c.pattern.substr(0, 40) << " in " << c.value.substr(0, 40);

    // Small random values and patterns of one alphabet: one pass agrees with the definition.
    std::mt19937 rng(52);
    const std::string pieces[] = {"a", "b", "%", "_", "[ab]", "[^a]"};
    for (int k = 0; k < 20000; ++k) {
        std::string value, pattern;
        for (int n = static_cast<int>(rng() % 8); n > 0; --n) value += "ab "[rng() % 3];
        for (int n = static_cast<int>(rng() % 6); n > 0; --n) pattern += pieces[rng() % std::size(pieces)];
        ASSERT_EQ(engine::LikeFind(value, pattern), PatIndexByDefinition(value, pattern))
            << "PATINDEX('" << pattern << "', '" << value << "')";
    }
}

// A database file whose index of text was made in another order (here: bytes backwards) and
// that records no version of the collation, as the files of older servers.
int ReversedBytes(void*, int n1, const void* a, int n2, const void* b)
{
    return -std::string(static_cast<const char*>(a), n1).compare(std::string(static_cast<const char*>(b), n2));
}

// The problems SQLite's integrity check finds in the file under the server's collation (or
// under the reversed one), and the file's recorded version.
int IntegrityProblems(const std::string& file, bool withCollation, int* version)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    engine::RegisterCollation(raw);
    if (!withCollation)
        sqlite3_create_collation(raw, "qv_text", SQLITE_UTF8, nullptr, ReversedBytes);
    int problems = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "ok") ++problems;
    sqlite3_finalize(st);
    sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) *version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return problems;
}

void MakeIndexOld(const std::string& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_create_collation(raw, "qv_text", SQLITE_UTF8, nullptr, ReversedBytes);
    sqlite3_exec(raw, "REINDEX qv_text; PRAGMA user_version = 0; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

std::string Fill(engine::Session& s, const std::string& sql)
{
    std::string out;
    for (const auto& r : engine::Collect(*s.Execute(sql, {}))) {
        if (r.item == engine::Batch::Item::Error) out += "error " + r.message.text + ";";
        for (const auto& row : r.rows) out += row[0].DisplayText() + ";";
    }
    return out;
}

TEST(Collation, IndexesOfAnOlderOrderAreMadeAgainWhenTheFileOpensAndWhenItIsRestored)
{
    TestServer server;
    const std::string file = server.Folder() + "/test.mdf";
    {
        auto s = server.Connect();
        std::string rows;
        for (int k = 0; k < 300; ++k) rows += std::string(k ? "," : "") + "('Guest " + std::to_string(k) + "')";
        ASSERT_EQ(Fill(*s, "CREATE TABLE T (name varchar(20)) CREATE INDEX IX_T ON T (name) INSERT INTO T VALUES " + rows +
                               ", ('Ånd'), ('æble'), ('Zebra')"),
                  "");
    }
    server.server.reset();
    int version = -1;
    ASSERT_EQ(IntegrityProblems(file, true, &version), 0);
    EXPECT_EQ(version, engine::kFileVersion);
    MakeIndexOld(file);
    ASSERT_GT(IntegrityProblems(file, true, &version), 0);  // the fault the engine mends
    EXPECT_EQ(IntegrityProblems(file, false, &version), 0);
    EXPECT_EQ(version, 0);

    // A backup copies the file as it is; a restore of it makes its indexes again.
    server.server = engine::Server::Open(server.Folder());
    {
        auto s = server.Connect("master");
        ASSERT_EQ(Fill(*s, "BACKUP DATABASE test TO DISK = 'old.bak' WITH INIT"), "");
        ASSERT_EQ(IntegrityProblems(file, false, &version), 0);
        ASSERT_EQ(version, 0);  // the backup did not make the indexes again
        ASSERT_EQ(Fill(*s, "RESTORE DATABASE copy FROM DISK = 'old.bak' WITH MOVE 'test' TO 'copy.mdf', MOVE 'test_log' TO 'copy_log.ldf'"), "");
    }
    server.server.reset();
    EXPECT_EQ(IntegrityProblems(server.Folder() + "/copy.mdf", true, &version), 0);
    EXPECT_EQ(version, engine::kFileVersion);

    // Opening the old file itself.
    server.server = engine::Server::Open(server.Folder());
    {
        auto s = server.Connect();
        EXPECT_EQ(Fill(*s, "SELECT name FROM T WITH (INDEX(IX_T)) WHERE name >= 'z' ORDER BY name"), "Zebra;æble;Ånd;");
    }
    server.server.reset();
    EXPECT_EQ(IntegrityProblems(file, true, &version), 0);
    EXPECT_EQ(version, engine::kFileVersion);
}

}  // namespace
