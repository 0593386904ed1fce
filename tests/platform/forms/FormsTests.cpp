// Window tests on the test display: forms and controls as real windows.
#include "FormsTestSupport.h"
#include "Screenshot.h"

#include <commctrl.h>

#include <memory>
#include <stdexcept>

namespace {

// Every test starts with a fresh application object and a visible sample form. The form events and
// application handlers a test assigns often refer to its local variables, which are gone once its
// body returns.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets an application of its own, as a program starts with: what a test leaves
        // on it (an OnException handler over its locals, a main form, a loop that was terminated)
        // must not reach the tests after it when they all run in one process.
        FinalizeForms();
        InitializeForms();
        form.reset(NewForm<TSampleForm>(nullptr));
        form->SetPosition(poScreenCenter);
        form->Show();
        Settle();
    }
    // Destroys the form while the dialog recorder still exists. Left to the members' own order,
    // the recorder, declared last, would go first.
    void TearDown() override { form.reset(); }

    TFormPtr<TSampleForm> form;
    TScopedDialogService dialogs;
};

// ---------------------------------------------------------------------------------------------

TEST_F(FormsTest, EveryControlIsAWindowOnItsParentAndTheFormIsSavedAsAPicture)
{
    HWND wnd = form->Handle();
    ASSERT_TRUE(IsWindowVisible(wnd));
    EXPECT_EQ(WindowText(wnd), L"Sample form");
    EXPECT_EQ(form->ClientWidth(), 480);
    EXPECT_EQ(form->ClientHeight(), 400);

    // The pairs describe the nesting of the windows: controls inside the group box or the panel
    // must have that control's window as parent, not the form's.
    struct {
        TWinControl* Control;
        TWinControl* Parent;
        const wchar_t* Text;
    } const cases[] = {
        {form->gbOptions, form.get(), L"Options"},      {form->rbFirst, form->gbOptions, L"First"},
        {form->cbCopy, form->gbOptions, L"Copy files"}, {form->pnlFiles, form.get(), L""},
        {form->edFolder, form->pnlFiles, L"c:\\Hotel"}, {form->cxEdit, form->pnlFiles, L"c:\\Hotel\\Demo"},
        {form->btnBrowse, form->pnlFiles, L"..."},      {form->cbList, form.get(), L"HotelA"},
        {form->cxCombo, form.get(), L"New Demo"},       {form->trIcon, form.get(), L""},
        {form->btnDoIt, form.get(), L"Do it"},          {form->btnCancel, form.get(), L"&Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Control->ClassName().c_str());
        // HandleIfAllocated is used and not Handle, so the check does not create the window
        // itself: showing the form must already have done it.
        HWND child = c.Control->HandleIfAllocated();
        ASSERT_TRUE(child);
        EXPECT_EQ(GetParent(child), c.Parent->HandleIfAllocated());
        EXPECT_TRUE(IsWindowVisible(child));
        EXPECT_EQ(c.Control->Text(), c.Text);
    }
    EXPECT_NE(WindowText(form->memo->Handle()).find(L"Update demo db"), String::npos);

    // The path is relative to the working directory, and the folder is made first because the
    // picture is written into it.
    ForceDirectories(L"..\\screenshots");
    TScreenPixels shot = CaptureScreen(WindowScreenRect(wnd));
    ASSERT_TRUE(TrySavePng(shot, L"..\\screenshots\\forms.png"));
    EXPECT_TRUE(FileExists(L"..\\screenshots\\forms.png"));
}

TEST_F(FormsTest, AClickSentAsAWindowMessageRunsTheClickHandler)
{
    // One counter for each kind of control, because a click takes a different route for each: a
    // notification to the parent for buttons, the mouse messages for the panel and the image.
    int buttonClicks = 0, checkClicks = 0, imageClicks = 0, panelClicks = 0;
    form->btnDoIt->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, form->btnDoIt);
        ++buttonClicks;
    };
    form->cbCopy->OnClick = [&](TObject*) { ++checkClicks; };
    form->imgIcon->OnClick = [&](TObject*) { ++imageClicks; };
    form->pnlFiles->OnClick = [&](TObject*) { ++panelClicks; };

    // BM_CLICK makes the button press and release itself and notify its parent, which passes the
    // click on to the handler. SendMessage returns only when that is done, so the count can be
    // checked at once.
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(buttonClicks, 1);
    // The parent's WM_COMMAND is what a real click produces as well.
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(form->btnDoIt->ControlId(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form->btnDoIt->Handle()));
    EXPECT_EQ(buttonClicks, 2);

    // The check box changes its state as well as reporting the click, and the control's property
    // and the window's own state must agree afterwards.
    SendMessageW(form->cbCopy->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(checkClicks, 1);
    EXPECT_TRUE(form->cbCopy->Checked());
    EXPECT_EQ(SendMessageW(form->cbCopy->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    // The image has no window: its parent passes it the mouse.
    LPARAM onImage = MAKELPARAM(form->imgIcon->Left() + 5, form->imgIcon->Top() + 5);
    // A click needs both halves, the button going down and coming up again over the same control.
    // The point is given in the form's client coordinates, so it starts from the image's Left and
    // Top.
    SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onImage);
    SendMessageW(form->Handle(), WM_LBUTTONUP, 0, onImage);
    EXPECT_EQ(imageClicks, 1);
    SendMessageW(form->pnlFiles->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 45));
    SendMessageW(form->pnlFiles->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(100, 45));
    EXPECT_EQ(panelClicks, 1);

    // Escape reaches the form as IDCANCEL, which its cancel button answers.
    int cancelClicks = 0;
    form->btnCancel->OnClick = [&](TObject*) { ++cancelClicks; };
    SendMessageW(form->Handle(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(cancelClicks, 1);

    // A disabled button ignores the click.
    form->btnDoIt->SetEnabled(false);
    // The count stays at 2, the number of clicks made while the button was enabled.
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(buttonClicks, 2);
}

TEST_F(FormsTest, EnabledAndVisibleReachTheWindows)
{
    TWinControl* controls[] = {form->gbOptions, form->cbCopy,  form->edFolder, form->cbList,
                               form->trIcon,    form->btnDoIt, form->memo,     form->pnlFiles};
    // Each control is put back to enabled and visible before the next one is tried, so the loop
    // leaves the form as it found it.
    for (TWinControl* c : controls) {
        SCOPED_TRACE(testing::Message() << c->ClassName().c_str());
        HWND wnd = c->Handle();
        c->SetEnabled(false);
        EXPECT_FALSE(IsWindowEnabled(wnd));
        c->SetEnabled(true);
        EXPECT_TRUE(IsWindowEnabled(wnd));
        c->SetVisible(false);
        EXPECT_FALSE(IsWindowVisible(wnd));
        // A control that is not shown cannot take the focus, even though it is enabled at this
        // point.
        EXPECT_FALSE(c->CanFocus());
        c->Show();
        EXPECT_TRUE(IsWindowVisible(wnd));
    }
    // A hidden parent hides its children's windows too, and they come back with it.
    form->pnlFiles->Hide();
    EXPECT_FALSE(IsWindowVisible(form->edFolder->Handle()));
    // Visible tells the control's own setting, which the hidden panel does not change, while
    // IsWindowVisible also takes the parents into account. That is why the child needs no Show of
    // its own to come back.
    EXPECT_TRUE(form->edFolder->Visible());
    form->pnlFiles->Show();
    EXPECT_TRUE(IsWindowVisible(form->edFolder->Handle()));

    form->Hide();
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    form->Show();
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST_F(FormsTest, RadioButtonsOfOneParentExcludeEachOther)
{
    int firstClicks = 0;
    form->rbFirst->OnClick = [&](TObject*) { ++firstClicks; };
    // Checked first, so that the changes in the other group have a chance to clear it wrongly; it
    // is looked at again further down.
    form->rbOther->SetChecked(true);
    // Checking a radio button from code runs its click handler too, which accounts for the first
    // click.
    form->rbFirst->SetChecked(true);
    EXPECT_EQ(firstClicks, 1);

    SendMessageW(form->rbSecond->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->rbSecond->Checked());
    // The button that loses its mark gets no click: firstClicks is still 1 here and rises to 2
    // only when rbFirst is pressed again below.
    EXPECT_FALSE(form->rbFirst->Checked());
    EXPECT_EQ(SendMessageW(form->rbFirst->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(form->rbSecond->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    // A radio button of another parent is not in the group.
    EXPECT_TRUE(form->rbOther->Checked());

    SendMessageW(form->rbFirst->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->rbFirst->Checked());
    EXPECT_FALSE(form->rbSecond->Checked());
    EXPECT_EQ(firstClicks, 2);
}

TEST_F(FormsTest, TheGaugeDrawsItsPercentage)
{
    // Percentages are cut off, not rounded: 2 of 3 is 66.67 and gives 66. The lower bound counts,
    // so 15 in 10..20 is 50. An empty range gives 0 where a plain division would fail, and
    // progress outside the range is held to its ends: 9 of 4 gives 100 and -3 gives 0.
    struct {
        int Min, Max, Progress, Percent;
    } const cases[] = {{0, 2, 0, 0}, {0, 2, 1, 50},    {0, 3, 1, 33},  {0, 3, 2, 66}, {0, 14, 14, 100},
                       {0, 0, 0, 0}, {10, 20, 15, 50}, {0, 4, 9, 100}, {0, 4, -3, 0}};
    TGauge probe(nullptr);
    for (const auto& c : cases) {
        // The minimum goes to 0 before the new maximum is set, because a maximum below the current
        // minimum raises an error. After the 10..20 case, for example, setting the maximum to 4
        // straight away would throw.
        probe.SetMinValue(0);
        probe.SetMaxValue(c.Max);
        probe.SetMinValue(c.Min);
        probe.SetProgress(c.Progress);
        EXPECT_EQ(probe.PercentDone(), c.Percent) << c.Min << ".." << c.Max << " at " << c.Progress;
    }
    EXPECT_THROW(probe.SetMaxValue(probe.MinValue() - 1), EInvalidOperation);

    form->gauge->SetProgress(0);
    form->gauge->AddProgress(1);  // 1 of 4: a quarter of the bar
    Settle();
    // The gauge's bounds are relative to the form's client area, whereas the capture works in
    // screen coordinates, so the client origin is added.
    TRect bar = form->gauge->BoundsRect();
    TPoint origin = form->ClientOrigin();
    TScreenPixels pixels = CaptureScreen(Bounds(origin.X + bar.Left, origin.Y + bar.Top, bar.Width(), bar.Height()));
    // Leaves out one pixel of frame on each side. A quarter of the bar is filled, so a point at
    // one eighth has to be blue and one at seven eighths white.
    int inner = bar.Width() - 2;
    EXPECT_EQ(pixels.Pixel(1 + inner / 8, 3), clBlue);
    EXPECT_EQ(pixels.Pixel(1 + inner * 7 / 8, 3), clWhite);
    EXPECT_EQ(form->gauge->PercentDone(), 25);
}

TEST_F(FormsTest, ProcessMessagesRunsPendingPaints)
{
    int paints = 0;
    form->OnPaint = [&](TObject*) { ++paints; };
    form->Invalidate();
    // Invalidate only marks the area as needing a paint. The window is painted when messages are
    // processed, so nothing may have run yet.
    EXPECT_EQ(paints, 0);
    Application->ProcessMessages();
    // At least one, because the number of paint messages for a single request is not fixed.
    EXPECT_GE(paints, 1);

    // Non-visual code reaches the loop through the run time's hook.
    int before = paints;
    form->Invalidate();
    ProcessMessages();
    EXPECT_GT(paints, before);
}

// A descendant that handles the window messages the suite's base form handles.
class TCountingForm : public TForm {
public:
    using TForm::TForm;
    // Public counters that the tests read directly. Each one rises after the inherited handler has
    // returned, so a count also shows that TForm's own handling ran to its end without an
    // exception.
    int NCPaints = 0, NCActivates = 0, Sizes = 0, SetTexts = 0, Deactivates = 0, KillFocus = 0;

protected:
    void WMNCPaint(TMessage& m) override
    {
        TForm::WMNCPaint(m);
        ++NCPaints;
    }
    void WMNCActivate(TMessage& m) override
    {
        TForm::WMNCActivate(m);
        ++NCActivates;
    }
    void WMSize(TMessage& m) override
    {
        TForm::WMSize(m);
        ++Sizes;
    }
    void WMSetText(TMessage& m) override
    {
        TForm::WMSetText(m);
        ++SetTexts;
    }
    void WMKillFocus(TMessage& m) override
    {
        TForm::WMKillFocus(m);
        ++KillFocus;
    }
    void CMDeactivate(TMessage& m) override
    {
        TForm::CMDeactivate(m);
        ++Deactivates;
    }
};

TEST_F(FormsTest, ADescendantsMessageHandlersAreCalled)
{
    TFormPtr<TCountingForm> counting(NewForm<TCountingForm>(nullptr));
    counting->SetBounds(20, 20, 300, 200);
    counting->Show();
    Settle();
    HWND wnd = counting->Handle();

    // Showing the form has already caused some of these messages, so the checks compare with the
    // count just before the step and not with zero.
    int ncPaints = counting->NCPaints;
    // RDW_FRAME includes the border and title bar, and RDW_UPDATENOW has the messages sent before
    // the call returns, so no message loop is needed here.
    RedrawWindow(wnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(counting->NCPaints, ncPaints);

    counting->SetCaption(L"Renamed");
    // Exactly one: the caption is sent to the window once, and neither creating nor showing the
    // form has counted as a change of text.
    EXPECT_EQ(counting->SetTexts, 1);
    EXPECT_EQ(WindowText(wnd), L"Renamed");

    int sizes = counting->Sizes;
    counting->SetWidth(320);
    EXPECT_GT(counting->Sizes, sizes);
    EXPECT_EQ(counting->Width(), 320);

    int activates = counting->NCActivates;
    SendMessageW(wnd, WM_NCACTIVATE, FALSE, 0);
    EXPECT_GT(counting->NCActivates, activates);

    // Losing activation arrives as a window message and must be turned into the form's own
    // CMDeactivate, once. The focus message is sent separately after it.
    SendMessageW(wnd, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(counting->Deactivates, 1);
    SendMessageW(wnd, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(counting->KillFocus, 1);
}

TEST_F(FormsTest, FormEventsRunInTheirOrder)
{
    std::vector<String> log;
    {
        // Made with new and an explicit DoCreate, unlike the other forms here, so that the
        // handlers are in place before OnCreate is due.
        auto* raw = new TForm(nullptr);
        raw->OnCreate = [&](TObject*) { log.push_back(L"create"); };
        raw->OnShow = [&](TObject*) { log.push_back(L"show"); };
        raw->OnHide = [&](TObject*) { log.push_back(L"hide"); };
        raw->OnClose = [&](TObject*, TCloseAction& action) {
            log.push_back(L"close");
            // Hiding is the action offered for an ordinary form. The handler leaves it as it is,
            // so closing hides the form and does not destroy it.
            EXPECT_EQ(action, caHide);
        };
        raw->OnDestroy = [&](TObject*) { log.push_back(L"destroy"); };
        raw->DoCreate();
        TFormPtr<TForm> eventForm(raw);
        eventForm->Show();
        SendMessageW(eventForm->Handle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(eventForm->Visible());
    }
    // The log is read after the inner block, whose end destroys the form and so adds "destroy".
    // "close" comes before "hide" because the form asks what to do before it disappears.
    EXPECT_EQ(log, (std::vector<String>{L"create", L"show", L"close", L"hide", L"destroy"}));
}

TEST_F(FormsTest, AnExceptionFromAnEventHandlerReachesOnExceptionAndTheLoopGoesOn)
{
    std::vector<String> messages;
    Application->OnException = [&](TObject* sender, Exception& e) {
        // The sender is the form and not the button, because the click arrives as a WM_COMMAND
        // message to the form's window.
        EXPECT_EQ(sender, form.get()) << "the window whose message was being handled";
        messages.push_back(e.Message());
    };
    int clicks = 0;
    form->btnDoIt->OnClick = [&](TObject*) {
        // The first click throws one of the library's exceptions, the second a standard C++ one.
        // Both must arrive as an Exception with their text kept, and neither may escape through
        // SendMessage.
        if (++clicks == 1) throw EConvertError(L"'x' is not a valid integer value");
        throw std::runtime_error("plain failure");
    };
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(messages, (std::vector<String>{L"'x' is not a valid integer value", L"plain failure"}));

    // Inside the running loop: the work after the failing one still runs, and the loop ends
    // when asked to.
    Application->OnException = [&](TObject*, Exception& e) { messages.push_back(e.Message()); };
    bool afterwards = false;
    // All three are queued before Run and carried out inside its loop in this order. The failure
    // comes first, so the second shows that the loop survived it, and Terminate comes last, since
    // without it Run would not return.
    Application->Invoke([] { throw Exception(L"queued failure"); });
    Application->Invoke([&] { afterwards = true; });
    Application->Invoke([] { Application->Terminate(); });
    TForm* main = nullptr;
    Application->CreateForm(main);
    Application->Run();
    EXPECT_TRUE(afterwards);
    // The list still holds the two click messages from above, so only its last entry is compared.
    EXPECT_EQ(messages.back(), L"queued failure");
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormsTest, WithoutOnExceptionTheMessageIsShownInAnErrorBox)
{
    form->btnDoIt->OnClick = [](TObject*) { throw EInvalidOperation(L"Cannot do it"); };
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    // The message is thrown without a closing full stop and shown with one: the box adds it.
    EXPECT_EQ(dialogs->Boxes[0].Text, L"Cannot do it.");
    EXPECT_EQ(dialogs->Boxes[0].Icon, mtError);
    EXPECT_EQ(dialogs->Boxes[0].Caption, Application->Title());

    // EAbort is the silent exception.
    form->btnDoIt->OnClick = [](TObject*) { Abort(); };
    SendMessageW(form->btnDoIt->Handle(), BM_CLICK, 0, 0);
    // Still the single box from before, so Abort has ended the handler without showing anything.
    EXPECT_EQ(dialogs->Boxes.size(), 1u);
}

TEST_F(FormsTest, ShowModalEndsWithTheModalResultOfTheButtonPressed)
{
    TFormPtr<TForm> dialog(NewForm<TForm>(nullptr));
    dialog->SetBorderStyle(bsDialog);
    auto* ok = new TButton(dialog.get(), {.Parent = dialog.get(), .Left = 10, .Top = 10, .Caption = L"OK"});
    ok->SetModalResult(mrOk);
    // ShowModal does not return until the dialog is closed, so the click that closes it has to be
    // queued beforehand. It runs inside the modal loop, which is also the only time the modal
    // state can be checked.
    Application->Invoke([&] {
        EXPECT_TRUE(dialog->Modal());
        EXPECT_FALSE(IsWindowEnabled(form->Handle()));  // the other forms wait
        SendMessageW(ok->Handle(), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));

    // Close on a modal form answers Cancel; a close handler can keep it open.
    int vetoes = 0;
    // The first Close makes vetoes 1, and 1 > 1 is false, so the dialog stays open; the second
    // makes it 2 and is let through. That is why two closes are queued below.
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++vetoes > 1; };
    Application->Invoke([&] { dialog->Close(); });
    Application->Invoke([&] { dialog->Close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(vetoes, 2);
}

TEST_F(FormsTest, TheMainFormsCloseEndsTheMessageLoop)
{
    TForm* main = nullptr;
    // The first form created through the application becomes its main form, which is what ties its
    // closing to the end of the loop.
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    bool shown = false;
    main->OnShow = [&](TObject*) { shown = true; };
    // Queued before Run, which would otherwise wait for an operator. The test never calls Show, so
    // the handler above also proves that Run shows the main form.
    Application->Invoke([&] { main->Close(); });
    Application->Run();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormsTest, MDIChildrenLiveInTheClientWindowOfTheMainForm)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    // The MDI style needs a client window inside the form to hold the children, and that window
    // has to exist before a child can be placed in it.
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(0, 0, 640, 480);
    main->Show();
    ASSERT_TRUE(main->ClientHandle());
    EXPECT_EQ(GetParent(main->ClientHandle()), main->Handle());

    TFormPtr<TForm> child(NewForm<TForm>(nullptr));
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(L"Child");
    Settle();
    // The child's window belongs to the client window and not to the main form itself. No Show is
    // called for the child: taking the MDI child style is enough for it to appear and become the
    // active one.
    EXPECT_EQ(GetParent(child->Handle()), main->ClientHandle());
    EXPECT_EQ(main->MDIChildCount(), 1);
    EXPECT_EQ(main->MDIChildren(0), child.get());
    EXPECT_EQ(main->ActiveMDIChild(), child.get());
    // With one child, 0 is the only valid index.
    EXPECT_THROW(main->MDIChildren(1), EListError);

    child.reset();
    EXPECT_EQ(main->MDIChildCount(), 0);
}

TEST_F(FormsTest, ComboBoxesTakeAFixedListTypedTextAndOwnerDrawnItems)
{
    TComboBox* list = form->cbList;
    EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCOUNT, 0, 0), 2);
    list->Items()->Add(L"HotelC");
    EXPECT_EQ(SendMessageW(list->Handle(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(list->ItemIndex(), 0);
    list->SetText(L"HotelB");  // a fixed list selects the item with that text
    EXPECT_EQ(list->ItemIndex(), 1);
    // Text that is not in a fixed list clears the selection, so the text reads back as empty and
    // HotelB does not stay selected.
    list->SetText(L"Unknown");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->Text(), L"");

    int changes = 0;
    form->cxCombo->Properties()->OnChange = [&](TObject*) { ++changes; };
    form->cxCombo->SetText(L"Typed Demo");  // the edit style keeps typed text
    EXPECT_EQ(form->cxCombo->Text(), L"Typed Demo");
    EXPECT_EQ(form->cxCombo->ItemIndex(), -1);
    // Windows sends no notification when a program changes the selection, so the test sends the
    // CBN_SELCHANGE that an operator's choice would produce. The single change counted below also
    // shows that SetText above did not count as one.
    SendMessageW(form->cxCombo->Handle(), CB_SETCURSEL, 0, 0);
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(form->cxCombo->ControlId(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(form->cxCombo->Handle()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form->cxCombo->Text(), L"New Demo");

    std::vector<int> drawn;
    form->cbDrawn->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState) {
        auto* combo = static_cast<TComboBox*>(control);
        combo->Canvas()->Brush()->SetColor(clYellow);
        combo->Canvas()->FillRect(rect);
        combo->Canvas()->TextOut(rect.Left + 2, rect.Top, combo->Items()->Strings(index));
        drawn.push_back(index);
    };
    form->cbDrawn->Invalidate();
    Settle();
    // How often the box is drawn is left open. The last item drawn must be number 0, the selected
    // one.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), 0);
}

TEST_F(FormsTest, MemoLinesAndEditTextFollowTheWindows)
{
    form->memo->Lines()->Clear();
    form->memo->Lines()->Add(L"first");
    form->memo->Lines()->Add(L"second");
    // Every line in the window ends with a line break, the last one too, so added text always
    // starts on a line of its own.
    EXPECT_EQ(WindowText(form->memo->Handle()), L"first\r\nsecond\r\n");
    // Text typed into the window comes back as lines.
    SendMessageW(form->memo->Handle(), EM_SETSEL, 0, -1);
    SendMessageW(form->memo->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"one\r\ntwo\r\nthree"));
    EXPECT_EQ(form->memo->Lines()->Count(), 3);
    EXPECT_EQ(form->memo->Lines()->Strings(2), L"three");

    // Lines the program adds go to the end of what the window shows, typed text included, also in
    // a read-only memo, and are no change of the operator's; any other change of the lines shows
    // them anew, as does a text set whole.
    form->memo->SetReadOnly(true);
    int memoChanges = 0;
    // Assigned only now, after the simulated typing, so the zero expected below concerns the
    // program's own changes alone.
    form->memo->OnChange = [&](TObject*) { ++memoChanges; };
    form->memo->Lines()->Add(L"four");
    TStringList more;
    more.Add(L"five");
    more.Add(L"six");
    form->memo->Lines()->AddStrings(more);
    EXPECT_EQ(WindowText(form->memo->Handle()), L"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n");
    EXPECT_EQ(memoChanges, 0);
    // Removing "one" moves the rest up, so index 1 is now "three", and that is the line replaced
    // by "3".
    form->memo->Lines()->Delete(0);
    form->memo->Lines()->SetStrings(1, L"3");
    EXPECT_EQ(WindowText(form->memo->Handle()), L"two\r\n3\r\nfour\r\nfive\r\nsix\r\n");
    // Adding after a full rewrite must go on from the new end of the text, not from a position
    // remembered from before.
    form->memo->Lines()->Add(L"seven");
    EXPECT_EQ(WindowText(form->memo->Handle()), L"two\r\n3\r\nfour\r\nfive\r\nsix\r\nseven\r\n");
    EXPECT_EQ(memoChanges, 0);
    form->memo->SetText(L"two\r\n3x");  // as long as the window's text was, and no line of it
    EXPECT_EQ(WindowText(form->memo->Handle()), L"two\r\n3x\r\n");
    EXPECT_EQ(form->memo->Lines()->Count(), 2);

    int changes = 0;
    form->edFolder->OnChange = [&](TObject*) { ++changes; };
    // Changing the window's text directly makes a single-line edit notify its parent as typing
    // does, so the property follows and the change is reported once.
    SetWindowTextW(form->edFolder->Handle(), L"d:\\backup");
    EXPECT_EQ(form->edFolder->Text(), L"d:\\backup");
    EXPECT_EQ(changes, 1);
    form->edFolder->SetText(L"c:\\");
    EXPECT_EQ(WindowText(form->edFolder->Handle()), L"c:\\");
}

TEST_F(FormsTest, TheTrackBarReportsTheOperatorsMovesOnly)
{
    int changes = 0;
    form->trIcon->Properties()->OnChange = [&](TObject*) { ++changes; };
    // A position beyond the range is held to its end, so both the property and the window show 20.
    // Being set by the program, it is not reported as a change.
    form->trIcon->SetPosition(41);  // beyond the maximum of 20
    EXPECT_EQ(form->trIcon->Position(), 20);
    EXPECT_EQ(SendMessageW(form->trIcon->Handle(), TBM_GETPOS, 0, 0), 20);
    EXPECT_EQ(changes, 0);

    // TBM_SETPOS moves the slider without telling the parent, so the WM_HSCROLL that dragging
    // would cause is sent as well. The control must then take up position 7 and report one change.
    SendMessageW(form->trIcon->Handle(), TBM_SETPOS, TRUE, 7);
    SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 7),
                 reinterpret_cast<LPARAM>(form->trIcon->Handle()));
    EXPECT_EQ(form->trIcon->Position(), 7);
    EXPECT_EQ(changes, 1);
}

TEST_F(FormsTest, LabelsSizeThemselvesAndControlsFollowTheirParentsFont)
{
    int width = form->lblFolder->Width();
    form->lblFolder->SetCaption(L"A much longer caption than before");
    EXPECT_GT(form->lblFolder->Width(), width);
    // Automatic sizing has to be off before the width is set; otherwise the next caption would set
    // the width again and the 30 would be lost.
    form->lblFolder->SetAutoSize(false);
    form->lblFolder->SetWidth(30);
    form->lblFolder->SetCaption(L"Short");
    EXPECT_EQ(form->lblFolder->Width(), 30);

    EXPECT_EQ(form->edFolder->Font()->Name(), L"MS Sans Serif");
    form->Font()->SetName(L"Tahoma");
    EXPECT_EQ(form->pnlFiles->Font()->Name(), L"Tahoma");
    EXPECT_EQ(form->edFolder->Font()->Name(), L"Tahoma");
    // Changing any part of a control's font makes the font its own. It keeps the Tahoma it had at
    // that moment, while cxEdit, whose font was never touched, goes on following the form to
    // Arial.
    form->edFolder->Font()->SetStyle({fsBold});
    form->Font()->SetName(L"Arial");
    EXPECT_EQ(form->edFolder->Font()->Name(), L"Tahoma") << "a font of its own stays";
    EXPECT_EQ(form->cxEdit->Font()->Name(), L"Arial");
}

TEST_F(FormsTest, TheScreenKnowsItsCursorMonitorsAndForms)
{
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    // The cursor belongs to the whole screen object and not to this form, so it is put back to the
    // default.
    Screen->SetCursor(crDefault);
    EXPECT_EQ(Screen->Cursor(), crDefault);

    ASSERT_GE(Screen->MonitorCount(), 1);
    TMonitor* primary = Screen->PrimaryMonitor();
    ASSERT_TRUE(primary);
    EXPECT_TRUE(primary->Primary());
    EXPECT_EQ(primary->Width(), Screen->Width());
    EXPECT_EQ(primary->Height(), Screen->Height());

    bool listed = false;
    // The position in the list is left open; the form only has to be in it.
    for (int i = 0; i < Screen->FormCount(); ++i) listed |= Screen->Forms(i) == form.get();
    EXPECT_TRUE(listed);
    SendMessageW(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Screen->ActiveForm(), form.get());
}

TEST_F(FormsTest, TabOrderAndFocusFollowTheControls)
{
    TPanel* panel = form->pnlFiles;
    EXPECT_EQ(form->edFolder->TabOrder(), 0);
    EXPECT_EQ(form->btnBrowse->TabOrder(), 1);
    // Moving one control to the front pushes the others back by one, so edFolder goes from 0 to 1.
    form->cxEdit->SetTabOrder(0);
    EXPECT_EQ(form->cxEdit->TabOrder(), 0);
    EXPECT_EQ(form->edFolder->TabOrder(), 1);
    // The windows follow, because the dialog manager tabs in window order.
    EXPECT_EQ(GetWindow(panel->Handle(), GW_CHILD), form->cxEdit->Handle());
    // Asks Windows itself for the next control after cxEdit, which confirms that the Tab key would
    // go to edFolder.
    EXPECT_EQ(GetNextDlgTabItem(form->Handle(), form->cxEdit->Handle(), FALSE), form->edFolder->Handle());

    form->edFolder->SetFocus();
    EXPECT_TRUE(form->edFolder->Focused());
    form->btnBrowse->Hide();
    // Focusing a hidden control is an error and is not silently ignored.
    EXPECT_THROW(form->btnBrowse->SetFocus(), EInvalidOperation);
    EXPECT_FALSE(form->gbOptions->TabStop());
    EXPECT_TRUE(GetWindowLongPtrW(form->edFolder->Handle(), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(FormsTest, HelpGoesToTheHelpHandler)
{
    std::vector<std::pair<WORD, intptr_t>> calls;
    Application->OnHelp = [&](WORD command, intptr_t data, bool& callHelp) {
        calls.emplace_back(command, data);
        // Setting this to false tells the application that the request has been dealt with and
        // that no help is to be opened besides. The return value of true is what HelpContext hands
        // back to its caller.
        callHelp = false;
        return true;
    };
    EXPECT_TRUE(Application->HelpContext(5));
    // One request must lead to one call, carrying the context number 5 unchanged as its data.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, HELP_CONTEXT);
    EXPECT_EQ(calls[0].second, 5);
}

}  // namespace
