/*
 * Keeps one user name and one password hash in two registry values and checks login input against
 * them. Storing derives a key from the upper-cased password and a random salt and writes version,
 * iteration count, salt and key as one binary record; checking reads that record back, repeats the
 * derivation with the salt and count found in it and compares the keys. A check can succeed only
 * when a non-empty name and a well-formed hash are both present. Nothing is cached between calls,
 * so a change in the registry counts from the next check.
 */
#include "MasterLogin.h"

#include <windows.h>
#include <bcrypt.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "WinHandles.h"

namespace {

// The stored hash: a version byte, the iteration count (4 bytes, least significant first), the
// salt, the derived key.
constexpr std::uint8_t HashVersion = 1;
// Used for storing only: a check takes the count from the record, so changing this number leaves
// stored hashes valid.
constexpr std::uint32_t HashIterations = 100000;
constexpr size_t SaltSize = 16;
constexpr size_t KeySize = 32;
constexpr size_t HeaderSize = 1 + 4;
// 5 + 16 + 32 = 53 bytes, with the salt at offset 5 and the key at 21. ReadHash refuses every
// other length, so changing a size here makes the hashes already stored unreadable.
constexpr size_t HashSize = HeaderSize + SaltSize + KeySize;

using TBytes = std::vector<std::uint8_t>;

// The closing call takes a flags argument besides the handle; this one-argument form fits the
// handle traits.
struct TAlgorithmCloser {
    static void Close(BCRYPT_ALG_HANDLE h) noexcept { BCryptCloseAlgorithmProvider(h, 0); }
};
using TAlgorithmHandle = TUniqueHandle<TNullHandleTraits<BCRYPT_ALG_HANDLE, &TAlgorithmCloser::Close>>;

// Wipes a buffer that held a secret.
template <class T>
void Wipe(std::vector<T>& buffer)
{
    // SecureZeroMemory, because the compiler may drop an ordinary fill of memory that is about to
    // be freed.
    if (!buffer.empty()) SecureZeroMemory(buffer.data(), buffer.size() * sizeof(T));
}

// The password as the hash takes it: upper case by the invariant rules, as UTF-8.
TBytes PasswordBytes(const String& APassword)
{
    // Starts as a copy so that the output buffer already has the length the mapping needs.
    String upper = APassword;
    if (!upper.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, APassword.data(), static_cast<int>(APassword.size()),
                      upper.data(), static_cast<int>(upper.size()), nullptr, nullptr, 0);
    std::string utf8 = StringToUtf8(upper);
    TBytes bytes(utf8.begin(), utf8.end());
    // Both intermediate copies hold the password and are wiped before their memory is released;
    // the returned bytes are left for the caller to wipe.
    SecureZeroMemory(utf8.data(), utf8.size());
    SecureZeroMemory(upper.data(), upper.size() * sizeof(wchar_t));
    return bytes;
}

// PBKDF2 with HMAC-SHA-256; nothing when the system cannot derive it.
std::optional<TBytes> DeriveKey(const String& APassword, const std::uint8_t* ASalt, std::uint32_t AIterations)
{
    TAlgorithmHandle algorithm;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(algorithm.Put(), BCRYPT_SHA256_ALGORITHM, nullptr,
                                                    BCRYPT_ALG_HANDLE_HMAC_FLAG)))
        return std::nullopt;
    TBytes password = PasswordBytes(APassword);
    TBytes key(KeySize);
    const NTSTATUS status = BCryptDeriveKeyPBKDF2(algorithm.Get(), password.empty() ? nullptr : password.data(),
                                                  static_cast<ULONG>(password.size()), const_cast<PUCHAR>(ASalt),
                                                  SaltSize, AIterations, key.data(), static_cast<ULONG>(key.size()), 0);
    // Wiped before the status is looked at, so a failed derivation leaves no password bytes behind
    // either.
    Wipe(password);
    if (!BCRYPT_SUCCESS(status)) return std::nullopt;
    return key;
}

// Asks for the size first, then for the data. AFlags limits the value type, so a value of another
// type fails like a missing one, as does a value that outgrows the buffer between the two calls.
bool ReadValue(const String& KeyPath, const wchar_t* AName, DWORD AFlags, std::vector<BYTE>& AData)
{
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, KeyPath.c_str(), AName, AFlags, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return false;
    AData.resize(size);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, KeyPath.c_str(), AName, AFlags, nullptr, AData.data(), &size) != ERROR_SUCCESS)
        return false;
    // The second call reports the bytes really delivered, which can be fewer than the size first
    // announced.
    AData.resize(size);
    return true;
}

