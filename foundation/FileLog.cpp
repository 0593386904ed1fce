#include "FileLog.h"

#include "ModuleRegistry.h"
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

// Writing log lines is not part of this program: the operations below accept their
// arguments and write nothing.
void TFileLog::Log(TLogLevel, const String&) {}
void TFileLog::LogFrom(TLogLevel, const String&, const String&) {}
void TFileLog::LogValues(TLogLevel, const String&, const String&, std::initializer_list<TVarRec>, bool) {}
void TFileLog::LogSourceValues(TLogLevel, const String&, const String&, const String&, std::initializer_list<TVarRec>,
                               bool)
{}
void TFileLog::EnterMethod(const String&) {}
void TFileLog::ExitMethod() {}

void TFileLog::SetUserId(int UserId) { FWriter.SetUserId(UserId); }

namespace {
const TModuleRegistration Registration(TModulePlace::FileLog, &FileLogStartup, nullptr);
}
