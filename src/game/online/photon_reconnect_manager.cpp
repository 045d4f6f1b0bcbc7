/*
 * Cuts the link when the app pauses or the network is gone, shows the popup that fits, and rejoins
 * the room on request. A loss arrives in OnDisconnected, which notes when the absence began.
 * AttemptReconnect waits for the link to settle and asks for the rejoin, and OnJoinedRoom or
 * OnJoinRoomFailed ends the attempt. isTryingToReconnect holds off network checks and further
 * rejoins until one of them clears it. awaySince survives failed attempts, so the time allowed
 * against a bot runs from the first loss.
 */
#include "game/online/photon_reconnect_manager.h"

#include "engine/scene/fields.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_callbacks.h"
#include "platform/device.h"

namespace game {

using platform::LinkState;
using platform::rooms;

SCENE_COMPONENT(PhotonReconnectManager);

namespace {
constexpr float networkCheckInterval = 3;
/// Without a network, the connecting popup still shows this long, so that the button is seen to have worked.
constexpr float futileAttemptSeconds = 1.2f;
constexpr float botPatienceSeconds = 10;
} // namespace

// Looks at the network at most once in 3 seconds, and only inside a room with no attempt running.
// Cutting the link here spares the player the wait for its timeout.
void PhotonReconnectManager::onFrame() {
    if (isTryingToReconnect || !rooms().inRoom() || frameTime().now - lastTimeChecked <= networkCheckInterval ||
        !MatchStatus::instance->canUseNewMultiplayerSystem())
        return;
    lastTimeChecked = frameTime().now;
    if (!platform::device().isNetworkReachable())
        rooms().disconnect();
}

void PhotonReconnectManager::OnApplicationPauseCall() {
    // A rejoin still waiting must not go through while the app is paused.
    reconnectCoroutineVar.stopAndClear();
    if (rooms().inRoom()) {
        rooms().disconnect();
        ShowReconnectPopup();
    } else if (!disconnectCoroutineVar.isRunning()) {
        startTask(disconnectCoroutineVar, disconnectWhenSettled());
    }
}

Task PhotonReconnectManager::disconnectWhenSettled() {
    // Disconnecting in the middle of a join or another disconnect is put off until that has ended.
    co_await until([] { return rooms().state() != LinkState::Joining && rooms().state() != LinkState::Disconnecting; });
    rooms().disconnect();
}

void PhotonReconnectManager::AttemptReconnect() {
    // Comes before the check for a running attempt. Without a network no rejoin is tried;
    // OnDisconnected is called by hand after 1.2 seconds, which clears the flag and brings the
    // reconnect popup back.
    if (!platform::device().isNetworkReachable()) {
        isTryingToReconnect = true;
        ShowPleaseWaitPopup();
        callAfter(futileAttemptSeconds, [this] { OnDisconnected(); });
        return;
    }
    if (isTryingToReconnect)
        return;
    isTryingToReconnect = true;
    ShowPleaseWaitPopup();
    // A disconnect still waiting from a pause would otherwise cut the link that is about to be
    // rebuilt.
    disconnectCoroutineVar.stopAndClear();
    restartTask(reconnectCoroutineVar, rejoinWhenDisconnected());
}

/// A refused rejoin leaves the connection open, and the next attempt uses it.
Task PhotonReconnectManager::rejoinWhenDisconnected() {
    co_await until(
        [] { return rooms().state() == LinkState::Disconnected || rooms().state() == LinkState::Connected; });
    rooms().reconnectAndRejoin();
}

void PhotonReconnectManager::OnDisconnected() {
    // A failed attempt does not start the bot's patience anew.
    if (!awaySince)
        awaySince = frameTime().now;
    // A loss and a refused rejoin end alike: the attempt is over and the popup with the button
    // returns.
    OnJoinRoomFailed();
    MatchSeats::current().getMyUserInfo()->setConnected(false);
}

void PhotonReconnectManager::OnJoinRoomFailed() {
    isTryingToReconnect = false;
    ShowReconnectPopup();
}

void PhotonReconnectManager::OnJoinedRoom() {
    lastTimeChecked = frameTime().now;
    isTryingToReconnect = false;
    // Reads the start of the absence and clears it in one step; with none noted the result is 0.
    // Lost at 100 and back at 107 gives 7, so play resumes; back at 110 gives 10, which is no
    // longer below the limit.
    const float secondsAway = frameTime().now - std::exchange(awaySince, std::nullopt).value_or(frameTime().now);
    // A person's device sends its snapshot when it sees this one enter.
    if (MatchStatus::instance->isWinLoseOccured || !MatchSeats::current().getOppoenetUserInfo()->isBotNew)
        return;
    if (secondsAway < botPatienceSeconds)
        startTask(resumeAgainstBot());
    else
        MatchResult::instance->userLostTheGame(true);
}

// A bot has no device to send a snapshot, so this one serializes its own state and feeds it to the
// same reconnect path. It waits for a valid match timer first, and the task belongs to
// MatchStatus's owner, not to this component.
Task PhotonReconnectManager::resumeAgainstBot() {
    co_await until([] { return !MatchOnlineTurns::isPhotonTimerNotValid(); });
    MatchOnlineTurns& match = *MatchOnlineTurns::instance;
    MatchStatus::instance->taskOwner().startTask(match.reconnect({match.roomLayer().serilize()}));
}

void PhotonReconnectManager::OnPlayerLeftRoom(int seat) {
    const int ownSeat = MatchSeats::current().userId;
    // Concerns another seat leaving while this player is still marked as disconnected; an own
    // departure is ignored.
    if (seat != ownSeat && !MultiplyerHandling::isConnected(ownSeat))
        MatchResult::instance->userLostTheGame(true);
}

void PhotonReconnectManager::ShowReconnectPopup() {
    PhotonCallbacks::instance->changeAttemptText();
    PhotonCallbacks::instance->ShowReconnectPopup();
}

void PhotonReconnectManager::ShowPleaseWaitPopup() {
    PhotonCallbacks::instance->HideReconnectPopup();
    PhotonCallbacks::instance->ShowPleaseWaitPopup();
}

} // namespace game
