#pragma once
// The bitmap button: a push button of a kind (OK, Cancel, ...) that brings its modal result.
#include "StdCtrls.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner, const TControlArgs& args = {});

    TBitBtnKind Kind() const { return FKind; }
    // A kind sets the modal result, Cancel or Default, and the caption when it has none yet.
    void SetKind(TBitBtnKind value);
    TBitmap* Glyph() { return &FGlyph; }

private:
    TBitBtnKind FKind = bkCustom;
    TBitmap FGlyph;
};
