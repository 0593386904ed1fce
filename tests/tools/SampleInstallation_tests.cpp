// The sample installation, built from nothing into a temporary drive C and read back through the
// embedded server as the installer would find it.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "DefaultDbPassword.h"
#include "SampleInstallation.h"
#include "Server.h"

namespace {

namespace fs = std::filesystem;

// Per process: the cases run in parallel processes of one Wine prefix.
const String TestPasswordKey = L"Software\\Quorvel\\SampleInstallationTest" + std::to_wstring(GetCurrentProcessId());

std::vector<std::vector<engine::Value>> Rows(engine::Session& session, const std::string& sql)
{
    auto batch = session.Execute(sql);
    std::vector<std::vector<engine::Value>> rows;
    for (const auto& result : engine::Collect(*batch)) {
        if (result.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << ": " << result.message.text;
        if (result.item == engine::Batch::Item::ResultSet)
            rows.insert(rows.end(), result.rows.begin(), result.rows.end());
    }
    return rows;
}

int64_t Count(engine::Session& session, const std::string& sql)
{
    const auto rows = Rows(session, sql);
    return rows.empty() ? -1 : rows[0][0].AsInt();
}

std::string Text(engine::Session& session, const std::string& sql)
{
    const auto rows = Rows(session, sql);
    return rows.empty() || rows[0][0].IsNull() ? std::string("<none>") : rows[0][0].AsText();
}

// Whether a batch fails with a message containing the text.
bool FailsWith(engine::Session& session, const std::string& sql, const std::string& text)
{
    auto batch = session.Execute(sql);
    for (const auto& result : engine::Collect(*batch))
        if (result.item == engine::Batch::Item::Error && result.message.text.find(text) != std::string::npos)
            return true;
    return false;
}

std::string Ymd(std::chrono::sys_days day)
{
    const std::chrono::year_month_day d{day};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return buffer;
}

class SampleInstallationTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        Options.driveC = String(temp) + L"qv-sample-" + std::to_wstring(GetCurrentProcessId());
        Options.passwordKey = TestPasswordKey;
        fs::remove_all(Options.driveC);
        ClearDefaultDbPassword(TestPasswordKey);
        sample::BuildSampleInstallation(Options);
        Layout = sample::LayoutOf(Options);
        String password;
        ASSERT_TRUE(TryReadDefaultDbPassword(TestPasswordKey, password));
        Password = StringToUtf8(password);
        Server = engine::Server::Open(StringToUtf8(Layout.serverFolder));
    }
    static void TearDownTestSuite()
    {
        Server.reset();
        fs::remove_all(Options.driveC);
        ClearDefaultDbPassword(TestPasswordKey);
    }

    static std::unique_ptr<engine::Session> Connect(const std::string& database)
    {
        return Server->Connect({sample::SampleLogin, Password, database, "TEST", "SampleTest"});
    }

    static inline sample::SampleOptions Options;
    static inline sample::SampleLayout Layout;
    static inline std::string Password;
    static inline std::unique_ptr<engine::Server> Server;
};

