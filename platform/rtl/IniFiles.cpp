/*
 * Keeps values by section and name in one of two stores, an ini file or a registry key. The base
 * class turns typed values into text and back over the virtual ReadString and WriteString, so a
 * store has to supply only text access and name lists; the registry store also overrides the
 * integer pair to use numeric values. Ini reads pass through ReadProfile, which finds a large
 * enough buffer, and name lists are then split by AddNames. Registry calls each open their own key
 * through OpenSection. No values are held between calls, so each read asks the store again.
 */
#include "IniFiles.h"

namespace {

// Null-separated names as the profile routines answer them, up to the empty name at the end.
void AddNames(const std::vector<wchar_t>& buffer, DWORD length, TStrings& names)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // A name is added only on reaching its terminator, which must lie within length. With
        // "ab", null, "c", null and length 5, the names are cut at 2 and 4; an empty name is
        // skipped.
        if (buffer[i] != L'\0') continue;
        if (i > start) names.Add(String(buffer.data() + start, i - start));
        start = i + 1;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Typed values over texts.

int TCustomIniFile::ReadInteger(const String& section, const String& ident, int defaultValue)
{
    // The default goes to the conversion, not to ReadString, so a missing name and unreadable text
    // end in the same result.
    return StrToIntDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteInteger(const String& section, const String& ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const String& section, const String& ident, bool defaultValue)
{
    // Any nonzero integer counts as true. The call is virtual, so over the registry a numeric
    // value works here as well as the text WriteBool stores.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const String& section, const String& ident, bool value)
{
    WriteString(section, ident, value ? L"1" : L"0");
}

double TCustomIniFile::ReadFloat(const String& section, const String& ident, double defaultValue)
{
    return StrToFloatDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteFloat(const String& section, const String& ident, double value)
{
    // The text depends on the format settings in force, so a value written under a decimal comma
    // may come back as the default once the settings use a point.
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDate(const String& section, const String& ident, TDateTime defaultValue)
{
    return StrToDateDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteDate(const String& section, const String& ident, TDateTime value)
{
    WriteString(section, ident, DateToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(const String& section, const String& ident, TDateTime defaultValue)
{
    return StrToDateTimeDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteDateTime(const String& section, const String& ident, TDateTime value)
{
    // A value at midnight is stored as a date alone, because DateTimeToStr then leaves out the
    // time.
    WriteString(section, ident, DateTimeToStr(value));
}

TDateTime TCustomIniFile::ReadTime(const String& section, const String& ident, TDateTime defaultValue)
{
    return StrToTimeDef(ReadString(section, ident, String()), defaultValue);
}

void TCustomIniFile::WriteTime(const String& section, const String& ident, TDateTime value)
{
    WriteString(section, ident, TimeToStr(value));
}

void TCustomIniFile::ReadSectionValues(const String& section, TStrings& lines)
{
    TStringList names;
    // Names are collected first and each value is then fetched by its own ReadString, so a section
    // of 10 names costs 11 reads of the store.
    ReadSection(section, names);
    lines.BeginUpdate();
    lines.Clear();
    for (int i = 0; i < names.Count(); ++i) {
        lines.Add(names.Strings(i) + L"=" + ReadString(section, names.Strings(i), String()));
    }
    lines.EndUpdate();
}

bool TCustomIniFile::SectionExists(const String& section)
{
    TStringList names;
    ReadSection(section, names);
    // A section that is present but holds no names answers false, just like a missing one.
    return names.Count() > 0;
}

bool TCustomIniFile::ValueExists(const String& section, const String& ident)
{
    TStringList names;
    ReadSection(section, names);
    // Searching the name list tells an empty value from a missing one, which ReadString with an
    // empty default cannot do.
    return names.IndexOf(ident) >= 0;
}

// ---------------------------------------------------------------------------------------------
// Ini files on disk.

namespace {

// Calls a profile reader with a buffer that grows until the answer fits. `slack` is how far
// below the buffer size an answer that was cut off ends (1 for a value, 2 for a name list).
template <class Read>
DWORD ReadProfile(std::vector<wchar_t>& buffer, DWORD slack, Read read)
{
    buffer.assign(2048, L'\0');
    for (;;) {
        const DWORD length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        // A cut-off value in 2048 characters answers 2047, and 2047 + 1 is not below 2048, so the
        // read is repeated with 8192. An answer that fits exactly looks the same and is merely
        // read again. The size limit ends the loop, and that last answer is returned even if cut
        // off.
        if (length + slack < buffer.size() || buffer.size() >= (1u << 24)) return length;
        buffer.assign(buffer.size() * 4, L'\0');
    }
}

}  // namespace

// Inside the destructor the call resolves to this class's own UpdateFile, and the file name is
// still alive because it belongs to the base.
TIniFile::~TIniFile() { UpdateFile(); }

String TIniFile::ReadString(const String& section, const String& ident, const String& defaultValue)
{
    std::vector<wchar_t> buffer;
    const DWORD length = ReadProfile(buffer, 1, [&](wchar_t* data, DWORD size) {
        return GetPrivateProfileStringW(section.c_str(), ident.c_str(), defaultValue.c_str(), data, size,
                                        FileName().c_str());
    });
    return String(buffer.data(), length);
}

void TIniFile::WriteString(const String& section, const String& ident, const String& value)
{
    if (!WritePrivateProfileStringW(section.c_str(), ident.c_str(), value.c_str(), FileName().c_str())) {
        throw EIniFileException(L"Unable to write to %s", {FileName()});
    }
}

void TIniFile::ReadSection(const String& section, TStrings& names)
{
    std::vector<wchar_t> buffer;
    const DWORD length = ReadProfile(buffer, 2, [&](wchar_t* data, DWORD size) {
        // A null name asks for all names of the section. Such a list ends in two nulls, hence the
        // slack of 2.
        return GetPrivateProfileStringW(section.c_str(), nullptr, nullptr, data, size, FileName().c_str());
    });
    names.BeginUpdate();
    names.Clear();
    AddNames(buffer, length, names);
    names.EndUpdate();
}

void TIniFile::ReadSections(TStrings& sections)
{
    std::vector<wchar_t> buffer;
    const DWORD length = ReadProfile(buffer, 2, [&](wchar_t* data, DWORD size) {
        return GetPrivateProfileStringW(nullptr, nullptr, nullptr, data, size, FileName().c_str());
    });
    sections.BeginUpdate();
    sections.Clear();
    AddNames(buffer, length, sections);
    sections.EndUpdate();
}

void TIniFile::EraseSection(const String& section)
{
    // Null for both name and text removes the whole section; with a name given, as in DeleteKey,
    // only that entry goes.
    if (!WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, FileName().c_str())) {
        throw EIniFileException(L"Unable to write to %s", {FileName()});
    }
}

void TIniFile::DeleteKey(const String& section, const String& ident)
{
    WritePrivateProfileStringW(section.c_str(), ident.c_str(), nullptr, FileName().c_str());
}

void TIniFile::UpdateFile() { WritePrivateProfileStringW(nullptr, nullptr, nullptr, FileName().c_str()); }

// ---------------------------------------------------------------------------------------------
// The same over the registry.

TRegistryIniFile::TRegistryIniFile(const String& keyPath, REGSAM access) : TCustomIniFile(keyPath), FRegistry(access)
{
    FRegistry.OpenKey(keyPath, true);
}

std::unique_ptr<TRegistry> TRegistryIniFile::OpenSection(const String& section, bool create)
{
    auto registry = std::make_unique<TRegistry>(FRegistry.Access());
    registry->SetRootKey(FRegistry.RootKey());
    // The leading backslash makes the path start at the root key. Key path Software\App with
    // section Forms gives \Software\App\Forms; an empty section gives the key itself, which
    // ReadSections and EraseSection rely on. Using a separate registry object leaves FRegistry at
    // its own key.
    String path = L"\\" + FileName();
    if (!section.empty()) path += L"\\" + section;
    if (!registry->OpenKey(path, create)) return nullptr;
    return registry;
}

String TRegistryIniFile::ReadString(const String& section, const String& ident, const String& defaultValue)
{
    const auto registry = OpenSection(section, false);
    // Reading opens without creating, so asking for an unknown section leaves no empty key behind.
    if (!registry || !registry->ValueExists(ident)) return defaultValue;
    return registry->ReadString(ident);
}

void TRegistryIniFile::WriteString(const String& section, const String& ident, const String& value)
{
    const auto registry = OpenSection(section, true);
    if (!registry) throw ERegistryException(L"Failed to create key %s", {section});
    registry->WriteString(ident, value);
}

int TRegistryIniFile::ReadInteger(const String& section, const String& ident, int defaultValue)
{
    const auto registry = OpenSection(section, false);
    if (!registry || !registry->ValueExists(ident)) return defaultValue;
    // Text occurs here because WriteBool and the other inherited writers store strings; "1" reads
    // as 1.
    if (registry->GetDataType(ident) == rdString) return StrToIntDef(registry->ReadString(ident), defaultValue);
    return registry->ReadInteger(ident);
}

void TRegistryIniFile::WriteInteger(const String& section, const String& ident, int value)
{
    const auto registry = OpenSection(section, true);
    if (!registry) throw ERegistryException(L"Failed to create key %s", {section});
    // An existing text value stays text: after WriteBool stored "1", writing 5 gives "5", not a
    // 32-bit number.
    if (registry->GetDataType(ident) == rdString) {
        registry->WriteString(ident, IntToStr(value));
    } else {
        registry->WriteInteger(ident, value);
    }
}

void TRegistryIniFile::ReadSection(const String& section, TStrings& names)
{
    names.Clear();
    if (const auto registry = OpenSection(section, false)) registry->GetValueNames(names);
}

void TRegistryIniFile::ReadSections(TStrings& sections)
{
    sections.Clear();
    if (const auto registry = OpenSection(String(), false)) registry->GetKeyNames(sections);
}

void TRegistryIniFile::EraseSection(const String& section)
{
    // The parent key is opened, since the section is deleted as its subkey.
    if (const auto registry = OpenSection(String(), false)) registry->DeleteKey(section);
}

void TRegistryIniFile::DeleteKey(const String& section, const String& ident)
{
    if (const auto registry = OpenSection(section, false)) registry->DeleteValue(ident);
}
