/*
 * Pins down the behaviour of class references, component ownership, pointer lists, string lists
 * and collections, using small subclasses that make hidden events visible. TLoggedComponent and
 * TRecordingList override the notification hooks and write down what they receive, while TTracked
 * counts live instances, so a test can compare the order of callbacks and the moment of freeing
 * with an expected value. These helpers keep references to a log or counter local to the test,
 * which is therefore declared before them and outlives them. Where an exception text matters, a
 * failure is raised right after the call that must throw, and the handler compares the message.
 */
#include "Classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Class references

class TState : public TObject {};

// Base of the class reference tests. Its signature list repeats the parameter lists of the two
// constructors, and the tests use both forms through Create: owner alone, and owner with state.
class TQueryBase : public TComponent {
public:
    using TCreateSignatures = TSignatures<void(TComponent*), void(TComponent*, TState*)>;
    explicit TQueryBase(TComponent* owner) : TComponent(owner) {}
    TQueryBase(TComponent* owner, TState* state) : TComponent(owner), FState(state) {}
    virtual String Kind() const { return L"base"; }
    TState* State() const { return FState; }

private:
    // Borrowed pointer: nothing here frees it, so the state must outlive the query. It stays null
    // when the one-argument constructor is used.
    TState* FState = nullptr;
};

// Inherits both constructors unchanged, so it can be created with either parameter list; only Kind
// tells it apart from its base.
class TCustomerQuery : public TQueryBase {
public:
    using TQueryBase::TQueryBase;
    String Kind() const override { return L"customer"; }
};

// Has usable constructors but leaves Run pure, which gives the tests a class that can be referred
// to yet never instantiated.
class TAbstractPart : public TComponent {
public:
    using TComponent::TComponent;
    virtual void Run() = 0;
};

TEST(ClassRef, CreatesTheMostDerivedClass)
{
    TComponent owner(nullptr);
    // The reference is typed on the base but holds the derived class, so Create returns a
    // TQueryBase pointer to a TCustomerQuery.
    const TClassRef<TQueryBase> cls = ClassOf<TCustomerQuery>();
    EXPECT_EQ(cls.ClassName(), L"TCustomerQuery");

    // Not deleted by hand: the new object belongs to owner, which frees it at the end of the test.
    TQueryBase* q = cls.Create(&owner);
    EXPECT_EQ(q->Kind(), L"customer");
    EXPECT_EQ(q->ClassName(), L"TCustomerQuery");
    EXPECT_EQ(q->Owner(), &owner);

    TState state;
    TQueryBase* onState = cls.Create(nullptr, &state);  // the second virtual constructor
    // Without an owner nobody else frees the object. The holder is declared after state, so the
    // query goes before the state it points to.
    std::unique_ptr<TQueryBase> holder(onState);
    EXPECT_EQ(onState->Kind(), L"customer");
    EXPECT_EQ(onState->State(), &state);

    // A reference to the base class creates the base class.
    std::unique_ptr<TQueryBase> base(TClassRef<TQueryBase>(ClassOf<TQueryBase>()).Create(nullptr));
    EXPECT_EQ(base->Kind(), L"base");
}

TEST(ClassRef, ChecksDescentAndAbstractClasses)
{
    EXPECT_TRUE(ClassOf<TCustomerQuery>().InheritsFrom(ClassOf<TComponent>()));
    // A class counts as descending from itself, so InheritsFrom means "same class or below".
    EXPECT_TRUE(ClassOf<TCustomerQuery>().InheritsFrom(ClassOf<TCustomerQuery>()));
    EXPECT_FALSE(ClassOf<TComponent>().InheritsFrom(ClassOf<TCustomerQuery>()));
    EXPECT_FALSE(ClassOf<TState>().InheritsFrom(ClassOf<TComponent>()));

    TCustomerQuery q(nullptr);
    EXPECT_TRUE(q.InheritsFrom(ClassOf<TQueryBase>()));
    EXPECT_FALSE(q.InheritsFrom(ClassOf<TState>()));

    // The descent check happens at run time, when the typed reference is built: TState is no
    // TComponent, so the conversion itself throws and no Create is needed.
    EXPECT_THROW(TComponentClass(ClassOf<TState>()), EInvalidCast);
    // Referring to an abstract class is allowed; only creating from it fails. An empty reference
    // fails in the same way, with the same exception type.
    const TComponentClass abstractClass = ClassOf<TAbstractPart>();
    EXPECT_THROW(abstractClass.Create(nullptr), EInvalidOperation);
    EXPECT_THROW(TComponentClass().Create(nullptr), EInvalidOperation);
    EXPECT_TRUE(TComponentClass(ClassOf<TQueryBase>()) == TComponentClass(ClassOf<TQueryBase>()));
}

