#pragma once
// The framework's one place for diagnostic log lines. No logger is attached in this program:
// FileLogger stays unset, and callers skip their logging while it is.
#include "SysUtils.h"
#include "SyncObjs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using TLogLevel = uint8_t;

enum : TLogLevel { llNone = 0, llInfo = 1, llDebug = 2, llWarn = 3, llError = 4 };

// Prefix of each level, indexed by level.
extern const std::array<const wchar_t*, 5> LogLevelPrefixes;
// Names of the kinds a value list may hold, in the order of the kind codes 0 to 17.
extern const std::array<const wchar_t*, 18> LogValueKindNames;
// Names of the Boolean values, false first.
extern const std::array<const wchar_t*, 2> LogBooleanNames;

// Keeps the id of the logged-in user under its own lock.
class TFileLogWriter {
public:
    void SetUserId(int UserId);
    int UserId();

private:
    TCriticalSection FLock;
    int FUserId = 0;
};

// One line as a logger hands it on: its level, the source it names (empty when none) and its
// text, with the values of a value list appended as "Name=value" pairs.
struct TFileLogLine {
    TLogLevel Level = llNone;
    String Source;
    String Text;
};
// Where a logger sends its lines; a logger without one writes nothing.
using TFileLogSink = std::function<void(const TFileLogLine&)>;

class TFileLog {
public:
    void Log(TLogLevel Level, const String& Msg);
    void LogFrom(TLogLevel Level, const String& Source, const String& Msg);
    void LogValues(TLogLevel Level, const String& Msg, const String& Names, std::initializer_list<TVarRec> Values,
                   bool Option);
    void LogSourceValues(TLogLevel Level, const String& Source, const String& Msg, const String& Names,
                         std::initializer_list<TVarRec> Values, bool Option);
    void EnterMethod(const String& Name);
    void ExitMethod();
    void SetUserId(int UserId);

    TFileLogWriter& Writer() { return FWriter; }
    void SetSink(TFileLogSink Sink) { FSink = std::move(Sink); }

private:
    void Write(TLogLevel Level, const String& Source, const String& Text);

    TFileLogWriter FWriter;
    TFileLogSink FSink;
    std::vector<String> FMethods;  // the traced sections entered and not yet left
};

// The process-wide logger; unset for the whole run of this program.
extern TFileLog* FileLogger;

void FileLogStartup();

// Keeps every line of a logger of its own, which is FileLogger while the capture lives; the
// logger set before comes back afterwards. For tests: the program itself never sets a logger.
class TFileLogCapture {
public:
    TFileLogCapture();
    ~TFileLogCapture();
    TFileLogCapture(const TFileLogCapture&) = delete;
    TFileLogCapture& operator=(const TFileLogCapture&) = delete;

    const std::vector<TFileLogLine>& Lines() const { return FLines; }
    // Each line as its level's prefix, the source and ": " when it has one, and its text; one line
    // of text per log line.
    String Text() const;
    void Clear() { FLines.clear(); }

private:
    TFileLog FLog;
    TFileLog* FPrevious;
    std::vector<TFileLogLine> FLines;
};
