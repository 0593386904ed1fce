#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Fields.h"

TEST(Fields, EachClassKeepsItsOwnKindOfValue)
{
    const struct {
        TFieldType type;
        Variant in;
        String asString;
        int asInteger;
    } cases[] = {
        {ftInteger, Variant(L"42"), L"42", 42},
        {ftSmallint, Variant(7.0), L"7", 7},
        {ftLargeint, Variant(5000000000LL), L"5000000000", 0},
        {ftBoolean, Variant(1), L"True", -1},
        {ftBoolean, Variant(false), L"False", 0},
        {ftString, Variant(12), L"12", 12},
        {ftBCD, Variant(Currency::FromScaled(12345)), L"1.2345", 1},
        {ftMemo, Variant(L"long text"), L"long text", 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TField> field(CreateFieldOfType(c.type, nullptr));
        field->SetValue(c.in);
        EXPECT_EQ(field->AsString(), c.asString) << FieldTypeName(c.type);
        if (c.type != ftLargeint && c.type != ftMemo) {
            EXPECT_EQ(field->AsInteger(), c.asInteger) << FieldTypeName(c.type);
        }
    }
}

TEST(Fields, NullReadsAsEmptyValues)
{
    for (TFieldType type : {ftString, ftInteger, ftBoolean, ftFloat, ftBCD, ftTimeStamp, ftBlob}) {
        std::unique_ptr<TField> field(CreateFieldOfType(type, nullptr));
        field->SetAsInteger(1);
        field->Clear();
        EXPECT_TRUE(field->IsNull());
        EXPECT_TRUE(field->Value().IsNull());
        EXPECT_EQ(field->AsString(), L"");
        EXPECT_EQ(field->AsInteger(), 0);
        EXPECT_FALSE(field->AsBoolean());
        EXPECT_EQ(field->AsFloat(), 0);
    }
}

TEST(Fields, DateTimesAndTimeStampsConvert)
{
    TSQLTimeStampField field(nullptr);
    TSQLTimeStamp ts;
    ts.Year = 2024;
    ts.Month = 2;
    ts.Day = 29;
    ts.Hour = 13;
    ts.Minute = 14;
    ts.Second = 15;
    ts.Fractions = 120;
    field.SetAsSQLTimeStamp(ts);
    EXPECT_EQ(field.AsSQLTimeStamp(), ts);
    EXPECT_DOUBLE_EQ(field.AsDateTime(), EncodeDateTime(2024, 2, 29, 13, 14, 15, 120));
    EXPECT_THROW(TIntegerField(nullptr).SetAsString(L"not a number"), Exception);
}

TEST(Fields, BinaryValuesKeepEveryByte)
{
    TBlobField field(nullptr);
    const std::string bytes("\x00\x01\xff\x7f", 4);
    field.SetAsBytes(bytes);
    EXPECT_EQ(field.AsBytes(), bytes);
}

TEST(Fields, OnlyAColumnOfTheResultThatIsNotReadOnlyCanBeModified)
{
    TStringField field(nullptr);
    EXPECT_FALSE(field.CanModify());  // bound to no column yet
    field.SetFieldNo(2);
    EXPECT_TRUE(field.CanModify());
    field.SetReadOnly(true);
    EXPECT_FALSE(field.CanModify());
}

TEST(Fields, TheThinClassesCarryTheirType)
{
    const struct {
        std::function<TField*()> make;
        TFieldType type;
    } cases[] = {
        {[] { return new TBytesField(nullptr); }, ftBytes},
        {[] { return new TVarBytesField(nullptr); }, ftVarBytes},
        {[] { return new TGraphicField(nullptr); }, ftGraphic},
        {[] { return new TGuidField(nullptr); }, ftGuid},
        {[] { return new TVariantField(nullptr); }, ftVariant},
        {[] { return new TInterfaceField(nullptr); }, ftInterface},
        {[] { return new TIDispatchField(nullptr); }, ftIDispatch},
        {[] { return new TADTField(nullptr); }, ftADT},
        {[] { return new TArrayField(nullptr); }, ftArray},
        {[] { return new TReferenceField(nullptr); }, ftReference},
        {[] { return new TDataSetField(nullptr); }, ftDataSet},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TField> field(c.make());
        EXPECT_EQ(field->DataType(), c.type) << FieldTypeName(c.type);
    }
    TVarBytesField bytes(nullptr);
    const std::string raw("\x00\xfe", 2);
    bytes.SetValue(Variant(BytesToText(raw)));
    EXPECT_EQ(bytes.AsBytes(), raw);
}
