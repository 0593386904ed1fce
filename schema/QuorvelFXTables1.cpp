// Table definitions AccountDaily to ConferenceRooms.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// AccountDaily: 8 columns, 1 lookup.
TAccountDailyDef::TAccountDailyDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key is compound: account, date, department and hotel customer number together pick out a
    // row. Account 4000 on one date can therefore have one row for department 1 and another for
    // department 2, and a search by account and date alone may find several.
    SetTableName(L"AccountDaily");
    Add(FAccountNumber,       ftInteger,  4,  true,  false, true,  0, 0, L"",                    L"",              L"",            L"");
    // Credit and debit amounts are whole numbers, while the two turnovers below are decimals of
    // type ftFMTBcd. Code that reads both kinds must not treat them as one field type, or the
    // decimals are lost.
    Add(FAmountCredit,        ftInteger,  4,  false, true,  false, 0, 0, L"",                    L"",              L"",            L"");
    Add(FAmountDebit,         ftInteger,  4,  false, true,  false, 0, 0, L"",                    L"",              L"",            L"");
    // The date is text of 8 characters and not a date type, so a value compared with it must be
    // text in the same form. Availability, by contrast, declares its Date as a time stamp.
    Add(FDate,                ftString,   8,  true,  false, true,  0, 0, L"",                    L"",              L"",            L"");
    Add(FFK_DepartmentNumber, ftSmallint, 2,  true,  false, true,  0, 0, L"",                    L"",              L"",            L"");
    Add(FHotelCustomerNumber, ftInteger,  4,  true,  false, true,  0, 0, L"",                    L"",              L"",            L"");
    Add(FTurnOverCredit,      ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                    L"",              L"",            L"");
    Add(FTurnOverDebit,       ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                    L"",              L"",            L"");
    // A lookup finds one row of another table and shows one of its columns. With
    // FK_DepartmentNumber 12 it takes the DEPARTMENTS row whose PK_Department is 12 and gives that
    // row's Name. The column and table names are plain strings, so the compiler does not notice
    // when one of them no longer matches; a renamed column has to be changed here by hand.
    Add(FDEPARTMENTS,         ftString,   50, false, false, false, 0, 0, L"FK_DepartmentNumber", L"PK_Department", L"DEPARTMENTS", L"Name");
}

// AccountDepartmentXtab: 2 columns.
TAccountDepartmentXtabDef::TAccountDepartmentXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AccountDepartmentXtab");
    // Both columns belong to the key, so a pair of account and department is stored once, while
    // one account can be paired with several departments. The table holds nothing else, which
    // means a link is changed by deleting one row and inserting another.
    Add(FAccountNumber, ftInteger,  4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FFK_Department, ftSmallint, 2, true, false, true, 0, 0, L"", L"", L"", L"");
}

// AccountGiftTokenTypeXTab: 2 columns, 1 lookup, 1 relation.
TAccountGiftTokenTypeXTabDef::TAccountGiftTokenTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AccountGiftTokenTypeXTab");
    // The account number is only half of the key. Looking for account 4000 alone can return one
    // row for each gift token type linked to it.
    Add(FFK_AccountNumber,                   ftInteger, 4,  true,  false, true,  0, 0, L"",                   L"",              L"",              L"");
    Add(FFK_GiftTokenTypeId,                 ftInteger, 4,  true,  false, true,  0, 0, L"",                   L"",              L"",              L"");
    // Type and size repeat those of the result column: AccountText is declared in Accounts as
    // ftString of 50. If that column is widened, this entry has to follow.
    Add(FACCOUNTSREL,                        ftString,  50, false, false, false, 0, 0, L"FK_AccountNumber",   L"AccountNumber", L"Accounts",      L"AccountText");
    // A relation has no value of its own, hence ftUnknown, size 0 and no result field. It states
    // just the join, here FK_GiftTokenTypeId to Id of GiftTokenType. The lookup above it also
    // names a join but adds the column to show.
    Add(FGIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL, ftUnknown, 0,  false, false, false, 0, 0, L"FK_GiftTokenTypeId", L"Id",            L"GiftTokenType", L"");
}

