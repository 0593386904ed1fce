// Database files, server options, BACKUP and the RESTORE forms against real server folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BackupFile.h"
#include "Server.h"
#include "TestServer.h"

#ifdef _WIN32
#include <windows.h>
#endif
#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using engine::Batch;
using engine::Value;

namespace {

namespace fs = std::filesystem;

// What a batch gave: its first result set's rows as "a|b" lines, its messages, its errors.
struct Outcome {
    std::vector<std::string> rows, messages, errors;
    std::vector<std::string> lastRows;  // of the last result set
    std::vector<std::string> columns;
    int rowCount = -1;
};

std::string Render(const Value& v) { return v.IsNull() ? "NULL" : v.AsText(); }

Outcome RunSql(engine::Session& s, const std::string& sql)
{
    Outcome o;
    auto batch = s.Execute(sql);
    bool first = true;
    for (const auto& r : engine::Collect(*batch)) {
        if (r.item == Batch::Item::Error) o.errors.push_back(std::to_string(r.message.number) + " " + r.message.text);
        if (r.item == Batch::Item::Message) o.messages.push_back(r.message.text);
        if (r.item == Batch::Item::ResultSet) {
            o.lastRows.clear();
            for (const auto& row : r.rows) o.lastRows.push_back(Render(row[0]));
        }
        if (r.item == Batch::Item::ResultSet && first) {
            first = false;
            for (const auto& c : r.columns) o.columns.push_back(c.name);
            for (const auto& row : r.rows) {
                std::string line;
                for (size_t k = 0; k < row.size(); ++k) line += (k ? "|" : "") + Render(row[k]);
                o.rows.push_back(line);
            }
        }
    }
    return o;
}

// Runs a batch that must not fail.
Outcome Ok(engine::Session& s, const std::string& sql)
{
    Outcome o = RunSql(s, sql);
    EXPECT_TRUE(o.errors.empty()) << sql << "\n" << (o.errors.empty() ? "" : o.errors[0]);
    return o;
}

std::string FirstError(engine::Session& s, const std::string& sql)
{
    Outcome o = RunSql(s, sql);
    return o.errors.empty() ? "(none)" : o.errors[0];
}

// A literal of a text, quotes doubled, as the installer writes names and paths.
std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

std::string Bracketed(const std::string& name)
{
    std::string out = "[";
    for (char c : name) out += c == ']' ? std::string("]]") : std::string(1, c);
    return out + "]";
}

// A server with database Hotel made as the suite makes its databases, holding a few rows.
class Backups : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = t.Connect("master");
        Ok(*session,
           "CREATE DATABASE Hotel ON PRIMARY (NAME = Standard_Data, FILENAME = 'C:\\Data\\Hotel.mdf', SIZE = 5MB) "
           "LOG ON (NAME = Standard_Log, FILENAME = 'C:\\Data\\Hotel_log.ldf')\n"
           "CREATE TABLE Hotel..HotelSetup (SearchKey varchar(50), KeyValue varchar(250))\n"
           "INSERT INTO Hotel..HotelSetup VALUES ('HotelName', 'Seaside')");
    }
    // The folder as the server names its files, with the platform's separator.
    std::string Folder() const
    {
#ifdef _WIN32
        return t.server->Folder() + "\\";
#else
        return t.server->Folder() + "/";
#endif
    }
    std::string Bak(const std::string& name = "hotel.bak") const { return Folder() + name; }

    TestServer t;
    std::unique_ptr<engine::Session> session;
};

TEST_F(Backups, DatabaseFilesKeepTheirLogicalNamesAndLieInTheServerFolder)
{
    // The physical names of the statement name the files; their folder is always the server's.
    EXPECT_EQ(Ok(*session, "SELECT fileid, name, filename FROM Hotel..sysfiles ORDER BY fileid").rows,
              (std::vector<std::string>{"1|Standard_Data|" + Folder() + "Hotel.mdf",
                                        "2|Standard_Log|" + Folder() + "Hotel_log.ldf"}));
    EXPECT_EQ(Ok(*session, "SELECT filename FROM master..sysdatabases WHERE name = 'hotel'").rows,
              (std::vector<std::string>{Folder() + "Hotel.mdf"}));
    EXPECT_TRUE(fs::exists(Folder() + "Hotel.mdf"));
    // Without file clauses: SQL Server's default names.
    Ok(*session, "CREATE DATABASE Plain");
    EXPECT_EQ(Ok(*session, "SELECT name, filename FROM Plain..sysfiles ORDER BY fileid").rows,
              (std::vector<std::string>{"Plain|" + Folder() + "Plain.mdf", "Plain_log|" + Folder() + "Plain_log.ldf"}));
    // A file name another database uses is refused.
    EXPECT_EQ(
        FirstError(*session, "CREATE DATABASE Other ON (NAME = x, FILENAME = 'D:\\elsewhere\\hotel.MDF')"),
        "5170 Cannot create file '" + Folder() +
            "hotel.MDF' because it already exists. Change the file path or the file name, and retry the operation.");
}

TEST_F(Backups, ServerOptionsLastInMaster)
{
    // Options last beyond the server that set them.
    t.server->SetVersionText("Microsoft SQL Server 2008 (SP1) - 10.0.2531.0 (X64)");
    session.reset();
    t.server.reset();
    t.server = engine::Server::Open(t.Folder());
    session = t.Connect("master");
    EXPECT_EQ(Ok(*session, "SELECT @@VERSION").rows,
              (std::vector<std::string>{"Microsoft SQL Server 2008 (SP1) - 10.0.2531.0 (X64)"}));
    t.server->SetVersionText("");
    EXPECT_EQ(Ok(*session, "SELECT @@VERSION").rows[0].find("2008"), std::string::npos);

    // A bare device name goes to the default backup folder.
    EXPECT_EQ(t.server->BackupDirectory(), Folder() + "Backup");
    Ok(*session,
       "BACKUP DATABASE [Hotel] TO DISK = 'DEMO.BAK' WITH INIT, NOUNLOAD, NAME ='Hotel', NOSKIP, STATS = 10, NOFORMAT");
    EXPECT_TRUE(fs::exists(Folder() + "Backup/DEMO.BAK"));
    t.server->SetBackupDirectory(Folder() + "Saved");
    fs::create_directories(Folder() + "Saved");
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = 'DEMO.BAK'");
    EXPECT_TRUE(fs::exists(Folder() + "Saved/DEMO.BAK"));
}

