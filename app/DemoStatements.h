#pragma once
// The texts of the installer's statements. Every database name enters between square brackets
// with its closing brackets doubled and every name or path enters a string literal with its
// single quotes doubled, so no name or path can change what a statement does.
#include "SysUtils.h"

// [name] with each ']' doubled.
String BracketName(const String& name);
// The text with each single quote doubled, for use between single quotes.
String LiteralText(const String& text);

// The batch that fills the work table #tempdbdata with every database of the server that holds
// a HotelSetup table: name (any name the server allows), hotel name and demo flag. A temporary
// table belongs to its connection alone, so two installers never see each other's list, and the
// server drops it with the connection also when the program is cut off.
String DatabaseListBatch();
inline const wchar_t* const DatabaseListSelect = L"SELECT * FROM #tempdbdata  WITH (NOLOCK) ORDER BY Databasename";
inline const wchar_t* const DatabaseListDrop = L"DROP TABLE #tempdbdata";
// Drops the named database.
String DropDatabaseStatement(const String& name);
inline const wchar_t* const DataFileSelect = L"Select FileName from SysFiles  WITH (NOLOCK)";
inline const wchar_t* const ServerVersionSelect = L"SELECT @@version";
inline const wchar_t* const ServerDatabasesSelect = L"SELECT name FROM master..sysdatabases  WITH (NOLOCK)";

// The name of a new backup, in the server's backup folder or in DatabasePath.
inline const wchar_t* const DemoBackupName = L"DEMO.BAK";

// Whether a server version text is that of SQL Server 2005 or 2008 (2008 R2 included).
bool IsSql2005Or2008Version(const String& version);

// The backup of the production database into DEMO.BAK: in databasePath on 2005 and 2008,
// else in the server's default backup folder.
String BackupStatement(const String& database, const String& databasePath, bool sql2005Or2008);

// A backup file named as the workstation sees it, named as the server sees it: an
// administrative share (\\server\d$\folder) becomes the drive path (d:\folder).
String ServerBackupPath(const String& fileName);

// A restore statement's own run, or only its check: the set it takes is read whole and checked,
// and the server checks that the files the restore would write fit on its disk (error 3257),
// before anything is dropped or replaced. The check fails with the server's message.
enum class TRestoreMode { Restore, CheckOnly };

// The restore on 2005 and 2008: the fixed logical names of the suite's databases, the first
// backup set, files demo + "test.mdf" and demo + "_log.ldf" in databasePath.
String FixedRestoreStatement(const String& demoName, const String& backupFile, const String& databasePath,
                             TRestoreMode mode = TRestoreMode::Restore);
// The restore on other versions: the logical names and the newest set are read from the
// backup; an existing demo database is dropped first (not by the check); files demo + ".mdf"
// and ".ldf".
String GenericRestoreScript(const String& demoName, const String& backupFile, const String& databasePath,
                            TRestoreMode mode = TRestoreMode::Restore);
// The server's QUOTENAME gives null for longer texts, which would leave the generic script's
// RESTORE empty without an error.
constexpr int MaxQuotedNameLength = 128;

// The demo-settings batch with the demo database's name filled in. It begins a transaction and
// leaves it open: the caller commits once the whole batch has run, or rolls it back.
String DemoSettingsBatch(const String& demoName);
inline const wchar_t* const DemoSettingsCommit = L"COMMIT TRANSACTION";
inline const wchar_t* const DemoSettingsRollback = L"IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION";

// One kind of clean-up: its memo line, its procedure and the setting that the procedure reads.
// A kind's number is its entry in DataKindNames, which names it in the splash.
struct TCleanupKind {
    const wchar_t* MemoLine;
    const wchar_t* ProcName;
    const wchar_t* KeepSetting;
};
inline constexpr int CleanupKindCount = 6;
extern const TCleanupKind CleanupKinds[CleanupKindCount];

// The count of HotelSetup tables in a database, and its demo flag (KeyValue of DemoHotel).
String HotelSetupCountStatement(const String& database);
String DemoFlagSelect(const String& database);
// The count of stored procedures of that name in the demo database.
String DemoProcCountStatement(const String& demoName, const String& procName);
// The kind's setting set to 1, then the procedure called with 9 months.
String CleanupStatement(const String& demoName, const TCleanupKind& kind);
