#include "SystemTL.h"

EQuorvelException::EQuorvelException(const String& AClassName, const String& ProcName, const String& Msg)
    : Exception(AClassName + L"." + ProcName + L": " + Msg)
{}

EQuorvelException EQuorvelException::CreateFmt(const String& AClassName, const String& ProcName, const String& Msg,
                                               std::initializer_list<TVarRec> Args)
{
    return EQuorvelException(AClassName, ProcName, Format(Msg, Args));
}
