#pragma once
// The installation's default database password, used for connection files without a password.
// It is kept per Windows user in the registry, protected with the user's data protection, and
// never built into the program.
#include "SysUtils.h"

// Where the protected password lives under HKEY_CURRENT_USER.
inline constexpr wchar_t DefaultDbPasswordKey[] = L"Software\\Quorvel\\Database";
inline constexpr wchar_t DefaultDbPasswordValue[] = L"DefaultPassword";
// An environment variable that names another key under HKEY_CURRENT_USER instead, so that a
// test run keeps a password of its own and never touches the installation's.
inline constexpr wchar_t DefaultDbPasswordKeyVariable[] = L"QUORVEL_DB_PASSWORD_KEY";

// The key the overloads without one use: the variable's value when it is set, else
// DefaultDbPasswordKey.
String DefaultDbPasswordKeyPath();

// The configured password; false (Password untouched) when none is configured or it cannot be
// read back by this user.
bool TryReadDefaultDbPassword(String& Password);
bool TryReadDefaultDbPassword(const String& KeyPath, String& Password);

// Protects the password for the current user and stores it; raises EOSError on failure.
void StoreDefaultDbPassword(const String& Password);
void StoreDefaultDbPassword(const String& KeyPath, const String& Password);

// Removes the configured password (nothing when none is configured).
void ClearDefaultDbPassword(const String& KeyPath);
