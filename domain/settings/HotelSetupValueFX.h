#pragma once
// The per-hotel values of the settings (table HotelSetupValue), tied to a setting's row and a
// hotel customer by HotelSetupValueXTab. Every operation works through a query of its own on
// the caller's state (nil: the shared default state, which only reads); the caller owns the
// transaction.

#include "BaseHotelSetupValueFX.h"

#include <functional>

class THotelSetupValueFX : public TBaseHotelSetupValueFX {
public:
    using TBaseHotelSetupValueFX::TBaseHotelSetupValueFX;

    // The value of the setting row for the hotel customer; for a customer of 0 or less the
    // row's own KeyValue in HotelSetup. False, Value unchanged, when there is none.
    static bool GetValue(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, String& Value);
    // The number of the hotel customer's value; false, ValueNumber unchanged, when there is none
    // (always for a customer of 0 or less).
    static bool GetValueNumber(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int& ValueNumber);
    // Inserts a value; its new number.
    static int AppendValue(TXState* AState, const String& AKeyValue);
    // Changes the value of that number; false when no row changed.
    static bool EditValue(TXState* AState, int AValueNumber, const String& AKeyValue);

private:
    // The first column of the first row of the select, when there is a row.
    static bool ReadFirst(TXState* AState, const String& ASelect, const std::function<void(TField&)>& ARead);
    static String JoinedSelect(const String& ATag, const String& AColumn, int AHotelSetupNumber, int ACustomerNumber);
};
