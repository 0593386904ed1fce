#include "Report.h"

#include "StdCtrls.h"

#include <algorithm>

namespace {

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

void TWindowReportPreview::Preview(const TppReport& report)
{
    TFormPtr<TForm> window(NewForm<TForm>(nullptr));
    window->SetCaption(L"Print Preview");
    window->SetBounds(0, 0, 640, 480);
    window->SetPosition(poScreenCenter);
    window->SetWindowState(report.PreviewFormSettings().WindowState);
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

IReportPreviewService& ReportPreviewService()
{
    auto& service = CurrentPreviewService();
    if (!service) service = std::make_unique<TWindowReportPreview>();
    return *service;
}

std::unique_ptr<IReportPreviewService> ReplaceReportPreviewService(std::unique_ptr<IReportPreviewService> service)
{
    auto previous = std::move(CurrentPreviewService());
    CurrentPreviewService() = std::move(service);
    return previous;
}
