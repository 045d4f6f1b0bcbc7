// This device pauses, loses the room, and finds its way back.
#include "game/online/photon_callbacks.h"

#include "game/core/audio_manager.h"
#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_launcher.h"
#include "game/online/photon_reconnect_manager.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/striker.h"

namespace game {

using platform::rooms;

namespace {

/// Seconds in which a retry must succeed in two against two.
constexpr int fourPlayerRejoinTime = 15;

bool isVoicePossible() {
    return GlobalInfo::isVoiceOpen && VivoxVoiceManager::CheckSameVersion();
}

/// Takes up a conversation that an absence broke off. `announce` tells the panel that shows.
void resumeVoice(const Signal<bool>& announce) {
    if (!isVoicePossible() || !VivoxVoiceManager::same_Match_Continue)
        return;
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    if (voice.isLoggingIn) {
        voice.forceReLogin();
    } else if (!BotsHelper::isItBotsGame()) {
        announce.emit(true);
        voice.reLoginSoon();
    }
}

bool isOwnTurn() {
    return GameManager::inst->whichUserIdHasTurn == GlobalInfo::inst->userId;
}

} // namespace

void PhotonCallbacks::OnApplicationPause(bool paused) {
    if (isPermissionAsking || !GlobalInfo::isOnlineGame)
        return;
    GameManager& match = *GameManager::inst;
    if (!paused) {
        match.stopRematch();
        if (match.isWinLoseOccured)
            resumeVoice(VivoxVoiceManager::OnGameOverReLogin);
        return;
    }

    if (match.isWinLoseOccured && isVoicePossible()) {
        VivoxVoiceManager::Instance()->DisconnectAllChannels();
        VivoxVoiceManager::Instance()->Logout();
    }
    if (!match.isWinLoseOccured || match.isRematchStarting || match.isRematchRequestPresent(GlobalInfo::inst->userId))
        leaveForPause();
}

void PhotonCallbacks::leaveForPause() {
    GameManager& match = *GameManager::inst;
    isProperlyConnected = false;
    if (match.isWinLoseOccured)
        return PhotonLauncher::DisconnectStatic();
    if (match.canUseNewMultiplayerSystem())
        return reconnectManager->OnApplicationPauseCall();
    if (!rooms().isConnected())
        return;

    PhotonLauncher::DisconnectStatic();
    standStill();
    showOlderLayersPleaseWait();
}

/// One against one, the match waits a while for this device. Two against two, it goes on without it.
void PhotonCallbacks::standStill() {
    if (GameManager::is4x4Mode()) {
        disableGameOverTimerFourPlayer();
        GameManager::inst->fourceStopEverythingEnumarator();
    } else {
        startGameOverTimer(reconnectTimer);
    }
}

void PhotonCallbacks::OnLeftRoom() {
    CustomPhysicsManager::inst->pauseSounds(true);
    isProperlyConnected = false;
    if (GameManager::inst->canUseNewMultiplayerSystem())
        GlobalInfo::inst->getMyUserInfo()->setConnected(false);
}

void PhotonCallbacks::OnDisconnected() {
    GameManager& match = *GameManager::inst;
    match.makeStrikerDragFalse();
    isProperlyConnected = false;
    CustomPhysicsManager::inst->pauseSounds(true);
    if (match.isWinLoseOccured)
        return match.disableRematchButton();

    UsersInfo& self = *GlobalInfo::inst->getMyUserInfo();
    match.isDisconnected = true;
    self.isGameRunningFine = false;
    if (isOwnTurn() && self.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
        releaseDrag();
    if (match.canUseNewMultiplayerSystem())
        return reconnectManager->OnDisconnected();

    showOlderLayersReconnectPanel();
    if (GameManager::is4x4Mode() && BotsHelper::isItBotsGame() && BotsHelper::getTotalRealUsersCount() > 1)
        self.doNotAllowToTakeBotTurn = true;
    standStill();
}

void PhotonCallbacks::reconnectTryAgain() {
    AudioManager::_obj->Play_ButtonClick();
    // "Keep playing" leads here too, also on the device that stayed and on one that has got back meanwhile.
    if (rooms().inRoom())
        return;
    if (GameManager::inst->canUseNewMultiplayerSystem())
        return reconnectManager->AttemptReconnect();

    reconnectPanel->setActive(false);
    showOlderLayersPleaseWait();
    rooms().reconnectAndRejoin();
    if (GameManager::is4x4Mode())
        startGameOverTimer(fourPlayerRejoinTime);
}

void PhotonCallbacks::OnJoinRoomFailed(platform::JoinError error) {
    const bool isRoomGone = error == platform::JoinError::RoomGone;
    if (!GameManager::inst->canUseNewMultiplayerSystem())
        isRoomGone ? allGoneFinishTheGame() : showOlderLayersReconnectPanel();
    else if (isRoomGone)
        GameManager::inst->userLostTheGame(true);
    else
        reconnectManager->OnJoinRoomFailed();
}

void PhotonCallbacks::allGoneFinishTheGame() {
    GameManager& match = *GameManager::inst;
    match.isDisconnected = false;
    if (GlobalInfo::inst->getGameWinLostOnServer() == MatchOutcome::MY_TEAM_WON)
        match.userWonTheGame(false);
    else
        match.userLostTheGame(true);
}

void PhotonCallbacks::OnJoinedRoom() {
    for (const Ref<Node>& striker : GameManager::inst->strikers)
        striker->get<Striker>()->releasedTheDrag(true);
    if (GameManager::is4x4Mode())
        rejoinedFourPlayerMatch();
    else if (!GameManager::inst->isWinLoseOccured)
        rejoinedTwoPlayerMatch();
}

void PhotonCallbacks::rejoinedTwoPlayerMatch() {
    GameManager& match = *GameManager::inst;
    const bool isNewerLayer = match.canUseNewMultiplayerSystem();
    resumeVoice(VivoxVoiceManager::OnReLogin);
    if (++reconnectCounter > (isNewerLayer ? MultiplyerHandling::RECONNECT_COUNT : olderLayerRejoins))
        match.userLostTheGame(true);
    else if (isNewerLayer)
        reconnectManager->OnJoinedRoom();
    else if (BotsHelper::isItBotsGame())
        onJoinedRoomBackImpl();
    else
        rooms().call("twoPlayersGameSync", {}, Receivers::Others);
}

void PhotonCallbacks::rejoinedFourPlayerMatch() {
    const GameManager& match = *GameManager::inst;
    const GlobalInfo& info = *GlobalInfo::inst;
    if (BotsHelper::isItBotsGame() && BotsHelper::getTotalRealUsersCount() == 1) {
        onJoinedRoomBackImpl();
    } else if (rooms().activePlayerCount() == 1 || info.getGameWinLostOnServer() != MatchOutcome::NO_ONE_WON) {
        allGoneFinishTheGame();
    } else {
        shotSinceRequest = false;
        rooms().call("requestData",
                     {static_cast<std::uint8_t>(info.userId), match.turnSyncCounter, match.isReadyToShootStriker},
                     Receivers::Others);
    }
}

void PhotonCallbacks::onJoinedRoomBackImpl() {
    GameManager& match = *GameManager::inst;
    disableGameOverTimerFourPlayer();
    isProperlyConnected = true;
    if (rooms().activePlayerCount() == 0 || GlobalInfo::inst->getGameWinLostOnServer() != MatchOutcome::NO_ONE_WON)
        return allGoneFinishTheGame();

    GlobalInfo::inst->getMyUserInfo()->isGameRunningFine = true;
    match.isDisconnected = false;
    pleaseWaitPanel->setActive(false);
    if (isOwnTurn() && match.isReadyToShootStriker)
        match.changeStrikerPosition->enableShift(true);
    if (rooms().activePlayerCount() == 2)
        match.isOpponentConnected = true;
}

} // namespace game
