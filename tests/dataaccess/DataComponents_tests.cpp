// The hand-written query's reconnect rule, the classification of SQL Server errors, the last
// statement of a session, and the tags the framework's statements carry.
#include "PoolTestSupport.h"

#include "DataComponents.h"
#include "DbAdaptDBX.h"
#include "StoredProcCL.h"

namespace {

// Runs one statement through a fresh hand-written query over the state and turns the outcome into
// text, so a test can compare failure and success in one expression. Success gives "(no error)".
// The query is local and is gone before the caller looks at the state again.
String OpenError(TXState* state, const String& sql)
{
    TExtSQLQuery query(nullptr, state);
    query.SQL()->SetText(sql);
    try {
        query.Open();
    } catch (const Exception& e) {
        return e.Message();
    }
    return L"(no error)";
}

}  // namespace

TEST(SQLErrorCode, ClassifiesByTheFirstFixedTextFound)
{
    // The rows holding two known texts fix the order of the checks. "Login failed for user 'sa'.
    // Lock request time out" gives 1222 although the login text stands first in the message, so
    // the order of the checks decides and not the position in the text. In the same way "A
    // deadlock was detected. Connection failure" gives 1205, not 1200.
    const struct {
        const wchar_t* message;
        int code;
    } cases[] = {
        {L"Lock request time out period exceeded.", 1222},
        {L"lock request time out period exceeded.", 0},  // case counts
        {L"Transaction (Process ID 53) was deadlocked on lock resources with another process and has been "
         L"chosen as the deadlock victim. Rerun the transaction.",
         0},
        {L"A deadlock was detected.", 1205},
        {L"A deadlock was detected. Connection failure", 1205},
        {L"[DBNETLIB][ConnectionWrite (send()).]General network error. Check your network documentation.", 1200},
        {L"[DBNETLIB][ConnectionOpen (Connect()).]SQL Server does not exist or access denied.", 1200},
        {L"Communication link failure. Connection failure", 1200},
        {L"Login failed for user 'sa'.", 1201},
        {L"Login failed for user 'sa'. Lock request time out", 1222},
        {L"Incorrect syntax near 'FORM'.", 0},
        {L"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SQLErrorCode(c.message), c.code) << c.message;
}

TEST_F(PoolTest, AFailedHandWrittenQueryAsksItsStateToReconnectAndRaises)
{
    TXState* state = TXState::Get(L"Hand", nullptr, false, true);
    // A temporary table lives as long as its session, so selecting from it later tells whether the
    // state still has the session it started with.
    state->Execute(L"CREATE TABLE #Session (X int)");
    // The refused run has to come first: the permitted one replaces the session and loses
    // #Session, which the refused run expects to find.
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "allowed" : "refused");
        TReconnectJudge judge(allow);
        const String error = OpenError(state, L"SELECT * FORM dbo.Nowhere");
        EXPECT_NE(error.find(L"Incorrect syntax"), String::npos) << error;
        // Code 0 means that no known text was found. The state is asked all the same, so the
        // reconnect rule does not depend on a connection error.
        EXPECT_EQ(SQLErrorCode(error), 0);
        // Count the questions before the next OpenError: in the permitted run the select from
        // #Session fails as well and may ask again.
        EXPECT_EQ(judge.Asked.size(), 1u);
        // Only a permitted reconnect makes a new session, without the temporary table.
        EXPECT_EQ(OpenError(state, L"SELECT * FROM #Session") == L"(no error)", !allow);
    }

    // On the default state nobody is asked.
    TReconnectJudge judge(true);
    EXPECT_NE(OpenError(TXState::GetDefaultState(), L"SELECT * FORM dbo.Nowhere"), L"(no error)");
    EXPECT_EQ(judge.Asked.size(), 0u);
}

TEST_F(PoolTest, ALockTimeOutIsRaisedWithoutAReconnect)
{
    TXState* holder = TXState::Get(L"Holder", nullptr, false, true);
    holder->Execute(L"CREATE TABLE dbo.Rooms (No int)");
    holder->BeginTrans();
    // The insert stays uncommitted, so the holder keeps an exclusive lock on the new row until its
    // rollback at the end.
    holder->Execute(L"INSERT INTO dbo.Rooms VALUES (1)");

    TXState* waiter = TXState::Get(L"Waiter", nullptr, true, true);
    // The time is in milliseconds: long enough to meet the lock, short enough not to hold up the
    // run.
    waiter->SetLockTimeOut(50);
    TReconnectJudge judge(true);
    // UPDLOCK makes the select ask for update locks, which conflict with the holder's lock. A read
    // without it could pass the row by under a dirty-read isolation level, and no time-out would
    // come.
    const String error = OpenError(waiter, L"SELECT * FROM dbo.Rooms WITH (UPDLOCK)");
    EXPECT_NE(error.find(L"Lock request time out period exceeded."), String::npos) << error;
    EXPECT_EQ(SQLErrorCode(error), 1222);
    EXPECT_EQ(judge.Asked.size(), 0u);
    EXPECT_EQ(waiter->TransactionCount(), 1);  // the same session, its transaction still open
    waiter->RollBack();
    holder->RollBack();
}

