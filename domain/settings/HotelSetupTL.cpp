/*
 * Builds the member names from the settings list in enumeration order, so a setting's value
 * indexes its name.
 */
#include "HotelSetupTL.h"

namespace {

const wchar_t* const SettingNames[SettingCount] = {
#define QV_SETTING(Member, Page, Kind, Default, PerHotel, SearchKey) L"" #Member,
#include "HotelSetupSettings.def"
};

}  // namespace

String SettingName(int ASetting)
{
    if (ASetting < 0 || ASetting >= SettingCount) return IntToStr(ASetting);
    return SettingNames[ASetting];
}
