// The query layer against the embedded server, through the driver library loaded by name.
#include <gtest/gtest.h>

#include "DbxTestSupport.h"
#include "SQLQuery.h"

namespace {

// Each test gets a server and an open connection of its own, so tables made by one test cannot
// clash with those of another. Queries are locals of the test body and are therefore gone before
// the connection and the server are.
class EmbeddedQuery : public ::testing::Test {
protected:
    void SetUp() override { connection_ = server_.Connect(); }
    // Passing no connection, or null, means the fixture's own one. The query comes back closed, so
    // a test can still set parameters before it calls Open or ExecSQL.
    std::unique_ptr<TSQLQuery> Query(const String& sql, TSQLConnection* connection = nullptr)
    {
        auto query = std::make_unique<TSQLQuery>(nullptr);
        query->SetSQLConnection(connection ? connection : connection_.get());
        query->SQL()->SetText(sql);
        return query;
    }
    // Gives the message of the database error the action raises. An action that succeeds gives
    // "(no error)", which then shows up in the failing comparison; exceptions of other kinds pass
    // through to the test.
    String Error(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return L"(no error)";
    }

    // The server is declared before the connection because members are destroyed in reverse order:
    // the connection has to go first, while its server still exists.
    TEmbeddedScratchServer server_{L"dbx-embedded"};
    std::unique_ptr<TSQLConnection> connection_;
};

}  // namespace

TEST_F(EmbeddedQuery, ServerTypesMapToTheirFieldClasses)
{
    connection_->ExecuteDirect(
        L"CREATE TABLE dbo.Types (I int, S smallint, T tinyint, B bigint, Bt bit, F float, R real, M money, "
        L"SM smallmoney, D decimal(18,2), C char(5), V varchar(30), NC nchar(5), NV nvarchar(40), Tx text, "
        L"NT ntext, DT datetime, SD smalldatetime, Im image, VB varbinary(16), G uniqueidentifier)");
    // The values are picked so that a narrower type would show: 4000000000 is above the 32-bit
    // signed limit of 2147483647, 12.3456 uses all four decimals of money, and the accented
    // letters test both the varchar and the nvarchar path. The last three columns are NULL and
    // must still get the right class and size.
    connection_->ExecuteDirect(
        L"INSERT INTO dbo.Types VALUES (1, 2, 3, 4000000000, 1, 1.5, 2.5, 12.3456, 1.25, 123.45, 'ab', 'Blåbær', "
        L"N'xy', N'Ærø', 'memo', N'wide memo', '2024-02-29 13:14:15.120', '2024-01-01 10:00', NULL, NULL, NULL)");
    auto q = Query(L"SELECT * FROM dbo.Types");
    q->Open();
    // Size means something different for each class: characters for strings, decimals for exact
    // numbers (4 for money, 2 for decimal(18,2)), and 0 where no size applies. The
    // uniqueidentifier's 38 is the length of a GUID's text in braces: 32 digits, 4 hyphens and 2
    // braces. Amounts are scaled by 10,000, so 123.45 is written 1234500. Fixed-length char
    // columns keep their padding, so 'ab' in char(5) reads as "ab" and three spaces.
    const struct {
        const wchar_t* column;
        const wchar_t* fieldClass;
        TFieldType type;
        int size;
        String text;
    } cases[] = {
        {L"I", L"TIntegerField", ftInteger, 0, L"1"},
        {L"S", L"TSmallintField", ftSmallint, 0, L"2"},
        {L"T", L"TWordField", ftWord, 0, L"3"},
        {L"B", L"TLargeintField", ftLargeint, 0, L"4000000000"},
        {L"Bt", L"TBooleanField", ftBoolean, 0, L"True"},
        {L"F", L"TFloatField", ftFloat, 0, FloatToStr(1.5)},
        {L"R", L"TFloatField", ftFloat, 0, FloatToStr(2.5)},
        {L"M", L"TBCDField", ftBCD, 4, CurrToStr(Currency::FromScaled(123456))},
        {L"SM", L"TBCDField", ftBCD, 4, CurrToStr(Currency::FromScaled(12500))},
        {L"D", L"TFMTBCDField", ftFMTBcd, 2, CurrToStr(Currency::FromScaled(1234500))},
        {L"C", L"TStringField", ftString, 5, L"ab   "},
        {L"V", L"TStringField", ftString, 30, L"Blåbær"},
        {L"NC", L"TWideStringField", ftWideString, 5, L"xy   "},
        {L"NV", L"TWideStringField", ftWideString, 40, L"Ærø"},
        {L"Tx", L"TMemoField", ftMemo, 0, L"memo"},
        {L"NT", L"TMemoField", ftMemo, 0, L"wide memo"},
        {L"DT", L"TSQLTimeStampField", ftTimeStamp, 16, DateTimeToStr(EncodeDateTime(2024, 2, 29, 13, 14, 15, 120))},
        {L"SD", L"TSQLTimeStampField", ftTimeStamp, 16, DateTimeToStr(EncodeDateTime(2024, 1, 1, 10, 0, 0, 0))},
        {L"Im", L"TBlobField", ftBlob, 0, L""},
        {L"VB", L"TBlobField", ftBlob, 0, L""},
        {L"G", L"TStringField", ftString, 38, L""},
    };
    // The checks go on after a mismatch, and the column name is printed with each, so one run
    // shows every wrong mapping.
    for (const auto& c : cases) {
        TField* field = q->FieldByName(c.column);
        EXPECT_EQ(field->ClassName(), c.fieldClass) << c.column;
        EXPECT_EQ(field->DataType(), c.type) << c.column;
        EXPECT_EQ(field->AsString(), c.text) << c.column;
        EXPECT_EQ(field->Size(), c.size) << c.column;
    }
    // Fractions counts milliseconds here. The value .120 survives unrounded because the server
    // stores datetime in steps of 1/300 second, and .120 is exactly 36 of them.
    EXPECT_EQ(q->FieldByName(L"DT")->AsSQLTimeStamp().Fractions, 120u);
    EXPECT_EQ(q->FieldByName(L"M")->AsCurrency(), Currency::FromScaled(123456));
}

