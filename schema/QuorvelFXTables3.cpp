// Table definitions CustomerOTA to Notes.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// CustomerOTA: 9 columns, 3 relations.
TCustomerOTADef::TCustomerOTADef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Entries come in three shapes. A column has a real type and empty key names, a lookup has a
    // real type, key names and a result field, and a relation has key names but an empty result
    // field. A key name is the member name without its leading F, as with FCustomerID and
    // "CustomerID", so renaming a column also means editing strings that the compiler cannot
    // check.
    SetTableName(L"CustomerOTA");
    Add(FAvailabilityID,       ftInteger, 4,   true,  true,  false, 0, 0, L"",            L"",               L"",             L"");
    Add(FAvailabilityType,     ftInteger, 4,   true,  true,  false, 0, 0, L"",            L"",               L"",             L"");
    Add(FBrandCode,            ftString,  100, false, true,  false, 0, 0, L"",            L"",               L"",             L"");
    Add(FChainCode,            ftString,  100, false, true,  false, 0, 0, L"",            L"",               L"",             L"");
    // CustomerID, CustomerNumber and RequestorID form the key together, so one customer can have a
    // row for each requestor and it takes all three values to pick a row. Key columns are hidden
    // in these tables, and they are required unless the database generates the value.
    Add(FCustomerID,           ftInteger, 4,   true,  false, true,  0, 0, L"",            L"",               L"",             L"");
    Add(FCustomerNumber,       ftInteger, 4,   true,  false, true,  0, 0, L"",            L"",               L"",             L"");
    Add(FHotelCode,            ftString,  100, true,  true,  false, 0, 0, L"",            L"",               L"",             L"");
    // ProductID is optional, and a row without it has nothing to match in the PRODUCTS relation
    // below. It is hidden although it is no key, because these tables hide a column once it serves
    // as the near end of a relation or lookup.
    Add(FProductID,            ftInteger, 4,   false, false, false, 0, 0, L"",            L"",               L"",             L"");
    Add(FRequestorID,          ftInteger, 4,   true,  false, true,  0, 0, L"",            L"",               L"",             L"");
    // A relation holds no value of its own, which is why its type is ftUnknown and its size 0.
    // This one compares CustomerID with CustomerNumber in CUSTOMER; the CustomerNumber column of
    // this table takes no part in it.
    Add(FCUSTOMEROTA_CUSTOMER, ftUnknown, 0,   false, false, false, 0, 0, L"CustomerID",  L"CustomerNumber", L"CUSTOMER",     L"");
    Add(FOTAREQUESTOR,         ftUnknown, 0,   false, false, false, 0, 0, L"RequestorID", L"RequestorID",    L"OTARequestor", L"");
    // The two key names need not be alike: the first belongs to this table and the second to the
    // other one. A row with ProductID 7 finds the Products row whose ProductNumber is 7. Swapping
    // the two strings would name columns that the tables do not have.
    Add(FPRODUCTS,             ftUnknown, 0,   false, false, false, 0, 0, L"ProductID",   L"ProductNumber",  L"Products",     L"");
}

// CustomerPayTV: 4 columns, 1 relation.
TCustomerPayTVDef::TCustomerPayTVDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CustomerPayTV");
    Add(FCharge,                 ftBoolean,  1, false, true,  false, 0, 0, L"",            L"",               L"",         L"");
    // The key is the customer plus Type. Customer 40 can have one row for type 1 and another for
    // type 2, but not two rows for type 1, so Charge and Watchable are settings of one such pair.
    Add(FFK_Customer,            ftInteger,  4, true,  false, true,  0, 0, L"",            L"",               L"",         L"");
    // The size is 1 although ftSmallint is a 16-bit type, and other ftSmallint entries use 2. If
    // the stored column is one byte wide, a value such as 300 fits the field but not the column,
    // so keep the type and size as a pair when changing either.
    Add(FType,                   ftSmallint, 1, true,  false, true,  0, 0, L"",            L"",               L"",         L"");
    Add(FWatchable,              ftBoolean,  1, false, true,  false, 0, 0, L"",            L"",               L"",         L"");
    Add(FCUSTOMERPAYTV_CUSTOMER, ftUnknown,  0, false, false, false, 0, 0, L"FK_Customer", L"CustomerNumber", L"CUSTOMER", L"");
}

// CustomerProductCatGroupXtab: 10 columns.
TCustomerProductCatGroupXtabDef::TCustomerProductCatGroupXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // No entry of this table is marked as key. Code that builds an update or delete condition from
    // the key flags finds none here and has to name the columns that single out a row.
    SetTableName(L"CustomerProductCatGroupXtab");
    Add(FFK_CategoryGroupNumber,          ftInteger,   4, true,  true, false, 0, 0, L"", L"", L"", L"");
    // Category number and type are optional while the group number is required, so a row can name
    // a group without naming a category in it.
    Add(FFK_CategoryNumber,               ftInteger,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FFK_CategoryType,                 ftInteger,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FFK_CertificateAttachmentID,      ftInteger,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    // These FK_ columns stay visible because no relation or lookup is declared on them. Reaching
    // the customer or product from here takes a join written by hand.
    Add(FFK_CustomerNumber,               ftInteger,   4, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FFK_ProductNumber,                ftInteger,   4, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FIsProductCertificatePrinted,     ftBoolean,   1, false, true, false, 0, 0, L"", L"", L"", L"");
    // The date is a separate optional column, and nothing in the definition ties it to the flag
    // above. Code that sets or clears the flag has to handle the date in the same step, or the two
    // can disagree. The same holds for IsProductPassed and its date.
    Add(FIsProductCertificatePrintedDate, ftTimeStamp, 8, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FIsProductPassed,                 ftBoolean,   1, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FIsProductPassedDate,             ftTimeStamp, 8, false, true, false, 0, 0, L"", L"", L"", L"");
}

// CustomerXTABFollowUP: 2 columns, 2 relations.
TCustomerXTABFollowUPDef::TCustomerXTABFollowUPDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CustomerXTABFollowUP");
    // Both columns are key, which makes this a pure link table: a customer can have many
    // follow-ups and a follow-up many customers, but a given pair can be stored once. Changing a
    // link means removing one row and adding another.
    Add(FCustomerNumber,                ftInteger, 4, true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FFollowupNumber,                ftInteger, 4, true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FCUSTOMERXTABFOLLOWUP_CUSTOMER, ftUnknown, 0, false, false, false, 0, 0, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER", L"");
    // The spelling differs by a letter's case on the two sides: FollowupNumber here,
    // FollowUpNumber in FollowUp. Each string follows the spelling of its own table, so do not
    // make them alike in one place.
    Add(FFOLLOWUP_FOLLOWUP,             ftUnknown, 0, false, false, false, 0, 0, L"FollowupNumber", L"FollowUpNumber", L"FollowUp", L"");
}

