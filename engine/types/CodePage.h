#pragma once
// What char, varchar and text hold: the characters of code page 1252 (the default collations'
// code page), kept as UTF-8. Every write or conversion to those types maps its text here, as
// SQL Server converts to the column's code page; nchar, nvarchar and ntext hold all of Unicode.
#include <string>
#include <string_view>

#include "TextCodes.h"

namespace engine {

// The text with each character outside code page 1252 replaced as Windows converts to that code
// page: by its best fit ("Ā" -> "A", "ł" -> "l") or '?'; a character beyond the BMP is two
// UTF-16 units and becomes "??". Bytes that are not UTF-8 stay as they are. Text without a byte
// of 0x80 or above is handed back untouched.
std::string ToCodePage1252(std::string utf8);

// The character that a byte of code page 1252 stands for (CHAR(n)); and the byte of a character
// of the code page, -1 for one outside it (ASCII(c)).
char32_t CodePage1252Char(unsigned char byte);
int CodePage1252Byte(char32_t c);
// CodePage1252Text and Utf16LeText (a binary value converted to varchar or nvarchar), and the
// bytes of a text in either encoding, are in TextCodes.h, which clients of the server share.

}  // namespace engine
