// How the season's track draws itself from the model: each row's rewards, and the locks between the rows.
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/core/menu_access.h"
#include "game/core/save_load.h"
#include "game/core/util.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"

#include <fmt/format.h>

namespace game {

using namespace menu_access;

namespace {

// Draws the track from the season model, with AssignData as the entry. It fills the header, hides
// every lock, then for each row draws the two rewards and decides the locks, which also picks the
// row to scroll to. The row loop must run in ascending order, since a later row may change the
// lock of the row above and replace the focus. ScaleObject and settlePulsed share the pulsed
// picture, so that one pulse is put back before the next begins.
SeasonHandler& season() {
    return *SeasonHandler::instance;
}

// The types whose value valueText prints as a number; a type outside this list gets an empty label
// there, unless it has its own case.
bool isAmount(SeasonRewardType type) {
    return type == SeasonRewardType::Coin || type == SeasonRewardType::Gems || type == SeasonRewardType::AIM_BOOSTER ||
           type == SeasonRewardType::NoAds;
}

/// What the reward label reads: an amount, hours without ads, the player's name in gold, or nothing for items, whose
/// picture says what they are.
std::string valueText(const SeasonReward& reward, bool isVideo, std::size_t index) {
    const Game& profile = SaveLoad::savedGames;
    if (reward.type == SeasonRewardType::NoAds)
        return fmt::format("{}{}", reward.value, Util::timeUnit('h'));
    if (reward.type == SeasonRewardType::ExtraCoin) {
        // The amount shows only when all four conditions fail: the first row's video reward, a
        // purchased pass, the gold name claimed, and purchasedGoldIndex below the current season.
        // With purchasedGoldIndex 2, seasonIndex 3 and value 500 it reads "x500"; with
        // purchasedGoldIndex 3 it is the player's name.
        const bool goldName = !isVideo || index != 0 || !profile.isSeasonPassPurchased ||
                              !profile.isSeasonPassGoldNameClaim ||
                              profile.purchasedGoldIndex >= SeasonHandler::seasonIndex;
        return goldName ? shownPlayerName(player().PlayerName()) : fmt::format("x{}", reward.value);
    }
    return isAmount(reward.type) ? std::to_string(reward.value) : "";
}

} // namespace

void SeasonUIHandler::AssignData() {
    const SeasonHandler& pass = season();
    showLocalised(seasonTimerText, [] { return season().TimerValue(); });
    const int stage = pass.MyCurrentStage();
    // The stage counts from zero, so stage 4 shows "5"; at the end of the track the number stays
    // at stageCount.
    nextStageText->setText(std::to_string(stage >= SeasonHandler::stageCount ? SeasonHandler::stageCount : stage + 1));
    sliderValue->setValue(std::min(pass.getSliderValue(), 1.0f), false);
    // Points beyond the requirement are capped: 130 of 100 reads "100 / 100". With no current
    // stage the label shows the season's end text instead.
    if (const SeasonStage* current = pass.currentStage())
        diya_Counter_text->setText(
            fmt::format("{} / {}", std::min(pass.MyRewardPoint(), current->requiredPoints), current->requiredPoints));
    else
        showLocalised(diya_Counter_text, [] { return StringConstants::Season_Max; });
    goldPassButton->setActive(!SaveLoad::savedGames.isSeasonPassPurchased);

    currentAnimStage = -1;
    // Every lock is hidden first because drawLocks touches only the rows that need one; a lock
    // from the previous drawing would otherwise remain.
    for (const SeasonData& row : seasonDatas)
        row.belowLockObj->node().setActive(false);
    std::optional<std::size_t> focus;
    // Stops at the shorter of the two lists, so neither the rows nor the stages are read past
    // their end.
    for (std::size_t i = 0; i < seasonDatas.size() && i < pass.seasonStages.size(); ++i) {
        drawRow(i);
        drawLocks(i, focus);
    }
    // The last row that set the focus wins; if none did, the track scrolls to the first row.
    SnapTo(focus.value_or(0));
    if (AssignSeasonDataOnMainmenu::instance)
        AssignSeasonDataOnMainmenu::instance->disableSeasonCliam();
}

void SeasonUIHandler::drawRow(std::size_t index) {
    const SeasonStage& stage = season().seasonStages[index];
    const SeasonData& row = seasonDatas[index];
    row.stageLevelText->setText(std::to_string(index + 1));
    const RewardState free = stage.free.state;
    const bool open = free == RewardState::Avaliable || free == RewardState::Unlock;
    // The badge follows the free reward alone. A row in the Animation state still gets the locked
    // badge, picture 0.
    row.stageLabelImage->picture = stageLabel[free == RewardState::Collected ? 2 : open ? 1 : 0];
    drawReward(row.free, stage.free, false, index);
    drawReward(row.video, stage.video, true, index);
}

void SeasonUIHandler::drawReward(const SeasonRewardView& view, const SeasonReward& reward, bool isVideo,
                                 std::size_t index) {
    const bool owner = SaveLoad::savedGames.isSeasonPassPurchased;
    const bool available = reward.state == RewardState::Avaliable || reward.state == RewardState::Unlock;
    view.icon->picture = reward.icon;
    // The lambda holds its own copy of the reward, so it doesn't depend on the model's entry
    // staying in place.
    showLocalised(view.valueText, [reward, isVideo, index] { return valueText(reward, isVideo, index); });
    view.tick->setActive(reward.state == RewardState::Collected);
    // A reward in the Animation state keeps its lock until the animation ends and the model moves
    // it on.
    view.lock->setActive(reward.state == RewardState::Lock || reward.state == RewardState::Animation);
    // For an available video reward, exactly one of two things shows: the claim button for a pass
    // owner, or the ad label, where there is one, for everyone else. A free reward needs no pass.
    view.claimButton->setActive(available && (!isVideo || owner));
    if (view.adLabel)
        view.adLabel->setActive(isVideo && available && !owner);
}

void SeasonUIHandler::SnapTo(std::size_t index, Pulse pulse) {
    if (index >= seasonDatas.size())
        return;
    if (scroll)
        scroll->scrollTo(*seasonDatas[index].row);
    if (pulse == Pulse::None)
        return;
    const SeasonRewardView& reward = pulse == Pulse::Video ? seasonDatas[index].video : seasonDatas[index].free;
    // One task handle serves all pulses, so asking for a new pulse replaces the running one.
    restartTask(scaling, ScaleObject(reward.icon->node(), pulse == Pulse::Video));
}

Task SeasonUIHandler::ScaleObject(Ref<Node> reward, bool isVideo) {
    constexpr float swell = 1.2f;
    constexpr float tweenSeconds = 0.5f;
    // A pulse cut short by a restart may leave its picture enlarged, so that picture is settled
    // before this one takes its place.
    settlePulsed();
    pulsed = reward;
    co_await seconds(0.2f);
    tween::scale(*reward, swell, tweenSeconds);
    co_await seconds(0.2f);
    if (isVideo)
        seasonItemEnable(claimFirstMessage);
    // The waits add up to the swell's length: it starts at 0.2 s, the message comes at 0.4 s, and
    // the shrink starts at 0.7 s, when the 0.5 s swell ends.
    co_await seconds(0.3f);
    tween::scale(*reward, 1, tweenSeconds);
}

void SeasonUIHandler::settlePulsed() {
    if (pulsed) {
        // The tween is killed before the scale is set, or it would go on and overwrite the scale.
        tween::kill(*pulsed);
        pulsed->setLocalScale(1);
    }
    pulsed = {};
}

// Does not check the index: callers pass a row from AssignData's loop, or the one above it after
// testing that it exists.
void SeasonUIHandler::showLock(std::size_t index, bool shown, const char* trigger) {
    Animator& lock = *seasonDatas[index].belowLockObj;
    lock.node().setActive(shown);
    lock.setTrigger(trigger);
}

/// The locks between the rows mark how far the track is open: one under the available row, or under the last one
/// collected while the next is still locked. A row that unlocks takes the lock down from the row above.
void SeasonUIHandler::drawLocks(std::size_t index, std::optional<std::size_t>& focus) {
    const int stage = season().MyCurrentStage();
    const auto& stages = season().seasonStages;
    switch (stages[index].free.state) {
    case RewardState::Avaliable:
        showLock(index, true, "NormalLock");
        focus = index;
        break;
    case RewardState::Animation:
        showLock(index, true, "ActiveLock");
        // For row 3, the lock arrives under row 3 while the one under row 2 opens. Row 2 was drawn
        // earlier in the loop, so this replaces what its own case chose.
        if (index > 0)
            showLock(index - 1, true, "DeactiveLock");
        focus = index;
        // Lets AnimationCompleteState act when the clip ends; without it that call returns at
        // once.
        currentAnimStage = int(index);
        break;
    case RewardState::Collected:
        // With the track finished no lock is shown, and each collected row moves the focus down,
        // so it ends on the last one.
        if (stage >= SeasonHandler::stageCount) {
            showLock(index, false, "NormalLock");
            focus = index;
        } else if (stage >= 1 && int(index) == stage - 1) {
            // At stage 4 only row 3 gets here, and its lock shows only while row 4 is locked. If
            // row 4 is available or animating, its own case takes the focus afterwards.
            showLock(index, stages[std::size_t(stage)].free.state == RewardState::Lock, "NormalLock");
            focus = index;
        }
        break;
    // These rows keep the hidden lock that AssignData gave them and leave the focus alone.
    case RewardState::Lock:
    case RewardState::Unlock: break;
    }
}

} // namespace game
