/*
 * Checks the colour helpers of TColorCL, mostly by running tables of inputs and expected results
 * through them. Colours are written as TColor holds them, 0xBBGGRR, so 0x0000FF is pure red.
 * System colours such as clWindow are tested apart, since they stand for a desktop setting and not
 * for fixed channels. The customer colour test alone changes shared state, and it takes its lookup
 * away again at the end.
 */
#include "ColorCL.h"

#include <gtest/gtest.h>

TEST(ColorCL, RoomPlanStateTables)
{
    struct Case {
        TDot Dot;
        TColor Background;
        TColor Text;
        const wchar_t* Name;
    };
    // dotFree has no name of its own and answers dotUnknown!?, while dotMarking and dotMarkingOOO
    // share one name and one pair of colours. Neither the name nor the colour therefore identifies
    // a state.
    const Case cases[] = {
        {dotFree, 0x000000, 0x000000, L"dotUnknown!?"},
        {dotDeparture, 0x40C0FF, 0x000000, L"dotDeparture"},
        {dotTentative, 0x008000, 0xFFFFFF, L"dotTentative"},
        {dotWaitinglist, 0x848284, 0xFFFFFF, L"dotWaitinglist"},
        {dotProvisional, 0x40FF40, 0x000000, L"dotProvisional"},
        {dotDayroom, 0x848284, 0xFFFFFF, L"dotDayroom"},
        {dotConfirmed, 0x00FFFF, 0x000000, L"dotConfirmed"},
        {dotGuaranteed, 0xC000C0, 0xFFFFFF, L"dotGuaranteed"},
        {dotInhouse, 0x0000FF, 0xFFFFFF, L"dotInhouse"},
        {dotOutOfOrder, 0xFFBB19, 0x000000, L"dotOutOfOrder"},
        {dotMarking, 0x800000, 0xFFFFFF, L"dotMarking/OOO"},
        {dotLinkedHall, 0x808080, 0xFFFFFF, L"dotLinkedHall"},
        {dotOutOfHouse, 0x40C0FF, 0x000000, L"dotOutOfHouse"},
        {dotMarkingOOO, 0x800000, 0xFFFFFF, L"dotMarking/OOO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TColorCL::ResCol(c.Dot), c.Background);
        EXPECT_EQ(TColorCL::ResColFG(c.Dot), c.Text);
        EXPECT_EQ(TColorCL::DotToString(c.Dot), c.Name);
    }
}

TEST(ColorCL, ReservationStatusTable)
{
    const std::pair<TReservationStatus, TColor> cases[] = {
        {rsConfirmed, 0x00FFFF},   {rsProvisional, 0x40FF40}, {rsGuaranteed, 0xC000C0},
        {rsWaitinglist, 0x848284}, {rsTentative, 0x008000},   {rsInhouse, 0x0000FF},
        {rsOutOfHouse, 0x40C0FF},  {rsCancelled, 0x000000},   {rsNoShow, 0xFF0000},
    };
    for (auto [status, color] : cases) EXPECT_EQ(TColorCL::ReservationStatusToColor(status), color) << status;
}

TEST(ColorCL, ContrastingColorSwitchesAtChannelSum384)
{
    // The plain sum of the channels decides, and 384 itself already gives black. A weighted
    // brightness would fail here: 0x0080FF comes to about 0.299 * 255 + 0.587 * 128 = 151, above
    // the middle, yet white is expected.
    const std::pair<TColor, TColor> cases[] = {
        {0xFFFFFF, clBlack}, {0x000000, clWhite}, {0x7F7F7F, clWhite},  // sum 381
        {0x808080, clBlack},  // sum 384
        {0x0080FF, clWhite},  // 255 + 128 = 383
        {0x0081FF, clBlack},  // 255 + 129 = 384
    };
    for (auto [color, contrast] : cases) EXPECT_EQ(TColorCL::GetContrastingColor(color), contrast) << std::hex << color;
}

TEST(ColorCL, ContrastingColorOfSystemColourUsesItsCurrentValue)
{
    // The expected value is worked out at run time because the window colour depends on the
    // desktop's scheme. Plain white sums to 765 and gives black.
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const int sum = GetRValue(window) + GetGValue(window) + GetBValue(window);
    EXPECT_EQ(TColorCL::GetContrastingColor(clWindow), sum < 384 ? clWhite : clBlack);
}

TEST(ColorCL, HexTextIsRedGreenBlue)
{
    // The text puts red first, so the bytes swap ends: 0x19BBFF becomes FFBB19. 0x0A0B0C shows
    // that each channel keeps its leading zero.
    const std::pair<TColor, const wchar_t*> cases[] = {
        {0x0000FF, L"FF0000"}, {0xFF0000, L"0000FF"}, {0x000000, L"000000"},
        {0xFFFFFF, L"FFFFFF"}, {0x19BBFF, L"FFBB19"}, {0x0A0B0C, L"0C0B0A"},
    };
    for (auto [color, text] : cases) {
        EXPECT_EQ(TColorCL::TColorToHex(color), text);
        EXPECT_EQ(TColorCL::HexToTColor(text), color) << text;
    }
    // Lower case converts here, although HexToTColorConvertable answers false for it.
    EXPECT_EQ(TColorCL::HexToTColor(L"ffbb19"), 0x19BBFF);
    // A system colour carries a flag above its 24 colour bits, so it raises instead of being
    // resolved to its current value.
    EXPECT_THROW(TColorCL::TColorToHex(clWindow), ERangeError);
}

TEST(ColorCL, HexConvertableOnlyForSixUpperCaseDigits)
{
    // Length alone is not enough: " F0000" and "-10000" have six characters but hold one that is
    // no digit.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"FF0000", true},  {L"0123AB", true},  {L"ABCDEF", true},   {L"ff0000", false},
        {L"FF000a", false}, {L"FF000", false},  {L"FF00000", false}, {L"", false},
        {L"GG0000", false}, {L" F0000", false}, {L"-10000", false},
    };
    for (auto [text, convertable] : cases) EXPECT_EQ(TColorCL::HexToTColorConvertable(text), convertable) << text;
}

