#include "engine/scene/scenes.h"
#include "game/core/scene_names.h"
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
    struct Change {
        const char* file;
        const char* from;
        const char* to;
    };

    /// Launches on assets whose scene files differ by `change`, and answers the faults of the menu's load.
    std::string loadWith(const Change& change) {
        const fs::path real = platform::Assets::besideProgram().path("");
        const fs::path root = dataFolder() / "assets";
        fs::create_directories(root);
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(fs::canonical(entry.path()), root / entry.path().filename());
        fs::copy(fs::canonical(real / "scenes"), root / "scenes", fs::copy_options::recursive);

        const fs::path file = root / "scenes" / change.file;
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        in.close();
        EXPECT_NE(text.find(change.from), std::string::npos) << change.file;
        std::ofstream(file) << platform::replaceAll(text, change.from, change.to);

        assets_.emplace(root);
        try {
            launch({.offline = true, .prepare = [this] { provided_.emplace(*assets_); }});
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

    std::optional<platform::Assets> assets_;
    std::optional<platform::Provide<platform::Assets>> provided_;
};

TEST_F(MenuScreens, AStateThatTwoDeclareOrNoneFailsTheLoadAtItsFile) {
    const std::string faults = loadWith({"menu/screens/shop.xml", "state=\"ShopPanel\"", "state=\"SettingPanel\""});
    EXPECT_THAT(faults, HasSubstr("scenes/menu/screens/settings.xml:2: SettingPanel is declared by Shop too"));
    EXPECT_THAT(faults, HasSubstr("scenes/MainMenu.xml:9: no screen declares ShopPanel"));
}

TEST_F(MenuScreens, AnUnknownStateFailsTheLoadAtItsFile) {
    const std::string faults =
        loadWith({"menu/screens/settings.xml", "state=\"SettingPanel\"", "state=\"SettingsPanel\""});
    EXPECT_THAT(faults, HasSubstr("scenes/menu/screens/settings.xml:2: \"SettingsPanel\" is no GameState"));
}

} // namespace
} // namespace game
