/*
 * Builds an event's reward track and animates new tokens along it. SetRewards makes one item for
 * each step at a distance proportional to its threshold, then PlaySliderAnim picks the steps
 * inside the new gain from those items, so it must run second. animateGain moves the bar and has
 * each picked item unlock as the bar reaches it. The event holds the real status of a step, and
 * the items only show it. A click on an unlocked step marks it claimed, lets EventRewardHandler
 * give the reward, and saves.
 */
#include "game/events/event_rewards.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/coin_adder.h"
#include "game/core/lookup.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/events/event_screens.h"
#include "game/localisation/string_constants.h"

#include <fmt/core.h>

#include <cmath>

// The token bar moves from the tokens that the player has seen to those held, and unlocks each step it passes.

namespace game {

SCENE_COMPONENT(UIEventRewardItem);
SCENE_COMPONENT(UIEventRewards);

using namespace menu_access;
using Text = StringConstants;

namespace {

constexpr float barDelaySeconds = 1.75f;
constexpr float barSeconds = 1;
// The strip is shifted so that the bar's starting point lies this far from its origin: with a
// width of 1000 and a start at 0.5, its x is 150 - 500 = -350.
constexpr float stripLead = 150;
constexpr float unlockShakeSeconds = 0.6f;
constexpr float unlockShakeStrength = 0.2f;
constexpr float buttonSeconds = 0.45f;
constexpr float ticketButtonDelay = 0.25f;
constexpr float gemButtonDelay = 0.5f;

// These values index `sprites`, so their order must match the order of the pictures there.
enum Background { claimedLook, claimableLook, lockedLook };

} // namespace

// Lets positions that were computed along different routes be compared: 333.3331 and 333.3334 both
// become 333.33, so a step exactly at the end of a gain still counts as reached.
float hundredths(float value) {
    return std::nearbyint(value * 100.0f) / 100.0f;
}

void UIEventRewardItem::describe(Fields& fields) {
    SCENE_FIELDS(RewardTxt, TargetTxt, OverlayObj, ClaimBtnObj, LockObj, RightObj, image, rewardIcon, sprites, Rewards);
    OPTIONAL_SCENE_FIELDS(particle);
    SCENE_HANDLER(Claim_OnClick);
}

void UIEventRewardItem::SetItem(int itemIndex, int eventId, float x, const EventRewardData& reward,
                                EventRewardStatus status) {
    index = itemIndex;
    currEventId = eventId;
    TargetTxt->setText(std::to_string(reward.TokenRequired));
    // Kept for IsClaimable and animateGain, which compare the bar with this value and not with the
    // node.
    xPos = x;
    node().setAnchoredPosition({x, node().anchoredPosition().y});
    SetRewardType(reward);
    SetRewardStatus(status);
}

void UIEventRewardItem::SetRewardType(const EventRewardData& reward) {
    const auto type = static_cast<int>(reward.RewardType);
    // The picture for the type is only the default. Types with an amount keep it, while the cases
    // for single items below replace it with the reward's own icon.
    rewardIcon->picture = hasIndex(Rewards, type) ? Rewards[static_cast<std::size_t>(type)] : Picture();
    switch (reward.RewardType) {
    case EventRewardType::Coin:
    case EventRewardType::Gems:
    case EventRewardType::AIM_Booster:
        RewardTxt->node().setActive(true);
        RewardTxt->setText(fmt::format("x{}", reward.RewardValue));
        break;
    case EventRewardType::SeasonalPuck:
        RewardTxt->node().setActive(false);
        rewardIcon->picture = reward.IconSprite2;
        break;
    case EventRewardType::None: RewardTxt->node().setActive(false); break;
    default:
        RewardTxt->node().setActive(false);
        rewardIcon->picture = reward.IconSprite1;
        break;
    }
}

// Changes only the look. Callers set the status in the event themselves, and all four nodes go off
// first so that nothing remains from the former status.
void UIEventRewardItem::SetRewardStatus(EventRewardStatus status) {
    LockObj->setActive(false);
    RightObj->setActive(false);
    ClaimBtnObj->setActive(false);
    OverlayObj->setActive(false);
    const auto look = [&](Background background) {
        if (hasIndex(sprites, background))
            image->picture = sprites[background];
    };
    switch (status) {
    case EventRewardStatus::Lock:
        look(lockedLook);
        LockObj->setActive(true);
        OverlayObj->setActive(true);
        break;
    // Neither the lock nor the claim button shows in this state.
    case EventRewardStatus::Unlocking: look(lockedLook); break;
    case EventRewardStatus::Unlocked:
        look(claimableLook);
        ClaimBtnObj->setActive(true);
        break;
    case EventRewardStatus::Claimed:
        look(claimedLook);
        RightObj->setActive(true);
        break;
    }
}

// The range excludes its start and includes its end, so that two successive gains never both pick
// one step. With a width of 1000 and a step at 500, a gain from 0.3 to 0.5 picks it, and the next
// from 0.5 to 0.8 does not.
bool UIEventRewardItem::IsClaimable(float fromValue, float toValue, int barWidth) const {
    const auto width = static_cast<float>(barWidth);
    return hundredths(xPos) > hundredths(width * fromValue) && hundredths(width * toValue) >= hundredths(xPos);
}

void UIEventRewardItem::UnlockItem() {
    Event& event = EventHandler::Instance->getEventAtIndex(currEventId);
    // A gain may be animated again after an interrupted animation: a step already unlocked or claimed stays as it is.
    if (!hasIndex(event.eventRewardList, index) || event.GetRewardStatus(index) != EventRewardStatus::Lock)
        return;
    // While this status holds, Claim_OnClick ignores clicks and another UnlockItem returns early.
    event.SetRewardStatus(index, EventRewardStatus::Unlocking);
    SetRewardStatus(EventRewardStatus::Unlocked);
    playParticle();
    tween::kill(image->node(), true);
    tween::shakeScale(image->node(), unlockShakeSeconds, unlockShakeStrength);
    event.SetRewardStatus(index, EventRewardStatus::Unlocked);
}

void UIEventRewardItem::playParticle() {
    if (particle)
        particle->play();
}

void UIEventRewardItem::Claim_OnClick() {
    Event& event = EventHandler::Instance->getEventAtIndex(currEventId);
    if (!hasIndex(event.eventRewardList, index))
        return;
    const auto toast = [](const std::string& message) {
        if (UIEventPlayView::Instance)
            UIEventPlayView::Instance->showToast(message);
    };
    switch (event.GetRewardStatus(index)) {
    case EventRewardStatus::Lock: toast(Text::EVENT_LOCK_TOAST); return;
    case EventRewardStatus::Claimed: toast(Text::EVENT_CLAIM_TOAST); return;
    case EventRewardStatus::Unlocking: return;
    case EventRewardStatus::Unlocked: break;
    }
    SetRewardStatus(EventRewardStatus::Claimed);
    playParticle();
    // Set before the reward is given, as ClaimReward expects; a further click then gets only the
    // toast.
    event.SetRewardStatus(index, EventRewardStatus::Claimed);
    // Steps are reported from 1, so index 0 is sent as 1.
    ABTestManager::manager->analytics->EventRewardCollect(AnalyticsData::PhysicalDay, static_cast<int>(event.eventType),
                                                          index + 1);
    EventRewardHandler::getInstance()->ClaimReward(currEventId, index, node());
    // Saved after the reward is given, so that the save follows both changes.
    EventHandler::Instance->SaveData(true);
    if (UIEventPlayView::Instance)
        UIEventPlayView::Instance->ShowLeaderboardPopup(true);
}

void UIEventRewards::describe(Fields& fields) {
    SCENE_FIELDS(RewardSlider, CurrentTockensTxt, RewardItemsParent, CurrntTockensParent, RewardContents, SliderParent,
                 RewardItemPref);
    // The play buttons may be absent, so the methods that scale them skip empty references.
    OPTIONAL_SCENE_FIELDS(CurrentTokensContents, PlayWithTickets, PlayWithDiamonds);
}

Event& UIEventRewards::currentEvent() const {
    return EventHandler::Instance->getEventAtIndex(eventId_);
}

void UIEventRewards::Init(UIEventPlayView& /*view*/, int eventId) {
    eventId_ = eventId;
    SetRewards();
    PlaySliderAnim();
}

// Can be called again: the former items are destroyed and forgotten before new ones are made, so
// PlaySliderAnim never picks a destroyed one.
void UIEventRewards::SetRewards() {
    for (const Ref<UIEventRewardItem>& item : rewardItems)
        if (item)
            item->node().destroy();
    rewardItems.clear();
    const Event& event = currentEvent();
    SliderParent->setSize({static_cast<float>(event.BarWidth), SliderParent->size().y});
    for (std::size_t i = 0; i < event.eventRewardList.size(); ++i) {
        const EventRewardData& reward = event.eventRewardList[i];
        Node& copy = RewardItemPref->instantiate(RewardItemsParent.get());
        const Ref<UIEventRewardItem> item = copy.get<UIEventRewardItem>();
        // A step at 250 of 1000 tokens on a bar 800 wide stands at x = 200.
        const float x = static_cast<float>(reward.TokenRequired) / static_cast<float>(event.BarMaxTokenValue) *
                        static_cast<float>(event.BarWidth);
        item->SetItem(static_cast<int>(i), eventId_, x, reward, reward.RewardStatus);
        rewardItems.push_back(item);
    }
}

void UIEventRewards::PlaySliderAnim() {
    const Event& event = currentEvent();
    const int held = event.CurrentToken;
    const int unseen = event.displayCurrentToken;
    // At least 1, so that the divisions below never divide by zero.
    const auto maximum = static_cast<float>(std::max(1, event.BarMaxTokenValue));
    const auto width = static_cast<float>(event.BarWidth);
    // With 120 tokens held, 30 of them unseen, and a maximum of 200, the bar starts at 90 / 200 =
    // 0.45 and later runs to 0.6.
    const float from = static_cast<float>(held - unseen) / maximum;
    RewardSlider->setValue(from, false);
    CurrentTockensTxt->setText(std::to_string(held - unseen));
    const auto placeAt = [](Node& node, float x) { node.setAnchoredPosition({x, node.anchoredPosition().y}); };
    placeAt(*CurrntTockensParent, RewardSlider->value() * width);
    placeAt(*RewardContents, stripLead - from * width);
    if (unseen <= 0) {
        ShowPlayButtons(false);
        return;
    }
    // The buttons stay at scale zero until animateGain ends and brings them back.
    ResetButtonsSize();
    // This effect is skipped if one of its parts is missing; the bar moves all the same.
    if (PlayWithTickets && CurrentTokensContents && MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(PlayWithTickets->position(), 0, EffectType::TYPE_EVENT_OBJ_TO_HUD,
                                                 true, CurrentTokensContents, 10);
    const float to = static_cast<float>(held) / maximum;
    // animateGain looks only at the next entry, so the entries must be in ascending order of xPos.
    // They keep the order of eventRewardList.
    std::vector<Ref<UIEventRewardItem>> claimable;
    for (const Ref<UIEventRewardItem>& item : rewardItems)
        if (item->IsClaimable(from, to, event.BarWidth))
            claimable.push_back(item);
    restartTask(animation_, animateGain(from, to, std::move(claimable)));
}

// The list is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's local list would dangle after the first wait.
Task UIEventRewards::animateGain(float from, float to, std::vector<Ref<UIEventRewardItem>> claimable) {
    co_await seconds(barDelaySeconds);
    const Event& event = currentEvent();
    const auto width = static_cast<float>(event.BarWidth);
    const auto maximum = static_cast<float>(std::max(1, event.BarMaxTokenValue));
    std::size_t next = 0;
    for (float elapsed = 0; elapsed < barSeconds;) {
        // Capped so that the last pass uses the full duration and brings the bar to `to`, however
        // long the frame was.
        elapsed = std::min(barSeconds, elapsed + frameTime().delta);
        RewardSlider->setValue(from + (to - from) * elapsed / barSeconds, false);
        const float head = RewardSlider->value();
        CurrntTockensParent->setAnchoredPosition({head * width, CurrntTockensParent->anchoredPosition().y});
        // A full bar cannot show tokens beyond the maximum, so the label waits for the exact count
        // written after the loop.
        if (head < 1)
            CurrentTockensTxt->setText(std::to_string(static_cast<int>(std::nearbyint(head * maximum))));
        if (next < claimable.size() && hundredths(head * width) >= hundredths(claimable[next]->xPos)) {
            claimable[next]->UnlockItem();
            ++next;
        }
        co_await nextFrame();
    }
    CurrentTockensTxt->setText(std::to_string(currentEvent().CurrentToken));
    ShowPlayButtons(true);
    // Cleared only once the animation has run to its end. If it is stopped earlier, the count
    // stays and the next PlaySliderAnim shows the same gain again.
    currentEvent().displayCurrentToken = 0;
    EventHandler::Instance->SaveData(true);
}

// Animated buttons grow from their present scale, which is zero after ResetButtonsSize. The ticket
// button ends at 0.25 + 0.45 = 0.7 seconds and the gem button at 0.95.
void UIEventRewards::ShowPlayButtons(bool animButtons) {
    const std::pair<Ref<Node>, float> buttons[] = {{PlayWithTickets, ticketButtonDelay},
                                                   {PlayWithDiamonds, gemButtonDelay}};
    for (const auto& [button, delay] : buttons) {
        if (!button)
            continue;
        tween::kill(*button);
        if (animButtons)
            tween::scale(*button, 1, buttonSeconds).delay(delay).ease(Ease::OutBack);
        else
            button->setLocalScale(1);
    }
}

void UIEventRewards::ResetButtonsSize() {
    for (const Ref<Node>& button : {PlayWithTickets, PlayWithDiamonds}) {
        if (!button)
            continue;
        // A tween still running would scale the button up again.
        tween::kill(*button);
        button->setLocalScale(0);
    }
}

// The tasks stop first, so animateGain cannot bring the buttons back after they are reset.
void UIEventRewards::onDisable() {
    stopAllTasks();
    ResetButtonsSize();
}

} // namespace game
