// What the store's ticket packs grant: 20 tickets for every event, or for one.
#include "game/core/menu_access.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/items/product_grants.h"

#include <algorithm>

namespace game {

using namespace menu_access;

namespace {

constexpr int ticketsInPack = 20;

void grantTicketsForAllEvents() {
    audio().Play_ClaimCoin();
    if (!EventHandler::Instance)
        return;
    EventHandler::Instance->closeTicketOffer();
    EventHandler::Instance->eventInfo.isTicketPurchased = true;
    if (EventMainMenu::Instance)
        EventMainMenu::Instance->handleTicketPurchaseObj();
    // The loop takes a reference because the tickets must land on the handler's own events; a copy
    // would lose them before the save below.
    for (Event& event : EventHandler::Instance->getEvents())
        event.addPurchased(ticketsInPack);
    EventHandler::Instance->SaveData(true);
    storeNumber("IsTicketPurchased", 1);
}

// Credits a single event, the first of the given type: a pack for CHALLENGE adds 20 tickets there
// and leaves the other events as they were. The claim sound is played here for NORMAL alone.
void grantTickets(EventType type) {
    if (type == EventType::NORMAL)
        audio().Play_ClaimCoin();
    if (!EventHandler::Instance)
        return;
    std::vector<Event>& events = EventHandler::Instance->getEvents();
    if (const auto event = std::ranges::find(events, type, &Event::eventType); event != events.end())
        event->addPurchased(ticketsInPack);
    EventHandler::Instance->SaveData(true);
}

// Initialising this constant runs the registrations at program start, without a call from
// elsewhere. The single-event packs are wrapped in lambdas because a grant takes no arguments,
// while grantTickets needs its event type.
[[maybe_unused]] const bool sellsTickets = [] {
    using Ids = StoreProductIds;
    grantPurchasesOf(Ids::event_ticket_Pack, grantTicketsForAllEvents);
    grantPurchasesOf(Ids::event_ticket_Pack1, [] { grantTickets(EventType::CHALLENGE); });
    grantPurchasesOf(Ids::event_ticket_Pack2, [] { grantTickets(EventType::MULTIPLAYER); });
    grantPurchasesOf(Ids::event_ticket_Pack3, [] { grantTickets(EventType::NORMAL); });
    return true;
}();

} // namespace
} // namespace game
