/*
 * Checks the two translation tables between the driver's types and the fields, with no server
 * involved. For results, FieldTypeOfColumn picks a field type from a column description and
 * CreateFieldOfType builds the field, whose class and type are compared. For parameters,
 * DriverValueType goes the other way, from a field type and a value to the driver's value type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SQLDataSet.h"

using namespace dbxapi;

// The server's type of a result column decides the field class, as the class library makes it.
TEST(FieldMapping, ServerTypesGiveTheFieldClasses)
{
    // The server type alone does not always settle the class. A varchar delivered as a string
    // gives a string field, but delivered as a memo it gives a memo field. For an unknown server
    // type the value type decides, and text is then taken as wide. The server's tinyint arrives in
    // 16 bits and still becomes a word field, not a smallint one.
    const struct {
        int32_t serverType;
        int32_t valueType;
        TFieldType type;
        const wchar_t* fieldClass;
    } cases[] = {
        {DbxSqlInt, DbxTypeInt32, ftInteger, L"TIntegerField"},
        {DbxSqlSmallInt, DbxTypeInt16, ftSmallint, L"TSmallintField"},
        {DbxSqlTinyInt, DbxTypeInt16, ftWord, L"TWordField"},
        {DbxSqlBigInt, DbxTypeInt64, ftLargeint, L"TLargeintField"},
        {DbxSqlBit, DbxTypeBoolean, ftBoolean, L"TBooleanField"},
        {DbxSqlFloat, DbxTypeDouble, ftFloat, L"TFloatField"},
        {DbxSqlReal, DbxTypeDouble, ftFloat, L"TFloatField"},
        {DbxSqlMoney, DbxTypeCurrency, ftBCD, L"TBCDField"},
        {DbxSqlSmallMoney, DbxTypeCurrency, ftBCD, L"TBCDField"},
        {DbxSqlDecimal, DbxTypeBcd, ftFMTBcd, L"TFMTBCDField"},
        {DbxSqlNumeric, DbxTypeBcd, ftFMTBcd, L"TFMTBCDField"},
        {DbxSqlChar, DbxTypeString, ftString, L"TStringField"},
        {DbxSqlVarChar, DbxTypeString, ftString, L"TStringField"},
        {DbxSqlVarChar, DbxTypeMemo, ftMemo, L"TMemoField"},
        {DbxSqlNChar, DbxTypeString, ftWideString, L"TWideStringField"},
        {DbxSqlNVarChar, DbxTypeString, ftWideString, L"TWideStringField"},
        {DbxSqlText, DbxTypeMemo, ftMemo, L"TMemoField"},
        {DbxSqlNText, DbxTypeMemo, ftMemo, L"TMemoField"},
        {DbxSqlImage, DbxTypeBlob, ftBlob, L"TBlobField"},
        {DbxSqlVarBinary, DbxTypeBytes, ftBlob, L"TBlobField"},
        {DbxSqlDateTime, DbxTypeDateTime, ftTimeStamp, L"TSQLTimeStampField"},
        {DbxSqlSmallDateTime, DbxTypeDateTime, ftTimeStamp, L"TSQLTimeStampField"},
        {DbxSqlDate, DbxTypeDate, ftDate, L"TDateField"},
        {DbxSqlTime, DbxTypeTime, ftTime, L"TTimeField"},
        {DbxSqlUniqueIdentifier, DbxTypeString, ftString, L"TStringField"},
        {DbxSqlUnknown, DbxTypeInt64, ftLargeint, L"TLargeintField"},
        {DbxSqlUnknown, DbxTypeString, ftWideString, L"TWideStringField"},
    };
    for (const auto& c : cases) {
        // Starts from all zeros, so the members the test does not set have a fixed value and the
        // outcome depends on the two types alone.
        DbxColumn column{};
        column.ServerType = c.serverType;
        column.ValueType = c.valueType;
        const TFieldType type = FieldTypeOfColumn(column);
        EXPECT_EQ(type, c.type) << c.fieldClass << " for server type " << c.serverType;
        // The field is made without an owner, so the smart pointer is what deletes it.
        std::unique_ptr<TField> field(CreateFieldOfType(type, nullptr));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->ClassName(), c.fieldClass);
        EXPECT_EQ(field->DataType(), type == ftAutoInc ? ftAutoInc : type);
    }
}

TEST(FieldMapping, ParameterTypesGiveTheDriverValues)
{
    // A word parameter is sent as a 32-bit integer because its range, up to 65535, does not fit a
    // signed 16-bit one. The declared type wins over the value's own: the number 1 goes out as 16,
    // 32 or 64 bits, and 1.5 as a double, a currency amount or a decimal. An untyped null leaves
    // nothing to decide by and gives DbxTypeNone.
    const struct {
        TFieldType type;
        Variant value;
        int32_t expected;
    } cases[] = {
        {ftString, Variant(L"x"), DbxTypeString},
        {ftWideString, Variant(L"x"), DbxTypeString},
        {ftMemo, Variant(L"x"), DbxTypeMemo},
        {ftInteger, Variant(1), DbxTypeInt32},
        {ftSmallint, Variant(1), DbxTypeInt16},
        {ftWord, Variant(1), DbxTypeInt32},
        {ftLargeint, Variant(1), DbxTypeInt64},
        {ftBoolean, Variant(true), DbxTypeBoolean},
        {ftFloat, Variant(1.5), DbxTypeDouble},
        {ftCurrency, Variant(1.5), DbxTypeCurrency},
        {ftBCD, Variant(1.5), DbxTypeBcd},
        {ftFMTBcd, Variant(1.5), DbxTypeBcd},
        {ftDate, Variant(1.0), DbxTypeDate},
        {ftTime, Variant(0.5), DbxTypeTime},
        {ftDateTime, Variant(1.5), DbxTypeDateTime},
        {ftTimeStamp, Variant(1.5), DbxTypeDateTime},
        {ftBlob, Variant(L"ab"), DbxTypeBlob},
        // Without a type the value decides.
        {ftUnknown, Variant(7), DbxTypeInt32},
        {ftUnknown, Variant(L"s"), DbxTypeString},
        {ftUnknown, Variant(2.5), DbxTypeDouble},
        {ftUnknown, Variant::MakeNull(), DbxTypeNone},
    };
    for (const auto& c : cases) EXPECT_EQ(DriverValueType(c.type, c.value), c.expected) << FieldTypeName(c.type);
}
