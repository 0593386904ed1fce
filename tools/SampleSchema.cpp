#include "SampleSchema.h"

#include "SysUtils.h"

namespace sample {

namespace {

// The text between open and close, with each close in it doubled.
std::string Enclosed(const std::string& text, char open, char close)
{
    std::string out(1, open);
    for (char c : text) {
        out += c;
        if (c == close) out += close;
    }
    return out + close;
}

}  // namespace

std::string Bracketed(const std::string& name) { return Enclosed(name, '[', ']'); }

std::string Quoted(const std::string& text) { return Enclosed(text, '\'', '\''); }

std::vector<const TAttribute*> TableColumns(const TTableDef& table)
{
    std::vector<const TAttribute*> columns;
    for (int i = 0; i < table.Count(); ++i) {
        const TAttribute* a = table.Items(i);
        if (a->DataType != ftUnknown && a->KeyNames.empty() && a->FTableName.empty()) columns.push_back(a);
    }
    return columns;
}

std::string SqlColumnType(const TAttribute& column)
{
    switch (column.DataType) {
        case ftString: return "varchar(" + std::to_string(column.FieldSize > 0 ? column.FieldSize : 1) + ")";
        case ftMemo: return "text";
        case ftBlob: return "image";
        case ftSmallint: return "smallint";
        case ftInteger: return "int";
        case ftAutoInc: return "int IDENTITY(1,1)";
        case ftBoolean: return "bit";
        case ftFloat: return "float";
        case ftCurrency: return "money";
        case ftFMTBcd: return "decimal(19,4)";
        case ftTimeStamp: return "datetime";
        default:
            throw Exception(L"No SQL Server type for column " + column.FieldName + L" of type " +
                            FieldTypeName(column.DataType));
    }
}

std::string CreateTableStatement(const TTableDef& table)
{
    std::string sql = "CREATE TABLE [dbo]." + Bracketed(StringToUtf8(table.TableName())) + " (";
    std::string key;
    bool first = true;
    for (const TAttribute* column : TableColumns(table)) {
        const std::string name = Bracketed(StringToUtf8(column->FieldName));
        sql += (first ? "\n  " : ",\n  ") + name + " " + SqlColumnType(*column);
        // An identity column is never NULL: SQL Server refuses one declared NULL (8147).
        const bool notNull = column->KeyField || column->Required || column->DataType == ftAutoInc;
        sql += notNull ? " NOT NULL" : " NULL";
        if (column->KeyField) key += (key.empty() ? "" : ", ") + name;
        first = false;
    }
    if (!key.empty())
        sql += ",\n  CONSTRAINT " + Bracketed("PK_" + StringToUtf8(table.TableName())) + " PRIMARY KEY (" + key + ")";
    return sql + "\n)";
}

std::vector<std::string> HandWrittenTableStatements()
{
    // The interface definitions of the hotel's external systems (card terminals, key cards,
    // wake-up, pay-TV); the demo switch empties the table.
    return {
        "CREATE TABLE [dbo].[Interfaces] (\n"
        "  [InterfaceNumber] int IDENTITY(1,1) NOT NULL,\n"
        "  [Name] varchar(50) NOT NULL,\n"
        "  [DllName] varchar(100) NULL,\n"
        "  [Port] varchar(20) NULL,\n"
        "  [Settings] varchar(2000) NULL,\n"
        "  [Active] bit NOT NULL,\n"
        "  CONSTRAINT [PK_Interfaces] PRIMARY KEY ([InterfaceNumber])\n"
        ")",
    };
}

}  // namespace sample
