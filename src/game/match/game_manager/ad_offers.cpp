/*
 * Puts up the ads around a match and pays for the videos that are watched. showVideoOffers shows
 * one offer, for the winner or the loser; its button handler hides that offer and starts the
 * video, and the matching reward operation later adds the coins. The winner's amount travels
 * between those steps in videoPrizeReward, so the offer has to come before the payment.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/economy_manager.h"
#include "game/core/server_settings.h"
#include "game/localisation/string_constants.h"
#include "game/match/game_manager.h"
#include "game/match/match_rewards.h"

// The ads around a match. The ads manager calls a `reward...` operation once its video has been watched to the end.

namespace game {
namespace {

void showOffer(Node& offer, Label& amount, Label& extraTag, int coins) {
    const std::optional<int> extra = match::extraRewardPercent();
    amount.setText(std::to_string(coins));
    extraTag.setActive(extra.has_value());
    // The tag has a text only when there is a percentage, so it is hidden rather than left with an
    // old one.
    if (extra)
        StringConstants::setString(extraTag, std::to_string(*extra) + StringConstants::Extra_Per);
    offer.setActive(true);
}

} // namespace

void GameManager::showResultScreenAds() {
    // The comparison is strict: with a threshold of 3, the first ad comes at a total of 4 matches.
    if (AnalyticsData::totalMatches > ABTestManager::shitAdFromAbTesting)
        ZyndarAds::Instance->Show(AdUnitPlacement::RESULT_SCREEN, {}, {}, "ResultScreen", true);
}

void GameManager::showTriggerAds() {
    ZyndarAds::Instance->Show(AdUnitPlacement::TRIGGERED_AD_UNIT, {}, {}, "TRIGGERED_AD_UNIT", false);
}

/// A video doubles a winner's prize, or consoles a loser.
void GameManager::showVideoOffers() {
    const std::optional<int> coins = match::doublePrizeOnOffer();
    if (!ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded))
        return;
    if (!isWinner) {
        showOffer(*loseRewardCoin, *loserewardtext, *loseExtraRewardText, ServerSettings::lobbyVideoRewards);
    } else if (coins) {
        // The payment comes in a later call, after the video, so the amount shown must be kept
        // until then.
        videoPrizeReward = *coins;
        showOffer(*doubleRewardCoin, *doublerewardtext, *doubleExtraRewardText, *coins);
    }
}

void GameManager::ClickOnDoubleRewardCoin() {
    // Hidden before the video starts, so that the same offer cannot be tapped twice.
    doubleRewardCoin->setActive(false);
    ZyndarAds::Instance->ShowRewared(AdPlacement::DoubleCoinReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "DoubleCoinReward");
}

void GameManager::rewardSurpriseGift() {
    EconomyManager::instance->AddCoins(videoPrizeReward, false, false);
    coinsParticleSystem->play();
    match::markDoublePrizePaid();
}

void GameManager::ClickOnLoseRewardCoin() {
    loseRewardCoin->setActive(false);
    ZyndarAds::Instance->ShowRewared(AdPlacement::LoseScreenReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "LoseScreenReward");
}

void GameManager::rewardLoseGift() {
    EconomyManager::instance->AddCoins(ServerSettings::lobbyVideoRewards, false, false);
    reportCoinsSource(ServerSettings::lobbyVideoRewards, "lobbyVideoRewards");
    coinsParticleSystem->play();
}

} // namespace game
