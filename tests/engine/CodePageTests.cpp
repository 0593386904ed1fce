// What char, varchar and text hold: code page 1252, converted as Windows converts to it.
#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "TextRules.h"

#ifdef _WIN32
#include <windows.h>
#endif

using engine::CodePage1252Byte;
using engine::CodePage1252Char;
using engine::ToCodePage1252;

namespace {

std::string Utf8(char32_t c)
{
    std::string s;
    engine::AppendUtf8(c, s);
    return s;
}

}  // namespace

TEST(EngineCodePage, TextBecomesWhatTheCodePageHolds)
{
    const struct {
        const char* text;
        const char* held;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"", ""},
        {"æøå ÆØÅ ÿ", "æøå ÆØÅ ÿ"},  // Latin-1's letters are the code page's own
        {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"},  // so are those of 0x80..0x9F
        {"Ā試ł€", "A?l€"},
        {"ŁódŹ", "LódZ"},
        {"x😀y", "x??y"},  // beyond the BMP: a '?' for each UTF-16 unit
        {"a\xFF" "Āb", "a\xFF" "Ab"},  // a byte that is not UTF-8 stays, the rest converts
        {"\xE8\xA9", "\xE8\xA9"},  // a character cut short
        {"\xED\xA0\x80Ā", "\xED\xA0\x80" "A"},  // an encoded surrogate is no character
    };
    for (const auto& c : cases) EXPECT_EQ(ToCodePage1252(c.text), c.held) << c.text;
}

TEST(EngineCodePage, EveryByteIsOneCharacterAndBack)
{
    for (int b = 0; b < 256; ++b) {
        char32_t c = CodePage1252Char(static_cast<unsigned char>(b));
        EXPECT_EQ(CodePage1252Byte(c), b) << b;
        EXPECT_EQ(ToCodePage1252(Utf8(c)), Utf8(c)) << b;
    }
    EXPECT_EQ(CodePage1252Char(0x80), U'€');
    EXPECT_EQ(CodePage1252Byte(U'Ā'), -1);  // written as 'A', but no byte of its own
    EXPECT_EQ(CodePage1252Byte(U'試'), -1);
}

#ifdef _WIN32
// The table is Windows' conversion: each character of the BMP converts as WideCharToMultiByte
// with code page 1252 and the default character '?' converts it.
TEST(EngineCodePage, AgreesWithWindowsForEveryBmpCharacter)
{
    int differing = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        wchar_t wide = static_cast<wchar_t>(c), back = 0;
        char bytes[4] = {};
        ASSERT_EQ(WideCharToMultiByte(1252, 0, &wide, 1, bytes, sizeof bytes, "?", nullptr), 1) << static_cast<unsigned>(c);
        ASSERT_EQ(MultiByteToWideChar(1252, 0, bytes, 1, &back, 1), 1) << static_cast<unsigned>(c);
        std::string held = ToCodePage1252(Utf8(c));
        if (held != Utf8(back) && ++differing <= 20)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " becomes U+"
                          << static_cast<unsigned>(back) << " on Windows";
    }
    EXPECT_EQ(differing, 0);
    for (int b = 0; b < 256; ++b) {
        char byte = static_cast<char>(b);
        wchar_t wide = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &wide, 1), 1);
        EXPECT_EQ(CodePage1252Char(static_cast<unsigned char>(b)), static_cast<char32_t>(wide)) << b;
    }
    // A pair beyond the BMP: each half is the default character.
    const wchar_t pair[] = {0xD83D, 0xDE00};
    char bytes[8] = {};
    ASSERT_EQ(WideCharToMultiByte(1252, 0, pair, 2, bytes, sizeof bytes, "?", nullptr), 2);
    EXPECT_EQ(ToCodePage1252("\xF0\x9F\x98\x80"), std::string(bytes, 2));
}
#endif
