// Two against two: a device that rejoins asks the others how the match stands, and takes the first useful answer.
#include "game/online/photon_callbacks.h"

#include "game/ai/carrom_ai.h"
#include "game/core/global_info.h"
#include "game/match/camera_movement.h"
#include "game/match/game_manager.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"

namespace game {

using enum SyncType;

namespace {

/// With less of the turn left than this, the asker waits for the next one.
constexpr float leastTurnTimeToJoin = 3;

TurnSimationData& boardRecord() {
    return CustomPhysicsManager::inst->turnSimulationData;
}

bool carriesBoard(SyncType type) {
    return type == SYNC_TYPE_STATIC_POSITIONS || type == SYNC_TYPE_I_WENT_AHEAD;
}

StateReplyPayload describeMatch(SyncType type, int seat, float timer) {
    const GameManager& match = *GameManager::inst;
    const auto states = GlobalInfo::inst->getUsersConnectionStates();
    StateReplyPayload reply;
    reply.state = type;
    reply.requestingUserId = static_cast<std::uint8_t>(seat);
    if (carriesBoard(type))
        reply.data = boardRecord().serilizeCompleteStateData();
    reply.connectionStates.assign(states.begin(), states.end());
    reply.timer = timer;
    reply.turnSynceCounter = match.turnSyncCounter;
    reply.strikerPosition = match.strikerObject ? match.getStrikerPosition() : Vec3(0);
    reply.scoreHelpers = match.serilizeScoreHelpers();
    return reply;
}

void serilizeDataReceivedAndCall(const StateReplyPayload& reply, Receivers group) {
    GameManager::SendReliableData(GameManager::SEND_SYNC_FOUR_PLAYER, {reply.write()}, group);
}

ConnectionState connectionAfter(const StateReplyPayload& reply) {
    return reply.opponenetTakingTurn ? UsersInfo::CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN
                                     : UsersInfo::CONNECTION_STATE_CONNECTED;
}

void markAsker(const StateReplyPayload& reply) {
    UsersInfo& asker = *GlobalInfo::inst->getUserInfo(reply.requestingUserId);
    asker.isGameRunningFine = reply.state != SYNC_TYPE_WAIT_TILL_TURN_END;
    asker.connectionState = connectionAfter(reply);
}

bool isUserWonTheGame(int seat) {
    const bool isOwnTeam = seat == GlobalInfo::inst->userId || seat == GlobalInfo::inst->getMyParterId();
    return isOwnTeam == GlobalInfo::didYouWonTheGame;
}

SyncType chooseAnswer(int askersSeat, int askersCounter, bool askerIsReady) {
    const GameManager& match = *GameManager::inst;
    if (match.isWinLoseOccured)
        return isUserWonTheGame(askersSeat) ? SYNC_TYPE_YOU_WON : SYNC_TYPE_YOU_LOST;
    if (!askerIsReady && match.isReadyToShootStriker && askersCounter == match.turnSyncCounter)
        return SYNC_TYPE_I_WENT_AHEAD;
    if (match.isReadyToShootStriker && match.time > leastTurnTimeToJoin)
        return askersCounter < match.turnSyncCounter ? SYNC_TYPE_STATIC_POSITIONS : SYNC_TYPE_NOTING;
    return SYNC_TYPE_WAIT_TILL_TURN_END;
}

void loadBoard(const StateReplyPayload& reply) {
    GameManager& match = *GameManager::inst;
    const bool wentAhead = reply.state == SYNC_TYPE_I_WENT_AHEAD;
    if (!carriesBoard(reply.state) || (!wentAhead && match.turnSyncCounter >= reply.turnSynceCounter))
        return;
    match.fourceStopEverythingEnumarator();
    if (match.strikerRigidBody)
        match.strikerRigidBody->velocity = Vec3(0);
    boardRecord().deserilizeCompleteStateData(reply.data, reply.opponenetTakingTurn);
}

/// What was in flight when this device dropped out belongs to a shot that the others have long finished.
void abandonShot(const StateReplyPayload& reply) {
    GameManager& match = *GameManager::inst;
    match.clearPieceTransitionList();
    for (const Ref<Node>& piece : std::exchange(match.picesPicketed, {})) {
        if (piece)
            CustomPhysicsManager::inst->removeCustomBodyPiece(*piece->get<CustomRigidbody>());
    }
    CameraMovement::inst->completeEffect();
    match.deserilizeScoreHelpers(reply.scoreHelpers);
}

void placeStriker(Vec3 wanted) {
    GameManager& match = *GameManager::inst;
    if (!match.strikerObject)
        return;
    match.setStrikerPosition(match.carromAI->getAvailablePositionNew(wanted));
    match.setFixedValuesProperly();
    match.setStrikerPosition(match.carromAI->getAvailablePositionNew(match.getStrikerPosition()));
    CustomPhysicsManager::inst->removeFadeMaterial();
}

} // namespace

void PhotonCallbacks::requestData(Sender sender, std::uint8_t requestingUserId, int turnSyncCounter,
                                  bool isReadyToShootStriker) {
    GameManager& match = *GameManager::inst;
    GlobalInfo& info = *GlobalInfo::inst;
    if (!speaksFor(sender, requestingUserId) || !info.getMyUserInfo()->isGameRunningFine)
        return;

    StateReplyPayload reply = describeMatch(chooseAnswer(requestingUserId, turnSyncCounter, isReadyToShootStriker),
                                            requestingUserId, match.time);
    reply.opponenetTakingTurn = !match.isWinLoseOccured && info.getUserInfo(requestingUserId)->connectionState ==
                                                               UsersInfo::CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN;
    if (reply.state == SYNC_TYPE_WAIT_TILL_TURN_END) {
        std::erase(match.usersWaitingForTurnOver, requestingUserId);
        match.usersWaitingForTurnOver.push_back(requestingUserId);
    }
    serilizeDataReceivedAndCall(reply, Receivers::All);
}

void PhotonCallbacks::clearWaitingForTurnData(float timer) {
    for (int seat : std::exchange(GameManager::inst->usersWaitingForTurnOver, {})) {
        StateReplyPayload reply = describeMatch(SYNC_TYPE_STATIC_POSITIONS, seat, timer);
        reply.fromAlreadyWaiting = true;
        serilizeDataReceivedAndCall(reply, Receivers::Others);
        markAsker(reply);
    }
}

void PhotonCallbacks::dataReceived(std::span<const std::uint8_t> dataPassed) {
    const auto reply = GameManager::is4x4Mode() ? StateReplyPayload::read(dataPassed) : std::nullopt;
    if (!reply)
        return;
    if (reply->requestingUserId == GlobalInfo::inst->userId)
        return answerReceived(*reply);
    if (reply->requestingUserId == GlobalInfo::inst->getMyParterId())
        GameManager::inst->activateBlackStripMsg(GameManager::Strip::PartnerRejoining);
    markAsker(*reply);
}

void PhotonCallbacks::answerReceived(const StateReplyPayload& reply) {
    GameManager& match = *GameManager::inst;
    UsersInfo& self = *GlobalInfo::inst->getMyUserInfo();
    if (self.isGameRunningFine) {
        // The others go by the last answer, and all must agree on who plays this seat.
        self.connectionState = connectionAfter(reply);
        return;
    }
    if (reply.state == SYNC_TYPE_YOU_LOST)
        return match.userLostTheGame(true);
    if (reply.state == SYNC_TYPE_YOU_WON)
        return match.userWonTheGame(false);
    // An answer that a shot has overtaken describes a board that is gone. The shooter sends the next one.
    if (shotSinceRequest && !reply.fromAlreadyWaiting)
        return;

    adoptState(reply);
    markAsker(reply);
    if (!reply.opponenetTakingTurn && reply.state == SYNC_TYPE_NOTING && match.whichUserIdHasTurn == self.userId)
        match.changeStrikerPosition->enableShift(true);
}

void PhotonCallbacks::adoptState(const StateReplyPayload& reply) {
    GameManager& match = *GameManager::inst;
    const bool mustWait = reply.state == SYNC_TYPE_WAIT_TILL_TURN_END;
    const bool isUnchanged = reply.state == SYNC_TYPE_NOTING;

    boardRecord().timeReceivedAtDeserlize = platform::rooms().time();
    if (!isUnchanged) {
        match.isTryingForCover = false;
        match.stepsToTryForRed = 0;
    }
    match.waitForStirkerDataReceive = false;
    loadBoard(reply);
    GlobalInfo::inst->setUsersConnectionStates(reply.connectionStates);

    match.stopTimer();
    if (!mustWait) {
        disableGameOverTimerFourPlayer();
        pleaseWaitPanel->setActive(false);
        match.isDisconnected = false;
        match.syncTimer = reply.timer;
        match.startTimer();
    }
    if (reply.opponenetTakingTurn) {
        match.changeStrikerPosition->enableShift(false);
        match.activateBlackStripMsg(GameManager::Strip::TurnPlayedForYou);
    }

    match.discardCover = false;
    if (!isUnchanged)
        abandonShot(reply);
    placeStriker(reply.strikerPosition);
}

} // namespace game
