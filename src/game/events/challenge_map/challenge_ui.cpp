/*
 * Draws one level button from its ChallengeData and decides what a press on it does. The map calls
 * setData when it opens and again on later redraws, so setData resets what an earlier call left
 * behind and restarts the star task. The button keeps a pointer to the level, not a copy, so the
 * level must outlive the button's use of it. Both press handlers end in selectChallenge, which
 * puts a due chest before playing.
 */
#include "game/events/challenge_map/challenge_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/events/challenge_map/challenge_ui_handler.h"
#include "game/events/challenges_handler.h"
#include "game/physics/challenge_shot.h"

namespace game {

SCENE_COMPONENT(ChallengeUI);

void ChallengeUI::describe(Fields& fields) {
    SCENE_FIELDS(challengeButton, nonActiveStar, activeStar, buttonBg, text, textForNonPlayed, crownUi, animation);
    OPTIONAL_SCENE_FIELDS(color, ChestBox, lockUi);
    SCENE_HANDLER(openGiftBox);
    SCENE_HANDLER(selectChallenge);
    SCENE_HANDLER(playStarSound);
}

void ChallengeUI::setData(int index, ChallengeData& level, ChallengeUIHandler& handler, bool playSound) {
    // The label colours are remembered on the first call alone. A later call could find them
    // already tinted by `color`, and multiplying again would darken a locked number with every
    // redraw.
    if (!std::exchange(coloursKept, true)) {
        textColor = text->color;
        numberColor = textForNonPlayed->color;
    }
    data = &level;
    challengeIndex = index;
    challengeButton->setInteractable(level.isUnlock);

    const std::string number = std::to_string(index + 1);
    text->setText(number);
    textForNonPlayed->setText(number);
    const bool locked = !level.isUnlock;
    // A locked level shares the played picture and is told apart by its tint.
    buttonBg->picture = locked || level.isPlayed ? handler.playedImage : handler.unlockImage;
    buttonBg->color = locked ? color : Color::white;
    if (lockUi)
        lockUi->setActive(locked);
    text->color = locked ? textColor * color : textColor;
    textForNonPlayed->color = locked ? numberColor * color : numberColor;

    const bool justPlayed = ChallengeShot::current().currentChallangeIndex == index;
    text->node().setActive(level.isPlayed);
    textForNonPlayed->node().setActive(!level.isPlayed);
    crownUi->setActive(level.isPlayed && level.hasTakenCrown);
    if (level.isPlayed && level.hasTakenCrown && justPlayed) {
        animation->restart();
        if (playSound)
            AudioManager::_obj->CrownSitting();
    }

    // Filled stars start hidden, and showStars brings back those that were earned. The empty ones
    // show for an unlocked level unless its crown is shown in their place.
    for (std::size_t star = 0; star < activeStar.size(); ++star) {
        nonActiveStar[star]->setActive(level.isUnlock && !(level.isPlayed && level.hasTakenCrown));
        activeStar[star]->node().setActive(false);
    }
    // A redraw passes `playSound` as false, so its stars appear without the delays and sounds.
    if (level.isUnlock)
        restartTask(starTask, showStars(justPlayed && playSound));

    if (ChestBox) {
        const bool showsChest = level.isTimed() && !level.hasOpenedChest;
        ChestBox->node().setActive(showsChest);
        if (showsChest)
            showChest(*ChestBox, level.hasOpenedChest);
    }
}

void ChallengeUI::showChest(Animator& chest, bool alreadyClaimed) {
    chest.play(alreadyClaimed ? "Open" : "Closed");
}

Task ChallengeUI::showStars(bool justPlayed) {
    const int stars = std::clamp(data->noOfStar, 0, ChallengeData::maxStars);
    for (int star = 0; star < stars; ++star) {
        TweenAnimation& pop = *activeStar[static_cast<std::size_t>(star)];
        if (justPlayed) {
            co_await seconds(0.5f + 0.2f * static_cast<float>(star));
            pop.node().setActive(true);
            pop.restart();
            playStarSound();
        } else {
            pop.node().setActive(true);
            pop.node().setLocalScale(1);
            co_await nextFrame();
        }
    }
}

void ChallengeUI::playStarSound() {
    AudioManager::_obj->Play_StarBlast();
}

void ChallengeUI::openGiftBox() {
    if (!data || !challengeButton->isInteractable())
        return;
    selectChallenge();
}

void ChallengeUI::selectChallenge() {
    if (!data || !data->isUnlock)
        return;
    // Without a reward panel to show the chest, the press falls through and plays the level.
    if (data->isPlayed && data->noOfStar > 0 && data->isChestDue() && TimerChallengeRewardUI::Instance) {
        if (ChestBox)
            showChest(*ChestBox, true);
        TimerChallengeRewardUI::Instance->setData(*data);
        return;
    }
    MenuEventPanels::instance->SelectChallenge(challengeIndex);
}

} // namespace game