// Each row's values are read into buffers kept from the row before: a shorter, empty or NULL
// value must not show anything of a longer one, and amounts keep their sign and last decimal.
TEST_F(EmbeddedQuery, RowsReadInTurnKeepOnlyTheirOwnValues)
{
    // The row order matters: a long name is followed by a short one, then an empty one, then NULL,
    // so leftovers in a reused buffer would become visible. The date is NULL in row 3, between two
    // rows that have one.
    connection_->ExecuteDirect(L"CREATE TABLE dbo.R (N int, S nvarchar(40), M money, DT datetime)");
    connection_->ExecuteDirect(
        L"INSERT INTO dbo.R VALUES (1, N'a rather long customer name', 12.3456, '2024-02-29 13:14:15.120'), "
        L"(2, N'ab', -12.3456, '1999-12-31 23:59:59.997'), (3, N'', 0.0001, NULL), (4, NULL, -0.0001, '1900-01-01'), "
        L"(5, N'Ærø wide', 1234567.89, '2024-01-01 10:00'), (6, N'x', -0.5, '2024-05-01 10:20:30'), "
        L"(7, N'before 1899-12-30', 0.5, '1850-06-15 08:30:00.250')");
    // A NULL name reads as empty text just as row 3's empty string does, so nameNull is what tells
    // them apart. A NULL date reads as 0. The scaled amounts are ten-thousandths: -0.0001 becomes
    // -1, and 1234567.89 becomes 12345678900, which needs more than 32 bits. The 1850 date lies
    // before day zero, where the day number is negative while the time of day still counts
    // forward.
    const struct {
        bool nameNull;
        String name;
        int64_t scaled;
        bool dateNull;
        TDateTime date;
    } rows[] = {
        {false, L"a rather long customer name", 123456, false, EncodeDateTime(2024, 2, 29, 13, 14, 15, 120)},
        {false, L"ab", -123456, false, EncodeDateTime(1999, 12, 31, 23, 59, 59, 997)},
        {false, L"", 1, true, 0},
        {true, L"", -1, false, EncodeDateTime(1900, 1, 1, 0, 0, 0, 0)},
        {false, L"Ærø wide", 12345678900, false, EncodeDateTime(2024, 1, 1, 10, 0, 0, 0)},
        {false, L"x", -5000, false, EncodeDateTime(2024, 5, 1, 10, 20, 30, 0)},
        {false, L"before 1899-12-30", 5000, false, EncodeDateTime(1850, 6, 15, 8, 30, 0, 250)},
    };
    // N only sorts the rows and is not selected. Without the ORDER BY the server would be free to
    // return them in another order than the table above.
    auto q = Query(L"SELECT S, M, DT FROM dbo.R ORDER BY N");
    q->Open();
    for (const auto& r : rows) {
        // An assertion that stops the test, since a result that ends early leaves no current row
        // for the checks below.
        ASSERT_FALSE(q->Eof());
        const String row = L"row " + r.name;
        EXPECT_EQ(q->FieldByName(L"S")->IsNull(), r.nameNull) << row;
        EXPECT_EQ(q->FieldByName(L"S")->AsString(), r.name) << row;
        EXPECT_EQ(q->FieldByName(L"M")->AsCurrency().Scaled(), r.scaled) << row;
        EXPECT_EQ(q->FieldByName(L"DT")->IsNull(), r.dateNull) << row;
        // Compared exactly, without a tolerance, so the conversion must produce the very same
        // double as EncodeDateTime does, milliseconds included.
        EXPECT_EQ(q->FieldByName(L"DT")->AsDateTime(), r.date) << row;
        q->Next();
    }
    EXPECT_TRUE(q->Eof());
}

