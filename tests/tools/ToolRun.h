/*
 * Wires a child process to two pipes, one for its input and one for both output streams, and
 * drains the output before reading the exit code.
 */
#pragma once
// Runs one of the operator's tools beside the test program, with the given arguments and
// standard input, and collects what it prints. Its environment is the test's.
#include "SysUtils.h"
#include "WinHandles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

struct TToolRun {
    // Stays 99 when the tool could not be started.
    DWORD ExitCode = 99;
    std::string Output;  // standard output and standard error
};

inline TToolRun RunTool(const String& program, const String& arguments, const std::string& input)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    TKernelHandle inRead, inWrite, outRead, outWrite;
    EXPECT_TRUE(CreatePipe(inRead.Put(), inWrite.Put(), &inheritable, 0));
    EXPECT_TRUE(CreatePipe(outRead.Put(), outWrite.Put(), &inheritable, 0));
    // If the child inherited the write end of its own input, it would never see that input end.
    SetHandleInformation(inWrite.Get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.Get();
    startup.hStdOutput = outWrite.Get();
    startup.hStdError = outWrite.Get();
    // The arguments follow the closing quote directly, so they bring their own leading blank, as
    // in L" ToolMaster".
    String commandLine = L"\"" + ExtractFilePath(ParamStr(0)) + program + L"\"" + arguments;
    PROCESS_INFORMATION process{};
    TToolRun run;
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
    EXPECT_TRUE(started) << GetLastError();
    // While a copy of outWrite stayed open here, the read loop below would never see the output
    // end.
    inRead.Reset();
    outWrite.Reset();
    if (started) {
        const TKernelHandle thread(process.hThread), running(process.hProcess);
        DWORD written = 0;
        WriteFile(inWrite.Get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        // Ends the tool's input; after an empty input it meets end of file at once.
        inWrite.Reset();
        char chunk[256];
        DWORD read = 0;
        while (ReadFile(outRead.Get(), chunk, sizeof(chunk), &read, nullptr) && read > 0)
            run.Output.append(chunk, read);
        // If 60 s pass without an exit, the code read next is STILL_ACTIVE (259).
        WaitForSingleObject(running.Get(), 60000);
        GetExitCodeProcess(running.Get(), &run.ExitCode);
    }
    return run;
}
