/*
 * Links a stored value to a setting row and a hotel customer, and prepares the select that lists
 * such links with their values. The insert runs on the caller's state and needs the numbers of
 * both the setting row and the value, so those rows come first. The select is only filled in here;
 * opening it is left to the caller.
 */
#include "HotelSetupValueXTabFX.h"

void THotelSetupValueXTabFX::AppendValue(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int AValueNumber)
{
    if (AHotelSetupNumber <= 0)
        throw Exception(L"THotelSetupValueXTabFX.AppendValue: The setting row " + IntToStr(AHotelSetupNumber) +
                        L" is not stored, so no hotel value can be linked to it!");
    THotelSetupValueXTabFX query(nullptr, AState);
    query.Insert();
    query.Properties()->SetHotelSetupNumber(AHotelSetupNumber);
    query.Properties()->SetCustomerNumber(ACustomerNumber);
    query.Properties()->SetFK_ValueNumber(AValueNumber);
    query.ExecSQL();
}

void THotelSetupValueXTabFX::SelectForHotelSearchDetail()
{
    TStrings& select = *SelectSQL();
    select.Clear();
    select.Add(L"/*THotelSetupValueXTabFX.SelectForHotelSearchDetail*/SELECT HotelSetupValue.KeyValue, "
               L"Customer.LastName, HotelSetup.HotelSetupNumber");
    select.Add(L"FROM HotelSetupValueXTab WITH (NOLOCK)");
    select.Add(L"INNER JOIN HotelSetupValue WITH (NOLOCK) ON HotelSetupValue.PK_ValueNumber = "
               L"HotelSetupValueXTab.FK_ValueNumber");
    select.Add(L"INNER JOIN HotelSetup WITH (NOLOCK) ON HotelSetup.HotelSetupNumber = "
               L"HotelSetupValueXTab.HotelSetupNumber");
    select.Add(L"INNER JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = HotelSetupValueXTab.CustomerNumber");
    // The order is set apart from the select's text and uses HotelNumber, which is not among the
    // selected columns.
    SetOrderBy(L"ORDER BY Customer.HotelNumber");
}
