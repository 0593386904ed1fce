/*
 * Drives TRegistry against real keys below HKEY_CURRENT_USER. Each test works under its own
 * TRegistryTestKey, whose destructor deletes the whole tree; it is declared before the TRegistry
 * objects, so they are destroyed first. The tests cover stored types and sizes, the messages of
 * failed calls, relative and absolute paths, and keys opened for reading only.
 */
#include <gtest/gtest.h>

#include "Registry.h"
#include "RegistryTestKey.h"

namespace {

// Turns the outcome of a call into a text that can be compared. Other exception types pass through
// and fail the test, and a call that raises nothing gives a text that matches no expected message.
String ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return L"(nothing raised)";
}

TEST(Registry, ValuesRoundTripWithTheirTypes)
{
    TRegistryTestKey key;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key.Path(), true));
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 250, 255};

    reg.WriteString(L"Text", L"K\u00f8ge");
    reg.WriteString(L"Empty", L"");
    reg.WriteExpandString(L"Expand", L"%TEMP%\\x");
    reg.WriteInteger(L"Number", -42);
    reg.WriteBool(L"Flag", true);
    reg.WriteBinaryData(L"Blob", bytes.data(), static_cast<int>(bytes.size()));

    struct Case {
        const wchar_t* name;
        TRegDataType type;
        int size;
    };
    // Sizes are in bytes as stored. Text is UTF-16 with its terminating null: "Text" holds 4
    // characters, so (4 + 1) * 2 = 10, the empty text takes 2, and "%TEMP%\x" takes (8 + 1) * 2 =
    // 18. A bool is stored as a four-byte integer. The size -1 marks a missing value, which the
    // ValueExists check uses.
    const Case cases[] = {
        {L"Text", rdString, 10}, {L"Empty", rdString, 2}, {L"Expand", rdExpandString, 18}, {L"Number", rdInteger, 4},
        {L"Flag", rdInteger, 4}, {L"Blob", rdBinary, 5},  {L"Missing", rdUnknown, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.name));
        EXPECT_EQ(reg.GetDataType(c.name), c.type);
        EXPECT_EQ(reg.GetDataSize(c.name), c.size);
        EXPECT_EQ(reg.ValueExists(c.name), c.size >= 0);
    }
    EXPECT_EQ(reg.ReadString(L"Text"), L"K\u00f8ge");
    EXPECT_EQ(reg.ReadString(L"Empty"), L"");
    EXPECT_EQ(reg.ReadString(L"Expand"), L"%TEMP%\\x");  // not expanded
    // A missing text reads as empty, whereas a missing integer raises, as the next test shows.
    EXPECT_EQ(reg.ReadString(L"Missing"), L"");
    EXPECT_EQ(reg.ReadInteger(L"Number"), -42);
    EXPECT_TRUE(reg.ReadBool(L"Flag"));
    EXPECT_EQ(reg.ReadBinaryData(L"Blob"), bytes);
    std::uint8_t buffer[8] = {};
    // The buffer may be larger than the value; the result is the number of bytes stored, 5, not
    // the 8 asked for.
    EXPECT_EQ(reg.ReadBinaryData(L"Blob", buffer, 8), 5);
    EXPECT_EQ(buffer[3], 250);

    TStringList names;
    reg.GetValueNames(names);
    names.SetSorted(true);
    EXPECT_EQ(names.CommaText(), L"Blob,Empty,Expand,Flag,Number,Text");

    EXPECT_TRUE(reg.DeleteValue(L"Text"));
    EXPECT_FALSE(reg.ValueExists(L"Text"));
    EXPECT_FALSE(reg.DeleteValue(L"Text"));
}

