#pragma once

#include "Classes.h"
#include "Messages.h"

#include <windows.h>
#include <shlobj.h>

enum TBrowseKind { bfFolders, bfComputers };
enum TDialogPosition { dpDefault, dpScreenCenter };

// The shell's folder-browse dialog: the start folder preselected, OK only for real folders,
// an optional Help button, optionally centred on the screen.
class TBrowseFolderDlg : public TComponent {
public:
    explicit TBrowseFolderDlg(TComponent* AOwner);
    ~TBrowseFolderDlg() override;

    // Shows the dialog modally; true when the operator confirmed a choice, which is then in
    // FolderName. Cancelling keeps FolderName.
    bool Execute();

    TBrowseKind BrowseKind() const { return FBrowseKind; }
    void SetBrowseKind(TBrowseKind value) { FBrowseKind = value; }
    bool DesktopRoot() const { return FDesktopRoot; }
    void SetDesktopRoot(bool value) { FDesktopRoot = value; }
    const String& DialogText() const { return FText; }
    void SetDialogText(const String& value) { FText = value; }
    const String& FolderName() const { return FFolderName; }
    void SetFolderName(const String& value) { FFolderName = value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    TDialogPosition Position() const { return FPosition; }
    void SetPosition(TDialogPosition value) { FPosition = value; }

    HWND Handle() const { return FHandle; }
    const String& DisplayName() const { return FDisplayName; }
    const String& SelectedName() const { return FSelectedName; }
    int ImageIndex() const { return FImageIndex; }

    TNotifyEvent OnInitialized;
    TNotifyEvent OnSelChanged;

    // While the dialog window exists, its own window procedure; otherwise nothing.
    virtual void DefaultHandler(TMessage& Message);

protected:
    // Dispatches the dialog window's messages to the handlers below.
    virtual void WndProc(TMessage& Message);
    void WMCommand(TMessage& Message);
    void WMNCDestroy(TMessage& Message);

private:
    static int CALLBACK BrowseCallbackProc(HWND Wnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
    static LRESULT CALLBACK ObjectWndProc(HWND Wnd, UINT Msg, WPARAM wParam, LPARAM lParam);
    void Initialized(HWND Wnd);
    void SelectionChanged(HWND Wnd, LPCITEMIDLIST Item);
    void AddHelpButton();

    WNDPROC FDefWndProc = nullptr;
    int FHelpContext = 0;
    HWND FHandle = nullptr;
    // The procedure the dialog window is subclassed with; it finds this component through a
    // property of the window.
    WNDPROC FObjectInstance = nullptr;
    bool FDesktopRoot = true;
    TBrowseKind FBrowseKind = bfFolders;
    TDialogPosition FPosition = dpScreenCenter;
    String FText;
    String FDisplayName;
    String FSelectedName;
    String FFolderName;
    int FImageIndex = 0;
};
