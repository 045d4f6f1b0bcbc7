#pragma once

#include "game/core/menu_facets/game_state.h"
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
    /// What a player does to open it. The tour of every view does the same.
    Signal<> opener;

    ScreenStyle style() const { return {popup, bottomBar, topBar, ad}; }
    void describe(Fields& fields) override;
};

/// Where the back key meets a popup: offers before anything else; covers, which lie over the menu's own popups, before
/// those; popups before the screen's own step; and notices after the menu's own notices.
SCENE_ENUM_CLASS(BackLayer, int, offer, cover, popup, notice);

/// Declares a popup of the menu that lies over the screens: how a player opens it, and what the back key does while it
/// is up. So a new popup needs nothing of the menu's code.
class MenuPopup : public Component {
public:
    BackLayer layer = BackLayer::popup;
    Signal<> opener;
    /// While the popup is up, the back key runs these, or else hides the popup. Either way it takes the press.
    Signal<> onBack;

    /// Answers whether it took the press.
    bool takeBack();
    void describe(Fields& fields) override;
};

} // namespace game
