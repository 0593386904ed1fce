// Queries through the driver library's ODBC backend, against the SQLite ODBC driver: the
// statements are SQLite's, the parameter handling, fields and cursor are the layer's own.
#include <gtest/gtest.h>

#include "DbxTestSupport.h"
#include "SQLQuery.h"

namespace {

// Each test starts with an empty Customer table in a database of its own. The database is declared
// before the connection, so the connection is destroyed first.
class SQLQueryOdbc : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection_ = database_.Connect();
        connection_->ExecuteDirect(
            L"CREATE TABLE Customer (Id INTEGER, Name VARCHAR(30), Amount DOUBLE, Born DATETIME)");
    }
    std::unique_ptr<TSQLQuery> Query(const String& sql)
    {
        auto query = std::make_unique<TSQLQuery>(nullptr);
        query->SetSQLConnection(connection_.get());
        query->SQL()->SetText(sql);
        return query;
    }
    // Names two parameters in another case than the statement does, so each insert also relies on
    // lookups that ignore case. Born is left out and therefore stays NULL in the rows made here.
    void Insert(int id, const String& name, double amount)
    {
        auto q = Query(L"INSERT INTO Customer (Id, Name, Amount) VALUES (:Id, :Name, :Amount)");
        q->ParamByName(L"id")->SetAsInteger(id);
        q->ParamByName(L"NAME")->SetAsString(name);
        q->ParamByName(L"Amount")->SetAsFloat(amount);
        EXPECT_EQ(q->ExecSQL(), 1);
    }

    TOdbcScratchDatabase database_{L"dbx-query"};
    std::unique_ptr<TSQLConnection> connection_;
};

}  // namespace

TEST_F(SQLQueryOdbc, OneValueIsBoundToEveryOccurrenceOfAName)
{
    Insert(1, L"Ann", 10);
    Insert(2, L"Bo", 20);
    Insert(3, L"Cy", 30);
    // Of the four places that look like markers, only :Id and :ID count, and they are one name.
    // The quoted ':Id' is plain text and :Other sits in a comment, which ends at the line break,
    // so the ORDER BY still applies. With the value 1 the condition becomes Id = 1 OR Id = 2,
    // which finds Ann and Bo and leaves out Cy.
    auto q =
        Query(L"SELECT Name FROM Customer\r\nWHERE Id = :Id OR Id = :ID + 1 OR Name = ':Id' -- :Other\r\nORDER BY Id");
    ASSERT_EQ(q->Params().Count(), 1);
    q->ParamByName(L"iD")->SetAsInteger(1);
    q->Open();
    EXPECT_EQ(q->FieldByName(L"Name")->AsString(), L"Ann");
    q->Next();
    EXPECT_EQ(q->FieldByName(L"Name")->AsString(), L"Bo");
    q->Next();
    EXPECT_TRUE(q->Eof());
    EXPECT_THROW(q->ParamByName(L"Other"), EDatabaseError);
}

TEST_F(SQLQueryOdbc, ValuesStayWithTheirNamesWhenTheTextChanges)
{
    auto q = Query(L"SELECT * FROM Customer WHERE Id = :Id AND Name = :Name");
    q->ParamByName(L"Id")->SetAsInteger(5);
    q->ParamByName(L"Name")->SetAsString(L"Eve");
    // The new text keeps Name under another spelling, drops Id and adds Amount. The value is
    // carried over by name, although Name moves from second to first place; going by position
    // would hand it the 5 that belonged to Id. The query is never opened, so this happens when the
    // text is set.
    q->SQL()->SetText(L"SELECT * FROM Customer WHERE Name = :NAME OR Amount = :Amount");
    ASSERT_EQ(q->Params().Count(), 2);
    EXPECT_EQ(q->ParamByName(L"Name")->AsString(), L"Eve");
    EXPECT_TRUE(q->ParamByName(L"Amount")->IsNull());
    EXPECT_THROW(q->ParamByName(L"Id"), EDatabaseError);
}

TEST_F(SQLQueryOdbc, FieldsRecordCountAndFirst)
{
    Insert(1, L"Ann", 10.5);
    Insert(2, L"Bo", 20);
    auto q = Query(L"SELECT Id, Name, Amount, Born FROM Customer ORDER BY Id");
    q->Open();
    ASSERT_EQ(q->FieldCount(), 4);
    EXPECT_TRUE(q->DefaultFields());
    EXPECT_EQ(q->Fields()[0]->ClassName(), L"TIntegerField");
    EXPECT_EQ(q->Fields()[1]->ClassName(), L"TStringField");
    EXPECT_EQ(q->Fields()[1]->Size(), 30);
    EXPECT_EQ(q->Fields()[2]->ClassName(), L"TFloatField");
    EXPECT_EQ(q->Fields()[3]->ClassName(), L"TSQLTimeStampField");
    EXPECT_TRUE(q->FieldByName(L"born")->IsNull());
    EXPECT_DOUBLE_EQ(q->FieldByName(L"Amount")->AsFloat(), 10.5);
    // Asked for while the cursor is on the first row, so the second has to be read ahead to be
    // counted.
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName(L"Id")->AsInteger(), 1);  // counting kept the position
    q->Next();
    q->Next();
    EXPECT_TRUE(q->Eof());
    // Going back from the end must bring the first row again, although both rows have been passed
    // by then.
    q->First();
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName(L"Name")->AsString(), L"Ann");
    EXPECT_THROW(q->FieldByName(L"Missing"), EDatabaseError);
    q->Close();
    // Fields the query made for itself last only while it is open.
    EXPECT_EQ(q->FieldCount(), 0);
}

