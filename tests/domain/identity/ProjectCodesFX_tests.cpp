// Project codes: new rows numbered from the series, the combo box of the projects and how its
// items are drawn.
#include "DomainTablesTest.h"

#include "Forms.h"
#include "IdentityFX.h"
#include "ProjectCodesFX.h"
#include "WinHandles.h"

namespace {

// The application object that forms and controls need; the forms are never shown.
class TFormsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitializeForms(); }
    void TearDown() override { FinalizeForms(); }
};
const auto* const FormsEnvironment = ::testing::AddGlobalTestEnvironment(new TFormsEnvironment);

class ProjectCodesFXTest : public DomainTablesTest {
protected:
    void SetUp() override
    {
        DomainTablesTest::SetUp();
        CreateTables({L"ProjectCodes", L"IdentityFields"});
        CreateNumberSeriesProcedure();
        State->Execute(L"INSERT INTO System (NUMBER, SYSTEMDATE) VALUES (1, '20250614')");
        THotelSetupTX::SystemDateReload();
        IdentityFXStartup();
        ProjectCodesFXStartup();
    }
    void TearDown() override
    {
        ProjectCodesFXCleanup();
        IdentityFXCleanup();
        DomainTablesTest::TearDown();
    }
    void AddProject(int key, const String& name, TColor color)
    {
        State->Execute(L"INSERT INTO ProjectCodes (PK_ProjectCode, Name, Number, Color, Period) VALUES (" +
                       IntToStr(key) + L", '" + name + L"', 'N" + IntToStr(key) + L"', " + IntToStr(color) + L", 1)");
    }
};

TEST_F(ProjectCodesFXTest, ANewRowGetsTheNextNumberPeriodZeroAndTheSystemDate)
{
    TProjectCodesFX query(nullptr, State);
    query.Client()->Open();
    for (int expected : {1, 2}) {
        query.Client()->Append();
        EXPECT_EQ(query.Properties()->PK_ProjectCode(), expected);
        EXPECT_EQ(query.Properties()->Period(), 0);
        EXPECT_EQ(query.Properties()->FromDate(), EncodeDate(2025, 6, 14));
        EXPECT_EQ(query.Properties()->ToDate(), EncodeDate(2025, 6, 14));
        query.Properties()->SetName(L"Project");
        query.Properties()->SetNumber(L"P");
        query.Properties()->SetColor(0);
        query.Client()->Post();
    }
    EXPECT_TRUE(query.Client()->ExtApplyUpdates());
    EXPECT_EQ(Rows(L"SELECT PK_ProjectCode, Period FROM ProjectCodes ORDER BY 1"),
              (std::vector<String>{L"1|0", L"2|0"}));
}

TEST_F(ProjectCodesFXTest, ANumberBeyondTheSmallIntegerKeyIsRefused)
{
    State->Execute(L"INSERT INTO IdentityFields (DBTableName, HotelCustomerNumber, FkDepartment, ChangeDate, "
                   L"IdentityField) VALUES ('PROJECTCODEIDENTITY', -1, -1, '2024-01-01', 32767)");
    TProjectCodesFX query(nullptr, State);
    query.Client()->Open();
    query.Client()->Append();
    EXPECT_EQ(query.Properties()->PK_ProjectCode(), 32767);
    query.Client()->Cancel();
    EXPECT_THROW(query.Client()->Append(), ERangeError);
}

class ProjectComboTest : public ProjectCodesFXTest {
protected:
    void SetUp() override
    {
        ProjectCodesFXTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
        Combo = new TComboBox(Form.get(), {.Parent = Form.get(), .Left = 8, .Top = 8, .Width = 200});
        Combo->SetStyle(csOwnerDrawFixed);
    }
    void TearDown() override
    {
        for (int i = 0; Combo && i < Combo->Items()->Count(); ++i) delete Combo->Items()->Objects(i);
        Form.reset();
        ProjectCodesFXTest::TearDown();
    }
    std::unique_ptr<TForm> Form;
    TComboBox* Combo = nullptr;
};

