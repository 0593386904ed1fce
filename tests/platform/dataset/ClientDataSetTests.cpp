#include <gtest/gtest.h>

#include <memory>

#include "ClientDataSet.h"
#include "MemorySource.h"
#include "Provider.h"

namespace {

// Customers: Id is the server's key, Name, City and Number are written by the provider.
struct Customers {
    TComponent owner{nullptr};
    TMemorySource* source;
    TDataSetProvider* provider;
    TClientDataSet* client;

    Customers()
    {
        source = new TMemorySource(&owner,
                                   {{L"Id", ftInteger, 0, {pfInWhere, pfInKey}},
                                    {L"Name", ftString, 30, {pfInUpdate}},
                                    {L"City", ftString, 20, {pfInUpdate}},
                                    {L"Number", ftInteger, 0, {pfInUpdate}}},
                                   {{Variant(1), Variant(L"Ann"), Variant(L"Oslo"), Variant(3)},
                                    {Variant(2), Variant(L"bob"), Variant(L"Bergen"), Variant(5)},
                                    {Variant(3), Variant(L"O'Neil"), Variant(L"Oslo"), Variant(8)}});
        provider = new TDataSetProvider(&owner);
        provider->SetDataSet(source);
        provider->SetUpdateMode(upWhereKeyOnly);
        provider->OnGetTableName = [](TObject*, TDataSet*, String& name) { name = L"dbo.Customer"; };
        client = new TClientDataSet(&owner);
        client->SetProvider(provider);
    }

    std::vector<String> Names()
    {
        std::vector<String> names;
        for (client->First(); !client->Eof(); client->Next()) names.push_back(client->FieldByName(L"Name")->AsString());
        return names;
    }

    // Persistent fields of the client for the source's columns, plus a lookup field "Country"
    // that finds the row's City in the given dataset.
    TField* PersistentFieldsWithCountryLookup(TDataSet& cities)
    {
        for (const auto& column : source->Columns) {
            TField* f = CreateFieldOfType(column.Type, client);
            f->SetFieldName(column.Name);
            f->SetDataSet(client);
        }
        TField* country = CreateFieldOfType(ftString, client);
        country->SetFieldName(L"Country");
        country->SetFieldKind(fkLookup);
        country->SetKeyFields(L"City");
        country->SetLookupDataSet(&cities);
        country->SetLookupKeyFields(L"City");
        country->SetLookupResultField(L"Country");
        country->SetDataSet(client);
        return country;
    }
};

String MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return L"(no error)";
}

}  // namespace

TEST(ClientDataSet, FetchesAllRowsAndClosesTheSourceItOpened)
{
    Customers c;
    c.client->Open();
    EXPECT_FALSE(c.source->Active());
    EXPECT_EQ(c.client->RecordCount(), 3);
    EXPECT_EQ(c.Names(), (std::vector<String>{L"Ann", L"bob", L"O'Neil"}));
    c.client->Last();
    EXPECT_TRUE(c.client->Eof());
    EXPECT_EQ(c.client->RecNo(), 3);
    c.client->Prior();
    EXPECT_EQ(c.client->FieldByName(L"Id")->AsInteger(), 2);
    c.client->SetRecNo(1);
    EXPECT_EQ(c.client->FieldByName(L"Id")->AsInteger(), 1);
    c.client->SetRecNo(9);  // outside the rows: stays
    EXPECT_EQ(c.client->RecNo(), 1);
}

