// The server program of a data folder (qvserver), started as a process of its own and reached
// over the loopback address by this repository's client of the protocol and by FreeTDS's tsql.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "Client.h"
#include "FolderClaim.h"
#include "ProbeProcess.h"
#include "RemoteSession.h"
#include "ServerLauncher.h"
#include "TestServer.h"

namespace {

using namespace std::chrono_literals;
using tds::ReplyItem;

// The server program: beside the test program in the Windows build, where the build puts it natively.
std::string ServerProgram()
{
#ifdef _WIN32
    return (ProbeProgram().parent_path() / L"qvserver.exe").string();
#else
    return QV_SERVER_PROGRAM;
#endif
}

// How long the servers of these tests wait after their last session.
constexpr auto kIdle = 3s;

// A data folder with login "tester" and database "test", served by a qvserver process that
// ends kIdle after its last session.
class ServerProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_.server.reset();  // the folder is the server process's from here
        process_ = Start();
        port_ = WaitForPort();
        ASSERT_NE(port_, 0) << "the server published no port";
    }

    std::unique_ptr<ProbeProcess> Start()
    {
        return std::make_unique<ProbeProcess>(
            ServerProgram(), std::vector<std::string>{data_.Folder(), "--idle-seconds", std::to_string(kIdle.count())});
    }

    // A new process under Wine on a busy machine can take many seconds to publish its port; the
    // limit only catches a server that never does.
    uint16_t WaitForPort()
    {
        const auto deadline = std::chrono::steady_clock::now() + 90s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto port = server::RunningServerPort(data_.Folder())) return *port;
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }

    std::unique_ptr<tds::Client> Connect(const std::string& password = "pw", uint32_t version = tds::kTds74)
    {
        tds::Login7 login;
        login.tdsVersion = version;
        login.hostName = "host1";
        login.userName = "tester";
        login.password = password;
        login.appName = "tds_tests";
        login.database = "test";
        return tds::Client::Connect(port_, login);
    }

    static tds::RpcParam param(std::string name, tds::TypeCode code, uint32_t length, engine::Value v, bool output = false)
    {
        tds::RpcParam p;
        p.name = std::move(name);
        p.type.code = code;
        p.type.maxLength = length;
        p.value = std::move(v);
        p.output = output;
        return p;
    }

    static std::vector<const ReplyItem*> Of(const std::vector<ReplyItem>& items, ReplyItem::Kind kind)
    {
        std::vector<const ReplyItem*> out;
        for (const ReplyItem& i : items)
            if (i.kind == kind) out.push_back(&i);
        return out;
    }

    static const ReplyItem& OnlyResult(const std::vector<ReplyItem>& items)
    {
        const auto sets = Of(items, ReplyItem::Kind::ResultSet);
        EXPECT_EQ(sets.size(), 1u);
        static const ReplyItem none;
        return sets.empty() ? none : *sets[0];
    }

    TestServer data_;
    std::unique_ptr<ProbeProcess> process_;
    uint16_t port_ = 0;
};

TEST_F(ServerProcessTest, LoginIsCheckedAndAWrongPasswordRefused)
{
    auto client = Connect();
    EXPECT_EQ(client->Database(), "test");
    EXPECT_EQ(client->TdsVersion(), tds::kTds74);
    try {
        Connect("wrong");
        FAIL() << "a wrong password logged in";
    } catch (const tds::ClientError& e) {
        EXPECT_EQ(e.Number(), 18456);
        EXPECT_STREQ(e.what(), "Login failed for user 'tester'.");
    }
}