TEST_F(ProjectComboTest, TheComboHoldsNoProjectAndEveryProject)
{
    TProjectCodesFX::SetupProjectCombo(Combo);
    EXPECT_EQ(Combo->Items()->Count(), 1);
    EXPECT_EQ(Combo->Items()->Strings(0), L"No project");
    EXPECT_EQ(Combo->Items()->Objects(0), nullptr);

    Combo->Items()->Clear();
    AddProject(1, L"Alpha", 0x800000);
    AddProject(2, L"Beta", 0x00FF00);
    AddProject(3, L"Gamma", 255);
    TProjectCodesFX::SetupProjectCombo(Combo);
    ASSERT_EQ(Combo->Items()->Count(), 4);
    EXPECT_EQ(SendMessageW(Combo->Handle(), CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(Combo->Items()->Strings(3), L"255");
    auto* gamma = dynamic_cast<TProjectObject*>(Combo->Items()->Objects(3));
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->ProjectName, L"Gamma");
    EXPECT_EQ(gamma->ProjectNumberPK, 3);
    EXPECT_EQ(gamma->ProjectColor, 255);
}

// Draws an item on a memory bitmap, as the combo box's owner-draw event would, and compares it
// with the expected picture drawn by hand.
class TItemPicture {
public:
    static constexpr int Width = 120, Height = 30;
    TItemPicture() : FDC(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), Width, -Height, 1, 32, BI_RGB};
        void* bits = nullptr;
        FBitmap.Reset(CreateDIBSection(FDC.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        FOld = SelectObject(FDC.Get(), FBitmap.Get());
        RECT all{0, 0, Width, Height};
        FillRect(FDC.Get(), &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
    ~TItemPicture() { SelectObject(FDC.Get(), FOld); }
    HDC DC() const { return FDC.Get(); }
    COLORREF Pixel(int x, int y) const { return GetPixel(FDC.Get(), x, y); }
    bool SameAs(const TItemPicture& other) const
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (Pixel(x, y) != other.Pixel(x, y)) return false;
        return true;
    }

private:
    TMemoryDC FDC;
    TBitmapHandle FBitmap;
    HGDIOBJ FOld = nullptr;
};

TEST_F(ProjectComboTest, ItemsAreDrawnInTheirColourWithContrastingText)
{
    AddProject(1, L"Navy", 0x800000);  // dark blue
    TProjectCodesFX::SetupProjectCombo(Combo);
    const TRect item{0, 0, 100, 24};
    struct TCase {
        int Index;
        int FontSize;
        TColor Fill, Text;
        const wchar_t* Caption;
        int X, Y;  // where the text starts, from the item's corner
    } const cases[] = {
        {0, 10, clWhite, clBlack, L"No project", 3, 2},
        {1, 10, 0x800000, clWhite, L"Navy", 3, 2},
        {1, 15, 0x800000, clWhite, L"Navy", 6, 6},
    };
    for (const TCase& c : cases) {
        TItemPicture drawn;
        Combo->Canvas()->SetHandle(drawn.DC());
        TProjectCodesFX::ProjectComboBoxDrawItem(Combo, c.Index, item, {}, c.FontSize);
        Combo->Canvas()->SetHandle(nullptr);
        EXPECT_EQ(drawn.Pixel(0, 0), RGB(255, 255, 255)) << c.Caption;  // the white frame
        EXPECT_EQ(drawn.Pixel(1, 1), static_cast<COLORREF>(c.Fill)) << c.Caption;

        // The same by hand: frame, fill and the text at its place in its colour and size.
        TItemPicture expected;
        TCanvas canvas;
        canvas.SetHandle(expected.DC());
        canvas.Brush()->SetColor(clWhite);
        canvas.FillRect(item);
        canvas.Brush()->SetColor(c.Fill);
        canvas.FillRect(TRect{1, 1, 99, 23});
        canvas.Font()->Assign(*Combo->Canvas()->Font());
        canvas.Font()->SetColor(c.Text);
        canvas.Font()->SetSize(c.FontSize);
        canvas.TextOut(c.X, c.Y, c.Caption);
        canvas.SetHandle(nullptr);
        EXPECT_TRUE(drawn.SameAs(expected)) << c.Caption << " at size " << c.FontSize;
    }
}

TEST_F(ProjectComboTest, AnItemWithoutAProjectObjectShowsNoProject)
{
    Combo->Items()->AddObject(IntToStr(0x800000), Combo);  // an object of another class
    TItemPicture drawn, expected;
    Combo->Canvas()->SetHandle(drawn.DC());
    TProjectCodesFX::ProjectComboBoxDrawItem(Combo, 0, TRect{0, 0, 100, 24}, {}, 10);
    Combo->Canvas()->SetHandle(nullptr);
    Combo->Items()->SetObjects(0, nullptr);
    TCanvas canvas;
    canvas.SetHandle(expected.DC());
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(TRect{0, 0, 100, 24});
    canvas.Brush()->SetColor(0x800000);
    canvas.FillRect(TRect{1, 1, 99, 23});
    canvas.Font()->Assign(*Combo->Canvas()->Font());
    canvas.Font()->SetColor(clWhite);
    canvas.Font()->SetSize(10);
    canvas.TextOut(3, 2, L"No project");
    canvas.SetHandle(nullptr);
    EXPECT_TRUE(drawn.SameAs(expected));
}

TEST_F(ProjectCodesFXTest, TheCleanUpStepFreesTheSharedProjects)
{
    AddProject(1, L"Alpha", 0);
    TProjectCodesFX* shared = TProjectCodesFX::Shared();
    EXPECT_EQ(shared->Client()->RecordCount(), 1);
    EXPECT_EQ(TProjectCodesFX::Shared(), shared);
    TFreeWatch watch(shared);
    ProjectCodesFXCleanup();
    EXPECT_TRUE(watch.Freed);
}

}  // namespace
