#pragma once
// A program the test starts as a process of its own, killed when it is let go of: by default the
// engine's probe program (engine_probe, beside the test program) in one of its modes (see
// tests/engine/engine_probe.cpp).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "WinHandles.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

class ProbeProcess {
public:
    // The probe with these arguments (the mode first); none of them holds a double quote.
    explicit ProbeProcess(const std::vector<std::string>& args) : ProbeProcess(ProbeProgram().string(), args) {}
    // Another program with these arguments.
    ProbeProcess(const std::string& program, const std::vector<std::string>& args)
    {
#ifdef _WIN32
        std::string cmd = "\"" + program + "\"";
        for (const auto& a : args) cmd += " \"" + a + "\"";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            process_.Reset(pi.hProcess);
            TKernelHandle thread(pi.hThread);
        }
#else
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            execv(program.c_str(), argv.data());
            _exit(127);
        }
#endif
    }
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;
    ~ProbeProcess() { Kill(); }

    bool Started() const
    {
#ifdef _WIN32
        return static_cast<bool>(process_);
#else
        return pid_ > 0;
#endif
    }

    // Its exit code once it has ended, waiting up to `limit`; nothing while it still runs.
    std::optional<int> Wait(std::chrono::milliseconds limit)
    {
        if (exitCode_) return exitCode_;
#ifdef _WIN32
        DWORD code = 0;
        if (process_ && WaitForSingleObject(process_.Get(), static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(process_.Get(), &code)) {
            exitCode_ = static_cast<int>(code);
            process_.Reset();
        }
#else
        const auto until = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                pid_ = 0;
                break;
            }
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
#endif
        return exitCode_;
    }

    // Kills it; false when it had ended before.
    bool Kill()
    {
#ifdef _WIN32
        if (!process_) return false;
        const bool running = WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
        TerminateProcess(process_.Get(), 9);
        WaitForSingleObject(process_.Get(), INFINITE);
        process_.Reset();
        return running;
#else
        if (pid_ <= 0) return false;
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
    std::optional<int> exitCode_;
};
