#pragma once
// Asks the server whether a stored procedure, or one of its parameters, exists.
#include "BaseX.h"
#include "SysUtils.h"

class TStoredProcCL {
public:
    // False for an empty name; only objects of type procedure count.
    static bool StoredProcExists(TXState* AState, const String& AStoredProcName);
    // AParameterName without its "@"; false when either name is empty.
    static bool CheckIfParameterExists(TXState* AState, const String& AStoredProcName, const String& AParameterName);
};
