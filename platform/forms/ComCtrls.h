/*
 * Declares a track bar that keeps its range, position and look in fields, so they can be set
 * before a window exists and survive its re-creation.
 */
#pragma once
// The track bar over the common control.
#include "Controls.h"

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner, const TControlArgs& args = {});

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    // The position stays within Min..Max; setting it from code runs no OnChange.
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int Frequency() const { return FFrequency; }
    void SetFrequency(int value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);

    // Runs from CNScroll, after Position already holds the new value.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void InitializeWindow() override;
    // Takes the scroll notification that the parent window passes back to this control.
    void CNScroll(TMessage& Message) override;
    virtual void Changed();

private:
    // Min may not exceed Max: setting one beyond the other moves the other along.
    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FFrequency = 1;
    TTrackBarOrientation FOrientation = trHorizontal;
};
