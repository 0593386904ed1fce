#include "DemoStatements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DemoStatements, ServerVersionsThatTakeTheFixedNameRestore)
{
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
    for (const auto& c : cases) EXPECT_EQ(IsSql2005Or2008Version(c.Version), c.Expected) << c.Version;
}

TEST(DemoStatements, AdministrativeSharesBecomeTheServersDrivePaths)
{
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
    const String name = L"De]mo'; DROP DATABASE x--";
    const String bracketed = L"[De]]mo'; DROP DATABASE x--]";
    const String literal = L"De]mo''; DROP DATABASE x--";

    EXPECT_EQ(BracketName(name), bracketed);
    EXPECT_EQ(LiteralText(name), literal);

    EXPECT_EQ(BackupStatement(name, L"c:\\data\\", true),
              L"BACKUP DATABASE " + bracketed + L" TO DISK = N'c:\\data\\DEMO.BAK' WITH INIT, NOUNLOAD, NAME =N'" +
                  literal + L"', NOSKIP, STATS = 10, NOFORMAT");
    EXPECT_EQ(
        BackupStatement(L"Hotel", L"c:\\it's\\", false),
        L"BACKUP DATABASE [Hotel] TO DISK = N'DEMO.BAK' WITH INIT, NOUNLOAD, NAME =N'Hotel', NOSKIP, STATS = 10, NOFORMAT");
    EXPECT_NE(BackupStatement(L"Hotel", L"c:\\it's\\", true).find(L"'c:\\it''s\\DEMO.BAK'"), String::npos);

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
    EXPECT_NE(generic.find(L"sysdatabases WHERE name = N'" + literal + L"')\r\n"), String::npos);

    const String settings = DemoSettingsBatch(name);
    EXPECT_EQ(settings.find(L"@demo@"), String::npos);
    EXPECT_NE(settings.find(L"FROM [De]]mo'; DROP DATABASE x--]..Countries  WITH (NOLOCK)"), String::npos);
    EXPECT_NE(settings.find(L"  DELETE FROM [De]]mo'; DROP DATABASE x--]..INTERFACES\r\nEND\r\n"), String::npos);

    EXPECT_EQ(DemoProcCountStatement(name, L"Delete'Old"),
              L"SELECT COUNT(*) FROM " + bracketed +
                  L"..sysobjects  WITH (NOLOCK)\r\nWHERE Name = 'Delete''Old'\r\n"
                  L"AND xType = 'p'\r\n");
}

TEST(DemoStatements, DemoSettingsBatchHasItsTwoBranches)
{
    const String batch = DemoSettingsBatch(L"Demo");
    int first = 0, second = 0;
    bool inElse = false;
    for (std::size_t start = 0; start < batch.size();) {
        const std::size_t end = batch.find(L"\r\n", start);
        const String line = batch.substr(start, end - start);
        start = end + 2;
        if (line == L"ELSE") inElse = true;
        if (StartsText(L"  UPDATE [Demo]..HOTELSETUP", line) || StartsText(L"  UPDATE [Demo]..HotelSetup", line))
            ++(inElse ? second : first);
    }
    // The first branch rewrites 24 settings in 13 lines (some lines name several).
    EXPECT_EQ(first, 13);
    EXPECT_EQ(second, 26);
}

// The batch as it must stand, line by line, for a demo database named Demo.
TEST(DemoStatements, DemoSettingsBatchLineByLine)
{
    const String expected = LR"(BEGIN TRANSACTION
DECLARE @CountryCode VARCHAR(10)
SELECT @CountryCode = CountryCode FROM [Demo]..Countries  WITH (NOLOCK) WHERE CountryNumber = (SELECT KeyValue FROM [Demo]..HotelSetup  WITH (NOLOCK) WHERE SearchKey = 'CountryCode')
IF @CountryCode = 'SE' OR @CountryCode = 'S'
BEGIN
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'Quorvel try and learn', KEYVALUE = 'Quorvel try and learn' WHERE (SEARCHKEY = 'HotelName')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'Hotel name',            KEYVALUE = '1'                     WHERE (SEARCHKEY = 'PrefixInTaskBar')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'YES',                   KEYVALUE = '1'                     WHERE (SEARCHKEY = 'DemoHotel')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'Null',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'ImportSMSFilesInNightAudit')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'None',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'EconomySystem')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'No Backup',             KEYVALUE = ''                      WHERE (SEARCHKEY = 'MSSQLBackupJobID')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'No Backup',             KEYVALUE = ''                      WHERE (SEARCHKEY = 'MSSQLBackupAfterJobID')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'No',                    KEYVALUE = '0'                     WHERE (SEARCHKEY = 'InterFaceControlCheckEnabled')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'None',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'CreditCardInterFace')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'Null',                  KEYVALUE = ''                      WHERE (SEARCHKEY = 'Interface.CreditCard.LocalSiteNo')
  UPDATE [Demo]..HOTELSETUP SET TextValue = 'No',                    KEYVALUE = '0'                     WHERE (SEARCHKEY = 'UseInvoiceNumber') OR (SEARCHKEY = 'ForceClientNoOnSent')
  UPDATE [Demo]..HOTELSETUP SET TextValue = '',                      KEYVALUE = ''                      WHERE (SEARCHKEY = 'BankAccountNo') OR (SEARCHKEY = 'HotelCreditorNumber')
  UPDATE [Demo]..HOTELSETUP SET TextValue = '',                      KEYVALUE = ''                      WHERE (SEARCHKEY = 'ExportPathBookkeepingDay') OR (SEARCHKEY = 'ExportPathDebitorDay') OR (SEARCHKEY = 'ExportPathBookkeepingPeriod') OR (SEARCHKEY = 'ExportPathDebitorPeriod') OR (SEARCHKEY = 'NightAuditBackupPath') OR (SEARCHKEY = 'SMSImportFilePath') OR (SEARCHKEY = 'OldSMSImportFilePath') OR (SEARCHKEY = 'HeatSystemFilepath') OR (SEARCHKEY = 'RibeSystemFilePath') OR (SEARCHKEY = 'FileBackUpPath')
  UPDATE [Demo]..Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen'
  DELETE FROM [Demo]..INTERFACES
