/*
 * Opens and closes one driver connection, keeps at most one transaction on it and tracks the
 * datasets that use it. The driver library is loaded on the first connect and kept across
 * disconnects. Handle connects on demand, so direct execution, transactions and datasets need no
 * Open beforehand. Datasets register themselves in a list of plain pointers that owns nothing;
 * closing the connection closes their cursors and commands first, because these live on it.
 */
#include "SQLConnection.h"

#include <algorithm>

#include "SQLDataSet.h"

TSQLConnection::TSQLConnection(TComponent* owner) : TComponent(owner), FParams(std::make_unique<TStringList>()) {}

TSQLConnection::~TSQLConnection()
{
    Close();
    // SetSQLConnection(nullptr) takes the dataset out of FDataSets, so the loop walks a copy to
    // keep its iterators valid.
    for (TCustomSQLDataSet* ds : std::vector<TCustomSQLDataSet*>(FDataSets)) ds->SetSQLConnection(nullptr);
}

void TSQLConnection::SetConnected(bool value)
{
    if (value == Connected()) return;
    if (!value) {
        // Cursors and commands have to go before the connection that made them. FTransaction is
        // only the local record, so resetting it sends neither a commit nor a rollback.
        CloseDataSets();
        FTransaction.reset();
        FConnection.Reset();
        if (AfterDisconnect) AfterDisconnect(this);
        return;
    }
    if (!FLibrary) FLibrary = std::make_unique<TDriverLibrary>(FLibraryName, FGetDriverFunc, FVendorLib);
    std::vector<String> names, values;
    for (int i = 0; i < FParams->Count(); ++i) {
        names.push_back(FParams->Names(i));
        values.push_back(FParams->ValueFromIndex(i));
    }
    // The pointers are taken only now that names and values are complete, since a growing vector
    // moves its strings and would leave earlier pointers dangling.
    std::vector<const wchar_t*> namePtrs, valuePtrs;
    for (size_t i = 0; i < names.size(); ++i) {
        // An entry without a name is dropped from both arrays, which keeps names and values paired
        // by index.
        if (names[i].empty()) continue;
        namePtrs.push_back(names[i].c_str());
        valuePtrs.push_back(values[i].c_str());
    }
    dbxapi::IDbxDriver* driver = FLibrary->Driver();
    if (driver->Connect(namePtrs.data(), valuePtrs.data(), static_cast<int32_t>(namePtrs.size()), FConnection.Put()) !=
        dbxapi::DBX_OK) {
        FConnection.Detach();  // a refused connection hands out nothing to release
        int32_t number = 0;
        const String text =
            ReadDriverText([&](wchar_t* b, int32_t c, int32_t* l) { return driver->GetError(&number, b, c, l); });
        throw EDBXError(text, number);
    }
    if (AfterConnect) AfterConnect(this);
}

dbxapi::IDbxConnection* TSQLConnection::Handle()
{
    Open();
    return FConnection.Get();
}

// Raises in every case: with no connection there is no driver to ask, so the error carries number
// 0 and the fixed text.
void TSQLConnection::RaiseLastError() const
{
    int32_t number = 0;
    String text = L"The connection is closed";
    if (FConnection)
        text =
            ReadDriverText([&](wchar_t* b, int32_t c, int32_t* l) { return FConnection->GetError(&number, b, c, l); });
    throw EDBXError(text, number);
}

void TSQLConnection::Check(dbxapi::DbxResult result) const
{
    if (result != dbxapi::DBX_OK) RaiseLastError();
}

TDBXTransaction* TSQLConnection::BeginTransaction() { return BeginTransaction(xilREADCOMMITTED); }

TDBXTransaction* TSQLConnection::BeginTransaction(TTransIsolationLevel level)
{
    if (FTransaction) throw EDatabaseError(L"A transaction is already active on this connection");
    // Handle connects when the connection is closed, so beginning a transaction can also open it.
    dbxapi::IDbxConnection* connection = Handle();
    // Levels not tested below, xilCUSTOM among them, run as read committed.
    int32_t isolation = dbxapi::DbxReadCommitted;
    if (level == xilDIRTYREAD)
        isolation = dbxapi::DbxDirtyRead;
    else if (level == xilREPEATABLEREAD)
        isolation = dbxapi::DbxRepeatableRead;
    Check(connection->BeginTransaction(isolation));
    FTransaction.reset(new TDBXTransaction(this, level));
    return FTransaction.get();
}

void TSQLConnection::EndTransaction(TDBXTransaction*& transaction, bool commit)
{
    // Ending sets the caller's pointer to null, so a second commit or rollback through the same
    // variable stops here.
    if (!transaction || transaction != FTransaction.get())
        throw EDatabaseError(L"The transaction does not belong to this connection or has ended");
    // The transaction ends on the server in either case; a failure is raised after it is freed.
    const dbxapi::DbxResult result = commit ? FConnection->Commit() : FConnection->Rollback();
    FTransaction.reset();
    transaction = nullptr;
    Check(result);
}

void TSQLConnection::CommitFreeAndNil(TDBXTransaction*& transaction) { EndTransaction(transaction, true); }

void TSQLConnection::RollbackFreeAndNil(TDBXTransaction*& transaction) { EndTransaction(transaction, false); }

int TSQLConnection::ExecuteDirect(const String& sql)
{
    int64_t rows = -1;
    Check(Handle()->ExecuteDirect(sql.c_str(), &rows));
    return rows < 0 ? 0 : static_cast<int>(rows);
}

std::vector<String> TSQLConnection::Messages() const
{
    std::vector<String> messages;
    if (!FConnection) return messages;
    for (int32_t i = 0; i < FConnection->MessageCount(); ++i)
        messages.push_back(ReadDriverText(
            [&](wchar_t* b, int32_t c, int32_t* l) { return FConnection->ReadMessage(i, nullptr, b, c, l); }));
    return messages;
}

TCustomSQLDataSet* TSQLConnection::DataSets(int index) const
{
    if (index < 0 || index >= DataSetCount()) throw EListError(Format(L"List index out of bounds (%d)", {index}));
    return FDataSets[index];
}

void TSQLConnection::CloseDataSets()
{
    // Walks a copy, so the loop stays valid if a dataset leaves the list while it is being closed.
    for (TCustomSQLDataSet* ds : std::vector<TCustomSQLDataSet*>(FDataSets)) {
        ds->Close();
        // Close releases only a command that opening had prepared; one prepared explicitly needs
        // this call.
        ds->SetPrepared(false);
    }
}

void TSQLConnection::RegisterDataSet(TCustomSQLDataSet* dataSet)
{
    if (std::find(FDataSets.begin(), FDataSets.end(), dataSet) == FDataSets.end()) FDataSets.push_back(dataSet);
}

void TSQLConnection::UnregisterDataSet(TCustomSQLDataSet* dataSet)
{
    FDataSets.erase(std::remove(FDataSets.begin(), FDataSets.end(), dataSet), FDataSets.end());
}
