/*
 * Takes the room's messages into the match and sends some back. Raw events enter through the
 * OnEvent that takes a RoomEvent, remote calls through the handlers registered in listenToRoom,
 * and named events through the other OnEvent. Each path picks the values out by type and position
 * before it starts the matching action. The named events carry a sync counter, which lets
 * untilEveryoneHasSent hold a task back until the event has come in for that counter. The last
 * functions count or find seats by their connection state.
 */
#include "game/core/match_seats.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/room_popups.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/room_signals.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/change_striker_position.h"

#include <algorithm>

// Where the room's messages enter the match. There are two layers: the older one uses raw events and remote calls, the
// newer one (MultiplyerHandling) named events. A message of the wrong shape is dropped.

namespace game {

using platform::valueAt;

bool GameManager::canUseNewMultiplayerSystem() const {
    return match::isOnline() && useNewMultiplayerSystem;
}

void MatchOnlineTurns::SendReliableData(std::uint8_t code, RoomValues content, Receivers receivers) {
    platform::rooms().raiseEvent(code, std::move(content), receivers);
}

void GameManager::listenToRoom() {
    if (!match::isOnline())
        return;
    roomSignals().eventReceived.connect(*this, [this](const platform::RoomEvent& event) { OnEvent(event); });

    // The strings are the names under which other devices call, so they must equal those passed to
    // rooms().call, as with "gameStartReceived" in callGameStartEvent and "userLeftTheGame" in
    // Button_LeaveMatch.
    onRemoteCall(*this, "gameStartReceived", &GameManager::gameStartReceived);
    onRemoteCall(*this, "strikerPosRPC", &GameManager::strikerPosRPC);
    onRemoteCall(*this, "dataReceivedAgain", &GameManager::dataReceivedAgain);
    onRemoteCall(*this, "sendShootAgain", &GameManager::sendShootAgain);
    onRemoteCall(*this, "sendShootAgainReceived", &GameManager::sendShootAgainReceived);
    onRemoteCall(*this, "allStop", &GameManager::allStop);
    onRemoteCall(*this, "stopRequestAgain", &GameManager::stopRequestAgain);
    onRemoteCall(*this, "callStopTimer", &GameManager::callStopTimer);
    onRemoteCall(*this, "resendAddTurnRequestRPC", &GameManager::resendAddTurnRequestRPC);
    onRemoteCall(*this, "syncTimerNewImpTwoPlayers", &GameManager::syncTimerNewImpTwoPlayers);
    onRemoteCall(*this, "chatMessageReceived", &GameManager::chatMessageReceived);
    onRemoteCall(*this, "userLeftTheGame", &GameManager::userLeftTheGame);
    onRemoteCall(*this, "rematchRPC", &GameManager::rematchRPC);
}

void GameManager::OnEvent(const platform::RoomEvent& event) {
    const RoomValues& content = event.content;
    const Bytes* data = valueAt<Bytes>(content, 0);
    // The checksum is looked up only if the bytes were found, so a non-null checksum also proves
    // that data is non-null. The cases below rely on this when they test checksum alone and then
    // dereference both.
    const std::int64_t* checksum = data ? valueAt<std::int64_t>(content, 1) : nullptr;

    switch (event.code) {
    case SEND_SHOT_DATA:
        if (checksum)
            shootCalledRPC(*data, *checksum);
        break;
    case SEND_SHOT_DATA_AGAIN: sendDataAgain(); break;
    case SEND_SYNC_VAR: incrSyncVars(); break;
    case SEND_TURN_REQUEST_RPC:
        // With the newer layer in use, turn requests sent the older way are ignored.
        if (checksum && !canUseNewMultiplayerSystem())
            addTurnRequestRPC(*data, *checksum);
        break;
    case SEND_STRIKER_STRETCH_RPC:
        // The checksum is compared here because strikerStretchRPC receives the bytes alone; shots
        // and turn requests pass the checksum on.
        if (checksum && *checksum == ComputeChecksum(*data))
            strikerStretchRPC(*data);
        break;
    case SEND_SYNC_FOUR_PLAYER:
        if (data)
            RoomPopups::popups->dataReceived(*data);
        break;
    case SEND_SYNC_STRIKER_POSITION_IF_OVERLAP: syncStrikerPositionIfOverlap(content); break;
    case SEND_TEXT_CHAT_MESSEGE: typedChatReceived(event); break;
    case SEND_VIVOX_CHAT_ENABLE_PROCESS: VivoxVoiceManager::OnEnableVoiceChatNote.emit(true); break;
    case SEND_VIVOX_START_LOGIN_PROCESS: vivoxLoginProcess(); break;
    case SEND_VIVOX_CHAT_ENABLE_RESPONSE_PROCESS: vivoxEnableResponse(content); break;
    // All three codes carry traffic of the newer layer, which MultiplyerHandling unpacks.
    case SEND_DATA_NEW_MULTIPLEYR:
    case SEND_DATA_NEW_MULTIPLEYR_NON_UNIQUE:
    case SEND_DATA_AVOIDE_SYNC_CHECK: multiplyer->onEventReceived(event); break;
    default: break;
    }
}

void GameManager::OnEvent(std::uint8_t /*code*/, std::string_view key, const RoomValues& content, int syncCounter) {
    const Bytes* data = valueAt<Bytes>(content, 0);

    // valueAt yields a pointer, so this tests that a bool is present, not that it is true: a false
    // value still starts the shot and is passed on.
    if (key == "shootCalledRPC" && data && valueAt<bool>(content, 1))
        startTask(shootCalled(syncCounter, *data, *valueAt<bool>(content, 1)));
    else if (key == "strikerStretchRPC" && data)
        startTask(strikerStretch(syncCounter, *data));
    else if (key == "syncStrikerPositionIfOverlap")
        syncStrikerPositionIfOverlap(content);
    else if (key == "reconnect")
        startTask(reconnect(content));
    else if (key == "won")
        userWonTheGame(false);
    else if (key == "lost")
        userLostTheGame(true);
    else if (key == "vivoxEnableProcess")
        VivoxVoiceManager::OnEnableVoiceChatNote.emit(true);
    else if (key == "vivoxEnableRes")
        vivoxEnableResponse(content);
    else if (key == "vivoxLoginProcess")
        vivoxLoginProcess();
}

bool GameManager::isPlausibleCounter(int counter) const {
    constexpr int mostAhead = 64;
    // Accepts counters from zero up to 64 ahead of the local one: at turnSyncCounter 10, 74 passes
    // and 75 does not. Old counters pass as well. The test for negatives comes first, so the
    // subtraction cannot overflow.
    return counter >= 0 && counter - mostAhead <= turnSyncCounter;
}

// --- The newer layer's upkeep ---

Wait GameManager::untilEveryoneHasSent(std::string eventName, int syncCounter) const {
    // The name is moved into the closure because the condition is checked after this function has
    // returned and its parameter is gone.
    return until([this, eventName = std::move(eventName), syncCounter] {
        return multiplyer->isAllUserEventsCame(eventName, match::ownSeat(), syncCounter);
    });
}

Task GameManager::clearOfflineMultiplayerData(int syncCounter) {
    multiplyer->SendReliableData(SEND_DATA_AVOIDE_SYNC_CHECK, "clear", {}, Receivers::All, syncCounter, false);
    // Data for a counter is dropped only after "clear" has come in for that same counter. The
    // counter is a parameter, so a turn that begins during the wait does not change which data
    // goes.
    co_await untilEveryoneHasSent("clear", syncCounter);
    multiplyer->clearOffline(syncCounter);
}

Task GameManager::reconnect(RoomValues data) {
    co_await untilRoomTimeIsKnown();
    // The values are taken by value and thus live in the task itself, so this pointer stays valid
    // although the task has been suspended. A missing or unreadable snapshot leaves the connection
    // state as it was.
    const Bytes* snapshot = valueAt<Bytes>(data, 0);
    if (snapshot && multiplyer->deserilize(*snapshot))
        reconnectImpl();
}

void GameManager::reconnectImpl() {
    match::me().setConnected(true);
    match::me().isGameRunningFine = true;
    isDisconnected = false;
    RoomPopups::popups->DisablePleaseWait(false);
    RoomPopups::popups->HidePleaseWaitPopup();
    // Moving the striker is allowed again only if it is this seat's turn and the shot is still to
    // be made.
    if (whichUserIdHasTurn == match::ownSeat() && isReadyToShootStriker)
        changeStrikerPosition->enableShift(true);
}

// --- Who is there ---

int GameManager::totalUsersOnline() {
    return platform::rooms().activePlayerCount();
}

int GameManager::getTotalRealUsersCount() {
    // The projection reads isBotNew from each seat and counts those where it is false, whether
    // they are connected or not.
    return static_cast<int>(std::ranges::count(MatchSeats::current().usersInfo, false, &UsersInfo::isBotNew));
}

int GameManager::getTotalRealConnectedUsersCount() {
    return static_cast<int>(std::ranges::count_if(MatchSeats::current().usersInfo, [](const UsersInfo& seat) {
        return !seat.isBotNew && seat.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED &&
               seat.isGameRunningFine;
    }));
}

int GameManager::getMinimumConnectedUserId(int userId) {
    // Returns the first match in list order, which is the lowest id only while usersInfo is sorted
    // by id. With seats 0, 2 and 3 connected, asking for 0 gives 2. Bots are not skipped, and
    // noSeat means nobody else is connected.
    for (const UsersInfo& seat : MatchSeats::current().usersInfo) {
        if (seat.userId != userId && seat.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
            return seat.userId;
    }
    return noSeat;
}

} // namespace game
