// Colours, the canvas and the dialog service.
#include "FormsTestSupport.h"

namespace {

TEST(Colours, RedIsTheLowByteAndNegativeValuesAreSystemColours)
{
    struct {
        TColor Color;
        COLORREF Rgb;
    } const cases[] = {
        {clRed, RGB(255, 0, 0)},
        {clBlue, RGB(0, 0, 255)},
        {0x40C0FF, RGB(255, 192, 64)},
        {clBtnFace, GetSysColor(COLOR_BTNFACE)},
        {clWindow, GetSysColor(COLOR_WINDOW)},
        {clActiveCaption, GetSysColor(COLOR_ACTIVECAPTION)},
        {clHighlightText, GetSysColor(COLOR_HIGHLIGHTTEXT)},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.Color), c.Rgb) << std::hex << c.Color;
    EXPECT_LT(clBtnFace, 0);
    EXPECT_LT(clActiveCaption, 0);
}

TEST(Canvas, DrawsOnADeviceContextAndGivesItsObjectsBack)
{
    TWindowDC screen(nullptr);
    TMemoryDC dc(CreateCompatibleDC(screen.Get()));
    TBitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), 40, 20));
    TSelectGuard select(dc.Get(), bitmap.Get());
    HGDIOBJ originalFont = GetCurrentObject(dc.Get(), OBJ_FONT);
    {
        TCanvas canvas;
        TCanvasDCGuard attach(canvas, dc.Get());
        canvas.Brush()->SetColor(clRed);
        canvas.FillRect(Rect(0, 0, 40, 20));
        EXPECT_EQ(canvas.Pixel(5, 5), clRed);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(Rect(20, 0, 40, 20));
        EXPECT_EQ(static_cast<COLORREF>(canvas.Pixel(30, 5)), GetSysColor(COLOR_BTNFACE));

        canvas.Font()->SetStyle({fsBold});
        TSize wide = canvas.TextExtent(L"WWWW");
        TSize narrow = canvas.TextExtent(L"ii");
        EXPECT_GT(wide.cx, narrow.cx);
        EXPECT_GT(wide.cy, 0);
        canvas.Brush()->SetColor(clWhite);
        canvas.TextOut(0, 0, L"W");
        EXPECT_NE(GetCurrentObject(dc.Get(), OBJ_FONT), originalFont);
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), originalFont);
    TCanvas detached;
    EXPECT_THROW(detached.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(Fonts, PointsAndHeightsAndStyles)
{
    TFont font;
    EXPECT_EQ(font.Name(), L"MS Sans Serif");
    EXPECT_EQ(font.Size(), 8);
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetSize(16);
    EXPECT_EQ(font.Size(), 16);
    font.SetStyle({fsBold, fsItalic});
    EXPECT_TRUE(font.Style().Contains(fsBold));
    EXPECT_EQ(changes, 2);
    LOGFONTW lf{};
    GetObjectW(font.Handle(), sizeof lf, &lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_EQ(lf.lfHeight, font.Height());
}

class DialogsTest : public ::testing::Test {
protected:
    TScopedDialogService dialogs;
};

TEST_F(DialogsTest, TheScriptedServiceRecordsEachBoxAndAnswersIt)
{
    dialogs->Answers = {mrNo};
    EXPECT_EQ(MessageDlg(L"Delete the demo folder?", mtConfirmation, mbYesNo, 0), mrNo);
    EXPECT_EQ(MessageDlg(L"Finish.", mtInformation, {mbOK}, 7), mrOk);  // the script ran out: OK
    ShowMessage(L"Hello");
    EXPECT_EQ(Application->MessageBox(L"UserID.sys not found", L"Demo installer", MB_OK | MB_ICONSTOP), IDOK);
    dialogs->Answers = {mrCancel};
    EXPECT_EQ(ShowMessageBox(L"Go on?", L"Question", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);

    struct {
        TDialogKind Kind;
        const wchar_t* Text;
        String Caption;
        TMsgDlgType Icon;
        TMsgDlgButtons Buttons;
        int HelpContext;
    } const expected[] = {
        {dkMessageDialog, L"Delete the demo folder?", L"Confirmation", mtConfirmation, mbYesNo, 0},
        {dkMessageDialog, L"Finish.", L"Information", mtInformation, {mbOK}, 7},
        {dkMessageDialog, L"Hello", Application->Title(), mtCustom, {mbOK}, 0},
        {dkMessageBox, L"UserID.sys not found", L"Demo installer", mtError, {mbOK}, 0},
        {dkMessageBox, L"Go on?", L"Question", mtConfirmation, mbYesNoCancel, 0},
    };
    ASSERT_EQ(dialogs->Boxes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& box = dialogs->Boxes[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(box.Kind, expected[i].Kind);
        EXPECT_EQ(box.Text, expected[i].Text);
        EXPECT_EQ(box.Caption, expected[i].Caption);
        EXPECT_EQ(box.Icon, expected[i].Icon);
        EXPECT_TRUE(box.Buttons == expected[i].Buttons);
        EXPECT_EQ(box.HelpContext, expected[i].HelpContext);
    }
}

TEST_F(DialogsTest, TheOpenDialogPassesItsSettingsAndTakesTheChosenFile)
{
    TOpenDialog dialog(nullptr);
    dialog.SetDefaultExt(L"BAK");
    dialog.SetFilter(L"DB backup (*.bak)|*.bak|Zip (*.zip)|*.zip");
    dialog.SetInitialDir(L"d:\\backup");
    dialog.SetFileName(L"old.bak");

    dialogs->FileAnswers = {std::nullopt, L"d:\\backup\\HOTEL.BAK"};
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), L"old.bak") << "cancelling keeps the name";
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), L"d:\\backup\\HOTEL.BAK");

    ASSERT_EQ(dialogs->FileDialogs.size(), 2u);
    const TFileDialogRequest& shown = dialogs->FileDialogs[0];
    EXPECT_EQ(shown.DefaultExt, L"BAK");
    EXPECT_EQ(shown.Filter, L"DB backup (*.bak)|*.bak|Zip (*.zip)|*.zip");
    EXPECT_EQ(shown.InitialDir, L"d:\\backup");
    EXPECT_EQ(shown.FileName, L"old.bak");
    EXPECT_FALSE(dialog.Execute()) << "without an answer the dialog is cancelled";
}

TEST(DialogService, AScopedServiceIsReplacedAndPutBack)
{
    IDialogService* before = &DialogService();
    {
        TScopedDialogService scoped;
        EXPECT_EQ(&DialogService(), &scoped.Service());
    }
    EXPECT_EQ(&DialogService(), before);
}

}  // namespace
