/*
 * Builds the Transact-SQL texts that list, back up, restore, mark and clean up databases; nothing
 * here opens a connection or runs a statement. Each function is a pure function of its arguments,
 * so the caller decides when a text is run and on which connection. The quoting helpers sit under
 * all the others: BracketName covers names used as identifiers, LiteralText covers names and paths
 * inside string literals, and a name inside a generated statement passes through both. The setting
 * tables feed StoreSettingLines, which both the demo-settings batch and the clean-up statement use
 * to write HotelSetup rows.
 */
#include "DemoStatements.h"

#include <initializer_list>

namespace {

// Ends every line with a line break, the last one included, so that results can be appended to one
// another. Without that final break the last word of one block would run into the first word of
// the next, as in END followed by ELSE.
String JoinLines(std::initializer_list<String> lines)
{
    String text;
    for (const String& line : lines) {
        text += line;
        text += L"\r\n";
    }
    return text;
}

// One setting the demo gets: its search key and key value, and the text beside it where one is
// set (nullptr: the text stays as it is).
struct TDemoSetting {
    const wchar_t* SearchKey;
    const wchar_t* KeyValue;
    // An empty string is not the same as nullptr here: it is written as '' and clears the text,
    // while nullptr leaves the column out of the statement.
    const wchar_t* TextValue;
};

// The demo settings of a Swedish hotel (country code SE or S).
const TDemoSetting SwedishDemoSettings[] = {
    // clang-format off
    {L"HotelName",                        L"Quorvel try and learn", L"Quorvel try and learn"},
    {L"PrefixInTaskBar",                  L"1",                     L"Hotel name"},
    {L"DemoHotel",                        L"1",                     L"YES"},
    {L"ImportSMSFilesInNightAudit",       L"0",                     L"Null"},
    {L"EconomySystem",                    L"0",                     L"None"},
    {L"MSSQLBackupJobID",                 L"",                      L"No Backup"},
    {L"MSSQLBackupAfterJobID",            L"",                      L"No Backup"},
    {L"InterFaceControlCheckEnabled",     L"0",                     L"No"},
    {L"CreditCardInterFace",              L"0",                     L"None"},
    {L"Interface.CreditCard.LocalSiteNo", L"",                      L"Null"},
    {L"UseInvoiceNumber",                 L"0",                     L"No"},
    {L"ForceClientNoOnSent",              L"0",                     L"No"},
    {L"BankAccountNo",                    L"",                      L""},
    {L"HotelCreditorNumber",              L"",                      L""},
    {L"ExportPathBookkeepingDay",         L"",                      L""},
    {L"ExportPathDebitorDay",             L"",                      L""},
    {L"ExportPathBookkeepingPeriod",      L"",                      L""},
    {L"ExportPathDebitorPeriod",          L"",                      L""},
    {L"NightAuditBackupPath",             L"",                      L""},
    {L"SMSImportFilePath",                L"",                      L""},
    {L"OldSMSImportFilePath",             L"",                      L""},
    {L"HeatSystemFilepath",               L"",                      L""},
    {L"RibeSystemFilePath",               L"",                      L""},
    {L"FileBackUpPath",                   L"",                      L""},
    // clang-format on
};

// The demo settings of every other hotel.
const TDemoSetting OtherDemoSettings[] = {
    // clang-format off
    {L"NoBackupCheck",                L"0",         nullptr},
    {L"FreeDiscSpaceDrive",           L"-1",        nullptr},
    {L"CheckDatabaseProblems",        L"0",         nullptr},
    {L"DemoHotel",                    L"1",         nullptr},
    {L"HotelName",                    L"DemoHotel", nullptr},
    {L"MSSQLBackupJobID",             L"",          nullptr},
    {L"MSSQLBackupAfterJobID",        L"",          nullptr},
    {L"Email_SendMessage",            L"0",         nullptr},
    {L"EMail_Disabled",               L"1",         nullptr},
    {L"FaxServiceIP",                 L"",          nullptr},
    {L"ExportPathBookkeepingDay",     L"",          nullptr},
    {L"ExportPathDebitorDay",         L"",          nullptr},
    {L"ExportPathBookkeepingPeriod",  L"",          nullptr},
    {L"ExportPathDebitorPeriod",      L"",          nullptr},
    {L"InterFaceControlCheckEnabled", L"0",         nullptr},
    {L"ImportSMSFilesInNightAudit",   L"NULL",      nullptr},
    {L"EconomySystem",                L"None",      nullptr},
    {L"CreditCardInterFace",          L"0",         nullptr},
    {L"HeatSystemEnabled",            L"0",         nullptr},
    {L"HeatSystemFilepath",           L"",          nullptr},
    {L"HeatSystemWare",               L"",          nullptr},
    {L"HeatSystemInputfile",          L"",          nullptr},
    {L"EInvoiceFilePath",             L"",          nullptr},
    {L"NightAuditOnScreen",           L"0",         nullptr},
    {L"QuorvelOnlineFTPIPAddress",    L"",          nullptr},
    {L"BillExportOIOXML",             L"0",         nullptr},
    // clang-format on
};

// Stores one setting in the demo database, whether or not it has the setting's row: a setting
// never written has none, and the built-in default it would read then is production's.
String StoreSettingLines(const String& demoName, const TDemoSetting& setting, const String& indent)
{
    // The two dots leave the schema out, so the server resolves the table in the named database
    // whatever database the connection is currently using.
    const String table = BracketName(demoName) + L"..HotelSetup";
    const String key = L"'" + LiteralText(setting.SearchKey) + L"'";
    const String value = L"'" + LiteralText(setting.KeyValue) + L"'";
    // The surrounding quotes are part of this string, so an empty TextValue gives the two
    // characters '' and text.empty() holds just for nullptr. The tests below rely on that to
    // decide whether TextValue appears in the statement.
    const String text = setting.TextValue ? L"'" + LiteralText(setting.TextValue) + L"'" : String();
    // IF and ELSE each govern a single statement, so no BEGIN and END are needed; a second
    // statement added to either branch would need them. In an insert without a text, TextValue
    // gets the column's default.
    return JoinLines({
        indent + L"IF EXISTS (SELECT * FROM " + table + L" WHERE SEARCHKEY = " + key + L")",
        indent + L"  UPDATE " + table + L" SET KeyValue = " + value + (text.empty() ? L"" : L", TextValue = " + text) +
            L" WHERE SEARCHKEY = " + key,
        indent + L"ELSE",
        indent + L"  INSERT INTO " + table + L" (SEARCHKEY, KeyValue" + (text.empty() ? L"" : L", TextValue") +
            L") VALUES (" + key + L", " + value + (text.empty() ? L"" : L", " + text) + L")",
    });
}

}  // namespace

