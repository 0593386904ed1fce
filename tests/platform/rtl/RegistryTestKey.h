#pragma once
// A key of its own below HKEY_CURRENT_USER for one test, removed with everything below it.

#include <windows.h>

#include <string>

#include "SysUtils.h"

class TRegistryTestKey {
public:
    TRegistryTestKey()
        : FPath(L"Software\\QvRtlTests\\" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                std::to_wstring(++Counter()))
    {}
    ~TRegistryTestKey()
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, FPath.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QvRtlTests");  // only once it is empty
    }
    TRegistryTestKey(const TRegistryTestKey&) = delete;
    TRegistryTestKey& operator=(const TRegistryTestKey&) = delete;

    // Below HKEY_CURRENT_USER, without a leading delimiter.
    const String& Path() const { return FPath; }

private:
    static int& Counter()
    {
        static int counter = 0;
        return counter;
    }
    String FPath;
};