TEST_F(ServerProcessTest, BatchesAnswerResultSetsRowCountsMessagesAndErrors)
{
    for (const uint32_t version : {tds::kTds71, tds::kTds72, tds::kTds73, tds::kTds74}) {
        SCOPED_TRACE(version >> 24);
        auto client = Connect("pw", version);
        client->Execute("IF OBJECT_ID('T') IS NOT NULL DROP TABLE T");
        const auto items = client->Execute(
            "CREATE TABLE T (Id int PRIMARY KEY, Name nvarchar(20) NULL, Price decimal(10,2), At datetime)\n"
            "INSERT INTO T VALUES (1, N'Ærø', 12.5, '2024-01-02 03:04:05.007'), (2, NULL, -1, '1900-01-01')\n"
            "PRINT 'hello'\n"
            "SELECT Id, Name, Price, At FROM T ORDER BY Id\n"
            "SELECT 1/0 AS x\n");
        const ReplyItem& set = OnlyResult(items);
        ASSERT_EQ(set.columns.size(), 4u);
        EXPECT_EQ(set.columns[1].name, "Name");
        EXPECT_EQ(set.columns[2].type.code, tds::TypeCode::DecimalN);
        ASSERT_EQ(set.rows.size(), 2u);
        EXPECT_EQ(set.rows[0][1], engine::Value::Text("Ærø"));
        EXPECT_DOUBLE_EQ(set.rows[0][2].AsDouble(), 12.5);
        EXPECT_EQ(set.rows[0][3], engine::Value::Text("2024-01-02 03:04:05.007"));
        EXPECT_TRUE(set.rows[1][1].IsNull());
        bool counted = false;
        for (const ReplyItem* d : Of(items, ReplyItem::Kind::Done))
            counted = counted || ((d->doneStatus & tds::kDoneCount) && d->rowCount == 2);
        EXPECT_TRUE(counted) << "no DONE counted the two inserted rows";
        const auto messages = Of(items, ReplyItem::Kind::Message);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0]->message.text, "hello");
        EXPECT_FALSE(messages[0]->message.isError);
        EXPECT_EQ(messages[1]->message.number, 8134);
        EXPECT_EQ(messages[1]->message.severity, 16);
        EXPECT_EQ(messages[1]->message.line, 5);
        EXPECT_EQ(messages[1]->message.server, "QVSERVER");
    }
}

TEST_F(ServerProcessTest, ParameterisedStatementsAsClientsSendThem)
{
    auto client = Connect();
    client->Execute("CREATE TABLE P (Id int, Name varchar(20), At datetime)");
    auto text = [&](std::string name, std::string v) {
        return param(std::move(name), tds::TypeCode::NVarChar, 8000, engine::Value::Text(std::move(v)));
    };
    // sp_executesql by number, with an output parameter and a datetime2 a newer client sends.
    tds::RpcCall exec;
    exec.procId = static_cast<uint16_t>(tds::SystemProc::ExecuteSql);
    exec.params = {text("", "INSERT INTO P VALUES (@P1, @P2, @P3) SELECT @P4 = COUNT(*) FROM P"),
                   text("", "@P1 int, @P2 varchar(20), @P3 datetime2(3), @P4 int OUTPUT"),
                   param("@P1", tds::TypeCode::IntN, 4, engine::Value::Int(7)),
                   text("@P2", "Hansen ' x"),
                   param("@P3", tds::TypeCode::DateTimeN, 8, engine::Value::Text("2024-05-06 07:08:09.000")),
                   param("@P4", tds::TypeCode::IntN, 4, engine::Value::Null(), true)};
    auto items = client->Call(exec);
    const auto values = Of(items, ReplyItem::Kind::ReturnValue);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0]->name, "@P4");
    EXPECT_EQ(values[0]->value, engine::Value::Int(1));
    EXPECT_TRUE(Of(items, ReplyItem::Kind::ResultSet).empty()) << "the outputs' select reached the client";
    EXPECT_EQ(items.back().doneToken, tds::Token::DoneProc);

    // sp_prepare, sp_execute twice, sp_unprepare.
    tds::RpcCall prepare;
    prepare.procId = static_cast<uint16_t>(tds::SystemProc::Prepare);
    prepare.params = {param("@handle", tds::TypeCode::IntN, 4, engine::Value::Null(), true), text("", "@P1 int"),
                      text("", "SELECT Name, At FROM P WHERE Id = @P1")};
    items = client->Call(prepare);
    ASSERT_EQ(Of(items, ReplyItem::Kind::ReturnValue).size(), 1u);
    const engine::Value handle = Of(items, ReplyItem::Kind::ReturnValue)[0]->value;
    for (int id : {7, 8}) {
        tds::RpcCall execute;
        execute.procId = static_cast<uint16_t>(tds::SystemProc::Execute);
        execute.params = {param("", tds::TypeCode::IntN, 4, handle), param("", tds::TypeCode::IntN, 4, engine::Value::Int(id))};
        const auto reply = client->Call(execute);
        const ReplyItem& set = OnlyResult(reply);
        ASSERT_EQ(set.rows.size(), id == 7 ? 1u : 0u);
        if (id == 7) {
            EXPECT_EQ(set.rows[0][0], engine::Value::Text("Hansen ' x"));
            EXPECT_EQ(set.rows[0][1], engine::Value::Text("2024-05-06 07:08:09.000"));
        }
    }
    tds::RpcCall unprepare;
    unprepare.procId = static_cast<uint16_t>(tds::SystemProc::Unprepare);
    unprepare.params = {param("", tds::TypeCode::IntN, 4, handle)};
    client->Call(unprepare);
    tds::RpcCall stale;
    stale.procId = static_cast<uint16_t>(tds::SystemProc::Execute);
    stale.params = {param("", tds::TypeCode::IntN, 4, handle)};
    const auto staleReply = client->Call(stale);
    const auto refused = Of(staleReply, ReplyItem::Kind::Message);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]->message.number, 8179);
}

