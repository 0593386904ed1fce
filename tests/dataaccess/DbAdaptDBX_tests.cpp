// Connection states over real connections to an embedded server in a scratch folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DbAdaptDBX.h"
#include "PoolTestSupport.h"
#include "SQLQuery.h"
#include "SystemTL.h"

namespace {

// Builds states directly instead of taking them from the pool, so that a test can have
// unconnected, refused or read-only ones and end them by scope. NewState sets up without
// connecting; OpenState goes on to connect and to send the session defaults.
class StateTest : public PoolTest {
protected:
    // A state set up as the pool sets one up, not yet connected.
    std::unique_ptr<TPSQLConnection> NewState(bool readOnly = false,
                                              const String& password = TEmbeddedScratchServer::Password)
    {
        auto state = std::make_unique<TPSQLConnection>(nullptr);
        TStringList params;
        params.Add(L"HostName=embedded:" + server_.Folder);
        // The brackets are there on purpose: the setup has to remove them, and the first test
        // expects plain Hotel.
        params.Add(L"Database=[Hotel]");
        params.Add(L"User_Name=" + String(TEmbeddedScratchServer::Login));
        params.Add(L"Password=" + password);
        state->SetupConnection(L"0", &params, readOnly, 1000);
        return state;
    }
    std::unique_ptr<TPSQLConnection> OpenState(bool readOnly = false)
    {
        auto state = NewState(readOnly);
        // Connect before sending the defaults, because on a closed connection SetExplicitDefaults
        // sends nothing.
        state->SetConnected(true);
        state->SetExplicitDefaults();
        return state;
    }
};

}  // namespace

TEST_F(StateTest, SetupNamesTheDriverAndCopiesTheParameterSetWithoutBrackets)
{
    auto state = NewState(true);
    TSQLConnection* connection = state->GetSQLConnection();
    EXPECT_EQ(connection->DriverName(), L"DevartSQLServer");
    EXPECT_EQ(connection->GetDriverFunc(), L"getSQLDriverSQLServer");
    EXPECT_EQ(connection->LibraryName(), L"dbexpsda40.dll");
    EXPECT_EQ(connection->VendorLib(), L"sqloledb.dll");
    EXPECT_FALSE(connection->LoginPrompt());
    EXPECT_EQ(connection->ConnectionName(), L"0");
    EXPECT_EQ(state->Params()->Values(L"DevartSQLServer TransIsolation"), L"dirtyread");
    EXPECT_EQ(state->Params()->Values(L"Connection Timeout"), L"1000");
    EXPECT_EQ(state->Params()->Values(L"Database"), L"Hotel");
    EXPECT_FALSE(state->Writeable());
    EXPECT_FALSE(state->Connected());
    EXPECT_EQ(state->GetTitle(), L"");

    // The connect string is the same list with ";" between the lines, and replaces it.
    auto copy = std::make_unique<TPSQLConnection>(nullptr);
    copy->SetConnectString(state->ConnectString());
    EXPECT_EQ(copy->Params()->Values(L"HostName"), L"embedded:" + server_.Folder);
    EXPECT_EQ(copy->Params()->Count(), state->Params()->Count());
}

TEST_F(StateTest, TheDefaultsSetTheLockTimeOutAndWritingTheTimeOutSendsIt)
{
    auto state = OpenState();
    EXPECT_EQ(Scalar(*state, L"SELECT @@LOCK_TIMEOUT"), 1000);
    // The property reports what was written through SetLockTimeOut, not what the session has: it
    // is 0 here although the defaults have just set the session to 1000.
    EXPECT_EQ(state->LockTimeOut(), 0);
    state->SetLockTimeOut(250);
    EXPECT_EQ(state->LockTimeOut(), 250);
    EXPECT_EQ(Scalar(*state, L"SELECT @@LOCK_TIMEOUT"), 250);

    // The defaults are only sent on an open connection.
    auto closed = NewState();
    closed->SetExplicitDefaults();
    EXPECT_FALSE(closed->Connected());
}

TEST_F(StateTest, TheProcessIdIsReadOncePerConnection)
{
    auto state = OpenState();
    const int spid = state->GetSPID();
    EXPECT_EQ(spid, Scalar(*state, L"SELECT @@spid"));

    // Cached: no query, so the connection closed behind the state's back stays closed.
    state->GetSQLConnection()->Close();
    EXPECT_EQ(state->GetSPID(), spid);
    EXPECT_FALSE(state->Connected());

    // Closing through the state forgets it: the next read queries (and so connects) again.
    state->SetConnected(false);
    // The test asks for any id but 0 instead of a different one, because the server may give the
    // new session the number of the old.
    EXPECT_NE(state->GetSPID(), 0);
    EXPECT_TRUE(state->Connected());
}

