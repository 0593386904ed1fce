#pragma once
// Types of the customer module. Enumerations are stored as their ordinal, starting at 0.

#include "DateUtils.h"
#include "SysUtils.h"

enum TChosenType {
    ctDummy,
    ctGuest,
    ctCompany,
    ctAgency,
    ctCompanyCorp,
    ctAgencyCorp,
    ctAgent,
    ctSalesChannel,
    ctContactPerson,
    ctNotDefined
};
using TChosenTypeSet = TSet<TChosenType>;

enum TCustomerFieldType {
    cftAll,
    cftCustomerNumber,
    cftFullName,
    cftPhoneNumber,
    cftFaxNumber,
    cftEmail,
    cftFirstName,
    cftLastName,
    cftCustomerType,
    cftTitle,
    cftCellPhoneNumber
};
using TCustomerFieldTypeSet = TSet<TCustomerFieldType>;

enum TCustomerSelectOption { csoExcludeDeleted };
using TCustomerSelectOptionSet = TSet<TCustomerSelectOption>;

enum TCustomerLinkType { clCustomerLink, clContactPerson };

// Which number a customer colour is looked up by.
enum TCustomerColorNumber { ccnHotelNumber, ccnCustomerNumber };

struct TCustomerPhoneNumbers {
    String Phone;
    String Cell;
};

// What a clean-up procedure reports: the customers deleted, every row it deleted, and the time
// it took (a date-time counted from 0).
struct TDeleteInfo {
    int Deleted = 0;
    int TotalRowsAffected = 0;
    TDateTime TimeSpent = 0;
};