TEST(ClientDataSet, ChangeLogKeepsOldValuesAndUndoes)
{
    Customers c;
    c.client->Open();
    c.client->Edit();
    c.client->FieldByName(L"Name")->SetAsString(L"Anna");
    c.client->Post();
    EXPECT_EQ(c.client->UpdateStatus(), usModified);
    EXPECT_EQ(c.client->FieldByName(L"Name")->OldValue().ToString(), L"Ann");
    c.client->Append();
    c.client->FieldByName(L"Name")->SetAsString(L"New");
    c.client->Post();
    EXPECT_EQ(c.client->UpdateStatus(), usInserted);
    EXPECT_EQ(c.client->ChangeCount(), 2);
    c.client->Delete();  // an inserted row deleted again leaves nothing to apply
    EXPECT_EQ(c.client->ChangeCount(), 1);
    c.client->First();
    c.client->Next();
    c.client->Delete();
    EXPECT_EQ(c.client->RecordCount(), 2);
    EXPECT_EQ(c.client->ChangeCount(), 2);

    c.client->CancelUpdates();
    EXPECT_EQ(c.client->ChangeCount(), 0);
    EXPECT_EQ(c.Names(), (std::vector<String>{L"Ann", L"bob", L"O'Neil"}));

    c.client->Edit();
    c.client->FieldByName(L"City")->SetAsString(L"Rome");
    c.client->Post();
    c.client->MergeChangeLog();
    EXPECT_EQ(c.client->ChangeCount(), 0);
    EXPECT_EQ(c.client->FieldByName(L"City")->OldValue().ToString(), L"Rome");
}

TEST(ClientDataSet, EditStatesGuardFieldWrites)
{
    Customers c;
    c.client->Open();
    TField* name = c.client->FieldByName(L"Name");
    EXPECT_EQ(MessageOf([&] { name->SetAsString(L"x"); }), L"TClientDataSet: Dataset not in edit or insert mode");
    c.client->Edit();
    name->SetAsString(L"x");
    c.client->Cancel();
    EXPECT_EQ(name->AsString(), L"Ann");
    EXPECT_EQ(c.client->ChangeCount(), 0);

    // Moving posts a changed row.
    c.client->Edit();
    name->SetAsString(L"Moved");
    c.client->Next();
    EXPECT_EQ(c.client->ChangeCount(), 1);

    // The forward source itself cannot be edited.
    c.source->Open();
    EXPECT_EQ(MessageOf([&] { c.source->Edit(); }), L"TMemorySource: Cannot modify a read-only dataset");
}

TEST(ClientDataSet, PostChecksRequiredFieldsAndEditOfEmptyInserts)
{
    TClientDataSet cds(nullptr);
    TField* key = CreateFieldOfType(ftInteger, &cds);
    key->SetFieldName(L"Key");
    key->SetRequired(true);
    key->SetDataSet(&cds);
    cds.CreateDataSet();
    EXPECT_TRUE(cds.IsEmpty());
    cds.Edit();
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(MessageOf([&] { cds.Post(); }), L"TClientDataSet: Field 'Key' must have a value");
    key->SetAsInteger(7);
    cds.Post();
    EXPECT_EQ(cds.RecordCount(), 1);
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(MessageOf([&] { cds.Delete(); }), L"TClientDataSet: Cannot perform this operation on an empty dataset");
}

TEST(ClientDataSet, EventsComeInTheirOrder)
{
    Customers c;
    std::vector<String> log;
    auto record = [&](const wchar_t* name) { return [&log, name](TDataSet*) { log.push_back(name); }; };
    TClientDataSet& d = *c.client;
    d.BeforeEdit = record(L"BeforeEdit");
    d.AfterEdit = record(L"AfterEdit");
    d.BeforePost = record(L"BeforePost");
    d.AfterPost = record(L"AfterPost");
    d.BeforeInsert = record(L"BeforeInsert");
    d.AfterInsert = record(L"AfterInsert");
    d.OnNewRecord = record(L"OnNewRecord");
    d.BeforeCancel = record(L"BeforeCancel");
    d.AfterCancel = record(L"AfterCancel");
    d.BeforeDelete = record(L"BeforeDelete");
    d.AfterDelete = record(L"AfterDelete");
    d.BeforeScroll = record(L"BeforeScroll");
    d.AfterScroll = record(L"AfterScroll");
    d.Open();
    d.Edit();
    d.FieldByName(L"Name")->SetAsString(L"x");
    d.Post();
    d.Append();
    d.Cancel();
    d.Delete();
    EXPECT_EQ(log, (std::vector<String>{L"AfterScroll", L"BeforeEdit", L"AfterEdit", L"BeforePost", L"AfterPost",
                                        L"BeforeInsert", L"BeforeScroll", L"OnNewRecord", L"AfterInsert",
                                        L"AfterScroll", L"BeforeCancel", L"AfterCancel", L"AfterScroll",
                                        L"BeforeDelete", L"BeforeScroll", L"AfterDelete", L"AfterScroll"}));
}

