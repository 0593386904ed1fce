/*
 * Turns the memos on a report's three bands into plain text and shows that text in a preview
 * window, prints it, or mails it as a PDF. Printing to the screen goes to the current preview
 * service; the window's Print button calls that service again, and its E-mail button goes through
 * MailReport, which writes the PDF before it hands the mail to the service. The service is one
 * shared object, built on first use and replaceable, so it is asked for at each call.
 */
#include "Report.h"

#include "Dialogs.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TextPages.h"
#include "WinHandles.h"

#include <windows.h>
#include <commdlg.h>
#include <mapi.h>
#include <winspool.h>

#include <algorithm>
#include <fstream>

namespace {

// The static is built on the first call, so the start-up order of other statics does not matter.
// Callers get the pointer itself by reference and can fill or replace it.
std::unique_ptr<IReportPreviewService>& CurrentPreviewService()
{
    static std::unique_ptr<IReportPreviewService> service;
    return service;
}

}  // namespace

// =============================================================================================
// TppMemo

TppMemo::TppMemo(TComponent* AOwner) : TComponent(AOwner) {}

TppMemo::~TppMemo() { SetBand(nullptr); }

// Changes both sides of the link together, so a memo is on at most one band. A memo joins at the
// end, so the order of these calls is the order in Text(); setting the same band again keeps its
// place.
void TppMemo::SetBand(TppBand* band)
{
    if (band == FBand) return;
    if (FBand) std::erase(FBand->FMemos, this);
    FBand = band;
    if (FBand) FBand->FMemos.push_back(this);
}

// =============================================================================================
// TppReport

TppReport::TppReport(TComponent* AOwner) : TComponent(AOwner) {}

TppReport::~TppReport()
{
    // Memos may outlive the report (their owner is usually the form): they forget its bands.
    for (TppBand* band : {&FHeader, &FDetail, &FFooter})
        while (!band->Memos().empty()) band->Memos().back()->SetBand(nullptr);
}

const TppBand* TppReport::Bands(TppBandKind kind) const
{
    switch (kind) {
        case bkHeader: return &FHeader;
        case bkDetail: return &FDetail;
        case bkFooter: return &FFooter;
    }
    return nullptr;
}

String TppReport::Text() const
{
    String text;
    for (const TppBand* band : {&FHeader, &FDetail, &FFooter})
        for (const TppMemo* memo : band->Memos()) {
            // TStrings::Text ends every line with CR LF itself, so only the caption needs one
            // added. A memo with neither lines nor caption still gives a blank line.
            text += memo->Lines()->Count() > 0 ? memo->Lines()->Text() : memo->Caption() + L"\r\n";
        }
    return text;
}

void TppReport::Print()
{
    if (!SameText(FDeviceType, L"Screen"))
        throw EInvalidOperation(L"The report cannot print to the device " + FDeviceType);
    ReportPreviewService().Preview(*this);
}

// =============================================================================================
// Preview

namespace {

// One inch is 25.4 mm or 72 points, so the default margin of 6.35 mm becomes 18 points.
constexpr double PointsPerMillimetre = 72.0 / 25.4;

// The report's page in PDF units.
TPdfPageFormat PdfFormatOf(const TppPrinterSetup& setup)
{
    TPdfPageFormat format;
    // Letter is 8.5 by 11 inches, 612 by 792 points. Every other paper name keeps the A4 size the
    // format starts with.
    if (SameText(setup.PaperName, L"Letter")) {
        format.Width = 612;
        format.Height = 792;
    }
    format.MarginLeft = setup.MarginLeft * PointsPerMillimetre;
    format.MarginTop = setup.MarginTop * PointsPerMillimetre;
    format.MarginRight = setup.MarginRight * PointsPerMillimetre;
    format.MarginBottom = setup.MarginBottom * PointsPerMillimetre;
    return format;
}

String ReportTitle(const TppReport& report) { return report.Name().empty() ? String(L"Report") : report.Name(); }

void Tell(const String& text) { MessageDlg(text, mtInformation, {mbOK}, 0); }

bool AnyPrinterInstalled()
{
    DWORD needed = 0, count = 0;
    // With no buffer the call fails but reports the bytes it needs; zero means there is nothing to
    // list. The second call fills a buffer of that size.
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0) return false;
    std::vector<BYTE> buffer(needed);
    return EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, buffer.data(), needed, &needed,
                         &count) &&
           count > 0;
}

