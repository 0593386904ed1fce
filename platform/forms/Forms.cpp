/*
 * Runs the program's windows: forms, the application object with its message loop, and the screen
 * with its list of forms and monitors. Run takes messages one at a time through HandleMessage,
 * ProcessMessage and DispatchQueuedMessage, and ShowModal runs a nested loop over the same calls
 * until FModalResult is set. Forms enter themselves in Screen when built and take themselves out
 * when destroyed. Application and Screen are shared globals that InitializeForms creates and
 * FinalizeForms deletes, the application first because its forms still need the screen.
 */
#include "Forms.h"

#include "Dialogs.h"
#include "StdCtrls.h"
#include "ModuleRegistry.h"

#include <commctrl.h>

#include <algorithm>

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

// The MDI client numbers its child windows upwards from this id, so menu commands of the frame
// must stay clear of the range.
constexpr UINT MDIFirstChildId = 0xFF00;

}  // namespace

// =============================================================================================
// TTaskWindowsDisabler

TTaskWindowsDisabler::TTaskWindowsDisabler(HWND except) : FExcept(except)
{
    // The enumeration finishes before the call returns, so handing out this from the constructor
    // is sound. It covers the top-level windows of the current thread only.
    EnumThreadWindows(GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(this));
}

TTaskWindowsDisabler::~TTaskWindowsDisabler()
{
    // A window may have been destroyed in the meantime, hence the check before it is enabled
    // again.
    for (HWND wnd : FDisabled)
        if (IsWindow(wnd)) EnableWindow(wnd, TRUE);
}

BOOL CALLBACK TTaskWindowsDisabler::Visit(HWND wnd, LPARAM param)
{
    auto* self = reinterpret_cast<TTaskWindowsDisabler*>(param);
    // Only windows disabled here are remembered. With nested modal forms, the inner disabler thus
    // gives back the outer form alone and leaves the windows that the outer one disabled for it to
    // restore.
    if (wnd != self->FExcept && IsWindowVisible(wnd) && IsWindowEnabled(wnd)) {
        EnableWindow(wnd, FALSE);
        self->FDisabled.push_back(wnd);
    }
    return TRUE;
}

// =============================================================================================
// TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner)
{
    SetParentColor(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    FVisible = false;
    SetBounds(0, 0, 320, 240);
    if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // The controls go while the form is still whole, each taking its window with it.
    DestroyComponents();
    // Screen and Application hold plain pointers to the form, so these are cleared before it is
    // gone.
    if (Screen) {
        Screen->RemoveForm(this);
        if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
    }
    if (Application && Application->FMainForm == this) Application->FMainForm = nullptr;
    // Called while the object is still a TCustomForm; a call from the base destructor could no
    // longer reach this class's handling of MDI children.
    DestroyHandle();
}

void TCustomForm::DoCreate()
{
    if (FCreated) return;
    // Set before the handler runs, so OnCreate is called at most once, even if it leads back here
    // or throws.
    FCreated = true;
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        ApplicationHandleException(this);
    }
}

void TCustomForm::DoDestroy()
{
    if (FDestroyed) return;
    FDestroyed = true;
    if (!OnDestroy) return;
    try {
        OnDestroy(this);
    } catch (...) {
        ApplicationHandleException(this);
    }
}

// The way to end a form: OnDestroy runs while the object is still complete, including its derived
// part. A bare delete skips that event.
void FreeForm(TCustomForm* form)
{
    if (!form) return;
    form->DoDestroy();
    delete form;
}