TEST(ClientDataSet, OpeningEndsOnTheFirstRowAsAfterAScroll)
{
    Customers c;
    int scrolls = 0;
    std::vector<String> seen;
    c.client->AfterScroll = [&](TDataSet* d) {
        ++scrolls;
        seen.push_back(d->FieldByName(L"Name")->AsString());
    };
    c.client->Open();
    EXPECT_EQ(seen, std::vector<String>{L"Ann"});
    c.client->Close();
    c.source->Rows.clear();  // an empty dataset has no row to move onto
    c.client->Open();
    EXPECT_EQ(scrolls, 1);
}

TEST(ClientDataSet, ApplyUpdatesWritesEachChangeWithBoundValues)
{
    Customers c;
    c.client->Open();
    c.client->Edit();
    c.client->FieldByName(L"Name")->SetAsString(L"Anna");
    c.client->Post();
    c.client->Append();
    c.client->FieldByName(L"Id")->SetAsInteger(-1);
    c.client->FieldByName(L"Name")->SetAsString(L"New");
    c.client->Post();
    c.client->First();
    c.client->Next();
    c.client->Delete();

    EXPECT_EQ(c.client->ApplyUpdates(0), 0);
    ASSERT_EQ(c.source->Statements.size(), 3u);
    EXPECT_EQ(c.source->Statements[0].SQL, L"UPDATE [dbo].[Customer] SET [Name] = :P1 WHERE [Id] = :P2");
    EXPECT_EQ(c.source->Statements[0].Params, (std::vector<Variant>{Variant(L"Anna"), Variant(1)}));
    // The key is the server's, and a column left Null takes the server's default.
    EXPECT_EQ(c.source->Statements[1].SQL, L"INSERT INTO [dbo].[Customer] ([Name]) VALUES (:P1)");
    EXPECT_EQ(c.source->Statements[2].SQL, L"DELETE FROM [dbo].[Customer] WHERE [Id] = :P1");
    EXPECT_EQ(c.source->Statements[2].Params, (std::vector<Variant>{Variant(2)}));
    EXPECT_EQ(c.client->ChangeCount(), 0);
    EXPECT_EQ(c.client->ApplyUpdates(0), 0);  // nothing left: the source hears nothing
    EXPECT_EQ(c.source->Statements.size(), 3u);
}

TEST(ClientDataSet, UpdateModeChoosesTheColumnsThatFindTheRow)
{
    const struct {
        TUpdateMode mode;
        const wchar_t* sql;
    } cases[] = {
        {upWhereKeyOnly, L"UPDATE [T]]x] SET [City] = :P1 WHERE [Id] = :P2"},
        {upWhereChanged, L"UPDATE [T]]x] SET [City] = :P1 WHERE [Id] = :P2 AND [City] = :P3"},
        {upWhereAll,
         L"UPDATE [T]]x] SET [City] = :P1 WHERE [Id] = :P2 AND [Name] = :P3 AND [City] = :P4 AND [Number] = :P5"},
    };
    for (const auto& test : cases) {
        Customers c;
        for (int i = 1; i < c.source->FieldCount(); ++i)
            c.source->Fields()[i]->SetProviderFlags({pfInUpdate, pfInWhere});
        c.provider->SetUpdateMode(test.mode);
        c.provider->OnGetTableName = [](TObject*, TDataSet*, String& name) { name = L"T]x"; };
        c.client->Open();
        c.client->Edit();
        c.client->FieldByName(L"City")->SetAsString(L"Rome");
        c.client->Post();
        c.client->ApplyUpdates(-1);
        ASSERT_EQ(c.source->Statements.size(), 1u);
        EXPECT_EQ(c.source->Statements[0].SQL, test.sql);
    }
}

