#pragma once
// Pieces both backends of the driver library share: the TextOut convention, connection
// parameters, the error and message record of a connection, and the buffered current row.
#include <cstdint>
#include <string>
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
  void Clear() { error_ = {}; messages_.clear(); }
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

  // Keeps the buffers of text and bytes, so a row's cells are reused without allocating.
  void SetNull(int32_t type) {
    Type = type;
    IsNull = true;
    Integer = 0;
    Float = 0;
    TimeStamp = {};
    Text.clear();
    Bytes.clear();
  }
  void Describe(dbxapi::DbxValue& value) const;
};

// Answers a cell by index for GetValue/GetText/GetBytes of cursors and commands.
DbxResult CellValue(const std::vector<Cell>& cells, int32_t index, dbxapi::DbxValue* value);
DbxResult CellText(const std::vector<Cell>& cells, int32_t index, wchar_t* buffer, int32_t capacity,
                   int32_t* length);
DbxResult CellBytes(const std::vector<Cell>& cells, int32_t index, uint8_t* buffer, int32_t capacity,
                    int32_t* length);

// Copies a parameter's value, text and bytes included, into a cell the driver owns.
Cell CellFromValue(const dbxapi::DbxValue& value);

// Decimal text <-> amount times 10,000, rounded half away from zero on the fifth decimal.
bool ParseCurrency(const std::wstring& text, int64_t& amount);
std::wstring FormatCurrency(int64_t amount);

// "yyyy-mm-dd hh:nn:ss.zzz", the literal form both backends understand.
std::wstring FormatTimeStamp(const dbxapi::DbxTimeStamp& ts);
bool ParseTimeStamp(const std::wstring& text, dbxapi::DbxTimeStamp& ts);

}  // namespace driver
