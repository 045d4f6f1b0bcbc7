#pragma once

namespace game {

/// What the next or running match is played for: its fee, its prize and its XP. The shared state's start-up renews it.
struct MatchStakes {
    static MatchStakes& current() {
        static MatchStakes stakes;
        return stakes;
    }

    int selectedEntryFees = 0;
    int selectedPrizeValue = 0;
    int selectedWinXps = 0;
    int selectedLoseXps = 0;
    static constexpr int playwithFriendEntryFee = 50;
    static constexpr int playwithFriendPrizeValue = 100;
    static constexpr int winXpForPlaywithFriendsGamePlay = 70;
    static constexpr int loseXpForPlaywithFriendsGamePlay = 15;
    static constexpr int winXpForSameDeviceGamePlay = 25;
    static constexpr int loseXpForSameDeviceGamePlay = 25;
    static constexpr int winXpForChallengeGamePlay = 5;
    static constexpr int loseXpForChallengeGamePlay = 2;
};

} // namespace game
