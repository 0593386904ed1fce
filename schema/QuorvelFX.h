// The schema of the suite's database: one table-definition class per table, each holding one
// attribute per column, lookup and relation, and the schema object that creates and holds them all.
// Code names tables and columns through the schema: SchemaDef->Customer()->CustomerNumber().
#pragma once

// The Windows headers define TEXT and Yield as function-like macros, which would swallow the
// entries NoteHeadline()->TEXT(), SummaryAccounts()->TEXT() and YieldSubTypeInsale()->Yield()
// and the table SchemaDef->Yield(). They are read here first, so that their include guards keep
// them from defining the two macros again wherever they are included later, and the macros are
// removed. A file that uses the schema writes wide literals as L"...", not TEXT("...").
#include <windows.h>
#undef TEXT
#undef Yield

#include "DataClasses.h"

// AccountDaily: 8 columns, 1 lookup.
class TAccountDailyDef : public TTableDef {
public:
    explicit TAccountDailyDef(bool AOwnsObjects);

    const String& AccountNumber() const { return FAccountNumber; }
    const String& AmountCredit() const { return FAmountCredit; }
    const String& AmountDebit() const { return FAmountDebit; }
    const String& Date() const { return FDate; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& TurnOverCredit() const { return FTurnOverCredit; }
    const String& TurnOverDebit() const { return FTurnOverDebit; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }

private:
    String FAccountNumber{L"AccountNumber"};
    String FAmountCredit{L"AmountCredit"};
    String FAmountDebit{L"AmountDebit"};
    String FDate{L"Date"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FTurnOverCredit{L"TurnOverCredit"};
    String FTurnOverDebit{L"TurnOverDebit"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
};

// AccountDepartmentXtab: 2 columns.
class TAccountDepartmentXtabDef : public TTableDef {
public:
    explicit TAccountDepartmentXtabDef(bool AOwnsObjects);

    const String& AccountNumber() const { return FAccountNumber; }
    const String& FK_Department() const { return FFK_Department; }

private:
    String FAccountNumber{L"AccountNumber"};
    String FFK_Department{L"FK_Department"};
};

// AccountGiftTokenTypeXTab: 2 columns, 1 lookup, 1 relation.
class TAccountGiftTokenTypeXTabDef : public TTableDef {
public:
    explicit TAccountGiftTokenTypeXTabDef(bool AOwnsObjects);

    const String& FK_AccountNumber() const { return FFK_AccountNumber; }
    const String& FK_GiftTokenTypeId() const { return FFK_GiftTokenTypeId; }
    const String& ACCOUNTSREL() const { return FACCOUNTSREL; }
    const String& GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL() const { return FGIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL; }

private:
    String FFK_AccountNumber{L"FK_AccountNumber"};
    String FFK_GiftTokenTypeId{L"FK_GiftTokenTypeId"};
    String FACCOUNTSREL{L"ACCOUNTSREL"};
    String FGIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL{L"GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL"};
};

// AccountGroups: 4 columns.
class TAccountGroupsDef : public TTableDef {
public:
    explicit TAccountGroupsDef(bool AOwnsObjects);

    const String& AccountGroupNumber() const { return FAccountGroupNumber; }
    const String& GroupName() const { return FGroupName; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }

private:
    String FAccountGroupNumber{L"AccountGroupNumber"};
    String FGroupName{L"GroupName"};
    String FGroupNumber{L"GroupNumber"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
};

// Accounts: 17 columns, 3 relations.
class TAccountsDef : public TTableDef {
public:
    explicit TAccountsDef(bool AOwnsObjects);

    const String& AccountArt() const { return FAccountArt; }
    const String& AccountGroupNumber() const { return FAccountGroupNumber; }
    const String& AccountNumber() const { return FAccountNumber; }
    const String& AccountText() const { return FAccountText; }
    const String& AccountType() const { return FAccountType; }
    const String& Balance() const { return FBalance; }
    const String& Code() const { return FCode; }
    const String& DFRB() const { return FDFRB; }
    const String& ExportAccountNumber() const { return FExportAccountNumber; }
    const String& ExportAccountSummarized() const { return FExportAccountSummarized; }
    const String& ExportDepartmentNumber() const { return FExportDepartmentNumber; }
    const String& ExportProjectCodeNumber() const { return FExportProjectCodeNumber; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& TurnOverGroupNumber() const { return FTurnOverGroupNumber; }
    const String& VAT() const { return FVAT; }
    const String& VatAccountNumber() const { return FVatAccountNumber; }
    const String& VATValueNumber() const { return FVATValueNumber; }
    const String& AccountGiftTokenTypeXTab() const { return FAccountGiftTokenTypeXTab; }
    const String& WareBalanceAccountNumber() const { return FWareBalanceAccountNumber; }
    const String& Ware() const { return FWare; }

private:
    String FAccountArt{L"AccountArt"};
    String FAccountGroupNumber{L"AccountGroupNumber"};
    String FAccountNumber{L"AccountNumber"};
    String FAccountText{L"AccountText"};
    String FAccountType{L"AccountType"};
    String FBalance{L"Balance"};
    String FCode{L"Code"};
    String FDFRB{L"DFRB"};
    String FExportAccountNumber{L"ExportAccountNumber"};
    String FExportAccountSummarized{L"ExportAccountSummarized"};
    String FExportDepartmentNumber{L"ExportDepartmentNumber"};
    String FExportProjectCodeNumber{L"ExportProjectCodeNumber"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FTurnOverGroupNumber{L"TurnOverGroupNumber"};
    String FVAT{L"VAT"};
    String FVatAccountNumber{L"VatAccountNumber"};
    String FVATValueNumber{L"VATValueNumber"};
    String FAccountGiftTokenTypeXTab{L"AccountGiftTokenTypeXTab"};
    String FWareBalanceAccountNumber{L"WareBalanceAccountNumber"};
    String FWare{L"Ware"};
};

// AdditionalSalesFromTurnover: 6 columns.
class TAdditionalSalesFromTurnoverDef : public TTableDef {
public:
    explicit TAdditionalSalesFromTurnoverDef(bool AOwnsObjects);

    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& Ratio() const { return FRatio; }
    const String& RatioInPercent() const { return FRatioInPercent; }
    const String& TurnoverGroup() const { return FTurnoverGroup; }
    const String& YearMonth() const { return FYearMonth; }

private:
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FRatio{L"Ratio"};
    String FRatioInPercent{L"RatioInPercent"};
    String FTurnoverGroup{L"TurnoverGroup"};
    String FYearMonth{L"YearMonth"};
};

// AllocationProfile: 7 columns, 1 relation.
class TAllocationProfileDef : public TTableDef {
public:
    explicit TAllocationProfileDef(bool AOwnsObjects);

    const String& AllocationProfileNumber() const { return FAllocationProfileNumber; }
    const String& DefaultProfile() const { return FDefaultProfile; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Shortcut() const { return FShortcut; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Type_() const { return FType; }
    const String& RoomAllocationProfileXTab() const { return FRoomAllocationProfileXTab; }

private:
    String FAllocationProfileNumber{L"AllocationProfileNumber"};
    String FDefaultProfile{L"DefaultProfile"};
    String FHotelNumber{L"HotelNumber"};
    String FShortcut{L"Shortcut"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FType{L"Type"};
    String FRoomAllocationProfileXTab{L"RoomAllocationProfileXTab"};
};

// AllotmentLines: 7 columns, 2 lookups.
class TAllotmentLinesDef : public TTableDef {
public:
    explicit TAllotmentLinesDef(bool AOwnsObjects);

    const String& AllotmentNumber() const { return FAllotmentNumber; }
    const String& AvailBeforeRelease() const { return FAvailBeforeRelease; }
    const String& Blocked() const { return FBlocked; }
    const String& DateStamp() const { return FDateStamp; }
    const String& InitialCount() const { return FInitialCount; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& TotalChange() const { return FTotalChange; }
    const String& ALLOTMENTS() const { return FALLOTMENTS; }
    const String& ROOMTYPES() const { return FROOMTYPES; }

private:
    String FAllotmentNumber{L"AllotmentNumber"};
    String FAvailBeforeRelease{L"AvailBeforeRelease"};
    String FBlocked{L"Blocked"};
    String FDateStamp{L"DateStamp"};
    String FInitialCount{L"InitialCount"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FTotalChange{L"TotalChange"};
    String FALLOTMENTS{L"ALLOTMENTS"};
    String FROOMTYPES{L"ROOMTYPES"};
};

// AllotmentPOSxtab: 2 columns.
class TAllotmentPOSxtabDef : public TTableDef {
public:
    explicit TAllotmentPOSxtabDef(bool AOwnsObjects);

    const String& AllotMentNumber() const { return FAllotMentNumber; }
    const String& PointOfsaleNumber() const { return FPointOfsaleNumber; }

private:
    String FAllotMentNumber{L"AllotMentNumber"};
    String FPointOfsaleNumber{L"PointOfsaleNumber"};
};

// Allotments: 8 columns, 6 relations.
class TAllotmentsDef : public TTableDef {
public:
    explicit TAllotmentsDef(bool AOwnsObjects);

    const String& AllotmentNumber() const { return FAllotmentNumber; }
    const String& Description() const { return FDescription; }
    const String& EndDate() const { return FEndDate; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Name() const { return FName; }
    const String& ReleaseDays() const { return FReleaseDays; }
    const String& StartDate() const { return FStartDate; }
    const String& AllotMentLines() const { return FAllotMentLines; }
    const String& CustomerFieldsPerHotelAllotmentNumber1() const { return FCustomerFieldsPerHotelAllotmentNumber1; }
    const String& CustomerFieldsPerHotelAllotmentNumber2() const { return FCustomerFieldsPerHotelAllotmentNumber2; }
    const String& CustomerFieldsPerHotelAllotmentNumber3() const { return FCustomerFieldsPerHotelAllotmentNumber3; }
    const String& CustomerFieldsPerHotelAllotmentNumber4() const { return FCustomerFieldsPerHotelAllotmentNumber4; }
    const String& RESERVATIONMAIN() const { return FRESERVATIONMAIN; }

private:
    String FAllotmentNumber{L"AllotmentNumber"};
    String FDescription{L"Description"};
    String FEndDate{L"EndDate"};
    String FHotelNumber{L"HotelNumber"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FName{L"Name"};
    String FReleaseDays{L"ReleaseDays"};
    String FStartDate{L"StartDate"};
    String FAllotMentLines{L"AllotMentLines"};
    String FCustomerFieldsPerHotelAllotmentNumber1{L"CustomerFieldsPerHotelAllotmentNumber1"};
    String FCustomerFieldsPerHotelAllotmentNumber2{L"CustomerFieldsPerHotelAllotmentNumber2"};
    String FCustomerFieldsPerHotelAllotmentNumber3{L"CustomerFieldsPerHotelAllotmentNumber3"};
    String FCustomerFieldsPerHotelAllotmentNumber4{L"CustomerFieldsPerHotelAllotmentNumber4"};
    String FRESERVATIONMAIN{L"RESERVATIONMAIN"};
};

// AllotmentSegXTab: 2 columns.
class TAllotmentSegXTabDef : public TTableDef {
public:
    explicit TAllotmentSegXTabDef(bool AOwnsObjects);

    const String& AllotmentNumber() const { return FAllotmentNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }

private:
    String FAllotmentNumber{L"AllotmentNumber"};
    String FSegmentNumber{L"SegmentNumber"};
};

// AreaFunctions: 4 columns.
class TAreaFunctionsDef : public TTableDef {
public:
    explicit TAreaFunctionsDef(bool AOwnsObjects);

    const String& AreaFunctionNumber() const { return FAreaFunctionNumber; }
    const String& AreaNumber() const { return FAreaNumber; }
    const String& Description() const { return FDescription; }
    const String& Name() const { return FName; }

private:
    String FAreaFunctionNumber{L"AreaFunctionNumber"};
    String FAreaNumber{L"AreaNumber"};
    String FDescription{L"Description"};
    String FName{L"Name"};
};

// ArrangementLineDepartmentXTab: 2 columns, 1 lookup, 1 relation.
class TArrangementLineDepartmentXTabDef : public TTableDef {
public:
    explicit TArrangementLineDepartmentXTabDef(bool AOwnsObjects);

    const String& FK_ArrangementLineNumber() const { return FFK_ArrangementLineNumber; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& ARRANGEMENTLINES() const { return FARRANGEMENTLINES; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }

private:
    String FFK_ArrangementLineNumber{L"FK_ArrangementLineNumber"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FARRANGEMENTLINES{L"ARRANGEMENTLINES"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
};

// ArrangementLines: 20 columns, 1 lookup, 4 relations.
class TArrangementLinesDef : public TTableDef {
public:
    explicit TArrangementLinesDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& Correction() const { return FCorrection; }
    const String& Date() const { return FDate; }
    const String& DepartureTime() const { return FDepartureTime; }
    const String& FK_ExDepartment() const { return FFK_ExDepartment; }
    const String& FK_HallLineNumber() const { return FFK_HallLineNumber; }
    const String& FK_HallNumber() const { return FFK_HallNumber; }
    const String& FK_PacketChargeDepartment() const { return FFK_PacketChargeDepartment; }
    const String& HallNumber() const { return FHallNumber; }
    const String& Note() const { return FNote; }
    const String& PacketItemNumber() const { return FPacketItemNumber; }
    const String& Pieces() const { return FPieces; }
    const String& PlaceText() const { return FPlaceText; }
    const String& Price() const { return FPrice; }
    const String& Priority() const { return FPriority; }
    const String& ReadOnly() const { return FReadOnly; }
    const String& Time() const { return FTime; }
    const String& TotalPrice() const { return FTotalPrice; }
    const String& WareNumber() const { return FWareNumber; }
    const String& WareText() const { return FWareText; }
    const String& WARE() const { return FWARE; }
    const String& ArrangementLineDepartmentXTab() const { return FArrangementLineDepartmentXTab; }
    const String& ArrangementReservationConferenceLineXtab() const { return FArrangementReservationConferenceLineXtab; }
    const String& ArrangementReservationsXtab() const { return FArrangementReservationsXtab; }
    const String& ArrangementRoomXtab() const { return FArrangementRoomXtab; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FCorrection{L"Correction"};
    String FDate{L"Date"};
    String FDepartureTime{L"DepartureTime"};
    String FFK_ExDepartment{L"FK_ExDepartment"};
    String FFK_HallLineNumber{L"FK_HallLineNumber"};
    String FFK_HallNumber{L"FK_HallNumber"};
    String FFK_PacketChargeDepartment{L"FK_PacketChargeDepartment"};
    String FHallNumber{L"HallNumber"};
    String FNote{L"Note"};
    String FPacketItemNumber{L"PacketItemNumber"};
    String FPieces{L"Pieces"};
    String FPlaceText{L"PlaceText"};
    String FPrice{L"Price"};
    String FPriority{L"Priority"};
    String FReadOnly{L"ReadOnly"};
    String FTime{L"Time"};
    String FTotalPrice{L"TotalPrice"};
    String FWareNumber{L"WareNumber"};
    String FWareText{L"WareText"};
    String FWARE{L"WARE"};
    String FArrangementLineDepartmentXTab{L"ArrangementLineDepartmentXTab"};
    String FArrangementReservationConferenceLineXtab{L"ArrangementReservationConferenceLineXtab"};
    String FArrangementReservationsXtab{L"ArrangementReservationsXtab"};
    String FArrangementRoomXtab{L"ArrangementRoomXtab"};
};

// ArrangementMenuXTab: 2 columns.
class TArrangementMenuXTabDef : public TTableDef {
public:
    explicit TArrangementMenuXTabDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& MenuArrangementLineNumber() const { return FMenuArrangementLineNumber; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FMenuArrangementLineNumber{L"MenuArrangementLineNumber"};
};

// ArrangementReservationConferenceLineXtab: 2 columns, 2 relations.
class TArrangementReservationConferenceLineXtabDef : public TTableDef {
public:
    explicit TArrangementReservationConferenceLineXtabDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& ReservationConfLineNumber() const { return FReservationConfLineNumber; }
    const String& ARRANGEMENTLINES() const { return FARRANGEMENTLINES; }
    const String& RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FReservationConfLineNumber{L"ReservationConfLineNumber"};
    String FARRANGEMENTLINES{L"ARRANGEMENTLINES"};
    String FRESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE"};
};

// ArrangementReservationsXtab: 4 columns, 1 relation.
class TArrangementReservationsXtabDef : public TTableDef {
public:
    explicit TArrangementReservationsXtabDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& PlusProductLineNumber() const { return FPlusProductLineNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ARRANGEMENTLINES() const { return FARRANGEMENTLINES; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FPlusProductLineNumber{L"PlusProductLineNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FARRANGEMENTLINES{L"ARRANGEMENTLINES"};
};

// ArrangementRoomXtab: 4 columns, 2 relations.
class TArrangementRoomXtabDef : public TTableDef {
public:
    explicit TArrangementRoomXtabDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& Linenumber() const { return FLinenumber; }
    const String& PacketItemNumber() const { return FPacketItemNumber; }
    const String& PlusProductLineNumber() const { return FPlusProductLineNumber; }
    const String& ARRANGEMENTLINES() const { return FARRANGEMENTLINES; }
    const String& PACKETITEM_NEW() const { return FPACKETITEM_NEW; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FLinenumber{L"Linenumber"};
    String FPacketItemNumber{L"PacketItemNumber"};
    String FPlusProductLineNumber{L"PlusProductLineNumber"};
    String FARRANGEMENTLINES{L"ARRANGEMENTLINES"};
    String FPACKETITEM_NEW{L"PACKETITEM_NEW"};
};

// Attachment: 9 columns, 2 relations.
class TAttachmentDef : public TTableDef {
public:
    explicit TAttachmentDef(bool AOwnsObjects);

    const String& AddressTypeNumber() const { return FAddressTypeNumber; }
    const String& AttachmentNumber() const { return FAttachmentNumber; }
    const String& Batch() const { return FBatch; }
    const String& Blob() const { return FBlob; }
    const String& DateStamp() const { return FDateStamp; }
    const String& FileGroup() const { return FFileGroup; }
    const String& Name() const { return FName; }
    const String& Readonly() const { return FReadonly; }
    const String& TemplateNumber() const { return FTemplateNumber; }
    const String& CustomerAttachmentXTab() const { return FCustomerAttachmentXTab; }
    const String& ReservationAttachmentXTab() const { return FReservationAttachmentXTab; }

private:
    String FAddressTypeNumber{L"AddressTypeNumber"};
    String FAttachmentNumber{L"AttachmentNumber"};
    String FBatch{L"Batch"};
    String FBlob{L"Blob"};
    String FDateStamp{L"DateStamp"};
    String FFileGroup{L"FileGroup"};
    String FName{L"Name"};
    String FReadonly{L"Readonly"};
    String FTemplateNumber{L"TemplateNumber"};
    String FCustomerAttachmentXTab{L"CustomerAttachmentXTab"};
    String FReservationAttachmentXTab{L"ReservationAttachmentXTab"};
};

// Audit_Log_Data: 15 columns, 1 relation.
class TAudit_Log_DataDef : public TTableDef {
public:
    explicit TAudit_Log_DataDef(bool AOwnsObjects);

    const String& Audit_Log_Data_Id() const { return FAudit_Log_Data_Id; }
    const String& Audit_Log_Transaction_Id() const { return FAudit_Log_Transaction_Id; }
    const String& Col_Name() const { return FCol_Name; }
    const String& Data_Type() const { return FData_Type; }
    const String& Key1() const { return FKey1; }
    const String& Key2() const { return FKey2; }
    const String& Key3() const { return FKey3; }
    const String& Key4() const { return FKey4; }
    const String& New_Value() const { return FNew_Value; }
    const String& New_Value_Blob() const { return FNew_Value_Blob; }
    const String& New_Value_Long() const { return FNew_Value_Long; }
    const String& Old_Value() const { return FOld_Value; }
    const String& Old_Value_Long() const { return FOld_Value_Long; }
    const String& Primary_Key() const { return FPrimary_Key; }
    const String& Primary_Key_Data() const { return FPrimary_Key_Data; }
    const String& AUDIT_LOG_TRANSACTIONSID123() const { return FAUDIT_LOG_TRANSACTIONSID123; }

private:
    String FAudit_Log_Data_Id{L"Audit_Log_Data_Id"};
    String FAudit_Log_Transaction_Id{L"Audit_Log_Transaction_Id"};
    String FCol_Name{L"Col_Name"};
    String FData_Type{L"Data_Type"};
    String FKey1{L"Key1"};
    String FKey2{L"Key2"};
    String FKey3{L"Key3"};
    String FKey4{L"Key4"};
    String FNew_Value{L"New_Value"};
    String FNew_Value_Blob{L"New_Value_Blob"};
    String FNew_Value_Long{L"New_Value_Long"};
    String FOld_Value{L"Old_Value"};
    String FOld_Value_Long{L"Old_Value_Long"};
    String FPrimary_Key{L"Primary_Key"};
    String FPrimary_Key_Data{L"Primary_Key_Data"};
    String FAUDIT_LOG_TRANSACTIONSID123{L"AUDIT_LOG_TRANSACTIONSID123"};
};

// Audit_Log_Transactions: 16 columns, 1 relation.
class TAudit_Log_TransactionsDef : public TTableDef {
public:
    explicit TAudit_Log_TransactionsDef(bool AOwnsObjects);

    const String& Affected_Rows() const { return FAffected_Rows; }
    const String& App_Name() const { return FApp_Name; }
    const String& Audit_Action_Id() const { return FAudit_Action_Id; }
    const String& Audit_Log_Transaction_Id() const { return FAudit_Log_Transaction_Id; }
    const String& Database() const { return FDatabase; }
    const String& FK_CashBox() const { return FFK_CashBox; }
    const String& FK_UserIdNumber() const { return FFK_UserIdNumber; }
    const String& Host_Name() const { return FHost_Name; }
    const String& Modified_By() const { return FModified_By; }
    const String& Modified_Date() const { return FModified_Date; }
    const String& ProgramPart() const { return FProgramPart; }
    const String& RealDateTime() const { return FRealDateTime; }
    const String& SysObj_Id() const { return FSysObj_Id; }
    const String& Table_Name() const { return FTable_Name; }
    const String& Table_Schema() const { return FTable_Schema; }
    const String& TerminalName() const { return FTerminalName; }
    const String& Audit_Log_Data() const { return FAudit_Log_Data; }

private:
    String FAffected_Rows{L"Affected_Rows"};
    String FApp_Name{L"App_Name"};
    String FAudit_Action_Id{L"Audit_Action_Id"};
    String FAudit_Log_Transaction_Id{L"Audit_Log_Transaction_Id"};
    String FDatabase{L"Database"};
    String FFK_CashBox{L"FK_CashBox"};
    String FFK_UserIdNumber{L"FK_UserIdNumber"};
    String FHost_Name{L"Host_Name"};
    String FModified_By{L"Modified_By"};
    String FModified_Date{L"Modified_Date"};
    String FProgramPart{L"ProgramPart"};
    String FRealDateTime{L"RealDateTime"};
    String FSysObj_Id{L"SysObj_Id"};
    String FTable_Name{L"Table_Name"};
    String FTable_Schema{L"Table_Schema"};
    String FTerminalName{L"TerminalName"};
    String FAudit_Log_Data{L"Audit_Log_Data"};
};

// Availability: 13 columns.
class TAvailabilityDef : public TTableDef {
public:
    explicit TAvailabilityDef(bool AOwnsObjects);

    const String& Adult() const { return FAdult; }
    const String& AllotmentRoom() const { return FAllotmentRoom; }
    const String& Children1() const { return FChildren1; }
    const String& Children2() const { return FChildren2; }
    const String& Date() const { return FDate; }
    const String& DateSales() const { return FDateSales; }
    const String& FK_PointOfSaleNumber() const { return FFK_PointOfSaleNumber; }
    const String& FK_RoomTypeNumber() const { return FFK_RoomTypeNumber; }
    const String& FK_SegmentNumber() const { return FFK_SegmentNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& PaxAllotment() const { return FPaxAllotment; }
    const String& SoldPrice() const { return FSoldPrice; }
    const String& SoldRoom() const { return FSoldRoom; }

private:
    String FAdult{L"Adult"};
    String FAllotmentRoom{L"AllotmentRoom"};
    String FChildren1{L"Children1"};
    String FChildren2{L"Children2"};
    String FDate{L"Date"};
    String FDateSales{L"DateSales"};
    String FFK_PointOfSaleNumber{L"FK_PointOfSaleNumber"};
    String FFK_RoomTypeNumber{L"FK_RoomTypeNumber"};
    String FFK_SegmentNumber{L"FK_SegmentNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FPaxAllotment{L"PaxAllotment"};
    String FSoldPrice{L"SoldPrice"};
    String FSoldRoom{L"SoldRoom"};
};

// BillCardInfo: 16 columns.
class TBillCardInfoDef : public TTableDef {
public:
    explicit TBillCardInfoDef(bool AOwnsObjects);

    const String& AccountCredit() const { return FAccountCredit; }
    const String& AccountCreditText() const { return FAccountCreditText; }
    const String& AuthorizationCode() const { return FAuthorizationCode; }
    const String& AuthorizationStatus() const { return FAuthorizationStatus; }
    const String& CardNumberCustCopy() const { return FCardNumberCustCopy; }
    const String& CardNumberHotCopy() const { return FCardNumberHotCopy; }
    const String& CardTypeText() const { return FCardTypeText; }
    const String& CashBackAmount() const { return FCashBackAmount; }
    const String& ConsumedAmount() const { return FConsumedAmount; }
    const String& ExpireDate() const { return FExpireDate; }
    const String& Extra() const { return FExtra; }
    const String& OpenTransactionNumber() const { return FOpenTransactionNumber; }
    const String& ResearchNumber() const { return FResearchNumber; }
    const String& Status() const { return FStatus; }
    const String& Tips() const { return FTips; }
    const String& TransactionNumber() const { return FTransactionNumber; }

private:
    String FAccountCredit{L"AccountCredit"};
    String FAccountCreditText{L"AccountCreditText"};
    String FAuthorizationCode{L"AuthorizationCode"};
    String FAuthorizationStatus{L"AuthorizationStatus"};
    String FCardNumberCustCopy{L"CardNumberCustCopy"};
    String FCardNumberHotCopy{L"CardNumberHotCopy"};
    String FCardTypeText{L"CardTypeText"};
    String FCashBackAmount{L"CashBackAmount"};
    String FConsumedAmount{L"ConsumedAmount"};
    String FExpireDate{L"ExpireDate"};
    String FExtra{L"Extra"};
    String FOpenTransactionNumber{L"OpenTransactionNumber"};
    String FResearchNumber{L"ResearchNumber"};
    String FStatus{L"Status"};
    String FTips{L"Tips"};
    String FTransactionNumber{L"TransactionNumber"};
};

// BillSortOrder: 2 columns, 2 relations.
class TBillSortOrderDef : public TTableDef {
public:
    explicit TBillSortOrderDef(bool AOwnsObjects);

    const String& BillSortOrderNumber() const { return FBillSortOrderNumber; }
    const String& Name() const { return FName; }
    const String& WareBillSortTypesXTab() const { return FWareBillSortTypesXTab; }
    const String& WareGroupBillSortTypesXTab() const { return FWareGroupBillSortTypesXTab; }

private:
    String FBillSortOrderNumber{L"BillSortOrderNumber"};
    String FName{L"Name"};
    String FWareBillSortTypesXTab{L"WareBillSortTypesXTab"};
    String FWareGroupBillSortTypesXTab{L"WareGroupBillSortTypesXTab"};
};

// BillSortPeriod: 2 columns, 2 relations.
class TBillSortPeriodDef : public TTableDef {
public:
    explicit TBillSortPeriodDef(bool AOwnsObjects);

    const String& BillSortPeriodNumber() const { return FBillSortPeriodNumber; }
    const String& Name() const { return FName; }
    const String& WareBillSortTypesXTab() const { return FWareBillSortTypesXTab; }
    const String& WareGroupBillSortTypesXTab() const { return FWareGroupBillSortTypesXTab; }

private:
    String FBillSortPeriodNumber{L"BillSortPeriodNumber"};
    String FName{L"Name"};
    String FWareBillSortTypesXTab{L"WareBillSortTypesXTab"};
    String FWareGroupBillSortTypesXTab{L"WareGroupBillSortTypesXTab"};
};

// BillSortTypes: 2 columns.
class TBillSortTypesDef : public TTableDef {
public:
    explicit TBillSortTypesDef(bool AOwnsObjects);

    const String& SortBy() const { return FSortBy; }
    const String& SortTypeNumber() const { return FSortTypeNumber; }

private:
    String FSortBy{L"SortBy"};
    String FSortTypeNumber{L"SortTypeNumber"};
};

// BILLTYPES: 5 columns, 2 relations.
class TBILLTYPESDef : public TTableDef {
public:
    explicit TBILLTYPESDef(bool AOwnsObjects);

    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& Description() const { return FDescription; }
    const String& OrderByDate() const { return FOrderByDate; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& WareBillSortTypesXTab() const { return FWareBillSortTypesXTab; }
    const String& WareGroupBillSortTypesXTab() const { return FWareGroupBillSortTypesXTab; }

private:
    String FBillTypeNumber{L"BillTypeNumber"};
    String FDescription{L"Description"};
    String FOrderByDate{L"OrderByDate"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FWareBillSortTypesXTab{L"WareBillSortTypesXTab"};
    String FWareGroupBillSortTypesXTab{L"WareGroupBillSortTypesXTab"};
};

// BonusPointsManual: 6 columns.
class TBonusPointsManualDef : public TTableDef {
public:
    explicit TBonusPointsManualDef(bool AOwnsObjects);

    const String& BonusPointNumber() const { return FBonusPointNumber; }
    const String& BonusPoints() const { return FBonusPoints; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& DateStamp() const { return FDateStamp; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& Text() const { return FText; }

private:
    String FBonusPointNumber{L"BonusPointNumber"};
    String FBonusPoints{L"BonusPoints"};
    String FCustomerNumber{L"CustomerNumber"};
    String FDateStamp{L"DateStamp"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FText{L"Text"};
};

// BudgetMonth: 6 columns.
class TBudgetMonthDef : public TTableDef {
public:
    explicit TBudgetMonthDef(bool AOwnsObjects);

    const String& Amount() const { return FAmount; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Month() const { return FMonth; }
    const String& TurnoverGroup() const { return FTurnoverGroup; }
    const String& Year() const { return FYear; }

private:
    String FAmount{L"Amount"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FMonth{L"Month"};
    String FTurnoverGroup{L"TurnoverGroup"};
    String FYear{L"Year"};
};

// CalenderNotes: 4 columns.
class TCalenderNotesDef : public TTableDef {
public:
    explicit TCalenderNotesDef(bool AOwnsObjects);

    const String& Note() const { return FNote; }
    const String& NoteDate() const { return FNoteDate; }
    const String& NoteNumber() const { return FNoteNumber; }
    const String& QuorvelModule() const { return FQuorvelModule; }

private:
    String FNote{L"Note"};
    String FNoteDate{L"NoteDate"};
    String FNoteNumber{L"NoteNumber"};
    String FQuorvelModule{L"QuorvelModule"};
};

// CampaignCodes: 5 columns, 2 relations.
class TCampaignCodesDef : public TTableDef {
public:
    explicit TCampaignCodesDef(bool AOwnsObjects);

    const String& FromDate() const { return FFromDate; }
    const String& Period() const { return FPeriod; }
    const String& PK_CampaignCode() const { return FPK_CampaignCode; }
    const String& Text() const { return FText; }
    const String& ToDate() const { return FToDate; }
    const String& CampaignCodesDiscount() const { return FCampaignCodesDiscount; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FFromDate{L"FromDate"};
    String FPeriod{L"Period"};
    String FPK_CampaignCode{L"PK_CampaignCode"};
    String FText{L"Text"};
    String FToDate{L"ToDate"};
    String FCampaignCodesDiscount{L"CampaignCodesDiscount"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// CampaignCodesDiscount: 4 columns, 1 relation.
class TCampaignCodesDiscountDef : public TTableDef {
public:
    explicit TCampaignCodesDiscountDef(bool AOwnsObjects);

    const String& DiscountType() const { return FDiscountType; }
    const String& FK_HotelCustomerNumber() const { return FFK_HotelCustomerNumber; }
    const String& PK_CampaignCode() const { return FPK_CampaignCode; }
    const String& Value() const { return FValue; }
    const String& CAMPAIGNCODESDISCOUNT_CAMPAIGNCODES() const { return FCAMPAIGNCODESDISCOUNT_CAMPAIGNCODES; }

private:
    String FDiscountType{L"DiscountType"};
    String FFK_HotelCustomerNumber{L"FK_HotelCustomerNumber"};
    String FPK_CampaignCode{L"PK_CampaignCode"};
    String FValue{L"Value"};
    String FCAMPAIGNCODESDISCOUNT_CAMPAIGNCODES{L"CAMPAIGNCODESDISCOUNT_CAMPAIGNCODES"};
};

// CampaignCodesHotel: 6 columns.
class TCampaignCodesHotelDef : public TTableDef {
public:
    explicit TCampaignCodesHotelDef(bool AOwnsObjects);

    const String& DiscountCustomerType() const { return FDiscountCustomerType; }
    const String& FK_AllocationProfileNumber() const { return FFK_AllocationProfileNumber; }
    const String& FK_AllotmentNumber() const { return FFK_AllotmentNumber; }
    const String& FK_HotelCustomerNumber() const { return FFK_HotelCustomerNumber; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& PK_CampaignCode() const { return FPK_CampaignCode; }

private:
    String FDiscountCustomerType{L"DiscountCustomerType"};
    String FFK_AllocationProfileNumber{L"FK_AllocationProfileNumber"};
    String FFK_AllotmentNumber{L"FK_AllotmentNumber"};
    String FFK_HotelCustomerNumber{L"FK_HotelCustomerNumber"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FPK_CampaignCode{L"PK_CampaignCode"};
};

// CanceledBillNumbers: 6 columns.
class TCanceledBillNumbersDef : public TTableDef {
public:
    explicit TCanceledBillNumbersDef(bool AOwnsObjects);

    const String& BillNumber() const { return FBillNumber; }
    const String& DateTimeStamp() const { return FDateTimeStamp; }
    const String& FkDepartment() const { return FFkDepartment; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& InvoiceNumber() const { return FInvoiceNumber; }
    const String& UserIDNumber() const { return FUserIDNumber; }

private:
    String FBillNumber{L"BillNumber"};
    String FDateTimeStamp{L"DateTimeStamp"};
    String FFkDepartment{L"FkDepartment"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FInvoiceNumber{L"InvoiceNumber"};
    String FUserIDNumber{L"UserIDNumber"};
};

// CancellationCodes: 4 columns.
class TCancellationCodesDef : public TTableDef {
public:
    explicit TCancellationCodesDef(bool AOwnsObjects);

    const String& CancellationCodeType() const { return FCancellationCodeType; }
    const String& NoteRequired() const { return FNoteRequired; }
    const String& Number() const { return FNumber; }
    const String& Text() const { return FText; }

private:
    String FCancellationCodeType{L"CancellationCodeType"};
    String FNoteRequired{L"NoteRequired"};
    String FNumber{L"Number"};
    String FText{L"Text"};
};

// Card: 3 columns, 6 relations.
class TCardDef : public TTableDef {
public:
    explicit TCardDef(bool AOwnsObjects);

    const String& CardString() const { return FCardString; }
    const String& LogNumber() const { return FLogNumber; }
    const String& PK_Card() const { return FPK_Card; }
    const String& CardTypeXTab() const { return FCardTypeXTab; }
    const String& CustomerCardXTab() const { return FCustomerCardXTab; }
    const String& FolioCardXTab() const { return FFolioCardXTab; }
    const String& GiftTokenCardXtab() const { return FGiftTokenCardXtab; }
    const String& PersonnelCardXTab() const { return FPersonnelCardXTab; }
    const String& ReservationCardXTab() const { return FReservationCardXTab; }

private:
    String FCardString{L"CardString"};
    String FLogNumber{L"LogNumber"};
    String FPK_Card{L"PK_Card"};
    String FCardTypeXTab{L"CardTypeXTab"};
    String FCustomerCardXTab{L"CustomerCardXTab"};
    String FFolioCardXTab{L"FolioCardXTab"};
    String FGiftTokenCardXtab{L"GiftTokenCardXtab"};
    String FPersonnelCardXTab{L"PersonnelCardXTab"};
    String FReservationCardXTab{L"ReservationCardXTab"};
};

// CardTemplate: 3 columns, 1 relation.
class TCardTemplateDef : public TTableDef {
public:
    explicit TCardTemplateDef(bool AOwnsObjects);

    const String& Note() const { return FNote; }
    const String& PK_CardTemplate() const { return FPK_CardTemplate; }
    const String& RegularExpression() const { return FRegularExpression; }
    const String& CardTypeTemplateXTab() const { return FCardTypeTemplateXTab; }

private:
    String FNote{L"Note"};
    String FPK_CardTemplate{L"PK_CardTemplate"};
    String FRegularExpression{L"RegularExpression"};
    String FCardTypeTemplateXTab{L"CardTypeTemplateXTab"};
};

// CardType: 5 columns, 2 relations.
class TCardTypeDef : public TTableDef {
public:
    explicit TCardTypeDef(bool AOwnsObjects);

    const String& Enabled() const { return FEnabled; }
    const String& Name() const { return FName; }
    const String& PK_CardType() const { return FPK_CardType; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Type_() const { return FType; }
    const String& CardTypeTemplateXTab() const { return FCardTypeTemplateXTab; }
    const String& CardTypeXTab() const { return FCardTypeXTab; }

private:
    String FEnabled{L"Enabled"};
    String FName{L"Name"};
    String FPK_CardType{L"PK_CardType"};
    String FSortNumber{L"SortNumber"};
    String FType{L"Type"};
    String FCardTypeTemplateXTab{L"CardTypeTemplateXTab"};
    String FCardTypeXTab{L"CardTypeXTab"};
};

// CardTypeTemplateXTab: 3 columns, 2 lookups.
class TCardTypeTemplateXTabDef : public TTableDef {
public:
    explicit TCardTypeTemplateXTabDef(bool AOwnsObjects);

    const String& FK_CardTemplate() const { return FFK_CardTemplate; }
    const String& FK_CardType() const { return FFK_CardType; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& CARDTEMPLATE() const { return FCARDTEMPLATE; }
    const String& CARDTYPETEMPLATEXTAB_CARDTYPE() const { return FCARDTYPETEMPLATEXTAB_CARDTYPE; }

private:
    String FFK_CardTemplate{L"FK_CardTemplate"};
    String FFK_CardType{L"FK_CardType"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FCARDTEMPLATE{L"CARDTEMPLATE"};
    String FCARDTYPETEMPLATEXTAB_CARDTYPE{L"CARDTYPETEMPLATEXTAB_CARDTYPE"};
};

// CardTypeXTab: 2 columns, 1 lookup, 1 relation.
class TCardTypeXTabDef : public TTableDef {
public:
    explicit TCardTypeXTabDef(bool AOwnsObjects);

    const String& FK_Card() const { return FFK_Card; }
    const String& FK_CardType() const { return FFK_CardType; }
    const String& CARDTYPEXTAB_CARD() const { return FCARDTYPEXTAB_CARD; }
    const String& CARDTYPEXTAB_CARDTYPE() const { return FCARDTYPEXTAB_CARDTYPE; }

private:
    String FFK_Card{L"FK_Card"};
    String FFK_CardType{L"FK_CardType"};
    String FCARDTYPEXTAB_CARD{L"CARDTYPEXTAB_CARD"};
    String FCARDTYPEXTAB_CARDTYPE{L"CARDTYPEXTAB_CARDTYPE"};
};

// CarResJourneyList: 6 columns.
class TCarResJourneyListDef : public TTableDef {
public:
    explicit TCarResJourneyListDef(bool AOwnsObjects);

    const String& CarResJourneyListID() const { return FCarResJourneyListID; }
    const String& NameListRequired() const { return FNameListRequired; }
    const String& PortFrom() const { return FPortFrom; }
    const String& PortNameFrom() const { return FPortNameFrom; }
    const String& PortNameTo() const { return FPortNameTo; }
    const String& PortTo() const { return FPortTo; }

private:
    String FCarResJourneyListID{L"CarResJourneyListID"};
    String FNameListRequired{L"NameListRequired"};
    String FPortFrom{L"PortFrom"};
    String FPortNameFrom{L"PortNameFrom"};
    String FPortNameTo{L"PortNameTo"};
    String FPortTo{L"PortTo"};
};

// CarResReservationXtab: 11 columns.
class TCarResReservationXtabDef : public TTableDef {
public:
    explicit TCarResReservationXtabDef(bool AOwnsObjects);

    const String& ArrangementLineNumber() const { return FArrangementLineNumber; }
    const String& CarResBookingBarCode() const { return FCarResBookingBarCode; }
    const String& CarResBookingCode() const { return FCarResBookingCode; }
    const String& CarResBookingRQXML() const { return FCarResBookingRQXML; }
    const String& CarResBookingRSXML() const { return FCarResBookingRSXML; }
    const String& CarResBookingStatus() const { return FCarResBookingStatus; }
    const String& CarResReservationID() const { return FCarResReservationID; }
    const String& CreatedTimeStamp() const { return FCreatedTimeStamp; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& UpdatedTimeStamp() const { return FUpdatedTimeStamp; }

private:
    String FArrangementLineNumber{L"ArrangementLineNumber"};
    String FCarResBookingBarCode{L"CarResBookingBarCode"};
    String FCarResBookingCode{L"CarResBookingCode"};
    String FCarResBookingRQXML{L"CarResBookingRQXML"};
    String FCarResBookingRSXML{L"CarResBookingRSXML"};
    String FCarResBookingStatus{L"CarResBookingStatus"};
    String FCarResReservationID{L"CarResReservationID"};
    String FCreatedTimeStamp{L"CreatedTimeStamp"};
    String FGuestNumber{L"GuestNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FUpdatedTimeStamp{L"UpdatedTimeStamp"};
};

// CashBox: 10 columns, 6 relations.
class TCashBoxDef : public TTableDef {
public:
    explicit TCashBoxDef(bool AOwnsObjects);

    const String& Amount() const { return FAmount; }
    const String& CashRegisterMarking() const { return FCashRegisterMarking; }
    const String& ConnectionFCU() const { return FConnectionFCU; }
    const String& Externals() const { return FExternals; }
    const String& FK_CustomerHotel() const { return FFK_CustomerHotel; }
    const String& FK_Department() const { return FFK_Department; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Name() const { return FName; }
    const String& OpenCount() const { return FOpenCount; }
    const String& PK_CashBox() const { return FPK_CashBox; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& CashBoxGrandTotal() const { return FCashBoxGrandTotal; }
    const String& CashBoxPersonelXTab() const { return FCashBoxPersonelXTab; }
    const String& PersonnelLogInfo() const { return FPersonnelLogInfo; }
    const String& Terminals() const { return FTerminals; }
    const String& TransactionsRelation() const { return FTransactionsRelation; }

private:
    String FAmount{L"Amount"};
    String FCashRegisterMarking{L"CashRegisterMarking"};
    String FConnectionFCU{L"ConnectionFCU"};
    String FExternals{L"Externals"};
    String FFK_CustomerHotel{L"FK_CustomerHotel"};
    String FFK_Department{L"FK_Department"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FName{L"Name"};
    String FOpenCount{L"OpenCount"};
    String FPK_CashBox{L"PK_CashBox"};
    String FCUSTOMER{L"CUSTOMER"};
    String FCashBoxGrandTotal{L"CashBoxGrandTotal"};
    String FCashBoxPersonelXTab{L"CashBoxPersonelXTab"};
    String FPersonnelLogInfo{L"PersonnelLogInfo"};
    String FTerminals{L"Terminals"};
    String FTransactionsRelation{L"TransactionsRelation"};
};

// CashBoxGrandTotal: 5 columns, 1 lookup.
class TCashBoxGrandTotalDef : public TTableDef {
public:
    explicit TCashBoxGrandTotalDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& FK_CashBoxId() const { return FFK_CashBoxId; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& ReturnAmount() const { return FReturnAmount; }
    const String& SaleAmount() const { return FSaleAmount; }
    const String& CASHBOXGRANDTOTAL_CASHBOX() const { return FCASHBOXGRANDTOTAL_CASHBOX; }

private:
    String FDateStamp{L"DateStamp"};
    String FFK_CashBoxId{L"FK_CashBoxId"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FReturnAmount{L"ReturnAmount"};
    String FSaleAmount{L"SaleAmount"};
    String FCASHBOXGRANDTOTAL_CASHBOX{L"CASHBOXGRANDTOTAL_CASHBOX"};
};

// CashBoxPersonelXTab: 2 columns, 2 lookups.
class TCashBoxPersonelXTabDef : public TTableDef {
public:
    explicit TCashBoxPersonelXTabDef(bool AOwnsObjects);

    const String& FK_CashBox() const { return FFK_CashBox; }
    const String& FK_Personel() const { return FFK_Personel; }
    const String& CASHBOXPERSONELXTAB_CASHBOX() const { return FCASHBOXPERSONELXTAB_CASHBOX; }
    const String& PERSONELXTAB_PERSONEL() const { return FPERSONELXTAB_PERSONEL; }

private:
    String FFK_CashBox{L"FK_CashBox"};
    String FFK_Personel{L"FK_Personel"};
    String FCASHBOXPERSONELXTAB_CASHBOX{L"CASHBOXPERSONELXTAB_CASHBOX"};
    String FPERSONELXTAB_PERSONEL{L"PERSONELXTAB_PERSONEL"};
};

// Category: 5 columns, 3 relations.
class TCategoryDef : public TTableDef {
public:
    explicit TCategoryDef(bool AOwnsObjects);

    const String& CategoryNumber() const { return FCategoryNumber; }
    const String& Description() const { return FDescription; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& ConferenceRoomsCategoryXtab() const { return FConferenceRoomsCategoryXtab; }
    const String& FollowupCategoryXTab() const { return FFollowupCategoryXTab; }
    const String& ProductsCategoryXtab() const { return FProductsCategoryXtab; }

private:
    String FCategoryNumber{L"CategoryNumber"};
    String FDescription{L"Description"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FConferenceRoomsCategoryXtab{L"ConferenceRoomsCategoryXtab"};
    String FFollowupCategoryXTab{L"FollowupCategoryXTab"};
    String FProductsCategoryXtab{L"ProductsCategoryXtab"};
};

// CategoryCollection: 6 columns.
class TCategoryCollectionDef : public TTableDef {
public:
    explicit TCategoryCollectionDef(bool AOwnsObjects);

    const String& CollectionNumber() const { return FCollectionNumber; }
    const String& Description() const { return FDescription; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Type_() const { return FType; }

private:
    String FCollectionNumber{L"CollectionNumber"};
    String FDescription{L"Description"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FType{L"Type"};
};

// CategoryCollectionCustomerXTab: 4 columns.
class TCategoryCollectionCustomerXTabDef : public TTableDef {
public:
    explicit TCategoryCollectionCustomerXTabDef(bool AOwnsObjects);

    const String& CollectionNumber() const { return FCollectionNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FCollectionNumber{L"CollectionNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FGroupNumber{L"GroupNumber"};
    String FSortNumber{L"SortNumber"};
};

// CategoryCollectionXTabCustomer: 3 columns.
class TCategoryCollectionXTabCustomerDef : public TTableDef {
public:
    explicit TCategoryCollectionXTabCustomerDef(bool AOwnsObjects);

    const String& CollectionNumber() const { return FCollectionNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FCollectionNumber{L"CollectionNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FSortNumber{L"SortNumber"};
};

// CategoryGroup: 6 columns, 4 relations.
class TCategoryGroupDef : public TTableDef {
public:
    explicit TCategoryGroupDef(bool AOwnsObjects);

    const String& GDescription() const { return FGDescription; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& GText() const { return FGText; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Type_() const { return FType; }
    const String& CategoryGroupPersonnelXTab() const { return FCategoryGroupPersonnelXTab; }
    const String& ConferenceRoomsCategoryGroupXtab() const { return FConferenceRoomsCategoryGroupXtab; }
    const String& FollowupCategoryGroupXTab() const { return FFollowupCategoryGroupXTab; }
    const String& ProductsCategoryGroupXtab() const { return FProductsCategoryGroupXtab; }

private:
    String FGDescription{L"GDescription"};
    String FGroupNumber{L"GroupNumber"};
    String FGText{L"GText"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FSortNumber{L"SortNumber"};
    String FType{L"Type"};
    String FCategoryGroupPersonnelXTab{L"CategoryGroupPersonnelXTab"};
    String FConferenceRoomsCategoryGroupXtab{L"ConferenceRoomsCategoryGroupXtab"};
    String FFollowupCategoryGroupXTab{L"FollowupCategoryGroupXTab"};
    String FProductsCategoryGroupXtab{L"ProductsCategoryGroupXtab"};
};

// CategoryGroupPersonnelXTab: 2 columns, 2 lookups.
class TCategoryGroupPersonnelXTabDef : public TTableDef {
public:
    explicit TCategoryGroupPersonnelXTabDef(bool AOwnsObjects);

    const String& FK_CategoryGroupNumber() const { return FFK_CategoryGroupNumber; }
    const String& FK_UserIdNumber() const { return FFK_UserIdNumber; }
    const String& CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP() const { return FCATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP; }
    const String& PERSONEL() const { return FPERSONEL; }

private:
    String FFK_CategoryGroupNumber{L"FK_CategoryGroupNumber"};
    String FFK_UserIdNumber{L"FK_UserIdNumber"};
    String FCATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP{L"CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP"};
    String FPERSONEL{L"PERSONEL"};
};

// CategoryGroupType: 4 columns.
class TCategoryGroupTypeDef : public TTableDef {
public:
    explicit TCategoryGroupTypeDef(bool AOwnsObjects);

    const String& IsPermanent() const { return FIsPermanent; }
    const String& Name() const { return FName; }
    const String& PK_CategoryTypeNumber() const { return FPK_CategoryTypeNumber; }
    const String& TypeNumber() const { return FTypeNumber; }

private:
    String FIsPermanent{L"IsPermanent"};
    String FName{L"Name"};
    String FPK_CategoryTypeNumber{L"PK_CategoryTypeNumber"};
    String FTypeNumber{L"TypeNumber"};
};

// CategoryGroupXTabCustomer: 3 columns.
class TCategoryGroupXTabCustomerDef : public TTableDef {
public:
    explicit TCategoryGroupXTabCustomerDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FGroupNumber{L"GroupNumber"};
    String FSortNumber{L"SortNumber"};
};

// CategoryXTabCategoryGroup: 4 columns.
class TCategoryXTabCategoryGroupDef : public TTableDef {
public:
    explicit TCategoryXTabCategoryGroupDef(bool AOwnsObjects);

    const String& CategoryNumber() const { return FCategoryNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FCategoryNumber{L"CategoryNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FGroupNumber{L"GroupNumber"};
    String FSortNumber{L"SortNumber"};
};

// CategoryXTabCustomer: 3 columns.
class TCategoryXTabCustomerDef : public TTableDef {
public:
    explicit TCategoryXTabCustomerDef(bool AOwnsObjects);

    const String& CategoryNumber() const { return FCategoryNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FCategoryNumber{L"CategoryNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FSortNumber{L"SortNumber"};
};

// ChainRoomTypes: 4 columns, 1 lookup, 1 relation.
class TChainRoomTypesDef : public TTableDef {
public:
    explicit TChainRoomTypesDef(bool AOwnsObjects);

    const String& ChainRoomTypeNumber() const { return FChainRoomTypeNumber; }
    const String& ProductRoomTypeNumber() const { return FProductRoomTypeNumber; }
    const String& SortOrder() const { return FSortOrder; }
    const String& Type_() const { return FType; }
    const String& ROOMTYPES_ROOMTYPES() const { return FROOMTYPES_ROOMTYPES; }
    const String& ROOMTYPES() const { return FROOMTYPES; }

private:
    String FChainRoomTypeNumber{L"ChainRoomTypeNumber"};
    String FProductRoomTypeNumber{L"ProductRoomTypeNumber"};
    String FSortOrder{L"SortOrder"};
    String FType{L"Type"};
    String FROOMTYPES_ROOMTYPES{L"ROOMTYPES_ROOMTYPES"};
    String FROOMTYPES{L"ROOMTYPES"};
};

// CheckItem: 4 columns, 1 relation.
class TCheckItemDef : public TTableDef {
public:
    explicit TCheckItemDef(bool AOwnsObjects);

    const String& Name() const { return FName; }
    const String& PK_CheckItem() const { return FPK_CheckItem; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Type_() const { return FType; }
    const String& ReservationCheckList() const { return FReservationCheckList; }

private:
    String FName{L"Name"};
    String FPK_CheckItem{L"PK_CheckItem"};
    String FSortNumber{L"SortNumber"};
    String FType{L"Type"};
    String FReservationCheckList{L"ReservationCheckList"};
};

// CleaningStations: 4 columns, 1 relation.
class TCleaningStationsDef : public TTableDef {
public:
    explicit TCleaningStationsDef(bool AOwnsObjects);

    const String& CleaningStationNumber() const { return FCleaningStationNumber; }
    const String& Description() const { return FDescription; }
    const String& Name() const { return FName; }
    const String& SortNumber() const { return FSortNumber; }
    const String& ROOMS() const { return FROOMS; }

private:
    String FCleaningStationNumber{L"CleaningStationNumber"};
    String FDescription{L"Description"};
    String FName{L"Name"};
    String FSortNumber{L"SortNumber"};
    String FROOMS{L"ROOMS"};
};

// ConferenceRooms: 25 columns, 1 lookup, 9 relations.
class TConferenceRoomsDef : public TTableDef {
public:
    explicit TConferenceRoomsDef(bool AOwnsObjects);

    const String& AllowedBookTimes() const { return FAllowedBookTimes; }
    const String& AllowFilterQuorvelOnline() const { return FAllowFilterQuorvelOnline; }
    const String& AutoCheckinDisabled() const { return FAutoCheckinDisabled; }
    const String& ChairNumber() const { return FChairNumber; }
    const String& CleaningStationNumber() const { return FCleaningStationNumber; }
    const String& CleanStatusNumber() const { return FCleanStatusNumber; }
    const String& CloseTime() const { return FCloseTime; }
    const String& Color() const { return FColor; }
    const String& ConferenceRoomNumber() const { return FConferenceRoomNumber; }
    const String& ConferenceRoomTypeNumber() const { return FConferenceRoomTypeNumber; }
    const String& Description() const { return FDescription; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& IsStaff() const { return FIsStaff; }
    const String& Istable() const { return FIstable; }
    const String& IsVirtual() const { return FIsVirtual; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Name() const { return FName; }
    const String& Notes() const { return FNotes; }
    const String& Number() const { return FNumber; }
    const String& OpeningTime() const { return FOpeningTime; }
    const String& PauseInMinutes() const { return FPauseInMinutes; }
    const String& Pax() const { return FPax; }
    const String& TableDate() const { return FTableDate; }
    const String& TableMaxPax() const { return FTableMaxPax; }
    const String& WarnIfTableIsBooked() const { return FWarnIfTableIsBooked; }
    const String& CONFERENCEROOMTYPES() const { return FCONFERENCEROOMTYPES; }
    const String& ConferenceRoomsCategoryGroupXtab() const { return FConferenceRoomsCategoryGroupXtab; }
    const String& ConferenceRoomsCategoryXtab() const { return FConferenceRoomsCategoryXtab; }
    const String& CONFERENCEROOMSUBTYPEROOMSEXTAB() const { return FCONFERENCEROOMSUBTYPEROOMSEXTAB; }
    const String& ConferenceRoomsXtabCollectsConferenceRoomNumber() const { return FConferenceRoomsXtabCollectsConferenceRoomNumber; }
    const String& ConferenceRoomsXtabConferenceRoomNumber() const { return FConferenceRoomsXtabConferenceRoomNumber; }
    const String& GTB_Table() const { return FGTB_Table; }
    const String& OnlineBookTypeHallXTab() const { return FOnlineBookTypeHallXTab; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& WareHallXTab() const { return FWareHallXTab; }

private:
    String FAllowedBookTimes{L"AllowedBookTimes"};
    String FAllowFilterQuorvelOnline{L"AllowFilterQuorvelOnline"};
    String FAutoCheckinDisabled{L"AutoCheckinDisabled"};
    String FChairNumber{L"ChairNumber"};
    String FCleaningStationNumber{L"CleaningStationNumber"};
    String FCleanStatusNumber{L"CleanStatusNumber"};
    String FCloseTime{L"CloseTime"};
    String FColor{L"Color"};
    String FConferenceRoomNumber{L"ConferenceRoomNumber"};
    String FConferenceRoomTypeNumber{L"ConferenceRoomTypeNumber"};
    String FDescription{L"Description"};
    String FHotelNumber{L"HotelNumber"};
    String FIsStaff{L"IsStaff"};
    String FIstable{L"Istable"};
    String FIsVirtual{L"IsVirtual"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FName{L"Name"};
    String FNotes{L"Notes"};
    String FNumber{L"Number"};
    String FOpeningTime{L"OpeningTime"};
    String FPauseInMinutes{L"PauseInMinutes"};
    String FPax{L"Pax"};
    String FTableDate{L"TableDate"};
    String FTableMaxPax{L"TableMaxPax"};
    String FWarnIfTableIsBooked{L"WarnIfTableIsBooked"};
    String FCONFERENCEROOMTYPES{L"CONFERENCEROOMTYPES"};
    String FConferenceRoomsCategoryGroupXtab{L"ConferenceRoomsCategoryGroupXtab"};
    String FConferenceRoomsCategoryXtab{L"ConferenceRoomsCategoryXtab"};
    String FCONFERENCEROOMSUBTYPEROOMSEXTAB{L"CONFERENCEROOMSUBTYPEROOMSEXTAB"};
    String FConferenceRoomsXtabCollectsConferenceRoomNumber{L"ConferenceRoomsXtabCollectsConferenceRoomNumber"};
    String FConferenceRoomsXtabConferenceRoomNumber{L"ConferenceRoomsXtabConferenceRoomNumber"};
    String FGTB_Table{L"GTB_Table"};
    String FOnlineBookTypeHallXTab{L"OnlineBookTypeHallXTab"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FWareHallXTab{L"WareHallXTab"};
};

// ConferenceRoomsCategoryGroupXtab: 2 columns, 1 lookup, 1 relation.
class TConferenceRoomsCategoryGroupXtabDef : public TTableDef {
public:
    explicit TConferenceRoomsCategoryGroupXtabDef(bool AOwnsObjects);

    const String& FK_CategoryGroupNumber() const { return FFK_CategoryGroupNumber; }
    const String& FK_ConferenceRoomNumber() const { return FFK_ConferenceRoomNumber; }
    const String& CATEGORYGROUPXTAB_CATEGORYGROUP() const { return FCATEGORYGROUPXTAB_CATEGORYGROUP; }
    const String& CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS() const { return FCONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS; }

private:
    String FFK_CategoryGroupNumber{L"FK_CategoryGroupNumber"};
    String FFK_ConferenceRoomNumber{L"FK_ConferenceRoomNumber"};
    String FCATEGORYGROUPXTAB_CATEGORYGROUP{L"CATEGORYGROUPXTAB_CATEGORYGROUP"};
    String FCONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS{L"CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS"};
};

// ConferenceRoomsCategoryXtab: 2 columns, 1 lookup, 1 relation.
class TConferenceRoomsCategoryXtabDef : public TTableDef {
public:
    explicit TConferenceRoomsCategoryXtabDef(bool AOwnsObjects);

    const String& FK_CategoryNumber() const { return FFK_CategoryNumber; }
    const String& FK_ConferenceRoomNumber() const { return FFK_ConferenceRoomNumber; }
    const String& CATEGORYXTAB_CATEGORY() const { return FCATEGORYXTAB_CATEGORY; }
    const String& CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS() const { return FCONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS; }

private:
    String FFK_CategoryNumber{L"FK_CategoryNumber"};
    String FFK_ConferenceRoomNumber{L"FK_ConferenceRoomNumber"};
    String FCATEGORYXTAB_CATEGORY{L"CATEGORYXTAB_CATEGORY"};
    String FCONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS{L"CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS"};
};

// ConferenceroomSetup: 6 columns, 1 lookup.
class TConferenceroomSetupDef : public TTableDef {
public:
    explicit TConferenceroomSetupDef(bool AOwnsObjects);

    const String& ConferenceRoomNumber() const { return FConferenceRoomNumber; }
    const String& ConferenceRoomSetupNumber() const { return FConferenceRoomSetupNumber; }
    const String& ConferenceRoomTableNumber() const { return FConferenceRoomTableNumber; }
    const String& DefaultPax() const { return FDefaultPax; }
    const String& MaxPax() const { return FMaxPax; }
    const String& TableSetupNote() const { return FTableSetupNote; }
    const String& CONFERENCEROOMTABLES() const { return FCONFERENCEROOMTABLES; }

private:
    String FConferenceRoomNumber{L"ConferenceRoomNumber"};
    String FConferenceRoomSetupNumber{L"ConferenceRoomSetupNumber"};
    String FConferenceRoomTableNumber{L"ConferenceRoomTableNumber"};
    String FDefaultPax{L"DefaultPax"};
    String FMaxPax{L"MaxPax"};
    String FTableSetupNote{L"TableSetupNote"};
    String FCONFERENCEROOMTABLES{L"CONFERENCEROOMTABLES"};
};

// ConferenceRoomSubTypeRoomsEXTab: 2 columns, 1 lookup, 1 relation.
class TConferenceRoomSubTypeRoomsEXTabDef : public TTableDef {
public:
    explicit TConferenceRoomSubTypeRoomsEXTabDef(bool AOwnsObjects);

    const String& ConferenceRoomNumber() const { return FConferenceRoomNumber; }
    const String& ConferenceRoomSubTypeNumber() const { return FConferenceRoomSubTypeNumber; }
    const String& CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS() const { return FCONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS; }
    const String& CONFERENCEROOMSUBTYPES() const { return FCONFERENCEROOMSUBTYPES; }

private:
    String FConferenceRoomNumber{L"ConferenceRoomNumber"};
    String FConferenceRoomSubTypeNumber{L"ConferenceRoomSubTypeNumber"};
    String FCONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS{L"CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS"};
    String FCONFERENCEROOMSUBTYPES{L"CONFERENCEROOMSUBTYPES"};
};

// ConferenceroomSubtypes: 4 columns, 1 relation.
class TConferenceroomSubtypesDef : public TTableDef {
public:
    explicit TConferenceroomSubtypesDef(bool AOwnsObjects);

    const String& ConferenceRoomSubTypeNumber() const { return FConferenceRoomSubTypeNumber; }
    const String& Description() const { return FDescription; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& CONFERENCEROOMSUBTYPEROOMSEXTAB() const { return FCONFERENCEROOMSUBTYPEROOMSEXTAB; }

private:
    String FConferenceRoomSubTypeNumber{L"ConferenceRoomSubTypeNumber"};
    String FDescription{L"Description"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FCONFERENCEROOMSUBTYPEROOMSEXTAB{L"CONFERENCEROOMSUBTYPEROOMSEXTAB"};
};

// ConferenceroomsXTab: 2 columns, 2 relations.
class TConferenceroomsXTabDef : public TTableDef {
public:
    explicit TConferenceroomsXTabDef(bool AOwnsObjects);

    const String& CollectsConferenceRoomNumber() const { return FCollectsConferenceRoomNumber; }
    const String& ConferenceRoomNumber() const { return FConferenceRoomNumber; }
    const String& CONFERENCEROOMSXTAB_CONFERENCEROOMS() const { return FCONFERENCEROOMSXTAB_CONFERENCEROOMS; }
    const String& CONFERENCEROOMSXTAB_CONFERENCEROOMS1() const { return FCONFERENCEROOMSXTAB_CONFERENCEROOMS1; }

private:
    String FCollectsConferenceRoomNumber{L"CollectsConferenceRoomNumber"};
    String FConferenceRoomNumber{L"ConferenceRoomNumber"};
    String FCONFERENCEROOMSXTAB_CONFERENCEROOMS{L"CONFERENCEROOMSXTAB_CONFERENCEROOMS"};
    String FCONFERENCEROOMSXTAB_CONFERENCEROOMS1{L"CONFERENCEROOMSXTAB_CONFERENCEROOMS1"};
};

// ConferenceroomTables: 4 columns, 2 relations.
class TConferenceroomTablesDef : public TTableDef {
public:
    explicit TConferenceroomTablesDef(bool AOwnsObjects);

    const String& ConferenceRoomTableNumber() const { return FConferenceRoomTableNumber; }
    const String& Description() const { return FDescription; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& ConferenceRoomSetup() const { return FConferenceRoomSetup; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }

private:
    String FConferenceRoomTableNumber{L"ConferenceRoomTableNumber"};
    String FDescription{L"Description"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FConferenceRoomSetup{L"ConferenceRoomSetup"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
};

// ConferenceRoomTypes: 12 columns, 4 relations.
class TConferenceRoomTypesDef : public TTableDef {
public:
    explicit TConferenceRoomTypesDef(bool AOwnsObjects);

    const String& CollectGroup() const { return FCollectGroup; }
    const String& ConferenceRoomTypeNumber() const { return FConferenceRoomTypeNumber; }
    const String& DefaultPax() const { return FDefaultPax; }
    const String& DoCopyType() const { return FDoCopyType; }
    const String& FK_ChargeDepartment() const { return FFK_ChargeDepartment; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& IsPlenum() const { return FIsPlenum; }
    const String& MaxPax() const { return FMaxPax; }
    const String& ResourceType() const { return FResourceType; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Type_() const { return FType; }
    const String& CONFERENCEROOMS() const { return FCONFERENCEROOMS; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& TableBookingSeating() const { return FTableBookingSeating; }
    const String& TableTypeDepXtab() const { return FTableTypeDepXtab; }

private:
    String FCollectGroup{L"CollectGroup"};
    String FConferenceRoomTypeNumber{L"ConferenceRoomTypeNumber"};
    String FDefaultPax{L"DefaultPax"};
    String FDoCopyType{L"DoCopyType"};
    String FFK_ChargeDepartment{L"FK_ChargeDepartment"};
    String FHotelNumber{L"HotelNumber"};
    String FIsPlenum{L"IsPlenum"};
    String FMaxPax{L"MaxPax"};
    String FResourceType{L"ResourceType"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FType{L"Type"};
    String FCONFERENCEROOMS{L"CONFERENCEROOMS"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FTableBookingSeating{L"TableBookingSeating"};
    String FTableTypeDepXtab{L"TableTypeDepXtab"};
};

// Countries: 22 columns, 10 relations.
class TCountriesDef : public TTableDef {
public:
    explicit TCountriesDef(bool AOwnsObjects);

    const String& Code() const { return FCode; }
    const String& CountryCode() const { return FCountryCode; }
    const String& CountryGroupNumber() const { return FCountryGroupNumber; }
    const String& CountryName() const { return FCountryName; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& CurrencyBank() const { return FCurrencyBank; }
    const String& CurrencyCode() const { return FCurrencyCode; }
    const String& CurrencyExchange() const { return FCurrencyExchange; }
    const String& CurrencyName() const { return FCurrencyName; }
    const String& CurrencyProduct() const { return FCurrencyProduct; }
    const String& CurrencySettlement() const { return FCurrencySettlement; }
    const String& ISO_3166_A2() const { return FISO_3166_A2; }
    const String& ISO_3166_A3() const { return FISO_3166_A3; }
    const String& LanguageCode() const { return FLanguageCode; }
    const String& LanguageCode2() const { return FLanguageCode2; }
    const String& LanguageCode3() const { return FLanguageCode3; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& MemberOfEU() const { return FMemberOfEU; }
    const String& MemberOfEUMoney() const { return FMemberOfEUMoney; }
    const String& Name() const { return FName; }
    const String& PhoneFormat() const { return FPhoneFormat; }
    const String& SortNumber() const { return FSortNumber; }
    const String& COUNTRYGROUPS1() const { return FCOUNTRYGROUPS1; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& Geographic() const { return FGeographic; }
    const String& OnlineRoomTypesTranslated() const { return FOnlineRoomTypesTranslated; }
    const String& Products() const { return FProducts; }
    const String& Templates() const { return FTemplates; }
    const String& Titles() const { return FTitles; }
    const String& UserCountryTable() const { return FUserCountryTable; }
    const String& VatValue() const { return FVatValue; }
    const String& ZIPCODES() const { return FZIPCODES; }

private:
    String FCode{L"Code"};
    String FCountryCode{L"CountryCode"};
    String FCountryGroupNumber{L"CountryGroupNumber"};
    String FCountryName{L"CountryName"};
    String FCountryNumber{L"CountryNumber"};
    String FCurrencyBank{L"CurrencyBank"};
    String FCurrencyCode{L"CurrencyCode"};
    String FCurrencyExchange{L"CurrencyExchange"};
    String FCurrencyName{L"CurrencyName"};
    String FCurrencyProduct{L"CurrencyProduct"};
    String FCurrencySettlement{L"CurrencySettlement"};
    String FISO_3166_A2{L"ISO_3166_A2"};
    String FISO_3166_A3{L"ISO_3166_A3"};
    String FLanguageCode{L"LanguageCode"};
    String FLanguageCode2{L"LanguageCode2"};
    String FLanguageCode3{L"LanguageCode3"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FMemberOfEU{L"MemberOfEU"};
    String FMemberOfEUMoney{L"MemberOfEUMoney"};
    String FName{L"Name"};
    String FPhoneFormat{L"PhoneFormat"};
    String FSortNumber{L"SortNumber"};
    String FCOUNTRYGROUPS1{L"COUNTRYGROUPS1"};
    String FCUSTOMER{L"CUSTOMER"};
    String FGeographic{L"Geographic"};
    String FOnlineRoomTypesTranslated{L"OnlineRoomTypesTranslated"};
    String FProducts{L"Products"};
    String FTemplates{L"Templates"};
    String FTitles{L"Titles"};
    String FUserCountryTable{L"UserCountryTable"};
    String FVatValue{L"VatValue"};
    String FZIPCODES{L"ZIPCODES"};
};

// CountriesISOcode: 5 columns.
class TCountriesISOcodeDef : public TTableDef {
public:
    explicit TCountriesISOcodeDef(bool AOwnsObjects);

    const String& CountryCode() const { return FCountryCode; }
    const String& CountryName() const { return FCountryName; }
    const String& CurrencyName() const { return FCurrencyName; }
    const String& ISOcodeName() const { return FISOcodeName; }
    const String& ISOcodeNumber() const { return FISOcodeNumber; }

private:
    String FCountryCode{L"CountryCode"};
    String FCountryName{L"CountryName"};
    String FCurrencyName{L"CurrencyName"};
    String FISOcodeName{L"ISOcodeName"};
    String FISOcodeNumber{L"ISOcodeNumber"};
};

// CountryGroups: 4 columns, 2 relations.
class TCountryGroupsDef : public TTableDef {
public:
    explicit TCountryGroupsDef(bool AOwnsObjects);

    const String& GroupCode() const { return FGroupCode; }
    const String& GroupName() const { return FGroupName; }
    const String& GroupNumber() const { return FGroupNumber; }
    const String& GroupSortNumber() const { return FGroupSortNumber; }
    const String& Countries() const { return FCountries; }
    const String& Country() const { return FCountry; }

private:
    String FGroupCode{L"GroupCode"};
    String FGroupName{L"GroupName"};
    String FGroupNumber{L"GroupNumber"};
    String FGroupSortNumber{L"GroupSortNumber"};
    String FCountries{L"Countries"};
    String FCountry{L"Country"};
};

// CreditCardType: 3 columns.
class TCreditCardTypeDef : public TTableDef {
public:
    explicit TCreditCardTypeDef(bool AOwnsObjects);

    const String& CreditCardTypeID() const { return FCreditCardTypeID; }
    const String& Number() const { return FNumber; }
    const String& Text() const { return FText; }

private:
    String FCreditCardTypeID{L"CreditCardTypeID"};
    String FNumber{L"Number"};
    String FText{L"Text"};
};

// CreditCardTypeWareXTab: 2 columns, 1 lookup.
class TCreditCardTypeWareXTabDef : public TTableDef {
public:
    explicit TCreditCardTypeWareXTabDef(bool AOwnsObjects);

    const String& CreditCardTypeID() const { return FCreditCardTypeID; }
    const String& WareNumber() const { return FWareNumber; }
    const String& WAREXTAB_WARE() const { return FWAREXTAB_WARE; }

private:
    String FCreditCardTypeID{L"CreditCardTypeID"};
    String FWareNumber{L"WareNumber"};
    String FWAREXTAB_WARE{L"WAREXTAB_WARE"};
};

// Currency: 3 columns, 1 lookup, 1 relation.
class TCurrencyDef : public TTableDef {
public:
    explicit TCurrencyDef(bool AOwnsObjects);

    const String& CurrencyCode() const { return FCurrencyCode; }
    const String& FK_LogDeleted() const { return FFK_LogDeleted; }
    const String& PK_Currency() const { return FPK_Currency; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }
    const String& CountryCurrencyXTab() const { return FCountryCurrencyXTab; }

private:
    String FCurrencyCode{L"CurrencyCode"};
    String FFK_LogDeleted{L"FK_LogDeleted"};
    String FPK_Currency{L"PK_Currency"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
    String FCountryCurrencyXTab{L"CountryCurrencyXTab"};
};

// CurrencyRate: 7 columns.
class TCurrencyRateDef : public TTableDef {
public:
    explicit TCurrencyRateDef(bool AOwnsObjects);

    const String& Bank() const { return FBank; }
    const String& DateStamp() const { return FDateStamp; }
    const String& Exchange_() const { return FExchange_; }
    const String& FK_Currency() const { return FFK_Currency; }
    const String& FK_Log() const { return FFK_Log; }
    const String& Product() const { return FProduct; }
    const String& Settlement() const { return FSettlement; }

private:
    String FBank{L"Bank"};
    String FDateStamp{L"DateStamp"};
    String FExchange_{L"Exchange_"};
    String FFK_Currency{L"FK_Currency"};
    String FFK_Log{L"FK_Log"};
    String FProduct{L"Product"};
    String FSettlement{L"Settlement"};
};

// Customer: 83 columns, 10 lookups, 22 relations.
class TCustomerDef : public TTableDef {
public:
    explicit TCustomerDef(bool AOwnsObjects);

    const String& ADDRESS1() const { return FADDRESS1; }
    const String& ADDRESS2() const { return FADDRESS2; }
    const String& ADDRESS3() const { return FADDRESS3; }
    const String& AgencyLinkNumber() const { return FAgencyLinkNumber; }
    const String& AgentLinkNumber() const { return FAgentLinkNumber; }
    const String& ArchiveDate() const { return FArchiveDate; }
    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& BonusCardCode() const { return FBonusCardCode; }
    const String& BonusPaymentNumber() const { return FBonusPaymentNumber; }
    const String& CELLPHONENUMBER() const { return FCELLPHONENUMBER; }
    const String& CityOverWrite() const { return FCityOverWrite; }
    const String& ColourSetting() const { return FColourSetting; }
    const String& COMPANYFORM() const { return FCOMPANYFORM; }
    const String& CompanyLinkNumber() const { return FCompanyLinkNumber; }
    const String& COMPANYNUMBER() const { return FCOMPANYNUMBER; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& CREDITMAX() const { return FCREDITMAX; }
    const String& CurrencyNumber() const { return FCurrencyNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& CustomerStatus() const { return FCustomerStatus; }
    const String& CustomerTypeNumber() const { return FCustomerTypeNumber; }
    const String& DebitorAccountNumber() const { return FDebitorAccountNumber; }
    const String& DebtorAccount() const { return FDebtorAccount; }
    const String& DeletedDate() const { return FDeletedDate; }
    const String& DeviceType() const { return FDeviceType; }
    const String& DiscountAll() const { return FDiscountAll; }
    const String& DiscountHalls() const { return FDiscountHalls; }
    const String& DiscountMeeting() const { return FDiscountMeeting; }
    const String& DiscountRooms() const { return FDiscountRooms; }
    const String& EMAIL() const { return FEMAIL; }
    const String& EmailAsked() const { return FEmailAsked; }
    const String& ESTABLISHDATE() const { return FESTABLISHDATE; }
    const String& ExternDebitorNumber() const { return FExternDebitorNumber; }
    const String& FAXNUMBER() const { return FFAXNUMBER; }
    const String& FIRSTNAME() const { return FFIRSTNAME; }
    const String& FLAGA() const { return FFLAGA; }
    const String& FLAGB() const { return FFLAGB; }
    const String& FLAGC() const { return FFLAGC; }
    const String& FLAGD() const { return FFLAGD; }
    const String& FollowUpDate() const { return FFollowUpDate; }
    const String& GENDERTITLE() const { return FGENDERTITLE; }
    const String& GuestTypeNumber() const { return FGuestTypeNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& IATANumber() const { return FIATANumber; }
    const String& InvoiceFee() const { return FInvoiceFee; }
    const String& IsSmoker() const { return FIsSmoker; }
    const String& LASTNAME() const { return FLASTNAME; }
    const String& LedgerWareNumber() const { return FLedgerWareNumber; }
    const String& LocalHotel() const { return FLocalHotel; }
    const String& MappedCustomerNumber() const { return FMappedCustomerNumber; }
    const String& MARKASDELETED() const { return FMARKASDELETED; }
    const String& MemberCardNumber() const { return FMemberCardNumber; }
    const String& NBDATE() const { return FNBDATE; }
    const String& NBDATECARD() const { return FNBDATECARD; }
    const String& NETCASH() const { return FNETCASH; }
    const String& NoNews() const { return FNoNews; }
    const String& OnlineAvailability() const { return FOnlineAvailability; }
    const String& OnlineRates() const { return FOnlineRates; }
    const String& PassPortNumber() const { return FPassPortNumber; }
    const String& PaymentAfterDays() const { return FPaymentAfterDays; }
    const String& PaymentAfterMonth() const { return FPaymentAfterMonth; }
    const String& PaymentTypeWareNumber() const { return FPaymentTypeWareNumber; }
    const String& PayTvDiscount() const { return FPayTvDiscount; }
    const String& PHONEDISCOUNT() const { return FPHONEDISCOUNT; }
    const String& PHONENUMBER() const { return FPHONENUMBER; }
    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& ProvisionAccount() const { return FProvisionAccount; }
    const String& ProvisionBill() const { return FProvisionBill; }
    const String& ProvisionPostOnGuest() const { return FProvisionPostOnGuest; }
    const String& PurposeCodeNumber() const { return FPurposeCodeNumber; }
    const String& RESTAURANT() const { return FRESTAURANT; }
    const String& ROWNER() const { return FROWNER; }
    const String& ROWNERTITLE() const { return FROWNERTITLE; }
    const String& SALESMAN() const { return FSALESMAN; }
    const String& SalesManNumber() const { return FSalesManNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& SplitBillNumber() const { return FSplitBillNumber; }
    const String& TELEXNUMBER() const { return FTELEXNUMBER; }
    const String& TITLE() const { return FTITLE; }
    const String& VatValueNumber() const { return FVatValueNumber; }
    const String& WhoMadeCustomer() const { return FWhoMadeCustomer; }
    const String& WWWADDRESS() const { return FWWWADDRESS; }
    const String& ZipCodeOverwrite() const { return FZipCodeOverwrite; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& GUESTTYPES() const { return FGUESTTYPES; }
    const String& POINTOFSALES() const { return FPOINTOFSALES; }
    const String& PURPOSECODES() const { return FPURPOSECODES; }
    const String& SEGMENTS() const { return FSEGMENTS; }
    const String& SPLITBILL() const { return FSPLITBILL; }
    const String& VATVALUE() const { return FVATVALUE; }
    const String& WARE1_WARE1REL() const { return FWARE1_WARE1REL; }
    const String& WARE1_WARE1RELATION() const { return FWARE1_WARE1RELATION; }
    const String& WARE_BONUSPAYMENT() const { return FWARE_BONUSPAYMENT; }
    const String& BonusPointsManual() const { return FBonusPointsManual; }
    const String& CashBox() const { return FCashBox; }
    const String& CustomerCardXTab() const { return FCustomerCardXTab; }
    const String& CUSTOMERDISCOUNTS() const { return FCUSTOMERDISCOUNTS; }
    const String& CustomerFieldsPerHotel() const { return FCustomerFieldsPerHotel; }
    const String& CustomerGeographic() const { return FCustomerGeographic; }
    const String& CustomerLinksCustomerLinkNumber() const { return FCustomerLinksCustomerLinkNumber; }
    const String& CustomerLinksCustomerNumber() const { return FCustomerLinksCustomerNumber; }
    const String& CustomerOTA() const { return FCustomerOTA; }
    const String& CustomerPayTV() const { return FCustomerPayTV; }
    const String& CustomerXTABFollowUP() const { return FCustomerXTABFollowUP; }
    const String& FolioBillXTab() const { return FFolioBillXTab; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& HotelSetupValueXTab() const { return FHotelSetupValueXTab; }
    const String& InetCustomer() const { return FInetCustomer; }
    const String& Invoices() const { return FInvoices; }
    const String& NOTECONTENTS() const { return FNOTECONTENTS; }
    const String& ReportAutomationCustomerXTab() const { return FReportAutomationCustomerXTab; }
    const String& RESERVATIONADDRESSContactpersonCustomerNumber() const { return FRESERVATIONADDRESSContactpersonCustomerNumber; }
    const String& RESERVATIONADDRESSLINK() const { return FRESERVATIONADDRESSLINK; }
    const String& Transactions() const { return FTransactions; }
    const String& Ware() const { return FWare; }

private:
    String FADDRESS1{L"ADDRESS1"};
    String FADDRESS2{L"ADDRESS2"};
    String FADDRESS3{L"ADDRESS3"};
    String FAgencyLinkNumber{L"AgencyLinkNumber"};
    String FAgentLinkNumber{L"AgentLinkNumber"};
    String FArchiveDate{L"ArchiveDate"};
    String FBillTypeNumber{L"BillTypeNumber"};
    String FBonusCardCode{L"BonusCardCode"};
    String FBonusPaymentNumber{L"BonusPaymentNumber"};
    String FCELLPHONENUMBER{L"CELLPHONENUMBER"};
    String FCityOverWrite{L"CityOverWrite"};
    String FColourSetting{L"ColourSetting"};
    String FCOMPANYFORM{L"COMPANYFORM"};
    String FCompanyLinkNumber{L"CompanyLinkNumber"};
    String FCOMPANYNUMBER{L"COMPANYNUMBER"};
    String FCountryNumber{L"CountryNumber"};
    String FCREDITMAX{L"CREDITMAX"};
    String FCurrencyNumber{L"CurrencyNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FCustomerStatus{L"CustomerStatus"};
    String FCustomerTypeNumber{L"CustomerTypeNumber"};
    String FDebitorAccountNumber{L"DebitorAccountNumber"};
    String FDebtorAccount{L"DebtorAccount"};
    String FDeletedDate{L"DeletedDate"};
    String FDeviceType{L"DeviceType"};
    String FDiscountAll{L"DiscountAll"};
    String FDiscountHalls{L"DiscountHalls"};
    String FDiscountMeeting{L"DiscountMeeting"};
    String FDiscountRooms{L"DiscountRooms"};
    String FEMAIL{L"EMAIL"};
    String FEmailAsked{L"EmailAsked"};
    String FESTABLISHDATE{L"ESTABLISHDATE"};
    String FExternDebitorNumber{L"ExternDebitorNumber"};
    String FFAXNUMBER{L"FAXNUMBER"};
    String FFIRSTNAME{L"FIRSTNAME"};
    String FFLAGA{L"FLAGA"};
    String FFLAGB{L"FLAGB"};
    String FFLAGC{L"FLAGC"};
    String FFLAGD{L"FLAGD"};
    String FFollowUpDate{L"FollowUpDate"};
    String FGENDERTITLE{L"GENDERTITLE"};
    String FGuestTypeNumber{L"GuestTypeNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FIATANumber{L"IATANumber"};
    String FInvoiceFee{L"InvoiceFee"};
    String FIsSmoker{L"IsSmoker"};
    String FLASTNAME{L"LASTNAME"};
    String FLedgerWareNumber{L"LedgerWareNumber"};
    String FLocalHotel{L"LocalHotel"};
    String FMappedCustomerNumber{L"MappedCustomerNumber"};
    String FMARKASDELETED{L"MARKASDELETED"};
    String FMemberCardNumber{L"MemberCardNumber"};
    String FNBDATE{L"NBDATE"};
    String FNBDATECARD{L"NBDATECARD"};
    String FNETCASH{L"NETCASH"};
    String FNoNews{L"NoNews"};
    String FOnlineAvailability{L"OnlineAvailability"};
    String FOnlineRates{L"OnlineRates"};
    String FPassPortNumber{L"PassPortNumber"};
    String FPaymentAfterDays{L"PaymentAfterDays"};
    String FPaymentAfterMonth{L"PaymentAfterMonth"};
    String FPaymentTypeWareNumber{L"PaymentTypeWareNumber"};
    String FPayTvDiscount{L"PayTvDiscount"};
    String FPHONEDISCOUNT{L"PHONEDISCOUNT"};
    String FPHONENUMBER{L"PHONENUMBER"};
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FProvisionAccount{L"ProvisionAccount"};
    String FProvisionBill{L"ProvisionBill"};
    String FProvisionPostOnGuest{L"ProvisionPostOnGuest"};
    String FPurposeCodeNumber{L"PurposeCodeNumber"};
    String FRESTAURANT{L"RESTAURANT"};
    String FROWNER{L"ROWNER"};
    String FROWNERTITLE{L"ROWNERTITLE"};
    String FSALESMAN{L"SALESMAN"};
    String FSalesManNumber{L"SalesManNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FSplitBillNumber{L"SplitBillNumber"};
    String FTELEXNUMBER{L"TELEXNUMBER"};
    String FTITLE{L"TITLE"};
    String FVatValueNumber{L"VatValueNumber"};
    String FWhoMadeCustomer{L"WhoMadeCustomer"};
    String FWWWADDRESS{L"WWWADDRESS"};
    String FZipCodeOverwrite{L"ZipCodeOverwrite"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FGUESTTYPES{L"GUESTTYPES"};
    String FPOINTOFSALES{L"POINTOFSALES"};
    String FPURPOSECODES{L"PURPOSECODES"};
    String FSEGMENTS{L"SEGMENTS"};
    String FSPLITBILL{L"SPLITBILL"};
    String FVATVALUE{L"VATVALUE"};
    String FWARE1_WARE1REL{L"WARE1_WARE1REL"};
    String FWARE1_WARE1RELATION{L"WARE1_WARE1RELATION"};
    String FWARE_BONUSPAYMENT{L"WARE_BONUSPAYMENT"};
    String FBonusPointsManual{L"BonusPointsManual"};
    String FCashBox{L"CashBox"};
    String FCustomerCardXTab{L"CustomerCardXTab"};
    String FCUSTOMERDISCOUNTS{L"CUSTOMERDISCOUNTS"};
    String FCustomerFieldsPerHotel{L"CustomerFieldsPerHotel"};
    String FCustomerGeographic{L"CustomerGeographic"};
    String FCustomerLinksCustomerLinkNumber{L"CustomerLinksCustomerLinkNumber"};
    String FCustomerLinksCustomerNumber{L"CustomerLinksCustomerNumber"};
    String FCustomerOTA{L"CustomerOTA"};
    String FCustomerPayTV{L"CustomerPayTV"};
    String FCustomerXTABFollowUP{L"CustomerXTABFollowUP"};
    String FFolioBillXTab{L"FolioBillXTab"};
    String FFOLIOS{L"FOLIOS"};
    String FHotelSetupValueXTab{L"HotelSetupValueXTab"};
    String FInetCustomer{L"InetCustomer"};
    String FInvoices{L"Invoices"};
    String FNOTECONTENTS{L"NOTECONTENTS"};
    String FReportAutomationCustomerXTab{L"ReportAutomationCustomerXTab"};
    String FRESERVATIONADDRESSContactpersonCustomerNumber{L"RESERVATIONADDRESSContactpersonCustomerNumber"};
    String FRESERVATIONADDRESSLINK{L"RESERVATIONADDRESSLINK"};
    String FTransactions{L"Transactions"};
    String FWare{L"Ware"};
};

// CustomerAttachmentXTab: 2 columns, 1 lookup.
class TCustomerAttachmentXTabDef : public TTableDef {
public:
    explicit TCustomerAttachmentXTabDef(bool AOwnsObjects);

    const String& AttachmentNumber() const { return FAttachmentNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& ATTACHMENTXTAB_ATTACHMENT() const { return FATTACHMENTXTAB_ATTACHMENT; }

private:
    String FAttachmentNumber{L"AttachmentNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FATTACHMENTXTAB_ATTACHMENT{L"ATTACHMENTXTAB_ATTACHMENT"};
};

// CustomerAttentions: 12 columns.
class TCustomerAttentionsDef : public TTableDef {
public:
    explicit TCustomerAttentionsDef(bool AOwnsObjects);

    const String& AttentionNumber() const { return FAttentionNumber; }
    const String& AttentionPerson() const { return FAttentionPerson; }
    const String& Attnumber() const { return FAttnumber; }
    const String& Category() const { return FCategory; }
    const String& CellPhoneNumber() const { return FCellPhoneNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& Email() const { return FEmail; }
    const String& FaxNumber() const { return FFaxNumber; }
    const String& Name() const { return FName; }
    const String& Phone() const { return FPhone; }
    const String& PhoneNumber() const { return FPhoneNumber; }
    const String& Title() const { return FTitle; }

private:
    String FAttentionNumber{L"AttentionNumber"};
    String FAttentionPerson{L"AttentionPerson"};
    String FAttnumber{L"Attnumber"};
    String FCategory{L"Category"};
    String FCellPhoneNumber{L"CellPhoneNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FEmail{L"Email"};
    String FFaxNumber{L"FaxNumber"};
    String FName{L"Name"};
    String FPhone{L"Phone"};
    String FPhoneNumber{L"PhoneNumber"};
    String FTitle{L"Title"};
};

// CustomerAttentionsXTab: 2 columns.
class TCustomerAttentionsXTabDef : public TTableDef {
public:
    explicit TCustomerAttentionsXTabDef(bool AOwnsObjects);

    const String& AttentionNumber() const { return FAttentionNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }

private:
    String FAttentionNumber{L"AttentionNumber"};
    String FCustomerNumber{L"CustomerNumber"};
};

// CustomerAttentionTurnover: 14 columns.
class TCustomerAttentionTurnoverDef : public TTableDef {
public:
    explicit TCustomerAttentionTurnoverDef(bool AOwnsObjects);

    const String& AttentionNumber() const { return FAttentionNumber; }
    const String& ATTNUMBER() const { return FATTNUMBER; }
    const String& CustomerAttentionTurnOverNumber() const { return FCustomerAttentionTurnOverNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& Month() const { return FMonth; }
    const String& NumberOfCancellations() const { return FNumberOfCancellations; }
    const String& NumberOfNights() const { return FNumberOfNights; }
    const String& NumberOfNoShows() const { return FNumberOfNoShows; }
    const String& NumberOfPersons() const { return FNumberOfPersons; }
    const String& NumberOfStays() const { return FNumberOfStays; }
    const String& OtherTurnover() const { return FOtherTurnover; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& Turnover() const { return FTurnover; }
    const String& Year() const { return FYear; }

private:
    String FAttentionNumber{L"AttentionNumber"};
    String FATTNUMBER{L"ATTNUMBER"};
    String FCustomerAttentionTurnOverNumber{L"CustomerAttentionTurnOverNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FMonth{L"Month"};
    String FNumberOfCancellations{L"NumberOfCancellations"};
    String FNumberOfNights{L"NumberOfNights"};
    String FNumberOfNoShows{L"NumberOfNoShows"};
    String FNumberOfPersons{L"NumberOfPersons"};
    String FNumberOfStays{L"NumberOfStays"};
    String FOtherTurnover{L"OtherTurnover"};
    String FSegmentNumber{L"SegmentNumber"};
    String FTurnover{L"Turnover"};
    String FYear{L"Year"};
};

// CustomerCardXTab: 4 columns, 2 lookups, 2 relations.
class TCustomerCardXTabDef : public TTableDef {
public:
    explicit TCustomerCardXTabDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& FK_Card() const { return FFK_Card; }
    const String& LogNumberCreate() const { return FLogNumberCreate; }
    const String& LogNumberDelete() const { return FLogNumberDelete; }
    const String& CARDXTAB_CARD() const { return FCARDXTAB_CARD; }
    const String& CUSTOMERCARDXTAB_CUSTOMER() const { return FCUSTOMERCARDXTAB_CUSTOMER; }
    const String& LOGQUORVEL1() const { return FLOGQUORVEL1; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FFK_Card{L"FK_Card"};
    String FLogNumberCreate{L"LogNumberCreate"};
    String FLogNumberDelete{L"LogNumberDelete"};
    String FCARDXTAB_CARD{L"CARDXTAB_CARD"};
    String FCUSTOMERCARDXTAB_CUSTOMER{L"CUSTOMERCARDXTAB_CUSTOMER"};
    String FLOGQUORVEL1{L"LOGQUORVEL1"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
};

// CustomerFieldsPerHotel: 57 columns, 4 lookups, 34 relations.
class TCustomerFieldsPerHotelDef : public TTableDef {
public:
    explicit TCustomerFieldsPerHotelDef(bool AOwnsObjects);

    const String& AllotmentNumber1() const { return FAllotmentNumber1; }
    const String& AllotmentNumber2() const { return FAllotmentNumber2; }
    const String& AllotmentNumber3() const { return FAllotmentNumber3; }
    const String& AllotmentNumber4() const { return FAllotmentNumber4; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& DayProductNumber1() const { return FDayProductNumber1; }
    const String& DayProductNumber2() const { return FDayProductNumber2; }
    const String& DayProductNumber3() const { return FDayProductNumber3; }
    const String& DayProductNumber4() const { return FDayProductNumber4; }
    const String& DayProductNumber5() const { return FDayProductNumber5; }
    const String& DayProductNumber6() const { return FDayProductNumber6; }
    const String& DayProductNumber7() const { return FDayProductNumber7; }
    const String& DayProductNumber8() const { return FDayProductNumber8; }
    const String& DiscountAll() const { return FDiscountAll; }
    const String& DiscountHalls() const { return FDiscountHalls; }
    const String& DiscountMetting() const { return FDiscountMetting; }
    const String& DiscountPayTv() const { return FDiscountPayTv; }
    const String& DiscountPhone() const { return FDiscountPhone; }
    const String& DiscountRooms() const { return FDiscountRooms; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& NextDayProductNumber1() const { return FNextDayProductNumber1; }
    const String& NextDayProductNumber2() const { return FNextDayProductNumber2; }
    const String& NextDayProductNumber3() const { return FNextDayProductNumber3; }
    const String& NextDayProductNumber4() const { return FNextDayProductNumber4; }
    const String& NextDayProductNumber5() const { return FNextDayProductNumber5; }
    const String& NextDayProductNumber6() const { return FNextDayProductNumber6; }
    const String& NextDayProductNumber7() const { return FNextDayProductNumber7; }
    const String& NextDayProductNumber8() const { return FNextDayProductNumber8; }
    const String& NextOvernightProductNumber1() const { return FNextOvernightProductNumber1; }
    const String& NextOvernightProductNumber2() const { return FNextOvernightProductNumber2; }
    const String& NextOvernightProductNumber3() const { return FNextOvernightProductNumber3; }
    const String& NextOvernightProductNumber4() const { return FNextOvernightProductNumber4; }
    const String& NextOvernightProductNumber5() const { return FNextOvernightProductNumber5; }
    const String& NextOvernightProductNumber6() const { return FNextOvernightProductNumber6; }
    const String& NextOvernightProductNumber7() const { return FNextOvernightProductNumber7; }
    const String& NextOvernightProductNumber8() const { return FNextOvernightProductNumber8; }
    const String& OvernightProductNumber1() const { return FOvernightProductNumber1; }
    const String& OvernightProductNumber2() const { return FOvernightProductNumber2; }
    const String& OvernightProductNumber3() const { return FOvernightProductNumber3; }
    const String& OvernightProductNumber4() const { return FOvernightProductNumber4; }
    const String& OvernightProductNumber5() const { return FOvernightProductNumber5; }
    const String& OvernightProductNumber6() const { return FOvernightProductNumber6; }
    const String& OvernightProductNumber7() const { return FOvernightProductNumber7; }
    const String& OvernightProductNumber8() const { return FOvernightProductNumber8; }
    const String& ProductDate1() const { return FProductDate1; }
    const String& ProductDate2() const { return FProductDate2; }
    const String& ProductDate3() const { return FProductDate3; }
    const String& ProductDate4() const { return FProductDate4; }
    const String& ProductDate5() const { return FProductDate5; }
    const String& ProductDate6() const { return FProductDate6; }
    const String& ProductDate7() const { return FProductDate7; }
    const String& ProductDate8() const { return FProductDate8; }
    const String& ProvisionAccount() const { return FProvisionAccount; }
    const String& ProvisionBill() const { return FProvisionBill; }
    const String& ProvisionNetto() const { return FProvisionNetto; }
    const String& ProvisionPostOnGuest() const { return FProvisionPostOnGuest; }
    const String& ProvisionRestaurant() const { return FProvisionRestaurant; }
    const String& ALLOTMENTS() const { return FALLOTMENTS; }
    const String& ALLOTMENTS1() const { return FALLOTMENTS1; }
    const String& ALLOTMENTS2() const { return FALLOTMENTS2; }
    const String& ALLOTMENTS3() const { return FALLOTMENTS3; }
    const String& CUSTOMERFIELDSPERHOTEL_CUSTOMER() const { return FCUSTOMERFIELDSPERHOTEL_CUSTOMER; }
    const String& PRODUCTS19() const { return FPRODUCTS19; }
    const String& PRODUCTS22() const { return FPRODUCTS22; }
    const String& PRODUCTS23() const { return FPRODUCTS23; }
    const String& PRODUCTS24() const { return FPRODUCTS24; }
    const String& PRODUCTS25() const { return FPRODUCTS25; }
    const String& PRODUCTS20() const { return FPRODUCTS20; }
    const String& PRODUCTS21() const { return FPRODUCTS21; }
    const String& PRODUCTS8() const { return FPRODUCTS8; }
    const String& PRODUCTS9() const { return FPRODUCTS9; }
    const String& PRODUCTS10() const { return FPRODUCTS10; }
    const String& PRODUCTS() const { return FPRODUCTS; }
    const String& PRODUCTS16() const { return FPRODUCTS16; }
    const String& PRODUCTS17() const { return FPRODUCTS17; }
    const String& PRODUCTS1() const { return FPRODUCTS1; }
    const String& PRODUCTS26() const { return FPRODUCTS26; }
    const String& PRODUCTS27() const { return FPRODUCTS27; }
    const String& PRODUCTS28() const { return FPRODUCTS28; }
    const String& PRODUCTS29() const { return FPRODUCTS29; }
    const String& PRODUCTS30() const { return FPRODUCTS30; }
    const String& PRODUCTS31() const { return FPRODUCTS31; }
    const String& PRODUCTS18() const { return FPRODUCTS18; }
    const String& PRODUCTS15() const { return FPRODUCTS15; }
    const String& PRODUCTS14() const { return FPRODUCTS14; }
    const String& PRODUCTS13() const { return FPRODUCTS13; }
    const String& PRODUCTS32() const { return FPRODUCTS32; }
    const String& PRODUCTS2() const { return FPRODUCTS2; }
    const String& PRODUCTS3() const { return FPRODUCTS3; }
    const String& PRODUCTS4() const { return FPRODUCTS4; }
    const String& PRODUCTS5() const { return FPRODUCTS5; }
    const String& PRODUCTS6() const { return FPRODUCTS6; }
    const String& PRODUCTS7() const { return FPRODUCTS7; }
    const String& PRODUCTS11() const { return FPRODUCTS11; }
    const String& PRODUCTS12() const { return FPRODUCTS12; }

private:
    String FAllotmentNumber1{L"AllotmentNumber1"};
    String FAllotmentNumber2{L"AllotmentNumber2"};
    String FAllotmentNumber3{L"AllotmentNumber3"};
    String FAllotmentNumber4{L"AllotmentNumber4"};
    String FCustomerNumber{L"CustomerNumber"};
    String FDayProductNumber1{L"DayProductNumber1"};
    String FDayProductNumber2{L"DayProductNumber2"};
    String FDayProductNumber3{L"DayProductNumber3"};
    String FDayProductNumber4{L"DayProductNumber4"};
    String FDayProductNumber5{L"DayProductNumber5"};
    String FDayProductNumber6{L"DayProductNumber6"};
    String FDayProductNumber7{L"DayProductNumber7"};
    String FDayProductNumber8{L"DayProductNumber8"};
    String FDiscountAll{L"DiscountAll"};
    String FDiscountHalls{L"DiscountHalls"};
    String FDiscountMetting{L"DiscountMetting"};
    String FDiscountPayTv{L"DiscountPayTv"};
    String FDiscountPhone{L"DiscountPhone"};
    String FDiscountRooms{L"DiscountRooms"};
    String FHotelNumber{L"HotelNumber"};
    String FNextDayProductNumber1{L"NextDayProductNumber1"};
    String FNextDayProductNumber2{L"NextDayProductNumber2"};
    String FNextDayProductNumber3{L"NextDayProductNumber3"};
    String FNextDayProductNumber4{L"NextDayProductNumber4"};
    String FNextDayProductNumber5{L"NextDayProductNumber5"};
    String FNextDayProductNumber6{L"NextDayProductNumber6"};
    String FNextDayProductNumber7{L"NextDayProductNumber7"};
    String FNextDayProductNumber8{L"NextDayProductNumber8"};
    String FNextOvernightProductNumber1{L"NextOvernightProductNumber1"};
    String FNextOvernightProductNumber2{L"NextOvernightProductNumber2"};
    String FNextOvernightProductNumber3{L"NextOvernightProductNumber3"};
    String FNextOvernightProductNumber4{L"NextOvernightProductNumber4"};
    String FNextOvernightProductNumber5{L"NextOvernightProductNumber5"};
    String FNextOvernightProductNumber6{L"NextOvernightProductNumber6"};
    String FNextOvernightProductNumber7{L"NextOvernightProductNumber7"};
    String FNextOvernightProductNumber8{L"NextOvernightProductNumber8"};
    String FOvernightProductNumber1{L"OvernightProductNumber1"};
    String FOvernightProductNumber2{L"OvernightProductNumber2"};
    String FOvernightProductNumber3{L"OvernightProductNumber3"};
    String FOvernightProductNumber4{L"OvernightProductNumber4"};
    String FOvernightProductNumber5{L"OvernightProductNumber5"};
    String FOvernightProductNumber6{L"OvernightProductNumber6"};
    String FOvernightProductNumber7{L"OvernightProductNumber7"};
    String FOvernightProductNumber8{L"OvernightProductNumber8"};
    String FProductDate1{L"ProductDate1"};
    String FProductDate2{L"ProductDate2"};
    String FProductDate3{L"ProductDate3"};
    String FProductDate4{L"ProductDate4"};
    String FProductDate5{L"ProductDate5"};
    String FProductDate6{L"ProductDate6"};
    String FProductDate7{L"ProductDate7"};
    String FProductDate8{L"ProductDate8"};
    String FProvisionAccount{L"ProvisionAccount"};
    String FProvisionBill{L"ProvisionBill"};
    String FProvisionNetto{L"ProvisionNetto"};
    String FProvisionPostOnGuest{L"ProvisionPostOnGuest"};
    String FProvisionRestaurant{L"ProvisionRestaurant"};
    String FALLOTMENTS{L"ALLOTMENTS"};
    String FALLOTMENTS1{L"ALLOTMENTS1"};
    String FALLOTMENTS2{L"ALLOTMENTS2"};
    String FALLOTMENTS3{L"ALLOTMENTS3"};
    String FCUSTOMERFIELDSPERHOTEL_CUSTOMER{L"CUSTOMERFIELDSPERHOTEL_CUSTOMER"};
    String FPRODUCTS19{L"PRODUCTS19"};
    String FPRODUCTS22{L"PRODUCTS22"};
    String FPRODUCTS23{L"PRODUCTS23"};
    String FPRODUCTS24{L"PRODUCTS24"};
    String FPRODUCTS25{L"PRODUCTS25"};
    String FPRODUCTS20{L"PRODUCTS20"};
    String FPRODUCTS21{L"PRODUCTS21"};
    String FPRODUCTS8{L"PRODUCTS8"};
    String FPRODUCTS9{L"PRODUCTS9"};
    String FPRODUCTS10{L"PRODUCTS10"};
    String FPRODUCTS{L"PRODUCTS"};
    String FPRODUCTS16{L"PRODUCTS16"};
    String FPRODUCTS17{L"PRODUCTS17"};
    String FPRODUCTS1{L"PRODUCTS1"};
    String FPRODUCTS26{L"PRODUCTS26"};
    String FPRODUCTS27{L"PRODUCTS27"};
    String FPRODUCTS28{L"PRODUCTS28"};
    String FPRODUCTS29{L"PRODUCTS29"};
    String FPRODUCTS30{L"PRODUCTS30"};
    String FPRODUCTS31{L"PRODUCTS31"};
    String FPRODUCTS18{L"PRODUCTS18"};
    String FPRODUCTS15{L"PRODUCTS15"};
    String FPRODUCTS14{L"PRODUCTS14"};
    String FPRODUCTS13{L"PRODUCTS13"};
    String FPRODUCTS32{L"PRODUCTS32"};
    String FPRODUCTS2{L"PRODUCTS2"};
    String FPRODUCTS3{L"PRODUCTS3"};
    String FPRODUCTS4{L"PRODUCTS4"};
    String FPRODUCTS5{L"PRODUCTS5"};
    String FPRODUCTS6{L"PRODUCTS6"};
    String FPRODUCTS7{L"PRODUCTS7"};
    String FPRODUCTS11{L"PRODUCTS11"};
    String FPRODUCTS12{L"PRODUCTS12"};
};

// CustomerGeographic: 2 columns, 1 lookup, 1 relation.
class TCustomerGeographicDef : public TTableDef {
public:
    explicit TCustomerGeographicDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& GeographicNumber() const { return FGeographicNumber; }
    const String& CUSTOMERGEOGRAPHIC_CUSTOMER() const { return FCUSTOMERGEOGRAPHIC_CUSTOMER; }
    const String& GEOGRAPHIC_GEOGRAPHIC() const { return FGEOGRAPHIC_GEOGRAPHIC; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FGeographicNumber{L"GeographicNumber"};
    String FCUSTOMERGEOGRAPHIC_CUSTOMER{L"CUSTOMERGEOGRAPHIC_CUSTOMER"};
    String FGEOGRAPHIC_GEOGRAPHIC{L"GEOGRAPHIC_GEOGRAPHIC"};
};

// CustomerLinks: 3 columns, 2 relations.
class TCustomerLinksDef : public TTableDef {
public:
    explicit TCustomerLinksDef(bool AOwnsObjects);

    const String& CustomerLinkNumber() const { return FCustomerLinkNumber; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& LinkTypeNumber() const { return FLinkTypeNumber; }
    const String& CUSTOMERLINKS_CUSTOMER() const { return FCUSTOMERLINKS_CUSTOMER; }
    const String& CUSTOMERLINKS_CUSTOMER1() const { return FCUSTOMERLINKS_CUSTOMER1; }

private:
    String FCustomerLinkNumber{L"CustomerLinkNumber"};
    String FCustomerNumber{L"CustomerNumber"};
    String FLinkTypeNumber{L"LinkTypeNumber"};
    String FCUSTOMERLINKS_CUSTOMER{L"CUSTOMERLINKS_CUSTOMER"};
    String FCUSTOMERLINKS_CUSTOMER1{L"CUSTOMERLINKS_CUSTOMER1"};
};

// CustomerOrdreBook: 29 columns.
class TCustomerOrdreBookDef : public TTableDef {
public:
    explicit TCustomerOrdreBookDef(bool AOwnsObjects);

    const String& BonusPoints() const { return FBonusPoints; }
    const String& ContactpersonCustomerNumber() const { return FContactpersonCustomerNumber; }
    const String& Correction() const { return FCorrection; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& DateForValue() const { return FDateForValue; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& InvoiceNumber() const { return FInvoiceNumber; }
    const String& NumberOfCXLRooms() const { return FNumberOfCXLRooms; }
    const String& NumberOfHalls() const { return FNumberOfHalls; }
    const String& NumberOfNightRooms() const { return FNumberOfNightRooms; }
    const String& NumberOfNoShowRooms() const { return FNumberOfNoShowRooms; }
    const String& NumberOfPaxDaymeetings() const { return FNumberOfPaxDaymeetings; }
    const String& NumberOfPaxHalls() const { return FNumberOfPaxHalls; }
    const String& NumberOfPaxRooms() const { return FNumberOfPaxRooms; }
    const String& NumberOfStaysDaymeetings() const { return FNumberOfStaysDaymeetings; }
    const String& NumberOfStaysRooms() const { return FNumberOfStaysRooms; }
    const String& ReadOnly() const { return FReadOnly; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ReservationStatus() const { return FReservationStatus; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& TurnOverDaymeetings() const { return FTurnOverDaymeetings; }
    const String& TurnOverHalls() const { return FTurnOverHalls; }
    const String& TurnOverOther() const { return FTurnOverOther; }
    const String& TurnOverRestaurant() const { return FTurnOverRestaurant; }
    const String& TurnOverRooms() const { return FTurnOverRooms; }
    const String& WarePayment() const { return FWarePayment; }
    const String& WareType() const { return FWareType; }

private:
    String FBonusPoints{L"BonusPoints"};
    String FContactpersonCustomerNumber{L"ContactpersonCustomerNumber"};
    String FCorrection{L"Correction"};
    String FCustomerNumber{L"CustomerNumber"};
    String FDateForValue{L"DateForValue"};
    String FFolioNumber{L"FolioNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FInvoiceNumber{L"InvoiceNumber"};
    String FNumberOfCXLRooms{L"NumberOfCXLRooms"};
    String FNumberOfHalls{L"NumberOfHalls"};
    String FNumberOfNightRooms{L"NumberOfNightRooms"};
    String FNumberOfNoShowRooms{L"NumberOfNoShowRooms"};
    String FNumberOfPaxDaymeetings{L"NumberOfPaxDaymeetings"};
    String FNumberOfPaxHalls{L"NumberOfPaxHalls"};
    String FNumberOfPaxRooms{L"NumberOfPaxRooms"};
    String FNumberOfStaysDaymeetings{L"NumberOfStaysDaymeetings"};
    String FNumberOfStaysRooms{L"NumberOfStaysRooms"};
    String FReadOnly{L"ReadOnly"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FReservationStatus{L"ReservationStatus"};
    String FSegmentNumber{L"SegmentNumber"};
    String FTurnOverDaymeetings{L"TurnOverDaymeetings"};
    String FTurnOverHalls{L"TurnOverHalls"};
    String FTurnOverOther{L"TurnOverOther"};
    String FTurnOverRestaurant{L"TurnOverRestaurant"};
    String FTurnOverRooms{L"TurnOverRooms"};
    String FWarePayment{L"WarePayment"};
    String FWareType{L"WareType"};
};

// CustomerOTA: 9 columns, 3 relations.
class TCustomerOTADef : public TTableDef {
public:
    explicit TCustomerOTADef(bool AOwnsObjects);

    const String& AvailabilityID() const { return FAvailabilityID; }
    const String& AvailabilityType() const { return FAvailabilityType; }
    const String& BrandCode() const { return FBrandCode; }
    const String& ChainCode() const { return FChainCode; }
    const String& CustomerID() const { return FCustomerID; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& HotelCode() const { return FHotelCode; }
    const String& ProductID() const { return FProductID; }
    const String& RequestorID() const { return FRequestorID; }
    const String& CUSTOMEROTA_CUSTOMER() const { return FCUSTOMEROTA_CUSTOMER; }
    const String& OTAREQUESTOR() const { return FOTAREQUESTOR; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FAvailabilityID{L"AvailabilityID"};
    String FAvailabilityType{L"AvailabilityType"};
    String FBrandCode{L"BrandCode"};
    String FChainCode{L"ChainCode"};
    String FCustomerID{L"CustomerID"};
    String FCustomerNumber{L"CustomerNumber"};
    String FHotelCode{L"HotelCode"};
    String FProductID{L"ProductID"};
    String FRequestorID{L"RequestorID"};
    String FCUSTOMEROTA_CUSTOMER{L"CUSTOMEROTA_CUSTOMER"};
    String FOTAREQUESTOR{L"OTAREQUESTOR"};
    String FPRODUCTS{L"PRODUCTS"};
};

// CustomerPayTV: 4 columns, 1 relation.
class TCustomerPayTVDef : public TTableDef {
public:
    explicit TCustomerPayTVDef(bool AOwnsObjects);

    const String& Charge() const { return FCharge; }
    const String& FK_Customer() const { return FFK_Customer; }
    const String& Type_() const { return FType; }
    const String& Watchable() const { return FWatchable; }
    const String& CUSTOMERPAYTV_CUSTOMER() const { return FCUSTOMERPAYTV_CUSTOMER; }

private:
    String FCharge{L"Charge"};
    String FFK_Customer{L"FK_Customer"};
    String FType{L"Type"};
    String FWatchable{L"Watchable"};
    String FCUSTOMERPAYTV_CUSTOMER{L"CUSTOMERPAYTV_CUSTOMER"};
};

// CustomerProductCatGroupXtab: 10 columns.
class TCustomerProductCatGroupXtabDef : public TTableDef {
public:
    explicit TCustomerProductCatGroupXtabDef(bool AOwnsObjects);

    const String& FK_CategoryGroupNumber() const { return FFK_CategoryGroupNumber; }
    const String& FK_CategoryNumber() const { return FFK_CategoryNumber; }
    const String& FK_CategoryType() const { return FFK_CategoryType; }
    const String& FK_CertificateAttachmentID() const { return FFK_CertificateAttachmentID; }
    const String& FK_CustomerNumber() const { return FFK_CustomerNumber; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& IsProductCertificatePrinted() const { return FIsProductCertificatePrinted; }
    const String& IsProductCertificatePrintedDate() const { return FIsProductCertificatePrintedDate; }
    const String& IsProductPassed() const { return FIsProductPassed; }
    const String& IsProductPassedDate() const { return FIsProductPassedDate; }

private:
    String FFK_CategoryGroupNumber{L"FK_CategoryGroupNumber"};
    String FFK_CategoryNumber{L"FK_CategoryNumber"};
    String FFK_CategoryType{L"FK_CategoryType"};
    String FFK_CertificateAttachmentID{L"FK_CertificateAttachmentID"};
    String FFK_CustomerNumber{L"FK_CustomerNumber"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FIsProductCertificatePrinted{L"IsProductCertificatePrinted"};
    String FIsProductCertificatePrintedDate{L"IsProductCertificatePrintedDate"};
    String FIsProductPassed{L"IsProductPassed"};
    String FIsProductPassedDate{L"IsProductPassedDate"};
};

// CustomerXTABFollowUP: 2 columns, 2 relations.
class TCustomerXTABFollowUPDef : public TTableDef {
public:
    explicit TCustomerXTABFollowUPDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& FollowupNumber() const { return FFollowupNumber; }
    const String& CUSTOMERXTABFOLLOWUP_CUSTOMER() const { return FCUSTOMERXTABFOLLOWUP_CUSTOMER; }
    const String& FOLLOWUP_FOLLOWUP() const { return FFOLLOWUP_FOLLOWUP; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FFollowupNumber{L"FollowupNumber"};
    String FCUSTOMERXTABFOLLOWUP_CUSTOMER{L"CUSTOMERXTABFOLLOWUP_CUSTOMER"};
    String FFOLLOWUP_FOLLOWUP{L"FOLLOWUP_FOLLOWUP"};
};

// Departments: 15 columns, 1 lookup, 8 relations.
class TDepartmentsDef : public TTableDef {
public:
    explicit TDepartmentsDef(bool AOwnsObjects);

    const String& Autocharge() const { return FAutocharge; }
    const String& DefaultPayment() const { return FDefaultPayment; }
    const String& DepartmentNumber() const { return FDepartmentNumber; }
    const String& ForceOnCashierID() const { return FForceOnCashierID; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Internal() const { return FInternal; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Name() const { return FName; }
    const String& OneClickPosting() const { return FOneClickPosting; }
    const String& PK_Department() const { return FPK_Department; }
    const String& QuickUserChange() const { return FQuickUserChange; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Technical() const { return FTechnical; }
    const String& TransferID() const { return FTransferID; }
    const String& UseQuickLogin() const { return FUseQuickLogin; }
    const String& WARE() const { return FWARE; }
    const String& AccountDaily() const { return FAccountDaily; }
    const String& ArrangementLineDepartmentXTab() const { return FArrangementLineDepartmentXTab; }
    const String& PacketItem_NewDepartmentXTab() const { return FPacketItem_NewDepartmentXTab; }
    const String& PersonelDepartmentsXtab() const { return FPersonelDepartmentsXtab; }
    const String& TopWareList() const { return FTopWareList; }
    const String& Transactions() const { return FTransactions; }
    const String& WareDepartmentsXtab() const { return FWareDepartmentsXtab; }
    const String& WareGroupsDepartmentsXtab() const { return FWareGroupsDepartmentsXtab; }

private:
    String FAutocharge{L"Autocharge"};
    String FDefaultPayment{L"DefaultPayment"};
    String FDepartmentNumber{L"DepartmentNumber"};
    String FForceOnCashierID{L"ForceOnCashierID"};
    String FHotelNumber{L"HotelNumber"};
    String FInternal{L"Internal"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FName{L"Name"};
    String FOneClickPosting{L"OneClickPosting"};
    String FPK_Department{L"PK_Department"};
    String FQuickUserChange{L"QuickUserChange"};
    String FSortNumber{L"SortNumber"};
    String FTechnical{L"Technical"};
    String FTransferID{L"TransferID"};
    String FUseQuickLogin{L"UseQuickLogin"};
    String FWARE{L"WARE"};
    String FAccountDaily{L"AccountDaily"};
    String FArrangementLineDepartmentXTab{L"ArrangementLineDepartmentXTab"};
    String FPacketItem_NewDepartmentXTab{L"PacketItem_NewDepartmentXTab"};
    String FPersonelDepartmentsXtab{L"PersonelDepartmentsXtab"};
    String FTopWareList{L"TopWareList"};
    String FTransactions{L"Transactions"};
    String FWareDepartmentsXtab{L"WareDepartmentsXtab"};
    String FWareGroupsDepartmentsXtab{L"WareGroupsDepartmentsXtab"};
};

// ErrorLog: 6 columns.
class TErrorLogDef : public TTableDef {
public:
    explicit TErrorLogDef(bool AOwnsObjects);

    const String& Date() const { return FDate; }
    const String& ErrorLogNumber() const { return FErrorLogNumber; }
    const String& LogFile() const { return FLogFile; }
    const String& Note() const { return FNote; }
    const String& ScreenDump() const { return FScreenDump; }
    const String& State() const { return FState; }

private:
    String FDate{L"Date"};
    String FErrorLogNumber{L"ErrorLogNumber"};
    String FLogFile{L"LogFile"};
    String FNote{L"Note"};
    String FScreenDump{L"ScreenDump"};
    String FState{L"State"};
};

// FolioBillXTab: 3 columns, 2 relations.
class TFolioBillXTabDef : public TTableDef {
public:
    explicit TFolioBillXTabDef(bool AOwnsObjects);

    const String& BillNumber() const { return FBillNumber; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& FOLIOS() const { return FFOLIOS; }

private:
    String FBillNumber{L"BillNumber"};
    String FFolioNumber{L"FolioNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FCUSTOMER{L"CUSTOMER"};
    String FFOLIOS{L"FOLIOS"};
};

// FolioCardXTab: 4 columns, 2 lookups, 2 relations.
class TFolioCardXTabDef : public TTableDef {
public:
    explicit TFolioCardXTabDef(bool AOwnsObjects);

    const String& FK_Card() const { return FFK_Card; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& LogNumberCreate() const { return FLogNumberCreate; }
    const String& LogNumberDelete() const { return FLogNumberDelete; }
    const String& CARDXTAB_CARD() const { return FCARDXTAB_CARD; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& LOGQUORVEL1() const { return FLOGQUORVEL1; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }

private:
    String FFK_Card{L"FK_Card"};
    String FFolioNumber{L"FolioNumber"};
    String FLogNumberCreate{L"LogNumberCreate"};
    String FLogNumberDelete{L"LogNumberDelete"};
    String FCARDXTAB_CARD{L"CARDXTAB_CARD"};
    String FFOLIOS{L"FOLIOS"};
    String FLOGQUORVEL1{L"LOGQUORVEL1"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
};

// FolioRestResTableChairsXTab: 4 columns, 4 relations.
class TFolioRestResTableChairsXTabDef : public TTableDef {
public:
    explicit TFolioRestResTableChairsXTabDef(bool AOwnsObjects);

    const String& ChairNumber() const { return FChairNumber; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& RestaurantReservationNumber() const { return FRestaurantReservationNumber; }
    const String& TableNumber() const { return FTableNumber; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& RESTAURANTRESERVATIONS() const { return FRESTAURANTRESERVATIONS; }
    const String& RESTAURANTTABLECHAIRS() const { return FRESTAURANTTABLECHAIRS; }

private:
    String FChairNumber{L"ChairNumber"};
    String FFolioNumber{L"FolioNumber"};
    String FRestaurantReservationNumber{L"RestaurantReservationNumber"};
    String FTableNumber{L"TableNumber"};
    String FFOLIOS{L"FOLIOS"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FRESTAURANTRESERVATIONS{L"RESTAURANTRESERVATIONS"};
    String FRESTAURANTTABLECHAIRS{L"RESTAURANTTABLECHAIRS"};
};

// Folios: 9 columns, 2 lookups, 6 relations.
class TFoliosDef : public TTableDef {
public:
    explicit TFoliosDef(bool AOwnsObjects);

    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& FKProjectNumberPK() const { return FFKProjectNumberPK; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& Note() const { return FNote; }
    const String& OpenFolio() const { return FOpenFolio; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ReservationAddressNumber() const { return FReservationAddressNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& RESERVATIONADDRESS1() const { return FRESERVATIONADDRESS1; }
    const String& RESERVATIONADDRESS() const { return FRESERVATIONADDRESS; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }
    const String& FolioBillXTab() const { return FFolioBillXTab; }
    const String& FolioCardXTab() const { return FFolioCardXTab; }
    const String& FolioRestResTableChairsXTab() const { return FFolioRestResTableChairsXTab; }
    const String& KitchenStatement() const { return FKitchenStatement; }

private:
    String FBillTypeNumber{L"BillTypeNumber"};
    String FFKProjectNumberPK{L"FKProjectNumberPK"};
    String FFolioNumber{L"FolioNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FNote{L"Note"};
    String FOpenFolio{L"OpenFolio"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FReservationAddressNumber{L"ReservationAddressNumber"};
    String FCUSTOMER{L"CUSTOMER"};
    String FRESERVATIONADDRESS1{L"RESERVATIONADDRESS1"};
    String FRESERVATIONADDRESS{L"RESERVATIONADDRESS"};
    String FRESERVATIONS{L"RESERVATIONS"};
    String FFolioBillXTab{L"FolioBillXTab"};
    String FFolioCardXTab{L"FolioCardXTab"};
    String FFolioRestResTableChairsXTab{L"FolioRestResTableChairsXTab"};
    String FKitchenStatement{L"KitchenStatement"};
};

// FollowUp: 24 columns, 6 relations.
class TFollowUpDef : public TTableDef {
public:
    explicit TFollowUpDef(bool AOwnsObjects);

    const String& Active() const { return FActive; }
    const String& CompletedBy() const { return FCompletedBy; }
    const String& CompletedDate() const { return FCompletedDate; }
    const String& CreatedBy() const { return FCreatedBy; }
    const String& CreatedDate() const { return FCreatedDate; }
    const String& Date() const { return FDate; }
    const String& DepositAmount() const { return FDepositAmount; }
    const String& Deviation() const { return FDeviation; }
    const String& FollowUpNumber() const { return FFollowUpNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Note() const { return FNote; }
    const String& OldType() const { return FOldType; }
    const String& OverWritten() const { return FOverWritten; }
    const String& Priority() const { return FPriority; }
    const String& ReservationLog() const { return FReservationLog; }
    const String& ReservationStatus() const { return FReservationStatus; }
    const String& RuleNumber() const { return FRuleNumber; }
    const String& Shownname() const { return FShownname; }
    const String& State() const { return FState; }
    const String& SubType() const { return FSubType; }
    const String& SyncDate() const { return FSyncDate; }
    const String& Tag() const { return FTag; }
    const String& Type_() const { return FType; }
    const String& UserCreated() const { return FUserCreated; }
    const String& CustomerXTABFollowUP() const { return FCustomerXTABFollowUP; }
    const String& FollowupCategoryGroupXTab() const { return FFollowupCategoryGroupXTab; }
    const String& FollowupCategoryXTab() const { return FFollowupCategoryXTab; }
    const String& FollowupRoomsXtab() const { return FFollowupRoomsXtab; }
    const String& PersonalFollowUpXTab() const { return FPersonalFollowUpXTab; }
    const String& ReservationFollowUpXTab() const { return FReservationFollowUpXTab; }

private:
    String FActive{L"Active"};
    String FCompletedBy{L"CompletedBy"};
    String FCompletedDate{L"CompletedDate"};
    String FCreatedBy{L"CreatedBy"};
    String FCreatedDate{L"CreatedDate"};
    String FDate{L"Date"};
    String FDepositAmount{L"DepositAmount"};
    String FDeviation{L"Deviation"};
    String FFollowUpNumber{L"FollowUpNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FNote{L"Note"};
    String FOldType{L"OldType"};
    String FOverWritten{L"OverWritten"};
    String FPriority{L"Priority"};
    String FReservationLog{L"ReservationLog"};
    String FReservationStatus{L"ReservationStatus"};
    String FRuleNumber{L"RuleNumber"};
    String FShownname{L"Shownname"};
    String FState{L"State"};
    String FSubType{L"SubType"};
    String FSyncDate{L"SyncDate"};
    String FTag{L"Tag"};
    String FType{L"Type"};
    String FUserCreated{L"UserCreated"};
    String FCustomerXTABFollowUP{L"CustomerXTABFollowUP"};
    String FFollowupCategoryGroupXTab{L"FollowupCategoryGroupXTab"};
    String FFollowupCategoryXTab{L"FollowupCategoryXTab"};
    String FFollowupRoomsXtab{L"FollowupRoomsXtab"};
    String FPersonalFollowUpXTab{L"PersonalFollowUpXTab"};
    String FReservationFollowUpXTab{L"ReservationFollowUpXTab"};
};

// FollowupCategoryGroupXTab: 2 columns, 1 lookup, 1 relation.
class TFollowupCategoryGroupXTabDef : public TTableDef {
public:
    explicit TFollowupCategoryGroupXTabDef(bool AOwnsObjects);

    const String& CategoryGroupNumber() const { return FCategoryGroupNumber; }
    const String& FollowupNumber() const { return FFollowupNumber; }
    const String& CATEGORYGROUPXTAB_CATEGORYGROUP() const { return FCATEGORYGROUPXTAB_CATEGORYGROUP; }
    const String& FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP() const { return FFOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP; }

private:
    String FCategoryGroupNumber{L"CategoryGroupNumber"};
    String FFollowupNumber{L"FollowupNumber"};
    String FCATEGORYGROUPXTAB_CATEGORYGROUP{L"CATEGORYGROUPXTAB_CATEGORYGROUP"};
    String FFOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP{L"FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP"};
};

// FollowupCategoryXTab: 2 columns, 1 lookup, 1 relation.
class TFollowupCategoryXTabDef : public TTableDef {
public:
    explicit TFollowupCategoryXTabDef(bool AOwnsObjects);

    const String& CategoryNumber() const { return FCategoryNumber; }
    const String& FollowupNumber() const { return FFollowupNumber; }
    const String& CATEGORYXTAB_CATEGORY() const { return FCATEGORYXTAB_CATEGORY; }
    const String& FOLLOWUPCATEGORYXTAB_FOLLOWUP() const { return FFOLLOWUPCATEGORYXTAB_FOLLOWUP; }

private:
    String FCategoryNumber{L"CategoryNumber"};
    String FFollowupNumber{L"FollowupNumber"};
    String FCATEGORYXTAB_CATEGORY{L"CATEGORYXTAB_CATEGORY"};
    String FFOLLOWUPCATEGORYXTAB_FOLLOWUP{L"FOLLOWUPCATEGORYXTAB_FOLLOWUP"};
};

// FollowupDepartmentXtab: 2 columns.
class TFollowupDepartmentXtabDef : public TTableDef {
public:
    explicit TFollowupDepartmentXtabDef(bool AOwnsObjects);

    const String& FK_Department() const { return FFK_Department; }
    const String& FK_FollowupNumber() const { return FFK_FollowupNumber; }

private:
    String FFK_Department{L"FK_Department"};
    String FFK_FollowupNumber{L"FK_FollowupNumber"};
};

// FollowupFollowupXTab: 2 columns.
class TFollowupFollowupXTabDef : public TTableDef {
public:
    explicit TFollowupFollowupXTabDef(bool AOwnsObjects);

    const String& FK_FollowupNumber() const { return FFK_FollowupNumber; }
    const String& FK_FollowupNumberSub() const { return FFK_FollowupNumberSub; }

private:
    String FFK_FollowupNumber{L"FK_FollowupNumber"};
    String FFK_FollowupNumberSub{L"FK_FollowupNumberSub"};
};

// FollowupRoomsXtab: 2 columns, 1 lookup, 1 relation.
class TFollowupRoomsXtabDef : public TTableDef {
public:
    explicit TFollowupRoomsXtabDef(bool AOwnsObjects);

    const String& FK_FollowupNumber() const { return FFK_FollowupNumber; }
    const String& FK_RoomNumber() const { return FFK_RoomNumber; }
    const String& FOLLOWUPROOMSXTAB_FOLLOWUP() const { return FFOLLOWUPROOMSXTAB_FOLLOWUP; }
    const String& ROOMSXTAB_ROOMS() const { return FROOMSXTAB_ROOMS; }

private:
    String FFK_FollowupNumber{L"FK_FollowupNumber"};
    String FFK_RoomNumber{L"FK_RoomNumber"};
    String FFOLLOWUPROOMSXTAB_FOLLOWUP{L"FOLLOWUPROOMSXTAB_FOLLOWUP"};
    String FROOMSXTAB_ROOMS{L"ROOMSXTAB_ROOMS"};
};

// ForecastDaily: 6 columns.
class TForecastDailyDef : public TTableDef {
public:
    explicit TForecastDailyDef(bool AOwnsObjects);

    const String& AccountNumber() const { return FAccountNumber; }
    const String& Amount() const { return FAmount; }
    const String& Date() const { return FDate; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }

private:
    String FAccountNumber{L"AccountNumber"};
    String FAmount{L"Amount"};
    String FDate{L"Date"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
};

// Geographic: 4 columns, 1 lookup, 1 relation.
class TGeographicDef : public TTableDef {
public:
    explicit TGeographicDef(bool AOwnsObjects);

    const String& CountryNumber() const { return FCountryNumber; }
    const String& GeographicNumber() const { return FGeographicNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& CustomerGeographic() const { return FCustomerGeographic; }

private:
    String FCountryNumber{L"CountryNumber"};
    String FGeographicNumber{L"GeographicNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FCustomerGeographic{L"CustomerGeographic"};
};

// GiftToken: 4 columns, 4 relations.
class TGiftTokenDef : public TTableDef {
public:
    explicit TGiftTokenDef(bool AOwnsObjects);

    const String& FK_OriginalGlobalTransactionNumber() const { return FFK_OriginalGlobalTransactionNumber; }
    const String& GiftTokenNumber() const { return FGiftTokenNumber; }
    const String& Id() const { return FId; }
    const String& Status() const { return FStatus; }
    const String& GIFTTOKEN_GIFTTOKEN() const { return FGIFTTOKEN_GIFTTOKEN; }
    const String& GiftTokenCardXtab() const { return FGiftTokenCardXtab; }
    const String& GiftTokenExpire() const { return FGiftTokenExpire; }
    const String& GiftTokenGiftTokenTypeXTab() const { return FGiftTokenGiftTokenTypeXTab; }

private:
    String FFK_OriginalGlobalTransactionNumber{L"FK_OriginalGlobalTransactionNumber"};
    String FGiftTokenNumber{L"GiftTokenNumber"};
    String FId{L"Id"};
    String FStatus{L"Status"};
    String FGIFTTOKEN_GIFTTOKEN{L"GIFTTOKEN_GIFTTOKEN"};
    String FGiftTokenCardXtab{L"GiftTokenCardXtab"};
    String FGiftTokenExpire{L"GiftTokenExpire"};
    String FGiftTokenGiftTokenTypeXTab{L"GiftTokenGiftTokenTypeXTab"};
};

// GiftTokenCardXtab: 2 columns, 2 relations.
class TGiftTokenCardXtabDef : public TTableDef {
public:
    explicit TGiftTokenCardXtabDef(bool AOwnsObjects);

    const String& FK_Card() const { return FFK_Card; }
    const String& FK_GiftTokenId() const { return FFK_GiftTokenId; }
    const String& CARDXTAB_CARD() const { return FCARDXTAB_CARD; }
    const String& GIFTTOKENCARDXTAB_GIFTTOKEN() const { return FGIFTTOKENCARDXTAB_GIFTTOKEN; }

private:
    String FFK_Card{L"FK_Card"};
    String FFK_GiftTokenId{L"FK_GiftTokenId"};
    String FCARDXTAB_CARD{L"CARDXTAB_CARD"};
    String FGIFTTOKENCARDXTAB_GIFTTOKEN{L"GIFTTOKENCARDXTAB_GIFTTOKEN"};
};

// GiftTokenExpire: 2 columns, 1 relation.
class TGiftTokenExpireDef : public TTableDef {
public:
    explicit TGiftTokenExpireDef(bool AOwnsObjects);

    const String& ExpireDate() const { return FExpireDate; }
    const String& FK_GiftTokenId() const { return FFK_GiftTokenId; }
    const String& GIFTTOKENEXPIRE_GIFTTOKEN() const { return FGIFTTOKENEXPIRE_GIFTTOKEN; }

private:
    String FExpireDate{L"ExpireDate"};
    String FFK_GiftTokenId{L"FK_GiftTokenId"};
    String FGIFTTOKENEXPIRE_GIFTTOKEN{L"GIFTTOKENEXPIRE_GIFTTOKEN"};
};

// GiftTokenGiftTokenTypeXTab: 2 columns, 2 relations.
class TGiftTokenGiftTokenTypeXTabDef : public TTableDef {
public:
    explicit TGiftTokenGiftTokenTypeXTabDef(bool AOwnsObjects);

    const String& FK_GiftTokenId() const { return FFK_GiftTokenId; }
    const String& FK_GiftTokenTypeId() const { return FFK_GiftTokenTypeId; }
    const String& GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN() const { return FGIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN; }
    const String& GIFTTOKENTYPEXTAB_GIFTTOKENTYPE() const { return FGIFTTOKENTYPEXTAB_GIFTTOKENTYPE; }

private:
    String FFK_GiftTokenId{L"FK_GiftTokenId"};
    String FFK_GiftTokenTypeId{L"FK_GiftTokenTypeId"};
    String FGIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN{L"GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN"};
    String FGIFTTOKENTYPEXTAB_GIFTTOKENTYPE{L"GIFTTOKENTYPEXTAB_GIFTTOKENTYPE"};
};

// GiftTokenType: 7 columns, 3 lookups, 2 relations.
class TGiftTokenTypeDef : public TTableDef {
public:
    explicit TGiftTokenTypeDef(bool AOwnsObjects);

    const String& FK_CardTemplate() const { return FFK_CardTemplate; }
    const String& FK_TemplateNumber() const { return FFK_TemplateNumber; }
    const String& FK_TemplateNumberPrint() const { return FFK_TemplateNumberPrint; }
    const String& Id() const { return FId; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& TEMPLATESCARDRELATION() const { return FTEMPLATESCARDRELATION; }
    const String& TEMPLATESRELATION() const { return FTEMPLATESRELATION; }
    const String& TEMPLATESPRINTRELATION() const { return FTEMPLATESPRINTRELATION; }
    const String& AccountGiftTokenTypeXTab() const { return FAccountGiftTokenTypeXTab; }
    const String& GiftTokenGiftTokenTypeXTab() const { return FGiftTokenGiftTokenTypeXTab; }

private:
    String FFK_CardTemplate{L"FK_CardTemplate"};
    String FFK_TemplateNumber{L"FK_TemplateNumber"};
    String FFK_TemplateNumberPrint{L"FK_TemplateNumberPrint"};
    String FId{L"Id"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FTEMPLATESCARDRELATION{L"TEMPLATESCARDRELATION"};
    String FTEMPLATESRELATION{L"TEMPLATESRELATION"};
    String FTEMPLATESPRINTRELATION{L"TEMPLATESPRINTRELATION"};
    String FAccountGiftTokenTypeXTab{L"AccountGiftTokenTypeXTab"};
    String FGiftTokenGiftTokenTypeXTab{L"GiftTokenGiftTokenTypeXTab"};
};

// GTB_Hall: 6 columns, 1 lookup, 1 relation.
class TGTB_HallDef : public TTableDef {
public:
    explicit TGTB_HallDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& FK_GTB_Image() const { return FFK_GTB_Image; }
    const String& HeightInCm() const { return FHeightInCm; }
    const String& Name() const { return FName; }
    const String& PK_GTB_Hall() const { return FPK_GTB_Hall; }
    const String& WidthInCm() const { return FWidthInCm; }
    const String& GTB_HALL_GTB_HALL() const { return FGTB_HALL_GTB_HALL; }
    const String& GTB_Hall() const { return FGTB_Hall; }

private:
    String FDescription{L"Description"};
    String FFK_GTB_Image{L"FK_GTB_Image"};
    String FHeightInCm{L"HeightInCm"};
    String FName{L"Name"};
    String FPK_GTB_Hall{L"PK_GTB_Hall"};
    String FWidthInCm{L"WidthInCm"};
    String FGTB_HALL_GTB_HALL{L"GTB_HALL_GTB_HALL"};
    String FGTB_Hall{L"GTB_Hall"};
};

// GTB_Image: 4 columns, 1 relation.
class TGTB_ImageDef : public TTableDef {
public:
    explicit TGTB_ImageDef(bool AOwnsObjects);

    const String& Image() const { return FImage; }
    const String& PK_GTB_Image() const { return FPK_GTB_Image; }
    const String& Show() const { return FShow; }
    const String& Type_() const { return FType; }
    const String& GTB_Table() const { return FGTB_Table; }

private:
    String FImage{L"Image"};
    String FPK_GTB_Image{L"PK_GTB_Image"};
    String FShow{L"Show"};
    String FType{L"Type"};
    String FGTB_Table{L"GTB_Table"};
};

// GTB_Plans: 6 columns.
class TGTB_PlansDef : public TTableDef {
public:
    explicit TGTB_PlansDef(bool AOwnsObjects);

    const String& DateFrom() const { return FDateFrom; }
    const String& DateTo() const { return FDateTo; }
    const String& HallID() const { return FHallID; }
    const String& IsDefaultPlan() const { return FIsDefaultPlan; }
    const String& PlanID() const { return FPlanID; }
    const String& PlanImage() const { return FPlanImage; }

private:
    String FDateFrom{L"DateFrom"};
    String FDateTo{L"DateTo"};
    String FHallID{L"HallID"};
    String FIsDefaultPlan{L"IsDefaultPlan"};
    String FPlanID{L"PlanID"};
    String FPlanImage{L"PlanImage"};
};

// GTB_PlanSeatXTab: 2 columns.
class TGTB_PlanSeatXTabDef : public TTableDef {
public:
    explicit TGTB_PlanSeatXTabDef(bool AOwnsObjects);

    const String& GTBPlanID() const { return FGTBPlanID; }
    const String& SeatingID() const { return FSeatingID; }

private:
    String FGTBPlanID{L"GTBPlanID"};
    String FSeatingID{L"SeatingID"};
};

// GTB_PlanTableXTab: 2 columns.
class TGTB_PlanTableXTabDef : public TTableDef {
public:
    explicit TGTB_PlanTableXTabDef(bool AOwnsObjects);

    const String& GTBTableID() const { return FGTBTableID; }
    const String& GTBTablePlanID() const { return FGTBTablePlanID; }

private:
    String FGTBTableID{L"GTBTableID"};
    String FGTBTablePlanID{L"GTBTablePlanID"};
};

// GTB_Table: 11 columns, 2 relations.
class TGTB_TableDef : public TTableDef {
public:
    explicit TGTB_TableDef(bool AOwnsObjects);

    const String& FK_ConferenceRoom() const { return FFK_ConferenceRoom; }
    const String& FK_GTB_Image() const { return FFK_GTB_Image; }
    const String& Height() const { return FHeight; }
    const String& HeightInCm() const { return FHeightInCm; }
    const String& PK_FK_GTB_Hall() const { return FPK_FK_GTB_Hall; }
    const String& PK_GTB_Table() const { return FPK_GTB_Table; }
    const String& PlaceLeft() const { return FPlaceLeft; }
    const String& PlaceTop() const { return FPlaceTop; }
    const String& Scale() const { return FScale; }
    const String& Width() const { return FWidth; }
    const String& WidthInCm() const { return FWidthInCm; }
    const String& CONFERENCEROOMS() const { return FCONFERENCEROOMS; }
    const String& GTB_IMAGES() const { return FGTB_IMAGES; }

private:
    String FFK_ConferenceRoom{L"FK_ConferenceRoom"};
    String FFK_GTB_Image{L"FK_GTB_Image"};
    String FHeight{L"Height"};
    String FHeightInCm{L"HeightInCm"};
    String FPK_FK_GTB_Hall{L"PK_FK_GTB_Hall"};
    String FPK_GTB_Table{L"PK_GTB_Table"};
    String FPlaceLeft{L"PlaceLeft"};
    String FPlaceTop{L"PlaceTop"};
    String FScale{L"Scale"};
    String FWidth{L"Width"};
    String FWidthInCm{L"WidthInCm"};
    String FCONFERENCEROOMS{L"CONFERENCEROOMS"};
    String FGTB_IMAGES{L"GTB_IMAGES"};
};

// GTB_TableTemplate: 10 columns.
class TGTB_TableTemplateDef : public TTableDef {
public:
    explicit TGTB_TableTemplateDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& FK_GTB_Image() const { return FFK_GTB_Image; }
    const String& Height() const { return FHeight; }
    const String& HeightInCm() const { return FHeightInCm; }
    const String& MaxPax() const { return FMaxPax; }
    const String& Name() const { return FName; }
    const String& Pax() const { return FPax; }
    const String& PK_GTB_TableTemplate() const { return FPK_GTB_TableTemplate; }
    const String& Width() const { return FWidth; }
    const String& WidthInCm() const { return FWidthInCm; }

private:
    String FDescription{L"Description"};
    String FFK_GTB_Image{L"FK_GTB_Image"};
    String FHeight{L"Height"};
    String FHeightInCm{L"HeightInCm"};
    String FMaxPax{L"MaxPax"};
    String FName{L"Name"};
    String FPax{L"Pax"};
    String FPK_GTB_TableTemplate{L"PK_GTB_TableTemplate"};
    String FWidth{L"Width"};
    String FWidthInCm{L"WidthInCm"};
};

// GuestTypes: 6 columns, 1 relation.
class TGuestTypesDef : public TTableDef {
public:
    explicit TGuestTypesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& FK_CategoryGroupTypeNumber() const { return FFK_CategoryGroupTypeNumber; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& TypeNumber() const { return FTypeNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }

private:
    String FDescription{L"Description"};
    String FFK_CategoryGroupTypeNumber{L"FK_CategoryGroupTypeNumber"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FTypeNumber{L"TypeNumber"};
    String FCUSTOMER{L"CUSTOMER"};
};

// HotelSetup: 6 columns, 2 relations.
class THotelSetupDef : public TTableDef {
public:
    explicit THotelSetupDef(bool AOwnsObjects);

    const String& HotelSetUpNumber() const { return FHotelSetUpNumber; }
    const String& KeyValue() const { return FKeyValue; }
    const String& LabelName() const { return FLabelName; }
    const String& SEARCHKEY() const { return FSEARCHKEY; }
    const String& TextValue() const { return FTextValue; }
    const String& UserGroup() const { return FUserGroup; }
    const String& HotelSetupLog() const { return FHotelSetupLog; }
    const String& HotelSetupValueXTab() const { return FHotelSetupValueXTab; }

private:
    String FHotelSetUpNumber{L"HotelSetUpNumber"};
    String FKeyValue{L"KeyValue"};
    String FLabelName{L"LabelName"};
    String FSEARCHKEY{L"SEARCHKEY"};
    String FTextValue{L"TextValue"};
    String FUserGroup{L"UserGroup"};
    String FHotelSetupLog{L"HotelSetupLog"};
    String FHotelSetupValueXTab{L"HotelSetupValueXTab"};
};

// HotelSetup_DefaultValues: 3 columns.
class THotelSetup_DefaultValuesDef : public TTableDef {
public:
    explicit THotelSetup_DefaultValuesDef(bool AOwnsObjects);

    const String& DefaultValue() const { return FDefaultValue; }
    const String& Number() const { return FNumber; }
    const String& SearchKey() const { return FSearchKey; }

private:
    String FDefaultValue{L"DefaultValue"};
    String FNumber{L"Number"};
    String FSearchKey{L"SearchKey"};
};

// HotelSetupLog: 4 columns, 1 lookup, 1 relation.
class THotelSetupLogDef : public TTableDef {
public:
    explicit THotelSetupLogDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& HotelSetupNumber() const { return FHotelSetupNumber; }
    const String& LogNumber() const { return FLogNumber; }
    const String& OldKeyValue() const { return FOldKeyValue; }
    const String& HOTELSETUPLOG_HOTELSETUP() const { return FHOTELSETUPLOG_HOTELSETUP; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FHotelSetupNumber{L"HotelSetupNumber"};
    String FLogNumber{L"LogNumber"};
    String FOldKeyValue{L"OldKeyValue"};
    String FHOTELSETUPLOG_HOTELSETUP{L"HOTELSETUPLOG_HOTELSETUP"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
};

// HotelSetupValue: 2 columns, 1 relation.
class THotelSetupValueDef : public TTableDef {
public:
    explicit THotelSetupValueDef(bool AOwnsObjects);

    const String& KeyValue() const { return FKeyValue; }
    const String& PK_ValueNumber() const { return FPK_ValueNumber; }
    const String& HotelSetupValueXTab() const { return FHotelSetupValueXTab; }

private:
    String FKeyValue{L"KeyValue"};
    String FPK_ValueNumber{L"PK_ValueNumber"};
    String FHotelSetupValueXTab{L"HotelSetupValueXTab"};
};

// HotelSetupValueXTab: 3 columns, 1 lookup, 2 relations.
class THotelSetupValueXTabDef : public TTableDef {
public:
    explicit THotelSetupValueXTabDef(bool AOwnsObjects);

    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& FK_ValueNumber() const { return FFK_ValueNumber; }
    const String& HotelSetupNumber() const { return FHotelSetupNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& HOTELSETUPVALUEXTAB_HOTELSETUP() const { return FHOTELSETUPVALUEXTAB_HOTELSETUP; }
    const String& HOTELSETUPVALUEXTAB_HOTELSETUPVALUE() const { return FHOTELSETUPVALUEXTAB_HOTELSETUPVALUE; }

private:
    String FCustomerNumber{L"CustomerNumber"};
    String FFK_ValueNumber{L"FK_ValueNumber"};
    String FHotelSetupNumber{L"HotelSetupNumber"};
    String FCUSTOMER{L"CUSTOMER"};
    String FHOTELSETUPVALUEXTAB_HOTELSETUP{L"HOTELSETUPVALUEXTAB_HOTELSETUP"};
    String FHOTELSETUPVALUEXTAB_HOTELSETUPVALUE{L"HOTELSETUPVALUEXTAB_HOTELSETUPVALUE"};
};

// IdentityFields: 5 columns.
class TIdentityFieldsDef : public TTableDef {
public:
    explicit TIdentityFieldsDef(bool AOwnsObjects);

    const String& ChangeDate() const { return FChangeDate; }
    const String& DBTableName() const { return FDBTableName; }
    const String& FkDepartment() const { return FFkDepartment; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& IdentityField() const { return FIdentityField; }

private:
    String FChangeDate{L"ChangeDate"};
    String FDBTableName{L"DBTableName"};
    String FFkDepartment{L"FkDepartment"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FIdentityField{L"IdentityField"};
};

// InetCustomer: 3 columns, 1 relation.
class TInetCustomerDef : public TTableDef {
public:
    explicit TInetCustomerDef(bool AOwnsObjects);

    const String& Customerlogin() const { return FCustomerlogin; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& CustomerPassword() const { return FCustomerPassword; }
    const String& CUSTOMER_CUSTOMER() const { return FCUSTOMER_CUSTOMER; }

private:
    String FCustomerlogin{L"Customerlogin"};
    String FCustomerNumber{L"CustomerNumber"};
    String FCustomerPassword{L"CustomerPassword"};
    String FCUSTOMER_CUSTOMER{L"CUSTOMER_CUSTOMER"};
};

// Invoices: 16 columns, 2 lookups, 1 relation.
class TInvoicesDef : public TTableDef {
public:
    explicit TInvoicesDef(bool AOwnsObjects);

    const String& BillNumber() const { return FBillNumber; }
    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& CashRegisterMarking() const { return FCashRegisterMarking; }
    const String& CopyPrinted() const { return FCopyPrinted; }
    const String& DateTimeStamp() const { return FDateTimeStamp; }
    const String& DayOfPayment() const { return FDayOfPayment; }
    const String& ExternalNumber() const { return FExternalNumber; }
    const String& FkDepartment() const { return FFkDepartment; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& InvoiceNumber() const { return FInvoiceNumber; }
    const String& ManufactIdFCU() const { return FManufactIdFCU; }
    const String& Note() const { return FNote; }
    const String& PaymentTypeWareNumber() const { return FPaymentTypeWareNumber; }
    const String& Picture() const { return FPicture; }
    const String& SettledStatus() const { return FSettledStatus; }
    const String& UserIdNumber() const { return FUserIdNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& PERSONEL() const { return FPERSONEL; }
    const String& WARE() const { return FWARE; }

private:
    String FBillNumber{L"BillNumber"};
    String FBillTypeNumber{L"BillTypeNumber"};
    String FCashRegisterMarking{L"CashRegisterMarking"};
    String FCopyPrinted{L"CopyPrinted"};
    String FDateTimeStamp{L"DateTimeStamp"};
    String FDayOfPayment{L"DayOfPayment"};
    String FExternalNumber{L"ExternalNumber"};
    String FFkDepartment{L"FkDepartment"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FInvoiceNumber{L"InvoiceNumber"};
    String FManufactIdFCU{L"ManufactIdFCU"};
    String FNote{L"Note"};
    String FPaymentTypeWareNumber{L"PaymentTypeWareNumber"};
    String FPicture{L"Picture"};
    String FSettledStatus{L"SettledStatus"};
    String FUserIdNumber{L"UserIdNumber"};
    String FCUSTOMER{L"CUSTOMER"};
    String FPERSONEL{L"PERSONEL"};
    String FWARE{L"WARE"};
};

// KitchenNote: 5 columns.
class TKitchenNoteDef : public TTableDef {
public:
    explicit TKitchenNoteDef(bool AOwnsObjects);

    const String& Init() const { return FInit; }
    const String& KitchenNoteNumber() const { return FKitchenNoteNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Type_() const { return FType; }

private:
    String FInit{L"Init"};
    String FKitchenNoteNumber{L"KitchenNoteNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FType{L"Type"};
};

// KitchenStatement: 6 columns, 2 relations.
class TKitchenStatementDef : public TTableDef {
public:
    explicit TKitchenStatementDef(bool AOwnsObjects);

    const String& Changed() const { return FChanged; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& KitchenNoteNumber() const { return FKitchenNoteNumber; }
    const String& KitchenStatementNumber() const { return FKitchenStatementNumber; }
    const String& Note() const { return FNote; }
    const String& Printed() const { return FPrinted; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& TransactionKitchenStatementXTab() const { return FTransactionKitchenStatementXTab; }

private:
    String FChanged{L"Changed"};
    String FFolioNumber{L"FolioNumber"};
    String FKitchenNoteNumber{L"KitchenNoteNumber"};
    String FKitchenStatementNumber{L"KitchenStatementNumber"};
    String FNote{L"Note"};
    String FPrinted{L"Printed"};
    String FFOLIOS{L"FOLIOS"};
    String FTransactionKitchenStatementXTab{L"TransactionKitchenStatementXTab"};
};

// LockedReservations: 5 columns.
class TLockedReservationsDef : public TTableDef {
public:
    explicit TLockedReservationsDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& LockedByFunction() const { return FLockedByFunction; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& UserIDNumber() const { return FUserIDNumber; }

private:
    String FDateStamp{L"DateStamp"};
    String FGuestNumber{L"GuestNumber"};
    String FLockedByFunction{L"LockedByFunction"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FUserIDNumber{L"UserIDNumber"};
};

// LogQuorvel: 4 columns, 1 lookup, 12 relations.
class TLogQuorvelDef : public TTableDef {
public:
    explicit TLogQuorvelDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& LogNumber() const { return FLogNumber; }
    const String& Text() const { return FText; }
    const String& UserIdNumber() const { return FUserIdNumber; }
    const String& PERSONEL() const { return FPERSONEL; }
    const String& Country() const { return FCountry; }
    const String& Currency() const { return FCurrency; }
    const String& CustomerCardXTabLogNumberCreate() const { return FCustomerCardXTabLogNumberCreate; }
    const String& CustomerCardXTabLogNumberDelete() const { return FCustomerCardXTabLogNumberDelete; }
    const String& FolioCardXTabLogNumberCreate() const { return FFolioCardXTabLogNumberCreate; }
    const String& FolioCardXTabLogNumberDelete() const { return FFolioCardXTabLogNumberDelete; }
    const String& HotelSetupLog() const { return FHotelSetupLog; }
    const String& PersonnelCardXTabLogNumberCreate() const { return FPersonnelCardXTabLogNumberCreate; }
    const String& PersonnelCardXTabLogNumberDelete() const { return FPersonnelCardXTabLogNumberDelete; }
    const String& ReportAutomationLog() const { return FReportAutomationLog; }
    const String& ReservationCardXTabLogNumberCreate() const { return FReservationCardXTabLogNumberCreate; }
    const String& ReservationCardXTab() const { return FReservationCardXTab; }

private:
    String FDateStamp{L"DateStamp"};
    String FLogNumber{L"LogNumber"};
    String FText{L"Text"};
    String FUserIdNumber{L"UserIdNumber"};
    String FPERSONEL{L"PERSONEL"};
    String FCountry{L"Country"};
    String FCurrency{L"Currency"};
    String FCustomerCardXTabLogNumberCreate{L"CustomerCardXTabLogNumberCreate"};
    String FCustomerCardXTabLogNumberDelete{L"CustomerCardXTabLogNumberDelete"};
    String FFolioCardXTabLogNumberCreate{L"FolioCardXTabLogNumberCreate"};
    String FFolioCardXTabLogNumberDelete{L"FolioCardXTabLogNumberDelete"};
    String FHotelSetupLog{L"HotelSetupLog"};
    String FPersonnelCardXTabLogNumberCreate{L"PersonnelCardXTabLogNumberCreate"};
    String FPersonnelCardXTabLogNumberDelete{L"PersonnelCardXTabLogNumberDelete"};
    String FReportAutomationLog{L"ReportAutomationLog"};
    String FReservationCardXTabLogNumberCreate{L"ReservationCardXTabLogNumberCreate"};
    String FReservationCardXTab{L"ReservationCardXTab"};
};

// Mailscanner: 4 columns.
class TMailscannerDef : public TTableDef {
public:
    explicit TMailscannerDef(bool AOwnsObjects);

    const String& ID() const { return FID; }
    const String& KEYVALUE() const { return FKEYVALUE; }
    const String& Name() const { return FName; }
    const String& SEARCHKEY() const { return FSEARCHKEY; }

private:
    String FID{L"ID"};
    String FKEYVALUE{L"KEYVALUE"};
    String FName{L"Name"};
    String FSEARCHKEY{L"SEARCHKEY"};
};

// MenuWareXtab: 5 columns, 2 lookups.
class TMenuWareXtabDef : public TTableDef {
public:
    explicit TMenuWareXtabDef(bool AOwnsObjects);

    const String& Addon() const { return FAddon; }
    const String& Discount() const { return FDiscount; }
    const String& MenuNumber() const { return FMenuNumber; }
    const String& Procentage() const { return FProcentage; }
    const String& WareNumber() const { return FWareNumber; }
    const String& WAREXTAB_WARE() const { return FWAREXTAB_WARE; }
    const String& WAREXTAB_WARE1() const { return FWAREXTAB_WARE1; }

private:
    String FAddon{L"Addon"};
    String FDiscount{L"Discount"};
    String FMenuNumber{L"MenuNumber"};
    String FProcentage{L"Procentage"};
    String FWareNumber{L"WareNumber"};
    String FWAREXTAB_WARE{L"WAREXTAB_WARE"};
    String FWAREXTAB_WARE1{L"WAREXTAB_WARE1"};
};

// Misbudget: 20 columns.
class TMisbudgetDef : public TTableDef {
public:
    explicit TMisbudgetDef(bool AOwnsObjects);

    const String& BudgetTurnoverValue() const { return FBudgetTurnoverValue; }
    const String& CampaignCodeNumber() const { return FCampaignCodeNumber; }
    const String& DateForPreviousIndex() const { return FDateForPreviousIndex; }
    const String& ExpectedTurnoverValue() const { return FExpectedTurnoverValue; }
    const String& FromDate() const { return FFromDate; }
    const String& HallTypeNumber() const { return FHallTypeNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& InclVAT() const { return FInclVAT; }
    const String& PeriodType() const { return FPeriodType; }
    const String& POSNumber() const { return FPOSNumber; }
    const String& PreviousIndex() const { return FPreviousIndex; }
    const String& ProjectCodeNumber() const { return FProjectCodeNumber; }
    const String& ReservationStatusNumber() const { return FReservationStatusNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& StaffID() const { return FStaffID; }
    const String& ToDate() const { return FToDate; }
    const String& TurnoverType() const { return FTurnoverType; }
    const String& TypeValue() const { return FTypeValue; }
    const String& ValueType() const { return FValueType; }

private:
    String FBudgetTurnoverValue{L"BudgetTurnoverValue"};
    String FCampaignCodeNumber{L"CampaignCodeNumber"};
    String FDateForPreviousIndex{L"DateForPreviousIndex"};
    String FExpectedTurnoverValue{L"ExpectedTurnoverValue"};
    String FFromDate{L"FromDate"};
    String FHallTypeNumber{L"HallTypeNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FInclVAT{L"InclVAT"};
    String FPeriodType{L"PeriodType"};
    String FPOSNumber{L"POSNumber"};
    String FPreviousIndex{L"PreviousIndex"};
    String FProjectCodeNumber{L"ProjectCodeNumber"};
    String FReservationStatusNumber{L"ReservationStatusNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FStaffID{L"StaffID"};
    String FToDate{L"ToDate"};
    String FTurnoverType{L"TurnoverType"};
    String FTypeValue{L"TypeValue"};
    String FValueType{L"ValueType"};
};

// mistable: 31 columns.
class TmistableDef : public TTableDef {
public:
    explicit TmistableDef(bool AOwnsObjects);

    const String& AccountNumber() const { return FAccountNumber; }
    const String& ActualAdult() const { return FActualAdult; }
    const String& ActualChildren1() const { return FActualChildren1; }
    const String& ActualChildren2() const { return FActualChildren2; }
    const String& ActualNumberOfRooms() const { return FActualNumberOfRooms; }
    const String& ActualPackage() const { return FActualPackage; }
    const String& ActualPrice() const { return FActualPrice; }
    const String& ActualVatOfPackage() const { return FActualVatOfPackage; }
    const String& ActualVatOfPrice() const { return FActualVatOfPrice; }
    const String& BookedAdult() const { return FBookedAdult; }
    const String& BookedChildren1() const { return FBookedChildren1; }
    const String& BookedChildren2() const { return FBookedChildren2; }
    const String& BookedNumberOfRooms() const { return FBookedNumberOfRooms; }
    const String& BookedPackage() const { return FBookedPackage; }
    const String& BookedPrice() const { return FBookedPrice; }
    const String& BookedVatOfPackage() const { return FBookedVatOfPackage; }
    const String& BookedVatOfPrice() const { return FBookedVatOfPrice; }
    const String& CampaignCode() const { return FCampaignCode; }
    const String& DateStamp() const { return FDateStamp; }
    const String& DepartmentNumber() const { return FDepartmentNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& MISData() const { return FMISData; }
    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& ProductWareLinkNumber() const { return FProductWareLinkNumber; }
    const String& ProjectCode() const { return FProjectCode; }
    const String& ReadOnly() const { return FReadOnly; }
    const String& ReservationStatus() const { return FReservationStatus; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& StaffID() const { return FStaffID; }
    const String& ValueType() const { return FValueType; }

private:
    String FAccountNumber{L"AccountNumber"};
    String FActualAdult{L"ActualAdult"};
    String FActualChildren1{L"ActualChildren1"};
    String FActualChildren2{L"ActualChildren2"};
    String FActualNumberOfRooms{L"ActualNumberOfRooms"};
    String FActualPackage{L"ActualPackage"};
    String FActualPrice{L"ActualPrice"};
    String FActualVatOfPackage{L"ActualVatOfPackage"};
    String FActualVatOfPrice{L"ActualVatOfPrice"};
    String FBookedAdult{L"BookedAdult"};
    String FBookedChildren1{L"BookedChildren1"};
    String FBookedChildren2{L"BookedChildren2"};
    String FBookedNumberOfRooms{L"BookedNumberOfRooms"};
    String FBookedPackage{L"BookedPackage"};
    String FBookedPrice{L"BookedPrice"};
    String FBookedVatOfPackage{L"BookedVatOfPackage"};
    String FBookedVatOfPrice{L"BookedVatOfPrice"};
    String FCampaignCode{L"CampaignCode"};
    String FDateStamp{L"DateStamp"};
    String FDepartmentNumber{L"DepartmentNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FMISData{L"MISData"};
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FProductWareLinkNumber{L"ProductWareLinkNumber"};
    String FProjectCode{L"ProjectCode"};
    String FReadOnly{L"ReadOnly"};
    String FReservationStatus{L"ReservationStatus"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FStaffID{L"StaffID"};
    String FValueType{L"ValueType"};
};

// NoteContents: 3 columns, 1 lookup, 1 relation.
class TNoteContentsDef : public TTableDef {
public:
    explicit TNoteContentsDef(bool AOwnsObjects);

    const String& Contents() const { return FContents; }
    const String& CUSTOMERNUMBER() const { return FCUSTOMERNUMBER; }
    const String& PAGENUMBER() const { return FPAGENUMBER; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& NOTEHEADLINE() const { return FNOTEHEADLINE; }

private:
    String FContents{L"Contents"};
    String FCUSTOMERNUMBER{L"CUSTOMERNUMBER"};
    String FPAGENUMBER{L"PAGENUMBER"};
    String FCUSTOMER{L"CUSTOMER"};
    String FNOTEHEADLINE{L"NOTEHEADLINE"};
};

// NoteHeadline: 2 columns, 1 relation.
class TNoteHeadlineDef : public TTableDef {
public:
    explicit TNoteHeadlineDef(bool AOwnsObjects);

    const String& PageNumber() const { return FPageNumber; }
    const String& TEXT() const { return FTEXT; }
    const String& NOTECONTENTS() const { return FNOTECONTENTS; }

private:
    String FPageNumber{L"PageNumber"};
    String FTEXT{L"TEXT"};
    String FNOTECONTENTS{L"NOTECONTENTS"};
};

// Notes: 2 columns, 1 relation.
class TNotesDef : public TTableDef {
public:
    explicit TNotesDef(bool AOwnsObjects);

    const String& Contents() const { return FContents; }
    const String& NoteNumber() const { return FNoteNumber; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }

private:
    String FContents{L"Contents"};
    String FNoteNumber{L"NoteNumber"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
};

// ObjectHotelXTab: 4 columns.
class TObjectHotelXTabDef : public TTableDef {
public:
    explicit TObjectHotelXTabDef(bool AOwnsObjects);

    const String& HotelGroupNumber() const { return FHotelGroupNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& ObjectNumber() const { return FObjectNumber; }
    const String& Type_() const { return FType; }

private:
    String FHotelGroupNumber{L"HotelGroupNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FObjectNumber{L"ObjectNumber"};
    String FType{L"Type"};
};

// OnlineBookType: 3 columns, 5 relations.
class TOnlineBookTypeDef : public TTableDef {
public:
    explicit TOnlineBookTypeDef(bool AOwnsObjects);

    const String& Name() const { return FName; }
    const String& Number() const { return FNumber; }
    const String& OnLineBookTypeNumber() const { return FOnLineBookTypeNumber; }
    const String& OnlineBookTypeHallXTab() const { return FOnlineBookTypeHallXTab; }
    const String& OnlineBookTypeProductXTab() const { return FOnlineBookTypeProductXTab; }
    const String& OnlineBookTypeWareXTab() const { return FOnlineBookTypeWareXTab; }
    const String& OnlineBookTypeXTabOnlineBookTypeLinkNumber() const { return FOnlineBookTypeXTabOnlineBookTypeLinkNumber; }
    const String& OnlineBookTypeXTab() const { return FOnlineBookTypeXTab; }

private:
    String FName{L"Name"};
    String FNumber{L"Number"};
    String FOnLineBookTypeNumber{L"OnLineBookTypeNumber"};
    String FOnlineBookTypeHallXTab{L"OnlineBookTypeHallXTab"};
    String FOnlineBookTypeProductXTab{L"OnlineBookTypeProductXTab"};
    String FOnlineBookTypeWareXTab{L"OnlineBookTypeWareXTab"};
    String FOnlineBookTypeXTabOnlineBookTypeLinkNumber{L"OnlineBookTypeXTabOnlineBookTypeLinkNumber"};
    String FOnlineBookTypeXTab{L"OnlineBookTypeXTab"};
};

// OnlineBookTypeHallXTab: 2 columns, 2 relations.
class TOnlineBookTypeHallXTabDef : public TTableDef {
public:
    explicit TOnlineBookTypeHallXTabDef(bool AOwnsObjects);

    const String& HallNumber() const { return FHallNumber; }
    const String& OnlineBookTypeNumber() const { return FOnlineBookTypeNumber; }
    const String& CONFERENCEROOMS() const { return FCONFERENCEROOMS; }
    const String& ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE() const { return FONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE; }

private:
    String FHallNumber{L"HallNumber"};
    String FOnlineBookTypeNumber{L"OnlineBookTypeNumber"};
    String FCONFERENCEROOMS{L"CONFERENCEROOMS"};
    String FONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE{L"ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE"};
};

// OnlineBookTypeProductXTab: 2 columns, 2 relations.
class TOnlineBookTypeProductXTabDef : public TTableDef {
public:
    explicit TOnlineBookTypeProductXTabDef(bool AOwnsObjects);

    const String& OnlineBookTypeNumber() const { return FOnlineBookTypeNumber; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE() const { return FONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FOnlineBookTypeNumber{L"OnlineBookTypeNumber"};
    String FProductNumber{L"ProductNumber"};
    String FONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE{L"ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE"};
    String FPRODUCTS{L"PRODUCTS"};
};

// OnlineBookTypeWareXTab: 2 columns, 1 lookup, 1 relation.
class TOnlineBookTypeWareXTabDef : public TTableDef {
public:
    explicit TOnlineBookTypeWareXTabDef(bool AOwnsObjects);

    const String& OnlineBookTypeNumber() const { return FOnlineBookTypeNumber; }
    const String& WareNumber() const { return FWareNumber; }
    const String& ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE() const { return FONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE; }
    const String& WAREXTAB_WARE() const { return FWAREXTAB_WARE; }

private:
    String FOnlineBookTypeNumber{L"OnlineBookTypeNumber"};
    String FWareNumber{L"WareNumber"};
    String FONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE{L"ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE"};
    String FWAREXTAB_WARE{L"WAREXTAB_WARE"};
};

// OnlineBookTypeXTab: 2 columns, 2 relations.
class TOnlineBookTypeXTabDef : public TTableDef {
public:
    explicit TOnlineBookTypeXTabDef(bool AOwnsObjects);

    const String& OnlineBookTypeLinkNumber() const { return FOnlineBookTypeLinkNumber; }
    const String& OnlineBookTypeNumber() const { return FOnlineBookTypeNumber; }
    const String& ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1() const { return FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1; }
    const String& ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE() const { return FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE; }

private:
    String FOnlineBookTypeLinkNumber{L"OnlineBookTypeLinkNumber"};
    String FOnlineBookTypeNumber{L"OnlineBookTypeNumber"};
    String FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1{L"ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1"};
    String FONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE{L"ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE"};
};

// OnlineReservationStatus: 3 columns.
class TOnlineReservationStatusDef : public TTableDef {
public:
    explicit TOnlineReservationStatusDef(bool AOwnsObjects);

    const String& BookTime() const { return FBookTime; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }

private:
    String FBookTime{L"BookTime"};
    String FGuestNumber{L"GuestNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
};

// OnlineRoomTypes: 10 columns, 1 lookup, 3 relations.
class TOnlineRoomTypesDef : public TTableDef {
public:
    explicit TOnlineRoomTypesDef(bool AOwnsObjects);

    const String& DefAdultPax() const { return FDefAdultPax; }
    const String& DefChildren1Pax() const { return FDefChildren1Pax; }
    const String& DefChildren2Pax() const { return FDefChildren2Pax; }
    const String& MaxAdultPax() const { return FMaxAdultPax; }
    const String& MaxChildren1Pax() const { return FMaxChildren1Pax; }
    const String& MaxChildren2Pax() const { return FMaxChildren2Pax; }
    const String& MaxPaxTotal() const { return FMaxPaxTotal; }
    const String& OnlineRoomTypeNumber() const { return FOnlineRoomTypeNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& ROOMTYPES_ROOMTYPES() const { return FROOMTYPES_ROOMTYPES; }
    const String& OnlineRoomTypesImagesXTab() const { return FOnlineRoomTypesImagesXTab; }
    const String& OnlineRoomTypesTranslated() const { return FOnlineRoomTypesTranslated; }
    const String& YieldOnlineRoomTypesXTab() const { return FYieldOnlineRoomTypesXTab; }

private:
    String FDefAdultPax{L"DefAdultPax"};
    String FDefChildren1Pax{L"DefChildren1Pax"};
    String FDefChildren2Pax{L"DefChildren2Pax"};
    String FMaxAdultPax{L"MaxAdultPax"};
    String FMaxChildren1Pax{L"MaxChildren1Pax"};
    String FMaxChildren2Pax{L"MaxChildren2Pax"};
    String FMaxPaxTotal{L"MaxPaxTotal"};
    String FOnlineRoomTypeNumber{L"OnlineRoomTypeNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSortNumber{L"SortNumber"};
    String FROOMTYPES_ROOMTYPES{L"ROOMTYPES_ROOMTYPES"};
    String FOnlineRoomTypesImagesXTab{L"OnlineRoomTypesImagesXTab"};
    String FOnlineRoomTypesTranslated{L"OnlineRoomTypesTranslated"};
    String FYieldOnlineRoomTypesXTab{L"YieldOnlineRoomTypesXTab"};
};

// OnlineRoomTypesImagesXTab: 2 columns, 1 relation.
class TOnlineRoomTypesImagesXTabDef : public TTableDef {
public:
    explicit TOnlineRoomTypesImagesXTabDef(bool AOwnsObjects);

    const String& ImageName() const { return FImageName; }
    const String& OnlineRoomTypeNumber() const { return FOnlineRoomTypeNumber; }
    const String& ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES() const { return FONLINEROOMTYPESIMAGES_ONLINEROOMTYPES; }

private:
    String FImageName{L"ImageName"};
    String FOnlineRoomTypeNumber{L"OnlineRoomTypeNumber"};
    String FONLINEROOMTYPESIMAGES_ONLINEROOMTYPES{L"ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES"};
};

// OnlineRoomTypesTranslated: 4 columns, 1 lookup, 1 relation.
class TOnlineRoomTypesTranslatedDef : public TTableDef {
public:
    explicit TOnlineRoomTypesTranslatedDef(bool AOwnsObjects);

    const String& CountryNumber() const { return FCountryNumber; }
    const String& Description() const { return FDescription; }
    const String& OnlineRoomTypeNumber() const { return FOnlineRoomTypeNumber; }
    const String& Text() const { return FText; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES() const { return FONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES; }

private:
    String FCountryNumber{L"CountryNumber"};
    String FDescription{L"Description"};
    String FOnlineRoomTypeNumber{L"OnlineRoomTypeNumber"};
    String FText{L"Text"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES{L"ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES"};
};

// OnlineWareDelivery: 6 columns.
class TOnlineWareDeliveryDef : public TTableDef {
public:
    explicit TOnlineWareDeliveryDef(bool AOwnsObjects);

    const String& DeliveryChargeType() const { return FDeliveryChargeType; }
    const String& DeliveryChargeTypeText() const { return FDeliveryChargeTypeText; }
    const String& DeliveryPiecesType() const { return FDeliveryPiecesType; }
    const String& DeliveryType() const { return FDeliveryType; }
    const String& MaxPieces() const { return FMaxPieces; }
    const String& WareNumber() const { return FWareNumber; }

private:
    String FDeliveryChargeType{L"DeliveryChargeType"};
    String FDeliveryChargeTypeText{L"DeliveryChargeTypeText"};
    String FDeliveryPiecesType{L"DeliveryPiecesType"};
    String FDeliveryType{L"DeliveryType"};
    String FMaxPieces{L"MaxPieces"};
    String FWareNumber{L"WareNumber"};
};

// OTARequestor: 3 columns, 1 relation.
class TOTARequestorDef : public TTableDef {
public:
    explicit TOTARequestorDef(bool AOwnsObjects);

    const String& CompanyName() const { return FCompanyName; }
    const String& ID() const { return FID; }
    const String& RequestorID() const { return FRequestorID; }
    const String& CustomerOTA() const { return FCustomerOTA; }

private:
    String FCompanyName{L"CompanyName"};
    String FID{L"ID"};
    String FRequestorID{L"RequestorID"};
    String FCustomerOTA{L"CustomerOTA"};
};

// Packet: 5 columns, 4 relations.
class TPacketDef : public TTableDef {
public:
    explicit TPacketDef(bool AOwnsObjects);

    const String& AdjustTimeRelative() const { return FAdjustTimeRelative; }
    const String& Description() const { return FDescription; }
    const String& MarkAsdeleted() const { return FMarkAsdeleted; }
    const String& PACKETNUMBER() const { return FPACKETNUMBER; }
    const String& Text() const { return FText; }
    const String& PacketItem_NEW() const { return FPacketItem_NEW; }
    const String& ProductPriceArrivalPacketNumber() const { return FProductPriceArrivalPacketNumber; }
    const String& ProductPriceDeparturePacketNumber() const { return FProductPriceDeparturePacketNumber; }
    const String& ProductPrice() const { return FProductPrice; }

private:
    String FAdjustTimeRelative{L"AdjustTimeRelative"};
    String FDescription{L"Description"};
    String FMarkAsdeleted{L"MarkAsdeleted"};
    String FPACKETNUMBER{L"PACKETNUMBER"};
    String FText{L"Text"};
    String FPacketItem_NEW{L"PacketItem_NEW"};
    String FProductPriceArrivalPacketNumber{L"ProductPriceArrivalPacketNumber"};
    String FProductPriceDeparturePacketNumber{L"ProductPriceDeparturePacketNumber"};
    String FProductPrice{L"ProductPrice"};
};

// PacketCalculation: 6 columns.
class TPacketCalculationDef : public TTableDef {
public:
    explicit TPacketCalculationDef(bool AOwnsObjects);

    const String& MainText() const { return FMainText; }
    const String& PacketCalculationNumber() const { return FPacketCalculationNumber; }
    const String& WareNumber1() const { return FWareNumber1; }
    const String& WareNumber2() const { return FWareNumber2; }
    const String& WareText1() const { return FWareText1; }
    const String& WareText2() const { return FWareText2; }

private:
    String FMainText{L"MainText"};
    String FPacketCalculationNumber{L"PacketCalculationNumber"};
    String FWareNumber1{L"WareNumber1"};
    String FWareNumber2{L"WareNumber2"};
    String FWareText1{L"WareText1"};
    String FWareText2{L"WareText2"};
};

// PacketItem_New: 13 columns, 1 lookup, 4 relations.
class TPacketItem_NewDef : public TTableDef {
public:
    explicit TPacketItem_NewDef(bool AOwnsObjects);

    const String& Arrangement() const { return FArrangement; }
    const String& ArrangementOverwrite() const { return FArrangementOverwrite; }
    const String& DebType() const { return FDebType; }
    const String& DepartmentServiceOverwrite() const { return FDepartmentServiceOverwrite; }
    const String& DepartureTime() const { return FDepartureTime; }
    const String& PacketItemNumber() const { return FPacketItemNumber; }
    const String& PacketNumber() const { return FPacketNumber; }
    const String& PostForfait() const { return FPostForfait; }
    const String& PriceOverwrite() const { return FPriceOverwrite; }
    const String& SortNumber() const { return FSortNumber; }
    const String& TextOverwrite() const { return FTextOverwrite; }
    const String& Time() const { return FTime; }
    const String& WareNumber() const { return FWareNumber; }
    const String& PACKETITEM_NEW_PACKET_NEW() const { return FPACKETITEM_NEW_PACKET_NEW; }
    const String& WARE() const { return FWARE; }
    const String& ArrangementRoomXtab() const { return FArrangementRoomXtab; }
    const String& PacketItem_NewDepartmentXTab() const { return FPacketItem_NewDepartmentXTab; }
    const String& PacketItem_NEWRoomTypeXTab() const { return FPacketItem_NEWRoomTypeXTab; }

private:
    String FArrangement{L"Arrangement"};
    String FArrangementOverwrite{L"ArrangementOverwrite"};
    String FDebType{L"DebType"};
    String FDepartmentServiceOverwrite{L"DepartmentServiceOverwrite"};
    String FDepartureTime{L"DepartureTime"};
    String FPacketItemNumber{L"PacketItemNumber"};
    String FPacketNumber{L"PacketNumber"};
    String FPostForfait{L"PostForfait"};
    String FPriceOverwrite{L"PriceOverwrite"};
    String FSortNumber{L"SortNumber"};
    String FTextOverwrite{L"TextOverwrite"};
    String FTime{L"Time"};
    String FWareNumber{L"WareNumber"};
    String FPACKETITEM_NEW_PACKET_NEW{L"PACKETITEM_NEW_PACKET_NEW"};
    String FWARE{L"WARE"};
    String FArrangementRoomXtab{L"ArrangementRoomXtab"};
    String FPacketItem_NewDepartmentXTab{L"PacketItem_NewDepartmentXTab"};
    String FPacketItem_NEWRoomTypeXTab{L"PacketItem_NEWRoomTypeXTab"};
};

// PacketItem_NewDepartmentXTab: 3 columns, 1 lookup, 1 relation.
class TPacketItem_NewDepartmentXTabDef : public TTableDef {
public:
    explicit TPacketItem_NewDepartmentXTabDef(bool AOwnsObjects);

    const String& FK_Department() const { return FFK_Department; }
    const String& PacketItemNumber() const { return FPacketItemNumber; }
    const String& Type_() const { return FType; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }
    const String& PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW() const { return FPACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW; }

private:
    String FFK_Department{L"FK_Department"};
    String FPacketItemNumber{L"PacketItemNumber"};
    String FType{L"Type"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
    String FPACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW{L"PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW"};
};

// PacketItem_NewRoomTypeXTab: 2 columns, 1 lookup, 1 relation.
class TPacketItem_NewRoomTypeXTabDef : public TTableDef {
public:
    explicit TPacketItem_NewRoomTypeXTabDef(bool AOwnsObjects);

    const String& PacketItemNumber() const { return FPacketItemNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW() const { return FPACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW; }
    const String& ROOMTYPES() const { return FROOMTYPES; }

private:
    String FPacketItemNumber{L"PacketItemNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FPACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW{L"PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW"};
    String FROOMTYPES{L"ROOMTYPES"};
};

// PaperTraySetup: 4 columns, 1 lookup, 1 relation.
class TPaperTraySetupDef : public TTableDef {
public:
    explicit TPaperTraySetupDef(bool AOwnsObjects);

    const String& DocTypeNumber() const { return FDocTypeNumber; }
    const String& DocumentPart() const { return FDocumentPart; }
    const String& PrinterNumber() const { return FPrinterNumber; }
    const String& Tray() const { return FTray; }
    const String& PRINTERS() const { return FPRINTERS; }
    const String& PRINTERTYPES() const { return FPRINTERTYPES; }

private:
    String FDocTypeNumber{L"DocTypeNumber"};
    String FDocumentPart{L"DocumentPart"};
    String FPrinterNumber{L"PrinterNumber"};
    String FTray{L"Tray"};
    String FPRINTERS{L"PRINTERS"};
    String FPRINTERTYPES{L"PRINTERTYPES"};
};

// PensionTypes: 4 columns, 1 relation.
class TPensionTypesDef : public TTableDef {
public:
    explicit TPensionTypesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& PensionTypeNumber() const { return FPensionTypeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Products() const { return FProducts; }

private:
    String FDescription{L"Description"};
    String FPensionTypeNumber{L"PensionTypeNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FProducts{L"Products"};
};

// PersonalFollowUpXTab: 2 columns, 1 lookup, 1 relation.
class TPersonalFollowUpXTabDef : public TTableDef {
public:
    explicit TPersonalFollowUpXTabDef(bool AOwnsObjects);

    const String& FollowUpNumber() const { return FFollowUpNumber; }
    const String& UserIDNumber() const { return FUserIDNumber; }
    const String& FOLLOWUPXTAB_FOLLOWUP() const { return FFOLLOWUPXTAB_FOLLOWUP; }
    const String& PERSONEL() const { return FPERSONEL; }

private:
    String FFollowUpNumber{L"FollowUpNumber"};
    String FUserIDNumber{L"UserIDNumber"};
    String FFOLLOWUPXTAB_FOLLOWUP{L"FOLLOWUPXTAB_FOLLOWUP"};
    String FPERSONEL{L"PERSONEL"};
};

// Personel: 40 columns, 10 relations.
class TPersonelDef : public TTableDef {
public:
    explicit TPersonelDef(bool AOwnsObjects);

    const String& ActivePerson() const { return FActivePerson; }
    const String& Address1() const { return FAddress1; }
    const String& Address2() const { return FAddress2; }
    const String& Address3() const { return FAddress3; }
    const String& BankAccountNumber() const { return FBankAccountNumber; }
    const String& BankName() const { return FBankName; }
    const String& CardCode() const { return FCardCode; }
    const String& DateOfBirth() const { return FDateOfBirth; }
    const String& DateOfPassword() const { return FDateOfPassword; }
    const String& EMailHotel() const { return FEMailHotel; }
    const String& EMailPrivate() const { return FEMailPrivate; }
    const String& EmploymentDate() const { return FEmploymentDate; }
    const String& EnableTimeRegistration() const { return FEnableTimeRegistration; }
    const String& FaxNumberHotel() const { return FFaxNumberHotel; }
    const String& FaxNumberPrivate() const { return FFaxNumberPrivate; }
    const String& FirstName() const { return FFirstName; }
    const String& FK_HallNumber() const { return FFK_HallNumber; }
    const String& HomepageURL() const { return FHomepageURL; }
    const String& Hotels() const { return FHotels; }
    const String& InPlannerSystem() const { return FInPlannerSystem; }
    const String& LanguageIDPrefered() const { return FLanguageIDPrefered; }
    const String& LastName() const { return FLastName; }
    const String& LastWareGroupNumber() const { return FLastWareGroupNumber; }
    const String& LinkUserIDNumber() const { return FLinkUserIDNumber; }
    const String& MailSignature() const { return FMailSignature; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& MobilePhoneNumber() const { return FMobilePhoneNumber; }
    const String& PASSWD() const { return FPASSWD; }
    const String& PasswordExpireAfter() const { return FPasswordExpireAfter; }
    const String& PhoneHotel() const { return FPhoneHotel; }
    const String& PhonePrivate() const { return FPhonePrivate; }
    const String& PlanID() const { return FPlanID; }
    const String& SocialSecurityNumber() const { return FSocialSecurityNumber; }
    const String& UserGroup() const { return FUserGroup; }
    const String& UserIDCode() const { return FUserIDCode; }
    const String& UserIDNumber() const { return FUserIDNumber; }
    const String& UserTypeNumber() const { return FUserTypeNumber; }
    const String& WorkDayEnd() const { return FWorkDayEnd; }
    const String& WorkDayStart() const { return FWorkDayStart; }
    const String& ZipCodeNumber() const { return FZipCodeNumber; }
    const String& CashBoxPersonelXTab() const { return FCashBoxPersonelXTab; }
    const String& CategoryGroupPersonnelXTab() const { return FCategoryGroupPersonnelXTab; }
    const String& Invoices() const { return FInvoices; }
    const String& LogQuorvel() const { return FLogQuorvel; }
    const String& PersonalFollowUpXTab() const { return FPersonalFollowUpXTab; }
    const String& PersonelDepartmentsXtab() const { return FPersonelDepartmentsXtab; }
    const String& PersonnelCardXTab() const { return FPersonnelCardXTab; }
    const String& PersonnelLogin() const { return FPersonnelLogin; }
    const String& PersonnelLogInfo() const { return FPersonnelLogInfo; }
    const String& Titles() const { return FTitles; }

private:
    String FActivePerson{L"ActivePerson"};
    String FAddress1{L"Address1"};
    String FAddress2{L"Address2"};
    String FAddress3{L"Address3"};
    String FBankAccountNumber{L"BankAccountNumber"};
    String FBankName{L"BankName"};
    String FCardCode{L"CardCode"};
    String FDateOfBirth{L"DateOfBirth"};
    String FDateOfPassword{L"DateOfPassword"};
    String FEMailHotel{L"EMailHotel"};
    String FEMailPrivate{L"EMailPrivate"};
    String FEmploymentDate{L"EmploymentDate"};
    String FEnableTimeRegistration{L"EnableTimeRegistration"};
    String FFaxNumberHotel{L"FaxNumberHotel"};
    String FFaxNumberPrivate{L"FaxNumberPrivate"};
    String FFirstName{L"FirstName"};
    String FFK_HallNumber{L"FK_HallNumber"};
    String FHomepageURL{L"HomepageURL"};
    String FHotels{L"Hotels"};
    String FInPlannerSystem{L"InPlannerSystem"};
    String FLanguageIDPrefered{L"LanguageIDPrefered"};
    String FLastName{L"LastName"};
    String FLastWareGroupNumber{L"LastWareGroupNumber"};
    String FLinkUserIDNumber{L"LinkUserIDNumber"};
    String FMailSignature{L"MailSignature"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FMobilePhoneNumber{L"MobilePhoneNumber"};
    String FPASSWD{L"PASSWD"};
    String FPasswordExpireAfter{L"PasswordExpireAfter"};
    String FPhoneHotel{L"PhoneHotel"};
    String FPhonePrivate{L"PhonePrivate"};
    String FPlanID{L"PlanID"};
    String FSocialSecurityNumber{L"SocialSecurityNumber"};
    String FUserGroup{L"UserGroup"};
    String FUserIDCode{L"UserIDCode"};
    String FUserIDNumber{L"UserIDNumber"};
    String FUserTypeNumber{L"UserTypeNumber"};
    String FWorkDayEnd{L"WorkDayEnd"};
    String FWorkDayStart{L"WorkDayStart"};
    String FZipCodeNumber{L"ZipCodeNumber"};
    String FCashBoxPersonelXTab{L"CashBoxPersonelXTab"};
    String FCategoryGroupPersonnelXTab{L"CategoryGroupPersonnelXTab"};
    String FInvoices{L"Invoices"};
    String FLogQuorvel{L"LogQuorvel"};
    String FPersonalFollowUpXTab{L"PersonalFollowUpXTab"};
    String FPersonelDepartmentsXtab{L"PersonelDepartmentsXtab"};
    String FPersonnelCardXTab{L"PersonnelCardXTab"};
    String FPersonnelLogin{L"PersonnelLogin"};
    String FPersonnelLogInfo{L"PersonnelLogInfo"};
    String FTitles{L"Titles"};
};

// PersonelAccess: 4 columns.
class TPersonelAccessDef : public TTableDef {
public:
    explicit TPersonelAccessDef(bool AOwnsObjects);

    const String& Access() const { return FAccess; }
    const String& AreaFunctionNumber() const { return FAreaFunctionNumber; }
    const String& AreaNumber() const { return FAreaNumber; }
    const String& UserIdNumber() const { return FUserIdNumber; }

private:
    String FAccess{L"Access"};
    String FAreaFunctionNumber{L"AreaFunctionNumber"};
    String FAreaNumber{L"AreaNumber"};
    String FUserIdNumber{L"UserIdNumber"};
};

// PersonelDepartmentsXtab: 2 columns, 2 lookups.
class TPersonelDepartmentsXtabDef : public TTableDef {
public:
    explicit TPersonelDepartmentsXtabDef(bool AOwnsObjects);

    const String& FK_Department() const { return FFK_Department; }
    const String& UserIDNumber() const { return FUserIDNumber; }
    const String& DEPARTMENTSXTAB_DEPARTMENTS() const { return FDEPARTMENTSXTAB_DEPARTMENTS; }
    const String& PERSONELDEPARTMENTSXTAB_PERSONEL() const { return FPERSONELDEPARTMENTSXTAB_PERSONEL; }

private:
    String FFK_Department{L"FK_Department"};
    String FUserIDNumber{L"UserIDNumber"};
    String FDEPARTMENTSXTAB_DEPARTMENTS{L"DEPARTMENTSXTAB_DEPARTMENTS"};
    String FPERSONELDEPARTMENTSXTAB_PERSONEL{L"PERSONELDEPARTMENTSXTAB_PERSONEL"};
};

// PersonnelCalendar: 4 columns.
class TPersonnelCalendarDef : public TTableDef {
public:
    explicit TPersonnelCalendarDef(bool AOwnsObjects);

    const String& EndDateTime() const { return FEndDateTime; }
    const String& FK_UserIdNumber() const { return FFK_UserIdNumber; }
    const String& PersonnelCalendarNumber() const { return FPersonnelCalendarNumber; }
    const String& StartDateTime() const { return FStartDateTime; }

private:
    String FEndDateTime{L"EndDateTime"};
    String FFK_UserIdNumber{L"FK_UserIdNumber"};
    String FPersonnelCalendarNumber{L"PersonnelCalendarNumber"};
    String FStartDateTime{L"StartDateTime"};
};

// PersonnelCardXTab: 4 columns, 3 lookups, 1 relation.
class TPersonnelCardXTabDef : public TTableDef {
public:
    explicit TPersonnelCardXTabDef(bool AOwnsObjects);

    const String& FK_Card() const { return FFK_Card; }
    const String& LogNumberCreate() const { return FLogNumberCreate; }
    const String& LogNumberDelete() const { return FLogNumberDelete; }
    const String& UserIDNumber() const { return FUserIDNumber; }
    const String& CARDXTAB_CARD() const { return FCARDXTAB_CARD; }
    const String& LOGQUORVEL3() const { return FLOGQUORVEL3; }
    const String& LOGQUORVEL2() const { return FLOGQUORVEL2; }
    const String& PERSONEL() const { return FPERSONEL; }

private:
    String FFK_Card{L"FK_Card"};
    String FLogNumberCreate{L"LogNumberCreate"};
    String FLogNumberDelete{L"LogNumberDelete"};
    String FUserIDNumber{L"UserIDNumber"};
    String FCARDXTAB_CARD{L"CARDXTAB_CARD"};
    String FLOGQUORVEL3{L"LOGQUORVEL3"};
    String FLOGQUORVEL2{L"LOGQUORVEL2"};
    String FPERSONEL{L"PERSONEL"};
};

// PersonnelLogin: 4 columns, 1 lookup.
class TPersonnelLoginDef : public TTableDef {
public:
    explicit TPersonnelLoginDef(bool AOwnsObjects);

    const String& Action() const { return FAction; }
    const String& DateStamp() const { return FDateStamp; }
    const String& FK_UserIdNumber() const { return FFK_UserIdNumber; }
    const String& ProgramPart() const { return FProgramPart; }
    const String& PERSONELRELATION() const { return FPERSONELRELATION; }

private:
    String FAction{L"Action"};
    String FDateStamp{L"DateStamp"};
    String FFK_UserIdNumber{L"FK_UserIdNumber"};
    String FProgramPart{L"ProgramPart"};
    String FPERSONELRELATION{L"PERSONELRELATION"};
};

// PersonnelLogInfo: 8 columns, 2 lookups.
class TPersonnelLogInfoDef : public TTableDef {
public:
    explicit TPersonnelLogInfoDef(bool AOwnsObjects);

    const String& CreateDate() const { return FCreateDate; }
    const String& FK_CashBox() const { return FFK_CashBox; }
    const String& FK_UserIdNumber() const { return FFK_UserIdNumber; }
    const String& Id() const { return FId; }
    const String& pid() const { return Fpid; }
    const String& ProgramPart() const { return FProgramPart; }
    const String& spid() const { return Fspid; }
    const String& TerminalName() const { return FTerminalName; }
    const String& CASHBOX() const { return FCASHBOX; }
    const String& PERSONEL() const { return FPERSONEL; }

private:
    String FCreateDate{L"CreateDate"};
    String FFK_CashBox{L"FK_CashBox"};
    String FFK_UserIdNumber{L"FK_UserIdNumber"};
    String FId{L"Id"};
    String Fpid{L"pid"};
    String FProgramPart{L"ProgramPart"};
    String Fspid{L"spid"};
    String FTerminalName{L"TerminalName"};
    String FCASHBOX{L"CASHBOX"};
    String FPERSONEL{L"PERSONEL"};
};

// PointOfSales: 5 columns, 3 relations.
class TPointOfSalesDef : public TTableDef {
public:
    explicit TPointOfSalesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& NUMBER() const { return FNUMBER; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& ProductTypes() const { return FProductTypes; }
    const String& SegmentPointOfSaleXTab() const { return FSegmentPointOfSaleXTab; }

private:
    String FDescription{L"Description"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FNUMBER{L"NUMBER"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FCUSTOMER{L"CUSTOMER"};
    String FProductTypes{L"ProductTypes"};
    String FSegmentPointOfSaleXTab{L"SegmentPointOfSaleXTab"};
};

// PosProductTypesXtab: 3 columns, 1 lookup, 1 relation.
class TPosProductTypesXtabDef : public TTableDef {
public:
    explicit TPosProductTypesXtabDef(bool AOwnsObjects);

    const String& POS() const { return FPOS; }
    const String& ProductTypeNumber() const { return FProductTypeNumber; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& PRODUCTTYPESXTAB_PRODUCTTYPES() const { return FPRODUCTTYPESXTAB_PRODUCTTYPES; }
    const String& YIELDPOINTOFSALESXTAB1() const { return FYIELDPOINTOFSALESXTAB1; }

private:
    String FPOS{L"POS"};
    String FProductTypeNumber{L"ProductTypeNumber"};
    String FYieldNumber{L"YieldNumber"};
    String FPRODUCTTYPESXTAB_PRODUCTTYPES{L"PRODUCTTYPESXTAB_PRODUCTTYPES"};
    String FYIELDPOINTOFSALESXTAB1{L"YIELDPOINTOFSALESXTAB1"};
};

// Printers: 5 columns, 3 relations.
class TPrintersDef : public TTableDef {
public:
    explicit TPrintersDef(bool AOwnsObjects);

    const String& EscapeCode() const { return FEscapeCode; }
    const String& FullPath() const { return FFullPath; }
    const String& Location() const { return FLocation; }
    const String& Name() const { return FName; }
    const String& PrinterNumber() const { return FPrinterNumber; }
    const String& PaperTraySetup() const { return FPaperTraySetup; }
    const String& PrinterSetupXTab() const { return FPrinterSetupXTab; }
    const String& WarePrinterXtab() const { return FWarePrinterXtab; }

private:
    String FEscapeCode{L"EscapeCode"};
    String FFullPath{L"FullPath"};
    String FLocation{L"Location"};
    String FName{L"Name"};
    String FPrinterNumber{L"PrinterNumber"};
    String FPaperTraySetup{L"PaperTraySetup"};
    String FPrinterSetupXTab{L"PrinterSetupXTab"};
    String FWarePrinterXtab{L"WarePrinterXtab"};
};

// PrinterSetupXTab: 4 columns, 1 lookup, 2 relations.
class TPrinterSetupXTabDef : public TTableDef {
public:
    explicit TPrinterSetupXTabDef(bool AOwnsObjects);

    const String& Name() const { return FName; }
    const String& PrinterNumber() const { return FPrinterNumber; }
    const String& PrinterTypeNumber() const { return FPrinterTypeNumber; }
    const String& TerminalNumber() const { return FTerminalNumber; }
    const String& PRINTERS() const { return FPRINTERS; }
    const String& PRINTERTYPES() const { return FPRINTERTYPES; }
    const String& TERMINALS() const { return FTERMINALS; }

private:
    String FName{L"Name"};
    String FPrinterNumber{L"PrinterNumber"};
    String FPrinterTypeNumber{L"PrinterTypeNumber"};
    String FTerminalNumber{L"TerminalNumber"};
    String FPRINTERS{L"PRINTERS"};
    String FPRINTERTYPES{L"PRINTERTYPES"};
    String FTERMINALS{L"TERMINALS"};
};

// PrinterTypes: 4 columns, 3 relations.
class TPrinterTypesDef : public TTableDef {
public:
    explicit TPrinterTypesDef(bool AOwnsObjects);

    const String& CashNoOfCopies() const { return FCashNoOfCopies; }
    const String& LedgerVoucherNoOfCopies() const { return FLedgerVoucherNoOfCopies; }
    const String& Name() const { return FName; }
    const String& PrinterTypeNumber() const { return FPrinterTypeNumber; }
    const String& PaperTraySetup() const { return FPaperTraySetup; }
    const String& PrinterSetupXTab() const { return FPrinterSetupXTab; }
    const String& PrinterTypeTemplateXtab() const { return FPrinterTypeTemplateXtab; }

private:
    String FCashNoOfCopies{L"CashNoOfCopies"};
    String FLedgerVoucherNoOfCopies{L"LedgerVoucherNoOfCopies"};
    String FName{L"Name"};
    String FPrinterTypeNumber{L"PrinterTypeNumber"};
    String FPaperTraySetup{L"PaperTraySetup"};
    String FPrinterSetupXTab{L"PrinterSetupXTab"};
    String FPrinterTypeTemplateXtab{L"PrinterTypeTemplateXtab"};
};

// PrinterTypeTemplateXtab: 2 columns, 2 lookups.
class TPrinterTypeTemplateXtabDef : public TTableDef {
public:
    explicit TPrinterTypeTemplateXtabDef(bool AOwnsObjects);

    const String& PrinterTypeNumber() const { return FPrinterTypeNumber; }
    const String& TemplateNumber() const { return FTemplateNumber; }
    const String& PRINTERTYPES() const { return FPRINTERTYPES; }
    const String& TEMPLATES() const { return FTEMPLATES; }

private:
    String FPrinterTypeNumber{L"PrinterTypeNumber"};
    String FTemplateNumber{L"TemplateNumber"};
    String FPRINTERTYPES{L"PRINTERTYPES"};
    String FTEMPLATES{L"TEMPLATES"};
};

// ProductDescription: 3 columns, 1 relation.
class TProductDescriptionDef : public TTableDef {
public:
    explicit TProductDescriptionDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& Type_() const { return FType; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FDescription{L"Description"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FType{L"Type"};
    String FPRODUCTS{L"PRODUCTS"};
};

// ProductExtended: 14 columns, 1 relation.
class TProductExtendedDef : public TTableDef {
public:
    explicit TProductExtendedDef(bool AOwnsObjects);

    const String& Child1MaxAgeInMonths() const { return FChild1MaxAgeInMonths; }
    const String& Child1MinAgeInMonths() const { return FChild1MinAgeInMonths; }
    const String& Child2MaxAgeInMonths() const { return FChild2MaxAgeInMonths; }
    const String& Child2MinAgeInMonths() const { return FChild2MinAgeInMonths; }
    const String& DayCorrection() const { return FDayCorrection; }
    const String& FK_CertificateNumberTemplate() const { return FFK_CertificateNumberTemplate; }
    const String& FK_CertificateTemplate() const { return FFK_CertificateTemplate; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& IsOPITOCourse() const { return FIsOPITOCourse; }
    const String& MonthDuration() const { return FMonthDuration; }
    const String& ProductCourseNumber() const { return FProductCourseNumber; }
    const String& ProductCourseStatus() const { return FProductCourseStatus; }
    const String& ShowOnSalesNote() const { return FShowOnSalesNote; }
    const String& SumAdultChild1() const { return FSumAdultChild1; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FChild1MaxAgeInMonths{L"Child1MaxAgeInMonths"};
    String FChild1MinAgeInMonths{L"Child1MinAgeInMonths"};
    String FChild2MaxAgeInMonths{L"Child2MaxAgeInMonths"};
    String FChild2MinAgeInMonths{L"Child2MinAgeInMonths"};
    String FDayCorrection{L"DayCorrection"};
    String FFK_CertificateNumberTemplate{L"FK_CertificateNumberTemplate"};
    String FFK_CertificateTemplate{L"FK_CertificateTemplate"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FIsOPITOCourse{L"IsOPITOCourse"};
    String FMonthDuration{L"MonthDuration"};
    String FProductCourseNumber{L"ProductCourseNumber"};
    String FProductCourseStatus{L"ProductCourseStatus"};
    String FShowOnSalesNote{L"ShowOnSalesNote"};
    String FSumAdultChild1{L"SumAdultChild1"};
    String FPRODUCTS{L"PRODUCTS"};
};

// ProductGroup: 3 columns.
class TProductGroupDef : public TTableDef {
public:
    explicit TProductGroupDef(bool AOwnsObjects);

    const String& ProductGroupID() const { return FProductGroupID; }
    const String& ProductGroupName() const { return FProductGroupName; }
    const String& ResourceType() const { return FResourceType; }

private:
    String FProductGroupID{L"ProductGroupID"};
    String FProductGroupName{L"ProductGroupName"};
    String FResourceType{L"ResourceType"};
};

// ProductPayTV: 4 columns.
class TProductPayTVDef : public TTableDef {
public:
    explicit TProductPayTVDef(bool AOwnsObjects);

    const String& Charge() const { return FCharge; }
    const String& FK_Product() const { return FFK_Product; }
    const String& Type_() const { return FType; }
    const String& Watchable() const { return FWatchable; }

private:
    String FCharge{L"Charge"};
    String FFK_Product{L"FK_Product"};
    String FType{L"Type"};
    String FWatchable{L"Watchable"};
};

// ProductPOSXtab: 2 columns, 1 relation.
class TProductPOSXtabDef : public TTableDef {
public:
    explicit TProductPOSXtabDef(bool AOwnsObjects);

    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FProductNumber{L"ProductNumber"};
    String FPRODUCTS{L"PRODUCTS"};
};

// ProductPrice: 114 columns, 4 relations.
class TProductPriceDef : public TTableDef {
public:
    explicit TProductPriceDef(bool AOwnsObjects);

    const String& AdultArrivalAddon() const { return FAdultArrivalAddon; }
    const String& AdultArrivalAddon2() const { return FAdultArrivalAddon2; }
    const String& AdultArrivalAddon3() const { return FAdultArrivalAddon3; }
    const String& AdultArrivalAddon4() const { return FAdultArrivalAddon4; }
    const String& AdultArrivalAddon5() const { return FAdultArrivalAddon5; }
    const String& AdultArrivalAddon6() const { return FAdultArrivalAddon6; }
    const String& AdultArrivalAddon7() const { return FAdultArrivalAddon7; }
    const String& AdultArrivalAddon8() const { return FAdultArrivalAddon8; }
    const String& AdultArrivalAddon9() const { return FAdultArrivalAddon9; }
    const String& AdultDepartureAddon() const { return FAdultDepartureAddon; }
    const String& AdultDepartureAddon2() const { return FAdultDepartureAddon2; }
    const String& AdultDepartureAddon3() const { return FAdultDepartureAddon3; }
    const String& AdultDepartureAddon4() const { return FAdultDepartureAddon4; }
    const String& AdultDepartureAddon5() const { return FAdultDepartureAddon5; }
    const String& AdultDepartureAddon6() const { return FAdultDepartureAddon6; }
    const String& AdultDepartureAddon7() const { return FAdultDepartureAddon7; }
    const String& AdultDepartureAddon8() const { return FAdultDepartureAddon8; }
    const String& AdultDepartureAddon9() const { return FAdultDepartureAddon9; }
    const String& AdultPrice1() const { return FAdultPrice1; }
    const String& AdultPrice2() const { return FAdultPrice2; }
    const String& AdultPrice3() const { return FAdultPrice3; }
    const String& AdultPrice4() const { return FAdultPrice4; }
    const String& AdultPrice5() const { return FAdultPrice5; }
    const String& AdultPrice6() const { return FAdultPrice6; }
    const String& AdultPrice7() const { return FAdultPrice7; }
    const String& AdultPrice8() const { return FAdultPrice8; }
    const String& AdultPrice9() const { return FAdultPrice9; }
    const String& AdultStayAddon() const { return FAdultStayAddon; }
    const String& AdultStayAddon2() const { return FAdultStayAddon2; }
    const String& AdultStayAddon3() const { return FAdultStayAddon3; }
    const String& AdultStayAddon4() const { return FAdultStayAddon4; }
    const String& AdultStayAddon5() const { return FAdultStayAddon5; }
    const String& AdultStayAddon6() const { return FAdultStayAddon6; }
    const String& AdultStayAddon7() const { return FAdultStayAddon7; }
    const String& AdultStayAddon8() const { return FAdultStayAddon8; }
    const String& AdultStayAddon9() const { return FAdultStayAddon9; }
    const String& ArrivalPacketNumber() const { return FArrivalPacketNumber; }
    const String& Children1ArrivalAddon() const { return FChildren1ArrivalAddon; }
    const String& Children1ArrivalAddon2() const { return FChildren1ArrivalAddon2; }
    const String& Children1ArrivalAddon3() const { return FChildren1ArrivalAddon3; }
    const String& Children1ArrivalAddon4() const { return FChildren1ArrivalAddon4; }
    const String& Children1ArrivalAddon5() const { return FChildren1ArrivalAddon5; }
    const String& Children1ArrivalAddon6() const { return FChildren1ArrivalAddon6; }
    const String& Children1ArrivalAddon7() const { return FChildren1ArrivalAddon7; }
    const String& Children1ArrivalAddon8() const { return FChildren1ArrivalAddon8; }
    const String& Children1ArrivalAddon9() const { return FChildren1ArrivalAddon9; }
    const String& Children1DepartureAddon() const { return FChildren1DepartureAddon; }
    const String& Children1DepartureAddon2() const { return FChildren1DepartureAddon2; }
    const String& Children1DepartureAddon3() const { return FChildren1DepartureAddon3; }
    const String& Children1DepartureAddon4() const { return FChildren1DepartureAddon4; }
    const String& Children1DepartureAddon5() const { return FChildren1DepartureAddon5; }
    const String& Children1DepartureAddon6() const { return FChildren1DepartureAddon6; }
    const String& Children1DepartureAddon7() const { return FChildren1DepartureAddon7; }
    const String& Children1DepartureAddon8() const { return FChildren1DepartureAddon8; }
    const String& Children1DepartureAddon9() const { return FChildren1DepartureAddon9; }
    const String& Children1Price1() const { return FChildren1Price1; }
    const String& Children1Price2() const { return FChildren1Price2; }
    const String& Children1Price3() const { return FChildren1Price3; }
    const String& Children1Price4() const { return FChildren1Price4; }
    const String& Children1Price5() const { return FChildren1Price5; }
    const String& Children1Price6() const { return FChildren1Price6; }
    const String& Children1Price7() const { return FChildren1Price7; }
    const String& Children1Price8() const { return FChildren1Price8; }
    const String& Children1Price9() const { return FChildren1Price9; }
    const String& Children1StayAddon() const { return FChildren1StayAddon; }
    const String& Children1StayAddon2() const { return FChildren1StayAddon2; }
    const String& Children1StayAddon3() const { return FChildren1StayAddon3; }
    const String& Children1StayAddon4() const { return FChildren1StayAddon4; }
    const String& Children1StayAddon5() const { return FChildren1StayAddon5; }
    const String& Children1StayAddon6() const { return FChildren1StayAddon6; }
    const String& Children1StayAddon7() const { return FChildren1StayAddon7; }
    const String& Children1StayAddon8() const { return FChildren1StayAddon8; }
    const String& Children1StayAddon9() const { return FChildren1StayAddon9; }
    const String& Children2ArrivalAddon() const { return FChildren2ArrivalAddon; }
    const String& Children2ArrivalAddon2() const { return FChildren2ArrivalAddon2; }
    const String& Children2ArrivalAddon3() const { return FChildren2ArrivalAddon3; }
    const String& Children2ArrivalAddon4() const { return FChildren2ArrivalAddon4; }
    const String& Children2ArrivalAddon5() const { return FChildren2ArrivalAddon5; }
    const String& Children2ArrivalAddon6() const { return FChildren2ArrivalAddon6; }
    const String& Children2ArrivalAddon7() const { return FChildren2ArrivalAddon7; }
    const String& Children2ArrivalAddon8() const { return FChildren2ArrivalAddon8; }
    const String& Children2ArrivalAddon9() const { return FChildren2ArrivalAddon9; }
    const String& Children2DepartureAddon() const { return FChildren2DepartureAddon; }
    const String& Children2DepartureAddon2() const { return FChildren2DepartureAddon2; }
    const String& Children2DepartureAddon3() const { return FChildren2DepartureAddon3; }
    const String& Children2DepartureAddon4() const { return FChildren2DepartureAddon4; }
    const String& Children2DepartureAddon5() const { return FChildren2DepartureAddon5; }
    const String& Children2DepartureAddon6() const { return FChildren2DepartureAddon6; }
    const String& Children2DepartureAddon7() const { return FChildren2DepartureAddon7; }
    const String& Children2DepartureAddon8() const { return FChildren2DepartureAddon8; }
    const String& Children2DepartureAddon9() const { return FChildren2DepartureAddon9; }
    const String& Children2Price1() const { return FChildren2Price1; }
    const String& Children2Price2() const { return FChildren2Price2; }
    const String& Children2Price3() const { return FChildren2Price3; }
    const String& Children2Price4() const { return FChildren2Price4; }
    const String& Children2Price5() const { return FChildren2Price5; }
    const String& Children2Price6() const { return FChildren2Price6; }
    const String& Children2Price7() const { return FChildren2Price7; }
    const String& Children2Price8() const { return FChildren2Price8; }
    const String& Children2Price9() const { return FChildren2Price9; }
    const String& Children2StayAddon() const { return FChildren2StayAddon; }
    const String& Children2StayAddon2() const { return FChildren2StayAddon2; }
    const String& Children2StayAddon3() const { return FChildren2StayAddon3; }
    const String& Children2StayAddon4() const { return FChildren2StayAddon4; }
    const String& Children2StayAddon5() const { return FChildren2StayAddon5; }
    const String& Children2StayAddon6() const { return FChildren2StayAddon6; }
    const String& Children2StayAddon7() const { return FChildren2StayAddon7; }
    const String& Children2StayAddon8() const { return FChildren2StayAddon8; }
    const String& Children2StayAddon9() const { return FChildren2StayAddon9; }
    const String& DateStamp() const { return FDateStamp; }
    const String& DeparturePacketNumber() const { return FDeparturePacketNumber; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& RoomtypeNumber() const { return FRoomtypeNumber; }
    const String& StayPacketNumber() const { return FStayPacketNumber; }
    const String& PACKET() const { return FPACKET; }
    const String& PACKET1() const { return FPACKET1; }
    const String& PACKET2() const { return FPACKET2; }
    const String& PRODUCTS() const { return FPRODUCTS; }

private:
    String FAdultArrivalAddon{L"AdultArrivalAddon"};
    String FAdultArrivalAddon2{L"AdultArrivalAddon2"};
    String FAdultArrivalAddon3{L"AdultArrivalAddon3"};
    String FAdultArrivalAddon4{L"AdultArrivalAddon4"};
    String FAdultArrivalAddon5{L"AdultArrivalAddon5"};
    String FAdultArrivalAddon6{L"AdultArrivalAddon6"};
    String FAdultArrivalAddon7{L"AdultArrivalAddon7"};
    String FAdultArrivalAddon8{L"AdultArrivalAddon8"};
    String FAdultArrivalAddon9{L"AdultArrivalAddon9"};
    String FAdultDepartureAddon{L"AdultDepartureAddon"};
    String FAdultDepartureAddon2{L"AdultDepartureAddon2"};
    String FAdultDepartureAddon3{L"AdultDepartureAddon3"};
    String FAdultDepartureAddon4{L"AdultDepartureAddon4"};
    String FAdultDepartureAddon5{L"AdultDepartureAddon5"};
    String FAdultDepartureAddon6{L"AdultDepartureAddon6"};
    String FAdultDepartureAddon7{L"AdultDepartureAddon7"};
    String FAdultDepartureAddon8{L"AdultDepartureAddon8"};
    String FAdultDepartureAddon9{L"AdultDepartureAddon9"};
    String FAdultPrice1{L"AdultPrice1"};
    String FAdultPrice2{L"AdultPrice2"};
    String FAdultPrice3{L"AdultPrice3"};
    String FAdultPrice4{L"AdultPrice4"};
    String FAdultPrice5{L"AdultPrice5"};
    String FAdultPrice6{L"AdultPrice6"};
    String FAdultPrice7{L"AdultPrice7"};
    String FAdultPrice8{L"AdultPrice8"};
    String FAdultPrice9{L"AdultPrice9"};
    String FAdultStayAddon{L"AdultStayAddon"};
    String FAdultStayAddon2{L"AdultStayAddon2"};
    String FAdultStayAddon3{L"AdultStayAddon3"};
    String FAdultStayAddon4{L"AdultStayAddon4"};
    String FAdultStayAddon5{L"AdultStayAddon5"};
    String FAdultStayAddon6{L"AdultStayAddon6"};
    String FAdultStayAddon7{L"AdultStayAddon7"};
    String FAdultStayAddon8{L"AdultStayAddon8"};
    String FAdultStayAddon9{L"AdultStayAddon9"};
    String FArrivalPacketNumber{L"ArrivalPacketNumber"};
    String FChildren1ArrivalAddon{L"Children1ArrivalAddon"};
    String FChildren1ArrivalAddon2{L"Children1ArrivalAddon2"};
    String FChildren1ArrivalAddon3{L"Children1ArrivalAddon3"};
    String FChildren1ArrivalAddon4{L"Children1ArrivalAddon4"};
    String FChildren1ArrivalAddon5{L"Children1ArrivalAddon5"};
    String FChildren1ArrivalAddon6{L"Children1ArrivalAddon6"};
    String FChildren1ArrivalAddon7{L"Children1ArrivalAddon7"};
    String FChildren1ArrivalAddon8{L"Children1ArrivalAddon8"};
    String FChildren1ArrivalAddon9{L"Children1ArrivalAddon9"};
    String FChildren1DepartureAddon{L"Children1DepartureAddon"};
    String FChildren1DepartureAddon2{L"Children1DepartureAddon2"};
    String FChildren1DepartureAddon3{L"Children1DepartureAddon3"};
    String FChildren1DepartureAddon4{L"Children1DepartureAddon4"};
    String FChildren1DepartureAddon5{L"Children1DepartureAddon5"};
    String FChildren1DepartureAddon6{L"Children1DepartureAddon6"};
    String FChildren1DepartureAddon7{L"Children1DepartureAddon7"};
    String FChildren1DepartureAddon8{L"Children1DepartureAddon8"};
    String FChildren1DepartureAddon9{L"Children1DepartureAddon9"};
    String FChildren1Price1{L"Children1Price1"};
    String FChildren1Price2{L"Children1Price2"};
    String FChildren1Price3{L"Children1Price3"};
    String FChildren1Price4{L"Children1Price4"};
    String FChildren1Price5{L"Children1Price5"};
    String FChildren1Price6{L"Children1Price6"};
    String FChildren1Price7{L"Children1Price7"};
    String FChildren1Price8{L"Children1Price8"};
    String FChildren1Price9{L"Children1Price9"};
    String FChildren1StayAddon{L"Children1StayAddon"};
    String FChildren1StayAddon2{L"Children1StayAddon2"};
    String FChildren1StayAddon3{L"Children1StayAddon3"};
    String FChildren1StayAddon4{L"Children1StayAddon4"};
    String FChildren1StayAddon5{L"Children1StayAddon5"};
    String FChildren1StayAddon6{L"Children1StayAddon6"};
    String FChildren1StayAddon7{L"Children1StayAddon7"};
    String FChildren1StayAddon8{L"Children1StayAddon8"};
    String FChildren1StayAddon9{L"Children1StayAddon9"};
    String FChildren2ArrivalAddon{L"Children2ArrivalAddon"};
    String FChildren2ArrivalAddon2{L"Children2ArrivalAddon2"};
    String FChildren2ArrivalAddon3{L"Children2ArrivalAddon3"};
    String FChildren2ArrivalAddon4{L"Children2ArrivalAddon4"};
    String FChildren2ArrivalAddon5{L"Children2ArrivalAddon5"};
    String FChildren2ArrivalAddon6{L"Children2ArrivalAddon6"};
    String FChildren2ArrivalAddon7{L"Children2ArrivalAddon7"};
    String FChildren2ArrivalAddon8{L"Children2ArrivalAddon8"};
    String FChildren2ArrivalAddon9{L"Children2ArrivalAddon9"};
    String FChildren2DepartureAddon{L"Children2DepartureAddon"};
    String FChildren2DepartureAddon2{L"Children2DepartureAddon2"};
    String FChildren2DepartureAddon3{L"Children2DepartureAddon3"};
    String FChildren2DepartureAddon4{L"Children2DepartureAddon4"};
    String FChildren2DepartureAddon5{L"Children2DepartureAddon5"};
    String FChildren2DepartureAddon6{L"Children2DepartureAddon6"};
    String FChildren2DepartureAddon7{L"Children2DepartureAddon7"};
    String FChildren2DepartureAddon8{L"Children2DepartureAddon8"};
    String FChildren2DepartureAddon9{L"Children2DepartureAddon9"};
    String FChildren2Price1{L"Children2Price1"};
    String FChildren2Price2{L"Children2Price2"};
    String FChildren2Price3{L"Children2Price3"};
    String FChildren2Price4{L"Children2Price4"};
    String FChildren2Price5{L"Children2Price5"};
    String FChildren2Price6{L"Children2Price6"};
    String FChildren2Price7{L"Children2Price7"};
    String FChildren2Price8{L"Children2Price8"};
    String FChildren2Price9{L"Children2Price9"};
    String FChildren2StayAddon{L"Children2StayAddon"};
    String FChildren2StayAddon2{L"Children2StayAddon2"};
    String FChildren2StayAddon3{L"Children2StayAddon3"};
    String FChildren2StayAddon4{L"Children2StayAddon4"};
    String FChildren2StayAddon5{L"Children2StayAddon5"};
    String FChildren2StayAddon6{L"Children2StayAddon6"};
    String FChildren2StayAddon7{L"Children2StayAddon7"};
    String FChildren2StayAddon8{L"Children2StayAddon8"};
    String FChildren2StayAddon9{L"Children2StayAddon9"};
    String FDateStamp{L"DateStamp"};
    String FDeparturePacketNumber{L"DeparturePacketNumber"};
    String FProductNumber{L"ProductNumber"};
    String FRoomtypeNumber{L"RoomtypeNumber"};
    String FStayPacketNumber{L"StayPacketNumber"};
    String FPACKET{L"PACKET"};
    String FPACKET1{L"PACKET1"};
    String FPACKET2{L"PACKET2"};
    String FPRODUCTS{L"PRODUCTS"};
};

// ProductProductGroupXtab: 2 columns.
class TProductProductGroupXtabDef : public TTableDef {
public:
    explicit TProductProductGroupXtabDef(bool AOwnsObjects);

    const String& ProductGroupID() const { return FProductGroupID; }
    const String& ProductNumber() const { return FProductNumber; }

private:
    String FProductGroupID{L"ProductGroupID"};
    String FProductNumber{L"ProductNumber"};
};

// Products: 65 columns, 2 lookups, 17 relations.
class TProductsDef : public TTableDef {
public:
    explicit TProductsDef(bool AOwnsObjects);

    const String& AddonType() const { return FAddonType; }
    const String& AllowFilterAvailability() const { return FAllowFilterAvailability; }
    const String& AllowFilterCustomerGroup() const { return FAllowFilterCustomerGroup; }
    const String& AllowFilterCustomerNumber() const { return FAllowFilterCustomerNumber; }
    const String& AllowFilterOtherBookSystem() const { return FAllowFilterOtherBookSystem; }
    const String& AllowFilterQuorvelOnline() const { return FAllowFilterQuorvelOnline; }
    const String& AllowFilterQuorvelOnlineHall() const { return FAllowFilterQuorvelOnlineHall; }
    const String& ArrivalFriday() const { return FArrivalFriday; }
    const String& ArrivalMonday() const { return FArrivalMonday; }
    const String& ArrivalSaturday() const { return FArrivalSaturday; }
    const String& ArrivalSunday() const { return FArrivalSunday; }
    const String& ArrivalThursday() const { return FArrivalThursday; }
    const String& ArrivalTuesDay() const { return FArrivalTuesDay; }
    const String& ArrivalWednesDay() const { return FArrivalWednesDay; }
    const String& BillTextArrival() const { return FBillTextArrival; }
    const String& BillTextDeparture() const { return FBillTextDeparture; }
    const String& BillTextProduct() const { return FBillTextProduct; }
    const String& BillTextStay() const { return FBillTextStay; }
    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& CancellationFee() const { return FCancellationFee; }
    const String& ChangeOfBedSheets() const { return FChangeOfBedSheets; }
    const String& CheckColorOnline() const { return FCheckColorOnline; }
    const String& CheckColorQuorvel() const { return FCheckColorQuorvel; }
    const String& CurrencyNumber() const { return FCurrencyNumber; }
    const String& CustomerRate() const { return FCustomerRate; }
    const String& DayProduct() const { return FDayProduct; }
    const String& DefaultNumberOfDays() const { return FDefaultNumberOfDays; }
    const String& DefaultPax() const { return FDefaultPax; }
    const String& DefaultStartWeek() const { return FDefaultStartWeek; }
    const String& Description() const { return FDescription; }
    const String& EndTime() const { return FEndTime; }
    const String& EnvironmentFee() const { return FEnvironmentFee; }
    const String& EnvironmentFeeType() const { return FEnvironmentFeeType; }
    const String& ExcludeVAT() const { return FExcludeVAT; }
    const String& FixedPrice() const { return FFixedPrice; }
    const String& FK_ProductsOwnerProduct() const { return FFK_ProductsOwnerProduct; }
    const String& GovermentWareType() const { return FGovermentWareType; }
    const String& IsOwnerProduct() const { return FIsOwnerProduct; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& MatchDayColor() const { return FMatchDayColor; }
    const String& MaximumDays() const { return FMaximumDays; }
    const String& MaximumTime() const { return FMaximumTime; }
    const String& MaxPax() const { return FMaxPax; }
    const String& MaxRooms() const { return FMaxRooms; }
    const String& MiniMumDays() const { return FMiniMumDays; }
    const String& MinimumTime() const { return FMinimumTime; }
    const String& NameListSetting() const { return FNameListSetting; }
    const String& OnlinelowAvailability() const { return FOnlinelowAvailability; }
    const String& OnlyOnlineValidArrivalDays() const { return FOnlyOnlineValidArrivalDays; }
    const String& OwnerSettlement() const { return FOwnerSettlement; }
    const String& PensionTypeNumber() const { return FPensionTypeNumber; }
    const String& PriceOverWrite() const { return FPriceOverWrite; }
    const String& PricePerType() const { return FPricePerType; }
    const String& ProductDate() const { return FProductDate; }
    const String& ProductEndDate() const { return FProductEndDate; }
    const String& ProductName() const { return FProductName; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& ProductSubtypeNumber() const { return FProductSubtypeNumber; }
    const String& ProductTypeNumber() const { return FProductTypeNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& StartTime() const { return FStartTime; }
    const String& StartWeekDay() const { return FStartWeekDay; }
    const String& UseMaxPax() const { return FUseMaxPax; }
    const String& UseMaxRooms() const { return FUseMaxRooms; }
    const String& UseMinMaxDaysOnlyOnline() const { return FUseMinMaxDaysOnlyOnline; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& PENSIONTYPES() const { return FPENSIONTYPES; }
    const String& PRODUCTSOWNERPRODUCTS() const { return FPRODUCTSOWNERPRODUCTS; }
    const String& PRODUCTSUBTYPES() const { return FPRODUCTSUBTYPES; }
    const String& PRODUCTTYPES() const { return FPRODUCTTYPES; }
    const String& CustomerOTA() const { return FCustomerOTA; }
    const String& OnlineBookTypeProductXTab() const { return FOnlineBookTypeProductXTab; }
    const String& ProductDescription() const { return FProductDescription; }
    const String& ProductExtended() const { return FProductExtended; }
    const String& ProductMinimumAvailableRoomsXTab() const { return FProductMinimumAvailableRoomsXTab; }
    const String& ProductPOSXtab() const { return FProductPOSXtab; }
    const String& ProductPrice() const { return FProductPrice; }
    const String& ProductsCategoryGroupXtab() const { return FProductsCategoryGroupXtab; }
    const String& ProductsCategoryXtab() const { return FProductsCategoryXtab; }
    const String& ProductSegmentsXTab() const { return FProductSegmentsXTab; }
    const String& ProductsImagesXTab() const { return FProductsImagesXTab; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& RESERVATIONROOMLINE() const { return FRESERVATIONROOMLINE; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FAddonType{L"AddonType"};
    String FAllowFilterAvailability{L"AllowFilterAvailability"};
    String FAllowFilterCustomerGroup{L"AllowFilterCustomerGroup"};
    String FAllowFilterCustomerNumber{L"AllowFilterCustomerNumber"};
    String FAllowFilterOtherBookSystem{L"AllowFilterOtherBookSystem"};
    String FAllowFilterQuorvelOnline{L"AllowFilterQuorvelOnline"};
    String FAllowFilterQuorvelOnlineHall{L"AllowFilterQuorvelOnlineHall"};
    String FArrivalFriday{L"ArrivalFriday"};
    String FArrivalMonday{L"ArrivalMonday"};
    String FArrivalSaturday{L"ArrivalSaturday"};
    String FArrivalSunday{L"ArrivalSunday"};
    String FArrivalThursday{L"ArrivalThursday"};
    String FArrivalTuesDay{L"ArrivalTuesDay"};
    String FArrivalWednesDay{L"ArrivalWednesDay"};
    String FBillTextArrival{L"BillTextArrival"};
    String FBillTextDeparture{L"BillTextDeparture"};
    String FBillTextProduct{L"BillTextProduct"};
    String FBillTextStay{L"BillTextStay"};
    String FBillTypeNumber{L"BillTypeNumber"};
    String FCancellationFee{L"CancellationFee"};
    String FChangeOfBedSheets{L"ChangeOfBedSheets"};
    String FCheckColorOnline{L"CheckColorOnline"};
    String FCheckColorQuorvel{L"CheckColorQuorvel"};
    String FCurrencyNumber{L"CurrencyNumber"};
    String FCustomerRate{L"CustomerRate"};
    String FDayProduct{L"DayProduct"};
    String FDefaultNumberOfDays{L"DefaultNumberOfDays"};
    String FDefaultPax{L"DefaultPax"};
    String FDefaultStartWeek{L"DefaultStartWeek"};
    String FDescription{L"Description"};
    String FEndTime{L"EndTime"};
    String FEnvironmentFee{L"EnvironmentFee"};
    String FEnvironmentFeeType{L"EnvironmentFeeType"};
    String FExcludeVAT{L"ExcludeVAT"};
    String FFixedPrice{L"FixedPrice"};
    String FFK_ProductsOwnerProduct{L"FK_ProductsOwnerProduct"};
    String FGovermentWareType{L"GovermentWareType"};
    String FIsOwnerProduct{L"IsOwnerProduct"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FMatchDayColor{L"MatchDayColor"};
    String FMaximumDays{L"MaximumDays"};
    String FMaximumTime{L"MaximumTime"};
    String FMaxPax{L"MaxPax"};
    String FMaxRooms{L"MaxRooms"};
    String FMiniMumDays{L"MiniMumDays"};
    String FMinimumTime{L"MinimumTime"};
    String FNameListSetting{L"NameListSetting"};
    String FOnlinelowAvailability{L"OnlinelowAvailability"};
    String FOnlyOnlineValidArrivalDays{L"OnlyOnlineValidArrivalDays"};
    String FOwnerSettlement{L"OwnerSettlement"};
    String FPensionTypeNumber{L"PensionTypeNumber"};
    String FPriceOverWrite{L"PriceOverWrite"};
    String FPricePerType{L"PricePerType"};
    String FProductDate{L"ProductDate"};
    String FProductEndDate{L"ProductEndDate"};
    String FProductName{L"ProductName"};
    String FProductNumber{L"ProductNumber"};
    String FProductSubtypeNumber{L"ProductSubtypeNumber"};
    String FProductTypeNumber{L"ProductTypeNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FStartTime{L"StartTime"};
    String FStartWeekDay{L"StartWeekDay"};
    String FUseMaxPax{L"UseMaxPax"};
    String FUseMaxRooms{L"UseMaxRooms"};
    String FUseMinMaxDaysOnlyOnline{L"UseMinMaxDaysOnlyOnline"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FPENSIONTYPES{L"PENSIONTYPES"};
    String FPRODUCTSOWNERPRODUCTS{L"PRODUCTSOWNERPRODUCTS"};
    String FPRODUCTSUBTYPES{L"PRODUCTSUBTYPES"};
    String FPRODUCTTYPES{L"PRODUCTTYPES"};
    String FCustomerOTA{L"CustomerOTA"};
    String FOnlineBookTypeProductXTab{L"OnlineBookTypeProductXTab"};
    String FProductDescription{L"ProductDescription"};
    String FProductExtended{L"ProductExtended"};
    String FProductMinimumAvailableRoomsXTab{L"ProductMinimumAvailableRoomsXTab"};
    String FProductPOSXtab{L"ProductPOSXtab"};
    String FProductPrice{L"ProductPrice"};
    String FProductsCategoryGroupXtab{L"ProductsCategoryGroupXtab"};
    String FProductsCategoryXtab{L"ProductsCategoryXtab"};
    String FProductSegmentsXTab{L"ProductSegmentsXTab"};
    String FProductsImagesXTab{L"ProductsImagesXTab"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FRESERVATIONROOMLINE{L"RESERVATIONROOMLINE"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ProductsCategoryGroupXtab: 3 columns, 1 lookup, 1 relation.
class TProductsCategoryGroupXtabDef : public TTableDef {
public:
    explicit TProductsCategoryGroupXtabDef(bool AOwnsObjects);

    const String& CategoryType() const { return FCategoryType; }
    const String& FK_CategoryGroupNumber() const { return FFK_CategoryGroupNumber; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& CATEGORYGROUPXTAB_CATEGORYGROUP() const { return FCATEGORYGROUPXTAB_CATEGORYGROUP; }
    const String& PRODUCTSCATEGORYGROUPXTAB_PRODUCTS() const { return FPRODUCTSCATEGORYGROUPXTAB_PRODUCTS; }

private:
    String FCategoryType{L"CategoryType"};
    String FFK_CategoryGroupNumber{L"FK_CategoryGroupNumber"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FCATEGORYGROUPXTAB_CATEGORYGROUP{L"CATEGORYGROUPXTAB_CATEGORYGROUP"};
    String FPRODUCTSCATEGORYGROUPXTAB_PRODUCTS{L"PRODUCTSCATEGORYGROUPXTAB_PRODUCTS"};
};

// ProductsCategoryXtab: 3 columns, 1 lookup, 1 relation.
class TProductsCategoryXtabDef : public TTableDef {
public:
    explicit TProductsCategoryXtabDef(bool AOwnsObjects);

    const String& CategoryType() const { return FCategoryType; }
    const String& FK_CategoryNumber() const { return FFK_CategoryNumber; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }
    const String& CATEGORYXTAB_CATEGORY() const { return FCATEGORYXTAB_CATEGORY; }
    const String& PRODUCTSCATEGORYXTAB_PRODUCTS() const { return FPRODUCTSCATEGORYXTAB_PRODUCTS; }

private:
    String FCategoryType{L"CategoryType"};
    String FFK_CategoryNumber{L"FK_CategoryNumber"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
    String FCATEGORYXTAB_CATEGORY{L"CATEGORYXTAB_CATEGORY"};
    String FPRODUCTSCATEGORYXTAB_PRODUCTS{L"PRODUCTSCATEGORYXTAB_PRODUCTS"};
};

// ProductSegmentsXTab: 2 columns, 1 relation.
class TProductSegmentsXTabDef : public TTableDef {
public:
    explicit TProductSegmentsXTabDef(bool AOwnsObjects);

    const String& ProductNumber() const { return FProductNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& PRODUCTSEGMENTSXTAB_PRODUCTS() const { return FPRODUCTSEGMENTSXTAB_PRODUCTS; }

private:
    String FProductNumber{L"ProductNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FPRODUCTSEGMENTSXTAB_PRODUCTS{L"PRODUCTSEGMENTSXTAB_PRODUCTS"};
};

// ProductsImagesXTab: 2 columns, 1 relation.
class TProductsImagesXTabDef : public TTableDef {
public:
    explicit TProductsImagesXTabDef(bool AOwnsObjects);

    const String& ImageName() const { return FImageName; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& PRODUCTSIMAGES_PRODUCTS() const { return FPRODUCTSIMAGES_PRODUCTS; }

private:
    String FImageName{L"ImageName"};
    String FProductNumber{L"ProductNumber"};
    String FPRODUCTSIMAGES_PRODUCTS{L"PRODUCTSIMAGES_PRODUCTS"};
};

// ProductsProductsXTab: 2 columns.
class TProductsProductsXTabDef : public TTableDef {
public:
    explicit TProductsProductsXTabDef(bool AOwnsObjects);

    const String& FK_OtherProductNumber() const { return FFK_OtherProductNumber; }
    const String& FK_ProductNumber() const { return FFK_ProductNumber; }

private:
    String FFK_OtherProductNumber{L"FK_OtherProductNumber"};
    String FFK_ProductNumber{L"FK_ProductNumber"};
};

// ProductSubTypes: 4 columns, 1 relation.
class TProductSubTypesDef : public TTableDef {
public:
    explicit TProductSubTypesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& ProductSubTypeNumber() const { return FProductSubTypeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Products() const { return FProducts; }

private:
    String FDescription{L"Description"};
    String FProductSubTypeNumber{L"ProductSubTypeNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FProducts{L"Products"};
};

// ProductTypes: 9 columns, 1 lookup, 4 relations.
class TProductTypesDef : public TTableDef {
public:
    explicit TProductTypesDef(bool AOwnsObjects);

    const String& ConfirmedState() const { return FConfirmedState; }
    const String& Description() const { return FDescription; }
    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& ProductTypeNumber() const { return FProductTypeNumber; }
    const String& RoomTypeResourceNumber() const { return FRoomTypeResourceNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& TempState() const { return FTempState; }
    const String& Text() const { return FText; }
    const String& POINTOFSALES() const { return FPOINTOFSALES; }
    const String& PosProductTypesXtab() const { return FPosProductTypesXtab; }
    const String& Products() const { return FProducts; }
    const String& SegmentProductTypesXtab() const { return FSegmentProductTypesXtab; }
    const String& YieldProductTypeXtab() const { return FYieldProductTypeXtab; }

private:
    String FConfirmedState{L"ConfirmedState"};
    String FDescription{L"Description"};
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FProductTypeNumber{L"ProductTypeNumber"};
    String FRoomTypeResourceNumber{L"RoomTypeResourceNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FSortNumber{L"SortNumber"};
    String FTempState{L"TempState"};
    String FText{L"Text"};
    String FPOINTOFSALES{L"POINTOFSALES"};
    String FPosProductTypesXtab{L"PosProductTypesXtab"};
    String FProducts{L"Products"};
    String FSegmentProductTypesXtab{L"SegmentProductTypesXtab"};
    String FYieldProductTypeXtab{L"YieldProductTypeXtab"};
};

// ProductWareXtab: 3 columns.
class TProductWareXtabDef : public TTableDef {
public:
    explicit TProductWareXtabDef(bool AOwnsObjects);

    const String& ProductNumber() const { return FProductNumber; }
    const String& ProductWareXtabID() const { return FProductWareXtabID; }
    const String& WareNumber() const { return FWareNumber; }

private:
    String FProductNumber{L"ProductNumber"};
    String FProductWareXtabID{L"ProductWareXtabID"};
    String FWareNumber{L"WareNumber"};
};

// ProjectCodes: 7 columns, 1 relation.
class TProjectCodesDef : public TTableDef {
public:
    explicit TProjectCodesDef(bool AOwnsObjects);

    const String& Color() const { return FColor; }
    const String& FromDate() const { return FFromDate; }
    const String& Name() const { return FName; }
    const String& Number() const { return FNumber; }
    const String& Period() const { return FPeriod; }
    const String& PK_ProjectCode() const { return FPK_ProjectCode; }
    const String& ToDate() const { return FToDate; }
    const String& RESERVATIONMAIN() const { return FRESERVATIONMAIN; }

private:
    String FColor{L"Color"};
    String FFromDate{L"FromDate"};
    String FName{L"Name"};
    String FNumber{L"Number"};
    String FPeriod{L"Period"};
    String FPK_ProjectCode{L"PK_ProjectCode"};
    String FToDate{L"ToDate"};
    String FRESERVATIONMAIN{L"RESERVATIONMAIN"};
};

// PurposeCodes: 5 columns, 1 relation.
class TPurposeCodesDef : public TTableDef {
public:
    explicit TPurposeCodesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& PurposeCodeNumber() const { return FPurposeCodeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& CUSTOMER() const { return FCUSTOMER; }

private:
    String FDescription{L"Description"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FPurposeCodeNumber{L"PurposeCodeNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FCUSTOMER{L"CUSTOMER"};
};

// RecentlyUsedObjects: 8 columns.
class TRecentlyUsedObjectsDef : public TTableDef {
public:
    explicit TRecentlyUsedObjectsDef(bool AOwnsObjects);

    const String& DateTimeStamp() const { return FDateTimeStamp; }
    const String& ObjectNumber() const { return FObjectNumber; }
    const String& ObjectNumber2() const { return FObjectNumber2; }
    const String& ObjectString() const { return FObjectString; }
    const String& ObjectString2() const { return FObjectString2; }
    const String& ObjectTypeNumber() const { return FObjectTypeNumber; }
    const String& RecentlyUsedObjectNumber() const { return FRecentlyUsedObjectNumber; }
    const String& UserIDNumber() const { return FUserIDNumber; }

private:
    String FDateTimeStamp{L"DateTimeStamp"};
    String FObjectNumber{L"ObjectNumber"};
    String FObjectNumber2{L"ObjectNumber2"};
    String FObjectString{L"ObjectString"};
    String FObjectString2{L"ObjectString2"};
    String FObjectTypeNumber{L"ObjectTypeNumber"};
    String FRecentlyUsedObjectNumber{L"RecentlyUsedObjectNumber"};
    String FUserIDNumber{L"UserIDNumber"};
};

// RecurringPattern: 14 columns, 3 relations.
class TRecurringPatternDef : public TTableDef {
public:
    explicit TRecurringPatternDef(bool AOwnsObjects);

    const String& Daypattern() const { return FDaypattern; }
    const String& Each() const { return FEach; }
    const String& EachDay() const { return FEachDay; }
    const String& EachMonth() const { return FEachMonth; }
    const String& EndRecurringDateTime() const { return FEndRecurringDateTime; }
    const String& EndRecurringOccurence() const { return FEndRecurringOccurence; }
    const String& EndTime() const { return FEndTime; }
    const String& Every() const { return FEvery; }
    const String& Id() const { return FId; }
    const String& Name() const { return FName; }
    const String& RecurringPeriod() const { return FRecurringPeriod; }
    const String& StartRecurringDateTime() const { return FStartRecurringDateTime; }
    const String& StartTime() const { return FStartTime; }
    const String& Weekday() const { return FWeekday; }
    const String& RecurringPatternSpecified() const { return FRecurringPatternSpecified; }
    const String& RecurringPatternWareXTab() const { return FRecurringPatternWareXTab; }
    const String& RecurringRule() const { return FRecurringRule; }

private:
    String FDaypattern{L"Daypattern"};
    String FEach{L"Each"};
    String FEachDay{L"EachDay"};
    String FEachMonth{L"EachMonth"};
    String FEndRecurringDateTime{L"EndRecurringDateTime"};
    String FEndRecurringOccurence{L"EndRecurringOccurence"};
    String FEndTime{L"EndTime"};
    String FEvery{L"Every"};
    String FId{L"Id"};
    String FName{L"Name"};
    String FRecurringPeriod{L"RecurringPeriod"};
    String FStartRecurringDateTime{L"StartRecurringDateTime"};
    String FStartTime{L"StartTime"};
    String FWeekday{L"Weekday"};
    String FRecurringPatternSpecified{L"RecurringPatternSpecified"};
    String FRecurringPatternWareXTab{L"RecurringPatternWareXTab"};
    String FRecurringRule{L"RecurringRule"};
};

// RecurringPatternSpecified: 5 columns, 1 relation.
class TRecurringPatternSpecifiedDef : public TTableDef {
public:
    explicit TRecurringPatternSpecifiedDef(bool AOwnsObjects);

    const String& Deleted() const { return FDeleted; }
    const String& EndDateTime() const { return FEndDateTime; }
    const String& FK_RecurringPatternId() const { return FFK_RecurringPatternId; }
    const String& Id() const { return FId; }
    const String& StartDateTime() const { return FStartDateTime; }
    const String& RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN() const { return FRECURRINGPATTERNSPECIFIED_RECURRINGPATTERN; }

private:
    String FDeleted{L"Deleted"};
    String FEndDateTime{L"EndDateTime"};
    String FFK_RecurringPatternId{L"FK_RecurringPatternId"};
    String FId{L"Id"};
    String FStartDateTime{L"StartDateTime"};
    String FRECURRINGPATTERNSPECIFIED_RECURRINGPATTERN{L"RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN"};
};

// RecurringPatternWareXTab: 2 columns, 1 lookup, 1 relation.
class TRecurringPatternWareXTabDef : public TTableDef {
public:
    explicit TRecurringPatternWareXTabDef(bool AOwnsObjects);

    const String& FK_RecurringPatternId() const { return FFK_RecurringPatternId; }
    const String& FK_WareNumber() const { return FFK_WareNumber; }
    const String& RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN() const { return FRECURRINGPATTERNWAREXTAB_RECURRINGPATTERN; }
    const String& WAREXTAB_WARE() const { return FWAREXTAB_WARE; }

private:
    String FFK_RecurringPatternId{L"FK_RecurringPatternId"};
    String FFK_WareNumber{L"FK_WareNumber"};
    String FRECURRINGPATTERNWAREXTAB_RECURRINGPATTERN{L"RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN"};
    String FWAREXTAB_WARE{L"WAREXTAB_WARE"};
};

// RecurringRule: 5 columns, 2 relations.
class TRecurringRuleDef : public TTableDef {
public:
    explicit TRecurringRuleDef(bool AOwnsObjects);

    const String& FK_RecurringPatternId() const { return FFK_RecurringPatternId; }
    const String& Id() const { return FId; }
    const String& RuleCompareType() const { return FRuleCompareType; }
    const String& RuleType() const { return FRuleType; }
    const String& RuleValue() const { return FRuleValue; }
    const String& RECURRINGPATTERN() const { return FRECURRINGPATTERN; }
    const String& RecurringRuleRecurringRuleXTab() const { return FRecurringRuleRecurringRuleXTab; }

private:
    String FFK_RecurringPatternId{L"FK_RecurringPatternId"};
    String FId{L"Id"};
    String FRuleCompareType{L"RuleCompareType"};
    String FRuleType{L"RuleType"};
    String FRuleValue{L"RuleValue"};
    String FRECURRINGPATTERN{L"RECURRINGPATTERN"};
    String FRecurringRuleRecurringRuleXTab{L"RecurringRuleRecurringRuleXTab"};
};

// RecurringRuleRecurringRuleXTab: 2 columns, 2 relations.
class TRecurringRuleRecurringRuleXTabDef : public TTableDef {
public:
    explicit TRecurringRuleRecurringRuleXTabDef(bool AOwnsObjects);

    const String& FK_RecurringRuleId1() const { return FFK_RecurringRuleId1; }
    const String& FK_RecurringRuleId2() const { return FFK_RecurringRuleId2; }
    const String& RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1() const { return FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1; }
    const String& RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE() const { return FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE; }

private:
    String FFK_RecurringRuleId1{L"FK_RecurringRuleId1"};
    String FFK_RecurringRuleId2{L"FK_RecurringRuleId2"};
    String FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1{L"RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1"};
    String FRECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE{L"RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE"};
};

// ReportAutomation: 14 columns, 3 relations.
class TReportAutomationDef : public TTableDef {
public:
    explicit TReportAutomationDef(bool AOwnsObjects);

    const String& Active() const { return FActive; }
    const String& AllowOverwriteExisting() const { return FAllowOverwriteExisting; }
    const String& BasedOnReport() const { return FBasedOnReport; }
    const String& DateType() const { return FDateType; }
    const String& EmailBody() const { return FEmailBody; }
    const String& ExportName() const { return FExportName; }
    const String& ExportType() const { return FExportType; }
    const String& FK_DSLUserIdNumber() const { return FFK_DSLUserIdNumber; }
    const String& FK_RecurringPatternId() const { return FFK_RecurringPatternId; }
    const String& FK_ReportAutomationFTPSetting() const { return FFK_ReportAutomationFTPSetting; }
    const String& MailType() const { return FMailType; }
    const String& Name() const { return FName; }
    const String& PK_ReportAutomationId() const { return FPK_ReportAutomationId; }
    const String& ScheduleType() const { return FScheduleType; }
    const String& REPORTAUTOMATIONFTPSETTING() const { return FREPORTAUTOMATIONFTPSETTING; }
    const String& ReportAutomationCustomerXTab() const { return FReportAutomationCustomerXTab; }
    const String& ReportAutomationLog() const { return FReportAutomationLog; }

private:
    String FActive{L"Active"};
    String FAllowOverwriteExisting{L"AllowOverwriteExisting"};
    String FBasedOnReport{L"BasedOnReport"};
    String FDateType{L"DateType"};
    String FEmailBody{L"EmailBody"};
    String FExportName{L"ExportName"};
    String FExportType{L"ExportType"};
    String FFK_DSLUserIdNumber{L"FK_DSLUserIdNumber"};
    String FFK_RecurringPatternId{L"FK_RecurringPatternId"};
    String FFK_ReportAutomationFTPSetting{L"FK_ReportAutomationFTPSetting"};
    String FMailType{L"MailType"};
    String FName{L"Name"};
    String FPK_ReportAutomationId{L"PK_ReportAutomationId"};
    String FScheduleType{L"ScheduleType"};
    String FREPORTAUTOMATIONFTPSETTING{L"REPORTAUTOMATIONFTPSETTING"};
    String FReportAutomationCustomerXTab{L"ReportAutomationCustomerXTab"};
    String FReportAutomationLog{L"ReportAutomationLog"};
};

// ReportAutomationCustomerXTab: 2 columns, 2 relations.
class TReportAutomationCustomerXTabDef : public TTableDef {
public:
    explicit TReportAutomationCustomerXTabDef(bool AOwnsObjects);

    const String& FK_CustomerNumber() const { return FFK_CustomerNumber; }
    const String& FK_ReportAutomationId() const { return FFK_ReportAutomationId; }
    const String& CUSTOMERXTABCUSTOMER() const { return FCUSTOMERXTABCUSTOMER; }
    const String& REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB() const { return FREPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB; }

private:
    String FFK_CustomerNumber{L"FK_CustomerNumber"};
    String FFK_ReportAutomationId{L"FK_ReportAutomationId"};
    String FCUSTOMERXTABCUSTOMER{L"CUSTOMERXTABCUSTOMER"};
    String FREPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB{L"REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB"};
};

// ReportAutomationFTPSetting: 8 columns, 1 relation.
class TReportAutomationFTPSettingDef : public TTableDef {
public:
    explicit TReportAutomationFTPSettingDef(bool AOwnsObjects);

    const String& Host() const { return FHost; }
    const String& Name() const { return FName; }
    const String& PassiveMode() const { return FPassiveMode; }
    const String& Password() const { return FPassword; }
    const String& PK_ReportAutomationFTPSettingId() const { return FPK_ReportAutomationFTPSettingId; }
    const String& Port() const { return FPort; }
    const String& RemoteDir() const { return FRemoteDir; }
    const String& UserName() const { return FUserName; }
    const String& ReportAutomation() const { return FReportAutomation; }

private:
    String FHost{L"Host"};
    String FName{L"Name"};
    String FPassiveMode{L"PassiveMode"};
    String FPassword{L"Password"};
    String FPK_ReportAutomationFTPSettingId{L"PK_ReportAutomationFTPSettingId"};
    String FPort{L"Port"};
    String FRemoteDir{L"RemoteDir"};
    String FUserName{L"UserName"};
    String FReportAutomation{L"ReportAutomation"};
};

// ReportAutomationLog: 2 columns, 1 lookup, 1 relation.
class TReportAutomationLogDef : public TTableDef {
public:
    explicit TReportAutomationLogDef(bool AOwnsObjects);

    const String& FK_LogQuorvelId() const { return FFK_LogQuorvelId; }
    const String& FK_ReportAutomationId() const { return FFK_ReportAutomationId; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }
    const String& REPORTAUTOMATIONLOGREPORTAUTOMATION() const { return FREPORTAUTOMATIONLOGREPORTAUTOMATION; }

private:
    String FFK_LogQuorvelId{L"FK_LogQuorvelId"};
    String FFK_ReportAutomationId{L"FK_ReportAutomationId"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
    String FREPORTAUTOMATIONLOGREPORTAUTOMATION{L"REPORTAUTOMATIONLOGREPORTAUTOMATION"};
};

// ReservationAddress: 39 columns, 1 lookup, 4 relations.
class TReservationAddressDef : public TTableDef {
public:
    explicit TReservationAddressDef(bool AOwnsObjects);

    const String& ADDRESS1() const { return FADDRESS1; }
    const String& ADDRESS2() const { return FADDRESS2; }
    const String& ADDRESS3() const { return FADDRESS3; }
    const String& AddressNumber() const { return FAddressNumber; }
    const String& ADDRESSTYPE() const { return FADDRESSTYPE; }
    const String& ATTENTIONNAME() const { return FATTENTIONNAME; }
    const String& BuyersAccount() const { return FBuyersAccount; }
    const String& BuyersOrderID() const { return FBuyersOrderID; }
    const String& Cell() const { return FCell; }
    const String& CITY() const { return FCITY; }
    const String& CompanyForm() const { return FCompanyForm; }
    const String& ContactpersonCustomerNumber() const { return FContactpersonCustomerNumber; }
    const String& COUNTRYCODE() const { return FCOUNTRYCODE; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& DISCOUNTRATE() const { return FDISCOUNTRATE; }
    const String& EMAIL() const { return FEMAIL; }
    const String& FAX() const { return FFAX; }
    const String& FIRSTNAME() const { return FFIRSTNAME; }
    const String& FK_RoomNumber() const { return FFK_RoomNumber; }
    const String& HallDiscountRate() const { return FHallDiscountRate; }
    const String& INITIAL() const { return FINITIAL; }
    const String& LASTNAME() const { return FLASTNAME; }
    const String& LINK() const { return FLINK; }
    const String& MeetingDiscountRate() const { return FMeetingDiscountRate; }
    const String& MemberCardNumber() const { return FMemberCardNumber; }
    const String& OwnerDiscountRate() const { return FOwnerDiscountRate; }
    const String& PaymentAfterDays() const { return FPaymentAfterDays; }
    const String& PaymentAfterMonth() const { return FPaymentAfterMonth; }
    const String& PaymentAfterRunningMonth() const { return FPaymentAfterRunningMonth; }
    const String& PaymentTypeWareNumber() const { return FPaymentTypeWareNumber; }
    const String& PayTVDiscount() const { return FPayTVDiscount; }
    const String& PHONE() const { return FPHONE; }
    const String& PHONEDISCOUNTRATE() const { return FPHONEDISCOUNTRATE; }
    const String& ProvisionPostOnGuest() const { return FProvisionPostOnGuest; }
    const String& PROVISIONRATE() const { return FPROVISIONRATE; }
    const String& PROVISIONTYPE() const { return FPROVISIONTYPE; }
    const String& RoomDiscountRate() const { return FRoomDiscountRate; }
    const String& TITLE() const { return FTITLE; }
    const String& ZIPCODE() const { return FZIPCODE; }
    const String& CUSTOMER1() const { return FCUSTOMER1; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& WARE() const { return FWARE; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& RESERVATIONADDRESSXTAB() const { return FRESERVATIONADDRESSXTAB; }

private:
    String FADDRESS1{L"ADDRESS1"};
    String FADDRESS2{L"ADDRESS2"};
    String FADDRESS3{L"ADDRESS3"};
    String FAddressNumber{L"AddressNumber"};
    String FADDRESSTYPE{L"ADDRESSTYPE"};
    String FATTENTIONNAME{L"ATTENTIONNAME"};
    String FBuyersAccount{L"BuyersAccount"};
    String FBuyersOrderID{L"BuyersOrderID"};
    String FCell{L"Cell"};
    String FCITY{L"CITY"};
    String FCompanyForm{L"CompanyForm"};
    String FContactpersonCustomerNumber{L"ContactpersonCustomerNumber"};
    String FCOUNTRYCODE{L"COUNTRYCODE"};
    String FCountryNumber{L"CountryNumber"};
    String FDISCOUNTRATE{L"DISCOUNTRATE"};
    String FEMAIL{L"EMAIL"};
    String FFAX{L"FAX"};
    String FFIRSTNAME{L"FIRSTNAME"};
    String FFK_RoomNumber{L"FK_RoomNumber"};
    String FHallDiscountRate{L"HallDiscountRate"};
    String FINITIAL{L"INITIAL"};
    String FLASTNAME{L"LASTNAME"};
    String FLINK{L"LINK"};
    String FMeetingDiscountRate{L"MeetingDiscountRate"};
    String FMemberCardNumber{L"MemberCardNumber"};
    String FOwnerDiscountRate{L"OwnerDiscountRate"};
    String FPaymentAfterDays{L"PaymentAfterDays"};
    String FPaymentAfterMonth{L"PaymentAfterMonth"};
    String FPaymentAfterRunningMonth{L"PaymentAfterRunningMonth"};
    String FPaymentTypeWareNumber{L"PaymentTypeWareNumber"};
    String FPayTVDiscount{L"PayTVDiscount"};
    String FPHONE{L"PHONE"};
    String FPHONEDISCOUNTRATE{L"PHONEDISCOUNTRATE"};
    String FProvisionPostOnGuest{L"ProvisionPostOnGuest"};
    String FPROVISIONRATE{L"PROVISIONRATE"};
    String FPROVISIONTYPE{L"PROVISIONTYPE"};
    String FRoomDiscountRate{L"RoomDiscountRate"};
    String FTITLE{L"TITLE"};
    String FZIPCODE{L"ZIPCODE"};
    String FCUSTOMER1{L"CUSTOMER1"};
    String FCUSTOMER{L"CUSTOMER"};
    String FWARE{L"WARE"};
    String FFOLIOS{L"FOLIOS"};
    String FRESERVATIONADDRESSXTAB{L"RESERVATIONADDRESSXTAB"};
};

// ReservationAddressXTab: 4 columns, 1 lookup, 1 relation.
class TReservationAddressXTabDef : public TTableDef {
public:
    explicit TReservationAddressXTabDef(bool AOwnsObjects);

    const String& ADDRESSNUMBER() const { return FADDRESSNUMBER; }
    const String& AddressTypeNumber() const { return FAddressTypeNumber; }
    const String& GUESTNUMBER() const { return FGUESTNUMBER; }
    const String& REFERENCENUMBER() const { return FREFERENCENUMBER; }
    const String& RESERVATIONADDRESSXTAB_RESERVATIONADDRESS() const { return FRESERVATIONADDRESSXTAB_RESERVATIONADDRESS; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FADDRESSNUMBER{L"ADDRESSNUMBER"};
    String FAddressTypeNumber{L"AddressTypeNumber"};
    String FGUESTNUMBER{L"GUESTNUMBER"};
    String FREFERENCENUMBER{L"REFERENCENUMBER"};
    String FRESERVATIONADDRESSXTAB_RESERVATIONADDRESS{L"RESERVATIONADDRESSXTAB_RESERVATIONADDRESS"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationAttachmentXTab: 3 columns, 1 lookup, 1 relation.
class TReservationAttachmentXTabDef : public TTableDef {
public:
    explicit TReservationAttachmentXTabDef(bool AOwnsObjects);

    const String& AttachmentNumber() const { return FAttachmentNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ATTACHMENTXTAB_ATTACHMENT() const { return FATTACHMENTXTAB_ATTACHMENT; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FAttachmentNumber{L"AttachmentNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FATTACHMENTXTAB_ATTACHMENT{L"ATTACHMENTXTAB_ATTACHMENT"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationCardXTab: 6 columns, 2 lookups, 2 relations.
class TReservationCardXTabDef : public TTableDef {
public:
    explicit TReservationCardXTabDef(bool AOwnsObjects);

    const String& FK_Card() const { return FFK_Card; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& LogNumberCreate() const { return FLogNumberCreate; }
    const String& LogNumberDelete() const { return FLogNumberDelete; }
    const String& Note() const { return FNote; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& CARDXTAB_CARD() const { return FCARDXTAB_CARD; }
    const String& LOGQUORVEL1() const { return FLOGQUORVEL1; }
    const String& LOGQUORVEL() const { return FLOGQUORVEL; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FFK_Card{L"FK_Card"};
    String FGuestNumber{L"GuestNumber"};
    String FLogNumberCreate{L"LogNumberCreate"};
    String FLogNumberDelete{L"LogNumberDelete"};
    String FNote{L"Note"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FCARDXTAB_CARD{L"CARDXTAB_CARD"};
    String FLOGQUORVEL1{L"LOGQUORVEL1"};
    String FLOGQUORVEL{L"LOGQUORVEL"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationCheckList: 2 columns, 1 lookup, 1 relation.
class TReservationCheckListDef : public TTableDef {
public:
    explicit TReservationCheckListDef(bool AOwnsObjects);

    const String& FK_CheckItem() const { return FFK_CheckItem; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& CHECKITEM() const { return FCHECKITEM; }
    const String& RESERVATIONMAIN() const { return FRESERVATIONMAIN; }

private:
    String FFK_CheckItem{L"FK_CheckItem"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FCHECKITEM{L"CHECKITEM"};
    String FRESERVATIONMAIN{L"RESERVATIONMAIN"};
};

// ReservationConferenceLine: 37 columns, 2 lookups, 7 relations.
class TReservationConferenceLineDef : public TTableDef {
public:
    explicit TReservationConferenceLineDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& AllocationLocked() const { return FAllocationLocked; }
    const String& ArrivalDate() const { return FArrivalDate; }
    const String& ArrivalTime() const { return FArrivalTime; }
    const String& BookedConferenceRoomTypeNumber() const { return FBookedConferenceRoomTypeNumber; }
    const String& ChairNumber() const { return FChairNumber; }
    const String& Children1() const { return FChildren1; }
    const String& Children2() const { return FChildren2; }
    const String& ConferenceRoomNumber() const { return FConferenceRoomNumber; }
    const String& ConferenceRoomSetupNumber() const { return FConferenceRoomSetupNumber; }
    const String& DepartureDate() const { return FDepartureDate; }
    const String& DepartureTime() const { return FDepartureTime; }
    const String& FK_ChargeDepartment() const { return FFK_ChargeDepartment; }
    const String& FK_HallLineLinkNumber() const { return FFK_HallLineLinkNumber; }
    const String& GuestNo() const { return FGuestNo; }
    const String& HallLinkNumber() const { return FHallLinkNumber; }
    const String& HallSchedulerNote() const { return FHallSchedulerNote; }
    const String& LinkLineNumber() const { return FLinkLineNumber; }
    const String& MeetingSecret() const { return FMeetingSecret; }
    const String& NumberOfRooms() const { return FNumberOfRooms; }
    const String& PackageNumber() const { return FPackageNumber; }
    const String& Plenum() const { return FPlenum; }
    const String& Price() const { return FPrice; }
    const String& PriceOverWritten() const { return FPriceOverWritten; }
    const String& ProductNoteNumber() const { return FProductNoteNumber; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& RebookedUnderLineNumber() const { return FRebookedUnderLineNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ReservationConfLineNumber() const { return FReservationConfLineNumber; }
    const String& SchemePattern() const { return FSchemePattern; }
    const String& SchemeWeekDays() const { return FSchemeWeekDays; }
    const String& ScreenLine() const { return FScreenLine; }
    const String& Smoker() const { return FSmoker; }
    const String& TableBooking() const { return FTableBooking; }
    const String& TableSetupNote() const { return FTableSetupNote; }
    const String& TableStatus() const { return FTableStatus; }
    const String& TotalPrice() const { return FTotalPrice; }
    const String& CONFERENCEROOMS() const { return FCONFERENCEROOMS; }
    const String& CONFERENCEROOMTABLES1() const { return FCONFERENCEROOMTABLES1; }
    const String& CONFERENCEROOMTYPES() const { return FCONFERENCEROOMTYPES; }
    const String& NOTES() const { return FNOTES; }
    const String& PRODUCTS() const { return FPRODUCTS; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }
    const String& ArrangementReservationConferenceLineXtab() const { return FArrangementReservationConferenceLineXtab; }
    const String& FolioRestResTableChairsXTab() const { return FFolioRestResTableChairsXTab; }
    const String& ReservationMeetingXTab() const { return FReservationMeetingXTab; }

private:
    String FAdults{L"Adults"};
    String FAllocationLocked{L"AllocationLocked"};
    String FArrivalDate{L"ArrivalDate"};
    String FArrivalTime{L"ArrivalTime"};
    String FBookedConferenceRoomTypeNumber{L"BookedConferenceRoomTypeNumber"};
    String FChairNumber{L"ChairNumber"};
    String FChildren1{L"Children1"};
    String FChildren2{L"Children2"};
    String FConferenceRoomNumber{L"ConferenceRoomNumber"};
    String FConferenceRoomSetupNumber{L"ConferenceRoomSetupNumber"};
    String FDepartureDate{L"DepartureDate"};
    String FDepartureTime{L"DepartureTime"};
    String FFK_ChargeDepartment{L"FK_ChargeDepartment"};
    String FFK_HallLineLinkNumber{L"FK_HallLineLinkNumber"};
    String FGuestNo{L"GuestNo"};
    String FHallLinkNumber{L"HallLinkNumber"};
    String FHallSchedulerNote{L"HallSchedulerNote"};
    String FLinkLineNumber{L"LinkLineNumber"};
    String FMeetingSecret{L"MeetingSecret"};
    String FNumberOfRooms{L"NumberOfRooms"};
    String FPackageNumber{L"PackageNumber"};
    String FPlenum{L"Plenum"};
    String FPrice{L"Price"};
    String FPriceOverWritten{L"PriceOverWritten"};
    String FProductNoteNumber{L"ProductNoteNumber"};
    String FProductNumber{L"ProductNumber"};
    String FRebookedUnderLineNumber{L"RebookedUnderLineNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FReservationConfLineNumber{L"ReservationConfLineNumber"};
    String FSchemePattern{L"SchemePattern"};
    String FSchemeWeekDays{L"SchemeWeekDays"};
    String FScreenLine{L"ScreenLine"};
    String FSmoker{L"Smoker"};
    String FTableBooking{L"TableBooking"};
    String FTableSetupNote{L"TableSetupNote"};
    String FTableStatus{L"TableStatus"};
    String FTotalPrice{L"TotalPrice"};
    String FCONFERENCEROOMS{L"CONFERENCEROOMS"};
    String FCONFERENCEROOMTABLES1{L"CONFERENCEROOMTABLES1"};
    String FCONFERENCEROOMTYPES{L"CONFERENCEROOMTYPES"};
    String FNOTES{L"NOTES"};
    String FPRODUCTS{L"PRODUCTS"};
    String FRESERVATIONS{L"RESERVATIONS"};
    String FArrangementReservationConferenceLineXtab{L"ArrangementReservationConferenceLineXtab"};
    String FFolioRestResTableChairsXTab{L"FolioRestResTableChairsXTab"};
    String FReservationMeetingXTab{L"ReservationMeetingXTab"};
};

// ReservationFollowUpXTab: 3 columns, 2 relations.
class TReservationFollowUpXTabDef : public TTableDef {
public:
    explicit TReservationFollowUpXTabDef(bool AOwnsObjects);

    const String& FollowUpNumber() const { return FFollowUpNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& FOLLOWUPXTAB_FOLLOWUP() const { return FFOLLOWUPXTAB_FOLLOWUP; }
    const String& RESERVATIONSFOLLOWUPTABX_RESERVATIONS() const { return FRESERVATIONSFOLLOWUPTABX_RESERVATIONS; }

private:
    String FFollowUpNumber{L"FollowUpNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FFOLLOWUPXTAB_FOLLOWUP{L"FOLLOWUPXTAB_FOLLOWUP"};
    String FRESERVATIONSFOLLOWUPTABX_RESERVATIONS{L"RESERVATIONSFOLLOWUPTABX_RESERVATIONS"};
};

// ReservationMain: 8 columns, 1 lookup, 3 relations.
class TReservationMainDef : public TTableDef {
public:
    explicit TReservationMainDef(bool AOwnsObjects);

    const String& AllotmentNumber() const { return FAllotmentNumber; }
    const String& CancellationNumber() const { return FCancellationNumber; }
    const String& FK_ProjectCode() const { return FFK_ProjectCode; }
    const String& HOTELNUMBER() const { return FHOTELNUMBER; }
    const String& OriginType() const { return FOriginType; }
    const String& REFERENCENUMBER() const { return FREFERENCENUMBER; }
    const String& ReservationType() const { return FReservationType; }
    const String& StaffID() const { return FStaffID; }
    const String& ALLOTMENTS() const { return FALLOTMENTS; }
    const String& PROJECTCODES() const { return FPROJECTCODES; }
    const String& ReservationCheckList() const { return FReservationCheckList; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FAllotmentNumber{L"AllotmentNumber"};
    String FCancellationNumber{L"CancellationNumber"};
    String FFK_ProjectCode{L"FK_ProjectCode"};
    String FHOTELNUMBER{L"HOTELNUMBER"};
    String FOriginType{L"OriginType"};
    String FREFERENCENUMBER{L"REFERENCENUMBER"};
    String FReservationType{L"ReservationType"};
    String FStaffID{L"StaffID"};
    String FALLOTMENTS{L"ALLOTMENTS"};
    String FPROJECTCODES{L"PROJECTCODES"};
    String FReservationCheckList{L"ReservationCheckList"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationMeetingXTab: 10 columns, 2 relations.
class TReservationMeetingXTabDef : public TTableDef {
public:
    explicit TReservationMeetingXTabDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& Children() const { return FChildren; }
    const String& Children2() const { return FChildren2; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& IsProductPassed() const { return FIsProductPassed; }
    const String& PaysAdults() const { return FPaysAdults; }
    const String& PaysChildren() const { return FPaysChildren; }
    const String& PaysChildren2() const { return FPaysChildren2; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ReservationConfLineNumber() const { return FReservationConfLineNumber; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FAdults{L"Adults"};
    String FChildren{L"Children"};
    String FChildren2{L"Children2"};
    String FGuestNumber{L"GuestNumber"};
    String FIsProductPassed{L"IsProductPassed"};
    String FPaysAdults{L"PaysAdults"};
    String FPaysChildren{L"PaysChildren"};
    String FPaysChildren2{L"PaysChildren2"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FReservationConfLineNumber{L"ReservationConfLineNumber"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationNotes: 7 columns, 1 relation.
class TReservationNotesDef : public TTableDef {
public:
    explicit TReservationNotesDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& Departments() const { return FDepartments; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& Lists() const { return FLists; }
    const String& NotePage() const { return FNotePage; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& Text() const { return FText; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FDateStamp{L"DateStamp"};
    String FDepartments{L"Departments"};
    String FGuestNumber{L"GuestNumber"};
    String FLists{L"Lists"};
    String FNotePage{L"NotePage"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FText{L"Text"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// ReservationReservationXtab: 2 columns.
class TReservationReservationXtabDef : public TTableDef {
public:
    explicit TReservationReservationXtabDef(bool AOwnsObjects);

    const String& FK_ReferenceNumber() const { return FFK_ReferenceNumber; }
    const String& FK_ReferenceNumberSub() const { return FFK_ReferenceNumberSub; }

private:
    String FFK_ReferenceNumber{L"FK_ReferenceNumber"};
    String FFK_ReferenceNumberSub{L"FK_ReferenceNumberSub"};
};

// ReservationRoomline: 42 columns, 2 lookups, 3 relations.
class TReservationRoomlineDef : public TTableDef {
public:
    explicit TReservationRoomlineDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& AllocationLocked() const { return FAllocationLocked; }
    const String& ArrivalDate() const { return FArrivalDate; }
    const String& ArrivalTime() const { return FArrivalTime; }
    const String& BOOKEDSUBTYPE() const { return FBOOKEDSUBTYPE; }
    const String& BookedTypeNumber() const { return FBookedTypeNumber; }
    const String& Children1() const { return FChildren1; }
    const String& Children2() const { return FChildren2; }
    const String& Day2() const { return FDay2; }
    const String& Day3() const { return FDay3; }
    const String& Day4() const { return FDay4; }
    const String& DepartureDate() const { return FDepartureDate; }
    const String& DepartureTime() const { return FDepartureTime; }
    const String& FirstPrice1() const { return FFirstPrice1; }
    const String& FirstPrice2() const { return FFirstPrice2; }
    const String& FirstPrice3() const { return FFirstPrice3; }
    const String& FirstPrice4() const { return FFirstPrice4; }
    const String& LINENUMBER() const { return FLINENUMBER; }
    const String& NameListCreateFlag() const { return FNameListCreateFlag; }
    const String& NameListSetting() const { return FNameListSetting; }
    const String& NumberOfRooms() const { return FNumberOfRooms; }
    const String& Price() const { return FPrice; }
    const String& PriceOverwritten() const { return FPriceOverwritten; }
    const String& PriceOverwritten2() const { return FPriceOverwritten2; }
    const String& PriceOverwritten3() const { return FPriceOverwritten3; }
    const String& PriceOverwritten4() const { return FPriceOverwritten4; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& ProductNumber2() const { return FProductNumber2; }
    const String& ProductNumber3() const { return FProductNumber3; }
    const String& ProductNumber4() const { return FProductNumber4; }
    const String& RebookedUnderLineNumber() const { return FRebookedUnderLineNumber; }
    const String& RoomNumber() const { return FRoomNumber; }
    const String& ScreenLine() const { return FScreenLine; }
    const String& SplitBillNumber1() const { return FSplitBillNumber1; }
    const String& SplitBillNumber2() const { return FSplitBillNumber2; }
    const String& SplitBillNumber3() const { return FSplitBillNumber3; }
    const String& SplitBillNumber4() const { return FSplitBillNumber4; }
    const String& TotalPrice() const { return FTotalPrice; }
    const String& TotalPrice1() const { return FTotalPrice1; }
    const String& TotalPrice2() const { return FTotalPrice2; }
    const String& TotalPrice3() const { return FTotalPrice3; }
    const String& TotalPrice4() const { return FTotalPrice4; }
    const String& PRODUCTS() const { return FPRODUCTS; }
    const String& ROOMS() const { return FROOMS; }
    const String& ROOMTYPES() const { return FROOMTYPES; }
    const String& ReservationRoomLinePayTV() const { return FReservationRoomLinePayTV; }
    const String& RESERVATIONROOMLINEXTAB() const { return FRESERVATIONROOMLINEXTAB; }

private:
    String FAdults{L"Adults"};
    String FAllocationLocked{L"AllocationLocked"};
    String FArrivalDate{L"ArrivalDate"};
    String FArrivalTime{L"ArrivalTime"};
    String FBOOKEDSUBTYPE{L"BOOKEDSUBTYPE"};
    String FBookedTypeNumber{L"BookedTypeNumber"};
    String FChildren1{L"Children1"};
    String FChildren2{L"Children2"};
    String FDay2{L"Day2"};
    String FDay3{L"Day3"};
    String FDay4{L"Day4"};
    String FDepartureDate{L"DepartureDate"};
    String FDepartureTime{L"DepartureTime"};
    String FFirstPrice1{L"FirstPrice1"};
    String FFirstPrice2{L"FirstPrice2"};
    String FFirstPrice3{L"FirstPrice3"};
    String FFirstPrice4{L"FirstPrice4"};
    String FLINENUMBER{L"LINENUMBER"};
    String FNameListCreateFlag{L"NameListCreateFlag"};
    String FNameListSetting{L"NameListSetting"};
    String FNumberOfRooms{L"NumberOfRooms"};
    String FPrice{L"Price"};
    String FPriceOverwritten{L"PriceOverwritten"};
    String FPriceOverwritten2{L"PriceOverwritten2"};
    String FPriceOverwritten3{L"PriceOverwritten3"};
    String FPriceOverwritten4{L"PriceOverwritten4"};
    String FProductNumber{L"ProductNumber"};
    String FProductNumber2{L"ProductNumber2"};
    String FProductNumber3{L"ProductNumber3"};
    String FProductNumber4{L"ProductNumber4"};
    String FRebookedUnderLineNumber{L"RebookedUnderLineNumber"};
    String FRoomNumber{L"RoomNumber"};
    String FScreenLine{L"ScreenLine"};
    String FSplitBillNumber1{L"SplitBillNumber1"};
    String FSplitBillNumber2{L"SplitBillNumber2"};
    String FSplitBillNumber3{L"SplitBillNumber3"};
    String FSplitBillNumber4{L"SplitBillNumber4"};
    String FTotalPrice{L"TotalPrice"};
    String FTotalPrice1{L"TotalPrice1"};
    String FTotalPrice2{L"TotalPrice2"};
    String FTotalPrice3{L"TotalPrice3"};
    String FTotalPrice4{L"TotalPrice4"};
    String FPRODUCTS{L"PRODUCTS"};
    String FROOMS{L"ROOMS"};
    String FROOMTYPES{L"ROOMTYPES"};
    String FReservationRoomLinePayTV{L"ReservationRoomLinePayTV"};
    String FRESERVATIONROOMLINEXTAB{L"RESERVATIONROOMLINEXTAB"};
};

// ReservationRoomLinePayTV: 4 columns, 1 relation.
class TReservationRoomLinePayTVDef : public TTableDef {
public:
    explicit TReservationRoomLinePayTVDef(bool AOwnsObjects);

    const String& Charge() const { return FCharge; }
    const String& FK_RoomLine() const { return FFK_RoomLine; }
    const String& Type_() const { return FType; }
    const String& Watchable() const { return FWatchable; }
    const String& RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE() const { return FRESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE; }

private:
    String FCharge{L"Charge"};
    String FFK_RoomLine{L"FK_RoomLine"};
    String FType{L"Type"};
    String FWatchable{L"Watchable"};
    String FRESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE{L"RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE"};
};

// ReservationRoomLineXTab: 3 columns, 2 relations.
class TReservationRoomLineXTabDef : public TTableDef {
public:
    explicit TReservationRoomLineXTabDef(bool AOwnsObjects);

    const String& GuestNumber() const { return FGuestNumber; }
    const String& LINENUMBER() const { return FLINENUMBER; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE() const { return FRESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }

private:
    String FGuestNumber{L"GuestNumber"};
    String FLINENUMBER{L"LINENUMBER"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FRESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE{L"RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE"};
    String FRESERVATIONS{L"RESERVATIONS"};
};

// Reservations: 71 columns, 1 lookup, 12 relations.
class TReservationsDef : public TTableDef {
public:
    explicit TReservationsDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& AltResNo() const { return FAltResNo; }
    const String& ArrivalDate() const { return FArrivalDate; }
    const String& ArrivalTime() const { return FArrivalTime; }
    const String& BedAndBreakfast() const { return FBedAndBreakfast; }
    const String& CallSetInterface() const { return FCallSetInterface; }
    const String& CANCELCODE() const { return FCANCELCODE; }
    const String& CancellationPercent() const { return FCancellationPercent; }
    const String& Children1() const { return FChildren1; }
    const String& Children2() const { return FChildren2; }
    const String& ControlCode() const { return FControlCode; }
    const String& CREDITCARDNUMBER() const { return FCREDITCARDNUMBER; }
    const String& CREDITMAX() const { return FCREDITMAX; }
    const String& Currency() const { return FCurrency; }
    const String& Day2() const { return FDay2; }
    const String& Day3() const { return FDay3; }
    const String& Day4() const { return FDay4; }
    const String& DepartureDate() const { return FDepartureDate; }
    const String& DepartureTime() const { return FDepartureTime; }
    const String& DiscountCustomerType() const { return FDiscountCustomerType; }
    const String& EmailRequired() const { return FEmailRequired; }
    const String& ExcludeAutoProfile() const { return FExcludeAutoProfile; }
    const String& ExpireDate() const { return FExpireDate; }
    const String& FirstPrice1() const { return FFirstPrice1; }
    const String& FirstPrice2() const { return FFirstPrice2; }
    const String& FirstPrice3() const { return FFirstPrice3; }
    const String& FirstPrice4() const { return FFirstPrice4; }
    const String& FK_CampaignCode() const { return FFK_CampaignCode; }
    const String& FollowUpNumber() const { return FFollowUpNumber; }
    const String& GuestIsSmoker() const { return FGuestIsSmoker; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& GUESTTYPE() const { return FGUESTTYPE; }
    const String& LastCurrencyRate() const { return FLastCurrencyRate; }
    const String& MappedGuestNo() const { return FMappedGuestNo; }
    const String& MappedRefNo() const { return FMappedRefNo; }
    const String& MARKETSEGMENT() const { return FMARKETSEGMENT; }
    const String& METHODOFPAYMENT() const { return FMETHODOFPAYMENT; }
    const String& PassPortNumber() const { return FPassPortNumber; }
    const String& PaysAdults() const { return FPaysAdults; }
    const String& PaysChildren1() const { return FPaysChildren1; }
    const String& PaysChildren2() const { return FPaysChildren2; }
    const String& POINTOFSALE() const { return FPOINTOFSALE; }
    const String& Price() const { return FPrice; }
    const String& PriceOverwritten() const { return FPriceOverwritten; }
    const String& PriceOverwritten2() const { return FPriceOverwritten2; }
    const String& PriceOverwritten3() const { return FPriceOverwritten3; }
    const String& PriceOverwritten4() const { return FPriceOverwritten4; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& ProductNumber2() const { return FProductNumber2; }
    const String& ProductNumber3() const { return FProductNumber3; }
    const String& ProductNumber4() const { return FProductNumber4; }
    const String& Project() const { return FProject; }
    const String& PURPOSECODE() const { return FPURPOSECODE; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& RoomKey() const { return FRoomKey; }
    const String& SideHouse() const { return FSideHouse; }
    const String& SPLITBILL() const { return FSPLITBILL; }
    const String& SplitBillNumber1() const { return FSplitBillNumber1; }
    const String& SplitBillNumber2() const { return FSplitBillNumber2; }
    const String& SplitBillNumber3() const { return FSplitBillNumber3; }
    const String& SplitBillNumber4() const { return FSplitBillNumber4; }
    const String& Status() const { return FStatus; }
    const String& StatusBeforeCheckin() const { return FStatusBeforeCheckin; }
    const String& TotalPrice() const { return FTotalPrice; }
    const String& TotalPrice1() const { return FTotalPrice1; }
    const String& TotalPrice2() const { return FTotalPrice2; }
    const String& TotalPrice3() const { return FTotalPrice3; }
    const String& TotalPrice4() const { return FTotalPrice4; }
    const String& TurnawayNumber() const { return FTurnawayNumber; }
    const String& USERID() const { return FUSERID; }
    const String& VOUCHER() const { return FVOUCHER; }
    const String& CAMPAIGNCODES() const { return FCAMPAIGNCODES; }
    const String& PRODUCTS() const { return FPRODUCTS; }
    const String& RESERVATIONMAIN() const { return FRESERVATIONMAIN; }
    const String& WARE() const { return FWARE; }
    const String& FOLIOS() const { return FFOLIOS; }
    const String& RESERVATIONADDRESSXTAB() const { return FRESERVATIONADDRESSXTAB; }
    const String& ReservationAttachmentXTab() const { return FReservationAttachmentXTab; }
    const String& ReservationCardXTab() const { return FReservationCardXTab; }
    const String& RESERVATIONCONFERENCELINE() const { return FRESERVATIONCONFERENCELINE; }
    const String& ReservationFollowUpXTab() const { return FReservationFollowUpXTab; }
    const String& ReservationMeetingXTab() const { return FReservationMeetingXTab; }
    const String& RESERVATIONNOTES() const { return FRESERVATIONNOTES; }
    const String& RESERVATIONROOMLINEXTAB() const { return FRESERVATIONROOMLINEXTAB; }

private:
    String FAdults{L"Adults"};
    String FAltResNo{L"AltResNo"};
    String FArrivalDate{L"ArrivalDate"};
    String FArrivalTime{L"ArrivalTime"};
    String FBedAndBreakfast{L"BedAndBreakfast"};
    String FCallSetInterface{L"CallSetInterface"};
    String FCANCELCODE{L"CANCELCODE"};
    String FCancellationPercent{L"CancellationPercent"};
    String FChildren1{L"Children1"};
    String FChildren2{L"Children2"};
    String FControlCode{L"ControlCode"};
    String FCREDITCARDNUMBER{L"CREDITCARDNUMBER"};
    String FCREDITMAX{L"CREDITMAX"};
    String FCurrency{L"Currency"};
    String FDay2{L"Day2"};
    String FDay3{L"Day3"};
    String FDay4{L"Day4"};
    String FDepartureDate{L"DepartureDate"};
    String FDepartureTime{L"DepartureTime"};
    String FDiscountCustomerType{L"DiscountCustomerType"};
    String FEmailRequired{L"EmailRequired"};
    String FExcludeAutoProfile{L"ExcludeAutoProfile"};
    String FExpireDate{L"ExpireDate"};
    String FFirstPrice1{L"FirstPrice1"};
    String FFirstPrice2{L"FirstPrice2"};
    String FFirstPrice3{L"FirstPrice3"};
    String FFirstPrice4{L"FirstPrice4"};
    String FFK_CampaignCode{L"FK_CampaignCode"};
    String FFollowUpNumber{L"FollowUpNumber"};
    String FGuestIsSmoker{L"GuestIsSmoker"};
    String FGuestNumber{L"GuestNumber"};
    String FGUESTTYPE{L"GUESTTYPE"};
    String FLastCurrencyRate{L"LastCurrencyRate"};
    String FMappedGuestNo{L"MappedGuestNo"};
    String FMappedRefNo{L"MappedRefNo"};
    String FMARKETSEGMENT{L"MARKETSEGMENT"};
    String FMETHODOFPAYMENT{L"METHODOFPAYMENT"};
    String FPassPortNumber{L"PassPortNumber"};
    String FPaysAdults{L"PaysAdults"};
    String FPaysChildren1{L"PaysChildren1"};
    String FPaysChildren2{L"PaysChildren2"};
    String FPOINTOFSALE{L"POINTOFSALE"};
    String FPrice{L"Price"};
    String FPriceOverwritten{L"PriceOverwritten"};
    String FPriceOverwritten2{L"PriceOverwritten2"};
    String FPriceOverwritten3{L"PriceOverwritten3"};
    String FPriceOverwritten4{L"PriceOverwritten4"};
    String FProductNumber{L"ProductNumber"};
    String FProductNumber2{L"ProductNumber2"};
    String FProductNumber3{L"ProductNumber3"};
    String FProductNumber4{L"ProductNumber4"};
    String FProject{L"Project"};
    String FPURPOSECODE{L"PURPOSECODE"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FRoomKey{L"RoomKey"};
    String FSideHouse{L"SideHouse"};
    String FSPLITBILL{L"SPLITBILL"};
    String FSplitBillNumber1{L"SplitBillNumber1"};
    String FSplitBillNumber2{L"SplitBillNumber2"};
    String FSplitBillNumber3{L"SplitBillNumber3"};
    String FSplitBillNumber4{L"SplitBillNumber4"};
    String FStatus{L"Status"};
    String FStatusBeforeCheckin{L"StatusBeforeCheckin"};
    String FTotalPrice{L"TotalPrice"};
    String FTotalPrice1{L"TotalPrice1"};
    String FTotalPrice2{L"TotalPrice2"};
    String FTotalPrice3{L"TotalPrice3"};
    String FTotalPrice4{L"TotalPrice4"};
    String FTurnawayNumber{L"TurnawayNumber"};
    String FUSERID{L"USERID"};
    String FVOUCHER{L"VOUCHER"};
    String FCAMPAIGNCODES{L"CAMPAIGNCODES"};
    String FPRODUCTS{L"PRODUCTS"};
    String FRESERVATIONMAIN{L"RESERVATIONMAIN"};
    String FWARE{L"WARE"};
    String FFOLIOS{L"FOLIOS"};
    String FRESERVATIONADDRESSXTAB{L"RESERVATIONADDRESSXTAB"};
    String FReservationAttachmentXTab{L"ReservationAttachmentXTab"};
    String FReservationCardXTab{L"ReservationCardXTab"};
    String FRESERVATIONCONFERENCELINE{L"RESERVATIONCONFERENCELINE"};
    String FReservationFollowUpXTab{L"ReservationFollowUpXTab"};
    String FReservationMeetingXTab{L"ReservationMeetingXTab"};
    String FRESERVATIONNOTES{L"RESERVATIONNOTES"};
    String FRESERVATIONROOMLINEXTAB{L"RESERVATIONROOMLINEXTAB"};
};

// RestaurantReservations: 8 columns, 1 relation.
class TRestaurantReservationsDef : public TTableDef {
public:
    explicit TRestaurantReservationsDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& Children() const { return FChildren; }
    const String& EndDateTime() const { return FEndDateTime; }
    const String& GuestType() const { return FGuestType; }
    const String& PurposeCode() const { return FPurposeCode; }
    const String& RestaurantReservationNumber() const { return FRestaurantReservationNumber; }
    const String& StartDateTime() const { return FStartDateTime; }
    const String& Status() const { return FStatus; }
    const String& FolioRestResTableChairsXTab() const { return FFolioRestResTableChairsXTab; }

private:
    String FAdults{L"Adults"};
    String FChildren{L"Children"};
    String FEndDateTime{L"EndDateTime"};
    String FGuestType{L"GuestType"};
    String FPurposeCode{L"PurposeCode"};
    String FRestaurantReservationNumber{L"RestaurantReservationNumber"};
    String FStartDateTime{L"StartDateTime"};
    String FStatus{L"Status"};
    String FFolioRestResTableChairsXTab{L"FolioRestResTableChairsXTab"};
};

// RestaurantTableChairs: 5 columns, 1 relation.
class TRestaurantTableChairsDef : public TTableDef {
public:
    explicit TRestaurantTableChairsDef(bool AOwnsObjects);

    const String& ChairNumber() const { return FChairNumber; }
    const String& KitchenNoteNumber() const { return FKitchenNoteNumber; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& TableNumber() const { return FTableNumber; }
    const String& TableTypeNumber() const { return FTableTypeNumber; }
    const String& FolioRestResTableChairsXTab() const { return FFolioRestResTableChairsXTab; }

private:
    String FChairNumber{L"ChairNumber"};
    String FKitchenNoteNumber{L"KitchenNoteNumber"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FTableNumber{L"TableNumber"};
    String FTableTypeNumber{L"TableTypeNumber"};
    String FFolioRestResTableChairsXTab{L"FolioRestResTableChairsXTab"};
};

// RoomAllocationProfileXTab: 3 columns, 2 lookups.
class TRoomAllocationProfileXTabDef : public TTableDef {
public:
    explicit TRoomAllocationProfileXTabDef(bool AOwnsObjects);

    const String& AllocationProfileNumber() const { return FAllocationProfileNumber; }
    const String& RoomNumber() const { return FRoomNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE() const { return FALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE; }
    const String& ROOMS() const { return FROOMS; }

private:
    String FAllocationProfileNumber{L"AllocationProfileNumber"};
    String FRoomNumber{L"RoomNumber"};
    String FSortNumber{L"SortNumber"};
    String FALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE{L"ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE"};
    String FROOMS{L"ROOMS"};
};

// RoomBookingStatus: 21 columns.
class TRoomBookingStatusDef : public TTableDef {
public:
    explicit TRoomBookingStatusDef(bool AOwnsObjects);

    const String& Adults() const { return FAdults; }
    const String& Children1() const { return FChildren1; }
    const String& Children2() const { return FChildren2; }
    const String& DateStamp() const { return FDateStamp; }
    const String& FreeRoomsAllotment() const { return FFreeRoomsAllotment; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& NumberOfConfirmed() const { return FNumberOfConfirmed; }
    const String& NumberOfDayrooms() const { return FNumberOfDayrooms; }
    const String& NumberOfGuaranteed() const { return FNumberOfGuaranteed; }
    const String& NumberOfOutOfOrder() const { return FNumberOfOutOfOrder; }
    const String& NumberOfProvisionals() const { return FNumberOfProvisionals; }
    const String& NumberOfRoomsSoldToday() const { return FNumberOfRoomsSoldToday; }
    const String& NumberOfTentative() const { return FNumberOfTentative; }
    const String& NumberOfWaitinglists() const { return FNumberOfWaitinglists; }
    const String& PaxAllotment() const { return FPaxAllotment; }
    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& SoldPrice() const { return FSoldPrice; }
    const String& SoldRooms() const { return FSoldRooms; }
    const String& TotalRoomsAllotment() const { return FTotalRoomsAllotment; }

private:
    String FAdults{L"Adults"};
    String FChildren1{L"Children1"};
    String FChildren2{L"Children2"};
    String FDateStamp{L"DateStamp"};
    String FFreeRoomsAllotment{L"FreeRoomsAllotment"};
    String FHotelNumber{L"HotelNumber"};
    String FNumberOfConfirmed{L"NumberOfConfirmed"};
    String FNumberOfDayrooms{L"NumberOfDayrooms"};
    String FNumberOfGuaranteed{L"NumberOfGuaranteed"};
    String FNumberOfOutOfOrder{L"NumberOfOutOfOrder"};
    String FNumberOfProvisionals{L"NumberOfProvisionals"};
    String FNumberOfRoomsSoldToday{L"NumberOfRoomsSoldToday"};
    String FNumberOfTentative{L"NumberOfTentative"};
    String FNumberOfWaitinglists{L"NumberOfWaitinglists"};
    String FPaxAllotment{L"PaxAllotment"};
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FSoldPrice{L"SoldPrice"};
    String FSoldRooms{L"SoldRooms"};
    String FTotalRoomsAllotment{L"TotalRoomsAllotment"};
};

// RoomBookingStatusYield: 10 columns.
class TRoomBookingStatusYieldDef : public TTableDef {
public:
    explicit TRoomBookingStatusYieldDef(bool AOwnsObjects);

    const String& ActivityNote() const { return FActivityNote; }
    const String& DateStamp() const { return FDateStamp; }
    const String& DayColor() const { return FDayColor; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& IsClosed() const { return FIsClosed; }
    const String& OnlineYieldFilter() const { return FOnlineYieldFilter; }
    const String& OnlineYieldFilterHall() const { return FOnlineYieldFilterHall; }
    const String& SalesNote() const { return FSalesNote; }
    const String& TableBookingNote() const { return FTableBookingNote; }
    const String& YieldFilter() const { return FYieldFilter; }

private:
    String FActivityNote{L"ActivityNote"};
    String FDateStamp{L"DateStamp"};
    String FDayColor{L"DayColor"};
    String FHotelNumber{L"HotelNumber"};
    String FIsClosed{L"IsClosed"};
    String FOnlineYieldFilter{L"OnlineYieldFilter"};
    String FOnlineYieldFilterHall{L"OnlineYieldFilterHall"};
    String FSalesNote{L"SalesNote"};
    String FTableBookingNote{L"TableBookingNote"};
    String FYieldFilter{L"YieldFilter"};
};

// RoomMeterEXt: 8 columns, 1 lookup.
class TRoomMeterEXtDef : public TTableDef {
public:
    explicit TRoomMeterEXtDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& FK_RoomNumber() const { return FFK_RoomNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& Id() const { return FId; }
    const String& MeterType() const { return FMeterType; }
    const String& MeterValue() const { return FMeterValue; }
    const String& ReadType() const { return FReadType; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& ROOMS() const { return FROOMS; }

private:
    String FDateStamp{L"DateStamp"};
    String FFK_RoomNumber{L"FK_RoomNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FId{L"Id"};
    String FMeterType{L"MeterType"};
    String FMeterValue{L"MeterValue"};
    String FReadType{L"ReadType"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FROOMS{L"ROOMS"};
};

// RoomMeters: 5 columns.
class TRoomMetersDef : public TTableDef {
public:
    explicit TRoomMetersDef(bool AOwnsObjects);

    const String& ColdWater() const { return FColdWater; }
    const String& Electricity() const { return FElectricity; }
    const String& Heat() const { return FHeat; }
    const String& RoomNumber() const { return FRoomNumber; }
    const String& WarmWater() const { return FWarmWater; }

private:
    String FColdWater{L"ColdWater"};
    String FElectricity{L"Electricity"};
    String FHeat{L"Heat"};
    String FRoomNumber{L"RoomNumber"};
    String FWarmWater{L"WarmWater"};
};

// RoomRoomSubTypeXTab: 2 columns, 2 lookups.
class TRoomRoomSubTypeXTabDef : public TTableDef {
public:
    explicit TRoomRoomSubTypeXTabDef(bool AOwnsObjects);

    const String& RoomNumber() const { return FRoomNumber; }
    const String& SubTypeNumber() const { return FSubTypeNumber; }
    const String& ROOMSUBTYPEXTAB_ROOMS() const { return FROOMSUBTYPEXTAB_ROOMS; }
    const String& ROOMSUBTYPES() const { return FROOMSUBTYPES; }

private:
    String FRoomNumber{L"RoomNumber"};
    String FSubTypeNumber{L"SubTypeNumber"};
    String FROOMSUBTYPEXTAB_ROOMS{L"ROOMSUBTYPEXTAB_ROOMS"};
    String FROOMSUBTYPES{L"ROOMSUBTYPES"};
};

// Rooms: 24 columns, 3 lookups, 7 relations.
class TRoomsDef : public TTableDef {
public:
    explicit TRoomsDef(bool AOwnsObjects);

    const String& ChargeHeat() const { return FChargeHeat; }
    const String& CleaningStation() const { return FCleaningStation; }
    const String& CleanStatus() const { return FCleanStatus; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& Description() const { return FDescription; }
    const String& DoubleBookingAllowed() const { return FDoubleBookingAllowed; }
    const String& ELECTRICITY() const { return FELECTRICITY; }
    const String& Extrabeds() const { return FExtrabeds; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& InternetAccessAllowed() const { return FInternetAccessAllowed; }
    const String& KeyPuncher() const { return FKeyPuncher; }
    const String& LINK() const { return FLINK; }
    const String& Name() const { return FName; }
    const String& NOTES() const { return FNOTES; }
    const String& Number() const { return FNumber; }
    const String& OwnerSettlementPercent() const { return FOwnerSettlementPercent; }
    const String& OwnerSettlementType() const { return FOwnerSettlementType; }
    const String& PeriodiclyOutOfOrder() const { return FPeriodiclyOutOfOrder; }
    const String& RoomNumber() const { return FRoomNumber; }
    const String& RoomSize() const { return FRoomSize; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& Sector() const { return FSector; }
    const String& SideHouseCleanStatus() const { return FSideHouseCleanStatus; }
    const String& SideHouseNumber() const { return FSideHouseNumber; }
    const String& CLEANINGSTATIONS() const { return FCLEANINGSTATIONS; }
    const String& ROOMTYPES1() const { return FROOMTYPES1; }
    const String& SECTORS1() const { return FSECTORS1; }
    const String& FollowupRoomsXtab() const { return FFollowupRoomsXtab; }
    const String& RESERVATIONROOMLINE() const { return FRESERVATIONROOMLINE; }
    const String& RoomAllocationProfileXTab() const { return FRoomAllocationProfileXTab; }
    const String& RoomMeterExt() const { return FRoomMeterExt; }
    const String& RoomRoomSubTypeXTab() const { return FRoomRoomSubTypeXTab; }
    const String& RoomXTabFK_Room() const { return FRoomXTabFK_Room; }
    const String& RoomXTab() const { return FRoomXTab; }

private:
    String FChargeHeat{L"ChargeHeat"};
    String FCleaningStation{L"CleaningStation"};
    String FCleanStatus{L"CleanStatus"};
    String FCustomerNumber{L"CustomerNumber"};
    String FDescription{L"Description"};
    String FDoubleBookingAllowed{L"DoubleBookingAllowed"};
    String FELECTRICITY{L"ELECTRICITY"};
    String FExtrabeds{L"Extrabeds"};
    String FHotelNumber{L"HotelNumber"};
    String FInternetAccessAllowed{L"InternetAccessAllowed"};
    String FKeyPuncher{L"KeyPuncher"};
    String FLINK{L"LINK"};
    String FName{L"Name"};
    String FNOTES{L"NOTES"};
    String FNumber{L"Number"};
    String FOwnerSettlementPercent{L"OwnerSettlementPercent"};
    String FOwnerSettlementType{L"OwnerSettlementType"};
    String FPeriodiclyOutOfOrder{L"PeriodiclyOutOfOrder"};
    String FRoomNumber{L"RoomNumber"};
    String FRoomSize{L"RoomSize"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSector{L"Sector"};
    String FSideHouseCleanStatus{L"SideHouseCleanStatus"};
    String FSideHouseNumber{L"SideHouseNumber"};
    String FCLEANINGSTATIONS{L"CLEANINGSTATIONS"};
    String FROOMTYPES1{L"ROOMTYPES1"};
    String FSECTORS1{L"SECTORS1"};
    String FFollowupRoomsXtab{L"FollowupRoomsXtab"};
    String FRESERVATIONROOMLINE{L"RESERVATIONROOMLINE"};
    String FRoomAllocationProfileXTab{L"RoomAllocationProfileXTab"};
    String FRoomMeterExt{L"RoomMeterExt"};
    String FRoomRoomSubTypeXTab{L"RoomRoomSubTypeXTab"};
    String FRoomXTabFK_Room{L"RoomXTabFK_Room"};
    String FRoomXTab{L"RoomXTab"};
};

// RoomsSideHouse: 6 columns.
class TRoomsSideHouseDef : public TTableDef {
public:
    explicit TRoomsSideHouseDef(bool AOwnsObjects);

    const String& RoomsSideHouse_CleaningStatus() const { return FRoomsSideHouse_CleaningStatus; }
    const String& RoomsSidehouse_Description() const { return FRoomsSidehouse_Description; }
    const String& RoomsSideHouse_Number() const { return FRoomsSideHouse_Number; }
    const String& RoomsSideHouse_RoomNumber() const { return FRoomsSideHouse_RoomNumber; }
    const String& RoomsSideHouse_SideHouseID() const { return FRoomsSideHouse_SideHouseID; }
    const String& RoomsSideHouse_SortNumber() const { return FRoomsSideHouse_SortNumber; }

private:
    String FRoomsSideHouse_CleaningStatus{L"RoomsSideHouse_CleaningStatus"};
    String FRoomsSidehouse_Description{L"RoomsSidehouse_Description"};
    String FRoomsSideHouse_Number{L"RoomsSideHouse_Number"};
    String FRoomsSideHouse_RoomNumber{L"RoomsSideHouse_RoomNumber"};
    String FRoomsSideHouse_SideHouseID{L"RoomsSideHouse_SideHouseID"};
    String FRoomsSideHouse_SortNumber{L"RoomsSideHouse_SortNumber"};
};

// RoomSubTypes: 6 columns, 3 relations.
class TRoomSubTypesDef : public TTableDef {
public:
    explicit TRoomSubTypesDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& Online() const { return FOnline; }
    const String& RoomSubTypeNumber() const { return FRoomSubTypeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& SubtypeGroupNumber() const { return FSubtypeGroupNumber; }
    const String& Text() const { return FText; }
    const String& SUBTYPEGROUP() const { return FSUBTYPEGROUP; }
    const String& ReservationRoomLineSubTypeXTab() const { return FReservationRoomLineSubTypeXTab; }
    const String& RoomRoomSubTypeXTab() const { return FRoomRoomSubTypeXTab; }

private:
    String FDescription{L"Description"};
    String FOnline{L"Online"};
    String FRoomSubTypeNumber{L"RoomSubTypeNumber"};
    String FSortNumber{L"SortNumber"};
    String FSubtypeGroupNumber{L"SubtypeGroupNumber"};
    String FText{L"Text"};
    String FSUBTYPEGROUP{L"SUBTYPEGROUP"};
    String FReservationRoomLineSubTypeXTab{L"ReservationRoomLineSubTypeXTab"};
    String FRoomRoomSubTypeXTab{L"RoomRoomSubTypeXTab"};
};

// RoomTypes: 17 columns, 2 lookups, 7 relations.
class TRoomTypesDef : public TTableDef {
public:
    explicit TRoomTypesDef(bool AOwnsObjects);

    const String& ChainRoomTypeNumber() const { return FChainRoomTypeNumber; }
    const String& DefaultPax() const { return FDefaultPax; }
    const String& ExtraBedNote() const { return FExtraBedNote; }
    const String& ExtraBedNoteLimit() const { return FExtraBedNoteLimit; }
    const String& FK_Owner_WareGroupNumber() const { return FFK_Owner_WareGroupNumber; }
    const String& FK_Owner_WareNumber() const { return FFK_Owner_WareNumber; }
    const String& GovermentWareType() const { return FGovermentWareType; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& MaxPax() const { return FMaxPax; }
    const String& OnlinePriority() const { return FOnlinePriority; }
    const String& OnlineRoomTypeNumber() const { return FOnlineRoomTypeNumber; }
    const String& ResourceTypeNumber() const { return FResourceTypeNumber; }
    const String& RoomTypeNumber() const { return FRoomTypeNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& Type_() const { return FType; }
    const String& UpgradeTypeNumber() const { return FUpgradeTypeNumber; }
    const String& CHAINROOMTYPES() const { return FCHAINROOMTYPES; }
    const String& ONLINEROOMTYPES() const { return FONLINEROOMTYPES; }
    const String& ROOMTYPES_ROOMTYPES() const { return FROOMTYPES_ROOMTYPES; }
    const String& AllotMentLines() const { return FAllotMentLines; }
    const String& PacketItem_NEWRoomTypeXTab() const { return FPacketItem_NEWRoomTypeXTab; }
    const String& RESERVATIONROOMLINE() const { return FRESERVATIONROOMLINE; }
    const String& ROOMS() const { return FROOMS; }
    const String& YieldRoomTypeXtabRoomType() const { return FYieldRoomTypeXtabRoomType; }
    const String& YieldRoomTypeXtab() const { return FYieldRoomTypeXtab; }

private:
    String FChainRoomTypeNumber{L"ChainRoomTypeNumber"};
    String FDefaultPax{L"DefaultPax"};
    String FExtraBedNote{L"ExtraBedNote"};
    String FExtraBedNoteLimit{L"ExtraBedNoteLimit"};
    String FFK_Owner_WareGroupNumber{L"FK_Owner_WareGroupNumber"};
    String FFK_Owner_WareNumber{L"FK_Owner_WareNumber"};
    String FGovermentWareType{L"GovermentWareType"};
    String FHotelNumber{L"HotelNumber"};
    String FMaxPax{L"MaxPax"};
    String FOnlinePriority{L"OnlinePriority"};
    String FOnlineRoomTypeNumber{L"OnlineRoomTypeNumber"};
    String FResourceTypeNumber{L"ResourceTypeNumber"};
    String FRoomTypeNumber{L"RoomTypeNumber"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FType{L"Type"};
    String FUpgradeTypeNumber{L"UpgradeTypeNumber"};
    String FCHAINROOMTYPES{L"CHAINROOMTYPES"};
    String FONLINEROOMTYPES{L"ONLINEROOMTYPES"};
    String FROOMTYPES_ROOMTYPES{L"ROOMTYPES_ROOMTYPES"};
    String FAllotMentLines{L"AllotMentLines"};
    String FPacketItem_NEWRoomTypeXTab{L"PacketItem_NEWRoomTypeXTab"};
    String FRESERVATIONROOMLINE{L"RESERVATIONROOMLINE"};
    String FROOMS{L"ROOMS"};
    String FYieldRoomTypeXtabRoomType{L"YieldRoomTypeXtabRoomType"};
    String FYieldRoomTypeXtab{L"YieldRoomTypeXtab"};
};

// RoomXTab: 2 columns, 2 lookups.
class TRoomXTabDef : public TTableDef {
public:
    explicit TRoomXTabDef(bool AOwnsObjects);

    const String& FK_Room() const { return FFK_Room; }
    const String& FK_RoomCollect() const { return FFK_RoomCollect; }
    const String& ROOMS1() const { return FROOMS1; }
    const String& ROOMS() const { return FROOMS; }

private:
    String FFK_Room{L"FK_Room"};
    String FFK_RoomCollect{L"FK_RoomCollect"};
    String FROOMS1{L"ROOMS1"};
    String FROOMS{L"ROOMS"};
};

// Rules: 4 columns, 1 relation.
class TRulesDef : public TTableDef {
public:
    explicit TRulesDef(bool AOwnsObjects);

    const String& Id() const { return FId; }
    const String& Period() const { return FPeriod; }
    const String& Rulename() const { return FRulename; }
    const String& RuleType() const { return FRuleType; }
    const String& RulesSetting() const { return FRulesSetting; }

private:
    String FId{L"Id"};
    String FPeriod{L"Period"};
    String FRulename{L"Rulename"};
    String FRuleType{L"RuleType"};
    String FRulesSetting{L"RulesSetting"};
};

// RulesSetting: 4 columns, 1 relation.
class TRulesSettingDef : public TTableDef {
public:
    explicit TRulesSettingDef(bool AOwnsObjects);

    const String& Amount() const { return FAmount; }
    const String& FK_RuleId() const { return FFK_RuleId; }
    const String& Id() const { return FId; }
    const String& Percentage() const { return FPercentage; }
    const String& RULESETTING_RULE() const { return FRULESETTING_RULE; }

private:
    String FAmount{L"Amount"};
    String FFK_RuleId{L"FK_RuleId"};
    String FId{L"Id"};
    String FPercentage{L"Percentage"};
    String FRULESETTING_RULE{L"RULESETTING_RULE"};
};

// SalesChannelExtraFields: 6 columns.
class TSalesChannelExtraFieldsDef : public TTableDef {
public:
    explicit TSalesChannelExtraFieldsDef(bool AOwnsObjects);

    const String& AutoDayProfileColorsBLUE() const { return FAutoDayProfileColorsBLUE; }
    const String& AutoDayProfileColorsGREEN() const { return FAutoDayProfileColorsGREEN; }
    const String& AutoDayProfileColorsNONE() const { return FAutoDayProfileColorsNONE; }
    const String& AutoDayProfileColorsRED() const { return FAutoDayProfileColorsRED; }
    const String& AutoDayProfileColorsYELLOW() const { return FAutoDayProfileColorsYELLOW; }
    const String& CustomerNumber() const { return FCustomerNumber; }

private:
    String FAutoDayProfileColorsBLUE{L"AutoDayProfileColorsBLUE"};
    String FAutoDayProfileColorsGREEN{L"AutoDayProfileColorsGREEN"};
    String FAutoDayProfileColorsNONE{L"AutoDayProfileColorsNONE"};
    String FAutoDayProfileColorsRED{L"AutoDayProfileColorsRED"};
    String FAutoDayProfileColorsYELLOW{L"AutoDayProfileColorsYELLOW"};
    String FCustomerNumber{L"CustomerNumber"};
};

// Schedule: 22 columns.
class TScheduleDef : public TTableDef {
public:
    explicit TScheduleDef(bool AOwnsObjects);

    const String& ActualFinish() const { return FActualFinish; }
    const String& ActualStart() const { return FActualStart; }
    const String& Caption() const { return FCaption; }
    const String& EventType() const { return FEventType; }
    const String& Finish() const { return FFinish; }
    const String& LabelColor() const { return FLabelColor; }
    const String& Location() const { return FLocation; }
    const String& Message() const { return FMessage; }
    const String& Options() const { return FOptions; }
    const String& ParentID() const { return FParentID; }
    const String& PAX() const { return FPAX; }
    const String& RecurrenceIndex() const { return FRecurrenceIndex; }
    const String& RecurrenceInfo() const { return FRecurrenceInfo; }
    const String& RecurrenceInfoTranslated() const { return FRecurrenceInfoTranslated; }
    const String& ReminderDate() const { return FReminderDate; }
    const String& ReminderMinutes() const { return FReminderMinutes; }
    const String& ResourceID() const { return FResourceID; }
    const String& ScheduleId() const { return FScheduleId; }
    const String& Start() const { return FStart; }
    const String& State() const { return FState; }
    const String& SyncIDField() const { return FSyncIDField; }
    const String& Type_() const { return FType; }

private:
    String FActualFinish{L"ActualFinish"};
    String FActualStart{L"ActualStart"};
    String FCaption{L"Caption"};
    String FEventType{L"EventType"};
    String FFinish{L"Finish"};
    String FLabelColor{L"LabelColor"};
    String FLocation{L"Location"};
    String FMessage{L"Message"};
    String FOptions{L"Options"};
    String FParentID{L"ParentID"};
    String FPAX{L"PAX"};
    String FRecurrenceIndex{L"RecurrenceIndex"};
    String FRecurrenceInfo{L"RecurrenceInfo"};
    String FRecurrenceInfoTranslated{L"RecurrenceInfoTranslated"};
    String FReminderDate{L"ReminderDate"};
    String FReminderMinutes{L"ReminderMinutes"};
    String FResourceID{L"ResourceID"};
    String FScheduleId{L"ScheduleId"};
    String FStart{L"Start"};
    String FState{L"State"};
    String FSyncIDField{L"SyncIDField"};
    String FType{L"Type"};
};

// Seating: 6 columns.
class TSeatingDef : public TTableDef {
public:
    explicit TSeatingDef(bool AOwnsObjects);

    const String& AllowOverBooking() const { return FAllowOverBooking; }
    const String& SeatingEndTime() const { return FSeatingEndTime; }
    const String& SeatingMaxPax() const { return FSeatingMaxPax; }
    const String& SeatingName() const { return FSeatingName; }
    const String& SeatingNumber() const { return FSeatingNumber; }
    const String& SeatingStartTime() const { return FSeatingStartTime; }

private:
    String FAllowOverBooking{L"AllowOverBooking"};
    String FSeatingEndTime{L"SeatingEndTime"};
    String FSeatingMaxPax{L"SeatingMaxPax"};
    String FSeatingName{L"SeatingName"};
    String FSeatingNumber{L"SeatingNumber"};
    String FSeatingStartTime{L"SeatingStartTime"};
};

// Sectors: 4 columns, 1 relation.
class TSectorsDef : public TTableDef {
public:
    explicit TSectorsDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& Name() const { return FName; }
    const String& SectorNumber() const { return FSectorNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& ROOMS() const { return FROOMS; }

private:
    String FDescription{L"Description"};
    String FName{L"Name"};
    String FSectorNumber{L"SectorNumber"};
    String FSortNumber{L"SortNumber"};
    String FROOMS{L"ROOMS"};
};

// SegmentPointOfSaleXTab: 2 columns, 2 lookups.
class TSegmentPointOfSaleXTabDef : public TTableDef {
public:
    explicit TSegmentPointOfSaleXTabDef(bool AOwnsObjects);

    const String& PointOfSaleNumber() const { return FPointOfSaleNumber; }
    const String& SegmentNumber() const { return FSegmentNumber; }
    const String& POINTOFSALES() const { return FPOINTOFSALES; }
    const String& SEGMENTS() const { return FSEGMENTS; }

private:
    String FPointOfSaleNumber{L"PointOfSaleNumber"};
    String FSegmentNumber{L"SegmentNumber"};
    String FPOINTOFSALES{L"POINTOFSALES"};
    String FSEGMENTS{L"SEGMENTS"};
};

// SegmentProductTypesXtab: 3 columns, 1 lookup, 1 relation.
class TSegmentProductTypesXtabDef : public TTableDef {
public:
    explicit TSegmentProductTypesXtabDef(bool AOwnsObjects);

    const String& ProductTypeNumber() const { return FProductTypeNumber; }
    const String& Segment() const { return FSegment; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& PRODUCTTYPESXTAB_PRODUCTTYPES1() const { return FPRODUCTTYPESXTAB_PRODUCTTYPES1; }
    const String& YIELDSEGMENTXTAB1() const { return FYIELDSEGMENTXTAB1; }

private:
    String FProductTypeNumber{L"ProductTypeNumber"};
    String FSegment{L"Segment"};
    String FYieldNumber{L"YieldNumber"};
    String FPRODUCTTYPESXTAB_PRODUCTTYPES1{L"PRODUCTTYPESXTAB_PRODUCTTYPES1"};
    String FYIELDSEGMENTXTAB1{L"YIELDSEGMENTXTAB1"};
};

// Segments: 5 columns, 3 relations.
class TSegmentsDef : public TTableDef {
public:
    explicit TSegmentsDef(bool AOwnsObjects);

    const String& Description() const { return FDescription; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& NUMBER() const { return FNUMBER; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& SegmentPointOfSaleXTab() const { return FSegmentPointOfSaleXTab; }
    const String& YieldSegmentXtab() const { return FYieldSegmentXtab; }

private:
    String FDescription{L"Description"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FNUMBER{L"NUMBER"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FCUSTOMER{L"CUSTOMER"};
    String FSegmentPointOfSaleXTab{L"SegmentPointOfSaleXTab"};
    String FYieldSegmentXtab{L"YieldSegmentXtab"};
};

// SMSLog: 11 columns.
class TSMSLogDef : public TTableDef {
public:
    explicit TSMSLogDef(bool AOwnsObjects);

    const String& CountryCode() const { return FCountryCode; }
    const String& DateStamp() const { return FDateStamp; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Message() const { return FMessage; }
    const String& MessageID() const { return FMessageID; }
    const String& NumberOfSMSSend() const { return FNumberOfSMSSend; }
    const String& PhoneNumber() const { return FPhoneNumber; }
    const String& PK_SMSLog() const { return FPK_SMSLog; }
    const String& State() const { return FState; }
    const String& Text() const { return FText; }
    const String& UserIDNumber() const { return FUserIDNumber; }

private:
    String FCountryCode{L"CountryCode"};
    String FDateStamp{L"DateStamp"};
    String FHotelNumber{L"HotelNumber"};
    String FMessage{L"Message"};
    String FMessageID{L"MessageID"};
    String FNumberOfSMSSend{L"NumberOfSMSSend"};
    String FPhoneNumber{L"PhoneNumber"};
    String FPK_SMSLog{L"PK_SMSLog"};
    String FState{L"State"};
    String FText{L"Text"};
    String FUserIDNumber{L"UserIDNumber"};
};

// Splitbill: 5 columns, 2 relations.
class TSplitbillDef : public TTableDef {
public:
    explicit TSplitbillDef(bool AOwnsObjects);

    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Name() const { return FName; }
    const String& SortNumber() const { return FSortNumber; }
    const String& SplitBillNumber() const { return FSplitBillNumber; }
    const String& Text() const { return FText; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& SplitBillWaregroupXTab() const { return FSplitBillWaregroupXTab; }

private:
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FName{L"Name"};
    String FSortNumber{L"SortNumber"};
    String FSplitBillNumber{L"SplitBillNumber"};
    String FText{L"Text"};
    String FCUSTOMER{L"CUSTOMER"};
    String FSplitBillWaregroupXTab{L"SplitBillWaregroupXTab"};
};

// SplitBillWaregroupXTab: 3 columns, 2 lookups.
class TSplitBillWaregroupXTabDef : public TTableDef {
public:
    explicit TSplitBillWaregroupXTabDef(bool AOwnsObjects);

    const String& GuestType() const { return FGuestType; }
    const String& SplitBillNumber() const { return FSplitBillNumber; }
    const String& WaregroupNumber() const { return FWaregroupNumber; }
    const String& SPLITBILLWAREGROUPXTAB_SPLITBILL() const { return FSPLITBILLWAREGROUPXTAB_SPLITBILL; }
    const String& WAREGROUPS() const { return FWAREGROUPS; }

private:
    String FGuestType{L"GuestType"};
    String FSplitBillNumber{L"SplitBillNumber"};
    String FWaregroupNumber{L"WaregroupNumber"};
    String FSPLITBILLWAREGROUPXTAB_SPLITBILL{L"SPLITBILLWAREGROUPXTAB_SPLITBILL"};
    String FWAREGROUPS{L"WAREGROUPS"};
};

// StatisticLeads: 8 columns.
class TStatisticLeadsDef : public TTableDef {
public:
    explicit TStatisticLeadsDef(bool AOwnsObjects);

    const String& GuestNumber() const { return FGuestNumber; }
    const String& NumberOfRooms() const { return FNumberOfRooms; }
    const String& Pax() const { return FPax; }
    const String& RealDateTime() const { return FRealDateTime; }
    const String& ReferenceNumber() const { return FReferenceNumber; }
    const String& StatisticLeadsId() const { return FStatisticLeadsId; }
    const String& SystemDateTime() const { return FSystemDateTime; }
    const String& Type_() const { return FType; }

private:
    String FGuestNumber{L"GuestNumber"};
    String FNumberOfRooms{L"NumberOfRooms"};
    String FPax{L"Pax"};
    String FRealDateTime{L"RealDateTime"};
    String FReferenceNumber{L"ReferenceNumber"};
    String FStatisticLeadsId{L"StatisticLeadsId"};
    String FSystemDateTime{L"SystemDateTime"};
    String FType{L"Type"};
};

// stock: 12 columns, 1 relation.
class TstockDef : public TTableDef {
public:
    explicit TstockDef(bool AOwnsObjects);

    const String& Avanceprocent() const { return FAvanceprocent; }
    const String& CurrentStock() const { return FCurrentStock; }
    const String& DeletedUserIDNumber() const { return FDeletedUserIDNumber; }
    const String& Description() const { return FDescription; }
    const String& LastBuyPrice() const { return FLastBuyPrice; }
    const String& Location() const { return FLocation; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& NumberToBuy() const { return FNumberToBuy; }
    const String& OrderAgainLevel() const { return FOrderAgainLevel; }
    const String& SortNumber() const { return FSortNumber; }
    const String& StockName() const { return FStockName; }
    const String& StockNumber() const { return FStockNumber; }
    const String& StockWareXTab() const { return FStockWareXTab; }

private:
    String FAvanceprocent{L"Avanceprocent"};
    String FCurrentStock{L"CurrentStock"};
    String FDeletedUserIDNumber{L"DeletedUserIDNumber"};
    String FDescription{L"Description"};
    String FLastBuyPrice{L"LastBuyPrice"};
    String FLocation{L"Location"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FNumberToBuy{L"NumberToBuy"};
    String FOrderAgainLevel{L"OrderAgainLevel"};
    String FSortNumber{L"SortNumber"};
    String FStockName{L"StockName"};
    String FStockNumber{L"StockNumber"};
    String FStockWareXTab{L"StockWareXTab"};
};

// StockUnit: 4 columns.
class TStockUnitDef : public TTableDef {
public:
    explicit TStockUnitDef(bool AOwnsObjects);

    const String& ExportNumber() const { return FExportNumber; }
    const String& Id() const { return FId; }
    const String& Name() const { return FName; }
    const String& SortNumber() const { return FSortNumber; }

private:
    String FExportNumber{L"ExportNumber"};
    String FId{L"Id"};
    String FName{L"Name"};
    String FSortNumber{L"SortNumber"};
};

// StockWareXTab: 3 columns, 1 lookup, 1 relation.
class TStockWareXTabDef : public TTableDef {
public:
    explicit TStockWareXTabDef(bool AOwnsObjects);

    const String& StockDepartment() const { return FStockDepartment; }
    const String& StockNumber() const { return FStockNumber; }
    const String& WareNumber() const { return FWareNumber; }
    const String& STOCKWAREXTAB_STOCK() const { return FSTOCKWAREXTAB_STOCK; }
    const String& WAREXTAB_WARE() const { return FWAREXTAB_WARE; }

private:
    String FStockDepartment{L"StockDepartment"};
    String FStockNumber{L"StockNumber"};
    String FWareNumber{L"WareNumber"};
    String FSTOCKWAREXTAB_STOCK{L"STOCKWAREXTAB_STOCK"};
    String FWAREXTAB_WARE{L"WAREXTAB_WARE"};
};

// SummaryAccounts: 2 columns, 1 relation.
class TSummaryAccountsDef : public TTableDef {
public:
    explicit TSummaryAccountsDef(bool AOwnsObjects);

    const String& NUMBER() const { return FNUMBER; }
    const String& TEXT() const { return FTEXT; }
    const String& TurnOverGroups() const { return FTurnOverGroups; }

private:
    String FNUMBER{L"NUMBER"};
    String FTEXT{L"TEXT"};
    String FTurnOverGroups{L"TurnOverGroups"};
};

// System: 2 columns.
class TSystemDef : public TTableDef {
public:
    explicit TSystemDef(bool AOwnsObjects);

    const String& NUMBER() const { return FNUMBER; }
    const String& SYSTEMDATE() const { return FSYSTEMDATE; }

private:
    String FNUMBER{L"NUMBER"};
    String FSYSTEMDATE{L"SYSTEMDATE"};
};

// TableTypeDepXtab: 3 columns, 1 lookup.
class TTableTypeDepXtabDef : public TTableDef {
public:
    explicit TTableTypeDepXtabDef(bool AOwnsObjects);

    const String& DepartmentNumber() const { return FDepartmentNumber; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& TableTypeNumber() const { return FTableTypeNumber; }
    const String& CONFERENCEROOMTYPES() const { return FCONFERENCEROOMTYPES; }

private:
    String FDepartmentNumber{L"DepartmentNumber"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FTableTypeNumber{L"TableTypeNumber"};
    String FCONFERENCEROOMTYPES{L"CONFERENCEROOMTYPES"};
};

// Templates: 8 columns, 1 lookup, 2 relations.
class TTemplatesDef : public TTableDef {
public:
    explicit TTemplatesDef(bool AOwnsObjects);

    const String& Blob() const { return FBlob; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& HotelNumber() const { return FHotelNumber; }
    const String& Name() const { return FName; }
    const String& TemplateGroup() const { return FTemplateGroup; }
    const String& TemplateNumber() const { return FTemplateNumber; }
    const String& TemplateType() const { return FTemplateType; }
    const String& UserCreated() const { return FUserCreated; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& GiftTokenType() const { return FGiftTokenType; }
    const String& PrinterTypeTemplateXtab() const { return FPrinterTypeTemplateXtab; }

private:
    String FBlob{L"Blob"};
    String FCountryNumber{L"CountryNumber"};
    String FHotelNumber{L"HotelNumber"};
    String FName{L"Name"};
    String FTemplateGroup{L"TemplateGroup"};
    String FTemplateNumber{L"TemplateNumber"};
    String FTemplateType{L"TemplateType"};
    String FUserCreated{L"UserCreated"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FGiftTokenType{L"GiftTokenType"};
    String FPrinterTypeTemplateXtab{L"PrinterTypeTemplateXtab"};
};

// Terminals: 12 columns, 1 lookup, 1 relation.
class TTerminalsDef : public TTableDef {
public:
    explicit TTerminalsDef(bool AOwnsObjects);

    const String& Connected() const { return FConnected; }
    const String& CreditCardTerminalAddress() const { return FCreditCardTerminalAddress; }
    const String& CreditCardTerminalLastSuccessfulNightAudit() const { return FCreditCardTerminalLastSuccessfulNightAudit; }
    const String& FK_CashBox() const { return FFK_CashBox; }
    const String& KeyPuncherNumber() const { return FKeyPuncherNumber; }
    const String& Location() const { return FLocation; }
    const String& Name() const { return FName; }
    const String& NightAuditRunning() const { return FNightAuditRunning; }
    const String& TerminalNumber() const { return FTerminalNumber; }
    const String& TerminateAll() const { return FTerminateAll; }
    const String& TerminateMessage() const { return FTerminateMessage; }
    const String& TerminateOnce() const { return FTerminateOnce; }
    const String& CASHBOX() const { return FCASHBOX; }
    const String& PrinterSetupXTab() const { return FPrinterSetupXTab; }

private:
    String FConnected{L"Connected"};
    String FCreditCardTerminalAddress{L"CreditCardTerminalAddress"};
    String FCreditCardTerminalLastSuccessfulNightAudit{L"CreditCardTerminalLastSuccessfulNightAudit"};
    String FFK_CashBox{L"FK_CashBox"};
    String FKeyPuncherNumber{L"KeyPuncherNumber"};
    String FLocation{L"Location"};
    String FName{L"Name"};
    String FNightAuditRunning{L"NightAuditRunning"};
    String FTerminalNumber{L"TerminalNumber"};
    String FTerminateAll{L"TerminateAll"};
    String FTerminateMessage{L"TerminateMessage"};
    String FTerminateOnce{L"TerminateOnce"};
    String FCASHBOX{L"CASHBOX"};
    String FPrinterSetupXTab{L"PrinterSetupXTab"};
};

// TimeRegistration: 8 columns.
class TTimeRegistrationDef : public TTableDef {
public:
    explicit TTimeRegistrationDef(bool AOwnsObjects);

    const String& LoginDate() const { return FLoginDate; }
    const String& LoginTime() const { return FLoginTime; }
    const String& LogoutDate() const { return FLogoutDate; }
    const String& LogoutTime() const { return FLogoutTime; }
    const String& Module() const { return FModule; }
    const String& Note() const { return FNote; }
    const String& SessionId() const { return FSessionId; }
    const String& UserIdNumber() const { return FUserIdNumber; }

private:
    String FLoginDate{L"LoginDate"};
    String FLoginTime{L"LoginTime"};
    String FLogoutDate{L"LogoutDate"};
    String FLogoutTime{L"LogoutTime"};
    String FModule{L"Module"};
    String FNote{L"Note"};
    String FSessionId{L"SessionId"};
    String FUserIdNumber{L"UserIdNumber"};
};

// Titles: 3 columns, 2 lookups.
class TTitlesDef : public TTableDef {
public:
    explicit TTitlesDef(bool AOwnsObjects);

    const String& CountryNumber() const { return FCountryNumber; }
    const String& Title() const { return FTitle; }
    const String& UserIdNumber() const { return FUserIdNumber; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& PERSONEL() const { return FPERSONEL; }

private:
    String FCountryNumber{L"CountryNumber"};
    String FTitle{L"Title"};
    String FUserIdNumber{L"UserIdNumber"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FPERSONEL{L"PERSONEL"};
};

// TopWareList: 6 columns, 3 lookups.
class TTopWareListDef : public TTableDef {
public:
    explicit TTopWareListDef(bool AOwnsObjects);

    const String& Color() const { return FColor; }
    const String& FK_Department() const { return FFK_Department; }
    const String& FK_WareGroupNumber() const { return FFK_WareGroupNumber; }
    const String& PK_LinkNumber() const { return FPK_LinkNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& WareNumber() const { return FWareNumber; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }
    const String& WARELIST_WARE() const { return FWARELIST_WARE; }
    const String& WAREGROUPS() const { return FWAREGROUPS; }

private:
    String FColor{L"Color"};
    String FFK_Department{L"FK_Department"};
    String FFK_WareGroupNumber{L"FK_WareGroupNumber"};
    String FPK_LinkNumber{L"PK_LinkNumber"};
    String FSortNumber{L"SortNumber"};
    String FWareNumber{L"WareNumber"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
    String FWARELIST_WARE{L"WARELIST_WARE"};
    String FWAREGROUPS{L"WAREGROUPS"};
};

// TransactionDeleteNote: 4 columns, 1 relation.
class TTransactionDeleteNoteDef : public TTableDef {
public:
    explicit TTransactionDeleteNoteDef(bool AOwnsObjects);

    const String& DateStamp() const { return FDateStamp; }
    const String& FK_CancellationCodeNumber() const { return FFK_CancellationCodeNumber; }
    const String& FK_TransactionNumber() const { return FFK_TransactionNumber; }
    const String& Note() const { return FNote; }
    const String& TRANSACTIONS() const { return FTRANSACTIONS; }

private:
    String FDateStamp{L"DateStamp"};
    String FFK_CancellationCodeNumber{L"FK_CancellationCodeNumber"};
    String FFK_TransactionNumber{L"FK_TransactionNumber"};
    String FNote{L"Note"};
    String FTRANSACTIONS{L"TRANSACTIONS"};
};

// TransactionKitchenStatementXTab: 4 columns, 2 relations.
class TTransactionKitchenStatementXTabDef : public TTableDef {
public:
    explicit TTransactionKitchenStatementXTabDef(bool AOwnsObjects);

    const String& Changed() const { return FChanged; }
    const String& KitchenStatementNumber() const { return FKitchenStatementNumber; }
    const String& Note() const { return FNote; }
    const String& TransactionNumber() const { return FTransactionNumber; }
    const String& KITCHENSTATEMENTXTAB_KITCHENSTATEMENT() const { return FKITCHENSTATEMENTXTAB_KITCHENSTATEMENT; }
    const String& TRANSACTIONS() const { return FTRANSACTIONS; }

private:
    String FChanged{L"Changed"};
    String FKitchenStatementNumber{L"KitchenStatementNumber"};
    String FNote{L"Note"};
    String FTransactionNumber{L"TransactionNumber"};
    String FKITCHENSTATEMENTXTAB_KITCHENSTATEMENT{L"KITCHENSTATEMENTXTAB_KITCHENSTATEMENT"};
    String FTRANSACTIONS{L"TRANSACTIONS"};
};

// Transactions: 35 columns, 2 lookups, 4 relations.
class TTransactionsDef : public TTableDef {
public:
    explicit TTransactionsDef(bool AOwnsObjects);

    const String& AccountNumber() const { return FAccountNumber; }
    const String& AutoReceivedPayment() const { return FAutoReceivedPayment; }
    const String& ChargedWithCard() const { return FChargedWithCard; }
    const String& CurrencyNumber() const { return FCurrencyNumber; }
    const String& DateStamp() const { return FDateStamp; }
    const String& Debit() const { return FDebit; }
    const String& DepositfollowupNumber() const { return FDepositfollowupNumber; }
    const String& ExchangeRateOverwrite() const { return FExchangeRateOverwrite; }
    const String& FK_DepartmentNumber() const { return FFK_DepartmentNumber; }
    const String& FolioNumber() const { return FFolioNumber; }
    const String& GlobalTransactionNumber() const { return FGlobalTransactionNumber; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const String& InvoiceBillNumber() const { return FInvoiceBillNumber; }
    const String& MovedDeleted() const { return FMovedDeleted; }
    const String& MovedFolioNr() const { return FMovedFolioNr; }
    const String& Note() const { return FNote; }
    const String& OriginalDate() const { return FOriginalDate; }
    const String& OriginalGlobalTransactionNumber() const { return FOriginalGlobalTransactionNumber; }
    const String& PackageNumber() const { return FPackageNumber; }
    const String& PAXadult() const { return FPAXadult; }
    const String& PAXchild1() const { return FPAXchild1; }
    const String& PAXchild2() const { return FPAXchild2; }
    const String& Payment() const { return FPayment; }
    const String& Pieces() const { return FPieces; }
    const String& PriceOverwrite() const { return FPriceOverwrite; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& ProductWareLinkNumber() const { return FProductWareLinkNumber; }
    const String& RealDateTimeforTransaction() const { return FRealDateTimeforTransaction; }
    const String& ShowOnBillFlag() const { return FShowOnBillFlag; }
    const String& TextOverwrite() const { return FTextOverwrite; }
    const String& TransactionNumber() const { return FTransactionNumber; }
    const String& UserIDNumber() const { return FUserIDNumber; }
    const String& VATValue() const { return FVATValue; }
    const String& WareNumber() const { return FWareNumber; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }
    const String& WARERELATION() const { return FWARERELATION; }
    const String& TransactionDeleteNote() const { return FTransactionDeleteNote; }
    const String& TransactionKitchenStatementXTab() const { return FTransactionKitchenStatementXTab; }
    const String& TransactionsRelation() const { return FTransactionsRelation; }

private:
    String FAccountNumber{L"AccountNumber"};
    String FAutoReceivedPayment{L"AutoReceivedPayment"};
    String FChargedWithCard{L"ChargedWithCard"};
    String FCurrencyNumber{L"CurrencyNumber"};
    String FDateStamp{L"DateStamp"};
    String FDebit{L"Debit"};
    String FDepositfollowupNumber{L"DepositfollowupNumber"};
    String FExchangeRateOverwrite{L"ExchangeRateOverwrite"};
    String FFK_DepartmentNumber{L"FK_DepartmentNumber"};
    String FFolioNumber{L"FolioNumber"};
    String FGlobalTransactionNumber{L"GlobalTransactionNumber"};
    String FGuestNumber{L"GuestNumber"};
    String FHotelCustomerNumber{L"HotelCustomerNumber"};
    String FInvoiceBillNumber{L"InvoiceBillNumber"};
    String FMovedDeleted{L"MovedDeleted"};
    String FMovedFolioNr{L"MovedFolioNr"};
    String FNote{L"Note"};
    String FOriginalDate{L"OriginalDate"};
    String FOriginalGlobalTransactionNumber{L"OriginalGlobalTransactionNumber"};
    String FPackageNumber{L"PackageNumber"};
    String FPAXadult{L"PAXadult"};
    String FPAXchild1{L"PAXchild1"};
    String FPAXchild2{L"PAXchild2"};
    String FPayment{L"Payment"};
    String FPieces{L"Pieces"};
    String FPriceOverwrite{L"PriceOverwrite"};
    String FProductNumber{L"ProductNumber"};
    String FProductWareLinkNumber{L"ProductWareLinkNumber"};
    String FRealDateTimeforTransaction{L"RealDateTimeforTransaction"};
    String FShowOnBillFlag{L"ShowOnBillFlag"};
    String FTextOverwrite{L"TextOverwrite"};
    String FTransactionNumber{L"TransactionNumber"};
    String FUserIDNumber{L"UserIDNumber"};
    String FVATValue{L"VATValue"};
    String FWareNumber{L"WareNumber"};
    String FCUSTOMER{L"CUSTOMER"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
    String FWARERELATION{L"WARERELATION"};
    String FTransactionDeleteNote{L"TransactionDeleteNote"};
    String FTransactionKitchenStatementXTab{L"TransactionKitchenStatementXTab"};
    String FTransactionsRelation{L"TransactionsRelation"};
};

// TransactionsRelation: 2 columns, 1 lookup, 1 relation.
class TTransactionsRelationDef : public TTableDef {
public:
    explicit TTransactionsRelationDef(bool AOwnsObjects);

    const String& FK_CashBox() const { return FFK_CashBox; }
    const String& FK_TransactionNumber() const { return FFK_TransactionNumber; }
    const String& CASHBOX() const { return FCASHBOX; }
    const String& TRANSACTIONSRELATION_TRANSACTIONS() const { return FTRANSACTIONSRELATION_TRANSACTIONS; }

private:
    String FFK_CashBox{L"FK_CashBox"};
    String FFK_TransactionNumber{L"FK_TransactionNumber"};
    String FCASHBOX{L"CASHBOX"};
    String FTRANSACTIONSRELATION_TRANSACTIONS{L"TRANSACTIONSRELATION_TRANSACTIONS"};
};

// Translation: 6 columns.
class TTranslationDef : public TTableDef {
public:
    explicit TTranslationDef(bool AOwnsObjects);

    const String& CountryNumber() const { return FCountryNumber; }
    const String& Description1() const { return FDescription1; }
    const String& Description2() const { return FDescription2; }
    const String& Name() const { return FName; }
    const String& ObjectNumber() const { return FObjectNumber; }
    const String& Type_() const { return FType; }

private:
    String FCountryNumber{L"CountryNumber"};
    String FDescription1{L"Description1"};
    String FDescription2{L"Description2"};
    String FName{L"Name"};
    String FObjectNumber{L"ObjectNumber"};
    String FType{L"Type"};
};

// TurnOverGroups: 4 columns, 1 relation.
class TTurnOverGroupsDef : public TTableDef {
public:
    explicit TTurnOverGroupsDef(bool AOwnsObjects);

    const String& HotelNumber() const { return FHotelNumber; }
    const String& Name() const { return FName; }
    const String& NUMBER() const { return FNUMBER; }
    const String& SummaryAccount() const { return FSummaryAccount; }
    const String& SUMMARYACCOUNTS() const { return FSUMMARYACCOUNTS; }

private:
    String FHotelNumber{L"HotelNumber"};
    String FName{L"Name"};
    String FNUMBER{L"NUMBER"};
    String FSummaryAccount{L"SummaryAccount"};
    String FSUMMARYACCOUNTS{L"SUMMARYACCOUNTS"};
};

// TypeNoName: 4 columns.
class TTypeNoNameDef : public TTableDef {
public:
    explicit TTypeNoNameDef(bool AOwnsObjects);

    const String& Name() const { return FName; }
    const String& Number() const { return FNumber; }
    const String& Type_FK() const { return FType_FK; }
    const String& Type_PK() const { return FType_PK; }

private:
    String FName{L"Name"};
    String FNumber{L"Number"};
    String FType_FK{L"Type_FK"};
    String FType_PK{L"Type_PK"};
};

// UISetting: 5 columns.
class TUISettingDef : public TTableDef {
public:
    explicit TUISettingDef(bool AOwnsObjects);

    const String& ID() const { return FID; }
    const String& Name() const { return FName; }
    const String& Setting() const { return FSetting; }
    const String& Type_() const { return FType; }
    const String& UserIdNumber() const { return FUserIdNumber; }

private:
    String FID{L"ID"};
    String FName{L"Name"};
    String FSetting{L"Setting"};
    String FType{L"Type"};
    String FUserIdNumber{L"UserIdNumber"};
};

// UniversalLog: 11 columns.
class TUniversalLogDef : public TTableDef {
public:
    explicit TUniversalLogDef(bool AOwnsObjects);

    const String& ATEXT() const { return FATEXT; }
    const String& ATTACHMENT() const { return FATTACHMENT; }
    const String& DATESTAMP() const { return FDATESTAMP; }
    const String& DESCRIPTION() const { return FDESCRIPTION; }
    const String& GuestNumber() const { return FGuestNumber; }
    const String& LINK() const { return FLINK; }
    const String& NUMBER() const { return FNUMBER; }
    const String& PRIMARYTYPE() const { return FPRIMARYTYPE; }
    const String& SUBTYPE() const { return FSUBTYPE; }
    const String& TIME() const { return FTIME; }
    const String& USERID() const { return FUSERID; }

private:
    String FATEXT{L"ATEXT"};
    String FATTACHMENT{L"ATTACHMENT"};
    String FDATESTAMP{L"DATESTAMP"};
    String FDESCRIPTION{L"DESCRIPTION"};
    String FGuestNumber{L"GuestNumber"};
    String FLINK{L"LINK"};
    String FNUMBER{L"NUMBER"};
    String FPRIMARYTYPE{L"PRIMARYTYPE"};
    String FSUBTYPE{L"SUBTYPE"};
    String FTIME{L"TIME"};
    String FUSERID{L"USERID"};
};

// VatValue: 5 columns, 1 lookup, 1 relation.
class TVatValueDef : public TTableDef {
public:
    explicit TVatValueDef(bool AOwnsObjects);

    const String& CountryNumber() const { return FCountryNumber; }
    const String& Description() const { return FDescription; }
    const String& Text() const { return FText; }
    const String& Value() const { return FValue; }
    const String& VatValueNumber() const { return FVatValueNumber; }
    const String& COUNTRIES() const { return FCOUNTRIES; }
    const String& CUSTOMER() const { return FCUSTOMER; }

private:
    String FCountryNumber{L"CountryNumber"};
    String FDescription{L"Description"};
    String FText{L"Text"};
    String FValue{L"Value"};
    String FVatValueNumber{L"VatValueNumber"};
    String FCOUNTRIES{L"COUNTRIES"};
    String FCUSTOMER{L"CUSTOMER"};
};

// Ware: 65 columns, 3 lookups, 19 relations.
class TWareDef : public TTableDef {
public:
    explicit TWareDef(bool AOwnsObjects);

    const String& AddonValue() const { return FAddonValue; }
    const String& AllowFilterQuorvelOnline() const { return FAllowFilterQuorvelOnline; }
    const String& AllowZeroPrice() const { return FAllowZeroPrice; }
    const String& Arrangement() const { return FArrangement; }
    const String& Avanceprocent() const { return FAvanceprocent; }
    const String& BalanceAccountNumber() const { return FBalanceAccountNumber; }
    const String& BarcodeNumber() const { return FBarcodeNumber; }
    const String& BonusPointsMinus() const { return FBonusPointsMinus; }
    const String& BonusPointsPlus() const { return FBonusPointsPlus; }
    const String& BookTimeInMinutes() const { return FBookTimeInMinutes; }
    const String& CanBeDeleted() const { return FCanBeDeleted; }
    const String& CarResCategoryCode() const { return FCarResCategoryCode; }
    const String& ClothingColor() const { return FClothingColor; }
    const String& ClothingLine() const { return FClothingLine; }
    const String& ClothingModel() const { return FClothingModel; }
    const String& ClothingSize() const { return FClothingSize; }
    const String& Color() const { return FColor; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& CurrentStock() const { return FCurrentStock; }
    const String& CustomerNumber() const { return FCustomerNumber; }
    const String& DefaultArrangementTime() const { return FDefaultArrangementTime; }
    const String& DiscountValue() const { return FDiscountValue; }
    const String& ExternAccount() const { return FExternAccount; }
    const String& ExternalWareNumber() const { return FExternalWareNumber; }
    const String& FK_GiftTokenTypeId() const { return FFK_GiftTokenTypeId; }
    const String& FK_StockUnitId() const { return FFK_StockUnitId; }
    const String& InterfaceNumber() const { return FInterfaceNumber; }
    const String& LastBuyPrice() const { return FLastBuyPrice; }
    const String& ManualDiscount() const { return FManualDiscount; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& MaxBookTimesPerDay() const { return FMaxBookTimesPerDay; }
    const String& MaxNumberOfBookings() const { return FMaxNumberOfBookings; }
    const String& MaxNumberOfPaxBooked() const { return FMaxNumberOfPaxBooked; }
    const String& MenuWare() const { return FMenuWare; }
    const String& Note() const { return FNote; }
    const String& NumberOfDecimals() const { return FNumberOfDecimals; }
    const String& NumberToBuy() const { return FNumberToBuy; }
    const String& OnlineCardType() const { return FOnlineCardType; }
    const String& OrderAgainLevel() const { return FOrderAgainLevel; }
    const String& Payment() const { return FPayment; }
    const String& PaymentBalanceAccountNumber() const { return FPaymentBalanceAccountNumber; }
    const String& PLUNumber() const { return FPLUNumber; }
    const String& PostForfait() const { return FPostForfait; }
    const String& Price() const { return FPrice; }
    const String& PriceInPercent() const { return FPriceInPercent; }
    const String& PricePerTimeEnabled() const { return FPricePerTimeEnabled; }
    const String& PrinterNumber() const { return FPrinterNumber; }
    const String& PrintZeroPrice() const { return FPrintZeroPrice; }
    const String& PriorityNumber() const { return FPriorityNumber; }
    const String& ProductNumber() const { return FProductNumber; }
    const String& Quantity() const { return FQuantity; }
    const String& ReservationDiscount() const { return FReservationDiscount; }
    const String& RestaurantTerminalNumber() const { return FRestaurantTerminalNumber; }
    const String& ResultAccountNumber() const { return FResultAccountNumber; }
    const String& SMSAccountNumber() const { return FSMSAccountNumber; }
    const String& SMSDepartmentNumber() const { return FSMSDepartmentNumber; }
    const String& SortNumber() const { return FSortNumber; }
    const String& StockAccountNumber() const { return FStockAccountNumber; }
    const String& Type_() const { return FType; }
    const String& Units() const { return FUnits; }
    const String& WareFactor() const { return FWareFactor; }
    const String& WareGroupNumber() const { return FWareGroupNumber; }
    const String& WareLinkNumber() const { return FWareLinkNumber; }
    const String& WareName() const { return FWareName; }
    const String& WareNumber() const { return FWareNumber; }
    const String& ACCOUNTS1() const { return FACCOUNTS1; }
    const String& ACCOUNTS() const { return FACCOUNTS; }
    const String& CUSTOMER() const { return FCUSTOMER; }
    const String& WAREGROUPS() const { return FWAREGROUPS; }
    const String& ArrangementLines() const { return FArrangementLines; }
    const String& CreditCardTypeWareXTab() const { return FCreditCardTypeWareXTab; }
    const String& DEPARTMENTS() const { return FDEPARTMENTS; }
    const String& Invoices() const { return FInvoices; }
    const String& MenuWareXTabMenuNumber() const { return FMenuWareXTabMenuNumber; }
    const String& MenuWareXTabWareNumber() const { return FMenuWareXTabWareNumber; }
    const String& OnlineBookTypeWareXTab() const { return FOnlineBookTypeWareXTab; }
    const String& PacketItem_NEW() const { return FPacketItem_NEW; }
    const String& RecurringPatternWareXTab() const { return FRecurringPatternWareXTab; }
    const String& RESERVATIONADDRESS() const { return FRESERVATIONADDRESS; }
    const String& RESERVATIONS() const { return FRESERVATIONS; }
    const String& StockWareXTab() const { return FStockWareXTab; }
    const String& TopWareList() const { return FTopWareList; }
    const String& Transactions() const { return FTransactions; }
    const String& WareBillSortTypesXTab() const { return FWareBillSortTypesXTab; }
    const String& WareDaily() const { return FWareDaily; }
    const String& WareDepartmentsXtab() const { return FWareDepartmentsXtab; }
    const String& WarePrinterXtab() const { return FWarePrinterXtab; }

private:
    String FAddonValue{L"AddonValue"};
    String FAllowFilterQuorvelOnline{L"AllowFilterQuorvelOnline"};
    String FAllowZeroPrice{L"AllowZeroPrice"};
    String FArrangement{L"Arrangement"};
    String FAvanceprocent{L"Avanceprocent"};
    String FBalanceAccountNumber{L"BalanceAccountNumber"};
    String FBarcodeNumber{L"BarcodeNumber"};
    String FBonusPointsMinus{L"BonusPointsMinus"};
    String FBonusPointsPlus{L"BonusPointsPlus"};
    String FBookTimeInMinutes{L"BookTimeInMinutes"};
    String FCanBeDeleted{L"CanBeDeleted"};
    String FCarResCategoryCode{L"CarResCategoryCode"};
    String FClothingColor{L"ClothingColor"};
    String FClothingLine{L"ClothingLine"};
    String FClothingModel{L"ClothingModel"};
    String FClothingSize{L"ClothingSize"};
    String FColor{L"Color"};
    String FCountryNumber{L"CountryNumber"};
    String FCurrentStock{L"CurrentStock"};
    String FCustomerNumber{L"CustomerNumber"};
    String FDefaultArrangementTime{L"DefaultArrangementTime"};
    String FDiscountValue{L"DiscountValue"};
    String FExternAccount{L"ExternAccount"};
    String FExternalWareNumber{L"ExternalWareNumber"};
    String FFK_GiftTokenTypeId{L"FK_GiftTokenTypeId"};
    String FFK_StockUnitId{L"FK_StockUnitId"};
    String FInterfaceNumber{L"InterfaceNumber"};
    String FLastBuyPrice{L"LastBuyPrice"};
    String FManualDiscount{L"ManualDiscount"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FMaxBookTimesPerDay{L"MaxBookTimesPerDay"};
    String FMaxNumberOfBookings{L"MaxNumberOfBookings"};
    String FMaxNumberOfPaxBooked{L"MaxNumberOfPaxBooked"};
    String FMenuWare{L"MenuWare"};
    String FNote{L"Note"};
    String FNumberOfDecimals{L"NumberOfDecimals"};
    String FNumberToBuy{L"NumberToBuy"};
    String FOnlineCardType{L"OnlineCardType"};
    String FOrderAgainLevel{L"OrderAgainLevel"};
    String FPayment{L"Payment"};
    String FPaymentBalanceAccountNumber{L"PaymentBalanceAccountNumber"};
    String FPLUNumber{L"PLUNumber"};
    String FPostForfait{L"PostForfait"};
    String FPrice{L"Price"};
    String FPriceInPercent{L"PriceInPercent"};
    String FPricePerTimeEnabled{L"PricePerTimeEnabled"};
    String FPrinterNumber{L"PrinterNumber"};
    String FPrintZeroPrice{L"PrintZeroPrice"};
    String FPriorityNumber{L"PriorityNumber"};
    String FProductNumber{L"ProductNumber"};
    String FQuantity{L"Quantity"};
    String FReservationDiscount{L"ReservationDiscount"};
    String FRestaurantTerminalNumber{L"RestaurantTerminalNumber"};
    String FResultAccountNumber{L"ResultAccountNumber"};
    String FSMSAccountNumber{L"SMSAccountNumber"};
    String FSMSDepartmentNumber{L"SMSDepartmentNumber"};
    String FSortNumber{L"SortNumber"};
    String FStockAccountNumber{L"StockAccountNumber"};
    String FType{L"Type"};
    String FUnits{L"Units"};
    String FWareFactor{L"WareFactor"};
    String FWareGroupNumber{L"WareGroupNumber"};
    String FWareLinkNumber{L"WareLinkNumber"};
    String FWareName{L"WareName"};
    String FWareNumber{L"WareNumber"};
    String FACCOUNTS1{L"ACCOUNTS1"};
    String FACCOUNTS{L"ACCOUNTS"};
    String FCUSTOMER{L"CUSTOMER"};
    String FWAREGROUPS{L"WAREGROUPS"};
    String FArrangementLines{L"ArrangementLines"};
    String FCreditCardTypeWareXTab{L"CreditCardTypeWareXTab"};
    String FDEPARTMENTS{L"DEPARTMENTS"};
    String FInvoices{L"Invoices"};
    String FMenuWareXTabMenuNumber{L"MenuWareXTabMenuNumber"};
    String FMenuWareXTabWareNumber{L"MenuWareXTabWareNumber"};
    String FOnlineBookTypeWareXTab{L"OnlineBookTypeWareXTab"};
    String FPacketItem_NEW{L"PacketItem_NEW"};
    String FRecurringPatternWareXTab{L"RecurringPatternWareXTab"};
    String FRESERVATIONADDRESS{L"RESERVATIONADDRESS"};
    String FRESERVATIONS{L"RESERVATIONS"};
    String FStockWareXTab{L"StockWareXTab"};
    String FTopWareList{L"TopWareList"};
    String FTransactions{L"Transactions"};
    String FWareBillSortTypesXTab{L"WareBillSortTypesXTab"};
    String FWareDaily{L"WareDaily"};
    String FWareDepartmentsXtab{L"WareDepartmentsXtab"};
    String FWarePrinterXtab{L"WarePrinterXtab"};
};

// WareBillSortTypesXTab: 8 columns, 2 lookups, 2 relations.
class TWareBillSortTypesXTabDef : public TTableDef {
public:
    explicit TWareBillSortTypesXTabDef(bool AOwnsObjects);

    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& FKBillSortOrder() const { return FFKBillSortOrder; }
    const String& FKBillSortPeriod() const { return FFKBillSortPeriod; }
    const String& OrderNumber() const { return FOrderNumber; }
    const String& SortTypeNumber() const { return FSortTypeNumber; }
    const String& Text() const { return FText; }
    const String& TextOverwrite() const { return FTextOverwrite; }
    const String& WareNumber() const { return FWareNumber; }
    const String& BILLSORTORDER() const { return FBILLSORTORDER; }
    const String& BILLSORTPERIOD() const { return FBILLSORTPERIOD; }
    const String& BILLTYPES() const { return FBILLTYPES; }
    const String& WAREBILLSORTTYPESXTAB_WARE() const { return FWAREBILLSORTTYPESXTAB_WARE; }

private:
    String FBillTypeNumber{L"BillTypeNumber"};
    String FFKBillSortOrder{L"FKBillSortOrder"};
    String FFKBillSortPeriod{L"FKBillSortPeriod"};
    String FOrderNumber{L"OrderNumber"};
    String FSortTypeNumber{L"SortTypeNumber"};
    String FText{L"Text"};
    String FTextOverwrite{L"TextOverwrite"};
    String FWareNumber{L"WareNumber"};
    String FBILLSORTORDER{L"BILLSORTORDER"};
    String FBILLSORTPERIOD{L"BILLSORTPERIOD"};
    String FBILLTYPES{L"BILLTYPES"};
    String FWAREBILLSORTTYPESXTAB_WARE{L"WAREBILLSORTTYPESXTAB_WARE"};
};

// WareDepartmentsXtab: 4 columns, 2 lookups.
class TWareDepartmentsXtabDef : public TTableDef {
public:
    explicit TWareDepartmentsXtabDef(bool AOwnsObjects);

    const String& FK_Department() const { return FFK_Department; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Type_() const { return FType; }
    const String& WareNumber() const { return FWareNumber; }
    const String& DEPARTMENTSXTAB_DEPARTMENTS() const { return FDEPARTMENTSXTAB_DEPARTMENTS; }
    const String& WAREDEPARTMENTSXTAB_WARE() const { return FWAREDEPARTMENTSXTAB_WARE; }

private:
    String FFK_Department{L"FK_Department"};
    String FSortNumber{L"SortNumber"};
    String FType{L"Type"};
    String FWareNumber{L"WareNumber"};
    String FDEPARTMENTSXTAB_DEPARTMENTS{L"DEPARTMENTSXTAB_DEPARTMENTS"};
    String FWAREDEPARTMENTSXTAB_WARE{L"WAREDEPARTMENTSXTAB_WARE"};
};

// WareGroupBillSortTypesXTab: 9 columns, 2 lookups, 2 relations.
class TWareGroupBillSortTypesXTabDef : public TTableDef {
public:
    explicit TWareGroupBillSortTypesXTabDef(bool AOwnsObjects);

    const String& BillTypeNumber() const { return FBillTypeNumber; }
    const String& FKBillSortOrder() const { return FFKBillSortOrder; }
    const String& FKBillSortPeriod() const { return FFKBillSortPeriod; }
    const String& Group() const { return FGroup; }
    const String& OrderNumber() const { return FOrderNumber; }
    const String& SortTypeNumber() const { return FSortTypeNumber; }
    const String& Text() const { return FText; }
    const String& TextOverwrite() const { return FTextOverwrite; }
    const String& WaregroupNumber() const { return FWaregroupNumber; }
    const String& BILLSORTORDER() const { return FBILLSORTORDER; }
    const String& BILLSORTPERIOD() const { return FBILLSORTPERIOD; }
    const String& BILLTYPES() const { return FBILLTYPES; }
    const String& WAREGROUPS() const { return FWAREGROUPS; }

private:
    String FBillTypeNumber{L"BillTypeNumber"};
    String FFKBillSortOrder{L"FKBillSortOrder"};
    String FFKBillSortPeriod{L"FKBillSortPeriod"};
    String FGroup{L"Group"};
    String FOrderNumber{L"OrderNumber"};
    String FSortTypeNumber{L"SortTypeNumber"};
    String FText{L"Text"};
    String FTextOverwrite{L"TextOverwrite"};
    String FWaregroupNumber{L"WaregroupNumber"};
    String FBILLSORTORDER{L"BILLSORTORDER"};
    String FBILLSORTPERIOD{L"BILLSORTPERIOD"};
    String FBILLTYPES{L"BILLTYPES"};
    String FWAREGROUPS{L"WAREGROUPS"};
};

// Waregroups: 8 columns, 5 relations.
class TWaregroupsDef : public TTableDef {
public:
    explicit TWaregroupsDef(bool AOwnsObjects);

    const String& Color() const { return FColor; }
    const String& LinkDepartments() const { return FLinkDepartments; }
    const String& MarkAsDeleted() const { return FMarkAsDeleted; }
    const String& Payment() const { return FPayment; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Text() const { return FText; }
    const String& WareGroupNumber() const { return FWareGroupNumber; }
    const String& WareType() const { return FWareType; }
    const String& SplitBillWaregroupXTab() const { return FSplitBillWaregroupXTab; }
    const String& TopWareList() const { return FTopWareList; }
    const String& Ware() const { return FWare; }
    const String& WareGroupBillSortTypesXTab() const { return FWareGroupBillSortTypesXTab; }
    const String& WareGroupsDepartmentsXtab() const { return FWareGroupsDepartmentsXtab; }

private:
    String FColor{L"Color"};
    String FLinkDepartments{L"LinkDepartments"};
    String FMarkAsDeleted{L"MarkAsDeleted"};
    String FPayment{L"Payment"};
    String FSortNumber{L"SortNumber"};
    String FText{L"Text"};
    String FWareGroupNumber{L"WareGroupNumber"};
    String FWareType{L"WareType"};
    String FSplitBillWaregroupXTab{L"SplitBillWaregroupXTab"};
    String FTopWareList{L"TopWareList"};
    String FWare{L"Ware"};
    String FWareGroupBillSortTypesXTab{L"WareGroupBillSortTypesXTab"};
    String FWareGroupsDepartmentsXtab{L"WareGroupsDepartmentsXtab"};
};

// WareGroupsDepartmentsXtab: 4 columns, 2 lookups.
class TWareGroupsDepartmentsXtabDef : public TTableDef {
public:
    explicit TWareGroupsDepartmentsXtabDef(bool AOwnsObjects);

    const String& FK_Department() const { return FFK_Department; }
    const String& SortNumber() const { return FSortNumber; }
    const String& Type_() const { return FType; }
    const String& WareGroupNumber() const { return FWareGroupNumber; }
    const String& DEPARTMENTSXTAB_DEPARTMENTS() const { return FDEPARTMENTSXTAB_DEPARTMENTS; }
    const String& WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS() const { return FWAREGROUPSDEPARTMENTSXTAB_WAREGROUPS; }

private:
    String FFK_Department{L"FK_Department"};
    String FSortNumber{L"SortNumber"};
    String FType{L"Type"};
    String FWareGroupNumber{L"WareGroupNumber"};
    String FDEPARTMENTSXTAB_DEPARTMENTS{L"DEPARTMENTSXTAB_DEPARTMENTS"};
    String FWAREGROUPSDEPARTMENTSXTAB_WAREGROUPS{L"WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS"};
};

// WareHallXTab: 2 columns, 1 relation.
class TWareHallXTabDef : public TTableDef {
public:
    explicit TWareHallXTabDef(bool AOwnsObjects);

    const String& FK_HallNumber() const { return FFK_HallNumber; }
    const String& FK_WareNumber() const { return FFK_WareNumber; }
    const String& CONFERENCEROOMS() const { return FCONFERENCEROOMS; }

private:
    String FFK_HallNumber{L"FK_HallNumber"};
    String FFK_WareNumber{L"FK_WareNumber"};
    String FCONFERENCEROOMS{L"CONFERENCEROOMS"};
};

// WarePrinterXtab: 2 columns, 1 lookup, 1 relation.
class TWarePrinterXtabDef : public TTableDef {
public:
    explicit TWarePrinterXtabDef(bool AOwnsObjects);

    const String& PrinterNumber() const { return FPrinterNumber; }
    const String& WareNumber() const { return FWareNumber; }
    const String& PRINTERS() const { return FPRINTERS; }
    const String& WAREPRINTERXTAB_WARE() const { return FWAREPRINTERXTAB_WARE; }

private:
    String FPrinterNumber{L"PrinterNumber"};
    String FWareNumber{L"WareNumber"};
    String FPRINTERS{L"PRINTERS"};
    String FWAREPRINTERXTAB_WARE{L"WAREPRINTERXTAB_WARE"};
};

// WareRoomTypeXTab: 2 columns.
class TWareRoomTypeXTabDef : public TTableDef {
public:
    explicit TWareRoomTypeXTabDef(bool AOwnsObjects);

    const String& FK_RoomTypeNumber() const { return FFK_RoomTypeNumber; }
    const String& FK_WareNumber() const { return FFK_WareNumber; }

private:
    String FFK_RoomTypeNumber{L"FK_RoomTypeNumber"};
    String FFK_WareNumber{L"FK_WareNumber"};
};

// WareRoomXTab: 2 columns.
class TWareRoomXTabDef : public TTableDef {
public:
    explicit TWareRoomXTabDef(bool AOwnsObjects);

    const String& FK_RoomNumber() const { return FFK_RoomNumber; }
    const String& FK_WareNumber() const { return FFK_WareNumber; }

private:
    String FFK_RoomNumber{L"FK_RoomNumber"};
    String FFK_WareNumber{L"FK_WareNumber"};
};

// wareweekdayxtab: 2 columns.
class TwareweekdayxtabDef : public TTableDef {
public:
    explicit TwareweekdayxtabDef(bool AOwnsObjects);

    const String& FK_WareNumber() const { return FFK_WareNumber; }
    const String& WeekDayNumber() const { return FWeekDayNumber; }

private:
    String FFK_WareNumber{L"FK_WareNumber"};
    String FWeekDayNumber{L"WeekDayNumber"};
};

// Yield: 27 columns, 6 relations.
class TYieldDef : public TTableDef {
public:
    explicit TYieldDef(bool AOwnsObjects);

    const String& ArrivalFriday() const { return FArrivalFriday; }
    const String& ArrivalMonday() const { return FArrivalMonday; }
    const String& ArrivalSaturday() const { return FArrivalSaturday; }
    const String& ArrivalSunday() const { return FArrivalSunday; }
    const String& ArrivalThursday() const { return FArrivalThursday; }
    const String& ArrivalTuesday() const { return FArrivalTuesday; }
    const String& ArrivalWednesday() const { return FArrivalWednesday; }
    const String& BedsNote() const { return FBedsNote; }
    const String& DaysBeforeArrival() const { return FDaysBeforeArrival; }
    const String& FilterColor() const { return FFilterColor; }
    const String& FilterName() const { return FFilterName; }
    const String& FilterType() const { return FFilterType; }
    const String& FilterTypeNumber() const { return FFilterTypeNumber; }
    const String& FontColor() const { return FFontColor; }
    const String& MatchDayColor() const { return FMatchDayColor; }
    const String& MaxDays() const { return FMaxDays; }
    const String& MaxRoomsAvail() const { return FMaxRoomsAvail; }
    const String& MinDays() const { return FMinDays; }
    const String& MinPricePerDay() const { return FMinPricePerDay; }
    const String& MinRoomsAvail() const { return FMinRoomsAvail; }
    const String& MinStayPrice() const { return FMinStayPrice; }
    const String& OverDrive() const { return FOverDrive; }
    const String& RateType() const { return FRateType; }
    const String& SalesNote() const { return FSalesNote; }
    const String& TimePeriod() const { return FTimePeriod; }
    const String& WholeWeeks() const { return FWholeWeeks; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& YIELDSUBTYPEINSALE1() const { return FYIELDSUBTYPEINSALE1; }
    const String& YieldOnlineRoomTypesXTab() const { return FYieldOnlineRoomTypesXTab; }
    const String& YieldPointOfSalesXtab() const { return FYieldPointOfSalesXtab; }
    const String& YieldProductTypeXtab() const { return FYieldProductTypeXtab; }
    const String& YieldRoomTypeXtab() const { return FYieldRoomTypeXtab; }
    const String& YieldSegmentXtab() const { return FYieldSegmentXtab; }

private:
    String FArrivalFriday{L"ArrivalFriday"};
    String FArrivalMonday{L"ArrivalMonday"};
    String FArrivalSaturday{L"ArrivalSaturday"};
    String FArrivalSunday{L"ArrivalSunday"};
    String FArrivalThursday{L"ArrivalThursday"};
    String FArrivalTuesday{L"ArrivalTuesday"};
    String FArrivalWednesday{L"ArrivalWednesday"};
    String FBedsNote{L"BedsNote"};
    String FDaysBeforeArrival{L"DaysBeforeArrival"};
    String FFilterColor{L"FilterColor"};
    String FFilterName{L"FilterName"};
    String FFilterType{L"FilterType"};
    String FFilterTypeNumber{L"FilterTypeNumber"};
    String FFontColor{L"FontColor"};
    String FMatchDayColor{L"MatchDayColor"};
    String FMaxDays{L"MaxDays"};
    String FMaxRoomsAvail{L"MaxRoomsAvail"};
    String FMinDays{L"MinDays"};
    String FMinPricePerDay{L"MinPricePerDay"};
    String FMinRoomsAvail{L"MinRoomsAvail"};
    String FMinStayPrice{L"MinStayPrice"};
    String FOverDrive{L"OverDrive"};
    String FRateType{L"RateType"};
    String FSalesNote{L"SalesNote"};
    String FTimePeriod{L"TimePeriod"};
    String FWholeWeeks{L"WholeWeeks"};
    String FYieldNumber{L"YieldNumber"};
    String FYIELDSUBTYPEINSALE1{L"YIELDSUBTYPEINSALE1"};
    String FYieldOnlineRoomTypesXTab{L"YieldOnlineRoomTypesXTab"};
    String FYieldPointOfSalesXtab{L"YieldPointOfSalesXtab"};
    String FYieldProductTypeXtab{L"YieldProductTypeXtab"};
    String FYieldRoomTypeXtab{L"YieldRoomTypeXtab"};
    String FYieldSegmentXtab{L"YieldSegmentXtab"};
};

// YieldOnlineBookTypeXTab: 4 columns.
class TYieldOnlineBookTypeXTabDef : public TTableDef {
public:
    explicit TYieldOnlineBookTypeXTabDef(bool AOwnsObjects);

    const String& FK_OnlineBookTypeNumber() const { return FFK_OnlineBookTypeNumber; }
    const String& FK_YieldNumber() const { return FFK_YieldNumber; }
    const String& MaxUnitsReservation() const { return FMaxUnitsReservation; }
    const String& MinAvailableUnits() const { return FMinAvailableUnits; }

private:
    String FFK_OnlineBookTypeNumber{L"FK_OnlineBookTypeNumber"};
    String FFK_YieldNumber{L"FK_YieldNumber"};
    String FMaxUnitsReservation{L"MaxUnitsReservation"};
    String FMinAvailableUnits{L"MinAvailableUnits"};
};

// YieldOnlineRoomMinimumPrice: 28 columns.
class TYieldOnlineRoomMinimumPriceDef : public TTableDef {
public:
    explicit TYieldOnlineRoomMinimumPriceDef(bool AOwnsObjects);

    const String& Adult1() const { return FAdult1; }
    const String& Adult2() const { return FAdult2; }
    const String& Adult3() const { return FAdult3; }
    const String& Adult4() const { return FAdult4; }
    const String& Adult5() const { return FAdult5; }
    const String& Adult6() const { return FAdult6; }
    const String& Adult7() const { return FAdult7; }
    const String& Adult8() const { return FAdult8; }
    const String& Adult9() const { return FAdult9; }
    const String& Child11() const { return FChild11; }
    const String& Child12() const { return FChild12; }
    const String& Child13() const { return FChild13; }
    const String& Child14() const { return FChild14; }
    const String& Child15() const { return FChild15; }
    const String& Child16() const { return FChild16; }
    const String& Child17() const { return FChild17; }
    const String& Child18() const { return FChild18; }
    const String& Child19() const { return FChild19; }
    const String& Child21() const { return FChild21; }
    const String& Child22() const { return FChild22; }
    const String& Child23() const { return FChild23; }
    const String& Child24() const { return FChild24; }
    const String& Child25() const { return FChild25; }
    const String& Child26() const { return FChild26; }
    const String& Child27() const { return FChild27; }
    const String& Child28() const { return FChild28; }
    const String& Child29() const { return FChild29; }
    const String& FK_Yield() const { return FFK_Yield; }

private:
    String FAdult1{L"Adult1"};
    String FAdult2{L"Adult2"};
    String FAdult3{L"Adult3"};
    String FAdult4{L"Adult4"};
    String FAdult5{L"Adult5"};
    String FAdult6{L"Adult6"};
    String FAdult7{L"Adult7"};
    String FAdult8{L"Adult8"};
    String FAdult9{L"Adult9"};
    String FChild11{L"Child11"};
    String FChild12{L"Child12"};
    String FChild13{L"Child13"};
    String FChild14{L"Child14"};
    String FChild15{L"Child15"};
    String FChild16{L"Child16"};
    String FChild17{L"Child17"};
    String FChild18{L"Child18"};
    String FChild19{L"Child19"};
    String FChild21{L"Child21"};
    String FChild22{L"Child22"};
    String FChild23{L"Child23"};
    String FChild24{L"Child24"};
    String FChild25{L"Child25"};
    String FChild26{L"Child26"};
    String FChild27{L"Child27"};
    String FChild28{L"Child28"};
    String FChild29{L"Child29"};
    String FFK_Yield{L"FK_Yield"};
};

// YieldOnlineRoomTypesXTab: 12 columns, 1 lookup, 1 relation.
class TYieldOnlineRoomTypesXTabDef : public TTableDef {
public:
    explicit TYieldOnlineRoomTypesXTabDef(bool AOwnsObjects);

    const String& MaxRooms() const { return FMaxRooms; }
    const String& OnlineRoomTypeNumber() const { return FOnlineRoomTypeNumber; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& YieldProductColor1() const { return FYieldProductColor1; }
    const String& YieldProductColor2() const { return FYieldProductColor2; }
    const String& YieldProductColor3() const { return FYieldProductColor3; }
    const String& YieldProductColor4() const { return FYieldProductColor4; }
    const String& YieldProductColor5() const { return FYieldProductColor5; }
    const String& YieldProductColor6() const { return FYieldProductColor6; }
    const String& YieldProductColor7() const { return FYieldProductColor7; }
    const String& YieldProductColor8() const { return FYieldProductColor8; }
    const String& YieldProductColor9() const { return FYieldProductColor9; }
    const String& ONLINEROOMTYPESXTAB_ONLINEROOMTYPES() const { return FONLINEROOMTYPESXTAB_ONLINEROOMTYPES; }
    const String& YIELDONLINEROOMTYPESXTAB_YIELD() const { return FYIELDONLINEROOMTYPESXTAB_YIELD; }

private:
    String FMaxRooms{L"MaxRooms"};
    String FOnlineRoomTypeNumber{L"OnlineRoomTypeNumber"};
    String FYieldNumber{L"YieldNumber"};
    String FYieldProductColor1{L"YieldProductColor1"};
    String FYieldProductColor2{L"YieldProductColor2"};
    String FYieldProductColor3{L"YieldProductColor3"};
    String FYieldProductColor4{L"YieldProductColor4"};
    String FYieldProductColor5{L"YieldProductColor5"};
    String FYieldProductColor6{L"YieldProductColor6"};
    String FYieldProductColor7{L"YieldProductColor7"};
    String FYieldProductColor8{L"YieldProductColor8"};
    String FYieldProductColor9{L"YieldProductColor9"};
    String FONLINEROOMTYPESXTAB_ONLINEROOMTYPES{L"ONLINEROOMTYPESXTAB_ONLINEROOMTYPES"};
    String FYIELDONLINEROOMTYPESXTAB_YIELD{L"YIELDONLINEROOMTYPESXTAB_YIELD"};
};

// YieldPointOfSalesXtab: 4 columns, 1 lookup, 1 relation.
class TYieldPointOfSalesXtabDef : public TTableDef {
public:
    explicit TYieldPointOfSalesXtabDef(bool AOwnsObjects);

    const String& AllocatedRooms() const { return FAllocatedRooms; }
    const String& POS() const { return FPOS; }
    const String& SalesPrice() const { return FSalesPrice; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& YIELDPOINTOFSALESXTAB_YIELD() const { return FYIELDPOINTOFSALESXTAB_YIELD; }
    const String& PosProductTypesXtab() const { return FPosProductTypesXtab; }

private:
    String FAllocatedRooms{L"AllocatedRooms"};
    String FPOS{L"POS"};
    String FSalesPrice{L"SalesPrice"};
    String FYieldNumber{L"YieldNumber"};
    String FYIELDPOINTOFSALESXTAB_YIELD{L"YIELDPOINTOFSALESXTAB_YIELD"};
    String FPosProductTypesXtab{L"PosProductTypesXtab"};
};

// YieldProductTypeXTab: 4 columns, 2 lookups.
class TYieldProductTypeXTabDef : public TTableDef {
public:
    explicit TYieldProductTypeXTabDef(bool AOwnsObjects);

    const String& AllocatedRooms() const { return FAllocatedRooms; }
    const String& ProductType() const { return FProductType; }
    const String& SalesPrice() const { return FSalesPrice; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& PRODUCTTYPES() const { return FPRODUCTTYPES; }
    const String& YIELDPRODUCTTYPEXTAB_YIELD() const { return FYIELDPRODUCTTYPEXTAB_YIELD; }

private:
    String FAllocatedRooms{L"AllocatedRooms"};
    String FProductType{L"ProductType"};
    String FSalesPrice{L"SalesPrice"};
    String FYieldNumber{L"YieldNumber"};
    String FPRODUCTTYPES{L"PRODUCTTYPES"};
    String FYIELDPRODUCTTYPEXTAB_YIELD{L"YIELDPRODUCTTYPEXTAB_YIELD"};
};

// YieldRoomTypeXtab: 5 columns, 3 lookups.
class TYieldRoomTypeXtabDef : public TTableDef {
public:
    explicit TYieldRoomTypeXtabDef(bool AOwnsObjects);

    const String& AllocatedRooms() const { return FAllocatedRooms; }
    const String& RoomType() const { return FRoomType; }
    const String& SalesPrice() const { return FSalesPrice; }
    const String& UpgradeRoomType() const { return FUpgradeRoomType; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& ROOMTYPES_ROOMTYPES() const { return FROOMTYPES_ROOMTYPES; }
    const String& ROOMTYPES() const { return FROOMTYPES; }
    const String& YIELDROOMTYPEXTAB_YIELD() const { return FYIELDROOMTYPEXTAB_YIELD; }

private:
    String FAllocatedRooms{L"AllocatedRooms"};
    String FRoomType{L"RoomType"};
    String FSalesPrice{L"SalesPrice"};
    String FUpgradeRoomType{L"UpgradeRoomType"};
    String FYieldNumber{L"YieldNumber"};
    String FROOMTYPES_ROOMTYPES{L"ROOMTYPES_ROOMTYPES"};
    String FROOMTYPES{L"ROOMTYPES"};
    String FYIELDROOMTYPEXTAB_YIELD{L"YIELDROOMTYPEXTAB_YIELD"};
};

// YieldSegmentXtab: 4 columns, 2 lookups, 1 relation.
class TYieldSegmentXtabDef : public TTableDef {
public:
    explicit TYieldSegmentXtabDef(bool AOwnsObjects);

    const String& AllocatedRooms() const { return FAllocatedRooms; }
    const String& SalesPrice() const { return FSalesPrice; }
    const String& Segment() const { return FSegment; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& SEGMENTS_SEGMENTS() const { return FSEGMENTS_SEGMENTS; }
    const String& YIELDSEGMENTXTAB_YIELD() const { return FYIELDSEGMENTXTAB_YIELD; }
    const String& SegmentProductTypesXtab() const { return FSegmentProductTypesXtab; }

private:
    String FAllocatedRooms{L"AllocatedRooms"};
    String FSalesPrice{L"SalesPrice"};
    String FSegment{L"Segment"};
    String FYieldNumber{L"YieldNumber"};
    String FSEGMENTS_SEGMENTS{L"SEGMENTS_SEGMENTS"};
    String FYIELDSEGMENTXTAB_YIELD{L"YIELDSEGMENTXTAB_YIELD"};
    String FSegmentProductTypesXtab{L"SegmentProductTypesXtab"};
};

// YieldSubTypeInsale: 61 columns, 1 relation.
class TYieldSubTypeInsaleDef : public TTableDef {
public:
    explicit TYieldSubTypeInsaleDef(bool AOwnsObjects);

    const String& Price1() const { return FPrice1; }
    const String& Price10() const { return FPrice10; }
    const String& Price11() const { return FPrice11; }
    const String& Price12() const { return FPrice12; }
    const String& Price13() const { return FPrice13; }
    const String& Price14() const { return FPrice14; }
    const String& Price15() const { return FPrice15; }
    const String& Price16() const { return FPrice16; }
    const String& Price17() const { return FPrice17; }
    const String& Price18() const { return FPrice18; }
    const String& Price19() const { return FPrice19; }
    const String& Price2() const { return FPrice2; }
    const String& Price20() const { return FPrice20; }
    const String& Price21() const { return FPrice21; }
    const String& Price22() const { return FPrice22; }
    const String& Price23() const { return FPrice23; }
    const String& Price24() const { return FPrice24; }
    const String& Price25() const { return FPrice25; }
    const String& Price26() const { return FPrice26; }
    const String& Price27() const { return FPrice27; }
    const String& Price28() const { return FPrice28; }
    const String& Price29() const { return FPrice29; }
    const String& Price3() const { return FPrice3; }
    const String& Price30() const { return FPrice30; }
    const String& Price4() const { return FPrice4; }
    const String& Price5() const { return FPrice5; }
    const String& Price6() const { return FPrice6; }
    const String& Price7() const { return FPrice7; }
    const String& Price8() const { return FPrice8; }
    const String& Price9() const { return FPrice9; }
    const String& TimePoint1() const { return FTimePoint1; }
    const String& TimePoint10() const { return FTimePoint10; }
    const String& TimePoint11() const { return FTimePoint11; }
    const String& TimePoint12() const { return FTimePoint12; }
    const String& TimePoint13() const { return FTimePoint13; }
    const String& TimePoint14() const { return FTimePoint14; }
    const String& TimePoint15() const { return FTimePoint15; }
    const String& TimePoint16() const { return FTimePoint16; }
    const String& TimePoint17() const { return FTimePoint17; }
    const String& TimePoint18() const { return FTimePoint18; }
    const String& TimePoint19() const { return FTimePoint19; }
    const String& TimePoint2() const { return FTimePoint2; }
    const String& TimePoint20() const { return FTimePoint20; }
    const String& TimePoint21() const { return FTimePoint21; }
    const String& TimePoint22() const { return FTimePoint22; }
    const String& TimePoint23() const { return FTimePoint23; }
    const String& TimePoint24() const { return FTimePoint24; }
    const String& TimePoint25() const { return FTimePoint25; }
    const String& TimePoint26() const { return FTimePoint26; }
    const String& TimePoint27() const { return FTimePoint27; }
    const String& TimePoint28() const { return FTimePoint28; }
    const String& TimePoint29() const { return FTimePoint29; }
    const String& TimePoint3() const { return FTimePoint3; }
    const String& TimePoint30() const { return FTimePoint30; }
    const String& TimePoint4() const { return FTimePoint4; }
    const String& TimePoint5() const { return FTimePoint5; }
    const String& TimePoint6() const { return FTimePoint6; }
    const String& TimePoint7() const { return FTimePoint7; }
    const String& TimePoint8() const { return FTimePoint8; }
    const String& TimePoint9() const { return FTimePoint9; }
    const String& YieldNumber() const { return FYieldNumber; }
    const String& Yield() const { return FYield; }

private:
    String FPrice1{L"Price1"};
    String FPrice10{L"Price10"};
    String FPrice11{L"Price11"};
    String FPrice12{L"Price12"};
    String FPrice13{L"Price13"};
    String FPrice14{L"Price14"};
    String FPrice15{L"Price15"};
    String FPrice16{L"Price16"};
    String FPrice17{L"Price17"};
    String FPrice18{L"Price18"};
    String FPrice19{L"Price19"};
    String FPrice2{L"Price2"};
    String FPrice20{L"Price20"};
    String FPrice21{L"Price21"};
    String FPrice22{L"Price22"};
    String FPrice23{L"Price23"};
    String FPrice24{L"Price24"};
    String FPrice25{L"Price25"};
    String FPrice26{L"Price26"};
    String FPrice27{L"Price27"};
    String FPrice28{L"Price28"};
    String FPrice29{L"Price29"};
    String FPrice3{L"Price3"};
    String FPrice30{L"Price30"};
    String FPrice4{L"Price4"};
    String FPrice5{L"Price5"};
    String FPrice6{L"Price6"};
    String FPrice7{L"Price7"};
    String FPrice8{L"Price8"};
    String FPrice9{L"Price9"};
    String FTimePoint1{L"TimePoint1"};
    String FTimePoint10{L"TimePoint10"};
    String FTimePoint11{L"TimePoint11"};
    String FTimePoint12{L"TimePoint12"};
    String FTimePoint13{L"TimePoint13"};
    String FTimePoint14{L"TimePoint14"};
    String FTimePoint15{L"TimePoint15"};
    String FTimePoint16{L"TimePoint16"};
    String FTimePoint17{L"TimePoint17"};
    String FTimePoint18{L"TimePoint18"};
    String FTimePoint19{L"TimePoint19"};
    String FTimePoint2{L"TimePoint2"};
    String FTimePoint20{L"TimePoint20"};
    String FTimePoint21{L"TimePoint21"};
    String FTimePoint22{L"TimePoint22"};
    String FTimePoint23{L"TimePoint23"};
    String FTimePoint24{L"TimePoint24"};
    String FTimePoint25{L"TimePoint25"};
    String FTimePoint26{L"TimePoint26"};
    String FTimePoint27{L"TimePoint27"};
    String FTimePoint28{L"TimePoint28"};
    String FTimePoint29{L"TimePoint29"};
    String FTimePoint3{L"TimePoint3"};
    String FTimePoint30{L"TimePoint30"};
    String FTimePoint4{L"TimePoint4"};
    String FTimePoint5{L"TimePoint5"};
    String FTimePoint6{L"TimePoint6"};
    String FTimePoint7{L"TimePoint7"};
    String FTimePoint8{L"TimePoint8"};
    String FTimePoint9{L"TimePoint9"};
    String FYieldNumber{L"YieldNumber"};
    String FYield{L"Yield"};
};

// ZipCodes: 4 columns, 1 lookup.
class TZipCodesDef : public TTableDef {
public:
    explicit TZipCodesDef(bool AOwnsObjects);

    const String& CityName() const { return FCityName; }
    const String& CountryNumber() const { return FCountryNumber; }
    const String& ZipCode() const { return FZipCode; }
    const String& ZipCodeNumber() const { return FZipCodeNumber; }
    const String& COUNTRIES() const { return FCOUNTRIES; }

private:
    String FCityName{L"CityName"};
    String FCountryNumber{L"CountryNumber"};
    String FZipCode{L"ZipCode"};
    String FZipCodeNumber{L"ZipCodeNumber"};
    String FCOUNTRIES{L"COUNTRIES"};
};

// The schema object: one definition per table, in the order of the table names compared in
// lower case; its list holds the same objects in the same order and owns them.
class TQuorvelDef : public TDatabaseDef {
public:
    TQuorvelDef();

    TAccountDailyDef* AccountDaily() const { return FAccountDaily; }
    TAccountDepartmentXtabDef* AccountDepartmentXtab() const { return FAccountDepartmentXtab; }
    TAccountGiftTokenTypeXTabDef* AccountGiftTokenTypeXTab() const { return FAccountGiftTokenTypeXTab; }
    TAccountGroupsDef* AccountGroups() const { return FAccountGroups; }
    TAccountsDef* Accounts() const { return FAccounts; }
    TAdditionalSalesFromTurnoverDef* AdditionalSalesFromTurnover() const { return FAdditionalSalesFromTurnover; }
    TAllocationProfileDef* AllocationProfile() const { return FAllocationProfile; }
    TAllotmentLinesDef* AllotmentLines() const { return FAllotmentLines; }
    TAllotmentPOSxtabDef* AllotmentPOSxtab() const { return FAllotmentPOSxtab; }
    TAllotmentsDef* Allotments() const { return FAllotments; }
    TAllotmentSegXTabDef* AllotmentSegXTab() const { return FAllotmentSegXTab; }
    TAreaFunctionsDef* AreaFunctions() const { return FAreaFunctions; }
    TArrangementLineDepartmentXTabDef* ArrangementLineDepartmentXTab() const { return FArrangementLineDepartmentXTab; }
    TArrangementLinesDef* ArrangementLines() const { return FArrangementLines; }
    TArrangementMenuXTabDef* ArrangementMenuXTab() const { return FArrangementMenuXTab; }
    TArrangementReservationConferenceLineXtabDef* ArrangementReservationConferenceLineXtab() const { return FArrangementReservationConferenceLineXtab; }
    TArrangementReservationsXtabDef* ArrangementReservationsXtab() const { return FArrangementReservationsXtab; }
    TArrangementRoomXtabDef* ArrangementRoomXtab() const { return FArrangementRoomXtab; }
    TAttachmentDef* Attachment() const { return FAttachment; }
    TAudit_Log_DataDef* Audit_Log_Data() const { return FAudit_Log_Data; }
    TAudit_Log_TransactionsDef* Audit_Log_Transactions() const { return FAudit_Log_Transactions; }
    TAvailabilityDef* Availability() const { return FAvailability; }
    TBillCardInfoDef* BillCardInfo() const { return FBillCardInfo; }
    TBillSortOrderDef* BillSortOrder() const { return FBillSortOrder; }
    TBillSortPeriodDef* BillSortPeriod() const { return FBillSortPeriod; }
    TBillSortTypesDef* BillSortTypes() const { return FBillSortTypes; }
    TBILLTYPESDef* BILLTYPES() const { return FBILLTYPES; }
    TBonusPointsManualDef* BonusPointsManual() const { return FBonusPointsManual; }
    TBudgetMonthDef* BudgetMonth() const { return FBudgetMonth; }
    TCalenderNotesDef* CalenderNotes() const { return FCalenderNotes; }
    TCampaignCodesDef* CampaignCodes() const { return FCampaignCodes; }
    TCampaignCodesDiscountDef* CampaignCodesDiscount() const { return FCampaignCodesDiscount; }
    TCampaignCodesHotelDef* CampaignCodesHotel() const { return FCampaignCodesHotel; }
    TCanceledBillNumbersDef* CanceledBillNumbers() const { return FCanceledBillNumbers; }
    TCancellationCodesDef* CancellationCodes() const { return FCancellationCodes; }
    TCardDef* Card() const { return FCard; }
    TCardTemplateDef* CardTemplate() const { return FCardTemplate; }
    TCardTypeDef* CardType() const { return FCardType; }
    TCardTypeTemplateXTabDef* CardTypeTemplateXTab() const { return FCardTypeTemplateXTab; }
    TCardTypeXTabDef* CardTypeXTab() const { return FCardTypeXTab; }
    TCarResJourneyListDef* CarResJourneyList() const { return FCarResJourneyList; }
    TCarResReservationXtabDef* CarResReservationXtab() const { return FCarResReservationXtab; }
    TCashBoxDef* CashBox() const { return FCashBox; }
    TCashBoxGrandTotalDef* CashBoxGrandTotal() const { return FCashBoxGrandTotal; }
    TCashBoxPersonelXTabDef* CashBoxPersonelXTab() const { return FCashBoxPersonelXTab; }
    TCategoryDef* Category() const { return FCategory; }
    TCategoryCollectionDef* CategoryCollection() const { return FCategoryCollection; }
    TCategoryCollectionCustomerXTabDef* CategoryCollectionCustomerXTab() const { return FCategoryCollectionCustomerXTab; }
    TCategoryCollectionXTabCustomerDef* CategoryCollectionXTabCustomer() const { return FCategoryCollectionXTabCustomer; }
    TCategoryGroupDef* CategoryGroup() const { return FCategoryGroup; }
    TCategoryGroupPersonnelXTabDef* CategoryGroupPersonnelXTab() const { return FCategoryGroupPersonnelXTab; }
    TCategoryGroupTypeDef* CategoryGroupType() const { return FCategoryGroupType; }
    TCategoryGroupXTabCustomerDef* CategoryGroupXTabCustomer() const { return FCategoryGroupXTabCustomer; }
    TCategoryXTabCategoryGroupDef* CategoryXTabCategoryGroup() const { return FCategoryXTabCategoryGroup; }
    TCategoryXTabCustomerDef* CategoryXTabCustomer() const { return FCategoryXTabCustomer; }
    TChainRoomTypesDef* ChainRoomTypes() const { return FChainRoomTypes; }
    TCheckItemDef* CheckItem() const { return FCheckItem; }
    TCleaningStationsDef* CleaningStations() const { return FCleaningStations; }
    TConferenceRoomsDef* ConferenceRooms() const { return FConferenceRooms; }
    TConferenceRoomsCategoryGroupXtabDef* ConferenceRoomsCategoryGroupXtab() const { return FConferenceRoomsCategoryGroupXtab; }
    TConferenceRoomsCategoryXtabDef* ConferenceRoomsCategoryXtab() const { return FConferenceRoomsCategoryXtab; }
    TConferenceroomSetupDef* ConferenceroomSetup() const { return FConferenceroomSetup; }
    TConferenceRoomSubTypeRoomsEXTabDef* ConferenceRoomSubTypeRoomsEXTab() const { return FConferenceRoomSubTypeRoomsEXTab; }
    TConferenceroomSubtypesDef* ConferenceroomSubtypes() const { return FConferenceroomSubtypes; }
    TConferenceroomsXTabDef* ConferenceroomsXTab() const { return FConferenceroomsXTab; }
    TConferenceroomTablesDef* ConferenceroomTables() const { return FConferenceroomTables; }
    TConferenceRoomTypesDef* ConferenceRoomTypes() const { return FConferenceRoomTypes; }
    TCountriesDef* Countries() const { return FCountries; }
    TCountriesISOcodeDef* CountriesISOcode() const { return FCountriesISOcode; }
    TCountryGroupsDef* CountryGroups() const { return FCountryGroups; }
    TCreditCardTypeDef* CreditCardType() const { return FCreditCardType; }
    TCreditCardTypeWareXTabDef* CreditCardTypeWareXTab() const { return FCreditCardTypeWareXTab; }
    TCurrencyDef* Currency() const { return FCurrency; }
    TCurrencyRateDef* CurrencyRate() const { return FCurrencyRate; }
    TCustomerDef* Customer() const { return FCustomer; }
    TCustomerAttachmentXTabDef* CustomerAttachmentXTab() const { return FCustomerAttachmentXTab; }
    TCustomerAttentionsDef* CustomerAttentions() const { return FCustomerAttentions; }
    TCustomerAttentionsXTabDef* CustomerAttentionsXTab() const { return FCustomerAttentionsXTab; }
    TCustomerAttentionTurnoverDef* CustomerAttentionTurnover() const { return FCustomerAttentionTurnover; }
    TCustomerCardXTabDef* CustomerCardXTab() const { return FCustomerCardXTab; }
    TCustomerFieldsPerHotelDef* CustomerFieldsPerHotel() const { return FCustomerFieldsPerHotel; }
    TCustomerGeographicDef* CustomerGeographic() const { return FCustomerGeographic; }
    TCustomerLinksDef* CustomerLinks() const { return FCustomerLinks; }
    TCustomerOrdreBookDef* CustomerOrdreBook() const { return FCustomerOrdreBook; }
    TCustomerOTADef* CustomerOTA() const { return FCustomerOTA; }
    TCustomerPayTVDef* CustomerPayTV() const { return FCustomerPayTV; }
    TCustomerProductCatGroupXtabDef* CustomerProductCatGroupXtab() const { return FCustomerProductCatGroupXtab; }
    TCustomerXTABFollowUPDef* CustomerXTABFollowUP() const { return FCustomerXTABFollowUP; }
    TDepartmentsDef* Departments() const { return FDepartments; }
    TErrorLogDef* ErrorLog() const { return FErrorLog; }
    TFolioBillXTabDef* FolioBillXTab() const { return FFolioBillXTab; }
    TFolioCardXTabDef* FolioCardXTab() const { return FFolioCardXTab; }
    TFolioRestResTableChairsXTabDef* FolioRestResTableChairsXTab() const { return FFolioRestResTableChairsXTab; }
    TFoliosDef* Folios() const { return FFolios; }
    TFollowUpDef* FollowUp() const { return FFollowUp; }
    TFollowupCategoryGroupXTabDef* FollowupCategoryGroupXTab() const { return FFollowupCategoryGroupXTab; }
    TFollowupCategoryXTabDef* FollowupCategoryXTab() const { return FFollowupCategoryXTab; }
    TFollowupDepartmentXtabDef* FollowupDepartmentXtab() const { return FFollowupDepartmentXtab; }
    TFollowupFollowupXTabDef* FollowupFollowupXTab() const { return FFollowupFollowupXTab; }
    TFollowupRoomsXtabDef* FollowupRoomsXtab() const { return FFollowupRoomsXtab; }
    TForecastDailyDef* ForecastDaily() const { return FForecastDaily; }
    TGeographicDef* Geographic() const { return FGeographic; }
    TGiftTokenDef* GiftToken() const { return FGiftToken; }
    TGiftTokenCardXtabDef* GiftTokenCardXtab() const { return FGiftTokenCardXtab; }
    TGiftTokenExpireDef* GiftTokenExpire() const { return FGiftTokenExpire; }
    TGiftTokenGiftTokenTypeXTabDef* GiftTokenGiftTokenTypeXTab() const { return FGiftTokenGiftTokenTypeXTab; }
    TGiftTokenTypeDef* GiftTokenType() const { return FGiftTokenType; }
    TGTB_HallDef* GTB_Hall() const { return FGTB_Hall; }
    TGTB_ImageDef* GTB_Image() const { return FGTB_Image; }
    TGTB_PlansDef* GTB_Plans() const { return FGTB_Plans; }
    TGTB_PlanSeatXTabDef* GTB_PlanSeatXTab() const { return FGTB_PlanSeatXTab; }
    TGTB_PlanTableXTabDef* GTB_PlanTableXTab() const { return FGTB_PlanTableXTab; }
    TGTB_TableDef* GTB_Table() const { return FGTB_Table; }
    TGTB_TableTemplateDef* GTB_TableTemplate() const { return FGTB_TableTemplate; }
    TGuestTypesDef* GuestTypes() const { return FGuestTypes; }
    THotelSetupDef* HotelSetup() const { return FHotelSetup; }
    THotelSetup_DefaultValuesDef* HotelSetup_DefaultValues() const { return FHotelSetup_DefaultValues; }
    THotelSetupLogDef* HotelSetupLog() const { return FHotelSetupLog; }
    THotelSetupValueDef* HotelSetupValue() const { return FHotelSetupValue; }
    THotelSetupValueXTabDef* HotelSetupValueXTab() const { return FHotelSetupValueXTab; }
    TIdentityFieldsDef* IdentityFields() const { return FIdentityFields; }
    TInetCustomerDef* InetCustomer() const { return FInetCustomer; }
    TInvoicesDef* Invoices() const { return FInvoices; }
    TKitchenNoteDef* KitchenNote() const { return FKitchenNote; }
    TKitchenStatementDef* KitchenStatement() const { return FKitchenStatement; }
    TLockedReservationsDef* LockedReservations() const { return FLockedReservations; }
    TLogQuorvelDef* LogQuorvel() const { return FLogQuorvel; }
    TMailscannerDef* Mailscanner() const { return FMailscanner; }
    TMenuWareXtabDef* MenuWareXtab() const { return FMenuWareXtab; }
    TMisbudgetDef* Misbudget() const { return FMisbudget; }
    TmistableDef* mistable() const { return Fmistable; }
    TNoteContentsDef* NoteContents() const { return FNoteContents; }
    TNoteHeadlineDef* NoteHeadline() const { return FNoteHeadline; }
    TNotesDef* Notes() const { return FNotes; }
    TObjectHotelXTabDef* ObjectHotelXTab() const { return FObjectHotelXTab; }
    TOnlineBookTypeDef* OnlineBookType() const { return FOnlineBookType; }
    TOnlineBookTypeHallXTabDef* OnlineBookTypeHallXTab() const { return FOnlineBookTypeHallXTab; }
    TOnlineBookTypeProductXTabDef* OnlineBookTypeProductXTab() const { return FOnlineBookTypeProductXTab; }
    TOnlineBookTypeWareXTabDef* OnlineBookTypeWareXTab() const { return FOnlineBookTypeWareXTab; }
    TOnlineBookTypeXTabDef* OnlineBookTypeXTab() const { return FOnlineBookTypeXTab; }
    TOnlineReservationStatusDef* OnlineReservationStatus() const { return FOnlineReservationStatus; }
    TOnlineRoomTypesDef* OnlineRoomTypes() const { return FOnlineRoomTypes; }
    TOnlineRoomTypesImagesXTabDef* OnlineRoomTypesImagesXTab() const { return FOnlineRoomTypesImagesXTab; }
    TOnlineRoomTypesTranslatedDef* OnlineRoomTypesTranslated() const { return FOnlineRoomTypesTranslated; }
    TOnlineWareDeliveryDef* OnlineWareDelivery() const { return FOnlineWareDelivery; }
    TOTARequestorDef* OTARequestor() const { return FOTARequestor; }
    TPacketDef* Packet() const { return FPacket; }
    TPacketCalculationDef* PacketCalculation() const { return FPacketCalculation; }
    TPacketItem_NewDef* PacketItem_New() const { return FPacketItem_New; }
    TPacketItem_NewDepartmentXTabDef* PacketItem_NewDepartmentXTab() const { return FPacketItem_NewDepartmentXTab; }
    TPacketItem_NewRoomTypeXTabDef* PacketItem_NewRoomTypeXTab() const { return FPacketItem_NewRoomTypeXTab; }
    TPaperTraySetupDef* PaperTraySetup() const { return FPaperTraySetup; }
    TPensionTypesDef* PensionTypes() const { return FPensionTypes; }
    TPersonalFollowUpXTabDef* PersonalFollowUpXTab() const { return FPersonalFollowUpXTab; }
    TPersonelDef* Personel() const { return FPersonel; }
    TPersonelAccessDef* PersonelAccess() const { return FPersonelAccess; }
    TPersonelDepartmentsXtabDef* PersonelDepartmentsXtab() const { return FPersonelDepartmentsXtab; }
    TPersonnelCalendarDef* PersonnelCalendar() const { return FPersonnelCalendar; }
    TPersonnelCardXTabDef* PersonnelCardXTab() const { return FPersonnelCardXTab; }
    TPersonnelLoginDef* PersonnelLogin() const { return FPersonnelLogin; }
    TPersonnelLogInfoDef* PersonnelLogInfo() const { return FPersonnelLogInfo; }
    TPointOfSalesDef* PointOfSales() const { return FPointOfSales; }
    TPosProductTypesXtabDef* PosProductTypesXtab() const { return FPosProductTypesXtab; }
    TPrintersDef* Printers() const { return FPrinters; }
    TPrinterSetupXTabDef* PrinterSetupXTab() const { return FPrinterSetupXTab; }
    TPrinterTypesDef* PrinterTypes() const { return FPrinterTypes; }
    TPrinterTypeTemplateXtabDef* PrinterTypeTemplateXtab() const { return FPrinterTypeTemplateXtab; }
    TProductDescriptionDef* ProductDescription() const { return FProductDescription; }
    TProductExtendedDef* ProductExtended() const { return FProductExtended; }
    TProductGroupDef* ProductGroup() const { return FProductGroup; }
    TProductPayTVDef* ProductPayTV() const { return FProductPayTV; }
    TProductPOSXtabDef* ProductPOSXtab() const { return FProductPOSXtab; }
    TProductPriceDef* ProductPrice() const { return FProductPrice; }
    TProductProductGroupXtabDef* ProductProductGroupXtab() const { return FProductProductGroupXtab; }
    TProductsDef* Products() const { return FProducts; }
    TProductsCategoryGroupXtabDef* ProductsCategoryGroupXtab() const { return FProductsCategoryGroupXtab; }
    TProductsCategoryXtabDef* ProductsCategoryXtab() const { return FProductsCategoryXtab; }
    TProductSegmentsXTabDef* ProductSegmentsXTab() const { return FProductSegmentsXTab; }
    TProductsImagesXTabDef* ProductsImagesXTab() const { return FProductsImagesXTab; }
    TProductsProductsXTabDef* ProductsProductsXTab() const { return FProductsProductsXTab; }
    TProductSubTypesDef* ProductSubTypes() const { return FProductSubTypes; }
    TProductTypesDef* ProductTypes() const { return FProductTypes; }
    TProductWareXtabDef* ProductWareXtab() const { return FProductWareXtab; }
    TProjectCodesDef* ProjectCodes() const { return FProjectCodes; }
    TPurposeCodesDef* PurposeCodes() const { return FPurposeCodes; }
    TRecentlyUsedObjectsDef* RecentlyUsedObjects() const { return FRecentlyUsedObjects; }
    TRecurringPatternDef* RecurringPattern() const { return FRecurringPattern; }
    TRecurringPatternSpecifiedDef* RecurringPatternSpecified() const { return FRecurringPatternSpecified; }
    TRecurringPatternWareXTabDef* RecurringPatternWareXTab() const { return FRecurringPatternWareXTab; }
    TRecurringRuleDef* RecurringRule() const { return FRecurringRule; }
    TRecurringRuleRecurringRuleXTabDef* RecurringRuleRecurringRuleXTab() const { return FRecurringRuleRecurringRuleXTab; }
    TReportAutomationDef* ReportAutomation() const { return FReportAutomation; }
    TReportAutomationCustomerXTabDef* ReportAutomationCustomerXTab() const { return FReportAutomationCustomerXTab; }
    TReportAutomationFTPSettingDef* ReportAutomationFTPSetting() const { return FReportAutomationFTPSetting; }
    TReportAutomationLogDef* ReportAutomationLog() const { return FReportAutomationLog; }
    TReservationAddressDef* ReservationAddress() const { return FReservationAddress; }
    TReservationAddressXTabDef* ReservationAddressXTab() const { return FReservationAddressXTab; }
    TReservationAttachmentXTabDef* ReservationAttachmentXTab() const { return FReservationAttachmentXTab; }
    TReservationCardXTabDef* ReservationCardXTab() const { return FReservationCardXTab; }
    TReservationCheckListDef* ReservationCheckList() const { return FReservationCheckList; }
    TReservationConferenceLineDef* ReservationConferenceLine() const { return FReservationConferenceLine; }
    TReservationFollowUpXTabDef* ReservationFollowUpXTab() const { return FReservationFollowUpXTab; }
    TReservationMainDef* ReservationMain() const { return FReservationMain; }
    TReservationMeetingXTabDef* ReservationMeetingXTab() const { return FReservationMeetingXTab; }
    TReservationNotesDef* ReservationNotes() const { return FReservationNotes; }
    TReservationReservationXtabDef* ReservationReservationXtab() const { return FReservationReservationXtab; }
    TReservationRoomlineDef* ReservationRoomline() const { return FReservationRoomline; }
    TReservationRoomLinePayTVDef* ReservationRoomLinePayTV() const { return FReservationRoomLinePayTV; }
    TReservationRoomLineXTabDef* ReservationRoomLineXTab() const { return FReservationRoomLineXTab; }
    TReservationsDef* Reservations() const { return FReservations; }
    TRestaurantReservationsDef* RestaurantReservations() const { return FRestaurantReservations; }
    TRestaurantTableChairsDef* RestaurantTableChairs() const { return FRestaurantTableChairs; }
    TRoomAllocationProfileXTabDef* RoomAllocationProfileXTab() const { return FRoomAllocationProfileXTab; }
    TRoomBookingStatusDef* RoomBookingStatus() const { return FRoomBookingStatus; }
    TRoomBookingStatusYieldDef* RoomBookingStatusYield() const { return FRoomBookingStatusYield; }
    TRoomMeterEXtDef* RoomMeterEXt() const { return FRoomMeterEXt; }
    TRoomMetersDef* RoomMeters() const { return FRoomMeters; }
    TRoomRoomSubTypeXTabDef* RoomRoomSubTypeXTab() const { return FRoomRoomSubTypeXTab; }
    TRoomsDef* Rooms() const { return FRooms; }
    TRoomsSideHouseDef* RoomsSideHouse() const { return FRoomsSideHouse; }
    TRoomSubTypesDef* RoomSubTypes() const { return FRoomSubTypes; }
    TRoomTypesDef* RoomTypes() const { return FRoomTypes; }
    TRoomXTabDef* RoomXTab() const { return FRoomXTab; }
    TRulesDef* Rules() const { return FRules; }
    TRulesSettingDef* RulesSetting() const { return FRulesSetting; }
    TSalesChannelExtraFieldsDef* SalesChannelExtraFields() const { return FSalesChannelExtraFields; }
    TScheduleDef* Schedule() const { return FSchedule; }
    TSeatingDef* Seating() const { return FSeating; }
    TSectorsDef* Sectors() const { return FSectors; }
    TSegmentPointOfSaleXTabDef* SegmentPointOfSaleXTab() const { return FSegmentPointOfSaleXTab; }
    TSegmentProductTypesXtabDef* SegmentProductTypesXtab() const { return FSegmentProductTypesXtab; }
    TSegmentsDef* Segments() const { return FSegments; }
    TSMSLogDef* SMSLog() const { return FSMSLog; }
    TSplitbillDef* Splitbill() const { return FSplitbill; }
    TSplitBillWaregroupXTabDef* SplitBillWaregroupXTab() const { return FSplitBillWaregroupXTab; }
    TStatisticLeadsDef* StatisticLeads() const { return FStatisticLeads; }
    TstockDef* stock() const { return Fstock; }
    TStockUnitDef* StockUnit() const { return FStockUnit; }
    TStockWareXTabDef* StockWareXTab() const { return FStockWareXTab; }
    TSummaryAccountsDef* SummaryAccounts() const { return FSummaryAccounts; }
    TSystemDef* System() const { return FSystem; }
    TTableTypeDepXtabDef* TableTypeDepXtab() const { return FTableTypeDepXtab; }
    TTemplatesDef* Templates() const { return FTemplates; }
    TTerminalsDef* Terminals() const { return FTerminals; }
    TTimeRegistrationDef* TimeRegistration() const { return FTimeRegistration; }
    TTitlesDef* Titles() const { return FTitles; }
    TTopWareListDef* TopWareList() const { return FTopWareList; }
    TTransactionDeleteNoteDef* TransactionDeleteNote() const { return FTransactionDeleteNote; }
    TTransactionKitchenStatementXTabDef* TransactionKitchenStatementXTab() const { return FTransactionKitchenStatementXTab; }
    TTransactionsDef* Transactions() const { return FTransactions; }
    TTransactionsRelationDef* TransactionsRelation() const { return FTransactionsRelation; }
    TTranslationDef* Translation() const { return FTranslation; }
    TTurnOverGroupsDef* TurnOverGroups() const { return FTurnOverGroups; }
    TTypeNoNameDef* TypeNoName() const { return FTypeNoName; }
    TUISettingDef* UISetting() const { return FUISetting; }
    TUniversalLogDef* UniversalLog() const { return FUniversalLog; }
    TVatValueDef* VatValue() const { return FVatValue; }
    TWareDef* Ware() const { return FWare; }
    TWareBillSortTypesXTabDef* WareBillSortTypesXTab() const { return FWareBillSortTypesXTab; }
    TWareDepartmentsXtabDef* WareDepartmentsXtab() const { return FWareDepartmentsXtab; }
    TWareGroupBillSortTypesXTabDef* WareGroupBillSortTypesXTab() const { return FWareGroupBillSortTypesXTab; }
    TWaregroupsDef* Waregroups() const { return FWaregroups; }
    TWareGroupsDepartmentsXtabDef* WareGroupsDepartmentsXtab() const { return FWareGroupsDepartmentsXtab; }
    TWareHallXTabDef* WareHallXTab() const { return FWareHallXTab; }
    TWarePrinterXtabDef* WarePrinterXtab() const { return FWarePrinterXtab; }
    TWareRoomTypeXTabDef* WareRoomTypeXTab() const { return FWareRoomTypeXTab; }
    TWareRoomXTabDef* WareRoomXTab() const { return FWareRoomXTab; }
    TwareweekdayxtabDef* wareweekdayxtab() const { return Fwareweekdayxtab; }
    TYieldDef* Yield() const { return FYield; }
    TYieldOnlineBookTypeXTabDef* YieldOnlineBookTypeXTab() const { return FYieldOnlineBookTypeXTab; }
    TYieldOnlineRoomMinimumPriceDef* YieldOnlineRoomMinimumPrice() const { return FYieldOnlineRoomMinimumPrice; }
    TYieldOnlineRoomTypesXTabDef* YieldOnlineRoomTypesXTab() const { return FYieldOnlineRoomTypesXTab; }
    TYieldPointOfSalesXtabDef* YieldPointOfSalesXtab() const { return FYieldPointOfSalesXtab; }
    TYieldProductTypeXTabDef* YieldProductTypeXTab() const { return FYieldProductTypeXTab; }
    TYieldRoomTypeXtabDef* YieldRoomTypeXtab() const { return FYieldRoomTypeXtab; }
    TYieldSegmentXtabDef* YieldSegmentXtab() const { return FYieldSegmentXtab; }
    TYieldSubTypeInsaleDef* YieldSubTypeInsale() const { return FYieldSubTypeInsale; }
    TZipCodesDef* ZipCodes() const { return FZipCodes; }

private:
    // Creates a definition and hands it to the list, which owns it from then on.
    template <class TDef> TDef* Adopt()
    {
        TDef* def = new TDef(true);
        Add(std::unique_ptr<TTableDef>(def));
        return def;
    }

    TAccountDailyDef* FAccountDaily = nullptr;
    TAccountDepartmentXtabDef* FAccountDepartmentXtab = nullptr;
    TAccountGiftTokenTypeXTabDef* FAccountGiftTokenTypeXTab = nullptr;
    TAccountGroupsDef* FAccountGroups = nullptr;
    TAccountsDef* FAccounts = nullptr;
    TAdditionalSalesFromTurnoverDef* FAdditionalSalesFromTurnover = nullptr;
    TAllocationProfileDef* FAllocationProfile = nullptr;
    TAllotmentLinesDef* FAllotmentLines = nullptr;
    TAllotmentPOSxtabDef* FAllotmentPOSxtab = nullptr;
    TAllotmentsDef* FAllotments = nullptr;
    TAllotmentSegXTabDef* FAllotmentSegXTab = nullptr;
    TAreaFunctionsDef* FAreaFunctions = nullptr;
    TArrangementLineDepartmentXTabDef* FArrangementLineDepartmentXTab = nullptr;
    TArrangementLinesDef* FArrangementLines = nullptr;
    TArrangementMenuXTabDef* FArrangementMenuXTab = nullptr;
    TArrangementReservationConferenceLineXtabDef* FArrangementReservationConferenceLineXtab = nullptr;
    TArrangementReservationsXtabDef* FArrangementReservationsXtab = nullptr;
    TArrangementRoomXtabDef* FArrangementRoomXtab = nullptr;
    TAttachmentDef* FAttachment = nullptr;
    TAudit_Log_DataDef* FAudit_Log_Data = nullptr;
    TAudit_Log_TransactionsDef* FAudit_Log_Transactions = nullptr;
    TAvailabilityDef* FAvailability = nullptr;
    TBillCardInfoDef* FBillCardInfo = nullptr;
    TBillSortOrderDef* FBillSortOrder = nullptr;
    TBillSortPeriodDef* FBillSortPeriod = nullptr;
    TBillSortTypesDef* FBillSortTypes = nullptr;
    TBILLTYPESDef* FBILLTYPES = nullptr;
    TBonusPointsManualDef* FBonusPointsManual = nullptr;
    TBudgetMonthDef* FBudgetMonth = nullptr;
    TCalenderNotesDef* FCalenderNotes = nullptr;
    TCampaignCodesDef* FCampaignCodes = nullptr;
    TCampaignCodesDiscountDef* FCampaignCodesDiscount = nullptr;
    TCampaignCodesHotelDef* FCampaignCodesHotel = nullptr;
    TCanceledBillNumbersDef* FCanceledBillNumbers = nullptr;
    TCancellationCodesDef* FCancellationCodes = nullptr;
    TCardDef* FCard = nullptr;
    TCardTemplateDef* FCardTemplate = nullptr;
    TCardTypeDef* FCardType = nullptr;
    TCardTypeTemplateXTabDef* FCardTypeTemplateXTab = nullptr;
    TCardTypeXTabDef* FCardTypeXTab = nullptr;
    TCarResJourneyListDef* FCarResJourneyList = nullptr;
    TCarResReservationXtabDef* FCarResReservationXtab = nullptr;
    TCashBoxDef* FCashBox = nullptr;
    TCashBoxGrandTotalDef* FCashBoxGrandTotal = nullptr;
    TCashBoxPersonelXTabDef* FCashBoxPersonelXTab = nullptr;
    TCategoryDef* FCategory = nullptr;
    TCategoryCollectionDef* FCategoryCollection = nullptr;
    TCategoryCollectionCustomerXTabDef* FCategoryCollectionCustomerXTab = nullptr;
    TCategoryCollectionXTabCustomerDef* FCategoryCollectionXTabCustomer = nullptr;
    TCategoryGroupDef* FCategoryGroup = nullptr;
    TCategoryGroupPersonnelXTabDef* FCategoryGroupPersonnelXTab = nullptr;
    TCategoryGroupTypeDef* FCategoryGroupType = nullptr;
    TCategoryGroupXTabCustomerDef* FCategoryGroupXTabCustomer = nullptr;
    TCategoryXTabCategoryGroupDef* FCategoryXTabCategoryGroup = nullptr;
    TCategoryXTabCustomerDef* FCategoryXTabCustomer = nullptr;
    TChainRoomTypesDef* FChainRoomTypes = nullptr;
    TCheckItemDef* FCheckItem = nullptr;
    TCleaningStationsDef* FCleaningStations = nullptr;
    TConferenceRoomsDef* FConferenceRooms = nullptr;
    TConferenceRoomsCategoryGroupXtabDef* FConferenceRoomsCategoryGroupXtab = nullptr;
    TConferenceRoomsCategoryXtabDef* FConferenceRoomsCategoryXtab = nullptr;
    TConferenceroomSetupDef* FConferenceroomSetup = nullptr;
    TConferenceRoomSubTypeRoomsEXTabDef* FConferenceRoomSubTypeRoomsEXTab = nullptr;
    TConferenceroomSubtypesDef* FConferenceroomSubtypes = nullptr;
    TConferenceroomsXTabDef* FConferenceroomsXTab = nullptr;
    TConferenceroomTablesDef* FConferenceroomTables = nullptr;
    TConferenceRoomTypesDef* FConferenceRoomTypes = nullptr;
    TCountriesDef* FCountries = nullptr;
    TCountriesISOcodeDef* FCountriesISOcode = nullptr;
    TCountryGroupsDef* FCountryGroups = nullptr;
    TCreditCardTypeDef* FCreditCardType = nullptr;
    TCreditCardTypeWareXTabDef* FCreditCardTypeWareXTab = nullptr;
    TCurrencyDef* FCurrency = nullptr;
    TCurrencyRateDef* FCurrencyRate = nullptr;
    TCustomerDef* FCustomer = nullptr;
    TCustomerAttachmentXTabDef* FCustomerAttachmentXTab = nullptr;
    TCustomerAttentionsDef* FCustomerAttentions = nullptr;
    TCustomerAttentionsXTabDef* FCustomerAttentionsXTab = nullptr;
    TCustomerAttentionTurnoverDef* FCustomerAttentionTurnover = nullptr;
    TCustomerCardXTabDef* FCustomerCardXTab = nullptr;
    TCustomerFieldsPerHotelDef* FCustomerFieldsPerHotel = nullptr;
    TCustomerGeographicDef* FCustomerGeographic = nullptr;
    TCustomerLinksDef* FCustomerLinks = nullptr;
    TCustomerOrdreBookDef* FCustomerOrdreBook = nullptr;
    TCustomerOTADef* FCustomerOTA = nullptr;
    TCustomerPayTVDef* FCustomerPayTV = nullptr;
    TCustomerProductCatGroupXtabDef* FCustomerProductCatGroupXtab = nullptr;
    TCustomerXTABFollowUPDef* FCustomerXTABFollowUP = nullptr;
    TDepartmentsDef* FDepartments = nullptr;
    TErrorLogDef* FErrorLog = nullptr;
    TFolioBillXTabDef* FFolioBillXTab = nullptr;
    TFolioCardXTabDef* FFolioCardXTab = nullptr;
    TFolioRestResTableChairsXTabDef* FFolioRestResTableChairsXTab = nullptr;
    TFoliosDef* FFolios = nullptr;
    TFollowUpDef* FFollowUp = nullptr;
    TFollowupCategoryGroupXTabDef* FFollowupCategoryGroupXTab = nullptr;
    TFollowupCategoryXTabDef* FFollowupCategoryXTab = nullptr;
    TFollowupDepartmentXtabDef* FFollowupDepartmentXtab = nullptr;
    TFollowupFollowupXTabDef* FFollowupFollowupXTab = nullptr;
    TFollowupRoomsXtabDef* FFollowupRoomsXtab = nullptr;
    TForecastDailyDef* FForecastDaily = nullptr;
    TGeographicDef* FGeographic = nullptr;
    TGiftTokenDef* FGiftToken = nullptr;
    TGiftTokenCardXtabDef* FGiftTokenCardXtab = nullptr;
    TGiftTokenExpireDef* FGiftTokenExpire = nullptr;
    TGiftTokenGiftTokenTypeXTabDef* FGiftTokenGiftTokenTypeXTab = nullptr;
    TGiftTokenTypeDef* FGiftTokenType = nullptr;
    TGTB_HallDef* FGTB_Hall = nullptr;
    TGTB_ImageDef* FGTB_Image = nullptr;
    TGTB_PlansDef* FGTB_Plans = nullptr;
    TGTB_PlanSeatXTabDef* FGTB_PlanSeatXTab = nullptr;
    TGTB_PlanTableXTabDef* FGTB_PlanTableXTab = nullptr;
    TGTB_TableDef* FGTB_Table = nullptr;
    TGTB_TableTemplateDef* FGTB_TableTemplate = nullptr;
    TGuestTypesDef* FGuestTypes = nullptr;
    THotelSetupDef* FHotelSetup = nullptr;
    THotelSetup_DefaultValuesDef* FHotelSetup_DefaultValues = nullptr;
    THotelSetupLogDef* FHotelSetupLog = nullptr;
    THotelSetupValueDef* FHotelSetupValue = nullptr;
    THotelSetupValueXTabDef* FHotelSetupValueXTab = nullptr;
    TIdentityFieldsDef* FIdentityFields = nullptr;
    TInetCustomerDef* FInetCustomer = nullptr;
    TInvoicesDef* FInvoices = nullptr;
    TKitchenNoteDef* FKitchenNote = nullptr;
    TKitchenStatementDef* FKitchenStatement = nullptr;
    TLockedReservationsDef* FLockedReservations = nullptr;
    TLogQuorvelDef* FLogQuorvel = nullptr;
    TMailscannerDef* FMailscanner = nullptr;
    TMenuWareXtabDef* FMenuWareXtab = nullptr;
    TMisbudgetDef* FMisbudget = nullptr;
    TmistableDef* Fmistable = nullptr;
    TNoteContentsDef* FNoteContents = nullptr;
    TNoteHeadlineDef* FNoteHeadline = nullptr;
    TNotesDef* FNotes = nullptr;
    TObjectHotelXTabDef* FObjectHotelXTab = nullptr;
    TOnlineBookTypeDef* FOnlineBookType = nullptr;
    TOnlineBookTypeHallXTabDef* FOnlineBookTypeHallXTab = nullptr;
    TOnlineBookTypeProductXTabDef* FOnlineBookTypeProductXTab = nullptr;
    TOnlineBookTypeWareXTabDef* FOnlineBookTypeWareXTab = nullptr;
    TOnlineBookTypeXTabDef* FOnlineBookTypeXTab = nullptr;
    TOnlineReservationStatusDef* FOnlineReservationStatus = nullptr;
    TOnlineRoomTypesDef* FOnlineRoomTypes = nullptr;
    TOnlineRoomTypesImagesXTabDef* FOnlineRoomTypesImagesXTab = nullptr;
    TOnlineRoomTypesTranslatedDef* FOnlineRoomTypesTranslated = nullptr;
    TOnlineWareDeliveryDef* FOnlineWareDelivery = nullptr;
    TOTARequestorDef* FOTARequestor = nullptr;
    TPacketDef* FPacket = nullptr;
    TPacketCalculationDef* FPacketCalculation = nullptr;
    TPacketItem_NewDef* FPacketItem_New = nullptr;
    TPacketItem_NewDepartmentXTabDef* FPacketItem_NewDepartmentXTab = nullptr;
    TPacketItem_NewRoomTypeXTabDef* FPacketItem_NewRoomTypeXTab = nullptr;
    TPaperTraySetupDef* FPaperTraySetup = nullptr;
    TPensionTypesDef* FPensionTypes = nullptr;
    TPersonalFollowUpXTabDef* FPersonalFollowUpXTab = nullptr;
    TPersonelDef* FPersonel = nullptr;
    TPersonelAccessDef* FPersonelAccess = nullptr;
    TPersonelDepartmentsXtabDef* FPersonelDepartmentsXtab = nullptr;
    TPersonnelCalendarDef* FPersonnelCalendar = nullptr;
    TPersonnelCardXTabDef* FPersonnelCardXTab = nullptr;
    TPersonnelLoginDef* FPersonnelLogin = nullptr;
    TPersonnelLogInfoDef* FPersonnelLogInfo = nullptr;
    TPointOfSalesDef* FPointOfSales = nullptr;
    TPosProductTypesXtabDef* FPosProductTypesXtab = nullptr;
    TPrintersDef* FPrinters = nullptr;
    TPrinterSetupXTabDef* FPrinterSetupXTab = nullptr;
    TPrinterTypesDef* FPrinterTypes = nullptr;
    TPrinterTypeTemplateXtabDef* FPrinterTypeTemplateXtab = nullptr;
    TProductDescriptionDef* FProductDescription = nullptr;
    TProductExtendedDef* FProductExtended = nullptr;
    TProductGroupDef* FProductGroup = nullptr;
    TProductPayTVDef* FProductPayTV = nullptr;
    TProductPOSXtabDef* FProductPOSXtab = nullptr;
    TProductPriceDef* FProductPrice = nullptr;
    TProductProductGroupXtabDef* FProductProductGroupXtab = nullptr;
    TProductsDef* FProducts = nullptr;
    TProductsCategoryGroupXtabDef* FProductsCategoryGroupXtab = nullptr;
    TProductsCategoryXtabDef* FProductsCategoryXtab = nullptr;
    TProductSegmentsXTabDef* FProductSegmentsXTab = nullptr;
    TProductsImagesXTabDef* FProductsImagesXTab = nullptr;
    TProductsProductsXTabDef* FProductsProductsXTab = nullptr;
    TProductSubTypesDef* FProductSubTypes = nullptr;
    TProductTypesDef* FProductTypes = nullptr;
    TProductWareXtabDef* FProductWareXtab = nullptr;
    TProjectCodesDef* FProjectCodes = nullptr;
    TPurposeCodesDef* FPurposeCodes = nullptr;
    TRecentlyUsedObjectsDef* FRecentlyUsedObjects = nullptr;
    TRecurringPatternDef* FRecurringPattern = nullptr;
    TRecurringPatternSpecifiedDef* FRecurringPatternSpecified = nullptr;
    TRecurringPatternWareXTabDef* FRecurringPatternWareXTab = nullptr;
    TRecurringRuleDef* FRecurringRule = nullptr;
    TRecurringRuleRecurringRuleXTabDef* FRecurringRuleRecurringRuleXTab = nullptr;
    TReportAutomationDef* FReportAutomation = nullptr;
    TReportAutomationCustomerXTabDef* FReportAutomationCustomerXTab = nullptr;
    TReportAutomationFTPSettingDef* FReportAutomationFTPSetting = nullptr;
    TReportAutomationLogDef* FReportAutomationLog = nullptr;
    TReservationAddressDef* FReservationAddress = nullptr;
    TReservationAddressXTabDef* FReservationAddressXTab = nullptr;
    TReservationAttachmentXTabDef* FReservationAttachmentXTab = nullptr;
    TReservationCardXTabDef* FReservationCardXTab = nullptr;
    TReservationCheckListDef* FReservationCheckList = nullptr;
    TReservationConferenceLineDef* FReservationConferenceLine = nullptr;
    TReservationFollowUpXTabDef* FReservationFollowUpXTab = nullptr;
    TReservationMainDef* FReservationMain = nullptr;
    TReservationMeetingXTabDef* FReservationMeetingXTab = nullptr;
    TReservationNotesDef* FReservationNotes = nullptr;
    TReservationReservationXtabDef* FReservationReservationXtab = nullptr;
    TReservationRoomlineDef* FReservationRoomline = nullptr;
    TReservationRoomLinePayTVDef* FReservationRoomLinePayTV = nullptr;
    TReservationRoomLineXTabDef* FReservationRoomLineXTab = nullptr;
    TReservationsDef* FReservations = nullptr;
    TRestaurantReservationsDef* FRestaurantReservations = nullptr;
    TRestaurantTableChairsDef* FRestaurantTableChairs = nullptr;
    TRoomAllocationProfileXTabDef* FRoomAllocationProfileXTab = nullptr;
    TRoomBookingStatusDef* FRoomBookingStatus = nullptr;
    TRoomBookingStatusYieldDef* FRoomBookingStatusYield = nullptr;
    TRoomMeterEXtDef* FRoomMeterEXt = nullptr;
    TRoomMetersDef* FRoomMeters = nullptr;
    TRoomRoomSubTypeXTabDef* FRoomRoomSubTypeXTab = nullptr;
    TRoomsDef* FRooms = nullptr;
    TRoomsSideHouseDef* FRoomsSideHouse = nullptr;
    TRoomSubTypesDef* FRoomSubTypes = nullptr;
    TRoomTypesDef* FRoomTypes = nullptr;
    TRoomXTabDef* FRoomXTab = nullptr;
    TRulesDef* FRules = nullptr;
    TRulesSettingDef* FRulesSetting = nullptr;
    TSalesChannelExtraFieldsDef* FSalesChannelExtraFields = nullptr;
    TScheduleDef* FSchedule = nullptr;
    TSeatingDef* FSeating = nullptr;
    TSectorsDef* FSectors = nullptr;
    TSegmentPointOfSaleXTabDef* FSegmentPointOfSaleXTab = nullptr;
    TSegmentProductTypesXtabDef* FSegmentProductTypesXtab = nullptr;
    TSegmentsDef* FSegments = nullptr;
    TSMSLogDef* FSMSLog = nullptr;
    TSplitbillDef* FSplitbill = nullptr;
    TSplitBillWaregroupXTabDef* FSplitBillWaregroupXTab = nullptr;
    TStatisticLeadsDef* FStatisticLeads = nullptr;
    TstockDef* Fstock = nullptr;
    TStockUnitDef* FStockUnit = nullptr;
    TStockWareXTabDef* FStockWareXTab = nullptr;
    TSummaryAccountsDef* FSummaryAccounts = nullptr;
    TSystemDef* FSystem = nullptr;
    TTableTypeDepXtabDef* FTableTypeDepXtab = nullptr;
    TTemplatesDef* FTemplates = nullptr;
    TTerminalsDef* FTerminals = nullptr;
    TTimeRegistrationDef* FTimeRegistration = nullptr;
    TTitlesDef* FTitles = nullptr;
    TTopWareListDef* FTopWareList = nullptr;
    TTransactionDeleteNoteDef* FTransactionDeleteNote = nullptr;
    TTransactionKitchenStatementXTabDef* FTransactionKitchenStatementXTab = nullptr;
    TTransactionsDef* FTransactions = nullptr;
    TTransactionsRelationDef* FTransactionsRelation = nullptr;
    TTranslationDef* FTranslation = nullptr;
    TTurnOverGroupsDef* FTurnOverGroups = nullptr;
    TTypeNoNameDef* FTypeNoName = nullptr;
    TUISettingDef* FUISetting = nullptr;
    TUniversalLogDef* FUniversalLog = nullptr;
    TVatValueDef* FVatValue = nullptr;
    TWareDef* FWare = nullptr;
    TWareBillSortTypesXTabDef* FWareBillSortTypesXTab = nullptr;
    TWareDepartmentsXtabDef* FWareDepartmentsXtab = nullptr;
    TWareGroupBillSortTypesXTabDef* FWareGroupBillSortTypesXTab = nullptr;
    TWaregroupsDef* FWaregroups = nullptr;
    TWareGroupsDepartmentsXtabDef* FWareGroupsDepartmentsXtab = nullptr;
    TWareHallXTabDef* FWareHallXTab = nullptr;
    TWarePrinterXtabDef* FWarePrinterXtab = nullptr;
    TWareRoomTypeXTabDef* FWareRoomTypeXTab = nullptr;
    TWareRoomXTabDef* FWareRoomXTab = nullptr;
    TwareweekdayxtabDef* Fwareweekdayxtab = nullptr;
    TYieldDef* FYield = nullptr;
    TYieldOnlineBookTypeXTabDef* FYieldOnlineBookTypeXTab = nullptr;
    TYieldOnlineRoomMinimumPriceDef* FYieldOnlineRoomMinimumPrice = nullptr;
    TYieldOnlineRoomTypesXTabDef* FYieldOnlineRoomTypesXTab = nullptr;
    TYieldPointOfSalesXtabDef* FYieldPointOfSalesXtab = nullptr;
    TYieldProductTypeXTabDef* FYieldProductTypeXTab = nullptr;
    TYieldRoomTypeXtabDef* FYieldRoomTypeXtab = nullptr;
    TYieldSegmentXtabDef* FYieldSegmentXtab = nullptr;
    TYieldSubTypeInsaleDef* FYieldSubTypeInsale = nullptr;
    TZipCodesDef* FZipCodes = nullptr;
};

// The one schema object, created by the module's start-up step and freed by its clean-up step.
extern TQuorvelDef* SchemaDef;
