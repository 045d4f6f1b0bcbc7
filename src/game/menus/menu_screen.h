#pragma once

#include "game/menus/game_state.h"
#include "game/prelude.h"

namespace game {

/// How a screen is shown.
struct ScreenStyle {
    bool isPopup = false; ///< Over the screens that show already.
    bool bottomBar = false;
    int topBar = TOP_BAR_HIDDEN;
    bool showAd = true;
};

/// Says which state of the menu its node is, and how the menu usually shows it. The file of each screen has one, and
/// the menu finds its screens by them: a state that two declare fails the load.
class MenuScreen : public Component {
public:
    GameState state = GameState::None;
    bool popup = false;
    bool bottomBar = false;
    TopBar topBar = TOP_BAR_HIDDEN;
    bool ad = true; ///< The home screen's ad may come up.

    ScreenStyle style() const { return {popup, bottomBar, topBar, ad}; }
    void describe(Fields& fields) override;
};

} // namespace game
