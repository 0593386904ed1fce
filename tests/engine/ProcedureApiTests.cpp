// Procedures through the public interface: kept in the database file, streamed results,
// the caller's state after a call that ends early.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Server.h"
#include "TestServer.h"

using engine::Batch;
using engine::Value;

namespace {

// Runs procedures through sessions of a test server and checks what reaches the caller. Most tests
// collect a whole batch with RunBatch and reduce it with Errors or Scalar; the streaming test
// steps through the batch itself with Next, Fetch and Get, because it has to leave rows unread.
// Others reopen the server, call across databases or alter a database file directly through
// SQLite.
std::vector<engine::CollectedResult> RunBatch(engine::Session& s, const std::string& sql)
{
    auto b = s.Execute(sql);
    return engine::Collect(*b);
}

std::vector<std::string> Errors(const std::vector<engine::CollectedResult>& rs)
{
    std::vector<std::string> out;
    for (const auto& r : rs)
        if (r.item == Batch::Item::Error) out.push_back(r.message.text);
    return out;
}

// Takes the first column of the first result set that has a row, and a default Value when none
// has. An error met before that set fails the test but does not stop the search.
Value Scalar(engine::Session& s, const std::string& sql)
{
    for (const auto& r : RunBatch(s, sql)) {
        if (r.item == Batch::Item::Error) ADD_FAILURE() << r.message.text;
        if (r.item == Batch::Item::ResultSet && !r.rows.empty()) return r.rows[0][0];
    }
    return Value();
}

TEST(Procedures, TextIsKeptInTheDatabaseForEverySessionAndAReopenedServer)
{
    TestServer t;
    {
        auto a = t.Connect();
        EXPECT_TRUE(Errors(RunBatch(*a, "CREATE PROCEDURE Twice @v int AS SELECT @v * 2")).empty());
        auto b = t.Connect();
        EXPECT_EQ(Scalar(*b, "EXEC Twice 21").AsInt(), 42);
        EXPECT_TRUE(Errors(RunBatch(*b, "ALTER PROCEDURE Twice @v int AS SELECT @v * 3")).empty());
        EXPECT_EQ(Scalar(*a, "EXEC Twice 2").AsInt(), 6);  // a's compiled copy does not outlive the new text
    }
    // The old server is destroyed before the folder is opened again, and the block above has
    // already ended its sessions. What follows can therefore come only from the files.
    t.server.reset();
    t.server = engine::Server::Open(t.Folder());
    auto c = t.Connect();
    // 5 * 3: the altered text was kept, not the first one, which would give 10.
    EXPECT_EQ(Scalar(*c, "EXEC Twice 5").AsInt(), 15);
    EXPECT_EQ(Scalar(*c, "SELECT xtype FROM sysobjects WHERE name = 'twice'").AsText(), "P");
}

TEST(Procedures, ResultsStreamAndAnAbandonedCallGivesTheCallerItsScopeBack)
{
    TestServer t;
    auto s = t.Connect();
    RunBatch(*s, "CREATE TABLE n (i int); INSERT INTO n VALUES (1),(2),(3)");
    RunBatch(*s, "CREATE PROCEDURE Rows AS DECLARE @inner int SELECT i FROM n ORDER BY i SELECT COUNT(*) FROM n");
    // The last SELECT must still see the caller's @outer after the procedure has run in a scope of
    // its own.
    auto b = s->Execute("DECLARE @outer int SET @outer = 7 EXEC Rows SELECT @outer");
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);
    ASSERT_EQ(b->Columns().size(), 1u);
    ASSERT_TRUE(b->Fetch());
    EXPECT_EQ(b->Get(0).AsInt(), 1);
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);  // two rows left unread
    ASSERT_TRUE(b->Fetch());
    // The procedure's second set, COUNT(*) over the three rows, not the next unread row of the
    // first.
    EXPECT_EQ(b->Get(0).AsInt(), 3);
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);
    ASSERT_TRUE(b->Fetch());
    EXPECT_EQ(b->Get(0).AsInt(), 7);
    EXPECT_EQ(b->Next(), Batch::Item::End);

    // Left in the middle of the procedure's first result set.
    b = s->Execute("DECLARE @outer int EXEC Rows");
    ASSERT_EQ(b->Next(), Batch::Item::ResultSet);
    // Destroying the batch is what abandons the call; the session itself is used again below.
    b.reset();
    // Had the procedure's scope stayed, its @inner would clash with this declaration and the
    // nesting level would not be back at 0.
    EXPECT_EQ(Scalar(*s, "DECLARE @inner int SELECT @@NESTLEVEL").AsInt(), 0);
}

TEST(Procedures, AStatementErrorGoesOnButABatchErrorEndsTheCallerToo)
{
    TestServer t;
    auto s = t.Connect();
    RunBatch(*s, "CREATE TABLE k (i int PRIMARY KEY)");
    RunBatch(*s, "CREATE PROCEDURE Dup AS INSERT INTO k VALUES (1) INSERT INTO k VALUES (1) SELECT 'after' AS x");
    RunBatch(*s, "CREATE PROCEDURE Bad AS SELECT CONVERT(int, 'abc') SELECT 'after'");
    auto rs = RunBatch(*s, "EXEC Dup SELECT @@ERROR");
    ASSERT_EQ(Errors(rs).size(), 1u);
    std::vector<std::string> texts;
    for (const auto& r : rs)
        if (r.item == Batch::Item::ResultSet) texts.push_back(r.rows[0][0].AsText());
    // The second INSERT breaks the primary key and ends alone, so 'after' still arrives. @@ERROR
    // is 0 because it speaks of the last statement, and that SELECT succeeded.
    EXPECT_EQ(texts, (std::vector<std::string>{"after", "0"}));

    rs = RunBatch(*s, "EXEC Bad SELECT 'caller goes on'");
    ASSERT_EQ(Errors(rs).size(), 1u);
    // The failed conversion ends the whole batch: neither the procedure's 'after' nor the caller's
    // SELECT may give a set.
    for (const auto& r : rs) EXPECT_NE(r.item, Batch::Item::ResultSet);
}

}  // namespace

