// The items as popups over the menu: an item's upgrade, the skins, the confirmations and the item help.
#pragma once

#include <cstdint>

#include "engine/ref.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuItemPanels {
public:
    enum class ConversionType { strikerUpgrade, strikerUnlock, none };

    static constexpr MenuDoor<MenuItemPanels> instance{};

    /// The first run's help for the items is on.
    static inline bool showingHelpForItems = false;

    bool ItemAsPopup = false;
    engine::Ref<engine::Node> itemsExlamation;
    engine::Ref<engine::Node> strikerSkinObject;
    engine::Ref<engine::Node> puckSkinObject;
    /// The questions that sell a locked striker, puck or board.
    engine::Ref<engine::Node> strikerConformationPopup, puckConformationPopup, boardConformationPopup;
    engine::EnumList<FtueOverlay, engine::Ref<engine::Node>> ftueObject;

    virtual void handleItemAsPopup(bool enable) = 0;
    virtual void handleConversionAsPopup(bool enable, std::int64_t coins, std::int64_t diamonds,
                                         ConversionType conversion) = 0;
    /// Shows one `FtueOverlay` and hides the others.
    virtual void Active_FTUEPanel(int panelNo) = 0;
    virtual void Active_DeActiveStrikerSkin(bool show) = 0;
    virtual void Active_DeActivePuckSkin(bool show) = 0;
    virtual void Active_StrikerConformationPopup() = 0;
    virtual void Active_PuckConformationPopup() = 0;
    virtual void Active_BoardConformationPopup() = 0;
    virtual void DeActive_StrikerConformationPopup() = 0;
    virtual void DeActive_PuckConformationPopup() = 0;
    virtual void DeActive_BoardConformationPopup() = 0;

protected:
    ~MenuItemPanels() = default;
};

} // namespace game
