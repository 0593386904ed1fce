// The fallback crash report: what its memos hold and that it is previewed once; and the history
// logger module the crash report reads.
#include <gtest/gtest.h>

#include "EurekaLogReportFM.h"
#include "HistoryLogger.h"
#include "RecordingPreview.h"

namespace {

// The application object that forms and controls need; the form is never shown.
class TFormsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitializeForms(); }
    void TearDown() override { FinalizeForms(); }
};
const auto* const FormsEnvironment = ::testing::AddGlobalTestEnvironment(new TFormsEnvironment);

class EurekaLogReportFormTest : public ::testing::Test {
protected:
    void SetUp() override { Form.reset(NewForm<TEurekaLogReportForm>(nullptr)); }
    // The lines a memo holds after its text was set to AText.
    static String AsMemoText(const String& AText)
    {
        TStringList lines;
        lines.SetText(AText);
        return lines.Text();
    }

    TScopedRecordingPreview Recording;
    std::vector<String>& Previews = Recording.Texts;
    TFormPtr<TEurekaLogReportForm> Form;
};

TEST_F(EurekaLogReportFormTest, ExecuteFillsTheMemosAndPreviewsOnce)
{
    TStringList stack;
    stack.Add(L"Call Stack Information:");
    stack.Add(L"[Main.pas] : Procedure Crash Line : 12 ");
    Form->Execute(L"Access violation (11 PNGStream.LoadFromFile(s)).", &stack, L"Hotel Fjord");

    const String sep = L"\n\r";
    EXPECT_EQ(Form->InfoMemo->Lines()->Text(),
              AsMemoText(L"We are sorry for the inconvenience." + sep + L"An unknown error occured in Quorvel." + sep +
                         L"Please fax (print) or email this page to Lumivask by pressing one of the two icons in the "
                         L"top left corner." +
                         sep + sep +
                         L"If you fax this page please print the page first and then fax it to the following "
                         L"number:" +
                         sep + sep + SupportFaxNumber + L"." + sep + L"Contact person:" + String(48, L'_') + L"." +
                         sep + sep + L"ATTENTION SOFTWARE DEPARTMENT." + sep));
    // The separator is a line feed before a carriage return, so every line is followed by an
    // empty one.
    EXPECT_EQ(Form->InfoMemo->Lines()->Strings(1), L"");
    EXPECT_EQ(Form->CallStackMemo->Lines()->Text(),
              AsMemoText(L"Message: Access violation (11 PNGStream.LoadFromFile(s))." + sep + sep + L"Callstack: " +
                         sep + L"Call Stack Information:\r\n[Main.pas] : Procedure Crash Line : 12 \r\n"));
    EXPECT_EQ(Form->HotelMemo->Lines()->Text(), L"Hotel Fjord\r\n");

    ASSERT_EQ(Previews.size(), 1u);
    EXPECT_NE(Previews[0].find(L"ATTENTION SOFTWARE DEPARTMENT."), String::npos);
    EXPECT_NE(Previews[0].find(L"Callstack: "), String::npos);
    EXPECT_TRUE(Previews[0].ends_with(L"Hotel Fjord\r\n"));
}

TEST_F(EurekaLogReportFormTest, WithoutACallStackTheReportSaysNotGenerated)
{
    TStringList empty;
    for (TStrings* stack : {static_cast<TStrings*>(nullptr), static_cast<TStrings*>(&empty)}) {
        Form->Execute(L"x", stack, L"Unknown Hotel");
        EXPECT_EQ(Form->CallStackMemo->Lines()->Text(),
                  AsMemoText(L"Message: x\n\r\n\rCallstack: \n\r<not generated>"));
    }
    EXPECT_EQ(Previews.size(), 2u);
}

TEST_F(EurekaLogReportFormTest, TheTestButtonReportsATestHotel)
{
    Form->TestButton->Click();
    ASSERT_EQ(Previews.size(), 1u);
    EXPECT_EQ(Form->CallStackMemo->Lines()->Strings(0), L"Message: fdafsadfsafsafs");
    EXPECT_NE(Form->CallStackMemo->Lines()->Text().find(L"<not generated>"), String::npos);
    EXPECT_EQ(Form->HotelMemo->Lines()->Text(), L"Test hotel\r\n");
}

TEST_F(EurekaLogReportFormTest, TheReportMailsAPdfToTheSupportMailbox)
{
    TppEmailSettings& mail = Form->EurekaLogReport->EmailSettings();
    EXPECT_TRUE(mail.Enabled);
    EXPECT_EQ(mail.ReportFormat, L"PDF");
    EXPECT_EQ(mail.Subject, L"Unknown Quorvel error");
    ASSERT_EQ(mail.Recipients.Count(), 1);
    EXPECT_NE(mail.Recipients.Strings(0).find(L'@'), String::npos);
    EXPECT_EQ(Form->CallStackMemo->ShiftRelativeTo(), Form->InfoMemo);
    EXPECT_EQ(Form->HotelMemo->Band(), Form->EurekaLogReport->FooterBand());
}

TEST(HistoryLogger, NoLoggerFromStartUpAndTheKindNames)
{
    HistoryLoggerStartup();
    EXPECT_EQ(GetHistoryLogger(), nullptr);
    ASSERT_EQ(HistoryKindNames().Count(), 2);
    EXPECT_EQ(HistoryKindNames().Strings(0), L"Keyboard");
    EXPECT_EQ(HistoryKindNames().Strings(1), L"Mouse");

    auto logger = std::make_unique<THistoryLogger>();
    logger->Lines()->Add(L"Mouse: click on Do it");
    SetHistoryLogger(std::move(logger));
    ASSERT_NE(GetHistoryLogger(), nullptr);
    EXPECT_EQ(GetHistoryLogger()->Lines()->Count(), 1);
    HistoryLoggerCleanup();
    EXPECT_EQ(GetHistoryLogger(), nullptr);
    EXPECT_THROW(HistoryKindNames(), EInvalidOperation);
}

}  // namespace
