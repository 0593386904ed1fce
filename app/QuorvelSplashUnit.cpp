#include "QuorvelSplashUnit.h"

#include "FormCL.h"

#include <algorithm>
#include <cstdint>

namespace {

// The tool window's caption and frame around the design's client area.
constexpr int ToolCaptionHeight = 21;
constexpr int ToolFrameWidth = 5;

std::uint32_t Mix(std::uint32_t from, std::uint32_t to, int step, int steps)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(a + (b - a) * step / steps) << shift;
    }
    return result;
}

}  // namespace

HBITMAP NewSplashPicture()
{
    // A calm gradient from the suite's deep blue at the top to a pale blue at the bottom, a
    // light band under the title and a thin dark frame; 32-bit pixels, 0x00RRGGBB.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = SplashPictureWidth;
    info.bmiHeader.biHeight = -SplashPictureHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) RaiseLastOSError();
    auto* pixels = static_cast<std::uint32_t*>(bits);
    constexpr std::uint32_t Top = 0x5A7FB5, Bottom = 0xDCE6F4, Band = 0xE8EEF8, Frame = 0x10203C;
    for (int y = 0; y < SplashPictureHeight; ++y) {
        const std::uint32_t row = Mix(Top, Bottom, y, SplashPictureHeight - 1);
        for (int x = 0; x < SplashPictureWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == SplashPictureWidth - 1 || y == SplashPictureHeight - 1;
            const bool band = y >= 42 && y < 44;
            pixels[y * SplashPictureWidth + x] = edge ? Frame : band ? Band : row;
        }
    }
    return bitmap;
}

TQuorvelSplash::TQuorvelSplash(TComponent* AOwner) : TFormQuorvel(AOwner)
{
    SetName(UniqueFormName(Owner(), L"QuorvelSplash"));
    TControl::SetCaption(L"QuorvelSplash");
    SetBorderStyle(bsNone);
    SetClientWidth(SplashPictureWidth);
    SetClientHeight(SplashPictureHeight);

    Image1 = new TImage(this, {.Name = L"Image1",
                               .Parent = this,
                               .Left = 0,
                               .Top = 0,
                               .Width = SplashPictureWidth,
                               .Height = SplashPictureHeight});
    Image1->SetAutoSize(true);
    Image1->Picture()->Bitmap()->SetHandle(NewSplashPicture());

    SplashPanelCaption = new TPanel(this, {.Name = L"SplashPanelCaption",
                                           .Parent = this,
                                           .Left = 14,
                                           .Top = 15,
                                           .Width = 290,
                                           .Height = 23,
                                           .Caption = L" Loadsplash Caption"});
    SplashPanelCaption->SetBevelOuter(bvNone);
    SplashPanelCaption->SetAlignment(taLeftJustify);
    SplashPanelCaption->SetParentColor(false);
    SplashPanelCaption->SetColor(clBlue);
    SplashPanelCaption->SetParentFont(false);
    SplashPanelCaption->Font()->SetColor(clWhite);
    SplashPanelCaption->Font()->SetHeight(-16);
    SplashPanelCaption->Font()->SetStyle({fsBold});

    SplashlblCurrentItem = new TLabel(this, {.Name = L"SplashlblCurrentItem",
                                             .Parent = this,
                                             .Left = 13,
                                             .Top = 49,
                                             .Width = 292,
                                             .Height = 40,
                                             .Caption = L"Current item :"});
    SplashlblCurrentItem->SetAutoSize(false);
    SplashlblCurrentItem->SetBounds(13, 49, 292, 40);
    SplashlblCurrentItem->SetTransparent(true);
    SplashlblCurrentItem->SetWordWrap(true);

    Gauge1 = new TGauge(
        this, {.Name = L"Gauge1", .Parent = this, .Left = 14, .Top = 89, .Width = 290, .Height = 18, .Enabled = false});
    Gauge1->SetBackColor(clWhite);
    Gauge1->SetForeColor(clBlue);
    Gauge1->Font()->SetColor(clWhite);
    Gauge1->Font()->SetStyle({fsBold});
    Gauge1->SetMaxValue(0);

    SplashCancelButton = new TBitBtn(this, {.Name = L"SplashCancelButton",
                                            .Parent = this,
                                            .Left = 213,
                                            .Top = 125,
                                            .Width = 91,
                                            .Height = 25,
                                            .Caption = L"&Cancel",
                                            .Visible = false});
    SplashCancelButton->SetKind(bkCancel);

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
    SplashCancelButton->OnClick = [this](TObject* sender) { SplashCancelButtonClick(sender); };
    const auto mouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
        SplashCancelButtonMouseMove(sender, shift, x, y);
    };
    Image1->OnMouseMove = mouseMove;
    SplashCancelButton->OnMouseMove = mouseMove;
}

