/*
 * Runs the real folder dialog and checks what it selects, shows and returns. Execute does not
 * return until the dialog closes, so the tests that call it hook OnInitialized, read the live
 * window there and post the click that ends it. What the handler saw goes into locals, checked
 * after Execute returns.
 */
#include "UNitBrowseFolderDlg.h"

#include "AppTestSupport.h"

#include <shlobj.h>

namespace {

// A folder tree of the test's own under the temporary folder, removed afterwards. Its folders are
// new, so the first listing of each moves its access time: the dialog must find its start folder
// all the same (in a new Wine prefix the user's folders above it are such folders too).
class BrowseFolderDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test reads Application->MainForm() after its dialog closes, so the form must exist
        // first.
        MainMDIForm();
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        root = ExcludeTrailingPathDelimiter(temp) + L"\\browse_dlg_test";
        hotel = root + L"\\Hotel";
        // CreateDirectoryW makes one level only, so the parent comes first.
        CreateDirectoryW(root.c_str(), nullptr);
        CreateDirectoryW(hotel.c_str(), nullptr);
        dialog = std::make_unique<TBrowseFolderDlg>(nullptr);
    }
    void TearDown() override
    {
        dialog.reset();
        // RemoveDirectoryW takes only empty folders, so the inner one goes first.
        RemoveDirectoryW(hotel.c_str());
        RemoveDirectoryW(root.c_str());
    }

    HWND OkButton() const { return GetDlgItem(dialog->Handle(), IDOK); }
    // Posted, not sent, so the click is handled after the OnInitialized handler has returned, not
    // inside it.
    void Press(int id) const { PostMessageW(dialog->Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    String root, hotel;
    std::unique_ptr<TBrowseFolderDlg> dialog;
};

}  // namespace

TEST_F(BrowseFolderDlgTest, DefaultsOfANewDialog)
{
    EXPECT_TRUE(dialog->DesktopRoot());
    EXPECT_EQ(dialog->BrowseKind(), bfFolders);
    EXPECT_EQ(dialog->Position(), dpScreenCenter);
    EXPECT_EQ(dialog->HelpContext(), 0);
    EXPECT_EQ(dialog->Handle(), nullptr);
}

TEST_F(BrowseFolderDlgTest, StartFolderIsPreselectedAndChosenWithoutTrailingBackslash)
{
    dialog->SetFolderName(hotel + L"\\");
    dialog->SetDialogText(L"Choose the program folder");
    String selectedAtStart;
    bool okEnabled = false, centred = false;
    dialog->OnInitialized = [&](TObject* sender) {
        EXPECT_EQ(sender, dialog.get());
        selectedAtStart = dialog->SelectedName();
        okEnabled = IsWindowEnabled(OkButton());
        RECT r{};
        GetWindowRect(dialog->Handle(), &r);
        // Halving whole pixels can lose one: a 401 wide dialog at 311 on a 1024 wide screen has
        // its centre at 1023 / 2 = 511, not 512.
        centred = std::abs((r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2) <= 1 &&
                  std::abs((r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2) <= 1;
        EXPECT_EQ(GetDlgItem(dialog->Handle(), 0xFFFF), nullptr);  // no help context, no Help button
        Press(IDOK);
    };

    ASSERT_TRUE(dialog->Execute());
    EXPECT_TRUE(SameText(selectedAtStart, hotel)) << selectedAtStart;
    EXPECT_TRUE(okEnabled);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(SameText(dialog->FolderName(), hotel)) << dialog->FolderName();
    EXPECT_EQ(dialog->SelectedName(), dialog->FolderName());
    EXPECT_EQ(dialog->Handle(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(Application->MainForm()->Handle()));  // the task windows are back
}

TEST_F(BrowseFolderDlgTest, DriveRootKeepsItsBackslash)
{
    // Without its backslash, "C:" would mean the current folder of that drive, not its root.
    dialog->SetFolderName(L"C:\\");
    dialog->OnInitialized = [&](TObject*) { Press(IDOK); };
    ASSERT_TRUE(dialog->Execute());
    EXPECT_TRUE(SameText(dialog->FolderName(), L"C:\\")) << dialog->FolderName();
}

TEST_F(BrowseFolderDlgTest, AnItemWithoutAFileSystemPathDisablesOk)
{
    dialog->SetFolderName(hotel);
    ITEMIDLIST* computer = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer), S_OK);
    int changes = 0;
    // These start as the opposite of what is expected, so a handler that never ran fails the test.
    String selected = L"unchanged";
    bool okEnabled = true;
    dialog->OnInitialized = [&](TObject*) {
        // Selecting the start folder may already have counted, so only changes from here on
        // matter.
        changes = 0;
        // FALSE marks the LPARAM as an item list, not a path. The message is sent, so the
        // selection is handled before the next lines read it.
        SendMessageW(dialog->Handle(), BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(computer));
        selected = dialog->SelectedName();
        okEnabled = IsWindowEnabled(OkButton());
        Press(IDCANCEL);
    };
    dialog->OnSelChanged = [&](TObject*) { ++changes; };

    EXPECT_FALSE(dialog->Execute());
    // Freed before the ASSERT below, which leaves the test when it fails.
    CoTaskMemFree(computer);
    ASSERT_GT(changes, 0) << "the shell namespace offers no computer folder";
    EXPECT_EQ(selected, L"");
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(dialog->FolderName(), hotel);  // cancelled: kept
}

TEST_F(BrowseFolderDlgTest, HelpButtonAtTheLeftCallsHelpWithTheContext)
{
    dialog->SetHelpContext(5);
    std::vector<intptr_t> topics;
    Application->OnHelp = [&](WORD command, intptr_t data, bool& callHelp) {
        if (command == HELP_CONTEXT) topics.push_back(data);
        callHelp = false;
        return true;
    };
    HWND help = nullptr;
    String caption;
    RECT helpRect{}, firstRect{};
    dialog->OnInitialized = [&](TObject*) {
        help = GetDlgItem(dialog->Handle(), 0xFFFF);
        if (help) {
            caption = WindowText(help);
            GetWindowRect(help, &helpRect);
            // A RECT is mapped as two points, from screen to client coordinates, so the left edge
            // of 12 counts from the dialog's own client area.
            MapWindowPoints(nullptr, dialog->Handle(), reinterpret_cast<POINT*>(&helpRect), 2);
            HWND first = FindWindowExW(dialog->Handle(), nullptr, L"Button", nullptr);
            GetWindowRect(first, &firstRect);
            MapWindowPoints(nullptr, dialog->Handle(), reinterpret_cast<POINT*>(&firstRect), 2);
            // Sent, so the help request is handled before the cancel posted below.
            SendMessageW(dialog->Handle(), WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), reinterpret_cast<LPARAM>(help));
        }
        Press(IDCANCEL);
    };

    EXPECT_FALSE(dialog->Execute());
    // The handler holds a reference to the local topics, so it is detached before any ASSERT can
    // end the test.
    Application->OnHelp = nullptr;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(caption, L"&Help");
    EXPECT_EQ(helpRect.left, 12);
    EXPECT_EQ(helpRect.top, firstRect.top);
    EXPECT_EQ(helpRect.right - helpRect.left, firstRect.right - firstRect.left);
    EXPECT_EQ(topics, std::vector<intptr_t>{5});
}
