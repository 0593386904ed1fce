/*
 * Paints the caption bar of a real, visible form and reads pixels back from the window to check
 * the bar's extent, the contrasting text and the release of the canvas.
 */
#include "ColorCL.h"

#include "FormsTestSupport.h"

namespace {

TColor WindowPixel(HWND wnd, int x, int y)
{
    // A window DC includes the frame and caption, with coordinates counted from the window's outer
    // corner.
    HDC dc = GetWindowDC(wnd);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(wnd, dc);
    return static_cast<TColor>(pixel);
}

}  // namespace

TEST(ColorCaption, PaintsTheCaptionBarAndItsTextInTheContrastingColour)
{
    TFormPtr<TForm> form(NewForm<TForm>(nullptr));
    form->SetCaption(L"WWWWWWWW");
    form->SetBounds(60, 60, 400, 200);
    form->Show();
    Settle();
    const int fx = GetSystemMetrics(SM_CXFRAME);
    const int fy = GetSystemMetrics(SM_CYFRAME);
    const int cy = GetSystemMetrics(SM_CYCAPTION);
    const int right = form->Width() - 2 * fy - cy + fx / 2;  // the bar ends short of the buttons

    TColorCL::DrawCaptionColor(form.get(), clNavy);

    const HWND wnd = form->Handle();
    EXPECT_EQ(WindowPixel(wnd, fx, fy), clNavy);
    // This probe and the next two sit close to the right and bottom edges, inside and outside, so
    // a bar that is too short or too long fails.
    EXPECT_EQ(WindowPixel(wnd, right - 1, fy + cy - 2), clNavy);
    EXPECT_NE(WindowPixel(wnd, right + 1, fy + 1), clNavy);
    EXPECT_NE(WindowPixel(wnd, fx, fy + cy), clNavy);
    // Some pixel of the caption text is white, the contrast of navy.
    bool whiteText = false;
    for (int x = fx + 4; x < fx + 60 && !whiteText; ++x)
        for (int y = fy + 2; y < fy + cy - 1 && !whiteText; ++y) whiteText = WindowPixel(wnd, x, y) == clWhite;
    EXPECT_TRUE(whiteText);
    EXPECT_EQ(form->Canvas()->Handle(), nullptr);  // the canvas is detached again
}
