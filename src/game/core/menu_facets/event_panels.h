// The timed events' popups over the menu, and the ways into the events and challenges.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

enum class EventType;

class MenuEventPanels {
public:
    static constexpr MenuDoor<MenuEventPanels> instance{};

    engine::Ref<engine::Node> EventTicketPurchasePopupPanel;
    engine::Ref<engine::Node> EventMainMenuPopupPanel, EventLevelPopupPanel, EventRulesPopupPanel,
        EventLeaderBoardPanel, EventCanvas;

    static void Purchase_Event_Ticket();
    static void Purchase_Event_Ticket(EventType packID);
    virtual void Button_DiwaliEvent() = 0;
    virtual void SelectChallenge(int challengeNo) = 0;

protected:
    ~MenuEventPanels() = default;
};

} // namespace game
