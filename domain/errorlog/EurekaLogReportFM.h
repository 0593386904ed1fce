#pragma once
// The printable fallback crash report: shown when the crash report itself could not be built
// or stored. A dialog form that carries the report (an apology with the support fax number,
// the message with its call stack, the hotel) and previews it, with print and e-mail.
#include "Forms.h"
#include "Report.h"
#include "StdCtrls.h"

class TEurekaLogReportForm : public TForm {
public:
    explicit TEurekaLogReportForm(TComponent* AOwner);

    TButton* TestButton;
    TppReport* EurekaLogReport;
    TppMemo* InfoMemo;
    TppMemo* CallStackMemo;
    TppMemo* HotelMemo;

    // Fills the memos and previews the report on the screen. A nil or empty call stack reads
    // "<not generated>".
    void Execute(const String& AMessage, TStrings* ACallStack, const String& AHotelName);
    // A report with a made-up message, no call stack and a test hotel.
    void TestButtonClick(TObject* Sender);
};

// The support fax number the report asks to fax the page to.
inline constexpr const wchar_t* SupportFaxNumber = L"+44 1632 960 631";
