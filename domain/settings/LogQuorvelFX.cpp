/*
 * Inserts one line into the log table on the caller's state and answers with the identity of the
 * new row.
 */
#include "LogQuorvelFX.h"

int TLogQuorvelFX::Log(TXState* AState, TDateTime ADateTime, int AUserIDNumber, const String& AText)
{
    TLogQuorvelFX query(nullptr, AState);
    query.Insert();
    query.Properties()->SetDateStamp(ADateTime);
    query.Properties()->SetUserIdNumber(AUserIDNumber);
    query.Properties()->SetText(AText);
    query.ExecSQL();
    int identity = 0;
    query.GetIdentity(identity);
    return identity;
}
