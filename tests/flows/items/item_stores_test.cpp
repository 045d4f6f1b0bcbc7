/*
 * Walks the striker, puck and board tabs of the item store as a player would, and checks each step
 * against the store data, the item in use and the money left. Items change hands in several ways:
 * for coins or gems, for a video, on loan for one match, or as the gift of the item help. Tests
 * often write store fields directly to set a scene, and must do so after launching, since the
 * store belongs to the running game.
 */
#include "flows/items/items_test.h"
#include "game/core/scene_names.h"
#include "game/items/striker_manager.h"
#include "game/progression/season_handler.h"

#include "engine/scene/scenes.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/items/item_choices.h"
#include "support/cut_items.h"

namespace game {
namespace {

using ItemStores = ItemsTest;

TEST_F(ItemStores, WhatIsBoughtIsPaidUsedAndKept) {
    inLaunch({.offline = true}, [&] {
        enterWith({.level = 5, .coins = 5000, .gems = 40});
        tapThrough({"ItemsTab", "Striker3", "Buy", "Upgrade3", "Upgrade3"});
        // The striker costs 1500 and its first two upgrades 200 and 400, which leaves 2900.
        EXPECT_EQ(economy().masterCoins(), 5000 - 1500 - 200 - 400);
        tapThrough({"PucksTab", "Puck8", "Buy", "BoardsTab", "Board1", "Buy", "Board0"});
        // Board 1 takes 1500 of the 2900 coins, and puck 8 is paid with 30 of the 40 gems. Tapping
        // Board0 last makes the board in use differ from the one just bought.
        EXPECT_EQ(economy().masterCoins(), 1400);
        EXPECT_EQ(economy().masterDiamonds(), 10);
    });
    // A second launch, so what follows must come from saved data.
    launchAtHome();
    EXPECT_EQ(economy().masterCoins(), 1400);
    EXPECT_EQ(store().striker(3).upgradeLevel, 2);
    EXPECT_EQ(inUse(ItemKind::Striker), 3);
    EXPECT_EQ(inUse(ItemKind::Puck), 8);
    EXPECT_EQ(inUse(ItemKind::Board), 0);
    EXPECT_FALSE(store().striker(3).isLockStriker || store().puck(8).isLockPuck || store().board(1).islock);
}

TEST_F(ItemStores, NothingIsSoldBelowItsLevelOrAfterACancel) {
    launchWith({.level = 2, .coins = 9000});
    tapThrough({"ItemsTab", "PucksTab", "Puck7"});
    EXPECT_TRUE(shows("Unlocks at XP 4"));
    EXPECT_FALSE(canTap("Buy"));

    // Two ways out of the purchase, the cancel button and back; the latter must close the question
    // without leaving the item screen.
    tapThrough({"Puck3", "CancelUnlock", "Puck3"});
    back();
    EXPECT_FALSE(canTap("Buy"));
    EXPECT_EQ(screen(), ItemSelectionPanel);
    EXPECT_EQ(economy().masterCoins(), 9000);
    EXPECT_TRUE(store().puck(3).isLockPuck);
}

TEST_F(ItemStores, GemsMakeUpForMissingCoins) {
    // Striker 3 costs 1500, so 180 coins are missing, and 18 gems cover exactly that at 10 coins a
    // gem.
    launchWith({.level = 2, .coins = 1320, .gems = 18});
    tapThrough({"ItemsTab", "Striker3", "Buy"});
    // The first Buy leads to the conversion and sells nothing yet; the Buy after Convert does.
    EXPECT_TRUE(store().striker(3).isLockStriker);
    tapThrough({"Convert", "Buy"});
    EXPECT_EQ(inUse(ItemKind::Striker), 3);
    EXPECT_EQ(economy().masterCoins(), 0);
    EXPECT_EQ(economy().masterDiamonds(), 0);
}

TEST_F(ItemStores, ThePoorAreSentToTheShop) {
    // One gem short: 17 gems make up 170 of the missing 180 coins.
    launchWith({.level = 2, .coins = 1320, .gems = 17});
    tapThrough({"ItemsTab", "Striker3", "Buy"});
    EXPECT_TRUE(isShopOpen());
    EXPECT_TRUE(store().striker(3).isLockStriker);
    EXPECT_EQ(economy().masterCoins(), 1320);

    MenuNavigation::instance->handleShopPopup(false);
    store().striker(0).upgradeLevel = 4; // The next level costs 20 gems.
    tapThrough({"Upgrade0"});
    EXPECT_TRUE(isShopOpen());
    EXPECT_EQ(store().striker(0).upgradeLevel, 4);
    EXPECT_EQ(economy().masterDiamonds(), 17);
}

TEST_F(ItemStores, UpgradesEndAtTheLastLevel) {
    launchWith({.gems = 500});
    store().striker(0).upgradeLevel = 9;
    tapThrough({"ItemsTab", "Upgrade0"});
    EXPECT_FALSE(canTap("Upgrade0"));
    // Calls the manager directly, past the button that can no longer be tapped. The level must
    // stay at 10 and the gems at 400, so the step from 9 to 10 is charged once, at 100 gems.
    StrikerManager::instance->UpgradeStriker(0);
    EXPECT_EQ(store().striker(0).upgradeLevel, 10);
    EXPECT_EQ(economy().masterDiamonds(), 400);
}

TEST_F(ItemStores, AnOfferLastsForOneMatch) {
    launchWith({.level = 2, .coins = 9000}, {.ads = true});
    store().striker(3).isOneTimeUse = true;
    tapThrough({"ItemsTab", "Striker3"});
    EXPECT_TRUE(shows("Use one time"));
    tapThrough({"Buy", "CollectReward"});
    wait(0.5f);
    EXPECT_EQ(inUse(ItemKind::Striker), 3);
    // A striker on loan can be played but not upgraded.
    EXPECT_FALSE(canTap("Upgrade3"));

    // Switching away and back must not end the loan or ask for payment again.
    tapThrough({"Striker0"});
    EXPECT_EQ(inUse(ItemKind::Striker), 0);
    tapThrough({"Striker3"});
    EXPECT_EQ(inUse(ItemKind::Striker), 3);
    EXPECT_EQ(economy().masterCoins(), 9000);

    // Ends the loan: striker 0 is back in use, striker 3 is no longer usable, and its offer is
    // gone too.
    ItemChoices::current().resetOneTimSelections(true);
    EXPECT_EQ(inUse(ItemKind::Striker), 0);
    EXPECT_FALSE((Item{ItemKind::Striker, 3}.isUsable()));
    EXPECT_FALSE(store().striker(3).isOneTimeUse);
}

TEST_F(ItemStores, AFreePuckOfTheDaysDrawIsLentForOneMatch) {
    launchWith({}, {.ads = true});
    // Puck 2 is also what the item help gives away for good, so the help has to be over for this
    // to be a plain loan.
    ASSERT_TRUE(store().puck(2).isLockPuck && PlayerProfileManager::IsItemHelpShown());
    store().puck(2).isOneTimeUse = true;
    tapThrough({"ItemsTab", "PucksTab", "Puck2"});
    tapThrough({"Buy", "CollectReward"});
    wait(0.5f);
    EXPECT_EQ(inUse(ItemKind::Puck), 2);
    ItemChoices::current().resetOneTimSelections(true);
    EXPECT_NE(inUse(ItemKind::Puck), 2);
    EXPECT_TRUE(store().puck(2).isLockPuck);
}

TEST_F(ItemStores, AVideoPaysForItsOwnItemEvenIfAnotherIsTappedAtOnce) {
    launchWith({.level = 3}, {.ads = true});
    tapThrough({"ItemsTab", "PucksTab", "Puck6", "Buy", "CollectReward"});
    tap("Puck5");
    // Proves that Puck5 was tapped while the video was still pending. Had puck 6 been unlocked by
    // now, the test would say nothing about a change of selection in between.
    ASSERT_TRUE(store().puck(6).isLockPuck) << "the video has not reported yet";
    wait(0.5f);
    EXPECT_FALSE(store().puck(6).isLockPuck);
    EXPECT_TRUE(store().puck(5).isLockPuck);
}

TEST_F(ItemStores, WithoutAVideoThePlayerIsToldAndMayTryAgain) {
    launchWith({.level = 3});
    tapThrough({"ItemsTab", "BoardsTab"});
    // The second round shows that a failed attempt leaves nothing behind that blocks the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapThrough({"Board2", "Buy"});
        wait(0.5f);
        EXPECT_TRUE(shows("No video is available"));
        EXPECT_TRUE(isShopOpen());
        back();
        wait(2);
    }
    EXPECT_TRUE(store().board(2).islock);
}

TEST_F(ItemStores, ATabScrollsToWhatIsNewAndMarksItOnce) {
    launchWith({.level = 19});
    // enterWith() sets the level directly, so the search for newly unlocked items is run by hand.
    store().getNewUnlockedItems();
    tapThrough({"ItemsTab"});
    // Opening the items shows the strikers first, so the pucks keep their mark until their own tab
    // is opened. The boards' mark outlasts the pucks' tab in the same way.
    EXPECT_TRUE(StrikerStoreData::isNewPucksUnlocked());
    tapThrough({"PucksTab"});
    EXPECT_TRUE(canTap("Puck20"));
    EXPECT_TRUE(shows("New"));
    EXPECT_TRUE(StrikerStoreData::isNewBoardUnlocked());

    // Coming back finds the mark used up, and the list starts at Puck0 instead of Puck20.
    tapThrough({"StrikersTab", "PucksTab"});
    EXPECT_TRUE(canTap("Puck0"));
    EXPECT_FALSE(shows("New"));
}

TEST_F(ItemStores, ATabOpensOnWholeCardsWhereverItWasLeft) {
    const auto cutAtTop = [] {
        return support::itemsCutBy(*findNode("Pucks")->getInChildren<engine::ScrollView>(), true, false);
    };
    launchWith({.level = 19});
    store().getNewUnlockedItems();
    tapThrough({"ItemsTab", "PucksTab"});
    EXPECT_THAT(cutAtTop(), testing::IsEmpty()) << "the newest pucks lie deep in the list";
    // Confirms that the list really is scrolled, as an unscrolled one would pass the check above
    // without effort.
    EXPECT_FALSE(canTap("Puck0"));

    // Once seen they are no longer new, and the tab opens on the pucks in use, the first.
    for (const float swipe : {-400.f, 500.f}) {
        // Leaves the list displaced, once in each direction (600 to 200, then 600 to 1100), before
        // the tab is opened anew.
        drag({270, 600}, {270, 600 + swipe}, 0.2f);
        tapThrough({"HomeTab", "ItemsTab", "PucksTab"});
        EXPECT_THAT(cutAtTop(), testing::IsEmpty());
        EXPECT_TRUE(canTap("Puck0"));
    }
}

TEST_F(ItemStores, SkinsAndSeasonBoardsAppearOnceWon) {
    launchWith({});
    // The skin's id 4 matches the strikerSkinValue given to striker 0 below; the board skin is
    // tapped and selected by its id, 100.
    SeasonHandler::instance->strikerSkinList = {{.id = 4, .strikerIcon = "strikers/09", .strikerName = "Taj"}};
    SeasonHandler::instance->boardSkinList = {{.id = 100, .boardIcon = "boards/09_small", .boardName = "Monsoon"}};
    store().striker(0).strikerSkinValue = 4;
    // Owned in advance, so that tapping it later selects it without a purchase.
    store().striker(3).isLockStriker = false;
    tapThrough({"ItemsTab"});
    back();
    EXPECT_EQ(screen(), ItemSelectionPanel) << "the hint waits for the skin button";

    tapThrough({"Skin"});
    MenuItemPanels::instance->Active_DeActiveStrikerSkin(false);
    EXPECT_TRUE(shows("Taj"));
    tapThrough({"Striker3", "BoardsTab", "Board100"});
    EXPECT_EQ(store().striker(0).strikerSkinValue, noSkin);
    EXPECT_EQ(ItemChoices::current().SelectedBoards, 100);
}

// What happens to puck 2 around the help: it stays locked until bought, it is also on offer for
// one match, or it becomes owned while the help is running and needs no Buy.
enum class Gift { Waiting, DrawnForOneMatch, RestoredMeanwhile };
class ItemHelp : public ItemsTest, public testing::WithParamInterface<Gift> {};

TEST_P(ItemHelp, EndsWithTheFreePucksInUse) {
    launchAtHome();
    store().puck(2).isOneTimeUse = GetParam() == Gift::DrawnForOneMatch;
    // The help starts on entering the main menu, so the flag is cleared before the scene is loaded
    // again.
    PlayerProfileManager::setIsItemHelpShown(false);
    loadScene(scenes::mainMenu);

    tapThrough({"Spotlit"});
    back();
    EXPECT_EQ(screen(), ItemSelectionPanel);
    // Set only now, with the help already under way, so that RestoredMeanwhile changes the lock in
    // the middle of it.
    store().puck(2).isLockPuck = GetParam() != Gift::RestoredMeanwhile;
    tapThrough({"Puck2"});
    if (GetParam() != Gift::RestoredMeanwhile)
        tapThrough({"Buy"});
    tapThrough({"Spotlit"});

    EXPECT_EQ(screen(), mainMenuPanel);
    EXPECT_TRUE(PlayerProfileManager::IsItemHelpShown());
    // Holds for the drawn puck as well: the help must leave it unlocked.
    EXPECT_FALSE(MenuItemPanels::showingHelpForItems || store().puck(2).isLockPuck);
    EXPECT_EQ(inUse(ItemKind::Puck), 2);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemHelp,
                         testing::Values(Gift::Waiting, Gift::DrawnForOneMatch, Gift::RestoredMeanwhile));

} // namespace
} // namespace game
