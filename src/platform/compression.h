#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The three wrappings of DEFLATE: RFC 1950, RFC 1952 and none (RFC 1951).
enum class Compression { Zlib, Gzip, RawDeflate };

inline constexpr int defaultCompressionLevel = 6;
inline constexpr int bestCompressionLevel = 9;
inline constexpr std::size_t defaultInflateLimit = std::size_t{16} << 20;

std::string compress(std::string_view bytes, Compression format, int level = defaultCompressionLevel);

/// Nothing if the stream is damaged or cut short, or holds more than `limit` bytes.
std::optional<std::string> decompress(std::string_view bytes, Compression format,
                                      std::size_t limit = defaultInflateLimit);

/// The CRC-32 of zlib and PNG.
std::uint32_t crc32(std::string_view bytes);

} // namespace platform
