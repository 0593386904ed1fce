// The table-bound query: the SELECT it writes from its attributes (hints, conditions, order,
// FAST), its single-row INSERT, UPDATE and DELETE, how values are bound, and runs of those
// statements on the embedded server.
#include "PoolTestSupport.h"

#include <functional>
#include <vector>

#include "DataComponents.h"

// Over table T: key A (integer), B (text), C (integer). Declared outside any namespace, so that
// the class name in the statements' tags is the plain one.
class TRoomsFX : public TExtQuery {
public:
    // A null AState leaves the query on the default state, which is enough for tests that only
    // build text. ExecSQL refuses that state, so tests that change rows pass a state of their own.
    explicit TRoomsFX(TXState* AState = nullptr, const String& ATable = L"T") : TExtQuery(nullptr, AState)
    {
        TTableDef def;
        def.SetTableName(ATable);
        def.Add(L"A", ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
        def.Add(L"B", ftString, 40, false, true, false, 0, 0, L"", L"", L"", L"");
        def.Add(L"C", ftInteger, 4, false, true, false, 0, 0, L"", L"", L"", L"");
        SetTableDef(&def);
    }
    using TExtQuery::SelectSQL;
    using TExtQuery::SetHaving;
    using TExtQuery::SetOrderBy;
    using TExtQuery::WhereSQL;

    // The returned attribute belongs to the query's own definition, so tests can change its
    // operator, NULL handling or sort rank directly. Such a write does not go through
    // MarkSqlChanged. It counts here because the query has not built its text yet, or because a
    // Set comes with it.
    TAttribute* Attr(const String& AName) const { return TableDef()->GetItem(AName); }
    // What the typed column access does on a closed query.
    void Set(const String& AName, const Variant& AValue)
    {
        // The mark has to go with the value. CreateSQL keeps the existing text while nothing is
        // marked as changed, so after a first build a bare FieldValue would not reach the
        // statement.
        Attr(AName)->FieldValue = AValue;
        MarkSqlChanged();
    }
    std::vector<String> Lines() const { return SQL()->ToVector(); }
};

// The columns are those of TRoomsFX; only the class and table names differ. That shows the tag is
// taken from the descendant's class and the FROM clause from the definition.
class THotelSetupFX : public TRoomsFX {
public:
    THotelSetupFX() : TRoomsFX(nullptr, L"HotelSetup") {}
};

// Every descendant orders its SELECT: the single-row statements must not carry it.
class TOrderedRoomsFX : public TRoomsFX {
public:
    explicit TOrderedRoomsFX(TXState* AState) : TRoomsFX(AState)
    {
        // The order is set only at construction, so a Reset removes it for the rest of the
        // object's life unless it is set again.
        SetOrderBy(L"ORDER BY B");
        SetOptionFast(10);
    }
};

using TLines = std::vector<String>;

namespace {

String Value(const TExtQuery& query, const String& AName) { return query.ParamByName(AName)->AsString(); }

// Gives each test a fresh table of three rows. Row 3 has a NULL in B for the NULL cases, and C
// rises in steps of ten so that a range condition can cut between rows.
class ExtQueryTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        State = TXState::Get(L"Rooms", nullptr, false, true);
        State->Execute(L"CREATE TABLE dbo.T (A int PRIMARY KEY, B varchar(40) NULL, C int NULL)");
        State->Execute(L"INSERT INTO dbo.T VALUES (1, 'one', 10)");
        State->Execute(L"INSERT INTO dbo.T VALUES (2, 'two', 20)");
        State->Execute(L"INSERT INTO dbo.T VALUES (3, NULL, 30)");
    }
    // The rows of T as "A|B|C" lines in key order; NULL as an empty text.
    std::vector<String> Rows()
    {
        // The check reads through a hand-written text on the base query, so the SELECT building
        // under test has no part in what it reports. Row 3 comes back as "3||30".
        TBaseQuery query(nullptr, State);
        query.SQL()->SetText(L"SELECT A, B, C FROM dbo.T ORDER BY A");
        query.Open();
        std::vector<String> rows;
        for (; !query.Eof(); query.Next())
            rows.push_back(query.Fields()[0]->AsString() + L"|" + query.Fields()[1]->AsString() + L"|" +
                           query.Fields()[2]->AsString());
        return rows;
    }
    // The keys of the rows an opened query returns, in its order.
    static String Keys(TExtQuery& query)
    {
        // Each key is followed by a space, so keys 2 and 1 give "2 1 " and an empty result gives
        // an empty text. The query is closed again so that a test can change values and open it
        // once more. Being static, the helper also works in lambdas that capture nothing.
        query.Open();
        String keys;
        for (; !query.Eof(); query.Next()) keys += query.FieldByName(L"A")->AsString() + L" ";
        query.Close();
        return keys;
    }

    TXState* State = nullptr;
};

// The first line of a SELECT built by a TRoomsFX without lock hints. The trailing space is part of
// the generated text, and the line comparisons need it.
const wchar_t* const Select = L"/*TRoomsFX.CreateSQL*/ SELECT * FROM dbo.T WITH (NOLOCK) ";

}  // namespace

TEST_F(PoolTest, TheHintClauseFollowsTheHintSet)
{
    // NOLOCK is what remains when neither sthRowLock nor sthReadCommitted is in the set, so
    // sthReadPast alone has no effect. sthRowLock brings UPDLOCK with it and displaces NOLOCK.
    // Beside sthReadCommitted, both sthNoLock and sthReadPast come out as READPAST.
    const struct {
        TSQLTableHintSet hints;
        const wchar_t* clause;
    } cases[] = {
        {{}, L" WITH (NOLOCK) "},
        {{sthNone}, L" WITH (NOLOCK) "},
        {{sthNoLock}, L" WITH (NOLOCK) "},
        {{sthReadPast}, L" WITH (NOLOCK) "},
        {{sthRowLock}, L" WITH (UPDLOCK,ROWLOCK) "},
        {{sthNoLock, sthRowLock}, L" WITH (UPDLOCK,ROWLOCK) "},
        {{sthReadCommitted}, L" WITH (READCOMMITTED) "},
        {{sthReadCommitted, sthRowLock}, L" WITH (READCOMMITTED,UPDLOCK,ROWLOCK) "},
        {{sthReadCommitted, sthNoLock}, L" WITH (READPAST,READCOMMITTED) "},
        {{sthReadCommitted, sthReadPast, sthRowLock}, L" WITH (READPAST,READCOMMITTED,UPDLOCK,ROWLOCK) "},
    };
    // One query serves all cases on purpose: each call must replace the former set. The plain
    // READCOMMITTED case follows one with row locks and would show UPDLOCK if hints added up.
    TRoomsFX query;
    for (const auto& c : cases) {
        query.SetTableHintSet(c.hints);
        EXPECT_EQ(query.GetTableHintSQL(), c.clause);
    }
    THotelSetupFX hotelSetup;
    hotelSetup.CreateSQL();
    EXPECT_EQ(hotelSetup.Lines(), TLines{L"/*THotelSetupFX.CreateSQL*/ SELECT * FROM dbo.HotelSetup WITH (NOLOCK) "});
}

