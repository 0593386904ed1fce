/*
 * Runs the settings classes against real storage: TIniFile on files in a TTestFolder,
 * TRegistryIniFile on keys below HKEY_CURRENT_USER. Both take a section, a key and a default, and
 * the default comes back when the entry is missing or its text does not convert. Where typed
 * values are written and read back, one object writes in an inner scope and a new one reads after
 * it is gone, so the checks see what was stored and not what the writer remembers. Spellings of
 * sections and keys vary in case on purpose.
 */
#include <gtest/gtest.h>

#include "IniFiles.h"
#include "RegistryTestKey.h"
#include "Streams.h"
#include "TestFolder.h"

namespace {

// Writes the bytes exactly as given, so a test controls line ends and blanks itself. The stream is
// gone when the function returns, which leaves the file free for the TIniFile opened next.
void WriteTextFile(const String& fileName, const std::string& content)
{
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(content.data(), static_cast<std::int64_t>(content.size()));
}

TEST(IniFile, SectionsKeysAndTheFileNameAreMatchedWithoutRegardToCase)
{
    TTestFolder folder;
    WriteTextFile(folder / L"UserId.Sys", "[Database]\r\n"
                                                   "ServerName = embedded:C:\\Data \r\n"
                                                   "DatabaseName=Hotel\r\n"
                                                   "Connection=a=b;c=d\r\n"
                                                   "UserName=\r\n"
                                                   "[Online]\r\n"
                                                   "ServerName=online\r\n");
    // The file was created as UserId.Sys, so this spelling finds it only because Windows matches
    // file names without regard to case.
    TIniFile ini(folder / L"USERID.SYS");
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* expected;
    };
    // An entry with nothing after its "=" gives the empty string, and only an absent key or
    // section gives the default. The default is a text that occurs nowhere in the file, so the two
    // outcomes cannot be mixed up.
    const Case cases[] = {
        {L"Database", L"ServerName", L"embedded:C:\\Data"},  // blanks around the value go
        {L"DATABASE", L"servername", L"embedded:C:\\Data"},
        {L"database", L"DATABASENAME", L"Hotel"},
        {L"Database", L"Connection", L"a=b;c=d"},  // the value starts after the first "="
        {L"Database", L"UserName", L""},
        {L"online", L"ServerName", L"online"},
        {L"Database", L"PassWord", L"(default)"},
        {L"Nowhere", L"ServerName", L"(default)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, L"(default)"), c.expected)
            << StringToUtf8(c.section) << "/" << StringToUtf8(c.key);
    }
    EXPECT_TRUE(ini.SectionExists(L"ONLINE"));
    EXPECT_FALSE(ini.SectionExists(L"Nowhere"));
    // "UserName=" counts as an existing value although it is empty.
    EXPECT_TRUE(ini.ValueExists(L"database", L"USERNAME"));
    EXPECT_FALSE(ini.ValueExists(L"Database", L"PassWord"));

    TStringList lines;
    // One list serves all three calls and is not cleared between them, so the exact comparisons
    // also require ReadSection and ReadSectionValues to replace the old contents. Names come back
    // in the file's order and spelling, whatever case was asked for.
    ini.ReadSections(lines);
    EXPECT_EQ(lines.CommaText(), L"Database,Online");
    ini.ReadSection(L"database", lines);
    EXPECT_EQ(lines.CommaText(), L"ServerName,DatabaseName,Connection,UserName");
    ini.ReadSectionValues(L"Online", lines);
    EXPECT_EQ(lines.Text(), L"ServerName=online\r\n");
}

TEST(IniFile, WritesChangeOnlyTheirKeyAndTypedValuesReadBack)
{
    TTestFolder folder;
    const String name = folder / L"UserID.sys";
    WriteTextFile(name, "[Database]\r\nServerName=prod\r\nDatabaseName=Hotel\r\n[Other]\r\nKeep=1\r\n");
    {
        TIniFile ini(name);
        // The case differs from the file, yet the write has to land on the existing DatabaseName:
        // Demo is read back below in place of Hotel, while its neighbour ServerName and the
        // section Other stay as they were.
        ini.WriteString(L"DATABASE", L"databasename", L"Demo");
        ini.WriteInteger(L"Numbers", L"Plain", -12);
        // Both prefixes mark hexadecimal when read as an integer: 1F is 1 * 16 + 15 = 31. "12a" is
        // not read as 12; the whole text must convert or the default is used.
        ini.WriteString(L"Numbers", L"Hex", L"0x1F");
        ini.WriteString(L"Numbers", L"Dollar", L"$1f");
        ini.WriteString(L"Numbers", L"Bad", L"12a");
        ini.WriteBool(L"Flags", L"On", true);
        ini.WriteBool(L"Flags", L"Off", false);
        ini.WriteFloat(L"Numbers", L"Float", 2.5);
        ini.WriteDate(L"Dates", L"Day", EncodeDate(2011, 4, 7));
        ini.WriteDateTime(L"Dates", L"Moment", EncodeDateTime(2011, 4, 7, 13, 5, 0, 0));
        ini.WriteString(L"Dates", L"Bad", L"not a date");
    }
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString(L"Database", L"DatabaseName", L""), L"Demo");
    EXPECT_EQ(ini.ReadString(L"Database", L"ServerName", L""), L"prod");
    EXPECT_EQ(ini.ReadString(L"Other", L"Keep", L""), L"1");
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Plain", 0), -12);
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Dollar", 0), 31);
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Bad", 7), 7);
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Missing", 7), 7);
    // Each default is the opposite of the stored value, so a read that merely returned its default
    // would fail.
    EXPECT_TRUE(ini.ReadBool(L"Flags", L"On", false));
    EXPECT_FALSE(ini.ReadBool(L"Flags", L"Off", true));
    EXPECT_TRUE(ini.ReadBool(L"Flags", L"Missing", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(L"Numbers", L"Float", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(L"Numbers", L"Bad", 1.5), 1.5);
    // Dates are floating-point numbers that pass through text on their way to the file and back,
    // hence the comparison that tolerates a difference in the last bits.
    EXPECT_DOUBLE_EQ(ini.ReadDate(L"Dates", L"Day", 0), EncodeDate(2011, 4, 7));
    EXPECT_DOUBLE_EQ(ini.ReadDateTime(L"Dates", L"Moment", 0), EncodeDateTime(2011, 4, 7, 13, 5, 0, 0));
    EXPECT_DOUBLE_EQ(ini.ReadDate(L"Dates", L"Bad", 3), 3);

    ini.DeleteKey(L"numbers", L"PLAIN");
    EXPECT_FALSE(ini.ValueExists(L"Numbers", L"Plain"));
    ini.EraseSection(L"flags");
    EXPECT_FALSE(ini.SectionExists(L"Flags"));
    EXPECT_TRUE(ini.SectionExists(L"Other"));
}

TEST(IniFile, LongValuesAreReadWhole)
{
    TTestFolder folder;
    const String name = folder / L"long.ini";
    // Comparing all 10000 characters shows a read that stops at the end of a fixed buffer.
    const String value(10000, L'x');
    TIniFile ini(name);
    ini.WriteString(L"S", L"Long", value);
    EXPECT_EQ(ini.ReadString(L"S", L"Long", L""), value);
}

TEST(IniFile, AWriteThatCannotBeDoneRaises)
{
    TTestFolder folder;
    // Constructed outside the try block: naming a file in a missing folder must not raise, only
    // the write does.
    TIniFile ini(folder / L"no such folder\\x.ini");
    try {
        ini.WriteString(L"S", L"K", L"v");
        FAIL() << "the write succeeded";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), L"Unable to write to " + ini.FileName());
    }
    // Reading from a file that does not exist is no error and gives the default.
    EXPECT_EQ(ini.ReadString(L"S", L"K", L"none"), L"none");
}

