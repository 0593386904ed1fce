/*
 * Wraps the Win32 registry calls around one current key, kept with its path below a root key. Key
 * names are parsed first to decide whether they start from the root or from the current key;
 * opening a key replaces the current one, while creating, deleting and probing leave it alone. The
 * value methods work on the current key, so one has to be opened before them. Typed reads and
 * writes pass through ReadRaw and WriteRaw, which turn error codes into exceptions; most other
 * methods report failure in their result.
 */
#include "Registry.h"

#include <cstring>

namespace {

// Types without a case, such as REG_MULTI_SZ and REG_QWORD, become rdUnknown, which ReadBinaryData
// still accepts as raw bytes.
TRegDataType DataTypeOf(DWORD type)
{
    switch (type) {
        case REG_SZ: return rdString;
        case REG_EXPAND_SZ: return rdExpandString;
        case REG_DWORD: return rdInteger;
        case REG_BINARY: return rdBinary;
        default: return rdUnknown;
    }
}

[[noreturn]] void RaiseInvalidType(const String& name)
{
    throw ERegistryException(L"Invalid data type for '%s'", {name});
}

// A key name as given: relative unless it begins with "\", without trailing delimiters.
struct TKeyName {
    String Path;
    bool Relative;
};

// For example, "\Software\App\" gives the path "Software\App", not relative. A lone "\" gives an
// empty path that is not relative, which stands for the root key itself.
TKeyName ParseKeyName(const String& key)
{
    TKeyName name{key, true};
    if (!name.Path.empty() && name.Path[0] == L'\\') {
        name.Path.erase(0, 1);
        name.Relative = false;
    }
    while (!name.Path.empty() && name.Path.back() == L'\\') name.Path.pop_back();
    return name;
}

// Enumerates subkey or value names with a buffer as long as the longest name.
template <class Enum>
void EnumNames(HKEY key, bool subkeys, TStrings& names, Enum enumerate)
{
    // Cleared before the query, so a failure leaves an empty list rather than the caller's old
    // names.
    names.Clear();
    DWORD count = 0;
    DWORD maxLength = 0;
    const LONG rc = subkeys ? RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, &maxLength, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr)
                            : RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                               &maxLength, nullptr, nullptr, nullptr);
    if (rc != ERROR_SUCCESS) return;
    // The reported longest length leaves out the terminating null, hence the extra character.
    std::vector<wchar_t> buffer(maxLength + 1);
    for (DWORD i = 0; i < count; ++i) {
        // Set anew on each pass, because the call takes the buffer's size here and overwrites it
        // with the length of the name found.
        DWORD length = static_cast<DWORD>(buffer.size());
        if (enumerate(key, i, buffer.data(), &length) == ERROR_SUCCESS) names.Add(String(buffer.data(), length));
    }
}

}  // namespace

TRegistry::TRegistry(REGSAM access) : FAccess(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root)
{
    // The current key and its path belong to the old root, so they are dropped before the root
    // changes.
    CloseKey();
    FRootKey = root;
}

HKEY TRegistry::BaseKey(bool relative) const { return relative && FCurrentKey ? FCurrentKey.Get() : FRootKey; }

String TRegistry::FullPath(bool relative, const String& path) const
{
    // The current path is empty while the root itself is open; returning the name alone then
    // avoids a leading "\".
    if (!relative || !FCurrentKey || FCurrentPath.empty()) return path;
    return path.empty() ? FCurrentPath : FCurrentPath + L"\\" + path;
}

void TRegistry::ChangeKey(HKEY key, const String& path)
{
    FCurrentKey.Reset(key);
    FCurrentPath = path;
}

void TRegistry::CloseKey()
{
    FCurrentKey.Reset();
    FCurrentPath.clear();
}

bool TRegistry::OpenKey(const String& key, bool canCreate)
{
    const TKeyName name = ParseKeyName(key);
    HKEY opened = nullptr;
    LONG rc;
    // An empty name means the base key, which already exists, so it is opened even when creation
    // is allowed. RegCreateKeyExW also opens a key that is already there.
    if (canCreate && !name.Path.empty()) {
        rc = RegCreateKeyExW(BaseKey(name.Relative), name.Path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess,
                             nullptr, &opened, nullptr);
    } else {
        rc = RegOpenKeyExW(BaseKey(name.Relative), name.Path.c_str(), 0, FAccess, &opened);
    }
    // On failure the previous key and path stay current.
    if (rc != ERROR_SUCCESS) return false;
    // FullPath is evaluated before ChangeKey replaces the path it reads: with "Software" current,
    // opening "App" gives "Software\App".
    ChangeKey(opened, FullPath(name.Relative, name.Path));
    return true;
}

