/*
 * Puts the driver's connection, command and cursor on top of a database engine that serves a
 * folder. EmbeddedConnect opens a session and gives it to a connection. A command turns its SQL
 * text or procedure call into one batch, Advance steps through that batch item by item, and a
 * cursor reads the rows of a result set met on the way. The batches share the connection's one
 * session and its one Diagnostics, so a connection must outlive its commands, and a command its
 * cursor. After the cursor's last row the rest of the batch still has to run, because output
 * parameters and late errors come behind the rows.
 */
#include "EmbeddedBackend.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "RemoteSession.h"
#include "Server.h"
#include "ServerLauncher.h"
#include "ServerTypes.h"
#include "SysUtils.h"

namespace driver {

using namespace dbxapi;

namespace {

bool IsFolder(const std::wstring& folder)
{
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit among them, so a missing path
    // would pass as a folder without the first test.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ComputerName()
{
    // Zeroed beforehand, so that a failing call leaves an empty name rather than stray characters.
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(name, &size);
    return StringToUtf8(name);
}

// The name of the host process, not of this library: a null module handle means the program's own
// executable. Folder and last extension are cut off, so "C:\Tools\My.App.exe" gives "My.App".
std::string ProgramName()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name.erase(0, slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return StringToUtf8(name);
}

// The switch has no default, so a type id without a case can be reported by the compiler; at run
// time it ends as DbxSqlUnknown, which ColumnOf delivers as a string.
int32_t ServerTypeOf(engine::TypeId id)
{
    using engine::TypeId;
    switch (id) {
        case TypeId::Bit: return DbxSqlBit;
        case TypeId::TinyInt: return DbxSqlTinyInt;
        case TypeId::SmallInt: return DbxSqlSmallInt;
        case TypeId::Int: return DbxSqlInt;
        case TypeId::BigInt: return DbxSqlBigInt;
        case TypeId::Decimal: return DbxSqlDecimal;
        case TypeId::Numeric: return DbxSqlNumeric;
        case TypeId::Money: return DbxSqlMoney;
        case TypeId::SmallMoney: return DbxSqlSmallMoney;
        case TypeId::Float: return DbxSqlFloat;
        case TypeId::Real: return DbxSqlReal;
        case TypeId::DateTime: return DbxSqlDateTime;
        case TypeId::SmallDateTime: return DbxSqlSmallDateTime;
        case TypeId::Char: return DbxSqlChar;
        case TypeId::VarChar: return DbxSqlVarChar;
        case TypeId::NChar: return DbxSqlNChar;
        case TypeId::NVarChar: return DbxSqlNVarChar;
        case TypeId::Text: return DbxSqlText;
        case TypeId::NText: return DbxSqlNText;
        case TypeId::Binary: return DbxSqlBinary;
        case TypeId::VarBinary: return DbxSqlVarBinary;
        case TypeId::Image: return DbxSqlImage;
        case TypeId::UniqueIdentifier: return DbxSqlUniqueIdentifier;
        case TypeId::Unknown: break;
    }
    return DbxSqlUnknown;
}

// Translates the engine's column description into the one handed to callers. The ValueType chosen
// here later decides in FillCell which field of a cell gets the value, so both have to agree on
// every type. A negative engine size is answered as 0, and the value type is then replaced by one
// for long data.
DbxColumn ColumnOf(const engine::ColumnInfo& info)
{
    DbxColumn column{};
    CopyName(Utf8ToString(info.name), column.Name);
    column.ServerType = ServerTypeOf(info.type.id);
    column.Size = info.type.size < 0 ? 0 : info.type.size;
    column.Precision = info.type.precision;
    column.Scale = info.type.scale;
    column.Nullable = info.nullable ? 1 : 0;
    // An expression the engine could not type comes as text.
    column.ValueType =
        column.ServerType == DbxSqlUnknown ? DbxTypeString : ValueTypeOfServerType(column.ServerType, column.Size);
    if (info.type.size < 0) column.ValueType = column.ServerType == DbxSqlImage ? DbxTypeBlob : DbxTypeMemo;
    return column;
}

// The digits of text[at, at + count) as a number; false when one is no digit.
bool ReadDigits(const std::string& text, size_t at, size_t count, unsigned& value)
{
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // A character below '0' wraps round to a huge unsigned number, so the single comparison
        // with 9 rejects characters on both sides of the digits. The range must lie inside the
        // text; nothing here checks it.
        const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    return true;
}

// The engine stores dates as "yyyy-mm-dd hh:nn:ss.zzz": that form is read by position, every
// other one by the engine's parser.
bool ReadStoredTimeStamp(const std::string& text, DbxTimeStamp& ts)
{
    // The length is tested first, which makes the fixed positions below valid. In "2024-03-05
    // 14:07:09.250" the year starts at 0, the month at 5, the day at 8, the hour at 11, the minute
    // at 14, the second at 17 and the milliseconds at 20.
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.')
        return false;
    unsigned year, month, day, hour, minute, second, millisecond;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second) ||
        !ReadDigits(text, 20, 3, millisecond))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return false;
    // Stored only after all parts have passed, so a refused text leaves ts as it was and the
    // caller can turn to the other parser.
    ts = {static_cast<int16_t>(year),   static_cast<uint16_t>(month),  static_cast<uint16_t>(day),
          static_cast<uint16_t>(hour),  static_cast<uint16_t>(minute), static_cast<uint16_t>(second),
          static_cast<uint32_t>(millisecond)};
    return true;
}

// Written in place: a time stamp handed back through the stack is read again as a whole before
// its parts have been stored, which stalls every row.
void ReadTimeStamp(const std::string& text, DbxTimeStamp& ts)
{
    if (ReadStoredTimeStamp(text, ts)) return;
    // A text that neither reader accepts leaves an all-zero time stamp.
    ts = {};
    if (auto parts = engine::ParseDateTimeText(text)) {
        ts = {static_cast<int16_t>(parts->year),        static_cast<uint16_t>(parts->month),
              static_cast<uint16_t>(parts->day),        static_cast<uint16_t>(parts->hour),
              static_cast<uint16_t>(parts->minute),     static_cast<uint16_t>(parts->second),
              static_cast<uint32_t>(parts->millisecond)};
    }
}

// An amount times 10,000, rounded half away from zero as llround does, without its library call
// on every value of a money column. Beyond 9.2e18 (and for NaN) llround answers as before.
int64_t ScaledAmount(double amount)
{
    const double scaled = amount * 10000.0;
    // Written as a negated "less than" so that NaN, for which every such comparison is false,
    // takes this way too. The limit lies just below the largest int64_t, about 9.22e18; casting a
    // double beyond that range would be undefined.
    if (!(std::fabs(scaled) < 9.2e18)) return std::llround(scaled);
    auto whole = static_cast<int64_t>(scaled);  // towards zero
    // The cast dropped the fraction, and its sign tells which way to round. 0.03125 scales to
    // 312.5, so whole is 312, rest is 0.5 and the answer is 313; -0.03125 gives -313 in the same
    // way.
    const double rest = scaled - static_cast<double>(whole);  // exact
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

// UTF-8 onto the end of a cell's text, in its buffer.
void AppendUtf8(const std::string& text, std::wstring& out)
{
    if (text.empty()) return;
    // Most texts are plain ASCII: widened in place in one pass (appending the narrow range would
    // build a temporary wide string first), and only a text beyond ASCII goes through the code page.
    const size_t start = out.size();
    out.resize(start + text.size());
    wchar_t* target = out.data() + start;
    // Collects the bits of all bytes, so one test after the loop tells whether any byte was 0x80
    // or higher, without a branch for each character.
    unsigned char seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        seen |= c;
        target[i] = c;
    }
    if (seen < 0x80) return;
    const int length = static_cast<int>(text.size());
    // The first call only counts the UTF-16 units. There are never more of them than bytes, so the
    // resize below shrinks the text and the second call overwrites what the loop widened wrongly.
    // The two bytes C3 A9 give seen = EB and n = 1, leaving one character where two had been
    // written. What stood before start is kept.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    out.resize(start + static_cast<size_t>(n));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data() + start, n);
}

bool IsAscii(const std::string& text)
{
    // The same test by collected bits as in AppendUtf8; an empty text counts as ASCII.
    unsigned char seen = 0;
    for (const char c : text) seen |= static_cast<unsigned char>(c);
    return seen < 0x80;
}

// An engine value as a cell of the column's delivered type. With borrow, a text of ASCII
// characters stays in the engine's row (the cell points at it) and is widened only when read.
void FillCell(const engine::Value& value, const DbxColumn& column, Cell& cell, bool borrow = false)
{
    // Has to come first: it sets the type even for a null value and removes what the previous row
    // left in the cell, a borrowed pointer included. The paths below fill only the field that
    // belongs to their type.
    cell.SetNull(column.ValueType);
    if (value.IsNull()) return;
    cell.IsNull = false;
    switch (column.ValueType) {
        case DbxTypeBoolean:
        case DbxTypeInt16:
        case DbxTypeInt32:
        case DbxTypeInt64:
            cell.Integer = value.kind == engine::Value::Kind::Integer ? value.integer : value.AsInt();
            break;
        case DbxTypeDouble: cell.Float = value.AsDouble(); break;
        case DbxTypeCurrency:
            // The server gives an exact number as every digit of it.
            if (value.kind != engine::Value::Kind::Text || !ParseCurrency(std::string_view(value.bytes), cell.Integer))
                cell.Integer = ScaledAmount(value.kind == engine::Value::Kind::Real ? value.real : value.AsDouble());
            break;
        case DbxTypeBcd: {
            // Digits that arrive as text are taken over unchanged, as a detour through double
            // could alter a long number. Other kinds are printed with the column's scale: 3.5 with
            // scale 2 becomes "3.50".
            if (value.kind == engine::Value::Kind::Text) {
                cell.Text.clear();
                AppendUtf8(value.bytes, cell.Text);
                break;
            }
            wchar_t text[64];
            swprintf(text, 64, L"%.*f", column.Scale, value.AsDouble());
            cell.Text = text;
            break;
        }
        case DbxTypeDate:
        case DbxTypeTime:
        case DbxTypeDateTime:
            // Stored dates are text, read in place; a conditional expression here would copy each one.
            if (value.kind == engine::Value::Kind::Text)
                ReadTimeStamp(value.bytes, cell.TimeStamp);
            else
                ReadTimeStamp(value.AsText(), cell.TimeStamp);
            break;
        case DbxTypeBytes:
        case DbxTypeBlob: cell.Bytes = value.bytes; break;
        default:
            // Only a text that lies in the engine's row can be borrowed. A value of another kind
            // is converted first, and the converted text does not live in that row, so it is
            // copied into the cell.
            if (value.kind != engine::Value::Kind::Text)
                AppendUtf8(value.AsText(), cell.Text);
            else if (borrow && IsAscii(value.bytes))
                cell.Borrow(value.bytes.data(), static_cast<int32_t>(value.bytes.size()));
            else
                AppendUtf8(value.bytes, cell.Text);
            break;
    }
}

// The way back from FillCell, used for parameters: the cell's own type selects the field to read.
// Null is answered before the type is looked at, and a boolean is sent as 1 for any nonzero
// integer.
engine::Value EngineValue(const Cell& cell)
{
    if (cell.IsNull) return engine::Value::Null();
    switch (cell.Type) {
        case DbxTypeBoolean: return engine::Value::Int(cell.Integer ? 1 : 0);
        case DbxTypeInt16:
        case DbxTypeInt32:
        case DbxTypeInt64: return engine::Value::Int(cell.Integer);
        case DbxTypeDouble: return engine::Value::Float(cell.Float);
        // Exact numbers go as their digits: the server converts them to the column's type exactly.
        case DbxTypeCurrency: return engine::Value::Text(StringToUtf8(FormatCurrency(cell.Integer)));
        case DbxTypeBcd: return engine::Value::Text(StringToUtf8(cell.Text));
        case DbxTypeDate:
        case DbxTypeTime:
        case DbxTypeDateTime: return engine::Value::Text(StringToUtf8(FormatTimeStamp(cell.TimeStamp)));
        case DbxTypeBytes:
        case DbxTypeBlob: return engine::Value::Blob(cell.Bytes);
        default: return engine::Value::Text(StringToUtf8(cell.Text));
    }
}

// The T-SQL type written for a procedure parameter's variable.
std::string TypeText(int32_t serverType, int32_t size, int32_t precision, int32_t scale)
{
    // Replaces a missing length, zero or negative, by the fallback: an nvarchar of size 20 is
    // written "nvarchar(20)", one of size 0 "nvarchar(4000)". 8000 and 4000 are the largest
    // lengths the server takes as a number for these types.
    const auto n = [](int32_t v, int32_t fallback) { return std::to_string(v > 0 ? v : fallback); };
    switch (serverType) {
        case DbxSqlBit: return "bit";
        case DbxSqlTinyInt: return "tinyint";
        case DbxSqlSmallInt: return "smallint";
        case DbxSqlInt: return "int";
        case DbxSqlBigInt: return "bigint";
        case DbxSqlFloat: return "float";
        case DbxSqlReal: return "real";
        case DbxSqlMoney: return "money";
        case DbxSqlSmallMoney: return "smallmoney";
        case DbxSqlDecimal:
        case DbxSqlNumeric: return "decimal(" + n(precision, 18) + "," + std::to_string(scale) + ")";
        case DbxSqlDateTime: return "datetime";
        case DbxSqlSmallDateTime: return "smalldatetime";
        case DbxSqlChar:
        case DbxSqlVarChar: return "varchar(" + n(size, 8000) + ")";
        case DbxSqlNChar:
        case DbxSqlNVarChar: return "nvarchar(" + n(size, 4000) + ")";
        case DbxSqlBinary:
        case DbxSqlVarBinary: return "varbinary(" + n(size, 8000) + ")";
        case DbxSqlUniqueIdentifier: return "uniqueidentifier";
        default: return "sql_variant";
    }
}

// Used by SetParams when the caller names no server type. Strings, and value types without a case
// of their own, are taken as nvarchar.
int32_t ServerTypeOfValue(int32_t valueType)
{
    switch (valueType) {
        case DbxTypeBoolean: return DbxSqlBit;
        case DbxTypeInt16: return DbxSqlSmallInt;
        case DbxTypeInt32: return DbxSqlInt;
        case DbxTypeInt64: return DbxSqlBigInt;
        case DbxTypeDouble: return DbxSqlFloat;
        case DbxTypeCurrency: return DbxSqlMoney;
        case DbxTypeBcd: return DbxSqlDecimal;
        case DbxTypeDate:
        case DbxTypeTime:
        case DbxTypeDateTime: return DbxSqlDateTime;
        case DbxTypeBytes:
        case DbxTypeBlob: return DbxSqlVarBinary;
        default: return DbxSqlNVarChar;
    }
}

class EmbeddedConnection;

// One parameter as SetParams took it over. Value is a cell of its own, so the caller's text and
// byte buffers are not needed after that call.
struct ProcParam {
    int32_t Direction = DbxParamIn;
    int32_t ServerType = 0;
    int32_t Size = 0;
    std::wstring Name;
    Cell Value;
};

class EmbeddedCommand;

// Reads the rows of the result set at which the command's Execute stopped. It owns neither the
// command nor the batch: the batch belongs to the command and is gone once Finish has run or the
// command is executed again, so rows can be fetched only until then.
class EmbeddedCursor final : public BufferedCursor {
public:
    EmbeddedCursor(EmbeddedCommand& command, engine::Batch& batch);

private:
    DbxResult FetchRow() override;
    DbxResult FinishResults() override;
    void DropRow();

