#pragma once
// The process-wide login session: who is logged in to which module of the suite, where (user,
// department, hotel, terminal, cash box, project), the start parameters and the last login kept
// in the registry, and the records of the connections the logged-in user works over.
#include "Classes.h"
#include "Graphics.h"
#include "PersonelTL.h"
#include "SyncObjs.h"
#include "SystemTL.h"

#include <memory>
#include <optional>
#include <vector>

class TBasicClient;
class TCashBoxFX;
class TCashBoxPersonelXTabFX;
class TPersonnelFX;
class TXState;

// One instance per process, created by the first GetLoginSMX (or Create) and freed by the
// module's clean-up step. The guarded reads hold the session's lock and raise while nobody is
// logged in; so does the reset of the login, its logout notification included (the lock is
// re-entrant for a subscriber that reads the session then).
class TLoginSMX : public TComponent {
public:
    // Every creation answers the one instance, set up on the first call.
    static TLoginSMX* Create();
    // Refused with an Exception (the session left as it is) until the module's clean-up step.
    void Free();

    TLoginState LoginState() const { return FLoginState; }

    // Guarded reads.
    int UserIDNumber();
    String UserName();
    int CashDesk();
    String Password();
    TUserGroup UserGroup();
    TUserType UserType();
    String Firstname();
    String Lastname();
    String FullName();
    String DepartmentName();
    int PK_Department();
    int HotelNumber();
    int HotelCustomerNumber();
    String HotelName();
    TDateTime Expires();
    int ExpiresIn();
    int PreferredLanguageID();
    TSelectorAreaFunctions Area();

    // Unguarded reads.
    String Terminal() const { return FLoginInfo->Terminal(); }
    bool NoPicture() const { return FLoginInfo->NoPicture(); }
    bool WebUpdate() const { return FLoginInfo->Webupdate(); }
    bool IsMasterLogin() const { return FLoginInfo->IsMasterLogin(); }
    bool IsLumivaskLogin() const { return FLoginState == lsLoggedIn && FLoginInfo->IsMasterLogin(); }
    TColor LoggedInProjectColor() const { return FLoggedInProjectColor; }
    void SetLoggedInProjectColor(TColor Value) { FLoggedInProjectColor = Value; }
    int LoggedInProjectNumberPK() const { return FLoggedProjectNumberPK; }
    // Stores the project; a project of the shared list (other than 0) gives its colour.
    void SetLoggedInProjectNumberPK(int Value);
    // Guarded; empty without a cash box or when the shared list has no such box.
    String CashDeskName();
    // The one-character number of the login's department.
    String DepartmentNumber();
    // The department's login options; the installation's setting when the department cannot
    // answer.
    bool UseQuickLogin();
    bool UseQuickUserChange();
    bool UseForceOperatorUponFunctions();
    bool UseOneClickPosting();
    // The client of the terminal's cash-box query, else of the user's, else nil.
    TBasicClient* CashBoxCD() const;

    // --- Logging in

