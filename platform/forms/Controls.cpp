/*
 * Builds the control layer on Win32 windows: a control without a window paints and takes the mouse
 * through its parent, while a windowed one turns the messages of its HWND into method calls and
 * events. StaticWndProc finds the object by a window property and calls its WndProc, which sorts
 * messages into reflected notifications, painting, focus, size and mouse input. Many setters store
 * a value and then call a hook such as BoundsChanged, which passes it to the window if one exists.
 * Windows can be destroyed and made again, so the fields must hold what creation needs.
 */
#include "Controls.h"

#include "Forms.h"

#include <algorithm>
#include <set>

namespace {

// The window property that holds the object pointer. FindControl reads it, and DetachWindow
// removes it, after which messages no longer reach the object.
constexpr wchar_t ControlProperty[] = L"QvControl";

// The control whose window of the layer's own class is being created: its first message
// (which may come before WM_NCCREATE) links the window to it.
thread_local TWinControl* CreationControl = nullptr;

// Gives each windowed control its own number, by which a WM_MEASUREITEM finds its control.
int NextControlId = 100;

// Registers a window class on the first request for its name. Later calls return at the lookup, so
// the class style of the first call stays in force for that name.
void RegisterOwnClass(const String& name, UINT classStyle)
{
    static std::set<String> registered;
    if (registered.count(name)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = TWinControl::StaticWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name.c_str();
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) RaiseLastOSError();
    registered.insert(name);
}

bool IsMouseMessage(UINT msg)
{
    return msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_MBUTTONDOWN || msg == WM_MBUTTONUP;
}

TShiftState ShiftFromKeys(WPARAM keys)
{
    TShiftState shift = SetFromFlags<TShiftStateItem>(static_cast<UINT>(keys), {{MK_SHIFT, ssShift},
                                                                                {MK_CONTROL, ssCtrl},
                                                                                {MK_LBUTTON, ssLeft},
                                                                                {MK_RBUTTON, ssRight},
                                                                                {MK_MBUTTON, ssMiddle}});
    // The key flags of a mouse message have no bit for Alt, so it is read from the keyboard state,
    // where a negative result means the key is down.
    if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
    return shift;
}

// Notifications a parent passes back to the child control that sent them.
bool IsReflectedNotification(UINT msg)
{
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: return true;
        default: return false;
    }
}

// The halves are read as signed numbers: while the mouse is captured it can be left of or above
// the client area, and 0xFFFF has to become -1, not 65535.
TPoint PointFromLParam(LPARAM lp) { return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}; }

// The reverse of PointFromLParam: -1 is packed as 0xFFFF and reads back as -1.
LPARAM LParamFromPoint(TPoint p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.X)), static_cast<WORD>(static_cast<short>(p.Y)));
}

}  // namespace

// Answers null for a cursor that is not listed, which makes WMSetCursor leave the choice to the
// default handler.
HCURSOR CursorHandle(TCursor cursor)
{
    const wchar_t* id = nullptr;
    switch (cursor) {
        case crArrow: id = IDC_ARROW; break;
        case crCross: id = IDC_CROSS; break;
        case crIBeam: id = IDC_IBEAM; break;
        case crSizeNESW: id = IDC_SIZENESW; break;
        case crSizeNS: id = IDC_SIZENS; break;
        case crSizeNWSE: id = IDC_SIZENWSE; break;
        case crSizeWE: id = IDC_SIZEWE; break;
        case crUpArrow: id = IDC_UPARROW; break;
        case crHourGlass: id = IDC_WAIT; break;
        case crNo: id = IDC_NO; break;
        case crAppStart: id = IDC_APPSTARTING; break;
        case crHelp: id = IDC_HELP; break;
        case crHandPoint: id = IDC_HAND; break;
        case crSizeAll: id = IDC_SIZEALL; break;
        default: return nullptr;
    }
    return LoadCursorW(nullptr, id);
}

void ApplicationHandleException(TObject* Sender)
{
    if (Application) {
        Application->HandleException(Sender);
    }
}

