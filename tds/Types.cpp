#include "Types.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tds {

using engine::SqlType;
using engine::TypeId;
using engine::Value;

namespace {

constexpr uint32_t kPlpLength = 0xFFFF;
constexpr uint64_t kPlpNull = ~uint64_t{0};
using Int128 = __int128;

int DecimalBytes(int precision) { return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17; }

bool IsCharCode(TypeCode c)
{
    return c == TypeCode::BigChar || c == TypeCode::BigVarChar || c == TypeCode::Text;
}
bool IsNCharCode(TypeCode c)
{
    return c == TypeCode::NChar || c == TypeCode::NVarChar || c == TypeCode::NText;
}
bool IsUshortLen(TypeCode c)
{
    switch (c) {
    case TypeCode::BigVarBinary: case TypeCode::BigVarChar: case TypeCode::BigBinary:
    case TypeCode::BigChar: case TypeCode::NVarChar: case TypeCode::NChar:
        return true;
    default:
        return false;
    }
}
// Types of a fixed length without a length byte.
int FixedLength(TypeCode c)
{
    switch (c) {
    case TypeCode::Null: return 0;
    case TypeCode::Int1: case TypeCode::Bit: return 1;
    case TypeCode::Int2: return 2;
    case TypeCode::Int4: case TypeCode::DateTime4: case TypeCode::Flt4: case TypeCode::Money4: return 4;
    case TypeCode::Money: case TypeCode::DateTime: case TypeCode::Flt8: case TypeCode::Int8: return 8;
    default: return -1;
    }
}

// Days from 1900-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25567;  // from 1970-01-01, then 25567 days more from 1900-01-01
}

engine::DateTimeParts CivilFromDays(int64_t days1900)
{
    int64_t z = days1900 - 25567 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    engine::DateTimeParts p;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2));
    return p;
}

engine::DateTimeParts PartsOf(const Value& v)
{
    if (auto p = engine::ParseDateTimeText(v.AsText())) return *p;
    return {};
}

void WriteLe(Writer& w, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i) w.U8(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t ReadLe(std::string_view b)
{
    uint64_t v = 0;
    for (size_t i = b.size(); i-- > 0;) v = (v << 8) | static_cast<uint8_t>(b[i]);
    return v;
}

// The value's bytes as the type carries them (texts converted, numbers little-endian).
std::string Payload(const TypeInfo& t, const Value& v)
{
    Writer w;
    switch (t.code) {
    case TypeCode::IntN: case TypeCode::Int1: case TypeCode::Int2: case TypeCode::Int4: case TypeCode::Int8:
        WriteLe(w, static_cast<uint64_t>(v.AsInt()), t.code == TypeCode::IntN ? static_cast<int>(t.maxLength) : FixedLength(t.code));
        break;
    case TypeCode::BitN: case TypeCode::Bit:
        w.U8(v.AsInt() != 0 || (v.kind == Value::Kind::Real && v.real != 0) ? 1 : 0);
        break;
    case TypeCode::FltN: case TypeCode::Flt8: case TypeCode::Flt4:
        if (t.maxLength == 4 || t.code == TypeCode::Flt4) {
            const float f = static_cast<float>(v.AsDouble());
            uint32_t bits;
            std::memcpy(&bits, &f, 4);
            w.U32(bits);
        } else {
            const double d = v.AsDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, 8);
            w.U64(bits);
        }
        break;
    case TypeCode::MoneyN: case TypeCode::Money: case TypeCode::Money4: {
        // The amount's own digits (a text of every digit, as the engine gives money), in ten-thousandths.
        const std::string text = DecimalText(v, 4);
        uint64_t magnitude = 0;
        for (char c : text)
            if (c >= '0' && c <= '9') magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        const auto units = static_cast<int64_t>(text[0] == '-' ? 0 - magnitude : magnitude);
        if (t.maxLength == 4 || t.code == TypeCode::Money4) {
            w.U32(static_cast<uint32_t>(static_cast<int32_t>(units)));
        } else {
            w.U32(static_cast<uint32_t>(static_cast<uint64_t>(units) >> 32));
            w.U32(static_cast<uint32_t>(static_cast<uint64_t>(units) & 0xFFFFFFFF));
        }
        break;
    }
    case TypeCode::DecimalN: case TypeCode::NumericN: {
        const std::string text = DecimalText(v, t.scale);
        Int128 magnitude = 0;
        for (char c : text)
            if (c >= '0' && c <= '9') magnitude = magnitude * 10 + (c - '0');
        w.U8(text[0] == '-' ? 0 : 1);
        const int bytes = DecimalBytes(t.precision) - 1;
        for (int i = 0; i < bytes; ++i) w.U8(static_cast<uint8_t>(static_cast<unsigned __int128>(magnitude) >> (8 * i)));
        break;
    }
    case TypeCode::DateTimeN: case TypeCode::DateTime: case TypeCode::DateTime4: {
        const engine::DateTimeParts p = PartsOf(v);
        int64_t days = DaysFromCivil(p.year, p.month, p.day);
        const int64_t ms = ((p.hour * 60LL + p.minute) * 60 + p.second) * 1000 + p.millisecond;
        if (t.maxLength == 4 || t.code == TypeCode::DateTime4) {
            w.U16(static_cast<uint16_t>(days));
            w.U16(static_cast<uint16_t>(ms / 60000));
        } else {
            int64_t ticks = (ms * 3 + 5) / 10;  // 1/300 s
            if (ticks >= 300LL * 86400) {
                ticks -= 300LL * 86400;
                ++days;
            }
            w.U32(static_cast<uint32_t>(static_cast<int32_t>(days)));
            w.U32(static_cast<uint32_t>(ticks));
        }
        break;
    }
    case TypeCode::Guid: {
        std::string hex;
        for (char c : v.AsText())
            if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
        hex.resize(32, '0');
        std::string raw;
        for (size_t i = 0; i < 32; i += 2) raw += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        // The first three groups are little-endian numbers, the rest bytes in order.
        std::swap(raw[0], raw[3]);
        std::swap(raw[1], raw[2]);
        std::swap(raw[4], raw[5]);
        std::swap(raw[6], raw[7]);
        w.Bytes(raw);
        break;
    }
    case TypeCode::BigChar: case TypeCode::BigVarChar: case TypeCode::Text:
        w.Bytes(engine::CodePage1252Bytes(v.AsText()));
        break;
    case TypeCode::NChar: case TypeCode::NVarChar: case TypeCode::NText:
        w.Bytes(engine::Utf16LeBytes(v.AsText()));
        break;
    default:  // binary types
        w.Bytes(v.bytes.empty() && v.kind != Value::Kind::Blob ? v.AsText() : v.bytes);
        break;
    }
    return std::move(w.Data());
}

