#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/match/match_set_up.h"

#include <utility>

// The end of an event match, as the event sees it: the ticket that it returns or pays, and the view that follows; and
// the view that the match's quit and home buttons open.

namespace game {

void EventManager::matchEnded(bool won) {
    EventHandler& events = *EventHandler::Instance;
    if (match::mode() == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER) {
        EventsUIManager::Instance->handleOnMultiplayerWin(won);
        // A winner gets the ticket back, unless the entry was paid in gems.
        if (won && !std::exchange(events.IsGemsReducing, false))
            events.addTicketToEvent();
    } else if (won) {
        events.addTicketToEvent();
        EventsUIManager::Instance->openEventCompleteView(true);
    }
}

void EventManager::openPauseView() {
    EventsUIManager::Instance->OpenPauseView();
}

} // namespace game
