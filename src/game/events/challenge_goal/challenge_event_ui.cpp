/*
 * Shows the running goal and its three rewards, pays out a claimed reward, and turns pending score
 * into flying icons. Enabling the panel draws it and starts creditPendingScore; icons that land
 * and rewards that are claimed emit the map's update signal, which comes back as updateUI. That
 * method hands score and claim state down to the rewards through setData. onFrame keeps the clock
 * going and asks for a new goal through FlipUI and turnOver. The goal itself stays in
 * ChallengeEventHandler and is looked up on use, since a turnover replaces it.
 */
#include "game/events/challenge_goal/challenge_event_ui.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_adder.h"
#include "game/core/economy_manager.h"
#include "game/core/util.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/challenge_goal/challenge_effect_manager.h"
#include "game/events/challenge_map/challenge_ui_handler.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float unitSeconds = 0.2f;
constexpr float flightSeconds = 1.5f;

std::optional<ChallengeEvent>& goal() {
    return ChallengeEventHandler::instance->challengeEvent;
}

// Passes 0 as the second argument, as ClaimReward has already added the sum to the economy by the
// time it calls this. Without a CoinAdder the claim still pays, just with no flight.
void flyFrom(const Node& from, EffectType effect) {
    if (CoinAdder* adder = CoinAdder::Instance())
        adder->addCoin(from.position(), 0, effect, true);
}

} // namespace

SCENE_COMPONENT(ChallengeReward);
SCENE_COMPONENT(ChallengeEventUI);

void ChallengeReward::describe(Fields& fields) {
    SCENE_FIELDS(rewardIndex, button, tick, coinsText, gemsText, coinsGroup, gemsGroup);
    OPTIONAL_SCENE_FIELDS(movmentAnimation, claimedMark);
    SCENE_HANDLER(ClaimReward);
    SCENE_HANDLER(scalingCompleted);
}

void ChallengeReward::setData(int index, int value, int val, bool available, bool alreadyClaimed) {
    rewardIndex = index;
    CoinsToReward = value;
    GemsToReward = val;
    isAvailableToClaim = available;
    coinsText->setText(fmt::format("+{}", value));
    gemsText->setText(fmt::format("+{}", val));
    // With no goal running, the coins group is the one shown.
    const bool gems = goal() && goal()->rewardType == C_REWARD_TYPE::GEMS;
    coinsGroup->setActive(!gems);
    gemsGroup->setActive(gems);
    button->setInteractable(available && !alreadyClaimed);
    tick->setActive(false);
    if (claimedMark)
        claimedMark->setActive(alreadyClaimed);
    // Has to follow setInteractable, because the wobble is played or rewound by the button's
    // state.
    scalingCompleted();
}

void ChallengeReward::scalingCompleted() {
    if (!movmentAnimation)
        return;
    if (button->isInteractable())
        movmentAnimation->play();
    else
        movmentAnimation->rewind();
}

// Tests the goal's own score and flag again instead of trusting what setData last drew, so a
// second press or a goal that has changed since the last redraw pays nothing.
void ChallengeReward::ClaimReward() {
    auto& running = goal();
    if (!running || !button->isInteractable() || running->isRewardGiven(rewardIndex) ||
        running->currentScore < running->threshold(rewardIndex))
        return;
    if (claimedMark)
        claimedMark->setActive(true);
    EconomyManager& economy = *EconomyManager::instance;
    if (running->rewardType == C_REWARD_TYPE::GEMS) {
        economy.AddDiamonds(GemsToReward);
        reportGemsSource(GemsToReward, "ChallengeReward");
        flyFrom(node(), EffectType::TYPE_GEMS_OBJE_TO_HUD);
    } else {
        economy.AddCoins(CoinsToReward, false, false);
        reportCoinsSource(CoinsToReward, "ChallengeReward");
        flyFrom(node(), EffectType::TYPE_COIN_OBJE_TO_HUD);
    }
    AudioManager::_obj->Play_ClaimCoin();
    // The flag is set before the redraw at the end, which reads it through isRewardGiven and would
    // otherwise offer the same reward again.
    running->setRewardGiven(rewardIndex);
    ChallengeEventHandler::instance->saveEventData();
    button->setInteractable(false);
    tick->setActive(true);
    ChallengeUIHandler::UpdateEventUIStatic();
}

void ChallengeEventUI::describe(Fields& fields) {
    SCENE_FIELDS(titleText, timerText, currentCountText, silder, rewardBgs, nonCompleteBG, CompleteBG, rewardCounts,
                 starImages, crownImages, PicecesImages, rewardFtues, rewards, effectmanager);
    OPTIONAL_SCENE_FIELDS(genericParticleSystem, rewardParticles, handler);
}

void ChallengeEventUI::onEnable() {
    showTitle();
    updateUI(false);
    restartTask(crediting, creditPendingScore());
    updateUI(false);
}

void ChallengeEventUI::showTitle() {
    const auto& running = goal();
    if (!running)
        return;
    const EVENT_TYPE type = running->type;
    // The lambda holds a copy of the type, so it does not depend on the goal object, which a
    // turnover replaces. A type other than stars or crowns takes the last title.
    setLocalisedString(titleText, [type] {
        return StringConstants::text(type == EVENT_TYPE::TYPE_STARS   ? "STARS_EVENT"
                                     : type == EVENT_TYPE::TYPE_CROWN ? "CROWNS_EVENT"
                                                                      : "PUCKS_EVENT");
    });
    starImages->setActive(type == EVENT_TYPE::TYPE_STARS);
    crownImages->setActive(type == EVENT_TYPE::TYPE_CROWN);
    PicecesImages->setActive(type == EVENT_TYPE::TYPE_PIECES);
}