TEST_F(PoolTest, TheSelectIsWrittenFromThePendingValuesAndTheLists)
{
    // Each setUp works on a fresh query, and lines is the complete expected text, so a surplus
    // line fails a case as surely as a missing one.
    const struct {
        const char* name;
        std::function<void(TRoomsFX&)> setUp;
        TLines lines;
    } cases[] = {
        {"two key values",
         [](TRoomsFX& q) { q.Set(L"A", 1), q.Set(L"B", L"x"); },
         {Select, L"WHERE dbo.T.A=:A", L"AND dbo.T.B=:B"}},
        {"operators",
         [](TRoomsFX& q) {
             // The operator is a set whose members combine: greater-than with equals gives ">=".
             // For LIKE the wildcard is part of the bound value, not of the statement.
             q.Set(L"A", 1), q.Attr(L"A")->FieldOperator = {oiwGreaterThan, oiwEquals};
             q.Set(L"B", L"x%"), q.Attr(L"B")->FieldOperator = {oiwLIKE};
             q.Set(L"C", 3), q.Attr(L"C")->FieldOperator = {oiwNotEquals};
         },
         {Select, L"WHERE dbo.T.A>=:A", L"AND dbo.T.B LIKE :B", L"AND dbo.T.C <> :C"}},
        {"less, in and not in",
         [](TRoomsFX& q) {
             // IN and NOT IN put brackets around a single parameter, so they compare with one
             // value. Several values need the list form used further down.
             q.Set(L"A", 1), q.Attr(L"A")->FieldOperator = {oiwLessThan};
             q.Set(L"B", L"x"), q.Attr(L"B")->FieldOperator = {oiwIN};
             q.Set(L"C", 3), q.Attr(L"C")->FieldOperator = {oiwNotIN};
         },
         {Select, L"WHERE dbo.T.A<:A", L"AND dbo.T.B IN (:B)", L"AND dbo.T.C NOT IN (:C)"}},
        {"NULL handling with values",
         [](TRoomsFX& q) {
             // With a value, niwOR lets NULL rows through: a NULL in A is replaced by the
             // parameter, so 1 = 1 holds. The same replacement under niwNOR gives 'x' <> 'x',
             // which leaves out NULL rows along with those equal to 'x'. niwNAND needs no more
             // than the plain comparison, since NULL never equals a value.
             q.Set(L"A", 1), q.Attr(L"A")->FieldNull = niwOR;
             q.Set(L"B", L"x"), q.Attr(L"B")->FieldNull = niwNOR;
             q.Set(L"C", 3), q.Attr(L"C")->FieldNull = niwNAND;
         },
         {Select, L"WHERE IsNull(dbo.T.A, :A) = :A", L"AND IsNull(dbo.T.B, :B) <> :B", L"AND dbo.T.C=:C"}},
        {"NULL handling alone",
         [](TRoomsFX& q) {
             // Without a value the setting itself becomes the condition and also supplies the word
             // that joins it to the one before. The first condition written takes WHERE instead,
             // so niwOR on B gives " OR" here but "WHERE" in the next case. That case also shows
             // that niwNOR without a value writes nothing.
             q.Attr(L"A")->FieldNull = niwNAND;
             q.Attr(L"B")->FieldNull = niwOR;
             q.Attr(L"C")->FieldNull = niwAND;
         },
         {Select, L"WHERE  NOT dbo.T.A IS NULL", L" OR dbo.T.B IS NULL", L" AND dbo.T.C IS NULL"}},
        {"NULL only, first",
         [](TRoomsFX& q) { q.Attr(L"B")->FieldNull = niwOR, q.Attr(L"C")->FieldNull = niwNOR; },
         {Select, L"WHERE dbo.T.B IS NULL"}},
        {"must be NULL wins over a value",
         [](TRoomsFX& q) { q.Set(L"A", 1), q.Attr(L"A")->FieldNull = niwAND; },
         {Select, L"WHERE  dbo.T.A IS NULL"}},
        {"value list, prefix, an added column",
         [](TRoomsFX& q) {
             // The numbers travel in the object slot of the string list, cast to pointers that are
             // never followed here. They end up in the text as literals, so this condition has no
             // parameter.
             TStringList keys;
             for (int key : {3, 5, 8})
                 keys.AddObject(L"A", reinterpret_cast<TObject*>(static_cast<std::intptr_t>(key)));
             // The definition already has an A, yet the expected text holds a single condition for
             // it, the list.
             q.TableDef()->Add(L"A", keys);
             q.Set(L"B", L"x"), q.Attr(L"B")->FieldNamePrefix = L"r";
             // A column added by name and value needs a data type before it gives a condition;
             // Other in the next case has only a value and writes no line. Extra, marked as not
             // Original, is compared under its bare name without the table prefix.
             q.TableDef()->Add(L"Extra", Variant(4));
             q.Attr(L"Extra")->DataType = ftInteger, q.Attr(L"Extra")->Original = false;
             q.Attr(L"Extra")->FieldOperator = {oiwEquals};
         },
         {Select, L"WHERE dbo.T.A in (3,5,8)", L"AND r.B=:B", L"AND Extra=:Extra"}},
        {"a value carrier without a type writes nothing",
         [](TRoomsFX& q) { q.TableDef()->Add(L"Other", Variant(4)); },
         {Select}},
        {"smNone",
         [](TRoomsFX& q) {
             // smNone overrides everything else: the pending key, the where list, the order and
             // FAST are all left out, and WHERE 1=2 makes the result empty while its columns are
             // still described.
             q.Set(L"A", 1), q.SetSelectMode({smNone});
             q.WhereSQL()->Add(L"AND C = 1"), q.SetOrderBy(L"ORDER BY B"), q.SetOptionFast(5);
         },
         {Select, L"WHERE 1=2"}},
        {"where list opens the clause",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L"  AND Active = 1"), q.WhereSQL()->Add(L"AND C > 2"); },
         {Select, L"  WHERE Active = 1", L"AND C > 2"}},
        {"where list without AND", [](TRoomsFX& q) { q.WhereSQL()->Add(L"C > 2"); }, {Select, L"WHERE C > 2"}},
        // Only a leading AND word opens the clause; an "and" further on belongs to the condition.
        {"an and inside the condition",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L"B = 'Sandy'"); },
         {Select, L"WHERE B = 'Sandy'"}},
        {"an AND after the first condition",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L"(A = 1) AND C = 2"); },
         {Select, L"WHERE (A = 1) AND C = 2"}},
        {"a name that begins with AND",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L"ANDERSEN = 1"); },
         {Select, L"WHERE ANDERSEN = 1"}},
        {"a leading and before a parenthesis",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L"\tand(C > 2)"); },
         {Select, L"\tWHERE(C > 2)"}},
        {"where list that opens it itself",
         [](TRoomsFX& q) { q.WhereSQL()->Add(L" where C > 2 AND A = 1"); },
         {Select, L" where C > 2 AND A = 1"}},
        {"where list after a condition",
         [](TRoomsFX& q) { q.Set(L"A", 1), q.WhereSQL()->Add(L"AND C > 2"); },
         {Select, L"WHERE dbo.T.A=:A", L"AND C > 2"}},
        {"sort ranks, HAVING and FAST",
         [](TRoomsFX& q) {
             // The size of the number gives the rank and its sign the direction. Here -1 puts B
             // first and descending, then A with 2 and C with 3 follow, both ascending.
             q.Attr(L"A")->SortNumber = 2, q.Attr(L"B")->SortNumber = -1, q.Attr(L"C")->SortNumber = 3;
             q.SetHaving(L"HAVING COUNT(*) > 1"), q.SetOptionFast(10);
         },
         {Select, L"ORDER BY dbo.T.B DESC,dbo.T.A,dbo.T.C", L"HAVING COUNT(*) > 1", L"OPTION (FAST 10)"}},
        {"a hand-set order wins",
         [](TRoomsFX& q) { q.Attr(L"A")->SortNumber = 1, q.SetOrderBy(L"ORDER BY C"); },
         {Select, L"ORDER BY C"}},
        {"select list with a parameter of its own",
         [](TRoomsFX& q) {
             // A filled select list replaces the generated first line. Its text already uses :C,
             // so the pending C goes into that parameter and gets no condition of its own, while A
             // still does.
             q.SelectSQL()->Add(L"SELECT * FROM dbo.T WHERE C = :C");
             q.Set(L"C", 3), q.Set(L"A", 1);
         },
         {L"SELECT * FROM dbo.T WHERE C = :C", L"WHERE dbo.T.A=:A"}},
        {"a parameter that only begins with the name",
         [](TRoomsFX& q) {
             // The search for a parameter in the select list must compare whole names. If :AB
             // counted as :A, the condition on A would be dropped and the select would return too
             // many rows.
             q.SelectSQL()->Add(L"SELECT * FROM dbo.T WHERE C = :AB");
             q.Set(L"A", 1);
         },
         {L"SELECT * FROM dbo.T WHERE C = :AB", L"WHERE dbo.T.A=:A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRoomsFX query;
        c.setUp(query);
        query.CreateSQL();
        EXPECT_EQ(query.Lines(), c.lines);
        // Building clears the mark, which is what lets the next CreateSQL leave the text alone.
        EXPECT_FALSE(query.SqlChanged());
        // Every value that has a parameter of its name went into it.
        for (int i = 0; i < query.TableDef()->Count(); ++i) {
            const TAttribute* attribute = query.TableDef()->Items(i);
            // A null result is normal here: the value list is written as literals, and smNone
            // writes no parameter although A has a value.
            const TParam* param = query.Params().FindParam(attribute->FieldName);
            if (param && attribute->HasFieldValue()) {
                EXPECT_EQ(param->AsString(), VarToStr(attribute->FieldValue)) << attribute->FieldName;
            }
        }
    }
}

