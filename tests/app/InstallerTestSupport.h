#pragma once
// A sample installation of its own for each test (server, production folder, connection file) in
// a drive C below the temporary folder, removed after the test, the installer window opened on
// it, and direct access to the sample's server for preparing and checking databases. The
// installer's run marks of the Windows user are set aside for the test (KeptState.h).
#include "DemoInstallerUnit.h"

#include "FileCLTestFolders.h"
#include "FormsTestSupport.h"
#include "KeptState.h"
#include "OwnDbPasswordKey.h"
#include "Registry.h"
#include "SampleTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SampleInstallerTest : public SampleInstallationTest {
protected:
    void SetUp() override
    {
        BuildSample(ExcludeTrailingPathDelimiter(DriveC.Path()));
        Demo = Options.driveC + L"\\Hotel\\Demo\\ExeFiles";
        ClearRunMarks();
    }

    void TearDown() override
    {
        form.reset();
        ClearRunMarks();
        SetCurrentDir(SavedFolder);
        SampleInstallationTest::TearDown();
    }

    // The window as the program opens it from the production folder; `programFolder` is where
    // it reads the connection file's database name (empty: the production folder).
    void Open(const String& programFolder = String())
    {
        SetCurrentDir(Layout.programFolder);
        form.reset(NewForm<TDemoInstallerForm>(nullptr, programFolder.empty() ? Layout.programFolder : programFolder));
        form->Show();
        Settle();
        form->edDemoExeFiles->SetText(Demo);
    }

    static void Click(TWinControl* control)
    {
        SendMessageW(control->Handle(), BM_CLICK, 0, 0);
        Settle();
    }
    // Chooses an entry of a list as the operator would.
    static void Choose(TComboBox* list, const String& item)
    {
        const int index = list->Items()->IndexOf(item);
        ASSERT_GE(index, 0) << item.c_str();
        list->SetItemIndex(index);
    }
    std::vector<String> Memo() const
    {
        std::vector<String> lines;
        for (int i = 0; i < form->cxMemo1->Lines()->Count(); ++i) lines.push_back(form->cxMemo1->Lines()->Strings(i));
        return lines;
    }
    // The texts of the boxes shown since the last call.
    std::vector<String> TakeBoxes()
    {
        std::vector<String> texts;
        for (const auto& box : dialogs->Boxes) texts.push_back(box.Text);
        dialogs->Boxes.clear();
        return texts;
    }
    // Only the database steps: no copy and no shortcut.
    void DatabaseStepsOnly()
    {
        form->cbCopyExefiles->SetChecked(false);
        form->cbCreateIcon->SetChecked(false);
    }

    // Every test's sample has the same server: a run's mark left by one would reach the next.
    static void ClearRunMarks() { TRegistry().DeleteKey(String(InstallerSettingsKey) + L"\\Runs"); }

    const TKeptKey KeptRunMarks{String(InstallerSettingsKey).substr(1) + L"\\Runs", L"Runs"};
    const TTestFolder DriveC{L"qv-installer-c"};
    const String SavedFolder = GetCurrentDir();
    TScopedDialogService dialogs;
    String Demo;  // the demo program folder
    TFormPtr<TDemoInstallerForm> form;
};
