#include "DemoInstallerUnit.h"

#include "ConnectionPoolComponent.h"
#include "CrashReporter.h"
#include "DataComponents.h"
#include "DateUtils.h"
#include "DemoFolderSteps.h"
#include "DemoStatements.h"
#include "EurekaLogHandler.h"
#include "HotelSetupTX.h"
#include "IniFiles.h"
#include "QuorvelSplashUnit.h"
#include "Registry.h"
#include "RunMarks.h"
#include "ScopeGuard.h"
#include "SystemKL.h"
#include "UNitBrowseFolderDlg.h"
#include "ZipMaster19.h"

#include <shellapi.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

namespace {

const wchar_t* const ConnectionFileName = L"UserId.sys";
const wchar_t* const DriverLibraries[] = {L"dbexpsda.dll", L"dbexpsda40.dll"};
const wchar_t* const RunTimeFormat = L"dd-mm-yyyy hh:nn:zzz";
// The demo list's first entry: the name a new demo database gets unless one is typed.
const wchar_t* const NewDemoName = L"New Demo";
// SQL Server's own databases: never a demo database, whether the server has them or not.
const wchar_t* const SystemDatabases[] = {L"master", L"model", L"msdb", L"tempdb"};

const wchar_t* const BackupServerValue = L"BackupServer";
const wchar_t* const DefaultBackupServer = L"localhost";

void ErrorBox(const String& text) { MessageDlg(text, mtError, {mbOK}, 0); }

}  // namespace

