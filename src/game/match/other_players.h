// The profile manager's three slots for the other players of a match, reached by role.
#pragma once

#include "game/prelude.h"

#include <array>
#include <string>

namespace game {

struct StrikerData;

enum class OtherPlayer { Partner, Opponent1, Opponent2 };

inline constexpr std::array otherPlayers{OtherPlayer::Partner, OtherPlayer::Opponent1, OtherPlayer::Opponent2};

/// The role of another `seat`, seen from `ownSeat`.
OtherPlayer roleOf(int seat, int ownSeat);

/// How a player is shown.
struct PlayerLook {
    std::string name;
    bool goldName = false;
    int xpLevel = 0;
    Picture picture;
    Picture frame;
    Picture flag;
};

void storeOtherPlayer(OtherPlayer who, const StrikerData& card);
PlayerLook lookOf(OtherPlayer who);
PlayerLook ownLook();

} // namespace game
