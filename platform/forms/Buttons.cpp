/*
 * Gives a button the modal result, the Cancel or Default role and the caption that go with its
 * kind.
 */
#include "Buttons.h"

TBitBtn::TBitBtn(TComponent* AOwner, const TControlArgs& args) : TButton(AOwner, args) {}

void TBitBtn::SetKind(TBitBtnKind value)
{
    struct TKindInfo {
        const wchar_t* Caption;
        TModalResult Result;
    };
    // The kind's value is the index, so the rows must keep the order of TBitBtnKind.
    static const TKindInfo kinds[] = {
        {L"", mrNone},        {L"OK", mrOk},          {L"Cancel", mrCancel}, {L"&Help", mrNone},
        {L"&Yes", mrYes},     {L"&No", mrNo},         {L"&Close", mrNone},   {L"Abort", mrAbort},
        {L"&Retry", mrRetry}, {L"&Ignore", mrIgnore}, {L"&All", mrAll},
    };
    FKind = value;
    if (value == bkCustom) return;
    SetModalResult(kinds[value].Result);
    SetCancel(value == bkCancel || value == bkNo);
    if (value == bkOK || value == bkYes) SetDefault(true);
    if (Caption().empty()) SetCaption(kinds[value].Caption);
}