TEST_F(SampleInstallationTest, ServerListsTheHotelDemoAndInterfaceDatabases)
{
    auto master = Connect("");
    std::set<std::string> names;
    for (const auto& row : Rows(*master, "SELECT name FROM master..sysdatabases")) names.insert(row[0].AsText());
    for (const char* name : {"master", "FjordHotel", "SkovHotel", "StrandHotel", "DemoHotel", "QuorvelInterface"})
        EXPECT_TRUE(names.count(name)) << name;

    // What the installer's lists read: hotel name and demo flag, and no HotelSetup at all in one.
    std::map<std::string, std::pair<std::string, std::string>> hotels;
    for (const char* name : {"FjordHotel", "SkovHotel", "StrandHotel", "DemoHotel"}) {
        auto s = Connect(name);
        hotels[name] = {Text(*s, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'"),
                        Text(*s, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'")};
        EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM sysobjects WHERE xtype = 'U'"), 279)
            << name;  // the schema + Interfaces
    }
    EXPECT_EQ(hotels["DemoHotel"].second, "1");
    std::set<std::string> productionNames;
    for (const char* name : {"FjordHotel", "SkovHotel", "StrandHotel"}) {
        EXPECT_EQ(hotels[name].second, "0") << name;
        productionNames.insert(hotels[name].first);
    }
    EXPECT_EQ(productionNames.size(), 3u);
    auto interfaces = Connect("QuorvelInterface");
    EXPECT_EQ(Count(*interfaces, "SELECT COUNT(*) FROM sysobjects WHERE name = 'HotelSetup'"), 0);
    EXPECT_GT(Count(*interfaces, "SELECT COUNT(*) FROM Interfaces"), 0);
}

TEST_F(SampleInstallationTest, HotelDatabasesKeepTheSuitesLogicalFileNames)
{
    // The names the installer's restore moves.
    for (const char* db : {"FjordHotel", "DemoHotel"}) {
        auto s = Connect(db);
        std::set<std::string> logical;
        for (const auto& row : Rows(*s, "SELECT name FROM sysfiles")) logical.insert(row[0].AsText());
        EXPECT_EQ(logical, (std::set<std::string>{"Standard_Data", "Standard_Log"})) << db;
    }
}

TEST_F(SampleInstallationTest, ColumnsFollowTheTypeMapping)
{
    auto s = Connect("FjordHotel");
    struct Case {
        const char* table;
        const char* column;
        const char* type;
    };
    const Case cases[] = {
        {"Countries", "CountryCode", "varchar(3)"},
        {"Countries", "CurrencyBank", "decimal(19,4)"},
        {"Countries", "MarkAsDeleted", "bit"},
        {"Customer", "CustomerTypeNumber", "smallint"},
        {"Customer", "CustomerNumber", "int"},
        {"Reservations", "CancellationPercent", "money"},
        {"Products", "CancellationFee", "float"},
        {"FollowUp", "Date", "datetime"},
        {"FollowUp", "Note", "text"},
        {"Attachment", "Blob", "image"},
    };
    for (const Case& c : cases) {
        auto batch = s->Execute(std::string("SELECT TOP 0 [") + c.column + "] FROM " + c.table);
        ASSERT_EQ(batch->Next(), engine::Batch::Item::ResultSet) << c.table << "." << c.column;
        EXPECT_EQ(batch->Columns().at(0).type.Name(), c.type) << c.table << "." << c.column;
    }
    // Identity keys are given by the server; key columns are primary keys.
    EXPECT_EQ(
        Count(*s,
              "INSERT INTO Printers (Name, FullPath, Location) VALUES ('Test', 'Screen', 'Screen'); SELECT @@IDENTITY"),
        5);
    EXPECT_TRUE(FailsWith(*s, "INSERT INTO Allotments (AllotmentNumber, Name) VALUES (1, 'Twice')", "PRIMARY KEY"));
}

TEST_F(SampleInstallationTest, SettingsHoldEveryKeyTheInstallerReadsOrRewrites)
{
    const char* keys[] = {"HotelName",
                          "DemoHotel",
                          "CountryCode",
                          "EnableHotelColor",
                          "KeepMonthReservations",
                          "KeepMonthFolios",
                          "KeepMonthFollowups",
                          "KeepMonthProducts",
                          "KeepMonthAllotments",
                          "KeepCustomerMonths",
                          "PrefixInTaskBar",
                          "ImportSMSFilesInNightAudit",
                          "EconomySystem",
                          "MSSQLBackupJobID",
                          "MSSQLBackupAfterJobID",
                          "InterFaceControlCheckEnabled",
                          "CreditCardInterFace",
                          "Interface.CreditCard.LocalSiteNo",
                          "UseInvoiceNumber",
                          "ForceClientNoOnSent",
                          "BankAccountNo",
                          "HotelCreditorNumber",
                          "ExportPathBookkeepingDay",
                          "ExportPathDebitorDay",
                          "ExportPathBookkeepingPeriod",
                          "ExportPathDebitorPeriod",
                          "NightAuditBackupPath",
                          "SMSImportFilePath",
                          "OldSMSImportFilePath",
                          "HeatSystemFilepath",
                          "RibeSystemFilePath",
                          "FileBackUpPath",
                          "NoBackupCheck",
                          "FreeDiscSpaceDrive",
                          "CheckDatabaseProblems",
                          "Email_SendMessage",
                          "EMail_Disabled",
                          "FaxServiceIP",
                          "HeatSystemEnabled",
                          "HeatSystemWare",
                          "HeatSystemInputfile",
                          "EInvoiceFilePath",
                          "NightAuditOnScreen",
                          "QuorvelOnlineFTPIPAddress",
                          "BillExportOIOXML"};
    // The hotel's country, as the demo switch finds it: SE and S take its first branch.
    const std::map<std::string, std::string> countries = {
        {"FjordHotel", "DK"}, {"SkovHotel", "DK"}, {"StrandHotel", "SE"}, {"DemoHotel", "S"}};
    for (const auto& [db, country] : countries) {
        auto s = Connect(db);
        for (const char* key : keys)
            EXPECT_EQ(Count(*s, std::string("SELECT COUNT(*) FROM HotelSetup WHERE SearchKey = '") + key + "'"), 1)
                << db << ": " << key;
        EXPECT_EQ(Text(*s, "SELECT CountryCode FROM Countries WHERE CountryNumber = "
                           "(SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'CountryCode')"),
                  country)
            << db;
        EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Countries WHERE CountryCode IN ('DK', 'S', 'SE')"), 3) << db;
    }
}

TEST_F(SampleInstallationTest, RowsOfEveryKindAreSpreadOverOldAndRecentYears)
{
    auto s = Connect("FjordHotel");
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::string monthAgo = Ymd(today - std::chrono::days(31));
    const std::string yearsAgo = Ymd(today - std::chrono::days(3 * 365));
    struct Kind {
        const char* name;
        std::string old;  // rows a clean-up keeping one month deletes
        std::string recent;  // rows it keeps
    };
    const Kind kinds[] = {
        {"reservations", "SELECT COUNT(*) FROM Reservations WHERE DepartureDate < '" + yearsAgo + "'",
         "SELECT COUNT(*) FROM Reservations WHERE DepartureDate >= '" + monthAgo + "'"},
        {"closed folios",
         "SELECT COUNT(*) FROM Folios F JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber "
         "WHERE F.OpenFolio = 0 AND R.DepartureDate < '" +
             yearsAgo + "'",
         "SELECT COUNT(*) FROM Folios WHERE OpenFolio = 1"},
        {"follow-ups", "SELECT COUNT(*) FROM FollowUp WHERE [Date] < '" + yearsAgo.substr(0, 4) + "-01-01'",
         "SELECT COUNT(*) FROM FollowUp WHERE [Date] > GETDATE()"},
        {"products", "SELECT COUNT(*) FROM Products WHERE ProductEndDate <> '' AND ProductEndDate < '" + yearsAgo + "'",
         "SELECT COUNT(*) FROM Products WHERE ProductEndDate = '' OR ProductEndDate >= '" + monthAgo + "'"},
        {"allotments", "SELECT COUNT(*) FROM Allotments WHERE EndDate < '" + yearsAgo + "'",
         "SELECT COUNT(*) FROM Allotments WHERE EndDate >= '" + monthAgo + "'"},
        {"deleted customers",
         "SELECT COUNT(*) FROM Customer WHERE MARKASDELETED = 1 AND DeletedDate < '" + yearsAgo + "'",
         "SELECT COUNT(*) FROM Customer WHERE MARKASDELETED = 0"},
    };
    for (const Kind& k : kinds) {
        EXPECT_GT(Count(*s, k.old), 0) << "old " << k.name;
        EXPECT_GT(Count(*s, k.recent), 0) << "recent " << k.name;
    }
    // What the demo switch rewrites is there to rewrite.
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Customer WHERE CustomerTypeNumber = 7 AND HotelNumber = 0"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Customer WHERE CustomerTypeNumber = 7 AND HotelNumber > 0"), 0);
    // The hotels are numbered 1..n, each with a colour; no other customer has a hotel number.
    EXPECT_EQ(Count(*s, "SELECT MAX(HotelNumber) - COUNT(*) FROM Customer WHERE HotelNumber > 0"), 0);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Customer WHERE HotelNumber > 0 AND (CustomerTypeNumber <> 7 OR "
                        "ISNULL(ColourSetting, 0) = 0)"),
              0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 1"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 0"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Printers WHERE Name <> 'Screen'"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Interfaces"), 0);
}

