/*
 * Wraps GDI drawing objects and draws with them. Fonts, brushes and pens keep plain values; a
 * change drops the cached GDI handle, and the next Handle() call builds a new one. The canvas
 * selects these handles into its device context just before drawing and remembers the objects it
 * displaced, so that SetHandle or the destructor can put them back. Icons and bitmaps draw
 * themselves through the canvas's handle, and a changed image travels through OnChange to the
 * picture and on to the picture's own listener. A canvas needs SetHandle before it can draw; until
 * then RequireHandle throws.
 */
#include "Graphics.h"

COLORREF ColorToRGB(TColor color)
{
    // The sign bit marks a system colour and the low byte holds its index: clBtnFace is 0xFF000000
    // | 15, so index 15 is looked up on each call and follows the current theme.
    if (color < 0) return GetSysColor(color & 0xFF);
    // The mask drops marker bits above the three colour bytes, so clNone (0x1FFFFFFF) comes out as
    // white and clDefault as black; callers must test for these two first.
    return static_cast<COLORREF>(color) & 0xFFFFFF;
}

// ---------------------------------------------------------------------------------------------
int FontPointsToHeight(int points)
{
    TWindowDC screen(nullptr);
    // A point is 1/72 inch. At 96 dpi, 8 points give 8 * 96 / 72 = 10.67, rounded to 11 and
    // returned as -11; the minus sign asks GDI for character height, not cell height.
    return -MulDiv(points, GetDeviceCaps(screen.Get(), LOGPIXELSY), 72);
}

TFont::TFont() : FName(L"MS Sans Serif"), FHeight(FontPointsToHeight(8)) {}

// Neither the GDI handle nor OnChange is copied: the copy builds its own font on demand and starts
// without a listener.
TFont::TFont(const TFont& other)
    : FName(other.FName), FHeight(other.FHeight), FStyle(other.FStyle), FColor(other.FColor)
{}

TFont& TFont::operator=(const TFont& other)
{
    // The target keeps its own OnChange, which fires even when the assigned values equal the old
    // ones.
    if (this != &other) {
        FName = other.FName;
        FHeight = other.FHeight;
        FStyle = other.FStyle;
        FColor = other.FColor;
        Changed();
    }
    return *this;
}

void TFont::SetName(const String& value)
{
    if (value == FName) return;
    FName = value;
    Changed();
}