// ---------------------------------------------------------------------------------------------
// Components

using TLog = std::vector<String>;

// Writes frees and removal notices into a log shared by the components of a test. Insertions are
// not logged, so building a tree adds no lines.
class TLoggedComponent : public TComponent {
public:
    TLoggedComponent(TComponent* owner, const String& name, TLog& log) : TComponent(owner), FLog(log) { SetName(name); }
    ~TLoggedComponent() override
    {
        // Children must go first, while this object can still log. Left until the base destructor,
        // which runs after this body, their lines could only follow the one written below.
        DestroyComponents();
        FLog.push_back(L"free " + Name());
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        // When a component is deleted, this runs after that component's own "free" line, from
        // within its base destructor. Only its TComponent part is left by then, so nothing but
        // base members such as the name may be read.
        if (operation == opRemove) FLog.push_back(Name() + L" hears " + component->Name());
    }

private:
    TLog& FLog;
};

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst)
{
    TLog log;
    auto* owner = new TLoggedComponent(nullptr, L"Owner", log);
    new TLoggedComponent(owner, L"A", log);
    auto* b = new TLoggedComponent(owner, L"B", log);
    new TLoggedComponent(b, L"B1", log);
    new TLoggedComponent(owner, L"C", log);
    // Only direct children count: B1 belongs to B, so the owner has three components, not four.
    ASSERT_EQ(owner->ComponentCount(), 3);
    // Component names are looked up without regard to case.
    EXPECT_EQ(owner->FindComponent(L"b"), b);
    EXPECT_EQ(b->ComponentIndex(), 1);

    delete owner;
    // C was created last and goes first; B frees its own B1 before logging itself, then A follows.
    // No "hears" lines appear: components freed by their owner's destruction are not announced to
    // siblings or owner.
    EXPECT_EQ(log, (TLog{L"free C", L"free B1", L"free B", L"free A", L"free Owner"}));
}

TEST(Component, FreeingAnOwnedComponentLeavesItsOwner)
{
    TLog log;
    TLoggedComponent owner(nullptr, L"Owner", log);
    auto* a = new TLoggedComponent(&owner, L"A", log);
    new TLoggedComponent(&owner, L"B", log);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), L"B");
    // Deleting a single child, unlike deleting the owner, is announced: first to the remaining
    // sibling, then to the owner.
    EXPECT_EQ(log, (TLog{L"free A", L"B hears A", L"Owner hears A"}));
    EXPECT_THROW(owner.Components(1), EListError);
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    // Names are compared without case within one owner, so Query1 here makes QUERY1 unavailable to
    // b below.
    a->SetName(L"Query1");
    auto* b = new TComponent(&owner);
    try {
        b->SetName(L"QUERY1");
        ADD_FAILURE();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), L"A component named QUERY1 already exists");
    }
    try {
        b->SetName(L"1st");
        ADD_FAILURE();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), L"'1st' is not a valid component name");
    }
    a->SetName(L"QUERY1");  // its own name in another case
    // An empty name is accepted and is exempt from the identifier rule that refused "1st".
    b->SetName(L"");
    EXPECT_EQ(a->Name(), L"QUERY1");
}

TEST(Component, FreeNotificationReachesTheOtherSide)
{
    TLog log;
    auto* pool = new TLoggedComponent(nullptr, L"Pool", log);
    auto* state = new TLoggedComponent(nullptr, L"State", log);
    // One call links both components, so either may be freed first without leaving the other with
    // a stale pointer.
    state->FreeNotification(pool);  // both ways
    delete pool;
    EXPECT_EQ(log, (TLog{L"free Pool", L"State hears Pool"}));
    log.clear();
    delete state;  // must not reach the freed pool
    EXPECT_EQ(log, (TLog{L"free State"}));

    // Siblings hear of each other through their owner.
    TLoggedComponent owner(nullptr, L"Owner", log);
    auto* x = new TLoggedComponent(&owner, L"X", log);
    new TLoggedComponent(&owner, L"Y", log);
    // Drops the "free State" line left from the first part, so the next comparison starts from an
    // empty log.
    log.clear();
    delete x;
    EXPECT_EQ(log, (TLog{L"free X", L"Y hears X", L"Owner hears X"}));

    auto* watcher = new TLoggedComponent(nullptr, L"W", log);
    auto* watched = new TLoggedComponent(nullptr, L"V", log);
    watched->FreeNotification(watcher);
    // Undoes the link in both directions: neither component hears of the other below, whichever is
    // freed first.
    watched->RemoveFreeNotification(watcher);
    log.clear();
    delete watched;
    delete watcher;
    EXPECT_EQ(log, (TLog{L"free V", L"free W"}));
}