// =============================================================================================
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    // A font change made from outside ends the link to the parent's font. One copied from the
    // parent runs while FUpdatingFromParent is set and keeps the link.
    FFont.OnChange = [this] {
        if (!FUpdatingFromParent) FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    // From here on a font change must not call back into the object. The parent then drops its
    // pointer to this control.
    FFont.OnChange = nullptr;
    if (FParent) FParent->RemoveControl(this);
}

void TControl::ApplyArgs(const TControlArgs& args)
{
    if (!args.Name.empty()) SetName(args.Name);
    FText = args.Caption;
    FVisible = args.Visible;
    FEnabled = args.Enabled;
    FAlign = args.Align;
    // A width or height of zero or less keeps the size set before, such as the 150 by 45 of a
    // track bar.
    SetBounds(args.Left, args.Top, args.Width > 0 ? args.Width : FWidth, args.Height > 0 ? args.Height : FHeight);
    // The parent comes last because InsertControl may create the window at once, and creation
    // reads the text, bounds and flags stored above.
    if (args.Parent) SetParent(args.Parent);
}

// Moves the control from one parent to another; null just takes it out. Leaving the old parent
// destroys the control's window. Font and color are inherited before InsertControl, so a window
// created there starts with them.
void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent) return;
    if (AParent == this) throw EInvalidOperation(L"A control cannot have itself as its parent");
    if (FParent) FParent->RemoveControl(this);
    FParent = AParent;
    if (FParent) {
        if (FParentFont) ParentFontChanged(FParent->FFont);
        if (FParentColor) ParentColorChanged(FParent->FColor);
        FParent->InsertControl(this);
    }
}

// Climbs to the topmost control and answers null when that is not a form. A form without a parent
// answers itself.
TCustomForm* TControl::GetParentForm() const
{
    const TControl* c = this;
    while (c->FParent) c = c->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    TRect old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged();
    // No window moves along with a control that has none, so both the area it leaves and the area
    // it now covers are marked for repainting on the parent.
    if (FParent && FParent->HandleAllocated() && !dynamic_cast<TWinControl*>(this)) {
        RECT r = old.ToRECT();
        InvalidateRect(FParent->HandleIfAllocated(), &r, TRUE);
        Invalidate();
    }
    // AlignControls itself moves aligned children through SetBounds; its FAligning flag stops that
    // from starting another round.
    if (FParent && FAlign != alNone) FParent->AlignControls();
}

TRect TControl::ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

// Keeps the difference between outer and client size: with a width of 200 and a client width of
// 184, asking for 300 sets the width to 200 - 184 + 300 = 316.
void TControl::SetClientWidth(int value) { SetWidth(FWidth - ClientWidth() + value); }
void TControl::SetClientHeight(int value) { SetHeight(FHeight - ClientHeight() + value); }

// Adds up offsets until an ancestor with a window answers in screen coordinates. While no ancestor
// has a window, the sum is relative to the topmost control's own Left and Top.
TPoint TControl::ClientOrigin() const
{
    if (!FParent) return {FLeft, FTop};
    TPoint p = FParent->ClientOrigin();
    return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign) return;
    FAlign = value;
    if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    VisibleChanged();
    if (!dynamic_cast<TWinControl*>(this)) {
        // Invalidate does nothing once FVisible is false, so the area of a control being hidden is
        // marked on the parent directly. Windowed controls are shown and hidden in VisibleChanged.
        if (FParent && FParent->HandleAllocated()) {
            RECT r = BoundsRect().ToRECT();
            InvalidateRect(FParent->HandleIfAllocated(), &r, TRUE);
        }
    }
    if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    EnabledChanged();
    Invalidate();
}

void TControl::SetText(const String& value)
{
    // For a control with a window GetText reads the window, so the comparison also sees text the
    // user has typed since FText was stored.
    if (value == GetText()) return;
    FText = value;
    TextChanged();
    Invalidate();
}

void TControl::SetParentFont(bool value)
{
    FParentFont = value;
    if (value && FParent) ParentFontChanged(FParent->FFont);
}

void TControl::ParentFontChanged(const TFont& parentFont)
{
    if (!FParentFont) return;
    FUpdatingFromParent = true;
    FFont.Assign(parentFont);
    FUpdatingFromParent = false;
}

