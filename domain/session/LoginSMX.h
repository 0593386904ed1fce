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
#include <vector>

class TBasicClient;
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
    // Guarded; empty without a cash box or when the shared list has no such box.
    String CashDeskName();
    // The client of the terminal's cash-box query, else of the user's, else nil.
    TBasicClient* CashBoxCD() const;

    // Resets the login; with isChangingUser the session stays logged in, so that the next login
    // counts as a change of user.
    void Logout(bool isChangingUser);
    void UpdateCashDeskId(int ACashDeskId);
    // alNoAccess while nobody is logged in; else the logged-in user's level of the function.
    TAccessLevel HasAccess(TSelectorAreaFunctions AArea, int AFunction);
    // The cash box of a cashier login: the terminal's when it is in use, else the user's only
    // one in the login department; -1 without one or while the fiscal printer setting is off.
    int GetCashBox(int AUserIdNumber, const String& ATerminal);
    void SetDepartmentIDForLogin(int aDepartmentID) { FDepartmentIDForLogin = aDepartmentID; }

    // The connection records of table PersonnelLogInfo, each written on the state
    // PersonnelLogInfo_SaveToDb with a transaction of its own: committed on success, rolled back
    // (and the error passed on) otherwise. Only an ordinary user's login is recorded or moved;
    // Create answers false when there was nothing to write.
    bool CreatePersonnelLogInfo(int APID, int Aspid, const String& AComputerName);
    bool ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber, int apid, const String& AComputerName);
    bool DeletePersonnelLogInfo(int Apid, const String& AComputerName);

    static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart AModule);
    // Stores a new password, dated the system date, for the user; false for a password shorter
    // than the installation's minimum, a user that does not exist or a change the database did
    // not take.
    static bool ChangePassword(TXState* AState, int AUserIDNumber, const String& ANewPassword);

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
    ~TLoginSMX() override = default;

    template <class T, class TRead>
    T Guarded(const wchar_t* Message, TRead Read);
    void ResetCredentials(bool KeepLoggedIn);

    TLoginState FLoginState = lsNotLoggedIn;
    std::unique_ptr<TLoginInfoClass> FLoginInfo;
    std::unique_ptr<TCriticalSection> FCriticalSection;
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
