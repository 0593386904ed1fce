/*
 * Keeps the process's one login session: it checks credentials, takes an accepted login over into
 * a shared info record, answers reads of that record and clears it at logout. Login runs CanLogin,
 * which leaves FCandidate on the personnel row it checked, and TakeOverLogin then copies that row
 * into the session, so nothing may move the row in between. Logins by card, by start parameters
 * and as a system user only work out credentials and end in the same Login. Beside this, an
 * observer of the connection pool keeps a database row for each connection of an ordinary user.
 * LoginSMXStartup has to run before the session is first asked for, because it clears the
 * singleton pointer, and LoginSMXCleanup is the one place that may free the session.
 */
#include "LoginSMX.h"

#include "BaseX.h"
#include "CardFX.h"
#include "CashBoxFX.h"
#include "CashBoxPersonelXTabFX.h"
#include "CentralOfficeSMX.h"
#include "CustomerFX.h"
#include "DataComponents.h"
#include "DateTimeKL.h"
#include "DepartmentFX.h"
#include "FileLog.h"
#include "HotelSMX.h"
#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "LoginParams.h"
#include "ModuleRegistry.h"
#include "MasterLogin.h"
#include "NotificationSMX.h"
#include "PersonelAccessFX.h"
#include "PersonnelCardXTabFX.h"
#include "PersonnelFX.h"
#include "PersonnelLogInfoFX.h"
#include "PoolableState.h"
#include "ProjectCodesFX.h"
#include "QuorvelBroadcaster.h"
#include "TerminalFX.h"
#include "Win32CL.h"

#include <windows.h>

#include <cmath>
#include <exception>