void TCustomForm::SetFormStyle(TFormStyle value)
{
    if (value == FFormStyle) return;
    // Tested before anything is changed, so a refused style leaves the form as it was. An MDI
    // child needs a main form of style fsMDIForm to live in.
    if (value == fsMDIChild &&
        (!Application || !Application->MainForm() || Application->MainForm()->FormStyle() != fsMDIForm))
        throw EInvalidOperation(L"Cannot create form. No MDI forms are currently active");
    FFormStyle = value;
    if (value == fsMDIChild) FVisible = true;  // MDI children exist only visible
    RecreateWnd();
    if (value == fsMDIChild) HandleNeeded();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The border is expressed in window styles chosen at creation, so a new value needs a new
    // window.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value)
{
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    RecreateWnd();
}

TWindowState TCustomForm::WindowState() const
{
    // The user can minimize or maximize the window directly, so the live window is asked; the
    // stored value counts only while there is none.
    if (HWND wnd = HandleIfAllocated()) {
        if (IsIconic(wnd)) return wsMinimized;
        if (IsZoomed(wnd)) return wsMaximized;
        return wsNormal;
    }
    return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState value)
{
    FWindowState = value;
    // For a hidden form the value is merely stored, and VisibleChanged applies it when the form is
    // shown.
    if (HandleAllocated() && Visible())
        ShowWindow(HandleIfAllocated(), value == wsMaximized   ? SW_MAXIMIZE
                                        : value == wsMinimized ? SW_MINIMIZE
                                                               : SW_RESTORE);
}

// CreateParams and NonClientMargins both take their styles from here, so sizes worked out before
// the window exists match the frame it will get.
void TCustomForm::StylesFor(DWORD& style, DWORD& exStyle) const
{
    exStyle = WS_EX_CONTROLPARENT;
    switch (FBorderStyle) {
        case bsNone: style = WS_POPUP; break;
        case bsSingle: style = WS_CAPTION | WS_BORDER; break;
        case bsSizeable: style = WS_CAPTION | WS_THICKFRAME; break;
        case bsDialog:
            style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
            exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
        case bsToolWindow:
            style = WS_CAPTION;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case bsSizeToolWin:
            style = WS_CAPTION | WS_THICKFRAME;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    // The minimize and maximize boxes need WS_SYSMENU, so without biSystemMenu they are left out
    // too. A bsSizeable form with all three icons gets caption, thick frame, system menu and both
    // boxes.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
        }
    }
    style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (FFormStyle == fsStayOnTop) exStyle |= WS_EX_TOPMOST;
    if (FFormStyle == fsMDIChild) {
        style |= WS_CHILD;
        // WS_CHILD and WS_POPUP exclude each other, and bsNone and bsDialog have set the latter.
        style &= ~static_cast<DWORD>(WS_POPUP);
        exStyle |= WS_EX_MDICHILD;
    }
}

TRect TCustomForm::NonClientMargins() const
{
    DWORD style = 0, exStyle = 0;
    StylesFor(style, exStyle);
    RECT r{0, 0, 0, 0};
    // Growing an empty rectangle yields the frame alone: a result of (-8, -31, 8, 8) means margins
    // of 8 left, 31 top, 8 right and 8 bottom. FALSE says that no menu bar is counted.
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return {-r.left, -r.top, r.right, r.bottom};
}

TRect TCustomForm::ClientRect() const
{
    // Without a window the client size is estimated from the outer size and the margins, and never
    // goes below zero.
    if (HandleAllocated()) return TWinControl::ClientRect();
    TRect m = NonClientMargins();
    return Rect(0, 0, std::max(0, FWidth - m.Left - m.Right), std::max(0, FHeight - m.Top - m.Bottom));
}

void TCustomForm::SetClientWidth(int value)
{
    TRect m = NonClientMargins();
    if (HandleAllocated()) {
        RECT w{}, c{};
        GetWindowRect(HandleIfAllocated(), &w);
        GetClientRect(HandleIfAllocated(), &c);
        // The real frame is the window's width less the client's. With a window of 336, a client
        // area of 320 and a wanted 400, the new width is 400 + 336 - 320 = 416.
        SetWidth(value + (w.right - w.left) - c.right);
    } else {
        SetWidth(value + m.Left + m.Right);
    }
}

void TCustomForm::SetClientHeight(int value)
{
    TRect m = NonClientMargins();
    if (HandleAllocated()) {
        RECT w{}, c{};
        GetWindowRect(HandleIfAllocated(), &w);
        GetClientRect(HandleIfAllocated(), &c);
        SetHeight(value + (w.bottom - w.top) - c.bottom);
    } else {
        SetHeight(value + m.Top + m.Bottom);
    }
}

