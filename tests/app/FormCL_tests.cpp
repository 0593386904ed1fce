/*
 * Exercises the form helpers of TTForm on real windows: placing forms over a parent or the MDI
 * area, finding an open child by class, moving the focus, numbering tab orders and locking screen
 * updates. Tests that need the MDI area share the main form from MainMDIForm and open their own
 * children in it through NewChild. Settle is called after windows are made or shown and before
 * their state is read. The expected positions are worked out from the measured client window, so
 * they hold for different sizes of the main form.
 */
#include "FormCL.h"

#include "AppTestSupport.h"

namespace {

class TChildA : public TForm {
public:
    using TForm::TForm;
};
// Derived from TChildA so that a search for TChildA can be met by a descendant.
class TChildB : public TChildA {
public:
    using TChildA::TChildA;
};
// No form of this class is created, so a search for it has to come back empty.
class TNeverOpened : public TForm {
public:
    using TForm::TForm;
};

TFormPtr<TForm> NewChild(TCustomForm* main, int width, int height)
{
    TFormPtr<TForm> child(NewForm<TForm>(nullptr));
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(0, 0, width, height);
    Settle();
    // A child inside the client window has its bounds measured from that window's corner, which
    // the positions expected by the callers depend on. This is an EXPECT because a fatal assertion
    // cannot be used in a function that returns a value.
    EXPECT_EQ(GetParent(child->Handle()), main->ClientHandle());
    return child;
}

TRect ClientAreaOf(HWND wnd)
{
    // A client rectangle starts at 0,0, so its width and height are the space a child can fill.
    RECT r{};
    GetClientRect(wnd, &r);
    return TRect::FromRECT(r);
}

}  // namespace

TEST(FormCL, CenterOverParentAllowsForFrameAndCaption)
{
    TFormPtr<TForm> parent(NewForm<TForm>(nullptr));
    parent->SetBorderStyle(bsNone);  // so the client area starts where the window does
    parent->SetBounds(100, 50, 806, 644);
    parent->Show();
    TFormPtr<TForm> splash(NewForm<TForm>(nullptr));
    splash->SetBounds(0, 0, 300, 100);
    Settle();
    // The numbers below hold only if the parent's client area really starts at 100,50, so the test
    // stops here if it does not.
    ASSERT_EQ(parent->ClientOrigin(), Point(100, 50));

    TTForm::CenterOverParent(parent.get(), splash.get());
    // The result is that of a parent reduced by 6 and 44 to 800 by 600: 100 + (800 - 300) / 2 =
    // 350 and 50 + (600 - 100) / 2 = 300. Plain centring on 806 by 644 would give 353 and 322.
    EXPECT_EQ(splash->BoundsRect(), Bounds(350, 300, 300, 100));
}

TEST(FormCL, CenterOverMDIAreaCentresOnTheClientWindowAndSetsTheOwner)
{
    TCustomForm* main = MainMDIForm();
    TFormPtr<TForm> dialog(NewForm<TForm>(nullptr));
    dialog->SetBounds(0, 0, 200, 100);
    RECT area{};
    // The dialog is a top-level window placed in screen coordinates, so the area is measured on
    // the screen too.
    GetWindowRect(main->ClientHandle(), &area);

    TTForm::CenterOverMDIArea(main, dialog.get());
    EXPECT_EQ(dialog->Left(), area.left + (area.right - area.left - 200) / 2);
    EXPECT_EQ(dialog->Top(), area.top + (area.bottom - area.top - 100) / 2);
    EXPECT_EQ(dialog->Width(), 200);
    // For a top-level window this value is its owner, not a parent. An owned window stays above
    // its owner.
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(dialog->Handle(), GWLP_HWNDPARENT)), main->Handle());
}

TEST(FormCL, CenterOverParentMDIFormCutsAFormLargerThanTheArea)
{
    TCustomForm* main = MainMDIForm();
    const TRect area = ClientAreaOf(main->ClientHandle());
    const int w = area.Width(), h = area.Height();

    auto small = NewChild(main, 200, 100);
    TTForm::CenterOverParentMDIForm(main, small.get());
    EXPECT_EQ(small->BoundsRect(), Bounds(w / 2 - 100, h / 2 - 50, 200, 100));

    // Wider than the smallest width the system allows an MDI child.
    auto tall = NewChild(main, 160, h + 40);
    TTForm::CenterOverParentMDIForm(main, tall.get());
    // Only the height is cut: 40 too many brings the top to 0 and the height to h, while the width
    // of 160 is kept and centred.
    EXPECT_EQ(tall->BoundsRect(), Bounds(w / 2 - 80, 0, 160, h));

    auto large = NewChild(main, w + 60, h + 40);
    TTForm::CenterOverParentMDIForm(main, large.get());
    EXPECT_EQ(large->BoundsRect(), Bounds(0, 0, w, h));
}