TEST_F(Backups, BackupWithInitHoldsOneSetAndWithoutAppends)
{
    std::string to = " TO DISK = " + Quoted(Bak()) + " WITH ";
    Outcome first =
        Ok(*session, "BACKUP DATABASE [Hotel]" + to + "INIT, NOUNLOAD, NAME ='Hotel', NOSKIP, STATS = 10, NOFORMAT");
    // STATS progress, then the pages of each file, as SQL Server prints them.
    ASSERT_EQ(first.messages.size(), 13u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(first.messages[k], std::to_string(10 * (k + 1)) + " percent processed.");
    EXPECT_TRUE(first.messages[10].starts_with("Processed ")) << first.messages[10];
    EXPECT_TRUE(first.messages[10].ends_with(" pages for database 'Hotel', file 'Standard_Data' on file 1."));
    EXPECT_EQ(first.messages[11], "Processed 0 pages for database 'Hotel', file 'Standard_Log' on file 1.");
    EXPECT_TRUE(first.messages[12].starts_with("BACKUP DATABASE successfully processed ")) << first.messages[12];

    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Second'");
    Outcome second = Ok(*session, "BACKUP DATABASE Hotel" + to + "NOINIT, NAME = 'Later'");
    EXPECT_EQ(second.messages[0].substr(second.messages[0].size() - 10), "on file 2.");

    Outcome header = Ok(*session, "RESTORE HEADERONLY FROM DISK = " + Quoted(Bak()) + "\nSELECT @@ROWCOUNT");
    EXPECT_EQ(header.columns[0], "BackupName");
    ASSERT_EQ(header.rows.size(), 2u);
    EXPECT_TRUE(header.rows[0].starts_with("Hotel|NULL|1|NULL|0|1|2|tester|"));
    EXPECT_TRUE(header.rows[1].starts_with("Later|NULL|1|NULL|0|2|2|tester|"));
    EXPECT_EQ(header.lastRows, (std::vector<std::string>{"2"}));
    // As the generic restore script counts the sets.
    EXPECT_EQ(
        Ok(*session, "DECLARE @f varchar(300) SET @f = " + Quoted(Bak()) +
                         "\nRESTORE HEADERONLY FROM DISK = @f\nDECLARE @File int\nSET @File = @@ROWCOUNT\nSELECT @File")
            .lastRows,
        (std::vector<std::string>{"2"}));

    Ok(*session, "BACKUP DATABASE Hotel" + to + "INIT");
    EXPECT_EQ(Ok(*session, "RESTORE HEADERONLY FROM DISK = " + Quoted(Bak())).rows.size(), 1u);
    // A backup never changes the database.
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Second"}));
    // The file the last backup replaced goes after the statement, at the latest when the server ends.
    const std::string folder = t.server->Folder();
    session.reset();
    t.server.reset();
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "hotel.bak" || name == ".qvserver" || name.ends_with(".mdf") || name.ends_with("-wal") ||
                    name.ends_with("-shm"))
            << name;
    }
    t.server = engine::Server::Open(folder);
    session = t.Connect("master");
    EXPECT_EQ(Ok(*session, "RESTORE HEADERONLY FROM DISK = " + Quoted(Bak())).rows.size(), 1u);
}

TEST_F(Backups, BackupHoldsEveryCommitAlsoWhileAnotherSessionReadsAnOlderView)
{
    auto restoredKeys = [&] {
        Ok(*session, "RESTORE DATABASE Copy FROM DISK = " + Quoted(Bak()) +
                         " WITH MOVE 'Standard_Data' TO 'Copy.mdf', MOVE 'Standard_Log' TO 'Copy_log.ldf', REPLACE");
        return Ok(*session, "SELECT SearchKey FROM Copy..HotelSetup ORDER BY SearchKey").rows;
    };
    // A reader keeps its view while a later commit waits in the log: the log cannot be merged
    // into the file, and the backup still holds that commit.
    auto reader = t.Connect("Hotel");
    Ok(*reader, "BEGIN TRAN SELECT COUNT(*) FROM HotelSetup");
    Ok(*session, "INSERT INTO Hotel..HotelSetup VALUES ('Later', 'x')");
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Ok(*reader, "COMMIT");
    EXPECT_EQ(restoredKeys(), (std::vector<std::string>{"HotelName", "Later"}));
    // Without readers the backup reads the data file itself, after merging the log into it.
    Ok(*session, "INSERT INTO Hotel..HotelSetup VALUES ('Last', 'y')");
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Ok(*session, "INSERT INTO Hotel..HotelSetup VALUES ('AfterTheBackup', 'z')");
    EXPECT_EQ(restoredKeys(), (std::vector<std::string>{"HotelName", "Last", "Later"}));
    for (const auto& e : fs::directory_iterator(t.server->Folder()))
        EXPECT_EQ(e.path().string().find(".qvsnap"), std::string::npos) << e.path();
}

TEST_F(Backups, FileListNamesTheLogicalAndPhysicalFiles)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Outcome list = Ok(*session, "RESTORE FILELISTONLY FROM DISK = " + Quoted(Bak()));
    EXPECT_EQ(list.columns,
              (std::vector<std::string>{"LogicalName", "PhysicalName", "Type", "FileGroupName", "Size", "MaxSize"}));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_TRUE(list.rows[0].starts_with("Standard_Data|" + Folder() + "Hotel.mdf|D|PRIMARY|")) << list.rows[0];
    EXPECT_EQ(list.rows[1], "Standard_Log|" + Folder() + "Hotel_log.ldf|L|NULL|0|35184372080640");
}

TEST_F(Backups, RestoreByTheFixedLogicalNamesUnderADemoNameWithQuotes)
{
    Ok(*session, "BACKUP DATABASE [Hotel] TO DISK = " + Quoted(Bak("DEMO.BAK")) +
                     " WITH INIT, NOUNLOAD, NAME ='Hotel', NOSKIP, STATS = 10, NOFORMAT");
    // DatabasePath as the installer finds it: the folder of the connected database's first file.
    auto hotel = t.Connect("Hotel");
    std::string first = Ok(*hotel, "Select FileName from SysFiles  WITH (NOLOCK)").rows.at(0);
    std::string path = first.substr(0, first.find_last_of("/\\") + 1);
    const std::string demo = "De]mo'Hotel";
    std::string sql = "USE master\n\nRESTORE DATABASE " + Bracketed(demo) + " FROM  DISK = N" +
                      Quoted(Bak("DEMO.BAK")) + " WITH  FILE = 1,  MOVE N'Standard_Data' TO N" +
                      Quoted(path + demo + "test.mdf") + ",  MOVE N'Standard_Log' TO N" +
                      Quoted(path + demo + "_log.ldf") + ", NOUNLOAD, REPLACE,  STATS = 10";
    for (int run = 0; run < 2; ++run) {  // REPLACE: the second run restores over the first
        Outcome o = Ok(*session, sql);
        EXPECT_EQ(o.messages.front(), "Changed database context to 'master'.");
        EXPECT_EQ(o.messages[1], "10 percent processed.");
        EXPECT_TRUE(o.messages.back().starts_with("RESTORE DATABASE successfully processed ")) << o.messages.back();
    }
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM " + Bracketed(demo) + "..HotelSetup").rows,
              (std::vector<std::string>{"Seaside"}));
    EXPECT_EQ(Ok(*session, "SELECT name, filename FROM " + Bracketed(demo) + "..sysfiles ORDER BY fileid").rows,
              (std::vector<std::string>{"Standard_Data|" + path + demo + "test.mdf",
                                        "Standard_Log|" + path + demo + "_log.ldf"}));
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM master..sysdatabases WHERE name = " + Quoted(demo)).rows,
              (std::vector<std::string>{"1"}));
    // The original is untouched, and no restore file is left behind.
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
    for (const auto& e : fs::directory_iterator(t.server->Folder()))
        EXPECT_EQ(e.path().filename().string().find(".qvrestore"), std::string::npos) << e.path();
}