void TCustomForm::CreateParams(TCreateParams& Params)
{
    Params.ClassName = ClassName();
    Params.ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    StylesFor(Params.Style, Params.ExStyle);
    if (!Enabled()) Params.Style |= WS_DISABLED;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    if (FFormStyle == fsMDIChild) {
        // An MDI child's parent is the main form's MDI client window, not the main form itself.
        // SetFormStyle has checked that there is such a main form.
        Params.WndParent = Application->MainForm()->ClientHandle();
        if (Visible()) Params.Style |= WS_VISIBLE;
    } else if (Application) {
        // Forms are owned by the application's hidden window; the main form keeps a taskbar button.
        Params.WndParent = Application->Handle();
        // A form created before there is a main form counts as one here.
        if (!Application->MainForm() || Application->MainForm() == this) Params.ExStyle |= WS_EX_APPWINDOW;
    }
}

void TCustomForm::CreateWnd()
{
    TWinControl::CreateWnd();
    // The MDI client is a child of the form's window, so it can be made only after the base class
    // has created that. Until then FClientHandle is null.
    if (FFormStyle == fsMDIForm) {
        CLIENTCREATESTRUCT ccs{nullptr, MDIFirstChildId};
        RECT r{};
        GetClientRect(HandleIfAllocated(), &r);
        FClientHandle = CreateWindowExW(
            WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
            0, 0, r.right, r.bottom, HandleIfAllocated(), nullptr, GetModuleHandleW(nullptr), &ccs);
        if (!FClientHandle) RaiseLastOSError();
    }
}

void TCustomForm::DestroyHandle()
{
    HWND wnd = HandleIfAllocated();
    if (!wnd) return;
    // The MDI client goes down with its parent window, so only the handle has to be forgotten.
    FClientHandle = nullptr;
    if (FFormStyle == fsMDIChild) {
        // The client is looked up before the form lets go of its window. An MDI child must be
        // ended by WM_MDIDESTROY rather than DestroyWindow, so that the client can keep its own
        // records right.
        HWND client = GetParent(wnd);
        TWinControl::DetachWindow();
        SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(wnd), 0);
        return;
    }
    TWinControl::DestroyHandle();
}

WNDPROC TCustomForm::DefaultWindowProcedure() const
{
    // MDI children need their own default procedure for activation, maximizing and the system
    // menu.
    return FFormStyle == fsMDIChild ? DefMDIChildProcW : DefWindowProcW;
}

void TCustomForm::DefaultHandler(TMessage& Message)
{
    if (FFormStyle == fsMDIForm && HandleAllocated()) {
        // A frame window's default procedure also has to know the MDI client, to which it passes
        // on activation and window commands.
        Message.Result = DefFrameProcW(HandleIfAllocated(), FClientHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    TWinControl::DefaultHandler(Message);
}

void TCustomForm::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
        case WM_CLOSE:
            // The message stops here, because the default handling would destroy the window
            // without asking the form.
            Close();
            Message.Result = 0;
            return;
        case WM_ACTIVATE:
            // Recorded before CM_ACTIVATE, so an OnActivate handler already finds this form as the
            // active one.
            if (Screen && LOWORD(Message.WParam) != WA_INACTIVE) Screen->FActiveForm = this;
            Perform(LOWORD(Message.WParam) == WA_INACTIVE ? CM_DEACTIVATE : CM_ACTIVATE);
            DefaultHandler(Message);
            // The default handling puts the focus on the form's own window, so the focus moves on
            // to the remembered control only afterwards.
            if (LOWORD(Message.WParam) != WA_INACTIVE && FActiveControl && FActiveControl->HandleAllocated() &&
                FActiveControl->CanFocus())
                ::SetFocus(FActiveControl->HandleIfAllocated());
            return;
        case WM_MDIACTIVATE:
            DefaultHandler(Message);
            // LParam names the child being activated. Both the child that loses activation and the
            // one that gains it get this message, and each works out its part by comparing that
            // handle with its own.
            if (FFormStyle == fsMDIChild)
                Perform(reinterpret_cast<HWND>(Message.LParam) == HandleIfAllocated() ? CM_ACTIVATE : CM_DEACTIVATE);
            return;
        case WM_SHOWWINDOW: DefaultHandler(Message); return;
        case CM_RELEASE:
            FreeForm(this);  // nothing of the form is touched after this
            return;
        case WM_COMMAND: {
            // Enter and Escape reach the form as IDOK and IDCANCEL: its default or cancel button answers.
            WORD id = LOWORD(Message.WParam);
            // A notification from a control carries its window in LParam and goes on to the normal
            // handling, even if its id happens to equal IDOK or IDCANCEL.
            bool fromOwnControl = Message.LParam && FindControl(reinterpret_cast<HWND>(Message.LParam));
            if (!fromOwnControl && (id == IDOK || id == IDCANCEL)) {
                if (TButton* button = FindDialogButton(this, id == IDCANCEL)) {
                    // A disabled or hidden button is not clicked, but the key is still used up.
                    if (button->Enabled() && button->Visible()) button->Click();
                    Message.Result = 0;
                    return;
                }
            }
            break;
        }
    }
    TWinControl::WndProc(Message);
}