// ---------------------------------------------------------------------------------------------
// Lists

class TTracked : public TObject {
public:
    // The counter goes up on construction and down on destruction, so it shows at any point how
    // many objects a list has not yet freed.
    explicit TTracked(int& alive) : FAlive(alive) { ++FAlive; }
    ~TTracked() override { --FAlive; }

private:
    int& FAlive;
};

class TRecordingList : public TObjectList {
public:
    using TObjectList::TObjectList;
    // The list is emptied here because virtual calls made from the base destructor no longer reach
    // this class's Notify, and Events is gone by then.
    ~TRecordingList() override { Clear(); }
    std::vector<TListNotification> Events;

protected:
    void Notify(void* item, TListNotification action) override
    {
        // The action is recorded first and then passed on. Without the call to the base,
        // TObjectList's own handling of the notice would be skipped.
        Events.push_back(action);
        TObjectList::Notify(item, action);
    }
};

TEST(List, NotifiesAddDeleteAndExtract)
{
    int alive = 0;
    TRecordingList list(true);
    auto* a = new TTracked(alive);
    auto* b = new TTracked(alive);
    auto* c = new TTracked(alive);
    list.Add(a);
    list.Add(b);
    list.Insert(0, c);
    EXPECT_EQ(list.IndexOf(a), 1);
    EXPECT_EQ(list.Extract(b), b);  // extracted, not freed
    EXPECT_EQ(alive, 3);
    list.Remove(a);  // owned: freed
    EXPECT_EQ(alive, 2);
    // b has already left the list, so Extract returns null and sends no notice; the caller owns b
    // and deletes it next.
    EXPECT_EQ(list.Extract(b), nullptr);
    delete b;
    list.Delete(0);
    EXPECT_EQ(alive, 0);
    // Insert reports lnAdded just as Add does. Extract(b) gives lnExtracted, Remove(a) and
    // Delete(0) give lnDeleted, and the second Extract(b) leaves no entry.
    EXPECT_EQ(list.Events,
              (std::vector<TListNotification>{lnAdded, lnAdded, lnAdded, lnExtracted, lnDeleted, lnDeleted}));
    try {
        list.Delete(0);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), L"List index out of bounds (0)");
    }
}

TEST(List, OwningListFreesOnClearAndDestruction)
{
    int alive = 0;
    {
        TObjectList list;
        for (int i = 0; i < 5; ++i) list.Add(new TTracked(alive));
        // Shares one item with the owning list. Clearing this one must leave all five objects
        // alive, since freeing it here would make the owning list free it twice.
        TObjectList notOwning(false);
        notOwning.Add(list.Items(0));
        notOwning.Clear();
        EXPECT_EQ(alive, 5);
    }
    EXPECT_EQ(alive, 0);
}

TEST(List, CapacityIsWhatWasSetUntilTheListGrows)
{
    TList list;
    list.SetCapacity(2);
    EXPECT_EQ(list.Capacity(), 2);
    int x = 0;
    list.Add(&x);
    list.Add(&x);
    EXPECT_EQ(list.Capacity(), 2);
    list.Add(&x);
    // Asks only for room for three items; how far the list grows beyond that is left open.
    EXPECT_GT(list.Capacity(), 3 - 1);
    // The capacity may not fall below the count, which is 3 here.
    EXPECT_THROW(list.SetCapacity(1), EListError);
}

// ---------------------------------------------------------------------------------------------
// String lists

