#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/in_house_ads_manager.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/backend/http_request_handler.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/challenges_handler.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/game_manager.h"
#include "game/match/heart_manager.h"
#include "game/match/match_analytics.h"
#include "game/match/match_stakes.h"
#include "game/match/particle_system_player.h"
#include "game/match/rules/scoring.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"

#include <fmt/format.h>

// The end of a challenge level: the revive offer of a failed one, the count of the strikes left, and the result panel.
// The level's stars, coins, unlocks and goal score are kept before anything waits, so that leaving the panel at once
// loses nothing and a replay pays nothing twice; the panel only shows what was kept.

namespace game {
namespace {

constexpr float reviveSeconds = 5;

void setShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->setActive(shown);
}

std::string xpLine(int xp) {
    return composedText(StringConstants::Format_XP_Gain, xp);
}

} // namespace

ChallengeOutcome GameManager::keepChallengeResult(bool isChallengeComplete) {
    ChallengesHandler& levels = *ChallengesHandler::instance;
    const int index = ChallengeShot::current().currentChallangeIndex;
    ChallengeData& level = levels.challengeDatas.at(static_cast<std::size_t>(index));
    ChallengeEventHandler& goal = *ChallengeEventHandler::instance;
    EconomyManager& economy = *EconomyManager::instance;

    ChallengeOutcome outcome{.won = isChallengeComplete, .previousStars = level.noOfStar, .wasPlayed = level.isPlayed};
    if (!isChallengeComplete) {
        if (!level.isPlayed) {
            outcome.xp = MatchStakes::loseXpForChallengeGamePlay;
            economy.AddXp(outcome.xp, false);
        }
    } else {
        if (level.isTimed())
            level.hasEearnedChest = true;
        outcome.stars = rules::starsFor(getActualStarPercentage());
        outcome.crown = ComboCount >= maxTargetPieces && outcome.stars == ChallengeData::maxStars;
        if (outcome.crown && !level.hasTakenCrown) {
            goal.addEventScore(1, EVENT_TYPE::TYPE_CROWN);
            level.hasTakenCrown = true;
        }
        if (level.noOfStar == 0) {
            outcome.xp = MatchStakes::winXpForChallengeGamePlay;
            economy.AddXp(outcome.xp, false);
        }
        ChallengeData* next = levels.level(index + 1);
        outcome.hasNext = next != nullptr;
        (next ? *next : levels.challengeDatas.back()).isUnlock = true;

        if (outcome.stars > level.noOfStar) {
            goal.addEventScore(outcome.stars - level.noOfStar, EVENT_TYPE::TYPE_STARS);
            outcome.coins = ChallengeData::getCoinReward(outcome.stars) - ChallengeData::getCoinReward(level.noOfStar);
            economy.AddCoins(outcome.coins, true, false);
            level.noOfStar = outcome.stars;
            reportCoinsSource(outcome.coins, "CHALLENGEWIN");
        }
        raiseAchievement(ACHIEVEMNT_ID::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, 1);
        raiseTask(QUEST_ID::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, 1);
        if (outcome.stars > 2)
            raiseTask(QUEST_ID::EARN_X_CROWNS_IN_CHALLENGE_MODE, 1);
    }
    level.isPlayed = true;
    levels.SaveData(true);
    HttpRequestHandler::Instance()->updateLeadeBoard();
    return outcome;
}