TEST_F(Backups, RestoreTakesTheSetThatFileNames)
{
    std::string to = " TO DISK = " + Quoted(Bak()) + " WITH ";
    Ok(*session, "BACKUP DATABASE Hotel" + to + "INIT");
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Newer'");
    Ok(*session, "BACKUP DATABASE Hotel" + to + "NOINIT");
    std::string restore =
        "RESTORE DATABASE Copy FROM DISK = " + Quoted(Bak()) +
        " WITH MOVE 'Standard_Data' TO 'Copy.mdf', MOVE 'Standard_Log' TO 'Copy_log.ldf', REPLACE, FILE = ";
    Ok(*session, restore + "1");
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Copy..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
    Ok(*session, restore + "2");
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Copy..HotelSetup").rows, (std::vector<std::string>{"Newer"}));
    // Restoring a database over itself, from its own backup, needs no REPLACE.
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Lost'");
    Ok(*session, "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) + " WITH FILE = 1");
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
}

TEST_F(Backups, RestoreErrorsCarrySqlServerNumbersAndLeaveTheDatabase)
{
    std::string bak = Quoted(Bak());
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + bak + " WITH INIT");
    Ok(*session, "CREATE DATABASE Other CREATE TABLE Other..T (a int) INSERT INTO Other..T VALUES (7)");
    std::string missing = Bak("missing.bak");
    std::ofstream(Bak("text.bak")) << "this is not a backup";
    struct Case {
        std::string sql, error;
    } cases[] = {
        {"RESTORE DATABASE Hotel FROM DISK = " + Quoted(missing),
         "3201 Cannot open backup device '" + missing +
             "'. Operating system error 2(The system cannot find the file specified.)."},
        {"RESTORE HEADERONLY FROM DISK = " + Quoted(Bak("text.bak")),
         "3241 The media family on device '" + Bak("text.bak") +
             "' is incorrectly formed. SQL Server cannot process this media family."},
        {"RESTORE DATABASE Other FROM DISK = " + bak,
         "3154 The backup set holds a backup of a database other than the existing 'Other' database."},
        {"RESTORE DATABASE Hotel FROM DISK = " + bak + " WITH FILE = 2",
         "4038 Cannot find file ID 2 on device '" + Bak() + "'."},
        {"RESTORE DATABASE Third FROM DISK = " + bak +
             " WITH MOVE 'Standard_Data' TO 'Other.mdf', MOVE 'Standard_Log' TO 'x.ldf'",
         "1834 The file '" + Folder() + "Other.mdf' cannot be overwritten. It is being used by database 'Other'."},
        {"RESTORE DATABASE Third FROM DISK = " + bak + " WITH MOVE 'Nope' TO 'x.mdf'",
         "3234 Logical file 'Nope' is not part of database 'Third'. Use RESTORE FILELISTONLY to list the logical file names."},
        {"RESTORE DATABASE Third FROM DISK = " + bak,
         "1834 The file '" + Folder() + "Hotel.mdf' cannot be overwritten. It is being used by database 'Hotel'."},
        {"BEGIN TRAN RESTORE DATABASE Hotel FROM DISK = " + bak,
         "3021 Cannot perform a backup or restore operation within a transaction."},
        {"BACKUP DATABASE Nowhere TO DISK = " + bak,
         "911 Database 'Nowhere' does not exist. Make sure that the name is entered correctly."},
        {"BACKUP DATABASE Hotel TO DISK = " + Quoted(Folder() + "no/such/folder/x.bak"),
         "3201 Cannot open backup device '" + Folder() +
             "no/such/folder/x.bak'. Operating system error 3(The system cannot find the path specified.)."},
    };
    for (const auto& c : cases) {
        Outcome o = RunSql(*session, c.sql);
        ASSERT_EQ(o.errors.size(), 2u) << c.sql;
        EXPECT_EQ(o.errors[0], c.error) << c.sql;
        EXPECT_TRUE(o.errors[1].starts_with("3013 ")) << o.errors[1];
        EXPECT_TRUE(o.errors[1].ends_with(" is terminating abnormally.")) << o.errors[1];
        RunSql(*session, "IF @@TRANCOUNT > 0 ROLLBACK");
    }
    EXPECT_EQ(Ok(*session, "SELECT a FROM Other..T").rows, (std::vector<std::string>{"7"}));
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM master..sysdatabases WHERE name = 'Third'").rows,
              (std::vector<std::string>{"0"}));
}

TEST_F(Backups, DamagedBackupFailsAndLeavesTheExistingDatabase)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Current'");
    {
        // One byte of the image turned.
        std::fstream f(Bak(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(-100, std::ios::end);
        char c = 0;
        f.get(c);
        f.seekp(-100, std::ios::end);
        f.put(static_cast<char>(c ^ 0x5A));
    }
    EXPECT_EQ(FirstError(*session, "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) + " WITH REPLACE"),
              "3183 RESTORE detected an error on page (1:0) in database \"Hotel\" as read from the backup set.");
    EXPECT_EQ(FirstError(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak())),
              "3189 Damage to the backup set was detected.");
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Current"}));
}

TEST_F(Backups, DatabaseInUseByAnotherSessionCannotBeReplaced)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    std::string restore = "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) + " WITH REPLACE";
    auto user = t.Connect("Hotel");
    EXPECT_EQ(FirstError(*session, restore),
              "3101 Exclusive access could not be obtained because the database is in use.");
    // The restoring session's own current database is in use as well.
    auto self = t.Connect("Hotel");
    EXPECT_EQ(FirstError(*self, restore),
              "3101 Exclusive access could not be obtained because the database is in use.");
    user.reset();
    self.reset();
    Ok(*session, restore);
}

// A database named in passing (three-part names) is held only while a batch or a transaction
// runs: afterwards another session may replace or drop it.
TEST_F(Backups, DatabaseUsedInPassingIsReleasedBetweenBatches)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    std::string restore = "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) + " WITH REPLACE";
    auto passer = t.Connect("master");
    Ok(*passer, "SELECT KeyValue FROM Hotel..HotelSetup");
    Ok(*session, restore);
    Ok(*passer, "BEGIN TRAN; SELECT KeyValue FROM Hotel..HotelSetup");
    EXPECT_EQ(FirstError(*session, restore),
              "3101 Exclusive access could not be obtained because the database is in use.");
    Ok(*passer, "COMMIT");
    Ok(*session, restore);
    // The session reaches it again by name after the restore.
    EXPECT_EQ(Ok(*passer, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
    Ok(*session, "DROP DATABASE Hotel");
}

// The installer's script for servers of other versions: it finds the logical names in the
// backup itself and restores the newest set, dropping an existing demo database first.
std::string GenericRestoreScript(const std::string& demo, const std::string& backupFile, const std::string& path)
{
    std::string lines[] = {
        "USE master",
        "DECLARE @BackupFile nvarchar(2000)",
        "SET @BackupFile = N" + Quoted(backupFile),
        "DECLARE @TestDB nvarchar(200)",
        "SET @TestDB = N" + Quoted(Bracketed(demo)),
        "DECLARE @RestoreFile nvarchar(2000)",
        "SET @RestoreFile = N" + Quoted(path + demo),
        "DECLARE @query nvarchar(2000)",
        "DECLARE @DataFile nvarchar(2000)",
        "SET @DataFile = @RestoreFile + '.mdf'",
        "DECLARE @LogFile nvarchar(2000)",
        "SET @LogFile = @RestoreFile + '.ldf'",
        "IF EXISTS (SELECT name FROM master..sysdatabases WHERE name = N" + Quoted(demo) + ")",
        "BEGIN",
        "  SET @query = 'DROP DATABASE ' + @TestDB",
        "  EXEC (@query)",
        "END",
        "RESTORE HEADERONLY FROM DISK = @BackupFile",
        "DECLARE @File int",
        "SET @File = @@ROWCOUNT",
        "DECLARE @Data nvarchar(500)",
        "DECLARE @Log nvarchar(500)",
        "SET @query = 'RESTORE FILELISTONLY FROM DISK = N' + QUOTENAME(@BackupFile , '''')",
        "CREATE TABLE #restoretemp",
        "(",
        " LogicalName nvarchar(500),",
        " PhysicalName nvarchar(500),",
        " type varchar(10),",
        " FilegroupName varchar(200),",
        " size bigint,",
        " maxsize bigint",
        ")",
        "INSERT #restoretemp EXEC (@query)",
        "SELECT @Data = LogicalName FROM #restoretemp WHERE type = 'D'",
        "SELECT @Log = LogicalName FROM #restoretemp WHERE type = 'L'",
        "PRINT @Data",
        "PRINT @Log",
        "TRUNCATE TABLE #restoretemp",
        "DROP TABLE #restoretemp",
        "IF @File > 0",
        "BEGIN",
        "  SET @query = 'RESTORE DATABASE ' + @TestDB + ' FROM DISK = N' + QUOTENAME(@BackupFile, '''') +",
        "      ' WITH MOVE N' + QUOTENAME(@Data, '''') + ' TO N' + QUOTENAME(@DataFile, '''') + ', MOVE N' +",
        "      QUOTENAME(@Log, '''') + ' TO N' + QUOTENAME(@LogFile, '''') + ', FILE = ' + CONVERT(varchar, @File)",
        "  EXEC (@query)",
        "END"};
    std::string script;
    for (const auto& line : lines) script += line + "\r\n";
    return script;
}

TEST_F(Backups, GenericScriptRestoresTheNewestSetUnderItsLogicalNames)
{
    std::string to = " TO DISK = 'DEMO.BAK' WITH ";
    Ok(*session, "BACKUP DATABASE [Hotel]" + to + "INIT, NOUNLOAD, NAME ='Hotel', NOSKIP, STATS = 10, NOFORMAT");
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Newest'");
    Ok(*session, "BACKUP DATABASE [Hotel]" + to + "NOINIT, NAME ='Hotel'");
    const std::string demo = "De]mo'Hotel ł";  // a name beyond the code page stays whole
    for (int run = 0; run < 2; ++run) {  // the second run drops the first run's database
        Outcome o = Ok(*session, GenericRestoreScript(demo, "DEMO.BAK", Folder()));
        std::vector<std::string> printed;
        for (const auto& m : o.messages)
            if (m == "Standard_Data" || m == "Standard_Log") printed.push_back(m);
        EXPECT_EQ(printed, (std::vector<std::string>{"Standard_Data", "Standard_Log"}));
        EXPECT_TRUE(o.messages.back().starts_with("RESTORE DATABASE successfully processed ")) << o.messages.back();
        EXPECT_EQ(o.rows.size(), 2u);  // RESTORE HEADERONLY: one row per set
    }
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM " + Bracketed(demo) + "..HotelSetup").rows,
              (std::vector<std::string>{"Newest"}));
    EXPECT_EQ(Ok(*session, "SELECT name, filename FROM " + Bracketed(demo) + "..sysfiles ORDER BY fileid").rows,
              (std::vector<std::string>{"Standard_Data|" + Folder() + demo + ".mdf",
                                        "Standard_Log|" + Folder() + demo + ".ldf"}));
}

}  // namespace

