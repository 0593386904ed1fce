// A whole demo run through the installer's window, on a sample installation built at each
// scale asked for (default 25, 100 and 1300: about 11 MB, 40 MB and 500 MB, a hotel's size),
// beside the system's copy (CopyFileW) of what the run has to move at the least: the
// production data file twice (backup and restore) and the program folder once. Prints the
// times, their ratio, the time per MB and each step's share.
//   bench_demo_run [scale ...]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "InstallerWindow.h"
#include "SampleInstallation.h"
#include "WinHandles.h"

namespace {

namespace fs = std::filesystem;

double Now()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

void CopyFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (e.is_directory())
            CopyFolder(e.path(), to / e.path().filename());
        else
            CopyFileW(e.path().wstring().c_str(), (to / e.path().filename()).wstring().c_str(), FALSE);
    }
}

// The demo folder the installer's window proposes, under drive C.
const wchar_t* const DemoFolder = L"Hotel\\Demo\\ExeFiles";

struct Step {
    std::wstring line;
    double at;
};

bool RunOnce(int scale)
{
    sample::SampleOptions options;
    options.scale = scale;
    options.rebuild = true;
    const sample::SampleLayout layout = sample::LayoutOf(options);
    double start = Now();
    sample::BuildSampleInstallation(options);
    const double build = Now() - start;
    const fs::path data = fs::path(layout.serverFolder) / (std::string(sample::SampleDatabases()[0].name) + ".mdf");
    const double megabytes = double(fs::file_size(data)) / 1048576.0;
    std::printf("scale %d: sample built in %.2f s, production data file %.1f MB\n", scale, build, megabytes);

    const fs::path copies = fs::path(layout.programFolder).parent_path() / "BenchCopies";
    fs::remove_all(copies);
    fs::create_directories(copies);
    start = Now();
    CopyFileW(data.wstring().c_str(), (copies / "first.mdf").wstring().c_str(), FALSE);
    CopyFileW(data.wstring().c_str(), (copies / "second.mdf").wstring().c_str(), FALSE);
    CopyFolder(layout.programFolder, copies / "Program");
    const double copy = Now() - start;
    fs::remove_all(copies);
    // The run moves an earlier demo folder to the user's recycle bin, outside the build: each
    // run starts without one, so that nothing piles up there.
    fs::remove_all(fs::path(options.driveC) / DemoFolder);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + layout.programFolder + L"\\DemoInstaller.exe\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, layout.programFolder.c_str(),
                        &startup, &process)) {
        std::printf("cannot start %ls\n", command.c_str());
        return false;
    }
    const TKernelHandle thread(process.hThread), running(process.hProcess);
    std::vector<Step> steps;
    const drive::RunResult run = drive::RunThroughWindow(3600 * 1000, [&](double at, const std::wstring& line) {
        steps.push_back({line, at});
    });
    if (HWND form = FindWindowW(nullptr, drive::InstallerCaption)) PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(running.Get(), 20000) != WAIT_OBJECT_0) TerminateProcess(running.Get(), 1);
    if (!run.finished) {
        std::printf("the run did not finish: %ls\n", run.problem.c_str());
        return false;
    }
    std::printf("scale %d: whole run %.2f s, CopyFileW baseline %.3f s, ratio %.2f x, %.1f ms per MB\n", scale,
                run.seconds, copy, run.seconds / copy, 1000.0 * run.seconds / megabytes);
    // A line is written as its step starts and seen when the installer next answers, as the
    // step has ended: the time between two lines seen is the later one's step.
    for (size_t k = 0; k < steps.size(); ++k) {
        const double took = steps[k].at - (k > 0 ? steps[k - 1].at : 0.0);
        std::printf("    %7.3f s %5.1f %%  %ls\n", took, 100.0 * took / run.seconds, steps[k].line.c_str());
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> scales;
    for (int i = 1; i < argc; ++i) scales.push_back(int(std::wcstol(argv[i], nullptr, 10)));
    if (scales.empty()) scales = {25, 100, 1300};
    try {
        for (int scale : scales)
            if (scale < 1 || !RunOnce(scale)) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_demo_run: %s\n", e.what());
        return 1;
    }
    return 0;
}
