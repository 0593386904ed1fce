/*
 * Exercises the object pool from single metas up to the clean-up of the whole pool. A request is a
 * meta holding a name, parameters and an in-use mark; a collection either answers it with a
 * fitting item, leaves it to the caller to create one, or throws. The helper classes write their
 * destruction into a shared Journal, from which the order of freeing is read. The fixture starts
 * the broadcaster before the pool and cleans up in reverse, as a dying collection may still send a
 * notification.
 */
#include "Poolable.h"

#include "ModuleRegistry.h"
#include "QuorvelBroadcaster.h"
#include "SystemTL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pooltest {

// Filled by the destructors below and emptied in SetUp, so entries of one test do not reach the
// next.
std::vector<String> Journal;

class TTestItem : public TPoolableItem {
public:
    TTestItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta)
        : TPoolableItem(Collection, std::move(APoolMeta), ClassOf<TTestItem>())
    {}
    // The name is read from the meta handed to the base class. That works here because a derived
    // destructor runs before the base part is destroyed.
    ~TTestItem() override { Journal.push_back(L"item " + PoolMeta()->InstanceName()); }
};

class TTestCollection : public TPoolableCollection {
public:
    // The capacity of 3 is what the full-collection case counts on: the fourth different item is
    // refused.
    explicit TTestCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass) { SetCapacity(3); }
};

// A collection that names the class of its items itself.
class TOwnItemsCollection : public TPoolableCollection {
public:
    explicit TOwnItemsCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass) {}
    // A static function cannot override, it hides the one of the base class. The pool is expected
    // to use this one when it is asked for a TOwnItemsCollection.
    static TPoolableItemClass GetItemClass() { return ClassOf<TTestItem>(); }
};

class TOtherCollection : public TPoolableCollection {
public:
    explicit TOtherCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass) { SetCapacity(3); }
    ~TOtherCollection() override { Journal.push_back(L"collection TOtherCollection"); }
};

class TLastCollection : public TPoolableCollection {
public:
    explicit TLastCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass) { SetCapacity(3); }
    ~TLastCollection() override
    {
        Journal.push_back(L"collection TLastCollection");
        // Sent while the pool is being taken down, so the broadcaster must still be alive at that
        // moment.
        GetBroadcaster()->Notify(bmStatePoolDestroying, this);
    }
};

class TPooledThing : public TComponent {
public:
    // The tests create these with new and do not delete them: the owner passed in frees them. The
    // title is kept apart from the component for the Journal.
    TPooledThing(TComponent* AOwner, const String& AName) : TComponent(AOwner), FTitle(AName) {}
    ~TPooledThing() override { Journal.push_back(L"component " + FTitle); }

private:
    String FTitle;
};

struct PoolTest : ::testing::Test {
    void SetUp() override
    {
        Journal.clear();
        // The broadcaster comes first because collections may notify through it for as long as the
        // pool lives.
        QuorvelBroadcasterStartup();
        PoolableStartup();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the pool's collections are destroyed while GetBroadcaster still
        // serves them.
        PoolableCleanup();
        QuorvelBroadcasterCleanup();
    }
};

// Parameter lines "a=1|b=2" as a meta's Params.
void SetParams(TPoolMeta& meta, const wchar_t* lines)
{
    const String text = lines;
    size_t start = 0;
    // For "a=1|b=2" the bar is found at 3, "a=1" is added and start moves to 4; no further bar is
    // found, so "b=2" is added and the loop ends. An empty text adds no line at all, while a bar
    // at the very end would add an empty one.
    while (start <= text.size() && !text.empty()) {
        const size_t bar = text.find(L'|', start);
        meta.Params()->Add(text.substr(start, bar == String::npos ? String::npos : bar - start));
        if (bar == String::npos) break;
        start = bar + 1;
    }
}

// Takes an item the way the pool's users do: Get, and on nil create it with the same meta.
TPoolableItem* Take(TPoolableCollection& collection, std::unique_ptr<TPoolMeta> meta)
{
    // Get receives the pointer by reference and may empty it. On a match the pool has taken the
    // request over; on nil the same meta is still there to build the new item from.
    if (TPoolableItem* found = collection.Get(TPoolableCollection::GetItemClass(), meta)) {
        EXPECT_EQ(meta, nullptr) << "a match consumes the request";
        return found;
    }
    EXPECT_NE(meta, nullptr) << "no match: the request is still the caller's";
    // The item enters the collection through its constructor, which raises Count, and the
    // collection frees it later. The caller gets a borrowed pointer.
    return new TTestItem(&collection, std::move(meta));
}

}  // namespace pooltest

