#pragma once
// The query of table PersonnelLogInfo: which user works over which connection of which process.
#include "BasePersonnelLogInfoFX.h"

class TPersonnelLogInfoFX : public TBasePersonnelLogInfoFX {
public:
    using TBasePersonnelLogInfoFX::TBasePersonnelLogInfoFX;
};