namespace {

// A literal that holds any character: a plain one holds only what the code page holds.
std::string NQuoted(const std::string& text) { return "N" + Quoted(text); }

// Names beyond ASCII name the same file whichever way the engine reaches it: SQLite's own
// opening, the backup file's reading and writing, the restore's rename and the drop's removal.
TEST_F(Backups, NamesBeyondAsciiNameTheirFilesEverywhere)
{
    for (const std::string name : {"æøå", "Øst", "Δέλτα", "with blank"}) {
        SCOPED_TRACE(name);
        const std::string bak = Bak("b" + name + ".bak"), copy = "Prod" + name;
        Ok(*session, "CREATE DATABASE " + Bracketed(name) + " CREATE TABLE " + Bracketed(name) +
                         "..T (a int) INSERT INTO " + Bracketed(name) + "..T VALUES (1)");
        EXPECT_TRUE(fs::exists(fs::u8path(Folder() + name + ".mdf")));
        Ok(*session, "BACKUP DATABASE " + Bracketed(name) + " TO DISK = " + NQuoted(bak) + " WITH INIT");
        EXPECT_TRUE(fs::exists(fs::u8path(bak)));
        EXPECT_EQ(Ok(*session, "RESTORE HEADERONLY FROM DISK = " + NQuoted(bak)).rows.size(), 1u);
        EXPECT_EQ(Ok(*session, "RESTORE FILELISTONLY FROM DISK = " + NQuoted(bak)).rows[0],
                  name + "|" + Folder() + name + ".mdf|D|PRIMARY|" +
                      std::to_string(fs::file_size(fs::u8path(Folder() + name + ".mdf"))) + "|35184372080640");
        Ok(*session, "RESTORE DATABASE " + Bracketed(copy) + " FROM DISK = " + NQuoted(bak) + " WITH MOVE " +
                         NQuoted(name) + " TO " + NQuoted("C:\\Data\\" + copy + ".mdf") + ", MOVE " +
                         NQuoted(name + "_log") + " TO 'x.ldf'");
        EXPECT_TRUE(fs::exists(fs::u8path(Folder() + copy + ".mdf")));
        EXPECT_EQ(Ok(*session, "SELECT a FROM " + Bracketed(copy) + "..T").rows, (std::vector<std::string>{"1"}));
        Ok(*session, "DROP DATABASE " + Bracketed(copy) + " DROP DATABASE " + Bracketed(name));
        EXPECT_FALSE(fs::exists(fs::u8path(Folder() + copy + ".mdf")));
        EXPECT_FALSE(fs::exists(fs::u8path(Folder() + name + ".mdf")));
    }
}

// A name is characters, valid UTF-8, at most 128 of them; two names never share a file.
TEST_F(Backups, DatabaseNamesAreCheckedAsCharacters)
{
    // 128 characters in 198 bytes (a file system may take no more than 255 bytes for a name).
    std::string longest(58, 'a');
    for (int k = 0; k < 70; ++k) longest += "ø";
    Ok(*session, "CREATE DATABASE " + Bracketed(longest));
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM master..sysdatabases WHERE name = " + Quoted(longest)).rows,
              (std::vector<std::string>{"1"}));
    // One character more is no identifier at all.
    const std::string tooLong = longest + "ø";
    EXPECT_EQ(FirstError(*session, "CREATE DATABASE " + Bracketed(tooLong)),
              "103 The identifier that starts with '" + longest + "' is too long. Maximum length is 128.");
    for (const std::string bad : {"bad\xFFname", "bad\xFEname", "bad\xC3(name", "over\xC0\xAFlong"}) {
        EXPECT_EQ(FirstError(*session, "CREATE DATABASE " + Bracketed(bad)),
                  "15001 The database name '" + bad + "' is not valid.");
        Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
        Outcome o = RunSql(*session, "RESTORE DATABASE " + Bracketed(bad) + " FROM DISK = " + Quoted(Bak()) +
                                         " WITH MOVE 'Standard_Data' TO 'x.mdf', MOVE 'Standard_Log' TO 'x.ldf'");
        ASSERT_FALSE(o.errors.empty());
        EXPECT_EQ(o.errors[0], "15001 The database name '" + bad + "' is not valid.");
    }
    // A file name that is not UTF-8 is no file name.
    Outcome o = RunSql(*session, "RESTORE DATABASE Fine FROM DISK = " + Quoted(Bak()) +
                                     " WITH MOVE 'Standard_Data' TO 'bad\xFF.mdf', MOVE 'Standard_Log' TO 'x.ldf'");
    ASSERT_FALSE(o.errors.empty());
    EXPECT_TRUE(o.errors[0].starts_with("5133 ")) << o.errors[0];
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM master..sysdatabases WHERE name LIKE 'bad%' OR name = 'Fine'").rows,
              (std::vector<std::string>{"0"}));
}

// Windows keeps the names of its devices whatever the extension: none of them names a database,
// a database file or a backup file, since a file of that name would open the device.
TEST_F(Backups, DeviceNamesNameNoDatabaseAndNoFile)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    for (const std::string device : {"con", "NUL", "aux", "com1", "LPT9", "CONIN$", "prn ", "COM\u00B9", "lpt\u00B2", "Com\u00B3 "}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(FirstError(*session, "CREATE DATABASE " + Bracketed(device)),
                  "15001 The database name '" + device + "' is not valid.");
        const std::string file = "C:\\Data\\" + device + ".mdf";
        EXPECT_EQ(FirstError(*session, "CREATE DATABASE Devices ON (NAME = Devices, FILENAME = " + Quoted(file) + ")"),
                  "5105 A file activation error occurred. The physical file name '" + file +
                      "' may be incorrect. Diagnose and correct additional errors, and retry the operation.");
        Outcome o = RunSql(*session, "RESTORE DATABASE Devices FROM DISK = " + Quoted(Bak()) + " WITH MOVE 'Standard_Data' TO " +
                                         Quoted(file) + ", MOVE 'Standard_Log' TO 'x.ldf'");
        ASSERT_FALSE(o.errors.empty());
        EXPECT_TRUE(o.errors[0].starts_with("5133 ")) << o.errors[0];
        const std::string backup = Folder() + device + ".bak";
        EXPECT_EQ(FirstError(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(backup)),
                  "3201 Cannot open backup device '" + backup + "'. Operating system error 87(The parameter is incorrect.).");
    }
    // A name that only begins like a device is an ordinary name.
    Ok(*session, "CREATE DATABASE [console] DROP DATABASE [console] CREATE DATABASE [COM\u2074] DROP DATABASE [COM\u2074]");
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM master..sysdatabases WHERE name = 'Devices'").rows,
              (std::vector<std::string>{"0"}));
}

