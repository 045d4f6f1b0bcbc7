// What the match's rewarded videos pay for: another go after a lost challenge, and the result screen's coins.
#include "game/ads_analytics/ads/video_rewards.h"

#include "game/match/game_manager.h"

namespace game {
namespace {

using enum AdPlacement;

[[maybe_unused]] const bool paysForItsVideos = [] {
    receiveVideoRewards({ReviveAds}, [](AdPlacement, bool watched, int) {
        if (watched)
            tell(GameManager::inst, &GameManager::AfterWatchAds);
        else
            tell(GameManager::inst, &GameManager::Button_GiveUp);
    });
    receiveVideoRewards({DoubleCoinReward, LoseScreenReward}, [](AdPlacement purpose, bool watched, int) {
        if (!watched)
            return;
        if (purpose == DoubleCoinReward)
            tell(GameManager::inst, &GameManager::rewardSurpriseGift);
        else
            tell(GameManager::inst, &GameManager::rewardLoseGift);
    });
    return true;
}();

} // namespace
} // namespace game
