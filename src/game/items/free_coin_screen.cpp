/*
 * Draws the free-coin gift and the video slots from the windows and slot states that
 * FreeCoinHandler holds, and pays out what the player collects. Enabling the screen draws
 * everything, after which each frame refreshes just the countdowns of running windows. The gift is
 * paid within its button handler, while a slot's button shows an ad and leaves the paying to
 * CompletedVideoAd. Both payments change the handler's state first and redraw afterwards, since
 * the widgets are worked out afresh from that state.
 */
#include "game/items/free_coin_screen.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/lookup.h"
#include "game/core/menu_access.h"
#include "game/core/server_settings.h"
#include "game/core/util.h"
#include "game/items/free_coin_handler.h"
#include "game/items/income.h"
#include "game/items/reward_clock.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

namespace game {

SCENE_COMPONENT(FreeCoinScreen);

using namespace menu_access;
using income::Currency;

namespace {

using Slot = FreeCoinHandler::Slot;

// The level itself is enough: at level 3 the slots are open, at level 2 the lock is shown.
constexpr int firstVideoLevel = 3;
constexpr float lockedAlpha = 110 / 255.f;
constexpr Color dimmed{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
// Indexed by slot number, so the order matters and each slot needs an entry; slot 0 uses Reward1.
constexpr std::array slotPurposes{AdPlacement::Reward1, AdPlacement::Reward2, AdPlacement::Reward3,
                                  AdPlacement::Reward4};

FreeCoinHandler& handler() {
    return *FreeCoinHandler::instance;
}

/// The countdown's parent holds its caption, and shows only while the window runs.
void showCountdown(Label& text, const RewardWindow& window) {
    text.node().parent()->setActive(window.isRunning());
    if (!window.isRunning()) {
        text.setText("");
    } else if (RewardClock::serverTimeKnown()) {
        text.setFont(StringConstants::getEnglishFont());
        text.setText(" : " + Util::GetTimeStringfromMilliseconnds(window.millisecondsLeft()));
    } else {
        text.setFont(StringConstants::getFont());
        text.setText(" : " + StringConstants::Fetching);
    }
}

} // namespace

void VideoRewardData::describe(Fields& fields) {
    SCENE_FIELDS(labelImage, rewardValueText, rewardImage, collectObject, collectButtonText, videoAdSymbol, blurObject);
}

void VideoRewardData::showReward(const DailyRewardsValue& reward) const {
    rewardValueText->setText(std::to_string(reward.rewardValue));
    rewardImage[0]->setActive(reward.isCoinValue);
    rewardImage[1]->setActive(!reward.isCoinValue);
}

void VideoRewardData::showButton(const std::string& caption, bool isLive) const {
    collectObject[0]->get<Button>()->setInteractable(isLive);
    // The lambda refers to the caller's string and does not copy it, so a caption held in a local
    // variable would be gone when the label asks for its text again.
    setLocalisedString(collectButtonText, [&caption] { return caption; });
    collectButtonText->color = videoAdSymbol->color = isLive ? Color::white : dimmed;
}

void FreeCoinScreen::describe(Fields& fields) {
    SCENE_FIELDS(inviterewardCoinsText, inviterewardGemsText, freeCoinValueText, freeCoinCollect, freeCoinResetTimeText,
                 freeCoinBlurImage, unlockObject, lockObject, videoRewardDatas, videoRewardResetTimeText, labelSprites,
                 invitePopup);
    SCENE_HANDLER(Button_Collect_Free_Coin);
    SCENE_HANDLER(Button_Collect_Video_Reward);
}

void FreeCoinScreen::onEnable() {
    invitePopup->setActive(player().isUserPresent());
    inviterewardCoinsText->setText(std::to_string(ServerSettings::inviteCoinsReward));
    inviterewardGemsText->setText(std::to_string(ServerSettings::inviteGemsReward));
    // Until the answer comes the countdowns show the fetching text; onFrame then switches a
    // running one to the time left.
    if (!RewardClock::serverTimeKnown())
        RewardClock::askServerTime();
    Assign_FreeCoinValue();
    Assign_VideoRewardValue();
}

void FreeCoinScreen::onFrame() {
    // Just the running windows need a redraw on each frame; hiding a countdown is left to the
    // Assign_ methods, which call showCountdown in either state.
    if (handler().freeCoinWindow.isRunning())
        showCountdown(*freeCoinResetTimeText, handler().freeCoinWindow);
    if (handler().videoWindow.isRunning())
        showCountdown(*videoRewardResetTimeText, handler().videoWindow);
}

void FreeCoinScreen::Assign_FreeCoinValue() {
    const bool waits = handler().freeCoinWindow.isRunning();
    freeCoinValueText->setText(std::to_string(handler().freeCoinsRewards));
    freeCoinCollect[0]->setActive(!waits);
    freeCoinCollect[1]->setActive(waits);
    freeCoinBlurImage->setActive(waits);
    showCountdown(*freeCoinResetTimeText, handler().freeCoinWindow);
}

void FreeCoinScreen::Assign_VideoRewardValue() {
    const bool isUnlocked = economy().MasterXpLevel >= firstVideoLevel;
    unlockObject->setActive(isUnlocked);
    lockObject->setActive(!isUnlocked);
    if (!isUnlocked)
        return;

    // The band follows the balance at the time of drawing. Without one the old amounts stay, but
    // the slot states are still drawn.
    const VideoRewardValue* band = handler().bandFor(economy().masterCoins());
    for (int number = 0; number < FreeCoinHandler::slotCount; ++number) {
        if (band)
            videoRewardDatas.at(number).showReward(band->rewardsValuesList.at(number));
        showSlotState(number);
    }
    showCountdown(*videoRewardResetTimeText, handler().videoWindow);
}

void FreeCoinScreen::showSlotState(int number) const {
    const VideoRewardData& slot = videoRewardDatas.at(number);
    const Slot state = FreeCoinHandler::slotState(number);
    const bool isCollected = state == Slot::Collected;
    // Whatever is neither collected nor ready counts as locked, which gives a blurred slot with a
    // dead button.
    const bool isLocked = !isCollected && state != Slot::Ready;

    slot.labelImage->picture = labelSprites[isCollected ? 1 : 0];
    slot.labelImage->color.a = isLocked ? lockedAlpha : 1;
    slot.collectObject[0]->setActive(!isCollected);
    slot.collectObject[1]->setActive(isCollected);
    slot.blurObject->setActive(isLocked);

    // A ready slot without an available ad reads Loading and cannot be pressed. A locked slot
    // reads Claim, dimmed. A collected one also gets Loading, but its button is hidden above.
    const bool isLive = state == Slot::Ready && ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded);
    slot.showButton(isLive || isLocked ? StringConstants::Claim : StringConstants::Loading, isLive);
}

void FreeCoinScreen::Button_Collect_Free_Coin() {
    audio().Play_ClaimCoin();
    // The window must run before Assign_FreeCoinValue below, which asks it whether to swap the
    // button for the waiting state.
    handler().CollectFreeCoin();
    income::earn(Currency::Coins, handler().freeCoinsRewards, "FREE_COINS");
    income::flyToCounter(Currency::Coins, handler().freeCoinsRewards, *freeCoinCollect[0]);
    Assign_FreeCoinValue();
}

void FreeCoinScreen::Button_Collect_Video_Reward(int number) {
    if (!hasIndex(slotPurposes, number))
        return;
    handler().CollectReward();
    videoRewardDatas.at(number).showButton(StringConstants::Pending, false);
    ZyndarAds::Instance->ShowRewared(slotPurposes[number], AdUnitPlacement::REWARDED_VIDEO,
                                     "Reward" + std::to_string(number + 1));
}

void FreeCoinScreen::CompletedVideoAd(int number) {
    // The band is looked up before earn raises the balance, since the new coins could lift the
    // player into another band.
    if (const VideoRewardValue* band = handler().bandFor(economy().masterCoins())) {
        const auto [amount, isCoins] = band->rewardsValuesList.at(number);
        const Currency currency = isCoins ? Currency::Coins : Currency::Gems;
        audio().Play_ClaimCoin();
        income::flyToCounter(currency, amount, *videoRewardDatas.at(number).collectObject[0]);
        income::earn(currency, amount, isCoins ? "Video_ADS_COINS" : "Video_ADS_GEMS");
    }
    // Runs even if no band was found. It precedes the redraw, which then shows this slot as
    // collected and the next one as ready.
    FreeCoinHandler::markCollected(number);
    Assign_VideoRewardValue();
    CustomAnalytics::Instance()->WatchVideoEvent("FREECOINS");
}

} // namespace game