const char* const CleanupProcedureNames[] = {"DeleteOldReservations", "DeleteOldFolios",     "DeleteOldFollowup",
                                             "DeleteOldProducts",     "DeleteOldAllotments", "DeleteOldCustomers"};

TEST_F(SampleInstallationTest, HotelDatabasesHoldTheCleanupProceduresButOne)
{
    for (const char* db : {"FjordHotel", "StrandHotel", "DemoHotel", "SkovHotel"}) {
        auto s = Connect(db);
        for (const char* proc : CleanupProcedureNames) {
            const bool expected = !(std::string(db) == "SkovHotel" && std::string(proc) == "DeleteOldProducts");
            EXPECT_EQ(
                Count(*s, std::string("SELECT COUNT(*) FROM sysobjects WHERE name = '") + proc + "' AND xtype = 'P'"),
                expected ? 1 : 0)
                << db << ": " << proc;
        }
        // The customer routines; StrandHotel has no DeleteInvalidCustomers.
        for (const auto& [name, xtype] :
             {std::pair{"DeleteInvalidCustomers", "P"}, {"CustomerGeographics", "FN"}, {"IsHotelInHotelList", "FN"}})
            EXPECT_EQ(Count(*s, std::string("SELECT COUNT(*) FROM sysobjects WHERE name = '") + name +
                                    "' AND xtype = '" + xtype + "'"),
                      std::string(db) == "StrandHotel" && std::string(name) == "DeleteInvalidCustomers" ? 0 : 1)
                << db << ": " << name;
    }
}

