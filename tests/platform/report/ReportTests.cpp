// The printable report: memos on its bands, printing to the screen through the preview service,
// and the window preview that serves when no other service is installed.
#include "Report.h"

#include "FormsTestSupport.h"
#include "RecordingPreview.h"

namespace {

TppMemo* NewMemo(TComponent* owner, TppBand* band, const String& caption)
{
    auto* memo = new TppMemo(owner);
    memo->SetCaption(caption);
    memo->SetBand(band);
    return memo;
}

TEST(Report, PrintingToTheScreenPreviewsTheBandsInOrder)
{
    TScopedRecordingPreview recording;
    const std::vector<String>& previews = recording.Texts;
    TComponent owner(nullptr);
    TppReport report(&owner);
    // Placed in another order than they print.
    TppMemo* hotel = NewMemo(&owner, report.FooterBand(), L"");
    TppMemo* info = NewMemo(&owner, report.DetailBand(), L"Error Report ");
    TppMemo* stack = NewMemo(&owner, report.DetailBand(), L"");
    stack->SetShiftRelativeTo(info);
    hotel->Lines()->SetText(L"Test hotel");
    stack->Lines()->SetText(L"Message: x\r\nCallstack: ");

    report.Print();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0], L"Error Report \r\nMessage: x\r\nCallstack: \r\nTest hotel\r\n");

    // A memo moved to another band prints there; one that leaves the report prints nowhere.
    info->SetBand(report.HeaderBand());
    stack->SetBand(nullptr);
    report.Print();
    EXPECT_EQ(previews[1], L"Error Report \r\nTest hotel\r\n");

    report.SetDeviceType(L"Printer");
    EXPECT_THROW(report.Print(), EInvalidOperation);
    EXPECT_EQ(previews.size(), 2u);
}

TEST(Report, MemosOutliveTheirReport)
{
    TComponent owner(nullptr);
    TppMemo* memo = nullptr;
    {
        TppReport report(nullptr);
        memo = NewMemo(&owner, report.DetailBand(), L"Error Report ");
        EXPECT_EQ(memo->Band(), report.DetailBand());
    }
    EXPECT_EQ(memo->Band(), nullptr);
}

TEST(Report, AMemoFreedFirstLeavesItsBand)
{
    TppReport report(nullptr);
    TComponent owner(nullptr);
    NewMemo(&owner, report.DetailBand(), L"kept");
    delete NewMemo(&owner, report.DetailBand(), L"freed");
    EXPECT_EQ(report.DetailBand()->Memos().size(), 1u);
    EXPECT_EQ(report.Text(), L"kept\r\n");
}

// Without a service of its own the preview is a modal window with the report's text.
TEST(Report, TheWindowPreviewShowsTheTextUntilClosed)
{
    TppReport report(nullptr);
    TComponent owner(nullptr);
    NewMemo(&owner, report.DetailBand(), L"We are sorry for the inconvenience.");
    String shown;
    // Closes the preview once it shows, reading its text first.
    Application->Invoke([&] {
        TCustomForm* preview = Screen->ActiveForm();
        ASSERT_NE(preview, nullptr);
        for (int i = 0; i < preview->ControlCount(); ++i)
            if (auto* memo = dynamic_cast<TMemo*>(preview->Controls(i))) shown = memo->Lines()->Text();
        preview->SetModalResult(mrOk);
    });
    report.Print();
    EXPECT_EQ(shown, L"We are sorry for the inconvenience.\r\n");
}

}  // namespace
