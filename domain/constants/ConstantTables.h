#pragma once
// What the domain constant modules share: the holder of the tables a module completes at
// start-up and the loading of its translatable texts.

#include "SysUtils.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

// The tables of one module from its start-up step to its clean-up step. Constant-initialised
// and without destructor, so that only the module's steps create and free the tables.
template <typename T>
class TStartedConstants {
public:
    explicit constexpr TStartedConstants(const wchar_t* AModuleName) : FModuleName(AModuleName) {}

    const T& Get() const
    {
        if (FTables == nullptr)
            throw EInvalidOperation(String(FModuleName) +
                                    L": the constants are used before the module's start-up");
        return *FTables;
    }
    void Set(std::unique_ptr<T> ATables)
    {
        delete FTables;
        FTables = ATables.release();
    }
    void Clear()
    {
        delete FTables;
        FTables = nullptr;
    }

private:
    const wchar_t* FModuleName;
    T* FTables = nullptr;
};

// Translatable texts: the program runs with its own English texts, so loading copies them.
// This is the one place where translated texts would be looked up.
inline String LoadText(std::wstring_view AText) { return String(AText); }

template <std::size_t N>
std::array<String, N> LoadTexts(const std::array<std::wstring_view, N>& ATexts)
{
    std::array<String, N> loaded;
    for (std::size_t i = 0; i < N; ++i)
        loaded[i] = LoadText(ATexts[i]);
    return loaded;
}
