/*
 * Turns a Variant into an int, catching failed conversions, and raises negative numbers to zero.
 */
#include "IntegerCL.h"

int TInteger::VarToIntDef(const Variant& AValue, int ADefaultValue)
{
    if (VarIsNull(AValue)) return ADefaultValue;
    try {
        return AValue.ToInteger();
    } catch (const std::exception&) {
        return ADefaultValue;
    }
}

int TInteger::NegAsZero(int AValue) { return AValue < 0 ? 0 : AValue; }
