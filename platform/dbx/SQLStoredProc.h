#pragma once
// A stored procedure: its parameters and their directions come from the server's catalog;
// it is executed or opened for the rows it returns.
#include "SQLDataSet.h"

class TSQLStoredProc : public TCustomSQLDataSet {
public:
    explicit TSQLStoredProc(TComponent* owner);
    ~TSQLStoredProc() override;

    const String& StoredProcName() const { return FStoredProcName; }
    // Changing the name unprepares the procedure and, when the connection is open, reads its
    // parameters from the catalog (else on first use).
    void SetStoredProcName(const String& name);
    const String& SchemaName() const { return FSchemaName; }
    void SetSchemaName(const String& name);
    // Executes; output parameters hold their values afterwards. Answers the rows changed.
    virtual int ExecProc();

protected:
    String CommandText() const override { return FStoredProcName; }
    String CommandSchema() const override { return FSchemaName; }
    bool CommandIsProcedure() const override { return true; }
    void PrepareStatement() override;

private:
    void ReadParams();

    String FStoredProcName;
    String FSchemaName;
    bool FParamsRead = false;
};
