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
// The personnel grid

const std::array<TColumnProperty, 24>& PersonelColumns();

// Start-up and clean-up steps, registered at their place in the module order.
void PersonelKLStartup();
void PersonelKLCleanup();
