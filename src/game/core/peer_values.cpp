/*
 * Turns values that a peer wrote into bounded ones. Names and tokens are shortened, while
 * addresses and numbers that break their bound are replaced whole, by an empty text or 0.
 */
#include "game/core/peer_values.h"

#include "game/core/player_profile_manager.h"
#include "platform/text.h"

namespace game {

using platform::Json;

namespace {

// A UTF-8 character takes at most four bytes, so a 600-byte token keeps its first 128 characters,
// which fit in 512 bytes.
std::string boundedBytes(const std::string& text, std::size_t bytes) {
    // Cut to whole characters, never inside one.
    return text.size() <= bytes ? text : platform::firstCharacters(text, bytes / 4);
}

} // namespace

std::string peerName(const Json& value) {
    return platform::firstWholeCharacters(platform::visibleName(value.asString()), PeerBounds::nameCharacters);
}

std::string shownName(std::string name, std::int64_t userId) {
    return name.empty() ? std::to_string(userId) : name;
}

std::string peerName(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string() : peerName(Json(found->second));
}

// Dropped rather than cut, since a shortened address would lead elsewhere.
std::string peerAddress(const Json& value) {
    const std::string address = value.asString();
    return address.size() <= PeerBounds::addressBytes ? address : std::string();
}

std::string peerToken(const Json& value) {
    return boundedBytes(value.asString(), PeerBounds::tokenBytes);
}

// Compared in 64 bits before narrowing, so a huge number cannot wrap into the range.
int peerNumber(const Json& value, int low, int high) {
    const std::int64_t number = value.asLong();
    return number < low || number > high ? 0 : static_cast<int>(number);
}

int peerPicture(const Json& value, const Json& fallback, const std::string& address) {
    using Player = PlayerProfileManager;
    // A value of 105 with fallback 7 gives 7; with fallback 120, which is itself a won picture, it
    // gives 0.
    int picture = peerNumber(value, Player::defaultPictureValue, PeerBounds::lastPicture);
    if (picture >= Player::firstRewardValue)
        picture = peerNumber(fallback, 0, Player::firstRewardValue - 1);
    if (picture == Player::socialPictureValue && address.empty())
        picture = Player::defaultPictureValue;
    return picture;
}

} // namespace game
