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
    dotFree, dotDeparture, dotTentative, dotWaitinglist, dotProvisional, dotDayroom, dotConfirmed,
    dotGuaranteed, dotInhouse, dotOutOfOrder, dotMarking, dotLinkedHall, dotOutOfHouse, dotMarkingOOO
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
    static EQuorvelException CreateFmt(const String& AClassName, const String& ProcName,
                                       const String& Msg, std::initializer_list<TVarRec> Args);

    String ClassName() const override { return L"EQuorvelException"; }
};
