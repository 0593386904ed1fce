#pragma once
// The floor of a whole demo run's database work: the same library, without the engine, running
// the run's demo-settings and clean-up statements on a copy of the production data file. Shared
// by the whole-run benchmark under Wine and its native twin.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The demo-settings statements of a hotel outside Sweden and the six clean-up kinds (each: its
// setting set to one month, then its delete), in SQLite's words, as the run issues them: one
// transaction each, on the file given (which they change). Returns each statement group's time.
std::vector<std::pair<std::string, double>> TimePlainSqlite(const std::filesystem::path& file);

}  // namespace bench
