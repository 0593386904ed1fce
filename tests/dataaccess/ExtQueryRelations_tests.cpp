// Relations of the table-bound query: the detail queries that follow the master's current row
// (or all its rows), how they close and reopen, the parameterised detail, and a model's link of a
// detail client to its master, filtered or by parameters.
#include "ClientTestSupport.h"

#include "BaseMX.h"

#include "ScriptedDialogs.h"

namespace {

// Records, at each after-scroll code of its client, the keys its HotelSetupLog detail shows.
class TWatchedSetupFX : public THotelSetupFX {
public:
    using THotelSetupFX::THotelSetupFX;
    void ClientUpdate(TObject* Sender, int Msg, void* Data) override
    {
        THotelSetupFX::ClientUpdate(Sender, Msg, Data);
        if (Msg != ceAfterScroll || !Log) return;
        TDataSet* log = Log->ActiveDataset();
        String keys;
        if (log->Active())
            for (log->First(); !log->Eof(); log->Next()) keys += log->FieldByName(L"LogNumber")->AsString() + L" ";
        Seen.push_back(keys);
    }
    TExtQuery* Log = nullptr;
    std::vector<String> Seen;
};

String Keys(TDataSet& dataset, const String& field)
{
    String keys;
    for (dataset.First(); !dataset.Eof(); dataset.Next()) keys += dataset.FieldByName(field)->AsString() + L" ";
    return keys;
}

// A master table with the integer columns A and BB, related as "A;BB" to the detail table's CCC
// and D by its attribute Details.
void DefineTwoKeyRelation(TTableDef& AMaster, const String& AMasterTable, TTableDef& ADetail,
                          const String& ADetailTable)
{
    AMaster.SetTableName(AMasterTable);
    AMaster.Add(L"A", ftInteger, 4, false, true, true, 0, 0, L"", L"", L"", L"");
    AMaster.Add(L"BB", ftInteger, 4, false, true, true, 0, 0, L"", L"", L"", L"");
    AMaster.Add(L"Details", ftUnknown, 0, false, false, false, 0, 0, L"A;BB", L"CCC;D", ADetailTable, L"");
    ADetail.SetTableName(ADetailTable);
    ADetail.Add(L"CCC", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
    ADetail.Add(L"D", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
}

}  // namespace

TEST_F(ClientTest, ADetailFollowsTheMastersCurrentRow)
{
    TWatchedSetupFX master(State);
    master.Client()->Open();
    TExtQuery* log = master.Relation(L"HotelSetupLog");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Owner(), &master);
    EXPECT_EQ(log->State(), State);
    EXPECT_EQ(log->TableDef()->TableName(), L"HotelSetupLog");
    EXPECT_FALSE(log->Active());  // handed its keys, left closed
    EXPECT_EQ(log->GetAsInteger(L"HotelSetupNumber"), 1);
    log->Client()->Open();
    EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"1 2 ");
    master.Log = log;

    master.Client()->Next();  // the detail has moved when the master's observers hear of it
    EXPECT_EQ(master.Seen, std::vector<String>{L"3 "});
    EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"3 ");
    EXPECT_EQ(master.Relation(L"HotelSetupLog"), log);  // the same detail, in line again

    // Switched off, nothing follows and every relation counts as not in line.
    master.SetAutoSync(false);
    EXPECT_FALSE(master.TableDef()->GetItem(L"HotelSetupLog")->Syncronized);
    EXPECT_FALSE(master.TableDef()->GetItem(L"HotelSetupValueXTab")->Syncronized);
    master.Client()->Next();
    EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"3 ");
    EXPECT_EQ(master.Relation(L"HotelSetupLog"), log);  // synchronised on asking
    EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"");
    EXPECT_TRUE(master.TableDef()->GetItem(L"HotelSetupLog")->Syncronized);
}

TEST_F(ClientTest, AnEmptiedMasterClosesItsDetailsAndARowReopensThemAll)
{
    THotelSetupFX master(State);
    master.Client()->Open();
    TExtQuery* log = master.Relation(L"HotelSetupLog");
    TExtQuery* values = master.Relation(L"HotelSetupValueXTab");
    log->Client()->Open();
    values->Client()->Open();

    master.Client()->DeleteAll();
    EXPECT_FALSE(log->Client()->Active());
    EXPECT_FALSE(values->Client()->Active());
    master.Client()->Append();
    master.SetAsString(L"SEARCHKEY", L"New");
    master.Client()->Post();
    master.Client()->First();
    EXPECT_TRUE(log->Client()->Active());
    EXPECT_TRUE(values->Client()->Active());
    EXPECT_EQ(log->Client()->RecordCount(), 0);  // the new row's placeholder has no log
    EXPECT_FALSE(master.Client()->ControlsDisabled());
    EXPECT_FALSE(log->Client()->ControlsDisabled());
}

