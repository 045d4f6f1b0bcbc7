/*
 * Plays challenge levels through the menu and the map as a player would, then checks the level
 * records, the coins and the result screen. The fixture starts, wins and finishes levels, while
 * the tests read the same singletons that the game writes. Where a test checks what is kept, one
 * launch ends and a second one starts, so the records read there come from storage and not from
 * memory. Another test writes the stored text itself before its launch.
 */
#include "app/driver/menu_tour.h"
#include "engine/ui/label.h"
#include "flows/challenges/challenge_test.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/events/challenge_map/challenge_ui_handler.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"

// The map as a new player meets it, and what the device keeps of a level's result.

namespace game {
namespace {

using ChallengeMap = ChallengeTest;

std::int64_t coins() {
    return EconomyManager::instance->masterCoins();
}

// False both for a path with no node and for a node that is hidden.
bool isUp(std::string_view path) {
    const Node* node = engine::findNode(path);
    return node && node->isShown();
}

TEST_F(ChallengeMap, LevelOneWonWithoutAMissKeepsThreeStarsThoughNextIsTappedAtOnce) {
    inLaunch({.offline = true}, [&] {
        app::enterMenu(*this);
        waitForControl("Challenge");
        tap("Challenge");
        ASSERT_EQ(MenuNavigation::instance->currentState, GameState::challengePanel);
        EXPECT_TRUE(ChallengeUIHandler::instance->handUI->isShown());
        waitForControl("Level0");
        EXPECT_FALSE(canTap("Level1")); // still locked
        tap("Level0");
        waitForScene("NewGame");
        ASSERT_TRUE(waitUntil(app::canShoot));
        // Any of its two black pieces and its white one counts: both colours show beside the count.
        EXPECT_TRUE(isUp("ChallengeHud/Counters/Stars/Pieces/Counted/Black"));
        EXPECT_TRUE(isUp("ChallengeHud/Counters/Stars/Pieces/Counted/White"));
        EXPECT_FALSE(isUp("ChallengeHud/Counters/Stars/Pieces/Counted/Queen"));
        // Read just before the win, so that only the win's own pay enters the difference.
        const std::int64_t before = coins();
        winLevel();
        EXPECT_EQ(coins() - before, ChallengeData::getCoinReward(3));
        EXPECT_EQ(match().coinRewardText->text(), "25");
        EXPECT_FALSE(match().challengeNoReward->isShown());
        tap("Next");
        waitForScene("MainMenu");
        // Back on the map, where the next level waits to be tapped.
        waitForControl("Level1");
        EXPECT_EQ(MenuNavigation::instance->currentState, GameState::challengePanel);
    });

    launch({.offline = true});
    waitForScene("MainMenu");
    // One win opens one level: the second is unlocked and the third is not.
    EXPECT_EQ(level(0).noOfStar, 3);
    EXPECT_TRUE(level(0).isPlayed);
    EXPECT_TRUE(level(1).isUnlock);
    EXPECT_FALSE(level(2).isUnlock);

    app::enterMenu(*this);
    tap("Challenge");
    EXPECT_FALSE(ChallengeUIHandler::instance->handUI->isShown());
    waitForControl("Level0");
    tap("Level0");
    waitForScene("NewGame");
    ASSERT_TRUE(waitUntil(app::canShoot));
    const std::int64_t before = coins();
    winLevel();
    // The first launch already paid for three stars, so winning with three again leaves the
    // balance as it was.
    EXPECT_EQ(coins(), before); // nothing more for the same stars
    EXPECT_FALSE(match().coinRewardTextFrame->isShown());
    EXPECT_FALSE(match().xpRewardTextFrame->isShown());
    EXPECT_TRUE(match().challengeNoReward->isShown()) << "the reward box says that there is none";
}

TEST_F(ChallengeMap, TheBackKeyWhileALevelLoadsKeepsItsLevel) {
    launch({.offline = true});
    app::enterMenu(*this);
    waitForControl("Challenge");
    tap("Challenge");
    waitForControl("Level0");
    tap("Level0");
    // No wait stands between the tap and the key, so the key arrives while the level still loads.
    back();
    waitForScene("NewGame");
    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_EQ(ChallengeShot::current().currentChallangeIndex, 0);
}

TEST_F(ChallengeMap, AResultIsKeptBeforeItsStrikesAreCounted) {
    killedLaunch({.offline = true}, [&] {
        waitForScene("MainMenu");
        SaveLoad::savedGames.setIsFtueComplete(true);
        startLevel(0);
        // The result is tested before the next piece is potted, so the loop stops as soon as the
        // match is decided, or when no piece can be potted.
        while (!match().isWinLoseOccured && potAPiece()) {
        }
        wait(0.2f);
        // The launch must end before this panel comes up; otherwise the stars read below could
        // have been stored along with it.
        EXPECT_FALSE(match().challengeGameOverPanel->isShown());
    });
    launch({.offline = true});
    waitForScene("MainMenu");
    EXPECT_EQ(level(0).noOfStar, 3);
    EXPECT_TRUE(level(1).isUnlock);
}

TEST_F(ChallengeMap, StoredStarCountsAreReadAsZeroToThree) {
    launch({.offline = true, .prepare = [] {
                platform::preferences().setString("ChallengeData",
                                                  R"({"boardUnlockedCounter":0,"ChallengeData":[)"
                                                  R"({"noOfStar":9,"isUnlock":true,"isPlayed":true},)"
                                                  R"({"noOfStar":-4,"isUnlock":true,"isPlayed":true}]})");
            }});
    app::enterMenu(*this);
    // The stored 9 is cut to 3 and the stored -4 is raised to 0.
    EXPECT_EQ(level(0).noOfStar, 3);
    EXPECT_EQ(level(1).noOfStar, 0);
    tap("Challenge");
    wait(2);
    EXPECT_EQ(MenuNavigation::instance->currentState, GameState::challengePanel);
}

// The season's points of a won level fly onto the home card, where a player sees them arrive: not over the map that
// the result's map button opens, but when he is next home.
TEST_F(ChallengeMap, ALevelsSeasonPointsFlyOnlyOntoTheHomeCard) {
    launch({.offline = true});
    app::enterMenu(*this);
    EconomyManager::instance->setMasterXpLevel(3);
    SeasonHandler::setSeasonEnable(true);
    const int points = SeasonHandler::instance->challengeRewardPoint;
    // Matches a whole text on screen: 5 points would be looked for as "+5". The string is built
    // once and kept in the lambda.
    const auto flies = [&, flown = fmt::format("+{}", points)] { return std::ranges::count(texts(), flown) > 0; };
    startLevel(0);
    winLevel();
    finishResult();
    ASSERT_EQ(platform::preferences().getInt("AddSeasonPoint"), 1);
    tap("Home");
    waitForScene("MainMenu");
    waitForControl("Level1");
    // Looks once a second, since a flight that came and went would escape a single look at the
    // end.
    for (int second = 0; second < 4; ++second) {
        wait(1);
        EXPECT_FALSE(flies()) << "at second " << second << " on the map";
    }
    EXPECT_EQ(platform::preferences().getInt("AddSeasonPoint"), 1) << "the points wait for the home card";

    back();
    waitForControl("PlayOnline");
    EXPECT_TRUE(waitUntil(flies, 3));
    wait(4);
    EXPECT_EQ(platform::preferences().getInt("AddSeasonPoint"), 0);
    EXPECT_EQ(SeasonHandler::SeasonPoints, 0) << "and are shown once";
}

} // namespace
} // namespace game
