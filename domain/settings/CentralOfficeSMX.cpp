/*
 * Reads the central-office switches through THotelSetupTX on each call and keeps no copy here.
 * CentralBookingType decides what IsCentralOffice answers, and HotelNumberLocal depends on that
 * answer before it turns to the shared hotel list.
 */
#include "CentralOfficeSMX.h"

#include "CustomerFX.h"
#include "HotelSetupTX.h"
#include "IntegerCL.h"
#include "QuorvelFX.h"

TCentralOfficeType TCentralOfficeSMX::CentralBookingType()
{
    return CentralOfficeTypeOf(THotelSetupTX::SettingInt(hsCentralBookingType, 0));
}

bool TCentralOfficeSMX::BookkeepingPerHotel(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsBookkeepingPerHotel, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralBookingRefreshPlansOnActivate(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsCentralBookingRefreshPlansOnActivate, ACustomerNumber);
}

bool TCentralOfficeSMX::CentralOfficeSeperateResSeries(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsCentralOfficeSeperateResSeries, ACustomerNumber);
}

bool TCentralOfficeSMX::ExportOnDomino(int ACustomerNumber)
{
    return THotelSetupTX::SettingBool(hsExportOnDomino, ACustomerNumber);
}

int TCentralOfficeSMX::HotelNumberLocal()
{
    if (!IsCentralOffice()) return 0;
    const TCustomerDef& customer = *SchemaDef->Customer();
    // Lookup searches for the row whose LocalHotel is true and answers Null when there is none,
    // which VarToIntDef turns into 0.
    return TInteger::VarToIntDef(
        TCustomerFX::SharedHotels()->Client()->Lookup(customer.LocalHotel(), Variant(true), customer.HotelNumber()), 0);
}
