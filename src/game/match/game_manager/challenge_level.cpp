/*
 * Runs a challenge level from its set-up to the buttons that leave it. setUpChallenge loads the
 * strikes, pieces and time, and countChallengePiece and runChallengeClock then use them up while
 * StarBarHandler turns progress into stars. A failed level can be taken up again: the video button
 * stops the game-over task, and AfterWatchAds gives back strikes and the time lost.
 * isWinLoseOccured marks a level as decided and holds the clock until a revive clears it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/sound_channel.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/audio_manager.h"
#include "game/core/match_seats.h"
#include "game/core/screen_hand_over.h"
#include "game/core/util.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/match/challenge_levels.h"
#include "game/match/game_manager.h"
#include "game/match/match_analytics.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/physics/challenge_shot.h"

#include <limits>

// A challenge level: pocket its pieces before the strikes, or the time, run out.

namespace game {

void GameManager::setUpChallenge() {
    const int index = ChallengeShot::current().currentChallangeIndex;
    const ChallengeTerms level = ChallengeLevels::levels->terms(index);
    // The original and maximum values stay as they are, since the star rating measures the
    // remaining strikes and pieces against them.
    currentStrike = originalStrikes = level.strikes;
    targetPieces = maxTargetPieces = level.pieces;
    maxChallengesTime = static_cast<float>(level.seconds);
    // Lower than any real combo; the result panel shows it as 0 if none was recorded.
    maxComboCount = std::numeric_limits<int>::min();

    // Layouts are named by the index from zero, while the player sees one more: index 4 is level
    // 5. A layout must exist for each index.
    Node& layout = *levelsParent->find(std::to_string(index));
    showCountedPieces(layout);
    layout.setActive(true);
    levelNumberText->setText(std::to_string(index + 1));
    challengeStrikerImage->picture = StrikerStoreData::instance->striker(ItemChoices::current().defaultStriker()).icon;
    // A level of 0 seconds has no time limit, and both the text and its parent are hidden.
    challengeTimerText->setActive(maxChallengesTime > 0);
    if (Node* clock = challengeTimerText->node().parent())
        clock->setActive(maxChallengesTime > 0);
    // Must come before StarBarHandler, which takes a disabled star for one not yet won.
    for (const Ref<TweenAnimation>& star : activeStar)
        star->node().get<Image>()->setEnabled(false);
    StarBarHandler(0);
    updateScoreUi();
}

/// Read before the layout is shown: its markers then become pieces and go.
void GameManager::showCountedPieces(const Node& layout) {
    for (const Ref<Node>& icon : challengePieceIcons)
        icon->setActive(false);
    for (const PieceColor laidOut : ChallengeLevels::levels->laidOutColours(layout))
        if (const auto colour = static_cast<std::size_t>(laidOut); colour < challengePieceIcons.size())
            challengePieceIcons[colour]->setActive(true);
}

void GameManager::countChallengePiece() {
    --targetPieces;
    StarBarHandler(0);
}

void GameManager::breakHeart() {
    AudioManager::_obj->HeartBreak();
    heartAnimator->setTrigger("Break");
    heartBlink->restart();
}

// --- The clock ---

void GameManager::runChallengeClock() {
    constexpr float warningSeconds = 15;
    if (maxChallengesTime <= 0 || isWinLoseOccured || isChallengeTimeOver || revivePanel->isActive())
        return;

    const float now = frameTime().now;
    // Until the start time is set, now stands in for it and the full time is shown. With 60
    // seconds, a start at 100 and now at 130, 30 are left.
    const float left = std::max(0.0f, maxChallengesTime - (now - challengeStartTime.value_or(now)));
    challengeTimerText->setText(Util::GetTimeStringfromSeconds(left));

    // Once this is set, later calls return at the top. If a shot is under way at that moment the
    // level is not lost here, and the flag remains for hasChallengeTimedOut to answer.
    isChallengeTimeOver = left == 0;
    // A shot under way is allowed to finish.
    if (state == TURN_TO_SHOOT && pieceTransitionList.empty() && hasChallengeTimedOut())
        userLostTheGame(false);

    // prevSettime spaces the ticks at least a second apart, although this runs far more often.
    if (left < warningSeconds && challengeStartTime && !isWinLoseOccured && now - prevSettime >= 1) {
        AudioManager::_obj->Play_Timer();
        prevSettime = now;
    }
}

bool GameManager::hasChallengeTimedOut() const {
    return isChallengeTimeOver && !isWinLoseOccured && !hasNotStoppedYet() && picesPicketed.empty();
}

void GameManager::loseChallengeOnTime() {
    match::reportEventLevelLoss();
    userLostTheGame(false);
}

// --- The stars ---

float GameManager::getActualStarPercentage() const {
    return rules::starRating(targetPieces, maxTargetPieces, currentStrike, originalStrikes);
}

/// `strikes` is 0 during play, when only the pieces count.
void GameManager::StarBarHandler(int strikes) {
    const float rating = rules::starRating(targetPieces, maxTargetPieces, strikes, originalStrikes);
    const int stars = rules::starsFor(rating);
    // Reaching the last star fills the bar completely, even if the rating itself is below 1.
    challengeSlider->setValue(stars == std::ssize(activeStar) ? 1 : rating);

    for (int star = 0; star < stars; ++star) {
        Image& image = *activeStar[star]->node().get<Image>();
        // During play a star has its effects only when it is newly won. In the final count strikes
        // is above 0, and the stars reached play again at each step.
        if (strikes > 0 || !image.isEnabled()) {
            starPartciles[star]->play();
            starAudios[star]->play();
        }
        image.setEnabled(true);
        activeStar[star]->play();
    }
}

// --- The revive ---

void GameManager::Button_WatchVideoAd() {
    // Otherwise the countdown would run on behind the video and open the failed panel.
    ChallengeGameOverRutine.stopAndClear();
    AudioManager::_obj->Play_ButtonClick();
    ZyndarAds::Instance->ShowRewared(AdPlacement::ReviveAds, AdUnitPlacement::REWARDED_VIDEO, "ReviveAds");
}

void GameManager::AfterWatchAds() {
    constexpr int strikesGranted = 2;
    if (challengeStartTime)
        *challengeStartTime += frameTime().now - revivePanelTime;
    revivePanel->setActive(false);
    currentStrike += strikesGranted;
    updateStrikesUI();

    Node& firstStar = activeStar.front()->node();
    // Enabled beforehand, so StarBarHandler does not count it as newly won and leaves out its
    // particles and sound.
    firstStar.get<Image>()->setEnabled(true);
    firstStar.setLocalScale(0);
    StarBarHandler(0);

    isWinLoseOccured = false;
    MatchSeats::current().maskingSortingOrder = MatchSeats::firstMaskingSortingOrder;
    showMatchButtons(true);
}

void GameManager::Button_GiveUp() {
    AudioManager::_obj->Play_ButtonClick();
    revivePanel->setActive(false);
    // The countdown in OpenChallengeGameOver looks at this after each second and then goes on to
    // the failed panel.
    skipChallengeWaitTime = true;
    // The video was closed early, and starting it had ended the task that leads on to the failed screen.
    if (!ChallengeGameOverRutine)
        startTask(ChallengeGameOverRutine, OpenChallengeGameOver(false, 0, false));
}

// --- Leaving the result ---

void GameManager::Button_Replay() {
    AudioManager::_obj->Play_ButtonClick();
    RestartLevel();
}

void GameManager::RestartLevel() {
    StopParticle();
    AudioManager::_obj->Play_ButtonClick();
    OnlineRoom::resetGameVars();
    match::reportChallengeRetry();
    loadNextMatch(false);
}

void GameManager::Next_Level_Challenge() {
    // Set before leaving, so that the choice is already recorded when the hand-over begins.
    ScreenHandOver::current().isChallengeNextLevel = true;
    leaveResultScreen();
}

void GameManager::Button_Home_Challenge() {
    ScreenHandOver::current().isChallengeHomeClick = true;
    leaveResultScreen();
}

} // namespace game