TEST_F(PoolTest, TheSQLIsRebuiltOnlyAfterAChange)
{
    TRoomsFX query;
    query.CreateSQL();
    // The hand-added line serves as a marker. A rebuild would wipe it out, so finding it after the
    // second CreateSQL proves the text was not written again. Adding to the text itself does not
    // count as a change.
    query.SQL()->Add(L"-- mine");
    query.CreateSQL();  // nothing changed: the text stays
    EXPECT_EQ(query.Lines(), (TLines{Select, L"-- mine"}));
    // The where list reports its own changes to the query, so no explicit mark is needed, unlike a
    // direct write to an attribute.
    query.WhereSQL()->Add(L"AND C = 1");
    EXPECT_TRUE(query.SqlChanged());
    query.CreateSQL();
    EXPECT_EQ(query.Lines(), (TLines{Select, L"WHERE C = 1"}));
    EXPECT_EQ(query.WhereSQL()->Strings(0), L"AND C = 1");  // the list itself is left as written
    // A new hint set has to force a rebuild as well, otherwise the old NOLOCK would stay in the
    // first line.
    query.SetTableHintSet({sthRowLock});
    query.CreateSQL();
    EXPECT_EQ(query.Lines()[0], L"/*TRoomsFX.CreateSQL*/ SELECT * FROM dbo.T WITH (UPDLOCK,ROWLOCK) ");
}