// Tries its own two sets of rights and leaves FAccess as it is, so a later OpenKey asks for the
// configured rights again.
bool TRegistry::OpenKeyReadOnly(const String& key)
{
    const TKeyName name = ParseKeyName(key);
    HKEY opened = nullptr;
    // Some keys grant reading their values but not listing their subkeys.
    for (REGSAM access : {REGSAM(KEY_READ), REGSAM(KEY_QUERY_VALUE)}) {
        if (RegOpenKeyExW(BaseKey(name.Relative), name.Path.c_str(), 0, access, &opened) == ERROR_SUCCESS) {
            ChangeKey(opened, FullPath(name.Relative, name.Path));
            return true;
        }
    }
    return false;
}

// Succeeds for a key that already exists as well. It never answers false: an empty name or a
// refused call raises, quoting the name as it was given.
bool TRegistry::CreateKey(const String& key)
{
    const TKeyName name = ParseKeyName(key);
    TRegKeyHandle created;
    if (name.Path.empty() ||
        RegCreateKeyExW(BaseKey(name.Relative), name.Path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess,
                        nullptr, created.Put(), nullptr) != ERROR_SUCCESS) {
        throw ERegistryException(L"Failed to create key %s", {key});
    }
    return true;
}

bool TRegistry::DeleteKey(const String& key)
{
    const TKeyName name = ParseKeyName(key);
    // An empty name would mean the base key itself, so it is refused before the tree deletion can
    // reach that key's contents.
    if (name.Path.empty()) return false;
    return RegDeleteTreeW(BaseKey(name.Relative), name.Path.c_str()) == ERROR_SUCCESS;
}

bool TRegistry::KeyExists(const String& key)
{
    const TKeyName name = ParseKeyName(key);
    // A key may refuse one set of rights and grant another, so one success is enough. A key that
    // refuses all three is answered as missing.
    for (REGSAM access : {REGSAM(KEY_READ), REGSAM(KEY_QUERY_VALUE), REGSAM(STANDARD_RIGHTS_READ)}) {
        TRegKeyHandle probe;
        if (RegOpenKeyExW(BaseKey(name.Relative), name.Path.c_str(), 0, access, probe.Put()) == ERROR_SUCCESS)
            return true;
    }
    return false;
}