    EmbeddedCommand& command_;
    engine::Batch& batch_;
};

// Holds the one session through which all commands of the connection run. An empty session_ means
// the connection is lost: there is no way back to a working state, and the caller has to connect
// anew.
class EmbeddedConnection final : public DiagnosedConnection {
public:
    EmbeddedConnection(std::unique_ptr<tds::RemoteSession> session, std::wstring user)
        : session_(std::move(session)), user_(std::move(user))
    {}

    // Starts a batch; a session the engine refuses to run on counts as a lost connection.
    std::unique_ptr<engine::Batch> Start(const std::string& text, const std::vector<engine::Param>& params)
    {
        if (!session_) {
            diagnostics_.SetError(0, WithRecognisedText(ErrorKind::ConnectionLost,
                                                        L"The connection to the embedded server is closed.", user_));
            return nullptr;
        }
        // Exceptions end here; callers see a null batch and find the reason in the connection's
        // diagnostics.
        try {
            return session_->Execute(text, params);
        } catch (const engine::SqlError& e) {
            Lost(Utf8ToString(e.what()));
        } catch (const std::exception& e) {
            Lost(Utf8ToString(e.what()));
        }
        return nullptr;
    }

    // Records the reason and drops the session, so that each later Start is refused at its first
    // test instead of reaching a broken session.
    void Lost(const std::wstring& why)
    {
        diagnostics_.SetError(0, WithRecognisedText(ErrorKind::ConnectionLost, why, user_));
        session_.reset();
    }

