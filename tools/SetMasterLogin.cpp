// Stores the installation's master login for every Windows user of this machine:
//   SetMasterLogin <user name>
// The password is asked for twice on the console without showing what is typed, or read as one
// line from the standard input when that is not a console; it is never taken from the command
// line. What is stored under HKEY_LOCAL_MACHINE is the user name and a salted hash of the
// password, so writing it needs an administrator.
#include <windows.h>

#include "MasterLogin.h"
#include "PasswordPrompt.h"

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2 || argv[1][0] == L'\0') {
        SayToOperator(
            L"usage: SetMasterLogin <user name>\n"
            L"Stores the master login of this installation under HKEY_LOCAL_MACHINE (run it as an\n"
            L"administrator). The password is asked for on the console or read from the standard\n"
            L"input; it is never given on the command line.\n");
        return 2;
    }
    const String userName = argv[1];
    String password;
    if (!TryAskForPassword(L"SetMasterLogin", L"Master password for " + userName + L": ", password)) {
        WipePassword(password);
        return 1;
    }
    if (password.empty()) {
        SayToOperator(L"SetMasterLogin: the master password must not be empty; nothing was stored\n");
        return 1;
    }
    try {
        StoreMasterLogin(MasterLoginKey, userName, password);
    } catch (const ECodeException& e) {
        WipePassword(password);
        SayToOperator(L"SetMasterLogin: " + e.Message() + L"\n");
        if (e.ErrorCode() == ERROR_ACCESS_DENIED)
            SayToOperator(L"SetMasterLogin: run it as an administrator to write under HKEY_LOCAL_MACHINE\n");
        return 1;
    } catch (const Exception& e) {
        WipePassword(password);
        SayToOperator(L"SetMasterLogin: " + e.Message() + L"\n");
        return 1;
    }
    WipePassword(password);
    SayToOperator(L"The master login " + userName + L" is stored under HKEY_LOCAL_MACHINE\\" + String(MasterLoginKey) +
                  L".\n");
    return 0;
}
