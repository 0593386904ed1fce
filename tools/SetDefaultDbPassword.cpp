// Stores the installation's default database password for the current Windows user:
//   SetDefaultDbPassword
// The password comes from the environment variable QUORVEL_DB_PASSWORD when it is set;
// otherwise the program asks for it twice on the console without showing what is typed, or
// reads one line from its standard input when that is not a console. It never takes the
// password from the command line, where other users' process lists would show it, and never
// writes it anywhere but into the protected registry value.
#include <windows.h>

#include "DefaultDbPassword.h"
#include "PasswordPrompt.h"

namespace {

constexpr wchar_t PasswordVariable[] = L"QUORVEL_DB_PASSWORD";

bool TryReadVariable(String& password)
{
    const DWORD length = GetEnvironmentVariableW(PasswordVariable, nullptr, 0);
    if (length == 0) return false;
    password.assign(length, L'\0');
    password.resize(GetEnvironmentVariableW(PasswordVariable, password.data(), length));
    return true;
}

}  // namespace

int wmain(int argc, wchar_t**)
{
    if (argc > 1) {
        SayToOperator(
            L"usage: SetDefaultDbPassword\n"
            L"Stores the default database password of the current Windows user. The password is\n"
            L"asked for on the console, or taken from the environment variable QUORVEL_DB_PASSWORD;\n"
            L"it is never given on the command line.\n");
        return 2;
    }
    String password;
    if (!TryReadVariable(password) &&
        !TryAskForPassword(L"SetDefaultDbPassword", L"Default database password: ", password)) {
        WipePassword(password);
        return 1;
    }
    try {
        StoreDefaultDbPassword(password);
    } catch (const Exception& e) {
        WipePassword(password);
        SayToOperator(L"SetDefaultDbPassword: " + e.Message() + L"\n");
        return 1;
    }
    WipePassword(password);
    SayToOperator(L"The default database password is stored for this Windows user under HKEY_CURRENT_USER\\" +
                  DefaultDbPasswordKeyPath() + L".\n");
    return 0;
}
