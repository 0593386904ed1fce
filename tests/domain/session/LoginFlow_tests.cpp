// Logging in: the login check, the takeover of a login and the change of user, the system,
// master and parameter logins, the last login, the connection records of a login and the cash box
// of a cashier login.
#include "SessionTestSupport.h"

#include "DateTimeKL.h"
#include "DepartmentFX.h"
#include "FileLog.h"
#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "LoginParams.h"
#include "MasterLogin.h"
#include "TestMasterLoginKey.h"
#include "Registry.h"
#include "Win32CL.h"

#include <windows.h>

#include <functional>

namespace {

class TEvents : public TObject, public INotificationSubscriber {
public:
    TEvents() { GetNotificationSMX()->Add(this, TNotificationSet{ntLogin, ntLogout, ntUserChange, ntLoginFailed}); }
    ~TEvents() override { GetNotificationSMX()->Remove(this); }
    TNotificationSet GetNotifications() override { return FMask; }
    void SetNotifications(TNotificationSet Value) override { FMask = Value; }
    void Notify(TObject*, TNotificationType NotifyEvent, void*, bool&) override { Seen.push_back(NotifyEvent); }
    std::vector<TNotificationType> Seen;

private:
    TNotificationSet FMask;
};

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

// Users of two departments of hotel 1 on the system date 15.1.2026: anna's password is 30 days
// old, bo may not start the cashier module, cai's password holds Danish letters, sys is a system
// user. The master login is Master / Sesam-42, under a key of this process.
class LoginTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        CreateTables({L"Customer", L"ProjectCodes"});
        DepartmentFXStartup();
        MasterKey = L"Software\\Quorvel\\Tests\\SessionMaster" + IntToStr(ProcessId());
        UseTestMasterLoginKey(MasterKey);
        StoreMasterLogin(MasterKey, L"Master", L"Sesam-42");
        Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '20260115')");
        Execute(L"SET IDENTITY_INSERT dbo.Departments ON");
        Execute(L"INSERT INTO dbo.Departments (PK_Department, DepartmentNumber, Name, HotelNumber, MarkAsDeleted) "
                L"VALUES (1, 'A', 'Front', 1, 0), (2, 'B', 'Bar', 1, 0), (3, 'C', 'Spa', 2, 0)");
        Execute(L"SET IDENTITY_INSERT dbo.Departments OFF");
        Execute(L"INSERT INTO dbo.Personel (UserIDNumber, UserIDCode, FirstName, LastName, PASSWD, UserTypeNumber, "
                L"UserGroup, ActivePerson, MarkAsDeleted, DateOfPassword, PasswordExpireAfter, LanguageIDPrefered) "
                L"VALUES (1, 'anna', 'Anna', 'Berg', 'Sesam', 1, 4, 1, 0, '2025-12-16', 0, 1), "
                L"(2, 'bo', 'Bo', 'Lund', 'Bo-2', 1, 3, 1, 0, '2026-01-10', 0, 2), "
                L"(3, 'cai', 'Cai', 'Holm', N'bl\u00E5b\u00E6r', 1, 4, 1, 0, '2026-01-10', 0, 1), "
                L"(9, 'sys', 'Sys', 'Tem', 'System', 2, 2, 1, 0, '2020-01-01', 0, 9)");
        Execute(L"INSERT INTO dbo.PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES "
                L"(1, 1), (2, 1), (2, 2), (3, 1), (9, 1)");
        Execute(L"INSERT INTO dbo.PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES (2, " +
                IntToStr(ppSelector) + L", " + IntToStr(afExecCashier) + L", " + IntToStr(alNoAccess) + L")");
        THotelSetupTX::SystemDateReload();
        // A terminal of this test's own keeps its last login apart from other tests'.
        Terminal = L"T" + IntToStr(ProcessId());
        GetLoginSMX()->LoginViaParams(afExecBooking, {L"/Terminal:" + Terminal, L"/User:"});
        RegDeleteTreeW(HKEY_CURRENT_USER, TLoginSMX::LastLoginKey().c_str());
    }
    void TearDown() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, TLoginSMX::LastLoginKey().c_str());
        ClearMasterLogin(MasterKey);
        UseTestMasterLoginKey(L"");
        SessionTest::TearDown();
        DepartmentFXCleanup();
    }
    void Execute(const String& sql) { State->Execute(sql); }
    void SetSetting(TSetting ASetting, const String& AValue)
    {
        Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('" + Setting[ASetting].SearchKey + L"', " +
                QuotedStr(AValue) + L")");
        ForgetSettings();
        THotelSetupMX::ReloadShared();
    }
    TLoginError Login(const String& user, const String& password, int department = 1,
                      TSelectorAreaFunctions module = afExecBooking, int hotel = 1)
    {
        return GetLoginSMX()->Login(module, user, password, department, hotel, 0);
    }

    String MasterKey;
    String Terminal;
};

