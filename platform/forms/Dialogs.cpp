/*
 * Shows message boxes and the file-open dialog by turning each call into a request and handing it
 * to one shared service. The free functions fill a TMessageRequest and TOpenDialog copies its
 * stored TFileDialogRequest; both then go through DialogService(), which creates the system
 * service on first use unless another was put in place. TSystemDialogService translates the
 * request back into Win32 flags and structures. Callers therefore never reach MessageBoxW or
 * GetOpenFileNameW directly, and replacing the service redirects them all.
 */
#include "Dialogs.h"

#include "Forms.h"

#include <commdlg.h>

namespace {

// The slot is a function-local static, so it exists from the first call on, whatever the order in
// which other static objects are built. It is returned by reference because both callers assign to
// it.
std::unique_ptr<IDialogService>& CurrentService()
{
    static std::unique_ptr<IDialogService> service;
    return service;
}

TMsgDlgType IconFromFlags(UINT flags)
{
    // The icon is a code within the masked bits, not a set of single bits, so it is compared as a
    // whole. For example, MB_YESNO | MB_ICONSTOP masks to MB_ICONSTOP and gives mtError.
    switch (flags & MB_ICONMASK) {
        case MB_ICONSTOP: return mtError;
        case MB_ICONQUESTION: return mtConfirmation;
        case MB_ICONEXCLAMATION: return mtWarning;
        case MB_ICONINFORMATION: return mtInformation;
        default: return mtCustom;
    }
}

TMsgDlgButtons ButtonsFromFlags(UINT flags)
{
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: return mbOKCancel;
        case MB_ABORTRETRYIGNORE: return mbAbortRetryIgnore;
        case MB_YESNOCANCEL: return mbYesNoCancel;
        case MB_YESNO: return mbYesNo;
        case MB_RETRYCANCEL: return {mbRetry, mbCancel};
        // MB_OK is zero and lands here, together with types that have no case above.
        default: return {mbOK};
    }
}

UINT FlagsFromRequest(const TMessageRequest& request)
{
    UINT flags = 0;
    const TMsgDlgButtons& b = request.Buttons;
    // The order of the tests matters, as sets overlap. Yes and No are tried first, so {mbYes,
    // mbNo, mbCancel} becomes MB_YESNOCANCEL, and Abort with Retry comes before Retry with Cancel.
    // A set that matches no pair, such as {mbClose}, falls back to MB_OK.
    if (b.Contains(mbYes) && b.Contains(mbNo))
        flags = b.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
    else if (b.Contains(mbAbort) && b.Contains(mbRetry))
        flags = MB_ABORTRETRYIGNORE;
    else if (b.Contains(mbRetry) && b.Contains(mbCancel))
        flags = MB_RETRYCANCEL;
    else if (b.Contains(mbOK) && b.Contains(mbCancel))
        flags = MB_OKCANCEL;
    else
        flags = MB_OK;
    switch (request.Icon) {
        case mtWarning: flags |= MB_ICONWARNING; break;
        case mtError: flags |= MB_ICONERROR; break;
        case mtInformation: flags |= MB_ICONINFORMATION; break;
        case mtConfirmation: flags |= MB_ICONQUESTION; break;
        case mtCustom: break;
    }
    if (b.Contains(mbHelp)) flags |= MB_HELP;
    return flags;
}

HWND DefaultOwner()
{
    // GetActiveWindow sees only the calling thread's windows; when none is active the
    // application's hidden window owns the box, and without an Application there is no owner.
    HWND active = GetActiveWindow();
    if (active) return active;
    return Application ? Application->Handle() : nullptr;
}

}  // namespace

IDialogService& DialogService()
{
    auto& service = CurrentService();
    if (!service) service = std::make_unique<TSystemDialogService>();
    return *service;
}

std::unique_ptr<IDialogService> ReplaceDialogService(std::unique_ptr<IDialogService> service)
{
    // The old service is moved out before the new one goes in, and the caller then owns it. It is
    // null if no service was created yet; passing null back is fine, since DialogService() then
    // makes a system service at its next call.
    auto previous = std::move(CurrentService());
    CurrentService() = std::move(service);
    return previous;
}

