/*
 * Keeps a list of modules sorted by place, each with a start-up and a clean-up step, and runs
 * those steps in order. Registration fills the list; start-up walks it forwards and records each
 * finished module in a second list, which clean-up empties from its end. Clean-up therefore
 * follows what really started, not what was registered. The free functions act on one shared
 * registry, and a separate hook lets callers pump messages.
 */
#include "ModuleRegistry.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

// Indexed by the enum's value, so the names must stay in the enumerators' order. A name left out
// would still compile and leave a null pointer at the end.
constexpr std::array<const wchar_t*, static_cast<std::size_t>(TModulePlace::Count)> PlaceNames = {
    L"RtlCore",
    L"CrashReporter",
    L"Forms",
    L"Dbx",
    L"DataSet",
    L"Report",
    L"Zip",
    L"QuorvelBroadcaster",
    L"Poolable",
    L"FileCL",
    L"FileLog",
    L"ReservationTL",
    L"WareTL",
    L"DateTimeKL",
    L"ComTaskMemory",
    L"SystemKL",
    L"QuorvelFX",
    L"PersonelKL",
    L"DataComponents",
    L"ReportAutomationKL",
    L"CustomerKL",
    L"FolioKL",
    L"HotelSetupKL",
    L"HistoryLogger",
    L"CustomerFX",
    L"EurekaLogHandler",
    L"HotelSetupFX",
    L"HotelSetupTX",
    L"PersonnelFX",
    L"PersonelAccessFX",
    L"DepartmentFX",
    L"CashBoxFX",
    L"TerminalFX",
    L"ColorCL",
    L"IdentityFX",
    L"ProjectCodesFX",
    L"NotificationSMX",
    L"LoginSMX",
    L"ConnectionPoolComponent",
    L"FormQuorvelUnit",
};

// A function-local static is built on the first call, so the hook can be set from another file's
// static initialiser.
std::function<void()>& ProcessMessagesHook()
{
    static std::function<void()> hook;
    return hook;
}

}  // namespace

String ModulePlaceName(TModulePlace place)
{
    const auto index = static_cast<std::size_t>(place);
    return index < PlaceNames.size() ? PlaceNames[index] : L"?";
}

void TModuleRegistry::Register(TModulePlace place, TModuleStep startup, TModuleStep cleanup)
{
    // upper_bound puts an equal place after the existing one, so duplicates end up adjacent, as
    // the check in RunStartup needs.
    const auto at = std::upper_bound(FEntries.begin(), FEntries.end(), place,
                                     [](TModulePlace p, const TEntry& e) { return p < e.Place; });
    FEntries.insert(at, TEntry{place, startup, cleanup});
}

void TModuleRegistry::RunStartup()
{
    // Duplicates are looked for before any step runs, so a clash starts nothing.
    for (std::size_t i = 1; i < FEntries.size(); ++i)
        if (FEntries[i].Place == FEntries[i - 1].Place)
            throw EInvalidOperation(L"Module place %s is registered twice", {ModulePlaceName(FEntries[i].Place)});
    for (TEntry& entry : FEntries) {
        if (entry.Started) continue;
        if (entry.Startup) entry.Startup();
        // Reached only when the step returns: a module whose step raised is not cleaned up, and a
        // later call tries it again.
        entry.Started = true;
        FStartOrder.push_back(entry.Place);
    }
}

void TModuleRegistry::RunCleanup()
{
    std::exception_ptr first;
    while (!FStartOrder.empty()) {
        const TModulePlace place = FStartOrder.back();
        // Taken off before its step runs, so a step that raises cannot be run twice.
        FStartOrder.pop_back();
        const auto entry =
            std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) { return e.Place == place; });
        entry->Started = false;
        try {
            if (entry->Cleanup) entry->Cleanup();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

bool TModuleRegistry::Started(TModulePlace place) const
{
    return std::any_of(FEntries.begin(), FEntries.end(),
                       [&](const TEntry& e) { return e.Place == place && e.Started; });
}

std::vector<TModulePlace> TModuleRegistry::Registered() const
{
    std::vector<TModulePlace> places;
    for (const TEntry& entry : FEntries) places.push_back(entry.Place);
    return places;
}

TModuleRegistry& ModuleRegistry()
{
    static TModuleRegistry registry;
    return registry;
}

void RegisterModule(TModulePlace place, TModuleStep startup, TModuleStep cleanup)
{
    ModuleRegistry().Register(place, startup, cleanup);
}

void RunStartup() { ModuleRegistry().RunStartup(); }
void RunCleanup() { ModuleRegistry().RunCleanup(); }

void SetProcessMessagesHook(std::function<void()> hook) { ProcessMessagesHook() = std::move(hook); }

void ProcessMessages()
{
    // An empty function tests false, so setting one switches the hook off.
    if (const auto& hook = ProcessMessagesHook()) hook();
}
