// Runs of the installer window against a sample installation: the database lists, the order of a
// run with its memo and gauge, the demo settings, the clean-up, the guards of a run.
#include "InstallerTestSupport.h"

#include "DemoFolderSteps.h"
#include "DemoStatements.h"
#include "DesktopTestSupport.h"
#include "HotelSetupTX.h"
#include "IniFiles.h"
#include "LoginSMX.h"
#include "NotificationSMX.h"
#include "Screenshot.h"
#include "SplashRecorder.h"

#include <shellapi.h>

#include <algorithm>

namespace {

class DemoInstallerRunTest : public SampleInstallerTest {
protected:
    // The window set to clean up DemoHotel in place, without the other steps.
    void OpenCleanupOfDemoHotel()
    {
        Open();
        Click(form->rbNoBackup);
        DatabaseStepsOnly();
        form->cbCleanupDatabase->SetChecked(true);
        Choose(form->cbDemoDatabase, L"DemoHotel");
        TakeBoxes();
    }
};

std::vector<String> Items(TComboBox* list)
{
    std::vector<String> items;
    for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i));
    return items;
}

TEST_F(DemoInstallerRunTest, DatabaseListsSortProductionFromDemoDatabases)
{
    // DemoHotel answers "1"; make one "YES", one empty and one missing.
    Sql("SkovHotel", "UPDATE HotelSetup SET KeyValue = 'YES' WHERE SearchKey = 'DemoHotel'");
    Sql("StrandHotel", "UPDATE HotelSetup SET KeyValue = '' WHERE SearchKey = 'DemoHotel'");
    Sql("FjordHotel", "DELETE FROM HotelSetup WHERE SearchKey = 'DemoHotel'");
    Open();
    EXPECT_EQ(Items(form->cbOriginalDatabase), (std::vector<String>{L"FjordHotel", L"StrandHotel"}));
    EXPECT_EQ(Items(form->cbDemoDatabase), (std::vector<String>{L"New Demo", L"DemoHotel", L"SkovHotel"}));
    EXPECT_EQ(form->cbOriginalDatabase->Text(), L"FjordHotel");
    EXPECT_EQ(form->cbDemoDatabase->Text(), L"New Demo");
    EXPECT_EQ(Count("FjordHotel", "SELECT COUNT(*) FROM sysobjects WHERE name = 'tempdbdata'"), 0);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoInstallerRunTest, ConnectionFileNamingTheFirstProductionDatabaseGivesTheProgramFolder)
{
    const struct {
        const char* DatabaseName;
        bool ProgramFolder;
    } cases[] = {{"[FjordHotel]", true}, {"fjordhotel", true}, {"SkovHotel", false}, {"[SkovHotel]", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DatabaseName);
        TTestFolder program(L"qv_installer_program");
        program.Write(L"UserID.sys", std::string("[Database]\r\nDatabaseName=") + c.DatabaseName + "\r\n");
        Open(program.Path());
        EXPECT_EQ(form->edOriginalExeFiles->Text(), c.ProgramFolder ? program.Path() : Layout.programFolder);
        // Relative folders are taken from the parent of the production folder.
        const String expectedCurrent = c.ProgramFolder ? ExtractFileDir(ExcludeTrailingPathDelimiter(program.Path()))
                                                       : ExtractFileDir(Layout.programFolder);
        EXPECT_TRUE(SameText(ExcludeTrailingPathDelimiter(GetCurrentDir()), expectedCurrent))
            << GetCurrentDir().c_str();
        form.reset();
        SetCurrentDir(SavedFolder);
    }
}

