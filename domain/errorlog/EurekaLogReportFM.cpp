#include "EurekaLogReportFM.h"

#include "HotelSetupKL.h"

namespace {

// The report's lines end in a line feed followed by a carriage return.
constexpr wchar_t Separator[] = L"\n\r";

TppMemo* NewMemo(TComponent* AOwner, TppBand* ABand, const String& ACaption, int AFontSize, TFontStyles AStyle)
{
    auto* memo = new TppMemo(AOwner);
    memo->SetCaption(ACaption);
    memo->Font()->SetName(L"Arial");
    memo->Font()->SetSize(AFontSize);
    memo->Font()->SetStyle(AStyle);
    memo->SetStretch(true);
    memo->SetTextAlignment(taCenter);
    memo->SetTransparent(true);
    memo->SetBorder(false);
    memo->SetBand(ABand);
    return memo;
}

}  // namespace

TEurekaLogReportForm::TEurekaLogReportForm(TComponent* AOwner) : TForm(AOwner)
{
    SetName(L"EurekaLogReportForm");
    SetCaption(L"EurekaLogReportForm");
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetPosition(poMainFormCenter);

    TestButton =
        new TButton(this, {.Name = L"TestButton", .Parent = this, .Left = 8, .Top = 8, .Caption = L"TestButton"});
    TestButton->OnClick = [this](TObject* Sender) { TestButtonClick(Sender); };

    EurekaLogReport = new TppReport(this);
    EurekaLogReport->SetName(L"EurekaLogReport");
    EurekaLogReport->SetDeviceType(L"Screen");
    EurekaLogReport->SetLanguage(L"English");
    TppPrinterSetup& page = EurekaLogReport->PrinterSetup();
    page.PaperName = L"A4";
    page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = 6.35;
    TppPreviewFormSettings& preview = EurekaLogReport->PreviewFormSettings();
    preview.WindowState = wsMaximized;
    preview.OutlineVisible = true;
    preview.TextSearchEnabled = true;
    TppEmailSettings& mail = EurekaLogReport->EmailSettings();
    mail.Enabled = true;
    mail.ShowEmailDialog = true;
    mail.ReportFormat = L"PDF";
    mail.Subject = L"Unknown Quorvel error";
    mail.Body.Add(L"This is  a generated error message from Quorvel. Please see the attatched file.");
    mail.Body.Add(L"");
    mail.Body.Add(L"/The Quorvel Team");
    // The support mailbox of the settings, as built in: the report must not need the database.
    mail.Recipients.Add(Setting[hsSupportEmail].Default);

    InfoMemo = NewMemo(this, EurekaLogReport->DetailBand(), L"Error Report ", 12, {fsBold});
    InfoMemo->SetName(L"InfoMemo");
    CallStackMemo = NewMemo(this, EurekaLogReport->DetailBand(), L"", 8, {});
    CallStackMemo->SetName(L"CallStackMemo");
    CallStackMemo->SetShiftRelativeTo(InfoMemo);
    HotelMemo = NewMemo(this, EurekaLogReport->FooterBand(), L"", 8, {});
    HotelMemo->SetName(L"HotelMemo");
}

void TEurekaLogReportForm::Execute(const String& AMessage, TStrings* ACallStack, const String& AHotelName)
{
    String info;
    for (const String& line :
         {String(L"We are sorry for the inconvenience."), String(L"An unknown error occured in Quorvel."),
          String(L"Please fax (print) or email this page to Lumivask by pressing one of the two icons in the top "
                 L"left corner."),
          String(),
          String(L"If you fax this page please print the page first and then fax it to the following number:"),
          String(), String(SupportFaxNumber) + L".", L"Contact person:" + String(48, L'_') + L".", String(),
          String(L"ATTENTION SOFTWARE DEPARTMENT.")})
        info += line + Separator;
    InfoMemo->Lines()->SetText(info);

    const bool noStack = !ACallStack || ACallStack->Count() == 0;
    CallStackMemo->Lines()->SetText(Format(L"Message: %s", {AMessage}) + Separator + Separator + L"Callstack: " +
                                    Separator + (noStack ? String(L"<not generated>") : ACallStack->Text()));
    HotelMemo->Lines()->SetText(AHotelName);

    EurekaLogReport->SetDeviceType(L"Screen");
    EurekaLogReport->Print();
}

void TEurekaLogReportForm::TestButtonClick(TObject* /*Sender*/)
{
    TStringList callStack;
    Execute(L"fdafsadfsafsafs", &callStack, L"Test hotel");
}
