// The customer query's lookups on the fixture: the shared hotel list and its translations,
// colours, names, lists that reach SQL, and the two clean-up procedures.
#include "CustomerTestSupport.h"

#include "ClientDataSet.h"
#include "ColorCL.h"
#include "PoolableComponent.h"
#include "StoredProcCL.h"

namespace {

using CustomerFX = CustomerTest;

TEST_F(CustomerFX, HotelAndCustomerNumbersTranslateThroughTheSharedList)
{
    // Spaces around items are accepted, numbers without a hotel are dropped, and the result
    // follows the order of the input: "12,3" gives "112,103". Hotel 13 finds nothing although
    // customer 113 carries that number, as the shared list leaves that customer out.
    struct TCase {
        const wchar_t* Hotels;
        const wchar_t* Customers;
    } toCustomers[] = {{L"1, 2,99", L"101,102"}, {L"99", L""}, {L"", L""}, {L"13", L""}, {L"12,3", L"112,103"}};
    for (const TCase& c : toCustomers)
        EXPECT_EQ(TCustomerFX::GetCustomerNumbersFromHotelNumbers(c.Hotels), c.Customers) << c.Hotels;
    EXPECT_EQ(TCustomerFX::GetHotelNumbersFromCustomerNumbers(L"103, 1,101"), L"3,1");
    EXPECT_EQ(TCustomerFX::GetHotelNumbersFromCustomerNumbers(L"2,113"), L"");  // no lone comma

    int number = 0;
    // A failed lookup answers false and also overwrites the number with -1, so an earlier value
    // can't be mistaken for a result.
    EXPECT_FALSE(TCustomerFX::GetCustomerNumberFromHotelNumber(99, number));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(12, number));
    EXPECT_EQ(number, 112);
    // 0 is a real hotel number here. Callers have to test the returned bool and not compare the
    // number with 0.
    EXPECT_TRUE(TCustomerFX::GetHotelNumberFromCustomerNumber(100, number));  // the local hotel
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(TCustomerFX::GetHotelNumberFromCustomerNumber(2, number));
    EXPECT_EQ(number, -1);
    // An unknown number is skipped, but an item that is no number at all raises.
    EXPECT_THROW(TCustomerFX::GetCustomerNumbersFromHotelNumbers(L"1,x"), Exception);
}

TEST_F(CustomerFX, TheSharedListIsOneQueryThatRefetchesOnlyAfterItsClientWasClosed)
{
    TCustomerFX* hotels = TCustomerFX::SharedHotels();
    EXPECT_EQ(hotels->State(), TXState::GetDefaultState());
    // The pool owns the list. Callers get a borrowed pointer that they must not free and that is
    // valid as long as the pool's components live.
    EXPECT_EQ(hotels->Owner(), GetPool());
    EXPECT_EQ(TCustomerFX::SharedHotels(), hotels);
    EXPECT_EQ(hotels->Client()->RecordCount(), 5);

    // The new hotel is added behind the back of the list, which is already open with five rows and
    // goes on answering from them.
    State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) "
                   L"VALUES (104, 7, 4, 'Nord')");
    int customer = 0;
    EXPECT_FALSE(TCustomerFX::GetCustomerNumberFromHotelNumber(4, customer));  // never refreshed
    // Closing the client is the way to make the list fetch again: the next SharedHotels returns
    // the same object, now with hotel 4 in it.
    hotels->Client()->Close();
    EXPECT_EQ(TCustomerFX::SharedHotels(), hotels);
    EXPECT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(4, customer));
    EXPECT_EQ(customer, 104);
    // The list is registered under its name and the default state, so a lookup in the component
    // collection finds this very object.
    EXPECT_EQ(ComponentCollection()->Get<TCustomerFX>(L"TCustomerFX.SharedHotels", TXState::GetDefaultState()), hotels);
}

TEST_F(CustomerFX, TheSharedListIsForgottenWithThePool)
{
    TCustomerFX::SharedHotels();
    PoolableCleanup();  // frees the list with the pool's components
    // The clean-up took the pool down, so it has to be set up again before SharedHotels can make a
    // new list owned by it. Pointers obtained before the clean-up are no longer valid.
    StateCollection()->Init(ptCustom, L"", ConnectionString());
    TCustomerFX* again = TCustomerFX::SharedHotels();
    EXPECT_EQ(again->Owner(), GetPool());
    EXPECT_EQ(again->Client()->RecordCount(), 5);
}

