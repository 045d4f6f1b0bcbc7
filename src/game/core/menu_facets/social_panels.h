// The social screen as the menu opens it, and the marks of news in its inbox.
#pragma once

#include "game/core/menu_facets/menu_door.h"

namespace game {

class MenuSocialPanels {
public:
    static constexpr MenuDoor<MenuSocialPanels> instance{};

    /// Shows the social screen in place of the others; the screen itself chooses its tab and fetches its lists.
    virtual void showSocialScreen() = 0;
    virtual void closeSocialScreen() = 0;
    /// Shows or hides the marks of news in the social inbox.
    virtual void showSocialMarks(bool shown) = 0;

protected:
    ~MenuSocialPanels() = default;
};

} // namespace game
