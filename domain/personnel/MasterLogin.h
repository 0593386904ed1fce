#pragma once
// The installation's master login: a user name and a salted one-way hash of the upper-case
// password under HKEY_LOCAL_MACHINE, set by an administrator and never built into the program.
// Nothing configured, or a hash that cannot be read, means there is no master login.
#include "PersonelTL.h"
#include "SysUtils.h"

// Where the master login lives under HKEY_LOCAL_MACHINE.
inline constexpr wchar_t MasterLoginKey[] = L"Software\\Quorvel\\MasterLogin";
inline constexpr wchar_t MasterLoginUserNameValue[] = L"UserName";
inline constexpr wchar_t MasterLoginPasswordHashValue[] = L"PasswordHash";

// The key the overloads without one use: MasterLoginKey. It is defined alone in
// MasterLoginKey.cpp, so that a test program can link a definition of its own and keep a master
// login apart from the installation's; nothing outside the program can move it elsewhere.
String MasterLoginKeyPath();

// Stores the user name and the hash of the password (a fresh salt each time); raises EOSError
// when the key cannot be written.
void StoreMasterLogin(const String& KeyPath, const String& UserName, const String& Password);
// Removes both values (nothing when none is configured).
void ClearMasterLogin(const String& KeyPath);

// The user name is the master user name (ordinal comparison, case ignored).
bool IsMasterLoginUserName(const String& KeyPath, const String& AUserName);
bool IsMasterLoginUserName(const String& AUserName);
// The password is the master password (its upper-case text hashed with the stored salt).
bool IsMasterLoginPassword(const String& KeyPath, const String& APassword);
bool IsMasterLoginPassword(const String& APassword);

// mlsFullMatch for the master user name (any case) with the master password, mlsUserNameMatch
// for the name with another password, mlsNoMatch otherwise.
TMasterLoginState CheckMasterLogin(const String& KeyPath, const String& AUserName, const String& APassword);
TMasterLoginState CheckMasterLogin(const String& AUserName, const String& APassword);
