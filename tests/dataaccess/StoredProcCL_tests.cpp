// Whether a stored procedure or its parameter exists, asked of the embedded server.
#include "PoolTestSupport.h"

#include "StoredProcCL.h"

class StoredProcTest : public PoolTest {
protected:
    void SetUp() override
    {
        PoolTest::SetUp();
        state_ = TXState::Get(L"Procs", nullptr, false, true);
        state_->Execute(L"CREATE TABLE dbo.Rooms (No int)");
    }
    // Creates GetNextNumber(@Series, @Value OUTPUT).
    void CreateProcedure()
    {
        state_->Execute(L"CREATE PROCEDURE dbo.GetNextNumber @Series varchar(30), @Value int OUTPUT AS "
                        L"SELECT @Value = 1");
    }

    TXState* state_ = nullptr;
};

TEST_F(StoredProcTest, OnlyProceduresCountAndQuotesInANameStayText)
{
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(nullptr, L""));  // the server is not asked
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(state_, L"Rooms"));
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(state_, L"NoSuchProcedure"));
    // Taken as statement text, this name would count every object of the database.
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(state_, L"x' OR 1=1 OR sysobjects.Name = 'x"));
    EXPECT_FALSE(TStoredProcCL::StoredProcExists(state_, L"O'Brien"));

    CreateProcedure();
    EXPECT_TRUE(TStoredProcCL::StoredProcExists(state_, L"GetNextNumber"));
    EXPECT_TRUE(TStoredProcCL::StoredProcExists(state_, L"getnextnumber"));  // names compare without case
}

TEST_F(StoredProcTest, AParameterIsNamedWithoutItsAt)
{
    EXPECT_FALSE(TStoredProcCL::CheckIfParameterExists(nullptr, L"", L"Series"));
    EXPECT_FALSE(TStoredProcCL::CheckIfParameterExists(nullptr, L"GetNextNumber", L""));
    CreateProcedure();

    const struct {
        const wchar_t* procedure;
        const wchar_t* parameter;
        bool exists;
    } cases[] = {
        {L"GetNextNumber", L"Series", true},
        {L"GetNextNumber", L"Value", true},
        {L"GetNextNumber", L"@Series", false},
        {L"GetNextNumber", L"Missing", false},
        {L"Rooms", L"No", false},  // a table's column is no parameter
        {L"GetNextNumber", L"Series' OR 1=1 OR syscolumns.Name = '", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStoredProcCL::CheckIfParameterExists(state_, c.procedure, c.parameter), c.exists)
            << c.procedure << " " << c.parameter;
}