// Redraws everything from the goal and does nothing without one. `udateParticles` governs just the
// burst and its sound; a reward that is reached and unclaimed plays its own particles and sound on
// either kind of redraw.
void ChallengeEventUI::updateUI(bool udateParticles) {
    const auto& running = goal();
    if (!running)
        return;
    currentCountText->setText(fmt::format("{}/{}", running->currentScore, running->maxScore));
    showTitle();
    if (udateParticles) {
        if (genericParticleSystem)
            genericParticleSystem->play();
        if (!(TimerChallengeRewardUI::Instance && TimerChallengeRewardUI::Instance->isActive()))
            AudioManager::_obj->Play_StarBlast();
    }

    for (const Ref<Node>& ready : rewardFtues)
        ready->setActive(false);
    int previous = 0;
    for (int reward = 0; reward < 3; ++reward) {
        const std::size_t at = static_cast<std::size_t>(reward);
        const int threshold = running->threshold(reward);
        rewardCounts[at]->setText(std::to_string(threshold));
        if (running->currentScore < threshold) {
            rewardBgs[at]->picture = nonCompleteBG;
            // Moves the marker to the first threshold not yet reached, which relies on thresholds
            // that rise. With 10, 30 and 50 and a score of 12, reward 1 passes (12 >= 10) and
            // reward 2 does not (12 < 30). Once all three are reached, the marker stays where it
            // was.
            if (reward == 0 || running->currentScore >= previous)
                effectmanager->setPosition(rewards[at]->node().position());
        } else {
            rewardBgs[at]->picture = CompleteBG;
            if (!running->isRewardGiven(reward)) {
                rewardFtues[at]->setActive(true);
                if (rewardParticles[at])
                    rewardParticles[at]->play();
                AudioManager::_obj->Play_MessegeRecieved();
            }
        }
        previous = threshold;
    }
    // The score may pass maxScore, so the fraction is capped: 12 of 50 gives 0.24, 60 of 50 gives
    // 1. The inner max keeps a maxScore of 0 from dividing by zero.
    silder->setValue(
        std::min(1.0f, static_cast<float>(running->currentScore) / static_cast<float>(std::max(1, running->maxScore))));
    for (int reward = 0; reward < 3; ++reward) {
        const std::size_t at = static_cast<std::size_t>(reward);
        rewards[at]->setData(reward, ChallengeEventHandler::coinsReward[at], ChallengeEventHandler::gemsReward[at],
                             running->currentScore >= running->threshold(reward), running->isRewardGiven(reward));
    }
}

// Launches one icon per pending unit, 0.2 seconds apart. A flight takes 1.5 seconds, so up to
// eight can be in the air at once; a smaller pool makes the loop wait for a landing. The amount is
// read once up front, because landings lower the stored value during the loop and a live bound
// would end it early.
Task ChallengeEventUI::creditPendingScore() {
    ChallengeEventHandler& goals = *ChallengeEventHandler::instance;
    if (!goals.challengeEvent)
        co_return;
    // The stored amount goes down only as each icon lands, so what has not flown yet waits for the next opening.
    const int pending = ChallengeEventHandler::storedValueToAdd();
    ChallengeEffectManager& icons = *ChallengeEffectManager::Instance;
    for (int unit = 0; unit < pending; ++unit) {
        while (icons.coinsQueue.empty())
            co_await nextFrame();
        ChallengeUIHandler& map = handler ? *handler : *ChallengeUIHandler::instance;
        // The target position is read at launch, so an icon keeps flying to that point even if the
        // map scrolls meanwhile.
        icons.Animate(1, flightSeconds, map.getPrevChallengeRectTransofrm().position());
        co_await seconds(unitSeconds);
    }
    // Clears just the count in memory; icons may still be flying here, and their units are
    // credited as they land.
    goals.valueToAdd = 0;
}

void ChallengeEventUI::onFrame() {
    const auto& running = goal();
    if (running)
        timerText->setText(Util::GetTimeStringfromMilliseconnds(
            static_cast<double>(std::max<std::int64_t>(0, running->millisecondsLeft()))));
    // Asked again on every frame while the goal is missing or complete, until CanGenerateEvent
    // lets FlipUI start the turn. The check on `turning` keeps a running turn from being started
    // twice.
    if (!turning.isRunning() && (!running || running->isChallengeComplete()))
        FlipUI();
}

void ChallengeEventUI::FlipUI() {
    if (turning.isRunning() || !ChallengeEventHandler::instance->CanGenerateEvent())
        return;
    startTask(turning, turnOver());
}

// Swaps the goal while the panel is squashed flat: `scale` has a height of 0 by default, reached
// after two steps, or 0.4 seconds. The new goal must exist before the update signal goes out,
// since that redraw fills in the new title and thresholds. The panel then opens to 0.7 and is set
// to full size at 0.6 seconds.
Task ChallengeEventUI::turnOver() {
    constexpr float step = 0.2f;
    isGeneratingEvent = true;
    tween::scale(node(), 1, step);
    co_await seconds(step);
    tween::scale(node(), scale, step);
    co_await seconds(step);
    ChallengeEventHandler::instance->generateChallengeEvent(EVENT_TYPE::TYPE_NONE);
    tween::scale(node(), 0.7f, step);
    ChallengeUIHandler::UpdateEventUIStatic();
    co_await seconds(step);
    node().setLocalScale(1);
    isGeneratingEvent = false;
}

} // namespace game
