// Stored procedures on connection states: parameters, execution times, the failure text, and
// the lock diagnosis that finds the session holding the lock.
#include "PoolTestSupport.h"

#include "DBProcess.h"
#include "DataComponents.h"

#include <windows.h>

#include <memory>

namespace {

class TBookingProc : public TExtStoredProc {
public:
    using TExtStoredProc::TExtStoredProc;
};

String ExecError(TExtStoredProc& proc)
{
    try {
        proc.ExecProc();
    } catch (const Exception& e) {
        return e.Message();
    }
    return L"(no error)";
}

String ComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(name, &size);
    return name;
}

}  // namespace

class ExtStoredProcTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        state_ = TXState::Get(L"Procs", nullptr, false, true);
        state_->Execute(L"CREATE TABLE dbo.Rooms (No int, Nights int)");
        state_->Execute(L"INSERT INTO dbo.Rooms VALUES (1, 2)");
        // Adds nights to a room and tells the new total and the session that ran it.
        state_->Execute(L"CREATE PROCEDURE dbo.AddNights @Room int, @Nights int OUTPUT, @Spid int OUTPUT AS\n"
                        L"BEGIN\n"
                        L"  UPDATE dbo.Rooms SET Nights = Nights + @Nights WHERE No = @Room\n"
                        L"  SELECT @Nights = Nights FROM dbo.Rooms WHERE No = @Room\n"
                        L"  SELECT @Spid = @@SPID\n"
                        L"END");
    }

    // Runs AddNights on the procedure's state; answers the session that ran it.
    int AddNights(TExtStoredProc& proc, int nights, int expectedTotal)
    {
        proc.ParamByName(L"Room")->SetAsInteger(1);
        proc.ParamByName(L"Nights")->SetAsInteger(nights);
        proc.ExecProc();
        EXPECT_EQ(proc.ParamByName(L"Nights")->AsInteger(), expectedTotal);
        return proc.ParamByName(L"Spid")->AsInteger();
    }

    // A session "Holder" that holds the room's row in an open transaction, and a procedure on
    // the state "Waiter" that adds a night to that room and waits at most ALockTimeOut ms.
    std::unique_ptr<TExtStoredProc> BlockedProcedure(const String& AHolderStatement, int ALockTimeOut)
    {
        holder_ = TXState::Get(L"Holder", nullptr, false, true);
        holderSpid_ = holder_->SPID();  // asked first: the holder's last statement stays the one below
        holder_->BeginTrans();
        holder_->Execute(AHolderStatement);
        waiter_ = TXState::Get(L"Waiter", nullptr, false, true);
        waiter_->SetLockTimeOut(ALockTimeOut);
        auto proc = std::make_unique<TExtStoredProc>(nullptr, L"AddNights", waiter_, false);
        proc->SetTraceEnabled(true);
        proc->ParamByName(L"Room")->SetAsInteger(1);
        proc->ParamByName(L"Nights")->SetAsInteger(1);
        return proc;
    }

    TXState* state_ = nullptr;
    TXState* holder_ = nullptr;
    int holderSpid_ = 0;
    TXState* waiter_ = nullptr;
};

TEST_F(ExtStoredProcTest, RunsOnItsStateWithInputAndOutputParametersAndRecordsTheTimes)
{
    TExtStoredProc proc(nullptr, L"AddNights", state_, false);
    const IState& asState = proc;
    EXPECT_EQ(asState.State(), state_);
    EXPECT_EQ(proc.SchemaName(), L"dbo");
    EXPECT_TRUE(proc.GetMetadata());
    EXPECT_FALSE(proc.Prepared());
    EXPECT_EQ(proc.ParamByName(L"Nights")->ParamType(), ptInputOutput);
    EXPECT_EQ(proc.ExecuteStart(), 0.0);
    EXPECT_EQ(proc.ExecuteEnd(), 0.0);

    const TDateTime before = Now();
    EXPECT_EQ(AddNights(proc, 3, 5), state_->SPID());
    const TDateTime after = Now();
    EXPECT_LE(before, proc.ExecuteStart());
    EXPECT_LE(proc.ExecuteStart(), proc.ExecuteEnd());
    EXPECT_LE(proc.ExecuteEnd(), after);
    EXPECT_EQ(proc.Trace(), nullptr);  // only a diagnosis makes the trace query

    // A prepared procedure moves to another state prepared, and runs in that session.
    proc.SetPrepared(true);
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    proc.SetState(other);
    EXPECT_TRUE(proc.Prepared());
    EXPECT_EQ(proc.SQLConnection(), other->SQLConnection());
    EXPECT_EQ(AddNights(proc, 1, 6), other->SPID());

    proc.SetState(TXState::GetDefaultState());
    EXPECT_FALSE(proc.GetMetadata());
    EXPECT_TRUE(proc.Prepared());
    proc.SetState(nullptr);
    EXPECT_EQ(proc.SQLConnection(), nullptr);
    EXPECT_FALSE(proc.Prepared());
}

