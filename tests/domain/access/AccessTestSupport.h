#pragma once
// The schema object for the whole test program, as the schema's start-up step makes it.
#include <gtest/gtest.h>

#include "DataComponents.h"
#include "QuorvelFX.h"

class TSchemaEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        SchemaDef = new TQuorvelDef();
        SetSchemaDatabase(SchemaDef);
    }
    void TearDown() override
    {
        SetSchemaDatabase(nullptr);
        FreeAndNil(SchemaDef);
    }
};
inline const auto* const SchemaEnvironment = ::testing::AddGlobalTestEnvironment(new TSchemaEnvironment);
