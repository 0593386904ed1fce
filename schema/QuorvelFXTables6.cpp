// Table definitions Reservations to TransactionDeleteNote.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// Reservations: 71 columns, 1 lookup, 12 relations.
TReservationsDef::TReservationsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A row is identified by FReferenceNumber and FGuestNumber together, so reference 500 with
    // guests 1 and 2 makes two rows. The columns come first, in alphabetical order, and the links
    // to other tables follow. The two key columns therefore stand far apart, and the order of the
    // Add calls says nothing about the order of the key. AOwnsObjects goes straight to TTableDef;
    // nothing in the body depends on it.
    SetTableName(L"Reservations");
    Add(FAdults,                    ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FAltResNo,                  ftString,    20,  false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // Arrival and departure dates are text of size 8, not time stamps, so a form with separators
    // such as 2024-01-31 does not fit. Code that counts nights has to turn both texts into dates
    // first. Comparing them as text gives date order only when the year comes first, then the
    // month, then the day.
    Add(FArrivalDate,               ftString,    8,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // The time is kept apart from the date and has room for five characters, enough for 14:30 but
    // not for 14:30:00. A full arrival moment has to be put together from this column and
    // FArrivalDate, and either may be empty because neither is required.
    Add(FArrivalTime,               ftString,    5,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // The VCL type ftSmallint is a 16-bit number, yet the size given here is 1, while FAdults has
    // the same type with size 2. The size is thus a fact of its own and cannot be worked out from
    // the type; keep both when copying an entry. The column is also required, so an insert has to
    // supply a value.
    Add(FBedAndBreakfast,           ftSmallint,  1,   true,  true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCallSetInterface,          ftBoolean,   1,   true,  true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCANCELCODE,                ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCancellationPercent,       ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FChildren1,                 ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FChildren2,                 ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FControlCode,               ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCREDITCARDNUMBER,          ftString,    128, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCREDITMAX,                 ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FCurrency,                  ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // The numbered groups in this table do not all start alike. Days run from 2 to 4, FFirstPrice
    // from 1 to 4, and FProductNumber and FPriceOverwritten have one plain name followed by 2 to
    // 4. Code that builds a name from an index must treat 1 as a special case, since index 1 would
    // give Day1 or ProductNumber1, and no such column is defined.
    Add(FDay2,                      ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FDay3,                      ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FDay4,                      ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FDepartureDate,             ftString,    8,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FDepartureTime,             ftString,    5,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FDiscountCustomerType,      ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FEmailRequired,             ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FExcludeAutoProfile,        ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // This time stamp has size 4, while the start and end in RestaurantReservations have size 8
    // with the same type. Do not level the two out when editing, because the type alone does not
    // tell them apart.
    Add(FExpireDate,                ftTimeStamp, 4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // A VCL ftCurrency field keeps its value as a binary Double, whereas FTotalPrice1 to
    // FTotalPrice4 below are ftFMTBcd, which is exact decimal. A price of 0.10 is thus exact in a
    // total but only very close in a first price, so round before testing the two for equality.
    Add(FFirstPrice1,               ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFirstPrice2,               ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFirstPrice3,               ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFirstPrice4,               ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // Hidden and not required: the number serves as the near end of the FCAMPAIGNCODES relation
    // below, and a reservation may have none. Code that follows the relation must be ready for an
    // empty value here.
    Add(FFK_CampaignCode,           ftSmallint,  2,   false, false, false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FFollowUpNumber,            ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FGuestIsSmoker,             ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // Half of the row key. It is a smallint, so it ends at 32767, while the guest numbers in
    // RoomMeterEXt and StatisticLeads are four-byte integers; a value of 40000 would fit there but
    // not here. It is required because the row cannot be identified without it, and hidden like
    // the other key columns in these tables.
    Add(FGuestNumber,               ftSmallint,  2,   true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FGUESTTYPE,                 ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FLastCurrencyRate,          ftCurrency,  4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FMappedGuestNo,             ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FMappedRefNo,               ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FMARKETSEGMENT,             ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // The raw number is hidden, and the FWARE lookup below turns it into a name. It is not
    // required, so a reservation without a payment method has nothing to look up.
    Add(FMETHODOFPAYMENT,           ftInteger,   4,   false, false, false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPassPortNumber,            ftString,    25,  false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysAdults,                ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysChildren1,             ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysChildren2,             ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPOINTOFSALE,               ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPrice,                     ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPriceOverwritten,          ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPriceOverwritten2,         ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPriceOverwritten3,         ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPriceOverwritten4,         ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // This product number is hidden and feeds the FPRODUCTS relation. FProductNumber2 to
    // FProductNumber4 are visible and have no relation in this constructor, so code that needs
    // their product rows has to find them by number itself.
    Add(FProductNumber,             ftInteger,   4,   false, false, false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FProductNumber2,            ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FProductNumber3,            ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FProductNumber4,            ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // Despite its name this is a time stamp, so it has to be read and written as a date and time
    // and not as a project number or text.
    Add(FProject,                   ftTimeStamp, 4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPURPOSECODE,               ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // The other half of the key, and the part shared by the guests of one reference. Searching on
    // this column alone can return several rows; add FGuestNumber to get a single one.
    Add(FReferenceNumber,           ftInteger,   4,   true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FRoomKey,                   ftSmallint,  1,   true,  true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSideHouse,                 ftBoolean,   1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSPLITBILL,                 ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSplitBillNumber1,          ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSplitBillNumber2,          ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSplitBillNumber3,          ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FSplitBillNumber4,          ftSmallint,  2,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FStatus,                    ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FStatusBeforeCheckin,       ftSmallint,  1,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // FTotalPrice stands beside four numbered totals, and the definition sets no rule between
    // them. Code that changes one of the four cannot count on the plain total following by itself.
    // The columns may also be empty, and in SQL a sum such as 100 + null gives null, not 100.
    Add(FTotalPrice,                ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTotalPrice1,               ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTotalPrice2,               ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTotalPrice3,               ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTotalPrice4,               ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FTurnawayNumber,            ftInteger,   4,   false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FUSERID,                    ftString,    10,  false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FVOUCHER,                   ftString,    20,  false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // A relation has type ftUnknown, size 0 and an empty result field because it carries no value
    // of its own; it records how to reach rows of another table. The first key text names columns
    // of this table and the second names columns of the other. Both are plain strings, so a
    // misspelt column name still compiles.
    Add(FCAMPAIGNCODES,             ftUnknown,   0,   false, false, false, 0, 0, L"FK_CampaignCode",             L"PK_CampaignCode",             L"CampaignCodes",             L"");
    Add(FPRODUCTS,                  ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",               L"ProductNumber",               L"Products",                  L"");
    // Just the reference number is used here, not the full key. Guests 1 and 2 of reference 500
    // therefore both lead to the same REFERENCENUMBER in RESERVATIONMAIN, while the guest
    // relations below lead to different rows for each.
    Add(FRESERVATIONMAIN,           ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber",             L"REFERENCENUMBER",             L"RESERVATIONMAIN",           L"");
    // A lookup differs from a relation by its result field. METHODOFPAYMENT 7 leads to the Ware
    // row with WareNumber 7, and the value shown is that row's Warename. The type and size
    // describe the result and not the key, which is why a string of 50 stands here although the
    // key is an integer.
    Add(FWARE,                      ftString,    50,  false, false, false, 0, 0, L"METHODOFPAYMENT",             L"WareNumber",                  L"Ware",                      L"Warename");
    // Names in a combined key are split by a semicolon and pair up by position: ReferenceNumber
    // with ReferenceNumber, GuestNumber with GuestNumber. Both texts need the same number of names
    // in the same order. Turning one around would match reference numbers against guest numbers
    // and still compile.
    Add(FFOLIOS,                    ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"FOLIOS",                    L"");
    Add(FRESERVATIONADDRESSXTAB,    ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"REFERENCENUMBER;GUESTNUMBER", L"RESERVATIONADDRESSXTAB",    L"");
    Add(FReservationAttachmentXTab, ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationAttachmentXTab", L"");
    Add(FReservationCardXTab,       ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationCardXTab",       L"");
    // The guest column is called GuestNo in the other table, while the neighbouring relations use
    // GuestNumber on both sides. Copying a neighbour's key text over this one would name the wrong
    // column.
    Add(FRESERVATIONCONFERENCELINE, ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNo",     L"RESERVATIONCONFERENCELINE", L"");
    Add(FReservationFollowUpXTab,   ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationFollowUpXTab",   L"");
    Add(FReservationMeetingXTab,    ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationMeetingXTab",    L"");
    Add(FRESERVATIONNOTES,          ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONNOTES",          L"");
    Add(FRESERVATIONROOMLINEXTAB,   ftUnknown,   0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONROOMLINEXTAB",   L"");
}

// RestaurantReservations: 8 columns, 1 relation.
TRestaurantReservationsDef::TRestaurantReservationsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key is a plain integer and required, not ftAutoInc as in Seating or Splitbill, so
    // whoever inserts a row has to bring the number along.
    SetTableName(L"RestaurantReservations");
    Add(FAdults,                      ftSmallint,  2, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FChildren,                    ftSmallint,  2, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    // The end may be empty while FStartDateTime is required. Code that works out a length or tests
    // for overlap must decide what a booking without an end means before it subtracts the two.
    Add(FEndDateTime,                 ftTimeStamp, 8, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    // Guest type and purpose code are four-byte integers here but two-byte smallints in
    // Reservations. Copying from there to here fits; copying the other way fails or cuts the value
    // once it exceeds 32767.
    Add(FGuestType,                   ftInteger,   4, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FPurposeCode,                 ftInteger,   4, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FRestaurantReservationNumber, ftInteger,   4, true,  false, true,  0, 0, L"",                            L"",                            L"",                            L"");
    Add(FStartDateTime,               ftTimeStamp, 8, true,  true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    Add(FStatus,                      ftSmallint,  2, false, true,  false, 0, 0, L"",                            L"",                            L"",                            L"");
    // The linked table holds both a reservation number and a table and chair number, so it joins
    // bookings to seats. From reservation 7 this relation finds the rows with number 7, and their
    // TableNumber and ChairNumber lead on to RestaurantTableChairs.
    Add(FFolioRestResTableChairsXTab, ftUnknown,   0, false, false, false, 0, 0, L"RestaurantReservationNumber", L"RestaurantReservationNumber", L"FolioRestResTableChairsXTab", L"");
}

// RestaurantTableChairs: 5 columns, 1 relation.
TRestaurantTableChairsDef::TRestaurantTableChairsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A chair is known by its table and its own number together. Chair 1 can exist at table 5 and
    // again at table 6, so a search on the chair number alone may find several rows.
    SetTableName(L"RestaurantTableChairs");
    Add(FChairNumber,                 ftInteger,  4, true,  false, true,  0, 0, L"",                        L"",                        L"",                            L"");
    Add(FKitchenNoteNumber,           ftInteger,  4, false, true,  false, 0, 0, L"",                        L"",                        L"",                            L"");
    // The flag is required, so an insert has to set it and there is no empty third state to test
    // for. In Segments the column of the same name is optional, and there an empty value has to be
    // handled as well.
    Add(FMarkAsDeleted,               ftBoolean,  1, true,  true,  false, 0, 0, L"",                        L"",                        L"",                            L"");
    Add(FTableNumber,                 ftInteger,  4, true,  false, true,  0, 0, L"",                        L"",                        L"",                            L"");
    Add(FTableTypeNumber,             ftSmallint, 2, false, true,  false, 0, 0, L"",                        L"",                        L"",                            L"");
    // The key text starts with TableNumber although FChairNumber is added first above. What
    // matters is that both texts use the same order, not that they follow the order of the Add
    // calls.
    Add(FFolioRestResTableChairsXTab, ftUnknown,  0, false, false, false, 0, 0, L"TableNumber;ChairNumber", L"TableNumber;ChairNumber", L"FolioRestResTableChairsXTab", L"");
}

// RoomAllocationProfileXTab: 3 columns, 2 lookups.
TRoomAllocationProfileXTabDef::TRoomAllocationProfileXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A link table between rooms and allocation profiles. Both numbers form the key, so room 17
    // can belong to profiles 1 and 2 but just once to each. FSortNumber belongs to the pair, which
    // lets the same room stand at different places in different profiles.
    SetTableName(L"RoomAllocationProfileXTab");
    Add(FAllocationProfileNumber,                 ftSmallint, 2,  true,  false, true,  0, 0, L"",                        L"",                        L"",                  L"");
    Add(FRoomNumber,                              ftInteger,  4,  true,  false, true,  0, 0, L"",                        L"",                        L"",                  L"");
    Add(FSortNumber,                              ftSmallint, 2,  false, true,  false, 0, 0, L"",                        L"",                        L"",                  L"");
    // Size 30 is the room for the profile's Text, not for the two-byte number used to find it. If
    // that text is made longer in AllocationProfile, this size has to grow with it.
    Add(FALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE, ftString,   30, false, false, false, 0, 0, L"AllocationProfileNumber", L"AllocationProfileNumber", L"AllocationProfile", L"Text");
    // RoomNumber and Number are two different columns of Rooms. RoomNumber is the hidden key used
    // for joining, and Number is the visible one that this lookup returns. Key 17 may thus show as
    // room 204, so the result must not be used to search for a room by key.
    Add(FROOMS,                                   ftInteger,  4,  false, false, false, 0, 0, L"RoomNumber",              L"RoomNumber",              L"ROOMS",             L"Number");
}

// RoomBookingStatus: 21 columns.
TRoomBookingStatusDef::TRoomBookingStatusDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Five columns make up the key: date, hotel, point of sale, room type and segment. For one
    // hotel and one date, 3 room types, 2 segments and 2 points of sale can give up to 12 rows. A
    // figure for the whole day has to be summed over them; reading a single row gives one slice of
    // it.
    SetTableName(L"RoomBookingStatus");
    Add(FAdults,                 ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChildren1,              ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChildren2,              ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The date is text of size 8 and part of the key. RoomBookingStatusYield has a DateStamp of
    // size 8 too, but there it is a time stamp, so the equal sizes mislead: a join between the two
    // tables needs a conversion on one side.
    Add(FDateStamp,              ftString,   8, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFreeRoomsAllotment,     ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHotelNumber,            ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The counters are optional smallints. An empty one is not the same as zero, and in SQL 3 +
    // null is null, so replace empty values before adding counters of one row together. SUM over
    // rows skips nulls, but it can go past 32767 when the result is put back into a smallint.
    Add(FNumberOfConfirmed,      ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfDayrooms,       ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfGuaranteed,     ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfOutOfOrder,     ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfProvisionals,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfRoomsSoldToday, ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfTentative,      ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfWaitinglists,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPaxAllotment,           ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    // A four-byte integer here, while POINTOFSALE in Reservations and PointOfSaleNumber in
    // SegmentPointOfSaleXTab take two bytes. Being part of the key it has to be filled, so a row
    // that is meant for no particular point of sale still needs some agreed number.
    Add(FPointOfSaleNumber,      ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FRoomTypeNumber,         ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,          ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // Neither this nor FSoldRooms is required. Code that divides one by the other has to deal with
    // an empty or zero count first.
    Add(FSoldPrice,              ftFMTBcd,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSoldRooms,              ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FTotalRoomsAllotment,    ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// RoomBookingStatusYield: 10 columns.
TRoomBookingStatusYieldDef::TRoomBookingStatusYieldDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // One row for each pair of hotel and DateStamp. The table carries no room type or segment, so
    // its filters, colour and notes hold for the whole hotel on that date and cannot be set apart
    // for one kind of room.
    SetTableName(L"RoomBookingStatusYield");
    // For ftMemo the 16 is not a limit on characters as the size of an ftString is. The ftMemo and
    // ftBlob entries in these tables carry the same 16 whatever they hold, so do not raise it to
    // make room for longer notes.
    Add(FActivityNote,          ftMemo,      16, false, true,  false, 0, 0, L"", L"", L"", L"");
    // As a time stamp this key column can also hold a time of day. A row stored at 00:00 and one
    // stored at 08:00 would count as two keys for the same day, so writers and readers need to use
    // the same time part.
    Add(FDateStamp,             ftTimeStamp, 8,  true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FDayColor,              ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHotelNumber,           ftInteger,   4,  true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FIsClosed,              ftBoolean,   1,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FOnlineYieldFilter,     ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FOnlineYieldFilterHall, ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSalesNote,             ftMemo,      16, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FTableBookingNote,      ftMemo,      16, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FYieldFilter,           ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// RoomMeterEXt: 8 columns, 1 lookup.
TRoomMeterEXtDef::TRoomMeterEXtDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key is a running number, so nothing in the definition stops two rows with the same room,
    // date and meter type. Code that wants the newest reading has to order by FDateStamp, and code
    // that must not store a reading twice has to check for itself.
    SetTableName(L"RoomMeterEXt");
    Add(FDateStamp,       ftTimeStamp, 8, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    // Required but not part of the key: a reading must belong to a room, and a room can have many
    // readings. The raw number stays hidden, since the FROOMS lookup below supplies the number to
    // show.
    Add(FFK_RoomNumber,   ftInteger,   4, true,  false, false, 0, 0, L"",              L"",           L"",      L"");
    // Guest and reference number are required here, so a reading taken while nobody is staying
    // still needs values in both. No relation to Reservations is declared, and code that wants the
    // guest has to join on the two columns itself.
    Add(FGuestNumber,     ftInteger,   4, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    // The database hands out the value of an ftAutoInc column during the insert. That is why it is
    // a key and yet not marked as required: a check before the insert would ask for a number that
    // does not exist yet. The other ftAutoInc keys in these tables follow the same pattern.
    Add(FId,              ftAutoInc,   4, false, false, true,  0, 0, L"",              L"",           L"",      L"");
    // FMeterType and FReadType are bare codes with no lookup behind them. Their meaning lies in
    // the code that reads and writes them, so a new code value needs no change here but does need
    // one there.
    Add(FMeterType,       ftSmallint,  1, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    Add(FMeterValue,      ftFMTBcd,    4, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    Add(FReadType,        ftSmallint,  1, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    Add(FReferenceNumber, ftInteger,   4, true,  true,  false, 0, 0, L"",              L"",           L"",      L"");
    Add(FROOMS,           ftInteger,   4, false, false, false, 0, 0, L"FK_RoomNumber", L"RoomNumber", L"ROOMS", L"Number");
}

// RoomMeters: 5 columns.
TRoomMetersDef::TRoomMetersDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The room number alone is the key and there is no date, so a room has one row holding its
    // four values side by side. Writing a new value replaces the old one. RoomMeterEXt is built
    // the other way round, with one row for each reading and the kind of meter in a column.
    SetTableName(L"RoomMeters");
    Add(FColdWater,   ftFMTBcd,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FElectricity, ftFMTBcd,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHeat,        ftFMTBcd,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Required and supplied by the writer, as it repeats the room's own key. Neither this table
    // nor Rooms declares a link between the two, so removing a room leaves it to other code to
    // deal with the row here.
    Add(FRoomNumber,  ftInteger, 4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FWarmWater,   ftFMTBcd,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// RoomRoomSubTypeXTab: 2 columns, 2 lookups.
TRoomRoomSubTypeXTabDef::TRoomRoomSubTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Both columns form the key, so a room can have several sub types and a sub type several
    // rooms, but each pair occurs once. There is nothing else to update in a row: a change means
    // deleting one pair and inserting another.
    SetTableName(L"RoomRoomSubTypeXTab");
    Add(FRoomNumber,            ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",                  L"",             L"");
    Add(FSubTypeNumber,         ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",                  L"",             L"");
    // The returned Number is the room's visible number and differs from the RoomNumber used for
    // the search. See that the result is not written back into FRoomNumber.
    Add(FROOMSUBTYPEXTAB_ROOMS, ftInteger, 4,  false, false, false, 0, 0, L"RoomNumber",    L"RoomNumber",        L"ROOMS",        L"Number");
    // The column is SubTypeNumber on this side and RoomSubTypeNumber in RoomSubTypes. The 50
    // matches the size of Text there, so the two have to change together.
    Add(FROOMSUBTYPES,          ftString,  50, false, false, false, 0, 0, L"SubTypeNumber", L"RoomSubTypeNumber", L"RoomSubTypes", L"Text");
}

// Rooms: 24 columns, 3 lookups, 7 relations.
TRoomsDef::TRoomsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Rooms sits at the centre of many links, and they join on RoomNumber. Three lookups fetch a
    // single value from a parent row, and the relations after them lead to child tables whose rows
    // repeat this room's key.
    SetTableName(L"Rooms");
    Add(FChargeHeat,                ftBoolean,  1,  true,  true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    // The hidden number is joined to CleaningStationNumber by the FCLEANINGSTATIONS lookup below.
    // It may be empty, and then there is no station name to fetch.
    Add(FCleaningStation,           ftInteger,  4,  false, false, false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FCleanStatus,               ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FCustomerNumber,            ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FDescription,               ftString,   50, false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FDoubleBookingAllowed,      ftBoolean,  1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    // A floating-point value of eight bytes, whereas the Electricity column in RoomMeters is exact
    // decimal. Round before comparing them, since a decimal such as 0.1 has no exact binary form.
    Add(FELECTRICITY,               ftFloat,    8,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FExtrabeds,                 ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FHotelNumber,               ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FInternetAccessAllowed,     ftBoolean,  1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FKeyPuncher,                ftBoolean,  1,  true,  true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FLINK,                      ftString,   10, false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FName,                      ftString,   50, false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FNOTES,                     ftMemo,     16, false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    // This is the number people see: visible, required and free to change, as it is not the key.
    // Nothing in the definition demands that it be unique, so two rooms, for instance in different
    // hotels, could both be 101.
    Add(FNumber,                    ftInteger,  4,  true,  true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FOwnerSettlementPercent,    ftCurrency, 4,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FOwnerSettlementType,       ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FPeriodiclyOutOfOrder,      ftBoolean,  1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    // The hidden key that other tables store. It is a plain integer and not ftAutoInc, so code
    // that adds a room has to choose a free number. Renumbering a room for its guests means
    // changing FNumber; changing this column would cut its links to meters, sub types and
    // profiles.
    Add(FRoomNumber,                ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                      L"",                          L"");
    Add(FRoomSize,                  ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FRoomTypeNumber,            ftInteger,  4,  false, false, false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FSector,                    ftInteger,  4,  false, false, false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FSideHouseCleanStatus,      ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FSideHouseNumber,           ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                      L"",                          L"");
    Add(FCLEANINGSTATIONS,          ftString,   20, false, false, false, 0, 0, L"CleaningStation", L"CleaningStationNumber", L"CleaningStations",          L"Name");
    // Size 10 is that of Type in RoomTypes, which is a short code, and not that of the longer Text
    // with 50. Switching the result field to Text would also mean raising the size to 50.
    Add(FROOMTYPES1,                ftString,   10, false, false, false, 0, 0, L"RoomTypeNumber",  L"RoomTypeNumber",        L"ROOMTYPES",                 L"Type");
    // Here the two key names differ: Sector holds the number on this side, SectorNumber in the
    // other table. FROOMS in Sectors declares the same link from the other end with the names
    // turned round, so renaming a column means changing both places.
    Add(FSECTORS1,                  ftString,   20, false, false, false, 0, 0, L"Sector",          L"SectorNumber",          L"SECTORS",                   L"Name");
    Add(FFollowupRoomsXtab,         ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"FK_RoomNumber",         L"FollowupRoomsXtab",         L"");
    Add(FRESERVATIONROOMLINE,       ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"RoomNumber",            L"RESERVATIONROOMLINE",       L"");
    Add(FRoomAllocationProfileXTab, ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"RoomNumber",            L"RoomAllocationProfileXTab", L"");
    // Follows the same pair of columns as the FROOMS lookup in RoomMeterEXt, but from the room to
    // its readings, so one room can lead to many rows.
    Add(FRoomMeterExt,              ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"FK_RoomNumber",         L"RoomMeterExt",              L"");
    Add(FRoomRoomSubTypeXTab,       ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"RoomNumber",            L"RoomRoomSubTypeXTab",       L"");
    // RoomXTab refers to Rooms twice, so it needs two relations. Take a row with FK_Room 11 and
    // FK_RoomCollect 10. Seen from room 11 this relation finds it, and seen from room 10 the next
    // one does. Using one for the other still compiles but returns the opposite end of the pair.
    Add(FRoomXTabFK_Room,           ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"FK_Room",               L"RoomXTab",                  L"");
    Add(FRoomXTab,                  ftUnknown,  0,  false, false, false, 0, 0, L"RoomNumber",      L"FK_RoomCollect",        L"RoomXTab",                  L"");
}

// RoomsSideHouse: 6 columns.
TRoomsSideHouseDef::TRoomsSideHouseDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The column names in this table begin with the table's own name, which keeps them apart from
    // the columns of Rooms in a joined query. One member is spelt FRoomsSidehouse_Description with
    // a small h, and C++ tells that apart from the spelling of the others.
    SetTableName(L"RoomsSideHouse");
    Add(FRoomsSideHouse_CleaningStatus, ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRoomsSidehouse_Description,    ftString,   100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRoomsSideHouse_Number,         ftInteger,  4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Required but not a key, so several rows may name the same room. No relation to Rooms is
    // declared, and code that needs the room has to join on this number itself.
    Add(FRoomsSideHouse_RoomNumber,     ftInteger,  4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRoomsSideHouse_SideHouseID,    ftInteger,  4,   true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FRoomsSideHouse_SortNumber,     ftInteger,  4,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// RoomSubTypes: 6 columns, 3 relations.
TRoomSubTypesDef::TRoomSubTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key text of a link shows its direction. FSUBTYPEGROUP starts from a column that is not
    // the key, so many sub types can share one group. The two relations after it start from
    // RoomSubTypeNumber, the key, so one sub type can lead to many rows.
    SetTableName(L"RoomSubTypes");
    Add(FDescription,                    ftString,  50, false, true,  false, 0, 0, L"",                   L"",                   L"",                               L"");
    Add(FOnline,                         ftBoolean, 1,  false, true,  false, 0, 0, L"",                   L"",                   L"",                               L"");
    Add(FRoomSubTypeNumber,              ftAutoInc, 4,  false, false, true,  0, 0, L"",                   L"",                   L"",                               L"");
    Add(FSortNumber,                     ftInteger, 4,  false, true,  false, 0, 0, L"",                   L"",                   L"",                               L"");
    // Hidden and optional, so a sub type may stand outside any group. FSUBTYPEGROUP is a relation
    // without a result field, which means the group's name does not come along with the row and
    // has to be read from the group itself.
    Add(FSubtypeGroupNumber,             ftInteger, 4,  false, false, false, 0, 0, L"",                   L"",                   L"",                               L"");
    Add(FText,                           ftString,  50, true,  true,  false, 0, 0, L"",                   L"",                   L"",                               L"");
    Add(FSUBTYPEGROUP,                   ftUnknown, 0,  false, false, false, 0, 0, L"SubtypeGroupNumber", L"SubtypeGroupNumber", L"SubtypeGroup",                   L"");
    Add(FReservationRoomLineSubTypeXTab, ftUnknown, 0,  false, false, false, 0, 0, L"RoomSubTypeNumber",  L"RoomSubTypeNumber",  L"ReservationRoomLineSubTypeXTab", L"");
    // Leads to the rooms of this sub type by way of the link table, where the column is called
    // SubTypeNumber. Sub type 4 finds the pairs with SubTypeNumber 4, and their RoomNumber then
    // gives the rooms.
    Add(FRoomRoomSubTypeXTab,            ftUnknown, 0,  false, false, false, 0, 0, L"RoomSubTypeNumber",  L"SubTypeNumber",      L"RoomRoomSubTypeXTab",            L"");
}

// RoomTypes: 17 columns, 2 lookups, 7 relations.
TRoomTypesDef::TRoomTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A room type links to other types in three ways: to a chain type, to an online type and to
    // another row of this same table as its upgrade. The three numbers are optional and hidden, so
    // code that follows them must expect an empty one.
    SetTableName(L"RoomTypes");
    Add(FChainRoomTypeNumber,        ftInteger,  4,   false, false, false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FDefaultPax,                 ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FExtraBedNote,               ftString,   100, false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FExtraBedNoteLimit,          ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    // The two owner columns are visible and carry FK_ in their names, yet no lookup or relation
    // here uses them. A row shows the bare numbers, and the names behind them have to be fetched
    // separately.
    Add(FFK_Owner_WareGroupNumber,   ftInteger,  4,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FFK_Owner_WareNumber,        ftInteger,  4,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FGovermentWareType,          ftInteger,  4,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FHotelNumber,                ftInteger,  4,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FMaxPax,                     ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FOnlinePriority,             ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FOnlineRoomTypeNumber,       ftInteger,  4,   false, false, false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FResourceTypeNumber,         ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    // The database assigns this number. FRoomTypeNumber in Rooms stores a copy as an ordinary
    // four-byte integer, because the column there receives a number and does not create one.
    Add(FRoomTypeNumber,             ftAutoInc,  4,   false, false, true,  0, 0, L"",                     L"",                     L"",                           L"");
    Add(FSortNumber,                 ftSmallint, 1,   false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FText,                       ftString,   50,  false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FType,                       ftString,   10,  false, true,  false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FUpgradeTypeNumber,          ftInteger,  4,   false, false, false, 0, 0, L"",                     L"",                     L"",                           L"");
    Add(FCHAINROOMTYPES,             ftString,   10,  false, false, false, 0, 0, L"ChainRoomTypeNumber",  L"ChainRoomTypeNumber",  L"ChainRoomTypes",             L"Type");
    Add(FONLINEROOMTYPES,            ftUnknown,  0,   false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes",            L"");
    // A table that looks into itself. If type 3 has UpgradeTypeNumber 5, the lookup reads the row
    // with RoomTypeNumber 5 and returns its Type. It goes one step and no further. Code that walks
    // the whole chain needs its own stop, as nothing in the definition rules out 3 leading to 5
    // and 5 back to 3.
    Add(FROOMTYPES_ROOMTYPES,        ftString,   10,  false, false, false, 0, 0, L"UpgradeTypeNumber",    L"RoomTypeNumber",       L"ROOMTYPES",                  L"Type");
    Add(FAllotMentLines,             ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"RoomTypeNumber",       L"AllotMentLines",             L"");
    Add(FPacketItem_NEWRoomTypeXTab, ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"RoomTypeNumber",       L"PacketItem_NEWRoomTypeXTab", L"");
    // Joins on BookedTypeNumber in the other table, so it finds room lines by the type that was
    // booked. The type of the room behind a line is a separate matter, held in FRoomTypeNumber of
    // Rooms.
    Add(FRESERVATIONROOMLINE,        ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"BookedTypeNumber",     L"RESERVATIONROOMLINE",        L"");
    Add(FROOMS,                      ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"RoomTypeNumber",       L"ROOMS",                      L"");
    // YieldRoomTypeXtab holds a room type in two columns. This relation matches RoomType and the
    // next one UpgradeRoomType, so for type 5 the first finds rows about type 5 itself and the
    // second finds rows that upgrade to it.
    Add(FYieldRoomTypeXtabRoomType,  ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"RoomType",             L"YieldRoomTypeXtab",          L"");
    Add(FYieldRoomTypeXtab,          ftUnknown,  0,   false, false, false, 0, 0, L"RoomTypeNumber",       L"UpgradeRoomType",      L"YieldRoomTypeXtab",          L"");
}

// RoomXTab: 2 columns, 2 lookups.
TRoomXTabDef::TRoomXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Both key columns hold room keys, so the order matters: FK_Room 11 with FK_RoomCollect 10 is
    // a different row from 10 with 11. A search for everything tied to one room has to look at
    // both columns.
    SetTableName(L"RoomXTab");
    Add(FFK_Room,        ftInteger, 4, true,  false, true,  0, 0, L"",               L"",           L"",      L"");
    Add(FFK_RoomCollect, ftInteger, 4, true,  false, true,  0, 0, L"",               L"",           L"",      L"");
    // FROOMS1 belongs to FK_RoomCollect and FROOMS to FK_Room. The two entries are otherwise
    // identical, so if the key texts were exchanged the code would still compile and each member
    // would show the other room's number.
    Add(FROOMS1,         ftInteger, 4, false, false, false, 0, 0, L"FK_RoomCollect", L"RoomNumber", L"ROOMS", L"Number");
    Add(FROOMS,          ftInteger, 4, false, false, false, 0, 0, L"FK_Room",        L"RoomNumber", L"ROOMS", L"Number");
}

// Rules: 4 columns, 1 relation.
TRulesDef::TRulesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A rule and its settings are split over two tables. The rule has the name, type and period,
    // and RulesSetting holds the values, with as many rows for one rule as are needed.
    SetTableName(L"Rules");
    Add(FId,           ftAutoInc,  4,  false, false, true,  0, 0, L"",   L"",          L"",             L"");
    Add(FPeriod,       ftInteger,  4,  true,  true,  false, 0, 0, L"",   L"",          L"",             L"");
    Add(FRulename,     ftString,   50, true,  true,  false, 0, 0, L"",   L"",          L"",             L"");
    Add(FRuleType,     ftSmallint, 1,  true,  true,  false, 0, 0, L"",   L"",          L"",             L"");
    // Both tables call their own key Id, so the far side must be FK_RuleId. Writing Id on both
    // sides would match rule 3 with setting 3, whichever rule that setting belongs to.
    Add(FRulesSetting, ftUnknown,  0,  false, false, false, 0, 0, L"Id", L"FK_RuleId", L"RulesSetting", L"");
}

// RulesSetting: 4 columns, 1 relation.
TRulesSettingDef::TRulesSettingDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RulesSetting");
    // Amount and percentage are both optional and nothing ties them together. A row may hold one
    // of them, both or neither, so code that applies a setting has to check which is filled.
    Add(FAmount,           ftFMTBcd,  4, false, true,  false, 0, 0, L"",          L"",   L"",      L"");
    // Required, so a setting cannot be stored without a rule. An insert therefore has to wait
    // until the rule has been saved and its automatic Id is known.
    Add(FFK_RuleId,        ftInteger, 4, true,  false, false, 0, 0, L"",          L"",   L"",      L"");
    Add(FId,               ftAutoInc, 4, false, false, true,  0, 0, L"",          L"",   L"",      L"");
    Add(FPercentage,       ftFMTBcd,  4, false, true,  false, 0, 0, L"",          L"",   L"",      L"");
    // The way back from a setting to its rule. FRulesSetting in the Rules definition declares the
    // same link from the other side, so a renamed column has to be changed in both constructors.
    Add(FRULESETTING_RULE, ftUnknown, 0, false, false, false, 0, 0, L"FK_RuleId", L"Id", L"Rules", L"");
}

// SalesChannelExtraFields: 6 columns.
TSalesChannelExtraFieldsDef::TSalesChannelExtraFieldsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The customer number is the whole key, so a customer has at most one row of extra fields. The
    // number is not created here but has to be supplied on insert. A customer without a row is
    // possible, and so is a row with empty colour columns.
    SetTableName(L"SalesChannelExtraFields");
    Add(FAutoDayProfileColorsBLUE,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAutoDayProfileColorsGREEN,  ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAutoDayProfileColorsNONE,   ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAutoDayProfileColorsRED,    ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAutoDayProfileColorsYELLOW, ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,             ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// Schedule: 22 columns.
TScheduleDef::TScheduleDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // No links are declared, although columns such as FParentID and FResourceID carry numbers.
    // Code that follows those numbers has to search for the rows itself and cope with one that is
    // gone.
    SetTableName(L"Schedule");
    // The two actual columns are integers while FStart and FFinish are time stamps. They cannot be
    // subtracted from one another without knowing how the integers count time.
    Add(FActualFinish,             ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FActualStart,              ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCaption,                  ftString,    500, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FEventType,                ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FFinish,                   ftTimeStamp, 8,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FLabelColor,               ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FLocation,                 ftString,    500, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FMessage,                  ftString,    500, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FOptions,                  ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FParentID,                 ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPAX,                      ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRecurrenceIndex,          ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // Binary content, and one of the two hidden columns here, the other being the key.
    // FRecurrenceInfoTranslated is a separate, visible text of up to 100 characters. Nothing in
    // the definition keeps the two in step when one of them is written.
    Add(FRecurrenceInfo,           ftBlob,      16,  false, false, false, 0, 0, L"", L"", L"", L"");
    Add(FRecurrenceInfoTranslated, ftString,    100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FReminderDate,             ftTimeStamp, 8,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FReminderMinutes,          ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FResourceID,               ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FScheduleId,               ftAutoInc,   4,   false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FStart,                    ftTimeStamp, 8,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FState,                    ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSyncIDField,              ftString,    255, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FType,                     ftSmallint,  1,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Seating: 6 columns.
TSeatingDef::TSeatingDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Seating");
    Add(FAllowOverBooking, ftBoolean,   1,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // A time stamp carries a date as well as a time. Two seatings that end at 21:00 but were
    // stored with different dates do not compare as equal, so compare the time part when just the
    // hour counts.
    Add(FSeatingEndTime,   ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Optional, so empty and 0 are different states: 0 is a stated number, empty says nothing.
    // Code that checks a booking against this limit has to treat them separately.
    Add(FSeatingMaxPax,    ftSmallint,  2,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSeatingName,      ftString,    50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSeatingNumber,    ftAutoInc,   4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSeatingStartTime, ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Sectors: 4 columns, 1 relation.
TSectorsDef::TSectorsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Sectors");
    Add(FDescription,  ftString,  50, false, true,  false, 0, 0, L"",             L"",       L"",      L"");
    // The FSECTORS1 lookup in Rooms returns this column and repeats its size of 20. Making names
    // longer here without raising it there would leave the two definitions in disagreement.
    Add(FName,         ftString,  20, true,  true,  false, 0, 0, L"",             L"",       L"",      L"");
    Add(FSectorNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",             L"",       L"",      L"");
    Add(FSortNumber,   ftInteger, 4,  false, true,  false, 0, 0, L"",             L"",       L"",      L"");
    // The same link as FSECTORS1 in Rooms, seen from the sector. It starts from the key, so sector
    // 2 leads to the rooms whose Sector is 2, which may be none.
    Add(FROOMS,        ftUnknown, 0,  false, false, false, 0, 0, L"SectorNumber", L"Sector", L"ROOMS", L"");
}

// SegmentPointOfSaleXTab: 2 columns, 2 lookups.
TSegmentPointOfSaleXTabDef::TSegmentPointOfSaleXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"SegmentPointOfSaleXTab");
    // The numbers are smallints to match the two-byte NUMBER of Segments. Together they form the
    // key, so a segment can be tied to several points of sale but just once to each.
    Add(FPointOfSaleNumber, ftSmallint, 2,  true,  false, true,  0, 0, L"",                  L"",       L"",             L"");
    Add(FSegmentNumber,     ftSmallint, 2,  true,  false, true,  0, 0, L"",                  L"",       L"",             L"");
    // The far key is called NUMBER in both parent tables of this link. The table name that follows
    // is what keeps the two lookups apart, so change the key name and the table name together when
    // copying an entry.
    Add(FPOINTOFSALES,      ftString,   30, false, false, false, 0, 0, L"PointOfSaleNumber", L"NUMBER", L"POINTOFSALES", L"Text");
    Add(FSEGMENTS,          ftString,   30, false, false, false, 0, 0, L"SegmentNumber",     L"NUMBER", L"SEGMENTS",     L"Text");
}

// SegmentProductTypesXtab: 3 columns, 1 lookup, 1 relation.
TSegmentProductTypesXtabDef::TSegmentProductTypesXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key has three parts: product type, segment and yield. Yield 4 with segment 2 and product
    // types 1 and 3 gives two rows, and leaving out a part when deleting would remove more than
    // one of them.
    SetTableName(L"SegmentProductTypesXtab");
    Add(FProductTypeNumber,              ftSmallint, 2,  true,  false, true,  0, 0, L"",                    L"",                    L"",                 L"");
    Add(FSegment,                        ftSmallint, 2,  true,  false, true,  0, 0, L"",                    L"",                    L"",                 L"");
    Add(FYieldNumber,                    ftInteger,  4,  true,  false, true,  0, 0, L"",                    L"",                    L"",                 L"");
    Add(FPRODUCTTYPESXTAB_PRODUCTTYPES1, ftString,   50, false, false, false, 0, 0, L"ProductTypeNumber",   L"ProductTypeNumber",   L"ProductTypes",     L"Text");
    // Uses two of the three key columns. The rows for yield 4, segment 2 and product types 1 and 3
    // therefore lead to the same yield and segment pair, so code that walks them must not count
    // that pair twice.
    Add(FYIELDSEGMENTXTAB1,              ftUnknown,  0,  false, false, false, 0, 0, L"YieldNumber;Segment", L"YieldNumber;Segment", L"YieldSegmentXtab", L"");
}

// Segments: 5 columns, 3 relations.
TSegmentsDef::TSegmentsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Segments");
    Add(FDescription,            ftString,   50, false, true,  false, 0, 0, L"",       L"",              L"",                       L"");
    // Optional, so the flag can be true, false or empty. A filter that asks for false leaves out
    // rows with an empty flag in SQL; ask for false or null to get the rows that are not marked.
    Add(FMarkAsDeleted,          ftBoolean,  1,  false, true,  false, 0, 0, L"",       L"",              L"",                       L"");
    // An automatic number with size 2, while most automatic keys in these tables have size 4. The
    // smallint copies in SegmentPointOfSaleXTab and SegmentProductTypesXtab match it, so widening
    // this one means widening those too.
    Add(FNUMBER,                 ftAutoInc,  2,  false, false, true,  0, 0, L"",       L"",              L"",                       L"");
    Add(FSortNumber,             ftSmallint, 1,  false, true,  false, 0, 0, L"",       L"",              L"",                       L"");
    Add(FText,                   ftString,   30, false, true,  false, 0, 0, L"",       L"",              L"",                       L"");
    Add(FCUSTOMER,               ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"SegmentNumber", L"CUSTOMER",               L"");
    Add(FSegmentPointOfSaleXTab, ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"SegmentNumber", L"SegmentPointOfSaleXTab", L"");
    // The same NUMBER is stored as Segment in this child table but as SegmentNumber in the two
    // relations above, so the far key name cannot be copied from them.
    Add(FYieldSegmentXtab,       ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"Segment",       L"YieldSegmentXtab",       L"");
}

// SMSLog: 11 columns.
TSMSLogDef::TSMSLogDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"SMSLog");
    // Country code and phone number are text, which keeps leading zeros and a plus sign. As an
    // integer, 0045 would turn into 45.
    Add(FCountryCode,     ftString,    10,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDateStamp,       ftTimeStamp, 4,    false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHotelNumber,     ftInteger,   4,    false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FMessage,         ftString,    300,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FMessageID,       ftString,    255,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfSMSSend, ftInteger,   4,    false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPhoneNumber,     ftString,    40,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // A required plain integer and not an automatic number, so code that writes a log row has to
    // find a free key first. Two writers that pick the same number would clash on it.
    Add(FPK_SMSLog,       ftInteger,   4,    true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FState,           ftInteger,   4,    false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FText,            ftString,    1000, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FUserIDNumber,    ftInteger,   4,    false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Splitbill: 5 columns, 2 relations.
TSplitbillDef::TSplitbillDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Splitbill");
    Add(FMarkAsDeleted,          ftBoolean, 1,  true,  true,  false, 0, 0, L"",                L"",                L"",                       L"");
    Add(FName,                   ftString,  20, true,  true,  false, 0, 0, L"",                L"",                L"",                       L"");
    // Required here although it is optional in Sectors and RoomSubTypes, so an insert has to give
    // a position even when the order does not matter.
    Add(FSortNumber,             ftInteger, 4,  true,  true,  false, 0, 0, L"",                L"",                L"",                       L"");
    Add(FSplitBillNumber,        ftAutoInc, 4,  false, false, true,  0, 0, L"",                L"",                L"",                       L"");
    Add(FText,                   ftString,  50, false, true,  false, 0, 0, L"",                L"",                L"",                       L"");
    Add(FCUSTOMER,               ftUnknown, 0,  false, false, false, 0, 0, L"SplitBillNumber", L"SplitBillNumber", L"CUSTOMER",               L"");
    Add(FSplitBillWaregroupXTab, ftUnknown, 0,  false, false, false, 0, 0, L"SplitBillNumber", L"SplitBillNumber", L"SplitBillWaregroupXTab", L"");
}

// SplitBillWaregroupXTab: 3 columns, 2 lookups.
TSplitBillWaregroupXTabDef::TSplitBillWaregroupXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"SplitBillWaregroupXTab");
    // The guest type is required but stands outside the key. A split bill and ware group pair can
    // therefore hold one guest type: after split bill 1 and ware group 5 are stored with type 2, a
    // second row for type 3 is not possible.
    Add(FGuestType,                        ftSmallint, 2,  true,  true,  false, 0, 0, L"",                L"",                L"",           L"");
    Add(FSplitBillNumber,                  ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",           L"");
    Add(FWaregroupNumber,                  ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",           L"");
    // The table is written SPLITBILL here but set as Splitbill in its own constructor. An exact
    // text comparison of the two names would fail, so code that matches them has to ignore case.
    Add(FSPLITBILLWAREGROUPXTAB_SPLITBILL, ftString,   20, false, false, false, 0, 0, L"SplitBillNumber", L"SplitBillNumber", L"SPLITBILL",  L"Name");
    Add(FWAREGROUPS,                       ftString,   30, false, false, false, 0, 0, L"WaregroupNumber", L"WareGroupNumber", L"WareGroups", L"Text");
}

// StatisticLeads: 8 columns.
TStatisticLeadsDef::TStatisticLeadsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Each row has its own automatic number, and guest and reference number are merely required.
    // The same reservation can thus appear several times, and a count of rows is not a count of
    // reservations.
    SetTableName(L"StatisticLeads");
    Add(FGuestNumber,      ftInteger,   4, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfRooms,    ftSmallint,  2, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPax,              ftSmallint,  2, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Two moments are stored and both are required: this one and FSystemDateTime. They are
    // separate columns and may differ, so a report has to pick one and keep to it.
    Add(FRealDateTime,     ftTimeStamp, 8, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber,  ftInteger,   4, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FStatisticLeadsId, ftAutoInc,   4, false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSystemDateTime,   ftTimeStamp, 8, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FType,             ftSmallint,  1, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// stock: 12 columns, 1 relation.
TstockDef::TstockDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"stock");
    Add(FAvanceprocent,       ftFloat,     8,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    // The stock is floating point and can hold part units, while FOrderAgainLevel is a whole
    // number. With 9.5 in stock and a level of 10 the item is below the level, but rounding 9.5 up
    // before the comparison would hide that.
    Add(FCurrentStock,        ftFloat,     8,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FDeletedUserIDNumber, ftInteger,   4,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FDescription,         ftString,    50, false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FLastBuyPrice,        ftInteger,   4,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FLocation,            ftString,    50, false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    // The mark is a time stamp and not a boolean as in Splitbill. The test is therefore whether it
    // is filled, not whether it is true. The user number in FDeletedUserIDNumber is a separate
    // optional column and may be empty even when this one is set.
    Add(FMarkAsDeleted,       ftTimeStamp, 8,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FNumberToBuy,         ftInteger,   4,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FOrderAgainLevel,     ftInteger,   4,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FSortNumber,          ftInteger,   4,  false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FStockName,           ftString,    50, false, true,  false, 0, 0, L"",            L"",            L"",              L"");
    Add(FStockNumber,         ftAutoInc,   4,  false, false, true,  0, 0, L"",            L"",            L"",              L"");
    Add(FStockWareXTab,       ftUnknown,   0,  false, false, false, 0, 0, L"StockNumber", L"StockNumber", L"StockWareXTab", L"");
}

// StockUnit: 4 columns.
TStockUnitDef::TStockUnitDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A list of its own: neither stock nor StockWareXTab has an entry that points to this table,
    // so a unit cannot be reached from them by a declared link.
    SetTableName(L"StockUnit");
    Add(FExportNumber, ftInteger, 4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FId,           ftAutoInc, 4,   false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FName,         ftString,  100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSortNumber,   ftInteger, 4,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// StockWareXTab: 3 columns, 1 lookup, 1 relation.
TStockWareXTabDef::TStockWareXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"StockWareXTab");
    // A one-character text that is part of the key. The same ware can therefore be in the same
    // stock once for each department, and summing by ware has to take in the rows of all
    // departments.
    Add(FStockDepartment,     ftString,  1,  true,  false, true,  0, 0, L"",            L"",            L"",      L"");
    Add(FStockNumber,         ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",            L"",      L"");
    Add(FWareNumber,          ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",            L"",      L"");
    // Leads to the stock without fetching a value, while the lookup after it returns the Warename.
    // To show the stock's name, code has to go to the stock row and read StockName.
    Add(FSTOCKWAREXTAB_STOCK, ftUnknown, 0,  false, false, false, 0, 0, L"StockNumber", L"StockNumber", L"Stock", L"");
    Add(FWAREXTAB_WARE,       ftString,  50, false, false, false, 0, 0, L"WareNumber",  L"WareNumber",  L"Ware",  L"Warename");
}

// SummaryAccounts: 2 columns, 1 relation.
TSummaryAccountsDef::TSummaryAccountsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"SummaryAccounts");
    // The account number is chosen by the writer and not by the database, and other rows refer to
    // it. FTurnOverGroups finds them through their SummaryAccount column, so a changed number has
    // to be changed there as well.
    Add(FNUMBER,         ftInteger, 4,  true,  false, true,  0, 0, L"",       L"",               L"",               L"");
    Add(FTEXT,           ftString,  50, false, true,  false, 0, 0, L"",       L"",               L"",               L"");
    Add(FTurnOverGroups, ftUnknown, 0,  false, false, false, 0, 0, L"NUMBER", L"SummaryAccount", L"TurnOverGroups", L"");
}

// System: 2 columns.
TSystemDef::TSystemDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"System");
    Add(FNUMBER,     ftSmallint, 1, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The date is text of size 8, like the arrival and departure dates in Reservations. It can be
    // compared with them as text without conversion, as long as both are written in the same form.
    Add(FSYSTEMDATE, ftString,   8, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// TableTypeDepXtab: 3 columns, 1 lookup.
TTableTypeDepXtabDef::TTableTypeDepXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"TableTypeDepXtab");
    // The table holds a department twice. This one-character text is optional and outside the key,
    // while the smallint FFK_DepartmentNumber is the one that identifies the row. Search and join
    // on the latter.
    Add(FDepartmentNumber,    ftString,   1,  false, true,  false, 0, 0, L"",                L"",                         L"",                    L"");
    Add(FFK_DepartmentNumber, ftSmallint, 2,  true,  false, true,  0, 0, L"",                L"",                         L"",                    L"");
    Add(FTableTypeNumber,     ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                         L"",                    L"");
    // The far key has a different name, ConferenceRoomTypeNumber, so table type 3 is looked up as
    // conference room type 3. The value shown is the Text found there.
    Add(FCONFERENCEROOMTYPES, ftString,   50, false, false, false, 0, 0, L"TableTypeNumber", L"ConferenceRoomTypeNumber", L"CONFERENCEROOMTYPES", L"Text");
}

// Templates: 8 columns, 1 lookup, 2 relations.
TTemplatesDef::TTemplatesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Templates");
    Add(FBlob,                    ftBlob,     16, false, false, false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FCountryNumber,           ftInteger,  4,  false, false, false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    // Required, so a template is stored for a given hotel. It is no part of the key, since
    // FTemplateNumber alone already identifies the row.
    Add(FHotelNumber,             ftInteger,  4,  true,  true,  false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FName,                    ftString,   50, false, true,  false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FTemplateGroup,           ftSmallint, 2,  false, true,  false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FTemplateNumber,          ftAutoInc,  4,  false, false, true,  0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FTemplateType,            ftSmallint, 2,  false, true,  false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FUserCreated,             ftInteger,  4,  false, true,  false, 0, 0, L"",                                             L"",                                                         L"",                        L"");
    Add(FCOUNTRIES,               ftString,   30, false, false, false, 0, 0, L"CountryNumber",                                L"CountryNumber",                                            L"Countries",               L"CountryName");
    // The other table refers to a template in three columns, so the same TemplateNumber is written
    // three times to give each of them a partner. The names pair by position: template 12 is set
    // against FK_CardTemplate, FK_TemplateNumber and FK_TemplateNumberPrint. Dropping a name on
    // one side means dropping one on the other, or the pairs no longer match up.
    Add(FGiftTokenType,           ftUnknown,  0,  false, false, false, 0, 0, L"TemplateNumber;TemplateNumber;TemplateNumber", L"FK_CardTemplate;FK_TemplateNumber;FK_TemplateNumberPrint", L"GiftTokenType",           L"");
    Add(FPrinterTypeTemplateXtab, ftUnknown,  0,  false, false, false, 0, 0, L"TemplateNumber",                               L"TemplateNumber",                                           L"PrinterTypeTemplateXtab", L"");
}

// Terminals: 12 columns, 1 lookup, 1 relation.
TTerminalsDef::TTerminalsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Terminals");
    Add(FConnected,                                  ftBoolean,   1,   false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FCreditCardTerminalAddress,                  ftString,    21,  false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FCreditCardTerminalLastSuccessfulNightAudit, ftTimeStamp, 4,   false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    // Hidden and optional, so a terminal can work without a cash box. FCASHBOX below then has no
    // Name to return, and a list of terminals must not drop those rows.
    Add(FFK_CashBox,                                 ftInteger,   4,   false, false, false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FKeyPuncherNumber,                           ftString,    15,  false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FLocation,                                   ftString,    30,  false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FName,                                       ftString,    30,  true,  true,  false, 0, 0, L"",               L"",               L"",                 L"");
    // Required, unlike FConnected and the two terminate flags. It can be read as a plain yes or
    // no, while the others may also be empty and need a third case.
    Add(FNightAuditRunning,                          ftBoolean,   1,   true,  true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FTerminalNumber,                             ftAutoInc,   4,   false, false, true,  0, 0, L"",               L"",               L"",                 L"");
    Add(FTerminateAll,                               ftBoolean,   1,   false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FTerminateMessage,                           ftString,    255, false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FTerminateOnce,                              ftBoolean,   1,   false, true,  false, 0, 0, L"",               L"",               L"",                 L"");
    Add(FCASHBOX,                                    ftString,    50,  false, false, false, 0, 0, L"FK_CashBox",     L"PK_CashBox",     L"CashBox",          L"Name");
    Add(FPrinterSetupXTab,                           ftUnknown,   0,   false, false, false, 0, 0, L"TerminalNumber", L"TerminalNumber", L"PrinterSetupXTab", L"");
}

// TimeRegistration: 8 columns.
TTimeRegistrationDef::TTimeRegistrationDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Date and time of login and logout are held in separate columns, and both are needed to work
    // out a length. From 22:00 on one day to 06:00 on the next is 8 hours, while the times alone
    // would give minus 16.
    SetTableName(L"TimeRegistration");
    Add(FLoginDate,    ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FLoginTime,    ftString,    5,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Logout columns are optional like those for login, so a session without an end can be stored.
    // Leave such rows out of a sum or close them first, as there is nothing to subtract from.
    Add(FLogoutDate,   ftTimeStamp, 8,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FLogoutTime,   ftString,    5,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FModule,       ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNote,         ftMemo,      16, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSessionId,    ftAutoInc,   4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FUserIdNumber, ftInteger,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Titles: 3 columns, 2 lookups.
TTitlesDef::TTitlesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Titles");
    // The country and the user form the key together, so a person can have one title for each
    // country. A search by user alone may return several titles.
    Add(FCountryNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",              L"",          L"");
    Add(FTitle,         ftString,  40, false, true,  false, 0, 0, L"",              L"",              L"",          L"");
    Add(FUserIdNumber,  ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",              L"",          L"");
    Add(FCOUNTRIES,     ftString,  30, false, false, false, 0, 0, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName");
    // Returns LastName and nothing else, so two people with the same last name look alike in the
    // result. Tell them apart by UserIdNumber.
    Add(FPERSONEL,      ftString,  50, false, false, false, 0, 0, L"UserIdNumber",  L"UserIDNumber",  L"PERSONEL",  L"LastName");
}

// TopWareList: 6 columns, 3 lookups.
TTopWareListDef::TTopWareListDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key is an automatic link number, and department, group and ware stand outside it. The
    // same ware may therefore be listed more than once, even with the same department and group,
    // unless the inserting code checks.
    SetTableName(L"TopWareList");
    Add(FColor,              ftInteger,  4,  false, true,  false, 0, 0, L"",                   L"",                L"",            L"");
    Add(FFK_Department,      ftSmallint, 2,  true,  false, false, 0, 0, L"",                   L"",                L"",            L"");
    // The group is stored in the row itself and not fetched through the ware. Nothing here ties
    // the two together, so code that writes a row has to see that the pair makes sense.
    Add(FFK_WareGroupNumber, ftInteger,  4,  true,  false, false, 0, 0, L"",                   L"",                L"",            L"");
    Add(FPK_LinkNumber,      ftAutoInc,  4,  false, false, true,  0, 0, L"",                   L"",                L"",            L"");
    Add(FSortNumber,         ftInteger,  4,  true,  true,  false, 0, 0, L"",                   L"",                L"",            L"");
    Add(FWareNumber,         ftInteger,  4,  true,  false, false, 0, 0, L"",                   L"",                L"",            L"");
    Add(FDEPARTMENTS,        ftString,   50, false, false, false, 0, 0, L"FK_Department",      L"PK_Department",   L"DEPARTMENTS", L"Name");
    Add(FWARELIST_WARE,      ftString,   50, false, false, false, 0, 0, L"WareNumber",         L"WareNumber",      L"Ware",        L"Warename");
    Add(FWAREGROUPS,         ftString,   30, false, false, false, 0, 0, L"FK_WareGroupNumber", L"WareGroupNumber", L"WareGroups",  L"Text");
}

// TransactionDeleteNote: 4 columns, 1 relation.
TTransactionDeleteNoteDef::TTransactionDeleteNoteDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The transaction number is both the key and the link to Transactions. A transaction can thus
    // have at most one note, and a second deletion note for the same number has to update the row
    // instead of adding one.
    SetTableName(L"TransactionDeleteNote");
    Add(FDateStamp,                 ftTimeStamp, 8,  true,  true,  false, 0, 0, L"",                     L"",                  L"",             L"");
    // A reason code is required while the free text in FNote is optional, so a row always has a
    // code but may have no explanation. The code is shown as a bare number, as no lookup
    // translates it here.
    Add(FFK_CancellationCodeNumber, ftSmallint,  2,  true,  true,  false, 0, 0, L"",                     L"",                  L"",             L"");
    Add(FFK_TransactionNumber,      ftInteger,   4,  true,  false, true,  0, 0, L"",                     L"",                  L"",             L"");
    Add(FNote,                      ftMemo,      16, false, true,  false, 0, 0, L"",                     L"",                  L"",             L"");
    Add(FTRANSACTIONS,              ftUnknown,   0,  false, false, false, 0, 0, L"FK_TransactionNumber", L"TransactionNumber", L"Transactions", L"");
}