void TControl::SetColor(TColor value)
{
    // The link to the parent ends even if the color stays the same, so a later change of the
    // parent's color does not replace it.
    FParentColor = false;
    if (value == FColor) return;
    FColor = value;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    FParentColor = value;
    if (value && FParent) ParentColorChanged(FParent->FColor);
}

void TControl::ParentColorChanged(TColor parentColor)
{
    if (!FParentColor || parentColor == FColor) return;
    // Stored directly, since SetColor would clear FParentColor and cut the link being followed
    // here.
    FColor = parentColor;
    ColorChanged();
}

void TControl::Invalidate()
{
    if (!FParent || !FParent->HandleAllocated() || !FVisible) return;
    RECT r = BoundsRect().ToRECT();
    InvalidateRect(FParent->HandleIfAllocated(), &r, TRUE);
}

void TControl::Update()
{
    if (FParent) FParent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::BringToFront()
{
    if (!FParent) return;
    // The list order is the paint order, and GraphicControlAt searches from the end, so the last
    // entry is both drawn on top and hit first. The tab order is a separate list and does not
    // change.
    auto& list = FParent->FControls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
        SetWindowPos(self->HandleIfAllocated(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

// Calls WndProc directly, so it also works for a control without a window; the result is 0 unless
// a handler sets it.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

// Raises the mouse events, with positions relative to this control. Answers false just for
// messages that are not about the mouse, whether or not a handler is set.
bool TControl::HandleMouse(TMessage& Message)
{
    if (!IsMouseMessage(Message.Msg)) return false;
    TPoint p = PointFromLParam(Message.LParam);
    TShiftState shift = ShiftFromKeys(Message.WParam);
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            if (OnMouseMove) OnMouseMove(this, shift, p.X, p.Y);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            TMouseButton button = Message.Msg == WM_LBUTTONDOWN   ? mbLeft
                                  : Message.Msg == WM_RBUTTONDOWN ? mbRight
                                                                  : mbMiddle;
            if (button == mbLeft) FMouseDownInside = true;
            if (OnMouseDown) OnMouseDown(this, button, shift, p.X, p.Y);
            break;
        }
        // This message replaces the second press of a double click, so FMouseDownInside stays
        // false and the release that follows raises no further Click.
        case WM_LBUTTONDBLCLK:
            if (OnDblClick) OnDblClick(this);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            TMouseButton button = Message.Msg == WM_LBUTTONUP   ? mbLeft
                                  : Message.Msg == WM_RBUTTONUP ? mbRight
                                                                : mbMiddle;
            // A click needs the left button pressed on the control and released inside it: a
            // release at (-5, 10) raises OnMouseUp but no Click. It is decided before the flag is
            // cleared, and Click runs after OnMouseUp.
            bool click = button == mbLeft && FMouseDownInside && ClientRect().Contains(p);
            if (button == mbLeft) FMouseDownInside = false;
            if (OnMouseUp) OnMouseUp(this, button, shift, p.X, p.Y);
            if (click) Click();
            break;
        }
    }
    return true;
}

void TControl::WndProc(TMessage& Message)
{
    if (FEnabled) HandleMouse(Message);
}

// =============================================================================================
// TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FControlId(NextControlId++)
{
    FBrush.SetColor(Color());
}

// The window goes first, while the fields its teardown reads still exist. Children are unlinked,
// not deleted; with FParent null, their destructors do not call back into this object.
TWinControl::~TWinControl()
{
    DestroyHandle();
    for (TControl* child : FControls) child->FParent = nullptr;
    FControls.clear();
    FTabList.clear();
}

TWinControl* TWinControl::FindControl(HWND wnd)
{
    return wnd ? static_cast<TWinControl*>(GetPropW(wnd, ControlProperty)) : nullptr;
}

LRESULT CALLBACK TWinControl::StaticWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWinControl* control = FindControl(wnd);
    // Cleared at the first message, so a window that is created while this message is handled is
    // not linked to the same control.
    if (!control && CreationControl) {
        control = CreationControl;
        CreationControl = nullptr;
        control->FHandle = wnd;
        SetPropW(wnd, ControlProperty, control);
    }
    // Also serves a window of an own class after DetachWindow, when the property is gone but the
    // window still has this procedure.
    if (!control) return DefWindowProcW(wnd, msg, wParam, lParam);
    TMessage m{msg, wParam, lParam, 0};
    try {
        control->WndProc(m);
    } catch (...) {
        // Nothing may unwind through the system's frames: the application's handler takes it.
        ApplicationHandleException(control);
    }
    return m.Result;
}

