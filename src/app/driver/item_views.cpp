// The views of the items, the shop and the free coins that need more than their files' openers.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/core/menu_access.h"
#include "game/items/aim_booster_state.h"
#include "game/items/boards_manager.h"
#include "game/items/booster_handler.h"
#include "game/items/free_coin_handler.h"
#include "game/items/item_manager.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/menus/ui_manager.h"

namespace app {

using namespace game;
using namespace game::menu_access;

// Opens the items, the shop and the free coins in chosen states and registers each as a named
// TourView. An opener first sets what it needs in shared objects such as the economy and the item
// store, then uses the menu's own button, so that the panel opens on those values. The
// confirmation views build on such an opener and then select an item. These settings outlast the
// view, except for the level in openVideoSlots(), which is put back.
void openItems(UIManager& menu, ItemKind tab) {
    constexpr int level = 4;
    economy().setMasterXpLevel(level);
    StrikerStoreData& store = *StrikerStoreData::instance;
    // One item of each kind is marked, before the panel opens, so that whichever tab is asked for
    // has one to show.
    store.striker(1).isOneTimeUse = store.puck(4).isOneTimeUse = store.board(1).isOneTimeUse = true;
    menu.Button_ItemButton();
    findComponent<ItemManager>()->ActiveItemPanel(tab);
}

namespace {

void openItemHelp(UIManager& menu) {
    // A static flag, raised before the button so that the panel opens with it set. It is not
    // lowered here.
    UIManager::showingHelpForItems = true;
    menu.Button_ItemButton();
}

void openShopAt(UIManager& menu, std::string_view section) {
    menu.Button_ShopButton();
    const Node& shop = ShopDataManager::Insatnce->node();
    // The scrolling waits for half the settling time, as the shop has only just been opened. The
    // callback outlives this call and holds the node by reference and `section` as a view, so the
    // section's text must last, as the literals passed below do. It must also name a node within
    // the shop, for the result of find() is dereferenced.
    menu.callAfter(secondsToSettle / 2,
                   [&shop, section] { shop.getInChildren<ScrollView>()->scrollTo(*shop.find(section)); });
}

/// With the gift and the first video taken, at a level that has the slots.
void openVideoSlots(UIManager& menu) {
    FreeCoinHandler::instance->CollectFreeCoin();
    FreeCoinHandler::instance->CollectReward();
    FreeCoinHandler::markCollected(0);
    // The level is 3 only while the button is handled: a player at level 1 has 1 again afterwards.
    // openItems() leaves its level in place.
    const int level = std::exchange(economy().MasterXpLevel, 3);
    menu.Button_FreeCoinReward();
    economy().MasterXpLevel = level;
}

const TourView itemsView("Items", [](UIManager& menu) { openItems(menu, ItemKind::Striker); });
const TourView itemsPucksView("ItemsPucks", [](UIManager& menu) { openItems(menu, ItemKind::Puck); });
const TourView itemsBoardsView("ItemsBoards", [](UIManager& menu) { openItems(menu, ItemKind::Board); });
const TourView strikerConfirmationView("StrikerConfirmation", [](UIManager& menu) {
    openItems(menu, ItemKind::Striker);
    StrikerManager::instance->SelectStriker(3);
});
const TourView puckConfirmationView("PuckConfirmation", [](UIManager& menu) {
    openItems(menu, ItemKind::Puck);
    PuckManager::instance->SelectPuckStyle(2);
});
const TourView boardConfirmationView("BoardConfirmation", [](UIManager& menu) {
    openItems(menu, ItemKind::Board);
    BoardsManager::instance->SelectBoard(1);
});
const TourView itemOfferView("ItemOffer", [](UIManager&) { ItemUpgradePopupHandler::instance->AssignItemData(); });
const TourView helpPuckView("HelpPuck", openItemHelp);
// Selects the same puck style as PuckConfirmation, but with the help flag raised and without the
// level and one-time items that openItems() sets.
const TourView helpConfirmView("HelpConfirm", [](UIManager& menu) {
    openItemHelp(menu);
    PuckManager::instance->SelectPuckStyle(2);
});
// The same button as in the other shop views, pressed here with the lobby already open.
const TourView shopPopupView("ShopPopup", [](UIManager& menu) {
    openLobby(menu, PlayType::POOL_TYPE);
    menu.Button_ShopButton();
});
const TourView shopGemsView("ShopGems", [](UIManager& menu) { openShopAt(menu, "Gems"); });
const TourView shopBoostersView("ShopBoosters", [](UIManager& menu) { openShopAt(menu, "Boosters"); });
const TourView shopPurchaseFailedView("ShopPurchaseFailed", [](UIManager& menu) {
    menu.Button_ShopButton();
    ShopDataManager::Insatnce->Active_PurchasefailPopup();
});
const TourView freeCoinsWithVideosView("FreeCoinsWithVideos", openVideoSlots);
const TourView freeBoosterView("FreeBooster", [](UIManager& menu) {
    // Set before the popup opens, so that it comes up with this limit. The value is static and
    // stays after the view.
    AimBoosterState::booster_server_limit_Time = 600'000;
    openBoards(menu);
    menu.HandleAimBoosterPopup(true);
});

} // namespace
} // namespace app
