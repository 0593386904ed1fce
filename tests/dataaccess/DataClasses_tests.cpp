/*
 * Checks table definitions as lists of column attributes: what each overload of Add stores or
 * leaves alone, how attributes are copied, found by name, cleared and freed. Most table tests
 * start from SampleTable, so positions 0, 1 and 2 stand for RoomNumber, Description and ROOMTYPES,
 * and the next new attribute lands at 3. Later tests put such definitions into a database
 * definition and follow its name search while the list changes. The last one opens a one-row
 * dataset to show when a string field without a stored column can be modified.
 */
#include "DataClasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A definition of two columns and a lookup, the way the schema adds its entries.
std::unique_ptr<TTableDef> SampleTable()
{
    // The argument makes the definition own its attributes, so freeing it frees them too.
    auto def = std::make_unique<TTableDef>(true);
    def->SetTableName(L"Rooms");
    // After name, type and size come three flags, of which the middle one is Visible and the outer
    // two are Required and KeyField. Then follow SortNumber, GroupNumber, KeyNames, FKeyNames,
    // FTableName and ResultField.
    def->Add(L"RoomNumber", ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    def->Add(L"Description", ftString, 50, false, true, false, 0, 0, L"", L"", L"", L"");
    // The name is in capitals so that tests using other spellings can show both that the search
    // ignores case and that the stored spelling survives.
    def->Add(L"ROOMTYPES", ftString, 10, false, false, false, 0, 0, L"RoomTypeNumber", L"RoomTypeNumber", L"RoomTypes",
             L"Type");
    return def;
}

std::unique_ptr<TStringList> ValueList(std::initializer_list<const wchar_t*> lines)
{
    auto list = std::make_unique<TStringList>();
    for (const wchar_t* line : lines) list->Add(line);
    return list;
}

// The state a plain column has before a query gives it values. The resting operator set holds
// oiwEquals and is not empty, so this check does not fit attributes created by adding a bare value
// or value list, whose set is empty.
void ExpectNoPerQueryState(const TAttribute& a)
{
    EXPECT_TRUE(VarIsNull(a.FieldValue));
    EXPECT_EQ(a.FieldNull, niwNone);
    EXPECT_EQ(a.FieldOperator, TOperatorInWhereSet({oiwEquals}));
    EXPECT_EQ(a.BasicTab, nullptr);
}

// Counts how many of its instances were freed, to see who frees attributes.
struct CountedAttribute : TAttribute {
    // Keeps a reference to the caller's counter, so the counter must outlive the attribute; the
    // tests declare it outside the scope of the owning list.
    explicit CountedAttribute(int& freed) : FFreed(freed) {}
    // Counts even when the list deletes through a base pointer, because the base destructor is
    // virtual.
    ~CountedAttribute() override { ++FFreed; }
    int& FFreed;
};

}  // namespace

// Add answers the position of the new attribute, so the fourth column of the sample gives 3.
// Negative sort numbers are stored as they are.
TEST(TTableDef, AddAppendsAttributeWithTheArgumentsAndNoPendingState)
{
    auto def = SampleTable();
    ASSERT_EQ(def->Count(), 3);
    const TAttribute* lookup = def->Items(2);
    EXPECT_TRUE(lookup->Original);
    EXPECT_EQ(lookup->FieldName, L"ROOMTYPES");
    EXPECT_EQ(lookup->DataType, ftString);
    EXPECT_EQ(lookup->FieldSize, 10);
    EXPECT_FALSE(lookup->Required || lookup->Visible || lookup->KeyField);
    EXPECT_EQ(lookup->KeyNames, L"RoomTypeNumber");
    EXPECT_EQ(lookup->FKeyNames, L"RoomTypeNumber");
    EXPECT_EQ(lookup->FTableName, L"RoomTypes");
    EXPECT_EQ(lookup->ResultField, L"Type");
    EXPECT_EQ(lookup->FieldValues, nullptr);
    EXPECT_TRUE(lookup->FieldNamePrefix.empty());
    EXPECT_FALSE(lookup->Syncronized);
    ExpectNoPerQueryState(*lookup);

    const TAttribute* key = def->Items(0);
    EXPECT_TRUE(key->Required && key->KeyField && !key->Visible);
    EXPECT_EQ(def->Add(L"Floor", ftSmallint, 2, false, true, false, -3, 7, L"", L"", L"", L""), 3);
    EXPECT_EQ(def->Items(3)->SortNumber, -3);
    EXPECT_EQ(def->Items(3)->GroupNumber, 7);
}

