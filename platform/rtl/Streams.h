#pragma once
// Streams of bytes: the abstract stream, memory, file and string streams.

#include <cstdint>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"
#include "WinHandles.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Read and Write move up to `count` bytes and answer how many they moved.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t size) = 0;

    // All or nothing: a short read raises EReadError ("Stream read error"), a short write
    // EWriteError ("Stream write error").
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);

    // Copies `count` bytes from the source's position; a count of 0 copies the whole source
    // from its start. Answers the number of bytes copied.
    std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }
    void SetSize(std::int64_t size) override;

    void Clear();
    // The bytes of the stream; valid until the size changes.
    std::uint8_t* Memory() { return FData.data(); }
    const std::uint8_t* Memory() const { return FData.data(); }
    const std::vector<std::uint8_t>& Bytes() const { return FData; }

    // Replace the content by a whole stream or file (position 0 afterwards).
    void LoadFromStream(TStream& source);
    void LoadFromFile(const String& fileName);
    // Write the whole content, whatever the position.
    void SaveToStream(TStream& target);
    void SaveToFile(const String& fileName);

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// Open modes: one access mode, combined with one share mode. fmCreate makes a new file (an
// existing one is emptied) open for reading and writing.
inline constexpr std::uint16_t fmCreate = 0xFF00;
inline constexpr std::uint16_t fmOpenRead = 0x0000;
inline constexpr std::uint16_t fmOpenWrite = 0x0001;
inline constexpr std::uint16_t fmOpenReadWrite = 0x0002;
inline constexpr std::uint16_t fmShareCompat = 0x0000;
inline constexpr std::uint16_t fmShareExclusive = 0x0010;
inline constexpr std::uint16_t fmShareDenyWrite = 0x0020;
inline constexpr std::uint16_t fmShareDenyRead = 0x0030;
inline constexpr std::uint16_t fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
public:
    // Raises EFCreateError ("Cannot create file "name". reason") or EFOpenError
    // ("Cannot open file "name". reason") with the system's reason.
    TFileStream(const String& fileName, std::uint16_t mode);
    ~TFileStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;

    const String& FileName() const { return FFileName; }
    HANDLE Handle() const { return FHandle.Get(); }

private:
    String FFileName;
    TFileHandle FHandle;
};

// A memory stream over the UTF-8 form of a text.
class TStringStream : public TMemoryStream {
public:
    explicit TStringStream(const String& text = String());
    // The whole content read as UTF-8.
    String DataString() const;
    void WriteString(const String& text);
};