// "Do not create database" with nothing else: the start line, the demo settings and the finish
// line; the gauge ends one module short. A second run adds to the first, and folder texts that
// differ only in a trailing separator or in case count as different.
TEST_F(DemoInstallerRunTest, DoNotCreateDatabaseReworksTheChosenDemoDatabaseTwice)
{
    Open();
    Click(form->rbNoBackup);
    DatabaseStepsOnly();
    Choose(form->cbDemoDatabase, L"DemoHotel");
    const String original = form->edOriginalExeFiles->Text();
    const String demoTexts[] = {ExcludeTrailingPathDelimiter(original), AnsiUpperCase(original)};
    ASSERT_NE(demoTexts[0], original);
    ASSERT_NE(demoTexts[1], original);
    TakeBoxes();
    for (int run = 1; run <= 2; ++run) {
        form->edDemoExeFiles->SetText(demoTexts[run - 1]);
        Click(form->btnDoIt);
        EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
        const auto memo = Memo();
        ASSERT_EQ(memo.size(), 3u * run);
        EXPECT_TRUE(StartsStr(L"Backup started at ", memo[3 * run - 3]));
        EXPECT_EQ(memo[3 * run - 2], L"Update demo db");
        EXPECT_TRUE(StartsStr(L"Backup finish at ", memo[3 * run - 1]));
        // Nothing but the two modules of the form itself; the demo settings step is one of them.
        EXPECT_EQ(form->GaugeOverAll->MaxValue(), 2);
        EXPECT_EQ(form->GaugeOverAll->Progress(), run);
        EXPECT_TRUE(form->GaugeOverAll->Visible());
        EXPECT_EQ(form->DemoSettings().DemoDBName, L"DemoHotel");
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    // The time is written with the locale's time separator: dd-mm-yyyy hh:nn:zzz.
    const String start = Memo()[0].substr(wcslen(L"Backup started at "));
    EXPECT_EQ(start.size(), 20u) << start.c_str();
    EXPECT_EQ(start[2], L'-');
    EXPECT_EQ(start[5], L'-');
}

TEST_F(DemoInstallerRunTest, DemoSettingsFollowTheHotelsCountry)
{
    const auto customersOfType7 = [this] {
        return Count("DemoHotel", "SELECT COUNT(*) FROM Customer WHERE CustomerTypeNumber = 7 AND HotelNumber >= 0");
    };
    // Each prefix "DEMO " adds five characters to every such name, also to names that have one.
    const auto nameLengths = [this] {
        return Count("DemoHotel",
                     "SELECT SUM(LEN(LastName)) FROM Customer WHERE CustomerTypeNumber = 7 AND HotelNumber >= 0");
    };
    ASSERT_GT(customersOfType7(), 0);
    Open();
    Click(form->rbNoBackup);
    DatabaseStepsOnly();
    Choose(form->cbDemoDatabase, L"DemoHotel");
    TakeBoxes();

    const struct {
        const char* Country;  // the code of the hotel's Countries row; empty: no such row
        bool Swedish;
    } cases[] = {{"SE", true}, {"S", true}, {"DK", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Country);
        const std::string number =
            *c.Country ? Text("DemoHotel", std::string("SELECT CountryNumber FROM Countries WHERE CountryCode = '") +
                                               c.Country + "'")
                       : "987654";
        Sql("DemoHotel",
            "UPDATE HotelSetup SET KeyValue = '" + number +
                "' WHERE SearchKey = 'CountryCode';"
                "UPDATE HotelSetup SET KeyValue = 'Before', TextValue = 'Before' WHERE SearchKey = 'HotelName';"
                "UPDATE Terminals SET NightAuditRunning = 1;"
                "UPDATE Printers SET Name = 'Laser', FullPath = 'Laser', Location = 'Office'");
        const std::int64_t lengthsBefore = nameLengths();
        Click(form->btnDoIt);
        EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});

        const std::string hotelName = "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'";
        const std::string hotelText = "SELECT TextValue FROM HotelSetup WHERE SearchKey = 'HotelName'";
        if (c.Swedish) {
            EXPECT_EQ(Text("DemoHotel", hotelName), "Quorvel try and learn");
            EXPECT_EQ(Text("DemoHotel", hotelText), "Quorvel try and learn");
            EXPECT_EQ(nameLengths(), lengthsBefore);
            EXPECT_GT(Count("DemoHotel", "SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 1"), 0);
        } else {
            EXPECT_EQ(Text("DemoHotel", hotelName), "DemoHotel");
            EXPECT_EQ(Text("DemoHotel", hotelText), "Before");  // key values only
            EXPECT_EQ(nameLengths(), lengthsBefore + 5 * customersOfType7());
            EXPECT_EQ(Count("DemoHotel", "SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 1"), 0);
        }
        EXPECT_EQ(Count("DemoHotel", "SELECT COUNT(*) FROM Printers WHERE Name <> 'Screen' OR Location <> 'Screen'"),
                  0);
        EXPECT_EQ(Count("DemoHotel", "SELECT COUNT(*) FROM Interfaces"), 0);
    }
}

