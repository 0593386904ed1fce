#include "HistoryLogger.h"

#include "ModuleRegistry.h"

namespace {

constinit TStartedConstants<THistoryLogger> historyLogger(L"HistoryLogger");
constinit TStartedConstants<TStringList> kindNames(L"HistoryLogger");

}  // namespace

THistoryLogger* GetHistoryLogger() { return historyLogger.Find(); }

void SetHistoryLogger(std::unique_ptr<THistoryLogger> ALogger) { historyLogger.Set(std::move(ALogger)); }

const TStrings& HistoryKindNames() { return kindNames.Get(); }

void HistoryLoggerStartup()
{
    historyLogger.Clear();
    auto names = std::make_unique<TStringList>();
    names->Add(L"Keyboard");
    names->Add(L"Mouse");
    kindNames.Set(std::move(names));
}

void HistoryLoggerCleanup()
{
    historyLogger.Clear();
    kindNames.Clear();
}

namespace {

const TModuleRegistration registration(TModulePlace::HistoryLogger, &HistoryLoggerStartup, &HistoryLoggerCleanup);

}  // namespace
