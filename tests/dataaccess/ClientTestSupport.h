#pragma once
// The settings tables of the schema (HotelSetup with its log and per-hotel values, and
// ProductWareXtab) on a state of the test's own, with a few rows, for the table-bound query's
// client dataset and relations. The schema object lives for the whole test program.
#include "PoolTestSupport.h"

#include <vector>

#include "DataComponents.h"
#include "QuorvelFX.h"
#include "SampleSchema.h"
#include "SchemaEnvironment.h"

// One for the whole program, whichever test file includes this.
inline const auto* const SchemaEnvironment = ::testing::AddGlobalTestEnvironment(new TSchemaEnvironment);

// Over HotelSetup; a descendant's class name is the one its statements carry.
class THotelSetupFX : public TExtQuery {
public:
    explicit THotelSetupFX(TXState* AState, TSelectModeSet AMode = {smParam, smAuto}) : TExtQuery(nullptr, AState)
    {
        SetTableDef(SchemaDef->HotelSetup());
        SetSelectMode(AMode);
    }
    using TExtQuery::SelectSQL;
};

class THotelSetupValueXTabFX : public TExtQuery {
public:
    explicit THotelSetupValueXTabFX(TXState* AState, TSelectModeSet AMode = {smParam, smAuto})
        : TExtQuery(nullptr, AState)
    {
        SetTableDef(SchemaDef->HotelSetupValueXTab());
        SetSelectMode(AMode);
    }
};

class ClientTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        State = TXState::Get(L"Client", nullptr, false, true);
        for (const wchar_t* table : {L"HotelSetup", L"HotelSetupLog", L"HotelSetupValueXTab", L"ProductWareXtab"})
            State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->FindTableDef(table))));
        for (const wchar_t* key : {L"A", L"B", L"C"})
            State->Execute(String(L"INSERT INTO dbo.HotelSetup (SEARCHKEY, KeyValue) VALUES ('") + key + L"', 'v" +
                           key + L"')");
        State->Execute(L"INSERT INTO dbo.HotelSetupLog VALUES (0, 1, 1, 'a1'), (0, 1, 2, 'a2'), (0, 2, 3, 'b1')");
        State->Execute(L"INSERT INTO dbo.HotelSetupValueXTab VALUES (0, 10, 1), (5, 11, 1), (0, 20, 2)");
    }

    // The first column of each row of a statement, as texts; NULL as "null".
    std::vector<String> Column(const String& sql)
    {
        TBaseQuery query(nullptr, State);
        query.SQL()->SetText(sql);
        query.Open();
        std::vector<String> values;
        for (; !query.Eof(); query.Next())
            values.push_back(query.Fields()[0]->IsNull() ? String(L"null") : query.Fields()[0]->AsString());
        return values;
    }
    // Each row of a statement as its values joined by "|"; NULL as an empty text.
    std::vector<String> Rows(const String& sql) { return RowsOf(State, sql); }
    // The values of one field in every row of an open dataset, from the first.
    static std::vector<String> Values(TDataSet& dataset, const String& field)
    {
        std::vector<String> values;
        for (dataset.First(); !dataset.Eof(); dataset.Next()) values.push_back(dataset.FieldByName(field)->AsString());
        return values;
    }

    TXState* State = nullptr;
};
