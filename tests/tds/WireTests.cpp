// The protocol's pieces without a server: texts, the login's password, and every type the
// engine answers written and read back as a client reads it.
#include <gtest/gtest.h>

#include "Login.h"
#include "Tokens.h"
#include "Types.h"
#include "Wire.h"

namespace {

using engine::SqlType;
using engine::TypeId;
using engine::Value;

TEST(TdsWire, TextsRoundTripThroughUtf16AndCodePage1252)
{
    for (const std::string text : {"", "abc", "Ærø Å ø", "€ – “x”", "𝄞 beyond the BMP"})
        EXPECT_EQ(engine::Utf16LeText(engine::Utf16LeBytes(text)), text);
    EXPECT_EQ(engine::CodePage1252Bytes("Ærø €"), "\xC6r\xF8 \x80");
    EXPECT_EQ(engine::CodePage1252Text("\xC6r\xF8 \x80"), "Ærø €");
    EXPECT_EQ(engine::CodePage1252Bytes("Ā中"), "A?");  // best fit, else '?'
}

TEST(TdsWire, LoginCarriesThePasswordObfuscatedNotInClear)
{
    tds::Login7 login;
    login.userName = "sa";
    login.password = "Secret-Æ1";
    login.database = "Hotel";
    login.appName = "Reception";
    const std::string body = tds::EncodeLogin7(login);
    EXPECT_EQ(body.find(engine::Utf16LeBytes("Secret")), std::string::npos);
    const tds::Login7 read = tds::DecodeLogin7(body);
    EXPECT_EQ(read.userName, "sa");
    EXPECT_EQ(read.password, "Secret-Æ1");
    EXPECT_EQ(read.database, "Hotel");
    EXPECT_EQ(read.appName, "Reception");
    // A text whose offset points past the message is refused, not read.
    std::string broken = body;
    broken[40] = '\xFF';
    broken[41] = '\x7F';
    EXPECT_THROW(tds::DecodeLogin7(broken), tds::ProtocolError);
}

struct TypeCase {
    SqlType type;
    Value value;
    Value expected;  // as a client reads it back
};

TEST(TdsWire, EveryEngineTypeRoundTripsInRowsOfEachVersion)
{
    const std::vector<TypeCase> cases = {
        {SqlType::Of(TypeId::Bit), Value::Int(1), Value::Int(1)},
        {SqlType::Of(TypeId::TinyInt), Value::Int(255), Value::Int(255)},
        {SqlType::Of(TypeId::SmallInt), Value::Int(-32768), Value::Int(-32768)},
        {SqlType::Of(TypeId::Int), Value::Int(-7), Value::Int(-7)},
        {SqlType::Of(TypeId::BigInt), Value::Int(-9007199254740993LL), Value::Int(-9007199254740993LL)},
        // Exact numbers arrive as every digit at the column's scale.
        {SqlType::Of(TypeId::Decimal, 0, 10, 2), Value::Float(-1234.5), Value::Text("-1234.50")},
        {SqlType::Of(TypeId::Numeric, 0, 38, 4), Value::Text("123456789012345678901234.5678"),
         Value::Text("123456789012345678901234.5678")},
        {SqlType::Of(TypeId::Decimal, 0, 38, 10), Value::Text("-1234567890123456789012345678.0123456789"),
         Value::Text("-1234567890123456789012345678.0123456789")},
        {SqlType::Of(TypeId::Money), Value::Float(-922337203685.4775), Value::Text("-922337203685.4775")},
        {SqlType::Of(TypeId::Money), Value::Text("922337203685477.5807"), Value::Text("922337203685477.5807")},
        {SqlType::Of(TypeId::Money), Value::Text("-922337203685477.5808"), Value::Text("-922337203685477.5808")},
        {SqlType::Of(TypeId::Money), Value::Int(0), Value::Text("0.0000")},
        {SqlType::Of(TypeId::SmallMoney), Value::Float(12.3456), Value::Text("12.3456")},
        {SqlType::Of(TypeId::SmallMoney), Value::Text("-214748.3648"), Value::Text("-214748.3648")},
        {SqlType::Of(TypeId::Float), Value::Float(0.1), Value::Float(0.1)},
        {SqlType::Of(TypeId::Real), Value::Float(0.5), Value::Float(0.5)},
        {SqlType::Of(TypeId::DateTime), Value::Text("2024-02-29 23:59:59.997"), Value::Text("2024-02-29 23:59:59.997")},
        {SqlType::Of(TypeId::DateTime), Value::Text("1899-12-31 00:00:00.003"), Value::Text("1899-12-31 00:00:00.003")},
        {SqlType::Of(TypeId::SmallDateTime), Value::Text("2079-06-06 23:59:00.000"), Value::Text("2079-06-06 23:59:00.000")},
        {SqlType::Of(TypeId::Char, 5), Value::Text("æ   "), Value::Text("æ   ")},
        {SqlType::Of(TypeId::VarChar, 30), Value::Text("Øster €"), Value::Text("Øster €")},
        {SqlType::Of(TypeId::VarChar, -1), Value::Text(std::string(9000, 'x')), Value::Text(std::string(9000, 'x'))},
        {SqlType::Of(TypeId::NVarChar, 10), Value::Text("中文"), Value::Text("中文")},
        {SqlType::Of(TypeId::NVarChar, -1), Value::Text("long ø"), Value::Text("long ø")},
        {SqlType::Of(TypeId::NText, -1), Value::Text("ntext ø"), Value::Text("ntext ø")},
        {SqlType::Of(TypeId::Text, -1), Value::Text("text ø"), Value::Text("text ø")},
        {SqlType::Of(TypeId::VarBinary, 4), Value::Blob(std::string("\x00\x01\xFF", 3)), Value::Blob(std::string("\x00\x01\xFF", 3))},
        {SqlType::Of(TypeId::Binary, 4), Value::Blob(std::string("ab\0\0", 4)), Value::Blob(std::string("ab\0\0", 4))},
        {SqlType::Of(TypeId::Image, -1), Value::Blob("img"), Value::Blob("img")},
        {SqlType::Of(TypeId::UniqueIdentifier), Value::Text("6F9619FF-8B86-D011-B42D-00C04FC964FF"),
         Value::Text("6F9619FF-8B86-D011-B42D-00C04FC964FF")},
        {SqlType::Of(TypeId::Unknown), Value::Int(42), Value::Text("42")},
        {SqlType::Of(TypeId::Int), Value::Null(), Value::Null()},
        {SqlType::Of(TypeId::NVarChar, -1), Value::Null(), Value::Null()},
        {SqlType::Of(TypeId::Text, -1), Value::Null(), Value::Null()},
    };
    for (const uint32_t version : {tds::kTds71, tds::kTds72, tds::kTds74}) {
        for (const TypeCase& c : cases) {
            SCOPED_TRACE(c.type.Name() + " " + c.value.DisplayText() + " version " + std::to_string(version >> 24));
            std::vector<tds::Column> columns = {{"c", tds::TypeFor(c.type, version), true},
                                                {"n", tds::TypeFor(SqlType::Of(TypeId::Int), version), true}};
            const Value second = Value::Int(5);
            tds::Writer w;
            tds::WriteColMetadata(w, columns, version);
            tds::WriteRow(w, columns, {&c.value, &second}, version);
            tds::WriteDone(w, tds::Token::Done, tds::kDoneCount, 0, 1, version);
            const auto items = tds::ReadReply(w.Data(), version);
            ASSERT_EQ(items.size(), 2u);
            ASSERT_EQ(items[0].rows.size(), 1u);
            const Value& got = items[0].rows[0][0];
            if (c.expected.kind == Value::Kind::Real) {
                EXPECT_NEAR(got.AsDouble(), c.expected.real, std::abs(c.expected.real) * 1e-12);
            } else {
                EXPECT_EQ(got, c.expected);
            }
            EXPECT_EQ(items[0].rows[0][1], second);
            EXPECT_EQ(items[1].rowCount, 1u);
        }
    }
}

TEST(TdsWire, DateTimesCountDaysFrom1900AndThreeHundredthsOfASecond)
{
    const tds::TypeInfo datetime = tds::TypeFor(SqlType::Of(TypeId::DateTime), tds::kTds74);
    const tds::TypeInfo small = tds::TypeFor(SqlType::Of(TypeId::SmallDateTime), tds::kTds74);
    const struct {
        const tds::TypeInfo& type;
        const char* value;
        std::string bytes;
    } cases[] = {
        {datetime, "1900-01-02 00:00:01.000", std::string("\x08\x01\0\0\0\x2C\x01\0\0", 9)},
        {datetime, "1899-12-31 23:59:59.997", std::string("\x08\xFF\xFF\xFF\xFF\xFF\x81\x8B\x01", 9)},
        {datetime, "2000-01-01 00:00:00.000", std::string("\x08\xAC\x8E\0\0\0\0\0\0", 9)},
        {small, "1900-01-01 01:02:00.000", std::string("\x04\0\0\x3E\0", 5)},
    };
    for (const auto& c : cases) {
        tds::Writer w;
        tds::WriteValue(w, c.type, Value::Text(c.value));
        EXPECT_EQ(w.Data(), c.bytes) << c.value;
    }
}

TEST(TdsWire, DecimalTextIsExactAtTheScale)
{
    EXPECT_EQ(tds::DecimalText(Value::Float(-0.004), 2), "0.00");
    EXPECT_EQ(tds::DecimalText(Value::Text("12.3456"), 2), "12.34");
    EXPECT_EQ(tds::DecimalText(Value::Int(7), 3), "7.000");
}

TEST(TdsWire, ReplyThatEndsInsideAValueIsAProtocolError)
{
    tds::Writer w;
    std::vector<tds::Column> columns = {{"c", tds::TypeFor(SqlType::Of(TypeId::NVarChar, 10), tds::kTds74), true}};
    tds::WriteColMetadata(w, columns, tds::kTds74);
    const Value v = Value::Text("abcdef");
    tds::WriteRow(w, columns, {&v}, tds::kTds74);
    std::string cut = w.Data().substr(0, w.Size() - 3);
    EXPECT_THROW(tds::ReadReply(cut, tds::kTds74), tds::ProtocolError);
}

}  // namespace
