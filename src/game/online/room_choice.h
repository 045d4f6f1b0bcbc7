// Which of the lobby's rooms a searching player joins.
#pragma once

#include "game/core/match_types.h"
#include "platform/rooms.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

/// What a room advertises in the lobby.
struct MatchRoomProperties {
    static std::optional<MatchRoomProperties> read(const platform::RoomProperties& properties);
    /// With all seven listed in the lobby.
    platform::RoomOptions toOptions() const;

    MatchMode mode = MatchMode::TWO_PLAYER_WITH_ONLINE;
    int arena = 0;
    PlayType type = PlayType::POOL_TYPE;
    int version = 0;
    bool playWithFriend = false;
    // The creator's. The rooms of older builds lack them.
    std::optional<std::int64_t> trophies;
    std::optional<std::int64_t> shields;
};

constexpr int seatsOf(MatchMode onlineMode) {
    return onlineMode == MatchMode::FOUR_PLAYER_WITH_ONLINE ? 4 : 2;
}

struct RankRules {
    std::span<const int> shieldsSlabs;      ///< ascending upper bounds
    std::span<const int> shieldsGapAllowed; ///< by slab
    /// Whether the searching player's trophies lie in the window around a room's.
    std::function<bool(std::int64_t roomTrophies)> inTrophyWindow;
};

struct RoomChoice {
    const platform::RoomListing* room = nullptr;
    /// No room was chosen, but one would have been if rank did not count.
    bool createCorr = false;
};

/// `wanted` describes the room that the player would create.
RoomChoice getRoomAvailable(std::span<const platform::RoomListing> rooms, const MatchRoomProperties& wanted,
                            const RankRules& rules);
/// The first room of the right kind, whatever its rank.
const platform::RoomListing* getRoomAvailableAgain(std::span<const platform::RoomListing> rooms,
                                                   const MatchRoomProperties& wanted);
/// The open friend room with that code.
std::optional<MatchRoomProperties> findFriendRoom(std::span<const platform::RoomListing> rooms, std::string_view code,
                                                  int version);

void removeRoomFromList(std::vector<platform::RoomListing>& rooms, std::string_view name);
/// Brings `rooms` up to date with a report from the lobby.
void applyRoomListUpdate(std::vector<platform::RoomListing>& rooms, std::span<const platform::RoomListing> report);

} // namespace game