TypeInfo Sized(TypeCode code, uint32_t length)
{
    TypeInfo t;
    t.code = code;
    t.maxLength = length;
    return t;
}

}  // namespace

bool TypeInfo::Plp() const { return IsUshortLen(code) && maxLength == kPlpLength; }
bool TypeInfo::LongText() const
{
    return code == TypeCode::Text || code == TypeCode::NText || code == TypeCode::Image;
}
bool TypeInfo::HasCollation() const { return IsCharCode(code) || IsNCharCode(code); }

std::string DecimalText(const Value& v, int scale)
{
    std::string text;
    if (v.kind == Value::Kind::Text) {
        text = v.bytes;
    } else if (v.kind == Value::Kind::Integer) {
        text = std::to_string(v.integer);
    } else {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", scale, v.AsDouble());
        text = buf;
    }
    // To exactly `scale` decimals: cut a longer fraction (texts come at the column's scale), pad a shorter.
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative || (!text.empty() && text[0] == '+') ? text.substr(1) : text;
    const size_t dot = digits.find('.');
    std::string whole = dot == std::string::npos ? digits : digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    fraction.resize(static_cast<size_t>(scale), '0');
    if (whole.empty()) whole = "0";
    bool zero = true;
    for (char c : whole + fraction)
        if (c != '0') zero = false;
    return (negative && !zero ? "-" : "") + whole + (scale > 0 ? "." + fraction : "");
}

