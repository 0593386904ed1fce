#pragma once

#include "Dialogs.h"

// A message dialog, centred on the screen, that first takes the application's last active
// popup window out of the top-most layer so that the dialog is not hidden behind it.
TModalResult MessageDlgOnTop(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