TEST(TTableDef, AddUnderAnExistingNameInOtherCaseChangesOnlyTypeAndKeyLists)
{
    auto def = SampleTable();
    // Each argument after the name differs from what SampleTable stored, so a field wrongly
    // overwritten would show: the size, for example, must stay 10 and not become 99.
    const int index = def->Add(L"roomtypes", ftMemo, 99, true, true, true, 5, 6, L"A;B", L"C;D", L"Other", L"X");
    EXPECT_EQ(index, 2);
    ASSERT_EQ(def->Count(), 3);
    const TAttribute* a = def->Items(2);
    EXPECT_EQ(a->DataType, ftMemo);
    EXPECT_EQ(a->KeyNames, L"A;B");
    EXPECT_EQ(a->FKeyNames, L"C;D");
    // everything else stays
    EXPECT_EQ(a->FieldName, L"ROOMTYPES");
    EXPECT_EQ(a->FieldSize, 10);
    EXPECT_FALSE(a->Required || a->Visible || a->KeyField);
    EXPECT_EQ(a->SortNumber, 0);
    EXPECT_EQ(a->GroupNumber, 0);
    EXPECT_EQ(a->FTableName, L"RoomTypes");
    EXPECT_EQ(a->ResultField, L"Type");
}

TEST(TTableDef, AddWithValueAppendsAValueCarrierOrReplacesOnlyTheValue)
{
    auto def = SampleTable();
    // Values other than the resting ones are set first; otherwise a reset of operator or null mode
    // by the value overload would go unnoticed.
    def->Items(1)->FieldOperator = {oiwLIKE};
    def->Items(1)->FieldNull = niwOR;
    EXPECT_EQ(def->Add(L"DESCRIPTION", Variant(L"Suite")), 1);
    EXPECT_EQ(def->Items(1)->FieldValue, Variant(L"Suite"));
    EXPECT_EQ(def->Items(1)->FieldOperator, TOperatorInWhereSet({oiwLIKE}));
    EXPECT_EQ(def->Items(1)->FieldNull, niwOR);
    EXPECT_EQ(def->Items(1)->DataType, ftString);

    EXPECT_EQ(def->Add(L"Extra", Variant(42)), 3);
    const TAttribute* carrier = def->Items(3);
    EXPECT_EQ(carrier->FieldName, L"Extra");
    EXPECT_EQ(carrier->FieldValue, Variant(42));
    EXPECT_EQ(carrier->DataType, ftUnknown);
    // An attribute born from a value alone has no operator at all, while a column added with its
    // full description starts with oiwEquals.
    EXPECT_TRUE(carrier->FieldOperator.Empty());
    EXPECT_TRUE(carrier->Original);
    EXPECT_TRUE(carrier->Syncronized);
    EXPECT_FALSE(carrier->Required || carrier->Visible || carrier->KeyField);
    EXPECT_EQ(carrier->FieldSize, 0);
    EXPECT_EQ(carrier->FieldNull, niwNone);
    EXPECT_EQ(carrier->FieldValues, nullptr);
}

