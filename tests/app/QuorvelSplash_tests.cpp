// The suite's base form and the progress splash on the test display: the program part and its
// colours, the monitor rule, caption colouring, and the splash's texts, gauge, Cancel button,
// placement and cursor.
#include "QuorvelSplashUnit.h"

#include "ColorCL.h"
#include "FormsTestSupport.h"
#include "Screenshot.h"

namespace {

// These tests have no settings database: once the start-up has tied the caption-colour setting
// to the settings facade, they answer it themselves (off unless a test says otherwise).
class TNoSettingsDatabase : public ::testing::Environment {
public:
    void SetUp() override { SetCaptionColorSetting(nullptr); }
};
const auto* const NoSettingsDatabase = ::testing::AddGlobalTestEnvironment(new TNoSettingsDatabase);

// The caption-colour setting as the settings module would answer it, for one test.
class TCaptionColoring {
public:
    explicit TCaptionColoring(bool on)
    {
        SetCaptionColorSetting([on] { return on; });
    }
    ~TCaptionColoring() { SetCaptionColorSetting(nullptr); }
};

TFormPtr<TQuorvelSplash> ShownSplash(const String& caption)
{
    TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(nullptr));
    splash->SetCaption(caption);
    splash->Show();
    splash->Repaint();
    Settle();
    return splash;
}

// The colour on the screen at a point of a control of the splash.
TColor PixelOf(TControl* control, int x, int y)
{
    const TPoint origin = control->Parent()->ClientToScreen(Point(control->Left(), control->Top()));
    return CaptureScreen(Bounds(origin.X + x, origin.Y + y, 1, 1)).Pixel(0, 0);
}

TEST(FormQuorvel, TheFormOpensOnTheFirstMonitorThatIsNotThePrimaryOne)
{
    const struct {
        const char* Name;
        std::vector<TMonitorArea> Monitors;
        int Left;
    } cases[] = {
        {"none listed", {}, 0},
        {"one monitor", {{Rect(0, 0, 1280, 1024), true}}, 0},
        {"second to the right", {{Rect(0, 0, 1920, 1080), true}, {Rect(1920, 0, 3840, 1080), false}}, 1920},
        {"secondary listed first, to the left",
         {{Rect(-1280, 0, 0, 1024), false}, {Rect(0, 0, 1920, 1080), true}},
         -1280},
        {"three: the first secondary counts",
         {{Rect(0, 0, 1920, 1080), true}, {Rect(1920, 0, 3200, 1024), false}, {Rect(-1024, 0, 0, 768), false}},
         1920},
    };
    for (const auto& c : cases) EXPECT_EQ(SuiteFormLeft(c.Monitors), c.Left) << c.Name;

    // This display has one monitor: a form shows at the left edge 0, only its left edge moved.
    TFormPtr<TFormQuorvel> form(NewForm<TFormQuorvel>(nullptr));
    form->SetBounds(300, 200, 400, 300);
    form->Show();
    Settle();
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 200, 400, 300));
    EXPECT_EQ(form->Caption(), L"FormQuorvel");
}

TEST(FormQuorvel, ProgramPartsHaveTheirCaptionAndTextColours)
{
    const struct {
        TProgramPart Part;
        TColor Caption;
        TColor Text;
    } colored[] = {{ppMarketing, 0xA86FA8, clWhite},  {ppReception, 0xFF0000, clWhite},  {ppCashier, 0x6B05A5, clWhite},
                   {ppHotelSetup, 0x00FFFF, clBlack}, {ppManagement, 0x0000FF, clWhite}, {ppReports, 0x008000, clWhite},
                   {ppSelector, 0x0000FF, clWhite}};
    for (const auto& c : colored) {
        const auto colors = ProgramPartColors(c.Part);
        ASSERT_TRUE(colors) << c.Part;
        EXPECT_EQ(colors->Caption, c.Caption) << c.Part;
        EXPECT_EQ(colors->Text, c.Text) << c.Part;
    }
    for (TProgramPart part : {ppImport, ppAll, ppComponent, ppInterface, ppNightAudit, ppNightAuditStub})
        EXPECT_FALSE(ProgramPartColors(part)) << part;
}

