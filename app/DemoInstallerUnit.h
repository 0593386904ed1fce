#pragma once
// The demo installer's main window: where the demo database comes from, its name, the two
// program folders and the optional steps; "Do it" runs every chosen step in a fixed order,
// writing a memo line per step and advancing the overall gauge.
#include "DemoSettings.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Gauges.h"
#include "StdCtrls.h"
#include "WinHandles.h"
#include "cxEditors.h"

#include <vector>

class TDemoInstallerForm : public TForm {
public:
    // programFolder: the folder whose connection file names the connected database; empty: the
    // program's own folder.
    explicit TDemoInstallerForm(TComponent* AOwner, const String& programFolder = String());

    TGroupBox* gbOriginalDB;
    TRadioButton* rbExistingBak;
    TRadioButton* rbNewBak;
    TRadioButton* rbNoBackup;
    TPanel* pnlNewBak;
    TcxLabel* cxLabel1;
    TcxComboBox* cbOriginalDatabase;
    TPanel* pnlExistingBak;
    TcxLabel* cxLabel6;
    TcxTextEdit* edExistingBakFile;
    TcxButton* btnBrowseBakFile;
    TGroupBox* pnlDemoDatabase;
    TcxComboBox* cbDemoDatabase;
    TGroupBox* gbExeFiles;
    TCheckBox* cbCopyExefiles;
    TPanel* pnlExeFiles;
    TcxLabel* cxLabel3;
    TcxTextEdit* edOriginalExeFiles;
    TcxButton* btnOriginalBrowse;
    TcxLabel* cxLabel4;
    TcxTextEdit* edDemoExeFiles;
    TcxButton* btnDemoBrowse;
    TGroupBox* GroupBox1;
    TCheckBox* cbCleanupDatabase;
    TGroupBox* gbIcon;
    TCheckBox* cbCreateIcon;
    TPanel* pnlIcon;
    TcxLabel* cxLabel5;
    TcxTrackBar* cxTrackBarIcon;
    TImage* IconImage;
    TcxButton* btnDoIt;
    TcxButton* btnExit;
    TGauge* GaugeOverAll;
    TcxMemo* cxMemo1;
    TOpenDialog* OpenDialog1;

    // Published handlers.
    void FormCreate(TObject* Sender);
    void btnDoItClick(TObject* Sender);
    void rbExistingBakClick(TObject* Sender);
    void rbNoBackupClick(TObject* Sender);
    void btnBrowseBakFileClick(TObject* Sender);
    void btnOriginalBrowseClick(TObject* Sender);
    void btnDemoBrowseClick(TObject* Sender);
    void cbCopyExefilesClick(TObject* Sender);
    void cbCreateIconClick(TObject* Sender);
    void cxTrackBar1PropertiesChange(TObject* Sender);
    void btnExitClick(TObject* Sender);

    // The icon at IconIndex of FileName (empty: the system folder's Shell32.dll); 0 for index 0,
    // an index out of range or a missing file. The caller owns the icon.
    HICON GetShellIcon(const String& FileName, int IconIndex);

    const TDemoSettings& DemoSettings() const { return FDemoSettings; }
    // Whether a run is in progress (a click on "Do it" meanwhile starts no second run).
    bool Running() const { return FRunning; }

    // The first existing of the default folders of an existing backup; a setting, so that a
    // site can name its database server's share.
    static String DefaultBackupFolders();

private:
    void BuildControls();
    void CreateConnectionPool();
    void FillDatabaseLists();
    // The folder of the connected database's first data file, as the server sees it.
    String ReadDatabasePath();
    // Every database of the server.
    std::vector<String> ServerDatabases();
    // Whether the database holds HotelSetup and is marked there as a demo database.
    bool IsDemoDatabase(const String& name);
    // The run's folders and databases as the window names them.
    void ReadDemoSettings();
    // Refuses an empty demo name, a production or system database and an existing database
    // that is not a demo database, in any case and with surrounding blanks.
    void CheckDemoName();
    // Takes DEMO.BAK of the connected server for this run, or refuses the run while another
    // installer of this computer has it.
    void TakeDemoBackup();
    // Every check that can refuse the run (demo name, folders, the restore script's name
    // lengths); raises before anything is touched.
    void CheckRun();
    // Whether the run restores from a zip.
    bool FromZip() const;
    // Refuses a zip that is damaged or holds no backup of its own base name at its top level,
    // and chooses the run's own file beside the zip to extract that backup to.
    void CheckZip();
    // The backup file the restore reads, as the server names it (a zip's backup as the run's
    // own file).
    String RestoreBackupFile();
    // Extracts the zip's backup, and nothing else of it, to the run's own file.
    void Unzip();
    // Whether the server has a database of that name.
    bool HasDatabase(const String& name);
    void Run();
    // A run's failure that is no refusal: the crash handler's report, then a box with its message.
    void ShowFailure(Exception& E);
    // The server as the connection file names it: where a run's mark belongs.
    String ConnectedServer() const;
    // Gives the demo settings to each database that a run of this server left between its
    // restore and its demo settings, and tells so in the memo. Where they cannot be set, the
    // copy is undone and the failure shown; the lists come in any case.
    void FinishInterruptedRuns();
    // After the demo settings of a restored demo database failed: drops it unless it is a demo
    // database already, and tells so in the memo.
    void UndoUnfinishedDemo(const String& demo);
    void AddLine(const String& line);
    // One memo line per line of the text.
    void AddLines(const String& text);
    void StepGauge();

    // Database steps.
    bool IsSql2005Or2008();
    void BackupOriginalDatabase();
    void RestoreDemoDatabase();
    // The demo-settings batch on the named database.
    void UpdateDemoDatabase(const String& demo);
    void RunDatabaseCleanup();
    void DeleteOldData(int Kind);

    String FProgramFolder;  // with a trailing separator
    String FZipBackup;  // the zip's backup as the zip names it
    String FUnzippedBackup;  // the file the run extracts the zip's backup to, beside the zip
    TDemoSettings FDemoSettings;
    bool FRunning = false;
    // Held by a run that makes the new backup DEMO.BAK, until the run ends: every run of the
    // computer writes and restores that one file of the server.
    TKernelHandle FDemoBackupInUse;
};
