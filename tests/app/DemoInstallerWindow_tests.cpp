// The installer's window on the test display: its start-up checks, defaults and handlers.
#include "DemoInstallerUnit.h"

#include "ConnectionPoolComponent.h"
#include "DemoFolderSteps.h"
#include "EurekaLogHandler.h"
#include "FileCLTestFolders.h"
#include "FormsTestSupport.h"
#include "InstallerModules.h"
#include "WinHandles.h"

#include <shellapi.h>

namespace {

// The program's start-up runs the steps of every module it needs (the test environment ran it).
TEST(InstallerModules, EveryModuleThatTheProgramNeedsHasStarted)
{
    LinkInstallerModules();
    for (const TModulePlace place : InstallerModulePlaces())
        EXPECT_TRUE(ModuleRegistry().Started(place)) << ModulePlaceName(place).c_str();
}

class DemoInstallerWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        form.reset();
        SetCurrentDir(savedFolder);
    }

    // The window created with `current` as the current folder, shown and painted.
    void Open(const String& current)
    {
        SetCurrentDir(current);
        form.reset(NewForm<TDemoInstallerForm>(nullptr, current));
        form->Show();
        Settle();
    }

    static void Click(TWinControl* control)
    {
        SendMessageW(control->Handle(), BM_CLICK, 0, 0);
        Settle();
    }

    const String savedFolder = GetCurrentDir();
    TScopedDialogService dialogs;
    TTestFolder folder{L"qv_installer_window"};
    TFormPtr<TDemoInstallerForm> form;
};

