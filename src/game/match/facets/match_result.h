// How a match ends, and the result screen that follows it.
#pragma once

#include "game/core/match_door.h"

namespace engine {
class Node;
}

namespace game {

class MatchResult {
public:
    static constexpr MatchDoor<MatchResult> instance{};

    /// Only the first of these two counts.
    virtual void userWonTheGame(bool wonByOppLeft) = 0;
    virtual void userLostTheGame(bool openRevivePanel) = 0;
    /// Shown once the match is over.
    virtual engine::Node& resultScreen() const = 0;
    virtual void Button_HomeButton() = 0;
    /// The result's videos: the doubled coins of a win, and the consolation of a loss.
    virtual void rewardSurpriseGift() = 0;
    virtual void rewardLoseGift() = 0;

protected:
    ~MatchResult() = default;
};

} // namespace game
