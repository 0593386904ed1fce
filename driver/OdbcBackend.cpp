/*
 * Runs database sessions over ODBC: opening a connection, executing statements and procedure
 * calls, and copying rows and output values into cells. OdbcConnect yields a connection, the
 * connection creates commands, and a command either hands out a cursor over its first result set
 * or works through the results itself. A command and its cursor share one statement handle, and a
 * connection's commands and cursors report into its Diagnostics. Output parameters are read once
 * the results are used up, either at the end of Execute or through the cursor. Because the objects
 * hold plain references, a cursor must not outlive its command, nor a command its connection.
 */
#include "OdbcBackend.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "OdbcMapping.h"
#include "ServerTypes.h"

namespace driver {

using namespace dbxapi;

namespace {

// Owner of one ODBC handle.
class OdbcHandle {
public:
    OdbcHandle() = default;
    // Copying is barred because two owners would free the same handle twice.
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    ~OdbcHandle() { Reset(); }
    // Puts a new handle under this owner, freeing the one held before. On false no usable handle
    // is held, and ODBC leaves the reason on the parent, which is why callers read diagnostics
    // from the environment or connection.
    bool Allocate(SQLSMALLINT type, SQLHANDLE parent)
    {
        // Must run before type_ changes, since Reset frees the old handle under the type it was
        // allocated with.
        Reset();
        type_ = type;
        return SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_));
    }
    void Reset()
    {
        if (handle_) SQLFreeHandle(type_, handle_);
        // Cleared so that a second Reset, or the destructor after it, does not free the handle
        // again.
        handle_ = nullptr;
    }
    SQLHANDLE Get() const { return handle_; }
    SQLSMALLINT Type() const { return type_; }

private:
    SQLSMALLINT type_ = 0;
    SQLHANDLE handle_ = nullptr;
};

// SQL_NO_DATA counts as success here because SQLExecute returns it for a searched update or delete
// that touched no rows.
bool Ok(SQLRETURN rc) { return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA; }

// The text must be non-null and zero-terminated, and the cast relies on SQLWCHAR and wchar_t
// having the same size, as they do on Windows.
std::wstring Wide(const SQLWCHAR* text) { return reinterpret_cast<const wchar_t*>(text); }

struct DiagRecord {
    std::wstring State;
    int32_t Native = 0;
    std::wstring Text;
};

// Must run before another ODBC call on the same handle, because such a call discards the records
// of the previous one. Reading them does not, so the whole list can be walked.
std::vector<DiagRecord> ReadDiagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    std::vector<DiagRecord> records;
    // ODBC numbers diagnostic records from 1, and the first number without a record ends the loop.
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        // The text buffer is measured in characters, terminator included. A longer message is cut
        // to 1023 characters and reported as success with info, so the shortened record is still
        // kept.
        const SQLRETURN rc = SQLGetDiagRecW(type, handle, i, state, &native, text, 1024, &length);
        if (!SQL_SUCCEEDED(rc)) break;
        records.push_back({Wide(state), static_cast<int32_t>(native), Wide(text)});
    }
    return records;
}

// The handle's diagnostics: the kind of the first record that has one, the first native number,
// and each text once (a driver may give the same text under two states).
struct DiagSummary {
    ErrorKind Kind = ErrorKind::Other;
    int32_t Number = 0;
    std::wstring Text;
};

// Takes the kind mapping as a function because a failed connect and a failed call classify states
// differently. Three records with number 0 and text A, number 547 and text A, number 0 and text B
// give number 547 and the texts A and B on two lines.
DiagSummary Summarise(SQLSMALLINT type, SQLHANDLE handle, ErrorKind (*kindOf)(const std::wstring&))
{
    DiagSummary summary;
    std::vector<std::wstring> seen;
    for (const auto& record : ReadDiagnostics(type, handle)) {
        // Runs before the duplicate check below, so a record whose text is already known can still
        // supply the kind or the number.
        if (summary.Kind == ErrorKind::Other) summary.Kind = kindOf(record.State);
        if (summary.Number == 0) summary.Number = record.Native;
        if (std::find(seen.begin(), seen.end(), record.Text) != seen.end()) continue;
        seen.push_back(record.Text);
        if (!summary.Text.empty()) summary.Text += L"\r\n";
        summary.Text += record.Text;
    }
    return summary;
}

// Records the handle's diagnostics as the connection's error; answers DBX_ERROR.
DbxResult Fail(SQLSMALLINT type, SQLHANDLE handle, Diagnostics& diagnostics, const std::wstring& user,
               const wchar_t* fallback = L"ODBC call failed")
{
    DiagSummary summary = Summarise(type, handle, OdbcErrorKind);
    if (summary.Text.empty()) summary.Text = fallback;
    diagnostics.SetError(summary.Number, WithRecognisedText(summary.Kind, summary.Text, user));
    return DBX_ERROR;
}