bool TRegistry::HasSubKeys()
{
    DWORD count = 0;
    return RegQueryInfoKeyW(FCurrentKey.Get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           count > 0;
}

void TRegistry::GetKeyNames(TStrings& names)
{
    EnumNames(FCurrentKey.Get(), true, names, [](HKEY key, DWORD i, wchar_t* buffer, DWORD* length) {
        return RegEnumKeyExW(key, i, buffer, length, nullptr, nullptr, nullptr, nullptr);
    });
}

void TRegistry::GetValueNames(TStrings& names)
{
    EnumNames(FCurrentKey.Get(), false, names, [](HKEY key, DWORD i, wchar_t* buffer, DWORD* length) {
        return RegEnumValueW(key, i, buffer, length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool TRegistry::ValueExists(const String& name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info);
}

bool TRegistry::DeleteValue(const String& name)
{
    return RegDeleteValueW(FCurrentKey.Get(), name.c_str()) == ERROR_SUCCESS;
}

bool TRegistry::GetDataInfo(const String& name, TRegDataInfo& info)
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Reset first, so that a missing value leaves rdUnknown and size 0; GetDataType relies on
    // this, as it ignores the result.
    info = TRegDataInfo{};
    // With no data buffer the call reports only type and size. The size is in bytes and counts a
    // stored terminator: "abc" written by WriteString gives 8.
    if (RegQueryValueExW(FCurrentKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return false;
    info.RegData = DataTypeOf(type);
    info.DataSize = static_cast<int>(size);
    return true;
}

int TRegistry::GetDataSize(const String& name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info) ? info.DataSize : -1;
}

TRegDataType TRegistry::GetDataType(const String& name)
{
    TRegDataInfo info;
    GetDataInfo(name, info);
    return info.RegData;
}

std::vector<std::uint8_t> TRegistry::ReadRaw(const String& name, DWORD& type)
{
    // The value may grow between asking its size and reading it.
    for (;;) {
        DWORD size = 0;
        if (RegQueryValueExW(FCurrentKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::vector<std::uint8_t> data(size);
        const LONG rc = RegQueryValueExW(FCurrentKey.Get(), name.c_str(), nullptr, &type, data.data(), &size);
        // The value outgrew the buffer, so the loop asks for its size again.
        if (rc == ERROR_MORE_DATA) continue;
        if (rc != ERROR_SUCCESS) break;
        // The value may also have shrunk since the first call; size now holds the bytes really
        // read.
        data.resize(size);
        return data;
    }
    throw ERegistryException(L"Failed to get data for '%s'", {name});
}

String TRegistry::ReadString(const String& name)
{
    // Covers both a missing value (-1) and one without data (0). Any other type that holds data
    // goes on to the check below and raises.
    if (GetDataSize(name) <= 0) return String();
    DWORD type = REG_NONE;
    const std::vector<std::uint8_t> data = ReadRaw(name, type);
    if (type != REG_SZ && type != REG_EXPAND_SZ) RaiseInvalidType(name);
    // The division drops an odd last byte: 7 bytes make 3 characters.
    String text(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    // Stored text may or may not carry its terminator, so it is cut at the first null if there is
    // one. Variables in an expandable string come back unexpanded.
    const std::size_t end = text.find(L'\0');
    if (end != String::npos) text.resize(end);
    return text;
}

int TRegistry::ReadInteger(const String& name)
{
    DWORD type = REG_NONE;
    const std::vector<std::uint8_t> data = ReadRaw(name, type);
    // The size is checked too, so that the copy below fills exactly the four bytes of the result.
    if (type != REG_DWORD || data.size() != sizeof(std::int32_t)) RaiseInvalidType(name);
    std::int32_t value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

bool TRegistry::ReadBool(const String& name) { return ReadInteger(name) != 0; }

std::vector<std::uint8_t> TRegistry::ReadBinaryData(const String& name)
{
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> data = ReadRaw(name, type);
    // Strings and integers are refused; types without a case in DataTypeOf pass.
    if (DataTypeOf(type) != rdBinary && DataTypeOf(type) != rdUnknown) RaiseInvalidType(name);
    return data;
}

int TRegistry::ReadBinaryData(const String& name, void* buffer, int bufferSize)
{
    const std::vector<std::uint8_t> data = ReadBinaryData(name);
    // Checked before copying, so a value of 10 bytes with a bufferSize of 8 raises and leaves the
    // buffer untouched.
    if (static_cast<int>(data.size()) > bufferSize) throw ERegistryException(L"Failed to get data for '%s'", {name});
    if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
    return static_cast<int>(data.size());
}

void TRegistry::WriteRaw(const String& name, DWORD type, const void* data, DWORD size)
{
    // Replaces an existing value of that name together with its type.
    if (RegSetValueExW(FCurrentKey.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) !=
        ERROR_SUCCESS) {
        throw ERegistryException(L"Failed to set data for '%s'", {name});
    }
}

void TRegistry::WriteString(const String& name, const String& value)
{
    // The size is in bytes and includes the terminator: "abc" takes (3 + 1) * 2 = 8.
    WriteRaw(name, REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteExpandString(const String& name, const String& value)
{
    WriteRaw(name, REG_EXPAND_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteInteger(const String& name, int value)
{
    // The fixed-width copy keeps the stored size at the four bytes ReadInteger insists on.
    const std::int32_t data = value;
    WriteRaw(name, REG_DWORD, &data, sizeof data);
}

void TRegistry::WriteBool(const String& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const String& name, const void* buffer, int bufferSize)
{
    // bufferSize must not be negative, since the cast would turn -1 into 4294967295.
    WriteRaw(name, REG_BINARY, buffer, static_cast<DWORD>(bufferSize));
}
