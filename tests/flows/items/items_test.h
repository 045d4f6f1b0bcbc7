/*
 * Shared base of the item tests: it starts the game, brings it to the home screen with a chosen
 * level, coins and gems, and gives short access to the store, the item in use and the shop popup.
 */
#pragma once

#include "flows/menus/menu_test.h"
#include "game/items/item.h"
#include "game/items/shop_data_manager.h"
#include "game/items/striker_store_data.h"

namespace game {

class ItemsTest : public MenuTest {
protected:
    // Designated initialisers must keep this order: level, coins, gems.
    struct Means {
        int level = 1;
        int coins = 0;
        int gems = 0;
    };

    /// From the start of a launched game to the home screen, with these means.
    void enterWith(Means means) {
        // The menu comes first and the means last, so the amounts are exact when the test begins.
        app::enterMenu(*this);
        economy().setMasterXpLevel(means.level);
        economy().setMasterCoins(means.coins);
        economy().setMasterDiamonds(means.gems);
    }

    void launchWith(Means means, app::LaunchOptions options = {.offline = true}) {
        launch(std::move(options));
        enterWith(means);
    }

    // Dereferences the instance unchecked, so the store must already exist.
    static StrikerStoreData& store() { return *StrikerStoreData::instance; }
    static int inUse(ItemKind kind) { return Item::inUse(kind).id; }
    static bool isShopOpen() { return ShopDataManager::AsPopup; }
};

} // namespace game
