// What the computer player needs of the match: how shaky its aim is, and how skilled a bot.
#pragma once

#include "game/core/match_door.h"

namespace game {

class ComputerSeat {
public:
    static constexpr MatchDoor<ComputerSeat> instance{};

    float angleDifflectionForAI = 0; ///< degrees of aim error that the computer has piled up in this turn

    /// The skill of the bot that plays the turn.
    virtual int botLevel() const = 0;

protected:
    ~ComputerSeat() = default;
};

} // namespace game