HWND TWinControl::Handle()
{
    if (!FHandle) {
        if (Parent()) Parent()->HandleNeeded();  // creating the parent creates its children
        if (!FHandle) CreateHandle();
    }
    return FHandle;
}

// Fills the creation data for a child window from the fields; a descendant calls it first and then
// changes what differs, as TTrackBar does. Asking the parent for its handle creates the parent's
// window if need be.
void TWinControl::CreateParams(TCreateParams& Params)
{
    Params.ClassName = ClassName();
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible()) Params.Style |= WS_VISIBLE;
    if (!Enabled()) Params.Style |= WS_DISABLED;
    if (FTabStop) Params.Style |= WS_TABSTOP;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    if (Parent()) Params.WndParent = Parent()->Handle();
    // For a child window this argument carries the control's id instead of a menu.
    Params.Menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(FControlId));
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) && !params.WndParent)
        throw EInvalidOperation(Format(L"Control '%s' has no parent window", {Name()}));
    // A window of an own class is linked by its first message, so the control sees the messages
    // sent during creation. A system class brings its own procedure and is linked after creation;
    // its earlier messages do not pass through WndProc.
    FOwnClass = !params.SystemClass;
    if (FOwnClass) {
        RegisterOwnClass(params.ClassName, params.ClassStyle);
        FDefWndProc = DefaultWindowProcedure();
        CreationControl = this;
    }
    HWND wnd = CreateWindowExW(params.ExStyle, params.ClassName.c_str(), FText.c_str(), params.Style, params.X,
                               params.Y, params.Width, params.Height, params.WndParent, params.Menu,
                               GetModuleHandleW(nullptr), params.Param);
    // Creation can fail before a message arrives; a pointer left behind would link the next
    // unknown window to this control.
    CreationControl = nullptr;
    if (!wnd) {
        FHandle = nullptr;
        RaiseLastOSError();
    }
    // StaticWndProc takes the place of the system's procedure, which is kept in FDefWndProc so
    // that DefaultHandler can call it and DetachWindow can put it back.
    if (!FOwnClass) {
        FHandle = wnd;
        SetPropW(wnd, ControlProperty, this);
        FDefWndProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::StaticWndProc)));
    }
    // A new window does not know the control's font. It is sent before InitializeWindow, so that
    // hook can count on it.
    SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), FALSE);
    InitializeWindow();
}

WNDPROC TWinControl::DefaultWindowProcedure() const { return DefWindowProcW; }

// Creates this window and then the missing ones of its windowed children, which repeat this for
// their own. Z-order and alignment follow once the windows exist.
void TWinControl::CreateHandle()
{
    if (FHandle) return;
    CreateWnd();
    // Walks over a copy, because creating a child runs code that may change the list.
    for (TWinControl* child : std::vector<TWinControl*>(FTabList))
        if (!child->FHandle) child->CreateHandle();
    UpdateZOrder();
    AlignControls();
}

// Text the user typed lives in the window, so it is copied to FText, from which CreateWnd fills
// the next window.
void TWinControl::SaveWindowState()
{
    if (FHandle) FText = GetText();
}

// Cuts the links between a tree of controls and their windows without destroying the windows.
// Children go first, since destroying a window takes its child windows along and their controls
// must not keep stale handles.
void TWinControl::DetachWindow()
{
    if (!FHandle) return;
    for (TWinControl* child : FTabList) child->DetachWindow();
    // Must come before FHandle is cleared, because GetText answers from the old FText once there
    // is no handle.
    SaveWindowState();
    RemovePropW(FHandle, ControlProperty);
    if (!FOwnClass && FDefWndProc) SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FDefWndProc));
    FHandle = nullptr;
}

