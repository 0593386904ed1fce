#pragma once
// The session against an embedded server of the test's own, with the settings and personnel
// tables (the settings' state "Settings" is taken before the session's observer listens, so
// that the session exists only once a test asks for it). Each test starts the notification list
// and the session's module, and adds the tables the session writes.
#include "PersonnelTestSupport.h"

#include "LoginSMX.h"
#include "NotificationSMX.h"

class SessionTest : public PersonnelTest {
protected:
    void SetUp() override
    {
        PersonnelTest::SetUp();
        CreateTables({L"PersonnelLogInfo"});
        NotificationSMXStartup();
        LoginSMXStartup();
    }
    void TearDown() override
    {
        LoginSMXCleanup();
        NotificationSMXCleanup();
        PersonnelTest::TearDown();
    }

    void CreateTables(std::initializer_list<const wchar_t*> tables)
    {
        for (const wchar_t* table : tables)
            State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
    }
    // The state the test makes and reads its rows on.
    TXState* Tables() const { return State; }
};
