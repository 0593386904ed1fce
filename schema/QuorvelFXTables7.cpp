// Table definitions TransactionKitchenStatementXTab to ZipCodes.
// Each entry is one Add: name, type, size, required, visible, key, sort and group number,
// key names of this table, key names of the other table, the other table, result field.
#include "QuorvelFX.h"

// TransactionKitchenStatementXTab: 4 columns, 2 relations.
TTransactionKitchenStatementXTabDef::TTransactionKitchenStatementXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The TTableDef base is built first, with AOwnsObjects handed to it, and so are the F members.
    // SetTableName and Add therefore work on a finished object here, and the same holds for the
    // other constructors below.
    SetTableName(L"TransactionKitchenStatementXTab");
    // Not required, so the column can be empty as well as true or false. Code that treats it as a
    // plain yes or no has to decide what an empty value means.
    Add(FChanged,                               ftBoolean, 1,   false, true,  false, 0, 0, L"",                       L"",                       L"",                 L"");
    // Required but without the key flag: a row must name a statement, yet the same statement
    // number may appear on many rows, for example when transactions 7, 8 and 9 all belong to
    // statement 3.
    Add(FKitchenStatementNumber,                ftInteger, 4,   true,  false, false, 0, 0, L"",                       L"",                       L"",                 L"");
    Add(FNote,                                  ftString,  256, false, true,  false, 0, 0, L"",                       L"",                       L"",                 L"");
    // The sole key column, so a row is identified by its transaction alone. Transaction 7 can have
    // one row here and thus one statement; allowing several would mean making
    // KitchenStatementNumber part of the key as well.
    Add(FTransactionNumber,                     ftInteger, 4,   true,  false, true,  0, 0, L"",                       L"",                       L"",                 L"");
    // ftUnknown with size 0 marks an entry that describes a join and has no value of its own. The
    // key strings repeat the member names without the leading F, so FKitchenStatementNumber
    // becomes "KitchenStatementNumber". The compiler does not check these strings, so a renamed
    // column has to be changed in them too.
    Add(FKITCHENSTATEMENTXTAB_KITCHENSTATEMENT, ftUnknown, 0,   false, false, false, 0, 0, L"KitchenStatementNumber", L"KitchenStatementNumber", L"KitchenStatement", L"");
    // The same link is declared from the other end in TTransactionsDef, under the entry for this
    // table. Both pair TransactionNumber with TransactionNumber, so a change to the key has to be
    // made in both places.
    Add(FTRANSACTIONS,                          ftUnknown, 0,   false, false, false, 0, 0, L"TransactionNumber",      L"TransactionNumber",      L"Transactions",     L"");
}

