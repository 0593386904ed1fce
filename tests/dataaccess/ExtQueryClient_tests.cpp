// The table-bound query's client dataset: its events, the fields it makes from the attributes,
// placeholder keys and the server's keys, applying changes, typed column access open and
// closed, reloading and locating rows, and the single-row statements' guards.
#include "ClientTestSupport.h"

#include <objbase.h>

#include <functional>
#include <memory>
#include <thread>

#include "Provider.h"

namespace {

// Records the client's event codes as the query receives them; -1 marks the dataset's own
// before-cancel handler.
class TLoggedFX : public THotelSetupFX {
public:
    explicit TLoggedFX(TXState* AState) : THotelSetupFX(AState) {}
    void ClientUpdate(TObject* Sender, int Msg, void* Data) override
    {
        // The inherited handler runs before the code is noted. Events that it sets off itself are
        // therefore recorded ahead of the one that caused them, and a handler that raises leaves
        // no code. The expected lists further down depend on this order.
        THotelSetupFX::ClientUpdate(Sender, Msg, Data);
        Codes.push_back(Msg);
    }
    std::vector<int> Codes;
};

// Every column type the typed access converts, over a table of the test's own.
std::unique_ptr<TTableDef> TypedDef()
{
    // The definition serves twice: the query takes its columns from it, and the typed-access test
    // creates the real table from it. A column added here therefore appears on both sides.
    auto table = std::make_unique<TTableDef>();
    TTableDef& def = *table;
    def.SetTableName(L"Typed");
    def.Add(L"Id", ftAutoInc, 4, false, false, true, 0, 0, L"", L"", L"", L"");
    def.Add(L"Amount", ftCurrency, 4, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"Counter", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"Data", ftBlob, 16, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"Flag", ftBoolean, 1, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"Name", ftString, 60, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"Stamp", ftTimeStamp, 8, false, true, false, 0, 0, L"", L"", L"", L"");
    return table;
}

}  // namespace

class TTypedFX : public TExtQuery {
public:
    explicit TTypedFX(TXState* AState) : TExtQuery(nullptr, AState)
    {
        // The definition is a temporary that ends with this statement, so nothing may go on using
        // the pointer afterwards.
        SetTableDef(TypedDef().get());
        SetSelectMode({smParam, smAuto});
    }
};

TEST(CreateField, MakesTheClassOfEachDataType)
{
    // The size given decides more than the field's size. For ftAutoInc it chooses the class: 4
    // bytes make a TIntegerField, 2 bytes a TSmallintField, and 8 bytes are refused below. Several
    // numeric types report size 0 whatever was asked for, while ftWord keeps its 2.
    const struct {
        TFieldType type;
        int size;
        const wchar_t* className;
        int fieldSize;
        int precision;  // -1: not a decimal field
    } cases[] = {
        {ftString, 30, L"TStringField", 30, -1},
        {ftSmallint, 2, L"TSmallintField", 0, -1},
        {ftInteger, 4, L"TIntegerField", 0, -1},
        {ftWord, 2, L"TWordField", 2, -1},
        {ftBoolean, 1, L"TBooleanField", 0, -1},
        {ftFloat, 8, L"TFloatField", 0, -1},
        {ftCurrency, 4, L"TFMTBCDField", 0, 10},
        {ftBCD, 4, L"TBCDField", 0, 0},
        {ftDate, 4, L"TDateField", 4, -1},
        {ftTime, 4, L"TTimeField", 4, -1},
        {ftDateTime, 8, L"TDateTimeField", 8, -1},
        {ftBytes, 8, L"TBytesField", 8, -1},
        {ftVarBytes, 8, L"TVarBytesField", 8, -1},
        {ftAutoInc, 4, L"TIntegerField", 0, -1},
        {ftAutoInc, 2, L"TSmallintField", 0, -1},
        {ftBlob, 16, L"TBlobField", 16, -1},
        {ftMemo, 16, L"TMemoField", 16, -1},
        {ftGraphic, 16, L"TGraphicField", 16, -1},
        {ftWideString, 20, L"TWideStringField", 20, -1},
        {ftLargeint, 8, L"TLargeintField", 8, -1},
        {ftADT, 0, L"TADTField", 0, -1},
        {ftArray, 0, L"TArrayField", 0, -1},
        {ftReference, 0, L"TReferenceField", 0, -1},
        {ftDataSet, 0, L"TDataSetField", 0, -1},
        {ftVariant, 0, L"TVariantField", 0, -1},
        {ftInterface, 0, L"TInterfaceField", 0, -1},
        {ftIDispatch, 0, L"TIDispatchField", 0, -1},
        {ftGuid, 38, L"TGuidField", 38, -1},
        {ftTimeStamp, 8, L"TSQLTimeStampField", 0, -1},
        {ftFMTBcd, 4, L"TFMTBCDField", 4, 19},
    };
    TClientDataSet dataset(nullptr);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(FieldTypeName(c.type));
        // The running number gives F0, F1 and so on. The names have to differ, because a name the
        // dataset already has returns the existing field instead of making one of the new type.
        TField* field = CreateField(&dataset, L"F" + IntToStr(n++), c.type, c.size, true);
        EXPECT_EQ(field->ClassName(), c.className);
        EXPECT_EQ(field->Owner(), &dataset);
        EXPECT_EQ(field->DataSet(), &dataset);
        EXPECT_EQ(field->Size(), c.fieldSize);
        EXPECT_TRUE(field->Required());
        EXPECT_TRUE(field->Visible());
        if (c.precision >= 0) {
            // The cast to a reference throws if the class does not fit, so the rows expecting
            // TFMTBCDField also require that class to derive from TBCDField.
            EXPECT_EQ(dynamic_cast<TBCDField&>(*field).Precision(), c.precision);
        }
    }
    // A field of that name (case ignored) is taken as it is, with the new size and flags.
    TField* again = CreateField(&dataset, L"f0", ftString, 50, false);
    EXPECT_EQ(again, dataset.Fields()[0]);
    EXPECT_EQ(again->Size(), 50);
    EXPECT_FALSE(again->Required());

    // The number in this text is the refused size, whereas in the two texts below it is the
    // ordinal of the data type.
    EXPECT_EQ(ErrorOf([&] { CreateField(&dataset, L"Wide", ftAutoInc, 8, false); }),
              L"DataComponents.CreateField: ftAutoInc. Unknown size (8!");
    EXPECT_EQ(ErrorOf([&] { CreateField(&dataset, L"Nothing", ftUnknown, 0, false); }),
              L"DataComponents.CreateField: Unknown DataType (0!");
    EXPECT_EQ(ErrorOf([&] { CreateField(&dataset, L"Cursor", ftCursor, 0, false); }),
              L"DataComponents.CreateField: Unknown DataType (22!");
    // The count equals the number of table rows: the repeated f0 added no field, and the three
    // refused calls left none behind.
    EXPECT_EQ(dataset.FieldCount(), static_cast<int>(std::size(cases)));
}

