// A whole demo run through the installer's window, on a sample installation built at each
// scale asked for (default 25, 100 and 1300: about 11 MB, 40 MB and 500 MB, a hotel's size),
// beside what the run has to do at the least, measured in the same run: the system's copy
// (CopyFileW) of the production data file twice (backup and restore) and of the program folder
// once, and plain SQLite running the demo-settings and clean-up statements on a copy of the
// production data file. The copies are timed once more flushed to disk (the durable copies).
// Prints the times, the ratios and each step's time, and for scripts/bench its result lines.
//   bench_demo_run [scale ...]
#include <windows.h>

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>
#include <utility>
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

// The engine's text collation as far as the statements below need it: case ignored, trailing
// blanks ignored.
int CompareText(void*, int leftLength, const void* left, int rightLength, const void* right)
{
    auto l = static_cast<const unsigned char*>(left), r = static_cast<const unsigned char*>(right);
    while (leftLength > 0 && l[leftLength - 1] == ' ') --leftLength;
    while (rightLength > 0 && r[rightLength - 1] == ' ') --rightLength;
    for (int k = 0; k < leftLength && k < rightLength; ++k) {
        const int a = std::tolower(l[k]), b = std::tolower(r[k]);
        if (a != b) return a < b ? -1 : 1;
    }
    return leftLength == rightLength ? 0 : leftLength < rightLength ? -1 : 1;
}

// The day a month before today as yyyymmdd, the last of its month where that day is missing:
// the clean-up's cut-off with its setting at one month, as the run sets it.
std::string MonthAgo()
{
    using namespace std::chrono;
    const year_month_day today(floor<days>(system_clock::now()));
    year_month_day before = today - months(1);
    if (!before.ok()) before = year_month_day_last(before.year(), month_day_last(before.month()));
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02u%02u", int(before.year()), unsigned(before.month()),
                  unsigned(before.day()));
    return text;
}