// Exact numbers reach their fields with every digit: money's whole range as currency amounts,
// a decimal beyond what an amount holds as its digits, written back the same.
TEST_F(EmbeddedQuery, ExactNumbersReadEveryDigit)
{
    // Money is a 64-bit count of ten-thousandths, so its limits are those of int64_t:
    // 922337203685477.5807 is INT64_MAX and the negative limit is INT64_MIN. The decimal(38,10)
    // column allows 28 digits before the point and 10 after, and the first row fills them all, far
    // more than a double or a currency amount can hold.
    connection_->ExecuteDirect(L"CREATE TABLE dbo.X (N int, M money, D decimal(38,10))");
    connection_->ExecuteDirect(
        L"INSERT INTO dbo.X VALUES (1, 922337203685477.5807, 1234567890123456789012345678.0123456789), "
        L"(2, -922337203685477.5808, -0.0000000001), (3, 0.0001, 12.5)");
    // The third decimal is 12.5, stored with ten decimals. Its expected text comes from the amount
    // 125000, so the padding zeros of the column's scale must not appear.
    const struct {
        int64_t scaled;
        String decimal;
    } rows[] = {
        {INT64_MAX, L"1234567890123456789012345678.0123456789"},
        {INT64_MIN, L"-0.0000000001"},
        {1, CurrToStr(Currency::FromScaled(125000))},  // an amount exactly: a currency field
    };
    auto q = Query(L"SELECT M, D FROM dbo.X ORDER BY N");
    q->Open();
    for (const auto& r : rows) {
        ASSERT_FALSE(q->Eof());
        EXPECT_EQ(q->FieldByName(L"M")->AsCurrency().Scaled(), r.scaled) << r.decimal;
        EXPECT_EQ(q->FieldByName(L"D")->AsString(), r.decimal);
        q->Next();
    }
    // The way back is checked with new values in a fourth row: the lowest money amount, whose
    // magnitude has no positive counterpart in 64 bits, and a negative decimal using all 38
    // digits. Either would be damaged by a detour through a double.
    auto insert = Query(L"INSERT INTO dbo.X (N, M, D) VALUES (4, :M, :D)");
    insert->ParamByName(L"M")->SetAsCurrency(Currency::FromScaled(INT64_MIN));
    insert->ParamByName(L"D")->SetAsFMTBCD(TBcd::FromString(L"-9876543210987654321098765432.1234567891"));
    insert->ExecSQL();
    auto back = Query(L"SELECT M, D FROM dbo.X WHERE N = 4");
    back->Open();
    EXPECT_EQ(back->FieldByName(L"M")->AsCurrency().Scaled(), INT64_MIN);
    EXPECT_EQ(back->FieldByName(L"D")->AsString(), L"-9876543210987654321098765432.1234567891");
}

