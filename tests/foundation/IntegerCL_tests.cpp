/*
 * Checks two integer helpers with tables of input and expected result: a variant that is null or
 * does not convert gives the caller's default, and a negative number becomes zero.
 */
#include "IntegerCL.h"

#include <gtest/gtest.h>

TEST(IntegerCL, VarToIntDefFallsBackOnNullAndOnFailedConversion)
{
    // 99999999999 is all digits but exceeds a 32-bit int, so it counts as a failed conversion and
    // gives 5.
    const std::pair<Variant, int> cases[] = {
        {Null(), 5},       {Variant(L"42"), 42}, {Variant(L"x"), 5},
        {Variant(-3), -3}, {Variant(L""), 5},    {Variant(L"99999999999"), 5},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TInteger::VarToIntDef(value, 5), expected) << VarToStr(value).c_str();
}

TEST(IntegerCL, NegAsZero)
{
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {INT_MIN, 0}, {INT_MAX, INT_MAX}};
    for (auto [value, expected] : cases) EXPECT_EQ(TInteger::NegAsZero(value), expected) << value;
}
