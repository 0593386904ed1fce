#pragma once
// The settings tables and further tables of the schema on an embedded server of the test's own,
// with the sample installation's procedures; statements of the test run on the named state
// "Settings".
#include "SettingsTestSupport.h"

#include <initializer_list>

#include "HotelSetupTX.h"
#include "SampleInstallation.h"

// Hears whether a component is freed.
class TFreeWatch : public TComponent {
public:
    explicit TFreeWatch(TComponent* AWatched) : TComponent(nullptr), FWatched(AWatched) { FreeNotification(AWatched); }
    ~TFreeWatch() override
    {
        if (!Freed) RemoveFreeNotification(FWatched);
    }
    bool Freed = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FWatched) Freed = true;
    }

private:
    TComponent* FWatched;
};

class DomainTablesTest : public SettingsTest {
protected:
    void CreateTables(std::initializer_list<const wchar_t*> tables)
    {
        for (const wchar_t* table : tables)
            State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
    }
    void CreateNumberSeriesProcedure() { State->Execute(Utf8ToString(sample::NumberSeriesProcedure())); }
    int Number(const String& sql) { return StrToInt(Rows(sql).at(0)); }
};