// A connect that failed: as Fail, and the operator reads which server was tried.
void FailConnect(SQLHDBC dbc, Diagnostics& diagnostics, const ConnectParams& params)
{
    DiagSummary summary = Summarise(SQL_HANDLE_DBC, dbc, OdbcConnectErrorKind);
    const std::wstring server = L"Server " + params.HostName + L":";
    // With no diagnostic text the operator reads "Server X: no answer" for host X; otherwise the
    // driver's text follows the colon.
    summary.Text = summary.Text.empty() ? server + L" no answer" : server + L" " + summary.Text;
    diagnostics.SetError(summary.Number, WithRecognisedText(summary.Kind, summary.Text, params.UserName));
}

// Informational records of a call that succeeded with info (PRINT texts and the like).
void CollectMessages(SQLHANDLE statement, Diagnostics& diagnostics)
{
    for (const auto& record : ReadDiagnostics(SQL_HANDLE_STMT, statement))
        diagnostics.AddMessage(record.Native, record.Text);
}

// Reads one column of the current row into a cell by its delivered type.
SQLRETURN ReadCell(SQLHSTMT statement, SQLUSMALLINT column, int32_t valueType, Cell& cell)
{
    // The cell starts as a null of the wanted type. The binary and text loops below append to it,
    // so they build on what this call leaves.
    cell.SetNull(valueType);
    SQLLEN indicator = 0;
    SQLRETURN rc = SQL_SUCCESS;
    switch (valueType) {
        case DbxTypeBoolean:
        case DbxTypeInt16:
        case DbxTypeInt32:
        case DbxTypeInt64: {
            // ODBC converts the narrower integers and booleans to 64 bits, so one buffer serves
            // all four types. It starts at zero because ODBC does not write it for a null.
            SQLBIGINT v = 0;
            rc = SQLGetData(statement, column, SQL_C_SBIGINT, &v, sizeof v, &indicator);
            cell.Integer = v;
            break;
        }
        case DbxTypeDouble:
            rc = SQLGetData(statement, column, SQL_C_DOUBLE, &cell.Float, sizeof cell.Float, &indicator);
            break;
        case DbxTypeDate:
        case DbxTypeTime:
        case DbxTypeDateTime: {
            SQL_TIMESTAMP_STRUCT ts{};
            if (valueType == DbxTypeTime) {
                SQL_TIME_STRUCT t{};
                rc = SQLGetData(statement, column, SQL_C_TYPE_TIME, &t, sizeof t, &indicator);
                // A time of day has no date of its own, so it is placed on 30 December 1899 with
                // no fraction.
                ts = {1899, 12, 30, t.hour, t.minute, t.second, 0};
            } else {
                rc = SQLGetData(statement, column, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator);
            }
            // ODBC gives the fraction in nanoseconds and the cell keeps milliseconds, cutting off
            // the rest: 123456789 becomes 123.
            cell.TimeStamp = {static_cast<int16_t>(ts.year),
                              ts.month,
                              ts.day,
                              ts.hour,
                              ts.minute,
                              ts.second,
                              static_cast<uint32_t>(ts.fraction / 1000000)};
            break;
        }
        case DbxTypeBytes:
        case DbxTypeBlob: {
            char chunk[8192];
            // Reads the value piece by piece; ODBC returns success with info while more remains
            // and plain success with the last piece. A value of 20000 bytes arrives as 8192, 8192
            // and 3616.
            for (;;) {
                rc = SQLGetData(statement, column, SQL_C_BINARY, chunk, sizeof chunk, &indicator);
                if (!SQL_SUCCEEDED(rc) || indicator == SQL_NULL_DATA) break;
                // The indicator tells how much was left before this call, not how much was
                // delivered. At 20000 or SQL_NO_TOTAL the chunk is full, while at 3616 only that
                // many bytes are valid.
                const SQLLEN got =
                    (indicator == SQL_NO_TOTAL || indicator > SQLLEN(sizeof chunk)) ? sizeof chunk : indicator;
                cell.Bytes.append(chunk, got);
                if (rc == SQL_SUCCESS) break;
            }
            break;
        }
        default: {  // text of every kind, and Bcd and Currency as decimal text
            wchar_t chunk[4096];
            for (;;) {
                rc = SQLGetData(statement, column, SQL_C_WCHAR, chunk, sizeof chunk, &indicator);
                if (!SQL_SUCCEEDED(rc) || indicator == SQL_NULL_DATA) break;
                // ODBC ends each text piece with a terminator, so one character of the chunk is
                // never data: 8192 bytes hold 8190 bytes of text. A text of 5000 characters (10000
                // bytes) comes as 4095 characters and then, with the indicator at 1810, as 905.
                const SQLLEN room = sizeof chunk - sizeof(wchar_t);
                const SQLLEN got = (indicator == SQL_NO_TOTAL || indicator > room) ? room : indicator;
                cell.Text.append(chunk, got / sizeof(wchar_t));
                if (rc == SQL_SUCCESS) break;
            }
            // Currency was fetched as decimal text, and its integer form is derived only from a
            // complete, non-null value.
            if (valueType == DbxTypeCurrency && SQL_SUCCEEDED(rc) && indicator != SQL_NULL_DATA)
                ParseCurrency(cell.Text, cell.Integer);
            break;
        }
    }
    if (rc == SQL_NO_DATA) rc = SQL_SUCCESS;  // a long value read to its end
    // An empty string or empty binary value has indicator 0 and so stays distinct from null.
    cell.IsNull = indicator == SQL_NULL_DATA;
    return rc;
}

