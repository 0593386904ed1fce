// The tables of the suite's database: the one place where their columns, lookups and relations
// are written down. The schema (QuorvelFX.h) and the typed access of the domain's queries are
// made from these lists by the preprocessor; nothing else repeats them.
//
// QV_SCHEMA_TABLES(TABLE) calls TABLE(Name) once per table, in the schema's order.
// QV_TABLE_<Name>(COLUMN, LOOKUP, RELATION) calls one of the three per entry, in the order the
// table definition holds them (columns first, by name without regard to case, then the links):
//   COLUMN(Name, FieldType, Size, Flags)
//       a column; Flags joins sfRequired, sfVisible and sfKey with |, or is sfNone
//   LOOKUP(Name, FieldType, Size, KeyNames, LookupKeyNames, LookupTable, ResultField)
//       shows ResultField of LookupTable, typed like it; key names are joined by ";" and paired
//       by position
//   RELATION(Name, KeyNames, DetailKeyNames, DetailTable)
//       links the rows of DetailTable whose DetailKeyNames equal this table's KeyNames
//
// Only this file's list macros are defined here; the files that read it define the rest.
#pragma once

// The rows are a table aligned by hand: the formatter leaves them as they are.
// clang-format off


#define QV_TABLE_AccountDaily(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountNumber,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(AmountCredit,        ftInteger,  4, sfVisible) \
    COLUMN(AmountDebit,         ftInteger,  4, sfVisible) \
    COLUMN(Date,                ftString,   8, sfRequired | sfKey) \
    COLUMN(FK_DepartmentNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(TurnOverCredit,      ftFMTBcd,   4, sfVisible) \
    COLUMN(TurnOverDebit,       ftFMTBcd,   4, sfVisible) \
    LOOKUP(DEPARTMENTS, ftString, 50, L"FK_DepartmentNumber", L"PK_Department", L"DEPARTMENTS", L"Name")

// The row is nothing but its key, one account number with one department number, so the same pair
// cannot stand twice. Moving an account to another department therefore means replacing the row,
// not editing a value in it. LOOKUP and RELATION stay unused in the body, yet they must remain in
// the parameter list because readers call the table macros with the same three arguments.
#define QV_TABLE_AccountDepartmentXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(FK_Department, ftSmallint, 2, sfRequired | sfKey)

// The lookup turns FK_AccountNumber into the AccountText of the Accounts row with that number: a
// row holding 4000 shows the text of account 4000. GiftTokenType is reached by a RELATION instead,
// so the token type's Text is not shown here without following that link. The lookup is typed
// ftString 50 because AccountText is; the two have to change together.
#define QV_TABLE_AccountGiftTokenTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_AccountNumber,   ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_GiftTokenTypeId, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(ACCOUNTSREL, ftString, 50, L"FK_AccountNumber", L"AccountNumber", L"Accounts", L"AccountText") \
    RELATION(GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL, L"FK_GiftTokenTypeId", L"Id", L"GiftTokenType")

// AccountGroupNumber is the key and is numbered by the database, while GroupNumber is a separate
// optional value; code that stores a reference to a group must not mix them up. MarkAsDeleted is
// text of 10 characters here, not a flag or a timestamp as in some other tables, so a test for
// deleted rows written for those tables cannot be copied over.
#define QV_TABLE_AccountGroups(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountGroupNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(GroupName,          ftString,  50, sfVisible) \
    COLUMN(GroupNumber,        ftInteger, 4,  sfVisible) \
    COLUMN(MarkAsDeleted,      ftString,  10, sfVisible)

// AccountNumber is a plain required integer, so the number has to be supplied on insert. Two
// relations lead to Ware, one through BalanceAccountNumber and one through ResultAccountNumber;
// since both have Ware as detail table, the first carries its detail key in its name to stay
// distinct. Renumbering an account must reach both of those columns and AccountGiftTokenTypeXTab.
// AccountText is what the lookups in Ware and AccountGiftTokenTypeXTab show, at size 50.
#define QV_TABLE_Accounts(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountArt,              ftInteger,  4,  sfVisible) \
    COLUMN(AccountGroupNumber,      ftInteger,  4,  sfVisible) \
    COLUMN(AccountNumber,           ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(AccountText,             ftString,   50, sfVisible) \
    COLUMN(AccountType,             ftSmallint, 2,  sfVisible) \
    COLUMN(Balance,                 ftSmallint, 2,  sfVisible) \
    COLUMN(Code,                    ftString,   10, sfVisible) \
    COLUMN(DFRB,                    ftBoolean,  1,  sfVisible) \
    COLUMN(ExportAccountNumber,     ftString,   20, sfVisible) \
    COLUMN(ExportAccountSummarized, ftBoolean,  1,  sfVisible) \
    COLUMN(ExportDepartmentNumber,  ftInteger,  4,  sfVisible) \
    COLUMN(ExportProjectCodeNumber, ftInteger,  4,  sfVisible) \
    COLUMN(MarkAsDeleted,           ftString,   10, sfVisible) \
    COLUMN(TurnOverGroupNumber,     ftInteger,  4,  sfVisible) \
    COLUMN(VAT,                     ftSmallint, 2,  sfVisible) \
    COLUMN(VatAccountNumber,        ftInteger,  4,  sfVisible) \
    COLUMN(VATValueNumber,          ftInteger,  4,  sfVisible) \
    RELATION(AccountGiftTokenTypeXTab, L"AccountNumber", L"FK_AccountNumber",     L"AccountGiftTokenTypeXTab") \
    RELATION(WareBalanceAccountNumber, L"AccountNumber", L"BalanceAccountNumber", L"Ware") \
    RELATION(Ware,                     L"AccountNumber", L"ResultAccountNumber",  L"Ware")

// One row holds the ratio for a department, hotel customer, turnover group and month taken
// together, so a read that leaves out one of the four can return several rows. YearMonth is text
// of 7 characters rather than a date. Ratio must be given, but RatioInPercent may be null, and a
// reader has to decide what the ratio means in that case.
#define QV_TABLE_AdditionalSalesFromTurnover(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_DepartmentNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Ratio,               ftFloat,    8, sfRequired | sfVisible) \
    COLUMN(RatioInPercent,      ftBoolean,  1, sfVisible) \
    COLUMN(TurnoverGroup,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(YearMonth,           ftString,   7, sfRequired | sfKey)

// The key is ftAutoInc with size 2, and the matching column in RoomAllocationProfileXTab is
// ftSmallint with the same size 2, so the range of profile numbers ends where a two-byte integer
// ends. Text is required because the lookup in that cross table shows it as the name of the
// profile, at size 30; widening it here means widening the lookup as well.
#define QV_TABLE_AllocationProfile(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocationProfileNumber, ftAutoInc,  2,  sfKey) \
    COLUMN(DefaultProfile,          ftBoolean,  1,  sfVisible) \
    COLUMN(HotelNumber,             ftSmallint, 2,  sfVisible) \
    COLUMN(Shortcut,                ftString,   10, sfVisible) \
    COLUMN(SortNumber,              ftSmallint, 2,  sfVisible) \
    COLUMN(Text,                    ftString,   30, sfRequired | sfVisible) \
    COLUMN(Type,                    ftSmallint, 1,  sfVisible) \
    RELATION(RoomAllocationProfileXTab, L"AllocationProfileNumber", L"AllocationProfileNumber", L"RoomAllocationProfileXTab")

// A line is found by allotment, day and room type together: allotment 7 can have a row for room
// type 3 and another for room type 4 on the same DateStamp. The columns stand in name order, so
// the three key members are scattered among the counts. DateStamp is 8 characters of text.
// InitialCount must be filled, whereas TotalChange, AvailBeforeRelease and Blocked may be null and
// need a default before arithmetic.
#define QV_TABLE_AllotmentLines(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotmentNumber,    ftInteger,  4, sfRequired | sfKey) \
    COLUMN(AvailBeforeRelease, ftSmallint, 2, sfVisible) \
    COLUMN(Blocked,            ftSmallint, 1, sfVisible) \
    COLUMN(DateStamp,          ftString,   8, sfRequired | sfKey) \
    COLUMN(InitialCount,       ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(RoomTypeNumber,     ftInteger,  4, sfRequired | sfKey) \
    COLUMN(TotalChange,        ftSmallint, 2, sfVisible) \
    LOOKUP(ALLOTMENTS, ftString, 50, L"AllotmentNumber", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    LOOKUP(ROOMTYPES,  ftString, 10, L"RoomTypeNumber",  L"RoomTypeNumber",  L"ROOMTYPES",  L"Type")

// Both columns form the key and no link is declared, so neither number is resolved to a name here.
// The spellings AllotMentNumber and PointOfsaleNumber differ in case from the columns of the same
// meaning in other tables; typed access generated from these names follows them letter by letter,
// because C++ identifiers are case-sensitive.
#define QV_TABLE_AllotmentPOSxtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotMentNumber,   ftInteger,  4, sfRequired | sfKey) \
    COLUMN(PointOfsaleNumber, ftSmallint, 2, sfRequired | sfKey)

// CustomerFieldsPerHotel stores up to four allotments side by side, in AllotmentNumber1 to
// AllotmentNumber4, so four relations are needed to find the rows that use one allotment. With
// allotment 12, a row holding 12 in AllotmentNumber3 is found through the third of them and missed
// by the others. StartDate and EndDate are text of 8 characters, while MarkAsDeleted is a
// timestamp, so the two kinds cannot be compared without conversion.
#define QV_TABLE_Allotments(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotmentNumber, ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(Description,     ftString,    50, sfVisible) \
    COLUMN(EndDate,         ftString,    8,  sfVisible) \
    COLUMN(HotelNumber,     ftInteger,   4,  sfVisible) \
    COLUMN(MarkAsDeleted,   ftTimeStamp, 4,  sfVisible) \
    COLUMN(Name,            ftString,    50, sfVisible) \
    COLUMN(ReleaseDays,     ftSmallint,  1,  sfVisible) \
    COLUMN(StartDate,       ftString,    8,  sfVisible) \
    RELATION(AllotMentLines,                         L"AllotmentNumber", L"AllotmentNumber",  L"AllotMentLines") \
    RELATION(CustomerFieldsPerHotelAllotmentNumber1, L"AllotmentNumber", L"AllotmentNumber1", L"CustomerFieldsPerHotel") \
    RELATION(CustomerFieldsPerHotelAllotmentNumber2, L"AllotmentNumber", L"AllotmentNumber2", L"CustomerFieldsPerHotel") \
    RELATION(CustomerFieldsPerHotelAllotmentNumber3, L"AllotmentNumber", L"AllotmentNumber3", L"CustomerFieldsPerHotel") \
    RELATION(CustomerFieldsPerHotelAllotmentNumber4, L"AllotmentNumber", L"AllotmentNumber4", L"CustomerFieldsPerHotel") \
    RELATION(RESERVATIONMAIN,                        L"AllotmentNumber", L"AllotmentNumber",  L"RESERVATIONMAIN")

// Ties allotments to segments many to many: an allotment may appear with several segments and a
// segment with several allotments, but one pair appears once because both columns are in the key.
// SegmentNumber is ftSmallint of size 2, which matches the size of the NUMBER column in Segments.
#define QV_TABLE_AllotmentSegXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotmentNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SegmentNumber,   ftSmallint, 2, sfRequired | sfKey)

// AreaFunctionNumber alone is the key, so AreaNumber is an ordinary required value and several
// functions may share one area. PersonelAccess stores the same two numbers in its own key without
// a link to this table. AreaNumber is ftSmallint here and ftInteger there, so a value taken from
// PersonelAccess may need narrowing before it is compared.
#define QV_TABLE_AreaFunctions(COLUMN, LOOKUP, RELATION) \
    COLUMN(AreaFunctionNumber, ftAutoInc,  4,  sfKey) \
    COLUMN(AreaNumber,         ftSmallint, 2,  sfRequired | sfVisible) \
    COLUMN(Description,        ftString,   50, sfVisible) \
    COLUMN(Name,               ftString,   30, sfRequired | sfVisible)

// The relation stands before the lookup because the links keep the order of the table definition
// and are not sorted by kind. Through the relation a row reaches its arrangement line; the lookup
// shows the department's Name. FK_ArrangementLineNumber pairs with ArrangementLineNumber, so the
// key names on the two sides differ and must not be assumed equal.
#define QV_TABLE_ArrangementLineDepartmentXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_ArrangementLineNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(FK_DepartmentNumber,      ftSmallint, 2, sfRequired | sfKey) \
    RELATION(ARRANGEMENTLINES, L"FK_ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines") \
    LOOKUP(DEPARTMENTS, ftString, 50, L"FK_DepartmentNumber", L"PK_Department", L"DEPARTMENTS", L"Name")

// WareNumber carries no flag because the WARE lookup shows Warename in its place, while WareText
// holds 80 characters of the line's own text, more than the 50 of the ware's name. Time and
// DepartureTime are text of 5 characters. The last four relations lead to rows that depend on a
// line, so deleting a line has to deal with them too; the first of these matches
// FK_ArrangementLineNumber, the other three a column named like the key.
#define QV_TABLE_ArrangementLines(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber,     ftAutoInc,  4,  sfKey) \
    COLUMN(Correction,                ftInteger,  4,  sfVisible) \
    COLUMN(Date,                      ftString,   8,  sfVisible) \
    COLUMN(DepartureTime,             ftString,   5,  sfVisible) \
    COLUMN(FK_ExDepartment,           ftInteger,  4,  sfVisible) \
    COLUMN(FK_HallLineNumber,         ftInteger,  4,  sfVisible) \
    COLUMN(FK_HallNumber,             ftInteger,  4,  sfVisible) \
    COLUMN(FK_PacketChargeDepartment, ftInteger,  4,  sfVisible) \
    COLUMN(HallNumber,                ftInteger,  4,  sfVisible) \
    COLUMN(Note,                      ftMemo,     16, sfVisible) \
    COLUMN(PacketItemNumber,          ftInteger,  4,  sfVisible) \
    COLUMN(Pieces,                    ftInteger,  4,  sfVisible) \
    COLUMN(PlaceText,                 ftString,   30, sfVisible) \
    COLUMN(Price,                     ftFMTBcd,   4,  sfVisible) \
    COLUMN(Priority,                  ftSmallint, 1,  sfVisible) \
    COLUMN(ReadOnly,                  ftBoolean,  1,  sfVisible) \
    COLUMN(Time,                      ftString,   5,  sfVisible) \
    COLUMN(TotalPrice,                ftFMTBcd,   4,  sfVisible) \
    COLUMN(WareNumber,                ftInteger,  4,  sfNone) \
    COLUMN(WareText,                  ftString,   80, sfVisible) \
    LOOKUP(WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename") \
    RELATION(ArrangementLineDepartmentXTab,            L"ArrangementLineNumber", L"FK_ArrangementLineNumber", L"ArrangementLineDepartmentXTab") \
    RELATION(ArrangementReservationConferenceLineXtab, L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementReservationConferenceLineXtab") \
    RELATION(ArrangementReservationsXtab,              L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementReservationsXtab") \
    RELATION(ArrangementRoomXtab,                      L"ArrangementLineNumber", L"ArrangementLineNumber",    L"ArrangementRoomXtab")

// Both columns are integers of the same size and both belong to the key, so a pair stored the
// wrong way round would be accepted as a different, valid row. Nothing but the column name tells
// the menu's line from the line it is joined to, and no link is declared that would show the
// mistake on screen.
#define QV_TABLE_ArrangementMenuXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(MenuArrangementLineNumber, ftInteger, 4, sfRequired | sfKey)

// Neither column has sfKey, unlike the cross tables around it: both are required, but this list
// declares nothing that identifies a single row. Code that changes or removes an entry should
// therefore match both numbers. One relation goes up to the arrangement line and the other to the
// conference line, matching columns of equal name on both sides.
#define QV_TABLE_ArrangementReservationConferenceLineXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber,     ftInteger, 4, sfRequired) \
    COLUMN(ReservationConfLineNumber, ftInteger, 4, sfRequired) \
    RELATION(ARRANGEMENTLINES,                                        L"ArrangementLineNumber",     L"ArrangementLineNumber",     L"ArrangementLines") \
    RELATION(RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE, L"ReservationConfLineNumber", L"ReservationConfLineNumber", L"RESERVATIONCONFERENCELINE")

// Four numbers make up the key, so an arrangement line can be tied to the same guest of a
// reservation more than once as long as PlusProductLineNumber differs. GuestNumber is ftInteger
// here but ftSmallint in Reservations. Just the arrangement line is linked; ReferenceNumber and
// GuestNumber have to be matched against Reservations by the query itself.
#define QV_TABLE_ArrangementReservationsXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(GuestNumber,           ftInteger, 4, sfRequired | sfKey) \
    COLUMN(PlusProductLineNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ReferenceNumber,       ftInteger, 4, sfRequired | sfKey) \
    RELATION(ARRANGEMENTLINES, L"ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines")

// The key joins an arrangement line, a room line, a packet item and a plus product line, and each
// of them is required, so a row without a packet item cannot leave that part null. The relations
// resolve the arrangement line and the packet item. Linenumber has no link here, although
// RESERVATIONROOMLINE uses a key column of the same name apart from case.
#define QV_TABLE_ArrangementRoomXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(Linenumber,            ftInteger, 4, sfRequired | sfKey) \
    COLUMN(PacketItemNumber,      ftInteger, 4, sfRequired | sfKey) \
    COLUMN(PlusProductLineNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(ARRANGEMENTLINES, L"ArrangementLineNumber", L"ArrangementLineNumber", L"ArrangementLines") \
    RELATION(PACKETITEM_NEW,   L"PacketItemNumber",      L"PacketItemNumber",      L"PacketItem_NEW")

// Blob holds the content and is neither visible nor required, so a row can exist before its
// content does. Name, at size 255, is what the attachment lookups of CustomerAttachmentXTab and
// ReservationAttachmentXTab show. An attachment may be tied to customers and to reservations
// alike, so both cross tables must be checked before the row is removed.
#define QV_TABLE_Attachment(COLUMN, LOOKUP, RELATION) \
    COLUMN(AddressTypeNumber, ftSmallint,  1,   sfVisible) \
    COLUMN(AttachmentNumber,  ftAutoInc,   4,   sfKey) \
    COLUMN(Batch,             ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(Blob,              ftBlob,      16,  sfNone) \
    COLUMN(DateStamp,         ftTimeStamp, 4,   sfRequired | sfVisible) \
    COLUMN(FileGroup,         ftSmallint,  2,   sfRequired | sfVisible) \
    COLUMN(Name,              ftString,    255, sfVisible) \
    COLUMN(Readonly,          ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(TemplateNumber,    ftSmallint,  2,   sfVisible) \
    RELATION(CustomerAttachmentXTab,    L"AttachmentNumber", L"AttachmentNumber", L"CustomerAttachmentXTab") \
    RELATION(ReservationAttachmentXTab, L"AttachmentNumber", L"AttachmentNumber", L"ReservationAttachmentXTab")

// One row describes one column of a changed record, named by Col_Name. Values up to 8000
// characters fit Old_Value and New_Value; longer text has the ftMemo columns ending in _Long.
// Binary content has a column for the new value but none for the old one. The sole link leads up
// to the transaction that the row belongs to and is matched by Audit_Log_Transaction_Id.
#define QV_TABLE_Audit_Log_Data(COLUMN, LOOKUP, RELATION) \
    COLUMN(Audit_Log_Data_Id,        ftAutoInc, 4,    sfKey) \
    COLUMN(Audit_Log_Transaction_Id, ftInteger, 4,    sfRequired) \
    COLUMN(Col_Name,                 ftString,  128,  sfRequired | sfVisible) \
    COLUMN(Data_Type,                ftString,  1,    sfRequired | sfVisible) \
    COLUMN(Key1,                     ftString,  500,  sfVisible) \
    COLUMN(Key2,                     ftString,  500,  sfVisible) \
    COLUMN(Key3,                     ftString,  500,  sfVisible) \
    COLUMN(Key4,                     ftString,  500,  sfVisible) \
    COLUMN(New_Value,                ftString,  8000, sfVisible) \
    COLUMN(New_Value_Blob,           ftBlob,    16,   sfNone) \
    COLUMN(New_Value_Long,           ftMemo,    16,   sfVisible) \
    COLUMN(Old_Value,                ftString,  8000, sfVisible) \
    COLUMN(Old_Value_Long,           ftMemo,    16,   sfVisible) \
    COLUMN(Primary_Key,              ftString,  1500, sfRequired | sfVisible) \
    COLUMN(Primary_Key_Data,         ftString,  1500, sfRequired | sfVisible) \
    RELATION(AUDIT_LOG_TRANSACTIONSID123, L"Audit_Log_Transaction_Id", L"Audit_Log_Transaction_Id", L"Audit_Log_Transactions")

// This is the head of an audit entry: who, where, which table and how many rows, stored once,
// while the changed columns follow as Audit_Log_Data rows with the same Audit_Log_Transaction_Id.
// The number is assigned by the database, so the head has to be inserted first and its number read
// back for the detail rows. RealDateTime may be null, whereas Modified_Date is required.
#define QV_TABLE_Audit_Log_Transactions(COLUMN, LOOKUP, RELATION) \
    COLUMN(Affected_Rows,            ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(App_Name,                 ftString,    128, sfRequired | sfVisible) \
    COLUMN(Audit_Action_Id,          ftSmallint,  1,   sfRequired | sfVisible) \
    COLUMN(Audit_Log_Transaction_Id, ftAutoInc,   4,   sfKey) \
    COLUMN(Database,                 ftString,    128, sfRequired | sfVisible) \
    COLUMN(FK_CashBox,               ftInteger,   4,   sfVisible) \
    COLUMN(FK_UserIdNumber,          ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(Host_Name,                ftString,    128, sfRequired | sfVisible) \
    COLUMN(Modified_By,              ftString,    128, sfRequired | sfVisible) \
    COLUMN(Modified_Date,            ftTimeStamp, 8,   sfRequired | sfVisible) \
    COLUMN(ProgramPart,              ftSmallint,  2,   sfRequired | sfVisible) \
    COLUMN(RealDateTime,             ftTimeStamp, 8,   sfVisible) \
    COLUMN(SysObj_Id,                ftInteger,   4,   sfVisible) \
    COLUMN(Table_Name,               ftString,    261, sfRequired | sfVisible) \
    COLUMN(Table_Schema,             ftString,    261, sfRequired | sfVisible) \
    COLUMN(TerminalName,             ftString,    500, sfRequired | sfVisible) \
    RELATION(Audit_Log_Data, L"Audit_Log_Transaction_Id", L"Audit_Log_Transaction_Id", L"Audit_Log_Data")

// Six columns make up the key: Date, DateSales, point of sale, room type, segment and hotel.
// Because Date and DateSales are both part of it, the same Date can be stored again for another
// DateSales, and a sum over Date alone would add those rows together. The counts and SoldPrice may
// be null, so sums need to allow for missing values.
#define QV_TABLE_Availability(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adult,                ftInteger,   4, sfVisible) \
    COLUMN(AllotmentRoom,        ftInteger,   4, sfVisible) \
    COLUMN(Children1,            ftInteger,   4, sfVisible) \
    COLUMN(Children2,            ftInteger,   4, sfVisible) \
    COLUMN(Date,                 ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(DateSales,            ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(FK_PointOfSaleNumber, ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(FK_RoomTypeNumber,    ftInteger,   4, sfRequired | sfKey) \
    COLUMN(FK_SegmentNumber,     ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(HotelNumber,          ftInteger,   4, sfRequired | sfKey) \
    COLUMN(PaxAllotment,         ftInteger,   4, sfVisible) \
    COLUMN(SoldPrice,            ftFMTBcd,    4, sfVisible) \
    COLUMN(SoldRoom,             ftInteger,   4, sfVisible)

// TransactionNumber is the key, so a transaction has at most one row of card data. It is a plain
// integer that must be supplied, not generated here, and no link to Transactions is declared. The
// two card number columns hold text for different receipts, and ExpireDate is text of 4
// characters, so it cannot be compared directly with a date column.
#define QV_TABLE_BillCardInfo(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountCredit,         ftSmallint, 1,  sfVisible) \
    COLUMN(AccountCreditText,     ftString,   10, sfVisible) \
    COLUMN(AuthorizationCode,     ftString,   10, sfVisible) \
    COLUMN(AuthorizationStatus,   ftString,   3,  sfVisible) \
    COLUMN(CardNumberCustCopy,    ftString,   30, sfVisible) \
    COLUMN(CardNumberHotCopy,     ftString,   30, sfVisible) \
    COLUMN(CardTypeText,          ftString,   13, sfVisible) \
    COLUMN(CashBackAmount,        ftFMTBcd,   4,  sfVisible) \
    COLUMN(ConsumedAmount,        ftFMTBcd,   4,  sfVisible) \
    COLUMN(ExpireDate,            ftString,   4,  sfVisible) \
    COLUMN(Extra,                 ftFMTBcd,   4,  sfVisible) \
    COLUMN(OpenTransactionNumber, ftString,   60, sfVisible) \
    COLUMN(ResearchNumber,        ftInteger,  4,  sfVisible) \
    COLUMN(Status,                ftSmallint, 2,  sfVisible) \
    COLUMN(Tips,                  ftFMTBcd,   4,  sfVisible) \
    COLUMN(TransactionNumber,     ftInteger,  4,  sfRequired | sfKey)

// The order number is supplied by the program, not generated. Both relations point down to rows
// that name this order in FKBillSortOrder, once for wares and once for ware groups. Since that
// column is optional there, a ware without an order simply does not appear under any row of this
// table.
#define QV_TABLE_BillSortOrder(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillSortOrderNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Name,                ftString,  30, sfVisible) \
    RELATION(WareBillSortTypesXTab,      L"BillSortOrderNumber", L"FKBillSortOrder", L"WareBillSortTypesXTab") \
    RELATION(WareGroupBillSortTypesXTab, L"BillSortOrderNumber", L"FKBillSortOrder", L"WareGroupBillSortTypesXTab")

// Built like BillSortOrder, but matched through FKBillSortPeriod, and with Name required instead
// of optional. A change to how periods are linked has to be made for WareBillSortTypesXTab and
// WareGroupBillSortTypesXTab alike, since both hold the column.
#define QV_TABLE_BillSortPeriod(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillSortPeriodNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Name,                 ftString,  30, sfRequired | sfVisible) \
    RELATION(WareBillSortTypesXTab,      L"BillSortPeriodNumber", L"FKBillSortPeriod", L"WareBillSortTypesXTab") \
    RELATION(WareGroupBillSortTypesXTab, L"BillSortPeriodNumber", L"FKBillSortPeriod", L"WareGroupBillSortTypesXTab")

// SortTypeNumber is chosen by the program and appears as a column of the same name in
// WareBillSortTypesXTab and WareGroupBillSortTypesXTab, but no link connects them. Renumbering a
// type here therefore leaves rows in those tables pointing at the former number unless they are
// updated too.
#define QV_TABLE_BillSortTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(SortBy,         ftString,  20, sfRequired | sfVisible) \
    COLUMN(SortTypeNumber, ftInteger, 4,  sfRequired | sfKey)

// The name is in capitals here, while the lookups refer to the table as BillTypes, so a search for
// its uses must ignore case. Text, at size 30, is what those lookups show for BillTypeNumber.
// Folios, Customer, Invoices and Products also have a BillTypeNumber column but declare no link
// for it.
#define QV_TABLE_BILLTYPES(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillTypeNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(Description,    ftString,  50, sfVisible) \
    COLUMN(OrderByDate,    ftBoolean, 1,  sfVisible) \
    COLUMN(SortNumber,     ftInteger, 4,  sfVisible) \
    COLUMN(Text,           ftString,  30, sfVisible) \
    RELATION(WareBillSortTypesXTab,      L"BillTypeNumber", L"BillTypeNumber", L"WareBillSortTypesXTab") \
    RELATION(WareGroupBillSortTypesXTab, L"BillTypeNumber", L"BillTypeNumber", L"WareGroupBillSortTypesXTab")

// Two required numbers refer to customers, one for the guest or company and one for the hotel, and
// neither is visible. BonusPoints may be null although the row exists, so a total has to skip or
// replace missing values. The key is generated, which allows several manual entries for the same
// customer and hotel.
#define QV_TABLE_BonusPointsManual(COLUMN, LOOKUP, RELATION) \
    COLUMN(BonusPointNumber,    ftAutoInc,   4,  sfKey) \
    COLUMN(BonusPoints,         ftFMTBcd,    4,  sfVisible) \
    COLUMN(CustomerNumber,      ftInteger,   4,  sfRequired) \
    COLUMN(DateStamp,           ftTimeStamp, 8,  sfRequired | sfVisible) \
    COLUMN(HotelCustomerNumber, ftInteger,   4,  sfRequired) \
    COLUMN(Text,                ftString,    50, sfVisible)

// The budget is stored per department, hotel, month, turnover group and year, and Amount is the
// sole value. Month and Year are separate integers, so a range that crosses a year end, such as
// month 11 of one year to month 2 of the next, needs a condition on both columns together. Amount
// may be null, which is not the same as a budget of zero.
#define QV_TABLE_BudgetMonth(COLUMN, LOOKUP, RELATION) \
    COLUMN(Amount,              ftFloat,    8, sfVisible) \
    COLUMN(FK_DepartmentNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(HotelNumber,         ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Month,               ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(TurnoverGroup,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Year,                ftInteger,  4, sfRequired | sfKey)

// NoteDate is an integer, not a date type or the 8-character text used elsewhere, so it has to be
// converted before it meets a date from another table. The generated NoteNumber is the key, which
// means that several notes may exist for the same NoteDate and QuorvelModule.
#define QV_TABLE_CalenderNotes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Note,          ftString,  1000, sfRequired | sfVisible) \
    COLUMN(NoteDate,      ftInteger, 4,    sfRequired | sfVisible) \
    COLUMN(NoteNumber,    ftAutoInc, 4,    sfKey) \
    COLUMN(QuorvelModule, ftInteger, 4,    sfRequired | sfVisible)

// PK_CampaignCode is required and not generated, so a new campaign needs a free number. FromDate
// and ToDate may be null, while Period is required. Reservations refer to a campaign through
// FK_CampaignCode, and CampaignCodesDiscount through a column that is itself called
// PK_CampaignCode; the detail key names of the two relations differ for that reason.
#define QV_TABLE_CampaignCodes(COLUMN, LOOKUP, RELATION) \
    COLUMN(FromDate,        ftTimeStamp, 8,  sfVisible) \
    COLUMN(Period,          ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(PK_CampaignCode, ftSmallint,  2,  sfRequired | sfKey) \
    COLUMN(Text,            ftString,    50, sfRequired | sfVisible) \
    COLUMN(ToDate,          ftTimeStamp, 8,  sfVisible) \
    RELATION(CampaignCodesDiscount, L"PK_CampaignCode", L"PK_CampaignCode", L"CampaignCodesDiscount") \
    RELATION(RESERVATIONS,          L"PK_CampaignCode", L"FK_CampaignCode", L"RESERVATIONS")

// A campaign can have a separate discount for each combination of DiscountType and hotel customer,
// and Value must be given for it. PK_CampaignCode is one part of a three-column key here in spite
// of its prefix, so filtering by it alone returns the discounts of several hotels. The relation
// leads back up to the campaign.
#define QV_TABLE_CampaignCodesDiscount(COLUMN, LOOKUP, RELATION) \
    COLUMN(DiscountType,           ftInteger,  4, sfRequired | sfKey) \
    COLUMN(FK_HotelCustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(PK_CampaignCode,        ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(Value,                  ftFloat,    8, sfRequired | sfVisible) \
    RELATION(CAMPAIGNCODESDISCOUNT_CAMPAIGNCODES, L"PK_CampaignCode", L"PK_CampaignCode", L"CampaignCodes")

// Adds hotel-specific settings to a campaign: one row per hotel customer and campaign code. The
// allocation profile, allotment and product are optional, so a null means that the campaign names
// none for that hotel. They are plain visible numbers with no lookup, which is why they appear as
// numbers and not as names.
#define QV_TABLE_CampaignCodesHotel(COLUMN, LOOKUP, RELATION) \
    COLUMN(DiscountCustomerType,       ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(FK_AllocationProfileNumber, ftInteger,  4, sfVisible) \
    COLUMN(FK_AllotmentNumber,         ftInteger,  4, sfVisible) \
    COLUMN(FK_HotelCustomerNumber,     ftInteger,  4, sfRequired | sfKey) \
    COLUMN(FK_ProductNumber,           ftInteger,  4, sfVisible) \
    COLUMN(PK_CampaignCode,            ftSmallint, 2, sfRequired | sfKey)

// BillNumber, FkDepartment and HotelCustomerNumber identify a cancelled bill, the same three
// columns that form the key of Invoices. A bill number is thus unique within a department of a
// hotel and not by itself: bill 100 may exist in two departments. InvoiceNumber may be null, while
// the time and the user of the cancellation are required.
#define QV_TABLE_CanceledBillNumbers(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillNumber,          ftInteger,   4, sfRequired | sfKey) \
    COLUMN(DateTimeStamp,       ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(FkDepartment,        ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(InvoiceNumber,       ftInteger,   4, sfVisible) \
    COLUMN(UserIDNumber,        ftInteger,   4, sfRequired | sfVisible)

// The key is named Number and is generated with size 2. TransactionDeleteNote stores it as
// FK_CancellationCodeNumber, also two bytes, without a declared link. NoteRequired may be null, so
// code that asks for a note has to treat null as one of the two answers explicitly.
#define QV_TABLE_CancellationCodes(COLUMN, LOOKUP, RELATION) \
    COLUMN(CancellationCodeType, ftSmallint, 1,  sfRequired | sfVisible) \
    COLUMN(NoteRequired,         ftBoolean,  1,  sfVisible) \
    COLUMN(Number,               ftAutoInc,  2,  sfKey) \
    COLUMN(Text,                 ftString,   50, sfRequired | sfVisible)

// CardString is the stored card text and PK_Card the generated number by which the rest of the
// schema refers to it. Six cross tables hold that number as FK_Card, for types, customers, folios,
// gift tokens, personnel and reservations, so one card can be tied to several kinds of owner.
// Before deleting a card, those six relations show where it is still used.
#define QV_TABLE_Card(COLUMN, LOOKUP, RELATION) \
    COLUMN(CardString, ftString,  255, sfRequired | sfVisible) \
    COLUMN(LogNumber,  ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(PK_Card,    ftAutoInc, 4,   sfKey) \
    RELATION(CardTypeXTab,        L"PK_Card", L"FK_Card", L"CardTypeXTab") \
    RELATION(CustomerCardXTab,    L"PK_Card", L"FK_Card", L"CustomerCardXTab") \
    RELATION(FolioCardXTab,       L"PK_Card", L"FK_Card", L"FolioCardXTab") \
    RELATION(GiftTokenCardXtab,   L"PK_Card", L"FK_Card", L"GiftTokenCardXtab") \
    RELATION(PersonnelCardXTab,   L"PK_Card", L"FK_Card", L"PersonnelCardXTab") \
    RELATION(ReservationCardXTab, L"PK_Card", L"FK_Card", L"ReservationCardXTab")

// RegularExpression is required and holds up to 512 characters; the lookup in CardTypeTemplateXTab
// shows it instead of Note, because Note is optional and might be empty. That lookup repeats the
// size 512, so a longer expression column has to be declared in both places.
#define QV_TABLE_CardTemplate(COLUMN, LOOKUP, RELATION) \
    COLUMN(Note,              ftString,  50,  sfVisible) \
    COLUMN(PK_CardTemplate,   ftAutoInc, 4,   sfKey) \
    COLUMN(RegularExpression, ftString,  512, sfRequired | sfVisible) \
    RELATION(CardTypeTemplateXTab, L"PK_CardTemplate", L"FK_CardTemplate", L"CardTypeTemplateXTab")

// Name is shown by the lookups of CardTypeXTab and CardTypeTemplateXTab, both at size 50. Enabled
// is required, so it is a real yes or no without a null state, but rows in the cross tables stay
// in place when a type is switched off. The two relations show where the type is used.
#define QV_TABLE_CardType(COLUMN, LOOKUP, RELATION) \
    COLUMN(Enabled,     ftBoolean,  1,  sfRequired | sfVisible) \
    COLUMN(Name,        ftString,   50, sfRequired | sfVisible) \
    COLUMN(PK_CardType, ftAutoInc,  4,  sfKey) \
    COLUMN(SortNumber,  ftInteger,  4,  sfVisible) \
    COLUMN(Type,        ftSmallint, 1,  sfRequired | sfVisible) \
    RELATION(CardTypeTemplateXTab, L"PK_CardType", L"FK_CardType", L"CardTypeTemplateXTab") \
    RELATION(CardTypeXTab,         L"PK_CardType", L"FK_CardType", L"CardTypeXTab")

// HotelCustomerNumber belongs to the key, so a hotel has its own set of card types and templates,
// and a query that forgets it mixes the sets of several hotels. The first lookup shows the regular
// expression of the template and the second the name of the type, which is why their sizes are 512
// and 50.
#define QV_TABLE_CardTypeTemplateXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CardTemplate,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_CardType,         ftInteger, 4, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CARDTEMPLATE,                  ftString, 512, L"FK_CardTemplate", L"PK_CardTemplate", L"CardTemplate", L"RegularExpression") \
    LOOKUP(CARDTYPETEMPLATEXTAB_CARDTYPE, ftString, 50,  L"FK_CardType",     L"PK_CardType",     L"CardType",     L"Name")

// A card may have several types, and a type covers many cards. The card is reached by a relation,
// so its text is not shown in the row, while the type is resolved to its Name by a lookup:
// FK_CardType 3 shows the Name of the CardType row with PK_CardType 3.
#define QV_TABLE_CardTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Card,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_CardType, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CARDTYPEXTAB_CARD, L"FK_Card", L"PK_Card", L"Card") \
    LOOKUP(CARDTYPEXTAB_CARDTYPE, ftString, 50, L"FK_CardType", L"PK_CardType", L"CardType", L"Name")

// CarResJourneyListID is generated but marked visible rather than sfKey, so this list declares no
// key for the table. Both ports are stored twice, as a short value of 50 characters and a name of
// 100, and nothing here keeps them consistent; code that changes a port must write both.
#define QV_TABLE_CarResJourneyList(COLUMN, LOOKUP, RELATION) \
    COLUMN(CarResJourneyListID, ftAutoInc, 4,   sfVisible) \
    COLUMN(NameListRequired,    ftBoolean, 1,   sfRequired | sfVisible) \
    COLUMN(PortFrom,            ftString,  50,  sfRequired | sfVisible) \
    COLUMN(PortNameFrom,        ftString,  100, sfRequired | sfVisible) \
    COLUMN(PortNameTo,          ftString,  100, sfRequired | sfVisible) \
    COLUMN(PortTo,              ftString,  50,  sfRequired | sfVisible)

// Request and response text are limited to 8000 characters and are both required, so a row cannot
// be stored until the exchange has produced a response or a substitute. CarResReservationID is
// generated but not flagged as key. The reservation is named by ReferenceNumber and GuestNumber
// together, and no link is declared, so a join has to match both columns.
#define QV_TABLE_CarResReservationXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrangementLineNumber, ftInteger,   4,    sfRequired | sfVisible) \
    COLUMN(CarResBookingBarCode,  ftBlob,      16,   sfNone) \
    COLUMN(CarResBookingCode,     ftString,    100,  sfRequired | sfVisible) \
    COLUMN(CarResBookingRQXML,    ftString,    8000, sfRequired | sfVisible) \
    COLUMN(CarResBookingRSXML,    ftString,    8000, sfRequired | sfVisible) \
    COLUMN(CarResBookingStatus,   ftString,    10,   sfRequired | sfVisible) \
    COLUMN(CarResReservationID,   ftAutoInc,   4,    sfVisible) \
    COLUMN(CreatedTimeStamp,      ftTimeStamp, 8,    sfRequired | sfVisible) \
    COLUMN(GuestNumber,           ftInteger,   4,    sfRequired | sfVisible) \
    COLUMN(ReferenceNumber,       ftInteger,   4,    sfRequired | sfVisible) \
    COLUMN(UpdatedTimeStamp,      ftTimeStamp, 8,    sfRequired | sfVisible)

// FK_CustomerHotel has no flag because the CUSTOMER relation stands for it; FK_Department has no
// link and is therefore shown as a number. The later relations lead to rows that name this cash
// box, and CashBoxGrandTotal is the one that calls its column FK_CashBoxId instead of FK_CashBox.
// Name is what the cash box lookups show, at size 50.
#define QV_TABLE_CashBox(COLUMN, LOOKUP, RELATION) \
    COLUMN(Amount,              ftFMTBcd,    4,   sfVisible) \
    COLUMN(CashRegisterMarking, ftString,    16,  sfVisible) \
    COLUMN(ConnectionFCU,       ftString,    100, sfVisible) \
    COLUMN(Externals,           ftBoolean,   1,   sfVisible) \
    COLUMN(FK_CustomerHotel,    ftInteger,   4,   sfNone) \
    COLUMN(FK_Department,       ftInteger,   4,   sfVisible) \
    COLUMN(MarkAsDeleted,       ftTimeStamp, 4,   sfVisible) \
    COLUMN(Name,                ftString,    50,  sfVisible) \
    COLUMN(OpenCount,           ftInteger,   4,   sfVisible) \
    COLUMN(PK_CashBox,          ftAutoInc,   4,   sfKey) \
    RELATION(CUSTOMER,             L"FK_CustomerHotel", L"CustomerNumber", L"CUSTOMER") \
    RELATION(CashBoxGrandTotal,    L"PK_CashBox",       L"FK_CashBoxId",   L"CashBoxGrandTotal") \
    RELATION(CashBoxPersonelXTab,  L"PK_CashBox",       L"FK_CashBox",     L"CashBoxPersonelXTab") \
    RELATION(PersonnelLogInfo,     L"PK_CashBox",       L"FK_CashBox",     L"PersonnelLogInfo") \
    RELATION(Terminals,            L"PK_CashBox",       L"FK_CashBox",     L"Terminals") \
    RELATION(TransactionsRelation, L"PK_CashBox",       L"FK_CashBox",     L"TransactionsRelation")

// Totals are kept per moment, cash box and hotel. DateStamp is a full timestamp inside the key, so
// a search for one day needs a range from the start of that day to the start of the next, not an
// equality. ReturnAmount and SaleAmount are separate columns, and a net figure has to be computed
// from them with care for null.
#define QV_TABLE_CashBoxGrandTotal(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,           ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(FK_CashBoxId,        ftInteger,   4, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(ReturnAmount,        ftFMTBcd,    4, sfVisible) \
    COLUMN(SaleAmount,          ftFMTBcd,    4, sfVisible) \
    LOOKUP(CASHBOXGRANDTOTAL_CASHBOX, ftString, 50, L"FK_CashBoxId", L"PK_CashBox", L"CashBox", L"Name")

// Assigns personnel to cash boxes, one row per pair. Both sides are lookups, so a row with
// FK_CashBox 2 and FK_Personel 15 shows the name of cash box 2 and the last name of user 15. The
// personnel key is called UserIDNumber in its own table, which is why the paired names differ.
#define QV_TABLE_CashBoxPersonelXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CashBox,  ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_Personel, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CASHBOXPERSONELXTAB_CASHBOX, ftString, 50, L"FK_CashBox",  L"PK_CashBox",   L"CashBox",  L"Name") \
    LOOKUP(PERSONELXTAB_PERSONEL,       ftString, 50, L"FK_Personel", L"UserIDNumber", L"PERSONEL", L"LastName")

// CategoryNumber has to be supplied. SortNumber is required although it is just for order, so an
// insert without it fails. The category is referred to as FK_CategoryNumber in two of the related
// tables and as plain CategoryNumber in FollowupCategoryXTab. Text may be null, and then the
// lookups that show it show nothing for that category.
#define QV_TABLE_Category(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryNumber, ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(Description,    ftString,   100, sfVisible) \
    COLUMN(MarkAsDeleted,  ftBoolean,  1,   sfVisible) \
    COLUMN(SortNumber,     ftSmallint, 1,   sfRequired | sfVisible) \
    COLUMN(Text,           ftString,   100, sfVisible) \
    RELATION(ConferenceRoomsCategoryXtab, L"CategoryNumber", L"FK_CategoryNumber", L"ConferenceRoomsCategoryXtab") \
    RELATION(FollowupCategoryXTab,        L"CategoryNumber", L"CategoryNumber",    L"FollowupCategoryXTab") \
    RELATION(ProductsCategoryXtab,        L"CategoryNumber", L"FK_CategoryNumber", L"ProductsCategoryXtab")

// Has the same text and sorting columns as Category, plus a Type, but declares no links. The two
// tables that refer to it, CategoryCollectionCustomerXTab and CategoryCollectionXTabCustomer, hold
// CollectionNumber in their keys. MarkAsDeleted is required here, while it is optional in Category
// and CategoryGroup, so tests for null that are needed there have no effect here.
#define QV_TABLE_CategoryCollection(COLUMN, LOOKUP, RELATION) \
    COLUMN(CollectionNumber, ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(Description,      ftString,   100, sfVisible) \
    COLUMN(MarkAsDeleted,    ftBoolean,  1,   sfRequired | sfVisible) \
    COLUMN(SortNumber,       ftSmallint, 1,   sfRequired | sfVisible) \
    COLUMN(Text,             ftString,   100, sfVisible) \
    COLUMN(Type,             ftSmallint, 1,   sfVisible)

// The group is part of the key, so a customer may have the same collection several times, once per
// group. This differs from CategoryCollectionXTabCustomer, which has no GroupNumber and therefore
// allows one row per customer and collection. The names of the two tables are close, and picking
// the wrong one changes what a row means.
#define QV_TABLE_CategoryCollectionCustomerXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CollectionNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(CustomerNumber,   ftInteger,  4, sfRequired | sfKey) \
    COLUMN(GroupNumber,      ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,       ftSmallint, 1, sfRequired | sfVisible)

// Ties a collection directly to a customer without naming a group. SortNumber is required but not
// in the key, so two collections of one customer may share a position, and code that needs a
// stable order should add CollectionNumber as a second criterion.
#define QV_TABLE_CategoryCollectionXTabCustomer(COLUMN, LOOKUP, RELATION) \
    COLUMN(CollectionNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(CustomerNumber,   ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,       ftSmallint, 1, sfRequired | sfVisible)

// The text columns are called GDescription and GText here, unlike Description and Text in
// Category, and the lookups that show a group ask for GText at size 100. FollowupCategoryGroupXTab
// names the group CategoryGroupNumber; the other three related tables use FK_CategoryGroupNumber,
// so the pairing has to be read per relation.
#define QV_TABLE_CategoryGroup(COLUMN, LOOKUP, RELATION) \
    COLUMN(GDescription,  ftString,   100, sfVisible) \
    COLUMN(GroupNumber,   ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(GText,         ftString,   100, sfVisible) \
    COLUMN(MarkAsDeleted, ftBoolean,  1,   sfVisible) \
    COLUMN(SortNumber,    ftSmallint, 1,   sfRequired | sfVisible) \
    COLUMN(Type,          ftSmallint, 1,   sfVisible) \
    RELATION(CategoryGroupPersonnelXTab,       L"GroupNumber", L"FK_CategoryGroupNumber", L"CategoryGroupPersonnelXTab") \
    RELATION(ConferenceRoomsCategoryGroupXtab, L"GroupNumber", L"FK_CategoryGroupNumber", L"ConferenceRoomsCategoryGroupXtab") \
    RELATION(FollowupCategoryGroupXTab,        L"GroupNumber", L"CategoryGroupNumber",    L"FollowupCategoryGroupXTab") \
    RELATION(ProductsCategoryGroupXtab,        L"GroupNumber", L"FK_CategoryGroupNumber", L"ProductsCategoryGroupXtab")

// Connects personnel with category groups, one row per pair. The first lookup is 100 wide because
// GText is, the second 50 because LastName is. Both key columns are required and lack sfVisible,
// so what a user reads in this table comes from the two lookups.
#define QV_TABLE_CategoryGroupPersonnelXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CategoryGroupNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_UserIdNumber,        ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP, ftString, 100, L"FK_CategoryGroupNumber", L"GroupNumber",  L"CategoryGroup", L"GText") \
    LOOKUP(PERSONEL,                                 ftString, 50,  L"FK_UserIdNumber",        L"UserIDNumber", L"PERSONEL",      L"LastName")

// Two numbers describe a type: the generated PK_CategoryTypeNumber, which is visible but not
// flagged as key, and the required TypeNumber supplied by the program. A reference to this table
// has to say which of them it means, and no link here settles the question.
#define QV_TABLE_CategoryGroupType(COLUMN, LOOKUP, RELATION) \
    COLUMN(IsPermanent,           ftBoolean, 1,   sfRequired | sfVisible) \
    COLUMN(Name,                  ftString,  255, sfRequired | sfVisible) \
    COLUMN(PK_CategoryTypeNumber, ftAutoInc, 4,   sfVisible) \
    COLUMN(TypeNumber,            ftInteger, 4,   sfRequired | sfVisible)

// One row ties a customer to a category group, and SortNumber gives its position. No link is
// declared for either number, so the group's GText has to be fetched by matching GroupNumber in a
// query.
#define QV_TABLE_CategoryGroupXTabCustomer(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(GroupNumber,    ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,     ftSmallint, 1, sfRequired | sfVisible)

// In spite of its name the key has three parts, category, customer and group: the content of a
// group is stored per customer. Category 8 may therefore stand in group 2 for customer 100 and be
// absent from the same group for customer 101. Leaving the customer out of a condition affects the
// rows of all customers.
#define QV_TABLE_CategoryXTabCategoryGroup(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(CustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(GroupNumber,    ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,     ftSmallint, 1, sfRequired | sfVisible)

// Ties a category directly to a customer, with no group involved, and so complements
// CategoryXTabCategoryGroup, where the group is in the key. To find the categories of a customer
// in both forms, both tables have to be read.
#define QV_TABLE_CategoryXTabCustomer(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(CustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,     ftSmallint, 1, sfRequired | sfVisible)

// Connects to RoomTypes in two directions. The lookup takes ProductRoomTypeNumber and shows the
// Type of that room type. The relation instead collects the room types whose own
// ChainRoomTypeNumber names this row. The two need not agree, since they rest on different
// columns. ProductRoomTypeNumber is required, so a chain type cannot be stored before its room
// type exists.
#define QV_TABLE_ChainRoomTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChainRoomTypeNumber,   ftAutoInc, 4,  sfKey) \
    COLUMN(ProductRoomTypeNumber, ftInteger, 4,  sfRequired) \
    COLUMN(SortOrder,             ftInteger, 4,  sfVisible) \
    COLUMN(Type,                  ftString,  10, sfRequired | sfVisible) \
    LOOKUP(ROOMTYPES_ROOMTYPES, ftString, 10, L"ProductRoomTypeNumber", L"RoomTypeNumber", L"ROOMTYPES", L"Type") \
    RELATION(ROOMTYPES, L"ChainRoomTypeNumber", L"ChainRoomTypeNumber", L"ROOMTYPES")

// Name is limited to 40 characters, and the lookup in ReservationCheckList repeats that size.
// Entries are tied to a reservation by number, so renaming an item also changes how it reads in
// the check lists that already contain it. Type and Name must be given; SortNumber may be null.
#define QV_TABLE_CheckItem(COLUMN, LOOKUP, RELATION) \
    COLUMN(Name,         ftString,   40, sfRequired | sfVisible) \
    COLUMN(PK_CheckItem, ftAutoInc,  4,  sfKey) \
    COLUMN(SortNumber,   ftInteger,  4,  sfVisible) \
    COLUMN(Type,         ftSmallint, 1,  sfRequired | sfVisible) \
    RELATION(ReservationCheckList, L"PK_CheckItem", L"FK_CheckItem", L"ReservationCheckList")

// Rooms refers to a station in its column CleaningStation, without the word Number, so the key
// names of the relation differ. ConferenceRooms has a CleaningStationNumber as well, but no link
// is declared for it: a station unused by rooms may still be in use there.
#define QV_TABLE_CleaningStations(COLUMN, LOOKUP, RELATION) \
    COLUMN(CleaningStationNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(Description,           ftString,  50, sfVisible) \
    COLUMN(Name,                  ftString,  20, sfRequired | sfVisible) \
    COLUMN(SortNumber,            ftInteger, 4,  sfVisible) \
    RELATION(ROOMS, L"CleaningStationNumber", L"CleaningStation", L"ROOMS")

// ConferenceRoomNumber is the key and Number a separate required value; relations use the first.
// ConferenceRoomTypeNumber has no flag since the lookup shows the type's Text for it. Two
// relations lead to ConferenceRoomsXtab because a room can stand there as the collecting or as the
// collected one, and each carries its detail key in its name. Other tables call the same room
// HallNumber, FK_HallNumber or FK_ConferenceRoom. HotelNumber is optional, so a filter by hotel
// drops rows in which it is null.
#define QV_TABLE_ConferenceRooms(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllowedBookTimes,         ftSmallint,  1,  sfVisible) \
    COLUMN(AllowFilterQuorvelOnline, ftBoolean,   1,  sfVisible) \
    COLUMN(AutoCheckinDisabled,      ftBoolean,   1,  sfVisible) \
    COLUMN(ChairNumber,              ftInteger,   4,  sfVisible) \
    COLUMN(CleaningStationNumber,    ftInteger,   4,  sfVisible) \
    COLUMN(CleanStatusNumber,        ftSmallint,  1,  sfVisible) \
    COLUMN(CloseTime,                ftTimeStamp, 8,  sfVisible) \
    COLUMN(Color,                    ftInteger,   4,  sfVisible) \
    COLUMN(ConferenceRoomNumber,     ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(ConferenceRoomTypeNumber, ftInteger,   4,  sfNone) \
    COLUMN(Description,              ftString,    50, sfVisible) \
    COLUMN(HotelNumber,              ftInteger,   4,  sfVisible) \
    COLUMN(IsStaff,                  ftBoolean,   1,  sfVisible) \
    COLUMN(Istable,                  ftInteger,   4,  sfVisible) \
    COLUMN(IsVirtual,                ftBoolean,   1,  sfVisible) \
    COLUMN(MarkAsDeleted,            ftBoolean,   1,  sfVisible) \
    COLUMN(Name,                     ftString,    50, sfVisible) \
    COLUMN(Notes,                    ftMemo,      16, sfVisible) \
    COLUMN(Number,                   ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(OpeningTime,              ftTimeStamp, 8,  sfVisible) \
    COLUMN(PauseInMinutes,           ftSmallint,  1,  sfVisible) \
    COLUMN(Pax,                      ftSmallint,  1,  sfVisible) \
    COLUMN(TableDate,                ftTimeStamp, 8,  sfVisible) \
    COLUMN(TableMaxPax,              ftInteger,   4,  sfVisible) \
    COLUMN(WarnIfTableIsBooked,      ftBoolean,   1,  sfVisible) \
    LOOKUP(CONFERENCEROOMTYPES, ftString, 50, L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber", L"CONFERENCEROOMTYPES", L"Text") \
    RELATION(ConferenceRoomsCategoryGroupXtab,                L"ConferenceRoomNumber", L"FK_ConferenceRoomNumber",      L"ConferenceRoomsCategoryGroupXtab") \
    RELATION(ConferenceRoomsCategoryXtab,                     L"ConferenceRoomNumber", L"FK_ConferenceRoomNumber",      L"ConferenceRoomsCategoryXtab") \
    RELATION(CONFERENCEROOMSUBTYPEROOMSEXTAB,                 L"ConferenceRoomNumber", L"ConferenceRoomNumber",         L"CONFERENCEROOMSUBTYPEROOMSEXTAB") \
    RELATION(ConferenceRoomsXtabCollectsConferenceRoomNumber, L"ConferenceRoomNumber", L"CollectsConferenceRoomNumber", L"ConferenceRoomsXtab") \
    RELATION(ConferenceRoomsXtabConferenceRoomNumber,         L"ConferenceRoomNumber", L"ConferenceRoomNumber",         L"ConferenceRoomsXtab") \
    RELATION(GTB_Table,                                       L"ConferenceRoomNumber", L"FK_ConferenceRoom",            L"GTB_Table") \
    RELATION(OnlineBookTypeHallXTab,                          L"ConferenceRoomNumber", L"HallNumber",                   L"OnlineBookTypeHallXTab") \
    RELATION(RESERVATIONCONFERENCELINE,                       L"ConferenceRoomNumber", L"ConferenceRoomNumber",         L"RESERVATIONCONFERENCELINE") \
    RELATION(WareHallXTab,                                    L"ConferenceRoomNumber", L"FK_HallNumber",                L"WareHallXTab")

// Neither column is flagged as key, though both are required, so an entry is best identified by
// matching the two numbers together. The group is resolved to its GText by the lookup, while the
// room is reached through the relation. ProductsCategoryGroupXtab is built in a similar way but
// adds a CategoryType.
#define QV_TABLE_ConferenceRoomsCategoryGroupXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CategoryGroupNumber,  ftInteger, 4, sfRequired) \
    COLUMN(FK_ConferenceRoomNumber, ftInteger, 4, sfRequired) \
    LOOKUP(CATEGORYGROUPXTAB_CATEGORYGROUP, ftString, 100, L"FK_CategoryGroupNumber", L"GroupNumber", L"CategoryGroup", L"GText") \
    RELATION(CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS, L"FK_ConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS")

// Works like ConferenceRoomsCategoryGroupXtab but for single categories, and its lookup shows Text
// of Category, not GText. Both numbers are required and unflagged as key; nothing in this list
// tells two rows with the same pair apart.
#define QV_TABLE_ConferenceRoomsCategoryXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CategoryNumber,       ftInteger, 4, sfRequired) \
    COLUMN(FK_ConferenceRoomNumber, ftInteger, 4, sfRequired) \
    LOOKUP(CATEGORYXTAB_CATEGORY, ftString, 100, L"FK_CategoryNumber", L"CategoryNumber", L"Category", L"Text") \
    RELATION(CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS, L"FK_ConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS")

// Gives the capacity of one room with one table arrangement. The generated
// ConferenceRoomSetupNumber is the key, so the list does not stop the same room and table
// arrangement from appearing twice. The lookup resolves ConferenceRoomTableNumber. DefaultPax and
// MaxPax may be null, and a capacity check has to decide what to do without a limit.
#define QV_TABLE_ConferenceroomSetup(COLUMN, LOOKUP, RELATION) \
    COLUMN(ConferenceRoomNumber,      ftInteger, 4,    sfRequired | sfVisible) \
    COLUMN(ConferenceRoomSetupNumber, ftAutoInc, 4,    sfKey) \
    COLUMN(ConferenceRoomTableNumber, ftInteger, 4,    sfRequired) \
    COLUMN(DefaultPax,                ftInteger, 4,    sfVisible) \
    COLUMN(MaxPax,                    ftInteger, 4,    sfVisible) \
    COLUMN(TableSetupNote,            ftString,  8000, sfVisible) \
    LOOKUP(CONFERENCEROOMTABLES, ftString, 50, L"ConferenceRoomTableNumber", L"ConferenceRoomTableNumber", L"CONFERENCEROOMTABLES", L"Text")

// Lets a conference room have several subtypes. The subtype's Text is shown at size 20, which is
// the size of that column in its own table and smaller than the 50 used for most texts; raising it
// means changing both places. The room is reached by a relation and not shown by name.
#define QV_TABLE_ConferenceRoomSubTypeRoomsEXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ConferenceRoomNumber,        ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ConferenceRoomSubTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS, L"ConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS") \
    LOOKUP(CONFERENCEROOMSUBTYPES, ftString, 20, L"ConferenceRoomSubTypeNumber", L"ConferenceRoomSubTypeNumber", L"CONFERENCEROOMSUBTYPES", L"Text")

// The table is written ConferenceroomSubtypes here, while the lookup that reads it calls it
// CONFERENCEROOMSUBTYPES, so matching the two by text has to ignore case. SortNumber is required
// in addition to Text. The relation shows the rooms that have this subtype and must be empty
// before the row can go without leaving orphans.
#define QV_TABLE_ConferenceroomSubtypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(ConferenceRoomSubTypeNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(Description,                 ftString,  50, sfVisible) \
    COLUMN(SortNumber,                  ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(Text,                        ftString,  20, sfRequired | sfVisible) \
    RELATION(CONFERENCEROOMSUBTYPEROOMSEXTAB, L"ConferenceRoomSubTypeNumber", L"ConferenceRoomSubTypeNumber", L"CONFERENCEROOMSUBTYPEROOMSEXTAB")

// Both columns refer to the same table, ConferenceRooms: one is the room and the other a room that
// it collects. The relation ending in 1 follows CollectsConferenceRoomNumber and the one without a
// digit follows ConferenceRoomNumber. If room 10 collects 11 and 12, there are two rows with
// ConferenceRoomNumber 10.
#define QV_TABLE_ConferenceroomsXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CollectsConferenceRoomNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ConferenceRoomNumber,         ftInteger, 4, sfRequired | sfKey) \
    RELATION(CONFERENCEROOMSXTAB_CONFERENCEROOMS,  L"ConferenceRoomNumber",         L"ConferenceRoomNumber", L"CONFERENCEROOMS") \
    RELATION(CONFERENCEROOMSXTAB_CONFERENCEROOMS1, L"CollectsConferenceRoomNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS")

// ReservationConferenceLine refers to a row of this table in its column ConferenceRoomSetupNumber,
// not in one called ConferenceRoomTableNumber. That name is also the key of ConferenceRoomSetup,
// so the relation here is what tells which table the value belongs to. A query that joins the
// column to ConferenceRoomSetup would compare unrelated numbers.
#define QV_TABLE_ConferenceroomTables(COLUMN, LOOKUP, RELATION) \
    COLUMN(ConferenceRoomTableNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Description,               ftString,  50, sfVisible) \
    COLUMN(SortNumber,                ftInteger, 4,  sfVisible) \
    COLUMN(Text,                      ftString,  50, sfVisible) \
    RELATION(ConferenceRoomSetup,       L"ConferenceRoomTableNumber", L"ConferenceRoomTableNumber", L"ConferenceRoomSetup") \
    RELATION(RESERVATIONCONFERENCELINE, L"ConferenceRoomTableNumber", L"ConferenceRoomSetupNumber", L"RESERVATIONCONFERENCELINE")

// Type is a required code of 4 characters, while Text is the longer name shown by the lookups in
// ConferenceRooms, ReservationConferenceLine and TableTypeDepXtab. The number appears as
// BookedConferenceRoomTypeNumber in conference lines and as TableTypeNumber in TableTypeDepXtab.
// The booked type is stored on the line separately from the room, so it can differ from the type
// of the room assigned.
#define QV_TABLE_ConferenceRoomTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(CollectGroup,             ftSmallint, 2,  sfVisible) \
    COLUMN(ConferenceRoomTypeNumber, ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(DefaultPax,               ftInteger,  4,  sfVisible) \
    COLUMN(DoCopyType,               ftInteger,  4,  sfVisible) \
    COLUMN(FK_ChargeDepartment,      ftSmallint, 2,  sfVisible) \
    COLUMN(HotelNumber,              ftInteger,  4,  sfVisible) \
    COLUMN(IsPlenum,                 ftInteger,  4,  sfVisible) \
    COLUMN(MaxPax,                   ftInteger,  4,  sfVisible) \
    COLUMN(ResourceType,             ftSmallint, 1,  sfVisible) \
    COLUMN(SortNumber,               ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(Text,                     ftString,   50, sfVisible) \
    COLUMN(Type,                     ftString,   4,  sfRequired | sfVisible) \
    RELATION(CONFERENCEROOMS,           L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",       L"CONFERENCEROOMS") \
    RELATION(RESERVATIONCONFERENCELINE, L"ConferenceRoomTypeNumber", L"BookedConferenceRoomTypeNumber", L"RESERVATIONCONFERENCELINE") \
    RELATION(TableBookingSeating,       L"ConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",       L"TableBookingSeating") \
    RELATION(TableTypeDepXtab,          L"ConferenceRoomTypeNumber", L"TableTypeNumber",                L"TableTypeDepXtab")

// CountryNumber is the key that the other tables use; the codes in CountryCode, Code and the ISO
// columns are optional and not usable as a reference. Currency data is stored in the same row, and
// Products links to this table through its CurrencyNumber, so a product's currency is chosen by
// naming a country. The first relation leads up to the country group, the others down. CountryName
// is what the country lookups show, at size 30.
#define QV_TABLE_Countries(COLUMN, LOOKUP, RELATION) \
    COLUMN(Code,               ftString,  10, sfVisible) \
    COLUMN(CountryCode,        ftString,  3,  sfVisible) \
    COLUMN(CountryGroupNumber, ftInteger, 4,  sfRequired) \
    COLUMN(CountryName,        ftString,  30, sfVisible) \
    COLUMN(CountryNumber,      ftAutoInc, 4,  sfKey) \
    COLUMN(CurrencyBank,       ftFMTBcd,  4,  sfVisible) \
    COLUMN(CurrencyCode,       ftString,  3,  sfVisible) \
    COLUMN(CurrencyExchange,   ftFMTBcd,  4,  sfVisible) \
    COLUMN(CurrencyName,       ftString,  30, sfVisible) \
    COLUMN(CurrencyProduct,    ftFMTBcd,  4,  sfVisible) \
    COLUMN(CurrencySettlement, ftFMTBcd,  4,  sfVisible) \
    COLUMN(ISO_3166_A2,        ftString,  2,  sfVisible) \
    COLUMN(ISO_3166_A3,        ftString,  3,  sfVisible) \
    COLUMN(LanguageCode,       ftString,  5,  sfVisible) \
    COLUMN(LanguageCode2,      ftString,  5,  sfVisible) \
    COLUMN(LanguageCode3,      ftString,  5,  sfVisible) \
    COLUMN(MarkAsDeleted,      ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(MemberOfEU,         ftBoolean, 1,  sfVisible) \
    COLUMN(MemberOfEUMoney,    ftBoolean, 1,  sfVisible) \
    COLUMN(Name,               ftString,  10, sfVisible) \
    COLUMN(PhoneFormat,        ftString,  30, sfVisible) \
    COLUMN(SortNumber,         ftInteger, 4,  sfVisible) \
    RELATION(COUNTRYGROUPS1,            L"CountryGroupNumber", L"GroupNumber",    L"CountryGroups") \
    RELATION(CUSTOMER,                  L"CountryNumber",      L"CountryNumber",  L"CUSTOMER") \
    RELATION(Geographic,                L"CountryNumber",      L"CountryNumber",  L"Geographic") \
    RELATION(OnlineRoomTypesTranslated, L"CountryNumber",      L"CountryNumber",  L"OnlineRoomTypesTranslated") \
    RELATION(Products,                  L"CountryNumber",      L"CurrencyNumber", L"Products") \
    RELATION(Templates,                 L"CountryNumber",      L"CountryNumber",  L"Templates") \
    RELATION(Titles,                    L"CountryNumber",      L"CountryNumber",  L"Titles") \
    RELATION(UserCountryTable,          L"CountryNumber",      L"CountryNumber",  L"UserCountryTable") \
    RELATION(VatValue,                  L"CountryNumber",      L"CountryNumber",  L"VatValue") \
    RELATION(ZIPCODES,                  L"CountryNumber",      L"CountryNumber",  L"ZIPCODES")

// Stands apart from Countries: it has its own generated key and no link to that table. CountryCode
// has 3 characters in both, but it is optional in both as well, so a match over it can miss rows.
// CountryName is 50 wide here against 30 in Countries, and a name copied over may need to be cut.
#define QV_TABLE_CountriesISOcode(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryCode,   ftString,  3,  sfVisible) \
    COLUMN(CountryName,   ftString,  50, sfVisible) \
    COLUMN(CurrencyName,  ftString,  50, sfVisible) \
    COLUMN(ISOcodeName,   ftString,  3,  sfVisible) \
    COLUMN(ISOcodeNumber, ftAutoInc, 4,  sfKey)

// The number of the group is the generated key and GroupCode just an optional short text.
// Countries stores it as CountryGroupNumber and requires it, so a group has to exist before its
// countries can be entered, and it cannot be removed while they still refer to it.
#define QV_TABLE_CountryGroups(COLUMN, LOOKUP, RELATION) \
    COLUMN(GroupCode,       ftString,  5,  sfVisible) \
    COLUMN(GroupName,       ftString,  30, sfRequired | sfVisible) \
    COLUMN(GroupNumber,     ftAutoInc, 4,  sfKey) \
    COLUMN(GroupSortNumber, ftInteger, 4,  sfVisible) \
    RELATION(Countries, L"GroupNumber", L"CountryGroupNumber", L"Countries") \
    RELATION(Country,   L"GroupNumber", L"FK_CountryGroup",    L"Country")

// CreditCardTypeID is the generated key, while Number is an optional value of its own.
// CreditCardTypeWareXTab repeats the ID as ftSmallint of size 1 and declares no link to this
// table, so the ID must stay within what one byte can hold to be usable there.
#define QV_TABLE_CreditCardType(COLUMN, LOOKUP, RELATION) \
    COLUMN(CreditCardTypeID, ftAutoInc, 4,  sfKey) \
    COLUMN(Number,           ftInteger, 4,  sfVisible) \
    COLUMN(Text,             ftString,  50, sfVisible)

// Says which ware stands for a card type. The lookup resolves the ware to its name; the card type
// has no link and shows just its number. Both columns are in the key, so one card type may be tied
// to several wares, and code that expects a single ware has to choose among them.
#define QV_TABLE_CreditCardTypeWareXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CreditCardTypeID, ftSmallint, 1, sfRequired | sfKey) \
    COLUMN(WareNumber,       ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(WAREXTAB_WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename")

// A currency is taken out of use by entering a log row in FK_LogDeleted, so null means it is still
// active, and the lookup shows the log's Text as the reason or note. That Text is ftMemo of size
// 16, as the lookup repeats. Rates are kept apart in CurrencyRate, which stores PK_Currency as
// FK_Currency.
#define QV_TABLE_Currency(COLUMN, LOOKUP, RELATION) \
    COLUMN(CurrencyCode,  ftString,  3, sfRequired | sfVisible) \
    COLUMN(FK_LogDeleted, ftInteger, 4, sfNone) \
    COLUMN(PK_Currency,   ftAutoInc, 4, sfKey) \
    LOOKUP(LOGQUORVEL, ftMemo, 16, L"FK_LogDeleted", L"LogNumber", L"LogQuorvel", L"Text") \
    RELATION(CountryCurrencyXTab, L"PK_Currency", L"FK_Currency", L"CountryCurrencyXTab")

// FK_Log is part of the key next to FK_Currency, so a new log entry brings a new row and earlier
// rates stay readable. The current rate is therefore not the single row of a currency but has to
// be picked, for example by DateStamp, which may itself be null. Exchange_ carries an underscore
// at its end that code and queries must keep.
#define QV_TABLE_CurrencyRate(COLUMN, LOOKUP, RELATION) \
    COLUMN(Bank,        ftCurrency,  4, sfVisible) \
    COLUMN(DateStamp,   ftTimeStamp, 8, sfVisible) \
    COLUMN(Exchange_,   ftCurrency,  4, sfVisible) \
    COLUMN(FK_Currency, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(FK_Log,      ftInteger,   4, sfRequired | sfKey) \
    COLUMN(Product,     ftCurrency,  4, sfVisible) \
    COLUMN(Settlement,  ftCurrency,  4, sfVisible)

// CustomerNumber is required and not generated. The same table holds guests, companies and hotels:
// relations to Folios, Invoices and Transactions match it with HotelCustomerNumber. Three lookups
// show names from Ware, each for a different local column, so their names must stay distinct.
// VATVALUE is ftFloat because it shows a number and not a text. Optional columns used by a lookup,
// such as CountryNumber, have no flag. Dates like NBDATE are 8-character text. A line comment
// between the rows would swallow the rest of the macro.
#define QV_TABLE_Customer(COLUMN, LOOKUP, RELATION) \
    COLUMN(ADDRESS1,              ftString,   50,  sfVisible) \
    COLUMN(ADDRESS2,              ftString,   50,  sfVisible) \
    COLUMN(ADDRESS3,              ftString,   50,  sfVisible) \
    COLUMN(AgencyLinkNumber,      ftInteger,  4,   sfVisible) \
    COLUMN(AgentLinkNumber,       ftInteger,  4,   sfVisible) \
    COLUMN(ArchiveDate,           ftString,   8,   sfVisible) \
    COLUMN(BillTypeNumber,        ftInteger,  4,   sfVisible) \
    COLUMN(BonusCardCode,         ftString,   255, sfVisible) \
    COLUMN(BonusPaymentNumber,    ftInteger,  4,   sfNone) \
    COLUMN(CELLPHONENUMBER,       ftString,   30,  sfVisible) \
    COLUMN(CityOverWrite,         ftString,   50,  sfVisible) \
    COLUMN(ColourSetting,         ftInteger,  4,   sfVisible) \
    COLUMN(COMPANYFORM,           ftString,   15,  sfVisible) \
    COLUMN(CompanyLinkNumber,     ftInteger,  4,   sfVisible) \
    COLUMN(COMPANYNUMBER,         ftString,   30,  sfVisible) \
    COLUMN(CountryNumber,         ftInteger,  4,   sfNone) \
    COLUMN(CREDITMAX,             ftFMTBcd,   4,   sfVisible) \
    COLUMN(CurrencyNumber,        ftInteger,  4,   sfVisible) \
    COLUMN(CustomerNumber,        ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(CustomerStatus,        ftInteger,  4,   sfVisible) \
    COLUMN(CustomerTypeNumber,    ftSmallint, 2,   sfRequired | sfVisible) \
    COLUMN(DebitorAccountNumber,  ftInteger,  4,   sfVisible) \
    COLUMN(DebtorAccount,         ftString,   200, sfVisible) \
    COLUMN(DeletedDate,           ftString,   8,   sfVisible) \
    COLUMN(DeviceType,            ftSmallint, 2,   sfVisible) \
    COLUMN(DiscountAll,           ftFMTBcd,   4,   sfVisible) \
    COLUMN(DiscountHalls,         ftFMTBcd,   4,   sfVisible) \
    COLUMN(DiscountMeeting,       ftFMTBcd,   4,   sfVisible) \
    COLUMN(DiscountRooms,         ftFMTBcd,   4,   sfVisible) \
    COLUMN(EMAIL,                 ftString,   100, sfVisible) \
    COLUMN(EmailAsked,            ftBoolean,  1,   sfVisible) \
    COLUMN(ESTABLISHDATE,         ftString,   8,   sfVisible) \
    COLUMN(ExternDebitorNumber,   ftInteger,  4,   sfVisible) \
    COLUMN(FAXNUMBER,             ftString,   30,  sfVisible) \
    COLUMN(FIRSTNAME,             ftString,   50,  sfVisible) \
    COLUMN(FLAGA,                 ftString,   300, sfVisible) \
    COLUMN(FLAGB,                 ftString,   300, sfVisible) \
    COLUMN(FLAGC,                 ftString,   300, sfVisible) \
    COLUMN(FLAGD,                 ftString,   300, sfVisible) \
    COLUMN(FollowUpDate,          ftString,   8,   sfVisible) \
    COLUMN(GENDERTITLE,           ftString,   50,  sfVisible) \
    COLUMN(GuestTypeNumber,       ftSmallint, 2,   sfNone) \
    COLUMN(HotelNumber,           ftInteger,  4,   sfVisible) \
    COLUMN(IATANumber,            ftString,   30,  sfVisible) \
    COLUMN(InvoiceFee,            ftInteger,  4,   sfVisible) \
    COLUMN(IsSmoker,              ftSmallint, 1,   sfVisible) \
    COLUMN(LASTNAME,              ftString,   50,  sfVisible) \
    COLUMN(LedgerWareNumber,      ftInteger,  4,   sfNone) \
    COLUMN(LocalHotel,            ftBoolean,  1,   sfVisible) \
    COLUMN(MappedCustomerNumber,  ftInteger,  4,   sfVisible) \
    COLUMN(MARKASDELETED,         ftSmallint, 2,   sfVisible) \
    COLUMN(MemberCardNumber,      ftString,   128, sfVisible) \
    COLUMN(NBDATE,                ftString,   8,   sfVisible) \
    COLUMN(NBDATECARD,            ftInteger,  4,   sfVisible) \
    COLUMN(NETCASH,               ftSmallint, 2,   sfVisible) \
    COLUMN(NoNews,                ftBoolean,  1,   sfVisible) \
    COLUMN(OnlineAvailability,    ftSmallint, 2,   sfVisible) \
    COLUMN(OnlineRates,           ftSmallint, 2,   sfVisible) \
    COLUMN(PassPortNumber,        ftString,   25,  sfVisible) \
    COLUMN(PaymentAfterDays,      ftSmallint, 2,   sfVisible) \
    COLUMN(PaymentAfterMonth,     ftSmallint, 2,   sfVisible) \
    COLUMN(PaymentTypeWareNumber, ftInteger,  4,   sfNone) \
    COLUMN(PayTvDiscount,         ftFMTBcd,   4,   sfVisible) \
    COLUMN(PHONEDISCOUNT,         ftFMTBcd,   4,   sfVisible) \
    COLUMN(PHONENUMBER,           ftString,   30,  sfVisible) \
    COLUMN(PointOfSaleNumber,     ftSmallint, 2,   sfNone) \
    COLUMN(ProvisionAccount,      ftFMTBcd,   4,   sfVisible) \
    COLUMN(ProvisionBill,         ftFMTBcd,   4,   sfVisible) \
    COLUMN(ProvisionPostOnGuest,  ftBoolean,  1,   sfRequired | sfVisible) \
    COLUMN(PurposeCodeNumber,     ftInteger,  4,   sfNone) \
    COLUMN(RESTAURANT,            ftFMTBcd,   4,   sfVisible) \
    COLUMN(ROWNER,                ftString,   100, sfVisible) \
    COLUMN(ROWNERTITLE,           ftString,   30,  sfVisible) \
    COLUMN(SALESMAN,              ftString,   100, sfVisible) \
    COLUMN(SalesManNumber,        ftInteger,  4,   sfVisible) \
    COLUMN(SegmentNumber,         ftSmallint, 2,   sfNone) \
    COLUMN(SplitBillNumber,       ftInteger,  4,   sfNone) \
    COLUMN(TELEXNUMBER,           ftString,   30,  sfVisible) \
    COLUMN(TITLE,                 ftString,   100, sfVisible) \
    COLUMN(VatValueNumber,        ftInteger,  4,   sfNone) \
    COLUMN(WhoMadeCustomer,       ftSmallint, 2,   sfVisible) \
    COLUMN(WWWADDRESS,            ftString,   100, sfVisible) \
    COLUMN(ZipCodeOverwrite,      ftString,   10,  sfVisible) \
    LOOKUP(COUNTRIES,           ftString, 30, L"CountryNumber",         L"CountryNumber",     L"Countries",    L"CountryName") \
    LOOKUP(GUESTTYPES,          ftString, 50, L"GuestTypeNumber",       L"TypeNumber",        L"GuestTypes",   L"Text") \
    LOOKUP(POINTOFSALES,        ftString, 30, L"PointOfSaleNumber",     L"NUMBER",            L"POINTOFSALES", L"Text") \
    LOOKUP(PURPOSECODES,        ftString, 50, L"PurposeCodeNumber",     L"PurposeCodeNumber", L"PURPOSECODES", L"Text") \
    LOOKUP(SEGMENTS,            ftString, 30, L"SegmentNumber",         L"NUMBER",            L"SEGMENTS",     L"Text") \
    LOOKUP(SPLITBILL,           ftString, 20, L"SplitBillNumber",       L"SplitBillNumber",   L"SPLITBILL",    L"Name") \
    LOOKUP(VATVALUE,            ftFloat,  8,  L"VatValueNumber",        L"VatValueNumber",    L"VatValue",     L"Value") \
    LOOKUP(WARE1_WARE1REL,      ftString, 50, L"PaymentTypeWareNumber", L"WareNumber",        L"Ware",         L"Warename") \
    LOOKUP(WARE1_WARE1RELATION, ftString, 50, L"LedgerWareNumber",      L"WareNumber",        L"Ware",         L"Warename") \
    LOOKUP(WARE_BONUSPAYMENT,   ftString, 50, L"BonusPaymentNumber",    L"WareNumber",        L"Ware",         L"Warename") \
    RELATION(BonusPointsManual,                             L"CustomerNumber;CustomerNumber", L"CustomerNumber;HotelCustomerNumber", L"BonusPointsManual") \
    RELATION(CashBox,                                       L"CustomerNumber",                L"FK_CustomerHotel",                   L"CashBox") \
    RELATION(CustomerCardXTab,                              L"CustomerNumber",                L"CustomerNumber",                     L"CustomerCardXTab") \
    RELATION(CUSTOMERDISCOUNTS,                             L"CustomerNumber",                L"CustomerNumber",                     L"CUSTOMERDISCOUNTS") \
    RELATION(CustomerFieldsPerHotel,                        L"CustomerNumber",                L"CustomerNumber",                     L"CustomerFieldsPerHotel") \
    RELATION(CustomerGeographic,                            L"CustomerNumber",                L"CustomerNumber",                     L"CustomerGeographic") \
    RELATION(CustomerLinksCustomerLinkNumber,               L"CustomerNumber",                L"CustomerLinkNumber",                 L"CustomerLinks") \
    RELATION(CustomerLinksCustomerNumber,                   L"CustomerNumber",                L"CustomerNumber",                     L"CustomerLinks") \
    RELATION(CustomerOTA,                                   L"CustomerNumber",                L"CustomerID",                         L"CustomerOTA") \
    RELATION(CustomerPayTV,                                 L"CustomerNumber",                L"FK_Customer",                        L"CustomerPayTV") \
    RELATION(CustomerXTABFollowUP,                          L"CustomerNumber",                L"CustomerNumber",                     L"CustomerXTABFollowUP") \
    RELATION(FolioBillXTab,                                 L"CustomerNumber",                L"HotelCustomerNumber",                L"FolioBillXTab") \
    RELATION(FOLIOS,                                        L"CustomerNumber",                L"HotelCustomerNumber",                L"FOLIOS") \
    RELATION(HotelSetupValueXTab,                           L"CustomerNumber",                L"CustomerNumber",                     L"HotelSetupValueXTab") \
    RELATION(InetCustomer,                                  L"CustomerNumber",                L"CustomerNumber",                     L"InetCustomer") \
    RELATION(Invoices,                                      L"CustomerNumber",                L"HotelCustomerNumber",                L"Invoices") \
    RELATION(NOTECONTENTS,                                  L"CustomerNumber",                L"CUSTOMERNUMBER",                     L"NOTECONTENTS") \
    RELATION(ReportAutomationCustomerXTab,                  L"CustomerNumber",                L"FK_CustomerNumber",                  L"ReportAutomationCustomerXTab") \
    RELATION(RESERVATIONADDRESSContactpersonCustomerNumber, L"CustomerNumber",                L"ContactpersonCustomerNumber",        L"RESERVATIONADDRESS") \
    RELATION(RESERVATIONADDRESSLINK,                        L"CustomerNumber",                L"LINK",                               L"RESERVATIONADDRESS") \
    RELATION(Transactions,                                  L"CustomerNumber",                L"HotelCustomerNumber",                L"Transactions") \
    RELATION(Ware,                                          L"CustomerNumber",                L"CustomerNumber",                     L"Ware")

// The lookup shows the attachment's Name, while the customer has no link and appears as a number.
// One attachment can belong to several customers, so removing a row here does not mean that the
// Attachment row is unused; ReservationAttachmentXTab refers to the same table too.
#define QV_TABLE_CustomerAttachmentXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AttachmentNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(CustomerNumber,   ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(ATTACHMENTXTAB_ATTACHMENT, ftString, 255, L"AttachmentNumber", L"AttachmentNumber", L"Attachment", L"Name")

// A contact person has a generated AttentionNumber as key, while CustomerNumber and Attnumber are
// optional plain values. Phone and PhoneNumber are two separate columns with different sizes, 30
// and 50, so code has to be clear about which of them it fills. CustomerAttentionsXTab offers a
// second way to tie a person to customers.
#define QV_TABLE_CustomerAttentions(COLUMN, LOOKUP, RELATION) \
    COLUMN(AttentionNumber, ftAutoInc,  2,   sfKey) \
    COLUMN(AttentionPerson, ftString,   50,  sfVisible) \
    COLUMN(Attnumber,       ftSmallint, 2,   sfVisible) \
    COLUMN(Category,        ftSmallint, 2,   sfVisible) \
    COLUMN(CellPhoneNumber, ftString,   30,  sfVisible) \
    COLUMN(CustomerNumber,  ftInteger,  4,   sfVisible) \
    COLUMN(Email,           ftString,   100, sfVisible) \
    COLUMN(FaxNumber,       ftString,   30,  sfVisible) \
    COLUMN(Name,            ftString,   50,  sfVisible) \
    COLUMN(Phone,           ftString,   30,  sfVisible) \
    COLUMN(PhoneNumber,     ftString,   50,  sfVisible) \
    COLUMN(Title,           ftString,   50,  sfVisible)

// Allows a contact person to belong to several customers, beside the single CustomerNumber stored
// in CustomerAttentions itself. No link is declared. AttentionNumber is ftInteger of size 4 here
// but a generated number of size 2 there, so the smaller range is the one that counts.
#define QV_TABLE_CustomerAttentionsXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AttentionNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(CustomerNumber,  ftInteger, 4, sfRequired | sfKey)

// No column has sfKey, not even CustomerAttentionTurnOverNumber, which is optional. A monthly row
// is described by customer, ATTNUMBER, Month and Year, all of them required, so an update should
// match these four. The counters and both turnover values may be null, and adding to a null yields
// null in SQL.
#define QV_TABLE_CustomerAttentionTurnover(COLUMN, LOOKUP, RELATION) \
    COLUMN(AttentionNumber,                 ftInteger,  4, sfVisible) \
    COLUMN(ATTNUMBER,                       ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(CustomerAttentionTurnOverNumber, ftInteger,  4, sfVisible) \
    COLUMN(CustomerNumber,                  ftInteger,  4, sfRequired | sfVisible) \
    COLUMN(Month,                           ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(NumberOfCancellations,           ftInteger,  4, sfVisible) \
    COLUMN(NumberOfNights,                  ftInteger,  4, sfVisible) \
    COLUMN(NumberOfNoShows,                 ftInteger,  4, sfVisible) \
    COLUMN(NumberOfPersons,                 ftInteger,  4, sfVisible) \
    COLUMN(NumberOfStays,                   ftInteger,  4, sfVisible) \
    COLUMN(OtherTurnover,                   ftFMTBcd,   4, sfVisible) \
    COLUMN(SegmentNumber,                   ftInteger,  4, sfVisible) \
    COLUMN(Turnover,                        ftFMTBcd,   4, sfVisible) \
    COLUMN(Year,                            ftSmallint, 2, sfRequired | sfVisible)

// The creating log entry is part of the key, so the same card can be given to the same customer
// again later under a new log number. LogNumberDelete stays null while the tie is valid, and a
// filter for current cards has to test for that. LOGQUORVEL1 shows the text for the creation and
// LOGQUORVEL the one for the deletion, which is easy to mix up from the names.
#define QV_TABLE_CustomerCardXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber,  ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_Card,         ftInteger, 4, sfRequired | sfKey) \
    COLUMN(LogNumberCreate, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(LogNumberDelete, ftInteger, 4, sfNone) \
    RELATION(CARDXTAB_CARD,             L"FK_Card",        L"PK_Card",        L"Card") \
    RELATION(CUSTOMERCARDXTAB_CUSTOMER, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER") \
    LOOKUP(LOGQUORVEL1, ftMemo, 16, L"LogNumberCreate", L"LogNumber", L"LogQuorvel", L"Text") \
    LOOKUP(LOGQUORVEL,  ftMemo, 16, L"LogNumberDelete", L"LogNumber", L"LogQuorvel", L"Text")

// Holds terms that differ per customer and hotel. Products are kept in eight slots of four
// families: day, overnight, and a next value for both, with ProductDate1 to 8 beside them. The
// digits in the link names do not follow the slots: ALLOTMENTS shows AllotmentNumber1 and
// ALLOTMENTS3 shows AllotmentNumber4, PRODUCTS24 belongs to NextOvernightProductNumber1 and
// PRODUCTS32 to OvernightProductNumber1. Look up the link by its key column and not by its number.
// An empty slot is null.
#define QV_TABLE_CustomerFieldsPerHotel(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotmentNumber1,            ftInteger,   4, sfNone) \
    COLUMN(AllotmentNumber2,            ftInteger,   4, sfNone) \
    COLUMN(AllotmentNumber3,            ftInteger,   4, sfNone) \
    COLUMN(AllotmentNumber4,            ftInteger,   4, sfNone) \
    COLUMN(CustomerNumber,              ftInteger,   4, sfRequired | sfKey) \
    COLUMN(DayProductNumber1,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber2,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber3,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber4,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber5,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber6,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber7,           ftInteger,   4, sfNone) \
    COLUMN(DayProductNumber8,           ftInteger,   4, sfNone) \
    COLUMN(DiscountAll,                 ftFMTBcd,    4, sfVisible) \
    COLUMN(DiscountHalls,               ftFMTBcd,    4, sfVisible) \
    COLUMN(DiscountMetting,             ftFMTBcd,    4, sfVisible) \
    COLUMN(DiscountPayTv,               ftFMTBcd,    4, sfVisible) \
    COLUMN(DiscountPhone,               ftFMTBcd,    4, sfVisible) \
    COLUMN(DiscountRooms,               ftFMTBcd,    4, sfVisible) \
    COLUMN(HotelNumber,                 ftInteger,   4, sfRequired | sfKey) \
    COLUMN(NextDayProductNumber1,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber2,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber3,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber4,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber5,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber6,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber7,       ftInteger,   4, sfNone) \
    COLUMN(NextDayProductNumber8,       ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber1, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber2, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber3, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber4, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber5, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber6, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber7, ftInteger,   4, sfNone) \
    COLUMN(NextOvernightProductNumber8, ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber1,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber2,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber3,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber4,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber5,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber6,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber7,     ftInteger,   4, sfNone) \
    COLUMN(OvernightProductNumber8,     ftInteger,   4, sfNone) \
    COLUMN(ProductDate1,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate2,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate3,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate4,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate5,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate6,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate7,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProductDate8,                ftTimeStamp, 4, sfVisible) \
    COLUMN(ProvisionAccount,            ftFMTBcd,    4, sfVisible) \
    COLUMN(ProvisionBill,               ftFMTBcd,    4, sfVisible) \
    COLUMN(ProvisionNetto,              ftSmallint,  2, sfVisible) \
    COLUMN(ProvisionPostOnGuest,        ftBoolean,   1, sfRequired | sfVisible) \
    COLUMN(ProvisionRestaurant,         ftFMTBcd,    4, sfVisible) \
    LOOKUP(ALLOTMENTS,  ftString, 50, L"AllotmentNumber1", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    LOOKUP(ALLOTMENTS1, ftString, 50, L"AllotmentNumber2", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    LOOKUP(ALLOTMENTS2, ftString, 50, L"AllotmentNumber3", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    LOOKUP(ALLOTMENTS3, ftString, 50, L"AllotmentNumber4", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    RELATION(CUSTOMERFIELDSPERHOTEL_CUSTOMER, L"CustomerNumber",              L"CustomerNumber", L"CUSTOMER") \
    RELATION(PRODUCTS19,                      L"NextOvernightProductNumber6", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS22,                      L"NextOvernightProductNumber3", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS23,                      L"NextOvernightProductNumber2", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS24,                      L"NextOvernightProductNumber1", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS25,                      L"OvernightProductNumber8",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS20,                      L"NextOvernightProductNumber5", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS21,                      L"NextOvernightProductNumber4", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS8,                       L"DayProductNumber8",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS9,                       L"DayProductNumber7",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS10,                      L"DayProductNumber6",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS,                        L"NextDayProductNumber8",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS16,                      L"DayProductNumber1",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS17,                      L"NextOvernightProductNumber8", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS1,                       L"NextDayProductNumber7",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS26,                      L"OvernightProductNumber7",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS27,                      L"OvernightProductNumber6",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS28,                      L"OvernightProductNumber5",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS29,                      L"OvernightProductNumber4",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS30,                      L"OvernightProductNumber3",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS31,                      L"OvernightProductNumber2",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS18,                      L"NextOvernightProductNumber7", L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS15,                      L"DayProductNumber2",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS14,                      L"DayProductNumber3",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS13,                      L"DayProductNumber4",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS32,                      L"OvernightProductNumber1",     L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS2,                       L"NextDayProductNumber6",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS3,                       L"NextDayProductNumber5",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS4,                       L"NextDayProductNumber4",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS5,                       L"NextDayProductNumber3",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS6,                       L"NextDayProductNumber2",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS7,                       L"NextDayProductNumber1",       L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS11,                      L"DayProductNumber5",           L"ProductNumber",  L"Products") \
    RELATION(PRODUCTS12,                      L"DayProductNumber4",           L"ProductNumber",  L"Products")

// A customer may be listed under several geographic areas. The area is shown by its Text at size
// 30, while the customer is reached through a relation. The prefix in the two link names keeps
// them apart from links to the same tables elsewhere.
#define QV_TABLE_CustomerGeographic(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber,   ftInteger, 4, sfRequired | sfKey) \
    COLUMN(GeographicNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CUSTOMERGEOGRAPHIC_CUSTOMER, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER") \
    LOOKUP(GEOGRAPHIC_GEOGRAPHIC, ftString, 30, L"GeographicNumber", L"GeographicNumber", L"Geographic", L"Text")

// Both numbers refer to Customer, so two relations lead there: the plain one by CustomerNumber and
// the one ending in 1 by CustomerLinkNumber. The pair is ordered: a row for 5 and 9 is not the
// same as one for 9 and 5, and finding the links of customer 5 in both directions means searching
// both columns. LinkTypeNumber may be null and is outside the key.
#define QV_TABLE_CustomerLinks(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerLinkNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(CustomerNumber,     ftInteger,  4, sfRequired | sfKey) \
    COLUMN(LinkTypeNumber,     ftSmallint, 1, sfVisible) \
    RELATION(CUSTOMERLINKS_CUSTOMER,  L"CustomerNumber",     L"CustomerNumber", L"CUSTOMER") \
    RELATION(CUSTOMERLINKS_CUSTOMER1, L"CustomerLinkNumber", L"CustomerNumber", L"CUSTOMER")

// No column is flagged as key, so rows are entries to be summed and not records to be looked up by
// number. Correction may be null and ReadOnly is required. Counts and turnover are split by rooms,
// halls, day meetings, restaurant and other, and may be null in a row that concerns another kind.
// DateForValue is 8-character text. CustomerNumber names the customer and HotelCustomerNumber the
// hotel, and both must be given.
#define QV_TABLE_CustomerOrdreBook(COLUMN, LOOKUP, RELATION) \
    COLUMN(BonusPoints,                 ftFMTBcd,   4, sfVisible) \
    COLUMN(ContactpersonCustomerNumber, ftInteger,  4, sfVisible) \
    COLUMN(Correction,                  ftBoolean,  1, sfVisible) \
    COLUMN(CustomerNumber,              ftInteger,  4, sfRequired | sfVisible) \
    COLUMN(DateForValue,                ftString,   8, sfRequired | sfVisible) \
    COLUMN(FolioNumber,                 ftInteger,  4, sfVisible) \
    COLUMN(GuestNumber,                 ftSmallint, 2, sfVisible) \
    COLUMN(HotelCustomerNumber,         ftInteger,  4, sfRequired | sfVisible) \
    COLUMN(InvoiceNumber,               ftInteger,  4, sfVisible) \
    COLUMN(NumberOfCXLRooms,            ftInteger,  4, sfVisible) \
    COLUMN(NumberOfHalls,               ftInteger,  4, sfVisible) \
    COLUMN(NumberOfNightRooms,          ftInteger,  4, sfVisible) \
    COLUMN(NumberOfNoShowRooms,         ftInteger,  4, sfVisible) \
    COLUMN(NumberOfPaxDaymeetings,      ftInteger,  4, sfVisible) \
    COLUMN(NumberOfPaxHalls,            ftInteger,  4, sfVisible) \
    COLUMN(NumberOfPaxRooms,            ftInteger,  4, sfVisible) \
    COLUMN(NumberOfStaysDaymeetings,    ftInteger,  4, sfVisible) \
    COLUMN(NumberOfStaysRooms,          ftInteger,  4, sfVisible) \
    COLUMN(ReadOnly,                    ftBoolean,  1, sfRequired | sfVisible) \
    COLUMN(ReferenceNumber,             ftInteger,  4, sfVisible) \
    COLUMN(ReservationStatus,           ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(SegmentNumber,               ftInteger,  4, sfRequired | sfVisible) \
    COLUMN(TurnOverDaymeetings,         ftFMTBcd,   4, sfVisible) \
    COLUMN(TurnOverHalls,               ftFMTBcd,   4, sfVisible) \
    COLUMN(TurnOverOther,               ftFMTBcd,   4, sfVisible) \
    COLUMN(TurnOverRestaurant,          ftFMTBcd,   4, sfVisible) \
    COLUMN(TurnOverRooms,               ftFMTBcd,   4, sfVisible) \
    COLUMN(WarePayment,                 ftSmallint, 2, sfVisible) \
    COLUMN(WareType,                    ftSmallint, 2, sfVisible)

// The link to Customer pairs CustomerID with that table's CustomerNumber, although a
// CustomerNumber column exists here as well; both are in the key together with RequestorID.
// HotelCode, AvailabilityID and AvailabilityType must be present, while ProductID may be null and
// then leads to no product. OTARequestor is matched by a column of the same name.
#define QV_TABLE_CustomerOTA(COLUMN, LOOKUP, RELATION) \
    COLUMN(AvailabilityID,   ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(AvailabilityType, ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(BrandCode,        ftString,  100, sfVisible) \
    COLUMN(ChainCode,        ftString,  100, sfVisible) \
    COLUMN(CustomerID,       ftInteger, 4,   sfRequired | sfKey) \
    COLUMN(CustomerNumber,   ftInteger, 4,   sfRequired | sfKey) \
    COLUMN(HotelCode,        ftString,  100, sfRequired | sfVisible) \
    COLUMN(ProductID,        ftInteger, 4,   sfNone) \
    COLUMN(RequestorID,      ftInteger, 4,   sfRequired | sfKey) \
    RELATION(CUSTOMEROTA_CUSTOMER, L"CustomerID",  L"CustomerNumber", L"CUSTOMER") \
    RELATION(OTAREQUESTOR,         L"RequestorID", L"RequestorID",    L"OTARequestor") \
    RELATION(PRODUCTS,             L"ProductID",   L"ProductNumber",  L"Products")

// Settings are stored per customer and Type, so a missing row is possible for a type and differs
// from a row whose Charge and Watchable are null. ProductPayTV and ReservationRoomLinePayTV have
// the same pair of settings for products and room lines, and a rule about them has to look in the
// table it really needs.
#define QV_TABLE_CustomerPayTV(COLUMN, LOOKUP, RELATION) \
    COLUMN(Charge,      ftBoolean,  1, sfVisible) \
    COLUMN(FK_Customer, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Type,        ftSmallint, 1, sfRequired | sfKey) \
    COLUMN(Watchable,   ftBoolean,  1, sfVisible) \
    RELATION(CUSTOMERPAYTV_CUSTOMER, L"FK_Customer", L"CustomerNumber", L"CUSTOMER")

// This list flags no key, and customer, product and category group are required. Two facts are
// tracked with a flag and a date apiece, passed and certificate printed, and nothing ties flag and
// date together, so code that sets one should set the other. FK_CertificateAttachmentID is a plain
// number without a link to Attachment.
#define QV_TABLE_CustomerProductCatGroupXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CategoryGroupNumber,          ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(FK_CategoryNumber,               ftInteger,   4, sfVisible) \
    COLUMN(FK_CategoryType,                 ftInteger,   4, sfVisible) \
    COLUMN(FK_CertificateAttachmentID,      ftInteger,   4, sfVisible) \
    COLUMN(FK_CustomerNumber,               ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(FK_ProductNumber,                ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(IsProductCertificatePrinted,     ftBoolean,   1, sfVisible) \
    COLUMN(IsProductCertificatePrintedDate, ftTimeStamp, 8, sfVisible) \
    COLUMN(IsProductPassed,                 ftBoolean,   1, sfVisible) \
    COLUMN(IsProductPassedDate,             ftTimeStamp, 8, sfVisible)

// Connects a customer with a follow-up; both columns are the key. The local spelling is
// FollowupNumber, while the follow-up table calls its key FollowUpNumber, so the two sides of the
// second relation differ in case. Either direction can be followed because both ends are
// relations.
#define QV_TABLE_CustomerXTABFollowUP(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FollowupNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CUSTOMERXTABFOLLOWUP_CUSTOMER, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER") \
    RELATION(FOLLOWUP_FOLLOWUP,             L"FollowupNumber", L"FollowUpNumber", L"FollowUp")

// PK_Department is the generated key that links use, whereas DepartmentNumber is a single
// character of text; the two are easy to confuse since several tables call their reference
// FK_DepartmentNumber although it holds PK_Department. Being of size 2, the key fits the
// ftSmallint columns that refer to it. DefaultPayment names a ware and is shown by name through
// the lookup. Name is repeated at size 50 by the department lookups.
#define QV_TABLE_Departments(COLUMN, LOOKUP, RELATION) \
    COLUMN(Autocharge,       ftBoolean, 1,  sfVisible) \
    COLUMN(DefaultPayment,   ftInteger, 4,  sfNone) \
    COLUMN(DepartmentNumber, ftString,  1,  sfRequired | sfVisible) \
    COLUMN(ForceOnCashierID, ftBoolean, 1,  sfVisible) \
    COLUMN(HotelNumber,      ftInteger, 4,  sfVisible) \
    COLUMN(Internal,         ftBoolean, 1,  sfVisible) \
    COLUMN(MarkAsDeleted,    ftBoolean, 1,  sfVisible) \
    COLUMN(Name,             ftString,  50, sfRequired | sfVisible) \
    COLUMN(OneClickPosting,  ftBoolean, 1,  sfVisible) \
    COLUMN(PK_Department,    ftAutoInc, 2,  sfKey) \
    COLUMN(QuickUserChange,  ftBoolean, 1,  sfVisible) \
    COLUMN(SortNumber,       ftInteger, 4,  sfVisible) \
    COLUMN(Technical,        ftBoolean, 1,  sfVisible) \
    COLUMN(TransferID,       ftInteger, 4,  sfVisible) \
    COLUMN(UseQuickLogin,    ftBoolean, 1,  sfVisible) \
    LOOKUP(WARE, ftString, 50, L"DefaultPayment", L"WareNumber", L"Ware", L"Warename") \
    RELATION(AccountDaily,                  L"PK_Department", L"FK_DepartmentNumber", L"AccountDaily") \
    RELATION(ArrangementLineDepartmentXTab, L"PK_Department", L"FK_DepartmentNumber", L"ArrangementLineDepartmentXTab") \
    RELATION(PacketItem_NewDepartmentXTab,  L"PK_Department", L"FK_Department",       L"PacketItem_NewDepartmentXTab") \
    RELATION(PersonelDepartmentsXtab,       L"PK_Department", L"FK_Department",       L"PersonelDepartmentsXtab") \
    RELATION(TopWareList,                   L"PK_Department", L"FK_Department",       L"TopWareList") \
    RELATION(Transactions,                  L"PK_Department", L"FK_DepartmentNumber", L"Transactions") \
    RELATION(WareDepartmentsXtab,           L"PK_Department", L"FK_Department",       L"WareDepartmentsXtab") \
    RELATION(WareGroupsDepartmentsXtab,     L"PK_Department", L"FK_Department",       L"WareGroupsDepartmentsXtab")

// LogFile, Note and ScreenDump are required, so an error can be recorded only with all three; when
// one is unavailable, an empty value has to be written instead of null. The two binary columns are
// not visible, which keeps them out of ordinary lists.
#define QV_TABLE_ErrorLog(COLUMN, LOOKUP, RELATION) \
    COLUMN(Date,           ftTimeStamp, 8,  sfRequired | sfVisible) \
    COLUMN(ErrorLogNumber, ftAutoInc,   4,  sfKey) \
    COLUMN(LogFile,        ftBlob,      16, sfRequired) \
    COLUMN(Note,           ftMemo,      16, sfRequired | sfVisible) \
    COLUMN(ScreenDump,     ftBlob,      16, sfRequired) \
    COLUMN(State,          ftSmallint,  2,  sfRequired | sfVisible)

// A folio may have several bills, and the bill number counts within a hotel, which is why
// HotelCustomerNumber is in the key. The hotel is matched with CustomerNumber in Customer, since
// hotels are stored there. Department is not part of this key, unlike in Invoices, so a bill
// number alone may fit more than one invoice.
#define QV_TABLE_FolioBillXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillNumber,          ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FolioNumber,         ftInteger, 4, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CUSTOMER, L"HotelCustomerNumber", L"CustomerNumber", L"CUSTOMER") \
    RELATION(FOLIOS,   L"FolioNumber",         L"FolioNumber",    L"FOLIOS")

// Like CustomerCardXTab, but for folios: the creating log number is in the key, so a card can be
// issued again for the same folio, and a null in LogNumberDelete marks the tie that still holds.
// The lookup with the digit belongs to the creation and the one without to the deletion.
#define QV_TABLE_FolioCardXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Card,         ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FolioNumber,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(LogNumberCreate, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(LogNumberDelete, ftInteger, 4, sfNone) \
    RELATION(CARDXTAB_CARD, L"FK_Card",     L"PK_Card",     L"Card") \
    RELATION(FOLIOS,        L"FolioNumber", L"FolioNumber", L"FOLIOS") \
    LOOKUP(LOGQUORVEL1, ftMemo, 16, L"LogNumberCreate", L"LogNumber", L"LogQuorvel", L"Text") \
    LOOKUP(LOGQUORVEL,  ftMemo, 16, L"LogNumberDelete", L"LogNumber", L"LogQuorvel", L"Text")

// Seats a folio at one chair of one table for a reservation. Table and chair have to be matched
// together, since chair 2 exists at many tables: TableNumber 14 and ChairNumber 2 lead to the
// single chair row with both values. RestaurantReservationNumber is followed by two relations,
// into RestaurantReservations and into ReservationConferenceLine, so the number alone does not say
// which of the two holds the reservation.
#define QV_TABLE_FolioRestResTableChairsXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChairNumber,                 ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FolioNumber,                 ftInteger, 4, sfRequired | sfKey) \
    COLUMN(RestaurantReservationNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(TableNumber,                 ftInteger, 4, sfRequired | sfKey) \
    RELATION(FOLIOS,                    L"FolioNumber",                 L"FolioNumber",                 L"FOLIOS") \
    RELATION(RESERVATIONCONFERENCELINE, L"RestaurantReservationNumber", L"ReservationConfLineNumber",   L"RESERVATIONCONFERENCELINE") \
    RELATION(RESTAURANTRESERVATIONS,    L"RestaurantReservationNumber", L"RestaurantReservationNumber", L"RestaurantReservations") \
    RELATION(RESTAURANTTABLECHAIRS,     L"TableNumber;ChairNumber",     L"TableNumber;ChairNumber",     L"RestaurantTableChairs")

// The reservation is identified by ReferenceNumber and GuestNumber as a pair, in that order on
// both sides. Both are optional, so a folio may exist without a reservation, and the relation then
// finds nothing. HotelCustomerNumber is required and leads to Customer. FolioNumber is supplied by
// the program. Bills, cards, seats and kitchen statements hang below a folio by its number.
// OpenFolio may be null, which a filter for open folios has to consider.
#define QV_TABLE_Folios(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillTypeNumber,           ftInteger,  4,  sfVisible) \
    COLUMN(FKProjectNumberPK,        ftInteger,  4,  sfVisible) \
    COLUMN(FolioNumber,              ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(GuestNumber,              ftSmallint, 2,  sfNone) \
    COLUMN(HotelCustomerNumber,      ftInteger,  4,  sfRequired) \
    COLUMN(Note,                     ftMemo,     16, sfVisible) \
    COLUMN(OpenFolio,                ftBoolean,  1,  sfVisible) \
    COLUMN(ReferenceNumber,          ftInteger,  4,  sfNone) \
    COLUMN(ReservationAddressNumber, ftInteger,  4,  sfNone) \
    RELATION(CUSTOMER,                    L"HotelCustomerNumber",         L"CustomerNumber",              L"CUSTOMER") \
    LOOKUP(RESERVATIONADDRESS1, ftString, 50, L"ReservationAddressNumber", L"AddressNumber", L"RESERVATIONADDRESS", L"LastName") \
    LOOKUP(RESERVATIONADDRESS,  ftString, 50, L"ReservationAddressNumber", L"AddressNumber", L"RESERVATIONADDRESS", L"LastName") \
    RELATION(RESERVATIONS,                L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS") \
    RELATION(FolioBillXTab,               L"FolioNumber",                 L"FolioNumber",                 L"FolioBillXTab") \
    RELATION(FolioCardXTab,               L"FolioNumber",                 L"FolioNumber",                 L"FolioCardXTab") \
    RELATION(FolioRestResTableChairsXTab, L"FolioNumber",                 L"FolioNumber",                 L"FolioRestResTableChairsXTab") \
    RELATION(KitchenStatement,            L"FolioNumber",                 L"FolioNumber",                 L"KitchenStatement")

// Date, Type and the other fields describe the task, while what it concerns is kept outside:
// customers, category groups, categories, rooms, personnel and reservations are tied to it through
// cross tables. One follow-up can thus concern several of these at once, and none at all. The
// number is generated, so the head row has to be stored before its ties. CompletedDate and
// CompletedBy are optional and have to be kept in step by the code. Detail keys are spelled in
// three ways.
#define QV_TABLE_FollowUp(COLUMN, LOOKUP, RELATION) \
    COLUMN(Active,            ftSmallint,  1,  sfVisible) \
    COLUMN(CompletedBy,       ftInteger,   4,  sfVisible) \
    COLUMN(CompletedDate,     ftTimeStamp, 8,  sfVisible) \
    COLUMN(CreatedBy,         ftInteger,   4,  sfVisible) \
    COLUMN(CreatedDate,       ftTimeStamp, 8,  sfVisible) \
    COLUMN(Date,              ftTimeStamp, 8,  sfRequired | sfVisible) \
    COLUMN(DepositAmount,     ftFMTBcd,    4,  sfVisible) \
    COLUMN(Deviation,         ftBoolean,   1,  sfVisible) \
    COLUMN(FollowUpNumber,    ftAutoInc,   4,  sfKey) \
    COLUMN(HotelNumber,       ftInteger,   4,  sfVisible) \
    COLUMN(Note,              ftMemo,      16, sfVisible) \
    COLUMN(OldType,           ftSmallint,  1,  sfVisible) \
    COLUMN(OverWritten,       ftBoolean,   1,  sfVisible) \
    COLUMN(Priority,          ftSmallint,  1,  sfVisible) \
    COLUMN(ReservationLog,    ftMemo,      16, sfVisible) \
    COLUMN(ReservationStatus, ftSmallint,  1,  sfVisible) \
    COLUMN(RuleNumber,        ftInteger,   4,  sfVisible) \
    COLUMN(Shownname,         ftInteger,   4,  sfVisible) \
    COLUMN(State,             ftSmallint,  1,  sfVisible) \
    COLUMN(SubType,           ftSmallint,  1,  sfVisible) \
    COLUMN(SyncDate,          ftTimeStamp, 8,  sfVisible) \
    COLUMN(Tag,               ftString,    32, sfVisible) \
    COLUMN(Type,              ftSmallint,  1,  sfVisible) \
    COLUMN(UserCreated,       ftBoolean,   1,  sfVisible) \
    RELATION(CustomerXTABFollowUP,      L"FollowUpNumber", L"FollowupNumber",    L"CustomerXTABFollowUP") \
    RELATION(FollowupCategoryGroupXTab, L"FollowUpNumber", L"FollowupNumber",    L"FollowupCategoryGroupXTab") \
    RELATION(FollowupCategoryXTab,      L"FollowUpNumber", L"FollowupNumber",    L"FollowupCategoryXTab") \
    RELATION(FollowupRoomsXtab,         L"FollowUpNumber", L"FK_FollowupNumber", L"FollowupRoomsXtab") \
    RELATION(PersonalFollowUpXTab,      L"FollowUpNumber", L"FollowUpNumber",    L"PersonalFollowUpXTab") \
    RELATION(ReservationFollowUpXTab,   L"FollowUpNumber", L"FollowUpNumber",    L"ReservationFollowUpXTab")

// Ties a follow-up to a category group, shown by its GText at size 100. The key names are
// CategoryGroupNumber and FollowupNumber without prefix, in contrast to FollowupRoomsXtab and
// FollowupDepartmentXtab, where the follow-up is FK_FollowupNumber.
#define QV_TABLE_FollowupCategoryGroupXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryGroupNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FollowupNumber,      ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CATEGORYGROUPXTAB_CATEGORYGROUP, ftString, 100, L"CategoryGroupNumber", L"GroupNumber", L"CategoryGroup", L"GText") \
    RELATION(FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP, L"FollowupNumber", L"FollowUpNumber", L"FollowUp")

// Ties a follow-up to a single category and shows that category's Text. It exists beside
// FollowupCategoryGroupXTab, and a follow-up may have entries in both, so the customers or items
// it concerns follow from the two tables taken together.
#define QV_TABLE_FollowupCategoryXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FollowupNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CATEGORYXTAB_CATEGORY, ftString, 100, L"CategoryNumber", L"CategoryNumber", L"Category", L"Text") \
    RELATION(FOLLOWUPCATEGORYXTAB_FOLLOWUP, L"FollowupNumber", L"FollowUpNumber", L"FollowUp")

// Names the departments concerned by a follow-up, one row per pair, without links. FK_Department
// is two bytes wide to fit the generated PK_Department, not the one-character DepartmentNumber.
#define QV_TABLE_FollowupDepartmentXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Department,     ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(FK_FollowupNumber, ftInteger,  4, sfRequired | sfKey)

// Places one follow-up below another. Both columns hold numbers of the same table, and the one
// ending in Sub is the lower of the two. The key prevents a repeated pair but not a circle, such
// as 3 below 4 and 4 below 3, so code that walks down the levels needs its own stop.
#define QV_TABLE_FollowupFollowupXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_FollowupNumber,    ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_FollowupNumberSub, ftInteger, 4, sfRequired | sfKey)

// The room lookup is ftInteger of size 4 because it shows the room's Number, which is an integer
// and differs from the key RoomNumber. With FK_RoomNumber 55 the row shows whatever Number the
// room with key 55 has, for instance 201. The follow-up itself is reached by the relation.
#define QV_TABLE_FollowupRoomsXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_FollowupNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_RoomNumber,     ftInteger, 4, sfRequired | sfKey) \
    RELATION(FOLLOWUPROOMSXTAB_FOLLOWUP, L"FK_FollowupNumber", L"FollowUpNumber", L"FollowUp") \
    LOOKUP(ROOMSXTAB_ROOMS, ftInteger, 4, L"FK_RoomNumber", L"RoomNumber", L"ROOMS", L"Number")

// An amount is stored per account, day, department, hotel and reservation. The first four also
// form the key of AccountDaily; ReferenceNumber is the extra part, so a comparison with that table
// has to sum over it first. Date is 8-character text as there. Amount is a single value, not split
// into debit and credit.
#define QV_TABLE_ForecastDaily(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountNumber,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Amount,              ftFMTBcd,   4, sfVisible) \
    COLUMN(Date,                ftString,   8, sfRequired | sfKey) \
    COLUMN(FK_DepartmentNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ReferenceNumber,     ftInteger,  4, sfRequired | sfKey)

// CountryNumber may be null, and then the lookup shows no country. Text is required and appears in
// CustomerGeographic at size 30. An area can be given to many customers, and the relation lists
// them by the number both tables call GeographicNumber.
#define QV_TABLE_Geographic(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryNumber,    ftInteger, 4,  sfNone) \
    COLUMN(GeographicNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,       ftInteger, 4,  sfVisible) \
    COLUMN(Text,             ftString,  30, sfRequired | sfVisible) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName") \
    RELATION(CustomerGeographic, L"GeographicNumber", L"GeographicNumber", L"CustomerGeographic")

// Id is the generated number that the other gift token tables store as FK_GiftTokenId, while
// GiftTokenNumber is the printed or entered text of up to 50 characters. Searching by what a guest
// presents uses the text, storing a reference uses the Id. Cards, expiry and types are kept in
// separate tables, so a token without an expiry has no row in GiftTokenExpire.
#define QV_TABLE_GiftToken(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_OriginalGlobalTransactionNumber, ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(GiftTokenNumber,                    ftString,   50, sfRequired | sfVisible) \
    COLUMN(Id,                                 ftAutoInc,  4,  sfKey) \
    COLUMN(Status,                             ftSmallint, 2,  sfRequired | sfVisible) \
    RELATION(GIFTTOKEN_GIFTTOKEN,        L"Id", L"Id",             L"GiftToken") \
    RELATION(GiftTokenCardXtab,          L"Id", L"FK_GiftTokenId", L"GiftTokenCardXtab") \
    RELATION(GiftTokenExpire,            L"Id", L"FK_GiftTokenId", L"GiftTokenExpire") \
    RELATION(GiftTokenGiftTokenTypeXTab, L"Id", L"FK_GiftTokenId", L"GiftTokenGiftTokenTypeXTab")

// Joins a gift token to a card record. Both numbers are in the key, so neither side is limited to
// one partner here. The relations pair prefixed local names with the differently named keys
// PK_Card and Id.
#define QV_TABLE_GiftTokenCardXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Card,        ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_GiftTokenId, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CARDXTAB_CARD,               L"FK_Card",        L"PK_Card", L"Card") \
    RELATION(GIFTTOKENCARDXTAB_GIFTTOKEN, L"FK_GiftTokenId", L"Id",      L"GiftToken")

// FK_GiftTokenId alone is the key, which limits a token to one expiry date. Extending a token
// therefore means updating this row, whereas a token that does not expire has no row. A check for
// expiry has to keep such tokens, so an inner join would lose them.
#define QV_TABLE_GiftTokenExpire(COLUMN, LOOKUP, RELATION) \
    COLUMN(ExpireDate,     ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(FK_GiftTokenId, ftInteger,   4, sfRequired | sfKey) \
    RELATION(GIFTTOKENEXPIRE_GIFTTOKEN, L"FK_GiftTokenId", L"Id", L"GiftToken")

// Says which types a gift token has. Both ends are relations, so the row shows no name by itself
// and the type's Text has to be fetched from GiftTokenType. The two target keys are both called
// Id, so just the local column and the table tell them apart.
#define QV_TABLE_GiftTokenGiftTokenTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_GiftTokenId,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_GiftTokenTypeId, ftInteger, 4, sfRequired | sfKey) \
    RELATION(GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN, L"FK_GiftTokenId",     L"Id", L"GiftToken") \
    RELATION(GIFTTOKENTYPEXTAB_GIFTTOKENTYPE,      L"FK_GiftTokenTypeId", L"Id", L"GiftTokenType")

// Three optional columns point to Templates, for the card, the token and the print, and three
// lookups show the template's Name at size 50. Note that FK_CardTemplate is matched with
// TemplateNumber in Templates and not with the separate table CardTemplate. MarkAsDeleted is a
// timestamp, null for a type in use. Accounts and tokens are tied to the type through the last two
// relations.
#define QV_TABLE_GiftTokenType(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CardTemplate,        ftInteger,   4,   sfNone) \
    COLUMN(FK_TemplateNumber,      ftInteger,   4,   sfNone) \
    COLUMN(FK_TemplateNumberPrint, ftInteger,   4,   sfNone) \
    COLUMN(Id,                     ftAutoInc,   4,   sfKey) \
    COLUMN(MarkAsDeleted,          ftTimeStamp, 8,   sfVisible) \
    COLUMN(SortNumber,             ftSmallint,  2,   sfRequired | sfVisible) \
    COLUMN(Text,                   ftString,    100, sfRequired | sfVisible) \
    LOOKUP(TEMPLATESCARDRELATION,  ftString, 50, L"FK_CardTemplate",        L"TemplateNumber", L"Templates", L"Name") \
    LOOKUP(TEMPLATESRELATION,      ftString, 50, L"FK_TemplateNumber",      L"TemplateNumber", L"Templates", L"Name") \
    LOOKUP(TEMPLATESPRINTRELATION, ftString, 50, L"FK_TemplateNumberPrint", L"TemplateNumber", L"Templates", L"Name") \
    RELATION(AccountGiftTokenTypeXTab,   L"Id", L"FK_GiftTokenTypeId", L"AccountGiftTokenTypeXTab") \
    RELATION(GiftTokenGiftTokenTypeXTab, L"Id", L"FK_GiftTokenTypeId", L"GiftTokenGiftTokenTypeXTab")

// Width and height are given in centimetres and are required, which gives the plan a scale
// independent of pixels. FK_GTB_Image is required as well, so the picture must be stored first,
// but it has no link here and stays a visible number. Tables standing in the hall name it in
// PK_FK_GTB_Hall.
#define QV_TABLE_GTB_Hall(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,  ftString,  250, sfRequired | sfVisible) \
    COLUMN(FK_GTB_Image, ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(HeightInCm,   ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(Name,         ftString,  50,  sfRequired | sfVisible) \
    COLUMN(PK_GTB_Hall,  ftAutoInc, 4,   sfKey) \
    COLUMN(WidthInCm,    ftInteger, 4,   sfRequired | sfVisible) \
    LOOKUP(GTB_HALL_GTB_HALL, ftString, 50, L"PK_GTB_Hall", L"PK_GTB_Hall", L"GTB_Hall", L"Name") \
    RELATION(GTB_Hall, L"PK_GTB_Hall", L"PK_GTB_Hall", L"GTB_Hall")

// Holds pictures for the plan; Image is required but not visible, so it has to be loaded on
// purpose. Halls, tables and table templates store the number as FK_GTB_Image, and the relation
// here covers GTB_Table. A picture absent from that relation may still be used by a hall or a
// template.
#define QV_TABLE_GTB_Image(COLUMN, LOOKUP, RELATION) \
    COLUMN(Image,        ftBlob,    16, sfRequired) \
    COLUMN(PK_GTB_Image, ftAutoInc, 4,  sfKey) \
    COLUMN(Show,         ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(Type,         ftInteger, 4,  sfRequired | sfVisible) \
    RELATION(GTB_Table, L"PK_GTB_Image", L"FK_GTB_Image", L"GTB_Table")

// A plan belongs to a hall by HallID and may be limited to the time between DateFrom and DateTo,
// both of which can be null. IsDefaultPlan is a required small integer, not a boolean column, and
// nothing here prevents two default plans for one hall, so the code that sets it has to clear the
// others.
#define QV_TABLE_GTB_Plans(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateFrom,      ftTimeStamp, 8,  sfVisible) \
    COLUMN(DateTo,        ftTimeStamp, 8,  sfVisible) \
    COLUMN(HallID,        ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(IsDefaultPlan, ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(PlanID,        ftAutoInc,   4,  sfKey) \
    COLUMN(PlanImage,     ftBlob,      16, sfNone)

// No key is flagged, and SeatingID may be null, so a plan can have a row that names no seating.
// The numbers correspond by their use to PlanID in GTB_Plans and to a seating, but no link is
// declared, and a join has to pair the differing names by hand.
#define QV_TABLE_GTB_PlanSeatXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(GTBPlanID, ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(SeatingID, ftInteger, 4, sfVisible)

// Lists which tables appear in which plan. Note that a table in GTB_Table has a key of two parts,
// hall and table, while just one number is stored here; the hall has to come from the plan, whose
// row carries HallID.
#define QV_TABLE_GTB_PlanTableXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(GTBTableID,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(GTBTablePlanID, ftInteger, 4, sfRequired | sfKey)

// The key joins hall and table number, so table 5 may exist in two halls. PK_GTB_Table is not
// generated and has to be assigned. Height and Width stand beside HeightInCm and WidthInCm, so two
// measures of size exist, and code that resizes a table must keep them in step. FK_ConferenceRoom
// is optional: a drawn table without it has no bookable counterpart. The second link is named
// GTB_IMAGES although its table is GTB_Image.
#define QV_TABLE_GTB_Table(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_ConferenceRoom, ftInteger, 4, sfNone) \
    COLUMN(FK_GTB_Image,      ftInteger, 4, sfRequired) \
    COLUMN(Height,            ftInteger, 4, sfVisible) \
    COLUMN(HeightInCm,        ftInteger, 4, sfVisible) \
    COLUMN(PK_FK_GTB_Hall,    ftInteger, 4, sfRequired | sfKey) \
    COLUMN(PK_GTB_Table,      ftInteger, 4, sfRequired | sfKey) \
    COLUMN(PlaceLeft,         ftInteger, 4, sfVisible) \
    COLUMN(PlaceTop,          ftInteger, 4, sfVisible) \
    COLUMN(Scale,             ftInteger, 4, sfVisible) \
    COLUMN(Width,             ftInteger, 4, sfVisible) \
    COLUMN(WidthInCm,         ftInteger, 4, sfVisible) \
    RELATION(CONFERENCEROOMS, L"FK_ConferenceRoom", L"ConferenceRoomNumber", L"CONFERENCEROOMS") \
    RELATION(GTB_IMAGES,      L"FK_GTB_Image",      L"PK_GTB_Image",         L"GTB_Image")

// Serves as a pattern with the same measures and picture reference as GTB_Table, plus Pax and
// MaxPax. Here the centimetre sizes are required while they may be null in GTB_Table. No link ties
// a table to the template it was made from, so a later change of the template does not reach
// existing tables.
#define QV_TABLE_GTB_TableTemplate(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,          ftString,  250, sfRequired | sfVisible) \
    COLUMN(FK_GTB_Image,         ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(Height,               ftInteger, 4,   sfVisible) \
    COLUMN(HeightInCm,           ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(MaxPax,               ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(Name,                 ftString,  50,  sfRequired | sfVisible) \
    COLUMN(Pax,                  ftInteger, 4,   sfRequired | sfVisible) \
    COLUMN(PK_GTB_TableTemplate, ftInteger, 4,   sfRequired | sfKey) \
    COLUMN(Width,                ftInteger, 4,   sfVisible) \
    COLUMN(WidthInCm,            ftInteger, 4,   sfRequired | sfVisible)

// TypeNumber is generated with size 2, and Customer stores it as GuestTypeNumber of the same size.
// Text is shown by the lookup there. MarkAsDeleted is a timestamp, so a retired type can stay in
// the table and customers that still have it continue to show its text.
#define QV_TABLE_GuestTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,                ftString,    50, sfVisible) \
    COLUMN(FK_CategoryGroupTypeNumber, ftInteger,   4,  sfVisible) \
    COLUMN(MarkAsDeleted,              ftTimeStamp, 8,  sfVisible) \
    COLUMN(SortNumber,                 ftSmallint,  2,  sfVisible) \
    COLUMN(Text,                       ftString,    50, sfRequired | sfVisible) \
    COLUMN(TypeNumber,                 ftAutoInc,   2,  sfKey) \
    RELATION(CUSTOMER, L"TypeNumber", L"GuestTypeNumber", L"CUSTOMER")

// A setting is found by SEARCHKEY, while the other tables refer to it by the generated
// HotelSetUpNumber, spelled HotelSetupNumber on their side. KeyValue holds one value for the
// setting itself, and HotelSetupValueXTab can point to another value for a particular customer
// number. HotelSetupLog keeps former values. Several values may thus exist for one key, and a
// change should be made at the right level.
#define QV_TABLE_HotelSetup(COLUMN, LOOKUP, RELATION) \
    COLUMN(HotelSetUpNumber, ftAutoInc,  4,    sfKey) \
    COLUMN(KeyValue,         ftString,   2000, sfVisible) \
    COLUMN(LabelName,        ftString,   100,  sfVisible) \
    COLUMN(SEARCHKEY,        ftString,   60,   sfRequired | sfVisible) \
    COLUMN(TextValue,        ftString,   2000, sfVisible) \
    COLUMN(UserGroup,        ftSmallint, 2,    sfVisible) \
    RELATION(HotelSetupLog,       L"HotelSetUpNumber", L"HotelSetupNumber", L"HotelSetupLog") \
    RELATION(HotelSetupValueXTab, L"HotelSetUpNumber", L"HotelSetupNumber", L"HotelSetupValueXTab")

// Stores a default per Number, and SearchKey has the same size of 60 as SEARCHKEY in HotelSetup,
// which is the natural way to match them as no link is declared. SearchKey is not in the key, so
// uniqueness of the text is not stated here. DefaultValue may be null.
#define QV_TABLE_HotelSetup_DefaultValues(COLUMN, LOOKUP, RELATION) \
    COLUMN(DefaultValue, ftString,   2000, sfVisible) \
    COLUMN(Number,       ftSmallint, 2,    sfRequired | sfKey) \
    COLUMN(SearchKey,    ftString,   60,   sfRequired | sfVisible)

// Keeps the value a setting had before a change. LogNumber is in the key, so a setting can have
// many entries per customer, and the log row supplies date, user and text. The value that replaced
// it is not stored in the same row; it is found in the next entry or in the current setting.
#define QV_TABLE_HotelSetupLog(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber,   ftInteger, 4,    sfRequired | sfKey) \
    COLUMN(HotelSetupNumber, ftInteger, 4,    sfRequired | sfKey) \
    COLUMN(LogNumber,        ftInteger, 4,    sfRequired | sfKey) \
    COLUMN(OldKeyValue,      ftString,  2000, sfVisible) \
    RELATION(HOTELSETUPLOG_HOTELSETUP, L"HotelSetupNumber", L"HotelSetUpNumber", L"HOTELSETUP") \
    LOOKUP(LOGQUORVEL, ftMemo, 16, L"LogNumber", L"LogNumber", L"LogQuorvel", L"Text")

// Values are stored apart from the settings and are referred to by number. The relation lists the
// rows of HotelSetupValueXTab that use a value, and there may be several. KeyValue has size 2000,
// as in HotelSetup, so a value can move between the two without being cut.
#define QV_TABLE_HotelSetupValue(COLUMN, LOOKUP, RELATION) \
    COLUMN(KeyValue,       ftString,  2000, sfVisible) \
    COLUMN(PK_ValueNumber, ftAutoInc, 4,    sfKey) \
    RELATION(HotelSetupValueXTab, L"PK_ValueNumber", L"FK_ValueNumber", L"HotelSetupValueXTab")

// Gives a customer number, such as a hotel's, its own value for a setting. With CustomerNumber 5,
// HotelSetupNumber 12 and FK_ValueNumber 40, the row shows KeyValue of value row 40.
// FK_ValueNumber is outside the key, so several rows may share one value row; editing that row
// changes them together, while pointing to a new value row changes just one.
#define QV_TABLE_HotelSetupValueXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CustomerNumber,   ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_ValueNumber,   ftInteger, 4, sfRequired) \
    COLUMN(HotelSetupNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CUSTOMER,                       L"CustomerNumber",   L"CustomerNumber",   L"CUSTOMER") \
    RELATION(HOTELSETUPVALUEXTAB_HOTELSETUP, L"HotelSetupNumber", L"HotelSetUpNumber", L"HOTELSETUP") \
    LOOKUP(HOTELSETUPVALUEXTAB_HOTELSETUPVALUE, ftString, 2000, L"FK_ValueNumber", L"PK_ValueNumber", L"HotelSetupValue", L"KeyValue")

// Records a counter per table name, department and hotel, with ChangeDate in the key, so more than
// one entry can exist for the same three and a reader must choose by date. IdentityField is
// required but not a key. DBTableName is text of at most 30 characters. Columns are supplied by
// the program, since none is generated.
#define QV_TABLE_IdentityFields(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChangeDate,          ftTimeStamp, 4,  sfRequired | sfKey) \
    COLUMN(DBTableName,         ftString,    30, sfRequired | sfKey) \
    COLUMN(FkDepartment,        ftSmallint,  2,  sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber, ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(IdentityField,       ftInteger,   4,  sfRequired | sfVisible)

// A customer has at most one online login, because CustomerNumber is the whole key and also the
// link to Customer. Login name and password are required. Uniqueness of Customerlogin is not
// expressed in this list, so a check for a name already taken belongs in the code that creates it.
#define QV_TABLE_InetCustomer(COLUMN, LOOKUP, RELATION) \
    COLUMN(Customerlogin,    ftString,  50, sfRequired | sfVisible) \
    COLUMN(CustomerNumber,   ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(CustomerPassword, ftString,  50, sfRequired | sfVisible) \
    RELATION(CUSTOMER_CUSTOMER, L"CustomerNumber", L"CustomerNumber", L"CUSTOMER")

// An invoice is identified by bill number, department and hotel together; InvoiceNumber is
// optional and not part of the key. FkDepartment has no link, whereas the hotel leads to Customer
// and the user is shown by last name. PaymentTypeWareNumber refers to Ware because payment types
// are stored as wares, and the lookup shows the name. SettledStatus, CopyPrinted and DayOfPayment
// may be null, so an unset flag and a false one have to be treated deliberately.
#define QV_TABLE_Invoices(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillNumber,            ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(BillTypeNumber,        ftInteger,   4,  sfVisible) \
    COLUMN(CashRegisterMarking,   ftString,    16, sfVisible) \
    COLUMN(CopyPrinted,           ftBoolean,   1,  sfVisible) \
    COLUMN(DateTimeStamp,         ftTimeStamp, 8,  sfVisible) \
    COLUMN(DayOfPayment,          ftTimeStamp, 8,  sfVisible) \
    COLUMN(ExternalNumber,        ftString,    50, sfVisible) \
    COLUMN(FkDepartment,          ftSmallint,  2,  sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber,   ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(InvoiceNumber,         ftInteger,   4,  sfVisible) \
    COLUMN(ManufactIdFCU,         ftString,    17, sfVisible) \
    COLUMN(Note,                  ftMemo,      16, sfVisible) \
    COLUMN(PaymentTypeWareNumber, ftInteger,   4,  sfNone) \
    COLUMN(Picture,               ftBlob,      16, sfNone) \
    COLUMN(SettledStatus,         ftBoolean,   1,  sfVisible) \
    COLUMN(UserIdNumber,          ftInteger,   4,  sfNone) \
    RELATION(CUSTOMER, L"HotelCustomerNumber", L"CustomerNumber", L"CUSTOMER") \
    LOOKUP(PERSONEL, ftString, 50, L"UserIdNumber",          L"UserIDNumber", L"PERSONEL", L"LastName") \
    LOOKUP(WARE,     ftString, 50, L"PaymentTypeWareNumber", L"WareNumber",   L"Ware",     L"Warename")

// Offers prepared texts for the kitchen. KitchenStatement and RestaurantTableChairs store the
// number in their own KitchenNoteNumber without a declared link, so deleting a note does not show
// where it is still used. SortNumber and Text are required, Init and Type are not.
#define QV_TABLE_KitchenNote(COLUMN, LOOKUP, RELATION) \
    COLUMN(Init,              ftString,   3,  sfVisible) \
    COLUMN(KitchenNoteNumber, ftAutoInc,  4,  sfKey) \
    COLUMN(SortNumber,        ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(Text,              ftString,   50, sfRequired | sfVisible) \
    COLUMN(Type,              ftSmallint, 2,  sfVisible)

// A statement may refer to a prepared KitchenNoteNumber, carry its own Note of up to 256
// characters, or have both. Printed is a timestamp, so null stands for not yet printed.
// FolioNumber is optional. Transactions are joined through TransactionKitchenStatementXTab, whose
// rows name the statement, so one statement can cover several of them.
#define QV_TABLE_KitchenStatement(COLUMN, LOOKUP, RELATION) \
    COLUMN(Changed,                ftBoolean,   1,   sfVisible) \
    COLUMN(FolioNumber,            ftInteger,   4,   sfNone) \
    COLUMN(KitchenNoteNumber,      ftInteger,   4,   sfVisible) \
    COLUMN(KitchenStatementNumber, ftAutoInc,   4,   sfKey) \
    COLUMN(Note,                   ftString,    256, sfVisible) \
    COLUMN(Printed,                ftTimeStamp, 8,   sfVisible) \
    RELATION(FOLIOS,                          L"FolioNumber",            L"FolioNumber",            L"FOLIOS") \
    RELATION(TransactionKitchenStatementXTab, L"KitchenStatementNumber", L"KitchenStatementNumber", L"TransactionKitchenStatementXTab")

// User and function belong to the key along with reservation and guest, so one reservation can
// have entries of several users or functions. A search for someone else's lock therefore has to go
// by ReferenceNumber and GuestNumber alone. DateStamp is optional and can help to judge how long
// an entry has stood.
#define QV_TABLE_LockedReservations(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,        ftTimeStamp, 4, sfVisible) \
    COLUMN(GuestNumber,      ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(LockedByFunction, ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(ReferenceNumber,  ftInteger,   4, sfRequired | sfKey) \
    COLUMN(UserIDNumber,     ftInteger,   4, sfRequired | sfKey)

// This log is used as the record of creation and deletion by other tables: they store its
// LogNumber, and a deletion is marked by filling such a column. That is why two relations each
// exist for customer, folio, personnel and reservation cards, one by LogNumberCreate and one by
// LogNumberDelete; for reservation cards the second has no suffix in its name. UserIdNumber is
// resolved to the last name. Log rows cannot be pruned by age alone, since others point to them.
#define QV_TABLE_LogQuorvel(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,    ftTimeStamp, 8,  sfVisible) \
    COLUMN(LogNumber,    ftAutoInc,   4,  sfKey) \
    COLUMN(Text,         ftMemo,      16, sfVisible) \
    COLUMN(UserIdNumber, ftInteger,   4,  sfNone) \
    LOOKUP(PERSONEL, ftString, 50, L"UserIdNumber", L"UserIDNumber", L"PERSONEL", L"LastName") \
    RELATION(Country,                            L"LogNumber", L"FK_LogDeleted",         L"Country") \
    RELATION(Currency,                           L"LogNumber", L"FK_LogDeleted",         L"Currency") \
    RELATION(CustomerCardXTabLogNumberCreate,    L"LogNumber", L"LogNumberCreate",       L"CustomerCardXTab") \
    RELATION(CustomerCardXTabLogNumberDelete,    L"LogNumber", L"LogNumberDelete",       L"CustomerCardXTab") \
    RELATION(FolioCardXTabLogNumberCreate,       L"LogNumber", L"LogNumberCreate",       L"FolioCardXTab") \
    RELATION(FolioCardXTabLogNumberDelete,       L"LogNumber", L"LogNumberDelete",       L"FolioCardXTab") \
    RELATION(HotelSetupLog,                      L"LogNumber", L"LogNumber",             L"HotelSetupLog") \
    RELATION(PersonnelCardXTabLogNumberCreate,   L"LogNumber", L"LogNumberCreate",       L"PersonnelCardXTab") \
    RELATION(PersonnelCardXTabLogNumberDelete,   L"LogNumber", L"LogNumberDelete",       L"PersonnelCardXTab") \
    RELATION(ReportAutomationLog,                L"LogNumber", L"FK_ReportAutomationId", L"ReportAutomationLog") \
    RELATION(ReservationCardXTabLogNumberCreate, L"LogNumber", L"LogNumberCreate",       L"ReservationCardXTab") \
    RELATION(ReservationCardXTab,                L"LogNumber", L"LogNumberDelete",       L"ReservationCardXTab")

// Stores settings as pairs of SEARCHKEY and KEYVALUE, both required and of size 100, grouped by a
// Name. The generated ID is the key, so the same search key may occur under several names, and a
// search should state both.
#define QV_TABLE_Mailscanner(COLUMN, LOOKUP, RELATION) \
    COLUMN(ID,        ftAutoInc, 4,   sfKey) \
    COLUMN(KEYVALUE,  ftString,  100, sfRequired | sfVisible) \
    COLUMN(Name,      ftString,  50,  sfRequired | sfVisible) \
    COLUMN(SEARCHKEY, ftString,  100, sfRequired | sfVisible)

// Both numbers refer to Ware, because a menu is itself a ware: the lookup without a digit shows
// the name of MenuNumber and the one ending in 1 that of WareNumber. Procentage, Addon and
// Discount belong to the pairing and not to the ware, and may be null. If ware 30 is a menu with
// wares 31 and 32, there are two rows with MenuNumber 30.
#define QV_TABLE_MenuWareXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(Addon,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Discount,   ftFMTBcd,  4, sfVisible) \
    COLUMN(MenuNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(Procentage, ftInteger, 4, sfVisible) \
    COLUMN(WareNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(WAREXTAB_WARE,  ftString, 50, L"MenuNumber", L"WareNumber", L"Ware", L"Warename") \
    LOOKUP(WAREXTAB_WARE1, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename")

// Sixteen of the twenty columns form the key, from hotel and period down to staff and value type,
// and the remaining four are the figures. Since key columns cannot be null, a budget that does not
// distinguish, say, by segment needs an agreed number in that place, and a search must use the
// same number. Both period limits are in the key, so changing ToDate makes it another row. None of
// the numbers has a link.
#define QV_TABLE_Misbudget(COLUMN, LOOKUP, RELATION) \
    COLUMN(BudgetTurnoverValue,     ftFloat,     8, sfRequired | sfVisible) \
    COLUMN(CampaignCodeNumber,      ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(DateForPreviousIndex,    ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(ExpectedTurnoverValue,   ftFloat,     8, sfRequired | sfVisible) \
    COLUMN(FromDate,                ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(HallTypeNumber,          ftInteger,   4, sfRequired | sfKey) \
    COLUMN(HotelNumber,             ftInteger,   4, sfRequired | sfKey) \
    COLUMN(InclVAT,                 ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(PeriodType,              ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(POSNumber,               ftInteger,   4, sfRequired | sfKey) \
    COLUMN(PreviousIndex,           ftFloat,     8, sfRequired | sfVisible) \
    COLUMN(ProjectCodeNumber,       ftSmallint,  2, sfRequired | sfKey) \
    COLUMN(ReservationStatusNumber, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(RoomTypeNumber,          ftInteger,   4, sfRequired | sfKey) \
    COLUMN(SegmentNumber,           ftInteger,   4, sfRequired | sfKey) \
    COLUMN(StaffID,                 ftInteger,   4, sfRequired | sfKey) \
    COLUMN(ToDate,                  ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(TurnoverType,            ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(TypeValue,               ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(ValueType,               ftString,    5, sfRequired | sfKey)

// Two sets of eight figures stand side by side, Actual and Booked, covering guests, rooms, price,
// package and VAT. Fourteen further columns form the key, so a row is the finest division of a
// day, and totals come from grouping over the unwanted parts. The figures may be null. DateStamp
// is 8-character text. DepartmentNumber is ftInteger here, whereas department references elsewhere
// are two bytes wide. ReadOnly is required but outside the key.
#define QV_TABLE_mistable(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountNumber,         ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ActualAdult,           ftSmallint, 2, sfVisible) \
    COLUMN(ActualChildren1,       ftSmallint, 2, sfVisible) \
    COLUMN(ActualChildren2,       ftSmallint, 2, sfVisible) \
    COLUMN(ActualNumberOfRooms,   ftSmallint, 2, sfVisible) \
    COLUMN(ActualPackage,         ftFMTBcd,   4, sfVisible) \
    COLUMN(ActualPrice,           ftFMTBcd,   4, sfVisible) \
    COLUMN(ActualVatOfPackage,    ftFMTBcd,   4, sfVisible) \
    COLUMN(ActualVatOfPrice,      ftFMTBcd,   4, sfVisible) \
    COLUMN(BookedAdult,           ftSmallint, 2, sfVisible) \
    COLUMN(BookedChildren1,       ftSmallint, 2, sfVisible) \
    COLUMN(BookedChildren2,       ftSmallint, 2, sfVisible) \
    COLUMN(BookedNumberOfRooms,   ftSmallint, 2, sfVisible) \
    COLUMN(BookedPackage,         ftFMTBcd,   4, sfVisible) \
    COLUMN(BookedPrice,           ftFMTBcd,   4, sfVisible) \
    COLUMN(BookedVatOfPackage,    ftFMTBcd,   4, sfVisible) \
    COLUMN(BookedVatOfPrice,      ftFMTBcd,   4, sfVisible) \
    COLUMN(CampaignCode,          ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(DateStamp,             ftString,   8, sfRequired | sfKey) \
    COLUMN(DepartmentNumber,      ftInteger,  4, sfRequired | sfKey) \
    COLUMN(HotelCustomerNumber,   ftInteger,  4, sfRequired | sfKey) \
    COLUMN(MISData,               ftInteger,  4, sfRequired | sfKey) \
    COLUMN(PointOfSaleNumber,     ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ProductWareLinkNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ProjectCode,           ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(ReadOnly,              ftBoolean,  1, sfRequired | sfVisible) \
    COLUMN(ReservationStatus,     ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(RoomTypeNumber,        ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SegmentNumber,         ftInteger,  4, sfRequired | sfKey) \
    COLUMN(StaffID,               ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ValueType,             ftSmallint, 1, sfRequired | sfKey)

// A customer's notes are split into pages, one row per customer and page number. The heading of a
// page comes from NoteHeadline through the lookup, so a page number has the same heading for every
// customer. Contents may be null, and an absent row means the page was not written.
#define QV_TABLE_NoteContents(COLUMN, LOOKUP, RELATION) \
    COLUMN(Contents,       ftMemo,     16, sfVisible) \
    COLUMN(CUSTOMERNUMBER, ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(PAGENUMBER,     ftSmallint, 2,  sfRequired | sfKey) \
    RELATION(CUSTOMER, L"CUSTOMERNUMBER", L"CustomerNumber", L"CUSTOMER") \
    LOOKUP(NOTEHEADLINE, ftString, 50, L"PAGENUMBER", L"PageNumber", L"NOTEHEADLINE", L"Text")

// PageNumber is generated and serves as the page of a note, so adding a headline adds a page that
// customers can have. The relation pairs PageNumber with PAGENUMBER, the same word in different
// case. TEXT is required because the lookup in NoteContents shows it as the heading.
#define QV_TABLE_NoteHeadline(COLUMN, LOOKUP, RELATION) \
    COLUMN(PageNumber, ftAutoInc, 2,  sfKey) \
    COLUMN(TEXT,       ftString,  50, sfRequired | sfVisible) \
    RELATION(NOTECONTENTS, L"PageNumber", L"PAGENUMBER", L"NOTECONTENTS")

// A plain store of long text under a number that the program supplies. Conference lines refer to
// it through ProductNoteNumber, which may be null. The relation can return several lines, so
// editing a note changes the text of each line that shares it; a separate text needs a new number.
#define QV_TABLE_Notes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Contents,   ftMemo,    16, sfVisible) \
    COLUMN(NoteNumber, ftInteger, 4,  sfRequired | sfKey) \
    RELATION(RESERVATIONCONFERENCELINE, L"NoteNumber", L"ProductNoteNumber", L"RESERVATIONCONFERENCELINE")

// Assigns an object to hotels. Type is required but not part of the key, so the same ObjectNumber
// cannot be assigned twice to one hotel even when the two would be of different types. HotelNumber
// is two bytes wide here, while other tables store it as four-byte integer, so larger numbers do
// not fit.
#define QV_TABLE_ObjectHotelXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(HotelGroupNumber, ftSmallint, 2, sfVisible) \
    COLUMN(HotelNumber,      ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(ObjectNumber,     ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(Type,             ftSmallint, 1, sfRequired | sfVisible)

// The key is spelled OnLineBookTypeNumber with a capital L, while the tables that refer to it
// write OnlineBookTypeNumber; the relations pair the two spellings. Number is a separate required
// value and not the key. Two relations go to OnlineBookTypeXTab since a type can stand on either
// side there, and the one by OnlineBookTypeLinkNumber carries that name as suffix.
#define QV_TABLE_OnlineBookType(COLUMN, LOOKUP, RELATION) \
    COLUMN(Name,                 ftString,  50, sfRequired | sfVisible) \
    COLUMN(Number,               ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(OnLineBookTypeNumber, ftAutoInc, 4,  sfKey) \
    RELATION(OnlineBookTypeHallXTab,                     L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeHallXTab") \
    RELATION(OnlineBookTypeProductXTab,                  L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeProductXTab") \
    RELATION(OnlineBookTypeWareXTab,                     L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeWareXTab") \
    RELATION(OnlineBookTypeXTabOnlineBookTypeLinkNumber, L"OnLineBookTypeNumber", L"OnlineBookTypeLinkNumber", L"OnlineBookTypeXTab") \
    RELATION(OnlineBookTypeXTab,                         L"OnLineBookTypeNumber", L"OnlineBookTypeNumber",     L"OnlineBookTypeXTab")

// HallNumber holds the ConferenceRoomNumber of ConferenceRooms, as the first relation shows; halls
// and conference rooms are the same records under two names. One book type may offer several halls
// and one hall may belong to several types.
#define QV_TABLE_OnlineBookTypeHallXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(HallNumber,           ftInteger, 4, sfRequired | sfKey) \
    COLUMN(OnlineBookTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CONFERENCEROOMS,                       L"HallNumber",           L"ConferenceRoomNumber", L"CONFERENCEROOMS") \
    RELATION(ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType")

// Offers products under an online book type, one row per pair. Both ends are relations, so the
// product's name is not part of the row and has to be read from Products.
#define QV_TABLE_OnlineBookTypeProductXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(OnlineBookTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ProductNumber,        ftInteger, 4, sfRequired | sfKey) \
    RELATION(ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType") \
    RELATION(PRODUCTS,                                 L"ProductNumber",        L"ProductNumber",        L"Products")

// Offers wares under an online book type. Unlike the hall and product variants it resolves its
// second column with a lookup, so the name of the ware is shown directly. The name arrives at size
// 50, as in Ware.
#define QV_TABLE_OnlineBookTypeWareXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(OnlineBookTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(WareNumber,           ftInteger, 4, sfRequired | sfKey) \
    RELATION(ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE, L"OnlineBookTypeNumber", L"OnLineBookTypeNumber", L"OnlineBookType") \
    LOOKUP(WAREXTAB_WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename")

// Ties one online book type to another. The relation ending in 1 follows OnlineBookTypeLinkNumber
// and the other one follows OnlineBookTypeNumber, which is the reverse of the column order in this
// list. A tie in both directions would need two rows.
#define QV_TABLE_OnlineBookTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(OnlineBookTypeLinkNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(OnlineBookTypeNumber,     ftInteger, 4, sfRequired | sfKey) \
    RELATION(ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1, L"OnlineBookTypeLinkNumber", L"OnLineBookTypeNumber", L"OnlineBookType") \
    RELATION(ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE,  L"OnlineBookTypeNumber",     L"OnLineBookTypeNumber", L"OnlineBookType")

// BookTime is required, and the key is a reservation's reference and guest number, so a guest has
// one online status entry at most. GuestNumber is four bytes wide here against two in
// Reservations. No link is declared, and a join has to use both numbers.
#define QV_TABLE_OnlineReservationStatus(COLUMN, LOOKUP, RELATION) \
    COLUMN(BookTime,        ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(GuestNumber,     ftInteger,   4, sfRequired | sfKey) \
    COLUMN(ReferenceNumber, ftInteger,   4, sfRequired | sfKey)

// Describes a room type for online booking, with default and maximum numbers of guests for adults
// and two groups of children, and a total. The maxima may be null, so a limit of zero and no limit
// are different. RoomTypeNumber names one room type and is shown by its Type, while RoomTypes also
// has its own OnlineRoomTypeNumber pointing back here. Pictures and translated texts are kept in
// the related tables.
#define QV_TABLE_OnlineRoomTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(DefAdultPax,          ftSmallint, 1, sfVisible) \
    COLUMN(DefChildren1Pax,      ftSmallint, 1, sfVisible) \
    COLUMN(DefChildren2Pax,      ftSmallint, 1, sfVisible) \
    COLUMN(MaxAdultPax,          ftSmallint, 1, sfVisible) \
    COLUMN(MaxChildren1Pax,      ftSmallint, 1, sfVisible) \
    COLUMN(MaxChildren2Pax,      ftSmallint, 1, sfVisible) \
    COLUMN(MaxPaxTotal,          ftSmallint, 1, sfVisible) \
    COLUMN(OnlineRoomTypeNumber, ftAutoInc,  4, sfKey) \
    COLUMN(RoomTypeNumber,       ftInteger,  4, sfNone) \
    COLUMN(SortNumber,           ftInteger,  4, sfVisible) \
    LOOKUP(ROOMTYPES_ROOMTYPES, ftString, 10, L"RoomTypeNumber", L"RoomTypeNumber", L"ROOMTYPES", L"Type") \
    RELATION(OnlineRoomTypesImagesXTab, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypesImagesXTab") \
    RELATION(OnlineRoomTypesTranslated, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypesTranslated") \
    RELATION(YieldOnlineRoomTypesXTab,  L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"YieldOnlineRoomTypesXTab")

// The file name itself is part of the key, so a room type can have several pictures but the same
// name just once. No position is stored, which leaves the order of the pictures to the query.
// Renaming a picture file means changing a key value here.
#define QV_TABLE_OnlineRoomTypesImagesXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ImageName,            ftString,  255, sfRequired | sfKey) \
    COLUMN(OnlineRoomTypeNumber, ftInteger, 4,   sfRequired | sfKey) \
    RELATION(ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes")

// Text and Description are stored per country and room type, so the country stands for the
// language. A missing row or a null Text is possible, and the page that shows it needs a fallback.
// The lookup names the country, the relation leads to the room type. OnlineRoomTypes itself has no
// text of its own.
#define QV_TABLE_OnlineRoomTypesTranslated(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryNumber,        ftInteger, 4,    sfRequired | sfKey) \
    COLUMN(Description,          ftString,  2000, sfVisible) \
    COLUMN(OnlineRoomTypeNumber, ftInteger, 4,    sfRequired | sfKey) \
    COLUMN(Text,                 ftString,  100,  sfVisible) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName") \
    RELATION(ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes")

// Extends a ware by delivery rules: WareNumber is the whole key, so there is at most one row per
// ware, and a ware without one has no rules. It is a required plain integer, not generated, and
// must equal an existing ware number although no link is declared. The remaining columns are
// optional.
#define QV_TABLE_OnlineWareDelivery(COLUMN, LOOKUP, RELATION) \
    COLUMN(DeliveryChargeType,     ftSmallint, 1,   sfVisible) \
    COLUMN(DeliveryChargeTypeText, ftString,   200, sfVisible) \
    COLUMN(DeliveryPiecesType,     ftSmallint, 2,   sfVisible) \
    COLUMN(DeliveryType,           ftSmallint, 1,   sfVisible) \
    COLUMN(MaxPieces,              ftSmallint, 2,   sfVisible) \
    COLUMN(WareNumber,             ftInteger,  4,   sfRequired | sfKey)

// RequestorID is the number used as key and in CustomerOTA, while ID is an optional text of 100
// characters; they are different values in spite of the similar names. The relation lists the
// customers set up for this requestor.
#define QV_TABLE_OTARequestor(COLUMN, LOOKUP, RELATION) \
    COLUMN(CompanyName, ftString,  100, sfVisible) \
    COLUMN(ID,          ftString,  100, sfVisible) \
    COLUMN(RequestorID, ftInteger, 4,   sfRequired | sfKey) \
    RELATION(CustomerOTA, L"RequestorID", L"RequestorID", L"CustomerOTA")

// A packet is a named group of items, and the items are the PacketItem_NEW rows with its number.
// ProductPrice can refer to a packet for arrival, stay and departure, hence three relations to the
// same table; the last one, without a suffix, belongs to StayPacketNumber. Changing the packet's
// items therefore affects prices of products on each of the days that use it. MarkAsdeleted is a
// timestamp and may be null.
#define QV_TABLE_Packet(COLUMN, LOOKUP, RELATION) \
    COLUMN(AdjustTimeRelative, ftBoolean,   1,   sfVisible) \
    COLUMN(Description,        ftString,    255, sfVisible) \
    COLUMN(MarkAsdeleted,      ftTimeStamp, 8,   sfVisible) \
    COLUMN(PACKETNUMBER,       ftInteger,   4,   sfRequired | sfKey) \
    COLUMN(Text,               ftString,    50,  sfVisible) \
    RELATION(PacketItem_NEW,                    L"PACKETNUMBER", L"PacketNumber",          L"PacketItem_NEW") \
    RELATION(ProductPriceArrivalPacketNumber,   L"PACKETNUMBER", L"ArrivalPacketNumber",   L"ProductPrice") \
    RELATION(ProductPriceDeparturePacketNumber, L"PACKETNUMBER", L"DeparturePacketNumber", L"ProductPrice") \
    RELATION(ProductPrice,                      L"PACKETNUMBER", L"StayPacketNumber",      L"ProductPrice")

// Holds two wares and a text for either one under a main text. The columns are numbered pairs:
// WareNumber1 goes with WareText1, WareNumber2 with WareText2. Ware numbers have no lookup here,
// so the stored texts are what a user reads, and they do not follow a renaming of the ware.
#define QV_TABLE_PacketCalculation(COLUMN, LOOKUP, RELATION) \
    COLUMN(MainText,                ftString,  50, sfVisible) \
    COLUMN(PacketCalculationNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(WareNumber1,             ftInteger, 4,  sfVisible) \
    COLUMN(WareNumber2,             ftInteger, 4,  sfVisible) \
    COLUMN(WareText1,               ftString,  50, sfVisible) \
    COLUMN(WareText2,               ftString,  50, sfVisible)

// An item is a ware inside a packet. Columns ending in Overwrite hold values that differ from the
// ware's own and may be null: PriceOverwrite null is not a price of zero. The ware and the packet
// are required and hidden, the first shown by name through the lookup, the second reached by the
// relation, whose target key is spelled PACKETNUMBER. Departments and room types that limit the
// item are kept in the last two tables.
#define QV_TABLE_PacketItem_New(COLUMN, LOOKUP, RELATION) \
    COLUMN(Arrangement,                ftSmallint, 2,  sfVisible) \
    COLUMN(ArrangementOverwrite,       ftSmallint, 2,  sfVisible) \
    COLUMN(DebType,                    ftInteger,  4,  sfVisible) \
    COLUMN(DepartmentServiceOverwrite, ftString,   32, sfVisible) \
    COLUMN(DepartureTime,              ftString,   5,  sfVisible) \
    COLUMN(PacketItemNumber,           ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(PacketNumber,               ftInteger,  4,  sfRequired) \
    COLUMN(PostForfait,                ftBoolean,  1,  sfVisible) \
    COLUMN(PriceOverwrite,             ftFMTBcd,   4,  sfVisible) \
    COLUMN(SortNumber,                 ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(TextOverwrite,              ftString,   80, sfVisible) \
    COLUMN(Time,                       ftString,   5,  sfVisible) \
    COLUMN(WareNumber,                 ftInteger,  4,  sfRequired) \
    RELATION(PACKETITEM_NEW_PACKET_NEW,    L"PacketNumber",     L"PACKETNUMBER",     L"PACKET") \
    LOOKUP(WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename") \
    RELATION(ArrangementRoomXtab,          L"PacketItemNumber", L"PacketItemNumber", L"ArrangementRoomXtab") \
    RELATION(PacketItem_NewDepartmentXTab, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NewDepartmentXTab") \
    RELATION(PacketItem_NEWRoomTypeXTab,   L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEWRoomTypeXTab")

// Type is part of the key, so the same item and department can stand together more than once when
// the types differ. A query that ignores Type may return such a pair twice. The department is
// shown by name; the item is reached by the relation.
#define QV_TABLE_PacketItem_NewDepartmentXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Department,    ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(PacketItemNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Type,             ftSmallint, 1, sfRequired | sfKey) \
    LOOKUP(DEPARTMENTS, ftString, 50, L"FK_Department", L"PK_Department", L"DEPARTMENTS", L"Name") \
    RELATION(PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEW")

// Ties packet items to room types. The lookup shows the room type's short Type of 10 characters
// and not its longer Text. If no row exists for an item, this table says nothing about it, and the
// code has to define what that means.
#define QV_TABLE_PacketItem_NewRoomTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(PacketItemNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(RoomTypeNumber,   ftInteger, 4, sfRequired | sfKey) \
    RELATION(PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW, L"PacketItemNumber", L"PacketItemNumber", L"PacketItem_NEW") \
    LOOKUP(ROOMTYPES, ftString, 10, L"RoomTypeNumber", L"RoomTypeNumber", L"ROOMTYPES", L"Type")

// Chooses a tray per printer, document type and part of the document. DocTypeNumber is matched
// with PrinterTypeNumber in PrinterTypes, so document types and printer types are the same numbers
// under two names. Tray is required, and a combination without a row leaves the choice to the
// caller.
#define QV_TABLE_PaperTraySetup(COLUMN, LOOKUP, RELATION) \
    COLUMN(DocTypeNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(DocumentPart,  ftInteger,  4, sfRequired | sfKey) \
    COLUMN(PrinterNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Tray,          ftSmallint, 1, sfRequired | sfVisible) \
    RELATION(PRINTERS, L"PrinterNumber", L"PrinterNumber", L"Printers") \
    LOOKUP(PRINTERTYPES, ftString, 30, L"DocTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name")

// Products refer to a pension type by number and may leave it empty. The relation lists the
// products that use one. SortNumber and Text are both required, so a list made from this table
// needs no handling of missing values for them.
#define QV_TABLE_PensionTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,       ftString,  50, sfVisible) \
    COLUMN(PensionTypeNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,        ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(Text,              ftString,  50, sfRequired | sfVisible) \
    RELATION(Products, L"PensionTypeNumber", L"PensionTypeNumber", L"Products")

// Assigns a follow-up to members of the personnel, so one task can be given to several people and
// stands in the table once per person. The user is shown by last name. Both relations and lookups
// use columns with equal names on the two sides.
#define QV_TABLE_PersonalFollowUpXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FollowUpNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(UserIDNumber,   ftInteger, 4, sfRequired | sfKey) \
    RELATION(FOLLOWUPXTAB_FOLLOWUP, L"FollowUpNumber", L"FollowUpNumber", L"FollowUp") \
    LOOKUP(PERSONEL, ftString, 50, L"UserIDNumber", L"UserIDNumber", L"PERSONEL", L"LastName")

// UserIDNumber is the key that other tables store, sometimes spelled UserIdNumber or
// FK_UserIdNumber; UserIDCode is the separate text code of the user. LastName is shown by the
// personnel lookups at size 50. DateOfPassword and PasswordExpireAfter are required, so an expiry
// can be computed without a test for null. MarkAsDeleted and ActivePerson are independent small
// integers. The relations lead to cash boxes, category groups, invoices, logs, follow-ups,
// departments, cards and logins that name a user, and Titles holds the person's title per country.
#define QV_TABLE_Personel(COLUMN, LOOKUP, RELATION) \
    COLUMN(ActivePerson,           ftSmallint,  2,    sfVisible) \
    COLUMN(Address1,               ftString,    50,   sfVisible) \
    COLUMN(Address2,               ftString,    50,   sfVisible) \
    COLUMN(Address3,               ftString,    50,   sfVisible) \
    COLUMN(BankAccountNumber,      ftString,    50,   sfVisible) \
    COLUMN(BankName,               ftString,    30,   sfVisible) \
    COLUMN(CardCode,               ftString,    1000, sfVisible) \
    COLUMN(DateOfBirth,            ftString,    8,    sfVisible) \
    COLUMN(DateOfPassword,         ftTimeStamp, 4,    sfRequired | sfVisible) \
    COLUMN(EMailHotel,             ftString,    255,  sfVisible) \
    COLUMN(EMailPrivate,           ftString,    255,  sfVisible) \
    COLUMN(EmploymentDate,         ftString,    8,    sfVisible) \
    COLUMN(EnableTimeRegistration, ftBoolean,   1,    sfVisible) \
    COLUMN(FaxNumberHotel,         ftString,    30,   sfVisible) \
    COLUMN(FaxNumberPrivate,       ftString,    30,   sfVisible) \
    COLUMN(FirstName,              ftString,    50,   sfRequired | sfVisible) \
    COLUMN(FK_HallNumber,          ftInteger,   4,    sfVisible) \
    COLUMN(HomepageURL,            ftString,    255,  sfVisible) \
    COLUMN(Hotels,                 ftInteger,   4,    sfVisible) \
    COLUMN(InPlannerSystem,        ftBoolean,   1,    sfVisible) \
    COLUMN(LanguageIDPrefered,     ftSmallint,  2,    sfVisible) \
    COLUMN(LastName,               ftString,    50,   sfRequired | sfVisible) \
    COLUMN(LastWareGroupNumber,    ftSmallint,  2,    sfVisible) \
    COLUMN(LinkUserIDNumber,       ftInteger,   4,    sfVisible) \
    COLUMN(MailSignature,          ftString,    8000, sfVisible) \
    COLUMN(MarkAsDeleted,          ftSmallint,  1,    sfVisible) \
    COLUMN(MobilePhoneNumber,      ftString,    50,   sfVisible) \
    COLUMN(PASSWD,                 ftString,    10,   sfRequired | sfVisible) \
    COLUMN(PasswordExpireAfter,    ftInteger,   4,    sfRequired | sfVisible) \
    COLUMN(PhoneHotel,             ftString,    30,   sfVisible) \
    COLUMN(PhonePrivate,           ftString,    30,   sfVisible) \
    COLUMN(PlanID,                 ftSmallint,  2,    sfVisible) \
    COLUMN(SocialSecurityNumber,   ftString,    16,   sfVisible) \
    COLUMN(UserGroup,              ftSmallint,  2,    sfVisible) \
    COLUMN(UserIDCode,             ftString,    20,   sfRequired | sfVisible) \
    COLUMN(UserIDNumber,           ftInteger,   4,    sfRequired | sfKey) \
    COLUMN(UserTypeNumber,         ftSmallint,  2,    sfRequired | sfVisible) \
    COLUMN(WorkDayEnd,             ftString,    5,    sfVisible) \
    COLUMN(WorkDayStart,           ftString,    5,    sfVisible) \
    COLUMN(ZipCodeNumber,          ftInteger,   4,    sfVisible) \
    RELATION(CashBoxPersonelXTab,        L"UserIDNumber", L"FK_Personel",     L"CashBoxPersonelXTab") \
    RELATION(CategoryGroupPersonnelXTab, L"UserIDNumber", L"FK_UserIdNumber", L"CategoryGroupPersonnelXTab") \
    RELATION(Invoices,                   L"UserIDNumber", L"UserIdNumber",    L"Invoices") \
    RELATION(LogQuorvel,                 L"UserIDNumber", L"UserIdNumber",    L"LogQuorvel") \
    RELATION(PersonalFollowUpXTab,       L"UserIDNumber", L"UserIDNumber",    L"PersonalFollowUpXTab") \
    RELATION(PersonelDepartmentsXtab,    L"UserIDNumber", L"UserIDNumber",    L"PersonelDepartmentsXtab") \
    RELATION(PersonnelCardXTab,          L"UserIDNumber", L"UserIDNumber",    L"PersonnelCardXTab") \
    RELATION(PersonnelLogin,             L"UserIDNumber", L"FK_UserIdNumber", L"PersonnelLogin") \
    RELATION(PersonnelLogInfo,           L"UserIDNumber", L"FK_UserIdNumber", L"PersonnelLogInfo") \
    RELATION(Titles,                     L"UserIDNumber", L"UserIdNumber",    L"Titles")

// Access rights are stored per function, area and user. Access is required, so a row gives a
// definite value; a missing row is a separate case that the check has to answer on its own. The
// area is stored in addition to the function although AreaFunctions already assigns the function
// to an area, and the two must be kept consistent.
#define QV_TABLE_PersonelAccess(COLUMN, LOOKUP, RELATION) \
    COLUMN(Access,             ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(AreaFunctionNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(AreaNumber,         ftInteger,  4, sfRequired | sfKey) \
    COLUMN(UserIdNumber,       ftInteger,  4, sfRequired | sfKey)

// Lists the departments a person belongs to. Both sides are lookups, giving the department's name
// and the person's last name. The prefixes of the two link names are cut differently, but what
// matters are the key columns: FK_Department pairs with PK_Department, a number, and not with the
// department's letter.
#define QV_TABLE_PersonelDepartmentsXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Department, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(UserIDNumber,  ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(DEPARTMENTSXTAB_DEPARTMENTS,      ftString, 50, L"FK_Department", L"PK_Department", L"DEPARTMENTS", L"Name") \
    LOOKUP(PERSONELDEPARTMENTSXTAB_PERSONEL, ftString, 50, L"UserIDNumber",  L"UserIDNumber",  L"PERSONEL",    L"LastName")

// Entries have a generated key, so a person may have many and they may overlap; nothing in this
// list prevents it. User, start and end may be null, and an overlap test such as start before the
// other's end and end after the other's start fails to match when one of them is null.
#define QV_TABLE_PersonnelCalendar(COLUMN, LOOKUP, RELATION) \
    COLUMN(EndDateTime,             ftTimeStamp, 8, sfVisible) \
    COLUMN(FK_UserIdNumber,         ftInteger,   4, sfVisible) \
    COLUMN(PersonnelCalendarNumber, ftAutoInc,   4, sfKey) \
    COLUMN(StartDateTime,           ftTimeStamp, 8, sfVisible)

// The creation log is required but not in the key, unlike in the card tables for customers, folios
// and reservations. A card can therefore be tied to the same person once, and giving it back later
// means clearing LogNumberDelete instead of adding a row. LOGQUORVEL3 shows the deletion and
// LOGQUORVEL2 the creation.
#define QV_TABLE_PersonnelCardXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Card,         ftInteger, 4, sfRequired | sfKey) \
    COLUMN(LogNumberCreate, ftInteger, 4, sfRequired) \
    COLUMN(LogNumberDelete, ftInteger, 4, sfNone) \
    COLUMN(UserIDNumber,    ftInteger, 4, sfRequired | sfKey) \
    RELATION(CARDXTAB_CARD, L"FK_Card", L"PK_Card", L"Card") \
    LOOKUP(LOGQUORVEL3, ftMemo,   16, L"LogNumberDelete", L"LogNumber",    L"LogQuorvel", L"Text") \
    LOOKUP(LOGQUORVEL2, ftMemo,   16, L"LogNumberCreate", L"LogNumber",    L"LogQuorvel", L"Text") \
    LOOKUP(PERSONEL,    ftString, 50, L"UserIDNumber",    L"UserIDNumber", L"PERSONEL",   L"LastName")

// Records logins and similar actions; each of the four plain columns is in the key, so the same
// action of a user in a program part can be stored again at another moment. DateStamp needs a
// range when a whole day is wanted. Reading it in order of time for one user gives the sequence of
// actions.
#define QV_TABLE_PersonnelLogin(COLUMN, LOOKUP, RELATION) \
    COLUMN(Action,          ftSmallint,  1, sfRequired | sfKey) \
    COLUMN(DateStamp,       ftTimeStamp, 8, sfRequired | sfKey) \
    COLUMN(FK_UserIdNumber, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(ProgramPart,     ftSmallint,  1, sfRequired | sfKey) \
    LOOKUP(PERSONELRELATION, ftString, 50, L"FK_UserIdNumber", L"UserIDNumber", L"PERSONEL", L"LastName")

// Describes a running connection with its process numbers, terminal and program part, in contrast
// to PersonnelLogin, which stores actions. Id is generated. FK_CashBox may be null, since a
// session need not use a cash box, while the user is required; both are shown by name through
// lookups. CreateDate is optional.
#define QV_TABLE_PersonnelLogInfo(COLUMN, LOOKUP, RELATION) \
    COLUMN(CreateDate,      ftTimeStamp, 4,  sfVisible) \
    COLUMN(FK_CashBox,      ftInteger,   4,  sfNone) \
    COLUMN(FK_UserIdNumber, ftInteger,   4,  sfRequired) \
    COLUMN(Id,              ftAutoInc,   4,  sfKey) \
    COLUMN(pid,             ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(ProgramPart,     ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(spid,            ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(TerminalName,    ftString,    50, sfRequired | sfVisible) \
    LOOKUP(CASHBOX,  ftString, 50, L"FK_CashBox",      L"PK_CashBox",   L"CashBox",  L"Name") \
    LOOKUP(PERSONEL, ftString, 50, L"FK_UserIdNumber", L"UserIDNumber", L"PERSONEL", L"LastName")

// NUMBER is the generated key of size 2, written in capitals, and other tables call it
// PointOfSaleNumber, POS or POINTOFSALE. The lookups in Customer, ProductTypes and
// SegmentPointOfSaleXTab show Text at size 30, which may be null. MarkAsDeleted keeps retired
// entries readable for rows that still name them.
#define QV_TABLE_PointOfSales(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,   ftString,   50, sfVisible) \
    COLUMN(MarkAsDeleted, ftBoolean,  1,  sfVisible) \
    COLUMN(NUMBER,        ftAutoInc,  2,  sfKey) \
    COLUMN(SortNumber,    ftSmallint, 2,  sfVisible) \
    COLUMN(Text,          ftString,   30, sfVisible) \
    RELATION(CUSTOMER,               L"NUMBER", L"PointOfSaleNumber", L"CUSTOMER") \
    RELATION(ProductTypes,           L"NUMBER", L"PointOfSaleNumber", L"ProductTypes") \
    RELATION(SegmentPointOfSaleXTab, L"NUMBER", L"PointOfSaleNumber", L"SegmentPointOfSaleXTab")

// Refines a yield rule for a point of sale by product type. The relation needs both YieldNumber
// and POS, because that pair is the key of YieldPointOfSalesXtab: with yield 6 and POS 2 it finds
// the row for exactly that combination, not other points of sale of yield 6. The parent row should
// exist before its product types are added.
#define QV_TABLE_PosProductTypesXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(POS,               ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(ProductTypeNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(YieldNumber,       ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(PRODUCTTYPESXTAB_PRODUCTTYPES, ftString, 50, L"ProductTypeNumber", L"ProductTypeNumber", L"ProductTypes", L"Text") \
    RELATION(YIELDPOINTOFSALESXTAB1, L"YieldNumber;POS", L"YieldNumber;POS", L"YieldPointOfSalesXtab")

// FullPath is required, while Name is optional, so a list of printers needs the path as a
// substitute when no name is given. Three tables refer to a printer: tray choices, the assignment
// to terminals and the assignment to wares. The last one has no row for a ware that prints nowhere
// in particular.
#define QV_TABLE_Printers(COLUMN, LOOKUP, RELATION) \
    COLUMN(EscapeCode,    ftString,  20,  sfVisible) \
    COLUMN(FullPath,      ftString,  100, sfRequired | sfVisible) \
    COLUMN(Location,      ftString,  30,  sfVisible) \
    COLUMN(Name,          ftString,  30,  sfVisible) \
    COLUMN(PrinterNumber, ftAutoInc, 4,   sfKey) \
    RELATION(PaperTraySetup,   L"PrinterNumber", L"PrinterNumber", L"PaperTraySetup") \
    RELATION(PrinterSetupXTab, L"PrinterNumber", L"PrinterNumber", L"PrinterSetupXTab") \
    RELATION(WarePrinterXtab,  L"PrinterNumber", L"PrinterNumber", L"WarePrinterXtab")

// Chooses a printer for a terminal and a printer type. PrinterNumber is required but not in the
// key, so there is one printer per combination: terminal 4 and type 2 lead to a single row. To
// change the printer, update that row instead of inserting another. Name here belongs to the
// assignment and not to the printer.
#define QV_TABLE_PrinterSetupXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(Name,              ftString,  30, sfVisible) \
    COLUMN(PrinterNumber,     ftInteger, 4,  sfRequired) \
    COLUMN(PrinterTypeNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(TerminalNumber,    ftInteger, 4,  sfRequired | sfKey) \
    RELATION(PRINTERS,  L"PrinterNumber",  L"PrinterNumber",  L"Printers") \
    LOOKUP(PRINTERTYPES, ftString, 30, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name") \
    RELATION(TERMINALS, L"TerminalNumber", L"TerminalNumber", L"Terminals")

// The number is supplied by the program and appears under two names: PrinterTypeNumber in two of
// the related tables and DocTypeNumber in PaperTraySetup. Name is shown by their lookups at size
// 30. The two copy counts may be null, and printing code has to fall back to a number of its own
// then.
#define QV_TABLE_PrinterTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(CashNoOfCopies,          ftSmallint, 2,  sfVisible) \
    COLUMN(LedgerVoucherNoOfCopies, ftSmallint, 2,  sfVisible) \
    COLUMN(Name,                    ftString,   30, sfVisible) \
    COLUMN(PrinterTypeNumber,       ftInteger,  4,  sfRequired | sfKey) \
    RELATION(PaperTraySetup,          L"PrinterTypeNumber", L"DocTypeNumber",     L"PaperTraySetup") \
    RELATION(PrinterSetupXTab,        L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterSetupXTab") \
    RELATION(PrinterTypeTemplateXtab, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypeTemplateXtab")

// Connects printer types with templates, so a type can offer several and a template can serve
// several types. Both columns are resolved to names, of size 30 for the printer type and 50 for
// the template.
#define QV_TABLE_PrinterTypeTemplateXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(PrinterTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(TemplateNumber,    ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(PRINTERTYPES, ftString, 30, L"PrinterTypeNumber", L"PrinterTypeNumber", L"PrinterTypes", L"Name") \
    LOOKUP(TEMPLATES,    ftString, 50, L"TemplateNumber",    L"TemplateNumber",    L"Templates",    L"Name")

// Long texts for a product, one per Type, so a product can have several of them. Reading the text
// needs both numbers; the product alone returns a row for each stored type. Products has a short
// Description of 128 characters of its own, which is a different value.
#define QV_TABLE_ProductDescription(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,      ftMemo,    16, sfVisible) \
    COLUMN(FK_ProductNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Type,             ftInteger, 4,  sfRequired | sfKey) \
    RELATION(PRODUCTS, L"FK_ProductNumber", L"ProductNumber", L"Products")

// Adds optional fields to a product in a one-to-one manner: FK_ProductNumber is key and link at
// once. A product may lack the row, so it should be joined in a way that keeps such products.
// Child ages are given in months, so a limit of 12 years is stored as 144. ShowOnSalesNote is the
// sole value column that must be filled. The certificate templates are plain numbers without a
// link.
#define QV_TABLE_ProductExtended(COLUMN, LOOKUP, RELATION) \
    COLUMN(Child1MaxAgeInMonths,         ftInteger, 4,  sfVisible) \
    COLUMN(Child1MinAgeInMonths,         ftInteger, 4,  sfVisible) \
    COLUMN(Child2MaxAgeInMonths,         ftInteger, 4,  sfVisible) \
    COLUMN(Child2MinAgeInMonths,         ftInteger, 4,  sfVisible) \
    COLUMN(DayCorrection,                ftInteger, 4,  sfVisible) \
    COLUMN(FK_CertificateNumberTemplate, ftInteger, 4,  sfVisible) \
    COLUMN(FK_CertificateTemplate,       ftInteger, 4,  sfVisible) \
    COLUMN(FK_ProductNumber,             ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(IsOPITOCourse,                ftBoolean, 1,  sfVisible) \
    COLUMN(MonthDuration,                ftInteger, 4,  sfVisible) \
    COLUMN(ProductCourseNumber,          ftString,  50, sfVisible) \
    COLUMN(ProductCourseStatus,          ftBoolean, 1,  sfVisible) \
    COLUMN(ShowOnSalesNote,              ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(SumAdultChild1,               ftBoolean, 1,  sfVisible) \
    RELATION(PRODUCTS, L"FK_ProductNumber", L"ProductNumber", L"Products")

// The group is referred to by its generated ID in ProductProductGroupXtab, where the column has
// the same name. No link is declared on either side. Name and ResourceType may be null.
#define QV_TABLE_ProductGroup(COLUMN, LOOKUP, RELATION) \
    COLUMN(ProductGroupID,   ftAutoInc, 4,   sfKey) \
    COLUMN(ProductGroupName, ftString,  255, sfVisible) \
    COLUMN(ResourceType,     ftInteger, 4,   sfVisible)

// Holds the same two settings as CustomerPayTV but for products and without a declared link. Type
// is ftInteger of size 4 here and ftSmallint of size 1 in the customer and room line variants, so
// code that copies rows between them has to convert it.
#define QV_TABLE_ProductPayTV(COLUMN, LOOKUP, RELATION) \
    COLUMN(Charge,     ftBoolean, 1, sfVisible) \
    COLUMN(FK_Product, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(Type,       ftInteger, 4, sfRequired | sfKey) \
    COLUMN(Watchable,  ftBoolean, 1, sfVisible)

// Lists the points of sale at which a product is offered. Just the product has a link;
// PointOfSaleNumber is four bytes wide here while the key it stands for has two. A product without
// a row has no entry in this table, which the caller must interpret.
#define QV_TABLE_ProductPOSXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(PointOfSaleNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ProductNumber,     ftInteger, 4, sfRequired | sfKey) \
    RELATION(PRODUCTS, L"ProductNumber", L"ProductNumber", L"Products")

// A row is the price of one product for one room type on one day, with DateStamp as 8-character
// text. There are 108 amounts: adults and two child groups, by four kinds of amount, by nine
// numbers. Addon names leave out the 1: number 1 is AdultArrivalAddon and number 2 is
// AdultArrivalAddon2, but prices start with AdultPrice1, so a name built from a counter needs a
// special case. PACKET, PACKET1 and PACKET2 stand for arrival, stay and departure; an empty packet
// number means none applies.
#define QV_TABLE_ProductPrice(COLUMN, LOOKUP, RELATION) \
    COLUMN(AdultArrivalAddon,        ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon2,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon3,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon4,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon5,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon6,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon7,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon8,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultArrivalAddon9,       ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon,      ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon2,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon3,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon4,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon5,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon6,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon7,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon8,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultDepartureAddon9,     ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice1,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice2,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice3,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice4,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice5,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice6,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice7,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice8,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultPrice9,              ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon,           ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon2,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon3,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon4,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon5,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon6,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon7,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon8,          ftCurrency, 4, sfVisible) \
    COLUMN(AdultStayAddon9,          ftCurrency, 4, sfVisible) \
    COLUMN(ArrivalPacketNumber,      ftInteger,  4, sfNone) \
    COLUMN(Children1ArrivalAddon,    ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon2,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon3,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon4,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon5,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon6,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon7,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon8,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1ArrivalAddon9,   ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon,  ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon2, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon3, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon4, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon5, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon6, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon7, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon8, ftCurrency, 4, sfVisible) \
    COLUMN(Children1DepartureAddon9, ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price1,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price2,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price3,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price4,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price5,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price6,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price7,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price8,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1Price9,          ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon,       ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon2,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon3,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon4,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon5,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon6,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon7,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon8,      ftCurrency, 4, sfVisible) \
    COLUMN(Children1StayAddon9,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon,    ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon2,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon3,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon4,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon5,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon6,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon7,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon8,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2ArrivalAddon9,   ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon,  ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon2, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon3, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon4, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon5, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon6, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon7, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon8, ftCurrency, 4, sfVisible) \
    COLUMN(Children2DepartureAddon9, ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price1,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price2,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price3,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price4,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price5,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price6,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price7,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price8,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2Price9,          ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon,       ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon2,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon3,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon4,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon5,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon6,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon7,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon8,      ftCurrency, 4, sfVisible) \
    COLUMN(Children2StayAddon9,      ftCurrency, 4, sfVisible) \
    COLUMN(DateStamp,                ftString,   8, sfRequired | sfKey) \
    COLUMN(DeparturePacketNumber,    ftInteger,  4, sfNone) \
    COLUMN(ProductNumber,            ftInteger,  4, sfRequired | sfKey) \
    COLUMN(RoomtypeNumber,           ftInteger,  4, sfRequired | sfKey) \
    COLUMN(StayPacketNumber,         ftInteger,  4, sfNone) \
    RELATION(PACKET,   L"ArrivalPacketNumber",   L"PACKETNUMBER",  L"PACKET") \
    RELATION(PACKET1,  L"StayPacketNumber",      L"PACKETNUMBER",  L"PACKET") \
    RELATION(PACKET2,  L"DeparturePacketNumber", L"PACKETNUMBER",  L"PACKET") \
    RELATION(PRODUCTS, L"ProductNumber",         L"ProductNumber", L"Products")

// Neither column is flagged as key and no link is declared, so a product may be put into several
// groups, and this list does not rule out a repeated pair. Before inserting, code should check
// whether the pair exists if duplicates matter.
#define QV_TABLE_ProductProductGroupXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ProductGroupID, ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(ProductNumber,  ftInteger, 4, sfRequired | sfVisible)

// CurrencyNumber is matched with CountryNumber, because currencies are kept in the rows of
// Countries; the lookup shows the country's name. FK_ProductsOwnerProduct points to another row of
// this same table, and null ends the chain. Arrival is allowed or not per weekday by seven
// required flags. ProductDate and ProductEndDate are 8-character text, while times such as
// StartTime are timestamps. ProductNumber is supplied on insert. Price, description, categories,
// segments and pictures are kept in the related tables, each matched by the product number under
// its own column name.
#define QV_TABLE_Products(COLUMN, LOOKUP, RELATION) \
    COLUMN(AddonType,                    ftSmallint,  1,   sfVisible) \
    COLUMN(AllowFilterAvailability,      ftBoolean,   1,   sfVisible) \
    COLUMN(AllowFilterCustomerGroup,     ftBoolean,   1,   sfVisible) \
    COLUMN(AllowFilterCustomerNumber,    ftBoolean,   1,   sfVisible) \
    COLUMN(AllowFilterOtherBookSystem,   ftBoolean,   1,   sfVisible) \
    COLUMN(AllowFilterQuorvelOnline,     ftBoolean,   1,   sfVisible) \
    COLUMN(AllowFilterQuorvelOnlineHall, ftBoolean,   1,   sfVisible) \
    COLUMN(ArrivalFriday,                ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalMonday,                ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalSaturday,              ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalSunday,                ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalThursday,              ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalTuesDay,               ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(ArrivalWednesDay,             ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(BillTextArrival,              ftString,    50,  sfVisible) \
    COLUMN(BillTextDeparture,            ftString,    50,  sfVisible) \
    COLUMN(BillTextProduct,              ftString,    50,  sfVisible) \
    COLUMN(BillTextStay,                 ftString,    50,  sfVisible) \
    COLUMN(BillTypeNumber,               ftInteger,   4,   sfVisible) \
    COLUMN(CancellationFee,              ftFloat,     4,   sfVisible) \
    COLUMN(ChangeOfBedSheets,            ftSmallint,  2,   sfVisible) \
    COLUMN(CheckColorOnline,             ftBoolean,   1,   sfVisible) \
    COLUMN(CheckColorQuorvel,            ftBoolean,   1,   sfVisible) \
    COLUMN(CurrencyNumber,               ftInteger,   4,   sfNone) \
    COLUMN(CustomerRate,                 ftBoolean,   1,   sfVisible) \
    COLUMN(DayProduct,                   ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(DefaultNumberOfDays,          ftInteger,   4,   sfVisible) \
    COLUMN(DefaultPax,                   ftInteger,   4,   sfVisible) \
    COLUMN(DefaultStartWeek,             ftInteger,   4,   sfVisible) \
    COLUMN(Description,                  ftString,    128, sfVisible) \
    COLUMN(EndTime,                      ftTimeStamp, 8,   sfVisible) \
    COLUMN(EnvironmentFee,               ftFMTBcd,    4,   sfVisible) \
    COLUMN(EnvironmentFeeType,           ftSmallint,  1,   sfVisible) \
    COLUMN(ExcludeVAT,                   ftBoolean,   1,   sfVisible) \
    COLUMN(FixedPrice,                   ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(FK_ProductsOwnerProduct,      ftInteger,   4,   sfNone) \
    COLUMN(GovermentWareType,            ftSmallint,  2,   sfVisible) \
    COLUMN(IsOwnerProduct,               ftBoolean,   1,   sfVisible) \
    COLUMN(MarkAsDeleted,                ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(MatchDayColor,                ftInteger,   4,   sfVisible) \
    COLUMN(MaximumDays,                  ftSmallint,  2,   sfVisible) \
    COLUMN(MaximumTime,                  ftTimeStamp, 8,   sfVisible) \
    COLUMN(MaxPax,                       ftInteger,   4,   sfVisible) \
    COLUMN(MaxRooms,                     ftInteger,   4,   sfVisible) \
    COLUMN(MiniMumDays,                  ftSmallint,  2,   sfVisible) \
    COLUMN(MinimumTime,                  ftTimeStamp, 8,   sfVisible) \
    COLUMN(NameListSetting,              ftSmallint,  1,   sfVisible) \
    COLUMN(OnlinelowAvailability,        ftInteger,   4,   sfVisible) \
    COLUMN(OnlyOnlineValidArrivalDays,   ftBoolean,   1,   sfVisible) \
    COLUMN(OwnerSettlement,              ftBoolean,   1,   sfVisible) \
    COLUMN(PensionTypeNumber,            ftInteger,   4,   sfNone) \
    COLUMN(PriceOverWrite,               ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(PricePerType,                 ftBoolean,   1,   sfVisible) \
    COLUMN(ProductDate,                  ftString,    8,   sfVisible) \
    COLUMN(ProductEndDate,               ftString,    8,   sfVisible) \
    COLUMN(ProductName,                  ftString,    50,  sfVisible) \
    COLUMN(ProductNumber,                ftInteger,   4,   sfRequired | sfKey) \
    COLUMN(ProductSubtypeNumber,         ftInteger,   4,   sfNone) \
    COLUMN(ProductTypeNumber,            ftSmallint,  2,   sfNone) \
    COLUMN(RoomTypeNumber,               ftInteger,   4,   sfVisible) \
    COLUMN(StartTime,                    ftTimeStamp, 8,   sfVisible) \
    COLUMN(StartWeekDay,                 ftInteger,   4,   sfVisible) \
    COLUMN(UseMaxPax,                    ftBoolean,   1,   sfVisible) \
    COLUMN(UseMaxRooms,                  ftBoolean,   1,   sfVisible) \
    COLUMN(UseMinMaxDaysOnlyOnline,      ftBoolean,   1,   sfVisible) \
    LOOKUP(COUNTRIES,    ftString, 30, L"CurrencyNumber",    L"CountryNumber",     L"Countries",    L"CountryName") \
    RELATION(PENSIONTYPES,                     L"PensionTypeNumber",       L"PensionTypeNumber",    L"PensionTypes") \
    RELATION(PRODUCTSOWNERPRODUCTS,            L"FK_ProductsOwnerProduct", L"ProductNumber",        L"Products") \
    RELATION(PRODUCTSUBTYPES,                  L"ProductSubtypeNumber",    L"ProductSubTypeNumber", L"ProductSubTypes") \
    LOOKUP(PRODUCTTYPES, ftString, 50, L"ProductTypeNumber", L"ProductTypeNumber", L"ProductTypes", L"Text") \
    RELATION(CustomerOTA,                      L"ProductNumber",           L"ProductID",            L"CustomerOTA") \
    RELATION(OnlineBookTypeProductXTab,        L"ProductNumber",           L"ProductNumber",        L"OnlineBookTypeProductXTab") \
    RELATION(ProductDescription,               L"ProductNumber",           L"FK_ProductNumber",     L"ProductDescription") \
    RELATION(ProductExtended,                  L"ProductNumber",           L"FK_ProductNumber",     L"ProductExtended") \
    RELATION(ProductMinimumAvailableRoomsXTab, L"ProductNumber",           L"ProductNumber",        L"ProductMinimumAvailableRoomsXTab") \
    RELATION(ProductPOSXtab,                   L"ProductNumber",           L"ProductNumber",        L"ProductPOSXtab") \
    RELATION(ProductPrice,                     L"ProductNumber",           L"ProductNumber",        L"ProductPrice") \
    RELATION(ProductsCategoryGroupXtab,        L"ProductNumber",           L"FK_ProductNumber",     L"ProductsCategoryGroupXtab") \
    RELATION(ProductsCategoryXtab,             L"ProductNumber",           L"FK_ProductNumber",     L"ProductsCategoryXtab") \
    RELATION(ProductSegmentsXTab,              L"ProductNumber",           L"ProductNumber",        L"ProductSegmentsXTab") \
    RELATION(ProductsImagesXTab,               L"ProductNumber",           L"ProductNumber",        L"ProductsImagesXTab") \
    RELATION(RESERVATIONCONFERENCELINE,        L"ProductNumber",           L"ProductNumber",        L"RESERVATIONCONFERENCELINE") \
    RELATION(RESERVATIONROOMLINE,              L"ProductNumber",           L"ProductNumber",        L"RESERVATIONROOMLINE") \
    RELATION(RESERVATIONS,                     L"ProductNumber",           L"ProductNumber",        L"RESERVATIONS")

// CategoryType is required and stands beside the group, and no column is flagged as key. A product
// may therefore have the same group under more than one CategoryType, and a deletion should name
// the three values. The group is shown by GText at size 100, the product is reached by the
// relation.
#define QV_TABLE_ProductsCategoryGroupXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryType,           ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(FK_CategoryGroupNumber, ftInteger, 4, sfRequired) \
    COLUMN(FK_ProductNumber,       ftInteger, 4, sfRequired) \
    LOOKUP(CATEGORYGROUPXTAB_CATEGORYGROUP, ftString, 100, L"FK_CategoryGroupNumber", L"GroupNumber", L"CategoryGroup", L"GText") \
    RELATION(PRODUCTSCATEGORYGROUPXTAB_PRODUCTS, L"FK_ProductNumber", L"ProductNumber", L"Products")

// The variant for single categories: the lookup shows Text of Category. As in the table for
// groups, CategoryType belongs to what tells rows apart, though no key is flagged. The two tables
// are read together when the full classification of a product is wanted.
#define QV_TABLE_ProductsCategoryXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(CategoryType,      ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(FK_CategoryNumber, ftInteger, 4, sfRequired) \
    COLUMN(FK_ProductNumber,  ftInteger, 4, sfRequired) \
    LOOKUP(CATEGORYXTAB_CATEGORY, ftString, 100, L"FK_CategoryNumber", L"CategoryNumber", L"Category", L"Text") \
    RELATION(PRODUCTSCATEGORYXTAB_PRODUCTS, L"FK_ProductNumber", L"ProductNumber", L"Products")

// Lists the segments for which a product is meant. The relation leads back to the product, but the
// segment has no link. SegmentNumber is four bytes wide here, while the generated NUMBER in
// Segments has size 2, so valid values stay in the smaller range.
#define QV_TABLE_ProductSegmentsXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ProductNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(SegmentNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(PRODUCTSEGMENTSXTAB_PRODUCTS, L"ProductNumber", L"ProductNumber", L"Products")

// Keeps the pictures of a product by file name, which is in the key and may have 255 characters.
// It follows the same design as OnlineRoomTypesImagesXTab; neither stores a position, so the first
// picture depends on the sorting chosen by the query.
#define QV_TABLE_ProductsImagesXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ImageName,     ftString,  255, sfRequired | sfKey) \
    COLUMN(ProductNumber, ftInteger, 4,   sfRequired | sfKey) \
    RELATION(PRODUCTSIMAGES_PRODUCTS, L"ProductNumber", L"ProductNumber", L"Products")

// Puts two products in relation with one another. Both columns hold product numbers and no key or
// link is declared, so which product is the main one follows just from the column name. Asking for
// both directions needs a condition on both columns.
#define QV_TABLE_ProductsProductsXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_OtherProductNumber, ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(FK_ProductNumber,      ftInteger, 4, sfRequired | sfVisible)

// The key is spelled ProductSubTypeNumber here and ProductSubtypeNumber in Products, and the
// relation pairs the two. Products may leave it empty. Text is required, Description and
// SortNumber are optional, so sorting has to place rows without a number somewhere.
#define QV_TABLE_ProductSubTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,          ftString,  50, sfVisible) \
    COLUMN(ProductSubTypeNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,           ftInteger, 4,  sfVisible) \
    COLUMN(Text,                 ftString,  50, sfRequired | sfVisible) \
    RELATION(Products, L"ProductSubTypeNumber", L"ProductSubtypeNumber", L"Products")

// The generated number has size 2 and is stored as ProductTypeNumber in most of the related
// tables, but as ProductType in YieldProductTypeXtab. PointOfSaleNumber is shown by name through
// the lookup, whereas SegmentNumber has no link and stays a visible number. ConfirmedState and
// TempState are optional integers without a declared target. Text appears in the product type
// lookups at size 50.
#define QV_TABLE_ProductTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(ConfirmedState,         ftInteger,  4,   sfVisible) \
    COLUMN(Description,            ftString,   100, sfVisible) \
    COLUMN(PointOfSaleNumber,      ftSmallint, 2,   sfNone) \
    COLUMN(ProductTypeNumber,      ftAutoInc,  2,   sfKey) \
    COLUMN(RoomTypeResourceNumber, ftSmallint, 2,   sfVisible) \
    COLUMN(SegmentNumber,          ftSmallint, 2,   sfVisible) \
    COLUMN(SortNumber,             ftInteger,  4,   sfVisible) \
    COLUMN(TempState,              ftInteger,  4,   sfVisible) \
    COLUMN(Text,                   ftString,   50,  sfRequired | sfVisible) \
    LOOKUP(POINTOFSALES, ftString, 30, L"PointOfSaleNumber", L"NUMBER", L"POINTOFSALES", L"Text") \
    RELATION(PosProductTypesXtab,     L"ProductTypeNumber", L"ProductTypeNumber", L"PosProductTypesXtab") \
    RELATION(Products,                L"ProductTypeNumber", L"ProductTypeNumber", L"Products") \
    RELATION(SegmentProductTypesXtab, L"ProductTypeNumber", L"ProductTypeNumber", L"SegmentProductTypesXtab") \
    RELATION(YieldProductTypeXtab,    L"ProductTypeNumber", L"ProductType",       L"YieldProductTypeXtab")

// Ties wares to products. The generated ProductWareXtabID is visible but not flagged as key, so a
// row can be addressed by it and the same product and ware may occur more than once. No link is
// declared for either number.
#define QV_TABLE_ProductWareXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ProductNumber,     ftInteger, 4, sfRequired | sfVisible) \
    COLUMN(ProductWareXtabID, ftAutoInc, 4, sfVisible) \
    COLUMN(WareNumber,        ftInteger, 4, sfRequired | sfVisible)

// PK_ProjectCode is the key that reservations store as FK_ProjectCode, while Number is a text of
// up to 50 characters that people see; the similar names hide a difference in type. Period is
// required, FromDate and ToDate are not. The relation lists the reservation heads that belong to
// the project.
#define QV_TABLE_ProjectCodes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Color,          ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(FromDate,       ftTimeStamp, 8,  sfVisible) \
    COLUMN(Name,           ftString,    50, sfRequired | sfVisible) \
    COLUMN(Number,         ftString,    50, sfRequired | sfVisible) \
    COLUMN(Period,         ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(PK_ProjectCode, ftSmallint,  2,  sfRequired | sfKey) \
    COLUMN(ToDate,         ftTimeStamp, 8,  sfVisible) \
    RELATION(RESERVATIONMAIN, L"PK_ProjectCode", L"FK_ProjectCode", L"RESERVATIONMAIN")

// Text may be null here although other code tables require it, and the lookup in Customer then
// shows nothing for a customer with that code. The generated number has four bytes. Reservations
// has a PURPOSECODE column of size 2 without a link to this table.
#define QV_TABLE_PurposeCodes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,       ftString,  50, sfVisible) \
    COLUMN(MarkAsDeleted,     ftBoolean, 1,  sfVisible) \
    COLUMN(PurposeCodeNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,        ftInteger, 4,  sfVisible) \
    COLUMN(Text,              ftString,  50, sfVisible) \
    RELATION(CUSTOMER, L"PurposeCodeNumber", L"PurposeCodeNumber", L"CUSTOMER")

// Remembers what a user opened last. The kind of object is given by ObjectTypeNumber, and the
// object itself by up to two numbers and two texts, all optional, so which of them are filled
// depends on the kind. UserIDNumber is two bytes wide here and four in Personel, and a larger user
// number would not fit. The key is generated, so repeated use can create repeated rows.
#define QV_TABLE_RecentlyUsedObjects(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateTimeStamp,            ftTimeStamp, 4,   sfRequired | sfVisible) \
    COLUMN(ObjectNumber,             ftInteger,   4,   sfVisible) \
    COLUMN(ObjectNumber2,            ftInteger,   4,   sfVisible) \
    COLUMN(ObjectString,             ftString,    102, sfVisible) \
    COLUMN(ObjectString2,            ftString,    50,  sfVisible) \
    COLUMN(ObjectTypeNumber,         ftSmallint,  1,   sfRequired | sfVisible) \
    COLUMN(RecentlyUsedObjectNumber, ftAutoInc,   4,   sfKey) \
    COLUMN(UserIDNumber,             ftSmallint,  2,   sfVisible)

// Describes a repetition by its kind in RecurringPeriod and by several optional columns such as
// Each, Every, Weekday and EachMonth, of which a given kind needs just some. The end can be set by
// a date or by a number of occurrences, and both may be null. Start and end time are required
// 5-character texts, the range of dates uses timestamps. Single dates, wares and rules of a
// pattern are kept in the three related tables.
#define QV_TABLE_RecurringPattern(COLUMN, LOOKUP, RELATION) \
    COLUMN(Daypattern,             ftSmallint,  1,  sfVisible) \
    COLUMN(Each,                   ftInteger,   4,  sfVisible) \
    COLUMN(EachDay,                ftSmallint,  1,  sfVisible) \
    COLUMN(EachMonth,              ftSmallint,  1,  sfVisible) \
    COLUMN(EndRecurringDateTime,   ftTimeStamp, 8,  sfVisible) \
    COLUMN(EndRecurringOccurence,  ftInteger,   4,  sfVisible) \
    COLUMN(EndTime,                ftString,    5,  sfRequired | sfVisible) \
    COLUMN(Every,                  ftInteger,   4,  sfVisible) \
    COLUMN(Id,                     ftAutoInc,   4,  sfKey) \
    COLUMN(Name,                   ftString,    50, sfRequired | sfVisible) \
    COLUMN(RecurringPeriod,        ftSmallint,  1,  sfRequired | sfVisible) \
    COLUMN(StartRecurringDateTime, ftTimeStamp, 8,  sfVisible) \
    COLUMN(StartTime,              ftString,    5,  sfRequired | sfVisible) \
    COLUMN(Weekday,                ftSmallint,  1,  sfVisible) \
    RELATION(RecurringPatternSpecified, L"Id", L"FK_RecurringPatternId", L"RecurringPatternSpecified") \
    RELATION(RecurringPatternWareXTab,  L"Id", L"FK_RecurringPatternId", L"RecurringPatternWareXTab") \
    RELATION(RecurringRule,             L"Id", L"FK_RecurringPatternId", L"RecurringRule")

// Stores single dates of a pattern, each with its own start and end. Deleted is a flag on such a
// date and may be null, so a filter that wants the valid ones has to accept null as well as false.
// A pattern can have many rows, and the relation leads back to it.
#define QV_TABLE_RecurringPatternSpecified(COLUMN, LOOKUP, RELATION) \
    COLUMN(Deleted,               ftBoolean,   1, sfVisible) \
    COLUMN(EndDateTime,           ftTimeStamp, 8, sfVisible) \
    COLUMN(FK_RecurringPatternId, ftInteger,   4, sfRequired) \
    COLUMN(Id,                    ftAutoInc,   4, sfKey) \
    COLUMN(StartDateTime,         ftTimeStamp, 8, sfVisible) \
    RELATION(RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN, L"FK_RecurringPatternId", L"Id", L"RecurringPattern")

// Connects wares with a repetition pattern, so one pattern can serve several wares and one ware
// may follow several patterns. Changing the pattern changes it for the wares that share it. The
// ware is shown by name, the pattern is reached by the relation.
#define QV_TABLE_RecurringPatternWareXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_RecurringPatternId, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_WareNumber,         ftInteger, 4, sfRequired | sfKey) \
    RELATION(RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN, L"FK_RecurringPatternId", L"Id", L"RecurringPattern") \
    LOOKUP(WAREXTAB_WARE, ftString, 50, L"FK_WareNumber", L"WareNumber", L"Ware", L"Warename")

// Adds a condition to a pattern. RuleValue is text of 50 characters whatever the RuleType is, so a
// number or date in it has to be converted before comparison. RuleCompareType may be null. A
// pattern can have several rules, and their pairing is stored in RecurringRuleRecurringRuleXTab.
#define QV_TABLE_RecurringRule(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_RecurringPatternId, ftInteger, 4,  sfRequired) \
    COLUMN(Id,                    ftAutoInc, 4,  sfKey) \
    COLUMN(RuleCompareType,       ftInteger, 4,  sfVisible) \
    COLUMN(RuleType,              ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(RuleValue,             ftString,  50, sfVisible) \
    RELATION(RECURRINGPATTERN,               L"FK_RecurringPatternId", L"Id",                                      L"RecurringPattern") \
    RELATION(RecurringRuleRecurringRuleXTab, L"Id;Id",                 L"FK_RecurringRuleId1;FK_RecurringRuleId2", L"RecurringRuleRecurringRuleXTab")

// Both columns hold rule numbers, and the relation with the digit 1 follows FK_RecurringRuleId2
// while the one without follows FK_RecurringRuleId1. The digits in link and column names thus do
// not agree, and the key names are what to go by. The pair is ordered: rules 3 and 4 differ from 4
// and 3.
#define QV_TABLE_RecurringRuleRecurringRuleXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_RecurringRuleId1, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_RecurringRuleId2, ftInteger, 4, sfRequired | sfKey) \
    RELATION(RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1, L"FK_RecurringRuleId2", L"Id", L"RecurringRule") \
    RELATION(RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE,  L"FK_RecurringRuleId1", L"Id", L"RecurringRule")

// Defines a report that is produced by schedule. FK_RecurringPatternId and FK_DSLUserIdNumber are
// required but have no link, so they must be joined by the query. The transfer setting is optional
// and reached by a relation: null there means that the report has none. Hotels or other customers
// are listed in ReportAutomationCustomerXTab, and runs are recorded in ReportAutomationLog. Active
// is required, so an inactive report is told by false and not by null.
#define QV_TABLE_ReportAutomation(COLUMN, LOOKUP, RELATION) \
    COLUMN(Active,                        ftBoolean,  1,  sfRequired | sfVisible) \
    COLUMN(AllowOverwriteExisting,        ftBoolean,  1,  sfRequired | sfVisible) \
    COLUMN(BasedOnReport,                 ftSmallint, 2,  sfRequired | sfVisible) \
    COLUMN(DateType,                      ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(EmailBody,                     ftMemo,     16, sfVisible) \
    COLUMN(ExportName,                    ftString,   50, sfVisible) \
    COLUMN(ExportType,                    ftSmallint, 1,  sfRequired | sfVisible) \
    COLUMN(FK_DSLUserIdNumber,            ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(FK_RecurringPatternId,         ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(FK_ReportAutomationFTPSetting, ftInteger,  4,  sfNone) \
    COLUMN(MailType,                      ftSmallint, 2,  sfVisible) \
    COLUMN(Name,                          ftString,   50, sfRequired | sfVisible) \
    COLUMN(PK_ReportAutomationId,         ftAutoInc,  4,  sfKey) \
    COLUMN(ScheduleType,                  ftSmallint, 2,  sfRequired | sfVisible) \
    RELATION(REPORTAUTOMATIONFTPSETTING,   L"FK_ReportAutomationFTPSetting", L"PK_ReportAutomationFTPSettingId", L"ReportAutomationFTPSetting") \
    RELATION(ReportAutomationCustomerXTab, L"PK_ReportAutomationId",         L"FK_ReportAutomationId",           L"ReportAutomationCustomerXTab") \
    RELATION(ReportAutomationLog,          L"PK_ReportAutomationId",         L"FK_ReportAutomationId",           L"ReportAutomationLog")

// Lists the customers an automated report covers. CustomerNumber in Customer is the target of the
// first relation, the report's generated ID that of the second. The long link names repeat the
// table name and are significant for code that finds a link by name.
#define QV_TABLE_ReportAutomationCustomerXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CustomerNumber,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_ReportAutomationId, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CUSTOMERXTABCUSTOMER,                                     L"FK_CustomerNumber",     L"CustomerNumber",        L"CUSTOMER") \
    RELATION(REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB, L"FK_ReportAutomationId", L"PK_ReportAutomationId", L"ReportAutomation")

// A connection can be shared by several reports, since ReportAutomation holds the reference.
// Changing host or directory here affects them together. Port is text of 30 characters, so it has
// to be converted to a number and may hold something that is none. Name is the one descriptive
// value that must be filled.
#define QV_TABLE_ReportAutomationFTPSetting(COLUMN, LOOKUP, RELATION) \
    COLUMN(Host,                            ftString,  50, sfVisible) \
    COLUMN(Name,                            ftString,  50, sfRequired | sfVisible) \
    COLUMN(PassiveMode,                     ftBoolean, 1,  sfVisible) \
    COLUMN(Password,                        ftString,  50, sfVisible) \
    COLUMN(PK_ReportAutomationFTPSettingId, ftAutoInc, 4,  sfKey) \
    COLUMN(Port,                            ftString,  30, sfVisible) \
    COLUMN(RemoteDir,                       ftString,  50, sfVisible) \
    COLUMN(UserName,                        ftString,  50, sfVisible) \
    RELATION(ReportAutomation, L"PK_ReportAutomationFTPSettingId", L"FK_ReportAutomationFTPSetting", L"ReportAutomation")

// Ties a run or event of a report to a row of the general log, where time, user and text are kept.
// Both numbers are in the key. The log row has to be written first, because its generated number
// is needed here. The relation leads back to the report.
#define QV_TABLE_ReportAutomationLog(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_LogQuorvelId,       ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_ReportAutomationId, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(LOGQUORVEL, ftMemo, 16, L"FK_ReportAutomationId", L"LogNumber", L"LogQuorvel", L"Text") \
    RELATION(REPORTAUTOMATIONLOGREPORTAUTOMATION, L"FK_ReportAutomationId", L"PK_ReportAutomationId", L"ReportAutomation")

// Copies the address into the reservation, so later changes in Customer do not alter it. Two
// columns point back to Customer: LINK through the relation CUSTOMER and
// ContactpersonCustomerNumber through CUSTOMER1; both may be null for an address typed in by hand.
// LASTNAME is the one descriptive text that is required, and lookups elsewhere ask for it as
// LastName. Which role an address has is stored in ReservationAddressXTab. EMAIL holds 96
// characters here against 100 in Customer, and a longer one does not fit.
#define QV_TABLE_ReservationAddress(COLUMN, LOOKUP, RELATION) \
    COLUMN(ADDRESS1,                    ftString,   50,  sfVisible) \
    COLUMN(ADDRESS2,                    ftString,   50,  sfVisible) \
    COLUMN(ADDRESS3,                    ftString,   50,  sfVisible) \
    COLUMN(AddressNumber,               ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(ADDRESSTYPE,                 ftSmallint, 1,   sfVisible) \
    COLUMN(ATTENTIONNAME,               ftString,   50,  sfVisible) \
    COLUMN(BuyersAccount,               ftString,   15,  sfVisible) \
    COLUMN(BuyersOrderID,               ftString,   15,  sfVisible) \
    COLUMN(Cell,                        ftString,   30,  sfVisible) \
    COLUMN(CITY,                        ftString,   40,  sfVisible) \
    COLUMN(CompanyForm,                 ftString,   15,  sfVisible) \
    COLUMN(ContactpersonCustomerNumber, ftInteger,  4,   sfNone) \
    COLUMN(COUNTRYCODE,                 ftString,   3,   sfVisible) \
    COLUMN(CountryNumber,               ftInteger,  4,   sfVisible) \
    COLUMN(DISCOUNTRATE,                ftCurrency, 4,   sfVisible) \
    COLUMN(EMAIL,                       ftString,   96,  sfVisible) \
    COLUMN(FAX,                         ftString,   30,  sfVisible) \
    COLUMN(FIRSTNAME,                   ftString,   50,  sfVisible) \
    COLUMN(FK_RoomNumber,               ftInteger,  4,   sfVisible) \
    COLUMN(HallDiscountRate,            ftCurrency, 4,   sfVisible) \
    COLUMN(INITIAL,                     ftString,   10,  sfVisible) \
    COLUMN(LASTNAME,                    ftString,   50,  sfRequired | sfVisible) \
    COLUMN(LINK,                        ftInteger,  4,   sfNone) \
    COLUMN(MeetingDiscountRate,         ftCurrency, 4,   sfVisible) \
    COLUMN(MemberCardNumber,            ftString,   128, sfVisible) \
    COLUMN(OwnerDiscountRate,           ftCurrency, 4,   sfVisible) \
    COLUMN(PaymentAfterDays,            ftSmallint, 2,   sfVisible) \
    COLUMN(PaymentAfterMonth,           ftSmallint, 2,   sfVisible) \
    COLUMN(PaymentAfterRunningMonth,    ftBoolean,  1,   sfVisible) \
    COLUMN(PaymentTypeWareNumber,       ftInteger,  4,   sfNone) \
    COLUMN(PayTVDiscount,               ftCurrency, 4,   sfVisible) \
    COLUMN(PHONE,                       ftString,   30,  sfVisible) \
    COLUMN(PHONEDISCOUNTRATE,           ftCurrency, 4,   sfVisible) \
    COLUMN(ProvisionPostOnGuest,        ftBoolean,  1,   sfRequired | sfVisible) \
    COLUMN(PROVISIONRATE,               ftCurrency, 4,   sfVisible) \
    COLUMN(PROVISIONTYPE,               ftSmallint, 1,   sfVisible) \
    COLUMN(RoomDiscountRate,            ftCurrency, 4,   sfVisible) \
    COLUMN(TITLE,                       ftString,   30,  sfVisible) \
    COLUMN(ZIPCODE,                     ftString,   10,  sfVisible) \
    RELATION(CUSTOMER1,              L"ContactpersonCustomerNumber", L"CustomerNumber",                                    L"CUSTOMER") \
    RELATION(CUSTOMER,               L"LINK",                        L"CustomerNumber",                                    L"CUSTOMER") \
    LOOKUP(WARE, ftString, 50, L"PaymentTypeWareNumber", L"WareNumber", L"Ware", L"Warename") \
    RELATION(FOLIOS,                 L"AddressNumber;AddressNumber", L"ReservationAddressNumber;ReservationAddressNumber", L"FOLIOS") \
    RELATION(RESERVATIONADDRESSXTAB, L"AddressNumber",               L"ADDRESSNUMBER",                                     L"RESERVATIONADDRESSXTAB")

// The key is reservation, guest and address type, so a guest has one address per type, and
// ADDRESSNUMBER, outside the key, says which. Several types may point to the same address row;
// editing it changes them together. The relation to Reservations pairs REFERENCENUMBER with
// ReferenceNumber and GUESTNUMBER with GuestNumber, in that order, and swapping one side would
// compare unlike numbers.
#define QV_TABLE_ReservationAddressXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ADDRESSNUMBER,     ftInteger,  4, sfRequired) \
    COLUMN(AddressTypeNumber, ftSmallint, 1, sfRequired | sfKey) \
    COLUMN(GUESTNUMBER,       ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(REFERENCENUMBER,   ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(RESERVATIONADDRESSXTAB_RESERVATIONADDRESS, ftString, 50, L"ADDRESSNUMBER", L"AddressNumber", L"RESERVATIONADDRESS", L"LastName") \
    RELATION(RESERVATIONS, L"REFERENCENUMBER;GUESTNUMBER", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// Ties an attachment to one guest of a reservation. The guest number is part of the link, so an
// attachment meant for a whole booking needs a row for each guest or an agreed guest. The
// attachment's name comes from the lookup at size 255.
#define QV_TABLE_ReservationAttachmentXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AttachmentNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(GuestNumber,      ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(ReferenceNumber,  ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(ATTACHMENTXTAB_ATTACHMENT, ftString, 255, L"AttachmentNumber", L"AttachmentNumber", L"Attachment", L"Name") \
    RELATION(RESERVATIONS, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// Like the card tables for customers and folios, with the creation log in the key and a deletion
// log that stays null while the card is valid, and with a Note of its own. The guest is matched by
// ReferenceNumber and GuestNumber together. LOGQUORVEL1 belongs to the creation, LOGQUORVEL to the
// deletion. A card issued again gets a new row, and the former one remains as history.
#define QV_TABLE_ReservationCardXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Card,         ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(GuestNumber,     ftSmallint, 2,  sfRequired | sfKey) \
    COLUMN(LogNumberCreate, ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(LogNumberDelete, ftInteger,  4,  sfNone) \
    COLUMN(Note,            ftString,   50, sfVisible) \
    COLUMN(ReferenceNumber, ftInteger,  4,  sfRequired | sfKey) \
    RELATION(CARDXTAB_CARD, L"FK_Card",                     L"PK_Card",                     L"Card") \
    LOOKUP(LOGQUORVEL1, ftMemo, 16, L"LogNumberCreate", L"LogNumber", L"LogQuorvel", L"Text") \
    LOOKUP(LOGQUORVEL,  ftMemo, 16, L"LogNumberDelete", L"LogNumber", L"LogQuorvel", L"Text") \
    RELATION(RESERVATIONS,  L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// Marks the items of the check list that apply to a reservation. The link goes to ReservationMain
// and not to Reservations, so an item concerns the booking as a whole and not one guest. A row
// carries no further value: its presence is the information.
#define QV_TABLE_ReservationCheckList(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CheckItem,    ftInteger, 4, sfRequired | sfKey) \
    COLUMN(ReferenceNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CHECKITEM, ftString, 40, L"FK_CheckItem", L"PK_CheckItem", L"CheckItem", L"Name") \
    RELATION(RESERVATIONMAIN, L"ReferenceNumber", L"REFERENCENUMBER", L"RESERVATIONMAIN")

// The guest column is called GuestNo here and is paired by position with GuestNumber: reference
// 500 and GuestNo 2 lead to the reservation 500, guest 2. ConferenceRoomSetupNumber is matched
// with ConferenceRoomTableNumber, in spite of its name. The booked type and the room given are
// separate, both optional, so a line may have a type without a room. Dates are 8-character text
// and times 8 here, though 5 in room lines. HallLinkNumber, LinkLineNumber and
// FK_HallLineLinkNumber have no declared target.
#define QV_TABLE_ReservationConferenceLine(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,                         ftSmallint, 2,    sfVisible) \
    COLUMN(AllocationLocked,               ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalDate,                    ftString,   8,    sfVisible) \
    COLUMN(ArrivalTime,                    ftString,   8,    sfVisible) \
    COLUMN(BookedConferenceRoomTypeNumber, ftInteger,  4,    sfNone) \
    COLUMN(ChairNumber,                    ftSmallint, 2,    sfVisible) \
    COLUMN(Children1,                      ftSmallint, 2,    sfVisible) \
    COLUMN(Children2,                      ftSmallint, 2,    sfVisible) \
    COLUMN(ConferenceRoomNumber,           ftInteger,  4,    sfNone) \
    COLUMN(ConferenceRoomSetupNumber,      ftInteger,  4,    sfNone) \
    COLUMN(DepartureDate,                  ftString,   8,    sfVisible) \
    COLUMN(DepartureTime,                  ftString,   8,    sfVisible) \
    COLUMN(FK_ChargeDepartment,            ftSmallint, 2,    sfVisible) \
    COLUMN(FK_HallLineLinkNumber,          ftInteger,  4,    sfVisible) \
    COLUMN(GuestNo,                        ftSmallint, 2,    sfNone) \
    COLUMN(HallLinkNumber,                 ftInteger,  4,    sfVisible) \
    COLUMN(HallSchedulerNote,              ftString,   100,  sfVisible) \
    COLUMN(LinkLineNumber,                 ftInteger,  4,    sfVisible) \
    COLUMN(MeetingSecret,                  ftBoolean,  1,    sfVisible) \
    COLUMN(NumberOfRooms,                  ftSmallint, 2,    sfVisible) \
    COLUMN(PackageNumber,                  ftInteger,  4,    sfVisible) \
    COLUMN(Plenum,                         ftBoolean,  1,    sfVisible) \
    COLUMN(Price,                          ftFMTBcd,   4,    sfVisible) \
    COLUMN(PriceOverWritten,               ftSmallint, 2,    sfVisible) \
    COLUMN(ProductNoteNumber,              ftInteger,  4,    sfNone) \
    COLUMN(ProductNumber,                  ftInteger,  4,    sfNone) \
    COLUMN(RebookedUnderLineNumber,        ftInteger,  4,    sfVisible) \
    COLUMN(ReferenceNumber,                ftInteger,  4,    sfNone) \
    COLUMN(ReservationConfLineNumber,      ftInteger,  4,    sfRequired | sfKey) \
    COLUMN(SchemePattern,                  ftSmallint, 1,    sfVisible) \
    COLUMN(SchemeWeekDays,                 ftString,   10,   sfVisible) \
    COLUMN(ScreenLine,                     ftSmallint, 2,    sfVisible) \
    COLUMN(Smoker,                         ftSmallint, 2,    sfVisible) \
    COLUMN(TableBooking,                   ftSmallint, 2,    sfVisible) \
    COLUMN(TableSetupNote,                 ftString,   8000, sfVisible) \
    COLUMN(TableStatus,                    ftSmallint, 2,    sfVisible) \
    COLUMN(TotalPrice,                     ftFMTBcd,   4,    sfVisible) \
    RELATION(CONFERENCEROOMS,                          L"ConferenceRoomNumber",      L"ConferenceRoomNumber",        L"CONFERENCEROOMS") \
    LOOKUP(CONFERENCEROOMTABLES1, ftString, 50, L"ConferenceRoomSetupNumber",      L"ConferenceRoomTableNumber", L"CONFERENCEROOMTABLES", L"Text") \
    LOOKUP(CONFERENCEROOMTYPES,   ftString, 50, L"BookedConferenceRoomTypeNumber", L"ConferenceRoomTypeNumber",  L"CONFERENCEROOMTYPES",  L"Text") \
    RELATION(NOTES,                                    L"ProductNoteNumber",         L"NoteNumber",                  L"Notes") \
    RELATION(PRODUCTS,                                 L"ProductNumber",             L"ProductNumber",               L"Products") \
    RELATION(RESERVATIONS,                             L"ReferenceNumber;GuestNo",   L"ReferenceNumber;GuestNumber", L"RESERVATIONS") \
    RELATION(ArrangementReservationConferenceLineXtab, L"ReservationConfLineNumber", L"ReservationConfLineNumber",   L"ArrangementReservationConferenceLineXtab") \
    RELATION(FolioRestResTableChairsXTab,              L"ReservationConfLineNumber", L"RestaurantReservationNumber", L"FolioRestResTableChairsXTab") \
    RELATION(ReservationMeetingXTab,                   L"ReservationConfLineNumber", L"ReservationConfLineNumber",   L"ReservationMeetingXTab")

// Ties a follow-up to a reservation. It needs three key columns because a reservation is known by
// reference and guest number together. The first relation leads to the follow-up and the second to
// the guest's reservation; both sides of each have the same column names.
#define QV_TABLE_ReservationFollowUpXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FollowUpNumber,  ftInteger,  4, sfRequired | sfKey) \
    COLUMN(GuestNumber,     ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(ReferenceNumber, ftInteger,  4, sfRequired | sfKey) \
    RELATION(FOLLOWUPXTAB_FOLLOWUP,                 L"FollowUpNumber",              L"FollowUpNumber",              L"FollowUp") \
    RELATION(RESERVATIONSFOLLOWUPTABX_RESERVATIONS, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// The head of a booking: hotel, allotment, project and staff are stored once here, while guests
// follow as Reservations rows with the same reference number. The key is written REFERENCENUMBER
// and pairs with ReferenceNumber there. An optional allotment is shown by name, an optional
// project is reached by the relation. Data that varies by guest, such as dates and status, is not
// found in this table.
#define QV_TABLE_ReservationMain(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllotmentNumber,    ftInteger,  4, sfNone) \
    COLUMN(CancellationNumber, ftInteger,  4, sfVisible) \
    COLUMN(FK_ProjectCode,     ftSmallint, 2, sfNone) \
    COLUMN(HOTELNUMBER,        ftInteger,  4, sfVisible) \
    COLUMN(OriginType,         ftSmallint, 1, sfVisible) \
    COLUMN(REFERENCENUMBER,    ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ReservationType,    ftSmallint, 1, sfVisible) \
    COLUMN(StaffID,            ftInteger,  4, sfVisible) \
    LOOKUP(ALLOTMENTS, ftString, 50, L"AllotmentNumber", L"AllotmentNumber", L"ALLOTMENTS", L"Name") \
    RELATION(PROJECTCODES,         L"FK_ProjectCode",  L"PK_ProjectCode",  L"ProjectCodes") \
    RELATION(ReservationCheckList, L"REFERENCENUMBER", L"ReferenceNumber", L"ReservationCheckList") \
    RELATION(RESERVATIONS,         L"REFERENCENUMBER", L"ReferenceNumber", L"RESERVATIONS")

// Says which guests of a reservation take part in a conference line and with how many adults and
// children. The columns starting with Pays hold separate counts, so the number who attend and the
// number who are charged may differ. IsProductPassed may be null for an open result. The first
// relation leads to the line, the second to the guest by both numbers.
#define QV_TABLE_ReservationMeetingXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,                    ftSmallint, 2, sfVisible) \
    COLUMN(Children,                  ftSmallint, 2, sfVisible) \
    COLUMN(Children2,                 ftSmallint, 2, sfVisible) \
    COLUMN(GuestNumber,               ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(IsProductPassed,           ftBoolean,  1, sfVisible) \
    COLUMN(PaysAdults,                ftSmallint, 2, sfVisible) \
    COLUMN(PaysChildren,              ftSmallint, 2, sfVisible) \
    COLUMN(PaysChildren2,             ftSmallint, 2, sfVisible) \
    COLUMN(ReferenceNumber,           ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ReservationConfLineNumber, ftInteger,  4, sfRequired | sfKey) \
    RELATION(RESERVATIONCONFERENCELINE, L"ReservationConfLineNumber",   L"ReservationConfLineNumber",   L"RESERVATIONCONFERENCELINE") \
    RELATION(RESERVATIONS,              L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// Notes are kept in pages per guest, with NotePage in the key next to reference and guest number.
// Departments and Lists are short texts of 37 and 30 characters. Text may be null, and a page
// without a row has not been written. All pages of a guest are found through the relation from
// Reservations.
#define QV_TABLE_ReservationNotes(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,       ftTimeStamp, 4,  sfVisible) \
    COLUMN(Departments,     ftString,    37, sfVisible) \
    COLUMN(GuestNumber,     ftSmallint,  2,  sfRequired | sfKey) \
    COLUMN(Lists,           ftString,    30, sfVisible) \
    COLUMN(NotePage,        ftSmallint,  1,  sfRequired | sfKey) \
    COLUMN(ReferenceNumber, ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(Text,            ftMemo,      16, sfVisible) \
    RELATION(RESERVATIONS, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// Puts one booking below another. Both columns hold reference numbers and no guest, so the tie
// concerns whole bookings. The order matters, since the column ending in Sub is the lower one, and
// no link is declared to check that either number exists.
#define QV_TABLE_ReservationReservationXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_ReferenceNumber,    ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_ReferenceNumberSub, ftInteger, 4, sfRequired | sfKey)

// Up to four products can follow one another in a line. The first uses ProductNumber, which has
// the link, while ProductNumber2 to 4 are plain visible numbers; likewise PriceOverwritten has no
// digit but FirstPrice1, TotalPrice1 and SplitBillNumber1 do. Day2 to Day4 exist and there is no
// Day1. Code that loops over the four parts has to treat the first separately. The booked type and
// the given room are separate optional values. Guests are tied to the line through
// ReservationRoomLineXTab.
#define QV_TABLE_ReservationRoomline(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,                  ftSmallint, 2,  sfVisible) \
    COLUMN(AllocationLocked,        ftBoolean,  1,  sfVisible) \
    COLUMN(ArrivalDate,             ftString,   8,  sfRequired | sfVisible) \
    COLUMN(ArrivalTime,             ftString,   5,  sfVisible) \
    COLUMN(BOOKEDSUBTYPE,           ftString,   10, sfVisible) \
    COLUMN(BookedTypeNumber,        ftInteger,  4,  sfNone) \
    COLUMN(Children1,               ftSmallint, 2,  sfVisible) \
    COLUMN(Children2,               ftSmallint, 2,  sfVisible) \
    COLUMN(Day2,                    ftSmallint, 2,  sfVisible) \
    COLUMN(Day3,                    ftSmallint, 2,  sfVisible) \
    COLUMN(Day4,                    ftSmallint, 2,  sfVisible) \
    COLUMN(DepartureDate,           ftString,   8,  sfRequired | sfVisible) \
    COLUMN(DepartureTime,           ftString,   5,  sfVisible) \
    COLUMN(FirstPrice1,             ftCurrency, 4,  sfVisible) \
    COLUMN(FirstPrice2,             ftCurrency, 4,  sfVisible) \
    COLUMN(FirstPrice3,             ftCurrency, 4,  sfVisible) \
    COLUMN(FirstPrice4,             ftCurrency, 4,  sfVisible) \
    COLUMN(LINENUMBER,              ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(NameListCreateFlag,      ftBoolean,  1,  sfVisible) \
    COLUMN(NameListSetting,         ftSmallint, 1,  sfVisible) \
    COLUMN(NumberOfRooms,           ftSmallint, 2,  sfRequired | sfVisible) \
    COLUMN(Price,                   ftFMTBcd,   4,  sfVisible) \
    COLUMN(PriceOverwritten,        ftBoolean,  1,  sfVisible) \
    COLUMN(PriceOverwritten2,       ftBoolean,  1,  sfVisible) \
    COLUMN(PriceOverwritten3,       ftBoolean,  1,  sfVisible) \
    COLUMN(PriceOverwritten4,       ftBoolean,  1,  sfVisible) \
    COLUMN(ProductNumber,           ftInteger,  4,  sfNone) \
    COLUMN(ProductNumber2,          ftInteger,  4,  sfVisible) \
    COLUMN(ProductNumber3,          ftInteger,  4,  sfVisible) \
    COLUMN(ProductNumber4,          ftInteger,  4,  sfVisible) \
    COLUMN(RebookedUnderLineNumber, ftInteger,  4,  sfVisible) \
    COLUMN(RoomNumber,              ftInteger,  4,  sfNone) \
    COLUMN(ScreenLine,              ftSmallint, 2,  sfVisible) \
    COLUMN(SplitBillNumber1,        ftSmallint, 2,  sfVisible) \
    COLUMN(SplitBillNumber2,        ftSmallint, 2,  sfVisible) \
    COLUMN(SplitBillNumber3,        ftSmallint, 2,  sfVisible) \
    COLUMN(SplitBillNumber4,        ftSmallint, 2,  sfVisible) \
    COLUMN(TotalPrice,              ftFMTBcd,   4,  sfVisible) \
    COLUMN(TotalPrice1,             ftFMTBcd,   4,  sfVisible) \
    COLUMN(TotalPrice2,             ftFMTBcd,   4,  sfVisible) \
    COLUMN(TotalPrice3,             ftFMTBcd,   4,  sfVisible) \
    COLUMN(TotalPrice4,             ftFMTBcd,   4,  sfVisible) \
    RELATION(PRODUCTS,                 L"ProductNumber", L"ProductNumber", L"Products") \
    LOOKUP(ROOMS,     ftInteger, 4,  L"RoomNumber",       L"RoomNumber",     L"ROOMS",     L"Number") \
    LOOKUP(ROOMTYPES, ftString,  10, L"BookedTypeNumber", L"RoomTypeNumber", L"ROOMTYPES", L"Type") \
    RELATION(ReservationRoomLinePayTV, L"LINENUMBER",    L"FK_RoomLine",   L"ReservationRoomLinePayTV") \
    RELATION(RESERVATIONROOMLINEXTAB,  L"LINENUMBER",    L"LINENUMBER",    L"RESERVATIONROOMLINEXTAB")

// Settings for one room line and one Type, matched by FK_RoomLine with LINENUMBER. Three levels
// exist with the same pair of flags: product, customer and room line. Which of them wins is not
// expressed in the tables and has to be settled in code.
#define QV_TABLE_ReservationRoomLinePayTV(COLUMN, LOOKUP, RELATION) \
    COLUMN(Charge,      ftBoolean,  1, sfVisible) \
    COLUMN(FK_RoomLine, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(Type,        ftSmallint, 1, sfRequired | sfKey) \
    COLUMN(Watchable,   ftBoolean,  1, sfVisible) \
    RELATION(RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE, L"FK_RoomLine", L"LINENUMBER", L"RESERVATIONROOMLINE")

// Places guests in room lines: several guests may share a line, and a guest may have several
// lines. The guest is matched by reference and guest number, the line by its number alone, because
// LINENUMBER is the whole key of the line. Moving a guest to another line replaces the row.
#define QV_TABLE_ReservationRoomLineXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(GuestNumber,     ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(LINENUMBER,      ftInteger,  4, sfRequired | sfKey) \
    COLUMN(ReferenceNumber, ftInteger,  4, sfRequired | sfKey) \
    RELATION(RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE, L"LINENUMBER",                  L"LINENUMBER",                  L"RESERVATIONROOMLINE") \
    RELATION(RESERVATIONS,                                L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONS")

// One row is one guest entry of a booking, and ReferenceNumber with GuestNumber identifies it;
// links from other tables need both, in the same position. In ReservationConferenceLine the second
// is called GuestNo. Up to four products are held as in the room line, with the digit missing on
// the first of some series. METHODOFPAYMENT refers to a ware and is shown by name. Several codes
// such as GUESTTYPE, MARKETSEGMENT and POINTOFSALE have no link. RoomKey, BedAndBreakfast and
// CallSetInterface must be filled although the status and dates need not.
#define QV_TABLE_Reservations(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,               ftSmallint,  2,   sfVisible) \
    COLUMN(AltResNo,             ftString,    20,  sfVisible) \
    COLUMN(ArrivalDate,          ftString,    8,   sfVisible) \
    COLUMN(ArrivalTime,          ftString,    5,   sfVisible) \
    COLUMN(BedAndBreakfast,      ftSmallint,  1,   sfRequired | sfVisible) \
    COLUMN(CallSetInterface,     ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(CANCELCODE,           ftSmallint,  2,   sfVisible) \
    COLUMN(CancellationPercent,  ftCurrency,  4,   sfVisible) \
    COLUMN(Children1,            ftSmallint,  2,   sfVisible) \
    COLUMN(Children2,            ftSmallint,  2,   sfVisible) \
    COLUMN(ControlCode,          ftSmallint,  2,   sfVisible) \
    COLUMN(CREDITCARDNUMBER,     ftString,    128, sfVisible) \
    COLUMN(CREDITMAX,            ftFMTBcd,    4,   sfVisible) \
    COLUMN(Currency,             ftInteger,   4,   sfVisible) \
    COLUMN(Day2,                 ftSmallint,  2,   sfVisible) \
    COLUMN(Day3,                 ftSmallint,  2,   sfVisible) \
    COLUMN(Day4,                 ftSmallint,  2,   sfVisible) \
    COLUMN(DepartureDate,        ftString,    8,   sfVisible) \
    COLUMN(DepartureTime,        ftString,    5,   sfVisible) \
    COLUMN(DiscountCustomerType, ftSmallint,  1,   sfVisible) \
    COLUMN(EmailRequired,        ftBoolean,   1,   sfVisible) \
    COLUMN(ExcludeAutoProfile,   ftBoolean,   1,   sfVisible) \
    COLUMN(ExpireDate,           ftTimeStamp, 4,   sfVisible) \
    COLUMN(FirstPrice1,          ftCurrency,  4,   sfVisible) \
    COLUMN(FirstPrice2,          ftCurrency,  4,   sfVisible) \
    COLUMN(FirstPrice3,          ftCurrency,  4,   sfVisible) \
    COLUMN(FirstPrice4,          ftCurrency,  4,   sfVisible) \
    COLUMN(FK_CampaignCode,      ftSmallint,  2,   sfNone) \
    COLUMN(FollowUpNumber,       ftInteger,   4,   sfVisible) \
    COLUMN(GuestIsSmoker,        ftSmallint,  1,   sfVisible) \
    COLUMN(GuestNumber,          ftSmallint,  2,   sfRequired | sfKey) \
    COLUMN(GUESTTYPE,            ftSmallint,  2,   sfVisible) \
    COLUMN(LastCurrencyRate,     ftCurrency,  4,   sfVisible) \
    COLUMN(MappedGuestNo,        ftSmallint,  2,   sfVisible) \
    COLUMN(MappedRefNo,          ftInteger,   4,   sfVisible) \
    COLUMN(MARKETSEGMENT,        ftSmallint,  2,   sfVisible) \
    COLUMN(METHODOFPAYMENT,      ftInteger,   4,   sfNone) \
    COLUMN(PassPortNumber,       ftString,    25,  sfVisible) \
    COLUMN(PaysAdults,           ftSmallint,  1,   sfVisible) \
    COLUMN(PaysChildren1,        ftSmallint,  1,   sfVisible) \
    COLUMN(PaysChildren2,        ftSmallint,  1,   sfVisible) \
    COLUMN(POINTOFSALE,          ftSmallint,  2,   sfVisible) \
    COLUMN(Price,                ftFMTBcd,    4,   sfVisible) \
    COLUMN(PriceOverwritten,     ftBoolean,   1,   sfVisible) \
    COLUMN(PriceOverwritten2,    ftBoolean,   1,   sfVisible) \
    COLUMN(PriceOverwritten3,    ftBoolean,   1,   sfVisible) \
    COLUMN(PriceOverwritten4,    ftBoolean,   1,   sfVisible) \
    COLUMN(ProductNumber,        ftInteger,   4,   sfNone) \
    COLUMN(ProductNumber2,       ftInteger,   4,   sfVisible) \
    COLUMN(ProductNumber3,       ftInteger,   4,   sfVisible) \
    COLUMN(ProductNumber4,       ftInteger,   4,   sfVisible) \
    COLUMN(Project,              ftTimeStamp, 4,   sfVisible) \
    COLUMN(PURPOSECODE,          ftSmallint,  2,   sfVisible) \
    COLUMN(ReferenceNumber,      ftInteger,   4,   sfRequired | sfKey) \
    COLUMN(RoomKey,              ftSmallint,  1,   sfRequired | sfVisible) \
    COLUMN(SideHouse,            ftBoolean,   1,   sfVisible) \
    COLUMN(SPLITBILL,            ftSmallint,  2,   sfVisible) \
    COLUMN(SplitBillNumber1,     ftSmallint,  2,   sfVisible) \
    COLUMN(SplitBillNumber2,     ftSmallint,  2,   sfVisible) \
    COLUMN(SplitBillNumber3,     ftSmallint,  2,   sfVisible) \
    COLUMN(SplitBillNumber4,     ftSmallint,  2,   sfVisible) \
    COLUMN(Status,               ftSmallint,  1,   sfVisible) \
    COLUMN(StatusBeforeCheckin,  ftSmallint,  1,   sfVisible) \
    COLUMN(TotalPrice,           ftFMTBcd,    4,   sfVisible) \
    COLUMN(TotalPrice1,          ftFMTBcd,    4,   sfVisible) \
    COLUMN(TotalPrice2,          ftFMTBcd,    4,   sfVisible) \
    COLUMN(TotalPrice3,          ftFMTBcd,    4,   sfVisible) \
    COLUMN(TotalPrice4,          ftFMTBcd,    4,   sfVisible) \
    COLUMN(TurnawayNumber,       ftInteger,   4,   sfVisible) \
    COLUMN(USERID,               ftString,    10,  sfVisible) \
    COLUMN(VOUCHER,              ftString,    20,  sfVisible) \
    RELATION(CAMPAIGNCODES,             L"FK_CampaignCode",             L"PK_CampaignCode",             L"CampaignCodes") \
    RELATION(PRODUCTS,                  L"ProductNumber",               L"ProductNumber",               L"Products") \
    RELATION(RESERVATIONMAIN,           L"ReferenceNumber",             L"REFERENCENUMBER",             L"RESERVATIONMAIN") \
    LOOKUP(WARE, ftString, 50, L"METHODOFPAYMENT", L"WareNumber", L"Ware", L"Warename") \
    RELATION(FOLIOS,                    L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"FOLIOS") \
    RELATION(RESERVATIONADDRESSXTAB,    L"ReferenceNumber;GuestNumber", L"REFERENCENUMBER;GUESTNUMBER", L"RESERVATIONADDRESSXTAB") \
    RELATION(ReservationAttachmentXTab, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationAttachmentXTab") \
    RELATION(ReservationCardXTab,       L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationCardXTab") \
    RELATION(RESERVATIONCONFERENCELINE, L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNo",     L"RESERVATIONCONFERENCELINE") \
    RELATION(ReservationFollowUpXTab,   L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationFollowUpXTab") \
    RELATION(ReservationMeetingXTab,    L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"ReservationMeetingXTab") \
    RELATION(RESERVATIONNOTES,          L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONNOTES") \
    RELATION(RESERVATIONROOMLINEXTAB,   L"ReferenceNumber;GuestNumber", L"ReferenceNumber;GuestNumber", L"RESERVATIONROOMLINEXTAB")

// Start is required and end may be null, so a check for a free table has to assume a length when
// none is stored. The seats of a reservation are found through FolioRestResTableChairsXTab.
// GuestType and PurposeCode are four-byte numbers without a link.
#define QV_TABLE_RestaurantReservations(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,                      ftSmallint,  2, sfVisible) \
    COLUMN(Children,                    ftSmallint,  2, sfVisible) \
    COLUMN(EndDateTime,                 ftTimeStamp, 8, sfVisible) \
    COLUMN(GuestType,                   ftInteger,   4, sfVisible) \
    COLUMN(PurposeCode,                 ftInteger,   4, sfVisible) \
    COLUMN(RestaurantReservationNumber, ftInteger,   4, sfRequired | sfKey) \
    COLUMN(StartDateTime,               ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(Status,                      ftSmallint,  2, sfVisible) \
    RELATION(FolioRestResTableChairsXTab, L"RestaurantReservationNumber", L"RestaurantReservationNumber", L"FolioRestResTableChairsXTab")

// A chair is known by table and chair number together, and the link to the seated folios uses
// both, in the same order on both sides. Chair 1 exists once per table. MarkAsDeleted is required
// and boolean, so a removed chair stays in place for the rows that refer to it.
#define QV_TABLE_RestaurantTableChairs(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChairNumber,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(KitchenNoteNumber, ftInteger,  4, sfVisible) \
    COLUMN(MarkAsDeleted,     ftBoolean,  1, sfRequired | sfVisible) \
    COLUMN(TableNumber,       ftInteger,  4, sfRequired | sfKey) \
    COLUMN(TableTypeNumber,   ftSmallint, 2, sfVisible) \
    RELATION(FolioRestResTableChairsXTab, L"TableNumber;ChairNumber", L"TableNumber;ChairNumber", L"FolioRestResTableChairsXTab")

// Orders rooms within an allocation profile. SortNumber may be null and is not in the key, so two
// rooms can have the same position. The room is shown by its Number, which is why that lookup is
// an integer while the one for the profile is text of size 30.
#define QV_TABLE_RoomAllocationProfileXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocationProfileNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(RoomNumber,              ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SortNumber,              ftSmallint, 2, sfVisible) \
    LOOKUP(ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE, ftString,  30, L"AllocationProfileNumber", L"AllocationProfileNumber", L"AllocationProfile", L"Text") \
    LOOKUP(ROOMS,                                   ftInteger, 4,  L"RoomNumber",              L"RoomNumber",              L"ROOMS",             L"Number")

// Counts are kept per day, hotel, point of sale, room type and segment, so the total of a hotel
// for a day is a sum over the last three. The counts are two bytes wide and may be null; a sum
// needs a wider type to avoid overflow. DateStamp is 8-character text here, while
// RoomBookingStatusYield uses a timestamp for its own DateStamp, and joining the two needs a
// conversion.
#define QV_TABLE_RoomBookingStatus(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adults,                 ftSmallint, 2, sfVisible) \
    COLUMN(Children1,              ftSmallint, 2, sfVisible) \
    COLUMN(Children2,              ftSmallint, 2, sfVisible) \
    COLUMN(DateStamp,              ftString,   8, sfRequired | sfKey) \
    COLUMN(FreeRoomsAllotment,     ftSmallint, 2, sfVisible) \
    COLUMN(HotelNumber,            ftInteger,  4, sfRequired | sfKey) \
    COLUMN(NumberOfConfirmed,      ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfDayrooms,       ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfGuaranteed,     ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfOutOfOrder,     ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfProvisionals,   ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfRoomsSoldToday, ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfTentative,      ftSmallint, 2, sfVisible) \
    COLUMN(NumberOfWaitinglists,   ftSmallint, 2, sfVisible) \
    COLUMN(PaxAllotment,           ftSmallint, 2, sfVisible) \
    COLUMN(PointOfSaleNumber,      ftInteger,  4, sfRequired | sfKey) \
    COLUMN(RoomTypeNumber,         ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SegmentNumber,          ftInteger,  4, sfRequired | sfKey) \
    COLUMN(SoldPrice,              ftFMTBcd,   4, sfVisible) \
    COLUMN(SoldRooms,              ftSmallint, 2, sfVisible) \
    COLUMN(TotalRoomsAllotment,    ftSmallint, 2, sfVisible)

// Holds what applies to a hotel for a whole day: colour, filters, notes and whether it is closed.
// There is no division by room type or segment, in contrast to RoomBookingStatus. IsClosed may be
// null, and a day without a row has no special setting. YieldFilter and the two online filters are
// numbers without a declared link.
#define QV_TABLE_RoomBookingStatusYield(COLUMN, LOOKUP, RELATION) \
    COLUMN(ActivityNote,          ftMemo,      16, sfVisible) \
    COLUMN(DateStamp,             ftTimeStamp, 8,  sfRequired | sfKey) \
    COLUMN(DayColor,              ftInteger,   4,  sfVisible) \
    COLUMN(HotelNumber,           ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(IsClosed,              ftBoolean,   1,  sfVisible) \
    COLUMN(OnlineYieldFilter,     ftInteger,   4,  sfVisible) \
    COLUMN(OnlineYieldFilterHall, ftInteger,   4,  sfVisible) \
    COLUMN(SalesNote,             ftMemo,      16, sfVisible) \
    COLUMN(TableBookingNote,      ftMemo,      16, sfVisible) \
    COLUMN(YieldFilter,           ftInteger,   4,  sfVisible)

// Every reading of a meter is stored as a row of its own, with time, type of meter and type of
// reading, so consumption is the difference of two readings: 1530 after 1500 gives 30. Reference
// and guest number are required even though they have no link. The room is shown by its Number.
#define QV_TABLE_RoomMeterEXt(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,       ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(FK_RoomNumber,   ftInteger,   4, sfRequired) \
    COLUMN(GuestNumber,     ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(Id,              ftAutoInc,   4, sfKey) \
    COLUMN(MeterType,       ftSmallint,  1, sfRequired | sfVisible) \
    COLUMN(MeterValue,      ftFMTBcd,    4, sfRequired | sfVisible) \
    COLUMN(ReadType,        ftSmallint,  1, sfRequired | sfVisible) \
    COLUMN(ReferenceNumber, ftInteger,   4, sfRequired | sfVisible) \
    LOOKUP(ROOMS, ftInteger, 4, L"FK_RoomNumber", L"RoomNumber", L"ROOMS", L"Number")

// Keeps one set of meter values per room, since RoomNumber is the whole key. A new reading
// overwrites the former one here, whereas RoomMeterEXt keeps a history. The values may be null
// when a room has no such meter.
#define QV_TABLE_RoomMeters(COLUMN, LOOKUP, RELATION) \
    COLUMN(ColdWater,   ftFMTBcd,  4, sfVisible) \
    COLUMN(Electricity, ftFMTBcd,  4, sfVisible) \
    COLUMN(Heat,        ftFMTBcd,  4, sfVisible) \
    COLUMN(RoomNumber,  ftInteger, 4, sfRequired | sfKey) \
    COLUMN(WarmWater,   ftFMTBcd,  4, sfVisible)

// Gives rooms additional subtypes. The local column is called SubTypeNumber and pairs with
// RoomSubTypeNumber. The room lookup is an integer because it shows Number, and the subtype lookup
// is text of size 50.
#define QV_TABLE_RoomRoomSubTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(RoomNumber,    ftInteger, 4, sfRequired | sfKey) \
    COLUMN(SubTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(ROOMSUBTYPEXTAB_ROOMS, ftInteger, 4,  L"RoomNumber",    L"RoomNumber",        L"ROOMS",        L"Number") \
    LOOKUP(ROOMSUBTYPES,          ftString,  50, L"SubTypeNumber", L"RoomSubTypeNumber", L"RoomSubTypes", L"Text")

// RoomNumber is the internal key, and Number is what people call the room; both are required
// integers and easily confused. Lookups elsewhere therefore show Number for a stored RoomNumber.
// CleaningStation, RoomTypeNumber and Sector have no flag since lookups show their names. RoomXTab
// is reached twice, as the room itself and, by the relation without suffix, as the collecting
// room. KeyPuncher and ChargeHeat are required flags, the other flags may be null. CustomerNumber
// has no link.
#define QV_TABLE_Rooms(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChargeHeat,             ftBoolean,  1,  sfRequired | sfVisible) \
    COLUMN(CleaningStation,        ftInteger,  4,  sfNone) \
    COLUMN(CleanStatus,            ftSmallint, 1,  sfVisible) \
    COLUMN(CustomerNumber,         ftInteger,  4,  sfVisible) \
    COLUMN(Description,            ftString,   50, sfVisible) \
    COLUMN(DoubleBookingAllowed,   ftBoolean,  1,  sfVisible) \
    COLUMN(ELECTRICITY,            ftFloat,    8,  sfVisible) \
    COLUMN(Extrabeds,              ftSmallint, 2,  sfVisible) \
    COLUMN(HotelNumber,            ftInteger,  4,  sfVisible) \
    COLUMN(InternetAccessAllowed,  ftBoolean,  1,  sfVisible) \
    COLUMN(KeyPuncher,             ftBoolean,  1,  sfRequired | sfVisible) \
    COLUMN(LINK,                   ftString,   10, sfVisible) \
    COLUMN(Name,                   ftString,   50, sfVisible) \
    COLUMN(NOTES,                  ftMemo,     16, sfVisible) \
    COLUMN(Number,                 ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(OwnerSettlementPercent, ftCurrency, 4,  sfVisible) \
    COLUMN(OwnerSettlementType,    ftSmallint, 1,  sfVisible) \
    COLUMN(PeriodiclyOutOfOrder,   ftBoolean,  1,  sfVisible) \
    COLUMN(RoomNumber,             ftInteger,  4,  sfRequired | sfKey) \
    COLUMN(RoomSize,               ftSmallint, 1,  sfVisible) \
    COLUMN(RoomTypeNumber,         ftInteger,  4,  sfNone) \
    COLUMN(Sector,                 ftInteger,  4,  sfNone) \
    COLUMN(SideHouseCleanStatus,   ftSmallint, 2,  sfVisible) \
    COLUMN(SideHouseNumber,        ftSmallint, 2,  sfVisible) \
    LOOKUP(CLEANINGSTATIONS, ftString, 20, L"CleaningStation", L"CleaningStationNumber", L"CleaningStations", L"Name") \
    LOOKUP(ROOMTYPES1,       ftString, 10, L"RoomTypeNumber",  L"RoomTypeNumber",        L"ROOMTYPES",        L"Type") \
    LOOKUP(SECTORS1,         ftString, 20, L"Sector",          L"SectorNumber",          L"SECTORS",          L"Name") \
    RELATION(FollowupRoomsXtab,         L"RoomNumber", L"FK_RoomNumber",  L"FollowupRoomsXtab") \
    RELATION(RESERVATIONROOMLINE,       L"RoomNumber", L"RoomNumber",     L"RESERVATIONROOMLINE") \
    RELATION(RoomAllocationProfileXTab, L"RoomNumber", L"RoomNumber",     L"RoomAllocationProfileXTab") \
    RELATION(RoomMeterExt,              L"RoomNumber", L"FK_RoomNumber",  L"RoomMeterExt") \
    RELATION(RoomRoomSubTypeXTab,       L"RoomNumber", L"RoomNumber",     L"RoomRoomSubTypeXTab") \
    RELATION(RoomXTabFK_Room,           L"RoomNumber", L"FK_Room",        L"RoomXTab") \
    RELATION(RoomXTab,                  L"RoomNumber", L"FK_RoomCollect", L"RoomXTab")

// The columns repeat the table name as prefix, twice with Sidehouse or SideHouse written
// differently, and the exact spelling matters in generated identifiers. The key is required and
// not generated. RoomNumber and Number are separate values, as in Rooms, but no link is declared
// to that table.
#define QV_TABLE_RoomsSideHouse(COLUMN, LOOKUP, RELATION) \
    COLUMN(RoomsSideHouse_CleaningStatus, ftSmallint, 1,   sfVisible) \
    COLUMN(RoomsSidehouse_Description,    ftString,   100, sfVisible) \
    COLUMN(RoomsSideHouse_Number,         ftInteger,  4,   sfRequired | sfVisible) \
    COLUMN(RoomsSideHouse_RoomNumber,     ftInteger,  4,   sfRequired | sfVisible) \
    COLUMN(RoomsSideHouse_SideHouseID,    ftInteger,  4,   sfRequired | sfKey) \
    COLUMN(RoomsSideHouse_SortNumber,     ftInteger,  4,   sfVisible)

// A subtype can belong to a group and be offered online; both are optional. Rooms are tied to it
// through RoomRoomSubTypeXTab, where the column is named SubTypeNumber. Text is required because
// the lookup there shows it.
#define QV_TABLE_RoomSubTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,        ftString,  50, sfVisible) \
    COLUMN(Online,             ftBoolean, 1,  sfVisible) \
    COLUMN(RoomSubTypeNumber,  ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,         ftInteger, 4,  sfVisible) \
    COLUMN(SubtypeGroupNumber, ftInteger, 4,  sfNone) \
    COLUMN(Text,               ftString,  50, sfRequired | sfVisible) \
    RELATION(SUBTYPEGROUP,                   L"SubtypeGroupNumber", L"SubtypeGroupNumber", L"SubtypeGroup") \
    RELATION(ReservationRoomLineSubTypeXTab, L"RoomSubTypeNumber",  L"RoomSubTypeNumber",  L"ReservationRoomLineSubTypeXTab") \
    RELATION(RoomRoomSubTypeXTab,            L"RoomSubTypeNumber",  L"SubTypeNumber",      L"RoomRoomSubTypeXTab")

// Type is the short name of 10 characters shown by the room type lookups, and Text the longer one.
// UpgradeTypeNumber points to another row of this table and is shown by that row's Type. Room
// lines refer to a type as BookedTypeNumber, yield rules as RoomType and as UpgradeRoomType, hence
// two relations to YieldRoomTypeXtab, the one without suffix being the upgrade. Both Type and Text
// may be null, and DefaultPax and MaxPax as well, so occupancy checks need a fallback.
#define QV_TABLE_RoomTypes(COLUMN, LOOKUP, RELATION) \
    COLUMN(ChainRoomTypeNumber,      ftInteger,  4,   sfNone) \
    COLUMN(DefaultPax,               ftSmallint, 1,   sfVisible) \
    COLUMN(ExtraBedNote,             ftString,   100, sfVisible) \
    COLUMN(ExtraBedNoteLimit,        ftSmallint, 1,   sfVisible) \
    COLUMN(FK_Owner_WareGroupNumber, ftInteger,  4,   sfVisible) \
    COLUMN(FK_Owner_WareNumber,      ftInteger,  4,   sfVisible) \
    COLUMN(GovermentWareType,        ftInteger,  4,   sfVisible) \
    COLUMN(HotelNumber,              ftInteger,  4,   sfVisible) \
    COLUMN(MaxPax,                   ftSmallint, 1,   sfVisible) \
    COLUMN(OnlinePriority,           ftSmallint, 1,   sfVisible) \
    COLUMN(OnlineRoomTypeNumber,     ftInteger,  4,   sfNone) \
    COLUMN(ResourceTypeNumber,       ftSmallint, 1,   sfVisible) \
    COLUMN(RoomTypeNumber,           ftAutoInc,  4,   sfKey) \
    COLUMN(SortNumber,               ftSmallint, 1,   sfVisible) \
    COLUMN(Text,                     ftString,   50,  sfVisible) \
    COLUMN(Type,                     ftString,   10,  sfVisible) \
    COLUMN(UpgradeTypeNumber,        ftInteger,  4,   sfNone) \
    LOOKUP(CHAINROOMTYPES,      ftString, 10, L"ChainRoomTypeNumber", L"ChainRoomTypeNumber", L"ChainRoomTypes", L"Type") \
    RELATION(ONLINEROOMTYPES,            L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes") \
    LOOKUP(ROOMTYPES_ROOMTYPES, ftString, 10, L"UpgradeTypeNumber",   L"RoomTypeNumber",      L"ROOMTYPES",      L"Type") \
    RELATION(AllotMentLines,             L"RoomTypeNumber",       L"RoomTypeNumber",       L"AllotMentLines") \
    RELATION(PacketItem_NEWRoomTypeXTab, L"RoomTypeNumber",       L"RoomTypeNumber",       L"PacketItem_NEWRoomTypeXTab") \
    RELATION(RESERVATIONROOMLINE,        L"RoomTypeNumber",       L"BookedTypeNumber",     L"RESERVATIONROOMLINE") \
    RELATION(ROOMS,                      L"RoomTypeNumber",       L"RoomTypeNumber",       L"ROOMS") \
    RELATION(YieldRoomTypeXtabRoomType,  L"RoomTypeNumber",       L"RoomType",             L"YieldRoomTypeXtab") \
    RELATION(YieldRoomTypeXtab,          L"RoomTypeNumber",       L"UpgradeRoomType",      L"YieldRoomTypeXtab")

// Lets several rooms be collected under one. ROOMS shows the Number of FK_Room and ROOMS1 that of
// FK_RoomCollect. If rooms 11 and 12 belong to 10, there are two rows with the same
// FK_RoomCollect. Both lookups are integers, as Number in Rooms is.
#define QV_TABLE_RoomXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Room,        ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_RoomCollect, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(ROOMS1, ftInteger, 4, L"FK_RoomCollect", L"RoomNumber", L"ROOMS", L"Number") \
    LOOKUP(ROOMS,  ftInteger, 4, L"FK_Room",        L"RoomNumber", L"ROOMS", L"Number")

// Names a rule with its period and type; the amounts are kept in RulesSetting, which refers to the
// generated Id. One rule can have several settings, so reading a rule's amount has to expect more
// than one row. FollowUp has a RuleNumber column, but no link connects it.
#define QV_TABLE_Rules(COLUMN, LOOKUP, RELATION) \
    COLUMN(Id,       ftAutoInc,  4,  sfKey) \
    COLUMN(Period,   ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(Rulename, ftString,   50, sfRequired | sfVisible) \
    COLUMN(RuleType, ftSmallint, 1,  sfRequired | sfVisible) \
    RELATION(RulesSetting, L"Id", L"FK_RuleId", L"RulesSetting")

// Carries either an amount or a percentage for a rule, or both, since the two columns are optional
// and nothing here excludes one by the other. Code that applies the setting has to define the
// order of the two. The rule must exist first because FK_RuleId is required.
#define QV_TABLE_RulesSetting(COLUMN, LOOKUP, RELATION) \
    COLUMN(Amount,     ftFMTBcd,  4, sfVisible) \
    COLUMN(FK_RuleId,  ftInteger, 4, sfRequired) \
    COLUMN(Id,         ftAutoInc, 4, sfKey) \
    COLUMN(Percentage, ftFMTBcd,  4, sfVisible) \
    RELATION(RULESETTING_RULE, L"FK_RuleId", L"Id", L"Rules")

// Adds settings for a customer that acts as sales channel, one row at most per CustomerNumber. The
// five columns hold a value for a day colour each, and NONE covers days without a colour. They may
// be null, so the absence of a setting has to be handled for a single colour too, not just for a
// missing row.
#define QV_TABLE_SalesChannelExtraFields(COLUMN, LOOKUP, RELATION) \
    COLUMN(AutoDayProfileColorsBLUE,   ftSmallint, 2, sfVisible) \
    COLUMN(AutoDayProfileColorsGREEN,  ftSmallint, 2, sfVisible) \
    COLUMN(AutoDayProfileColorsNONE,   ftSmallint, 2, sfVisible) \
    COLUMN(AutoDayProfileColorsRED,    ftSmallint, 2, sfVisible) \
    COLUMN(AutoDayProfileColorsYELLOW, ftSmallint, 2, sfVisible) \
    COLUMN(CustomerNumber,             ftInteger,  4, sfRequired | sfKey)

// Events for a calendar view. An event may name a parent in ParentID, which refers to the same
// table without a declared link, and the rule of repetition is stored as a blob that is not
// visible. Apart from the generated key no column is required, so start, finish and caption may be
// missing. The reminder is given both as date and as minutes, and code that changes one has to
// keep the other right.
#define QV_TABLE_Schedule(COLUMN, LOOKUP, RELATION) \
    COLUMN(ActualFinish,             ftInteger,   4,   sfVisible) \
    COLUMN(ActualStart,              ftInteger,   4,   sfVisible) \
    COLUMN(Caption,                  ftString,    500, sfVisible) \
    COLUMN(EventType,                ftInteger,   4,   sfVisible) \
    COLUMN(Finish,                   ftTimeStamp, 8,   sfVisible) \
    COLUMN(LabelColor,               ftInteger,   4,   sfVisible) \
    COLUMN(Location,                 ftString,    500, sfVisible) \
    COLUMN(Message,                  ftString,    500, sfVisible) \
    COLUMN(Options,                  ftInteger,   4,   sfVisible) \
    COLUMN(ParentID,                 ftInteger,   4,   sfVisible) \
    COLUMN(PAX,                      ftInteger,   4,   sfVisible) \
    COLUMN(RecurrenceIndex,          ftInteger,   4,   sfVisible) \
    COLUMN(RecurrenceInfo,           ftBlob,      16,  sfNone) \
    COLUMN(RecurrenceInfoTranslated, ftString,    100, sfVisible) \
    COLUMN(ReminderDate,             ftTimeStamp, 8,   sfVisible) \
    COLUMN(ReminderMinutes,          ftInteger,   4,   sfVisible) \
    COLUMN(ResourceID,               ftInteger,   4,   sfVisible) \
    COLUMN(ScheduleId,               ftAutoInc,   4,   sfKey) \
    COLUMN(Start,                    ftTimeStamp, 8,   sfVisible) \
    COLUMN(State,                    ftInteger,   4,   sfVisible) \
    COLUMN(SyncIDField,              ftString,    255, sfVisible) \
    COLUMN(Type,                     ftSmallint,  1,   sfVisible)

// Describes a sitting with start, end and capacity. SeatingStartTime and SeatingEndTime are
// timestamps although a time of day is meant by the names, so a comparison with a booking should
// use just the part that matters. Capacity may be null, and AllowOverBooking is optional as well.
#define QV_TABLE_Seating(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllowOverBooking, ftBoolean,   1,  sfVisible) \
    COLUMN(SeatingEndTime,   ftTimeStamp, 8,  sfVisible) \
    COLUMN(SeatingMaxPax,    ftSmallint,  2,  sfVisible) \
    COLUMN(SeatingName,      ftString,    50, sfVisible) \
    COLUMN(SeatingNumber,    ftAutoInc,   4,  sfKey) \
    COLUMN(SeatingStartTime, ftTimeStamp, 8,  sfVisible)

// Groups rooms into parts of the house. Rooms stores the number in a column called Sector, and its
// lookup shows Name at size 20. Name is required, so a room with a sector has something to show.
#define QV_TABLE_Sectors(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,  ftString,  50, sfVisible) \
    COLUMN(Name,         ftString,  20, sfRequired | sfVisible) \
    COLUMN(SectorNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(SortNumber,   ftInteger, 4,  sfVisible) \
    RELATION(ROOMS, L"SectorNumber", L"Sector", L"ROOMS")

// States which segments go with which points of sale. Both lookups match the key called NUMBER, in
// PointOfSales and in Segments, and show Text at size 30; just the table name tells them apart.
// The pair of small integers is the whole row.
#define QV_TABLE_SegmentPointOfSaleXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(PointOfSaleNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(SegmentNumber,     ftSmallint, 2, sfRequired | sfKey) \
    LOOKUP(POINTOFSALES, ftString, 30, L"PointOfSaleNumber", L"NUMBER", L"POINTOFSALES", L"Text") \
    LOOKUP(SEGMENTS,     ftString, 30, L"SegmentNumber",     L"NUMBER", L"SEGMENTS",     L"Text")

// Refines a yield rule for a segment by product type, as PosProductTypesXtab does for a point of
// sale. The relation uses YieldNumber and Segment together because this pair identifies the parent
// row in YieldSegmentXtab. A product type may appear under several segments of the same yield.
#define QV_TABLE_SegmentProductTypesXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(ProductTypeNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(Segment,           ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(YieldNumber,       ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(PRODUCTTYPESXTAB_PRODUCTTYPES1, ftString, 50, L"ProductTypeNumber", L"ProductTypeNumber", L"ProductTypes", L"Text") \
    RELATION(YIELDSEGMENTXTAB1, L"YieldNumber;Segment", L"YieldNumber;Segment", L"YieldSegmentXtab")

// The key NUMBER is generated with size 2 and is called SegmentNumber or Segment in the related
// tables. Its structure is that of PointOfSales, apart from a smaller SortNumber. Text may be
// null, in which case the lookups in Customer, SegmentPointOfSaleXTab and YieldSegmentXtab have
// nothing to show.
#define QV_TABLE_Segments(COLUMN, LOOKUP, RELATION) \
    COLUMN(Description,   ftString,   50, sfVisible) \
    COLUMN(MarkAsDeleted, ftBoolean,  1,  sfVisible) \
    COLUMN(NUMBER,        ftAutoInc,  2,  sfKey) \
    COLUMN(SortNumber,    ftSmallint, 1,  sfVisible) \
    COLUMN(Text,          ftString,   30, sfVisible) \
    RELATION(CUSTOMER,               L"NUMBER", L"SegmentNumber", L"CUSTOMER") \
    RELATION(SegmentPointOfSaleXTab, L"NUMBER", L"SegmentNumber", L"SegmentPointOfSaleXTab") \
    RELATION(YieldSegmentXtab,       L"NUMBER", L"Segment",       L"YieldSegmentXtab")

// PK_SMSLog is required and not generated, so the sender has to find the next number itself.
// Message holds up to 300 characters and Text up to 1000, two separate columns. CountryCode and
// PhoneNumber are stored apart and must be put together to obtain a full number. State and
// MessageID may be null.
#define QV_TABLE_SMSLog(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryCode,     ftString,    10,   sfVisible) \
    COLUMN(DateStamp,       ftTimeStamp, 4,    sfVisible) \
    COLUMN(HotelNumber,     ftInteger,   4,    sfVisible) \
    COLUMN(Message,         ftString,    300,  sfVisible) \
    COLUMN(MessageID,       ftString,    255,  sfVisible) \
    COLUMN(NumberOfSMSSend, ftInteger,   4,    sfVisible) \
    COLUMN(PhoneNumber,     ftString,    40,   sfVisible) \
    COLUMN(PK_SMSLog,       ftInteger,   4,    sfRequired | sfKey) \
    COLUMN(State,           ftInteger,   4,    sfVisible) \
    COLUMN(Text,            ftString,    1000, sfVisible) \
    COLUMN(UserIDNumber,    ftInteger,   4,    sfVisible)

// A split rule has a short Name of 20 characters, which the lookups in Customer and
// SplitBillWaregroupXTab show, and an optional longer Text. Which ware groups it covers is stored
// in the related table. SplitBillNumber is four bytes wide, while the numbered split columns of
// reservations have two and declare no link.
#define QV_TABLE_Splitbill(COLUMN, LOOKUP, RELATION) \
    COLUMN(MarkAsDeleted,   ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(Name,            ftString,  20, sfRequired | sfVisible) \
    COLUMN(SortNumber,      ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(SplitBillNumber, ftAutoInc, 4,  sfKey) \
    COLUMN(Text,            ftString,  50, sfVisible) \
    RELATION(CUSTOMER,               L"SplitBillNumber", L"SplitBillNumber", L"CUSTOMER") \
    RELATION(SplitBillWaregroupXTab, L"SplitBillNumber", L"SplitBillNumber", L"SplitBillWaregroupXTab")

// Lists the ware groups moved by a split rule and says in GuestType to whom they go. GuestType is
// required but outside the key, so a ware group can have one target per rule. The local name
// WaregroupNumber differs in case from WareGroupNumber in the target table.
#define QV_TABLE_SplitBillWaregroupXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(GuestType,       ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(SplitBillNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(WaregroupNumber, ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(SPLITBILLWAREGROUPXTAB_SPLITBILL, ftString, 20, L"SplitBillNumber", L"SplitBillNumber", L"SPLITBILL",  L"Name") \
    LOOKUP(WAREGROUPS,                       ftString, 30, L"WaregroupNumber", L"WareGroupNumber", L"WareGroups", L"Text")

// Notes a sales lead in time. Two required timestamps stand side by side, RealDateTime and
// SystemDateTime, since the date of the system can differ from the clock; a report must choose one
// and keep to it. The reservation is named by reference and guest number without a link, and the
// same reservation may have several entries.
#define QV_TABLE_StatisticLeads(COLUMN, LOOKUP, RELATION) \
    COLUMN(GuestNumber,      ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(NumberOfRooms,    ftSmallint,  2, sfVisible) \
    COLUMN(Pax,              ftSmallint,  2, sfVisible) \
    COLUMN(RealDateTime,     ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(ReferenceNumber,  ftInteger,   4, sfRequired | sfVisible) \
    COLUMN(StatisticLeadsId, ftAutoInc,   4, sfKey) \
    COLUMN(SystemDateTime,   ftTimeStamp, 8, sfRequired | sfVisible) \
    COLUMN(Type,             ftSmallint,  1, sfRequired | sfVisible)

// The name is written in lower case here and as Stock in the relation of StockWareXTab. Deletion
// is recorded by time and user in MarkAsDeleted and DeletedUserIDNumber, and both are null for a
// stock in use. CurrentStock is a float, so quantities may have fractions and should not be
// compared for exact equality. LastBuyPrice is an integer here but ftFMTBcd in Ware.
#define QV_TABLE_stock(COLUMN, LOOKUP, RELATION) \
    COLUMN(Avanceprocent,       ftFloat,     8,  sfVisible) \
    COLUMN(CurrentStock,        ftFloat,     8,  sfVisible) \
    COLUMN(DeletedUserIDNumber, ftInteger,   4,  sfVisible) \
    COLUMN(Description,         ftString,    50, sfVisible) \
    COLUMN(LastBuyPrice,        ftInteger,   4,  sfVisible) \
    COLUMN(Location,            ftString,    50, sfVisible) \
    COLUMN(MarkAsDeleted,       ftTimeStamp, 8,  sfVisible) \
    COLUMN(NumberToBuy,         ftInteger,   4,  sfVisible) \
    COLUMN(OrderAgainLevel,     ftInteger,   4,  sfVisible) \
    COLUMN(SortNumber,          ftInteger,   4,  sfVisible) \
    COLUMN(StockName,           ftString,    50, sfVisible) \
    COLUMN(StockNumber,         ftAutoInc,   4,  sfKey) \
    RELATION(StockWareXTab, L"StockNumber", L"StockNumber", L"StockWareXTab")

// Names a unit of measure; Ware stores its generated Id as FK_StockUnitId without a declared link.
// Name and ExportNumber may be null. A unit in use should not be removed without checking that
// column.
#define QV_TABLE_StockUnit(COLUMN, LOOKUP, RELATION) \
    COLUMN(ExportNumber, ftInteger, 4,   sfVisible) \
    COLUMN(Id,           ftAutoInc, 4,   sfKey) \
    COLUMN(Name,         ftString,  100, sfVisible) \
    COLUMN(SortNumber,   ftInteger, 4,   sfVisible)

// StockDepartment is a single character of text in the key, so it matches the letter
// DepartmentNumber of a department and not the numeric PK_Department. The same ware can be in the
// same stock for several departments. The ware is shown by name, the stock is reached by the
// relation.
#define QV_TABLE_StockWareXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(StockDepartment, ftString,  1, sfRequired | sfKey) \
    COLUMN(StockNumber,     ftInteger, 4, sfRequired | sfKey) \
    COLUMN(WareNumber,      ftInteger, 4, sfRequired | sfKey) \
    RELATION(STOCKWAREXTAB_STOCK, L"StockNumber", L"StockNumber", L"Stock") \
    LOOKUP(WAREXTAB_WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename")

// NUMBER is supplied by the program. TurnOverGroups refers to it through SummaryAccount, which is
// optional, so groups without a summary account do not appear below any row. TEXT may be null.
#define QV_TABLE_SummaryAccounts(COLUMN, LOOKUP, RELATION) \
    COLUMN(NUMBER, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(TEXT,   ftString,  50, sfVisible) \
    RELATION(TurnOverGroups, L"NUMBER", L"SummaryAccount", L"TurnOverGroups")

// Holds the date the system works with, as 8-character text, under a small number as key. That
// date is separate from the clock of the machine. SYSTEMDATE may be null, so a reader has to cope
// with a row without a date.
#define QV_TABLE_System(COLUMN, LOOKUP, RELATION) \
    COLUMN(NUMBER,     ftSmallint, 1, sfRequired | sfKey) \
    COLUMN(SYSTEMDATE, ftString,   8, sfVisible)

// TableTypeNumber is matched with ConferenceRoomTypeNumber, because table types are kept as
// conference room types. The department is stored twice: the number in the key, and the
// one-character DepartmentNumber as an optional extra. Only the number is certain to be present,
// so it should be used for joins.
#define QV_TABLE_TableTypeDepXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(DepartmentNumber,    ftString,   1, sfVisible) \
    COLUMN(FK_DepartmentNumber, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(TableTypeNumber,     ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(CONFERENCEROOMTYPES, ftString, 50, L"TableTypeNumber", L"ConferenceRoomTypeNumber", L"CONFERENCEROOMTYPES", L"Text")

// A template belongs to a hotel and optionally to a country, and the country serves to choose the
// language. Blob holds the content and is not visible. Name, at size 50, is shown by the template
// lookups of GiftTokenType and PrinterTypeTemplateXtab, though it may be null. TemplateGroup and
// TemplateType are optional numbers. Attachment stores a TemplateNumber too, two bytes wide and
// without a link.
#define QV_TABLE_Templates(COLUMN, LOOKUP, RELATION) \
    COLUMN(Blob,           ftBlob,     16, sfNone) \
    COLUMN(CountryNumber,  ftInteger,  4,  sfNone) \
    COLUMN(HotelNumber,    ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(Name,           ftString,   50, sfVisible) \
    COLUMN(TemplateGroup,  ftSmallint, 2,  sfVisible) \
    COLUMN(TemplateNumber, ftAutoInc,  4,  sfKey) \
    COLUMN(TemplateType,   ftSmallint, 2,  sfVisible) \
    COLUMN(UserCreated,    ftInteger,  4,  sfVisible) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName") \
    RELATION(GiftTokenType,           L"TemplateNumber;TemplateNumber;TemplateNumber", L"FK_CardTemplate;FK_TemplateNumber;FK_TemplateNumberPrint", L"GiftTokenType") \
    RELATION(PrinterTypeTemplateXtab, L"TemplateNumber",                               L"TemplateNumber",                                           L"PrinterTypeTemplateXtab")

// Describes a workstation. NightAuditRunning is required, while Connected and the flags for
// terminating are optional, so null has to count as not set. TerminateOnce and TerminateAll
// together with TerminateMessage let a program be asked to end from outside through the table. The
// cash box is optional and shown by name. Printers are assigned per terminal through
// PrinterSetupXTab, whose rows have to go with the terminal.
#define QV_TABLE_Terminals(COLUMN, LOOKUP, RELATION) \
    COLUMN(Connected,                                  ftBoolean,   1,   sfVisible) \
    COLUMN(CreditCardTerminalAddress,                  ftString,    21,  sfVisible) \
    COLUMN(CreditCardTerminalLastSuccessfulNightAudit, ftTimeStamp, 4,   sfVisible) \
    COLUMN(FK_CashBox,                                 ftInteger,   4,   sfNone) \
    COLUMN(KeyPuncherNumber,                           ftString,    15,  sfVisible) \
    COLUMN(Location,                                   ftString,    30,  sfVisible) \
    COLUMN(Name,                                       ftString,    30,  sfRequired | sfVisible) \
    COLUMN(NightAuditRunning,                          ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(TerminalNumber,                             ftAutoInc,   4,   sfKey) \
    COLUMN(TerminateAll,                               ftBoolean,   1,   sfVisible) \
    COLUMN(TerminateMessage,                           ftString,    255, sfVisible) \
    COLUMN(TerminateOnce,                              ftBoolean,   1,   sfVisible) \
    LOOKUP(CASHBOX, ftString, 50, L"FK_CashBox", L"PK_CashBox", L"CashBox", L"Name") \
    RELATION(PrinterSetupXTab, L"TerminalNumber", L"TerminalNumber", L"PrinterSetupXTab")

// Date and time of login and logout are split: the date is a timestamp, the time a text of 5
// characters, and both parts are needed to compute a duration. Logout is null while a session is
// open. A session that ends after midnight has different dates, so subtracting the times alone
// would give a negative result.
#define QV_TABLE_TimeRegistration(COLUMN, LOOKUP, RELATION) \
    COLUMN(LoginDate,    ftTimeStamp, 8,  sfVisible) \
    COLUMN(LoginTime,    ftString,    5,  sfVisible) \
    COLUMN(LogoutDate,   ftTimeStamp, 8,  sfVisible) \
    COLUMN(LogoutTime,   ftString,    5,  sfVisible) \
    COLUMN(Module,       ftInteger,   4,  sfVisible) \
    COLUMN(Note,         ftMemo,      16, sfVisible) \
    COLUMN(SessionId,    ftAutoInc,   4,  sfKey) \
    COLUMN(UserIdNumber, ftInteger,   4,  sfVisible)

// A person has one title per country, which stands for the language: user 8 may have one text for
// country 1 and another for country 2. Title may be null. Both key columns are shown by name
// through their lookups.
#define QV_TABLE_Titles(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryNumber, ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Title,         ftString,  40, sfVisible) \
    COLUMN(UserIdNumber,  ftInteger, 4,  sfRequired | sfKey) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName") \
    LOOKUP(PERSONEL,  ftString, 50, L"UserIdNumber",  L"UserIDNumber",  L"PERSONEL",  L"LastName")

// Holds the favourite wares of a department within a ware group. The generated PK_LinkNumber is
// the key, so the list does not prevent the same ware from being entered twice. Department, group
// and ware are required and hidden, and the three lookups show their names. The group is stored
// here in addition to the group of the ware itself, and the two can differ.
#define QV_TABLE_TopWareList(COLUMN, LOOKUP, RELATION) \
    COLUMN(Color,              ftInteger,  4, sfVisible) \
    COLUMN(FK_Department,      ftSmallint, 2, sfRequired) \
    COLUMN(FK_WareGroupNumber, ftInteger,  4, sfRequired) \
    COLUMN(PK_LinkNumber,      ftAutoInc,  4, sfKey) \
    COLUMN(SortNumber,         ftInteger,  4, sfRequired | sfVisible) \
    COLUMN(WareNumber,         ftInteger,  4, sfRequired) \
    LOOKUP(DEPARTMENTS,   ftString, 50, L"FK_Department",      L"PK_Department",   L"DEPARTMENTS", L"Name") \
    LOOKUP(WARELIST_WARE, ftString, 50, L"WareNumber",         L"WareNumber",      L"Ware",        L"Warename") \
    LOOKUP(WAREGROUPS,    ftString, 30, L"FK_WareGroupNumber", L"WareGroupNumber", L"WareGroups",  L"Text")

// The transaction number is key and link at once, so a deleted transaction has one note at most.
// Time and cancellation code are required, the note text is not. NoteRequired in CancellationCodes
// says whether a text is expected, but nothing in this table enforces it.
#define QV_TABLE_TransactionDeleteNote(COLUMN, LOOKUP, RELATION) \
    COLUMN(DateStamp,                 ftTimeStamp, 8,  sfRequired | sfVisible) \
    COLUMN(FK_CancellationCodeNumber, ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(FK_TransactionNumber,      ftInteger,   4,  sfRequired | sfKey) \
    COLUMN(Note,                      ftMemo,      16, sfVisible) \
    RELATION(TRANSACTIONS, L"FK_TransactionNumber", L"TransactionNumber", L"Transactions")

// TransactionNumber alone is the key: a transaction belongs to one kitchen statement at most,
// whereas a statement may cover many transactions. Despite the suffix of its name this is not a
// many-to-many table. Note and Changed concern the single transaction and exist in
// KitchenStatement for the whole statement as well.
#define QV_TABLE_TransactionKitchenStatementXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(Changed,                ftBoolean, 1,   sfVisible) \
    COLUMN(KitchenStatementNumber, ftInteger, 4,   sfRequired) \
    COLUMN(Note,                   ftString,  256, sfVisible) \
    COLUMN(TransactionNumber,      ftInteger, 4,   sfRequired | sfKey) \
    RELATION(KITCHENSTATEMENTXTAB_KITCHENSTATEMENT, L"KitchenStatementNumber", L"KitchenStatementNumber", L"KitchenStatement") \
    RELATION(TRANSACTIONS,                          L"TransactionNumber",      L"TransactionNumber",      L"Transactions")

// A transaction posts a ware to a folio in a department of a hotel. The generated
// TransactionNumber is the key; GlobalTransactionNumber and OriginalGlobalTransactionNumber are
// further required numbers outside it. FolioNumber is required but has no link. PriceOverwrite is
// a required float, and VATValue is stored with the posting, so a later change in the rates does
// not alter it. A move or deletion is marked by MovedDeleted and MovedFolioNr, which sums have to
// consider. DateStamp, RealDateTimeforTransaction and the optional OriginalDate are three
// different times.
#define QV_TABLE_Transactions(COLUMN, LOOKUP, RELATION) \
    COLUMN(AccountNumber,                   ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(AutoReceivedPayment,             ftBoolean,   1,   sfVisible) \
    COLUMN(ChargedWithCard,                 ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(CurrencyNumber,                  ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(DateStamp,                       ftTimeStamp, 8,   sfRequired | sfVisible) \
    COLUMN(Debit,                           ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(DepositfollowupNumber,           ftInteger,   4,   sfVisible) \
    COLUMN(ExchangeRateOverwrite,           ftFloat,     8,   sfVisible) \
    COLUMN(FK_DepartmentNumber,             ftSmallint,  2,   sfRequired) \
    COLUMN(FolioNumber,                     ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(GlobalTransactionNumber,         ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(GuestNumber,                     ftSmallint,  2,   sfVisible) \
    COLUMN(HotelCustomerNumber,             ftInteger,   4,   sfRequired) \
    COLUMN(InvoiceBillNumber,               ftInteger,   4,   sfVisible) \
    COLUMN(MovedDeleted,                    ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(MovedFolioNr,                    ftInteger,   4,   sfVisible) \
    COLUMN(Note,                            ftString,    50,  sfVisible) \
    COLUMN(OriginalDate,                    ftTimeStamp, 8,   sfVisible) \
    COLUMN(OriginalGlobalTransactionNumber, ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(PackageNumber,                   ftInteger,   4,   sfVisible) \
    COLUMN(PAXadult,                        ftSmallint,  2,   sfVisible) \
    COLUMN(PAXchild1,                       ftSmallint,  2,   sfVisible) \
    COLUMN(PAXchild2,                       ftSmallint,  2,   sfVisible) \
    COLUMN(Payment,                         ftSmallint,  1,   sfRequired | sfVisible) \
    COLUMN(Pieces,                          ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(PriceOverwrite,                  ftFloat,     8,   sfRequired | sfVisible) \
    COLUMN(ProductNumber,                   ftInteger,   4,   sfVisible) \
    COLUMN(ProductWareLinkNumber,           ftInteger,   4,   sfVisible) \
    COLUMN(RealDateTimeforTransaction,      ftTimeStamp, 8,   sfRequired | sfVisible) \
    COLUMN(ShowOnBillFlag,                  ftBoolean,   1,   sfRequired | sfVisible) \
    COLUMN(TextOverwrite,                   ftString,    100, sfRequired | sfVisible) \
    COLUMN(TransactionNumber,               ftAutoInc,   4,   sfKey) \
    COLUMN(UserIDNumber,                    ftInteger,   4,   sfRequired | sfVisible) \
    COLUMN(VATValue,                        ftFMTBcd,    4,   sfVisible) \
    COLUMN(WareNumber,                      ftInteger,   4,   sfRequired) \
    RELATION(CUSTOMER,                        L"HotelCustomerNumber", L"CustomerNumber",       L"CUSTOMER") \
    LOOKUP(DEPARTMENTS,  ftString, 50, L"FK_DepartmentNumber", L"PK_Department", L"DEPARTMENTS", L"Name") \
    LOOKUP(WARERELATION, ftString, 50, L"WareNumber",          L"WareNumber",    L"Ware",        L"Warename") \
    RELATION(TransactionDeleteNote,           L"TransactionNumber",   L"FK_TransactionNumber", L"TransactionDeleteNote") \
    RELATION(TransactionKitchenStatementXTab, L"TransactionNumber",   L"TransactionNumber",    L"TransactionKitchenStatementXTab") \
    RELATION(TransactionsRelation,            L"TransactionNumber",   L"FK_TransactionNumber", L"TransactionsRelation")

// Ties a transaction to a cash box. Transactions has no cash box column of its own, so this table
// is the way from a posting to the box, and postings without a row have none recorded. Both
// columns are the key; the box is shown by name and the transaction is reached by the relation.
#define QV_TABLE_TransactionsRelation(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_CashBox,           ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_TransactionNumber, ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(CASHBOX, ftString, 50, L"FK_CashBox", L"PK_CashBox", L"CashBox", L"Name") \
    RELATION(TRANSACTIONSRELATION_TRANSACTIONS, L"FK_TransactionNumber", L"TransactionNumber", L"Transactions")

// Texts for different kinds of object share one table: Type says which kind, and ObjectNumber is
// the number within that kind. Product 5 and ware 5 would differ by Type alone, so a condition
// without it mixes them. CountryNumber chooses the language. For lack of a single target no link
// is declared.
#define QV_TABLE_Translation(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryNumber, ftInteger,  4,    sfRequired | sfKey) \
    COLUMN(Description1,  ftString,   1000, sfVisible) \
    COLUMN(Description2,  ftString,   1000, sfVisible) \
    COLUMN(Name,          ftString,   100,  sfVisible) \
    COLUMN(ObjectNumber,  ftInteger,  4,    sfRequired | sfKey) \
    COLUMN(Type,          ftSmallint, 1,    sfRequired | sfKey)

// Groups accounts for reporting and optionally assigns the group to a summary account. Accounts
// stores the number as TurnOverGroupNumber, but no link is declared for that. The relation pairs
// SummaryAccount with NUMBER, while this table's own key is called NUMBER as well.
#define QV_TABLE_TurnOverGroups(COLUMN, LOOKUP, RELATION) \
    COLUMN(HotelNumber,    ftInteger, 4,  sfVisible) \
    COLUMN(Name,           ftString,  50, sfVisible) \
    COLUMN(NUMBER,         ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(SummaryAccount, ftInteger, 4,  sfNone) \
    RELATION(SUMMARYACCOUNTS, L"SummaryAccount", L"NUMBER", L"SUMMARYACCOUNTS")

// A list of named numbers arranged by type: Type_PK is the generated key, and Type_FK an optional
// reference without a declared target. Number is required but not flagged as key, so the same
// number may stand for different names under different types.
#define QV_TABLE_TypeNoName(COLUMN, LOOKUP, RELATION) \
    COLUMN(Name,    ftString,   50, sfRequired | sfVisible) \
    COLUMN(Number,  ftSmallint, 2,  sfRequired | sfVisible) \
    COLUMN(Type_FK, ftInteger,  4,  sfVisible) \
    COLUMN(Type_PK, ftAutoInc,  4,  sfKey)

// Stores the state of a window or grid for a user as a blob that is not visible. Name and user are
// required, but the key is generated, so several rows for the same name and user are possible;
// code that saves a setting should look for an existing row before it inserts one.
#define QV_TABLE_UISetting(COLUMN, LOOKUP, RELATION) \
    COLUMN(ID,           ftAutoInc,  4,  sfKey) \
    COLUMN(Name,         ftString,   50, sfRequired | sfVisible) \
    COLUMN(Setting,      ftBlob,     16, sfNone) \
    COLUMN(Type,         ftSmallint, 2,  sfVisible) \
    COLUMN(UserIdNumber, ftInteger,  4,  sfRequired | sfVisible)

// Most names are in capitals, with GuestNumber as the exception, and the key is called NUMBER.
// LINK is an integer without a declared target; what it refers to depends on the entry's type, and
// PRIMARYTYPE and SUBTYPE are both optional. Date and time are separate texts of 8 and 5
// characters, so sorting by time of entry needs both columns.
#define QV_TABLE_UniversalLog(COLUMN, LOOKUP, RELATION) \
    COLUMN(ATEXT,       ftString,   100, sfVisible) \
    COLUMN(ATTACHMENT,  ftString,   128, sfVisible) \
    COLUMN(DATESTAMP,   ftString,   8,   sfVisible) \
    COLUMN(DESCRIPTION, ftString,   50,  sfVisible) \
    COLUMN(GuestNumber, ftInteger,  4,   sfVisible) \
    COLUMN(LINK,        ftInteger,  4,   sfVisible) \
    COLUMN(NUMBER,      ftAutoInc,  4,   sfKey) \
    COLUMN(PRIMARYTYPE, ftSmallint, 1,   sfVisible) \
    COLUMN(SUBTYPE,     ftSmallint, 1,   sfVisible) \
    COLUMN(TIME,        ftString,   5,   sfVisible) \
    COLUMN(USERID,      ftString,   20,  sfVisible)

// Value is the rate and is what the lookup in Customer shows, as a float of size 8; this is why
// that lookup is not a text like its neighbours. Value may be null. The country is optional and
// shown by name. Changing a rate here changes what is shown for customers at once, while
// transactions keep their own VATValue.
#define QV_TABLE_VatValue(COLUMN, LOOKUP, RELATION) \
    COLUMN(CountryNumber,  ftInteger, 4,  sfNone) \
    COLUMN(Description,    ftString,  50, sfVisible) \
    COLUMN(Text,           ftString,  50, sfRequired | sfVisible) \
    COLUMN(Value,          ftFloat,   8,  sfVisible) \
    COLUMN(VatValueNumber, ftAutoInc, 4,  sfKey) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName") \
    RELATION(CUSTOMER, L"VatValueNumber", L"VatValueNumber", L"CUSTOMER")

// Goods, services, menus and means of payment are all wares. Payment types are therefore referred
// to from Departments, Invoices, Reservations and ReservationAddress by this number under other
// column names. ACCOUNTS1 shows the balance account, ACCOUNTS the result account. MenuWareXTab is
// linked twice, for the ware as menu and as part of one. The column is WareName, yet lookups ask
// for Warename, so names must be compared without case. MarkAsDeleted is a timestamp, null while
// in use. WareGroupNumber is required, hence the group comes first.
#define QV_TABLE_Ware(COLUMN, LOOKUP, RELATION) \
    COLUMN(AddonValue,                  ftFloat,     8,  sfVisible) \
    COLUMN(AllowFilterQuorvelOnline,    ftBoolean,   1,  sfVisible) \
    COLUMN(AllowZeroPrice,              ftBoolean,   1,  sfVisible) \
    COLUMN(Arrangement,                 ftBoolean,   1,  sfRequired | sfVisible) \
    COLUMN(Avanceprocent,               ftFloat,     8,  sfVisible) \
    COLUMN(BalanceAccountNumber,        ftInteger,   4,  sfNone) \
    COLUMN(BarcodeNumber,               ftString,    50, sfVisible) \
    COLUMN(BonusPointsMinus,            ftFMTBcd,    4,  sfRequired | sfVisible) \
    COLUMN(BonusPointsPlus,             ftFMTBcd,    4,  sfRequired | sfVisible) \
    COLUMN(BookTimeInMinutes,           ftSmallint,  1,  sfVisible) \
    COLUMN(CanBeDeleted,                ftBoolean,   1,  sfRequired | sfVisible) \
    COLUMN(CarResCategoryCode,          ftString,    50, sfVisible) \
    COLUMN(ClothingColor,               ftString,    50, sfVisible) \
    COLUMN(ClothingLine,                ftString,    50, sfVisible) \
    COLUMN(ClothingModel,               ftString,    50, sfVisible) \
    COLUMN(ClothingSize,                ftString,    50, sfVisible) \
    COLUMN(Color,                       ftInteger,   4,  sfVisible) \
    COLUMN(CountryNumber,               ftInteger,   4,  sfVisible) \
    COLUMN(CurrentStock,                ftFloat,     8,  sfVisible) \
    COLUMN(CustomerNumber,              ftInteger,   4,  sfNone) \
    COLUMN(DefaultArrangementTime,      ftTimeStamp, 8,  sfVisible) \
    COLUMN(DiscountValue,               ftFloat,     8,  sfVisible) \
    COLUMN(ExternAccount,               ftString,    12, sfVisible) \
    COLUMN(ExternalWareNumber,          ftString,    50, sfVisible) \
    COLUMN(FK_GiftTokenTypeId,          ftInteger,   4,  sfVisible) \
    COLUMN(FK_StockUnitId,              ftInteger,   4,  sfVisible) \
    COLUMN(InterfaceNumber,             ftInteger,   4,  sfVisible) \
    COLUMN(LastBuyPrice,                ftFMTBcd,    4,  sfVisible) \
    COLUMN(ManualDiscount,              ftBoolean,   1,  sfRequired | sfVisible) \
    COLUMN(MarkAsDeleted,               ftTimeStamp, 8,  sfVisible) \
    COLUMN(MaxBookTimesPerDay,          ftSmallint,  1,  sfVisible) \
    COLUMN(MaxNumberOfBookings,         ftSmallint,  1,  sfVisible) \
    COLUMN(MaxNumberOfPaxBooked,        ftSmallint,  2,  sfVisible) \
    COLUMN(MenuWare,                    ftBoolean,   1,  sfVisible) \
    COLUMN(Note,                        ftMemo,      16, sfVisible) \
    COLUMN(NumberOfDecimals,            ftSmallint,  1,  sfVisible) \
    COLUMN(NumberToBuy,                 ftInteger,   4,  sfVisible) \
    COLUMN(OnlineCardType,              ftInteger,   4,  sfVisible) \
    COLUMN(OrderAgainLevel,             ftInteger,   4,  sfVisible) \
    COLUMN(Payment,                     ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(PaymentBalanceAccountNumber, ftInteger,   4,  sfVisible) \
    COLUMN(PLUNumber,                   ftString,    15, sfVisible) \
    COLUMN(PostForfait,                 ftBoolean,   1,  sfVisible) \
    COLUMN(Price,                       ftFMTBcd,    4,  sfVisible) \
    COLUMN(PriceInPercent,              ftBoolean,   1,  sfVisible) \
    COLUMN(PricePerTimeEnabled,         ftBoolean,   1,  sfVisible) \
    COLUMN(PrinterNumber,               ftInteger,   4,  sfVisible) \
    COLUMN(PrintZeroPrice,              ftBoolean,   1,  sfVisible) \
    COLUMN(PriorityNumber,              ftSmallint,  2,  sfVisible) \
    COLUMN(ProductNumber,               ftInteger,   4,  sfVisible) \
    COLUMN(Quantity,                    ftFloat,     8,  sfVisible) \
    COLUMN(ReservationDiscount,         ftBoolean,   1,  sfRequired | sfVisible) \
    COLUMN(RestaurantTerminalNumber,    ftInteger,   4,  sfVisible) \
    COLUMN(ResultAccountNumber,         ftInteger,   4,  sfNone) \
    COLUMN(SMSAccountNumber,            ftInteger,   4,  sfVisible) \
    COLUMN(SMSDepartmentNumber,         ftSmallint,  2,  sfVisible) \
    COLUMN(SortNumber,                  ftInteger,   4,  sfRequired | sfVisible) \
    COLUMN(StockAccountNumber,          ftInteger,   4,  sfVisible) \
    COLUMN(Type,                        ftSmallint,  2,  sfRequired | sfVisible) \
    COLUMN(Units,                       ftString,    15, sfVisible) \
    COLUMN(WareFactor,                  ftFloat,     8,  sfVisible) \
    COLUMN(WareGroupNumber,             ftInteger,   4,  sfRequired) \
    COLUMN(WareLinkNumber,              ftSmallint,  1,  sfVisible) \
    COLUMN(WareName,                    ftString,    50, sfRequired | sfVisible) \
    COLUMN(WareNumber,                  ftAutoInc,   4,  sfKey) \
    LOOKUP(ACCOUNTS1,  ftString, 50, L"BalanceAccountNumber", L"AccountNumber",   L"Accounts",   L"AccountText") \
    LOOKUP(ACCOUNTS,   ftString, 50, L"ResultAccountNumber",  L"AccountNumber",   L"Accounts",   L"AccountText") \
    RELATION(CUSTOMER,                 L"CustomerNumber", L"CustomerNumber",        L"CUSTOMER") \
    LOOKUP(WAREGROUPS, ftString, 30, L"WareGroupNumber",      L"WareGroupNumber", L"WareGroups", L"Text") \
    RELATION(ArrangementLines,         L"WareNumber",     L"WareNumber",            L"ArrangementLines") \
    RELATION(CreditCardTypeWareXTab,   L"WareNumber",     L"WareNumber",            L"CreditCardTypeWareXTab") \
    RELATION(DEPARTMENTS,              L"WareNumber",     L"DefaultPayment",        L"DEPARTMENTS") \
    RELATION(Invoices,                 L"WareNumber",     L"PaymentTypeWareNumber", L"Invoices") \
    RELATION(MenuWareXTabMenuNumber,   L"WareNumber",     L"MenuNumber",            L"MenuWareXTab") \
    RELATION(MenuWareXTabWareNumber,   L"WareNumber",     L"WareNumber",            L"MenuWareXTab") \
    RELATION(OnlineBookTypeWareXTab,   L"WareNumber",     L"WareNumber",            L"OnlineBookTypeWareXTab") \
    RELATION(PacketItem_NEW,           L"WareNumber",     L"WareNumber",            L"PacketItem_NEW") \
    RELATION(RecurringPatternWareXTab, L"WareNumber",     L"FK_WareNumber",         L"RecurringPatternWareXTab") \
    RELATION(RESERVATIONADDRESS,       L"WareNumber",     L"PaymentTypeWareNumber", L"RESERVATIONADDRESS") \
    RELATION(RESERVATIONS,             L"WareNumber",     L"METHODOFPAYMENT",       L"RESERVATIONS") \
    RELATION(StockWareXTab,            L"WareNumber",     L"WareNumber",            L"StockWareXTab") \
    RELATION(TopWareList,              L"WareNumber",     L"WareNumber",            L"TopWareList") \
    RELATION(Transactions,             L"WareNumber",     L"WareNumber",            L"Transactions") \
    RELATION(WareBillSortTypesXTab,    L"WareNumber",     L"WareNumber",            L"WareBillSortTypesXTab") \
    RELATION(WareDaily,                L"WareNumber",     L"WareNumber",            L"WareDaily") \
    RELATION(WareDepartmentsXtab,      L"WareNumber",     L"WareNumber",            L"WareDepartmentsXtab") \
    RELATION(WarePrinterXtab,          L"WareNumber",     L"WareNumber",            L"WarePrinterXtab")

// Says how a ware is arranged on a bill of a given type, per SortTypeNumber. Order and period are
// optional references, and their columns start with FK without an underscore. TextOverwrite is a
// flag here, while columns of that name in PacketItem_New and Transactions hold text; the text
// itself is in Text. Bill type and ware are shown by name.
#define QV_TABLE_WareBillSortTypesXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillTypeNumber,   ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(FKBillSortOrder,  ftInteger, 4,  sfNone) \
    COLUMN(FKBillSortPeriod, ftInteger, 4,  sfNone) \
    COLUMN(OrderNumber,      ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(SortTypeNumber,   ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(Text,             ftString,  50, sfVisible) \
    COLUMN(TextOverwrite,    ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(WareNumber,       ftInteger, 4,  sfRequired | sfKey) \
    RELATION(BILLSORTORDER,  L"FKBillSortOrder",  L"BillSortOrderNumber",  L"BillSortOrder") \
    RELATION(BILLSORTPERIOD, L"FKBillSortPeriod", L"BillSortPeriodNumber", L"BillSortPeriod") \
    LOOKUP(BILLTYPES,                  ftString, 30, L"BillTypeNumber", L"BillTypeNumber", L"BillTypes", L"Text") \
    LOOKUP(WAREBILLSORTTYPESXTAB_WARE, ftString, 50, L"WareNumber",     L"WareNumber",     L"Ware",      L"Warename")

// Offers a ware in a department. Type is in the key, so a ware can be tied to the same department
// in more than one way, and a query without Type may list it twice. SortNumber is the position and
// may be null. The department lookup matches the numeric PK_Department.
#define QV_TABLE_WareDepartmentsXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Department, ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(SortNumber,    ftInteger,  4, sfVisible) \
    COLUMN(Type,          ftInteger,  4, sfRequired | sfKey) \
    COLUMN(WareNumber,    ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(DEPARTMENTSXTAB_DEPARTMENTS, ftString, 50, L"FK_Department", L"PK_Department", L"DEPARTMENTS", L"Name") \
    LOOKUP(WAREDEPARTMENTSXTAB_WARE,    ftString, 50, L"WareNumber",    L"WareNumber",    L"Ware",        L"Warename")

// The same arrangement of bills as in WareBillSortTypesXTab, but for whole ware groups. Here
// SortTypeNumber is required without being in the key, so a group has a single row per bill type,
// where a ware may have several. Group is an optional number of its own and not the ware group,
// which is WaregroupNumber. A bill has to combine both tables.
#define QV_TABLE_WareGroupBillSortTypesXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(BillTypeNumber,   ftInteger, 4,  sfRequired | sfKey) \
    COLUMN(FKBillSortOrder,  ftInteger, 4,  sfNone) \
    COLUMN(FKBillSortPeriod, ftInteger, 4,  sfNone) \
    COLUMN(Group,            ftInteger, 4,  sfVisible) \
    COLUMN(OrderNumber,      ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(SortTypeNumber,   ftInteger, 4,  sfRequired | sfVisible) \
    COLUMN(Text,             ftString,  50, sfVisible) \
    COLUMN(TextOverwrite,    ftBoolean, 1,  sfRequired | sfVisible) \
    COLUMN(WaregroupNumber,  ftInteger, 4,  sfRequired | sfKey) \
    RELATION(BILLSORTORDER,  L"FKBillSortOrder",  L"BillSortOrderNumber",  L"BillSortOrder") \
    RELATION(BILLSORTPERIOD, L"FKBillSortPeriod", L"BillSortPeriodNumber", L"BillSortPeriod") \
    LOOKUP(BILLTYPES,  ftString, 30, L"BillTypeNumber",  L"BillTypeNumber",  L"BillTypes",  L"Text") \
    LOOKUP(WAREGROUPS, ftString, 30, L"WaregroupNumber", L"WareGroupNumber", L"WareGroups", L"Text")

// Written Waregroups here and WareGroups in the lookups. Text is shown by them at size 30 and may
// be null. Payment and SortNumber are required. LinkDepartments is a text of 32 characters,
// separate from the ties in WareGroupsDepartmentsXtab, and the two are not connected by the list.
// MarkAsDeleted is text of 10 characters, unlike the timestamp in Ware. The relation to Ware lists
// the wares of the group, each of which must have one.
#define QV_TABLE_Waregroups(COLUMN, LOOKUP, RELATION) \
    COLUMN(Color,           ftInteger,  4,  sfVisible) \
    COLUMN(LinkDepartments, ftString,   32, sfVisible) \
    COLUMN(MarkAsDeleted,   ftString,   10, sfVisible) \
    COLUMN(Payment,         ftSmallint, 2,  sfRequired | sfVisible) \
    COLUMN(SortNumber,      ftInteger,  4,  sfRequired | sfVisible) \
    COLUMN(Text,            ftString,   30, sfVisible) \
    COLUMN(WareGroupNumber, ftAutoInc,  4,  sfKey) \
    COLUMN(WareType,        ftInteger,  4,  sfVisible) \
    RELATION(SplitBillWaregroupXTab,     L"WareGroupNumber", L"WaregroupNumber",    L"SplitBillWaregroupXTab") \
    RELATION(TopWareList,                L"WareGroupNumber", L"FK_WareGroupNumber", L"TopWareList") \
    RELATION(Ware,                       L"WareGroupNumber", L"WareGroupNumber",    L"Ware") \
    RELATION(WareGroupBillSortTypesXTab, L"WareGroupNumber", L"WaregroupNumber",    L"WareGroupBillSortTypesXTab") \
    RELATION(WareGroupsDepartmentsXtab,  L"WareGroupNumber", L"WareGroupNumber",    L"WareGroupsDepartmentsXtab")

// Built like WareDepartmentsXtab, with Type in the key and an optional position, but for groups
// and with two-byte integers for Type and SortNumber. A tie of the group says nothing by itself
// about a single ware, which can have its own row there.
#define QV_TABLE_WareGroupsDepartmentsXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_Department,   ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(SortNumber,      ftSmallint, 2, sfVisible) \
    COLUMN(Type,            ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(WareGroupNumber, ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(DEPARTMENTSXTAB_DEPARTMENTS,          ftString, 50, L"FK_Department",   L"PK_Department",   L"DEPARTMENTS", L"Name") \
    LOOKUP(WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS, ftString, 30, L"WareGroupNumber", L"WareGroupNumber", L"WareGroups",  L"Text")

// Allows a ware in certain halls. The hall is matched with ConferenceRoomNumber through the
// relation, whereas the ware has no link although the cross tables around it have one. Ware has no
// relation back to this table either, so a deleted ware leaves rows behind unless code removes
// them.
#define QV_TABLE_WareHallXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_HallNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_WareNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(CONFERENCEROOMS, L"FK_HallNumber", L"ConferenceRoomNumber", L"CONFERENCEROOMS")

// Sends a ware to one or more printers, such as several places of preparation. The ware is shown
// by name. Ware has a PrinterNumber column of its own, so two ways of naming a printer exist side
// by side.
#define QV_TABLE_WarePrinterXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(PrinterNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(WareNumber,    ftInteger, 4, sfRequired | sfKey) \
    RELATION(PRINTERS, L"PrinterNumber", L"PrinterNumber", L"Printers") \
    LOOKUP(WAREPRINTERXTAB_WARE, ftString, 50, L"WareNumber", L"WareNumber", L"Ware", L"Warename")

// Limits or assigns wares to room types, one row per pair, without links. A check that starts from
// a room has to read its RoomTypeNumber first, while WareRoomXTab names rooms directly.
#define QV_TABLE_WareRoomTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_RoomTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_WareNumber,     ftInteger, 4, sfRequired | sfKey)

// Assigns wares to single rooms. FK_RoomNumber is the internal key of Rooms and not the Number
// shown to people, so input of a room has to be translated before it is stored or searched here.
#define QV_TABLE_WareRoomXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_RoomNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_WareNumber, ftInteger, 4, sfRequired | sfKey)

// Lists the weekdays of a ware, one row per day, so a ware available on five days has five rows.
// Which day counts as the first is not stated in the table, and the code that writes it and the
// code that reads it have to agree. The name is written in lower case and has to be matched that
// way in identifiers.
#define QV_TABLE_wareweekdayxtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_WareNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(WeekDayNumber, ftSmallint, 1, sfRequired | sfKey)

// A filter for offers: days before arrival, length of stay, rooms available, prices and weekdays
// of arrival. Limits are optional, so null means no limit and must not be read as zero. The seven
// arrival flags may be null here, while those in Products are required. The rule is refined by the
// related tables per room type, product type, segment and point of sale. YieldSubTypeInsale has
// the yield number as its whole key, so that relation gives one row at most.
#define QV_TABLE_Yield(COLUMN, LOOKUP, RELATION) \
    COLUMN(ArrivalFriday,     ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalMonday,     ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalSaturday,   ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalSunday,     ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalThursday,   ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalTuesday,    ftBoolean,  1,    sfVisible) \
    COLUMN(ArrivalWednesday,  ftBoolean,  1,    sfVisible) \
    COLUMN(BedsNote,          ftString,   1600, sfVisible) \
    COLUMN(DaysBeforeArrival, ftSmallint, 2,    sfRequired | sfVisible) \
    COLUMN(FilterColor,       ftString,   20,   sfRequired | sfVisible) \
    COLUMN(FilterName,        ftString,   50,   sfRequired | sfVisible) \
    COLUMN(FilterType,        ftSmallint, 2,    sfRequired | sfVisible) \
    COLUMN(FilterTypeNumber,  ftSmallint, 1,    sfVisible) \
    COLUMN(FontColor,         ftInteger,  4,    sfVisible) \
    COLUMN(MatchDayColor,     ftSmallint, 2,    sfVisible) \
    COLUMN(MaxDays,           ftSmallint, 2,    sfVisible) \
    COLUMN(MaxRoomsAvail,     ftSmallint, 2,    sfVisible) \
    COLUMN(MinDays,           ftSmallint, 2,    sfVisible) \
    COLUMN(MinPricePerDay,    ftFMTBcd,   4,    sfVisible) \
    COLUMN(MinRoomsAvail,     ftSmallint, 2,    sfVisible) \
    COLUMN(MinStayPrice,      ftFMTBcd,   4,    sfVisible) \
    COLUMN(OverDrive,         ftSmallint, 2,    sfVisible) \
    COLUMN(RateType,          ftSmallint, 2,    sfVisible) \
    COLUMN(SalesNote,         ftString,   255,  sfVisible) \
    COLUMN(TimePeriod,        ftSmallint, 2,    sfVisible) \
    COLUMN(WholeWeeks,        ftBoolean,  1,    sfVisible) \
    COLUMN(YieldNumber,       ftInteger,  4,    sfRequired | sfKey) \
    RELATION(YIELDSUBTYPEINSALE1,      L"YieldNumber", L"YieldNumber", L"YieldSubTypeInsale") \
    RELATION(YieldOnlineRoomTypesXTab, L"YieldNumber", L"YieldNumber", L"YieldOnlineRoomTypesXTab") \
    RELATION(YieldPointOfSalesXtab,    L"YieldNumber", L"YieldNumber", L"YieldPointOfSalesXtab") \
    RELATION(YieldProductTypeXtab,     L"YieldNumber", L"YieldNumber", L"YieldProductTypeXtab") \
    RELATION(YieldRoomTypeXtab,        L"YieldNumber", L"YieldNumber", L"YieldRoomTypeXtab") \
    RELATION(YieldSegmentXtab,         L"YieldNumber", L"YieldNumber", L"YieldSegmentXtab")

// Applies a yield rule to an online book type with a minimum of available units and a maximum per
// reservation. Both limits may be null. The columns have the FK_ prefix, unlike those of the other
// yield tables, and no link is declared, so Yield has no relation back to it.
#define QV_TABLE_YieldOnlineBookTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(FK_OnlineBookTypeNumber, ftInteger, 4, sfRequired | sfKey) \
    COLUMN(FK_YieldNumber,          ftInteger, 4, sfRequired | sfKey) \
    COLUMN(MaxUnitsReservation,     ftInteger, 4, sfVisible) \
    COLUMN(MinAvailableUnits,       ftInteger, 4, sfVisible)

// One row of minimum prices per yield rule, since FK_Yield is the whole key. The last digit is the
// number of guests and, for children, the digit before it the child group: Child23 belongs to
// group 2 and position 3, not to a number 23. The numbering runs from 1 to 9 in each series. An
// amount may be null where no minimum is set.
#define QV_TABLE_YieldOnlineRoomMinimumPrice(COLUMN, LOOKUP, RELATION) \
    COLUMN(Adult1,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult2,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult3,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult4,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult5,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult6,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult7,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult8,   ftCurrency, 4, sfVisible) \
    COLUMN(Adult9,   ftCurrency, 4, sfVisible) \
    COLUMN(Child11,  ftCurrency, 4, sfVisible) \
    COLUMN(Child12,  ftCurrency, 4, sfVisible) \
    COLUMN(Child13,  ftCurrency, 4, sfVisible) \
    COLUMN(Child14,  ftCurrency, 4, sfVisible) \
    COLUMN(Child15,  ftCurrency, 4, sfVisible) \
    COLUMN(Child16,  ftCurrency, 4, sfVisible) \
    COLUMN(Child17,  ftCurrency, 4, sfVisible) \
    COLUMN(Child18,  ftCurrency, 4, sfVisible) \
    COLUMN(Child19,  ftCurrency, 4, sfVisible) \
    COLUMN(Child21,  ftCurrency, 4, sfVisible) \
    COLUMN(Child22,  ftCurrency, 4, sfVisible) \
    COLUMN(Child23,  ftCurrency, 4, sfVisible) \
    COLUMN(Child24,  ftCurrency, 4, sfVisible) \
    COLUMN(Child25,  ftCurrency, 4, sfVisible) \
    COLUMN(Child26,  ftCurrency, 4, sfVisible) \
    COLUMN(Child27,  ftCurrency, 4, sfVisible) \
    COLUMN(Child28,  ftCurrency, 4, sfVisible) \
    COLUMN(Child29,  ftCurrency, 4, sfVisible) \
    COLUMN(FK_Yield, ftInteger,  4, sfRequired | sfKey)

// Applies a yield rule to an online room type; MaxRooms is required, so a limit has to be entered
// for the pair. The colours are held in nine numbered columns and may be null. The yield is shown
// by its FilterName at size 50, and the room type is reached by the relation.
#define QV_TABLE_YieldOnlineRoomTypesXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(MaxRooms,             ftSmallint, 2, sfRequired | sfVisible) \
    COLUMN(OnlineRoomTypeNumber, ftInteger,  4, sfRequired | sfKey) \
    COLUMN(YieldNumber,          ftInteger,  4, sfRequired | sfKey) \
    COLUMN(YieldProductColor1,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor2,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor3,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor4,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor5,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor6,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor7,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor8,   ftInteger,  4, sfVisible) \
    COLUMN(YieldProductColor9,   ftInteger,  4, sfVisible) \
    RELATION(ONLINEROOMTYPESXTAB_ONLINEROOMTYPES, L"OnlineRoomTypeNumber", L"OnlineRoomTypeNumber", L"OnlineRoomTypes") \
    LOOKUP(YIELDONLINEROOMTYPESXTAB_YIELD, ftString, 50, L"YieldNumber", L"YieldNumber", L"Yield", L"FilterName")

// Gives a point of sale its own number of rooms and price under a yield rule. POS and YieldNumber
// together form the key, and the last relation passes both on to the product types below. Removing
// a row here should take those product types with it. POS itself has no link to PointOfSales.
#define QV_TABLE_YieldPointOfSalesXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocatedRooms, ftInteger,  4, sfVisible) \
    COLUMN(POS,            ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(SalesPrice,     ftFMTBcd,   4, sfVisible) \
    COLUMN(YieldNumber,    ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(YIELDPOINTOFSALESXTAB_YIELD, ftString, 50, L"YieldNumber", L"YieldNumber", L"Yield", L"FilterName") \
    RELATION(PosProductTypesXtab, L"YieldNumber;POS", L"YieldNumber;POS", L"PosProductTypesXtab")

// The same division by product type: ProductType is matched with ProductTypeNumber and shown by
// its Text. Rooms and price may be null. Unlike the point of sale and segment variants it has no
// further level below it.
#define QV_TABLE_YieldProductTypeXTab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocatedRooms, ftInteger,  4, sfVisible) \
    COLUMN(ProductType,    ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(SalesPrice,     ftFMTBcd,   4, sfVisible) \
    COLUMN(YieldNumber,    ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(PRODUCTTYPES,               ftString, 50, L"ProductType", L"ProductTypeNumber", L"ProductTypes", L"Text") \
    LOOKUP(YIELDPRODUCTTYPEXTAB_YIELD, ftString, 50, L"YieldNumber", L"YieldNumber",       L"Yield",        L"FilterName")

// Divides a yield rule by room type and may name a type for upgrades. ROOMTYPES_ROOMTYPES shows
// the booked RoomType and ROOMTYPES the UpgradeRoomType, which the names do not reveal. The
// upgrade is optional and outside the key, so a room type has one upgrade per rule. Both lookups
// show the short Type of 10 characters.
#define QV_TABLE_YieldRoomTypeXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocatedRooms,  ftInteger, 4, sfVisible) \
    COLUMN(RoomType,        ftInteger, 4, sfRequired | sfKey) \
    COLUMN(SalesPrice,      ftFMTBcd,  4, sfVisible) \
    COLUMN(UpgradeRoomType, ftInteger, 4, sfNone) \
    COLUMN(YieldNumber,     ftInteger, 4, sfRequired | sfKey) \
    LOOKUP(ROOMTYPES_ROOMTYPES,     ftString, 10, L"RoomType",        L"RoomTypeNumber", L"ROOMTYPES", L"Type") \
    LOOKUP(ROOMTYPES,               ftString, 10, L"UpgradeRoomType", L"RoomTypeNumber", L"ROOMTYPES", L"Type") \
    LOOKUP(YIELDROOMTYPEXTAB_YIELD, ftString, 50, L"YieldNumber",     L"YieldNumber",    L"Yield",     L"FilterName")

// Divides a yield rule by segment, with rooms and price that may be null. The segment is shown by
// the Text of the Segments row whose NUMBER equals it. The relation below uses YieldNumber and
// Segment in the same order on both sides and finds the product types for just this segment.
#define QV_TABLE_YieldSegmentXtab(COLUMN, LOOKUP, RELATION) \
    COLUMN(AllocatedRooms, ftInteger,  4, sfVisible) \
    COLUMN(SalesPrice,     ftFMTBcd,   4, sfVisible) \
    COLUMN(Segment,        ftSmallint, 2, sfRequired | sfKey) \
    COLUMN(YieldNumber,    ftInteger,  4, sfRequired | sfKey) \
    LOOKUP(SEGMENTS_SEGMENTS,      ftString, 30, L"Segment",     L"NUMBER",      L"SEGMENTS", L"Text") \
    LOOKUP(YIELDSEGMENTXTAB_YIELD, ftString, 50, L"YieldNumber", L"YieldNumber", L"Yield",    L"FilterName") \
    RELATION(SegmentProductTypesXtab, L"YieldNumber;Segment", L"YieldNumber;Segment", L"SegmentProductTypesXtab")

// Thirty prices and thirty points in time belong together by number: Price7 goes with TimePoint7.
// Name order puts Price10 to Price19 before Price2, so Price2 is the twelfth column and not the
// second; code must find a pair by name and not by position. Price1 is a float of size 8, the
// other prices are ftFMTBcd of size 4, so a loop cannot assume one type. A step that is not used
// is null. YieldNumber is the whole key.
#define QV_TABLE_YieldSubTypeInsale(COLUMN, LOOKUP, RELATION) \
    COLUMN(Price1,      ftFloat,   8, sfVisible) \
    COLUMN(Price10,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price11,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price12,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price13,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price14,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price15,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price16,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price17,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price18,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price19,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price2,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price20,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price21,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price22,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price23,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price24,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price25,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price26,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price27,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price28,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price29,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price3,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price30,     ftFMTBcd,  4, sfVisible) \
    COLUMN(Price4,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price5,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price6,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price7,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price8,      ftFMTBcd,  4, sfVisible) \
    COLUMN(Price9,      ftFMTBcd,  4, sfVisible) \
    COLUMN(TimePoint1,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint10, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint11, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint12, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint13, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint14, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint15, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint16, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint17, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint18, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint19, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint2,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint20, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint21, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint22, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint23, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint24, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint25, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint26, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint27, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint28, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint29, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint3,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint30, ftInteger, 4, sfVisible) \
    COLUMN(TimePoint4,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint5,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint6,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint7,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint8,  ftInteger, 4, sfVisible) \
    COLUMN(TimePoint9,  ftInteger, 4, sfVisible) \
    COLUMN(YieldNumber, ftInteger, 4, sfRequired | sfKey) \
    RELATION(Yield, L"YieldNumber", L"YieldNumber", L"Yield")

// Pairs a post code with a city and optionally a country. The code is not the key, so the same
// code may occur with several cities or countries, and a search by code must expect more than one
// row or none. ZipCode and CityName may be null. Personel stores the generated ZipCodeNumber
// without a link.
#define QV_TABLE_ZipCodes(COLUMN, LOOKUP, RELATION) \
    COLUMN(CityName,      ftString,  50, sfVisible) \
    COLUMN(CountryNumber, ftInteger, 4,  sfNone) \
    COLUMN(ZipCode,       ftString,  10, sfVisible) \
    COLUMN(ZipCodeNumber, ftAutoInc, 4,  sfKey) \
    LOOKUP(COUNTRIES, ftString, 30, L"CountryNumber", L"CountryNumber", L"Countries", L"CountryName")

// A reader passes in a macro, and that macro is expanded once for each name, usually by pasting
// the name onto QV_TABLE_ to reach the columns. The spelling must therefore equal the suffix of
// the table macro exactly: stock, mistable and BILLTYPES are right as they stand. A table macro
// without an entry here compiles but is left out of the schema. Sorting ignores case and puts the
// underscore before letters, so HotelSetup_DefaultValues comes before HotelSetupLog. Each row but
// the last needs its backslash.
#define QV_SCHEMA_TABLES(TABLE) \
    TABLE(AccountDaily) \
    TABLE(AccountDepartmentXtab) \
    TABLE(AccountGiftTokenTypeXTab) \
    TABLE(AccountGroups) \
    TABLE(Accounts) \
    TABLE(AdditionalSalesFromTurnover) \
    TABLE(AllocationProfile) \
    TABLE(AllotmentLines) \
    TABLE(AllotmentPOSxtab) \
    TABLE(Allotments) \
    TABLE(AllotmentSegXTab) \
    TABLE(AreaFunctions) \
    TABLE(ArrangementLineDepartmentXTab) \
    TABLE(ArrangementLines) \
    TABLE(ArrangementMenuXTab) \
    TABLE(ArrangementReservationConferenceLineXtab) \
    TABLE(ArrangementReservationsXtab) \
    TABLE(ArrangementRoomXtab) \
    TABLE(Attachment) \
    TABLE(Audit_Log_Data) \
    TABLE(Audit_Log_Transactions) \
    TABLE(Availability) \
    TABLE(BillCardInfo) \
    TABLE(BillSortOrder) \
    TABLE(BillSortPeriod) \
    TABLE(BillSortTypes) \
    TABLE(BILLTYPES) \
    TABLE(BonusPointsManual) \
    TABLE(BudgetMonth) \
    TABLE(CalenderNotes) \
    TABLE(CampaignCodes) \
    TABLE(CampaignCodesDiscount) \
    TABLE(CampaignCodesHotel) \
    TABLE(CanceledBillNumbers) \
    TABLE(CancellationCodes) \
    TABLE(Card) \
    TABLE(CardTemplate) \
    TABLE(CardType) \
    TABLE(CardTypeTemplateXTab) \
    TABLE(CardTypeXTab) \
    TABLE(CarResJourneyList) \
    TABLE(CarResReservationXtab) \
    TABLE(CashBox) \
    TABLE(CashBoxGrandTotal) \
    TABLE(CashBoxPersonelXTab) \
    TABLE(Category) \
    TABLE(CategoryCollection) \
    TABLE(CategoryCollectionCustomerXTab) \
    TABLE(CategoryCollectionXTabCustomer) \
    TABLE(CategoryGroup) \
    TABLE(CategoryGroupPersonnelXTab) \
    TABLE(CategoryGroupType) \
    TABLE(CategoryGroupXTabCustomer) \
    TABLE(CategoryXTabCategoryGroup) \
    TABLE(CategoryXTabCustomer) \
    TABLE(ChainRoomTypes) \
    TABLE(CheckItem) \
    TABLE(CleaningStations) \
    TABLE(ConferenceRooms) \
    TABLE(ConferenceRoomsCategoryGroupXtab) \
    TABLE(ConferenceRoomsCategoryXtab) \
    TABLE(ConferenceroomSetup) \
    TABLE(ConferenceRoomSubTypeRoomsEXTab) \
    TABLE(ConferenceroomSubtypes) \
    TABLE(ConferenceroomsXTab) \
    TABLE(ConferenceroomTables) \
    TABLE(ConferenceRoomTypes) \
    TABLE(Countries) \
    TABLE(CountriesISOcode) \
    TABLE(CountryGroups) \
    TABLE(CreditCardType) \
    TABLE(CreditCardTypeWareXTab) \
    TABLE(Currency) \
    TABLE(CurrencyRate) \
    TABLE(Customer) \
    TABLE(CustomerAttachmentXTab) \
    TABLE(CustomerAttentions) \
    TABLE(CustomerAttentionsXTab) \
    TABLE(CustomerAttentionTurnover) \
    TABLE(CustomerCardXTab) \
    TABLE(CustomerFieldsPerHotel) \
    TABLE(CustomerGeographic) \
    TABLE(CustomerLinks) \
    TABLE(CustomerOrdreBook) \
    TABLE(CustomerOTA) \
    TABLE(CustomerPayTV) \
    TABLE(CustomerProductCatGroupXtab) \
    TABLE(CustomerXTABFollowUP) \
    TABLE(Departments) \
    TABLE(ErrorLog) \
    TABLE(FolioBillXTab) \
    TABLE(FolioCardXTab) \
    TABLE(FolioRestResTableChairsXTab) \
    TABLE(Folios) \
    TABLE(FollowUp) \
    TABLE(FollowupCategoryGroupXTab) \
    TABLE(FollowupCategoryXTab) \
    TABLE(FollowupDepartmentXtab) \
    TABLE(FollowupFollowupXTab) \
    TABLE(FollowupRoomsXtab) \
    TABLE(ForecastDaily) \
    TABLE(Geographic) \
    TABLE(GiftToken) \
    TABLE(GiftTokenCardXtab) \
    TABLE(GiftTokenExpire) \
    TABLE(GiftTokenGiftTokenTypeXTab) \
    TABLE(GiftTokenType) \
    TABLE(GTB_Hall) \
    TABLE(GTB_Image) \
    TABLE(GTB_Plans) \
    TABLE(GTB_PlanSeatXTab) \
    TABLE(GTB_PlanTableXTab) \
    TABLE(GTB_Table) \
    TABLE(GTB_TableTemplate) \
    TABLE(GuestTypes) \
    TABLE(HotelSetup) \
    TABLE(HotelSetup_DefaultValues) \
    TABLE(HotelSetupLog) \
    TABLE(HotelSetupValue) \
    TABLE(HotelSetupValueXTab) \
    TABLE(IdentityFields) \
    TABLE(InetCustomer) \
    TABLE(Invoices) \
    TABLE(KitchenNote) \
    TABLE(KitchenStatement) \
    TABLE(LockedReservations) \
    TABLE(LogQuorvel) \
    TABLE(Mailscanner) \
    TABLE(MenuWareXtab) \
    TABLE(Misbudget) \
    TABLE(mistable) \
    TABLE(NoteContents) \
    TABLE(NoteHeadline) \
    TABLE(Notes) \
    TABLE(ObjectHotelXTab) \
    TABLE(OnlineBookType) \
    TABLE(OnlineBookTypeHallXTab) \
    TABLE(OnlineBookTypeProductXTab) \
    TABLE(OnlineBookTypeWareXTab) \
    TABLE(OnlineBookTypeXTab) \
    TABLE(OnlineReservationStatus) \
    TABLE(OnlineRoomTypes) \
    TABLE(OnlineRoomTypesImagesXTab) \
    TABLE(OnlineRoomTypesTranslated) \
    TABLE(OnlineWareDelivery) \
    TABLE(OTARequestor) \
    TABLE(Packet) \
    TABLE(PacketCalculation) \
    TABLE(PacketItem_New) \
    TABLE(PacketItem_NewDepartmentXTab) \
    TABLE(PacketItem_NewRoomTypeXTab) \
    TABLE(PaperTraySetup) \
    TABLE(PensionTypes) \
    TABLE(PersonalFollowUpXTab) \
    TABLE(Personel) \
    TABLE(PersonelAccess) \
    TABLE(PersonelDepartmentsXtab) \
    TABLE(PersonnelCalendar) \
    TABLE(PersonnelCardXTab) \
    TABLE(PersonnelLogin) \
    TABLE(PersonnelLogInfo) \
    TABLE(PointOfSales) \
    TABLE(PosProductTypesXtab) \
    TABLE(Printers) \
    TABLE(PrinterSetupXTab) \
    TABLE(PrinterTypes) \
    TABLE(PrinterTypeTemplateXtab) \
    TABLE(ProductDescription) \
    TABLE(ProductExtended) \
    TABLE(ProductGroup) \
    TABLE(ProductPayTV) \
    TABLE(ProductPOSXtab) \
    TABLE(ProductPrice) \
    TABLE(ProductProductGroupXtab) \
    TABLE(Products) \
    TABLE(ProductsCategoryGroupXtab) \
    TABLE(ProductsCategoryXtab) \
    TABLE(ProductSegmentsXTab) \
    TABLE(ProductsImagesXTab) \
    TABLE(ProductsProductsXTab) \
    TABLE(ProductSubTypes) \
    TABLE(ProductTypes) \
    TABLE(ProductWareXtab) \
    TABLE(ProjectCodes) \
    TABLE(PurposeCodes) \
    TABLE(RecentlyUsedObjects) \
    TABLE(RecurringPattern) \
    TABLE(RecurringPatternSpecified) \
    TABLE(RecurringPatternWareXTab) \
    TABLE(RecurringRule) \
    TABLE(RecurringRuleRecurringRuleXTab) \
    TABLE(ReportAutomation) \
    TABLE(ReportAutomationCustomerXTab) \
    TABLE(ReportAutomationFTPSetting) \
    TABLE(ReportAutomationLog) \
    TABLE(ReservationAddress) \
    TABLE(ReservationAddressXTab) \
    TABLE(ReservationAttachmentXTab) \
    TABLE(ReservationCardXTab) \
    TABLE(ReservationCheckList) \
    TABLE(ReservationConferenceLine) \
    TABLE(ReservationFollowUpXTab) \
    TABLE(ReservationMain) \
    TABLE(ReservationMeetingXTab) \
    TABLE(ReservationNotes) \
    TABLE(ReservationReservationXtab) \
    TABLE(ReservationRoomline) \
    TABLE(ReservationRoomLinePayTV) \
    TABLE(ReservationRoomLineXTab) \
    TABLE(Reservations) \
    TABLE(RestaurantReservations) \
    TABLE(RestaurantTableChairs) \
    TABLE(RoomAllocationProfileXTab) \
    TABLE(RoomBookingStatus) \
    TABLE(RoomBookingStatusYield) \
    TABLE(RoomMeterEXt) \
    TABLE(RoomMeters) \
    TABLE(RoomRoomSubTypeXTab) \
    TABLE(Rooms) \
    TABLE(RoomsSideHouse) \
    TABLE(RoomSubTypes) \
    TABLE(RoomTypes) \
    TABLE(RoomXTab) \
    TABLE(Rules) \
    TABLE(RulesSetting) \
    TABLE(SalesChannelExtraFields) \
    TABLE(Schedule) \
    TABLE(Seating) \
    TABLE(Sectors) \
    TABLE(SegmentPointOfSaleXTab) \
    TABLE(SegmentProductTypesXtab) \
    TABLE(Segments) \
    TABLE(SMSLog) \
    TABLE(Splitbill) \
    TABLE(SplitBillWaregroupXTab) \
    TABLE(StatisticLeads) \
    TABLE(stock) \
    TABLE(StockUnit) \
    TABLE(StockWareXTab) \
    TABLE(SummaryAccounts) \
    TABLE(System) \
    TABLE(TableTypeDepXtab) \
    TABLE(Templates) \
    TABLE(Terminals) \
    TABLE(TimeRegistration) \
    TABLE(Titles) \
    TABLE(TopWareList) \
    TABLE(TransactionDeleteNote) \
    TABLE(TransactionKitchenStatementXTab) \
    TABLE(Transactions) \
    TABLE(TransactionsRelation) \
    TABLE(Translation) \
    TABLE(TurnOverGroups) \
    TABLE(TypeNoName) \
    TABLE(UISetting) \
    TABLE(UniversalLog) \
    TABLE(VatValue) \
    TABLE(Ware) \
    TABLE(WareBillSortTypesXTab) \
    TABLE(WareDepartmentsXtab) \
    TABLE(WareGroupBillSortTypesXTab) \
    TABLE(Waregroups) \
    TABLE(WareGroupsDepartmentsXtab) \
    TABLE(WareHallXTab) \
    TABLE(WarePrinterXtab) \
    TABLE(WareRoomTypeXTab) \
    TABLE(WareRoomXTab) \
    TABLE(wareweekdayxtab) \
    TABLE(Yield) \
    TABLE(YieldOnlineBookTypeXTab) \
    TABLE(YieldOnlineRoomMinimumPrice) \
    TABLE(YieldOnlineRoomTypesXTab) \
    TABLE(YieldPointOfSalesXtab) \
    TABLE(YieldProductTypeXTab) \
    TABLE(YieldRoomTypeXtab) \
    TABLE(YieldSegmentXtab) \
    TABLE(YieldSubTypeInsale) \
    TABLE(ZipCodes)
// clang-format on
