#pragma once
// The display names of the functions of each program part whose functions carry access rights,
// indexed by function number, and the names of the selector's areas.
#include "PersonelAccessTL.h"
#include "SystemTL.h"

#include <span>
#include <string_view>

// The function names of the part; empty for a part without named functions.
std::span<const std::wstring_view> AreaFunctionNames(TProgramPart AArea);

// The selector's areas, indexed by TSelectorAreaFunctions.
extern const std::wstring_view SelectorAreaNames[afExecDummy + 1];
