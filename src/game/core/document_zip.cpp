/*
 * Compresses first and encodes second, so the stored form is plain text; unpacking goes the other
 * way and gives nothing if either step fails.
 */
#include "game/core/document_zip.h"

#include "platform/base64.h"
#include "platform/compression.h"

namespace game {

using platform::Compression;

std::string zipDocument(std::string_view text) {
    return platform::base64Encode(platform::compress(text, Compression::Zlib, platform::bestCompressionLevel));
}

std::optional<std::string> unzipDocument(std::string_view zipped) {
    const std::optional<std::string> bytes = platform::base64Decode(zipped);
    return bytes ? platform::decompress(*bytes, Compression::Zlib) : std::nullopt;
}

} // namespace game
