#pragma once
// The settings tables on an embedded server of the test's own, with a named state "Settings"
// for writes and the pool's shared default state for reads. The schema object and the built-in
// settings table live for the whole test program.
#include "PoolTestSupport.h"

#include <vector>

#include "DataComponents.h"
#include "DateTimeKL.h"
#include "HotelSetupFX.h"
#include "HotelSetupKL.h"
#include "QuorvelFX.h"
#include "SampleSchema.h"
#include "SchemaEnvironment.h"
#include "ScriptedDialogs.h"

class TSettingsEnvironment : public TSchemaEnvironment {
public:
    void SetUp() override
    {
        TSchemaEnvironment::SetUp();
        DateTimeKLStartup();  // the formats dates are read with
        TScopedDialogService dialogs;  // a box would mean a broken table: the tests then fail
        HotelSetupKLStartup();
    }
    void TearDown() override
    {
        HotelSetupKLCleanup();
        DateTimeKLCleanup();
        TSchemaEnvironment::TearDown();
    }
};

// One for the whole program, whichever test file includes this.
inline const auto* const SettingsEnvironment = ::testing::AddGlobalTestEnvironment(new TSettingsEnvironment);

class SettingsTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        State = TXState::Get(L"Settings", nullptr, false, true);
        for (const wchar_t* table : {L"HotelSetup", L"HotelSetupValue", L"HotelSetupValueXTab", L"HotelSetupLog",
                                     L"LogQuorvel", L"HotelSetup_DefaultValues", L"System"})
            State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
    }
    void TearDown() override
    {
        // The lock query runs on a state of the pool, which goes next.
        HotelSetupFXCleanup();
        PoolTest::TearDown();
    }

    // Each row of a statement as its values joined by "|"; NULL as an empty text.
    std::vector<String> Rows(const String& sql) { return RowsOf(State, sql); }
    int Count(const String& table) { return StrToInt(Rows(L"SELECT COUNT(*) FROM " + table).at(0)); }

    TXState* State = nullptr;
};
