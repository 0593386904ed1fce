// Table definitions ProductsCategoryGroupXtab to ReservationRoomLineXTab.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// ProductsCategoryGroupXtab: 3 columns, 1 lookup, 1 relation.
TProductsCategoryGroupXtabDef::TProductsCategoryGroupXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The table name is plain text, and other definitions point at a table by repeating that text
    // as their other-table argument. The C++ build does not compare the two, so renaming a table
    // means searching the strings as well. The search has to ignore case, because several tables
    // are spelled in mixed case where they are defined and in capitals where they are referenced.
    SetTableName(L"ProductsCategoryGroupXtab");
    // An entry whose last four strings are empty describes a stored column, while one that fills
    // the two key lists describes a link to another table. CategoryType is a stored column that
    // takes part in no link, and it is the only one of the three that is visible.
    Add(FCategoryType,                       ftInteger, 4,   true,  true,  false, 0, 0, L"",                       L"",              L"",              L"");
    Add(FFK_CategoryGroupNumber,             ftInteger, 4,   true,  false, false, 0, 0, L"",                       L"",              L"",              L"");
    // Stored columns in these tables are hidden when they are a key or the near side of a link, as
    // both FK_ columns are here, and visible otherwise. When a plain number column gains a link
    // entry, its visible flag has to change to false to keep that pattern.
    Add(FFK_ProductNumber,                   ftInteger, 4,   true,  false, false, 0, 0, L"",                       L"",              L"",              L"");
    // The filled result field makes this a lookup. FK_CategoryGroupNumber is matched against
    // GroupNumber in CategoryGroup, and GText of the row found is the value, so a row holding 7
    // shows the GText of group 7. Because a value comes back, the entry needs a real type and
    // size, here text of 100. The key strings leave out the leading F of the member names, so
    // FFK_CategoryGroupNumber is written as FK_CategoryGroupNumber.
    Add(FCATEGORYGROUPXTAB_CATEGORYGROUP,    ftString,  100, false, false, false, 0, 0, L"FK_CategoryGroupNumber", L"GroupNumber",   L"CategoryGroup", L"GText");
    // An empty result field makes this a relation: it names the matching Products row as a whole
    // and not one value from it. That is why the type is ftUnknown and the size 0, a pair that the
    // other relations use too. It stores nothing itself, so the required and key flags stay false.
    Add(FPRODUCTSCATEGORYGROUPXTAB_PRODUCTS, ftUnknown, 0,   false, false, false, 0, 0, L"FK_ProductNumber",       L"ProductNumber", L"Products",      L"");
}

// ProductsCategoryXtab: 3 columns, 1 lookup, 1 relation.
TProductsCategoryXtabDef::TProductsCategoryXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductsCategoryXtab");
    Add(FCategoryType,                  ftInteger, 4,   true,  true,  false, 0, 0, L"",                  L"",               L"",         L"");
    Add(FFK_CategoryNumber,             ftInteger, 4,   true,  false, false, 0, 0, L"",                  L"",               L"",         L"");
    Add(FFK_ProductNumber,              ftInteger, 4,   true,  false, false, 0, 0, L"",                  L"",               L"",         L"");
    // This lookup has the same shape as the one in ProductsCategoryGroupXtab, but all four strings
    // differ: the near key, the far key, the table and the result field, which is Text here and
    // GText there. An entry copied from one definition to the other still compiles if one of them
    // is left unchanged, because they are only literals.
    Add(FCATEGORYXTAB_CATEGORY,         ftString,  100, false, false, false, 0, 0, L"FK_CategoryNumber", L"CategoryNumber", L"Category", L"Text");
    Add(FPRODUCTSCATEGORYXTAB_PRODUCTS, ftUnknown, 0,   false, false, false, 0, 0, L"FK_ProductNumber",  L"ProductNumber",  L"Products", L"");
}