    // Whether the user may log in to the module with that password, department and hotel.
    // Changes no login value; rebuilds the session's personnel list when needed. A check of
    // the master name or of a dummy login reads its one user apart from that list.
    TLoginError CanLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                         int APK_Department, int AHotelNumber);
    // CanLogin, then takes the login over: ntLogin, or ntUserChange while somebody was logged
    // in; ntLoginFailed and nothing changed when the check fails. A step of the takeover that
    // raises leaves the session logged out, and the error passes on. Then an ordinary login is
    // remembered for the next start; a failure to write it passes on with the session logged in.
    TLoginError Login(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                      int APK_Department, int AHotelNumber, int AProjectID);
    // Logs in the first user of the type (not utOrdinary) with the hotel's default
    // auto-charge department.
    TLoginError SystemLogin(TUserType AUserType, int AHotelNumber);
    // Logs in the user whose login card this is.
    TLoginError LoginViaCard(TSelectorAreaFunctions AModule, const String& ALoginCardCode);
    // Logs in with the program's arguments (or Args); erUnspecifiedError without a login when
    // they are no login parameters.
    TLoginError LoginViaParams(TSelectorAreaFunctions AModule);
    TLoginError LoginViaParams(TSelectorAreaFunctions AModule, const std::vector<String>& Args);
    // The login name of the one user of the department with that password; empty when none or
    // several have it.
    String GetUserNameFromPassword(TSelectorAreaFunctions AModule, const String& APassword, int APK_Department,
                                   int AHotelNumber);
    // alNoAccess while nobody is logged in.
    TAccessLevel HasAccess(TSelectorAreaFunctions AArea, int AFunction);
    // The logged-in user's new password, with its new expiry; false for a password too short
    // or a change the database did not take.
    bool ChangePassword(TXState* AState, const String& ANewPassword);
    // The cash box of a cashier login: the terminal's, else the user's only one in the login
    // department; -1 without one or while the fiscal printer setting is off.
    int GetCashBox(int AUserIdNumber, const String& ATerminal);

    // Resets the login; with isChangingUser the session stays logged in, so that the next login
    // counts as a change of user.
    void Logout(bool isChangingUser);
    void UpdateCashDeskId(int ACashDeskId);
    void SetDepartmentIDForLogin(int aDepartmentID) { FDepartmentIDForLogin = aDepartmentID; }

    // The connection records of table PersonnelLogInfo, each written on the state
    // PersonnelLogInfo_SaveToDb with a transaction of its own: committed on success, rolled back
    // (and the error passed on) otherwise. Only an ordinary user's login is recorded or moved;
    // Create answers false when there was nothing to write.
    bool CreatePersonnelLogInfo(int APID, int Aspid, const String& AComputerName);
    bool ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber, int apid, const String& AComputerName);
    bool DeletePersonnelLogInfo(int Apid, const String& AComputerName);

    static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart AModule);
    // Stores a new password for the user; false for a password too short, a user that does not
    // exist or a change the database did not take.
    static bool ChangePassword(TXState* AState, int AUserIDNumber, const String& ANewPassword);
    // "<user> <system date> kl. <time>"; the report automation users under their settings' names.
    static String GetSystemInfoText();

    // --- Start parameters and the last login of this database and terminal

    // Whether the program's arguments are login parameters (none, or the first blank or
    // beginning with "/" or "-").
    static bool NewLoginParameterFormat();
    static bool NewLoginParameterFormat(const std::vector<String>& Args);
    // Clears the record and fills it from the last login and the program's arguments (or Args);
    // false when they are no login parameters or an argument lacks a switch sign.
    static bool ExtractCommandLineParams(TLoginInfo& LoginInfo);
    static bool ExtractCommandLineParams(const std::vector<String>& Args, TLoginInfo& LoginInfo);
    // The login parameters for starting another program of the suite, one argument each.
    static String BuildParamList(const String& AUser, const String& APassword, int APK_Department, int AHotelNumber,
                                 const String& ATerminal, int AProjectID);
    // The last login; empty texts and -1 for what is not kept.
    static void GetLastLoginInfo(String& APassword, String& AUserName, int& APK_Department, int& AHotelNumber);
    // Raises when the registry or the data protection fails.
    static void SaveLoginInfo(const String& APassword, const String& AUserName, int APK_Department, int AHotelNumber);
    // The registry key of the last login: the default state's database and the session's terminal.
    static String LastLoginKey();

private:
    TLoginSMX();
    ~TLoginSMX() override;

    template <class T, class TRead>
    T Guarded(const wchar_t* Message, TRead Read);
    void ResetCredentials(bool KeepLoggedIn);
    // The users of the hotel as the session's personnel list.
    void RebuildPersonnel(int AHotelNumber);
    // Whether the password dated ADateOfPassword has expired; with Store the login's expiry.
    bool PasswordExpired(TDateTime ADateOfPassword, int APersonalDays, bool Store);
    // The same for the candidate of the last check: only persons' passwords expire.
    bool CandidatePasswordExpired(bool Store);
    TLoginError CheckLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                           int APK_Department, int AHotelNumber, bool LoggedIn);
    void TakeOverLogin(TSelectorAreaFunctions AModule, const String& AUserName, const String& APassword,
                       int APK_Department, int AHotelNumber, int AProjectID);
    void SaveLastLogin();
    void LogLogin(const String& Msg);

    TLoginState FLoginState = lsNotLoggedIn;
    std::unique_ptr<TLoginInfoClass> FLoginInfo;
    // The users of one hotel, which the ordinary checks search; FPersonnelHotel says which
    // hotel, empty before the first such check.
    std::unique_ptr<TPersonnelFX> FPersonnel;
    std::optional<int> FPersonnelHotel;
    // The one user of the last master or dummy check, apart from FPersonnel, so that such a check
    // never narrows whom a later ordinary check can find.
    std::unique_ptr<TPersonnelFX> FOneUser;
    // The list whose current row is the candidate of the last check, which a login takes over.
    TPersonnelFX* FCandidate = nullptr;
    std::unique_ptr<TCriticalSection> FCriticalSection;
    // The list still holds passwords that have been changed since it was read.
    bool FPersonnelStale = false;
    // The logged-in user's own expiry period (0: the installation's), for a change of password.
    int FPasswordExpireAfter = 0;
    int FDepartmentIDForLogin = 0;
    TColor FLoggedInProjectColor = 0;
    int FLoggedProjectNumberPK = 0;
};

// The session, created on first use.
TLoginSMX* GetLoginSMX();

// The state every write of the connection records runs on; a new state of this name is not
// recorded itself.
inline constexpr wchar_t PersonnelLogInfoStateName[] = L"PersonnelLogInfo_SaveToDb";

// Start-up and clean-up steps. The start-up attaches the session's observer of the pool's
// messages to the broadcaster; the clean-up frees it first, then the session.
void LoginSMXStartup();
void LoginSMXCleanup();
