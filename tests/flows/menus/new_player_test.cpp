// From an empty data folder, with the pointer alone.

#include "flows/menus/menu_test.h"
#include "game/core/scene_names.h"
#include "game/localisation/string_constants.h"

namespace game {
namespace {

class NewPlayer : public MenuTest, public testing::WithParamInterface<bool> {
protected:
    static app::LaunchOptions options() { return {.offline = GetParam()}; }

    void signUp() {
        tapThrough({"Use", "Guest", "Avatar5", "NameInput"});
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
        EXPECT_EQ(setUp().gameMode, MatchMode::FTUEMODE);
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
    followTheHandToTheTutorial();
}

TEST_P(NewPlayer, GetsThroughTheFirstRunAndFindsItAllAgain) {
    inLaunch(options(), [&] {
        signUp();
        followTheHandToTheTutorial();
        // TODO(menus): play the tutorial and the first match, take the free puck and upgrade a striker.
        app::enterMenu(*this);
        changeSettingsAndQuit();
    });
    launch(options());
    waitForControl("PlayOnline");
    EXPECT_EQ(player().PlayerName(), "Meera");
    EXPECT_EQ(player().playerImageValue, 5);
    EXPECT_EQ(player().isUserPresent(), !GetParam());
    EXPECT_EQ(StringConstants::getLanguageSelected(), "Tamil");
    EXPECT_FALSE(AudioManager::isSoundOn());
}

INSTANTIATE_TEST_SUITE_P(Menu, NewPlayer, testing::Bool(),
                         [](const auto& test) { return test.param ? "Offline" : "Online"; });

} // namespace
} // namespace game
