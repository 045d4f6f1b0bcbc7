// Another player leaves the room or comes back.
#include "game/online/photon_callbacks.h"

#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_reconnect_manager.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/striker.h"

namespace game {

using platform::rooms;

void PhotonCallbacks::releaseDrag() {
    if (GameManager::inst->striker)
        GameManager::inst->striker->releasedTheDrag(true);
}

void PhotonCallbacks::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
    GameManager& match = *GameManager::inst;
    GlobalInfo& info = *GlobalInfo::inst;
    if (!info.getActorMapping(player.actorNumber))
        return;
    const int seat = info.getPlayerIndex(player.actorNumber);
    UsersInfo& user = *info.getUserInfo(seat);

    if (match.isRematchRequestPresent(info.userId) || match.isRematchRequestPresent(seat))
        match.cantPlayNow(seat);
    if (match.isRematchStarting)
        info.usersLeft.push_back(seat);
    if (match.isWinLoseOccured)
        match.disableRematchButton();

    if (GameManager::is4x4Mode()) {
        if (BotsHelper::isItBotsGame())
            user.doNotAllowToTakeBotTurn = true;
        OnPlayerLeftRoomImpl(seat);
    } else if (match.canUseNewMultiplayerSystem()) {
        match.multiplyer->initReconnctTimer();
        user.setConnected(false);
        PhotonReconnectManager::OnPlayerLeftRoom(seat);
    } else {
        if (match.isLastWinAndLostShot)
            user.isGameRunningFine = false;
        else if (!match.isWinLoseOccured)
            OnPlayerLeftRoomImpl(seat);
        CustomPhysicsManager::inst->pauseSounds(true);
    }

    // A friend room must be gone before its creator can open the same code again.
    if (match.isWinLoseOccured && info.isPlayWithFriendMode && !match.isRematchStarting)
        rooms().leaveRoom();
}

void PhotonCallbacks::OnPlayerLeftRoomImpl(int seat) {
    GameManager& match = *GameManager::inst;
    if (!GameManager::is4x4Mode()) {
        match.isOpponentConnected = false;
        showOlderLayersPleaseWait();
        restartTask(gameLostTime, startUserGoneTimer(true, reconnectTimer));
    } else if (!GlobalInfo::inst->hasAllOpponenetsLeft() || BotsHelper::isItBotsGame()) {
        seatLeftFourPlayerMatch(seat);
    } else if (!match.isWinLoseOccured) {
        GlobalInfo::updateGameWinLostOnServer(GlobalInfo::inst->userId);
        match.userWonTheGame(true);
    }
}

void PhotonCallbacks::seatLeftFourPlayerMatch(int seat) {
    GameManager& match = *GameManager::inst;
    UsersInfo& user = *GlobalInfo::inst->getUserInfo(seat);
    if (seat == match.whichUserIdHasTurn && user.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
        releaseDrag();
    user.connectionState = UsersInfo::CONNECTION_STATE_DISCONNECTED;
    user.timeUserLeft = frameTime().now;
    user.isGameRunningFine = false;
    if (seat == GlobalInfo::inst->getMyParterId())
        match.activateBlackStripMsg(GameManager::Strip::PartnerLeft);
    std::erase(match.usersWaitingForTurnOver, seat);
}

void PhotonCallbacks::OnPlayerEnteredRoom(const platform::RoomPlayer& player) {
    GameManager& match = *GameManager::inst;
    const GlobalInfo::PlayerMapping* mapping = GlobalInfo::inst->getActorMapping(player.actorNumber);
    if (!mapping)
        return;

    if (GameManager::is4x4Mode()) {
        if (mapping->index == match.whichUserIdHasTurn && !match.fourceEnableManualPlaying)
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
    co_await until([] { return !GameManager::isPhotonTimerNotValid(); });
    MultiplyerHandling& layer = *GameManager::inst->multiplyer;
    layer.SendReliableData(MultiplyerHandling::snapshotEvent, {layer.serilize()}, Receivers::Others, true);
}

} // namespace game
