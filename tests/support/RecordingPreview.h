#pragma once
// Records every report printed to the screen while it lives, in place of the preview window, and
// what its preview's buttons asked: the reports sent to the printer and the mails with their
// attachment as it was while the mail was handed over. The service before it comes back when it
// goes. With AShowWindow the preview window still shows (so a test can press its buttons).
#include "Report.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class TScopedRecordingPreview {
public:
    struct TRecordedMail {
        TReportMail Mail;
        std::string Attachment;  // the file's bytes
    };

    explicit TScopedRecordingPreview(bool AShowWindow = false)
        : FPrevious(ReplaceReportPreviewService(std::make_unique<TRecorder>(*this, AShowWindow)))
    {
    }
    ~TScopedRecordingPreview() { ReplaceReportPreviewService(std::move(FPrevious)); }
    TScopedRecordingPreview(const TScopedRecordingPreview&) = delete;
    TScopedRecordingPreview& operator=(const TScopedRecordingPreview&) = delete;

    std::vector<String> Texts;
    std::vector<String> Printed;
    std::vector<TRecordedMail> Mails;

private:
    class TRecorder : public TWindowReportPreview {
    public:
        TRecorder(TScopedRecordingPreview& AOwner, bool AShowWindow) : FOwner(AOwner), FShowWindow(AShowWindow) {}
        void Preview(const TppReport& report) override
        {
            FOwner.Texts.push_back(report.Text());
            if (FShowWindow) TWindowReportPreview::Preview(report);
        }
        void PrintToPrinter(const TppReport& report) override { FOwner.Printed.push_back(report.Text()); }
        void SendMail(const TReportMail& mail) override
        {
            std::ifstream file(mail.AttachmentPath.c_str(), std::ios::binary);
            FOwner.Mails.push_back({mail, std::string(std::istreambuf_iterator<char>(file), {})});
        }

    private:
        TScopedRecordingPreview& FOwner;
        bool FShowWindow;
    };
    std::unique_ptr<IReportPreviewService> FPrevious;
};
