// The social screen as the menu opens it, and the marks of news in its inbox.
#pragma once

#include "game/menus/facets/menu_door.h"

namespace game {

class MenuSocialPanels {
public:
    static constexpr MenuDoor<MenuSocialPanels> instance{};

    /// The social screen, on one of its tabs, once the friends have been fetched.
    virtual void openSocialScreen(int tab) = 0;
    virtual void closeSocialScreen() = 0;
    /// Shows or hides the marks of news in the social inbox.
    virtual void showSocialMarks(bool shown) = 0;

protected:
    ~MenuSocialPanels() = default;
};

} // namespace game