// Rows counted ahead are held until the cursor reaches them; columns no persistent field shows
// are left unread, and each field still gets its own column's value.
TEST_F(EmbeddedQuery, RowsCountedAheadAndColumnsWithoutAFieldKeepTheirPlaces)
{
    connection_->ExecuteDirect(L"CREATE TABLE dbo.A (N int, S nvarchar(40), M money)");
    connection_->ExecuteDirect(L"INSERT INTO dbo.A VALUES (1, N'the first rather long name', 1.5), "
                               L"(2, N'the second rather long name', 2.5), (3, N'the third rather long name', 3.5)");
    const String names[] = {L"the first rather long name", L"the second rather long name",
                            L"the third rather long name"};
    auto q = Query(L"SELECT N, S, M FROM dbo.A ORDER BY N");
    q->Open();
    // The cursor is moved to the second row first, so that counting starts in the middle of the
    // result. RecordCount must then give all 3 rows, the one already passed included, and leave
    // the cursor where it was.
    q->Next();
    EXPECT_EQ(q->RecordCount(), 3);
    // The loop begins at 1 because the cursor stands on the second row: i = 1 expects N = 2 and
    // the second name.
    for (int i = 1; i < 3; ++i) {
        ASSERT_FALSE(q->Eof());
        EXPECT_EQ(q->FieldByName(L"N")->AsInteger(), i + 1);
        EXPECT_EQ(q->FieldByName(L"S")->AsString(), names[i]);
        q->Next();
    }
    EXPECT_TRUE(q->Eof());

    auto persistent = Query(L"SELECT N, S, M FROM dbo.A ORDER BY N");
    // A field attached before Open is a persistent one, and its presence keeps the query from
    // making fields for the other columns, hence the field count of 1. The query is its owner, so
    // the test does not delete it.
    auto* amount = new TBCDField(persistent.get());
    amount->SetFieldName(L"M");
    amount->SetDataSet(persistent.get());
    persistent->Open();
    EXPECT_EQ(persistent->FieldCount(), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(persistent->Eof());
        // Expects 1.5, 2.5 and 3.5 as ten-thousandths: 15000, 25000, 35000. M is the third column
        // and N and S have no field, so a value taken by field position instead of column position
        // would be wrong.
        EXPECT_EQ(amount->AsCurrency(), Currency::FromScaled(15000 + i * 10000));
        persistent->Next();
    }
}