// The program part is one value for every form; only the main form sets it, and later splashes
// take its colours. The installer's own splashes keep the marketing colours.
TEST(FormQuorvel, OnlyTheMainFormSetsTheProgramPartAndSplashesTakeItsColours)
{
    ASSERT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(TFormQuorvel::GetFProgramPart(), ppMarketing);
    {
        auto splash = ShownSplash(L"Marketing");
        EXPECT_EQ(splash->SplashPanelCaption->Color(), 0xA86FA8);
        EXPECT_EQ(PixelOf(splash->SplashPanelCaption, 280, 3), 0xA86FA8);
    }

    TFormQuorvel* main = nullptr;
    Application->CreateForm(main);
    TFormPtr<TQuorvelSplash> other(NewForm<TQuorvelSplash>(nullptr));
    try {
        other->SetProgramPart(ppReception);
        ADD_FAILURE() << "a form other than the main form set the program part";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"FormQuorvel.SetProgramPart: Value can only be set from a main form!");
    }
    EXPECT_EQ(main->ProgramPart(), ppMarketing);
    main->SetProgramPart(ppReception);
    EXPECT_EQ(other->ProgramPart(), ppReception);
    EXPECT_EQ(other->SplashPanelCaption->Color(), 0xA86FA8);  // taken when it was made
    other.reset();
    {
        auto splash = ShownSplash(L"Reception");
        EXPECT_EQ(PixelOf(splash->SplashPanelCaption, 280, 3), clBlue);
        EXPECT_EQ(splash->SplashPanelCaption->Font()->Color(), clWhite);
    }
    FreeForm(main);
    // Without a main form any form may set it again.
    TFormPtr<TFormQuorvel> form(NewForm<TFormQuorvel>(nullptr));
    form->SetProgramPart(ppHotelSetup);
    EXPECT_EQ(ProgramPartColors(TFormQuorvel::GetFProgramPart())->Text, clBlack);
    FormQuorvelUnitStartup();
    EXPECT_EQ(TFormQuorvel::GetFProgramPart(), ppMarketing);
}

// The caption bar takes the form's own colour only while the setting is on and the colour is
// not the system's caption colour.
TEST(FormQuorvel, TheCaptionIsColouredOnlyWhenTheSettingIsOn)
{
    const struct {
        bool Setting;
        TColor Color;
        bool Colored;
    } cases[] = {{true, clRed, true}, {true, clActiveCaption, false}, {false, clRed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.Setting << ", colour " << c.Color);
        const TCaptionColoring setting(c.Setting);
        auto splash = ShownSplash(L"Caption");
        EXPECT_EQ(splash->CaptionColorActive(), c.Setting);
        EXPECT_EQ(splash->CaptionColor(), clActiveCaption);
        splash->SetCaptionColor(c.Color);
        splash->SetCaption(L"Caption");  // the splash is painted again, its frame with it
        Settle();
        // A point of the caption bar right of the caption's text.
        const TRect frame = WindowScreenRect(splash->Handle());
        const TColor pixel = CaptureScreen(Bounds(frame.Left + 250, frame.Top + 6, 1, 1)).Pixel(0, 0);
        const bool red = pixel == clRed || pixel == TColorCL::Lighter(clRed, 35);
        EXPECT_EQ(red, c.Colored) << std::hex << pixel;
    }
}

TEST(FormQuorvel, AFailingSettingReadMakesNoForm)
{
    SetCaptionColorSetting([]() -> bool { throw EConvertError(L"no setting"); });
    const int forms = Screen->FormCount();
    EXPECT_THROW(NewForm<TQuorvelSplash>(nullptr), EConvertError);
    EXPECT_EQ(Screen->FormCount(), forms);
    SetCaptionColorSetting(nullptr);
}