// Doubling the closing bracket keeps it part of the name: a]b becomes [a]]b], where a single one
// would end the identifier after a. An opening bracket needs no such care.
String BracketName(const String& name)
{
    return L"[" + StringReplace(name, L"]", L"]]", TReplaceFlags{rfReplaceAll}) + L"]";
}

// The text has no existence test, so the server raises an error when the database is missing or in
// use. The connection that runs it must not have that database as its current one.
String DropDatabaseStatement(const String& name) { return L"DROP DATABASE " + BracketName(name); }

// O'Hara becomes O''Hara, which the server reads back as O'Hara. The surrounding quotes are left
// to the caller, and the text must be passed through once for each literal it is nested in.
String LiteralText(const String& text) { return StringReplace(text, L"'", L"''", TReplaceFlags{rfReplaceAll}); }

// Must run on the same connection as DatabaseListSelect and DatabaseListDrop, and before them.
// Running it again without the drop fails, because #tempdbdata still exists.
String DatabaseListBatch()
{
    // For each database the cursor loop builds a small text and executes it. The name enters that
    // text twice, by QUOTENAME as an identifier and by REPLACE as a literal. The variables are
    // declared inside the generated text, so each database starts with nulls and cannot inherit
    // the hotel name or flag of the one before. DemoHotel therefore stays null unless the setting
    // reads YES or 1, and a database without HotelSetup adds no row.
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
    // The blanks and the dash keep the match to the product name: "SQL Server 2005 - " fits the
    // first test, while "SQL Server 2008 (" and "SQL Server 2008 R2 (" both contain " 2008 " and
    // fit the second.
    return ContainsStr(version, L"2005 -") || ContainsStr(version, L" 2008 ");
}

