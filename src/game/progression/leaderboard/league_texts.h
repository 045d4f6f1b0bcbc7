#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// "01d:02h" from a day on, else "01h:02m:05s".
std::string GetTimeStringfromMilliseconnds(std::int64_t millis);
/// "01d:02h" from a day on, "01h:02m" from an hour on, else "02m:05s".
std::string GetTimeStringfromMilliseconndsForTitle(std::int64_t millis);
/// A rank out of a number of places, joined as the language writes it.
std::string rankOutOf(int rank, int places);
/// "Your rank was : 3/20", with " % " in Hindi in place of `separator`.
std::string previousRankText(int rank, int places, std::string_view separator);

} // namespace game