// The demo-settings statements of a hotel outside Sweden and the six clean-up kinds (each: its
// setting set to one month, then its delete), in SQLite's words, as the run issues them: one
// transaction each. Returns each statement group's time.
std::vector<std::pair<std::string, double>> TimePlainSqlite(const fs::path& file)
{
    std::vector<std::pair<std::string, double>> times;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        std::printf("sqlite: cannot open %s\n", file.string().c_str());
        sqlite3_close(db);
        return times;
    }
    sqlite3_create_collation(db, "qv_text", SQLITE_UTF8, nullptr, CompareText);
    auto run = [&](const std::string& what, const std::string& sql) {
        const double start = Now();
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::printf("sqlite: %s: %s\n", what.c_str(), error ? error : "?");
            sqlite3_free(error);
        }
        times.emplace_back(what, Now() - start);
    };
    std::string settings;
    for (const auto& [key, value] :
         std::vector<std::pair<const char*, const char*>>{{"NoBackupCheck", "0"},
                                                          {"FreeDiscSpaceDrive", "-1"},
                                                          {"CheckDatabaseProblems", "0"},
                                                          {"DemoHotel", "1"},
                                                          {"HotelName", "DemoHotel"},
                                                          {"MSSQLBackupJobID", ""},
                                                          {"MSSQLBackupAfterJobID", ""},
                                                          {"Email_SendMessage", "0"},
                                                          {"EMail_Disabled", "1"},
                                                          {"FaxServiceIP", ""},
                                                          {"ExportPathBookkeepingDay", ""},
                                                          {"ExportPathDebitorDay", ""},
                                                          {"ExportPathBookkeepingPeriod", ""},
                                                          {"ExportPathDebitorPeriod", ""},
                                                          {"InterFaceControlCheckEnabled", "0"},
                                                          {"ImportSMSFilesInNightAudit", "NULL"},
                                                          {"EconomySystem", "None"},
                                                          {"CreditCardInterFace", "0"},
                                                          {"HeatSystemEnabled", "0"},
                                                          {"HeatSystemFilepath", ""},
                                                          {"HeatSystemWare", ""},
                                                          {"HeatSystemInputfile", ""},
                                                          {"EInvoiceFilePath", ""},
                                                          {"NightAuditOnScreen", "0"},
                                                          {"QuorvelOnlineFTPIPAddress", ""},
                                                          {"BillExportOIOXML", "0"}})
        settings += std::string("UPDATE HotelSetup SET KeyValue = '") + value + "' WHERE SearchKey = '" + key + "';";
    run("demo settings",
        settings +
            "UPDATE Terminals SET NightAuditRunning = 0 WHERE NightAuditRunning = 1;"
            "UPDATE Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen';"
            "UPDATE Customer SET LastName = 'DEMO ' || LastName WHERE CustomerTypeNumber = 7 AND HotelNumber >= 0;"
            "DELETE FROM Interfaces;");
    const std::string cutoff = MonthAgo();
    char before[16], day[32];
    std::snprintf(before, sizeof before, "'%s'", cutoff.c_str());
    std::snprintf(day, sizeof day, "'%.4s-%.2s-%.2s 00:00:00.000'", cutoff.c_str(), cutoff.c_str() + 4,
                  cutoff.c_str() + 6);
    const std::pair<const char*, std::string> kinds[] = {
        {"KeepMonthReservations", std::string("DELETE FROM Reservations WHERE DepartureDate < ") + before},
        {"KeepMonthFolios", "DELETE FROM Folios WHERE OpenFolio = 0 AND ReferenceNumber > 0 AND ReferenceNumber NOT IN "
                            "(SELECT ReferenceNumber FROM Reservations WHERE DepartureDate >= " +
                                std::string(before) + ")"},
        {"KeepMonthFollowups", std::string("DELETE FROM FollowUp WHERE [Date] < ") + day},
        {"KeepMonthProducts",
         std::string("DELETE FROM Products WHERE ProductEndDate <> '' AND ProductEndDate < ") + before},
        {"KeepMonthAllotments", std::string("DELETE FROM Allotments WHERE EndDate < ") + before},
        {"KeepCustomerMonths",
         std::string("DELETE FROM Customer WHERE MARKASDELETED <> 0 AND DeletedDate <> '' AND DeletedDate < ") +
             before},
    };
    for (const auto& [setting, del] : kinds)
        run(setting, std::string("UPDATE HotelSetup SET KeyValue = '1' WHERE SearchKey = '") + setting + "';" + del);
    sqlite3_close(db);
    return times;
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

    // The baseline, measured beside the run: the copies, the durable copies, and plain SQLite's
    // statements on the first copy.
    const fs::path copies = fs::path(layout.programFolder).parent_path() / "BenchCopies";
    fs::remove_all(copies);
    fs::create_directories(copies);
    const double copy = TimeCopies(data, layout.programFolder, copies, false);
    fs::remove_all(copies / "second.mdf");
    fs::remove_all(copies / "Program");
    const auto statements = TimePlainSqlite(copies / "first.mdf");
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
    if (HWND form = FindWindowW(nullptr, drive::InstallerCaption)) PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(running.Get(), 20000) != WAIT_OBJECT_0) TerminateProcess(running.Get(), 1);
    if (!run.finished) {
        std::printf("the run did not finish: %ls\n", run.problem.c_str());
        return false;
    }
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
    // The goals: at the hotel's size at most 1.5 times the baseline, the smallest under 3 s.
    std::printf("result: demo-run-%d %.3f %s\n", scale, run.seconds / baseline, scale == 1300 ? "<=1.5" : "-");
    std::printf("result: demo-run-%d-durable %.3f -\n", scale, run.seconds / (durable + sqlite));
    std::printf("result: demo-run-%d-run-s %.3f %s\n", scale, run.seconds, scale == 25 ? "<3" : "-");
    std::printf("result: demo-run-%d-copies-s %.3f -\n", scale, copy);
    std::printf("result: demo-run-%d-durable-copies-s %.3f -\n", scale, durable);
    std::printf("result: demo-run-%d-plain-sqlite-s %.3f -\n", scale, sqlite);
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
