// The process-list query: a session's last error and number, the lookup of a blocking session,
// and the suite's client sessions on a database.
#include "PoolTestSupport.h"

#include "DBProcess.h"

namespace {

class TMonitorProcess : public TDbProcess {
public:
    using TDbProcess::TDbProcess;
};

}  // namespace

TEST_F(PoolTest, GetErrorStatusReadsTheSessionsLastErrorAndNumberAndNeverRaises) {
    TXState* state = TXState::Get(L"Watched", nullptr, false, true);
    const int spid = state->SPID();
    TDbProcess process(nullptr);
    EXPECT_EQ(process.GetErrorStatus(state), 0);
    EXPECT_EQ(process.SPId(), spid);
    EXPECT_EQ(process.State(), state);
    EXPECT_FALSE(process.Active());

    ErrorOf([&] { state->Execute(L"RAISERROR('Room is closed', 16, 1)"); });
    EXPECT_EQ(process.GetErrorStatus(state), 50000);
    EXPECT_EQ(process.SPId(), spid);

    TXState* killer = TXState::Get(L"Killer", nullptr, false, true);
    killer->Execute(L"KILL " + IntToStr(spid));
    EXPECT_EQ(process.GetErrorStatus(state), -1);
    EXPECT_EQ(process.SPId(), -1);
    EXPECT_FALSE(process.Active());
}

TEST_F(PoolTest, WithoutABlockerTheLookupEndsEmptyAfterItsLastAttempt) {
    TXState* state = TXState::Get(L"Free", nullptr, false, true);
    TDbProcess process(nullptr);
    EXPECT_EQ(process.TraceProcessInfo(state->SPID()), 0);
    EXPECT_TRUE(process.Active());
    EXPECT_TRUE(process.IsEmpty());
    for (const wchar_t* column : {L"spid", L"hpid", L"Terminal", L"DatabaseName", L"Program"})
        EXPECT_NE(process.FindField(column), nullptr) << column;
}

TEST_F(PoolTest, TheProcessStatementsNameTheQuerysClass) {
    TMonitorProcess process(nullptr);
    const struct {
        const wchar_t* tag;
        std::function<void()> select;
    } cases[] = {
        {L"/*TMonitorProcess.SelectErrorStatus*/SELECT @@ERROR, @@SPID", [&] { process.SelectErrorStatus(); }},
        {L"/*TMonitorProcess.SelectProcessInfo*/SELECT spid,", [&] { process.SelectProcessInfo(42); }},
        {L"/*TMonitorProcess.SelectQuorvelConnections*/SELECT ", [&] { process.SelectQuorvelConnections(L"Hotel"); }},
    };
    for (const auto& c : cases) {
        c.select();
        EXPECT_EQ(process.SQLText().rfind(c.tag, 0), 0u) << process.SQLText();
    }
    process.SelectProcessInfo(42);
    EXPECT_TRUE(process.SQLText().ends_with(L"\r\nwhere blocked <> 0 and spid = 42)")) << process.SQLText();
}

TEST_F(PoolTest, TheClientSessionsOfADatabaseAreAskedForByParameter) {
    TDbProcess process(nullptr);
    // A name is a value, never statement text: quotes and a comment stay part of the name.
    for (const wchar_t* name : {L"Hotel", L"Nowhere", L"x' OR 1=1 --"}) {
        SCOPED_TRACE(name);
        process.SelectQuorvelConnections(name);
        EXPECT_EQ(process.ParamByName(L"DatabaseName")->AsString(), name);
        process.Open();
        // This test program is none of the suite's client programs.
        EXPECT_TRUE(process.IsEmpty());
        process.Close();
    }
    EXPECT_EQ(process.SQLText().find(L"1=1"), String::npos);
}
