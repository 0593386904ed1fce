// decimal and money computed exactly: random values and expressions, each result checked
// against a decimal reference of this file's own (digit strings, SQL Server's result types),
// for + - * /, SUM and the conversions to decimal and money.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "BatchResults.h"
#include "Server.h"
#include "SqlFunctions.h"
#include "TestServer.h"

namespace {

// A decimal as a sign, its digits (most significant first, no leading zeros) and a scale.
struct Ref {
    // A zero keeps this false: each function that can turn a value into zero clears the sign, so
    // Text does not give "-0.00" and Less can trust the sign alone.
    bool negative = false;
    // -12.50 is negative, "1250", scale 2.
    std::string digits = "0";  // the value times 10^scale
    int scale = 0;
};

// An empty string and one of zeros alone both become "0", so there is a digit left to work on.
std::string Trimmed(std::string d)
{
    size_t k = d.find_first_not_of('0');
    return k == std::string::npos ? "0" : d.substr(k);
}

// Compares whole numbers, blind to sign and scale: callers bring both sides to one scale first.
// Without leading zeros the longer string is the larger number, and at equal length the order of
// the characters is the order of the values.
int CompareDigits(const std::string& a, const std::string& b)
{
    std::string x = Trimmed(a), y = Trimmed(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : x.compare(y) > 0 ? 1 : 0;
}

std::string AddDigits(const std::string& a, const std::string& b)
{
    std::string r;
    int carry = 0;
    // The carry keeps the loop going past the longer number: 95 + 7 gives 2 carry 1, 0 carry 1,
    // then a last round for the carry alone, "102".
    for (size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
        int s = carry + (k < a.size() ? a[a.size() - 1 - k] - '0' : 0) + (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        r.insert(r.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return Trimmed(r);
}

// Works on magnitudes from the last digit up. A borrow left after the first digit would be lost,
// so the callers compare with CompareDigits before they call.
std::string SubtractDigits(const std::string& a, const std::string& b)  // a >= b
{
    std::string r;
    int borrow = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        int s = (a[a.size() - 1 - k] - '0') - borrow - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        // 100 - 1: the last digit gives -1, stored as 9 with a borrow, the middle one the same,
        // the first 1 - 1 = 0, so "099" is trimmed to "99".
        borrow = s < 0;
        r.insert(r.begin(), static_cast<char>('0' + (s + 10) % 10));
    }
    return Trimmed(r);
}

std::string MultiplyDigits(const std::string& a, const std::string& b)
{
    // A product has at most as many digits as both factors together, so the first place takes the
    // last carry and needs none of its own.
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    // Columns are summed first and carried afterwards: 12 * 34 fills 0, 3, 10, 8, which becomes 0,
    // 4, 0, 8 and is trimmed to "408".
    for (size_t k = r.size() - 1; k > 0; --k) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r) s += static_cast<char>('0' + d);
    return Trimmed(s);
}

// Moves a value to another scale: zeros are appended going up, digits dropped going down. With
// `cut` the dropped digits are ignored; without, a first dropped digit of 5 or more raises the
// magnitude, which rounds half away from zero for both signs: -1.25 at scale 1 is -1.3.
Ref AtScale(Ref v, int scale, bool cut)
{
    if (scale >= v.scale) {
        v.digits = Trimmed(v.digits + std::string(scale - v.scale, '0'));
    } else {
        int drop = v.scale - scale;
        // The padding leaves at least one digit to keep and a first dropped digit to look at, even
        // for a short value: "4" at scale 3 taken to scale 0 becomes "00004", keeps "00" and looks
        // at a 0.
        std::string d = std::string(drop + 1, '0') + v.digits;
        std::string kept = d.substr(0, d.size() - drop);
        bool up = !cut && d[d.size() - drop] >= '5';
        v.digits = up ? AddDigits(kept, "1") : Trimmed(kept);
    }
    v.scale = scale;
    // -0.04 at scale 1 is a plain 0.0.
    if (v.digits == "0") v.negative = false;
    return v;
}

// Exact: both sides go to the larger scale, which only appends zeros, so the rounding flag has no
// effect. A difference is the sum with b's sign turned.
Ref Sum(const Ref& a, const Ref& b, bool subtract)
{
    int s = std::max(a.scale, b.scale);
    Ref x = AtScale(a, s, false), y = AtScale(b, s, false);
    if (subtract) y.negative = !y.negative && y.digits != "0";
    Ref r;
    r.scale = s;
    // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, whose sign
    // wins: 1.5 - 2.25 compares 150 with 225 and gives 75 at scale 2, negative, so -0.75.
    if (x.negative == y.negative) {
        r.digits = AddDigits(x.digits, y.digits);
        r.negative = x.negative;
    } else if (CompareDigits(x.digits, y.digits) >= 0) {
        r.digits = SubtractDigits(x.digits, y.digits);
        r.negative = x.negative;
    } else {
        r.digits = SubtractDigits(y.digits, x.digits);
        r.negative = y.negative;
    }
    if (r.digits == "0") r.negative = false;
    return r;
}

// Keeps every digit, at the sum of both scales; bringing the result to the scale of its SQL type
// is left to the caller.
Ref Product(const Ref& a, const Ref& b)
{
    Ref r{a.negative != b.negative, MultiplyDigits(a.digits, b.digits), a.scale + b.scale};
    if (r.digits == "0") r.negative = false;
    return r;
}

// a / b cut at `scale` decimals, by long division.
Ref Quotient(const Ref& a, const Ref& b, int scale)
{
    // (a.digits / 10^a.scale) / (b.digits / 10^b.scale) * 10^scale
    std::string num = a.digits + std::string(std::max(0, scale + b.scale - a.scale), '0');
    // When a has more decimals than the result and b need, its last digits are dropped instead of
    // zeros being appended. That does not change a quotient that is cut anyway.
    int cutDigits = std::max(0, a.scale - scale - b.scale);
    if (cutDigits) num = num.size() > static_cast<size_t>(cutDigits) ? num.substr(0, num.size() - cutDigits) : "0";
    std::string q, rem = "0";
    for (char c : num) {
        rem = Trimmed(rem + c);
        int digit = 0;
        // The remainder stays below b between digits, so this subtracts at most nine times. A zero
        // b would keep it running without end: callers must leave zero divisors out.
        while (CompareDigits(rem, b.digits) >= 0) {
            rem = SubtractDigits(rem, b.digits);
            ++digit;
        }
        q += static_cast<char>('0' + digit);
    }
    // 1 / 3 at scale 6 divides 1000000 by 3, giving "0333333", trimmed to "333333": 0.333333.
    Ref r{a.negative != b.negative, Trimmed(q), scale};
    if (r.digits == "0") r.negative = false;
    return r;
}

// Writes the form the server's answers are compared with, also used inside the SQL: all decimals
// of the scale, and at least one digit before the point. "5" at scale 2 is padded to "005" and
// becomes 0.05.
std::string Text(const Ref& v)
{
    std::string d = v.digits;
    if (static_cast<int>(d.size()) <= v.scale) d.insert(0, v.scale + 1 - d.size(), '0');
    if (v.scale > 0) d.insert(d.size() - v.scale, ".");
    return (v.negative ? "-" : "") + d;
}

// Decimals count too, leading zeros do not: 0.05 has one digit, 1.50 has three.
int SignificantDigits(const Ref& v) { return static_cast<int>(Trimmed(v.digits).size()); }

// a < b by value.
bool Less(const Ref& a, const Ref& b)
{
    if (a.negative != b.negative) return a.negative;
    int s = std::max(a.scale, b.scale);
    int c = CompareDigits(AtScale(a, s, false).digits, AtScale(b, s, false).digits);
    // Between two negative values the larger magnitude is the smaller value: -2 comes before -1.
    // Equal values give false both ways, as std::stable_sort requires.
    return a.negative ? c > 0 : c < 0;
}

Ref AtScale(Ref v, int scale, bool cut);

// A decimal(p,s) value: p - s whole digits at most, s decimals.
Ref RandomValue(std::mt19937& rng, int p, int s)
{
    Ref v;
    // The number of whole digits is drawn as well, so short values turn up as often as long ones.
    // With no whole digits and no decimals the string stays empty, and Trimmed makes it "0".
    int whole = std::uniform_int_distribution<int>(0, p - s)(rng);
    std::string d;
    for (int k = 0; k < whole + s; ++k) d += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
    v.digits = Trimmed(d);
    v.scale = s;
    v.negative = v.digits != "0" && std::uniform_int_distribution<int>(0, 1)(rng);
    return v;
}

// p digits in all, s of them decimals, so s lies between 0 and p.
struct DecType {
    int p, s;
};

// SQL Server's result type of a op b over decimals, 38 digits at most.
DecType ResultType(char op, DecType a, DecType b)
{
    int p, s;
    if (op == '+' || op == '-') {
        s = std::max(a.s, b.s);
        p = s + std::max(a.p - a.s, b.p - b.s) + 1;
    } else if (op == '*') {
        p = a.p + b.p + 1;
        s = a.s + b.s;
    } else {
        // decimal(5,2) / decimal(4,1): s = max(6, 2 + 4 + 1) = 7 and p = 5 - 2 + 1 + 7 = 11.
        s = std::max(6, a.s + b.p + 1);
        p = a.p - a.s + b.s + s;
    }
    // Past 38 digits the decimals give way, but not below six (or the scale itself when that is
    // smaller): p 44, s 10 becomes decimal(38,6).
    if (p > 38) {
        s = std::max(std::min(s, 6), s - (p - 38));
        p = 38;
    }
    return {p, s};
}

// The quoted text and the CAST give the operand exactly type t. A bare constant would bring a type
// drawn from its own digits, and the result scale would no longer match ResultType.
std::string Literal(const Ref& v, DecType t)
{
    return "CAST('" + Text(v) + "' AS decimal(" + std::to_string(t.p) + "," + std::to_string(t.s) + "))";
}

// The texts of one SELECT's columns.
std::vector<std::string> Row(engine::Session& s, const std::string& sql)
{
    // Takes the first row of each result set. An error is reported as a test failure here, and the
    // caller then gets fewer texts than it asked for.
    std::vector<std::string> out;
    for (const auto& r : engine::Collect(*s.Execute(sql))) {
        if (r.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << ": " << r.message.text;
        if (r.item == engine::Batch::Item::ResultSet && !r.rows.empty())
            for (const auto& v : r.rows[0]) out.push_back(v.AsText());
    }
    return out;
}

// Checks a batch of expressions against their expected texts, one SELECT for all of them.
void CheckAll(engine::Session& s, const std::vector<std::string>& exprs, const std::vector<std::string>& expected)
{
    std::string sql = "SELECT ";
    // The server turns each result into text itself, so its digits and its scale are both
    // compared.
    for (size_t k = 0; k < exprs.size(); ++k) sql += (k ? ", " : "") + ("CAST(" + exprs[k] + " AS varchar(60))");
    std::vector<std::string> got = Row(s, sql);
    // Must stop here on a mismatch: after an error `got` is shorter than `exprs`, and the loop
    // below would read past its end.
    ASSERT_EQ(got.size(), exprs.size()) << sql;
    for (size_t k = 0; k < exprs.size(); ++k) EXPECT_EQ(got[k], expected[k]) << exprs[k];
}

}  // namespace

TEST(ExactNumbers, ArithmeticOfRandomDecimalsIsTheExactResultAtItsScale)
{
    TestServer t;
    auto s = t.Connect();
    // The fixed seed repeats the same values on each run with the same standard library. A draw
    // added or removed anywhere changes all values after it.
    std::mt19937 rng(67);
    const char ops[] = {'+', '-', '*', '/'};
    int checked = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<std::string> exprs, expected;
        while (exprs.size() < 25) {
            DecType ta{std::uniform_int_distribution<int>(1, 9)(rng), 0}, tb{std::uniform_int_distribution<int>(1, 9)(rng), 0};
            ta.s = std::uniform_int_distribution<int>(0, ta.p)(rng);
            tb.s = std::uniform_int_distribution<int>(0, tb.p)(rng);
            Ref a = RandomValue(rng, ta.p, ta.s), b = RandomValue(rng, tb.p, tb.s);
            char op = ops[std::uniform_int_distribution<int>(0, 3)(rng)];
            // Draws again without counting, so a round still ends with 25 expressions, and
            // Quotient gets no zero divisor.
            if (op == '/' && b.digits == "0") continue;
            DecType rt = ResultType(op, ta, tb);
            Ref r = op == '+' ? Sum(a, b, false) : op == '-' ? Sum(a, b, true) : op == '*' ? Product(a, b) : Quotient(a, b, rt.s);
            // Changes no digits for these operands: with at most 9 digits each, no result type
            // reaches the limit of 38, so sums and products already have the scale rt.s, and
            // Quotient cut at it.
            r = AtScale(r, rt.s, op == '/');
            exprs.push_back(Literal(a, ta) + " " + op + " " + Literal(b, tb));
            expected.push_back(Text(r));
        }
        CheckAll(*s, exprs, expected);
        checked += static_cast<int>(exprs.size());
    }
    EXPECT_EQ(checked, 150 * 25);
}

TEST(ExactNumbers, ConversionsRoundHalfAwayFromZeroOnTheDecimalDigits)
{
    TestServer t;
    auto s = t.Connect();
    std::mt19937 rng(1967);
    for (int round = 0; round < 100; ++round) {
        std::vector<std::string> exprs, expected;
        while (exprs.size() < 30) {
            DecType from{std::uniform_int_distribution<int>(1, 12)(rng), 0};
            from.s = std::uniform_int_distribution<int>(0, std::min(from.p, 8))(rng);
            Ref v = RandomValue(rng, from.p, from.s);
            // Half-way values are what rounding gets wrong: make every third one end in 5.
            if (from.s > 0 && exprs.size() % 3 == 0) v.digits.back() = '5';
            bool money = exprs.size() % 2 == 1;
            int scale = money ? 4 : std::uniform_int_distribution<int>(0, from.s)(rng);
            // 1.005 to two decimals must give 1.01. As a binary double it lies just below the half
            // and would round to 1.00.
            Ref r = AtScale(v, scale, false);
            int whole = static_cast<int>(r.digits.size()) - scale;
            if (!money && whole > 12 - scale) continue;
            std::string target = money ? "money" : "decimal(12," + std::to_string(scale) + ")";
            // money's text shows two decimals, rounded again from its four: CONVERT style 2 shows all four.
            exprs.push_back(money ? "CONVERT(varchar(40), CAST('" + Text(v) + "' AS money), 2)"
                                  : "CAST('" + Text(v) + "' AS " + target + ")");
            expected.push_back(Text(r));
            // The same value once more, now held as a decimal before it is converted: the way from
            // text and the way from a decimal have to round alike.
            exprs.push_back("CAST(" + Literal(v, from) + " AS " + target + ")");
            expected.push_back(money ? Text(AtScale(r, 2, false)) : Text(r));
        }
        CheckAll(*s, exprs, expected);
    }
}

TEST(ExactNumbers, SumOfRandomMoneyIsExact)
{
    TestServer t;
    auto s = t.Connect();
    std::mt19937 rng(6767);
    ASSERT_EQ(Errors(*s, "CREATE TABLE m (g int, amount money, d decimal(9,3))"), "");
    std::vector<Ref> sums(20), dsums(20);
    for (auto& v : dsums) v.scale = 3;
    for (auto& v : sums) v.scale = 4;
    std::string insert;
    for (int k = 0; k < 4000; ++k) {
        // 4000 rows over 20 groups, 200 to each total.
        int g = k % 20;
        Ref v = RandomValue(rng, 10, 4), d = RandomValue(rng, 9, 3);
        sums[g] = Sum(sums[g], v, false);
        dsums[g] = Sum(dsums[g], d, false);
        insert += "INSERT INTO m VALUES (" + std::to_string(g) + ", " + Text(v) + ", " + Text(d) + ")\n";
        // Sends 500 inserts as one batch. The row count is a multiple of 500, so the last batch
        // goes out at k = 3999 and none is left over.
        if (k % 500 == 499) {
            ASSERT_EQ(Errors(*s, insert), "");
            insert.clear();
        }
    }
    for (int g = 0; g < 20; ++g) {
        std::vector<std::string> got = Row(*s, "SELECT CONVERT(varchar(40), SUM(amount), 2), CAST(SUM(d) AS varchar(40)) FROM m WHERE g = " +
                                                   std::to_string(g));
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], Text(sums[g])) << g;
        EXPECT_EQ(got[1], Text(dsums[g])) << g;
    }
}