namespace {

// Freed by the module's clean-up step, never by a static destructor.
TLoginSMX* Singleton = nullptr;
// Set by LoginSMXCleanup just before it frees the session; until then TLoginSMX::Free refuses with
// an exception.
bool Finalizing = false;

// The connection records of the logged-in user: a row for each new named state of the pool,
// and the process's rows removed when the pool of states goes.
class TStateObserver : public TQuorvelObserver {
public:
    void Update(int Msg, void* Data) override;
};

// Made at start-up and deleted first among the objects at clean-up, since its Update calls
// GetLoginSMX, which would make a new session if none were left.
TStateObserver* StateObserver = nullptr;

// The session's cash-box queries, made by the first cashier login that needs them.
TCashBoxFX* TerminalCashBox = nullptr;
// Used when the terminal yields no usable cash box. Like the query above it outlives the login
// that made it, and later logins reopen it with their own user and department.
TCashBoxPersonelXTabFX* UserCashBoxes = nullptr;

// 0 while nobody is logged in.
int LoggedInUserNumber()
{
    // Tests the pointer itself instead of calling GetLoginSMX, so that asking for the number never
    // creates a session. The state is tested as well because UserIDNumber raises while nobody is
    // logged in.
    if (!Singleton || Singleton->LoginState() != lsLoggedIn) return 0;
    return Singleton->UserIDNumber();
}

// The program part every connection record names: the selector.
constexpr int LogInfoProgramPart = ppSelector;

const wchar_t LogInfoTable[] = L"PersonnelLogInfo";

// Process ids repeat from one computer to another, so only the pair picks out this process's rows.
// For process 42 on PC1 the text is " WHERE pid = 42 AND TerminalName = 'PC1'"; the leading blank
// lets it follow the table name directly.
String LogInfoRows(int Apid, const String& AComputerName)
{
    return L" WHERE pid = " + IntToStr(Apid) + L" AND TerminalName = " + QuotedStr(AComputerName);
}

// Runs the hand-written statement on the log's own state: commit on success, rollback and the
// error passed on otherwise.
void ExecuteOnLogState(const String& Routine, const String& Sql)
{
    // The state is taken under the log's own name, which TStateObserver::Update leaves out. Under
    // another name, a state newly created here would itself ask for a log row and lead back into
    // the log.
    TXState* state = TXState::Get(PersonnelLogInfoStateName, nullptr, true, false);
    try {
        TExtSQLQuery query(nullptr, state);
        query.SQL()->SetText(L"/*TExtSQLQuery." + Routine + L"*/" + Sql);
        query.ExecSQL();
    } catch (...) {
        // The state is given back before the error goes on, otherwise it would stay taken.
        TXState::Drop(state, false, false);
        throw;
    }
    // Stands outside the try block, so an error raised by the commit is not answered with a second
    // Drop of the same state.
    TXState::Drop(state, true, false);
}

// When the pool of states goes, the pool variable is already cleared: taking a state the usual
// way would build a new pool. The rows go over a connected state of the dying pool instead, one
// without a transaction of its own; without one they stay, and the log says so.
void DeleteRowsOverDyingPool(TStateCollection* APool, int Apid, const String& AComputerName)
{
    // The first usable connection is enough: the condition names the process and the computer, so
    // one statement removes the rows of all its connections.
    for (int i = 0; i < APool->Count(); ++i) {
        auto* item = dynamic_cast<TStateItem*>(APool->Items(i));
        TDbState* state = item ? item->DbState() : nullptr;
        // An item of another type gives null from the cast and is passed over. A state inside a
        // transaction is skipped because the delete would then share that transaction's fate and
        // vanish with its rollback.
        if (!state || !state->Connected() || state->InTransaction()) continue;
        state->Execute(L"/*TLoginSMX.DeletePersonnelLogInfo*/DELETE FROM " + String(LogInfoTable) +
                       LogInfoRows(Apid, AComputerName));
        return;
    }
    if (FileLogger)
        FileLogger->LogFrom(llError, L"TStateObserver.Update",
                            L"The rows of " + String(LogInfoTable) + L" of process " + IntToStr(Apid) +
                                L" on computer " + QuotedStr(AComputerName) +
                                L" could not be deleted: no connection of the pool is connected and free of a "
                                L"transaction");
}

void TStateObserver::Update(int Msg, void* Data)
{
    TQuorvelObserver::Update(Msg, Data);
    // An error must not leave the pool's operation that sent the message: a raising Take would
    // keep the new state taken. It is logged instead.
    try {
        if (Msg == bmStateCreated) {
            auto* state = static_cast<TDbState*>(Data);
            // CreatePersonnelLogInfo takes a state of this very name, so logging that state too
            // would make the log call itself. While nobody is logged in the call returns false and
            // writes nothing.
            if (state->GetTitle() != PersonnelLogInfoStateName)
                GetLoginSMX()->CreatePersonnelLogInfo(static_cast<int>(GetCurrentProcessId()), state->GetSPID(),
                                                      TWin32CL::GetCompName());
        } else if (Msg == bmStatePoolDestroying) {
            // Goes straight to the pool handed over in Data instead of through
            // DeletePersonnelLogInfo, which would take its state the usual way. No login is
            // needed, so the rows of a user who has logged out go too.
            DeleteRowsOverDyingPool(static_cast<TStateCollection*>(Data), static_cast<int>(GetCurrentProcessId()),
                                    TWin32CL::GetCompName());
        }
    } catch (const Exception& e) {
        if (FileLogger) FileLogger->LogFrom(llError, L"TStateObserver.Update", e.Message());
    } catch (const std::exception& e) {
        if (FileLogger) FileLogger->LogFrom(llError, L"TStateObserver.Update", Utf8ToString(e.what()));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The singleton

TLoginSMX* TLoginSMX::Create()
{
    if (Singleton) return Singleton;
    // The instance is the singleton before the reset's logout notification, so that a subscriber
    // that asks for the session then gets this one.
    Singleton = new TLoginSMX();
    Singleton->ResetCredentials(false);
    // An unopened list, so that FCandidate points at an object even before the first check.
    // FCandidate only borrows: the lists are owned by FPersonnel and FOneUser, and whoever
    // replaces one of them must move FCandidate along.
    Singleton->FPersonnel = std::make_unique<TPersonnelFX>(nullptr);
    Singleton->FCandidate = Singleton->FPersonnel.get();
    return Singleton;
}

TLoginSMX::TLoginSMX()
    : TComponent(nullptr), FLoginInfo(std::make_unique<TLoginInfoClass>(true)),
      FCriticalSection(std::make_unique<TCriticalSection>())
{
    // Set once here and left alone by ResetCredentials, so the terminal survives logouts.
    // LoginViaParams may replace it with the one named in the start parameters.
    FLoginInfo->SetTerminal(TWin32CL::GetTerminal(L""));
}

TLoginSMX::~TLoginSMX() = default;

void TLoginSMX::Free()
{
    if (!Finalizing) throw Exception(L"TLoginSMX: Don't Free the TLoginSMX Singleton. It'll be Freed automatically!");
    // The pointer is cleared before the object goes, so LoggedInUserNumber finds null and not a
    // session that is half destroyed.
    if (Singleton == this) Singleton = nullptr;
    delete this;
}

// The first call makes the session and, through the reset in Create, sends a logout notification;
// later calls return the same instance.
TLoginSMX* GetLoginSMX() { return TLoginSMX::Create(); }

// ---------------------------------------------------------------------------------------------
// Reads of the login

template <class T, class TRead>
T TLoginSMX::Guarded(const wchar_t* Message, TRead Read)
{
    // The lock covers the state test and the read together. ResetCredentials takes the same lock,
    // so a logout on another thread cannot clear the fields between the two. The value is returned
    // by copy and does not refer to the record once the lock is gone.
    TCriticalSectionGuard guard(*FCriticalSection);
    if (FLoginState != lsLoggedIn) throw Exception(Message);
    return Read(*FLoginInfo);
}

int TLoginSMX::UserIDNumber()
{
    return Guarded<int>(L"TLoginSMX.GetUserIDNumber: Trying to read UserID number while not logged in.",
                        [](const TLoginInfoClass& info) { return info.UserId(); });
}

String TLoginSMX::UserName()
{
    return Guarded<String>(L"TLoginSMX.GetUserName: Trying to read username while not logged in.",
                           [](const TLoginInfoClass& info) { return info.UserLogin(); });
}

int TLoginSMX::CashDesk()
{
    // The value is -1 when there is no cash box, which is what TakeOverLogin stores for an area
    // other than the cashier and when GetCashBox finds none.
    return Guarded<int>(L"TLoginSMX.GetCashDesk: Trying to read CashDesk number while not logged in.",
                        [](const TLoginInfoClass& info) { return info.CashDeskId(); });
}

String TLoginSMX::Password()
{
    return Guarded<String>(L"TLoginSMX.GetPassword: Trying to read user password while not logged in.",
                           [](const TLoginInfoClass& info) { return info.UserPassword(); });
}

TUserGroup TLoginSMX::UserGroup()
{
    return Guarded<TUserGroup>(L"TLoginSMX.GetUserGroup: Trying to read user group while not logged in.",
                               [](const TLoginInfoClass& info) { return info.UserGroup(); });
}

TUserType TLoginSMX::UserType()
{
    return Guarded<TUserType>(L"Trying to read user type while not logged in.",
                              [](const TLoginInfoClass& info) { return info.UserType(); });
}

String TLoginSMX::Firstname()
{
    return Guarded<String>(L"Trying to read user firstname while not logged in.",
                           [](const TLoginInfoClass& info) { return info.UserFirstName(); });
}

String TLoginSMX::Lastname()
{
    return Guarded<String>(L"TLoginSMX.GetLastName: Trying to read user lastname while not logged in.",
                           [](const TLoginInfoClass& info) { return info.UserLastName(); });
}

String TLoginSMX::FullName()
{
    return Guarded<String>(L"Trying to read user fullname while not logged in.", [](const TLoginInfoClass& info) {
        // The separating blank is always there, so a login without a personnel row, whose two
        // names are empty, gives one blank and not an empty text.
        return info.UserFirstName() + L" " + info.UserLastName();
    });
}

String TLoginSMX::DepartmentName()
{
    return Guarded<String>(L"Trying to read department name while not logged in.",
                           [](const TLoginInfoClass& info) { return info.DepartmentName(); });
}

int TLoginSMX::PK_Department()
{
    return Guarded<int>(L"TLoginSMX.GetPK_Department: Trying to read PK_Department while not logged in.",
                        [](const TLoginInfoClass& info) { return info.DepartmentId(); });
}

int TLoginSMX::HotelNumber()
{
    return Guarded<int>(L"Trying to read hotel number while not logged in.",
                        [](const TLoginInfoClass& info) { return info.HotelNumber(); });
}

int TLoginSMX::HotelCustomerNumber()
{
    // This is the customer number that TakeOverLogin looked up for the hotel number, not the hotel
    // number itself; it stays -1 when the lookup supplies nothing.
    return Guarded<int>(L"Trying to read hotel customer number while not logged in.",
                        [](const TLoginInfoClass& info) { return info.HotelId(); });
}

String TLoginSMX::HotelName()
{
    return Guarded<String>(L"Trying to read hotel name while not logged in.",
                           [](const TLoginInfoClass& info) { return info.HotelName(); });
}

TDateTime TLoginSMX::Expires()
{
    return Guarded<TDateTime>(L"Trying to read password expiry date while not logged in.",
                              [](const TLoginInfoClass& info) { return info.Expires(); });
}

int TLoginSMX::ExpiresIn()
{
    return Guarded<int>(L"Trying to read password expiry in days while not logged in.",
                        [](const TLoginInfoClass& info) { return info.ExpiresIn(); });
}

int TLoginSMX::PreferredLanguageID()
{
    return Guarded<int>(L"TLoginSMX.GetPreferredLanguageID: Trying to read PreferredLanguageID while not logged in.",
                        [](const TLoginInfoClass& info) { return info.PreferredLanguageId(); });
}

TSelectorAreaFunctions TLoginSMX::Area()
{
    return Guarded<TSelectorAreaFunctions>(L"TLoginSMX.GetArea: Trying to read Area while not logged in.",
                                           [](const TLoginInfoClass& info) { return info.Area(); });
}

// ---------------------------------------------------------------------------------------------
// Logout

void TLoginSMX::ResetCredentials(bool KeepLoggedIn)
{
    TCriticalSectionGuard guard(*FCriticalSection);
    TLoginInfoClass& info = *FLoginInfo;
    // Logged before the fields are cleared, because the entry names the user who is leaving.
    if (FileLogger)
        FileLogger->LogSourceValues(llInfo, L"TLoginSMX.ResetCredentials", L"Logout Event",
                                    L"UserID;Department;HotelNumber",
                                    {info.UserLogin(), info.DepartmentId(), info.HotelNumber()}, true);
    // When the user is being changed the state stays logged in although the fields below are
    // cleared. Reads then do not raise but give the cleared values, a user id of -1 for example,
    // until the next Login fills them.
    FLoginState = KeepLoggedIn ? lsLoggedIn : lsNotLoggedIn;
    // The terminal, the area and the project are not among the fields cleared here and keep their
    // values beyond the logout.
    info.SetUserId(-1);
    info.SetCashDeskId(-1);
    info.SetUserLogin(L"");
    info.SetUserPassword(L"");
    info.SetUserGroup(ugNone);
    info.SetUserType(utNotDefined);
    info.SetUserFirstName(L"");
    info.SetUserLastName(L"");
    info.SetDepartmentName(L"");
    info.SetDepartmentId(-1);
    info.SetHotelNumber(-1);
    info.SetHotelId(-1);
    info.SetHotelName(L"");
    info.SetIsMasterLogin(false);
    info.SetExpires(0);
    // Stays in place until PasswordExpired is called with Store and works out a real number of
    // days.
    info.SetExpiresIn(999);
    info.SetPreferredLanguageId(9);
    FPasswordExpireAfter = 0;
    // Sent last, with the fields already cleared: a subscriber that asks for the user gets an
    // exception, or the cleared values during a change of user. The lock is still held, so a
    // subscriber must not wait for another thread that reads the session.
    GetNotificationSMX()->DoNotify(this, ntLogout, nullptr);
}

// With isChangingUser the state stays logged in, which makes the following Login report
// ntUserChange instead of ntLogin.
void TLoginSMX::Logout(bool isChangingUser) { ResetCredentials(isChangingUser); }

void TLoginSMX::UpdateCashDeskId(int ACashDeskId) { FLoginInfo->SetCashDeskId(ACashDeskId); }

TSelectorAreaFunctions TLoginSMX::ProgramPartToSelectorArea(TProgramPart AModule)
{
    // The night audit's loader logs in for the night audit it starts; in the access rights it has
    // no area of its own, so only the login maps it.
    if (AModule == ppNightAuditStub) return afExecNightAudit;
    return TPersonelAccessFX::ProgramPartToSelectorArea(AModule);
}

// ---------------------------------------------------------------------------------------------
// Passwords

bool TLoginSMX::ChangePassword(TXState* AState, int AUserIDNumber, const String& ANewPassword)
{
    // With a minimum of 6, a password of 5 characters is refused here before any row is read; a
    // minimum of 0 refuses nothing, not even an empty password.
    if (static_cast<int>(ANewPassword.size()) < THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0)) return false;
    // Works on the caller's state and neither commits nor drops it, so finishing the transaction
    // remains the caller's business.
    TPersonnelFX users(nullptr, AState);
    TBasicClient* rows = users.Client();
    rows->Open();
    if (!rows->Locate(L"UserIDNumber", Variant(AUserIDNumber), TLocateOptions{})) return false;
    rows->Edit();
    users.Properties()->SetPASSWD(ANewPassword);
    // The hotel's system date, not the computer's clock: PasswordExpired compares against the same
    // date, and a mixture of the two would shift the expiry.
    users.Properties()->SetDateOfPassword(THotelSetupTX::SystemDateGet());
    rows->Post();
    // A change the database did not take is counted, not raised, and makes the answer false.
    rows->SetReRaiseReconcileError(false);
    return rows->ApplyUpdates(-1) == 0;
}

// ---------------------------------------------------------------------------------------------
// Connection records

bool TLoginSMX::CreatePersonnelLogInfo(int APID, int Aspid, const String& AComputerName)
{
    // The state is tested first because UserType raises while nobody is logged in. False means
    // that no row was written; a database failure arrives as an exception.
    if (FLoginState != lsLoggedIn || UserType() != utOrdinary) return false;
    TXState* state = TXState::Get(PersonnelLogInfoStateName, nullptr, true, false);
    try {
        TPersonnelLogInfoFX query(nullptr, state);
        query.Insert();
        // The id of the newly created connection that the row describes, not that of the log's own
        // state which writes it.
        query.Properties()->Setspid(Aspid);
        query.Properties()->Setpid(APID);
        query.Properties()->SetFK_UserIdNumber(UserIDNumber());
        query.Properties()->SetFK_CashBox(CashDesk());
        query.Properties()->SetProgramPart(LogInfoProgramPart);
        query.Properties()->SetTerminalName(AComputerName);
        query.Properties()->SetCreateDate(Now());
        query.ExecSQL(false, true);
    } catch (...) {
        TXState::Drop(state, false, false);
        throw;
    }
    TXState::Drop(state, true, false);
    return true;
}

bool TLoginSMX::ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber, int apid,
                                       const String& AComputerName)
{
    // Having nothing to change counts as success here. The type tested is the new user's, since
    // TakeOverLogin has already filled the session when it calls this.
    if (FLoginState != lsLoggedIn || UserType() != utOrdinary) return true;
    // Only the old user's rows of this process on this computer are moved. A change from user 12
    // to 15 in process 42 sets FK_UserIdNumber to 15 where pid is 42, the computer matches and
    // FK_UserIdNumber is still 12.
    ExecuteOnLogState(L"ChangePersonnelLogInfo", L"UPDATE " + String(LogInfoTable) + L" SET FK_UserIdNumber = " +
                                                     IntToStr(ANewUserIdNumber) + LogInfoRows(apid, AComputerName) +
                                                     L" AND FK_UserIdNumber = " + IntToStr(AOldUserIdNumber));
    return true;
}

bool TLoginSMX::DeletePersonnelLogInfo(int Apid, const String& AComputerName)
{
    // Unlike the two methods above it does not ask for a login, so rows can be removed after a
    // logout as well. A failure shows as an exception, never as false.
    ExecuteOnLogState(L"DeletePersonnelLogInfo",
                      L"DELETE FROM " + String(LogInfoTable) + LogInfoRows(Apid, AComputerName));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Start parameters and the last login

bool TLoginSMX::NewLoginParameterFormat() { return IsLoginParameterFormat(CommandLineArgs()); }

bool TLoginSMX::NewLoginParameterFormat(const std::vector<String>& Args) { return IsLoginParameterFormat(Args); }

bool TLoginSMX::ExtractCommandLineParams(TLoginInfo& LoginInfo)
{
    return ExtractCommandLineParams(CommandLineArgs(), LoginInfo);
}

bool TLoginSMX::ExtractCommandLineParams(const std::vector<String>& Args, TLoginInfo& LoginInfo)
{
    // Cleared before the format test, so a caller that gets false holds default values and nothing
    // from an earlier call.
    LoginInfo = TLoginInfo{};
    if (!IsLoginParameterFormat(Args)) return false;
    // The remembered login is read only for a start in the login format, and is handed to
    // ReadLoginParams beside the arguments.
    TLastLogin last;
    GetLastLoginInfo(last.Password, last.UserName, last.PK_Department, last.HotelNumber);
    return ReadLoginParams(Args, last, LoginInfo);
}

String TLoginSMX::BuildParamList(const String& AUser, const String& APassword, int APK_Department, int AHotelNumber,
                                 const String& ATerminal, int AProjectID)
{
    String list = FormatLoginParam(lpUser, AUser) + L" " + FormatLoginParam(lpPassword, APassword) + L" " +
                  FormatLoginParam(lpDepartment, IntToStr(APK_Department)) + L" " +
                  FormatLoginParam(lpHotel, IntToStr(AHotelNumber)) + L" " +
                  FormatLoginParam(lpProject, IntToStr(AProjectID));
    // An empty terminal is left out of the list. LoginViaParams matches this: without a terminal
    // in the parameters it keeps the one the session already has.
    if (!ATerminal.empty()) list += L" " + FormatLoginParam(lpTerminal, ATerminal);
    return list;
}

String TLoginSMX::LastLoginKey()
{
    // Reading and saving both go through this key. It is made from the default database's name and
    // the session's terminal, so both must be settled before the remembered login is asked for.
    return LastLoginKeyPath(TXState::GetDefaultState()->GetDatabaseName(), GetLoginSMX()->Terminal());
}

void TLoginSMX::GetLastLoginInfo(String& APassword, String& AUserName, int& APK_Department, int& AHotelNumber)
{
    const TLastLogin last = ReadLastLogin(LastLoginKey());
    APassword = last.Password;
    AUserName = last.UserName;
    APK_Department = last.PK_Department;
    AHotelNumber = last.HotelNumber;
}

void TLoginSMX::SaveLoginInfo(const String& APassword, const String& AUserName, int APK_Department, int AHotelNumber)
{
    // The record takes the user name before the password, the reverse of this method's own
    // parameters. Both are texts, so a swap would compile without complaint.
    LastLoginWriter()(LastLoginKey(), TLastLogin{AUserName, APassword, APK_Department, AHotelNumber});
}

// ---------------------------------------------------------------------------------------------
// Login

namespace {

// Passwords as the suite stores and compares them: ordinal, case ignored. A linguistic
// comparison would count some different texts equal (it ignores a soft hyphen, for one).
bool SamePassword(const String& a, const String& b)
{
    // The lengths are passed explicitly, so the whole of both texts is compared. "Secret" and
    // "SECRET" count as the same, and a failing call returns something other than CSTR_EQUAL,
    // which counts as different.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// A traced section of the log, closed on every way out.
class TTracedSection {
public:
    explicit TTracedSection(const wchar_t* Name)
    {
        if (FileLogger) FileLogger->EnterMethod(Name);
    }
    ~TTracedSection()
    {
        if (FileLogger) FileLogger->ExitMethod();
    }
    // A copy would run the destructor a second time and close a section of the log that belongs to
    // someone else.
    TTracedSection(const TTracedSection&) = delete;
    TTracedSection& operator=(const TTracedSection&) = delete;
};

const wchar_t CanLoginSource[] = L"TLoginSMX.CanLogin";
const wchar_t LoginSource[] = L"TLoginSMX.Login";

void LogCheck(TLogLevel Level, const String& Msg)
{
    if (FileLogger) FileLogger->LogFrom(Level, CanLoginSource, Msg);
}

bool MatchesMasterName(const String& AText) { return IsMasterLoginUserName(AText); }

// Whether the shared department list has the department, of that hotel unless AHotelNumber is -1.
bool DepartmentListed(int APK_Department, int AHotelNumber)
{
    // The list is shared, and this search moves its current row; code that relies on a position in
    // it has to locate again afterwards.
    TBasicClient* departments = TDepartmentFX::Shared()->Client();
    for (departments->First(); !departments->Eof(); departments->Next()) {
        if (departments->FieldByName(L"PK_Department")->AsInteger() != APK_Department) continue;
        // A department of another hotel does not end the search. For hotel 3 its row must carry 3,
        // while with -1 the department number alone decides.
        if (AHotelNumber == -1 || departments->FieldByName(L"HotelNumber")->AsInteger() == AHotelNumber) return true;
    }
    return false;
}

// The department's name, or the first department's when it is not listed.
String DepartmentNameOf(int APK_Department)
{
    TBasicClient* departments = TDepartmentFX::Shared()->Client();
    // The first name is kept before the search because the loop ends behind the last row, where it
    // could no longer be read. An empty list gives an empty text.
    departments->First();
    const String first = departments->Eof() ? String() : departments->FieldByName(L"Name")->AsString();
    for (; !departments->Eof(); departments->Next())
        if (departments->FieldByName(L"PK_Department")->AsInteger() == APK_Department)
            return departments->FieldByName(L"Name")->AsString();
    return first;
}

// A department's login option, or the installation's setting when the department cannot answer.
bool DepartmentOption(bool (*AOption)(int), int ADepartmentID, TSetting AFallback)
{
    try {
        // AOption is expected to raise when it has no answer for the department; its plain false
        // is an answer and does not lead to the installation's setting.
        return AOption(ADepartmentID);
    } catch (const Exception&) {
        return THotelSetupTX::SettingBool(AFallback, 0);
    }
}

}  // namespace

bool TLoginSMX::PasswordExpired(TDateTime ADateOfPassword, int APersonalDays, bool Store)
{
    int days = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    // A default of 0 or less switches expiry off for everybody, including users with a period of
    // their own, and stores nothing even when Store is set.
    if (days <= 0) return false;
    // A positive personal period replaces the default: with a default of 90 and a personal 30, the
    // password lasts 30 days, and with a personal 0 it lasts 90.
    if (APersonalDays > 0) days = APersonalDays;
    // A TDateTime counts in days, so adding the period moves the date. A password set on day 100
    // with 30 days expires on day 130: it still works on that day and is refused from day 131.
    const TDateTime expiry = ADateOfPassword + days;
    const TDateTime today = THotelSetupTX::SystemDateGet();
    if (Store) {
        FLoginInfo->SetExpires(expiry);
        // Cuts towards zero, so only whole days remain: 2.9 days left are stored as 2, and an
        // expiry half a day ago as 0.
        FLoginInfo->SetExpiresIn(static_cast<int>(std::trunc(expiry - today)));
    }
    // The password is valid through the whole day it expires on.
    return std::floor(today) > std::floor(expiry);
}

bool TLoginSMX::CandidatePasswordExpired(bool Store)
{
    TBasicClient* list = FCandidate->Client();
    // Without a row there is no date to test. This covers the unopened list that Create makes and
    // a master login that has no personnel row.
    if (!list->Active() || list->IsEmpty()) return false;
    TPersonelAccess& row = *FCandidate->Properties();
    // Relies on the order of the user types: from utSystem upwards a password does not expire. A
    // type added to the enumeration must be placed with this in mind.
    if (row.UserTypeNumber() >= utSystem) return false;
    return PasswordExpired(row.DateOfPassword(), row.PasswordExpireAfter(), Store);
}

void TLoginSMX::RebuildPersonnel(int AHotelNumber)
{
    // The new list is built and opened in a local variable first, so an error while reading leaves
    // the old list and the remembered hotel as they were.
    auto personnel = std::make_unique<TPersonnelFX>(nullptr);
    personnel->SelectPersonelForLogin(AHotelNumber, TCentralOfficeSMX::CentralBookingType(), TPersonelTypeSet{});
    personnel->Client()->Open();
    // The move below destroys the old list, so a candidate pointing at it has to be turned to the
    // new one first.
    if (FCandidate == FPersonnel.get()) FCandidate = personnel.get();
    FPersonnel = std::move(personnel);
    // The hotel and the stale mark tell CheckLogin whether this list can serve the next check or
    // must be read again.
    FPersonnelHotel = AHotelNumber;
    FPersonnelStale = false;
}

// Checks without logging in: the session's info record stays as it is. It does leave FCandidate on
// the list and row it looked at, which TakeOverLogin reads next, and turns an Exception raised
// during the check into erUnspecifiedError.
TLoginError TLoginSMX::CanLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                                int APK_Department, int AHotelNumber)
{
    TTracedSection traced(CanLoginSource);
    if (FileLogger)
        FileLogger->LogSourceValues(llDebug, CanLoginSource, L"Called CanLogin", L"Module;UserID;PK_Department",
                                    {static_cast<int>(AModule), AUserName, APK_Department}, true);
    if (AUserName.empty()) {
        LogCheck(llError, L"Username or department is empty");
        return erInvalidLogin;
    }
    try {
        return CheckLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, FLoginState == lsLoggedIn);
    } catch (const Exception& e) {
        if (FileLogger)
            FileLogger->LogSourceValues(llError, CanLoginSource, e.Message(), L"UserID;PK_Department;HotelNumber",
                                        {AUserName, APK_Department, AHotelNumber}, true);
        return erUnspecifiedError;
    }
}

// Takes one of two ways. An ordinary name is looked up with its department in the hotel's
// personnel list and must also have rights to the module; a master name, or a login for
// afExecDummy, is looked up by name alone and not asked for module rights.
TLoginError TLoginSMX::CheckLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                                  int APK_Department, int AHotelNumber, bool LoggedIn)
{
    const bool masterName = MatchesMasterName(AUserName);
    TLoginError result = erNone;
    if (!masterName && AModule != afExecDummy) {
        // The list is reused only while an ordinary user is logged in, the hotel is the same and
        // no password was changed since. When nobody is logged in it is read anew for each check,
        // so changed passwords are seen.
        if (FPersonnelStale || !LoggedIn || FLoginInfo->IsMasterLogin() || FPersonnelHotel != AHotelNumber)
            RebuildPersonnel(AHotelNumber);
        // An earlier master or dummy check may have left the candidate on FOneUser.
        FCandidate = FPersonnel.get();
        // Name and department must match in the same row: a user known only in department 4 is not
        // found when department 5 is asked for. The found row becomes the current one, from which
        // the password, the expiry and the user number are read below.
        const bool found = FPersonnel->Client()->Locate(
            L"UserIDCode;PK_Department", VarArrayOf({AUserName, APK_Department}), TLocateOptions{loCaseInsensitive});
        if (!found) {
            result = erInvalidLogin;
            LogCheck(llDebug, L"User doesn't have access to desired department");
        } else {
            // Only who knows the password learns that it has expired.
            if (!SamePassword(FPersonnel->Properties()->PASSWD(), APassword)) {
                result = erInvalidLogin;
                LogCheck(llDebug, L"Invalid password specified");
            } else if (CandidatePasswordExpired(false)) {
                result = erPasswordExpired;
                LogCheck(llDebug, L"Password has expired");
            }
            // Stands after the password and expiry tests and overrides both, so a master name
            // typed as the password gives this answer whatever the user's own password is.
            if (MatchesMasterName(APassword)) result = erMasterPasswordRequired;
        }
        if (result == erNone) {
            LogCheck(llDebug, L"Checking user permissions");
            TPersonelAccessFX* access = TPersonelAccessFX::Shared();
            // The shared rights object is filled with the candidate's rights for this one
            // question, which displaces those of the logged-in user.
            access->LoadAccessForUser(FPersonnel->Properties()->UserIDNumber());
            if (access->HasAccess(static_cast<int>(AModule), ppSelector) == alNoAccess) {
                result = erNoAccess;
                LogCheck(llDebug, L"User doesn't have permission to access specified module");
            }
        }
        // Puts the logged-in user's rights back, after a refusal as well as a success, because the
        // check alone does not change who is logged in.
        if (LoggedIn) TPersonelAccessFX::Shared()->LoadAccessForUser(FLoginInfo->UserId());
        return result;
    }

    LogCheck(llDebug, L"Trying to log in as master/dummy");
    // The one user of that name, read anew for each such check.
    auto oneUser = std::make_unique<TPersonnelFX>(nullptr);
    oneUser->SelectUserForLogin(AUserName, -1);
    oneUser->Client()->Open();
    FOneUser = std::move(oneUser);
    FCandidate = FOneUser.get();
    const bool found = FOneUser->Client()->Locate(L"UserIDCode", Variant(AUserName), TLocateOptions{loCaseInsensitive});
    // A system login needs both a row of its name and a listed department. The master name needs
    // neither, so found may be false from here on, but only for that name.
    if ((!found || !DepartmentListed(APK_Department, AHotelNumber)) && !masterName) {
        LogCheck(llDebug, L"User doesn't have access to desired department");
        return erInvalidLogin;
    }
    // The master name needs the master password; a system login the password of its own row.
    const bool candidateMaster = masterName && TPersonnelFX::IsMasterLogin(AUserName, APassword);
    // The row's password is read only when the name is not the master name, and in that case the
    // test above has made sure that the row exists.
    const bool passwordRight = masterName ? candidateMaster : SamePassword(FOneUser->Properties()->PASSWD(), APassword);
    if (!passwordRight) {
        LogCheck(llDebug, L"Invalid password specified");
        return erInvalidLogin;
    }
    // A master login's password never expires, with a personnel row of its name or without.
    if (!candidateMaster && found && CandidatePasswordExpired(false)) {
        LogCheck(llDebug, L"Password has expired");
        return erPasswordExpired;
    }
    return erNone;
}