TEST_F(LoginTest, TheLoginCheck)
{
    SetSetting(hsDefaultPasswordExpireAfter, L"20");
    const struct {
        TSelectorAreaFunctions Module;
        const wchar_t* User;
        const wchar_t* Password;
        int Department;
        TLoginError Expected;
    } cases[] = {
        {afExecBooking, L"BO", L"bo-2", 1, erNone},  // names and passwords in any case
        {afExecBooking, L"bo", L"Bo-3", 1, erInvalidLogin},
        {afExecBooking, L"bo", L"Bo-2", 3, erInvalidLogin},  // not in that department
        {afExecBooking, L"", L"Bo-2", 1, erInvalidLogin},
        {afExecBooking, L"anna", L"Sesam", 1, erPasswordExpired},
        {afExecBooking, L"anna", L"wrong", 1, erInvalidLogin},  // the expiry only for the right password
        {afExecBooking, L"anna", L"master", 1, erMasterPasswordRequired},
        {afExecBooking, L"bo", L"Master", 1, erMasterPasswordRequired},
        {afExecCashier, L"bo", L"Bo-2", 1, erNoAccess},
        {afExecCashier, L"cai", L"BL\u00C5B\u00C6R", 1, erNone},
        {afExecBooking, L"cai", L"bl\u00ADa\u030Ab\u00E6r", 1, erInvalidLogin},  // no linguistic equality
        {afExecDummy, L"sys", L"System", 1, erNone},
        {afExecDummy, L"sys", L"wrong", 1, erInvalidLogin},
        {afExecDummy, L"sys", L"System", 3, erInvalidLogin},
        {afExecDummy, L"Master", L"wrong", 1, erInvalidLogin},
        {afExecBooking, L"master", L"SESAM-42", 1, erNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLoginSMX()->CanLogin(c.Module, c.User, c.Password, c.Department, 1), c.Expected)
            << c.User << "/" << int(c.Module);
    EXPECT_EQ(GetLoginSMX()->LoginState(), lsNotLoggedIn);

    // The current login being the master's exempts no one else.
    ASSERT_EQ(Login(L"Master", L"Sesam-42"), erNone);
    EXPECT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"anna", L"Sesam", 1, 1), erPasswordExpired);
}

TEST_F(LoginTest, APasswordIsValidThroughItsLastDayAndAPersonalPeriodWins)
{
    SetSetting(hsDefaultPasswordExpireAfter, L"30");
    EXPECT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"anna", L"Sesam", 1, 1), erNone);
    Execute(L"UPDATE dbo.Personel SET DateOfPassword = '2025-12-15' WHERE UserIDNumber = 1");
    EXPECT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"anna", L"Sesam", 1, 1), erPasswordExpired);
    Execute(L"UPDATE dbo.Personel SET PasswordExpireAfter = 60 WHERE UserIDNumber = 1");
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    EXPECT_EQ(GetLoginSMX()->ExpiresIn(), 999) << "an unexpired password records no expiry";
}

