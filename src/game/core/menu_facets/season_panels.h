// The season pass and the leagues as popups over the menu.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuSeasonPanels {
public:
    static constexpr MenuDoor<MenuSeasonPanels> instance{};

    bool seasonAsPopup = false;
    bool seasonpanel_bool = false;
    bool NewPositionAsPopup = false;
    engine::Ref<engine::Node> closeButtonNewPositionPopUP;

    virtual void Active_SeasonPanel() = 0;
    virtual void SeasonPopupOpen(bool enable) = 0;
    virtual void openSeaonPurchasedPopup(bool openStart) = 0;
    virtual void handleSeasonAsPopup(bool enable) = 0;
    virtual void Active_DeActiveAllLeaguePopup(bool enable) = 0;
    virtual void Active_DeActiveNewPositionPopup(bool enable) = 0;
    /// The season points that the last match won fly to the home card.
    virtual void CallSeasonSliderAnimation() = 0;

protected:
    ~MenuSeasonPanels() = default;
};

} // namespace game
