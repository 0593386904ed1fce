/*
 * Builds the statements that read personnel for login, lists, searches and setup, and offers class
 * functions that look up or change single values. The Select methods only fill the select, where
 * and order parts; the caller opens the query afterwards. Some of them clear the where part, so
 * the methods that merely add a condition, such as SelectOnlyActive, have to be called after them.
 * The class functions use a query of their own, apart from UserIdNumberByType, which searches the
 * shared, opened instance.
 */
#include "PersonnelFX.h"

#include <memory>

#include "HotelSetupTX.h"
#include "MasterLogin.h"
#include "ModuleRegistry.h"
#include "Poolable.h"
#include "PoolableComponent.h"
#include "SQLIntegerList.h"

namespace {

// The shared instance of the default state last handed out; the instance clears it when it goes.
TPersonnelFX* SharedPersonnel = nullptr;

// The lists use SELECT DISTINCT, for which SQL Server accepts only order columns that are also
// selected; Personel.* and the login columns both contain this one.
const wchar_t* const OrderByUserIdCode = L"ORDER BY Personel.UserIdCode";

// The ordinals of the set in ascending order, joined by ",".
String TypeSetList(TPersonelTypeSet ASet)
{
    String list;
    // Only ordinals from utNotDefined to utHotel are visited, so a type added after utHotel would
    // be left out. Members with the ordinals 1 and 4 give "1,4". An empty set gives an empty text,
    // which is no valid IN list, so the callers test for it first.
    for (int type = utNotDefined; type <= utHotel; ++type)
        if (ASet.Contains(static_cast<TUserType>(type))) list += (list.empty() ? L"" : L",") + IntToStr(type);
    return list;
}

// "begins with": the text as a quoted literal, so no search text can change the statement.
String BeginsWith(const String& AColumn, const String& AText) { return AColumn + L" LIKE " + QuotedStr(AText + L"%"); }

// Users may type a star as wildcard, but LIKE does not know it. "Sm*" becomes "Sm" and is then
// searched as 'Sm%'; a lone "*" becomes empty and adds no condition.
String WithoutStars(const String& AText)
{
    String result;
    for (wchar_t c : AText)
        if (c != L'*') result += c;
    return result;
}

// A hand-written query of the class functions on the default state: the first row's first and
// last name joined by a blank, or a single blank.
String FullNameOf(const std::initializer_list<String>& ALines, const String& AParam, int AValue)
{
    TExtSQLQuery query(nullptr);
    for (const String& line : ALines) query.SQL()->Add(line);
    // AParam has to appear with a leading colon in one of the lines.
    query.ParamByName(AParam)->SetAsInteger(AValue);
    query.Open();
    // The name is put together before Close, while the row can still be read.
    const String name =
        query.Eof() ? String(L" ")
                    : query.FieldByName(L"FirstName")->AsString() + L" " + query.FieldByName(L"LastName")->AsString();
    query.Close();
    return name;
}

}  // namespace