// Names the user the session holds at the moment of the call. After a refused login that is
// whoever was logged in before, or the cleared values, not the user who was refused.
void TLoginSMX::LogLogin(const String& Msg)
{
    if (FileLogger)
        FileLogger->LogSourceValues(llInfo, LoginSource, Msg, L"UserID;Department;HotelNumber",
                                    {FLoginInfo->UserLogin(), FLoginInfo->DepartmentId(), FLoginInfo->HotelNumber()},
                                    true);
}

TLoginError TLoginSMX::Login(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                             int APK_Department, int AHotelNumber, int AProjectID)
{
    TTracedSection traced(LoginSource);
    // Noted before TakeOverLogin sets the state; afterwards a first login could no longer be told
    // from a change of user.
    const bool wasLoggedIn = FLoginState == lsLoggedIn;
    const TLoginError checked = CanLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber);
    if (checked != erNone) {
        // A refused login leaves the session's state and fields alone, so a user who was logged in
        // before remains so.
        GetNotificationSMX()->DoNotify(this, ntLoginFailed, nullptr);
        LogLogin(L"Login failed");
        return checked;
    }
    // From here on the session holds the new login; a step that fails leaves no half of it.
    try {
        TakeOverLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, AProjectID);
    } catch (...) {
        // This ends in a logged-out session even if another user was logged in before: part of
        // that user's fields may already be overwritten. Subscribers are told through ntLogout,
        // and the error then goes on to the caller.
        ResetCredentials(false);
        throw;
    }
    if (wasLoggedIn) {
        // Sent only after the take-over is complete, so a subscriber that reads the session gets
        // the new user.
        GetNotificationSMX()->DoNotify(this, ntUserChange, nullptr);
        LogLogin(L"User changed successfully");
    } else {
        GetNotificationSMX()->DoNotify(this, ntLogin, nullptr);
        LogLogin(L"Login completed");
    }
    // Remembered once the login stands: a failure to write it reaches the caller, and the
    // session stays logged in.
    SaveLastLogin();
    return erNone;
}

