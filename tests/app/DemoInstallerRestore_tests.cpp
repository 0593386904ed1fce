// Whole runs through the window that back up, unzip and restore: the demo database made from a
// new backup, from an existing backup on an administrative share and from a zip, under both
// restore statements, with a name that holds quoting characters.
#include "BackupTestSupport.h"
#include "RunMarks.h"
#include "SplashRecorder.h"

#include <fstream>

namespace {

const char* const Sql2008Version = "Microsoft SQL Server 2008 (SP3) - 10.0.5500.0 (X64) Sep 21 2011 22:45:45";

class DemoInstallerRestoreTest : public BackupInstallerTest {
protected:
    bool DatabaseExists(const String& name)
    {
        return Count("", "SELECT COUNT(*) FROM master..sysdatabases WHERE name = '" +
                             StringToUtf8(StringReplace(name, L"'", L"''", TReplaceFlags{rfReplaceAll})) + "'") == 1;
    }

    // Runs with an existing backup file typed in; answers the boxes shown.
    std::vector<String> RunFromFile(const String& typed, const String& demoName)
    {
        Open();
        DatabaseStepsOnly();
        form->edExistingBakFile->SetText(typed);
        form->cbDemoDatabase->SetText(demoName);
        TakeBoxes();
        Click(form->btnDoIt);
        return TakeBoxes();
    }
    void RestoreNewBackup(const char* version, const wchar_t* demoName, const wchar_t* dataFile);

