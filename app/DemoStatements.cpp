#include "DemoStatements.h"

#include <initializer_list>

namespace {

String JoinLines(std::initializer_list<String> lines)
{
    String text;
    for (const String& line : lines) {
        text += line;
        text += L"\r\n";
    }
    return text;
}

// The demo-settings batch; [@demo@] stands for the demo database.
const wchar_t* const DemoSettingsLines[] = {
    L"BEGIN TRANSACTION",
    L"DECLARE @CountryCode VARCHAR(10)",
    L"SELECT @CountryCode = CountryCode FROM [@demo@]..Countries  WITH (NOLOCK) WHERE CountryNumber = (SELECT KeyValue FROM [@demo@]..HotelSetup  WITH (NOLOCK) WHERE SearchKey = 'CountryCode')",
    L"IF @CountryCode = 'SE' OR @CountryCode = 'S'",
    L"BEGIN",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'Quorvel try and learn', KEYVALUE = 'Quorvel try and learn' WHERE (SEARCHKEY = 'HotelName')",
    // clang-format off
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'Hotel name',            KEYVALUE = '1'                     WHERE (SEARCHKEY = 'PrefixInTaskBar')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'YES',                   KEYVALUE = '1'                     WHERE (SEARCHKEY = 'DemoHotel')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'Null',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'ImportSMSFilesInNightAudit')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'None',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'EconomySystem')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'No Backup',             KEYVALUE = ''                      WHERE (SEARCHKEY = 'MSSQLBackupJobID')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'No Backup',             KEYVALUE = ''                      WHERE (SEARCHKEY = 'MSSQLBackupAfterJobID')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'No',                    KEYVALUE = '0'                     WHERE (SEARCHKEY = 'InterFaceControlCheckEnabled')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'None',                  KEYVALUE = '0'                     WHERE (SEARCHKEY = 'CreditCardInterFace')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'Null',                  KEYVALUE = ''                      WHERE (SEARCHKEY = 'Interface.CreditCard.LocalSiteNo')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = 'No',                    KEYVALUE = '0'                     WHERE (SEARCHKEY = 'UseInvoiceNumber') OR (SEARCHKEY = 'ForceClientNoOnSent')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = '',                      KEYVALUE = ''                      WHERE (SEARCHKEY = 'BankAccountNo') OR (SEARCHKEY = 'HotelCreditorNumber')",
    L"  UPDATE [@demo@]..HOTELSETUP SET TextValue = '',                      KEYVALUE = ''                      WHERE (SEARCHKEY = 'ExportPathBookkeepingDay') OR (SEARCHKEY = 'ExportPathDebitorDay') OR (SEARCHKEY = 'ExportPathBookkeepingPeriod') OR (SEARCHKEY = 'ExportPathDebitorPeriod') OR (SEARCHKEY = 'NightAuditBackupPath') OR (SEARCHKEY = 'SMSImportFilePath') OR (SEARCHKEY = 'OldSMSImportFilePath') OR (SEARCHKEY = 'HeatSystemFilepath') OR (SEARCHKEY = 'RibeSystemFilePath') OR (SEARCHKEY = 'FileBackUpPath')",
    // clang-format on
    L"  UPDATE [@demo@]..Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen'",
    L"  DELETE FROM [@demo@]..INTERFACES",
    L"END",
    L"ELSE",
    L"BEGIN",
    // clang-format off
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'NoBackupCheck'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '-1'        WHERE SearchKey = 'FreeDiscSpaceDrive'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'CheckDatabaseProblems'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '1'         WHERE SearchKey = 'DemoHotel'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = 'DemoHotel' WHERE SearchKey = 'HotelName'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'MSSQLBackupJobID'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'MSSQLBackupAfterJobID'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'Email_SendMessage'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '1'         WHERE SearchKey = 'EMail_Disabled'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'FaxServiceIP'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathBookkeepingDay'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathDebitorDay'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathBookkeepingPeriod'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'ExportPathDebitorPeriod'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'InterFaceControlCheckEnabled'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = 'NULL'      WHERE SearchKey = 'ImportSMSFilesInNightAudit'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = 'None'      WHERE SearchKey = 'EconomySystem'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'CreditCardInterFace'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'HeatSystemEnabled'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemFilepath'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemWare'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'HeatSystemInputfile'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'EInvoiceFilePath'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'NightAuditOnScreen'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = ''          WHERE SearchKey = 'QuorvelOnlineFTPIPAddress'",
    L"  UPDATE [@demo@]..HotelSetup SET KeyValue = '0'         WHERE SearchKey = 'BillExportOIOXML'",
    // clang-format on
    L"  UPDATE [@demo@]..Terminals SET NightAuditRunning = 0 WHERE NightAuditRunning = 1",
    L"  UPDATE [@demo@]..Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen'",
    L"  UPDATE [@demo@]..Customer SET LastName = 'DEMO ' + LastName WHERE Customer.CustomerTypeNumber = 7 AND Customer.HotelNumber >= 0",
    L"  DELETE FROM [@demo@]..INTERFACES",
    L"END",
};

}  // namespace

