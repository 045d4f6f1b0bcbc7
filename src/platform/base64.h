// Base64 in the standard alphabet, padded, on one line. Here and in the other codecs, bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64Encode(std::string_view bytes);
/// Skips white space. Nothing if the rest is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

/// Two lower-case digits a byte.
std::string hexEncode(std::string_view bytes);

} // namespace platform