TEST(StringList, ValuesAndNames)
{
    TStringList list;
    list.SetText(L"HostName=srv\r\nDatabase=db\r\nnoseparator\r\nUser_Name=a=b");
    EXPECT_EQ(list.Values(L"hostname"), L"srv");
    // Only the first separator splits a line, so the value may itself contain "=". A line without
    // a separator has neither name nor value.
    EXPECT_EQ(list.Values(L"User_Name"), L"a=b");
    EXPECT_EQ(list.Values(L"missing"), L"");
    EXPECT_EQ(list.Names(2), L"");
    EXPECT_EQ(list.ValueFromIndex(2), L"");
    EXPECT_EQ(list.IndexOfName(L"DATABASE"), 1);

    // An unknown name is appended as a new line, here at index 4, while a known name has its line
    // replaced in place.
    list.SetValues(L"Password", L"pw");
    EXPECT_EQ(list.Strings(4), L"Password=pw");
    list.SetValues(L"Database", L"other");
    EXPECT_EQ(list.Strings(1), L"Database=other");
    list.SetValues(L"HostName", L"");  // an empty value removes the line
    EXPECT_EQ(list.IndexOfName(L"HostName"), -1);
    list.SetValues(L"Nothing", L"");
    // Four lines, plus Password, minus HostName, makes four; clearing the unknown name "Nothing"
    // adds no line.
    EXPECT_EQ(list.Count(), 4);

    list.SetNameValueSeparator(L':');
    list.Clear();
    list.Add(L"a:1");
    EXPECT_EQ(list.Values(L"a"), L"1");
}

TEST(StringList, DelimitedTextReading)
{
    struct Case {
        const wchar_t* text;
        bool strict;
        std::vector<String> lines;
    };
    // Without strict mode, blanks and tabs split items just as the delimiter does, unless quoted;
    // strict mode splits at the delimiter alone. A trailing delimiter yields one more empty item,
    // so ";" gives two, while empty text gives none. A doubled quote stands for one quote, and an
    // unclosed quote runs to the end.
    const std::vector<Case> cases = {
        {L"HostName=srv;Database=db;", false, {L"HostName=srv", L"Database=db", L""}},
        {L"\"Password=a b\";User_Name=x", false, {L"Password=a b", L"User_Name=x"}},
        {L"User_Name=a b;x", false, {L"User_Name=a", L"b", L"x"}},
        {L"User_Name=a b;x", true, {L"User_Name=a b", L"x"}},
        {L"  a ; b  ", false, {L"a", L"b"}},
        {L"a;;b", false, {L"a", L"", L"b"}},
        {L"\"say \"\"hi\"\"\";z", false, {L"say \"hi\"", L"z"}},
        {L"\"open", false, {L"open"}},
        {L"a\tb", false, {L"a", L"b"}},
        {L"", false, {}},
        {L";", false, {L"", L""}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetDelimiter(L';');
        list.SetQuoteChar(L'"');
        list.SetStrictDelimiter(c.strict);
        list.SetDelimitedText(c.text);
        EXPECT_EQ(list.ToVector(), c.lines) << StringToUtf8(c.text);
    }
}

TEST(StringList, DelimitedTextWritingQuotesWhereNeeded)
{
    TStringList list;
    list.Add(L"plain");
    list.Add(L"with blank");
    list.Add(L"with,comma");
    list.Add(L"");
    list.Add(L"q\"uote");
    EXPECT_EQ(list.CommaText(), L"plain,\"with blank\",\"with,comma\",,\"q\"\"uote\"");
    // With strict reading a blank no longer separates items, so "with blank" needs no quotes; the
    // delimiter and the quote character still do.
    list.SetStrictDelimiter(true);
    EXPECT_EQ(list.DelimitedText(), L"plain,with blank,\"with,comma\",,\"q\"\"uote\"");

    TStringList roundTrip;
    roundTrip.SetCommaText(list.CommaText());
    EXPECT_TRUE(roundTrip.Equals(list));

    TStringList single;
    single.Add(L"");
    // A lone empty item must be written as a quoted pair, because empty text would read back as no
    // items at all.
    EXPECT_EQ(single.CommaText(), L"\"\"");
}

TEST(StringList, TextUsesCrLf)
{
    TStringList list;
    list.SetText(L"a\nb\r\n\r\nc\rd\r\n");
    // LF, CR LF and a lone CR each end a line. The empty line in the middle is kept, but the final
    // line break does not start another line.
    EXPECT_EQ(list.ToVector(), (std::vector<String>{L"a", L"b", L"", L"c", L"d"}));
    EXPECT_EQ(list.Text(), L"a\r\nb\r\n\r\nc\r\nd\r\n");
    list.SetText(L"");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), L"");
}