String BracketName(const String& name)
{
    return L"[" + StringReplace(name, L"]", L"]]", TReplaceFlags{rfReplaceAll}) + L"]";
}

String DropDatabaseStatement(const String& name) { return L"DROP DATABASE " + BracketName(name); }

String LiteralText(const String& text) { return StringReplace(text, L"'", L"''", TReplaceFlags{rfReplaceAll}); }

String DatabaseListBatch()
{
    return JoinLines({
        L"DECLARE @dbname NVARCHAR(128)",
        L"DECLARE @sql NVARCHAR(4000)",
        L"DECLARE db_cur CURSOR FOR",
        L"  SELECT name FROM master..sysdatabases  WITH (NOLOCK)",
        L"OPEN db_cur",
        L"FETCH NEXT FROM db_cur INTO @dbname",
        L"CREATE TABLE #tempdbdata",
        L"(",
        L"  Databasename NVARCHAR(128),",
        L"  Hotelname    VARCHAR(150),",
        L"  DemoHotel    bit",
        L")",
        L"WHILE @@fetch_status = 0",
        L"BEGIN",
        L"  SET @sql = N' DECLARE @HotelName VARCHAR(150)'",
        L"  SET @sql = @sql + CHAR(13)+ N'DECLARE @DemoHotel bit'",
        L"  SET @sql = @sql + CHAR(13)+ N'DECLARE @DemoHotelChar Varchar(50)'",
        L"  SET @sql = @sql + CHAR(13)+ N' IF EXISTS (SELECT * FROM ' + QUOTENAME(@dbname) + N'..sysobjects WITH (NOLOCK) WHERE name = ''HotelSetup'')'",
        L"  SET @sql = @sql + CHAR(13)+ N' BEGIN'",
        // clang-format off
        L"  SET @sql = @sql + CHAR(13)+ N'   SELECT @HotelName = KEYVALUE FROM ' + QUOTENAME(@dbname) + N'..HotelSetup WITH (NOLOCK) WHERE SearchKey = ''HotelName'''",
        L"  SET @sql = @sql + CHAR(13)+ N'   SELECT @DemoHotelChar = KEYVALUE FROM ' + QUOTENAME(@dbname) + N'..HotelSetup WITH (NOLOCK) WHERE SearchKey = ''DemoHotel'''",
        L"  SET @sql = @sql + CHAR(13)+ N'   IF @DemoHotelCHAR = ''YES'' OR @DemoHotelCHAR = ''1'''",
        L"  SET @sql = @sql + CHAR(13)+ N'     SET @DemoHotel = ''1'''",
        L"  SET @sql = @sql + CHAR(13)+ N'   INSERT INTO #tempdbdata (databasename, hotelname, DemoHotel) VALUES (N''' + REPLACE(@dbname, N'''', N'''''') + N''', @hotelname, @DemoHotel)'",
        // clang-format on
        L"  SET @sql = @sql + CHAR(13)+ N' END'",
        L"  SET @sql = @sql + CHAR(13)",
        L"  EXEC sp_sqlexec @sql",
        L"  FETCH NEXT FROM db_cur INTO @dbname",
        L"END",
        L"DEALLOCATE db_cur",
    });
}

