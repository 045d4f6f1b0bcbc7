#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(events): the result and pause views of an event match. They never open.
class EventsUIManager {
public:
    static inline AbsentStandIn<EventsUIManager> Instance;

    void handleOnMultiplayerWin(bool /*won*/) {}
    void openEventCompleteView(bool /*won*/) {}
    void OpenPauseView() {}
    void closeEventHalfFailedPopUp() {}
    static void saveRotatingBoardAdTimer() {}
};

} // namespace game
