/*
 * Checks a pair list that keeps keys and values at equal indexes, and a function that judges a
 * lookup field by its key fields. Tests that count events use Watched, whose handler is hooked up
 * before any pair is added, so they reset `fired` once the list is filled. ExpectPairs then reads
 * both halves back, which shows a key that has lost its value. The lookup tests take their columns
 * from LookupFixture and vary the KeyFields text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "DataSet.h"
#include "dxzvUtils.h"

namespace {

using TBookmark = TArray<Byte>;
using TSelection = TPairList<TBookmark, TdxTreeListNode*>;

// Counts the change events of a list and checks that each names the list as its sender.
struct ChangeCounter {
    int fired = 0;
    TObject* expectedSender = nullptr;

    TNotifyEvent Handler()
    {
        // The handler keeps a pointer to this counter, so the counter has to stay at its address
        // for as long as the list can fire.
        return [this](TObject* sender) {
            EXPECT_EQ(sender, expectedSender);
            ++fired;
        };
    }
};

// Joins a list to its counter by address, so an instance must not be copied or moved. `changes` is
// declared after `list` and is destroyed first; that relies on a list firing nothing while it is
// destroyed, which DestroyingTheListFiresNothing checks.
struct Watched {
    TSelection list;
    ChangeCounter changes;
    Watched()
    {
        changes.expectedSender = &list;
        list.OnChange = changes.Handler();
    }
};

void ExpectPairs(const TSelection& list, const std::vector<TBookmark>& keys,
                 const std::vector<TdxTreeListNode*>& values)
{
    // Stops this helper when the counts differ, as the loop would otherwise index past `keys`. The
    // length of `values` is not checked, so callers must pass as many values as keys.
    ASSERT_EQ(list.Count(), static_cast<int>(keys.size()));
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Keys(i), keys[i]) << "key " << i;
        EXPECT_EQ(list.Values(i), values[i]) << "value " << i;
    }
}

template <class F>
void ExpectOutOfRange(F&& call, const char* what)
{
    // The exception is caught by hand because its message is compared too. An exception of another
    // type passes through and fails the calling test.
    try {
        call();
        ADD_FAILURE() << what << " did not raise";
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), L"Argument out of range") << what;
    }
}

}  // namespace

TEST(TPairList, AddOnAnEmptyListGivesOnePairWithoutValueAndFiresTwice)
{
    Watched w;
    EXPECT_EQ(w.list.Add({1, 2, 3}), 0);
    EXPECT_EQ(w.list.Count(), 1);
    EXPECT_EQ(w.list.Values(0), nullptr);
    // Null is looked up like any other value, so a pair added without one is found.
    EXPECT_EQ(w.list.IndexOfObject(nullptr), 0);
    // One pair is one entry in the key list and one in the value list, and each entry gained fires
    // once.
    EXPECT_EQ(w.changes.fired, 2);
}

TEST(TPairList, KeysAndValuesStayParallelThroughInsertAndDelete)
{
    TdxTreeListNode a, b, c, d;
    TSelection list;
    list.AddObject({1}, &a);
    list.AddObject({3}, &c);
    list.InsertObject(1, {2}, &b);
    list.InsertObject(3, {4}, &d);  // at Count: appends
    list.Insert(0, {0});
    ExpectPairs(list, {{0}, {1}, {2}, {3}, {4}}, {nullptr, &a, &b, &c, &d});

    // The higher index goes first: 2 still names the {2} pair, and 0 then names the {0} pair. In
    // the other order, Delete(2) would remove {3}.
    list.Delete(2);
    list.Delete(0);
    ExpectPairs(list, {{1}, {3}, {4}}, {&a, &c, &d});
    EXPECT_EQ(list.IndexOfObject(&c), 1);
    EXPECT_EQ(list.IndexOfObject(&b), -1);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.IndexOf({1}), -1);
}

TEST(TPairList, ChangeFiresOncePerListEntryGainedOrLost)
{
    TdxTreeListNode node;
    // Each case runs on a new list of three pairs. `fired` is two for each pair gained or lost, so
    // clearing three pairs gives 6, while reads, capacity changes and refused calls give 0.
    const struct {
        const char* name;
        std::function<void(TSelection&)> change;
        int fired;
    } cases[] = {
        {"Add", [](TSelection& l) { l.Add({9}); }, 2},
        {"AddObject", [&](TSelection& l) { l.AddObject({9}, &node); }, 2},
        {"Insert", [](TSelection& l) { l.Insert(1, {9}); }, 2},
        {"InsertObject", [&](TSelection& l) { l.InsertObject(0, {9}, &node); }, 2},
        {"Delete", [](TSelection& l) { l.Delete(2); }, 2},
        {"Clear of three pairs", [](TSelection& l) { l.Clear(); }, 6},
        {"reads",
         [](TSelection& l) { (void)(l.IndexOf({1}) + l.IndexOfObject(nullptr) + l.Count() + l.Keys(0).size()); }, 0},
        {"SetCapacity", [](TSelection& l) { l.SetCapacity(40); }, 0},
        {"Delete out of range", [](TSelection& l) { EXPECT_ANY_THROW(l.Delete(3)); }, 0},
        {"Insert out of range", [](TSelection& l) { EXPECT_ANY_THROW(l.Insert(4, {9})); }, 0},
    };
    for (const auto& c : cases) {
        Watched w;
        w.list.Add({1});
        w.list.Add({2});
        w.list.Add({3});
        const int before = w.list.Count();
        // Drops the six events of the three Adds above.
        w.changes.fired = 0;
        c.change(w.list);
        EXPECT_EQ(w.changes.fired, c.fired) << c.name;
        // Without events the count must not have moved either; this catches a refused Insert or
        // Delete that had already altered the list.
        if (c.fired == 0) {
            EXPECT_EQ(w.list.Count(), before) << c.name;
        }
    }
}

TEST(TPairList, KeysAreComparedAsByteArrays)
{
    TSelection list;
    // This key and the next differ only by a trailing zero byte, so the length has to take part in
    // the comparison. The empty array is a key like the others and is found at 2.
    list.Add({0x10, 0x20});
    list.Add({0x10, 0x20, 0x00});
    list.Add({});
    list.Add({0x10, 0x20});  // a second equal key: the first one is found

    const struct {
        TBookmark key;
        int index;
    } cases[] = {
        {{0x10, 0x20}, 0}, {{0x10, 0x20, 0x00}, 1}, {{}, 2},
        {{0x10}, -1},      {{0x20, 0x10}, -1},      {{0x10, 0x20, 0x00, 0x00}, -1},
    };
    for (const auto& c : cases) {
        // A new array with equal bytes, so a match can't come from both sides being the same
        // object.
        const TBookmark separateCopy(c.key.begin(), c.key.end());
        EXPECT_EQ(list.IndexOf(separateCopy), c.index) << "key of " << c.key.size() << " bytes";
    }
}

TEST(TPairList, IndexesOutsideTheListRaiseArgumentOutOfRange)
{
    TSelection list;
    list.Add({1});
    list.Add({2});
    // Count is 2, so reading and deleting accept 0 and 1. Insert also accepts 2, which appends,
    // and so it is tried with 3.
    ExpectOutOfRange([&] { list.Keys(list.Count()); }, "Keys[Count]");
    ExpectOutOfRange([&] { list.Keys(-1); }, "Keys[-1]");
    ExpectOutOfRange([&] { list.Values(2); }, "Values[Count]");
    ExpectOutOfRange([&] { list.Delete(2); }, "Delete(Count)");
    ExpectOutOfRange([&] { list.Insert(3, {9}); }, "Insert(Count + 1)");
    ExpectOutOfRange([&] { list.SetCapacity(1); }, "Capacity below Count");
    // Delete and Insert work on two lists; an index checked only after the first had changed would
    // show up here as a key out of step with its value.
    ExpectPairs(list, {{1}, {2}}, {nullptr, nullptr});
}

TEST(TPairList, CapacitySetsBothListsAndReadsTheKeyList)
{
    TSelection list;
    list.Add({1});
    list.SetCapacity(32);
    EXPECT_EQ(list.Capacity(), 32);
    // The capacity may shrink down to Count, here 1, but not below it.
    list.SetCapacity(1);
    EXPECT_EQ(list.Capacity(), 1);
    ExpectPairs(list, {{1}}, {nullptr});
}

TEST(TPairList, AssignCopiesThePairsInOrderAndFiresOnce)
{
    TdxTreeListNode a, b, c;
    TSelection source;
    source.AddObject({1, 1}, &a);
    source.AddObject({2, 2}, &b);
    source.AddObject({3, 3}, &c);

    Watched w;
    w.list.AddObject({7}, &c);  // replaced, not kept
    w.changes.fired = 0;
    w.list.Assign(&source);
    // Counted one by one, dropping one pair and adding three would give 2 + 6 = 8 events; Assign
    // reports the whole change as one.
    EXPECT_EQ(w.changes.fired, 1);
    ExpectPairs(w.list, {{1, 1}, {2, 2}, {3, 3}}, {&a, &b, &c});
    ExpectPairs(source, {{1, 1}, {2, 2}, {3, 3}}, {&a, &b, &c});

    // The handler is back in place afterwards.
    w.list.Delete(0);
    // The one event of Assign plus two for the deleted pair.
    EXPECT_EQ(w.changes.fired, 3);
}

TEST(TPairList, AssignFromItselfKeepsThePairs)
{
    TdxTreeListNode a;
    Watched w;
    w.list.AddObject({1}, &a);
    w.list.Add({2});
    // Emptying the target before reading the source would lose both pairs here, as they are the
    // same list.
    w.list.Assign(&w.list);
    ExpectPairs(w.list, {{1}, {2}}, {&a, nullptr});
}

TEST(TPairList, AssignFromAnotherKindRaisesAndChangesNothing)
{
    Watched w;
    w.list.Add({1});
    w.changes.fired = 0;
    TStringList strings;
    // The same key type with another value type is a different class, so it is refused just as the
    // string list and the null source are.
    TPairList<TBookmark, TObject*> otherKind;
    for (const TPersistent* source :
         {static_cast<const TPersistent*>(&strings), static_cast<const TPersistent*>(&otherKind),
          static_cast<const TPersistent*>(nullptr)}) {
        try {
            w.list.Assign(source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            // A search from the end that may only match at position 0 tests for a prefix.
            EXPECT_EQ(e.Message().rfind(L"Cannot assign a ", 0), 0u) << e.what();
            EXPECT_NE(e.Message().find(L" to a TPairList"), String::npos) << e.what();
        }
    }
    // The total over all three refusals.
    EXPECT_EQ(w.changes.fired, 0);
    ExpectPairs(w.list, {{1}}, {nullptr});
}

namespace {

// A key whose copies fail while `failing` is set, to break off an assignment half-way.
struct FragileKey {
    static inline bool failing = false;
    int id = 0;
    FragileKey(int i) : id(i) {}
    FragileKey(const FragileKey& other) : id(other.id)
    {
        // Key 1 copies well and key 2 fails, so the assignment breaks off with part of the source
        // taken over.
        if (failing && id == 2) throw std::runtime_error("copy failed");
    }
    FragileKey& operator=(const FragileKey&) = default;
    bool operator==(const FragileKey&) const = default;
};

}  // namespace

TEST(TPairList, AssignThatFailsLeavesNoKeyWithoutItsValueAndStillFiresOnce)
{
    TPairList<FragileKey, int> source, target;
    for (int i = 1; i <= 3; ++i) source.AddObject(FragileKey(i), i * 10);
    target.AddObject(FragileKey(9), 90);
    int fired = 0;
    target.OnChange = [&](TObject*) { ++fired; };

    // Set only after the source is filled, since storing key 2 there may copy it as well.
    FragileKey::failing = true;
    EXPECT_THROW(target.Assign(&source), std::runtime_error);
    FragileKey::failing = false;

    EXPECT_EQ(fired, 1);
    // Neither the old pair 9/90 nor the copied key 1 remains: after a failure the target is empty,
    // not restored.
    EXPECT_EQ(target.Count(), 0);
    ExpectOutOfRange([&] { target.Values(0); }, "Values[0] after the failure");
    target.Add(FragileKey(4));  // the handler is back
    EXPECT_EQ(fired, 3);
}

TEST(TPairList, DestroyingTheListFiresNothing)
{
    int fired = 0;
    {
        TSelection list;
        list.Add({1});
        // Hooked up after Add, so only the destruction could raise `fired`. The handler reads the
        // sender, which would then be a list already being destroyed.
        list.OnChange = [&](TObject* sender) {
            ++fired;
            (void)static_cast<TSelection*>(sender)->Count();
        };
    }
    EXPECT_EQ(fired, 0);
}

namespace {

// A dataset with fields and no rows.
class FieldsOnlyDataSet : public TDataSet {
public:
    // The name matters: it is the prefix of the error text checked in the last test.
    FieldsOnlyDataSet() : TDataSet(nullptr) { SetName(L"Reservations"); }

protected:
    void InternalOpen() override {}
    void InternalClose() override {}
    bool FetchRow(std::vector<Variant>&) override { return false; }
};

// Reservations with two columns the lookup's key is made of (GuestNumber read-only) and
// an unbound field of no column.
struct LookupFixture {
    // Declared before the fields, so it outlives them when the fixture is destroyed.
    FieldsOnlyDataSet dataSet;
    std::vector<std::unique_ptr<TField>> fields;
    TField* lookup;

    LookupFixture()
    {
        Add(L"HotelNumber", 1, false);
        Add(L"RoomNumber", 2, false);
        Add(L"GuestNumber", 3, true);
        Add(L"Unbound", 0, false);
        lookup = Add(L"RoomText", 0, false);
        lookup->SetFieldKind(fkLookup);
    }
    TField* Add(const String& name, int fieldNo, bool readOnly)
    {
        // The field gets no owner and belongs to the vector. It lives on the heap, so the returned
        // pointer stays valid when the vector grows.
        fields.push_back(std::make_unique<TIntegerField>(nullptr));
        TField* field = fields.back().get();
        field->SetFieldName(name);
        field->SetFieldNo(fieldNo);
        field->SetReadOnly(readOnly);
        field->SetDataSet(&dataSet);
        return field;
    }
};

}  // namespace

TEST(IsLookupFieldEditable, NeedsKeyFieldsThatCanAllBeModified)
{
    // Names match regardless of case, blanks around them are dropped and empty parts are skipped,
    // but at least one name must remain. The read-only column is tried in both positions, so
    // checking just the first or the last name would fail.
    const struct {
        const wchar_t* keyFields;
        bool editable;
    } cases[] = {
        {L"HotelNumber", true},
        {L"HotelNumber;RoomNumber", true},
        {L" hotelnumber ; RoomNumber ;", true},
        {L"HotelNumber;GuestNumber", false},
        {L"GuestNumber;HotelNumber", false},
        {L"HotelNumber;Unbound", false},
        {L"", false},
        {L" ; ", false},
    };
    LookupFixture f;
    for (const auto& c : cases) {
        f.lookup->SetKeyFields(c.keyFields);
        EXPECT_EQ(IsLookupFieldEditable(f.lookup), c.editable) << "KeyFields \"" << StringToUtf8(c.keyFields) << "\"";
    }
}

TEST(IsLookupFieldEditable, IsFalseForAFieldOfNoDataSet)
{
    TIntegerField field(nullptr);
    field.SetFieldKind(fkLookup);
    // This name alone would be editable in the fixture, so the false result comes from the absent
    // data set.
    field.SetKeyFields(L"HotelNumber");
    EXPECT_FALSE(IsLookupFieldEditable(&field));
    EXPECT_FALSE(IsLookupFieldEditable(nullptr));
}

TEST(IsLookupFieldEditable, AKeyFieldTheDataSetLacksRaisesTheDataSetsError)
{
    LookupFixture f;
    // HotelNumber resolves and RoomNo does not: an unknown name raises instead of counting as not
    // editable.
    f.lookup->SetKeyFields(L"HotelNumber;RoomNo");
    try {
        IsLookupFieldEditable(f.lookup);
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), L"Reservations: Field 'RoomNo' not found");
    }
}
