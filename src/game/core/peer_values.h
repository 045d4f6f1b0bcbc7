// Reading what other players wrote: every text is cut to a bound and every number checked, so that one odd record can
// neither break a list nor stop it from being stored again.
#pragma once

#include "platform/json.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

struct PeerBounds {
    static constexpr std::size_t nameCharacters = 24;
    static constexpr std::size_t addressBytes = 1024;
    static constexpr std::size_t tokenBytes = 512;
    static constexpr int lastPicture = 999;
    static constexpr int lastFlag = 999;
    static constexpr int lastLevel = 10'000;
    static constexpr int mostGemsOrCoins = 1'000'000'000;
};

/// Without invisible characters or white space at its ends, and cut to whole characters.
std::string peerName(const platform::Json& value);
/// What names a player whose name came empty: his id.
std::string shownName(std::string name, std::int64_t userId);
std::string peerAddress(const platform::Json& value);
std::string peerToken(const platform::Json& value);
/// A picture number that names a picture: a won one gives way to `fallback`, -1 without an address to -2.
int peerPicture(const platform::Json& value, const platform::Json& fallback, const std::string& address);
int peerNumber(const platform::Json& value, int low, int high);

/// The same as texts, as a push message carries them.
std::string peerName(const std::map<std::string, std::string>& data, const std::string& key);

} // namespace game
