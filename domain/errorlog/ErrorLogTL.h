#pragma once
// Where a stored crash report stands on its way to the maker's support; column State of table
// ErrorLog holds the ordinal.
#include "SysUtils.h"

enum TErrorLogState {
    eltNone,  // 0
    eltPending,  // 1: stored, not yet mailed
    eltSendt  // 2: mailed
};
using TErrorLogStateSet = TSet<TErrorLogState>;