String BackupStatement(const String& database, const String& databasePath, bool sql2005Or2008)
{
    // databasePath must already end with a separator, as the name is simply appended. A bare
    // DEMO.BAK is resolved by the server against its own default backup folder, not against a
    // folder of the workstation.
    const String file = sql2005Or2008 ? databasePath + DemoBackupName : String(DemoBackupName);
    // INIT overwrites the backup sets already in the file, so after a run DEMO.BAK holds this one
    // set, and the fixed restore's FILE = 1 finds it. STATS = 10 makes the server send a progress
    // message about every ten percent.
    return L"BACKUP DATABASE " + BracketName(database) + L" TO DISK = N'" + LiteralText(file) +
           L"' WITH INIT, NOUNLOAD, NAME =N'" + LiteralText(database) + L"', NOSKIP, STATS = 10, NOFORMAT";
}

String ServerBackupPath(const String& fileName)
{
    // In \\server\d$\folder the dollar is at index 10, so the copy starts at index 9 with the
    // drive letter, and the dollar, now at index 1, becomes the colon: d:\folder. A path without a
    // dollar is returned unchanged and must already be valid on the server.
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
    // VERIFYONLY creates no database, so this branch needs neither the demo name in brackets nor
    // the change to master.
    if (mode == TRestoreMode::CheckOnly)
        return L"RESTORE VERIFYONLY FROM DISK = N'" + LiteralText(backupFile) + L"' WITH FILE = 1, " + moves;
    // The connection moves to master first because a restore needs the target database to itself,
    // and this connection may be using it. REPLACE lets the restore overwrite an existing database
    // of that name, so the caller has to make sure beforehand that it is a demo database.
    return JoinLines({
        L"USE master",
        L"",
        L"RESTORE DATABASE " + BracketName(demoName) + L" FROM  DISK = N'" + LiteralText(backupFile) +
            L"' WITH  FILE = 1,  " + moves + L", NOUNLOAD, REPLACE,  STATS = 10",
    });
}

// Produces one batch for the server, so variables declared at the top stay known to the end. Both
// modes share all steps that read the backup; they differ in the change to master, the drop and
// the final RESTORE verb.
String GenericRestoreScript(const String& demoName, const String& backupFile, const String& databasePath,
                            TRestoreMode mode)
{
    const bool restore = mode == TRestoreMode::Restore;
    String text;
    // The check stays on the connected database: the window reads its data folder from there.
    if (restore) text += JoinLines({L"USE master"});
    // The demo name is quoted twice: BracketName for the dynamic statements that @TestDB is joined
    // into, then LiteralText for the literal that fills it. A name O'H]x arrives as N'[O''H]]x]',
    // and @TestDB then holds [O'H]]x].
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
    // The restore built further down has no REPLACE, so an existing database of that name has to
    // go first. The name is compared here as a plain literal without brackets, since sysdatabases
    // stores it bare.
    if (restore)
        text += JoinLines({
            L"IF EXISTS (SELECT name FROM master..sysdatabases WHERE name = N'" + LiteralText(demoName) + L"')",
            L"BEGIN",
            L"  SET @query = 'DROP DATABASE ' + @TestDB",
            L"  EXEC (@query)",
            L"END",
        });
    // HEADERONLY returns one row per backup set, so @@ROWCOUNT is the number of the last set: with
    // three sets, FILE = 3 is used. It has to be read in the very next statement, because any
    // other statement would reset it. When no header is returned, @File is 0 and no RESTORE runs.
    // The file list goes through a temporary table, because the logical names needed for MOVE can
    // be had only from that result set.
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
    const String demo = BracketName(demoName);
    // The country is read from the demo database itself, before any setting changes. When no
    // country matches, @CountryCode stays null, neither comparison is true and the ELSE branch
    // applies.
    String batch = JoinLines({
        L"BEGIN TRANSACTION",
        L"DECLARE @CountryCode VARCHAR(10)",
        L"SELECT @CountryCode = CountryCode FROM " + demo + L"..Countries  WITH (NOLOCK) WHERE CountryNumber = (SELECT "
            L"KeyValue FROM " + demo + L"..HotelSetup  WITH (NOLOCK) WHERE SearchKey = 'CountryCode')",
        L"IF @CountryCode = 'SE' OR @CountryCode = 'S'",
        L"BEGIN",
    });
    // Every demo prints to the screen and drives no interface of the live hotel.
    const String screenAndNoInterfaces = JoinLines({
        L"  UPDATE " + demo + L"..Printers SET Name = 'Screen', FullPath = 'Screen', Location = 'Screen'",
        L"  DELETE FROM " + demo + L"..INTERFACES",
        L"END",
    });
    // These lines go inside the BEGIN that ends the opening block above; the shared tail appended
    // next supplies its END.
    for (const TDemoSetting& setting : SwedishDemoSettings) batch += StoreSettingLines(demoName, setting, L"  ");
    // The shared tail ends with END, so ELSE must follow it at once: a statement placed between
    // them would separate ELSE from its IF and make the batch invalid.
    batch += screenAndNoInterfaces + JoinLines({L"ELSE", L"BEGIN"});
    for (const TDemoSetting& setting : OtherDemoSettings) batch += StoreSettingLines(demoName, setting, L"  ");
    // The name update is not repeatable: Smith becomes DEMO Smith, and a second committed run
    // would make it DEMO DEMO Smith. Rolling back a failed batch before trying again avoids that.
    batch += JoinLines({
        L"  UPDATE " + demo + L"..Terminals SET NightAuditRunning = 0 WHERE NightAuditRunning = 1",
        L"  UPDATE " + demo + L"..Customer SET LastName = 'DEMO ' + LastName WHERE Customer.CustomerTypeNumber = 7 AND "
            L"Customer.HotelNumber >= 0",
    });
    // The tail is used a second time to close the ELSE branch. No COMMIT follows it, so the locks
    // taken by the updates last until the caller ends the transaction.
    return batch + screenAndNoInterfaces;
}

