/*
 * Records setting changes on the caller's state, and builds the query that joins each record to
 * its action-log line, setting, user and customer for the editor.
 */
#include "HotelSetupLogFX.h"

void THotelSetupLogFX::Log(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                           const String& AKeyValue)
{
    if (AHotelSetupNumber < 0) return;
    THotelSetupLogFX query(nullptr, AState);
    query.Insert();
    query.Properties()->SetHotelSetupNumber(AHotelSetupNumber);
    query.Properties()->SetCustomerNumber(ACustomerNumber);
    query.Properties()->SetLogNumber(ALogNumber);
    query.Properties()->SetOldKeyValue(AKeyValue);
    query.ExecSQL();
}

void THotelSetupLogFX::SelectForHotelSearchLog()
{
    TStrings& select = *SelectSQL();
    select.Clear();
    select.Add(L"/*THotelSetupLogFX.SelectForHotelSearchLog*/SELECT LogQuorvel.DateStamp, Personel.UserIdCode, "
               L"LogQuorvel.Text, Customer.LastName, HotelSetup.HotelSetupNumber");
    select.Add(L"FROM LogQuorvel  WITH (NOLOCK)");
    select.Add(L"INNER JOIN HotelSetupLog  WITH (NOLOCK) ON HotelSetupLog.LogNumber = LogQuorvel.LogNumber");
    select.Add(L"INNER JOIN HotelSetup WITH (NOLOCK) ON HotelSetup.HotelSetupNumber = HotelSetupLog.HotelSetupNumber");
    select.Add(L"INNER JOIN Personel WITH (NOLOCK) ON Personel.UserIdNumber = LogQuorvel.UserIdNumber");
    // An outer join, because a change of the installation's own value is logged with customer
    // number -1. With an inner join such a change would drop out of the list when no customer has
    // that number.
    select.Add(L"LEFT OUTER JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = HotelSetupLog.CustomerNumber");
}