TEST_F(SampleInstallationTest, HotelDatabasesHoldTheNumberSeriesProcedure)
{
    for (const char* db : {"FjordHotel", "StrandHotel", "DemoHotel", "SkovHotel"}) {
        auto s = Connect(db);
        EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM sysobjects WHERE name = 'GetNextNumber' AND xtype = 'P'"), 1) << db;
    }
    // The framework's number statement on a series of its own, which is rolled back.
    auto s = Connect("StrandHotel");
    EXPECT_EQ(Count(*s, "BEGIN TRANSACTION\n"
                        "INSERT INTO IdentityFields (DBTableName, HotelCustomerNumber, FkDepartment, ChangeDate, "
                        "IdentityField) VALUES ('SAMPLEIDENTITY', -1, -1, GETDATE(), 7)\n"
                        "DECLARE @Identity INT\n"
                        "EXEC dbo.GetNextNumber 'SAMPLEIDENTITY', 1, @Identity OUTPUT, -1, -1, '20250101'\n"
                        "SELECT @Identity + 100 * (SELECT IdentityField FROM IdentityFields WHERE DBTableName = "
                        "'SAMPLEIDENTITY')\n"
                        "ROLLBACK TRANSACTION"),
              807);
}

// Runs a clean-up procedure as the installer does.
void RunCleanup(engine::Session& s, const char* setting, const char* proc)
{
    const std::string sql = std::string("UPDATE [StrandHotel]..HotelSetup SET KeyValue = 1 WHERE SearchKey = '") +
                            setting + "'\nEXEC [StrandHotel].." + proc + " 9";
    auto batch = s.Execute(sql);
    for (const auto& r : engine::Collect(*batch))
        EXPECT_NE(r.item, engine::Batch::Item::Error) << proc << ": " << r.message.text;
}

TEST_F(SampleInstallationTest, CleanupProceduresDeleteOnlyRowsOlderThanTheirSetting)
{
    auto s = Connect("StrandHotel");
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::string keep = Ymd(today - std::chrono::days(25));  // safely inside the kept month
    const std::string recentReservations = "SELECT COUNT(*) FROM Reservations WHERE DepartureDate >= '" + keep + "'";
    const int64_t recentBefore = Count(*s, recentReservations);
    const int64_t countersBefore = Count(*s, "SELECT COUNT(*) FROM Folios WHERE ReferenceNumber = 0");
    const int64_t openBefore = Count(*s, "SELECT COUNT(*) FROM Folios WHERE OpenFolio = 1");
    const char* steps[][2] = {
        {"KeepMonthReservations", "DeleteOldReservations"}, {"KeepMonthFolios", "DeleteOldFolios"},
        {"KeepMonthFollowups", "DeleteOldFollowup"},        {"KeepMonthProducts", "DeleteOldProducts"},
        {"KeepMonthAllotments", "DeleteOldAllotments"},     {"KeepCustomerMonths", "DeleteOldCustomers"}};
    for (auto& [setting, proc] : steps) RunCleanup(*s, setting, proc);

    const std::string cutoff = Ymd(today - std::chrono::days(40));
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Reservations WHERE DepartureDate < '" + cutoff + "'"), 0);
    EXPECT_EQ(Count(*s, recentReservations), recentBefore);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Folios F WHERE ReferenceNumber > 0 AND NOT EXISTS "
                        "(SELECT * FROM Reservations R WHERE R.ReferenceNumber = F.ReferenceNumber)"),
              0);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Folios WHERE ReferenceNumber = 0"), countersBefore);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Folios WHERE OpenFolio = 1"), openBefore);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM FollowUp WHERE [Date] < DATEADD(day, -40, GETDATE())"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM FollowUp WHERE [Date] > GETDATE()"), 0);
    EXPECT_EQ(
        Count(*s, "SELECT COUNT(*) FROM Products WHERE ProductEndDate <> '' AND ProductEndDate < '" + cutoff + "'"), 0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Products WHERE ProductEndDate = ''"), 0);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Allotments WHERE EndDate < '" + cutoff + "'"), 0);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Customer WHERE MARKASDELETED <> 0 AND DeletedDate < '" + cutoff + "'"),
              0);
    EXPECT_GT(Count(*s, "SELECT COUNT(*) FROM Customer WHERE MARKASDELETED = 0"), 0);
}