TEST_F(ServerProcessTest, ProcedureByNameAnswersItsStatusAndOutputs)
{
    auto client = Connect();
    client->Execute("CREATE PROCEDURE Next @Series varchar(10), @Value int OUTPUT AS SET @Value = LEN(@Series) RETURN 3");
    tds::RpcCall call;
    call.procedure = "dbo.Next";
    call.params = {param("@Series", tds::TypeCode::BigVarChar, 10, engine::Value::Text("abcd")),
                   param("@Value", tds::TypeCode::IntN, 4, engine::Value::Null(), true)};
    const auto items = client->Call(call);
    ASSERT_EQ(Of(items, ReplyItem::Kind::ReturnStatus).size(), 1u);
    EXPECT_EQ(Of(items, ReplyItem::Kind::ReturnStatus)[0]->returnStatus, 3);
    ASSERT_EQ(Of(items, ReplyItem::Kind::ReturnValue).size(), 1u);
    EXPECT_EQ(Of(items, ReplyItem::Kind::ReturnValue)[0]->value, engine::Value::Int(4));

    call.procedure = "Next; DROP TABLE x";
    const auto refusedReply = client->Call(call);
    const auto refused = Of(refusedReply, ReplyItem::Kind::Message);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]->message.number, 40000);
}

// Transaction manager requests, as ODBC drivers switch autocommit with them: a begin, a commit
// that begins the next transaction at once, a rollback; each start and end of the outermost
// transaction told with its descriptor; an end without a transaction and a distributed
// transaction refused.
TEST_F(ServerProcessTest, TransactionRequestsBeginCommitAndRollBack)
{
    auto client = Connect();
    client->Execute("CREATE TABLE X (I int)");
    const auto request = [](tds::TransactionRequestType type, bool beginNext = false, uint8_t isolation = 0) {
        tds::TransactionRequest r;
        r.type = static_cast<uint16_t>(type);
        r.beginNext = beginNext;
        r.isolation = isolation;
        return r;
    };
    // The transaction changes a reply tells, as (type, descriptor).
    const auto changes = [&](const std::vector<ReplyItem>& items) {
        std::vector<std::pair<int, uint64_t>> out;
        for (const ReplyItem* i : Of(items, ReplyItem::Kind::EnvChange))
            if (i->envType >= 8 && i->envType <= 10) out.emplace_back(i->envType, i->transaction);
        return out;
    };
    const auto count = [&] { return OnlyResult(client->Execute("SELECT COUNT(*) FROM X")).rows[0][0].AsInt(); };

    auto items = client->Transaction(request(tds::TransactionRequestType::Begin, false, 2));
    auto told = changes(items);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, 8);
    const uint64_t first = told[0].second;
    EXPECT_NE(first, 0u);
    EXPECT_TRUE(items.back().doneStatus & tds::kDoneInTransaction);
    client->Execute("INSERT INTO X VALUES (1)");

    told = changes(client->Transaction(request(tds::TransactionRequestType::Commit, true)));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], std::make_pair(9, first));
    EXPECT_EQ(told[1].first, 8);
    EXPECT_NE(told[1].second, first);
    client->Execute("INSERT INTO X VALUES (2)");
    EXPECT_EQ(count(), 2);

    told = changes(client->Transaction(request(tds::TransactionRequestType::Rollback)));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, 10);
    EXPECT_EQ(count(), 1) << "the rollback kept the row of the transaction it ended";
    EXPECT_EQ(OnlyResult(client->Execute("SELECT @@TRANCOUNT")).rows[0][0], engine::Value::Int(0));

    for (const uint16_t refused : {uint16_t(tds::TransactionRequestType::Commit), uint16_t(0)}) {
        SCOPED_TRACE(refused);
        tds::TransactionRequest r;
        r.type = refused;
        items = client->Transaction(r);
        const auto messages = Of(items, ReplyItem::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0]->message.number, refused ? 3902 : 40000);
        EXPECT_TRUE(changes(items).empty());
    }
}

