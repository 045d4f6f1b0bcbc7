/*
 * Checks the popup that offers one item at a time: when it appears, which item comes next, and
 * what taking it does. The first test goes through RewardManager::getTime() with its conditions
 * set by hand; the others call the popup handler directly through offer(), so they need none of
 * that setup.
 */
#include "flows/items/items_test.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/screen_hand_over.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/progression/reward_manager.h"

namespace game {
namespace {

class ItemOffer : public ItemsTest {
protected:
    void offer() {
        ItemUpgradePopupHandler::instance->AssignItemData();
        wait(0.5f);
    }
};

TEST_F(ItemOffer, ComesOnceInARunWhileTheFreeCoinsAreNotReady) {
    launchAtHome({});
    wait(2);
    economy().setMasterXpLevel(3);
    storeNumber(menu_keys::freeCoinTimerRuns, 1);
    preferences().setString(RewardEngine::IS_REWARD_COLLECT, "True"); // today's login reward is taken
    // Cleared so that the first getTime() can still make the offer; the second call must then stay
    // silent.
    ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
    RewardManager::getTime();
    tapThrough({"TakeOffer"});
    RewardManager::getTime();
    wait(2);
    EXPECT_FALSE(MenuItemPanels::instance->ItemAsPopup);
}

// The names fall into rounds: Fame, Marble, Bharat, then Ganesha, Indie, then Moon, Hexa, Bharat.
TEST_F(ItemOffer, GoesRoundTheKindsAndThroughTheirCandidates) {
    launchWith({.level = 2});
    // Only one board is in reach, so the boards miss their second turn and start over.
    for (const char* name : {"Fame", "Marble", "Bharat", "Ganesha", "Indie", "Moon", "Hexa", "Bharat"}) {
        offer();
        EXPECT_TRUE(shows(name)) << name;
        back();
    }
}

TEST_F(ItemOffer, SellsUpgradesAndUnlocksOrLeadsToTheShop) {
    launchWith({.level = 2, .coins = 300});
    for (int bought = 0; bought < 2; ++bought) {
        offer();
        tap("TakeOffer");
        EXPECT_FALSE(MenuItemPanels::instance->ItemAsPopup || isShopOpen());
    }
    // The two offers were an upgrade of striker 0 and puck 2, together 200 of the 300 coins.
    EXPECT_EQ(store().striker(0).upgradeLevel, 1);
    EXPECT_EQ(inUse(ItemKind::Puck), 2);

    // The third turn is board 1's, and the 100 coins left do not pay for it, so nothing may be
    // taken.
    offer();
    tap("TakeOffer");
    EXPECT_TRUE(isShopOpen());
    EXPECT_TRUE(store().board(1).islock);
    EXPECT_EQ(economy().masterCoins(), 100);
}

TEST_F(ItemOffer, StaysAwayFromAPlayerWhoHasEverything) {
    launchWith({});
    for (Strikers& striker : store().strikers)
        striker.upgradeLevel = int(striker.upgradeStrikerValues.size());
    // Boards stay locked here: at level 1 even Bharat, which needs XP 2, is out of reach.
    for (Pucks& puck : store().pucks)
        puck.isLockPuck = false;
    offer();
    EXPECT_FALSE(MenuItemPanels::instance->ItemAsPopup);
}

} // namespace
} // namespace game
