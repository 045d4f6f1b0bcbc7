// From an empty data folder, with the pointer alone.

#include "app/driver/match_play.h"
#include "flows/menus/menu_test.h"
#include "game/core/match_kind.h"
#include "game/core/match_status.h"
#include "game/core/scene_names.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"

namespace game {
namespace {

// The bool parameter is true for an offline launch. The steps build on one another: each starts
// with a tap on a control that must be on the screen by then, so changing where one ends changes
// where the next begins.
class NewPlayer : public MenuTest, public testing::WithParamInterface<bool> {
protected:
    static app::LaunchOptions options() { return {.offline = GetParam()}; }

    void signUp() {
        tapThrough({"Use", "Guest", "Avatar5", "NameInput"});
        // The backspaces clear the name that the input already holds. Anything left over would
        // stand before "Meera" and fail the exact comparison after the relaunch.
        backspace(16);
        type("Meera");
        tapThrough({"ConfirmProfile"});
    }

    void followTheHandToTheTutorial() {
        tapThrough({"LetsGo", "Spotlit"});
        back();
        EXPECT_EQ(screen(), modeselectionPanel) << "the back key waits for the tutorial's end";
        tapThrough({"Spotlit", "Spotlit"});
        waitForScene(scenes::match);
        EXPECT_EQ(MatchKind::current().gameMode, MatchMode::FTUEMODE);
    }

    void playTheTutorial() {
        tapThrough({"BeginTutorial"});
        // A failed ASSERT returns from this helper alone, so the test body still goes on to its
        // next step and may report further failures.
        ASSERT_TRUE(waitUntil(app::canShoot));
        app::shoot(*this, {.x = 0.1f, .degrees = 66, .power = 0.7f});
        tapThrough({"FirstMatch"});
    }

    void playTheFirstMatch() {
        const auto isOver = [] { return MatchStatus::instance->isWinLoseOccured; };
        ASSERT_TRUE(waitUntil(app::canShoot));
        while (!isOver()) {
            app::shootLikeABot(*this);
            // The shot may have ended the match, and then no further turn comes. Waiting for
            // canShoot alone would run into the timeout, so the end of the match counts as well.
            ASSERT_TRUE(waitUntil([&] { return isOver() || app::canShoot(); }, 300));
        }
        ASSERT_TRUE(waitUntil(app::showsResultButtons));
        wait(1);
        // This button does not have to appear, so it is tapped only where it can be.
        if (canTap("Continue"))
            tap("Continue");
        EXPECT_FALSE(canTap("Rematch")) << "the first result leads home";
        tapThrough({"Home"});
    }

    // This works after the first match and also straight after a relaunch that skipped it, since
    // the item help is still due then.
    void takeTheFreePuckAndUpgradeTheStriker() {
        tapThrough({"Spotlit", "Puck2", "Buy", "Spotlit"});
        // Online the events run, and the home screen announces them once the help is over.
        wait(1);
        if (canTap("EventsOk"))
            tap("Close");
        tapThrough({"ItemsTab", "Upgrade0", "HomeTab"});
    }

    void changeSettingsAndQuit() {
        tapThrough({"SettingsTab", "Sound", "Language", "Tamil", "Use", "Close"});
        back();
        tapThrough({"Quit"});
    }
};

TEST_P(NewPlayer, IsLedToTheTutorialAgainAfterLeavingIt) {
    inLaunch(options(), [&] {
        signUp();
        followTheHandToTheTutorial();
    });
    launch(options());
    // There is no second signUp here: the profile comes from the first launch, and only the
    // tutorial is still open.
    followTheHandToTheTutorial();
}

TEST_P(NewPlayer, GetsThroughTheFirstRunAndFindsItAllAgain) {
    inLaunch(options(), [&] {
        signUp();
        followTheHandToTheTutorial();
        playTheTutorial();
        playTheFirstMatch();
        takeTheFreePuckAndUpgradeTheStriker();
        changeSettingsAndQuit();
    });
    launch(options());
    if (!GetParam()) {
        // Online the day's reward greets the returning player first.
        waitForControl("Collect");
        tap("Close");
    }
    waitForControl("PlayOnline");
    EXPECT_EQ(player().PlayerName(), "Meera");
    // The values follow from the taps of the first launch: Avatar5 gives 5, Puck2 gives piece 2,
    // and one tap on Upgrade0 lifts striker 0 to level 1. A single tap on Sound has switched it
    // off.
    EXPECT_EQ(player().playerImageValue, 5);
    EXPECT_EQ(player().isUserPresent(), !GetParam());
    EXPECT_EQ(StringConstants::getLanguageSelected(), "Tamil");
    EXPECT_FALSE(AudioManager::isSoundOn());
    EXPECT_EQ(SaveLoad::savedGames.selectedPiece, 2);
    EXPECT_EQ(StrikerStoreData::instance->striker(0).upgradeLevel, 1);
}

TEST_P(NewPlayer, GetsTheItemHelpAfterQuittingBeforeIt) {
    inLaunch(options(), [&] {
        signUp();
        followTheHandToTheTutorial();
        playTheTutorial();
    });
    launch(options());
    takeTheFreePuckAndUpgradeTheStriker();
}

// The value goes straight into LaunchOptions::offline, so true must be the case called Offline.
INSTANTIATE_TEST_SUITE_P(Menu, NewPlayer, testing::Bool(),
                         [](const auto& test) { return test.param ? "Offline" : "Online"; });

} // namespace
} // namespace game
