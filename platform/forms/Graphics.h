#pragma once
// Colours, fonts, brushes, pens, pictures and the canvas that draws with them on a device context.
#include "SysUtils.h"
#include "WinHandles.h"

#include <cstdint>
#include <functional>
#include <memory>

// ---------------------------------------------------------------------------------------------
// Geometry.
struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    RECT ToRECT() const { return {Left, Top, Right, Bottom}; }
    static TRect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
inline TPoint Point(int x, int y) { return {x, y}; }

// ---------------------------------------------------------------------------------------------
// Colours: red in the low byte, then green, then blue; negative values are system colours
// (clSystemColor | COLOR_xxx) whose RGB value comes from GetSysColor.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor SystemColor(int index) { return clSystemColor | index; }

constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = SystemColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SystemColor(COLOR_MENU);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = SystemColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = SystemColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);
constexpr TColor clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION);
constexpr TColor clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION);
constexpr TColor clMenuHighlight = SystemColor(COLOR_MENUHILIGHT);
constexpr TColor clMenuBar = SystemColor(COLOR_MENUBAR);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The RGB value of a colour: system colours resolved through GetSysColor.
COLORREF ColorToRGB(TColor color);

// ---------------------------------------------------------------------------------------------
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// A font description; the GDI font is made on first use and again after every change.
class TFont {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);

    const String& Name() const { return FName; }
    void SetName(const String& value);
    int Size() const;  // points
    void SetSize(int points);
    int Height() const { return FHeight; }  // pixels; negative: character height without leading
    void SetHeight(int value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    void Assign(const TFont& other) { *this = other; }

    HFONT Handle() const;

    // Fired after every change (the owning control re-applies the font).
    std::function<void()> OnChange;

private:
    void Changed();

    String FName;
    int FHeight;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    mutable TFontHandle FHandle;
};

// The pixel height of a font of the given point size on the screen.
int FontPointsToHeight(int points);

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value);
    HBRUSH Handle() const;  // a stock null brush for bsClear

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    mutable TBrushHandle FHandle;
};

enum TPenStyle { psSolid, psDash, psDot, psClear };

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    HPEN Handle() const;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    mutable TPenHandle FHandle;
};

// ---------------------------------------------------------------------------------------------
class TCanvas;

// Something a canvas can draw: an icon or a bitmap.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    // Fired when the graphic's image changes (its picture repaints its control).
    std::function<void()> OnChange;

protected:
    void Changed()
    {
        if (OnChange) OnChange();
    }
};

class TIcon : public TGraphic {
public:
    HICON Handle() const { return FHandle.Get(); }
    // Takes ownership of the icon: it is destroyed when replaced or when the TIcon goes.
    void SetHandle(HICON value);
    HICON ReleaseHandle() { return FHandle.Release(); }
    bool Empty() const override { return !FHandle; }
    int Width() const override;
    int Height() const override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    TIconHandle FHandle;
};

class TBitmap : public TGraphic {
public:
    HBITMAP Handle() const { return FHandle.Get(); }
    void SetHandle(HBITMAP value);  // takes ownership
    void LoadFromFile(const String& fileName);
    bool Empty() const override { return !FHandle; }
    int Width() const override;
    int Height() const override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;

private:
    TBitmapHandle FHandle;
};

// Holds one graphic; asking for Icon or Bitmap replaces a graphic of the other kind.
class TPicture {
public:
    TGraphic* Graphic() const { return FGraphic.get(); }
    TIcon* Icon();
    TBitmap* Bitmap();
    void LoadFromFile(const String& fileName);  // .ico or .bmp
    void Clear();
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    void Changed();

    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> FGraphic;
};

// ---------------------------------------------------------------------------------------------
// Draws on a device context it is given (it never owns the context). Its font, brush and pen
// are selected on each drawing call and the context's own objects are put back on detach.
class TCanvas {
public:
    TCanvas() = default;
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    HDC Handle() const { return FDC; }
    void SetHandle(HDC dc);  // nullptr detaches

    TFont* Font() { return &FFont; }
    TBrush* Brush() { return &FBrush; }
    TPen* Pen() { return &FPen; }

    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const String& text);
    void TextRect(const TRect& rect, int x, int y, const String& text);
    TSize TextExtent(const String& text);
    int TextWidth(const String& text) { return TextExtent(text).cx; }
    int TextHeight(const String& text) { return TextExtent(text).cy; }
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    TColor Pixel(int x, int y) const;

private:
    HDC RequireHandle() const;
    void SelectFont();
    void SelectBrush();
    void SelectPen();
    void RestoreObjects();

    HDC FDC = nullptr;
    HGDIOBJ FOriginalFont = nullptr;
    HGDIOBJ FOriginalBrush = nullptr;
    HGDIOBJ FOriginalPen = nullptr;
    TFont FFont;
    TBrush FBrush;
    TPen FPen;
};

// Gives a canvas a device context for one scope and takes it back, also on an exception.
class TCanvasDCGuard {
public:
    TCanvasDCGuard(TCanvas& canvas, HDC dc) : FCanvas(canvas), FPrevious(canvas.Handle()) { canvas.SetHandle(dc); }
    ~TCanvasDCGuard() { FCanvas.SetHandle(FPrevious); }
    TCanvasDCGuard(const TCanvasDCGuard&) = delete;
    TCanvasDCGuard& operator=(const TCanvasDCGuard&) = delete;

private:
    TCanvas& FCanvas;
    HDC FPrevious;
};