// AccountGroups: 4 columns.
TAccountGroupsDef::TAccountGroupsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AccountGroups");
    // A counter is numbered by the database when the row is inserted. That is why the entry is a
    // key and still not marked as required: code adding a group leaves it empty and reads the
    // number back afterwards.
    Add(FAccountGroupNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FGroupName,          ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
    // An ordinary optional number beside the key. Accounts carries a column named
    // AccountGroupNumber, like the key above, and not this one, so the two numbers must not be
    // exchanged in a join.
    Add(FGroupNumber,        ftInteger, 4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // The deletion mark has a different type from table to table: text of 10 characters here and
    // in Accounts, a time stamp in Allotments and CashBox, a Boolean in Category and
    // ConferenceRooms. A filter for deleted rows cannot be copied between them unchanged.
    Add(FMarkAsDeleted,      ftString,  10, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Accounts: 17 columns, 3 relations.
TAccountsDef::TAccountsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Accounts");
    Add(FAccountArt,               ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FAccountGroupNumber,       ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    // The account number is required and not a counter, so whoever inserts an account has to
    // supply it. The key stands third because the columns are listed alphabetically; code should
    // find it by its key flag or name and not expect it in front.
    Add(FAccountNumber,            ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",                     L"",                         L"");
    Add(FAccountText,              ftString,   50, false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FAccountType,              ftSmallint, 2,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    // A small integer although the name suggests an amount, so it must not be read as a decimal.
    Add(FBalance,                  ftSmallint, 2,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FCode,                     ftString,   10, false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FDFRB,                     ftBoolean,  1,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FExportAccountNumber,      ftString,   20, false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FExportAccountSummarized,  ftBoolean,  1,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FExportDepartmentNumber,   ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FExportProjectCodeNumber,  ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FMarkAsDeleted,            ftString,   10, false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FTurnOverGroupNumber,      ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FVAT,                      ftSmallint, 2,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FVatAccountNumber,         ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    Add(FVATValueNumber,           ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",                     L"",                         L"");
    // Leads from one account to its rows in the link table, where the same number is called
    // FK_AccountNumber. Account 4000 finds the rows with FK_AccountNumber 4000. The way back is
    // the ACCOUNTSREL lookup of that table.
    Add(FAccountGiftTokenTypeXTab, ftUnknown,  0,  false, false, false, 0, 0, L"AccountNumber", L"FK_AccountNumber",     L"AccountGiftTokenTypeXTab", L"");
    // Two relations lead to Ware through different columns, so each needs an entry name of its
    // own. This one joins on BalanceAccountNumber, the next on ResultAccountNumber: account 8000
    // may be the balance account of some wares and the result account of others, and the two sets
    // are found separately.
    Add(FWareBalanceAccountNumber, ftUnknown,  0,  false, false, false, 0, 0, L"AccountNumber", L"BalanceAccountNumber", L"Ware",                     L"");
    Add(FWare,                     ftUnknown,  0,  false, false, false, 0, 0, L"AccountNumber", L"ResultAccountNumber",  L"Ware",                     L"");
}

// AdditionalSalesFromTurnover: 6 columns.
TAdditionalSalesFromTurnoverDef::TAdditionalSalesFromTurnoverDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Department, hotel customer, turnover group and month form the key together. The ratio is
    // thus held per month, and a new month needs rows of its own.
    SetTableName(L"AdditionalSalesFromTurnover");
    Add(FFK_DepartmentNumber, ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber, ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The ratio must be given, but the Boolean RatioInPercent after it is optional. Code that
    // depends on the flag has to be ready for a row in which it was not filled.
    Add(FRatio,               ftFloat,    8, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRatioInPercent,      ftBoolean,  1, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FTurnoverGroup,       ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The month is text of 7 characters, part of the key. BudgetMonth splits the same kind of
    // information into two numeric columns, Year and Month, so a comparison between the two tables
    // needs a conversion.
    Add(FYearMonth,           ftString,   7, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// AllocationProfile: 7 columns, 1 relation.
TAllocationProfileDef::TAllocationProfileDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AllocationProfile");
    // This counter is declared with size 2, where most counters here have size 4.
    // FK_AllocationProfileNumber in CampaignCodesHotel is an ftInteger of size 4, so code moving
    // the number between the tables should not assume equal field types.
    Add(FAllocationProfileNumber,   ftAutoInc,  2,  false, false, true,  0, 0, L"",                        L"",                        L"",                          L"");
    // Nothing in the definition limits the number of rows in which this flag is set, and it may
    // also be empty. Code that wants a single default profile has to settle both cases itself.
    Add(FDefaultProfile,            ftBoolean,  1,  false, true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    Add(FHotelNumber,               ftSmallint, 2,  false, true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    Add(FShortcut,                  ftString,   10, false, true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    Add(FSortNumber,                ftSmallint, 2,  false, true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    Add(FText,                      ftString,   30, true,  true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    // The schema's property for a column called Type is Type_(), because the header renames it.
    // The column itself keeps the name Type, which is the text the property returns.
    Add(FType,                      ftSmallint, 1,  false, true,  false, 0, 0, L"",                        L"",                        L"",                          L"");
    // The join column has the same name on both sides here. One profile can have several rows in
    // the link table, all found by its number.
    Add(FRoomAllocationProfileXTab, ftUnknown,  0,  false, false, false, 0, 0, L"AllocationProfileNumber", L"AllocationProfileNumber", L"RoomAllocationProfileXTab", L"");
}

// AllotmentLines: 7 columns, 2 lookups.
TAllotmentLinesDef::TAllotmentLinesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A row stands for one allotment, one date and one room type, the three key columns. An
    // allotment covering 3 room types over 10 dates needs up to 30 rows.
    SetTableName(L"AllotmentLines");
    Add(FAllotmentNumber,    ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",           L"");
    Add(FAvailBeforeRelease, ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                L"",           L"");
    Add(FBlocked,            ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                L"",           L"");
    Add(FDateStamp,          ftString,   8,  true,  false, true,  0, 0, L"",                L"",                L"",           L"");
    // The initial count is required, while TotalChange and AvailBeforeRelease may be empty. A
    // calculation that combines them has to decide what a missing value counts for, because in SQL
    // a sum with a null is null.
    Add(FInitialCount,       ftSmallint, 2,  true,  true,  false, 0, 0, L"",                L"",                L"",           L"");
    Add(FRoomTypeNumber,     ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",           L"");
    Add(FTotalChange,        ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                L"",           L"");
    // The string says ALLOTMENTS, while the table's own definition says Allotments. The look-ups
    // of the definitions ignore case, so both name the same table. Size 50 is that of the Name
    // column shown.
    Add(FALLOTMENTS,         ftString,   50, false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber", L"ALLOTMENTS", L"Name");
    // Shows the short Type text of the room type in place of its number: RoomTypeNumber 5 gives
    // the Type of the ROOMTYPES row with RoomTypeNumber 5. The row itself stores the number alone,
    // so a renamed room type shows at once in old allotment lines too.
    Add(FROOMTYPES,          ftString,   10, false, false, false, 0, 0, L"RoomTypeNumber",  L"RoomTypeNumber",  L"ROOMTYPES",  L"Type");
}

// AllotmentPOSxtab: 2 columns.
TAllotmentPOSxtabDef::TAllotmentPOSxtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AllotmentPOSxtab");
    // Spelled with a capital M here and without it in Allotments. That makes no difference to
    // look-ups, which ignore case, but a case-sensitive comparison in program code would miss it.
    // Both columns are keys, so an allotment is linked to a point of sale at most once.
    Add(FAllotMentNumber,   ftInteger,  4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FPointOfsaleNumber, ftSmallint, 2, true, false, true, 0, 0, L"", L"", L"", L"");
}

// Allotments: 8 columns, 6 relations.
TAllotmentsDef::TAllotmentsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Allotments");
    // A required integer and not a counter: the number has to be chosen before the row is
    // inserted. It is also the value that the relations below search for, so changing it would cut
    // the allotment off from its lines and reservations.
    Add(FAllotmentNumber,                        ftInteger,   4,  true,  false, true,  0, 0, L"",                L"",                 L"",                       L"");
    Add(FDescription,                            ftString,    50, false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    // End and start date are both optional texts of 8 characters. A test whether a day lies inside
    // the allotment must allow for either end being empty.
    Add(FEndDate,                                ftString,    8,  false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    Add(FHotelNumber,                            ftInteger,   4,  false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    // A time stamp serves as the deletion mark, so a row is tested for being empty or filled and
    // not for true or false.
    Add(FMarkAsDeleted,                          ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    Add(FName,                                   ftString,    50, false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    Add(FReleaseDays,                            ftSmallint,  1,  false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    Add(FStartDate,                              ftString,    8,  false, true,  false, 0, 0, L"",                L"",                 L"",                       L"");
    Add(FAllotMentLines,                         ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber",  L"AllotMentLines",         L"");
    // CustomerFieldsPerHotel has four allotment columns, and each gets a relation of its own.
    // Allotment 7 entered in the third column is found through the entry ending in 3 and through
    // none of the others, so a search for all uses of an allotment has to follow all four.
    Add(FCustomerFieldsPerHotelAllotmentNumber1, ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber1", L"CustomerFieldsPerHotel", L"");
    Add(FCustomerFieldsPerHotelAllotmentNumber2, ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber2", L"CustomerFieldsPerHotel", L"");
    Add(FCustomerFieldsPerHotelAllotmentNumber3, ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber3", L"CustomerFieldsPerHotel", L"");
    Add(FCustomerFieldsPerHotelAllotmentNumber4, ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber4", L"CustomerFieldsPerHotel", L"");
    // Reservations refer to the allotment by the same column name. Before an allotment is removed,
    // this relation tells which reservations still point to it.
    Add(FRESERVATIONMAIN,                        ftUnknown,   0,  false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber",  L"RESERVATIONMAIN",        L"");
}

// AllotmentSegXTab: 2 columns.
TAllotmentSegXTabDef::TAllotmentSegXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AllotmentSegXTab");
    // One allotment can be linked to several segments and one segment to several allotments; the
    // pair is the key. The two numbers differ in type, ftInteger and ftSmallint, so parameters for
    // them cannot be declared alike.
    Add(FAllotmentNumber, ftInteger,  4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,   ftSmallint, 2, true, false, true, 0, 0, L"", L"", L"", L"");
}

// AreaFunctions: 4 columns.
TAreaFunctionsDef::TAreaFunctionsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"AreaFunctions");
    Add(FAreaFunctionNumber, ftAutoInc,  4,  false, false, true,  0, 0, L"", L"", L"", L"");
    // The area number is required but not part of the key, so one area can have several functions.
    // A search by area returns a list; a single function is picked by AreaFunctionNumber.
    Add(FAreaNumber,         ftSmallint, 2,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDescription,        ftString,   50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FName,               ftString,   30, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// ArrangementLineDepartmentXTab: 2 columns, 1 lookup, 1 relation.
TArrangementLineDepartmentXTabDef::TArrangementLineDepartmentXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementLineDepartmentXTab");
    // The line number is a plain integer here, though it is a counter in ArrangementLines: the
    // value is copied from a line that exists. The line therefore has to be inserted first, so
    // that its number is known.
    Add(FFK_ArrangementLineNumber, ftInteger,  4,  true,  false, true,  0, 0, L"",                         L"",                      L"",                 L"");
    Add(FFK_DepartmentNumber,      ftSmallint, 2,  true,  false, true,  0, 0, L"",                         L"",                      L"",                 L"");
    // A relation may stand before a lookup, as here. The kind of an entry is told by its type and
    // result field and not by its place among the entries.
    Add(FARRANGEMENTLINES,         ftUnknown,  0,  false, false, false, 0, 0, L"FK_ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines", L"");
    // The department's Name is fetched through FK_DepartmentNumber. It is shown for reading;
    // linking the line to another department means changing the number, which is part of the key.
    Add(FDEPARTMENTS,              ftString,   50, false, false, false, 0, 0, L"FK_DepartmentNumber",      L"PK_Department",         L"DEPARTMENTS",      L"Name");
}

// ArrangementLines: 20 columns, 1 lookup, 4 relations.
TArrangementLinesDef::TArrangementLinesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementLines");
    // The four relations at the end of this table start from this counter. A line's links to
    // departments, conference lines, reservations and rooms can thus be written only after the
    // line itself has received its number.
    Add(FArrangementLineNumber,                    ftAutoInc,  4,  false, false, true,  0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FCorrection,                               ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // Date, Time and DepartureTime are separate texts of 8, 5 and 5 characters. Sorting lines by
    // moment needs the date first and then the time; the time alone would mix the days.
    Add(FDate,                                     ftString,   8,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FDepartureTime,                            ftString,   5,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FFK_ExDepartment,                          ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FFK_HallLineNumber,                        ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // FK_HallNumber and the HallNumber further down are two columns, each optional. Neither has a
    // relation in this definition, so a query that needs the hall must choose the column and write
    // the join itself.
    Add(FFK_HallNumber,                            ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FFK_PacketChargeDepartment,                ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FHallNumber,                               ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FNote,                                     ftMemo,     16, false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FPacketItemNumber,                         ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // Pieces, Price and TotalPrice are all stored, and nothing here derives one from the others.
    // With 3 pieces at 20, a change to 4 pieces leaves TotalPrice as it was until code writes the
    // new total.
    Add(FPieces,                                   ftInteger,  4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FPlaceText,                                ftString,   30, false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FPrice,                                    ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FPriority,                                 ftSmallint, 1,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // Optional, like most columns of this table. A line without a value here is neither true nor
    // false, and a filter for writable lines has to say what happens to it.
    Add(FReadOnly,                                 ftBoolean,  1,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FTime,                                     ftString,   5,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FTotalPrice,                               ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // The ware number is neither visible nor required. The WARE lookup shows the ware's name in
    // its place, and a line without a number has no name to look up.
    Add(FWareNumber,                               ftInteger,  4,  false, false, false, 0, 0, L"",                      L"",                         L"",                                         L"");
    // This text is stored in the line, up to 80 characters, whereas the WARE lookup reads the
    // current Warename from the Ware table. The two may differ, for instance after a ware has been
    // renamed.
    Add(FWareText,                                 ftString,   80, false, true,  false, 0, 0, L"",                      L"",                         L"",                                         L"");
    Add(FWARE,                                     ftString,   50, false, false, false, 0, 0, L"WareNumber",            L"WareNumber",               L"Ware",                                     L"Warename");
    // The department link calls the line number FK_ArrangementLineNumber, while the three link
    // tables after it call it ArrangementLineNumber. A join copied from one to another has to be
    // adapted.
    Add(FArrangementLineDepartmentXTab,            ftUnknown,  0,  false, false, false, 0, 0, L"ArrangementLineNumber", L"FK_ArrangementLineNumber", L"ArrangementLineDepartmentXTab",            L"");
    Add(FArrangementReservationConferenceLineXtab, ftUnknown,  0,  false, false, false, 0, 0, L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementReservationConferenceLineXtab", L"");
    Add(FArrangementReservationsXtab,              ftUnknown,  0,  false, false, false, 0, 0, L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementReservationsXtab",              L"");
    Add(FArrangementRoomXtab,                      ftUnknown,  0,  false, false, false, 0, 0, L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementRoomXtab",                      L"");
}

// ArrangementMenuXTab: 2 columns.
TArrangementMenuXTabDef::TArrangementMenuXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementMenuXTab");
    // Both columns are integers and both are keys, so exchanged numbers would be accepted without
    // an error. The pair 5 and 9 is a different row from 9 and 5: the order of the two arguments
    // carries the meaning of the link.
    Add(FArrangementLineNumber,     ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FMenuArrangementLineNumber, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// ArrangementReservationConferenceLineXtab: 2 columns, 2 relations.
TArrangementReservationConferenceLineXtabDef::TArrangementReservationConferenceLineXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementReservationConferenceLineXtab");
    // Unlike the neighbouring link tables, neither column carries the key flag. The definition
    // therefore offers no key for picking out a row, and code that deletes a link has to name both
    // numbers in its condition.
    Add(FArrangementLineNumber,                                   ftInteger, 4, true,  false, false, 0, 0, L"",                          L"",                          L"",                          L"");
    Add(FReservationConfLineNumber,                               ftInteger, 4, true,  false, false, 0, 0, L"",                          L"",                          L"",                          L"");
    Add(FARRANGEMENTLINES,                                        ftUnknown, 0, false, false, false, 0, 0, L"ArrangementLineNumber",     L"ArrangementLineNumber",     L"ArrangementLines",          L"");
    // The relation leads to the conference line itself. Both sides of the join are called
    // ReservationConfLineNumber, so a query with both tables must say which table it means.
    Add(FRESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE, ftUnknown, 0, false, false, false, 0, 0, L"ReservationConfLineNumber", L"ReservationConfLineNumber", L"RESERVATIONCONFERENCELINE", L"");
}

// ArrangementReservationsXtab: 4 columns, 1 relation.
TArrangementReservationsXtabDef::TArrangementReservationsXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementReservationsXtab");
    // Four required numbers make up the key. The same arrangement line can be linked to several
    // guests and references, and deleting one link needs all four values; with fewer, the links of
    // other guests would go too.
    Add(FArrangementLineNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FGuestNumber,           ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    // Being part of the key and required, this number cannot be left empty, even for a link to
    // which no such line belongs. Code has to supply a definite value.
    Add(FPlusProductLineNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FReferenceNumber,       ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    // Among the four numbers, the arrangement line has a relation here. Joins by guest, reference
    // or product line must be written out by the code that needs them.
    Add(FARRANGEMENTLINES,      ftUnknown, 0, false, false, false, 0, 0, L"ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines", L"");
}

// ArrangementRoomXtab: 4 columns, 2 relations.
TArrangementRoomXtabDef::TArrangementRoomXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ArrangementRoomXtab");
    // The key again has four parts, two of them shared with ArrangementReservationsXtab:
    // ArrangementLineNumber and PlusProductLineNumber. The other two differ, so a key built for
    // one table does not fit the other.
    Add(FArrangementLineNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FLinenumber,            ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FPacketItemNumber,      ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FPlusProductLineNumber, ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FARRANGEMENTLINES,      ftUnknown, 0, false, false, false, 0, 0, L"ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines", L"");
    // The packet item is looked for in PacketItem_NEW. ArrangementLines also has a
    // PacketItemNumber, but its definition gives no relation for it, so this entry does not say
    // where that one belongs.
    Add(FPACKETITEM_NEW,        ftUnknown, 0, false, false, false, 0, 0, L"PacketItemNumber",      L"PacketItemNumber",      L"PacketItem_NEW",   L"");
}

// Attachment: 9 columns, 2 relations.
TAttachmentDef::TAttachmentDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Attachment");
    Add(FAddressTypeNumber,         ftSmallint,  1,   false, true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    // The counter stands second because the columns are alphabetical. Both relations at the end
    // use it, so an attachment must be inserted before it can be linked to a customer or a
    // reservation.
    Add(FAttachmentNumber,          ftAutoInc,   4,   false, false, true,  0, 0, L"",                 L"",                 L"",                          L"");
    // Four columns must be filled for a new attachment: Batch, DateStamp, FileGroup and Readonly.
    // The name is not among them, so code that shows attachments has to cope with one that has no
    // name.
    Add(FBatch,                     ftBoolean,   1,   true,  true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    // The contents are neither visible nor required. A list built from the visible columns leaves
    // them out, which spares it from loading the data of each attachment, and a row may exist
    // without contents.
    Add(FBlob,                      ftBlob,      16,  false, false, false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FDateStamp,                 ftTimeStamp, 4,   true,  true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FFileGroup,                 ftSmallint,  2,   true,  true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FName,                      ftString,    255, false, true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FReadonly,                  ftBoolean,   1,   true,  true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FTemplateNumber,            ftSmallint,  2,   false, true,  false, 0, 0, L"",                 L"",                 L"",                          L"");
    Add(FCustomerAttachmentXTab,    ftUnknown,   0,   false, false, false, 0, 0, L"AttachmentNumber", L"AttachmentNumber", L"CustomerAttachmentXTab",    L"");
    // Customers and reservations each have their own link table. One attachment can appear in
    // both, so finding no rows through one relation does not mean that the attachment is unused.
    Add(FReservationAttachmentXTab, ftUnknown,   0,   false, false, false, 0, 0, L"AttachmentNumber", L"AttachmentNumber", L"ReservationAttachmentXTab", L"");
}

// Audit_Log_Data: 15 columns, 1 relation.
TAudit_Log_DataDef::TAudit_Log_DataDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Audit_Log_Data");
    Add(FAudit_Log_Data_Id,           ftAutoInc, 4,    false, false, true,  0, 0, L"",                         L"",                         L"",                       L"");
    // A plain integer that repeats the counter of Audit_Log_Transactions. The transaction row has
    // to be written first; its number is then stored in each data row belonging to it. It is
    // required, so a data row without a transaction number is not possible.
    Add(FAudit_Log_Transaction_Id,    ftInteger, 4,    true,  false, false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FCol_Name,                    ftString,  128,  true,  true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FData_Type,                   ftString,  1,    true,  true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    // The four separate key texts are optional, while Primary_Key and Primary_Key_Data further
    // down must be filled. Code looking for the changed row can rely on those two and must expect
    // empty values here.
    Add(FKey1,                        ftString,  500,  false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FKey2,                        ftString,  500,  false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FKey3,                        ftString,  500,  false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FKey4,                        ftString,  500,  false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    // Holds up to 8000 characters; a new value of 9000 does not fit and needs the memo column
    // New_Value_Long. A reader that wants the new value has to look at both, and at New_Value_Blob
    // for binary data.
    Add(FNew_Value,                   ftString,  8000, false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FNew_Value_Blob,              ftBlob,    16,   false, false, false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FNew_Value_Long,              ftMemo,    16,   false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    // The old value has a short and a long form but no blob form. For binary data the new contents
    // can be recorded here and the previous ones cannot.
    Add(FOld_Value,                   ftString,  8000, false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FOld_Value_Long,              ftMemo,    16,   false, true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FPrimary_Key,                 ftString,  1500, true,  true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    Add(FPrimary_Key_Data,            ftString,  1500, true,  true,  false, 0, 0, L"",                         L"",                         L"",                       L"");
    // Leads up to the transaction that the row belongs to. Audit_Log_Data in the other table is
    // the same join seen from above, so a change to the column's name concerns both entries.
    Add(FAUDIT_LOG_TRANSACTIONSID123, ftUnknown, 0,    false, false, false, 0, 0, L"Audit_Log_Transaction_Id", L"Audit_Log_Transaction_Id", L"Audit_Log_Transactions", L"");
}

// Audit_Log_Transactions: 16 columns, 1 relation.
TAudit_Log_TransactionsDef::TAudit_Log_TransactionsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Audit_Log_Transactions");
    // A count kept with the transaction. It need not equal the number of data rows, since a data
    // row names a column: changing 2 columns in 3 rows affects 3 rows but may take 6 data rows.
    Add(FAffected_Rows,            ftInteger,   4,   true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FApp_Name,                 ftString,    128, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FAudit_Action_Id,          ftSmallint,  1,   true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FAudit_Log_Transaction_Id, ftAutoInc,   4,   false, false, true,  0, 0, L"",                         L"",                         L"",               L"");
    Add(FDatabase,                 ftString,    128, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    // The cash box is optional while the user number below it is required. A report that joins the
    // cash box must use an outer join, or the transactions without one drop out.
    Add(FFK_CashBox,               ftInteger,   4,   false, true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FFK_UserIdNumber,          ftInteger,   4,   true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FHost_Name,                ftString,    128, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FModified_By,              ftString,    128, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    // Two time stamps are stored: Modified_Date is required, RealDateTime may be empty. Sorting or
    // filtering on Modified_Date therefore reaches all rows, which the other column does not
    // guarantee.
    Add(FModified_Date,            ftTimeStamp, 8,   true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FProgramPart,              ftSmallint,  2,   true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FRealDateTime,             ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FSysObj_Id,                ftInteger,   4,   false, true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FTable_Name,               ftString,    261, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    // Table and schema name are kept in separate columns. Tables of equal name in two schemas can
    // only be told apart when both are compared.
    Add(FTable_Schema,             ftString,    261, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    Add(FTerminalName,             ftString,    500, true,  true,  false, 0, 0, L"",                         L"",                         L"",               L"");
    // One transaction has many data rows. Transaction 15 finds the rows of Audit_Log_Data whose
    // Audit_Log_Transaction_Id is 15; none at all is possible as far as the definition goes.
    Add(FAudit_Log_Data,           ftUnknown,   0,   false, false, false, 0, 0, L"Audit_Log_Transaction_Id", L"Audit_Log_Transaction_Id", L"Audit_Log_Data", L"");
}

// Availability: 13 columns.
TAvailabilityDef::TAvailabilityDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Availability");
    // The counts and the price are optional, so an empty value and 0 are different things. Code
    // that adds them up must decide how to treat the empty ones.
    Add(FAdult,                ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAllotmentRoom,        ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChildren1,            ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChildren2,            ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Two of the six key columns are dates: Date and DateSales. A filter on Date, hotel, room
    // type, segment and point of sale still leaves one row for each sales date, so asking for a
    // single row needs both dates.
    Add(FDate,                 ftTimeStamp, 8, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FDateSales,            ftTimeStamp, 8, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_PointOfSaleNumber, ftSmallint,  2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_RoomTypeNumber,    ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_SegmentNumber,     ftSmallint,  2, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The hotel is part of the key but stands apart from the other key columns in the alphabetical
    // list. A condition that forgets it mixes the rows of several hotels.
    Add(FHotelNumber,          ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FPaxAllotment,         ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSoldPrice,            ftFMTBcd,    4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSoldRoom,             ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// BillCardInfo: 16 columns.
TBillCardInfoDef::TBillCardInfoDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BillCardInfo");
    // A number and a text are stored for the same item, here and in the next column. Both are
    // optional and independent of each other, so code that changes one has to set the other as
    // well.
    Add(FAccountCredit,         ftSmallint, 1,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAccountCreditText,     ftString,   10, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAuthorizationCode,     ftString,   10, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAuthorizationStatus,   ftString,   3,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // The card number is kept in two columns of 30 characters, this one and CardNumberHotCopy.
    // Code that prints has to take the column meant for the copy at hand; the two texts need not
    // be alike.
    Add(FCardNumberCustCopy,    ftString,   30, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCardNumberHotCopy,     ftString,   30, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCardTypeText,          ftString,   13, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCashBackAmount,        ftFMTBcd,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FConsumedAmount,        ftFMTBcd,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Text of 4 characters and not a date, so it has to be converted before it can be compared
    // with today's date. It may also be empty.
    Add(FExpireDate,            ftString,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FExtra,                 ftFMTBcd,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // A text of up to 60 characters, not to be confused with TransactionNumber, the integer key
    // below. It must be read as a string, since it need not consist of digits that fit a number.
    Add(FOpenTransactionNumber, ftString,   60, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FResearchNumber,        ftInteger,  4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FStatus,                ftSmallint, 2,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FTips,                  ftFMTBcd,   4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // The key is a plain required integer that the caller supplies, and it is the whole key: a
    // transaction has at most one row here. A second card record for the same transaction cannot
    // be added.
    Add(FTransactionNumber,     ftInteger,  4,  true,  false, true,  0, 0, L"", L"", L"", L"");
}

// BillSortOrder: 2 columns, 2 relations.
TBillSortOrderDef::TBillSortOrderDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BillSortOrder");
    // Required and not a counter: the numbers are assigned by whoever fills the table, so a new
    // entry needs one that is not yet in use.
    Add(FBillSortOrderNumber,        ftInteger, 4,  true,  false, true,  0, 0, L"",                    L"",                L"",                           L"");
    Add(FName,                       ftString,  30, false, true,  false, 0, 0, L"",                    L"",                L"",                           L"");
    // The link tables name the column FKBillSortOrder, without the underscore that most foreign
    // keys of this schema have. The strings must be spelled in just that way, since an FK_ form
    // would name another column.
    Add(FWareBillSortTypesXTab,      ftUnknown, 0,  false, false, false, 0, 0, L"BillSortOrderNumber", L"FKBillSortOrder", L"WareBillSortTypesXTab",      L"");
    Add(FWareGroupBillSortTypesXTab, ftUnknown, 0,  false, false, false, 0, 0, L"BillSortOrderNumber", L"FKBillSortOrder", L"WareGroupBillSortTypesXTab", L"");
}

// BillSortPeriod: 2 columns, 2 relations.
TBillSortPeriodDef::TBillSortPeriodDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BillSortPeriod");
    // The number is supplied on insert, as in BillSortOrder. The two tables are alike in shape,
    // and their numbers are both integers, so a number from the wrong table would not be noticed
    // by its type.
    Add(FBillSortPeriodNumber,       ftInteger, 4,  true,  false, true,  0, 0, L"",                     L"",                 L"",                           L"");
    // The name is required here, whereas BillSortOrder allows it to be empty. Code shared by the
    // two tables has to follow the stricter rule.
    Add(FName,                       ftString,  30, true,  true,  false, 0, 0, L"",                     L"",                 L"",                           L"");
    // Both relations reach the same link tables as those of BillSortOrder, through
    // FKBillSortPeriod instead. A row of WareBillSortTypesXTab thus carries an order and a period,
    // and each of the two tables finds it by its own number.
    Add(FWareBillSortTypesXTab,      ftUnknown, 0,  false, false, false, 0, 0, L"BillSortPeriodNumber", L"FKBillSortPeriod", L"WareBillSortTypesXTab",      L"");
    Add(FWareGroupBillSortTypesXTab, ftUnknown, 0,  false, false, false, 0, 0, L"BillSortPeriodNumber", L"FKBillSortPeriod", L"WareGroupBillSortTypesXTab", L"");
}

// BillSortTypes: 2 columns.
TBillSortTypesDef::TBillSortTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BillSortTypes");
    Add(FSortBy,         ftString,  20, true, true,  false, 0, 0, L"", L"", L"", L"");
    // The key stands second and is assigned by hand. Neither relation nor lookup leads from this
    // table, so a join to it has to be written out where it is needed.
    Add(FSortTypeNumber, ftInteger, 4,  true, false, true,  0, 0, L"", L"", L"", L"");
}

// BILLTYPES: 5 columns, 2 relations.
TBILLTYPESDef::TBILLTYPESDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BILLTYPES");
    // A counter, unlike the numbers of BillSortOrder and BillSortPeriod. An insert routine for
    // those tables that sends the number cannot be used here, since the database assigns it.
    Add(FBillTypeNumber,             ftAutoInc, 4,  false, false, true,  0, 0, L"",               L"",               L"",                           L"");
    Add(FDescription,                ftString,  50, false, true,  false, 0, 0, L"",               L"",               L"",                           L"");
    // Optional Boolean: an empty value has to be given a meaning by the code that sorts, or bills
    // of such a type may fall between both cases.
    Add(FOrderByDate,                ftBoolean, 1,  false, true,  false, 0, 0, L"",               L"",               L"",                           L"");
    Add(FSortNumber,                 ftInteger, 4,  false, true,  false, 0, 0, L"",               L"",               L"",                           L"");
    Add(FText,                       ftString,  30, false, true,  false, 0, 0, L"",               L"",               L"",                           L"");
    // The third way into the two link tables, after BillSortOrder and BillSortPeriod. The column
    // there is BillTypeNumber, without a prefix, as in this table.
    Add(FWareBillSortTypesXTab,      ftUnknown, 0,  false, false, false, 0, 0, L"BillTypeNumber", L"BillTypeNumber", L"WareBillSortTypesXTab",      L"");
    Add(FWareGroupBillSortTypesXTab, ftUnknown, 0,  false, false, false, 0, 0, L"BillTypeNumber", L"BillTypeNumber", L"WareGroupBillSortTypesXTab", L"");
}

// BonusPointsManual: 6 columns.
TBonusPointsManualDef::TBonusPointsManualDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BonusPointsManual");
    Add(FBonusPointNumber,    ftAutoInc,   4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FBonusPoints,         ftFMTBcd,    4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Customer and hotel customer number are required yet neither visible nor key. A form built
    // from the visible columns would not ask for them, so code has to set both before the row is
    // saved.
    Add(FCustomerNumber,      ftInteger,   4,  true,  false, false, 0, 0, L"", L"", L"", L"");
    // The date is required but not part of the key, so a customer can receive points more than
    // once on the same day. Each entry is told apart by its counter.
    Add(FDateStamp,           ftTimeStamp, 8,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber, ftInteger,   4,  true,  false, false, 0, 0, L"", L"", L"", L"");
    Add(FText,                ftString,    50, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// BudgetMonth: 6 columns.
TBudgetMonthDef::TBudgetMonthDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"BudgetMonth");
    // A floating-point number, while the turnovers of AccountDaily are decimals. Adding twelve
    // monthly values can leave a tiny rounding difference, so a budget should be compared after
    // rounding and not for exact equality.
    Add(FAmount,              ftFloat,    8, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FFK_DepartmentNumber, ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelNumber,         ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // Year and month are separate key columns beside department, hotel and turnover group. A full
    // year for one turnover group of one department and hotel takes twelve rows. A range across
    // the turn of the year, say from November to February, has to compare the year as well as the
    // month.
    Add(FMonth,               ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FTurnoverGroup,       ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FYear,                ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// CalenderNotes: 4 columns.
TCalenderNotesDef::TCalenderNotesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CalenderNotes");
    // An ordinary string with a limit of 1000 characters, not a memo. Longer input must be
    // shortened or refused before it is saved.
    Add(FNote,          ftString,  1000, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // The date is an integer here, neither text nor time stamp as in other tables. A date from
    // elsewhere has to be converted into the same number form before the comparison.
    Add(FNoteDate,      ftInteger, 4,    true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNoteNumber,    ftAutoInc, 4,    false, false, true,  0, 0, L"", L"", L"", L"");
    // Required, so each note belongs to a module number. A query that leaves this column out
    // returns the notes of all modules for a date.
    Add(FQuorvelModule, ftInteger, 4,    true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// CampaignCodes: 5 columns, 2 relations.
TCampaignCodesDef::TCampaignCodesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CampaignCodes");
    // Start and end are optional time stamps. A campaign with an empty FromDate or ToDate is lost
    // from a plain comparison, because a condition on null is not true in SQL; the missing end has
    // to be tested for separately.
    Add(FFromDate,              ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                L"",                L"",                      L"");
    Add(FPeriod,                ftInteger,   4,  true,  true,  false, 0, 0, L"",                L"",                L"",                      L"");
    // The campaign code is a small integer supplied on insert. It is at once the key and the value
    // stored in reservations, so it should not be changed once a reservation uses it.
    Add(FPK_CampaignCode,       ftSmallint,  2,  true,  false, true,  0, 0, L"",                L"",                L"",                      L"");
    Add(FText,                  ftString,    50, true,  true,  false, 0, 0, L"",                L"",                L"",                      L"");
    Add(FToDate,                ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                L"",                L"",                      L"");
    Add(FCampaignCodesDiscount, ftUnknown,   0,  false, false, false, 0, 0, L"PK_CampaignCode", L"PK_CampaignCode", L"CampaignCodesDiscount", L"");
    // Reservations call the code FK_CampaignCode, while the discount table in the entry above
    // calls it PK_CampaignCode. For campaign 20, one join looks for 20 in PK_CampaignCode and the
    // other in FK_CampaignCode.
    Add(FRESERVATIONS,          ftUnknown,   0,  false, false, false, 0, 0, L"PK_CampaignCode", L"FK_CampaignCode", L"RESERVATIONS",          L"");
}

// CampaignCodesDiscount: 4 columns, 1 relation.
TCampaignCodesDiscountDef::TCampaignCodesDiscountDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CampaignCodesDiscount");
    // The discount type is the first of three key columns, with the hotel and the campaign. One
    // campaign can hold several discounts for the same hotel, as long as their types differ.
    Add(FDiscountType,                        ftInteger,  4, true,  false, true,  0, 0, L"",                L"",                L"",              L"");
    Add(FFK_HotelCustomerNumber,              ftInteger,  4, true,  false, true,  0, 0, L"",                L"",                L"",              L"");
    // In spite of its prefix, this column alone does not identify a row. Campaign 20 with 2
    // discount types in 3 hotels has up to 6 rows.
    Add(FPK_CampaignCode,                     ftSmallint, 2, true,  false, true,  0, 0, L"",                L"",                L"",              L"");
    Add(FValue,                               ftFloat,    8, true,  true,  false, 0, 0, L"",                L"",                L"",              L"");
    // Goes back from the discount to its campaign, the reverse of the relation in CampaignCodes.
    // Since a discount has one campaign code, it finds one row where the other direction finds
    // many.
    Add(FCAMPAIGNCODESDISCOUNT_CAMPAIGNCODES, ftUnknown,  0, false, false, false, 0, 0, L"PK_CampaignCode", L"PK_CampaignCode", L"CampaignCodes", L"");
}

// CampaignCodesHotel: 6 columns.
TCampaignCodesHotelDef::TCampaignCodesHotelDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CampaignCodesHotel");
    Add(FDiscountCustomerType,       ftSmallint, 2, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Allocation profile, allotment and product are optional numbers, and the definition gives no
    // relation for them. A join must be written out and has to keep the rows in which the number
    // is empty.
    Add(FFK_AllocationProfileNumber, ftInteger,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FFK_AllotmentNumber,         ftInteger,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Hotel and campaign form the key, so a hotel has one row of settings per campaign. Discounts
    // are kept elsewhere: CampaignCodesDiscount adds the discount type to the same two numbers.
    Add(FFK_HotelCustomerNumber,     ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_ProductNumber,           ftInteger,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPK_CampaignCode,            ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// CanceledBillNumbers: 6 columns.
TCanceledBillNumbersDef::TCanceledBillNumbersDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CanceledBillNumbers");
    // A bill number is not unique by itself: the key also takes in department and hotel. Number
    // 100 can be cancelled once in department 1 and once in department 2, and a search for 100
    // alone would find both.
    Add(FBillNumber,          ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FDateTimeStamp,       ftTimeStamp, 8, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // The column is called FkDepartment, not FK_DepartmentNumber as in several other tables. A
    // condition copied from one of those has to be changed.
    Add(FFkDepartment,        ftSmallint,  2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FHotelCustomerNumber, ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The invoice number is optional and not part of the key. A cancelled bill may have none, so
    // the entry cannot be reliably found by it.
    Add(FInvoiceNumber,       ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FUserIDNumber,        ftInteger,   4, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// CancellationCodes: 4 columns.
TCancellationCodesDef::TCancellationCodesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CancellationCodes");
    Add(FCancellationCodeType, ftSmallint, 1,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    // May be empty as well as true or false. Code that enforces a note on cancellation has to say
    // which of the two an empty flag means.
    Add(FNoteRequired,         ftBoolean,  1,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // The counter is simply called Number and has size 2. In a query over several tables it needs
    // its table name in front, since ConferenceRooms, for one, has a Number too.
    Add(FNumber,               ftAutoInc,  2,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FText,                 ftString,   50, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// Card: 3 columns, 6 relations.
TCardDef::TCardDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Card");
    // Required, but not a key: nothing in the definition prevents two cards with the same string.
    // A search by string has to be ready for more than one result.
    Add(FCardString,          ftString,  255, true,  true,  false, 0, 0, L"",        L"",        L"",                    L"");
    Add(FLogNumber,           ftInteger, 4,   true,  true,  false, 0, 0, L"",        L"",        L"",                    L"");
    Add(FPK_Card,             ftAutoInc, 4,   false, false, true,  0, 0, L"",        L"",        L"",                    L"");
    // Six link tables refer to the card, each through FK_Card. Card 31 may appear as 31 in all of
    // them, so before a card is deleted the six relations have to be followed one by one.
    Add(FCardTypeXTab,        ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"CardTypeXTab",        L"");
    Add(FCustomerCardXTab,    ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"CustomerCardXTab",    L"");
    Add(FFolioCardXTab,       ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"FolioCardXTab",       L"");
    Add(FGiftTokenCardXtab,   ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"GiftTokenCardXtab",   L"");
    Add(FPersonnelCardXTab,   ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"PersonnelCardXTab",   L"");
    Add(FReservationCardXTab, ftUnknown, 0,   false, false, false, 0, 0, L"PK_Card", L"FK_Card", L"ReservationCardXTab", L"");
}

// CardTemplate: 3 columns, 1 relation.
TCardTemplateDef::TCardTemplateDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CardTemplate");
    Add(FNote,                 ftString,  50,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    Add(FPK_CardTemplate,      ftAutoInc, 4,   false, false, true,  0, 0, L"",                L"",                L"",                     L"");
    // The CARDTEMPLATE lookup in CardTypeTemplateXTab repeats this type and its size of 512. An
    // expression shortened by a narrower field there would no longer match the same cards, so both
    // sizes have to change together.
    Add(FRegularExpression,    ftString,  512, true,  true,  false, 0, 0, L"",                L"",                L"",                     L"");
    // A template reaches its card types in two steps: PK_CardTemplate finds the rows of the link
    // table, and their FK_CardType leads on to CardType.
    Add(FCardTypeTemplateXTab, ftUnknown, 0,   false, false, false, 0, 0, L"PK_CardTemplate", L"FK_CardTemplate", L"CardTypeTemplateXTab", L"");
}

// CardType: 5 columns, 2 relations.
TCardTypeDef::TCardTypeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CardType");
    // Required, so a card type is definitely enabled or not. Nothing here hides a disabled type,
    // though; a list for selection has to filter on this column.
    Add(FEnabled,              ftBoolean,  1,  true,  true,  false, 0, 0, L"",            L"",            L"",                     L"");
    Add(FName,                 ftString,   50, true,  true,  false, 0, 0, L"",            L"",            L"",                     L"");
    Add(FPK_CardType,          ftAutoInc,  4,  false, false, true,  0, 0, L"",            L"",            L"",                     L"");
    // Optional: card types without a sort number come together at one end of the list when it is
    // ordered by this column, and need a second criterion to have a fixed order among themselves.
    Add(FSortNumber,           ftInteger,  4,  false, true,  false, 0, 0, L"",            L"",            L"",                     L"");
    // A small integer, reached as Type_() through the schema. ChainRoomTypes has a Type that is
    // text, so the same column name does not promise the same field type.
    Add(FType,                 ftSmallint, 1,  true,  true,  false, 0, 0, L"",            L"",            L"",                     L"");
    Add(FCardTypeTemplateXTab, ftUnknown,  0,  false, false, false, 0, 0, L"PK_CardType", L"FK_CardType", L"CardTypeTemplateXTab", L"");
    // Finds the cards of this type through the link table, whereas the relation above finds its
    // templates. Both compare PK_CardType with FK_CardType, and only the table differs.
    Add(FCardTypeXTab,         ftUnknown,  0,  false, false, false, 0, 0, L"PK_CardType", L"FK_CardType", L"CardTypeXTab",         L"");
}

// CardTypeTemplateXTab: 3 columns, 2 lookups.
TCardTypeTemplateXTabDef::TCardTypeTemplateXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CardTypeTemplateXTab");
    Add(FFK_CardTemplate,               ftInteger, 4,   true,  false, true,  0, 0, L"",                L"",                L"",             L"");
    Add(FFK_CardType,                   ftInteger, 4,   true,  false, true,  0, 0, L"",                L"",                L"",             L"");
    // The hotel belongs to the key, so the templates of a card type are set per hotel. With
    // template 3 and type 2, hotels 1 and 5 have a row each, and a query without the hotel would
    // return the expression twice.
    Add(FHotelCustomerNumber,           ftInteger, 4,   true,  false, true,  0, 0, L"",                L"",                L"",             L"");
    // Follows FK_CardTemplate to the template and shows its RegularExpression. For template 3 that
    // is the expression of the row with PK_CardTemplate 3, so the expression is kept in one place
    // and a change there applies to all rows that use it.
    Add(FCARDTEMPLATE,                  ftString,  512, false, false, false, 0, 0, L"FK_CardTemplate", L"PK_CardTemplate", L"CardTemplate", L"RegularExpression");
    Add(FCARDTYPETEMPLATEXTAB_CARDTYPE, ftString,  50,  false, false, false, 0, 0, L"FK_CardType",     L"PK_CardType",     L"CardType",     L"Name");
}

// CardTypeXTab: 2 columns, 1 lookup, 1 relation.
TCardTypeXTabDef::TCardTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CardTypeXTab");
    // The key is the pair of card and type, so one card can have several types. Code that expects
    // a single type for a card has to choose among the rows.
    Add(FFK_Card,               ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",            L"",         L"");
    Add(FFK_CardType,           ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",            L"",         L"");
    // The card is joined without a result column, in contrast to the lookup below. Code that needs
    // the card's string has to include the Card table through this relation.
    Add(FCARDTYPEXTAB_CARD,     ftUnknown, 0,  false, false, false, 0, 0, L"FK_Card",     L"PK_Card",     L"Card",     L"");
    Add(FCARDTYPEXTAB_CARDTYPE, ftString,  50, false, false, false, 0, 0, L"FK_CardType", L"PK_CardType", L"CardType", L"Name");
}

// CarResJourneyList: 6 columns.
TCarResJourneyListDef::TCarResJourneyListDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CarResJourneyList");
    // A counter that is visible and carries no key flag, unlike most counters in this schema. Code
    // that picks out rows by the key flag finds no key here and has to name this column itself.
    Add(FCarResJourneyListID, ftAutoInc, 4,   false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNameListRequired,    ftBoolean, 1,   true,  true, false, 0, 0, L"", L"", L"", L"");
    // Origin and destination each have two columns, a port of 50 characters and a port name of
    // 100. All four are required, so a journey in the opposite direction is a row of its own with
    // both pairs exchanged.
    Add(FPortFrom,            ftString,  50,  true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FPortNameFrom,        ftString,  100, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FPortNameTo,          ftString,  100, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FPortTo,              ftString,  50,  true,  true, false, 0, 0, L"", L"", L"", L"");
}

// CarResReservationXtab: 11 columns.
TCarResReservationXtabDef::TCarResReservationXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CarResReservationXtab");
    Add(FArrangementLineNumber, ftInteger,   4,    true,  true,  false, 0, 0, L"", L"", L"", L"");
    // The one blob of the table, neither visible nor required. A booking can be saved without its
    // bar code, and a reader has to check for an empty value before making an image of it.
    Add(FCarResBookingBarCode,  ftBlob,      16,   false, false, false, 0, 0, L"", L"", L"", L"");
    Add(FCarResBookingCode,     ftString,    100,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    // This XML text and the next are limited to 8000 characters and both are required. A longer
    // message has to be dealt with before saving, because XML that has been cut off can no longer
    // be parsed.
    Add(FCarResBookingRQXML,    ftString,    8000, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCarResBookingRSXML,    ftString,    8000, true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCarResBookingStatus,   ftString,    10,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    // A counter without the key flag, as in CarResJourneyList. The guest, reference and line
    // numbers are not keys either, so the definition allows several bookings for one reservation.
    Add(FCarResReservationID,   ftAutoInc,   4,    false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCreatedTimeStamp,      ftTimeStamp, 8,    true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FGuestNumber,           ftInteger,   4,    true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber,       ftInteger,   4,    true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Required like CreatedTimeStamp, so the first insert has to fill both. A row that has never
    // been changed cannot be recognised by an empty value here.
    Add(FUpdatedTimeStamp,      ftTimeStamp, 8,    true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// CashBox: 10 columns, 6 relations.
TCashBoxDef::TCashBoxDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CashBox");
    Add(FAmount,               ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FCashRegisterMarking,  ftString,    16,  false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FConnectionFCU,        ftString,    100, false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FExternals,            ftBoolean,   1,   false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    // The hotel is a hidden and optional number. The CUSTOMER relation below joins it to
    // CustomerNumber, so a cash box without it finds no hotel.
    Add(FFK_CustomerHotel,     ftInteger,   4,   false, false, false, 0, 0, L"",                 L"",               L"",                     L"");
    // The department number has no relation in this definition, unlike the hotel. It is an
    // ftInteger, while FK_DepartmentNumber in AccountDaily is an ftSmallint, which matters when
    // fields are compared or copied by type.
    Add(FFK_Department,        ftInteger,   4,   false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FMarkAsDeleted,        ftTimeStamp, 4,   false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FName,                 ftString,    50,  false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FOpenCount,            ftInteger,   4,   false, true,  false, 0, 0, L"",                 L"",               L"",                     L"");
    Add(FPK_CashBox,           ftAutoInc,   4,   false, false, true,  0, 0, L"",                 L"",               L"",                     L"");
    // This relation goes from the cash box to its one hotel. The five after it go the other way,
    // from PK_CashBox to the rows that refer to the cash box, and can each find many.
    Add(FCUSTOMER,             ftUnknown,   0,   false, false, false, 0, 0, L"FK_CustomerHotel", L"CustomerNumber", L"CUSTOMER",             L"");
    // The grand totals call the column FK_CashBoxId, while the next four tables call it
    // FK_CashBox. For cash box 3 the value is the same, but a join written with the wrong name
    // fails.
    Add(FCashBoxGrandTotal,    ftUnknown,   0,   false, false, false, 0, 0, L"PK_CashBox",       L"FK_CashBoxId",   L"CashBoxGrandTotal",    L"");
    Add(FCashBoxPersonelXTab,  ftUnknown,   0,   false, false, false, 0, 0, L"PK_CashBox",       L"FK_CashBox",     L"CashBoxPersonelXTab",  L"");
    Add(FPersonnelLogInfo,     ftUnknown,   0,   false, false, false, 0, 0, L"PK_CashBox",       L"FK_CashBox",     L"PersonnelLogInfo",     L"");
    Add(FTerminals,            ftUnknown,   0,   false, false, false, 0, 0, L"PK_CashBox",       L"FK_CashBox",     L"Terminals",            L"");
    Add(FTransactionsRelation, ftUnknown,   0,   false, false, false, 0, 0, L"PK_CashBox",       L"FK_CashBox",     L"TransactionsRelation", L"");
}

// CashBoxGrandTotal: 5 columns, 1 lookup.
TCashBoxGrandTotalDef::TCashBoxGrandTotalDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CashBoxGrandTotal");
    // A time stamp in the key carries a time of day as well as a date. To find the total of a day,
    // a query should ask for a range from that day to the next, since equality matches just one
    // moment.
    Add(FDateStamp,                 ftTimeStamp, 8,  true,  false, true,  0, 0, L"",             L"",           L"",        L"");
    Add(FFK_CashBoxId,              ftInteger,   4,  true,  false, true,  0, 0, L"",             L"",           L"",        L"");
    Add(FHotelCustomerNumber,       ftInteger,   4,  true,  false, true,  0, 0, L"",             L"",           L"",        L"");
    // Returns and sales are kept apart, both optional. A net figure has to be worked out by the
    // reader, and an empty column must be counted as nothing or the result is empty as well.
    Add(FReturnAmount,              ftFMTBcd,    4,  false, true,  false, 0, 0, L"",             L"",           L"",        L"");
    Add(FSaleAmount,                ftFMTBcd,    4,  false, true,  false, 0, 0, L"",             L"",           L"",        L"");
    // Shows the cash box's Name, with the type and size of that column in CashBox. The join runs
    // from FK_CashBoxId to PK_CashBox, although names and numbers elsewhere use FK_CashBox.
    Add(FCASHBOXGRANDTOTAL_CASHBOX, ftString,    50, false, false, false, 0, 0, L"FK_CashBoxId", L"PK_CashBox", L"CashBox", L"Name");
}

// CashBoxPersonelXTab: 2 columns, 2 lookups.
TCashBoxPersonelXTabDef::TCashBoxPersonelXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CashBoxPersonelXTab");
    // Cash box and staff number form the key: a person can be linked to several cash boxes and a
    // cash box to several people, each pair once.
    Add(FFK_CashBox,                  ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",             L"",         L"");
    Add(FFK_Personel,                 ftInteger, 4,  true,  false, true,  0, 0, L"",            L"",             L"",         L"");
    Add(FCASHBOXPERSONELXTAB_CASHBOX, ftString,  50, false, false, false, 0, 0, L"FK_CashBox",  L"PK_CashBox",   L"CashBox",  L"Name");
    // The staff member is found by UserIDNumber, though this table calls the number FK_Personel.
    // The entry shows the last name, which two people may share, so a choice made from a list must
    // go by the number.
    Add(FPERSONELXTAB_PERSONEL,       ftString,  50, false, false, false, 0, 0, L"FK_Personel", L"UserIDNumber", L"PERSONEL", L"LastName");
}

// Category: 5 columns, 3 relations.
TCategoryDef::TCategoryDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Category");
    // Not a counter: the number has to be supplied and must be free. Three link tables below refer
    // to it.
    Add(FCategoryNumber,              ftInteger,  4,   true,  false, true,  0, 0, L"",               L"",                  L"",                            L"");
    Add(FDescription,                 ftString,   100, false, true,  false, 0, 0, L"",               L"",                  L"",                            L"");
    Add(FMarkAsDeleted,               ftBoolean,  1,   false, true,  false, 0, 0, L"",               L"",                  L"",                            L"");
    // The sort number is required here, while in CardType and CheckItem it may be empty. A routine
    // adding categories has to set it even when the order does not matter.
    Add(FSortNumber,                  ftSmallint, 1,   true,  true,  false, 0, 0, L"",               L"",                  L"",                            L"");
    Add(FText,                        ftString,   100, false, true,  false, 0, 0, L"",               L"",                  L"",                            L"");
    Add(FConferenceRoomsCategoryXtab, ftUnknown,  0,   false, false, false, 0, 0, L"CategoryNumber", L"FK_CategoryNumber", L"ConferenceRoomsCategoryXtab", L"");
    // The follow-up link names its column CategoryNumber, and the two others name it
    // FK_CategoryNumber. A single condition cannot be used for all three.
    Add(FFollowupCategoryXTab,        ftUnknown,  0,   false, false, false, 0, 0, L"CategoryNumber", L"CategoryNumber",    L"FollowupCategoryXTab",        L"");
    Add(FProductsCategoryXtab,        ftUnknown,  0,   false, false, false, 0, 0, L"CategoryNumber", L"FK_CategoryNumber", L"ProductsCategoryXtab",        L"");
}

// CategoryCollection: 6 columns.
TCategoryCollectionDef::TCategoryCollectionDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryCollection");
    // CategoryCollectionCustomerXTab and CategoryCollectionXTabCustomer both have a column of this
    // name, yet no relation is defined here. Code that deletes a collection has to look after the
    // rows in those tables on its own.
    Add(FCollectionNumber, ftInteger,  4,   true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FDescription,      ftString,   100, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Required here but optional in Category and CategoryGroup. A new collection must state false
    // explicitly; in the other two tables a filter for rows that are not deleted has to accept an
    // empty mark too.
    Add(FMarkAsDeleted,    ftBoolean,  1,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSortNumber,       ftSmallint, 1,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FText,             ftString,   100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FType,             ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// CategoryCollectionCustomerXTab: 4 columns.
TCategoryCollectionCustomerXTabDef::TCategoryCollectionCustomerXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryCollectionCustomerXTab");
    // The key takes in the group as well as collection and customer.
    // CategoryCollectionXTabCustomer, whose name is easily mistaken for this one, has no group:
    // there a collection and a customer have one row, here they have one for each group.
    Add(FCollectionNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,   ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FGroupNumber,      ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    // The position belongs to the combination of collection, customer and group, so the same group
    // can stand first for one customer and third for another.
    Add(FSortNumber,       ftSmallint, 1, true, true,  false, 0, 0, L"", L"", L"", L"");
}

// CategoryCollectionXTabCustomer: 3 columns.
TCategoryCollectionXTabCustomerDef::TCategoryCollectionXTabCustomerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryCollectionXTabCustomer");
    // Collection and customer together are the key. To reorder the collections of a customer, code
    // changes SortNumber in the rows found by CustomerNumber and leaves both keys alone.
    Add(FCollectionNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,   ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSortNumber,       ftSmallint, 1, true, true,  false, 0, 0, L"", L"", L"", L"");
}

// CategoryGroup: 6 columns, 4 relations.
TCategoryGroupDef::TCategoryGroupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryGroup");
    // Text and description carry a leading G here, unlike Text and Description in Category. The
    // CATEGORYGROUP lookup of the personnel link asks for GText for this reason.
    Add(FGDescription,                     ftString,   100, false, true,  false, 0, 0, L"",            L"",                       L"",                                 L"");
    // The key is GroupNumber, but the tables that refer to it use CategoryGroupNumber, with or
    // without FK_ in front. The names on both sides of a join therefore differ in all four
    // relations.
    Add(FGroupNumber,                      ftInteger,  4,   true,  false, true,  0, 0, L"",            L"",                       L"",                                 L"");
    Add(FGText,                            ftString,   100, false, true,  false, 0, 0, L"",            L"",                       L"",                                 L"");
    Add(FMarkAsDeleted,                    ftBoolean,  1,   false, true,  false, 0, 0, L"",            L"",                       L"",                                 L"");
    Add(FSortNumber,                       ftSmallint, 1,   true,  true,  false, 0, 0, L"",            L"",                       L"",                                 L"");
    Add(FType,                             ftSmallint, 1,   false, true,  false, 0, 0, L"",            L"",                       L"",                                 L"");
    Add(FCategoryGroupPersonnelXTab,       ftUnknown,  0,   false, false, false, 0, 0, L"GroupNumber", L"FK_CategoryGroupNumber", L"CategoryGroupPersonnelXTab",       L"");
    Add(FConferenceRoomsCategoryGroupXtab, ftUnknown,  0,   false, false, false, 0, 0, L"GroupNumber", L"FK_CategoryGroupNumber", L"ConferenceRoomsCategoryGroupXtab", L"");
    // The follow-up link uses CategoryGroupNumber without the prefix; the three others use
    // FK_CategoryGroupNumber. The same difference exists between the links of Category.
    Add(FFollowupCategoryGroupXTab,        ftUnknown,  0,   false, false, false, 0, 0, L"GroupNumber", L"CategoryGroupNumber",    L"FollowupCategoryGroupXTab",        L"");
    Add(FProductsCategoryGroupXtab,        ftUnknown,  0,   false, false, false, 0, 0, L"GroupNumber", L"FK_CategoryGroupNumber", L"ProductsCategoryGroupXtab",        L"");
}

// CategoryGroupPersonnelXTab: 2 columns, 2 lookups.
TCategoryGroupPersonnelXTabDef::TCategoryGroupPersonnelXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryGroupPersonnelXTab");
    Add(FFK_CategoryGroupNumber,                   ftInteger, 4,   true,  false, true,  0, 0, L"",                       L"",             L"",              L"");
    // Group and user form the key, so a user is assigned to a group once. Removing a user needs
    // the rows of all groups, which a search by this column alone finds.
    Add(FFK_UserIdNumber,                          ftInteger, 4,   true,  false, true,  0, 0, L"",                       L"",             L"",              L"");
    // Shows GText of the group, 100 characters as declared in CategoryGroup. Group 4 is found
    // through FK_CategoryGroupNumber 4 and GroupNumber 4.
    Add(FCATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP, ftString,  100, false, false, false, 0, 0, L"FK_CategoryGroupNumber", L"GroupNumber",  L"CategoryGroup", L"GText");
    Add(FPERSONEL,                                 ftString,  50,  false, false, false, 0, 0, L"FK_UserIdNumber",        L"UserIDNumber", L"PERSONEL",      L"LastName");
}

// CategoryGroupType: 4 columns.
TCategoryGroupTypeDef::TCategoryGroupTypeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryGroupType");
    Add(FIsPermanent,           ftBoolean, 1,   true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FName,                  ftString,  255, true,  true, false, 0, 0, L"", L"", L"", L"");
    // The name begins with PK_, but the key flag is not set and the column is visible. Code that
    // trusts the flags treats this table as having no key, so a row must be addressed by naming
    // the counter.
    Add(FPK_CategoryTypeNumber, ftAutoInc, 4,   false, true, false, 0, 0, L"", L"", L"", L"");
    // A second number beside the counter, supplied by the caller. It is required, but nothing in
    // the definition keeps two rows from having the same one.
    Add(FTypeNumber,            ftInteger, 4,   true,  true, false, 0, 0, L"", L"", L"", L"");
}

// CategoryGroupXTabCustomer: 3 columns.
TCategoryGroupXTabCustomerDef::TCategoryGroupXTabCustomerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryGroupXTabCustomer");
    // Customer and group are the key, and the sort number orders the groups of one customer.
    // Ordering by it without a filter on the customer would mix the positions of different
    // customers.
    Add(FCustomerNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FGroupNumber,    ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSortNumber,     ftSmallint, 1, true, true,  false, 0, 0, L"", L"", L"", L"");
}

// CategoryXTabCategoryGroup: 4 columns.
TCategoryXTabCategoryGroupDef::TCategoryXTabCategoryGroupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryXTabCategoryGroup");
    Add(FCategoryNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    // The customer is part of the key, so which categories a group contains is held for each
    // customer. Category 2 in group 7 for customers 1 and 5 takes two rows, and a query without
    // the customer would list the category twice.
    Add(FCustomerNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FGroupNumber,    ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    // The position of a category within a group for one customer. It is required, so adding a
    // category means finding a number for it, usually one above the highest in use.
    Add(FSortNumber,     ftSmallint, 1, true, true,  false, 0, 0, L"", L"", L"", L"");
}

// CategoryXTabCustomer: 3 columns.
TCategoryXTabCustomerDef::TCategoryXTabCustomerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CategoryXTabCustomer");
    // Links a category directly to a customer, without a group. CategoryXTabCategoryGroup adds the
    // group to the same two numbers, so a change to a customer's categories may concern both
    // tables.
    Add(FCategoryNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FSortNumber,     ftSmallint, 1, true, true,  false, 0, 0, L"", L"", L"", L"");
}

// ChainRoomTypes: 4 columns, 1 lookup, 1 relation.
TChainRoomTypesDef::TChainRoomTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ChainRoomTypes");
    Add(FChainRoomTypeNumber,   ftAutoInc, 4,  false, false, true,  0, 0, L"",                      L"",                    L"",          L"");
    // Required but neither visible nor key, so a form built from the visible columns does not ask
    // for it. Code has to set it before saving, and the lookup below then shows the room type for
    // it.
    Add(FProductRoomTypeNumber, ftInteger, 4,  true,  false, false, 0, 0, L"",                      L"",                    L"",          L"");
    Add(FSortOrder,             ftInteger, 4,  false, true,  false, 0, 0, L"",                      L"",                    L"",          L"");
    Add(FType,                  ftString,  10, true,  true,  false, 0, 0, L"",                      L"",                    L"",          L"");
    // Of the two ways to ROOMTYPES, this one finds the single room type whose RoomTypeNumber
    // equals ProductRoomTypeNumber. With 12 there, it shows the Type of room type 12.
    Add(FROOMTYPES_ROOMTYPES,   ftString,  10, false, false, false, 0, 0, L"ProductRoomTypeNumber", L"RoomTypeNumber",      L"ROOMTYPES", L"Type");
    // The other way finds the room types that carry this chain type's own number in their
    // ChainRoomTypeNumber, and there can be many. The two entries differ only in the table prefix
    // of their names and must not be exchanged.
    Add(FROOMTYPES,             ftUnknown, 0,  false, false, false, 0, 0, L"ChainRoomTypeNumber",   L"ChainRoomTypeNumber", L"ROOMTYPES", L"");
}

// CheckItem: 4 columns, 1 relation.
TCheckItemDef::TCheckItemDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CheckItem");
    Add(FName,                 ftString,   40, true,  true,  false, 0, 0, L"",             L"",             L"",                     L"");
    // The item's number is known only after the insert. A check list entry for a new item can
    // therefore be written no earlier than that.
    Add(FPK_CheckItem,         ftAutoInc,  4,  false, false, true,  0, 0, L"",             L"",             L"",                     L"");
    Add(FSortNumber,           ftInteger,  4,  false, true,  false, 0, 0, L"",             L"",             L"",                     L"");
    Add(FType,                 ftSmallint, 1,  true,  true,  false, 0, 0, L"",             L"",             L"",                     L"");
    // Finds where the item is used in reservations. An item that still has rows there cannot be
    // deleted without leaving them with a number that leads nowhere.
    Add(FReservationCheckList, ftUnknown,  0,  false, false, false, 0, 0, L"PK_CheckItem", L"FK_CheckItem", L"ReservationCheckList", L"");
}

// CleaningStations: 4 columns, 1 relation.
TCleaningStationsDef::TCleaningStationsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CleaningStations");
    // The counter is called CleaningStationNumber, the same name as an optional column of
    // ConferenceRooms. The definition has no relation to that table, so the conference rooms of a
    // station have to be searched for separately.
    Add(FCleaningStationNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",                      L"",                L"",      L"");
    Add(FDescription,           ftString,  50, false, true,  false, 0, 0, L"",                      L"",                L"",      L"");
    Add(FName,                  ftString,  20, true,  true,  false, 0, 0, L"",                      L"",                L"",      L"");
    Add(FSortNumber,            ftInteger, 4,  false, true,  false, 0, 0, L"",                      L"",                L"",      L"");
    // In ROOMS the column is called CleaningStation, without Number at the end. Station 2 finds
    // the rooms whose CleaningStation is 2.
    Add(FROOMS,                 ftUnknown, 0,  false, false, false, 0, 0, L"CleaningStationNumber", L"CleaningStation", L"ROOMS", L"");
}

// ConferenceRooms: 25 columns, 1 lookup, 9 relations.
TConferenceRoomsDef::TConferenceRoomsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ConferenceRooms");
    Add(FAllowedBookTimes,                                ftSmallint,  1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FAllowFilterQuorvelOnline,                        ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FAutoCheckinDisabled,                             ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FChairNumber,                                     ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FCleaningStationNumber,                           ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FCleanStatusNumber,                               ftSmallint,  1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // Closing and opening time are time stamps and so contain a date as well. Comparing them whole
    // would compare the dates first; to test an hour, the time part has to be taken out of both
    // sides.
    Add(FCloseTime,                                       ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FColor,                                           ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // The key, which the nine relations below start from. It is hidden, while the column Number
    // further down is visible and required: a user sees Number, but links have to be stored with
    // this value.
    Add(FConferenceRoomNumber,                            ftInteger,   4,  true,  false, true,  0, 0, L"",                         L"",                             L"",                                 L"");
    // Hidden and optional. The CONFERENCEROOMTYPES lookup shows the type's Text for it, and a room
    // without a type number shows none.
    Add(FConferenceRoomTypeNumber,                        ftInteger,   4,  false, false, false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FDescription,                                     ftString,    50, false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FHotelNumber,                                     ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FIsStaff,                                         ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // An integer, while the similarly named IsStaff and IsVirtual are Booleans. It must be read as
    // a number, and a condition written for a Boolean does not fit it.
    Add(FIstable,                                         ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FIsVirtual,                                       ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FMarkAsDeleted,                                   ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FName,                                            ftString,    50, false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FNotes,                                           ftMemo,      16, false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // Not a key, so nothing here prevents two rooms with the same Number, for example in different
    // hotels. A search by it should include HotelNumber and be ready for several rows.
    Add(FNumber,                                          ftInteger,   4,  true,  true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FOpeningTime,                                     ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FPauseInMinutes,                                  ftSmallint,  1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FPax,                                             ftSmallint,  1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FTableDate,                                       ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    Add(FTableMaxPax,                                     ftInteger,   4,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // Optional, like the other Booleans of this table. A room on which the flag was never set has
    // an empty value, and the booking code has to decide whether that means a warning.
    Add(FWarnIfTableIsBooked,                             ftBoolean,   1,  false, true,  false, 0, 0, L"",                         L"",                             L"",                                 L"");
    // The Text of the room type is found through ConferenceRoomTypeNumber, which has the same name
    // on both sides. The stored number remains the value to change when a room gets another type.
    Add(FCONFERENCEROOMTYPES,                             ftString,    50, false, false, false, 0, 0, L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",     L"CONFERENCEROOMTYPES",              L"Text");
    Add(FConferenceRoomsCategoryGroupXtab,                ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"FK_ConferenceRoomNumber",      L"ConferenceRoomsCategoryGroupXtab", L"");
    Add(FConferenceRoomsCategoryXtab,                     ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"FK_ConferenceRoomNumber",      L"ConferenceRoomsCategoryXtab",      L"");
    Add(FCONFERENCEROOMSUBTYPEROOMSEXTAB,                 ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"ConferenceRoomNumber",         L"CONFERENCEROOMSUBTYPEROOMSEXTAB",  L"");
    // Two relations lead to ConferenceRoomsXtab, because that table holds two room numbers. If a
    // row there has CollectsConferenceRoomNumber 10 and ConferenceRoomNumber 11, room 10 finds it
    // through this entry and room 11 through the next one. Following just one of them shows half
    // of the links.
    Add(FConferenceRoomsXtabCollectsConferenceRoomNumber, ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"CollectsConferenceRoomNumber", L"ConferenceRoomsXtab",              L"");
    Add(FConferenceRoomsXtabConferenceRoomNumber,         ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"ConferenceRoomNumber",         L"ConferenceRoomsXtab",              L"");
    // The other tables name this room's number in several ways: FK_ConferenceRoom here, HallNumber
    // and FK_HallNumber in the two hall links, ConferenceRoomNumber in the reservation lines. A
    // search for all uses of a room has to take the column name from the relation concerned.
    Add(FGTB_Table,                                       ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"FK_ConferenceRoom",            L"GTB_Table",                        L"");
    Add(FOnlineBookTypeHallXTab,                          ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"HallNumber",                   L"OnlineBookTypeHallXTab",           L"");
    // Finds the bookings of the room. A room with rows here should be marked as deleted through
    // MarkAsDeleted and not removed, so that old reservation lines still lead to it.
    Add(FRESERVATIONCONFERENCELINE,                       ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"ConferenceRoomNumber",         L"RESERVATIONCONFERENCELINE",        L"");
    Add(FWareHallXTab,                                    ftUnknown,   0,  false, false, false, 0, 0, L"ConferenceRoomNumber",     L"FK_HallNumber",                L"WareHallXTab",                     L"");
}
