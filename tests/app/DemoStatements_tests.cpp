/*
 * Checks the text of the SQL that the demo installation builds, and the two decisions made before
 * it: whether a server version takes the fixed restore, and how a typed backup path reads on the
 * server. The tests open no connection; they compare returned strings or search them for whole
 * lines, so a changed blank or line break in a checked part fails a test. The quoting helpers are
 * checked first on an awkward name, and their two results are then expected inside the longer
 * statements.
 */
#include "DemoStatements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DemoStatements, ServerVersionsThatTakeTheFixedNameRestore)
{
    // The "2008 R2" row passes because a blank follows the year there too. In the "Embedded
    // server" row the text stops right after the year, so the same digits do not count.
    const struct {
        const wchar_t* Version;
        bool Expected;
    } cases[] = {
        {L"Microsoft SQL Server 2005 - 9.00.5000.00 (Intel X86)", true},
        {L"Microsoft SQL Server 2008 (SP3) - 10.0.5500.0 (X64)", true},
        {L"Microsoft SQL Server 2008 R2 (RTM) - 10.50.1600.1 (X64)", true},
        {L"Microsoft SQL Server 2012 - 11.0.2100.60 (X64)", false},
        {L"Microsoft SQL Server 2000 - 8.00.2039 (Intel X86)", false},
        {L"Embedded server 2008", false},  // " 2008 " needs a blank on both sides
        {L"", false},
    };
    // The rows share this one assertion, so the version is added to the message to tell which of
    // them failed.
    for (const auto& c : cases) EXPECT_EQ(IsSql2005Or2008Version(c.Version), c.Expected) << c.Version;
}

TEST(DemoStatements, AdministrativeSharesBecomeTheServersDrivePaths)
{
    // An administrative share is known by its "$". In the fifth character of "\\s\d$\a$b.bak"
    // stands the drive letter d; it is kept, the "$" after it becomes ":", what stands before it
    // is dropped, and the rest follows unchanged. A path without "$" comes back as typed, even if
    // it names an ordinary share.
    const struct {
        const wchar_t* Typed;
        const wchar_t* Server;
    } cases[] = {
        {L"\\\\dbserver\\d$\\backup\\X.bak", L"d:\\backup\\X.bak"},
        {L"\\\\dbserver\\f$\\Hotel\\DK\\X.zip", L"f:\\Hotel\\DK\\X.zip"},
        {L"c:\\backup\\X.bak", L"c:\\backup\\X.bak"},
        {L"\\\\dbserver\\share\\X.bak", L"\\\\dbserver\\share\\X.bak"},
        {L"$x.bak", L":x.bak"},  // nothing before the first "$"
        {L"\\\\s\\d$\\a$b.bak", L"d:\\a$b.bak"},  // only the first "$" changes
    };
    for (const auto& c : cases) EXPECT_EQ(ServerBackupPath(c.Typed), c.Server) << c.Typed;
}

// A name holding both quoting characters ends up exactly once in each place, as a
// bracketed identifier or inside a literal, never as statement text.
TEST(DemoStatements, NamesAndPathsNeverLeaveTheirQuotes)
{
    // Each quoting doubles its own closing character and leaves the other alone: "]" inside
    // brackets, the apostrophe inside a literal. The name holds both, so using the wrong helper in
    // a statement changes the expected text.
    const String name = L"De]mo'; DROP DATABASE x--";
    const String bracketed = L"[De]]mo'; DROP DATABASE x--]";
    const String literal = L"De]mo''; DROP DATABASE x--";

    EXPECT_EQ(BracketName(name), bracketed);
    EXPECT_EQ(LiteralText(name), literal);

    // The same name appears in both forms here: bracketed as the database, and as a literal in the
    // backup's NAME.
    EXPECT_EQ(BackupStatement(name, L"c:\\data\\", true),
              L"BACKUP DATABASE " + bracketed + L" TO DISK = N'c:\\data\\DEMO.BAK' WITH INIT, NOUNLOAD, NAME =N'" +
                  literal + L"', NOSKIP, STATS = 10, NOFORMAT");
    // With false as the last argument the folder is left out and DISK is the bare file name, which
    // the server places in its own backup folder.
    EXPECT_EQ(
        BackupStatement(L"Hotel", L"c:\\it's\\", false),
        L"BACKUP DATABASE [Hotel] TO DISK = N'DEMO.BAK' WITH INIT, NOUNLOAD, NAME =N'Hotel', NOSKIP, STATS = 10, NOFORMAT");
    EXPECT_NE(BackupStatement(L"Hotel", L"c:\\it's\\", true).find(L"'c:\\it''s\\DEMO.BAK'"), String::npos);

    // The name is also part of the two file names, inside literals, so there it takes the doubled
    // apostrophe and keeps its single "]".
    EXPECT_EQ(FixedRestoreStatement(name, L"d:\\o'bak\\X.bak", L"c:\\data\\"),
              L"USE master\r\n\r\nRESTORE DATABASE " + bracketed +
                  L" FROM  DISK = N'd:\\o''bak\\X.bak' WITH  FILE = 1,  "
                  L"MOVE N'Standard_Data' TO N'c:\\data\\" +
                  literal + L"test.mdf',  MOVE N'Standard_Log' TO N'c:\\data\\" + literal +
                  L"_log.ldf', NOUNLOAD, REPLACE,  STATS = 10\r\n");

    const String generic = GenericRestoreScript(name, L"d:\\o'bak\\X.bak", L"c:\\data\\");
    EXPECT_NE(generic.find(L"\r\nSET @BackupFile = N'd:\\o''bak\\X.bak'\r\n"), String::npos);
    // Bracketed first, then quoted as a whole.
    EXPECT_NE(generic.find(L"\r\nSET @TestDB = N'[De]]mo''; DROP DATABASE x--]'\r\n"), String::npos);
    EXPECT_NE(generic.find(L"\r\nSET @RestoreFile = N'c:\\data\\" + literal + L"'\r\n"), String::npos);
    // The system table stores names without brackets, so the comparison needs the literal form and
    // not the bracketed one used for @TestDB.
    EXPECT_NE(generic.find(L"sysdatabases WHERE name = N'" + literal + L"')\r\n"), String::npos);

    const String settings = DemoSettingsBatch(name);
    // A marker left in the batch would mean a place where the database name was not filled in.
    EXPECT_EQ(settings.find(L"@demo@"), String::npos);
    EXPECT_NE(settings.find(L"FROM [De]]mo'; DROP DATABASE x--]..Countries  WITH (NOLOCK)"), String::npos);
    EXPECT_NE(settings.find(L"  DELETE FROM [De]]mo'; DROP DATABASE x--]..INTERFACES\r\nEND\r\n"), String::npos);

    // The procedure's name is quoted as well as the database's: Delete'Old becomes 'Delete''Old'.
    EXPECT_EQ(DemoProcCountStatement(name, L"Delete'Old"),
              L"SELECT COUNT(*) FROM " + bracketed +
                  L"..sysobjects  WITH (NOLOCK)\r\nWHERE Name = 'Delete''Old'\r\n"
                  L"AND xType = 'p'\r\n");
}