#ifdef _WIN32
// The short (8.3) name Windows gives the file, as a UTF-8 path; the path itself without one.
std::string ShortPath(const std::string& path)
{
    wchar_t shortPath[MAX_PATH];
    const std::wstring wide = fs::path(path).wstring();
    return GetShortPathNameW(wide.c_str(), shortPath, MAX_PATH) > 0 ? fs::path(shortPath).string() : path;
}
#endif

// The files in the server's folder by name and size: what a refused statement must leave as it was.
std::vector<std::string> FolderListing(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A backup device that is a file of the server's (a database file, what SQLite keeps beside it,
// a record of the server's), or would be taken for one, is refused before anything is written,
// whatever the spelling of its path.
TEST_F(Backups, DeviceThatIsAFileOfTheServerIsRefusedInEverySpelling)
{
    Ok(*session, "CREATE TABLE test..o (a int) INSERT INTO test..o VALUES (7)");
    const std::string folder = Folder();
    const std::string up = std::string("..") + folder.back();  // out of the backup folder
    std::vector<std::string> devices = {
        up + "Hotel.mdf",  // relative: under the backup folder, climbing out of it
        up + up + fs::path(t.server->Folder()).filename().string() + folder.back() + "test.mdf",
        folder + "test.mdf",
        folder + "master.mdf",
        folder + "HOTEL.MDF",  // case
        folder + "Hotel.mdf.",  // trailing dots and blanks, which Windows drops
        folder + "Hotel.mdf . ",
        folder + "master.mdf-wal",
        folder + "test.mdf-shm",
        folder + "Hotel.mdf-journal",
        folder + "Hotel.mdf-mj0A1B2C9D3",
        folder + ".qvcommit-abc",  // records of the server's, existing or not
        folder + ".QVJOURNAL-1",
        folder + "Backup" + folder.back() + ".." + folder.back() + "Hotel.mdf",
#ifdef _WIN32
        "\\\\?\\" + folder + "Hotel.mdf",
        "\\\\.\\" + folder + "test.mdf",
#endif
    };
#ifdef _WIN32
    // A short name of a database's file.
    Ok(*session, "CREATE DATABASE LongNamedDatabase");
    const std::string shortName = ShortPath(folder + "LongNamedDatabase.mdf");
    EXPECT_NE(shortName, folder + "LongNamedDatabase.mdf");
    devices.push_back(shortName);
#endif
#ifndef _WIN32
    // Links, natively: to a database file, to the folder, and one whose target a backup would make.
    const fs::path elsewhere = fs::path(t.server->Folder()).concat("-links");
    fs::create_directories(elsewhere);
    fs::create_symlink(folder + "Hotel.mdf", elsewhere / "hotel-link.bak");
    fs::create_directory_symlink(t.server->Folder(), elsewhere / "folder-link");
    fs::create_symlink(folder + ".qvcommit-planted", elsewhere / "dangling.bak");
    fs::create_hard_link(folder + "test.mdf", elsewhere / "test-hard.bak");
    for (const char* name : {"hotel-link.bak", "folder-link/master.mdf", "folder-link/.qvserver", "dangling.bak", "test-hard.bak"})
        devices.push_back((elsewhere / name).string());
#endif
    const std::vector<std::string> before = FolderListing(t.server->Folder());
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        for (const char* options : {" WITH INIT", ""}) {
            Outcome o = RunSql(*session, "BACKUP DATABASE test TO DISK = " + Quoted(device) + options);
            ASSERT_EQ(o.errors.size(), 2u);
            EXPECT_TRUE(o.errors[0].starts_with("3201 Cannot open backup device '")) << o.errors[0];
            EXPECT_TRUE(o.errors[0].ends_with("'. Operating system error 32(The process cannot access the file because "
                                              "it is being used by another process.)."))
                << o.errors[0];
            EXPECT_EQ(o.errors[1], "3013 BACKUP DATABASE is terminating abnormally.");
        }
    }
    EXPECT_EQ(FolderListing(t.server->Folder()), before);
    // Every database reads as it did, also in a server that opens the folder again.
    session.reset();
    t.server.reset();
    t.server = engine::Server::Open(t.Folder());
    session = t.Connect("master");
    EXPECT_EQ(Ok(*session, "SELECT a FROM test..o").rows, (std::vector<std::string>{"7"}));
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
    // A file of the folder that is none of the server's is a device like any other.
    for (const std::string name : {"Hotel.mdf.bak", "test", "Hotel.bak-wal.bak"})
        Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(folder + name) + " WITH INIT");
#ifndef _WIN32
    fs::remove_all(elsewhere);
#endif
}

#ifdef __linux__
// A device that is no regular file is written in place, never renamed over; a full one fails
// with the system's reason.
TEST_F(Backups, DeviceThatIsNoRegularFileIsWrittenInPlace)
{
    Outcome o = RunSql(*session, "BACKUP DATABASE Hotel TO DISK = '/dev/full' WITH INIT");
    EXPECT_EQ(o.errors, (std::vector<std::string>{
                            "3202 Write on \"/dev/full\" failed: 112(There is not enough space on the disk.)",
                            "3013 BACKUP DATABASE is terminating abnormally."}));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = '/dev/null' WITH INIT BACKUP DATABASE Hotel TO DISK = '/dev/null'");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A folder is refused as the system refuses to open it.
    o = RunSql(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(t.server->Folder()) + " WITH INIT");
    ASSERT_FALSE(o.errors.empty());
    EXPECT_EQ(o.errors[0], "3201 Cannot open backup device '" + t.server->Folder() +
                               "'. Operating system error 5(Access is denied.).");
    EXPECT_TRUE(fs::is_directory(t.server->Folder()));
}
#endif

// The server's own files are named so that no database file may be: a physical name of their
// shape is refused by CREATE DATABASE and RESTORE alike, whether or not the database whose file
// it would shadow exists yet.
TEST_F(Backups, DatabaseFileNamesOfTheServersOwnShapeAreRefused)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    for (const std::string file : {".qvcommit-abc", ".qvjournal-1", ".QVWait-2", "y.mdf-wal", "Y.MDF-WAL", "Hotel.mdf-journal",
                                   "x.mdf-shm", "y.mdf-wal.", "y.mdf-wal  ", "Hotel.mdf-mj0A1B2C9D3"}) {
        const std::string path = "C:\\Data\\" + file;
        SCOPED_TRACE(path);
        EXPECT_EQ(FirstError(*session, "CREATE DATABASE x ON (NAME = x, FILENAME = " + Quoted(path) + ")"),
                  "5105 A file activation error occurred. The physical file name '" + path +
                      "' may be incorrect. Diagnose and correct additional errors, and retry the operation.");
        EXPECT_TRUE(FirstError(*session, "CREATE DATABASE x ON (NAME = x, FILENAME = 'C:\\Data\\x.mdf') LOG ON (NAME = x_log, FILENAME = " +
                                             Quoted(path) + ")")
                        .starts_with("5105 "));
        for (const std::string replace : {"", ", REPLACE"}) {
            Outcome o = RunSql(*session, "RESTORE DATABASE r3 FROM DISK = " + Quoted(Bak()) + " WITH MOVE 'Standard_Data' TO " +
                                             Quoted(path) + ", MOVE 'Standard_Log' TO 'r3_log.ldf'" + replace);
            ASSERT_FALSE(o.errors.empty());
            EXPECT_EQ(o.errors[0], "5133 Directory lookup for the file \"" + path +
                                       "\" failed with the operating system error 3(The system cannot find the path specified.).");
        }
    }
    // A database's default file name is of that shape too when its name is.
    EXPECT_TRUE(FirstError(*session, "CREATE DATABASE [.qvcommit-x]").starts_with("5105 "));
    // Both orders: y comes after the refused x, and its files are its own.
    Ok(*session, "CREATE DATABASE y CREATE TABLE y..t (a int) INSERT INTO y..t VALUES (1)");
    EXPECT_EQ(FirstError(*session, "CREATE DATABASE x ON (NAME = x, FILENAME = 'C:\\Data\\y.mdf-wal')").substr(0, 5), "5105 ");
    // A name that reaches another database's file under another spelling is that database's.
    EXPECT_EQ(FirstError(*session, "RESTORE DATABASE y FROM DISK = " + Quoted(Bak()) +
                                       " WITH MOVE 'Standard_Data' TO 'C:\\Data\\Hotel.mdf. ', MOVE 'Standard_Log' TO 'y_log.ldf', REPLACE"),
              "1834 The file '" + Folder() + "Hotel.mdf' cannot be overwritten. It is being used by database 'Hotel'.");