TypeInfo TypeFor(const SqlType& type, uint32_t tdsVersion)
{
    const bool plp = tdsVersion >= kTds72;
    TypeInfo t;
    auto text = [&](TypeCode fixed, TypeCode var, TypeCode longCode, uint32_t unit, uint32_t limit) {
        const bool isMax = type.size < 0 || static_cast<uint32_t>(type.size) * unit > limit;
        if (isMax && type.id != TypeId::Text && type.id != TypeId::NText && plp) {
            t.code = var;
            t.maxLength = kPlpLength;
        } else if (isMax) {
            t.code = longCode;
            t.maxLength = 0x7FFFFFFF;
        } else {
            t.code = fixed == TypeCode::Null ? var : fixed;
            t.maxLength = static_cast<uint32_t>(type.size < 1 ? 1 : type.size) * unit;
        }
    };
    switch (type.id) {
    case TypeId::Bit: t = Sized(TypeCode::BitN, 1); break;
    case TypeId::TinyInt: t = Sized(TypeCode::IntN, 1); break;
    case TypeId::SmallInt: t = Sized(TypeCode::IntN, 2); break;
    case TypeId::Int: t = Sized(TypeCode::IntN, 4); break;
    case TypeId::BigInt: t = Sized(TypeCode::IntN, 8); break;
    case TypeId::Decimal:
    case TypeId::Numeric: {
        const int precision = type.precision > 0 && type.precision <= 38 ? type.precision : 18;
        t.code = type.id == TypeId::Decimal ? TypeCode::DecimalN : TypeCode::NumericN;
        t.maxLength = static_cast<uint32_t>(DecimalBytes(precision));
        t.precision = static_cast<uint8_t>(precision);
        t.scale = static_cast<uint8_t>(type.scale >= 0 && type.scale <= precision ? type.scale : 0);
        break;
    }
    case TypeId::Money: t = Sized(TypeCode::MoneyN, 8); break;
    case TypeId::SmallMoney: t = Sized(TypeCode::MoneyN, 4); break;
    case TypeId::Float: t = Sized(TypeCode::FltN, 8); break;
    case TypeId::Real: t = Sized(TypeCode::FltN, 4); break;
    case TypeId::DateTime: t = Sized(TypeCode::DateTimeN, 8); break;
    case TypeId::SmallDateTime: t = Sized(TypeCode::DateTimeN, 4); break;
    case TypeId::Char: text(TypeCode::BigChar, TypeCode::BigVarChar, TypeCode::Text, 1, 8000); break;
    case TypeId::VarChar: text(TypeCode::Null, TypeCode::BigVarChar, TypeCode::Text, 1, 8000); break;
    case TypeId::Text: text(TypeCode::Null, TypeCode::BigVarChar, TypeCode::Text, 1, 8000); break;
    case TypeId::NChar: text(TypeCode::NChar, TypeCode::NVarChar, TypeCode::NText, 2, 8000); break;
    case TypeId::NVarChar: text(TypeCode::Null, TypeCode::NVarChar, TypeCode::NText, 2, 8000); break;
    case TypeId::NText: text(TypeCode::Null, TypeCode::NVarChar, TypeCode::NText, 2, 8000); break;
    case TypeId::Binary: text(TypeCode::BigBinary, TypeCode::BigVarBinary, TypeCode::Image, 1, 8000); break;
    case TypeId::VarBinary: text(TypeCode::Null, TypeCode::BigVarBinary, TypeCode::Image, 1, 8000); break;
    case TypeId::Image: t = Sized(TypeCode::Image, 0x7FFFFFFF); break;
    case TypeId::UniqueIdentifier: t = Sized(TypeCode::Guid, 16); break;
    case TypeId::Unknown:
        // An expression the engine does not type: a text of any length.
        return TypeFor(SqlType::Of(TypeId::NVarChar, -1), tdsVersion);
    }
    return t;
}

