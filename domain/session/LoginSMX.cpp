#include "LoginSMX.h"

#include "BaseX.h"
#include "CashBoxFX.h"
#include "CashBoxPersonelXTabFX.h"
#include "DataComponents.h"
#include "FileLog.h"
#include "HotelSetupMX.h"
#include "HotelSetupTX.h"
#include "LoginParams.h"
#include "ModuleRegistry.h"
#include "NotificationSMX.h"
#include "PersonelAccessFX.h"
#include "PersonnelFX.h"
#include "PersonnelLogInfoFX.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"
#include "TerminalFX.h"
#include "Win32CL.h"

#include <windows.h>

namespace {

// Freed by the module's clean-up step, never by a static destructor.
TLoginSMX* Singleton = nullptr;
bool Finalizing = false;

// The connection records of the logged-in user: a row for each new named state of the pool,
// and the process's rows removed when the pool of states goes.
class TStateObserver : public TQuorvelObserver {
public:
    void Update(int Msg, void* Data) override;
};

TStateObserver* StateObserver = nullptr;

// The session's cash-box queries, made by the first cashier login that needs them.
TCashBoxFX* TerminalCashBox = nullptr;
TCashBoxPersonelXTabFX* UserCashBoxes = nullptr;

// 0 while nobody is logged in.
int LoggedInUserNumber()
{
    if (!Singleton || Singleton->LoginState() != lsLoggedIn) return 0;
    return Singleton->UserIDNumber();
}

// The program part every connection record names: the selector.
constexpr int LogInfoProgramPart = ppSelector;

const wchar_t LogInfoTable[] = L"PersonnelLogInfo";

String LogInfoRows(int Apid, const String& AComputerName)
{
    return L" WHERE pid = " + IntToStr(Apid) + L" AND TerminalName = " + QuotedStr(AComputerName);
}

// Runs the hand-written statement on the log's own state: commit on success, rollback and the
// error passed on otherwise.
void ExecuteOnLogState(const String& Routine, const String& Sql)
{
    TXState* state = TXState::Get(PersonnelLogInfoStateName, nullptr, true, false);
    try {
        TExtSQLQuery query(nullptr, state);
        query.SQL()->SetText(L"/*TExtSQLQuery." + Routine + L"*/" + Sql);
        query.ExecSQL();
    } catch (...) {
        TXState::Drop(state, false, false);
        throw;
    }
    TXState::Drop(state, true, false);
}

// When the pool of states goes, the pool variable is already cleared: taking a state the usual
// way would build a new pool. The rows go over a connected state of the dying pool instead, one
// without a transaction of its own; without one nothing happens.
void DeleteRowsOverDyingPool(TStateCollection* APool, int Apid, const String& AComputerName)
{
    for (int i = 0; i < APool->Count(); ++i) {
        auto* item = dynamic_cast<TStateItem*>(APool->Items(i));
        TDbState* state = item ? item->DbState() : nullptr;
        if (!state || !state->Connected() || state->InTransaction()) continue;
        state->Execute(L"/*TLoginSMX.DeletePersonnelLogInfo*/DELETE FROM " + String(LogInfoTable) +
                       LogInfoRows(Apid, AComputerName));
        return;
    }
}

void TStateObserver::Update(int Msg, void* Data)
{
    TQuorvelObserver::Update(Msg, Data);
    // An error must not leave the pool's operation that sent the message: a raising Take would
    // keep the new state taken. It is logged instead.
    try {
        if (Msg == bmStateCreated) {
            auto* state = static_cast<TDbState*>(Data);
            if (state->GetTitle() != PersonnelLogInfoStateName)
                GetLoginSMX()->CreatePersonnelLogInfo(static_cast<int>(GetCurrentProcessId()), state->GetSPID(),
                                                      TWin32CL::GetCompName());
        } else if (Msg == bmStatePoolDestroying) {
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
    return Singleton;
}

TLoginSMX::TLoginSMX()
    : TComponent(nullptr), FLoginInfo(std::make_unique<TLoginInfoClass>(true)),
      FCriticalSection(std::make_unique<TCriticalSection>())
{
    FLoginInfo->SetTerminal(TWin32CL::GetTerminal(L""));
}

void TLoginSMX::Free()
{
    if (!Finalizing) throw Exception(L"TLoginSMX: Don't Free the TLoginSMX Singleton. It'll be Freed automatically!");
    if (Singleton == this) Singleton = nullptr;
    delete this;
}

TLoginSMX* GetLoginSMX() { return TLoginSMX::Create(); }

// ---------------------------------------------------------------------------------------------
// Reads of the login

template <class T, class TRead>
T TLoginSMX::Guarded(const wchar_t* Message, TRead Read)
{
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
    if (FileLogger)
        FileLogger->LogSourceValues(llInfo, L"TLoginSMX.ResetCredentials", L"Logout Event",
                                    L"UserID;Department;HotelNumber",
                                    {info.UserLogin(), info.DepartmentId(), info.HotelNumber()}, true);
    FLoginState = KeepLoggedIn ? lsLoggedIn : lsNotLoggedIn;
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
    info.SetExpiresIn(999);
    info.SetPreferredLanguageId(9);
    GetNotificationSMX()->DoNotify(this, ntLogout, nullptr);
}

void TLoginSMX::Logout(bool isChangingUser) { ResetCredentials(isChangingUser); }

void TLoginSMX::UpdateCashDeskId(int ACashDeskId) { FLoginInfo->SetCashDeskId(ACashDeskId); }

TSelectorAreaFunctions TLoginSMX::ProgramPartToSelectorArea(TProgramPart AModule)
{
    switch (AModule) {
        case ppMarketing: return afExecMarketing;
        case ppReception: return afExecBooking;
        case ppCashier: return afExecCashier;
        case ppHotelSetup: return afExecHotelSetUp;
        case ppManagement: return afExecManagement;
        case ppReports: return afExecReports;
        case ppWebUpdate: return afExecNewVersion;
        case ppNightAudit:
        case ppNightAuditStub: return afExecNightAudit;
        default: return afExecDummy;
    }
}

// ---------------------------------------------------------------------------------------------
// Access rights and the cash box

TAccessLevel TLoginSMX::HasAccess(TSelectorAreaFunctions AArea, int AFunction)
{
    if (FLoginState != lsLoggedIn) return alNoAccess;
    TPersonelAccessFX* access = TPersonelAccessFX::Shared();
    access->LoadAccessForUser(FLoginInfo->UserId());
    return access->HasAccess(AFunction, AArea);
}

String TLoginSMX::CashDeskName()
{
    TCriticalSectionGuard guard(*FCriticalSection);
    if (FLoginState != lsLoggedIn)
        throw Exception(L"TLoginSMX.GetCashDeskName: Trying to read CashDesk name while not logged in.");
    if (FLoginInfo->CashDeskId() < 0) return {};
    TBasicClient* boxes = TCashBoxFX::Shared()->Client();
    if (!boxes->Locate(L"PK_CashBox", Variant(FLoginInfo->CashDeskId()), TLocateOptions{})) return {};
    return boxes->FieldByName(L"Name")->AsString();
}

int TLoginSMX::GetCashBox(int AUserIdNumber, const String& ATerminal)
{
    if (!THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0)) return -1;
    TTerminalFX* terminals = TTerminalFX::Shared();
    if (terminals->FindName(ATerminal)) {
        const int box = terminals->Properties()->FK_CashBox();
        TBasicClient* boxes = TCashBoxFX::Shared()->Client();
        if (box >= 0 && boxes->Locate(L"PK_CashBox", Variant(box), TLocateOptions{}) &&
            boxes->FieldByName(L"MarkAsDeleted")->AsFloat() == 0) {
            if (!TerminalCashBox) {
                TerminalCashBox = new TCashBoxFX(nullptr);
                TerminalCashBox->SelectForEditList();
                TerminalCashBox->Properties()->SetPK_CashBox(box);
                TerminalCashBox->SetPrepared(true);
            }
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
    if (UserCashBoxes->Client()->RecordCount() != 1) return -1;
    return UserCashBoxes->Properties()->FK_CashBox();
}

TBasicClient* TLoginSMX::CashBoxCD() const
{
    if (TerminalCashBox) return TerminalCashBox->Client();
    if (UserCashBoxes) return UserCashBoxes->Client();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Passwords

bool TLoginSMX::ChangePassword(TXState* AState, int AUserIDNumber, const String& ANewPassword)
{
    if (static_cast<int>(ANewPassword.size()) < THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0)) return false;
    TPersonnelFX users(nullptr, AState);
    TBasicClient* rows = users.Client();
    rows->Open();
    if (!rows->Locate(L"UserIDNumber", Variant(AUserIDNumber), TLocateOptions{})) return false;
    rows->Edit();
    users.Properties()->SetPASSWD(ANewPassword);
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
    if (FLoginState != lsLoggedIn || UserType() != utOrdinary) return false;
    TXState* state = TXState::Get(PersonnelLogInfoStateName, nullptr, true, false);
    try {
        TPersonnelLogInfoFX query(nullptr, state);
        query.Insert();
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
    if (FLoginState != lsLoggedIn || UserType() != utOrdinary) return true;
    ExecuteOnLogState(L"ChangePersonnelLogInfo", L"UPDATE " + String(LogInfoTable) + L" SET FK_UserIdNumber = " +
                                                     IntToStr(ANewUserIdNumber) + LogInfoRows(apid, AComputerName) +
                                                     L" AND FK_UserIdNumber = " + IntToStr(AOldUserIdNumber));
    return true;
}

bool TLoginSMX::DeletePersonnelLogInfo(int Apid, const String& AComputerName)
{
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
    LoginInfo = TLoginInfo{};
    if (!IsLoginParameterFormat(Args)) return false;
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
    if (!ATerminal.empty()) list += L" " + FormatLoginParam(lpTerminal, ATerminal);
    return list;
}

String TLoginSMX::LastLoginKey()
{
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
    WriteLastLogin(LastLoginKey(), TLastLogin{AUserName, APassword, APK_Department, AHotelNumber});
}

// ---------------------------------------------------------------------------------------------
// Start-up and clean-up

void LoginSMXStartup()
{
    Finalizing = false;
    Singleton = nullptr;
    StateObserver = new TStateObserver();
    // The settings' change log names the logged-in user.
    SetHotelSetupLoggedInUser([] { return LoggedInUserNumber(); });
}

void LoginSMXCleanup()
{
    SetHotelSetupLoggedInUser(nullptr);
    // No message of the pool reaches the session once the observer is gone.
    delete StateObserver;
    StateObserver = nullptr;
    delete TerminalCashBox;
    TerminalCashBox = nullptr;
    delete UserCashBoxes;
    UserCashBoxes = nullptr;
    Finalizing = true;
    if (Singleton) Singleton->Free();
    Singleton = nullptr;
}

namespace {
const TModuleRegistration Registration(TModulePlace::LoginSMX, &LoginSMXStartup, &LoginSMXCleanup);
}