TEST(FormCL, MaximizeFillsTheMDIArea)
{
    TCustomForm* main = MainMDIForm();
    const TRect area = ClientAreaOf(main->ClientHandle());
    RECT onScreen{};
    GetWindowRect(main->ClientHandle(), &onScreen);

    auto child = NewChild(main, 120, 80);
    TTForm::Maximize(main, child.get());
    EXPECT_EQ(child->BoundsRect(), Bounds(0, 0, area.Width(), area.Height()));

    TFormPtr<TForm> floating(NewForm<TForm>(nullptr));
    TTForm::Maximize(main, floating.get());
    // A form that is no MDI child is placed on the screen, so it starts at the client window's
    // screen corner instead of 0,0. Its size is still that of the client area.
    EXPECT_EQ(floating->BoundsRect(), Bounds(onScreen.left, onScreen.top, area.Width(), area.Height()));

    TTForm::Maximize(main, nullptr);  // nothing to place
}

TEST(FormCL, FocusExistingFindsTheFirstChildOfTheClass)
{
    TCustomForm* main = MainMDIForm();
    TFormPtr<TChildB> b(NewForm<TChildB>(nullptr));
    b->SetFormStyle(fsMDIChild);
    TFormPtr<TForm> other(NewForm<TForm>(nullptr));
    other->SetFormStyle(fsMDIChild);
    Settle();
    // The other child must be active first, or the change of focus checked below would prove
    // nothing.
    ASSERT_EQ(main->ActiveMDIChild(), other.get());

    EXPECT_EQ(TTForm::FocusExisting<TChildA>(), b.get());  // a descendant counts
    Settle();
    EXPECT_EQ(main->ActiveMDIChild(), b.get());
    EXPECT_EQ(TTForm::FocusExisting<TNeverOpened>(), nullptr);
}

TEST(FormCL, FormOrAppHandleAndControlFocus)
{
    TFormPtr<TForm> form(NewForm<TForm>(nullptr));
    auto* edit = new TEdit(form.get(), {.Parent = form.get(), .Left = 10, .Top = 10});
    EXPECT_EQ(TTForm::GetFormOrAppHandle(form.get()), form->Handle());
    // Without a form the application's own window handle is used instead.
    EXPECT_EQ(TTForm::GetFormOrAppHandle(nullptr), Application->Handle());

    TTForm::SetControlFocus(edit);  // the form is hidden: nothing happens
    EXPECT_FALSE(edit->Focused());
    TTForm::SetControlFocus(nullptr);

    form->Show();
    Settle();
    TTForm::SetControlFocus(edit);
    EXPECT_TRUE(edit->Focused());
}

TEST(FormCL, TabOrdersFollowPositionsRecursively)
{
    TFormPtr<TForm> form(NewForm<TForm>(nullptr));
    auto* panel = new TPanel(form.get(), {.Parent = form.get(), .Width = 400, .Height = 200});
    auto* first = new TEdit(form.get(), {.Parent = panel, .Left = 10, .Top = 10, .Width = 50});
    new TLabel(form.get(), {.Parent = panel, .Left = 0, .Top = 0, .Caption = L"not windowed"});
    auto* below = new TEdit(form.get(), {.Parent = panel, .Left = 10, .Top = 40, .Width = 50});
    auto* right = new TEdit(form.get(), {.Parent = panel, .Left = 200, .Top = 10, .Width = 50});
    auto* nested = new TPanel(form.get(), {.Parent = panel, .Left = 300, .Top = 100, .Width = 95, .Height = 95});
    auto* inner1 = new TEdit(form.get(), {.Parent = nested, .Left = 5, .Top = 50, .Width = 40});
    auto* inner2 = new TEdit(form.get(), {.Parent = nested, .Left = 50, .Top = 5, .Width = 40});
    // Has the same position as inner2, to show how a tie is settled.
    auto* twin = new TEdit(form.get(), {.Parent = nested, .Left = 50, .Top = 5, .Width = 40});

    const auto orders = [&] {
        return std::vector<int>{first->TabOrder(),  below->TabOrder(),  right->TabOrder(), nested->TabOrder(),
                                inner1->TabOrder(), inner2->TabOrder(), twin->TabOrder()};
    };
    // Left counts before Top, so below (10,40) comes ahead of right (200,10). Numbering starts
    // again at 0 inside the nested panel, where inner1 at Left 5 leads.
    TTForm::SetChildTabordersLEFT(panel);  // column by column
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
    // Now Top counts first: right at Top 10 passes below at Top 40, and inner1 at Top 50 falls
    // behind inner2 and its twin at Top 5.
    TTForm::SetChildTaborders(panel);  // row by row; equal positions keep the list's order
    EXPECT_EQ(orders(), (std::vector<int>{0, 2, 1, 3, 2, 0, 1}));
}

TEST(FormCL, LockControlPaintHoldsTheOneWindowUpdateLock)
{
    TFormPtr<TForm> first(NewForm<TForm>(nullptr));
    TFormPtr<TForm> second(NewForm<TForm>(nullptr));
    first->Show();
    second->Show();
    Settle();

    TTForm::LockControlPaint(first.get(), true);
    // Windows lets one window at a time be locked, so a refused request for the second form shows
    // that the first holds the lock.
    EXPECT_FALSE(LockWindowUpdate(second->Handle()));  // the lock is taken
    TTForm::LockControlPaint(first.get(), false);
    EXPECT_TRUE(LockWindowUpdate(second->Handle()));
    // Gives back the lock just taken by the check above; left in place it would hold back the
    // second form's painting and refuse later locks.
    LockWindowUpdate(nullptr);
}
