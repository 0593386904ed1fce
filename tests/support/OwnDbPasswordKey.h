#pragma once
// Gives the whole test program a registry key of its own for the default database password:
// whatever the program's tests store or read there never touches the installation's password,
// and test programs running side by side never see each other's. The key goes at the end.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "DefaultDbPassword.h"

class TOwnDbPasswordKey : public ::testing::Environment {
public:
    // Process ids repeat under Wine, so the clock makes the key unique.
    static const String& Key()
    {
        static const String key = L"Software\\Quorvel\\Tests\\DbPassword-" + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(GetTickCount64());
        return key;
    }
    void SetUp() override { SetEnvironmentVariableW(DefaultDbPasswordKeyVariable, Key().c_str()); }
    void TearDown() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, Key().c_str());
        SetEnvironmentVariableW(DefaultDbPasswordKeyVariable, nullptr);
    }
};
inline ::testing::Environment* const OwnDbPasswordKey = ::testing::AddGlobalTestEnvironment(new TOwnDbPasswordKey);
