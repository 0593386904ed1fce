#pragma once
// The suite's general log of user actions.

#include "BaseLogQuorvelFX.h"

class TLogQuorvelFX : public TBaseLogQuorvelFX {
public:
    using TBaseLogQuorvelFX::TBaseLogQuorvelFX;

    // Inserts a log line on AState; its new LogNumber.
    static int Log(TXState* AState, TDateTime ADateTime, int AUserIDNumber, const String& AText);
};
