/*
 * Lowers the application's last active popup without moving or resizing it, then shows the message
 * dialog; before the application object exists, the dialog is simply shown.
 */
#include "DialogsWrap.h"

#include "Forms.h"

TModalResult MessageDlgOnTop(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    HWND application = Application != nullptr ? Application->Handle() : nullptr;
    if (application != nullptr) {
        HWND popup = GetLastActivePopup(application);
        if (popup != nullptr && popup != application)
            SetWindowPos(popup, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    }
    return MessageDlgPos(Msg, DlgType, Buttons, HelpCtx, -1, -1);
}
