#pragma once
// The ordered start-up and clean-up of the program's modules, and the hook through which
// non-visual code lets the message loop process pending messages.

#include "SysUtils.h"

#include <functional>
#include <memory>
#include <vector>

// The fixed start-up order: a module starts after the modules it uses. Clean-up runs in reverse.
enum class TModulePlace {
    // The run time and the platform stand-ins; the crash reporter watches everything after the
    // run-time core.
    RtlCore,
    CrashReporter,
    Forms,
    Dbx,
    DataSet,
    Report,
    Zip,
    // Foundation
    QuorvelBroadcaster,
    Poolable,
    FileCL,
    FileLog,
    ReservationTL,
    WareTL,
    DateTimeKL,
    ComTaskMemory,
    // Constant modules, schema and data access, interleaved as their users need them
    SystemKL,
    QuorvelFX,
    PersonelKL,
    DataComponents,
    ReportAutomationKL,
    CustomerKL,
    FolioKL,
    HotelSetupKL,
    // Domain modules
    HistoryLogger,
    CustomerFX,
    EurekaLogHandler,
    HotelSetupFX,
    HotelSetupTX,
    PersonnelFX,
    PersonelAccessFX,
    DepartmentFX,
    CashBoxFX,
    TerminalFX,
    ColorCL,
    IdentityFX,
    ProjectCodesFX,
    NotificationSMX,
    LoginSMX,
    // Data access after the domain modules
    ConnectionPoolComponent,
    // Application
    FormQuorvelUnit,
    Count
};

String ModulePlaceName(TModulePlace place);

using TModuleStep = void (*)();

// Holds each module's steps by place. Registration may happen at any time before RunStartup,
// also from static initialisers of any file; nothing depends on their order.
class TModuleRegistry {
public:
    // Either step may be nil. A second registration at the same place is reported by RunStartup.
    void Register(TModulePlace place, TModuleStep startup, TModuleStep cleanup);

    // Runs the start-up steps not yet run, in the order of their places. When a step raises, the
    // modules before it stay started (RunCleanup ends them), and the exception passes on.
    void RunStartup();
    // Runs the clean-up steps of the started modules in reverse order. Every clean-up step
    // runs even when one raises; the first exception is passed on afterwards.
    void RunCleanup();

    bool Started(TModulePlace place) const;
    // The places that have steps registered, in start-up order.
    std::vector<TModulePlace> Registered() const;
    // The started modules in the order they started; the clean-up ends them from the last.
    const std::vector<TModulePlace>& StartOrder() const { return FStartOrder; }

private:
    struct TEntry {
        TModulePlace Place;
        TModuleStep Startup;
        TModuleStep Cleanup;
        bool Started = false;
    };
    std::vector<TEntry> FEntries;  // kept sorted by place
    std::vector<TModulePlace> FStartOrder;
};

// The program's registry, created on first use.
TModuleRegistry& ModuleRegistry();
void RegisterModule(TModulePlace place, TModuleStep startup, TModuleStep cleanup);
void RunStartup();
void RunCleanup();

// Registers at static initialisation: a module's .cpp holds
//   const TModuleRegistration registration(TModulePlace::FileCL, &Startup, &Cleanup);
struct TModuleRegistration {
    TModuleRegistration(TModulePlace place, TModuleStep startup, TModuleStep cleanup)
    {
        RegisterModule(place, startup, cleanup);
    }
};

// What a module creates in its start-up step and frees in its clean-up step (constant tables,
// caches, the module's singleton). Constant-initialised and without destructor, so that only
// the module's steps create and free it, never a static constructor or destructor.
template <typename T>
class TStartedConstants {
public:
    explicit constexpr TStartedConstants(const wchar_t* AModuleName) : FModuleName(AModuleName) {}

    // Raises when the module has not started (or its value is not set yet).
    T& Get() const
    {
        if (FValue == nullptr)
            throw EInvalidOperation(String(FModuleName) + L": the constants are used before the module's start-up");
        return *FValue;
    }
    // Nil while nothing is set.
    T* Find() const noexcept { return FValue; }
    void Set(std::unique_ptr<T> AValue)
    {
        delete FValue;
        FValue = AValue.release();
    }
    void Clear()
    {
        delete FValue;
        FValue = nullptr;
    }

private:
    const wchar_t* FModuleName;
    T* FValue = nullptr;
};

// Lets the message loop process what is pending; does nothing until the forms layer sets it.
void SetProcessMessagesHook(std::function<void()> hook);
void ProcessMessages();
