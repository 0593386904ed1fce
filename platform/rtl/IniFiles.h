#pragma once
// Ini files: sections of name=value lines, read and written through Windows' profile routines,
// and the same interface over a registry key (sections are its subkeys, names its values).

#include <memory>

#include "Classes.h"
#include "DateUtils.h"
#include "Registry.h"
#include "SysUtils.h"

class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(const String& fileName) : FFileName(fileName) {}
    ~TCustomIniFile() override = default;

    const String& FileName() const { return FFileName; }

    virtual String ReadString(const String& section, const String& ident, const String& defaultValue) = 0;
    virtual void WriteString(const String& section, const String& ident, const String& value) = 0;
    // The names of a section, of all sections, and a section's lines as name=value.
    virtual void ReadSection(const String& section, TStrings& names) = 0;
    virtual void ReadSections(TStrings& sections) = 0;
    virtual void ReadSectionValues(const String& section, TStrings& lines);
    virtual void EraseSection(const String& section) = 0;
    virtual void DeleteKey(const String& section, const String& ident) = 0;
    virtual void UpdateFile() = 0;

    // Typed values are stored as text: integers also as "0x1F" or "$1F", Booleans as 1 and 0,
    // floats and dates as the process-wide format settings write them. A value that does not
    // read as its type gives the default.
    virtual int ReadInteger(const String& section, const String& ident, int defaultValue);
    virtual void WriteInteger(const String& section, const String& ident, int value);
    virtual bool ReadBool(const String& section, const String& ident, bool defaultValue);
    virtual void WriteBool(const String& section, const String& ident, bool value);
    virtual double ReadFloat(const String& section, const String& ident, double defaultValue);
    virtual void WriteFloat(const String& section, const String& ident, double value);
    virtual TDateTime ReadDate(const String& section, const String& ident, TDateTime defaultValue);
    virtual void WriteDate(const String& section, const String& ident, TDateTime value);
    virtual TDateTime ReadDateTime(const String& section, const String& ident, TDateTime defaultValue);
    virtual void WriteDateTime(const String& section, const String& ident, TDateTime value);
    virtual TDateTime ReadTime(const String& section, const String& ident, TDateTime defaultValue);
    virtual void WriteTime(const String& section, const String& ident, TDateTime value);

    virtual bool SectionExists(const String& section);
    virtual bool ValueExists(const String& section, const String& ident);

private:
    String FFileName;
};

// An ini file on disk. Sections and names are matched without regard to case, and so is the
// file's own name, as Windows does; a name without a folder means the Windows folder. Writes
// that fail raise EIniFileException ("Unable to write to <file>").
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const String& fileName) : TCustomIniFile(fileName) {}
    ~TIniFile() override;

    String ReadString(const String& section, const String& ident, const String& defaultValue) override;
    void WriteString(const String& section, const String& ident, const String& value) override;
    void ReadSection(const String& section, TStrings& names) override;
    void ReadSections(TStrings& sections) override;
    void EraseSection(const String& section) override;
    void DeleteKey(const String& section, const String& ident) override;
    // Writes the cached changes to disk.
    void UpdateFile() override;
};

// The interface over a registry key below HKEY_CURRENT_USER (created when missing): the
// "file name" is the key's path, sections are subkeys, names are values. Integers are 32-bit
// values unless the value is already text.
class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(const String& keyPath, REGSAM access = KEY_ALL_ACCESS);

    TRegistry& RegIniFile() { return FRegistry; }

    String ReadString(const String& section, const String& ident, const String& defaultValue) override;
    void WriteString(const String& section, const String& ident, const String& value) override;
    int ReadInteger(const String& section, const String& ident, int defaultValue) override;
    void WriteInteger(const String& section, const String& ident, int value) override;
    void ReadSection(const String& section, TStrings& names) override;
    void ReadSections(TStrings& sections) override;
    void EraseSection(const String& section) override;
    void DeleteKey(const String& section, const String& ident) override;
    void UpdateFile() override {}

private:
    // A registry opened at the section's key, or nothing when the key is missing and not to
    // be created.
    std::unique_ptr<TRegistry> OpenSection(const String& section, bool create);

    TRegistry FRegistry;
};