TDemoInstallerForm::TDemoInstallerForm(TComponent* AOwner, const String& programFolder)
    : TForm(AOwner), FProgramFolder(IncludeTrailingPathDelimiter(
                         programFolder.empty() ? ExtractFilePath(Application->ExeName()) : programFolder))
{
    BuildControls();
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TDemoInstallerForm::BuildControls()
{
    SetName(L"DemoInstallerForm");
    SetCaption(L"Demo installer");
    SetClientWidth(592);
    SetClientHeight(632);
    Font()->SetName(L"MS Sans Serif");
    Font()->SetSize(8);
    SetPosition(poScreenCenter);

    gbOriginalDB = new TGroupBox(this, {.Name = L"gbOriginalDB",
                                        .Parent = this,
                                        .Left = 8,
                                        .Top = 8,
                                        .Width = 281,
                                        .Height = 161,
                                        .Caption = L"Original Database"});
    rbExistingBak = new TRadioButton(this, {.Name = L"rbExistingBak",
                                            .Parent = gbOriginalDB,
                                            .Left = 16,
                                            .Top = 20,
                                            .Width = 200,
                                            .Height = 17,
                                            .Caption = L"Use existing bak file"});
    rbNewBak = new TRadioButton(this, {.Name = L"rbNewBak",
                                       .Parent = gbOriginalDB,
                                       .Left = 16,
                                       .Top = 40,
                                       .Width = 200,
                                       .Height = 17,
                                       .Caption = L"Create new bak file"});
    rbNoBackup = new TRadioButton(this, {.Name = L"rbNoBackup",
                                         .Parent = gbOriginalDB,
                                         .Left = 16,
                                         .Top = 60,
                                         .Width = 200,
                                         .Height = 17,
                                         .Caption = L"Do not create database"});
    pnlNewBak = new TPanel(this, {.Name = L"pnlNewBak",
                                  .Parent = gbOriginalDB,
                                  .Left = 8,
                                  .Top = 86,
                                  .Width = 265,
                                  .Height = 64,
                                  .Caption = L""});
    pnlNewBak->SetBevelOuter(bvNone);
    cxLabel1 = new TcxLabel(
        this, {.Name = L"cxLabel1", .Parent = pnlNewBak, .Left = 8, .Top = 4, .Caption = L"Original Database"});
    cbOriginalDatabase =
        new TcxComboBox(this, {.Name = L"cbOriginalDatabase", .Parent = pnlNewBak, .Left = 8, .Top = 22, .Width = 249});
    cbOriginalDatabase->Properties()->SetDropDownListStyle(lsFixedList);
    pnlExistingBak = new TPanel(this, {.Name = L"pnlExistingBak",
                                       .Parent = gbOriginalDB,
                                       .Left = 8,
                                       .Top = 86,
                                       .Width = 265,
                                       .Height = 64,
                                       .Caption = L""});
    pnlExistingBak->SetBevelOuter(bvNone);
    cxLabel6 = new TcxLabel(
        this,
        {.Name = L"cxLabel6", .Parent = pnlExistingBak, .Left = 8, .Top = 4, .Caption = L"Browse for database file"});
    edExistingBakFile = new TcxTextEdit(
        this, {.Name = L"edExistingBakFile", .Parent = pnlExistingBak, .Left = 8, .Top = 22, .Width = 217});
    btnBrowseBakFile = new TcxButton(this, {.Name = L"btnBrowseBakFile",
                                            .Parent = pnlExistingBak,
                                            .Left = 231,
                                            .Top = 21,
                                            .Width = 26,
                                            .Height = 23,
                                            .Caption = L"..."});

    pnlDemoDatabase = new TGroupBox(this, {.Name = L"pnlDemoDatabase",
                                           .Parent = this,
                                           .Left = 8,
                                           .Top = 176,
                                           .Width = 281,
                                           .Height = 57,
                                           .Caption = L"Demo Database"});
    cbDemoDatabase = new TcxComboBox(
        this, {.Name = L"cbDemoDatabase", .Parent = pnlDemoDatabase, .Left = 16, .Top = 22, .Width = 249});

    gbExeFiles = new TGroupBox(this, {.Name = L"gbExeFiles",
                                      .Parent = this,
                                      .Left = 303,
                                      .Top = 8,
                                      .Width = 281,
                                      .Height = 161,
                                      .Caption = L"ExeFiles"});
    cbCopyExefiles = new TCheckBox(this, {.Name = L"cbCopyExefiles",
                                          .Parent = gbExeFiles,
                                          .Left = 16,
                                          .Top = 20,
                                          .Width = 200,
                                          .Height = 17,
                                          .Caption = L"Copy Exefiles"});
    pnlExeFiles = new TPanel(this, {.Name = L"pnlExeFiles",
                                    .Parent = gbExeFiles,
                                    .Left = 8,
                                    .Top = 42,
                                    .Width = 265,
                                    .Height = 110,
                                    .Caption = L""});
    pnlExeFiles->SetBevelOuter(bvNone);
    cxLabel3 = new TcxLabel(
        this, {.Name = L"cxLabel3", .Parent = pnlExeFiles, .Left = 8, .Top = 4, .Caption = L"Original exefiles"});
    edOriginalExeFiles = new TcxTextEdit(
        this, {.Name = L"edOriginalExeFiles", .Parent = pnlExeFiles, .Left = 8, .Top = 22, .Width = 217});
    btnOriginalBrowse = new TcxButton(this, {.Name = L"btnOriginalBrowse",
                                             .Parent = pnlExeFiles,
                                             .Left = 231,
                                             .Top = 21,
                                             .Width = 26,
                                             .Height = 23,
                                             .Caption = L"..."});
    cxLabel4 = new TcxLabel(
        this, {.Name = L"cxLabel4", .Parent = pnlExeFiles, .Left = 8, .Top = 54, .Caption = L"Demo exefiles"});
    edDemoExeFiles =
        new TcxTextEdit(this, {.Name = L"edDemoExeFiles", .Parent = pnlExeFiles, .Left = 8, .Top = 72, .Width = 217});
    btnDemoBrowse = new TcxButton(this, {.Name = L"btnDemoBrowse",
                                         .Parent = pnlExeFiles,
                                         .Left = 231,
                                         .Top = 71,
                                         .Width = 26,
                                         .Height = 23,
                                         .Caption = L"..."});

    GroupBox1 = new TGroupBox(this, {.Name = L"GroupBox1",
                                     .Parent = this,
                                     .Left = 303,
                                     .Top = 176,
                                     .Width = 281,
                                     .Height = 57,
                                     .Caption = L"Database cleanup"});
    cbCleanupDatabase = new TCheckBox(this, {.Name = L"cbCleanupDatabase",
                                             .Parent = GroupBox1,
                                             .Left = 16,
                                             .Top = 24,
                                             .Width = 200,
                                             .Height = 17,
                                             .Caption = L"Run Database Cleanup"});

    gbIcon = new TGroupBox(this, {.Name = L"gbIcon",
                                  .Parent = this,
                                  .Left = 8,
                                  .Top = 240,
                                  .Width = 576,
                                  .Height = 97,
                                  .Caption = L"Desktop Icon"});
    cbCreateIcon = new TCheckBox(this, {.Name = L"cbCreateIcon",
                                        .Parent = gbIcon,
                                        .Left = 16,
                                        .Top = 20,
                                        .Width = 200,
                                        .Height = 17,
                                        .Caption = L"Create desktop icon"});
    pnlIcon = new TPanel(
        this, {.Name = L"pnlIcon", .Parent = gbIcon, .Left = 8, .Top = 40, .Width = 560, .Height = 50, .Caption = L""});
    pnlIcon->SetBevelOuter(bvNone);
    cxLabel5 =
        new TcxLabel(this, {.Name = L"cxLabel5", .Parent = pnlIcon, .Left = 8, .Top = 16, .Caption = L"Select icon"});
    cxTrackBarIcon = new TcxTrackBar(
        this, {.Name = L"cxTrackBarIcon", .Parent = pnlIcon, .Left = 80, .Top = 4, .Width = 408, .Height = 40});
    IconImage =
        new TImage(this, {.Name = L"IconImage", .Parent = pnlIcon, .Left = 504, .Top = 4, .Width = 42, .Height = 41});
    IconImage->SetCenter(true);

    btnDoIt = new TcxButton(
        this,
        {.Name = L"btnDoIt", .Parent = this, .Left = 8, .Top = 345, .Width = 100, .Height = 28, .Caption = L"Do it"});
    btnExit = new TcxButton(
        this,
        {.Name = L"btnExit", .Parent = this, .Left = 484, .Top = 345, .Width = 100, .Height = 28, .Caption = L"Exit"});
    GaugeOverAll = new TGauge(
        this,
        {.Name = L"GaugeOverAll", .Parent = this, .Left = 8, .Top = 381, .Width = 576, .Height = 22, .Enabled = false});
    GaugeOverAll->SetBackColor(clWhite);
    GaugeOverAll->SetForeColor(clBlue);
    GaugeOverAll->Font()->SetColor(clWhite);
    GaugeOverAll->Font()->SetStyle({fsBold});
    GaugeOverAll->SetMaxValue(2);
    GaugeOverAll->SetProgress(0);
    cxMemo1 =
        new TcxMemo(this, {.Name = L"cxMemo1", .Parent = this, .Left = 8, .Top = 411, .Width = 576, .Height = 213});
    cxMemo1->Properties()->SetScrollBars(ssVertical);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName(L"OpenDialog1");
    OpenDialog1->SetDefaultExt(L"BAK");
    OpenDialog1->SetFilter(L"DB backup (*.bak)|*.bak|Zip (*.zip)|*.zip");

    // The defaults, before the handlers are wired: setting them runs no handler.
    rbExistingBak->SetChecked(true);
    cbCopyExefiles->SetChecked(true);
    cbCreateIcon->SetChecked(true);

    rbExistingBak->OnClick = [this](TObject* sender) { rbExistingBakClick(sender); };
    rbNewBak->OnClick = [this](TObject* sender) { rbExistingBakClick(sender); };
    rbNoBackup->OnClick = [this](TObject* sender) { rbNoBackupClick(sender); };
    btnBrowseBakFile->OnClick = [this](TObject* sender) { btnBrowseBakFileClick(sender); };
    btnOriginalBrowse->OnClick = [this](TObject* sender) { btnOriginalBrowseClick(sender); };
    btnDemoBrowse->OnClick = [this](TObject* sender) { btnDemoBrowseClick(sender); };
    cbCopyExefiles->OnClick = [this](TObject* sender) { cbCopyExefilesClick(sender); };
    cbCleanupDatabase->OnClick = [this](TObject* sender) { cbCopyExefilesClick(sender); };
    cbCreateIcon->OnClick = [this](TObject* sender) { cbCreateIconClick(sender); };
    cxTrackBarIcon->Properties()->OnChange = [this](TObject* sender) { cxTrackBar1PropertiesChange(sender); };
    btnDoIt->OnClick = [this](TObject* sender) { btnDoItClick(sender); };
    btnExit->OnClick = [this](TObject* sender) { btnExitClick(sender); };
}

String TDemoInstallerForm::DefaultBackupFolders()
{
    String server = DefaultBackupServer;
    TRegistry registry(KEY_READ);
    if (registry.OpenKeyReadOnly(InstallerSettingsKey) && registry.ValueExists(BackupServerValue)) {
        const String configured = Trim(registry.ReadString(BackupServerValue));
        if (!configured.empty()) server = configured;
    }
    for (const String& folder : {L"\\\\" + server + L"\\f$\\Hotel\\DK", String(L"d:\\backup")})
        if (DirectoryExists(folder)) return folder;
    return L"c:\\";
}

void TDemoInstallerForm::FormCreate(TObject*)
{
    pnlNewBak->Hide();
    pnlExistingBak->Show();
    edOriginalExeFiles->SetText(GetCurrentDir());
    edDemoExeFiles->SetText(L"c:\\Hotel\\Demo\\ExeFiles");
    edExistingBakFile->SetText(DefaultBackupFolders());

    if (!FileExists(ConnectionFileName)) {
        ErrorBox(L"UserID.sys not found");
        Application->Terminate();
        return;
    }
    if (!FileExists(DriverLibraries[0]) && !FileExists(DriverLibraries[1])) {
        ErrorBox(L"dbexpsda.dll not found");
        Application->Terminate();
        return;
    }

    CreateConnectionPool();
    // Before the lists: a run cut off may have left a copy of production under its demo name,
    // which the lists would show as a production database.
    FinishInterruptedRuns();
    try {
        FillDatabaseLists();
    } catch (Exception& e) {
        // No lists without the server: the operator reads why (the application's own handling
        // would only report it), and the window opens as far as it is set up.
        ShowFailure(e);
        Abort();
    }
    // The splashes read the hotel's caption colouring through the settings query on the shared
    // connection, which a restore moves to master. Read it now, on the production database; the
    // splashes then find it cached. A database without the settings table has the default.
    try {
        THotelSetupTX::SettingBool(hsEnableHotelColor, 0);
    } catch (const Exception&) {
    }

    TIniFile connectionFile(FProgramFolder + L"UserID.sys");
    const String connected = connectionFile.ReadString(L"Database", L"DatabaseName", L"");
    const String original = cbOriginalDatabase->Text();
    if (SameText(connected, original) || SameText(connected, L"[" + original + L"]"))
        edOriginalExeFiles->SetText(FProgramFolder);

    // Relative folders typed later are taken from the production folder's parent.
    if (DirectoryExists(edOriginalExeFiles->Text()) && SetCurrentDir(edOriginalExeFiles->Text())) SetCurrentDir(L"..");

    cxTrackBarIcon->Properties()->SetMax(static_cast<int>(reinterpret_cast<UINT_PTR>(
        ExtractIconW(GetModuleHandleW(nullptr), (GetSystemDir() + L"\\Shell32.dll").c_str(), UINT(-1)))));
    cxTrackBarIcon->SetPosition(41);
    IconImage->Picture()->Icon()->SetHandle(GetShellIcon(String(), cxTrackBarIcon->Position()));
    GaugeOverAll->Hide();
}

HICON TDemoInstallerForm::GetShellIcon(const String& FileName, int IconIndex)
{
    const String file = FileName.empty() ? GetSystemDir() + L"\\Shell32.dll" : FileName;
    if (!FileExists(file)) return nullptr;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto count = static_cast<int>(reinterpret_cast<UINT_PTR>(ExtractIconW(instance, file.c_str(), UINT(-1))));
    if (IconIndex > 0 && IconIndex < count) return ExtractIconW(instance, file.c_str(), static_cast<UINT>(IconIndex));
    return nullptr;
}

void TDemoInstallerForm::rbExistingBakClick(TObject* Sender)
{
    const bool existing = Sender == rbExistingBak;
    pnlExistingBak->SetVisible(existing);
    pnlNewBak->SetVisible(!existing);
}

void TDemoInstallerForm::rbNoBackupClick(TObject*)
{
    pnlExistingBak->Hide();
    pnlNewBak->Hide();
    MessageDlg(L"Please note that the Demo Database should be set to the database to use.\r\n"
               L"If the database does not appear in the list simply write the database name",
               mtInformation, {mbOK}, 0);
}

void TDemoInstallerForm::btnBrowseBakFileClick(TObject*)
{
    OpenDialog1->SetInitialDir(edExistingBakFile->Text());
    if (OpenDialog1->Execute()) edExistingBakFile->SetText(OpenDialog1->FileName());
}

void TDemoInstallerForm::btnOriginalBrowseClick(TObject*)
{
    TBrowseFolderDlg dialog(nullptr);
    dialog.SetFolderName(edOriginalExeFiles->Text());
    if (dialog.Execute()) edOriginalExeFiles->SetText(dialog.FolderName());
}

void TDemoInstallerForm::btnDemoBrowseClick(TObject*)
{
    String start = Trim(edDemoExeFiles->Text()).empty() ? edOriginalExeFiles->Text() : edDemoExeFiles->Text();
    if (!DirectoryExists(start)) start = edOriginalExeFiles->Text();
    TBrowseFolderDlg dialog(nullptr);
    dialog.SetFolderName(start);
    if (dialog.Execute()) edDemoExeFiles->SetText(dialog.FolderName());
}

void TDemoInstallerForm::cbCopyExefilesClick(TObject*)
{
    const bool enabled = cbCopyExefiles->Checked();
    for (TControl* control : std::initializer_list<TControl*>{cxLabel3, edOriginalExeFiles, btnOriginalBrowse, cxLabel4,
                                                              edDemoExeFiles, btnDemoBrowse})
        control->SetEnabled(enabled);
}

void TDemoInstallerForm::cbCreateIconClick(TObject*)
{
    const bool enabled = cbCreateIcon->Checked();
    cxLabel5->SetEnabled(enabled);
    cxTrackBarIcon->SetEnabled(enabled);
    IconImage->SetEnabled(enabled);
}

void TDemoInstallerForm::cxTrackBar1PropertiesChange(TObject*)
{
    IconImage->Picture()->Icon()->SetHandle(GetShellIcon(String(), cxTrackBarIcon->Position()));
}

void TDemoInstallerForm::btnExitClick(TObject*) { Close(); }

void TDemoInstallerForm::AddLine(const String& line) { cxMemo1->Lines()->Add(line); }

void TDemoInstallerForm::StepGauge() { GaugeOverAll->AddProgress(1); }

void TDemoInstallerForm::CheckDemoName()
{
    const String demo = FDemoSettings.DemoDBName;
    const String name = Trim(demo);
    if (name.empty()) throw EDemoInstallerError(L"Please name the demo database.");
    if (static_cast<int>(name.size()) > MaxQuotedNameLength)
        throw EDemoInstallerError(
            L"The demo database name %s is longer than %d characters. Please choose a shorter name.",
            {demo, MaxQuotedNameLength});
    // The server would take both halves of a broken pair as the same replacement character, so
    // two such names would be one database.
    std::string utf8;
    if (!TryStringToUtf8(name, utf8))
        throw EDemoInstallerError(L"The demo database name %s holds half of a character (a lone UTF-16 surrogate). "
                                  L"Please choose another name.",
                                  {demo});
    if (!ConnectionFileCanHold(FDemoSettings.DriftPath + DemoUserIdFileName, name))
        throw EDemoInstallerError(L"The demo database name %s holds characters that the demo program's connection file "
                                  L"(code page %d) cannot hold. Please choose another name.",
                                  {demo, static_cast<int>(GetACP())});
    // The demo program reaches its database through the demo folder's connection file: a name
    // that arrives there as another name (brackets, surrounding quotes, a line break) would
    // point the demo program at that other database, production's included.
    const String arriving = DatabaseNameThroughConnectionFile(FDemoSettings.DriftPath + DemoUserIdFileName, name);
    if (arriving != name)
        throw EDemoInstallerError(L"The demo database name %s would reach the demo program's connection as \"%s\": "
                                  L"its connection file cannot carry square brackets, surrounding quotes or line "
                                  L"breaks. Please choose another name.",
                                  {demo, arriving});
    // Case is ignored for every letter, as widely as the server may ignore it.
    const auto named = [&](const String& other) { return AnsiSameText(Trim(other), name); };
    TStrings* production = cbOriginalDatabase->Items();
    for (int i = 0; i < production->Count(); ++i)
        if (named(production->Strings(i)))
            throw EDemoInstallerError(L"The demo database %s is a production database. Please choose another name.",
                                      {demo});
    if (std::any_of(std::begin(SystemDatabases), std::end(SystemDatabases), named))
        throw EDemoInstallerError(L"The demo database %s is a system database. Please choose another name.", {demo});
    // A demo database is a new one or a demo database of the server; its other databases stay.
    // Read only: a refused run leaves every database file as it was.
    for (const String& existing : ServerDatabases())
        if (named(existing) && !IsDemoDatabase(existing))
            throw EDemoInstallerError(
                L"The demo database %s is an existing database that is not a demo database. Please choose another name.",
                {demo});
}

bool TDemoInstallerForm::FromZip() const
{
    return FDemoSettings.Source == TDemoSource::ExistingBackup && ExtractFileExt(FDemoSettings.BackupFile) == L".zip";
}

void TDemoInstallerForm::CheckZip()
{
    FZipBackup.clear();
    FUnzippedBackup.clear();
    if (!FromZip()) return;
    const String zipName = FDemoSettings.BackupFile;
    const String wanted = ChangeFileExt(ExtractFileName(zipName), L".bak");
    TZipMaster19 zip(nullptr);
    zip.SetZipFileName(zipName);
    std::vector<String> files;
    try {
        files = zip.FileNames();
    } catch (const EZipMaster& e) {
        throw EDemoInstallerError(L"%s. Nothing was restored.", {e.Message()});
    }
    // Only the zip's own backup, at its top level: a name with a folder holds a backslash.
    for (const String& file : files)
        if (AnsiSameText(file, wanted)) FZipBackup = file;
    if (FZipBackup.empty())
        throw EDemoInstallerError(L"The zip file %s holds no backup %s at its top level. Nothing was restored.",
                                  {zipName, wanted});
    // A file of the run's own beside the zip, where the server can read it, under a name no file
    // had: the extraction never meets a file of the operator's. Its name ("~1") is never longer
    // than the backup's own, so every zip whose backup the restore could name beside it fits.
    const String folder = ExtractFilePath(zipName);
    int n = 1;
    do
        FUnzippedBackup = folder + L"~" + IntToStr(n++);
    while (FileExists(FUnzippedBackup) || DirectoryExists(FUnzippedBackup));
}

void TDemoInstallerForm::TakeDemoBackup()
{
    // One name per server, as the connection file names it (a backslash would name a namespace).
    const String name = L"Local\\QuorvelDemoInstaller DEMO.BAK " +
                        StringReplace(AnsiUpperCase(ConnectedServer()), L"\\", L"/", TReplaceFlags{rfReplaceAll});
    TKernelHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    if (!mutex) RaiseLastOSError();
    // An installer that ended without letting go leaves it abandoned: this run has it then.
    const DWORD waited = WaitForSingleObject(mutex.Get(), 0);
    if (waited == WAIT_TIMEOUT)
        throw EDemoInstallerError(L"Another demo installer of this computer is making its demo from the new backup %s "
                                  L"of this server. Please wait until its run has finished, or choose an existing bak "
                                  L"file.",
                                  {String(DemoBackupName)});
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) RaiseLastOSError();
    FDemoBackupInUse = std::move(mutex);
}