    // Runs a batch on to its next result set (true) or to its end (false); messages, counts and
    // the first error are recorded on the way. failed tells whether an error came.
    bool Advance(engine::Batch& batch, int64_t* rowsAffected, bool& failed)
    {
        // Called repeatedly on the same batch, with the same failed flag, until it answers false.
        // The flag is set here but never reset, so the caller clears it once before the first
        // call. Each row count overwrites the one before: a batch that reports 3 and then 5 leaves
        // 5.
        try {
            for (;;) {
                switch (batch.Next()) {
                    case engine::Batch::Item::End: return false;
                    case engine::Batch::Item::ResultSet: return true;
                    case engine::Batch::Item::RowCount:
                        if (rowsAffected) *rowsAffected = batch.RowCount();
                        break;
                    case engine::Batch::Item::Message:
                        diagnostics_.AddMessage(batch.CurrentMessage().number,
                                                Utf8ToString(batch.CurrentMessage().text));
                        break;
                    case engine::Batch::Item::Error:
                        // Later errors often only follow from the first, so the first is kept. The
                        // loop goes on after an error, because the batch may still hold messages,
                        // counts and results.
                        if (!failed) {
                            const engine::Message& m = batch.CurrentMessage();
                            // 18456 is the server's number for a failed login.
                            const ErrorKind kind = m.number == 18456 ? ErrorKind::LoginFailed : ErrorKind::Other;
                            diagnostics_.SetError(m.number, WithRecognisedText(kind, Utf8ToString(m.text), user_));
                        }
                        failed = true;
                        break;
                }
            }
        } catch (const std::exception& e) {
            // The lost connection replaces an error recorded earlier in this batch, and the batch
            // must not be stepped any further.
            Lost(Utf8ToString(e.what()));
            failed = true;
            return false;
        }
    }

