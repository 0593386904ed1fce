// Plain SQLite running the statements of a demo run: the floor of a whole run's database work.
#include "PlainSqliteFloor.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdio>

namespace {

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

}  // namespace

namespace bench {

// The demo-settings statements of a hotel outside Sweden and the six clean-up kinds (each: its
// setting set to one month, then its delete), in SQLite's words, as the run issues them: one
// transaction each. Returns each statement group's time.
std::vector<std::pair<std::string, double>> TimePlainSqlite(const std::filesystem::path& file)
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
        const auto start = std::chrono::steady_clock::now();
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::printf("sqlite: %s: %s\n", what.c_str(), error ? error : "?");
            sqlite3_free(error);
        }
        times.emplace_back(what, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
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

}  // namespace bench
