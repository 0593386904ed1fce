// The generated typed-access classes against the schema, and the base query classes on a closed
// query: binding, their own definition, and the typed access's closed protocol.
#include "AccessTestSupport.h"
#include "PoolTestSupport.h"

#include <map>
#include <type_traits>
#include <vector>

#include "AccessTables.h"

// These fail the build instead of a test run when a getter's return type changes. The getters are
// named only inside decltype, so no access object is made and no query is needed.
static_assert(std::is_same_v<decltype(std::declval<TCustomerAccess>().CREDITMAX()), Currency>);
static_assert(std::is_same_v<decltype(std::declval<TAttachmentAccess>().Blob()), TBlobField*>);
static_assert(std::is_same_v<decltype(std::declval<TErrorLogAccess>().Note()), String>);
static_assert(
    std::is_same_v<decltype(std::declval<TTerminalsAccess>().CreditCardTerminalLastSuccessfulNightAudit()), TDateTime>);

namespace {

// Columns is a view that owns nothing, so the array returned by a class's Columns() must outlive
// Generated.
struct TGenerated {
    String Table;
    std::span<const TAccessColumn> Columns;
};
// The trailing comma belongs to each expansion, so the table list turns into the elements of one
// braced initialiser; Customer gives the entry built from TCustomerAccess::Columns().
#define QV_GENERATED(Table) {QV_WIDE_NAME(Table), T##Table##Access::Columns()},
const std::vector<TGenerated> Generated = {QV_ACCESS_TABLES(QV_GENERATED)};
#undef QV_GENERATED

// The properties of each table by kind.
struct TKindCounts {
    // ExpectedCounts fills these by position, and all six are int, so reordering them still
    // compiles but changes what each row means. Customer's {35, 34, 4, 0, 10, 0} reads as 35
    // integers, 34 strings, 4 booleans, no dates, 10 currencies and no blobs.
    int Integer, String, Boolean, DateTime, Currency, Blob;
    // Defaulting the ordering also declares the == that the comparison of counts uses.
    auto operator<=>(const TKindCounts&) const = default;
};
const std::map<String, TKindCounts> ExpectedCounts = {
    {L"Attachment", {4, 1, 2, 1, 0, 1}},
    {L"Card", {2, 1, 0, 0, 0, 0}},
    {L"CashBox", {4, 3, 1, 1, 1, 0}},
    {L"CashBoxPersonelXTab", {2, 0, 0, 0, 0, 0}},
    {L"Customer", {35, 34, 4, 0, 10, 0}},
    {L"CustomerAttachmentXTab", {2, 0, 0, 0, 0, 0}},
    {L"Departments", {5, 2, 8, 0, 0, 0}},
    {L"ErrorLog", {2, 1, 0, 1, 0, 2}},
    {L"HotelSetup", {2, 4, 0, 0, 0, 0}},
    {L"HotelSetup_DefaultValues", {1, 2, 0, 0, 0, 0}},
    {L"HotelSetupLog", {3, 1, 0, 0, 0, 0}},
    {L"HotelSetupValue", {1, 1, 0, 0, 0, 0}},
    {L"HotelSetupValueXTab", {3, 0, 0, 0, 0, 0}},
    {L"IdentityFields", {3, 1, 0, 1, 0, 0}},
    {L"LogQuorvel", {2, 1, 0, 1, 0, 0}},
    {L"Personel", {13, 24, 2, 1, 0, 0}},
    {L"PersonelAccess", {4, 0, 0, 0, 0, 0}},
    {L"PersonnelLogInfo", {6, 1, 0, 1, 0, 0}},
    {L"ProjectCodes", {3, 2, 0, 2, 0, 0}},
    {L"Terminals", {2, 5, 4, 1, 0, 0}},
};

TKindCounts CountKinds(std::span<const TAccessColumn> AColumns)
{
    // The braces zero all six counters; without them the increments would start from indeterminate
    // values.
    TKindCounts counts{};
    for (const TAccessColumn& c : AColumns) {
        switch (c.Kind) {
            case akInteger: ++counts.Integer; break;
            case akString: ++counts.String; break;
            case akBoolean: ++counts.Boolean; break;
            case akDateTime: ++counts.DateTime; break;
            case akCurrency: ++counts.Currency; break;
            case akBlob: ++counts.Blob; break;
            // Such a column fails the test but adds to no counter, and the loop goes on, so one
            // run names each of them.
            case akNone: ADD_FAILURE() << "a column without typed access: " << c.Name; break;
        }
    }
    return counts;
}

// "Name:type" of every column of the schema's definition, in its order.
std::vector<String> SchemaColumns(const String& ATable)
{
    std::vector<String> columns;
    const TTableDef* def = SchemaDef->FindTableDef(ATable);
    // Columns that carry a table name are left out. By the figures expected in this file,
    // Customer's definition holds 115 columns and its access class 83, so 32 are skipped here.
    for (int i = 0; i < def->Count(); ++i)
        if (def->Items(i)->FTableName.empty())
            columns.push_back(def->Items(i)->FieldName + L":" + std::to_wstring(def->Items(i)->DataType));
    return columns;
}

TEST(TableAccess, EachClassListsItsTablesColumnsInOrderWithTheirKinds)
{
    // Equal sizes together with the lookup of each table below catch a missing row as well as a
    // surplus one, provided no table is listed twice.
    ASSERT_EQ(Generated.size(), ExpectedCounts.size());
    int properties = 0;
    for (const TGenerated& table : Generated) {
        SCOPED_TRACE(table.Table);
        // Must stay fatal and come first, because SchemaColumns dereferences the definition it
        // finds without a check.
        ASSERT_TRUE(SchemaDef->FindTableDef(table.Table));
        std::vector<String> generated;
        // Joining name and numeric type lets one vector comparison cover names, types and order,
        // and a failure prints both lists.
        for (const TAccessColumn& c : table.Columns)
            generated.push_back(String(c.Name) + L":" + std::to_wstring(c.DataType));
        EXPECT_EQ(generated, SchemaColumns(table.Table));
        ASSERT_TRUE(ExpectedCounts.contains(table.Table));
        EXPECT_TRUE(CountKinds(table.Columns) == ExpectedCounts.at(table.Table));
        properties += static_cast<int>(table.Columns.size());
    }
    // This is the sum of all figures in ExpectedCounts, so a column added to a table changes its
    // row there and this total.
    EXPECT_EQ(properties, 228);
}

// A closed base query: each way of making one, and the closed protocol of the typed access.
class BaseQueryTest : public PoolTest {};

TEST_F(BaseQueryTest, EveryWayOfMakingOneBindsAnOwnDefinitionAndProperties)
{
    TXState* state = TXState::Get(L"Access", nullptr, false, true);
    // The reference is typed as TExtQuery but holds the derived class, so the dynamic_cast below
    // shows that creating through it yields a TBaseCustomerFX.
    const TClassRef<TExtQuery> cls(ClassOf<TBaseCustomerFX>());
    const std::vector<std::pair<const char*, std::function<TExtQuery*()>>> ways = {
        {"owner", [] { return new TBaseCustomerFX(nullptr); }},
        {"owner and state", [&] { return new TBaseCustomerFX(nullptr, state); }},
        {"class reference", [&] { return cls.Create(static_cast<TComponent*>(nullptr)); }},
        {"class reference and state", [&] { return cls.Create(static_cast<TComponent*>(nullptr), state); }},
    };
    for (const auto& [way, make] : ways) {
        SCOPED_TRACE(way);
        // The queries are made without an owner component, so this pointer alone frees them.
        std::unique_ptr<TExtQuery> query(make());
        auto* customer = dynamic_cast<TBaseCustomerFX*>(query.get());
        ASSERT_TRUE(customer);
        EXPECT_EQ(query->ClassName(), L"TBaseCustomerFX");
        ASSERT_TRUE(query->TableDef());
        // The definition must be a copy: closed writes store their values in it, and a shared one
        // would carry them into other queries.
        EXPECT_NE(query->TableDef(), SchemaDef->Customer());
        EXPECT_EQ(query->TableDef()->TableName(), L"Customer");
        EXPECT_EQ(query->TableDef()->Count(), 115);
        EXPECT_EQ(query->TableDef()->Count(), SchemaDef->Customer()->Count());

        // A closed write lands in this query's definition, and only there.
        ASSERT_TRUE(customer->Properties());
        customer->Properties()->SetCustomerNumber(5);
        EXPECT_EQ(customer->Properties()->CustomerNumber(), 5);
        EXPECT_EQ(query->TableDef()->GetItem(L"CustomerNumber")->FieldValue.ToInteger(), 5);
        EXPECT_FALSE(SchemaDef->Customer()->GetItem(L"CustomerNumber")->HasFieldValue());
    }
}

TEST_F(BaseQueryTest, ClosedReadsWithoutAValueGiveTheEmptyValueExceptForDates)
{
    TBaseCustomerFX customer(nullptr);
    EXPECT_EQ(customer.Properties()->CustomerNumber(), 0);
    EXPECT_EQ(customer.Properties()->LASTNAME(), L"");
    EXPECT_FALSE(customer.Properties()->EmailAsked());
    EXPECT_EQ(customer.Properties()->CREDITMAX(), Currency(0));

    TBaseErrorLogFX log(nullptr);
    EXPECT_EQ(log.Properties()->Note(), L"");
    // A date has no empty value to fall back on, so callers must set one before reading it from a
    // closed query.
    EXPECT_THROW(log.Properties()->Date(), Exception);
}

TEST_F(BaseQueryTest, ClosedWritesOfEachKindReadBack)
{
    TBaseCustomerFX customer(nullptr);
    customer.Properties()->SetLASTNAME(L"O'Brien");
    customer.Properties()->SetEmailAsked(true);
    // 1234 / 100 is 12.34, computed in Currency so that no binary floating-point literal rounds
    // the expected value.
    customer.Properties()->SetCREDITMAX(Currency(1234) / Currency(100));
    EXPECT_EQ(customer.Properties()->LASTNAME(), L"O'Brien");
    EXPECT_TRUE(customer.Properties()->EmailAsked());
    EXPECT_EQ(customer.Properties()->CREDITMAX(), Currency(1234) / Currency(100));

    TBaseErrorLogFX log(nullptr);
    const TDateTime when = EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0);
    log.Properties()->SetDate(when);
    // Exact equality is asked for because the closed query keeps the value in memory, with no trip
    // through the server's date type.
    EXPECT_EQ(log.Properties()->Date(), when);
}

TEST_F(BaseQueryTest, BlobsAreNilWhileClosedAndTheirWritesChangeNothing)
{
    TBaseAttachmentFX attachment(nullptr);
    EXPECT_EQ(attachment.Properties()->Blob(), nullptr);

    TBaseErrorLogFX log(nullptr);
    TBlobField source(nullptr);
    // A real source field is passed, so the write is ignored because the query is closed and not
    // for want of a source. Code that stores a blob has to open the dataset first.
    log.Properties()->SetScreenDump(&source);
    EXPECT_FALSE(log.TableDef()->GetItem(L"ScreenDump")->HasFieldValue());
    EXPECT_EQ(log.Properties()->ScreenDump(), nullptr);
}

}  // namespace
