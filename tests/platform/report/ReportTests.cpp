// The printable report: memos on its bands, printing to the screen through the preview service,
// and the window preview that serves when no other service is installed.
#include "Report.h"

#include "FormsTestSupport.h"
#include "RecordingPreview.h"
#include "TextPages.h"

#include <windows.h>
#include <winspool.h>

#include <cstdlib>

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

TButton* FindButton(TWinControl* parent, const String& caption)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        if (auto* button = dynamic_cast<TButton*>(parent->Controls(i)); button && button->Caption() == caption)
            return button;
        if (auto* inner = dynamic_cast<TWinControl*>(parent->Controls(i)))
            if (TButton* found = FindButton(inner, caption)) return found;
    }
    return nullptr;
}

// A PDF a reader opens: the header, and a cross-reference table whose every entry points at
// its object.
::testing::AssertionResult IsReadablePdf(const std::string& pdf)
{
    if (pdf.rfind("%PDF-1.4\n", 0) != 0) return ::testing::AssertionFailure() << "no PDF header";
    const size_t startxref = pdf.rfind("startxref\n");
    if (startxref == std::string::npos || pdf.find("%%EOF", startxref) == std::string::npos)
        return ::testing::AssertionFailure() << "no trailer";
    const size_t xref = std::strtoul(pdf.c_str() + startxref + 10, nullptr, 10);
    if (pdf.compare(xref, 5, "xref\n") != 0) return ::testing::AssertionFailure() << "startxref misses the table";
    const size_t count = std::strtoul(pdf.c_str() + xref + 7, nullptr, 10);
    const size_t entries = pdf.find('\n', xref + 5) + 1 + 20;  // past the free entry
    for (size_t object = 1; object < count; ++object) {
        const size_t offset = std::strtoul(pdf.c_str() + entries + 20 * (object - 1), nullptr, 10);
        const std::string head = std::to_string(object) + " 0 obj";
        if (pdf.compare(offset, head.size(), head) != 0)
            return ::testing::AssertionFailure() << "object " << object << " is not at " << offset;
    }
    return ::testing::AssertionSuccess();
}

// The preview's Print and E-mail buttons ask the preview service; the mail carries the report's
// mail settings and the report as a PDF of its text, removed once the mail is handed over.
TEST(Report, ThePreviewsPrintAndEmailButtonsAskThePreviewService)
{
    TScopedRecordingPreview recording(true);
    TComponent owner(nullptr);
    TppReport report(&owner);
    report.SetName(L"CrashReport");
    NewMemo(&owner, report.DetailBand(), L"We are sorry for the inconvenience.");
    NewMemo(&owner, report.FooterBand(), L"Fjord (Hotel)");
    TppEmailSettings& settings = report.EmailSettings();
    settings.Enabled = true;
    settings.ShowEmailDialog = true;
    settings.ReportFormat = L"PDF";
    settings.Subject = L"Unknown error";
    settings.Body.Add(L"See the attached file.");
    settings.Recipients.Add(L"support@example.com");
    Application->Invoke([&] {
        TCustomForm* preview = Screen->ActiveForm();
        ASSERT_NE(preview, nullptr);
        TButton* print = FindButton(preview, L"Print");
        TButton* mail = FindButton(preview, L"E-mail");
        ASSERT_NE(print, nullptr);
        ASSERT_NE(mail, nullptr);
        EXPECT_TRUE(mail->Enabled());
        print->Click();
        mail->Click();
        preview->SetModalResult(mrOk);
    });
    report.Print();

    ASSERT_EQ(recording.Printed.size(), 1u);
    EXPECT_EQ(recording.Printed[0], report.Text());
    ASSERT_EQ(recording.Mails.size(), 1u);
    const TScopedRecordingPreview::TRecordedMail& sent = recording.Mails[0];
    EXPECT_EQ(sent.Mail.Subject, L"Unknown error");
    EXPECT_EQ(sent.Mail.Body, L"See the attached file.\r\n");
    EXPECT_EQ(sent.Mail.Recipients, std::vector<String>{L"support@example.com"});
    EXPECT_TRUE(sent.Mail.ShowDialog);
    EXPECT_EQ(ExtractFileName(sent.Mail.AttachmentPath), L"CrashReport.pdf");
    EXPECT_TRUE(IsReadablePdf(sent.Attachment));
    EXPECT_NE(sent.Attachment.find("(We are sorry for the inconvenience.) Tj"), std::string::npos);
    EXPECT_NE(sent.Attachment.find("(Fjord \\(Hotel\\)) Tj"), std::string::npos);
    EXPECT_EQ(GetFileAttributesW(sent.Mail.AttachmentPath.c_str()), INVALID_FILE_ATTRIBUTES);

    // Without mail settings the button is off; another format is refused.
    settings.Enabled = false;
    Application->Invoke([&] {
        TCustomForm* preview = Screen->ActiveForm();
        ASSERT_NE(preview, nullptr);
        EXPECT_FALSE(FindButton(preview, L"E-mail")->Enabled());
        preview->SetModalResult(mrOk);
    });
    report.Print();
    settings.ReportFormat = L"XLS";
    EXPECT_THROW(MailReport(report), EInvalidOperation);
    EXPECT_EQ(recording.Mails.size(), 1u);
}

