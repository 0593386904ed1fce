#pragma once
// The settings' change log: ties a line of the user-action log to the setting row, the
// customer and the value before the change.

#include "BaseHotelSetupLogFX.h"

class THotelSetupLogFX : public TBaseHotelSetupLogFX {
public:
    using TBaseHotelSetupLogFX::TBaseHotelSetupLogFX;

    // Inserts the log row on AState with AKeyValue as the old value; nothing for a negative
    // setting row number.
    static void Log(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                    const String& AKeyValue);
    // The settings model's log: date, user, text and hotel of each change of the master's row.
    void SelectForHotelSearchLog();
};
