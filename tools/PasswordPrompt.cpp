#include "PasswordPrompt.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// One line typed on the console with echo off; false when the console cannot be read.
bool TryReadHidden(HANDLE console, const String& prompt, String& line)
{
    DWORD mode = 0;
    GetConsoleMode(console, &mode);
    SetConsoleMode(console, (mode & ~ENABLE_ECHO_INPUT) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
    SayToOperator(prompt);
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
    SayToOperator(L"\n");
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

}  // namespace

void SayToOperator(const String& AText)
{
    std::fputws(AText.c_str(), stderr);
    std::fflush(stderr);
}

void WipePassword(String& AText)
{
    if (!AText.empty()) SecureZeroMemory(AText.data(), AText.size() * sizeof(wchar_t));
    AText.clear();
}

bool TryAskForPassword(const String& AToolName, const String& APrompt, String& APassword)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(input, &mode)) {
        if (TryReadLine(input, APassword)) return true;
        SayToOperator(AToolName + L": no password on the standard input\n");
        return false;
    }
    String again;
    const bool read = TryReadHidden(input, APrompt, APassword) && TryReadHidden(input, L"Type it again: ", again);
    const bool same = read && APassword == again;
    WipePassword(again);
    if (!read)
        SayToOperator(AToolName + L": the console could not be read\n");
    else if (!same)
        SayToOperator(AToolName + L": the two passwords differ; nothing was stored\n");
    return same;
}