TEST_F(StateTest, OneTransactionCommittedOnlyWhenWriteable)
{
    auto writer = OpenState();
    writer->Execute(L"CREATE TABLE dbo.Notes (Id int)");
    // Trace of the third row: the insert affects one row, the commit does nothing, the transaction
    // is still open with a count of 1, the rollback below ends it, and the writer counts 0 rows.
    const struct {
        bool readOnly;
        bool commit;
        bool keptAfterEnd;
        bool openAfterEnd;
    } cases[] = {
        {false, true, true, false},
        {false, false, false, false},
        {true, true, false, true},  // a read-only state leaves the commit undone and the transaction open
        {true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "readOnly " << c.readOnly << " commit " << c.commit);
        auto state = OpenState(c.readOnly);
        state->BeginTrans();
        // A second BEGIN TRANSACTION would raise the server's count to 2, and one commit would
        // then not store anything. The state ignores the repeated call, so the count stays 1.
        state->BeginTrans();  // no second transaction
        EXPECT_TRUE(state->InTransaction());
        EXPECT_EQ(state->TransactionCount(), 1);
        EXPECT_EQ(state->Execute(L"INSERT INTO dbo.Notes VALUES (1)"), 1);
        if (c.commit)
            state->Commit();
        else
            state->RollBack();
        EXPECT_EQ(state->InTransaction(), c.openAfterEnd);
        EXPECT_EQ(state->TransactionCount(), c.openAfterEnd ? 1 : 0);
        // End the transaction that the read-only commit left open before the writer counts: its
        // uncommitted row could block the count or be counted.
        if (c.openAfterEnd) state->RollBack();
        EXPECT_EQ(Scalar(*writer, L"SELECT COUNT(*) FROM dbo.Notes"), c.keptAfterEnd ? 1 : 0);
        writer->Execute(L"DELETE FROM dbo.Notes");
    }
}

TEST_F(StateTest, SavepointsAreNumberedByDepthAndRollBackTheirOwnWork)
{
    auto state = OpenState();
    state->Execute(L"CREATE TABLE dbo.Rooms (No int)");
    TNestedTransaction* nested = state->NestedTran();
    EXPECT_EQ(nested, state->NestedTran());
    // Savepoints exist only inside a transaction, so the call is refused with this text before
    // BeginTrans has run.
    EXPECT_EQ(ErrorOf([&] { nested->BeginTran(); }),
              L"TPDbxNestedTransaction.BeginTran: Begin Nested Transaction require State.InTransaction = true.");

    state->BeginTrans();
    state->Execute(L"INSERT INTO dbo.Rooms VALUES (1)");
    nested->BeginTran();
    EXPECT_EQ(nested->Strings(0), L"Level0");
    nested->Commit();  // forgets the savepoint, keeps the work
    // The name comes from the number of remembered savepoints, which the commit brought back to 0,
    // so Level0 is used twice in one transaction. SQL Server allows that and rolls back to the
    // latest of the name, which is why row 1 survives below.
    nested->BeginTran();
    EXPECT_EQ(nested->Strings(0), L"Level0");
    state->Execute(L"INSERT INTO dbo.Rooms VALUES (2)");
    nested->BeginTran();
    EXPECT_EQ(nested->Strings(1), L"Level1");
    state->Execute(L"INSERT INTO dbo.Rooms VALUES (3)");

    // Undoing Level1 takes back row 3 and leaves two rows; undoing Level0 then takes back row 2
    // and leaves one.
    nested->Rollback();
    EXPECT_EQ(nested->Count(), 1);
    EXPECT_EQ(Scalar(*state, L"SELECT COUNT(*) FROM dbo.Rooms"), 2);
    nested->Rollback();
    EXPECT_EQ(nested->Count(), 0);
    EXPECT_EQ(Scalar(*state, L"SELECT COUNT(*) FROM dbo.Rooms"), 1);
    nested->Rollback();  // nothing left: no statement
    EXPECT_TRUE(state->InTransaction());
    state->Commit();
    EXPECT_EQ(Scalar(*state, L"SELECT COUNT(*) FROM dbo.Rooms"), 1);
}