TEST_F(CustomerFX, CheckedHotelsAreWholeItemsOfTheList)
{
    // An item counts only when it matches a hotel number exactly: "1" doesn't check 12. Spaces
    // aren't trimmed here, so "3, 12" checks 3 alone, unlike the translation functions, which
    // accept them.
    struct TCase {
        const wchar_t* List;
        const wchar_t* Checked;  // hotel numbers with Checked 1
    } cases[] = {{L"3,12", L"3,12"}, {L"", L""}, {L"3, 12", L"3"}, {L"1", L"1"}, {L"2,13", L"2"}};
    // Owns the datasets created in the loop and frees them when the test ends.
    TComponent owner(nullptr);
    for (const TCase& c : cases) {
        TClientDataSet* hotels = TCustomerFX::CreateCheckedHotelDataset(&owner, c.List);
        EXPECT_EQ(hotels->Owner(), &owner);
        // The dataset has all five hotels whatever the list says; the list affects the Checked
        // column alone.
        EXPECT_EQ(hotels->RecordCount(), 5) << c.List;
        String checked;
        for (hotels->First(); !hotels->Eof(); hotels->Next())
            if (hotels->FieldByName(L"Checked")->AsInteger() == 1)
                checked += (checked.empty() ? L"" : L",") + hotels->FieldByName(L"HotelNumber")->AsString();
        EXPECT_EQ(checked, c.Checked) << c.List;
        EXPECT_EQ(hotels->FieldByName(L"Name")->Size(), 50);
    }
}

TEST_F(CustomerFX, ColoursByHotelOrCustomerNumberAndAfterCleanUp)
{
    // Hotel 1 is customer 101, so both ways of asking reach one colour. The second argument
    // decides which number is meant, as the same value can be valid as either.
    EXPECT_EQ(TColorCL::GetCustomerColor(1, ccnHotelNumber), 0x112233);
    EXPECT_EQ(TColorCL::GetCustomerColor(101, ccnCustomerNumber), 0x112233);
    EXPECT_EQ(TColorCL::GetCustomerColor(101, ccnHotelNumber), clActiveCaption);  // no hotel 101
    EXPECT_EQ(TColorCL::GetCustomerColor(1, ccnCustomerNumber), 0);  // a row without colour
    // A number without a row gives the default clActiveCaption, whereas a row that has no colour
    // gives 0.
    EXPECT_EQ(TColorCL::GetCustomerColor(999, ccnCustomerNumber), clActiveCaption);
    CustomerFXCleanup();
    // With the table gone, a query would raise. The default answers below therefore show that
    // after CustomerFXCleanup the colours come neither from the server nor from a list still held.
    State->Execute(L"DROP TABLE dbo.Customer");  // no query runs any more
    EXPECT_EQ(TColorCL::GetCustomerColor(1, ccnHotelNumber), clActiveCaption);
    EXPECT_EQ(TColorCL::GetCustomerColor(101, ccnCustomerNumber), clActiveCaption);
    // Undoes the clean-up, which acts on more than this one test.
    CustomerFXStartup();
}

TEST_F(CustomerFX, FullNamesOfGuestsAndCompanies)
{
    struct TCase {
        int Number, Type;
        const wchar_t *First, *Last;
        int Switch;
        // With a first name, Switch 0 gives "Anna Berg" and 1 gives "Berg, Anna". Without one, a
        // guest's last name is split at its comma when Switch is 1, so "Smith, John" becomes "John
        // Smith". A company ignores the first name and keeps its comma, and customer number 0
        // yields the last name alone.
        const wchar_t* Expected;
    } cases[] = {
        {1, ctGuest, L"", L"Smith, John", 1, L"John Smith"},
        {1, ctGuest, L"", L"Smith, John", 0, L"Smith, John"},
        {1, ctGuest, L"", L"Smith", 1, L"Smith"},
        {2, ctGuest, L"Anna", L"Berg", 0, L"Anna Berg"},
        {2, ctContactPerson, L"Anna", L"Berg", 1, L"Berg, Anna"},
        {3, ctCompany, L"Anna", L"Acme, Inc", 1, L"Acme, Inc"},
        {0, ctGuest, L"Anna", L"Berg", 0, L"Berg"},  // no customer yet
    };
    for (const TCase& c : cases) {
        TCustomerFX customer(nullptr);  // closed: the pending values are the row
        customer.Properties()->SetCustomerNumber(c.Number);
        customer.Properties()->SetCustomerTypeNumber(c.Type);
        customer.Properties()->SetFIRSTNAME(c.First);
        customer.Properties()->SetLASTNAME(c.Last);
        EXPECT_EQ(customer.GetFullName(c.Switch), c.Expected) << c.Last << L"/" << c.Switch;
    }
    String name;
    // The last argument puts the number in front, as in "2: Anna Berg".
    EXPECT_TRUE(TCustomerFX::GetCustomerFullName(2, name, true));
    EXPECT_EQ(name, L"2: Anna Berg");
    EXPECT_FALSE(TCustomerFX::GetCustomerFullName(999, name, false));
    // A failed lookup empties the text, which still held the name from the call before.
    EXPECT_EQ(name, L"");
}

