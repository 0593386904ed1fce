#pragma once
// The engine's probe program (engine_probe.cpp) started as a process of its own, for the tests
// that kill it in the middle of its work.
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "WinHandles.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif


// The probe program beside this test program.
inline std::filesystem::path ProbeProgram()
{
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).parent_path() / L"engine_probe.exe";
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "engine_probe";
#endif
}

// The probe in one of its modes on a server folder, until killed.
class ProbeChild {
public:
    ProbeChild(const std::string& mode, const std::string& folder)
    {
        const std::filesystem::path probe = ProbeProgram();
#ifdef _WIN32
        std::string cmd = "\"" + probe.string() + "\" " + mode + " \"" + folder + "\"";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            process_.Reset(pi.hProcess);
            TKernelHandle thread(pi.hThread);
        }
#else
        const std::string program = probe.string();
        pid_ = fork();
        if (pid_ == 0) {
            char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(mode.c_str()),
                            const_cast<char*>(folder.c_str()), nullptr};
            execv(program.c_str(), args);
            _exit(127);
        }
#endif
    }
    ~ProbeChild() { Kill(); }
    bool Started() const
    {
#ifdef _WIN32
        return static_cast<bool>(process_);
#else
        return pid_ > 0;
#endif
    }
    // Kills the child; false when it had ended before, which a child working until killed never does.
    bool Kill()
    {
#ifdef _WIN32
        if (!process_) return true;
        const bool running = WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
        TerminateProcess(process_.Get(), 9);
        WaitForSingleObject(process_.Get(), INFINITE);
        process_.Reset();
        return running;
#else
        if (pid_ <= 0) return true;
        const bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
        if (running) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
        return running;
#endif
    }

private:
#ifdef _WIN32
    TKernelHandle process_;
#else
    pid_t pid_ = 0;
#endif
};

