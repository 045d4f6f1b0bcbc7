// A shot's way between the scene and its record.
#include "game/physics/turn_simulation_data.h"

#include "game/core/debug.h"
#include "game/physics/board_copy.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/records/shot_record.h"
#include "game/physics/shot_camera.h"

namespace game {
namespace {

// Ids are narrowed to one byte each, so they must lie within 0 to 255; 256 would arrive as 0. The
// chain keeps the order of `listOfBodyToShift`.
ShotRecord::CameraFollow currentCameraFollow() {
    ShotRecord::CameraFollow follow{static_cast<std::uint8_t>(ShotCamera::cameraMovementTargetPieceIndex),
                                    ShotCamera::cameraFollowVelocity};
    for (const Ref<CustomRigidbody>& body : ShotCamera::instance->listOfBodyToShift)
        follow.chain.push_back(static_cast<std::uint8_t>(body->idSimulated));
    return follow;
}

// The reverse of `currentCameraFollow`. An id that matches no piece on this board is left out of
// the chain, while the target's id is kept even then, because `checkAndStartCameraSimulation`
// looks it up again.
void adoptCameraFollow(const ShotRecord::CameraFollow& follow) {
    const CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    ShotCamera::startCameraMovementStatus = true;
    ShotCamera::cameraMovementTargetPieceIndex = follow.targetId;
    ShotCamera::cameraFollowVelocity = follow.velocity;
    if (const auto target = physics.findPiece(follow.targetId))
        target->isCameraMovementTargetPiece = true;

    auto& chain = ShotCamera::instance->listOfBodyToShift;
    chain.clear();
    for (const int id : follow.chain)
        if (const auto body = physics.findPiece(id))
            chain.push_back(body);
}

// Gives nothing if either decompressing or parsing fails. `isReadable` and `deserilize` both go
// through here, so they accept the same data.
std::optional<ShotRecord> readShot(std::span<const std::uint8_t> data) {
    const auto bytes = CustomPhysicsManager::Decompress(data);
    return bytes ? ShotRecord::read(*bytes, CustomPhysicsManager::inst->board()) : std::nullopt;
}

} // namespace

void TurnSimationData::reset() {
    clear();
    ShotCamera::startCameraMovementStatus = false;
    CustomPhysicsManager::inst->timeSimulation = 0.0f;
}

std::vector<std::uint8_t> TurnSimationData::serilize(Vec3 force, Vec3 strikerPosition) const {
    ShotRecord record{.events = events(), .force = force, .strikerPosition = strikerPosition};
    // The camera part is left out when no follow has started, and its absence tells the receiver
    // to start none.
    if (ShotCamera::startCameraMovementStatus)
        record.cameraFollow = currentCameraFollow();
    return CustomPhysicsManager::Compress(record.write());
}

bool TurnSimationData::isReadable(std::span<const std::uint8_t> data) {
    return readShot(data).has_value();
}

bool TurnSimationData::deserilize(std::span<const std::uint8_t> data) {
    // Lifted before the data is read, so that the early return for a damaged record cannot leave
    // the physics waiting.
    CustomPhysicsManager::inst->pauseUntilDeserialize = false;
    const auto record = readShot(data);
    if (!record) {
        Debug::LogWarning("Dropped a damaged shot record of {} bytes", data.size());
        return false;
    }

    // Must come first: it clears the camera flag that `adoptCameraFollow` sets and the events that
    // `receive` fills in.
    reset();
    if (record->cameraFollow)
        adoptCameraFollow(*record->cameraFollow);
    receive(record->events);
    BoardCopy::instance->lastFourcesSentNew = record->force;
    BoardCopy::instance->lastPosSentNew = record->strikerPosition;
    return true;
}

void TurnSimationData::checkAndStartCameraSimulation(CustomRigidbody& striker) {
    if (!ShotCamera::startCameraMovementStatus)
        return;
    ShotCamera& camera = *ShotCamera::instance;
    // The piece is looked up by id only now, and handed to the camera before the movement starts.
    camera.gotiToShift = CustomPhysicsManager::inst->findPiece(ShotCamera::cameraMovementTargetPieceIndex);
    camera.startCameraMovement(striker);
}

} // namespace game
