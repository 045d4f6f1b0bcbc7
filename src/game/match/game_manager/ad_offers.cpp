#include "engine/animation/particle_system.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/economy_manager.h"
#include "game/core/global_info.h"
#include "game/core/util.h"
#include "game/match/game_manager.h"
#include "game/match/match_analytics.h"
#include "game/progression/reward_engine.h"
#include "platform/preferences.h"

// The ads around a match. The ads manager calls a `reward...` operation once its video has been watched to the end.

namespace game {

void GameManager::showResultScreenAds() {
    if (AnalyticsData::totalMatches > ABTestManager::shitAdFromAbTesting)
        ZyndarAds::Instance->Show(AdUnitPlacement::RESULT_SCREEN, {}, {}, "ResultScreen", true);
}

void GameManager::showTriggerAds() {
    ZyndarAds::Instance->Show(AdUnitPlacement::TRIGGERED_AD_UNIT, {}, {}, "TRIGGERED_AD_UNIT", false);
}

void GameManager::handleIsShowingAd(bool showing) {
    isShowingAd = showing && Util::isGamePlayScene();
}

void GameManager::ClickOnDoubleRewardCoin() {
    doubleRewardCoin->setActive(false);
    ZyndarAds::Instance->ShowRewared(AdPlacement::DoubleCoinReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "DoubleCoinReward");
}

void GameManager::rewardSurpriseGift() {
    EconomyManager::instance->AddCoins(videoPrizeReward, false, false);
    coinsParticleSystem->play();
    platform::preferences().setString("doubleCoinReward", std::to_string(RewardEngine::getSystemCurrentMillis()));
    platform::preferences().save();
}

void GameManager::ClickOnLoseRewardCoin() {
    loseRewardCoin->setActive(false);
    ZyndarAds::Instance->ShowRewared(AdPlacement::LoseScreenReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "LoseScreenReward");
}

void GameManager::rewardLoseGift() {
    EconomyManager::instance->AddCoins(GlobalInfo::lobbyVideoRewards, false, false);
    match::reportCoinsSource(GlobalInfo::lobbyVideoRewards, "lobbyVideoRewards");
    coinsParticleSystem->play();
}

} // namespace game