#ifndef _WIN32
    fs::create_hard_link(Folder() + "y.mdf", Folder() + "alias.mdf");
    EXPECT_EQ(FirstError(*session, "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) +
                                       " WITH MOVE 'Standard_Data' TO 'C:\\Data\\alias.mdf', REPLACE"),
              "1834 The file '" + Folder() + "alias.mdf' cannot be overwritten. It is being used by database 'y'.");
    fs::remove(Folder() + "alias.mdf");
#endif
#ifdef _WIN32
    // A short name of another database's file is that database's.
    Ok(*session, "CREATE DATABASE LongNamedDatabase");
    const std::string shortLong = fs::path(ShortPath(Folder() + "LongNamedDatabase.mdf")).filename().string();
    EXPECT_EQ(FirstError(*session, "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak()) + " WITH MOVE 'Standard_Data' TO " +
                                       Quoted("C:\\Data\\" + shortLong) + ", REPLACE"),
              "1834 The file '" + Folder() + shortLong + "' cannot be overwritten. It is being used by database 'LongNamedDatabase'.");
#endif
    session.reset();
    t.server.reset();
    t.server = engine::Server::Open(t.Folder());
    session = t.Connect("master");
    EXPECT_EQ(Ok(*session, "SELECT a FROM y..t").rows, (std::vector<std::string>{"1"}));
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Seaside"}));
}

// In use means the same for DROP as for RESTORE: another session's current database, or one its
// open transaction read or wrote.
TEST_F(Backups, DatabaseInUseByAnotherSessionCannotBeDropped)
{
    Ok(*session, "CREATE DATABASE Other CREATE TABLE Other..t (a int)");
    auto user = t.Connect("master");
    for (const std::string touch : {"SELECT count(*) FROM Hotel..HotelSetup",
                                    "UPDATE Hotel..HotelSetup SET KeyValue = 'Harbour' INSERT INTO Other..t VALUES (1)"}) {
        SCOPED_TRACE(touch);
        Ok(*user, "BEGIN TRAN " + touch);
        EXPECT_EQ(FirstError(*session, "DROP DATABASE Hotel"), "3702 Cannot drop database \"Hotel\" because it is currently in use.");
        Ok(*user, "COMMIT");
    }
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup SELECT count(*) FROM Other..t").rows,
              (std::vector<std::string>{"Harbour"}));
    EXPECT_EQ(Ok(*session, "SELECT count(*) FROM Other..t").rows, (std::vector<std::string>{"1"}));
    auto current = t.Connect("Hotel");
    EXPECT_EQ(FirstError(*session, "DROP DATABASE Hotel"), "3702 Cannot drop database \"Hotel\" because it is currently in use.");
    current.reset();
    Ok(*session, "DROP DATABASE Hotel");
}

TEST_F(Backups, HeaderNamesTheDatabasesCreationDate)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Outcome o = Ok(*session, "RESTORE HEADERONLY FROM DISK = " + Quoted(Bak()));
    ASSERT_EQ(o.rows.size(), 1u);
    auto column = [&](const std::string& name) {
        size_t k = std::find(o.columns.begin(), o.columns.end(), name) - o.columns.begin();
        std::string row = o.rows[0];
        for (size_t i = 0; i < k; ++i) row = row.substr(row.find('|') + 1);
        return row.substr(0, row.find('|'));
    };
    const std::string created = column("DatabaseCreationDate"), started = column("BackupStartDate");
    EXPECT_NE(created, "NULL");
    EXPECT_EQ(created.size(), started.size()) << created;
    EXPECT_LE(created, started);
    // A restored copy keeps the date of the database it copies.
    Ok(*session, "RESTORE DATABASE Copy FROM DISK = " + Quoted(Bak()) +
                     " WITH MOVE 'Standard_Data' TO 'c.mdf', MOVE 'Standard_Log' TO 'c.ldf'");
    Ok(*session, "BACKUP DATABASE Copy TO DISK = " + Quoted(Bak("copy.bak")) + " WITH INIT");
    o = Ok(*session, "RESTORE HEADERONLY FROM DISK = " + Quoted(Bak("copy.bak")));
    EXPECT_EQ(column("DatabaseCreationDate"), created);
}

// A database file with a page SQLite cannot read: a query answers SQL Server's 824 naming the
// file, BACKUP refuses to write a set of it, and VERIFYONLY refuses a set holding such a file.
TEST_F(Backups, DamagedDatabaseFileIsReportedAndNeitherBackedUpNorVerified)
{
    Ok(*session, "CREATE TABLE Hotel..Filler (n int PRIMARY KEY, t varchar(300))\n"
                 "DECLARE @i int = 0\n"
                 "WHILE @i < 300 BEGIN INSERT INTO Hotel..Filler VALUES (@i, REPLICATE('x', 300)) SET @i = @i + 1 END\n"
                 "CREATE INDEX ByText ON Hotel..Filler (t)");
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    // Every connection closed, so the file holds everything; then a page of the rows and the
    // last page (one of the index, made last) turn to noise.
    const std::string mdf = Folder() + "Hotel.mdf";
    session.reset();
    t.server.reset();
    {
        std::fstream f(mdf, std::ios::in | std::ios::out | std::ios::binary);
        unsigned char size[2] = {0, 0};  // the page size, big-endian at offset 16
        f.seekg(16);
        f.read(reinterpret_cast<char*>(size), 2);
        const std::streamoff page = size[0] * 256 + size[1] == 1 ? 65536 : size[0] * 256 + size[1];
        const std::streamoff pages = static_cast<std::streamoff>(fs::file_size(mdf)) / page;
        for (std::streamoff at : {pages / 2, pages - 1}) {
            f.seekp(at * page);
            f.write(std::string(static_cast<size_t>(page), '\x5A').data(), page);
        }
    }
    t.server = engine::Server::Open(t.Folder());
    session = t.Connect("master");

    const std::string damaged = "824 SQL Server detected a logical consistency-based I/O error";
    std::string error = FirstError(*session, "SELECT MAX(LEN(t)) FROM Hotel..Filler");
    EXPECT_EQ(error.rfind(damaged, 0), 0u) << error;
    EXPECT_NE(error.find("in file '" + mdf + "'"), std::string::npos) << error;

    Outcome backup = RunSql(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak("damaged.bak")) + " WITH INIT");
    ASSERT_FALSE(backup.errors.empty());
    EXPECT_EQ(backup.errors[0].rfind(damaged, 0), 0u) << backup.errors[0];
    EXPECT_EQ(backup.errors.back(), "3013 BACKUP DATABASE is terminating abnormally.");
    EXPECT_FALSE(fs::exists(Bak("damaged.bak")));

    // A set whose checksum holds but whose image is the damaged file, as an older server wrote it.
    std::vector<engine::BackupSetInfo> sets;
    ASSERT_EQ(engine::ReadBackupSets(Bak(), &sets), engine::BackupReadResult::Ok);
    {
        std::FILE* out = std::fopen(Bak("forged.bak").c_str(), "wb");
        std::FILE* image = std::fopen(mdf.c_str(), "rb");
        ASSERT_TRUE(out && image);
        std::fseek(image, 0, SEEK_END);
        uint64_t length = static_cast<uint64_t>(std::ftell(image));
        std::fseek(image, 0, SEEK_SET);
        EXPECT_TRUE(engine::WriteBackupSet(out, sets[0].header, image, length, [](uint64_t) {}));
        std::fclose(image);
        std::fclose(out);
    }
    EXPECT_EQ(FirstError(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("forged.bak"))),
              "3189 Damage to the backup set was detected.");
    // The same behind a whole set: each image is read where it lies in the file.
    fs::copy_file(Bak(), Bak("both.bak"));
    {
        std::ofstream both(Bak("both.bak"), std::ios::binary | std::ios::app);
        std::ifstream forged(Bak("forged.bak"), std::ios::binary);
        both << forged.rdbuf();
    }
    EXPECT_EQ(Ok(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("both.bak"))).messages,
              (std::vector<std::string>{"The backup set on file 1 is valid."}));
    EXPECT_EQ(FirstError(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("both.bak")) + " WITH FILE = 2"),
              "3189 Damage to the backup set was detected.");
    EXPECT_EQ(Ok(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak())).messages,
              (std::vector<std::string>{"The backup set on file 1 is valid."}));
    // The check leaves no scratch file behind.
    for (const auto& entry : fs::directory_iterator(t.Folder()))
        EXPECT_EQ(entry.path().filename().string().find(".qvverify"), std::string::npos) << entry.path();
}