// The configured user name; nothing when there is none or it is empty.
std::optional<String> ReadUserName(const String& KeyPath)
{
    std::vector<BYTE> data;
    if (!ReadValue(KeyPath, MasterLoginUserNameValue, RRF_RT_REG_SZ, data) || data.size() < sizeof(wchar_t))
        return std::nullopt;
    // The data includes the terminating zero. It has to go, because SameUserName compares by
    // length and would find a four-character name unequal to the three typed.
    String name(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
    while (!name.empty() && name.back() == L'\0') name.pop_back();
    if (name.empty()) return std::nullopt;
    return name;
}

// The stored hash when it has the one layout this program writes.
std::optional<TBytes> ReadHash(const String& KeyPath)
{
    std::vector<BYTE> data;
    // The length is tested before the version byte, so an empty value is never indexed.
    if (!ReadValue(KeyPath, MasterLoginPasswordHashValue, RRF_RT_REG_BINARY, data) || data.size() != HashSize ||
        data[0] != HashVersion)
        return std::nullopt;
    return TBytes(data.begin(), data.end());
}

std::uint32_t IterationsOf(const TBytes& AHash)
{
    // Bytes A0 86 01 00 give 160 + 34304 + 65536 = 100000. The top byte is cast first, since
    // shifted as an int it could reach the sign bit.
    return AHash[1] | AHash[2] << 8 | AHash[3] << 16 | static_cast<std::uint32_t>(AHash[4]) << 24;
}

bool PasswordMatches(const TBytes& AHash, const String& APassword)
{
    const std::uint32_t iterations = IterationsOf(AHash);
    if (iterations == 0) return false;
    std::optional<TBytes> key = DeriveKey(APassword, AHash.data() + HeaderSize, iterations);
    if (!key) return false;
    // Every byte compared, so the time taken tells nothing of where they differ.
    std::uint8_t difference = 0;
    for (size_t i = 0; i < KeySize; ++i) difference |= (*key)[i] ^ AHash[HeaderSize + SaltSize + i];
    Wipe(*key);
    return difference == 0;
}

bool SameUserName(const String& A, const String& B)
{
    return CompareStringOrdinal(A.data(), static_cast<int>(A.size()), B.data(), static_cast<int>(B.size()), TRUE) ==
           CSTR_EQUAL;
}

// ASize counts bytes, not characters. The registry call returns its error code instead of setting
// the last error, so the code is passed on explicitly.
void SetValue(const String& KeyPath, const wchar_t* AName, DWORD AType, const void* AData, size_t ASize)
{
    const LSTATUS rc =
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, KeyPath.c_str(), AName, AType, AData, static_cast<DWORD>(ASize));
    if (rc != ERROR_SUCCESS) RaiseLastOSError(static_cast<unsigned long>(rc));
}

}  // namespace

// Salt and key are complete before the first registry write, so a failure in either throws with
// the previous values untouched.
void StoreMasterLogin(const String& KeyPath, const String& UserName, const String& Password)
{
    TBytes hash(HashSize);
    hash[0] = HashVersion;
    for (int i = 0; i < 4; ++i) hash[1 + i] = static_cast<std::uint8_t>(HashIterations >> (8 * i));
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, hash.data() + HeaderSize, SaltSize, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        throw Exception(L"StoreMasterLogin: no random salt for the master password");
    std::optional<TBytes> key = DeriveKey(Password, hash.data() + HeaderSize, HashIterations);
    if (!key) throw Exception(L"StoreMasterLogin: the master password cannot be hashed");
    std::copy(key->begin(), key->end(), hash.begin() + HeaderSize + SaltSize);
    Wipe(*key);
    // The hash first: a name without a readable hash is no master login at all.
    SetValue(KeyPath, MasterLoginPasswordHashValue, REG_BINARY, hash.data(), hash.size());
    // The size includes the terminating zero: a three-character name is written as 8 bytes.
    SetValue(KeyPath, MasterLoginUserNameValue, REG_SZ, UserName.c_str(), (UserName.size() + 1) * sizeof(wchar_t));
}

// The return codes are dropped, so an absent key or value raises nothing.
void ClearMasterLogin(const String& KeyPath)
{
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, KeyPath.c_str(), MasterLoginUserNameValue);
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, KeyPath.c_str(), MasterLoginPasswordHashValue);
}

// The name is compared first, so the slow derivation runs only for a matching name. A derivation
// that fails counts as a wrong password and gives mlsUserNameMatch.
TMasterLoginState CheckMasterLogin(const String& KeyPath, const String& AUserName, const String& APassword)
{
    const std::optional<String> name = ReadUserName(KeyPath);
    const std::optional<TBytes> hash = ReadHash(KeyPath);
    if (!name || !hash || !SameUserName(*name, AUserName)) return mlsNoMatch;
    return PasswordMatches(*hash, APassword) ? mlsFullMatch : mlsUserNameMatch;
}

TMasterLoginState CheckMasterLogin(const String& AUserName, const String& APassword)
{
    return CheckMasterLogin(MasterLoginKeyPath(), AUserName, APassword);
}

// The hash must be readable although it is not compared; this keeps the answer in line with
// CheckMasterLogin, which gives mlsNoMatch without one.
bool IsMasterLoginUserName(const String& KeyPath, const String& AUserName)
{
    const std::optional<String> name = ReadUserName(KeyPath);
    return name && ReadHash(KeyPath) && SameUserName(*name, AUserName);
}

bool IsMasterLoginUserName(const String& AUserName) { return IsMasterLoginUserName(MasterLoginKeyPath(), AUserName); }

// Needs a configured name but does not compare it; the derivation runs only once both values have
// been read.
bool IsMasterLoginPassword(const String& KeyPath, const String& APassword)
{
    const std::optional<TBytes> hash = ReadHash(KeyPath);
    return hash && ReadUserName(KeyPath) && PasswordMatches(*hash, APassword);
}

bool IsMasterLoginPassword(const String& APassword) { return IsMasterLoginPassword(MasterLoginKeyPath(), APassword); }
