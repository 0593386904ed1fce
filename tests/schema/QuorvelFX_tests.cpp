// The schema as a whole: its totals, the consistency of every link, the order of tables and
// entries, and the search by name.
#include "QuorvelFX.h"

#include "ModuleRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

enum TEntryKind { ekColumn, ekLookup, ekRelation };

TEntryKind KindOf(const TAttribute& a)
{
    if (!a.ResultField.empty()) return ekLookup;
    if (!a.KeyNames.empty()) return ekRelation;
    return ekColumn;
}

std::vector<String> SplitNames(const String& names)
{
    std::vector<String> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = names.find(L';', start);
        parts.push_back(names.substr(start, end == String::npos ? String::npos : end - start));
        if (end == String::npos) return parts;
        start = end + 1;
    }
}

const TAttribute* FindColumn(const TTableDef& def, const String& name)
{
    const int index = def.Exist(name);
    if (index < 0) return nullptr;
    const TAttribute* a = def.Items(index);
    return KindOf(*a) == ekColumn ? a : nullptr;
}

int KeyColumnCount(const TTableDef& def)
{
    int keys = 0;
    for (int i = 0; i < def.Count(); ++i) keys += def.Items(i)->KeyField ? 1 : 0;
    return keys;
}

// The program's start-up creates the schema object and its clean-up frees it.
class SchemaEnvironment : public testing::Environment {
public:
    void SetUp() override { RunStartup(); }
    void TearDown() override { RunCleanup(); }
};
const testing::Environment* const Environment = testing::AddGlobalTestEnvironment(new SchemaEnvironment);

}  // namespace

class Schema : public testing::Test {
protected:
    template <class F>
    static void ForEachEntry(F f)
    {
        for (int t = 0; t < SchemaDef->Count(); ++t) {
            const TTableDef& def = *SchemaDef->Items(t);
            for (int i = 0; i < def.Count(); ++i) f(def, *def.Items(i));
        }
    }
};

TEST_F(Schema, HoldsTheTablesAndEntriesOfEachKind)
{
    ASSERT_NE(SchemaDef, nullptr);
    EXPECT_EQ(SchemaDef->Count(), 278);
    EXPECT_TRUE(SchemaDef->DatabaseName().empty());
    std::map<TEntryKind, int> kinds;
    int entries = 0;
    ForEachEntry([&](const TTableDef&, const TAttribute& a) {
        ++entries;
        ++kinds[KindOf(a)];
    });
    EXPECT_EQ(entries, 2884);
    EXPECT_EQ(kinds[ekColumn], 2267);
    EXPECT_EQ(kinds[ekLookup], 152);
    EXPECT_EQ(kinds[ekRelation], 465);
}

TEST_F(Schema, CountsAndSizesPerType)
{
    struct TypeCase {
        TFieldType type;
        int columns, lookups, relations;
        std::set<int> sizes;  // empty: any size from 1 to 8000
    };
    const TypeCase cases[] = {
        {ftInteger, 826, 7, 0, {4}},   {ftString, 406, 133, 0, {}},     {ftSmallint, 362, 0, 0, {1, 2}},
        {ftBoolean, 161, 0, 0, {1}},   {ftCurrency, 158, 0, 0, {4}},    {ftFMTBcd, 121, 0, 0, {4}},
        {ftAutoInc, 90, 0, 0, {2, 4}}, {ftTimeStamp, 90, 0, 0, {4, 8}}, {ftMemo, 22, 11, 0, {16}},
        {ftFloat, 20, 1, 0, {4, 8}},   {ftBlob, 11, 0, 0, {16}},        {ftUnknown, 0, 0, 465, {0}},
    };
    std::map<TFieldType, std::map<TEntryKind, int>> counts;
    std::map<TFieldType, std::set<int>> sizes;
    ForEachEntry([&](const TTableDef&, const TAttribute& a) {
        ++counts[a.DataType][KindOf(a)];
        sizes[a.DataType].insert(a.FieldSize);
    });
    EXPECT_EQ(counts.size(), std::size(cases)) << "types beyond the expected ones";
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(counts[c.type][ekColumn], c.columns);
        EXPECT_EQ(counts[c.type][ekLookup], c.lookups);
        EXPECT_EQ(counts[c.type][ekRelation], c.relations);
        if (c.sizes.empty()) {
            EXPECT_GE(*sizes[c.type].begin(), 1);
            EXPECT_EQ(*sizes[c.type].rbegin(), 8000);
        } else {
            EXPECT_EQ(sizes[c.type], c.sizes);
        }
    }
}

