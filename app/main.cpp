// The demo installer program: the modules' start-up steps, the installer window and its message
// loop, then the modules' clean-up steps.
#include "DemoInstallerUnit.h"
#include "InstallerModules.h"

#include "Forms.h"
#include "ModuleRegistry.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    LinkInstallerModules();
    try {
        RunStartup();
    } catch (const Exception& e) {
        MessageBoxW(nullptr, e.Message().c_str(), L"Demo installer", MB_OK | MB_ICONSTOP);
        RunCleanup();
        return 1;
    }
    Application->Initialize();
    Application->SetTitle(L"Demo installer");
    TDemoInstallerForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
    try {
        RunCleanup();
    } catch (const Exception&) {
        // Every clean-up step has run; the program ends anyway.
    }
    return 0;
}