TEST(TTableDef, AddWithValueListCopiesTheList)
{
    auto def = SampleTable();
    // The same string twice: the copied list must keep duplicates, hence the count of 2.
    auto values = ValueList({L"RoomNumber", L"RoomNumber"});

    // an existing attribute gets a list on first use, and later a fresh copy
    EXPECT_EQ(def->Add(L"roomnumber", *values), 0);
    ASSERT_NE(def->Items(0)->FieldValues, nullptr);
    EXPECT_EQ(def->Items(0)->FieldValues->Count(), 2);
    // A count of 1 proves replacement, since appending to the earlier two would give 3. The list
    // passed here is a temporary that dies at the end of the statement, so the attribute must hold
    // its own copy.
    EXPECT_EQ(def->Add(L"RoomNumber", *ValueList({L"RoomNumber"})), 0);
    EXPECT_EQ(def->Items(0)->FieldValues->Count(), 1);

    EXPECT_EQ(def->Add(L"Numbers", *values), 3);
    TAttribute* added = def->Items(3);
    ASSERT_NE(added->FieldValues, nullptr);
    // Emptying the caller's list afterwards must leave the two lines in the attribute.
    values->Clear();
    EXPECT_EQ(added->FieldValues->Count(), 2);  // a copy, not the caller's list
    EXPECT_TRUE(added->Original);
    EXPECT_TRUE(added->Syncronized);
    EXPECT_EQ(added->DataType, ftUnknown);
    EXPECT_TRUE(added->FieldOperator.Empty());
}

TEST(TTableDef, AddAttributeCopiesItUnderItsOwnOrANewNameNeverAsOriginal)
{
    auto source = SampleTable();
    TAttribute& lookup = *source->Items(2);
    // Gives the source pending state, a prefix and the Syncronized mark, none of which may reach
    // the copies.
    lookup.FieldValue = Variant(7);
    lookup.FieldNull = niwAND;
    lookup.FieldNamePrefix = L"R";
    lookup.Syncronized = true;

    TTableDef copy(true);
    // An empty second argument keeps the attribute's own name; a non-empty one renames the copy,
    // which also lets the same source be added twice.
    EXPECT_EQ(copy.Add(lookup, L""), 0);
    EXPECT_EQ(copy.Add(lookup, L"RoomTypeText"), 1);
    for (int i = 0; i < 2; ++i) {
        const TAttribute* a = copy.Items(i);
        // The source came from SampleTable with Original set, so false here is the work of Add.
        // Assign by itself carries the mark over.
        EXPECT_FALSE(a->Original);
        EXPECT_EQ(a->FTableName, L"RoomTypes");
        EXPECT_EQ(a->ResultField, L"Type");
        EXPECT_TRUE(a->FieldNamePrefix.empty());
        EXPECT_FALSE(a->Syncronized);
        ExpectNoPerQueryState(*a);
    }
    EXPECT_EQ(copy.Items(0)->FieldName, L"ROOMTYPES");
    EXPECT_EQ(copy.Items(1)->FieldName, L"RoomTypeText");

    // under a name that exists, only the type and the key lists come over
    TAttribute other;
    other.FieldName = L"roomtypetext";
    other.DataType = ftInteger;
    other.FieldSize = 4;
    other.KeyNames = L"K";
    other.FKeyNames = L"FK";
    other.FTableName = L"Elsewhere";
    EXPECT_EQ(copy.Add(other, L""), 1);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(1)->DataType, ftInteger);
    EXPECT_EQ(copy.Items(1)->KeyNames, L"K");
    EXPECT_EQ(copy.Items(1)->FKeyNames, L"FK");
    EXPECT_EQ(copy.Items(1)->FieldSize, 10);
    EXPECT_EQ(copy.Items(1)->FTableName, L"RoomTypes");
}

