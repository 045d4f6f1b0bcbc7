// The rematch that the result screen offers in an online match.
#pragma once

#include "game/core/match_door.h"

namespace game {

class MatchRematch {
public:
    static constexpr MatchDoor<MatchRematch> instance{};

    bool isRematchStarting = false;

    virtual bool isRematchRequestPresent(int userId) const = 0;
    /// That seat has left, so there will be no rematch.
    virtual void cantPlayNow(int userId) = 0;
    virtual void disableRematchButton() = 0;
    virtual void stopRematch() = 0;

protected:
    ~MatchRematch() = default;
};

} // namespace game
