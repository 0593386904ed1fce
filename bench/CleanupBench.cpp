// The folio clean-up (DeleteOldFolios of the suite's clean-up script) over 10,000, 20,000 and
// 40,000 folios: with each doubling of the rows the time should at most about double.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "Server.h"

namespace {

namespace fs = std::filesystem;
using bench::Run;

// The batch of the script that creates the procedure `name`.
std::string ProcedureText(const std::string& name)
{
    std::ifstream in(QV_CLEANUP_SQL);
    std::string line, batch;
    while (std::getline(in, line)) {
        if (line == "GO" || line == "GO\r") {
            if (batch.find("CREATE PROCEDURE " + name + " ") != std::string::npos) return batch;
            batch.clear();
        } else {
            batch += line + "\n";
        }
    }
    if (batch.find("CREATE PROCEDURE " + name + " ") != std::string::npos) return batch;
    std::fprintf(stderr, "no procedure %s in %s\n", name.c_str(), QV_CLEANUP_SQL);
    std::exit(1);
}

// Reservations departed over the last five years and the next, one folio each (closed, of a
// reservation that may since be gone), in the tables' shape that the procedure reads.
double TimeCleanup(const fs::path& folder, int folios)
{
    bench::FreshServer fresh(folder, "Hotel");
    engine::Session* s = fresh.session.get();
    Run(*s, "CREATE TABLE HotelSetup (SearchKey varchar(50) PRIMARY KEY, KeyValue varchar(50))");
    Run(*s,
        "CREATE TABLE Reservations (GuestNumber int NOT NULL, ReferenceNumber int NOT NULL, DepartureDate varchar(8), "
        "PRIMARY KEY (GuestNumber, ReferenceNumber))");
    Run(*s, "CREATE TABLE Folios (FolioNumber int NOT NULL PRIMARY KEY, ReferenceNumber int, OpenFolio bit)");
    Run(*s, "INSERT INTO HotelSetup VALUES ('KeepMonthFolios', '24')");
    Run(*s, ProcedureText("DeleteOldFolios"));
    std::mt19937 random(7);
    std::string reservations, bills;
    auto flush = [&](bool last) {
        if (!reservations.empty() && (last || reservations.size() > 30000)) {
            Run(*s, "INSERT INTO Reservations VALUES " + reservations.substr(2));
            reservations.clear();
        }
        if (!bills.empty() && (last || bills.size() > 30000)) {
            Run(*s, "INSERT INTO Folios VALUES " + bills.substr(2));
            bills.clear();
        }
    };
    Run(*s, "BEGIN TRAN");
    for (int k = 1; k <= folios; ++k) {
        if (k % 20 != 0) {  // one reservation in twenty is gone
            int day = std::uniform_int_distribution<int>(-5 * 365, 365)(random);
            auto date =
                std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days(day);
            std::chrono::year_month_day ymd(date);
            char text[9];
            std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
            reservations += ", (" + std::to_string(k % 500) + ", " + std::to_string(k) + ", '" + text + "')";
        }
        bills += ", (" + std::to_string(k) + ", " + std::to_string(k) + ", " + (k % 10 == 0 ? "1" : "0") + ")";
        flush(false);
    }
    flush(true);
    Run(*s, "COMMIT");
    // Each round deletes inside a transaction that is rolled back, so every round finds the
    // same rows; the best of five counts.
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        Run(*s, "BEGIN TRAN");
        auto start = std::chrono::steady_clock::now();
        Run(*s, "EXEC DeleteOldFolios 9");
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Run(*s, "ROLLBACK");
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path folder = argc > 1
                          ? fs::path(argv[1])
                          : fs::temp_directory_path() / ("qv-cleanup-bench-" + std::to_string(std::random_device{}()));
    double previous = 0;
    for (int folios : {10000, 20000, 40000}) {
        double t = TimeCleanup(folder, folios);
        if (previous > 0) {
            std::printf("%d folios: %.3f s (%.2f x the half)\n", folios, t, t / previous);
            std::printf("result: cleanup-%d-vs-half %.3f <=2.5\n", folios, t / previous);
        } else
            std::printf("%d folios: %.3f s\n", folios, t);
        previous = t;
    }
    fs::remove_all(folder);
    return 0;
}
