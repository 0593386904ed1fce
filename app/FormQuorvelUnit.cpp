#include "FormQuorvelUnit.h"

#include "ColorCL.h"
#include "FormCL.h"
#include "HotelSetupTX.h"
#include "ModuleRegistry.h"

namespace {

TProgramPart ProgramPartValue = ppMarketing;
TCaptionColorSetting CaptionColorSetting;

bool ForegroundWindowIsOurs()
{
    DWORD process = 0;
    if (HWND foreground = GetForegroundWindow()) GetWindowThreadProcessId(foreground, &process);
    return process == GetCurrentProcessId();
}

}  // namespace

String UniqueFormName(const TComponent* owner, const String& name)
{
    if (!owner || !owner->FindComponent(name)) return name;
    for (int i = 1;; ++i) {
        const String candidate = name + L"_" + IntToStr(i);
        if (!owner->FindComponent(candidate)) return candidate;
    }
}

std::optional<TProgramPartColors> ProgramPartColors(TProgramPart part)
{
    switch (part) {
        case ppMarketing: return TProgramPartColors{0xA86FA8, clWhite};
        case ppReception: return TProgramPartColors{clBlue, clWhite};
        case ppCashier: return TProgramPartColors{0x6B05A5, clWhite};
        case ppHotelSetup: return TProgramPartColors{clYellow, clBlack};
        case ppManagement: return TProgramPartColors{clRed, clWhite};
        case ppReports: return TProgramPartColors{clGreen, clWhite};
        case ppSelector: return TProgramPartColors{clRed, clWhite};
        default: return std::nullopt;
    }
}

int SuiteFormLeft(const std::vector<TMonitorArea>& monitors)
{
    if (monitors.size() > 1)
        for (const TMonitorArea& monitor : monitors)
            if (!monitor.Primary) return monitor.Bounds.Left;
    return 0;
}

void SetCaptionColorSetting(TCaptionColorSetting setting) { CaptionColorSetting = std::move(setting); }

TFormQuorvel::TFormQuorvel(TComponent* AOwner) : TForm(AOwner)
{
    SetName(UniqueFormName(AOwner, L"FormQuorvel"));
    SetCaption(L"FormQuorvel");
    SetBounds(Left(), Top(), 870, 640);
    Font()->SetName(L"MS Sans Serif");
    Font()->SetSize(8);
    FCaptionColorActive = CaptionColorSetting && CaptionColorSetting();
    SetCaptionColor(clActiveCaption);
}

TProgramPart TFormQuorvel::GetFProgramPart() { return ProgramPartValue; }

void TFormQuorvel::SetProgramPart(TProgramPart Value)
{
    if (Application && Application->MainForm() && Application->MainForm() != this)
        throw Exception(L"FormQuorvel.SetProgramPart: Value can only be set from a main form!");
    ProgramPartValue = Value;
}

std::optional<TProgramPartColors> TFormQuorvel::GetProgramPartColors() { return ProgramPartColors(ProgramPartValue); }

void TFormQuorvel::SetCaptionColor(TColor Value)
{
    FCaptionColor = Value;
    UpdateCaptionColor();
}

void TFormQuorvel::Maximize(TForm* PForm, TForm* CForm, bool) { TTForm::Maximize(PForm, CForm); }

void TFormQuorvel::DoShow()
{
    std::vector<TMonitorArea> monitors;
    if (Screen) {
        const int count = Screen->MonitorCount();
        for (int i = 0; i < count; ++i)
            monitors.push_back({Screen->Monitors(i)->BoundsRect(), Screen->Monitors(i)->Primary()});
    }
    SetLeft(SuiteFormLeft(monitors));
    TForm::DoShow();
}

void TFormQuorvel::UpdateCaptionColor()
{
    if (!FCaptionColorActive || FCaptionColor == -1 || FCaptionColor == 0 || FCaptionColor == clActiveCaption) return;
    if (!HandleAllocated() || !IsWindowVisible(HandleIfAllocated())) return;
    const bool active = ForegroundWindowIsOurs() || GetActiveWindow() == HandleIfAllocated();
    TColorCL::DrawCaptionColor(this, active ? FCaptionColor : TColorCL::Lighter(FCaptionColor, 35));
}

void TFormQuorvel::WMNCPaint(TMessage& Message)
{
    TForm::WMNCPaint(Message);
    UpdateCaptionColor();
}

void TFormQuorvel::WMNCActivate(TMessage& Message)
{
    TForm::WMNCActivate(Message);
    UpdateCaptionColor();
}

void TFormQuorvel::WMKillFocus(TMessage& Message)
{
    TForm::WMKillFocus(Message);
    UpdateCaptionColor();
}

void TFormQuorvel::WMSetText(TMessage& Message)
{
    TForm::WMSetText(Message);
    UpdateCaptionColor();
}

void TFormQuorvel::CMDeactivate(TMessage& Message)
{
    TForm::CMDeactivate(Message);
    UpdateCaptionColor();
}

void TFormQuorvel::WMSize(TMessage& Message)
{
    TForm::WMSize(Message);
    // The frame is painted again, and so coloured again.
    if (HandleAllocated()) Perform(WM_NCACTIVATE, Active() ? TRUE : FALSE, 0);
}

void FormQuorvelUnitStartup()
{
    ProgramPartValue = ppMarketing;
    // The installation-wide value; the settings facade reads the row once and caches it.
    SetCaptionColorSetting([] { return THotelSetupTX::SettingBool(hsEnableHotelColor, 0); });
}

void FormQuorvelUnitCleanup() { SetCaptionColorSetting(nullptr); }

namespace {
const TModuleRegistration registration(TModulePlace::FormQuorvelUnit, &FormQuorvelUnitStartup, &FormQuorvelUnitCleanup);
}
