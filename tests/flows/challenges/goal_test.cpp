/*
 * Follows a goal's score from the levels that earn it to the map that credits it, and then the
 * choice of the next goal. Earned points first wait in storedValueToAdd, and the open map moves
 * them into the goal's currentScore. The later tests move the clock or edit the levels' stars and
 * crowns, then let the handler decide whether the goal stays or which kind replaces it.
 */
#include "app/driver/menu_tour.h"
#include "flows/challenges/challenge_test.h"
#include "game/core/menu_facets/navigation.h"
#include "game/events/challenge_event_handler.h"
#include "game/progression/reward_engine.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"

// The nine-hour goal beside the levels, and the score that waits for the map to credit it.

namespace game {
namespace {

using ChallengeGoal = ChallengeTest;

ChallengeEventHandler& goals() {
    return *ChallengeEventHandler::instance;
}

// Refers to the goal of the moment, so a test that compares across a change has to take a copy.
const ChallengeEvent& goal() {
    return *goals().challengeEvent;
}

TEST_F(ChallengeGoal, ScoreWaitingForTheMapSurvivesARetryAndLeavingTheMapEarly) {
    launchToMenu();
    app::enterMenu(*this);
    ASSERT_EQ(goal().type, EVENT_TYPE::TYPE_STARS);

    // Two stars: one strike missed.
    startLevel(0);
    // No piece is set up for this shot, so it is the strike that costs the star.
    shoot();
    winLevel();
    EXPECT_EQ(level(0).noOfStar, 2);
    tap("Retry");
    ASSERT_TRUE(waitUntil(app::canShoot));
    winLevel();
    EXPECT_EQ(level(0).noOfStar, 3);
    // The first win brought 2 stars and the retry raised the level to 3, so only 1 more is added:
    // 3 are waiting, not 5.
    EXPECT_EQ(ChallengeEventHandler::storedValueToAdd(), 3);

    tap("Home"); // back to the map, which starts crediting
    waitForScene("MainMenu");
    // Long enough for crediting to begin but not to finish, so part of the score must still be
    // waiting after leaving.
    wait(0.3f);
    back();
    ASSERT_TRUE(waitUntil([] { return MenuNavigation::instance->currentState == GameState::mainMenuPanel; }));
    EXPECT_GT(ChallengeEventHandler::storedValueToAdd(), 0);

    tap("Challenge");
    ASSERT_TRUE(waitUntil([] { return ChallengeEventHandler::storedValueToAdd() == 0; }, 10));
    wait(2);
    EXPECT_EQ(goal().currentScore, 3);
}

TEST_F(ChallengeGoal, TurnsOverAfterNineHoursThroughTheRotation) {
    launchToMenu();
    app::enterMenu(*this);
    ASSERT_EQ(goal().type, EVENT_TYPE::TYPE_STARS);
    goals().addEventScore(2, EVENT_TYPE::TYPE_CROWN); // of another kind: dropped
    EXPECT_EQ(ChallengeEventHandler::storedValueToAdd(), 0);
    const ChallengeEvent first = goal();
    EXPECT_EQ(first.threshold(0), 18);
    EXPECT_EQ(first.threshold(1), 54);

    // One minute short of nine hours; the 120 seconds added later end one minute past it.
    host().clock().advance(9 * 3600 - 60);
    goals().generateChallengeEvent(EVENT_TYPE::TYPE_NONE);
    EXPECT_EQ(goal().eventStartTime, first.eventStartTime); // still running

    host().clock().advance(120);
    tap("Challenge");
    ASSERT_TRUE(waitUntil([] { return goal().type == EVENT_TYPE::TYPE_CROWN; }, 5));
    EXPECT_EQ(goal().maxScore, 25);
    EXPECT_EQ(goal().threshold(0), 5);
    EXPECT_EQ(goal().currentScore, 0);
}

TEST_F(ChallengeGoal, FallsBackWhenTooFewStarsOrCrownsRemain) {
    launchToMenu();
    // Forty levels lack 2 stars each, which makes 80, and the last lacks none. Crowns are missing
    // from index 20 to 40, which makes 21, fewer than the 25 a crown goal asks for in the test
    // above.
    for (int index = 0; index < 41; ++index) {
        level(index).noOfStar = index < 40 ? 1 : 3;
        level(index).hasTakenCrown = index < 20;
    }
    // With no goal left, the handler has to choose one; goal() must not be called until it has.
    goals().challengeEvent.reset();
    goals().currentTypes = {0};
    goals().generateChallengeEvent(EVENT_TYPE::TYPE_NONE); // 80 stars to win: crowns instead, 21 of them: pieces
    EXPECT_EQ(goal().type, EVENT_TYPE::TYPE_PIECES);
    EXPECT_EQ(goal().maxScore, 150);
}

} // namespace
} // namespace game
