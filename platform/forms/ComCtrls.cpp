/*
 * Drives the system track bar from fields that hold its range, position, tick frequency and
 * orientation. Setters send a change to the window if there is one; otherwise InitializeWindow
 * sends the fields once it is created. Moves by the user come back through CNScroll, which stores
 * the position and runs OnChange.
 */
#include "ComCtrls.h"

#include <commctrl.h>

#include <algorithm>

TTrackBar::TTrackBar(TComponent* AOwner, const TControlArgs& args) : TWinControl(AOwner)
{
    FWidth = 150;
    FHeight = 45;
    SetTabStop(true);
    ApplyArgs(args);
}

void TTrackBar::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.ClassName = TRACKBAR_CLASSW;
    Params.SystemClass = true;
    Params.Style |= TBS_AUTOTICKS | (FOrientation == trVertical ? TBS_VERT : TBS_HORZ);
}

void TTrackBar::InitializeWindow()
{
    HWND wnd = HandleIfAllocated();
    SendMessageW(wnd, TBM_SETRANGEMIN, FALSE, FMin);
    SendMessageW(wnd, TBM_SETRANGEMAX, FALSE, FMax);
    SendMessageW(wnd, TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 0);
    SendMessageW(wnd, TBM_SETPOS, TRUE, FPosition);
}

void TTrackBar::SetMin(int value)
{
    FMin = value;
    // SetMin(20) on the default range 0 to 10 lifts Max to 20, and the clamp then moves the
    // position to 20.
    if (FMax < FMin) FMax = FMin;
    FPosition = std::clamp(FPosition, FMin, FMax);
    if (HandleAllocated()) InitializeWindow();
}

void TTrackBar::SetMax(int value)
{
    FMax = value;
    if (FMin > FMax) FMin = FMax;
    FPosition = std::clamp(FPosition, FMin, FMax);
    if (HandleAllocated()) InitializeWindow();
}

void TTrackBar::SetPosition(int value)
{
    FPosition = std::clamp(value, FMin, FMax);
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, TBM_SETPOS, TRUE, FPosition);
}

void TTrackBar::SetFrequency(int value)
{
    FFrequency = value;
    if (HWND wnd = HandleIfAllocated()) SendMessageW(wnd, TBM_SETTICFREQ, static_cast<WPARAM>(value), 0);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == FOrientation) return;
    FOrientation = value;
    // The direction is a style chosen in CreateParams, so an existing window has to be made again.
    RecreateWnd();
}

void TTrackBar::CNScroll(TMessage& Message)
{
    int position = static_cast<int>(SendMessageW(HandleIfAllocated(), TBM_GETPOS, 0, 0));
    Message.Result = 0;
    // Several scroll notifications can report the same position; OnChange runs just for a
    // different one.
    if (position == FPosition) return;
    FPosition = position;
    Changed();
}

void TTrackBar::Changed()
{
    if (OnChange) OnChange(this);
}