TEST(ClientDataSet, TheOwnerAppliesRowsThroughTheProviderHook)
{
    Customers c;
    c.provider->SetOptions({poPropogateChanges});
    std::vector<TUpdateKind> kinds;
    c.provider->BeforeUpdateRecord = [&](TObject*, TDataSet* sourceDS, TClientDataSet* delta, TUpdateKind kind,
                                         bool& applied) {
        EXPECT_EQ(sourceDS, c.source);
        kinds.push_back(kind);
        EXPECT_EQ(delta->FieldByName(L"Name")->OldValue().ToString(), L"Ann");
        delta->Edit();
        delta->FieldByName(L"City")->SetAsString(L"Set by the owner");
        delta->Post();
        applied = true;
    };
    c.client->Open();
    c.client->Edit();
    c.client->FieldByName(L"Name")->SetAsString(L"Anna");
    c.client->Post();
    EXPECT_EQ(c.client->ApplyUpdates(0), 0);
    EXPECT_TRUE(c.source->Statements.empty());
    EXPECT_EQ(kinds, (std::vector<TUpdateKind>{ukModify}));
    EXPECT_EQ(c.client->FieldByName(L"City")->AsString(), L"Set by the owner");
    EXPECT_EQ(c.client->ChangeCount(), 0);
}

TEST(ClientDataSet, FailedRowsGoToTheReconcileHandler)
{
    const struct {
        TReconcileAction action;
        int changesLeft;
        const wchar_t* name;
    } cases[] = {{raSkip, 1, L"Anna"}, {raCancel, 0, L"Ann"}, {raMerge, 0, L"Anna"}};
    for (const auto& test : cases) {
        Customers c;
        c.source->Execute = [](const String&) -> int { throw EDatabaseError(L"Violation of PRIMARY KEY"); };
        String seen;
        TUpdateKind seenKind = ukDelete;
        c.client->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind kind,
                                         TReconcileAction& action) {
            seen = e.Message();
            seenKind = kind;
            action = test.action;
        };
        c.client->Open();
        c.client->Edit();
        c.client->FieldByName(L"Name")->SetAsString(L"Anna");
        c.client->Post();
        EXPECT_EQ(c.client->ApplyUpdates(0), 1);
        EXPECT_EQ(seen, L"Violation of PRIMARY KEY");
        EXPECT_EQ(seenKind, ukModify);
        EXPECT_EQ(c.client->ChangeCount(), test.changesLeft);
        EXPECT_EQ(c.client->FieldByName(L"Name")->AsString(), test.name);
    }
}

TEST(ClientDataSet, ApplyingStopsAfterMaxErrorsAndReportsLostRows)
{
    Customers c;
    c.source->Execute = [](const String&) { return 0; };  // the row is gone on the server
    std::vector<String> seen;
    c.client->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
        seen.push_back(e.Message());
        action = raCancel;
    };
    c.client->Open();
    for (int i = 0; i < 2; ++i) {
        c.client->Edit();
        c.client->FieldByName(L"Number")->SetAsInteger(100 + i);
        c.client->Post();
        c.client->Next();
    }
    EXPECT_EQ(c.client->ApplyUpdates(0), 1);
    EXPECT_EQ(c.source->Statements.size(), 1u);
    EXPECT_EQ(seen, (std::vector<String>{L"TDataSetProvider: Record not found or changed by another user"}));
    EXPECT_EQ(c.client->ChangeCount(), 1);  // the row not tried stays pending

    c.provider->SetOptions({poReadOnly});
    EXPECT_EQ(MessageOf([&] { c.client->ApplyUpdates(-1); }),
              L"TDataSetProvider: Cannot apply updates to a read-only provider");
    EXPECT_EQ(c.client->ChangeCount(), 1);
}

