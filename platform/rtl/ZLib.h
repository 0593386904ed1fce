#pragma once
// zlib streams: one complete zlib stream (header, deflate data, Adler-32) per call.

#include "Streams.h"

enum TZCompressionLevel { zcNone, zcFastest, zcDefault, zcMax };

// Deflates `source` from its position to its end and writes the zlib stream to `target`.
// A zlib failure raises EZCompressionError with zlib's message.
void ZCompressStream(TStream& source, TStream& target, TZCompressionLevel level = zcDefault);

// Inflates the zlib stream that starts at the position of `source` into `target`; bytes after
// the end of the zlib stream are left unread. Damaged or incomplete data raises
// EZDecompressionError (an EZCompressionError) with zlib's message.
void ZDecompressStream(TStream& source, TStream& target);