// The catalog call of ODBC's SQLProcedureColumns, as FreeTDS sends it: the return value and the
// parameters in order, with SQL Server's type names and ODBC's types, sizes and directions.
TEST_F(ServerProcessTest, ProcedureColumnsAnswerTheCatalogsParameters)
{
    auto client = Connect();
    client->Execute("CREATE PROCEDURE Next @Series varchar(10), @Amount money OUTPUT, @Label nvarchar(20) OUTPUT, "
                    "@At datetime AS RETURN 3");
    const auto text = [](std::string name, std::string v) {
        return param(std::move(name), tds::TypeCode::NVarChar, 8000, engine::Value::Text(std::move(v)));
    };
    tds::RpcCall call;
    call.procedure = "sp_sproc_columns";
    call.params = {text("@procedure_owner", "dbo"), text("@procedure_name", "Next"),
                   param("@ODBCVer", tds::TypeCode::IntN, 4, engine::Value::Int(3))};
    const auto reply = client->Call(call);
    const ReplyItem& set = OnlyResult(reply);
    ASSERT_EQ(set.columns.size(), 20u);
    for (const auto& [index, name] : std::vector<std::pair<size_t, std::string>>{
             {3, "COLUMN_NAME"}, {4, "COLUMN_TYPE"}, {6, "TYPE_NAME"}, {7, "PRECISION"}, {9, "SCALE"}})
        EXPECT_EQ(set.columns[index].name, name);
    // Name, direction (5 return value, 1 input, 2 input and output), ODBC type, type name, precision.
    const std::vector<std::vector<engine::Value>> expected = {
        {engine::Value::Text("@RETURN_VALUE"), engine::Value::Int(5), engine::Value::Int(4), engine::Value::Text("int"), engine::Value::Int(10)},
        {engine::Value::Text("@Series"), engine::Value::Int(1), engine::Value::Int(12), engine::Value::Text("varchar"), engine::Value::Int(10)},
        {engine::Value::Text("@Amount"), engine::Value::Int(2), engine::Value::Int(3), engine::Value::Text("money"), engine::Value::Int(19)},
        {engine::Value::Text("@Label"), engine::Value::Int(2), engine::Value::Int(-9), engine::Value::Text("nvarchar"), engine::Value::Int(20)},
        {engine::Value::Text("@At"), engine::Value::Int(1), engine::Value::Int(93), engine::Value::Text("datetime"), engine::Value::Int(23)},
    };
    ASSERT_EQ(set.rows.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(set.rows[r][2], engine::Value::Text("Next;1"));
        const size_t columns[] = {3, 4, 5, 6, 7};
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(set.rows[r][columns[i]], expected[r][i]) << set.columns[columns[i]].name;
    }
    call.params = {text("@procedure_name", "Missing")};
    const auto none = client->Call(call);
    EXPECT_TRUE(OnlyResult(none).rows.empty());
}

