#pragma once
// The framework's query classes for SQL Server, and how it recognises SQL Server errors.
#include "BaseX.h"
#include "SysUtils.h"

// SQL Server errors as the framework tells them apart, by their message text.
enum : int {
    sqlErrorOther = 0,
    sqlErrorLockTimeOut = 1222,
    sqlErrorDeadlock = 1205,
    sqlErrorConnectionLost = 1200,
    sqlErrorLoginFailed = 1201
};

// The code of an error message: the first of lock time-out, deadlock, lost connection and
// failed login whose fixed text (case counts) the message holds; sqlErrorOther for the rest.
int SQLErrorCode(const String& AMessage);

// A query for hand-written SQL on a connection state. When opening or closing fails for another
// reason than a lock request, a state other than the default state is asked to reconnect; the
// error is raised again in every case.
class TExtSQLQuery : public TBaseQuery {
public:
    using TBaseQuery::TBaseQuery;

    void SetActive(bool Value) override;
};

// The statement the server session ASPID ran last (its input buffer), read over a state of its
// own; empty when it cannot be read.
String GetLastSQL(int ASPID);
