// The embedded server against direct SQLite on the same work, side by side.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "Server.h"

namespace {

constexpr int kRows = 100000;
constexpr int kKeyed = 20000;  // selects
constexpr int kWrites = 5000;  // updates, inserts
constexpr int kPassing = 2000;  // small batches that name another database
constexpr int kNestedBatches = 500,
              kNestedDepth = 14;  // subqueries nested in each other (SQLite of the native build allows 15)

double Seconds(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void Drain(engine::Batch& b, size_t* sink)
{
    while (b.Next() != engine::Batch::Item::End) {
        size_t n = b.Columns().size();
        while (b.Fetch())
            for (size_t k = 0; k < n; ++k) *sink += b.Get(k).bytes.size() + static_cast<size_t>(b.Get(k).integer);
        if (b.CurrentMessage().severity > 10) {
            std::fprintf(stderr, "engine: %s\n", b.CurrentMessage().text.c_str());
            std::exit(1);
        }
    }
}

// Reads every column of every row the way the engine's cursor does.
void DrainDirect(sqlite3_stmt* st, size_t* sink)
{
    int n = sqlite3_column_count(st);
    std::string buf;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < n; ++k) {
            switch (sqlite3_column_type(st, k)) {
                case SQLITE_INTEGER: *sink += static_cast<size_t>(sqlite3_column_int64(st, k)); break;
                case SQLITE_TEXT:
                    buf.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
                    *sink += buf.size();
                    break;
                default: break;
            }
        }
    }
    sqlite3_reset(st);
}

