// Backing up and restoring a large database beside a plain copy of its file, in one run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Server.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using bench::Run;

double Seconds(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A copy through a buffer, as a program copies a file without the system's help.
void CopyThroughBuffer(const fs::path& from, const fs::path& to)
{
    std::FILE* in = std::fopen(from.string().c_str(), "rb");
    std::FILE* out = std::fopen(to.string().c_str(), "wb");
    std::vector<char> buffer(4 << 20);
    for (size_t n; in && out && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
        std::fwrite(buffer.data(), 1, n, out);
    if (in) std::fclose(in);
    if (out) std::fclose(out);
}

// A copy through the buffer that is on the disk when it returns (FlushFileBuffers, fsync), as a
// restore's copy is when the restore reports success.
void DurableCopy(const fs::path& from, const fs::path& to)
{
    CopyThroughBuffer(from, to);
#ifdef _WIN32
    HANDLE h = CreateFileW(to.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        FlushFileBuffers(h);
        CloseHandle(h);
    }
#else
    std::FILE* f = std::fopen(to.string().c_str(), "r+b");
    if (f) {
        fsync(fileno(f));
        std::fclose(f);
    }
#endif
}

// The system's own copy of a file: CopyFileW on Windows, the standard library's elsewhere.
void SystemCopy(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    CopyFileW(from.wstring().c_str(), to.wstring().c_str(), FALSE);
#else
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
#endif
}

// The most memory the process has held so far, in MB.
double PeakMegabytes()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize / 1048576.0;
#else
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
    if (f) std::fclose(f);
    return kb / 1024.0;
#endif
}

std::string Literal(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

}  // namespace

int main(int argc, char** argv)
{
    int megabytes = argc > 1 ? std::atoi(argv[1]) : 500;
    fs::path folder = argc > 2
                          ? fs::path(argv[2])
                          : fs::temp_directory_path() / ("qv-backup-bench-" + std::to_string(std::random_device{}()));
    {
        const fs::path file = folder / "Big.mdf";
        const auto wanted = static_cast<uintmax_t>(megabytes) * 1048576;
        // A folder given keeps its database, so that later runs of the same size skip the filling.
        std::unique_ptr<engine::Server> server;
        if (argc <= 2 || !fs::exists(file) || fs::file_size(file) < wanted || fs::file_size(file) > 2 * wanted) {
            auto [fresh, s] = bench::FreshServer(folder, "Big");
            // Rows of about 1 KB until the file has the size asked for.
            Run(*s, "CREATE TABLE Filler (Id int IDENTITY(1,1) PRIMARY KEY, Payload varchar(1000))");
            std::string chunk =
                "BEGIN TRAN DECLARE @k int SET @k = 0 WHILE @k < 10000 BEGIN "
                "INSERT INTO Filler (Payload) VALUES (REPLICATE(CONVERT(varchar(20), NEWID()), 27)) SET @k = @k + 1 "
                "END COMMIT";
            while (fs::file_size(file) +
                       (fs::exists(folder / "Big.mdf-wal") ? fs::file_size(folder / "Big.mdf-wal") : 0) <
                   wanted)
                Run(*s, chunk);
            s.reset();
            fresh.reset();  // the log is merged into the file when the last connection closes
        }

        server = engine::Server::Open(folder.string());
        auto admin = server->Connect({"bench", "bench", "master", "bench", "bench"});
        std::string bak = (folder / "Big.bak").string();
        std::printf("database file: %.0f MB\n", fs::file_size(file) / 1048576.0);
        double copy = 1e9, buffered = 1e9, durable = 1e9, backup = 1e9, restore = 1e9;
        double peakBefore = PeakMegabytes(), peakAfterBackup = 0, peakAfterRestore = 0;
        for (int round = 0; round < 5; ++round) {
            fs::remove(folder / "copy.mdf");
            copy = std::min(copy, Seconds([&] { SystemCopy(file, folder / "copy.mdf"); }));
            buffered = std::min(buffered, Seconds([&] { CopyThroughBuffer(file, folder / "copy2.mdf"); }));
            durable = std::min(durable, Seconds([&] { DurableCopy(file, folder / "copy3.mdf"); }));
            backup = std::min(
                backup, Seconds([&] { Run(*admin, "BACKUP DATABASE Big TO DISK = " + Literal(bak) + " WITH INIT"); }));
            if (round == 0) peakAfterBackup = PeakMegabytes();
            restore = std::min(
                restore, Seconds([&] {
                    Run(*admin,
                        "RESTORE DATABASE Restored FROM DISK = " + Literal(bak) +
                            " WITH MOVE 'Big' TO 'Restored.mdf', MOVE 'Big_log' TO 'Restored_log.ldf', REPLACE");
                }));
            if (round == 0) peakAfterRestore = PeakMegabytes();
        }
        std::printf("peak memory: %.1f MB before the first backup, %.1f MB after it, %.1f MB after the first restore\n",
                    peakBefore, peakAfterBackup, peakAfterRestore);
        std::printf(
            "system copy %.3f s (through a buffer %.3f s, flushed to disk %.3f s), backup %.3f s (%.2f x, %.2f x), "
            "restore %.3f s (%.2f x the flushed copy)\n",
            copy, buffered, durable, backup, backup / copy, backup / buffered, restore, restore / durable);
        // For scripts/bench: a backup against CopyFileW under Wine and against the buffered copy
        // natively; a restore, which is on the disk when it reports success, against the copy
        // flushed to disk.
#ifdef _WIN32
        const char* const side = "";
        const double baseline = copy;
#else
        const char* const side = "native-";
        const double baseline = buffered;
#endif
        std::printf("result: backup-%s%d-backup %.3f <=1.5\n", side, megabytes, backup / baseline);
        std::printf("result: backup-%s%d-restore %.3f <=1.5\n", side, megabytes, restore / durable);
        std::printf("result: backup-%s%d-memory-growth-MB %.1f -\n", side, megabytes, peakAfterBackup - peakBefore);
        // A restore checks every page of the set as it copies it: its memory does not grow with
        // the set either.
        std::printf("result: backup-%s%d-restore-memory-growth-MB %.1f -\n", side, megabytes,
                    peakAfterRestore - peakAfterBackup);
    }
    if (argc <= 2) fs::remove_all(folder);
    return 0;
}
