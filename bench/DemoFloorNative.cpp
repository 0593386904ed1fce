// The floor of a whole demo run measured natively: the production data file copied twice and the
// program folder once, and plain SQLite's statements of the run on a copy, all without Wine. Run
// by scripts/bench after a whole run under Wine, on the sample that run used, so that the run's
// time can be set against the limit of the work itself as well as against its floor under Wine.
//   demo_floor_native <data file> <program folder> <result name> <the run's seconds>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PlainSqliteFloor.h"

namespace {

namespace fs = std::filesystem;

double SecondsOf(void (*work)(const fs::path&, const fs::path&, const fs::path&), const fs::path& data,
                 const fs::path& program, const fs::path& to)
{
    const auto start = std::chrono::steady_clock::now();
    work(data, program, to);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Copies(const fs::path& data, const fs::path& program, const fs::path& to)
{
    fs::copy_file(data, to / "first.mdf", fs::copy_options::overwrite_existing);
    fs::copy_file(data, to / "second.mdf", fs::copy_options::overwrite_existing);
    fs::copy(program, to / "Program", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: demo_floor_native <data file> <program folder> <result name> <run seconds>\n");
        return 2;
    }
    const fs::path data = argv[1], program = argv[2];
    const std::string name = argv[3];
    const double run = std::atof(argv[4]);
    const fs::path copies = fs::temp_directory_path() / ("qv-demo-floor-" + std::to_string(std::rand()));
    fs::remove_all(copies);
    fs::create_directories(copies);
    const double copy = SecondsOf(Copies, data, program, copies);
    double sqlite = 0;
    for (const auto& [what, seconds] : bench::TimePlainSqlite(copies / "first.mdf")) {
        std::printf("step: %s %.3f plain SQLite natively: %s\n", name.c_str(), seconds, what.c_str());
        sqlite += seconds;
    }
    fs::remove_all(copies);
    std::printf("native floor: copies %.3f s, plain SQLite %.3f s; the run %.3f s is %.2f x\n", copy, sqlite, run,
                run / (copy + sqlite));
    std::printf("result: %s-native %.3f -\n", name.c_str(), run / (copy + sqlite));
    std::printf("result: %s-native-copies-s %.3f -\n", name.c_str(), copy);
    std::printf("result: %s-native-plain-sqlite-s %.3f -\n", name.c_str(), sqlite);
    return 0;
}
