// The master login: kept under a key of the test's own, compared by name in any case and by a
// salted hash of the password, never kept in the clear.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "MasterLogin.h"
#include "TestMasterLoginKey.h"
#include "PersonnelFX.h"

namespace {

class MasterLogin : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_LOCAL_MACHINE, Key.c_str()); }
    void TearDown() override
    {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, Key.c_str());
        UseTestMasterLoginKey(L"");
    }
    // Every value of the key, as its raw bytes.
    std::vector<std::vector<BYTE>> Values()
    {
        std::vector<std::vector<BYTE>> values;
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Key.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
        for (DWORD i = 0;; ++i) {
            wchar_t name[256];
            DWORD nameSize = 256, size = 0;
            if (RegEnumValueW(key, i, name, &nameSize, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) break;
            std::vector<BYTE> data(size);
            nameSize = 256;
            RegEnumValueW(key, i, name, &nameSize, nullptr, nullptr, data.data(), &size);
            values.push_back(data);
        }
        RegCloseKey(key);
        return values;
    }
    static bool Holds(const std::vector<BYTE>& AData, const void* AText, size_t ASize)
    {
        const auto* text = static_cast<const BYTE*>(AText);
        return std::search(AData.begin(), AData.end(), text, text + ASize) != AData.end();
    }

    const String Key = L"Software\\Quorvel\\Tests\\MasterLogin" + IntToStr(static_cast<int>(GetCurrentProcessId()));
};

TEST_F(MasterLogin, MatchesByNameInAnyCaseAndByTheHashedPassword)
{
    EXPECT_EQ(CheckMasterLogin(Key, L"", L""), mlsNoMatch);  // nothing configured
    StoreMasterLogin(Key, L"Master", L"Sesam-42");
    const struct {
        const wchar_t* User;
        const wchar_t* Password;
        TMasterLoginState Expected;
    } cases[] = {
        {L"MASTER", L"Sesam-42", mlsFullMatch},  {L"master", L"sesam-42", mlsFullMatch},  // upper case hashed
        {L"Master", L"wrong", mlsUserNameMatch}, {L"Master", L"", mlsUserNameMatch},
        {L"Other", L"Sesam-42", mlsNoMatch},     {L"", L"", mlsNoMatch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckMasterLogin(Key, c.User, c.Password), c.Expected) << c.User << "/" << c.Password;
    EXPECT_TRUE(IsMasterLoginUserName(Key, L"mAsTeR"));
    EXPECT_TRUE(IsMasterLoginPassword(Key, L"SESAM-42"));
    EXPECT_FALSE(IsMasterLoginPassword(Key, L"Master"));

    // The password is nowhere in the registry, in any case or encoding.
    const auto values = Values();
    ASSERT_EQ(values.size(), 2u);
    for (const auto& value : values)
        for (const wchar_t* text : {L"Sesam-42", L"SESAM-42"}) {
            EXPECT_FALSE(Holds(value, text, wcslen(text) * sizeof(wchar_t)));
            const std::string narrow = StringToUtf8(text);
            EXPECT_FALSE(Holds(value, narrow.data(), narrow.size()));
        }

    // Stored again, the salt differs.
    std::vector<BYTE> before = values[0].size() > values[1].size() ? values[0] : values[1];
    StoreMasterLogin(Key, L"Master", L"Sesam-42");
    const auto again = Values();
    EXPECT_NE(again[0].size() > again[1].size() ? again[0] : again[1], before);

    ClearMasterLogin(Key);
    EXPECT_EQ(CheckMasterLogin(Key, L"Master", L"Sesam-42"), mlsNoMatch);
}

TEST_F(MasterLogin, AnUnreadableHashIsNoMasterLogin)
{
    StoreMasterLogin(Key, L"Master", L"Sesam-42");
    const BYTE garbage[] = {1, 2, 3};
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, Key.c_str(), MasterLoginPasswordHashValue, REG_BINARY, garbage, sizeof garbage);
    EXPECT_EQ(CheckMasterLogin(Key, L"Master", L"Sesam-42"), mlsNoMatch);
    EXPECT_FALSE(IsMasterLoginUserName(Key, L"Master"));
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, Key.c_str(), MasterLoginPasswordHashValue);
    EXPECT_EQ(CheckMasterLogin(Key, L"Master", L"Sesam-42"), mlsNoMatch);
}

TEST_F(MasterLogin, ThePersonnelQueryAsksTheInstallationsKey)
{
    UseTestMasterLoginKey(Key);
    EXPECT_EQ(MasterLoginKeyPath(), Key);
    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(L"Master", L"Sesam-42"), mlsNoMatch);
    StoreMasterLogin(Key, L"Master", L"Sesam-42");
    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(L"master", L"Sesam-42"), mlsFullMatch);
    EXPECT_TRUE(TPersonnelFX::IsMasterLogin(L"master", L"Sesam-42"));
    EXPECT_FALSE(TPersonnelFX::IsMasterLogin(L"master", L"Sesam-43"));
    UseTestMasterLoginKey(L"");
    EXPECT_EQ(MasterLoginKeyPath(), MasterLoginKey);
}

}  // namespace