    DbxResult ExecuteDirect(const wchar_t* sql, int64_t* rowsAffected) override
    {
        diagnostics_.Clear();
        // -1 stays in place when the batch reports no count, which tells "no count" from "0 rows".
        if (rowsAffected) *rowsAffected = -1;
        if (!sql) return DBX_INVALID_ARGUMENT;
        auto batch = Start(StringToUtf8(sql), {});
        if (!batch) return DBX_ERROR;
        bool failed = false;
        // The result sets are passed over unread; the loop is there to bring the batch to its end,
        // so that errors in later statements are noticed.
        while (Advance(*batch, rowsAffected, failed)) {
        }
        return failed ? DBX_ERROR : DBX_OK;
    }
    DbxResult CreateCommand(IDbxCommand** command) override;
    DbxResult BeginTransaction(int32_t isolation) override
    {
        // Any isolation other than the two named here runs as READ COMMITTED. The level is set for
        // each transaction because it stays with the session and would otherwise carry over from
        // the one before.
        const char* level = isolation == DbxDirtyRead        ? "READ UNCOMMITTED"
                            : isolation == DbxRepeatableRead ? "REPEATABLE READ"
                                                             : "READ COMMITTED";
        const std::wstring text = L"SET TRANSACTION ISOLATION LEVEL " + Utf8ToString(level) + L"\nBEGIN TRANSACTION";
        return ExecuteDirect(text.c_str(), nullptr);
    }
    // Without the test on @@TRANCOUNT the server raises an error when no transaction is open, for
    // instance after it has rolled one back by itself. With it, Commit and Rollback then do
    // nothing and succeed.
    DbxResult Commit() override { return ExecuteDirect(L"IF @@TRANCOUNT > 0 COMMIT TRANSACTION", nullptr); }
    DbxResult Rollback() override { return ExecuteDirect(L"IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION", nullptr); }
    DbxResult DescribeProcedure(const wchar_t* schema, const wchar_t* name, DbxProcParam* params, int32_t capacity,
                                int32_t* count) override;
    // The object deletes itself, so it must have been created with new and must not be touched
    // afterwards.
    void Release() override { delete this; }

private:
    std::unique_ptr<tds::RemoteSession> session_;
    std::wstring user_;
};

// Holds either an SQL text or a procedure to run, with its parameters, and the batch of its last
// execution. Execute may return in the middle of the batch, when it has a cursor to hand out;
// Finish then carries on from there, using rows_ and failed_ as Execute left them.
class EmbeddedCommand final : public BufferedCommand {
public:
    explicit EmbeddedCommand(EmbeddedConnection& connection) : connection_(connection) {}

