#pragma once

#include <cstdint>
#include <string>

namespace game {

// The league's texts, with the units and formats of the player's language.

/// "01d:02h" from a day on, else "01h:02m:05s".
std::string GetTimeStringfromMilliseconnds(std::int64_t millis);
/// "01d:02h" from a day on, "01h:02m" from an hour on, else "02m:05s".
std::string GetTimeStringfromMilliseconndsForTitle(std::int64_t millis);
/// "Your rank was : 3/20".
std::string previousRankText(int rank, int places);

} // namespace game