class OdbcConnection;

// Declared ahead because the cursor keeps a reference to its command; the cursor methods that use
// the command are defined after both classes.
class OdbcCommand;

// Walks the result set that Execute left open on the command's statement. The handle is borrowed
// and stays the command's to free, and executing or preparing the command again closes the result
// set under the cursor.
class OdbcCursor final : public BufferedCursor {
public:
    OdbcCursor(OdbcCommand& command, SQLHSTMT statement, std::vector<DbxColumn> columns)
        : BufferedCursor(std::move(columns)), command_(command), statement_(statement)
    {}

private:
    DbxResult FetchRow() override;
    DbxResult FinishResults() override;

    OdbcCommand& command_;
    SQLHSTMT statement_;
};

class OdbcConnection final : public DiagnosedConnection {
public:
    explicit OdbcConnection(ConnectParams params) : params_(std::move(params)) {}

    // Must succeed before any other method is used. Errors go to the caller's diagnostics rather
    // than to diagnostics_, because a connection that fails to open is never handed out.
    bool Open(Diagnostics& diagnostics)
    {
        if (!env_.Allocate(SQL_HANDLE_ENV, SQL_NULL_HANDLE)) {
            diagnostics.SetError(0, L"ODBC environment could not be created");
            return false;
        }
        // ODBC requires the version to be declared before a connection handle can be allocated on
        // the environment.
        SQLSetEnvAttr(env_.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        if (!dbc_.Allocate(SQL_HANDLE_DBC, env_.Get())) {
            Fail(SQL_HANDLE_ENV, env_.Get(), diagnostics, params_.UserName);
            return false;
        }
        std::wstring text = OdbcConnectionString(params_);
        const SQLRETURN rc = SQLDriverConnectW(dbc_.Get(), nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        // The connection string is wiped as soon as the driver has used it, on success and failure
        // alike. This is no ODBC call, so the diagnostics FailConnect reads are still there.
        SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
        if (!SQL_SUCCEEDED(rc)) {
            FailConnect(dbc_.Get(), diagnostics, params_);
            return false;
        }
        return true;
    }

    const std::wstring& User() const { return params_.UserName; }
    SQLHDBC Dbc() const { return dbc_.Get(); }

    DbxResult ExecuteDirect(const wchar_t* sql, int64_t* rowsAffected) override;
    DbxResult CreateCommand(IDbxCommand** command) override;
    DbxResult BeginTransaction(int32_t isolation) override
    {
        diagnostics_.Clear();
        // An isolation value other than dirty read or repeatable read runs as read committed.
        SQLULEN level = SQL_TXN_READ_COMMITTED;
        if (isolation == DbxDirtyRead)
            level = SQL_TXN_READ_UNCOMMITTED;
        else if (isolation == DbxRepeatableRead)
            level = SQL_TXN_REPEATABLE_READ;
        // The level is set before autocommit goes off, because ODBC does not let it change while a
        // transaction is open.
        SQLRETURN rc = SQLSetConnectAttrW(dbc_.Get(), SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(level), 0);
        if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
        // ODBC has no begin call: with autocommit off, the next statement opens the transaction,
        // which lasts until Commit or Rollback.
        rc = SQLSetConnectAttrW(dbc_.Get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
        if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
        return DBX_OK;
    }
    DbxResult Commit() override { return EndTransaction(SQL_COMMIT); }
    DbxResult Rollback() override { return EndTransaction(SQL_ROLLBACK); }
    DbxResult DescribeProcedure(const wchar_t* schema, const wchar_t* name, DbxProcParam* params, int32_t capacity,
                                int32_t* count) override;
    void Release() override
    {
        // ODBC refuses to free a connection handle that is still connected, so the disconnect
        // comes before the destructor of dbc_. The object deletes itself and must therefore live
        // on the heap and not be used afterwards.
        SQLDisconnect(dbc_.Get());
        delete this;
    }

private:
    DbxResult EndTransaction(SQLSMALLINT completion)
    {
        diagnostics_.Clear();
        const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_.Get(), completion);
        DbxResult result = DBX_OK;
        // The error is read before the autocommit call below, which would replace the diagnostics
        // on the same handle.
        if (!SQL_SUCCEEDED(rc)) result = Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
        SQLSetConnectAttrW(dbc_.Get(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
        return result;
    }

    ConnectParams params_;
    // Members are destroyed in reverse order, so with env_ declared first the connection handle is
    // freed before the environment it belongs to, as ODBC requires.
    OdbcHandle env_;
    OdbcHandle dbc_;
};

// A bound parameter and the buffer ODBC reads from or writes into.
struct BoundParam {
    int32_t Direction = DbxParamIn;
    int32_t ServerType = 0;
    int32_t Size = 0;
    Cell Value;
    std::vector<unsigned char> Buffer;
    SQLLEN Indicator = 0;
};

// One statement handle that can be prepared, given parameters and executed repeatedly. A non-empty
// procedure_ marks a procedure call, whose text is built from the parameter list; otherwise the
// SQL given to Prepare is used.
class OdbcCommand final : public BufferedCommand {
public:
    explicit OdbcCommand(OdbcConnection& connection) : connection_(connection) {}

    // Kept apart from the constructor so that a failed allocation can be reported. The other
    // methods need the handle it obtains.
    bool Open() { return statement_.Allocate(SQL_HANDLE_STMT, connection_.Dbc()); }

    DbxResult Prepare(const wchar_t* sql) override
    {
        connection_.Diag().Clear();
        if (!sql) return DBX_INVALID_ARGUMENT;
        // Without this, SetParams would replace the plain SQL with a call to the procedure
        // prepared earlier.
        procedure_.clear();
        return PrepareText(sql);
    }
    DbxResult PrepareProcedure(const wchar_t* schema, const wchar_t* name) override
    {
        connection_.Diag().Clear();
        if (!name || !*name) return DBX_INVALID_ARGUMENT;
        procedure_ = ProcedureName(schema, name);
        // Nothing is sent yet, because the number of markers depends on the parameters. SetParams
        // prepares the call, or Execute does when no parameters were set after this.
        prepared_ = false;
        return DBX_OK;
    }
    DbxResult SetParams(const DbxParam* params, int32_t count) override
    {
        if (count < 0 || (count > 0 && !params)) return DBX_INVALID_ARGUMENT;
        params_.clear();
        params_.resize(count);
        for (int32_t i = 0; i < count; ++i) {
            // A direction the caller does not know is treated as input.
            params_[i].Direction = params[i].Direction == DbxParamUnknown ? DbxParamIn : params[i].Direction;
            params_[i].ServerType = params[i].ServerType;
            params_[i].Size = params[i].Size;
            params_[i].Value = CellFromValue(params[i].Value);
        }
        // The call text holds one marker per parameter, so a new list means a new text. Plain SQL
        // carries its own markers and stays prepared.
        if (!procedure_.empty()) return PrepareText(CallText());
        return DBX_OK;
    }
    DbxResult Execute(IDbxCursor** cursor, int64_t* rowsAffected) override;
    void Release() override { delete this; }

    // Called when the cursor has passed its last row: the remaining results are consumed so that
    // output parameters arrive.
    void FinishResults()
    {
        SQLRETURN rc;
        while ((rc = SQLMoreResults(statement_.Get())) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
            if (rc == SQL_SUCCESS_WITH_INFO) CollectMessages(statement_.Get(), connection_.Diag());
        }
        // Closing the cursor leaves the parameter bindings and their buffers alone, so the outputs
        // can still be collected afterwards.
        SQLFreeStmt(statement_.Get(), SQL_CLOSE);
        CollectOutputs();
    }
    OdbcConnection& Connection() { return connection_; }

private:
    // Builds the ODBC call escape. For procedure p, a result followed by two parameters gives "{?
    // = call p(?,?)}", and no parameters give "{call p}". A result parameter is recognised only in
    // first place; anywhere else it becomes an ordinary marker.
    std::wstring CallText() const
    {
        std::wstring text = L"{";
        size_t first = 0;
        if (!params_.empty() && params_[0].Direction == DbxParamResult) {
            text += L"? = ";
            first = 1;
        }
        text += L"call " + procedure_;
        if (params_.size() > first) {
            text += L"(";
            for (size_t i = first; i < params_.size(); ++i) text += i == first ? L"?" : L",?";
            text += L")";
        }
        return text + L"}";
    }

    DbxResult PrepareText(const std::wstring& sql)
    {
        // An open cursor would make SQLPrepare fail, and the old bindings may point into buffers
        // that SetParams has already released.
        SQLFreeStmt(statement_.Get(), SQL_CLOSE);
        SQLFreeStmt(statement_.Get(), SQL_RESET_PARAMS);
        const SQLRETURN rc =
            SQLPrepareW(statement_.Get(), reinterpret_cast<SQLWCHAR*>(const_cast<wchar_t*>(sql.c_str())), SQL_NTS);
        prepared_ = SQL_SUCCEEDED(rc);
        if (!prepared_) return Fail(SQL_HANDLE_STMT, statement_.Get(), connection_.Diag(), connection_.User());
        return DBX_OK;
    }

    // Rebuilds the buffers and bindings from params_ on each Execute, so values written back by an
    // earlier run are not sent as input. It stops at the first parameter ODBC refuses.
    DbxResult Bind()
    {
        SQLFreeStmt(statement_.Get(), SQL_RESET_PARAMS);
        for (size_t i = 0; i < params_.size(); ++i) {
            BoundParam& p = params_[i];
            const Cell& v = p.Value;
            const bool output = p.Direction != DbxParamIn;
            OdbcBinding b =
                OdbcBindingFor(v.Type, static_cast<int32_t>(v.Text.size()), static_cast<int32_t>(v.Bytes.size()));
            SQLLEN capacity = 0;
            p.Buffer.clear();
            // Fills the parameter's buffer with the value and pads it with zeros up to room, which
            // is how an output gets more space than its input needs. The capacity passed to ODBC
            // follows the real buffer size.
            auto store = [&](const void* data, size_t size, size_t room) {
                p.Buffer.assign(std::max(size, room), 0);
                if (size) std::memcpy(p.Buffer.data(), data, size);
                capacity = static_cast<SQLLEN>(p.Buffer.size());
            };
            // Space in bytes for returned text: at least 4000 characters, or Size if larger, plus
            // a terminator. Size 50 gives 4001 * 2 = 8002 bytes and Size 6000 gives 12002. Pure
            // input needs no spare room.
            const size_t textRoom = output ? (std::max(p.Size, 4000) + 1) * sizeof(wchar_t) : 0;
            switch (b.CType) {
                case SQL_C_BIT: {
                    unsigned char x = v.Integer ? 1 : 0;
                    store(&x, 1, 1);
                    break;
                }
                case SQL_C_SSHORT: {
                    SQLSMALLINT x = static_cast<SQLSMALLINT>(v.Integer);
                    store(&x, sizeof x, sizeof x);
                    break;
                }
                case SQL_C_SLONG: {
                    SQLINTEGER x = static_cast<SQLINTEGER>(v.Integer);
                    store(&x, sizeof x, sizeof x);
                    break;
                }
                case SQL_C_SBIGINT: {
                    SQLBIGINT x = v.Integer;
                    store(&x, sizeof x, sizeof x);
                    break;
                }
                case SQL_C_DOUBLE: store(&v.Float, sizeof v.Float, sizeof v.Float); break;
                case SQL_C_TYPE_TIMESTAMP: {
                    // Milliseconds become the nanoseconds ODBC expects: 250 is sent as 250000000.
                    SQL_TIMESTAMP_STRUCT ts{v.TimeStamp.Year,
                                            v.TimeStamp.Month,
                                            v.TimeStamp.Day,
                                            v.TimeStamp.Hour,
                                            v.TimeStamp.Minute,
                                            v.TimeStamp.Second,
                                            v.TimeStamp.Millisecond * 1000000};
                    store(&ts, sizeof ts, sizeof ts);
                    break;
                }
                case SQL_C_BINARY: store(v.Bytes.data(), v.Bytes.size(), output ? std::max(p.Size, 8000) : 0); break;
                default: {
                    // Currency travels as decimal text in both directions; CollectOutputs parses
                    // it back.
                    const std::wstring text = v.Type == DbxTypeCurrency ? FormatCurrency(v.Integer) : v.Text;
                    store(text.c_str(), text.size() * sizeof(wchar_t), textRoom);
                    if (v.Type == DbxTypeCurrency) b.ColumnSize = 19;
                    break;
                }
            }
            // The declared size of returned text must cover what may come back, not just the value
            // sent. A binding of 3 characters with Size 50 is widened to 50.
            if (output && b.CType == SQL_C_WCHAR && b.ColumnSize < static_cast<SQLULEN>(std::max(p.Size, 1)))
                b.ColumnSize = std::max(p.Size, 1);
            // A value without a type still needs a C type and an SQL type to be bound, so it goes
            // as wide text of length 1.
            if (v.Type == DbxTypeNone) b = {SQL_C_WCHAR, SQL_WVARCHAR, 1, 0};
            // For text and binary the indicator is the length in bytes, so five characters give
            // 10. For fixed-size types ODBC ignores it on input unless it marks a null, hence the
            // 0.
            if (v.IsNull)
                p.Indicator = SQL_NULL_DATA;
            else if (b.CType == SQL_C_WCHAR)
                p.Indicator = static_cast<SQLLEN>(v.Type == DbxTypeCurrency ? FormatCurrency(v.Integer).size() * 2
                                                                            : v.Text.size() * 2);
            else if (b.CType == SQL_C_BINARY)
                p.Indicator = static_cast<SQLLEN>(v.Bytes.size());
            else
                p.Indicator = 0;
            // An empty text or binary value would leave no buffer to point at. Two zero bytes give
            // ODBC a real address, and they keep the size minus 2 in CollectOutputs from going
            // below zero.
            if (p.Buffer.empty()) store(nullptr, 0, 2);
            SQLSMALLINT io = SQL_PARAM_INPUT;
            if (p.Direction == DbxParamOut || p.Direction == DbxParamResult)
                io = SQL_PARAM_OUTPUT;
            else if (p.Direction == DbxParamInOut)
                io = SQL_PARAM_INPUT_OUTPUT;
            // ODBC counts parameters from 1. Only addresses are handed over here; the values are
            // read when SQLExecute runs.
            const SQLRETURN rc =
                SQLBindParameter(statement_.Get(), static_cast<SQLUSMALLINT>(i + 1), io, b.CType, b.SqlType,
                                 b.ColumnSize, b.DecimalDigits, p.Buffer.data(), capacity, &p.Indicator);
            if (!SQL_SUCCEEDED(rc))
                return Fail(SQL_HANDLE_STMT, statement_.Get(), connection_.Diag(), connection_.User());
        }
        return DBX_OK;
    }

    // Turns the bound buffers back into cells, position for position with params_, so inputs keep
    // their place and simply repeat the value sent. It is meaningful only once the results are
    // consumed, because outputs may arrive after the last of them.
    void CollectOutputs()
    {
        outputs_.assign(params_.size(), Cell{});
        for (size_t i = 0; i < params_.size(); ++i) {
            const BoundParam& p = params_[i];
            Cell& out = outputs_[i];
            out = p.Value;
            if (p.Direction == DbxParamIn) continue;
            out.IsNull = p.Indicator == SQL_NULL_DATA;
            if (out.IsNull) continue;
            const unsigned char* data = p.Buffer.data();
            // Must yield the same C type that Bind used, or the buffer is read in the wrong
            // layout. The sizes are passed as 0, so the C type has to depend on the value type
            // alone.
            switch (OdbcBindingFor(p.Value.Type, 0, 0).CType) {
                case SQL_C_BIT: out.Integer = data[0] ? 1 : 0; break;
                case SQL_C_SSHORT: out.Integer = *reinterpret_cast<const SQLSMALLINT*>(data); break;
                case SQL_C_SLONG: out.Integer = *reinterpret_cast<const SQLINTEGER*>(data); break;
                case SQL_C_SBIGINT: out.Integer = *reinterpret_cast<const SQLBIGINT*>(data); break;
                case SQL_C_DOUBLE: out.Float = *reinterpret_cast<const double*>(data); break;
                case SQL_C_TYPE_TIMESTAMP: {
                    const auto* ts = reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(data);
                    out.TimeStamp = {static_cast<int16_t>(ts->year),
                                     ts->month,
                                     ts->day,
                                     ts->hour,
                                     ts->minute,
                                     ts->second,
                                     static_cast<uint32_t>(ts->fraction / 1000000)};
                    break;
                }
                case SQL_C_BINARY:
                    // The indicator can exceed the buffer when the value was cut, so the length is
                    // limited to what the buffer holds.
                    out.Bytes.assign(reinterpret_cast<const char*>(data),
                                     std::min<size_t>(static_cast<size_t>(p.Indicator), p.Buffer.size()));
                    break;
                default: {
                    // Limits the length to the buffer less its terminator. With 8002 bytes and an
                    // indicator of 9000, 8000 bytes or 4000 characters are taken. The negative
                    // SQL_NO_TOTAL turns into a huge unsigned number and ends at the same limit.
                    const size_t chars =
                        std::min<size_t>(static_cast<size_t>(p.Indicator), p.Buffer.size() - 2) / sizeof(wchar_t);
                    out.Text.assign(reinterpret_cast<const wchar_t*>(data), chars);
                    if (p.Value.Type == DbxTypeCurrency) ParseCurrency(out.Text, out.Integer);
                    break;
                }
            }
        }
    }

    std::vector<DbxColumn> DescribeResult(SQLSMALLINT count)
    {
        std::vector<DbxColumn> columns(count);
        for (SQLSMALLINT c = 1; c <= count; ++c) {
            SQLWCHAR name[DbxNameCapacity] = {};
            SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            SQLDescribeColW(statement_.Get(), c, name, DbxNameCapacity, &nameLength, &sqlType, &size, &digits,
                            &nullable);
            SQLWCHAR typeName[128] = {};
            SQLSMALLINT typeLength = 0;
            // This call measures its buffer in bytes, unlike SQLDescribeColW above, which counts
            // characters. The type name goes to OdbcColumnTypes together with the numeric SQL
            // type.
            SQLColAttributeW(statement_.Get(), c, SQL_DESC_TYPE_NAME, typeName, sizeof typeName, &typeLength, nullptr);
            DbxColumn& column = columns[c - 1];
            CopyName(Wide(name), column.Name);
            OdbcColumnTypes(sqlType, Wide(typeName), size, column.ServerType, column.ValueType);
            // A length that does not fit a positive 32-bit number is reported as 0: 2147483647 is
            // kept, 2147483648 becomes 0.
            column.Size = size > 0x7fffffff ? 0 : static_cast<int32_t>(size);
            column.Precision = column.Size;
            column.Scale = digits;
            // A column whose nullability the driver does not know counts as nullable.
            column.Nullable = nullable != SQL_NO_NULLS;
        }
        return columns;
    }

    OdbcConnection& connection_;
    OdbcHandle statement_;
    std::wstring procedure_;
    bool prepared_ = false;
    std::vector<BoundParam> params_;
};

// Runs the command up to its first result set, which becomes the cursor, or to the end if there is
// none. An insert of 3 rows followed by a select sets rowsAffected to 3 and returns the cursor.
// Outputs then wait until that cursor has passed its last row.
DbxResult OdbcCommand::Execute(IDbxCursor** cursor, int64_t* rowsAffected)
{
    Diagnostics& diag = connection_.Diag();
    diag.Clear();
    if (cursor) *cursor = nullptr;
    // Minus one means that no count has been reported; each later statement with a count
    // overwrites the previous one.
    if (rowsAffected) *rowsAffected = -1;
    if (!prepared_) {
        // Neither SQL nor a procedure is in place, for example after a Prepare that failed.
        if (procedure_.empty()) return DBX_INVALID_ARGUMENT;
        if (PrepareText(CallText()) != DBX_OK) return DBX_ERROR;
    }
    // A result set left open by the previous run would make SQLExecute fail.
    SQLFreeStmt(statement_.Get(), SQL_CLOSE);
    if (Bind() != DBX_OK) return DBX_ERROR;
    SQLRETURN rc = SQLExecute(statement_.Get());
    if (!Ok(rc)) return Fail(SQL_HANDLE_STMT, statement_.Get(), diag, connection_.User());
    for (;;) {
        if (rc == SQL_SUCCESS_WITH_INFO) CollectMessages(statement_.Get(), diag);
        SQLSMALLINT columns = 0;
        if (rc != SQL_NO_DATA) SQLNumResultCols(statement_.Get(), &columns);
        if (columns > 0) {
            if (!cursor) {
                SQLCloseCursor(statement_.Get());
            } else {
                *cursor = new (std::nothrow) OdbcCursor(*this, statement_.Get(), DescribeResult(columns));
                // Returns with the statement still open, since the cursor fetches from it. The
                // remaining results are left to FinishResults.
                return *cursor ? DBX_OK : DBX_ERROR;
            }
        } else if (rc != SQL_NO_DATA) {
            SQLLEN count = -1;
            if (SQL_SUCCEEDED(SQLRowCount(statement_.Get(), &count)) && count >= 0 && rowsAffected)
                *rowsAffected = count;
        }
        rc = SQLMoreResults(statement_.Get());
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_STMT, statement_.Get(), diag, connection_.User());
    }
    SQLFreeStmt(statement_.Get(), SQL_CLOSE);
    CollectOutputs();
    return DBX_OK;
}

DbxResult OdbcCursor::FetchRow()
{
    const SQLRETURN rc = SQLFetch(statement_);
    if (rc == SQL_NO_DATA) return DBX_EOF;
    Diagnostics& diag = command_.Connection().Diag();
    if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_STMT, statement_, diag, command_.Connection().User());
    // Cells are filled from left to right, the order SQLGetData can rely on; column numbers start
    // at 1 while the vectors start at 0.
    for (size_t c = 0; c < columns_.size(); ++c) {
        const SQLRETURN got = ReadCell(statement_, static_cast<SQLUSMALLINT>(c + 1), columns_[c].ValueType, cells_[c]);
        if (!SQL_SUCCEEDED(got)) return Fail(SQL_HANDLE_STMT, statement_, diag, command_.Connection().User());
    }
    return DBX_OK;
}

DbxResult OdbcCursor::FinishResults()
{
    command_.FinishResults();
    return DBX_OK;
}

DbxResult OdbcConnection::ExecuteDirect(const wchar_t* sql, int64_t* rowsAffected)
{
    diagnostics_.Clear();
    if (rowsAffected) *rowsAffected = -1;
    if (!sql) return DBX_INVALID_ARGUMENT;
    // A handle of its own keeps this call apart from any command's statement, and every return
    // path frees it after Fail has read its diagnostics.
    OdbcHandle statement;
    if (!statement.Allocate(SQL_HANDLE_STMT, dbc_.Get())) return Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
    SQLRETURN rc = SQLExecDirectW(statement.Get(), reinterpret_cast<SQLWCHAR*>(const_cast<wchar_t*>(sql)), SQL_NTS);
    while (rc != SQL_NO_DATA) {
        if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_STMT, statement.Get(), diagnostics_, User());
        if (rc == SQL_SUCCESS_WITH_INFO) CollectMessages(statement.Get(), diagnostics_);
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement.Get(), &columns);
        // Rows of a result set are not fetched here; only statements without columns contribute a
        // count, and the last one wins.
        if (columns == 0) {
            SQLLEN count = -1;
            if (SQL_SUCCEEDED(SQLRowCount(statement.Get(), &count)) && count >= 0 && rowsAffected)
                *rowsAffected = count;
        }
        rc = SQLMoreResults(statement.Get());
    }
    return DBX_OK;
}

