#pragma once
// The sample gauge: a bar that fills with the progress between MinValue and MaxValue and shows
// the percentage.
#include "Controls.h"

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar };
enum TGaugeBorderStyle { gbsNone, gbsSingle };

class TGauge : public TGraphicControl {
public:
    explicit TGauge(TComponent* AOwner, const TControlArgs& args = {});

    TGaugeKind Kind() const { return FKind; }
    void SetKind(TGaugeKind value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    // EInvalidOperation for a maximum below the minimum.
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    // The progress stays within MinValue..MaxValue.
    int Progress() const { return FProgress; }
    void SetProgress(int value);
    void AddProgress(int value) { SetProgress(FProgress + value); }
    // The whole per cent of the way from MinValue to MaxValue (0 when they are equal).
    int PercentDone() const;
    TColor ForeColor() const { return FForeColor; }
    void SetForeColor(TColor value);
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);
    TGaugeBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TGaugeBorderStyle value);

    void Paint() override;

private:
    TGaugeKind FKind = gkHorizontalBar;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FProgress = 0;
    TColor FForeColor = clBlack;
    TColor FBackColor = clWhite;
    bool FShowText = true;
    TGaugeBorderStyle FBorderStyle = gbsSingle;
};