void TLoginSMX::TakeOverLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                              int APK_Department, int AHotelNumber, int AProjectID)
{
    TLoginInfoClass& info = *FLoginInfo;
    // Set ahead of the fields because ChangePersonnelLogInfo, called at the end, does nothing
    // unless the state is logged in.
    FLoginState = lsLoggedIn;
    info.SetArea(AModule);
    // A master login may have no personnel row of its name.
    TBasicClient* list = FCandidate->Client();
    const bool hasRow = list->Active() && !list->IsEmpty();
    TPersonelAccess& row = *FCandidate->Properties();
    FPasswordExpireAfter = hasRow ? row.PasswordExpireAfter() : 0;
    info.SetUserId(hasRow ? row.UserIDNumber() : 0);
    info.SetUserLogin(hasRow ? row.UserIDCode() : AUserName);
    // Kept as it was typed. The comparison ignores case, so it may differ in case from the text in
    // the personnel row.
    info.SetUserPassword(APassword);
    info.SetUserGroup(hasRow ? static_cast<TUserGroup>(row.UserGroup()) : ugNone);
    info.SetUserType(hasRow ? static_cast<TUserType>(row.UserTypeNumber()) : utNotDefined);
    info.SetUserFirstName(hasRow ? row.FirstName() : String());
    info.SetUserLastName(hasRow ? row.LastName() : String());
    info.SetPreferredLanguageId(hasRow ? row.LanguageIDPrefered() : 0);
    info.SetProjectID(AProjectID);
    SetLoggedInProjectNumberPK(AProjectID);
    if (FileLogger) FileLogger->SetUserId(info.UserId());
    // Decided by the typed name and password, not by the row: a personnel row that carries a
    // master name does not make a master login.
    info.SetIsMasterLogin(TPersonnelFX::IsMasterLogin(AUserName, APassword));
    // These logins take the department and the hotel from the caller, since their candidate was
    // looked up by name alone. Ordinary logins take them from the row that CheckLogin located.
    if (info.IsMasterLogin() || AModule == afExecDummy) {
        info.SetDepartmentId(APK_Department);
        info.SetDepartmentName(DepartmentNameOf(APK_Department));
        // A negative hotel number, such as the -1 that stands for any hotel in DepartmentListed,
        // is stored as 0.
        info.SetHotelNumber(AHotelNumber < 0 ? 0 : AHotelNumber);
    } else {
        if (CandidatePasswordExpired(false)) CandidatePasswordExpired(true);
        info.SetDepartmentId(list->FieldByName(L"PK_Department")->AsInteger());
        info.SetDepartmentName(list->FieldByName(L"Name")->AsString());
        info.SetHotelNumber(list->FieldByName(L"HotelNumber")->AsInteger());
    }
    // Has to come after the department is set: GetCashBox reads the department from the session
    // and not from a parameter.
    info.SetCashDeskId(AModule == afExecCashier ? GetCashBox(info.UserId(), info.Terminal()) : -1);
    int hotelId = -1;
    TCustomerFX::GetCustomerNumberFromHotelNumber(info.HotelNumber(), hotelId);
    info.SetHotelId(hotelId);
    info.SetHotelName(THotelSMX::HotelName(info.HotelNumber(), false));
    // Needed after the check as well: CheckLogin left the shared object with the rights of the
    // previous user if somebody was logged in.
    TPersonelAccessFX::Shared()->LoadAccessForUser(info.UserId());
    // Overrides the group and type copied from the row above. It has to precede the records'
    // change below, which deals only with ordinary users.
    if (info.IsMasterLogin()) {
        info.SetUserGroup(ugLumivask);
        info.SetUserType(utSystem);
    }
    // The session uses -1 for nobody logged in and 0 for a login without a personnel row, so
    // neither has connection records to hand over.
    if (info.Old()->UserId() > 0)
        ChangePersonnelLogInfo(info.Old()->UserId(), info.UserId(), static_cast<int>(GetCurrentProcessId()),
                               TWin32CL::GetCompName());
}

