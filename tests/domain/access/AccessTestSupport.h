#pragma once
// The schema object for the whole test program, as the schema's start-up step makes it.
#include "SchemaEnvironment.h"

inline const auto* const SchemaEnvironment = ::testing::AddGlobalTestEnvironment(new TSchemaEnvironment);