// Stored and read back: random values of random decimal(p,s) (p up to 38) and money columns come
// back with every digit, in their order, and sum exactly (8115 past 38 digits).
TEST(ExactNumbers, StoredRandomValuesReadBackOrderAndSumExactly)
{
    TestServer t;
    auto s = t.Connect();
    std::mt19937 rng(3867);
    for (int round = 0; round < 12; ++round) {
        bool money = round % 4 == 3;
        // From 16 digits on a double can no longer hold each value, so a detour through floating
        // point would show in the texts.
        DecType type{std::uniform_int_distribution<int>(16, 38)(rng), 0};
        type.s = std::uniform_int_distribution<int>(0, type.p)(rng);
        if (money) type = {15, 4};  // within money's range
        std::string name = money ? "money" : "decimal(" + std::to_string(type.p) + "," + std::to_string(type.s) + ")";
        SCOPED_TRACE(name);
        ASSERT_EQ(Errors(*s, "IF OBJECT_ID('v') IS NOT NULL DROP TABLE v CREATE TABLE v (id int, x " + name +
                                 ") CREATE INDEX v_x ON v (x)"),
                  "");
        std::vector<Ref> values;
        std::string insert;
        for (int k = 0; k < 60; ++k) {
            // Kept in order of id, which is the order the first SELECT reads them back in.
            values.push_back(RandomValue(rng, type.p, type.s));
            insert += "INSERT INTO v VALUES (" + std::to_string(k) + ", '" + Text(values.back()) + "')\n";
        }
        ASSERT_EQ(Errors(*s, insert), "");
        std::vector<std::string> expected, got;
        for (const Ref& v : values) expected.push_back(Text(AtScale(v, money ? 4 : type.s, false)));
        for (const auto& r : engine::Collect(*s->Execute("SELECT x FROM v ORDER BY id")))
            for (const auto& row : r.rows) got.push_back(row[0].AsText());
        EXPECT_EQ(got, expected);

        std::vector<Ref> sorted = values;
        // Equal values have the same text here, so it does not matter in which order the server
        // returns ties.
        std::stable_sort(sorted.begin(), sorted.end(), Less);
        expected.clear();
        got.clear();
        for (const Ref& v : sorted) expected.push_back(Text(AtScale(v, money ? 4 : type.s, false)));
        // The hint names the index on x, whose order has to be that of the numbers, with negative
        // values and values of different lengths among them.
        for (const auto& r : engine::Collect(*s->Execute("SELECT x FROM v WITH (INDEX(v_x)) ORDER BY x")))
            for (const auto& row : r.rows) got.push_back(row[0].AsText());
        EXPECT_EQ(got, expected);

        Ref total;
        total.scale = type.s;
        for (const Ref& v : values) total = Sum(total, v, false);
        std::string sum;
        for (const auto& r : engine::Collect(*s->Execute("SELECT SUM(x) FROM v"))) {
            if (r.item == engine::Batch::Item::Error) sum = "error " + std::to_string(r.message.number);
            for (const auto& row : r.rows) sum = row[0].AsText();
        }
        // The total keeps the column's scale, so its decimals count towards the 38 digits: in a
        // decimal(38,0) column two values of 9 followed by 37 zeros already add up to 39 digits.
        EXPECT_EQ(sum, SignificantDigits(total) > 38 ? "error 8115" : Text(AtScale(total, money ? 4 : type.s, false)));
    }
}

