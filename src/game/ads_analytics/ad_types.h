#pragma once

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

} // namespace game
