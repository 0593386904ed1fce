/*
 * Writes texts as UTF-16LE behind a count of 16-bit units, cutting them to 255 or 65535 units so
 * that count and bytes agree.
 */
#include "Wire.h"

namespace tds {

void Writer::BVarChar(std::string_view utf8)
{
    std::string units = engine::Utf16LeBytes(utf8);
    if (units.size() > 255 * 2) units.resize(255 * 2);
    U8(static_cast<uint8_t>(units.size() / 2));
    Bytes(units);
}

void Writer::UsVarChar(std::string_view utf8)
{
    std::string units = engine::Utf16LeBytes(utf8);
    if (units.size() > 65535 * 2) units.resize(65535 * 2);
    U16(static_cast<uint16_t>(units.size() / 2));
    Bytes(units);
}

}  // namespace tds
