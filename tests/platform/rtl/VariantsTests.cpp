/*
 * Checks fixed-point currency amounts and variant values: arithmetic, reading and writing,
 * conversion, comparison and the errors raised. Amounts are held as whole counts of
 * ten-thousandths, which makes sums exact and leaves rounding to products, quotients and
 * conversions. The variant tests build on this, since a variant can hold an amount or be turned
 * into one. Ties go to the even neighbour throughout these tables, unlike the formatting of
 * floating-point text, where they go away from zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Variants.h"

namespace {

TEST(CurrencyAmount, SumsAreExactAndProductsRoundHalfToEven)
{
    // With doubles 0.1 + 0.2 differs from 0.3; here the sum is 1000 + 2000 = 3000.
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(Currency(0.1).Scaled(), 1000);
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        wchar_t op;
        const wchar_t* expected;
    };
    // Products of two scaled values carry the factor 10,000 twice and are divided by it once:
    // 12345 * 15000 / 10000 = 18517.5, which goes to the even 18518. The large sum lands exactly
    // on the highest 64-bit value, so it must still succeed.
    const Case cases[] = {
        {L"1.2345", L"1.5", L'*', L"1.8518"},  // 1.85175: the odd last digit rounds up
        {L"0.0001", L"0.5", L'*', L"0"},  // 0.00005: stays at the even 0
        {L"0.0003", L"0.5", L'*', L"0.0002"},  // 0.00015
        {L"-0.0003", L"0.5", L'*', L"-0.0002"},
        {L"1", L"3", L'/', L"0.3333"},
        {L"2", L"3", L'/', L"0.6667"},
        {L"-2", L"3", L'/', L"-0.6667"},
        {L"922337203685477", L"0.5807", L'+', L"922337203685477.5807"},
        {L"100.10", L"0.1", L'-', L"100"},
    };
    for (const Case& c : cases) {
        const Currency a = StrToCurr(c.a);
        const Currency b = StrToCurr(c.b);
        const Currency r = c.op == L'*' ? a * b : c.op == L'/' ? a / b : c.op == L'+' ? a + b : a - b;
        // Narrowed to char so that the operator is printed as a character.
        EXPECT_EQ(CurrToStr(r), c.expected) << StringToUtf8(c.a) << " " << char(c.op) << " " << StringToUtf8(c.b);
    }
    // Round goes to the nearest whole number with ties to even, so 2.5 and 3.5 move in different
    // directions. Trunc cuts towards zero, which makes -2.7 a -2.
    EXPECT_EQ(Currency(2.5).Round(), 2);
    EXPECT_EQ(Currency(3.5).Round(), 4);
    EXPECT_EQ(Currency(-2.5).Round(), -2);
    EXPECT_EQ(Currency(-2.7).Trunc(), -2);
    // A sum beyond the 64-bit range raises instead of wrapping round.
    EXPECT_THROW(Currency::FromScaled(std::numeric_limits<std::int64_t>::max()) + Currency(1), EInvalidOp);
    EXPECT_THROW(Currency(1e300), EInvalidOp);
    EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
}

TEST(CurrencyAmount, ReadsAndWritesWithTheDecimalSeparatorOfTheSettings)
{
    TFormatSettings comma;
    comma.DecimalSeparator = L',';
    comma.ThousandSeparator = L'.';
    struct Case {
        const wchar_t* text;
        bool valid;
        std::int64_t scaled;
    };
    // Digits past the fourth decimal are rounded half to even: 1234,56785 is 12345678.5
    // ten-thousandths and goes down to 12345678, while 1234,56775 is 12345677.5 and goes up to the
    // same number. The thousand separator is not accepted when reading, although the settings
    // define it.
    const Case cases[] = {
        {L"1234,5", true, 12345000},
        {L" -0,25 ", true, -2500},
        {L"1234,56785", true, 12345678},
        {L"1234,56775", true, 12345678},
        {L"1,5E2", true, 1500000},
        {L"12", true, 120000},
        {L"1.234,5", false, 0},
        {L"1234.5", false, 0},
        {L"", false, 0},
        {L"abc", false, 0},
        {L"1e30", false, 0},
    };
    for (const Case& c : cases) {
        Currency value;
        EXPECT_EQ(TryStrToCurr(c.text, value, comma), c.valid) << StringToUtf8(c.text);
        if (c.valid) {
            EXPECT_EQ(value.Scaled(), c.scaled) << StringToUtf8(c.text);
        }
    }
    EXPECT_EQ(CurrToStr(StrToCurr(L"-1234,5", comma), comma), L"-1234,5");
    EXPECT_EQ(StrToCurrDef(L"x", Currency(7), comma), Currency(7));
    try {
        StrToCurr(L"x", comma);
        FAIL();
    } catch (const EConvertError& e) {
        // Amounts share the message of the floating-point reader.
        EXPECT_EQ(e.Message(), L"'x' is not a valid floating point value");
    }
}

TEST(VariantValue, TypesAndTests)
{
    struct Case {
        Variant value;
        TVarType type;
        const wchar_t* typeText;
    };
    // The type follows the C++ type of the argument, so 5 and 5LL differ. An array combines the
    // array flag with the type of its elements.
    const Case cases[] = {
        {Unassigned(), varEmpty, L"Empty"},           {Null(), varNull, L"Null"},
        {Variant(5), varInteger, L"Integer"},         {Variant(5LL), varInt64, L"Int64"},
        {Variant(2.5), varDouble, L"Double"},         {Variant(Currency(2.5)), varCurrency, L"Currency"},
        {Variant(true), varBoolean, L"Boolean"},      {Variant(L"x"), varUString, L"UnicodeString"},
        {VarFromDateTime(40640.5), varDate, L"Date"}, {VarArrayOf({1, L"a"}), varArray | varVariant, L"Array Variant"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VarType(c.value), c.type) << StringToUtf8(c.typeText);
        EXPECT_EQ(VarTypeAsText(VarType(c.value)), c.typeText);
    }
    EXPECT_TRUE(VarIsEmpty(Unassigned()));
    EXPECT_TRUE(VarIsClear(Variant()));
    // Empty means that nothing was assigned, Null is a value of its own; the tests for them must
    // not overlap.
    EXPECT_FALSE(VarIsEmpty(Null()));
    EXPECT_TRUE(VarIsNull(Null()));
    EXPECT_TRUE(VarIsStr(VarAsType(Variant(12), varOleStr)));
    EXPECT_EQ(VarAsType(Variant(12), varOleStr).ToString(), L"12");
}

TEST(VariantValue, ConvertsLikeTheClassLibrary)
{
    // The process-wide settings of this test program are the defaults ("." decimal separator).
    const TDateTime moment = EncodeDateTime(2011, 4, 7, 13, 5, 0, 0);
    struct Case {
        Variant value;
        String text;
        std::int64_t integer;
        bool boolean;
    };
    // True counts as -1 in integer form. A date converts through its day number: 7 April 2011 is
    // day 40640, and 13:05 adds about 0.545, so rounding gives 40641. Its text is taken from
    // DateTimeToStr because it depends on the settings.
    const Case cases[] = {
        {Unassigned(), L"", 0, false},
        {Variant(42), L"42", 42, true},
        {Variant(-7LL), L"-7", -7, true},
        {Variant(2.5), L"2.5", 2, true},  // floats become integers rounded half to even
        {Variant(3.5), L"3.5", 4, true},
        {Variant(-2.5), L"-2.5", -2, true},
        {Variant(Currency(1.5)), L"1.5", 2, true},
        {Variant(true), L"True", -1, true},
        {Variant(false), L"False", 0, false},
        {Variant(L"12"), L"12", 12, true},
        {Variant(L"1.5"), L"1.5", 2, true},
        {Variant(L"0"), L"0", 0, false},
        {VarFromDateTime(moment), DateTimeToStr(moment), 40641, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.text));
        EXPECT_EQ(VarToStr(c.value), c.text);
        EXPECT_EQ(c.value.ToInt64(), c.integer);
        EXPECT_EQ(c.value.ToBoolean(), c.boolean);
    }
    EXPECT_TRUE(Variant(L"TRUE").ToBoolean());
    EXPECT_FALSE(Variant(L"false").ToBoolean());
    EXPECT_DOUBLE_EQ(Variant(L"2.25").ToDouble(), 2.25);
    // The text is 20000.5 ten-thousandths, a tie that goes to the even 20000. A detour through
    // double could miss the tie, as 2.00005 has no exact binary form.
    EXPECT_EQ(Variant(L"2.00005").ToCurrency(), Currency::FromScaled(20000));  // exact half to even
    EXPECT_EQ(Variant(2.5).ToCurrency(), Currency(2.5));
    // The moment has no milliseconds, so nothing is lost on the way through text.
    EXPECT_DOUBLE_EQ(Variant(DateTimeToStr(moment)).ToDateTime(), moment);
    EXPECT_EQ(VarAsType(Variant(L"300"), varSmallint).ToInteger(), 300);
}

TEST(VariantValue, ImpossibleConversionsRaiseWithTheTypesNamed)
{
    struct Case {
        Variant value;
        // A number instead of a function keeps the table plain; the switch below maps it to the
        // conversion.
        int target;  // 0 integer, 1 text, 2 double, 3 Boolean, 4 date
        const wchar_t* message;
    };
    const Case cases[] = {
        {Null(), 0, L"Could not convert variant of type (Null) into type (Integer)"},
        {Null(), 1, L"Could not convert variant of type (Null) into type (UnicodeString)"},
        {Null(), 2, L"Could not convert variant of type (Null) into type (Double)"},
        {Variant(L"abc"), 0, L"Could not convert variant of type (UnicodeString) into type (Integer)"},
        {Variant(L"abc"), 3, L"Could not convert variant of type (UnicodeString) into type (Boolean)"},
        {Variant(L"abc"), 4, L"Could not convert variant of type (UnicodeString) into type (Date)"},
        {VarArrayOf({1}), 1, L"Could not convert variant of type (Array Variant) into type (UnicodeString)"},
    };
    for (const Case& c : cases) {
        try {
            // The results are dropped, since only the exception counts.
            switch (c.target) {
                case 0: c.value.ToInteger(); break;
                case 1: c.value.ToString(); break;
                case 2: c.value.ToDouble(); break;
                case 3: c.value.ToBoolean(); break;
                default: c.value.ToDateTime(); break;
            }
            FAIL() << StringToUtf8(c.message);
        } catch (const EVariantTypeCastError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // A value that can be read but does not fit raises the overflow error, not the cast error of
    // the table above. The limit is that of the target: 300 is too much for a byte, and 5000000000
    // is refused as a 32-bit integer but accepted as int64.
    EXPECT_THROW(Variant(1e10).ToInteger(), EVariantOverflowError);
    EXPECT_THROW(Variant(5000000000LL).ToInteger(), EVariantOverflowError);
    EXPECT_THROW(VarAsType(Variant(300), varByte), EVariantOverflowError);
    EXPECT_EQ(Variant(5000000000LL).ToInt64(), 5000000000LL);

    // Null reads as text only through the helpers made for it.
    EXPECT_EQ(VarToStr(Null()), L"");
    EXPECT_EQ(VarToStrDef(Null(), L"none"), L"none");
    // The default replaces Null alone; an unassigned value still reads as an empty text.
    EXPECT_EQ(VarToStrDef(Unassigned(), L"none"), L"");
}

TEST(VariantValue, ArraysAndComparison)
{
    Variant list = VarArrayOf({10, L"b", Null()});
    EXPECT_TRUE(VarIsArray(list));
    EXPECT_EQ(VarArrayLowBound(list), 0);
    // Bounds start at 0 and the upper one is the last valid index, so three elements give 2 and
    // index 3 raises.
    EXPECT_EQ(VarArrayHighBound(list), 2);
    EXPECT_EQ(list[0].ToInteger(), 10);
    EXPECT_TRUE(VarIsNull(list[2]));
    // Elements are variants themselves, so an assignment may change their type, here from text to
    // double.
    list[1] = 3.5;
    EXPECT_EQ(VarType(list[1]), varDouble);
    EXPECT_THROW(list[3], EVariantBadIndexError);
    EXPECT_THROW(VarArrayHighBound(Variant(1)), EVariantError);
    const Variant copy = list;
    list[0] = 11;
    EXPECT_EQ(copy[0].ToInteger(), 10);  // copies do not share their elements

    struct Case {
        Variant a;
        Variant b;
        bool equal;
    };
    // An unassigned value equals both 0 and the empty text, while Null equals neither 0 nor an
    // unassigned value. Numbers compare by value across types, and True equals -1. Text that reads
    // as a number can equal that number; text that does not, such as "a" against 1, is unequal and
    // raises nothing. Text against text respects case.
    const Case cases[] = {
        {Null(), Null(), true},    {Null(), Variant(0), false},  {Null(), Unassigned(), false},
        {Unassigned(), 0, true},   {Unassigned(), L"", true},    {Variant(1), Variant(1.0), true},
        {Variant(L"1"), 1, true},  {Variant(L"a"), L"A", false}, {Variant(L"a"), 1, false},
        {Variant(true), -1, true}, {Currency(1.5), 1.5, true},   {VarArrayOf({1, 2}), VarArrayOf({1, 2}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << StringToUtf8(VarTypeAsText(c.a.VarType())) << " vs "
                                       << StringToUtf8(VarTypeAsText(c.b.VarType()));
    }
}

}  // namespace
