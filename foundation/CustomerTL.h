#pragma once
// Types of the customer module. Enumerations are stored as their ordinal, starting at 0.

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
