#pragma once
// The session against an embedded server of the test's own. The schema object lives for the
// whole test program; each test starts the notification list and the session's module (whose
// observer hears the pool); the tables it names are made from the schema on a state "Tables",
// taken before the session's observer listens, so that the session exists only once a test
// asks for it.
#include "PoolTestSupport.h"

#include <initializer_list>
#include <vector>

#include "DataComponents.h"
#include "DateTimeKL.h"
#include "LoginSMX.h"
#include "NotificationSMX.h"
#include "QuorvelFX.h"
#include "SampleSchema.h"

class TSessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        SchemaDef = new TQuorvelDef();
        SetSchemaDatabase(SchemaDef);
        DateTimeKLStartup();
    }
    void TearDown() override
    {
        DateTimeKLCleanup();
        SetSchemaDatabase(nullptr);
        FreeAndNil(SchemaDef);
    }
};

inline const auto* const SessionEnvironment = ::testing::AddGlobalTestEnvironment(new TSessionEnvironment);

class SessionTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        FTables = TXState::Get(L"Tables", nullptr, false, true);
        NotificationSMXStartup();
        LoginSMXStartup();
    }
    void TearDown() override
    {
        LoginSMXCleanup();
        NotificationSMXCleanup();
        PoolTest::TearDown();
    }

    void CreateTables(std::initializer_list<const wchar_t*> tables)
    {
        for (const wchar_t* table : tables)
            Tables()->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
    }
    // The state the test makes and reads its rows on.
    TXState* Tables() const { return FTables; }
    std::vector<String> Rows(const String& sql) { return RowsOf(Tables(), sql); }

private:
    TXState* FTables = nullptr;
};
