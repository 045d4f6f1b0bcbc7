/*
 * Packs and unpacks whole texts in memory with zlib, in gzip, zlib or raw form, and computes
 * CRC-32 checksums. Packing reuses a Deflater for each thread, format and level, while unpacking
 * sets up a new stream each time and stops once the output passes the caller's limit.
 */
#include "platform/compression.h"

#include <map>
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
    // With MAX_WBITS at 15, 31 selects the gzip wrapping, -15 no wrapping and 15 the zlib header.
    case Compression::Gzip: return MAX_WBITS + 16;
    case Compression::RawDeflate: return -MAX_WBITS;
    case Compression::Zlib: break;
    }
    return MAX_WBITS;
}

// The stream only points at the bytes, so they must stay alive until zlib has finished with them.
void feed(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

// Owns one deflate stream that pack() can use again and again. It cannot be copied, since zlib's
// internal state points back at stream_ and must be released exactly once.
class Deflater {
public:
    Deflater(Compression format, int level) {
        if (deflateInit2(&stream_, level, Z_DEFLATED, windowBits(format), defaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&stream_); }

    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    std::string pack(std::string_view bytes) {
        // Drops the previous text and sets total_out to 0, but keeps the allocated memory and the
        // level.
        deflateReset(&stream_);
        feed(stream_, bytes);
        // The bound covers the worst case, so a single call with Z_FINISH can write everything;
        // the surplus is cut off afterwards.
        std::string packed(deflateBound(&stream_, bytes.size()), '\0');
        stream_.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream_.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream_, Z_FINISH);
        packed.resize(stream_.total_out);
        return packed;
    }

private:
    z_stream stream_{};
};

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

} // namespace

std::string compress(std::string_view bytes, Compression format, int level) {
    // A deflater holds 256 KiB. Mapping that much afresh costs far more than packing a small text.
    thread_local std::map<std::pair<Compression, int>, Deflater> deflaters;
    // A Deflater is built in place, and only when this thread has none for the pair. Map nodes do
    // not move, so its stream keeps its address, and no lock is needed.
    return deflaters.try_emplace({format, level}, format, level).first->second.pack(bytes);
}

std::optional<std::string> decompress(std::string_view bytes, Compression format, std::size_t limit) {
    z_stream stream{};
    feed(stream, bytes);
    if (inflateInit2(&stream, windowBits(format)) != Z_OK)
        throw std::bad_alloc();
    // Releases the stream on every way out from here, including an exception from append.
    const StreamCloser closer(&stream, inflateEnd);

    std::string plain;
    int status = Z_OK;
    // Z_OK means there is more to do. Input that breaks off early ends the loop with Z_BUF_ERROR,
    // and so gives nothing instead of a partial text.
    while (status == Z_OK) {
        char block[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        // total_out counts across all blocks and is tested before the append, so plain never grows
        // beyond the limit. Exactly the limit is still accepted.
        if (stream.total_out > limit)
            return std::nullopt;
        plain.append(block, sizeof block - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(plain)) : std::nullopt;
}

std::uint32_t crc32(std::string_view bytes) {
    // The checksum starts from 0, which is also the result for empty input. crc32_z takes the
    // length as size_t, so it needs no narrowing.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace platform