TEST_F(ServerProcessTest, CancelStopsALongResultAndTheConnectionGoesOn)
{
    auto client = Connect();
    client->Execute("CREATE TABLE N (I int)\n"
                    "DECLARE @i int SET @i = 0 WHILE @i < 2000 BEGIN INSERT INTO N VALUES (@i) SET @i = @i + 1 END");
    const auto items = client->ExecuteAndCancel("SELECT a.I, b.I FROM N a CROSS JOIN N b");
    EXPECT_TRUE(items.back().doneStatus & tds::kDoneAttention);
    const auto sets = Of(items, ReplyItem::Kind::ResultSet);
    if (!sets.empty()) {
        EXPECT_LT(sets[0]->rows.size(), 4000000u);
    }
    EXPECT_EQ(OnlyResult(client->Execute("SELECT COUNT(*) FROM N")).rows[0][0], engine::Value::Int(2000));
}

TEST_F(ServerProcessTest, ADroppedConnectionsTransactionIsRolledBack)
{
    auto holder = Connect();
    holder->Execute("CREATE TABLE D (I int)");
    holder->Execute("BEGIN TRAN INSERT INTO D VALUES (1)");
    holder.reset();  // the connection drops with its transaction open
    auto other = Connect();
    // The dropped session's write lock is gone: this writes without waiting, and sees no row 1.
    other->Execute("SET LOCK_TIMEOUT 5000");
    const auto items = other->Execute("INSERT INTO D VALUES (2) SELECT I FROM D");
    EXPECT_TRUE(Of(items, ReplyItem::Kind::Message).empty());
    const ReplyItem& set = OnlyResult(items);
    ASSERT_EQ(set.rows.size(), 1u);
    EXPECT_EQ(set.rows[0][0], engine::Value::Int(2));
}

TEST_F(ServerProcessTest, OneServerPerFolderAndItEndsAfterItsLastSession)
{
    {
        auto client = Connect();
        auto second = Start();
        EXPECT_EQ(second->Wait(20s), 3) << "a second server of the folder started";
        std::this_thread::sleep_for(kIdle + 1s);
        EXPECT_FALSE(process_->Wait(0ms)) << "the server ended while a session was connected";
        EXPECT_EQ(OnlyResult(client->Execute("SELECT 1")).rows.size(), 1u);
    }
    EXPECT_EQ(process_->Wait(kIdle + 20s), 0);
    EXPECT_FALSE(server::RunningServerPort(data_.Folder())) << "the claim names an ended server";
}

TEST_F(ServerProcessTest, AStopEndsTheServerWithItsSessions)
{
    auto client = Connect();
    client->Execute("CREATE TABLE S (I int)");
    client->Execute("BEGIN TRAN INSERT INTO S VALUES (1)");
    EXPECT_TRUE(server::StopServer(data_.Folder()));
    EXPECT_EQ(process_->Wait(10s), 0);
    EXPECT_THROW(client->Execute("SELECT 1"), tds::ClientError);
    // The next server answers without the stopped session's transaction, and stays.
    process_ = Start();
    port_ = WaitForPort();
    ASSERT_NE(port_, 0) << "the server published no port";
    const auto reply = Connect()->Execute("SELECT COUNT(*) FROM S");
    EXPECT_EQ(OnlyResult(reply).rows[0][0], engine::Value::Int(0));
}

