// Table definitions ObjectHotelXTab to Products.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// ObjectHotelXTab: 4 columns.
TObjectHotelXTabDef::TObjectHotelXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The base constructor has finished before this body runs, so SetTableName and the Add calls
    // work on a constructed TTableDef. The first argument of Add is an identifier, so an
    // undeclared column stops the build. Table and key names are string literals and compile even
    // when misspelled, so check them by hand against the definition of the other table.
    SetTableName(L"ObjectHotelXTab");
    // Four empty strings at the end make this a plain column: there is no other table to reach and
    // no result field to fetch. It is optional and outside the key, so two rows cannot be told
    // apart by the group number alone.
    Add(FHotelGroupNumber, ftSmallint, 2, false, true,  false, 0, 0, L"", L"", L"", L"");
    // HotelNumber and ObjectNumber share the key flag, so the key is the pair. Hotel 1 with object
    // 5 and hotel 2 with object 5 are two rows, while a second row for hotel 1 with object 5 would
    // repeat a key.
    Add(FHotelNumber,      ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FObjectNumber,     ftSmallint, 2, true,  false, true,  0, 0, L"", L"", L"", L"");
    // The size is 1 although the type is ftSmallint, as on the lines above with size 2. The size
    // is therefore stated per column and cannot be worked out from the type. Type is required but
    // not in the key, so one hotel and object pair has one type.
    Add(FType,             ftSmallint, 1, true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// OnlineBookType: 3 columns, 5 relations.
TOnlineBookTypeDef::TOnlineBookTypeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Plain columns are added first and the ftUnknown entries follow, so the column a relation
    // starts from has already been added when the relation is. Keep new columns above the first
    // relation to preserve that order.
    SetTableName(L"OnlineBookType");
    Add(FName,                                       ftString,  50, true,  true,  false, 0, 0, L"",                     L"",                         L"",                          L"");
    // Number is a visible, required value that users can see, but it is not the key. The relations
    // below start from OnLineBookTypeNumber, so joining another table on Number would match the
    // wrong rows.
    Add(FNumber,                                     ftInteger, 4,  true,  true,  false, 0, 0, L"",                     L"",                         L"",                          L"");
    // An auto-increment value comes from the database, which is why this key is not marked
    // required while the integer keys of the cross tables are. Note the capital L in OnLine: the
    // relations below repeat this spelling for their own side.
    Add(FOnLineBookTypeNumber,                       ftAutoInc, 4,  false, false, true,  0, 0, L"",                     L"",                         L"",                          L"");
    // A relation holds no value itself, hence ftUnknown and size 0, and the empty result field
    // means it leads to rows and not to one value. For book type 7 it stands for the
    // OnlineBookTypeHallXTab rows whose OnlineBookTypeNumber is 7.
    Add(FOnlineBookTypeHallXTab,                     ftUnknown, 0,  false, false, false, 0, 0, L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeHallXTab",    L"");
    Add(FOnlineBookTypeProductXTab,                  ftUnknown, 0,  false, false, false, 0, 0, L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeProductXTab", L"");
    Add(FOnlineBookTypeWareXTab,                     ftUnknown, 0,  false, false, false, 0, 0, L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeWareXTab",    L"");
    // OnlineBookTypeXTab is reached twice because both of its columns hold book type numbers. For
    // a row with number 3 and link number 8, book type 8 finds it through this entry and book type
    // 3 through the next one. Swapping the key names would reverse the direction of the link.
    Add(FOnlineBookTypeXTabOnlineBookTypeLinkNumber, ftUnknown, 0,  false, false, false, 0, 0, L"OnLineBookTypeNumber", L"OnlineBookTypeLinkNumber", L"OnlineBookTypeXTab",        L"");
    Add(FOnlineBookTypeXTab,                         ftUnknown, 0,  false, false, false, 0, 0, L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeXTab",        L"");
}

// OnlineBookTypeHallXTab: 2 columns, 2 relations.
TOnlineBookTypeHallXTabDef::TOnlineBookTypeHallXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineBookTypeHallXTab");
    // Hall and book type form the key together, so a hall can have several book types and a book
    // type several halls, but each combination is stored once.
    Add(FHallNumber,                            ftInteger, 4, true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    Add(FOnlineBookTypeNumber,                  ftInteger, 4, true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    // The two sides use different column names: HallNumber here is matched with
    // ConferenceRoomNumber there. HallNumber 4 leads to the conference room whose
    // ConferenceRoomNumber is 4.
    Add(FCONFERENCEROOMS,                       ftUnknown, 0, false, false, false, 0, 0, L"HallNumber",           L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
    // This is the way back from the cross table to its book type, the reverse of the
    // FOnlineBookTypeHallXTab entry in OnlineBookType. Renaming a key column means changing the
    // strings in both definitions.
    Add(FONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE, ftUnknown, 0, false, false, false, 0, 0, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType",  L"");
}

// OnlineBookTypeProductXTab: 2 columns, 2 relations.
TOnlineBookTypeProductXTabDef::TOnlineBookTypeProductXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineBookTypeProductXTab");
    // Both numbers are required and in the key, and there is no further column, so a row says no
    // more than that the two belong together. Changing a link means replacing the row's key.
    Add(FOnlineBookTypeNumber,                     ftInteger, 4, true,  false, true,  0, 0, L"",                     L"",                     L"",               L"");
    Add(FProductNumber,                            ftInteger, 4, true,  false, true,  0, 0, L"",                     L"",                     L"",               L"");
    Add(FONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE, ftUnknown, 0, false, false, false, 0, 0, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType", L"");
    // Both sides are called ProductNumber here. Products holds the opposite entry,
    // FOnlineBookTypeProductXTab, which starts from the same column and leads back to this table.
    Add(FPRODUCTS,                                 ftUnknown, 0, false, false, false, 0, 0, L"ProductNumber",        L"ProductNumber",        L"Products",       L"");
}

// OnlineBookTypeWareXTab: 2 columns, 1 lookup, 1 relation.
TOnlineBookTypeWareXTabDef::TOnlineBookTypeWareXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineBookTypeWareXTab");
    Add(FOnlineBookTypeNumber,                  ftInteger, 4,  true,  false, true,  0, 0, L"",                     L"",                     L"",               L"");
    // The ware number is hidden, and the lookup further down fetches a name for it. It stays the
    // stored value: a change of ware is written here and not to the lookup entry.
    Add(FWareNumber,                            ftInteger, 4,  true,  false, true,  0, 0, L"",                     L"",                     L"",               L"");
    // This entry stays a relation with ftUnknown because it leads to the whole book type row. The
    // ware entry below it names a result field and so has a real type and size.
    Add(FONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE, ftUnknown, 0,  false, false, false, 0, 0, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType", L"");
    // A lookup differs from a relation by its result field: WareNumber 12 fetches the Warename of
    // the Ware row with number 12. The type and the size of 50 describe the fetched name and not
    // the number, so they have to follow Warename if that column changes.
    Add(FWAREXTAB_WARE,                         ftString,  50, false, false, false, 0, 0, L"WareNumber",           L"WareNumber",           L"Ware",           L"Warename");
}

// OnlineBookTypeXTab: 2 columns, 2 relations.
TOnlineBookTypeXTabDef::TOnlineBookTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineBookTypeXTab");
    // The table links book types to each other, so both key columns draw from the same set of
    // numbers. The pair is ordered: link 8 with number 3 and link 3 with number 8 are two
    // different keys.
    Add(FOnlineBookTypeLinkNumber,           ftInteger, 4, true,  false, true,  0, 0, L"",                         L"",                     L"",               L"");
    Add(FOnlineBookTypeNumber,               ftInteger, 4, true,  false, true,  0, 0, L"",                         L"",                     L"",               L"");
    // The two relations to OnlineBookType differ in the column they start from. The one ending in
    // 1 follows OnlineBookTypeLinkNumber, and the one without a digit follows
    // OnlineBookTypeNumber. Mixing them up still compiles and returns the other end of the link.
    Add(FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1, ftUnknown, 0, false, false, false, 0, 0, L"OnlineBookTypeLinkNumber", L"OnLineBookTypeNumber", L"OnlineBookType", L"");
    Add(FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE,  ftUnknown, 0, false, false, false, 0, 0, L"OnlineBookTypeNumber",     L"OnLineBookTypeNumber", L"OnlineBookType", L"");
}

// OnlineReservationStatus: 3 columns.
TOnlineReservationStatusDef::TOnlineReservationStatusDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineReservationStatus");
    // BookTime is required but not in the key, so a guest and reference pair has a single time. A
    // later booking under the same pair can only replace it.
    Add(FBookTime,        ftTimeStamp, 8, true, true,  false, 0, 0, L"", L"", L"", L"");
    // GuestNumber and ReferenceNumber together identify a row. Neither is generated, so both have
    // to be known before a row can be added. No relation is defined from either number.
    Add(FGuestNumber,     ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber, ftInteger,   4, true, false, true,  0, 0, L"", L"", L"", L"");
}

// OnlineRoomTypes: 10 columns, 1 lookup, 3 relations.
TOnlineRoomTypesDef::TOnlineRoomTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineRoomTypes");
    // The default and maximum counts are all optional, so a reader has to cope with an empty value
    // as well as with 0. They share size 1, whereas the integer columns further down use 4.
    Add(FDefAdultPax,               ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    Add(FDefChildren1Pax,           ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    Add(FDefChildren2Pax,           ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    Add(FMaxAdultPax,               ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    Add(FMaxChildren1Pax,           ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    Add(FMaxChildren2Pax,           ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    // The total is a column of its own. Nothing in the definition ties it to the three maxima
    // above: with maxima of 2, 2 and 1 it may hold 3 just as well as 5, so it cannot be replaced
    // by their sum.
    Add(FMaxPaxTotal,               ftSmallint, 1,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    // The value is generated when a row is added. The image, translation and yield rows refer to
    // it, so the online room type has to exist before rows can be added under it.
    Add(FOnlineRoomTypeNumber,      ftAutoInc,  4,  false, false, true,  0, 0, L"",                     L"",                     L"",                          L"");
    // RoomTypeNumber is optional and outside the key. A row without it has nothing for the
    // ROOMTYPES lookup to match, and several online room types may point to the same room type.
    Add(FRoomTypeNumber,            ftInteger,  4,  false, false, false, 0, 0, L"",                     L"",                     L"",                          L"");
    // This is a stored column with its own values. It has nothing to do with the sort argument of
    // Add, which is 0 here as for the other entries.
    Add(FSortNumber,                ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                          L"");
    // The lookup turns RoomTypeNumber into the Type text of ROOMTYPES. The size of 10 is that of
    // the fetched text, and PacketItem_NewRoomTypeXTab repeats the same type and size for the same
    // field, so change them together.
    Add(FROOMTYPES_ROOMTYPES,       ftString,   10, false, false, false, 0, 0, L"RoomTypeNumber",       L"RoomTypeNumber",       L"ROOMTYPES",                 L"Type");
    // From here the entries go to tables that carry OnlineRoomTypeNumber, so one room type can
    // lead to several rows. The lookup above goes the other way, from a number stored here to the
    // row it names.
    Add(FOnlineRoomTypesImagesXTab, ftUnknown,  0,  false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypesImagesXTab", L"");
    Add(FOnlineRoomTypesTranslated, ftUnknown,  0,  false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypesTranslated", L"");
    Add(FYieldOnlineRoomTypesXTab,  ftUnknown,  0,  false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"YieldOnlineRoomTypesXTab",  L"");
}

// OnlineRoomTypesImagesXTab: 2 columns, 1 relation.
TOnlineRoomTypesImagesXTabDef::TOnlineRoomTypesImagesXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineRoomTypesImagesXTab");
    // The image name is part of the key, so renaming an image changes the key of the row. The same
    // name may be used for several room types, but once for each of them.
    Add(FImageName,                             ftString,  255, true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    // This is a plain ftInteger and not ftAutoInc, because the number is generated in
    // OnlineRoomTypes and only copied here. It is required for the same reason: nothing fills it
    // in by itself.
    Add(FOnlineRoomTypeNumber,                  ftInteger, 4,   true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    // The relation leads back to the owning row and is the counterpart of
    // FOnlineRoomTypesImagesXTab in OnlineRoomTypes. Both sides use the same column name, so the
    // two key arguments are equal.
    Add(FONLINEROOMTYPESIMAGES_ONLINEROOMTYPES, ftUnknown, 0,   false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes", L"");
}

// OnlineRoomTypesTranslated: 4 columns, 1 lookup, 1 relation.
TOnlineRoomTypesTranslatedDef::TOnlineRoomTypesTranslatedDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineRoomTypesTranslated");
    // Country and online room type make up the key, so there is one text per country for a room
    // type. A second text for the same country has to overwrite the first.
    Add(FCountryNumber,                             ftInteger, 4,    true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    // Description may be up to 2000 characters and Text up to 100. Both are optional, so a
    // translation row can exist with either or both empty, and a reader should not take the row's
    // presence as proof of a text.
    Add(FDescription,                               ftString,  2000, false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FOnlineRoomTypeNumber,                      ftInteger, 4,    true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    Add(FText,                                      ftString,  100,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    // CountryNumber is exchanged for CountryName. The size of 30 belongs to the name in Countries,
    // and Products fetches the same field with the same size.
    Add(FCOUNTRIES,                                 ftString,  30,   false, false, false, 0, 0, L"CountryNumber",        L"CountryNumber",        L"Countries",       L"CountryName");
    Add(FONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES, ftUnknown, 0,    false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes", L"");
}

// OnlineWareDelivery: 6 columns.
TOnlineWareDeliveryDef::TOnlineWareDeliveryDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OnlineWareDelivery");
    // The charge type is a number, and DeliveryChargeTypeText beside it is a separate optional
    // text. The definition does not link the two, so code that changes one has to decide on the
    // other as well.
    Add(FDeliveryChargeType,     ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDeliveryChargeTypeText, ftString,   200, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The pieces type has size 2 while the charge type and delivery type have 1. The three are all
    // ftSmallint, so copying a line for a new column means checking the size too.
    Add(FDeliveryPiecesType,     ftSmallint, 2,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDeliveryType,           ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FMaxPieces,              ftSmallint, 2,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // WareNumber alone is the key, so a ware has at most one delivery row and a second set of
    // rules for it needs another column in the key. No lookup to Ware is defined here, so the ware
    // name has to be fetched separately.
    Add(FWareNumber,             ftInteger,  4,   true,  false, true,  0, 0, L"", L"", L"", L"");
}

// OTARequestor: 3 columns, 1 relation.
TOTARequestorDef::TOTARequestorDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"OTARequestor");
    Add(FCompanyName, ftString,  100, false, true,  false, 0, 0, L"",            L"",            L"",            L"");
    // ID is an optional text of up to 100 characters and is not the key. RequestorID below is the
    // number that identifies the row and that CustomerOTA refers to, so the two must not be
    // exchanged.
    Add(FID,          ftString,  100, false, true,  false, 0, 0, L"",            L"",            L"",            L"");
    Add(FRequestorID, ftInteger, 4,   true,  false, true,  0, 0, L"",            L"",            L"",            L"");
    // CustomerOTA rows are found by the numeric RequestorID. Products also has a relation to
    // CustomerOTA, through ProductID, so that table can be reached from either side.
    Add(FCustomerOTA, ftUnknown, 0,   false, false, false, 0, 0, L"RequestorID", L"RequestorID", L"CustomerOTA", L"");
}

// Packet: 5 columns, 4 relations.
TPacketDef::TPacketDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Packet");
    Add(FAdjustTimeRelative,                ftBoolean,   1,   false, true,  false, 0, 0, L"",             L"",                      L"",               L"");
    Add(FDescription,                       ftString,    255, false, true,  false, 0, 0, L"",             L"",                      L"",               L"");
    // The deletion mark is a timestamp here, a number in Personel and a boolean in PointOfSales
    // and Products. A filter written for one of these tables does not carry over to the others.
    Add(FMarkAsdeleted,                     ftTimeStamp, 8,   false, true,  false, 0, 0, L"",             L"",                      L"",               L"");
    // The key is required because it is a plain integer and not an auto-increment column, so a
    // number has to be chosen before the row is added. Its name is written in capitals, and the
    // relations below use that spelling for this side.
    Add(FPACKETNUMBER,                      ftInteger,   4,   true,  false, true,  0, 0, L"",             L"",                      L"",               L"");
    Add(FText,                              ftString,    50,  false, true,  false, 0, 0, L"",             L"",                      L"",               L"");
    // PACKETNUMBER is matched with PacketNumber, so one packet leads to its items. The other table
    // is spelled PacketItem_NEW here and PacketItem_New in its own definition, so finding that
    // definition by this string has to ignore case.
    Add(FPacketItem_NEW,                    ftUnknown,   0,   false, false, false, 0, 0, L"PACKETNUMBER", L"PacketNumber",          L"PacketItem_NEW", L"");
    // ProductPrice holds three packet numbers, so three relations lead to it, one per column. If
    // packet 9 is the arrival packet of one price row and the stay packet of another, this entry
    // finds the first row and FProductPrice finds the second.
    Add(FProductPriceArrivalPacketNumber,   ftUnknown,   0,   false, false, false, 0, 0, L"PACKETNUMBER", L"ArrivalPacketNumber",   L"ProductPrice",   L"");
    Add(FProductPriceDeparturePacketNumber, ftUnknown,   0,   false, false, false, 0, 0, L"PACKETNUMBER", L"DeparturePacketNumber", L"ProductPrice",   L"");
    // The entry without a column in its name is the one for StayPacketNumber. It does not cover
    // the arrival and departure rows, so a check whether a packet is still used by a price has to
    // go through all three entries.
    Add(FProductPrice,                      ftUnknown,   0,   false, false, false, 0, 0, L"PACKETNUMBER", L"StayPacketNumber",      L"ProductPrice",   L"");
}

// PacketCalculation: 6 columns.
TPacketCalculationDef::TPacketCalculationDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PacketCalculation");
    // The definition has two numbered sets, WareNumber1 with WareText1 and WareNumber2 with
    // WareText2. MainText belongs to neither number, and all five are optional.
    Add(FMainText,                ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPacketCalculationNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"", L"", L"", L"");
    // Both ware numbers are visible and have no lookup, unlike WareNumber in PacketItem_New, which
    // is hidden behind one. The ware name is therefore not available through this definition, and
    // WareText1 is stored text that does not follow a change in Ware.
    Add(FWareNumber1,             ftInteger, 4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FWareNumber2,             ftInteger, 4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FWareText1,               ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FWareText2,               ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// PacketItem_New: 13 columns, 1 lookup, 4 relations.
TPacketItem_NewDef::TPacketItem_NewDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PacketItem_New");
    // Arrangement and ArrangementOverwrite are separate optional columns. An empty value and 0 are
    // different states, so test for empty before using the number.
    Add(FArrangement,                  ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FArrangementOverwrite,         ftSmallint, 2,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FDebType,                      ftInteger,  4,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FDepartmentServiceOverwrite,   ftString,   32, false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    // The time is text of up to five characters and not a timestamp, the same as Time further
    // down. Comparing it with StartTime or EndTime in Products needs a conversion first.
    Add(FDepartureTime,                ftString,   5,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    // The item has a number of its own, independent of the packet. The department, room type and
    // arrangement tables refer to this number alone, so an item can be moved to another packet
    // without touching them.
    Add(FPacketItemNumber,             ftInteger,  4,  true,  false, true,  0, 0, L"",                 L"",                 L"",                             L"");
    // The packet number is required but not in the key. Each item belongs to one packet, and many
    // items may carry the same number.
    Add(FPacketNumber,                 ftInteger,  4,  true,  false, false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FPostForfait,                  ftBoolean,  1,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    // ftFMTBcd is a decimal type, so an amount such as 0.10 is held exactly and not as a binary
    // fraction. The column is optional, and an empty price is not the same as a price of 0.
    Add(FPriceOverwrite,               ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    // SortNumber must be filled in, but it is not in the key. The definition therefore does not
    // stop two items of one packet from having the same number, and code that sorts by it needs a
    // second criterion for a stable order.
    Add(FSortNumber,                   ftInteger,  4,  true,  true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FTextOverwrite,                ftString,   80, false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    Add(FTime,                         ftString,   5,  false, true,  false, 0, 0, L"",                 L"",                 L"",                             L"");
    // Every item needs a ware, but the number is hidden because the Warename lookup stands in for
    // it. The same ware may occur several times in a packet, as the key does not include it.
    Add(FWareNumber,                   ftInteger,  4,  true,  false, false, 0, 0, L"",                 L"",                 L"",                             L"");
    // The relation goes from the item to its packet. PACKET and PACKETNUMBER are written in
    // capitals, while the table is set as Packet, so a search for the table by name has to ignore
    // case.
    Add(FPACKETITEM_NEW_PACKET_NEW,    ftUnknown,  0,  false, false, false, 0, 0, L"PacketNumber",     L"PACKETNUMBER",     L"PACKET",                       L"");
    // This is the same Warename lookup as in OnlineBookTypeWareXTab, with the same type and size
    // of 50. If Warename changes in Ware, both entries have to change.
    Add(FWARE,                         ftString,   50, false, false, false, 0, 0, L"WareNumber",       L"WareNumber",       L"Ware",                         L"Warename");
    // The last three entries start from PacketItemNumber and lead to rows that depend on the item.
    // Removing an item without them would leave rows whose number leads nowhere.
    Add(FArrangementRoomXtab,          ftUnknown,  0,  false, false, false, 0, 0, L"PacketItemNumber", L"PacketItemNumber", L"ArrangementRoomXtab",          L"");
    Add(FPacketItem_NewDepartmentXTab, ftUnknown,  0,  false, false, false, 0, 0, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NewDepartmentXTab", L"");
    Add(FPacketItem_NEWRoomTypeXTab,   ftUnknown,  0,  false, false, false, 0, 0, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEWRoomTypeXTab",   L"");
}

// PacketItem_NewDepartmentXTab: 3 columns, 1 lookup, 1 relation.
TPacketItem_NewDepartmentXTabDef::TPacketItem_NewDepartmentXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PacketItem_NewDepartmentXTab");
    // The column carries the FK_ prefix, while the matching column in DEPARTMENTS carries PK_. The
    // lookup below therefore needs two different key names. The size is 2, unlike the 4 of the
    // item number.
    Add(FFK_Department,                               ftSmallint, 2,  true,  false, true,  0, 0, L"",                 L"",                 L"",               L"");
    Add(FPacketItemNumber,                            ftInteger,  4,  true,  false, true,  0, 0, L"",                 L"",                 L"",               L"");
    // Type belongs to the key, so a department can be linked to the same item once for each type.
    // Item 10 with department 2 and types 0 and 1 gives two rows. A search by item and department
    // alone may therefore return more than one.
    Add(FType,                                        ftSmallint, 1,  true,  false, true,  0, 0, L"",                 L"",                 L"",               L"");
    // The department number is exchanged for its Name. PersonelDepartmentsXtab has the same lookup
    // with the same size of 50, so the two should stay in step.
    Add(FDEPARTMENTS,                                 ftString,   50, false, false, false, 0, 0, L"FK_Department",    L"PK_Department",    L"DEPARTMENTS",    L"Name");
    Add(FPACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW, ftUnknown,  0,  false, false, false, 0, 0, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEW", L"");
}

// PacketItem_NewRoomTypeXTab: 2 columns, 1 lookup, 1 relation.
TPacketItem_NewRoomTypeXTabDef::TPacketItem_NewRoomTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PacketItem_NewRoomTypeXTab");
    // Item and room type form the key, and both are required. An item can be linked to several
    // room types, but to each of them once.
    Add(FPacketItemNumber,                          ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                 L"",               L"");
    Add(FRoomTypeNumber,                            ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                 L"",               L"");
    // The relation leads back to the item, and the item's definition has the opposite entry
    // FPacketItem_NEWRoomTypeXTab. The table name is written with NEW in capitals in both places,
    // in contrast to the name set for the tables themselves.
    Add(FPACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW, ftUnknown, 0,  false, false, false, 0, 0, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEW", L"");
    // Type in ROOMTYPES is fetched by RoomTypeNumber. It is a text of up to 10 characters and not
    // related to the numeric Type columns found in other tables here.
    Add(FROOMTYPES,                                 ftString,  10, false, false, false, 0, 0, L"RoomTypeNumber",   L"RoomTypeNumber",   L"ROOMTYPES",      L"Type");
}

// PaperTraySetup: 4 columns, 1 lookup, 1 relation.
TPaperTraySetupDef::TPaperTraySetupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PaperTraySetup");
    // This column holds a printer type number in spite of its name, as the lookup below matches it
    // with PrinterTypeNumber. Values must therefore exist in PrinterTypes for a name to be found.
    Add(FDocTypeNumber, ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",                  L"",             L"");
    // The document part is in the key along with the document type and the printer. The parts of
    // one document can thus use different trays on the same printer, with one row for each part.
    Add(FDocumentPart,  ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",                  L"",             L"");
    Add(FPrinterNumber, ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",                  L"",             L"");
    // The tray is required and outside the key, so each combination of document type, part and
    // printer has exactly one tray. To change it, update the row; adding another would repeat the
    // key.
    Add(FTray,          ftSmallint, 1,  true,  true,  false, 0, 0, L"",              L"",                  L"",             L"");
    Add(FPRINTERS,      ftUnknown,  0,  false, false, false, 0, 0, L"PrinterNumber", L"PrinterNumber",     L"Printers",     L"");
    // The names on the two sides differ: DocTypeNumber 5 fetches the Name of the printer type with
    // PrinterTypeNumber 5. PrinterTypes has the reverse relation with the two names exchanged.
    Add(FPRINTERTYPES,  ftString,   30, false, false, false, 0, 0, L"DocTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name");
}

// PensionTypes: 4 columns, 1 relation.
TPensionTypesDef::TPensionTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PensionTypes");
    Add(FDescription,       ftString,  50, false, true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // The generated number is what Products stores in its PensionTypeNumber. Text and Description
    // can be changed freely, since nothing refers to them.
    Add(FPensionTypeNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",                  L"",                  L"",         L"");
    Add(FSortNumber,        ftInteger, 4,  true,  true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // Text is required while Description is optional, so Text is the one to show when a label must
    // not be missing.
    Add(FText,              ftString,  50, true,  true,  false, 0, 0, L"",                  L"",                  L"",         L"");
    // This finds the products that use the pension type. PensionTypeNumber is optional in
    // Products, so products without one are not found from any pension type.
    Add(FProducts,          ftUnknown, 0,  false, false, false, 0, 0, L"PensionTypeNumber", L"PensionTypeNumber", L"Products", L"");
}

// PersonalFollowUpXTab: 2 columns, 1 lookup, 1 relation.
TPersonalFollowUpXTabDef::TPersonalFollowUpXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonalFollowUpXTab");
    // The follow-up and the user form the key. A follow-up can be given to several people and a
    // person can have several follow-ups, but each pair is stored once.
    Add(FFollowUpNumber,        ftInteger, 4,  true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FUserIDNumber,          ftInteger, 4,  true,  false, true,  0, 0, L"",               L"",               L"",         L"");
    Add(FFOLLOWUPXTAB_FOLLOWUP, ftUnknown, 0,  false, false, false, 0, 0, L"FollowUpNumber", L"FollowUpNumber", L"FollowUp", L"");
    // The lookup fetches the LastName alone. Two people with the same last name look the same
    // through it, so code that has to tell them apart must use UserIDNumber.
    Add(FPERSONEL,              ftString,  50, false, false, false, 0, 0, L"UserIDNumber",   L"UserIDNumber",   L"PERSONEL", L"LastName");
}

// Personel: 40 columns, 10 relations.
TPersonelDef::TPersonelDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Personel");
    // This is a number of size 2 and not a boolean, and it may be empty. Code that reads it as a
    // yes or no has to settle what an empty value means.
    Add(FActivePerson,               ftSmallint,  2,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FAddress1,                   ftString,    50,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FAddress2,                   ftString,    50,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FAddress3,                   ftString,    50,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FBankAccountNumber,          ftString,    50,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FBankName,                   ftString,    30,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FCardCode,                   ftString,    1000, false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The date of birth is text of up to 8 characters, as is EmploymentDate below, whereas
    // DateOfPassword is a timestamp. Date arithmetic on either text needs a conversion, and a
    // longer date format does not fit.
    Add(FDateOfBirth,                ftString,    8,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The size is 4 although other timestamps in these definitions have 8, so the two are not
    // interchangeable when a column is copied. The value is required, as is PasswordExpireAfter,
    // so a new person needs both.
    Add(FDateOfPassword,             ftTimeStamp, 4,    true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FEMailHotel,                 ftString,    255,  false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FEMailPrivate,               ftString,    255,  false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FEmploymentDate,             ftString,    8,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FEnableTimeRegistration,     ftBoolean,   1,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FFaxNumberHotel,             ftString,    30,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FFaxNumberPrivate,           ftString,    30,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FFirstName,                  ftString,    50,   true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The FK_ prefix suggests a link, but no relation is defined for it here and the column is
    // visible. A hall name is therefore not available through this definition.
    Add(FFK_HallNumber,              ftInteger,   4,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FHomepageURL,                ftString,    255,  false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FHotels,                     ftInteger,   4,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FInPlannerSystem,            ftBoolean,   1,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FLanguageIDPrefered,         ftSmallint,  2,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // LastName is the result field of the person lookups in PersonalFollowUpXTab,
    // PersonelDepartmentsXtab, PersonnelCardXTab, PersonnelLogin and PersonnelLogInfo. They all
    // repeat the size of 50, so widening the name here means changing those entries as well.
    Add(FLastName,                   ftString,    50,   true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FLastWareGroupNumber,        ftSmallint,  2,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // This holds another user number but has no relation, so the linked person has to be looked up
    // by hand with UserIDNumber. It is optional, and an empty value means there is no one to look
    // up.
    Add(FLinkUserIDNumber,           ftInteger,   4,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // At 8000 characters this is by far the longest text of the table. Leaving it out of queries
    // that fill lists saves reading it for every person.
    Add(FMailSignature,              ftString,    8000, false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The mark is a number of size 1 and optional, unlike the required boolean in Products. A
    // filter on one value alone skips rows where the column is empty, because a comparison with
    // null is not true in SQL.
    Add(FMarkAsDeleted,              ftSmallint,  1,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FMobilePhoneNumber,          ftString,    50,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FPASSWD,                     ftString,    10,   true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FPasswordExpireAfter,        ftInteger,   4,    true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FPhoneHotel,                 ftString,    30,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FPhonePrivate,               ftString,    30,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FPlanID,                     ftSmallint,  2,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FSocialSecurityNumber,       ftString,    16,   false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FUserGroup,                  ftSmallint,  2,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The code is a text of up to 20 characters and is required, but it is not the key. The other
    // tables refer to UserIDNumber, so a code can be changed without touching them.
    Add(FUserIDCode,                 ftString,    20,   true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // Required and not generated, so a number has to be assigned before a person is added. All ten
    // relations below start from it, and changing it would cut off the rows they lead to.
    Add(FUserIDNumber,               ftInteger,   4,    true,  false, true,  0, 0, L"",             L"",                L"",                           L"");
    Add(FUserTypeNumber,             ftSmallint,  2,    true,  true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FWorkDayEnd,                 ftString,    5,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FWorkDayStart,               ftString,    5,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    Add(FZipCodeNumber,              ftInteger,   4,    false, true,  false, 0, 0, L"",             L"",                L"",                           L"");
    // The column of the other side is called FK_Personel here and has three further spellings in
    // the entries below: FK_UserIdNumber, UserIdNumber and UserIDNumber. Take the name from the
    // other table and do not copy the line above.
    Add(FCashBoxPersonelXTab,        ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"FK_Personel",     L"CashBoxPersonelXTab",        L"");
    Add(FCategoryGroupPersonnelXTab, ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"FK_UserIdNumber", L"CategoryGroupPersonnelXTab", L"");
    Add(FInvoices,                   ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIdNumber",    L"Invoices",                   L"");
    // Log rows are found by the user who is recorded in them. PersonnelCardXTab reaches the same
    // table in a different way, by LogNumber, so the two must not be confused.
    Add(FLogQuorvel,                 ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIdNumber",    L"LogQuorvel",                 L"");
    Add(FPersonalFollowUpXTab,       ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIDNumber",    L"PersonalFollowUpXTab",       L"");
    Add(FPersonelDepartmentsXtab,    ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIDNumber",    L"PersonelDepartmentsXtab",    L"");
    Add(FPersonnelCardXTab,          ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIDNumber",    L"PersonnelCardXTab",          L"");
    // Logins and log information are two tables that both use FK_UserIdNumber. A full history of a
    // person needs this entry and the next one.
    Add(FPersonnelLogin,             ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"FK_UserIdNumber", L"PersonnelLogin",             L"");
    Add(FPersonnelLogInfo,           ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"FK_UserIdNumber", L"PersonnelLogInfo",           L"");
    Add(FTitles,                     ftUnknown,   0,    false, false, false, 0, 0, L"UserIDNumber", L"UserIdNumber",    L"Titles",                     L"");
}

// PersonelAccess: 4 columns.
TPersonelAccessDef::TPersonelAccessDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonelAccess");
    // Access is required and outside the key, so there is one value for each user, area and
    // function. Changing a right means updating the row, and a missing row is a different case
    // from a row with the value 0.
    Add(FAccess,             ftSmallint, 2, true, true,  false, 0, 0, L"", L"", L"", L"");
    // The function number is part of the key together with the area and the user. User 12 can have
    // functions 1 and 2 of area 4 in two rows, so a search by user and area alone may return
    // several.
    Add(FAreaFunctionNumber, ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    Add(FAreaNumber,         ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
    // The name is spelled UserIdNumber here and UserIDNumber in Personel. No relation is defined
    // between the two tables, so a join has to name each side itself.
    Add(FUserIdNumber,       ftInteger,  4, true, false, true,  0, 0, L"", L"", L"", L"");
}

// PersonelDepartmentsXtab: 2 columns, 2 lookups.
TPersonelDepartmentsXtabDef::TPersonelDepartmentsXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonelDepartmentsXtab");
    // Department and user are the whole content of a row. A person can belong to several
    // departments, and each membership is stored once.
    Add(FFK_Department,                    ftSmallint, 2,  true,  false, true,  0, 0, L"",              L"",              L"",            L"");
    Add(FUserIDNumber,                     ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",              L"",            L"");
    // Both entries of this cross table are lookups, so a row can be shown as text directly.
    // Department 3 and user 12 become the department's Name and the person's LastName, while the
    // two numbers themselves stay hidden.
    Add(FDEPARTMENTSXTAB_DEPARTMENTS,      ftString,   50, false, false, false, 0, 0, L"FK_Department", L"PK_Department", L"DEPARTMENTS", L"Name");
    Add(FPERSONELDEPARTMENTSXTAB_PERSONEL, ftString,   50, false, false, false, 0, 0, L"UserIDNumber",  L"UserIDNumber",  L"PERSONEL",    L"LastName");
}

// PersonnelCalendar: 4 columns.
TPersonnelCalendarDef::TPersonnelCalendarDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonnelCalendar");
    // End and start are both optional and independent of each other. Nothing in the definition
    // keeps the end after the start or requires that both are given, so code that works out a
    // duration has to check for both.
    Add(FEndDateTime,             ftTimeStamp, 8, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The user number is optional and visible, and no lookup is defined for it. A calendar row can
    // therefore exist without a person.
    Add(FFK_UserIdNumber,         ftInteger,   4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The key is a generated number and not the user with a start time. The definition thus allows
    // several rows for one user that overlap or are equal, and preventing that is up to the code
    // that writes them.
    Add(FPersonnelCalendarNumber, ftAutoInc,   4, false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FStartDateTime,           ftTimeStamp, 8, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// PersonnelCardXTab: 4 columns, 3 lookups, 1 relation.
TPersonnelCardXTabDef::TPersonnelCardXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonnelCardXTab");
    // The key is the card and the user. A pair has one row and so one create and one delete
    // number, which means that giving the same card to the same person again cannot add a second
    // row.
    Add(FFK_Card,         ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",             L"",           L"");
    // The create number is required, so the log entry it refers to has to be written first and its
    // number taken from there. It is hidden, since the lookup below shows the text of the entry.
    Add(FLogNumberCreate, ftInteger, 4,  true,  false, false, 0, 0, L"",                L"",             L"",           L"");
    // Unlike the create number this one may be empty. The FLOGQUORVEL3 lookup then has no number
    // to match, so its text has to be treated as optional.
    Add(FLogNumberDelete, ftInteger, 4,  false, false, false, 0, 0, L"",                L"",             L"",           L"");
    Add(FUserIDNumber,    ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",             L"",           L"");
    // The card entry has no result field, so it is a relation to the whole Card row and not a
    // lookup, even though it stands among lookups. Its type is therefore ftUnknown.
    Add(FCARDXTAB_CARD,   ftUnknown, 0,  false, false, false, 0, 0, L"FK_Card",         L"PK_Card",      L"Card",       L"");
    // The digits do not follow the order of events: FLOGQUORVEL3 is the text for LogNumberDelete
    // and FLOGQUORVEL2 the text for LogNumberCreate. With create number 100 and delete number 250,
    // this entry fetches the Text of log row 250.
    Add(FLOGQUORVEL3,     ftMemo,    16, false, false, false, 0, 0, L"LogNumberDelete", L"LogNumber",    L"LogQuorvel", L"Text");
    // ftMemo holds text as a blob, so the size of 16 is not a limit in characters as it would be
    // for ftString. It should not be used to cut the text or to set an input length.
    Add(FLOGQUORVEL2,     ftMemo,    16, false, false, false, 0, 0, L"LogNumberCreate", L"LogNumber",    L"LogQuorvel", L"Text");
    Add(FPERSONEL,        ftString,  50, false, false, false, 0, 0, L"UserIDNumber",    L"UserIDNumber", L"PERSONEL",   L"LastName");
}

// PersonnelLogin: 4 columns, 1 lookup.
TPersonnelLoginDef::TPersonnelLoginDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonnelLogin");
    // The four columns together are the key, and there is nothing else to update in a row. Each
    // event is a new row, told apart from others of the same user by action, program part or time.
    Add(FAction,           ftSmallint,  1,  true,  false, true,  0, 0, L"",                L"",             L"",         L"");
    // The time is part of the key, so its resolution matters. Two events with the same user,
    // action and program part at the same stored time would repeat a key.
    Add(FDateStamp,        ftTimeStamp, 8,  true,  false, true,  0, 0, L"",                L"",             L"",         L"");
    Add(FFK_UserIdNumber,  ftInteger,   4,  true,  false, true,  0, 0, L"",                L"",             L"",         L"");
    Add(FProgramPart,      ftSmallint,  1,  true,  false, true,  0, 0, L"",                L"",             L"",         L"");
    // FK_UserIdNumber is matched with UserIDNumber in PERSONEL to fetch the LastName. The key
    // names differ in prefix and in the case of the letters, so both have to be given.
    Add(FPERSONELRELATION, ftString,    50, false, false, false, 0, 0, L"FK_UserIdNumber", L"UserIDNumber", L"PERSONEL", L"LastName");
}

// PersonnelLogInfo: 8 columns, 2 lookups.
TPersonnelLogInfoDef::TPersonnelLogInfoDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PersonnelLogInfo");
    // The timestamp has size 4, like DateOfPassword in Personel, while DateStamp in PersonnelLogin
    // has 8. Do not expect equal values when the times of the two tables are compared.
    Add(FCreateDate,      ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                L"",             L"",         L"");
    // The cash box is optional while the user below is required. A row without a cash box has no
    // match in the CashBox lookup, so its name stays empty.
    Add(FFK_CashBox,      ftInteger,   4,  false, false, false, 0, 0, L"",                L"",             L"",         L"");
    Add(FFK_UserIdNumber, ftInteger,   4,  true,  false, false, 0, 0, L"",                L"",             L"",         L"");
    // The row has a generated key, unlike PersonnelLogin, where user and time are part of it.
    // Several rows for the same user and time are therefore possible here.
    Add(FId,              ftAutoInc,   4,  false, false, true,  0, 0, L"",                L"",             L"",         L"");
    Add(Fpid,             ftInteger,   4,  true,  true,  false, 0, 0, L"",                L"",             L"",         L"");
    // ProgramPart has size 2 here and 1 in PersonnelLogin. When values are copied from this table
    // to the other, the smaller size sets the limit.
    Add(FProgramPart,     ftSmallint,  2,  true,  true,  false, 0, 0, L"",                L"",             L"",         L"");
    // The two columns differ in type as well as in name: this one is ftSmallint with size 2 and
    // the pid column above is ftInteger with size 4. Both are required.
    Add(Fspid,            ftSmallint,  2,  true,  true,  false, 0, 0, L"",                L"",             L"",         L"");
    Add(FTerminalName,    ftString,    50, true,  true,  false, 0, 0, L"",                L"",             L"",         L"");
    // The lookup fetches the Name of the cash box by its PK_CashBox number. It sits beside the
    // person lookup, so a row can show both texts without a further query by the caller.
    Add(FCASHBOX,         ftString,    50, false, false, false, 0, 0, L"FK_CashBox",      L"PK_CashBox",   L"CashBox",  L"Name");
    Add(FPERSONEL,        ftString,    50, false, false, false, 0, 0, L"FK_UserIdNumber", L"UserIDNumber", L"PERSONEL", L"LastName");
}

// PointOfSales: 5 columns, 3 relations.
TPointOfSalesDef::TPointOfSalesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PointOfSales");
    Add(FDescription,            ftString,   50, false, true,  false, 0, 0, L"",       L"",                  L"",                       L"");
    // The mark is an optional boolean, so it has three states: true, false and empty. In Products
    // the same mark is required and has two. A filter for rows that are not deleted should allow
    // for the empty state here.
    Add(FMarkAsDeleted,          ftBoolean,  1,  false, true,  false, 0, 0, L"",       L"",                  L"",                       L"");
    // This is the one auto-increment key here with size 2, where the others have 4. The column is
    // called NUMBER, and the tables that refer to it use the name PointOfSaleNumber.
    Add(FNUMBER,                 ftAutoInc,  2,  false, false, true,  0, 0, L"",       L"",                  L"",                       L"");
    Add(FSortNumber,             ftSmallint, 2,  false, true,  false, 0, 0, L"",       L"",                  L"",                       L"");
    Add(FText,                   ftString,   30, false, true,  false, 0, 0, L"",       L"",                  L"",                       L"");
    // NUMBER 3 is matched with PointOfSaleNumber 3 in CUSTOMER. The three relations share both key
    // names and differ in the table alone.
    Add(FCUSTOMER,               ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"PointOfSaleNumber", L"CUSTOMER",               L"");
    Add(FProductTypes,           ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"PointOfSaleNumber", L"ProductTypes",           L"");
    Add(FSegmentPointOfSaleXTab, ftUnknown,  0,  false, false, false, 0, 0, L"NUMBER", L"PointOfSaleNumber", L"SegmentPointOfSaleXTab", L"");
}

// PosProductTypesXtab: 3 columns, 1 lookup, 1 relation.
TPosProductTypesXtabDef::TPosProductTypesXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PosProductTypesXtab");
    // POS is the point of sale number under a shorter name than the PointOfSaleNumber used
    // elsewhere. It is one of three key columns, so a product type is set separately for each
    // yield and point of sale.
    Add(FPOS,                           ftSmallint, 2,  true,  false, true,  0, 0, L"",                  L"",                  L"",                      L"");
    Add(FProductTypeNumber,             ftSmallint, 2,  true,  false, true,  0, 0, L"",                  L"",                  L"",                      L"");
    Add(FYieldNumber,                   ftInteger,  4,  true,  false, true,  0, 0, L"",                  L"",                  L"",                      L"");
    // The lookup fetches the Text of the product type. Products has the same lookup with the same
    // key and the same size of 50, so a change to that text concerns both.
    Add(FPRODUCTTYPESXTAB_PRODUCTTYPES, ftString,   50, false, false, false, 0, 0, L"ProductTypeNumber", L"ProductTypeNumber", L"ProductTypes",          L"Text");
    // A key of more than one column is written as names separated by semicolons, and the names are
    // paired by position. YieldNumber 4 and POS 2 lead to the YieldPointOfSalesXtab row with those
    // two values. Both lists must have the same order and the same number of names.
    Add(FYIELDPOINTOFSALESXTAB1,        ftUnknown,  0,  false, false, false, 0, 0, L"YieldNumber;POS",   L"YieldNumber;POS",   L"YieldPointOfSalesXtab", L"");
}

// Printers: 5 columns, 3 relations.
TPrintersDef::TPrintersDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Printers");
    Add(FEscapeCode,       ftString,  20,  false, true,  false, 0, 0, L"",              L"",              L"",                 L"");
    // The path is required, while the name and location are optional. Code that needs to name a
    // printer in every case can rely on FullPath and use Name when it is there.
    Add(FFullPath,         ftString,  100, true,  true,  false, 0, 0, L"",              L"",              L"",                 L"");
    Add(FLocation,         ftString,  30,  false, true,  false, 0, 0, L"",              L"",              L"",                 L"");
    Add(FName,             ftString,  30,  false, true,  false, 0, 0, L"",              L"",              L"",                 L"");
    // The generated number is stored in the tray, terminal and ware tables reached below. A
    // printer can be renamed or moved to another path without changing any of them.
    Add(FPrinterNumber,    ftAutoInc, 4,   false, false, true,  0, 0, L"",              L"",              L"",                 L"");
    Add(FPaperTraySetup,   ftUnknown, 0,   false, false, false, 0, 0, L"PrinterNumber", L"PrinterNumber", L"PaperTraySetup",   L"");
    // This finds the terminal settings that use the printer. The printer number is not in the key
    // of PrinterSetupXTab, so one printer may appear there for many terminals and printer types.
    Add(FPrinterSetupXTab, ftUnknown, 0,   false, false, false, 0, 0, L"PrinterNumber", L"PrinterNumber", L"PrinterSetupXTab", L"");
    Add(FWarePrinterXtab,  ftUnknown, 0,   false, false, false, 0, 0, L"PrinterNumber", L"PrinterNumber", L"WarePrinterXtab",  L"");
}

// PrinterSetupXTab: 4 columns, 1 lookup, 2 relations.
TPrinterSetupXTabDef::TPrinterSetupXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PrinterSetupXTab");
    Add(FName,              ftString,  30, false, true,  false, 0, 0, L"",                  L"",                  L"",             L"");
    // The printer is required but not in the key, which consists of printer type and terminal.
    // Terminal 6 with printer type 2 therefore has exactly one printer, and choosing another means
    // updating this column and not adding a row.
    Add(FPrinterNumber,     ftInteger, 4,  true,  false, false, 0, 0, L"",                  L"",                  L"",             L"");
    Add(FPrinterTypeNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",                  L"",                  L"",             L"");
    Add(FTerminalNumber,    ftInteger, 4,  true,  false, true,  0, 0, L"",                  L"",                  L"",             L"");
    // Printers is reached by a relation to the whole row, whereas the printer type below is a
    // lookup for its Name. The printer's name therefore has to be read from the related row.
    Add(FPRINTERS,          ftUnknown, 0,  false, false, false, 0, 0, L"PrinterNumber",     L"PrinterNumber",     L"Printers",     L"");
    // The fetched Name belongs to the printer type. It is not the Name column of this table, which
    // is a separate stored text that happens to have the same length of 30.
    Add(FPRINTERTYPES,      ftString,  30, false, false, false, 0, 0, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name");
    Add(FTERMINALS,         ftUnknown, 0,  false, false, false, 0, 0, L"TerminalNumber",    L"TerminalNumber",    L"Terminals",    L"");
}

// PrinterTypes: 4 columns, 3 relations.
TPrinterTypesDef::TPrinterTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PrinterTypes");
    // The copy numbers are optional, and there is one for each of two uses. An empty value has to
    // be given a meaning by the caller, as the definition sets no default.
    Add(FCashNoOfCopies,          ftSmallint, 2,  false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    Add(FLedgerVoucherNoOfCopies, ftSmallint, 2,  false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    // This text is fetched by the lookups in PaperTraySetup, PrinterSetupXTab and
    // PrinterTypeTemplateXtab, which all state a size of 30. It is optional, so those lookups can
    // return an empty name for an existing printer type.
    Add(FName,                    ftString,   30, false, true,  false, 0, 0, L"",                  L"",                  L"",                        L"");
    // The number is required and not generated, unlike PrinterNumber in Printers. It is entered by
    // whoever adds the type and is then used as the reference in three tables.
    Add(FPrinterTypeNumber,       ftInteger,  4,  true,  false, true,  0, 0, L"",                  L"",                  L"",                        L"");
    // PaperTraySetup stores the printer type under the name DocTypeNumber, so the key names differ
    // here. The other two relations use PrinterTypeNumber on both sides, which makes this line
    // easy to get wrong when copying.
    Add(FPaperTraySetup,          ftUnknown,  0,  false, false, false, 0, 0, L"PrinterTypeNumber", L"DocTypeNumber",     L"PaperTraySetup",          L"");
    Add(FPrinterSetupXTab,        ftUnknown,  0,  false, false, false, 0, 0, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterSetupXTab",        L"");
    Add(FPrinterTypeTemplateXtab, ftUnknown,  0,  false, false, false, 0, 0, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypeTemplateXtab", L"");
}

// PrinterTypeTemplateXtab: 2 columns, 2 lookups.
TPrinterTypeTemplateXtabDef::TPrinterTypeTemplateXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"PrinterTypeTemplateXtab");
    // Printer type and template are both in the key. A printer type can have several templates and
    // a template can serve several types, with one row for each pair.
    Add(FPrinterTypeNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",                  L"",                  L"",             L"");
    Add(FTemplateNumber,    ftInteger, 4,  true,  false, true,  0, 0, L"",                  L"",                  L"",             L"");
    Add(FPRINTERTYPES,      ftString,  30, false, false, false, 0, 0, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name");
    // The two lookups of this table fetch a column called Name, but from different tables and with
    // different sizes: 30 for the printer type and 50 for the template.
    Add(FTEMPLATES,         ftString,  50, false, false, false, 0, 0, L"TemplateNumber",    L"TemplateNumber",    L"Templates",    L"Name");
}

// ProductDescription: 3 columns, 1 relation.
TProductDescriptionDef::TProductDescriptionDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductDescription");
    // ftMemo is a blob of text, and the size of 16 is not its length in characters. The text may
    // be empty, as the column is optional.
    Add(FDescription,      ftMemo,    16, false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FFK_ProductNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",              L"",         L"");
    // Type is part of the key, so one product can have several descriptions, one for each type.
    // Reading by product number alone may return more than one row.
    Add(FType,             ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",              L"",         L"");
    // FK_ProductNumber is matched with ProductNumber in Products. The reverse entry there,
    // FProductDescription, has the two names exchanged.
    Add(FPRODUCTS,         ftUnknown, 0,  false, false, false, 0, 0, L"FK_ProductNumber", L"ProductNumber", L"Products", L"");
}

// ProductExtended: 14 columns, 1 relation.
TProductExtendedDef::TProductExtendedDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductExtended");
    // The age limits are in months according to their names, so a limit of 12 years is stored as
    // 144. Each of the four is optional and can be empty on its own, and nothing here keeps a
    // minimum below its maximum.
    Add(FChild1MaxAgeInMonths,         ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FChild1MinAgeInMonths,         ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FChild2MaxAgeInMonths,         ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FChild2MinAgeInMonths,         ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FDayCorrection,                ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    // The two template numbers carry the FK_ prefix but have no relation or lookup in this
    // definition. They are visible as numbers, and the template has to be found separately.
    Add(FFK_CertificateNumberTemplate, ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FFK_CertificateTemplate,       ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    // The product number alone is the key, so a product has at most one extended row. It may also
    // have none, so code that reads these columns from a product has to allow for a missing row.
    Add(FFK_ProductNumber,             ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",              L"",         L"");
    Add(FIsOPITOCourse,                ftBoolean, 1,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FMonthDuration,                ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FProductCourseNumber,          ftString,  50, false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FProductCourseStatus,          ftBoolean, 1,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    // Apart from the key this is the one required column, so adding an extended row means
    // supplying it even if nothing else is known. The other flags may stay empty.
    Add(FShowOnSalesNote,              ftBoolean, 1,  true,  true,  false, 0, 0, L"",                 L"",              L"",         L"");
    Add(FSumAdultChild1,               ftBoolean, 1,  false, true,  false, 0, 0, L"",                 L"",              L"",         L"");
    // The relation leads back to the product this row extends. As the key is the product number,
    // it finds one product for each row.
    Add(FPRODUCTS,                     ftUnknown, 0,  false, false, false, 0, 0, L"FK_ProductNumber", L"ProductNumber", L"Products", L"");
}

// ProductGroup: 3 columns.
TProductGroupDef::TProductGroupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductGroup");
    // The group number is generated here and stored in ProductProductGroupXtab as a plain integer.
    // Neither definition has a relation to the other, so a query has to join them by name.
    Add(FProductGroupID,   ftAutoInc, 4,   false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FProductGroupName, ftString,  255, false, true,  false, 0, 0, L"", L"", L"", L"");
    // ResourceType is an optional number without a lookup. It belongs to the group as a whole and
    // not to the single products in it.
    Add(FResourceType,     ftInteger, 4,   false, true,  false, 0, 0, L"", L"", L"", L"");
}

// ProductPayTV: 4 columns.
TProductPayTVDef::TProductPayTVDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductPayTV");
    Add(FCharge,     ftBoolean, 1, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The product number is called FK_Product here, not FK_ProductNumber as in ProductDescription
    // and ProductExtended. Products has no relation to this table, so the rows have to be found
    // with this name.
    Add(FFK_Product, ftInteger, 4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // Type is in the key with the product. Charge and Watchable are therefore set for each type of
    // a product, and both may be empty.
    Add(FType,       ftInteger, 4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FWatchable,  ftBoolean, 1, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// ProductPOSXtab: 2 columns, 1 relation.
TProductPOSXtabDef::TProductPOSXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductPOSXtab");
    // This is an ftInteger of size 4, while NUMBER in PointOfSales has size 2. A value stored here
    // has to fit the smaller one to have a match there. No relation to that table is defined on
    // this side.
    Add(FPointOfSaleNumber, ftInteger, 4, true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    Add(FProductNumber,     ftInteger, 4, true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    // The product side of the pair has a relation and the point of sale side has none. From a
    // product the rows are found through FProductPOSXtab.
    Add(FPRODUCTS,          ftUnknown, 0, false, false, false, 0, 0, L"ProductNumber", L"ProductNumber", L"Products", L"");
}

// ProductPrice: 114 columns, 4 relations.
TProductPriceDef::TProductPriceDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductPrice");
    // The amounts form a grid: adult, children1 and children2, each with arrival, departure, price
    // and stay, each with nine steps. That gives 3 x 4 x 9 = 108 columns, and the date and five
    // numbers make it 114. A tenth step would add twelve columns.
    Add(FAdultArrivalAddon,        ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The first addon has no digit and the following ones run from 2 to 9. Code that builds the
    // name from a step has to treat step 1 as a special case: step 1 is AdultArrivalAddon and step
    // 2 is AdultArrivalAddon2.
    Add(FAdultArrivalAddon2,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon3,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon4,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon5,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon6,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon7,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon8,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultArrivalAddon9,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The departure addons follow the same naming as the arrival ones, with no digit on the first.
    // Each amount is optional, so a step that is not used can stay empty.
    Add(FAdultDepartureAddon,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon2,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon3,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon4,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon5,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon6,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon7,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon8,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultDepartureAddon9,     ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The prices are numbered from 1, unlike the addons. Step 1 is thus AdultPrice1 but
    // AdultStayAddon, and a loop over the steps needs two rules for the name.
    Add(FAdultPrice1,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice2,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice3,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice4,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice5,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice6,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice7,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice8,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultPrice9,              ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // Stay addons are kept apart from the arrival and departure ones, matching the three packet
    // numbers of the row. An amount added for one of them has no effect on the others.
    Add(FAdultStayAddon,           ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon2,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon3,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon4,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon5,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon6,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon7,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon8,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FAdultStayAddon9,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The packet numbers stand between the amounts because the columns are listed by name. This
    // one is optional, so a price can exist without an arrival packet, and it is hidden because a
    // relation below leads to the packet.
    Add(FArrivalPacketNumber,      ftInteger,  4, false, false, false, 0, 0, L"",                      L"",              L"",         L"");
    // The children1 block repeats the adult block name for name. A change to the number of steps
    // or to a type has to be made in all three blocks, or a loop over the groups will ask for a
    // column that is not there.
    Add(FChildren1ArrivalAddon,    ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon2,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon3,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon4,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon5,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon6,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon7,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon8,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1ArrivalAddon9,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon,  ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon2, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon3, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon4, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon5, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon6, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon7, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon8, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1DepartureAddon9, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // As with the adults, the children's prices carry the digit 1 on the first step. The digit
    // after Children is the group and the one at the end the step, so Children1Price2 is group 1,
    // step 2.
    Add(FChildren1Price1,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price2,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price3,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price4,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price5,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price6,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price7,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price8,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1Price9,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon2,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon3,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon4,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon5,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon6,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon7,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon8,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren1StayAddon9,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The second group of children has its own full set of amounts and does not fall back on the
    // first through this definition. An empty amount here is simply empty.
    Add(FChildren2ArrivalAddon,    ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon2,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon3,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon4,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon5,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon6,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon7,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon8,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2ArrivalAddon9,   ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon,  ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon2, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon3, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon4, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon5, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon6, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon7, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon8, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2DepartureAddon9, ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The same two digits apply here: Children2Price1 is group 2, step 1, and Children1Price2 is
    // group 1, step 2. Exchanging them gives another valid column, so the compiler does not catch
    // it.
    Add(FChildren2Price1,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price2,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price3,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price4,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price5,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price6,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price7,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price8,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2Price9,          ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon,       ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon2,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon3,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon4,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon5,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon6,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon7,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon8,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    Add(FChildren2StayAddon9,      ftCurrency, 4, false, true,  false, 0, 0, L"",                      L"",              L"",         L"");
    // The date is text of up to 8 characters and part of the key. Two ways of writing the same day
    // would count as two different keys, so all writers have to use one format.
    Add(FDateStamp,                ftString,   8, true,  false, true,  0, 0, L"",                      L"",              L"",         L"");
    Add(FDeparturePacketNumber,    ftInteger,  4, false, false, false, 0, 0, L"",                      L"",              L"",         L"");
    // The key is date, product and room type. A product can thus have another full set of 108
    // amounts for each day and room type, and a search by product alone can return many rows.
    Add(FProductNumber,            ftInteger,  4, true,  false, true,  0, 0, L"",                      L"",              L"",         L"");
    // The column is spelled RoomtypeNumber here and RoomTypeNumber in Products. It is a required
    // part of the key, while the one in Products is optional, so an empty room type cannot be
    // copied from there.
    Add(FRoomtypeNumber,           ftInteger,  4, true,  false, true,  0, 0, L"",                      L"",              L"",         L"");
    // The stay packet is the third optional packet number. The three are independent, so a row may
    // have one without the others or the same packet in all of them.
    Add(FStayPacketNumber,         ftInteger,  4, false, false, false, 0, 0, L"",                      L"",              L"",         L"");
    // Three relations lead to PACKET, and the digits do not follow the order of the columns: no
    // digit is arrival, 1 is stay and 2 is departure. Check the key name and not the digit when
    // choosing one.
    Add(FPACKET,                   ftUnknown,  0, false, false, false, 0, 0, L"ArrivalPacketNumber",   L"PACKETNUMBER",  L"PACKET",   L"");
    Add(FPACKET1,                  ftUnknown,  0, false, false, false, 0, 0, L"StayPacketNumber",      L"PACKETNUMBER",  L"PACKET",   L"");
    Add(FPACKET2,                  ftUnknown,  0, false, false, false, 0, 0, L"DeparturePacketNumber", L"PACKETNUMBER",  L"PACKET",   L"");
    // The product relation is found from the other side as FProductPrice in Products. It covers
    // the product alone, so the date and room type still have to be given to reach one price row.
    Add(FPRODUCTS,                 ftUnknown,  0, false, false, false, 0, 0, L"ProductNumber",         L"ProductNumber", L"Products", L"");
}

// ProductProductGroupXtab: 2 columns.
TProductProductGroupXtabDef::TProductProductGroupXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ProductProductGroupXtab");
    // Neither column has the key flag, so code that builds a condition from the flagged columns
    // gets none here. To address a link, use the group and the product number together.
    Add(FProductGroupID, ftInteger, 4, true, true, false, 0, 0, L"", L"", L"", L"");
    Add(FProductNumber,  ftInteger, 4, true, true, false, 0, 0, L"", L"", L"", L"");
}

// Products: 65 columns, 2 lookups, 17 relations.
TProductsDef::TProductsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Products");
    // Of the columns below, the seven arrival days, DayProduct, FixedPrice, MarkAsDeleted,
    // PriceOverWrite and ProductNumber are required. All others may be empty, including the name,
    // so a new product needs twelve values at least.
    Add(FAddonType,                        ftSmallint,  1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The filter flags are optional booleans and can be empty as well as true or false. The
    // weekday flags after them are required and have two states, so the two groups should not be
    // read with the same test.
    Add(FAllowFilterAvailability,          ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FAllowFilterCustomerGroup,         ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FAllowFilterCustomerNumber,        ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FAllowFilterOtherBookSystem,       ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FAllowFilterQuorvelOnline,         ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FAllowFilterQuorvelOnlineHall,     ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The weekdays are listed by name, so Friday comes first and Wednesday last. Turning a day
    // number into a flag needs an explicit mapping; counting from this line gives the wrong day.
    Add(FArrivalFriday,                    ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FArrivalMonday,                    ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FArrivalSaturday,                  ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FArrivalSunday,                    ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FArrivalThursday,                  ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The capital D in ArrivalTuesDay and ArrivalWednesDay differs from the other five days.
    // Building the name from a list of weekdays therefore needs the same spelling for these two.
    Add(FArrivalTuesDay,                   ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FArrivalWednesDay,                 ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // There are four bill texts, for arrival, departure, product and stay, each up to 50
    // characters. They are independent and optional, so one of them cannot be assumed from
    // another.
    Add(FBillTextArrival,                  ftString,    50,  false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FBillTextDeparture,                ftString,    50,  false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FBillTextProduct,                  ftString,    50,  false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FBillTextStay,                     ftString,    50,  false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FBillTypeNumber,                   ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The fee is a float, whereas EnvironmentFee below is a decimal type and the amounts in
    // ProductPrice are ftCurrency. Mixing them in one sum can bring in small binary rounding
    // differences, so round after converting.
    Add(FCancellationFee,                  ftFloat,     4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FChangeOfBedSheets,                ftSmallint,  2,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FCheckColorOnline,                 ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FCheckColorQuorvel,                ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The number is optional and hidden, and its lookup below goes to Countries. It is therefore
    // compared with country numbers, and a product without one has no name to fetch.
    Add(FCurrencyNumber,                   ftInteger,   4,   false, false, false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FCustomerRate,                     ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FDayProduct,                       ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FDefaultNumberOfDays,              ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FDefaultPax,                       ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FDefaultStartWeek,                 ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FDescription,                      ftString,    128, false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // Start and end times are timestamps here, while the times of packet items are text of five
    // characters. Each is optional, so a check against a time window has to deal with an open end.
    Add(FEndTime,                          ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FEnvironmentFee,                   ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FEnvironmentFeeType,               ftSmallint,  1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FExcludeVAT,                       ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FFixedPrice,                       ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // This holds the number of another product in the same table. It is optional, so a product
    // without an owner product leaves it empty, and nothing here prevents a product from pointing
    // to itself.
    Add(FFK_ProductsOwnerProduct,          ftInteger,   4,   false, false, false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FGovermentWareType,                ftSmallint,  2,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FIsOwnerProduct,                   ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The mark is required, so it is true or false and never empty. A product marked this way
    // still exists as a row, so lists that should leave it out need a condition of their own.
    Add(FMarkAsDeleted,                    ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FMatchDayColor,                    ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // Maximum and minimum days are separate optional columns, with the smaller one spelled
    // MiniMumDays. Nothing here ensures that the minimum does not exceed the maximum, so check
    // both when they are edited.
    Add(FMaximumDays,                      ftSmallint,  2,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FMaximumTime,                      ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The limit and the switch that goes with it by name, UseMaxPax, are two columns. The same
    // holds for MaxRooms and UseMaxRooms. A limit can therefore be filled in while its switch is
    // false or empty, so read both.
    Add(FMaxPax,                           ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FMaxRooms,                         ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FMiniMumDays,                      ftSmallint,  2,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FMinimumTime,                      ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FNameListSetting,                  ftSmallint,  1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FOnlinelowAvailability,            ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FOnlyOnlineValidArrivalDays,       ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FOwnerSettlement,                  ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FPensionTypeNumber,                ftInteger,   4,   false, false, false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FPriceOverWrite,                   ftBoolean,   1,   true,  true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FPricePerType,                     ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // Date and end date are text of up to 8 characters, as in Personel. The start and end times
    // above are timestamps, so joining a date with a time needs a conversion.
    Add(FProductDate,                      ftString,    8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FProductEndDate,                   ftString,    8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FProductName,                      ftString,    50,  false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The number is required and not generated. Fourteen relations at the end of this definition
    // start from it, and the tables they lead to store it, so it should be treated as fixed once
    // in use.
    Add(FProductNumber,                    ftInteger,   4,   true,  false, true,  0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FProductSubtypeNumber,             ftInteger,   4,   false, false, false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FProductTypeNumber,                ftSmallint,  2,   false, false, false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // Unlike the other reference numbers of this table, RoomTypeNumber is visible and has no
    // relation or lookup. The room type's name has to be fetched separately.
    Add(FRoomTypeNumber,                   ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FStartTime,                        ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FStartWeekDay,                     ftInteger,   4,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FUseMaxPax,                        ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FUseMaxRooms,                      ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    Add(FUseMinMaxDaysOnlyOnline,          ftBoolean,   1,   false, true,  false, 0, 0, L"",                        L"",                     L"",                                 L"");
    // The currency is found through Countries: CurrencyNumber 45 fetches the CountryName of the
    // row with CountryNumber 45. The text shown is a country name and not the name of a currency.
    Add(FCOUNTRIES,                        ftString,    30,  false, false, false, 0, 0, L"CurrencyNumber",          L"CountryNumber",        L"Countries",                        L"CountryName");
    // The entries from the lookup above to PRODUCTTYPES go from a number stored in this table to
    // the row it names. Since these numbers are optional, each of the five may find nothing.
    Add(FPENSIONTYPES,                     ftUnknown,   0,   false, false, false, 0, 0, L"PensionTypeNumber",       L"PensionTypeNumber",    L"PensionTypes",                     L"");
    // The relation leads back to the same table: a product with FK_ProductsOwnerProduct 20 belongs
    // to product 20. Following it repeatedly needs a stop, since the definition does not rule out
    // a circle.
    Add(FPRODUCTSOWNERPRODUCTS,            ftUnknown,   0,   false, false, false, 0, 0, L"FK_ProductsOwnerProduct", L"ProductNumber",        L"Products",                         L"");
    // The names differ in the case of one letter, Subtype here and SubType on the other side. Each
    // string follows its own table, so do not make them equal when tidying up.
    Add(FPRODUCTSUBTYPES,                  ftUnknown,   0,   false, false, false, 0, 0, L"ProductSubtypeNumber",    L"ProductSubTypeNumber", L"ProductSubTypes",                  L"");
    // The number is exchanged for the Text of the product type. The size of 50 is that of the
    // text, while the number itself is an ftSmallint of size 2.
    Add(FPRODUCTTYPES,                     ftString,    50,  false, false, false, 0, 0, L"ProductTypeNumber",       L"ProductTypeNumber",    L"ProductTypes",                     L"Text");
    // From here on the entries start from ProductNumber and lead to tables that refer to the
    // product. CustomerOTA calls the column ProductID, the one place where neither ProductNumber
    // nor FK_ProductNumber is used.
    Add(FCustomerOTA,                      ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductID",            L"CustomerOTA",                      L"");
    Add(FOnlineBookTypeProductXTab,        ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"OnlineBookTypeProductXTab",        L"");
    // Descriptions are keyed by product and type, so this can find several rows. ProductExtended,
    // next but one in use of the same key names, is keyed by product alone and gives one row at
    // most.
    Add(FProductDescription,               ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"FK_ProductNumber",     L"ProductDescription",               L"");
    Add(FProductExtended,                  ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"FK_ProductNumber",     L"ProductExtended",                  L"");
    Add(FProductMinimumAvailableRoomsXTab, ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"ProductMinimumAvailableRoomsXTab", L"");
    Add(FProductPOSXtab,                   ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"ProductPOSXtab",                   L"");
    // This finds the prices of the product for all dates and room types together. With 30 dates
    // and 4 room types that is 120 rows of 114 columns, so restrict the date before reading them.
    Add(FProductPrice,                     ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"ProductPrice",                     L"");
    // The two category tables use FK_ProductNumber, while the segment and image tables after them
    // use ProductNumber. The names cannot be copied from one line to the next.
    Add(FProductsCategoryGroupXtab,        ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"FK_ProductNumber",     L"ProductsCategoryGroupXtab",        L"");
    Add(FProductsCategoryXtab,             ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"FK_ProductNumber",     L"ProductsCategoryXtab",             L"");
    Add(FProductSegmentsXTab,              ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"ProductSegmentsXTab",              L"");
    Add(FProductsImagesXTab,               ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"ProductsImagesXTab",               L"");
    // Conference lines, room lines and reservations each refer to a product on their own. To find
    // out whether a product is still in use, all three have to be checked, as a hit in one says
    // nothing about the others.
    Add(FRESERVATIONCONFERENCELINE,        ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"RESERVATIONCONFERENCELINE",        L"");
    Add(FRESERVATIONROOMLINE,              ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"RESERVATIONROOMLINE",              L"");
    Add(FRESERVATIONS,                     ftUnknown,   0,   false, false, false, 0, 0, L"ProductNumber",           L"ProductNumber",        L"RESERVATIONS",                     L"");
}