TEST(TAttribute, AssignCopiesTheDescriptionAndResetsThePerQueryState)
{
    // BasicTab only needs an object to point at, so a bare component will do.
    TComponent dataset(nullptr);
    TAttribute source;
    source.Original = true;
    source.FieldName = L"Price";
    source.DataType = ftCurrency;
    source.FieldSize = 4;
    source.Required = source.Visible = source.KeyField = true;
    source.SortNumber = -2;
    source.GroupNumber = 3;
    source.FieldValue = Variant(1.5);
    source.FieldValues = std::make_unique<TStringList>();
    source.FieldValues->Add(L"x");
    source.FieldNull = niwNOR;
    source.FieldOperator = {oiwGreaterThan, oiwEquals};
    source.FieldNamePrefix = L"p";
    source.KeyNames = L"a";
    source.FKeyNames = L"b";
    source.FTableName = L"c";
    source.ResultField = L"d";
    source.BasicTab = &dataset;
    source.Syncronized = true;

    TAttribute copy;
    // Assign leaves the target's prefix alone: it neither takes the source's "p" nor clears what
    // was there.
    copy.FieldNamePrefix = L"kept";
    copy.Assign(source);
    EXPECT_TRUE(copy.Original);
    EXPECT_EQ(copy.FieldName, L"Price");
    EXPECT_EQ(copy.DataType, ftCurrency);
    EXPECT_EQ(copy.FieldSize, 4);
    EXPECT_TRUE(copy.Required && copy.Visible && copy.KeyField);
    EXPECT_EQ(copy.SortNumber, -2);
    EXPECT_EQ(copy.GroupNumber, 3);
    EXPECT_EQ(copy.KeyNames, L"a");
    EXPECT_EQ(copy.FKeyNames, L"b");
    EXPECT_EQ(copy.FTableName, L"c");
    EXPECT_EQ(copy.ResultField, L"d");
    ExpectNoPerQueryState(copy);
    EXPECT_EQ(copy.FieldValues, nullptr);
    EXPECT_EQ(copy.FieldNamePrefix, L"kept");
    EXPECT_FALSE(copy.Syncronized);
}

namespace {

// A dataset with persistent fields and no rows: enough to serve a lookup's result field.
class FieldsOnlyDataSet : public TDataSet {
public:
    // The dataset's name matters: it opens the error message expected when the result field is
    // missing.
    FieldsOnlyDataSet() : TDataSet(nullptr) { SetName(L"RoomTypes"); }

protected:
    void InternalOpen() override {}
    void InternalClose() override {}
    bool FetchRow(std::vector<Variant>&) override { return false; }
};

}  // namespace

TEST(TTableDef, AddLookupTakesTypeAndSizeFromTheDatasetsResultField)
{
    FieldsOnlyDataSet lookups;
    auto text = std::make_unique<TStringField>(nullptr);  // leaves the dataset before it goes
    text->SetFieldName(L"Description");
    text->SetSize(35);
    text->SetDataSet(&lookups);

    auto def = SampleTable();
    // The result field is asked for in lower case although the dataset has "Description". The
    // search finds it, and the attribute keeps the spelling that was passed.
    TAttribute* a = def->AddLookup(L"RoomTypeText", &lookups, L"RoomTypeNumber", L"RoomTypeNumber", L"description");
    ASSERT_EQ(def->Count(), 4);
    EXPECT_EQ(a, def->Items(3));
    EXPECT_EQ(a->DataType, ftString);
    EXPECT_EQ(a->FieldSize, 35);
    EXPECT_TRUE(a->Visible);
    EXPECT_FALSE(a->Required || a->KeyField || a->Original);
    EXPECT_EQ(a->KeyNames, L"RoomTypeNumber");
    EXPECT_EQ(a->FKeyNames, L"RoomTypeNumber");
    // The table name is this fixed word and not the dataset's name; the link to the dataset is
    // held in BasicTab.
    EXPECT_EQ(a->FTableName, L"virtuel");
    EXPECT_EQ(a->ResultField, L"description");
    EXPECT_EQ(a->BasicTab, &lookups);

    try {
        def->AddLookup(L"Other", &lookups, L"RoomTypeNumber", L"RoomTypeNumber", L"Missing");
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), L"RoomTypes: Field 'Missing' not found");
    }
    // The failed lookup must leave no half-built attribute behind, so the count is still 4.
    EXPECT_EQ(def->Count(), 4);
}

