#pragma once
// SQL Server's types as both backends describe them.
#include <cstdint>
#include <string>

#include "DriverApi.h"

namespace driver {

// The SQL Server type number of a type name such as "nvarchar" or "int identity", 0 if unknown.
int32_t ServerTypeOfName(const std::wstring& typeName);
// The value type in which a column of a SQL Server type is delivered; size 0 marks the
// unlimited (max) kinds of text and binary.
int32_t ValueTypeOfServerType(int32_t serverType, int32_t size);

}  // namespace driver
