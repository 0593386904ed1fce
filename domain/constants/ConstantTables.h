#pragma once
// What the domain constant modules share: the holder of the tables a module completes at
// start-up (TStartedConstants, from the module registry) and the loading of its translatable texts.

#include "ModuleRegistry.h"
#include "SysUtils.h"

#include <array>
#include <cstddef>
#include <string_view>

// Translatable texts: the program runs with its own English texts, so loading copies them.
// This is the one place where translated texts would be looked up.
inline String LoadText(std::wstring_view AText) { return String(AText); }

template <std::size_t N>
std::array<String, N> LoadTexts(const std::array<std::wstring_view, N>& ATexts)
{
    std::array<String, N> loaded;
    for (std::size_t i = 0; i < N; ++i) loaded[i] = LoadText(ATexts[i]);
    return loaded;
}