TEST_F(PoolTest, AQueryOnASeveredSessionReconnectsItsStateWhenPermitted)
{
    TXState* state = TXState::Get(L"Victim", nullptr, false, true);
    TXState* killer = TXState::Get(L"Killer", nullptr, false, true);
    // SQL Server refuses to let a session kill itself, hence the second state. The victim's
    // process id is read while its connection still lives, since the argument is evaluated before
    // the KILL is sent.
    killer->Execute(L"KILL " + IntToStr(state->SPID()));

    TReconnectJudge judge(true);
    const String error = OpenError(state, L"SELECT 1");
    // Even with the permission given, the first call raises: the reconnect serves the next
    // statement, and the failed one is not sent again. The table-bound query behaves differently
    // and retries its opening.
    EXPECT_EQ(SQLErrorCode(error), 1200) << error;
    EXPECT_EQ(judge.Asked.size(), 1u);
    EXPECT_EQ(OpenError(state, L"SELECT 1"), L"(no error)");  // a new session, nothing retried before
    EXPECT_TRUE(state->IsAlive());
    EXPECT_EQ(Scalar(*state, L"SELECT @@LOCK_TIMEOUT"), 1000);
}

TEST_F(PoolTest, GetLastSQLReadsASessionsInputBufferOverAStateOfItsOwn)
{
    TXState* state = TXState::Get(L"Watched", nullptr, false, true);
    const int spid = state->SPID();  // read first: reading it is a statement of its own
    state->Execute(L"/*Watched.Run*/SELECT 42");
    const String last = GetLastSQL(spid);
    EXPECT_EQ(last, L"/*Watched.Run*/SELECT 42");

    // Its state was given back, and a session that does not exist gives an empty text.
    const int states = StateCollection()->Count();
    EXPECT_EQ(GetLastSQL(spid), L"/*Watched.Run*/SELECT 42");
    // The count was taken after the first call, so an equal count shows that asking again leaves
    // no further state behind.
    EXPECT_EQ(StateCollection()->Count(), states);
    EXPECT_EQ(GetLastSQL(-5), L"");
}

TEST_F(PoolTest, TheFrameworksStatementsCarryTheirTags)
{
    auto* state = dynamic_cast<TPSQLConnection*>(TXState::Get(L"Tagged", nullptr, false, true));
    ASSERT_NE(state, nullptr);
    state->Execute(L"CREATE TABLE dbo.Rooms (Id int IDENTITY(1,1) PRIMARY KEY, Name varchar(10))");
    TBaseQuery query(nullptr, state);
    int value = 0;

    // The texts are compared exactly, including the blank that some statements have after the tag.
    // The order of the rows matters too: the savepoint rollback needs the savepoint that the row
    // before it set.
    const struct {
        const wchar_t* sent;
        std::function<void()> action;
    } cases[] = {
        {L"/*TPSQLConnection.SetConnectionDefaults*/SET LOCK_TIMEOUT 1000", [&] { state->SetExplicitDefaults(); }},
        {L"/*TPSQLConnection.SetLockTimeOut*/SET LOCK_TIMEOUT 900", [&] { state->SetLockTimeOut(900); }},
        {L"/*TSQLQuery.SetSPID*/SELECT @@spid",
         [&] {
             // Closing through the state drops the cached process id, so the next SPID() has to
             // send its query again.
             state->SetConnectedValue(false);
             state->SPID();
         }},
        {L"/*TSQLQuery.GetServerDateTime*/ SELECT getdate()", [&] { state->GetServerDateTime(); }},
        {L"/*TBaseQuery.TransactionCount*/SELECT @@trancount", [&] { state->TransactionCount(); }},
        {L"/*TBaseQuery.GetIdentity*/ SELECT @@Identity", [&] { query.GetIdentity(value); }},
        {L"/*TBaseQuery.GetRowCount*/ SELECT @@rowcount", [&] { query.GetRowCount(value); }},
        {L"/*TPDbxNestedTransaction.BeginTran*/IF (SELECT @@trancount) >= 1 Save Transaction Level0",
         [&] {
             // A savepoint needs an open transaction. The input buffer keeps just the latest
             // statement, so the one that opens the transaction does not show in the result.
             state->BeginTrans();
             state->NestedTran()->BeginTran();
         }},
        {L"/*TPDbxNestedTransaction.Rollback*/ IF (SELECT @@trancount) >= 1 AND XACT_STATE() <> -1 Rollback "
         L"Transaction Level0",
         [&] { state->NestedTran()->Rollback(); }},
        {L"SELECT COUNT(*) FROM sysobjects WITH(NOLOCK)\r\nWHERE sysobjects.Name = 'Rooms'\r\n"
         L"AND sysobjects.xType = 'p'",
         [&] { TStoredProcCL::StoredProcExists(state, L"Rooms"); }},
    };
    state->SPID();  // cached from here on: reading it sends nothing, except after a new connection
    for (const auto& c : cases) {
        c.action();
        // The buffer is read from another session, so asking does not overwrite the statement
        // under test.
        EXPECT_EQ(GetLastSQL(state->SPID()), c.sent);
    }
    state->RollBack();

    // The routine's own statement, seen from inside: its state is free while no one runs it.
    TXState* own = TXState::Get(L"DataComponents.GetLastSQL", nullptr, false, false);
    const int spid = own->SPID();
    // The state goes back with its session open. GetLastSQL then picks up this same named state
    // and looks at its own session, whose latest statement is the DBCC itself.
    TXState::Drop(own, false, false);
    EXPECT_EQ(GetLastSQL(spid), L"/*DataComponents.GetLastSQL*/DBCC INPUTBUFFER (" + IntToStr(spid) + L")");
}