void TDemoInstallerForm::CheckRun()
{
    CheckDemoName();
    // The run works on the name without its surrounding blanks, the name the checks took.
    FDemoSettings.DemoDBName = Trim(FDemoSettings.DemoDBName);
    cbDemoDatabase->SetText(FDemoSettings.DemoDBName);
    if (FDemoSettings.CopyExeFiles) {
        const TDemoFolderSteps folders(FDemoSettings, Handle());
        folders.CheckFolders();
        folders.CheckCopy();
    }
    if (FDemoSettings.CreateIcon) TDemoFolderSteps::CheckDesktop();
    // Last: the backup is taken only by a run that nothing else refuses.
    if (FDemoSettings.Source == TDemoSource::NewBackup) TakeDemoBackup();
    CheckZip();
    if (FDemoSettings.Source != TDemoSource::NoRestore && !IsSql2005Or2008()) {
        // The generic script quotes these with the server's QUOTENAME, which answers null for
        // longer texts and so would drop the demo database and restore nothing, without an error.
        // A zip's backup is named as the operator named the zip (the file the run extracts it to
        // has a name no longer than that).
        const String dataFile = FDemoSettings.DatabasePath + FDemoSettings.DemoDBName + L".mdf";
        const String backupFile = FromZip() ? ServerBackupPath(FDemoSettings.BackupFile) : RestoreBackupFile();
        for (const String& text : {backupFile, dataFile})
            if (static_cast<int>(text.size()) > MaxQuotedNameLength)
                throw EDemoInstallerError(L"The restore cannot name a file of more than %d characters: %s",
                                          {MaxQuotedNameLength, text});
    }
}

