// The sample installation's number series procedure GetNextNumber: sessions on threads of their
// own draw from one series at once, also inside transactions of their own, and never get the
// same number.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;

namespace {

// Runs the number procedure from the script file against a fresh server for each test. The fixture
// creates the counter table and loads the procedure; every draw is then a batch that calls it and
// selects its output variable. One test follows the counter step by step in a single session, the
// other lets two threads draw at once and compares their lists after both have ended.
std::string ReadScript()
{
    std::ifstream file(QV_NUMBER_SERIES_SQL, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The batch's errors, and the first column of its last result set's first row (-1 without).
int64_t RunBatch(engine::Session& s, const std::string& sql, std::string* error = nullptr)
{
    int64_t value = -1;
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch)) {
        if (r.item == Batch::Item::Error && error && error->empty()) *error = r.message.text;
        // An empty set or a NULL leaves the value of an earlier set standing.
        if (r.item == Batch::Item::ResultSet && !r.rows.empty() && !r.rows[0][0].IsNull()) value = r.rows[0][0].AsInt();
    }
    return value;
}

const char* const NumberStatement = "DECLARE @Identity INT\n"
                                    "EXEC dbo.GetNextNumber 'BILLIDENTITY', 1, @Identity OUTPUT, -1, -1, '20250101'\n"
                                    "SELECT @Identity";

class NumberSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto s = t.Connect();
        std::string error;
        RunBatch(*s,
                 "CREATE TABLE IdentityFields (ChangeDate datetime NOT NULL, DBTableName varchar(30) NOT NULL, "
                 "FkDepartment smallint NOT NULL, HotelCustomerNumber int NOT NULL, IdentityField int NOT NULL, "
                 "PRIMARY KEY (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber))",
                 &error);
        const std::string script = ReadScript();
        // CREATE PROCEDURE has to open its batch, so whatever precedes it in the script is cut
        // off. Without that text find gives npos and substr throws, so an unread file fails here.
        RunBatch(*s, script.substr(script.find("CREATE PROCEDURE")), &error);
        ASSERT_EQ(error, "");
    }
    TestServer t;
};

TEST_F(NumberSeries, TheCounterAsItStoodIsHandedOutAndZeroForNoSeries)
{
    auto s = t.Connect();
    EXPECT_EQ(RunBatch(*s, NumberStatement), 0);
    RunBatch(*s, "INSERT INTO IdentityFields VALUES ('2025-01-01', 'BILLIDENTITY', -1, -1, 1)");
    EXPECT_EQ(RunBatch(*s, NumberStatement), 1);
    EXPECT_EQ(RunBatch(*s, NumberStatement), 2);
    // A second row of the series, made by another workstation at the same time.
    RunBatch(*s, "INSERT INTO IdentityFields VALUES ('2025-01-02', 'BILLIDENTITY', -1, -1, 1)");
    // The rows stand at 3 and 1: the higher is handed out and both move on to 4.
    EXPECT_EQ(RunBatch(*s, NumberStatement), 3);
    EXPECT_EQ(RunBatch(*s, "SELECT COUNT(*) FROM IdentityFields WHERE IdentityField = 4"), 2);
    EXPECT_EQ(RunBatch(*s, "SELECT COUNT(*) FROM IdentityFields WHERE ChangeDate < '2025-01-03'"), 2);
}

TEST_F(NumberSeries, SessionsOnTwoThreadsNeverDrawTheSameNumber)
{
    auto setup = t.Connect();
    RunBatch(*setup, "INSERT INTO IdentityFields VALUES ('2025-01-01', 'BILLIDENTITY', -1, -1, 1)");
    constexpr int Draws = 200;
    std::vector<int64_t> numbers[2];
    std::string errors[2];
    // Each thread writes only its own element of numbers and errors, so no lock is needed; the
    // main thread reads them after the joins.
    auto draw = [&](int who) {
        auto s = t.Connect();
        // A draw waits up to ten seconds for the other session's locks before it fails.
        RunBatch(*s, "SET LOCK_TIMEOUT 10000");
        for (int i = 0; i < Draws; ++i) {
            // Some inside a transaction of the caller that reads before it commits.
            const bool inTransaction = i % 4 == who;
            // Thread 0 does so at 0, 4, 8 and thread 1 at 1, 5, 9, which makes 50 of the 200 draws
            // each.
            const std::string sql = inTransaction ? std::string("BEGIN TRANSACTION\n") + NumberStatement +
                                                        "\nSELECT COUNT(*) FROM IdentityFields\nCOMMIT TRANSACTION"
                                                  : NumberStatement;
            std::string error;
            auto batch = s->Execute(sql);
            int64_t number = -1;
            for (const auto& r : engine::Collect(*batch)) {
                if (r.item == Batch::Item::Error && error.empty()) error = r.message.text;
                // The first set counts here, as the transaction's COUNT(*) follows the number and
                // RunBatch would return that instead.
                if (r.item == Batch::Item::ResultSet && number < 0 && !r.rows.empty()) number = r.rows[0][0].AsInt();
            }
            if (!error.empty() && errors[who].empty()) errors[who] = error;
            numbers[who].push_back(number);
        }
    };
    std::thread first(draw, 0), second(draw, 1);
    first.join();
    second.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    std::set<int64_t> drawn;
    for (const auto& list : numbers)
        for (int64_t n : list) EXPECT_TRUE(drawn.insert(n).second) << n << " was drawn twice";
    EXPECT_EQ(drawn.size(), 2u * Draws);
    EXPECT_EQ(*drawn.begin(), 1);
    // 400 different numbers from 1 to 400 leave no gap either.
    EXPECT_EQ(*drawn.rbegin(), 2 * Draws);
}

}  // namespace
