#pragma once
// The login values a program of the suite is started with, and the last login of a database and
// terminal kept in the registry. The session (TLoginSMX) reads and writes them through these.
#include "PersonelKL.h"
#include "PersonelTL.h"

#include <vector>

// The last successful login as the registry keeps it; -1 and empty where nothing is kept.
struct TLastLogin {
    String UserName;
    String Password;
    int PK_Department = -1;
    int HotelNumber = -1;
};

// The key of the last login below HKEY_CURRENT_USER: "Software\Quorvel\<database>\<terminal>".
String LastLoginKeyPath(const String& ADatabaseName, const String& ATerminal);
// Reads each value on its own: one that is missing or unreadable keeps its empty value without
// affecting the others, and a key that cannot be opened gives them all. A password kept as text
// (an older form) is taken as it stands.
TLastLogin ReadLastLogin(const String& AKeyPath);
// Opens the key, creating it when missing, and writes the password protected for the current
// user, then the name, the department and the hotel. A failure of the protection or of a write
// raises; when the key can be neither opened nor created nothing is written.
void WriteLastLogin(const String& AKeyPath, const TLastLogin& ALogin);
// The session writes the last login through a replaceable writer, WriteLastLogin unless one is
// set (a test sets one that fails); nil puts WriteLastLogin back.
using TLastLoginWriter = void (*)(const String& AKeyPath, const TLastLogin& ALogin);
void SetLastLoginWriter(TLastLoginWriter AWriter);
TLastLoginWriter LastLoginWriter();

// The program's arguments: ParamStr(1) onwards.
std::vector<String> CommandLineArgs();
// Whether Args hold login parameters: there is no first argument, it is blank, or it begins
// with a switch sign ("/" or "-").
bool IsLoginParameterFormat(const std::vector<String>& Args);

// Gives the record the effect of one parameter with its value (the flags ignore the value).
void UpdateLoginInfo(TLoginInfo& LoginInfo, TLoginParam AParam, const String& AValue);

// Seeds the record with ALast, then applies the arguments in order, a later one overriding an
// earlier one. Arguments without a switch sign and unknown parameters are logged, by position and
// the text before the colon, and skipped; an empty value keeps what was there. The remembered
// password stays only while the user is the remembered one. False when an argument lacks a
// switch sign. An unreadable RunScheduled value raises EConvertError.
bool ReadLoginParams(const std::vector<String>& Args, const TLastLogin& ALast, TLoginInfo& LoginInfo);

// One command-line argument "/" + name + ":" + value, in double quotes when it holds a blank or a
// tab, so that ParamStr gives it back whole. A value with a double quote, which no argument can
// carry unchanged, raises EQuorvelException naming the parameter.
String FormatLoginParam(TLoginParam AParam, const String& AValue);
