// The pool of connection states, the state facade's Get and Drop, and the connection-pool
// component, over real connections to an embedded server.
#include "PoolTestSupport.h"

#include "PoolableComponent.h"
#include "ScopeGuard.h"
#include "Server.h"
#include "SystemTL.h"

namespace {

// Makes the table whose row count shows whether a transaction was committed or rolled back.
void CreateNotes(TDbState* state) { state->Execute(L"CREATE TABLE dbo.Notes (Id int)"); }

}  // namespace

TEST_F(PoolTest, TheDefaultStateIsSharedReadOnlyConnectedOnceAndSilent)
{
    // Listens before the first request, so an announcement of the default state would be caught;
    // none is expected, unlike for named states.
    TStateMessages messages;
    TDbState* first = StateCollection()->Get(daptDbx);
    TDbState* second = StateCollection()->Get(daptDbx);
    EXPECT_EQ(first, second);
    EXPECT_EQ(TXState::GetDefaultState(), first);
    EXPECT_EQ(first->GetTitle(), L"ReadOnly");
    EXPECT_FALSE(first->Writeable());
    EXPECT_TRUE(first->Connected());
    EXPECT_EQ(first->GetSQLConnection()->ConnectionName(), L"0");
    EXPECT_EQ(Scalar(*first, L"SELECT @@LOCK_TIMEOUT"), 1000);  // the defaults were sent
    EXPECT_EQ(first->GetDatabaseName(), L"Hotel");
    EXPECT_EQ(first->GetServerName(), Host());
    EXPECT_EQ(StateCollection()->Count(), 1);
    EXPECT_TRUE(messages.Received.empty());

    // Closed behind the pool's back, it is connected again (with its defaults) on the next request.
    first->SetConnectedValue(false);
    EXPECT_EQ(StateCollection()->Get(daptDbx), first);
    EXPECT_TRUE(first->Connected());
    EXPECT_EQ(Scalar(*first, L"SELECT @@LOCK_TIMEOUT"), 1000);
    EXPECT_TRUE(messages.Received.empty());
}

TEST_F(PoolTest, AReservedStateHasOneTakerAtATime)
{
    TStateMessages messages;
    // The second argument asks for a reserved state, one that belongs to its name alone.
    TDbState* state = StateCollection()->Get(L"X", true, daptDbx);
    EXPECT_TRUE(state->Writeable());
    EXPECT_EQ(state->GetTitle(), L"X");
    ASSERT_EQ(messages.Received.size(), 1u);
    EXPECT_EQ(messages.Received[0].Msg, bmStateCreated);
    EXPECT_EQ(messages.Received[0].Data, state);

    // A second request while the state is held is refused, not queued. After Return the same
    // object is handed out again, and the creation count stays at 1.
    EXPECT_NE(ErrorOf([] { StateCollection()->Get(L"X", true, daptDbx); }).find(L"Reserved item in use"), String::npos);
    StateCollection()->Return(state);
    EXPECT_EQ(StateCollection()->Get(L"X", true, daptDbx), state);
    EXPECT_EQ(messages.Count(bmStateCreated), 1);

    // A range of the same name may not live beside it.
    EXPECT_NE(ErrorOf([] { StateCollection()->Get(L"X", false, daptDbx); }).find(L"BeforeCreateCheck"), String::npos);
}

TEST_F(PoolTest, RangeStatesAreReusedUnderTheNameOfTheirLastTaker)
{
    TStateMessages messages;
    // With false the state is a range state: once returned, it may serve a taker of any other
    // name.
    TDbState* a = StateCollection()->Get(L"A", false, daptDbx);
    EXPECT_EQ(messages.Count(bmStateCreated), 1);
    StateCollection()->Return(a);
    TDbState* b = StateCollection()->Get(L"B", false, daptDbx);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->GetTitle(), L"B");
    EXPECT_EQ(messages.Count(bmStateCreated), 1);

    // The name B is already in use here, but range states may share a name. As no free state is
    // left, a second one is made with a session of its own.
    TDbState* another = StateCollection()->Get(L"B", false, daptDbx);
    EXPECT_NE(another, b);
    EXPECT_TRUE(another->Writeable());
    EXPECT_EQ(messages.Count(bmStateCreated), 2);
    EXPECT_NE(another->GetSPID(), b->GetSPID());
}

