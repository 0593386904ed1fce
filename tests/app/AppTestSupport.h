#pragma once
// The window tests of the application share the forms environment and one MDI main form.
#include "FormsTestSupport.h"

// The application's main form, an MDI parent, made on first use and shown for the whole run.
inline TCustomForm* MainMDIForm()
{
    if (!Application->MainForm()) {
        TForm* main = nullptr;
        Application->CreateForm(main);
        main->SetFormStyle(fsMDIForm);
        main->SetBounds(40, 30, 700, 520);
        main->Show();
        Settle();
    }
    return Application->MainForm();
}