// The order counts, since a kind is known by its index: moving an entry means moving its name in
// DataKindNames too. The last setting does not follow the KeepMonth pattern of the others, so a
// setting's name cannot be derived from its kind.
const TCleanupKind CleanupKinds[CleanupKindCount] = {
    {L"Database cleanup -> Reservation", L"DeleteOldReservations", L"KeepMonthReservations"},
    {L"Database cleanup -> Folio", L"DeleteOldFolios", L"KeepMonthFolios"},
    {L"Database cleanup -> Followup", L"DeleteOldFollowup", L"KeepMonthFollowups"},
    {L"Database cleanup -> Product", L"DeleteOldProducts", L"KeepMonthProducts"},
    {L"Database cleanup -> Allotment", L"DeleteOldAllotments", L"KeepMonthAllotments"},
    {L"Database cleanup -> Customer", L"DeleteOldCustomers", L"KeepCustomerMonths"},
};

// The type U limits the count to user tables, so a view or procedure called HotelSetup gives 0.
String HotelSetupCountStatement(const String& database)
{
    return L"SELECT COUNT(*) FROM " + BracketName(database) +
           L"..sysobjects  WITH (NOLOCK) WHERE Name = 'HotelSetup' AND xType = 'U'";
}

// Fails on the server when the database has no HotelSetup table, so HotelSetupCountStatement has
// to be asked first. A database where the setting was never written gives no row at all, which
// differs from a row with an empty value.
String DemoFlagSelect(const String& database)
{
    return L"SELECT KeyValue FROM " + BracketName(database) +
           L"..HotelSetup  WITH (NOLOCK) WHERE SearchKey = 'DemoHotel'";
}

// Lets the caller find out whether a clean-up procedure exists before calling it, as EXEC of a
// missing procedure is an error.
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
    // The setting is stored before EXEC because the procedure reads it. The nullptr leaves an
    // existing row's TextValue alone. ProcName is joined in without brackets, so it must stay a
    // plain identifier from CleanupKinds.
    return StoreSettingLines(demoName, {kind.KeepSetting, L"1", nullptr}, String()) +
           JoinLines({L"EXEC " + BracketName(demoName) + L".." + kind.ProcName + L" 9"});
}