// The savepoints of a transaction end with it, however it ends: the next transaction numbers its
// own from Level0 again, and rolling them back one by one finds each of them.
TEST_F(StateTest, SavepointsEndWithTheirTransaction)
{
    // The "new session" ending calls Reconnect, which replaces the session only with a permission.
    TReconnectJudge judge(true);
    const struct {
        const char* name;
        std::function<void(TPSQLConnection&)> end;
    } endings[] = {
        {"commit", [](TPSQLConnection& s) { s.Commit(); }},
        {"rollback", [](TPSQLConnection& s) { s.RollBack(); }},
        {"a new session", [](TPSQLConnection& s) { s.Reconnect(); }},
        {"a closed connection", [](TPSQLConnection& s) { s.SetConnected(false), s.SetConnected(true); }},
    };
    // An ordinary table, unlike a temporary one, outlives this short session, so the states opened
    // in the loop can use it.
    OpenState()->Execute(L"CREATE TABLE dbo.Rooms (No int)");
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        auto state = OpenState();
        TNestedTransaction* nested = state->NestedTran();
        state->BeginTrans();
        nested->BeginTran();
        // Two names are remembered when the transaction ends. If they stayed, the next savepoint
        // would be Level2, and rolling back far enough would name savepoints the server no longer
        // has.
        nested->BeginTran();
        ending.end(*state);
        EXPECT_EQ(nested->Count(), 0);

        state->BeginTrans();
        state->Execute(L"INSERT INTO dbo.Rooms VALUES (1)");
        nested->BeginTran();
        EXPECT_EQ(nested->Strings(0), L"Level0");
        state->Execute(L"INSERT INTO dbo.Rooms VALUES (2)");
        nested->BeginTran();
        state->Execute(L"INSERT INTO dbo.Rooms VALUES (3)");
        // The two rollbacks undo row 3 and then row 2. A wrong name would make the server raise an
        // error, which would show here instead of "(no error)".
        EXPECT_EQ(ErrorOf([&] { nested->Rollback(), nested->Rollback(); }), L"(no error)");
        EXPECT_EQ(Scalar(*state, L"SELECT COUNT(*) FROM dbo.Rooms"), 1);
        // Rolling back removes row 1 too, so the next ending starts with an empty table.
        state->RollBack();
    }
}

TEST_F(StateTest, AFailingSavepointRollbackStillForgetsTheName)
{
    auto state = OpenState();
    state->BeginTrans();
    TNestedTransaction* nested = state->NestedTran();
    // The name is added to the list without any savepoint on the server, so the rollback statement
    // is bound to fail.
    nested->Add(L"NoSuchSavepoint");
    EXPECT_NE(ErrorOf([&] { nested->Rollback(); }), L"(no error)");
    // A name that stayed after the failure would be tried again by the next rollback and hide the
    // savepoints below it.
    EXPECT_EQ(nested->Count(), 0);
}

TEST_F(StateTest, ReconnectAsksTheObserversFirst)
{
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        auto state = OpenState();
        state->Execute(L"CREATE TABLE #Session (X int)");
        // The 5 marks the old session: it is still there after a refusal, while a new session
        // reports 1000.
        state->SetLockTimeOut(5);
        // Fills the cache, so that the comparison at the end of the loop would catch an id left
        // over from the old session.
        state->GetSPID();
        TReconnectJudge judge(allow);
        state->Reconnect();
        ASSERT_EQ(judge.Asked.size(), 1u);
        EXPECT_EQ(judge.Asked[0], state.get());
        EXPECT_EQ(state->ReconnectAllowed(), allow);
        EXPECT_TRUE(state->Connected());
        // A new session has lost its temporary table and has the defaults again.
        EXPECT_EQ(ErrorOf([&] { state->Execute(L"DELETE FROM #Session"); }) == L"(no error)", !allow);
        EXPECT_EQ(Scalar(*state, L"SELECT @@LOCK_TIMEOUT"), allow ? 1000 : 5);
        EXPECT_EQ(state->GetSPID(), Scalar(*state, L"SELECT @@spid"));
    }

    // Nobody answering: the flag keeps its value, false for a state never permitted.
    auto state = OpenState();
    // Sent as a plain statement, so the value lives in the session alone. The loop's judges are
    // gone by now and nobody answers the question.
    state->Execute(L"SET LOCK_TIMEOUT 5");
    state->Reconnect();
    EXPECT_FALSE(state->ReconnectAllowed());
    EXPECT_EQ(Scalar(*state, L"SELECT @@LOCK_TIMEOUT"), 5);
}

TEST_F(StateTest, AStateThatCannotReachTheServerIsNotAlive)
{
    auto alive = OpenState();
    EXPECT_TRUE(alive->IsAlive());
    auto refused = NewState(false, L"wrong password");
    // A count that cannot be read comes back as -1 instead of an exception, which keeps it apart
    // from 0, a live session without a transaction.
    EXPECT_EQ(refused->TransactionCount(), -1);
    EXPECT_FALSE(refused->IsAlive());
}

TEST_F(StateTest, CancelIsRefusedAndTheServerTellsItsTime)
{
    auto state = OpenState();
    EXPECT_EQ(ErrorOf([&] { state->Cancel(); }),
              L"TPSQLConnection.Cancel: Unsupported method. DBX does not support asynchronuos communication.");
    // A TDateTime counts days, so the tolerance of 1.0 is a whole day. The check tells a real date
    // from nonsense, not one clock from another.
    EXPECT_NEAR(state->GetServerDateTime(), Now(), 1.0);
}