    TTestFolder Files{L"qv_installer_backups"};
};

// A new backup of production restored under the demo's name, by the restore statement the
// server's version calls for (set before the program connects: a server's options are its own).
void DemoInstallerRestoreTest::RestoreNewBackup(const char* version, const wchar_t* demoName, const wchar_t* dataFile)
{
    WithServerHere([&](engine::Server& server) { server.SetVersionText(version); });
    Open();
    DatabaseStepsOnly();
    Click(form->rbNewBak);
    Choose(form->cbOriginalDatabase, L"FjordHotel");
    form->cbDemoDatabase->SetText(demoName);
    TakeBoxes();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});
    const auto memo = Memo();
    ASSERT_EQ(memo.size(), 6u);
    EXPECT_EQ(std::vector<String>(memo.begin() + 1, memo.end() - 1),
              (std::vector<String>{L"Backup: FjordHotel db", L"Backup complete",
                                   String(L"Restoring backup as: ") + demoName, L"Update demo db"}));
    EXPECT_EQ(form->GaugeOverAll->MaxValue(), 3);
    EXPECT_EQ(form->GaugeOverAll->Progress(), 3);

    const std::string demo = StringToUtf8(demoName);
    EXPECT_TRUE(DatabaseExists(demoName));
    EXPECT_TRUE(FileExists(form->DemoSettings().DatabasePath + dataFile));
    EXPECT_EQ(Text(demo, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");
    EXPECT_EQ(Text(demo, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'"), "DemoHotel");
    // The production database is as it was.
    EXPECT_EQ(Text("FjordHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "0");
}

TEST_F(DemoInstallerRestoreTest, NewBackupRestoredAsTheDemoDatabase)
{
    RestoreNewBackup("", L"New Demo", L"New Demo.mdf");  // the engine's own version text
}

TEST_F(DemoInstallerRestoreTest, NewBackupRestoredAsTheDemoDatabaseUnderTheOlderRestoreStatement)
{
    RestoreNewBackup(Sql2008Version, L"Demo 2008", L"Demo 2008test.mdf");
}

TEST_F(DemoInstallerRestoreTest, ExistingBackupOnAnAdministrativeShareIsRestoredFromTheDrivePath)
{
    const String file = MakeBackup("StrandHotel", Files / L"Strand.bak");
    // \\server\c$\folder\Strand.bak as the workstation sees it; c:\folder\Strand.bak on the server.
    const String share = L"\\\\dbserver\\" + String(1, file[0]) + L"$" + file.substr(2);
    EXPECT_EQ(RunFromFile(share, L"StrandDemo"), std::vector<String>{L"Finish."});
    const auto memo = Memo();
    ASSERT_EQ(memo.size(), 4u);
    EXPECT_EQ(memo[1], L"Restoring backup as: StrandDemo");
    EXPECT_TRUE(DatabaseExists(L"StrandDemo"));
    // A Swedish hotel: the first branch of the demo settings.
    EXPECT_EQ(Text("StrandDemo", "SELECT TextValue FROM HotelSetup WHERE SearchKey = 'HotelName'"),
              "Quorvel try and learn");
}

TEST_F(DemoInstallerRestoreTest, ZipIsUnzippedNextToItselfRestoredAndItsBackupDeleted)
{
    const String backup = MakeBackup("SkovHotel", Files / L"made.bak");
    Zip(Files / L"Skov.zip", backup, "Skov.bak");
    DeleteFile(backup);

    EXPECT_EQ(RunFromFile(Files / L"Skov.zip", L"SkovDemo"), std::vector<String>{L"Finish."});
    const auto memo = Memo();
    ASSERT_EQ(memo.size(), 6u);
    EXPECT_EQ(std::vector<String>(memo.begin() + 1, memo.end() - 1),
              (std::vector<String>{L"Restoring backup as: SkovDemo", L"Uniziping", L"Deleting bak file.",
                                   L"Update demo db"}));
    EXPECT_TRUE(DatabaseExists(L"SkovDemo"));
    EXPECT_FALSE(FileExists(Files / L"Skov.bak"));
    EXPECT_TRUE(FileExists(Files / L"Skov.zip"));
}

// The unzip and each clean-up step show a splash centred over the window while they work, and
// none is left once the run is over. A picture of the screen while the first clean-up step works
// is saved beside the window's picture.
TEST_F(DemoInstallerRestoreTest, TheUnzipAndEachCleanUpStepShowASplash)
{
    const String backup = MakeBackup("FjordHotel", Files / L"made.bak");
    Zip(Files / L"Fjord.zip", backup, "Fjord.bak");
    DeleteFile(backup);
    Open();
    DatabaseStepsOnly();
    form->cbCleanupDatabase->SetChecked(true);
    form->edExistingBakFile->SetText(Files / L"Fjord.zip");
    form->cbDemoDatabase->SetText(L"FjordDemo");
    TakeBoxes();

    const String picture = ExtractFilePath(Application->ExeName()) + L"..\\screenshots\\cleanup-splash.png";
    ForceDirectories(ExtractFileDir(picture));
    DeleteFile(picture);
    TSplashRecorder splashes;
    ASSERT_TRUE(splashes.Hooked());
    TScreenPixels shot;
    TPoint panelInShot;
    splashes.OnSent = [&](HWND wnd, UINT) {
        // The step writes its statement into the memo while its splash is up.
        const auto* showing = splashes.Showing();
        if (shot.Width || wnd != form->cxMemo1->HandleIfAllocated() || !showing ||
            showing->Caption != L"Deleting Reservations old data...")
            return;
        const TRect area = WindowScreenRect(form->Handle());
        shot = CaptureScreen(area);
        panelInShot = Point(showing->ClientOrigin.X - area.Left + 14, showing->ClientOrigin.Y - area.Top + 15);
    };
    Click(form->btnDoIt);
    splashes.OnSent = nullptr;
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});

    EXPECT_EQ(splashes.Captions(),
              (std::vector<String>{L"Please wait while unziping", L"Deleting Reservations old data...",
                                   L"Deleting Folios old data...", L"Deleting FollowUps old data...",
                                   L"Deleting Products old data...", L"Deleting Allotments old data...",
                                   L"Deleting Customers old data..."}));
    const TPoint origin = form->ClientOrigin();
    for (const auto& shown : splashes.Shown()) {
        SCOPED_TRACE(shown.Caption.c_str());
        EXPECT_FALSE(shown.GaugeShown);
        EXPECT_EQ(shown.Bounds.Left, origin.X + (form->Width() - 6 - shown.Bounds.Width()) / 2);
        EXPECT_EQ(shown.Bounds.Top, origin.Y + (form->Height() - 44 - shown.Bounds.Height()) / 2);
        if (shown.Caption != L"Please wait while unziping")
            EXPECT_EQ(shown.CurrentItem.rfind(L"Takes a long time so please be patient (Started: ", 0), 0u);
    }
    EXPECT_FALSE(splashes.AnyLeft());
    EXPECT_EQ(Screen->Cursor(), crDefault);

    ASSERT_GT(shot.Width, 0) << "no picture while the first clean-up step worked";
    ASSERT_TRUE(TrySavePng(shot, picture));
    // The splash's title panel, in the marketing colour, is in the picture.
    EXPECT_EQ(shot.Pixel(panelInShot.X + 280, panelInShot.Y + 3), 0xA86FA8);
}

TEST_F(DemoInstallerRestoreTest, AnUpperCaseZipIsTakenAsABackupFileAndFails)
{
    const String backup = MakeBackup("SkovHotel", Files / L"made.bak");
    Zip(Files / L"SKOV.ZIP", backup, "SKOV.bak");
    DeleteFile(backup);

    const auto boxes = RunFromFile(Files / L"SKOV.ZIP", L"SkovDemo");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], L"Finish.");
    const auto memo = Memo();
    ASSERT_EQ(memo.size(), 2u);  // the start line and the restore line: the run ended there
    EXPECT_EQ(memo[1], L"Restoring backup as: SkovDemo");
    EXPECT_FALSE(FileExists(Files / L"SKOV.bak"));
    EXPECT_FALSE(DatabaseExists(L"SkovDemo"));
}

TEST_F(DemoInstallerRestoreTest, ADemoNameWithQuotingCharactersIsRestoredUpdatedAndCleaned)
{
    const String name = L"Demo's";
    Open();
    DatabaseStepsOnly();
    form->cbCleanupDatabase->SetChecked(true);
    Click(form->rbNewBak);
    Choose(form->cbOriginalDatabase, L"SkovHotel");  // the hotel without DeleteOldProducts
    form->cbDemoDatabase->SetText(name);
    TakeBoxes();
    Click(form->btnDoIt);
    EXPECT_EQ(TakeBoxes(), std::vector<String>{L"Finish."});

    EXPECT_TRUE(DatabaseExists(name));
    const std::string demo = "Demo's";
    EXPECT_EQ(Text(demo, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'HotelName'"), "DemoHotel");
    EXPECT_EQ(Text(demo, "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'KeepMonthFolios'"), "1");
    const auto memo = Memo();
    EXPECT_NE(std::find(memo.begin(), memo.end(), L"EXEC [Demo's]..DeleteOldReservations 9"), memo.end());
    EXPECT_NE(std::find(memo.begin(), memo.end(), L"SQL: "), memo.end());  // DeleteOldProducts is missing
    EXPECT_EQ(form->GaugeOverAll->Progress(), form->GaugeOverAll->MaxValue());
}

// The generic restore script names its files through the server's QUOTENAME, which gives null
// past 128 characters: such a run is refused before its first step.
TEST_F(DemoInstallerRestoreTest, ABackupPathTooLongForTheRestoreScriptStopsTheRun)
{
    const String folder = Files.MakeFolder(String(110, L'b'));
    const String backup = MakeBackup("StrandHotel", folder + L"\\Strand.bak");
    ASSERT_GT(backup.size(), 128u);
    Sql("",
        "CREATE DATABASE [LongDemo] CREATE TABLE [LongDemo]..HotelSetup (SearchKey varchar(50), KeyValue varchar(250)) "
        "INSERT INTO [LongDemo]..HotelSetup VALUES ('DemoHotel', '1')");
    const auto boxes = RunFromFile(backup, L"LongDemo");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"The restore cannot name a file of more than 128 characters: " + backup + L".");
    EXPECT_TRUE(DatabaseExists(L"LongDemo"));
    EXPECT_TRUE(Memo().empty());  // refused before the first step
}

// A restored copy of production never stays under the demo name: a run whose demo settings fail
// drops it again; a run stopped between its restore and its demo settings is finished at the
// next start, or undone there when its demo settings fail, and the memo tells which.
TEST_F(DemoInstallerRestoreTest, ACopyOfProductionNeverStaysUnderTheDemoName)
{
    // Without Countries the demo settings fail right after the restore.
    Sql("SkovHotel", "DROP TABLE Countries");
    const String backup = MakeBackup("SkovHotel", Files / L"NoCountries.bak");
    const String dropped = L"The demo database Cut Demo was restored, but its demo settings could not be set: it is "
                           L"dropped again.";
    const auto failed = RunFromFile(backup, L"Cut Demo");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(ContainsStr(failed[0], L"Countries")) << failed[0].c_str();
    EXPECT_FALSE(DatabaseExists(L"Cut Demo"));
    const auto memo = Memo();
    EXPECT_NE(std::find(memo.begin(), memo.end(), dropped), memo.end());
    form.reset();
    Open();
    EXPECT_TRUE(Memo().empty());  // nothing left to finish
    EXPECT_TRUE(TakeBoxes().empty());
    form.reset();

    wchar_t server[MAX_PATH] = {};
    GetPrivateProfileStringW(L"Database", L"ServerName", L"", server, MAX_PATH,
                             (Layout.programFolder + L"\\UserId.Sys").c_str());
    // What a run stopped right after its restore leaves: the copy and its mark.
    const auto restoreAsCutDemo = [&] {
        const std::string file = StringToUtf8(backup);
        const auto files = Sql("", "RESTORE FILELISTONLY FROM DISK = '" + file + "'");
        ASSERT_EQ(files.size(), 2u);
        const std::string folder = StringToUtf8(Layout.serverFolder) + "\\";
        Sql("", "RESTORE DATABASE [Cut Demo] FROM DISK = '" + file + "' WITH MOVE '" + files[0][0].AsText() +
                    "' TO '" + folder + "cut.mdf', MOVE '" + files[1][0].AsText() + "' TO '" + folder + "cut.ldf'");
        MarkRun(server, L"Cut Demo");
    };

    // Its demo settings fail at the next start as well: the copy is undone, the lists still come.
    restoreAsCutDemo();
    Open();
    EXPECT_EQ(Memo(), std::vector<String>{dropped});
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(ContainsStr(boxes[0], L"Countries")) << boxes[0].c_str();
    EXPECT_FALSE(DatabaseExists(L"Cut Demo"));
    EXPECT_GE(form->cbOriginalDatabase->Items()->IndexOf(L"SkovHotel"), 0);
    form.reset();

    // Its demo settings can be set: the next start sets them, once.
    restoreAsCutDemo();
    Sql("Cut Demo", "CREATE TABLE Countries (CountryNumber int, CountryCode varchar(10))");
    Open();
    EXPECT_EQ(Memo(), std::vector<String>{L"An earlier run was cut off before the demo database Cut Demo had its demo "
                                          L"settings: they are set now."});
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text("Cut Demo", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "1");
    EXPECT_GE(form->cbDemoDatabase->Items()->IndexOf(L"Cut Demo"), 0);
    EXPECT_LT(form->cbOriginalDatabase->Items()->IndexOf(L"Cut Demo"), 0);
    form.reset();
    Open();
    EXPECT_TRUE(Memo().empty());  // finished once
    form.reset();

    // A mark of another server names none of this server's databases, even under the same name.
    MarkRun(L"embedded:C:\\Elsewhere", L"SkovHotel");
    Open();
    EXPECT_TRUE(Memo().empty());
    EXPECT_EQ(Text("SkovHotel", "SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'DemoHotel'"), "0");
    form.reset();

    // A stop inside the restore script, after it dropped the old demo database.
    MarkRun(server, L"Gone Demo");
    Open();
    EXPECT_EQ(Memo(), std::vector<String>{L"An earlier run was cut off while it restored the demo database Gone Demo: "
                                          L"there is no such database now."});
    EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
