// A whole demo run through the installer's window, on a sample installation built at each
// scale asked for (default 25, 100 and 1300: about 11 MB, 40 MB and 500 MB, a hotel's size),
// beside what the run has to do at the least, measured in the same run: the system's copy
// (CopyFileW) of the production data file twice (backup and restore) and of the program folder
// once, and plain SQLite running the demo-settings and clean-up statements on a copy of the
// production data file. The copies are timed once more flushed to disk (the durable copies).
// Prints the times, the ratios and each step's time, and for scripts/bench its result lines.
//   bench_demo_run [scale ...]
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FolderClaim.h"
#include "InstallerWindow.h"
#include "PlainSqliteFloor.h"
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

// The system's copy of a file; a durable copy is on disk when it returns.
void CopyOne(const fs::path& from, const fs::path& to, bool durable)
{
    CopyFileW(from.wstring().c_str(), to.wstring().c_str(), FALSE);
    if (!durable) return;
    const TKernelHandle file(
        CreateFileW(to.wstring().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    FlushFileBuffers(file.Get());
}

void CopyFolder(const fs::path& from, const fs::path& to, bool durable)
{
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (e.is_directory())
            CopyFolder(e.path(), to / e.path().filename(), durable);
        else
            CopyOne(e.path(), to / e.path().filename(), durable);
    }
}

// What the run copies at the least: the data file twice and the program folder once.
double TimeCopies(const fs::path& data, const fs::path& programFolder, const fs::path& to, bool durable)
{
    const double start = Now();
    CopyOne(data, to / "first.mdf", durable);
    CopyOne(data, to / "second.mdf", durable);
    CopyFolder(programFolder, to / "Program", durable);
    return Now() - start;
}

// The most memory a process has held, in MB (0 when it cannot be asked).
double PeakMegabytes(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.PeakWorkingSetSize / 1048576.0 : 0.0;
}

// The same of the server process the installer started (the one qvserver.exe running).
double ServerPeakMegabytes()
{
    double peak = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"qvserver.exe") != 0) continue;
        if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.th32ProcessID)) {
            peak = std::max(peak, PeakMegabytes(process));
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return peak;
}

// The demo folder the installer's window proposes, under drive C.
const wchar_t* const DemoFolder = L"Hotel\\Demo\\ExeFiles";

struct Step {
    std::wstring line;
    double at;
};

