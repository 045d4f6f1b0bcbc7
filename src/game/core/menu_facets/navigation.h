// Which screen the menu shows, and the ways between its screens.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuNavigation {
public:
    static constexpr MenuDoor<MenuNavigation> instance{};

    GameState currentState = GameState::None;
    bool networkPanelAsPopup = false;

    /// The menu's root, in the middle of the screen.
    virtual engine::Node& node() const = 0;
    /// Shows a screen. The caller has already moved `preveState` and `currentState` on.
    virtual void ActivePanel(GameState gameState, bool isPopup, bool isBottomPanel, int upperPanelnumber,
                             bool showAd) = 0;
    virtual void GotoMainMenu() = 0;
    virtual void Button_HomeButton() = 0;
    virtual void Button_ItemButton() = 0;
    virtual void Button_LeaderBoards() = 0;
    virtual void handleShopPopup(bool enable) = 0;
    virtual void Close_LanguagePanel() = 0;
    virtual void openNetworkError() = 0;
    virtual void Active_NetworkErrorPopup() = 0;

protected:
    ~MenuNavigation() = default;
};

} // namespace game