    DbxResult Prepare(const wchar_t* sql) override
    {
        connection_.Diag().Clear();
        if (!sql) return DBX_INVALID_ARGUMENT;
        text_ = StringToUtf8(sql);
        // A non-empty procedure_ is what makes Execute build a procedure call, so it must be
        // emptied for plain SQL to run. The parameters of an earlier SetParams stay in force.
        procedure_.clear();
        return DBX_OK;
    }
    DbxResult PrepareProcedure(const wchar_t* schema, const wchar_t* name) override
    {
        connection_.Diag().Clear();
        if (!name || !*name) return DBX_INVALID_ARGUMENT;
        // Name and schema go into the batch as text, not as parameters, which is why they are
        // bracketed first: schema "dbo" and name "Get]X" become "[dbo].[Get]]X]".
        procedure_ = StringToUtf8(ProcedureName(schema, name));
        return DBX_OK;
    }
    DbxResult SetParams(const DbxParam* params, int32_t count) override
    {
        if (count < 0 || (count > 0 && !params)) return DBX_INVALID_ARGUMENT;
        // Replaces the whole earlier list; a count of 0 clears it, and params may then be null.
        params_.assign(count, ProcParam{});
        for (int32_t i = 0; i < count; ++i) {
            ProcParam& p = params_[i];
            p.Direction = params[i].Direction == DbxParamUnknown ? DbxParamIn : params[i].Direction;
            p.ServerType = params[i].ServerType ? params[i].ServerType : ServerTypeOfValue(params[i].Value.Type);
            p.Size = params[i].Size;
            p.Name = params[i].Name ? params[i].Name : L"";
            p.Value = CellFromValue(params[i].Value);
        }
        return DBX_OK;
    }
    DbxResult Execute(IDbxCursor** cursor, int64_t* rowsAffected) override
    {
        Diagnostics& diag = connection_.Diag();
        diag.Clear();
        if (cursor) *cursor = nullptr;
        if (rowsAffected) *rowsAffected = -1;
        // The batch of the previous execution goes before a new one starts on the same session,
        // and with it the rows of a cursor still open on it.
        ReleaseBatch();
        outputs_.clear();
        std::vector<engine::Param> values;
        const std::string text = procedure_.empty() ? text_ : ProcedureBatch(values);
        // Plain SQL takes its parameters by position, one for each '?' in the order of the list;
        // names and directions are not used.
        if (procedure_.empty())
            for (const ProcParam& p : params_) values.push_back({"", EngineValue(p.Value)});
        batch_ = connection_.Start(text, values);
        if (!batch_) return DBX_ERROR;
        failed_ = false;
        // The caller's pointer is kept past the return of Execute, since Finish may still write
        // counts through it. It has to stay valid until the cursor is finished.
        rows_ = rowsAffected;
        for (;;) {
            if (!connection_.Advance(*batch_, rowsAffected, failed_)) {
                ReleaseBatch();
                return failed_ ? DBX_ERROR : DBX_OK;
            }
            // Looked at before anything else, so that the driver's own result set is never handed
            // out as a cursor. A procedure that returns no rows has its outputs read here, before
            // Execute returns.
            if (IsOutputResult()) {
                ReadOutputs();
                continue;
            }
            // An error ahead of this result set wins over its rows: the caller gets the error and
            // no cursor.
            if (failed_) return DBX_ERROR;
            // A caller that asks for no cursor has the result sets passed over and the batch run
            // to its end.
            if (!cursor) continue;
            *cursor = new (std::nothrow) EmbeddedCursor(*this, *batch_);
            return *cursor ? DBX_OK : DBX_ERROR;
        }
    }
    void Release() override { delete this; }

