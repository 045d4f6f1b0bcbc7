#pragma once

#include "game/core/stand_in.h"
#include "game/events/event.h"
#include "platform/json.h"

#include <vector>

namespace game {

struct EventInfo {
    std::vector<Event> EventList;
    bool isTicketPurchased = false;
};

// TODO(events): the timed events. None is ever scheduled.
class EventHandler {
public:
    static inline StandIn<EventHandler> Instance;

    EventInfo eventInfo;
    /// The board of event matches.
    Picture board;
    int currentSelectedEventIndex = 0;
    /// The chosen event is entered for gems instead of a ticket.
    bool IsGemsReducing = false;

    std::vector<Event>& getEvents() { return eventInfo.EventList; }
    Event& getCurrentEvent() { return unscheduled_; }
    Event& getEventAtIndex(int /*index*/) { return unscheduled_; }
    bool IsAnyEventActive() const { return false; }
    bool IsAnyEventUnlocked() const { return false; }

    void setConfig(const platform::Json& /*config*/) {}
    void SaveData(bool /*saveToServer*/) {}
    void ResetValuesasDefault() {}
    void addTicketToEvent() {}
    void rewardHeartOnWatchAd() {}
    void HaveToReduceGemsForMultiplayer(bool /*reduce*/) {}

    bool IsAnyEventPopupOpen() const { return false; }
    void OnBackKeyPressed() {}
    void HandleEventMainMenuPopup(bool /*open*/) {}
    void HandleEventLevelPanelPopup(bool /*open*/, int /*eventId*/) {}
    void ShowCanvas() {}
    void HideCanvas() {}

private:
    Event unscheduled_;
};

} // namespace game
