#pragma once
// The vocabulary of the login session: who is logged in where, with the values held before the
// last change, the login values a program is started with, and the enumerations the session,
// personnel and access rights exchange.
#include "Classes.h"
#include "DateUtils.h"
#include "PersonelAccessTL.h"
#include "SysUtils.h"

#include <cstdint>
#include <memory>

enum TLoginState { lsNotLoggedIn, lsLoggedIn };

// The result of every login operation of the session.
enum TLoginError {
    erNone,
    erInvalidLogin,
    erNoAccess,
    erPasswordExpired,
    erUnspecifiedError,
    erMasterPasswordRequired
};

// Table Personel stores these ordinals in UserGroup, and statements compare with them as numbers.
// A master login always gets ugLumivask.
enum TUserGroup { ugNone, ugLumivask, ugSupervisor, ugPowerUser, ugUser };

// Table Personel stores these ordinals in UserTypeNumber, and statements compare with them as
// numbers. utOrdinary is a person, utSystem a system user (also forced onto a master login),
// utAutoDay and utAutoNight the users of the report automation, utHotel the user that stands for
// a hotel and holds its default user-interface settings.
enum TUserType { utNotDefined, utOrdinary, utSystem, utAutoDay, utAutoNight, utQuorvelOnline, utMarosk, utHotel };
using TPersonelTypeSet = TSet<TUserType>;

enum TMasterLoginState { mlsNoMatch, mlsUserNameMatch, mlsFullMatch };

// Login values read from a program's command line. Value-initialised, every field is cleared.
struct TLoginInfo {
    int32_t UserID = 0;
    String UserLogin;
    String UserFirstName;
    String UserLastName;
    String UserPassword;
    int32_t DepartmentId = 0;  // PK_Department
    int32_t HotelNumber = 0;
    int32_t ProjectID = 0;
    String Terminal;
    bool NoPicture = false;  // run with reduced graphics
    bool Webupdate = false;  // started by the web update
    TDateTime RunScheduled = 0;  // moment of a scheduled run; 0 when none
};

// The session's login record. Created with a shadow copy, every write through a setter first
// copies the field's current value into the shadow copy, also when the value does not change,
// so the shadow copy holds each field as it was just before its last assignment.
// ProjectID is not shadowed.
class TLoginInfoClass : public TObject {
public:
    // All fields zero, empty or false; WithOld adds a shadow copy that has none of its own.
    explicit TLoginInfoClass(bool WithOld);
    ~TLoginInfoClass() override;

    // The shadow copy, owned; nil when created without it.
    TLoginInfoClass* Old() const { return FOld.get(); }
    // Replaces (and frees) the shadow copy. EArgumentException for a record that has a shadow
    // copy of its own, since a shadow copy never has one.
    void SetOld(std::unique_ptr<TLoginInfoClass> Value);

    int32_t UserId() const { return FUserId; }
    void SetUserId(int32_t Value);
    const String& UserLogin() const { return FUserLogin; }
    void SetUserLogin(const String& Value);
    const String& UserFirstName() const { return FUserFirstName; }
    void SetUserFirstName(const String& Value);
    const String& UserLastName() const { return FUserLastName; }
    void SetUserLastName(const String& Value);
    const String& UserPassword() const { return FUserPassword; }
    void SetUserPassword(const String& Value);
    TUserGroup UserGroup() const { return FUserGroup; }
    void SetUserGroup(TUserGroup Value);
    TUserType UserType() const { return FUserType; }
    void SetUserType(TUserType Value);
    int32_t DepartmentId() const { return FDepartmentId; }
    void SetDepartmentId(int32_t Value);
    const String& DepartmentName() const { return FDepartmentName; }
    void SetDepartmentName(const String& Value);
    int32_t HotelId() const { return FHotelId; }
    void SetHotelId(int32_t Value);
    int32_t HotelNumber() const { return FHotelNumber; }
    void SetHotelNumber(int32_t Value);
    const String& HotelName() const { return FHotelName; }
    void SetHotelName(const String& Value);
    TDateTime Expires() const { return FExpires; }
    void SetExpires(TDateTime Value);
    int32_t ExpiresIn() const { return FExpiresIn; }
    void SetExpiresIn(int32_t Value);
    const String& Terminal() const { return FTerminal; }
    void SetTerminal(const String& Value);
    bool NoPicture() const { return FNoPicture; }
    void SetNoPicture(bool Value);
    bool Webupdate() const { return FWebupdate; }
    void SetWebupdate(bool Value);
    TDateTime RunScheduled() const { return FRunScheduled; }
    void SetRunScheduled(TDateTime Value);
    bool IsMasterLogin() const { return FIsMasterLogin; }
    void SetIsMasterLogin(bool Value);
    int32_t PreferredLanguageId() const { return FPreferredLanguageId; }
    void SetPreferredLanguageId(int32_t Value);
    int32_t CashDeskId() const { return FCashDeskId; }
    void SetCashDeskId(int32_t Value);
    TSelectorAreaFunctions Area() const { return FArea; }
    void SetArea(TSelectorAreaFunctions Value);

    int32_t ProjectID() const { return FProjectID; }
    void SetProjectID(int32_t Value) { FProjectID = Value; }

private:
    template <class T>
    void Shadowed(T TLoginInfoClass::*Field, T Value);

    std::unique_ptr<TLoginInfoClass> FOld;
    int32_t FUserId = 0;
    String FUserLogin;
    String FUserFirstName;
    String FUserLastName;
    String FUserPassword;
    TUserGroup FUserGroup = ugNone;
    TUserType FUserType = utNotDefined;
    int32_t FDepartmentId = 0;
    String FDepartmentName;
    int32_t FHotelId = 0;
    int32_t FHotelNumber = 0;
    String FHotelName;
    TDateTime FExpires = 0;
    int32_t FExpiresIn = 0;
    String FTerminal;
    bool FNoPicture = false;
    bool FWebupdate = false;
    TDateTime FRunScheduled = 0;
    bool FIsMasterLogin = false;
    int32_t FPreferredLanguageId = 0;
    int32_t FCashDeskId = 0;
    TSelectorAreaFunctions FArea = afExecBooking;
    int32_t FProjectID = 0;
};