    EmbeddedConnection& Connection() { return connection_; }

    // After the cursor's last row: the rest of the batch, for output values and errors.
    DbxResult Finish()
    {
        // No batch means that it has already run to its end, so finishing twice does no harm.
        // Otherwise any further result sets are passed over, except the one with the output
        // values.
        if (!batch_) return DBX_OK;
        while (connection_.Advance(*batch_, rows_, failed_))
            if (IsOutputResult()) ReadOutputs();
        ReleaseBatch();
        return failed_ ? DBX_ERROR : DBX_OK;
    }

private:
    static constexpr const char* OutputMarker = "__dbx_outputs";

    void ReleaseBatch()
    {
        batch_.reset();
        rows_ = nullptr;
    }

    // EXEC with a variable for every output parameter, whose values come back in one last
    // result set that only the driver reads.
    std::string ProcedureBatch(std::vector<engine::Param>& values)
    {
        // Values are pushed in the order their '?' markers stand in the text.
        std::string declare, exec = "EXEC ", select;
        for (size_t i = 0; i < params_.size(); ++i) {
            const ProcParam& p = params_[i];
            const std::string var = "@__p" + std::to_string(i);
            if (p.Direction == DbxParamIn) continue;
            declare += "DECLARE " + var + " " + TypeText(p.ServerType, p.Size, 0, 4) + "\n";
            if (p.Direction == DbxParamInOut) {
                // All SET lines stand before EXEC, so the values of in/out parameters are pushed
                // in this first pass and those of plain inputs in the second. Merging the two
                // loops would mix up the '?' order.
                declare += "SET " + var + " = ?\n";
                values.push_back({"", EngineValue(p.Value)});
            }
            if (p.Direction == DbxParamResult) exec += var + " = ";
        }
        exec += procedure_;
        bool first = true;
        for (size_t i = 0; i < params_.size(); ++i) {
            const ProcParam& p = params_[i];
            if (p.Direction == DbxParamResult) continue;
            exec += first ? " " : ", ";
            first = false;
            std::wstring name = p.Name;
            // Callers may give names with or without the leading "@". A parameter without a name
            // is passed by position.
            if (!name.empty() && name[0] != L'@') name = L"@" + name;
            if (!name.empty()) exec += StringToUtf8(name) + " = ";
            if (p.Direction == DbxParamIn) {
                exec += "?";
                values.push_back({"", EngineValue(p.Value)});
            } else {
                exec += "@__p" + std::to_string(i) + " OUTPUT";
            }
        }
        for (size_t i = 0; i < params_.size(); ++i) {
            if (params_[i].Direction == DbxParamIn) continue;
            // Only the first column carries the marker, and IsOutputResult looks at that column
            // alone.
            select += (select.empty() ? "SELECT " : ", ") + std::string("@__p") + std::to_string(i) + " AS " +
                      (select.empty() ? OutputMarker : "__p" + std::to_string(i));
        }
        return declare + exec + (select.empty() ? "" : "\n" + select);
    }