// The times and their ratio, and the ratio's line for scripts/bench under the result's name.
void Report(const char* what, const char* name, double engineTime, double directTime, double target)
{
    double ratio = engineTime / directTime;
    std::printf("%-28s engine %8.3f s   direct %8.3f s   ratio %5.2f  (target %.1f)%s\n", what, engineTime, directTime,
                ratio, target, ratio <= target ? "" : "  OVER");
    std::printf("result: engine-%s %.3f <=%.1f\n", name, ratio, target);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder =
        argc > 1 ? argv[1]
                 : (std::filesystem::temp_directory_path() / ("qv-bench-" + std::to_string(std::random_device{}())))
                       .string();
    std::filesystem::remove_all(folder);
    auto server = engine::Server::Open(folder);
    server->CreateLogin("bench", "bench");
    server->CreateDatabase("bench");
    auto s = server->Connect({"bench", "bench", "bench", "host", "bench"});
    size_t sink = 0;

    // The same table twice: through the engine, and as a plain SQLite file.
    const char* create =
        "CREATE TABLE Guest (GuestNumber int NOT NULL PRIMARY KEY, Name varchar(40), City varchar(30), Visits int, Created datetime)";
    {
        auto b = s->Execute(create);
        Drain(*b, &sink);
    }
    sqlite3* db = nullptr;
    Check(sqlite3_open((folder + "/direct.db").c_str(), &db), db);
    Check(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db,
                       "CREATE TABLE Guest (GuestNumber INTEGER NOT NULL PRIMARY KEY, Name TEXT COLLATE NOCASE, "
                       "City TEXT COLLATE NOCASE, Visits INTEGER, Created TEXT)",
                       nullptr, nullptr, nullptr),
          db);

    {
        auto b = s->Execute("BEGIN TRAN");
        Drain(*b, &sink);
        for (int k = 1; k <= kRows; ++k) {
            auto ins = s->Execute("INSERT INTO Guest VALUES (:n, :name, 'Aarhus', :v, '2024-01-02 03:04:05.000')",
                                  {{"n", engine::Value::Int(k)},
                                   {"name", engine::Value::Text("Guest " + std::to_string(k))},
                                   {"v", engine::Value::Int(k % 17)}});
            Drain(*ins, &sink);
        }
        auto c = s->Execute("COMMIT");
        Drain(*c, &sink);
    }
    {
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt* st = nullptr;
        Check(sqlite3_prepare_v2(db, "INSERT INTO Guest VALUES (?1, ?2, 'Aarhus', ?3, '2024-01-02 03:04:05.000')", -1,
                                 &st, nullptr),
              db);
        for (int k = 1; k <= kRows; ++k) {
            std::string name = "Guest " + std::to_string(k);
            sqlite3_bind_int(st, 1, k);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, k % 17);
            Check(sqlite3_step(st), db);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }

    std::printf("engine benchmark: %d rows, %d keyed selects, %d keyed updates and inserts\n", kRows, kKeyed, kWrites);

    // Scan
    double engineScan = Seconds([&] {
        for (int r = 0; r < 3; ++r) {
            auto b = s->Execute("SELECT * FROM dbo.Guest WITH (NOLOCK)");
            Drain(*b, &sink);
        }
    });
    sqlite3_stmt* scan = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT * FROM Guest", -1, &scan, nullptr), db);
    double directScan = Seconds([&] {
        for (int r = 0; r < 3; ++r) DrainDirect(scan, &sink);
    });
    sqlite3_finalize(scan);
    Report("scan of 100,000 rows (x3)", "scan", engineScan, directScan, 1.3);

    // Keyed select
    std::mt19937 rng(7);
    double engineSelect = Seconds([&] {
        for (int k = 0; k < kKeyed; ++k) {
            auto b = s->Execute("SELECT Name, City, Visits FROM Guest WITH (NOLOCK) WHERE GuestNumber = :n",
                                {{"n", engine::Value::Int(1 + static_cast<int>(rng() % kRows))}});
            Drain(*b, &sink);
        }
    });
    sqlite3_stmt* sel = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT Name, City, Visits FROM Guest WHERE GuestNumber = ?1", -1, &sel, nullptr), db);
    double directSelect = Seconds([&] {
        for (int k = 0; k < kKeyed; ++k) {
            sqlite3_bind_int(sel, 1, 1 + static_cast<int>(rng() % kRows));
            DrainDirect(sel, &sink);
        }
    });
    sqlite3_finalize(sel);
    Report("keyed select", "keyed-select", engineSelect, directSelect, 2.0);

    // Keyed update (each its own transaction, as a client's single-row write is)
    double engineUpdate = Seconds([&] {
        for (int k = 0; k < kWrites; ++k) {
            auto b = s->Execute(
                "UPDATE dbo.Guest WITH (ROWLOCK) SET Visits = :v WHERE GuestNumber = :n",
                {{"v", engine::Value::Int(k)}, {"n", engine::Value::Int(1 + static_cast<int>(rng() % kRows))}});
            Drain(*b, &sink);
        }
    });
    sqlite3_stmt* upd = nullptr;
    Check(sqlite3_prepare_v2(db, "UPDATE Guest SET Visits = ?1 WHERE GuestNumber = ?2", -1, &upd, nullptr), db);
    double directUpdate = Seconds([&] {
        for (int k = 0; k < kWrites; ++k) {
            sqlite3_bind_int(upd, 1, k);
            sqlite3_bind_int(upd, 2, 1 + static_cast<int>(rng() % kRows));
            Check(sqlite3_step(upd), db);
            sqlite3_reset(upd);
        }
    });
    sqlite3_finalize(upd);
    Report("keyed update", "keyed-update", engineUpdate, directUpdate, 2.0);

    // Keyed insert
    double engineInsert = Seconds([&] {
        for (int k = 0; k < kWrites; ++k) {
            auto b = s->Execute("INSERT INTO dbo.Guest (GuestNumber, Name, City, Visits) VALUES (:n, :name, :city, 1)",
                                {{"n", engine::Value::Int(kRows + 1 + k)},
                                 {"name", engine::Value::Text("New")},
                                 {"city", engine::Value::Text("Odense")}});
            Drain(*b, &sink);
        }
    });
    sqlite3_stmt* ins = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO Guest (GuestNumber, Name, City, Visits) VALUES (?1, ?2, ?3, 1)", -1, &ins,
                             nullptr),
          db);
    double directInsert = Seconds([&] {
        for (int k = 0; k < kWrites; ++k) {
            sqlite3_bind_int(ins, 1, kRows + 1 + k);
            sqlite3_bind_text(ins, 2, "New", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, 3, "Odense", -1, SQLITE_STATIC);
            Check(sqlite3_step(ins), db);
            sqlite3_reset(ins);
        }
    });
    sqlite3_finalize(ins);
    Report("keyed insert", "keyed-insert", engineInsert, directInsert, 2.0);

    // Keyed select by a text: every step of the index's search compares texts, under the
    // server's collation beside SQLite's NOCASE.
    {
        auto b = s->Execute("CREATE INDEX IX_Guest_Name ON Guest (Name)");
        Drain(*b, &sink);
    }
    Check(sqlite3_exec(db, "CREATE INDEX IX_Guest_Name ON Guest (Name)", nullptr, nullptr, nullptr), db);
    double engineByName = Seconds([&] {
        for (int k = 0; k < kKeyed; ++k) {
            auto b = s->Execute("SELECT GuestNumber, City, Visits FROM Guest WITH (NOLOCK) WHERE Name = :name",
                                {{"name", engine::Value::Text("guest " + std::to_string(1 + rng() % kRows))}});
            Drain(*b, &sink);
        }
    });
    sqlite3_stmt* byName = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT GuestNumber, City, Visits FROM Guest WHERE Name = ?1", -1, &byName, nullptr),
          db);
    double directByName = Seconds([&] {
        for (int k = 0; k < kKeyed; ++k) {
            std::string name = "guest " + std::to_string(1 + rng() % kRows);
            sqlite3_bind_text(byName, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            DrainDirect(byName, &sink);
        }
    });
    sqlite3_finalize(byName);
    Report("keyed select by text", "text-keyed-select", engineByName, directByName, 2.0);

    // Small batches that reach another database by a three-part name, beside the same batches
    // from a session whose current database it is (no attach, no plan made again).
    server->CreateDatabase("Hotel");
    {
        auto h = server->Connect({"bench", "bench", "Hotel", "host", "bench"});
        auto b = h->Execute("CREATE TABLE Setting (SettingNumber int NOT NULL PRIMARY KEY, Value varchar(40)) "
                            "INSERT INTO Setting VALUES (1, 'YES'), (2, 'NO'), (3, 'Aarhus')");
        Drain(*b, &sink);
    }
    auto passing = [&](engine::Session& session) {
        return Seconds([&] {
            for (int k = 0; k < kPassing; ++k) {
                auto b = session.Execute("SELECT Value FROM Hotel.dbo.Setting WITH (NOLOCK) WHERE SettingNumber = :n",
                                         {{"n", engine::Value::Int(1 + k % 3)}});
                Drain(*b, &sink);
            }
        });
    };
    double elsewhere = passing(*s);
    auto inHotel = server->Connect({"bench", "bench", "Hotel", "host", "bench"});
    double here = passing(*inHotel);
    Report("three-part name elsewhere", "three-part-name", elsewhere, here, 2.0);
    inHotel.reset();

    // Translating subqueries nested in each other: twice the depth may cost at most four times
    // (each batch's text is new, so each is parsed and translated).
    auto nested = [&](int depth) {
        return Seconds([&] {
            for (int k = 0; k < kNestedBatches; ++k) {
                std::string sql = std::to_string(k);
                for (int d = 0; d < depth; ++d) sql = "(SELECT " + sql + " + 1)";
                auto b = s->Execute("SELECT " + sql);
                Drain(*b, &sink);
            }
        });
    };
    double shallow = nested(kNestedDepth / 2);
    double deep = nested(kNestedDepth);
    Report("subqueries 14 deep (vs 7)", "nesting-14-vs-7", deep, shallow, 4.0);

    // SUM and GROUP BY over a million money rows, beside SQLite summing the same amounts kept as
    // integers of ten-thousandths.
    {
        auto b = s->Execute("CREATE TABLE Digit (d int) INSERT INTO Digit VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9) "
                            "CREATE TABLE Folio (FolioNumber int, Amount money) "
                            "INSERT INTO Folio SELECT a.d + 10 * b.d + 100 * c.d, (a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + 100000 * g.d) * 0.0125 "
                            "FROM Digit a, Digit b, Digit c, Digit e, Digit f, Digit g");
        Drain(*b, &sink);
    }
    Check(sqlite3_exec(db,
                       "CREATE TABLE Folio (FolioNumber INTEGER, Amount INTEGER);"
                       "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 999999) "
                       "INSERT INTO Folio SELECT k % 1000, k * 125 FROM n",
                       nullptr, nullptr, nullptr),
          db);
    auto moneySums = [&](const std::function<void(const char*)>& run) {
        return Seconds([&] {
            for (int r = 0; r < 3; ++r) {
                run("SELECT SUM(Amount) FROM Folio");
                run("SELECT FolioNumber, SUM(Amount) FROM Folio GROUP BY FolioNumber");
            }
        });
    };
    double engineSums = moneySums([&](const char* sql) {
        auto b = s->Execute(std::string(sql));
        Drain(*b, &sink);
    });
    double directSums = moneySums([&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        Check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
        DrainDirect(st, &sink);
        sqlite3_finalize(st);
    });
    Report("money SUM, GROUP BY (1M rows)", "money-sum", engineSums, directSums, 2.0);

    sqlite3_close(db);
    s.reset();
    server.reset();
    std::filesystem::remove_all(folder);
    return sink == 42 ? 2 : 0;  // keeps the reads from being optimised away
}
