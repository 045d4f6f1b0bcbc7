#pragma once

// The preferences that more than one class reads or writes.

namespace game::preference_keys {

// 1 is on; a missing key is off.
inline constexpr const char* musicOn = "musicOn";
inline constexpr const char* soundOn = "soundOn";
inline constexpr const char* vibrationOn = "VibarationOn";

inline constexpr const char* countryChosen = "setCountry";      // 1 once the player has picked a flag
inline constexpr const char* lastOwnFrame = "setFrame";         // what opponents see in place of a reward frame
inline constexpr const char* onlineGameLeft = "OnlineGameLeft"; // at a quit during a match: 1 online, 0 offline
inline constexpr const char* matchesSinceRateUs = "RateUSMatchPlayred";

} // namespace game::preference_keys