TQuorvelSplash::~TQuorvelSplash()
{
    // A splash freed with its owner hears of its end too, so the cursor always comes back.
    DoDestroy();
}

void TQuorvelSplash::FormCreate(TObject*)
{
    if (const auto colors = GetProgramPartColors()) {
        SplashPanelCaption->SetColor(colors->Caption);
        SplashPanelCaption->Font()->SetColor(colors->Text);
    }
    FSaveCursor = Screen ? Screen->Cursor() : crDefault;
    Clear();
    SetBorderStyle(bsToolWindow);
    SetHeight(Height() + ToolCaptionHeight);
    SetWidth(Width() + ToolFrameWidth);
}

void TQuorvelSplash::Clear()
{
    SplashlblCurrentItem->SetCaption(String());
    Gauge1->SetProgress(0);
    Gauge1->Show();
    SetOnCancel(nullptr);
}

String TQuorvelSplash::Caption() const { return Trim(SplashPanelCaption->Caption()); }

void TQuorvelSplash::SetCaption(const String& Value)
{
    SplashPanelCaption->SetCaption(L" " + Value);
    RepaintNow();
}

String TQuorvelSplash::CurrentItem() const { return SplashlblCurrentItem->Caption(); }

void TQuorvelSplash::SetCurrentItem(const String& Value)
{
    SplashlblCurrentItem->SetCaption(Value);
    RepaintNow();
}

int TQuorvelSplash::MaxPosition() const { return Gauge1->MaxValue(); }

void TQuorvelSplash::SetMaxPosition(int Value)
{
    if (Value <= 0) return;
    Gauge1->SetMaxValue(Value);
    Gauge1->Show();
}

int TQuorvelSplash::CurrentPosition() const { return Gauge1->Progress(); }

void TQuorvelSplash::SetCurrentPosition(int Value) { Gauge1->SetProgress(Value); }

bool TQuorvelSplash::ShowGauge() const { return Gauge1->Visible(); }

void TQuorvelSplash::SetShowGauge(bool Value) { Gauge1->SetVisible(Value); }

void TQuorvelSplash::SetOnCancel(TSplashCancel Value)
{
    FOnCancel = std::move(Value);
    SplashCancelButton->SetVisible(static_cast<bool>(FOnCancel));
}

void TQuorvelSplash::StepIt()
{
    Gauge1->AddProgress(1);
    RepaintNow();
}

void TQuorvelSplash::FormShow(TObject*)
{
    if (Screen) Screen->SetCursor(crHourGlass);
    if (FForm) TTForm::CenterOverParent(FForm, this);
}

void TQuorvelSplash::FormClose(TObject*, TCloseAction&)
{
    if (Screen) Screen->SetCursor(FSaveCursor);
}

void TQuorvelSplash::FormDestroy(TObject*)
{
    if (Screen) Screen->SetCursor(FSaveCursor);
}

void TQuorvelSplash::SplashCancelButtonClick(TObject* Sender)
{
    if (FOnCancel) FOnCancel(Sender);
}

void TQuorvelSplash::SplashCancelButtonMouseMove(TObject* Sender, TShiftState, int, int)
{
    if (Sender == SplashCancelButton && Screen) Screen->SetCursor(crDefault);
}

void TQuorvelSplash::RepaintNow()
{
    if (!HandleAllocated() || !IsWindowVisible(HandleIfAllocated())) return;
    const HWND window = HandleIfAllocated();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The splash's own messages (its children's paints among them) are handled before the work
    // goes on; a look at the queue that finds nothing more is also when the system hands the
    // painted window to the screen, which a thread busy with the work would otherwise never do.
    MSG message;
    while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {  // the program's loop ends on it, not the splash
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
