#pragma once

#include "BaseCL.h"
#include "Variants.h"

// Integer conversions that never raise.
class TInteger : public TBaseCL {
public:
    // ADefaultValue for Null and for a value that does not convert to an integer.
    static int VarToIntDef(const Variant& AValue, int ADefaultValue);
    // 0 for a negative value, else the value.
    static int NegAsZero(int AValue);
};
