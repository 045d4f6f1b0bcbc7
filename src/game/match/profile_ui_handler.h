#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(match): the popup with a player's profile. It never opens.
class ProfileUIhandler {
public:
    static inline AbsentStandIn<ProfileUIhandler> instance;

    void close() {}
    /// The backend account of the opponent on show, or -1.
    int getOpponentUserID() const { return -1; }
};

} // namespace game