TEST(RegistryIniFile, SectionsAreSubkeysAndNamesAreValues)
{
    TRegistryTestKey key;
    {
        TRegistryIniFile ini(key.Path());
        ini.WriteString(L"Shell Folders", L"Desktop", L"C:\\Desk");
        ini.WriteInteger(L"Numbers", L"Count", 5);
        ini.WriteString(L"Numbers", L"AsText", L"6");
        // AsText already holds "6" as text. Writing an integer over it keeps the registry type, as
        // the rdString check below shows, and ReadInteger then converts the text "7".
        ini.WriteInteger(L"Numbers", L"AsText", 7);  // a text value stays text
        ini.WriteBool(L"Numbers", L"Flag", true);
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(key.Path() + L"\\Numbers"));
    EXPECT_EQ(reg.GetDataType(L"Count"), rdInteger);
    EXPECT_EQ(reg.GetDataType(L"AsText"), rdString);

    TRegistryIniFile ini(key.Path());
    EXPECT_EQ(ini.ReadString(L"shell folders", L"desktop", L""), L"C:\\Desk");
    EXPECT_EQ(ini.ReadString(L"Shell Folders", L"Missing", L"none"), L"none");
    EXPECT_EQ(ini.ReadString(L"Missing", L"Desktop", L"none"), L"none");
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"Count", 0), 5);
    EXPECT_EQ(ini.ReadInteger(L"Numbers", L"AsText", 0), 7);
    EXPECT_TRUE(ini.ReadBool(L"Numbers", L"Flag", false));

    TStringList names;
    ini.ReadSections(names);
    // The registry promises no order for subkeys, so the names are sorted before they are
    // compared. The quotes in the expected text come from CommaText, because the name contains a
    // blank.
    names.SetSorted(true);
    EXPECT_EQ(names.CommaText(), L"Numbers,\"Shell Folders\"");
    ini.ReadSectionValues(L"Shell Folders", names);
    EXPECT_EQ(names.Text(), L"Desktop=C:\\Desk\r\n");

    ini.DeleteKey(L"Numbers", L"Count");
    EXPECT_FALSE(ini.ValueExists(L"Numbers", L"Count"));
    ini.EraseSection(L"Numbers");
    EXPECT_FALSE(ini.SectionExists(L"Numbers"));
    EXPECT_TRUE(ini.SectionExists(L"Shell Folders"));
}

TEST(RegistryIniFile, ReadsTheShellFoldersOfTheCurrentUser)
{
    // Uses the real key of the user who runs the test, so it asks for read access only and needs a
    // profile in which Desktop has a value.
    TRegistryIniFile ini(L"Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer", KEY_READ);
    EXPECT_NE(ini.ReadString(L"Shell Folders", L"Desktop", L""), L"");
}

}  // namespace
