#pragma once
// The program modules a login can be for.

// The ordinal is also the function number checked in the selector's access area.
// afExecDummy marks system and master logins, which are for no module of their own.
enum TSelectorAreaFunctions {
    afExecBooking,
    afExecCashier,
    afExecMarketing,
    afExecManagement,
    afExecHotelSetUp,
    afExecReports,
    afExecNightAudit,
    afExecNewVersion,
    afExecDummy
};