void TWinControl::DestroyHandle()
{
    if (!FHandle) return;
    // DetachWindow clears FHandle, so the handle is kept here for DestroyWindow.
    HWND wnd = FHandle;
    DetachWindow();  // no message of the dying window reaches an object that may be half gone
    DestroyWindow(wnd);
}

// Applies settings that take effect at creation, such as a track bar's orientation. Without a
// window there is nothing to do: the next creation reads the fields. The windows of the children
// are destroyed and made again too.
void TWinControl::RecreateWnd()
{
    if (!FHandle) return;
    DestroyHandle();
    CreateHandle();
}

void TWinControl::InsertControl(TControl* control)
{
    FControls.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(win);
        // A parent with a window gives the child one at once; otherwise the child waits for the
        // parent's CreateHandle.
        if (FHandle) {
            win->CreateHandle();
            UpdateZOrder();
        }
    }
    if (control->Align() != alNone) AlignControls();
    control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control)
{
    // Done while the child still has its parent and bounds, which tell what area to repaint.
    control->Invalidate();
    FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
    // Compared as pointers: a child being destroyed is no longer a TWinControl to dynamic_cast.
    FTabList.erase(std::remove_if(FTabList.begin(), FTabList.end(),
                                  [control](TWinControl* w) { return static_cast<TControl*>(w) == control; }),
                   FTabList.end());
    // Null for a child in its TControl destructor, whose window ~TWinControl has already
    // destroyed.
    if (auto* win = dynamic_cast<TWinControl*>(control)) win->DestroyHandle();
    // Otherwise the next mouse message would go to a control that has left or no longer exists.
    if (FMouseControl == control) FMouseControl = nullptr;
}

// The position among the parent's windowed children, from 0; -1 without a parent.
int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value)
{
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal: moving A to 5 in A, B, C leaves B, C with size 2, so A goes to
    // index 2 and the order is B, C, A.
    value = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
    Parent()->UpdateZOrder();
}

void TWinControl::UpdateZOrder()
{
    // The dialog manager moves the focus in z-order, so the windows follow the tab order.
    HWND after = HWND_TOP;
    for (TWinControl* child : FTabList) {
        if (!child->FHandle) continue;
        SetWindowPos(child->FHandle, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        // The next window is placed behind this one, so the first in the tab order ends up on top.
        after = child->FHandle;
    }
}

void TWinControl::SetTabStop(bool value)
{
    FTabStop = value;
    // Changes the style bit of the live window, so it need not be made again; without a window,
    // CreateParams reads FTabStop later.
    if (FHandle) {
        LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE);
        style = value ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(FHandle, GWL_STYLE, style);
    }
}

// One hidden or disabled ancestor is enough to rule the focus out. A missing window is not, since
// SetFocus creates it.
bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus()
{
    if (!CanFocus()) throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
    ::SetFocus(Handle());
}

TRect TWinControl::ClientRect() const
{
    // Before there is a window its borders are unknown, so the outer size stands in for the client
    // size.
    if (!FHandle) return Rect(0, 0, FWidth, FHeight);
    RECT r{};
    GetClientRect(FHandle, &r);
    return TRect::FromRECT(r);
}

TPoint TWinControl::ClientOrigin() const
{
    if (!FHandle) return TControl::ClientOrigin();
    POINT p{0, 0};
    ::ClientToScreen(FHandle, &p);
    return {p.x, p.y};
}

