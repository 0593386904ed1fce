#pragma once
// The mirror of the built-in settings defaults in table HotelSetup_DefaultValues, which the
// settings model's search reads.

#include "BaseHotelSetup_DefaultValuesFX.h"

class THotelSetup_DefaultValuesFX : public TBaseHotelSetup_DefaultValuesFX {
public:
    // Named "HotelSetup_DefaultValues".
    explicit THotelSetup_DefaultValuesFX(TComponent* AOwner);
    THotelSetup_DefaultValuesFX(TComponent* AOwner, TXState* AState);

    // Brings the mirror in line with the built-in table (every member but the first: its
    // number, its name less "hs", its current default) on a state of its own, in one
    // transaction: when any row differs, every row is written anew. A failure rolls back and
    // is raised again.
    static void StoreDefaultValues();
};