bool IsSql2005Or2008Version(const String& version)
{
    return ContainsStr(version, L"2005 -") || ContainsStr(version, L" 2008 ");
}

String BackupStatement(const String& database, const String& databasePath, bool sql2005Or2008)
{
    const String file = sql2005Or2008 ? databasePath + DemoBackupName : String(DemoBackupName);
    return L"BACKUP DATABASE " + BracketName(database) + L" TO DISK = N'" + LiteralText(file) +
           L"' WITH INIT, NOUNLOAD, NAME =N'" + LiteralText(database) + L"', NOSKIP, STATS = 10, NOFORMAT";
}

String ServerBackupPath(const String& fileName)
{
    const std::size_t dollar = fileName.find(L'$');
    if (dollar == String::npos) return fileName;
    const std::size_t start = dollar == 0 ? 0 : dollar - 1;
    String path = fileName.substr(start);
    path[dollar - start] = L':';
    return path;
}

String FixedRestoreStatement(const String& demoName, const String& backupFile, const String& databasePath,
                             TRestoreMode mode)
{
    const String moves = L"MOVE N'Standard_Data' TO N'" + LiteralText(databasePath + demoName) +
                         L"test.mdf',  MOVE N'Standard_Log' TO N'" + LiteralText(databasePath + demoName) +
                         L"_log.ldf'";
    if (mode == TRestoreMode::CheckOnly)
        return L"RESTORE VERIFYONLY FROM DISK = N'" + LiteralText(backupFile) + L"' WITH FILE = 1, " + moves;
    return JoinLines({
        L"USE master",
        L"",
        L"RESTORE DATABASE " + BracketName(demoName) + L" FROM  DISK = N'" + LiteralText(backupFile) +
            L"' WITH  FILE = 1,  " + moves + L", NOUNLOAD, REPLACE,  STATS = 10",
    });
}

String GenericRestoreScript(const String& demoName, const String& backupFile, const String& databasePath,
                            TRestoreMode mode)
{
    const bool restore = mode == TRestoreMode::Restore;
    String text;
    // The check stays on the connected database: the window reads its data folder from there.
    if (restore) text += JoinLines({L"USE master"});
    text += JoinLines({
        L"DECLARE @BackupFile nvarchar(2000)",
        L"SET @BackupFile = N'" + LiteralText(backupFile) + L"'",
        L"DECLARE @TestDB nvarchar(200)",
        L"SET @TestDB = N'" + LiteralText(BracketName(demoName)) + L"'",
        L"DECLARE @RestoreFile nvarchar(2000)",
        L"SET @RestoreFile = N'" + LiteralText(databasePath + demoName) + L"'",
        L"DECLARE @query nvarchar(2000)",
        L"DECLARE @DataFile nvarchar(2000)",
        L"SET @DataFile = @RestoreFile + '.mdf'",
        L"DECLARE @LogFile nvarchar(2000)",
        L"SET @LogFile = @RestoreFile + '.ldf'",
    });
    if (restore)
        text += JoinLines({
            L"IF EXISTS (SELECT name FROM master..sysdatabases WHERE name = N'" + LiteralText(demoName) + L"')",
            L"BEGIN",
            L"  SET @query = 'DROP DATABASE ' + @TestDB",
            L"  EXEC (@query)",
            L"END",
        });
    text += JoinLines({
        L"RESTORE HEADERONLY FROM DISK = @BackupFile",
        L"DECLARE @File int",
        L"SET @File = @@ROWCOUNT",
        L"DECLARE @Data nvarchar(500)",
        L"DECLARE @Log nvarchar(500)",
        L"SET @query = 'RESTORE FILELISTONLY FROM DISK = N' + QUOTENAME(@BackupFile , '''')",
        L"CREATE TABLE #restoretemp",
        L"(",
        L" LogicalName nvarchar(500),",
        L" PhysicalName nvarchar(500),",
        L" type varchar(10),",
        L" FilegroupName varchar(200),",
        L" size bigint,",
        L" maxsize bigint",
        L")",
        L"INSERT #restoretemp EXEC (@query)",
        L"SELECT @Data = LogicalName FROM #restoretemp WHERE type = 'D'",
        L"SELECT @Log = LogicalName FROM #restoretemp WHERE type = 'L'",
        L"PRINT @Data",
        L"PRINT @Log",
        L"TRUNCATE TABLE #restoretemp",
        L"DROP TABLE #restoretemp",
        L"IF @File > 0",
        L"BEGIN",
        restore ? L"  SET @query = 'RESTORE DATABASE ' + @TestDB + ' FROM DISK = N' + QUOTENAME(@BackupFile, '''') +"
                : L"  SET @query = 'RESTORE VERIFYONLY FROM DISK = N' + QUOTENAME(@BackupFile, '''') +",
        L"      ' WITH MOVE N' + QUOTENAME(@Data, '''') + ' TO N' + QUOTENAME(@DataFile, '''') + ', MOVE N' +",
        L"      QUOTENAME(@Log, '''') + ' TO N' + QUOTENAME(@LogFile, '''') + ', FILE = ' + CONVERT(varchar, @File)",
        L"  EXEC (@query)",
        L"END",
    });
    return text;
}

