// Short ways to what nearly every screen asks of the profile, the coins and the sound.
#pragma once

#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "platform/preferences.h"

namespace game::menu_access {

using platform::preferences;

inline AudioManager& audio() {
    return *AudioManager::_obj;
}
inline PlayerProfileManager& player() {
    return *PlayerProfileManager::instance;
}
inline EconomyManager& economy() {
    return *EconomyManager::instance;
}

inline bool isTutorialDone() {
    return SaveLoad::savedGames.isFtueComplete;
}
/// The tutorial and the item help are both over, so offers and ads may show.
inline bool isIntroductionOver() {
    return isTutorialDone() && SaveLoad::savedGames.itemHelpShown;
}
/// Whether the home screen draws attention to rewards that wait.
inline bool areRewardsUnlocked() {
    constexpr int firstRewardLevel = 3;
    return isTutorialDone() && economy().MasterXpLevel >= firstRewardLevel;
}
inline bool areAdsRemoved() {
    return SaveLoad::savedGames.isRemoveAds || SaveLoad::savedGames.isRemoveAdsSeason;
}

/// Sets a preference and has the store written.
void storeNumber(std::string_view key, int value);
/// A time that is stored as decimal text; 0 if it is absent or no number.
std::int64_t storedTime(std::string_view key);

} // namespace game::menu_access

namespace game::menu_keys {

inline constexpr const char* hasLoggedIn = "FirstLogin";
inline constexpr const char* editorOffered = "EditDone";
inline constexpr const char* avatar = "PlayerPIC_ID";
inline constexpr const char* challengesSeen = "NEWCHALLENGESYMBOL";
inline constexpr const char* rateUsShown = "RateUSPopupShow";
inline constexpr const char* levelUpGemsOwed = "RewardShowNAdd";
inline constexpr const char* useLobbyBoard = "useLobbyBoard";
inline constexpr const char* bundleBought = "Purchase_IndependenceDayOffer";
inline constexpr const char* freeCoinTimerRuns = "FREECOIN_TIME_START";

} // namespace game::menu_keys