void TWinControl::Invalidate()
{
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update()
{
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::TextChanged()
{
    if (FHandle) SetWindowTextW(FHandle, FText.c_str());
}

String TWinControl::GetText() const
{
    if (!FHandle) return FText;
    int length = GetWindowTextLengthW(FHandle);
    // One character more leaves room for the terminating zero: for "Hello" the length is 5, the
    // buffer 6, and 5 characters are copied. The text is cut to the copied count because the
    // reported length can be larger than the real one.
    String text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(FHandle, text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(copied, 0)));
    return text;
}

void TWinControl::FontChanged()
{
    if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    // A child that follows the parent's font copies it, and its own FontChanged passes it further
    // down the tree.
    for (TControl* child : FControls) child->ParentFontChanged(*Font());
}

void TWinControl::ColorChanged()
{
    // The brush must have the new color before the repaint, since it fills the background.
    FBrush.SetColor(Color());
    Invalidate();
    for (TControl* child : FControls) child->ParentColorChanged(Color());
}

void TWinControl::VisibleChanged()
{
    // SW_SHOWNA shows the window without activating it, so the focus stays where it is.
    if (FHandle) ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::EnabledChanged()
{
    if (FHandle) EnableWindow(FHandle, Enabled());
}

void TWinControl::BoundsChanged()
{
    // SetWindowPos leads to WM_MOVE and WM_SIZE, whose handlers read back the bounds the window
    // really got.
    if (FHandle && !FInBoundsUpdate)
        SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes over bounds that the user or the system has given the window. The fields are written
// directly, so nothing is sent back to it.
void TWinControl::ReadBoundsFromWindow()
{
    if (!FHandle || FInBoundsUpdate) return;
    RECT r{};
    GetWindowRect(FHandle, &r);
    // A child's position counts from the parent's client area: a window at screen (110, 220) in a
    // client area that starts at (100, 200) gets Left 10 and Top 20. For other windows GetParent
    // may answer the owner, so the style is tested and screen coordinates are kept.
    if (HWND parent = GetParent(FHandle); parent && (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    FInBoundsUpdate = true;
    FLeft = r.left;
    FTop = r.top;
    FWidth = r.right - r.left;
    FHeight = r.bottom - r.top;
    FInBoundsUpdate = false;
}

// Lays out aligned children by shrinking the free rectangle. In a client area of 200 by 100, a top
// control 20 high, a bottom one 10 high and a left one 50 wide leave 150 by 70 at (50, 20) for
// alClient. Top and bottom go first and take the full width.
void TWinControl::AlignControls()
{
    if (FAligning) return;
    FAligning = true;
    TRect r = ClientRect();
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // A copy, because moving a child can run handlers that change the list.
        for (TControl* c : std::vector<TControl*>(FControls)) {
            if (c->Align() != align || !c->Visible()) continue;
            switch (align) {
                case alTop:
                    c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
                    // The height is read again after SetBounds, because the window may not have
                    // accepted the one it was given.
                    r.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
                    r.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
                    r.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
                    r.Right -= c->Width();
                    break;
                // The rectangle does not shrink here, so several alClient children cover the same
                // area.
                case alClient: c->SetBounds(r.Left, r.Top, r.Width(), r.Height()); break;
                case alNone: break;
            }
        }
    }
    FAligning = false;
}

TControl* TWinControl::GraphicControlAt(TPoint p) const
{
    // Searches from the last painted to the first, so the topmost control wins. Hidden and
    // disabled ones are passed over, and what lies below them can be hit.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c) || !c->Visible() || !c->Enabled()) continue;
        if (c->BoundsRect().Contains(p)) return c;
    }
    return nullptr;
}

// Hands a message to the procedure the window would have without this layer: the system class's
// own, or that of DefaultWindowProcedure.
void TWinControl::DefaultHandler(TMessage& Message)
{
    if (FHandle && FDefWndProc)
        Message.Result = CallWindowProcW(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

// Sends a notification on to the child it came from. False means that no child was found and the
// caller has to handle the message by default.
bool TWinControl::ReflectNotification(TMessage& Message)
{
    if (!IsReflectedNotification(Message.Msg)) return false;
    TWinControl* child = nullptr;
    switch (Message.Msg) {
        case WM_NOTIFY: child = FindControl(reinterpret_cast<NMHDR*>(Message.LParam)->hwndFrom); break;
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
            // For a menu item hwndItem is a menu handle, not a window.
            if (item->CtlType != ODT_MENU) child = FindControl(item->hwndItem);
            break;
        }
        case WM_MEASUREITEM: {
            // Sent while the child's window is still being made, so it is found by its id.
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
            if (item->CtlType != ODT_MENU)
                for (TWinControl* c : FTabList)
                    if (c->FControlId == static_cast<int>(item->CtlID)) child = c;
            break;
        }
        default:
            // The others name the child's window in LParam.
            child = FindControl(reinterpret_cast<HWND>(Message.LParam));
            break;
    }
    // A menu command or the window's own scroll bar brings a zero LParam, so no child is found.
    if (!child || child == this) return false;
    // The added base lets the child tell its own notification, now CN_COMMAND, from a WM_COMMAND
    // sent by one of its children.
    Message.Result = child->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return true;
}

// Notifications are sorted out first, then messages with a method of their own, then the mouse;
// the rest goes to DefaultHandler. The methods called here must call DefaultHandler themselves
// where the system's reaction is still wanted.
void TWinControl::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_COMMAND) {
        WMCommand(Message);
        return;
    }
    if (IsReflectedNotification(Message.Msg)) {
        if (!ReflectNotification(Message)) DefaultHandler(Message);
        return;
    }
    switch (Message.Msg) {
        case WM_PAINT: WMPaint(Message); return;
        case WM_ERASEBKGND: WMEraseBkgnd(Message); return;
        case WM_NCPAINT: WMNCPaint(Message); return;
        case WM_NCACTIVATE: WMNCActivate(Message); return;
        case WM_KILLFOCUS: WMKillFocus(Message); return;
        case WM_SETFOCUS: WMSetFocus(Message); return;
        case WM_SIZE: WMSize(Message); return;
        case WM_MOVE: WMMove(Message); return;
        case WM_SETTEXT: WMSetText(Message); return;
        case WM_SETCURSOR: WMSetCursor(Message); return;
        case CM_ACTIVATE: CMActivate(Message); return;
        case CM_DEACTIVATE: CMDeactivate(Message); return;
        case CN_COMMAND: CNCommand(Message); return;
        case CN_NOTIFY: CNNotify(Message); return;
        case CN_DRAWITEM: CNDrawItem(Message); return;
        case CN_MEASUREITEM: CNMeasureItem(Message); return;
        case CN_HSCROLL:
        case CN_VSCROLL: CNScroll(Message); return;
        case CN_CTLCOLORBTN:
        case CN_CTLCOLOREDIT:
        case CN_CTLCOLORLISTBOX:
        case CN_CTLCOLORSTATIC: CNCtlColor(Message); return;
        case WM_NCDESTROY: {
            HWND wnd = FHandle;
            DefaultHandler(Message);
            // DestroyHandle detaches before it destroys, so this is for a window destroyed in
            // another way, for example along with a parent outside this layer. It is the window's
            // last message, hence the default handling beforehand.
            if (FHandle == wnd) DetachWindow();
            return;
        }
    }
    if (IsMouseMessage(Message.Msg)) {
        TPoint p = PointFromLParam(Message.LParam);
        // A graphic control that took the left press keeps the mouse until the release, even when
        // the pointer leaves its bounds.
        TControl* target = FMouseControl ? FMouseControl : GraphicControlAt(p);
        if (target) {
            if (Message.Msg == WM_LBUTTONDOWN) {
                FMouseControl = target;
                // With capture the release also arrives when it happens outside the window.
                SetCapture(FHandle);
            }
            TMessage local = Message;
            // The target expects its own coordinates: (120, 35) on a control at Left 100, Top 30
            // becomes (20, 5). A copy is changed, so the original message stays as it was.
            local.LParam = LParamFromPoint({p.X - target->Left(), p.Y - target->Top()});
            if (Message.Msg == WM_LBUTTONUP) {
                // Cleared before the target is called, since its Click may remove or destroy it.
                FMouseControl = nullptr;
                ReleaseCapture();
            }
            target->WndProc(local);
            return;
        }
        if (FOwnClass)
            HandleMouse(Message);
        else {
            // A system control clicks by itself; its mouse events still reach the handlers.
            HandleMouse(Message);
            // HandleMouse set the flag at the press; with it cleared, the release does not raise a
            // Click on top of the control's own.
            FMouseDownInside = false;
        }
        DefaultHandler(Message);
        return;
    }
    DefaultHandler(Message);
}

void TWinControl::WMCommand(TMessage& Message)
{
    if (!ReflectNotification(Message)) DefaultHandler(Message);
}

void TWinControl::WMPaint(TMessage& Message)
{
    if (FOwnClass) {
        PAINTSTRUCT ps{};
        // A device context in WParam belongs to the sender, so BeginPaint and EndPaint are both
        // left out and the drawing goes there.
        HDC dc = Message.WParam ? reinterpret_cast<HDC>(Message.WParam) : BeginPaint(FHandle, &ps);
        PaintWindow(dc);
        PaintControls(dc);
        if (!Message.WParam) EndPaint(FHandle, &ps);
        Message.Result = 0;
        return;
    }
    // The system control paints itself first; the graphic children are then drawn over it through
    // a separate device context.
    DefaultHandler(Message);
    bool hasGraphicChildren =
        std::any_of(FControls.begin(), FControls.end(), [](TControl* c) { return !dynamic_cast<TWinControl*>(c); });
    if (hasGraphicChildren && FHandle) {
        TWindowDC dc(FHandle);
        PaintControls(dc.Get());
    }
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    if (!FOwnClass) {
        DefaultHandler(Message);
        return;
    }
    RECT r{};
    GetClientRect(FHandle, &r);
    // RegisterOwnClass sets no background brush, so Windows would not fill the area itself. The
    // result 1 says the background is done.
    FillRect(reinterpret_cast<HDC>(Message.WParam), &r, FBrush.Handle());
    Message.Result = 1;
}

void TWinControl::WMSize(TMessage& Message)
{
    // The new bounds are stored first, then the children are laid out in the new client area.
    ReadBoundsFromWindow();
    AlignControls();
    DefaultHandler(Message);
}

void TWinControl::WMMove(TMessage& Message)
{
    ReadBoundsFromWindow();
    DefaultHandler(Message);
}

void TWinControl::WMSetCursor(TMessage& Message)
{
    TCursor screenCursor = Screen ? Screen->Cursor() : crDefault;
    // A screen cursor other than crDefault, such as an hourglass, overrides the control's own.
    HCURSOR cursor = CursorHandle(screenCursor != crDefault ? screenCursor : Cursor());
    // Outside the client area the default handler decides, which keeps the resize arrows on the
    // borders.
    if (cursor && LOWORD(Message.LParam) == HTCLIENT) {
        ::SetCursor(cursor);
        Message.Result = TRUE;
        return;
    }
    DefaultHandler(Message);
}

// Answers the parent's color question for this child: text and text background go into the device
// context, and the returned brush fills the rest. The brush stays the property of FBrush, so the
// receiver must not delete it.
void TWinControl::CNCtlColor(TMessage& Message)
{
    auto dc = reinterpret_cast<HDC>(Message.WParam);
    SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    SetBkColor(dc, ColorToRGB(Color()));
    Message.Result = reinterpret_cast<LRESULT>(FBrush.Handle());
}

// Draws nothing, since WMEraseBkgnd has already filled the background; TCustomControl overrides it
// to run Paint.
void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc)
{
    for (TControl* c : FControls) {
        auto* graphic = dynamic_cast<TGraphicControl*>(c);
        if (!graphic || !graphic->Visible()) continue;
        // Restores clipping and origin after each child, so the next one starts from the parent's
        // state again.
        TSaveDCGuard save(dc);
        // The clip rectangle is in the parent's coordinates, so it must be set before the origin
        // moves. Afterwards (0, 0) is the child's top left corner, and drawing beyond its bounds
        // is cut off.
        IntersectClipRect(dc, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
        OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
        graphic->PaintOn(dc);
    }
}

// =============================================================================================

void TGraphicControl::PaintOn(HDC dc)
{
    // The canvas has a device context just for the length of this call.
    TCanvasDCGuard attach(FCanvas, dc);
    // Font and brush are set anew for each paint, so changes made in an earlier Paint do not carry
    // over.
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    Paint();
}

// The counterpart of PaintOn for a control with its own window: the device context already starts
// at its client area, so no shift or clipping is needed. WMPaint draws the graphic children
// afterwards, on top of it.
void TCustomControl::PaintWindow(HDC dc)
{
    TCanvasDCGuard attach(FCanvas, dc);
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    Paint();
}
