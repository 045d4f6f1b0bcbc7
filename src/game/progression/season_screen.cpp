// How the season screen draws itself from the model; the claims are in season_claims.cpp.
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/ads/video_rewards.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/save_load.h"
#include "game/core/util.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"

#include <fmt/format.h>

namespace game {

using namespace menu_access;

SCENE_COMPONENT(SeasonUIHandler);

namespace {

[[maybe_unused]] const bool paysForItsVideo = [] {
    receiveVideoRewards({AdPlacement::SeasonVideoReward}, [](AdPlacement, bool watched, int) {
        if (watched)
            tell(SeasonUIHandler::instance, &SeasonUIHandler::ClaimReward);
    });
    return true;
}();

constexpr float messageSeconds = 2.2f;
constexpr Color white = Color::fromBytes(255, 255, 255);
constexpr Color red = Color::fromBytes(255, 96, 80);

SeasonHandler& season() {
    return *SeasonHandler::instance;
}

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
        const bool goldName = !isVideo || index != 0 || !profile.isSeasonPassPurchased ||
                              !profile.isSeasonPassGoldNameClaim ||
                              profile.purchasedGoldIndex >= SeasonHandler::seasonIndex;
        return goldName ? shownPlayerName(player().PlayerName()) : fmt::format("x{}", reward.value);
    }
    return isAmount(reward.type) ? std::to_string(reward.value) : "";
}

} // namespace

void SeasonRewardView::describe(Fields& fields) {
    SCENE_FIELDS(icon, valueText, claimButton, tick, lock);
    OPTIONAL_SCENE_FIELDS(adLabel);
}

void SeasonData::describe(Fields& fields) {
    SCENE_FIELDS(row, stageLevelText, stageLabelImage, belowLockObj, free, video);
}

void SeasonUIHandler::describe(Fields& fields) {
    SCENE_FIELDS(seasonTimerText, nextStageText, diya_Counter_text, sliderValue, scroll, seasonDatas, stageLabel,
                 infoPanel, seasonInfoText, SeasonInfoText_note, seasonItemObject, messageText, goldPassButton);
    SCENE_HANDLER(CollectFreeReward);
    SCENE_HANDLER(CollectVideoReward);
    SCENE_HANDLER(GoldPassButtonClick);
    SCENE_HANDLER(Button_infoPanel);
    SCENE_HANDLER(AnimationCompleteState);
    SCENE_HANDLER(OnBackPressed);
}

void SeasonUIHandler::OnBackPressed() {
    Reset();
    if (infoPanel && infoPanel->isActive())
        Button_infoPanel(false);
    else if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->handleSeasonAsPopup(false);
}

void SeasonUIHandler::onEnable() {
    SeasonHandler::seasonTimerEvent.connect(*this, [this](const std::string& time) {
        if (seasonTimerText)
            seasonTimerText->setText(time);
    });
    season().updateSeasonPoint();
    AssignData();
}

void SeasonUIHandler::onDisable() {
    SeasonHandler::seasonTimerEvent.disconnect(*this);
    Reset();
}

void SeasonUIHandler::AssignData() {
    const SeasonHandler& pass = season();
    seasonTimerText->setText(pass.TimerValue());
    const int stage = pass.MyCurrentStage();
    nextStageText->setText(std::to_string(stage >= SeasonHandler::stageCount ? SeasonHandler::stageCount : stage + 1));
    sliderValue->setValue(std::min(pass.getSliderValue(), 1.0f), false);
    if (const SeasonStage* current = pass.currentStage())
        diya_Counter_text->setText(
            fmt::format("{} / {}", std::min(pass.MyRewardPoint(), current->requiredPoints), current->requiredPoints));
    else
        diya_Counter_text->setText(StringConstants::Season_Max);
    goldPassButton->setActive(!SaveLoad::savedGames.isSeasonPassPurchased);

    currentAnimStage = -1;
    for (const SeasonData& row : seasonDatas)
        row.belowLockObj->node().setActive(false);
    std::optional<std::size_t> focus;
    for (std::size_t i = 0; i < seasonDatas.size() && i < pass.seasonStages.size(); ++i) {
        drawRow(i);
        drawLocks(i, focus);
    }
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
    row.stageLabelImage->picture = stageLabel[free == RewardState::Collected ? 2 : open ? 1 : 0];
    drawReward(row.free, stage.free, false, index);
    drawReward(row.video, stage.video, true, index);
}