TEST(Registry, WrongTypesAndMissingValuesRaiseWithTheValueNamed)
{
    TRegistryTestKey key;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key.Path(), true));
    reg.WriteString(L"Text", L"12");
    reg.WriteInteger(L"Number", 12);
    std::uint8_t buffer[2] = {};
    reg.WriteBinaryData(L"Blob", "abc", 3);

    struct Case {
        std::function<void()> read;
        const wchar_t* message;
    };
    // Nothing is converted: the text "12" is refused as an integer. A type mismatch and a failed
    // read have different messages, and the three bytes of Blob do not fit the buffer of two,
    // which raises instead of giving a part.
    const Case cases[] = {
        {[&] { reg.ReadInteger(L"Text"); }, L"Invalid data type for 'Text'"},
        {[&] { reg.ReadString(L"Number"); }, L"Invalid data type for 'Number'"},
        {[&] { reg.ReadBinaryData(L"Text"); }, L"Invalid data type for 'Text'"},
        {[&] { reg.ReadInteger(L"Missing"); }, L"Failed to get data for 'Missing'"},
        {[&] { reg.ReadBinaryData(L"Blob", buffer, 2); }, L"Failed to get data for 'Blob'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(Registry, KeysOpenRelativeOrFromTheRootAndDeleteWithTheirSubkeys)
{
    TRegistryTestKey key;
    TRegistry reg;
    EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
    // With false as its second argument OpenKey creates nothing, not even the parent key, which
    // the next line checks.
    EXPECT_FALSE(reg.OpenKey(key.Path() + L"\\A", false));
    EXPECT_FALSE(reg.KeyExists(key.Path()));
    ASSERT_TRUE(reg.OpenKey(key.Path() + L"\\A", true));
    EXPECT_EQ(reg.CurrentPath(), key.Path() + L"\\A");

    // Relative to the open key, then from the root again.
    ASSERT_TRUE(reg.OpenKey(L"B\\C", true));
    EXPECT_EQ(reg.CurrentPath(), key.Path() + L"\\A\\B\\C");
    reg.WriteInteger(L"Deep", 1);
    // The leading delimiter makes the path start at the root key. Without it the path would be
    // looked up below A\B\C, the key now open.
    ASSERT_TRUE(reg.OpenKey(L"\\" + key.Path(), false));
    EXPECT_EQ(reg.CurrentPath(), key.Path());
    // CreateKey does not move into the new key: A\B\C is still found relative to the same open key
    // on the next line.
    EXPECT_TRUE(reg.CreateKey(L"D"));
    EXPECT_TRUE(reg.KeyExists(L"A\\B\\C"));
    EXPECT_TRUE(reg.KeyExists(L"\\" + key.Path() + L"\\D"));
    EXPECT_TRUE(reg.HasSubKeys());

    TStringList names;
    reg.GetKeyNames(names);
    names.SetSorted(true);
    EXPECT_EQ(names.CommaText(), L"A,D");

    EXPECT_TRUE(reg.DeleteKey(L"A"));  // with B, C and the value below them
    EXPECT_FALSE(reg.KeyExists(L"A"));
    EXPECT_FALSE(reg.DeleteKey(L"A"));
    reg.CloseKey();
    EXPECT_EQ(reg.CurrentKey(), nullptr);
    EXPECT_EQ(reg.CurrentPath(), L"");
    EXPECT_THROW(reg.WriteString(L"x", L"y"), ERegistryException);  // no key open
}

TEST(Registry, AKeyOpenedReadOnlyRefusesWrites)
{
    TRegistryTestKey key;
    {
        TRegistry writer;
        ASSERT_TRUE(writer.OpenKey(key.Path(), true));
        writer.WriteString(L"Name", L"before");
    }
    TRegistry reader;
    EXPECT_FALSE(reader.OpenKeyReadOnly(key.Path() + L"\\Missing"));
    ASSERT_TRUE(reader.OpenKeyReadOnly(key.Path()));
    EXPECT_EQ(reader.ReadString(L"Name"), L"before");
    // On a read-only key a write raises but DeleteValue just returns false. The reads afterwards
    // confirm that neither changed anything.
    EXPECT_EQ(ErrorOf([&] { reader.WriteString(L"Name", L"after"); }), L"Failed to set data for 'Name'");
    EXPECT_EQ(ErrorOf([&] { reader.WriteInteger(L"Other", 1); }), L"Failed to set data for 'Other'");
    EXPECT_FALSE(reader.DeleteValue(L"Name"));
    EXPECT_EQ(reader.ReadString(L"Name"), L"before");
    EXPECT_FALSE(reader.ValueExists(L"Other"));
}

}  // namespace
