// A terminal-services library for tests: it answers the client name from the environment
// variable FAKE_WTS_CLIENT (the call fails when the variable is not set) and counts the
// buffers handed out and released.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {
long outstanding = 0;
}

extern "C" __declspec(dllexport) BOOL WINAPI
    WTSQuerySessionInformationW(HANDLE server, DWORD session, int infoClass, LPWSTR* buffer, DWORD* bytes)
{
    if (server != nullptr || session != static_cast<DWORD>(-1) || infoClass != 10) return FALSE;
    wchar_t name[64];
    DWORD length = GetEnvironmentVariableW(L"FAKE_WTS_CLIENT", name, 64);
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return FALSE;
    if (length >= 64) return FALSE;
    auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    std::memcpy(copy, name, length * sizeof(wchar_t));
    copy[length] = L'\0';
    *buffer = copy;
    *bytes = (length + 1) * sizeof(wchar_t);
    ++outstanding;
    return TRUE;
}

extern "C" __declspec(dllexport) void WINAPI WTSFreeMemory(void* memory)
{
    std::free(memory);
    --outstanding;
}

extern "C" __declspec(dllexport) long FakeServicesOutstandingBuffers() { return outstanding; }