TEST_F(DemoInstallerRunTest, CleanupSkipsAMissingProcedureAndRunsTheOthers)
{
    Sql("DemoHotel", "DROP PROCEDURE DeleteOldProducts");
    Sql("DemoHotel", "UPDATE HotelSetup SET KeyValue = '60' WHERE SearchKey = 'KeepMonthReservations'");
    const std::int64_t reservationsBefore = Count("DemoHotel", "SELECT COUNT(*) FROM Reservations");
    OpenCleanupOfDemoHotel();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});

    // Each kind's memo line, then its statement's lines (its keep month stored, its procedure
    // called), the first behind "SQL: "; the kind without its procedure runs nothing.
    std::vector<String> expected = {L"Update demo db", L"Database cleanup"};
    for (const TCleanupKind& kind : CleanupKinds) {
        expected.push_back(kind.MemoLine);
        if (String(kind.ProcName) == L"DeleteOldProducts") {
            expected.push_back(L"SQL: ");
            continue;
        }
        TStringList lines;
        lines.SetText(CleanupStatement(L"DemoHotel", kind));
        for (int i = 0; i < lines.Count(); ++i) expected.push_back((i == 0 ? L"SQL: " : L"") + lines.Strings(i));
    }
    EXPECT_EQ(expected[4], L"  UPDATE [DemoHotel]..HotelSetup SET KeyValue = '1' WHERE SEARCHKEY = 'KeepMonthReservations'");
    const auto memo = Memo();
    ASSERT_EQ(memo.size(), expected.size() + 2);
    EXPECT_EQ(std::vector<String>(memo.begin() + 1, memo.end() - 1), expected);
    EXPECT_EQ(form->GaugeOverAll->MaxValue(), 9);
    EXPECT_EQ(form->GaugeOverAll->Progress(), 8);
    // Each step committed its own transaction: the settings stay set and old rows are gone.
    EXPECT_EQ(Text("DemoHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'KeepMonthReservations'"), "1");
    EXPECT_LT(Count("DemoHotel", "SELECT COUNT(*) FROM Reservations"), reservationsBefore);
}

// With the session's module started, as in the program: the run's first named state (a clean-up
// step) creates the session, which stays not logged in and records no connection.
TEST_F(DemoInstallerRunTest, ARunCreatesTheSessionAndRecordsNoConnection)
{
    class TLogouts : public TObject, public INotificationSubscriber {
    public:
        TNotificationSet GetNotifications() override { return FMask; }
        void SetNotifications(TNotificationSet Value) override { FMask = Value; }
        void Notify(TObject*, TNotificationType, void*, bool&) override { ++Count; }
        int Count = 0;

    private:
        TNotificationSet FMask;
    } logouts;
    NotificationSMXStartup();
    LoginSMXStartup();
    GetNotificationSMX()->Add(&logouts, TNotificationSet{ntLogout});
    OpenCleanupOfDemoHotel();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    EXPECT_EQ(logouts.Count, 1) << "the session was not created once";
    EXPECT_EQ(GetLoginSMX()->LoginState(), lsNotLoggedIn);
    for (const char* database : {"FjordHotel", "DemoHotel"})
        EXPECT_EQ(Count(database, "SELECT COUNT(*) FROM PersonnelLogInfo"), 0) << database;
    form.reset();
    GetNotificationSMX()->Remove(&logouts);
    LoginSMXCleanup();
    NotificationSMXCleanup();
}

// A clean-up procedure that fails stops the run with its message; its splash goes with the step
// and the cursor comes back.
TEST_F(DemoInstallerRunTest, AFailingCleanUpProcedureLeavesNoSplash)
{
    Sql("DemoHotel", "DROP PROCEDURE DeleteOldFolios");
    Sql("DemoHotel", "CREATE PROCEDURE DeleteOldFolios @Part int AS RAISERROR('The folios stay.', 16, 1)");
    OpenCleanupOfDemoHotel();
    TSplashRecorder splashes;
    Click(form->btnDoIt);

    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(L"The folios stay."), String::npos) << boxes[0].c_str();
    EXPECT_EQ(Memo().back(), L"EXEC [DemoHotel]..DeleteOldFolios 9");
    EXPECT_EQ(splashes.Captions(),
              (std::vector<String>{L"Deleting Reservations old data...", L"Deleting Folios old data..."}));
    EXPECT_FALSE(splashes.AnyLeft());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// The settings come from the production database the connection file names, through one shared