SqlType SqlTypeOf(const TypeInfo& t)
{
    const int len = t.Plp() || t.LongText() ? -1 : static_cast<int>(t.maxLength);
    switch (t.code) {
    case TypeCode::Bit: case TypeCode::BitN: return SqlType::Of(TypeId::Bit);
    case TypeCode::Int1: return SqlType::Of(TypeId::TinyInt);
    case TypeCode::Int2: return SqlType::Of(TypeId::SmallInt);
    case TypeCode::Int4: return SqlType::Of(TypeId::Int);
    case TypeCode::Int8: return SqlType::Of(TypeId::BigInt);
    case TypeCode::IntN:
        return SqlType::Of(t.maxLength == 1 ? TypeId::TinyInt : t.maxLength == 2 ? TypeId::SmallInt
                           : t.maxLength == 8 ? TypeId::BigInt : TypeId::Int);
    case TypeCode::Flt4: return SqlType::Of(TypeId::Real);
    case TypeCode::Flt8: return SqlType::Of(TypeId::Float);
    case TypeCode::FltN: return SqlType::Of(t.maxLength == 4 ? TypeId::Real : TypeId::Float);
    case TypeCode::Money: return SqlType::Of(TypeId::Money);
    case TypeCode::Money4: return SqlType::Of(TypeId::SmallMoney);
    case TypeCode::MoneyN: return SqlType::Of(t.maxLength == 4 ? TypeId::SmallMoney : TypeId::Money);
    case TypeCode::DateTime4: return SqlType::Of(TypeId::SmallDateTime);
    case TypeCode::DateTimeN: if (t.maxLength == 4) return SqlType::Of(TypeId::SmallDateTime); [[fallthrough]];
    case TypeCode::DateTime: case TypeCode::DateN: case TypeCode::DateTime2N: case TypeCode::DateTimeOffsetN:
        return SqlType::Of(TypeId::DateTime);
    case TypeCode::TimeN: return SqlType::Of(TypeId::VarChar, 16);
    case TypeCode::Decimal: case TypeCode::DecimalN: return SqlType::Of(TypeId::Decimal, 0, t.precision, t.scale);
    case TypeCode::Numeric: case TypeCode::NumericN: return SqlType::Of(TypeId::Numeric, 0, t.precision, t.scale);
    case TypeCode::Guid: return SqlType::Of(TypeId::UniqueIdentifier);
    case TypeCode::BigChar: return SqlType::Of(TypeId::Char, len);
    case TypeCode::BigVarChar: return SqlType::Of(TypeId::VarChar, len);
    case TypeCode::Text: return SqlType::Of(TypeId::Text, -1);
    case TypeCode::NChar: return SqlType::Of(TypeId::NChar, len < 0 ? -1 : len / 2);
    case TypeCode::NVarChar: return SqlType::Of(TypeId::NVarChar, len < 0 ? -1 : len / 2);
    case TypeCode::NText: return SqlType::Of(TypeId::NText, -1);
    case TypeCode::BigBinary: return SqlType::Of(TypeId::Binary, len);
    case TypeCode::BigVarBinary: return SqlType::Of(TypeId::VarBinary, len);
    case TypeCode::Image: return SqlType::Of(TypeId::Image, -1);
    case TypeCode::Null: return SqlType::Of(TypeId::Int);
    }
    return SqlType::Of(TypeId::Unknown);
}

void WriteTypeInfo(Writer& w, const TypeInfo& t)
{
    w.U8(static_cast<uint8_t>(t.code));
    if (FixedLength(t.code) >= 0 || t.code == TypeCode::DateN) return;
    if (t.code == TypeCode::TimeN || t.code == TypeCode::DateTime2N || t.code == TypeCode::DateTimeOffsetN) {
        w.U8(t.scale);
        return;
    }
    if (t.LongText()) {
        w.U32(t.maxLength);
    } else if (IsUshortLen(t.code)) {
        w.U16(static_cast<uint16_t>(t.maxLength));
    } else {
        w.U8(static_cast<uint8_t>(t.maxLength));
    }
    if (t.code == TypeCode::DecimalN || t.code == TypeCode::NumericN) {
        w.U8(t.precision);
        w.U8(t.scale);
    }
    if (t.HasCollation()) w.Bytes(std::string_view(reinterpret_cast<const char*>(kCollation), 5));
}

void WriteValue(Writer& w, const TypeInfo& t, const Value& v)
{
    const int fixed = FixedLength(t.code);
    if (v.IsNull()) {
        if (t.LongText()) w.U8(0);  // no text pointer
        else if (t.Plp()) w.U64(kPlpNull);
        else if (IsUshortLen(t.code)) w.U16(0xFFFF);
        else if (fixed < 0) w.U8(0);
        return;
    }
    const std::string data = Payload(t, v);
    if (fixed >= 0) {
        w.Bytes(data);
    } else if (t.LongText()) {
        w.U8(16);
        w.Bytes(std::string(16, '\0'));  // text pointer
        w.Bytes(std::string(8, '\0'));   // time stamp
        w.U32(static_cast<uint32_t>(data.size()));
        w.Bytes(data);
    } else if (t.Plp()) {
        w.U64(data.size());
        if (!data.empty()) {
            w.U32(static_cast<uint32_t>(data.size()));
            w.Bytes(data);
        }
        w.U32(0);
    } else if (IsUshortLen(t.code)) {
        // The value as the engine holds it (a char or binary column's value is already its length).
        const std::string_view cut = std::string_view(data).substr(0, t.maxLength);
        w.U16(static_cast<uint16_t>(cut.size()));
        w.Bytes(cut);
    } else {
        w.U8(static_cast<uint8_t>(data.size()));
        w.Bytes(data);
    }
}

