#pragma once
// How the server compares text: case ignored (ASCII and Latin-1 letters) and
// trailing blanks ignored, as SQL Server's default collation does. Also T-SQL LIKE.
#include <string>
#include <string_view>

#include "Value.h"  // IsValidUtf8

namespace engine {

// Negative, zero or positive, like strcmp, under the server's text rules.
int CompareText(std::string_view a, std::string_view b);
std::string FoldCase(std::string_view s);  // lower case for comparison
std::string UpperText(std::string_view s);
std::string LowerText(std::string_view s);
size_t CharCount(std::string_view s);  // UTF-8 characters
// Byte offset of the n-th (0-based) character, or s.size().
size_t CharOffset(std::string_view s, size_t n);
char32_t FirstChar(std::string_view s);  // the first UTF-8 character's code point (0 for none)
// T-SQL LIKE: %, _, [abc], [a-f], [^abc]; escape character optional (0 for none). Blanks at the
// end of the value are ignored (those of the pattern count), unless valueBlanksCount.
bool LikeMatch(std::string_view value, std::string_view pattern, char32_t escape = 0, bool valueBlanksCount = false);

}  // namespace engine