TEST_F(SampleInstallationTest, ProgramFolderHoldsTheSuiteTheInstallerAndItsConnectionFile)
{
    const fs::path folder(Layout.programFolder);
    for (const wchar_t* file : {L"Selector.exe", L"CC_Card.dll", L"CC_Terminal.dll", L"DLLKeycard.dll", L"Wakeup.dll",
                                L"Paytvmsg.dll", L"DemoInstaller.exe", L"dbexpsda40.dll", L"qvserver.exe", L"UserId.Sys"})
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << fs::path(file).string();
    for (const wchar_t* sub : {L"Templates", L"Reports", L"Logs"}) EXPECT_TRUE(fs::is_directory(folder / sub));
    int templateFolders = 0;
    for (const auto& entry : fs::directory_iterator(folder / L"Templates")) templateFolders += entry.is_directory();
    EXPECT_GE(templateFolders, 2);
    EXPECT_GT(fs::file_size(folder / L"DemoInstaller.exe"), 10000u);  // the real program, not a placeholder

    auto read = [&](const wchar_t* key) {
        wchar_t buffer[512] = {};
        GetPrivateProfileStringW(L"Database", key, L"<none>", buffer, 512, Layout.connectionFile.c_str());
        return String(buffer);
    };
    EXPECT_EQ(read(L"ServerName"), L"embedded:" + Layout.serverFolder);
    EXPECT_EQ(read(L"DatabaseName"), L"FjordHotel");
    EXPECT_EQ(read(L"UserName"), Utf8ToString(sample::SampleLogin));
    EXPECT_EQ(read(L"PassWord"), L"<none>");  // the protected default password serves instead

    // The file's login with the stored password opens the production database it names.
    EXPECT_NO_THROW(Server->Connect({sample::SampleLogin, Password, "FjordHotel", "TEST", "SampleTest"}));
    EXPECT_THROW(Server->Connect({sample::SampleLogin, Password + "x", "FjordHotel", "TEST", "SampleTest"}),
                 engine::SqlError);
}

TEST_F(SampleInstallationTest, BuildingAgainKeepsTheServerAndItsPassword)
{
    {
        auto s = Connect("SkovHotel");
        ASSERT_EQ(
            Count(
                *s,
                "INSERT INTO Printers (Name, FullPath, Location) VALUES ('Kept', 'Screen', 'Screen'); SELECT COUNT(*) FROM Printers WHERE Name = 'Kept'"),
            1);
    }
    fs::remove(fs::path(Layout.programFolder) / L"Selector.exe");
    // The builder opens the folder itself: one server has it open at a time.
    Server.reset();
    sample::BuildSampleInstallation(Options);
    Server = engine::Server::Open(StringToUtf8(Layout.serverFolder));
    String password;
    ASSERT_TRUE(TryReadDefaultDbPassword(TestPasswordKey, password));
    EXPECT_EQ(StringToUtf8(password), Password);
    auto s = Connect("SkovHotel");
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM Printers WHERE Name = 'Kept'"), 1);
    EXPECT_TRUE(fs::exists(fs::path(Layout.programFolder) / L"Selector.exe"));
}

TEST_F(SampleInstallationTest, ASecondDriveCLeavesTheFirstWorking)
{
    sample::SampleOptions second = Options;
    second.driveC = Options.driveC + L"-second";
    struct TRemovedAtEnd {
        fs::path folder;
        ~TRemovedAtEnd()
        {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removed{second.driveC};
    fs::remove_all(second.driveC);
    sample::BuildSampleInstallation(second);
    // Both servers take the one password the user's programs read.
    String password;
    ASSERT_TRUE(TryReadDefaultDbPassword(TestPasswordKey, password));
    const std::string stored = StringToUtf8(password);
    auto secondServer = engine::Server::Open(StringToUtf8(sample::LayoutOf(second).serverFolder));
    for (engine::Server* server : {Server.get(), secondServer.get()}) {
        auto session = server->Connect({sample::SampleLogin, stored, "FjordHotel", "TEST", "SampleTest"});
        EXPECT_EQ(Count(*session, "SELECT COUNT(*) FROM HotelSetup WHERE SearchKey = 'HotelName'"), 1);
    }
}

}  // namespace