TypeInfo ReadTypeInfo(Reader& r)
{
    TypeInfo t;
    t.code = static_cast<TypeCode>(r.U8());
    const int fixed = FixedLength(t.code);
    if (fixed >= 0) {
        t.maxLength = static_cast<uint32_t>(fixed);
        return t;
    }
    switch (t.code) {
    case TypeCode::DateN: t.maxLength = 3; return t;
    case TypeCode::TimeN: case TypeCode::DateTime2N: case TypeCode::DateTimeOffsetN:
        t.scale = r.U8();
        return t;
    case TypeCode::Text: case TypeCode::NText: case TypeCode::Image:
        t.maxLength = r.U32();
        break;
    case TypeCode::Guid: case TypeCode::IntN: case TypeCode::BitN: case TypeCode::FltN: case TypeCode::MoneyN:
    case TypeCode::DateTimeN: case TypeCode::DecimalN: case TypeCode::NumericN:
    case TypeCode::Decimal: case TypeCode::Numeric:
        t.maxLength = r.U8();
        break;
    default:
        if (!IsUshortLen(t.code)) throw ProtocolError("A value has a type the server does not know.");
        t.maxLength = r.U16();
        break;
    }
    if (t.code == TypeCode::DecimalN || t.code == TypeCode::NumericN || t.code == TypeCode::Decimal ||
        t.code == TypeCode::Numeric) {
        t.precision = r.U8();
        t.scale = r.U8();
    }
    if (t.HasCollation()) r.Take(5);
    return t;
}