TModalResult TSystemDialogService::ShowMessageBox(const TMessageRequest& request)
{
    HWND owner = request.Owner ? request.Owner : DefaultOwner();
    return ::MessageBoxW(owner, request.Text.c_str(), request.Caption.c_str(), FlagsFromRequest(request));
}

bool TSystemDialogService::ExecuteOpenDialog(TFileDialogRequest& request)
{
    // "a|b|c|d" becomes the system's list of NUL-separated pairs ending in two NULs.
    String filter = request.Filter;
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    filter.append(2, L'\0');
    // The buffer is both input and output: it starts with the proposed name and receives the
    // chosen one. Copying at most size - 1 characters keeps a NUL at the end even for an overlong
    // name.
    std::vector<wchar_t> file(32768, L'\0');
    request.FileName.copy(file.data(), file.size() - 1);
    String defaultExt = request.DefaultExt;
    // The system wants the extension without its point, so ".txt" is passed as "txt".
    if (!defaultExt.empty() && defaultExt.front() == L'.') defaultExt.erase(0, 1);

    // The structure only borrows its strings, so filter, file and defaultExt must live until
    // GetOpenFileNameW returns. Empty texts are passed as null, which selects the system's own
    // defaults.
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = request.Owner ? request.Owner : DefaultOwner();
    ofn.lpstrFilter = request.Filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(request.FilterIndex);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = request.InitialDir.empty() ? nullptr : request.InitialDir.c_str();
    ofn.lpstrTitle = request.Title.empty() ? nullptr : request.Title.c_str();
    ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    ofn.Flags = OFN_EXPLORER;
    const TOpenOptions& o = request.Options;
    if (o.Contains(ofReadOnly)) ofn.Flags |= OFN_READONLY;
    if (o.Contains(ofOverwritePrompt)) ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (o.Contains(ofHideReadOnly)) ofn.Flags |= OFN_HIDEREADONLY;
    if (o.Contains(ofNoChangeDir)) ofn.Flags |= OFN_NOCHANGEDIR;
    if (o.Contains(ofPathMustExist)) ofn.Flags |= OFN_PATHMUSTEXIST;
    if (o.Contains(ofFileMustExist)) ofn.Flags |= OFN_FILEMUSTEXIST;
    if (o.Contains(ofEnableSizing)) ofn.Flags |= OFN_ENABLESIZING;
    // The request is written to only after this test, so a false answer leaves the caller's values
    // as they were.
    if (!GetOpenFileNameW(&ofn)) return false;
    request.FileName = file.data();
    request.FilterIndex = static_cast<int>(ofn.nFilterIndex);
    return true;
}

String MessageDialogCaption(TMsgDlgType DlgType)
{
    switch (DlgType) {
        case mtWarning: return L"Warning";
        case mtError: return L"Error";
        case mtInformation: return L"Information";
        case mtConfirmation: return L"Confirmation";
        case mtCustom: break;
    }
    return Application ? Application->Title() : String();
}

int ShowMessageBox(const String& Text, const String& Caption, UINT Flags)
{
    TMessageRequest request;
    request.Kind = dkMessageBox;
    request.Text = Text;
    request.Caption = Caption;
    request.Icon = IconFromFlags(Flags);
    request.Buttons = ButtonsFromFlags(Flags);
    return DialogService().ShowMessageBox(request);
}

TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, int X, int Y)
{
    TMessageRequest request;
    request.Kind = dkMessageDialog;
    request.Text = Msg;
    request.Caption = MessageDialogCaption(DlgType);
    request.Icon = DlgType;
    request.Buttons = Buttons;
    request.HelpContext = HelpCtx;
    request.X = X;
    request.Y = Y;
    return DialogService().ShowMessageBox(request);
}

TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    return MessageDlgPos(Msg, DlgType, Buttons, HelpCtx, -1, -1);
}

void ShowMessage(const String& Msg) { MessageDlgPos(Msg, mtCustom, {mbOK}, 0, -1, -1); }

bool TOpenDialog::Execute()
{
    // The service works on a copy; after success just the name and filter index are taken over, so
    // other changes a service makes to the request don't stick to the component.
    TFileDialogRequest request = FRequest;
    if (!DialogService().ExecuteOpenDialog(request)) return false;
    FRequest.FileName = request.FileName;
    FRequest.FilterIndex = request.FilterIndex;
    return true;
}
