#pragma once
// The control hierarchy over Win32 windows: TControl (position, text, font, colour, events),
// TWinControl (a window of its own, children, focus, the window procedure) and the two bases
// for controls that paint themselves: TGraphicControl (no window, painted by its parent) and
// TCustomControl (a window of its own class).
#include "Classes.h"
#include "Graphics.h"
#include "Messages.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TWinControl;
class TCustomForm;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// The system cursor a cursor value stands for (nullptr for crNone and crDefault).
HCURSOR CursorHandle(TCursor cursor);

// The members of a set whose flag bits are on in a system value.
template <class E>
TSet<E> SetFromFlags(UINT flags, std::initializer_list<std::pair<UINT, E>> table)
{
    TSet<E> result;
    for (auto [flag, member] : table)
        if (flags & flag) result.Include(member);
    return result;
}

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = IDOK;
constexpr TModalResult mrCancel = IDCANCEL;
constexpr TModalResult mrAbort = IDABORT;
constexpr TModalResult mrRetry = IDRETRY;
constexpr TModalResult mrIgnore = IDIGNORE;
constexpr TModalResult mrYes = IDYES;
constexpr TModalResult mrNo = IDNO;
constexpr TModalResult mrAll = mrNo + 1;
constexpr TModalResult mrNoToAll = mrAll + 1;
constexpr TModalResult mrYesToAll = mrNoToAll + 1;
constexpr TModalResult mrClose = mrYesToAll + 1;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// What a control is created with; every field has the control's usual default. Each member has
// an initializer of its own, so arguments that name only some fields raise no warning.
struct TControlArgs {
    String Name{};
    TWinControl* Parent = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;  // 0: the control's default width
    int Height = 0;  // 0: the control's default height
    String Caption{};  // the text of edits, memos and combo boxes
    bool Visible = true;
    bool Enabled = true;
    TAlign Align = alNone;
};

// Exceptions that escape an event handler end here (the application object's handler).
void ApplicationHandleException(TObject* Sender);

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // The form the control sits on (nullptr when it is on none).
    TCustomForm* GetParentForm() const;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

    // The client area in the control's own coordinates and its top-left corner on the screen.
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    virtual void SetClientWidth(int value);
    virtual void SetClientHeight(int value);
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);

    String Caption() const { return GetText(); }
    void SetCaption(const String& value) { SetText(value); }
    virtual String Text() const { return GetText(); }
    void SetText(const String& value);

    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }

    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();

    virtual void Click();

    // The window procedure of the control; a windowed control gets its messages from its window,
    // a graphic control the mouse messages its parent passes on.
    virtual void WndProc(TMessage& Message);
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    void ApplyArgs(const TControlArgs& args);
    virtual String GetText() const { return FText; }
    virtual void TextChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() { Invalidate(); }
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void BoundsChanged() {}
    // Parent's font and colour reach children that follow their parent.
    void ParentFontChanged(const TFont& parentFont);
    void ParentColorChanged(TColor parentColor);
    // Mouse handling shared by both kinds of control; answers whether the message was a mouse one.
    bool HandleMouse(TMessage& Message);

    String FText;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FMouseDownInside = false;

private:
    friend class TWinControl;
    friend class TCustomForm;

    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    TAlign FAlign = alNone;
    TFont FFont;
    bool FParentFont = true;
    bool FUpdatingFromParent = false;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TCursor FCursor = crDefault;
};

// What a windowed control's window is made from.
struct TCreateParams {
    String ClassName;  // the window class
    bool SystemClass = false;  // a class of the system's (BUTTON, EDIT, ...), subclassed after creation
    DWORD Style = 0;
    DWORD ExStyle = 0;
    UINT ClassStyle = CS_DBLCLKS;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    HMENU Menu = nullptr;  // the control id of a child window
    void* Param = nullptr;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    HWND Handle();
    HWND HandleIfAllocated() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    // Destroys the window and makes it again from the control's state (for style changes).
    void RecreateWnd();

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    int TabOrder() const;
    void SetTabOrder(int value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int ControlId() const { return FControlId; }

    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void Invalidate() override;
    void Update() override;
    // The control's window painted into a device context (children included), for pictures of it.
    void PaintTo(HDC dc, int x, int y);

    void WndProc(TMessage& Message) override;
    // The handling of the window's class: the saved procedure of a system class, DefWindowProc
    // for the layer's own classes.
    virtual void DefaultHandler(TMessage& Message);

    // The window behind a control of this layer (nullptr for a window that is none of ours).
    static TWinControl* FindControl(HWND wnd);
    static LRESULT CALLBACK StaticWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void CreateHandle();
    virtual void DestroyHandle();
    // After the window exists: state that lives in the window is given to it.
    virtual void InitializeWindow() {}
    // Before the window goes: state that lives in the window is read back into fields.
    virtual void SaveWindowState();
    // The procedure that handles what the layer's own window classes leave to the system.
    virtual WNDPROC DefaultWindowProcedure() const;
    String GetText() const override;
    HBRUSH BackgroundBrush() const { return FBrush.Handle(); }
    bool OwnClass() const { return FOwnClass; }

    // Per-message handlers a descendant overrides; each default runs DefaultHandler.
    virtual void WMPaint(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message);
    virtual void WMNCPaint(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMNCActivate(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMKillFocus(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMSetFocus(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMSize(TMessage& Message);
    virtual void WMMove(TMessage& Message);
    virtual void WMSetText(TMessage& Message) { DefaultHandler(Message); }
    virtual void WMCommand(TMessage& Message);
    virtual void WMSetCursor(TMessage& Message);
    virtual void CMActivate(TMessage& Message) { DefaultHandler(Message); }
    virtual void CMDeactivate(TMessage& Message) { DefaultHandler(Message); }
    // Reflected notifications (CN_COMMAND, CN_NOTIFY, ...), sent back by the parent.
    virtual void CNCommand(TMessage& Message) { DefaultHandler(Message); }
    virtual void CNNotify(TMessage& Message) { DefaultHandler(Message); }
    virtual void CNCtlColor(TMessage& Message);
    virtual void CNDrawItem(TMessage& Message) { DefaultHandler(Message); }
    virtual void CNMeasureItem(TMessage& Message) { DefaultHandler(Message); }
    virtual void CNScroll(TMessage& Message) { DefaultHandler(Message); }

    // Paints the control itself (own classes); graphic children are painted after it.
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void BoundsChanged() override;
    virtual void AlignControls();

    TCanvas FCanvas;  // painting canvas of controls that draw themselves

private:
    friend class TControl;
    friend class TCustomForm;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void DetachWindow();
    void UpdateZOrder();
    TControl* GraphicControlAt(TPoint p) const;
    bool ReflectNotification(TMessage& Message);
    void ReadBoundsFromWindow();

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = nullptr;
    bool FOwnClass = false;
    int FControlId = 0;
    std::vector<TControl*> FControls;  // all children, in the order they were placed
    std::vector<TWinControl*> FTabList;  // windowed children, in tab order
    bool FTabStop = false;
    TBrush FBrush;
    TControl* FMouseControl = nullptr;  // the graphic child that has the mouse captured
    bool FAligning = false;

protected:
    bool FInBoundsUpdate = false;
};

// A control without a window: its parent paints it and passes it the mouse.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
    TCanvas* Canvas() { return &FCanvas; }
    // Paints the control on a canvas whose origin is the control's top-left corner.
    virtual void Paint() {}
    void PaintOn(HDC dc);

protected:
    TCanvas FCanvas;
};

// A windowed control of a window class of its own, painting through its canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
    TCanvas* Canvas() { return &FCanvas; }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;
};
