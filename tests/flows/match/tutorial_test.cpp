#include "engine/scene/scenes.h"
#include "flows/match/match_test.h"
#include "game/core/scene_names.h"
#include "game/menus/ftue_manager.h"
#include "game/physics/striker.h"

namespace game {
namespace {

class Tutorial : public MatchTest {
protected:
    void begin() {
        launch({.offline = true});
        waitForScene(scenes::mainMenu);
        GlobalInfo::inst->setGameMode(MatchMode::FTUEMODE);
        loadScene(scenes::match);
        waitForControl("BeginTutorial");
        tap("BeginTutorial");
    }

    void expectFirstMatch() {
        ASSERT_TRUE(waitUntil([] { return !FTUEManager::instance && app::canShoot(); }));
        EXPECT_EQ(GlobalInfo::inst->gameMode, MatchMode::TWO_PLAYER_WITH_AI);
        EXPECT_TRUE(SaveLoad::savedGames.isFtueComplete);
    }
};

TEST_F(Tutorial, ForgivesAMissAndAFoulAndEndsInTheFirstMatch) {
    begin();
    EXPECT_TRUE(shows("Please Wait"));
    wait(5);
    EXPECT_TRUE(shows("Try Yourself"));
    EXPECT_FALSE(canTap("Quit"));

    const app::Flick miss{0, 66, 0.7f}, foul{-0.6f, 210.3f, 0.3f}, pot{0.1f, 66, 0.7f};
    for (const app::Flick& flick : {miss, foul, pot}) {
        ASSERT_TRUE(waitUntil(app::canShoot));
        app::shoot(*this, flick);
    }
    waitForControl("FirstMatch");
    tap("FirstMatch");
    expectFirstMatch();
}

TEST_F(Tutorial, ASlideEndsAtTheMarkOnceItShows) {
    begin();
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
    for (const char* control : {"Skip", "KeepLearning", "Skip", "ConfirmSkip"}) {
        wait(0.5f);
        tap(control);
    }
    expectFirstMatch();
}

} // namespace
} // namespace game
