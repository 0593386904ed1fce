#pragma once

#include "SysUtils.h"

#include <cstdint>

// Version record of a file's version resource (TWin32CL::GetFileVersion).
struct TVersionNumber {
    uint16_t V1 = 0;  // major
    uint16_t V2 = 0;  // minor
    uint16_t V3 = 0;  // release
    uint16_t V4 = 0;  // build
    String Comments;
    String SubVersionRevision;
};

// The states a room plan shows for a room and day.
enum TDot {
    dotFree,
    dotDeparture,
    dotTentative,
    dotWaitinglist,
    dotProvisional,
    dotDayroom,
    dotConfirmed,
    dotGuaranteed,
    dotInhouse,
    dotOutOfOrder,
    dotMarking,
    dotLinkedHall,
    dotOutOfHouse,
    dotMarkingOOO
};

// The programs of the suite; stored as their ordinal.
enum TProgramPart {
    ppMarketing,
    ppReception,
    ppCashier,
    ppImport,
    ppHotelSetup,
    ppManagement,
    ppAll,
    ppComponent,
    ppReports,
    ppInterface,
    ppSelector,
    ppWebUpdate,
    ppNightAudit,
    ppSQLMonitor,
    ppUnknown,
    ppPDA,
    ppNightAuditStub
};

// How an installation works with a central office; the value of the central booking setting,
// stored as its ordinal (0 to 7). Only cotMPMS makes per-hotel setting values count.
enum TCentralOfficeType {
    cotNone,
    cotChainQuery,
    cotChainDirect,
    cotCentralNoLink,
    cotCentralDirect,
    cotInternetCentral,
    cotInternetDirect,
    cotMPMS
};
// The type a stored value stands for: its low 8 bits, as the setting has always been read
// (263 is 0x107: cotMPMS); low bits beyond cotMPMS name no type (cotNone).
TCentralOfficeType CentralOfficeTypeOf(int AValue);

// The level of a user's access to a function; the value of PersonelAccess.Access.
enum TAccessLevel { alReadOnly, alReadWrite, alNoAccess };

// The number series of the suite, each with its series name in SystemKL's IdentityNames.
enum TIdentityType {
    idtAllotment,
    idtBill,
    idtCancellation,
    idtHall,
    idtHallTable,
    idtHallType,
    idtCustomer,
    idtFolio,
    idtGlobalTransaction,
    idtInvoice,
    idtPacket,
    idtPacketItem,
    idtStaff,
    idtProduct,
    idtProductWareLink,
    idtAddress,
    idtReservation,
    idtRoomline,
    idtRoom,
    idtSMSImport,
    idtYield,
    idtSideHouse,
    idtGiftCertificate,
    idtCashBoxReportPrint,
    idtCreditCard,
    idtCourseCertificate,
    idtCampaignCode,
    idtProjectCode,
    idtTextMessage,
    idtOTARequestor,
    idtNotes
};

// What kind of file an attachment holds; stored as its ordinal.
enum TFileGroup { fgNone, fgConfirmation, fgFile, fgFax, fgEmail, fgPrinted, fgFileLink, fgSignatureFile };

enum TSortOrder { sortNone, sortAscending, sortDescending };

// One column of a grid layout: where its value comes from, its dataset field and its looks.
struct TColumnProperty {
    String Field;  // a qualified column name, a "MemField_" name, or empty
    String FieldName;  // the dataset field
    String Caption;
    int32_t Width = -1;  // -1: the grid's own choice
    TSortOrder SortOrder = sortNone;
    bool LockedWidth = false;
    bool LookUp = false;
    String LookUpForreignKey;
};

// Options of TString::CompareStr.
enum TCompareOption { coCaseInsensitive, coRemoveInvalidChars, coByChar };
using TCompareOptionSet = TSet<TCompareOption>;

// The framework's own exception: its message always names the class and the method that raised it.
class EQuorvelException : public Exception {
public:
    // Message "<AClassName>.<ProcName>: <Msg>"; the three texts are taken as they stand.
    EQuorvelException(const String& AClassName, const String& ProcName, const String& Msg);

    // As above, with Msg as a format string filled with Args. Only Msg is read as a format:
    // the class and method names enter as plain text.
    static EQuorvelException CreateFmt(const String& AClassName, const String& ProcName, const String& Msg,
                                       std::initializer_list<TVarRec> Args);

    String ClassName() const override { return L"EQuorvelException"; }
};
