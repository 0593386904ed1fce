/*
 * Funnels plain messages, value lists and method traces through one Write, which hands each line
 * to the logger's sink. Value lists are first flattened into the message text, and EnterMethod and
 * ExitMethod keep a stack of names so that an exit line can name the section being left.
 * TFileLogCapture puts a logger of its own in FileLogger and restores the earlier pointer when
 * destroyed, so nested captures must end in reverse order of creation.
 */
#include "FileLog.h"

#include "ModuleRegistry.h"

#include <algorithm>
const std::array<const wchar_t*, 5> LogLevelPrefixes = {L"", L"Info.: ", L"Debug: ", L"Warn.:", L"Error: "};

const std::array<const wchar_t*, 18> LogValueKindNames = {
    L"vtInteger",  L"vtBoolean", L"vtChar",      L"vtExtended",   L"vtString",    L"vtPointer",
    L"vtPChar",    L"vtObject",  L"vtClass",     L"vtWideChar",   L"vtPWideChar", L"vtAnsiString",
    L"vtCurrency", L"vtVariant", L"vtInterface", L"vtWideString", L"vtInt64",     L"vtUnicodeString"};

const std::array<const wchar_t*, 2> LogBooleanNames = {L"False", L"True"};

TFileLog* FileLogger = nullptr;

void FileLogStartup() { FileLogger = nullptr; }

void TFileLogWriter::SetUserId(int UserId)
{
    TCriticalSectionGuard guard(FLock);
    FUserId = UserId;
}

int TFileLogWriter::UserId()
{
    TCriticalSectionGuard guard(FLock);
    return FUserId;
}

namespace {

String ValueText(const TVarRec& value)
{
    switch (value.Kind()) {
        case TVarRec::vtInteger:
        case TVarRec::vtInt64: return IntToStr(value.AsInt64());
        case TVarRec::vtBoolean: return LogBooleanNames[value.AsInt64() != 0 ? 1 : 0];
        case TVarRec::vtExtended: return FloatToStr(value.AsFloat());
        // Currency arrives as a whole number of ten-thousandths: 12345 stands for 1.2345.
        case TVarRec::vtCurrency: return FloatToStr(static_cast<double>(value.AsInt64()) / 10000.0);
        case TVarRec::vtString:
        case TVarRec::vtChar: return value.AsString();
        case TVarRec::vtPointer:
            return L"$" + IntToHex(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(value.AsPointer())), 8);
    }
    return {};
}

// Msg followed by "Name=value" for each value, named in order by the ";"-separated Names; a
// value without a name of its own stands alone.
String WithValues(const String& Msg, const String& Names, std::initializer_list<TVarRec> Values)
{
    String text = Msg;
    std::size_t from = 0;
    bool first = true;
    for (const TVarRec& value : Values) {
        String name;
        // Once the names run out, from lies beyond Names.size() and name stays empty. Msg "Open",
        // Names "Id;Name" and the values 7, "x" and True give "Open Id=7; Name=x; True".
        if (from <= Names.size()) {
            const std::size_t end = std::min(Names.find(L';', from), Names.size());
            name = Names.substr(from, end - from);
            from = end + 1;
        }
        text += first ? (text.empty() ? L"" : L" ") : L"; ";
        text += name.empty() ? ValueText(value) : name + L"=" + ValueText(value);
        first = false;
    }
    return text;
}

}  // namespace

// Without a sink (as always in this program) the operations accept their arguments and write
// nothing.
void TFileLog::Write(TLogLevel Level, const String& Source, const String& Text)
{
    // The line is a temporary, so a sink that wants to keep it must copy it, as the capture's sink
    // does.
    if (FSink) FSink(TFileLogLine{Level, Source, Text});
}

void TFileLog::Log(TLogLevel Level, const String& Msg) { Write(Level, L"", Msg); }
void TFileLog::LogFrom(TLogLevel Level, const String& Source, const String& Msg) { Write(Level, Source, Msg); }

void TFileLog::LogValues(TLogLevel Level, const String& Msg, const String& Names, std::initializer_list<TVarRec> Values,
                         bool)
{
    // Checked before Write does so, to spare building the text when no sink would receive it.
    if (FSink) Write(Level, L"", WithValues(Msg, Names, Values));
}

void TFileLog::LogSourceValues(TLogLevel Level, const String& Source, const String& Msg, const String& Names,
                               std::initializer_list<TVarRec> Values, bool)
{
    if (FSink) Write(Level, Source, WithValues(Msg, Names, Values));
}

void TFileLog::EnterMethod(const String& Name)
{
    // Pushed even without a sink, so that later exits still pair with their entries.
    FMethods.push_back(Name);
    Write(llDebug, Name, L"Enter");
}

void TFileLog::ExitMethod()
{
    if (FMethods.empty()) return;
    // A copy, because pop_back destroys the string that back() refers to.
    const String name = FMethods.back();
    FMethods.pop_back();
    Write(llDebug, name, L"Exit");
}

void TFileLog::SetUserId(int UserId) { FWriter.SetUserId(UserId); }

TFileLogCapture::TFileLogCapture() : FPrevious(FileLogger)
{
    // The sink holds this capture's address, so the object must stay where it was built.
    FLog.SetSink([this](const TFileLogLine& line) { FLines.push_back(line); });
    FileLogger = &FLog;
}

TFileLogCapture::~TFileLogCapture() { FileLogger = FPrevious; }

String TFileLogCapture::Text() const
{
    String text;
    for (const TFileLogLine& line : FLines) {
        // A level outside the table gets no prefix. An llError line from source "Db" with text
        // "Failed" reads "Error: Db: Failed".
        text += line.Level < LogLevelPrefixes.size() ? LogLevelPrefixes[line.Level] : L"";
        if (!line.Source.empty()) text += line.Source + L": ";
        text += line.Text + L"\n";
    }
    return text;
}

namespace {
const TModuleRegistration Registration(TModulePlace::FileLog, &FileLogStartup, nullptr);
}