// A file an earlier build wrote holds decimal and money values as SQLite's numbers: opened (or
// restored from a backup of it) it reads exactly, in order, and is written as this build keeps
// its values.
TEST(ExactNumbers, ValuesAnEarlierBuildStoredAsNumbersReadExactly)
{
    TestServer server;
    const std::string file = server.Folder() + "/test.mdf";
    {
        auto s = server.Connect();
        ASSERT_EQ(Errors(*s, "CREATE TABLE T (id int, m money, d decimal(18,2)) CREATE INDEX IX_T ON T (m)"), "");
    }
    // The server has to let go of the folder before SQLite opens the file directly.
    server.server.reset();
    {
        // Writes plain numbers past the engine and sets user_version to 1, so that the next Open
        // meets a file in the older form. The checkpoint moves the write-ahead log into the file
        // itself.
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        // Its defaults were numbers as well (a text default with a comma and an odd column name
        // beside them).
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE \"L\" (\"id\" int, \"t\" varchar(10) DEFAULT ('a, b'), \"a\" decimal(10,1) "
                               "DEFAULT (0.5), \"x, \"\"y\"\"\" decimal(10,2) DEFAULT (2.25), \"m\" money DEFAULT (-3));"
                               "INSERT INTO T VALUES (1, 12.5, 0.1), (2, -3, 7), (3, 0.0001, -1234567890.25), (4, NULL, NULL);"
                               "PRAGMA user_version = 1; PRAGMA wal_checkpoint(TRUNCATE)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    // In order of m, each value with all decimals of its column. Row 4 is missing because NULL >
    // -100 is not true.
    const std::string rows = "-3.0000|7.00;0.0001|-1234567890.25;12.5000|0.10;";
    // Runs three SELECTs in one batch and joins their rows into one string: "|" between columns,
    // ";" after each row.
    auto read = [&](const std::string& database) {
        auto s = server.Connect(database);
        std::string out;
        for (const auto& r : engine::Collect(*s->Execute(
                 "SELECT m, d FROM T WITH (INDEX(IX_T)) WHERE m > -100 ORDER BY m "
                 "SELECT COUNT(*) FROM T WHERE m = 12.5 AND d = 0.1 SELECT SUM(m), SUM(d) FROM T")))
            for (const auto& row : r.rows) {
                for (size_t k = 0; k < row.size(); ++k) out += (k ? "|" : "") + row[k].DisplayText();
                out += ";";
            }
        return out;
    };
    // One row equals 12.5 and 0.1 exactly. The sums pass over the NULLs: 12.5 - 3 + 0.0001 =
    // 9.5001, and 0.1 + 7 - 1234567890.25 = -1234567883.15.
    const std::string expected = rows + "1;9.5001|-1234567883.15;";
    server.server = engine::Server::Open(server.Folder());
    {
        // Connects to master, so the backup is taken before this test opens a session in the
        // database again.
        auto s = server.Connect("master");
        ASSERT_EQ(Errors(*s, "BACKUP DATABASE test TO DISK = 'old.bak' WITH INIT"), "");
        ASSERT_EQ(Errors(*s, "RESTORE DATABASE copy FROM DISK = 'old.bak' WITH MOVE 'test' TO 'copy.mdf', MOVE 'test_log' TO "
                             "'copy_log.ldf'"),
                  "");
    }
    EXPECT_EQ(read("copy"), expected);
    EXPECT_EQ(read("test"), expected);
    {
        auto s = server.Connect();
        // Names only id, so the other four columns are filled from the defaults that were written
        // as numbers.
        EXPECT_EQ(Errors(*s, "INSERT INTO L (id) VALUES (1)"), "");
        std::string out;
        for (const auto& r : engine::Collect(*s->Execute(
                 "SELECT t, a, [x, \"y\"], m FROM L WHERE a = 0.5 AND [x, \"y\"] = 2.25 AND m = -3 AND m < 0")))
            for (const auto& row : r.rows)
                for (size_t k = 0; k < row.size(); ++k) out += (k ? "|" : "") + row[k].DisplayText();
        // The comma in the text default and the comma and quotes in the column name must come
        // through whole.
        EXPECT_EQ(out, "a, b|0.5|2.25|-3.0000");
    }
    server.server.reset();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // The first column counts values still stored as numbers: T may hold NULLs, but each default
    // that went into L must be a blob. The second counts lines of SQLite's integrity check other
    // than "ok".
    sqlite3_prepare_v2(raw,
                       "SELECT (SELECT COUNT(*) FROM T WHERE typeof(m) IN ('integer', 'real') OR typeof(d) IN ('integer', 'real')) + "
                       "(SELECT COUNT(*) FROM L WHERE typeof(a) <> 'blob' OR typeof(\"x, \"\"y\"\"\") <> 'blob' OR "
                       "typeof(m) <> 'blob'), (SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok')",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0) << "numbers left in exact columns";
    EXPECT_EQ(sqlite3_column_int(st, 1), 0) << "the file's check finds faults";
    sqlite3_finalize(st);
    sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Opening the file raised its version from the 1 set above.
    EXPECT_EQ(sqlite3_column_int(st, 0), engine::kFileVersion);
    // Statements are finalized before the close, as sqlite3_close refuses a connection that still
    // has one.
    sqlite3_finalize(st);
    sqlite3_close(raw);
}
