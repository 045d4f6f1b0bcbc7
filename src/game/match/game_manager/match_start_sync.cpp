#include "game/match/game_manager.h"
#include "game/match/in_game_message_handler.h"
#include "game/match/match_set_up.h"
#include "game/online/multiplyer_handling.h"

// The opening banner stays up until the other devices have loaded the match too.

namespace game {

// --- The older layer ---

void GameManager::callGameStartEvent(int userId) {
    platform::rooms().call("gameStartReceived", {userId}, Receivers::All);
}

void GameManager::gameStartReceived(Sender sender, int userId) {
    if (speaksFor(sender, userId))
        gameStartedList.insert(userId);
}

/// Two seats are enough, also of four.
bool GameManager::isAllStartGameeventsReceived() const {
    return gameStartedList.size() > 1;
}

// --- The newer layer: every banner closes when seat 0's does ---

Task GameManager::sendGameStartEvent() {
    co_await untilRoomTimeIsKnown();
    multiplyer->SendReliableData("callGameStartEvent",
                                 {platform::rooms().time(), InGameMessageHandler::insatnce->openMessagePanelTimer},
                                 Receivers::All);
}

Task GameManager::gameStartTimeSyncing(int syncCounter) {
    co_await untilEveryoneHasSent("callGameStartEvent", syncCounter);
    co_await untilRoomTimeIsKnown();
    if (const auto left = timeLeftReportedBy(0, "callGameStartEvent", syncCounter))
        InGameMessageHandler::insatnce->openMessagePanelTimer = *left;
}

} // namespace game
