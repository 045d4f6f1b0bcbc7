// Where the menu begins when it is loaded, and what ends its loading.
#pragma once

#include "game/core/menu_facets/menu_door.h"

namespace game {

class MenuStartUp {
public:
    static constexpr MenuDoor<MenuStartUp> instance{};

    /// Loads the menu's scene afresh.
    static void ALoadMainMenu();
    virtual void CustomStart(bool deactivateLoadingScreen) = 0;
    virtual void DeActiveLoadingPanelAndData(bool isError, bool handlemainMenu) = 0;
    virtual void openGamePlayThroughPush() = 0;

protected:
    ~MenuStartUp() = default;
};

} // namespace game
