#pragma once
// Constants of the personnel and login modules.
#include "PersonelTL.h"

#include <array>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// User groups

// Captions of the user groups, indexed by TUserGroup.
inline constexpr std::array<std::wstring_view, ugUser + 1> UserGroupCaptions{
    L"<None>", L"Lumivask", L"Supervisor", L"Poweruser", L"User"};
