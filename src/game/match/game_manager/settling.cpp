/*
 * Settling runs as one task: it waits out a challenge power-up still in the hand, shows a foul,
 * and then takes one of three ways to TURN_TO_SHOOT. Offline it goes there directly, in the newer
 * layer it waits for a named event from everyone, and in the older layer it counts stop reports.
 * Those reports arrive through allStop into allTurnStopInfo, are counted by turn counter, and are
 * asked for again while too few have come. The task clears its own handle at its end, and
 * stopSettling is the way to end it early.
 */
#include "game/core/debug.h"
#include "game/match/challenge_levels.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/room_popups.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"

#include <algorithm>

// From the last disc's stop to the next turn. Online, no device moves on while another still replays the shot.

namespace game {

Task GameManager::callEverythingStoped() {
    if (match::isChallenge()) {
        while (ChallengePowerUps::isHandCarrying)
            co_await endOfFrame();
        if (hasChallengeTimedOut())
            userLostTheGame(false);
    }

    // Taken before the foul sign, so the second that the sign stays up counts towards
    // patienceOnDecidingShot. After a foul on the deciding shot about 3 of the 4 seconds are left.
    const float allStopTimer = frameTime().now;
    if (isFaul)
        co_await showFoul();

    if (!match::isOnline()) {
        callNecessoryMethods();
        setState(TURN_TO_SHOOT);
    } else if (canUseNewMultiplayerSystem()) {
        co_await settleInNewerLayer();
    } else {
        co_await settleInOlderLayer(allStopTimer);
    }

    if (match::isRotatingBoard())
        co_await EventBoard::board->rotateRockets();
    callEverythingStopedEnumarator = nullptr;
}

Task GameManager::showFoul() {
    constexpr float signSeconds = 1;
    if (BotsHelper::isItBotsGame() && match::seat(whichUserIdHasTurn).isBotNew)
        botsHelper1->sendChatMessageAfterFoul(whichUserIdHasTurn);
    faulUI->setActive(true);
    co_await seconds(signSeconds);
    disableFaulUI();
}

void GameManager::disableFaulUI() {
    faulUI->setActive(false);
}

void GameManager::callNecessoryMethods() {
    clarFaul();
    disableAllStrikers();
}

// The state test keeps TURN_TO_SHOOT from being entered a second time, and a disconnected player
// is not moved on at all.
void GameManager::AfterStopRPC() {
    if (match::me().connectionState != ConnectionState::CONNECTION_STATE_DISCONNECTED && state != TURN_TO_SHOOT)
        setState(TURN_TO_SHOOT);
}

void GameManager::fourceStopEverythingEnumarator() {
    // A lone player among bots has nobody to get the board from.
    if (BotsHelper::isItBotsGame() && BotsHelper::getTotalRealUsersCount() == 1)
        return;
    stopSettling();
    PieceTransitionEnumerator.stopAndClear();
}

void GameManager::stopSettling() {
    // A task stopped during its second in showFoul never reaches the line that hides the sign, so
    // it is hidden here.
    disableFaulUI();
    callEverythingStopedEnumarator.stopAndClear();
}

// --- The newer layer ---

Task GameManager::settleInNewerLayer() {
    stopTimer();
    co_await announceAndAwaitEveryone("allStopped");
    callNecessoryMethods();
    AfterStopRPC();
    // announceAndAwaitEveryone can open the wait notice but never closes it.
    RoomPopups::popups->DisablePleaseWait(false);
    // Last on purpose: waitForTurn holds an incoming shot back until the sync counter matches, so
    // the turn must be settled here first.
    multiplyer->updateSyncCounter();
}

Task GameManager::announceAndAwaitEveryone(std::string eventName) {
    constexpr float patience = 2;
    const float timeHold = frameTime().now;
    multiplyer->SendReliableData(eventName, {}, Receivers::All);

    // There is no time limit: the loop ends only when everyone's event is in. toldToWait keeps the
    // notice to one per wait, and none appears once the match is decided.
    for (bool toldToWait = false; !multiplyer->isAllUserEventsCame(eventName, match::ownSeat()); co_await nextFrame()) {
        if (!toldToWait && !isWinLoseOccured && frameTime().now - timeHold > patience) {
            toldToWait = true;
            RoomPopups::popups->EnablePleaseWait();
        }
        if (multiplyer->isTimerForGameOver())
            declearTimeRelatedWinAndLost();
    }
}

// --- The older layer ---

Task GameManager::settleInOlderLayer(float allStopTimer) {
    constexpr float askInterval = 1;
    constexpr float patienceOnDecidingShot = 4;
    const bool oneOnOne = isOnlineOneOnOne(match::mode());
    // With two players both devices count shots for themselves; with more seats the turn counter
    // is the shared number. Reports match only if every device uses the same kind.
    const int myTurnSyncCounter = oneOnOne ? shootSyncCounter : turnSyncCounter;

    co_await until([this] { return !waitForStirkerDataReceive; });
    reportStop(myTurnSyncCounter);
    callNecessoryMethods();

    // The other seat is 1 minus the own one only with two seats, so oneOnOne is tested first. For
    // seat 3 of four the index would be -2.
    const bool opponentIsGone = oneOnOne && !match::seat(1 - match::ownSeat()).isGameRunningFine;
    // The hold starts one interval in the past, so the first request goes out almost at once
    // instead of after a second.
    for (float timeHold = frameTime().now - askInterval; getStopCount(myTurnSyncCounter) < getMinimumPlayersToSync();
         co_await nextFrame()) {
        // Only the deciding shot may go on without enough reports: at once if the opponent is
        // gone, else after 4 seconds. Any other shot keeps waiting and asking.
        if (isLastWinAndLostShot && (opponentIsGone || frameTime().now - allStopTimer > patienceOnDecidingShot))
            break;
        if (frameTime().now - timeHold > askInterval && !isDisconnected) {
            timeHold = frameTime().now;
            askForStops(myTurnSyncCounter);
        }
    }
    AfterStopRPC();
}

// Sent to all, this device included, so its own stop is counted through allStop like the others.
void GameManager::reportStop(int counter) {
    platform::rooms().call("allStop", {static_cast<std::uint8_t>(match::ownSeat()), counter}, Receivers::All);
}

void GameManager::askForStops(int counter) {
    if (!isStopInfoPresent(match::ownSeat(), counter))
        reportStop(counter);
    Debug::Log("request again : {}", counter);
    // The shot counter travels along so that the receiver can tell whether it missed the shot
    // itself.
    platform::rooms().call("stopRequestAgain", {counter, shootSyncCounter}, Receivers::Others);
}

void GameManager::allStop(Sender sender, std::uint8_t userId, int counter) {
    if (speaksFor(sender, userId) && isPlausibleCounter(counter))
        allTurnStopInfo.insert({counter, userId});
}

void GameManager::stopRequestAgain(int turnSyncCounterPassed, int shootSyncCounterPassed) {
    const bool hasStopped = isStopInfoPresent(match::ownSeat(), turnSyncCounterPassed);
    if (!isOnlineOneOnOne(match::mode())) {
        // A device whose turn counter is at or past the one asked about need not have the report
        // stored. At turn 7, asked about turn 6, it answers.
        if (hasStopped || turnSyncCounter >= turnSyncCounterPassed)
            reportStop(turnSyncCounterPassed);
    } else if (isReadyToShootStriker && shootSyncCounter < shootSyncCounterPassed) {
        // After a rejoin, the two first agree which turn the missed shot belongs to.
        if (match::me().isGameRunningFine)
            platform::rooms().call("sendShootAgain", {}, Receivers::All);
    } else if (hasStopped || isReadyToShootStriker || shootSyncCounter > turnSyncCounterPassed) {
        // Both count shots here. A device that has been sent the board may be past one that it never reported.
        reportStop(turnSyncCounterPassed);
    }
}

int GameManager::getStopCount(int counter) const {
    return static_cast<int>(std::ranges::count(allTurnStopInfo, counter, &StopInformation::turnSyncCounter));
}

// The number of reports that lets the turn go on, not the number of players: two are enough for
// four people. Among bots it sinks with the people connected, so one person left needs only their
// own report.
int GameManager::getMinimumPlayersToSync() {
    constexpr int quorum = 2;
    if (!BotsHelper::isItBotsGame())
        return quorum;
    if (isOnlineOneOnOne(match::mode()))
        return 1;
    return std::min({totalUsersOnline(), getTotalRealConnectedUsersCount(), quorum});
}

} // namespace game
