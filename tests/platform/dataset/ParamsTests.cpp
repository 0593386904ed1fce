#include <gtest/gtest.h>

#include "Params.h"

#include <cmath>

TEST(Params, NamesAreFoundWithoutRegardToCaseOrTheServersAt)
{
    TParams params;
    params.CreateParam(ftInteger, L"@Increase", ptInput);
    params.CreateParam(ftInteger, L"Identity", ptOutput);
    EXPECT_EQ(params.FindParam(L"increase"), params[0]);
    EXPECT_EQ(params.FindParam(L"@IDENTITY"), params[1]);
    try {
        params.ParamByName(L"Missing");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), L"Parameter 'Missing' not found");
    }
}

TEST(Params, TypedSettersAndNullOfAType)
{
    TParams params;
    TParam* p = params.CreateParam(ftUnknown, L"P", ptInput);
    const struct {
        void (*set)(TParam*);
        TFieldType type;
    } cases[] = {
        {[](TParam* x) { x->SetAsString(L"a"); }, ftString},
        {[](TParam* x) { x->SetAsInteger(1); }, ftInteger},
        {[](TParam* x) { x->SetAsSmallInt(1); }, ftSmallint},
        {[](TParam* x) { x->SetAsBoolean(true); }, ftBoolean},
        {[](TParam* x) { x->SetAsFloat(1.5); }, ftFloat},
        {[](TParam* x) { x->SetAsCurrency(Currency(2)); }, ftCurrency},
        {[](TParam* x) { x->SetAsBCD(Currency(2)); }, ftBCD},
        {[](TParam* x) { x->SetAsFMTBCD(Currency(2)); }, ftFMTBcd},
        {[](TParam* x) { x->SetAsDate(45000); }, ftDate},
        {[](TParam* x) { x->SetAsTime(0.5); }, ftTime},
        {[](TParam* x) { x->SetAsDateTime(45000.5); }, ftDateTime},
        {[](TParam* x) { x->SetAsSQLTimeStamp(DateTimeToSQLTimeStamp(45000.5)); }, ftTimeStamp},
        {[](TParam* x) { x->SetAsMemo(L"m"); }, ftMemo},
        {[](TParam* x) { x->SetAsBlob(std::string("\x01\x02", 2)); }, ftBlob},
    };
    for (const auto& c : cases) {
        c.set(p);
        EXPECT_EQ(p->DataType(), c.type) << FieldTypeName(c.type);
        EXPECT_FALSE(p->IsNull());
        p->Clear();
        EXPECT_TRUE(p->IsNull());
        EXPECT_EQ(p->DataType(), c.type) << "a NULL keeps its type";
    }
}

TEST(Params, AssignValuesKeepsTheValuesOfNamesThatStay)
{
    TParams before, after;
    before.CreateParam(ftUnknown, L"Id", ptInput)->SetAsInteger(5);
    before.CreateParam(ftUnknown, L"Gone", ptInput)->SetAsString(L"x");
    after.CreateParam(ftUnknown, L"ID", ptInput);
    after.CreateParam(ftUnknown, L"New", ptInput);
    after.AssignValues(before);
    EXPECT_EQ(after[0]->AsInteger(), 5);
    EXPECT_EQ(after[0]->Name(), L"ID");
    EXPECT_TRUE(after[1]->IsNull());
    EXPECT_EQ(after.Count(), 2);
}

TEST(FMTBcd, TheWholeValueOfEachKindAndRefusals)
{
    const struct {
        Variant value;
        const wchar_t* text;
    } cases[] = {
        {Variant(42), L"42"},
        {Variant(static_cast<long long>(-9007199254740993LL)), L"-9007199254740993"},
        {Variant(0.1), L"0.1"},
        {Variant(1234567.123456789), L"1234567.123456789"},
        {Variant(1e20), L"100000000000000000000"},
        {Variant(Currency::FromScaled(-15)), L"-0.0015"},
        {Variant(L" 12.345678901234567890 "), L"12.345678901234567890"},
        {Variant(L"+7"), L"7"},
    };
    for (const auto& c : cases) EXPECT_EQ(VarToBcd(c.value).ToString(), c.text) << c.text;

    for (const wchar_t* text : {L"", L"-", L".", L"1.2.3", L"1e5", L"12a", L"--1"})
        EXPECT_THROW(VarToBcd(Variant(text)), EConvertError) << text;
    EXPECT_THROW(VarToBcd(Variant(std::nan(""))), EConvertError);

    TParams params;
    TParam* param = params.CreateParam(ftUnknown, L"P", ptInput);
    param->SetAsFMTBCD(VarToBcd(Variant(0.123456789)));
    EXPECT_EQ(param->DataType(), ftFMTBcd);
    EXPECT_EQ(param->AsString(), L"0.123456789");
}
