#pragma once

#include "SysUtils.h"

#include <array>
#include <string_view>

enum TReservationStatus {
    rsConfirmed,
    rsProvisional,
    rsGuaranteed,
    rsWaitinglist,
    rsTentative,
    rsInhouse,
    rsOutOfHouse,
    rsCancelled,
    rsNoShow
};
using TReservationStatusSet = TSet<TReservationStatus>;

enum TReservationType { rtSingle, rtGroup, rtWalkIn, rtConference, rtMeeting, rtDayRoom, rtOther1, rtOther2, rtNone };
using TReservationTypeSet = TSet<TReservationType>;

enum TSmokerStatus { ssNotSmoker, ssSmoker, ssUnknown };

enum TAddressType { atNone, atGuest, atCompany, atAgency, atAgent, atCompanyCorp, atCustomer, atSalesChannel };

// Number formats of amounts; the one without decimals is the base of prices.
inline constexpr std::wstring_view AmountFormat = L"#,##0.00";
inline constexpr std::wstring_view PriceFormat = L"#,##0";

// The tables a reservation-related value can come from.
inline constexpr std::array<std::wstring_view, 3> SourceTableNames{L"HotelSetup", L"Customer", L"Product"};
