/*
 * Moves bytes between callers, memory and files. The all-or-nothing calls, CopyFrom and the base
 * Size are built on the virtual Read, Write and Seek, so a further stream class gets them by
 * supplying those. One position per stream is shared by reading, writing and seeking, and several
 * calls move it as part of their work. A string stream is a memory stream whose bytes are UTF-8,
 * and loading or saving a memory stream by file name goes through a temporary file stream.
 */
#include "Streams.h"

#include <algorithm>
#include <cstring>

std::int64_t TStream::Size()
{
    // The size is found by seeking to the end, so the old position is noted first and put back
    // afterwards.
    const std::int64_t position = Seek(0, soCurrent);
    const std::int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A count of 0 returns before Read is called, so an empty buffer's pointer is not used.
    if (count != 0 && Read(buffer, count) != count) throw EReadError(L"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(L"Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count)
{
    // Because 0 stands for the whole source, a caller whose computed count may be 0 has to skip
    // the call itself.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr std::int64_t blockSize = 64 * 1024;
    // The block is no larger than the copy needs. A copy of 150000 bytes goes in pieces of 65536,
    // 65536 and 18928.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(std::min(count, blockSize)));
    std::int64_t left = count;
    while (left > 0) {
        const std::int64_t n = std::min(left, blockSize);
        source.ReadBuffer(block.data(), n);
        WriteBuffer(block.data(), n);
        left -= n;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    // Negative when the position lies past the end; the read then answers 0 like one at the end.
    const std::int64_t available = Size() - FPosition;
    const std::int64_t n = std::min(count, available);
    if (n <= 0) return 0;
    std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0) return 0;
    const std::int64_t end = FPosition + count;
    // With 4 bytes held, position 10 and 2 bytes to write, the data grows to 12 and bytes 4 to 9
    // become zero. Growing may move the data, which ends the life of pointers taken from Memory.
    if (end > Size()) FData.resize(static_cast<std::size_t>(end));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition = end;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    // Stays 0 for soBeginning.
    std::int64_t base = 0;
    if (origin == soCurrent) base = FPosition;
    if (origin == soEnd) base = Size();
    // A position past the end is allowed (a write there fills the gap with zeros); one
    // before the start is not.
    FPosition = std::max<std::int64_t>(0, base + offset);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t size)
{
    // A negative size counts as 0, and a position beyond the new end is pulled back to it.
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear()
{
    FData.clear();
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    const std::int64_t size = source.Size();
    // The old content is given up before the read, so a source that raises halfway does not leave
    // it intact.
    SetSize(size);
    source.ReadBuffer(FData.data(), size);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const String& fileName)
{
    // Other programs may go on reading the file meanwhile but cannot open it for writing.
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target) { target.WriteBuffer(FData.data(), Size()); }

void TMemoryStream::SaveToFile(const String& fileName)
{
    // An existing file is emptied here, before the first byte is written. fmCreate has no share
    // bits set, so the file is not shared while it is open.
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

// ---------------------------------------------------------------------------------------------

namespace {

DWORD ShareModeOf(std::uint16_t mode)
{
    // The fm constants say what others are denied, the system flags what they are allowed, hence
    // the reversal.
    switch (mode & 0x00F0) {
        case fmShareDenyWrite: return FILE_SHARE_READ;
        case fmShareDenyRead: return FILE_SHARE_WRITE;
        case fmShareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default: return 0;  // compatibility and exclusive
    }
}

DWORD AccessOf(std::uint16_t mode)
{
    switch (mode & 0x0003) {
        case fmOpenWrite: return GENERIC_WRITE;
        case fmOpenReadWrite: return GENERIC_READ | GENERIC_WRITE;
        default: return GENERIC_READ;
    }
}

}  // namespace

TFileStream::TFileStream(const String& fileName, std::uint16_t mode) : FFileName(fileName)
{
    // Compared with the full mask, so fmCreate combined with a share mode is still recognised.
    const bool create = (mode & fmCreate) == fmCreate;
    FHandle.Reset(CreateFileW(fileName.c_str(), create ? GENERIC_READ | GENERIC_WRITE : AccessOf(mode),
                              ShareModeOf(mode), nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
    if (!FHandle) {
        // The error code is read before ExpandFileName, whose own system calls could replace it.
        const String reason = SysErrorMessage(GetLastError());
        const String name = ExpandFileName(fileName);
        if (create) throw EFCreateError(L"Cannot create file \"%s\". %s", {name, reason});
        throw EFOpenError(L"Cannot open file \"%s\". %s", {name, reason});
    }
}

TFileStream::~TFileStream() = default;

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    std::int64_t done = 0;
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    while (done < count) {
        // ReadFile counts in 32 bits, so long reads go in pieces of at most 1 GB. At the end of
        // the file it succeeds with n = 0, which ends the loop with the bytes moved so far.
        const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - done, 1 << 30));
        DWORD n = 0;
        if (!ReadFile(FHandle.Get(), bytes + done, chunk, &n, nullptr) || n == 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    std::int64_t done = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - done, 1 << 30));
        DWORD n = 0;
        if (!WriteFile(FHandle.Get(), bytes + done, chunk, &n, nullptr) || n == 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    // A refused move, such as one before the start of the file, answers -1.
    const DWORD method = origin == soBeginning ? FILE_BEGIN : origin == soCurrent ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER result{};
    if (!SetFilePointerEx(FHandle.Get(), distance, &result, method)) return -1;
    return result.QuadPart;
}

void TFileStream::SetSize(std::int64_t size)
{
    const std::int64_t position = Position();
    // SetEndOfFile cuts or extends the file at the current position, so the position has to go
    // there first.
    if (Seek(size, soBeginning) != size || !SetEndOfFile(FHandle.Get())) {
        // Kept before seeking back, which may change the last error.
        const DWORD error = GetLastError();
        Seek(position, soBeginning);
        RaiseLastOSError(error);
    }
    // Position 500 in a file cut to 100 bytes becomes 100.
    Seek(std::min(position, size), soBeginning);
}

// ---------------------------------------------------------------------------------------------

TStringStream::TStringStream(const String& text)
{
    WriteString(text);
    // Reading starts at the first byte, and a WriteString straight after construction overwrites
    // the text from there.
    SetPosition(0);
}

String TStringStream::DataString() const
{
    const auto& bytes = Bytes();
    return Utf8ToString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TStringStream::WriteString(const String& text)
{
    // Written at the current position. The count is in bytes, not characters: "é" takes two.
    const std::string utf8 = StringToUtf8(text);
    WriteBuffer(utf8.data(), static_cast<std::int64_t>(utf8.size()));
}