// query: a row changed behind it stays unseen until the cache is cleared, and a hotel's own value
// counts only under the central booking type 7. The base form's caption colouring is that
// setting. After such reads the program's clean-up runs through (the shared query goes after
// the schema and the connection pool).
TEST_F(DemoInstallerRunTest, SettingsAreReadFromTheProductionDatabaseAndTheCleanUpRunsAfterThem)
{
    Open();
    const auto colouredCaption = [] {
        const TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(nullptr));
        return splash->CaptionColorActive();
    };
    EXPECT_FALSE(colouredCaption());  // the sample's EnableHotelColor is 0
    Sql("FjordHotel", "UPDATE HotelSetup SET KeyValue = '1' WHERE SEARCHKEY = 'EnableHotelColor'");
    EXPECT_FALSE(colouredCaption());
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsEnableHotelColor, 0));
    THotelSetupTX::CacheClear();
    EXPECT_TRUE(colouredCaption());

    // Hotel 5 has a value of its own for the credit-card site number, which the sample sets to 4711.
    Sql("FjordHotel", "INSERT INTO HotelSetup (SEARCHKEY, KeyValue) VALUES ('CentralBookingType', '0'); "
                      "INSERT INTO HotelSetupValue (KeyValue) VALUES ('815'); "
                      "INSERT INTO HotelSetupValueXTab (CustomerNumber, FK_ValueNumber, HotelSetupNumber) "
                      "SELECT 5, (SELECT MAX(PK_ValueNumber) FROM HotelSetupValue), HotelSetUpNumber "
                      "FROM HotelSetup WHERE SEARCHKEY = 'Interface.CreditCard.LocalSiteNo'");
    const struct {
        const char* Type;
        int Customer;
        int Expected;
    } cases[] = {{"0", 5, 4711},  {"0", -1, 4711}, {"263", 5, 815},  // 263 = 0x107: type 7 in its low 8 bits
                 {"7", 6, 4711}, {"7", -1, 4711}, {"7", 5, 815}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + "/" + std::to_string(c.Customer));
        Sql("FjordHotel",
            std::string("UPDATE HotelSetup SET KeyValue = '") + c.Type + "' WHERE SEARCHKEY = 'CentralBookingType'");
        THotelSetupTX::CacheClear();
        EXPECT_EQ(THotelSetupTX::SettingInt(hsCCILocalSiteNo, c.Customer), c.Expected);
    }
    try {
        THotelSetupTX::SettingBool(hsEnableHotelColor, 5);
        ADD_FAILURE() << "a setting that is not per hotel was read for a hotel";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"THotelSetupMX.GetSetting: Setting is called per hotel, but is not marked as a per "
                               L"hotel setting in HotelSetupKL.Setting.SearchKey: EnableHotelColor");
    }

    form.reset();
    RunCleanup();
    EXPECT_TRUE(ModuleRegistry().StartOrder().empty());
}

// The window's start-up on a working installation: the slider spans the icons of Shell32.dll
// and starts at icon 41, which the preview shows; the gauge waits hidden. A shortcut made
// without touching the slider takes icon 41.
TEST_F(DemoInstallerRunTest, StartUpDefaultsAndTheShortcutOfAnUntouchedSlider)
{
    TTestFolder desktopRoot(L"qv_installer_desktop");
    const String desktop = desktopRoot.MakeFolder(L"Desktop");
    const ScopedDesktop redirected(desktop);

    Open();
    const String shell32 = GetSystemDir() + L"\\Shell32.dll";
    const int icons = static_cast<int>(
        reinterpret_cast<UINT_PTR>(ExtractIconW(GetModuleHandleW(nullptr), shell32.c_str(), UINT(-1))));
    ASSERT_GT(icons, 41);
    EXPECT_EQ(form->cxTrackBarIcon->Properties()->Max(), icons);
    EXPECT_EQ(form->cxTrackBarIcon->Position(), 41);
    EXPECT_NE(form->IconImage->Picture()->Icon()->Handle(), nullptr);
    EXPECT_FALSE(form->GaugeOverAll->Visible());

    Click(form->rbNoBackup);
    Choose(form->cbDemoDatabase, L"DemoHotel");
    form->cbCopyExefiles->SetChecked(false);
    ASSERT_TRUE(form->cbCreateIcon->Checked());
    TakeBoxes();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    EXPECT_TRUE(form->GaugeOverAll->Visible());
    EXPECT_EQ(ReadLink(desktop + L"\\Demo Quorvel.lnk").IconIndex, 41);
}

