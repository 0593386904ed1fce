// Stores the installation's default database password for the current Windows user:
//   SetDefaultDbPassword
// The password comes from the environment variable QUORVEL_DB_PASSWORD when it is set;
// otherwise the program asks for it twice on the console without showing what is typed, or
// reads one line from its standard input when that is not a console. It never takes the
// password from the command line, where other users' process lists would show it, and never
// writes it anywhere but into the protected registry value.
#include <windows.h>

#include <cstdio>
#include <string>

#include "DefaultDbPassword.h"

namespace {

constexpr wchar_t PasswordVariable[] = L"QUORVEL_DB_PASSWORD";

void Say(const String& text)
{
    std::fputws(text.c_str(), stderr);
    std::fflush(stderr);
}

// Wipes a text that held the password.
void Wipe(String& text)
{
    if (!text.empty()) SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    text.clear();
}

bool TryReadVariable(String& password)
{
    const DWORD length = GetEnvironmentVariableW(PasswordVariable, nullptr, 0);
    if (length == 0) return false;
    password.assign(length, L'\0');
    password.resize(GetEnvironmentVariableW(PasswordVariable, password.data(), length));
    return true;
}

// One line typed on the console with echo off; false when the console cannot be read.
bool TryReadHidden(HANDLE console, const String& prompt, String& line)
{
    DWORD mode = 0;
    GetConsoleMode(console, &mode);
    SetConsoleMode(console, (mode & ~ENABLE_ECHO_INPUT) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
    Say(prompt);
    line.clear();
    bool ok = true;
    for (;;) {
        wchar_t c = 0;
        DWORD read = 0;
        if (!ReadConsoleW(console, &c, 1, &read, nullptr) || read == 0) {
            ok = false;
            break;
        }
        if (c == L'\n') break;
        if (c != L'\r') line += c;
    }
    SetConsoleMode(console, mode);
    Say(L"\n");
    return ok;
}

// The first line of a redirected standard input.
bool TryReadLine(HANDLE input, String& line)
{
    std::string bytes;
    char c = 0;
    DWORD read = 0;
    while (ReadFile(input, &c, 1, &read, nullptr) && read == 1 && c != '\n')
        if (c != '\r') bytes += c;
    const bool any = !bytes.empty() || read == 1;
    line.assign(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), line.data(),
                        static_cast<int>(line.size()));
    if (!bytes.empty()) SecureZeroMemory(bytes.data(), bytes.size());
    return any;
}

// The password as the operator gives it; false (with a message) when none was given.
bool TryAskForPassword(String& password)
{
    if (TryReadVariable(password)) return true;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode)) {
        if (TryReadLine(input, password)) return true;
        Say(L"SetDefaultDbPassword: no password on the standard input\n");
        return false;
    }
    String again;
    const bool read = TryReadHidden(input, L"Default database password: ", password) &&
                      TryReadHidden(input, L"Type it again: ", again);
    const bool same = read && password == again;
    Wipe(again);
    if (!read)
        Say(L"SetDefaultDbPassword: the console could not be read\n");
    else if (!same)
        Say(L"SetDefaultDbPassword: the two passwords differ; nothing was stored\n");
    return same;
}

}  // namespace

int wmain(int argc, wchar_t**)
{
    if (argc > 1) {
        Say(L"usage: SetDefaultDbPassword\n"
            L"Stores the default database password of the current Windows user. The password is\n"
            L"asked for on the console, or taken from the environment variable QUORVEL_DB_PASSWORD;\n"
            L"it is never given on the command line.\n");
        return 2;
    }
    String password;
    if (!TryAskForPassword(password)) {
        Wipe(password);
        return 1;
    }
    try {
        StoreDefaultDbPassword(password);
    } catch (const Exception& e) {
        Wipe(password);
        Say(L"SetDefaultDbPassword: " + e.Message() + L"\n");
        return 1;
    }
    Wipe(password);
    Say(L"The default database password is stored for this Windows user under HKEY_CURRENT_USER\\" +
        DefaultDbPasswordKeyPath() + L".\n");
    return 0;
}
