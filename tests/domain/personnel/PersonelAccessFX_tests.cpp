// Access rights: the levels of a loaded user, loading once per user, the selector's overload, the
// customer form's functions and the function names.
#include "PersonnelTestSupport.h"

#include "PersonelAccessFX.h"

namespace {

class PersonelAccessFX : public PersonnelTest {
protected:
    void SetUp() override
    {
        PersonnelTest::SetUp();
        // User 1: marketing 0 read-only, 1 without a level, 7 no access; hotel setup 4 no access
        // (the selector's function 4 says read-only); cashier 2 a level this program does not know.
        State->Execute(L"INSERT INTO dbo.PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES "
                       L"(1, 0, 0, 0), (1, 0, 1, NULL), (1, 0, 7, 2), (1, 4, 4, 2), (1, 10, 4, 0), (1, 2, 2, 7), "
                       L"(2, 0, 0, 2)");
    }
};

TEST_F(PersonelAccessFX, TheLevelsOfTheLoadedUser)
{
    TPersonelAccessFX* access = TPersonelAccessFX::Shared();
    access->LoadAccessForUser(1);
    EXPECT_EQ(access->UserIDNumber(), 1);
    const struct {
        int Function;
        TProgramPart Part;
        TAccessLevel Expected;
    } cases[] = {
        {0, ppMarketing, alReadOnly},  {1, ppMarketing, alReadWrite}, {7, ppMarketing, alNoAccess},
        {2, ppMarketing, alReadWrite}, {4, ppHotelSetup, alNoAccess}, {2, ppCashier, alNoAccess},
        {4, ppSelector, alReadOnly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(access->HasAccess(c.Function, c.Part), c.Expected) << c.Function << " of " << c.Part;
    // A module started from the selector is looked up in its own program part.
    EXPECT_EQ(access->HasAccess(static_cast<int>(afExecHotelSetUp), afExecHotelSetUp), alNoAccess);

    const struct {
        TChosenType Type;
        TAccessLevel Expected;
    } forms[] = {
        {ctGuest, alReadOnly}, {ctDummy, alReadOnly}, {ctContactPerson, alReadWrite}, {ctSalesChannel, alNoAccess}};
    for (const auto& f : forms) EXPECT_EQ(TPersonelAccessFX::CheckAccessCustomerForm(f.Type), f.Expected) << f.Type;

    // Without any row everything is granted.
    access->LoadAccessForUser(3);
    EXPECT_EQ(access->HasAccess(7, ppMarketing), alReadWrite);
    EXPECT_EQ(access->HasAccess(static_cast<int>(afExecCashier), afExecCashier), alReadWrite);
}

TEST_F(PersonelAccessFX, TheSameUserIsReadOnce)
{
    TPersonelAccessFX* access = TPersonelAccessFX::Shared();
    access->LoadAccessForUser(1);
    State->Execute(L"UPDATE dbo.PersonelAccess SET Access = 2 WHERE UserIdNumber = 1 AND AreaFunctionNumber = 0");
    access->Client()->Last();
    access->LoadAccessForUser(1);
    EXPECT_EQ(access->Client()->RecNo(), 1);
    EXPECT_EQ(access->HasAccess(0, ppMarketing), alReadOnly);  // the change stays unseen
    access->LoadAccessForUser(2);
    access->LoadAccessForUser(1);
    EXPECT_EQ(access->HasAccess(0, ppMarketing), alNoAccess);

    // Loading through another instance fills the shared one, for the user it names.
    TPersonelAccessFX other(nullptr);
    other.LoadAccessForUser(2);
    EXPECT_EQ(access->UserIDNumber(), 2);
    EXPECT_EQ(access->HasAccess(0, ppMarketing), alNoAccess);
    EXPECT_EQ(access->HasAccess(7, ppMarketing), alReadWrite);
}

TEST_F(PersonelAccessFX, NothingLoadedIsAnError)
{
    TPersonelAccessFX access(nullptr);
    EXPECT_EQ(access.UserIDNumber(), -1);
    EXPECT_EQ(ErrorOf([&] { access.HasAccess(0, ppMarketing); }),
              L"TPersonelAccessFX.HasAccess: No Access data is loaded for UserIDNumber; -1!\r\nDataset is closed!");
}

TEST_F(PersonelAccessFX, TheHighestFunctionNumberOfAUsersPart)
{
    TPersonelAccessFX query(nullptr);
    query.SelectMaxAreaFunctionNumber(0, 1);
    query.Open();
    EXPECT_EQ(query.FieldByName(L"MaxAreaNumber")->AsInteger(), 7);
    EXPECT_EQ(query.SQLText(), L"/*TPersonelAccessFX.SelectMaxAreaFunctionNumber*/SELECT Max(AreaFunctionNumber) AS "
                               L"MaxAreaNumber FROM PersonelAccess WITH (NOLOCK) \r\nWHERE AreaNumber=0\r\nAND "
                               L"UserIDNumber=1");
}

TEST(PersonelAccessNames, FunctionNamesAndAreas)
{
    const struct {
        int Function;
        TProgramPart Part;
        const wchar_t* Name;
    } cases[] = {
        {7, ppMarketing, L"Sales ch. :"},
        {33, ppMarketing, L"Report Automation"},
        {34, ppMarketing, L""},
        {8, ppSelector, L"Dummy"},
        {3, ppImport, L""},
        {32, ppReception, L"afExtraHallPlan4"},
        {35, ppReception, L"SMS template"},
        {34, ppCashier, L"Report Automation"},
        {27, ppHotelSetup, L"Report Automation"},
        {25, ppManagement, L"Schedule"},
        {14, ppReports, L"Report Automation"},
        {-1, ppCashier, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPersonelAccessFX::GetAreaFunctionName(c.Function, c.Part), c.Name) << c.Function << " of " << c.Part;

    // Every selector area maps back to itself but the dummy's; the night-audit stub has none.
    for (int area = afExecBooking; area < afExecDummy; ++area) {
        const auto a = static_cast<TSelectorAreaFunctions>(area);
        EXPECT_EQ(TPersonelAccessFX::ProgramPartToSelectorArea(TPersonelAccessFX::SelectorAreaToProgramPart(a)), a);
    }
    EXPECT_EQ(TPersonelAccessFX::SelectorAreaToProgramPart(afExecDummy), ppAll);
    EXPECT_EQ(TPersonelAccessFX::ProgramPartToSelectorArea(ppNightAuditStub), afExecDummy);
}

}  // namespace
