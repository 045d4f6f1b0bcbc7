/*
 * Checks that choices of items and match settings outlive a killed game. Three launches build on
 * each other: the first saves ownership and confirms the starting values, the second taps new
 * choices and is killed, and the third reads what was kept.
 */
#include "flows/items/items_test.h"
#include "game/core/match_choices.h"

namespace game {
namespace {

using KeptChoices = ItemsTest;

TEST_F(KeptChoices, SurviveAKillSoonAfterTheTap) {
    inLaunch({.offline = true}, [&] {
        enterWith({.level = 5});
        // Owned already, so that no purchase, and no quest that it advances, comes between the taps below.
        store().striker(3).isLockStriker = store().puck(8).isLockPuck = store().board(1).islock = false;
        // The fields were written directly, so they are saved explicitly for the next launch to
        // find the items owned.
        store().SaveDataStriker(false);
        store().SaveDataPucks(false);
        store().SaveDataBoards(false);
        // Each starting value differs from the one expected at the end; otherwise a lost choice
        // could pass as a kept one.
        EXPECT_EQ(inUse(ItemKind::Striker), 0);
        EXPECT_EQ(inUse(ItemKind::Puck), 0);
        EXPECT_EQ(inUse(ItemKind::Board), 0);
        EXPECT_EQ(MatchChoices::current().VsMode, 0);
        EXPECT_TRUE(MatchChoices::current().IsCameraMovement && MatchChoices::current().IsFirstTurnForAI);
    });

    killedLaunch({.offline = true}, [&] {
        app::enterMenu(*this);
        // TwoOnTwo takes VsMode from 0 to 1, and the last two taps switch off settings that were
        // on.
        tapThrough({"ItemsTab", "Striker3", "PucksTab", "Puck8", "BoardsTab", "Board1", "HomeTab", "PlayComputer",
                    "TwoOnTwo", "Pool", "CameraMovement", "FirstTurn"});
        // The time the game has, after the last tap, to store the choices before it is killed.
        wait(10);
    });
    launchAtHome();
    EXPECT_EQ(inUse(ItemKind::Striker), 3);
    EXPECT_EQ(inUse(ItemKind::Puck), 8);
    EXPECT_EQ(inUse(ItemKind::Board), 1);
    EXPECT_EQ(MatchChoices::current().VsMode, 1);
    EXPECT_FALSE(MatchChoices::current().IsCameraMovement);
    EXPECT_FALSE(MatchChoices::current().IsFirstTurnForAI);
}

} // namespace
} // namespace game
