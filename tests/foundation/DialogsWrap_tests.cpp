#include "DialogsWrap.h"

#include "FoundationTestWindows.h"

#include "Forms.h"
#include "ModuleRegistry.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

bool TopMost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// True when `upper` comes before `lower` in the z-order of the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

class DialogsWrap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RunStartup(); }
    static void TearDownTestSuite() { RunCleanup(); }
};

// The program's scene: a main window and a stay-on-top popup, both owned by the application
// window. (Wine keeps an owned popup in the top-most layer when its owner is the highest window
// below that layer, so a scene without the main window shows Wine's behaviour, not ours.)
class DialogsWrapScene : public DialogsWrap {
protected:
    void SetUp() override
    {
        ASSERT_NE(Application, nullptr);
        FMain = CreateTestWindow(L"main", WS_OVERLAPPEDWINDOW, 0, Application->Handle());
        FPopup = CreateTestWindow(L"splash", WS_POPUP, WS_EX_TOPMOST, Application->Handle());
        ASSERT_NE(FMain, nullptr);
        ASSERT_NE(FPopup, nullptr);
        SetActiveWindow(FPopup);
        ASSERT_TRUE(TopMost(FPopup));
        ASSERT_EQ(GetLastActivePopup(Application->Handle()), FPopup);
    }
    void TearDown() override
    {
        if (FPopup != nullptr) DestroyWindow(FPopup);
        if (FMain != nullptr) DestroyWindow(FMain);
    }

    HWND FMain = nullptr;
    HWND FPopup = nullptr;
};

TEST_F(DialogsWrapScene, PopupLeavesTheTopMostLayerBeforeTheDialogShows)
{
    RECT before{};
    GetWindowRect(FPopup, &before);

    TScopedDialogService dialogs;
    bool topMostWhileShown = true;
    int x = 0, y = 0;
    dialogs->OnBox = [&](const TMessageRequest& request) {
        topMostWhileShown = TopMost(FPopup);
        x = request.X;
        y = request.Y;
        return TModalResult(mrYes);
    };
    EXPECT_EQ(MessageDlgOnTop(L"Replace the demo database?", mtConfirmation, mbYesNo, 7), mrYes);
    EXPECT_FALSE(topMostWhileShown);
    EXPECT_TRUE(IsWindowVisible(FPopup));
    RECT after{};
    GetWindowRect(FPopup, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    EXPECT_EQ(dialogs->Boxes[0].Kind, dkMessageDialog);
    EXPECT_EQ(dialogs->Boxes[0].Text, L"Replace the demo database?");
    EXPECT_EQ(dialogs->Boxes[0].Icon, mtConfirmation);
    EXPECT_EQ(dialogs->Boxes[0].Buttons, mbYesNo);
    EXPECT_EQ(dialogs->Boxes[0].HelpContext, 7);
}

TEST_F(DialogsWrapScene, RealDialogShowsAboveTheFormerTopMostPopup)
{
    // The system's own box: another thread finds it among this thread's windows, notes where it
    // stands and answers it, while this thread runs the box's message loop.
    auto previous = ReplaceDialogService(std::make_unique<TSystemDialogService>());
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    bool found = false, popupTopMost = true, dialogAbovePopup = false;
    std::thread answerer([&] {
        while (!stop) {
            if (HWND dialog = FindVisibleDialog(thread)) {
                found = true;
                popupTopMost = TopMost(FPopup);
                dialogAbovePopup = Above(dialog, FPopup);
                PostMessageW(dialog, WM_COMMAND, IDNO, 0);
                return;
            }
            Sleep(50);
        }
    });
    const TModalResult result = MessageDlgOnTop(L"Replace the demo database?", mtConfirmation, mbYesNo, 0);
    stop = true;
    answerer.join();
    ReplaceDialogService(std::move(previous));

    EXPECT_EQ(result, mrNo);
    ASSERT_TRUE(found);
    EXPECT_FALSE(popupTopMost);
    EXPECT_TRUE(dialogAbovePopup);
}

TEST_F(DialogsWrap, WithoutPopupNoWindowIsTouched)
{
    ASSERT_NE(Application, nullptr);
    HWND unrelated = CreateTestWindow(L"unrelated", WS_POPUP, WS_EX_TOPMOST);  // not the application's popup
    ASSERT_NE(unrelated, nullptr);
    ASSERT_EQ(GetLastActivePopup(Application->Handle()), Application->Handle());

    TScopedDialogService dialogs;
    EXPECT_EQ(MessageDlgOnTop(L"Done", mtInformation, {mbOK}, 0), mrOk);
    EXPECT_TRUE(TopMost(unrelated));
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    EXPECT_EQ(dialogs->Boxes[0].Text, L"Done");
    DestroyWindow(unrelated);
}

}  // namespace
