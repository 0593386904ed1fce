// The departments query: the code alphabet, the next code of a hotel, renumbering, the shared
// list's switches, the hotel filter of every opening and the auto-charge department.
#include "DomainTablesTest.h"

#include "ClientDataSet.h"
#include "DepartmentFX.h"

namespace {

class DepartmentFXTest : public DomainTablesTest {
protected:
    void SetUp() override
    {
        DomainTablesTest::SetUp();
        CreateTables({L"Departments"});
        DepartmentFXStartup();
    }
    void TearDown() override
    {
        DepartmentFXCleanup();
        DomainTablesTest::TearDown();
    }
    // Departments given as (code, hotel or -1 for none); the keys follow from 1 in this order.
    void AddDepartments(std::initializer_list<std::pair<const wchar_t*, int>> rows, const String& extra = L"0")
    {
        for (const auto& [code, hotel] : rows)
            State->Execute(String(L"INSERT INTO Departments (DepartmentNumber, Name, HotelNumber, MarkAsDeleted) "
                                  L"VALUES ('") +
                           code + L"', 'Dep " + code + L"', " + (hotel < 0 ? String(L"NULL") : IntToStr(hotel)) +
                           L", " + extra + L")");
    }
    // The codes of the open client in its order.
    static String Codes(TDepartmentFX& query)
    {
        String codes;
        TDataSet* client = query.Client();
        for (client->First(); !client->Eof(); client->Next())
            codes += client->FieldByName(L"DepartmentNumber")->AsString();
        return codes;
    }
};

TEST(DepartmentAlphabet, ListsOfPositionsGiveTheirCodes)
{
    EXPECT_EQ(TDepartmentFX::DepartmentStr(), L"123456789ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(TDepartmentFX::DepartmentStrList(L"1,10,30"), L"1AU");
    EXPECT_EQ(TDepartmentFX::DepartmentStrList(L""), L"");
    EXPECT_THROW(TDepartmentFX::DepartmentStrList(L"0"), ERangeError);
    EXPECT_THROW(TDepartmentFX::DepartmentStrList(L"31"), ERangeError);
    EXPECT_THROW(TDepartmentFX::DepartmentStrList(L"x"), EConvertError);
}

TEST(DepartmentAlphabet, ValidateTakesOneCodeOfTheAlphabetOrOfTheValidOnes)
{
    struct TCase {
        const wchar_t* Value;
        const wchar_t* Valid;
        bool Expected;
    } const cases[] = {
        {L"A", L"", true},   {L"a", L"", false},   {L"V", L"", false},   {L"", L"", false},
        {L"AB", L"", false}, {L"1", L"123", true}, {L"3", L"123", true}, {L"4", L"123", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TDepartmentFX::Validate(c.Value, c.Valid), c.Expected) << c.Value << " in " << c.Valid;
}

TEST(DepartmentAlphabet, ValidateStrKeepsTheValidCodesAndTellsOfTheLastOne)
{
    struct TCase {
        const wchar_t* Departments;
        const wchar_t* Valid;
        const wchar_t* Kept;
        int Result;
    } const cases[] = {
        {L"1x2", L"", L"12", 0}, {L"12V", L"", L"12", 1}, {L"ABC", L"AB", L"AB", 2},
        {L"", L"", L"", -1},     {L"ab", L"", L"AB", 0},  {L"bc", L"ab", L"B", 2},
    };
    for (const TCase& c : cases) {
        String departments = c.Departments;
        EXPECT_EQ(TDepartmentFX::ValidateStr(departments, c.Valid), c.Result) << c.Departments;
        EXPECT_EQ(departments, c.Kept) << c.Departments;
    }
}

TEST_F(DepartmentFXTest, TheNextCodeFollowsTheHotelsLastCode)
{
    AddDepartments({{L"8", 1}, {L"9", 1}, {L"P", 2}, {L"Q", 2}, {L"U", 3}, {L"a", 4}});
    TDepartmentFX query(nullptr, State);
    query.OrderByDepartmentNumber(true);
    query.Client()->Open();
    struct TCase {
        int Hotel;
        wchar_t Next;
    } const cases[] = {{1, L'A'}, {2, L'R'}, {4, L'0'}};
    for (const TCase& c : cases) {
        ASSERT_TRUE(query.Client()->Locate(L"HotelNumber", Variant(c.Hotel), {}));
        EXPECT_EQ(query.GetNextValid(c.Hotel), c.Next) << c.Hotel;
    }
    ASSERT_TRUE(query.Client()->Locate(L"HotelNumber", Variant(3), {}));
    EXPECT_EQ(ErrorOf([&] { query.GetNextValid(3); }),
              L"TDepartmentFX.GetNextValid (Current department = U)\rRange check error");

    // A new department of a hotel without any starts the alphabet.
    query.Client()->Append();
    EXPECT_EQ(query.GetNextValid(5), L'1');
    query.Client()->Cancel();
}

TEST_F(DepartmentFXTest, RefreshOrderNumbersEachHotelsDepartmentsFromOne)
{
    AddDepartments({{L"1", 1}, {L"2", 1}, {L"3", 1}, {L"1", 3}, {L"2", 3}, {L"5", 4}});
    TDepartmentFX query(nullptr, State);
    query.Client()->Open();
    TClientDataSet hotels(nullptr);
    hotels.FieldDefs().Add({L"HotelNumber", ftInteger});
    hotels.CreateDataSet();
    for (int hotel : {1, 2, 3}) {  // hotel 2 has no departments, hotel 4 is not listed
        hotels.Append();
        hotels.FieldByName(L"HotelNumber")->SetValue(Variant(hotel));
        hotels.Post();
    }
    query.RefreshOrder(&hotels);

    String order;
    for (query.Client()->First(); !query.Client()->Eof(); query.Client()->Next())
        order += query.Client()->FieldByName(L"SortNumber")->AsString() + L";";
    EXPECT_EQ(order, L"1;2;3;1;2;;");
    EXPECT_GT(query.Client()->ChangeCount(), 0);  // the caller applies them
}

TEST_F(DepartmentFXTest, TheSwitchesAnswerForActiveDepartmentsOnly)
{
    AddDepartments({{L"1", 1}});
    AddDepartments({{L"2", 1}}, L"1");  // deleted
    State->Execute(L"UPDATE Departments SET ForceOnCashierID = 1, OneClickPosting = 1, UseQuickLogin = 1, "
                   L"QuickUserChange = 1, TransferID = 77");
    struct TCase {
        int Key;
        bool Switches;
        int Transfer;
    } const cases[] = {{1, true, 77}, {2, false, -1}, {99, false, -1}};
    for (const TCase& c : cases) {
        EXPECT_EQ(TDepartmentFX::ForceUponOperator(c.Key), c.Switches) << c.Key;
        EXPECT_EQ(TDepartmentFX::UseOneClickPosting(c.Key), c.Switches) << c.Key;
        EXPECT_EQ(TDepartmentFX::UseQuickLogin(c.Key), c.Switches) << c.Key;
        EXPECT_EQ(TDepartmentFX::QuickUserChange(c.Key), c.Switches) << c.Key;
        EXPECT_EQ(TDepartmentFX::TransferWareID(c.Key), c.Transfer) << c.Key;
    }
    EXPECT_EQ(TDepartmentFX::DepartmentNumberById(1), L'1');
    EXPECT_EQ(TDepartmentFX::DepartmentNumberById(2), 0);
    EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(1, 1), L"1");
    EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(1, 2), L"");
    EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department(L"1", -1), 1);
}

