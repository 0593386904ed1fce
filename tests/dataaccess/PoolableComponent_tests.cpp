// The pool of shared queries and models: found again by class, instance name and state, refused
// for other classes, bounded, left by a component that is freed elsewhere, and ended by the
// program's clean-up.
#include "PoolTestSupport.h"

#include "BaseMX.h"
#include "DataComponents.h"
#include "ModuleRegistry.h"
#include "PoolableComponent.h"

namespace {

class TProbeModel : public TBaseMX {
public:
    using TBaseMX::TBaseMX;
    TClientDataSet* GetMasterDataset() override { return nullptr; }
    bool ApplyData() override { return true; }
    void DiscardData() override {}
};

// Counts its own destruction.
class TCountedQuery : public TBaseQuery {
public:
    using TBaseQuery::TBaseQuery;
    ~TCountedQuery() override { ++Destroyed; }
    static inline int Destroyed = 0;
};

const String Unsupported = L"Currently only TBaseMX and TBaseQuery or any derived classes supported!";

}  // namespace

TEST_F(PoolTest, PooledComponentsAreFoundByClassNameAndState)
{
    TComponentCollection* pool = ComponentCollection();
    TXState* readOnly = TXState::GetDefaultState();
    TXState* first = TXState::Get(L"First", nullptr, false, true);
    TXState* second = TXState::Get(L"Second", nullptr, false, true);

    EXPECT_EQ(pool->Get<TBaseQuery>(L"Never.Put", readOnly), nullptr);
    EXPECT_EQ(pool->Count(), 0);

    auto* shared = new TBaseQuery(GetPool(), readOnly);
    pool->Put(L"TBaseQuery.Shared", shared, true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool->Get<TBaseQuery>(L"TBaseQuery.Shared", readOnly), shared);

    auto* onFirst = new TProbeModel(GetPool(), first);
    auto* onSecond = new TProbeModel(GetPool(), second);
    pool->Put(L"Model", onFirst, false);
    pool->Put(L"Model", onSecond, false);
    EXPECT_EQ(pool->Get<TProbeModel>(L"Model", first), onFirst);
    EXPECT_EQ(pool->Get<TProbeModel>(L"Model", second), onSecond);
    EXPECT_EQ(pool->Get(ClassOf<TProbeModel>(), L"Model", second), onSecond);
    // another class under the same name is another component
    EXPECT_EQ(pool->Get<TBaseQuery>(L"Model", first), nullptr);
    EXPECT_EQ(pool->Count(), 3);

    // the meta's lines, in order
    const TStrings* lines = static_cast<TComponentItem*>(pool->Items(1))->PoolMeta()->Params();
    ASSERT_EQ(lines->Count(), 4);
    EXPECT_EQ(lines->Strings(0), L"InstanceName=Model");
    EXPECT_EQ(lines->Strings(1), L"ClassName=TProbeModel");
    EXPECT_EQ(lines->Strings(2), L"HostName=" + first->GetServerName());
    EXPECT_EQ(lines->Strings(3), L"ConnectionId=" + std::to_wstring(first->Serial()));
    EXPECT_FALSE(pool->Items(1)->PoolMeta()->InUse());
}

// A failing statement asks its state to reconnect, which gives it a new server session: the state
// still finds its own pooled components afterwards (and never another state's), so fifty-one
// failures on one state leave one component, not fifty-one.
TEST_F(PoolTest, AReconnectedStateKeepsItsPooledComponents)
{
    TReconnectJudge judge(true);
    TComponentCollection* pool = ComponentCollection();
    TXState* night = TXState::Get(L"Night", nullptr, false, true);
    TXState* day = TXState::Get(L"Day", nullptr, false, true);
    // The module pattern: the state's shared query, made and put when the pool has none.
    const auto shared = [&](TXState* AState) {
        if (auto* found = pool->Get<TBaseQuery>(L"TBaseQuery.Shared", AState)) return found;
        auto* made = new TBaseQuery(GetPool(), AState);
        pool->Put(L"TBaseQuery.Shared", made, false);
        return made;
    };
    TBaseQuery* nights = shared(night);
    TBaseQuery* days = shared(day);
    const int firstSession = night->SPID();
    for (int i = 0; i < 51; ++i) {
        TExtSQLQuery failing(nullptr, night);
        failing.SQL()->SetText(L"SELECT * FROM dbo.NoSuchTable");
        EXPECT_NE(ErrorOf([&] { failing.Open(); }), L"(no error)");
        TBaseQuery* found = nullptr;
        ASSERT_EQ(ErrorOf([&] { found = shared(night); }), L"(no error)") << "after " << i + 1 << " failures";
        ASSERT_EQ(found, nights) << "after " << i + 1 << " failures";
    }
    EXPECT_EQ(judge.Asked.size(), 51u);
    EXPECT_NE(night->SPID(), firstSession);  // a session of its own again
    EXPECT_EQ(shared(day), days);
    EXPECT_EQ(pool->Count(), 2);
    nights->SQL()->SetText(L"SELECT 1 AS One");
    nights->Open();  // on the state's new session
    EXPECT_EQ(nights->Fields()[0]->AsInteger(), 1);
}