void TDemoInstallerForm::ReadDemoSettings()
{
    FDemoSettings.DemoPath = IncludeTrailingPathDelimiter(edDemoExeFiles->Text());
    FDemoSettings.DriftPath = IncludeTrailingPathDelimiter(edOriginalExeFiles->Text());
    FDemoSettings.DriftDBName = cbOriginalDatabase->Text();
    FDemoSettings.DemoDBName = cbDemoDatabase->Text();
    FDemoSettings.Source = rbNoBackup->Checked()         ? TDemoSource::NoRestore
                           : pnlExistingBak->Visible() ? TDemoSource::ExistingBackup
                                                       : TDemoSource::NewBackup;
    FDemoSettings.BackupFile = edExistingBakFile->Text();
    FDemoSettings.CopyExeFiles = cbCopyExefiles->Checked();
    FDemoSettings.CleanupDatabase = cbCleanupDatabase->Checked();
    FDemoSettings.CreateIcon = cbCreateIcon->Checked();
    FDemoSettings.IconIndex = cxTrackBarIcon->Position();
    FDemoSettings.DatabasePath = ReadDatabasePath();
}

void TDemoInstallerForm::btnDoItClick(TObject*)
{
    if (FRunning) return;
    if (edOriginalExeFiles->Text() == edDemoExeFiles->Text()) {
        ErrorBox(L"Original exefile dir and Demo exefile dir is the same.\r\nPlease select another directory");
        Application->Terminate();
        return;
    }
    FRunning = true;
    const TScopeExit notRunning([this] {
        FRunning = false;
        if (FDemoBackupInUse) {
            ReleaseMutex(FDemoBackupInUse.Get());
            FDemoBackupInUse = TKernelHandle();
        }
    });
    try {
        // Everything that can refuse the run is checked before its first step, so a refused run
        // leaves every database, backup and folder as it was.
        ReadDemoSettings();
        CheckRun();
        // The default cursor comes back when the run ends, also by an exception.
        Screen->SetCursor(crHourGlass);
        const TScopeExit defaultCursor([] { Screen->SetCursor(crDefault); });
        Run();
    } catch (const EAbort&) {
        throw;
    } catch (const EDemoInstallerError& e) {
        // A refusal of the installer's own: the operator reads why; it is no crash to report.
        Application->ShowException(e);
    } catch (Exception& e) {
        ShowFailure(e);
    } catch (const std::exception& e) {
        Exception failure(Utf8ToString(e.what()));
        ShowFailure(failure);
    }
}