// The pages to a printer's device context, in a fixed-pitch font within the report's margins.
void PrintPages(HDC dc, const TppReport& report)
{
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const TppPrinterSetup& setup = const_cast<TppReport&>(report).PrinterSetup();
    // Margins are measured from the paper's edge; the device's origin is the printable area's.
    const int left = std::max(0, static_cast<int>(setup.MarginLeft * dpiX / 25.4) - GetDeviceCaps(dc, PHYSICALOFFSETX));
    // At 600 dpi a margin of 6.35 mm is about 150 dots; if the printer cannot reach the first 100,
    // the text starts at dot 50. A margin inside the unreachable strip gives 0.
    const int top = std::max(0, static_cast<int>(setup.MarginTop * dpiY / 25.4) - GetDeviceCaps(dc, PHYSICALOFFSETY));
    const int width = GetDeviceCaps(dc, HORZRES) - left - static_cast<int>(setup.MarginRight * dpiX / 25.4);
    const int height = GetDeviceCaps(dc, VERTRES) - top - static_cast<int>(setup.MarginBottom * dpiY / 25.4);
    // The negative height asks for the character height without internal leading: 9 points at 600
    // dpi is 75 dots.
    const TFontHandle font(CreateFontW(-MulDiv(9, dpiY, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       FIXED_PITCH | FF_MODERN, L"Courier New"));
    const TSelectGuard selected(dc, font.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    // In a fixed-pitch font the average width is the width of each character. Margins that leave
    // no room give zero or less here, which LayOutTextPages raises to 1.
    const int columns = width / std::max<int>(1, metrics.tmAveCharWidth);
    const int rows = height / lineHeight;
    const String title = ReportTitle(report);
    DOCINFOW document{sizeof(document), title.c_str(), nullptr, nullptr, 0};
    if (StartDocW(dc, &document) > 0) {
        for (const TTextPage& page : LayOutTextPages(report.Text(), columns, rows)) {
            if (StartPage(dc) <= 0) break;
            int y = top;
            for (const String& line : page) {
                TextOutW(dc, left, y, line.c_str(), static_cast<int>(line.size()));
                y += lineHeight;
            }
            EndPage(dc);
        }
        EndDoc(dc);
    }
}

bool MailProgramRegistered()
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        wchar_t name[256] = {};
        DWORD size = sizeof name;
        // The null value name reads the key's default value, which names the default mail program;
        // an empty one does not count.
        if (RegGetValueW(root, L"Software\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name, &size) ==
                ERROR_SUCCESS &&
            name[0] != L'\0')
            return true;
    }
    return false;
}

// Simple MAPI's Unicode message (MAPISendMailW), laid out as the ANSI one the system headers
// here declare.
struct TMapiRecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};
struct TMapiFileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};
struct TMapiMessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    TMapiRecipDescW* lpOriginator;
    ULONG nRecipCount;
    TMapiRecipDescW* lpRecips;
    ULONG nFileCount;
    TMapiFileDescW* lpFiles;
};
using TMapiSendMailW = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, TMapiMessageW*, FLAGS, ULONG);

}  // namespace

// Builds the window, fills it and blocks until it is closed. The button handlers hold the report
// by reference and must not run after this call returns, so the window has to stay modal.
void TWindowReportPreview::Preview(const TppReport& report)
{
    TFormPtr<TForm> window(NewForm<TForm>(nullptr));
    window->SetCaption(L"Print Preview");
    window->SetBounds(0, 0, 640, 480);
    window->SetPosition(poScreenCenter);
    window->SetWindowState(report.PreviewFormSettings().WindowState);
    auto* tools = new TPanel(window.get(), {.Parent = window.get(), .Height = 32, .Caption = L"", .Align = alTop});
    tools->SetBevelOuter(bvNone);
    auto* print = new TButton(window.get(), {.Parent = tools, .Left = 4, .Top = 2, .Width = 80, .Height = 28,
                                             .Caption = L"Print"});
    // Asks for the current service at the click, so a replacement gets the request rather than
    // this object.
    print->OnClick = [&report](TObject*) { ReportPreviewService().PrintToPrinter(report); };
    auto* mail = new TButton(window.get(), {.Parent = tools, .Left = 88, .Top = 2, .Width = 80, .Height = 28,
                                            .Caption = L"E-mail"});
    mail->SetEnabled(const_cast<TppReport&>(report).EmailSettings().Enabled);
    mail->OnClick = [&report](TObject*) { MailReport(report); };
    auto* close =
        new TButton(window.get(), {.Parent = window.get(), .Height = 28, .Caption = L"Close", .Align = alBottom});
    close->SetModalResult(mrOk);
    close->SetCancel(true);
    auto* text = new TMemo(window.get(), {.Parent = window.get(), .Align = alClient});
    text->SetReadOnly(true);
    text->SetWordWrap(true);
    text->SetScrollBars(ssVertical);
    text->Lines()->SetText(report.Text());
    window->ShowModal();
}

void TWindowReportPreview::PrintToPrinter(const TppReport& report)
{
    if (!AnyPrinterInstalled()) {
        Tell(L"No printer is installed on this computer.");
        return;
    }
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Screen->ActiveForm() ? Screen->ActiveForm()->Handle() : nullptr;
    // The dialog returns a device context for the chosen printer. Page ranges and selections are
    // switched off because PrintPages prints the whole report, and copies are left to the printer
    // driver since PrintPages runs once.
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    if (!PrintDlgW(&dialog)) return;  // cancelled
    // The dialog hands over the printer's device context and its settings' memory.
    const TMemoryDC printer(dialog.hDC);
    const TGlobalHandle devMode(dialog.hDevMode), devNames(dialog.hDevNames);
    if (printer) PrintPages(printer.Get(), report);
}

