/*
 * The shooter packs force and position into lastDataSentNew, which is kept so that the same bytes
 * can be sent again on request. The older layer sends them with a checksum and repairs damage or
 * loss by asking again; the newer one sends them with the deciding-shot flag and holds them until
 * the sync counter matches. Both ways meet in shootCalledActual, which queues until this device is
 * ready, unpacks the record and switches the physics to playback.
 */
#include "game/core/debug.h"
#include "game/core/util.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

// The shooter's device simulates a shot to rest and sends the record; every other device replays it.

namespace game {

std::int64_t MatchOnlineTurns::ComputeChecksum(std::span<const std::uint8_t> bytes) {
    return Util::ComputeChecksum(bytes);
}

void GameManager::shootCalled(Vec3 fource, Vec3 position) {
    beginShot();
    if (match::isOnline())
        sendShot(fource, position);
}

// Shared by the shooter and the replay. Clearing isReadyToShootStriker also holds back further
// shots waiting in shootCalledActual until the next turn.
void GameManager::beginShot() {
    isReadyToShootStriker = false;
    stopTimer();
    isBlockEventsAsUnderTransition = true;
    isEveryThingStopped = false;
}

void GameManager::sendShot(Vec3 fource, Vec3 position) {
    striker->syncStrikerPosition(false);
    lastDataSentNew = CustomPhysicsManager::inst->turnSimulationData.serilize(fource, position);

    // With two players each side counts for itself: the shooter here, the other in shootCalledRPC.
    // With more seats shootCalledRPC does not count, so a separate message goes to everyone.
    if (isOnlineOneOnOne(match::mode()))
        incrSyncVars();
    else
        SendReliableData(SEND_SYNC_VAR, {}, Receivers::All);

    if (canUseNewMultiplayerSystem())
        multiplyer->SendReliableData("shootCalledRPC", {lastDataSentNew, isLastWinAndLostShot}, Receivers::Others);
    else
        SendReliableData(SEND_SHOT_DATA, lastShotWithChecksum(), Receivers::Others);
    striker->releasedTheDrag(true);
}

// The order is the one in which shootCalledRPC and its relatives take their parameters.
RoomValues GameManager::lastShotWithChecksum() const {
    return {lastDataSentNew, ComputeChecksum(lastDataSentNew)};
}

void GameManager::incrSyncVars() {
    // settleInOlderLayer reports no stop while this flag is set.
    waitForStirkerDataReceive = false;
    ++shootSyncCounter;
    ++turnSyncCounter;
}

// --- The older layer ---

void GameManager::strikeReleased(Vec3 fource, Vec3 position) {
    shootCalled(fource, position);
    setState(WAITING_FOR_STRIKE_TO_OVER);
}

void GameManager::shootCalledRPC(Bytes data, std::int64_t checksum) {
    // A device that has rejoined four seats has no board to play it on yet.
    if (is4x4Mode() && !match::me().isGameRunningFine)
        return;
    if (checksum != ComputeChecksum(data)) {
        Debug::Log("received bad data  ");
        CustomPhysicsManager::inst->pauseUntilDeserialize = true;
        // Lets dataReceivedAgain accept the repeat. The flag stays set until a replay gets its
        // turn in shootCalledActual.
        iNeedDataAgain = true;
        SendReliableData(SEND_SHOT_DATA_AGAIN, {}, Receivers::Others);
        return;
    }
    // Intact but senseless, so asking again would not help. The turn runs on to its time-out.
    if (!TurnSimationData::isReadable(data))
        return;
    startTask(shootCalledActual(std::move(data)));
    // Counted on arrival, though the replay may still have to wait for its turn.
    if (isOnlineOneOnOne(match::mode()))
        incrSyncVars();
}

void GameManager::sendDataAgain() {
    // Only the device whose turn it is holds the shot that was damaged on its way.
    if (whichUserIdHasTurn != match::ownSeat())
        return;
    Debug::Log("sending data again");
    platform::rooms().call("dataReceivedAgain", lastShotWithChecksum(), Receivers::Others);
}

void GameManager::dataReceivedAgain(Bytes data, std::int64_t checksum) {
    // The repeat goes to every other device, and those that got the shot intact must not play it
    // twice.
    if (iNeedDataAgain)
        shootCalledRPC(std::move(data), checksum);
}

void GameManager::sendShootAgain() {
    platform::rooms().call("sendShootAgainReceived", lastShotWithChecksum(), Receivers::Others);
}

void GameManager::sendShootAgainReceived(Bytes data, std::int64_t checksum) {
    // A device that has already begun the shot is no longer ready and so ignores the repeat.
    if (isReadyToShootStriker)
        shootCalledRPC(std::move(data), checksum);
}

// --- The newer layer ---

Task GameManager::waitForTurn(int syncCounter) {
    // The counter comes first, because readiness alone could still belong to an earlier turn.
    co_await until([this, syncCounter] { return multiplyer->syncCounter == syncCounter; });
    co_await until([this] { return isReadyToShootStriker; });
}

// The bytes come by value because the task outlives the call that delivered them. The deciding
// flag is set only after the wait, or it would describe the shot before.
Task GameManager::shootCalled(int syncCounter, Bytes data, bool decidesMatch) {
    co_await waitForTurn(syncCounter);
    isLastWinAndLostShot = decidesMatch;
    shootCalledWithNewMultiplayer(std::move(data));
}

void GameManager::shootCalledWithNewMultiplayer(Bytes data) {
    striker->releasedTheDrag(true);
    startTask(shootCalledActual(std::move(data)));
}

// --- The replay ---

Task GameManager::shootCalledActual(Bytes data) {
    // With four seats a slow device can fall a few shots behind.
    constexpr int mostShotsWaiting = 16;
    // A seventeenth shot is dropped while sixteen wait, which bounds the queue.
    if (shotsWaiting == mostShotsWaiting)
        co_return;
    ++shotsWaiting;
    // Outside four-seat mode a shot is also held while it is this player's own turn.
    co_await until([this] { return isReadyToShootStriker && (is4x4Mode() || whichUserIdHasTurn != match::ownSeat()); });
    --shotsWaiting;

    CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    iNeedDataAgain = false;
    // Unreadable data ends the replay before beginShot, so the timer and the state stay as they
    // were.
    if (!physics.turnSimulationData.deserilize(data))
        co_return;

    striker->releasedTheDrag(true);
    beginShot();
    setState(WAITING_FOR_STRIKE_TO_OVER);
    // The height stays this device's own; only x and z come from the shot.
    setStrikerPosition({lastPosSentNew.x, getStrikerPosition().y, lastPosSentNew.z});
    strikerRigidBody->AddForce(lastFourcesSentNew);
    physics.timeSimulation = 0;
    physics.turnSimulationData.checkAndStartCameraSimulation(*strikerRigidBody);
    CustomPhysicsManager::simulatedState = CustomPhysicsManager::RECORDED_PLAY_STATE;
}

} // namespace game