void TDemoInstallerForm::ShowFailure(Exception& E)
{
    // The crash handler stores its report first (it shows nothing itself); then the operator
    // sees the failure as the application's own handling shows an exception. A report that
    // could not be stored shows its fallback only after that box.
    const TEurekaLogHandler::THoldFallbackReports fallbackAfterTheBox;
    HandleApplicationException(E);
    Application->ShowException(E);
}

void TDemoInstallerForm::Run()
{
    AddLine(L"Backup started at " + FormatDateTime(RunTimeFormat, Now()));
    int increment = 0;
    const TDemoSettings& run = FDemoSettings;
    const String& demo = run.DemoDBName;
    if (run.Source == TDemoSource::NewBackup) increment += 1;
    if (run.CopyExeFiles) increment += 3;
    if (run.CreateIcon) increment += 1;
    if (run.CleanupDatabase) increment += 7;
    GaugeOverAll->SetMaxValue(GaugeOverAll->MaxValue() + increment);
    GaugeOverAll->Show();

    Application->ProcessMessages();

    if (run.Source != TDemoSource::NoRestore) {
        if (run.Source == TDemoSource::NewBackup) {
            AddLine(L"Backup: " + run.DriftDBName + L" db");
            StepGauge();
            BackupOriginalDatabase();
            AddLine(L"Backup complete");
            Application->ProcessMessages();
        }
        AddLine(L"Restoring backup as: " + demo);
        StepGauge();
        RestoreDemoDatabase();
        Application->ProcessMessages();
    }

    StepGauge();
    AddLine(L"Update demo db");
    try {
        UpdateDemoDatabase(demo);
    } catch (...) {
        // A restored copy of production must not stay under the demo name. When even that
        // fails, the mark stays and the next start tries again; the run's own error is reported.
        if (run.Source != TDemoSource::NoRestore) {
            try {
                UndoUnfinishedDemo(demo);
                ClearRunMark();
            } catch (...) {
            }
        }
        throw;
    }
    // Only now is the demo database no copy of production any more.
    ClearRunMark();
    Application->ProcessMessages();

    if (run.CleanupDatabase) {
        StepGauge();
        AddLine(L"Database cleanup");
        RunDatabaseCleanup();
        Application->ProcessMessages();
    }

    // Made once the database steps have worked, so a run that fails there leaves the folders.
    ForceDirectories(FDemoSettings.DemoPath);
    if (run.CopyExeFiles) {
        const TDemoFolderSteps folders(run, Handle());
        StepGauge();
        AddLine(L"Delete old Demo files");
        folders.DeleteOldDemoFiles();
        Application->ProcessMessages();
        StepGauge();
        AddLine(L"Copy files");
        folders.CopyExeFiles();
        Application->ProcessMessages();
        StepGauge();
        AddLine(L"Create UserID.sys");
        folders.CreateDemoUserIdFile(demo);
        Application->ProcessMessages();
    }

    if (run.CreateIcon) {
        StepGauge();
        AddLine(L"Create Desktop Icon");
        TDemoFolderSteps(run, Handle()).CreateDesktopIcon(run.IconIndex);
        Application->ProcessMessages();
    }

    AddLine(L"Backup finish at " + FormatDateTime(RunTimeFormat, Now()));
    Screen->SetCursor(crDefault);
    MessageDlg(L"Finish.", mtInformation, {mbOK}, 0);
}

