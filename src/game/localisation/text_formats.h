#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

/// A format of the language's sheet, such as `StringConstants::Format_XP_Range` ("XP {0} to {1}"), filled in: each
/// language puts its own words and order around the numbers. A format that asks for more than it is given throws.
template <typename... Args>
std::string composedText(std::string_view format, const Args&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

/// "3/20": a rank, or a count, out of a number of places.
std::string rankOutOf(int rank, int places);
/// "Attempts : 2/5": a caption and its value.
std::string captionedText(std::string_view caption, std::string_view value);
/// A backend user id as a player reads it: the number, or, for a player whom the services have not taken in yet (-1),
/// that his profile is not on the server.
std::string shownUserId(int userId);
/// A name as a player reads it: the profile's default name "Guest" and the computer's default names in the player's
/// language, any other as it is.
std::string shownPlayerName(std::string_view name);

} // namespace game
