/*
 * Checks the text helpers of TString, mostly with tables of input and expected result: cleaning
 * and validation, number and name formatting, Base64, lists and tags, typed dates and times,
 * amounts and token search. An environment registered with the test framework runs the modules'
 * start-up before the tests, since reading dates and amounts needs the settings of DateTimeKL.
 * Some helpers answer through a reference parameter, which the tests fill with a leftover value
 * first to see that it is overwritten. Amount and price tests change the process-wide separators
 * and put them back afterwards.
 */
#include "StringCL.h"

#include "DateTimeKL.h"
#include "ModuleRegistry.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Dates and amounts are read with DateTimeKL's settings, which its start-up step builds.
class DateTimeConstantsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RunStartup(); }
    void TearDown() override { RunCleanup(); }
};
// The variable exists only so that the registration runs during static initialisation, before the
// tests start. The framework takes ownership of the environment and deletes it.
const auto* const dateTimeConstants = ::testing::AddGlobalTestEnvironment(new DateTimeConstantsEnvironment);

// ---------------------------------------------------------------------------------------------
// Cleaning and validation.

TEST(StringCL, CleaningRemovesOrReplacesTheNamedCharacters)
{
    EXPECT_EQ(TString::StripBrackets(L"[dbo].[Customer]"), L"dbo.Customer");
    // The blank counts as a character to remove here, although ValidFileName accepts a name that
    // contains one.
    EXPECT_EQ(TString::StripInvalidFileChars(L"a b\"c*d/e:f<g>h?i\\j|k", L""), L"abcdefghijk");
    EXPECT_EQ(TString::StripInvalidFileChars(L"a b:c", L"__"), L"a__b__c");
    EXPECT_EQ(TString::StripInvalidSQLChars(L"O'Neil \"Jr\""), L"ONeil Jr");
    // Only the first character of the replacement is used, so "#!" puts in "#"; an empty
    // replacement removes the character.
    EXPECT_EQ(TString::StripInvalidChars(L"12-34x5", L"0123456789", L"#!"), L"12#34#5");
    EXPECT_EQ(TString::StripInvalidChars(L"12-34x5", L"0123456789", L""), L"12345");
    // Leading zeros dropped, the first other character unchecked, the rest replaced by the text.
    EXPECT_EQ(TString::StripInvalidChars(L"00+45 12-3", L"0123456789", true, L'0', L"<>"), L"+45<>12<>3");
    EXPECT_EQ(TString::StripInvalidChars(L"0000", L"0123456789", true, L'0', L"?"), L"");
    // With the flag off the zeros stay, the leading "+" gets no exemption, and only the first
    // character of the replacement is put in.
    EXPECT_EQ(TString::StripInvalidChars(L"00+4x", L"0123456789", false, L'0', L"?!"), L"00?4?");
    // One pair of carriage return and line feed is removed, not all of them, and a line feed alone
    // is left in place.
    EXPECT_EQ(TString::TrimTrailingLineFeed(L"line\r\n\r\n"), L"line\r\n");
    EXPECT_EQ(TString::TrimTrailingLineFeed(L"line\n"), L"line\n");
    // Zeros and commas are cut from the right until another character stops it: "000", "," and
    // "00" go, and the 5 ends the cut.
    EXPECT_EQ(TString::RightTrimChars(L"1.500,000", L"0,"), L"1.5");
    EXPECT_EQ(TString::ExtractNumbers(L"+45 33-12 a9"), L"453312"
                                                        L"9");
    EXPECT_EQ(TString::FastKeepChars(L"a1b2\u0101", TSysCharSet().IncludeRange(L'0', L'9')), L"12");
    EXPECT_EQ(TString::Empty(L"  x "), L"x");
    EXPECT_EQ(TString::Empty(L"   "), L"(Empty)");
}

