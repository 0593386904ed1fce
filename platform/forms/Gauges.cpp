/*
 * Keeps a progress value inside a minimum and maximum and draws it as a bar, a percentage text or
 * both. The range and progress setters hold to minimum <= progress <= maximum, which PercentDone
 * and Paint rely on. Setters store the new state and then call Repaint, and Paint works out the
 * bar afresh from the fields.
 */
#include "Gauges.h"

#include <algorithm>

TGauge::TGauge(TComponent* AOwner, const TControlArgs& args) : TGraphicControl(AOwner)
{
    FWidth = 100;
    FHeight = 100;
    ApplyArgs(args);
}

void TGauge::SetKind(TGaugeKind value)
{
    FKind = value;
    Repaint();
}

void TGauge::SetMinValue(int value)
{
    // The range must stay ordered after each single call, so moving 0..100 up to 200..300 needs
    // SetMaxValue first; setting the minimum to 200 first throws and changes nothing.
    if (value > FMaxValue)
        throw EInvalidOperation(Format(L"Value must be between %d and %d", {static_cast<int>(INT_MIN), FMaxValue - 1}));
    FMinValue = value;
    FProgress = std::max(FProgress, FMinValue);
    Repaint();
}

void TGauge::SetMaxValue(int value)
{
    if (value < FMinValue)
        throw EInvalidOperation(Format(L"Value must be between %d and %d", {FMinValue + 1, static_cast<int>(INT_MAX)}));
    FMaxValue = value;
    FProgress = std::min(FProgress, FMaxValue);
    Repaint();
}

void TGauge::SetProgress(int value)
{
    // Out-of-range values are pulled to the nearest limit instead of throwing: with 0..100, 130 is
    // stored as 100.
    value = std::clamp(value, FMinValue, FMaxValue);
    if (value == FProgress) return;
    FProgress = value;
    Repaint();
}

int TGauge::PercentDone() const
{
    // Widened to 64 bits because a range such as INT_MIN..INT_MAX, or the multiplication by 100,
    // would overflow an int.
    long long range = static_cast<long long>(FMaxValue) - FMinValue;
    if (range == 0) return 0;
    // The division drops the fraction, so 2 of 0..3 gives 66, and 100 appears only at the maximum.
    return static_cast<int>((static_cast<long long>(FProgress) - FMinValue) * 100 / range);
}

void TGauge::SetForeColor(TColor value)
{
    FForeColor = value;
    Repaint();
}

void TGauge::SetBackColor(TColor value)
{
    FBackColor = value;
    Repaint();
}

void TGauge::SetShowText(bool value)
{
    FShowText = value;
    Repaint();
}

void TGauge::SetBorderStyle(TGaugeBorderStyle value)
{
    FBorderStyle = value;
    Repaint();
}

void TGauge::Paint()
{
    HDC dc = FCanvas.Handle();
    RECT inner = ClientRect().ToRECT();
    if (FBorderStyle == gbsSingle) {
        TBrushHandle frame(CreateSolidBrush(ColorToRGB(clBlack)));
        FrameRect(dc, &inner, frame.Get());
        // Shrinks the area by the frame's one pixel so that the fills below don't paint over it.
        InflateRect(&inner, -1, -1);
    }
    TBrushHandle back(CreateSolidBrush(ColorToRGB(FBackColor)));
    TBrushHandle fore(CreateSolidBrush(ColorToRGB(FForeColor)));
    ::FillRect(dc, &inner, back.Get());
    // The filled part of the bar.
    RECT bar = inner;
    // A vertical bar grows from the bottom: an inner area from 1 to 99 at 50% starts at 99 - 49 =
    // 50. The text kind gets an empty bar, so the second text pass draws everything.
    int percent = PercentDone();
    if (FKind == gkVerticalBar)
        bar.top = inner.bottom - (inner.bottom - inner.top) * percent / 100;
    else if (FKind == gkHorizontalBar)
        bar.right = inner.left + (inner.right - inner.left) * percent / 100;
    else
        bar.right = bar.left;
    ::FillRect(dc, &bar, fore.Get());
    if (!FShowText) return;
    // The percentage is written in the font's colour over the bar and in the bar's colour over the
    // rest, so it stays readable wherever the bar ends.
    String text = Format(L"%d%%", {percent});
    TSelectGuard font(dc, Font()->Handle());
    SetBkMode(dc, TRANSPARENT);
    UINT flags = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;
    {
        TSaveDCGuard save(dc);
        IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
        SetTextColor(dc, ColorToRGB(Font()->Color()));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner, flags);
    }
    {
        // This pass needs the clip region as it was before the first one; excluding the bar from a
        // region already cut down to the bar would leave nothing to draw on.
        TSaveDCGuard save(dc);
        ExcludeClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
        // With equal bar and background colours the text would vanish, so the font's colour is
        // used instead.
        SetTextColor(dc, ColorToRGB(FForeColor == FBackColor ? Font()->Color() : FForeColor));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner, flags);
    }
}