TEST_F(PoolTest, TheCapacityCountsEveryStateButTheDefaultStateIsStillAnswered)
{
    SetConnectionPool(std::make_unique<TConnectionPool>(10, L"", 1000, ptNormal));
    EXPECT_EQ(ConnectionPool()->MaxConnections(), 10);
    EXPECT_EQ(ConnectionPool()->PoolType(), ptNormal);
    // Takes the first of the ten places; the nine named states of the loop fill the rest.
    TXState* readOnly = ConnectionPool()->StateGetReadOnly(-1);
    for (int i = 1; i <= 9; ++i)
        ConnectionPool()->StateGet(L"Named" + IntToStr(i), 1000, false, i % 2 == 0, xilDIRTYREAD);
    EXPECT_EQ(StateCollection()->Count(), 10);

    // The tenth named state would be the eleventh in all. The refusal leaves the count at 10, and
    // the default state can still be had because it already exists and needs no new place.
    const String refusal = ErrorOf([] { ConnectionPool()->StateGet(L"Tenth", 1000, false, false, xilDIRTYREAD); });
    EXPECT_NE(refusal.find(L"TStateCollection.Get: Capacity range overflow: Capacity = 10."), String::npos) << refusal;
    EXPECT_EQ(StateCollection()->Count(), 10);
    EXPECT_EQ(ConnectionPool()->StateGetReadOnly(-1), readOnly);
}

TEST_F(PoolTest, AStateInATransactionCannotBeReturned)
{
    TDbState* state = StateCollection()->Get(L"T", true, daptDbx);
    state->BeginTrans();
    EXPECT_EQ(ErrorOf([&] { StateCollection()->Return(state); }),
              L"TStateCollection.Return: You cannot drop a state (T) which is in a transaction!");
    // The refused return leaves the state marked as taken. It is free only after the rollback and
    // a second Return.
    EXPECT_TRUE(dynamic_cast<TStateItem*>(state->PoolStateItem())->PoolMeta()->InUse());
    state->RollBack();
    StateCollection()->Return(state);
    EXPECT_FALSE(dynamic_cast<TStateItem*>(state->PoolStateItem())->PoolMeta()->InUse());
}