TEST_F(DepartmentFXTest, TheSharedListIsMadeAgainAfterThePoolFreedIt)
{
    AddDepartments({{L"1", 1}});
    TDepartmentFX* first = TDepartmentFX::Shared();
    EXPECT_EQ(TDepartmentFX::Shared(), first);
    // The object pool goes (and the shared list with it); a new pool serves a new list.
    ConnectionPoolComponentCleanup();
    PoolableCleanup();
    StateCollection()->Init(ptCustom, L"", ConnectionString());
    State = TXState::Get(L"Settings", nullptr, false, true);
    TDepartmentFX* second = TDepartmentFX::Shared();
    EXPECT_EQ(second->State(), TXState::GetDefaultState());
    EXPECT_EQ(Codes(*second), L"1");
}

TEST_F(DepartmentFXTest, EveryOpeningFiltersOnTheHotelNumbersAsIntegers)
{
    AddDepartments({{L"1", 1}, {L"2", 2}, {L"3", 2}});
    TDepartmentFX query(nullptr, State);
    query.SetHotelNumbers(L"1");
    query.Client()->Open();
    EXPECT_EQ(Codes(query), L"1");
    query.Client()->Close();
    query.SetHotelNumbers(L" 2 ,3");
    query.Client()->Open();
    EXPECT_EQ(Codes(query), L"23");  // the earlier opening's line is replaced, not kept beside
    query.Client()->Close();

    // Only comma-separated whole numbers: "1 2" is not a list of two hotels.
    for (const wchar_t* bad : {L"1) OR (1=1", L"1 2", L"1,,2"}) {
        query.SetHotelNumbers(bad);
        EXPECT_THROW(query.Client()->Open(), EConvertError) << bad;
        EXPECT_FALSE(query.Client()->Active()) << bad;
    }
}

TEST_F(DepartmentFXTest, TheAutoChargeDepartmentOfNoHotelIsOneWithoutAHotel)
{
    AddDepartments({{L"1", -1}, {L"2", -1}, {L"3", 1}, {L"4", 2}});
    State->Execute(L"UPDATE Departments SET Autocharge = CASE WHEN DepartmentNumber = '1' THEN 0 ELSE 1 END");
    struct TCase {
        int Hotel;
        bool WorkAsUsual;
        int Expected;
    } const cases[] = {{0, true, 2}, {1, true, 3}, {2, false, 4}, {-1, true, 2}, {5, false, -1}};
    for (const TCase& c : cases)
        EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(c.Hotel, c.WorkAsUsual), c.Expected)
            << c.Hotel << (c.WorkAsUsual ? " as usual" : "");
}

TEST_F(DepartmentFXTest, KeyListsLeaveAnEmptyEntryForACodeWithoutADepartment)
{
    AddDepartments({{L"1", 1}, {L"2", 1}, {L"1", 2}});
    EXPECT_EQ(TDepartmentFX::PKDepartmentStrList(L"1X2", L"1,2"), L"1,,2,3,,");
    EXPECT_EQ(TDepartmentFX::PKDepartmentStrList(L"X2"), L"2");
    EXPECT_TRUE(TDepartmentFX::IsDepartmentInHotel(L"2", 1));
    EXPECT_FALSE(TDepartmentFX::IsDepartmentInHotel(L"2", 2));
}

TEST_F(DepartmentFXTest, TheCleanUpStepFreesTheListOfAllDepartments)
{
    AddDepartments({{L"1", 1}});
    AddDepartments({{L"2", 1}}, L"1");
    TDepartmentFX* all = TDepartmentFX::SharedInclDisabled();
    EXPECT_EQ(Codes(*all), L"12");
    EXPECT_EQ(TDepartmentFX::SharedInclDisabled(), all);
    TFreeWatch watch(all);
    DepartmentFXCleanup();
    EXPECT_TRUE(watch.Freed);
    DepartmentFXStartup();
}

}  // namespace
