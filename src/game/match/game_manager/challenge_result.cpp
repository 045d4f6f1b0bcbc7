/*
 * Takes a finished challenge level to its result panel. OpenChallengeGameOver counts down the
 * strikes left after a win, or offers a revive after a loss, and both ways end in
 * showChallengePanel with the outcome from keepChallengeResult. The panel waits for ads to close,
 * shows rewards, stars and buttons from that outcome, and leaves a due level-up until last. The
 * waits are tasks, so a button can stop or shorten them in between.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/in_house_ads_manager.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/challenge_levels.h"
#include "game/match/game_manager.h"
#include "game/match/heart_manager.h"
#include "game/match/match_analytics.h"
#include "game/match/particle_system_player.h"
#include "game/match/rules/scoring.h"
#include "game/physics/challenge_shot.h"

#include <fmt/format.h>

// The end of a challenge level: the revive offer of a failed one, the count of the strikes left, and the result panel.
// The challenge levels keep what the level earned before anything waits (ChallengeLevels::keepResult), so that leaving
// the panel at once loses nothing and a replay pays nothing twice; the panel only shows what was kept.

namespace game {
namespace {

constexpr float reviveSeconds = 5;

void setShown(const Ref<Node>& node, bool shown) {
    // Parts of the panel may be unset, and those are skipped.
    if (node)
        node->setActive(shown);
}

std::string xpLine(int xp) {
    return composedText(StringConstants::Format_XP_Gain, xp);
}

} // namespace

ChallengeOutcome GameManager::keepChallengeResult(bool isChallengeComplete) {
    const ChallengePlay play{.won = isChallengeComplete,
                             .stars = isChallengeComplete ? rules::starsFor(getActualStarPercentage()) : 0,
                             .lastRun = ComboCount,
                             .targetPieces = maxTargetPieces};
    return ChallengeLevels::levels->keepResult(ChallengeShot::current().currentChallangeIndex, play);
}

Task GameManager::OpenChallengeGameOver(bool isChallengeComplete, float waitTime, bool openRevivePanel) {
    if (isChallengeComplete) {
        // Taken before the count below, while currentStrike still gives the final rating.
        const ChallengeOutcome outcome = keepChallengeResult(true);
        // At least 1, so that a level without strikes does not divide by zero.
        const int strikesOfLevel = std::max(1, originalStrikes);
        // The more strikes are left, the longer each one takes: 10 of 10 wait 0.3 seconds each, 5
        // of 10 wait 0.15. The value passed in is replaced.
        waitTime = static_cast<float>(currentStrike) * 0.3f / static_cast<float>(strikesOfLevel);

        co_await seconds(1);
        for (int strike = 0; strike < currentStrike; ++strike) {
            if (HeartManager::instance)
                HeartManager::instance->AddCoins(1, waitTime);
            co_await seconds(waitTime);
            // Passing the strikes counted so far raises the rating step by step. The value starts
            // at 1, as 0 would mean play is still going on.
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
    // Without a loaded video there is nothing to offer, and the loss follows after a second.
    if (openRevivePanel && ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded)) {
        revivePanel->setActive(true);
        // AfterWatchAds measures from here how long the clock has to be set back.
        revivePanelTime = frameTime().now;
        float timer = reviveSeconds;
        timerTextFrame->setActive(true);
        timerText->setText(std::to_string(static_cast<int>(timer)));
        co_await seconds(1);
        // After the first second with 5 on show, five more bring it to 0, so the offer lasts about
        // six seconds if no one answers.
        while (timer > 0 && !skipChallengeWaitTime) {
            co_await seconds(1);
            // The player may have given up during the wait; without this second look one more tick
            // would sound.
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
    // The loss is kept only now. While the offer was open a video could still stop this task and
    // let the level go on.
    co_await showChallengePanel(keepChallengeResult(false));
}

// The outcome is taken by value, so the task has its own copy throughout its waits.
Task GameManager::showChallengePanel(ChallengeOutcome outcome) {
    InHouseAdsManager::handleIsShowingAd(false);
    showResultScreenAds();
    // Looks again each frame, so that the panel and its sounds do not start beneath an ad.
    while (InHouseAdsManager::isShowingAd || ZyndarAds::Instance->isShowingAd())
        co_await nextFrame();

    match::reportChallengeEnd(outcome.won);
    setShown(AllCombo, false);
    challengeGameOverPanel->setActive(true);
    ItemChoices::current().resetOneTimSelections(false);
    // These are shared between levels and must be back at their starting values before the next
    // one.
    ChallengeShot::isGotiInPocketForChallenge = 1;
    ChallengeShot::ConsderIsGotiInPocketForChallenge = false;
    ChallengeShot::CoinsReduced = 0;
    callAfter(10, [this] { StopParticle(); });
    levelText->setText(std::to_string(ChallengeShot::current().currentChallangeIndex + 1));
    // All are hidden first, as a replay may earn fewer; a win lights its own one at a time at the
    // end.
    for (const Ref<Node>& star : challengeActiveStar)
        setShown(star, false);

    const bool showXp = outcome.xp > 0;
    xpRewardTextFrame->setActive(showXp);
    if (showXp)
        StringConstants::setString(xpRewardText, xpLine(outcome.xp));
    coinRewardTextFrame->setActive(outcome.coins > 0);
    coinRewardText->setText(std::to_string(outcome.coins));
    // Shown only when there is neither XP nor coins, so the reward area is not left empty.
    setShown(challengeNoReward, !showXp && outcome.coins <= 0);

    if (!outcome.won) {
        challengeComplete->setActive(false);
        challengeFailed->setActive(true);
        setShown(challengeCompleteNext, false);
        setShown(challengeCompleteRetry, true);
        setShown(challengeStarsCombo, false);
        setShown(challengeAllCombo, false);
        match::reportChallengeLose();
        // The lost branch returns early and so needs its own call.
        showLevelUpIfDue();
        co_return;
    }

    // Without a recorded combo the value is still the lowest integer, which becomes 0 here.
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

    // Decided by the stars held before this play: a level that had 2 stars shows the variant
    // without a reward, even if it now earns 3.
    const bool firstWin = outcome.previousStars == 0;
    setShown(challengeStarsWithReward, firstWin);
    setShown(challengeAllComboWithReward, firstWin);
    setShown(challengeStarsWithoutReward, !firstWin);
    setShown(challengeAllComboWithoutReward, !firstWin);
    setShown(challengeCompleteNext, outcome.hasNext);
    // A retry is offered as long as there are stars left to gain.
    setShown(challengeCompleteRetry, outcome.stars != ChallengeOutcome::maxStars);
    match::reportChallengeWin(outcome.stars);

    // The stars appear 0.3 seconds apart, three taking 0.9. The outcome must not hold more stars
    // than the panel has nodes.
    for (int star = 0; star < outcome.stars; ++star) {
        challengeActiveStar[static_cast<std::size_t>(star)]->setActive(true);
        co_await seconds(0.3f);
    }
    // After the last star, so that the level-up panel does not cover them while they appear.
    showLevelUpIfDue();
}

void GameManager::showLevelUpIfDue() {
    if (EconomyManager::instance->levelUpgrade)
        Active_LevelUPPanel();
}

} // namespace game
