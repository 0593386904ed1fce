#pragma once
// Constants of the personnel and login modules. The column layout of the personnel grid is built
// by the module's start-up step after the schema object exists.
#include "PersonelTL.h"
#include "SystemTL.h"

#include <array>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// User groups

// Captions of the user groups, indexed by TUserGroup.
inline constexpr std::array<std::wstring_view, ugUser + 1> UserGroupCaptions{L"<None>", L"Lumivask", L"Supervisor",
                                                                             L"Poweruser", L"User"};

// ---------------------------------------------------------------------------------------------
// Login parameters of a program's command line

// The parameters by their number, which indexes the two tables below.
enum TLoginParam {
    lpHelp,
    lpUser,
    lpPassword,
    lpDepartment,
    lpHotel,
    lpNopic,
    lpTerminal,
    lpWebUpdate,
    lpRunScheduled,
    lpProject
};

inline constexpr std::array<std::wstring_view, lpProject + 1> LoginParamNames{
    L"Help",  L"User",     L"Password",  L"Department",   L"Hotel",
    L"Nopic", L"Terminal", L"WebUpdate", L"RunScheduled", L"Project"};

inline constexpr std::array<std::wstring_view, lpProject + 1> LoginParamDescriptions{
    L"Shows supported parameters",
    L"User login name",
    L"User login password",
    L"User login department",
    L"User login hotel",
    L"Reduce used graphics",
    L"Overrides the actual terminal name",
    L"Selector started by webupdate",
    L"Client started to run scheduled",
    L"Logged in with a project"};

// ---------------------------------------------------------------------------------------------
// The personnel grid

const std::array<TColumnProperty, 24>& PersonelColumns();

// Start-up and clean-up steps, registered at their place in the module order.
void PersonelKLStartup();
void PersonelKLCleanup();
