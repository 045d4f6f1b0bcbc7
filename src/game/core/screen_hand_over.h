#pragma once

#include <string>

namespace game {

/// What one screen leaves for the next. The shared state's start-up renews the flags that last one run of the menus.
class ScreenHandOver {
public:
    static ScreenHandOver& current() {
        static ScreenHandOver flags;
        return flags;
    }

    static void ResetLeaderBoardFilterData(std::string country, std::string date);
    static bool isCountryIndia() { return Country == "India"; }
    static void InterestialAdClosed(bool incrementAdsCounter);

    static inline bool isFromWin = false;
    static inline bool EDIT_PROFILE_OPEN = false;
    static inline int adsShownCounter = 0;
    static inline std::string Country = "India"; // the leaderboard's filter
    static inline std::string Date = "Date";
    bool isFirstTimeCome = true;
    bool isStartCoinPopUpShow = false;
    bool isFtueCompleted = false; // in this run, until the result screen has seen it
    bool isLoginFacebookFromWinScreen = false;
    bool isChallengeNextLevel = false;
    bool isChallengeHomeClick = false;
    bool isBackGamePlay = false;
    bool tryToOpenDailyRewards = false;
    bool isOnlyOneTimeRewardShow = false;
};

} // namespace game
