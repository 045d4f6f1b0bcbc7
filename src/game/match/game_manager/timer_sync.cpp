/*
 * Every time left is sent with the room time at which it held, and leftOf takes off what has
 * passed since. In the older layer a request is checked, stored in syncTimerList and applied at
 * once if its turn is running here; one that is ahead waits for clearPreviousTimerSyncList. In the
 * newer layer shareTimeInNewerLayer starts one task that sends and, if there is a seat to follow,
 * another that adopts. Both of these wait until the room clock is known.
 */
#include "game/core/debug.h"
#include "game/core/match_seats.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/turn_simulation_data.h"

#include <algorithm>
#include <cmath>

// Keeps the devices' turn timers together on the room's clock. In the older layer one device announces each turn in a
// turn request; in the newer one both send their time left, and the watcher adopts the player's.

namespace game {
namespace {

/// What is left now of `seconds` that began at `since`.
float leftOf(float seconds, double since) {
    // With 10 seconds left at room time 100.0, a read at 100.4 gives 9.6. A message that is late
    // enough gives a negative result, which callers must expect.
    return static_cast<float>(seconds - (platform::rooms().time() - since));
}

} // namespace

bool MatchOnlineTurns::isPhotonTimerNotValid() {
    // isnormal is false for zero, infinity and NaN, so a clock that reads exactly 0 counts as not
    // known yet.
    return !std::isnormal(platform::rooms().time());
}

Wait GameManager::untilRoomTimeIsKnown() {
    return until([] { return !isPhotonTimerNotValid(); });
}

// --- The older layer ---

int GameManager::getUserIdForSyncingTimer() const {
    // The player whose turn it is speaks if present, else the first running seat in list order.
    // Devices that agree on who is running thus pick the same speaker without asking each other.
    if (match::seat(whichUserIdHasTurn).isGameRunningFine)
        return whichUserIdHasTurn;
    const auto& seats = MatchSeats::current().usersInfo;
    const auto running = std::ranges::find_if(seats, &UsersInfo::isGameRunningFine);
    return running == seats.end() ? noSeat : running->userId;
}

void GameManager::addTurnTimeInformation() {
    if (getUserIdForSyncingTimer() != match::ownSeat())
        return;
    // Stored before it is sent, so that resendAddTurnRequestRPC can find it again.
    syncTimerList.push_back({whichUserIdHasTurn, onlyTurnSyncCounter, platform::rooms().time(), time,
                             TurnSimationData::serilizePiecePositions()});
    sendTurnRequestRPC(syncTimerList.back());
}

void GameManager::sendTurnRequestRPC(const SyncTimerRequest& request) {
    const Bytes data = TurnRequestPayload::write(request);
    SendReliableData(SEND_TURN_REQUEST_RPC, {data, ComputeChecksum(data)}, Receivers::Others);
}

void GameManager::resendAddTurnRequestRPC(int turnNumber) {
    // A device that lacks the turn stays silent. Several may hold it and answer; the receiver
    // drops the repeats by their turn number.
    if (const SyncTimerRequest* request = getTurnRequestPresent(turnNumber)) {
        Debug::Log("Resending sendTurnRequestRPC...");
        sendTurnRequestRPC(*request);
    }
}

void GameManager::addTurnRequestRPC(const Bytes& data, std::int64_t checksum) {
    if (checksum != ComputeChecksum(data)) {
        // Damaged bytes cannot be trusted to name their turn, so the request uses this device's
        // own counter.
        platform::rooms().call("resendAddTurnRequestRPC", {onlyTurnSyncCounter}, Receivers::Others);
        return;
    }
    const std::optional<SyncTimerRequest> request = TurnRequestPayload::read(data);
    // The empty case comes first because the other tests look inside the request. A turn already
    // in the list is not applied twice.
    if (!request || !match::isSeat(request->whichUserIdHasTurn) || !isPlausibleCounter(request->onlyTurnSyncCounter) ||
        getTurnRequestPresent(request->onlyTurnSyncCounter))
        return;
    syncTimerList.push_back(*request);
    // A request for turn 8 that arrives during turn 7 stays in the list until the hand-over.
    if (!isReadyToShootStriker || request->onlyTurnSyncCounter != onlyTurnSyncCounter)
        return;

    if (request->whichUserIdHasTurn != whichUserIdHasTurn) {
        // This device gave the turn to the wrong seat.
        disableAsUnderDeserilization = true;
        setDefaultTurnVariables(request->whichUserIdHasTurn);
        callSetTurnImpl(request->whichUserIdHasTurn);
        state = TURN_TO_SHOOT;
        disableAsUnderDeserilization = false;
    }
    startTask(syncTimerNewImp(request->networkTime, request->strikerTime));
}

// The pointer leads into syncTimerList, so use it before the list changes.
const SyncTimerRequest* GameManager::getTurnRequestPresent(int turnNumber) const {
    const auto found = std::ranges::find(syncTimerList, turnNumber, &SyncTimerRequest::onlyTurnSyncCounter);
    return found == syncTimerList.end() ? nullptr : &*found;
}

/// Applies the request for the turn that has just begun, if it came ahead of the hand-over.
void GameManager::clearPreviousTimerSyncList() {
    const auto request = std::ranges::find_if(syncTimerList, [this](const SyncTimerRequest& each) {
        // The seat must match as well as the number, or a turn given to someone else would set
        // this timer.
        return each.onlyTurnSyncCounter == onlyTurnSyncCounter && each.whichUserIdHasTurn == whichUserIdHasTurn;
    });
    if (request != syncTimerList.end())
        startTask(syncTimerNewImp(request->networkTime, request->strikerTime));
}

Task GameManager::syncTimerNewImp(double networkTime, float totalTime) {
    if (!match::me().isGameRunningFine)
        co_return;
    co_await nextFrame();
    // A shot that came in the same frame as its turn has stopped the timer for good.
    if (!isReadyToShootStriker)
        co_return;
    // A negative networkTime is not taken as a clock reading, and the full time is used.
    // startTimer still gets the whole length, while syncTimer holds what is left of it.
    syncTimer = networkTime < 0 ? totalTime : leftOf(totalTime, networkTime);
    startTimer(totalTime);
}

void GameManager::syncTimerNewImpTwoPlayers(float myTime, double currentNetworkTime, float totalTime) {
    constexpr float shortestTime = 0.001f;
    if (canUseNewMultiplayerSystem() || !match::me().isGameRunningFine)
        return;
    // Three seconds reported five seconds ago would give -2; the floor keeps the timer just above
    // zero.
    syncTimer = std::max(shortestTime, leftOf(myTime, currentNetworkTime));
    Debug::Log("syncTimerNewImpTwoPlayers : {}", syncTimer);
    startTimer(totalTime);
}

// --- The newer layer ---

void GameManager::shareTimeInNewerLayer() {
    // Read once, so both tasks stay with this turn even if the counter moves while they wait.
    const int counter = multiplyer->syncCounter;
    if (const int source = seatToTakeTimeFrom(); source != noSeat)
        multiplyer->StartCustomCoroutines(newSyncTimerNewMultiplyer(source, counter), "adoptSyncTime");
    multiplyer->StartCustomCoroutines(sendSyncTimerDetails(counter), "sendSyncTime");
}

/// Whoever began the turn first, or else its player if present.
int GameManager::seatToTakeTimeFrom() const {
    const int opponent = 1 - match::ownSeat();
    // The own timer stands when the opponent's seat is played by a bot.
    if (match::seat(opponent).isBotNew)
        return noSeat;
    if (multiplyer->isUserEventsCame("syncTimer", opponent))
        return opponent;
    // With the player of this turn away, the other seat's time counts, which may be this device's
    // own.
    if (!MultiplyerHandling::isConnected(whichUserIdHasTurn))
        return 1 - whichUserIdHasTurn;
    return whichUserIdHasTurn == opponent ? opponent : noSeat;
}

Task GameManager::sendSyncTimerDetails(int syncCounter) {
    // The receiver takes off the time since sending, so a report stamped before the clock is known
    // would be useless.
    co_await untilRoomTimeIsKnown();
    multiplyer->SendReliableData(SEND_DATA_NEW_MULTIPLEYR, "syncTimer", {platform::rooms().time(), time},
                                 Receivers::All, syncCounter, false);
}

Task GameManager::newSyncTimerNewMultiplyer(int userId, int syncCounter) {
    // Waits for all reports and not only the chosen one. If that one is missing or unreadable, the
    // timer stays as it is.
    co_await untilEveryoneHasSent("syncTimer", syncCounter);
    co_await untilRoomTimeIsKnown();
    if (const auto left = timeLeftReportedBy(userId, "syncTimer", syncCounter))
        time = *left;
}

std::optional<float> GameManager::timeLeftReportedBy(int userId, std::string_view eventName, int syncCounter) const {
    const RoomValues* content = multiplyer->getEventDataFromOnline(eventName, userId, syncCounter);
    const auto report = content ? platform::unpack<double, float>(*content) : std::nullopt;
    if (!report)
        return std::nullopt;
    const auto [sentAt, secondsLeft] = *report;
    const float left = leftOf(secondsLeft, sentAt);
    // The numbers come from another device, and a NaN or infinite one must not reach the timer.
    return std::isfinite(left) ? std::optional(left) : std::nullopt;
}

} // namespace game
