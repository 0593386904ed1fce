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
