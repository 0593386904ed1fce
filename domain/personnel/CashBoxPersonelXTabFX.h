#pragma once
// Table CashBoxPersonelXTab, the cash boxes a user may work at.
#include "BaseCashBoxPersonelXTabFX.h"

class TCashBoxPersonelXTabFX : public TBaseCashBoxPersonelXTabFX {
public:
    using TBaseCashBoxPersonelXTabFX::TBaseCashBoxPersonelXTabFX;

    // Removes the user's links on AXState; a user number of 0 or less runs nothing. Always true.
    static bool DeleteForPersonel(TXState* AXState, int AUserIdNumber);
    // The links with the cash box's name and amount, filtered on FK_Personel (the user) and
    // FK_Department (the cash box's department), both 0 until the caller sets them.
    void SelectWithCashboxInfo();
};