TEST_F(PoolTest, ValuesAreBoundByTheAttributesType)
{
    // A row gives the attribute's type, the value, the type the parameter has beforehand and the
    // type and text it must have afterwards. The earlier parameter type matters only for currency:
    // ftBCD and ftFMTBcd are kept, ftUnknown becomes ftCurrency. Currency rounds to four decimals,
    // so 1.23456 gives 1.2346.
    const struct {
        TFieldType type;
        Variant value;
        TFieldType paramType;  // ftUnknown: preset ftBCD / ftFMTBcd below
        TFieldType bound;
        const wchar_t* text;
    } cases[] = {
        {ftInteger, Variant(5), ftUnknown, ftInteger, L"5"},
        {ftInteger, Variant(L"5"), ftUnknown, ftString, L"5"},  // a text stays a text
        {ftString, Variant(7), ftUnknown, ftString, L"7"},
        {ftBoolean, Variant(true), ftUnknown, ftBoolean, L"True"},
        {ftFloat, Variant(1.23456), ftUnknown, ftFloat, L"1.23456"},
        {ftFloat, Variant(0.5), ftFMTBcd, ftFloat, L"0.5"},  // a float whatever the parameter was
        {ftCurrency, Variant(1.23456), ftUnknown, ftCurrency, L"1.2346"},
        {ftCurrency, Variant(Currency(2)), ftBCD, ftBCD, L"2"},
        {ftCurrency, Variant(Currency(0.5)), ftFMTBcd, ftFMTBcd, L"0.5"},
        {ftFMTBcd, Variant(3), ftUnknown, ftFMTBcd, L"3"},
        // A BCD of the whole value, not rounded to four decimals.
        {ftFMTBcd, Variant(1234567.123456789), ftUnknown, ftFMTBcd, L"1234567.123456789"},
        {ftFMTBcd, Variant(-0.00001), ftUnknown, ftFMTBcd, L"-0.00001"},
        {ftFMTBcd, Variant(Currency(12.5)), ftUnknown, ftFMTBcd, L"12.5000"},
        {ftTimeStamp, Variant::FromDateTime(45000.5), ftUnknown, ftTimeStamp, nullptr},
        {ftDate, Variant(45000.0), ftUnknown, ftDate, nullptr},
    };
    TRoomsFX query;
    query.SQL()->SetText(L"SELECT :P");
    for (const auto& c : cases) {
        SCOPED_TRACE(FieldTypeName(c.type));
        TParam* param = query.ParamByName(L"P");
        // The same parameter is used for all rows, so its type is set anew each time. Otherwise
        // the type left by the row before could decide how a currency value is bound.
        param->SetDataType(c.paramType);
        query.CreateParamSQL(L"P", c.type, c.value);
        EXPECT_EQ(param->DataType(), c.bound);
        // The date rows carry no text and are checked by type alone; the last one is also checked
        // by number after the loop.
        if (c.text) {
            EXPECT_EQ(param->Value().ToString(), c.text);
        }
    }
    // Reads the value left by the final row, so the ftDate case has to stay last in the table.
    EXPECT_DOUBLE_EQ(query.ParamByName(L"P")->AsDateTime(), 45000.0);

    EXPECT_EQ(ErrorOf([&] { query.CreateParamSQL(L"P", ftBlob, Variant(1)); }),
              L"TRoomsFX.CreateParamSQL: Variant Field \"P\" Value of type \"Integer\" does not match the original "
              L"Field DataType \"ftBlob\"");

    // A statement whose values cannot be bound is not left pending for the next call.
    TRoomsFX insert;
    // Turning C into a blob makes its integer value impossible to bind. The query is on the
    // default state, so the expected message also shows that binding comes before the refusal to
    // execute there.
    insert.Attr(L"C")->DataType = ftBlob;
    insert.Insert();
    insert.Set(L"C", 1);
    EXPECT_NE(ErrorOf([&] { insert.ExecSQL(); }).find(L"does not match"), String::npos);
    // If the INSERT stayed pending, a later ExecSQL on this query would try it again instead of
    // running its text.
    EXPECT_EQ(insert.ExecSQLMode(), esqlNone);
}

TEST_F(ExtQueryTest, SingleRowStatementsAreBuiltAndRun)
{
    {
        SCOPED_TRACE("insert");
        TRoomsFX query(State);
        // Insert comes before the values, so that they are taken as the new row's values. The
        // columns are then listed from the last attribute to the first, which is why the expected
        // text reads C, B, A.
        query.Insert();
        query.Set(L"A", 4), query.Set(L"B", L"four"), query.Set(L"C", 40);
        EXPECT_EQ(query.ExecSQL(), 1);
        EXPECT_EQ(
            query.Lines(),
            TLines{
                L"/*TRoomsFX.ExecSQLBuild.SQLInsertBuild*/ INSERT INTO dbo.T WITH (ROWLOCK) (C,B,A) VALUES (:C,:B,:A)"});
        EXPECT_EQ(query.ExecSQLMode(), esqlNone);
    }
    {
        SCOPED_TRACE("update");
        TRoomsFX query(State);
        // Edit is the dividing line: a value set before it finds the row, one set after it is
        // written. Setting A after Edit would change the key instead of selecting by it.
        query.Set(L"A", 2);
        query.Edit();
        query.Set(L"B", L"TWO"), query.Set(L"C", 22);
        EXPECT_EQ(query.ExecSQL(), 1);
        EXPECT_EQ(query.Lines(),
                  (TLines{L"/*TRoomsFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.T WITH (ROWLOCK) SET B=:B", L",C=:C",
                          L"WHERE dbo.T.A=:A"}));
        // The key is bound under its own name next to the new values, so the WHERE parameter still
        // holds 2 after the run.
        EXPECT_EQ(Value(query, L"A"), L"2");
    }
    {
        SCOPED_TRACE("delete");
        TRoomsFX query(State);
        query.Set(L"A", 1);
        query.Delete();
        EXPECT_EQ(query.ExecSQL(), 1);
        EXPECT_EQ(query.Lines(),
                  (TLines{L"/*TRoomsFX.ExecSQLBuild*/ DELETE FROM dbo.T WITH (ROWLOCK)", L"WHERE dbo.T.A=:A"}));
    }
    // The three blocks work on the same table in turn, so this is their combined result: row 4
    // added, row 2 changed, row 1 gone.
    EXPECT_EQ(Rows(), (std::vector<String>{L"2|TWO|22", L"3||30", L"4|four|40"}));

    // A descendant's ORDER BY and FAST hint stay with its SELECT; each statement is reset after.
    TOrderedRoomsFX ordered(State);
    ordered.Insert();
    ordered.Set(L"A", 5), ordered.Set(L"B", L"five");
    // The true argument resets the query after the run. Text and pending values are cleared, so
    // the key has to be set again before the next statement.
    EXPECT_EQ(ordered.ExecSQL(false, true), 1);
    EXPECT_TRUE(ordered.Lines().empty());
    ordered.Set(L"A", 5);
    ordered.Edit();
    ordered.Set(L"C", 55);
    EXPECT_EQ(ordered.ExecSQL(false, true), 1);
    ordered.Set(L"A", 4);
    ordered.Delete();
    EXPECT_EQ(ordered.ExecSQL(false, true), 1);
    EXPECT_EQ(Rows(), (std::vector<String>{L"2|TWO|22", L"3||30", L"5|five|55"}));
    ordered.SetOrderBy(L"ORDER BY B");  // Reset forgot it with the rest of the SQL
    // The order does not go by character code, under which the capital T of TWO would come before
    // the f of five.
    EXPECT_EQ(Keys(ordered), L"3 5 2 ");  // NULL first, then five and TWO
}

