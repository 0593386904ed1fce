#pragma once
// Forms (top-level windows and MDI), the application object with its message loop, and the screen.
#include "Controls.h"

#include <memory>
#include <vector>

class TApplication;
class TButton;
class TScreen;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Runs the create event; called once the most derived constructor has finished (by
    // TApplication::CreateForm and NewForm). An exception from the handler goes to the
    // application's handling and the form stays usable.
    virtual void DoCreate();
    // Runs the destroy event; called before destruction by FreeForm and the application.
    virtual void DoDestroy();

    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);

    TRect ClientRect() const override;
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;
    TCanvas* Canvas() { return &FCanvas; }

    void Show();
    void Hide();
    void Close();
    bool CloseQuery();
    // Shows the form modally: its own message loop runs until ModalResult is set.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool Modal() const { return FModal; }
    // Frees the form once the messages already queued for it have been handled.
    void Release();
    bool Active() const;
    void SetFocus() override;

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);

    // MDI: the client window of an MDI parent form and its child forms.
    HWND ClientHandle() const { return FClientHandle; }
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const;
    TCustomForm* ActiveMDIChild() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TNotifyEvent OnPaint;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyHandle() override;
    WNDPROC DefaultWindowProcedure() const override;
    void DefaultHandler(TMessage& Message) override;
    void WndProc(TMessage& Message) override;
    void PaintWindow(HDC dc) override;
    void VisibleChanged() override;
    void BoundsChanged() override;

    // The show step: fires OnShow; descendants extend it.
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);

    void WMSize(TMessage& Message) override;
    void CMActivate(TMessage& Message) override;
    void CMDeactivate(TMessage& Message) override;

private:
    static TButton* FindDialogButton(TWinControl* parent, bool cancel);
    void StylesFor(DWORD& style, DWORD& exStyle) const;
    TRect NonClientMargins() const;
    void ApplyPosition();
    void EnumMDIChildren(const std::function<bool(TCustomForm*)>& visit) const;

    TFormStyle FFormStyle = fsNormal;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FDestroyed = false;
    TWinControl* FActiveControl = nullptr;
    HWND FClientHandle = nullptr;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// Creates a form and runs its create event (the forms layer's equivalent of a form's constructor).
template <class T, class... Args>
T* NewForm(TComponent* AOwner, Args&&... args)
{
    auto* form = new T(AOwner, std::forward<Args>(args)...);
    form->DoCreate();
    return form;
}

// Deletes a form after its destroy event, and frees a form created without an owner.
void FreeForm(TCustomForm* form);
struct TFormDeleter {
    void operator()(TCustomForm* form) const { FreeForm(form); }
};
template <class T>
using TFormPtr = std::unique_ptr<T, TFormDeleter>;

// Disables the other visible, enabled top-level windows of the thread while a modal window runs
// (all but `except`), and enables them again when it goes, also when the modal loop ends by an
// exception.
class TTaskWindowsDisabler {
public:
    explicit TTaskWindowsDisabler(HWND except = nullptr);
    ~TTaskWindowsDisabler();
    TTaskWindowsDisabler(const TTaskWindowsDisabler&) = delete;
    TTaskWindowsDisabler& operator=(const TTaskWindowsDisabler&) = delete;

private:
    static BOOL CALLBACK Visit(HWND wnd, LPARAM param);

    HWND FExcept;
    std::vector<HWND> FDisabled;
};

// ---------------------------------------------------------------------------------------------
using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;
using THelpEvent = std::function<bool(WORD Command, intptr_t Data, bool& CallHelp)>;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize();
    // Creates a form owned by the application; the first one becomes the main form.
    template <class T, class... Args>
    T* CreateForm(T*& reference, Args&&... args)
    {
        auto* form = new T(this, std::forward<Args>(args)...);
        reference = form;
        if (!FMainForm) FMainForm = form;
        form->DoCreate();
        return form;
    }
    // Shows the main form and runs the message loop until the program is asked to end.
    void Run();
    // Asks the program to end: the message loop stops once it has handled what is queued.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every message that is waiting, then returns.
    void ProcessMessages();
    // Handles one message, waiting for one when none is queued.
    void HandleMessage();
    // Queues work that the message loop runs later (also inside a modal loop).
    void Invoke(std::function<void()> work);

    TCustomForm* MainForm() const { return FMainForm; }
    HWND Handle() const { return FHandle.Get(); }
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool value) { FShowMainForm = value; }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& value) { FTitle = value; }
    String ExeName() const;
    const String& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const String& value) { FHelpFile = value; }
    // Calls the help for a topic: OnHelp first; the help file when the handler leaves it to it.
    bool HelpContext(int context);
    bool HelpCommand(WORD command, intptr_t data);

    // The exception being handled (call from inside a catch block): OnException when assigned,
    // else a message box with its text. EAbort stays silent.
    void HandleException(TObject* Sender);
    void ShowException(const Exception& E);
    // A message box through the dialog service; answers IDOK, IDCANCEL, ...
    int MessageBox(const String& Text, const String& Caption, UINT Flags = MB_OK);

    TExceptionEvent OnException;
    THelpEvent OnHelp;

private:
    friend class TCustomForm;
    bool ProcessMessage(MSG& msg);
    void DispatchQueuedMessage(MSG& msg);

    TWindowHandle FHandle;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FShowMainForm = true;
    String FTitle;
    String FHelpFile;
    bool FInitialized = false;
};

// ---------------------------------------------------------------------------------------------
class TMonitor {
public:
    HMONITOR Handle() const { return FHandle; }
    int MonitorNum() const { return FNum; }
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    TRect BoundsRect() const { return FBounds; }
    TRect WorkareaRect() const { return FWorkarea; }
    bool Primary() const { return FPrimary; }

private:
    friend class TScreen;
    HMONITOR FHandle = nullptr;
    int FNum = 0;
    TRect FBounds;
    TRect FWorkarea;
    bool FPrimary = false;
};

class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner);

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);

    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    int DesktopLeft() const { return GetSystemMetrics(SM_XVIRTUALSCREEN); }
    int DesktopTop() const { return GetSystemMetrics(SM_YVIRTUALSCREEN); }
    int DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
    int DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }
    TRect WorkAreaRect() const;
    int PixelsPerInch() const;

    // The monitors in the system's order, read afresh on each call of MonitorCount.
    int MonitorCount();
    TMonitor* Monitors(int index);
    TMonitor* PrimaryMonitor();

    TCustomForm* ActiveForm() const { return FActiveForm; }
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const { return FForms.at(index); }

private:
    friend class TCustomForm;
    void RefreshMonitors();
    void AddForm(TCustomForm* form) { FForms.push_back(form); }
    void RemoveForm(TCustomForm* form);

    TCursor FCursor = crDefault;
    std::vector<std::unique_ptr<TMonitor>> FMonitors;
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
};

// The crash reporter, once started, hears first of each exception the application handles, and
// answers whether it handled it (then the application shows nothing).
using TApplicationExceptionReporter = std::function<bool(Exception& E)>;
void SetApplicationExceptionReporter(TApplicationExceptionReporter reporter);

// The process-wide application and screen objects, made by the forms module's start-up step
// (or by InitializeForms) and freed by its clean-up step.
extern TApplication* Application;
extern TScreen* Screen;
void InitializeForms();
void FinalizeForms();
