/*
 * Checks the two output modes of TTextToHTML and the reuse of one encoder. Text goes in through
 * SetTextToEncode, Encode does the conversion, and HTMLCode then returns the result, so the calls
 * must come in that order.
 */
#include "TextToHTML.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

String Encoded(const String& text, bool useCharCodes)
{
    TTextToHTML encoder(nullptr);
    encoder.SetUseCharCodes(useCharCodes);
    encoder.SetTextToEncode(text);
    encoder.Encode();
    return encoder.HTMLCode();
}

TEST(TextToHTML, EncodesMarkupControlAndSpecialCharacters)
{
    // Only a CR LF pair collapses, into a single CR; a CR or LF on its own becomes a numeric
    // reference. In "\r\r\n" the first CR has no LF after it and gives &#13;, while the remaining
    // pair gives one CR.
    struct Case {
        String Text;
        String Expected;
    } cases[] = {
        {L"", L""},
        {L"plain text", L"plain text"},
        {L"<b>Tom & \"Jerry\"</b>", L"&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;"},
        {L"it's", L"it's"},
        {String(1, wchar_t(167)) + L"12", L"&sect;12"},
        {String{wchar_t(172), wchar_t(173), wchar_t(174), wchar_t(177), wchar_t(182), wchar_t(187)},
         L"&not;&shy;&reg;&plusmn;&para;&raquo;"},
        {L"a\tb", L"a&#9;b"},
        {L"one\r\ntwo\r\nthree", L"one\rtwo\rthree"},
        {L"lone\nfeed", L"lone&#10;feed"},
        {L"lone\rreturn", L"lone&#13;return"},
        {L"\r\r\n", L"&#13;\r"},
        {L"\u00e6\u00f8\u00e5 \u20ac", L"\u00e6\u00f8\u00e5 \u20ac"},
    };
    for (const Case& c : cases) EXPECT_EQ(Encoded(c.Text, false), c.Expected) << c.Text;
}

TEST(TextToHTML, CharCodesGiveOneCompleteReferencePerCharacter)
{
    // With character codes on, CR LF is not collapsed: each half gets its own reference.
    struct Case {
        String Text;
        String Expected;
    } cases[] = {
        {L"AB", L"&#65;&#66;"},
        {L"<\r\n", L"&#60;&#13;&#10;"},
        {L"\U0001F600", L"&#128512;"},  // a surrogate pair is one character
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(Encoded(c.Text, true), c.Expected) << c.Text;
}

TEST(TextToHTML, OneInstanceServesSeveralTextsAndHTMLCodeIsReadOnly)
{
    TComponent owner(nullptr);
    auto* encoder = new TTextToHTML(&owner);  // freed by its owner
    EXPECT_FALSE(encoder->UseCharCodes());
    encoder->SetTextToEncode(L"a<b");
    encoder->Encode();
    EXPECT_EQ(encoder->HTMLCode(), L"a&lt;b");
    encoder->SetHTMLCode(L"changed");
    EXPECT_EQ(encoder->HTMLCode(), L"a&lt;b");
    // The second Encode must replace the earlier result, not append to it.
    encoder->SetTextToEncode(L"x");
    encoder->Encode();
    EXPECT_EQ(encoder->HTMLCode(), L"x");
    EXPECT_EQ(encoder->TextToEncode(), L"x");
}

}  // namespace