TEST_F(ServerProcessTest, AClaimFileACrashLeftNamesNoServer)
{
    process_->Kill();
    EXPECT_FALSE(server::RunningServerPort(data_.Folder()));
    std::ofstream(data_.Folder() + "/.qvserver", std::ios::trunc) << "1\n";
    EXPECT_FALSE(server::RunningServerPort(data_.Folder()));
    process_ = Start();
    port_ = WaitForPort();
    ASSERT_NE(port_, 0) << "the server published no port";
    ASSERT_NE(port_, 1);
    auto client = Connect();
    const auto reply = client->Execute("SELECT @@SPID");
    ASSERT_EQ(OnlyResult(reply).rows.size(), 1u);
    EXPECT_EQ(OnlyResult(reply).rows[0][0], engine::Value::Int(client->Spid())) << "the replies name another session";
}

// A text joined to a value of no known type, a parameter or a catalog view's name, reaches the
// client whole: its column is as long as the text's kind, not as the literal.
TEST_F(ServerProcessTest, TextsJoinedToUntypedValuesComeWhole)
{
    auto session = tds::RemoteSession::Connect(port_, {"tester", "pw", "test", "host1", "tds_tests"});
    engine::Collect(*session->Execute("CREATE TABLE Reservations (Id int)"));
    auto rows = session->Execute("SELECT o.name + ';1', ? + N'ab', 'c' + ? FROM sysobjects o WHERE o.name = 'Reservations'",
                                 {{"", engine::Value::Text("a parameter's text")}, {"", engine::Value::Text("longer")}});
    const auto items = engine::Collect(*rows);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].rows.size(), 1u);
    EXPECT_EQ(items[0].rows[0][0], engine::Value::Text("Reservations;1"));
    EXPECT_EQ(items[0].rows[0][1], engine::Value::Text("a parameter's textab"));
    EXPECT_EQ(items[0].rows[0][2], engine::Value::Text("clonger"));
}

// The session a program holds in the server process: the engine's parameters, results that
// stream over many packets, a batch left part way, and a session cut by KILL from another.
TEST_F(ServerProcessTest, RemoteSessionRunsBatchesAsTheEngineDoes)
{
    auto session = tds::RemoteSession::Connect(port_, {"tester", "pw", "test", "host1", "tds_tests"});
    auto all = [](engine::Batch& batch) { return engine::Collect(batch); };
    auto setup = session->Execute("CREATE TABLE R (Id int, Name nvarchar(100))\n"
                                  "INSERT INTO R VALUES (:Id, :Name), (?, ?)\nPRINT 'done'\nSELECT * FROM Nothing",
                                  {{"Id", engine::Value::Int(1)}, {"name", engine::Value::Text("Ærø")},
                                   {"", engine::Value::Int(2)}, {"", engine::Value::Null()}});
    const auto items = all(*setup);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item, engine::Batch::Item::RowCount);
    EXPECT_EQ(items[0].rowCount, 2);
    EXPECT_EQ(items[1].item, engine::Batch::Item::Message);
    EXPECT_EQ(items[1].message.text, "done");
    EXPECT_EQ(items[2].item, engine::Batch::Item::Error);
    EXPECT_EQ(items[2].message.number, 208);
    EXPECT_EQ(items[2].message.line, 4);

    auto fill = session->Execute("DECLARE @i int SET @i = 0 WHILE @i < 3000 BEGIN INSERT INTO R VALUES (@i + 10, REPLICATE(N'x', 90)) SET @i = @i + 1 END");
    all(*fill);
    auto rows = session->Execute("SELECT Id, Name FROM R ORDER BY Id");
    ASSERT_EQ(rows->Next(), engine::Batch::Item::ResultSet);
    ASSERT_EQ(rows->Columns().size(), 2u);
    EXPECT_EQ(rows->Columns()[1].type, engine::SqlType::Of(engine::TypeId::NVarChar, 100));
    ASSERT_TRUE(rows->Fetch());
    EXPECT_EQ(rows->Get(1), engine::Value::Text("Ærø"));
    ASSERT_TRUE(rows->Fetch());
    EXPECT_TRUE(rows->Get(1).IsNull());
    // Left part way: the next batch reads past the rest.
    auto count = session->Execute("SELECT COUNT(*) FROM R");
    const auto counted = all(*count);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].rows[0][0], engine::Value::Int(3002));

    auto killer = tds::RemoteSession::Connect(port_, {"tester", "pw", "test", "host2", "tds_tests"});
    auto kill = killer->Execute("KILL " + std::to_string(session->Spid()));
    for (const auto& item : all(*kill)) EXPECT_NE(item.item, engine::Batch::Item::Error) << item.message.text;
    try {
        auto after = session->Execute("SELECT 1");
        all(*after);
        FAIL() << "a killed session ran a batch";
    } catch (const engine::SqlError& e) {
        EXPECT_EQ(e.Number(), 11);
    }
    EXPECT_THROW(session->Execute("SELECT 1"), engine::SqlError);
}