TEST(QuorvelSplash, TextsGaugeAndCancelButton)
{
    TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(nullptr));
    // A tool window around the 320 x 166 picture.
    EXPECT_EQ(splash->BorderStyle(), bsToolWindow);
    EXPECT_EQ(splash->Width(), 325);
    EXPECT_EQ(splash->Height(), 187);
    EXPECT_EQ(splash->Image1->BoundsRect(), Bounds(0, 0, 320, 166));
    EXPECT_EQ(splash->Image1->Picture()->Width(), 320);
    EXPECT_EQ(splash->CurrentItem(), L"");
    EXPECT_TRUE(splash->ShowGauge());
    EXPECT_FALSE(splash->SplashCancelButton->Visible());

    splash->SetCaption(L"Please wait while unziping");
    EXPECT_EQ(splash->SplashPanelCaption->Caption(), L" Please wait while unziping");
    EXPECT_EQ(splash->Caption(), L"Please wait while unziping");
    splash->SetCurrentItem(L"Reservations");
    EXPECT_EQ(splash->SplashlblCurrentItem->Caption(), L"Reservations");

    splash->SetShowGauge(false);
    splash->SetMaxPosition(0);
    EXPECT_FALSE(splash->ShowGauge());
    EXPECT_EQ(splash->MaxPosition(), 0);
    splash->SetMaxPosition(10);
    EXPECT_TRUE(splash->ShowGauge());
    EXPECT_EQ(splash->MaxPosition(), 10);
    splash->SetMaxPosition(-1);
    EXPECT_EQ(splash->MaxPosition(), 10);
    splash->SetPos(3);
    splash->StepIt();
    EXPECT_EQ(splash->CurrentPosition(), 4);

    int cancels = 0;
    splash->SetOnCancel([&](TObject* sender) {
        EXPECT_EQ(sender, splash->SplashCancelButton);
        ++cancels;
    });
    EXPECT_TRUE(splash->SplashCancelButton->Visible());
    splash->Show();
    Settle();
    SendMessageW(splash->SplashCancelButton->Handle(), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(cancels, 1);
    splash->SetOnCancel(nullptr);
    EXPECT_FALSE(splash->SplashCancelButton->Visible());

    splash->SetShowGauge(false);
    splash->SetOnCancel([](TObject*) {});
    splash->Clear();
    EXPECT_EQ(splash->CurrentItem(), L"");
    EXPECT_EQ(splash->CurrentPosition(), 0);
    EXPECT_TRUE(splash->ShowGauge());
    EXPECT_FALSE(splash->SplashCancelButton->Visible());
    EXPECT_FALSE(splash->OnCancel());
}

TEST(QuorvelSplash, OpensCentredOverItsFormWithTheHourglassUntilItClosesOrGoes)
{
    TFormPtr<TForm> window(NewForm<TForm>(nullptr));
    window->SetBounds(200, 100, 600, 500);
    window->Show();
    Settle();
    Screen->SetCursor(crDefault);

    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed, then freed" : "freed while showing");
        TFormPtr<TQuorvelSplash> splash(NewForm<TQuorvelSplash>(nullptr));
        splash->SetCenterOver(window.get());
        splash->Show();
        Settle();
        const TPoint origin = window->ClientOrigin();
        EXPECT_EQ(splash->Left(), origin.X + (window->Width() - 6 - splash->Width()) / 2);
        EXPECT_EQ(splash->Top(), origin.Y + (window->Height() - 44 - splash->Height()) / 2);
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));

        // Over the Cancel button the arrow comes back; over the picture nothing changes.
        splash->SplashCancelButtonMouseMove(splash->Image1, {}, 5, 5);
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        splash->SplashCancelButtonMouseMove(splash->SplashCancelButton, {}, 5, 5);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        Screen->SetCursor(crHourGlass);

        if (closeFirst) {
            splash->Close();
            EXPECT_FALSE(splash->Visible());
            EXPECT_EQ(Screen->Cursor(), crDefault);
            Screen->SetCursor(crHourGlass);
        }
        splash.reset();
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }

    // The cursor from before the splash was made comes back, also when its owner frees it.
    Screen->SetCursor(crCross);
    auto* owned = NewForm<TQuorvelSplash>(window.get());
    owned->Show();
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    window.reset();
    EXPECT_EQ(Screen->Cursor(), crCross);
    Screen->SetCursor(crDefault);
}

}  // namespace
