// What the items' rewarded videos pay for: the free coins, the shop's coins and gems, and an item that a video buys.
#include "game/ads_analytics/ads/video_rewards.h"

#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/items/boards_manager.h"
#include "game/items/free_coin_screen.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/slider_manager.h"
#include "game/items/striker_manager.h"

namespace game {
namespace {

using enum AdPlacement;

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

[[maybe_unused]] const bool paysForItsVideos = [] {
    receiveVideoRewards({Reward1, Reward2, Reward3, Reward4}, [](AdPlacement purpose, bool watched, int) {
        if (watched)
            tell(FreeCoinScreen::instance, &FreeCoinScreen::CompletedVideoAd, int(purpose));
        else
            LoadAfterAds();
    });
    receiveVideoRewards({shopCoinReward, shopGemsReward}, [](AdPlacement purpose, bool watched, int) {
        if (watched)
            tell(ShopDataManager::Insatnce, &ShopDataManager::Get_VideoReward, purpose == shopCoinReward);
    });
    receiveVideoRewards({UpgradeStriker, BuyStriker, BuyPiece, BuyBoard, BuyBoard_Offline_Mode}, &settleItem);
    redrawWhenVideosLoad(&LoadAfterAds);
    return true;
}();

} // namespace
} // namespace game
