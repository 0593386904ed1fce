#pragma once
// The suite's progress splash: a small tool window with a coloured title panel, a line for the
// current item, an optional gauge and an optional Cancel button. While it shows, the screen
// cursor is the hourglass; the cursor from before comes back when it closes or goes.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FormQuorvelUnit.h"
#include "Gauges.h"
#include "StdCtrls.h"

using TSplashCancel = std::function<void(TObject* Sender)>;

class TQuorvelSplash : public TFormQuorvel {
public:
    explicit TQuorvelSplash(TComponent* AOwner);
    ~TQuorvelSplash() override;

    TImage* Image1;
    TPanel* SplashPanelCaption;
    TLabel* SplashlblCurrentItem;
    TGauge* Gauge1;
    TBitBtn* SplashCancelButton;

    // The title panel's text without the blank in front of it.
    String Caption() const;
    void SetCaption(const String& Value);
    String CurrentItem() const;
    void SetCurrentItem(const String& Value);
    int MaxPosition() const;
    // A value above 0 sets the gauge's maximum and shows the gauge; others are ignored.
    void SetMaxPosition(int Value);
    int CurrentPosition() const;
    void SetCurrentPosition(int Value);
    int Pos() const { return CurrentPosition(); }
    void SetPos(int Value) { SetCurrentPosition(Value); }
    TForm* CenterOver() const { return FForm; }
    void SetCenterOver(TForm* Value) { FForm = Value; }
    bool ShowGauge() const;
    void SetShowGauge(bool Value);
    const TSplashCancel& OnCancel() const { return FOnCancel; }
    // The Cancel button shows exactly while a handler is set.
    void SetOnCancel(TSplashCancel Value);

    // Empties the current item, sets the progress to 0 and shows the gauge; no Cancel.
    void Clear();
    void StepIt();

    // Published handlers.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void SplashCancelButtonClick(TObject* Sender);
    void SplashCancelButtonMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

    // Paints the splash and its panel, label and button now and hands what was painted to the
    // screen: the work that follows keeps the message loop from doing either.
    void RepaintNow();

private:

    TSplashCancel FOnCancel;
    TForm* FForm = nullptr;
    TCursor FSaveCursor = crDefault;
};

// The splash's picture, as large as its client area (320 x 166).
constexpr int SplashPictureWidth = 320;
constexpr int SplashPictureHeight = 166;
HBITMAP NewSplashPicture();