void TLoginSMX::SaveLastLogin()
{
    // A master or system login is not offered at the next start.
    if (FLoginState != lsLoggedIn || FLoginInfo->IsMasterLogin() || FLoginInfo->Area() == afExecDummy) return;
    SaveLoginInfo(FLoginInfo->UserPassword(), FLoginInfo->UserLogin(), FLoginInfo->DepartmentId(),
                  FLoginInfo->HotelNumber());
}

TLoginError TLoginSMX::SystemLogin(TUserType AUserType, int AHotelNumber)
{
    TTracedSection traced(L"TLoginSMX.SystemLogin");
    if (FileLogger)
        FileLogger->LogSourceValues(llDebug, L"TLoginSMX.SystemLogin", L"Trying to do a system login",
                                    L"UserType;HotelNumber", {static_cast<int>(AUserType), AHotelNumber}, true);
    // Ordinary users have to give their own credentials; this way in is for the other types only.
    if (AUserType == utOrdinary) return erInvalidLogin;
    TPersonnelFX users(nullptr);
    users.Properties()->SetUserTypeNumber(AUserType);
    users.Open();
    if (users.IsEmpty()) return erUnspecifiedError;
    // Name and password are copied out before the query closes, since its row cannot be read
    // afterwards.
    const String code = users.Properties()->UserIDCode();
    const String password = users.Properties()->PASSWD();
    users.Close();
    // Uses the stored password and goes through the regular check, so the login is still refused
    // if the default department is not listed for the hotel.
    return Login(afExecDummy, code, password, TDepartmentFX::GetDefaultAutoChargeDepartment(AHotelNumber, true),
                 AHotelNumber, -1);
}