// A whole run at a scale: false when it did not finish. `peak` (when given) hears the most
// memory the installer and its server process held, in MB; `report` prints the run's figures.
bool RunOnce(int scale, double* peak, bool report = true)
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

    // The baseline, measured beside the run: the copies, the durable copies, and plain SQLite's
    // statements on the first copy.
    const fs::path copies = fs::path(layout.programFolder).parent_path() / "BenchCopies";
    fs::remove_all(copies);
    fs::create_directories(copies);
    const double copy = TimeCopies(data, layout.programFolder, copies, false);
    fs::remove_all(copies / "second.mdf");
    fs::remove_all(copies / "Program");
    const auto statements = bench::TimePlainSqlite(copies / "first.mdf");
    double sqlite = 0;
    for (const auto& [what, seconds] : statements) sqlite += seconds;
    fs::remove_all(copies);
    fs::create_directories(copies);
    const double durable = TimeCopies(data, layout.programFolder, copies, true);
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
    const drive::RunResult run = drive::RunThroughWindow(3600 * 1000, {}, [&](double at, const std::wstring& line) {
        steps.push_back({line, at});
    });
    // The peaks while both processes still run (the server ends with the installer).
    const double installerPeak = PeakMegabytes(running.Get()), serverPeak = ServerPeakMegabytes();
    if (HWND form = FindWindowW(nullptr, drive::InstallerCaption)) PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(running.Get(), 20000) != WAIT_OBJECT_0) TerminateProcess(running.Get(), 1);
    // The server process the installer started ends with the run.
    server::StopServer(StringToUtf8(layout.serverFolder));
    if (!run.finished) {
        std::printf("the run did not finish: %ls\n", run.problem.c_str());
        return false;
    }
    if (peak) *peak = installerPeak + serverPeak;
    if (!report) return true;
    const double baseline = copy + sqlite;
    std::printf("scale %d: whole run %.2f s; copies %.3f s (durable %.3f s), plain SQLite %.3f s; "
                "ratio %.2f x (durable %.2f x), %.1f ms per MB\n",
                scale, run.seconds, copy, durable, sqlite, run.seconds / baseline, run.seconds / (durable + sqlite),
                1000.0 * run.seconds / megabytes);
    // A line is written as its step starts and seen when the installer next answers, as the
    // step has ended: the time between two lines seen is the later one's step.
    std::vector<Step> grouped;
    for (size_t k = 0; k < steps.size(); ++k) {
        const double took = steps[k].at - (k > 0 ? steps[k - 1].at : 0.0);
        std::printf("    %7.3f s %5.1f %%  %ls\n", took, 100.0 * took / run.seconds, steps[k].line.c_str());
        // For scripts/bench, a clean-up kind's statements count to its step, and a step's name
        // leaves out the time of day.
        const std::wstring& line = steps[k].line;
        if (!grouped.empty() && (line.rfind(L"SQL: ", 0) == 0 || line.rfind(L"EXEC ", 0) == 0)) {
            grouped.back().at += took;
        } else {
            const size_t at = line.find(L" at ");
            grouped.push_back({at != std::wstring::npos && at + 4 < line.size() && std::iswdigit(line[at + 4])
                                   ? line.substr(0, at)
                                   : line,
                               took});
        }
    }
    for (const Step& step : grouped) std::printf("step: demo-run-%d %.3f %ls\n", scale, step.at, step.line.c_str());
    for (const auto& [what, seconds] : statements)
        std::printf("step: demo-run-%d %.3f plain SQLite: %s\n", scale, seconds, what.c_str());
    // The goals: at the hotel's size at most 1.3 times the baseline, the smallest under 3 s.
    std::printf("result: demo-run-%d %.3f %s\n", scale, run.seconds / baseline, scale == 1300 ? "<=1.3" : "-");
    std::printf("result: demo-run-%d-durable %.3f -\n", scale, run.seconds / (durable + sqlite));
    std::printf("result: demo-run-%d-run-s %.3f %s\n", scale, run.seconds, scale == 25 ? "<3" : "-");
    std::printf("result: demo-run-%d-copies-s %.3f -\n", scale, copy);
    std::printf("result: demo-run-%d-durable-copies-s %.3f -\n", scale, durable);
    std::printf("result: demo-run-%d-plain-sqlite-s %.3f -\n", scale, sqlite);
    std::printf("scale %d: the most memory held: %.1f MB by the installer, %.1f MB by its server\n", scale,
                installerPeak, serverPeak);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> scales;
    for (int i = 1; i < argc; ++i) scales.push_back(int(std::wcstol(argv[i], nullptr, 10)));
    if (scales.empty()) scales = {25, 100, 1300};
    try {
        // The memory of the run at the hotel's size is held against the smallest run's: that one
        // runs first, unreported, when it is not asked for itself.
        double smallestPeak = 0;
        if (std::find(scales.begin(), scales.end(), 1300) != scales.end() &&
            std::find(scales.begin(), scales.end(), 25) == scales.end() && !RunOnce(25, &smallestPeak, false))
            return 1;
        for (int scale : scales) {
            double peak = 0;
            if (scale < 1 || !RunOnce(scale, &peak)) return 1;
            if (scale == 25) smallestPeak = peak;
            std::printf("result: demo-run-%d-peak-MB %.1f -\n", scale, peak);
            if (scale == 1300 && smallestPeak > 0)
                std::printf("result: demo-run-1300-peak-vs-25 %.3f <=1.2\n", peak / smallestPeak);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_demo_run: %s\n", e.what());
        return 1;
    }
    return 0;
}