using namespace pooltest;

TEST_F(PoolTest, MatchingRulesOfSingletonsAndRanges)
{
    // Each step takes ('S' shared singleton, 'R' reserved singleton, 'G' range) or returns ('F'
    // the item of that creation number) and expects the item by creation number, or an error
    // whose text begins as given. nameAfter: the instance name of the answered item.
    struct Step {
        char op;
        const wchar_t* name;
        const wchar_t* params;
        // Index into the items in order of their creation. Steps that expect an error carry -1,
        // which is not looked at.
        int item;
        const wchar_t* error = nullptr;
        const wchar_t* nameAfter = nullptr;
    };
    struct Case {
        const char* title;
        std::vector<Step> steps;
    };
    // In the case of the newest free range item, A and B become items 0 and 1 and both are
    // returned. C then gets item 1, the newer one, and gives it its name; D gets item 0; E finds
    // nothing free and becomes item 2. In the full-collection case three items fill the capacity,
    // so C is refused until item 1 is returned and can be reused without adding one.
    const Case cases[] = {
        {"a shared singleton is shared while in use and stays in use when returned",
         {{'S', L"ReadOnly", L"h=a", 0},
          {'S', L"ReadOnly", L"h=a", 0},
          {'F', nullptr, nullptr, 0},
          {'S', L"ReadOnly", L"h=a", 0}}},
        {"a shared singleton with other parameters is another item",
         {{'S', L"ReadOnly", L"h=a", 0}, {'S', L"ReadOnly", L"h=b", 1}}},
        {"a reserved singleton is lent to one taker at a time",
         {{'R', L"X", L"h=a", 0},
          {'F', nullptr, nullptr, 0},
          {'R', L"X", L"h=a", 0},
          {'R', L"X", L"h=a", -1, L"TPoolMetaSingleton.IndexOf Reserved item in use"}}},
        {"a reserved name with other parameters coexists",
         {{'R', L"X", L"h=a", 0}, {'R', L"X", L"h=b", 1}, {'R', L"Y", L"h=a", 2}}},
        {"parameters compare line by line, exactly",
         {{'R', L"X", L"a=1|b=2", 0},
          {'F', nullptr, nullptr, 0},
          {'R', L"X", L"b=2|a=1", 1},
          {'F', nullptr, nullptr, 1},
          {'R', L"X", L"a=1|b=2", 0},
          {'R', L"X", L"A=1|b=2", 2}}},
        {"a shared and a reserved singleton of one name are two items",
         {{'S', L"X", L"h=a", 0}, {'R', L"X", L"h=a", 1}, {'S', L"X", L"h=a", 0}}},
        {"a range reuses the newest free item with equal parameters and renames it",
         {{'G', L"A", L"h=a", 0},
          {'G', L"B", L"h=a", 1},
          {'F', nullptr, nullptr, 0},
          {'F', nullptr, nullptr, 1},
          {'G', L"C", L"h=a", 1, nullptr, L"C"},
          {'G', L"D", L"h=a", 0, nullptr, L"D"},
          {'G', L"E", L"h=a", 2, nullptr, L"E"}}},
        {"a range with other parameters is another item",
         {{'G', L"A", L"h=a", 0}, {'F', nullptr, nullptr, 0}, {'G', L"A", L"h=b", 1}}},
        {"a range may not share a name with a singleton",
         {{'R', L"X", L"h=a", 0},
          {'G', L"X", L"h=b", -1,
           L"TTestItem.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = 'TPoolMetaRange'"},
          {'G', L"Y", L"h=b", 1}}},
        {"a singleton may not share a name with a range",
         {{'G', L"X", L"h=a", 0},
          {'R', L"X", L"h=b", -1,
           L"TTestItem.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = 'TPoolMetaSingleton'"}}},
        {"a shared singleton is not exclusive and may share a range's name",
         {{'G', L"X", L"h=a", 0}, {'S', L"X", L"h=b", 1}}},
        {"a full collection answers matches and refuses new items",
         {{'S', L"ReadOnly", L"h=a", 0},
          {'G', L"A", L"h=a", 1},
          {'R', L"B", L"h=a", 2},
          {'S', L"ReadOnly", L"h=a", 0},
          {'G', L"C", L"h=a", -1,
           L"TTestCollection.Get: Capacity range overflow: Capacity = 3. by PoolMetaClass = 'TPoolMetaRange'."},
          {'F', nullptr, nullptr, 1},
          {'G', L"C", L"h=a", 1, nullptr, L"C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh collection for each case, so creation numbers start again at 0 and the capacity
        // is unused.
        TTestCollection collection(TPoolableCollection::GetItemClass());
        // Borrowed pointers only; the collection owns the items.
        std::vector<TPoolableItem*> created;
        for (size_t n = 0; n < c.steps.size(); ++n) {
            const Step& s = c.steps[n];
            SCOPED_TRACE("step " + std::to_string(n));
            if (s.op == 'F') {
                collection.Return(created.at(s.item));
                continue;
            }
            std::unique_ptr<TPoolMeta> meta;
            // The range is the plainest one the factory accepts, so that name and parameters alone
            // decide the match.
            if (s.op == 'G')
                meta = TPoolMetaFactory::Range(s.name, 0, false, 0, 0);
            else
                meta = TPoolMetaFactory::Singleton(s.name, s.op == 'S');
            SetParams(*meta, s.params);
            // Tells a reused item from a new one afterwards: only a new one raises the count.
            const int countBefore = collection.Count();
            if (s.error) {
                try {
                    Take(collection, std::move(meta));
                    ADD_FAILURE() << "no error";
                } catch (const ERangeError& e) {
                    // rfind starting at 0 can match at the beginning only, so 0 means the message
                    // starts with the given text and the rest of it is left open.
                    EXPECT_EQ(e.Message().rfind(s.error, 0), 0u) << StringToUtf8(e.Message());
                }
                EXPECT_EQ(collection.Count(), countBefore) << "a refusal adds nothing";
                continue;
            }
            TPoolableItem* item = Take(collection, std::move(meta));
            if (collection.Count() > countBefore) created.push_back(item);
            // Must stop the test on failure, as the next line indexes with the same number. It
            // fails when an item was reused where a new one was expected.
            ASSERT_LT(static_cast<size_t>(s.item), created.size());
            EXPECT_EQ(item, created[s.item]);
            EXPECT_TRUE(item->PoolMeta()->InUse());
            if (s.nameAfter) {
                EXPECT_EQ(item->PoolMeta()->InstanceName(), s.nameAfter);
            }
        }
    }
}

TEST_F(PoolTest, ReservedItemInUseNamesBothMetas)
{
    TTestCollection collection(TPoolableCollection::GetItemClass());
    // The parameters are named, their secrets are not.
    auto first = TPoolMetaFactory::Singleton(L"Night", false);
    // The message further down shows both password and pwd as eight asterisks, whatever their
    // length, while the other parameters appear in full.
    SetParams(*first, L"HostName=srv|Database=hotel|Password=Night-Pass|pwd=other");
    // The item is not returned, so it is still in use when the second request with equal name and
    // parameters arrives.
    Take(collection, std::move(first));
    std::unique_ptr<TPoolMeta> second = TPoolMetaFactory::Singleton(L"Night", false);
    SetParams(*second, L"HostName=srv|Database=hotel|Password=Night-Pass|pwd=other");
    try {
        collection.Get(TPoolableCollection::GetItemClass(), second);
        ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
        // The new item reads InUse=1 although it was never handed out, because a meta starts in
        // use. Parameter lines end in a full line break, the sections are parted by a single
        // carriage return.
        EXPECT_EQ(e.Message(),
                  L"TPoolMetaSingleton.IndexOf Reserved item in use: PoolItemMetaClass = TPoolMetaSingleton\r"
                  L"New Item: InstanceName=Night; InUse=1; Params:\r"
                  L"HostName=srv\r\nDatabase=hotel\r\nPassword=********\r\npwd=********\r\n\r"
                  L"Pool Item: InstanceName=Night; InUse=1; Params:\r"
                  L"HostName=srv\r\nDatabase=hotel\r\nPassword=********\r\npwd=********\r\n");
    }
    // Get takes the request over before it throws, so a caller must not go on using the meta after
    // the exception.
    EXPECT_EQ(second, nullptr) << "the refused meta is freed";
}

TEST_F(PoolTest, AnInvalidMetaIsRefused)
{
    TTestCollection collection(TPoolableCollection::GetItemClass());
    // Built directly, because the factory already refuses a singleton without a name and the
    // validation inside Get would not be reached.
    std::unique_ptr<TPoolMeta> unnamed = std::make_unique<TPoolMetaSingleton>(L"", true);
    try {
        collection.Get(TPoolableCollection::GetItemClass(), unnamed);
        ADD_FAILURE() << "no error";
    } catch (const EQuorvelException& e) {
        EXPECT_EQ(e.Message(), L"TTestCollection.Get: Invalid Pool Meta Data! Validation failed");
    }
    EXPECT_EQ(unnamed, nullptr);
    EXPECT_EQ(collection.Count(), 0);
}

TEST_F(PoolTest, InUseMarkingAndNaming)
{
    struct Case {
        const char* title;
        std::unique_ptr<TPoolMeta> meta;
        bool inUseAfterReturn;
        // Only the ranges take the new name; a singleton is identified by its name and keeps it.
        const wchar_t* nameAfterRetake;  // after SetInUse(true, "New")
    };
    Case cases[] = {
        {"shared singleton", TPoolMetaFactory::Singleton(L"S", true), true, L"S"},
        {"reserved singleton", TPoolMetaFactory::Singleton(L"R", false), false, L"R"},
        {"range", TPoolMetaFactory::Range(L"G", 0, false, 0, 0), false, L"New"},
        {"unnamed range", TPoolMetaFactory::Range(L"", 2, true, 1, 5), false, L"New"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.title);
        TPoolMeta& meta = *c.meta;
        EXPECT_TRUE(meta.InUse()) << "every meta starts in use";
        const String name = meta.InstanceName();
        // Returning passes an empty name, which must not wipe the present one. A shared singleton
        // ignores the return and stays in use, as others may still hold it.
        meta.SetInUse(false, L"");
        EXPECT_EQ(meta.InUse(), c.inUseAfterReturn);
        EXPECT_EQ(meta.InstanceName(), name) << "returning never renames";
        meta.SetInUse(true, L"New");
        EXPECT_TRUE(meta.InUse());
        EXPECT_EQ(meta.InstanceName(), c.nameAfterRetake);
        // A date counts days from 30 December 1899, so 40000 lies in July 2009 and an unset 0
        // fails.
        EXPECT_GT(meta.StateChanged(), 40000.0) << "a local date and time";
    }
}

TEST_F(PoolTest, FactoryChecksItsArguments)
{
    struct Case {
        int maxCount;
        bool recyclable;
        int keep;
        int expire;
        const wchar_t* error;  // nullptr: accepted
    };
    const wchar_t* const count = L"TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton.";
    const wchar_t* const periods = L"TPoolMetaFactory.Range: Periods can only be used with Recyclable.";
    const wchar_t* const expired =
        L"TPoolMetaFactory.Range: Expired items can not be defined with value less then minimum period to keep value.";
    // A count of 1 is refused because a singleton serves that purpose. Keep 5 with expire 5 is
    // refused and keep 4 with expire 5 passes, so expire has to be greater than keep; an expire of
    // 0 is exempt, as 5 with 0 shows.
    const Case cases[] = {
        {0, false, 0, 0, nullptr}, {2, false, 0, 0, nullptr}, {1, false, 0, 0, count},  {-1, true, 5, 0, count},
        {0, false, 5, 0, periods}, {0, false, 0, 5, periods}, {0, true, 5, 5, expired}, {0, true, 6, 5, expired},
        {0, true, 5, 0, nullptr},  {0, true, 4, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxCount << " " << c.recyclable << " " << c.keep << " " << c.expire);
        if (!c.error) {
            auto range = TPoolMetaFactory::Range(L"R", c.maxCount, c.recyclable, c.keep, c.expire);
            EXPECT_EQ(range->MaxCount(), c.maxCount);
            EXPECT_EQ(range->MinPeriodKeep(), c.keep);
            EXPECT_EQ(range->MaxPeriodExpire(), c.expire);
            continue;
        }
        try {
            TPoolMetaFactory::Range(L"R", c.maxCount, c.recyclable, c.keep, c.expire);
            ADD_FAILURE() << "accepted";
        } catch (const EQuorvelException& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
    }
    try {
        TPoolMetaFactory::Singleton(L"", false);
        ADD_FAILURE() << "accepted";
    } catch (const EQuorvelException& e) {
        EXPECT_EQ(e.Message(),
                  L"TPoolMetaFactory.Singleton: Singleton items have to be marked with a unique identifier name.");
    }
}

TEST_F(PoolTest, OnePoolWithOneCollectionPerClass)
{
    TPool* pool = GetPool();
    EXPECT_EQ(GetPool(), pool);
    EXPECT_EQ(pool->Owner(), nullptr);
    try {
        // The constructor has to throw, and doing so must not disturb the first pool, which is
        // even passed as the owner here.
        TPool second(pool);
        ADD_FAILURE() << "a second pool was created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"TPool implementation is singleton. Only one instance permited.");
    }
    EXPECT_EQ(GetPool(), pool) << "the existing pool is untouched";

    TPoolableCollection* first = pool->GetCollection(ClassOf<TTestCollection>());
    EXPECT_EQ(first->ClassName(), L"TTestCollection");
    // TTestCollection names no item class of its own, so the general one of the base class
    // applies.
    EXPECT_EQ(first->ItemClass().ClassName(), L"TPoolableItem");
    EXPECT_EQ(pool->GetCollection(ClassOf<TTestCollection>()), first);
    TPoolableCollection* other = pool->GetCollection(ClassOf<TOtherCollection>());
    EXPECT_NE(other, first);
    // Three requests but two classes: the repeated one got the existing collection.
    EXPECT_EQ(pool->List()->Count(), 2);

    // The item class is the one the requested collection class names.
    EXPECT_EQ(pool->GetCollection(ClassOf<TOwnItemsCollection>())->ItemClass().ClassName(), L"TTestItem");
}

TEST_F(PoolTest, ReturnFindsTheItemInAnyCollection)
{
    TPool* pool = GetPool();
    TPoolableCollection& a = *pool->GetCollection(ClassOf<TTestCollection>());
    TPoolableCollection& b = *pool->GetCollection(ClassOf<TOtherCollection>());
    TPoolableItem* inA = Take(a, TPoolMetaFactory::Singleton(L"A", false));
    TPoolableItem* inB = Take(b, TPoolMetaFactory::Range(L"B", 0, false, 0, 0));
    // The item lies in the second collection, so the pool has to look beyond the first, and the
    // item there stays in use.
    pool->Return(inB);
    EXPECT_TRUE(inA->PoolMeta()->InUse());
    EXPECT_FALSE(inB->PoolMeta()->InUse());
    // Made by hand and therefore unknown to the pool, though its class is one the pool also has a
    // collection for.
    TTestCollection loose(TPoolableCollection::GetItemClass());
    TPoolableItem* elsewhere = Take(loose, TPoolMetaFactory::Singleton(L"C", false));
    pool->Return(elsewhere);  // not the pool's: ignored
    EXPECT_TRUE(elsewhere->PoolMeta()->InUse());
}

TEST_F(PoolTest, CleanUpFreesCollectionsThenComponentsTheLastCreatedFirst)
{
    // Run through the module registry, so the order of the two modules' clean-up steps counts.
    ModuleRegistry().RunStartup();
    std::vector<int> heard;
    // Attaches itself to the broadcaster on construction and lives on the stack beyond the
    // clean-up, which must therefore detach it.
    TQuorvelObserver listener;
    listener.SetOnUpdate([&](TzvObserver*, int msg, void*) { heard.push_back(msg); });

    TPool* pool = GetPool();
    TPoolableCollection& other = *pool->GetCollection(ClassOf<TOtherCollection>());
    // Components and collections are created alternately, so the result shows that the kind
    // decides first and the age only within a kind.
    new TPooledThing(pool, L"first");
    TPoolableCollection& last = *pool->GetCollection(ClassOf<TLastCollection>());
    new TPooledThing(pool, L"second");
    Take(other, TPoolMetaFactory::Singleton(L"o1", false));
    Take(other, TPoolMetaFactory::Singleton(L"o2", false));
    Take(last, TPoolMetaFactory::Singleton(L"l1", false));

    // The fixture's TearDown cleans up once more after this, so both clean-ups have to bear being
    // called twice.
    ModuleRegistry().RunCleanup();
    // A collection's line precedes those of its items because its own destructor body runs before
    // the base class frees them. Items go newest first too: o2 before o1.
    EXPECT_EQ(Journal, (std::vector<String>{L"collection TLastCollection", L"item l1", L"collection TOtherCollection",
                                            L"item o2", L"item o1", L"component second", L"component first"}));
    EXPECT_EQ(heard, (std::vector<int>{bmStatePoolDestroying})) << "the broadcaster outlives the pool";
    EXPECT_EQ(listener.Subject(), nullptr);
}