TEST_F(CustomerFX, CustomerTypeSetsTakeEveryDigit)
{
    EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet(L"1,8"), (TChosenTypeSet{ctGuest, ctContactPerson}));
    // The list is read digit by digit, not number by number: "10" is type 1 and type 0, not a type
    // ten. Commas are passed over.
    EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet(L"10"), (TChosenTypeSet{ctDummy, ctGuest}));
    EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet(L""), TChosenTypeSet{});
}

TEST_F(CustomerFX, LookupsOfOneRow)
{
    EXPECT_FALSE(TCustomerFX::Exists(0));
    EXPECT_TRUE(TCustomerFX::Exists(2));
    EXPECT_FALSE(TCustomerFX::Exists(999));
    EXPECT_TRUE(TCustomerFX::HotelNumberExists(12));
    EXPECT_FALSE(TCustomerFX::HotelNumberExists(99));
    EXPECT_EQ(TCustomerFX::GetLocalHotelName(), L"Home");
    EXPECT_EQ(TCustomerFX::GetMailAddress(2), L"anna@mail.invalid");
    EXPECT_EQ(TCustomerFX::GetChosenType(3), ctCompany);
    // A customer that doesn't exist is answered with ctDummy, not with an exception.
    EXPECT_EQ(TCustomerFX::GetChosenType(999), ctDummy);
    EXPECT_EQ(TCustomerFX::GetCustomerRoomOwnerInfo(2), L"Anna Berg(2)");
    // The second argument matters for a customer that is a hotel: 101 may change status with true
    // and not with false, while the guest 2 may with false as well.
    EXPECT_TRUE(TCustomerFX::AllowChangeOfStatus(2, false));
    EXPECT_FALSE(TCustomerFX::AllowChangeOfStatus(101, false));
    EXPECT_TRUE(TCustomerFX::AllowChangeOfStatus(101, true));
    // An empty list sets no condition, so all ten customers of the fixture are counted.
    EXPECT_EQ(TCustomerFX::CustomersByPersonelCount(L"", false), 10);

    TStringList hotels;
    TCustomerFX::HotelsOnlyAsStrings(&hotels);
    ASSERT_EQ(hotels.Count(), 5);
    EXPECT_NE(hotels.IndexOf(L", Twelve"), -1);
    // Objects carries the hotel number itself, cast to a pointer. It must be cast back to an
    // integer and never dereferenced or freed.
    EXPECT_EQ(reinterpret_cast<intptr_t>(hotels.Objects(hotels.IndexOf(L", Twelve"))), 12);
}

TEST_F(CustomerFX, TextsFromOutsideAreData)
{
    EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName(L"Twelve"), 12);
    State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) "
                   L"VALUES (105, 7, 5, 'O''Brien')");
    // The quote in the name has to reach the server as part of a value; pasted into the statement
    // it would end the literal early.
    EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName(L"O'Brien"), 5);
    // 0 is the answer when no name matches. It is also the number of the local hotel, so the
    // result alone doesn't tell the two apart.
    EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName(L"x' OR '1'='1"), 0);
    int number = 0;
    // Customer 4 has exactly this text as its code in the fixture. Finding 4 shows that the text
    // is compared as a whole; as part of the statement it would match other rows too.
    EXPECT_TRUE(TCustomerFX::GetCustomerNumber(nullptr, L"x' OR '1'='1", number));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(TCustomerFX::GetCustomerNumber(nullptr, L"' OR ''='", number));
    String code;
    EXPECT_TRUE(TCustomerFX::GetBonusCardCode(nullptr, 2, code));
    EXPECT_EQ(code, L"B-2");
    // A caller may pass nullptr as the connection, as above, but the connection of a state is
    // refused with this message.
    EXPECT_EQ(ErrorOf([&] { TCustomerFX::GetCustomerNumber(State->SQLConnection(), L"B-2", number); }),
              L"TCustomerFX.SetConnection: Do not use SQLConnection directly!");
}

TEST_F(CustomerFX, ListsThatAreNoIntegersRaiseBeforeAnyStatement)
{
    // A quote that closes a literal, a second statement and an empty item. The last is harmless as
    // text but still no list of integers.
    for (const wchar_t* list : {L"3') OR 1=1 --", L"1;DROP TABLE Customer", L"1,,2"}) {
        SCOPED_TRACE(list);
        TCustomerFX query(nullptr);
        // The selects have to raise while they build their text. The query is never opened in this
        // loop, so an error raised on opening would not be seen.
        EXPECT_THROW(query.SelectWithHotelsChecked(list), Exception);
        EXPECT_THROW(query.SelectGeographics(list), Exception);
        EXPECT_THROW(query.SelectOwnerCustomer(list, -1), Exception);
        EXPECT_THROW(query.SelectCustomersByPersonelCount(list, true), Exception);
        EXPECT_THROW(TCustomerFX::CustomersByPersonelCount(list, false), Exception);
    }
    // All ten rows are still there, so neither of the lists that carry SQL had an effect.
    EXPECT_EQ(Count(L"dbo.Customer"), 10);
}