// A set whose image is larger than the disk's free room (a sparse file): RESTORE and VERIFYONLY
// refuse it with 3257 before anything is written, and the database stays.
TEST_F(Backups, RestoreFindsTheRoomItNeedsBeforeItWritesAnything)
{
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Current'");
    std::vector<engine::BackupSetInfo> sets;
    ASSERT_EQ(engine::ReadBackupSets(Bak(), &sets), engine::BackupReadResult::Ok);
    const uint64_t huge = fs::space(t.server->Folder()).available + (uint64_t{1} << 30);
    {
        auto put = [](std::string& out, uint64_t v, int bytes) {
            for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
        };
        std::string head = "QVBKSET1";
        put(head, sets[0].header.size(), 4);
        head += sets[0].header;
        put(head, huge, 8);
        std::ofstream(Bak("huge.bak"), std::ios::binary) << head;
        // The checksum after the image, written past the end: the file system leaves the image a hole.
        std::string checksum;
        put(checksum, 0, 8);
        std::FILE* f = std::fopen(Bak("huge.bak").c_str(), "r+b");
        ASSERT_TRUE(f && engine::SeekFile(f, head.size() + huge));
        EXPECT_EQ(std::fwrite(checksum.data(), 1, 8, f), 8u);
        std::fclose(f);
    }
    const std::string prefix = "3257 There is insufficient free space on disk volume '" + t.server->Folder() +
                               "' to create the database. The database requires " + std::to_string(huge) +
                               " additional free bytes, while only ";
    for (const std::string& sql : {"RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak("huge.bak")) + " WITH REPLACE",
                                  "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("huge.bak")) +
                                      " WITH FILE = 1, MOVE 'Standard_Data' TO 'x.mdf'"}) {
        std::string error = FirstError(*session, sql);
        EXPECT_TRUE(error.starts_with(prefix) && error.ends_with(" bytes are available.")) << error;
    }
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Current"}));
    EXPECT_EQ(ServerRecordsIn(t.Folder()), "");
    fs::remove(Bak("huge.bak"));
}

// An encoded backup header with the value of one key given another text.
std::string WithField(const std::string& header, const std::string& key, const std::string& value)
{
    auto text = [](const std::string& s) {
        std::string out;
        for (int k = 0; k < 4; ++k) out += static_cast<char>((s.size() >> (8 * k)) & 0xFF);
        return out + s;
    };
    const size_t at = header.find(text(key));
    EXPECT_NE(at, std::string::npos) << key;
    const size_t valueAt = at + 4 + key.size();
    const auto* p = reinterpret_cast<const unsigned char*>(header.data() + valueAt);
    const size_t oldLength = p[0] | p[1] << 8 | p[2] << 16 | static_cast<size_t>(p[3]) << 24;
    return header.substr(0, valueAt) + text(value) + header.substr(valueAt + 4 + oldLength);
}