// ---------------------------------------------------------------------------------------------
// Database steps. Each query is held by its step and freed on every path.

namespace {

// The name under which every clean-up step takes its connection state.
const wchar_t* const CleanupStateName = L"TForm_Setup.sbDeleteOldReservationsClick";

std::unique_ptr<TExtSQLQuery> NewQuery(TComponent* owner = nullptr, TXState* state = nullptr)
{
    return std::make_unique<TExtSQLQuery>(owner, state);
}

// Gives a clean-up step's state back with a commit, also when the step raised.
class TDroppedState {
public:
    explicit TDroppedState(TXState* state) : FState(state) {}
    ~TDroppedState() noexcept(false)
    {
        if (std::uncaught_exceptions() > FUncaught) {
            try {
                TXState::Drop(FState, true, false);
            } catch (...) {
                // The step's own error is the one to report.
            }
        } else {
            TXState::Drop(FState, true, false);
        }
    }
    TDroppedState(const TDroppedState&) = delete;
    TDroppedState& operator=(const TDroppedState&) = delete;

private:
    TXState* FState;
    int FUncaught = std::uncaught_exceptions();
};

}  // namespace

void TDemoInstallerForm::CreateConnectionPool()
{
    SetConnectionPool(std::make_unique<TConnectionPool>(10, String(), 1000, ptNormal));
}

std::vector<String> TDemoInstallerForm::ServerDatabases()
{
    const auto query = NewQuery();
    query->SQL()->SetText(ServerDatabasesSelect);
    query->Open();
    std::vector<String> names;
    for (; !query->Eof(); query->Next()) names.push_back(query->Fields()[0]->AsString());
    return names;
}

