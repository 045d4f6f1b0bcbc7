#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Json;
}

namespace game {

/// Switches, prices and rewards with their built-in values, some of which the backend replaces.
struct ServerSettings {
    /// Takes whichever members of the remove-ads offer are present.
    static void setRemoveAdsSettings(const platform::Json& settings);

    static inline bool isVoiceOpen = true;
    static inline bool facebook_login_Enable_from_Server = true;
    /// The server's social-login notice: empty until it sends one.
    static inline std::string facebook_MSG;
    /// The server's notice, or else the built-in one in the player's language.
    static std::string loginNotice();

    // Gems for an aim booster bought during a match: the first price, its rise with each purchase, and its cap.
    static inline int Deafult_Booster = 5;
    static inline int AIM_BOOSTER_DIAMOD_INCREMENT = 3;
    static inline int AIM_BOOSTER_MAX_BUY_DIAMOD = 100;
    static inline std::int64_t booster_diwali_limit_time = 3'600'000; // milliseconds

    static inline int removeAdsCoinReward = 10000;
    static inline int removeAdsGemReward = 100;
    static inline int removeAdsDscountPercent = 20;
    static inline std::string removeAdsOriginalPrice = "150 INR";
    static constexpr int removeAdsCoinReward_30 = 5000;
    static constexpr int removeAdsGemReward_30 = 50;
    static constexpr int removeAdsDscountPercent_30 = 80;
    static constexpr const char* removeAdsOriginalPrice_30 = "150 INR";
    static constexpr int removeAdsCoinReward_60 = 5000;
    static constexpr int removeAdsGemReward_60 = 50;
    static constexpr int removeAdsDscountPercent_60 = 60;
    static constexpr const char* removeAdsOriginalPrice_60 = "150 INR";
    static constexpr int removeAds_NewYear_CoinReward = 10000;
    static constexpr int removeAds_NewYear_GemReward = 100;
    static constexpr int removeAds_NewYear1_CoinReward = 5000;
    static constexpr int removeAds_NewYear1_GemReward = 50;

    static inline int giftsFor24Hors = 200; // coins
    static inline int inviteCoinsReward = 4000;
    static inline int inviteGemsReward = 200;
    // For one rewarded video; a season perk may raise them above their defaults.
    static inline int lobbyVideoRewards = 200;
    static inline int lobbyVideoGemsRewards = 20;
    static inline int defaultVideoRewardsValue = 200;
    static inline int defaultVideoGemsRewardsValue = 20;
};

} // namespace game
