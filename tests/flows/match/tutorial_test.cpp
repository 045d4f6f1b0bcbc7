/*
 * Plays the tutorial through drags, flicks and taps and checks its hints, its patience with bad
 * shots and its ways out. begin brings the game from the main menu to the first slide, and
 * expectFirstMatch checks the hand-over to the ordinary match that both finishing and skipping
 * lead to.
 */
#include "engine/scene/scenes.h"
#include "flows/match/match_test.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/scene_names.h"
#include "game/match/ftue_manager.h"
#include "game/physics/striker.h"

#include <array>

namespace game {
namespace {

class Tutorial : public MatchTest {
protected:
    void begin() {
        launch({.offline = true});
        waitForScene(scenes::mainMenu);
        // Set before the scene loads, so that the match scene comes up in tutorial mode.
        MatchSeats::current().setGameMode(MatchMode::FTUEMODE);
        loadScene(scenes::match);
        waitForControl("BeginTutorial");
        tap("BeginTutorial");
    }

    void expectFirstMatch() {
        // canShoot alone is not enough, as it also turns true during the tutorial; the manager has
        // to be gone too.
        ASSERT_TRUE(waitUntil([] { return !FTUEManager::instance && app::canShoot(); }));
        EXPECT_EQ(MatchKind::current().gameMode, MatchMode::TWO_PLAYER_WITH_AI);
        EXPECT_TRUE(SaveLoad::savedGames.isFtueComplete);
    }
};

TEST_F(Tutorial, ShowsTheFirstSlideWithoutAWaitingNoticeAndThePuckAfterIt) {
    begin();
    const Node& puck = *match().carromAI->tmpAllPieces.at(0);
    EXPECT_TRUE(shows("Watch first"));
    // Twelve steps of half a second watch the first 6 seconds of the slide.
    for (int step = 0; step < 12; ++step) {
        EXPECT_FALSE(shows("Please Wait"));
        EXPECT_FALSE(puck.isShown()) << "the board is empty until the player has slid the striker";
        wait(0.5f);
    }
    EXPECT_TRUE(shows("Try Yourself"));
    drag({200, 800}, {340, 800}, 0.5f);
    EXPECT_TRUE(puck.isShown());
}

TEST_F(Tutorial, ForgivesAMissAndAFoulAndEndsInTheFirstMatch) {
    begin();
    wait(5);
    EXPECT_FALSE(canTap("Quit"));

    // The values double as indices into flicks, so both must keep the same order.
    enum Shot { Miss, Foul, Pot };
    const std::array<app::Flick, 3> flicks{{{0, 66, 0.7f}, {-0.6f, 210.3f, 0.3f}, {0.1f, 66, 0.7f}}};
    for (const Shot shot : {Miss, Foul, Pot}) {
        // After the miss and the foul this wait is the proof of forgiveness: the player gets
        // another shot.
        ASSERT_TRUE(waitUntil(app::canShoot));
        app::shoot(*this, flicks.at(shot));
        if (shot == Foul) {
            ASSERT_TRUE(waitUntil([] { return match().faulUI->isShown(); }));
            EXPECT_TRUE(shows("The striker went into a pocket")) << "a foul says what it was";
        }
    }
    waitForControl("FirstMatch");
    tap("FirstMatch");
    expectFirstMatch();
}

TEST_F(Tutorial, ASlideEndsAtTheMarkOnceItShows) {
    begin();
    // The mark is still missing after 4.5 seconds and has to be there after 5.5.
    wait(4.5f);
    EXPECT_FALSE(shows("Place the striker here"));
    wait(1);
    ASSERT_TRUE(shows("Place the striker here"));

    drag({120, 800}, {420, 800}, 1);
    EXPECT_NEAR(Striker::inst->node().position().x, -0.19f, 0.02f);
    EXPECT_FALSE(shows("Place the striker here"));
    EXPECT_TRUE(shows("Touch the striker and pull back to aim."));
}

TEST_F(Tutorial, CanBeSkippedOnSecondThoughts) {
    begin();
    // The first Skip is taken back, the second confirmed.
    for (const char* control : {"Skip", "KeepLearning", "Skip", "ConfirmSkip"}) {
        wait(0.5f);
        tap(control);
    }
    expectFirstMatch();
}

} // namespace
} // namespace game
