/*
 * Encrypts text with the Windows data protection API and decrypts it again. Both directions share
 * one layout, UTF-16 text with its terminating null, and wipe their clear-text buffers.
 */
#include "UserDataProtection.h"

#include <windows.h>
#include <wincrypt.h>

#include <memory>

namespace {

// The API allocates its output with LocalAlloc, so LocalFree must release it.
struct LocalFreeDeleter {
    void operator()(BYTE* p) const { LocalFree(p); }
};
using LocalBytes = std::unique_ptr<BYTE, LocalFreeDeleter>;

}  // namespace

std::vector<std::uint8_t> ProtectForUser(const String& Text, const String& Description)
{
    // The extra element is the terminator that TryUnprotectForUser checks for: "ab" becomes 6
    // bytes.
    std::vector<wchar_t> clear(Text.c_str(), Text.c_str() + Text.size() + 1);
    DATA_BLOB in{static_cast<DWORD>(clear.size() * sizeof(wchar_t)), reinterpret_cast<BYTE*>(clear.data())};
    DATA_BLOB out{};
    const BOOL protectedOk =
        CryptProtectData(&in, Description.c_str(), nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
    // Read at once, before a later call can overwrite the error code.
    const DWORD protectError = GetLastError();
    SecureZeroMemory(clear.data(), clear.size() * sizeof(wchar_t));
    if (!protectedOk) RaiseLastOSError(protectError);
    LocalBytes blob(out.pbData);
    return std::vector<std::uint8_t>(out.pbData, out.pbData + out.cbData);
}

bool TryUnprotectForUser(const std::vector<std::uint8_t>& Blob, String& Text)
{
    std::vector<std::uint8_t> copy(Blob);
    DATA_BLOB in{static_cast<DWORD>(copy.size()), copy.data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
    LocalBytes clear(out.pbData);
    const auto* text = reinterpret_cast<const wchar_t*>(out.pbData);
    const size_t length = out.cbData / sizeof(wchar_t);
    // Rejects odd byte counts, empty data and a missing terminator; Text then stays unchanged.
    const bool wellFormed = out.cbData % sizeof(wchar_t) == 0 && length > 0 && text[length - 1] == L'\0';
    if (wellFormed) Text.assign(text, length - 1);
    // Wipes before the deleter frees the buffer.
    SecureZeroMemory(out.pbData, out.cbData);
    return wellFormed;
}