// Searches depth first in the order of the controls and returns the first match, so a button
// within an earlier panel wins over a later one on the form itself.
TButton* TCustomForm::FindDialogButton(TWinControl* parent, bool cancel)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* control = parent->Controls(i);
        if (auto* button = dynamic_cast<TButton*>(control); button && (cancel ? button->Cancel() : button->Default()))
            return button;
        if (auto* container = dynamic_cast<TWinControl*>(control))
            if (TButton* found = FindDialogButton(container, cancel)) return found;
    }
    return nullptr;
}

void TCustomForm::PaintWindow(HDC dc)
{
    if (!OnPaint) return;
    // The canvas draws on dc for this scope only. Font and brush are set again at every painting,
    // so OnPaint starts from the form's current look, whatever the last handler left behind.
    TCanvasDCGuard attach(FCanvas, dc);
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    OnPaint(this);
}

void TCustomForm::WMSize(TMessage& Message)
{
    TWinControl::WMSize(Message);
    if (OnResize) OnResize(this);
}

void TCustomForm::CMActivate(TMessage& Message)
{
    if (OnActivate) OnActivate(this);
    Message.Result = 0;
}

void TCustomForm::CMDeactivate(TMessage& Message)
{
    if (OnDeactivate) OnDeactivate(this);
    Message.Result = 0;
}

