// Two against two: a device that rejoins asks the others how the match stands, and takes the first useful answer.
#include "game/online/photon_callbacks.h"

#include "game/ai/carrom_ai.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_board.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/physics/board_copy.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/shot_camera.h"
#include "game/physics/shot_tally.h"
#include "game/physics/striker_turn.h"

namespace game {

using enum SyncType;

namespace {

/// With less of the turn left than this, the asker waits for the next one.
constexpr float leastTurnTimeToJoin = 3;

TurnSimationData& boardRecord() {
    return CustomPhysicsManager::inst->turnSimulationData;
}

// The sender fills in the board by this test and loadBoard reads it by the same one, so a new
// reply type that carries a board must be added here.
bool carriesBoard(SyncType type) {
    return type == SYNC_TYPE_STATIC_POSITIONS || type == SYNC_TYPE_I_WENT_AHEAD;
}

// Leaves opponenetTakingTurn and fromAlreadyWaiting to the callers, since only they know whether
// the seat is being played by others or has been waiting for this turn.
StateReplyPayload describeMatch(SyncType type, int seat, float timer) {
    const MatchStatus& match = *MatchStatus::instance;
    const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    const StrikerTurn& turn = *StrikerTurn::instance;
    const auto states = MatchSeats::current().getUsersConnectionStates();
    StateReplyPayload reply;
    reply.state = type;
    reply.requestingUserId = static_cast<std::uint8_t>(seat);
    if (carriesBoard(type))
        reply.data = boardRecord().serilizeCompleteStateData();
    reply.connectionStates.assign(states.begin(), states.end());
    reply.timer = timer;
    reply.turnSynceCounter = match.turnSyncCounter;
    reply.strikerPosition = turn.strikerObject ? turn.getStrikerPosition() : Vec3(0);
    reply.scoreHelpers = online.serilizeScoreHelpers();
    return reply;
}

void serilizeDataReceivedAndCall(const StateReplyPayload& reply, Receivers group) {
    MatchOnlineTurns::SendReliableData(MatchEventCodes::SEND_SYNC_FOUR_PLAYER, {reply.write()}, group);
}

ConnectionState connectionAfter(const StateReplyPayload& reply) {
    return reply.opponenetTakingTurn ? UsersInfo::CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN
                                     : UsersInfo::CONNECTION_STATE_CONNECTED;
}

// Runs on the asker and on the devices that see the reply, so all hold the same view of that seat.
// An asker told to wait stays marked as not running until a later reply brings the board.
void markAsker(const StateReplyPayload& reply) {
    UsersInfo& asker = *MatchSeats::current().getUserInfo(reply.requestingUserId);
    asker.isGameRunningFine = reply.state != SYNC_TYPE_WAIT_TILL_TURN_END;
    asker.connectionState = connectionAfter(reply);
}

// didYouWonTheGame speaks for this device's team, so the result is turned round for the other one:
// if this team lost, an opponent's seat gives false == false, which is a win.
bool isUserWonTheGame(int seat) {
    const bool isOwnTeam = seat == MatchSeats::current().userId || seat == MatchSeats::current().getMyParterId();
    return isOwnTeam == MatchKind::didYouWonTheGame;
}

// The order of the checks decides. A finished match comes first, then the case where both are in
// the same turn but only this device is ready to shoot, whatever time is left. Only after that
// does the clock count: with the asker at turn 12 and this device at 13, ready, 5 seconds left
// give the board, while 2 seconds, or exactly 3, make the asker wait.
SyncType chooseAnswer(int askersSeat, int askersCounter, bool askerIsReady) {
    const MatchStatus& match = *MatchStatus::instance;
    const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    if (match.isWinLoseOccured)
        return isUserWonTheGame(askersSeat) ? SYNC_TYPE_YOU_WON : SYNC_TYPE_YOU_LOST;
    if (!askerIsReady && online.isReadyToShootStriker && askersCounter == match.turnSyncCounter)
        return SYNC_TYPE_I_WENT_AHEAD;
    // An asker who is not behind has the right board already and needs only the timer and the
    // seats' states.
    if (online.isReadyToShootStriker && online.time > leastTurnTimeToJoin)
        return askersCounter < match.turnSyncCounter ? SYNC_TYPE_STATIC_POSITIONS : SYNC_TYPE_NOTING;
    return SYNC_TYPE_WAIT_TILL_TURN_END;
}

void loadBoard(const StateReplyPayload& reply) {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    const bool wentAhead = reply.state == SYNC_TYPE_I_WENT_AHEAD;
    // A board is normally taken only if its turn is newer than this device's. The went-ahead reply
    // is sent for equal counters, so it has to pass without that test.
    if (!carriesBoard(reply.state) || (!wentAhead && match.turnSyncCounter >= reply.turnSynceCounter))
        return;
    // Whatever still runs is halted before the new positions go in, and the striker loses its
    // speed so that it does not roll on from them.
    online.fourceStopEverythingEnumarator();
    if (turn.strikerRigidBody)
        turn.strikerRigidBody->velocity = Vec3(0);
    boardRecord().deserilizeCompleteStateData(reply.data, reply.opponenetTakingTurn);
}

/// What was in flight when this device dropped out belongs to a shot that the others have long finished.
void abandonShot(const StateReplyPayload& reply) {
    MatchOnlineTurns& match = *MatchOnlineTurns::instance;
    ShotTally& tally = *ShotTally::instance;
    match.clearPieceTransitionList();
    // The list is emptied before the loop, so removing a body cannot disturb the list being
    // walked.
    for (const Ref<Node>& piece : std::exchange(tally.picesPicketed, {})) {
        if (piece)
            CustomPhysicsManager::inst->removeCustomBodyPiece(*piece->get<CustomRigidbody>());
    }
    ShotCamera::instance->completeEffect();
    match.deserilizeScoreHelpers(reply.scoreHelpers);
}

void placeStriker(Vec3 wanted) {
    MatchBoard& match = *MatchBoard::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    if (!turn.strikerObject)
        return;
    // A free spot is looked for twice: near the wanted position, and again from wherever the
    // striker stands once setFixedValuesProperly has run.
    turn.setStrikerPosition(match.computerPlayer().getAvailablePositionNew(wanted));
    online.setFixedValuesProperly();
    turn.setStrikerPosition(match.computerPlayer().getAvailablePositionNew(turn.getStrikerPosition()));
    CustomPhysicsManager::inst->removeFadeMaterial();
}

} // namespace

// Answers a rejoining device. A sender who does not speak for the seat is ignored, and a device
// that is itself out of step stays silent, since its own board may be stale.
void PhotonCallbacks::requestData(Sender sender, std::uint8_t requestingUserId, int turnSyncCounter,
                                  bool isReadyToShootStriker) {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    if (!speaksFor(sender, requestingUserId) || !MatchSeats::current().getMyUserInfo()->isGameRunningFine)
        return;

    StateReplyPayload reply = describeMatch(chooseAnswer(requestingUserId, turnSyncCounter, isReadyToShootStriker),
                                            requestingUserId, online.time);
    // Tells the asker whether an opponent is playing its turns. Once the match is decided this
    // stays false.
    reply.opponenetTakingTurn =
        !match.isWinLoseOccured && MatchSeats::current().getUserInfo(requestingUserId)->connectionState ==
                                       UsersInfo::CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN;
    if (reply.state == SYNC_TYPE_WAIT_TILL_TURN_END) {
        // Erasing first keeps a seat in the list once, however often it asks, so the next turn's
        // start sends it one board.
        std::erase(online.usersWaitingForTurnOver, requestingUserId);
        online.usersWaitingForTurnOver.push_back(requestingUserId);
    }
    // The reply goes to everybody, this device included, and its own dataReceived marks the asker.
    // That is why nothing is marked here.
    serilizeDataReceivedAndCall(reply, Receivers::All);
}

void PhotonCallbacks::clearWaitingForTurnData(float timer) {
    // Taking the list out empties it, so each waiting seat is served once.
    for (int seat : std::exchange(MatchOnlineTurns::instance->usersWaitingForTurnOver, {})) {
        StateReplyPayload reply = describeMatch(SYNC_TYPE_STATIC_POSITIONS, seat, timer);
        // Lets the asker accept this board although a shot has been made since it asked.
        reply.fromAlreadyWaiting = true;
        serilizeDataReceivedAndCall(reply, Receivers::Others);
        // This reply goes to the others only, so the sender has to mark the seat itself.
        markAsker(reply);
    }
}

// Every device gets the reply, but only the asker adopts it. The others just update that seat, and
// the asker's partner also sees a notice. Replies outside two against two, or that cannot be read,
// are dropped.
void PhotonCallbacks::dataReceived(std::span<const std::uint8_t> dataPassed) {
    const auto reply = MatchOnlineTurns::is4x4Mode() ? StateReplyPayload::read(dataPassed) : std::nullopt;
    if (!reply)
        return;
    if (reply->requestingUserId == MatchSeats::current().userId)
        return answerReceived(*reply);
    if (reply->requestingUserId == MatchSeats::current().getMyParterId())
        MatchNotices::instance->activateBlackStripMsg(MatchNotices::Strip::PartnerRejoining);
    markAsker(*reply);
}

void PhotonCallbacks::answerReceived(const StateReplyPayload& reply) {
    MatchStatus& match = *MatchStatus::instance;
    MatchBoard& table = *MatchBoard::instance;
    MatchResult& result = *MatchResult::instance;
    UsersInfo& self = *MatchSeats::current().getMyUserInfo();
    // Several devices may answer. The first adopted answer other than a wait sets this flag
    // through markAsker, and later ones change no more than who plays the seat.
    if (self.isGameRunningFine) {
        // The others go by the last answer, and all must agree on who plays this seat.
        self.connectionState = connectionAfter(reply);
        return;
    }
    if (reply.state == SYNC_TYPE_YOU_LOST)
        return result.userLostTheGame(true);
    if (reply.state == SYNC_TYPE_YOU_WON)
        return result.userWonTheGame(false);
    // An answer that a shot has overtaken describes a board that is gone. The shooter sends the next one.
    if (shotSinceRequest && !reply.fromAlreadyWaiting)
        return;

    adoptState(reply);
    // Must follow adoptState, which takes over the whole list of connection states and would
    // overwrite what is set here for this seat.
    markAsker(reply);
    // With an unchanged board no new turn begins, so the striker's handle has to be released here
    // if it is this player's turn.
    if (!reply.opponenetTakingTurn && reply.state == SYNC_TYPE_NOTING && match.whichUserIdHasTurn == self.userId)
        table.strikerHandle().enableShift(true);
}

void PhotonCallbacks::adoptState(const StateReplyPayload& reply) {
    MatchStatus& match = *MatchStatus::instance;
    BoardCopy& copy = *BoardCopy::instance;
    MatchBoard& table = *MatchBoard::instance;
    MatchNotices& notices = *MatchNotices::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    ShotTally& tally = *ShotTally::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    const bool mustWait = reply.state == SYNC_TYPE_WAIT_TILL_TURN_END;
    const bool isUnchanged = reply.state == SYNC_TYPE_NOTING;

    boardRecord().timeReceivedAtDeserlize = platform::rooms().time();
    // An unchanged board means that the turn is still the one this device knows, so a running try
    // for the cover and the steps for the red stay as they are.
    if (!isUnchanged) {
        tally.isTryingForCover = false;
        copy.stepsToTryForRed = 0;
    }
    turn.waitForStirkerDataReceive = false;
    loadBoard(reply);
    MatchSeats::current().setUsersConnectionStates(reply.connectionStates);

    turn.stopTimer();
    // The old timer is stopped in any case, but when told to wait, the device keeps its panel and
    // its disconnected state until a later reply brings the board.
    if (!mustWait) {
        disableGameOverTimerFourPlayer();
        pleaseWaitPanel->setActive(false);
        match.isDisconnected = false;
        // The sender's remaining time has to be in place before the timer starts.
        online.syncTimer = reply.timer;
        online.startTimer();
    }
    if (reply.opponenetTakingTurn) {
        table.strikerHandle().enableShift(false);
        notices.activateBlackStripMsg(MatchNotices::Strip::TurnPlayedForYou);
    }

    online.discardCover = false;
    if (!isUnchanged)
        abandonShot(reply);
    // Comes last, so that the free spot is sought on the board as loaded and with the pocketed
    // pieces gone.
    placeStriker(reply.strikerPosition);
}

} // namespace game