TEST(ColorCL, HexToColorRejectsTextThatIsNotHexadecimal)
{
    // FF00 holds only valid digits but is too short; it is refused, not padded with zeros.
    for (const wchar_t* text : {L"GG0000", L"FF00", L"", L"FF 000", L"-10000"})
        EXPECT_THROW(TColorCL::HexToTColor(text), EConvertError) << text;
}

TEST(ColorCL, LighterAndDarkerRoundToNearest)
{
    // Channel by channel: c + MulDiv(255 - c, p, 100) and c - MulDiv(c, p, 100); halves round up.
    struct Case {
        TColor Color;
        int Percent;
        TColor Lighter;
        TColor Darker;
    };
    // Rounding applies to the amount added or taken away, not to the result: darkening 255 by 50
    // takes 128 and leaves 127. At 10 percent the amounts for channels 1 to 3 round to 0, so
    // darkening changes nothing.
    const Case cases[] = {
        {0x000000, 50, 0x808080, 0x000000},  // 127.5 -> 128
        {0xFFFFFF, 100, 0xFFFFFF, 0x000000}, {0x000000, 100, 0xFFFFFF, 0x000000},
        {0x123456, 0, 0x123456, 0x123456},   {0x0000FF, 50, 0x8080FF, 0x00007F},  // 255 - 128
        {0x030201, 50, 0x818180, 0x010100},  // darker: 1 - 1, 2 - 1, 3 - 2
        {0x030201, 10, 0x1C1B1A, 0x030201},  // lighter: 1 + 25.4, 2 + 25.3, 3 + 25.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Color << " " << std::dec << c.Percent);
        EXPECT_EQ(TColorCL::Lighter(c.Color, c.Percent), c.Lighter);
        EXPECT_EQ(TColorCL::Darker(c.Color, c.Percent), c.Darker);
    }
    // Even at 0 percent a system colour comes back as its resolved RGB value.
    EXPECT_EQ(TColorCL::Lighter(clWindow, 0), static_cast<TColor>(ColorToRGB(clWindow)));
}

TEST(ColorCL, PercentAboveHundredRaisesWhenAChannelLeavesItsRange)
{
    // 0 + MulDiv(255, 101, 100) is 258, above 255.
    EXPECT_THROW(TColorCL::Lighter(0x000000, 101), ERangeError);
    // Blue is 1 and loses 2, which gives -1.
    EXPECT_THROW(TColorCL::Darker(0x010000, 200), ERangeError);
    // A channel already at the end it moves to stays in range.
    EXPECT_EQ(TColorCL::Lighter(0xFFFFFF, 200), 0xFFFFFF);
    EXPECT_EQ(TColorCL::Darker(0x000000, 200), 0x000000);
}

TEST(ColorCL, CustomerColorComesFromTheRegisteredLookup)
{
    // With no lookup registered the answer is clActiveCaption.
    EXPECT_EQ(TColorCL::GetCustomerColor(7, ccnCustomerNumber), clActiveCaption);
    // The result encodes both arguments, so a swapped or dropped one shows; the exception for
    // negative numbers must reach the caller.
    SetCustomerColorLookup([](int number, TCustomerColorNumber kind) {
        if (number < 0) throw EConvertError(L"no such customer");
        return static_cast<TColor>(number * 16 + kind);
    });
    EXPECT_EQ(TColorCL::GetCustomerColor(7, ccnCustomerNumber), 7 * 16 + 1);
    EXPECT_EQ(TColorCL::GetCustomerColor(7, ccnHotelNumber), 7 * 16);
    EXPECT_THROW(TColorCL::GetCustomerColor(-1, ccnHotelNumber), EConvertError);
    // Null brings the default back, so the lookup does not outlive this test.
    SetCustomerColorLookup(nullptr);
    EXPECT_EQ(TColorCL::GetCustomerColor(7, ccnHotelNumber), clActiveCaption);
}
