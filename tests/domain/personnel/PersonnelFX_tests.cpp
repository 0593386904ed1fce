// The personnel query: the text each select builder sends and the users it finds, lists of numbers
// and search texts from outside, the class functions around one user and the shared instance.
#include "PersonnelTestSupport.h"

#include <functional>

#include "HotelSetupTX.h"
#include "PersonnelFX.h"
#include "PoolableComponent.h"

namespace {

class PersonnelFX : public PersonnelTest {
protected:
    void SetUp() override
    {
        PersonnelTest::SetUp();
        // Hotel 1: Front (and the deleted Old); no hotel: Bar; hotel 2: Spa.
        State->Execute(L"SET IDENTITY_INSERT dbo.Departments ON");
        State->Execute(
            L"INSERT INTO dbo.Departments (PK_Department, DepartmentNumber, Name, HotelNumber, MarkAsDeleted) "
            L"VALUES (1, 'A', 'Front', 1, 0), (2, 'B', 'Bar', NULL, NULL), (3, 'C', 'Old', 1, 1), "
            L"(4, 'D', 'Spa', 2, 0)");
        State->Execute(L"SET IDENTITY_INSERT dbo.Departments OFF");
        State->Execute(
            L"INSERT INTO dbo.Personel (UserIDNumber, UserIDCode, FirstName, LastName, PASSWD, UserTypeNumber, "
            L"ActivePerson, MarkAsDeleted, DateOfPassword, PasswordExpireAfter, FK_HallNumber, LastWareGroupNumber) "
            L"VALUES (1, 'anna', 'Anna', 'Berg', 'a', 1, 1, 0, '2026-01-01', 0, NULL, 12), "
            L"(2, 'ann', 'Ann', 'Hansen', 'b', 1, NULL, NULL, '2026-01-01', 0, NULL, NULL), "
            L"(3, 'O''Neil', 'Olaf', 'O''Neil', 'c', 1, 1, 0, '2026-01-01', 0, NULL, NULL), "
            L"(4, 'hotel1', 'Hotel', 'One', 'd', 7, 1, 0, '2026-01-01', 0, NULL, NULL), "
            L"(5, 'auto', 'Day', 'Run', 'e', 3, 1, 0, '2026-01-01', 0, NULL, NULL), "
            L"(6, 'night', 'Night', 'Run', 'f', 4, 1, 0, '2026-01-01', 0, NULL, NULL), "
            L"(7, 'gone', 'Gone', 'Away', 'g', 1, 0, 0, '2026-01-01', 0, NULL, NULL), "
            L"(8, 'deleted', 'Del', 'Eted', 'h', 1, 1, 1, '2026-01-01', 0, NULL, NULL), "
            L"(9, 'sys', 'Sys', 'Tem', 'i', 2, 1, 0, '2026-01-01', 0, 10, NULL)");
        State->Execute(L"INSERT INTO dbo.PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES "
                       L"(1, 1), (2, 2), (3, 1), (4, 1), (5, 1), (6, 4), (7, 1), (8, 4), (9, 4), (1, 3)");
        State->Execute(L"INSERT INTO dbo.CategoryGroupPersonnelXTab (FK_CategoryGroupNumber, FK_UserIdNumber) VALUES "
                       L"(5, 1), (6, 2)");
    }

