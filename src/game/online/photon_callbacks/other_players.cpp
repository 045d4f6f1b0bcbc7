// Another player leaves the room or comes back.
#include "game/online/photon_callbacks.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/rematch.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_reconnect_manager.h"
#include "game/online/room_actors.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/shot_tally.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"

namespace game {

using platform::rooms;

// Adjusts the match when another player leaves the room or returns. A departure first settles any
// rematch and then splits by mode: two against two marks the seat and plays on unless all
// opponents are gone, the newer message layer hands over to PhotonReconnectManager, and the older
// layer waits behind a panel with a countdown. A return ends that wait, sends a snapshot on the
// newer layer, or lets go of the striker in two against two. Both callbacks ignore an actor
// without a seat mapping.
void PhotonCallbacks::releaseDrag() {
    if (StrikerTurn::instance->striker)
        StrikerTurn::instance->striker->releasedTheDrag(true);
}

void PhotonCallbacks::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    MatchRematch& rematch = *MatchRematch::instance;
    ShotTally& tally = *ShotTally::instance;
    if (!RoomActors::current().getActorMapping(player.actorNumber))
        return;
    const int seat = RoomActors::current().getPlayerIndex(player.actorNumber);
    UsersInfo& user = *MatchSeats::current().getUserInfo(seat);

    // An open request from either side can no longer be met once this player is gone.
    if (rematch.isRematchRequestPresent(MatchSeats::current().userId) || rematch.isRematchRequestPresent(seat))
        rematch.cantPlayNow(seat);
    if (rematch.isRematchStarting)
        RoomActors::current().usersLeft.push_back(seat);
    if (match.isWinLoseOccured)
        rematch.disableRematchButton();

    if (MatchOnlineTurns::is4x4Mode()) {
        if (BotsHelper::isItBotsGame())
            user.doNotAllowToTakeBotTurn = true;
        OnPlayerLeftRoomImpl(seat);
    } else if (match.canUseNewMultiplayerSystem()) {
        online.roomLayer().initReconnctTimer();
        user.setConnected(false);
        PhotonReconnectManager::OnPlayerLeftRoom(seat);
    } else {
        // When the last shot has already decided the match there is nothing to wait for, so the
        // seat is marked but no countdown starts.
        if (tally.isLastWinAndLostShot)
            user.isGameRunningFine = false;
        else if (!match.isWinLoseOccured)
            OnPlayerLeftRoomImpl(seat);
        CustomPhysicsManager::inst->pauseSounds(true);
    }

    // A friend room must be gone before its creator can open the same code again.
    if (match.isWinLoseOccured && MatchKind::current().isPlayWithFriendMode && !rematch.isRematchStarting)
        rooms().leaveRoom();
}

// One against one, the player who stayed wins if the countdown runs out. Two against two, a
// departure ends the match only when no opponent is left and no bots take part.
void PhotonCallbacks::OnPlayerLeftRoomImpl(int seat) {
    MatchStatus& match = *MatchStatus::instance;
    MatchResult& result = *MatchResult::instance;
    if (!MatchOnlineTurns::is4x4Mode()) {
        match.isOpponentConnected = false;
        showOlderLayersPleaseWait();
        // Restarting the one handle gives a player who leaves again the full 30 seconds, and no
        // second countdown runs beside the first.
        restartTask(gameLostTime, startUserGoneTimer(true, reconnectTimer));
    } else if (!RoomActors::current().hasAllOpponenetsLeft() || BotsHelper::isItBotsGame()) {
        seatLeftFourPlayerMatch(seat);
    } else if (!match.isWinLoseOccured) {
        // The outcome is stored in the room's shared state first, where allGoneFinishTheGame looks
        // it up on a device that comes back later.
        RoomActors::updateGameWinLostOnServer(MatchSeats::current().userId);
        result.userWonTheGame(true);
    }
}

void PhotonCallbacks::seatLeftFourPlayerMatch(int seat) {
    MatchStatus& match = *MatchStatus::instance;
    MatchNotices& notices = *MatchNotices::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    UsersInfo& user = *MatchSeats::current().getUserInfo(seat);
    // Has to be tested before the state is overwritten below. If somebody else was already playing
    // this seat, the drag is not the leaver's and is left alone.
    if (seat == match.whichUserIdHasTurn && user.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
        releaseDrag();
    user.connectionState = UsersInfo::CONNECTION_STATE_DISCONNECTED;
    user.timeUserLeft = frameTime().now;
    user.isGameRunningFine = false;
    if (seat == MatchSeats::current().getMyParterId())
        notices.activateBlackStripMsg(MatchNotices::Strip::PartnerLeft);
    // A seat that is gone must not be sent a board at the next turn's start. It asks again when it
    // rejoins.
    std::erase(online.usersWaitingForTurnOver, seat);
}

void PhotonCallbacks::OnPlayerEnteredRoom(const platform::RoomPlayer& player) {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    const RoomActors::PlayerMapping* mapping = RoomActors::current().getActorMapping(player.actorNumber);
    if (!mapping)
        return;

    if (MatchOnlineTurns::is4x4Mode()) {
        // The returning player may take over the turn, so a drag made in their place is ended,
        // unless manual playing is forced.
        if (mapping->index == match.whichUserIdHasTurn && !online.fourceEnableManualPlaying)
            releaseDrag();
    } else if (match.canUseNewMultiplayerSystem()) {
        startTask(serilizeNewMultiplayer());
    } else if (!isProperlyConnected) {
        rooms().call("twoPlayersGameSync", {}, Receivers::Others);
    } else if (!match.isWinLoseOccured) {
        match.isOpponentConnected = true;
        match.isDisconnected = false;
        pleaseWaitPanel->setActive(false);
        disableGameOverTimerFourPlayer();
    }
}

Task PhotonCallbacks::serilizeNewMultiplayer() {
    // The snapshot is taken only after the room's timer has become valid, so it describes the
    // match at sending and not at the moment of entry.
    co_await until([] { return !MatchOnlineTurns::isPhotonTimerNotValid(); });
    MultiplyerHandling& layer = MatchOnlineTurns::instance->roomLayer();
    // Sent as forced, so it does not queue behind other messages and is not kept in the list of
    // sent ones.
    layer.SendReliableData(MultiplyerHandling::snapshotEvent, {layer.serilize()}, Receivers::Others, true);
}

} // namespace game
