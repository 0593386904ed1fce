#pragma once
// The encodings a value's text takes outside the server. Inside, text is UTF-8; char, varchar and
// text hold the characters of code page 1252, nchar, nvarchar and ntext all of Unicode as UTF-16
// units. A client of the server's protocol sends and reads them as these bytes.
#include <string>
#include <string_view>

namespace engine {

// The text code page 1252's bytes stand for, as UTF-8; and the bytes of a text in that code page,
// each character outside it by its best fit or '?', as Windows converts to the code page.
std::string CodePage1252Text(std::string_view bytes);
std::string CodePage1252Bytes(std::string_view utf8);
// The text UTF-16LE bytes stand for, as UTF-8 (a last odd byte is no unit and goes; a surrogate
// without its pair is U+FFFD); and a UTF-8 text as UTF-16LE bytes.
std::string Utf16LeText(std::string_view bytes);
std::string Utf16LeBytes(std::string_view utf8);

}  // namespace engine
