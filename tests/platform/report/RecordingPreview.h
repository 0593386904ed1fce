#pragma once
// Records the text of every report printed to the screen while it lives, in place of the
// preview window; the service before it comes back when it goes.
#include "Report.h"

#include <memory>
#include <vector>

class TScopedRecordingPreview {
public:
    TScopedRecordingPreview() : FPrevious(ReplaceReportPreviewService(std::make_unique<TRecorder>(Texts))) {}
    ~TScopedRecordingPreview() { ReplaceReportPreviewService(std::move(FPrevious)); }
    TScopedRecordingPreview(const TScopedRecordingPreview&) = delete;
    TScopedRecordingPreview& operator=(const TScopedRecordingPreview&) = delete;

    std::vector<String> Texts;

private:
    class TRecorder : public IReportPreviewService {
    public:
        explicit TRecorder(std::vector<String>& texts) : FTexts(texts) {}
        void Preview(const TppReport& report) override { FTexts.push_back(report.Text()); }

    private:
        std::vector<String>& FTexts;
    };
    std::unique_ptr<IReportPreviewService> FPrevious;
};