TEST(Report, TextPagesWrapLongLinesAndBreakPages)
{
    using TPages = std::vector<TTextPage>;
    const struct {
        const wchar_t* Text;
        int Columns, Rows;
        TPages Expected;
    } cases[] = {
        {L"abcdef\r\ngh\r\n", 4, 2, {{L"abcd", L"ef"}, {L"gh"}}},
        {L"a\n\nb", 10, 10, {{L"a", L"", L"b"}}},
        {L"a\rb\r\n", 10, 1, {{L"a"}, {L"b"}}},
        {L"", 10, 10, {{L""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayOutTextPages(c.Text, c.Columns, c.Rows), c.Expected) << c.Text;
}

TEST(Report, APdfEscapesItsTextAndMarksWhatCodePage1252Lacks)
{
    const TPdfPageFormat format;
    const std::string pdf = TextPagesPdf({{L"(a)\\b", L"\u00E6\u8A66"}, {L"two"}}, format);
    EXPECT_TRUE(IsReadablePdf(pdf));
    EXPECT_NE(pdf.find("(\\(a\\)\\\\b) Tj"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("(\\346?) Tj"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    // A4 in Courier 9 pt within 18 pt margins.
    EXPECT_EQ(format.Columns(), 103);
    EXPECT_EQ(format.Rows(), 74);
}

// Keeps the computer's registered mail program away while it lives (Wine registers one).
class TNoMailProgram {
public:
    TNoMailProgram()
    {
        DWORD size = sizeof FName;
        FHad = RegGetValueW(HKEY_LOCAL_MACHINE, Key, nullptr, RRF_RT_REG_SZ, nullptr, FName, &size) == ERROR_SUCCESS;
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, Key, nullptr);
    }
    ~TNoMailProgram()
    {
        if (FHad)
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, Key, nullptr, REG_SZ, FName,
                            static_cast<DWORD>((wcslen(FName) + 1) * sizeof(wchar_t)));
    }

private:
    static constexpr const wchar_t* Key = L"Software\\Clients\\Mail";
    wchar_t FName[256] = {};
    bool FHad = false;
};

// The window preview's own printing and mailing tell the user when the computer has no printer
// or no mail program.
TEST(Report, WithoutAPrinterOrAMailProgramTheWindowPreviewSaysSo)
{
    DWORD needed = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed > 0) GTEST_SKIP() << "this computer has a printer";
    const TNoMailProgram noMailProgram;
    TScopedDialogService dialogs;
    TppReport report(nullptr);
    TWindowReportPreview preview;
    preview.PrintToPrinter(report);
    preview.SendMail(TReportMail{.Subject = L"x", .Recipients = {L"support@example.com"}});
    ASSERT_EQ(dialogs->Boxes.size(), 2u);
    EXPECT_EQ(dialogs->Boxes[0].Text, L"No printer is installed on this computer.");
    EXPECT_EQ(dialogs->Boxes[1].Text, L"No e-mail program is installed on this computer. Please print the report instead.");
}

}  // namespace
