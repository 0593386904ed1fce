// Stored procedures through TSQLStoredProc against the embedded server.
#include <gtest/gtest.h>

#include "DbxTestSupport.h"
#include "SQLQuery.h"
#include "SQLStoredProc.h"

// Each call adds to a stored number, so the results show how often the procedure really ran: 41 +
// 2 = 43 after the first call and 45 after the second.
TEST(EmbeddedStoredProc, OutputParametersAndDirectionsComeFromTheCatalog)
{
    TEmbeddedScratchServer server(L"dbx-proc");
    auto connection = server.Connect();
    connection->ExecuteDirect(L"CREATE TABLE dbo.IdentityFields (Name varchar(40), Value int)");
    connection->ExecuteDirect(L"INSERT INTO dbo.IdentityFields VALUES ('BILLIDENTITY', 41)");
    connection->ExecuteDirect(
        L"CREATE PROCEDURE dbo.NextNumber @Name varchar(40), @Increase int, @Number int OUTPUT AS\n"
        L"BEGIN\n"
        L"  UPDATE dbo.IdentityFields SET Value = Value + @Increase WHERE Name = @Name\n"
        L"  SELECT @Number = Value FROM dbo.IdentityFields WHERE Name = @Name\n"
        L"  RETURN 7\n"
        L"END");

    TSQLStoredProc proc(nullptr);
    proc.SetSQLConnection(connection.get());
    proc.SetStoredProcName(L"NextNumber");
    // Setting the name is enough to have the parameter list filled; there is no separate call for
    // it. The return value takes the first place, followed by the three declared parameters, which
    // makes 4.
    ASSERT_EQ(proc.Params().Count(), 4);
    EXPECT_EQ(proc.Params()[0]->ParamType(), ptResult);
    EXPECT_EQ(proc.ParamByName(L"Name")->ParamType(), ptInput);
    // A parameter declared OUTPUT counts as input and output, since the server lets a caller pass
    // a value in as well. The name is found with or without its "@".
    EXPECT_EQ(proc.ParamByName(L"@Number")->ParamType(), ptInputOutput);
    EXPECT_EQ(proc.ParamByName(L"Increase")->DataType(), ftInteger);
    proc.ParamByName(L"Name")->SetAsString(L"BILLIDENTITY");
    proc.ParamByName(L"Increase")->SetAsInteger(2);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Number")->AsInteger(), 43);
    EXPECT_EQ(proc.Params()[0]->AsInteger(), 7);

    // With a schema the driver names schema and procedure apart ([dbo].[NextNumber]).
    proc.SetSchemaName(L"dbo");
    // The inputs are not set again: changing the schema must leave the values 'BILLIDENTITY' and 2
    // in place.
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Number")->AsInteger(), 45);

    // Naming an unknown procedure must not raise by itself, since this line stands outside the
    // expected throw; the error belongs to the call.
    proc.SetStoredProcName(L"NoSuchProcedure");
    EXPECT_THROW(proc.ExecProc(), EDatabaseError);
}

// A procedure that answers its result as a row is opened like a query.
TEST(EmbeddedStoredProc, OpenReadsTheRowsTheProcedureReturns)
{
    TEmbeddedScratchServer server(L"dbx-proc-open");
    auto connection = server.Connect();
    connection->ExecuteDirect(L"CREATE PROCEDURE DeleteOldCustomers @DeletedFrom int AS\n"
                              L"SELECT 3 AS Deleted, @DeletedFrom * 10 AS TotalRowsAffected, getdate() AS TimeSpent");
    TSQLStoredProc proc(nullptr);
    proc.SetSQLConnection(connection.get());
    proc.SetStoredProcName(L"DeleteOldCustomers");
    // The parameter can be looked up before Open, as its list is already there once the name is
    // set. With 4 as input the row must hold 4 * 10 = 40.
    proc.ParamByName(L"DeletedFrom")->SetAsInteger(4);
    proc.Open();
    ASSERT_FALSE(proc.Eof());
    EXPECT_EQ(proc.FieldByName(L"Deleted")->AsInteger(), 3);
    EXPECT_EQ(proc.FieldByName(L"TotalRowsAffected")->AsInteger(), 40);
    EXPECT_GT(proc.FieldByName(L"TimeSpent")->AsDateTime(), 0.0);
    proc.Close();
}

// The driver brackets the procedure's name and its schema, "]" doubled, so any name is one name.
TEST(EmbeddedStoredProc, ANameHoldingABracketIsCalledAsItStands)
{
    TEmbeddedScratchServer server(L"dbx-proc-bracket");
    auto connection = server.Connect();
    // Inside brackets "]]" stands for a single "]", so the procedure created here is called
    // Odd]Name, which is the form given to SetStoredProcName below.
    connection->ExecuteDirect(L"CREATE PROCEDURE dbo.[Odd]]Name] @Number int OUTPUT AS SET @Number = 5");
    TSQLStoredProc proc(nullptr);
    proc.SetSQLConnection(connection.get());
    proc.SetStoredProcName(L"Odd]Name");
    ASSERT_EQ(proc.Params().Count(), 2);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Number")->AsInteger(), 5);
    proc.SetSchemaName(L"dbo");
    // The output is put back to 0 so that the 5 checked below can only come from the second call,
    // made with the schema name.
    proc.ParamByName(L"Number")->SetAsInteger(0);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(L"Number")->AsInteger(), 5);
}