// Every option checked with a new backup: the whole demo installation in one run, as an operator
// makes it. A second run replaces the demo folder and the shortcut.
TEST_F(DemoInstallerRunTest, EveryOptionCheckedMakesTheWholeDemoInstallation)
{
    TTestFolder desktopRoot(L"qv_installer_desktop");
    const String desktop = desktopRoot.MakeFolder(L"Desktop");
    const ScopedDesktop redirected(desktop);
    const String link = desktop + L"\\Demo Quorvel.lnk";

    Open();
    Click(form->rbNewBak);
    Choose(form->cbOriginalDatabase, L"FjordHotel");
    form->cbCleanupDatabase->SetChecked(true);
    ASSERT_TRUE(form->cbCopyExefiles->Checked());
    ASSERT_TRUE(form->cbCreateIcon->Checked());
    ASSERT_EQ(form->cbDemoDatabase->Text(), L"New Demo");
    TakeBoxes();

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Click(form->btnDoIt);
        EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
        // 14 modules in the first run; a second adds its 12 increments to the maximum and
        // continues from the previous progress, which the gauge holds at its maximum.
        EXPECT_EQ(form->GaugeOverAll->MaxValue(), 2 + 12 * run);
        EXPECT_EQ(form->GaugeOverAll->Progress(), 2 + 12 * run);

        // The memo tells the steps in the run's order.
        const auto memo = Memo();
        const std::vector<String> headings = {L"Backup: FjordHotel db",
                                              L"Backup complete",
                                              L"Restoring backup as: New Demo",
                                              L"Update demo db",
                                              L"Database cleanup",
                                              L"Delete old Demo files",
                                              L"Copy files",
                                              L"Create UserID.sys",
                                              L"Create Desktop Icon"};
        auto at = memo.begin();
        for (const String& heading : headings) {
            at = std::find(at, memo.end(), heading);
            ASSERT_NE(at, memo.end()) << heading.c_str();
        }
        EXPECT_TRUE(StartsStr(L"Backup finish at ", memo.back()));

        // The demo database: restored from the production hotel, switched and cleaned.
        EXPECT_EQ(Text("New Demo", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");
        EXPECT_EQ(Text("New Demo", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'"), "DemoHotel");
        EXPECT_EQ(Text("New Demo", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'KeepMonthFolios'"), "1");
        EXPECT_EQ(Text("FjordHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "0");

        // The demo folder: the programs and templates, no interface library, its own connection file.
        EXPECT_TRUE(FileExists(Demo + L"\\Selector.exe"));
        EXPECT_TRUE(FileExists(Demo + L"\\Templates\\Mail\\Welcome.htm"));
        EXPECT_FALSE(FileExists(Demo + L"\\CC_Card.dll"));
        EXPECT_FALSE(FileExists(Demo + L"\\Wakeup.dll"));
        EXPECT_FALSE(DirectoryExists(Demo + L"\\Reports"));
        TIniFile demoFile(Demo + L"\\UserID.sys");
        TIniFile productionFile(Layout.connectionFile);
        EXPECT_EQ(demoFile.ReadString(L"Database", L"DatabaseName", L""), L"New Demo");
        EXPECT_EQ(demoFile.ReadString(L"Database", L"ServerName", L""),
                  productionFile.ReadString(L"Database", L"ServerName", L"none"));
        EXPECT_EQ(productionFile.ReadString(L"Database", L"DatabaseName", L""), L"FjordHotel");

        // The shortcut starts the demo folder's program.
        const TLinkInfo info = ReadLink(link);
        EXPECT_TRUE(SameText(info.Target, Demo + L"\\Selector.exe")) << info.Target.c_str();
        EXPECT_EQ(info.IconIndex, form->cxTrackBarIcon->Position());
    }
}

// A production database is never taken as the demo database, and a click on "Do it" while a run
// is in progress starts no second run. The window after the run is saved as a picture.
TEST_F(DemoInstallerRunTest, GuardsOfARunAndAPictureOfTheWindow)
{
    Open();
    Click(form->rbNoBackup);
    DatabaseStepsOnly();
    TakeBoxes();
    for (const wchar_t* name : {L"SkovHotel", L"fjordhotel"}) {
        form->cbDemoDatabase->SetText(name);
        Click(form->btnDoIt);
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0],
                  String(L"The demo database ") + name + L" is a production database. Please choose another name.");
        EXPECT_TRUE(Memo().empty());
    }

    Choose(form->cbDemoDatabase, L"DemoHotel");
    bool clickedDuringRun = false;
    dialogs->OnBox = [&](const TMessageRequest& box) {
        if (box.Text == L"Finish." && !clickedDuringRun) {
            clickedDuringRun = true;
            EXPECT_TRUE(form->Running());
            SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
        }
        return mrOk;
    };
    Click(form->btnDoIt);
    EXPECT_TRUE(clickedDuringRun);
    EXPECT_EQ(Memo().size(), 3u);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    EXPECT_FALSE(form->Running());

    const String picture = ExtractFilePath(Application->ExeName()) + L"..\\screenshots\\demo-installer.png";
    ForceDirectories(ExtractFileDir(picture));
    ASSERT_TRUE(TrySavePng(CaptureScreen(WindowScreenRect(form->Handle())), picture));
    EXPECT_TRUE(FileExists(picture));
}

}  // namespace