TEST(ClientDataSet, LocateAndLookup)
{
    Customers c;
    c.client->Open();
    const struct {
        const wchar_t* fields;
        Variant values;
        TLocateOptions options;
        int id;  // 0: not found
    } cases[] = {
        {L"Name", Variant(L"BOB"), {loCaseInsensitive}, 2},
        {L"Name", Variant(L"BOB"), {}, 0},
        {L"Name", Variant(L"O'"), {loPartialKey}, 3},
        {L"City;Number", Variant::ArrayOf({Variant(L"Oslo"), Variant(8)}), {}, 3},
        {L"Number", Variant(L"5"), {}, 2},
    };
    for (const auto& test : cases) {
        c.client->First();
        EXPECT_EQ(c.client->Locate(test.fields, test.values, test.options), test.id != 0) << test.fields;
        EXPECT_EQ(c.client->FieldByName(L"Id")->AsInteger(), test.id ? test.id : 1) << test.fields;
    }
    c.client->First();
    EXPECT_EQ(c.client->Lookup(L"Id", Variant(3), L"City").ToString(), L"Oslo");
    EXPECT_TRUE(c.client->Lookup(L"Id", Variant(9), L"City").IsNull());
    EXPECT_EQ(c.client->RecNo(), 1);
    EXPECT_EQ(MessageOf([&] { c.client->Locate(L"Nope", Variant(1), {}); }), L"TClientDataSet: Field 'Nope' not found");
}

TEST(ClientDataSet, FilterTextSelectsRows)
{
    const struct {
        const wchar_t* filter;
        TFilterOptions options;
        int count;
    } cases[] = {
        {L"City = 'Oslo'", {}, 2},
        {L"(City='Oslo') AND (Number=8)", {}, 1},
        {L"Name = 'O''Neil'", {}, 1},
        {L"Name = 'BOB'", {}, 0},
        {L"Name = 'BOB'", {foCaseInsensitive}, 1},
        {L"Name = 'B*'", {foCaseInsensitive}, 1},
        {L"Name = 'B*'", {foCaseInsensitive, foNoPartialCompare}, 0},
        {L"Number >= 5 OR NOT City = 'Oslo'", {}, 2},
        {L"Number <> 5 and City = 'Oslo'", {}, 2},
        {L"City IS NULL", {}, 0},
    };
    for (const auto& test : cases) {
        Customers c;
        c.client->Open();
        c.client->SetFilterOptions(test.options);
        c.client->SetFilter(test.filter);
        c.client->SetFiltered(true);
        EXPECT_EQ(c.client->RecordCount(), test.count) << test.filter;
        c.client->SetFiltered(false);
        EXPECT_EQ(c.client->RecordCount(), 3);
    }
    Customers c;
    c.client->Open();
    c.client->SetFilter(L"City = ");
    EXPECT_THROW(c.client->SetFiltered(true), EDatabaseError);
}

TEST(ClientDataSet, IndexesOrderRowsAndGuardUniqueKeys)
{
    Customers c;
    c.client->Open();
    c.client->SetIndexFieldNames(L"City;Number");
    EXPECT_EQ(c.Names(), (std::vector<String>{L"bob", L"Ann", L"O'Neil"}));

    c.client->AddIndex(L"byName", L"Name", {ixUnique, ixCaseInsensitive});
    c.client->SetIndexName(L"byName");
    EXPECT_EQ(c.client->IndexFieldNames(), L"");
    EXPECT_EQ(c.Names(), (std::vector<String>{L"Ann", L"bob", L"O'Neil"}));
    c.client->Append();
    c.client->FieldByName(L"Name")->SetAsString(L"BOB");
    EXPECT_EQ(MessageOf([&] { c.client->Post(); }), L"TClientDataSet: Key violation.");
    c.client->Cancel();

    // A unique index over keys that differ only in case fails when added; a non-unique one serves.
    c.client->First();
    c.client->Edit();
    c.client->FieldByName(L"Name")->SetAsString(L"BOB");
    c.client->FieldByName(L"Name")->SetAsString(L"Bob2");
    c.client->Post();
    c.client->SetIndexName(L"");
    c.client->Edit();
    c.client->FieldByName(L"City")->SetAsString(L"OSLO");
    c.client->Post();
    EXPECT_EQ(MessageOf([&] {
                  c.client->AddIndex(L"byCity", L"City", {ixUnique, ixCaseInsensitive});
              }),
              L"TClientDataSet: Key violation.");
    c.client->AddIndex(L"byCity", L"City", {ixCaseInsensitive});
    EXPECT_EQ(MessageOf([&] { c.client->SetIndexName(L"none"); }), L"TClientDataSet: Index 'none' not found");

    // A deleted index guards nothing any more, and its name may be added again.
    c.client->SetIndexName(L"byName");
    c.client->DeleteIndex(L"BYNAME");
    EXPECT_EQ(c.client->IndexName(), L"");
    c.client->AddIndex(L"byName", L"Name", {ixCaseInsensitive});
    c.client->Append();
    c.client->FieldByName(L"Name")->SetAsString(L"O'NEIL");
    EXPECT_NO_THROW(c.client->Post());
    EXPECT_EQ(MessageOf([&] { c.client->DeleteIndex(L"none"); }), L"TClientDataSet: Index 'none' not found");
}

