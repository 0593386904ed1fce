// The process-list query: a session's last error and number, the lookup of a blocking session,
// and the suite's client sessions on a database.
#include "PoolTestSupport.h"

#include "DBProcess.h"
#include "WinHandles.h"

#include <windows.h>

namespace {

class TMonitorProcess : public TDbProcess {
public:
    using TDbProcess::TDbProcess;
};

// Runs a copy of the probe named AProgramName against the test's server: the probe's session
// carries that program name. Answers how many client sessions the probe's query listed.
DWORD ClientSessionsSeenAs(const String& AProgramName, const String& AServerFolder)
{
    const String folder = ExtractFilePath(ParamStr(0));
    const String copy = folder + AProgramName + L".exe";
    if (!CopyFileW((folder + L"dbprocess_probe.exe").c_str(), copy.c_str(), FALSE)) return 101;
    SetEnvironmentVariableW(L"QV_PROBE_SERVER", AServerFolder.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    String commandLine = L"\"" + copy + L"\"";
    DWORD exitCode = 102;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &process)) {
        const TKernelHandle thread(process.hThread), running(process.hProcess);
        WaitForSingleObject(running.Get(), 60000);
        GetExitCodeProcess(running.Get(), &exitCode);
    }
    SetEnvironmentVariableW(L"QV_PROBE_SERVER", nullptr);
    DeleteFileW(copy.c_str());
    return exitCode;
}

}  // namespace

TEST_F(PoolTest, GetErrorStatusReadsTheSessionsLastErrorAndNumberAndNeverRaises)
{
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

TEST_F(PoolTest, WithoutABlockerTheLookupEndsEmptyAfterItsLastAttempt)
{
    TXState* state = TXState::Get(L"Free", nullptr, false, true);
    TDbProcess process(nullptr);
    int opens = 0, closes = 0;
    process.BeforeOpen = [&](TDataSet*) { ++opens; };
    process.AfterClose = [&](TDataSet*) { ++closes; };
    EXPECT_EQ(process.TraceProcessInfo(state->SPID()), 0);
    // Ten attempts; after each of the first nine misses the query is closed for the next wait.
    EXPECT_EQ(opens, 10);
    EXPECT_EQ(closes, 9);
    EXPECT_TRUE(process.Active());
    EXPECT_TRUE(process.IsEmpty());
    for (const wchar_t* column : {L"spid", L"hpid", L"Terminal", L"DatabaseName", L"Program"})
        EXPECT_NE(process.FindField(column), nullptr) << column;
}

TEST_F(PoolTest, TheProcessStatementsNameTheQuerysClass)
{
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

TEST_F(PoolTest, TheClientSessionsOfADatabaseAreAskedForByParameter)
{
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

TEST_F(PoolTest, TheClientSessionsAreThoseOfTheSuitesSixClientPrograms)
{
    const struct {
        const wchar_t* program;
        DWORD sessions;
    } cases[] = {
        {L"QuorvelReception", 1}, {L"Cashier", 1},  {L"HotelSetup", 1}, {L"Management", 1}, {L"Marketing", 1},
        {L"DayReports", 1},       {L"Selector", 0}, {L"NightAudit", 0}, {L"Report", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClientSessionsSeenAs(c.program, server_.Folder), c.sessions) << c.program;
}
