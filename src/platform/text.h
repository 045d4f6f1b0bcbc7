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
/// Where the text may be cut without tearing a character that a reader sees as one: a letter keeps its vowel signs,
/// marks and joined consonants, an emoji its modifiers and joined parts, a flag both its letters. In bytes, from 0 to
/// the text's size.
std::vector<std::size_t> characterBoundaries(std::string_view text);
/// At most `count` code points, and no letter without its signs.
std::string firstWholeCharacters(std::string_view text, std::size_t count);

/// A text that another player wrote, as it may be shown: without control characters, the marks that change the
/// direction of what follows, characters that show nothing at all (blank fillers, zero-width spaces, tags), and bytes
/// that belong to no character. The joiners that emoji and Indic letters need stay.
std::string withoutInvisibles(std::string_view text);
/// The same, and without the ASCII white space at either end: empty if nothing visible is left.
std::string visibleName(std::string_view text);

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