// Backup sets whose checksum holds but whose inside is damaged, as a broken or hostile writer
// makes them. A header whose numbers are no numbers (or too large) is a damaged backup file for
// every statement; a set VERIFYONLY refuses, RESTORE refuses too, before the database it would
// replace is touched.
TEST_F(Backups, SetsDamagedInsideASoundChecksumAreRefusedByEveryStatement)
{
    Ok(*session, "CREATE TABLE Hotel..Filler (n int PRIMARY KEY, t varchar(300))\n"
                 "DECLARE @i int = 0\n"
                 "WHILE @i < 300 BEGIN INSERT INTO Hotel..Filler VALUES (@i, REPLICATE('x', 300)) SET @i = @i + 1 END\n"
                 "CREATE INDEX ByText ON Hotel..Filler (t)");
    Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak()) + " WITH INIT");
    Ok(*session, "UPDATE Hotel..HotelSetup SET KeyValue = 'Current'");
    // The first set of a backup file: its header and image.
    auto firstSet = [](const std::string& device, std::string* header, std::string* image) {
        std::vector<engine::BackupSetInfo> sets;
        ASSERT_EQ(engine::ReadBackupSets(device, &sets), engine::BackupReadResult::Ok);
        *header = sets[0].header;
        image->assign(sets[0].imageLength, '\0');
        std::ifstream in(device, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(sets[0].imageOffset));
        in.read(image->data(), static_cast<std::streamsize>(image->size()));
    };
    std::string header, image;
    firstSet(Bak(), &header, &image);
    const size_t page = static_cast<unsigned char>(image[16]) << 8 | static_cast<unsigned char>(image[17]);
    const size_t pages = image.size() / page;
    ASSERT_GT(pages, 20u);
    // A set of the header and image given, its checksum summed over them.
    auto writeSet = [&](const std::string& header, const std::string& bytes) {
        const std::string imageFile = Folder() + "image.bin", device = Bak("crafted.bak");
        std::ofstream(imageFile, std::ios::binary) << bytes;
        std::FILE* out = std::fopen(device.c_str(), "wb");
        std::FILE* in = std::fopen(imageFile.c_str(), "rb");
        EXPECT_TRUE(out && in && engine::WriteBackupSet(out, header, in, bytes.size(), [](uint64_t) {}));
        std::fclose(in);
        std::fclose(out);
        fs::remove(imageFile);
        return device;
    };
    auto noisePage = [&](size_t n) {
        std::string bytes = image;
        bytes.replace(n * page, page, std::string(page, '\x5A'));
        return bytes;
    };
    auto bigEndian32 = [&](size_t at, uint32_t v, std::string bytes) {
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(v >> (24 - 8 * k));
        return bytes;
    };
    const std::string restore = "RESTORE DATABASE Hotel FROM DISK = " + Quoted(Bak("crafted.bak")) + " WITH REPLACE";

    const struct {
        const char* what;
        std::string header;
    } badHeaders[] = {
        {"FileCount of 20 digits", WithField(header, "FileCount", "18446744073709551617")},
        {"a size of 20 digits", WithField(header, "File1.Size", "99999999999999999999")},
        {"a signed FileCount", WithField(header, "FileCount", "-2")},
        {"no files", WithField(header, "FileCount", "0")},
        {"more files than listed", WithField(header, "FileCount", "3")},
        {"a size that is no number", WithField(header, "File2.Size", "12 ")},
        {"a file of no type", WithField(header, "File1.Type", "X")},
    };
    for (const auto& c : badHeaders) {
        SCOPED_TRACE(c.what);
        const std::string device = writeSet(c.header, image);
        const std::string malformed = "3241 The media family on device '" + device +
                                      "' is incorrectly formed. SQL Server cannot process this media family.";
        for (const char* form : {"HEADERONLY", "FILELISTONLY", "VERIFYONLY"}) {
            Outcome o = RunSql(*session, std::string("RESTORE ") + form + " FROM DISK = " + Quoted(device));
            EXPECT_EQ(o.errors, (std::vector<std::string>{malformed, std::string("3013 RESTORE ") + form +
                                                                          " is terminating abnormally."}));
        }
        EXPECT_EQ(FirstError(*session, restore), malformed);
    }

    const struct {
        const char* what;
        std::string image;
    } badImages[] = {
        {"a page of rows turned to noise", noisePage(pages / 2)},
        {"a page of the index turned to noise", noisePage(pages - 1)},
        {"a free list that begins past the end", bigEndian32(32, 0x7FFFFFF0, image)},
        {"a part of a page at the end", image.substr(0, image.size() - 100)},
        {"no database", std::string(image.size(), '\x5A')},
    };
    for (const auto& c : badImages) {
        SCOPED_TRACE(c.what);
        writeSet(header, c.image);
        EXPECT_EQ(FirstError(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("crafted.bak"))),
                  "3189 Damage to the backup set was detected.");
        EXPECT_EQ(FirstError(*session, restore),
                  "3183 RESTORE detected an error on page (1:0) in database \"Hotel\" as read from the backup set.");
        EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Current"}));
        EXPECT_EQ(ServerRecordsIn(t.Folder()), "");
    }
    // Free pages the free list leaves out: no table's tree holds them, which only a look at the
    // whole file sees.
    {
        Ok(*session, "CREATE TABLE Hotel..Dropped (t varchar(300))\n"
                     "DECLARE @i int = 0\n"
                     "WHILE @i < 100 BEGIN INSERT INTO Hotel..Dropped VALUES (REPLICATE('y', 300)) SET @i = @i + 1 END\n"
                     "DROP TABLE Hotel..Dropped");
        Ok(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(Bak("freed.bak")) + " WITH INIT");
        std::string freedHeader, freed;
        firstSet(Bak("freed.bak"), &freedHeader, &freed);
        ASSERT_NE(freed.substr(36, 4), std::string(4, '\0')) << "the dropped table left no free pages";
        writeSet(freedHeader, freed);
        Ok(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("crafted.bak")));
        writeSet(freedHeader, bigEndian32(36, 0, bigEndian32(32, 0, freed)));
        EXPECT_EQ(FirstError(*session, "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("crafted.bak"))),
                  "3189 Damage to the backup set was detected.");
        EXPECT_EQ(FirstError(*session, restore),
                  "3183 RESTORE detected an error on page (1:0) in database \"Hotel\" as read from the backup set.");
        EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Current"}));
    }
    // A set verified a moment ago is taken by a restore without its pages read again, but only
    // as long as the file is the one verified: one damaged in its place is still refused.
    const std::string verify = "RESTORE VERIFYONLY FROM DISK = " + Quoted(Bak("crafted.bak"));
    writeSet(header, image);
    Ok(*session, verify);
    writeSet(header, noisePage(pages / 2));
    EXPECT_EQ(FirstError(*session, restore),
              "3183 RESTORE detected an error on page (1:0) in database \"Hotel\" as read from the backup set.");
    EXPECT_EQ(Ok(*session, "SELECT KeyValue FROM Hotel..HotelSetup").rows, (std::vector<std::string>{"Current"}));
    // The sound set itself restores, verified first as the installer does.
    writeSet(header, image);
    Ok(*session, verify);
    Ok(*session, restore);
    EXPECT_EQ(Ok(*session, "SELECT KeyValue, (SELECT count(*) FROM Hotel..Filler) FROM Hotel..HotelSetup").rows,
              (std::vector<std::string>{"Seaside|300"}));
}

// A database whose file cannot be opened is SQL Server's 5120 with the system's reason.
TEST_F(Backups, UnopenableDatabaseFileGivesTheSystemsReason)
{
    Ok(*session, "CREATE DATABASE Demo");
    session.reset();
    fs::remove(Folder() + "Demo.mdf");
    fs::create_directory(Folder() + "Demo.mdf");
    session = t.Connect("master");
    EXPECT_EQ(FirstError(*session, "SELECT * FROM Demo..sysobjects"),
              "5120 Unable to open the physical file \"" + Folder() + "Demo.mdf\". Operating system error 5(Access is denied.).");
}

#ifdef __linux__
// A folder nobody may add files to or remove them from (not even root, who tests may run as)
// while this lives; Ok() is false where the file system cannot do that.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::string& folder) : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY))
    {
        ok_ = Set(true);
    }
    ~ImmutableFolder()
    {
        if (ok_) Set(false);
        if (fd_ >= 0) close(fd_);
    }
    bool Ok() const { return ok_; }

private:
    bool Set(bool on)
    {
        int flags = 0;
        if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int fd_;
    bool ok_ = false;
};

// Folders the server cannot write: SQL Server's errors with the system's code and text.
TEST_F(Backups, FoldersThatCannotBeWrittenGiveTheSystemsReason)
{
    const std::string denied = "Operating system error 5(Access is denied.)";
    const std::string locked = Folder() + "locked";
    fs::create_directory(locked);
    {
        ImmutableFolder guard(locked);
        if (!guard.Ok()) GTEST_SKIP() << "the file system cannot make a folder immutable";
        EXPECT_EQ(FirstError(*session, "BACKUP DATABASE Hotel TO DISK = " + Quoted(locked + "/x.bak")),
                  "3201 Cannot open backup device '" + locked + "/x.bak'. " + denied + ".");
    }
    {
        ImmutableFolder guard(t.server->Folder());
        EXPECT_EQ(FirstError(*session, "CREATE DATABASE Fresh"),
                  "5123 CREATE FILE encountered operating system error 5(Access is denied.) while attempting to open or "
                  "create the physical file '" + Folder() + "Fresh.mdf'.");
    }
    const std::string master = Folder() + "master.mdf";
    session.reset();
    t.server.reset();
    {
        ImmutableFolder guard(t.Folder());
        try {
            engine::Server::Open(t.Folder());
            ADD_FAILURE() << "the server opened a folder it cannot write";
        } catch (const engine::SqlError& e) {
            EXPECT_EQ(e.Number(), 5120);
            EXPECT_EQ(std::string(e.what()),
                      "Unable to open the physical file \"" + master + "\". " + denied + ".");
        }
    }
    t.server = engine::Server::Open(t.Folder());
    EXPECT_TRUE(t.server->DatabaseExists("Hotel"));
}
#endif

// The checksum that backup sets store: backup files written before keep their values, and the
// bytes may come in pieces of any size (the tail of one piece completes a block with the next).
TEST(BackupChecksum, KeepsItsValuesWhateverThePieces)
{
    std::string data;
    for (int i = 0; i < 1000; ++i) data += static_cast<char>((i * 7 + 3) & 0xFF);
    const struct {
        size_t length;
        uint64_t value;
    } known[] = {{0, 0x5844c47a2dea47ecull},
                 {5, 0x0424ddcd15667354ull},
                 {32, 0xf7e772bceb5fecc8ull},
                 {1000, 0x3e6f961e7ddfe9d4ull}};
    for (const auto& k : known) {
        engine::BackupChecksum whole;
        whole.Add(data.data(), k.length);
        EXPECT_EQ(whole.Value(), k.value) << k.length << " bytes";
    }
    for (size_t piece : {1u, 3u, 31u, 33u, 64u, 257u}) {
        engine::BackupChecksum pieces;
        for (size_t at = 0; at < data.size(); at += piece)
            pieces.Add(data.data() + at, std::min(piece, data.size() - at));
        EXPECT_EQ(pieces.Value(), 0x3e6f961e7ddfe9d4ull) << "pieces of " << piece;
    }
}

}  // namespace