TLoginError TLoginSMX::LoginViaCard(TSelectorAreaFunctions AModule, const String& ALoginCardCode)
{
    int department = 0;
    int hotel = 0;
    // The card supplies only name and password. Department and hotel come from the running
    // session, or from the remembered login when nobody is logged in.
    if (FLoginState == lsLoggedIn) {
        department = PK_Department();
        hotel = HotelNumber();
    } else {
        String password, user;
        GetLastLoginInfo(password, user, department, hotel);
    }
    int card = 0;
    if (!TCardFX::CardExist(ALoginCardCode, card)) return erInvalidLogin;
    String code, password;
    // An unknown card and a card without a login user give the same answer. A user found here
    // still passes the full check in Login, including the rights to the module.
    if (!TPersonnelCardXTabFX::GetUserInfoFromCard(card, ctLogin, code, password)) return erInvalidLogin;
    return Login(AModule, code, password, department, hotel, -1);
}

TLoginError TLoginSMX::LoginViaParams(TSelectorAreaFunctions AModule)
{
    return LoginViaParams(AModule, CommandLineArgs());
}

TLoginError TLoginSMX::LoginViaParams(TSelectorAreaFunctions AModule, const std::vector<String>& Args)
{
    TLoginInfo info;
    if (!IsLoginParameterFormat(Args)) return erUnspecifiedError;
    // A failure reading the parameters passes on after the login has been attempted.
    std::exception_ptr failure;
    try {
        ExtractCommandLineParams(Args, info);
        // Kept beyond this call, because the Use... options ask for this department and not for
        // the one of the session.
        FDepartmentIDForLogin = info.DepartmentId;
        if (!info.Terminal.empty()) FLoginInfo->SetTerminal(info.Terminal);
        FLoginInfo->SetNoPicture(info.NoPicture);
        FLoginInfo->SetWebupdate(info.Webupdate);
    } catch (...) {
        failure = std::current_exception();
    }
    const TLoginError result =
        Login(AModule, info.UserLogin, info.UserPassword, info.DepartmentId, info.HotelNumber, info.ProjectID);
    // Reached only if Login returned. If Login raises, its own error goes to the caller and the
    // one from reading the parameters is dropped.
    if (failure) std::rethrow_exception(failure);
    return result;
}

