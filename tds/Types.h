#pragma once
// SQL Server's types on the wire: the TYPE_INFO that describes a column or parameter and the
// values of each type, made from and read into the engine's values (Value.h).
#include <cstdint>
#include <string>

#include "Protocol.h"
#include "Value.h"
#include "Wire.h"

namespace tds {

struct TypeInfo {
    TypeCode code = TypeCode::Null;
    uint32_t maxLength = 0;  // bytes; 0xFFFF for a (max) type sent in chunks
    uint8_t precision = 0;
    uint8_t scale = 0;
    bool Plp() const;           // varchar(max), nvarchar(max), varbinary(max): chunked values
    bool LongText() const;      // text, ntext, image: text pointers in rows
    bool HasCollation() const;  // the character types
};

// How a column of the engine's type goes on the wire to a client of tdsVersion.
TypeInfo TypeFor(const engine::SqlType& type, uint32_t tdsVersion);
// The engine's type of a wire type (what a parameter is declared as).
engine::SqlType SqlTypeOf(const TypeInfo& type);

void WriteTypeInfo(Writer& w, const TypeInfo& type);
// A value as a row or RETURNVALUE carries it; the engine's value is first converted to the type.
void WriteValue(Writer& w, const TypeInfo& type, const engine::Value& value);

TypeInfo ReadTypeInfo(Reader& r);
// inRow: a row's text, ntext and image values carry a text pointer; a parameter's do not.
engine::Value ReadValue(Reader& r, const TypeInfo& type, bool inRow);

// Decimal values travel as a sign and a scaled magnitude; the text is the exact number
// ("-12.50"), from a real rounded to the scale or from a text as it stands.
std::string DecimalText(const engine::Value& value, int scale);

}  // namespace tds