bool TDemoInstallerForm::IsDemoDatabase(const String& name)
{
    const auto count = NewQuery();
    count->SQL()->SetText(HotelSetupCountStatement(name));
    count->Open();
    if (count->Eof() || count->Fields()[0]->AsInteger() == 0) return false;
    const auto flag = NewQuery();
    flag->SQL()->SetText(DemoFlagSelect(name));
    flag->Open();
    const String value = flag->Eof() ? String() : Trim(flag->Fields()[0]->AsString());
    return SameText(value, L"YES") || value == L"1";
}

void TDemoInstallerForm::FillDatabaseLists()
{
    const auto query = NewQuery();
    // The work table goes on every path, so that this connection can make it again.
    const auto dropWorkTable = [&] {
        query->Close();
        query->SQL()->SetText(DatabaseListDrop);
        query->ExecSQL(true);
    };
    try {
        query->SQL()->SetText(DatabaseListBatch());
        query->ExecSQL(true);
        query->Close();
        query->SQL()->SetText(DatabaseListSelect);
        query->Open();
        cbDemoDatabase->Items()->Add(NewDemoName);
        while (!query->Eof()) {
            const String name = query->FieldByName(L"Databasename")->AsString();
            TField* demo = query->FieldByName(L"DemoHotel");
            if (!demo->IsNull() && demo->AsBoolean()) {
                // One entry per name: a demo database made under the default name is that entry.
                if (cbDemoDatabase->Items()->IndexOf(name) < 0) cbDemoDatabase->Items()->Add(name);
            } else {
                cbOriginalDatabase->Items()->Add(name);
            }
            query->Next();
        }
    } catch (...) {
        try {
            dropWorkTable();
        } catch (...) {
            // The list's own error is the one to report (the table may never have been made).
        }
        throw;
    }
    dropWorkTable();
    if (cbOriginalDatabase->Items()->Count() > 0) cbOriginalDatabase->SetItemIndex(0);
    if (cbDemoDatabase->Items()->Count() > 0) cbDemoDatabase->SetItemIndex(0);
}

String TDemoInstallerForm::ReadDatabasePath()
{
    const auto query = NewQuery();
    query->SQL()->SetText(DataFileSelect);
    query->Open();
    if (query->Eof() || query->Fields().Count() == 0) return String();
    return ExtractFilePath(TrimRight(query->Fields()[0]->AsString()));
}

bool TDemoInstallerForm::IsSql2005Or2008()
{
    const auto query = NewQuery(nullptr, ConnectionPool()->StateGetReadOnly(-1));
    query->SQL()->SetText(ServerVersionSelect);
    query->Open();
    if (query->Eof()) return false;
    return IsSql2005Or2008Version(query->Fields()[0]->AsString());
}

void TDemoInstallerForm::BackupOriginalDatabase()
{
    const auto query = NewQuery();
    query->SQL()->SetText(BackupStatement(FDemoSettings.DriftDBName, FDemoSettings.DatabasePath, IsSql2005Or2008()));
    query->ExecSQL(true);
}

String TDemoInstallerForm::RestoreBackupFile()
{
    if (FromZip()) return ServerBackupPath(FUnzippedBackup);
    return FDemoSettings.Source == TDemoSource::ExistingBackup ? ServerBackupPath(FDemoSettings.BackupFile)
                                                               : String(DemoBackupName);
}

void TDemoInstallerForm::Unzip()
{
    AddLine(L"Uniziping");
    Application->ProcessMessages();
    const TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(nullptr));
    splash->SetShowGauge(false);
    splash->SetCaption(L"Please wait while unziping");
    splash->SetCenterOver(this);
    splash->Show();
    splash->RepaintNow();
    splash->SetMaxPosition(0);
    TZipMaster19 zip(nullptr);
    zip.SetZipFileName(FDemoSettings.BackupFile);
    try {
        // Only the backup: another entry of the zip has nothing to do with the restore.
        zip.ExtractFile(FZipBackup, FUnzippedBackup);
    } catch (const EZipMaster& e) {
        throw EDemoInstallerError(L"%s. Nothing was restored: the demo database stays as it was.", {e.Message()});
    }
    splash->Close();
}

void TDemoInstallerForm::RestoreDemoDatabase()
{
    const String backupFile = RestoreBackupFile();
    const bool fromZip = FromZip();
    // The run's own extracted backup goes on every way out.
    const TScopeExit removeUnzipped([&] {
        if (fromZip) DeleteFileW(FUnzippedBackup.c_str());
    });
    if (fromZip) Unzip();

    const String demo = FDemoSettings.DemoDBName;
    const bool sql2005Or2008 = IsSql2005Or2008();
    const String file = sql2005Or2008 && FDemoSettings.Source != TDemoSource::ExistingBackup
                            ? FDemoSettings.DatabasePath + DemoBackupName
                            : backupFile;
    const auto statementOf = [&](TRestoreMode mode) {
        return sql2005Or2008 ? FixedRestoreStatement(demo, file, FDemoSettings.DatabasePath, mode)
                             : GenericRestoreScript(demo, file, FDemoSettings.DatabasePath, mode);
    };
    // The set the restore takes is read whole, and the server checks the space its files need,
    // before anything is dropped or replaced: a backup that cannot be restored refuses the run
    // with the server's message and the old demo stays.
    try {
        const auto check = NewQuery();
        check->SQL()->SetText(statementOf(TRestoreMode::CheckOnly));
        check->ExecSQL(true);
    } catch (const Exception& e) {
        throw EDemoInstallerError(L"%s\r\nNothing was restored: the demo database stays as it was.", {e.Message()});
    }

    const String statement = statementOf(TRestoreMode::Restore);
    // From here until its demo settings are in, the demo name may stand for a copy of production;
    // the mark lets the next start finish that when the run is cut off.
    MarkRun(ConnectedServer(), demo);
    try {
        const auto query = NewQuery();
        query->SQL()->SetText(statement);
        query->ExecSQL(true);
    } catch (...) {
        // A restore the server refused left the demo name as it was (or without a database,
        // where the old demo was dropped first): no copy of production stands under it, and the
        // next start has nothing to finish.
        try {
            if (!HasDatabase(demo) || IsDemoDatabase(demo)) ClearRunMark();
        } catch (...) {
            // The mark stays; the next start looks again. The restore's own error is reported.
        }
        throw;
    }

    if (fromZip) {
        DeleteFileW(FUnzippedBackup.c_str());
        AddLine(L"Deleting bak file.");
    }
}