namespace {

std::string ReadPlp(Reader& r, bool& isNull)
{
    const uint64_t total = r.U64();
    isNull = total == kPlpNull;
    std::string data;
    if (isNull) return data;
    for (;;) {
        const uint32_t chunk = r.U32();
        if (chunk == 0) return data;
        data.append(r.Take(chunk));
    }
}

// Date and time of the 7.3 types: days from 0001-01-01, time in units of 10^-scale seconds.
std::string DateTime2Text(std::string_view b, int scale, bool hasTime, bool hasDate)
{
    engine::DateTimeParts p;
    size_t pos = 0;
    if (hasTime) {
        const size_t n = b.size() - (hasDate ? 3 : 0);
        uint64_t units = ReadLe(b.substr(0, n));
        pos = n;
        for (int i = scale; i > 3; --i) units /= 10;
        for (int i = scale; i < 3; ++i) units *= 10;
        p.millisecond = static_cast<int>(units % 1000);
        units /= 1000;
        p.second = static_cast<int>(units % 60);
        p.minute = static_cast<int>(units / 60 % 60);
        p.hour = static_cast<int>(units / 3600);
    }
    if (hasDate) {
        const auto days = static_cast<int64_t>(ReadLe(b.substr(pos, 3)));
        const engine::DateTimeParts d = CivilFromDays(days - 693595);  // 0001-01-01 to 1900-01-01
        p.year = d.year;
        p.month = d.month;
        p.day = d.day;
    }
    return engine::FormatDateTime(p);
}

Value Decode(const TypeInfo& t, std::string_view b)
{
    switch (t.code) {
    case TypeCode::Int1: case TypeCode::Bit: case TypeCode::BitN:
        return Value::Int(static_cast<uint8_t>(b[0]));
    case TypeCode::Int2: case TypeCode::Int4: case TypeCode::Int8: case TypeCode::IntN: {
        const uint64_t raw = ReadLe(b);
        if (b.size() == 1) return Value::Int(static_cast<uint8_t>(raw));
        const int shift = 64 - 8 * static_cast<int>(b.size());
        return Value::Int(static_cast<int64_t>(raw << shift) >> shift);
    }
    case TypeCode::Flt4: case TypeCode::Flt8: case TypeCode::FltN:
        if (b.size() == 4) {
            float f;
            const auto bits = static_cast<uint32_t>(ReadLe(b));
            std::memcpy(&f, &bits, 4);
            return Value::Float(f);
        } else {
            double d;
            const uint64_t bits = ReadLe(b);
            std::memcpy(&d, &bits, 8);
            return Value::Float(d);
        }
    case TypeCode::Money: case TypeCode::Money4: case TypeCode::MoneyN: {
        // Every digit, as text with four decimals (a double holds only 15 or so).
        const int64_t units = b.size() == 4 ? static_cast<int32_t>(ReadLe(b))
                                            : static_cast<int64_t>((ReadLe(b.substr(0, 4)) << 32) | ReadLe(b.substr(4, 4)));
        const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
        std::string digits = std::to_string(magnitude);
        if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
        digits.insert(digits.size() - 4, ".");
        return Value::Text((units < 0 ? "-" : "") + digits);
    }
    case TypeCode::DateTime: case TypeCode::DateTime4: case TypeCode::DateTimeN: {
        engine::DateTimeParts p;
        int64_t ms = 0;
        if (b.size() == 4) {
            p = CivilFromDays(static_cast<int64_t>(ReadLe(b.substr(0, 2))));
            ms = static_cast<int64_t>(ReadLe(b.substr(2, 2))) * 60000;
        } else {
            p = CivilFromDays(static_cast<int32_t>(ReadLe(b.substr(0, 4))));
            ms = (static_cast<int64_t>(ReadLe(b.substr(4, 4))) * 10 + 1) / 3;
        }
        p.millisecond = static_cast<int>(ms % 1000);
        p.second = static_cast<int>(ms / 1000 % 60);
        p.minute = static_cast<int>(ms / 60000 % 60);
        p.hour = static_cast<int>(ms / 3600000);
        return Value::Text(engine::FormatDateTime(p));
    }
    case TypeCode::DateN: return Value::Text(DateTime2Text(b, 0, false, true));
    case TypeCode::TimeN: return Value::Text(DateTime2Text(b, t.scale, true, false).substr(11));
    case TypeCode::DateTime2N: return Value::Text(DateTime2Text(b, t.scale, true, true));
    case TypeCode::DateTimeOffsetN: return Value::Text(DateTime2Text(b.substr(0, b.size() - 2), t.scale, true, true));
    case TypeCode::Decimal: case TypeCode::Numeric: case TypeCode::DecimalN: case TypeCode::NumericN: {
        unsigned __int128 magnitude = 0;
        for (size_t i = b.size(); i-- > 1;) magnitude = (magnitude << 8) | static_cast<uint8_t>(b[i]);
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
            magnitude /= 10;
        } while (magnitude > 0);
        if (digits.size() <= t.scale) digits.insert(0, t.scale + 1 - digits.size(), '0');
        if (t.scale > 0) digits.insert(digits.size() - t.scale, ".");
        const bool zero = digits.find_first_not_of("0.") == std::string::npos;
        return Value::Text((b[0] == 0 && !zero ? "-" : "") + digits);  // every digit, at the scale
    }
    case TypeCode::Guid: {
        static const char* hex = "0123456789ABCDEF";
        const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        std::string s;
        for (int i = 0; i < 16; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
            const auto c = static_cast<uint8_t>(b[static_cast<size_t>(order[i])]);
            s += hex[c >> 4];
            s += hex[c & 15];
        }
        return Value::Text(s);
    }
    case TypeCode::BigChar: case TypeCode::BigVarChar: case TypeCode::Text:
        return Value::Text(engine::CodePage1252Text(b));
    case TypeCode::NChar: case TypeCode::NVarChar: case TypeCode::NText:
        return Value::Text(engine::Utf16LeText(b));
    default:
        return Value::Blob(std::string(b));
    }
}

}  // namespace

Value ReadValue(Reader& r, const TypeInfo& t, bool inRow)
{
    const int fixed = FixedLength(t.code);
    if (t.code == TypeCode::Null) return Value::Null();
    if (fixed >= 0) return Decode(t, r.Take(static_cast<size_t>(fixed)));
    if (t.Plp()) {
        bool isNull = false;
        const std::string data = ReadPlp(r, isNull);
        return isNull ? Value::Null() : Decode(t, data);
    }
    if (t.LongText()) {
        if (inRow) {
            const uint8_t pointer = r.U8();
            if (pointer == 0) return Value::Null();
            r.Take(pointer);
            r.Take(8);
        }
        const uint32_t length = r.U32();
        if (length == 0xFFFFFFFF) return Value::Null();
        return Decode(t, r.Take(length));
    }
    if (IsUshortLen(t.code)) {
        const uint16_t length = r.U16();
        if (length == 0xFFFF) return Value::Null();
        return Decode(t, r.Take(length));
    }
    const uint8_t length = r.U8();
    if (length == 0) return Value::Null();
    return Decode(t, r.Take(length));
}

}  // namespace tds