void SeasonUIHandler::drawReward(const SeasonRewardView& view, const SeasonReward& reward, bool isVideo,
                                 std::size_t index) {
    const bool owner = SaveLoad::savedGames.isSeasonPassPurchased;
    const bool available = reward.state == RewardState::Avaliable || reward.state == RewardState::Unlock;
    view.icon->picture = reward.icon;
    view.valueText->setText(valueText(reward, isVideo, index));
    view.tick->setActive(reward.state == RewardState::Collected);
    view.lock->setActive(reward.state == RewardState::Lock || reward.state == RewardState::Animation);
    view.claimButton->setActive(available && (!isVideo || owner));
    if (view.adLabel)
        view.adLabel->setActive(isVideo && available && !owner);
}

void SeasonUIHandler::SnapTo(std::size_t index) {
    if (index < seasonDatas.size() && scroll)
        scroll->scrollTo(*seasonDatas[index].row);
}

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
        if (index > 0)
            showLock(index - 1, true, "DeactiveLock");
        focus = index;
        currentAnimStage = int(index);
        break;
    case RewardState::Collected:
        if (stage >= SeasonHandler::stageCount) {
            showLock(index, false, "NormalLock");
            focus = index;
        } else if (stage >= 1 && int(index) == stage - 1) {
            showLock(index, stages[std::size_t(stage)].free.state == RewardState::Lock, "NormalLock");
            focus = index;
        }
        break;
    case RewardState::Lock:
    case RewardState::Unlock: break;
    }
}

void SeasonUIHandler::AnimationCompleteState() {
    if (currentAnimStage < 0)
        return;
    season().AnimationCompleteState();
    currentAnimStage = -1;
    AssignData();
}

Task SeasonUIHandler::ResetDiyaCounterView() {
    constexpr float step = 0.25f;
    Label& counter = *diya_Counter_text;
    counter.color = red;
    for (const float size : {1.4f, 1.0f, 1.4f, 1.0f}) {
        tween::scale(counter.node(), size, step);
        co_await seconds(step);
    }
    counter.color = white;
    lockClick = false;
}

void SeasonUIHandler::seasonItemEnable(int index) {
    using Text = StringConstants;
    const std::array texts{&Text::REWARD_CLAIM_INFO,        &Text::ITEM_ALREADY_COLLECT, &Text::ITEM_LOCK,
                           &Text::ITEM_COLLECTED_APPLIED,   &Text::item_remove_ads_1hr,  &Text::item_remove_ads_2hr,
                           &Text::Item_Collected_COIN_GEMS, &Text::SORRY_ADS_NOT};
    messageText->setText(index >= 0 && index < int(texts.size()) ? *texts[std::size_t(index)] : std::string());
    seasonItemObject->setActive(true);
    restartTask(messageTimer, [](Ref<Node> shown) -> Task {
        co_await seconds(messageSeconds);
        if (shown)
            shown->setActive(false);
    }(seasonItemObject));
}

void SeasonUIHandler::Button_infoPanel(bool open) {
    using Text = StringConstants;
    seasonInfoText->setText(Text::SEASON_INFO_1 + "\n" + Text::SEASON_INFO_2 + "\n" + Text::SEASON_INFO_3);
    SeasonInfoText_note->setText(Text::SEASON_INFO_4);
    infoPanel->setActive(open);
}

void SeasonUIHandler::Reset() {
    if (diya_Counter_text) {
        diya_Counter_text->node().setLocalScale(1);
        diya_Counter_text->color = white;
    }
    lockClick = false;
    if (seasonItemObject)
        seasonItemObject->setActive(false);
    for (const Ref<Node>& item : listGameOBject)
        if (item)
            item->destroy();
    listGameOBject.clear();
}

} // namespace game