TEST_F(EmbeddedQuery, ParametersOfEveryBoundTypeRoundTrip)
{
    connection_->ExecuteDirect(
        L"CREATE TABLE dbo.P (S nvarchar(40), I int, SI smallint, B bit, F float, M money, D decimal(18,4), "
        L"DA datetime, TI datetime, DT datetime, TS datetime, Me ntext, Bl image, N int)");
    // Every column is filled through a parameter, and the values are read back from the table, so
    // both directions of the conversion are covered for each type.
    auto insert = Query(L"INSERT INTO dbo.P VALUES (:S, :I, :SI, :B, :F, :M, :D, :DA, :TI, :DT, :TS, :Me, :Bl, :N)");
    // A quarter of a second is exactly 75 of the server's 1/300-second steps, so storing the
    // moment does not round it.
    const TDateTime moment = EncodeDateTime(2023, 12, 24, 18, 30, 5, 250);
    // The text holds a quote and something that looks like a marker. It has to travel as a value:
    // pasted into the statement it would end the literal early or be taken for another parameter.
    insert->ParamByName(L"S")->SetAsString(L"it's :S");
    insert->ParamByName(L"I")->SetAsInteger(-7);
    insert->ParamByName(L"SI")->SetAsSmallInt(300);
    insert->ParamByName(L"B")->SetAsBoolean(true);
    insert->ParamByName(L"F")->SetAsFloat(0.125);
    insert->ParamByName(L"M")->SetAsCurrency(Currency::FromScaled(-12345));
    // 9876.5432 has exactly the four decimals of decimal(18,4), so nothing is rounded on the way
    // in.
    insert->ParamByName(L"D")->SetAsFMTBCD(Currency::FromScaled(98765432));
    insert->ParamByName(L"DA")->SetAsDate(EncodeDate(2023, 12, 24));
    insert->ParamByName(L"TI")->SetAsTime(EncodeTime(18, 30, 5, 0));
    insert->ParamByName(L"DT")->SetAsDateTime(moment);
    insert->ParamByName(L"TS")->SetAsSQLTimeStamp(DateTimeToSQLTimeStamp(moment));
    // 5000 characters are more than the 4000 that a sized nvarchar can hold, so the value has to
    // go by the long-text route.
    insert->ParamByName(L"Me")->SetAsMemo(String(5000, L'x'));
    // The length is given because the first byte is zero: without it the string would be built as
    // empty. The read below checks that the zero byte and the byte above 0x7f both arrive.
    insert->ParamByName(L"Bl")->SetAsBlob(std::string("\x00\x01\xfe", 3));
    // A cleared parameter has no value from which a type could be derived, so the type is set
    // explicitly and the NULL goes out as an integer NULL.
    insert->ParamByName(L"N")->SetDataType(ftInteger);
    insert->ParamByName(L"N")->Clear();
    EXPECT_EQ(insert->ExecSQL(), 1);

    auto q = Query(L"SELECT * FROM dbo.P");
    q->Open();
    EXPECT_EQ(q->FieldByName(L"S")->AsString(), L"it's :S");
    EXPECT_EQ(q->FieldByName(L"I")->AsInteger(), -7);
    EXPECT_EQ(q->FieldByName(L"SI")->AsInteger(), 300);
    EXPECT_TRUE(q->FieldByName(L"B")->AsBoolean());
    EXPECT_DOUBLE_EQ(q->FieldByName(L"F")->AsFloat(), 0.125);
    EXPECT_EQ(q->FieldByName(L"M")->AsCurrency(), Currency::FromScaled(-12345));
    EXPECT_EQ(q->FieldByName(L"D")->AsCurrency(), Currency::FromScaled(98765432));
    EXPECT_DOUBLE_EQ(q->FieldByName(L"DA")->AsDateTime(), EncodeDate(2023, 12, 24));
    // The tolerance of 1e-9 days is about 0.09 milliseconds: enough for rounding in the double,
    // too little to hide an error of a whole millisecond.
    EXPECT_NEAR(q->FieldByName(L"TI")->AsDateTime(), EncodeTime(18, 30, 5, 0), 1e-9);
    EXPECT_NEAR(q->FieldByName(L"DT")->AsDateTime(), moment, 1e-9);
    EXPECT_NEAR(q->FieldByName(L"TS")->AsDateTime(), moment, 1e-9);
    EXPECT_EQ(q->FieldByName(L"Me")->AsString().size(), 5000u);
    EXPECT_EQ(q->FieldByName(L"Bl")->AsBytes(), std::string("\x00\x01\xfe", 3));
    EXPECT_TRUE(q->FieldByName(L"N")->IsNull());
}

