#include "InstallerModules.h"

#include "CashBoxFX.h"
#include "ColorCL.h"
#include "ComTaskMemory.h"
#include "ConnectionPoolComponent.h"
#include "CrashReporter.h"
#include "CustomerFX.h"
#include "CustomerKL.h"
#include "DataComponents.h"
#include "DateTimeKL.h"
#include "DepartmentFX.h"
#include "EurekaLogHandler.h"
#include "FileCL.h"
#include "FileLog.h"
#include "FolioKL.h"
#include "FormQuorvelUnit.h"
#include "Forms.h"
#include "HistoryLogger.h"
#include "HotelSetupFX.h"
#include "HotelSetupKL.h"
#include "HotelSetupTX.h"
#include "LoginSMX.h"
#include "IdentityFX.h"
#include "NotificationSMX.h"
#include "PersonelKL.h"
#include "PersonelAccessFX.h"
#include "PersonnelFX.h"
#include "Poolable.h"
#include "ProjectCodesFX.h"
#include "QuorvelBroadcaster.h"
#include "QuorvelFX.h"
#include "ReportAutomationKL.h"
#include "SystemKL.h"
#include "TerminalFX.h"
#include "WareTL.h"

void LinkInstallerModules()
{
    // One symbol of each module's file; volatile, so the references are not optimised away.
    static const void* volatile references[] = {
        reinterpret_cast<const void*>(&CrashReporterStartup),
        reinterpret_cast<const void*>(&InitializeForms),
        reinterpret_cast<const void*>(&QuorvelBroadcasterStartup),
        reinterpret_cast<const void*>(&PoolableStartup),
        reinterpret_cast<const void*>(&ShellFileOperation),
        reinterpret_cast<const void*>(&FileLogStartup),
        reinterpret_cast<const void*>(&WareTLStartup),
        reinterpret_cast<const void*>(&DateTimeFormatSettings),
        reinterpret_cast<const void*>(&ComTaskMemoryStartup),
        reinterpret_cast<const void*>(&SystemKLStartup),
        reinterpret_cast<const void*>(&SchemaDef),
        reinterpret_cast<const void*>(&PersonelKLStartup),
        reinterpret_cast<const void*>(&DataComponentsStartup),
        reinterpret_cast<const void*>(&ReportAutomationKLStartup),
        reinterpret_cast<const void*>(&CustomerKLStartup),
        reinterpret_cast<const void*>(&FolioKLStartup),
        reinterpret_cast<const void*>(&HotelSetupKLStartup),
        reinterpret_cast<const void*>(&HistoryLoggerStartup),
        reinterpret_cast<const void*>(&CustomerFXStartup),
        reinterpret_cast<const void*>(&EurekaLogHandlerStartup),
        reinterpret_cast<const void*>(&HotelSetupFXStartup),
        reinterpret_cast<const void*>(&HotelSetupTXStartup),
        reinterpret_cast<const void*>(&PersonnelFXStartup),
        reinterpret_cast<const void*>(&PersonelAccessFXStartup),
        reinterpret_cast<const void*>(&DepartmentFXStartup),
        reinterpret_cast<const void*>(&CashBoxFXStartup),
        reinterpret_cast<const void*>(&TerminalFXStartup),
        reinterpret_cast<const void*>(&SetCustomerColorLookup),
        reinterpret_cast<const void*>(&IdentityFXStartup),
        reinterpret_cast<const void*>(&ProjectCodesFXStartup),
        reinterpret_cast<const void*>(&NotificationSMXStartup),
        reinterpret_cast<const void*>(&LoginSMXStartup),
        reinterpret_cast<const void*>(&ConnectionPoolComponentStartup),
        reinterpret_cast<const void*>(&FormQuorvelUnitStartup),
    };
    (void)references;
}

const std::vector<TModulePlace>& InstallerModulePlaces()
{
    // In the order of the places, which is the order of the start-up.
    static const std::vector<TModulePlace> places = {
        TModulePlace::RtlCore,
        TModulePlace::CrashReporter,
        TModulePlace::Forms,
        TModulePlace::QuorvelBroadcaster,
        TModulePlace::Poolable,
        TModulePlace::FileCL,
        TModulePlace::FileLog,
        TModulePlace::WareTL,
        TModulePlace::DateTimeKL,
        TModulePlace::ComTaskMemory,
        TModulePlace::SystemKL,
        TModulePlace::QuorvelFX,
        TModulePlace::PersonelKL,
        TModulePlace::DataComponents,
        TModulePlace::ReportAutomationKL,
        TModulePlace::CustomerKL,
        TModulePlace::FolioKL,
        TModulePlace::HotelSetupKL,
        TModulePlace::HistoryLogger,
        TModulePlace::CustomerFX,
        TModulePlace::EurekaLogHandler,
        TModulePlace::HotelSetupFX,
        TModulePlace::HotelSetupTX,
        TModulePlace::PersonnelFX,
        TModulePlace::PersonelAccessFX,
        TModulePlace::DepartmentFX,
        TModulePlace::CashBoxFX,
        TModulePlace::TerminalFX,
        TModulePlace::ColorCL,
        TModulePlace::IdentityFX,
        TModulePlace::ProjectCodesFX,
        TModulePlace::NotificationSMX,
        TModulePlace::LoginSMX,
        TModulePlace::ConnectionPoolComponent,
        TModulePlace::FormQuorvelUnit,
    };
    return places;
}
