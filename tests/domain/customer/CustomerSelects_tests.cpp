// The customer query's select builders: their texts where they matter, and each opened on the
// server, so the server functions the statements call run as well.
#include "CustomerTestSupport.h"

#include <functional>
#include <set>

namespace {

// Fixture that adds links, areas and member cards to the base data. Its helpers let a test compare
// the text a select builds with the rows the server returns for it.
class CustomerSelects : public CustomerTest {
protected:
    void SetUp() override
    {
        // Has to run first, since the statements below fill tables and change customers that the
        // base set-up provides.
        CustomerTest::SetUp();
        // Type 1 makes 2 and 4 contact persons of company 3; type 0 is a plain link from customer
        // 2 to customer 4.
        State->Execute(L"INSERT INTO dbo.CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES "
                       L"(3, 2, 1), (3, 4, 1), (2, 4, 0)");
        // The areas of customer 2 go in as 12, 5, 40, out of order, so that the ascending result
        // of dbo.CustomerGeographics comes from sorting.
        State->Execute(L"INSERT INTO dbo.CustomerGeographic (CustomerNumber, GeographicNumber) VALUES "
                       L"(2, 12), (2, 5), (2, 40), (4, 7)");
        State->Execute(L"UPDATE dbo.Customer SET MemberCardNumber = 'M-' + CONVERT(varchar(10), CustomerNumber) "
                       L"WHERE CustomerNumber IN (2, 4)");
        // An empty card number next to rows that have none at all: the card select must leave out
        // both kinds.
        State->Execute(L"UPDATE dbo.Customer SET MemberCardNumber = '' WHERE CustomerNumber = 3");
    }

