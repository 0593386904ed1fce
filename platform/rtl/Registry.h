#pragma once
// The Windows registry: one open key at a time below a root key, its values and subkeys.

#include <cstdint>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"
#include "WinHandles.h"

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegDataInfo {
    TRegDataType RegData = rdUnknown;
    int DataSize = 0;
};

class TRegistry {
public:
    explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
    virtual ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // HKEY_CURRENT_USER unless set; setting it closes the current key.
    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY root);
    // The rights OpenKey asks for.
    REGSAM Access() const { return FAccess; }
    void SetAccess(REGSAM access) { FAccess = access; }
    HKEY CurrentKey() const { return FCurrentKey.Get(); }
    // The path of the current key below the root, without a leading "\".
    const String& CurrentPath() const { return FCurrentPath; }

    // A key that begins with "\" is taken from the root, any other from the current key (or
    // from the root when none is open). Answers whether the key is now the current key.
    bool OpenKey(const String& key, bool canCreate);
    // Opens with read rights only, so that writes through it are refused.
    bool OpenKeyReadOnly(const String& key);
    void CloseKey();
    // Creates a key without opening it; raises ERegistryException ("Failed to create key x").
    bool CreateKey(const String& key);
    // Deletes a key with all its subkeys and values.
    bool DeleteKey(const String& key);
    bool KeyExists(const String& key);
    bool HasSubKeys();
    void GetKeyNames(TStrings& names);
    void GetValueNames(TStrings& names);

    bool ValueExists(const String& name);
    bool DeleteValue(const String& name);
    bool GetDataInfo(const String& name, TRegDataInfo& info);
    // -1 for a value that does not exist.
    int GetDataSize(const String& name);
    TRegDataType GetDataType(const String& name);

    // Reads raise ERegistryException: "Invalid data type for 'x'" for a value of another type,
    // "Failed to get data for 'x'" for a missing one (ReadString answers "" for that).
    String ReadString(const String& name);
    int ReadInteger(const String& name);
    bool ReadBool(const String& name);
    // Copies at most bufferSize bytes and answers how many; a larger value raises.
    int ReadBinaryData(const String& name, void* buffer, int bufferSize);
    std::vector<std::uint8_t> ReadBinaryData(const String& name);

    // Writes raise ERegistryException "Failed to set data for 'x'".
    void WriteString(const String& name, const String& value);
    void WriteExpandString(const String& name, const String& value);
    void WriteInteger(const String& name, int value);
    void WriteBool(const String& name, bool value);
    void WriteBinaryData(const String& name, const void* buffer, int bufferSize);

private:
    // The key relative names start from.
    HKEY BaseKey(bool relative) const;
    // The path below the root of a key opened by that name.
    String FullPath(bool relative, const String& path) const;
    void ChangeKey(HKEY key, const String& path);
    // Reads the raw value; raises "Failed to get data for 'x'" when it cannot.
    std::vector<std::uint8_t> ReadRaw(const String& name, DWORD& type);
    void WriteRaw(const String& name, DWORD type, const void* data, DWORD size);

    HKEY FRootKey = HKEY_CURRENT_USER;
    TRegKeyHandle FCurrentKey;
    String FCurrentPath;
    REGSAM FAccess;
};