TEST_F(Schema, ColumnFlagsAndKeys)
{
    // required, visible, key
    std::map<std::tuple<bool, bool, bool>, int> flags;
    ForEachEntry([&](const TTableDef& def, const TAttribute& a) {
        SCOPED_TRACE(def.TableName() + L"." + a.FieldName);
        EXPECT_EQ(a.SortNumber, 0);
        EXPECT_EQ(a.GroupNumber, 0);
        EXPECT_TRUE(a.Original);
        if (KindOf(a) == ekColumn)
            ++flags[{a.Required, a.Visible, a.KeyField}];
        else
            EXPECT_FALSE(a.Required || a.Visible || a.KeyField);
    });
    const std::map<std::tuple<bool, bool, bool>, int> expected = {
        {{true, false, true}, 394}, {{false, false, true}, 86},   {{true, true, false}, 298},
        {{true, false, false}, 40}, {{false, true, false}, 1323}, {{false, false, false}, 126},
    };
    EXPECT_EQ(flags, expected);  // in particular, no key column is visible

    std::map<int, int> tablesByKeyCount;
    int mostKeys = 0;
    for (int t = 0; t < SchemaDef->Count(); ++t) {
        const int keys = KeyColumnCount(*SchemaDef->Items(t));
        ++tablesByKeyCount[std::min(keys, 3)];
        mostKeys = std::max(mostKeys, keys);
    }
    EXPECT_EQ(tablesByKeyCount[0], 15);
    EXPECT_EQ(tablesByKeyCount[1], 133);
    EXPECT_EQ(tablesByKeyCount[2], 85);
    EXPECT_EQ(mostKeys, 16);

    EXPECT_EQ(SchemaDef->Customer()->GetKeyFieldNames(), L"CustomerNumber");
    EXPECT_EQ(SchemaDef->ProductWareXtab()->GetKeyFieldNames(), L"");
}

TEST_F(Schema, TablesAreInLowerCaseOrderAndEachHasItsOwnClass)
{
    for (int t = 0; t < SchemaDef->Count(); ++t) {
        const TTableDef* def = SchemaDef->Items(t);
        EXPECT_EQ(def->ClassName(), L"T" + def->TableName() + L"Def");
        EXPECT_EQ(def->OwnsObjects(), true);
        if (t > 0) {
            EXPECT_LT(LowerCase(SchemaDef->Items(t - 1)->TableName()), LowerCase(def->TableName()));
        }
    }
    EXPECT_EQ(SchemaDef->Items(0), SchemaDef->AccountDaily());
    EXPECT_EQ(SchemaDef->Items(SchemaDef->Count() - 1), SchemaDef->ZipCodes());
    EXPECT_LT(SchemaDef->IndexOf(SchemaDef->HotelSetup_DefaultValues()),
              SchemaDef->IndexOf(SchemaDef->HotelSetupLog()));
}

TEST_F(Schema, ColumnsComeFirstInNameOrderThenLookupsAndRelations)
{
    for (int t = 0; t < SchemaDef->Count(); ++t) {
        const TTableDef& def = *SchemaDef->Items(t);
        SCOPED_TRACE(def.TableName());
        bool linksStarted = false;
        for (int i = 0; i < def.Count(); ++i) {
            const TAttribute& a = *def.Items(i);
            if (KindOf(a) != ekColumn) {
                linksStarted = true;
                continue;
            }
            EXPECT_FALSE(linksStarted) << "column " << StringToUtf8(a.FieldName) << " after a link";
            if (i > 0) {
                EXPECT_LT(LowerCase(def.Items(i - 1)->FieldName), LowerCase(a.FieldName));
            }
        }
        // one entry per name: a second Add under a name would only have updated the first
        for (int i = 0; i < def.Count(); ++i) EXPECT_EQ(def.Exist(def.Items(i)->FieldName), i);
    }
}

