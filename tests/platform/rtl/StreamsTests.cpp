/*
 * Checks the streams over memory, files and text, and the zlib functions that work from one stream
 * to another. Nearly everything depends on the current position: reads, writes and compression
 * start there, so a stream that was just filled has to be rewound before it serves as a source.
 * Read may return fewer bytes than asked for, while ReadBuffer raises EReadError when it cannot
 * get them all.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "Streams.h"
#include "TestFolder.h"
#include "ZLib.h"

namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Reads from the current position to the end, so the caller chooses where to start. Using
// ReadBuffer means that a short read raises and cannot leave unnoticed zeros at the end of the
// result.
std::vector<std::uint8_t> ReadAll(TStream& stream)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.Size() - stream.Position()));
    stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

TEST(MemoryStream, WritesPastTheEndFillTheGapAndReadsStopAtTheEnd)
{
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    // Seeking beyond the end is allowed. The write at position 5 makes the size 6, and the bytes
    // at 3 and 4, which nobody wrote, are zero.
    EXPECT_EQ(stream.Seek(5, soBeginning), 5);
    stream.WriteBuffer("z", 1);
    EXPECT_EQ(stream.Size(), 6);
    EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{'a', 'b', 'c', 0, 0, 'z'}));

    // Two bytes before the end of six is position 4, so two of the four bytes asked for are there:
    // Read returns 2, ReadBuffer raises.
    stream.Seek(-2, soEnd);
    char buffer[4] = {};
    EXPECT_EQ(stream.Read(buffer, 4), 2);
    stream.Seek(-2, soEnd);
    EXPECT_THROW(stream.ReadBuffer(buffer, 4), EReadError);

    // The position was beyond the new end and is pulled back to it, so nothing is left to read.
    stream.SetSize(2);
    EXPECT_EQ(stream.Position(), 2);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
}

TEST(MemoryStream, CopyFromWithCountZeroCopiesTheWholeSource)
{
    TMemoryStream source;
    source.WriteBuffer("0123456789", 10);
    source.Seek(4, soBeginning);

    TMemoryStream part;
    EXPECT_EQ(part.CopyFrom(source, 3), 3);
    EXPECT_EQ(part.Bytes(), BytesOf("456"));

    TMemoryStream whole;
    // The copy above left the source at 4 + 3 = 7, yet all ten bytes arrive: a count of zero
    // copies from the beginning, not from the position.
    EXPECT_EQ(whole.CopyFrom(source, 0), 10);
    EXPECT_EQ(whole.Bytes(), BytesOf("0123456789"));

    source.Seek(8, soBeginning);
    TMemoryStream tooMuch;
    // From position 8 only two of the five bytes exist. A count that cannot be met raises and is
    // not cut down.
    EXPECT_THROW(tooMuch.CopyFrom(source, 5), EReadError);
}

TEST(FileStream, SavesAndLoadsThroughFiles)
{
    TTestFolder folder;
    const String name = folder / L"data.bin";
    TMemoryStream out;
    out.WriteBuffer("hello", 5);
    out.SaveToFile(name);

    TMemoryStream in;
    in.LoadFromFile(name);
    EXPECT_EQ(in.Position(), 0);
    EXPECT_EQ(in.Bytes(), BytesOf("hello"));

    // This mode keeps the contents. Appending makes 5 + 6 = 11 bytes, and SetSize then cuts them
    // to the first 8, "hello wo".
    TFileStream file(name, fmOpenReadWrite);
    file.Seek(0, soEnd);
    file.WriteBuffer(" world", 6);
    file.SetSize(8);
    EXPECT_EQ(file.Size(), 8);
    file.SetPosition(0);
    EXPECT_EQ(ReadAll(file), BytesOf("hello wo"));
}

TEST(FileStream, FailuresNameTheFileAndTheSystemReason)
{
    TTestFolder folder;
    const String missing = folder / L"missing.txt";
    try {
        TFileStream stream(missing, fmOpenRead);
        FAIL() << "a missing file opened";
    } catch (const EFOpenError& e) {
        // The reason is built from the system's own text for the error code, so the test passes
        // whatever language Windows speaks.
        EXPECT_EQ(e.Message(), L"Cannot open file \"" + missing + L"\". " + SysErrorMessage(ERROR_FILE_NOT_FOUND));
    }
    const String inMissingFolder = folder / L"no such folder\\new.txt";
    try {
        TFileStream stream(inMissingFolder, fmCreate);
        FAIL() << "a file was created in a missing folder";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(),
                  L"Cannot create file \"" + inMissingFolder + L"\". " + SysErrorMessage(ERROR_PATH_NOT_FOUND));
    }
}

TEST(FileStream, ShareModesDecideWhetherASecondOpenSucceeds)
{
    struct Case {
        std::uint16_t first;
        std::uint16_t second;
        bool secondOpens;
    };
    // Sharing is checked both ways: the first stream's share mode must allow the access the second
    // asks for, and the second's must allow the access the first already has. Denying reads still
    // lets a writer in. In the last row fmCreate carries no share mode and keeps even a plain
    // reader out.
    const Case cases[] = {
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyWrite, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenReadWrite | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyRead, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyRead, fmOpenWrite | fmShareDenyNone, true},
        {fmOpenRead | fmShareExclusive, fmOpenRead | fmShareDenyNone, false},
        {fmOpenReadWrite | fmShareDenyNone, fmOpenReadWrite | fmShareDenyNone, true},
        // The second open must in turn allow what the first does.
        {fmOpenReadWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, false},
        {fmCreate, fmOpenRead | fmShareDenyNone, false},
    };
    TTestFolder folder;
    const String name = folder / L"shared.txt";
    // The rows that open need an existing file; an empty one will do.
    TMemoryStream().SaveToFile(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first << " then " << c.second);
        TFileStream first(name, c.first);
        bool opened = true;
        try {
            // Only the second open is inside the try block, so a failure of the first is not
            // mistaken for a sharing refusal.
            TFileStream second(name, c.second);
        } catch (const EFOpenError&) {
            opened = false;
        }
        EXPECT_EQ(opened, c.secondOpens);
    }
}

TEST(StringStream, HoldsTheTextAsUtf8)
{
    const String text = L"K\u00f8benhavn \u20ac";
    TStringStream stream(text);
    EXPECT_EQ(stream.Size(), 14);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.DataString(), text);
    // A new stream stands at 0, so without this step the "!" would overwrite the first letter.
    stream.Seek(0, soEnd);
    stream.WriteString(L"!");
    EXPECT_EQ(stream.DataString(), text + L"!");
}

// ---------------------------------------------------------------------------------------------

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& data)
{
    TMemoryStream source;
    source.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    // Writing left the position at the end, where ZCompressStream would find nothing to compress.
    source.SetPosition(0);
    TMemoryStream target;
    ZCompressStream(source, target);
    return target.Bytes();
}

std::vector<std::uint8_t> Decompressed(const std::vector<std::uint8_t>& data)
{
    TMemoryStream source;
    source.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    source.SetPosition(0);
    TMemoryStream target;
    ZDecompressStream(source, target);
    return target.Bytes();
}

std::vector<std::uint8_t> Sample(std::size_t size)
{
    // Compressible but not trivial, so that both sides of zlib cross many 32 KiB blocks.
    std::vector<std::uint8_t> data(size);
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        // A linear congruential generator with a fixed seed gives the same data on every run; the
        // unsigned arithmetic wraps by definition. Its low bits repeat after a short period, so
        // the letter is taken from bit 16 upwards. Eight letters carry three bits per byte, which
        // leaves zlib something to save.
        seed = seed * 1103515245u + 12345u;
        data[i] = static_cast<std::uint8_t>('a' + (seed >> 16) % 8);
    }
    return data;
}

TEST(ZLibStreams, RoundTripAsOneStandardZlibStreamAtTheDefaultLevel)
{
    // The sizes cover no data, a single byte, exactly 32 KiB and a little over nine times that.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{32768}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> data = Sample(size);
        const std::vector<std::uint8_t> packed = Compressed(data);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], 0x78);  // deflate, 32 KiB window
        EXPECT_EQ(packed[1], 0x9C);  // default level
        EXPECT_EQ(Decompressed(packed), data);

        // Any zlib reads it back.
        std::vector<std::uint8_t> plain(size + 1);
        // In and out: uncompress takes the capacity here and leaves the real length, to which the
        // buffer is then cut. The spare byte keeps the buffer from being empty at size 0 and gives
        // room for a result that is one byte too long to show.
        uLongf plainSize = static_cast<uLongf>(plain.size());
        ASSERT_EQ(uncompress(plain.data(), &plainSize, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
        plain.resize(plainSize);
        EXPECT_EQ(plain, data);
    }
}

TEST(ZLibStreams, CompressesFromThePositionAndLeavesBytesAfterTheStreamUnread)
{
    TMemoryStream source;
    source.WriteBuffer("skipkeep", 8);
    source.SetPosition(4);
    TMemoryStream packed;
    ZCompressStream(source, packed);
    // The packed stream still stands at its end, so the tail follows the zlib data directly.
    packed.WriteBuffer("tail", 4);

    packed.SetPosition(0);
    TMemoryStream plain;
    // However much was fetched ahead, the source must end up on the first byte after the zlib
    // stream, because ReadAll goes on from there.
    ZDecompressStream(packed, plain);
    EXPECT_EQ(plain.Bytes(), BytesOf("keep"));
    EXPECT_EQ(ReadAll(packed), BytesOf("tail"));
}

TEST(ZLibStreams, DamagedOrIncompleteDataRaisesACompressionErrorWithZlibsMessage)
{
    const std::vector<std::uint8_t> good = Compressed(Sample(100000));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        const char* message;
    };
    std::vector<std::uint8_t> badHeader = good;
    // The low four bits of the first byte name the method, 8 for deflate, so a zero is refused at
    // once.
    badHeader[0] = 0x00;
    std::vector<std::uint8_t> badChecksum = good;
    // A zlib stream ends with a checksum of the plain data. Changing its last byte leaves the
    // compressed part whole, so the error shows only after everything has been inflated.
    badChecksum.back() ^= 0xFF;
    // Here, as with empty input, each byte is valid but the data stops before the end of the
    // stream, which zlib reports as a buffer error and not as a data error.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const Case cases[] = {
        {"header", badHeader, "data error"},
        {"checksum", badChecksum, "data error"},
        {"truncated", truncated, "buffer error"},
        {"empty", {}, "buffer error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Decompressed(c.data);
            FAIL() << "damaged data inflated";
        } catch (const EZCompressionError& e) {
            EXPECT_EQ(e.Message(), Utf8ToString(c.message));
        }
    }
}

}  // namespace