// Transactions: 35 columns, 2 lookups, 4 relations.
TTransactionsDef::TTransactionsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Columns come first, in alphabetical order without regard to case, and joins follow. Position
    // says nothing about importance: the key TransactionNumber is the 32nd entry. A new column
    // placed in order shifts the ones after it, which matters to code that addresses entries by
    // index.
    SetTableName(L"Transactions");
    Add(FAccountNumber,                   ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FAutoReceivedPayment,             ftBoolean,   1,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FChargedWithCard,                 ftBoolean,   1,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FCurrencyNumber,                  ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FDateStamp,                       ftTimeStamp, 8,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FDebit,                           ftBoolean,   1,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FDepositfollowupNumber,           ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Optional, so an empty rate is different from a rate of 0. Reading a null field through
    // AsFloat gives 0 in the VCL, which means a null test has to come before any calculation.
    Add(FExchangeRateOverwrite,           ftFloat,     8,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Department numbers are ftSmallint of size 2 here and in both department cross tables below.
    // The types have to stay equal on all sides of the join. The number itself is hidden, and the
    // DEPARTMENTS lookup supplies a name to show instead.
    Add(FFK_DepartmentNumber,             ftSmallint,  2,   true,  false, false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FFolioNumber,                     ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FGlobalTransactionNumber,         ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // ftSmallint holds at most 32767, while GuestNumber in UniversalLog is a 4-byte integer. A
    // value such as 40000 fits in the log but not here, so copying from there to here needs a
    // range check.
    Add(FGuestNumber,                     ftSmallint,  2,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FHotelCustomerNumber,             ftInteger,   4,   true,  false, false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FInvoiceBillNumber,               ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FMovedDeleted,                    ftBoolean,   1,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FMovedFolioNr,                    ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Holds 50 characters, against 256 for Note in TransactionKitchenStatementXTab. A 60-character
    // text taken from there is 10 characters too long for this column.
    Add(FNote,                            ftString,    50,  false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FOriginalDate,                    ftTimeStamp, 8,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Required even though OriginalDate just above is optional. A new row must therefore supply
    // this number even when it has no original date to record.
    Add(FOriginalGlobalTransactionNumber, ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FPackageNumber,                   ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FPAXadult,                        ftSmallint,  2,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FPAXchild1,                       ftSmallint,  2,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FPAXchild2,                       ftSmallint,  2,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // A small integer and not a boolean, so it can tell more than two cases apart. Its size is 1,
    // while Payment in Ware and Waregroups has size 2, so a value copied from either has to fit
    // the narrower column.
    Add(FPayment,                         ftSmallint,  1,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FPieces,                          ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Required, unlike Price in Ware, so each transaction carries a price of its own. It is binary
    // floating point while Ware.Price is exact decimal: 0.1 + 0.2 is not exactly 0.3 here, so
    // totals need rounding before they are compared.
    Add(FPriceOverwrite,                  ftFloat,     8,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FProductNumber,                   ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FProductWareLinkNumber,           ftInteger,   4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // The second of two timestamps a row cannot do without, the other being DateStamp. An insert
    // has to fill both, while OriginalDate may stay empty.
    Add(FRealDateTimeforTransaction,      ftTimeStamp, 8,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    Add(FShowOnBillFlag,                  ftBoolean,   1,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Required text of up to 100 characters. The columns of the same name in the two bill sort
    // tables below are booleans, so the name alone does not tell the type.
    Add(FTextOverwrite,                   ftString,    100, true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // The database hands out this number on insert, which explains why a key column is not marked
    // required. Code that also writes dependent rows, such as those in TransactionsRelation, has
    // to insert the transaction first and read the new number back.
    Add(FTransactionNumber,               ftAutoInc,   4,   false, false, true,  0, 0, L"",                    L"",                     L"",                                L"");
    Add(FUserIDNumber,                    ftInteger,   4,   true,  true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Exact decimal, while Value in the VatValue table is binary floating point. Moving a figure
    // between the two converts it, so compare them with rounding and not for strict equality.
    Add(FVATValue,                        ftFMTBcd,    4,   false, true,  false, 0, 0, L"",                    L"",                     L"",                                L"");
    // Hidden because it is a bare number; the WARERELATION lookup turns it into a name. Being
    // required, it gives that lookup a number to search with on each row.
    Add(FWareNumber,                      ftInteger,   4,   true,  false, false, 0, 0, L"",                    L"",                     L"",                                L"");
    // The two sides have different names: HotelCustomerNumber here matches CustomerNumber in
    // CUSTOMER. With no result field the join brings back no display text, unlike the two lookups
    // after it.
    Add(FCUSTOMER,                        ftUnknown,   0,   false, false, false, 0, 0, L"HotelCustomerNumber", L"CustomerNumber",       L"CUSTOMER",                        L"");
    // A lookup is told apart from a relation by its result field, here Name, and by having a real
    // type and size. The text belongs to DEPARTMENTS and is not stored in the transaction, so
    // renaming a department changes what old transactions show.
    Add(FDEPARTMENTS,                     ftString,    50,  false, false, false, 0, 0, L"FK_DepartmentNumber", L"PK_Department",        L"DEPARTMENTS",                     L"Name");
    // Size 50 repeats the size of WareName in the Ware table. Four lookups in these definitions
    // fetch that column, so widening it to 80, for example, means changing the size in all four as
    // well.
    Add(FWARERELATION,                    ftString,    50,  false, false, false, 0, 0, L"WareNumber",          L"WareNumber",           L"Ware",                            L"Warename");
    // From here on the direction turns round: the join starts at this table's own key, and the
    // other table holds the reference. One transaction may then match no row, one row or several,
    // depending on the other table's key.
    Add(FTransactionDeleteNote,           ftUnknown,   0,   false, false, false, 0, 0, L"TransactionNumber",   L"FK_TransactionNumber", L"TransactionDeleteNote",           L"");
    Add(FTransactionKitchenStatementXTab, ftUnknown,   0,   false, false, false, 0, 0, L"TransactionNumber",   L"TransactionNumber",    L"TransactionKitchenStatementXTab", L"");
    Add(FTransactionsRelation,            ftUnknown,   0,   false, false, false, 0, 0, L"TransactionNumber",   L"FK_TransactionNumber", L"TransactionsRelation",            L"");
}

// TransactionsRelation: 2 columns, 1 lookup, 1 relation.
TTransactionsRelationDef::TTransactionsRelationDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Both columns form the key together. Transaction 7 may be tied to cash boxes 1 and 2 in two
    // rows, but the pair 1 and 7 can occur once only. A search by transaction alone can return
    // more than one row.
    SetTableName(L"TransactionsRelation");
    // Key columns of type ftInteger are marked required because nothing generates them. The writer
    // has to supply both numbers, and the transaction number exists only after the transaction has
    // been inserted.
    Add(FFK_CashBox,                        ftInteger, 4,  true,  false, true,  0, 0, L"",                     L"",                  L"",             L"");
    Add(FFK_TransactionNumber,              ftInteger, 4,  true,  false, true,  0, 0, L"",                     L"",                  L"",             L"");
    // Searches CashBox by PK_CashBox and returns its Name. This is the readable side of a row
    // whose own two columns are both hidden numbers.
    Add(FCASHBOX,                           ftString,  50, false, false, false, 0, 0, L"FK_CashBox",           L"PK_CashBox",        L"CashBox",      L"Name");
    Add(FTRANSACTIONSRELATION_TRANSACTIONS, ftUnknown, 0,  false, false, false, 0, 0, L"FK_TransactionNumber", L"TransactionNumber", L"Transactions", L"");
}

// Translation: 6 columns.
TTranslationDef::TTranslationDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A row is identified by country, object number and type together. Object 12 of type 1 has
    // separate rows for countries 1 and 2, so leaving the country out of a query mixes languages
    // or regions in one result.
    SetTableName(L"Translation");
    Add(FCountryNumber, ftInteger,  4,    true,  false, true,  0, 0, L"", L"", L"", L"");
    // The two descriptions and Name are all optional, so a row can exist with no text in it.
    // Finding a row is no proof that there is a text to show; each column needs its own check for
    // empty.
    Add(FDescription1,  ftString,   1000, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDescription2,  ftString,   1000, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FName,          ftString,   100,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FObjectNumber,  ftInteger,  4,    true,  false, true,  0, 0, L"", L"", L"", L"");
    // Part of the key, so ObjectNumber is not unique without it. Object 12 under type 1 and object
    // 12 under type 2 are different entries, and a query that drops the type could pick the wrong
    // text.
    Add(FType,          ftSmallint, 1,    true,  false, true,  0, 0, L"", L"", L"", L"");
}

// TurnOverGroups: 4 columns, 1 relation.
TTurnOverGroupsDef::TTurnOverGroupsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"TurnOverGroups");
    Add(FHotelNumber,     ftInteger, 4,  false, true,  false, 0, 0, L"",               L"",       L"",                L"");
    Add(FName,            ftString,  50, false, true,  false, 0, 0, L"",               L"",       L"",                L"");
    // A key of type ftInteger, so the writer chooses the number and must make sure it is not yet
    // in use. TypeNoName and UISetting, which follow, leave that to the database with ftAutoInc.
    Add(FNUMBER,          ftInteger, 4,  true,  false, true,  0, 0, L"",               L"",       L"",                L"");
    // Hidden and optional. A group without a summary account is valid, so a query that must list
    // all groups needs an outer join to SUMMARYACCOUNTS.
    Add(FSummaryAccount,  ftInteger, 4,  false, false, false, 0, 0, L"",               L"",       L"",                L"");
    // NUMBER is the key column of the other table here, although this table has a NUMBER too. A
    // group with NUMBER 2 and SummaryAccount 5 matches summary account 5, not 2.
    Add(FSUMMARYACCOUNTS, ftUnknown, 0,  false, false, false, 0, 0, L"SummaryAccount", L"NUMBER", L"SUMMARYACCOUNTS", L"");
}

// TypeNoName: 4 columns.
TTypeNoNameDef::TTypeNoNameDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"TypeNoName");
    Add(FName,    ftString,   50, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Required and visible but not a key, so it is not declared unique. Code that needs one
    // certain row should use Type_PK, since a search by Number may find several.
    Add(FNumber,  ftSmallint, 2,  true,  true,  false, 0, 0, L"", L"", L"", L"");
    // Optional and 4 bytes wide like Type_PK, whereas Number has 2 bytes. No relation accompanies
    // it, so this definition does not say which table its values refer to.
    Add(FType_FK, ftInteger,  4,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FType_PK, ftAutoInc,  4,  false, false, true,  0, 0, L"", L"", L"", L"");
}

// UISetting: 5 columns.
TUISettingDef::TUISettingDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"UISetting");
    // The only key is this generated number. Name together with UserIdNumber is not declared
    // unique, so code that reads a setting by those two has to cope with finding more than one
    // row, or none.
    Add(FID,           ftAutoInc,  4,  false, false, true,  0, 0, L"", L"", L"", L"");
    Add(FName,         ftString,   50, true,  true,  false, 0, 0, L"", L"", L"", L"");
    // A blob holds raw bytes and is hidden because it cannot be shown as text. It is also
    // optional: a row with a name and a user but no content is valid, so check for null before
    // reading the bytes.
    Add(FSetting,      ftBlob,     16, false, false, false, 0, 0, L"", L"", L"", L"");
    Add(FType,         ftSmallint, 2,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FUserIdNumber, ftInteger,  4,  true,  true,  false, 0, 0, L"", L"", L"", L"");
}

// UniversalLog: 11 columns.
TUniversalLogDef::TUniversalLogDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // No column of this table is required. An entry may hold little more than its generated
    // NUMBER, so readers must be ready for an empty value in any of the others.
    SetTableName(L"UniversalLog");
    Add(FATEXT,       ftString,   100, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FATTACHMENT,  ftString,   128, false, true,  false, 0, 0, L"", L"", L"", L"");
    // Text of at most 8 characters and not a timestamp like DateStamp in Transactions. Sorting and
    // range filters compare it character by character, which matches date order only if the year
    // is written first.
    Add(FDATESTAMP,   ftString,   8,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FDESCRIPTION, ftString,   50,  false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FGuestNumber, ftInteger,  4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // A plain optional integer with no relation beside it, so the definition gives no table in
    // which to look the number up.
    Add(FLINK,        ftInteger,  4,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FNUMBER,      ftAutoInc,  4,   false, false, true,  0, 0, L"", L"", L"", L"");
    // The two type columns have size 1 and are both optional. A filter such as SUBTYPE <> 2 leaves
    // out rows where the value is null under SQL rules, so those rows need a condition of their
    // own.
    Add(FPRIMARYTYPE, ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FSUBTYPE,     ftSmallint, 1,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // Up to 5 characters of text, kept apart from DATESTAMP. Ordering entries in time takes both
    // columns, the date first, and works as text only when hours have two digits: "9:30" sorts
    // after "10:15".
    Add(FTIME,        ftString,   5,   false, true,  false, 0, 0, L"", L"", L"", L"");
    // Text of up to 20 characters, while the user columns in Transactions and UISetting are
    // integers. The two cannot be joined without a conversion, and that fails for a text that is
    // not a number.
    Add(FUSERID,      ftString,   20,  false, true,  false, 0, 0, L"", L"", L"", L"");
}

// VatValue: 5 columns, 1 lookup, 1 relation.
TVatValueDef::TVatValueDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"VatValue");
    // Optional and hidden. A rate without a country is valid, and the COUNTRIES lookup then has
    // nothing to search with, so its name stays empty.
    Add(FCountryNumber,  ftInteger, 4,  false, false, false, 0, 0, L"",               L"",               L"",          L"");
    Add(FDescription,    ftString,  50, false, true,  false, 0, 0, L"",               L"",               L"",          L"");
    Add(FText,           ftString,  50, true,  true,  false, 0, 0, L"",               L"",               L"",          L"");
    // May be empty, which is not the same as a rate of 0. Reading a null field as a number gives
    // 0, so test for null first if the two have to be told apart.
    Add(FValue,          ftFloat,   8,  false, true,  false, 0, 0, L"",               L"",               L"",          L"");
    Add(FVatValueNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",               L"",               L"",          L"");
    // The size 30 describes CountryName in Countries. ZipCodes fetches the same column with the
    // same size, so the two entries have to change together.
    Add(FCOUNTRIES,      ftString,  30, false, false, false, 0, 0, L"CountryNumber",  L"CountryNumber",  L"Countries", L"CountryName");
    // Joins from this table's own key to the customers that refer to it. One rate can match many
    // customers, so the entry has no result field to show.
    Add(FCUSTOMER,       ftUnknown, 0,  false, false, false, 0, 0, L"VatValueNumber", L"VatValueNumber", L"CUSTOMER",  L"");
}

// Ware: 65 columns, 3 lookups, 19 relations.
TWareDef::TWareDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // This definition stands at the centre of many joins: after the four entries that point from a
    // ware to its accounts, customer and group, the remaining eighteen start from WareNumber and
    // lead to tables that refer to wares.
    SetTableName(L"Ware");
    Add(FAddonValue,                  ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FAllowFilterQuorvelOnline,    ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Optional, so there are three states: true, false and empty. The required flags in this
    // table, such as Arrangement and CanBeDeleted, have only two, and an insert has to set those
    // explicitly.
    Add(FAllowZeroPrice,              ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FArrangement,                 ftBoolean,   1,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FAvanceprocent,               ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Refers to Accounts in the same way as ResultAccountNumber. Both numbers are hidden because
    // lookups further down replace them with account texts.
    Add(FBalanceAccountNumber,        ftInteger,   4,  false, false, false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Kept as text, so leading zeros survive: "0042" and "42" are different codes. Converting to a
    // number and back would lose that, and sorting is by character, which puts "10" before "9".
    Add(FBarcodeNumber,               ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Both bonus columns are required, so a ware that neither earns nor costs points has to store
    // 0 and cannot leave them empty. Their decimal type also allows fractions of a point.
    Add(FBonusPointsMinus,            ftFMTBcd,    4,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FBonusPointsPlus,             ftFMTBcd,    4,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Size 1 is half the usual 2 for ftSmallint, so a value that needs more than one byte, such as
    // 300 minutes, does not fit.
    Add(FBookTimeInMinutes,           ftSmallint,  1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FCanBeDeleted,                ftBoolean,   1,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FCarResCategoryCode,          ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FClothingColor,               ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FClothingLine,                ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FClothingModel,               ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FClothingSize,                ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FColor,                       ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FCountryNumber,               ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Stock is a fractional number while OrderAgainLevel is a whole one. A stock of 2.5 is above a
    // level of 2 and below a level of 3; cutting it to an integer first would change the second
    // kind of comparison at the boundary.
    Add(FCurrentStock,                ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FCustomerNumber,              ftInteger,   4,  false, false, false, 0, 0, L"",                     L"",                      L"",                         L"");
    // A timestamp carries a date as well as a time of day. To compare only the times of two wares
    // the date part has to be removed first.
    Add(FDefaultArrangementTime,      ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FDiscountValue,               ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FExternAccount,               ftString,    12, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FExternalWareNumber,          ftString,    50, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FFK_GiftTokenTypeId,          ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FFK_StockUnitId,              ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FInterfaceNumber,             ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FLastBuyPrice,                ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FManualDiscount,              ftBoolean,   1,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // An optional timestamp and not a boolean, so a filter tests it for null and not for true or
    // false. The column of the same name in Waregroups is text of 10 characters and needs
    // different handling.
    Add(FMarkAsDeleted,               ftTimeStamp, 8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FMaxBookTimesPerDay,          ftSmallint,  1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FMaxNumberOfBookings,         ftSmallint,  1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Has size 2, while the two booking limits just before it have size 1. The three limits
    // therefore do not share one range, and all of them may be empty.
    Add(FMaxNumberOfPaxBooked,        ftSmallint,  2,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FMenuWare,                    ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // ftMemo is the long-text blob type. It is read as a blob and may be empty, and many databases
    // restrict sorting or grouping on such columns, unlike the ftString notes elsewhere.
    Add(FNote,                        ftMemo,      16, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // When this is empty, reading it as an integer gives 0, which looks just like a real setting
    // of no decimals. A null test is needed to tell the two apart.
    Add(FNumberOfDecimals,            ftSmallint,  1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FNumberToBuy,                 ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FOnlineCardType,              ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FOrderAgainLevel,             ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPayment,                     ftSmallint,  2,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Visible as a bare number, since no lookup goes with it. BalanceAccountNumber and
    // ResultAccountNumber are handled the other way round: number hidden, account text shown.
    Add(FPaymentBalanceAccountNumber, ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPLUNumber,                   ftString,    15, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPostForfait,                 ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Exact decimal and optional. A ware without a price is different from one priced at 0, a
    // distinction that is lost if null is read as a number.
    Add(FPrice,                       ftFMTBcd,    4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPriceInPercent,              ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPricePerTimeEnabled,         ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPrinterNumber,               ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPrintZeroPrice,              ftBoolean,   1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FPriorityNumber,              ftSmallint,  2,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FProductNumber,               ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Binary floating point, so amounts such as 0.5 are possible. Sums of values like 0.1 are not
    // exact, and equality tests on them need a tolerance.
    Add(FQuantity,                    ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FReservationDiscount,         ftBoolean,   1,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FRestaurantTerminalNumber,    ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FResultAccountNumber,         ftInteger,   4,  false, false, false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FSMSAccountNumber,            ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FSMSDepartmentNumber,         ftSmallint,  2,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // This is stored data that orders the wares, and it is required. It has no connection with the
    // sort number argument of Add, which is 0 for each entry in these definitions.
    Add(FSortNumber,                  ftInteger,   4,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FStockAccountNumber,          ftInteger,   4,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FType,                        ftSmallint,  2,  true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FUnits,                       ftString,    15, false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FWareFactor,                  ftFloat,     8,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // Each ware must belong to a group, so the group has to exist before its first ware is
    // inserted. The number is hidden, and the WAREGROUPS lookup shows the group's text.
    Add(FWareGroupNumber,             ftInteger,   4,  true,  false, false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FWareLinkNumber,              ftSmallint,  1,  false, true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    Add(FWareName,                    ftString,    50, true,  true,  false, 0, 0, L"",                     L"",                      L"",                         L"");
    // The database assigns the number on insert. Rows in the tables listed below can refer to a
    // ware only after it has been inserted and its number read back.
    Add(FWareNumber,                  ftAutoInc,   4,  false, false, true,  0, 0, L"",                     L"",                      L"",                         L"");
    // One of two lookups on Accounts that return AccountText; only the key column on this side
    // tells them apart. A query using both has to join Accounts twice under different aliases,
    // once by balance account and once by result account.
    Add(FACCOUNTS1,                   ftString,    50, false, false, false, 0, 0, L"BalanceAccountNumber", L"AccountNumber",         L"Accounts",                 L"AccountText");
    // Searches by ResultAccountNumber. The suffix 1 is on the balance account entry and not on
    // this one, so check the key string before using either, or the two account texts get swapped.
    Add(FACCOUNTS,                    ftString,    50, false, false, false, 0, 0, L"ResultAccountNumber",  L"AccountNumber",         L"Accounts",                 L"AccountText");
    // CustomerNumber is optional, so many wares may have no match. An inner join on this relation
    // would drop those wares from a list; an outer join keeps them.
    Add(FCUSTOMER,                    ftUnknown,   0,  false, false, false, 0, 0, L"CustomerNumber",       L"CustomerNumber",        L"CUSTOMER",                 L"");
    // Size 30 equals the size of Text in the Waregroups definition. Two more lookups below fetch
    // the same column, so a longer group text means changing all three.
    Add(FWAREGROUPS,                  ftString,    30, false, false, false, 0, 0, L"WareGroupNumber",      L"WareGroupNumber",       L"WareGroups",               L"Text");
    Add(FArrangementLines,            ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"ArrangementLines",         L"");
    Add(FCreditCardTypeWareXTab,      ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"CreditCardTypeWareXTab",   L"");
    // WareNumber matches DefaultPayment here, PaymentTypeWareNumber in Invoices and
    // RESERVATIONADDRESS, and METHODOFPAYMENT in RESERVATIONS. Means of payment are thus wares
    // too, and code that joins tables by equal column names would miss these links.
    Add(FDEPARTMENTS,                 ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"DefaultPayment",        L"DEPARTMENTS",              L"");
    Add(FInvoices,                    ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"PaymentTypeWareNumber", L"Invoices",                 L"");
    // MenuWareXTab refers to wares in two columns, so it is listed twice. For a row with
    // MenuNumber 10 and WareNumber 20, this entry finds it from ware 10 and the next entry finds
    // it from ware 20.
    Add(FMenuWareXTabMenuNumber,      ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"MenuNumber",            L"MenuWareXTab",             L"");
    Add(FMenuWareXTabWareNumber,      ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"MenuWareXTab",             L"");
    Add(FOnlineBookTypeWareXTab,      ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"OnlineBookTypeWareXTab",   L"");
    Add(FPacketItem_NEW,              ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"PacketItem_NEW",           L"");
    // The other side is named FK_WareNumber and not WareNumber as in most of the cross tables
    // around it. The two key strings differ on purpose and cannot be made equal.
    Add(FRecurringPatternWareXTab,    ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"FK_WareNumber",         L"RecurringPatternWareXTab", L"");
    Add(FRESERVATIONADDRESS,          ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"PaymentTypeWareNumber", L"RESERVATIONADDRESS",       L"");
    Add(FRESERVATIONS,                ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"METHODOFPAYMENT",       L"RESERVATIONS",             L"");
    Add(FStockWareXTab,               ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"StockWareXTab",            L"");
    Add(FTopWareList,                 ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"TopWareList",              L"");
    // The other end of the WARERELATION lookup in Transactions. There a transaction finds one ware
    // and shows its name; here a ware finds any number of transactions, so there is no single
    // value to return.
    Add(FTransactions,                ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"Transactions",             L"");
    Add(FWareBillSortTypesXTab,       ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"WareBillSortTypesXTab",    L"");
    Add(FWareDaily,                   ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"WareDaily",                L"");
    Add(FWareDepartmentsXtab,         ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"WareDepartmentsXtab",      L"");
    Add(FWarePrinterXtab,             ftUnknown,   0,  false, false, false, 0, 0, L"WareNumber",           L"WareNumber",            L"WarePrinterXtab",          L"");
}

// WareBillSortTypesXTab: 8 columns, 2 lookups, 2 relations.
TWareBillSortTypesXTabDef::TWareBillSortTypesXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Bill type, sort type and ware make up the key. Ware 5 may have rows for sort types 1 and 2
    // under bill type 1. The table for ware groups further down has a narrower key and does not
    // allow this.
    SetTableName(L"WareBillSortTypesXTab");
    Add(FBillTypeNumber,             ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                     L"",               L"");
    // This column and the period column after it are optional and hidden, and the relations that
    // use them have no result field. A row may therefore have no sort order or period, and neither
    // is offered as text.
    Add(FFKBillSortOrder,            ftInteger, 4,  false, false, false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FFKBillSortPeriod,           ftInteger, 4,  false, false, false, 0, 0, L"",                 L"",                     L"",               L"");
    // Required but not part of the key, so two rows can share the same position. Sorting by it
    // alone leaves their order open; add a second column where the output must be stable.
    Add(FOrderNumber,                ftInteger, 4,  true,  true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FSortTypeNumber,             ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                     L"",               L"");
    Add(FText,                       ftString,  50, false, true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    // This flag is required while Text is optional. The definition accepts a row with the flag
    // true and no text, so code that prints the text has to handle that combination.
    Add(FTextOverwrite,              ftBoolean, 1,  true,  true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FWareNumber,                 ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                     L"",               L"");
    Add(FBILLSORTORDER,              ftUnknown, 0,  false, false, false, 0, 0, L"FKBillSortOrder",  L"BillSortOrderNumber",  L"BillSortOrder",  L"");
    Add(FBILLSORTPERIOD,             ftUnknown, 0,  false, false, false, 0, 0, L"FKBillSortPeriod", L"BillSortPeriodNumber", L"BillSortPeriod", L"");
    // Text in BillTypes has size 30 here, while this table's own Text column has size 50. The two
    // share a name, so a query that selects both needs an alias for one of them.
    Add(FBILLTYPES,                  ftString,  30, false, false, false, 0, 0, L"BillTypeNumber",   L"BillTypeNumber",       L"BillTypes",      L"Text");
    Add(FWAREBILLSORTTYPESXTAB_WARE, ftString,  50, false, false, false, 0, 0, L"WareNumber",       L"WareNumber",           L"Ware",           L"Warename");
}

// WareDepartmentsXtab: 4 columns, 2 lookups.
TWareDepartmentsXtabDef::TWareDepartmentsXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A row is identified by department, type and ware together. Ware 5 can be linked to
    // department 2 once as type 0 and once as type 1, so counting rows per ware does not count
    // departments.
    SetTableName(L"WareDepartmentsXtab");
    Add(FFK_Department,               ftSmallint, 2,  true,  false, true,  0, 0, L"",              L"",              L"",            L"");
    // Optional, unlike SortNumber in Ware. Databases differ in whether nulls sort first or last,
    // so rows without a number can land at either end of the list.
    Add(FSortNumber,                  ftInteger,  4,  false, true,  false, 0, 0, L"",              L"",              L"",            L"");
    Add(FType,                        ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",              L"",            L"");
    Add(FWareNumber,                  ftInteger,  4,  true,  false, true,  0, 0, L"",              L"",              L"",            L"");
    // The names differ on purpose: FK_Department is the reference held here and PK_Department is
    // the key in DEPARTMENTS. Three lookups in these definitions read the department name this
    // way, all with size 50.
    Add(FDEPARTMENTSXTAB_DEPARTMENTS, ftString,   50, false, false, false, 0, 0, L"FK_Department", L"PK_Department", L"DEPARTMENTS", L"Name");
    Add(FWAREDEPARTMENTSXTAB_WARE,    ftString,   50, false, false, false, 0, 0, L"WareNumber",    L"WareNumber",    L"Ware",        L"Warename");
}

// WareGroupBillSortTypesXTab: 9 columns, 2 lookups, 2 relations.
TWareGroupBillSortTypesXTabDef::TWareGroupBillSortTypesXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // The key is bill type and ware group only. Group 4 can have one row under bill type 1 and
    // thus one sort type, whereas a single ware can have several in WareBillSortTypesXTab.
    SetTableName(L"WareGroupBillSortTypesXTab");
    Add(FBillTypeNumber,   ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                     L"",               L"");
    Add(FFKBillSortOrder,  ftInteger, 4,  false, false, false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FFKBillSortPeriod, ftInteger, 4,  false, false, false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FGroup,            ftInteger, 4,  false, true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FOrderNumber,      ftInteger, 4,  true,  true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    // Visible and outside the key here, while the same column is a hidden key part in
    // WareBillSortTypesXTab. It can be changed here without changing which row is meant; there a
    // change makes it a different row.
    Add(FSortTypeNumber,   ftInteger, 4,  true,  true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FText,             ftString,  50, false, true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FTextOverwrite,    ftBoolean, 1,  true,  true,  false, 0, 0, L"",                 L"",                     L"",               L"");
    Add(FWaregroupNumber,  ftInteger, 4,  true,  false, true,  0, 0, L"",                 L"",                     L"",               L"");
    Add(FBILLSORTORDER,    ftUnknown, 0,  false, false, false, 0, 0, L"FKBillSortOrder",  L"BillSortOrderNumber",  L"BillSortOrder",  L"");
    Add(FBILLSORTPERIOD,   ftUnknown, 0,  false, false, false, 0, 0, L"FKBillSortPeriod", L"BillSortPeriodNumber", L"BillSortPeriod", L"");
    Add(FBILLTYPES,        ftString,  30, false, false, false, 0, 0, L"BillTypeNumber",   L"BillTypeNumber",       L"BillTypes",      L"Text");
    // Each key string follows the spelling of its own table: "WaregroupNumber" here and
    // "WareGroupNumber" on the other side. Where names are compared with regard to case, the two
    // cannot be exchanged.
    Add(FWAREGROUPS,       ftString,  30, false, false, false, 0, 0, L"WaregroupNumber",  L"WareGroupNumber",      L"WareGroups",     L"Text");
}

// Waregroups: 8 columns, 5 relations.
TWaregroupsDef::TWaregroupsDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Waregroups");
    Add(FColor,                      ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    // Text of up to 32 characters with no join attached. Department links that a query can join on
    // are rows in WareGroupsDepartmentsXtab, reached through the last relation of this table.
    Add(FLinkDepartments,            ftString,   32, false, true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    // Optional text of at most 10 characters, while Ware stores its column of the same name as a
    // timestamp. A filter written for one table does not work on the other without change.
    Add(FMarkAsDeleted,              ftString,   10, false, true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    Add(FPayment,                    ftSmallint, 2,  true,  true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    Add(FSortNumber,                 ftInteger,  4,  true,  true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    Add(FText,                       ftString,   30, false, true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    // Generated on insert, so a new group has to be stored and its number read back before a ware
    // can be put in it, since WareGroupNumber is required in Ware.
    Add(FWareGroupNumber,            ftAutoInc,  4,  false, false, true,  0, 0, L"",                L"",                   L"",                           L"");
    Add(FWareType,                   ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                   L"",                           L"");
    Add(FSplitBillWaregroupXTab,     ftUnknown,  0,  false, false, false, 0, 0, L"WareGroupNumber", L"WaregroupNumber",    L"SplitBillWaregroupXTab",     L"");
    Add(FTopWareList,                ftUnknown,  0,  false, false, false, 0, 0, L"WareGroupNumber", L"FK_WareGroupNumber", L"TopWareList",                L"");
    // Leads from a group to its wares and is the reverse of the WAREGROUPS lookup in Ware. Because
    // a ware cannot be without a group, its wares have to be moved to another group before this
    // one is removed.
    Add(FWare,                       ftUnknown,  0,  false, false, false, 0, 0, L"WareGroupNumber", L"WareGroupNumber",    L"Ware",                       L"");
    Add(FWareGroupBillSortTypesXTab, ftUnknown,  0,  false, false, false, 0, 0, L"WareGroupNumber", L"WaregroupNumber",    L"WareGroupBillSortTypesXTab", L"");
    Add(FWareGroupsDepartmentsXtab,  ftUnknown,  0,  false, false, false, 0, 0, L"WareGroupNumber", L"WareGroupNumber",    L"WareGroupsDepartmentsXtab",  L"");
}

// WareGroupsDepartmentsXtab: 4 columns, 2 lookups.
TWareGroupsDepartmentsXtabDef::TWareGroupsDepartmentsXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Has the same key pattern as WareDepartmentsXtab, with the group in place of the ware:
    // department, type and group together. The same department may occur again for a group under
    // another type.
    SetTableName(L"WareGroupsDepartmentsXtab");
    Add(FFK_Department,                        ftSmallint, 2,  true,  false, true,  0, 0, L"",                L"",                L"",            L"");
    // SortNumber and Type have size 2 here and size 4 in WareDepartmentsXtab. Code that serves
    // both tables should use the wider integer and check the range before writing here, where
    // 40000 does not fit.
    Add(FSortNumber,                           ftSmallint, 2,  false, true,  false, 0, 0, L"",                L"",                L"",            L"");
    Add(FType,                                 ftSmallint, 2,  true,  false, true,  0, 0, L"",                L"",                L"",            L"");
    Add(FWareGroupNumber,                      ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",            L"");
    Add(FDEPARTMENTSXTAB_DEPARTMENTS,          ftString,   50, false, false, false, 0, 0, L"FK_Department",   L"PK_Department",   L"DEPARTMENTS", L"Name");
    Add(FWAREGROUPSDEPARTMENTSXTAB_WAREGROUPS, ftString,   30, false, false, false, 0, 0, L"WareGroupNumber", L"WareGroupNumber", L"WareGroups",  L"Text");
}

// WareHallXTab: 2 columns, 1 relation.
TWareHallXTabDef::TWareHallXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Hall and ware together form the key, so each pair occurs once, and there is nothing else to
    // store. Changing a link means deleting one row and adding another.
    SetTableName(L"WareHallXTab");
    Add(FFK_HallNumber,   ftInteger, 4, true,  false, true,  0, 0, L"",              L"",                     L"",                L"");
    Add(FFK_WareNumber,   ftInteger, 4, true,  false, true,  0, 0, L"",              L"",                     L"",                L"");
    // Only the hall side is declared as a join, and there the key is called ConferenceRoomNumber.
    // FK_WareNumber has no entry of its own, neither here nor in the Ware definition.
    Add(FCONFERENCEROOMS, ftUnknown, 0, false, false, false, 0, 0, L"FK_HallNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS", L"");
}

// WarePrinterXtab: 2 columns, 1 lookup, 1 relation.
TWarePrinterXtabDef::TWarePrinterXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A ware may be linked to several printers and a printer to several wares, but each pair only
    // once. Reading the printers of a ware can return more than one row or none.
    SetTableName(L"WarePrinterXtab");
    Add(FPrinterNumber,        ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    Add(FWareNumber,           ftInteger, 4,  true,  false, true,  0, 0, L"",              L"",              L"",         L"");
    // A relation without a result field, so PrinterNumber leads to a printer row but brings no
    // name with it. The ware side in the next entry is a lookup and does return text.
    Add(FPRINTERS,             ftUnknown, 0,  false, false, false, 0, 0, L"PrinterNumber", L"PrinterNumber", L"Printers", L"");
    Add(FWAREPRINTERXTAB_WARE, ftString,  50, false, false, false, 0, 0, L"WareNumber",    L"WareNumber",    L"Ware",     L"Warename");
}

// WareRoomTypeXTab: 2 columns.
TWareRoomTypeXTabDef::TWareRoomTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // A pure link table: both columns are required and form the key, so inserting a pair that
    // already exists violates the key. Check for the pair first if the same link can be set twice.
    SetTableName(L"WareRoomTypeXTab");
    Add(FFK_RoomTypeNumber, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FFK_WareNumber,     ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// WareRoomXTab: 2 columns.
TWareRoomXTabDef::TWareRoomXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Links wares to single rooms, where WareRoomTypeXTab links them to room types. A ware may
    // have rows in both, and nothing in the two definitions gives one precedence over the other.
    SetTableName(L"WareRoomXTab");
    Add(FFK_RoomNumber, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    Add(FFK_WareNumber, ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
}

// wareweekdayxtab: 2 columns.
TwareweekdayxtabDef::TwareweekdayxtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"wareweekdayxtab");
    Add(FFK_WareNumber, ftInteger,  4, true, false, true, 0, 0, L"", L"", L"", L"");
    // Part of the key, so a ware has at most one row per weekday number. Days are separate rows
    // here, while Yield keeps its arrival days as seven columns in one row.
    Add(FWeekDayNumber, ftSmallint, 1, true, false, true, 0, 0, L"", L"", L"", L"");
}

// Yield: 27 columns, 6 relations.
TYieldDef::TYieldDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"Yield");
    // The seven arrival days are in alphabetical order and not in week order: Friday is first,
    // Monday second and Wednesday seventh. Address them by name, because adding a weekday number
    // to the index of this entry gives the wrong day.
    Add(FArrivalFriday,            ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalMonday,            ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalSaturday,          ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalSunday,            ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalThursday,          ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalTuesday,           ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FArrivalWednesday,         ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FBedsNote,                 ftString,   1600, false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FDaysBeforeArrival,        ftSmallint, 2,    true,  true,  false, 0, 0, L"",            L"",            L"",                         L"");
    // Required text of up to 20 characters, whereas FontColor is an optional integer. The two
    // colours are stored in different forms and cannot be assigned to each other directly.
    Add(FFilterColor,              ftString,   20,   true,  true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FFilterName,               ftString,   50,   true,  true,  false, 0, 0, L"",            L"",            L"",                         L"");
    // Required and of size 2, while FilterTypeNumber next to it is optional and of size 1. The
    // names are easy to mix up, and only this one is sure to have a value.
    Add(FFilterType,               ftSmallint, 2,    true,  true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FFilterTypeNumber,         ftSmallint, 1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FFontColor,                ftInteger,  4,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FMatchDayColor,            ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    // MaxDays and MinDays are both optional, so a range can be open at either end. A missing
    // maximum read as 0 would exclude every stay, so test for null before comparing. The
    // definition does not enforce that the minimum stays below the maximum.
    Add(FMaxDays,                  ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FMaxRoomsAvail,            ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FMinDays,                  ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    // Exact decimal, like MinStayPrice below. Both are optional and independent of each other, so
    // either limit, both or neither may be set on a row.
    Add(FMinPricePerDay,           ftFMTBcd,   4,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FMinRoomsAvail,            ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FMinStayPrice,             ftFMTBcd,   4,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FOverDrive,                ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FRateType,                 ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FSalesNote,                ftString,   255,  false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FTimePeriod,               ftSmallint, 2,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    Add(FWholeWeeks,               ftBoolean,  1,    false, true,  false, 0, 0, L"",            L"",            L"",                         L"");
    // Not generated by the database, so the writer supplies a number that is still unused. The
    // benefit is that rows for the linked yield tables can be prepared with this number before the
    // yield itself is inserted.
    Add(FYieldNumber,              ftInteger,  4,    true,  false, true,  0, 0, L"",            L"",            L"",                         L"");
    // YieldSubTypeInsale has YieldNumber as its only key column, so this join finds one row at
    // most. The five relations after it start from the same column but lead to tables meant to
    // hold several rows per yield.
    Add(FYIELDSUBTYPEINSALE1,      ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldSubTypeInsale",       L"");
    Add(FYieldOnlineRoomTypesXTab, ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldOnlineRoomTypesXTab", L"");
    Add(FYieldPointOfSalesXtab,    ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldPointOfSalesXtab",    L"");
    Add(FYieldProductTypeXtab,     ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldProductTypeXtab",     L"");
    Add(FYieldRoomTypeXtab,        ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldRoomTypeXtab",        L"");
    Add(FYieldSegmentXtab,         ftUnknown,  0,    false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"YieldSegmentXtab",         L"");
}

// YieldOnlineBookTypeXTab: 4 columns.
TYieldOnlineBookTypeXTabDef::TYieldOnlineBookTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Keyed by book type and yield together. Both FK_ columns come without a relation entry, and
    // Yield does not list this table either, so a query has to spell out the join itself.
    SetTableName(L"YieldOnlineBookTypeXTab");
    Add(FFK_OnlineBookTypeNumber, ftInteger, 4, true,  false, true,  0, 0, L"", L"", L"", L"");
    Add(FFK_YieldNumber,          ftInteger, 4, true,  false, true,  0, 0, L"", L"", L"", L"");
    // This limit and the one after it may each be empty. Reading an empty limit as 0 would turn
    // "no limit set" into "none allowed", so the null test comes first.
    Add(FMaxUnitsReservation,     ftInteger, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FMinAvailableUnits,       ftInteger, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
}

// YieldOnlineRoomMinimumPrice: 28 columns.
TYieldOnlineRoomMinimumPriceDef::TYieldOnlineRoomMinimumPriceDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"YieldOnlineRoomMinimumPrice");
    // ftCurrency is a floating-point type in the VCL, unlike the exact ftFMTBcd used for prices in
    // the other yield tables. Round before comparing a price from here with one from there.
    Add(FAdult1,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult2,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult3,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult4,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult5,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult6,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult7,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult8,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FAdult9,   ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The numbers run from 11 to 19 and then from 21 to 29, with 20 left out, so these are two
    // series of nine beside the nine adult columns. A loop that counts from 11 to 29 would ask for
    // a column that does not exist.
    Add(FChild11,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild12,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild13,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild14,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild15,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild16,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild17,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild18,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild19,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild21,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild22,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild23,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild24,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild25,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild26,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild27,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild28,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    Add(FChild29,  ftCurrency, 4, false, true,  false, 0, 0, L"", L"", L"", L"");
    // The only key column, so a yield has at most one row here and all 27 prices sit side by side
    // in it. It is also the only required one: each price may be empty, which is different from 0.
    Add(FFK_Yield, ftInteger,  4, true,  false, true,  0, 0, L"", L"", L"", L"");
}

// YieldOnlineRoomTypesXTab: 12 columns, 1 lookup, 1 relation.
TYieldOnlineRoomTypesXTabDef::TYieldOnlineRoomTypesXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Keyed by online room type and yield. One yield can list several room types, each with its
    // own room limit and colours, but each type only once.
    SetTableName(L"YieldOnlineRoomTypesXTab");
    // Required, so a row always states a limit. The room counts in the other yield cross tables,
    // named AllocatedRooms, are optional and need a null test that is not needed here.
    Add(FMaxRooms,                            ftSmallint, 2,  true,  true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FOnlineRoomTypeNumber,                ftInteger,  4,  true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldNumber,                         ftInteger,  4,  true,  false, true,  0, 0, L"",                     L"",                     L"",                L"");
    // First of nine optional colour columns numbered 1 to 9. They are fixed columns and not rows,
    // so a tenth colour would need a new column in the table and a new entry here.
    Add(FYieldProductColor1,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor2,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor3,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor4,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor5,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor6,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor7,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor8,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FYieldProductColor9,                  ftInteger,  4,  false, true,  false, 0, 0, L"",                     L"",                     L"",                L"");
    Add(FONLINEROOMTYPESXTAB_ONLINEROOMTYPES, ftUnknown,  0,  false, false, false, 0, 0, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes", L"");
    // Returns FilterName, the required name in Yield, with the same size of 50. Five cross tables
    // fetch it this way, so a change to that size touches five lookups besides the column itself.
    Add(FYIELDONLINEROOMTYPESXTAB_YIELD,      ftString,   50, false, false, false, 0, 0, L"YieldNumber",          L"YieldNumber",          L"Yield",           L"FilterName");
}

// YieldPointOfSalesXtab: 4 columns, 1 lookup, 1 relation.
TYieldPointOfSalesXtabDef::TYieldPointOfSalesXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // Each row belongs to one yield and one POS value. AllocatedRooms and SalesPrice may both be
    // empty, so a row can exist just to record that the combination applies.
    SetTableName(L"YieldPointOfSalesXtab");
    Add(FAllocatedRooms,              ftInteger,  4,  false, true,  false, 0, 0, L"",                L"",                L"",                    L"");
    Add(FPOS,                         ftSmallint, 2,  true,  false, true,  0, 0, L"",                L"",                L"",                    L"");
    Add(FSalesPrice,                  ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                L"",                L"",                    L"");
    Add(FYieldNumber,                 ftInteger,  4,  true,  false, true,  0, 0, L"",                L"",                L"",                    L"");
    Add(FYIELDPOINTOFSALESXTAB_YIELD, ftString,   50, false, false, false, 0, 0, L"YieldNumber",     L"YieldNumber",     L"Yield",               L"FilterName");
    // Two columns are joined at once, with their names separated by a semicolon. They are paired
    // by position, YieldNumber with YieldNumber and POS with POS, so the order must be the same in
    // both strings. Joining on YieldNumber alone would also return the rows of other POS values.
    Add(FPosProductTypesXtab,         ftUnknown,  0,  false, false, false, 0, 0, L"YieldNumber;POS", L"YieldNumber;POS", L"PosProductTypesXtab", L"");
}

// YieldProductTypeXTab: 4 columns, 2 lookups.
TYieldProductTypeXTabDef::TYieldProductTypeXTabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    // One row per yield and product type, laid out like the tables for room types and segments
    // around it. The shared columns AllocatedRooms and SalesPrice have the same types in all of
    // them, so code can treat them alike.
    SetTableName(L"YieldProductTypeXTab");
    Add(FAllocatedRooms,             ftInteger,  4,  false, true,  false, 0, 0, L"",            L"",                  L"",             L"");
    Add(FProductType,                ftSmallint, 2,  true,  false, true,  0, 0, L"",            L"",                  L"",             L"");
    Add(FSalesPrice,                 ftFMTBcd,   4,  false, true,  false, 0, 0, L"",            L"",                  L"",             L"");
    Add(FYieldNumber,                ftInteger,  4,  true,  false, true,  0, 0, L"",            L"",                  L"",             L"");
    // The column is called ProductType here and ProductTypeNumber in ProductTypes. The result is
    // that table's Text, so the hidden number can be shown as words.
    Add(FPRODUCTTYPES,               ftString,   50, false, false, false, 0, 0, L"ProductType", L"ProductTypeNumber", L"ProductTypes", L"Text");
    Add(FYIELDPRODUCTTYPEXTAB_YIELD, ftString,   50, false, false, false, 0, 0, L"YieldNumber", L"YieldNumber",       L"Yield",        L"FilterName");
}

// YieldRoomTypeXtab: 5 columns, 3 lookups.
TYieldRoomTypeXtabDef::TYieldRoomTypeXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"YieldRoomTypeXtab");
    Add(FAllocatedRooms,          ftInteger, 4,  false, true,  false, 0, 0, L"",                L"",               L"",          L"");
    Add(FRoomType,                ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",               L"",          L"");
    Add(FSalesPrice,              ftFMTBcd,  4,  false, true,  false, 0, 0, L"",                L"",               L"",          L"");
    // Optional and outside the key, unlike RoomType. A yield has at most one upgrade target per
    // room type, and a row without one is valid, in which case the second ROOMTYPES lookup finds
    // nothing.
    Add(FUpgradeRoomType,         ftInteger, 4,  false, false, false, 0, 0, L"",                L"",               L"",          L"");
    Add(FYieldNumber,             ftInteger, 4,  true,  false, true,  0, 0, L"",                L"",               L"",          L"");
    // ROOMTYPES is searched twice for each row. For RoomType 3 and UpgradeRoomType 5 this entry
    // returns the type text of room type 3, and the next one that of 5. A query needs two aliases
    // for the table.
    Add(FROOMTYPES_ROOMTYPES,     ftString,  10, false, false, false, 0, 0, L"RoomType",        L"RoomTypeNumber", L"ROOMTYPES", L"Type");
    // Uses the optional UpgradeRoomType, so it needs an outer join; an inner join would drop the
    // rows that have no upgrade. The lookup before it rests on a required column and does not have
    // that problem.
    Add(FROOMTYPES,               ftString,  10, false, false, false, 0, 0, L"UpgradeRoomType", L"RoomTypeNumber", L"ROOMTYPES", L"Type");
    Add(FYIELDROOMTYPEXTAB_YIELD, ftString,  50, false, false, false, 0, 0, L"YieldNumber",     L"YieldNumber",    L"Yield",     L"FilterName");
}

// YieldSegmentXtab: 4 columns, 2 lookups, 1 relation.
TYieldSegmentXtabDef::TYieldSegmentXtabDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"YieldSegmentXtab");
    Add(FAllocatedRooms,          ftInteger,  4,  false, true,  false, 0, 0, L"",                    L"",                    L"",                        L"");
    Add(FSalesPrice,              ftFMTBcd,   4,  false, true,  false, 0, 0, L"",                    L"",                    L"",                        L"");
    // Segment numbers have size 2, while room types in the table above have size 4. It is a key
    // part, so each segment occurs once per yield.
    Add(FSegment,                 ftSmallint, 2,  true,  false, true,  0, 0, L"",                    L"",                    L"",                        L"");
    Add(FYieldNumber,             ftInteger,  4,  true,  false, true,  0, 0, L"",                    L"",                    L"",                        L"");
    // Segment matches a column named NUMBER in SEGMENTS and returns Text of size 30. The two key
    // names have nothing in common, so the link cannot be worked out from the names.
    Add(FSEGMENTS_SEGMENTS,       ftString,   30, false, false, false, 0, 0, L"Segment",             L"NUMBER",              L"SEGMENTS",                L"Text");
    Add(FYIELDSEGMENTXTAB_YIELD,  ftString,   50, false, false, false, 0, 0, L"YieldNumber",         L"YieldNumber",         L"Yield",                   L"FilterName");
    // A join on two columns, paired by position in the semicolon lists. For yield 8 and segment 2
    // it finds only the product types of that segment; with YieldNumber alone it would return
    // those of all segments of yield 8.
    Add(FSegmentProductTypesXtab, ftUnknown,  0,  false, false, false, 0, 0, L"YieldNumber;Segment", L"YieldNumber;Segment", L"SegmentProductTypesXtab", L"");
}

// YieldSubTypeInsale: 61 columns, 1 relation.
TYieldSubTypeInsaleDef::TYieldSubTypeInsaleDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"YieldSubTypeInsale");
    // The one price in this table held as ftFloat; the other 29 are ftFMTBcd. Code that walks
    // through all 30 has to read each by its own type or convert them to a common one first.
    Add(FPrice1,      ftFloat,   8, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice10,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice11,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice12,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice13,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice14,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice15,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice16,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice17,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice18,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice19,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    // The order follows the names as text, so Price2 comes after Price19. It is the 12th entry,
    // not the 2nd, and Price3 is the 23rd. Build the name from the number instead of using the
    // number as an index.
    Add(FPrice2,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice20,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice21,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice22,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice23,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice24,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice25,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice26,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice27,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice28,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice29,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice3,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice30,     ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice4,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice5,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice6,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice7,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice8,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FPrice9,      ftFMTBcd,  4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    // Thirty time points stand beside thirty prices with the same numbers and in the same text
    // order. Entry 31 is TimePoint1 and entry 1 is Price1, so a time point is 30 places after the
    // price of equal number. A new column placed between them would break that distance.
    Add(FTimePoint1,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint10, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint11, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint12, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint13, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint14, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint15, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint16, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint17, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint18, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint19, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint2,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint20, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint21, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint22, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint23, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint24, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint25, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint26, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint27, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint28, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint29, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint3,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint30, ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint4,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint5,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint6,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint7,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint8,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    Add(FTimePoint9,  ftInteger, 4, false, true,  false, 0, 0, L"",            L"",            L"",      L"");
    // Key and only required column. All prices and time points of a yield are in one row, each of
    // them may be empty, and a second row for the same yield is not possible.
    Add(FYieldNumber, ftInteger, 4, true,  false, true,  0, 0, L"",            L"",            L"",      L"");
    // The way back from this row to its yield. Since YieldNumber is the whole key on both sides,
    // the link is one to one, and it needs no result field.
    Add(FYield,       ftUnknown, 0, false, false, false, 0, 0, L"YieldNumber", L"YieldNumber", L"Yield", L"");
}

// ZipCodes: 4 columns, 1 lookup.
TZipCodesDef::TZipCodesDef(bool AOwnsObjects)
    : TTableDef(AOwnsObjects)
{
    SetTableName(L"ZipCodes");
    Add(FCityName,      ftString,  50, false, true,  false, 0, 0, L"",              L"",              L"",          L"");
    // Hidden and optional, with the COUNTRIES lookup giving the name to show. A zip code without a
    // country is accepted, and its country name then stays empty.
    Add(FCountryNumber, ftInteger, 4,  false, false, false, 0, 0, L"",              L"",              L"",          L"");
    // Text, which keeps leading zeros and allows letters and spaces in a code. It is optional and
    // not a key, so one code may occur several times, for example for two cities or two countries.
    Add(FZipCode,       ftString,  10, false, true,  false, 0, 0, L"",              L"",              L"",          L"");
    // The generated number identifies the row because neither the code nor the city is declared
    // unique. A search by ZipCode has to expect several rows and may need CountryNumber to narrow
    // them down.
    Add(FZipCodeNumber, ftAutoInc, 4,  false, false, true,  0, 0, L"",              L"",              L"",          L"");
    Add(FCOUNTRIES,     ftString,  30, false, false, false, 0, 0, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName");
}
