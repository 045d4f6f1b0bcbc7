#include "game/backend/http_request_handler.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"

namespace game {

void UIEventLeaderboardPopup::ShowLeaderBoard(int eventId) {
    HttpRequestHandler::Current_Event_Index = eventId;
}

void UIEventLeaderboardPopup::BackPressed() {
    EventHandler::Instance->HandleEventLeaderBoardPanel(false, -1);
}

} // namespace game