TEST_F(CustomerFX, MaintenanceWritesOnTheCallersState)
{
    TCustomerFX::AlterStatus(State, 2, 1);
    EXPECT_EQ(Rows(L"SELECT MARKASDELETED FROM dbo.Customer WHERE CustomerNumber = 2"), std::vector<String>{L"1"});

    TCustomerFX::ResetAllHotels(State);
    // The five hotels of the shared list lose their number and the local hotel its mark. Customer
    // 113 keeps its 13, so the reset doesn't touch each row that has a hotel number.
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM dbo.Customer WHERE HotelNumber IS NULL"), std::vector<String>{L"5"});
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM dbo.Customer WHERE LocalHotel = 1"), std::vector<String>{L"0"});
    EXPECT_EQ(Rows(L"SELECT HotelNumber FROM dbo.Customer WHERE CustomerNumber = 113"), std::vector<String>{L"13"});
}

TEST_F(CustomerFX, DeleteInvalidCustomersRunsWhereTheProcedureExists)
{
    // Two customers without a usable name, with a blank, an empty text and NULL mixed, so the
    // procedure has to treat the three alike. They bring the table from ten rows to twelve.
    State->Execute(L"INSERT INTO dbo.Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, FIRSTNAME, LASTNAME) "
                   L"VALUES (50, 1, 0, ' ', NULL), (51, 1, NULL, NULL, '')");
    State->Execute(L"INSERT INTO dbo.CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) "
                   L"VALUES (2, 50, 0)");

    // Without the procedure the call must answer zeros and leave the twelve rows alone, not raise.
    State->Execute(L"DROP PROCEDURE DeleteInvalidCustomers");
    TDeleteInfo missing = TCustomerFX::DeleteInvalidCustomers(nullptr);
    EXPECT_EQ(missing.Deleted, 0);
    EXPECT_EQ(missing.TotalRowsAffected, 0);
    EXPECT_EQ(missing.TimeSpent, 0);
    EXPECT_EQ(Count(L"dbo.Customer"), 12);
    // The state it took was rolled back and given back to the pool.
    TXState* taken = TXState::Get(L"TCustomerFX.DeleteInvalidCustomers", nullptr, false, false);
    // A transaction left open would make the next user of this pooled state work inside it.
    EXPECT_EQ(taken->TransactionCount(), 0);
    // Gives the state back, since the next DeleteInvalidCustomers call takes one under the same
    // name.
    TXState::Drop(taken, false, false);

    for (const sample::CleanupProcedure& routine : sample::CustomerRoutines())
        if (routine.name == "DeleteInvalidCustomers") State->Execute(Utf8ToString(routine.text));
    const TDeleteInfo info = TCustomerFX::DeleteInvalidCustomers(nullptr);
    EXPECT_EQ(info.Deleted, 2);
    // Deleted counts customers and TotalRowsAffected adds the rows that went with them: two
    // customers and the link from 2 to 50 make three.
    EXPECT_EQ(info.TotalRowsAffected, 3);
    // SQL Server's zero date is 1900-01-01, so a duration kept as a date stays below 1900-01-02
    // when it is under a day.
    EXPECT_LT(info.TimeSpent, EncodeDate(1900, 1, 2));
    // Committed: another session sees it.
    EXPECT_EQ(Count(L"dbo.Customer"), 10);
    EXPECT_EQ(Count(L"dbo.CustomerLinks"), 0);
}

TEST_F(CustomerFX, DeleteOldCustomersAnswersTheProceduresRow)
{
    for (const sample::CleanupProcedure& routine : sample::CleanupProcedures())
        if (routine.name == "DeleteOldCustomers") State->Execute(Utf8ToString(routine.text));
    // Customer 3 gets both the deletion mark and a deletion date far in the past. The procedure
    // must pick this one row, which takes the count from ten to nine.
    State->Execute(L"UPDATE dbo.Customer SET MARKASDELETED = 1, DeletedDate = '19990101' WHERE CustomerNumber = 3");
    // This clean-up runs on the state passed in, unlike DeleteInvalidCustomers with nullptr, which
    // takes its own from the pool.
    const TDeleteInfo info = TCustomerFX::DeleteOldCustomers(State, ppHotelSetup);
    EXPECT_EQ(info.Deleted, 1);
    EXPECT_EQ(info.TotalRowsAffected, 1);
    EXPECT_EQ(Count(L"dbo.Customer"), 9);
}

}  // namespace
