/*
 * Builds the message of EQuorvelException and turns a stored integer into a central office type.
 */
#include "SystemTL.h"

EQuorvelException::EQuorvelException(const String& AClassName, const String& ProcName, const String& Msg)
    : Exception(AClassName + L"." + ProcName + L": " + Msg)
{}

EQuorvelException EQuorvelException::CreateFmt(const String& AClassName, const String& ProcName, const String& Msg,
                                               std::initializer_list<TVarRec> Args)
{
    return EQuorvelException(AClassName, ProcName, Format(Msg, Args));
}

TCentralOfficeType CentralOfficeTypeOf(int AValue)
{
    // Masking also brings negative values into 0 to 255: -1 becomes 255, which yields cotNone.
    const int lowBits = AValue & 0xFF;
    return lowBits <= cotMPMS ? static_cast<TCentralOfficeType>(lowBits) : cotNone;
}