// Departments: 15 columns, 1 lookup, 8 relations.
TDepartmentsDef::TDepartmentsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Departments");
    Add(FAutocharge,                    ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    // DefaultPayment holds a number from Ware and is hidden, since the WARE lookup below reads the
    // name that belongs to it. It is optional, so a department may have no default payment and
    // then no name to look up.
    Add(FDefaultPayment,                ftInteger, 4,  false, false, false, 0, 0, L"",               L"",                    L"",                              L"");
    // DepartmentNumber is a text of length 1 and not the key. Do not confuse it with
    // PK_Department, which the other tables refer to.
    Add(FDepartmentNumber,              ftString,  1,  true,  true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FForceOnCashierID,              ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FHotelNumber,                   ftInteger, 4,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FInternal,                      ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    // The mark is a boolean here, while GiftTokenType and GuestTypes keep a time stamp under the
    // same name. A filter for deleted rows therefore cannot be shared between these tables
    // unchanged.
    Add(FMarkAsDeleted,                 ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FName,                          ftString,  50, true,  true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FOneClickPosting,               ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    // The database generates this key, so it is not required: an insert leaves it out and reads it
    // back afterwards. Its size is 2, which agrees with the ftSmallint department columns in
    // FollowupDepartmentXtab, ForecastDaily and Invoices. Widening it means widening those as
    // well.
    Add(FPK_Department,                 ftAutoInc, 2,  false, false, true,  0, 0, L"",               L"",                    L"",                              L"");
    Add(FQuickUserChange,               ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FSortNumber,                    ftInteger, 4,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FTechnical,                     ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FTransferID,                    ftInteger, 4,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    Add(FUseQuickLogin,                 ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",                    L"",                              L"");
    // A lookup takes the type and size of the field it returns. With DefaultPayment 17 it finds
    // the Ware row whose WareNumber is 17 and gives that row's Warename, a text of up to 50
    // characters. If Warename grows, this size has to grow with it.
    Add(FWARE,                          ftString,  50, false, false, false, 0, 0, L"DefaultPayment", L"WareNumber",          L"Ware",                          L"Warename");
    // The far column is called FK_DepartmentNumber, yet it is compared with PK_Department and not
    // with the one-character DepartmentNumber. The same goes for ArrangementLineDepartmentXTab and
    // Transactions, while the remaining relations of this table use FK_Department for the same
    // value.
    Add(FAccountDaily,                  ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_DepartmentNumber", L"AccountDaily",                  L"");
    Add(FArrangementLineDepartmentXTab, ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_DepartmentNumber", L"ArrangementLineDepartmentXTab", L"");
    Add(FPacketItem_NewDepartmentXTab,  ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_Department",       L"PacketItem_NewDepartmentXTab",  L"");
    Add(FPersonelDepartmentsXtab,       ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_Department",       L"PersonelDepartmentsXtab",       L"");
    Add(FTopWareList,                   ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_Department",       L"TopWareList",                   L"");
    // Relations such as this one lead from one department to many rows. Removing a department
    // leaves those rows pointing at a missing key unless they are handled first, which is a reason
    // to set MarkAsDeleted instead.
    Add(FTransactions,                  ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_DepartmentNumber", L"Transactions",                  L"");
    Add(FWareDepartmentsXtab,           ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_Department",       L"WareDepartmentsXtab",           L"");
    Add(FWareGroupsDepartmentsXtab,     ftUnknown, 0,  false, false, false, 0, 0, L"PK_Department",  L"FK_Department",       L"WareGroupsDepartmentsXtab",     L"");
}

// ErrorLog: 6 columns.
TErrorLogDef::TErrorLogDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ErrorLog");
    // Date, Note, State and both blobs are required, so code that writes an error has to give a
    // value for each of them, even when it has no screen picture or log at hand.
    Add(FDate,           ftTimeStamp, 8,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FErrorLogNumber, ftAutoInc,   4,  false, false, true,  0, 0, L"", L"", L"", L"");
    // Blob columns are hidden in these tables, while memo columns are shown. Both kinds carry size
    // 16 whatever they contain, so the number goes with the type and says nothing about how long
    // one entry may be.
    Add(FLogFile,        ftBlob,      16, true,  false, false, 0, 0, L"", L"", L"", L"");
    Add(FNote,           ftMemo,      16, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FScreenDump,     ftBlob,      16, true,  false, false, 0, 0, L"", L"", L"", L"");
    Add(FState,          ftSmallint,  2,  true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// FolioBillXTab: 3 columns, 2 relations.
TFolioBillXTabDef::TFolioBillXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FolioBillXTab");
    // The key joins bill, folio and hotel customer, so a folio can be spread over several bills
    // and a bill can cover several folios. Bill 500 with folios 31 and 32 gives two rows.
    Add(FBillNumber,          ftInteger, 4, true,  false, true,  0, 0, L"",                    L"",               L"",         L"");
    Add(FFolioNumber,         ftInteger, 4, true,  false, true,  0, 0, L"",                    L"",               L"",         L"");
    // The hotel is part of the key, so the same bill number can occur under two hotel customers.
    // Code that searches by BillNumber alone can mix rows of different hotels.
    Add(FHotelCustomerNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                    L"",               L"",         L"");
    // The hotel is itself a row in CUSTOMER: HotelCustomerNumber here is compared with the
    // ordinary CustomerNumber there. Folios and Invoices reach their hotel in the same way.
    Add(FCUSTOMER,            ftUnknown, 0, false, false, false, 0, 0, L"HotelCustomerNumber", L"CustomerNumber", L"CUSTOMER", L"");
    // The table is written FOLIOS here, but its own definition sets the name Folios. Matching a
    // relation to its definition by name therefore has to ignore case, as it does for CUSTOMER,
    // HOTELSETUP and NOTECONTENTS spellings elsewhere.
    Add(FFOLIOS,              ftUnknown, 0, false, false, false, 0, 0, L"FolioNumber",         L"FolioNumber",    L"FOLIOS",   L"");
}

// FolioCardXTab: 4 columns, 2 lookups, 2 relations.
TFolioCardXTabDef::TFolioCardXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FolioCardXTab");
    Add(FFK_Card,         ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",            L"",           L"");
    Add(FFolioNumber,     ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",            L"",           L"");
    // The creating log entry is part of the key. The same card can therefore be linked to the same
    // folio again later, as long as the new link has its own log entry: card 8 and folio 31 can
    // occur with log 100 and again with log 140.
    Add(FLogNumberCreate, ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",            L"",           L"");
    // This number is optional and no key, as a link exists before anyone removes it. Setting it
    // later leaves the key as it was, so the row stays in place as history.
    Add(FLogNumberDelete, ftInteger, 4,  false, false, false, 0, 0, L"",                L"",            L"",           L"");
    Add(FCARDXTAB_CARD,   ftUnknown, 0,  false, false, false, 0, 0, L"FK_Card",         L"PK_Card",     L"Card",       L"");
    Add(FFOLIOS,          ftUnknown, 0,  false, false, false, 0, 0, L"FolioNumber",     L"FolioNumber", L"FOLIOS",     L"");
    // The member ending in 1 belongs to LogNumberCreate, and the one without a digit to
    // LogNumberDelete. Mixing them up compiles without complaint and shows the wrong text, so
    // check the first key name and not the member name.
    Add(FLOGQUORVEL1,     ftMemo,    16, false, false, false, 0, 0, L"LogNumberCreate", L"LogNumber",   L"LogQuorvel", L"Text");
    // Until LogNumberDelete is set there is no log row to match, so this text is missing for a
    // link that still stands. Code showing it has to accept an empty result.
    Add(FLOGQUORVEL,      ftMemo,    16, false, false, false, 0, 0, L"LogNumberDelete", L"LogNumber",   L"LogQuorvel", L"Text");
}

// FolioRestResTableChairsXTab: 4 columns, 4 relations.
TFolioRestResTableChairsXTabDef::TFolioRestResTableChairsXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FolioRestResTableChairsXTab");
    // Four columns form the key, so one row means one chair at one table for one restaurant
    // reservation on one folio. A party of four on a single folio takes four rows.
    Add(FChairNumber,                 ftInteger, 4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFolioNumber,                 ftInteger, 4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FRestaurantReservationNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTableNumber,                 ftInteger, 4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFOLIOS,                      ftUnknown, 0, false, false, false, 0, 0, L"FolioNumber",                 L"FolioNumber",                 L"FOLIOS",                    L"");
    // RestaurantReservationNumber serves two relations. Here its value is sought as
    // ReservationConfLineNumber, and in the next entry under its own name in
    // RestaurantReservations. A change of this number therefore moves both ends at once.
    Add(FRESERVATIONCONFERENCELINE,   ftUnknown, 0, false, false, false, 0, 0, L"RestaurantReservationNumber", L"ReservationConfLineNumber",   L"RESERVATIONCONFERENCELINE", L"");
    Add(FRESTAURANTRESERVATIONS,      ftUnknown, 0, false, false, false, 0, 0, L"RestaurantReservationNumber", L"RestaurantReservationNumber", L"RestaurantReservations",    L"");
    // A key of two columns is written as one string with a semicolon, and the names pair up by
    // position. TableNumber 4 and ChairNumber 2 find table 4, chair 2. Reversing the order in just
    // one of the strings would compare the table number with the chair number.
    Add(FRESTAURANTTABLECHAIRS,       ftUnknown, 0, false, false, false, 0, 0, L"TableNumber;ChairNumber",     L"TableNumber;ChairNumber",     L"RestaurantTableChairs",     L"");
}

// Folios: 9 columns, 2 lookups, 6 relations.
TFoliosDef::TFoliosDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Folios");
    Add(FBillTypeNumber,              ftInteger,  4,  false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FFKProjectNumberPK,           ftInteger,  4,  false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    // FolioNumber is a plain integer key and not generated by the database, so inserting code has
    // to supply a free number. The link tables and KitchenStatement below depend on it, so the
    // folio row has to exist before rows there can find it.
    Add(FFolioNumber,                 ftInteger,  4,  true,  false, true,  0, 0, L"",                            L"",                            L"",                            L"");
    // GuestNumber is meaningful just together with ReferenceNumber, as the RESERVATIONS relation
    // uses both. Each of the two is optional, and a folio without a reservation leaves them empty.
    Add(FGuestNumber,                 ftSmallint, 2,  false, false, false, 0, 0, L"",                            L"",                            L"",                            L"");
    // Required but not part of the key, which means a FolioNumber is unique over all hotels and
    // not per hotel. Compare FolioBillXTab, where the hotel does belong to the key.
    Add(FHotelCustomerNumber,         ftInteger,  4,  true,  false, false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FNote,                        ftMemo,     16, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FOpenFolio,                   ftBoolean,  1,  false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FReferenceNumber,             ftInteger,  4,  false, false, false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FReservationAddressNumber,    ftInteger,  4,  false, false, false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FCUSTOMER,                    ftUnknown,  0,  false, false, false, 0, 0, L"HotelCustomerNumber",         L"CustomerNumber",              L"CUSTOMER",                    L"");
    Add(FRESERVATIONADDRESS1,         ftString,   50, false, false, false, 0, 0, L"ReservationAddressNumber",    L"AddressNumber",               L"RESERVATIONADDRESS",          L"LastName");
    Add(FRESERVATIONADDRESS,          ftString,   50, false, false, false, 0, 0, L"ReservationAddressNumber",    L"AddressNumber",               L"RESERVATIONADDRESS",          L"LastName");
    // Reference and guest number have to match together. Reference 1200 with guest 1 and reference
    // 1200 with guest 2 are two different reservation rows, so a join on ReferenceNumber alone
    // would return both.
    Add(FRESERVATIONS,                ftUnknown,  0,  false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS",                L"");
    // From here on the relations run the other way: the folio is the one side, and the other
    // tables carry its number. FolioBillXTab, FolioCardXTab, FolioRestResTableChairsXTab and
    // KitchenStatement each declare the way back through FOLIOS, so a change to FolioNumber has to
    // be made on both sides.
    Add(FFolioBillXTab,               ftUnknown,  0,  false, false, false, 0, 0, L"FolioNumber",                 L"FolioNumber",                 L"FolioBillXTab",               L"");
    Add(FFolioCardXTab,               ftUnknown,  0,  false, false, false, 0, 0, L"FolioNumber",                 L"FolioNumber",                 L"FolioCardXTab",               L"");
    Add(FFolioRestResTableChairsXTab, ftUnknown,  0,  false, false, false, 0, 0, L"FolioNumber",                 L"FolioNumber",                 L"FolioRestResTableChairsXTab", L"");
    Add(FKitchenStatement,            ftUnknown,  0,  false, false, false, 0, 0, L"FolioNumber",                 L"FolioNumber",                 L"KitchenStatement",            L"");
}

// FollowUp: 24 columns, 6 relations.
TFollowUpDef::TFollowUpDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowUp");
    // Active is a small integer and not a boolean, unlike Deviation, OverWritten and UserCreated
    // in this table. Code reading it has to compare numbers and should not assume that two values
    // are enough.
    Add(FActive,                    ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // The person columns CompletedBy and CreatedBy have no lookup or relation here, so they show
    // as bare numbers. Displaying a name takes a separate query.
    Add(FCompletedBy,               ftInteger,   4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // The completion date is optional and independent of State and Active as far as this
    // definition goes. Code that completes a follow-up has to set the related columns together.
    Add(FCompletedDate,             ftTimeStamp, 8,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FCreatedBy,                 ftInteger,   4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FCreatedDate,               ftTimeStamp, 8,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FDate,                      ftTimeStamp, 8,  true,  true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // ftFMTBcd holds exact decimals, so an amount such as 0.10 is kept as it is, without the
    // rounding of a binary float. Reading it through a double gives that up.
    Add(FDepositAmount,             ftFMTBcd,    4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FDeviation,                 ftBoolean,   1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // The generated FollowUpNumber is the value that the six relations below are built on. When a
    // follow-up is created with its links, this row has to be inserted first and its number read
    // back before the link rows can be written.
    Add(FFollowUpNumber,            ftAutoInc,   4,  false, false, true,  0, 0, L"",               L"",                  L"",                          L"");
    Add(FHotelNumber,               ftInteger,   4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // Note is a memo and can be long, so a list that fetches many follow-ups pays for reading it.
    // ReservationLog is a second memo with the same cost.
    Add(FNote,                      ftMemo,      16, false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FOldType,                   ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FOverWritten,               ftBoolean,   1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FPriority,                  ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FReservationLog,            ftMemo,      16, false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FReservationStatus,         ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FRuleNumber,                ftInteger,   4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FShownname,                 ftInteger,   4,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FState,                     ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FSubType,                   ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FSyncDate,                  ftTimeStamp, 8,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FTag,                       ftString,    32, false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FType,                      ftSmallint,  1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    Add(FUserCreated,               ftBoolean,   1,  false, true,  false, 0, 0, L"",               L"",                  L"",                          L"");
    // The far column names vary from table to table: FollowupNumber, FollowUpNumber or
    // FK_FollowupNumber. They all hold the generated number of this table, so copy the spelling
    // from the other table's own definition when adding a relation.
    Add(FCustomerXTABFollowUP,      ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowupNumber",    L"CustomerXTABFollowUP",      L"");
    Add(FFollowupCategoryGroupXTab, ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowupNumber",    L"FollowupCategoryGroupXTab", L"");
    Add(FFollowupCategoryXTab,      ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowupNumber",    L"FollowupCategoryXTab",      L"");
    // FollowupRoomsXtab is the one link table in this list whose column carries the FK_ prefix.
    // FollowupDepartmentXtab and FollowupFollowupXTab use that prefix too, but no relation leads
    // to them from here, so code that collects everything tied to a follow-up has to query those
    // two by itself.
    Add(FFollowupRoomsXtab,         ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FK_FollowupNumber", L"FollowupRoomsXtab",         L"");
    Add(FPersonalFollowUpXTab,      ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowUpNumber",    L"PersonalFollowUpXTab",      L"");
    Add(FReservationFollowUpXTab,   ftUnknown,   0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowUpNumber",    L"ReservationFollowUpXTab",   L"");
}

// FollowupCategoryGroupXTab: 2 columns, 1 lookup, 1 relation.
TFollowupCategoryGroupXTabDef::TFollowupCategoryGroupXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowupCategoryGroupXTab");
    // Group and follow-up form the key, so a follow-up can belong to several groups but to each of
    // them once.
    Add(FCategoryGroupNumber,                ftInteger, 4,   true,  false, true,  0, 0, L"",                    L"",               L"",              L"");
    Add(FFollowupNumber,                     ftInteger, 4,   true,  false, true,  0, 0, L"",                    L"",               L"",              L"");
    // The lookup returns the text of the linked group: CategoryGroupNumber 3 finds the
    // CategoryGroup row with GroupNumber 3 and gives its GText. Only the number is stored here, so
    // a renamed group shows its new text at once for old links.
    Add(FCATEGORYGROUPXTAB_CATEGORYGROUP,    ftString,  100, false, false, false, 0, 0, L"CategoryGroupNumber", L"GroupNumber",    L"CategoryGroup", L"GText");
    // This is the way back of the entry that FollowUp declares for this table. Both ends name the
    // same pair of columns in opposite order, and they have to be changed together.
    Add(FFOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP, ftUnknown, 0,   false, false, false, 0, 0, L"FollowupNumber",      L"FollowUpNumber", L"FollowUp",      L"");
}

// FollowupCategoryXTab: 2 columns, 1 lookup, 1 relation.
TFollowupCategoryXTabDef::TFollowupCategoryXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowupCategoryXTab");
    // The table has the same build as FollowupCategoryGroupXTab but links single categories. The
    // two are independent: nothing declared here demands that a linked category belongs to a
    // linked group.
    Add(FCategoryNumber,                ftInteger, 4,   true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FFollowupNumber,                ftInteger, 4,   true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    // Here the key has the same name in both tables, while the group variant pairs
    // CategoryGroupNumber with GroupNumber. The result field differs as well, Text here and GText
    // there, so one lookup cannot simply be copied for the other.
    Add(FCATEGORYXTAB_CATEGORY,         ftString,  100, false, false, false, 0, 0, L"CategoryNumber", L"CategoryNumber", L"Category", L"Text");
    Add(FFOLLOWUPCATEGORYXTAB_FOLLOWUP, ftUnknown, 0,   false, false, false, 0, 0, L"FollowupNumber", L"FollowUpNumber", L"FollowUp", L"");
}

// FollowupDepartmentXtab: 2 columns.
TFollowupDepartmentXtabDef::TFollowupDepartmentXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowupDepartmentXtab");
    // The department is an ftSmallint of size 2 to agree with PK_Department in Departments, which
    // is generated with the same size. It is not the one-character DepartmentNumber.
    Add(FFK_Department,     ftSmallint, 2, true, false, true, 0, 0, L"", L"", L"", L"");
    // Neither column has a relation or lookup, so both the follow-up and the department name have
    // to be fetched by a separate join.
    Add(FFK_FollowupNumber, ftInteger,  4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// FollowupFollowupXTab: 2 columns.
TFollowupFollowupXTabDef::TFollowupFollowupXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowupFollowupXTab");
    // Both numbers refer to follow-ups, and their roles come from the column alone. Follow-up 10
    // with sub 11 is one row, and 11 with sub 10 would be another, so the key does not stop two
    // follow-ups from naming each other. Code that walks down the links needs its own guard
    // against going round in a circle.
    Add(FFK_FollowupNumber,    ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FFK_FollowupNumberSub, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// FollowupRoomsXtab: 2 columns, 1 lookup, 1 relation.
TFollowupRoomsXtabDef::TFollowupRoomsXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"FollowupRoomsXtab");
    // Room and follow-up form the key, so one follow-up can cover several rooms with a row for
    // each.
    Add(FFK_FollowupNumber,          ftInteger, 4, true,  false, true,  0, 0, L"",                  L"",               L"",         L"");
    Add(FFK_RoomNumber,              ftInteger, 4, true,  false, true,  0, 0, L"",                  L"",               L"",         L"");
    Add(FFOLLOWUPROOMSXTAB_FOLLOWUP, ftUnknown, 0, false, false, false, 0, 0, L"FK_FollowupNumber", L"FollowUpNumber", L"FollowUp", L"");
    // This lookup returns an integer and not a text: the room is stored by RoomNumber, and the
    // value shown is Number from ROOMS. The two can differ, so do not print FK_RoomNumber as if it
    // were the number a guest knows.
    Add(FROOMSXTAB_ROOMS,            ftInteger, 4, false, false, false, 0, 0, L"FK_RoomNumber",     L"RoomNumber",     L"ROOMS",    L"Number");
}

// ForecastDaily: 6 columns.
TForecastDailyDef::TForecastDailyDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ForecastDaily");
    // Five columns form the key and Amount is the one value they carry. A new figure for the same
    // account, day, department, hotel customer and reference has to update the row, because a
    // second insert would repeat the key.
    Add(FAccountNumber,       ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // Amount is optional, so a missing figure and a zero are different things. SQL sums skip null,
    // but arithmetic on a single null row gives null again.
    Add(FAmount,              ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The day is a text of length 8 inside the key. Comparing and sorting go character by
    // character, so writers have to agree on one format; two spellings of the same day would count
    // as two days and split the amounts.
    Add(FDate,                ftString,   8, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_DepartmentNumber, ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber, ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber,     ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// Geographic: 4 columns, 1 lookup, 1 relation.
TGeographicDef::TGeographicDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Geographic");
    // CountryNumber is optional, so a region can stand without a country. The COUNTRIES lookup
    // then has no row to match, and lists have to cope with an empty country name.
    Add(FCountryNumber,      ftInteger, 4,  false, false, false, 0, 0, L"",                 L"",                 L"",                   L"");
    Add(FGeographicNumber,   ftAutoInc, 4,  false, false, true,  0, 0, L"",                 L"",                 L"",                   L"");
    Add(FSortNumber,         ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",                 L"",                   L"");
    Add(FText,               ftString,  30, true,  true,  false, 0, 0, L"",                 L"",                 L"",                   L"");
    // Region text and country name are both 30 long, but they come from different tables: Text is
    // stored here, CountryName is read through CountryNumber.
    Add(FCOUNTRIES,          ftString,  30, false, false, false, 0, 0, L"CountryNumber",    L"CountryNumber",    L"Countries",          L"CountryName");
    // One region leads to many CustomerGeographic rows. That table holds the link, so the
    // customers of a region are found by way of it and not through a column here.
    Add(FCustomerGeographic, ftUnknown, 0,  false, false, false, 0, 0, L"GeographicNumber", L"GeographicNumber", L"CustomerGeographic", L"");
}

// GiftToken: 4 columns, 4 relations.
TGiftTokenDef::TGiftTokenDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GiftToken");
    // The transaction number is required, so a token cannot be stored before its transaction has a
    // number. No relation is declared on it, which is why it stays visible.
    Add(FFK_OriginalGlobalTransactionNumber, ftInteger,  4,  true,  true,  false, 0, 0, L"",   L"",               L"",                           L"");
    // GiftTokenNumber is the text form with up to 50 characters, whereas the other gift token
    // tables refer to Id. Resolve the number to its Id first, then use that Id for cards, expiry
    // and types. Nothing here marks the number as unique.
    Add(FGiftTokenNumber,                    ftString,   50, true,  true,  false, 0, 0, L"",   L"",               L"",                           L"");
    Add(FId,                                 ftAutoInc,  4,  false, false, true,  0, 0, L"",   L"",               L"",                           L"");
    Add(FStatus,                             ftSmallint, 2,  true,  true,  false, 0, 0, L"",   L"",               L"",                           L"");
    Add(FGIFTTOKEN_GIFTTOKEN,                ftUnknown,  0,  false, false, false, 0, 0, L"Id", L"Id",             L"GiftToken",                  L"");
    Add(FGiftTokenCardXtab,                  ftUnknown,  0,  false, false, false, 0, 0, L"Id", L"FK_GiftTokenId", L"GiftTokenCardXtab",          L"");
    // The expiry date lives in its own table and not in this one. A token without a row there has
    // no date at all, so a join that is meant to list every token has to be an outer join.
    Add(FGiftTokenExpire,                    ftUnknown,  0,  false, false, false, 0, 0, L"Id", L"FK_GiftTokenId", L"GiftTokenExpire",            L"");
    Add(FGiftTokenGiftTokenTypeXTab,         ftUnknown,  0,  false, false, false, 0, 0, L"Id", L"FK_GiftTokenId", L"GiftTokenGiftTokenTypeXTab", L"");
}

// GiftTokenCardXtab: 2 columns, 2 relations.
TGiftTokenCardXtabDef::TGiftTokenCardXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GiftTokenCardXtab");
    // Card and token form the key, so a token can be tied to more than one card and a card to more
    // than one token, with each pair stored once.
    Add(FFK_Card,                     ftInteger, 4, true,  false, true,  0, 0, L"",               L"",        L"",          L"");
    Add(FFK_GiftTokenId,              ftInteger, 4, true,  false, true,  0, 0, L"",               L"",        L"",          L"");
    // The far column is PK_Card in Card, the same target that FolioCardXTab uses for its FK_Card.
    // One card can therefore be linked to folios and to gift tokens at the same time.
    Add(FCARDXTAB_CARD,               ftUnknown, 0, false, false, false, 0, 0, L"FK_Card",        L"PK_Card", L"Card",      L"");
    Add(FGIFTTOKENCARDXTAB_GIFTTOKEN, ftUnknown, 0, false, false, false, 0, 0, L"FK_GiftTokenId", L"Id",      L"GiftToken", L"");
}

// GiftTokenExpire: 2 columns, 1 relation.
TGiftTokenExpireDef::TGiftTokenExpireDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GiftTokenExpire");
    Add(FExpireDate,                ftTimeStamp, 8, true,  true,  false, 0, 0, L"",               L"",   L"",          L"");
    // The token is the whole key, so there can be at most one expiry row per token, even though
    // GiftToken declares this as a relation like the others. Extending a token means updating
    // ExpireDate, not adding a row.
    Add(FFK_GiftTokenId,            ftInteger,   4, true,  false, true,  0, 0, L"",               L"",   L"",          L"");
    Add(FGIFTTOKENEXPIRE_GIFTTOKEN, ftUnknown,   0, false, false, false, 0, 0, L"FK_GiftTokenId", L"Id", L"GiftToken", L"");
}

// GiftTokenGiftTokenTypeXTab: 2 columns, 2 relations.
TGiftTokenGiftTokenTypeXTabDef::TGiftTokenGiftTokenTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GiftTokenGiftTokenTypeXTab");
    // Token and type both belong to the key. The definition therefore allows a token to have
    // several types, and code that expects a single one has to decide which it takes.
    Add(FFK_GiftTokenId,                       ftInteger, 4, true,  false, true,  0, 0, L"",                   L"",   L"",              L"");
    Add(FFK_GiftTokenTypeId,                   ftInteger, 4, true,  false, true,  0, 0, L"",                   L"",   L"",              L"");
    Add(FGIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN, ftUnknown, 0, false, false, false, 0, 0, L"FK_GiftTokenId",     L"Id", L"GiftToken",     L"");
    // The type is found by Id in GiftTokenType, while its order and text stay there. Reading the
    // text of a token's type means passing through this table to GiftTokenType.
    Add(FGIFTTOKENTYPEXTAB_GIFTTOKENTYPE,      ftUnknown, 0, false, false, false, 0, 0, L"FK_GiftTokenTypeId", L"Id", L"GiftTokenType", L"");
}

// GiftTokenType: 7 columns, 3 lookups, 2 relations.
TGiftTokenTypeDef::TGiftTokenTypeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GiftTokenType");
    // Three optional columns each hold a template number for a different use. They are hidden
    // because the lookups below give the template names in their place.
    Add(FFK_CardTemplate,            ftInteger,   4,   false, false, false, 0, 0, L"",                       L"",                   L"",                           L"");
    Add(FFK_TemplateNumber,          ftInteger,   4,   false, false, false, 0, 0, L"",                       L"",                   L"",                           L"");
    Add(FFK_TemplateNumberPrint,     ftInteger,   4,   false, false, false, 0, 0, L"",                       L"",                   L"",                           L"");
    Add(FId,                         ftAutoInc,   4,   false, false, true,  0, 0, L"",                       L"",                   L"",                           L"");
    // Being an optional time stamp, the mark can tell when a type was withdrawn. Filtering for
    // current types means testing for null and not for false, unlike the boolean of the same name
    // in Departments.
    Add(FMarkAsDeleted,              ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                       L"",                   L"",                           L"");
    Add(FSortNumber,                 ftSmallint,  2,   true,  true,  false, 0, 0, L"",                       L"",                   L"",                           L"");
    Add(FText,                       ftString,    100, true,  true,  false, 0, 0, L"",                       L"",                   L"",                           L"");
    // All three lookups go to Templates and return Name, so only the first key name tells them
    // apart. With FK_CardTemplate 5 and FK_TemplateNumber 9, this entry gives the name of template
    // 5 and the next one that of template 9. A query that joins all three needs a separate alias
    // for each.
    Add(FTEMPLATESCARDRELATION,      ftString,    50,  false, false, false, 0, 0, L"FK_CardTemplate",        L"TemplateNumber",     L"Templates",                  L"Name");
    Add(FTEMPLATESRELATION,          ftString,    50,  false, false, false, 0, 0, L"FK_TemplateNumber",      L"TemplateNumber",     L"Templates",                  L"Name");
    Add(FTEMPLATESPRINTRELATION,     ftString,    50,  false, false, false, 0, 0, L"FK_TemplateNumberPrint", L"TemplateNumber",     L"Templates",                  L"Name");
    // Accounts are tied to token types through a link table, as tokens are in the next entry. Both
    // refer to Id, so removing a type touches two tables.
    Add(FAccountGiftTokenTypeXTab,   ftUnknown,   0,   false, false, false, 0, 0, L"Id",                     L"FK_GiftTokenTypeId", L"AccountGiftTokenTypeXTab",   L"");
    Add(FGiftTokenGiftTokenTypeXTab, ftUnknown,   0,   false, false, false, 0, 0, L"Id",                     L"FK_GiftTokenTypeId", L"GiftTokenGiftTokenTypeXTab", L"");
}

// GTB_Hall: 6 columns, 1 lookup, 1 relation.
TGTB_HallDef::TGTB_HallDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_Hall");
    Add(FDescription,       ftString,  250, true,  true,  false, 0, 0, L"",            L"",            L"",         L"");
    // The image is required but has no relation here, in contrast to GTB_Table, where the same
    // column leads to GTB_Image. Fetching the picture of a hall takes a join on PK_GTB_Image by
    // hand.
    Add(FFK_GTB_Image,      ftInteger, 4,   true,  true,  false, 0, 0, L"",            L"",            L"",         L"");
    Add(FHeightInCm,        ftInteger, 4,   true,  true,  false, 0, 0, L"",            L"",            L"",         L"");
    Add(FName,              ftString,  50,  true,  true,  false, 0, 0, L"",            L"",            L"",         L"");
    // The hall number is generated, so a hall has to be saved before tables can use it: GTB_Table
    // takes it as part of its own key.
    Add(FPK_GTB_Hall,       ftAutoInc, 4,   false, false, true,  0, 0, L"",            L"",            L"",         L"");
    Add(FWidthInCm,         ftInteger, 4,   true,  true,  false, 0, 0, L"",            L"",            L"",         L"");
    Add(FGTB_HALL_GTB_HALL, ftString,  50,  false, false, false, 0, 0, L"PK_GTB_Hall", L"PK_GTB_Hall", L"GTB_Hall", L"Name");
    Add(FGTB_Hall,          ftUnknown, 0,   false, false, false, 0, 0, L"PK_GTB_Hall", L"PK_GTB_Hall", L"GTB_Hall", L"");
}

// GTB_Image: 4 columns, 1 relation.
TGTB_ImageDef::TGTB_ImageDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_Image");
    // The picture is required, so a row cannot be created first and filled in later without some
    // blob value. It is hidden, and lists should leave it out, as every row would otherwise bring
    // its whole picture along.
    Add(FImage,        ftBlob,    16, true,  false, false, 0, 0, L"",             L"",             L"",          L"");
    Add(FPK_GTB_Image, ftAutoInc, 4,  false, false, true,  0, 0, L"",             L"",             L"",          L"");
    Add(FShow,         ftBoolean, 1,  true,  true,  false, 0, 0, L"",             L"",             L"",          L"");
    Add(FType,         ftInteger, 4,  true,  true,  false, 0, 0, L"",             L"",             L"",          L"");
    // One image can serve many tables, since GTB_Table holds its number and not a copy. Replacing
    // the picture here changes each table that uses it, and deleting it leaves their required
    // FK_GTB_Image without a match.
    Add(FGTB_Table,    ftUnknown, 0,  false, false, false, 0, 0, L"PK_GTB_Image", L"FK_GTB_Image", L"GTB_Table", L"");
}

// GTB_Plans: 6 columns.
TGTB_PlansDef::TGTB_PlansDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_Plans");
    // Both ends of the period are optional, so a plan can be open at the start, at the end or at
    // both. A date filter has to treat null as no limit if such plans are to be found, because a
    // plain comparison with null never holds.
    Add(FDateFrom,      ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDateTo,        ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHallID,        ftInteger,   4,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    // The default mark is a required small integer and not a boolean. Nothing in the definition
    // limits a hall to one default plan, so code that sets a new default has to clear the old one
    // itself.
    Add(FIsDefaultPlan, ftSmallint,  2,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPlanID,        ftAutoInc,   4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FPlanImage,     ftBlob,      16, false, false, false, 0, 0, L"", L"", L"", L"");
}

// GTB_PlanSeatXTab: 2 columns.
TGTB_PlanSeatXTabDef::TGTB_PlanSeatXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_PlanSeatXTab");
    // No column is marked as key, although GTB_PlanTableXTab marks both of its columns. SeatingID
    // is optional too, so a row may name a plan without a seating, and the same pair can occur
    // more than once as far as these entries tell.
    Add(FGTBPlanID, ftInteger, 4, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FSeatingID, ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
}

// GTB_PlanTableXTab: 2 columns.
TGTB_PlanTableXTabDef::TGTB_PlanTableXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_PlanTableXTab");
    // Table and plan form the key, so a table can appear in several plans but once in each. No
    // relations are declared, so code has to join both ends itself.
    Add(FGTBTableID,     ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FGTBTablePlanID, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// GTB_Table: 11 columns, 2 relations.
TGTB_TableDef::TGTB_TableDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_Table");
    Add(FFK_ConferenceRoom, ftInteger, 4, false, false, false, 0, 0, L"",                  L"",                     L"",                L"");
    // Required yet hidden, because the GTB_IMAGES relation uses it. A table cannot be stored
    // without an image, so the GTB_Image row has to come first.
    Add(FFK_GTB_Image,      ftInteger, 4, true,  false, false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FHeight,            ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FHeightInCm,        ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    // The hall is both part of the key and a reference to the hall, as its prefix shows. Table 3
    // of hall 1 and table 3 of hall 2 are two rows, so a search by PK_GTB_Table alone can return
    // several tables.
    Add(FPK_FK_GTB_Hall,    ftInteger, 4, true,  false, true,  0, 0, L"",                  L"",                     L"",                L"");
    // Unlike most numeric keys with this prefix here, it is required and not generated. Inserting
    // code has to pick a number that is free within the hall.
    Add(FPK_GTB_Table,      ftInteger, 4, true,  false, true,  0, 0, L"",                  L"",                     L"",                L"");
    // Position, scale and both kinds of size are optional, so drawing code has to handle a table
    // that has not been placed yet. Height and Width stand beside HeightInCm and WidthInCm as
    // separate values, and changing one pair does not change the other.
    Add(FPlaceLeft,         ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FPlaceTop,          ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FScale,             ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FWidth,             ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    Add(FWidthInCm,         ftInteger, 4, false, true,  false, 0, 0, L"",                  L"",                     L"",                L"");
    // FK_ConferenceRoom is optional, so a table may belong to a hall without being tied to a
    // conference room, and this relation then finds nothing.
    Add(FCONFERENCEROOMS,   ftUnknown, 0, false, false, false, 0, 0, L"FK_ConferenceRoom", L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
    Add(FGTB_IMAGES,        ftUnknown, 0, false, false, false, 0, 0, L"FK_GTB_Image",      L"PK_GTB_Image",         L"GTB_Image",       L"");
}

// GTB_TableTemplate: 10 columns.
TGTB_TableTemplateDef::TGTB_TableTemplateDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GTB_TableTemplate");
    Add(FDescription,          ftString,  250, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // A template carries its own image number and sizes, and no relation joins GTB_Table to it. A
    // table made from a template therefore has to copy the values, and a later change of the
    // template does not reach such tables.
    Add(FFK_GTB_Image,         ftInteger, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHeight,               ftInteger, 4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // The sizes in centimetres are required here but optional in GTB_Table, while Height and Width
    // are optional in both. Code moving values from a table to a template has to check for null
    // first.
    Add(FHeightInCm,           ftInteger, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    // MaxPax and Pax are both required and independent. No rule here keeps Pax at or below MaxPax,
    // so the code that saves a template has to compare them.
    Add(FMaxPax,               ftInteger, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FName,                 ftString,  50,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPax,                  ftInteger, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPK_GTB_TableTemplate, ftInteger, 4,   true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FWidth,                ftInteger, 4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FWidthInCm,            ftInteger, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// GuestTypes: 6 columns, 1 relation.
TGuestTypesDef::TGuestTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"GuestTypes");
    Add(FDescription,                ftString,    50, false, true,  false, 0, 0, L"",           L"",                L"",         L"");
    Add(FFK_CategoryGroupTypeNumber, ftInteger,   4,  false, true,  false, 0, 0, L"",           L"",                L"",         L"");
    Add(FMarkAsDeleted,              ftTimeStamp, 8,  false, true,  false, 0, 0, L"",           L"",                L"",         L"");
    Add(FSortNumber,                 ftSmallint,  2,  false, true,  false, 0, 0, L"",           L"",                L"",         L"");
    Add(FText,                       ftString,    50, true,  true,  false, 0, 0, L"",           L"",                L"",         L"");
    // The generated key has size 2, so it draws from a small range. CUSTOMER holds the same value
    // as GuestTypeNumber, and both have to be widened together.
    Add(FTypeNumber,                 ftAutoInc,   2,  false, false, true,  0, 0, L"",           L"",                L"",         L"");
    // One guest type leads to many customers. A type that is still in use is better marked through
    // MarkAsDeleted than deleted, since those customers would otherwise point at nothing.
    Add(FCUSTOMER,                   ftUnknown,   0,  false, false, false, 0, 0, L"TypeNumber", L"GuestTypeNumber", L"CUSTOMER", L"");
}

// HotelSetup: 6 columns, 2 relations.
THotelSetupDef::THotelSetupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"HotelSetup");
    Add(FHotelSetUpNumber,    ftAutoInc,  4,    false, false, true,  0, 0, L"",                 L"",                 L"",                    L"");
    // KeyValue, TextValue, the DefaultValue of HotelSetup_DefaultValues, the KeyValue of
    // HotelSetupValue and the OldKeyValue of HotelSetupLog share the length 2000. Widen them
    // together, or a value that fits in one place is cut off or refused in another.
    Add(FKeyValue,            ftString,   2000, false, true,  false, 0, 0, L"",                 L"",                 L"",                    L"");
    Add(FLabelName,           ftString,   100,  false, true,  false, 0, 0, L"",                 L"",                 L"",                    L"");
    // Settings are found by this text, but the key and both relations use the generated
    // HotelSetUpNumber. Nothing here declares SEARCHKEY as unique, so code that looks up a setting
    // should not count on the definition to prevent doubles.
    Add(FSEARCHKEY,           ftString,   60,   true,  true,  false, 0, 0, L"",                 L"",                 L"",                    L"");
    Add(FTextValue,           ftString,   2000, false, true,  false, 0, 0, L"",                 L"",                 L"",                    L"");
    Add(FUserGroup,           ftSmallint, 2,    false, true,  false, 0, 0, L"",                 L"",                 L"",                    L"");
    Add(FHotelSetupLog,       ftUnknown,  0,    false, false, false, 0, 0, L"HotelSetUpNumber", L"HotelSetupNumber", L"HotelSetupLog",       L"");
    // The value for a single customer is not stored in this table. The path runs from here to
    // HotelSetupValueXTab by setup number and from there to HotelSetupValue by value number.
    Add(FHotelSetupValueXTab, ftUnknown,  0,    false, false, false, 0, 0, L"HotelSetUpNumber", L"HotelSetupNumber", L"HotelSetupValueXTab", L"");
}

// HotelSetup_DefaultValues: 3 columns.
THotelSetup_DefaultValuesDef::THotelSetup_DefaultValuesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"HotelSetup_DefaultValues");
    Add(FDefaultValue, ftString,   2000, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumber,       ftSmallint, 2,    true,  false, true,  0, 0, L"", L"", L"", L"");
    // SearchKey has the same length, 60, as SEARCHKEY in HotelSetup, but no relation joins the two
    // tables. A default is matched to its setting by comparing the texts, so a key renamed in one
    // table has to be renamed in the other.
    Add(FSearchKey,    ftString,   60,   true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// HotelSetupLog: 4 columns, 1 lookup, 1 relation.
THotelSetupLogDef::THotelSetupLogDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"HotelSetupLog");
    // Customer, setting and log entry form the key. A setting that is changed twice for the same
    // customer gives two rows, each with its own LogNumber, so the earlier values are kept.
    Add(FCustomerNumber,           ftInteger, 4,    true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    Add(FHotelSetupNumber,         ftInteger, 4,    true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    Add(FLogNumber,                ftInteger, 4,    true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    // The old value is optional, so a change from an empty setting can be logged as well. The new
    // value is not stored here; it is the OldKeyValue of the next change or, for the latest one,
    // the current setting.
    Add(FOldKeyValue,              ftString,  2000, false, true,  false, 0, 0, L"",                 L"",                 L"",           L"");
    Add(FHOTELSETUPLOG_HOTELSETUP, ftUnknown, 0,    false, false, false, 0, 0, L"HotelSetupNumber", L"HotelSetUpNumber", L"HOTELSETUP", L"");
    // The text comes from the LogQuorvel row with the same LogNumber, so that row has to be
    // written first and its generated number used here.
    Add(FLOGQUORVEL,               ftMemo,    16,   false, false, false, 0, 0, L"LogNumber",        L"LogNumber",        L"LogQuorvel", L"Text");
}

// HotelSetupValue: 2 columns, 1 relation.
THotelSetupValueDef::THotelSetupValueDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"HotelSetupValue");
    Add(FKeyValue,            ftString,  2000, false, true,  false, 0, 0, L"",               L"",               L"",                    L"");
    // Values have a generated number of their own and no link to a setting in this table. Several
    // customers and settings can therefore share one value row, and editing KeyValue changes it
    // for everyone who uses it.
    Add(FPK_ValueNumber,      ftAutoInc, 4,    false, false, true,  0, 0, L"",               L"",               L"",                    L"");
    Add(FHotelSetupValueXTab, ftUnknown, 0,    false, false, false, 0, 0, L"PK_ValueNumber", L"FK_ValueNumber", L"HotelSetupValueXTab", L"");
}

// HotelSetupValueXTab: 3 columns, 1 lookup, 2 relations.
THotelSetupValueXTabDef::THotelSetupValueXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"HotelSetupValueXTab");
    Add(FCustomerNumber,                      ftInteger, 4,    true,  false, true,  0, 0, L"",                 L"",                 L"",                L"");
    // FK_ValueNumber is required but is not part of the key, so a customer has one value for each
    // setting. If customer 5 and setting 12 point to value 40, moving to value 41 is an update of
    // this column. Making it a key would let both values stand side by side.
    Add(FFK_ValueNumber,                      ftInteger, 4,    true,  false, false, 0, 0, L"",                 L"",                 L"",                L"");
    Add(FHotelSetupNumber,                    ftInteger, 4,    true,  false, true,  0, 0, L"",                 L"",                 L"",                L"");
    Add(FCUSTOMER,                            ftUnknown, 0,    false, false, false, 0, 0, L"CustomerNumber",   L"CustomerNumber",   L"CUSTOMER",        L"");
    Add(FHOTELSETUPVALUEXTAB_HOTELSETUP,      ftUnknown, 0,    false, false, false, 0, 0, L"HotelSetupNumber", L"HotelSetUpNumber", L"HOTELSETUP",      L"");
    // The lookup turns the value number into its text: FK_ValueNumber 40 finds the HotelSetupValue
    // row with PK_ValueNumber 40 and returns its KeyValue. The length 2000 repeats that of the
    // source field.
    Add(FHOTELSETUPVALUEXTAB_HOTELSETUPVALUE, ftString,  2000, false, false, false, 0, 0, L"FK_ValueNumber",   L"PK_ValueNumber",   L"HotelSetupValue", L"KeyValue");
}

// IdentityFields: 5 columns.
TIdentityFieldsDef::TIdentityFieldsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"IdentityFields");
    // The date of change is part of the key and has size 4, whereas most time stamps here have 8.
    // Code that reads a row back by its key has to use the stored value, since a more precise one
    // may not compare as equal.
    Add(FChangeDate,          ftTimeStamp, 4,  true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FDBTableName,         ftString,    30, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FFkDepartment,        ftSmallint,  2,  true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber, ftInteger,   4,  true, false, true,  0, 0, L"", L"", L"", L"");
    // IdentityField is the one column outside the key, so there is one number for each combination
    // of table name, department, hotel customer and change date. Because the date is in the key, a
    // new date makes a new row and leaves the earlier one.
    Add(FIdentityField,       ftInteger,   4,  true, true,  false, 0, 0, L"", L"", L"", L"");
}

// InetCustomer: 3 columns, 1 relation.
TInetCustomerDef::TInetCustomerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"InetCustomer");
    Add(FCustomerlogin,     ftString,  50, true,  true,  false, 0, 0, L"",               L"",               L"",         L"");
    // The customer is the whole key, so each customer has at most one login row. Customerlogin is
    // plain data, and nothing in this definition keeps two customers from having the same one.
    Add(FCustomerNumber,    ftInteger, 4,  true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FCustomerPassword,  ftString,  50, true,  true,  false, 0, 0, L"",               L"",               L"",         L"");
    Add(FCUSTOMER_CUSTOMER, ftUnknown, 0,  false, false, false, 0, 0, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER", L"");
}

// Invoices: 16 columns, 2 lookups, 1 relation.
TInvoicesDef::TInvoicesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Invoices");
    // An invoice is known by bill number, department and hotel together. Bill 500 can exist in
    // department 1 and again in department 2, so a search by number alone may return several rows.
    // FolioBillXTab carries no department, which matters when the two are joined.
    Add(FBillNumber,            ftInteger,   4,  true,  false, true,  0, 0, L"",                      L"",               L"",         L"");
    Add(FBillTypeNumber,        ftInteger,   4,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FCashRegisterMarking,   ftString,    16, false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FCopyPrinted,           ftBoolean,   1,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FDateTimeStamp,         ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FDayOfPayment,          ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FExternalNumber,        ftString,    50, false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FFkDepartment,          ftSmallint,  2,  true,  false, true,  0, 0, L"",                      L"",               L"",         L"");
    Add(FHotelCustomerNumber,   ftInteger,   4,  true,  false, true,  0, 0, L"",                      L"",               L"",         L"");
    // InvoiceNumber and ExternalNumber are optional and separate from BillNumber. A bill can exist
    // before it has either, so do not use them to identify a row.
    Add(FInvoiceNumber,         ftInteger,   4,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FManufactIdFCU,         ftString,    17, false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FNote,                  ftMemo,      16, false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    // The payment type is a row in Ware, just as DefaultPayment is in Departments. It is optional,
    // so an unpaid bill can leave it empty, and a join to Ware has to be an outer one to keep such
    // bills.
    Add(FPaymentTypeWareNumber, ftInteger,   4,  false, false, false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FPicture,               ftBlob,      16, false, false, false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FSettledStatus,         ftBoolean,   1,  false, true,  false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FUserIdNumber,          ftInteger,   4,  false, false, false, 0, 0, L"",                      L"",               L"",         L"");
    Add(FCUSTOMER,              ftUnknown,   0,  false, false, false, 0, 0, L"HotelCustomerNumber",   L"CustomerNumber", L"CUSTOMER", L"");
    // The spelling of the key changes between the two sides: UserIdNumber here and UserIDNumber in
    // PERSONEL. The result is the LastName of the person, which need not be unique, so use the
    // number for any comparison.
    Add(FPERSONEL,              ftString,    50, false, false, false, 0, 0, L"UserIdNumber",          L"UserIDNumber",   L"PERSONEL", L"LastName");
    Add(FWARE,                  ftString,    50, false, false, false, 0, 0, L"PaymentTypeWareNumber", L"WareNumber",     L"Ware",     L"Warename");
}

// KitchenNote: 5 columns.
TKitchenNoteDef::TKitchenNoteDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"KitchenNote");
    Add(FInit,              ftString,   3,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FKitchenNoteNumber, ftAutoInc,  4,  false, false, true,  0, 0, L"", L"", L"", L"");
    // SortNumber is required and sets no uniqueness. Two notes with the same number have no fixed
    // order between them unless a second sort column is added.
    Add(FSortNumber,        ftInteger,  4,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FText,              ftString,   50, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FType,              ftSmallint, 2,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// KitchenStatement: 6 columns, 2 relations.
TKitchenStatementDef::TKitchenStatementDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"KitchenStatement");
    Add(FChanged,                         ftBoolean,   1,   false, true,  false, 0, 0, L"",                       L"",                       L"",                                L"");
    // FolioNumber is optional, so a statement can exist without a folio, and an inner join to
    // Folios drops it. It is hidden because the FOLIOS relation uses it, while KitchenNoteNumber
    // has no relation and stays visible.
    Add(FFolioNumber,                     ftInteger,   4,   false, false, false, 0, 0, L"",                       L"",                       L"",                                L"");
    Add(FKitchenNoteNumber,               ftInteger,   4,   false, true,  false, 0, 0, L"",                       L"",                       L"",                                L"");
    Add(FKitchenStatementNumber,          ftAutoInc,   4,   false, false, true,  0, 0, L"",                       L"",                       L"",                                L"");
    // This note is a text limited to 256 characters and not a memo as in Folios, FollowUp and
    // Invoices. A note copied from one of those has to be checked for length.
    Add(FNote,                            ftString,    256, false, true,  false, 0, 0, L"",                       L"",                       L"",                                L"");
    // Printed is a time and not a flag, so a statement not yet printed is found by testing for
    // null.
    Add(FPrinted,                         ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                       L"",                       L"",                                L"");
    Add(FFOLIOS,                          ftUnknown,   0,   false, false, false, 0, 0, L"FolioNumber",            L"FolioNumber",            L"FOLIOS",                          L"");
    // The transactions behind a statement are reached through a link table that uses the generated
    // KitchenStatementNumber. Save the statement first, then write the links with the number it
    // received.
    Add(FTransactionKitchenStatementXTab, ftUnknown,   0,   false, false, false, 0, 0, L"KitchenStatementNumber", L"KitchenStatementNumber", L"TransactionKitchenStatementXTab", L"");
}

// LockedReservations: 5 columns.
TLockedReservationsDef::TLockedReservationsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"LockedReservations");
    Add(FDateStamp,        ftTimeStamp, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The key contains the user and the function beside the reservation. Two users can thus each
    // have a row for reference 1200 and guest 1, so a test for a lock has to search by
    // ReferenceNumber and GuestNumber and not by the full key.
    Add(FGuestNumber,      ftSmallint,  2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FLockedByFunction, ftSmallint,  1, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber,  ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FUserIDNumber,     ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// LogQuorvel: 4 columns, 1 lookup, 12 relations.
TLogQuorvelDef::TLogQuorvelDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"LogQuorvel");
    Add(FDateStamp,                          ftTimeStamp, 8,  false, true,  false, 0, 0, L"",             L"",                      L"",                    L"");
    // One generated number is shared by the logs of many tables, which is why so many relations
    // below start from it. The log row has to be written before the row that quotes its number.
    Add(FLogNumber,                          ftAutoInc,   4,  false, false, true,  0, 0, L"",             L"",                      L"",                    L"");
    Add(FText,                               ftMemo,      16, false, true,  false, 0, 0, L"",             L"",                      L"",                    L"");
    Add(FUserIdNumber,                       ftInteger,   4,  false, false, false, 0, 0, L"",             L"",                      L"",                    L"");
    Add(FPERSONEL,                           ftString,    50, false, false, false, 0, 0, L"UserIdNumber", L"UserIDNumber",          L"PERSONEL",            L"LastName");
    // Country and Currency quote the log entry in a single column, FK_LogDeleted. The card link
    // tables have two such columns and therefore need two relations each.
    Add(FCountry,                            ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"FK_LogDeleted",         L"Country",             L"");
    Add(FCurrency,                           ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"FK_LogDeleted",         L"Currency",            L"");
    Add(FCustomerCardXTabLogNumberCreate,    ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberCreate",       L"CustomerCardXTab",    L"");
    Add(FCustomerCardXTabLogNumberDelete,    ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberDelete",       L"CustomerCardXTab",    L"");
    // FolioCardXTab appears twice because it has two columns that point here. This entry finds
    // links whose LogNumberCreate equals the log number, and the next one those whose
    // LogNumberDelete does. Merging them would lose which of the two events the log entry
    // describes.
    Add(FFolioCardXTabLogNumberCreate,       ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberCreate",       L"FolioCardXTab",       L"");
    Add(FFolioCardXTabLogNumberDelete,       ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberDelete",       L"FolioCardXTab",       L"");
    Add(FHotelSetupLog,                      ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumber",             L"HotelSetupLog",       L"");
    Add(FPersonnelCardXTabLogNumberCreate,   ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberCreate",       L"PersonnelCardXTab",   L"");
    Add(FPersonnelCardXTabLogNumberDelete,   ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberDelete",       L"PersonnelCardXTab",   L"");
    Add(FReportAutomationLog,                ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"FK_ReportAutomationId", L"ReportAutomationLog", L"");
    Add(FReservationCardXTabLogNumberCreate, ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberCreate",       L"ReservationCardXTab", L"");
    // This is the delete side, though its member has no LogNumberDelete ending like the other card
    // relations. The create side is the entry above it, so go by the far key name when choosing
    // between them.
    Add(FReservationCardXTab,                ftUnknown,   0,  false, false, false, 0, 0, L"LogNumber",    L"LogNumberDelete",       L"ReservationCardXTab", L"");
}

// Mailscanner: 4 columns.
TMailscannerDef::TMailscannerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Mailscanner");
    Add(FID,        ftAutoInc, 4,   false, false, true,  0, 0, L"", L"", L"", L"");
    // The value is required here and limited to 100 characters, whereas KeyValue in HotelSetup is
    // optional and may have 2000. Values cannot be moved between the two tables without a length
    // check.
    Add(FKEYVALUE,  ftString,  100, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FName,      ftString,  50,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSEARCHKEY, ftString,  100, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// MenuWareXtab: 5 columns, 2 lookups.
TMenuWareXtabDef::TMenuWareXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"MenuWareXtab");
    Add(FAddon,          ftFMTBcd,  4,  false, true,  false, 0, 0, L"",           L"",           L"",     L"");
    Add(FDiscount,       ftFMTBcd,  4,  false, true,  false, 0, 0, L"",           L"",           L"",     L"");
    // MenuNumber and WareNumber are both numbers from Ware, since a menu is itself a ware there.
    // The key allows a ware to be in many menus but once in each.
    Add(FMenuNumber,     ftInteger, 4,  true,  false, true,  0, 0, L"",           L"",           L"",     L"");
    Add(FProcentage,     ftInteger, 4,  false, true,  false, 0, 0, L"",           L"",           L"",     L"");
    Add(FWareNumber,     ftInteger, 4,  true,  false, true,  0, 0, L"",           L"",           L"",     L"");
    // The lookups differ in their first key name alone. For menu 10 with ware 25, this one returns
    // the Warename of ware 10, the menu, and the next one that of ware 25, its part. Because both
    // read from Ware, a query needs two aliases.
    Add(FWAREXTAB_WARE,  ftString,  50, false, false, false, 0, 0, L"MenuNumber", L"WareNumber", L"Ware", L"Warename");
    Add(FWAREXTAB_WARE1, ftString,  50, false, false, false, 0, 0, L"WareNumber", L"WareNumber", L"Ware", L"Warename");
}

// Misbudget: 20 columns.
TMisbudgetDef::TMisbudgetDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Misbudget");
    // Turnover and index are ftFloat, while the prices in mistable are ftFMTBcd. When budget and
    // actual figures are compared, round both to the same number of decimals, because a binary
    // float may differ in the last digits.
    Add(FBudgetTurnoverValue,     ftFloat,     8, true, true,  false, 0, 0, L"", L"", L"", L"");
    // Sixteen of the twenty columns form the key and none may be empty. A budget that does not
    // depend on, say, a room type or a staff member still needs a value in that column, and
    // readers have to use the same value to find it.
    Add(FCampaignCodeNumber,      ftSmallint,  2, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FDateForPreviousIndex,    ftTimeStamp, 8, true, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FExpectedTurnoverValue,   ftFloat,     8, true, true,  false, 0, 0, L"", L"", L"", L"");
    // Start and end date are both in the key, so periods that overlap are different rows and
    // nothing here forbids them. Adding up budgets over a span has to avoid counting such days
    // twice.
    Add(FFromDate,                ftTimeStamp, 8, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FHallTypeNumber,          ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelNumber,             ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FInclVAT,                 ftSmallint,  1, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FPeriodType,              ftSmallint,  1, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FPOSNumber,               ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FPreviousIndex,           ftFloat,     8, true, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FProjectCodeNumber,       ftSmallint,  2, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FReservationStatusNumber, ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FRoomTypeNumber,          ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,           ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FStaffID,                 ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FToDate,                  ftTimeStamp, 8, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FTurnoverType,            ftSmallint,  1, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FTypeValue,               ftSmallint,  1, true, false, true,  0, 0, L"", L"", L"", L"");
    // ValueType is a text of length 5 here but a small integer in mistable. The two columns cannot
    // be joined directly in spite of the shared name.
    Add(FValueType,               ftString,    5, true, false, true,  0, 0, L"", L"", L"", L"");
}

// mistable: 31 columns.
TmistableDef::TmistableDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"mistable");
    // Fourteen columns form the key: the columns marked so between here and the end. Each further
    // column splits the figures more finely, so a total for one day has to be summed over all the
    // rows that share it.
    Add(FAccountNumber,         ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The figures come as two sets of eight, Actual and Booked, with the same parts: adults, two
    // groups of children, rooms, package, price and the VAT of each. A figure added to one set
    // usually needs its partner in the other, or the two can no longer be compared.
    Add(FActualAdult,           ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualChildren1,       ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualChildren2,       ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualNumberOfRooms,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualPackage,         ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualPrice,           ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // VAT is stored apart from the package and the price it belongs to. The definition does not
    // say whether the amounts include it, so find out from the code that fills them before adding
    // the columns up.
    Add(FActualVatOfPackage,    ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualVatOfPrice,      ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedAdult,           ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedChildren1,       ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedChildren2,       ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedNumberOfRooms,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedPackage,         ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedPrice,           ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedVatOfPackage,    ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FBookedVatOfPrice,      ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCampaignCode,          ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The day is a text of length 8, as in ForecastDaily. Ranges work by character order, so the
    // bounds of a query have to be written in the same format as the stored text.
    Add(FDateStamp,             ftString,   8, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FDepartmentNumber,      ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber,   ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FMISData,               ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FPointOfSaleNumber,     ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FProductWareLinkNumber, ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FProjectCode,           ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FReadOnly,              ftBoolean,  1, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // The status is an ftSmallint of size 2, while Misbudget keeps ReservationStatusNumber as an
    // ftInteger of size 4. The campaign and project codes also carry slightly different names
    // there, so map the columns one by one when comparing the tables.
    Add(FReservationStatus,     ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FRoomTypeNumber,        ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,         ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FStaffID,               ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FValueType,             ftSmallint, 1, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// NoteContents: 3 columns, 1 lookup, 1 relation.
TNoteContentsDef::TNoteContentsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"NoteContents");
    Add(FContents,       ftMemo,     16, false, true,  false, 0, 0, L"",               L"",               L"",             L"");
    // Customer and page form the key, which gives each customer one text per page. Writing to a
    // page that already has a row is an update. A page without a row has no text yet, and readers
    // have to expect that.
    Add(FCUSTOMERNUMBER, ftInteger,  4,  true,  false, true,  0, 0, L"",               L"",               L"",             L"");
    Add(FPAGENUMBER,     ftSmallint, 2,  true,  false, true,  0, 0, L"",               L"",               L"",             L"");
    Add(FCUSTOMER,       ftUnknown,  0,  false, false, false, 0, 0, L"CUSTOMERNUMBER", L"CustomerNumber", L"CUSTOMER",     L"");
    // The headline is stored once per page and shared by all customers. PAGENUMBER 2 finds the
    // NoteHeadline row with PageNumber 2 and returns its Text, so a renamed page shows its new
    // title for everyone.
    Add(FNOTEHEADLINE,   ftString,   50, false, false, false, 0, 0, L"PAGENUMBER",     L"PageNumber",     L"NOTEHEADLINE", L"Text");
}

// NoteHeadline: 2 columns, 1 relation.
TNoteHeadlineDef::TNoteHeadlineDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"NoteHeadline");
    // The page number is generated with size 2, in line with the ftSmallint PAGENUMBER in
    // NoteContents. A new page exists for all customers as soon as this row does, before any of
    // them has contents for it.
    Add(FPageNumber,   ftAutoInc, 2,  false, false, true,  0, 0, L"",           L"",           L"",             L"");
    Add(FTEXT,         ftString,  50, true,  true,  false, 0, 0, L"",           L"",           L"",             L"");
    // Deleting a headline would leave the contents of many customers without a page, since
    // NoteContents has the page number in its key. Remove or move those rows first.
    Add(FNOTECONTENTS, ftUnknown, 0,  false, false, false, 0, 0, L"PageNumber", L"PAGENUMBER", L"NOTECONTENTS", L"");
}

// Notes: 2 columns, 1 relation.
TNotesDef::TNotesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Notes");
    Add(FContents,                  ftMemo,    16, false, true,  false, 0, 0, L"",           L"",                  L"",                          L"");
    // The number is required and not generated, so the code that creates a note has to choose it.
    // Reusing a number that a conference line still holds would attach the new text to that line.
    Add(FNoteNumber,                ftInteger, 4,  true,  false, true,  0, 0, L"",           L"",                  L"",                          L"");
    // The line holds the number of its note as ProductNoteNumber, and this table knows nothing of
    // its owner. To find the lines that use a note, search from here; several lines can point to
    // the same one, and an edit then shows in each.
    Add(FRESERVATIONCONFERENCELINE, ftUnknown, 0,  false, false, false, 0, 0, L"NoteNumber", L"ProductNoteNumber", L"RESERVATIONCONFERENCELINE", L"");
}
