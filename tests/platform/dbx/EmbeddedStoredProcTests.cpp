// Stored procedures through TSQLStoredProc against the embedded server.
#include <gtest/gtest.h>

#include "DbxTestSupport.h"
#include "SQLQuery.h"
#include "SQLStoredProc.h"

namespace {

// Creates the procedure; false when the embedded server does not run procedures yet.
bool CreateProcedure(TSQLConnection& connection, const String& text) {
  try {
    connection.ExecuteDirect(text);
    return true;
  } catch (const EDatabaseError& e) {
    if (e.Message().find(L"not supported by the embedded server") != String::npos) return false;
    throw;
  }
}

}  // namespace

TEST(EmbeddedStoredProc, OutputParametersAndDirectionsComeFromTheCatalog) {
  TEmbeddedScratchServer server(L"dbx-proc");
  auto connection = server.Connect();
  connection->ExecuteDirect(L"CREATE TABLE dbo.IdentityFields (Name varchar(40), Value int)");
  connection->ExecuteDirect(L"INSERT INTO dbo.IdentityFields VALUES ('BILLIDENTITY', 41)");
  if (!CreateProcedure(*connection,
                       L"CREATE PROCEDURE dbo.NextNumber @Name varchar(40), @Increase int, @Number int OUTPUT AS\n"
                       L"BEGIN\n"
                       L"  UPDATE dbo.IdentityFields SET Value = Value + @Increase WHERE Name = @Name\n"
                       L"  SELECT @Number = Value FROM dbo.IdentityFields WHERE Name = @Name\n"
                       L"  RETURN 7\n"
                       L"END"))
    GTEST_SKIP() << "the embedded server does not run stored procedures yet";

  TSQLStoredProc proc(nullptr);
  proc.SetSQLConnection(connection.get());
  proc.SetStoredProcName(L"NextNumber");
  ASSERT_EQ(proc.Params().Count(), 4);
  EXPECT_EQ(proc.Params()[0]->ParamType(), ptResult);
  EXPECT_EQ(proc.ParamByName(L"Name")->ParamType(), ptInput);
  EXPECT_EQ(proc.ParamByName(L"@Number")->ParamType(), ptInputOutput);
  EXPECT_EQ(proc.ParamByName(L"Increase")->DataType(), ftInteger);
  proc.ParamByName(L"Name")->SetAsString(L"BILLIDENTITY");
  proc.ParamByName(L"Increase")->SetAsInteger(2);
  proc.ExecProc();
  EXPECT_EQ(proc.ParamByName(L"Number")->AsInteger(), 43);
  EXPECT_EQ(proc.Params()[0]->AsInteger(), 7);

  proc.SetStoredProcName(L"NoSuchProcedure");
  EXPECT_THROW(proc.ExecProc(), EDatabaseError);
}