// The installer's clean-up step: a fresh session starts its transaction, checks that the demo
// database has the procedure, sets the procedure's setting there and calls it; a missing
// procedure is found missing.
TEST(Procedures, CleanUpStepReachesTheDemoDatabaseInsideItsTransaction)
{
    TestServer t;
    // The name holds a bracket and a quote to test quoting: within [ ] the closing bracket is
    // doubled, as in [Demo]]'x], while the quote stands as it is.
    t.server->CreateDatabase("Demo]'x");
    {
        auto setup = t.Connect("Demo]'x");
        // The setting starts at '0', with which the procedure deletes nothing, and only one of the
        // two reservations is old.
        ASSERT_TRUE(Errors(RunBatch(*setup, "CREATE TABLE HotelSetup (SearchKey varchar(50), KeyValue varchar(250))\n"
                                            "CREATE TABLE Reservations (Number int, Created datetime)\n"
                                            "INSERT INTO HotelSetup VALUES ('KeepMonthReservations', '0')\n"
                                            "INSERT INTO Reservations VALUES (1, '2001-01-01'), (2, getdate())"))
                        .empty());
        ASSERT_TRUE(
            Errors(RunBatch(*setup,
                            "CREATE PROCEDURE DeleteOldReservations @Months int AS\n"
                            "IF (SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'KeepMonthReservations') = '1'\n"
                            "  DELETE FROM Reservations WHERE Created < DATEADD(month, -@Months, getdate())"))
                .empty());
    }
    auto step = t.Connect();  // on the connection file's database, not the demo one
    // The transaction stays open over the batches that follow, since they all run in this session.
    RunBatch(*step, "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED\nBEGIN TRANSACTION");
    auto exists = [&](const std::string& proc) {
        return Scalar(*step, "SELECT COUNT(*) FROM [Demo]]'x]..sysobjects  WITH (NOLOCK)\nWHERE Name = '" + proc +
                                 "'\nAND xType = 'p'")
            .AsInt();
    };
    EXPECT_EQ(exists("DeleteOldReservations"), 1);
    EXPECT_EQ(exists("DeleteOldProducts"), 0);
    // The UPDATE stores the number 1 as the text '1' the procedure compares with. The call must
    // see this uncommitted change, and must resolve its unqualified table names in the demo
    // database although the session is on another.
    EXPECT_TRUE(
        Errors(RunBatch(*step,
                        "UPDATE [Demo]]'x]..HotelSetup SET KeyValue = 1 WHERE SearchKey = 'KeepMonthReservations'\n"
                        "EXEC [Demo]]'x]..DeleteOldReservations 9"))
            .empty());
    // Scalar reads the first column only, so this checks that the one transaction is still open
    // after the call.
    EXPECT_EQ(Scalar(*step, "SELECT @@TRANCOUNT, db_name()").AsInt(), 1);
    RunBatch(*step, "COMMIT");
    // The reservation of 2001 is older than nine months and gone; the one made just now remains.
    EXPECT_EQ(Scalar(*step, "SELECT COUNT(*) FROM [Demo]]'x]..Reservations").AsInt(), 1);
}

// A database file an earlier engine made has neither the routine tables nor a sysobjects that
// lists routines; its first CREATE PROCEDURE gives it both.
TEST(Procedures, AnOlderFileGetsTheRoutineCatalogWithItsFirstProcedure)
{
    TestServer t;
    t.server->CreateDatabase("Old");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((t.Folder() + "/Old.mdf").c_str(), &db), SQLITE_OK);
    // Turns the new database into the older form: no routine tables, and a view that knows tables
    // alone.
    EXPECT_EQ(sqlite3_exec(db,
                           "DROP TABLE qv_routines; DROP TABLE qv_parameters; DROP VIEW sysobjects;"
                           "CREATE VIEW sysobjects AS SELECT name, rowid AS id, 'U' AS xtype FROM sqlite_master "
                           "WHERE type = 'table'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The direct connection is closed before a session opens the database, so the session meets
    // the changed file.
    sqlite3_close(db);

    auto s = t.Connect("Old");
    EXPECT_TRUE(Errors(RunBatch(*s, "CREATE PROCEDURE Cleanup @Months int AS SELECT @Months")).empty());
    EXPECT_EQ(Scalar(*s, "EXEC Cleanup 9").AsInt(), 9);
    auto other = t.Connect();
    EXPECT_EQ(Scalar(*other, "SELECT xtype FROM Old..sysobjects WHERE name = 'cleanup'").AsText(), "P");
    // The join holds only if the parameter's row carries the same id that sysobjects gives the
    // procedure.
    EXPECT_EQ(Scalar(*other, "SELECT c.name FROM Old..syscolumns c JOIN Old..sysobjects o ON o.id = c.id "
                             "WHERE o.name = 'Cleanup'")
                  .AsText(),
              "@Months");
}
