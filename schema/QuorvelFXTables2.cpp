// Table definitions ConferenceRoomsCategoryGroupXtab to CustomerOrdreBook.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// ConferenceRoomsCategoryGroupXtab: 2 columns, 1 lookup, 1 relation.
TConferenceRoomsCategoryGroupXtabDef::TConferenceRoomsCategoryGroupXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The table name and the entries below are literals compiled into the constructor, so the
    // definition is complete once the last Add has run. AOwnsObjects is only passed up to
    // TTableDef and is not used in the body. Plain columns come first in alphabetical order,
    // followed by the entries that reach into another table; a new column should keep that
    // pattern.
    SetTableName(L"ConferenceRoomsCategoryGroupXtab");
    // Required but not visible: a row needs this number, yet the number itself is not meant for
    // display. The readable text comes from the lookup entry further down, which uses this column
    // as its key. Neither column of this table carries the key flag, so code that looks for key
    // columns finds none here.
    Add(FFK_CategoryGroupNumber,                           ftInteger, 4,   true,  false, false, 0, 0, L"",                        L"",                     L"",                L"");
    // Sort and group number are 0 for both columns, as they are in every entry of these tables.
    // The definitions therefore ask for no default ordering or grouping, and code that needs an
    // order has to supply it.
    Add(FFK_ConferenceRoomNumber,                          ftInteger, 4,   true,  false, false, 0, 0, L"",                        L"",                     L"",                L"");
    // A lookup entry holds no data of its own. The value of FK_CategoryGroupNumber is matched
    // against GroupNumber in CategoryGroup, and GText of the matching row is the result. For
    // example, a row with FK_CategoryGroupNumber 5 shows the GText of the group whose GroupNumber
    // is 5. Type and size describe that result text, not the four-byte number stored in this
    // table.
    Add(FCATEGORYGROUPXTAB_CATEGORYGROUP,                  ftString,  100, false, false, false, 0, 0, L"FK_CategoryGroupNumber",  L"GroupNumber",          L"CategoryGroup",   L"GText");
    // A relation entry differs from a lookup in three places: the type is ftUnknown, the size is 0
    // and the result field is empty. It names the other table and the matching keys but picks no
    // single value from it, so it must not be treated as a stored column when a column list is
    // built.
    Add(FCONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS, ftUnknown, 0,   false, false, false, 0, 0, L"FK_ConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
}

// ConferenceRoomsCategoryXtab: 2 columns, 1 lookup, 1 relation.
TConferenceRoomsCategoryXtabDef::TConferenceRoomsCategoryXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The layout is the same as in ConferenceRoomsCategoryGroupXtab, but it links rooms to single
    // categories instead of category groups. The two are separate tables, so a change to the shape
    // of one does not carry over to the other.
    SetTableName(L"ConferenceRoomsCategoryXtab");
    // The key strings further down name this column as FK_CategoryNumber, without the leading F of
    // the constant. They are plain text, so a misspelled key name still compiles and the mistake
    // only shows when the entry is used.
    Add(FFK_CategoryNumber,                           ftInteger, 4,   true,  false, false, 0, 0, L"",                        L"",                     L"",                L"");
    Add(FFK_ConferenceRoomNumber,                     ftInteger, 4,   true,  false, false, 0, 0, L"",                        L"",                     L"",                L"");
    // The result field is called Text here, while the group table's lookup takes GText, and the
    // matched key is CategoryNumber instead of GroupNumber. The two lookups look alike, but their
    // strings cannot be copied from one to the other.
    Add(FCATEGORYXTAB_CATEGORY,                       ftString,  100, false, false, false, 0, 0, L"FK_CategoryNumber",       L"CategoryNumber",       L"Category",        L"Text");
    // The column is called FK_ConferenceRoomNumber on this side and ConferenceRoomNumber on the
    // other. Both names have to be given, because the join cannot be worked out from one shared
    // name.
    Add(FCONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS, ftUnknown, 0,   false, false, false, 0, 0, L"FK_ConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
}

// ConferenceroomSetup: 6 columns, 1 lookup.
TConferenceroomSetupDef::TConferenceroomSetupDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The spelling with a small r in room is the name registered here, while the relation in
    // ConferenceroomTables refers to this table as ConferenceRoomSetup. Code that pairs a relation
    // with its table by name has to ignore case, since an exact comparison of the two strings
    // fails.
    SetTableName(L"ConferenceroomSetup");
    // Required but not a key, so several setups can exist for the same room. Rooms 12, 12 and 14
    // in three rows are fine as long as their setup numbers differ. No relation entry is declared
    // for this column, so this definition offers no path from a setup to its room.
    Add(FConferenceRoomNumber,      ftInteger, 4,    true,  true,  false, 0, 0, L"",                          L"",                          L"",                     L"");
    // The key is an ftAutoInc column, whose value is generated when the row is inserted. That is
    // why it is not marked required although it is the key: a caller has no number to supply
    // before the insert.
    Add(FConferenceRoomSetupNumber, ftAutoInc, 4,    false, false, true,  0, 0, L"",                          L"",                          L"",                     L"");
    // This number selects the table arrangement and is hidden because the lookup at the end of
    // this definition supplies its text. Unlike the two pax columns it is required, so a setup is
    // expected to name an arrangement even when no capacities are filled in.
    Add(FConferenceRoomTableNumber, ftInteger, 4,    true,  false, false, 0, 0, L"",                          L"",                          L"",                     L"");
    Add(FDefaultPax,                ftInteger, 4,    false, true,  false, 0, 0, L"",                          L"",                          L"",                     L"");
    Add(FMaxPax,                    ftInteger, 4,    false, true,  false, 0, 0, L"",                          L"",                          L"",                     L"");
    // At 8000 this is by far the largest text in these definitions, where the other string columns
    // go no higher than 300. Code that sizes buffers or grid columns directly from the declared
    // size should expect this one to stand out.
    Add(FTableSetupNote,            ftString,  8000, false, true,  false, 0, 0, L"",                          L"",                          L"",                     L"");
    // The declared size 50 agrees with the Text column that ConferenceroomTables declares with
    // size 50. Since a lookup repeats the type and size of its result, widening Text over there
    // means changing this entry as well, or the two definitions no longer agree.
    Add(FCONFERENCEROOMTABLES,      ftString,  50,   false, false, false, 0, 0, L"ConferenceRoomTableNumber", L"ConferenceRoomTableNumber", L"CONFERENCEROOMTABLES", L"Text");
}

// ConferenceRoomSubTypeRoomsEXTab: 2 columns, 1 lookup, 1 relation.
TConferenceRoomSubTypeRoomsEXTabDef::TConferenceRoomSubTypeRoomsEXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ConferenceRoomSubTypeRoomsEXTab");
    // Both number columns carry the key flag, so the pair identifies a row and neither number does
    // so alone. Room 7 may appear with subtypes 3 and 4, and subtype 3 with rooms 7 and 9, but the
    // pair 7 and 3 can occur only once.
    Add(FConferenceRoomNumber,                            ftInteger, 4,  true,  false, true,  0, 0, L"",                            L"",                            L"",                       L"");
    Add(FConferenceRoomSubTypeNumber,                     ftInteger, 4,  true,  false, true,  0, 0, L"",                            L"",                            L"",                       L"");
    // The room side is only a relation, with no result field, whereas the subtype side below is a
    // lookup that yields text. Code listing the rows of this table therefore gets a readable
    // subtype directly, but has to follow the relation to get anything about the room.
    Add(FCONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS, ftUnknown, 0,  false, false, false, 0, 0, L"ConferenceRoomNumber",        L"ConferenceRoomNumber",        L"CONFERENCEROOMS",        L"");
    // Size 20 follows the Text column of ConferenceroomSubtypes, not its Description, which is 50.
    // Pointing the result field at Description would also need the larger size here.
    Add(FCONFERENCEROOMSUBTYPES,                          ftString,  20, false, false, false, 0, 0, L"ConferenceRoomSubTypeNumber", L"ConferenceRoomSubTypeNumber", L"CONFERENCEROOMSUBTYPES", L"Text");
}