int TFont::Size() const
{
    TWindowDC screen(nullptr);
    // Reverses FontPointsToHeight: -11 at 96 dpi gives 8.25, rounded to 8. A positive height set
    // through SetHeight comes back as a negative size.
    return -MulDiv(FHeight, 72, GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

void TFont::SetSize(int points) { SetHeight(FontPointsToHeight(points)); }

void TFont::SetHeight(int value)
{
    if (value == FHeight) return;
    FHeight = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value)
{
    if (value == FStyle) return;
    FStyle = value;
    Changed();
}

void TFont::SetColor(TColor value)
{
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TFont::Changed()
{
    // The stale handle must go before the listener runs, since a listener that asks for Handle()
    // has to get a font with the new values.
    FHandle.Reset();
    if (OnChange) OnChange();
}

HFONT TFont::Handle() const
{
    // The font object keeps ownership of the returned handle, which holds good until the next
    // change. If creation fails the cache stays empty and the next call tries again.
    if (!FHandle) {
        LOGFONTW lf{};
        lf.lfHeight = FHeight;
        lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = FStyle.Contains(fsItalic);
        lf.lfUnderline = FStyle.Contains(fsUnderline);
        lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = DEFAULT_QUALITY;
        // Copies at most 31 characters plus the terminating null, so a longer name is cut to fit
        // the fixed array.
        lstrcpynW(lf.lfFaceName, FName.c_str(), LF_FACESIZE);
        FHandle.Reset(CreateFontIndirectW(&lf));
    }
    return FHandle.Get();
}

// ---------------------------------------------------------------------------------------------
void TBrush::SetColor(TColor value)
{
    if (value == FColor && FStyle == bsSolid) return;
    FColor = value;
    FStyle = bsSolid;  // giving a brush a colour makes it solid, as a cleared brush would paint nothing
    FHandle.Reset();
}

void TBrush::SetStyle(TBrushStyle value)
{
    FStyle = value;
    FHandle.Reset();
}

HBRUSH TBrush::Handle() const
{
    // The stock brush belongs to the system, so it is returned directly and kept out of FHandle,
    // which owns what it holds.
    if (FStyle == bsClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    if (!FHandle) FHandle.Reset(CreateSolidBrush(ColorToRGB(FColor)));
    return FHandle.Get();
}

void TPen::SetColor(TColor value)
{
    FColor = value;
    FHandle.Reset();
}

void TPen::SetWidth(int value)
{
    FWidth = value;
    FHandle.Reset();
}

void TPen::SetStyle(TPenStyle value)
{
    FStyle = value;
    FHandle.Reset();
}

HPEN TPen::Handle() const
{
    if (!FHandle) {
        int style = FStyle == psDash ? PS_DASH : FStyle == psDot ? PS_DOT : FStyle == psClear ? PS_NULL : PS_SOLID;
        FHandle.Reset(CreatePen(style, FWidth, ColorToRGB(FColor)));
    }
    return FHandle.Get();
}

// ---------------------------------------------------------------------------------------------
void TIcon::SetHandle(HICON value)
{
    // Resetting to the handle already held would destroy the icon still in use. Listeners are told
    // in either case.
    if (value != FHandle.Get()) FHandle.Reset(value);
    Changed();
}

namespace {

TSize IconSize(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return {};
    // GetIconInfo hands over two new bitmaps that the caller must delete; these wrappers do so on
    // return. The colour bitmap is null for a monochrome icon, where a 32 x 64 mask means a height
    // of 32.
    TBitmapHandle mask(info.hbmMask), colour(info.hbmColor);
    BITMAP bm{};
    GetObjectW(mask.Get(), sizeof bm, &bm);
    // A monochrome icon keeps its image and mask stacked in one bitmap of double height.
    return {bm.bmWidth, colour ? bm.bmHeight : bm.bmHeight / 2};
}

TSize BitmapSize(HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm)) return {};
    return {bm.bmWidth, bm.bmHeight};
}

}  // namespace

int TIcon::Width() const { return IconSize(FHandle.Get()).cx; }
int TIcon::Height() const { return IconSize(FHandle.Get()).cy; }

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const
{
    if (FHandle)
        DrawIconEx(canvas.Handle(), rect.Left, rect.Top, FHandle.Get(), rect.Width(), rect.Height(), 0, nullptr,
                   DI_NORMAL);
}

void TBitmap::SetHandle(HBITMAP value)
{
    if (value != FHandle.Get()) FHandle.Reset(value);
    Changed();
}

void TBitmap::LoadFromFile(const String& fileName)
{
    auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, fileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // The old bitmap is replaced only after a successful load, so a failure throws with the
    // previous image intact and no change reported.
    if (!bitmap) RaiseLastOSError();
    FHandle.Reset(bitmap);
    Changed();
}

int TBitmap::Width() const { return BitmapSize(FHandle.Get()).cx; }
int TBitmap::Height() const { return BitmapSize(FHandle.Get()).cy; }

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const
{
    if (!FHandle) return;
    TMemoryDC source(CreateCompatibleDC(canvas.Handle()));
    // Declared after the memory context, so it is destroyed first and the bitmap is deselected
    // before that context goes away.
    TSelectGuard select(source.Get(), FHandle.Get());
    SetStretchBltMode(canvas.Handle(), COLORONCOLOR);
    StretchBlt(canvas.Handle(), rect.Left, rect.Top, rect.Width(), rect.Height(), source.Get(), 0, 0, Width(), Height(),
               SRCCOPY);
}

TIcon* TPicture::Icon()
{
    auto* icon = dynamic_cast<TIcon*>(FGraphic.get());
    if (!icon) {
        // This destroys a bitmap held until now, so pointers from an earlier Bitmap() or Graphic()
        // call become invalid. Creating the empty icon fires no event; that comes with SetHandle.
        FGraphic = std::make_unique<TIcon>();
        // The callback captures this picture's address, so the picture must stay in place while it
        // holds the graphic.
        FGraphic->OnChange = [this] { Changed(); };
        icon = static_cast<TIcon*>(FGraphic.get());
    }
    return icon;
}

TBitmap* TPicture::Bitmap()
{
    auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get());
    if (!bitmap) {
        FGraphic = std::make_unique<TBitmap>();
        FGraphic->OnChange = [this] { Changed(); };
        bitmap = static_cast<TBitmap*>(FGraphic.get());
    }
    return bitmap;
}

void TPicture::LoadFromFile(const String& fileName)
{
    if (SameText(ExtractFileExt(fileName), L".ico")) {
        auto icon = static_cast<HICON>(LoadImageW(nullptr, fileName.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
        if (!icon) RaiseLastOSError();
        // Icon() is called after the load has succeeded, so a bad icon file leaves the current
        // graphic alone. SetHandle then takes ownership and triggers the change event.
        Icon()->SetHandle(icon);
    } else {
        Bitmap()->LoadFromFile(fileName);
    }
}

void TPicture::Clear()
{
    FGraphic.reset();
    Changed();
}

void TPicture::Changed()
{
    if (OnChange) OnChange();
}

// ---------------------------------------------------------------------------------------------
TCanvas::~TCanvas() { RestoreObjects(); }

void TCanvas::SetHandle(HDC dc)
{
    if (dc == FDC) return;
    // The remembered objects belong to the old context, so they must go back before FDC is
    // overwritten.
    RestoreObjects();
    FDC = dc;
}

void TCanvas::RestoreObjects()
{
    if (!FDC) return;
    if (FOriginalFont) SelectObject(FDC, FOriginalFont);
    if (FOriginalBrush) SelectObject(FDC, FOriginalBrush);
    if (FOriginalPen) SelectObject(FDC, FOriginalPen);
    // Cleared so that the first selection on the next context records that context's own objects.
    // Text colours and background mode are not restored here.
    FOriginalFont = FOriginalBrush = FOriginalPen = nullptr;
}

HDC TCanvas::RequireHandle() const
{
    if (!FDC) throw EInvalidOperation(L"Canvas does not allow drawing");
    return FDC;
}

void TCanvas::SelectFont()
{
    HDC dc = RequireHandle();
    HGDIOBJ old = SelectObject(dc, FFont.Handle());
    // Only the first selection displaces the context's own font; later ones return a font of this
    // canvas, which must not overwrite the saved one.
    if (!FOriginalFont) FOriginalFont = old;
    SetTextColor(dc, ColorToRGB(FFont.Color()));
}

void TCanvas::SelectBrush()
{
    HDC dc = RequireHandle();
    HGDIOBJ old = SelectObject(dc, FBrush.Handle());
    if (!FOriginalBrush) FOriginalBrush = old;
    // The brush also governs text: a clear brush lets the background show between the letters, a
    // solid one fills the character cells with its colour.
    if (FBrush.Style() == bsClear) {
        SetBkMode(dc, TRANSPARENT);
    } else {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, ColorToRGB(FBrush.Color()));
    }
}

void TCanvas::SelectPen()
{
    HDC dc = RequireHandle();
    HGDIOBJ old = SelectObject(dc, FPen.Handle());
    if (!FOriginalPen) FOriginalPen = old;
}

void TCanvas::FillRect(const TRect& rect)
{
    HDC dc = RequireHandle();
    // Tested after RequireHandle, so a detached canvas throws even when there is nothing to paint.
    if (FBrush.Style() == bsClear) return;
    RECT r = rect.ToRECT();
    ::FillRect(dc, &r, FBrush.Handle());
}

// The border is drawn with the brush, not the pen, and the interior is left untouched.
void TCanvas::FrameRect(const TRect& rect)
{
    HDC dc = RequireHandle();
    RECT r = rect.ToRECT();
    ::FrameRect(dc, &r, FBrush.Handle());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    // The select calls check the context, which is why FDC can be used directly afterwards.
    SelectPen();
    SelectBrush();
    ::Rectangle(FDC, left, top, right, bottom);
}

void TCanvas::MoveTo(int x, int y) { MoveToEx(RequireHandle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y)
{
    // The line starts at the position the context holds from the last MoveTo or LineTo.
    SelectPen();
    ::LineTo(FDC, x, y);
}

void TCanvas::TextOut(int x, int y, const String& text)
{
    SelectFont();
    SelectBrush();
    ExtTextOutW(FDC, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const String& text)
{
    SelectFont();
    SelectBrush();
    RECT r = rect.ToRECT();
    // ETO_OPAQUE fills the whole rectangle with the background colour SelectBrush has just set,
    // not merely the cells behind the text. Clipping applies with either brush style.
    UINT options = ETO_CLIPPED | (FBrush.Style() == bsClear ? 0 : ETO_OPAQUE);
    ExtTextOutW(FDC, x, y, options, &r, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

TSize TCanvas::TextExtent(const String& text)
{
    // The measurement depends on the selected font, so measuring also needs an attached context.
    SelectFont();
    SIZE size{};
    GetTextExtentPoint32W(FDC, text.c_str(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    // The graphics use the canvas's handle without testing it, so the check is made here.
    RequireHandle();
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic)
{
    RequireHandle();
    graphic.Draw(*this, rect);
}

TColor TCanvas::Pixel(int x, int y) const
{
    COLORREF c = GetPixel(RequireHandle(), x, y);
    // The failure value has all bits set and would otherwise read as a negative number, that is, a
    // system colour.
    return c == CLR_INVALID ? clNone : static_cast<TColor>(c);
}