TEST_F(LoginTest, AMasterLoginWithoutPersonnelRow)
{
    SetSetting(hsDefaultPasswordExpireAfter, L"30");
    TLoginSMX* s = GetLoginSMX();
    ASSERT_EQ(s->Login(afExecBooking, L"master", L"sesam-42", 2, -1, 0), erNone);
    EXPECT_TRUE(s->IsMasterLogin());
    EXPECT_TRUE(s->IsLumivaskLogin());
    EXPECT_EQ(s->UserGroup(), ugLumivask);
    EXPECT_EQ(s->UserType(), utSystem);
    EXPECT_EQ(s->HotelNumber(), 0);
    EXPECT_EQ(s->PK_Department(), 2);
    EXPECT_EQ(s->DepartmentName(), L"Bar");
    // Not remembered for the next start.
    TRegistry registry(KEY_READ);
    EXPECT_FALSE(registry.OpenKeyReadOnly(TLoginSMX::LastLoginKey()));
}

TEST_F(LoginTest, ALoginTakesTheRowsValuesAndIsRemembered)
{
    TEvents events;
    TFileLogCapture log;
    TLoginSMX* s = GetLoginSMX();
    ASSERT_EQ(Login(L"BO", L"Bo-2", 2), erNone);
    EXPECT_EQ(events.Seen, std::vector<TNotificationType>{ntLogin});
    EXPECT_EQ(s->LoginState(), lsLoggedIn);
    EXPECT_EQ(s->UserIDNumber(), 2);
    EXPECT_EQ(s->UserName(), L"bo");
    EXPECT_EQ(s->Password(), L"Bo-2");
    EXPECT_EQ(s->FullName(), L"Bo Lund");
    EXPECT_EQ(s->UserGroup(), ugPowerUser);
    EXPECT_EQ(s->UserType(), utOrdinary);
    EXPECT_EQ(s->PK_Department(), 2);
    EXPECT_EQ(s->DepartmentName(), L"Bar");
    EXPECT_EQ(s->HotelNumber(), 1);
    EXPECT_EQ(s->PreferredLanguageID(), 2);
    EXPECT_EQ(s->Area(), afExecBooking);
    EXPECT_EQ(s->CashDesk(), -1);
    EXPECT_FALSE(s->IsMasterLogin());
    EXPECT_EQ(log.Text().find(L"Bo-2"), String::npos) << "a password reached the log";

    String password, user;
    int department = 0, hotel = 0;
    TLoginSMX::GetLastLoginInfo(password, user, department, hotel);
    EXPECT_EQ(user, L"bo");
    EXPECT_EQ(password, L"Bo-2");
    EXPECT_EQ(department, 2);
    EXPECT_EQ(hotel, 1);
}

TEST_F(LoginTest, AFailedLoginChangesNothing)
{
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    TEvents events;
    EXPECT_EQ(Login(L"bo", L"wrong"), erInvalidLogin);
    EXPECT_EQ(events.Seen, std::vector<TNotificationType>{ntLoginFailed});
    EXPECT_EQ(GetLoginSMX()->UserName(), L"anna");
}

// A change of user moves the process's connection records to the new user; a logout and a new
// login move nothing.
TEST_F(LoginTest, AChangeOfUserMovesTheConnectionRecords)
{
    const String computer = TWin32CL::GetCompName();
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    TXState::Drop(TXState::Get(L"Work", nullptr, false, false), false, false);
    EXPECT_EQ(Rows(L"SELECT FK_UserIdNumber, ProgramPart, pid, TerminalName FROM PersonnelLogInfo"),
              std::vector<String>{L"1|10|" + IntToStr(ProcessId()) + L"|" + computer});

    TEvents events;
    ASSERT_EQ(Login(L"bo", L"Bo-2"), erNone);
    EXPECT_EQ(events.Seen, std::vector<TNotificationType>{ntUserChange});
    EXPECT_EQ(Rows(L"SELECT FK_UserIdNumber FROM PersonnelLogInfo"), std::vector<String>{L"2"});

    GetLoginSMX()->Logout(false);
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    EXPECT_EQ(events.Seen, (std::vector<TNotificationType>{ntUserChange, ntLogout, ntLogin}));
    EXPECT_EQ(Rows(L"SELECT FK_UserIdNumber FROM PersonnelLogInfo"), std::vector<String>{L"2"});
}