DbxResult OdbcConnection::CreateCommand(IDbxCommand** command)
{
    if (!command) return DBX_INVALID_ARGUMENT;
    *command = nullptr;
    diagnostics_.Clear();
    // Held by the unique pointer until Open succeeds, so a failed allocation of the statement also
    // deletes the command. After that the caller owns it and ends it with Release.
    std::unique_ptr<OdbcCommand> created(new (std::nothrow) OdbcCommand(*this));
    if (!created) return DBX_ERROR;
    if (!created->Open()) return Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
    *command = created.release();
    return DBX_OK;
}

// Fills at most capacity entries but counts every parameter, so a caller can ask for the number
// first. With 5 parameters and capacity 3, three are filled, count is 5 and the answer is
// DBX_BUFFER_TOO_SMALL.
DbxResult OdbcConnection::DescribeProcedure(const wchar_t* schema, const wchar_t* name, DbxProcParam* params,
                                            int32_t capacity, int32_t* count)
{
    diagnostics_.Clear();
    if (!name || !count) return DBX_INVALID_ARGUMENT;
    OdbcHandle statement;
    if (!statement.Allocate(SQL_HANDLE_STMT, dbc_.Get())) return Fail(SQL_HANDLE_DBC, dbc_.Get(), diagnostics_, User());
    // Copied because the ODBC function takes non-const pointers. A missing or empty schema is
    // passed as null, which leaves the search unrestricted by schema.
    std::wstring schemaText = schema ? schema : L"";
    std::wstring nameText = name;
    SQLRETURN rc = SQLProcedureColumnsW(statement.Get(), nullptr, 0,
                                        schemaText.empty() ? nullptr : reinterpret_cast<SQLWCHAR*>(schemaText.data()),
                                        SQL_NTS, reinterpret_cast<SQLWCHAR*>(nameText.data()), SQL_NTS, nullptr, 0);
    if (!SQL_SUCCEEDED(rc)) return Fail(SQL_HANDLE_STMT, statement.Get(), diagnostics_, User());
    int32_t n = 0;
    while (SQL_SUCCEEDED(rc = SQLFetch(statement.Get()))) {
        Cell columnName, typeName;
        Cell kind, size, digits;
        // The numbers are positions in the result set ODBC defines for SQLProcedureColumns: name,
        // kind, type name, size and decimal digits, read in ascending order.
        ReadCell(statement.Get(), 4, DbxTypeString, columnName);
        ReadCell(statement.Get(), 5, DbxTypeInt32, kind);
        ReadCell(statement.Get(), 7, DbxTypeString, typeName);
        ReadCell(statement.Get(), 8, DbxTypeInt32, size);
        ReadCell(statement.Get(), 10, DbxTypeInt32, digits);
        // The catalogue also lists columns of result sets the procedure returns. They are not
        // parameters and must not be counted.
        if (kind.Integer == SQL_RESULT_COL) continue;
        if (n < capacity && params) {
            DbxProcParam& p = params[n];
            p = DbxProcParam{};
            CopyName(columnName.Text, p.Name);
            switch (kind.Integer) {
                case SQL_PARAM_INPUT_OUTPUT: p.Direction = DbxParamInOut; break;
                case SQL_PARAM_OUTPUT: p.Direction = DbxParamOut; break;
                case SQL_RETURN_VALUE: p.Direction = DbxParamResult; break;
                default: p.Direction = DbxParamIn; break;
            }
            p.ServerType = ServerTypeOfName(typeName.Text);
            p.Size = static_cast<int32_t>(size.Integer);
            p.Precision = p.Size;
            p.Scale = static_cast<int32_t>(digits.Integer);
            p.ValueType = ValueTypeOfServerType(p.ServerType, p.Size);
        }
        ++n;
    }
    *count = n;
    return n > capacity ? DBX_BUFFER_TOO_SMALL : DBX_OK;
}

}  // namespace

IDbxConnection* OdbcConnect(const ConnectParams& params, Diagnostics& diagnostics)
{
    // If opening fails, the unique pointer deletes the connection and its handles are freed. No
    // disconnect is needed there, because the session was never established. On success the caller
    // takes ownership and ends it with Release.
    std::unique_ptr<OdbcConnection> connection(new (std::nothrow) OdbcConnection(params));
    if (!connection) return nullptr;
    if (!connection->Open(diagnostics)) return nullptr;
    return connection.release();
}

}  // namespace driver