// ConferenceroomSubtypes: 4 columns, 1 relation.
TConferenceroomSubtypesDef::TConferenceroomSubtypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ConferenceroomSubtypes");
    // Generated by the database on insert, so it is left out of the required columns. The cross
    // table ConferenceRoomSubTypeRoomsEXTab holds the same number as a plain ftInteger, because
    // there it is a copy of an existing value and must not be generated again. A subtype row
    // therefore has to exist before a room can be linked to it.
    Add(FConferenceRoomSubTypeNumber,     ftAutoInc, 4,  false, false, true,  0, 0, L"",                            L"",                            L"",                                L"");
    Add(FDescription,                     ftString,  50, false, true,  false, 0, 0, L"",                            L"",                            L"",                                L"");
    // This is a data column that callers fill in, and it has nothing to do with the sort number
    // argument of Add, which is 0 here too. It is required for subtypes but optional in
    // ConferenceroomTables, so code shared by both must cope with an empty value.
    Add(FSortNumber,                      ftInteger, 4,  true,  true,  false, 0, 0, L"",                            L"",                            L"",                                L"");
    // Text is required and Description is not, so Text is the column that can be relied on to
    // label a subtype. It is also the one the cross table's lookup returns.
    Add(FText,                            ftString,  20, true,  true,  false, 0, 0, L"",                            L"",                            L"",                                L"");
    // The opposite direction of the subtype lookup in ConferenceRoomSubTypeRoomsEXTab. From there
    // a row leads to at most one subtype, because ConferenceRoomSubTypeNumber is the key here.
    // From here one subtype can lead to many rows, because over there the number is only half of
    // the key.
    Add(FCONFERENCEROOMSUBTYPEROOMSEXTAB, ftUnknown, 0,  false, false, false, 0, 0, L"ConferenceRoomSubTypeNumber", L"ConferenceRoomSubTypeNumber", L"CONFERENCEROOMSUBTYPEROOMSEXTAB", L"");
}

// ConferenceroomsXTab: 2 columns, 2 relations.
TConferenceroomsXTabDef::TConferenceroomsXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // This table links rooms to other rooms, so both of its number columns hold values of the same
    // kind and both relations end in CONFERENCEROOMS. Only the column name tells which side of the
    // link a number stands on.
    SetTableName(L"ConferenceroomsXTab");
    // The two columns together form the key, and their order matters for the meaning: collecting
    // room 10 with room 11 is a different row from collecting room 11 with room 10. Both rows can
    // exist side by side, as the key does not rule out the reversed pair.
    Add(FCollectsConferenceRoomNumber,         ftInteger, 4, true,  false, true,  0, 0, L"",                             L"",                     L"",                L"");
    Add(FConferenceRoomNumber,                 ftInteger, 4, true,  false, true,  0, 0, L"",                             L"",                     L"",                L"");
    // The relation without a suffix starts from ConferenceRoomNumber.
    Add(FCONFERENCEROOMSXTAB_CONFERENCEROOMS,  ftUnknown, 0, false, false, false, 0, 0, L"ConferenceRoomNumber",         L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
    // The suffix 1 only keeps the two names apart, since both relations reach the same table by
    // the same target key. This one starts from CollectsConferenceRoomNumber. For a row holding
    // collecting room 10 and room 11 it finds room 10, while the entry above finds room 11;
    // swapping the two names would turn the link around.
    Add(FCONFERENCEROOMSXTAB_CONFERENCEROOMS1, ftUnknown, 0, false, false, false, 0, 0, L"CollectsConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
}

// ConferenceroomTables: 4 columns, 2 relations.
TConferenceroomTablesDef::TConferenceroomTablesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ConferenceroomTables");
    // The key is a plain required integer and not ftAutoInc, so whoever inserts a row has to
    // choose an unused number. This differs from ConferenceroomSubtypes, where the number is
    // generated, and insert code for one of the tables does not fit the other.
    Add(FConferenceRoomTableNumber, ftInteger, 4,  true,  false, true,  0, 0, L"",                          L"",                          L"",                          L"");
    Add(FDescription,               ftString,  50, false, true,  false, 0, 0, L"",                          L"",                          L"",                          L"");
    Add(FSortNumber,                ftInteger, 4,  false, true,  false, 0, 0, L"",                          L"",                          L"",                          L"");
    // Optional, although the lookup in ConferenceroomSetup returns exactly this column. A setup
    // can therefore point to an existing arrangement and still show no text.
    Add(FText,                      ftString,  50, false, true,  false, 0, 0, L"",                          L"",                          L"",                          L"");
    // Opposite side of the lookup in ConferenceroomSetup, joined over the same column name on both
    // sides. One arrangement can be used by many setups, because ConferenceRoomTableNumber is not
    // a key in that table.
    Add(FConferenceRoomSetup,       ftUnknown, 0,  false, false, false, 0, 0, L"ConferenceRoomTableNumber", L"ConferenceRoomTableNumber", L"ConferenceRoomSetup",       L"");
    Add(FRESERVATIONCONFERENCELINE, ftUnknown, 0,  false, false, false, 0, 0, L"ConferenceRoomTableNumber", L"ConferenceRoomSetupNumber", L"RESERVATIONCONFERENCELINE", L"");
}