TEST(StringCL, ValidationAnswers)
{
    const TSysCharSet letters = TSysCharSet().IncludeRange(L'a', L'z');
    // File name, numeric and set checks accept an empty text, so a caller who needs a value has to
    // test for that separately. IsNumeric accepts digits only, without a sign, and TextInString
    // ignores case.
    struct Case {
        const char* What;
        bool Actual, Expected;
    } cases[] = {
        {"file name with blank", TString::ValidFileName(L"my file.txt"), true},
        {"file name with colon", TString::ValidFileName(L"c:file"), false},
        {"empty file name", TString::ValidFileName(L""), true},
        {"EAN of 13 digits", TString::ValidEANNumber(L"5701234567899"), true},
        {"EAN of 12 digits", TString::ValidEANNumber(L"570123456789"), false},
        {"EAN with a letter", TString::ValidEANNumber(L"570123456789X"), false},
        {"numeric", TString::IsNumeric(L"0123"), true},
        {"numeric with sign", TString::IsNumeric(L"-1"), false},
        {"empty is numeric", TString::IsNumeric(L""), true},
        {"string in set", TString::ValidateString(L"abc", letters), true},
        {"string with char above 255", TString::ValidateString(L"a\u0161", letters), false},
        {"empty string valid", TString::ValidateString(L"", letters), true},
        {"unique", TString::Unique(L"abc"), true},
        {"not unique", TString::Unique(L"abca"), false},
        {"all texts found", TString::TextInString({L"hotel", L"SUITE"}, L"Hotel Suite 12"), true},
        {"one text missing", TString::TextInString({L"hotel", L"room"}, L"Hotel Suite 12"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.What;
    EXPECT_EQ(TString::CharacterCount(L'a', L"banana"), 3);
}

TEST(StringCL, EmailAddressStateMachine)
{
    // The domain needs at least two labels, none of them empty, and a label may hold hyphens
    // inside but not end in one. Quotes around the local part allow blanks and escaped quotes in
    // it.
    struct Case {
        const wchar_t* Address;
        bool Valid;
    } cases[] = {
        {L"john.smith@example.com", true},
        {L"john.smith@example", false},  // one label only
        {L"john@exam-.com", false},  // label ends in a hyphen before the dot
        {L"john@ex--ample.com", true},
        {L"\"john smith\"@example.com", true},
        {L"\"john\\\"x\"@example.com", true},  // escaped quote in quotes
        {L"john..smith@example.com", false},
        {L"@example.com", false},
        {L"john@.example.com", false},
        {L"john@example.com.", false},
        {L"", false},
        {L"j\u00f8rgen@example.dk", true},  // codes 128 to 255 are atom characters
        {L"j\u0161@example.dk", false},
    };
    // The address is read one character at a time, so what is allowed depends on what came before:
    // a dot is fine between atoms but not after another dot, at the start of the domain or at its
    // end.
    for (const Case& c : cases) EXPECT_EQ(TString::ValidEmailAddress(c.Address), c.Valid) << c.Address;
}

TEST(StringCL, NumberListKeepsNonNegativeIntegers)
{
    // Entries that are empty or not numbers vanish together with their separator, so the result
    // has neither leading nor doubled ones. Zero is kept, negative numbers are not.
    EXPECT_EQ(TString::ValidNumberCSV(L";1;x;;2", L';'), L"1;2");
    EXPECT_EQ(TString::ValidNumberCSV(L"-1,0,7", L','), L"0,7");
    EXPECT_EQ(TString::ValidNumberCSV(L"a,b", L','), L"");
}

TEST(StringCL, PaymentCardCheckWithEveryMessage)
{
    // Each refusal starts with this text and adds its reason.
    const String refused = L"Wrong creditcard number:\r\r";
    // An empty number, or one of separators only, passes with an empty message. A valid number
    // puts the card's name into the message. By the Luhn sum, 4222222222222 gives 24 from the
    // doubled digits and 16 from the others, together 40, a multiple of 10; 4111111111111 gives 12
    // and 10, together 22, and fails. Permitted lengths depend on the prefix: a number starting
    // with 4 passes with 13 or 16 digits but not with 14.
    struct Case {
        const wchar_t* Number;
        bool Valid;
        String Message;
    } cases[] = {
        {L"", true, L""},
        {L" - ", true, L""},
        {L"4571 0000 0000 0001", true, L"VISA/Dankort"},
        {L"4111-1111-1111-1111", true, L"VISA"},
        {L"4111111111111", false, refused + L"Bad checksum!"},
        {L"4222222222222", true, L"VISA"},
        {L"5019 7170 1010 3742", true, L"Dankort"},
        {L"378282246310005", true, L"American Express"},
        {L"374712345678907", false, refused + L"Bad checksum!"},
        {L"374712345678906", true, L"American Express (DK)"},
        {L"36148012345679", true, L"Diners Club (DK)"},
        {L"4175001234567898", true, L"VISA Electron (DK)"},
        {L"5100123456789013", true, L"Mastercard/Eurocard"},
        {L"5413031234567894", true, L"Mastercard/Eurocard"},
        {L"6706123456789012343", true, L"Irish laser"},
        {L"36148012345678", false, refused + L"Bad checksum!"},
        {L"30569309025904", true, L"Diners Club/Carte Blanche"},
        {L"6011111111111117", true, L"Discover"},
        {L"5555555555554444", true, L"Mastercard"},
        {L"6304000000000000", true, L"Irish laser"},
        {L"4111 1111 1111 111A", false, refused + L"Invalid characters in cardnumber!"},
        {L"9111111111111111", false, refused + L"Unknown Card Type!"},
        {L"20141234567890", false, refused + L"Length is incorrect!"},
        {L"20141234567890123", false, refused + L"Length is incorrect!"},
        {L"41111111111111111111111111111", false, refused + L"Length is too long!"},
        {L"41111111111", false, refused + L"Length is incorrect!"},
        {L"41111111111111", false, refused + L"Length is incorrect!"},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that an accepted empty number has to clear it.
        String message = L"left over";
        EXPECT_EQ(TString::ValidCreditCard(c.Number, message), c.Valid) << c.Number;
        EXPECT_EQ(message, c.Message) << c.Number;
    }
}

TEST(StringCL, EscapingAndUrlParameters)
{
    // The quote is doubled for the SQL literal; percent, underscore, hyphen and both square
    // brackets are each wrapped in brackets, so that a LIKE pattern takes them literally.
    EXPECT_EQ(TString::EscapeString(L"50% of O'Neil_[x]-y"), L"50[%] of O''Neil[_][[]x[]][-]y");
    EXPECT_EQ(TString::ConvertParam(L"a b&c=d?e@f/g~\u00a7\u00bd\u00e6"), L"a+b%26c=d?e@f%2Fg%7E%A7%BD\u00e6");
    EXPECT_EQ(TString::ConvertParam(String(L"\t") + L"<>|{}"), L"%09%3C%3E|%7B%7D");
}

TEST(StringCL, CompareOptions)
{
    struct Case {
        const wchar_t* Str;
        const wchar_t* Other;
        TCompareOptionSet Options;
        int Expected;
        // The first text is passed by reference and can come back changed: in upper case when case
        // is ignored, and without its extra characters when those are to be removed.
        const wchar_t* StrAfter;
    } cases[] = {
        {L"abc", L"ABC", {coCaseInsensitive}, 0, L"ABC"},
        {L"abc", L"abc", {}, 0, L"abc"},
        {L"axbyc", L"abc", {coByChar}, 2, L"axbyc"},
        {L"axbyc", L"ABC", {coByChar, coCaseInsensitive, coRemoveInvalidChars}, 2, L"ABC"},
        {L"cab", L"abc", {coByChar}, 0, L"cab"},
    };
    // With coByChar the result counts characters of the first text that the other lacks: "axbyc"
    // against "abc" gives 2 for x and y. Their order does not matter, so "cab" gives 0.
    for (const Case& c : cases) {
        String str = c.Str;
        EXPECT_EQ(TString::CompareStr(str, c.Other, c.Options), c.Expected) << c.Str;
        EXPECT_EQ(str, c.StrAfter) << c.Str;
    }
    String str = L"abc";
    EXPECT_LT(TString::CompareStr(str, L"abd", {}), 0);
    String empty = L"";
    // No character of an empty text can be missing from the other, yet the answer is negative, so
    // an empty text does not pass as a match.
    EXPECT_LT(TString::CompareStr(empty, L"x", {coByChar}), 0);
}

TEST(StringCL, HtmlAndRtfToText)
{
    // In the first tagged text the double blank after Hello disappears whole, which joins it to
    // big, and the line break goes as well, while the single blank before world stays. Entities
    // are decoded once: "&amp;amp;" becomes "&amp;" and not "&".
    struct Case {
        const wchar_t* Input;
        const wchar_t* Expected;
    } html[] = {
        {L"", L""},
        {L"<p>Hello  <b>big</b>\r\n world</p>\r\n", L"Hellobig world"},
        {L"a &lt;b&gt; &amp;amp; &quot;c&quot; &apos;d&apos;", L"a <b> &amp; \"c\" 'd'"},
        {L"x \t y", L"x y"},
    };
    for (const Case& c : html) EXPECT_EQ(TString::StripHTMLTags(c.Input), c.Expected) << c.Input;

    // A control word is removed together with the semicolon that ends it, or up to the end of the
    // text as with "\par". Escaped backslashes and braces lose their escape and stay; plain braces
    // are not touched.
    const Case rtf[] = {
        {L"{\\rtf1;Hello \\b;world\\b0;}", L"{Hello world}"},
        {L"a\\\\b\\{c\\}", L"a\\b{c}"},
        {L"text\\par", L"text"},
    };
    for (const Case& c : rtf) EXPECT_EQ(TString::StripRTFTags(c.Input), c.Expected) << c.Input;
}

// ---------------------------------------------------------------------------------------------
// Numbers and names.

TEST(StringCL, NumberFormatting)
{
    EXPECT_EQ(TString::FormatNumber(42, 5), L"00042");
    // The width is a minimum: a longer number is not cut. LeftPadStr differs, it cuts "abcdef" to
    // three characters.
    EXPECT_EQ(TString::FormatNumber(123456, 3), L"123456");
    EXPECT_EQ(TString::FormatReferenceNumber(1234), L"001234");
    EXPECT_EQ(TString::FormatGuestNumber(7), L"007");
    EXPECT_EQ(TString::FormatCompleteNumber(1234, 7, false, L'-'), L"001234-007");
    // Without a guest number the flag fills up with four blanks, the width of "-007", so that such
    // numbers line up with complete ones.
    EXPECT_EQ(TString::FormatCompleteNumber(1234, 0, true, L'-'), L"001234    ");
    EXPECT_EQ(TString::FormatCompleteNumber(1234, 0, false, L'-'), L"001234");
    EXPECT_EQ(TString::LeadingZeros(4, 42), L"0042");
    EXPECT_EQ(TString::LeadingZeros(1, 42), L"42");
    EXPECT_EQ(TString::ZVIntToStrNoZero(0), L"");
    EXPECT_EQ(TString::ZVIntToStrNoZero(-3), L"-3");
    EXPECT_EQ(TString::LeftPadStr(L"abcdef", L'0', 3), L"abc");
    EXPECT_EQ(TString::LeftPadStr(L"7", L'0', 3), L"007");
}

TEST(StringCL, FullNameFormats)
{
    // The letters F, L and M of the format stand for first, last and middle name, in either case.
    // Only the first occurrence is replaced, so the second F in "F L M F" stays a letter.
    struct Case {
        const wchar_t* Format;
        const wchar_t* First;
        const wchar_t* Last;
        const wchar_t* Middle;
        const wchar_t* Expected;
    } cases[] = {
        {L"L, F M", L"Anna", L"Berg", L"", L"Berg, Anna"},
        {L"L, F M", L"Anna", L"Berg", L"Maria", L"Berg, Anna Maria"},
        {L"F M L", L"", L"Berg", L"Maria", L"Maria Berg"},
        {L"(L) f", L"Anna", L"Berg", L"", L"(Berg) Anna"},
        {L"Mr. L", L"Anna", L"Berg", L"", L"R. Berg"},  // upper-cased: M counts, the text shows as R.
        {L"F L M F", L"Anna", L"Berg", L"Maria", L"Anna Berg Maria F"},
        {L"", L"Anna", L"Berg", L"Maria", L"Anna Maria Berg"},
        {L"x", L"Anna", L"Berg", L"", L"Anna Berg"},
        {L"", L"", L"Berg", L"Maria", L"Berg"},
        {L"", L"Anna", L"", L"", L"Anna"},
    };
    // An empty name leaves no doubled or trailing blank behind. A format without one of the three
    // letters, such as "x" or an empty one, falls back on first, middle and last name; in that
    // fallback the middle name is dropped when there is no first name.
    for (const Case& c : cases)
        EXPECT_EQ(TString::FormatFullName(c.Format, c.First, c.Last, c.Middle), c.Expected) << c.Format;
}

TEST(StringCL, NameCapitals)
{
    EXPECT_EQ(TString::UpcaseFirstChar(L"hANS christian aNDERSEN"), L"Hans Christian Andersen");
    EXPECT_EQ(TString::FormatName(L"\u00f8STER bro"), L"\u00d8ster Bro");
}

TEST(StringCL, SmokerAndReservationLists)
{
    EXPECT_EQ(TString::SmokerToStr(ssNotSmoker), L"No");
    EXPECT_EQ(TString::SmokerToStr(ssSmoker), L"Yes");
    EXPECT_EQ(TString::SmokerToStr(ssUnknown), L"Unknown");
    EXPECT_EQ(TString::StrToSmoker(L"yes"), ssSmoker);
    EXPECT_EQ(TString::StrToSmoker(L"NO"), ssNotSmoker);
    EXPECT_EQ(TString::StrToSmoker(L"maybe"), ssUnknown);
    // The numbers come out in ascending order and not as listed: rsNoShow is named first, but its
    // 8 stands last.
    EXPECT_EQ(TString::ReservationStatusToCSV({rsNoShow, rsConfirmed, rsInhouse}), L"0,5,8");
    EXPECT_EQ(TString::ReservationStatusToCSV({}), L"");
    EXPECT_EQ(TString::ReservationTypeToCSV({rtGroup, rtNone}), L"1,8");
}

TEST(StringCL, IdentifiersAndRandomDigits)
{
    const String id = TString::GetGlobalUniqueIdentifier();
    // Checked with ASSERT because the remaining checks have no meaning for an identifier of
    // another length.
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of(L"0123456789ABCDEF"), String::npos) << id;
    EXPECT_NE(TString::GetGlobalUniqueIdentifier(), id);

    std::set<String> seen;
    for (int i = 0; i < 20; ++i) {
        const String digits = TString::RandomNumbers(12);
        ASSERT_EQ(digits.size(), 12u);
        // The accepted digits end at 8, so a 9 in the result fails the test.
        EXPECT_EQ(digits.find_first_not_of(L"012345678"), String::npos) << digits;
        seen.insert(digits);
    }
    // Of 20 texts at least 16 have to differ. A generator seeded anew from the clock on each call
    // would repeat itself in such a fast loop.
    EXPECT_GT(seen.size(), 15u) << "calls in quick succession give different digits";
    EXPECT_EQ(TString::RandomNumbers(0), L"");
}

// ---------------------------------------------------------------------------------------------
// Base64.

TEST(StringCL, Base64EncodingFollowsTheStandardAlphabetWithPadding)
{
    // Six bits make one character: "f" is 01100110, split into 011001, which is 25 or Z, and 10
    // filled up to 100000, which is 32 or g; two "=" complete the group of four. The bytes FB FF
    // BF are chosen because they give the values 62 and 63, the two signs of the alphabet.
    struct Case {
        std::vector<uint8_t> Bytes;
        const wchar_t* Expected;
    } cases[] = {
        {{}, L""},
        {{'f'}, L"Zg=="},
        {{'f', 'o'}, L"Zm8="},
        {{'f', 'o', 'o'}, L"Zm9v"},
        {{'f', 'o', 'o', 'b', 'a', 'r'}, L"Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, L"+/+/"},
        {{0x00}, L"AA=="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::MIMEEncode(c.Bytes.data(), static_cast<int>(c.Bytes.size())), c.Expected);
    // A failure while encoding comes as EMimeError with the failure's own text.
    try {
        TString::MIMEEncode(nullptr, 3);
        ADD_FAILURE() << "no error for missing bytes";
    } catch (const EMimeError& e) {
        EXPECT_EQ(e.ClassName(), L"EMimeError");
        EXPECT_EQ(e.Message(), L"Access violation at address 00000000. Read of address 00000000");
    }
    // With a length of 0 the pointer is not read, so null is accepted.
    EXPECT_EQ(TString::MIMEEncode(nullptr, 0), L"");
}

TEST(StringCL, Base64DecodingKeepsPaddingBytesForTheCallerToDiscard)
{
    // A group with padding still yields three bytes, and Discard says how many at the end are not
    // data: "Zg==" gives f, 0, 0 and 2. Without padding only whole bytes count: "Zm9" holds 18
    // bits and gives two bytes, "Z" holds 6 and gives none.
    struct Case {
        String Code;
        std::vector<uint8_t> Bytes;
        int Discard;
    } cases[] = {
        {L"", {}, 0},
        {L"Zg==", {'f', 0, 0}, 2},
        {L"Zm8=", {'f', 'o', 0}, 1},
        {L"Zm9v\r\nYmFy", {'f', 'o', 'o', 'b', 'a', 'r'}, 0},
        {L"Zm 9v", {'f', 'o', 'o'}, 0},
        {L"Zg==\r\n", {'f'}, 0},  // padding before a line break: the whole bytes only
        {L"Zm9", {'f', 'o'}, 0},
        {L"Z", {}, 0},
        {L"=", {}, 1},
        {L"+/+/", {0xFB, 0xFF, 0xBF}, 0},
    };
    for (const Case& c : cases) {
        // A value the decoder does not answer, so a count that was not written shows up.
        int discard = -7;
        auto stream = TString::MIMEDeCode(c.Code, discard);
        ASSERT_NE(stream, nullptr);
        // The stream has to be back at its start, ready for the caller to read.
        EXPECT_EQ(stream->Position(), 0);
        EXPECT_EQ(stream->Bytes(), c.Bytes) << c.Code;
        EXPECT_EQ(discard, c.Discard) << c.Code;
    }
    int discard = 0;
    try {
        TString::MIMEDeCode(L"Zg=x", discard);
        FAIL() << "an '=' before a last character that is not '=' is refused";
    } catch (const EMimeError& e) {
        EXPECT_EQ(e.Message(), L"Invalid Mime Code");
    }
}

TEST(StringCL, Base64RoundTripOfEveryByte)
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
    // The three sizes leave 2, 0 and 1 bytes after division by 3, so encoded they end in one, no
    // and two padding characters.
    for (size_t size : {size_t(254), size_t(255), size_t(256)}) {
        int discard = 0;
        auto stream = TString::MIMEDeCode(TString::MIMEEncode(bytes.data(), static_cast<int>(size)), discard);
        std::vector<uint8_t> decoded = stream->Bytes();
        // The step the decoder leaves to its caller: without cutting the padding bytes, 254 bytes
        // would come back as 255.
        decoded.resize(decoded.size() - discard);
        EXPECT_EQ(decoded, std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
    }
}

// ---------------------------------------------------------------------------------------------
// Lists and tokens.

TEST(StringCL, TokensAndLists)
{
    String rest = L"10;20;30";
    // The token and its separator are cut from the text passed in, so repeated calls walk through
    // the list. The last token has no separator and leaves the text empty.
    EXPECT_EQ(TString::ResolveNextToken(rest, L';'), L"10");
    EXPECT_EQ(rest, L"20;30");
    EXPECT_EQ(TString::ResolveNextToken(rest, L';'), L"20");
    EXPECT_EQ(TString::ResolveNextToken(rest, L';'), L"30");
    EXPECT_EQ(rest, L"");

    // An empty text has no elements at all, whereas a separator at the end stands for one more
    // empty element, so "a," gives two.
    EXPECT_EQ(TString::Explode(L"", L','), ShortStringArray{});
    EXPECT_EQ(TString::Explode(L"a,", L','), (ShortStringArray{L"a", L""}));
    EXPECT_EQ(TString::Explode(L",b,,c", L','), (ShortStringArray{L"", L"b", L"", L"c"}));
    EXPECT_EQ(TString::Implode({L"a", L"", L"c"}, L'|'), L"a||c");
    EXPECT_EQ(TString::Implode({}, L'|'), L"");
    EXPECT_EQ(TString::ArrayToCSV({L"1", L"2"}, L"[", L"]", L", "), L"[1], [2]");
    EXPECT_EQ(TString::ArrayToCSV({}, L"[", L"]", L", "), L"");
    EXPECT_EQ(TString::StringArrayElementMaxLength({L"ab", L"abcd", L""}), 4);
    EXPECT_EQ(TString::StringArrayElementMaxLength({}), 0);
    // The joining text is placed only between two parts, so an empty first part adds none.
    EXPECT_EQ(TString::ConcatWithWildcard(L"", L"b", L"%"), L"b");
    EXPECT_EQ(TString::ConcatWithWildcard(L"a", L"b", L"%"), L"a%b");
    // The entry is searched for with separators around it and without regard to case. ",DK,"
    // begins at position 4, counted from 1, while "D" is only part of an entry and gives 0. An
    // empty list gives -1, the value passed as third argument.
    EXPECT_EQ(TString::PosCSV(L"dk", L",SE,DK,", -1, L","), 4);
    EXPECT_EQ(TString::PosCSV(L"D", L",SE,DK,", -1, L","), 0);
    EXPECT_EQ(TString::PosCSV(L"DK", L"", -1, L","), -1);
}

TEST(StringCL, Tags)
{
    // Blanks around the tag name and around the text are trimmed before they are joined.
    EXPECT_EQ(TString::TagAdd(L" name ", L" Anna "), L"<name>Anna</name>");
    struct Case {
        const wchar_t* Tagged;
        bool Found;
        const wchar_t* Text;
    } cases[] = {
        {L"<a>1</a><name>Anna</name>", true, L"Anna"},
        {L"<name>Anna", true, L""},
        {L"</name><name>Anna</name>", true, L"Anna"},
        {L"<other>x</other>", false, L""},
    };
    // A start tag without its end tag counts as found but gives an empty text, and an end tag
    // before the start tag is passed over. When the tag is missing, the old content of the text is
    // cleared as well.
    for (const Case& c : cases) {
        String text = L"left over";
        EXPECT_EQ(TString::TaggedToString(L" name ", c.Tagged, text), c.Found) << c.Tagged;
        EXPECT_EQ(text, c.Text) << c.Tagged;
    }
}

// ---------------------------------------------------------------------------------------------
// Typed dates and times.

String Formatted(int year, int month, int day, const String& format)
{
    // Expected dates are put through the formatter rather than written out, because DateFormat()
    // follows the locale settings of the machine.
    return FormatDateTime(format, EncodeDate(year, month, day), FormatSettings);
}

TEST(StringCL, QualifyDateReadsDayMonthAndYearWindows)
{
    // The system date supplies what was not typed: "7" becomes the 7th of March 2011 and "0704"
    // the 7th of April in the same year.
    const TDateTime march15 = EncodeDate(2011, 3, 15);
    const String iso = L"yyyy-mm-dd";
    // The number of digits decides the reading: one or two are a day, four day and month, six add
    // a short year. Eight digits are tried in both orders, so 20110407 and 07042011 mean the same
    // date. What cannot be read, or does not exist in its month, gives an empty text.
    struct Case {
        const wchar_t* Typed;
        TDateTime System;
        String Expected;
    } cases[] = {
        {L"7", march15, L"2011-03-07"},
        {L" 07 ", march15, L"2011-03-07"},
        {L"0704", march15, L"2011-04-07"},
        {L"070411", march15, L"2011-04-07"},
        {L"20110407", march15, L"2011-04-07"},
        {L"07042011", march15, L"2011-04-07"},
        {L"07-04-2011", march15, L"2011-04-07"},
        {L"2011-04-07", march15, L"2011-04-07"},
        {L"32", march15, L""},
        {L"0", march15, L""},
        {L"31", EncodeDate(2011, 2, 10), L""},  // a day the month does not have
        {L"3002", march15, L""},
        {L"310411", march15, L""},
        {L"0704x1", march15, L""},  // a year that is no number
        {L"07041x", march15, L""},
        {L"x7", march15, L""},
        {L"123", march15, L""},
        {L"", march15, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(TString::QualifyDate(c.System, c.Typed, iso), c.Expected) << c.Typed;

    // An empty format stands for the usual DateFormat().
    EXPECT_EQ(TString::QualifyDate(march15, L"0704", L""), Formatted(2011, 4, 7, DateFormat()));
    EXPECT_EQ(TString::QualifyDate(march15, L"0704", DateFormatYYYYMMDD), L"20110407");
}

TEST(StringCL, QualifyTimeGivesHoursAndMinutes)
{
    // Results carry the separator of the locale, so it is looked up here and not assumed.
    const String sep(1, DateTimeFormatSettings().TimeSeparator);
    const String nineThirty = L"09" + sep + L"30";
    // One or two digits are hours, and with three the first alone is the hour, so "930" is half
    // past nine. Point, comma and colon are all accepted between the parts. Seconds are read and
    // then dropped. Hour 24 and minute 60 are out of range.
    struct Case {
        const wchar_t* Typed;
        String Expected;
    } cases[] = {
        {L"9", L"09" + sep + L"00"},
        {L"23", L"23" + sep + L"00"},
        {L"24", L""},
        {L"930", nineThirty},
        {L"0930", nineThirty},
        {L"9.30", nineThirty},
        {L"9,30", nineThirty},
        {L"9:30", nineThirty},
        {L"09:30", nineThirty},
        {L"093015", nineThirty},
        {L"09:30:15", nineThirty},
        {L"2360", L""},
        {L"", L""},
        {L"1234567", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(TString::QualifyTime(c.Typed), c.Expected) << c.Typed;

    EXPECT_DOUBLE_EQ(TString::ToTime(L"930"), EncodeTime(9, 30, 0, 0));
    EXPECT_DOUBLE_EQ(TString::ToTime(L"0"), 0.0);
    // Failure is -1 because 0.0 is a real answer here, midnight, as "0" shows.
    EXPECT_EQ(TString::ToTime(L""), -1);
    EXPECT_EQ(TString::ToTime(L"25"), -1);
}

TEST(StringCL, QualifyYearWindow)
{
    // The window turns at 50: 1 to 50 become 2001 to 2050, and 51 to 99 become 1951 to 1999. Four
    // digits are taken as they are; zero, negative numbers and lengths of three or five digits are
    // refused.
    struct Case {
        const wchar_t* Typed;
        const wchar_t* Expected;
    } cases[] = {
        {L"1", L"2001"}, {L"50", L"2050"}, {L"51", L"1951"}, {L"99", L"1999"}, {L"2011", L"2011"},
        {L"0", L""},     {L"-5", L""},     {L"100", L""},    {L"10000", L""},  {L"x", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(TString::QualifyYear(c.Typed), c.Expected) << c.Typed;
}

TEST(StringCL, DateAndTimeTogether)
{
    const String sep(1, DateTimeFormatSettings().TimeSeparator);
    // More than one blank may part date and time, and each half is read by its own rules. Without
    // a time the result is the date alone.
    EXPECT_EQ(TString::QualifyDateTime(L"20110407  930"), Formatted(2011, 4, 7, DateFormat()) + L" 09" + sep + L"30");
    EXPECT_EQ(TString::QualifyDateTime(L"20110407"), Formatted(2011, 4, 7, DateFormat()));
    EXPECT_EQ(TString::QualifyDateTime(L""), L"");

    EXPECT_DOUBLE_EQ(TString::ToDateTime(L"20110407 0930"), EncodeDate(2011, 4, 7) + EncodeTime(9, 30, 0, 0));
    EXPECT_DOUBLE_EQ(TString::ToDateTime(L"07042011"), EncodeDate(2011, 4, 7));
    // Here the answer for unreadable text is 0, unlike the -1 of ToTime.
    EXPECT_EQ(TString::ToDateTime(L""), 0);
    EXPECT_EQ(TString::ToDateTime(L"32"), 0);
    EXPECT_EQ(TString::ToDateTime(L"not a date"), 0);
}

TEST(StringCL, ReadersLeaveEveryFormatSettingAsItWas)
{
    // Copies by value, as a reference would show the changed settings on both sides of the
    // comparison.
    const TFormatSettings danish = DateTimeFormatSettings();
    const TFormatSettings process = FormatSettings;
    const String dateTimeFormat = DateTimeFormat();
    // Covers different shapes of input, readable or not as time or date, since a reader that
    // switched settings for a while could miss putting them back on one path only.
    for (const wchar_t* typed : {L"930", L"0930", L"093015", L"09.30.15", L"09.30", L"7", L"07.04.11", L"20110407"}) {
        TString::QualifyTime(typed);
        TString::QualifyDate(EncodeDate(2011, 3, 15), typed, L"");
        TString::ToDateTime(typed);
    }
    auto expectUnchanged = [](const TFormatSettings& now, const TFormatSettings& before) {
        EXPECT_EQ(now.ShortDateFormat, before.ShortDateFormat);
        EXPECT_EQ(now.ShortTimeFormat, before.ShortTimeFormat);
        EXPECT_EQ(now.LongTimeFormat, before.LongTimeFormat);
        EXPECT_EQ(now.DateSeparator, before.DateSeparator);
        EXPECT_EQ(now.TimeSeparator, before.TimeSeparator);
    };
    expectUnchanged(DateTimeFormatSettings(), danish);
    expectUnchanged(FormatSettings, process);
    EXPECT_EQ(DateTimeFormat(), dateTimeFormat);
}

// ---------------------------------------------------------------------------------------------
// Amounts, prices, variants and token search.

// Process-wide settings of a known shape for the length of a test.
class EnglishNumbers {
public:
    // The settings are saved in the initialiser, before the body changes them.
    EnglishNumbers() : FSaved(FormatSettings)
    {
        FormatSettings.DecimalSeparator = L'.';
        FormatSettings.ThousandSeparator = L',';
    }
    // Runs however the test is left, so later tests find the process-wide settings as they were.
    ~EnglishNumbers() { FormatSettings = FSaved; }

private:
    TFormatSettings FSaved;
};

TEST(StringCL, AmountsAreReadWithTheSystemsThenTheDanishSeparators)
{
    // The cases rely on Danish separators being the English ones swapped; on a machine set up
    // otherwise the test stops here.
    ASSERT_EQ(DateTimeFormatSettings().DecimalSeparator, L',');
    ASSERT_EQ(DateTimeFormatSettings().ThousandSeparator, L'.');
    EnglishNumbers english;
    // A Currency is stored in ten-thousandths, so 12345000 in the table means 1234.5. The fallback
    // of -99 is a value that none of the texts contains.
    const Currency fallback = Currency::FromScaled(-10000 * 99);
    // The separators of the process are tried first, and grouping has to be in threes: "12,5" is
    // therefore no English number and is read the Danish way as 12.5. "1.234,50" likewise gives
    // 1234.5. Currency signs and blanks around the number are ignored, while a minus inside it
    // makes the text unreadable.
    struct Case {
        const wchar_t* Text;
        Currency Expected;
    } cases[] = {
        {L"", fallback},
        {L"1234.5", Currency::FromScaled(12345000)},
        {L"1,234.50", Currency::FromScaled(12345000)},
        {L"$ 1,234.50", Currency::FromScaled(12345000)},
        {L"-7", Currency(-7)},
        {L"1.234,50", Currency::FromScaled(12345000)},  // grouping dot is not a decimal point
        {L"kr. 1.234,50", Currency::FromScaled(12345000)},
        {L"12,5", Currency::FromScaled(125000)},
        {L"1,23", Currency::FromScaled(12300)},
        {L"1.234.567", Currency(1234567)},
        {L"1.2.3", fallback},
        {L"1-2", fallback},
        {L"abc", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(TString::ToCurrDef(c.Text, fallback), c.Expected) << c.Text;
    EXPECT_EQ(TString::ToCurr(L"x"), Currency());
}

TEST(StringCL, PricesUseTheSystemsSeparators)
{
    EnglishNumbers english;
    EXPECT_EQ(TString::FormatPrice(2, Currency::FromScaled(12345000)), L"1,234.50");
    // Without decimals 1234.5 is rounded up to 1,235 and not cut.
    EXPECT_EQ(TString::FormatPrice(0, Currency::FromScaled(12345000)), L"1,235");
    EXPECT_EQ(TString::FormatPrice(3, Currency(-1234567)), L"-1,234,567.000");
    EXPECT_EQ(TString::FormatPrice(0, Currency()), L"0");
}

TEST(StringCL, VariantsAndTokenSearch)
{
    // The default replaces null only; other values are converted to text.
    EXPECT_EQ(TString::VarToStrDef(Null(), L"none"), L"none");
    EXPECT_EQ(TString::VarToStrDef(Variant(5), L"none"), L"5");
    EXPECT_EQ(TString::VarToStrDef(Variant(L"x"), L"none"), L"x");

    // The counts tell how many of these entries take part, so a start count of 1 uses the comma
    // alone.
    const Variant starts = VarArrayOf({L",", L"x"});
    const Variant ends = VarArrayOf({L";", L","});
    // The text must stand between one of the start and one of the end values, and the position,
    // counted from 1, is that of the start value. In "x1;y,1;" the text 1 follows x at 1 and a
    // comma at 5. The smallest position, 1, is the answer, unless Break is set: then the comma,
    // first in the list, ends the search with 5. Counts of 0 make it a plain search.
    struct Case {
        const wchar_t* Sub;
        const wchar_t* Str;
        int StartCount, EndCount;
        Variant Starts, Ends;
        bool Break;
        int Expected;
    } cases[] = {
        {L"10", L"a,10;b,20;", 2, 1, starts, ends, false, 2}, {L"10", L"a,10,b,20;", 2, 1, starts, ends, false, 0},
        {L"10", L"a,10,b,20;", 2, 2, starts, ends, false, 2}, {L"10", L"a;10;", 0, 0, Null(), Null(), false, 3},
        {L"1", L"y,1;x1;", 2, 1, starts, ends, false, 2},     {L"1", L"x1;y,1;", 2, 1, starts, ends, false, 1},
        {L"1", L"x1;y,1;", 2, 1, starts, ends, true, 5},  // the first start value found wins
        {L"1", L"x1;y,1;", 1, 1, starts, ends, false, 5},     {L"1", L"x1;", 2, 1, Variant(L"x"), ends, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::PosToken(c.Sub, c.Str, c.StartCount, c.EndCount, c.Starts, c.Ends, c.Break), c.Expected)
            << c.Str;
}

}  // namespace
