// The session singleton: its life, the guarded reads and the lock, the logout, and the records of
// the connections of the process in table PersonnelLogInfo.
#include "SessionTestSupport.h"

#include "FileLog.h"
#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "Win32CL.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>

namespace {

// Hears the events of its mask and runs OnNotify on each.
class TSubscriber : public TObject, public INotificationSubscriber {
public:
    // Registration lasts exactly as long as the object, so a subscriber has to be declared before
    // the call whose events it should hear, and none stays registered after its test.
    explicit TSubscriber(TNotificationSet mask) { GetNotificationSMX()->Add(this, mask); }
    ~TSubscriber() override { GetNotificationSMX()->Remove(this); }
    TNotificationSet GetNotifications() override { return FMask; }
    void SetNotifications(TNotificationSet Value) override { FMask = Value; }
    // The event is recorded before OnNotify runs, so it is kept even when OnNotify raises. Such an
    // exception is not caught here and goes on to whoever sent the notification.
    void Notify(TObject* Sender, TNotificationType NotifyEvent, void*, bool&) override
    {
        Events.push_back(NotifyEvent);
        Senders.push_back(Sender);
        if (OnNotify) OnNotify();
    }
    // Runs parallel to Senders: the same index in both belongs to one notification.
    std::vector<TNotificationType> Events;
    std::vector<TObject*> Senders;
    // May stay empty; the events are then just recorded.
    std::function<void()> OnNotify;

private:
    TNotificationSet FMask;
};

// Wider than the single event the tests expect. Comparing the recorded events with a list of one
// logout thus also shows that no login, change of user or failed login was announced.
const TNotificationSet AllEvents{ntLogin, ntLogout, ntUserChange, ntLoginFailed};

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

class LoginSessionTest : public SessionTest {};

TEST_F(LoginSessionTest, OneInstanceThatOnlyTheCleanUpFrees)
{
    TLoginSMX* session = GetLoginSMX();
    // Create hands back the existing instance and does not build a second one.
    EXPECT_EQ(TLoginSMX::Create(), session);
    // Free raises and leaves the object alone; the same pointer and a working session afterwards
    // confirm it.
    EXPECT_EQ(ErrorOf([&] { session->Free(); }),
              L"TLoginSMX: Don't Free the TLoginSMX Singleton. It'll be Freed automatically!");
    EXPECT_EQ(GetLoginSMX(), session);
    EXPECT_EQ(session->LoginState(), lsNotLoggedIn);
    EXPECT_EQ(session->Terminal(), TWin32CL::GetTerminal(L""));
}

// The creation resets the login once; a subscriber asking for the session then gets it.
TEST_F(LoginSessionTest, TheCreationNotifiesALogoutWithTheSessionInPlace)
{
    // Has to stand before the first GetLoginSMX of the test, since the logout is announced during
    // the creation itself.
    TSubscriber subscriber(AllEvents);
    TLoginSMX* seen = nullptr;
    // Called while the creation is still under way, so the instance must already be registered by
    // then; otherwise this call could not return the same pointer.
    subscriber.OnNotify = [&] { seen = GetLoginSMX(); };
    TLoginSMX* session = GetLoginSMX();
    EXPECT_EQ(subscriber.Events, std::vector<TNotificationType>{ntLogout});
    EXPECT_EQ(subscriber.Senders.at(0), session);
    EXPECT_EQ(seen, session);
}

TEST_F(LoginSessionTest, GuardedReadsRaiseWhileNotLoggedIn)
{
    TLoginSMX* s = GetLoginSMX();
    // The messages are compared whole. Some carry the method's name in front and some do not, so a
    // change of wording in the session has to be repeated here.
    const struct {
        std::function<void()> Read;
        const wchar_t* Message;
    } cases[] = {
        {[&] { s->UserIDNumber(); }, L"TLoginSMX.GetUserIDNumber: Trying to read UserID number while not logged in."},
        {[&] { s->UserName(); }, L"TLoginSMX.GetUserName: Trying to read username while not logged in."},
        {[&] { s->CashDesk(); }, L"TLoginSMX.GetCashDesk: Trying to read CashDesk number while not logged in."},
        {[&] { s->Password(); }, L"TLoginSMX.GetPassword: Trying to read user password while not logged in."},
        {[&] { s->UserGroup(); }, L"TLoginSMX.GetUserGroup: Trying to read user group while not logged in."},
        {[&] { s->UserType(); }, L"Trying to read user type while not logged in."},
        {[&] { s->Firstname(); }, L"Trying to read user firstname while not logged in."},
        {[&] { s->Lastname(); }, L"TLoginSMX.GetLastName: Trying to read user lastname while not logged in."},
        {[&] { s->FullName(); }, L"Trying to read user fullname while not logged in."},
        {[&] { s->DepartmentName(); }, L"Trying to read department name while not logged in."},
        {[&] { s->PK_Department(); }, L"TLoginSMX.GetPK_Department: Trying to read PK_Department while not logged in."},
        {[&] { s->HotelNumber(); }, L"Trying to read hotel number while not logged in."},
        {[&] { s->HotelCustomerNumber(); }, L"Trying to read hotel customer number while not logged in."},
        {[&] { s->HotelName(); }, L"Trying to read hotel name while not logged in."},
        {[&] { s->Expires(); }, L"Trying to read password expiry date while not logged in."},
        {[&] { s->ExpiresIn(); }, L"Trying to read password expiry in days while not logged in."},
        {[&] { s->PreferredLanguageID(); },
         L"TLoginSMX.GetPreferredLanguageID: Trying to read PreferredLanguageID while not logged in."},
        {[&] { s->Area(); }, L"TLoginSMX.GetArea: Trying to read Area while not logged in."},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Read), c.Message);
    // Not guarded like the reads above: it answers false and does not raise.
    EXPECT_FALSE(s->IsLumivaskLogin());
}

