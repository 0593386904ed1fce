#pragma once
// The links of the per-hotel values: at most one value per setting row and hotel customer.

#include "BaseHotelSetupValueXTabFX.h"

class THotelSetupValueXTabFX : public TBaseHotelSetupValueXTabFX {
public:
    using TBaseHotelSetupValueXTabFX::TBaseHotelSetupValueXTabFX;

    // Inserts the link on AState. A setting row number of 0 or less names no row and raises.
    static void AppendValue(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int AValueNumber);
    // The settings model's detail: each hotel's value of the master's setting row, by hotel.
    void SelectForHotelSearchDetail();
};