TEST_F(Schema, EveryLinkNamesColumnsOfBothTables)
{
    std::set<std::pair<String, String>> undefinedTargets;
    ForEachEntry([&](const TTableDef& def, const TAttribute& a) {
        if (KindOf(a) == ekColumn) return;
        SCOPED_TRACE(def.TableName() + L"." + a.FieldName);
        EXPECT_TRUE(a.FieldName.find(L';') == String::npos);
        const std::vector<String> keys = SplitNames(a.KeyNames);
        const std::vector<String> foreignKeys = SplitNames(a.FKeyNames);
        EXPECT_EQ(keys.size(), foreignKeys.size());
        for (const String& key : keys) EXPECT_NE(FindColumn(def, key), nullptr) << StringToUtf8(key);

        const TTableDef* other = SchemaDef->FindTableDef(a.FTableName);
        if (!other) {
            EXPECT_EQ(KindOf(a), ekRelation);
            undefinedTargets.insert({def.TableName(), a.FieldName});
            return;
        }
        for (const String& key : foreignKeys) EXPECT_NE(FindColumn(*other, key), nullptr) << StringToUtf8(key);
        if (KindOf(a) == ekLookup) {
            const TAttribute* result = FindColumn(*other, a.ResultField);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(a.DataType, result->DataType);
            EXPECT_EQ(a.FieldSize, result->FieldSize);
        } else {
            EXPECT_EQ(a.DataType, ftUnknown);
            EXPECT_EQ(a.FieldSize, 0);
        }
    });
    const std::set<std::pair<String, String>> expected = {
        {L"ConferenceRoomTypes", L"TableBookingSeating"},
        {L"Countries", L"UserCountryTable"},
        {L"CountryGroups", L"Country"},
        {L"Currency", L"CountryCurrencyXTab"},
        {L"Customer", L"CUSTOMERDISCOUNTS"},
        {L"LogQuorvel", L"Country"},
        {L"Products", L"ProductMinimumAvailableRoomsXTab"},
        {L"RoomSubTypes", L"SUBTYPEGROUP"},
        {L"RoomSubTypes", L"ReservationRoomLineSubTypeXTab"},
        {L"Ware", L"WareDaily"},
    };
    EXPECT_EQ(undefinedTargets, expected);
}

TEST_F(Schema, FindTableDefIgnoresCase)
{
    for (const wchar_t* name : {L"customer", L"CUSTOMER", L"Customer", L"cUsToMeR"})
        EXPECT_EQ(SchemaDef->FindTableDef(name), SchemaDef->Customer()) << name;
    for (const wchar_t* name : {L"Country", L"SubtypeGroup", L"WareDaily", L"", L"Customer_"})
        EXPECT_EQ(SchemaDef->FindTableDef(name), nullptr) << name;
    for (int t = 0; t < SchemaDef->Count(); ++t) {
        TTableDef* def = SchemaDef->Items(t);
        EXPECT_EQ(SchemaDef->FindTableDef(UpperCase(def->TableName())), def);
    }
}

TEST_F(Schema, PropertiesNameTheirTablesAndEntries)
{
    EXPECT_EQ(SchemaDef->Customer()->TableName(), L"Customer");
    EXPECT_EQ(SchemaDef->Customer()->CustomerNumber(), L"CustomerNumber");
    EXPECT_EQ(SchemaDef->Customer()->Count(), 115);
    EXPECT_EQ(SchemaDef->AllocationProfile()->Type_(), L"Type");
    EXPECT_EQ(SchemaDef->BILLTYPES()->TableName(), L"BILLTYPES");
    EXPECT_EQ(SchemaDef->mistable()->TableName(), L"mistable");
    EXPECT_EQ(SchemaDef->Customer()->GetItem(SchemaDef->Customer()->CUSTOMERDISCOUNTS())->FTableName,
              L"CUSTOMERDISCOUNTS");

    int tablesWithType = 0;
    for (int t = 0; t < SchemaDef->Count(); ++t) tablesWithType += SchemaDef->Items(t)->Exist(L"Type") >= 0 ? 1 : 0;
    EXPECT_EQ(tablesWithType, 24);
}
