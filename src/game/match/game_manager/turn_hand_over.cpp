/*
 * Passes the turn from seat to seat. `getNextUserId` picks the seat, `setTurn` closes the running
 * turn and prepares the next, and `callSetTurnImpl` begins it: it updates the connection states,
 * puts out the striker and starts the timer or the computer's shot. `whichUserIdHasTurn` moves on
 * in `callSetTurnImpl`, so everything in `setTurn` still reads the old seat from it. The flags set
 * on the way decide whether this device may drag the striker.
 */
#include "game/core/debug.h"
#include "game/core/match_choices.h"
#include "game/core/match_seats.h"
#include "game/match/game_manager.h"
#include "game/match/match_reports.h"
#include "game/match/match_set_up.h"
#include "game/match/room_popups.h"
#include "game/match/rules/seats.h"
#include "game/online/bots_helper.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

#include <utility>

namespace game {
namespace {

using enum ConnectionState;

int openingSeat() {
    if (match::isOnline())
        return MatchSeats::current().rematchTurnCounter;
    // Offline, seat 1 opens only against the computer with the flag unset; otherwise seat 0 does.
    return isAgainstComputer(match::mode()) && !MatchChoices::current().IsFirstTurnForAI ? 1 : 0;
}

/// A device that has only just been sent the whole board leaves its turn to its partner.
bool hasJustCaughtUp() {
    constexpr double restSeconds = 4;
    const double receivedAt = CustomPhysicsManager::inst->turnSimulationData.timeReceivedAtDeserlize;
    // A time of -1 means that no board has come. After one received at 100, the device still rests
    // at 103.9 but not at 104.
    return match::isOnline() && receivedAt != -1 && platform::rooms().time() - receivedAt < restSeconds;
}

} // namespace

int GameManager::getNextUserId() {
    // A fixed seat overrides every other rule, but for one call only, since reading it clears it.
    if (fixedUserId != noSeat)
        return std::exchange(fixedUserId, noSeat);
    if (match::isChallenge() || rules::hasOneSeat(match::mode()))
        return 0;
    // The exchange returns the old value, so only the first call to get this far picks the opening
    // seat. The earlier returns leave the flag alone, and the opening choice stays pending.
    if (!std::exchange(initVarOnceOnGameStart, true))
        return openingSeat();
    // `callSetTurnImpl` clears `repeatChance`, so the next seat has to be asked for before that
    // runs.
    return repeatChance ? whichUserIdHasTurn : rules::seatAfter(whichUserIdHasTurn, match::seatCount());
}

/// Closes the running turn. The next one begins when the fallen pieces and the strikers have moved.
void GameManager::setTurn(int userId) {
    Debug::Log("setTurn: seat {} follows seat {}", userId, whichUserIdHasTurn);
    isStrikerMoving = false;
    CustomPhysicsManager::inst->pauseUntilDeserialize = false;
    prepareBoosterForTurn(userId);
    ShowInGameMessage(userId);

    applySoloTurnRules();
    if (match::isOnline())
        countTurnForDailyTasks();
    // A seat that plays again keeps its angle; only a change of seat resets it.
    if (userId != whichUserIdHasTurn)
        angleDifflectionForAI = 0;

    setDefaultTurnVariables(userId);
    restartTask(PieceTransitionEnumerator, pieceTransition(userId));
}

// Counts the turn being closed, not the coming one, and so must run before `whichUserIdHasTurn`
// changes.
void GameManager::countTurnForDailyTasks() const {
    MatchReports::onlineTurnClosed(whichUserIdHasTurn == match::ownSeat());
}

void GameManager::setDefaultTurnVariables(int userId) {
    updateScoreUi();
    syncStrikerPosition = false;
    syncStrikerStretch = false;
    stretchSyncAngle = 0;
    stretchSyncDistance = 0;
    // Names the coming seat while `whichUserIdHasTurn` still holds the old one.
    futureTurnOwner = userId;
    // `offerStriker` places the striker here later, so this has to be set for the same seat before
    // the turn begins.
    defaultPos = strikerDefaultPositions.at(match::seat(userId).sideOfUserId);
    AlphaProfileImage(userId);
    highlightTargetPieces(userId);
}

void GameManager::callSetTurnImpl(int userId, bool disableMyStriker) {
    // Kept because `whichUserIdHasTurn` is overwritten halfway down, while the label, the
    // connection states and the turning of the board still need the old seat.
    const int previousUser = whichUserIdHasTurn;
    const bool changesHands = userId != previousUser;
    // While a received board is being applied, this call leaves the connection states and both
    // turn counters as they are, so it does not count the turn itself.
    const bool isCopy = disableAsUnderDeserilization;

    isLastWinAndLostShot = false;
    abandonComputersShot();
    if (changesHands)
        botsHelper1->sendChatMessageIfOpponentsLastPiceIsRemainingOnTurnChange(previousUser);
    botsHelper1->resetTurnSpecifcData(userId);
    if (match::mode() == MatchMode::TWO_PLAYER_WITH_SAME_DEVICE)
        offerCameraChoice();

    // Cleared before `updateConnectionStates`, which may set it again when this device has to play
    // for its partner.
    fourceEnableManualPlaying = false;
    disableMyStrikerDrag = disableMyStriker || (userId == match::ownSeat() && hasJustCaughtUp());
    if (!isCopy) {
        updateConnectionStates(previousUser, userId);
        ++turnSyncCounter;
        ++onlyTurnSyncCounter;
    }

    isReadyToShootStriker = true;
    // The steps below depend on the new seat: `offerStriker` checks who plays it, and `startTimer`
    // picks the ring by it.
    whichUserIdHasTurn = userId;
    applyStrikerObject(getCurrentStiker());
    CustomPhysicsManager::inst->timeSimulation = 0;
    if (match::isOnline())
        RoomPopups::popups->clearWaitingForTurnData(striker->timer);

    // `isFirstTurn` is tested first so that it is cleared even when the turn changes hands. In the
    // other order the exchange would be skipped and the flag would linger.
    if (is4x4Mode() && (std::exchange(isFirstTurn, false) || changesHands))
        MovePlayerLabelAndRestart(userId);
    offerStriker();
    repeatChance = false;
    if (isComputersTurn())
        playAI();

    // Must come before the board is turned below, because that task sets the flag again for as
    // long as the board moves.
    isBlockEventsAsUnderTransition = false;
    startTimer();
    if (match::isOnline() && !canUseNewMultiplayerSystem()) {
        addTurnTimeInformation();
        clearPreviousTimerSyncList();
    }

    if (changesHands)
        startTask(rotateTransformation4OnSameDevice(previousUser, userId));
    if (!isCopy)
        BotsHelper::resetDoNotAllowToTakeBotsTurn();
    CustomPhysicsManager::inst->setAllPiecesSnippingtoFalse();
}

/// A player who has rejoined is back once the turn comes round; until then the partner stands in.
void GameManager::updateConnectionStates(int previousUser, int userId) {
    // For a player who drops out and returns, the seat is first marked as played by the partner.
    // When that turn passes on with the game running again, it becomes waiting, and at its next
    // turn connected. Nobody takes a seat back in the middle of a turn.
    UsersInfo& next = match::seat(userId);
    if (next.connectionState == CONNECTION_JOINED_BUT_WAITING_FOR_TURN)
        next.connectionState = CONNECTION_STATE_CONNECTED;
    if (next.connectionState != CONNECTION_STATE_CONNECTED) {
        next.connectionState = CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN;
        if (userId == rules::partnerOf(match::ownSeat())) {
            activateBlackStripMsg(Strip::PlayForPartner);
            fourceEnableManualPlaying = true;
        }
    }

    UsersInfo& previous = match::seat(previousUser);
    // A seat that plays again has not finished its turn, so its partner keeps it.
    if (previousUser != userId && previous.isGameRunningFine &&
        previous.connectionState == CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN)
        previous.connectionState = CONNECTION_JOINED_BUT_WAITING_FOR_TURN;
}

/// Puts the striker of the seat on turn, and no other, on its baseline.
void GameManager::offerStriker() {
    // The partner is playing this device's seat. The drag is locked here, and the notice appears
    // only if it was not locked already.
    const bool isPlayedForMe = whichUserIdHasTurn == match::ownSeat() &&
                               match::me().connectionState == CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN;
    if (isPlayedForMe && isItDeviceTurnToPlayManually()) {
        disableMyStrikerDrag = true;
        activateBlackStripMsg(Strip::TurnPlayedForYou);
    }

    // All strikers are put away first, since the last turn may have used another one.
    disableAllStrikers();
    hideAllStrikers();
    setStrikerPosition(defaultPos);
    strikerObject->setActive(true);
    strikerRigidBody->isEnable = true;
    changeStrikerPosition->setDefaultPosition();
}

// Tells whether a person at this device shoots now. A locked drag overrules everything, and this
// device's own seat does not count while a bot holds it.
bool GameManager::isItDeviceTurnToPlayManually() const {
    if (disableMyStrikerDrag)
        return false;
    return fourceEnableManualPlaying || isOnSameDevice(match::mode()) ||
           (whichUserIdHasTurn == match::ownSeat() && !isCurrentTurnIsOfAI());
}

// Differs from `isItDeviceTurnToPlayManually` in two ways: a bot in this device's own seat still
// counts, and sharing a device does not by itself make the other seats count.
bool GameManager::amICurrentOwner() const {
    return !disableMyStrikerDrag && (fourceEnableManualPlaying || whichUserIdHasTurn == match::ownSeat());
}

bool GameManager::isCurrentTurnIsOfAI() const {
    return match::seat(whichUserIdHasTurn).isBot;
}

} // namespace game