TEST(TTableDef, ExistGetItemAndDeleteAttributeFindTheFirstMatchIgnoringCase)
{
    auto def = SampleTable();
    EXPECT_EQ(def->Exist(L"DESCRIPTION"), 1);
    EXPECT_EQ(def->Exist(L"description"), 1);
    // Only whole names match; a leading part of one or an empty name gives -1.
    EXPECT_EQ(def->Exist(L"Descriptio"), -1);
    EXPECT_EQ(def->Exist(L""), -1);
    EXPECT_EQ(def->GetItem(L"roomtypes"), def->Items(2));

    EXPECT_EQ(def->DeleteAttribute(L"description"), 1);
    EXPECT_EQ(def->Count(), 2);
    // ROOMTYPES moves from 2 to 1 once Description is gone, so positions taken before a deletion
    // must not be reused.
    EXPECT_EQ(def->Exist(L"ROOMTYPES"), 1);
    EXPECT_EQ(def->DeleteAttribute(L"Description"), -1);
}

TEST(TTableDef, GetItemOfAnUnknownNameRaisesWithTableAndName)
{
    auto def = SampleTable();
    try {
        def->GetItem(L"Floor");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"TTableDef.GetItem: TableDef 'Rooms' does not contain an item named 'Floor'!");
    }
}

TEST(TTableDef, ClearValuesResetsEveryAttributesPendingState)
{
    auto def = SampleTable();
    def->Add(L"RoomNumber", Variant(12));
    def->Add(L"Description", *ValueList({L"a", L"b"}));
    def->Items(0)->FieldNull = niwAND;
    def->Items(1)->FieldOperator = {oiwNotIN};
    def->Items(2)->SortNumber = 1;

    def->ClearValues();
    for (int i = 0; i < def->Count(); ++i) ExpectNoPerQueryState(*def->Items(i));
    // The value list is emptied but stays allocated, and an empty list counts as no assigned value
    // in the text checked below.
    ASSERT_NE(def->Items(1)->FieldValues, nullptr);
    EXPECT_EQ(def->Items(1)->FieldValues->Count(), 0);
    EXPECT_EQ(def->Items(2)->SortNumber, 1);  // sort ranks are not pending values
    EXPECT_EQ(def->GetAssignedFieldValues(), L"Rooms params: ");
}

