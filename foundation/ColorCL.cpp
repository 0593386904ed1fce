#include "ColorCL.h"

#include "Forms.h"
#include "ModuleRegistry.h"

#include <array>

namespace {

struct TDotColors {
    TColor Background;
    TColor Text;
    const wchar_t* Name;
};

constexpr std::array<TDotColors, dotMarkingOOO + 1> DotColors{{
    {0x000000, 0x000000, L"dotUnknown!?"},  // dotFree
    {0x40C0FF, 0x000000, L"dotDeparture"},
    {0x008000, 0xFFFFFF, L"dotTentative"},
    {0x848284, 0xFFFFFF, L"dotWaitinglist"},
    {0x40FF40, 0x000000, L"dotProvisional"},
    {0x848284, 0xFFFFFF, L"dotDayroom"},
    {0x00FFFF, 0x000000, L"dotConfirmed"},
    {0xC000C0, 0xFFFFFF, L"dotGuaranteed"},
    {0x0000FF, 0xFFFFFF, L"dotInhouse"},
    {0xFFBB19, 0x000000, L"dotOutOfOrder"},
    {0x800000, 0xFFFFFF, L"dotMarking/OOO"},  // dotMarking
    {0x808080, 0xFFFFFF, L"dotLinkedHall"},
    {0x40C0FF, 0x000000, L"dotOutOfHouse"},
    {0x800000, 0xFFFFFF, L"dotMarking/OOO"},  // dotMarkingOOO
}};

constexpr std::array<TColor, rsNoShow + 1> ReservationStatusColors{
    0x00FFFF,  // rsConfirmed
    0x40FF40,  // rsProvisional
    0xC000C0,  // rsGuaranteed
    0x848284,  // rsWaitinglist
    0x008000,  // rsTentative
    0x0000FF,  // rsInhouse
    0x40C0FF,  // rsOutOfHouse
    0x000000,  // rsCancelled
    0xFF0000,  // rsNoShow
};

// Read once at start-up; later changes of the window metrics are not followed.
int FrameWidth = 0;
int FrameHeight = 0;
int CaptionHeight = 0;

TCustomerColorLookup CustomerColorLookup;

void ColorCLStartup()
{
    FrameWidth = GetSystemMetrics(SM_CXFRAME);
    FrameHeight = GetSystemMetrics(SM_CYFRAME);
    CaptionHeight = GetSystemMetrics(SM_CYCAPTION);
}

const TModuleRegistration registration(TModulePlace::ColorCL, &ColorCLStartup, nullptr);

struct TRGB {
    int R, G, B;
};

TRGB Channels(TColor color)
{
    const COLORREF rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

int CheckedChannel(int value)
{
    if (value < 0 || value > 255) throw ERangeError(L"Range check error");
    return value;
}

TColor FromChannels(int r, int g, int b)
{
    return static_cast<TColor>(RGB(CheckedChannel(r), CheckedChannel(g), CheckedChannel(b)));
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// Characters index and index + 1 (1-based) as a hexadecimal byte.
int HexByte(const String& text, int index)
{
    const String pair = Copy(text, index, 2);
    const int high = pair.size() == 2 ? HexDigit(pair[0]) : -1;
    const int low = pair.size() == 2 ? HexDigit(pair[1]) : -1;
    if (high < 0 || low < 0) throw EConvertError(L"'$" + pair + L"' is not a valid integer value");
    return high * 16 + low;
}

}  // namespace

TColor TColorCL::ResCol(TDot Dot) { return DotColors.at(Dot).Background; }

TColor TColorCL::ResColFG(TDot Dot) { return DotColors.at(Dot).Text; }

String TColorCL::DotToString(TDot Dot) { return DotColors.at(Dot).Name; }

TColor TColorCL::GetContrastingColor(TColor Color)
{
    const TRGB c = Channels(Color);
    return c.R + c.G + c.B < 384 ? clWhite : clBlack;
}

String TColorCL::TColorToHex(TColor Color)
{
    if (Color < 0) throw ERangeError(L"Range check error");
    const TRGB c = Channels(Color);
    return IntToHex(c.R, 2) + IntToHex(c.G, 2) + IntToHex(c.B, 2);
}

bool TColorCL::HexToTColorConvertable(const String& sColor)
{
    if (sColor.size() != 6) return false;
    for (wchar_t c : sColor)
        if (!((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F'))) return false;
    return true;
}

TColor TColorCL::HexToTColor(const String& sColor)
{
    return static_cast<TColor>(RGB(HexByte(sColor, 1), HexByte(sColor, 3), HexByte(sColor, 5)));
}

TColor TColorCL::ReservationStatusToColor(TReservationStatus aStatus) { return ReservationStatusColors.at(aStatus); }

void TColorCL::DrawCaptionColor(TCustomForm* AForm, TColor AColor)
{
    TWindowDC dc(AForm->Handle(), TWindowDC::Kind::Window);
    TCanvas& canvas = *AForm->Canvas();
    const TCanvasDCGuard attached(canvas, dc.Get());
    canvas.Font()->SetColor(GetContrastingColor(AColor));
    canvas.Brush()->SetColor(AColor);
    canvas.FillRect(Rect(FrameWidth, FrameHeight, AForm->Width() - 2 * FrameHeight - CaptionHeight + FrameWidth / 2,
                         FrameHeight + CaptionHeight - 1));
    canvas.TextOut(FrameWidth + 4, FrameHeight + 2, AForm->Caption());
}

TColor TColorCL::GetCustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber)
{
    if (!CustomerColorLookup) return clActiveCaption;
    return CustomerColorLookup(ANumber, ACustomerColorNumber);
}

TColor TColorCL::Darker(TColor Color, std::uint8_t Percent)
{
    const TRGB c = Channels(Color);
    const auto darker = [Percent](int channel) { return channel - MulDiv(channel, Percent, 100); };
    return FromChannels(darker(c.R), darker(c.G), darker(c.B));
}

TColor TColorCL::Lighter(TColor Color, std::uint8_t Percent)
{
    const TRGB c = Channels(Color);
    const auto lighter = [Percent](int channel) { return channel + MulDiv(255 - channel, Percent, 100); };
    return FromChannels(lighter(c.R), lighter(c.G), lighter(c.B));
}

void SetCustomerColorLookup(TCustomerColorLookup lookup) { CustomerColorLookup = std::move(lookup); }
