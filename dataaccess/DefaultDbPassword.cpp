#include "DefaultDbPassword.h"

#include "UserDataProtection.h"

#include <windows.h>

#include <vector>

String DefaultDbPasswordKeyPath()
{
    const DWORD length = GetEnvironmentVariableW(DefaultDbPasswordKeyVariable, nullptr, 0);
    if (length <= 1) return DefaultDbPasswordKey;
    String key(length, L'\0');
    key.resize(GetEnvironmentVariableW(DefaultDbPasswordKeyVariable, key.data(), length));
    return key.empty() ? String(DefaultDbPasswordKey) : key;
}

bool TryReadDefaultDbPassword(String& Password)
{
    return TryReadDefaultDbPassword(DefaultDbPasswordKeyPath(), Password);
}

bool TryReadDefaultDbPassword(const String& KeyPath, String& Password)
{
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue, RRF_RT_REG_BINARY, nullptr, nullptr,
                     &size) != ERROR_SUCCESS)
        return false;
    std::vector<std::uint8_t> blob(size);
    if (RegGetValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue, RRF_RT_REG_BINARY, nullptr,
                     blob.data(), &size) != ERROR_SUCCESS)
        return false;
    blob.resize(size);
    return TryUnprotectForUser(blob, Password);
}

void StoreDefaultDbPassword(const String& Password) { StoreDefaultDbPassword(DefaultDbPasswordKeyPath(), Password); }

void StoreDefaultDbPassword(const String& KeyPath, const String& Password)
{
    const std::vector<std::uint8_t> blob = ProtectForUser(Password, L"Default database password");
    const LSTATUS rc = RegSetKeyValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue, REG_BINARY,
                                       blob.data(), static_cast<DWORD>(blob.size()));
    if (rc != ERROR_SUCCESS) RaiseLastOSError(static_cast<unsigned long>(rc));
}

void ClearDefaultDbPassword(const String& KeyPath)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue);
}
