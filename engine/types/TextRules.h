#pragma once
// How the server compares text: its collation Danish_Norwegian_CI_AS (Danish order, case
// ignored, accents counted, trailing blanks ignored), T-SQL LIKE, and case of letters.
#include <string>
#include <string_view>

#include "Value.h"  // IsValidUtf8

namespace engine {

// Negative, zero or positive, like strcmp, under the server's collation.
int CompareText(std::string_view a, std::string_view b);
// As CompareText, but letters alike that differ in case differ, the small letter first (a
// case-sensitive collation's order).
int CompareTextCaseSensitive(std::string_view a, std::string_view b);
// The collation a column declares: the server's (case-insensitive), a case-sensitive one, or
// one this server cannot keep (448).
enum class ColumnCollation { Server, CaseSensitive, Unknown };
ColumnCollation CollationOfName(const std::string& name);
// The collations a column or COLLATE clause may name, each by its place in the server's list: 0
// is the server's own (also database_default), -1 a name that is none of them. Two texts of
// different numbers have different collations, whatever their rules of comparing.
int CollationNumber(const std::string& name);
const char* CollationNameOf(int number);
// Bytes that compare (as unsigned bytes) as their texts compare: equal keys for equal texts.
std::string SortKey(std::string_view s);
// The version of the collation's order. Indexes made under another version must be made again.
constexpr int kCollationVersion = 1;
constexpr const char* kCollationName = "Danish_Norwegian_CI_AS";
// Equal but for the case of letters and trailing blanks (words of the language, not data).
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);
std::string FoldCase(std::string_view s);  // lower case for comparison
std::string UpperText(std::string_view s);
std::string LowerText(std::string_view s);
// ASCII letters only, for the words of the language (keywords, options, names of types and
// functions), not for data.
bool EqualsNoCase(const std::string& a, const char* b);
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string ToUpperAscii(std::string s);
std::string ToLowerAscii(std::string s);
// UTF-16 units of a UTF-8 text; a byte that begins no whole character counts as one (as
// CharOffset steps).
size_t CharCount(std::string_view s);
// Byte offset of the n-th (0-based) character, or s.size().
size_t CharOffset(std::string_view s, size_t n);
char32_t FirstChar(std::string_view s);  // the first UTF-8 character's code point (0 for none)
// The length of the well-formed UTF-8 character at s[k] (its code point in cp), 0 where the
// bytes there are not one.
size_t Utf8CharAt(std::string_view s, size_t k, char32_t& cp);
void AppendUtf8(char32_t c, std::string& out);
// T-SQL LIKE: %, _, [abc], [a-f], [^abc]; escape character optional (0 for none). Blanks at the
// end of the value are ignored (those of the pattern count), unless valueBlanksCount. Case
// sensitive, a letter matches only its own case, and a range holds the letters a case-sensitive
// collation orders between its ends (the small letter first: [a-c] holds A and B, not C).
bool LikeMatch(std::string_view value, std::string_view pattern, char32_t escape = 0, bool valueBlanksCount = false,
               bool caseSensitive = false);
// PATINDEX: the position (from 1) of the first character where the pattern matches, a leading
// '%' letting it begin anywhere (blanks at the end count); 0 for no match. One pass of LIKE's
// matcher, so as quick as LIKE.
size_t LikeFind(std::string_view value, std::string_view pattern, bool caseSensitive = false);
// The text with each Latin letter followed by one combining mark (U+0300..U+036F) written as the
// one character of the collation's tables that it stands for ("e" + U+0301 as "é"), as a
// Windows collation takes the two spellings for the same text. Everything else stays as it is.
std::string ComposeLatinLetters(std::string_view s);

}  // namespace engine