TEST(DataComponentsStartup, InitialisesComForTheThreadAndBalancesOnlyWhatItStarted)
{
    // COM is initialised per thread. A thread of its own gives the test a clean start and leaves
    // the apartment of the test runner alone.
    std::thread([] {
        DataComponentsStartup();
        // The thread's apartment is single-threaded now: asking for another mode is refused.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        DataComponentsCleanup();
        // S_OK means that COM was not initialised on this thread any more; S_FALSE would show a
        // start that was not undone. From here on the test holds a multithreaded apartment of its
        // own.
        const HRESULT free = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        EXPECT_EQ(free, S_OK);  // the clean-up ended the apartment

        // Started on a thread that runs COM in another mode, it changes nothing and ends nothing.
        DataComponentsStartup();
        // The start before this was refused because of the other mode, so the clean-up has nothing
        // to balance. An extra CoUninitialize here would end the test's own apartment.
        DataComponentsCleanup();
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);  // still the test's own
        // Two calls for the two successful ones above, S_OK and S_FALSE. The call that returned
        // RPC_E_CHANGED_MODE must not be balanced.
        CoUninitialize();
        CoUninitialize();
    }).join();
}

TEST_F(ClientTest, TheClientIsMadeOnceAndReportsEveryEventAsItsCode)
{
    TLoggedFX query(State);
    TBasicClient* client = query.Client();
    EXPECT_EQ(query.Client(), client);
    EXPECT_EQ(client->Query(), &query);
    EXPECT_FALSE(client->Active());
    EXPECT_TRUE(query.AutoSync());
    // A search from the end that may match only at position 0 is a test for a prefix, so whatever
    // follows "Provider" in the name is left open.
    EXPECT_EQ(query.Provider()->Name().rfind(L"Provider", 0), 0u);
    EXPECT_TRUE(query.Provider()->Options().Contains(poPropogateChanges));
    EXPECT_EQ(query.Provider()->UpdateMode(), upWhereKeyOnly);
    // The marker shows where the dataset's own handler runs: the cancel step expects -1 between
    // the codes 10 and 1.
    client->BeforeCancel = [&](TDataSet*) { query.Codes.push_back(-1); };

    client->Open();  // makes the fields first
    EXPECT_EQ(query.Codes, (std::vector<int>{15, 21, 6, 9}));
    EXPECT_TRUE(query.ActiveExt());
    EXPECT_EQ(query.ActiveDataset(), client);
    // The steps run on one open client and build on each other: the post needs the edit before it,
    // the cancel needs the insert, and the close comes last. Moving a step changes the codes of
    // its neighbours.
    const struct {
        const char* name;
        std::function<void()> action;
        std::vector<int> codes;
    } steps[] = {
        {"scroll", [&] { client->Next(); }, {18, 9}},
        {"refresh", [&] { client->Refresh(); }, {17, 8}},
        {"edit", [&] { client->Edit(); }, {13, 4}},
        {"post", [&] { query.SetAsString(L"KeyValue", L"x"), client->Post(); }, {16, 7}},
        {"insert", [&] { client->Insert(); }, {14, 18, 20, 5, 9}},
        {"cancel", [&] { client->Cancel(); }, {10, -1, 1, 9}},
        {"delete", [&] { client->Delete(); }, {12, 18, 3, 9}},
        {"close", [&] { client->Close(); }, {11, 2}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        query.Codes.clear();
        step.action();
        EXPECT_EQ(query.Codes, step.codes);
    }
    EXPECT_FALSE(query.ActiveExt());
    // With the client closed, the query itself is the active dataset again.
    EXPECT_EQ(query.ActiveDataset(), &query);

    TComponent stranger(nullptr);
    // The owner is a plain component, so asking for the query behind this client fails with a cast
    // error instead of giving a wrong pointer. The owner is declared first and thus destroyed
    // after its client.
    TBasicClient foreign(&stranger);
    EXPECT_THROW(foreign.Query(), EInvalidCast);
}

TEST_F(ClientTest, TheFieldsComeFromTheAttributesAndTheProviderWritesOnlyColumns)
{
    THotelSetupFX query(State);
    query.Open();  // the query itself, with the client's fields made beside its own
    ASSERT_NE(query.ClientIfCreated(), nullptr);
    const std::vector<String> names{L"HotelSetUpNumber", L"KeyValue",  L"LabelName",
                                    L"SEARCHKEY",        L"TextValue", L"UserGroup"};
    // Both datasets must show the same columns in the same order, although each has field objects
    // of its own.
    for (TDataSet* dataset : {static_cast<TDataSet*>(&query), static_cast<TDataSet*>(query.Client())}) {
        ASSERT_EQ(dataset->FieldCount(), 6);  // the two relations make no field
        for (int i = 0; i < 6; ++i) EXPECT_EQ(dataset->Fields()[i]->FieldName(), names[i]);
    }
    EXPECT_TRUE(query.FieldByName(L"SEARCHKEY")->Required());
    EXPECT_EQ(query.FieldByName(L"KeyValue")->Size(), 2000);
    // The key is used to find the row and is not written; SEARCHKEY below is written and not
    // searched. This fits the provider's upWhereKeyOnly mode, where the WHERE clause is made of
    // the key fields.
    EXPECT_EQ(query.FieldByName(L"HotelSetUpNumber")->ProviderFlags(), (TProviderFlags{pfInWhere, pfInKey}));
    EXPECT_EQ(query.FieldByName(L"SEARCHKEY")->ProviderFlags(), TProviderFlags{pfInUpdate});
    EXPECT_TRUE(query.FieldExist(L"searchkey"));
    EXPECT_FALSE(query.FieldExist(L"HotelSetupLog"));
    query.Close();

    // Reset frees the fields of both; the next opening makes them again.
    query.Reset();
    // The query was closed before the Reset, and the client had its fields from the query's
    // opening without having been opened itself.
    EXPECT_EQ(query.FieldCount(), 0);
    EXPECT_EQ(query.Client()->FieldCount(), 0);
    EXPECT_EQ(query.FieldDefs().Count(), 0);
    query.Client()->Open();
    EXPECT_EQ(query.Client()->FieldCount(), 6);
    EXPECT_EQ(Values(*query.Client(), L"SEARCHKEY"), (std::vector<String>{L"A", L"B", L"C"}));

    // Without smAuto the client takes the query's columns as they come.
    THotelSetupFX plain(State, {smParam});
    plain.Client()->Open();
    // The query makes no fields here, yet the client has six, taken from the columns that the
    // select returns.
    EXPECT_EQ(plain.FieldCount(), 0);
    EXPECT_EQ(plain.Client()->FieldCount(), 6);

    // A non-key identity is never written either: the server assigns it.
    TExtQuery wares(nullptr, State);
    wares.SetTableDef(SchemaDef->ProductWareXtab());
    wares.Open();
    // The empty set keeps this column out of both the written values and the WHERE clause.
    EXPECT_EQ(wares.FieldByName(L"ProductWareXtabID")->ProviderFlags(), TProviderFlags{});
    EXPECT_EQ(wares.FieldByName(L"WareNumber")->ProviderFlags(), TProviderFlags{pfInUpdate});
}

TEST_F(ClientTest, NewRowsGetPlaceholderKeysAndTheServersKeysAfterApplying)
{
    THotelSetupFX query(State);
    TBasicClient* client = query.Client();
    client->Open();
    std::vector<int> placeholders;
    // Reads the placeholder between Append and Post, so the list holds the value the new row
    // starts with.
    auto append = [&](const String& key) {
        client->Append();
        placeholders.push_back(query.GetAsInteger(L"HotelSetUpNumber"));
        query.SetAsString(L"SEARCHKEY", key);
        client->Post();
    };
    for (const wchar_t* key : {L"N1", L"N2", L"N3"}) append(key);
    // Discards the three new rows before they reach the server. The placeholder count still goes
    // on, so the next row gets -4 and not -1.
    client->CancelUpdates();
    client->Close();
    client->Open();
    append(L"N4");  // reopening does not start the placeholders again
    EXPECT_EQ(placeholders, (std::vector<int>{-1, -2, -3, -4}));
    EXPECT_TRUE(query.Modified());

    EXPECT_EQ(client->ApplyUpdates(0), 0);
    EXPECT_FALSE(query.Modified());
    // The table starts with the three rows A, B and C. N1 to N3 were cancelled in the client and
    // used up no identity, so N4 becomes 4 and takes the place of the placeholder -4 in the
    // current row.
    EXPECT_EQ(query.GetAsInteger(L"HotelSetUpNumber"), 4);  // the server's identity
    EXPECT_EQ(Column(L"SELECT HotelSetUpNumber FROM dbo.HotelSetup WHERE SEARCHKEY = 'N4'"), std::vector<String>{L"4"});
    int identity = 0;
    EXPECT_TRUE(query.GetIdentity(identity));
    EXPECT_EQ(identity, 4);

    // A pending new row is applied before the identity is read.
    client->Append();
    query.SetAsString(L"SEARCHKEY", L"N5");
    // N5 has been neither posted nor applied at this point. The number 5 can only come from the
    // server, so the call must have stored the row first.
    EXPECT_TRUE(query.GetIdentity(identity));
    EXPECT_EQ(identity, 5);

    // An identity that is no key: the placeholder is never written, the server's number comes back.
    TExtQuery wares(nullptr, State);
    wares.SetTableDef(SchemaDef->ProductWareXtab());
    wares.SetSelectMode({smParam, smAuto});
    wares.Client()->Open();
    wares.Client()->Append();
    // This is -1 again although the other query has gone further: the placeholders are counted
    // separately from that query's.
    EXPECT_EQ(wares.GetAsInteger(L"ProductWareXtabID"), -1);
    wares.SetAsInteger(L"ProductNumber", 7);
    wares.SetAsInteger(L"WareNumber", 8);
    EXPECT_TRUE(wares.Client()->ExtApplyUpdates());
    EXPECT_GT(wares.GetAsInteger(L"ProductWareXtabID"), 0);
    // Compares the client's number with the stored one, since a positive value alone could be any
    // number.
    EXPECT_EQ(Column(L"SELECT ProductWareXtabID FROM dbo.ProductWareXtab"),
              std::vector<String>{wares.GetAsString(L"ProductWareXtabID")});
}

TEST_F(ClientTest, ApplyingChangesKeepsNoFailedChangeAndNamesTheStatement)
{
    {
        // Without a state of its own the query works on the default state, where reading is
        // possible and applying changes is refused.
        THotelSetupFX onDefault(nullptr);
        onDefault.Client()->Open();
        EXPECT_EQ(ErrorOf([&] { onDefault.Client()->ApplyUpdates(0); }),
                  L"THotelSetupFX(TBasicClient).ApplyUpdates: Do not use ReadOnly state (or SQLConnection directly)!");
        // A client of no query applies nothing without changes, also with no state at all.
        TComponent owner(nullptr);
        // The client is not deleted here: it belongs to the owner component, which frees it at the
        // end of the block.
        EXPECT_EQ((new TBasicClient(&owner))->ApplyUpdates(0), 0);
    }
    THotelSetupValueXTabFX query(State);
    // Set before opening, the number is a condition: the client loads the two rows of customer 0
    // and leaves out the row of customer 5, which the record count below relies on.
    query.SetAsInteger(L"CustomerNumber", 0);
    TBasicClient* client = query.Client();
    client->Open();
    EXPECT_EQ(client->ApplyUpdates(0), 0);  // nothing to apply

    auto duplicate = [&] {
        client->Append();
        query.SetAsInteger(L"CustomerNumber", 0);
        // Customer 0 with setup 2 already exists with the value 20, so the server refuses the
        // insert. The 99 marks the new row and must not turn up in the table.
        query.SetAsInteger(L"HotelSetupNumber", 2);  // the key of a row the table has
        query.SetAsInteger(L"FK_ValueNumber", 99);
    };
    duplicate();
    // The message is checked in parts: where it was raised, the condition the query was opened
    // with, and the INSERT that failed. The server's own wording is left out.
    const String error = ErrorOf([&] { client->ApplyUpdates(0); });
    EXPECT_EQ(error.rfind(L"TBasicClient.ApplyUpdates: ", 0), 0u) << error;
    EXPECT_NE(error.find(L"\rHotelSetupValueXTab params: CustomerNumber=0;"), String::npos) << error;
    EXPECT_NE(error.find(L"\rLast SQL: INSERT INTO [HotelSetupValueXTab]"), String::npos) << error;
    EXPECT_EQ(client->ChangeCount(), 0);  // the failed row is cancelled
    EXPECT_EQ(client->RecordCount(), 2);
    EXPECT_EQ(Column(L"SELECT FK_ValueNumber FROM dbo.HotelSetupValueXTab ORDER BY FK_ValueNumber"),
              (std::vector<String>{L"10", L"11", L"20"}));

    client->SetReRaiseReconcileError(false);
    duplicate();
    // With raising switched off, the failure shows only as the returned error count of 1. The
    // failed row is dropped from the pending changes just as before.
    EXPECT_EQ(client->ApplyUpdates(0), 1);
    EXPECT_EQ(client->ChangeCount(), 0);
}

TEST_F(ClientTest, TypedAccessReadsAndWritesTheRowOrThePendingValue)
{
    State->Execute(Utf8ToString(sample::CreateTableStatement(*TypedDef())));
    // The quote would end a text literal and the rest would run as a statement if the value were
    // pasted into the SQL. The value has to come back unchanged as a pending value, as a filter
    // and as stored data.
    const String hostile = L"x'); DELETE FROM dbo.Typed; --";
    const TDateTime stamp = EncodeDateTime(2024, 2, 29, 13, 14, 15, 0);
    TTypedFX query(State);

    // Closed: the pending values, with the empty values for none.
    EXPECT_EQ(query.GetAsInteger(L"Counter"), 0);
    EXPECT_EQ(query.GetAsString(L"Name"), L"");
    EXPECT_FALSE(query.GetAsBoolean(L"Flag"));
    EXPECT_EQ(query.GetAsCurrency(L"Amount"), Currency());
    // A date has no empty value to fall back on, so reading one that was not set raises, unlike
    // the number, text and boolean above.
    EXPECT_THROW(query.GetAsDateTime(L"Stamp"), EVariantError);
    EXPECT_EQ(query.GetAsBlob(L"Data"), nullptr);
    query.Insert();
    query.SetAsBoolean(L"Flag", true);
    // Currency keeps four decimals, so the scaled 123456 stands for 12.3456 and uses them all; a
    // loss of precision on the way would show.
    query.SetAsCurrency(L"Amount", Currency::FromScaled(123456));
    query.SetAsDateTime(L"Stamp", stamp);
    query.SetAsInteger(L"Counter", 7);
    query.SetAsString(L"Name", hostile);
    EXPECT_TRUE(query.GetAsBoolean(L"Flag"));
    EXPECT_EQ(query.GetAsCurrency(L"Amount"), Currency::FromScaled(123456));
    EXPECT_DOUBLE_EQ(query.GetAsDateTime(L"Stamp"), stamp);
    EXPECT_EQ(query.GetAsInteger(L"Counter"), 7);
    EXPECT_EQ(query.GetAttributeValue(L"Name").ToString(), hostile);
    // The values set since Insert become the new row, and the 1 is the number of rows written.
    EXPECT_EQ(query.ExecSQL(false, true), 1);

    // Open: the current row. The hostile text is a filter like any other text.
    query.SetAsString(L"Name", hostile);
    TBasicClient* client = query.Client();
    client->Open();
    ASSERT_EQ(client->RecordCount(), 1);
    EXPECT_TRUE(query.GetAsBoolean(L"Flag"));
    EXPECT_EQ(query.GetAsCurrency(L"Amount"), Currency::FromScaled(123456));
    EXPECT_DOUBLE_EQ(query.GetAsDateTime(L"Stamp"), stamp);
    EXPECT_EQ(query.GetAsInteger(L"Counter"), 7);
    EXPECT_EQ(query.GetAsString(L"Name"), hostile);
    // On an open client the result is the client's own field and not a copy, so what it holds
    // changes with the current row.
    EXPECT_EQ(query.GetAsBlob(L"Data"), client->FieldByName(L"Data"));
    // While the client is open, setting a value writes to the current row instead of storing a
    // condition, and a dataset takes that only after Edit or Insert.
    EXPECT_THROW(query.SetAsInteger(L"Counter", 8), EDatabaseError);  // not in edit state
    EXPECT_EQ(ErrorOf([&] { query.SetAsNULL(L"Name", niwOR); }),
              L"TBasicClient.SetAsNULL (Typed table, Name field does not exist. Check the attributes.");

    // Edited and applied, the texts and the bytes are stored as they are.
    TBlobField bytes(nullptr);
    // The length is given because the first byte is zero, which would end the text at once. The
    // four bytes are 0, 1, a quote and 255.
    const std::string raw("\x00\x01'\xff", 4);
    bytes.SetAsBytes(raw);
    client->Edit();
    query.SetAsString(L"Name", hostile + L"2");
    query.SetAsBlob(L"Data", &bytes);
    query.SetAsInteger(L"Counter", 8);
    // There is no Post before this: the row is still being edited, and applying has to take the
    // open edit along.
    EXPECT_TRUE(client->ExtApplyUpdates());
    EXPECT_EQ(Column(L"SELECT Name FROM dbo.Typed"), std::vector<String>{hostile + L"2"});
    EXPECT_EQ(Column(L"SELECT Counter FROM dbo.Typed"), std::vector<String>{L"8"});
    client->Close();
    query.SetAsString(L"Name", hostile + L"2");
    client->Open();
    ASSERT_EQ(client->RecordCount(), 1);
    // The client was closed and opened again, so these bytes come from the server and not from the
    // edited row in memory.
    EXPECT_EQ(query.GetAsBlob(L"Data")->AsBytes(), raw);
    client->Close();

    // Closed again: a text resets a comparison to equals; unknown names are refused.
    query.Reset();
    query.TableDef()->GetItem(L"Name")->FieldOperator = {oiwLIKE};
    // With LIKE the % would stand for any ending. Setting a text goes back to equals, so x% is
    // looked for as it is written; code that wants LIKE has to set the operator after the value.
    query.SetAsString(L"Name", L"x%");
    EXPECT_EQ(query.TableDef()->GetItem(L"Name")->FieldOperator, TOperatorInWhereSet{oiwEquals});
    query.CreateSQL();
    EXPECT_NE(query.SQLText().find(L"dbo.Typed.Name=:Name"), String::npos);
    EXPECT_EQ(ErrorOf([&] { query.SetAsInteger(L"Nope", 3); }),
              L"TTypedFX: Attribute 'Nope' doesn't exist! (Value = 3)");
    // The value is masked because of the attribute's name: hunter2 does not appear in the message,
    // whereas the 3 given for Nope above does.
    EXPECT_EQ(ErrorOf([&] { query.SetAsString(L"NopePassword", L"hunter2"); }),
              L"TTypedFX: Attribute 'NopePassword' doesn't exist! (Value = ********)");
    EXPECT_NE(ErrorOf([&] { query.GetAsInteger(L"Nope"); }), L"(no error)");
    query.SetAsNULL(L"Counter", niwAND);
    EXPECT_EQ(query.TableDef()->GetItem(L"Counter")->FieldNull, niwAND);
}

TEST_F(ClientTest, APreparedStatementTakesNewValuesOfItsOwnParametersOnly)
{
    THotelSetupFX query(State, {smParam});
    // Set before preparing, so that the parameter of the key is part of the prepared text. The
    // next key, 2, can then be bound without writing the text again.
    query.SetAsInteger(L"HotelSetUpNumber", 1);
    query.SetPrepared(true);
    const String text = query.SQLText();
    query.Open();
    EXPECT_EQ(query.GetAsString(L"SEARCHKEY"), L"A");
    query.Close();

    query.SetAsInteger(L"HotelSetUpNumber", 2);  // its parameter is in the text: bound straight away
    EXPECT_TRUE(query.Prepared());
    EXPECT_FALSE(query.SqlChanged());
    query.Open();
    EXPECT_EQ(query.GetAsString(L"SEARCHKEY"), L"B");
    // The same text with another row proves that only the parameter value changed.
    EXPECT_EQ(query.SQLText(), text);
    query.Close();

    // A condition the text lacks, a NULL rule or an operator reset writes the text anew.
    const struct {
        const char* name;
        std::function<void()> change;
        const wchar_t* keys;
    } cases[] = {
        {"a new condition", [&] { query.SetAsString(L"SEARCHKEY", L"C"); }, L""},
        {"an operator reset",
         [&] {
             query.Reset();
             query.SetAsString(L"SEARCHKEY", L"%");
             // The operator is set after the text, because setting the text would reset it to
             // equals. The later B does exactly that, and the list then holds B alone.
             query.TableDef()->GetItem(L"SEARCHKEY")->FieldOperator = {oiwLIKE};
             query.SetPrepared(true);
             query.SetAsString(L"SEARCHKEY", L"B");
         },
         L"B"},
        {"a NULL rule",
         [&] {
             query.Reset();
             query.SetAsString(L"LabelName", L"none");
             query.SetPrepared(true);
             // The rule replaces the comparison with "none" by a test for NULL. The rows have no
             // label, so all three come back.
             query.SetAsNULL(L"LabelName", niwAND);
         },
         L"A B C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Checked before Open, which writes and sends the new text.
        EXPECT_FALSE(query.Prepared());
        EXPECT_TRUE(query.SqlChanged());
        query.Open();
        String keys;
        for (; !query.Eof(); query.Next()) keys += (keys.empty() ? L"" : L" ") + query.GetAsString(L"SEARCHKEY");
        query.Close();
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(ClientTest, EditFindsTheRowByItsOldKeyAndDeleteOrEditNeedsAKey)
{
    // Each line reads customer, value, setup: 0|10|7 is customer 0 with value 10 and setup 7.
    auto rows = [&] { return Rows(L"SELECT * FROM dbo.HotelSetupValueXTab ORDER BY FK_ValueNumber"); };
    THotelSetupValueXTabFX query(State, {smParam});
    query.SetAsInteger(L"CustomerNumber", 0);
    query.SetAsInteger(L"HotelSetupNumber", 1);
    // Edit keeps the keys set so far as the condition. The 7 set afterwards is the new value, so
    // the statement looks for setup 1 and writes 7. With the two calls swapped it would look for 7
    // and change nothing.
    query.Edit();
    query.SetAsInteger(L"HotelSetupNumber", 7);  // a free key
    EXPECT_EQ(query.ExecSQL(false, true), 1);
    EXPECT_EQ(rows(), (std::vector<String>{L"0|10|7", L"5|11|1", L"0|20|2"}));

    query.SetAsInteger(L"CustomerNumber", 0);
    query.SetAsInteger(L"HotelSetupNumber", 7);
    query.Edit();
    query.SetAsInteger(L"HotelSetupNumber", 2);  // the key of another row
    EXPECT_NE(ErrorOf([&] { query.ExecSQL(false, true); }), L"(no error)");
    // The failed update has changed nothing: the row still has the key 7 from the first update.
    EXPECT_EQ(rows(), (std::vector<String>{L"0|10|7", L"5|11|1", L"0|20|2"}));

    // Without any condition the statement would hit every row: refused before anything is sent.
    query.Reset();
    query.Delete();
    EXPECT_EQ(ErrorOf([&] { query.ExecSQL(); }),
              L"THotelSetupValueXTabFX.ExecSQL: DELETE without a key value refused: it would change every row of "
              L"table HotelSetupValueXTab!");
    // The refusal also clears the pending mode, so a later ExecSQL does not try the DELETE again.
    EXPECT_EQ(query.ExecSQLMode(), esqlNone);
    query.Reset();
    query.Edit();
    // This column is not part of the key. A value for it is something to write and does not count
    // as a condition, so the UPDATE is refused as well.
    query.SetAsInteger(L"FK_ValueNumber", 0);
    EXPECT_NE(ErrorOf([&] { query.ExecSQL(); }).find(L".ExecSQL: UPDATE without a key value refused"), String::npos);
    EXPECT_EQ(rows(), (std::vector<String>{L"0|10|7", L"5|11|1", L"0|20|2"}));
}

TEST_F(ClientTest, ReloadingSeeksTheRowOfTheKeys)
{
    class TByValueFX : public THotelSetupValueXTabFX {
    public:
        using THotelSetupValueXTabFX::THotelSetupValueXTabFX;
        // Names other key columns in an order of their own. The values given to ReloadDataset
        // follow that order, and the blank after the semicolon is allowed.
        String CustomKeyFieldNames() override { return L"FK_ValueNumber; CustomerNumber"; }
    };
    THotelSetupFX setups(State);
    setups.ReloadDataset(2, -1, true);  // makes the client
    ASSERT_TRUE(setups.Client()->Active());
    EXPECT_EQ(setups.GetAsString(L"SEARCHKEY"), L"B");
    // The row goes in behind the client's back, so key 4 can be found only if the next call really
    // reads the table again.
    State->Execute(L"INSERT INTO dbo.HotelSetup (SEARCHKEY) VALUES ('D')");
    setups.ReloadDataset(4);
    EXPECT_EQ(setups.GetAsString(L"SEARCHKEY"), L"D");
    // No row has the key 0. The reload does not raise and ends on the first row.
    setups.ReloadDataset(0);
    EXPECT_EQ(setups.GetAsString(L"SEARCHKEY"), L"A");
    // Moves away from the first row, so that record 1 afterwards is the work of the reload.
    setups.Client()->Last();
    setups.ReloadDataset(-1);  // where opening puts it
    EXPECT_EQ(setups.Client()->RecNo(), 1);

    THotelSetupValueXTabFX values(State);
    values.Client()->Open();
    // Customer 5 and setup 1, in the order of the key columns, lead to the value 11.
    values.ReloadDataset(5, 1);
    EXPECT_EQ(values.GetAsInteger(L"FK_ValueNumber"), 11);
    TByValueFX byValue(State);
    // The same call under the overridden names: 20 is now the value and 0 the customer, which is
    // the row with setup 2.
    byValue.ReloadDataset(20, 0, true);
    EXPECT_EQ(byValue.GetAsInteger(L"HotelSetupNumber"), 2);

    THotelSetupFX alone(State, {smParam});  // without a client the query itself reopens
    alone.ReloadDataset(3);
    EXPECT_TRUE(alone.Active());
    EXPECT_EQ(alone.ClientIfCreated(), nullptr);
}

TEST_F(ClientTest, RowsAreLocatedDeletedAndListed)
{
    THotelSetupFX query(State);
    TBasicClient* client = query.Client();
    EXPECT_EQ(ErrorOf([&] { client->LocateByRecNo(1, L"Test"); }),
              L"Test: Error locating RecNo (1) in dataset with 0 records (Filtered: 0 Filter=\"\")!\r\r"
              L"TBasicClient: Cannot perform this operation on a closed dataset");
    client->Open();
    EXPECT_TRUE(client->LocateByRecNo(3, L"Test"));
    EXPECT_EQ(query.GetAsString(L"SEARCHKEY"), L"C");
    client->SetFilter(L"SEARCHKEY <> 'B'");
    client->SetFiltered(true);
    // The filter leaves A and C, so record 3 does not exist although the table has three rows. The
    // message names the filter and its state.
    EXPECT_EQ(ErrorOf([&] { client->LocateByRecNo(3, L"Test"); }),
              L"Test: RecNo not found in dataset (THotelSetupFX) in dataset with 2 records (Filtered: 1 "
              L"Filter=\"SEARCHKEY <> 'B'\")!");
    client->SetFiltered(false);

    String csv = L"SEARCHKEY IN ";
    // The text passed in is kept and the list is appended to it, so the caller can hand over the
    // start of a condition.
    EXPECT_TRUE(query.GetDSFieldCSV(L"SEARCHKEY", csv));
    EXPECT_EQ(csv, L"SEARCHKEY IN ('A','B','C')");
    EXPECT_TRUE(client->Eof());
    // Listing the values has moved the client to its end, so it has to go back before the first
    // row can be edited.
    client->First();
    client->Edit();
    query.SetAsString(L"SEARCHKEY", L"O'Neil");
    client->Post();
    String keys = L"Id IN ";
    EXPECT_TRUE(query.GetDSFieldCSV(L"HotelSetUpNumber", keys));
    // Numbers are listed without quotes. In the text list below, the quote inside O'Neil is
    // doubled so that it does not end the literal.
    EXPECT_EQ(keys, L"Id IN (1,2,3)");
    String names;
    EXPECT_TRUE(query.GetDSFieldCSV(L"SEARCHKEY", names));
    EXPECT_EQ(names, L"('O''Neil','B','C')");

    client->DisableControls();
    client->DeleteAll();
    EXPECT_TRUE(client->IsEmpty());
    // DeleteAll may disable the controls for itself but has to enable them as often. One
    // EnableControls from the caller must be enough afterwards.
    EXPECT_TRUE(client->ControlsDisabled());  // as before: disabled once
    client->EnableControls();
    EXPECT_FALSE(client->ControlsDisabled());
    EXPECT_FALSE(client->LocateByRecNo(0, L"Test"));
    String untouched = L"x";
    EXPECT_FALSE(query.GetDSFieldCSV(L"SEARCHKEY", untouched));
    // With no rows there is nothing to list: the result is false and the text stays as it was,
    // without an empty pair of brackets that SQL would reject.
    EXPECT_EQ(untouched, L"x");
    // Up to here the rows are deleted in the client alone; applying the changes deletes them in
    // the table.
    EXPECT_TRUE(client->ExtApplyUpdates());
    EXPECT_TRUE(Column(L"SELECT SEARCHKEY FROM dbo.HotelSetup").empty());
}

TEST_F(ClientTest, AMappingFieldShowsTheColumnOfTheRowItNames)
{
    THotelSetupFX query(State);
    // Asked for before the client is made and opened, so that the lookup field is there when the
    // fields are created.
    query.AddMappingField(L"SEARCHKEY");
    TBasicClient* client = query.Client();
    client->Open();
    TField* mapping = client->FieldByName(L"TABLE_MAPPING");
    EXPECT_EQ(mapping->FieldKind(), fkLookup);
    EXPECT_TRUE(mapping->LookupDataSet()->Active());
    EXPECT_TRUE(mapping->IsNull());
    client->Edit();
    // VirtMapping holds the key of the row to show. With 2 in it, the lookup finds setup 2 and
    // TABLE_MAPPING displays its SEARCHKEY, B; before this it was empty and the lookup gave NULL.
    query.SetAsInteger(L"VirtMapping", 2);
    client->Post();
    EXPECT_EQ(mapping->AsString(), L"B");
    EXPECT_TRUE(client->ExtApplyUpdates());  // the added columns are never written
    EXPECT_EQ(Column(L"SELECT COUNT(*) FROM dbo.HotelSetup"), std::vector<String>{L"3"});
}

TEST_F(ClientTest, ALostConnectionIsRetriedAfterAPermittedReconnect)
{
    TXState* victim = TXState::Get(L"Victim", nullptr, false, true);
    TXState* killer = TXState::Get(L"Killer", nullptr, false, true);
    struct {
        const char* name;
        bool allow;
        bool raise;
        bool opens;
    } cases[] = {{"permitted", true, false, true}, {"refused", false, false, false}, {"failing", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a working new session, which has to be severed again. After the
        // refused case the connection is still down, so there may be nothing to kill. The judge is
        // made afterwards and so counts only the questions of the opening.
        if (victim->IsAlive()) killer->Execute(L"KILL " + IntToStr(victim->SPID()));
        TReconnectJudge judge(c.allow);
        // Declared outside the condition below, so that its handler is still there while the query
        // opens.
        TStateMessages failing;
        if (c.raise)
            failing.OnMessage = [](int Msg, void*) {
                if (Msg == bmStateReconnect) throw Exception(L"the reconnect failed");
            };
        THotelSetupFX query(victim, {smParam});
        const String error = ErrorOf([&] { query.Open(); });
        // One question in every case: a recovery that fails does not start another one.
        EXPECT_EQ(judge.Asked.size(), 1u);
        if (c.opens) {
            // The caller sees no error at all: the opening failed, the state reconnected, and the
            // second attempt read the three rows.
            EXPECT_EQ(error, L"(no error)");
            EXPECT_EQ(query.RecordCount(), 3);
        } else {
            // The first error's code and the recovery's text, not the reconnect's failure.
            EXPECT_EQ(error, L"THotelSetupFX.SetActive: (After recovery attempt)\rParams: HotelSetup params: \r"
                             L"Last SQL(code=1200): ");
        }
    }
}

TEST_F(ClientTest, ALockTimeOutRaisesTheFirstErrorOrTheRecoveryWithTheSessionsStatement)
{
    TXState* holder = TXState::Get(L"Holder", nullptr, true, true);
    // The update is not committed, so the row of A stays locked until the rollback at the end.
    holder->Execute(L"UPDATE dbo.HotelSetup SET KeyValue = 'held' WHERE SEARCHKEY = 'A'");
    State->SetLockTimeOut(50);
    State->BeginTrans();
    // The hand-written select asks for update locks whatever the hint set.
    const String select = L"/*Locked*/SELECT * FROM dbo.HotelSetup WITH (UPDLOCK)";
    THotelSetupFX query(State, {smParam});
    query.SelectSQL()->Add(select);
    // Without a row lock hint there is nothing to leave out in a second attempt, so the server's
    // first message comes through unchanged.
    const String error = ErrorOf([&] { query.Open({sthNoLock}); });
    EXPECT_EQ(SQLErrorCode(error), 1222) << error;
    EXPECT_EQ(error.find(L"After recovery attempt"), String::npos);
    EXPECT_EQ(query.TableHintSet(), TSQLTableHintSet{sthNoLock});

    // With row locks asked for, the retry without them meets the lock again.
    const String recovery = ErrorOf([&] { query.Open({sthRowLock}); });
    // The session survives a lock time-out, so its latest statement can still be read and closes
    // the message. After the severed connection in the test above, that place is empty.
    EXPECT_EQ(recovery, L"THotelSetupFX.SetActive: (After recovery attempt)\rParams: HotelSetup params: \r"
                        L"Last SQL(code=1222): " +
                            select);
    State->RollBack();
    holder->RollBack();
}