// A logout that keeps the login (a change of user on its way) leaves the cleared values readable.
TEST_F(LoginSessionTest, ALogoutForAChangeOfUserKeepsTheSessionLoggedIn)
{
    TLoginSMX* s = GetLoginSMX();
    // Sets a value other than the cleared one, so the -1 read below can only come from the logout.
    s->UpdateCashDeskId(4);
    // Nobody has logged in here, yet the call ends in lsLoggedIn. Other tests use this to open the
    // guarded reads without a real login.
    s->Logout(true);
    EXPECT_EQ(s->LoginState(), lsLoggedIn);
    EXPECT_EQ(s->UserIDNumber(), -1);
    EXPECT_EQ(s->CashDesk(), -1);
    EXPECT_EQ(s->UserName(), L"");
    // First and last name are joined by a blank, which is all that remains when both are empty.
    EXPECT_EQ(s->FullName(), L" ");
    EXPECT_EQ(s->UserGroup(), ugNone);
    EXPECT_EQ(s->UserType(), utNotDefined);
    EXPECT_EQ(s->PK_Department(), -1);
    EXPECT_EQ(s->HotelNumber(), -1);
    EXPECT_EQ(s->HotelCustomerNumber(), -1);
    EXPECT_EQ(s->Expires(), 0);
    // With no expiry date set (0 above) the days left are reported as 999, not as a negative or
    // zero count that would look expired.
    EXPECT_EQ(s->ExpiresIn(), 999);
    EXPECT_EQ(s->PreferredLanguageID(), 9);
    s->Logout(false);
    EXPECT_EQ(s->LoginState(), lsNotLoggedIn);
}

// The logout notification runs inside the session's lock: a subscriber may read the session
// then, and when it raises the lock is released all the same.
TEST_F(LoginSessionTest, TheLockIsReEntrantForSubscribersAndReleasedWhenOneRaises)
{
    TLoginSMX* s = GetLoginSMX();
    TSubscriber subscriber(TNotificationSet{ntLogout});
    // Starts at 0, so the -1 checked below proves both that the callback ran and that the user was
    // already cleared when it did.
    int read = 0;
    // Runs on the thread that holds the lock in Logout; a lock that could not be entered twice
    // would block here for good.
    subscriber.OnNotify = [&] { read = s->UserIDNumber(); };
    s->Logout(true);
    EXPECT_EQ(read, -1);

    subscriber.OnNotify = [] { throw std::runtime_error("subscriber failed"); };
    EXPECT_THROW(s->Logout(false), std::runtime_error);
    // Needs a second thread: this one could enter the lock again even if it had been kept. The
    // wait is limited, so a kept lock is reported as a failure with its own text.
    auto other = std::async(std::launch::async, [s] { return ErrorOf([s] { s->UserName(); }); });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the lock was kept";
    // The refusal also shows that the session did become not logged in, although the notification
    // raised.
    EXPECT_EQ(other.get(), L"TLoginSMX.GetUserName: Trying to read username while not logged in.");
}

