#pragma once
// The suite's tables as SQL Server DDL, made from the schema's table definitions.
//
// Column types by field type (size is the definition's size):
//   ftString n -> varchar(n)      ftMemo     -> text          ftBlob      -> image
//   ftSmallint -> smallint        ftInteger  -> int           ftAutoInc   -> int IDENTITY(1,1)
//   ftBoolean  -> bit             ftFloat    -> float         ftCurrency  -> money
//   ftFMTBcd   -> decimal(19,4)   ftTimeStamp-> datetime
// Key columns form the primary key (in definition order); key and required columns are NOT NULL.
// Lookups and relations (entries that name other tables) are no columns.
#include <string>
#include <vector>

#include "DataClasses.h"

namespace sample {

// The table's columns, lookups and relations left out.
std::vector<const TAttribute*> TableColumns(const TTableDef& table);

// The SQL Server type of one column; raises Exception for a field type the schema should not hold.
std::string SqlColumnType(const TAttribute& column);

// "CREATE TABLE [dbo].[T] (...)" for one table definition.
std::string CreateTableStatement(const TTableDef& table);

// Tables the suite's hand-written SQL names that have no table definition, as DDL.
std::vector<std::string> HandWrittenTableStatements();

// A name in brackets, with "]" doubled.
std::string Bracketed(const std::string& name);
// A string literal in single quotes, with "'" doubled.
std::string Quoted(const std::string& text);

}  // namespace sample
