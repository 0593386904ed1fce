// The built-in functions' table against the engine: SQLite may call a run-time function with
// any number of arguments, so the counts each row admits are the ones its function must handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Functions.h"
#include "Server.h"
#include "TestServer.h"

using engine::Batch;

namespace {

// name(args) with n NULL arguments; a date part comes first where the function takes one.
std::string CallWithNulls(const engine::BuiltinFunction& f, int n)
{
    std::string name = f.name, call = name + "(";
    bool datePart = name == "DATEADD" || name == "DATEDIFF" || name == "DATEPART";
    for (int k = 0; k < n; ++k) call += std::string(k ? ", " : "") + (k == 0 && datePart ? "day" : "NULL");
    return call + ")";
}

}  // namespace

TEST(FunctionCatalog, EveryArgumentCountARowAdmitsRunsAndOneMoreIs174)
{
    TestServer server;
    auto session = server.Connect();
    for (const auto& f : engine::BuiltinFunctions()) {
        int most = std::min(f.maxArgs, f.minArgs + 3);
        for (int n = f.minArgs; n <= most; ++n) {
            std::string sql = "SELECT " + CallWithNulls(f, n);
            // A NULL may be refused as SQL Server refuses it; never as a wrong count or an internal error.
            for (const auto& r : engine::Collect(*session->Execute(sql, {})))
                if (r.item == Batch::Item::Error && (r.message.number == 174 || r.message.number == 50000))
                    ADD_FAILURE() << sql << ": " << r.message.number << " " << r.message.text;
        }
        if (f.maxArgs < 64) {
            std::string sql = "SELECT " + CallWithNulls(f, f.maxArgs + 1);
            int number = 0;
            for (const auto& r : engine::Collect(*session->Execute(sql, {})))
                if (r.item == Batch::Item::Error) number = r.message.number;
            EXPECT_EQ(number, 174) << sql;
        }
    }
}

// SIGN answers in its argument's type: SQL Server widens only the small integers (to int) and
// what is not exact (to float).
TEST(FunctionCatalog, SignAnswersInItsArgumentsType)
{
    TestServer server;
    auto session = server.Connect();
    auto results = engine::Collect(*session->Execute(
        "SELECT SIGN(CAST(0 AS tinyint)), SIGN(CAST(-7 AS bigint)), SIGN(CAST(-2.5 AS decimal(5,2))), "
        "SIGN(CAST(3 AS money)), SIGN(CAST(2 AS real)), SIGN(-4), SIGN(NULL)",
        {}));
    ASSERT_FALSE(results.empty());
    ASSERT_EQ(results[0].item, Batch::Item::ResultSet);
    const auto& cols = results[0].columns;
    ASSERT_EQ(cols.size(), 7u);
    using engine::TypeId;
    const TypeId expected[] = {TypeId::Int,   TypeId::BigInt, TypeId::Decimal, TypeId::Money,
                               TypeId::Float, TypeId::Int,    TypeId::Int};
    for (size_t k = 0; k < cols.size(); ++k) EXPECT_EQ(cols[k].type.id, expected[k]) << "column " << k;
    EXPECT_EQ(cols[2].type.scale, 2);
    ASSERT_EQ(results[0].rows.size(), 1u);
    const auto& row = results[0].rows[0];
    const double values[] = {0, -1, -1, 1, 1, -1};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(row[k].AsDouble(), values[k]) << "column " << k;
    EXPECT_TRUE(row[6].IsNull());
}
