// The same names with the Windows headers read after the schema.
#include "QuorvelFX.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

TEST(SchemaBeforeWindowsHeaders, KeepsTheNamesTextAndYield)
{
    ASSERT_NE(SchemaDef, nullptr);
    EXPECT_EQ(SchemaDef->NoteHeadline()->TEXT(), L"TEXT");
    EXPECT_EQ(SchemaDef->YieldSubTypeInsale()->Yield(), L"Yield");
    EXPECT_EQ(SchemaDef->FindTableDef(L"yield"), SchemaDef->Yield());
}