Task GameManager::OpenChallengeGameOver(bool isChallengeComplete, float waitTime, bool openRevivePanel) {
    if (isChallengeComplete) {
        if (SeasonHandler::IsSeasonEnable && !EventConstants::IS_EVENT_MODE_ON) {
            SeasonHandler::instance->AddSeasonPoint(SeasonHandler::instance->challengeRewardPoint);
            platform::preferences().setInt("AddSeasonPoint", 1);
        }
        const ChallengeOutcome outcome = keepChallengeResult(true);
        const int strikesOfLevel = std::max(1, originalStrikes);
        waitTime = static_cast<float>(currentStrike) * 0.3f / static_cast<float>(strikesOfLevel);

        co_await seconds(1);
        for (int strike = 0; strike < currentStrike; ++strike) {
            if (HeartManager::instance)
                HeartManager::instance->AddCoins(1, waitTime);
            co_await seconds(waitTime);
            StarBarHandler(strike + 1);
            totalStrikes->setText(std::to_string(currentStrike - strike - 1));
        }
        if (outcome.crown) {
            setShown(AllCombo, true);
            AudioManager::_obj->Play_Levelup();
            co_await seconds(1.5f);
        } else {
            co_await seconds(1);
        }
        particleSystemPlayer->playPaticles(true);
        AudioManager::_obj->Play_YouWin();
        AudioManager::_obj->Play_YouWinClap();
        co_await showChallengePanel(outcome);
        co_return;
    }

    strikerImageInRevive->picture = StrikerStoreData::instance->striker(ItemChoices::current().defaultStriker()).icon;
    if (openRevivePanel && ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded)) {
        revivePanel->setActive(true);
        revivePanelTime = frameTime().now;
        float timer = reviveSeconds;
        timerTextFrame->setActive(true);
        timerText->setText(std::to_string(static_cast<int>(timer)));
        co_await seconds(1);
        while (timer > 0 && !skipChallengeWaitTime) {
            co_await seconds(1);
            if (skipChallengeWaitTime)
                break;
            --timer;
            AudioManager::_obj->Play_Timer();
            timerText->setText(std::to_string(static_cast<int>(timer)));
        }
    } else {
        co_await seconds(1);
    }
    timerTextFrame->setActive(false);
    VideoAdsButton->restart();
    revivePanel->setActive(false);
    PlayLooseSound();
    co_await showChallengePanel(keepChallengeResult(false));
}

Task GameManager::showChallengePanel(ChallengeOutcome outcome) {
    InHouseAdsManager::handleIsShowingAd(false);
    showResultScreenAds();
    while (InHouseAdsManager::isShowingAd || ZyndarAds::Instance->isShowingAd())
        co_await nextFrame();

    match::reportChallengeEnd(outcome.won);
    setShown(AllCombo, false);
    challengeGameOverPanel->setActive(true);
    ItemChoices::current().resetOneTimSelections(false);
    ChallengeShot::isGotiInPocketForChallenge = 1;
    ChallengeShot::ConsderIsGotiInPocketForChallenge = false;
    ChallengeShot::CoinsReduced = 0;
    callAfter(10, [this] { StopParticle(); });
    levelText->setText(std::to_string(ChallengeShot::current().currentChallangeIndex + 1));
    for (const Ref<Node>& star : challengeActiveStar)
        setShown(star, false);

    const bool showXp = outcome.xp > 0;
    xpRewardTextFrame->setActive(showXp);
    if (showXp)
        StringConstants::setString(xpRewardText, xpLine(outcome.xp));
    coinRewardTextFrame->setActive(outcome.coins > 0);
    coinRewardText->setText(std::to_string(outcome.coins));
    setShown(challengeNoReward, !showXp && outcome.coins <= 0);

    if (!outcome.won) {
        challengeComplete->setActive(false);
        challengeFailed->setActive(true);
        setShown(challengeCompleteNext, false);
        setShown(challengeCompleteRetry, true);
        setShown(challengeStarsCombo, false);
        setShown(challengeAllCombo, false);
        match::reportChallengeLose();
        showLevelUpIfDue();
        co_return;
    }

    challengeWinComboText->setText(std::to_string(std::max(0, maxComboCount)));
    challengeWinComboTextWithourReward->setText(std::to_string(std::max(0, maxComboCount)));
    if (outcome.crown)
        AudioManager::_obj->Play_StripShowAndGoes();
    setShown(challengeAllCombo, outcome.crown);
    setShown(challengeStarsCombo, !outcome.crown);
    challengeComplete->setActive(true);
    challengeFailed->setActive(false);
    if (challegeWinConfetti)
        challegeWinConfetti->play();

    const bool firstWin = outcome.previousStars == 0;
    setShown(challengeStarsWithReward, firstWin);
    setShown(challengeAllComboWithReward, firstWin);
    setShown(challengeStarsWithoutReward, !firstWin);
    setShown(challengeAllComboWithoutReward, !firstWin);
    setShown(challengeCompleteNext, outcome.hasNext);
    setShown(challengeCompleteRetry, outcome.stars != ChallengeData::maxStars);
    match::reportChallengeWin(outcome.stars);

    for (int star = 0; star < outcome.stars; ++star) {
        challengeActiveStar[static_cast<std::size_t>(star)]->setActive(true);
        co_await seconds(0.3f);
    }
    showLevelUpIfDue();
}

void GameManager::showLevelUpIfDue() {
    if (EconomyManager::instance->levelUpgrade)
        Active_LevelUPPanel();
}

} // namespace game