// Programs that find no server start one; two that start at once find the same one, and it
// ends by itself after its last session.
TEST(ServerLauncher, ProgramsStartingAtOnceFindOneServer)
{
    TestServer data;
    data.server.reset();
    server::LaunchOptions options;
    options.program = ServerProgram();
    options.idle = std::chrono::seconds(1);
    std::unique_ptr<tds::RemoteSession> sessions[2];
    std::string why[2];
    bool reached[2] = {};
    auto reach = [&](int i) {
        reached[i] = server::ReachServer(data.Folder(), options, [&](uint16_t port) {
            try {
                sessions[i] = tds::RemoteSession::Connect(port, {"tester", "pw", "test", "host1", "launcher_test"});
                return true;
            } catch (const engine::SqlError&) {
                return false;
            }
        }, why[i]);
    };
    std::thread first(reach, 0), second(reach, 1);
    first.join();
    second.join();
    ASSERT_TRUE(reached[0]) << why[0];
    ASSERT_TRUE(reached[1]) << why[1];
    // One server: each session sees the other's.
    auto seen = sessions[0]->Execute("SELECT COUNT(*) FROM master..sysprocesses WHERE program_name = 'launcher_test'");
    const auto rows = engine::Collect(*seen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rows[0][0], engine::Value::Int(2));
    seen.reset();
    sessions[0].reset();
    sessions[1].reset();
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i) {
        ended = !server::RunningServerPort(data.Folder());
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(ended) << "the started server did not end after its last session";
}

#ifndef _WIN32
// FreeTDS's tsql, the standard client, runs batches against the server.
TEST_F(ServerProcessTest, FreeTdsTsqlRunsBatches)
{
    const std::string input = data_.Folder() + "/tsql-input.sql";
    std::ofstream(input) << "CREATE TABLE F (Id int, Name nvarchar(20), Amount money, At datetime)\ngo\n"
                            "INSERT INTO F VALUES (1, N'Søren', 12.34, '2024-03-04 05:06:07')\ngo\n"
                            "SELECT Id, Name, Amount, At FROM F\ngo\n"
                            "SELECT * FROM Missing\ngo\nexit\n";
    const std::string command = "TDSVER=7.4 tsql -H 127.0.0.1 -p " + std::to_string(port_) +
                                " -U tester -P pw -D test -o q < " + input + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    pclose(pipe);
    EXPECT_NE(output.find("Søren"), std::string::npos) << output;
    EXPECT_NE(output.find("12.34"), std::string::npos) << output;
    EXPECT_NE(output.find("Mar  4 2024 05:06AM"), std::string::npos) << output;
    EXPECT_NE(output.find("Msg 208"), std::string::npos) << output;
    EXPECT_NE(output.find("Invalid object name 'Missing'."), std::string::npos) << output;
}
#endif

}  // namespace