TEST_F(SQLQueryOdbc, PersistentFieldsAreBoundByName)
{
    Insert(7, L"Gus", 1);
    auto q = Query(L"SELECT Id, Name FROM Customer");
    // Declared after the query, so it is destroyed before it. Having no owner, it is tied to the
    // query through SetDataSet alone.
    TStringField name(nullptr);
    name.SetFieldName(L"NAME");
    name.SetDataSet(q.get());
    q->Open();
    EXPECT_FALSE(q->DefaultFields());
    ASSERT_EQ(q->FieldCount(), 1);
    EXPECT_EQ(name.AsString(), L"Gus");
    q->Close();

    TIntegerField missing(nullptr);
    missing.SetFieldName(L"NotThere");
    missing.SetDataSet(q.get());
    // One persistent field without a matching column makes the whole Open fail, even though the
    // other one, still attached, could be bound. The query must not be left half open.
    EXPECT_THROW(q->Open(), EDatabaseError);
    EXPECT_FALSE(q->Active());
}

TEST_F(SQLQueryOdbc, PreparedQueriesRunAgainWithNewValues)
{
    Insert(1, L"Ann", 1);
    Insert(2, L"Bo", 2);
    auto q = Query(L"SELECT Name FROM Customer WHERE Id = :Id");
    q->SetPrepared(true);
    ASSERT_TRUE(q->Prepared());
    // The statement is prepared once and run twice. Close ends the result but keeps the
    // preparation, and the second round must show Bo, not the value bound in the first.
    for (const auto& [id, name] : {std::pair{1, L"Ann"}, std::pair{2, L"Bo"}}) {
        q->ParamByName(L"Id")->SetAsInteger(id);
        q->Open();
        EXPECT_EQ(q->Fields()[0]->AsString(), name);
        q->Close();
        EXPECT_TRUE(q->Prepared());
    }
    // A prepared statement belongs to its text, so a new text ends the preparation.
    q->SQL()->SetText(L"SELECT 1");
    EXPECT_FALSE(q->Prepared());
}

TEST_F(SQLQueryOdbc, ExecSQLDirectAndTransactions)
{
    auto q = Query(L"INSERT INTO Customer (Id) VALUES (1)");
    // The argument asks for direct execution, without preparing; the affected row is counted all
    // the same.
    EXPECT_EQ(q->ExecSQL(true), 1);
    TDBXTransaction* transaction = connection_->BeginTransaction(xilDIRTYREAD);
    ASSERT_NE(transaction, nullptr);
    EXPECT_TRUE(connection_->InTransaction());
    EXPECT_EQ(connection_->ExecuteDirect(L"UPDATE Customer SET Name = 'x'"), 1);
    // Undoes the update, so the name inserted as NULL is NULL again and the count below finds that
    // one row. Had the update stayed, the count would be 0.
    connection_->RollbackFreeAndNil(transaction);
    EXPECT_EQ(transaction, nullptr);
    EXPECT_FALSE(connection_->InTransaction());
    auto check = Query(L"SELECT COUNT(*) FROM Customer WHERE Name IS NULL");
    check->Open();
    EXPECT_EQ(check->Fields()[0]->AsInteger(), 1);
}

TEST_F(SQLQueryOdbc, ServerErrorsRaiseWithTheirText)
{
    auto q = Query(L"SELECT * FROM NoSuchTable");
    try {
        q->Open();
        FAIL() << "opened";
    } catch (const EDBXError& e) {
        EXPECT_NE(e.Message().find(L"NoSuchTable"), String::npos) << e.Message();
    }
    EXPECT_FALSE(q->Active());
    auto insert = Query(L"INSERT INTO Customer (Id) VALUES (1)");
    EXPECT_THROW(insert->Open(), EDatabaseError);  // no result set
}

// Closing and destroying the connection are separate steps here: the first closes the query, the
// second also clears the query's pointer to it, so a query that outlives its connection does not
// keep a dangling one.
TEST_F(SQLQueryOdbc, ClosingTheConnectionClosesItsDataSets)
{
    auto q = Query(L"SELECT * FROM Customer");
    q->Open();
    ASSERT_EQ(connection_->DataSetCount(), 1);
    connection_->Close();
    EXPECT_FALSE(q->Active());
    connection_.reset();
    EXPECT_EQ(q->SQLConnection(), nullptr);
}