    // The statement the query runs, one line per entry.
    static std::vector<String> Lines(TCustomerFX& query)
    {
        // Builds the text anew without opening the query, so a statement can be checked before it
        // is run.
        query.CreateSQL();
        std::vector<String> lines;
        for (int i = 0; i < query.SQL()->Count(); ++i) lines.push_back(query.SQL()->Strings(i));
        return lines;
    }
    // The values of one column of every row, joined by ",".
    static String Column(TCustomerFX& query, const String& AField)
    {
        // An open query is read again from its first row instead of being reopened, so several
        // columns can be taken from one result.
        if (!query.Active()) query.Open();
        String values;
        for (query.First(); !query.Eof(); query.Next())
            values += (values.empty() ? L"" : L",") + query.FieldByName(AField)->AsString();
        return values;
    }
};

TEST_F(CustomerSelects, TheServerFunctionsAnswerWholeItemsAndAscendingNumbers)
{
    // Hotel 1 isn't in '12', since items are compared whole. Spaces around an item are ignored,
    // and NULL for either argument or an empty list gives 0, not NULL.
    EXPECT_EQ(Rows(L"SELECT dbo.IsHotelInHotelList(1, '12'), dbo.IsHotelInHotelList(1, '3,1'), "
                   L"dbo.IsHotelInHotelList(12, ' 3, 12 '), dbo.IsHotelInHotelList(NULL, '1'), "
                   L"dbo.IsHotelInHotelList(1, NULL), dbo.IsHotelInHotelList(2, '')"),
              std::vector<String>{L"0|1|1|0|0|0"});
    // Customer 3 has no areas and gets an empty text, which is why the expected row ends with a
    // bar.
    EXPECT_EQ(Rows(L"SELECT dbo.CustomerGeographics(2), dbo.CustomerGeographics(4), dbo.CustomerGeographics(3)"),
              std::vector<String>{L"5,12,40|7|"});
}

TEST_F(CustomerSelects, PersonnelCountWithAndWithoutNegation)
{
    State->Execute(L"UPDATE dbo.Customer SET SalesManNumber = 4 WHERE CustomerNumber IN (1, 2)");
    State->Execute(L"UPDATE dbo.Customer SET SalesManNumber = 7 WHERE CustomerNumber = 3");
    TCustomerFX query(nullptr);
    query.SelectCustomersByPersonelCount(L"4,7", true);
    EXPECT_EQ(Lines(query).at(1), L"WHERE Not SalesManNumber in (4,7)");
    // On the same query this replaces the earlier text, so no negation remains. The list is also
    // written out again without its space.
    query.SelectCustomersByPersonelCount(L"4, 7", false);
    EXPECT_EQ(Lines(query),
              (std::vector<String>{L"Select count(CustomerNumber) as CustomerCount from dbo.Customer  WITH (NOLOCK) ",
                                   L"WHERE  SalesManNumber in (4,7)"}));
    // Customers 1 and 2 have 4, customer 3 has 7.
    EXPECT_EQ(TCustomerFX::CustomersByPersonelCount(L"4,7", false), 3);
    EXPECT_EQ(TCustomerFX::CustomersByPersonelCount(L"4,7", true), 0);  // NULL is in no list
}

TEST_F(CustomerSelects, HotelsWithTheirCheckMark)
{
    struct TCase {
        const wchar_t* List;
        // The marks follow the hotels in the order 0, 1, 2, 3, 12, so "3,12" sets the last two.
        // "3, 12" does the same, because the server function trims its items, whereas
        // CreateCheckedHotelDataset would check 3 alone.
        const wchar_t* Checked;
    } cases[] = {{L"3,12", L"0,0,0,1,1"}, {L"", L"0,0,0,0,0"}, {L"3, 12", L"0,0,0,1,1"}};
    for (const TCase& c : cases) {
        TCustomerFX query(nullptr);
        query.SelectWithHotelsChecked(c.List);
        const std::vector<String> lines = Lines(query);
        EXPECT_EQ(lines.at(0), L"/*TCustomerFX.SelectWithHotelsChecked*/ SELECT HotelNumber, CustomerNumber, LastName "
                               L"AS Name,");
        EXPECT_EQ(lines.back(), L"ORDER By Customer.HotelNumber");
        EXPECT_EQ(Column(query, L"HotelNumber"), L"0,1,2,3,12") << c.List;
        EXPECT_EQ(Column(query, L"Checked"), c.Checked) << c.List;
    }
    TCustomerFX query(nullptr);
    query.SelectWithHotelsChecked(L"1");
    EXPECT_EQ(Lines(query).at(1), L"CASE WHEN dbo.IsHotelInHotelList(HotelNumber,'1' )=1 THEN 1 ELSE 0 END AS Checked "
                                  L"FROM dbo.Customer WITH (NOLOCK) ");
    TCustomerFX sorted(nullptr);
    sorted.SelectWithHotelsCheckedSortedByName(L"");
    // For an empty list the column is the constant 0, and the server function isn't called at all.
    EXPECT_EQ(Lines(sorted).at(1), L"0 AS Checked FROM dbo.Customer WITH (NOLOCK) ");
    // The local hotel comes first although its name isn't the first in the alphabet; the others
    // follow by name.
    EXPECT_EQ(Column(sorted, L"Name"), L"Home,Fjord,Skov,Strand,Twelve");
}

TEST_F(CustomerSelects, CustomersWithTheirGeographicAreas)
{
    TCustomerFX query(nullptr);
    query.SelectWithGeographic();
    // Adds its condition to the select built by the call before, so the two have to be called in
    // this order.
    query.SelectGeographics(L"5, 7");
    EXPECT_EQ(Lines(query).at(1), L"WHERE GeographicNumber IN (5,7)");
    query.Open();
    // A set makes the check independent of the row order, and of a customer returned more than
    // once.
    std::set<String> rows;
    for (; !query.Eof(); query.Next())
        rows.insert(query.Properties()->LASTNAME() + L":" + query.FieldByName(L"CustomerGeographics")->AsString());
    // The condition picks customers, not areas: Berg matches through 5 but is shown with all three
    // areas.
    EXPECT_EQ(rows, (std::set<String>{L"Berg:5,12,40", L"O'Brien:7"}));
}

TEST_F(CustomerSelects, LinksFromEitherSide)
{
    // The same links read from both ends. The type 0 link from 2 to 4 gives 4 when asked from
    // customer 2 and 2 when asked from customer 4; the contact links of company 3 work likewise.
    // ctDummy and ctNotDefined don't narrow the result, while ctCompany drops customer 4, who is a
    // guest.
    struct TCase {
        const char* Name;
        std::function<void(TCustomerFX&)> Select;
        const wchar_t* Numbers;
    } cases[] = {
        {"linked to me",
         [](TCustomerFX& q) {
             q.SelectCustomersLinkedToMe(2, {cftCustomerNumber, cftLastName}, ctDummy);
         },
         L"4"},
        {"linked to by me", [](TCustomerFX& q) { q.SelectCustomersLinkedToByMe(4, {cftCustomerNumber}, ctNotDefined); },
         L"2"},
        {"of a type", [](TCustomerFX& q) { q.SelectCustomersLinkedToMe(2, {cftCustomerNumber}, ctCompany); }, L""},
        {"contact persons", [](TCustomerFX& q) { q.SelectMyContactPersons(3, {cftAll}, {csoExcludeDeleted}); }, L"2,4"},
        {"where I am contact", [](TCustomerFX& q) { q.SelectCustomersWhereIAmContactPerson(4, {cftCustomerNumber}); },
         L"3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCustomerFX query(nullptr);
        c.Select(query);
        EXPECT_EQ(Column(query, L"CustomerNumber"), c.Numbers);
    }
    TCustomerFX query(nullptr);
    query.SelectCustomersLinkedToMe(2, {cftCustomerNumber, cftLastName}, ctGuest);
    const std::vector<String> lines = Lines(query);
    // MarkAsDeleted is selected even though the field set doesn't ask for it.
    EXPECT_EQ(lines.at(0),
              L"SELECT Customer.CustomerNumber, Customer.LastName,MarkAsDeleted FROM dbo.Customer WITH (NOLOCK) ");
    EXPECT_EQ(
        lines.at(1),
        L"INNER JOIN dbo.CustomerLinks WITH (NOLOCK) ON CustomerLinks.CustomerLinkNumber=Customer.CustomerNumber");
    // The customer type 1 of ctGuest adds its own line after the link conditions.
    EXPECT_EQ(lines.at(4), L"AND Customer.CustomerTypeNumber=1");
    EXPECT_EQ(Column(query, L"LastName"), L"O'Brien");
}

TEST_F(CustomerSelects, LinkListsOfOneOrEveryCustomer)
{
    TCustomerFX one(nullptr);
    one.SelectLink(3, clContactPerson);
    EXPECT_EQ(Column(one, L"FullName"), L"Anna Berg,Sean O'Brien");
    TCustomerFX every(nullptr);
    // Customer number 0 stands for every customer: the condition then starts with the link type
    // and names no customer.
    every.SelectLink(0, clCustomerLink);
    EXPECT_EQ(Lines(every).at(1), L"WHERE CustomerLinks.LinkTypeNumber=0");
    EXPECT_EQ(Column(every, L"CustomerNumber"), L"4");
    TCustomerFX linked(nullptr);
    // cftAll brings the table's own columns, and cftFullName adds the computed name beside them;
    // FullName isn't one of the columns of Customer.*.
    linked.SelectLinkedCustomers(3, clContactPerson, {cftAll, cftFullName}, false);
    EXPECT_EQ(Lines(linked).at(0), L"SELECT Customer.*, (LTRIM(IsNull(FirstName,'')+' '+IsNull(LastName,''))) AS "
                                   L"FullName FROM dbo.Customer WITH (NOLOCK) ");
    EXPECT_EQ(Column(linked, L"FullName"), L"Anna Berg,Sean O'Brien");
}

TEST_F(CustomerSelects, FlagsAndMemberCardsOfTheCustomersWithACard)
{
    TCustomerFX query(nullptr);
    query.SelectFlagsAndCPR();
    ASSERT_EQ(query.TableDef()->Count(), 6);
    const std::vector<String> lines = Lines(query);
    // A missing card number is replaced by the parameter and so equals it, which drops the row
    // whatever the parameter holds. Customer 3 with its empty card number drops out as well,
    // leaving 2 and 4.
    EXPECT_EQ(lines.at(1), L"WHERE IsNull(MemberCardNumber, :MemberCardNumber) <> :MemberCardNumber");
    EXPECT_TRUE(query.TableDef()->GetItem(L"MemberCardNumber")->Original);
    EXPECT_EQ(Column(query, L"MemberCardNumber"), L"M-2,M-4");
}

TEST_F(CustomerSelects, FollowUpLinesAreAddedOnEveryCall)
{
    State->Execute(L"INSERT INTO dbo.CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (2, 9)");
    TCustomerFX query(nullptr);
    query.SelectForFollowupBox(9, 0);
    EXPECT_EQ(Column(query, L"FullName"), L"Anna Berg");
    // The query has to be closed before its text is changed for the second select.
    query.Close();
    // This call keeps what the first one added, so a query meant for one selection has to be a new
    // one, as with "one" below.
    query.SelectForFollowupBox(0, 4);
    const std::vector<String> lines = Lines(query);
    EXPECT_EQ(lines.size(), 13u);  // both calls' select lines (6 and 5), then both conditions
    EXPECT_EQ(lines.at(6), lines.at(0));
    TCustomerFX one(nullptr);
    one.SelectForFollowupBox(0, 4);
    EXPECT_EQ(Column(one, L"PostBy"), L"");
}

TEST_F(CustomerSelects, RoomOwners)
{
    // Room 103 has settlement type 0, so its owner must not appear in either select.
    State->Execute(L"INSERT INTO dbo.Rooms (RoomNumber, Number, CustomerNumber, HotelNumber, OwnerSettlementType, "
                   L"ChargeHeat, KeyPuncher) VALUES (1, 101, 2, 1, 1, 0, 0), (2, 102, 4, 2, 1, 0, 0), "
                   L"(3, 103, 3, 1, 0, 0, 0)");
    TCustomerFX all(nullptr);
    // An empty room list and hotel -1 set no further condition, leaving the settlement type as the
    // filter.
    all.SelectOwnerCustomer(L"", -1);
    EXPECT_EQ(Lines(all).at(2), L"WHERE OwnerSettlementType > 0");
    EXPECT_EQ(Column(all, L"Number"), L"101,102");
    TCustomerFX some(nullptr);
    // The list matches the Number column, not RoomNumber. Both rooms are listed, but 102 alone is
    // in hotel 2, and it belongs to customer 4.
    some.SelectOwnerCustomer(L"101, 102", 2);
    EXPECT_EQ(Column(some, L"CustomerNumber"), L"4");
}

}  // namespace