String DemoSettingsBatch(const String& demoName)
{
    String batch;
    for (const wchar_t* line : DemoSettingsLines) {
        batch += line;
        batch += L"\r\n";
    }
    // The placeholder always stands between brackets, so only the closing brackets need doubling.
    return StringReplace(batch, L"@demo@", StringReplace(demoName, L"]", L"]]", TReplaceFlags{rfReplaceAll}),
                         TReplaceFlags{rfReplaceAll, rfIgnoreCase});
}

const TCleanupKind CleanupKinds[CleanupKindCount] = {
    {L"Database cleanup -> Reservation", L"DeleteOldReservations", L"KeepMonthReservations"},
    {L"Database cleanup -> Folio", L"DeleteOldFolios", L"KeepMonthFolios"},
    {L"Database cleanup -> Followup", L"DeleteOldFollowup", L"KeepMonthFollowups"},
    {L"Database cleanup -> Product", L"DeleteOldProducts", L"KeepMonthProducts"},
    {L"Database cleanup -> Allotment", L"DeleteOldAllotments", L"KeepMonthAllotments"},
    {L"Database cleanup -> Customer", L"DeleteOldCustomers", L"KeepCustomerMonths"},
};

String HotelSetupCountStatement(const String& database)
{
    return L"SELECT COUNT(*) FROM " + BracketName(database) +
           L"..sysobjects  WITH (NOLOCK) WHERE Name = 'HotelSetup' AND xType = 'U'";
}

String DemoFlagSelect(const String& database)
{
    return L"SELECT KeyValue FROM " + BracketName(database) +
           L"..HotelSetup  WITH (NOLOCK) WHERE SearchKey = 'DemoHotel'";
}

String DemoProcCountStatement(const String& demoName, const String& procName)
{
    return JoinLines({
        L"SELECT COUNT(*) FROM " + BracketName(demoName) + L"..sysobjects  WITH (NOLOCK)",
        L"WHERE Name = '" + LiteralText(procName) + L"'",
        L"AND xType = 'p'",
    });
}

String CleanupStatement(const String& demoName, const TCleanupKind& kind)
{
    return JoinLines({
        L"UPDATE " + BracketName(demoName) + L"..HotelSetup SET KeyValue = 1 WHERE SearchKey = '" +
            String(kind.KeepSetting) + L"'",
        L"EXEC " + BracketName(demoName) + L".." + kind.ProcName + L" 9",
    });
}
