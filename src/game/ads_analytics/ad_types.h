#pragma once

#include <string_view>

namespace game {

// The backend's configuration uses these numbers.

/// The slot that an ad is requested for.
enum class AdUnitPlacement {
    HOME_SCREEN = 0,
    RESULT_SCREEN = 1,
    TRIGGERED_AD_UNIT = 2,
    RESUME_AD = 3,
    REWARDED_VIDEO = 4
};

/// An ad's format.
enum class AdUnitType { Interstitial = 0, LaunchAd = 1, Rewarded = 2 };

/// Names a configured unit. The network that serves it is that of the group which holds it, whatever the name says.
enum class AdUnit {
    AD_MOB_FULL_SCREEN = 0,
    AD_MOB_LAUNCH_AD = 1,
    AD_MOB_REWARDED = 2,
    AD_MOB_FULL_SCREEN_1 = 3,
    AD_MOB_FULL_SCREEN_2 = 4,
    AD_MOB_LAUNCH_AD_1 = 5,
    AD_MOB_REWARDED_1 = 6,
    AD_MOB_REWARDED_2 = 7,
    IRON_SOURCE_FULL_SCREEN = 8,
    IRON_SOURCE_REWARDED = 9,
};

/// What a rewarded video pays for.
enum class AdPlacement {
    Reward1 = 0,
    Reward2 = 1,
    Reward3 = 2,
    Reward4 = 3,
    UpgradeStriker = 4,
    BuyStriker = 5,
    BuyPiece = 6,
    ReviveAds = 7,
    BuyBoard = 8,
    BuyBoard_Offline_Mode = 9,
    shopCoinReward = 10,
    shopGemsReward = 11,
    SurpriseReward = 12,
    LobbyRewardVideo = 13,
    DoubleCoinReward = 14,
    LoseScreenReward = 15,
    SeasonVideoReward = 16,
    EventTicketReward = 17,
};

/// The enumerator's own spelling; empty for a number that has none.
std::string_view nameOf(AdUnitPlacement placement);
std::string_view nameOf(AdUnitType type);

} // namespace game