// ProductSegmentsXTab: 2 columns, 1 relation.
TProductSegmentsXTabDef::TProductSegmentsXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductSegmentsXTab");
    // Both columns carry the key flag, so the key is the pair and neither number identifies a row
    // alone. Product 12 can appear with segments 3 and 4 as two rows, but the pair 12 and 3 can
    // occur once only.
    Add(FProductNumber,                ftInteger, 4, true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    // SegmentNumber has no link entry, so only the product side can be followed from this
    // definition. Code that needs data about the segment has to find it from the number by its own
    // means.
    Add(FSegmentNumber,                ftInteger, 4, true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    Add(FPRODUCTSEGMENTSXTAB_PRODUCTS, ftUnknown, 0, false, false, false, 0, 0, L"ProductNumber", L"ProductNumber", L"Products", L"");
}

// ProductsImagesXTab: 2 columns, 1 relation.
TProductsImagesXTabDef::TProductsImagesXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductsImagesXTab");
    // The image is identified by its name, not by a number, and that name is half of the key.
    // Renaming an image therefore changes the key of each row that uses it. One name may be paired
    // with several products, and one product with several names.
    Add(FImageName,               ftString,  255, true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    Add(FProductNumber,           ftInteger, 4,   true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    Add(FPRODUCTSIMAGES_PRODUCTS, ftUnknown, 0,   false, false, false, 0, 0, L"ProductNumber", L"ProductNumber", L"Products", L"");
}

// ProductsProductsXTab: 2 columns.
TProductsProductsXTabDef::TProductsProductsXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductsProductsXTab");
    // Both columns hold product numbers, so only the column tells which side of the pair a product
    // is on. A row with 5 here and 9 in FK_ProductNumber is different from one with 9 here and 5
    // there. Neither column is linked to Products by an entry, and both are visible, as unlinked
    // columns are elsewhere.
    Add(FFK_OtherProductNumber, ftInteger, 4, true, true, false, 0, 0, L"", L"", L"", L"");
    Add(FFK_ProductNumber,      ftInteger, 4, true, true, false, 0, 0, L"", L"", L"", L"");
}

// ProductSubTypes: 4 columns, 1 relation.
TProductSubTypesDef::TProductSubTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductSubTypes");
    // Description is optional while Text, further down, is required, so Text is the one that code
    // can count on for showing a subtype. Both are limited to 50 characters.
    Add(FDescription,          ftString,  50, false, true,  false, 0, 0, L"",                     L"",                     L"",         L"");
    // An ftAutoInc column gets its number from the database when the row is inserted. That fits
    // the required flag being false although this is the key: a new row has no number to offer
    // before it is stored, and code that needs the number has to read it back afterwards.
    Add(FProductSubTypeNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",                     L"",                     L"",         L"");
    Add(FSortNumber,           ftInteger, 4,  false, true,  false, 0, 0, L"",                     L"",                     L"",         L"");
    Add(FText,                 ftString,  50, true,  true,  false, 0, 0, L"",                     L"",                     L"",         L"");
    // The relation runs from the key of this table to a column in Products, so one subtype can
    // lead to many products or to none. The far key is spelled ProductSubtypeNumber, with a small
    // t, and the near key ProductSubTypeNumber. The two lists are matched by position and need not
    // carry the same names.
    Add(FProducts,             ftUnknown, 0,  false, false, false, 0, 0, L"ProductSubTypeNumber", L"ProductSubtypeNumber", L"Products", L"");
}

// ProductTypes: 9 columns, 1 lookup, 4 relations.
TProductTypesDef::TProductTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductTypes");
    // ConfirmedState and TempState are optional integers with no link entry. Code reading them has
    // to allow for null as well as for the stored numbers, and a null is not the same as zero.
    Add(FConfirmedState,          ftInteger,  4,   false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FDescription,             ftString,   100, false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FPointOfSaleNumber,       ftSmallint, 2,   false, false, false, 0, 0, L"",                  L"",                  L"",                        L"");
    // This counter is declared with a size of 2, while the other ftAutoInc columns in these tables
    // have 4. PointOfSaleNumber and SegmentNumber in the same table are two bytes wide as well. A
    // signed two-byte number ends at 32767, so columns that refer to a product type need to be
    // compared with this width and not with the usual four.
    Add(FProductTypeNumber,       ftAutoInc,  2,   false, false, true,  0, 0, L"",                  L"",                  L"",                        L"");
    Add(FRoomTypeResourceNumber,  ftSmallint, 2,   false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    // SegmentNumber allows one optional segment directly on the product type, and it has no link
    // entry. The SegmentProductTypesXtab relation below is a separate path that can give several
    // rows for one type. A change to how segments are assigned has to consider both places.
    Add(FSegmentNumber,           ftSmallint, 2,   false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FSortNumber,              ftInteger,  4,   false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FTempState,               ftInteger,  4,   false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FText,                    ftString,   50,  true,  true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    // PointOfSaleNumber is matched against a column called NUMBER in POINTOFSALES, and Text of
    // that row is the result. The size of 30 describes that far Text column, not the Text column
    // of this table, which is 50. PointOfSaleNumber is optional, so a product type without one has
    // no row to look up.
    Add(FPOINTOFSALES,            ftString,   30,  false, false, false, 0, 0, L"PointOfSaleNumber", L"NUMBER",            L"POINTOFSALES",            L"Text");
    Add(FPosProductTypesXtab,     ftUnknown,  0,   false, false, false, 0, 0, L"ProductTypeNumber", L"ProductTypeNumber", L"PosProductTypesXtab",     L"");
    Add(FProducts,                ftUnknown,  0,   false, false, false, 0, 0, L"ProductTypeNumber", L"ProductTypeNumber", L"Products",                L"");
    Add(FSegmentProductTypesXtab, ftUnknown,  0,   false, false, false, 0, 0, L"ProductTypeNumber", L"ProductTypeNumber", L"SegmentProductTypesXtab", L"");
    // The far key is called ProductType here, while the three relations above use
    // ProductTypeNumber on both sides. The names are given as a near list and a far list for this
    // reason, and a new relation should not assume that they are equal.
    Add(FYieldProductTypeXtab,    ftUnknown,  0,   false, false, false, 0, 0, L"ProductTypeNumber", L"ProductType",       L"YieldProductTypeXtab",    L"");
}

// ProductWareXtab: 3 columns.
TProductWareXtabDef::TProductWareXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductWareXtab");
    // ProductNumber and WareNumber are both required, so a row always joins one product to one
    // ware. There are no link entries for Products or Ware, and the two numbers are visible like
    // other unlinked columns. Code that wants the product or the ware name has to look it up by
    // number itself.
    Add(FProductNumber,     ftInteger, 4, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FProductWareXtabID, ftAutoInc, 4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FWareNumber,        ftInteger, 4, true,  true, false, 0, 0, L"", L"", L"", L"");
}

// ProjectCodes: 7 columns, 1 relation.
TProjectCodesDef::TProjectCodesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProjectCodes");
    Add(FColor,           ftInteger,   4,  true,  true,  false, 0, 0, L"",               L"",               L"",                L"");
    // FromDate and ToDate are both optional, so a project code may be open at either end. A test
    // for whether a day lies within the period has to treat a null limit separately, because
    // comparing a date with null in SQL gives neither true nor false and would drop the row.
    Add(FFromDate,        ftTimeStamp, 8,  false, true,  false, 0, 0, L"",               L"",               L"",                L"");
    Add(FName,            ftString,    50, true,  true,  false, 0, 0, L"",               L"",               L"",                L"");
    // Number is text of up to 50 characters and not the key. It can hold letters or leading zeros,
    // and it sorts as text, so 10 comes before 9. Links go through PK_ProjectCode instead, which
    // means that Number can be edited without touching reservations.
    Add(FNumber,          ftString,    50, true,  true,  false, 0, 0, L"",               L"",               L"",                L"");
    Add(FPeriod,          ftInteger,   4,  true,  true,  false, 0, 0, L"",               L"",               L"",                L"");
    // This key is a required ftSmallint and not a counter, so the code that inserts a row has to
    // supply a free number. FK_ProjectCode in ReservationMain is also an ftSmallint of size 2. The
    // two have to be widened together, since a value above 32767 would fit neither.
    Add(FPK_ProjectCode,  ftSmallint,  2,  true,  false, true,  0, 0, L"",               L"",               L"",                L"");
    Add(FToDate,          ftTimeStamp, 8,  false, true,  false, 0, 0, L"",               L"",               L"",                L"");
    Add(FRESERVATIONMAIN, ftUnknown,   0,  false, false, false, 0, 0, L"PK_ProjectCode", L"FK_ProjectCode", L"RESERVATIONMAIN", L"");
}

