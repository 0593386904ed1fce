/*
 * Writes to the login record pass through one helper that moves a field's current value into the
 * shadow copy before storing the new one. The history is one step deep and kept per field, so
 * after several setters the shadow copy can mix values from different moments. Nothing here locks.
 */
#include "PersonelTL.h"

#include <utility>

TLoginInfoClass::TLoginInfoClass(bool WithOld)
{
    // Passing false ends the recursion: the shadow copy is built without a shadow of its own.
    if (WithOld) FOld = std::make_unique<TLoginInfoClass>(false);
}

TLoginInfoClass::~TLoginInfoClass() = default;

void TLoginInfoClass::SetOld(std::unique_ptr<TLoginInfoClass> Value)
{
    // Nil passes this test and drops the shadow copy, after which setters keep no earlier values.
    // A refused record leaves the present shadow copy in place.
    if (Value && Value->Old())
        throw EArgumentException(L"The shadow copy of a login record cannot have a shadow copy of its own");
    FOld = std::move(Value);
}

// Value is a copy, so a setter may be given the shadow copy's own string, as in
// SetUserLogin(Old()->UserLogin()), and the two values swap.
template <class T>
void TLoginInfoClass::Shadowed(T TLoginInfoClass::*Field, T Value)
{
    // Must come before the store. With UserId 5, setting 7 leaves 5 in the shadow copy; setting 7
    // again leaves 7, and the 5 is lost.
    if (FOld) FOld.get()->*Field = this->*Field;
    this->*Field = std::move(Value);
}

void TLoginInfoClass::SetUserId(int32_t Value) { Shadowed(&TLoginInfoClass::FUserId, Value); }
void TLoginInfoClass::SetUserLogin(const String& Value) { Shadowed(&TLoginInfoClass::FUserLogin, Value); }
void TLoginInfoClass::SetUserFirstName(const String& Value) { Shadowed(&TLoginInfoClass::FUserFirstName, Value); }
void TLoginInfoClass::SetUserLastName(const String& Value) { Shadowed(&TLoginInfoClass::FUserLastName, Value); }
void TLoginInfoClass::SetUserPassword(const String& Value) { Shadowed(&TLoginInfoClass::FUserPassword, Value); }
void TLoginInfoClass::SetUserGroup(TUserGroup Value) { Shadowed(&TLoginInfoClass::FUserGroup, Value); }
void TLoginInfoClass::SetUserType(TUserType Value) { Shadowed(&TLoginInfoClass::FUserType, Value); }
void TLoginInfoClass::SetDepartmentId(int32_t Value) { Shadowed(&TLoginInfoClass::FDepartmentId, Value); }
void TLoginInfoClass::SetDepartmentName(const String& Value) { Shadowed(&TLoginInfoClass::FDepartmentName, Value); }
void TLoginInfoClass::SetHotelId(int32_t Value) { Shadowed(&TLoginInfoClass::FHotelId, Value); }
void TLoginInfoClass::SetHotelNumber(int32_t Value) { Shadowed(&TLoginInfoClass::FHotelNumber, Value); }
void TLoginInfoClass::SetHotelName(const String& Value) { Shadowed(&TLoginInfoClass::FHotelName, Value); }
void TLoginInfoClass::SetExpires(TDateTime Value) { Shadowed(&TLoginInfoClass::FExpires, Value); }
void TLoginInfoClass::SetExpiresIn(int32_t Value) { Shadowed(&TLoginInfoClass::FExpiresIn, Value); }
void TLoginInfoClass::SetTerminal(const String& Value) { Shadowed(&TLoginInfoClass::FTerminal, Value); }
void TLoginInfoClass::SetNoPicture(bool Value) { Shadowed(&TLoginInfoClass::FNoPicture, Value); }
void TLoginInfoClass::SetWebupdate(bool Value) { Shadowed(&TLoginInfoClass::FWebupdate, Value); }
void TLoginInfoClass::SetRunScheduled(TDateTime Value) { Shadowed(&TLoginInfoClass::FRunScheduled, Value); }
void TLoginInfoClass::SetIsMasterLogin(bool Value) { Shadowed(&TLoginInfoClass::FIsMasterLogin, Value); }
void TLoginInfoClass::SetPreferredLanguageId(int32_t Value) { Shadowed(&TLoginInfoClass::FPreferredLanguageId, Value); }
void TLoginInfoClass::SetCashDeskId(int32_t Value) { Shadowed(&TLoginInfoClass::FCashDeskId, Value); }
void TLoginInfoClass::SetArea(TSelectorAreaFunctions Value) { Shadowed(&TLoginInfoClass::FArea, Value); }
