#pragma once
// The connection to a SQL Server through the driver library: parameters, the connection's
// open state, its one transaction, direct execution, and the datasets open on it.
#include <memory>
#include <vector>

#include "Classes.h"
#include "DriverApi.h"
#include "DriverLibrary.h"

enum TTransIsolationLevel { xilREADCOMMITTED, xilREPEATABLEREAD, xilDIRTYREAD, xilCUSTOM };

class TSQLConnection;
class TCustomSQLDataSet;

// An open transaction; commit and rollback through the connection free it.
class TDBXTransaction {
public:
    TTransIsolationLevel IsolationLevel() const { return FIsolationLevel; }
    TSQLConnection* Connection() const { return FConnection; }

private:
    friend class TSQLConnection;
    TDBXTransaction(TSQLConnection* connection, TTransIsolationLevel level)
        : FConnection(connection), FIsolationLevel(level)
    {}
    TSQLConnection* FConnection;
    TTransIsolationLevel FIsolationLevel;
};

class TSQLConnection : public TComponent {
public:
    explicit TSQLConnection(TComponent* owner);
    ~TSQLConnection() override;

    // name=value lines handed to the driver on connecting (HostName, Database, User_Name, ...).
    TStrings* Params() const { return FParams.get(); }
    const String& DriverName() const { return FDriverName; }
    void SetDriverName(const String& value) { FDriverName = value; }
    const String& GetDriverFunc() const { return FGetDriverFunc; }
    void SetGetDriverFunc(const String& value) { FGetDriverFunc = value; }
    const String& LibraryName() const { return FLibraryName; }
    void SetLibraryName(const String& value) { FLibraryName = value; }
    const String& VendorLib() const { return FVendorLib; }
    void SetVendorLib(const String& value) { FVendorLib = value; }
    // There is no login dialog: the flag is kept for callers that set it.
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool value) { FLoginPrompt = value; }
    const String& ConnectionName() const { return FConnectionName; }
    void SetConnectionName(const String& value) { FConnectionName = value; }

    bool Connected() const { return static_cast<bool>(FConnection); }
    void SetConnected(bool value);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    TDBXTransaction* BeginTransaction();  // read committed
    TDBXTransaction* BeginTransaction(TTransIsolationLevel level);
    void CommitFreeAndNil(TDBXTransaction*& transaction);
    void RollbackFreeAndNil(TDBXTransaction*& transaction);
    bool InTransaction() const { return FTransaction != nullptr; }

    // Runs a text without parameters; answers the rows it changed (0 when none is known).
    int ExecuteDirect(const String& sql);
    // Informational messages (PRINT and the like) of the connection's last execution.
    std::vector<String> Messages() const;

    int DataSetCount() const { return static_cast<int>(FDataSets.size()); }
    TCustomSQLDataSet* DataSets(int index) const;
    void CloseDataSets();

    // For datasets: the open driver connection (connecting first when needed), and the error
    // of the last failed call raised as EDBXError.
    dbxapi::IDbxConnection* Handle();
    [[noreturn]] void RaiseLastError() const;
    void RegisterDataSet(TCustomSQLDataSet* dataSet);
    void UnregisterDataSet(TCustomSQLDataSet* dataSet);

    TNotifyEvent AfterConnect, AfterDisconnect;

private:
    void Check(dbxapi::DbxResult result) const;
    void EndTransaction(TDBXTransaction*& transaction, bool commit);

    std::unique_ptr<TStringList> FParams;
    String FDriverName, FGetDriverFunc, FLibraryName, FVendorLib, FConnectionName;
    bool FLoginPrompt = true;
    std::unique_ptr<TDriverLibrary> FLibrary;
    TInterfacePtr<dbxapi::IDbxConnection> FConnection;  // released before its library
    std::unique_ptr<TDBXTransaction> FTransaction;
    std::vector<TCustomSQLDataSet*> FDataSets;
};
