// The schema's names that the Windows headers also define as macros, with those headers read
// before the schema.
#include <windows.h>
#include <commctrl.h>

#include "QuorvelFX.h"

#include <gtest/gtest.h>

TEST(SchemaAfterWindowsHeaders, KeepsTheNamesTextAndYield)
{
    ASSERT_NE(SchemaDef, nullptr);
    EXPECT_EQ(SchemaDef->NoteHeadline()->TEXT(), L"TEXT");
    EXPECT_EQ(SchemaDef->SummaryAccounts()->TEXT(), L"TEXT");
    EXPECT_EQ(SchemaDef->YieldSubTypeInsale()->Yield(), L"Yield");
    EXPECT_EQ(SchemaDef->Yield()->TableName(), L"Yield");
}