// A reader with dirty-read isolation is never blocked by another connection's open
// transaction; what that transaction commits or rolls back is what the reader sees next.
TEST_F(EmbeddedQuery, DirtyReadsAreNotBlockedByAnotherConnectionsTransaction)
{
    connection_->ExecuteDirect(L"CREATE TABLE dbo.Room (No int)");
    // Makes a blocked read fail after 1000 milliseconds, so that a locking mistake ends in an
    // error and not in a test that hangs.
    connection_->ExecuteDirect(L"SET LOCK_TIMEOUT 1000");
    auto writer = server_.Connect();
    auto q = Query(L"SELECT COUNT(*) AS N FROM dbo.Room WITH (NOLOCK)");
    // The rollback has to come first: the table is then still empty and the count is 0, and the
    // committed round afterwards leaves one row. In the other order the row committed first would
    // still be counted after the rollback.
    for (const bool commit : {false, true}) {
        TDBXTransaction* writing = writer->BeginTransaction(xilDIRTYREAD);
        EXPECT_EQ(writing->IsolationLevel(), xilDIRTYREAD);
        writer->ExecuteDirect(L"INSERT INTO dbo.Room VALUES (101)");

        TDBXTransaction* reading = connection_->BeginTransaction(xilDIRTYREAD);
        // Opened while the writer's insert is still pending. The count is not checked at this
        // point, because a dirty read may already see the uncommitted row; what matters is that
        // the read returns.
        EXPECT_NO_THROW(q->Open());
        q->Close();
        connection_->CommitFreeAndNil(reading);

        if (commit)
            writer->CommitFreeAndNil(writing);
        else
            writer->RollbackFreeAndNil(writing);
        // The call takes the pointer by reference and clears it, so the ended transaction cannot
        // be used again by accident.
        EXPECT_EQ(writing, nullptr);
        EXPECT_FALSE(writer->InTransaction());
        q->Open();
        EXPECT_EQ(q->FieldByName(L"N")->AsInteger(), commit ? 1 : 0);
        q->Close();
    }
}

TEST_F(EmbeddedQuery, ARefusedLoginAndAMissingServerCarryTheRecognisedTexts)
{
    // Only part of the message is compared, here and for the missing server below, as the text
    // around it can vary. The fixture's own connection stays open beside the refused one.
    const String refused = Error([&] { server_.Connect(L"Hotel", L"wrong password"); });
    EXPECT_NE(refused.find(L"Login failed for user"), String::npos) << refused;

    TEmbeddedScratchServer missing{L"dbx-gone"};
    // Points the second server at a folder that does not exist, so the attempt to connect fails
    // because there is nothing to reach, and not because of a login.
    missing.Folder += L"\\not-there";
    const String absent = Error([&] { missing.Connect(); });
    EXPECT_NE(absent.find(L"SQL Server does not exist or access denied"), String::npos) << absent;
}

TEST_F(EmbeddedQuery, ServerErrorsMessagesAndRowCounts)
{
    connection_->ExecuteDirect(L"CREATE TABLE dbo.T (Id int)");
    // Two inserts in one batch report 1 and not their sum. That both ran is shown by the next
    // statement, whose update reaches 2 rows.
    EXPECT_EQ(connection_->ExecuteDirect(L"INSERT INTO dbo.T VALUES (1)\nINSERT INTO dbo.T VALUES (2)"), 1);
    EXPECT_EQ(connection_->ExecuteDirect(L"UPDATE dbo.T SET Id = Id + 10"), 2);
    connection_->ExecuteDirect(L"PRINT 'hello'");
    // Exactly one message is expected, so the statements run before the PRINT must have left none
    // in the list.
    ASSERT_EQ(connection_->Messages().size(), 1u);
    EXPECT_EQ(connection_->Messages()[0], L"hello");
    const String missing = Error([&] { Query(L"SELECT * FROM dbo.Nothing")->Open(); });
    EXPECT_NE(missing.find(L"Invalid object name"), String::npos) << missing;
}