void TCustomForm::BoundsChanged()
{
    // Without a window the bounds simply wait in the fields, and CreateParams passes them on.
    if (HandleAllocated() && !FInBoundsUpdate)
        SetWindowPos(HandleIfAllocated(), nullptr, FLeft, FTop, FWidth, FHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TCustomForm::ApplyPosition()
{
    auto centreOver = [this](const TRect& area) {
        // A form of 320 by 240 on a screen of 1920 by 1080 goes to (800, 420). The area's origin
        // is added because the virtual desktop can start at negative coordinates.
        SetBounds(area.Left + (area.Width() - FWidth) / 2, area.Top + (area.Height() - FHeight) / 2, FWidth, FHeight);
    };
    switch (FPosition) {
        case poScreenCenter:
            centreOver(Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
            break;
        case poDesktopCenter:
            centreOver(Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)));
            break;
        case poMainFormCenter:
        case poOwnerFormCenter: {
            // Without an Application, poMainFormCenter falls back to the owner as well. If neither
            // yields another form, the screen is used below.
            TCustomForm* over = FPosition == poMainFormCenter && Application ? Application->MainForm()
                                                                             : dynamic_cast<TCustomForm*>(Owner());
            if (over && over != this)
                centreOver(over->BoundsRect());
            else
                centreOver(Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
            break;
        }
        default: break;
    }
}

void TCustomForm::Show()
{
    SetVisible(true);
    // Brought to the top of its program's windows; whether it takes the foreground from another
    // program is the system's decision, so a form is never forced there.
    if (HandleAllocated() && FFormStyle != fsMDIChild)
        SetWindowPos(HandleIfAllocated(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::VisibleChanged()
{
    if (Visible()) {
        // The order matters: the window exists and is placed before OnShow runs, and OnShow runs
        // before anything appears, so the handler can still adjust the form unseen. The position
        // is applied at every showing, not just the first.
        HandleNeeded();
        ApplyPosition();
        DoShow();
        int show = FWindowState == wsMaximized   ? SW_SHOWMAXIMIZED
                   : FWindowState == wsMinimized ? SW_SHOWMINIMIZED
                                                 : SW_SHOW;
        ShowWindow(HandleIfAllocated(), show);
    } else {
        // A form that never had a window was never seen, so OnHide is not called.
        if (!HandleAllocated()) return;
        DoHide();
        ShowWindow(HandleIfAllocated(), SW_HIDE);
    }
}

void TCustomForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose) OnClose(this, Action);
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (FFormStyle == fsMDIForm) {
        // The children are asked first, and the first refusal ends the round; the frame's own
        // OnCloseQuery is then not called.
        EnumMDIChildren([&](TCustomForm* child) {
            canClose = child->CloseQuery();
            return canClose;
        });
        if (!canClose) return false;
    }
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    // A modal form is not closed here: the result makes the loop in ShowModal ask the close
    // handlers and leave.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    // This is the answer OnClose may change. By default an MDI child is minimized if it has that
    // icon and otherwise stays, and other forms are hidden.
    TCloseAction action = FFormStyle == fsMDIChild ? (FBorderIcons.Contains(biMinimize) ? caMinimize : caNone) : caHide;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form ends the program, whichever action other than caNone was chosen.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide: Hide(); break;
        case caMinimize: SetWindowState(wsMinimized); break;
        case caFree: Release(); break;
        case caNone: break;
    }
}

TModalResult TCustomForm::ShowModal()
{
    if (Visible() || FModal || FFormStyle == fsMDIChild) throw EInvalidOperation(L"Cannot make a visible window modal");
    HWND previousActive = GetActiveWindow();
    FModal = true;
    FModalResult = mrNone;
    try {
        HandleNeeded();
        // Declared inside the try block, so the other windows are enabled again before Hide runs
        // below, on the normal path and after an exception alike. Hiding the form while they were
        // still disabled would let the system activate another program's window.
        TTaskWindowsDisabler disabler(HandleIfAllocated());
        Show();
        // Messages are handled until something sets FModalResult, as Close does. A refusal by the
        // handlers resets it to mrNone, which keeps the loop going.
        while (FModalResult == mrNone) {
            Application->HandleMessage();
            if (Application->Terminated()) FModalResult = mrCancel;
            if (FModalResult != mrNone) {
                // The close handlers may keep the form open by answering caNone.
                TCloseAction action = caHide;
                bool canClose = true;
                if (OnCloseQuery) OnCloseQuery(this, canClose);
                if (canClose) DoClose(action);
                if (!canClose || action == caNone) FModalResult = mrNone;
            }
        }
    } catch (...) {
        FModal = false;
        Hide();
        throw;
    }
    FModal = false;
    Hide();
    if (previousActive && IsWindow(previousActive)) SetActiveWindow(previousActive);
    return FModalResult;
}

// Freeing is put off by a posted message, so a form can release itself from its own event
// handlers. Without a window it is freed at once, so callers shouldn't touch the form after this
// call.
void TCustomForm::Release()
{
    if (HWND wnd = HandleIfAllocated())
        PostMessageW(wnd, CM_RELEASE, 0, 0);
    else
        FreeForm(this);
}

bool TCustomForm::Active() const
{
    // The active window is a top-level one, so an MDI child can't be it and is compared with the
    // active child of the main form instead.
    HWND wnd = HandleIfAllocated();
    return wnd && (GetActiveWindow() == wnd || (FFormStyle == fsMDIChild && Application && Application->MainForm() &&
                                                Application->MainForm()->ActiveMDIChild() == this));
}

void TCustomForm::SetFocus()
{
    if (!Visible() || !Enabled()) throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
    SetActiveWindow(Handle());
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    // The control is remembered even if it can't take the focus now; WM_ACTIVATE tries again when
    // the form is activated.
    FActiveControl = control;
    if (control && Active() && control->CanFocus()) control->SetFocus();
}

void TCustomForm::EnumMDIChildren(const std::function<bool(TCustomForm*)>& visit) const
{
    if (!FClientHandle) return;
    // Goes from the topmost child down, passing over client windows that are not forms. The next
    // window is looked up from the current one after the visit, so visit must not destroy the
    // child it is given.
    for (HWND child = GetWindow(FClientHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* form = dynamic_cast<TCustomForm*>(FindControl(child));
        if (form && form->FFormStyle == fsMDIChild && !visit(form)) return;
    }
}

int TCustomForm::MDIChildCount() const
{
    int count = 0;
    EnumMDIChildren([&](TCustomForm*) {
        ++count;
        return true;
    });
    return count;
}

TCustomForm* TCustomForm::MDIChildren(int index) const
{
    TCustomForm* found = nullptr;
    int i = 0;
    EnumMDIChildren([&](TCustomForm* child) {
        // The index follows the stacking order, so 0 is the topmost child and activating another
        // one shifts the numbers. A negative or too large index never matches and ends in
        // EListError.
        if (i++ == index) found = child;
        return found == nullptr;
    });
    if (!found) throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return found;
}

TCustomForm* TCustomForm::ActiveMDIChild() const
{
    if (!FClientHandle) return nullptr;
    auto wnd = reinterpret_cast<HWND>(SendMessageW(FClientHandle, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<TCustomForm*>(FindControl(wnd));
}

// =============================================================================================
// TApplication

namespace {

LRESULT CALLBACK ApplicationWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == CM_INVOKE) {
        // Work posted to the loop: a heap-held function that is freed after it ran.
        std::unique_ptr<std::function<void()>> work(reinterpret_cast<std::function<void()>*>(lParam));
        // Caught here because an exception must not pass through the system code that called this
        // procedure.
        try {
            (*work)();
        } catch (...) {
            ApplicationHandleException(Application);
        }
        return 0;
    }
    return DefWindowProcW(wnd, msg, wParam, lParam);
}

}  // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ApplicationWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TApplication";
    // The class may already be registered from an earlier TApplication in the same process, which
    // is no error.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) RaiseLastOSError();
    // This window is never shown. It owns the forms and receives the work posted by Invoke.
    FHandle.Reset(CreateWindowExW(WS_EX_TOOLWINDOW, L"TApplication", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!FHandle) RaiseLastOSError();
    // The title starts as the program's file name without extension, so "Tool.exe" gives "Tool".
    FTitle = ChangeFileExt(ExtractFileName(ExeName()), L"");
}

TApplication::~TApplication()
{
    // Work still queued is freed unrun.
    MSG msg;
    while (FHandle && PeekMessageW(&msg, FHandle.Get(), CM_INVOKE, CM_INVOKE, PM_REMOVE))
        delete reinterpret_cast<std::function<void()>*>(msg.lParam);
    // Forms hear of their end (OnDestroy) before they go, the last created first.
    while (ComponentCount() > 0) {
        // The count is read anew each time round, since freeing one component may take others with
        // it.
        TComponent* last = Components(ComponentCount() - 1);
        if (auto* form = dynamic_cast<TCustomForm*>(last))
            FreeForm(form);
        else
            delete last;
    }
}

void TApplication::Initialize()
{
    if (FInitialized) return;
    FInitialized = true;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

String TApplication::ExeName() const
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return String(buffer, n);
}

void TApplication::Run()
{
    if (!FMainForm) return;
    if (FShowMainForm) {
        try {
            FMainForm->Show();
        } catch (...) {
            HandleException(this);
        }
    }
    // The try block is inside the loop, so an exception from one message is reported and the next
    // message is still handled.
    while (!FTerminated) {
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::Terminate()
{
    // The flag ends the loops, and the quit message wakes a loop that is sitting in WaitMessage.
    FTerminated = true;
    PostQuitMessage(0);
}

bool TApplication::ProcessMessage(MSG& msg)
{
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    // WM_QUIT is taken from the queue just once, so it is kept as a flag that nested loops and the
    // outer one can all see. It counts as a handled message.
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    DispatchQueuedMessage(msg);
    return true;
}

void TApplication::DispatchQueuedMessage(MSG& msg)
{
    // MDI shortcuts such as Ctrl+F4 get the first chance, then dialog keys, and only what is left
    // is translated and dispatched. A message used up on the way must not be dispatched again.
    if (FMainForm && FMainForm->FormStyle() == fsMDIForm && FMainForm->ClientHandle() &&
        TranslateMDISysAccel(FMainForm->ClientHandle(), &msg))
        return;
    // Tab, arrows, Enter and Escape move between the controls of the form that has the message.
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // The root is the top-level window, so for a control on an MDI child it is the frame. The
        // lookup keeps dialog handling away from windows that belong to no control.
        HWND top = GetAncestor(msg.hwnd, GA_ROOT);
        if (top && TWinControl::FindControl(top) && IsDialogMessageW(top, &msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Empties the queue without waiting. Event handlers run from within this call, so a caller must
// expect its own code to be entered again.
void TApplication::ProcessMessages()
{
    MSG msg;
    while (ProcessMessage(msg)) {
    }
}

void TApplication::HandleMessage()
{
    MSG msg;
    // Waits only when the queue was empty and returns without handling what arrived, so callers
    // check their end condition and call again.
    if (!ProcessMessage(msg)) WaitMessage();
}

void TApplication::Invoke(std::function<void()> work)
{
    // The message carries ownership of the function: ApplicationWndProc frees it after running it,
    // and the destructor frees what is still queued. If posting fails nobody will receive it, so
    // it is deleted here.
    auto* queued = new std::function<void()>(std::move(work));
    if (!PostMessageW(Handle(), CM_INVOKE, 0, reinterpret_cast<LPARAM>(queued))) {
        delete queued;
        RaiseLastOSError();
    }
}

bool TApplication::HelpCommand(WORD command, intptr_t data)
{
    bool callHelp = true;
    bool result = false;
    // OnHelp can clear callHelp to say it dealt with the request, and its answer is then the
    // result. Otherwise WinHelpW is called if a help file is set, and its result replaces the
    // handler's.
    if (OnHelp) result = OnHelp(command, data, callHelp);
    if (callHelp && !FHelpFile.empty()) {
        HWND owner = FMainForm && FMainForm->HandleAllocated() ? FMainForm->HandleIfAllocated() : Handle();
        result = WinHelpW(owner, FHelpFile.c_str(), command, static_cast<ULONG_PTR>(data));
    }
    return result;
}

bool TApplication::HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

namespace {
TApplicationExceptionReporter ExceptionReporter;
}  // namespace

void SetApplicationExceptionReporter(TApplicationExceptionReporter reporter)
{
    ExceptionReporter = std::move(reporter);
}

// Must be called from within a catch block, since the bare throw below raises the current
// exception again to find its type; with none active the program would be terminated. EAbort is
// dropped silently, and other kinds are brought into an Exception for report.
void TApplication::HandleException(TObject* Sender)
{
    auto report = [&](Exception& e) {
        try {
            // The reporter is asked first, and true from it ends the matter, so neither
            // OnException nor the message box follows.
            if (ExceptionReporter && ExceptionReporter(e)) return;
        } catch (...) {
            // A failing reporter leaves the exception to the usual handling.
        }
        try {
            if (OnException)
                OnException(Sender, e);
            else
                ShowException(e);
        } catch (...) {
            // A failing handler must not unwind through the message loop's system frames.
        }
    };
    try {
        throw;
    } catch (EAbort&) {
    } catch (Exception& e) {
        report(e);
    } catch (std::exception& e) {
        Exception wrapped(Utf8ToString(e.what()));
        report(wrapped);
    } catch (...) {
        Exception wrapped(L"Unknown exception");
        report(wrapped);
    }
}

void TApplication::ShowException(const Exception& E)
{
    String message = E.Message();
    // Adds a full stop by comparing character codes: "File not found" gets one, while texts ending
    // in "." or "!" stay as they are, because those codes are not above that of the point.
    if (!message.empty() && message.back() > L'.') message += L'.';
    MessageBox(message, FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const String& Text, const String& Caption, UINT Flags)
{
    return ShowMessageBox(Text, Caption, Flags);
}

// =============================================================================================
// TScreen

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

void TScreen::SetCursor(TCursor value)
{
    FCursor = value;
    // crDefault has no shape of its own at screen level and is shown as the arrow; crNone hides
    // the pointer by setting a null cursor.
    HCURSOR cursor = CursorHandle(value == crDefault ? crArrow : value);
    if (value != crNone)
        ::SetCursor(cursor);
    else
        ::SetCursor(nullptr);
}

TRect TScreen::WorkAreaRect() const
{
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return TRect::FromRECT(r);
}

int TScreen::PixelsPerInch() const
{
    // A null window stands for the whole screen.
    TWindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

void TScreen::RefreshMonitors()
{
    // This frees the old TMonitor objects, so pointers from earlier calls to Monitors or
    // PrimaryMonitor end here.
    FMonitors.clear();
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM param) -> BOOL {
            auto* self = reinterpret_cast<TScreen*>(param);
            MONITORINFO info{};
            info.cbSize = sizeof info;
            GetMonitorInfoW(monitor, &info);
            auto m = std::make_unique<TMonitor>();
            m->FHandle = monitor;
            // Numbered by the count so far, so the number equals the index in the list.
            m->FNum = static_cast<int>(self->FMonitors.size());
            m->FBounds = TRect::FromRECT(info.rcMonitor);
            m->FWorkarea = TRect::FromRECT(info.rcWork);
            m->FPrimary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
            self->FMonitors.push_back(std::move(m));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

int TScreen::MonitorCount()
{
    RefreshMonitors();
    return static_cast<int>(FMonitors.size());
}

TMonitor* TScreen::Monitors(int index)
{
    // Uses the list as it stands and fills it only when empty. A loop that calls MonitorCount once
    // and then goes through the indexes therefore sees one consistent list.
    if (FMonitors.empty()) RefreshMonitors();
    if (index < 0 || index >= static_cast<int>(FMonitors.size()))
        throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return FMonitors[index].get();
}

TMonitor* TScreen::PrimaryMonitor()
{
    RefreshMonitors();
    for (auto& m : FMonitors)
        if (m->Primary()) return m.get();
    // Falls back to the first monitor if none is marked primary, and to null if there is none at
    // all.
    return FMonitors.empty() ? nullptr : FMonitors.front().get();
}

void TScreen::RemoveForm(TCustomForm* form)
{
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
}

// =============================================================================================

void InitializeForms()
{
    // Existing objects are kept, so a second call creates nothing new.
    if (!Application) {
        Application = new TApplication(nullptr);
        Application->Initialize();
    }
    if (!Screen) Screen = new TScreen(nullptr);
    SetProcessMessagesHook([] {
        if (Application) Application->ProcessMessages();
    });
}

void FinalizeForms()
{
    // The hook goes first, so nothing calls into an application that is being destroyed. The
    // globals are cleared only after each delete, because form destructors still use Application
    // and Screen.
    SetProcessMessagesHook(nullptr);
    delete Application;  // frees the forms it owns
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
}

namespace {
// Constructed during static initialization, this hands the two functions to the module registry,
// so nothing here calls them directly.
const TModuleRegistration registration(TModulePlace::Forms, &InitializeForms, &FinalizeForms);
}
