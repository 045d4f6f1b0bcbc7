// What the component hears of the room: its signals and the remote calls of the match's mode.
#include "game/online/photon_callbacks.h"

#include "game/core/match_kind.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"

namespace game {

void PhotonCallbacks::onCreate() {
    // Both pointers are set before the check for an online match, so they are available in offline
    // matches too.
    instance = this;
    popups = this;
    if (!MatchKind::isOnlineGame)
        return;
    // Messages are held back before the handlers below are connected. onStart lets them through
    // again, once there is somebody to receive them.
    platform::rooms().setQueuePaused(true);

    RoomSignals& signals = roomSignals();
    signals.joinedRoom.connect(*this, &PhotonCallbacks::OnJoinedRoom);
    signals.joinFailed.connect(*this, &PhotonCallbacks::OnJoinRoomFailed);
    signals.leftRoom.connect(*this, &PhotonCallbacks::OnLeftRoom);
    signals.disconnected.connect(*this, [this](platform::DisconnectCause) { OnDisconnected(); });
    signals.playerEntered.connect(*this, &PhotonCallbacks::OnPlayerEnteredRoom);
    signals.playerLeft.connect(*this, &PhotonCallbacks::OnPlayerLeftRoom);
    // The mode decides which remote calls are answered: requestData in the one, the two-player
    // sync pair in the other. The room signals above are common to both.
    if (MatchOnlineTurns::is4x4Mode()) {
        onRemoteCall(*this, "requestData", &PhotonCallbacks::requestData);
        signals.eventReceived.connect(*this, [this](const platform::RoomEvent& event) {
            // Once true, the flag survives every later event of another code; this handler doesn't
            // clear it.
            shotSinceRequest = shotSinceRequest || event.code == MatchEventCodes::SEND_SYNC_VAR;
        });
    } else {
        onRemoteCall(*this, "twoPlayersGameSync", &PhotonCallbacks::twoPlayersGameSync);
        onRemoteCall(*this, "twoPlayersGameSyncRPC", &PhotonCallbacks::twoPlayersGameSyncRPC);
    }
}

} // namespace game