// A pending DELETE, UPDATE or INSERT is made of the table definition and the pending values
// alone: a select list (a mapping field's, a hand-written one) never becomes part of it.
TEST_F(ExtQueryTest, APendingStatementNeverTakesTheSelectList)
{
    // Each of these fills the select list in another way. The last is the strictest, since its own
    // WHERE and ORDER BY would break or redirect a statement that took them over.
    const struct {
        const char* name;
        std::function<void(TRoomsFX&)> select;
    } selects[] = {
        {"mapping field", [](TRoomsFX& q) { q.AddMappingFieldStr(); }},
        {"hand-written", [](TRoomsFX& q) { q.SelectSQL()->SetText(L"SELECT * FROM dbo.T WITH (NOLOCK)"); }},
        {"hand-written with a WHERE",
         [](TRoomsFX& q) { q.SelectSQL()->SetText(L"SELECT A, B, C FROM dbo.T WHERE C > 0 ORDER BY B"); }},
    };
    const struct {
        const char* name;
        std::function<void(TRoomsFX&)> statement;
    } statements[] = {
        {"delete", [](TRoomsFX& q) { q.Set(L"A", 3), q.Delete(); }},
        {"update", [](TRoomsFX& q) { q.Set(L"A", 2), q.Edit(), q.Set(L"C", 99); }},
        {"insert", [](TRoomsFX& q) { q.Insert(), q.Set(L"A", 4), q.Set(L"B", L"four"), q.Set(L"C", 40); }},
    };
    for (const auto& select : selects) {
        SCOPED_TRACE(select.name);
        for (const auto& statement : statements) {
            SCOPED_TRACE(statement.name);
            TRoomsFX query(State);
            // The select list is filled first, so it is already there when the statement is made
            // pending.
            select.select(query);
            statement.statement(query);
            // Starting from 0 means that a call which throws cannot pass the row count check
            // below.
            int rows = 0;
            EXPECT_EQ(ErrorOf([&] { rows = query.ExecSQL(false, true); }), L"(no error)");
            EXPECT_EQ(rows, 1);
        }
        // Checked once after all three statements: row 3 deleted, C of row 2 set to 99, row 4
        // inserted. The statements after it undo exactly these changes, so the next select form
        // starts from the original rows.
        EXPECT_EQ(Rows(), (std::vector<String>{L"1|one|10", L"2|two|99", L"4|four|40"}));
        State->Execute(L"DELETE FROM dbo.T WHERE A = 4");
        State->Execute(L"UPDATE dbo.T SET C = 20 WHERE A = 2");
        State->Execute(L"INSERT INTO dbo.T VALUES (3, NULL, 30)");
    }

    // Without the reset the select list stays the query's own for its next opening.
    TRoomsFX kept(State);
    kept.AddMappingFieldStr();
    kept.Set(L"A", 3), kept.Delete();
    EXPECT_EQ(kept.ExecSQL(), 1);
    // Without a reset the key 3 is still pending and would act as a condition on the next opening.
    // Clearing the values lets Keys list the two rows that are left.
    kept.TableDef()->ClearValues();
    EXPECT_EQ(Keys(kept), L"1 2 ");
}

// A single-row DELETE or UPDATE finds its row by the pending (key) values, whatever the select
// mode says about the SELECT; a hand-written condition only narrows it further. One that finds no
// row says so instead of reporting success.
TEST_F(ExtQueryTest, TheKeyDecidesASingleRowStatementInEverySelectMode)
{
    // For a SELECT the mode matters a great deal, as smNone turns it into WHERE 1=2. The loop runs
    // each statement under each mode and expects the same outcome.
    const struct {
        const char* name;
        TSelectModeSet mode;
    } modes[] = {
        {"smParam", {smParam}},
        {"smCustom", {smCustom}},
        {"smAuto smCustom", {smAuto, smCustom}},
        {"smNone", {smNone}},
        {"smParam smNone", {smParam, smNone}},
        {"smAllRelated", {smAllRelated}},
        {"smNoIndex", {smNoIndex}},
        {"no mode", {}},
    };
    const struct {
        const char* name;
        std::function<void(TRoomsFX&)> statement;
        std::vector<String> rows;  // T afterwards; empty: the statement finds no row and says so
    } statements[] = {
        {"delete", [](TRoomsFX& q) { q.Set(L"A", 3), q.Delete(); }, {L"1|one|10", L"2|two|20"}},
        {"update",
         [](TRoomsFX& q) { q.Set(L"A", 2), q.Edit(), q.Set(L"C", 99); },
         {L"1|one|10", L"2|two|99", L"3||30"}},
        {"delete of a key no row has", [](TRoomsFX& q) { q.Set(L"A", 7), q.Delete(); }, {}},
        {"update of a key no row has", [](TRoomsFX& q) { q.Set(L"A", 7), q.Edit(), q.Set(L"C", 99); }, {}},
        {"update of a row the condition leaves out",
         [](TRoomsFX& q) { q.Set(L"A", 1), q.Edit(), q.Set(L"C", 99); },
         {}},
    };
    const std::vector<String> untouched{L"1|one|10", L"2|two|20", L"3||30"};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        for (const auto& statement : statements) {
            SCOPED_TRACE(statement.name);
            TRoomsFX query(State);
            query.SetSelectMode(mode.mode);
            // Rows 2 and 3 satisfy this condition, row 1 with C = 10 does not. The update of key 1
            // therefore finds its key but no row, and must end in the same error as a key that
            // does not exist.
            query.WhereSQL()->Add(L"AND C >= 20");
            statement.statement(query);
            // -1 is no possible row count, so a value that was never assigned cannot be taken for
            // a result.
            int rows = -1;
            const String error = ErrorOf([&] { rows = query.ExecSQL(false, true); });
            if (statement.rows.empty()) {
                EXPECT_NE(error.find(L"changed no row"), String::npos) << error;
                EXPECT_EQ(Rows(), untouched);
            } else {
                EXPECT_EQ(error, L"(no error)");
                EXPECT_EQ(rows, 1);
                EXPECT_EQ(Rows(), statement.rows);
            }
            // Emptying and refilling the table gives each combination the same start, whichever
            // row the statement touched.
            State->Execute(L"DELETE FROM dbo.T");
            State->Execute(L"INSERT INTO dbo.T VALUES (1, 'one', 10), (2, 'two', 20), (3, NULL, 30)");
        }
    }

    // Without any key value a hand-written condition alone may change many rows, and none is no
    // failure: such a statement is not meant for one row.
    TRoomsFX all(State);
    // No value is set before Edit, so this condition is the only thing that selects rows. No C
    // exceeds 100, and the call returns 0 without the "changed no row" error.
    all.WhereSQL()->Add(L"AND C > 100");
    all.Edit();
    all.Set(L"C", 0);
    EXPECT_EQ(all.ExecSQL(false, true), 0);
}

