#include "platform/compression.h"

#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace platform {

namespace {

constexpr int defaultMemoryLevel = 8;

/// zlib chooses the wrapping by the sign and an offset of the window size.
int windowBits(Compression format) {
    switch (format) {
    case Compression::Gzip: return MAX_WBITS + 16;
    case Compression::RawDeflate: return -MAX_WBITS;
    case Compression::Zlib: break;
    }
    return MAX_WBITS;
}

z_stream streamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

} // namespace

std::string compress(std::string_view bytes, Compression format, int level) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits(format), defaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamCloser closer(&stream, deflateEnd);

    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> decompress(std::string_view bytes, Compression format, std::size_t limit) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits(format)) != Z_OK)
        throw std::bad_alloc();
    const StreamCloser closer(&stream, inflateEnd);

    std::string plain;
    int status = Z_OK;
    while (status == Z_OK) {
        char block[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > limit)
            return std::nullopt;
        plain.append(block, sizeof block - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(plain)) : std::nullopt;
}

std::uint32_t crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace platform