String TLoginSMX::GetUserNameFromPassword(TSelectorAreaFunctions, const String& APassword, int APK_Department,
                                          int AHotelNumber)
{
    std::unique_ptr<TPersonnelFX> temporary;
    // Only borrowed, either from the session or from the temporary list above, which frees itself
    // on return.
    TPersonnelFX* list = FPersonnel.get();
    if (FLoginState != lsLoggedIn || FLoginInfo->IsMasterLogin() || !FPersonnelHotel) {
        temporary = std::make_unique<TPersonnelFX>(nullptr);
        temporary->SelectPersonelForLogin(AHotelNumber, TCentralOfficeSMX::CentralBookingType(), TPersonelTypeSet{});
        list = temporary.get();
    }
    // The rows are compared one by one: the password never becomes part of a filter's text.
    TBasicClient* rows = list->Client();
    if (!rows->Active()) rows->Open();
    String found;
    int matches = 0;
    // The walk leaves the list behind its last row. When it is the session's own list, FCandidate
    // may point at it, so the candidate's row cannot be relied on again until the next check has
    // located one.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(L"PK_Department")->AsInteger() != APK_Department) continue;
        if (!SamePassword(rows->FieldByName(L"Passwd")->AsString(), APassword)) continue;
        found = rows->FieldByName(L"UserIDCode")->AsString();
        ++matches;
    }
    // Only a single match names a user. If two users of the department have the passwords "abc"
    // and "ABC", both match and the answer is empty, as it is for no match.
    return matches == 1 ? found : String();
}

TAccessLevel TLoginSMX::HasAccess(TSelectorAreaFunctions AArea, int AFunction)
{
    // Answers with no access instead of raising, unlike the reads of the login, so it can be asked
    // at any time.
    if (FLoginState != lsLoggedIn) return alNoAccess;
    TPersonelAccessFX* access = TPersonelAccessFX::Shared();
    // Loaded for each question, since the shared object may last have been filled for another
    // user.
    access->LoadAccessForUser(FLoginInfo->UserId());
    return access->HasAccess(AFunction, AArea);
}