TPersonnelFX::~TPersonnelFX()
{
    // Without this, Shared() would go on to read the state of a destroyed instance.
    if (SharedPersonnel == this) SharedPersonnel = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The login selects

void TPersonnelFX::LoginHead(const String& ARoutine, const String& AJoin)
{
    // The department columns are part of the DISTINCT row, so a user in two departments comes back
    // as two rows. AJoin decides whether a user without a department is kept.
    const String hint = GetTableHintSQL();
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonnelFX." + ARoutine +
                     L"*/SELECT DISTINCT Personel.UserIDNumber, Personel.UserIDCode, Personel.UserGroup, "
                     L"Personel.UserTypeNumber, Personel.FirstName, Personel.LastName, Personel.Passwd, "
                     L"Personel.PasswordExpireAfter,");
    SelectSQL()->Add(L"Personel.DateOfPassword, Departments.PK_Department, Departments.DepartmentNumber, "
                     L"Departments.Name, Departments.HotelNumber, Personel.LanguageIDPrefered FROM Personel" +
                     hint);
    // ON follows the hint directly, so the hint has to bring the blanks around itself.
    SelectSQL()->Add(AJoin + L" PersonelDepartmentsXtab" + hint +
                     L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
    SelectSQL()->Add(AJoin + L" Departments" + hint +
                     L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
}

// Drops the former conditions, so it has to run before a login select adds its own. A null
// ActivePerson counts as active, and a null MarkAsDeleted as not deleted.
void TPersonnelFX::LoginConditions()
{
    WhereSQL()->Clear();
    WhereSQL()->Add(L"AND Isnull(Personel.ActivePerson,1) = 1");
    WhereSQL()->Add(L"AND IsNull(Personel.MarkAsDeleted,0) = 0");
    // With the outer join a user without a department has null here and passes; a user whose only
    // department is deleted does not.
    WhereSQL()->Add(L"AND IsNull(Departments.MarkAsDeleted,0) = 0");
}

// The inner join leaves out users without a department. An empty type set means every type.
void TPersonnelFX::SelectPersonelForLogin(int AHotelNumber, TCentralOfficeType ACentralBookingType,
                                          TPersonelTypeSet APersonelTypeSet)
{
    LoginHead(L"SelectPersonelForLogin", L"INNER JOIN");
    LoginConditions();
    // The hotel narrows the list only for cotMPMS; for the other types AHotelNumber is ignored. A
    // department without a hotel number counts as hotel 0 here.
    if (ACentralBookingType == cotMPMS)
        WhereSQL()->Add(L"AND IsNull(Departments.HotelNumber, 0) = " + IntToStr(AHotelNumber));
    if (!APersonelTypeSet.Empty()) WhereSQL()->Add(L"AND UserTypeNumber IN (" + TypeSetList(APersonelTypeSet) + L")");
    SetOrderBy(OrderByUserIdCode);
}

// Both sides are put in upper case, so "smith" finds a code stored as "Smith".
void TPersonnelFX::SelectUserForLogin(const String& AUserName, int AHotelNumber)
{
    LoginHead(L"SelectUserForLogin", L"LEFT OUTER JOIN");
    LoginConditions();
    // A negative hotel means no hotel condition. From 0 on, the condition also removes users
    // without a department, because their hotel number is null, and the outer join no longer helps
    // them.
    if (AHotelNumber >= 0) WhereSQL()->Add(L"AND Departments.HotelNumber = " + IntToStr(AHotelNumber));
    WhereSQL()->Add(L"AND UPPER(Personel.UserIDCode) = " + QuotedStr(AnsiUpperCase(AUserName)));
}

void TPersonnelFX::SelectUserForLogin(int AUserIDNumber, const String& AHotelNumberCSV)
{
    // Done before any part of the statement is changed: if the list is refused with an exception,
    // the former statement is still whole.
    const String hotels = SQLIntegerList(AHotelNumberCSV, L"TPersonnelFX.SelectUserForLogin");
    LoginHead(L"SelectUserForLogin", L"LEFT OUTER JOIN");
    LoginConditions();
    // An empty list sets no hotel condition, which also keeps users without a department.
    if (!hotels.empty()) WhereSQL()->Add(L"AND Departments.HotelNumber IN (" + hotels + L")");
    WhereSQL()->Add(L"AND Personel.UserIDNumber = " + IntToStr(AUserIDNumber));
}

// Passes the hotel on as a list of one, so 7 becomes IN (7). Unlike the overload by name, nothing
// here tests for a negative number.
void TPersonnelFX::SelectUserForLogin(int AUserIDNumber, int AHotelNumber)
{
    SelectUserForLogin(AUserIDNumber, IntToStr(AHotelNumber));
}

// ---------------------------------------------------------------------------------------------
// The personnel lists

void TPersonnelFX::SelectPersonelByDepartment(int ADepartmentNumber)
{
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonelFX.SelectPersonelByDepartment*/SELECT DISTINCT Personel.* FROM Personel" +
                     GetTableHintSQL());
    SelectSQL()->Add(L"INNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON PersonelDepartmentsXTab.UserIdNumber = "
                     L"Personel.UserIdNumber");
    // The argument is compared with PK_Department, the key, and not with the column
    // DepartmentNumber, despite its name.
    SelectSQL()->Add(L"INNER JOIN Departments  WITH (NOLOCK) ON Departments.PK_Department = " +
                     IntToStr(ADepartmentNumber) +
                     L" AND Departments.PK_Department = PersonelDepartmentsXTab.FK_Department");
    SetOrderBy(OrderByUserIdCode);
}

// With UpgradeOnly the select that is already there is kept and only extended. It then has to end
// in the join of Departments under the alias d.
void TPersonnelFX::SelectPersonelByDepartment(const String& ADepartmentListCSV, bool UpgradeOnly)
{
    const String departments = SQLIntegerList(ADepartmentListCSV, L"TPersonnelFX.SelectPersonelByDepartment");
    if (!UpgradeOnly) {
        const String hint = GetTableHintSQL();
        SelectSQL()->Clear();
        SelectSQL()->Add(L"/*TPersonelFX.SelectPersonelByDepartment*/");
        SelectSQL()->Add(L"SELECT DISTINCT Personel.* FROM Personel" + hint);
        SelectSQL()->Add(L"  INNER JOIN PersonelDepartmentsXtab pd" + hint +
                         L"ON pd.UserIDNumber = Personel.UserIDNumber");
        SelectSQL()->Add(L"  INNER JOIN Departments d  WITH (NOLOCK) ON d.PK_Department = pd.FK_Department");
    }
    // The line has no WHERE; it continues the ON clause of the last join. A list of 3,8 adds AND
    // d.PK_Department IN (3,8), and an empty list leaves all departments in.
    if (!departments.empty()) SelectSQL()->Add(L"    AND d.PK_Department IN (" + departments + L")");
    SetOrderBy(OrderByUserIdCode);
}

void TPersonnelFX::SelectPersonelByHotel(int AHotelNumber)
{
    const String hint = GetTableHintSQL();
    // The mode is added to the ones already set, which stay as they are.
    SetSelectMode(SelectMode() + TSelectModeSet{smCustom});
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonelFX.SelectPersonelByHotel*/");
    SelectSQL()->Add(L"SELECT DISTINCT Personel.* FROM Personel " + hint);
    SelectSQL()->Add(L"  INNER JOIN PersonelDepartmentsXtab" + hint +
                     L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
    SelectSQL()->Add(L"  INNER JOIN Departments" + hint +
                     L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
    // Again a part of the join, so conditions already in the where part stay in force.
    SelectSQL()->Add(L"  AND Departments.HotelNumber =" + IntToStr(AHotelNumber));
    SetOrderBy(OrderByUserIdCode);
}

// A user can belong to several of the groups; DISTINCT brings such a user back once.
void TPersonnelFX::SelectPersonelByCategoryGroup(const String& ACategoryGroupCSV)
{
    const String groups = SQLIntegerList(ACategoryGroupCSV, L"TPersonnelFX.SelectPersonelByCategoryGroup");
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonnelFX.SelectPersonelByCategoryGroup*/SELECT DISTINCT Personel.* FROM Personel  WITH "
                     L"(NOLOCK)");
    SelectSQL()->Add(L"INNER JOIN CategoryGroupPersonnelXTab cgp  WITH (NOLOCK) ON cgp.FK_UserIDNumber = "
                     L"Personel.UserIDNumber");
    SelectSQL()->Add(L"  AND cgp.FK_CategoryGroupNumber IN (" + groups + L")");
    SetOrderBy(OrderByUserIdCode);
}

void TPersonnelFX::SelectPersonelByPKDepartmentStr(const String& APKDepartmentStr, TPersonelTypeSet AUserTypeSet,
                                                   bool AOnlyActive)
{
    const String departments = SQLIntegerList(APKDepartmentStr, L"TPersonnelFX.SelectPersonelByPKDepartmentStr");
    const String hint = GetTableHintSQL();
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonelFX.SelectPersonelByPKDepartmentStr*/SELECT DISTINCT Personel.* FROM Personel" + hint);
    SelectSQL()->Add(L"INNER JOIN PersonelDepartmentsXtab" + hint +
                     L"ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
    SelectSQL()->Add(L"INNER JOIN Departments" + hint +
                     L"ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
    // Conditions set before this call are lost, so further filters have to be added afterwards.
    WhereSQL()->Clear();
    if (!departments.empty()) WhereSQL()->Add(L"AND Departments.PK_Department IN (" + departments + L")");
    // Tests ActivePerson alone; SelectOnlyActive also leaves out the rows marked as deleted.
    if (AOnlyActive) WhereSQL()->Add(L"AND ISNULL(ActivePerson,1) = 1");
    if (!AUserTypeSet.Empty()) WhereSQL()->Add(L"AND UserTypeNumber IN (" + TypeSetList(AUserTypeSet) + L")");
    SetOrderBy(OrderByUserIdCode);
}

void TPersonnelFX::SelectDefaultUISettingUserId(int /*AUserIdNumber*/, int AHotelNumber)
{
    const String hint = GetTableHintSQL();
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonnelFX.SelectDefaultUISettingUserId*/SELECT DISTINCT Personel.UserIdNumber FROM "
                     L"Personel" +
                     hint);
    SelectSQL()->Add(L"INNER JOIN PersonelDepartmentsXtab " + hint +
                     L" ON PersonelDepartmentsXtab.UserIdNumber = Personel.UserIdNumber");
    // A department without a hotel number is matched by -1 here, while SelectPersonelForLogin
    // treats it as hotel 0.
    SelectSQL()->Add(L"INNER JOIN Departments " + hint +
                     L" ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department AND IsNull(HotelNumber, "
                     L"-1) = " +
                     IntToStr(AHotelNumber));
    WhereSQL()->Clear();
    // Limits the result to the users of type utHotel, the ones that carry a hotel's default
    // settings for GetDefaultUISettingUserId.
    WhereSQL()->Add(L"AND UserTypeNumber = " + IntToStr(utHotel));
    WhereSQL()->Add(L"AND Isnull(Personel.ActivePerson,1) = 1");
    WhereSQL()->Add(L"AND IsNull(Personel.MarkAsDeleted,0) = 0");
    WhereSQL()->Add(L"AND IsNull(Departments.MarkAsDeleted,0) = 0");
}

// Adds to the where part without clearing it, so it can follow any select that reads Personel
// under its own name. With AOrderBy the order by name replaces the order set before.
void TPersonnelFX::SelectOnlyActive(bool AOrderBy)
{
    WhereSQL()->Add(L"AND IsNull(Personel.ActivePerson,1) = 1");
    WhereSQL()->Add(L"AND IsNull(Personel.MarkAsDeleted,0) = 0");
    if (AOrderBy) SetOrderBy(L"ORDER BY Personel.FirstName, Personel.LastName");
}

void TPersonnelFX::SelectOnlyActiveForUserChange()
{
    // False keeps the order the caller has chosen.
    SelectOnlyActive(false);
    // The brackets are needed because AND binds tighter than OR: without them every user of type 2
    // would come back, even an inactive or deleted one.
    WhereSQL()->Add(L"AND (personel.UsertypeNumber = 1 or Personel.UsertypeNumber = 2)");
}

void TPersonnelFX::SelectTreaters() { WhereSQL()->Add(L"AND Personel.FK_HallNumber IS NOT NULL"); }

// A user whose type is null is dropped as well, since NOT IN is not true for null.
void TPersonnelFX::ExcludeAutoDayNight() { WhereSQL()->Add(L"AND Personel.UserTypeNumber NOT IN (3,4)"); }

// An empty set adds nothing and so leaves all types in; it does not mean "no user".
void TPersonnelFX::SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet)
{
    if (!APersonelTypeSet.Empty()) WhereSQL()->Add(L"AND UserTypeNumber IN (" + TypeSetList(APersonelTypeSet) + L")");
}

void TPersonnelFX::SelectForSearch(const String& AHotels, bool AShowInactive, const String& AFirstName,
                                   const String& ALastName, const String& AUserID, const String& /*VisibleFields*/)
{
    // The list is worked out first because it decides between the two forms below: a select of its
    // own with joins, or conditions on the select that is already there.
    const String hotels = SQLIntegerList(AHotels, L"TPersonnelFX.SelectForSearch");
    const struct {
        const wchar_t* Column;
        String Text;
    } searches[] = {{L"Personel.FirstName", WithoutStars(AFirstName)},
                    {L"Personel.LastName", WithoutStars(ALastName)},
                    {L"Personel.UserIDCode", WithoutStars(AUserID)}};
    if (!hotels.empty()) {
        SelectSQL()->Clear();
        SelectSQL()->Add(L"/*" + ClassName() + L".SelectForSearch*/ SELECT DISTINCT Personel.* FROM dbo.Personel" +
                         GetTableHintSQL());
        SelectSQL()->Add(L"INNER JOIN dbo.PersonelDepartmentsXtab WITH (NOLOCK) ON "
                         L"Personel.UserIDNumber=PersonelDepartmentsXtab.UserIDNumber AND UserTypeNumber=1");
        // These lines extend the ON clause of the join just added, so they have to come before the
        // join of Departments. "Jo*" as first name adds Personel.FirstName LIKE 'Jo%'.
        for (const auto& search : searches)
            if (!search.Text.empty()) SelectSQL()->Add(L"  AND " + BeginsWith(search.Column, search.Text));
        SelectSQL()->Add(
            L"INNER JOIN dbo.Departments WITH (NOLOCK) ON PK_Department=FK_Department AND HotelNumber IN (" + hotels +
            L")");
    } else {
        // Without hotels no join is needed, and the present select is kept while its conditions
        // are replaced.
        WhereSQL()->Clear();
        for (const auto& search : searches)
            if (!search.Text.empty()) WhereSQL()->Add(L"AND " + BeginsWith(search.Column, search.Text));
        WhereSQL()->Add(L"AND UserTypeNumber=1");
    }
    // Comes last, because the Clear above would otherwise remove its conditions again.
    if (!AShowInactive) SelectOnlyActive(false);
}

void TPersonnelFX::SelectForReportAutomationSetup(TPersonelTypeSet APersonelTypeSet)
{
    // The setting texts enter as literals: whatever they hold stays a text.
    const String daily = QuotedStr(THotelSetupTX::Setting(hsReportAutomationUserName2, 0));
    const String nightly = QuotedStr(THotelSetupTX::Setting(hsReportAutomationUserName1, 0));
    // Builds one output column. For FirstName, a user of type 3 shows the first setting text, one
    // of type 4 the second, and any other user the stored first name. Code, first name and last
    // name of types 3 and 4 thus all show the same text.
    const auto shown = [&](const wchar_t* AColumn) {
        return L"CASE Personel.UserTypeNumber WHEN 3 THEN " + daily + L" WHEN 4 THEN " + nightly + L" ELSE Personel." +
               AColumn + L" END AS " + AColumn;
    };
    SelectSQL()->Clear();
    SelectSQL()->Add(L"/*TPersonnelFX.SelectForReportAutomationSetup*/SELECT " + shown(L"UserIdCode") + L",");
    SelectSQL()->Add(L"  " + shown(L"FirstName") + L",");
    SelectSQL()->Add(L"  " + shown(L"LastName") + L",");
    // Personel.* brings the three stored columns a second time, after the computed ones of the
    // same name.
    SelectSQL()->Add(L"  Personel.* FROM Personel" + GetTableHintSQL());
    // SelectByPersonelTypeSet only adds its condition, so older ones have to go first.
    WhereSQL()->Clear();
    SelectByPersonelTypeSet(APersonelTypeSet);
}

// ---------------------------------------------------------------------------------------------
// Class functions

TPersonnelFX* TPersonnelFX::Shared()
{
    TXState* state = TXState::GetDefaultState();
    const String instanceName = ClassOf<TPersonnelFX>().ClassName() + L".Shared";
    TPersonnelFX* shared = nullptr;
    // The remembered instance is used only while it belongs to the present default state. After a
    // change of state the collection is asked for an instance of the new state, and one is created
    // only if it has none.
    if (SharedPersonnel) {
        shared = SharedPersonnel->State() == state ? SharedPersonnel
                                                   : ComponentCollection()->Get<TPersonnelFX>(instanceName, state);
    }
    if (!shared) {
        // Until Put has returned, the unique_ptr frees the instance if an exception is thrown;
        // release then leaves it to the pool.
        auto fx = std::make_unique<TPersonnelFX>(GetPool(), state);
        ComponentCollection()->Put(instanceName, fx.get(), true);
        shared = fx.release();
    }
    // Also opens an instance again that was closed since its last use, so callers can search it at
    // once.
    if (!shared->Client()->Active()) shared->Client()->Open();
    SharedPersonnel = shared;
    return shared;
}

int TPersonnelFX::UserIdNumberByType(TUserType AUserType)
{
    TPersonnelFX* shared = Shared();
    TBasicClient* client = shared->Client();
    // Locate moves the row of the shared client, and the number is read from the row it stops on.
    // Code that keeps its own position in the shared instance has to expect this.
    if (!client->Locate(SchemaDef->Personel()->UserTypeNumber(), Variant(static_cast<int>(AUserType)), {})) return -1;
    return shared->Properties()->UserIDNumber();
}

int TPersonnelFX::GetDefaultUISettingUserId(int AUserIdNumber, int AHotelNumber)
{
    TPersonnelFX query(nullptr);
    query.SelectDefaultUISettingUserId(AUserIdNumber, AHotelNumber);
    query.Open();
    // User number 1 stands in when the hotel has no matching user. AUserIdNumber has no influence
    // on the result, as the select ignores it.
    return query.Eof() ? 1 : query.Properties()->UserIDNumber();
}

TMasterLoginState TPersonnelFX::MasterLoginCheck(const String& AUserName, const String& APassword)
{
    return CheckMasterLogin(AUserName, APassword);
}

// Every state other than mlsFullMatch counts as no, a partial match included.
bool TPersonnelFX::IsMasterLogin(const String& AUserName, const String& APassword)
{
    return MasterLoginCheck(AUserName, APassword) == mlsFullMatch;
}

// -1 means that no such user exists.
int TPersonnelFX::GetLastWareGroupUsed(int AUserIDNumber)
{
    TPersonnelFX query(nullptr);
    query.Properties()->SetUserIDNumber(AUserIDNumber);
    query.Open();
    return query.Eof() ? -1 : query.Properties()->LastWareGroupNumber();
}

// The one update path for single integer columns: the setter comes in as a member pointer, so a
// new column needs only a small wrapper like the two below.
void TPersonnelFX::SetPersonelColumn(TXState* AState, int AUserIDNumber, void (TPersonelAccess::*ASetter)(int),
                                     int AValue)
{
    TPersonnelFX query(nullptr, AState);
    // The user number is set before Edit to pick the row, and the setter runs after Edit to give
    // the new value; the order must stay.
    query.Properties()->SetUserIDNumber(AUserIDNumber);
    query.Edit();
    (query.Properties()->*ASetter)(AValue);
    query.ExecSQL(false, true);
}

void TPersonnelFX::SetLastWareGroupUsed(TXState* AState, int AUserIDNumber, int AWareGroupNumber)
{
    SetPersonelColumn(AState, AUserIDNumber, &TPersonelAccess::SetLastWareGroupNumber, AWareGroupNumber);
}

void TPersonnelFX::SetLanguageID(TXState* AState, int AUserIDNumber, int ALanguageID)
{
    SetPersonelColumn(AState, AUserIDNumber, &TPersonelAccess::SetLanguageIDPrefered, ALanguageID);
}

bool TPersonnelFX::ExistsUserIDNumber(int AUserIDNumber)
{
    TExtSQLQuery query(nullptr);
    query.SQL()->Add(L"/*" + query.ClassName() + L".ExistsUserIDCode*/");
    query.SQL()->Add(L"SELECT COUNT(*) FROM Personel");
    query.SQL()->Add(L"WHERE UserIDNumber = :pUserIDNumber");
    query.ParamByName(L"pUserIDNumber")->SetAsInteger(AUserIDNumber);
    query.Open();
    // COUNT(*) gives exactly one row, so no test for an empty result is needed. Inactive users and
    // those marked as deleted count as existing too.
    const bool exists = query.Fields()[0]->AsInteger() > 0;
    query.Close();
    return exists;
}

String TPersonnelFX::GetPersonnelFullname(int AHallID)
{
    // Several persons can have the same hall; there is no ORDER BY, so which of them is named is
    // up to the server.
    return FullNameOf({L"/*" + ClassOf<TExtSQLQuery>().ClassName() + L".GetPersonnelFullname*/",
                       L"SELECT FirstName, LastName FROM PERSONEL WITH (NOLOCK)",
                       L"WHERE FK_HallNumber = :pFK_HallNumber"},
                      L"pFK_HallNumber", AHallID);
}

String TPersonnelFX::GetPersonnelFullnameFromConferenceTypeNumber(int AConferenceTypeNumber)
{
    // Goes from the conference room type to its rooms and from there to the person whose
    // FK_HallNumber is one of them. With several matches only the first row is used, again without
    // a fixed order.
    return FullNameOf({L"/*" + ClassOf<TExtSQLQuery>().ClassName() + L".GetPersonnelFullnameFromConferenceTypeNumber*/",
                       L"SELECT FirstName, LastName FROM Personel WITH (NOLOCK)",
                       L"INNER JOIN CONFERENCEROOMS WITH (NOLOCK) ON CONFERENCEROOMS.ConferenceRoomNumber = "
                       L"PERSONEL.FK_HallNumber",
                       L"WHERE CONFERENCEROOMS.ConferenceRoomTypeNumber = :pConferenceRoomTypeNumber"},
                      L"pConferenceRoomTypeNumber", AConferenceTypeNumber);
}

void PersonnelFXStartup() { SharedPersonnel = nullptr; }

// The shared instances belong to the object pool, which frees them at its own clean-up.
void PersonnelFXCleanup() { SharedPersonnel = nullptr; }

namespace {

// Connects the two functions above with this module's place in the registry; the object exists for
// its constructor and is not used by name.
const TModuleRegistration Registration(TModulePlace::PersonnelFX, &PersonnelFXStartup, &PersonnelFXCleanup);

}  // namespace