// The log's own state records nothing, and neither do system and master logins. The states stay
// taken, so that each one asked for is a new one.
TEST_F(LoginTest, ConnectionRecordsOfOrdinaryUsersOnly)
{
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    std::vector<TXState*> taken{TXState::Get(L"Work", nullptr, false, false)};
    EXPECT_EQ(Rows(L"SELECT spid FROM PersonnelLogInfo"), std::vector<String>{IntToStr(taken[0]->SPID())});

    Execute(L"DELETE FROM PersonnelLogInfo");
    for (const auto& [user, password] : {std::pair{L"Master", L"Sesam-42"}, std::pair{L"sys", L"System"}}) {
        SCOPED_TRACE(user);
        ASSERT_EQ(GetLoginSMX()->Login(afExecDummy, user, password, 1, 1, 0), erNone);
        taken.push_back(TXState::Get(String(L"Other") + user, nullptr, false, false));
        EXPECT_TRUE(Rows(L"SELECT spid FROM PersonnelLogInfo").empty());
    }
    for (TXState* state : taken) TXState::Drop(state, false, false);
}

// A record that cannot be written is logged; the state is handed out all the same.
TEST_F(LoginTest, AFailedConnectionRecordKeepsTheNewState)
{
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    Execute(L"DROP TABLE PersonnelLogInfo");
    TFileLogCapture log;
    TXState* work = nullptr;
    EXPECT_NO_THROW(work = TXState::Get(L"Work", nullptr, false, false));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->GetTitle(), L"Work");
    TXState::Drop(work, false, false);
    EXPECT_NE(log.Text().find(L"TStateObserver.Update"), String::npos) << log.Text();
}

// A step of the takeover that fails leaves the session logged out.
TEST_F(LoginTest, AFailingTakeOverLeavesNoHalfLogin)
{
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    Execute(L"DROP TABLE PersonnelLogInfo");
    EXPECT_THROW(Login(L"bo", L"Bo-2"), Exception) << "moving the connection records fails";
    EXPECT_EQ(GetLoginSMX()->LoginState(), lsNotLoggedIn);
    EXPECT_EQ(ErrorOf([] { GetLoginSMX()->UserName(); }),
              L"TLoginSMX.GetUserName: Trying to read username while not logged in.");
}

// A check of the master name or of a dummy login, and a system login, read their one user apart:
// whom the next ordinary check finds stays the same.
TEST_F(LoginTest, MasterAndDummyChecksNeverNarrowWhomALaterCheckFinds)
{
    const struct {
        const char* Name;
        std::function<void()> Check;
    } between[] = {
        {"master, wrong password", [] { GetLoginSMX()->CanLogin(afExecBooking, L"Master", L"wrong", 1, 1); }},
        {"master", [] { GetLoginSMX()->CanLogin(afExecBooking, L"Master", L"Sesam-42", 1, 1); }},
        {"dummy", [] { GetLoginSMX()->CanLogin(afExecDummy, L"sys", L"System", 1, 1); }},
        {"system login", [] { GetLoginSMX()->SystemLogin(utSystem, 1); }},
    };
    for (const auto& c : between) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
        ASSERT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"bo", L"Bo-2", 1, 1), erNone);
        c.Check();
        EXPECT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"bo", L"Bo-2", 1, 1), erNone);
        EXPECT_EQ(Login(L"cai", L"bl\u00E5b\u00E6r"), erNone);
        EXPECT_EQ(GetLoginSMX()->UserName(), L"cai");
        GetLoginSMX()->Logout(false);
    }
}

