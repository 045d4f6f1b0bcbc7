// UTF-8 text. A character is a code point; a byte that belongs to none counts as one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);
std::string withoutLastCharacter(std::string_view text);
bool isValidUtf8(std::string_view text);

/// Without the ASCII white space at either end.
std::string trim(std::string_view text);
/// Only ASCII letters change; the game's other scripts have no case.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a decimal number, whatever the locale; a sign and surrounding white space are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
/// Never infinite or NaN.
std::optional<double> parseDouble(std::string_view text);

} // namespace platform