TEST(StringList, SortedDuplicatesAndCase)
{
    TStringList list;
    list.SetSorted(true);
    for (const wchar_t* s : {L"b", L"A", L"c", L"a"}) list.Add(s);
    EXPECT_EQ(list.ToVector(), (std::vector<String>{L"A", L"b", L"c"}));  // "a" ignored as a duplicate of "A"
    EXPECT_EQ(list.IndexOf(L"B"), 1);
    // A sorted list chooses positions itself, so inserting at a given index is refused.
    EXPECT_THROW(list.Insert(0, L"x"), EStringListError);

    list.SetDuplicates(dupError);
    try {
        list.Add(L"C");
        ADD_FAILURE();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), L"String list does not allow duplicates");
    }
    list.SetCaseSensitive(true);
    // With case now significant, "C" is no duplicate of "c" and passes even under dupError: A, b,
    // c and C make four.
    list.Add(L"C");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf(L"B"), -1);

    list.SetDuplicates(dupAccept);
    list.Add(L"b");
    EXPECT_EQ(list.Count(), 5);

    TStringList unsorted;
    unsorted.Add(L"x");
    unsorted.Add(L"X");
    EXPECT_EQ(unsorted.IndexOf(L"X"), 0);  // case ignored by default
}

TEST(StringList, ObjectsAndOwnership)
{
    int alive = 0;
    {
        TStringList owning(true);
        owning.AddObject(L"one", new TTracked(alive));
        owning.AddObject(L"two", new TTracked(alive));
        owning.Delete(0);
        EXPECT_EQ(alive, 1);
        // Deleting index 0 freed "one" and moved "two" down, so the remaining object is found at
        // 0.
        EXPECT_EQ(owning.IndexOfObject(owning.Objects(0)), 0);
    }
    EXPECT_EQ(alive, 0);

    TStringList list;
    // Lives on the stack, so it may only go into lists that do not own their objects. Assign
    // copies the pointer, not the object.
    TTracked object(alive);
    list.AddObject(L"x", &object);
    TStringList copy;
    copy.Assign(&list);
    EXPECT_EQ(copy.Objects(0), &object);
    EXPECT_THROW(copy.Objects(1), EStringListError);
}

TEST(StringList, OnChangeFiresOncePerUpdate)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    list.Add(L"a");
    EXPECT_EQ(changes, 1);
    list.BeginUpdate();
    list.Add(L"b");
    list.Add(L"c");
    list.Delete(0);
    // Three changes inside the update block stay silent; EndUpdate reports them as a single one.
    EXPECT_EQ(changes, 1);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
    list.SetCommaText(L"x,y,z");
    // Replacing the whole content adds three lines but still counts as one change.
    EXPECT_EQ(changes, 3);
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaises)
{
    TStringList list;
    TCollection collection(nullptr);
    try {
        list.Assign(&collection);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        // The message names the source class first and the target class second.
        EXPECT_EQ(e.Message(), L"Cannot assign a TCollection to a TStringList");
    }
}

// ---------------------------------------------------------------------------------------------
// Collections

class TUserItem : public TCollectionItem {
public:
    explicit TUserItem(TCollection* collection) : TCollectionItem(collection) {}
    String User;
};

// Adds nothing but a distinct class name, which shows that Add creates the collection's item class
// and not a base of it.
class TSpecialUserItem : public TUserItem {
public:
    using TUserItem::TUserItem;
};

TEST(Collection, CreatesItemsOfItsItemClassWithIdsAndIndexes)
{
    TCollection users(ClassOf<TSpecialUserItem>());
    auto* first = users.Add();
    auto* second = users.Add();
    auto* third = users.Add();
    EXPECT_EQ(first->ClassName(), L"TSpecialUserItem");
    EXPECT_EQ(third->ID(), 2);
    EXPECT_EQ(second->Index(), 1);

    users.Delete(1);
    EXPECT_EQ(third->Index(), 1);
    // IDs 0, 1 and 2 were handed out; after the item with ID 1 is deleted the next one still gets
    // 3, so an old ID can never lead to a different item. Indexes, in contrast, close up.
    EXPECT_EQ(users.Add()->ID(), 3);  // IDs are not reused
    EXPECT_EQ(users.FindItemID(2), third);
    EXPECT_EQ(users.FindItemID(1), nullptr);

    // Moving the third item to the front pushes the first one to index 1.
    third->SetIndex(0);
    EXPECT_EQ(users.Items(0), third);
    EXPECT_EQ(first->Index(), 1);

    auto* direct = new TUserItem(&users);  // an item constructed on the collection joins it
    EXPECT_EQ(direct->Index(), 3);
    // Deleting an item directly also takes it out of its collection, so the count returns to
    // three.
    delete direct;
    EXPECT_EQ(users.Count(), 3);

    users.SetCapacity(30);
    EXPECT_EQ(users.Capacity(), 30);
    users.Clear();
    EXPECT_EQ(users.Count(), 0);
}

}  // namespace
