/*
 * A pure interface without data, through which callers connect, run SQL and control transactions
 * without knowing the class behind it; TDbState implements it but leaves most operations to its
 * descendants.
 */
#pragma once
// The operations of a database connection as the rest of the system sees them.
#include "DateUtils.h"
#include "SysUtils.h"

class TStrings;

class IDbConnection {
public:
    virtual ~IDbConnection() = default;

    virtual void SetConnected(bool Value) = 0;
    virtual bool GetConnected() const = 0;
    virtual void SetConnectString(const String& Value) = 0;
    virtual String GetConnectString() const = 0;
    virtual void SetParams(const TStrings* Value) = 0;
    virtual TStrings* GetParams() const = 0;
    virtual TDateTime GetServerDateTime() = 0;
    virtual String GetTitle() const = 0;
    virtual void Cancel() = 0;
    virtual void Commit() = 0;
    virtual void Reconnect() = 0;
    virtual void RollBack() = 0;
    virtual void BeginTrans() = 0;
    virtual int Execute(const String& SQL) = 0;
    virtual String GetDatabaseName() const = 0;
    virtual String GetServerName() const = 0;
    virtual bool InTransaction() const = 0;
    // The value -1 stands for a server that no longer answers, which is what TXState::IsAlive
    // tests.
    virtual int TransactionCount() = 0;
};
