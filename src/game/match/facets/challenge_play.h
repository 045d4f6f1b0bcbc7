// What a challenge level's power-ups and its revive need of the match: its strikes, and whether the shot is over.
#pragma once

#include "game/core/match_door.h"

namespace game {

class MatchChallenge {
public:
    static constexpr MatchDoor<MatchChallenge> instance{};

    int currentStrike = 0; ///< strikes left

    virtual bool hasNotStoppedYet() const = 0;
    virtual void updateStrikesUI() = 0;
    /// The revive's video was watched, or given up.
    virtual void AfterWatchAds() = 0;
    virtual void Button_GiveUp() = 0;

protected:
    ~MatchChallenge() = default;
};

} // namespace game