TEST_F(PoolTest, AStateThatFailedToConnectIsFreeAgain)
{
    const String wrong = L"not the password";
    const struct {
        const char* title;
        // A function and not a ready meta, because Get takes the meta over and each attempt needs
        // a new one.
        std::function<std::unique_ptr<TPoolMeta>()> meta;
    } cases[] = {
        {"range",
         [&] { return StateCollection()->Write(L"W", Host(), L"Hotel", TEmbeddedScratchServer::Login, wrong); }},
        {"reserved",
         [&] { return StateCollection()->Reserve(L"R", Host(), L"Hotel", TEmbeddedScratchServer::Login, wrong); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TStateMessages messages;
        // The pool is not emptied between the two cases, so the count is compared with its value
        // before the case. It also serves as the index of the item the case adds, since new items
        // go to the end.
        const int before = StateCollection()->Count();
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_NE(ErrorOf([&] { StateCollection()->Get(c.meta(), daptDbx); }).find(L"Login failed for user"),
                      String::npos);
        EXPECT_EQ(StateCollection()->Count(), before + 1);  // one item, tried again each time
        // A failed login must not leave the item marked as taken, or the next attempt could not
        // use it again.
        EXPECT_FALSE(StateCollection()->Items(before)->PoolMeta()->InUse());
        EXPECT_TRUE(messages.Received.empty());
    }
}

TEST_F(PoolTest, ANamedStateWhoseFirstConnectionFailedIsAnnouncedWhenItConnects)
{
    // Made before the message recorder, so its own announcement is not among the messages counted
    // below.
    TXState* maker = TXState::Get(L"Maker", nullptr, false, true);
    TStateMessages messages;
    // Names a database that does not exist until the maker creates it: the first request fails and
    // the second, with the same values, connects.
    const auto meta = [&] {
        return StateCollection()->Reserve(L"Late", Host(), L"Later", TEmbeddedScratchServer::Login,
                                          TEmbeddedScratchServer::Password);
    };
    EXPECT_NE(ErrorOf([&] { StateCollection()->Get(meta(), daptDbx); }), L"(no error)");  // no database yet
    EXPECT_TRUE(messages.Received.empty());

    maker->Execute(L"CREATE DATABASE Later");
    TDbState* late = StateCollection()->Get(meta(), daptDbx);
    // The announcement waits for the first successful connection, so the failed request sent none
    // and this one sends exactly one.
    ASSERT_EQ(messages.Count(bmStateCreated), 1);
    EXPECT_EQ(messages.Received.back().Data, late);

    // Taken and connected again, it is not announced again.
    StateCollection()->Return(late);
    // Closes the connection while the state lies free in the pool. The next request reconnects it,
    // but a reconnection is not a creation and the count stays 1.
    late->SetConnectedValue(false);
    EXPECT_EQ(StateCollection()->Get(meta(), daptDbx), late);
    EXPECT_TRUE(late->Connected());
    EXPECT_EQ(messages.Count(bmStateCreated), 1);
}

TEST_F(PoolTest, EveryStateAnswersTheDatabaseOfTheCurrentParameterSet)
{
    TDbState* hotel = StateCollection()->Get(daptDbx);
    TXState::Get(L"Maker", nullptr, false, true)->Execute(L"CREATE DATABASE Other");
    // A state for a meta of another database makes that set the current one.
    TDbState* other =
        StateCollection()->Get(StateCollection()->Reserve(L"Other", Host(), L"Other", TEmbeddedScratchServer::Login,
                                                          TEmbeddedScratchServer::Password),
                               daptDbx);
    EXPECT_EQ(StateCollection()->DBUserList()->Count(), 2);
    // Each session stays in the database it was opened on, although both states answer "Other" as
    // their database name. To learn where a session really runs, ask the server, not
    // GetDatabaseName.
    EXPECT_EQ(Scalar(*hotel, L"SELECT CASE WHEN db_name() = 'Hotel' THEN 1 ELSE 0 END"), 1);
    EXPECT_EQ(Scalar(*other, L"SELECT CASE WHEN db_name() = 'Other' THEN 1 ELSE 0 END"), 1);
    EXPECT_EQ(hotel->GetDatabaseName(), L"Other");
    EXPECT_EQ(other->GetDatabaseName(), L"Other");
    EXPECT_EQ(hotel->GetServerName(), Host());
}

TEST_F(PoolTest, AStateForAMetaUsesTheMetasParameterSet)
{
    // All the connection values equal those of the fixture's set, so the existing set is found and
    // used and no second one is added to the list.
    TDbState* state = StateCollection()->Get(
        StateCollection()->Reserve(L"Own", Host(), L"Hotel", TEmbeddedScratchServer::Login, L"dbx-test"), daptDbx);
    EXPECT_EQ(StateCollection()->DBUserList()->Count(), 1);  // the same set as the pool's
    EXPECT_EQ(state->GetTitle(), L"Own");
    EXPECT_TRUE(state->Writeable());
    EXPECT_EQ(state->Params()->Values(L"DbAccessProvider"), L"");
}

TEST_F(PoolTest, OnlyTheDbxProviderHasStates)
{
    EXPECT_EQ(ErrorOf([] { StateCollection()->Get(daptAdo); }),
              L"TStateCollection.Get: No connection state exists for the provider Ado.");
    // The refusal comes before any state is made, so not even the default state is in the
    // collection.
    EXPECT_EQ(StateCollection()->Count(), 0);
}

TEST_F(PoolTest, DestroyingThePoolBroadcastsOnceWhileTheParameterListStillExists)
{
    TStateMessages messages;
    StateCollection()->Get(L"N", false, daptDbx);
    bool listThen = false;
    int itemsThen = 0;
    // Runs during the broadcast, while the collection can still be read. The values are copied out
    // here because the collection is gone by the time the checks below run.
    messages.OnMessage = [&](int msg, void* data) {
        if (msg != bmStatePoolDestroying) return;
        auto* states = static_cast<TStateCollection*>(data);
        listThen = states->DBUserList() != nullptr;
        itemsThen = states->Count();
    };
    // Destroys the pool in the middle of the test, so that the broadcast and what remains
    // afterwards can be checked.
    PoolableCleanup();
    EXPECT_EQ(messages.Count(bmStatePoolDestroying), 1);
    EXPECT_TRUE(listThen);
    EXPECT_EQ(itemsThen, 1);
    EXPECT_EQ(CurrentStateParams(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// TXState.Get and Drop

TEST_F(PoolTest, GetBeginsOneTransactionWhenAsked)
{
    // Asking for a transaction when one is already open does not nest: the third case still ends
    // with a transaction count of 1.
    const struct {
        bool start;
        bool alreadyOpen;
        bool inTransaction;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, true}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " open " << c.alreadyOpen);
        TXState* state = TXState::Get(L"G", nullptr, false, true);
        if (c.alreadyOpen) state->BeginTrans();
        EXPECT_EQ(TXState::Get(L"", state, c.start, false), state);  // a state given is used as it stands
        EXPECT_EQ(state->InTransaction(), c.inTransaction);
        EXPECT_EQ(state->TransactionCount(), c.inTransaction ? 1 : 0);
        // Ends the transaction and returns the state, so the next pass can reserve the name G
        // again.
        TXState::Drop(state, false, false);
    }
    EXPECT_EQ(StateCollection()->Count(), 2);  // the reserved state and the default state
}

TEST_F(PoolTest, DropEndsTheTransactionAndReturnsTheStateUnlessKept)
{
    CreateNotes(TXState::Get(L"Setup", nullptr, false, true));
    // Counts the rows over a session of its own, so it sees what Drop left in the database and not
    // the writer's view.
    TXState* reader = TXState::Get(L"Reader", nullptr, false, true);
    const struct {
        bool commit;
        bool keep;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "commit " << c.commit << " keep " << c.keep);
        TXState* state = TXState::Get(L"D", nullptr, true, false);
        state->Execute(L"INSERT INTO dbo.Notes VALUES (1)");
        TXState::Drop(state, c.commit, c.keep);
        EXPECT_FALSE(state->InTransaction());
        EXPECT_EQ(Scalar(*reader, L"SELECT COUNT(*) FROM dbo.Notes"), c.commit ? 1 : 0);
        // Keeping the state affects only its return to the pool. The transaction has ended in all
        // four cases.
        EXPECT_EQ(dynamic_cast<TStateItem*>(state->PoolStateItem())->PoolMeta()->InUse(), c.keep);
        // A kept state is still taken, so it needs a second Drop without keep; otherwise the next
        // pass would be given another state.
        if (c.keep) TXState::Drop(state, false, false);
        // Empties the table, so each pass starts from 0 rows and expects 1 after a commit and 0
        // after a rollback.
        reader->Execute(L"DELETE FROM dbo.Notes");
    }
}

TEST_F(PoolTest, DropLeavesNilAndTheDefaultStateAlone)
{
    // A null state is simply accepted. The count of 0 shows that the call does not create the
    // default state either.
    TXState::Drop(nullptr, true, false);
    EXPECT_EQ(StateCollection()->Count(), 0);

    TXState* readOnly = TXState::GetDefaultState();
    // The transaction is opened by hand so that the Drop below has something it could commit. It
    // stays open, and the test has to roll it back itself.
    readOnly->BeginTrans();
    TXState::Drop(readOnly, true, false);  // no commit, no refusal
    EXPECT_TRUE(readOnly->InTransaction());
    readOnly->RollBack();
}

TEST_F(PoolTest, ACommitThatFailsStillReturnsTheStateAndRaises)
{
    TXState* state = TXState::Get(L"Severed", nullptr, true, true);
    // Read before the session is ended, while the state can still answer.
    const int spid = state->SPID();
    TXState* killer = TXState::Get(L"Killer", nullptr, false, true);
    // The outcome is checked on its own, so that a KILL that did not work is not mistaken for a
    // fault of the commit below.
    const String kill = ErrorOf([&] { killer->Execute(L"KILL " + IntToStr(spid)); });
    ASSERT_EQ(kill, L"(no error)");

    EXPECT_NE(ErrorOf([&] { TXState::Drop(state, true, false); }), L"(no error)");
    // The error reaches the caller, yet the state is already back in the pool, so a lost
    // connection does not keep its place taken for good.
    EXPECT_FALSE(dynamic_cast<TStateItem*>(state->PoolStateItem())->PoolMeta()->InUse());
}

// ---------------------------------------------------------------------------------------------
// The connection-pool component

TEST_F(PoolTest, TheComponentForwardsToTheStates)
{
    // A local component, not set as the application's pool. It works on the same shared states,
    // which is why its read-only state is the default state.
    TConnectionPool pool(10, L"", 1000, ptNormal);
    TXState* readOnly = pool.StateGetReadOnly(-1);
    EXPECT_EQ(readOnly, TXState::GetDefaultState());
    EXPECT_EQ(pool.GetDatabaseName(), L"Hotel");
    EXPECT_EQ(pool.GetServerName(), Host());
    EXPECT_TRUE(pool.IsDefaultConnectionAlive(false));
    // Date values count in days, so the tolerance of 1.0 is one whole day.
    EXPECT_NEAR(TConnectionPool::GetServerDateTime(), Now(), 1.0);

    TXState* state = pool.StateGet(L"Writer", 0, true, true, xilREADCOMMITTED);
    EXPECT_TRUE(state->InTransaction());
    // The session can be asked for by state or by connection, and both ways have to agree with the
    // server.
    EXPECT_EQ(pool.GetSPID(state), Scalar(*state, L"SELECT @@spid"));
    EXPECT_EQ(pool.GetSPID(state->SQLConnection()), state->SPID());
    EXPECT_TRUE(pool.InUse(state->SQLConnection()));
    EXPECT_TRUE(pool.IsConnectionAlive(state->SQLConnection()));
    // The flag is false here and true further down; between the two, the same state starts a new
    // transaction without being taken again.
    pool.StateTransactionEnd(state, false);
    EXPECT_FALSE(state->InTransaction());
    pool.StateTransactionStart(state);
    EXPECT_TRUE(state->InTransaction());
    pool.StateTransactionEnd(state, true);
    // Frees the state by its connection. The connection object lives on with the pooled state, so
    // it can still be asked about on the next line.
    pool.DropConnection(state->SQLConnection());
    EXPECT_FALSE(pool.InUse(state->SQLConnection()));

    // A connection that belongs to no state gets 0 or false as its answer, not an error.
    TSQLConnection stranger(nullptr);
    EXPECT_EQ(pool.GetSPID(&stranger), 0);
    EXPECT_FALSE(pool.InUse(&stranger));
    EXPECT_FALSE(pool.IsConnectionAlive(&stranger));

    // These three ways of getting a connection exist but are refused, all with the same text,
    // whatever their arguments.
    for (const auto& refused : std::vector<std::function<void()>>{[&] { pool.GetConnection(L"x", 0); },
                                                                  [&] { pool.GetConnectionReadonly(0); },
                                                                  [&] {
                                                                      bool update = false;
                                                                      pool.GetConnection_(L"x", true, false, 0, update);
                                                                  }})
        EXPECT_EQ(ErrorOf(refused), L"TConnectionPool.GetConnection: Unsupported method");
}

TEST_F(PoolTest, StateReserveTellsWhetherTheNameIsFree)
{
    TConnectionPool pool(10, L"", 1000, ptNormal);
    // Only asks: the name is not held by this call, so the StateGet that follows can take it.
    EXPECT_TRUE(pool.StateReserve(L"Install"));
    TXState* taken = pool.StateGet(L"Install", 0, true, true, xilDIRTYREAD);
    // A name in use gives false and not the error that a second request for the state would raise.
    EXPECT_FALSE(pool.StateReserve(L"Install"));
    EXPECT_TRUE(taken->InTransaction());  // left as it was
    pool.StateDrop(taken, false);
    EXPECT_TRUE(pool.StateReserve(L"Install"));
}

TEST_F(PoolTest, ACustomPoolConnectsWithTheGivenParameterSet)
{
    PoolableCleanup();  // a pool without the fixture's set
    auto pool = TConnectionPool::CreateCustom(4, Host(), L"Hotel", TEmbeddedScratchServer::Login,
                                              TEmbeddedScratchServer::Password, 1000);
    EXPECT_EQ(pool->PoolType(), ptCustom);
    // The first argument of CreateCustom becomes the capacity of the shared collection of states.
    EXPECT_EQ(StateCollection()->Capacity(), 4);
    EXPECT_TRUE(pool->StateGetReadOnly(-1)->Connected());
}

// Each value of a custom pool reaches its parameter whole: a password holding a ";", a blank, a
// quote or a parameter of its own logs in with exactly that password, on the database given.
TEST_F(PoolTest, ACustomPoolsValuesStayWhole)
{
    const String passwords[] = {L"p;w", L"p w", L"pw;Database=Other", L"pw;", L"\"p;w\""};
    {
        // The logins are made directly on the server's folder, in a scope of their own, so this
        // server object is gone before the pools connect. The database Other has to exist: if the
        // third password were split at its semicolon, the login could end up there.
        auto server = engine::Server::Open(StringToUtf8(server_.Folder));
        server->CreateDatabase("Other");
        for (size_t i = 0; i < std::size(passwords); ++i)
            server->CreateLogin("user" + std::to_string(i), StringToUtf8(passwords[i]));
    }
    for (size_t i = 0; i < std::size(passwords); ++i) {
        SCOPED_TRACE(passwords[i]);
        PoolableCleanup();  // a pool of this set alone
        auto pool = TConnectionPool::CreateCustom(4, Host(), L"Hotel", L"user" + IntToStr(static_cast<int>(i)),
                                                  passwords[i], 1000);
        std::vector<String> database;
        EXPECT_EQ(ErrorOf([&] { database = RowsOf(pool->StateGetReadOnly(-1), L"SELECT DB_NAME()"); }),
                  L"(no error)");
        EXPECT_EQ(database, std::vector<String>{L"Hotel"});
        // Server, database, user and password make four parameters. A value split into a further
        // parameter would raise the count.
        EXPECT_EQ(StateCollection()->DBUserList()->Current()->Params()->Count(), 4);
    }
}

TEST_F(PoolTest, TheModuleFreesTheApplicationsPoolButNotTheStates)
{
    SetConnectionPool(std::make_unique<TConnectionPool>(10, L"", 1000, ptNormal));
    TXState* state = ConnectionPool()->StateGetReadOnly(-1);
    // Frees only the component. The states belong to their own collection, so the pointer fetched
    // before is still the default state afterwards.
    ConnectionPoolComponentCleanup();
    EXPECT_EQ(ConnectionPool(), nullptr);
    EXPECT_EQ(TXState::GetDefaultState(), state);
}

// Every refusal of the pool of states and of the component pool says what was refused, but never
// the password of the connection: such texts reach the crash report and the stored error log.
TEST_F(PoolTest, NoRefusalOfThePoolsNamesThePassword)
{
    const String password = TEmbeddedScratchServer::Password;
    // Four places: Night, Busy, Last and the default state fill them, so the request for Fifth
    // finds no room.
    StateCollection()->SetCapacity(4);
    TXState* night = TXState::Get(L"Night", nullptr, false, true);
    TXState::Get(L"Busy", nullptr, false, false);
    TXState::Get(L"Last", nullptr, false, true);  // with the default state the pool is full
    TComponentCollection* components = ComponentCollection();
    TXState* readOnly = TXState::GetDefaultState();
    // Fills the component collection as well, so that the request for Q50 in the table is refused.
    for (int i = 0; i < 50; ++i) components->Put(L"Q" + IntToStr(i), new TBaseQuery(GetPool(), readOnly), true);
    TDataSource source(nullptr);

    const struct {
        const char* name;
        std::function<void()> refused;
    } refusals[] = {
        {"reserved state in use", [] { TXState::Get(L"Night", nullptr, false, true); }},
        {"range state beside a reserved one of its name", [] { TXState::Get(L"Night", nullptr, false, false); }},
        {"no room for a state", [] { TXState::Get(L"Fifth", nullptr, false, false); }},
        {"a state in a transaction returned",
         [&] {
             // The guard rolls back while the error of Return leaves the function, so Night is not
             // still in a transaction when the later cases run.
             night->BeginTrans();
             const TScopeExit rollBack([&] { night->RollBack(); });
             StateCollection()->Return(night);
         }},
        {"another provider", [] { StateCollection()->Get(daptAdo); }},
        {"a reserved state of a meta",
         [&] {
             // The meta carries the password itself, and the refusal is raised because Night is
             // still reserved.
             StateCollection()->Get(
                 StateCollection()->Reserve(L"Night", Host(), L"Hotel", TEmbeddedScratchServer::Login, password),
                 daptDbx);
         }},
        {"no room for a component", [&] { components->Get<TBaseQuery>(L"Q50", readOnly); }},
        {"a component of another class", [&] { components->Put(L"Source", &source, true); }},
        {"a component of another class asked for", [&] { components->Get<TDataSource>(L"Source", readOnly); }},
        {"a component without a state", [&] { components->Get<TBaseQuery>(L"Q0", nullptr); }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const String text = ErrorOf(refusal.refused);
        // Without this check a case that raised nothing would pass, as the text for no error does
        // not hold the password either.
        EXPECT_NE(text, L"(no error)");
        EXPECT_EQ(text.find(password), String::npos) << text;
    }
}