    // The users the query finds, by number in the query's order.
    static String Found(TPersonnelFX& AQuery)
    {
        AQuery.Open();
        String numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers += (numbers.empty() ? L"" : L",") + AQuery.FieldByName(L"UserIDNumber")->AsString();
        return numbers;
    }
};

const String Hint = L" WITH (NOLOCK) ";
const String LoginColumns =
    L"SELECT DISTINCT Personel.UserIDNumber, Personel.UserIDCode, Personel.UserGroup, Personel.UserTypeNumber, "
    L"Personel.FirstName, Personel.LastName, Personel.Passwd, Personel.PasswordExpireAfter,\r\n"
    L"Personel.DateOfPassword, Departments.PK_Department, Departments.DepartmentNumber, Departments.Name, "
    L"Departments.HotelNumber, Personel.LanguageIDPrefered FROM Personel" +
    Hint + L"\r\n";
const String LoginConditions = L"WHERE Isnull(Personel.ActivePerson,1) = 1\r\n"
                               L"AND IsNull(Personel.MarkAsDeleted,0) = 0\r\n"
                               L"AND IsNull(Departments.MarkAsDeleted,0) = 0";
String LoginJoins(const String& AJoin)
{
    return AJoin + L" PersonelDepartmentsXtab" + Hint +
           L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber\r\n" + AJoin + L" Departments" + Hint +
           L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department\r\n";
}
const String Generated = L"/*TPersonnelFX.CreateSQL*/ SELECT * FROM dbo.Personel" + Hint + L"\r\n";

TEST_F(PersonnelFX, EachSelectBuilderSendsItsTextAndFindsItsUsers)
{
    const struct TCase {
        const wchar_t* Name;
        std::function<void(TPersonnelFX&)> Build;
        String Sent;
        const wchar_t* Users;
    } cases[] = {
        {L"login of hotel 1 under MPMS", [](TPersonnelFX& q) { q.SelectPersonelForLogin(1, cotMPMS, {}); },
         L"/*TPersonnelFX.SelectPersonelForLogin*/" + LoginColumns + LoginJoins(L"INNER JOIN") + LoginConditions +
             L"\r\nAND IsNull(Departments.HotelNumber, 0) = 1\r\nORDER BY Personel.UserIdCode",
         L"1,5,4,3"},
        {L"a department without a hotel is hotel 0", [](TPersonnelFX& q) { q.SelectPersonelForLogin(0, cotMPMS, {}); },
         L"/*TPersonnelFX.SelectPersonelForLogin*/" + LoginColumns + LoginJoins(L"INNER JOIN") + LoginConditions +
             L"\r\nAND IsNull(Departments.HotelNumber, 0) = 0\r\nORDER BY Personel.UserIdCode",
         L"2"},
        {L"login without MPMS: every hotel",
         [](TPersonnelFX& q) {
             q.SelectPersonelForLogin(1, cotChainDirect, {utOrdinary, utSystem});
         },
         L"/*TPersonnelFX.SelectPersonelForLogin*/" + LoginColumns + LoginJoins(L"INNER JOIN") + LoginConditions +
             L"\r\nAND UserTypeNumber IN (1,2)\r\nORDER BY Personel.UserIdCode",
         L"2,1,3,9"},
        {L"user by a name with a quote", [](TPersonnelFX& q) { q.SelectUserForLogin(L"o'neil", -1); },
         L"/*TPersonnelFX.SelectUserForLogin*/" + LoginColumns + LoginJoins(L"LEFT OUTER JOIN") + LoginConditions +
             L"\r\nAND UPPER(Personel.UserIDCode) = 'O''NEIL'",
         L"3"},
        {L"user by name of another hotel", [](TPersonnelFX& q) { q.SelectUserForLogin(L"ANNA", 2); },
         L"/*TPersonnelFX.SelectUserForLogin*/" + LoginColumns + LoginJoins(L"LEFT OUTER JOIN") + LoginConditions +
             L"\r\nAND Departments.HotelNumber = 2\r\nAND UPPER(Personel.UserIDCode) = 'ANNA'",
         L""},
        {L"user by number of a list of hotels", [](TPersonnelFX& q) { q.SelectUserForLogin(1, L" 2, 1"); },
         L"/*TPersonnelFX.SelectUserForLogin*/" + LoginColumns + LoginJoins(L"LEFT OUTER JOIN") + LoginConditions +
             L"\r\nAND Departments.HotelNumber IN (2,1)\r\nAND Personel.UserIDNumber = 1",
         L"1"},
        {L"user by number of any hotel", [](TPersonnelFX& q) { q.SelectUserForLogin(2, L""); },
         L"/*TPersonnelFX.SelectUserForLogin*/" + LoginColumns + LoginJoins(L"LEFT OUTER JOIN") + LoginConditions +
             L"\r\nAND Personel.UserIDNumber = 2",
         L"2"},
        {L"user by number of one hotel", [](TPersonnelFX& q) { q.SelectUserForLogin(2, 1); },
         L"/*TPersonnelFX.SelectUserForLogin*/" + LoginColumns + LoginJoins(L"LEFT OUTER JOIN") + LoginConditions +
             L"\r\nAND Departments.HotelNumber IN (1)\r\nAND Personel.UserIDNumber = 2",
         L""},
        {L"one department", [](TPersonnelFX& q) { q.SelectPersonelByDepartment(4); },
         L"/*TPersonelFX.SelectPersonelByDepartment*/SELECT DISTINCT Personel.* FROM Personel" + Hint +
             L"\r\nINNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON PersonelDepartmentsXTab.UserIdNumber = "
             L"Personel.UserIdNumber\r\nINNER JOIN Departments  WITH (NOLOCK) ON Departments.PK_Department = 4 AND "
             L"Departments.PK_Department = PersonelDepartmentsXTab.FK_Department\r\nORDER BY Personel.UserIdCode",
         L"8,6,9"},
        {L"a list of departments", [](TPersonnelFX& q) { q.SelectPersonelByDepartment(L"2,4", false); },
         L"/*TPersonelFX.SelectPersonelByDepartment*/\r\nSELECT DISTINCT Personel.* FROM Personel" + Hint +
             L"\r\n  INNER JOIN PersonelDepartmentsXtab pd" + Hint +
             L"ON pd.UserIDNumber = Personel.UserIDNumber\r\n  INNER JOIN Departments d  WITH (NOLOCK) ON "
             L"d.PK_Department = pd.FK_Department\r\n    AND d.PK_Department IN (2,4)\r\nORDER BY Personel.UserIdCode",
         L"2,8,6,9"},
        {L"a department list added to the text before",
         [](TPersonnelFX& q) {
             q.SelectPersonelByDepartment(L"", false);
             q.SelectPersonelByDepartment(L"1", true);
         },
         L"/*TPersonelFX.SelectPersonelByDepartment*/\r\nSELECT DISTINCT Personel.* FROM Personel" + Hint +
             L"\r\n  INNER JOIN PersonelDepartmentsXtab pd" + Hint +
             L"ON pd.UserIDNumber = Personel.UserIDNumber\r\n  INNER JOIN Departments d  WITH (NOLOCK) ON "
             L"d.PK_Department = pd.FK_Department\r\n    AND d.PK_Department IN (1)\r\nORDER BY Personel.UserIdCode",
         L"1,5,7,4,3"},
        {L"a hotel", [](TPersonnelFX& q) { q.SelectPersonelByHotel(2); },
         L"/*TPersonelFX.SelectPersonelByHotel*/\r\nSELECT DISTINCT Personel.* FROM Personel " + Hint +
             L"\r\n  INNER JOIN PersonelDepartmentsXtab" + Hint +
             L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber\r\n  INNER JOIN Departments" + Hint +
             L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department\r\n  AND "
             L"Departments.HotelNumber =2\r\nORDER BY Personel.UserIdCode",
         L"8,6,9"},
        {L"a category group", [](TPersonnelFX& q) { q.SelectPersonelByCategoryGroup(L"5"); },
         L"/*TPersonnelFX.SelectPersonelByCategoryGroup*/SELECT DISTINCT Personel.* FROM Personel  WITH "
         L"(NOLOCK)\r\nINNER JOIN CategoryGroupPersonnelXTab cgp  WITH (NOLOCK) ON cgp.FK_UserIDNumber = "
         L"Personel.UserIDNumber\r\n  AND cgp.FK_CategoryGroupNumber IN (5)\r\nORDER BY Personel.UserIdCode",
         L"1"},
        {L"department keys, types, active",
         [](TPersonnelFX& q) {
             q.SelectPersonelByPKDepartmentStr(L"1", {utAutoDay, utHotel, utOrdinary}, true);
         },
         L"/*TPersonelFX.SelectPersonelByPKDepartmentStr*/SELECT DISTINCT Personel.* FROM Personel" + Hint +
             L"\r\nINNER JOIN PersonelDepartmentsXtab" + Hint +
             L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber\r\nINNER JOIN Departments" + Hint +
             L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department\r\nWHERE "
             L"Departments.PK_Department IN (1)\r\nAND ISNULL(ActivePerson,1) = 1\r\nAND UserTypeNumber IN "
             L"(1,3,7)\r\nORDER BY Personel.UserIdCode",
         L"1,5,4,3"},
        {L"the hotel's user-interface user", [](TPersonnelFX& q) { q.SelectDefaultUISettingUserId(3, 1); },
         L"/*TPersonnelFX.SelectDefaultUISettingUserId*/SELECT DISTINCT Personel.UserIdNumber FROM Personel" + Hint +
             L"\r\nINNER JOIN PersonelDepartmentsXtab " + Hint +
             L" ON PersonelDepartmentsXtab.UserIdNumber = Personel.UserIdNumber\r\nINNER JOIN Departments " + Hint +
             L" ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department AND IsNull(HotelNumber, -1) = "
             L"1\r\nWHERE UserTypeNumber = 7\r\nAND Isnull(Personel.ActivePerson,1) = 1\r\nAND "
             L"IsNull(Personel.MarkAsDeleted,0) = 0\r\nAND IsNull(Departments.MarkAsDeleted,0) = 0",
         L"4"},
        {L"active, by name", [](TPersonnelFX& q) { q.SelectOnlyActive(true); },
         Generated + L"WHERE IsNull(Personel.ActivePerson,1) = 1\r\nAND IsNull(Personel.MarkAsDeleted,0) = "
                     L"0\r\nORDER BY Personel.FirstName, Personel.LastName",
         L"2,1,5,4,6,3,9"},
        {L"active for a user change", [](TPersonnelFX& q) { q.SelectOnlyActiveForUserChange(); },
         Generated + L"WHERE IsNull(Personel.ActivePerson,1) = 1\r\nAND IsNull(Personel.MarkAsDeleted,0) = 0\r\nAND "
                     L"(personel.UsertypeNumber = 1 or Personel.UsertypeNumber = 2)",
         L"1,2,3,9"},
        {L"treaters, no report automation",
         [](TPersonnelFX& q) {
             q.SelectTreaters();
             q.ExcludeAutoDayNight();
         },
         Generated + L"WHERE Personel.FK_HallNumber IS NOT NULL\r\nAND Personel.UserTypeNumber NOT IN (3,4)", L"9"},
        {L"by user types",
         [](TPersonnelFX& q) {
             q.SelectByPersonelTypeSet({utAutoNight, utAutoDay});
         },
         Generated + L"WHERE UserTypeNumber IN (3,4)", L"5,6"},
        {L"no user types: no condition", [](TPersonnelFX& q) { q.SelectByPersonelTypeSet({}); },
         L"/*TPersonnelFX.CreateSQL*/ SELECT * FROM dbo.Personel" + Hint, L"1,2,3,4,5,6,7,8,9"},
        {L"search of a hotel", [](TPersonnelFX& q) { q.SelectForSearch(L"1", false, L"an*n", L"", L"", L"LastName"); },
         L"/*TPersonnelFX.SelectForSearch*/ SELECT DISTINCT Personel.* FROM dbo.Personel" + Hint +
             L"\r\nINNER JOIN dbo.PersonelDepartmentsXtab WITH (NOLOCK) ON "
             L"Personel.UserIDNumber=PersonelDepartmentsXtab.UserIDNumber AND UserTypeNumber=1\r\n  AND "
             L"Personel.FirstName LIKE 'ann%'\r\nINNER JOIN dbo.Departments WITH (NOLOCK) ON "
             L"PK_Department=FK_Department AND HotelNumber IN (1)\r\nWHERE IsNull(Personel.ActivePerson,1) = "
             L"1\r\nAND IsNull(Personel.MarkAsDeleted,0) = 0",
         L"1"},
        {L"search of every hotel", [](TPersonnelFX& q) { q.SelectForSearch(L"", true, L"an*n", L"*", L"A", L""); },
         Generated + L"WHERE Personel.FirstName LIKE 'ann%'\r\nAND Personel.UserIDCode LIKE 'A%'\r\nAND "
                     L"UserTypeNumber=1",
         L"1,2"},
        {L"a search text cannot change the statement",
         [](TPersonnelFX& q) { q.SelectForSearch(L"", true, L"", L"x' OR 1=1 --", L"", L""); },
         Generated + L"WHERE Personel.LastName LIKE 'x'' OR 1=1 --%'\r\nAND UserTypeNumber=1", L""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPersonnelFX query(nullptr);
        c.Build(query);
        EXPECT_EQ(Found(query), c.Users);
        EXPECT_EQ(query.SQLText(), c.Sent);
    }
}

TEST_F(PersonnelFX, ListsOfNumbersFromOutsideMustBeWholeNumbers)
{
    const struct {
        const wchar_t* Routine;
        std::function<void(TPersonnelFX&, const String&)> Build;
    } routines[] = {
        {L"TPersonnelFX.SelectUserForLogin", [](TPersonnelFX& q, const String& s) { q.SelectUserForLogin(1, s); }},
        {L"TPersonnelFX.SelectPersonelByDepartment",
         [](TPersonnelFX& q, const String& s) { q.SelectPersonelByDepartment(s, false); }},
        {L"TPersonnelFX.SelectPersonelByCategoryGroup",
         [](TPersonnelFX& q, const String& s) { q.SelectPersonelByCategoryGroup(s); }},
        {L"TPersonnelFX.SelectPersonelByPKDepartmentStr",
         [](TPersonnelFX& q, const String& s) { q.SelectPersonelByPKDepartmentStr(s, {}, false); }},
        {L"TPersonnelFX.SelectForSearch",
         [](TPersonnelFX& q, const String& s) { q.SelectForSearch(s, true, L"", L"", L"", L""); }},
    };
    for (const auto& routine : routines)
        for (const wchar_t* list : {L"1) OR (1=1", L"1,,2", L"0x10", L"99999999999", L" "}) {
            SCOPED_TRACE(String(routine.Routine) + L" " + list);
            TPersonnelFX query(nullptr);
            const String error = ErrorOf([&] { routine.Build(query, list); });
            EXPECT_EQ(error.rfind(String(routine.Routine) + L": ", 0), 0u) << error;
            // Nothing of the refused call reached the statement.
            EXPECT_EQ(Found(query), L"1,2,3,4,5,6,7,8,9");
            EXPECT_EQ(query.SQLText(), L"/*TPersonnelFX.CreateSQL*/ SELECT * FROM dbo.Personel" + Hint);
        }
}

TEST_F(PersonnelFX, AnEmptyCategoryGroupListIsRefusedByTheServer)
{
    TPersonnelFX query(nullptr);
    query.SelectPersonelByCategoryGroup(L"");
    EXPECT_NE(ErrorOf([&] { query.Open(); }), L"(no error)");
}

TEST_F(PersonnelFX, TheReportAutomationUsersShowTheirSettingsNames)
{
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('" +
                   Setting[hsReportAutomationUserName2].SearchKey + L"', 'Day''s run')");
    TPersonnelFX query(nullptr);
    query.SelectForReportAutomationSetup({utOrdinary, utAutoDay, utAutoNight});
    EXPECT_EQ(Found(query), L"1,2,3,5,6,7,8");
    std::vector<String> shown;
    for (query.First(); !query.Eof(); query.Next())
        shown.push_back(query.FieldByName(L"UserIdCode")->AsString() + L"|" +
                        query.FieldByName(L"FirstName")->AsString() + L"|" +
                        query.FieldByName(L"LastName")->AsString());
    EXPECT_EQ(shown[0], L"anna|Anna|Berg");
    EXPECT_EQ(shown[3], L"Day's run|Day's run|Day's run");
    EXPECT_EQ(shown[4], L"Report automation 1|Report automation 1|Report automation 1");
}

TEST_F(PersonnelFX, ClassFunctionsAroundOneUser)
{
    State->Execute(
        L"INSERT INTO dbo.ConferenceRooms (ConferenceRoomNumber, Number, ConferenceRoomTypeNumber) VALUES (10, 1, 3)");
    EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(0, 1), 4);
    EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(0, 2), 1);  // hotel 2 has none
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullname(10), L"Sys Tem");
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullname(11), L" ");
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullnameFromConferenceTypeNumber(3), L"Sys Tem");
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullnameFromConferenceTypeNumber(4), L" ");
    EXPECT_TRUE(TPersonnelFX::ExistsUserIDNumber(3));
    EXPECT_FALSE(TPersonnelFX::ExistsUserIDNumber(30));
    EXPECT_EQ(TPersonnelFX::UserIdNumberByType(utHotel), 4);
    EXPECT_EQ(TPersonnelFX::UserIdNumberByType(utMarosk), -1);

    EXPECT_EQ(TPersonnelFX::GetLastWareGroupUsed(1), 12);
    EXPECT_EQ(TPersonnelFX::GetLastWareGroupUsed(30), -1);
    TPersonnelFX::SetLastWareGroupUsed(State, 2, 7);
    TPersonnelFX::SetLanguageID(State, 2, 3);
    EXPECT_EQ(TPersonnelFX::GetLastWareGroupUsed(2), 7);
    EXPECT_EQ(Rows(L"SELECT UserIDNumber, LastWareGroupNumber, LanguageIDPrefered FROM dbo.Personel "
                   L"WHERE LastWareGroupNumber IS NOT NULL OR LanguageIDPrefered IS NOT NULL ORDER BY 1"),
              (std::vector<String>{L"1|12|", L"2|7|3"}));
}

TEST_F(PersonnelFX, TheSharedInstanceIsTheDefaultStatesInTheComponentPool)
{
    TPersonnelFX* shared = TPersonnelFX::Shared();
    EXPECT_TRUE(shared->Client()->Active());
    EXPECT_EQ(shared->State(), TXState::GetDefaultState());
    EXPECT_EQ(shared->Owner(), GetPool());
    EXPECT_EQ(TPersonnelFX::Shared(), shared);
    EXPECT_EQ(ComponentCollection()->Get<TPersonnelFX>(L"TPersonnelFX.Shared", TXState::GetDefaultState()), shared);
    // Closed by someone, it is opened again; freed with the pool, it is made anew.
    shared->Client()->Close();
    EXPECT_EQ(TPersonnelFX::Shared(), shared);
    EXPECT_TRUE(shared->Client()->Active());
    delete shared;
    TPersonnelFX* again = TPersonnelFX::Shared();
    EXPECT_EQ(again->Client()->RecordCount(), 9);
}

}  // namespace