// PurposeCodes: 5 columns, 1 relation.
TPurposeCodesDef::TPurposeCodesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PurposeCodes");
    Add(FDescription,       ftString,  50, false, true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // MarkAsDeleted is optional, so a row can hold true, false or null. A filter written as
    // MarkAsDeleted = false leaves out the null rows in SQL, and code that wants every code not
    // marked as deleted has to accept null too.
    Add(FMarkAsDeleted,     ftBoolean, 1,  false, true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    Add(FPurposeCodeNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",                  L"",                  L"",         L"");
    Add(FSortNumber,        ftInteger, 4,  false, true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // Text is optional here, whereas ProductTypes and ProductSubTypes require theirs. A list built
    // from this table has to cope with an entry that has neither Text nor Description.
    Add(FText,              ftString,  50, false, true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // Customers refer to a purpose code through a column of the same name, and the relation finds
    // the customers of one code. Removing a row from this table can therefore leave customers
    // pointing at a number that no longer exists, unless the database or the caller prevents it.
    Add(FCUSTOMER,          ftUnknown, 0,  false, false, false, 0, 0, L"PurposeCodeNumber", L"PurposeCodeNumber", L"CUSTOMER", L"");
}

// RecentlyUsedObjects: 8 columns.
TRecentlyUsedObjectsDef::TRecentlyUsedObjectsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecentlyUsedObjects");
    // The time stamp is required and has a size of 4, while the time stamps in ProjectCodes and
    // RecurringPattern have 8. The field type is the same, so the difference shows only in the
    // size. It should be kept when the entry is edited, as it belongs to the description of this
    // column.
    Add(FDateTimeStamp,            ftTimeStamp, 4,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Two numbers and two strings are available to describe the object, and all four are optional.
    // Only the type number and the time stamp must be filled by the caller. Code reading a row
    // therefore cannot rely on any one of the four being present, and there is no link entry that
    // leads from the numbers to a table.
    Add(FObjectNumber,             ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FObjectNumber2,            ftInteger,   4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // The two strings differ in length, 102 here and 50 for ObjectString2. A text of 60 characters
    // fits the first and not the second, so the two cannot be swapped freely.
    Add(FObjectString,             ftString,    102, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FObjectString2,            ftString,    50,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FObjectTypeNumber,         ftSmallint,  1,   true,  true,  false, 0, 0, L"", L"", L"", L"");
    Add(FRecentlyUsedObjectNumber, ftAutoInc,   4,   false, false, true,  0, 0, L"", L"", L"", L"");
    // UserIDNumber is optional, so a row may belong to no particular user. Selecting by one user
    // number leaves those rows out, because null is not equal to any number.
    Add(FUserIDNumber,             ftSmallint,  2,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// RecurringPattern: 14 columns, 3 relations.
TRecurringPatternDef::TRecurringPatternDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecurringPattern");
    // Daypattern, EachDay, EachMonth, Weekday and RecurringPeriod are ftSmallint with a size of 1.
    // If that size is read as bytes, as the 4 of ftInteger and the 2 of other ftSmallint columns
    // suggest, there is room for 256 different values, although the field type itself accepts
    // numbers up to 32767.
    Add(FDaypattern,                ftSmallint,  1,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FEach,                      ftInteger,   4,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FEachDay,                   ftSmallint,  1,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FEachMonth,                 ftSmallint,  1,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    // The end of a recurrence can be given as a moment here or as a count in
    // EndRecurringOccurence, and both are optional. A row may have one, both or neither, and the
    // definition does not rule out any of these. Code that expands a pattern needs its own limit
    // for a row with neither.
    Add(FEndRecurringDateTime,      ftTimeStamp, 8,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FEndRecurringOccurence,     ftInteger,   4,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    // EndTime and StartTime are text of five characters and not time fields. A value such as 08:30
    // fits, while 08:30:00 needs eight. Comparing them as text gives the right order only if hours
    // are padded, since 9:00 sorts after 10:00. Both are required, unlike the moments that start
    // and end the recurrence.
    Add(FEndTime,                   ftString,    5,  true,  true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FEvery,                     ftInteger,   4,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    // Id is the value that three other tables in this group hold as FK_RecurringPatternId, and the
    // relations below start from it. It is a counter, so a new pattern has to be stored before its
    // specified dates, wares or rules can be given a parent number.
    Add(FId,                        ftAutoInc,   4,  false, false, true,  0, 0, L"",   L"",                      L"",                          L"");
    Add(FName,                      ftString,    50, true,  true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FRecurringPeriod,           ftSmallint,  1,  true,  true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FStartRecurringDateTime,    ftTimeStamp, 8,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FStartTime,                 ftString,    5,  true,  true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    Add(FWeekday,                   ftSmallint,  1,  false, true,  false, 0, 0, L"",   L"",                      L"",                          L"");
    // All three relations start from the same Id and differ only in the table they reach. A
    // pattern with Id 4 finds its rows by FK_RecurringPatternId = 4 in each of them.
    // ReportAutomation also has a column called FK_RecurringPatternId, but no relation for it is
    // declared here or there, so following these entries does not reveal the reports that use a
    // pattern.
    Add(FRecurringPatternSpecified, ftUnknown,   0,  false, false, false, 0, 0, L"Id", L"FK_RecurringPatternId", L"RecurringPatternSpecified", L"");
    Add(FRecurringPatternWareXTab,  ftUnknown,   0,  false, false, false, 0, 0, L"Id", L"FK_RecurringPatternId", L"RecurringPatternWareXTab",  L"");
    Add(FRecurringRule,             ftUnknown,   0,  false, false, false, 0, 0, L"Id", L"FK_RecurringPatternId", L"RecurringRule",             L"");
}

// RecurringPatternSpecified: 5 columns, 1 relation.
TRecurringPatternSpecifiedDef::TRecurringPatternSpecifiedDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecurringPatternSpecified");
    // Deleted is optional and can be null as well as true or false. A row can stay in the table
    // while it is marked, so code that lists the specified dates of a pattern has to test the flag
    // itself; the relation from RecurringPattern selects by pattern number only.
    Add(FDeleted,                                    ftBoolean,   1, false, true,  false, 0, 0, L"",                      L"",   L"",                 L"");
    Add(FEndDateTime,                                ftTimeStamp, 8, false, true,  false, 0, 0, L"",                      L"",   L"",                 L"");
    // The parent pattern is required but is not part of the key, because Id alone identifies the
    // row. One pattern can therefore own any number of rows, even two with the same start and end.
    Add(FFK_RecurringPatternId,                      ftInteger,   4, true,  false, false, 0, 0, L"",                      L"",   L"",                 L"");
    Add(FId,                                         ftAutoInc,   4, false, false, true,  0, 0, L"",                      L"",   L"",                 L"");
    Add(FStartDateTime,                              ftTimeStamp, 8, false, true,  false, 0, 0, L"",                      L"",   L"",                 L"");
    // This is the reverse of the FRecurringPatternSpecified entry in RecurringPattern, with the
    // near and far keys exchanged. The two describe one connection from its two ends, so a renamed
    // key column has to be changed in both.
    Add(FRECURRINGPATTERNSPECIFIED_RECURRINGPATTERN, ftUnknown,   0, false, false, false, 0, 0, L"FK_RecurringPatternId", L"Id", L"RecurringPattern", L"");
}

// RecurringPatternWareXTab: 2 columns, 1 lookup, 1 relation.
TRecurringPatternWareXTabDef::TRecurringPatternWareXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecurringPatternWareXTab");
    // The key is the pattern and the ware together, so a ware can be attached to a pattern once.
    // There is no quantity column, which means that needing a ware twice cannot be expressed by a
    // second row.
    Add(FFK_RecurringPatternId,                     ftInteger, 4,  true,  false, true,  0, 0, L"",                      L"",           L"",                 L"");
    Add(FFK_WareNumber,                             ftInteger, 4,  true,  false, true,  0, 0, L"",                      L"",           L"",                 L"");
    Add(FRECURRINGPATTERNWAREXTAB_RECURRINGPATTERN, ftUnknown, 0,  false, false, false, 0, 0, L"FK_RecurringPatternId", L"Id",         L"RecurringPattern", L"");
    // Warename is read from Ware as text of 50 characters. ReservationAddress has a lookup on the
    // same far column with the same size, so a longer Warename has to be carried into both
    // definitions.
    Add(FWAREXTAB_WARE,                             ftString,  50, false, false, false, 0, 0, L"FK_WareNumber",         L"WareNumber", L"Ware",             L"Warename");
}

// RecurringRule: 5 columns, 2 relations.
TRecurringRuleDef::TRecurringRuleDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecurringRule");
    Add(FFK_RecurringPatternId,          ftInteger, 4,  true,  false, false, 0, 0, L"",                      L"",                                        L"",                               L"");
    Add(FId,                             ftAutoInc, 4,  false, false, true,  0, 0, L"",                      L"",                                        L"",                               L"");
    // RuleCompareType is optional while RuleType is required, so a rule can exist without a kind
    // of comparison. Code that evaluates rules has to decide what a null here means before it uses
    // RuleValue.
    Add(FRuleCompareType,                ftInteger, 4,  false, true,  false, 0, 0, L"",                      L"",                                        L"",                               L"");
    Add(FRuleType,                       ftInteger, 4,  true,  true,  false, 0, 0, L"",                      L"",                                        L"",                               L"");
    // RuleValue is text whatever the RuleType says, and it may be null. Code that needs a number
    // or a date has to convert it and handle text that does not convert. Comparing the raw text
    // would place 10 before 9.
    Add(FRuleValue,                      ftString,  50, false, true,  false, 0, 0, L"",                      L"",                                        L"",                               L"");
    Add(FRECURRINGPATTERN,               ftUnknown, 0,  false, false, false, 0, 0, L"FK_RecurringPatternId", L"Id",                                      L"RecurringPattern",               L"");
    Add(FRecurringRuleRecurringRuleXTab, ftUnknown, 0,  false, false, false, 0, 0, L"Id;Id",                 L"FK_RecurringRuleId1;FK_RecurringRuleId2", L"RecurringRuleRecurringRuleXTab", L"");
}

// RecurringRuleRecurringRuleXTab: 2 columns, 2 relations.
TRecurringRuleRecurringRuleXTabDef::TRecurringRuleRecurringRuleXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"RecurringRuleRecurringRuleXTab");
    // Both columns refer to RecurringRule and together form the key. The order counts: the pair 3
    // and 8 is a different row from 8 and 3, and the key does not stop both from being stored.
    // Code that treats the connection as mutual has to search in both directions.
    Add(FFK_RecurringRuleId1,                           ftInteger, 4, true,  false, true,  0, 0, L"",                    L"",   L"",              L"");
    Add(FFK_RecurringRuleId2,                           ftInteger, 4, true,  false, true,  0, 0, L"",                    L"",   L"",              L"");
    // The digits in the names do not match. The entry ending in RECURRINGRULE1 follows
    // FK_RecurringRuleId2, and the one without a digit follows FK_RecurringRuleId1. In a row
    // holding 3 and 8, this entry leads to rule 8 and the next one to rule 3, so the choice has to
    // be made by the key string and not by the entry name.
    Add(FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1, ftUnknown, 0, false, false, false, 0, 0, L"FK_RecurringRuleId2", L"Id", L"RecurringRule", L"");
    Add(FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE,  ftUnknown, 0, false, false, false, 0, 0, L"FK_RecurringRuleId1", L"Id", L"RecurringRule", L"");
}

// ReportAutomation: 14 columns, 3 relations.
TReportAutomationDef::TReportAutomationDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReportAutomation");
    Add(FActive,                        ftBoolean,  1,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FAllowOverwriteExisting,        ftBoolean,  1,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FBasedOnReport,                 ftSmallint, 2,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FDateType,                      ftInteger,  4,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    // The mail body is a memo and so can hold long text, while ExportName and Name stop at 50
    // characters. It is optional, as is MailType, so an automation can be stored without any mail
    // settings.
    Add(FEmailBody,                     ftMemo,     16, false, true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FExportName,                    ftString,   50, false, true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FExportType,                    ftSmallint, 1,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FFK_DSLUserIdNumber,            ftInteger,  4,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    // The pattern number is required, so an automation cannot be stored without one, and the
    // pattern has to exist first if the number is to mean anything. No link entry uses the column,
    // which is why it is visible here, while the same column is hidden in the tables that do link
    // to RecurringPattern.
    Add(FFK_RecurringPatternId,         ftInteger,  4,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    // The FTP setting is optional, unlike the pattern above. An automation without one has null
    // here, and the REPORTAUTOMATIONFTPSETTING relation then finds no row. Code that goes on to
    // read the host or user name has to check for that first.
    Add(FFK_ReportAutomationFTPSetting, ftInteger,  4,  false, false, false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FMailType,                      ftSmallint, 2,  false, true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FName,                          ftString,   50, true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    Add(FPK_ReportAutomationId,         ftAutoInc,  4,  false, false, true,  0, 0, L"",                              L"",                                L"",                             L"");
    Add(FScheduleType,                  ftSmallint, 2,  true,  true,  false, 0, 0, L"",                              L"",                                L"",                             L"");
    // The near key ends in Setting and the far key in SettingId, so the two names look alike but
    // are not equal. This relation goes from many automations to one setting, while the two below
    // go the other way, from one automation to its customers and its log rows.
    Add(FREPORTAUTOMATIONFTPSETTING,    ftUnknown,  0,  false, false, false, 0, 0, L"FK_ReportAutomationFTPSetting", L"PK_ReportAutomationFTPSettingId", L"ReportAutomationFTPSetting",   L"");
    Add(FReportAutomationCustomerXTab,  ftUnknown,  0,  false, false, false, 0, 0, L"PK_ReportAutomationId",         L"FK_ReportAutomationId",           L"ReportAutomationCustomerXTab", L"");
    Add(FReportAutomationLog,           ftUnknown,  0,  false, false, false, 0, 0, L"PK_ReportAutomationId",         L"FK_ReportAutomationId",           L"ReportAutomationLog",          L"");
}

// ReportAutomationCustomerXTab: 2 columns, 2 relations.
TReportAutomationCustomerXTabDef::TReportAutomationCustomerXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReportAutomationCustomerXTab");
    // A row joins one customer to one automation, and both numbers form the key, so a customer can
    // be listed once for each automation. There are no further columns, and the existence of the
    // row is all that it records.
    Add(FFK_CustomerNumber,                                        ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FFK_ReportAutomationId,                                    ftInteger, 4, true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FCUSTOMERXTABCUSTOMER,                                     ftUnknown, 0, false, false, false, 0, 0, L"FK_CustomerNumber",     L"CustomerNumber",        L"CUSTOMER",         L"");
    // The entry name repeats the name of this table, but the table it reaches is ReportAutomation,
    // through its PK_ReportAutomationId. The third string is the reliable guide to where a
    // relation leads.
    Add(FREPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB, ftUnknown, 0, false, false, false, 0, 0, L"FK_ReportAutomationId", L"PK_ReportAutomationId", L"ReportAutomation", L"");
}

// ReportAutomationFTPSetting: 8 columns, 1 relation.
TReportAutomationFTPSettingDef::TReportAutomationFTPSettingDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReportAutomationFTPSetting");
    Add(FHost,                            ftString,  50, false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FName,                            ftString,  50, true,  true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FPassiveMode,                     ftBoolean, 1,  false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FPassword,                        ftString,  50, false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FPK_ReportAutomationFTPSettingId, ftAutoInc, 4,  false, false, true,  0, 0, L"",                                L"",                              L"",                 L"");
    // Port is text of up to 30 characters and may be null. Code that needs a port number has to
    // convert it, and has to deal with an empty value or one that is not a number.
    Add(FPort,                            ftString,  30, false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FRemoteDir,                       ftString,  50, false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    Add(FUserName,                        ftString,  50, false, true,  false, 0, 0, L"",                                L"",                              L"",                 L"");
    // One setting can serve several automations, because ReportAutomation holds the number of the
    // setting and not the reverse. Changing the host or the directory in a row therefore affects
    // each automation that refers to it. This relation is the way to find them before a row is
    // changed or removed.
    Add(FReportAutomation,                ftUnknown, 0,  false, false, false, 0, 0, L"PK_ReportAutomationFTPSettingId", L"FK_ReportAutomationFTPSetting", L"ReportAutomation", L"");
}

// ReportAutomationLog: 2 columns, 1 lookup, 1 relation.
TReportAutomationLogDef::TReportAutomationLogDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReportAutomationLog");
    // The key is made of the log number and the automation number, so one automation can have many
    // log rows while the same log entry is tied to it once. The row has no text or time of its
    // own, as both stored columns are only numbers that point elsewhere.
    Add(FFK_LogQuorvelId,                     ftInteger, 4,  true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FFK_ReportAutomationId,               ftInteger, 4,  true,  false, true,  0, 0, L"",                      L"",                      L"",                 L"");
    Add(FLOGQUORVEL,                          ftMemo,    16, false, false, false, 0, 0, L"FK_ReportAutomationId", L"LogNumber",             L"LogQuorvel",       L"Text");
    Add(FREPORTAUTOMATIONLOGREPORTAUTOMATION, ftUnknown, 0,  false, false, false, 0, 0, L"FK_ReportAutomationId", L"PK_ReportAutomationId", L"ReportAutomation", L"");
}

// ReservationAddress: 39 columns, 1 lookup, 4 relations.
TReservationAddressDef::TReservationAddressDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationAddress");
    Add(FADDRESS1,                    ftString,   50,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FADDRESS2,                    ftString,   50,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FADDRESS3,                    ftString,   50,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // The key is a required ftInteger and not a counter, so the code that creates an address has
    // to obtain an unused number first. ReservationAddressXTab and the folios hold this number,
    // and a row must not be renumbered while they refer to it.
    Add(FAddressNumber,               ftInteger,  4,   true,  false, true,  0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FADDRESSTYPE,                 ftSmallint, 1,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FATTENTIONNAME,               ftString,   50,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FBuyersAccount,               ftString,   15,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FBuyersOrderID,               ftString,   15,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FCell,                        ftString,   30,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FCITY,                        ftString,   40,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FCompanyForm,                 ftString,   15,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // This column and LINK both hold customer numbers, and both are optional. An address may thus
    // be tied to one customer through LINK, to a different one as contact person, or to none.
    Add(FContactpersonCustomerNumber, ftInteger,  4,   false, false, false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // The country is held twice, as text of three characters here and as a number in
    // CountryNumber. Neither is linked to another table by an entry, and the definition does not
    // tie the two together. Code that changes one has to see to the other if they are to agree.
    Add(FCOUNTRYCODE,                 ftString,   3,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FCountryNumber,               ftInteger,  4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // The rates in this table are ftCurrency, whose VCL field works with floating-point values.
    // Two rates worked out in different ways may differ in the last digits, so they should be
    // compared with a tolerance or after rounding. The rates are optional too, and null has to be
    // told apart from a rate of zero.
    Add(FDISCOUNTRATE,                ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FEMAIL,                       ftString,   96,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FFAX,                         ftString,   30,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FFIRSTNAME,                   ftString,   50,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FFK_RoomNumber,               ftInteger,  4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FHallDiscountRate,            ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FINITIAL,                     ftString,   10,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // LASTNAME is the only text that a row must have. The lookup in ReservationAddressXTab shows
    // this column and declares the same type and size, ftString 50. If the length changes here,
    // that entry has to follow.
    Add(FLASTNAME,                    ftString,   50,  true,  true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FLINK,                        ftInteger,  4,   false, false, false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FMeetingDiscountRate,         ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FMemberCardNumber,            ftString,   128, false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FOwnerDiscountRate,           ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // The three payment term columns are optional and independent as far as the definition goes. A
    // row can combine days, months and the running-month flag or leave all of them null, so a due
    // date calculation needs a rule for an address with no terms at all.
    Add(FPaymentAfterDays,            ftSmallint, 2,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPaymentAfterMonth,           ftSmallint, 2,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPaymentAfterRunningMonth,    ftBoolean,  1,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPaymentTypeWareNumber,       ftInteger,  4,   false, false, false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPayTVDiscount,               ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPHONE,                       ftString,   30,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPHONEDISCOUNTRATE,           ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // This is the one flag in the table that is required. Code that adds an address has to set it
    // to true or false, whereas PaymentAfterRunningMonth may be left null.
    Add(FProvisionPostOnGuest,        ftBoolean,  1,   true,  true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPROVISIONRATE,               ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FPROVISIONTYPE,               ftSmallint, 1,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FRoomDiscountRate,            ftCurrency, 4,   false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FTITLE,                       ftString,   30,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    Add(FZIPCODE,                     ftString,   10,  false, true,  false, 0, 0, L"",                            L"",                                                  L"",                       L"");
    // Both this relation and the next reach CUSTOMER by CustomerNumber. The entry with the digit 1
    // starts from ContactpersonCustomerNumber and the plain CUSTOMER entry from LINK. If LINK is
    // 200 and the contact person 350, CUSTOMER leads to 200 and CUSTOMER1 to 350.
    Add(FCUSTOMER1,                   ftUnknown,  0,   false, false, false, 0, 0, L"ContactpersonCustomerNumber", L"CustomerNumber",                                    L"CUSTOMER",               L"");
    Add(FCUSTOMER,                    ftUnknown,  0,   false, false, false, 0, 0, L"LINK",                        L"CustomerNumber",                                    L"CUSTOMER",               L"");
    // The lookup treats the payment type as a ware: the number is searched in Ware, and Warename
    // is shown. When PaymentTypeWareNumber is null there is no ware to find.
    Add(FWARE,                        ftString,   50,  false, false, false, 0, 0, L"PaymentTypeWareNumber",       L"WareNumber",                                        L"Ware",                   L"Warename");
    Add(FFOLIOS,                      ftUnknown,  0,   false, false, false, 0, 0, L"AddressNumber;AddressNumber", L"ReservationAddressNumber;ReservationAddressNumber", L"FOLIOS",                 L"");
    Add(FRESERVATIONADDRESSXTAB,      ftUnknown,  0,   false, false, false, 0, 0, L"AddressNumber",               L"ADDRESSNUMBER",                                     L"RESERVATIONADDRESSXTAB", L"");
}

// ReservationAddressXTab: 4 columns, 1 lookup, 1 relation.
TReservationAddressXTabDef::TReservationAddressXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationAddressXTab");
    // The address number is required but is not part of the key. The key is address type, guest
    // and reservation, so a guest has at most one address of each type. For reservation 1200,
    // guest 1 and type 2, a different address has to replace the number in the existing row and
    // cannot be added as a second one.
    Add(FADDRESSNUMBER,                             ftInteger,  4,  true,  false, false, 0, 0, L"",                            L"",                            L"",                   L"");
    Add(FAddressTypeNumber,                         ftSmallint, 1,  true,  false, true,  0, 0, L"",                            L"",                            L"",                   L"");
    // The columns are listed alphabetically, which puts the guest number before the reference
    // number. The link strings name them the other way round, as REFERENCENUMBER;GUESTNUMBER. Code
    // that supplies key values by position has to check which of the two orders it is using.
    Add(FGUESTNUMBER,                               ftSmallint, 2,  true,  false, true,  0, 0, L"",                            L"",                            L"",                   L"");
    Add(FREFERENCENUMBER,                           ftInteger,  4,  true,  false, true,  0, 0, L"",                            L"",                            L"",                   L"");
    // LastName is the column that ReservationAddress defines as LASTNAME, and the type and size
    // are the same there. The spelling differs in case, as does the name of the table, so the
    // entry matches only where names are compared without regard to case.
    Add(FRESERVATIONADDRESSXTAB_RESERVATIONADDRESS, ftString,   50, false, false, false, 0, 0, L"ADDRESSNUMBER",               L"AddressNumber",               L"RESERVATIONADDRESS", L"LastName");
    // Two columns are needed to find a guest, and the semicolon separates the parts of the key.
    // Parts are paired by position: the first near name goes with the first far name, the second
    // with the second. A row with 1200 and 2 reaches the RESERVATIONS row with reference 1200 and
    // guest 2. Swapping the names on one side only would compare reference numbers with guest
    // numbers.
    Add(FRESERVATIONS,                              ftUnknown,  0,  false, false, false, 0, 0, L"REFERENCENUMBER;GUESTNUMBER", L"ReferenceNumber;GuestNumber", L"RESERVATIONS",       L"");
}

// ReservationAttachmentXTab: 3 columns, 1 lookup, 1 relation.
TReservationAttachmentXTabDef::TReservationAttachmentXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationAttachmentXTab");
    // All three stored columns are in the key, so an attachment can be tied to a given guest once,
    // and the same attachment can be shared by several guests or reservations. Removing a row here
    // breaks only that tie and does not by itself touch the Attachment row.
    Add(FAttachmentNumber,          ftInteger,  4,   true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FGuestNumber,               ftSmallint, 2,   true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FReferenceNumber,           ftInteger,  4,   true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FATTACHMENTXTAB_ATTACHMENT, ftString,   255, false, false, false, 0, 0, L"AttachmentNumber",            L"AttachmentNumber",            L"Attachment",   L"Name");
    Add(FRESERVATIONS,              ftUnknown,  0,   false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS", L"");
}

// ReservationCardXTab: 6 columns, 2 lookups, 2 relations.
TReservationCardXTabDef::TReservationCardXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationCardXTab");
    Add(FFK_Card,         ftInteger,  4,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FGuestNumber,     ftSmallint, 2,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    // The number of the creating log entry is part of the key. The same card can therefore be
    // recorded twice for one guest, as long as the two rows come from different log entries.
    // Without it, giving a card out again would collide with the earlier row.
    Add(FLogNumberCreate, ftInteger,  4,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    // This log number is optional, in contrast to LogNumberCreate, so a row can exist before there
    // is anything to put here. It stays outside the key, which allows it to be filled in later
    // without changing the identity of the row.
    Add(FLogNumberDelete, ftInteger,  4,  false, false, false, 0, 0, L"",                            L"",                            L"",             L"");
    Add(FNote,            ftString,   50, false, true,  false, 0, 0, L"",                            L"",                            L"",             L"");
    Add(FReferenceNumber, ftInteger,  4,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FCARDXTAB_CARD,   ftUnknown,  0,  false, false, false, 0, 0, L"FK_Card",                     L"PK_Card",                     L"Card",         L"");
    // The entry with the digit 1 shows the log text for LogNumberCreate, and the plain LOGQUORVEL
    // entry below shows the one for LogNumberDelete. Both read Text from the same table, so mixing
    // them up gives a believable text for the wrong event. The second has nothing to show while
    // LogNumberDelete is null.
    Add(FLOGQUORVEL1,     ftMemo,     16, false, false, false, 0, 0, L"LogNumberCreate",             L"LogNumber",                   L"LogQuorvel",   L"Text");
    Add(FLOGQUORVEL,      ftMemo,     16, false, false, false, 0, 0, L"LogNumberDelete",             L"LogNumber",                   L"LogQuorvel",   L"Text");
    Add(FRESERVATIONS,    ftUnknown,  0,  false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS", L"");
}

// ReservationCheckList: 2 columns, 1 lookup, 1 relation.
TReservationCheckListDef::TReservationCheckListDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationCheckList");
    // The check item and the reservation form the key, and there is no column for a state or a
    // time. What a row says is that the item and the reservation belong together; code that needs
    // more than that has no place for it here.
    Add(FFK_CheckItem,    ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",                L"",                L"");
    Add(FReferenceNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",                L"",                L"");
    Add(FCHECKITEM,       ftString,  40, false, false, false, 0, 0, L"FK_CheckItem",    L"PK_CheckItem",    L"CheckItem",       L"Name");
    // The relation goes to RESERVATIONMAIN by reference number alone. The list belongs to the
    // reservation as a whole, and it cannot hold different items for two guests of the same
    // reservation.
    Add(FRESERVATIONMAIN, ftUnknown, 0,  false, false, false, 0, 0, L"ReferenceNumber", L"REFERENCENUMBER", L"RESERVATIONMAIN", L"");
}

// ReservationConferenceLine: 37 columns, 2 lookups, 7 relations.
TReservationConferenceLineDef::TReservationConferenceLineDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationConferenceLine");
    Add(FAdults,                                   ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FAllocationLocked,                         ftBoolean,  1,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // Dates and times in this table are text of eight characters. A date written as eight digits
    // fits, but one with separators and a four-digit year needs ten. Text sorts by character, so
    // date order comes out right only if the year is written first, then month and day.
    Add(FArrivalDate,                              ftString,   8,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FArrivalTime,                              ftString,   8,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FBookedConferenceRoomTypeNumber,           ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FChairNumber,                              ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FChildren1,                                ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FChildren2,                                ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FConferenceRoomNumber,                     ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // The setup number is matched against ConferenceRoomTableNumber in CONFERENCEROOMTABLES, as
    // the lookup below shows. The names differ, and only that entry tells which table the number
    // belongs to.
    Add(FConferenceRoomSetupNumber,                ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FDepartureDate,                            ftString,   8,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FDepartureTime,                            ftString,   8,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FFK_ChargeDepartment,                      ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FFK_HallLineLinkNumber,                    ftInteger,  4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // This table calls the guest column GuestNo, while RESERVATIONS and the cross tables use
    // GuestNumber. It is optional here, as is ReferenceNumber, so a line can be stored without a
    // reservation, and the RESERVATIONS relation then finds nothing.
    Add(FGuestNo,                                  ftSmallint, 2,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FHallLinkNumber,                           ftInteger,  4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FHallSchedulerNote,                        ftString,   100,  false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // Several columns in this table hold line or link numbers without a link entry, among them
    // LinkLineNumber, FK_HallLineLinkNumber, HallLinkNumber and RebookedUnderLineNumber. They are
    // not found by walking the relations below, so deleting or renumbering a line calls for a
    // separate look at them.
    Add(FLinkLineNumber,                           ftInteger,  4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FMeetingSecret,                            ftBoolean,  1,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FNumberOfRooms,                            ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FPackageNumber,                            ftInteger,  4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FPlenum,                                   ftBoolean,  1,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FPrice,                                    ftFMTBcd,   4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // PriceOverWritten is a small integer here, while the similarly named column in
    // ReservationRoomline is a Boolean. Code shared between the two kinds of line has to convert,
    // and should not assume that this one holds only 0 and 1.
    Add(FPriceOverWritten,                         ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FProductNoteNumber,                        ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FProductNumber,                            ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FRebookedUnderLineNumber,                  ftInteger,  4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FReferenceNumber,                          ftInteger,  4,    false, false, false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // The line number is the only required column, and it is not a counter, so the caller has to
    // supply it. Everything else on a line may be null, including the product, the room, the dates
    // and the price.
    Add(FReservationConfLineNumber,                ftInteger,  4,    true,  false, true,  0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FSchemePattern,                            ftSmallint, 1,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FSchemeWeekDays,                           ftString,   10,   false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FScreenLine,                               ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FSmoker,                                   ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FTableBooking,                             ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    // The setup note is an ftString of 8000 and not a memo, so longer text does not fit. It is far
    // larger than HallSchedulerNote at 100, and a text moved from one to the other may have to be
    // cut.
    Add(FTableSetupNote,                           ftString,   8000, false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FTableStatus,                              ftSmallint, 2,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FTotalPrice,                               ftFMTBcd,   4,    false, true,  false, 0, 0, L"",                               L"",                            L"",                                         L"");
    Add(FCONFERENCEROOMS,                          ftUnknown,  0,    false, false, false, 0, 0, L"ConferenceRoomNumber",           L"ConferenceRoomNumber",        L"CONFERENCEROOMS",                          L"");
    // This is a lookup because Text is named as its result, and so it has a type and size, unlike
    // the CONFERENCEROOMS relation above. The value describes the setup chosen for the line and
    // does not depend on which room is assigned.
    Add(FCONFERENCEROOMTABLES1,                    ftString,   50,   false, false, false, 0, 0, L"ConferenceRoomSetupNumber",      L"ConferenceRoomTableNumber",   L"CONFERENCEROOMTABLES",                     L"Text");
    Add(FCONFERENCEROOMTYPES,                      ftString,   50,   false, false, false, 0, 0, L"BookedConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",    L"CONFERENCEROOMTYPES",                      L"Text");
    Add(FNOTES,                                    ftUnknown,  0,    false, false, false, 0, 0, L"ProductNoteNumber",              L"NoteNumber",                  L"Notes",                                    L"");
    Add(FPRODUCTS,                                 ftUnknown,  0,    false, false, false, 0, 0, L"ProductNumber",                  L"ProductNumber",               L"Products",                                 L"");
    // The guest part pairs GuestNo with GuestNumber, which works because the lists are matched by
    // position and not by name. With reference 1200 and guest 3 the line belongs to that one
    // guest. Further guests are reached through ReservationMeetingXTab below.
    Add(FRESERVATIONS,                             ftUnknown,  0,    false, false, false, 0, 0, L"ReferenceNumber;GuestNo",        L"ReferenceNumber;GuestNumber", L"RESERVATIONS",                             L"");
    Add(FArrangementReservationConferenceLineXtab, ftUnknown,  0,    false, false, false, 0, 0, L"ReservationConfLineNumber",      L"ReservationConfLineNumber",   L"ArrangementReservationConferenceLineXtab", L"");
    // The far key is RestaurantReservationNumber, so the number of a conference line is stored
    // there under another name. A search for ReservationConfLineNumber alone would miss this use.
    Add(FFolioRestResTableChairsXTab,              ftUnknown,  0,    false, false, false, 0, 0, L"ReservationConfLineNumber",      L"RestaurantReservationNumber", L"FolioRestResTableChairsXTab",              L"");
    Add(FReservationMeetingXTab,                   ftUnknown,  0,    false, false, false, 0, 0, L"ReservationConfLineNumber",      L"ReservationConfLineNumber",   L"ReservationMeetingXTab",                   L"");
}

// ReservationFollowUpXTab: 3 columns, 2 relations.
TReservationFollowUpXTabDef::TReservationFollowUpXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationFollowUpXTab");
    // The key consists of the follow-up, the guest and the reservation, so one follow-up can be
    // tied to several guests and one guest to several follow-ups. Nothing else is stored, and any
    // details have to come from the FollowUp row.
    Add(FFollowUpNumber,                        ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FGuestNumber,                           ftSmallint, 2, true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FReferenceNumber,                       ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FFOLLOWUPXTAB_FOLLOWUP,                 ftUnknown,  0, false, false, false, 0, 0, L"FollowUpNumber",              L"FollowUpNumber",              L"FollowUp",     L"");
    Add(FRESERVATIONSFOLLOWUPTABX_RESERVATIONS, ftUnknown,  0, false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS", L"");
}

// ReservationMain: 8 columns, 1 lookup, 3 relations.
TReservationMainDef::TReservationMainDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationMain");
    Add(FAllotmentNumber,      ftInteger,  4,  false, false, false, 0, 0, L"",                L"",                L"",                     L"");
    Add(FCancellationNumber,   ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    // The project code is optional and has the same type and size as PK_ProjectCode in
    // ProjectCodes. The entry there named RESERVATIONMAIN is the other end of this connection.
    // Clearing the number detaches the reservation without removing either row.
    Add(FFK_ProjectCode,       ftSmallint, 2,  false, false, false, 0, 0, L"",                L"",                L"",                     L"");
    Add(FHOTELNUMBER,          ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    Add(FOriginType,           ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    // The reference number is the whole key here and has to be supplied by the caller. Elsewhere
    // it needs a guest number beside it to identify a RESERVATIONS row. This row is thus the
    // common parent, and the guests of one reservation share its number.
    Add(FREFERENCENUMBER,      ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",                     L"");
    Add(FReservationType,      ftSmallint, 1,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    Add(FStaffID,              ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                L"",                     L"");
    // The allotment number is optional, and the lookup shows the allotment's Name when there is
    // one. Code that shows reservations should be ready for an empty name, which does not mean
    // that the reservation is incomplete.
    Add(FALLOTMENTS,           ftString,   50, false, false, false, 0, 0, L"AllotmentNumber", L"AllotmentNumber", L"ALLOTMENTS",           L"Name");
    Add(FPROJECTCODES,         ftUnknown,  0,  false, false, false, 0, 0, L"FK_ProjectCode",  L"PK_ProjectCode",  L"ProjectCodes",         L"");
    Add(FReservationCheckList, ftUnknown,  0,  false, false, false, 0, 0, L"REFERENCENUMBER", L"ReferenceNumber", L"ReservationCheckList", L"");
    // Only the reference number is matched, without a guest number, so this relation can return
    // several rows. Reservation 1200 with guests 1, 2 and 3 gives three. Code that expects one
    // guest has to add the guest number itself.
    Add(FRESERVATIONS,         ftUnknown,  0,  false, false, false, 0, 0, L"REFERENCENUMBER", L"ReferenceNumber", L"RESERVATIONS",         L"");
}

// ReservationMeetingXTab: 10 columns, 2 relations.
TReservationMeetingXTabDef::TReservationMeetingXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationMeetingXTab");
    // Adults, Children and Children2 stand beside PaysAdults, PaysChildren and PaysChildren2, so
    // the people counted and the people paid for are held separately for each guest row. All six
    // are optional, and a null in a sum makes the result null in SQL unless it is replaced first.
    Add(FAdults,                    ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    // This column is called Children, while the conference line and the room line have Children1
    // beside their Children2. Code that copies counts between them has to map the names by hand.
    Add(FChildren,                  ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FChildren2,                 ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FGuestNumber,               ftSmallint, 2, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FIsProductPassed,           ftBoolean,  1, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysAdults,                ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysChildren,              ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FPaysChildren2,             ftSmallint, 2, false, true,  false, 0, 0, L"",                            L"",                            L"",                          L"");
    Add(FReferenceNumber,           ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FReservationConfLineNumber, ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",                          L"");
    Add(FRESERVATIONCONFERENCELINE, ftUnknown,  0, false, false, false, 0, 0, L"ReservationConfLineNumber",   L"ReservationConfLineNumber",   L"RESERVATIONCONFERENCELINE", L"");
    Add(FRESERVATIONS,              ftUnknown,  0, false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS",              L"");
}

// ReservationNotes: 7 columns, 1 relation.
TReservationNotesDef::TReservationNotesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationNotes");
    Add(FDateStamp,       ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                            L"",             L"");
    // Departments and Lists are short texts, 37 and 30 characters, and not links to other tables.
    // How the values are packed into them is not fixed by this definition, so a change in length
    // has to be checked against the code that writes and reads them.
    Add(FDepartments,     ftString,    37, false, true,  false, 0, 0, L"",                            L"",                            L"",             L"");
    Add(FGuestNumber,     ftSmallint,  2,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FLists,           ftString,    30, false, true,  false, 0, 0, L"",                            L"",                            L"",             L"");
    // The note page is part of the key, which lets one guest have several notes. The relation to
    // RESERVATIONS uses only the reference and guest numbers, so pages 1 and 2 of the same guest
    // both lead to the same row. Code that adds a note has to choose a page that is still free.
    Add(FNotePage,        ftSmallint,  1,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FReferenceNumber, ftInteger,   4,  true,  false, true,  0, 0, L"",                            L"",                            L"",             L"");
    Add(FText,            ftMemo,      16, false, true,  false, 0, 0, L"",                            L"",                            L"",             L"");
    Add(FRESERVATIONS,    ftUnknown,   0,  false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS", L"");
}

// ReservationReservationXtab: 2 columns.
TReservationReservationXtabDef::TReservationReservationXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationReservationXtab");
    // Both columns hold reference numbers and both are in the key. The second is marked Sub, so
    // the order matters: 1200 with 1300 is another row than 1300 with 1200. There are no link
    // entries, and code that follows the connection has to query ReservationMain by number itself.
    Add(FFK_ReferenceNumber,    ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FFK_ReferenceNumberSub, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// ReservationRoomline: 42 columns, 2 lookups, 3 relations.
TReservationRoomlineDef::TReservationRoomlineDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationRoomline");
    Add(FAdults,                   ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FAllocationLocked,         ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The arrival and departure dates are required here, although they are optional on a
    // conference line. They are text of eight characters in both tables, so the number of nights
    // cannot be had by subtraction until they are converted.
    Add(FArrivalDate,              ftString,   8,  true,  true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The times on a room line have five characters, against eight on a conference line. A value
    // with seconds, such as 14:00:00, fits there but not here, which matters when a time is copied
    // between them.
    Add(FArrivalTime,              ftString,   5,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FBOOKEDSUBTYPE,            ftString,   10, false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FBookedTypeNumber,         ftInteger,  4,  false, false, false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FChildren1,                ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FChildren2,                ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FDay2,                     ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FDay3,                     ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FDay4,                     ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FDepartureDate,            ftString,   8,  true,  true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FDepartureTime,            ftString,   5,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The FirstPrice columns are ftCurrency, while Price and the TotalPrice columns are ftFMTBcd.
    // In the VCL the first works with floating point and the second with exact decimals. A total
    // built from these prices should be rounded before it is compared with a stored total.
    Add(FFirstPrice1,              ftCurrency, 4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FFirstPrice2,              ftCurrency, 4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FFirstPrice3,              ftCurrency, 4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FFirstPrice4,              ftCurrency, 4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The line number is the key and has to be supplied. The table has no reference or guest
    // number of its own, so a room line is tied to its guests only through
    // ReservationRoomLineXTab. A line stored without a row there cannot be reached from a
    // reservation by these relations.
    Add(FLINENUMBER,               ftInteger,  4,  true,  false, true,  0, 0, L"",                 L"",               L"",                         L"");
    Add(FNameListCreateFlag,       ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FNameListSetting,          ftSmallint, 1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FNumberOfRooms,            ftSmallint, 2,  true,  true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FPrice,                    ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The overwritten flags go with the four prices, and the first one has no digit:
    // PriceOverwritten, then PriceOverwritten2 to 4. The product numbers are named the same way,
    // while FirstPrice, TotalPrice and SplitBillNumber use 1 to 4. Code that builds names in a
    // loop has to treat the first of a set separately.
    Add(FPriceOverwritten,         ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FPriceOverwritten2,        ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FPriceOverwritten3,        ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FPriceOverwritten4,        ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FProductNumber,            ftInteger,  4,  false, false, false, 0, 0, L"",                 L"",               L"",                         L"");
    // Only ProductNumber has a relation to Products. ProductNumber2 to 4 are plain visible
    // numbers, so following the PRODUCTS entry gives the first product and not the others. A check
    // for whether a product is still in use has to look at all four columns.
    Add(FProductNumber2,           ftInteger,  4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FProductNumber3,           ftInteger,  4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FProductNumber4,           ftInteger,  4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FRebookedUnderLineNumber,  ftInteger,  4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // The room is optional while NumberOfRooms and the dates are required, so a line can be stored
    // before a room is chosen. BookedTypeNumber is held separately, and the type that was booked
    // need not be that of the room assigned later.
    Add(FRoomNumber,               ftInteger,  4,  false, false, false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FScreenLine,               ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FSplitBillNumber1,         ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FSplitBillNumber2,         ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FSplitBillNumber3,         ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FSplitBillNumber4,         ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    // TotalPrice stands beside TotalPrice1 to 4, and the definition does not calculate it from
    // them. Code that changes one of the four has to update the overall amount itself if the two
    // are meant to agree.
    Add(FTotalPrice,               ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FTotalPrice1,              ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FTotalPrice2,              ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FTotalPrice3,              ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FTotalPrice4,              ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",               L"",                         L"");
    Add(FPRODUCTS,                 ftUnknown,  0,  false, false, false, 0, 0, L"ProductNumber",    L"ProductNumber",  L"Products",                 L"");
    // This lookup returns an integer, the Number of the room, and not text as most lookups do.
    // RoomNumber is the internal key used for the search and Number is the value shown, so the two
    // should not be confused although both are integers.
    Add(FROOMS,                    ftInteger,  4,  false, false, false, 0, 0, L"RoomNumber",       L"RoomNumber",     L"ROOMS",                    L"Number");
    Add(FROOMTYPES,                ftString,   10, false, false, false, 0, 0, L"BookedTypeNumber", L"RoomTypeNumber", L"ROOMTYPES",                L"Type");
    Add(FReservationRoomLinePayTV, ftUnknown,  0,  false, false, false, 0, 0, L"LINENUMBER",       L"FK_RoomLine",    L"ReservationRoomLinePayTV", L"");
    // This relation leads to the cross table and not to RESERVATIONS itself, so reaching the
    // guests of a line takes two steps: LINENUMBER to the cross table, then its reference and
    // guest numbers to RESERVATIONS.
    Add(FRESERVATIONROOMLINEXTAB,  ftUnknown,  0,  false, false, false, 0, 0, L"LINENUMBER",       L"LINENUMBER",     L"RESERVATIONROOMLINEXTAB",  L"");
}

// ReservationRoomLinePayTV: 4 columns, 1 relation.
TReservationRoomLinePayTVDef::TReservationRoomLinePayTVDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationRoomLinePayTV");
    // Charge and Watchable are both optional Booleans, so each has three states: true, false and
    // null. They are independent, and a type can be watchable with or without a charge. Code has
    // to decide how to read a null before it acts on either.
    Add(FCharge,                                           ftBoolean,  1, false, true,  false, 0, 0, L"",            L"",           L"",                    L"");
    Add(FFK_RoomLine,                                      ftInteger,  4, true,  false, true,  0, 0, L"",            L"",           L"",                    L"");
    Add(FType,                                             ftSmallint, 1, true,  false, true,  0, 0, L"",            L"",           L"",                    L"");
    Add(FWatchable,                                        ftBoolean,  1, false, true,  false, 0, 0, L"",            L"",           L"",                    L"");
    // The far key is LINENUMBER, while this table calls the same number FK_RoomLine. It is the
    // reverse of the FReservationRoomLinePayTV entry in ReservationRoomline, and both have to
    // change if either column is renamed.
    Add(FRESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE, ftUnknown,  0, false, false, false, 0, 0, L"FK_RoomLine", L"LINENUMBER", L"RESERVATIONROOMLINE", L"");
}

// ReservationRoomLineXTab: 3 columns, 2 relations.
TReservationRoomLineXTabDef::TReservationRoomLineXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ReservationRoomLineXTab");
    Add(FGuestNumber,                                 ftSmallint, 2, true,  false, true,  0, 0, L"",                            L"",                            L"",                    L"");
    Add(FLINENUMBER,                                  ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",                    L"");
    Add(FReferenceNumber,                             ftInteger,  4, true,  false, true,  0, 0, L"",                            L"",                            L"",                    L"");
    Add(FRESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE, ftUnknown,  0, false, false, false, 0, 0, L"LINENUMBER",                  L"LINENUMBER",                  L"RESERVATIONROOMLINE", L"");
    // The two-part key picks out a single guest, and the entry above picks out the room line by
    // its number alone. Deleting a row here separates that guest from the line and leaves both in
    // place, so a line whose last row is removed stays behind without a guest.
    Add(FRESERVATIONS,                                ftUnknown,  0, false, false, false, 0, 0, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS",        L"");
}