TEST(ClientDataSet, DetailFollowsItsMaster)
{
    TComponent owner(nullptr);
    TClientDataSet master(&owner), detail(&owner);
    master.FieldDefs().Add({L"Id", ftInteger});
    master.CreateDataSet();
    detail.FieldDefs().Add({L"MasterId", ftInteger});
    detail.FieldDefs().Add({L"Line", ftInteger});
    detail.CreateDataSet();
    for (int id : {1, 2}) {
        master.Append();
        master.FieldByName(L"Id")->SetAsInteger(id);
        master.Post();
    }
    for (auto [m, line] : {std::pair{1, 10}, {2, 20}, {1, 11}}) {
        detail.Append();
        detail.FieldByName(L"MasterId")->SetAsInteger(m);
        detail.FieldByName(L"Line")->SetAsInteger(line);
        detail.Post();
    }
    TDataSource source(&owner);
    source.SetDataSet(&master);
    detail.SetMasterSource(&source);
    detail.SetMasterFields(L"Id");
    detail.SetIndexFieldNames(L"MasterId");
    master.First();
    EXPECT_EQ(detail.RecordCount(), 2);
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    EXPECT_EQ(detail.FieldByName(L"Line")->AsInteger(), 20);

    detail.Append();  // a new detail row belongs to the current master row
    EXPECT_EQ(detail.FieldByName(L"MasterId")->AsInteger(), 2);
    detail.Cancel();

    master.DisableControls();
    master.First();
    EXPECT_EQ(detail.RecordCount(), 1);  // not told while its master's controls are disabled
    master.EnableControls();
    EXPECT_EQ(detail.RecordCount(), 2);

    master.EmptyDataSet();
    EXPECT_EQ(detail.RecordCount(), 0);
}

TEST(ClientDataSet, CloneSharesRowsWithItsOwnCursor)
{
    Customers c;
    c.client->Open();
    TClientDataSet clone(nullptr);
    clone.CloneCursor(c.client, true, true);
    clone.SetFilter(L"City = 'Oslo'");
    clone.SetFiltered(true);
    EXPECT_EQ(clone.RecordCount(), 2);
    EXPECT_EQ(c.client->RecordCount(), 3);
    c.client->Edit();
    c.client->FieldByName(L"City")->SetAsString(L"Bergen");
    c.client->Post();
    EXPECT_EQ(clone.RecordCount(), 1);
}

TEST(ClientDataSet, BookmarksReturnToARow)
{
    Customers c;
    c.client->Open();
    c.client->Next();
    const TBookmark mark = c.client->GetBookmark();
    c.client->Last();
    c.client->GotoBookmark(mark);
    EXPECT_EQ(c.client->FieldByName(L"Id")->AsInteger(), 2);
    c.client->Delete();
    EXPECT_FALSE(c.client->BookmarkValid(mark));
    EXPECT_EQ(MessageOf([&] { c.client->GotoBookmark(mark); }), L"TClientDataSet: Record not found");
}

