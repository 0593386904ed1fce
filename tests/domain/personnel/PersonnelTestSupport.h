#pragma once
// The personnel tables beside the settings tables on an embedded server of the test's own. Each
// test leaves the settings cache and the modules' shared instances as it found them.
#include "SettingsTestSupport.h"

#include "CashBoxFX.h"
#include "HotelSetupTL.h"
#include "PersonelAccessFX.h"
#include "TerminalFX.h"

class PersonnelTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ForgetSettings();
        for (const wchar_t* table :
             {L"Personel", L"Departments", L"PersonelDepartmentsXtab", L"CategoryGroupPersonnelXTab",
              L"ConferenceRooms", L"Terminals", L"CashBox", L"CashBoxPersonelXTab"})
            State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
        // A level may be NULL in the suite's databases.
        State->Execute(L"CREATE TABLE dbo.PersonelAccess (UserIdNumber int NOT NULL, AreaNumber int NOT NULL, "
                       L"AreaFunctionNumber int NOT NULL, Access smallint NULL, "
                       L"PRIMARY KEY (UserIdNumber, AreaNumber, AreaFunctionNumber))");
    }
    void TearDown() override
    {
        // The shared instances run on states of the pool, which goes next.
        TerminalFXCleanup();
        CashBoxFXCleanup();
        PersonelAccessFXCleanup();
        ForgetSettings();
        SettingsTest::TearDown();
    }
    static void ForgetSettings()
    {
        for (TSettingRecord& entry : Setting) {
            entry.Loaded = -1;
            entry.Cached.clear();
        }
    }
};
