// This device pauses, loses the room, and finds its way back.
#include "game/online/photon_callbacks.h"

#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/server_settings.h"
#include "game/match/facets/match_board.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/rematch.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_launcher.h"
#include "game/online/photon_reconnect_manager.h"
#include "game/online/room_actors.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"

namespace game {

using platform::rooms;

namespace {

/// Seconds in which a retry must succeed in two against two.
constexpr int fourPlayerRejoinTime = 15;

bool isVoicePossible() {
    return ServerSettings::isVoiceOpen && VivoxVoiceManager::CheckSameVersion();
}

/// Takes up a conversation that an absence broke off. `announce` tells the panel that shows.
void resumeVoice(const Signal<bool>& announce) {
    if (!isVoicePossible() || !VivoxVoiceManager::same_Match_Continue)
        return;
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    // A login that is still under way is forced anew and not announced. Otherwise the panel is
    // told first, except in a match with bots, where the conversation is not taken up.
    if (voice.isLoggingIn) {
        voice.forceReLogin();
    } else if (!BotsHelper::isItBotsGame()) {
        announce.emit(true);
        voice.reLoginSoon();
    }
}

bool isOwnTurn() {
    return MatchStatus::instance->whichUserIdHasTurn == MatchSeats::current().userId;
}

} // namespace

void PhotonCallbacks::OnApplicationPause(bool paused) {
    // A permission dialog pauses the app too, and that must not count as leaving the match.
    if (isPermissionAsking || !MatchKind::isOnlineGame)
        return;
    MatchStatus& match = *MatchStatus::instance;
    MatchRematch& rematch = *MatchRematch::instance;
    // Coming back does not rejoin the room here. It only ends a rematch and, after the match,
    // takes up the conversation.
    if (!paused) {
        rematch.stopRematch();
        if (match.isWinLoseOccured)
            resumeVoice(VivoxVoiceManager::OnGameOverReLogin);
        return;
    }

    if (match.isWinLoseOccured && isVoicePossible()) {
        VivoxVoiceManager::Instance()->DisconnectAllChannels();
        VivoxVoiceManager::Instance()->Logout();
    }
    // After a finished match the room is kept, unless a rematch is starting or this player has
    // asked for one, which the absence would leave hanging.
    if (!match.isWinLoseOccured || rematch.isRematchStarting ||
        rematch.isRematchRequestPresent(MatchSeats::current().userId))
        leaveForPause();
}

void PhotonCallbacks::leaveForPause() {
    MatchStatus& match = *MatchStatus::instance;
    // Set ahead of all the exits below, because each of them leaves this device out of step.
    isProperlyConnected = false;
    if (match.isWinLoseOccured)
        return PhotonLauncher::DisconnectStatic();
    if (match.canUseNewMultiplayerSystem())
        return reconnectManager->OnApplicationPauseCall();
    // Without a connection there is nothing to drop, and the countdown and panel already up are
    // left as they are.
    if (!rooms().isConnected())
        return;

    PhotonLauncher::DisconnectStatic();
    standStill();
    showOlderLayersPleaseWait();
}

/// One against one, the match waits a while for this device. Two against two, it goes on without it.
void PhotonCallbacks::standStill() {
    if (MatchOnlineTurns::is4x4Mode()) {
        disableGameOverTimerFourPlayer();
        MatchOnlineTurns::instance->fourceStopEverythingEnumarator();
    } else {
        // If the countdown was already running, compare reconnectTryAgain: a retry one against one
        // does not start a new one, so its attempts share these 30 seconds.
        startGameOverTimer(reconnectTimer);
    }
}

void PhotonCallbacks::OnLeftRoom() {
    CustomPhysicsManager::inst->pauseSounds(true);
    isProperlyConnected = false;
    if (MatchStatus::instance->canUseNewMultiplayerSystem())
        MatchSeats::current().getMyUserInfo()->setConnected(false);
}

// Losing the connection after the match costs only the rematch. During it, the device is marked as
// out of step before either layer takes over, and the older one then shows its panel and stands
// still.
void PhotonCallbacks::OnDisconnected() {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    MatchRematch& rematch = *MatchRematch::instance;
    online.makeStrikerDragFalse();
    isProperlyConnected = false;
    CustomPhysicsManager::inst->pauseSounds(true);
    if (match.isWinLoseOccured)
        return rematch.disableRematchButton();

    UsersInfo& self = *MatchSeats::current().getMyUserInfo();
    match.isDisconnected = true;
    self.isGameRunningFine = false;
    // Only a drag of this player's own is released. If an opponent is playing this seat, the state
    // is no longer connected and the drag is left alone.
    if (isOwnTurn() && self.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
        releaseDrag();
    if (match.canUseNewMultiplayerSystem())
        return reconnectManager->OnDisconnected();

    showOlderLayersReconnectPanel();
    // Matters only while another real player remains to carry on. Alone with bots, the flag is
    // left untouched.
    if (MatchOnlineTurns::is4x4Mode() && BotsHelper::isItBotsGame() && BotsHelper::getTotalRealUsersCount() > 1)
        self.doNotAllowToTakeBotTurn = true;
    standStill();
}

void PhotonCallbacks::reconnectTryAgain() {
    AudioManager::_obj->Play_ButtonClick();
    // "Keep playing" leads here too, also on the device that stayed and on one that has got back meanwhile.
    if (rooms().inRoom())
        return;
    if (MatchStatus::instance->canUseNewMultiplayerSystem())
        return reconnectManager->AttemptReconnect();

    reconnectPanel->setActive(false);
    showOlderLayersPleaseWait();
    rooms().reconnectAndRejoin();
    // Two against two, standStill stopped the countdown, so a retry needs its own. One against
    // one, the earlier countdown runs on.
    if (MatchOnlineTurns::is4x4Mode())
        startGameOverTimer(fourPlayerRejoinTime);
}

// A room that is gone ends the match: the older layer looks up the stored outcome, the newer one
// counts it as lost. After any other error the player can try again.
void PhotonCallbacks::OnJoinRoomFailed(platform::JoinError error) {
    const bool isRoomGone = error == platform::JoinError::RoomGone;
    if (!MatchStatus::instance->canUseNewMultiplayerSystem())
        isRoomGone ? allGoneFinishTheGame() : showOlderLayersReconnectPanel();
    else if (isRoomGone)
        MatchResult::instance->userLostTheGame(true);
    else
        reconnectManager->OnJoinRoomFailed();
}

void PhotonCallbacks::allGoneFinishTheGame() {
    MatchStatus& match = *MatchStatus::instance;
    MatchResult& result = *MatchResult::instance;
    match.isDisconnected = false;
    // Any outcome but a win for this team counts as a loss, also when none was stored.
    if (RoomActors::current().getGameWinLostOnServer() == MatchOutcome::MY_TEAM_WON)
        result.userWonTheGame(false);
    else
        result.userLostTheGame(true);
}

// Drags from before the break are ended on every striker first, so none carries over into the
// state that is about to arrive. A finished match goes on only in two against two, where the
// stored outcome still has to be looked up.
void PhotonCallbacks::OnJoinedRoom() {
    for (const Ref<Node>& striker : StrikerTurn::instance->strikers)
        striker->get<Striker>()->releasedTheDrag(true);
    if (MatchOnlineTurns::is4x4Mode())
        rejoinedFourPlayerMatch();
    else if (!MatchStatus::instance->isWinLoseOccured)
        rejoinedTwoPlayerMatch();
}

void PhotonCallbacks::rejoinedTwoPlayerMatch() {
    MatchStatus& match = *MatchStatus::instance;
    MatchResult& result = *MatchResult::instance;
    const bool isNewerLayer = match.canUseNewMultiplayerSystem();
    resumeVoice(VivoxVoiceManager::OnReLogin);
    // The count rises before the test, so on the older layer the third rejoin gives 3 > 3 and is
    // allowed, while the fourth gives 4 > 3 and loses the match.
    if (++reconnectCounter > (isNewerLayer ? MultiplyerHandling::RECONNECT_COUNT : olderLayerRejoins))
        result.userLostTheGame(true);
    else if (isNewerLayer)
        reconnectManager->OnJoinedRoom();
    else if (BotsHelper::isItBotsGame())
        onJoinedRoomBackImpl();
    else
        rooms().call("twoPlayersGameSync", {}, Receivers::Others);
}

// Alone with bots, this device resumes by itself. If nobody else is active or an outcome is
// stored, the match ends. Otherwise the others are asked, and their replies arrive through
// dataReceived.
void PhotonCallbacks::rejoinedFourPlayerMatch() {
    const MatchStatus& match = *MatchStatus::instance;
    const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    if (BotsHelper::isItBotsGame() && BotsHelper::getTotalRealUsersCount() == 1) {
        onJoinedRoomBackImpl();
    } else if (rooms().activePlayerCount() == 1 ||
               RoomActors::current().getGameWinLostOnServer() != MatchOutcome::NO_ONE_WON) {
        allGoneFinishTheGame();
    } else {
        // Cleared before the request goes out, so that only a shot made after it can make an
        // answer stale.
        shotSinceRequest = false;
        rooms().call("requestData",
                     {static_cast<std::uint8_t>(MatchSeats::current().userId), match.turnSyncCounter,
                      online.isReadyToShootStriker},
                     Receivers::Others);
    }
}

// Resumes the match from what this device already holds. The stored outcome is checked before
// anything is marked as running, so a match decided meanwhile ends instead of continuing.
void PhotonCallbacks::onJoinedRoomBackImpl() {
    MatchStatus& match = *MatchStatus::instance;
    MatchBoard& table = *MatchBoard::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    disableGameOverTimerFourPlayer();
    isProperlyConnected = true;
    if (rooms().activePlayerCount() == 0 || RoomActors::current().getGameWinLostOnServer() != MatchOutcome::NO_ONE_WON)
        return allGoneFinishTheGame();

    MatchSeats::current().getMyUserInfo()->isGameRunningFine = true;
    match.isDisconnected = false;
    pleaseWaitPanel->setActive(false);
    // The handle is freed only if it is this player's turn and the shot can be made. Otherwise it
    // stays as it was.
    if (isOwnTurn() && online.isReadyToShootStriker)
        table.strikerHandle().enableShift(true);
    // Two active players mean that the opponent is there as well. With any other number the flag
    // keeps its value.
    if (rooms().activePlayerCount() == 2)
        match.isOpponentConnected = true;
}

} // namespace game