bool TDemoInstallerForm::HasDatabase(const String& name)
{
    const std::vector<String> databases = ServerDatabases();
    return std::any_of(databases.begin(), databases.end(),
                       [&](const String& database) { return AnsiSameText(database, name); });
}

void TDemoInstallerForm::UpdateDemoDatabase(const String& demo)
{
    // One transaction, committed only once the whole batch has run: a failure or a cut-off run
    // leaves the database as the restore made it, so its demo flag tells whether it has them.
    const auto query = NewQuery();
    try {
        query->SQL()->SetText(DemoSettingsBatch(demo));
        query->ExecSQL(false);
        query->SQL()->SetText(DemoSettingsCommit);
        query->ExecSQL(true);
    } catch (...) {
        try {
            const auto rollback = NewQuery();
            rollback->SQL()->SetText(DemoSettingsRollback);
            rollback->ExecSQL(true);
        } catch (...) {
            // The session's end rolls it back; the batch's own error is reported.
        }
        throw;
    }
}

String TDemoInstallerForm::ConnectedServer() const
{
    return TIniFile(FProgramFolder + ConnectionFileName).ReadString(L"Database", L"ServerName", L"");
}

void TDemoInstallerForm::FinishInterruptedRuns()
{
    for (const TRunMark& mark : MarksOfEndedRuns(ConnectedServer())) {
        try {
            if (!HasDatabase(mark.Database)) {
                AddLine(Format(L"An earlier run was cut off while it restored the demo database %s: there is no such "
                               L"database now.",
                               {mark.Database}));
            } else if (IsDemoDatabase(mark.Database)) {
                // The old demo, which the restore had not replaced yet, or a new one whose demo
                // settings were in: they are set once, in one transaction with its demo flag.
                AddLine(Format(L"An earlier run was cut off before it had finished with the demo database %s, which "
                               L"has its demo settings.",
                               {mark.Database}));
            } else {
                try {
                    UpdateDemoDatabase(mark.Database);
                } catch (Exception& e) {
                    UndoUnfinishedDemo(mark.Database);
                    ClearRunMark(mark);
                    ShowFailure(e);
                    continue;
                }
                AddLine(Format(L"An earlier run was cut off before the demo database %s had its demo settings: they "
                               L"are set now.",
                               {mark.Database}));
            }
            ClearRunMark(mark);
        } catch (Exception& e) {
            // Neither finished nor undone: the mark stays for the next start.
            ShowFailure(e);
        }
    }
}

void TDemoInstallerForm::UndoUnfinishedDemo(const String& demo)
{
    if (IsDemoDatabase(demo)) return;  // the restore had not replaced the old demo yet
    const auto drop = NewQuery();
    drop->SQL()->SetText(DropDatabaseStatement(demo));
    drop->ExecSQL(true);
    AddLine(Format(L"The demo database %s was restored, but its demo settings could not be set: it is dropped again.",
                   {demo}));
}

void TDemoInstallerForm::RunDatabaseCleanup()
{
    for (int kind = 0; kind < CleanupKindCount; ++kind) {
        StepGauge();
        AddLine(CleanupKinds[kind].MemoLine);
        Application->ProcessMessages();
        DeleteOldData(kind);
    }
}

void TDemoInstallerForm::DeleteOldData(int Kind)
{
    const TCleanupKind& kind = CleanupKinds[Kind];
    const String demo = FDemoSettings.DemoDBName;
    TXState* state = TXState::Get(CleanupStateName, nullptr, true, false);
    const TDroppedState drop(state);

    // Freed before the state goes back, on every path.
    const TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(this));
    splash->SetShowGauge(false);
    splash->SetCaption(Format(L"Deleting %s old data...", {String(DataKindNames[Kind])}));
    splash->SetCurrentItem(L"Takes a long time so please be patient (Started: " + FormatDateTime(L"hh:nn", Now()) +
                           L").");
    splash->SetCenterOver(this);
    splash->Show();
    splash->RepaintNow();

    auto DemoProcExists = [&](const String& ProcName) {
        const auto count = NewQuery(nullptr, state);
        count->SQL()->SetText(DemoProcCountStatement(demo, ProcName));
        count->Open();
        return !count->Eof() && count->Fields()[0]->AsInteger() > 0;
    };

    const auto query = NewQuery(this, state);
    if (DemoProcExists(kind.ProcName)) query->SQL()->SetText(CleanupStatement(demo, kind));
    AddLines(L"SQL: " + query->SQL()->Text());
    if (query->SQL()->Count() > 0) query->ExecSQL(false);
}

void TDemoInstallerForm::AddLines(const String& text)
{
    TStringList lines;
    lines.SetText(text);
    // One change of the memo for all of them: the window lays out and draws its text anew on
    // each change, which costs far more than the lines themselves.
    cxMemo1->Lines()->AddStrings(lines);
}
