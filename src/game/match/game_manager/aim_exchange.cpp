/*
 * Carries the striker's place and aim from the player on turn to the other devices. The sending
 * methods pass on a position or a stretch; the receiving ones check it, store it as a target and
 * raise syncStrikerPosition or syncStrikerStretch. On a watcher's device syncingGameForOnline then
 * moves a step nearer on each call, until the target is reached and the flag falls.
 */
#include "game/core/peer_record.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/striker.h"

#include <algorithm>

// The player on turn reports the striker's place and aim about ten times a second; watchers glide between reports.

namespace game {

void GameManager::shareStrikerSetDown(Vec3 boardPosition) {
    SendReliableData(SEND_SYNC_STRIKER_POSITION_IF_OVERLAP, {boardPosition}, Receivers::Others);
}
namespace {

float stepTowards(float current, float target, float step) {
    // From 10 towards 25 by 2 gives 12, but towards 11 gives exactly 11: it never overshoots. The
    // step must not be negative, or the clamp's bounds would cross.
    return std::clamp(target, current - step, current + step);
}

} // namespace

void GameManager::setStrikerPositionOnClient(Vec3 pos, bool considerTime) {
    if (!isDisconnected)
        platform::rooms().call("strikerPosRPC", {pos, considerTime}, Receivers::Others);
}

void GameManager::strikerPosRPC(Vec3 pos, bool considerTime) {
    if (!canPlaceStrikerForPeer(pos))
        return;
    if (!considerTime) {
        setStrikerPosition(pos);
        return;
    }
    syncStrikerPosition = true;
    targetStrikerPosition = pos;
    // The full distance is kept so that the steps stay equal. A distance of 0.5 at an update rate
    // of 10 moves 0.05 a call, whereas measuring anew each time would slow the glide down.
    m_Distance = glm::distance(getStrikerPosition(), pos);
}

void GameManager::syncStrikerPositionIfOverlap(const RoomValues& content) {
    const Vec3* pos = platform::valueAt<Vec3>(content, 0);
    if (!pos || !canPlaceStrikerForPeer(*pos))
        return;
    setStrikerPosition(*pos);
    // Ends a glide under way, which would otherwise pull the striker back to an older target.
    syncStrikerPosition = false;
}

/// A report that comes while this device still shows the previous shot would move that shot's striker.
bool GameManager::canPlaceStrikerForPeer(Vec3 pos) const {
    return isReadyToShootStriker && isPlausiblePosition(pos);
}

void GameManager::setStrikerStretchDetailsOnClient(float angle, float dist, bool considerTime, bool released) {
    if (isDisconnected || !isReadyToShootStriker)
        return;
    const Bytes data = StrikerStretchPayload::write({angle, dist, considerTime, released});
    // Both routes carry the same bytes; the older one adds a checksum of them.
    if (canUseNewMultiplayerSystem())
        multiplyer->SendReliableData(SEND_DATA_NEW_MULTIPLEYR_NON_UNIQUE, "strikerStretchRPC", {data},
                                     Receivers::Others);
    else
        SendReliableData(SEND_STRIKER_STRETCH_RPC, {data, ComputeChecksum(data)}, Receivers::Others);
}

Task GameManager::strikerStretch(int syncCounter, Bytes data) {
    // The wait may be long, so strikerStretchRPC tests afterwards whether the striker is still
    // ready.
    co_await waitForTurn(syncCounter);
    strikerStretchRPC(data);
}

void GameManager::strikerStretchRPC(const Bytes& data) {
    const std::optional<StrikerStretchPayload> aim =
        isReadyToShootStriker ? StrikerStretchPayload::read(data) : std::nullopt;
    if (!aim)
        return;
    // Without considerTime the current values jump to the target. The flag is still raised below,
    // so that followAim draws the pull once.
    if (!aim->considerTime) {
        stretchSyncAngle = aim->angle;
        stretchSyncDistance = aim->distance;
    }
    finalStretchSyncAngle = aim->angle;
    finalStretchSyncDistance = aim->distance;
    syncStrikerStretch = true;
    if (aim->released)
        striker->releasedTheDrag(true);
}

void GameManager::syncingGameForOnline() {
    // The owner of the turn moves the striker directly and must not be steered by reports.
    if (!match::isOnline() || !isReadyToShootStriker || state != TURN_TO_SHOOT || amICurrentOwner())
        return;
    if (syncStrikerPosition)
        followStrikerPosition();
    if (syncStrikerStretch)
        followAim();
}

void GameManager::followStrikerPosition() {
    constexpr float closeEnough = 0.00001f;
    const Vec3 current = getStrikerPosition();
    const Vec3 next = moveTowards(current, targetStrikerPosition, m_Distance / platform::Rooms::objectUpdateRate);
    externalSoundPlay(glm::distance(current, next));
    setStrikerPosition(next);
    syncStrikerPosition = glm::distance(next, targetStrikerPosition) >= closeEnough;
}

void GameManager::followAim() {
    constexpr float distancePerFrame = 0.03f;
    constexpr float leastDegreesPerFrame = 2;
    constexpr float framesToCloseAngle = 10;

    // A gap of 50 degrees turns by 5, one of 10 by the minimum of 2. Without the minimum the steps
    // would shrink and the target would never quite be met.
    const float turn =
        std::max(std::abs(finalStretchSyncAngle - stretchSyncAngle) / framesToCloseAngle, leastDegreesPerFrame);
    stretchSyncAngle = stepTowards(stretchSyncAngle, finalStretchSyncAngle, turn);
    stretchSyncDistance = stepTowards(stretchSyncDistance, finalStretchSyncDistance, distancePerFrame);

    const float radians = stretchSyncAngle * degreesToRadians;
    const Vec3 spot = getStrikerPosition();
    // The angle lies in the board's plane: 0 degrees points along x, 90 along z.
    striker->pressedAndDragged(spot, spot + stretchSyncDistance * Vec3(std::cos(radians), 0, std::sin(radians)));
    // Exact comparison works here because stepTowards returns the target itself on its last step.
    syncStrikerStretch = stretchSyncAngle != finalStretchSyncAngle || stretchSyncDistance != finalStretchSyncDistance;
}

} // namespace game
