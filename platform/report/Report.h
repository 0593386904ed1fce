#pragma once
// The printable report: a report component with a header, a detail and a footer band that hold
// memos, its page, mail and preview settings, and printing to the screen, which shows the report
// through a replaceable preview service (so no test waits for a person).
#include "Classes.h"
#include "Forms.h"
#include "Graphics.h"

#include <memory>
#include <vector>

class TppBand;

// A block of text on a band.
class TppMemo : public TComponent {
public:
    explicit TppMemo(TComponent* AOwner);
    // Leaves its band, so a report that outlives the memo never lists it.
    ~TppMemo() override;

    TStrings* Lines() { return &FLines; }
    const TStrings* Lines() const { return &FLines; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value) { FCaption = value; }
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value) { FStretch = value; }
    TAlignment TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TAlignment value) { FTextAlignment = value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    bool Border() const { return FBorder; }
    void SetBorder(bool value) { FBorder = value; }
    // The memo this one is printed below, moving down as that one stretches.
    TppMemo* ShiftRelativeTo() const { return FShiftRelativeTo; }
    void SetShiftRelativeTo(TppMemo* value) { FShiftRelativeTo = value; }

    TppBand* Band() const { return FBand; }
    void SetBand(TppBand* band);

private:
    TStringList FLines;
    String FCaption;
    TFont FFont;
    bool FStretch = false;
    TAlignment FTextAlignment = taLeftJustify;
    bool FTransparent = false;
    bool FBorder = true;
    TppMemo* FShiftRelativeTo = nullptr;
    TppBand* FBand = nullptr;
};

enum TppBandKind { bkHeader, bkDetail, bkFooter };

// A band of the report; it lists its memos, it owns none.
class TppBand {
public:
    explicit TppBand(TppBandKind kind) : FKind(kind) {}
    TppBandKind Kind() const { return FKind; }
    const std::vector<TppMemo*>& Memos() const { return FMemos; }

private:
    friend class TppMemo;
    TppBandKind FKind;
    std::vector<TppMemo*> FMemos;
};

struct TppPrinterSetup {
    String PaperName = L"A4";
    double MarginTop = 6.35;  // millimetres
    double MarginBottom = 6.35;
    double MarginLeft = 6.35;
    double MarginRight = 6.35;
};

struct TppEmailSettings {
    bool Enabled = false;
    bool ShowEmailDialog = false;
    String ReportFormat;
    String Subject;
    TStringList Body;
    TStringList Recipients;
};

struct TppPreviewFormSettings {
    TWindowState WindowState = wsNormal;
    bool OutlineVisible = false;
    bool TextSearchEnabled = false;
};

class TppReport : public TComponent {
public:
    explicit TppReport(TComponent* AOwner);
    ~TppReport() override;

    // "Screen" previews; other devices are not offered by this stand-in.
    const String& DeviceType() const { return FDeviceType; }
    void SetDeviceType(const String& value) { FDeviceType = value; }
    const String& Language() const { return FLanguage; }
    void SetLanguage(const String& value) { FLanguage = value; }
    TppPrinterSetup& PrinterSetup() { return FPrinterSetup; }
    TppEmailSettings& EmailSettings() { return FEmailSettings; }
    TppPreviewFormSettings& PreviewFormSettings() { return FPreviewFormSettings; }
    const TppPreviewFormSettings& PreviewFormSettings() const { return FPreviewFormSettings; }

    TppBand* HeaderBand() { return &FHeader; }
    TppBand* DetailBand() { return &FDetail; }
    TppBand* FooterBand() { return &FFooter; }
    const TppBand* Bands(TppBandKind kind) const;

    // Prints to the device: the screen shows the preview. Raises EInvalidOperation for any other
    // device.
    void Print();

    // The report as plain text: each band's memos in order (their lines, or their caption when
    // they have none), header first.
    String Text() const;

private:
    String FDeviceType = L"Screen";
    String FLanguage = L"English";
    TppPrinterSetup FPrinterSetup;
    TppEmailSettings FEmailSettings;
    TppPreviewFormSettings FPreviewFormSettings;
    TppBand FHeader{bkHeader};
    TppBand FDetail{bkDetail};
    TppBand FFooter{bkFooter};
};

// A report handed to the mail program: the report's mail settings and the file attached.
struct TReportMail {
    String Subject;
    String Body;
    std::vector<String> Recipients;
    String AttachmentPath;  // the report in the format its mail settings name
    bool ShowDialog = false;  // the mail program shows the mail before it is sent
};

// Shows a report printed to the screen, and does what its preview's buttons ask.
class IReportPreviewService {
public:
    virtual ~IReportPreviewService() = default;
    virtual void Preview(const TppReport& report) = 0;
    // The preview's Print button: the system's print dialog, then the pages to the printer chosen.
    virtual void PrintToPrinter(const TppReport& report) = 0;
    // The preview's E-mail button: the mail handed to the mail program.
    virtual void SendMail(const TReportMail& mail) = 0;
};

// A modal window with the report's text, Print and E-mail buttons at its top left and a Close
// button. Printing needs an installed printer and mailing a registered mail program (Simple
// MAPI); without them a box says so.
class TWindowReportPreview : public IReportPreviewService {
public:
    void Preview(const TppReport& report) override;
    void PrintToPrinter(const TppReport& report) override;
    void SendMail(const TReportMail& mail) override;
};

// The preview's E-mail button: writes the report in its mail format (PDF, the one this stand-in
// writes) into the temporary folder, hands the mail to the preview service and removes the file
// afterwards. Raises EInvalidOperation for another format.
void MailReport(const TppReport& report);

IReportPreviewService& ReportPreviewService();
// Installs a service; answers the one it replaces (nullptr: the window preview goes back).
std::unique_ptr<IReportPreviewService> ReplaceReportPreviewService(std::unique_ptr<IReportPreviewService> service);