TEST(TTableDef, KeyFieldNamesAndPrefixAndConvert)
{
    auto def = SampleTable();
    // A second key column, placed after two non-key ones, shows that the key names follow list
    // order with a semicolon between them and none at the end.
    def->Add(L"Wing", ftString, 2, true, false, true, 0, 0, L"", L"", L"", L"");
    EXPECT_EQ(def->GetKeyFieldNames(), L"RoomNumber;Wing");

    TTableDef noKeys(true);
    noKeys.Add(L"A", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
    EXPECT_EQ(noKeys.GetKeyFieldNames(), L"");

    def->PrefixAllAttr(L"r");
    for (int i = 0; i < def->Count(); ++i) EXPECT_EQ(def->Items(i)->FieldNamePrefix, L"r");

    def->Convert(def->Items(1), ftMemo, 16);
    EXPECT_EQ(def->Items(1)->DataType, ftMemo);
    EXPECT_EQ(def->Items(1)->FieldSize, 16);
}

TEST(TTableDef, AssignedFieldValuesListValuesAndValueListsInListOrder)
{
    auto def = SampleTable();
    EXPECT_EQ(def->GetAssignedFieldValues(), L"Rooms params: ");

    // Values are assigned in a different order from the columns, so the expected text proves that
    // the output follows the list and not the assignments.
    def->Add(L"ROOMTYPES", *ValueList({L"1", L"2"}));
    def->Add(L"RoomNumber", Variant(101));
    def->Add(L"Description", Variant(L"Sea view"));
    EXPECT_EQ(def->GetAssignedFieldValues(),
              L"Rooms params: RoomNumber=101;\r\nDescription=Sea view;\r\nROOMTYPES=1,2;\r\n");
    // Such texts go into error messages: a secret column is named, its value is not.
    def->Add(L"CustomerPassword", Variant(L"hunter2"));
    // The mask has eight characters for both the seven-character text and the four-digit number,
    // so it does not give away the length.
    def->Add(L"PinCode", Variant(1234));
    EXPECT_EQ(def->GetAssignedFieldValues(),
              L"Rooms params: RoomNumber=101;\r\nDescription=Sea view;\r\nROOMTYPES=1,2;\r\n"
              L"CustomerPassword=********;\r\nPinCode=********;\r\n");
}

TEST(TTableDef, ValuesReadsThePendingValueAtAPosition)
{
    auto def = SampleTable();
    def->Add(L"Description", Variant(L"x"));
    EXPECT_EQ(def->Values(1), Variant(L"x"));
    EXPECT_TRUE(VarIsNull(def->Values(0)));
    // The qualified call reaches the plain list method, which the definition's own Add overloads
    // hide, and puts an empty slot at position 3. Values must answer Null for it instead of
    // following the pointer.
    def->TObjectList::Add(nullptr);
    EXPECT_TRUE(VarIsNull(def->Values(3)));
}

TEST(TTableDef, OwningDefinitionFreesEachAttributeOnce)
{
    int freed = 0;
    {
        TTableDef def(true);
        def.TObjectList::Add(new CountedAttribute(freed));
        def.TObjectList::Add(new CountedAttribute(freed));
        def.Add(L"Plain", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
        // Delete frees its attribute at once, giving 1. The end of the scope frees the other
        // counted one, giving 2; a double free of the first would show as 3.
        def.Delete(0);
        EXPECT_EQ(freed, 1);
    }
    EXPECT_EQ(freed, 2);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Hands out a raw pointer that the caller must give to an owner; the tests add it to a database
// definition.
TTableDef* NewTable(const wchar_t* name)
{
    auto* def = new TTableDef(true);
    def->SetTableName(name);
    return def;
}

}  // namespace

// Names must match in full apart from case: a shorter name, an empty one and one with a trailing
// blank all give null.
TEST(TDatabaseDef, FindTableDefIgnoresCaseAndAnswersNilForUnknownNames)
{
    TDatabaseDef db;
    EXPECT_TRUE(db.DatabaseName().empty());
    EXPECT_EQ(db.FindTableDef(L"Rooms"), nullptr);
    TTableDef* rooms = NewTable(L"Rooms");
    TTableDef* setup = NewTable(L"HotelSetup_DefaultValues");
    db.Add(rooms);
    db.Add(setup);
    struct {
        const wchar_t* name;
        TTableDef* expected;
    } cases[] = {
        {L"Rooms", rooms},  {L"ROOMS", rooms}, {L"rooms", rooms},    {L"hotelsetup_defaultvalues", setup},
        {L"Room", nullptr}, {L"", nullptr},    {L"Rooms ", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(db.FindTableDef(c.name), c.expected) << c.name;
}

// The search must reflect the list as it is now, after swaps, deletions, extractions, insertions
// and renames. An answer remembered from an earlier call could point to a freed definition or to
// one no longer first.
TEST(TDatabaseDef, FindTableDefFollowsChangesOfTheList)
{
    TDatabaseDef db;
    TTableDef* first = NewTable(L"Rooms");
    TTableDef* second = NewTable(L"ROOMS");
    TTableDef* other = NewTable(L"Other");
    db.Add(first);
    db.Add(second);
    db.Add(other);
    EXPECT_EQ(db.FindTableDef(L"rooms"), first);  // the first in list order

    // The order becomes second, first, other, so the same name now finds the other definition.
    db.Exchange(0, 1);
    EXPECT_EQ(db.FindTableDef(L"rooms"), second);

    db.Delete(0);  // frees `second`
    EXPECT_EQ(db.FindTableDef(L"Rooms"), first);

    // Extract removes the definition without freeing it, so ownership returns to the test, which
    // deletes it below.
    EXPECT_EQ(db.Extract(first), first);
    EXPECT_EQ(db.FindTableDef(L"Rooms"), nullptr);
    delete first;

    // A rename changes the definition without touching the list, and the search must still notice
    // it.
    other->SetTableName(L"Renamed");
    EXPECT_EQ(db.FindTableDef(L"Other"), nullptr);
    EXPECT_EQ(db.FindTableDef(L"renamed"), other);

    TTableDef* front = NewTable(L"renamed");
    db.Insert(0, front);
    EXPECT_EQ(db.FindTableDef(L"Renamed"), front);
}

TEST(TDatabaseDef, FreesItsDefinitionsAndTheirAttributes)
{
    int freed = 0;
    {
        TDatabaseDef db;
        TTableDef* def = NewTable(L"T");
        // This overload takes over ownership; the raw pointer stays usable because the database
        // definition keeps the object alive until the scope ends.
        db.Add(std::unique_ptr<TTableDef>(def));
        def->TObjectList::Add(new CountedAttribute(freed));
        def->TObjectList::Add(new CountedAttribute(freed));
    }
    // Freeing the database definition frees its table, which in turn frees both attributes.
    EXPECT_EQ(freed, 2);
}

namespace {

// One row of one stored column, "SettingNumber" = 12.
class OneRowDataSet : public TDataSet {
public:
    OneRowDataSet() : TDataSet(nullptr) { SetName(L"Settings"); }

protected:
    void InternalOpen() override
    {
        // Clearing first keeps a reopened dataset from listing its column twice; resetting the
        // flag below lets the row be read again.
        FieldDefs().Clear();
        FieldDefs().Add({L"SettingNumber", ftInteger, 0, 0, false, 1});
        FRowRead = false;
    }
    void InternalClose() override {}
    bool FetchRow(std::vector<Variant>& values) override
    {
        // The first call delivers the row and the second reports the end of the data.
        if (FRowRead) return false;
        FRowRead = true;
        values = {Variant(12)};
        return true;
    }

private:
    bool FRowRead = false;
};

}  // namespace

TEST(TEditStringField, IsAnInternalStringFieldThatStaysEditableBesideTheStoredColumns)
{
    OneRowDataSet settings;
    // Both fields are declared after the dataset and so are destroyed before it, while the dataset
    // they are attached to still exists.
    TIntegerField number(nullptr);
    number.SetFieldName(L"SettingNumber");
    number.SetDataSet(&settings);
    TEditStringField page(nullptr);
    page.SetFieldName(L"PageName");
    page.SetSize(25);
    page.SetDataSet(&settings);
    EXPECT_EQ(page.FieldKind(), fkInternalCalc);
    EXPECT_EQ(page.DataType(), ftString);
    EXPECT_TRUE(page.CanEdit());

    settings.Open();  // the field of no column does not stop the opening
    EXPECT_EQ(number.AsInteger(), 12);
    // Number 0 means that no column of the result is bound to the field.
    EXPECT_EQ(page.FieldNo(), 0);
    EXPECT_TRUE(page.CanModify());
    // The value is set without putting the dataset into edit mode first, and is read back through
    // the dataset by a name in another case.
    page.SetAsString(L"Reception");
    EXPECT_EQ(settings.FieldByName(L"pagename")->AsString(), L"Reception");

    // Without CanEdit it answers as any string field: a field of no column cannot be modified,
    // a column of the result can unless it is read-only.
    page.SetCanEdit(false);
    EXPECT_FALSE(page.CanModify());
    // Gives the field a column number by hand, so that with CanEdit off the answer changes from
    // false to true.
    page.SetFieldNo(1);
    EXPECT_TRUE(page.CanModify());
    page.SetReadOnly(true);
    EXPECT_FALSE(page.CanModify());
    page.SetCanEdit(true);
    EXPECT_TRUE(page.CanModify());  // CanEdit wins over read-only
    settings.Close();
}