END
ELSE
BEGIN
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'NoBackupCheck'
  UPDATE [Demo]..HotelSetup SET KeyValue = '-1'        WHERE SearchKey = 'FreeDiscSpaceDrive'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'CheckDatabaseProblems'
  UPDATE [Demo]..HotelSetup SET KeyValue = '1'         WHERE SearchKey = 'DemoHotel'
  UPDATE [Demo]..HotelSetup SET KeyValue = 'DemoHotel' WHERE SearchKey = 'HotelName'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'MSSQLBackupJobID'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'MSSQLBackupAfterJobID'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'Email_SendMessage'
  UPDATE [Demo]..HotelSetup SET KeyValue = '1'         WHERE SearchKey = 'EMail_Disabled'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'FaxServiceIP'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathBookkeepingDay'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathDebitorDay'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathBookkeepingPeriod'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathDebitorPeriod'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'InterFaceControlCheckEnabled'
  UPDATE [Demo]..HotelSetup SET KeyValue = 'NULL'      WHERE SearchKey = 'ImportSMSFilesInNightAudit'
  UPDATE [Demo]..HotelSetup SET KeyValue = 'None'      WHERE SearchKey = 'EconomySystem'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'CreditCardInterFace'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'HeatSystemEnabled'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemFilepath'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemWare'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemInputfile'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'EInvoiceFilePath'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'NightAuditOnScreen'
  UPDATE [Demo]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'QuorvelOnlineFTPIPAddress'
  UPDATE [Demo]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'BillExportOIOXML'
  UPDATE [Demo]..Terminals SET NightAuditRunning = 0 WHERE NightAuditRunning = 1
  UPDATE [Demo]..Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen'
  UPDATE [Demo]..Customer SET LastName = 'DEMO ' + LastName WHERE Customer.CustomerTypeNumber = 7 AND Customer.HotelNumber >= 0
  DELETE FROM [Demo]..INTERFACES
END)";
    // Lines end in CR LF in the batch, in LF here.
    const auto split = [](const String& text, const String& separator) {
        std::vector<String> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find(separator, start)) != String::npos; start = end + separator.size())
            lines.push_back(text.substr(start, end - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    };
    const std::vector<String> want = split(expected, L"\n");
    const std::vector<String> got = split(DemoSettingsBatch(L"Demo"), L"\r\n");
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

TEST(DemoStatements, CleanupKindsAndTheirStatements)
{
    EXPECT_EQ(CleanupStatement(L"My]Demo", CleanupKinds[0]),
              L"UPDATE [My]]Demo]..HotelSetup SET KeyValue = 1 WHERE SearchKey = 'KeepMonthReservations'\r\n"
              L"EXEC [My]]Demo]..DeleteOldReservations 9\r\n");
    EXPECT_EQ(CleanupStatement(L"Demo", CleanupKinds[5]),
              L"UPDATE [Demo]..HotelSetup SET KeyValue = 1 WHERE SearchKey = 'KeepCustomerMonths'\r\n"
              L"EXEC [Demo]..DeleteOldCustomers 9\r\n");
    EXPECT_STREQ(CleanupKinds[3].ProcName, L"DeleteOldProducts");
    EXPECT_STREQ(CleanupKinds[2].MemoLine, L"Database cleanup -> Followup");
}

}  // namespace