namespace {
// A column of the client only, kept with each row and editable (like a caption filled in).
class TCaptionField : public TStringField {
public:
    explicit TCaptionField(TComponent* owner) : TStringField(owner) { SetFieldKind(fkInternalCalc); }

protected:
    bool GetCanModify() const override { return true; }
};
}  // namespace

TEST(ClientDataSet, LookupCalculatedAndClientOnlyFields)
{
    Customers c;
    TClientDataSet cities(&c.owner);
    cities.FieldDefs().Add({L"City", ftString, 20});
    cities.FieldDefs().Add({L"Country", ftString, 20});
    cities.CreateDataSet();
    for (auto [city, country] : {std::pair{L"Oslo", L"Norway"}, {L"Bergen", L"Norge"}}) {
        cities.Append();
        cities.FieldByName(L"City")->SetAsString(city);
        cities.FieldByName(L"Country")->SetAsString(country);
        cities.Post();
    }
    // Persistent fields of the client: the columns, a lookup, a calculated and a client-only field.
    TField* country = c.PersistentFieldsWithCountryLookup(cities);
    TField* twice = CreateFieldOfType(ftInteger, c.client);
    twice->SetFieldName(L"Twice");
    twice->SetFieldKind(fkCalculated);
    twice->SetDataSet(c.client);
    c.client->OnCalcFields = [&](TDataSet* d) { twice->SetAsInteger(d->FieldByName(L"Number")->AsInteger() * 2); };
    auto* caption = new TCaptionField(c.client);
    caption->SetFieldName(L"Caption");
    caption->SetDataSet(c.client);

    c.client->Open();
    EXPECT_EQ(country->AsString(), L"Norway");
    EXPECT_EQ(twice->AsInteger(), 6);
    EXPECT_FALSE(country->CanModify());
    c.client->Edit();
    EXPECT_THROW(country->SetAsString(L"x"), EDatabaseError);
    c.client->FieldByName(L"City")->SetAsString(L"Bergen");
    c.client->Post();
    EXPECT_EQ(country->AsString(), L"Norge");
    for (c.client->First(); !c.client->Eof(); c.client->Next()) {
        c.client->Edit();
        caption->SetAsString(c.client->RecNo() == 1 ? L"z" : L"a");
        c.client->Post();
    }
    c.client->SetIndexFieldNames(L"Caption");
    c.client->First();
    EXPECT_EQ(caption->AsString(), L"a");
    EXPECT_EQ(c.client->RecordCount(), 3);

    c.client->ApplyUpdates(0);  // client-only and calculated columns are never written
    ASSERT_EQ(c.source->Statements.size(), 1u);
    EXPECT_EQ(c.source->Statements[0].SQL, L"UPDATE [dbo].[Customer] SET [City] = :P1 WHERE [Id] = :P2");
}

TEST(ClientDataSet, AClosedLookupDataSetIsOpenedWhenItsFieldIsBound)
{
    Customers c;
    TMemorySource cities(&c.owner, {{L"City", ftString, 20, {}}, {L"Country", ftString, 20, {}}},
                         {{Variant(L"Bergen"), Variant(L"Norge")}, {Variant(L"Oslo"), Variant(L"Norway")}});
    TField* country = c.PersistentFieldsWithCountryLookup(cities);
    c.client->Open();
    EXPECT_TRUE(cities.Active());
    EXPECT_EQ(country->AsString(), L"Norway");
}

TEST(ClientDataSet, WithoutProviderOrTableNothingIsApplied)
{
    TClientDataSet lonely(nullptr);
    EXPECT_EQ(MessageOf([&] { lonely.Open(); }), L"TClientDataSet: Missing data provider or data packet");

    Customers c;
    c.provider->OnGetTableName = nullptr;
    String seen;
    c.client->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction&) {
        seen = e.Message();
    };
    c.client->Open();
    c.client->Delete();
    EXPECT_EQ(c.client->ApplyUpdates(-1), 1);
    EXPECT_EQ(seen, L"TDataSetProvider: Unable to resolve records: no table name");
    EXPECT_EQ(c.client->ChangeCount(), 1);
}