TEST_F(ExtStoredProcTest, StartsOnTheDefaultStateAndTakesTheGivenOnePrepared)
{
    TExtStoredProc plain(nullptr);
    EXPECT_EQ(plain.State(), TXState::GetDefaultState());
    EXPECT_EQ(plain.SQLConnection(), TXState::GetDefaultState()->SQLConnection());
    EXPECT_FALSE(plain.TraceEnabled());

    TExtStoredProc prepared(nullptr, L"AddNights", nullptr, true);
    EXPECT_EQ(prepared.State(), TXState::GetDefaultState());
    EXPECT_TRUE(prepared.Prepared());
}

TEST_F(ExtStoredProcTest, AFailureNamesTheClassAndKeepsTheEndOfTheLastSuccess)
{
    state_->Execute(L"CREATE PROCEDURE dbo.Refuse AS RAISERROR('Room is closed', 16, 1)");
    TExtStoredProc proc(nullptr, L"AddNights", state_, false);
    AddNights(proc, 1, 3);
    const TDateTime lastEnd = proc.ExecuteEnd();

    const struct {
        const wchar_t* procedure;
        const wchar_t* message;
    } cases[] = {
        {L"Refuse", L"Room is closed"},
        {L"NoSuchProcedure", L"NoSuchProcedure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        proc.SetStoredProcName(c.procedure);
        Sleep(20);  // so that a new start differs from the last end
        const String error = ExecError(proc);
        EXPECT_EQ(error.rfind(L"TExtStoredProc.ExecProc Exception: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), String::npos) << error;
        EXPECT_TRUE(error.ends_with(L"\rLast SQL:")) << error;
        EXPECT_GT(proc.ExecuteStart(), lastEnd);
        EXPECT_EQ(proc.ExecuteEnd(), lastEnd);
    }

    // The raised exception is the general one, not the driver's database error.
    EXPECT_THROW(
        {
            try {
                proc.ExecProc();
            } catch (const EDatabaseError&) {
                FAIL() << "the driver's exception passed";
            }
        },
        Exception);

    TBookingProc derived(nullptr, L"NoSuchProcedure", state_, false);
    EXPECT_EQ(ExecError(derived).rfind(L"TBookingProc.ExecProc Exception: ", 0), 0u);
}

TEST_F(ExtStoredProcTest, WithoutTracingOrAStateOfItsOwnNothingIsRunAgain)
{
    TExtStoredProc untraced(nullptr, L"AddNights", state_, false);
    EXPECT_EQ(untraced.TraceProcessInfo(nullptr, true), 0);
    EXPECT_EQ(untraced.Trace(), nullptr);
    EXPECT_EQ(untraced.ExecuteStart(), 0.0);

    // On the default state the procedure would share the connection the lookup uses.
    TExtStoredProc onDefault(nullptr, L"AddNights", nullptr, false);
    onDefault.SetTraceEnabled(true);
    EXPECT_EQ(onDefault.TraceProcessInfo(nullptr, true), 1222);
    ASSERT_NE(onDefault.Trace(), nullptr);
    EXPECT_FALSE(onDefault.Trace()->Active());
    EXPECT_EQ(onDefault.ExecuteStart(), 0.0);

    // Without a lock time-out the code is the session's @@ERROR, and nothing runs again.
    TExtStoredProc traced(nullptr, L"AddNights", state_, false);
    traced.SetTraceEnabled(true);
    EXPECT_EQ(traced.TraceProcessInfo(nullptr, false), 0);
    EXPECT_EQ(traced.Trace()->SPId(), state_->SPID());
    EXPECT_EQ(traced.ExecuteStart(), 0.0);
}

TEST_F(ExtStoredProcTest, ALockTimeOutIsTracedToTheBlockingSessionAndItsInputBuffer)
{
    const auto blocked = BlockedProcedure(L"/*Holder.Book*/UPDATE dbo.Rooms SET Nights = 9 WHERE No = 1", 500);
    TExtStoredProc& proc = *blocked;
    const int holderSpid = holderSpid_;
    const String error = ExecError(proc);
    ASSERT_EQ(SQLErrorCode(error), 1222) << error;
    const TDateTime failedStart = proc.ExecuteStart();

    EXPECT_EQ(proc.TraceProcessInfo(&proc, true), 1222);
    EXPECT_GT(proc.ExecuteStart(), failedStart);  // it ran again meanwhile, and failed again
    EXPECT_EQ(proc.ExecuteEnd(), 0.0);

    TDbProcess* trace = proc.Trace();
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->SPId(), waiter_->SPID());
    EXPECT_EQ(trace->State(), TXState::GetDefaultState());
    ASSERT_TRUE(trace->Active());
    ASSERT_FALSE(trace->IsEmpty());
    EXPECT_EQ(trace->FieldByName(L"spid")->AsInteger(), holderSpid);
    EXPECT_EQ(trace->FieldByName(L"hpid")->AsString(), IntToStr(static_cast<int>(GetCurrentProcessId())));
    EXPECT_EQ(trace->FieldByName(L"Terminal")->AsString(), ComputerName());
    EXPECT_EQ(trace->FieldByName(L"DatabaseName")->AsString(), L"Hotel");
    EXPECT_EQ(trace->FieldByName(L"Program")->AsString(), L"dataaccess_procs_tests");
    EXPECT_EQ(GetLastSQL(trace->FieldByName(L"spid")->AsInteger()),
              L"/*Holder.Book*/UPDATE dbo.Rooms SET Nights = 9 WHERE No = 1");

    // While the trace query is open, a second diagnosis does nothing.
    const TDateTime tracedStart = proc.ExecuteStart();
    EXPECT_EQ(proc.TraceProcessInfo(&proc, true), 0);
    EXPECT_EQ(proc.ExecuteStart(), tracedStart);

    // Once the lock is gone, the next execution closes the trace query and succeeds.
    holder_->RollBack();
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Nights")->AsInteger(), 3);
    EXPECT_FALSE(trace->Active());
    EXPECT_GE(proc.ExecuteEnd(), proc.ExecuteStart());
}

// The diagnosis again and again against a session that really holds the lock: each time the
// lookup finds that session, and every open of the trace query happens on this thread and on
// the default state's connection, never on the connection the procedure runs on meanwhile.
TEST_F(ExtStoredProcTest, RepeatedDiagnosesFindTheBlockerAndKeepOffTheProceduresConnection)
{
    const auto blocked = BlockedProcedure(L"UPDATE dbo.Rooms SET Nights = 9 WHERE No = 1", 600);
    TExtStoredProc& proc = *blocked;
    const int holderSpid = holderSpid_;

    const DWORD callingThread = GetCurrentThreadId();
    TSQLConnection* const lookupConnection = TXState::GetDefaultState()->SQLConnection();
    int lookups = 0, strayOpens = 0;
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(proc.TraceProcessInfo(&proc, true), 1222);
        TDbProcess* trace = proc.Trace();
        ASSERT_NE(trace, nullptr);
        if (run == 1) {
            // Before the thread starts, the error status is read on the procedure's own state;
            // every lookup of the blocker runs here, on the default state's connection.
            trace->BeforeOpen = [&, trace](TDataSet*) {
                const bool lookup = StartsStr(L"/*TDbProcess.SelectProcessInfo*/", trace->SQLText());
                lookups += lookup;
                TSQLConnection* const expected = lookup ? lookupConnection : waiter_->SQLConnection();
                if (GetCurrentThreadId() != callingThread || trace->SQLConnection() != expected) ++strayOpens;
            };
        }
        ASSERT_TRUE(trace->Active());
        ASSERT_FALSE(trace->IsEmpty());
        EXPECT_EQ(trace->FieldByName(L"spid")->AsInteger(), holderSpid);
        EXPECT_EQ(trace->SPId(), waiter_->SPID());
        trace->Close();
    }
    EXPECT_GE(lookups, 19);
    EXPECT_EQ(strayOpens, 0);
    holder_->RollBack();
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Nights")->AsInteger(), 3);
}