    bool IsOutputResult() const
    {
        return !procedure_.empty() && !batch_->Columns().empty() && batch_->Columns()[0].name == OutputMarker;
    }

    void ReadOutputs()
    {
        outputs_.assign(params_.size(), Cell{});
        // Starts from the values sent in, so index i of outputs_ is parameter i for inputs as
        // well, and the values sent remain if the result set has no row.
        for (size_t i = 0; i < params_.size(); ++i) outputs_[i] = params_[i].Value;
        if (!batch_->Fetch()) return;
        // Counts the columns of the SELECT, which has none for input parameters. With a result, an
        // input and an output, column 0 goes to parameter 0 and column 1 to parameter 2.
        size_t column = 0;
        for (size_t i = 0; i < params_.size(); ++i) {
            if (params_[i].Direction == DbxParamIn) continue;
            DbxColumn described = ColumnOf(batch_->Columns()[column]);
            // The value type the caller gave with the parameter goes before the one derived from
            // the column, so an output comes back in the type it was bound with.
            described.ValueType = params_[i].Value.Type != DbxTypeNone ? params_[i].Value.Type : described.ValueType;
            // Filled without borrowing: these cells are read after the batch has been released, so
            // they need their own copy of the text.
            FillCell(batch_->Get(column), described, outputs_[i]);
            ++column;
        }
    }

