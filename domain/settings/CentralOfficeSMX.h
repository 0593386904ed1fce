#pragma once
// The central-office switches. A central office (central booking type cotMPMS) runs several
// hotels, each a hotel row of the customers; otherwise the installation is one hotel.

#include "Classes.h"
#include "SystemTL.h"

class TCentralOfficeSMX : public TObject {
public:
    static TCentralOfficeType CentralBookingType();
    static bool IsCentralOffice() { return CentralBookingType() == cotMPMS; }
    // Installation-wide settings: in a central office a customer number above 0 raises.
    static bool BookkeepingPerHotel(int ACustomerNumber);
    static bool CentralBookingRefreshPlansOnActivate(int ACustomerNumber);
    static bool CentralOfficeSeperateResSeries(int ACustomerNumber);
    static bool ExportOnDomino(int ACustomerNumber);
    // The hotel number of the local hotel in a central office; 0 otherwise or without one.
    static int HotelNumberLocal();
};
