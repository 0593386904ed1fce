#pragma once

#include "BaseCL.h"
#include "CustomerTL.h"
#include "Graphics.h"
#include "ReservationTL.h"
#include "SystemTL.h"

#include <cstdint>
#include <functional>

class TCustomForm;

// The colour vocabulary of the suite: room-plan and reservation state colours, contrast and
// lightness arithmetic, six-digit hexadecimal text, customer colours and the coloured caption.
class TColorCL : public TBaseCL {
public:
    static TColor ResCol(TDot Dot);
    static TColor ResColFG(TDot Dot);
    static String DotToString(TDot Dot);
    // White on dark colours (red + green + blue below 384), black on light ones.
    static TColor GetContrastingColor(TColor Color);
    // "RRGGBB", upper case; a system colour (negative) raises ERangeError.
    static String TColorToHex(TColor Color);
    // Six characters, each 0-9 or A-F (upper case only).
    static bool HexToTColorConvertable(const String& sColor);
    // Reads "RRGGBB" in either case; text that is not hexadecimal raises EConvertError.
    static TColor HexToTColor(const String& sColor);
    static TColor ReservationStatusToColor(TReservationStatus aStatus);
    // Paints AForm's caption bar in AColor with its caption in the contrasting colour.
    static void DrawCaptionColor(TCustomForm* AForm, TColor AColor);
    // The colour the customer module keeps for a customer or hotel number.
    static TColor GetCustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber);
    // Each channel moves Percent per cent of the way towards 0 (Darker) or 255 (Lighter);
    // Percent above 100 can push a channel out of range, which raises ERangeError.
    static TColor Darker(TColor Color, std::uint8_t Percent);
    static TColor Lighter(TColor Color, std::uint8_t Percent);
};

// The customer module answers customer colours through this lookup once it is started; while
// none is set, every number answers clActiveCaption, the colour of a customer without a row.
using TCustomerColorLookup = std::function<TColor(int ANumber, TCustomerColorNumber ACustomerColorNumber)>;
void SetCustomerColorLookup(TCustomerColorLookup lookup);
