/*
 * Hands out the menu's rewards and shows the ads tied to them. Coming to the main menu,
 * FirstTimeRewardShow opens one thing at most: the daily reward, the free coins or an item
 * upgrade. Once that chance is used, SecondTimeRewardShow may offer a surprise gift to a player
 * who is short of coins. The flag isOnlyOneTimeRewardShow in ScreenHandOver links the two, and the
 * gift is paid by rewardSurpriseGift.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/label.h"
#include "game/ads_analytics/in_house_ads_manager.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/coin_adder.h"
#include "game/core/friend_invitation.h"
#include "game/core/screen_hand_over.h"
#include "game/core/server_settings.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/reward_manager.h"
#include "platform/device.h"
#include "platform/text.h"

namespace game {

using namespace menu_access;

namespace {

constexpr std::int64_t triggerCheckMilliseconds = 1000;
/// A player with fewer coins than this is offered the surprise gift.
constexpr int lowCoins = 200;

} // namespace

void UIManager::handleTriggerAds() {
    // Limits the check to once a second. The absolute value matters when the clock is set back: a
    // plain difference would be negative and block the check until the old time was reached again.
    const std::int64_t now = RewardEngine::getSystemCurrentMillis();
    if (std::abs(now - triggerAdCheckedTime) < triggerCheckMilliseconds)
        return;
    triggerAdCheckedTime = now;
    // Without a network the buttons keep the state they had. The time was already noted, so this
    // attempt counts towards the limit too.
    if (!platform::device().isNetworkReachable())
        return;
    const bool show =
        !areAdsRemoved() && isIntroductionOver() && ZyndarAds::Instance->isAdAvailable(AdUnitType::Interstitial);
    for (const Ref<Node>& button : widgets->triggerAds)
        setShown(button, show);
}

void UIManager::showTriggerAd() {
    // The button is there during the launch block too.
    const auto refused = whileAlive([this] { showHomeNotice("Home_NoAd"); });
    ZyndarAds::Instance->Show(AdUnitPlacement::TRIGGERED_AD_UNIT, {}, refused, "Triggered", false);
}

void UIManager::ShowRewardAds() {
    ZyndarAds::Instance->ShowRewared(AdPlacement::Reward1, AdUnitPlacement::REWARDED_VIDEO, "Reward1");
}

void UIManager::ShowInHouseAds() {
    if (InHouseAdsManager::instance)
        InHouseAdsManager::instance->Show_InHouseAds();
}

void UIManager::FirstTimeRewardShow() {
    CheckExclimationMarkOnButton();
    // A busy menu returns before the one-time flag is set, so a later call can still show the
    // reward.
    const bool isBusy = currentState != GameState::mainMenuPanel || showingHelpForItems || !isTutorialDone() ||
                        ScreenHandOver::current().isStartCoinPopUpShow || isUp(widgets->newPositionPopUP) ||
                        isUp(widgets->forceUpdatePopup) || isUp(widgets->rateUsPopup) || isUp(widgets->QuitGamePopup) ||
                        isUp(userExistPopup);
    // Anything but "true", in upper or lower case, means that the reward may not have been
    // collected yet.
    const bool rewardMayWait = platform::toLower(preferences().getString(RewardEngine::IS_REWARD_COLLECT)) != "true";
    // The day is counted when the server's time comes, which calls again: the login reward goes first.
    const bool dayUncounted = RewardManager::rewardDay <= 0;
    // The wait for the server's time applies only with a network. Offline with rewardDay at 0 the
    // method goes on, skips the daily reward and tries the free coins.
    if (isBusy ||
        (rewardMayWait && dayUncounted && platform::device().isNetworkReachable() && !RewardManager::SERVER_TIME_READY))
        return;
    // The exchange tests and sets the flag in one step, so a second call ends here.
    if (std::exchange(ScreenHandOver::current().isOnlyOneTimeRewardShow, true))
        return;

    if (rewardMayWait && !dayUncounted)
        Button_DailyRewards();
    else if (preferences().getInt(menu_keys::freeCoinTimerRuns) == 0)
        Button_FreeCoinReward();
    else if (ItemUpgradePopupHandler::instance)
        ItemUpgradePopupHandler::instance->AssignItemData();
}

void UIManager::Button_DailyRewards() {
    collapseButtonMenu();
    audio().Play_ButtonClick();
    RewardManager::showRewardMenu(RewardManager::rewardDay);
}

void UIManager::Open_DailyRewards() {
    if (!isDiwaliPopup && !FriendInvitation::isPushMatchMaking)
        goTo(GameState::DailyRewardPanel);
}

void UIManager::Button_FreeCoinReward() {
    if (FriendInvitation::isPushMatchMaking)
        return;
    audio().Play_ButtonClick();
    goTo(GameState::FreeCoinPanel);
}

void UIManager::SecondTimeRewardShow() {
    // The gift is paid for by watching a video, so it is offered only when one is ready. 199 coins
    // qualify, 200 do not.
    if (ScreenHandOver::current().isOnlyOneTimeRewardShow && economy().masterCoins() < lowCoins &&
        ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded))
        openGiftsPopup();
}

void UIManager::openGiftsPopup() {
    widgets->rewardgiftPopup->setText(std::to_string(ServerSettings::giftsFor24Hors));
    // The popup opens with the video button only; the claim button stays hidden.
    widgets->watchVideoButtongiftPopup->setActive(true);
    widgets->ClaimButtongiftPopup->setActive(false);
    setLocalisedString(widgets->rewardMessege, [] { return StringConstants::Surprise_Gift_msg_for_Video; });
    stopButtonShines();
    giftPopup->setActive(true);
}

// No coins are added here. The popup closes as soon as the ad has been requested.
void UIManager::collectGiftWithAd() {
    ZyndarAds::Instance->ShowRewared(AdPlacement::SurpriseReward, AdUnitPlacement::REWARDED_VIDEO, "SurpriseReward");
    closeGiftsPopup();
}

void UIManager::collectGiftWithoutAd() {
    // Rewarded before closing, so that the coins fly from a popup that is still up.
    rewardSurpriseGift();
    closeGiftsPopup();
}

void UIManager::rewardSurpriseGift() {
    economy().AddCoins(ServerSettings::giftsFor24Hors, false, false);
    // The coins are already added at this point; without a popup only the flight is left out.
    if (giftPopup)
        coinAdder->addCoin(giftPopup->position(), ServerSettings::giftsFor24Hors, EffectType::TYPE_COIN_OBJE_TO_HUD);
}

void UIManager::closeGiftsPopup() {
    audio().Play_ButtonClick();
    takeDown(giftPopup);
}

void UIManager::OpenQuest() {
    audio().Play_ButtonClick();
    DataHandler::OpenQuestMenu();
}

} // namespace game
