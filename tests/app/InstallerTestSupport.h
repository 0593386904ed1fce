#pragma once
// A sample installation of its own for each test (server, production folder, connection file),
// the installer window opened on it, and direct access to the sample's server for preparing and
// checking databases.
#include "DemoInstallerUnit.h"

#include "DefaultDbPassword.h"
#include "FileCLTestFolders.h"
#include "FormsTestSupport.h"
#include "OwnDbPasswordKey.h"
#include "SampleInstallation.h"
#include "Server.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SampleInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        Options.driveC = String(temp) + L"qv-installer-c";
        Options.binariesFolder = ExcludeTrailingPathDelimiter(ExtractFilePath(Application->ExeName()));
        Options.rebuild = true;  // every test starts from the same databases
        sample::BuildSampleInstallation(Options);
        Layout = sample::LayoutOf(Options);
        // The pool of states finds the connection file there.
        SetEnvironmentVariableW(L"QUORVEL_HOME", Layout.programFolder.c_str());
        String password;
        ASSERT_TRUE(TryReadDefaultDbPassword(password));
        Password = StringToUtf8(password);
        Server = engine::Server::Open(StringToUtf8(Layout.serverFolder));
        Demo = Options.driveC + L"\\Hotel\\Demo\\ExeFiles";
    }

    void TearDown() override
    {
        form.reset();
        SetCurrentDir(SavedFolder);
        Server.reset();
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

    // Runs a batch on a database of the sample server; answers the first result's rows.
    std::vector<std::vector<engine::Value>> Sql(const std::string& database, const std::string& sql)
    {
        auto session = Server->Connect({sample::SampleLogin, Password, database, "TEST", "InstallerTest"});
        auto batch = session->Execute(sql);
        std::vector<std::vector<engine::Value>> rows;
        bool first = true;
        for (const auto& result : engine::Collect(*batch)) {
            if (result.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << ": " << result.message.text;
            if (result.item == engine::Batch::Item::ResultSet && first) {
                rows = result.rows;
                first = false;
            }
        }
        return rows;
    }
    std::string Text(const std::string& database, const std::string& sql)
    {
        const auto rows = Sql(database, sql);
        return rows.empty() || rows[0].empty() || rows[0][0].IsNull() ? std::string("<null>") : rows[0][0].AsText();
    }
    std::int64_t Count(const std::string& database, const std::string& sql)
    {
        const auto rows = Sql(database, sql);
        return rows.empty() ? -1 : rows[0][0].AsInt();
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

    const String SavedFolder = GetCurrentDir();
    TScopedDialogService dialogs;
    sample::SampleOptions Options;
    sample::SampleLayout Layout;
    std::string Password;
    std::unique_ptr<engine::Server> Server;
    String Demo;  // the demo program folder
    TFormPtr<TDemoInstallerForm> form;
};