// A new value NULL is written as NULL, beside the other new values.
TEST_F(ExtQueryTest, AnUpdateToNullWritesTheNull)
{
    TRoomsFX query(State);
    query.Set(L"A", 2);
    query.Edit();
    // The NULL is given after Edit, which makes it a new value to write rather than something to
    // search for.
    query.SetAttributeValue(L"B", Null());
    query.SetAsInteger(L"C", 22);
    EXPECT_EQ(query.ExecSQL(false, true), 1);
    // Here the NULL is the only new value, so the SET clause must be written although no other
    // column has one.
    TRoomsFX alone(State);
    alone.Set(L"A", 1);
    alone.Edit();
    alone.SetAttributeValue(L"C", Null());
    EXPECT_EQ(alone.ExecSQL(false, true), 1);
    // A value set again after its NULL counts, and a NULL filter stays no condition at all.
    TRoomsFX again(State);
    // Before Edit this NULL would be a filter. A comparison with NULL is never true and would find
    // no row, so it has to be left out and the key alone must find row 3.
    again.SetAttributeValue(L"B", Null());
    again.Set(L"A", 3);
    again.Edit();
    // The later value has to replace the NULL completely; if the NULL were still remembered, B
    // would stay empty instead of becoming 'three'.
    again.SetAttributeValue(L"B", Null());
    again.SetAsString(L"B", L"three");
    EXPECT_EQ(again.ExecSQL(false, true), 1);
    EXPECT_EQ(Rows(), (std::vector<String>{L"1|one|", L"2||22", L"3|three|30"}));
}