TEST(LoginSMX, ProgramPartsMapToSelectorAreas)
{
    // Not a one-to-one mapping: the night audit and its stub share an area, and parts without an
    // area of their own, the unknown one included, give afExecDummy and do not raise.
    const struct {
        TProgramPart Part;
        TSelectorAreaFunctions Area;
    } cases[] = {
        {ppMarketing, afExecMarketing},   {ppReception, afExecBooking},     {ppCashier, afExecCashier},
        {ppHotelSetup, afExecHotelSetUp}, {ppManagement, afExecManagement}, {ppReports, afExecReports},
        {ppWebUpdate, afExecNewVersion},  {ppNightAudit, afExecNightAudit}, {ppNightAuditStub, afExecNightAudit},
        {ppSelector, afExecDummy},        {ppImport, afExecDummy},          {ppUnknown, afExecDummy}};
    for (const auto& c : cases) EXPECT_EQ(TLoginSMX::ProgramPartToSelectorArea(c.Part), c.Area) << int(c.Part);
}

// ---------------------------------------------------------------------------------------------
// Connection records

class LogInfoTest : public SessionTest {
protected:
    // Writes the row directly, so a test can have records of other processes and computers without
    // a login. The computer name passes through QuotedStr because O'BRIEN-PC holds a quote that
    // would otherwise end the SQL text.
    void AddRow(int pid, const String& computer, int user = 5)
    {
        Tables()->Execute(L"INSERT INTO PersonnelLogInfo (spid, pid, FK_UserIdNumber, FK_CashBox, ProgramPart, "
                          L"TerminalName, CreateDate) VALUES (1, " +
                          IntToStr(pid) + L", " + IntToStr(user) + L", -1, 10, " + QuotedStr(computer) +
                          L", getdate())");
    }
    // Ordered by Id, because the tests compare the rows as a list. Each row reads as process and
    // computer joined by a bar, such as 4711|OTHER-PC.
    std::vector<String> LogRows() { return Rows(L"SELECT pid, TerminalName FROM PersonnelLogInfo ORDER BY Id"); }
};

TEST_F(LogInfoTest, ANewStateWithNobodyLoggedInCreatesTheSessionAndNoRow)
{
    // Registered before the state is fetched: the logout heard afterwards is the sign that
    // fetching it created the session.
    TSubscriber subscriber(AllEvents);
    TXState* state = TXState::Get(L"Work", nullptr, false, false);
    EXPECT_EQ(subscriber.Events, std::vector<TNotificationType>{ntLogout}) << "the session was not created";
    TXState::Drop(state, false, false);
    // Asked for directly, the record is refused too while nobody is logged in, and the table stays
    // empty.
    EXPECT_FALSE(GetLoginSMX()->CreatePersonnelLogInfo(ProcessId(), 1, L"PC"));
    EXPECT_TRUE(LogRows().empty());
}

TEST_F(LogInfoTest, DeleteMatchesProcessAndComputerNameWithAQuote)
{
    // The first row matches in both process and computer. The other two differ in one of them
    // each, so a delete that ignored either condition would remove too much.
    AddRow(ProcessId(), L"O'BRIEN-PC");
    AddRow(ProcessId(), L"OTHER-PC");
    AddRow(ProcessId() + 1, L"O'BRIEN-PC");
    EXPECT_TRUE(GetLoginSMX()->DeletePersonnelLogInfo(ProcessId(), L"O'BRIEN-PC"));
    EXPECT_EQ(LogRows(),
              (std::vector<String>{IntToStr(ProcessId()) + L"|OTHER-PC", IntToStr(ProcessId() + 1) + L"|O'BRIEN-PC"}));
}

