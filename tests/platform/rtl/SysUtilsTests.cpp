/*
 * Pins the exact results of the text, number, path, command-line and exception helpers, down to
 * rounding and message wording. Most tests walk a table of inputs and expected outputs and stream
 * the input into the failure text, so that a failing row can be told from its neighbours.
 * Expectations written with a decimal point rely on the process-wide format settings being at
 * their defaults; tests of other separators pass a settings object of their own and leave the
 * shared one alone. The folder test creates real folders below the current directory and changes
 * that directory for a while, so its steps depend on their order.
 */
#include "SysUtils.h"
#include "WinHandles.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// One row of the table. The arguments sit in a vector so that rows can differ in their number and
// types, down to none at all.
struct FormatCase {
    const wchar_t* format;
    std::vector<TVarRec> args;
    const wchar_t* expected;
};

// Covers how arguments are picked. An index such as "%1:s" also moves the position from which
// later specifiers count: "%1:s %0:s %s" takes b, then a, and the plain "%s" goes on after index 0
// and takes b again. A "*" takes its width or precision from the argument list ahead of the value,
// so {6, 42} prints 42 with six digits.
TEST(Format, ProducesTheClassLibraryText)
{
    // Ties round away from zero: 0.125 gives 0.13 and 2.5 gives 3. A negative value that rounds to
    // nothing drops its sign, so -0.001 is "0.00". The precision of "%e" counts significant
    // digits, not decimals, hence -1.20E-004 for three. The width of the argument decides the hex
    // digits of -1: eight for int, sixteen for int64. Currency arguments are counts of
    // ten-thousandths, so 123456 stands for 12.3456 and prints as 12.35.
    const std::vector<FormatCase> cases = {
        {L"plain", {}, L"plain"},
        {L"100%%", {}, L"100%"},
        {L"%s.%s: %s", {L"TPool", String(L"Get"), L"failed"}, L"TPool.Get: failed"},
        {L"[%5s]", {L"ab"}, L"[   ab]"},
        {L"[%-5s]", {L"ab"}, L"[ab   ]"},
        {L"[%.2s]", {L"abcdef"}, L"[ab]"},
        {L"%s", {L'x'}, L"x"},
        {L"%d", {42}, L"42"},
        {L"%d", {-42}, L"-42"},
        {L"%d", {INT64_MIN}, L"-9223372036854775808"},
        {L"%5d|%-5d|", {7, 7}, L"    7|7    |"},
        {L"%.3d", {7}, L"007"},
        {L"%.3d", {-7}, L"-007"},
        {L"%.*d", {6, 42}, L"000042"},
        {L"%*d", {4, 42}, L"  42"},
        {L"%u", {-1}, L"4294967295"},
        {L"%x", {255}, L"FF"},
        {L"%x", {-1}, L"FFFFFFFF"},
        {L"%x", {std::int64_t{-1}}, L"FFFFFFFFFFFFFFFF"},
        {L"%.4x", {255}, L"00FF"},
        {L"%1:s %0:s %s", {L"a", L"b"}, L"b a b"},
        {L"%f", {1.5}, L"1.50"},
        {L"%.3f", {2.0 / 3}, L"0.667"},
        {L"%.2f", {0.125}, L"0.13"},
        {L"%.0f", {2.5}, L"3"},
        {L"%.2f", {-0.001}, L"0.00"},
        {L"%8.2f", {-3.14159}, L"   -3.14"},
        {L"%e", {1234.5}, L"1.23450000000000E+003"},
        {L"%.3e", {-0.00012}, L"-1.20E-004"},
        {L"%g", {0.1}, L"0.1"},
        {L"%g", {1e20}, L"1E020"},
        {L"%n", {1234567.891}, L"1,234,567.89"},
        {L"%.0n", {999.5}, L"1,000"},
        {L"%m", {-12.5}, L"($12.50)"},
        {L"%f", {TVarRec::FromCurrency(123456)}, L"12.35"},
        {L"%.4f", {TVarRec::FromCurrency(-1)}, L"-0.0001"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.format, TVarRecs(c.args)), c.expected) << c.format;
    }
}

