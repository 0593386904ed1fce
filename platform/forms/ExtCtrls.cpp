/*
 * Draws a bevelled panel with a one-line caption, and an image that can be stretched, centred or
 * fitted to its picture. Property setters store their value and invalidate the control, and the
 * next Paint reads the fields afresh. A change of the picture comes in through its OnChange
 * callback, which may resize the image before it is repainted.
 */
#include "ExtCtrls.h"

namespace {

// One ring of a bevel, narrowing the rectangle by its width.
void DrawBevel(HDC dc, RECT& r, TPanelBevel bevel, int width)
{
    // bvNone takes up no room, while bvSpace narrows the rectangle without drawing. The rectangle
    // is changed in place, so the next bevel and the caption start inside this one.
    if (bevel == bvNone) return;
    for (int i = 0; i < width; ++i) {
        if (bevel != bvSpace) {
            UINT edge = bevel == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
            DrawEdge(dc, &r, edge, BF_RECT);
        }
        InflateRect(&r, -1, -1);
    }
}

}  // namespace

TPanel::TPanel(TComponent* AOwner, const TControlArgs& args) : TCustomControl(AOwner)
{
    FWidth = 185;
    FHeight = 41;
    ApplyArgs(args);
}

void TPanel::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // WS_CLIPCHILDREN keeps the background fill off child windows, and WS_EX_CONTROLPARENT lets
    // Tab navigation enter the panel. The redraw class styles repaint it whole on resizing, as
    // bevels and caption depend on its size.
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
    Params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
}

void TPanel::SetBevelOuter(TPanelBevel value)
{
    FBevelOuter = value;
    Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel value)
{
    FBevelInner = value;
    Invalidate();
}

void TPanel::SetBevelWidth(int value)
{
    FBevelWidth = value;
    Invalidate();
}

void TPanel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TPanel::Paint()
{
    TCanvas& canvas = FCanvas;
    HDC dc = canvas.Handle();
    RECT r = ClientRect().ToRECT();
    canvas.FillRect(TRect::FromRECT(r));
    // With the default raised outer bevel of width 1, a 185 by 41 panel leaves (1, 1, 184, 40) for
    // the inner bevel and the caption.
    DrawBevel(dc, r, FBevelOuter, FBevelWidth);
    DrawBevel(dc, r, FBevelInner, FBevelWidth);
    String text = Caption();
    if (text.empty()) return;
    TSelectGuard font(dc, Font()->Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
    flags |= FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
}

// =============================================================================================

TImage::TImage(TComponent* AOwner, const TControlArgs& args) : TGraphicControl(AOwner)
{
    FWidth = 105;
    FHeight = 105;
    // Set before ApplyArgs, so a picture change made from then on is noticed. Capturing this is
    // sound because FPicture is a member and ends with the image.
    FPicture.OnChange = [this] { PictureChanged(); };
    ApplyArgs(args);
}

void TImage::SetCenter(bool value)
{
    FCenter = value;
    Invalidate();
}

void TImage::SetStretch(bool value)
{
    FStretch = value;
    Invalidate();
}

void TImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    PictureChanged();
}

void TImage::SetTransparent(bool value)
{
    FTransparent = value;
    Invalidate();
}

void TImage::PictureChanged()
{
    // An empty picture has no size to fit, so the control then keeps its bounds.
    if (FAutoSize && FPicture.Width() > 0 && FPicture.Height() > 0)
        SetBounds(FLeft, FTop, FPicture.Width(), FPicture.Height());
    Invalidate();
}

void TImage::Paint()
{
    TCanvas& canvas = FCanvas;
    if (!FTransparent) canvas.FillRect(ClientRect());
    TGraphic* graphic = FPicture.Graphic();
    if (!graphic || graphic->Empty()) return;
    TRect dest = Bounds(0, 0, graphic->Width(), graphic->Height());
    // Stretching wins over centring. A centred picture larger than the control gets a negative
    // offset: width 205 in a control of 105 starts at -50, which shows its middle.
    if (FStretch)
        dest = ClientRect();
    else if (FCenter)
        dest = Bounds((FWidth - graphic->Width()) / 2, (FHeight - graphic->Height()) / 2, graphic->Width(),
                      graphic->Height());
    canvas.StretchDraw(dest, *graphic);
}
