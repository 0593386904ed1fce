#pragma once
// Pieces both backends of the driver library share: the TextOut convention, connection
// parameters, the error and message record of a connection, and the buffered current row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DriverApi.h"

namespace driver {

using dbxapi::DbxResult;

// Copies text into a caller's buffer by the TextOut convention of DriverApi.h.
DbxResult CopyText(const std::wstring& text, wchar_t* buffer, int32_t capacity, int32_t* length);
DbxResult CopyBytes(const std::string& bytes, uint8_t* buffer, int32_t capacity, int32_t* length);
void CopyName(const std::wstring& name, wchar_t (&target)[dbxapi::DbxNameCapacity]);

// The connection parameters the driver understands; names are matched without regard to case.
struct ConnectParams {
    std::wstring HostName;
    std::wstring Database;
    std::wstring UserName;
    std::wstring Password;
    std::wstring OdbcDriver;  // ODBC driver name; empty = the default
    static ConnectParams From(const wchar_t* const* names, const wchar_t* const* values, int32_t count);
};

// "embedded:<folder>" (prefix without regard to case) names an embedded server; the folder
// is answered, or false for any other server name.
bool EmbeddedFolder(const std::wstring& hostName, std::wstring& folder);

// The error texts the data-access layer recognises, put in front of a backend's own text
// unless that already carries them.
enum class ErrorKind { Other, ConnectionLost, ServerNotFound, ConnectionFailure, LoginFailed };
std::wstring WithRecognisedText(ErrorKind kind, const std::wstring& text, const std::wstring& user);

struct ErrorRecord {
    int32_t Number = 0;
    std::wstring Text;
};

// Last error and the messages of the last execution, kept per connection.
class Diagnostics {
public:
    void Clear()
    {
        error_ = {};
        messages_.clear();
    }
    void SetError(int32_t number, std::wstring text) { error_ = {number, std::move(text)}; }
    void AddMessage(int32_t number, std::wstring text) { messages_.push_back({number, std::move(text)}); }
    void ClearMessages() { messages_.clear(); }
    DbxResult GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) const;
    int32_t MessageCount() const { return static_cast<int32_t>(messages_.size()); }
    DbxResult ReadMessage(int32_t index, int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) const;

private:
    ErrorRecord error_;
    std::vector<ErrorRecord> messages_;
};

// One value held by the driver: a cell of the current row or an output parameter.
struct Cell {
    int32_t Type = dbxapi::DbxTypeNone;
    bool IsNull = true;
    int64_t Integer = 0;
    double Float = 0;
    dbxapi::DbxTimeStamp TimeStamp{};
    std::wstring Text;
    std::string Bytes;
    // Instead of Text: a text of ASCII characters only that a backend's current row still holds
    // (valid until it moves on), widened straight into the caller's buffer when it is read.
    const char* Ascii = nullptr;
    int32_t AsciiLength = 0;

    // Keeps the buffers of text and bytes, so a row's cells are reused without allocating.
    void SetNull(int32_t type)
    {
        Type = type;
        IsNull = true;
        Integer = 0;
        Float = 0;
        TimeStamp = {};
        Text.clear();
        Bytes.clear();
        Ascii = nullptr;
        AsciiLength = 0;
    }
    void Borrow(const char* ascii, int32_t length)
    {
        Ascii = ascii;
        AsciiLength = length;
    }
    int32_t TextLength() const { return Ascii ? AsciiLength : static_cast<int32_t>(Text.size()); }
    void Describe(dbxapi::DbxValue& value) const;
    // The text by the TextOut convention.
    DbxResult CopyTextOut(wchar_t* buffer, int32_t capacity, int32_t* length) const;
};

// Answers a cell by index for GetValue/GetText/GetBytes of cursors and commands.
DbxResult CellValue(const std::vector<Cell>& cells, int32_t index, dbxapi::DbxValue* value);
DbxResult CellText(const std::vector<Cell>& cells, int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length);
DbxResult CellBytes(const std::vector<Cell>& cells, int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length);

