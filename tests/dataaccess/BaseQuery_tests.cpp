// The base query on connection states: which connection it runs on, when it is prepared again,
// and the session values it reads.
#include "PoolTestSupport.h"

#include "DataComponents.h"

namespace {

// Counts how often the driver's command is made.
class TCountingQuery : public TBaseQuery {
public:
    using TBaseQuery::TBaseQuery;
    int Prepares = 0;

protected:
    // Counts before it calls the base method, so an attempt that raises is counted too.
    void PrepareStatement() override
    {
        ++Prepares;
        TBaseQuery::PrepareStatement();
    }
};

// Tells which server session a query really runs on, since @@spid is answered by the connection
// that executes it. It replaces the query's SQL text and leaves the query closed.
int OpenSpid(TBaseQuery& query)
{
    query.SQL()->SetText(L"SELECT @@spid");
    query.Open();
    const int spid = query.Fields()[0]->AsInteger();
    query.Close();
    return spid;
}

}  // namespace

TEST_F(PoolTest, ANewQueryRunsOnTheDefaultStateWithoutMetadata)
{
    // No state is given, so the query falls back to the default one; metadata is off there and on
    // for the named state below.
    TBaseQuery query(nullptr, nullptr);
    TXState* readOnly = TXState::GetDefaultState();
    EXPECT_EQ(query.State(), readOnly);
    EXPECT_EQ(query.SQLConnection(), readOnly->SQLConnection());
    EXPECT_FALSE(query.GetMetadata());
    EXPECT_FALSE(query.ActiveExt());
    EXPECT_EQ(query.Provider(), nullptr);
    EXPECT_EQ(OpenSpid(query), readOnly->SPID());

    TXState* named = TXState::Get(L"Q", nullptr, false, true);
    TBaseQuery onNamed(nullptr, named);
    EXPECT_TRUE(onNamed.GetMetadata());
    EXPECT_EQ(OpenSpid(onNamed), named->SPID());

    // Through a class reference the descendant itself is made, on the state given.
    std::unique_ptr<TBaseQuery> made(TClassRef<TBaseQuery>(ClassOf<TExtSQLQuery>()).Create(nullptr, named));
    EXPECT_EQ(made->ClassName(), L"TExtSQLQuery");
    EXPECT_EQ(made->State(), named);
}

TEST_F(PoolTest, AQueryIsPreparedAgainOnlyWhenItsConnectionChanges)
{
    TXState* first = TXState::Get(L"First", nullptr, false, true);
    TXState* second = TXState::Get(L"Second", nullptr, false, true);
    TCountingQuery query(nullptr);
    query.SQL()->SetText(L"SELECT @@spid");
    // The first preparation, on the default state, is the 1 from which the totals in the table
    // below go on.
    query.SetPrepared(true);
    ASSERT_EQ(query.Prepares, 1);

    // The number is the running total after the move, not the count of that move: going to the
    // same state a second time leaves it at 2.
    const struct {
        const char* title;
        TXState* state;
        int prepares;
    } moves[] = {
        {"to a named state", first, 2},
        {"to the same state", first, 2},
        {"to another state", second, 3},
        {"back to the default state", TXState::GetDefaultState(), 4},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.title);
        query.SetState(move.state);
        // The query is prepared again within SetState itself, before anything opens it.
        EXPECT_TRUE(query.Prepared());
        EXPECT_EQ(query.Prepares, move.prepares);
        EXPECT_EQ(query.SQLConnection(), move.state->SQLConnection());
        EXPECT_EQ(query.GetMetadata(), move.state != TXState::GetDefaultState());
        query.Open();
        EXPECT_EQ(query.Fields()[0]->AsInteger(), move.state->SPID());
        query.Close();
    }

    // An unprepared query stays unprepared when it moves.
    TCountingQuery idle(nullptr);
    idle.SQL()->SetText(L"SELECT 1");
    idle.SetState(first);
    EXPECT_FALSE(idle.Prepared());
    EXPECT_EQ(idle.Prepares, 0);
}

TEST_F(PoolTest, AConnectionSetDirectlyIsRefusedAfterTheChange)
{
    TXState* named = TXState::Get(L"Direct", nullptr, false, true);
    TBaseQuery query(nullptr);
    // The error is raised only once the connection has been taken over. Afterwards the query has
    // the new connection and metadata setting while State still answers the default state.
    EXPECT_EQ(ErrorOf([&] { query.SetSQLConnection(named->SQLConnection()); }),
              L"TBaseQuery.SetConnection: Do not use SQLConnection directly!");
    EXPECT_EQ(query.SQLConnection(), named->SQLConnection());
    EXPECT_TRUE(query.GetMetadata());
    EXPECT_EQ(query.State(), TXState::GetDefaultState());
}

TEST_F(PoolTest, IdentityAndRowCountAreThoseOfTheStatesLastStatement)
{
    TXState* state = TXState::Get(L"Writer", nullptr, false, true);
    state->Execute(L"CREATE TABLE dbo.Rooms (Id int IDENTITY(1,1) PRIMARY KEY, Name varchar(10))");
    state->Execute(L"CREATE TABLE dbo.Plain (Name varchar(10))");
    TBaseQuery query(nullptr, state);

    // The order of the cases matters. The UPDATE touches the two rows inserted before it and
    // leaves the last identity at 2; the insert into a table without an identity column then
    // clears it.
    const struct {
        const wchar_t* sql;
        int rowCount;
        bool identityFound;
        int identity;
    } cases[] = {
        {L"INSERT INTO dbo.Rooms (Name) VALUES ('a')", 1, true, 1},
        {L"INSERT INTO dbo.Rooms (Name) VALUES ('b')", 1, true, 2},
        {L"UPDATE dbo.Rooms SET Name = 'x'", 2, true, 2},
        {L"INSERT INTO dbo.Plain (Name) VALUES ('c')", 1, false, 0},  // no identity: NULL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql);
        state->Execute(c.sql);
        // A value that no case expects, so an output left unwritten would fail the comparison.
        // When no identity is found, the output is set to 0, not left at -7.
        int rowCount = -7;
        EXPECT_TRUE(query.GetRowCount(rowCount));
        EXPECT_EQ(rowCount, c.rowCount);
        int identity = -7;
        EXPECT_EQ(query.GetIdentity(identity), c.identityFound);
        EXPECT_EQ(identity, c.identity);
    }
}
