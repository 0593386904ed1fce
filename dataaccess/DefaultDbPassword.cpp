#include "DefaultDbPassword.h"

#include <windows.h>
#include <wincrypt.h>

#include <memory>
#include <vector>

namespace {

struct LocalFreeDeleter {
    void operator()(BYTE* p) const { LocalFree(p); }
};
using LocalBytes = std::unique_ptr<BYTE, LocalFreeDeleter>;

// Wipes a buffer that held the password in the clear.
template <class T>
void Wipe(std::vector<T>& buffer)
{
    if (!buffer.empty()) SecureZeroMemory(buffer.data(), buffer.size() * sizeof(T));
}

}  // namespace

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
    std::vector<BYTE> blob(size);
    if (RegGetValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue, RRF_RT_REG_BINARY, nullptr,
                     blob.data(), &size) != ERROR_SUCCESS)
        return false;

    DATA_BLOB in{size, blob.data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
    LocalBytes clear(out.pbData);
    const auto* text = reinterpret_cast<const wchar_t*>(out.pbData);
    const size_t length = out.cbData / sizeof(wchar_t);
    const bool wellFormed = out.cbData % sizeof(wchar_t) == 0 && length > 0 && text[length - 1] == L'\0';
    if (wellFormed) Password.assign(text, length - 1);
    SecureZeroMemory(out.pbData, out.cbData);
    return wellFormed;
}

void StoreDefaultDbPassword(const String& Password) { StoreDefaultDbPassword(DefaultDbPasswordKeyPath(), Password); }

void StoreDefaultDbPassword(const String& KeyPath, const String& Password)
{
    // The terminating null is protected too, so that an empty password is data as well.
    std::vector<wchar_t> clear(Password.c_str(), Password.c_str() + Password.size() + 1);
    DATA_BLOB in{static_cast<DWORD>(clear.size() * sizeof(wchar_t)), reinterpret_cast<BYTE*>(clear.data())};
    DATA_BLOB out{};
    const BOOL protectedOk =
        CryptProtectData(&in, L"Default database password", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
    const DWORD protectError = GetLastError();
    Wipe(clear);
    if (!protectedOk) RaiseLastOSError(protectError);
    LocalBytes blob(out.pbData);

    const LSTATUS rc =
        RegSetKeyValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue, REG_BINARY, out.pbData, out.cbData);
    if (rc != ERROR_SUCCESS) RaiseLastOSError(static_cast<unsigned long>(rc));
}

void ClearDefaultDbPassword(const String& KeyPath)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, KeyPath.c_str(), DefaultDbPasswordValue);
}
