// Backing up and restoring the sample's production database beside plain copies of its file, in one run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// The system's own copy of a file: CopyFileW on Windows, the standard library's elsewhere.
void SystemCopy(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    CopyFileW(from.wstring().c_str(), to.wstring().c_str(), FALSE);
#else
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
#endif
}

// A copy that is on the disk when it returns, as a restore's copy is when the restore reports
// success: the system's copy flushed (FlushFileBuffers) on Windows, the buffered copy synced
// (fsync) elsewhere, as `dd conv=fsync` copies.
void DurableCopy(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    SystemCopy(from, to);
    HANDLE h = CreateFileW(to.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        FlushFileBuffers(h);
        CloseHandle(h);
    }
#else
    CopyThroughBuffer(from, to);
    std::FILE* f = std::fopen(to.string().c_str(), "r+b");
    if (f) {
        fsync(fileno(f));
        std::fclose(f);
    }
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

// The first column of every row a batch gives.
std::vector<std::string> Column(engine::Session& s, const std::string& sql)
{
    std::vector<std::string> values;
    auto b = s.Execute(sql);
    for (const auto& r : engine::Collect(*b)) {
        if (r.item == engine::Batch::Item::Error) {
            std::fprintf(stderr, "engine: %s\n", r.message.text.c_str());
            std::exit(1);
        }
        for (const auto& row : r.rows) values.push_back(row.empty() ? std::string() : row[0].AsText());
    }
    return values;
}

int Usage()
{
    std::fprintf(stderr, "usage: backup_bench FOLDER DATABASE NAME [SET]\n"
                         "  FOLDER: a server folder holding DATABASE (its file DATABASE.mdf); with SET, a folder\n"
                         "  of its own into which the backup set SET is restored as DATABASE first\n");
    return 2;
}

}  // namespace

// Times, best of five, a copy of the database's file (the system's copy, a copy through a buffer,
// the same flushed to disk) beside BACKUP, RESTORE and VERIFYONLY followed by RESTORE, as the
// installer restores, and the process's peak memory after each kind of statement.
int main(int argc, char** argv)
{
    if (argc < 4) return Usage();
    const fs::path folder = argv[1];
    const std::string database = argv[2], name = argv[3];
    std::unique_ptr<engine::Server> server;
    if (argc > 4) {
        // A server of its own, which takes the set under the database's name once.
        if (!fs::exists(folder / (database + ".mdf"))) {
            bench::FreshServer fresh(folder, "Scratch");
            Run(*fresh.session, "RESTORE DATABASE " + database + " FROM DISK = " + Literal(argv[4]));
        }
        server = engine::Server::Open(folder.string());
    } else {
        server = engine::Server::Open(folder.string());
    }
    server->CreateLogin("bench", "bench");
    const fs::path file = folder / (database + ".mdf");
    if (!fs::exists(file)) {
        std::fprintf(stderr, "backup_bench: %s has no file %s\n", folder.string().c_str(), file.string().c_str());
        return 1;
    }
    {
        auto admin = server->Connect({"bench", "bench", "master", "bench", "bench"});
        const std::string bak = (folder / "bench.bak").string();
        const fs::path scratch = folder / "bench-copies";
        fs::create_directories(scratch);
        std::printf("database %s: %.0f MB\n", database.c_str(), fs::file_size(file) / 1048576.0);
        // The restore's MOVE names the set's own logical names.
        Run(*admin, "BACKUP DATABASE " + database + " TO DISK = " + Literal(bak) + " WITH INIT");
        const std::vector<std::string> logical = Column(*admin, "RESTORE FILELISTONLY FROM DISK = " + Literal(bak));
        if (logical.size() < 2) {
            std::fprintf(stderr, "backup_bench: the set lists %zu files\n", logical.size());
            return 1;
        }
        const std::string restore = "RESTORE DATABASE Restored FROM DISK = " + Literal(bak) + " WITH MOVE " +
                                    Literal(logical[0]) + " TO 'Restored.mdf', MOVE " + Literal(logical[1]) +
                                    " TO 'Restored_log.ldf', REPLACE";
        const std::string verify = "RESTORE VERIFYONLY FROM DISK = " + Literal(bak);
        double copy = 1e9, buffered = 1e9, durable = 1e9, backup = 1e9, restoreTime = 1e9, verifyRestore = 1e9;
        double peakBackup = 0, peakRestore = 0, peakVerify = 0;
        for (int round = 0; round < 5; ++round) {
            fs::remove(scratch / "copy.mdf");
            copy = std::min(copy, Seconds([&] { SystemCopy(file, scratch / "copy.mdf"); }));
            buffered = std::min(buffered, Seconds([&] { CopyThroughBuffer(file, scratch / "copy2.mdf"); }));
            durable = std::min(durable, Seconds([&] { DurableCopy(file, scratch / "copy3.mdf"); }));
            backup = std::min(backup, Seconds([&] {
                Run(*admin, "BACKUP DATABASE " + database + " TO DISK = " + Literal(bak) + " WITH INIT");
            }));
            if (round == 0) peakBackup = PeakMegabytes();
            restoreTime = std::min(restoreTime, Seconds([&] { Run(*admin, restore); }));
            if (round == 0) peakRestore = PeakMegabytes();
            verifyRestore = std::min(verifyRestore, Seconds([&] {
                Run(*admin, verify);
                Run(*admin, restore);
            }));
            if (round == 0) peakVerify = PeakMegabytes();
        }
        std::printf("peak memory: %.1f MB after the first backup, %.1f MB after the first restore, %.1f MB after the "
                    "first verify and restore\n",
                    peakBackup, peakRestore, peakVerify);
        std::printf("system copy %.3f s (through a buffer %.3f s, flushed to disk %.3f s), backup %.3f s, restore "
                    "%.3f s, verify and restore %.3f s\n",
                    copy, buffered, durable, backup, restoreTime, verifyRestore);
        // For scripts/bench: a backup (which leaves its set in the system's cache, as a copy does)
        // against CopyFileW under Wine and against the buffered copy natively; a restore, which is
        // on the disk when it reports success, against the copy flushed to disk.
#ifdef _WIN32
        const char* const side = "";
        const double baseline = copy;
#else
        const char* const side = "native-";
        const double baseline = buffered;
#endif
        std::printf("result: backup-%s%s-backup %.3f <=1.5\n", side, name.c_str(), backup / baseline);
        std::printf("result: backup-%s%s-restore %.3f <=1.5\n", side, name.c_str(), restoreTime / durable);
        std::printf("result: backup-%s%s-verify-restore %.3f <=1.5\n", side, name.c_str(), verifyRestore / durable);
        std::printf("result: backup-%s%s-restore-ms-per-MB %.2f -\n", side, name.c_str(),
                    restoreTime * 1000 / (fs::file_size(file) / 1048576.0));
        // Neither a restore nor a verify holds more than a backup does, whatever the set's size.
        std::printf("result: backup-%s%s-restore-peak-vs-backup %.3f <=1.2\n", side, name.c_str(),
                    peakVerify / peakBackup);
        std::printf("result: backup-%s%s-backup-peak-MB %.1f -\n", side, name.c_str(), peakBackup);
        Run(*admin, "DROP DATABASE Restored");
        fs::remove_all(scratch);  // the set stays: the native run restores it as its database
    }
    return 0;
}
