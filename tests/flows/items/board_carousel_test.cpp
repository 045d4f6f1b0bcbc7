/*
 * Drives the board carousel reached through PlayComputer and Pool, checking what it shows against
 * the store and the board in use. The fixture adds a sideways drag and a padlock lookup to
 * ItemsTest.
 */
#include "flows/items/items_test.h"
#include "game/core/scene_names.h"

namespace game {
namespace {

class BoardCarousel : public ItemsTest {
protected:
    void swipe(float pixels) {
        drag({270, 300}, {270 + pixels, 300});
        wait(0.6f);
    }

    static bool showsPadlock(int slot) { return findNode("BoardCarousel/Slots")->child(slot).find("Lock")->isShown(); }
};

TEST_F(BoardCarousel, MovesBySwipeAndArrow) {
    launchWith({});
    tapThrough({"PlayComputer", "Pool"});
    EXPECT_FALSE(canTap("PreviousBoard"));
    // 20 pixels is too short a drag to leave the first board; 150 moves on by one.
    swipe(-20);
    EXPECT_TRUE(shows("Classic"));
    swipe(-150);
    EXPECT_TRUE(shows("Bharat") && shows("Unlocks at XP 2"));
    EXPECT_FALSE(canTap("UnlockBoard") || canTap("UseBoard"));
    swipe(150);
    EXPECT_TRUE(shows("Using"));

    // Starting at 1 gives one tap fewer than there are boards, which leads from the first to the
    // last.
    for (std::size_t slot = 1; slot < store().boards.size(); ++slot)
        tap("NextBoard");
    wait(0.6f);
    EXPECT_TRUE(shows("Rang Panchmi"));
    EXPECT_FALSE(canTap("NextBoard"));
}

TEST_F(BoardCarousel, ABoughtBoardLosesItsPadlockAndIsPlayedOnOnceUsed) {
    launchWith({.level = 2, .coins = 1500});
    tapThrough({"PlayComputer", "Pool", "NextBoard"});
    EXPECT_TRUE(showsPadlock(1));
    tapThrough({"UnlockBoard"});
    EXPECT_FALSE(showsPadlock(1));
    // Unlocking takes all 1500 coins but does not change the board in use; that needs UseBoard.
    EXPECT_EQ(economy().masterCoins(), 0);
    EXPECT_EQ(inUse(ItemKind::Board), 0);

    // PreviousBoard turns the view away first, so reopening must follow the board in use and not
    // the last one viewed.
    tapThrough({"UseBoard", "PreviousBoard", "Back", "PlayComputer", "Pool"});
    EXPECT_TRUE(shows("Bharat") && shows("Using")) << "it opens on the board in use";
    tapThrough({"Play"});
    waitForScene(scenes::match);
    EXPECT_EQ(inUse(ItemKind::Board), 1);
}

TEST_F(BoardCarousel, ThePoorAreSentToTheShop) {
    launchWith({.level = 2, .coins = 100});
    tapThrough({"PlayComputer", "Pool", "NextBoard", "UnlockBoard"});
    EXPECT_TRUE(isShopOpen());
    EXPECT_TRUE(store().board(1).islock);
}

} // namespace
} // namespace game