    EmbeddedConnection& connection_;
    std::string text_;
    std::string procedure_;
    std::vector<ProcParam> params_;
    std::unique_ptr<engine::Batch> batch_;
    int64_t* rows_ = nullptr;
    bool failed_ = false;
};

std::vector<DbxColumn> ColumnsOf(const engine::Batch& batch)
{
    std::vector<DbxColumn> columns;
    for (const auto& info : batch.Columns()) columns.push_back(ColumnOf(info));
    return columns;
}

EmbeddedCursor::EmbeddedCursor(EmbeddedCommand& command, engine::Batch& batch)
    : BufferedCursor(ColumnsOf(batch)), command_(command), batch_(batch)
{}

DbxResult EmbeddedCursor::FetchRow()
{
    bool row = false;
    try {
        row = batch_.Fetch();
    } catch (const std::exception& e) {
        command_.Connection().Lost(Utf8ToString(e.what()));
        // Keeps the cursor from fetching again on a batch whose session has just been dropped.
        Stop();
        DropRow();
        return DBX_ERROR;
    }
    if (!row) {
        DropRow();
        return DBX_EOF;
    }
    // Borrowed texts point into the engine's current row and hold only until the next Fetch on the
    // batch.
    for (size_t c = 0; c < columns_.size(); ++c) FillCell(batch_.Get(c), columns_[c], cells_[c], true);
    return DBX_OK;
}

// The texts the cells borrowed went with the engine's last row.
void EmbeddedCursor::DropRow()
{
    // The cells become nulls of their column's type, so reading one after the end finds no pointer
    // into a row that is gone.
    for (size_t c = 0; c < columns_.size(); ++c) cells_[c].SetNull(columns_[c].ValueType);
}

DbxResult EmbeddedCursor::FinishResults() { return command_.Finish(); }

DbxResult EmbeddedConnection::CreateCommand(IDbxCommand** command)
{
    if (!command) return DBX_INVALID_ARGUMENT;
    *command = new (std::nothrow) EmbeddedCommand(*this);
    return *command ? DBX_OK : DBX_ERROR;
}

DbxResult EmbeddedConnection::DescribeProcedure(const wchar_t* schema, const wchar_t* name, DbxProcParam* params,
                                                int32_t capacity, int32_t* count)
{
    diagnostics_.Clear();
    if (!name || !count) return DBX_INVALID_ARGUMENT;
    const std::wstring object = ProcedureName(schema, name);
    auto batch = Start("SELECT c.name, c.isoutparam, c.xtype, c.length, c.prec, c.scale FROM syscolumns c "
                       "WHERE c.id = OBJECT_ID(?) ORDER BY c.colid",
                       {{"", engine::Value::Text(StringToUtf8(object))}});
    if (!batch) return DBX_ERROR;
    bool failed = false;
    // Every procedure answers a return value; it comes first, as the server's own catalog
    // functions list it.
    int32_t n = 1;
    if (capacity > 0 && params) {
        params[0] = DbxProcParam{};
        CopyName(L"@RETURN_VALUE", params[0].Name);
        params[0].Direction = DbxParamResult;
        params[0].ServerType = DbxSqlInt;
        params[0].ValueType = DbxTypeInt32;
        params[0].Size = 4;
        params[0].Precision = 10;
    }
    if (Advance(*batch, nullptr, failed)) {
        try {
            while (batch->Fetch()) {
                if (n < capacity && params) {
                    DbxProcParam& p = params[n];
                    p = DbxProcParam{};
                    CopyName(Utf8ToString(batch->Get(0).AsText()), p.Name);
                    // An OUTPUT parameter in T-SQL also takes a value in, hence in/out rather than
                    // output only.
                    p.Direction = batch->Get(1).AsInt() ? DbxParamInOut : DbxParamIn;
                    // The catalog's xtype is taken over without translation, which relies on the
                    // DbxSql codes having the same numbers.
                    p.ServerType = static_cast<int32_t>(batch->Get(2).AsInt());
                    p.Size = static_cast<int32_t>(batch->Get(3).AsInt());
                    // The catalog gives lengths in bytes, and these types use two for each
                    // character: nvarchar(50) is listed with 100 and answered as 50.
                    if (p.ServerType == DbxSqlNVarChar || p.ServerType == DbxSqlNChar) p.Size /= 2;
                    p.Precision = static_cast<int32_t>(batch->Get(4).AsInt());
                    p.Scale = static_cast<int32_t>(batch->Get(5).AsInt());
                    p.ValueType = ValueTypeOfServerType(p.ServerType, p.Size);
                }
                ++n;
            }
        } catch (const std::exception& e) {
            Lost(Utf8ToString(e.what()));
            return DBX_ERROR;
        }
        // Runs the batch to its end so that an error behind the rows still counts; count is
        // written only when there was none.
        while (Advance(*batch, nullptr, failed)) {
        }
    }
    if (failed) return DBX_ERROR;
    *count = n;
    return n > capacity ? DBX_BUFFER_TOO_SMALL : DBX_OK;
}

}  // namespace

// Answers a connection that the caller ends through Release, or null with the reason in
// diagnostics. The record is passed in because a failed attempt leaves no connection that could
// hold it.
IDbxConnection* EmbeddedConnect(const std::wstring& folder, const ConnectParams& params, Diagnostics& diagnostics)
{
    if (folder.empty() || !IsFolder(folder)) {
        diagnostics.SetError(17,
                             WithRecognisedText(ErrorKind::ServerNotFound,
                                                L"The embedded server folder '" + folder + L"' was not found.", L""));
        return nullptr;
    }
    try {
        const engine::LoginInfo login{StringToUtf8(params.UserName), StringToUtf8(params.Password),
                                      StringToUtf8(params.Database), ComputerName(), ProgramName()};
        // The server program ships beside this library.
        return new EmbeddedConnection(server::ConnectToFolder(StringToUtf8(folder), {}, login), params.UserName);
    } catch (const engine::SqlError& e) {
        // Errors with a number of their own are sorted by it, and the kind selects the recognised
        // text put in front. A failure without a number, caught below, is recorded as 0 and counts
        // as a server that was not found.
        const ErrorKind kind = e.Number() == 18456 ? ErrorKind::LoginFailed
                               : e.Number() == 17  ? ErrorKind::ServerNotFound
                                                   : ErrorKind::Other;
        diagnostics.SetError(e.Number(), WithRecognisedText(kind, Utf8ToString(e.what()), params.UserName));
    } catch (const std::exception& e) {
        diagnostics.SetError(0, WithRecognisedText(ErrorKind::ServerNotFound, Utf8ToString(e.what()), params.UserName));
    }
    return nullptr;
}

}  // namespace driver
