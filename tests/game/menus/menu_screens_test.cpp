/*
 * Launches the offline game on a private copy of its scene files with one change made, then checks
 * the message of a failed menu load or the behaviour of an added popup. changeAssets builds the
 * copy and must run before launchOnThem, which provides those assets to the game. loadWith does
 * both and returns the error's text.
 */
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/scene_names.h"
#include "game/prelude.h"
#include "platform/assets.h"
#include "platform/text.h"
#include "support/game_test.h"

#include <fstream>
#include <optional>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game's assets, with scene files changed as a case asks.
class MenuScreens : public support::GameTest {
protected:
    // An empty from passes the search below even when the file does not exist yet, and to then
    // becomes its whole content.
    struct Change {
        const char* file;
        const char* from;
        const char* to;
    };

    /// Assets whose scene files differ by `change`; without `from`, it adds a file.
    void changeAssets(const Change& change) {
        const fs::path real = platform::Assets::besideProgram().path("");
        const fs::path root = dataFolder() / "assets";
        fs::create_directories(root);
        // The other entries are only linked, while the scenes are really copied, so the edit below
        // cannot reach the real assets.
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(fs::canonical(entry.path()), root / entry.path().filename());
        fs::copy(fs::canonical(real / "scenes"), root / "scenes", fs::copy_options::recursive);

        const fs::path file = root / "scenes" / change.file;
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        in.close();
        // If the scene no longer holds the expected text, the failure shows here instead of as a
        // menu that loads without fault.
        EXPECT_NE(text.find(change.from), std::string::npos) << change.file;
        std::ofstream(file) << (*change.from ? platform::replaceAll(text, change.from, change.to) : change.to);
        assets_.emplace(root);
    }

    void launchOnThem() {
        launch({.offline = true, .prepare = [this] { provided_.emplace(*assets_); }});
    }

    /// Answers the faults of the menu's load.
    std::string loadWith(const Change& change) {
        changeAssets(change);
        try {
            launchOnThem();
            waitForScene(scenes::mainMenu);
        } catch (const engine::SceneError& error) {
            return error.what();
        }
        ADD_FAILURE() << "the menu loaded";
        return {};
    }

    void TearDown() override {
        provided_.reset(); // Before the game's own goes.
        GameTest::TearDown();
    }

    // Declared before provided_, which refers to the assets inside it.
    std::optional<platform::Assets> assets_;
    std::optional<platform::Provide<platform::Assets>> provided_;
};

TEST_F(MenuScreens, AStateThatTwoDeclareOrNoneFailsTheLoadAtItsFile) {
    // One replacement causes both faults: SettingPanel now has two screens and ShopPanel has none.
    // Finding both in one message shows that the load gathers its faults and does not stop at the
    // first.
    const std::string faults = loadWith({"menu/screens/shop.xml", "state=\"ShopPanel\"", "state=\"SettingPanel\""});
    EXPECT_THAT(faults, HasSubstr("scenes/menu/screens/settings.xml:2: SettingPanel is declared by Shop too"));
    EXPECT_THAT(faults, HasSubstr("scenes/MainMenu.xml:9: no screen declares ShopPanel"));
}

TEST_F(MenuScreens, AnUnknownStateFailsTheLoadAtItsFile) {
    const std::string faults =
        loadWith({"menu/screens/settings.xml", "state=\"SettingPanel\"", "state=\"SettingsPanel\""});
    EXPECT_THAT(faults, HasSubstr("scenes/menu/screens/settings.xml:2: \"SettingsPanel\" is no GameState"));
}

TEST_F(MenuScreens, APopupNeedsOnlyItsFileToBeOpenedAndToTakeTheBackKey) {
    changeAssets({"menu/popups/99_tidings.xml", "",
                  R"-(<popup name="Tidings" title="@Settings">
                        <MenuPopup layer="notice" opener="UIManager.Button_Setting; show(#Tidings)"/>
                      </popup>)-"});
    launchOnThem();
    EXPECT_THAT(app::menuViews(*this), testing::Contains("Tidings"));
    app::openMenuView(*this, "Tidings");
    const Ref<Node> tidings = engine::findNode("Menu/Popups/Tidings");
    EXPECT_TRUE(tidings->isShown());
    // The opener goes through the settings, so two layers are open: the first press must close the
    // popup and keep this state, and the second returns to the main menu.
    EXPECT_EQ(MenuNavigation::instance->currentState, GameState::SettingPanel);

    back();
    runFrames(2);
    EXPECT_FALSE(tidings->isShown());
    EXPECT_EQ(MenuNavigation::instance->currentState, GameState::SettingPanel) << "the popup took the press";
    back();
    runFrames(2);
    EXPECT_EQ(MenuNavigation::instance->currentState, GameState::mainMenuPanel);
}

} // namespace
} // namespace game
