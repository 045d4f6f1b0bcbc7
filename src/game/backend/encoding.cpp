// The forms in which bodies, replies and stored documents travel.

#include "game/backend/http_request_handler.h"
#include "game/backend/operations.h"
#include "game/core/document_zip.h"
#include "platform/base64.h"
#include "platform/build_settings.h"
#include "platform/cipher.h"
#include "platform/compression.h"

namespace game {

using platform::Compression;

namespace {

constexpr int postTimeoutSeconds = 60;
// The UTF-8 mark, three bytes that some writers put before the text.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Base64 turns the ciphered bytes into text, which the gzip step then takes; nothing is returned
// when the cipher fails.
std::optional<std::string> Encrypt(std::string_view plainText) {
    const platform::BuildSettings& settings = platform::buildSettings();
    const auto ciphered = platform::aesEncrypt(plainText, settings.requestCipherKey, settings.requestCipherIv);
    return ciphered ? std::optional(platform::base64Encode(*ciphered)) : std::nullopt;
}

std::string CompressString(std::string_view text) {
    return platform::base64Encode(platform::compress(text, Compression::Gzip));
}

// The order is AES, base64, gzip, base64. The inner base64 is part of the format, so a reader must
// undo all four steps in reverse.
std::optional<std::string> processText(std::string_view plainText) {
    const std::optional<std::string> ciphered = Encrypt(plainText);
    return ciphered ? std::optional(CompressString(*ciphered)) : std::nullopt;
}

// Undoes only the outer base64 and the gzip, with no cipher step, so it does not fully reverse
// `processText`.
std::optional<std::string> Decompress(std::string_view base64) {
    const std::optional<std::string> bytes = platform::base64Decode(base64);
    std::optional<std::string> text = bytes ? platform::decompress(*bytes, Compression::Gzip) : std::nullopt;
    if (text && text->starts_with(byteOrderMark))
        text->erase(0, byteOrderMark.size());
    return text;
}

} // namespace

std::optional<platform::WebRequest> HttpRequest::encryptData(std::string url, HTTP_STATE state, std::string_view json) {
    platform::WebRequest request{.method = platform::HttpMethod::Post,
                                 .url = std::move(url),
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = std::string(json),
                                 .timeoutSeconds = postTimeoutSeconds};
    if (!isCiphered(state))
        return request;
    // A failed cipher gives no request at all, so the plain body is not sent in its place.
    std::optional<std::string> body = processText(json);
    if (!body)
        return std::nullopt;
    // Marks only a body that went through `processText`; the content type stays as for plain JSON.
    request.headers.emplace_back("CustomCompression", "Done");
    request.body = std::move(*body);
    return request;
}

// For a ciphered state, nothing is returned when the base64 or the gzip is broken; other text
// passes unchanged, even if malformed.
std::optional<std::string> HttpRequest::DecompressByteArray(std::string_view text, HTTP_STATE state) {
    return isCiphered(state) ? Decompress(text) : std::string(text);
}

std::string HttpRequestHandler::ZipData(std::string_view text) {
    return zipDocument(text);
}

std::optional<std::string> HttpRequestHandler::UnzipData(std::string_view zipped) {
    return unzipDocument(zipped);
}

} // namespace game
