// Deadlocks between sessions that wait without a time-out: one session of the cycle ends with
// 1205 and loses its transaction, the others commit, and a wait that closes no cycle goes on
// waiting. (Between programs, each a client of the folder's server process: tests/server.)
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;

namespace {

using namespace std::chrono_literals;

// The errors of a batch as "n text", its last result set's first value after them.
std::string Outcome(engine::Session& s, const std::string& sql)
{
    std::string out;
    for (const auto& r : engine::Collect(*s.Execute(sql))) {
        if (r.item == Batch::Item::Error) out += std::to_string(r.message.number) + " " + r.message.text + "\n";
        if (r.item == Batch::Item::ResultSet && !r.rows.empty()) out += r.rows[0][0].AsText() + "\n";
    }
    return out;
}

// Databases D0, D1, ... each with one account of 100.
void MakeAccounts(TestServer& t, int databases)
{
    auto s = t.Connect("master");
    for (int k = 0; k < databases; ++k) {
        const std::string db = "D" + std::to_string(k);
        EXPECT_EQ(Outcome(*s, "CREATE DATABASE " + db + " CREATE TABLE " + db + "..Acct (id int PRIMARY KEY, bal int) " +
                                  "INSERT INTO " + db + "..Acct VALUES (1, 100)"),
                  "");
    }
}

int64_t Balance(TestServer& t, const std::string& db)
{
    auto s = t.Connect("master");
    return std::stoll(Outcome(*s, "SELECT bal FROM " + db + "..Acct"));
}

// Sessions in a ring: session k takes 10 from database k, then (once every session holds its
// own) reaches for database k + 1 to put them there, and commits when that worked. With
// `closed`, the last reaches for the first database, closing a cycle; without, it rolls back
// after a while instead, and every wait must simply last until then.
TEST(Deadlocks, ARingOfWaitsEndsOneTransactionAndTheOthersGoOn)
{
    const std::string kept = "committed\n";
    for (const int sessions : {2, 3}) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(std::to_string(sessions) + (closed ? " sessions in a cycle" : " sessions in a chain"));
            TestServer t;
            MakeAccounts(t, sessions);
            std::vector<std::unique_ptr<engine::Session>> s;
            for (int k = 0; k < sessions; ++k) {
                s.push_back(t.Connect("master"));
                ASSERT_EQ(Outcome(*s[k], "BEGIN TRAN UPDATE D" + std::to_string(k) + "..Acct SET bal = bal - 10"), "");
            }
            std::vector<std::string> outcome(sessions);
            std::vector<std::thread> threads;
            const int reaching = closed ? sessions : sessions - 1;
            for (int k = 0; k < reaching; ++k)
                threads.emplace_back([&, k] {
                    outcome[k] = Outcome(*s[k], "UPDATE D" + std::to_string((k + 1) % sessions) +
                                                    "..Acct SET bal = bal + 10 "
                                                    "IF @@ERROR = 0 BEGIN COMMIT SELECT 'committed' END "
                                                    "ELSE BEGIN ROLLBACK SELECT 'rolled back' END");
                });
            if (!closed) {
                // Longer than a deadlock takes to be found: the chain's waits close no cycle.
                std::this_thread::sleep_for(2500ms);
                outcome[sessions - 1] = Outcome(*s[sessions - 1], "ROLLBACK SELECT 'rolled back'");
            }
            for (auto& th : threads) th.join();

            int victims = 0, committed = 0;
            int64_t total = 0;
            for (int k = 0; k < sessions; ++k) {
                // The victim's batch ends at the error, its transaction rolled back.
                const std::string victim = "1205 Transaction (Process ID " + std::to_string(s[k]->Spid()) +
                                           ") was deadlocked on lock resources with another process and has been "
                                           "chosen as the deadlock victim. Rerun the transaction.\n";
                victims += outcome[k] == victim;
                committed += outcome[k] == kept;
                // Also a wait that outlives a commit of the file it waits for gets its lock.
                if (closed || k < sessions - 1) {
                    EXPECT_TRUE(outcome[k] == victim || outcome[k] == kept) << "session " << k << ": " << outcome[k];
                }
                EXPECT_EQ(s[k]->TranCount(), 0);
                total += Balance(t, "D" + std::to_string(k));
            }
            EXPECT_EQ(victims, closed ? 1 : 0);
            EXPECT_EQ(committed, sessions - 1);
            EXPECT_EQ(total, 100 * sessions);
        }
    }
}

}  // namespace
