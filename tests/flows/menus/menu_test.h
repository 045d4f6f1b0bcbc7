#pragma once

#include "app/driver/menu_tour.h"
#include "game/core/menu_facets/navigation.h"
#include "game/menus/ui_manager/menu_access.h"
#include "support/game_test.h"

namespace game {

using namespace menu_access;
using enum GameState;

class MenuTest : public support::GameTest {
protected:
    /// On the home screen, past the login and the tutorial.
    void launchAtHome(app::LaunchOptions options = {.offline = true}) {
        launch(std::move(options));
        app::enterMenu(*this);
    }

    /// Taps each in turn, once it has come and stands still.
    void tapThrough(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            waitForControl(name);
            wait(0.3f);
            tap(name);
        }
    }

    static GameState screen() { return MenuNavigation::instance->currentState; }
};

} // namespace game
