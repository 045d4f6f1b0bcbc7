// The form in which the game stores its documents and uploads them: Base64 of zlib.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

std::string zipDocument(std::string_view text);
/// Nothing if the text is damaged or inflates too far.
std::optional<std::string> unzipDocument(std::string_view zipped);

} // namespace game
