// The lines that the match shows over the board: the message strip and the countdown at the bottom.
#pragma once

#include "game/core/match_door.h"

#include <string_view>

namespace game {

class MatchNotices {
public:
    static constexpr MatchDoor<MatchNotices> instance{};

    /// The lines of the message strip. A value is the line's index in the scene's list of them.
    enum class Strip {
        CoverTheQueen = 0,
        QueenCovered = 1,
        TimeRunningOut = 2,
        TwoSeatGoal = 3,
        ShortFreeStyleGoal = 4,
        FullFreeStyleGoal = 5,
        CarromGoal = 6,
        FourSeatGoal = 7,
        PartnerLeft = 10,
        PartnerRejoining = 11,
        TurnPlayedForYou = 12,
        PlayForPartner = 13,
        ChallengeGoal = 14,
    };

    /// Also vibrates.
    virtual void activateBlackStripMsg(Strip message) = 0;
    virtual void enableBottomTextMsg(std::string_view text) = 0;

protected:
    ~MatchNotices() = default;
};

} // namespace game