TEST(Format, UsesTheGivenSettings)
{
    // The format text keeps its own point, as in "%.2f"; the settings change just the output.
    TFormatSettings danish;
    danish.DecimalSeparator = L',';
    danish.ThousandSeparator = L'.';
    danish.CurrencyString = L"kr.";
    // Style 2 puts the symbol first with a blank after it, and negative style 12 does the same
    // with the minus directly before the digits: "kr. -2,00".
    danish.CurrencyFormat = 2;
    danish.NegCurrFormat = 12;
    EXPECT_EQ(Format(L"%.2f", {1.5}, danish), L"1,50");
    EXPECT_EQ(Format(L"%n", {1234.5}, danish), L"1.234,50");
    EXPECT_EQ(Format(L"%m|%m", {1234.5, -2.0}, danish), L"kr. 1.234,50|kr. -2,00");
}

// Two failures are told apart: an argument of the wrong type or a malformed specifier, and a
// specifier for which no argument is left. Both messages quote the whole format text, not just the
// specifier at fault.
TEST(Format, MismatchRaisesConvertError)
{
    struct Bad {
        const wchar_t* format;
        std::vector<TVarRec> args;
        const wchar_t* message;
    };
    // Arguments are not converted to suit the specifier: 12 is refused by "%f" and 1.5 by "%d".
    // Indexes count from 0, so "%2:s" asks for a third argument where two are given.
    const std::vector<Bad> cases = {
        {L"%d", {L"text"}, L"Format '%d' invalid or incompatible with argument"},
        {L"%s", {12}, L"Format '%s' invalid or incompatible with argument"},
        {L"%f", {12}, L"Format '%f' invalid or incompatible with argument"},
        {L"%d", {1.5}, L"Format '%d' invalid or incompatible with argument"},
        {L"%d", {true}, L"Format '%d' invalid or incompatible with argument"},
        {L"%.*d", {L"6", 1}, L"Format '%.*d' invalid or incompatible with argument"},
        {L"%q", {1}, L"Format '%q' invalid or incompatible with argument"},
        {L"ends with %", {}, L"Format 'ends with %' invalid or incompatible with argument"},
        {L"%d %d", {1}, L"No argument for format '%d %d'"},
        {L"%2:s", {L"a", L"b"}, L"No argument for format '%2:s'"},
        {L"%s", {}, L"No argument for format '%s'"},
    };
    for (const Bad& c : cases) {
        try {
            Format(c.format, TVarRecs(c.args));
            // A non-fatal failure, so the remaining rows still run when one of them raises
            // nothing.
            ADD_FAILURE() << "no exception for " << StringToUtf8(c.format);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(Exception, CarriesMessageClassNameAndUtf8What)
{
    try {
        // The constructor takes a format and its arguments, so the message is complete before the
        // object is thrown.
        throw EArgumentOutOfRangeException(L"Wert %d für %s", {5, L"Größe"});
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L"Wert 5 für Größe");
        EXPECT_EQ(e.ClassName(), L"EArgumentOutOfRangeException");
        // The literal is split because a hex escape takes in as many hex digits as follow it:
        // "\x9Fe" would be read as one escape, since e is a hex digit.
        EXPECT_STREQ(e.what(), "Wert 5 f\xC3\xBCr Gr\xC3\xB6\xC3\x9F"
                               "e");
    }
    EConvertError e(L"a");
    // what() has to follow a message set later, not the text the object was built with.
    e.SetMessage(L"b");
    EXPECT_STREQ(e.what(), "b");
    EXPECT_THROW(Abort(), EAbort);
}

TEST(Exception, OSErrorCarriesTheSystemText)
{
    try {
        // The code is passed in, so the result does not hang on whatever error the thread last
        // recorded.
        RaiseLastOSError(ERROR_FILE_NOT_FOUND);
    } catch (const EOSError& e) {
        EXPECT_EQ(e.ErrorCode(), static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
        // Windows words its messages in the language of the system, so the expected text is built
        // from the same lookup and only the frame around it is fixed.
        const String expected = L"System Error.  Code: 2.\r\n" + SysErrorMessage(ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(e.Message(), expected);
        EXPECT_FALSE(SysErrorMessage(ERROR_FILE_NOT_FOUND).empty());
        // Windows ends its system messages with a full stop and a line break; the helper must hand
        // the text back without them.
        EXPECT_NE(SysErrorMessage(ERROR_FILE_NOT_FOUND).back(), L'.');
    }
}

TEST(Utf8, RoundTripsAndReplacesInvalidBytes)
{
    // These characters take two, three and four bytes in UTF-8. The last one lies beyond U+FFFF,
    // so it is a surrogate pair in the wide text and must come back as the same pair.
    const String text = L"Kr\u00F8ll \u20AC \U0001F600";
    EXPECT_EQ(Utf8ToString(StringToUtf8(text)), text);
    // The byte FF cannot occur in UTF-8. One U+FFFD takes its place and the characters on both
    // sides survive. The literal is split because b would otherwise count as part of the hex
    // escape.
    EXPECT_EQ(Utf8ToString("a\xFF"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(Utf8ToString(""), L"");
}

// Half of a surrogate pair has no UTF-8 form: the strict conversion refuses it wherever it
// stands, where the lenient one writes U+FFFD for it, so that two such texts become one.
TEST(Utf8, StrictConversionRefusesHalfAPair)
{
    // Some literals are split after an escape because the D or b that follows is itself a hex
    // digit and would be read into it.
    const struct {
        const wchar_t* Text;
        const char* Utf8;  // null: refused
    } cases[] = {
        {L"Demo \U0001F600", "Demo \xF0\x9F\x98\x80"},
        {L"", ""},
        {L"Demo \xD800", nullptr},
        {L"\xDC00"
         L"Demo",
         nullptr},
        {L"a\xDBFF\xDBFF"
         L"b",
         nullptr},
        {L"a\xDC00\xD800"
         L"b",
         nullptr},  // two halves in the wrong order
    };
    for (const auto& c : cases) {
        // Filled beforehand so that a conversion which reports success without writing is noticed:
        // the empty text must replace "old" with "".
        std::string utf8 = "old";
        // The failure text uses the lenient conversion, which has a result for the refused rows
        // too.
        EXPECT_EQ(TryStringToUtf8(c.Text, utf8), c.Utf8 != nullptr) << StringToUtf8(c.Text);
        if (c.Utf8) {
            EXPECT_EQ(utf8, c.Utf8);
        }
    }
    EXPECT_EQ(StringToUtf8(L"Demo \xD800"), "Demo \xEF\xBF\xBD");
    EXPECT_EQ(StringToUtf8(L"Demo \xD801"), "Demo \xEF\xBF\xBD");
}

TEST(Strings, TrimCaseAndCompare)
{
    EXPECT_EQ(Trim(L" \t a b \r\n"), L"a b");
    EXPECT_EQ(TrimLeft(L"  a "), L"a ");
    EXPECT_EQ(TrimRight(L"  a "), L"  a");
    EXPECT_EQ(Trim(L"   "), L"");
    EXPECT_EQ(UpperCase(L"abc\u00E6"), L"ABC\u00E6");
    EXPECT_EQ(AnsiUpperCase(L"abc\u00E6"), L"ABC\u00C6");
    EXPECT_EQ(AnsiLowerCase(L"\u00C6B"), L"\u00E6b");
    EXPECT_TRUE(SameText(L"UserId.Sys", L"USERID.SYS"));
    EXPECT_FALSE(SameText(L"a", L"ab"));
    // CompareText ignores case, so a sorts before B. CompareStr goes by character code, where a
    // (97) comes after B (66), hence the opposite sign below.
    EXPECT_LT(CompareText(L"a", L"B"), 0);
    EXPECT_GT(CompareStr(L"a", L"B"), 0);
    EXPECT_EQ(CompareStr(L"ab", L"ab"), 0);
    // A text that is the beginning of a longer one sorts before it.
    EXPECT_LT(CompareStr(L"ab", L"abc"), 0);
    EXPECT_TRUE(AnsiSameText(L"\u00E6", L"\u00C6"));
}

TEST(Strings, PositionsAreOneBased)
{
    EXPECT_EQ(Pos(L"b", L"abcb"), 2);
    // The third argument moves the start of the search, but the result still counts from the
    // beginning of the text: 4, not 2.
    EXPECT_EQ(Pos(L"b", L"abcb", 3), 4);
    EXPECT_EQ(Pos(L"x", L"abc"), 0);
    // An empty search text counts as not found, and so does a start beyond the end.
    EXPECT_EQ(Pos(L"", L"abc"), 0);
    EXPECT_EQ(Pos(L"a", L"abc", 9), 0);
    EXPECT_EQ(Copy(L"abcdef", 2, 3), L"bcd");
    // A start of 0 is treated as 1 without shortening the count, so two characters come back. A
    // count that is too large is cut at the end of the text, and a negative one gives an empty
    // result.
    EXPECT_EQ(Copy(L"abcdef", 0, 2), L"ab");
    EXPECT_EQ(Copy(L"abcdef", 5, 100), L"ef");
    EXPECT_EQ(Copy(L"abcdef", 7, 1), L"");
    EXPECT_EQ(Copy(L"abcdef", 2, -1), L"");
    EXPECT_EQ(Copy(L"abcdef", 3), L"cdef");
    // The first argument is a set of characters, not a text to look for. The last one that matches
    // in C:\a\b is the backslash at position 5.
    EXPECT_EQ(LastDelimiter(L"\\:", L"C:\\a\\b"), 5);
}

TEST(Strings, ReplaceAndQuote)
{
    // Without flags the search respects case and stops after one replacement: X is passed over and
    // the first small x is replaced.
    EXPECT_EQ(StringReplace(L"aXbxc", L"x", L"-", {}), L"aXb-c");
    EXPECT_EQ(StringReplace(L"aXbxc", L"x", L"-", {rfIgnoreCase}), L"a-bxc");
    EXPECT_EQ(StringReplace(L"aXbxc", L"x", L"-", {rfReplaceAll, rfIgnoreCase}), L"a-b-c");
    // Inserted text is not searched again; otherwise replacing a by aa would not come to an end.
    EXPECT_EQ(StringReplace(L"aaa", L"a", L"aa", {rfReplaceAll}), L"aaaaaa");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(StringReplace(L"abc", L"", L"x", {rfReplaceAll}), L"abc");
    EXPECT_EQ(QuotedStr(L"it's"), L"'it''s'");
    EXPECT_EQ(AnsiQuotedStr(L"a\"b", L'"'), L"\"a\"\"b\"");
    EXPECT_EQ(AnsiDequotedStr(L"\"a\"\"b\"", L'"'), L"a\"b");
    EXPECT_EQ(AnsiDequotedStr(L"plain", L'"'), L"plain");
    // An existing \r\n counts as one break and is not doubled, while a lone \n or \r is completed
    // to the pair.
    EXPECT_EQ(AdjustLineBreaks(L"a\nb\rc\r\nd"), L"a\r\nb\r\nc\r\nd");
}

TEST(Numbers, IntegerReaders)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        int value;
    };
    // Blanks may stand before the number but not after it. Hex digits are read as a 32-bit
    // pattern, so $FFFFFFFF is -1, whereas a decimal number must fit the signed range: 2147483648
    // is refused. A sign or hex prefix without digits is no number.
    const std::vector<Case> cases = {
        {L"42", true, 42},
        {L"  -42", true, -42},
        {L"+7", true, 7},
        {L"$FF", true, 255},
        {L"0x1f", true, 31},
        {L"$FFFFFFFF", true, -1},
        {L"2147483647", true, INT_MAX},
        {L"-2147483648", true, INT_MIN},
        {L"2147483648", false, 0},
        {L"", false, 0},
        {L"12 ", false, 0},
        {L"1.5", false, 0},
        {L"abc", false, 0},
        {L"-", false, 0},
        {L"$", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << StringToUtf8(c.text);
        // The output is compared for accepted texts only; the table sets no expectation for its
        // content after a refusal.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << StringToUtf8(c.text);
        }
    }
    EXPECT_EQ(StrToIntDef(L"x", 0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(StrToInt64(L"9223372036854775807"), INT64_MAX);
    // One above the largest 64-bit value, so the default is returned.
    EXPECT_EQ(StrToInt64Def(L"9223372036854775808", -5), -5);
    try {
        StrToInt(L"12a");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), L"'12a' is not a valid integer value");
    }
    EXPECT_EQ(IntToStr(-12), L"-12");
    EXPECT_EQ(IntToHex(255, 4), L"00FF");
    // The digit count is a minimum. Asked for two, -1 still shows all eight digits of its 32-bit
    // pattern.
    EXPECT_EQ(IntToHex(-1, 2), L"FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t{0x1234567890}, 1), L"1234567890");
}

TEST(Numbers, FloatTexts)
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    // Fifteen significant digits are written, so 1/3 ends after fifteen threes. 123456789012345
    // just fits in plain notation, while 1e15 would need sixteen digits and switches to an
    // exponent. On the small side the change comes between 0.0001 and 0.00001.
    const std::vector<Case> cases = {
        {0, L"0"},
        {1.5, L"1.5"},
        {-2, L"-2"},
        {0.1, L"0.1"},
        {1.0 / 3, L"0.333333333333333"},
        {123456789012345.0, L"123456789012345"},
        {1e15, L"1E15"},
        {0.0001, L"0.0001"},
        {0.00001, L"1E-5"},
        {2.5e-10, L"2.5E-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;

    double v = 0;
    TFormatSettings comma;
    comma.DecimalSeparator = L',';
    EXPECT_TRUE(TryStrToFloat(L" 1,25 ", v, comma));
    EXPECT_DOUBLE_EQ(v, 1.25);
    // With a comma as decimal separator the point is not accepted as a second choice.
    EXPECT_FALSE(TryStrToFloat(L"1.25", v, comma));
    EXPECT_TRUE(TryStrToFloat(L"-1.5e3", v));
    EXPECT_DOUBLE_EQ(v, -1500);
    EXPECT_TRUE(TryStrToFloat(L".5", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    // Thousand separators are refused when reading, and so are an exponent without digits and a
    // value beyond the range of double, such as 1e999.
    for (const wchar_t* bad : {L"", L".", L"1e", L"1,000", L"abc", L"1e999", L"1.5x"})
        EXPECT_FALSE(TryStrToFloat(bad, v)) << StringToUtf8(bad);
    EXPECT_DOUBLE_EQ(StrToFloatDef(L"x", 2.5), 2.5);
    try {
        StrToFloat(L"x1");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), L"'x1' is not a valid floating point value");
    }
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 1), L"1,234.5");
    // The argument counts ten-thousandths: -1234567 is -123.4567, which two decimals turn into
    // -123.46.
    EXPECT_EQ(ScaledCurrencyToStrF(-1234567, ffFixed, 2, FormatSettings), L"-123.46");
}

TEST(Numbers, FormatPictures)
{
    struct Case {
        const wchar_t* format;
        double value;
        const wchar_t* text;
    };
    // Sections after a semicolon serve negative and zero values. The choice follows the rounded
    // value: 0.2 becomes 0 under "#,##0" and so takes the zero section, and -0.004 shows no minus.
    // The negative section gets the amount without its sign, as the brackets stand for it. A "#"
    // shows no digit for a missing place, so 0 gives an empty text and 0.5 gives ".5". Quoted
    // parts are copied as they are, and an empty picture gives the general form.
    const std::vector<Case> cases = {
        {L"#,##0", 1234567.891, L"1,234,568"},
        {L"#,##0.00", 1234.5, L"1,234.50"},
        {L"#,##0.00", -0.004, L"0.00"},
        {L"#,##0", -1234, L"-1,234"},
        {L"0.00", 0.5, L"0.50"},
        {L"0.00", 0.125, L"0.13"},
        {L"#.##", 0.5, L".5"},
        {L"#.##", 2, L"2"},
        {L"000", 7, L"007"},
        {L"#", 0, L""},
        {L"0.0#", 1.25, L"1.25"},
        {L"0.0#", 1.2, L"1.2"},
        {L"#,##0;(#,##0)", -1234, L"(1,234)"},
        {L"#,##0;(#,##0);'zero'", 0.2, L"zero"},
        {L"0.00E+00", 12345, L"1.23E+04"},
        {L"0.0E-0", 0.00012, L"1.2E-4"},
        {L"\"Total: \"0 'kr.'", 42, L"Total: 42 kr."},
        {L"", 1.5, L"1.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << StringToUtf8(c.format);

    TFormatSettings danish;
    danish.DecimalSeparator = L',';
    danish.ThousandSeparator = L'.';
    // Inside a picture the comma and the point have fixed meanings; the characters written come
    // from the settings.
    EXPECT_EQ(FormatFloat(L"#,##0.00", 1234567.5, danish), L"1.234.567,50");
    EXPECT_EQ(FormatScaledCurrency(L"#,##0.00", 123456789, danish), L"12.345,68");
}

TEST(Numbers, Booleans)
{
    // True is written as -1 unless the second argument asks for words.
    EXPECT_EQ(BoolToStr(true), L"-1");
    EXPECT_EQ(BoolToStr(false, true), L"False");
    EXPECT_TRUE(StrToBool(L"true"));
    EXPECT_TRUE(StrToBool(L"-1"));
    EXPECT_FALSE(StrToBool(L"0"));
    EXPECT_TRUE(StrToBoolDef(L"maybe", true));
    EXPECT_THROW(StrToBool(L"maybe"), EConvertError);
}

TEST(Paths, NameParts)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* path;
        const wchar_t* dir;
        const wchar_t* file;
        const wchar_t* ext;
    };
    // The folder of a file in the root keeps its backslash, because "C:" alone means the current
    // folder of that drive. A dot in a folder name starts no extension, and of several dots in the
    // file name the last one counts.
    const std::vector<Case> cases = {
        {L"C:\\Demo\\UserID.sys", L"C:\\Demo\\", L"C:\\Demo", L"UserID.sys", L".sys"},
        {L"C:\\file", L"C:\\", L"C:\\", L"file", L""},
        {L"C:file.txt", L"C:", L"C:", L"file.txt", L".txt"},
        {L"a.b\\c", L"a.b\\", L"a.b", L"c", L""},
        {L"name.tar.gz", L"", L"", L"name.tar.gz", L".gz"},
        {L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << StringToUtf8(c.name);
        EXPECT_EQ(ExtractFileDir(c.name), c.dir) << StringToUtf8(c.name);
        EXPECT_EQ(ExtractFileName(c.name), c.file) << StringToUtf8(c.name);
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << StringToUtf8(c.name);
    }
    EXPECT_EQ(ChangeFileExt(L"C:\\a.b\\file.bak", L".zip"), L"C:\\a.b\\file.zip");
    EXPECT_EQ(ChangeFileExt(L"C:\\a.b\\file", L".zip"), L"C:\\a.b\\file.zip");
    // An empty extension removes the dot as well.
    EXPECT_EQ(ChangeFileExt(L"file.bak", L""), L"file");
    EXPECT_EQ(IncludeTrailingPathDelimiter(L"C:\\x"), L"C:\\x\\");
    EXPECT_EQ(IncludeTrailingPathDelimiter(L"C:\\x\\"), L"C:\\x\\");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(L"C:\\x\\"), L"C:\\x");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(L"C:\\x"), L"C:\\x");
    EXPECT_EQ(ExtractFileDrive(L"C:\\x"), L"C:");
    // For a network name the server and share together take the place of the drive.
    EXPECT_EQ(ExtractFileDrive(L"\\\\server\\share\\x"), L"\\\\server\\share");
}

TEST(Paths, FoldersAndFiles)
{
    // An absolute name, so that it still points to the same folder after the current directory
    // changes below.
    const String base = IncludeTrailingPathDelimiter(GetCurrentDir()) + L"sysutils_test_dir";
    const String deep = base + L"\\one\\two\\";
    // A fatal check, since the steps below work inside these folders.
    ASSERT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(base + L"\\one\\two"));
    EXPECT_FALSE(FileExists(base + L"\\one"));
    EXPECT_TRUE(ForceDirectories(deep));  // already there

    const String file = base + L"\\one\\f.txt";
    // The handle wrapper is a temporary that ends with this check. The file is opened without
    // sharing, so the deletion below can succeed only once the handle is closed.
    ASSERT_TRUE(TFileHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(DeleteFile(file));

    // Relative names create their parents as well.
    const String previous = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(base));
    EXPECT_EQ(GetCurrentDir(), base);
    EXPECT_TRUE(ForceDirectories(L"rel\\sub"));
    EXPECT_TRUE(DirectoryExists(base + L"\\rel\\sub"));
    // The name is resolved against the current directory and its ".." is folded away; no x.txt has
    // to exist for that.
    EXPECT_EQ(ExpandFileName(L"rel\\..\\x.txt"), base + L"\\x.txt");
    // The directory goes back before the cleanup, because Windows does not remove a folder that is
    // the current directory of a process. The setting is also shared by the tests that follow.
    ASSERT_TRUE(SetCurrentDir(previous));

    EXPECT_THROW(ForceDirectories(L""), EInOutError);
    // Runs from the deepest folder up to the base itself, since a folder must be empty before it
    // can be removed.
    for (const wchar_t* d : {L"\\rel\\sub", L"\\rel", L"\\one\\two", L"\\one", L""})
        EXPECT_TRUE(RemoveDir(base + d)) << StringToUtf8(d);
}

TEST(CommandLine, SplitsAtBlanksOutsideQuotes)
{
    struct Case {
        const wchar_t* line;
        std::vector<String> params;
    };
    // Quotes may open in the middle of a word and join its parts: a"b c"d is the one parameter "ab
    // cd". An empty pair of quotes yields no parameter, and an open quote runs to the end of the
    // line. A backslash does not escape a quote, unlike in the argument rules of the C runtime.
    const std::vector<Case> cases = {
        {L"prog.exe a b", {L"prog.exe", L"a", L"b"}},
        {L"\"C:\\Program Files\\p.exe\"  /user:x\t/pw:y", {L"C:\\Program Files\\p.exe", L"/user:x", L"/pw:y"}},
        {L"p a\"b c\"d", {L"p", L"ab cd"}},
        {L"p \"\" x", {L"p", L"x"}},
        {L"p \"unterminated arg", {L"p", L"unterminated arg"}},
        {L"p back\\\"slash\"", {L"p", L"back\\slash"}},
        {L"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.params) << StringToUtf8(c.line);
    // Index 0 is the program itself, so ParamCount() is the last valid index and the one after it
    // reads as empty.
    EXPECT_TRUE(EndsText(L".exe", ParamStr(0)));
    EXPECT_EQ(ParamStr(ParamCount() + 1), L"");
}

TEST(Sets, HoldMembers)
{
    TReplaceFlags flags{rfIgnoreCase};
    EXPECT_TRUE(flags.Contains(rfIgnoreCase));
    EXPECT_FALSE(flags.Contains(rfReplaceAll));
    // Both calls change the set in place and can be chained.
    flags.Include(rfReplaceAll).Exclude(rfIgnoreCase);
    EXPECT_EQ(flags, TReplaceFlags{rfReplaceAll});
    EXPECT_TRUE((flags - TReplaceFlags{rfReplaceAll}).Empty());
}

}  // namespace
