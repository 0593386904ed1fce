#pragma once
// The query over table ErrorLog: the crash handler appends its reports through it, and the
// mailing of reports lists the ones not mailed yet. The selects fill the select and where lists
// and leave the opening to the caller.
#include "BaseErrorLogFX.h"
#include "ErrorLogTL.h"

class TErrorLogFX : public TBaseErrorLogFX {
public:
    using TBaseErrorLogFX::TBaseErrorLogFX;

    // The rows whose State is in the set, without their blobs; an empty set selects no row.
    void SelectErrorLogs(TErrorLogStateSet AErrorLogState);
    // Closes the query and opens it on the count of reports not mailed yet.
    int GetNotMailedErrorLogCount();
    // The reports not mailed yet, oldest first, at most AMaxCount of them (all for 0 or less).
    void SelectNotMailedErrorLogs(int AMaxCount);

private:
    enum TNotMailedSelect { nmsCount, nmsRows };
    void SetupNotMailedErrorLogSQL(TNotMailedSelect ASelect, int AMaxCount);
    // The ordinals of the set's members, ascending, joined by ","; empty for the empty set.
    static String StateSetToCSV(TErrorLogStateSet AErrorLogState);
};