// Copies a parameter's value, text and bytes included, into a cell the driver owns.
Cell CellFromValue(const dbxapi::DbxValue& value);

// A connection's error and messages, answered to the caller from its Diagnostics.
class DiagnosedConnection : public dbxapi::IDbxConnection {
public:
    DbxResult GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) final
    {
        return diagnostics_.GetError(number, buffer, capacity, length);
    }
    int32_t MessageCount() final { return diagnostics_.MessageCount(); }
    DbxResult ReadMessage(int32_t index, int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) final
    {
        return diagnostics_.ReadMessage(index, number, buffer, capacity, length);
    }
    Diagnostics& Diag() { return diagnostics_; }

protected:
    virtual ~DiagnosedConnection() = default;
    Diagnostics diagnostics_;
};

// A command whose output parameters, once the command has run, are cells it holds.
class BufferedCommand : public dbxapi::IDbxCommand {
public:
    DbxResult GetParamValue(int32_t index, dbxapi::DbxValue* value) final { return CellValue(outputs_, index, value); }
    DbxResult GetParamText(int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length) final
    {
        return CellText(outputs_, index, buffer, capacity, length);
    }
    DbxResult GetParamBytes(int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length) final
    {
        return CellBytes(outputs_, index, buffer, capacity, length);
    }

protected:
    virtual ~BufferedCommand() = default;
    std::vector<Cell> outputs_;
};

// A cursor over one result set whose current row is buffered in cells. A backend fetches the
// next row into cells_ (FetchRow) and finishes the command's results after the last row or
// when the cursor is released early (FinishResults).
class BufferedCursor : public dbxapi::IDbxCursor {
public:
    int32_t ColumnCount() final { return static_cast<int32_t>(columns_.size()); }
    DbxResult DescribeColumn(int32_t index, dbxapi::DbxColumn* column) final;
    DbxResult Next() final;
    DbxResult Fetch(dbxapi::DbxValue* values, int32_t count) final;
    DbxResult GetValue(int32_t index, dbxapi::DbxValue* value) final { return CellValue(cells_, index, value); }
    DbxResult GetText(int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length) final
    {
        return CellText(cells_, index, buffer, capacity, length);
    }
    DbxResult GetBytes(int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length) final
    {
        return CellBytes(cells_, index, buffer, capacity, length);
    }
    void Release() final;

protected:
    explicit BufferedCursor(std::vector<dbxapi::DbxColumn> columns)
        : columns_(std::move(columns)), cells_(columns_.size())
    {}
    virtual ~BufferedCursor() = default;

    // DBX_OK with the row in cells_, DBX_EOF after the last row, or DBX_ERROR (recorded on the
    // connection). A backend that cannot go on after an error calls Stop first.
    virtual DbxResult FetchRow() = 0;
    virtual DbxResult FinishResults() = 0;
    void Stop() { finished_ = true; }

    std::vector<dbxapi::DbxColumn> columns_;
    std::vector<Cell> cells_;

private:
    bool finished_ = false;
};

// "[schema].[name]" (the schema only when given), each part bracketed with "]" doubled, so
// that any name reaches the server as one name.
std::wstring ProcedureName(const wchar_t* schema, const wchar_t* name);

// Decimal text <-> amount times 10,000, rounded half away from zero on the fifth decimal.
bool ParseCurrency(const std::wstring& text, int64_t& amount);
bool ParseCurrency(std::string_view text, int64_t& amount);
std::wstring FormatCurrency(int64_t amount);

// "yyyy-mm-dd hh:nn:ss.zzz", the literal form both backends understand.
std::wstring FormatTimeStamp(const dbxapi::DbxTimeStamp& ts);
bool ParseTimeStamp(const std::wstring& text, dbxapi::DbxTimeStamp& ts);

}  // namespace driver
