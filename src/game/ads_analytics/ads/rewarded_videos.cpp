// Who hears of a rewarded video's outcome. A receiver that is gone by then is skipped.

#include "game/ads_analytics/zyndar_ads.h"

#include "engine/scene/scenes.h"
#include "game/ads_analytics/ads/shop_video_cap.h"
#include "game/core/economy_manager.h"
#include "game/core/scene_names.h"
#include "game/core/util.h"
#include "game/events/event_handler.h"
#include "game/items/boards_manager.h"
#include "game/items/free_coin_screen.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/slider_manager.h"
#include "game/items/striker_manager.h"
#include "game/match/facets/challenge_play.h"
#include "game/match/facets/match_result.h"
#include "game/menus/facets/item_panels.h"
#include "game/menus/facets/navigation.h"
#include "game/menus/facets/reward_panels.h"
#include "game/menus/lobby_video_ad_button.h"
#include "game/progression/season_screens.h"

namespace game {
namespace {

using enum AdPlacement;

/// Lets the game show again before a reward flies in.
constexpr float dispatchDelay = 0.2f;
/// A player with fewer coins is never kept from the coin video.
constexpr std::int64_t uncappedBelowCoins = 2000;

constinit ShopVideoCap coinVideos("videoToCoinCount", "videoToCoinTime");
constinit ShopVideoCap gemVideos("videoToGemsCount", "videoToGemsTime");

template <class Holder, class Method, class... Args>
void tell(const Holder& receiver, Method method, Args... args) {
    if (receiver)
        ((*receiver).*method)(args...);
}

/// An item is asked for in its own screen, or in the popup that offers it.
template <class PopupMethod, class Holder, class ScreenMethod, class... Args>
void tellItemView(PopupMethod inPopup, const Holder& screen, ScreenMethod inScreen, Args... args) {
    if (MenuItemPanels::instance && MenuItemPanels::instance->ItemAsPopup)
        tell(ItemUpgradePopupHandler::instance, inPopup, args...);
    else
        tell(screen, inScreen, args...);
}

/// An item's purchase stays open until its receiver has heard, either way.
void settleItem(AdPlacement purpose, bool paid, int strikerNo) {
    using Popup = ItemUpgradePopupHandler;
    switch (purpose) {
    case UpgradeStriker:
        return tellItemView(&Popup::actualStrikerUpgrade, StrikerManager::instance, &StrikerManager::actualUpgrade,
                            paid, strikerNo);
    case BuyStriker:
        return tellItemView(&Popup::unlockedStrikerNewItem, StrikerManager::instance, &StrikerManager::unlockedNewItem,
                            paid);
    case BuyPiece:
        return tellItemView(&Popup::actualPuckUnlock, PuckManager::instance, &PuckManager::actualUnlock, paid);
    case BuyBoard:
        return tellItemView(&Popup::actualBoardUnlock, BoardsManager::instance, &BoardsManager::actualUnlock, paid);
    case BuyBoard_Offline_Mode: return tell(SliderManager::instance, &SliderManager::unlock, paid);
    default: return;
    }
}

/// Redraws the free-coin screen's video slots.
void LoadAfterAds() {
    if (MenuNavigation::instance && MenuNavigation::instance->currentState == GameState::FreeCoinPanel)
        tell(FreeCoinScreen::instance, &FreeCoinScreen::Assign_VideoRewardValue);
}

void Complete_Ads(AdPlacement purpose, int strikerNo) {
    switch (purpose) {
    case Reward1:
    case Reward2:
    case Reward3:
    case Reward4: return tell(FreeCoinScreen::instance, &FreeCoinScreen::CompletedVideoAd, int(purpose));
    case shopCoinReward:
    case shopGemsReward:
        return tell(ShopDataManager::Insatnce, &ShopDataManager::Get_VideoReward, purpose == shopCoinReward);
    case SurpriseReward: return tell(MenuRewardPanels::instance, &MenuRewardPanels::rewardSurpriseGift);
    case LobbyRewardVideo: return tell(LobbyVideoAdButton::insatnce, &LobbyVideoAdButton::GiveCompleteVideoReward);
    case ReviveAds: return tell(MatchChallenge::instance, &MatchChallenge::AfterWatchAds);
    case DoubleCoinReward: return tell(MatchResult::instance, &MatchResult::rewardSurpriseGift);
    case LoseScreenReward: return tell(MatchResult::instance, &MatchResult::rewardLoseGift);
    case SeasonVideoReward: return tell(SeasonUIHandler::instance, &SeasonUIHandler::ClaimReward);
    case EventTicketReward: return tell(EventHandler::Instance, &EventHandler::rewardHeartOnWatchAd);
    default: return settleItem(purpose, true, strikerNo);
    }
}

void Close_Ads(AdPlacement purpose, int strikerNo) {
    switch (purpose) {
    case Reward1:
    case Reward2:
    case Reward3:
    case Reward4: return LoadAfterAds();
    case ReviveAds: return tell(MatchChallenge::instance, &MatchChallenge::Button_GiveUp);
    case SurpriseReward: return tell(MenuRewardPanels::instance, &MenuRewardPanels::closeGiftsPopup);
    default: return settleItem(purpose, false, strikerNo);
    }
}

std::string timeToWait(ShopVideoCap& videos) {
    const std::optional<std::int64_t> left = videos.millisecondsToWait();
    return left ? Util::GetTimeStringfromMilliseconnds(double(*left)) : "-1";
}

} // namespace

void ZyndarAds::ShowRewared(AdPlacement purpose, AdUnitPlacement placement, std::string_view placementDetails) {
    ShowImpl(
        placement, [this, purpose] { HandleUserEarnedReward(purpose); },
        [this, purpose] { HandleRewardedAdClosed(purpose); }, placementDetails, true);
}

void ZyndarAds::HandleUserEarnedReward(AdPlacement purpose) {
    if (purpose == shopCoinReward)
        coinVideos.countVideo();
    else if (purpose == shopGemsReward)
        gemVideos.countVideo();
    callAfter(dispatchDelay, [this, purpose] { Complete_Ads(purpose, upgradeStrikerNo); });
}

void ZyndarAds::HandleRewardedAdClosed(AdPlacement purpose) {
    callAfter(dispatchDelay, [this, purpose] { Close_Ads(purpose, upgradeStrikerNo); });
}

void ZyndarAds::RewardedAdLoaded() {
    if (activeSceneName() == scenes::mainMenu)
        callAfter(dispatchDelay, LoadAfterAds);
}

void ZyndarAds::resetShopVideoTimes() {
    coinVideos.load();
    gemVideos.load();
}

std::string ZyndarAds::getTimeStringForCoinsToVideo() {
    if (coinVideos.millisecondsToWait() && EconomyManager::instance->masterCoins() < uncappedBelowCoins)
        coinVideos.openWindow();
    return timeToWait(coinVideos);
}

std::string ZyndarAds::getTimeStringForGemsToVideo() {
    return timeToWait(gemVideos);
}

} // namespace game