void TWindowReportPreview::SendMail(const TReportMail& mail)
{
    // Windows has a MAPI32.DLL even with no mail program, so the registration is checked before
    // loading it. The handle lives to the end of the method because send points into the library.
    const TLibraryHandle mapi(MailProgramRegistered() ? LoadLibraryW(L"MAPI32.DLL") : nullptr);
    const auto send =
        mapi ? reinterpret_cast<TMapiSendMailW>(reinterpret_cast<void*>(GetProcAddress(mapi.Get(), "MAPISendMailW")))
             : nullptr;
    if (!send) {
        Tell(L"No e-mail program is installed on this computer. Please print the report instead.");
        return;
    }
    // All addresses are stored before any pointer to them is taken, as growing the vector could
    // move the strings.
    std::vector<String> addresses;
    for (const String& recipient : mail.Recipients) addresses.push_back(L"SMTP:" + recipient);
    std::vector<TMapiRecipDescW> recipients(mail.Recipients.size());
    for (size_t i = 0; i < recipients.size(); ++i) {
        recipients[i].ulRecipClass = MAPI_TO;
        recipients[i].lpszName = const_cast<PWSTR>(mail.Recipients[i].c_str());
        recipients[i].lpszAddress = const_cast<PWSTR>(addresses[i].c_str());
    }
    const String fileName = ExtractFileName(mail.AttachmentPath);
    TMapiFileDescW attachment{};
    attachment.nPosition = static_cast<ULONG>(-1);
    attachment.lpszPathName = const_cast<PWSTR>(mail.AttachmentPath.c_str());
    attachment.lpszFileName = const_cast<PWSTR>(fileName.c_str());
    TMapiMessageW message{};
    message.lpszSubject = const_cast<PWSTR>(mail.Subject.c_str());
    message.lpszNoteText = const_cast<PWSTR>(mail.Body.c_str());
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = mail.AttachmentPath.empty() ? 0 : 1;
    message.lpFiles = mail.AttachmentPath.empty() ? nullptr : &attachment;
    const HWND owner = Screen->ActiveForm() ? Screen->ActiveForm()->Handle() : nullptr;
    // Session 0 with MAPI_LOGON_UI lets MAPI sign in by itself, asking the user if needed.
    // MAPI_DIALOG is added when the user is to see the mail first.
    const ULONG result =
        send(0, reinterpret_cast<ULONG_PTR>(owner), &message, MAPI_LOGON_UI | (mail.ShowDialog ? MAPI_DIALOG : 0), 0);
    // Closing the mail without sending it is the user's choice, so it brings no message.
    if (result != SUCCESS_SUCCESS && result != MAPI_USER_ABORT)
        Tell(L"The e-mail program could not send the report (Simple MAPI error " + IntToStr(static_cast<int>(result)) +
             L").");
}

void MailReport(const TppReport& report)
{
    const TppEmailSettings& settings = const_cast<TppReport&>(report).EmailSettings();
    if (!SameText(settings.ReportFormat, L"PDF") && !settings.ReportFormat.empty())
        throw EInvalidOperation(L"The report cannot be mailed as " + settings.ReportFormat);
    const TppPrinterSetup& setup = const_cast<TppReport&>(report).PrinterSetup();
    const TPdfPageFormat format = PdfFormatOf(setup);
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    TReportMail mail;
    mail.Subject = settings.Subject;
    mail.Body = settings.Body.Text();
    for (int i = 0; i < settings.Recipients.Count(); ++i) mail.Recipients.push_back(settings.Recipients.Strings(i));
    mail.ShowDialog = settings.ShowEmailDialog;
    mail.AttachmentPath = String(temp) + ReportTitle(report) + L".pdf";
    {
        // The block closes the file before the mail goes out, so that buffered bytes are written
        // when the mail program opens it.
        std::ofstream file(mail.AttachmentPath.c_str(), std::ios::binary | std::ios::trunc);
        file << TextPagesPdf(LayOutTextPages(report.Text(), format.Columns(), format.Rows()), format);
        if (!file) throw EInOutError(L"The report cannot be written to " + mail.AttachmentPath);
    }
    // Its destructor deletes the file on return and also when SendMail raises. It refers to the
    // path inside mail, which is declared earlier and so outlives it.
    struct TRemoveAttachment {
        const String& Path;
        ~TRemoveAttachment() { DeleteFileW(Path.c_str()); }
    } removeAfterwards{mail.AttachmentPath};
    // The service must be done with the file when it returns, since the file is deleted right
    // after.
    ReportPreviewService().SendMail(mail);
}

IReportPreviewService& ReportPreviewService()
{
    auto& service = CurrentPreviewService();
    // Also reached after ReplaceReportPreviewService was given nullptr: the next request builds
    // the window preview again.
    if (!service) service = std::make_unique<TWindowReportPreview>();
    return *service;
}

std::unique_ptr<IReportPreviewService> ReplaceReportPreviewService(std::unique_ptr<IReportPreviewService> service)
{
    // The old service passes to the caller; references taken from ReportPreviewService earlier
    // last as long as the caller keeps it.
    auto previous = std::move(CurrentPreviewService());
    CurrentPreviewService() = std::move(service);
    return previous;
}