// ConferenceRoomTypes: 12 columns, 4 relations.
TConferenceRoomTypesDef::TConferenceRoomTypesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ConferenceRoomTypes");
    // Stored as a two-byte ftSmallint, while the flag-like columns DoCopyType and IsPlenum further
    // down are four-byte integers. Code that binds values by type has to follow each entry and
    // cannot assume one type for all of them.
    Add(FCollectGroup,              ftSmallint, 2,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    // Required and supplied by the caller, as the type is ftInteger and not ftAutoInc. All four
    // relations at the end of this definition start from this number, so changing it in an
    // existing row affects rows in four other tables.
    Add(FConferenceRoomTypeNumber,  ftInteger,  4,  true,  false, true,  0, 0, L"",                         L"",                               L"",                          L"");
    Add(FDefaultPax,                ftInteger,  4,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FDoCopyType,                ftInteger,  4,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FFK_ChargeDepartment,       ftSmallint, 2,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FHotelNumber,               ftInteger,  4,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FIsPlenum,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FMaxPax,                    ftInteger,  4,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    // Declared as ftSmallint with size 1, whereas the other ftSmallint columns of this table have
    // size 2. The field type alone does not give the stored width, so code that needs the range
    // must also read the size.
    Add(FResourceType,              ftSmallint, 1,  false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FSortNumber,                ftInteger,  4,  true,  true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    Add(FText,                      ftString,   50, false, true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    // Type is a short text of at most four characters and is required, while the longer Text above
    // is optional. Code that labels a room type can count on this column being filled more readily
    // than on Text.
    Add(FType,                      ftString,   4,  true,  true,  false, 0, 0, L"",                         L"",                               L"",                          L"");
    // Same key name on both sides. Compared with the next entry this shows the rule for key names:
    // the first string belongs to this table and the second to the other table, even when they are
    // identical.
    Add(FCONFERENCEROOMS,           ftUnknown,  0,  false, false, false, 0, 0, L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",       L"CONFERENCEROOMS",           L"");
    // The reservation line keeps the number under the name BookedConferenceRoomTypeNumber. A
    // search in that table for a column called ConferenceRoomTypeNumber would not follow this
    // relation, so the second key string has to be used as given.
    Add(FRESERVATIONCONFERENCELINE, ftUnknown,  0,  false, false, false, 0, 0, L"ConferenceRoomTypeNumber", L"BookedConferenceRoomTypeNumber", L"RESERVATIONCONFERENCELINE", L"");
    Add(FTableBookingSeating,       ftUnknown,  0,  false, false, false, 0, 0, L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",       L"TableBookingSeating",       L"");
    // Here the number is matched against TableTypeNumber. A room type with number 6 is thus joined
    // to the TableTypeDepXtab rows whose TableTypeNumber is 6, although neither that name nor the
    // table name mentions conference rooms.
    Add(FTableTypeDepXtab,          ftUnknown,  0,  false, false, false, 0, 0, L"ConferenceRoomTypeNumber", L"TableTypeNumber",                L"TableTypeDepXtab",          L"");
}

// Countries: 22 columns, 10 relations.
TCountriesDef::TCountriesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Besides the country itself, a row carries a currency with its name, code and several rates,
    // and the relation to Products uses the country number as a currency number. Removing or
    // merging countries therefore also touches prices, not only addresses.
    SetTableName(L"Countries");
    Add(FCode,                      ftString,  10, false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCountryCode,               ftString,  3,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Required but hidden, and the relation to CountryGroups starts from it. A country without a
    // group does not fit this definition, so at least one group has to exist before the first
    // country can be added.
    Add(FCountryGroupNumber,        ftInteger, 4,  true,  false, false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCountryName,               ftString,  30, false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Generated on insert, and the starting point of nine of the ten relations below. The number
    // is known only after the country row has been stored, so dependent rows in the other tables
    // have to be written afterwards.
    Add(FCountryNumber,             ftAutoInc, 4,  false, false, true,  0, 0, L"",                   L"",               L"",                          L"");
    // The four rate columns of this table, Bank, Exchange, Product and Settlement, are ftFMTBcd, a
    // decimal type. CurrencyRate has columns for the same four names but declares them as
    // ftCurrency, so moving a rate between the tables involves a change of field type.
    Add(FCurrencyBank,              ftFMTBcd,  4,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Optional here but required in the Currency table, with size 3 in both. A country without a
    // currency code is allowed, so code that goes from a country to Currency by this text needs a
    // path for the empty case. No relation entry is declared between the two.
    Add(FCurrencyCode,              ftString,  3,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCurrencyExchange,          ftFMTBcd,  4,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCurrencyName,              ftString,  30, false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCurrencyProduct,           ftFMTBcd,  4,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FCurrencySettlement,        ftFMTBcd,  4,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // The two ISO columns have fixed lengths in mind: ISO 3166 alpha-2 codes have two letters and
    // alpha-3 codes have three, which is what sizes 2 and 3 allow. CountryCode above also has size
    // 3 but is a separate column, and nothing in this definition keeps it equal to the alpha-3
    // code.
    Add(FISO_3166_A2,               ftString,  2,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FISO_3166_A3,               ftString,  3,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Three language columns sit side by side instead of a linked table, so a country can hold at
    // most three codes of up to five characters. All of them are optional, and code that picks a
    // language should expect any of the three to be empty.
    Add(FLanguageCode,              ftString,  5,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FLanguageCode2,             ftString,  5,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FLanguageCode3,             ftString,  5,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Required, so each row is expected to state explicitly whether it counts as deleted. Rows
    // stay in the table when marked, and queries that want only current countries have to filter
    // on this column themselves. Customer has a column of the same name in capitals that is an
    // optional ftSmallint, so the two cannot share one comparison.
    Add(FMarkAsDeleted,             ftBoolean, 1,  true,  true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FMemberOfEU,                ftBoolean, 1,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FMemberOfEUMoney,           ftBoolean, 1,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FName,                      ftString,  10, false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FPhoneFormat,               ftString,  30, false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    Add(FSortNumber,                ftInteger, 4,  false, true,  false, 0, 0, L"",                   L"",               L"",                          L"");
    // Although the group side can match only one row, this is a relation and not a lookup: the
    // result field is empty. Showing the group name next to a country therefore needs a join to
    // CountryGroups, where the number is called GroupNumber.
    Add(FCOUNTRYGROUPS1,            ftUnknown, 0,  false, false, false, 0, 0, L"CountryGroupNumber", L"GroupNumber",    L"CountryGroups",             L"");
    // Joins over CountryNumber, which is not a key in Customer, so one country leads to any number
    // of customers. The reverse step is the lookup FCOUNTRIES in Customer, which finds at most one
    // country and returns its name.
    Add(FCUSTOMER,                  ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"CUSTOMER",                  L"");
    Add(FGeographic,                ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"Geographic",                L"");
    Add(FOnlineRoomTypesTranslated, ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"OnlineRoomTypesTranslated", L"");
    // The only relation of this table whose target key is a currency number.
    // Products.CurrencyNumber holds a CountryNumber from here: a product with CurrencyNumber 4
    // takes its currency from the country row numbered 4. It does not refer to PK_Currency of the
    // Currency table.
    Add(FProducts,                  ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CurrencyNumber", L"Products",                  L"");
    Add(FTemplates,                 ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"Templates",                 L"");
    Add(FTitles,                    ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"Titles",                    L"");
    Add(FUserCountryTable,          ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"UserCountryTable",          L"");
    // FVatValue is a different constant from FVATVALUE in Customer, since C++ tells upper and
    // lower case apart. This one is a relation without a result, the other a lookup that returns a
    // number, so using the wrong spelling changes the kind of entry.
    Add(FVatValue,                  ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"VatValue",                  L"");
    Add(FZIPCODES,                  ftUnknown, 0,  false, false, false, 0, 0, L"CountryNumber",      L"CountryNumber",  L"ZIPCODES",                  L"");
}

// CountriesISOcode: 5 columns.
TCountriesISOcodeDef::TCountriesISOcodeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A stand-alone list: no entry leads from here to Countries or back. Matching the two tables
    // has to go through texts such as the country code, which are optional on both sides and not
    // marked as keys.
    SetTableName(L"CountriesISOcode");
    Add(FCountryCode,   ftString,  3,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Size 50, while CountryName in Countries has only 30. A name of 40 characters fits here but
    // is ten too long over there, so code that copies names from this list must check or shorten
    // them.
    Add(FCountryName,   ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCurrencyName,  ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FISOcodeName,   ftString,  3,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // The key is a generated row number, not a code defined by the standard. It only identifies
    // the row within this table and should not be compared with numeric country codes from
    // elsewhere.
    Add(FISOcodeNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"", L"", L"", L"");
}

// CountryGroups: 4 columns, 2 relations.
TCountryGroupsDef::TCountryGroupsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Master table for Countries, whose group number is required. Groups therefore have to be
    // stored before the countries that belong to them.
    SetTableName(L"CountryGroups");
    Add(FGroupCode,       ftString,  5,  false, true,  false, 0, 0, L"",            L"",                   L"",          L"");
    // The name is required, whereas the code above and the sort number below are optional. Lists
    // that sort by GroupSortNumber need a rule for groups without one, and GroupName is the column
    // to fall back on for a label.
    Add(FGroupName,       ftString,  30, true,  true,  false, 0, 0, L"",            L"",                   L"",          L"");
    Add(FGroupNumber,     ftAutoInc, 4,  false, false, true,  0, 0, L"",            L"",                   L"",          L"");
    Add(FGroupSortNumber, ftInteger, 4,  false, true,  false, 0, 0, L"",            L"",                   L"",          L"");
    // Other side of FCOUNTRYGROUPS1 in Countries. GroupNumber 2 here collects all countries whose
    // CountryGroupNumber is 2, so the result may have no rows, one or many.
    Add(FCountries,       ftUnknown, 0,  false, false, false, 0, 0, L"GroupNumber", L"CountryGroupNumber", L"Countries", L"");
    // Country is a different table name from Countries in the entry above, and its key column is
    // called FK_CountryGroup. The two entries are not duplicates, and neither can replace the
    // other.
    Add(FCountry,         ftUnknown, 0,  false, false, false, 0, 0, L"GroupNumber", L"FK_CountryGroup",    L"Country",   L"");
}

// CreditCardType: 3 columns.
TCreditCardTypeDef::TCreditCardTypeDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CreditCardType");
    // The generated CreditCardTypeID identifies the row.
    Add(FCreditCardTypeID, ftAutoInc, 4,  false, false, true,  0, 0, L"", L"", L"", L"");
    // Number is an ordinary optional column beside the generated ID. It carries no key flag, so
    // this definition does not prevent two card types from having the same Number or none at all.
    // References to a card type should use the ID.
    Add(FNumber,           ftInteger, 4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FText,             ftString,  50, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// CreditCardTypeWareXTab: 2 columns, 1 lookup.
TCreditCardTypeWareXTabDef::TCreditCardTypeWareXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CreditCardTypeWareXTab");
    // Stored with size 1, while the ID it shares its name with is a four-byte ftAutoInc column in
    // CreditCardType. The narrower size sets the limit for values in this table. No relation to
    // CreditCardType is declared, so the link rests on the column name alone.
    Add(FCreditCardTypeID, ftSmallint, 1,  true,  false, true,  0, 0, L"",           L"",           L"",     L"");
    // Together with the card type this forms the key, so one card type can be linked to several
    // wares and one ware to several card types, while the same pair is stored once. The number is
    // also the starting point for the lookup below.
    Add(FWareNumber,       ftInteger,  4,  true,  false, true,  0, 0, L"",           L"",           L"",     L"");
    // Returns Warename with size 50, the same result the three ware lookups in Customer declare.
    // If the size of Warename changes, all four entries have to change together.
    Add(FWAREXTAB_WARE,    ftString,   50, false, false, false, 0, 0, L"WareNumber", L"WareNumber", L"Ware", L"Warename");
}

// Currency: 3 columns, 1 lookup, 1 relation.
TCurrencyDef::TCurrencyDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Currency");
    // Required and visible but not the key. Other tables refer to a currency by the generated
    // PK_Currency, so the three-letter code could be corrected without touching them. The missing
    // key flag also means this definition does not state that a code is unique.
    Add(FCurrencyCode,        ftString,  3,  true,  true,  false, 0, 0, L"",              L"",            L"",                    L"");
    // Optional and hidden. When it is empty there is no log row to match, and the memo lookup
    // below has nothing to show; code reading that text must accept an empty result for an
    // otherwise normal currency.
    Add(FFK_LogDeleted,       ftInteger, 4,  false, false, false, 0, 0, L"",              L"",            L"",                    L"");
    Add(FPK_Currency,         ftAutoInc, 4,  false, false, true,  0, 0, L"",              L"",            L"",                    L"");
    // Fetches the log text through FK_LogDeleted, matched with LogNumber in LogQuorvel. The result
    // is an ftMemo declared with size 16, as in the two log lookups of CustomerCardXTab, so the
    // three entries should be kept alike.
    Add(FLOGQUORVEL,          ftMemo,    16, false, false, false, 0, 0, L"FK_LogDeleted", L"LogNumber",   L"LogQuorvel",          L"Text");
    // Leads from PK_Currency to FK_Currency in the cross table with countries. The two prefixes
    // show the direction: the number is generated here and repeated there, so a currency must
    // exist before it can be linked.
    Add(FCountryCurrencyXTab, ftUnknown, 0,  false, false, false, 0, 0, L"PK_Currency",   L"FK_Currency", L"CountryCurrencyXTab", L"");
}

// CurrencyRate: 7 columns.
TCurrencyRateDef::TCurrencyRateDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Holds rates over time, in contrast to Countries, where each rate column has room for a
    // single value per country. A new rate is added as another row and does not have to overwrite
    // the previous one.
    SetTableName(L"CurrencyRate");
    Add(FBank,        ftCurrency,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The date stamp is optional and not part of the key. Ordering the rates by it has to allow
    // for empty values, and two rates of one currency may bear the same stamp.
    Add(FDateStamp,   ftTimeStamp, 8, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The constant ends in an underscore, unlike the other three rate names. It has to be written
    // that way wherever the entry is addressed, since FExchange would be another identifier.
    Add(FExchange_,   ftCurrency,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // First half of the key. FK_Currency on its own may repeat: currency 3 with log 100 and
    // currency 3 with log 120 are two valid rows, each with its own set of rates.
    Add(FFK_Currency, ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // Second half of the key, and required like the first. A log number therefore has to be
    // available before a rate row can be written. Because it is part of the key, one log number
    // can hold at most one rate row for each currency, but may cover several currencies.
    Add(FFK_Log,      ftInteger,   4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FProduct,     ftCurrency,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSettlement,  ftCurrency,  4, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// Customer: 83 columns, 10 lookups, 22 relations.
TCustomerDef::TCustomerDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The central table of this group: other definitions here refer back to it by CustomerNumber,
    // mostly under the spelling CUSTOMER. Of its many columns only CustomerNumber,
    // CustomerTypeNumber and ProvisionPostOnGuest are required, so reading code must expect almost
    // any other value to be missing.
    SetTableName(L"Customer");
    Add(FADDRESS1,                                      ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FADDRESS2,                                      ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FADDRESS3,                                      ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FAgencyLinkNumber,                              ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FAgentLinkNumber,                               ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Dates in this table, such as ArchiveDate, DeletedDate and FollowUpDate, are eight-character
    // strings and not date fields. The field type does not check that the content is a valid date,
    // and comparisons between two of them are text comparisons, so all writers have to keep to one
    // format.
    Add(FArchiveDate,                                   ftString,   8,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FBillTypeNumber,                                ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FBonusCardCode,                                 ftString,   255, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Hidden because it is a link number. The same holds for the other nine columns of this table
    // that are neither visible nor a key, and each of those ten feeds exactly one of the ten
    // lookups below. Making such a column visible would show a bare number next to the text its
    // lookup already provides.
    Add(FBonusPaymentNumber,                            ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCELLPHONENUMBER,                               ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCityOverWrite,                                 ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FColourSetting,                                 ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCOMPANYFORM,                                   ftString,   15,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCompanyLinkNumber,                             ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCOMPANYNUMBER,                                 ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Optional, so a customer without a country is allowed. The country name then has no matching
    // row behind it, and an inner join from Customer to Countries would drop that customer from a
    // list.
    Add(FCountryNumber,                                 ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCREDITMAX,                                     ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Visible and without a lookup of its own, unlike CountryNumber above. This definition does
    // not say which table the number belongs to, so there is no declared way to turn it into a
    // currency name from here.
    Add(FCurrencyNumber,                                ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // The key is a plain required integer, not a generated one, so the number has to be determined
    // before the insert. Most relations below match this number in other tables, often under
    // another name, which makes renumbering a customer a change across all of them.
    Add(FCustomerNumber,                                ftInteger,  4,   true,  false, true,  0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FCustomerStatus,                                ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // One of the three required columns, stored as a two-byte ftSmallint. It has neither a lookup
    // nor a relation here, so the valid type numbers cannot be read from this definition.
    Add(FCustomerTypeNumber,                            ftSmallint, 2,   true,  true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDebitorAccountNumber,                          ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDebtorAccount,                                 ftString,   200, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDeletedDate,                                   ftString,   8,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDeviceType,                                    ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // The discount columns are repeated per hotel in CustomerFieldsPerHotel. Both places are
    // optional and nothing in the definitions says which one wins, so code that calculates a price
    // has to decide the order itself and handle both being empty.
    Add(FDiscountAll,                                   ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDiscountHalls,                                 ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDiscountMeeting,                               ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FDiscountRooms,                                 ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FEMAIL,                                         ftString,   100, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FEmailAsked,                                    ftBoolean,  1,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FESTABLISHDATE,                                 ftString,   8,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FExternDebitorNumber,                           ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFAXNUMBER,                                     ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFIRSTNAME,                                     ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // The four flag columns FLAGA to FLAGD are texts of up to 300 characters and not single yes or
    // no values. They cannot be read or bound as booleans.
    Add(FFLAGA,                                         ftString,   300, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFLAGB,                                         ftString,   300, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFLAGC,                                         ftString,   300, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFLAGD,                                         ftString,   300, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FFollowUpDate,                                  ftString,   8,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FGENDERTITLE,                                   ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FGuestTypeNumber,                               ftSmallint, 2,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // This hotel number is optional and not part of the key, so it is one value stored with the
    // customer. Data that differs between hotels belongs in CustomerFieldsPerHotel, where
    // HotelNumber is half of the key.
    Add(FHotelNumber,                                   ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FIATANumber,                                    ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FInvoiceFee,                                    ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FIsSmoker,                                      ftSmallint, 1,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FLASTNAME,                                      ftString,   50,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Refers to a row in Ware, just like BonusPaymentNumber and PaymentTypeWareNumber. Three
    // columns of this table thus point to the same target, and each needs its own lookup entry to
    // get its own name.
    Add(FLedgerWareNumber,                              ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FLocalHotel,                                    ftBoolean,  1,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FMappedCustomerNumber,                          ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // A nullable two-byte number, not a boolean as in Countries. A filter for customers that are
    // not deleted has to consider the empty value as well, because comparing an SQL null with 0
    // does not yield true.
    Add(FMARKASDELETED,                                 ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FMemberCardNumber,                              ftString,   128, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FNBDATE,                                        ftString,   8,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FNBDATECARD,                                    ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FNETCASH,                                       ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FNoNews,                                        ftBoolean,  1,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FOnlineAvailability,                            ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FOnlineRates,                                   ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPassPortNumber,                                ftString,   25,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPaymentAfterDays,                              ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPaymentAfterMonth,                             ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Hidden link to Ware for the payment type. Its lookup is FWARE1_WARE1REL and not the
    // similarly named FWARE1_WARE1RELATION, which belongs to LedgerWareNumber.
    Add(FPaymentTypeWareNumber,                         ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPayTvDiscount,                                 ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPHONEDISCOUNT,                                 ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPHONENUMBER,                                   ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPointOfSaleNumber,                             ftSmallint, 2,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FProvisionAccount,                              ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FProvisionBill,                                 ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Required here and in CustomerFieldsPerHotel, whereas the provision amounts beside it are
    // optional in both tables. New rows need an explicit true or false even when no provision is
    // set.
    Add(FProvisionPostOnGuest,                          ftBoolean,  1,   true,  true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FPurposeCodeNumber,                             ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FRESTAURANT,                                    ftFMTBcd,   4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FROWNER,                                        ftString,   100, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FROWNERTITLE,                                   ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FSALESMAN,                                      ftString,   100, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FSalesManNumber,                                ftInteger,  4,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // The two-byte size matches neither CustomerAttentionTurnover nor CustomerOrdreBook, where
    // SegmentNumber has four bytes. Going from here to those tables is a widening, while the
    // opposite direction can overflow for values above 32767.
    Add(FSegmentNumber,                                 ftSmallint, 2,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FSplitBillNumber,                               ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FTELEXNUMBER,                                   ftString,   30,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FTITLE,                                         ftString,   100, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FVatValueNumber,                                ftInteger,  4,   false, false, false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FWhoMadeCustomer,                               ftSmallint, 2,   false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FWWWADDRESS,                                    ftString,   100, false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    Add(FZipCodeOverwrite,                              ftString,   10,  false, true,  false, 0, 0, L"",                              L"",                                   L"",                             L"");
    // Returns CountryName, declared with size 30 just as in Countries. A customer with
    // CountryNumber 7 gets the CountryName of the row numbered 7. The constant in capitals is not
    // the same as FCountries in CountryGroups, which names a relation.
    Add(FCOUNTRIES,                                     ftString,   30,  false, false, false, 0, 0, L"CountryNumber",                 L"CountryNumber",                      L"Countries",                    L"CountryName");
    Add(FGUESTTYPES,                                    ftString,   50,  false, false, false, 0, 0, L"GuestTypeNumber",               L"TypeNumber",                         L"GuestTypes",                   L"Text");
    // The target key is the generic NUMBER, matched with PointOfSaleNumber of this table. SEGMENTS
    // uses the same key name below, so the key alone says nothing about the target and must be
    // read together with the table name.
    Add(FPOINTOFSALES,                                  ftString,   30,  false, false, false, 0, 0, L"PointOfSaleNumber",             L"NUMBER",                             L"POINTOFSALES",                 L"Text");
    Add(FPURPOSECODES,                                  ftString,   50,  false, false, false, 0, 0, L"PurposeCodeNumber",             L"PurposeCodeNumber",                  L"PURPOSECODES",                 L"Text");
    Add(FSEGMENTS,                                      ftString,   30,  false, false, false, 0, 0, L"SegmentNumber",                 L"NUMBER",                             L"SEGMENTS",                     L"Text");
    // Takes the result from Name, where the lookups around it use Text. The result field follows
    // the other table's own column names, so it has to be checked for each target before an entry
    // is copied.
    Add(FSPLITBILL,                                     ftString,   20,  false, false, false, 0, 0, L"SplitBillNumber",               L"SplitBillNumber",                    L"SPLITBILL",                    L"Name");
    // The one lookup in this table that yields a number instead of a string: Value is returned as
    // an eight-byte ftFloat. Code that handles all lookups as text needs a conversion here, and a
    // missing VatValueNumber gives no value, which is not the same as a rate of 0.
    Add(FVATVALUE,                                      ftFloat,    8,   false, false, false, 0, 0, L"VatValueNumber",                L"VatValueNumber",                     L"VatValue",                     L"Value");
    // Goes through PaymentTypeWareNumber.
    Add(FWARE1_WARE1REL,                                ftString,   50,  false, false, false, 0, 0, L"PaymentTypeWareNumber",         L"WareNumber",                         L"Ware",                         L"Warename");
    // Goes through LedgerWareNumber. The name differs from the entry above only in its ending, and
    // both return Warename, so a mix-up still gives a plausible name but from the wrong ware. The
    // first key string is what tells them apart.
    Add(FWARE1_WARE1RELATION,                           ftString,   50,  false, false, false, 0, 0, L"LedgerWareNumber",              L"WareNumber",                         L"Ware",                         L"Warename");
    // Third path to Ware, through BonusPaymentNumber. When all three are read in one query, Ware
    // has to be joined three times under separate aliases, as each link can point to a different
    // ware row.
    Add(FWARE_BONUSPAYMENT,                             ftString,   50,  false, false, false, 0, 0, L"BonusPaymentNumber",            L"WareNumber",                         L"Ware",                         L"Warename");
    // A relation over two column pairs. The lists are separated by semicolons and paired by
    // position, so CustomerNumber is used twice: once against CustomerNumber and once against
    // HotelCustomerNumber. For customer 42 it matches rows in which both columns are 42, and a row
    // with 42 in only one of them does not belong. Both lists must keep the same number of names.
    Add(FBonusPointsManual,                             ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber;CustomerNumber", L"CustomerNumber;HotelCustomerNumber", L"BonusPointsManual",            L"");
    // CashBox stores the number as FK_CustomerHotel, not as CustomerNumber. Several entries below
    // likewise use another name on the far side, among them CustomerID, FK_Customer and LINK, so a
    // search for CustomerNumber alone does not find all references to a customer.
    Add(FCashBox,                                       ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"FK_CustomerHotel",                   L"CashBox",                      L"");
    Add(FCustomerCardXTab,                              ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CustomerCardXTab",             L"");
    Add(FCUSTOMERDISCOUNTS,                             ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CUSTOMERDISCOUNTS",            L"");
    Add(FCustomerFieldsPerHotel,                        ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CustomerFieldsPerHotel",       L"");
    Add(FCustomerGeographic,                            ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CustomerGeographic",           L"");
    // CustomerLinks refers to Customer twice, so the name of the far column is appended to the
    // table name to keep the two relations apart. This one finds the rows in which the customer is
    // the linked party, by CustomerLinkNumber.
    Add(FCustomerLinksCustomerLinkNumber,               ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerLinkNumber",                 L"CustomerLinks",                L"");
    // Finds the rows in which the customer stands in CustomerNumber. For a link row with
    // CustomerNumber 5 and CustomerLinkNumber 9, customer 5 reaches it through this entry and
    // customer 9 through the one above. Collecting all links of a customer takes both.
    Add(FCustomerLinksCustomerNumber,                   ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CustomerLinks",                L"");
    Add(FCustomerOTA,                                   ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerID",                         L"CustomerOTA",                  L"");
    Add(FCustomerPayTV,                                 ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"FK_Customer",                        L"CustomerPayTV",                L"");
    Add(FCustomerXTABFollowUP,                          ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"CustomerXTABFollowUP",         L"");
    Add(FFolioBillXTab,                                 ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"HotelCustomerNumber",                L"FolioBillXTab",                L"");
    // Folios are matched by HotelCustomerNumber, as are FolioBillXTab, Invoices and Transactions.
    // Only customers whose number is used in that role have rows there, so an empty result says
    // nothing about stays recorded under a different column.
    Add(FFOLIOS,                                        ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"HotelCustomerNumber",                L"FOLIOS",                       L"");
    Add(FHotelSetupValueXTab,                           ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"HotelSetupValueXTab",          L"");
    Add(FInetCustomer,                                  ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"InetCustomer",                 L"");
    Add(FInvoices,                                      ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"HotelCustomerNumber",                L"Invoices",                     L"");
    // The far key is written CUSTOMERNUMBER in capitals. It differs from the spelling in the other
    // entries only by case, which matters to code that compares key names as exact text.
    Add(FNOTECONTENTS,                                  ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CUSTOMERNUMBER",                     L"NOTECONTENTS",                 L"");
    Add(FReportAutomationCustomerXTab,                  ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"FK_CustomerNumber",                  L"ReportAutomationCustomerXTab", L"");
    // RESERVATIONADDRESS is reached in two ways, and this entry covers the contact person, through
    // ContactpersonCustomerNumber.
    Add(FRESERVATIONADDRESSContactpersonCustomerNumber, ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"ContactpersonCustomerNumber",        L"RESERVATIONADDRESS",           L"");
    // Covers the column LINK of the same table. A reservation address may match one customer here
    // and another through the entry above, so the two result sets should not be merged without
    // keeping track of the role.
    Add(FRESERVATIONADDRESSLINK,                        ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"LINK",                               L"RESERVATIONADDRESS",           L"");
    Add(FTransactions,                                  ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"HotelCustomerNumber",                L"Transactions",                 L"");
    // Leads to the wares whose own CustomerNumber is this customer. It runs in the opposite
    // direction to the three ware lookups above, in which the customer row holds the ware number.
    Add(FWare,                                          ftUnknown,  0,   false, false, false, 0, 0, L"CustomerNumber",                L"CustomerNumber",                     L"Ware",                         L"");
}

// CustomerAttachmentXTab: 2 columns, 1 lookup.
TCustomerAttachmentXTabDef::TCustomerAttachmentXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Pure link table without data columns of its own. A row says only that an attachment belongs
    // to a customer, so changing either number amounts to replacing the link.
    SetTableName(L"CustomerAttachmentXTab");
    // Key together with CustomerNumber, so one attachment can be shared by several customers.
    // Deleting a link row is therefore not a sign that the attachment itself is no longer used.
    Add(FAttachmentNumber,          ftInteger, 4,   true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    Add(FCustomerNumber,            ftInteger, 4,   true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    // Returns the attachment's Name with up to 255 characters. Only the attachment side is
    // resolved here; there is no entry leading from CustomerNumber to Customer.
    Add(FATTACHMENTXTAB_ATTACHMENT, ftString,  255, false, false, false, 0, 0, L"AttachmentNumber", L"AttachmentNumber", L"Attachment", L"Name");
}

// CustomerAttentions: 12 columns.
TCustomerAttentionsDef::TCustomerAttentionsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CustomerAttentions");
    // A generated key with size 2, while the attention numbers in CustomerAttentionsXTab and
    // CustomerAttentionTurnover are four-byte integers. The copies are wider than the source, so
    // every value generated here fits into them.
    Add(FAttentionNumber, ftAutoInc,  2,   false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FAttentionPerson, ftString,   50,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Attnumber is an optional number next to the generated AttentionNumber and is not a key.
    // CustomerAttentionTurnover has both as well, but there ATTNUMBER is the required one, so the
    // two must not be exchanged when rows are matched.
    Add(FAttnumber,       ftSmallint, 2,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCategory,        ftSmallint, 2,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FCellPhoneNumber, ftString,   30,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Optional and visible here, while CustomerAttentionsXTab links attentions to customers
    // through a required key pair. A contact can thus be tied to a customer in two places, and no
    // entry in either table says that they have to agree.
    Add(FCustomerNumber,  ftInteger,  4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FEmail,           ftString,   100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FFaxNumber,       ftString,   30,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FName,            ftString,   50,  false, true,  false, 0, 0, L"", L"", L"", L"");
    // Phone and PhoneNumber are two separate columns, with sizes 30 and 50. A number that fits
    // into PhoneNumber may be too long for Phone or for CellPhoneNumber, so a copy between them
    // needs a length check.
    Add(FPhone,           ftString,   30,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FPhoneNumber,     ftString,   50,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FTitle,           ftString,   50,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// CustomerAttentionsXTab: 2 columns.
TCustomerAttentionsXTabDef::TCustomerAttentionsXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"CustomerAttentionsXTab");
    // Both columns form the key, which allows one contact for several customers and several
    // contacts for one customer. Neither column has a relation or lookup, so a query has to state
    // the joins to CustomerAttentions and Customer itself.
    Add(FAttentionNumber, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,  ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// CustomerAttentionTurnover: 14 columns.
TCustomerAttentionTurnoverDef::TCustomerAttentionTurnoverDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // No column is marked as key, although several are required. Code that relies on the
    // definition to find the key of a row gets none, and it cannot address a single row for an
    // update by this information alone.
    SetTableName(L"CustomerAttentionTurnover");
    Add(FAttentionNumber,                 ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    // Written in capitals, this is a different constant from FAttnumber in CustomerAttentions. It
    // is required here, while AttentionNumber above may be empty, so a row is certain to carry
    // only this one of the two numbers.
    Add(FATTNUMBER,                       ftSmallint, 2, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FCustomerAttentionTurnOverNumber, ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,                  ftInteger,  4, true,  true, false, 0, 0, L"", L"", L"", L"");
    // Month and Year are separate required numbers. Because the entries are alphabetical, Month
    // comes before Year, and sorting by the columns in this order would put month 1 of 2021 ahead
    // of month 12 of 2020 only by chance of the month. A sort by time has to compare Year first
    // and Month second.
    Add(FMonth,                           ftSmallint, 2, true,  true, false, 0, 0, L"", L"", L"", L"");
    // The counters are optional. Adding them up row by row needs a rule for empty values, since an
    // SQL expression such as stays plus cancellations becomes null as soon as one of them is null.
    Add(FNumberOfCancellations,           ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfNights,                  ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfNoShows,                 ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfPersons,                 ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfStays,                   ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FOtherTurnover,                   ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,                   ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FTurnover,                        ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FYear,                            ftSmallint, 2, true,  true, false, 0, 0, L"", L"", L"", L"");
}

// CustomerCardXTab: 4 columns, 2 lookups, 2 relations.
TCustomerCardXTabDef::TCustomerCardXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key has three parts, because a customer and a card can be linked more than once. The log
    // number of creation separates the repetitions.
    SetTableName(L"CustomerCardXTab");
    Add(FCustomerNumber,            ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",               L"",           L"");
    Add(FFK_Card,                   ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",               L"",           L"");
    // Part of the key and therefore required. Customer 5 with card 8 can appear with log number
    // 100 and again with 140, giving two rows. A search by customer and card alone may return both
    // and must not assume a single hit.
    Add(FLogNumberCreate,           ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",               L"",           L"");
    // Optional and outside the key, in contrast to LogNumberCreate. A row can be written before
    // any value exists for it, and filling it in later leaves the key of the row unchanged.
    Add(FLogNumberDelete,           ftInteger, 4,  false, false, false, 0, 0, L"",                L"",               L"",           L"");
    // Card and Customer are plain relations with no result field, so neither gives a display text.
    // Only the two log lookups below return something that can be shown directly.
    Add(FCARDXTAB_CARD,             ftUnknown, 0,  false, false, false, 0, 0, L"FK_Card",         L"PK_Card",        L"Card",       L"");
    Add(FCUSTOMERCARDXTAB_CUSTOMER, ftUnknown, 0,  false, false, false, 0, 0, L"CustomerNumber",  L"CustomerNumber", L"CUSTOMER",   L"");
    // The suffix 1 belongs to the creation log here.
    Add(FLOGQUORVEL1,               ftMemo,    16, false, false, false, 0, 0, L"LogNumberCreate", L"LogNumber",      L"LogQuorvel", L"Text");
    // The entry without a suffix returns the text for LogNumberDelete, not for the creation. Both
    // lookups read Text from LogQuorvel, and only the first key string separates them. As
    // LogNumberDelete may be empty, this text can be missing while the one above is present.
    Add(FLOGQUORVEL,                ftMemo,    16, false, false, false, 0, 0, L"LogNumberDelete", L"LogNumber",      L"LogQuorvel", L"Text");
}

// CustomerFieldsPerHotel: 57 columns, 4 lookups, 34 relations.
TCustomerFieldsPerHotelDef::TCustomerFieldsPerHotelDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // One row per customer and hotel, holding the values that may differ between hotels. Apart
    // from the discounts and provisions, most columns are numbered slots that each refer to a
    // product or an allotment, and each slot has its own entry in the second half of the list.
    SetTableName(L"CustomerFieldsPerHotel");
    // Four fixed slots for allotments. They are optional and hidden, and their names come from the
    // four lookups below, whose suffixes are one lower than the slot numbers.
    Add(FAllotmentNumber1,                ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FAllotmentNumber2,                ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FAllotmentNumber3,                ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FAllotmentNumber4,                ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    // Key together with HotelNumber. Customer 5 can have one row for hotel 1 and another for hotel
    // 2, but a customer may equally have no row for a given hotel, so reading code needs a
    // fallback for that case.
    Add(FCustomerNumber,                  ftInteger,   4,  true,  false, true,  0, 0, L"",                            L"",                L"",           L"");
    // Start of four groups of eight product slots: day, next day, overnight and next overnight.
    // That makes 32 separate number columns, all optional. Adding a ninth slot means four more
    // columns here and four more relations to Products.
    Add(FDayProductNumber1,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber2,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber3,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber4,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber5,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber6,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber7,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDayProductNumber8,               ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDiscountAll,                     ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDiscountHalls,                   ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    // Spelled with a double t, this is a separate constant from FDiscountMeeting in Customer. The
    // spelling has to be kept when the column is addressed, even though the neighbouring discount
    // names are the same in both tables.
    Add(FDiscountMetting,                 ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDiscountPayTv,                   ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDiscountPhone,                   ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FDiscountRooms,                   ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    // Second half of the key. There is no relation entry for it, so the definition leads from a
    // row to the customer, the allotments and the products, but not to the hotel.
    Add(FHotelNumber,                     ftInteger,   4,  true,  false, true,  0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber1,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber2,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber3,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber4,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber5,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber6,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber7,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextDayProductNumber8,           ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber1,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber2,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber3,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber4,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber5,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber6,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber7,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FNextOvernightProductNumber8,     ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber1,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber2,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber3,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber4,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber5,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber6,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber7,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FOvernightProductNumber8,         ftInteger,   4,  false, false, false, 0, 0, L"",                            L"",                L"",           L"");
    // There are eight dates, as many as there are slots in each product group. Unlike the product
    // numbers they are visible. No entry ties a date to a slot, so any pairing by number has to be
    // made by the code that uses them.
    Add(FProductDate1,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate2,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate3,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate4,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate5,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate6,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate7,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProductDate8,                    ftTimeStamp, 4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProvisionAccount,                ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProvisionBill,                   ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    // A two-byte number, while ProvisionPostOnGuest in the next entry is a boolean. The two
    // settings stand side by side but need different handling when they are read or bound.
    Add(FProvisionNetto,                  ftSmallint,  2,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProvisionPostOnGuest,            ftBoolean,   1,  true,  true,  false, 0, 0, L"",                            L"",                L"",           L"");
    Add(FProvisionRestaurant,             ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                            L"",                L"",           L"");
    // Suffix and slot are shifted by one: the name without a suffix belongs to AllotmentNumber1,
    // suffix 1 to AllotmentNumber2, suffix 2 to AllotmentNumber3 and suffix 3 to AllotmentNumber4.
    // Picking the lookup by the slot number itself would show the name of the following slot.
    Add(FALLOTMENTS,                      ftString,    50, false, false, false, 0, 0, L"AllotmentNumber1",            L"AllotmentNumber", L"ALLOTMENTS", L"Name");
    Add(FALLOTMENTS1,                     ftString,    50, false, false, false, 0, 0, L"AllotmentNumber2",            L"AllotmentNumber", L"ALLOTMENTS", L"Name");
    Add(FALLOTMENTS2,                     ftString,    50, false, false, false, 0, 0, L"AllotmentNumber3",            L"AllotmentNumber", L"ALLOTMENTS", L"Name");
    Add(FALLOTMENTS3,                     ftString,    50, false, false, false, 0, 0, L"AllotmentNumber4",            L"AllotmentNumber", L"ALLOTMENTS", L"Name");
    // The way back to Customer, matching the relation FCustomerFieldsPerHotel there. From this
    // side it finds at most one customer, since CustomerNumber alone is the key of Customer.
    Add(FCUSTOMERFIELDSPERHOTEL_CUSTOMER, ftUnknown,   0,  false, false, false, 0, 0, L"CustomerNumber",              L"CustomerNumber",  L"CUSTOMER",   L"");
    // From here on the entries for Products are not in numerical order, so the suffix has to be
    // read and not the position. For suffixes 17 to 24 the slot is 25 minus the suffix in the next
    // overnight group: 19 gives slot 6, as in this entry, and 24 gives slot 1.
    Add(FPRODUCTS19,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber6", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS22,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber3", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS23,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber2", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS24,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber1", L"ProductNumber",   L"Products",   L"");
    // Suffixes 25 to 32 cover the overnight group, and the slot is 33 minus the suffix. Suffix 25
    // gives slot 8, as here, and suffix 32 further down gives slot 1.
    Add(FPRODUCTS25,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber8",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS20,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber5", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS21,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber4", L"ProductNumber",   L"Products",   L"");
    // Suffixes 8 to 12 belong to the day group with slot 16 minus suffix: 8 gives slot 8 and 11
    // gives slot 5. For suffixes 13 to 16 in the same group the sum is 17 minus suffix, so 16
    // gives slot 1. One formula does not cover the whole group, and the key string is the reliable
    // source.
    Add(FPRODUCTS8,                       ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber8",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS9,                       ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber7",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS10,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber6",           L"ProductNumber",   L"Products",   L"");
    // The name without a suffix stands for slot 8 of the next day group, not for slot 1. Suffixes
    // 1 to 7 continue downwards with slot 8 minus suffix, so 1 gives slot 7 and 7 gives slot 1.
    // This is the reverse of the allotment lookups, where the numbers rise together.
    Add(FPRODUCTS,                        ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber8",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS16,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber1",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS17,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber8", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS1,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber7",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS26,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber7",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS27,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber6",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS28,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber5",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS29,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber4",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS30,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber3",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS31,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber2",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS18,                      ftUnknown,   0,  false, false, false, 0, 0, L"NextOvernightProductNumber7", L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS15,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber2",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS14,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber3",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS13,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber4",           L"ProductNumber",   L"Products",   L"");
    // Last suffix of the series and first slot of the overnight group. The entries return no
    // product name, so showing one means joining Products by ProductNumber, with a separate alias
    // for each slot that is read.
    Add(FPRODUCTS32,                      ftUnknown,   0,  false, false, false, 0, 0, L"OvernightProductNumber1",     L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS2,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber6",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS3,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber5",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS4,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber4",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS5,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber3",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS6,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber2",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS7,                       ftUnknown,   0,  false, false, false, 0, 0, L"NextDayProductNumber1",       L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS11,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber5",           L"ProductNumber",   L"Products",   L"");
    Add(FPRODUCTS12,                      ftUnknown,   0,  false, false, false, 0, 0, L"DayProductNumber4",           L"ProductNumber",   L"Products",   L"");
}

// CustomerGeographic: 2 columns, 1 lookup, 1 relation.
TCustomerGeographicDef::TCustomerGeographicDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Link table between customers and geographic areas. One customer can belong to several areas,
    // which is why this is kept apart from the single CountryNumber stored in Customer.
    SetTableName(L"CustomerGeographic");
    // Key together with GeographicNumber, so the same area can be assigned to a customer only
    // once, while both numbers may repeat in other combinations.
    Add(FCustomerNumber,              ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    Add(FGeographicNumber,            ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                 L"",           L"");
    // Pairs with FCustomerGeographic in Customer, which runs over the same column name in the
    // other direction. It has no result field, so listing the customers of an area needs a join to
    // get their names.
    Add(FCUSTOMERGEOGRAPHIC_CUSTOMER, ftUnknown, 0,  false, false, false, 0, 0, L"CustomerNumber",   L"CustomerNumber",   L"CUSTOMER",   L"");
    // The area side is a lookup and returns its Text directly. The result length of 30 belongs to
    // this entry and has to follow the Text column of Geographic if that is changed.
    Add(FGEOGRAPHIC_GEOGRAPHIC,       ftString,  30, false, false, false, 0, 0, L"GeographicNumber", L"GeographicNumber", L"Geographic", L"Text");
}

// CustomerLinks: 3 columns, 2 relations.
TCustomerLinksDef::TCustomerLinksDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Links one customer to another, so both numbers are customer numbers and both relations lead
    // to CUSTOMER. The rows have a direction: 5 linked to 9 and 9 linked to 5 are two different
    // keys and can exist at the same time.
    SetTableName(L"CustomerLinks");
    Add(FCustomerLinkNumber,      ftInteger,  4, true,  false, true,  0, 0, L"",                   L"",               L"",         L"");
    Add(FCustomerNumber,          ftInteger,  4, true,  false, true,  0, 0, L"",                   L"",               L"",         L"");
    // Optional and not part of the key. Two customers can therefore have only one link in each
    // direction, whatever its type; a second link of another type between the same pair would
    // repeat the key. Size 1 limits the type to a one-byte range.
    Add(FLinkTypeNumber,          ftSmallint, 1, false, true,  false, 0, 0, L"",                   L"",               L"",         L"");
    // The name without a suffix starts from CustomerNumber.
    Add(FCUSTOMERLINKS_CUSTOMER,  ftUnknown,  0, false, false, false, 0, 0, L"CustomerNumber",     L"CustomerNumber", L"CUSTOMER", L"");
    // Suffix 1 starts from CustomerLinkNumber and finds the linked customer. In a row with
    // CustomerNumber 5 and CustomerLinkNumber 9, this entry gives customer 9 and the one above
    // customer 5. They are the counterparts of the two CustomerLinks relations in Customer.
    Add(FCUSTOMERLINKS_CUSTOMER1, ftUnknown,  0, false, false, false, 0, 0, L"CustomerLinkNumber", L"CustomerNumber", L"CUSTOMER", L"");
}

// CustomerOrdreBook: 29 columns.
TCustomerOrdreBookDef::TCustomerOrdreBookDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // All columns are visible and none is marked as key, relation or lookup. The definition
    // describes flat rows of figures, so names for the customer, hotel or segment numbers have to
    // be joined separately, and a single row cannot be addressed by a declared key.
    SetTableName(L"CustomerOrdreBook");
    Add(FBonusPoints,                 ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    // An optional customer number beside the required CustomerNumber. When it is empty the row has
    // no contact person, so a join over it must be an outer join if such rows are to be kept.
    Add(FContactpersonCustomerNumber, ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FCorrection,                  ftBoolean,  1, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FCustomerNumber,              ftInteger,  4, true,  true, false, 0, 0, L"", L"", L"", L"");
    // The date is an eight-character text, as in Customer, and it is required. Selecting a period
    // compares strings, which gives the right order only if all rows use the same format with the
    // largest unit first.
    Add(FDateForValue,                ftString,   8, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FFolioNumber,                 ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FGuestNumber,                 ftSmallint, 2, false, true, false, 0, 0, L"", L"", L"", L"");
    // Required in addition to CustomerNumber, so every row names two customers by number. Customer
    // links to folios, invoices and transactions through a column of this name, but it declares no
    // relation to this table.
    Add(FHotelCustomerNumber,         ftInteger,  4, true,  true, false, 0, 0, L"", L"", L"", L"");
    // Folio, invoice and guest number are optional, so a row may exist without any of them.
    // Grouping by InvoiceNumber collects all rows without an invoice in one group, which should
    // not be taken for a single invoice.
    Add(FInvoiceNumber,               ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfCXLRooms,            ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfHalls,               ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    // The counts for rooms, halls and day meetings are independent optional columns. None of them
    // is derived from another by this definition, so code that changes one has to update the
    // related counts itself.
    Add(FNumberOfNightRooms,          ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfNoShowRooms,         ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfPaxDaymeetings,      ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfPaxHalls,            ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfPaxRooms,            ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfStaysDaymeetings,    ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FNumberOfStaysRooms,          ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    // A required boolean, whereas Correction above may be empty. ReadOnly is only a stored value;
    // this entry does not by itself stop anyone from changing the row, so writers have to check
    // it.
    Add(FReadOnly,                    ftBoolean,  1, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FReferenceNumber,             ftInteger,  4, false, true, false, 0, 0, L"", L"", L"", L"");
    // Required two-byte number. Stays, cancellations and no-shows are counted in separate columns,
    // so the status and the counts are different information and a filter on one does not replace
    // a filter on the other.
    Add(FReservationStatus,           ftSmallint, 2, true,  true, false, 0, 0, L"", L"", L"", L"");
    Add(FSegmentNumber,               ftInteger,  4, true,  true, false, 0, 0, L"", L"", L"", L"");
    // Turnover is split into five decimal columns: day meetings, halls, other, restaurant and
    // rooms. There is no column for the total, so it has to be calculated, with empty parts
    // counted as zero; otherwise a single null makes an SQL sum of the five columns null.
    Add(FTurnOverDaymeetings,         ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FTurnOverHalls,               ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FTurnOverOther,               ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FTurnOverRestaurant,          ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FTurnOverRooms,               ftFMTBcd,   4, false, true, false, 0, 0, L"", L"", L"", L"");
    // WarePayment and WareType are two-byte numbers, unlike the four-byte ware numbers used as
    // keys in CreditCardTypeWareXTab. Neither has a relation to Ware here, and they should not be
    // joined to WareNumber on the strength of their names.
    Add(FWarePayment,                 ftSmallint, 2, false, true, false, 0, 0, L"", L"", L"", L"");
    Add(FWareType,                    ftSmallint, 2, false, true, false, 0, 0, L"", L"", L"", L"");
}