// Floats are bound as floats: every digit reaches the server, and a filter on one finds its row.
// Currency amounts keep their four decimals.
TEST_F(ExtQueryTest, AFloatKeepsItsDigits)
{
    State->Execute(L"CREATE TABLE dbo.Rates (A int PRIMARY KEY, R float NULL, M money NULL)");
    TTableDef def;
    def.SetTableName(L"Rates");
    def.Add(L"A", ftInteger, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    def.Add(L"R", ftFloat, 0, false, true, false, 0, 0, L"", L"", L"", L"");
    def.Add(L"M", ftCurrency, 0, false, true, false, 0, 0, L"", L"", L"", L"");
    // The same double goes into the float and the money column, so the two ways of binding can be
    // compared on one number: 1.23456789 stays whole in R and becomes 1.2346 in M.
    const auto insert = [&](int key, double rate) {
        TExtQuery query(nullptr, State);
        query.SetTableDef(&def);
        query.Insert();
        query.SetAsInteger(L"A", key);
        query.SetAttributeValue(L"R", Variant(rate));
        query.SetAttributeValue(L"M", Variant(rate));
        query.ExecSQL(false, true);
    };
    // Reads with a literal key in a hand-written text, so the result does not depend on the
    // parameter binding being tested.
    const auto read = [&](int key, const wchar_t* column) {
        TBaseQuery query(nullptr, State);
        query.SQL()->SetText(String(L"SELECT ") + column + L" FROM dbo.Rates WHERE A = " + IntToStr(key));
        query.Open();
        return query.Fields()[0]->AsFloat();
    };
    insert(1, 1.23456789);
    insert(2, 0.00002);
    insert(3, 0.333333);
    EXPECT_DOUBLE_EQ(read(1, L"R"), 1.23456789);
    EXPECT_DOUBLE_EQ(read(2, L"R"), 0.00002);
    EXPECT_DOUBLE_EQ(read(1, L"M"), 1.2346);
    // 0.00002 is a fifth of the smallest money step, 0.0001, so it rounds to zero, while R keeps
    // it.
    EXPECT_DOUBLE_EQ(read(2, L"M"), 0.0);

    TExtQuery filter(nullptr, State);
    filter.SetTableDef(&def);
    // Equality on a float finds the row only if the filter arrives with the same digits as the
    // stored value. Cut to four decimals it would be 0.3333 and match nothing.
    filter.SetAttributeValue(L"R", Variant(0.333333));
    filter.Open();
    ASSERT_EQ(filter.RecordCount(), 1);
    EXPECT_EQ(filter.FieldByName(L"A")->AsInteger(), 3);
    filter.Close();

    TExtQuery update(nullptr, State);
    update.SetTableDef(&def);
    update.SetAsInteger(L"A", 1);
    update.Edit();
    // At four decimals this value would be written as 0, so reading it back shows that an UPDATE
    // binds floats as an INSERT does.
    update.SetAttributeValue(L"R", Variant(2.5e-7));
    EXPECT_EQ(update.ExecSQL(false, true), 1);
    EXPECT_DOUBLE_EQ(read(1, L"R"), 2.5e-7);
}

// With ADoReset nothing of a failed statement stays: neither its text nor its values reach the
// query's next statement or select.
TEST_F(ExtQueryTest, AResetAfterAFailedStatementLeavesNothingBehind)
{
    const auto failedInsert = [](TRoomsFX& q) { q.Insert(), q.Set(L"A", 1), q.Set(L"B", L"x"); };  // key 1 exists
    // The key 2 finds the row and the new key 1 is already taken, so the server rejects the update
    // for a duplicate key.
    const auto failedUpdate = [](TRoomsFX& q) { q.Set(L"A", 2), q.Edit(), q.Set(L"A", 1); };
    const struct {
        const char* name;
        std::function<void(TRoomsFX&)> failing;
        std::function<String(TRoomsFX&)> next;
        // The expected results are chosen so that leftovers show. The new row 7 has an empty B,
        // not the 'x' of the failed insert; a leftover B = 'x' would keep the delete from finding
        // row 3; and a leftover A = 1 would match no row with C = 20.
        String expected;
    } cases[] = {
        {"insert after a failed insert", failedInsert,
         [this](TRoomsFX& q) {
             q.Insert(), q.Set(L"A", 7), q.Set(L"C", 70);
             q.ExecSQL(false, true);
             return RowsOf(State, L"SELECT A, B, C FROM dbo.T WHERE A = 7").at(0);
         },
         L"7||70"},
        {"delete after a failed insert", failedInsert,
         [](TRoomsFX& q) {
             q.Set(L"A", 3), q.Delete();
             return IntToStr(q.ExecSQL(false, true));
         },
         L"1"},
        {"select after a failed update", failedUpdate,
         [](TRoomsFX& q) {
             q.Set(L"C", 20);
             return Keys(q);
         },
         L"2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRoomsFX query(State);
        c.failing(query);
        EXPECT_NE(ErrorOf([&] { query.ExecSQL(false, true); }), L"(no error)");
        // The reset has to happen although ExecSQL threw, otherwise the failed text would still be
        // here.
        EXPECT_EQ(query.SQL()->Count(), 0);
        String outcome;
        const String error = ErrorOf([&] { outcome = c.next(query); });
        EXPECT_EQ(error, L"(no error)");
        EXPECT_EQ(outcome, c.expected);
        State->Execute(L"DELETE FROM dbo.T WHERE A = 7");
        // Only the delete case removes row 3, so it is put back on condition; an unconditional
        // insert would break the primary key in the other cases.
        State->Execute(L"IF NOT EXISTS (SELECT 1 FROM dbo.T WHERE A = 3) INSERT INTO dbo.T VALUES (3, NULL, 30)");
    }
}

TEST_F(ExtQueryTest, AnOpenedQueryUpdatesAndDeletesTheRowOfItsPendingKey)
{
    // The key set for the select stays pending: Edit and Delete write their statement from it
    // alone, nothing of the select stays in the text.
    TRoomsFX update(State);
    update.Set(L"A", 2);
    // Keys has closed the query again, but the value of A stays pending, and the following Edit
    // turns it from a filter into the key of the UPDATE.
    EXPECT_EQ(Keys(update), L"2 ");
    update.Edit();
    update.Set(L"C", 22);
    EXPECT_EQ(update.ExecSQL(), 1);
    EXPECT_EQ(update.Lines(), (TLines{L"/*TRoomsFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.T WITH (ROWLOCK) SET C=:C",
                                      L"WHERE dbo.T.A=:A"}));

    TRoomsFX remove(State);
    remove.Set(L"A", 1);
    EXPECT_EQ(Keys(remove), L"1 ");
    remove.Delete();
    EXPECT_EQ(remove.ExecSQL(), 1);
    EXPECT_EQ(remove.Lines(),
              (TLines{L"/*TRoomsFX.ExecSQLBuild*/ DELETE FROM dbo.T WITH (ROWLOCK)", L"WHERE dbo.T.A=:A"}));
    EXPECT_EQ(Rows(), (std::vector<String>{L"2|two|22", L"3||30"}));
}

TEST_F(ExtQueryTest, AHostileValueNeverChangesTheStatement)
{
    // Pasted into the statement, the quote and bracket would end the text literal and the rest
    // would run as SQL. As a bound value it is ordinary text in B.
    const String hostile = L"x'); DELETE FROM dbo.T; --";
    TRoomsFX insert(State);
    insert.Insert();
    insert.Set(L"A", 9), insert.Set(L"B", hostile);
    insert.ExecSQL();
    // The statement carries only :B, so no word of the value can appear in it.
    EXPECT_EQ(insert.SQLText().find(L"DELETE"), String::npos);

    TRoomsFX update(State);
    update.Set(L"A", 2);
    update.Edit();
    // Put straight into the text, this would cut off the key condition and change each row. The
    // final check shows that only row 2 has it.
    update.Set(L"B", L"' WHERE 1=1 --");
    update.ExecSQL();

    TRoomsFX select(State);
    // As part of the text this would make the condition true for each row. Bound, it is compared
    // as a whole, and no B equals it.
    select.Set(L"B", L"' OR ''='");
    EXPECT_EQ(Keys(select), L"");
    // Clears the former value of B together with the SQL before the next filter is set.
    select.Reset();
    select.Set(L"B", hostile);
    EXPECT_EQ(Keys(select), L"9 ");
    EXPECT_EQ(Rows(), (std::vector<String>{L"1|one|10", L"2|' WHERE 1=1 --|20", L"3||30", L"9|" + hostile + L"|"}));
}

TEST_F(ExtQueryTest, SelectsRunWithTheirConditionsAndOrder)
{
    TRoomsFX query(State);
    // A negative rank sorts descending, so the row with C = 30 comes first.
    query.Attr(L"C")->SortNumber = -1;
    EXPECT_EQ(Keys(query), L"3 2 1 ");
    query.Set(L"A", 2), query.Attr(L"A")->FieldOperator = {oiwGreaterThan, oiwEquals};
    query.Attr(L"B")->FieldNull = niwOR;
    EXPECT_EQ(Keys(query), L"3 2 ");  // A >= 2 OR B IS NULL
    query.Reset();
    EXPECT_EQ(query.Attr(L"C")->SortNumber, -1);  // Reset keeps the order
    query.SetSelectMode({smNone});
    EXPECT_EQ(Keys(query), L"");
    // Assigning a set replaces the old one, so smNone is gone and the select returns rows again.
    // The pending A and the NULL handling of B went with the Reset, which leaves C < 25 as the
    // only condition.
    query.SetSelectMode({smParam});
    query.SetOptionFast(1);
    query.WhereSQL()->Add(L"AND C < 25");
    EXPECT_EQ(Keys(query), L"2 1 ");
}

TEST_F(ExtQueryTest, TheDefaultStateRefusesToExecute)
{
    TRoomsFX query;  // on the default state
    query.Set(L"A", 1);
    // A statement can be made pending on any state; the refusal comes only when ExecSQL is called.
    query.Delete();
    EXPECT_EQ(ErrorOf([&] { query.ExecSQL(); }), L"TRoomsFX.ExecSQL: Do not use ReadOnly connection!");
    EXPECT_EQ(query.ExecSQLMode(), esqlNone);
    EXPECT_EQ(Rows().size(), 3u);
    // Without this the key 1 would still be pending and the select would return "1 " instead of
    // all rows.
    query.Reset();
    EXPECT_EQ(Keys(query), L"1 2 3 ");  // reading is fine there
}

TEST_F(ExtQueryTest, WithoutAPendingStatementTheTextRunsAsItStands)
{
    TRoomsFX query(State);
    // None of Insert, Edit or Delete is called, so ExecSQL builds nothing and runs this text with
    // its parameter. Rows 2 and 3 have a key above 1, hence the count of 2.
    query.SQL()->SetText(L"UPDATE dbo.T SET C = C + 1 WHERE A > :Low");
    query.ParamByName(L"Low")->SetAsInteger(1);
    EXPECT_EQ(query.ExecSQL(), 2);
    EXPECT_EQ(Rows(), (std::vector<String>{L"1|one|10", L"2|two|21", L"3||31"}));
}

TEST_F(ExtQueryTest, ALockTimeOutWithRowLocksIsRetriedWithoutThem)
{
    TXState* holder = TXState::Get(L"Holder", nullptr, true, true);
    // The change stays uncommitted until the RollBack at the end, so row 1 is locked for other
    // sessions during the whole test.
    holder->Execute(L"UPDATE dbo.T SET C = 11 WHERE A = 1");
    // A short time-out makes the wait for that lock fail quickly instead of holding up the test.
    State->SetLockTimeOut(50);
    State->BeginTrans();

    TRoomsFX query(State);
    // False means that the query is open, but without the row locks asked for. A caller that needs
    // the locks must check this result, since no error is raised.
    EXPECT_FALSE(query.Open({sthRowLock}));
    // The retry empties the hint set, which is why the text below is back to NOLOCK. That hint
    // reads past the holder's lock, so all three rows arrive.
    EXPECT_EQ(query.TableHintSet(), TSQLTableHintSet{});
    EXPECT_NE(query.SQLText().find(L" WITH (NOLOCK) "), String::npos);
    EXPECT_EQ(query.RecordCount(), 3);
    query.Close();
    // A request without row locks never meets the holder's lock, so it succeeds at once and
    // returns true.
    EXPECT_TRUE(query.Open({sthNoLock}));
    query.Close();
    State->RollBack();
    holder->RollBack();
}

// When the retry without row locks meets the lock again, the error holds the session's input
// buffer: the statement the retry sent.
TEST_F(ExtQueryTest, AFailedRetryAfterALockTimeOutShowsTheSessionsInputBuffer)
{
    TXState* holder = TXState::Get(L"Holder", nullptr, true, true);
    holder->Execute(L"UPDATE dbo.T SET C = 11 WHERE A = 1");
    State->SetLockTimeOut(50);
    State->BeginTrans();

    TRoomsFX query(State);
    // The hint inside the subquery is part of the condition, so dropping the query's own row locks
    // does not remove it.
    query.WhereSQL()->Add(L"A IN (SELECT A FROM dbo.T WITH (UPDLOCK))");  // still waits without row locks
    const String error = ErrorOf([&] { query.Open({sthRowLock}); });
    EXPECT_TRUE(StartsStr(L"TRoomsFX.SetActive: (After recovery attempt)\rParams: ", error)) << error;
    // 1222 is the server's error number for an exceeded lock request time-out.
    const String marker = L"\rLast SQL(code=1222): ";
    const size_t at = error.find(marker);
    // This has to stop the test, because the position is used to cut the text right after it.
    ASSERT_NE(at, String::npos) << error;
    const String lastSQL = error.substr(at + marker.size());
    EXPECT_TRUE(StartsStr(Select, lastSQL)) << lastSQL;  // the retry's statement, without row locks
    EXPECT_NE(lastSQL.find(L"UPDLOCK"), String::npos) << lastSQL;
    State->RollBack();
    holder->RollBack();
}

TEST_F(ExtQueryTest, MappingFieldsAndKeptAttributes)
{
    TRoomsFX query(State);
    // Adds an attribute named TABLE_MAPPING to the definition. Its foreign key is taken from the
    // table's key column and its result field from the argument.
    query.AddMappingField(L"B");
    const TAttribute* mapping = query.Attr(L"TABLE_MAPPING");
    EXPECT_EQ(mapping->KeyNames, L"VirtMapping");
    EXPECT_EQ(mapping->FKeyNames, L"A");
    EXPECT_EQ(mapping->FTableName, L"T");
    EXPECT_EQ(mapping->ResultField, L"B");
    EXPECT_TRUE(query.SelectMode().Contains(smAuto));
    EXPECT_EQ(query.SelectSQL()->Strings(0),
              L"/*TRoomsFX.AddMappingField*/SELECT *,NULL AS VirtMapping FROM dbo.T WITH (NOLOCK) ");
    // A pending value still becomes a condition under the select list that the mapping wrote.
    query.Set(L"B", L"two");
    EXPECT_EQ(Keys(query), L"2 ");

    TRoomsFX text(State);
    text.AddMappingFieldStr();
    text.Open();
    // In the string form the mapping arrives as a column of the result itself, so it is looked up
    // among the fields of the open query.
    EXPECT_NE(text.FindField(L"TABLE_MAPPING"), nullptr);
    text.Close();

    TRoomsFX kept(State);
    // The list names the attributes that stay, not those that go. B is removed because "b" does
    // not match it, and A survives as the key without being listed.
    kept.DeleteAttributes(L"C;b");  // names are matched as written
    EXPECT_EQ(kept.TableDef()->Count(), 2);
    EXPECT_EQ(kept.TableDef()->Exist(L"A"), 0);  // a key stays
    // Exist answers the position, so C has moved up from 2 to 1 once B is gone.
    EXPECT_EQ(kept.TableDef()->Exist(L"C"), 1);
}

TEST_F(ExtQueryTest, GetIdentityAnswersTheLastIdentityOfTheSession)
{
    State->Execute(L"CREATE TABLE dbo.Logged (Id int IDENTITY(1,1) PRIMARY KEY, B varchar(10))");
    TRoomsFX query(State, L"Logged");
    // The constructor has given the query the columns A, B and C, which dbo.Logged does not have.
    // That definition is dropped before the matching one is set.
    query.SetTableDef(nullptr);
    TTableDef def;
    def.SetTableName(L"Logged");
    def.Add(L"Id", ftAutoInc, 4, true, false, true, 0, 0, L"", L"", L"", L"");
    def.Add(L"B", ftString, 10, false, true, false, 0, 0, L"", L"", L"", L"");
    query.SetTableDef(&def);
    for (int i = 0; i < 2; ++i) {
        // The reset after each run also ends the insert mode, so Insert has to be called again in
        // each round. Id is left without a value because the server assigns it.
        query.Insert();
        query.Set(L"B", L"x");
        query.ExecSQL(false, true);
    }
    int identity = 0;
    EXPECT_TRUE(query.GetIdentity(identity));
    EXPECT_EQ(identity, 2);

    // On the default state the call answers false and also overwrites the variable, so the 2 from
    // before does not survive as a result.
    TRoomsFX onDefault;
    EXPECT_FALSE(onDefault.GetIdentity(identity));
    EXPECT_EQ(identity, 0);
}

TEST(FieldNames, SplitsAtSemicolonsAndTrims)
{
    TFieldNames names;
    // Blanks around a name are dropped, and the semicolon at the end does not produce an empty
    // fourth name.
    names.SetNames(L" A ; BB;C;");
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Items(1)->FieldName(), L"BB");
    EXPECT_EQ(names.Names(), L"A;BB;C");
    names.Add(L"D");
    EXPECT_EQ(names.Names(), L"A;BB;C;D");
    // Parse replaces the list instead of adding to it, so an empty text leaves no names.
    names.Parse(L"");
    EXPECT_EQ(names.Count(), 0);
}
