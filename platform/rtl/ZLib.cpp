/*
 * Moves data between two TStream objects through zlib in fixed-size blocks, so memory use does not
 * grow with the data. Both directions hold their z_stream in a struct whose destructor ends it, so
 * an exception from a stream or from zlib still frees zlib's state.
 */
#include "ZLib.h"

#include <array>

#include <zlib.h>

namespace {

// zlib is fed and drained in blocks of this size.
constexpr std::size_t BlockSize = 32 * 1024;

int ZLevelOf(TZCompressionLevel level)
{
    switch (level) {
        case zcNone: return Z_NO_COMPRESSION;
        case zcFastest: return Z_BEST_SPEED;
        case zcMax: return Z_BEST_COMPRESSION;
        case zcDefault: break;
    }
    return Z_DEFAULT_COMPRESSION;
}

String ZMessage(int code) { return Utf8ToString(zError(code)); }

// Ends the zlib stream on every path.
struct TDeflater {
    // Zeroed because deflateInit reads the allocator fields; null there selects zlib's own
    // allocator.
    z_stream Z{};
    TDeflater(int level)
    {
        const int code = deflateInit(&Z, level);
        if (code != Z_OK) throw EZCompressionError(ZMessage(code));
    }
    ~TDeflater() { deflateEnd(&Z); }
};

struct TInflater {
    z_stream Z{};
    TInflater()
    {
        const int code = inflateInit(&Z);
        if (code != Z_OK) throw EZDecompressionError(ZMessage(code));
    }
    ~TInflater() { inflateEnd(&Z); }
};

}  // namespace

void ZCompressStream(TStream& source, TStream& target, TZCompressionLevel level)
{
    TDeflater deflater(ZLevelOf(level));
    z_stream& z = deflater.Z;
    std::array<Bytef, BlockSize> in{};
    std::array<Bytef, BlockSize> out{};
    int flush = Z_NO_FLUSH;
    do {
        const std::int64_t n = source.Read(in.data(), in.size());
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        // A read of 0 bytes marks the end of the source. Z_FINISH then writes the pending data and
        // the checksum, so even an empty source gives a complete stream.
        if (n == 0) flush = Z_FINISH;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            const int code = deflate(&z, flush);
            if (code == Z_STREAM_ERROR) throw EZCompressionError(ZMessage(code));
            // With 30,000 of 32,768 bytes still free, 2,768 are written. A full buffer may mean
            // more output is waiting, so deflate runs again before the next read overwrites the
            // input.
            target.WriteBuffer(out.data(), static_cast<std::int64_t>(out.size() - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
}

void ZDecompressStream(TStream& source, TStream& target)
{
    TInflater inflater;
    z_stream& z = inflater.Z;
    std::array<Bytef, BlockSize> in{};
    std::array<Bytef, BlockSize> out{};
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        // Input left over because the output buffer filled up must be used before new data is read
        // over it.
        if (z.avail_in == 0) {
            const std::int64_t n = source.Read(in.data(), in.size());
            // The input ended before the zlib stream did.
            if (n == 0) throw EZDecompressionError(ZMessage(Z_BUF_ERROR));
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(n);
        }
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        code = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that this call could make no progress; the loop goes on and reads
        // more input.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) throw EZDecompressionError(ZMessage(code));
        target.WriteBuffer(out.data(), static_cast<std::int64_t>(out.size() - z.avail_out));
    }
    // Give back what was read past the end of the zlib stream.
    if (z.avail_in > 0) source.Seek(-static_cast<std::int64_t>(z.avail_in), soCurrent);
}