// The pool of states going deletes the process's rows over one of its own connections, and
// builds no new pool for it.
TEST_F(LogInfoTest, FreeingThePoolDeletesTheRowsOfTheProcess)
{
    // One row of this process and one of a neighbouring number, both on this computer, so only the
    // process number can decide which one goes.
    AddRow(ProcessId(), TWin32CL::GetCompName());
    AddRow(ProcessId() + 1, TWin32CL::GetCompName());
    PoolableCleanup();
    // Constructing a pool raises while another exists, so this succeeds only if the clean-up left
    // none. The braces end its life at once, before the next pool is initialised.
    EXPECT_NO_THROW({ TPool pool(nullptr); }) << "a pool was built while the old one went";

    // The old pool is gone, so a new one has to be set up before the table can be read.
    StateCollection()->Init(ptCustom, L"", ConnectionString());
    EXPECT_EQ(RowsOf(TXState::Get(L"Check", nullptr, false, true), L"SELECT pid FROM PersonnelLogInfo"),
              std::vector<String>{IntToStr(ProcessId() + 1)});
}

TEST_F(LogInfoTest, AFailedDeleteAtTheEndOfThePoolIsLoggedNotRaised)
{
    // Without the table the delete at the end of the pool is bound to fail.
    Tables()->Execute(L"DROP TABLE PersonnelLogInfo");
    TFileLogCapture log;
    EXPECT_NO_THROW(PoolableCleanup());
    const auto& lines = log.Lines();
    // Counts just the errors of this source, so other messages written during the clean-up do not
    // disturb the result.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const TFileLogLine& line) {
                                return line.Level == llError && line.Source == L"TStateObserver.Update";
                            }),
              1)
        << log.Text();
}