// The last login is written once the login stands: a failed write reaches the caller with the
// session logged in. Master and system logins are never written.
TEST_F(LoginTest, AFailedWriteOfTheLastLoginReachesTheCallerLoggedIn)
{
    struct TFailingWriter {
        TFailingWriter()
        {
            SetLastLoginWriter([](const String&, const TLastLogin&) { throw Exception(L"Failed to set data"); });
        }
        ~TFailingWriter() { SetLastLoginWriter(nullptr); }
    } failing;
    TEvents events;
    EXPECT_EQ(ErrorOf([&] { Login(L"bo", L"Bo-2"); }), L"Failed to set data");
    EXPECT_EQ(events.Seen, std::vector<TNotificationType>{ntLogin});
    EXPECT_EQ(GetLoginSMX()->LoginState(), lsLoggedIn);
    EXPECT_EQ(GetLoginSMX()->UserName(), L"bo");
    EXPECT_EQ(GetLoginSMX()->PK_Department(), 1);

    EXPECT_EQ(GetLoginSMX()->Login(afExecDummy, L"sys", L"System", 1, 1, 0), erNone);
    EXPECT_EQ(GetLoginSMX()->Login(afExecBooking, L"Master", L"Sesam-42", 1, 1, 0), erNone);
}

TEST_F(LoginTest, SystemLoginTakesTheFirstUserOfTheType)
{
    EXPECT_EQ(GetLoginSMX()->SystemLogin(utOrdinary, 1), erInvalidLogin);
    EXPECT_EQ(GetLoginSMX()->SystemLogin(utAutoNight, 1), erUnspecifiedError);
}

TEST_F(LoginTest, ChangePasswordOfTheLoggedInUser)
{
    SetSetting(hsDefaultPasswordExpireAfter, L"30");
    Execute(L"UPDATE dbo.Personel SET DateOfPassword = '2026-01-10', PasswordExpireAfter = 60 WHERE UserIDNumber = 1");
    ASSERT_EQ(Login(L"bo", L"Bo-2"), erNone);
    // A check of anna, whose own period is 60 days, leaves her row the list's current one.
    ASSERT_EQ(GetLoginSMX()->CanLogin(afExecBooking, L"anna", L"Sesam", 1, 1), erNone);
    TXState* state = TXState::Get(L"Passwords", nullptr, true, false);
    ASSERT_TRUE(GetLoginSMX()->ChangePassword(state, L"Bo-3"));
    TXState::Drop(state, true, false);
    EXPECT_EQ(GetLoginSMX()->Password(), L"Bo-3");
    EXPECT_EQ(GetLoginSMX()->ExpiresIn(), 30) << "counted from the new password's date by bo's period";
    // The next check reads the list again: the new password works in a change of user.
    ASSERT_EQ(Login(L"anna", L"Sesam"), erNone);
    EXPECT_EQ(Login(L"bo", L"Bo-2"), erInvalidLogin);
    EXPECT_EQ(Login(L"bo", L"Bo-3"), erNone);
}

TEST_F(LoginTest, GetUserNameFromPasswordNeedsOneMatch)
{
    Execute(L"UPDATE dbo.Personel SET PASSWD = 'x''y' WHERE UserIDNumber IN (1, 3)");
    TLoginSMX* s = GetLoginSMX();
    EXPECT_EQ(s->GetUserNameFromPassword(afExecBooking, L"bo-2", 1, 1), L"bo");
    EXPECT_EQ(s->GetUserNameFromPassword(afExecBooking, L"Bo-2", 3, 1), L"");
    EXPECT_EQ(s->GetUserNameFromPassword(afExecBooking, L"x'y", 1, 1), L"") << "two users have it";
    EXPECT_EQ(s->GetUserNameFromPassword(afExecBooking, L"' OR ''='", 1, 1), L"");
}

// The last login serves the parameters: the remembered user logs in without arguments; another
// /User: does not get the remembered password.
TEST_F(LoginTest, LoginViaParamsUsesTheLastLogin)
{
    ASSERT_EQ(Login(L"bo", L"Bo-2"), erNone);
    GetLoginSMX()->Logout(false);
    EXPECT_EQ(GetLoginSMX()->LoginViaParams(afExecBooking, {}), erNone);
    EXPECT_EQ(GetLoginSMX()->UserName(), L"bo");
    GetLoginSMX()->Logout(false);
    EXPECT_EQ(GetLoginSMX()->LoginViaParams(afExecBooking, {L"/User:anna"}), erInvalidLogin);
    EXPECT_EQ(GetLoginSMX()->LoginViaParams(afExecBooking, {L"setup.ini"}), erUnspecifiedError);
}

