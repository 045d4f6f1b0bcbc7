// A shot's way between the scene and its record.
#include "game/physics/turn_simulation_data.h"

#include "game/core/debug.h"
#include "game/match/camera_movement.h"
#include "game/match/game_manager.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/records/shot_record.h"

namespace game {
namespace {

ShotRecord::CameraFollow currentCameraFollow() {
    ShotRecord::CameraFollow follow{static_cast<std::uint8_t>(CameraMovement::cameraMovementTargetPieceIndex),
                                    CameraMovement::cameraFollowVelocity};
    for (const Ref<CustomRigidbody>& body : CameraMovement::inst->listOfBodyToShift)
        follow.chain.push_back(static_cast<std::uint8_t>(body->idSimulated));
    return follow;
}

void adoptCameraFollow(const ShotRecord::CameraFollow& follow) {
    const CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    CameraMovement::startCameraMovementStatus = true;
    CameraMovement::cameraMovementTargetPieceIndex = follow.targetId;
    CameraMovement::cameraFollowVelocity = follow.velocity;
    if (const auto target = physics.findPiece(follow.targetId))
        target->isCameraMovementTargetPiece = true;

    auto& chain = CameraMovement::inst->listOfBodyToShift;
    chain.clear();
    for (const int id : follow.chain)
        if (const auto body = physics.findPiece(id))
            chain.push_back(body);
}

std::optional<ShotRecord> readShot(std::span<const std::uint8_t> data) {
    const auto bytes = CustomPhysicsManager::Decompress(data);
    return bytes ? ShotRecord::read(*bytes, CustomPhysicsManager::inst->board()) : std::nullopt;
}

} // namespace

void TurnSimationData::reset() {
    clear();
    CameraMovement::startCameraMovementStatus = false;
    CustomPhysicsManager::inst->timeSimulation = 0.0f;
}

std::vector<std::uint8_t> TurnSimationData::serilize(Vec3 force, Vec3 strikerPosition) const {
    ShotRecord record{.events = events(), .force = force, .strikerPosition = strikerPosition};
    if (CameraMovement::startCameraMovementStatus)
        record.cameraFollow = currentCameraFollow();
    return CustomPhysicsManager::Compress(record.write());
}

bool TurnSimationData::isReadable(std::span<const std::uint8_t> data) {
    return readShot(data).has_value();
}

bool TurnSimationData::deserilize(std::span<const std::uint8_t> data) {
    CustomPhysicsManager::inst->pauseUntilDeserialize = false;
    const auto record = readShot(data);
    if (!record) {
        Debug::LogWarning("Dropped a damaged shot record of {} bytes", data.size());
        return false;
    }

    reset();
    if (record->cameraFollow)
        adoptCameraFollow(*record->cameraFollow);
    receive(record->events);
    GameManager::inst->lastFourcesSentNew = record->force;
    GameManager::inst->lastPosSentNew = record->strikerPosition;
    return true;
}

void TurnSimationData::checkAndStartCameraSimulation(CustomRigidbody& striker) {
    if (!CameraMovement::startCameraMovementStatus)
        return;
    CameraMovement& camera = *CameraMovement::inst;
    camera.gotiToShift = CustomPhysicsManager::inst->findPiece(CameraMovement::cameraMovementTargetPieceIndex);
    camera.startCameraMovement(striker);
}

} // namespace game