TEST_F(ClientTest, ANullKeyInTheMasterSelectsNoDetailRows)
{
    // The per-hotel values as master of their setting: a new value row has no setting yet.
    THotelSetupValueXTabFX master(State);
    master.Client()->Open();
    TExtQuery* setup = master.Relation(L"HOTELSETUPVALUEXTAB_HOTELSETUP");
    setup->Client()->Open();
    EXPECT_EQ(Keys(*setup->Client(), L"SEARCHKEY"), L"A ");
    master.Client()->Append();
    EXPECT_TRUE(setup->Client()->Active());
    EXPECT_TRUE(setup->Client()->IsEmpty());
    EXPECT_NE(setup->SQLText().find(L"WHERE 1=2"), String::npos);
    master.Client()->Cancel();
    EXPECT_EQ(Keys(*setup->Client(), L"SEARCHKEY"), L"A ");
    EXPECT_EQ(setup->SQLText().find(L"WHERE 1=2"), String::npos);
}

// A master without a key for its detail hands it none: the detail shows no row rather than every
// row of its table, so deleting all it shows deletes nothing. Once the master has a key again the
// detail follows it.
TEST_F(ClientTest, ADetailOfAMasterWithoutAKeyShowsNothing)
{
    const struct {
        const char* name;
        TSelectModeSet mode;
        std::function<void(THotelSetupFX&)> master;  // leaves the master without a key
        std::function<void(THotelSetupFX&)> keyed;  // gives it the key of setting 1
    } cases[] = {
        {"closed master, Null key",
         {smParam, smAuto},
         [](THotelSetupFX&) {},
         [](THotelSetupFX& m) { m.SetAsInteger(L"HotelSetUpNumber", 1); }},
        {"open master without rows",
         {smParam, smAuto},
         [](THotelSetupFX& m) { m.SetAsString(L"SEARCHKEY", L"none"), m.Client()->Open(); },
         [](THotelSetupFX& m) { m.Client()->Close(), m.SetAsString(L"SEARCHKEY", L"A"), m.Client()->Open(); }},
        {"open master without rows, all related",
         {smParam, smAuto, smAllRelated},
         [](THotelSetupFX& m) { m.SetAsString(L"SEARCHKEY", L"none"), m.Client()->Open(); },
         [](THotelSetupFX& m) { m.Client()->Close(), m.SetAsString(L"SEARCHKEY", L"A"), m.Client()->Open(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THotelSetupFX master(State, c.mode);
        c.master(master);
        TExtQuery* log = master.Relation(L"HotelSetupLog");
        log->Client()->Open();
        EXPECT_EQ(log->Client()->RecordCount(), 0);
        log->Client()->DeleteAll();
        EXPECT_EQ(log->Client()->ApplyUpdates(0), 0);
        EXPECT_EQ(Column(L"SELECT LogNumber FROM dbo.HotelSetupLog ORDER BY LogNumber"),
                  (std::vector<String>{L"1", L"2", L"3"}));

        log->Client()->Close();
        c.keyed(master);
        master.SyncronizeAll(true);
        master.Relation(L"HotelSetupLog");
        log->Client()->Open();
        EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"1 2 ");
    }
}

// Two key pairs: a Null in either pair of the master row selects no detail row, even when the
// other pair and the previous row's keys would together match one.
TEST_F(ClientTest, ANullInAnyKeyPairOfARelationSelectsNoDetailRows)
{
    State->Execute(L"CREATE TABLE PairMaster (A int NULL, BB int NULL)");
    State->Execute(L"INSERT INTO PairMaster VALUES (1, 2), (NULL, 3), (1, NULL), (1, 3)");
    State->Execute(L"CREATE TABLE PairDetail (CCC int NULL, D int NULL, Tag varchar(10) NULL)");
    State->Execute(L"INSERT INTO PairDetail VALUES (1, 2, 'one-two'), (1, 3, 'one-three')");
    TTableDef masterDef;
    TTableDef detailDef;
    DefineTwoKeyRelation(masterDef, L"PairMaster", detailDef, L"PairDetail");
    detailDef.Add(L"Tag", ftString, 10, false, true, false, 0, 0, L"", L"", L"", L"");
    TExtQuery master(nullptr, State);
    master.SetTableDef(&masterDef);
    master.SetSelectMode({smParam, smAuto});
    auto* detail = new TExtQuery(&master, State);
    detail->SetTableDef(&detailDef);
    detail->SetSelectMode({smParam, smAuto});
    master.Client()->Open();
    ASSERT_EQ(master.Relation(L"Details", detail), detail);
    detail->Client()->Open();

    const wchar_t* expected[] = {L"one-two ", L"", L"", L"one-three "};  // per master row in order
    for (const wchar_t* tags : expected) {
        SCOPED_TRACE(master.Client()->RecNo());
        EXPECT_EQ(Keys(*detail->Client(), L"Tag"), tags);
        master.Client()->Next();
    }
}

TEST_F(ClientTest, WithAllRelatedTheDetailFollowsEveryRowOfTheMaster)
{
    THotelSetupFX master(State, {smParam, smAuto, smAllRelated});
    master.Client()->Open();
    master.Client()->Next();
    TExtQuery* log = master.Relation(L"HotelSetupLog");
    EXPECT_EQ(master.Client()->RecNo(), 2);  // the cursor is back where it was
    EXPECT_TRUE(master.AutoSync());
    log->CreateSQL();
    EXPECT_NE(log->SQLText().find(L"WHERE dbo.HotelSetupLog.HotelSetupNumber in (1,2,3)"), String::npos)
        << log->SQLText();
    log->Client()->Open();
    EXPECT_EQ(Keys(*log->Client(), L"LogNumber"), L"1 2 3 ");
}

TEST_F(PoolTest, KeyPairsAreTakenByPositionFromAClosedMastersPendingValues)
{
    TTableDef masterDef;
    TTableDef detailDef;
    DefineTwoKeyRelation(masterDef, L"M", detailDef, L"Nowhere");
    TExtQuery master(nullptr);
    master.SetTableDef(&masterDef);
    master.SetAsInteger(L"A", 1);
    master.SetAsInteger(L"BB", 2);
    auto* detail = new TExtQuery(nullptr);
    detail->SetTableDef(&detailDef);
    detail->CreateSQL();
    EXPECT_FALSE(detail->SqlChanged());

    EXPECT_EQ(master.Relation(L"Details", detail), detail);
    EXPECT_EQ(detail->GetAsInteger(L"CCC"), 1);
    EXPECT_EQ(detail->GetAsInteger(L"D"), 2);
    EXPECT_TRUE(detail->SqlChanged());  // its statement is written anew for the keys
    TExtQuery other(nullptr);
    EXPECT_EQ(master.Relation(L"Details", &other), detail);  // the first detail stays

    // A detail of the caller's is only forgotten when it goes.
    delete detail;
    EXPECT_EQ(master.TableDef()->GetItem(L"Details")->BasicTab, nullptr);
    master.SyncronizeAll(true);
    EXPECT_NE(ErrorOf([&] { master.Relation(L"Nothing"); }), L"(no error)");
}

TEST_F(PoolTest, ARelationNeedsTheMastersDefinitionAndSkipsATableTheSchemaLacks)
{
    TScopedDialogService dialogs;
    TExtQuery bare(nullptr);
    EXPECT_EQ(bare.Relation(L"Anything"), nullptr);
    ASSERT_EQ(dialogs->Boxes.size(), 1u);
    EXPECT_EQ(dialogs->Boxes[0].Text, L"Relation: TableDef not assigned!");
    TExtQuery other(nullptr);
    EXPECT_EQ(bare.Relation(L"Anything", &other), nullptr);
    EXPECT_EQ(dialogs->Boxes.size(), 1u);

    // LogQuorvel's relation Country names a table without definition.
    TExtQuery log(nullptr);
    log.SetTableDef(SchemaDef->LogQuorvel());
    log.SetAsInteger(L"LogNumber", 4);
    TExtQuery* country = log.Relation(L"Country");
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->TableDef(), nullptr);
    log.SyncronizeAll(true);
    EXPECT_EQ(log.Relation(L"Country"), country);
}

TEST_F(PoolTest, AParameterisedDetailNamesTheMastersColumns)
{
    THotelSetupValueXTabFX detail(nullptr, {smParam});
    detail.SetAsInteger(L"CustomerNumber", 0);  // a pending value still writes its condition
    detail.CreateDetailParameterizedQuery(L"HotelSetUpNumber;CustomerNumber", L"HotelSetupNumber; CustomerNumber");
    EXPECT_EQ(detail.SQL()->ToVector(),
              (std::vector<String>{
                  L"/*THotelSetupValueXTabFX.CreateSQL*/ SELECT * FROM dbo.HotelSetupValueXTab WITH (NOLOCK) ",
                  L"WHERE dbo.HotelSetupValueXTab.CustomerNumber=:CustomerNumber",
                  L"AND HotelSetupNumber = :HotelSetUpNumber", L"AND CustomerNumber = :CustomerNumber"}));
    THotelSetupValueXTabFX bare(nullptr, {smParam});
    bare.CreateDetailParameterizedQuery(L"HotelSetUpNumber", L"HotelSetupNumber");
    EXPECT_EQ(bare.SQL()->ToVector(),
              (std::vector<String>{
                  L"/*THotelSetupValueXTabFX.CreateSQL*/ SELECT * FROM dbo.HotelSetupValueXTab WITH (NOLOCK) ",
                  L"WHERE HotelSetupNumber = :HotelSetUpNumber"}));
    EXPECT_NE(ErrorOf([&] { bare.CreateDetailParameterizedQuery(L"A", L"A;B"); }), L"(no error)");
}

namespace {

// A model over the settings: its master and detail are clients of two table-bound queries.
class TSetupModel : public TBaseMX {
public:
    using TBaseMX::TBaseMX;
    TClientDataSet* GetMasterDataset() override { return nullptr; }
    bool ApplyData() override { return true; }
    void DiscardData() override {}
};

}  // namespace

TEST_F(ClientTest, LinkFXMakesTheValuesFollowTheirSetting)
{
    for (const bool parameterized : {false, true}) {
        SCOPED_TRACE(parameterized ? "parameterized" : "filtered");
        State->Execute(L"DELETE FROM dbo.HotelSetupValueXTab WHERE FK_ValueNumber IN (12, 30)");
        TSetupModel model(nullptr, State);
        THotelSetupFX master(State);
        THotelSetupValueXTabFX detail(State);
        master.Client()->Open();
        model.LinkFX(master.Client(), detail.Client(), L"HotelSetUpNumber", L"HotelSetupNumber", parameterized);
        ASSERT_EQ(model.ComponentCount(), 1);
        auto* source = dynamic_cast<TDataSource*>(model.Components(0));
        ASSERT_TRUE(source);
        EXPECT_EQ(source->DataSet(), master.Client());
        EXPECT_EQ(detail.Client()->MasterSource(), source);
        detail.Client()->Open();
        EXPECT_EQ(Keys(*detail.Client(), L"FK_ValueNumber"), L"10 11 ");

        // Rows added on the server meanwhile: a parameterised detail fetches each setting's values
        // anew, a filtered one shows what it fetched on opening.
        State->Execute(L"INSERT INTO dbo.HotelSetupValueXTab VALUES (1, 12, 1), (0, 30, 3)");
        master.Client()->Next();
        EXPECT_EQ(Keys(*detail.Client(), L"FK_ValueNumber"), L"20 ");
        master.Client()->Next();
        EXPECT_EQ(Keys(*detail.Client(), L"FK_ValueNumber"), parameterized ? L"30 " : L"");
        master.Client()->First();
        EXPECT_EQ(Keys(*detail.Client(), L"FK_ValueNumber"), parameterized ? L"10 11 12 " : L"10 11 ");
        if (parameterized) {
            EXPECT_NE(detail.SQLText().find(L"WHERE HotelSetupNumber = :HotelSetUpNumber"), String::npos)
                << detail.SQLText();
            EXPECT_EQ(detail.Client()->RecordCount(), 3);
        }
    }
}

TEST_F(ClientTest, AParameterisedDetailKeepsChangesNotYetApplied)
{
    TSetupModel model(nullptr, State);
    THotelSetupFX master(State);
    THotelSetupValueXTabFX detail(State);
    master.Client()->Open();
    model.LinkFX(master.Client(), detail.Client(), L"HotelSetUpNumber", L"HotelSetupNumber", true);
    detail.Client()->Open();
    detail.Client()->Edit();
    detail.Client()->FieldByName(L"FK_ValueNumber")->SetAsInteger(99);
    detail.Client()->Post();
    EXPECT_EQ(ErrorOf([&] { master.Client()->Next(); }), L"TBasicClient: Must apply updates before refreshing data");
    EXPECT_EQ(detail.Client()->ChangeCount(), 1);
    detail.Client()->ApplyUpdates(0);
    EXPECT_EQ(Column(L"SELECT HotelSetupNumber FROM dbo.HotelSetupValueXTab WHERE FK_ValueNumber = 99"),
              std::vector<String>{L"1"});
    master.Client()->Last();
    EXPECT_EQ(Keys(*detail.Client(), L"FK_ValueNumber"), L"");
    master.Client()->First();
    EXPECT_EQ(detail.Client()->RecordCount(), 2);
    EXPECT_TRUE(detail.Client()->Locate(L"FK_ValueNumber", Variant(99), {}));
}
