#pragma once
// The schema object for the whole test program, made and freed as the schema's start-up and
// clean-up steps do. A test folder's support header registers one per program.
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
