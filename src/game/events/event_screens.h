#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(events): the menu's event screens and popups. None of them opens.

class EventMainMenu {
public:
    static inline AbsentStandIn<EventMainMenu> Instance;

    void handleTicketPurchaseObj() {}
};

class EventPopupShowHandler {
public:
    static inline AbsentStandIn<EventPopupShowHandler> Ins;

    bool IsPopupShown = false;

    void ShowPopup() {}
};

class UIEventPopup {
public:
    static void OpenEventMenu() {}
};

class UIEventPlayView {
public:
    static inline AbsentStandIn<UIEventPlayView> Instance;

    int CurrentEventId = 0;
};

class UIEventLeaderboardPopup {
public:
    static inline AbsentStandIn<UIEventLeaderboardPopup> Instance;

    void ActiveLeaderBoard(int /*leaderBoardNo*/, bool /*error*/) {}
};

} // namespace game
