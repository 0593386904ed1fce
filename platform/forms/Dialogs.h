#pragma once
// Message boxes, message dialogs and the file-open dialog, all shown through one replaceable
// dialog service: the system's boxes by default, a scripted service in tests.
#include "Controls.h"

#include <memory>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

enum TDialogKind { dkMessageBox, dkMessageDialog };

// One box to show: what a person would see, and where.
struct TMessageRequest {
    TDialogKind Kind = dkMessageDialog;
    String Text;
    String Caption;
    TMsgDlgType Icon = mtCustom;
    TMsgDlgButtons Buttons{mbOK};
    int HelpContext = 0;
    int X = -1;  // -1: centred
    int Y = -1;
    HWND Owner = nullptr;
};

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofPathMustExist,
    ofFileMustExist,
    ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;

// One file dialog to show; on success the service fills in FileName and FilterIndex.
struct TFileDialogRequest {
    String Title;
    String Filter;  // "Text (*.txt)|*.txt|All files|*.*"
    int FilterIndex = 1;
    String DefaultExt;
    String InitialDir;
    String FileName;
    TOpenOptions Options;
    HWND Owner = nullptr;
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows a box and answers the button pressed (mrOk, mrYes, ...).
    virtual TModalResult ShowMessageBox(const TMessageRequest& request) = 0;
    // Shows a file-open dialog; false when it was cancelled.
    virtual bool ExecuteOpenDialog(TFileDialogRequest& request) = 0;
};

// The service in use, and its replacement (which answers the previous one, to put back).
IDialogService& DialogService();
std::unique_ptr<IDialogService> ReplaceDialogService(std::unique_ptr<IDialogService> service);

// The service that shows the system's message box and common file dialog.
class TSystemDialogService : public IDialogService {
public:
    TModalResult ShowMessageBox(const TMessageRequest& request) override;
    bool ExecuteOpenDialog(TFileDialogRequest& request) override;
};

// The message box of MessageBoxW's flags (MB_OK, MB_ICONSTOP, ...); answers IDOK, IDYES, ...
int ShowMessageBox(const String& Text, const String& Caption, UINT Flags);
TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, int X, int Y);
void ShowMessage(const String& Msg);
// The caption a message dialog of a kind carries ("Warning", "Error", ...).
String MessageDialogCaption(TMsgDlgType DlgType);

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
    {
        FRequest.Options = {ofHideReadOnly, ofEnableSizing};
    }

    const String& DefaultExt() const { return FRequest.DefaultExt; }
    void SetDefaultExt(const String& value) { FRequest.DefaultExt = value; }
    const String& Filter() const { return FRequest.Filter; }
    void SetFilter(const String& value) { FRequest.Filter = value; }
    int FilterIndex() const { return FRequest.FilterIndex; }
    void SetFilterIndex(int value) { FRequest.FilterIndex = value; }
    const String& InitialDir() const { return FRequest.InitialDir; }
    void SetInitialDir(const String& value) { FRequest.InitialDir = value; }
    const String& FileName() const { return FRequest.FileName; }
    void SetFileName(const String& value) { FRequest.FileName = value; }
    const String& Title() const { return FRequest.Title; }
    void SetTitle(const String& value) { FRequest.Title = value; }
    TOpenOptions Options() const { return FRequest.Options; }
    void SetOptions(TOpenOptions value) { FRequest.Options = value; }

    // Shows the dialog; true when a file was chosen (then FileName holds its full name).
    bool Execute();

private:
    TFileDialogRequest FRequest;
};