bool TLoginSMX::ChangePassword(TXState* AState, const String& ANewPassword)
{
    // Raises when nobody is logged in, through UserIDNumber. When the change is refused, the
    // session keeps the old password and expiry.
    if (!ChangePassword(AState, UserIDNumber(), ANewPassword)) return false;
    FLoginInfo->SetUserPassword(ANewPassword);
    // The expiry counts from the new password's date, by the logged-in user's own period: the
    // list's current row may be whoever a later check looked at.
    PasswordExpired(THotelSetupTX::SystemDateGet(), FPasswordExpireAfter, true);
    // The list in memory still holds the old password; the mark makes the next ordinary check read
    // it again, where otherwise the new password would be refused.
    FPersonnelStale = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Login options, project and cash box

bool TLoginSMX::UseQuickLogin()
{
    // This option and the three after it go by the department from the start parameters, so they
    // can be answered before anybody has logged in.
    return DepartmentOption(&TDepartmentFX::UseQuickLogin, FDepartmentIDForLogin, hsUseQuickLogin);
}
bool TLoginSMX::UseQuickUserChange()
{
    return DepartmentOption(&TDepartmentFX::QuickUserChange, FDepartmentIDForLogin, hsQuickUserChange);
}
bool TLoginSMX::UseForceOperatorUponFunctions()
{
    return DepartmentOption(&TDepartmentFX::ForceUponOperator, FDepartmentIDForLogin, hsForceOnCashierID);
}
bool TLoginSMX::UseOneClickPosting()
{
    return DepartmentOption(&TDepartmentFX::UseOneClickPosting, FDepartmentIDForLogin, hsOneClickPosting);
}

String TLoginSMX::DepartmentNumber()
{
    // Makes a text of length one from the single character that stands for the department's
    // number.
    return String(1, TDepartmentFX::DepartmentNumberById(FLoginInfo->DepartmentId()));
}

void TLoginSMX::SetLoggedInProjectNumberPK(int Value)
{
    FLoggedProjectNumberPK = Value;
    // Zero means no project. The number is stored, but the colour keeps its earlier value, as it
    // also does for a project that is not in the list.
    if (Value == 0) return;
    TBasicClient* projects = TProjectCodesFX::Shared()->Client();
    if (projects->Locate(L"PK_ProjectCode", Variant(Value), TLocateOptions{}))
        FLoggedInProjectColor = projects->FieldByName(L"Color")->AsInteger();
}

String TLoginSMX::CashDeskName()
{
    // Takes the lock itself instead of using Guarded, because the name comes from the shared cash
    // box list and not from the info record. The lock then covers the state, the number and the
    // search together.
    TCriticalSectionGuard guard(*FCriticalSection);
    if (FLoginState != lsLoggedIn)
        throw Exception(L"TLoginSMX.GetCashDeskName: Trying to read CashDesk name while not logged in.");
    // A login without a cash box has -1 here and gives an empty name, not an error; a box missing
    // from the list does the same.
    if (FLoginInfo->CashDeskId() < 0) return {};
    TBasicClient* boxes = TCashBoxFX::Shared()->Client();
    if (!boxes->Locate(L"PK_CashBox", Variant(FLoginInfo->CashDeskId()), TLocateOptions{})) return {};
    return boxes->FieldByName(L"Name")->AsString();
}

int TLoginSMX::GetCashBox(int AUserIdNumber, const String& ATerminal)
{
    // Cash boxes are assigned only where this setting is on; otherwise every login gets -1.
    if (!THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0)) return -1;
    TTerminalFX* terminals = TTerminalFX::Shared();
    if (terminals->FindName(ATerminal)) {
        const int box = terminals->Properties()->FK_CashBox();
        TBasicClient* boxes = TCashBoxFX::Shared()->Client();
        // The terminal's box counts only if it is listed and not marked as deleted. Otherwise the
        // search goes on with the boxes assigned to the user.
        if (box >= 0 && boxes->Locate(L"PK_CashBox", Variant(box), TLocateOptions{}) &&
            boxes->FieldByName(L"MarkAsDeleted")->AsFloat() == 0) {
            if (!TerminalCashBox) {
                TerminalCashBox = new TCashBoxFX(nullptr);
                TerminalCashBox->SelectForEditList();
                TerminalCashBox->Properties()->SetPK_CashBox(box);
                TerminalCashBox->SetPrepared(true);
            }
            // Closed and opened again on each login, because the result still open belongs to the
            // box of the previous one.
            TerminalCashBox->Client()->Close();
            TerminalCashBox->Properties()->SetPK_CashBox(box);
            TerminalCashBox->Client()->Open();
            return box;
        }
    }
    if (!UserCashBoxes) {
        UserCashBoxes = new TCashBoxPersonelXTabFX(nullptr);
        UserCashBoxes->SelectWithCashboxInfo();
        UserCashBoxes->Properties()->SetFK_Personel(AUserIdNumber);
        UserCashBoxes->SetAsInteger(L"FK_Department", FLoginInfo->DepartmentId());
        UserCashBoxes->SetPrepared(true);
    }
    UserCashBoxes->Client()->Close();
    UserCashBoxes->Properties()->SetFK_Personel(AUserIdNumber);
    UserCashBoxes->SetAsInteger(L"FK_Department", FLoginInfo->DepartmentId());
    UserCashBoxes->Client()->Open();
    // The box must be unambiguous: a user with two boxes in the department gets -1, just like a
    // user with none.
    if (UserCashBoxes->Client()->RecordCount() != 1) return -1;
    return UserCashBoxes->Properties()->FK_CashBox();
}

// Null until a login has made one of the two queries. The caller only borrows the result, as
// LoginSMXCleanup deletes the queries.
TBasicClient* TLoginSMX::CashBoxCD() const
{
    if (TerminalCashBox) return TerminalCashBox->Client();
    if (UserCashBoxes) return UserCashBoxes->Client();
    return nullptr;
}

String TLoginSMX::GetSystemInfoText()
{
    TLoginSMX* session = GetLoginSMX();
    String user;
    // Raises when nobody is logged in, through UserType, so the text can be asked for only during
    // a session.
    switch (session->UserType()) {
        case utAutoDay: user = THotelSetupTX::Setting(hsReportAutomationUserName2, 0); break;
        case utAutoNight: user = THotelSetupTX::Setting(hsReportAutomationUserName1, 0); break;
        default: user = session->UserName(); break;
    }
    const TFormatSettings& settings = DateTimeFormatSettings();
    // The date is the hotel's system date while the time comes from the computer's clock, so
    // together they need not name a real moment.
    return Format(L"%0:s %1:s kl. %2:s",
                  {user, FormatDateTime(settings.ShortDateFormat, THotelSetupTX::SystemDateGet(), settings),
                   FormatDateTime(settings.ShortTimeFormat, Now(), settings)});
}

// ---------------------------------------------------------------------------------------------
// Start-up and clean-up

void LoginSMXStartup()
{
    // Clean-up leaves this set, so it is taken back here; otherwise a later start would have a
    // session that Free could destroy at any time.
    Finalizing = false;
    Singleton = nullptr;
    StateObserver = new TStateObserver();
    // The settings' change log names the logged-in user.
    SetHotelSetupLoggedInUser([] { return LoggedInUserNumber(); });
}

void LoginSMXCleanup()
{
    // Withdrawn first, so a settings change during the rest of the clean-up no longer asks for the
    // user.
    SetHotelSetupLoggedInUser(nullptr);
    // No message of the pool reaches the session once the observer is gone.
    delete StateObserver;
    StateObserver = nullptr;
    delete TerminalCashBox;
    TerminalCashBox = nullptr;
    delete UserCashBoxes;
    UserCashBoxes = nullptr;
    // Must be set before the next line, because Free raises without it and the session would
    // remain.
    Finalizing = true;
    if (Singleton) Singleton->Free();
    Singleton = nullptr;
}

namespace {
// Constructing this object while the program loads hands both functions to the module registry.
const TModuleRegistration Registration(TModulePlace::LoginSMX, &LoginSMXStartup, &LoginSMXCleanup);
}
