// The component's start: what it binds, and what it hears of the room.
#include "game/online/photon_callbacks.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/match_kind.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/photon_reconnect_manager.h"

namespace game {

SCENE_COMPONENT(PhotonCallbacks);

void PhotonCallbacks::describe(Fields& fields) {
    SCENE_FIELDS(reconnectManager, reconnectPanel, pleaseWaitPanel, connectNoText, retryText);
    SCENE_FIELDS(disconnectedNewMultiplayer, waitConnectingNewMultiplayer, connectNoText_newMultiplay,
                 retryText_newMultiplay);
    SCENE_FIELDS(waitingForOpponenetPopup, pleaseWaitPosition, pleaseWaitTopPosition);
    SCENE_HANDLER(reconnectTryAgain);
    SCENE_HANDLER(home);
}

void PhotonCallbacks::onCreate() {
    instance = this;
    popups = this;
    if (!MatchKind::isOnlineGame)
        return;
    platform::rooms().setQueuePaused(true);

    RoomSignals& signals = roomSignals();
    signals.joinedRoom.connect(*this, &PhotonCallbacks::OnJoinedRoom);
    signals.joinFailed.connect(*this, &PhotonCallbacks::OnJoinRoomFailed);
    signals.leftRoom.connect(*this, &PhotonCallbacks::OnLeftRoom);
    signals.disconnected.connect(*this, [this](platform::DisconnectCause) { OnDisconnected(); });
    signals.playerEntered.connect(*this, &PhotonCallbacks::OnPlayerEnteredRoom);
    signals.playerLeft.connect(*this, &PhotonCallbacks::OnPlayerLeftRoom);
    if (MatchOnlineTurns::is4x4Mode()) {
        onRemoteCall(*this, "requestData", &PhotonCallbacks::requestData);
        signals.eventReceived.connect(*this, [this](const platform::RoomEvent& event) {
            shotSinceRequest = shotSinceRequest || event.code == MatchEventCodes::SEND_SYNC_VAR;
        });
    } else {
        onRemoteCall(*this, "twoPlayersGameSync", &PhotonCallbacks::twoPlayersGameSync);
        onRemoteCall(*this, "twoPlayersGameSyncRPC", &PhotonCallbacks::twoPlayersGameSyncRPC);
    }
}

void PhotonCallbacks::onStart() {
    waitingForOpponenetPopup->setAnchoredPosition(pleaseWaitTopPosition->anchoredPosition());
    // By the time this fires, every component of the match has started.
    callAfter(0, [] {
        platform::rooms().setQueuePaused(false);
        releaseMatchMessages();
    });
}

} // namespace game