TEST_F(DemoInstallerWindowTest, MissingConnectionFileOrDriverEndsTheProgramBeforeAnyDatabaseWork)
{
    const struct {
        bool ConnectionFile;
        const wchar_t* Message;
    } cases[] = {{false, L"UserID.sys not found"}, {true, L"dbexpsda.dll not found"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        TTestFolder current(L"qv_installer_missing");
        if (c.ConnectionFile) current.Write(L"UserId.Sys", "[Database]\r\nServerName=nowhere\r\n");
        dialogs->Boxes.clear();
        Open(current.Path());

        ASSERT_EQ(dialogs->Boxes.size(), 1u);
        EXPECT_EQ(dialogs->Boxes[0].Text, c.Message);
        EXPECT_EQ(dialogs->Boxes[0].Icon, mtError);
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(ConnectionPool(), nullptr);
        EXPECT_EQ(form->cbDemoDatabase->Items()->Count(), 0);
        // What came before the check is in place.
        EXPECT_EQ(form->edOriginalExeFiles->Text(), ExcludeTrailingPathDelimiter(current.Path()));
        EXPECT_EQ(form->edDemoExeFiles->Text(), L"c:\\Hotel\\Demo\\ExeFiles");
        EXPECT_FALSE(form->pnlNewBak->Visible());
        EXPECT_TRUE(form->pnlExistingBak->Visible());
        form.reset();
        SetCurrentDir(savedFolder);
    }
}

TEST_F(DemoInstallerWindowTest, LayoutAndDefaults)
{
    Open(folder.Path());
    EXPECT_EQ(WindowText(form->Handle()), L"Demo installer");
    EXPECT_EQ(form->ClientWidth(), 592);
    EXPECT_EQ(form->ClientHeight(), 632);
    EXPECT_EQ(form->Font()->Name(), L"MS Sans Serif");
    EXPECT_EQ(form->Font()->Size(), 8);

    EXPECT_TRUE(form->rbExistingBak->Checked());
    EXPECT_FALSE(form->rbNewBak->Checked());
    EXPECT_TRUE(form->cbCopyExefiles->Checked());
    EXPECT_FALSE(form->cbCleanupDatabase->Checked());
    EXPECT_TRUE(form->cbCreateIcon->Checked());
    EXPECT_EQ(form->cbOriginalDatabase->Properties()->DropDownListStyle(), lsFixedList);
    EXPECT_NE(form->cbDemoDatabase->Properties()->DropDownListStyle(), lsFixedList);
    EXPECT_EQ(form->GaugeOverAll->MaxValue(), 2);
    EXPECT_EQ(form->GaugeOverAll->Progress(), 0);
    EXPECT_FALSE(form->GaugeOverAll->Enabled());
    EXPECT_EQ(form->OpenDialog1->DefaultExt(), L"BAK");
    EXPECT_EQ(form->OpenDialog1->Filter(), L"DB backup (*.bak)|*.bak|Zip (*.zip)|*.zip");
    EXPECT_EQ(form->edExistingBakFile->Text(), TDemoInstallerForm::DefaultBackupFolders());
    EXPECT_EQ(form->FindComponent(L"btnDoIt"), form->btnDoIt);
}

TEST_F(DemoInstallerWindowTest, RadioButtonsShowTheirPanel)
{
    Open(folder.Path());
    Click(form->rbNoBackup);
    EXPECT_FALSE(form->pnlNewBak->Visible());
    EXPECT_FALSE(form->pnlExistingBak->Visible());
    ASSERT_EQ(dialogs->Boxes.size(), 2u);  // the start-up's error box, then the note
    EXPECT_EQ(dialogs->Boxes[1].Icon, mtInformation);
    EXPECT_EQ(dialogs->Boxes[1].Text, L"Please note that the Demo Database should be set to the database to use.\r\n"
                                      L"If the database does not appear in the list simply write the database name");

    Click(form->rbNewBak);
    EXPECT_TRUE(form->pnlNewBak->Visible());
    EXPECT_FALSE(form->pnlExistingBak->Visible());
    Click(form->rbExistingBak);
    EXPECT_FALSE(form->pnlNewBak->Visible());
    EXPECT_TRUE(form->pnlExistingBak->Visible());
    EXPECT_EQ(dialogs->Boxes.size(), 2u);
}

TEST_F(DemoInstallerWindowTest, CheckBoxesEnableTheirControls)
{
    Open(folder.Path());
    const std::vector<TControl*> exeControls = {form->cxLabel3, form->edOriginalExeFiles, form->btnOriginalBrowse,
                                                form->cxLabel4, form->edDemoExeFiles,     form->btnDemoBrowse};
    Click(form->cbCopyExefiles);
    for (TControl* control : exeControls) EXPECT_FALSE(control->Enabled()) << control->Name().c_str();
    Click(form->cbCleanupDatabase);  // only applies the copy box's rule again
    EXPECT_TRUE(form->cbCleanupDatabase->Checked());
    EXPECT_FALSE(form->edDemoExeFiles->Enabled());
    Click(form->cbCopyExefiles);
    for (TControl* control : exeControls) EXPECT_TRUE(control->Enabled()) << control->Name().c_str();

    Click(form->cbCreateIcon);
    EXPECT_FALSE(form->cxLabel5->Enabled());
    EXPECT_FALSE(form->cxTrackBarIcon->Enabled());
    EXPECT_FALSE(form->IconImage->Enabled());
    Click(form->cbCreateIcon);
    EXPECT_TRUE(form->cxTrackBarIcon->Enabled());
}

TEST_F(DemoInstallerWindowTest, ShellIconsByIndex)
{
    Open(folder.Path());
    const String shell32 = GetSystemDir() + L"\\Shell32.dll";
    const int count = static_cast<int>(
        reinterpret_cast<UINT_PTR>(ExtractIconW(GetModuleHandleW(nullptr), shell32.c_str(), UINT(-1))));
    ASSERT_GT(count, 41);
    const struct {
        const wchar_t* File;
        int Index;
        bool Icon;
    } cases[] = {{L"", 41, true},
                 {L"", 1, true},
                 {L"", 0, false},
                 {L"", -1, false},
                 {L"", count, false},
                 {L"", count - 1, true},
                 {L"c:\\no\\such.dll", 1, false}};
    for (const auto& c : cases) {
        const TIconHandle icon(form->GetShellIcon(c.File, c.Index));
        EXPECT_EQ(static_cast<bool>(icon), c.Icon) << c.File << " " << c.Index;
    }
}

TEST_F(DemoInstallerWindowTest, EqualFolderTextsEndTheProgramWithoutARun)
{
    Open(folder.Path());
    dialogs->Boxes.clear();
    form->edOriginalExeFiles->SetText(L"c:\\Hotel\\ExeFiles");
    form->edDemoExeFiles->SetText(L"c:\\Hotel\\ExeFiles");
    Click(form->btnDoIt);
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    EXPECT_EQ(dialogs->Boxes[0].Text, L"Original exefile dir and Demo exefile dir is the same.\r\n"
                                      L"Please select another directory");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(form->cxMemo1->Lines()->Count(), 0);
}

// Without a server the run fails at its first look at the server, in the checks before its
// first step: the crash handler stores its report (there is no database to store it in), then
// one box shows the failure; nothing ran, and the window takes the next click.
TEST_F(DemoInstallerWindowTest, AFailingStepEndsTheRunAndTheWindowStaysUsable)
{
    Open(folder.Path());
    form->edDemoExeFiles->SetText(folder / L"Demo");
    for (int run = 1; run <= 2; ++run) {
        dialogs->Boxes.clear();
        DeleteFileW(EurekaReportFileName().c_str());
        bool reportedFirst = false;
        dialogs->OnBox = [&](const TMessageRequest&) {
            reportedFirst = FileExists(EurekaReportFileName());
            return mrOk;
        };
        Click(form->btnDoIt);
        ASSERT_EQ(dialogs->Boxes.size(), 1u);
        EXPECT_EQ(dialogs->Boxes[0].Icon, mtError);
        EXPECT_NE(dialogs->Boxes[0].Text, L"Finish.");
        EXPECT_TRUE(reportedFirst);
        EXPECT_FALSE(form->Running());
        EXPECT_EQ(Screen->Cursor(), crDefault);
        EXPECT_EQ(form->cxMemo1->Lines()->Count(), 0);
    }
}

}  // namespace