TEST_F(LoginTest, TheStatusTextNamesTheUserAndTheSystemDate)
{
    ASSERT_EQ(Login(L"bo", L"Bo-2"), erNone);
    const TFormatSettings& settings = DateTimeFormatSettings();
    EXPECT_TRUE(
        StartsStr(L"bo " + FormatDateTime(settings.ShortDateFormat, EncodeDate(2026, 1, 15), settings) + L" kl. ",
                  TLoginSMX::GetSystemInfoText()))
        << TLoginSMX::GetSystemInfoText();
}

// ---------------------------------------------------------------------------------------------
// The cash box of a cashier login

class CashBoxLoginTest : public LoginTest {
protected:
    // Cash box 5 at this test's terminal (deleted or not), boxes 6 and 7 of department 1 for bo,
    // box 6 alone for cai.
    void Boxes(bool TerminalBoxDeleted)
    {
        Execute(L"SET IDENTITY_INSERT dbo.CashBox ON");
        Execute(L"INSERT INTO dbo.CashBox (PK_CashBox, Name, Amount, FK_Department, MarkAsDeleted) VALUES "
                L"(5, 'Terminal box', 0, 1, " +
                String(TerminalBoxDeleted ? L"'2026-01-01'" : L"NULL") +
                L"), (6, 'Front one', 0, 1, NULL), (7, 'Front two', 0, 1, NULL), (8, 'Bar box', 0, 2, NULL)");
        Execute(L"SET IDENTITY_INSERT dbo.CashBox OFF");
        Execute(L"INSERT INTO dbo.Terminals (Name, FK_CashBox, NightAuditRunning) VALUES (" + QuotedStr(Terminal) +
                L", 5, 0)");
        Execute(L"INSERT INTO dbo.CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (6, 3), (6, 2), (7, 2), (8, 3)");
    }
    TLoginError Cashier(const wchar_t* user, const wchar_t* password)
    {
        return Login(user, password, 1, afExecCashier);
    }
};

TEST_F(CashBoxLoginTest, NoCashBoxWhileTheFiscalPrinterSettingIsOff)
{
    Boxes(false);
    ASSERT_EQ(Cashier(L"cai", L"bl\u00E5b\u00E6r"), erNone);
    EXPECT_EQ(GetLoginSMX()->CashDesk(), -1);
    EXPECT_EQ(GetLoginSMX()->CashDeskName(), L"");
    EXPECT_EQ(GetLoginSMX()->CashBoxCD(), nullptr);
}

TEST_F(CashBoxLoginTest, TheTerminalsCashBox)
{
    SetSetting(hsFiscalPrinterSweden, L"1");
    Boxes(false);
    ASSERT_EQ(Cashier(L"cai", L"bl\u00E5b\u00E6r"), erNone);
    EXPECT_EQ(GetLoginSMX()->CashDesk(), 5);
    EXPECT_EQ(GetLoginSMX()->CashDeskName(), L"Terminal box");
    ASSERT_NE(GetLoginSMX()->CashBoxCD(), nullptr);
    EXPECT_EQ(GetLoginSMX()->CashBoxCD()->RecordCount(), 1);
}

// A deleted box at the terminal: the user's only box of the login department, none of two.
TEST_F(CashBoxLoginTest, ADeletedTerminalBoxFallsBackToTheUsersOnlyOne)
{
    SetSetting(hsFiscalPrinterSweden, L"1");
    Boxes(true);
    ASSERT_EQ(Cashier(L"cai", L"bl\u00E5b\u00E6r"), erNone);
    EXPECT_EQ(GetLoginSMX()->CashDesk(), 6);
    EXPECT_EQ(GetLoginSMX()->CashDeskName(), L"Front one");
    EXPECT_EQ(GetLoginSMX()->GetCashBox(2, Terminal), -1) << "bo has two boxes there";
}

}  // namespace