// With every connection of the dying pool in a transaction of its own the rows stay, and the log
// says which ones.
TEST_F(LogInfoTest, RowsThatNoFreeConnectionOfTheDyingPoolCanDeleteAreLogged)
{
    const String computer = TWin32CL::GetCompName();
    AddRow(ProcessId(), computer);
    TStateCollection* pool = StateCollection();
    int inTransaction = 0;
    // Leaves no connected state of the pool free for the delete. The checks run in this order
    // because a failed cast gives null, and an item may have no database state or no connection.
    for (int i = 0; i < pool->Count(); ++i) {
        auto* item = dynamic_cast<TStateItem*>(pool->Items(i));
        if (!item || !item->DbState() || !item->DbState()->Connected()) continue;
        item->DbState()->BeginTrans();
        ++inTransaction;
    }
    // Without a single open transaction the rest of the test would prove nothing.
    ASSERT_GT(inTransaction, 0);
    TFileLogCapture log;
    EXPECT_NO_THROW(PoolableCleanup());
    const auto& lines = log.Lines();
    // Matches on the text as well as the source, as the same source may log other errors.
    const auto line = std::find_if(lines.begin(), lines.end(), [](const TFileLogLine& l) {
        return l.Source == L"TStateObserver.Update" && l.Text.find(L"could not be deleted") != String::npos;
    });
    // Has to stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(line, lines.end()) << log.Text();
    EXPECT_EQ(line->Level, llError);
    EXPECT_NE(line->Text.find(L"process " + IntToStr(ProcessId()) + L" on computer " + QuotedStr(computer)),
              String::npos)
        << line->Text;

    // Read over a new pool: the row is still there, so the logged message told the truth.
    StateCollection()->Init(ptCustom, L"", ConnectionString());
    EXPECT_EQ(RowsOf(TXState::Get(L"Check", nullptr, false, true), L"SELECT pid FROM PersonnelLogInfo"),
              std::vector<String>{IntToStr(ProcessId())});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Users of two departments of hotel 1, on the system date 15.1.2026.

class UsersTest : public SessionTest {
protected:
    void SetUp() override
    {
        // Comes first, because the base class prepares the State used from here on.
        SessionTest::SetUp();
        State->Execute(L"INSERT INTO dbo.System (NUMBER, SYSTEMDATE) VALUES (1, '20260115')");
        // Has to follow the insert, so that the date in use is the one just stored.
        THotelSetupTX::SystemDateReload();
        // Allows fixed keys in an identity column, which the cross table below refers to. SQL
        // Server permits this for one table at a time in a session, so it is switched off again
        // right after the insert.
        State->Execute(L"SET IDENTITY_INSERT dbo.Departments ON");
        State->Execute(
            L"INSERT INTO dbo.Departments (PK_Department, DepartmentNumber, Name, HotelNumber, MarkAsDeleted) "
            L"VALUES (1, 'A', 'Front', 1, 0), (2, 'B', 'Bar', 1, 0)");
        State->Execute(L"SET IDENTITY_INSERT dbo.Departments OFF");
        // The password dates are set against the system date of 15.1.2026: that of user 1 is 30
        // days old, that of user 2 is 5 days old.
        State->Execute(
            L"INSERT INTO dbo.Personel (UserIDNumber, UserIDCode, FirstName, LastName, PASSWD, UserTypeNumber, "
            L"UserGroup, ActivePerson, MarkAsDeleted, DateOfPassword, PasswordExpireAfter, LanguageIDPrefered) "
            L"VALUES (1, 'anna', 'Anna', 'Berg', 'Sesam', 1, 4, 1, 0, '2025-12-16', 0, 1), "
            L"(2, 'bo', 'Bo', 'Lund', 'Bo-2', 1, 3, 1, 0, '2026-01-10', 0, 2), "
            L"(9, 'sys', 'Sys', 'Tem', 'System', 2, 2, 1, 0, '2020-01-01', 0, 9)");
        // User 2 belongs to both departments, users 1 and 9 to the first alone.
        State->Execute(L"INSERT INTO dbo.PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES "
                       L"(1, 1), (2, 1), (2, 2), (9, 1)");
    }
    // Inserts the row and then drops and reloads the settings already read, as the new value would
    // not be seen otherwise. It does not update, so a second call for the same setting adds a
    // second row.
    void SetSetting(TSetting ASetting, const String& AValue)
    {
        State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('" + Setting[ASetting].SearchKey +
                       L"', " + QuotedStr(AValue) + L")");
        ForgetSettings();
        THotelSetupMX::ReloadShared();
    }
    // Gives password and date joined by a bar, the date as yyyymmdd through style 112, for
    // instance abcd|20260115. A user without a row makes at(0) raise, not read past the end.
    String Stored(int AUser)
    {
        return Rows(L"SELECT PASSWD, CONVERT(varchar(8), DateOfPassword, 112) FROM Personel WHERE UserIDNumber = " +
                    IntToStr(AUser))
            .at(0);
    }
};

TEST_F(UsersTest, ChangePasswordStoresThePasswordDatedTheSystemDate)
{
    // The minimum is inclusive: abc with 3 characters is refused, abcd with 4 is taken.
    SetSetting(hsMinimumPasswordLength, L"4");
    TXState* state = TXState::Get(L"Passwords", nullptr, true, false);
    EXPECT_FALSE(TLoginSMX::ChangePassword(state, 1, L"abc")) << "shorter than the minimum";
    // The password is long enough here, so the refusal comes from the missing user.
    EXPECT_FALSE(TLoginSMX::ChangePassword(state, 77, L"abcd")) << "no such user";
    EXPECT_TRUE(TLoginSMX::ChangePassword(state, 1, L"abcd"));
    TXState::Drop(state, true, false);
    EXPECT_EQ(Stored(1), L"abcd|20260115");
    // The neighbouring row is unchanged, so the update was limited to the one user.
    EXPECT_EQ(Stored(2), L"Bo-2|20260110");
}

// A change the database refuses (here the row is locked by another connection until the
// change's lock time-out) answers false.
TEST_F(UsersTest, ChangePasswordThatTheDatabaseRefusesIsFalse)
{
    State->StartTransaction(L"");
    // The transaction stays open, so this connection keeps the row locked while the other one
    // tries to change it.
    State->Execute(L"UPDATE Personel SET FirstName = 'Anne' WHERE UserIDNumber = 1");
    TXState* state = TXState::Get(L"Passwords", nullptr, true, false);
    // Starts as true: only a returned false passes. If the call raised instead, the value would
    // stay true and the error text would appear in the failure.
    bool changed = true;
    const String error = ErrorOf([&] { changed = TLoginSMX::ChangePassword(state, 1, L"abcd"); });
    TXState::Drop(state, false, false);
    // Gives up the lock and undoes the new first name before the row is read back.
    State->RollBack();
    EXPECT_FALSE(changed) << error.c_str();
    EXPECT_EQ(Stored(1), L"Sesam|20251216");
}

// ---------------------------------------------------------------------------------------------
// The cash box of a cashier: box 5 at the terminal KASSE, boxes 6 and 7 for user 2.

class CashBoxTest : public UsersTest {
protected:
    // Here a null in MarkAsDeleted means in use and a date means deleted, unlike the 0 and 1 of
    // the departments. The numbers are fixed because the terminal and the cashier's boxes refer to
    // them.
    void Boxes(bool TerminalBoxDeleted)
    {
        State->Execute(L"SET IDENTITY_INSERT dbo.CashBox ON");
        State->Execute(L"INSERT INTO dbo.CashBox (PK_CashBox, Name, Amount, FK_Department, MarkAsDeleted) VALUES "
                       L"(5, 'Terminal box', 0, 1, " +
                       String(TerminalBoxDeleted ? L"'2026-01-01'" : L"NULL") +
                       L"), (6, 'Front one', 0, 1, NULL), (7, 'Front two', 0, 1, NULL)");
        State->Execute(L"SET IDENTITY_INSERT dbo.CashBox OFF");
        State->Execute(L"INSERT INTO dbo.Terminals (Name, FK_CashBox, NightAuditRunning) VALUES ('KASSE', 5, 0)");
        State->Execute(L"INSERT INTO dbo.CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (6, 2), (7, 2)");
    }
};

TEST_F(CashBoxTest, NoCashBoxWhileTheFiscalPrinterSettingIsOff)
{
    // Boxes exist for both the terminal and the user, so the -1 and the missing data set come from
    // the setting alone.
    Boxes(false);
    EXPECT_EQ(GetLoginSMX()->GetCashBox(2, L"KASSE"), -1);
    EXPECT_EQ(GetLoginSMX()->CashBoxCD(), nullptr);
}

TEST_F(CashBoxTest, TheTerminalsBoxInUse)
{
    SetSetting(hsFiscalPrinterSweden, L"1");
    Boxes(false);
    TLoginSMX* s = GetLoginSMX();
    // User 2 has boxes 6 and 7 of his own, so the answer 5 shows that the terminal's box goes
    // first.
    EXPECT_EQ(s->GetCashBox(2, L"KASSE"), 5);
    ASSERT_NE(s->CashBoxCD(), nullptr);
    EXPECT_EQ(s->CashBoxCD()->RecordCount(), 1);
    EXPECT_EQ(s->CashBoxCD()->FieldByName(L"Name")->AsString(), L"Terminal box");
    // With no terminal found the answer is -1, although the user has two boxes; neither of them is
    // picked in its place.
    EXPECT_EQ(s->GetCashBox(2, L"kasse"), -1) << "the terminal's name is matched exactly";

    // Finding a cash box is no login, so the guarded name still raises.
    EXPECT_EQ(ErrorOf([s] { s->CashDeskName(); }),
              L"TLoginSMX.GetCashDeskName: Trying to read CashDesk name while not logged in.");
    // Opens the guarded reads without a real login. The desk has to be set after this call,
    // because a logout resets it to -1.
    s->Logout(true);
    s->UpdateCashDeskId(5);
    EXPECT_EQ(s->CashDeskName(), L"Terminal box");
    // No desk is a valid state: the name is then empty and nothing raises.
    s->UpdateCashDeskId(-1);
    EXPECT_EQ(s->CashDeskName(), L"");
}

// Users and departments are in the database, so the refusal rests on the missing login. It comes
// as a return value, not as an exception like that of the guarded reads.
TEST_F(UsersTest, NoAccessWhileNotLoggedIn) { EXPECT_EQ(GetLoginSMX()->HasAccess(afExecBooking, 0), alNoAccess); }