TEST_F(PoolTest, OnlyQueriesAndModelsArePooled)
{
    TComponentCollection* pool = ComponentCollection();
    TDataSource source(nullptr);
    EXPECT_EQ(ErrorOf([&] { pool->Put(L"Source", &source, true); }), L"TComponentCollection.Put: " + Unsupported);
    EXPECT_EQ(ErrorOf([&] { pool->Get<TDataSource>(L"Source", TXState::GetDefaultState()); }),
              L"TComponentCollection.Get: " + Unsupported);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, TheFiftyFirstPooledComponentIsRefused)
{
    TComponentCollection* pool = ComponentCollection();
    TXState* readOnly = TXState::GetDefaultState();
    for (int i = 0; i < 50; ++i) {
        const String name = L"Q" + IntToStr(i);
        ASSERT_EQ(pool->Get<TBaseQuery>(name, readOnly), nullptr);
        pool->Put(name, new TBaseQuery(GetPool(), readOnly), true);
    }
    const String error = ErrorOf([&] { pool->Get<TBaseQuery>(L"Q50", readOnly); });
    EXPECT_EQ(error.rfind(L"TComponentCollection.Get: Capacity range overflow: Capacity = 50.", 0), 0u) << error;
    EXPECT_EQ(pool->Count(), 50);
    // the pooled ones are still found
    EXPECT_NE(pool->Get<TBaseQuery>(L"Q49", readOnly), nullptr);
}

TEST_F(PoolTest, AComponentFreedElsewhereLeavesThePool)
{
    TComponentCollection* pool = ComponentCollection();
    TXState* readOnly = TXState::GetDefaultState();
    auto* query = new TBaseQuery(GetPool(), readOnly);
    pool->Put(L"Gone", query, true);
    pool->Put(L"Kept", new TBaseQuery(GetPool(), readOnly), true);
    delete query;
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->Get<TBaseQuery>(L"Gone", readOnly), nullptr);
    EXPECT_NE(pool->Get<TBaseQuery>(L"Kept", readOnly), nullptr);
}

TEST_F(PoolTest, ThePoolsCleanUpFreesItemsThenTheOpenComponents)
{
    TCountedQuery::Destroyed = 0;
    TXState* readOnly = TXState::GetDefaultState();
    auto* query = new TCountedQuery(GetPool(), readOnly);
    ComponentCollection()->Put(L"TCountedQuery.Shared", query, true);
    query->SQL()->SetText(L"SELECT 1 AS One");
    query->Open();
    PoolableCleanup();
    EXPECT_EQ(TCountedQuery::Destroyed, 1);
}

namespace {

// A shared query over a table of its own; notes, when freed, whether its client was still open.
class TSharedRoomsFX : public TExtQuery {
public:
    TSharedRoomsFX(TComponent* AOwner, TXState* AState) : TExtQuery(AOwner, AState)
    {
        TTableDef def;
        def.SetTableName(L"Rooms");
        def.Add(L"A", ftInteger, 4, true, true, true, 0, 0, L"", L"", L"", L"");
        SetTableDef(&def);
    }
    ~TSharedRoomsFX() override
    {
        ++Destroyed;
        ClientWasOpen = ClientIfCreated() && ClientIfCreated()->Active();
    }
    static inline int Destroyed = 0;
    static inline bool ClientWasOpen = false;
};

// The program's modules started, as at a real start, so that its clean-up ends the pool.
class ShutDownTest : public PoolTest {
protected:
    void SetUp() override
    {
        RunStartup();
        PoolTest::SetUp();
    }
    void TearDown() override
    {
        RunCleanup();
        PoolTest::TearDown();
    }
};

}  // namespace

TEST_F(ShutDownTest, TheModulesCleanUpFreesAPooledQueryWhoseClientIsOpen)
{
    TSharedRoomsFX::Destroyed = 0;
    TXState* setup = TXState::Get(L"Setup", nullptr, false, true);
    setup->Execute(L"CREATE TABLE dbo.Rooms (A int PRIMARY KEY)");
    setup->Execute(L"INSERT INTO dbo.Rooms VALUES (1), (2)");
    TXState* readOnly = TXState::GetDefaultState();
    TComponentCollection* pool = ComponentCollection();
    ASSERT_EQ(pool->Get<TSharedRoomsFX>(L"TSharedRoomsFX.Shared", readOnly), nullptr);
    auto* query = new TSharedRoomsFX(GetPool(), readOnly);
    pool->Put(L"TSharedRoomsFX.Shared", query, true);
    query->Client()->Open();
    ASSERT_EQ(query->Client()->RecordCount(), 2);

    RunCleanup();
    EXPECT_EQ(TSharedRoomsFX::Destroyed, 1);
    EXPECT_TRUE(TSharedRoomsFX::ClientWasOpen);
    EXPECT_FALSE(ModuleRegistry().Started(TModulePlace::Poolable));
}