// Each demo setting is stored whether or not the demo has its row: an update where there is
// one, else an insert of the row, 24 settings for a Swedish hotel and 26 for any other.
TEST(DemoStatements, DemoSettingsBatchStoresEverySettingWithOrWithoutItsRow)
{
    const String batch = DemoSettingsBatch(L"Demo");
    // Finds the outer ELSE, which starts its line. The ELSE of each single setting is indented by
    // two blanks, so it cannot match, and the batch splits into its two country branches here.
    const std::size_t otherwise = batch.find(L"\r\nEND\r\nELSE\r\nBEGIN\r\n");
    ASSERT_NE(otherwise, String::npos);
    const auto stores = [](const String& text) {
        int count = 0;
        // Stepping one character past the start of a match is enough to keep the next search from
        // finding the same place again.
        for (std::size_t at = 0; (at = text.find(L"  IF EXISTS (SELECT * FROM [Demo]..HotelSetup WHERE", at)) != String::npos;
             ++at)
            ++count;
        return count;
    };
    EXPECT_EQ(stores(batch.substr(0, otherwise)), 24);
    EXPECT_EQ(stores(batch.substr(otherwise)), 26);
    EXPECT_TRUE(StartsStr(L"BEGIN TRANSACTION\r\nDECLARE @CountryCode VARCHAR(10)\r\n", batch));
    // A failed find gives npos, the largest possible value, so this one comparison fails both when
    // the store is absent and when it stands only in the second branch.
    EXPECT_LT(batch.find(L"  IF EXISTS (SELECT * FROM [Demo]..HotelSetup WHERE SEARCHKEY = 'DemoHotel')\r\n"
                         L"    UPDATE [Demo]..HotelSetup SET KeyValue = '1', TextValue = 'YES' WHERE SEARCHKEY = 'DemoHotel'\r\n"
                         L"  ELSE\r\n"
                         L"    INSERT INTO [Demo]..HotelSetup (SEARCHKEY, KeyValue, TextValue) VALUES ('DemoHotel', '1', 'YES')\r\n"),
              otherwise);
    // The search starts at the outer ELSE, so a match in the first branch does not count. This
    // setting has no text value, and its statements leave the TextValue column out.
    EXPECT_NE(batch.find(L"  IF EXISTS (SELECT * FROM [Demo]..HotelSetup WHERE SEARCHKEY = 'HeatSystemEnabled')\r\n"
                         L"    UPDATE [Demo]..HotelSetup SET KeyValue = '0' WHERE SEARCHKEY = 'HeatSystemEnabled'\r\n"
                         L"  ELSE\r\n"
                         L"    INSERT INTO [Demo]..HotelSetup (SEARCHKEY, KeyValue) VALUES ('HeatSystemEnabled', '0')\r\n",
                         otherwise),
              String::npos);
    EXPECT_TRUE(EndsStr(L"  DELETE FROM [Demo]..INTERFACES\r\nEND\r\n", batch));
}

TEST(DemoStatements, CleanupKindsAndTheirStatements)
{
    // The setting is stored before the procedure is called in the same batch, and the "]" of the
    // name is doubled at each of its places.
    EXPECT_EQ(CleanupStatement(L"My]Demo", CleanupKinds[0]),
              L"IF EXISTS (SELECT * FROM [My]]Demo]..HotelSetup WHERE SEARCHKEY = 'KeepMonthReservations')\r\n"
              L"  UPDATE [My]]Demo]..HotelSetup SET KeyValue = '1' WHERE SEARCHKEY = 'KeepMonthReservations'\r\n"
              L"ELSE\r\n"
              L"  INSERT INTO [My]]Demo]..HotelSetup (SEARCHKEY, KeyValue) VALUES ('KeepMonthReservations', '1')\r\n"
              L"EXEC [My]]Demo]..DeleteOldReservations 9\r\n");
    // The kinds are picked by index, so changing the order of CleanupKinds fails these checks.
    EXPECT_STREQ(CleanupKinds[3].ProcName, L"DeleteOldProducts");
    EXPECT_STREQ(CleanupKinds[2].MemoLine, L"Database cleanup -> Followup");
}

}  // namespace
