#pragma once

#include "game/core/stand_in.h"

namespace game {

/// What a challenge goal counts.
enum class EVENT_TYPE { TYPE_NONE = -1, TYPE_STARS = 0, TYPE_CROWN = 1, TYPE_PIECES = 2 };

// TODO(events): the timed challenge goal. None ever runs.
class ChallengeEventHandler {
public:
    static inline StandIn<ChallengeEventHandler> instance;

    void generateChallengeEvent(EVENT_TYPE /*type*/) {}
    void addEventScore(int /*value*/, EVENT_TYPE /*type*/) {}
    void resetValueToAdd() {}
};

} // namespace game
