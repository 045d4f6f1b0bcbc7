/*
 * Plays the slow-motion chase of a deciding shot. The check before a shot asks the physics for the
 * deciding piece, traces the collisions that lead to it and starts the chase; onLateFrame then
 * steers the camera until completeEffect puts back the clock, the camera and the board.
 * hasEffectStarted gates the last two. The clock is the static CustomRigidbody::deltaTime, shared
 * by all discs, so a started chase has to be completed for play to return to normal speed.
 */
#include "game/match/camera_movement.h"

#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/ai/carrom_ai.h"
#include "game/core/match_choices.h"
#include "game/core/match_seats.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"

#include <algorithm>

namespace game {
namespace {

// Seconds of disc time for each physics step: an eighth of the normal speed at first, and a third in the end.
constexpr float startSlowMoSpeed = 0.00049999997f;
constexpr float endSlowMoSpeed = 0.0013333332f;

// Pitch in degrees, then distance and height. onLateFrame eases them towards the scene's final
// values, by default from 40 to 19.35, from 0.8 to 0.5 and from 0.5 to 0.16.
constexpr float startPitch = 40;
constexpr float startDistance = 0.8f;
constexpr float startHeight = 0.5f;

} // namespace

SCENE_COMPONENT(CameraMovement);

void CameraMovement::describe(Fields& fields) {
    SCENE_FIELDS(movingCamera, mainCamera, intialRotationOfCamera, finalDistanceFromCamera, finalYPosOfCamera,
                 finalRotationOfCamera);
}

void CameraMovement::onCreate() {
    inst = this;
    MatchDoor<ShotCamera>::open(*this, *this);
    // The clock is static and outlives this component, so a new one sets it back to normal speed.
    CustomRigidbody::deltaTime = CustomRigidbody::FIXED_DELTA_TIME;
}

void CameraMovement::setInitialCameraPos() {
    initialPositionOfCamera = movingCamera->node().position();
}

bool CameraMovement::canPlayCameraMovement() {
    // Sharing a device is not enough to rule the chase out; cameraRotate must be set as well.
    const bool playersFaceEachOther =
        match::mode() == MatchMode::TWO_PLAYER_WITH_SAME_DEVICE && GameManager::inst->cameraRotate;
    return !match::isEventChallenge() && !match::isTutorial() && !playersFaceEachOther;
}

void CameraMovement::CheckWinLostNStartCameraMovement(CustomRigidbody& body) {
    CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    // Dropped before the early return, so that the last turn's data goes even when no chase may
    // play.
    physics.turnSimulationData.reset();
    if (!canPlayCameraMovement())
        return;

    // Null means that the shot decides nothing, and no chase starts.
    const Ref<CustomRigidbody> decidingPiece = physics.checkWinLoseOccured();
    startCameraMovementStatus = bool(decidingPiece);
    if (!decidingPiece)
        return;

    decidingPiece->isCameraMovementTargetPiece = true;
    cameraMovementTargetPieceIndex = decidingPiece->idSimulated;
    cameraFollowVelocity = body.velocity;
    traceChain(*decidingPiece);
    startCameraMovement(body);
}

// Walks the sourceCollider links back from the deciding piece. If B was set off by A, and A by the
// striker, the list becomes B, A. The walk ends at the striker, at a missing link, or at a piece
// already listed, without which two pieces that name each other would loop forever.
void CameraMovement::traceChain(CustomRigidbody& decidingPiece) {
    gotiToShift = decidingPiece;
    listOfBodyToShift.clear();
    for (Ref<CustomRigidbody> link = decidingPiece;
         link && !link->isStriker && std::ranges::find(listOfBodyToShift, link) == listOfBodyToShift.end();
         link = link->sourceCollider)
        listOfBodyToShift.push_back(link);
}

void CameraMovement::startCameraMovement(CustomRigidbody& obj) {
    if (!MatchChoices::current().IsCameraMovement)
        return;
    // With the board unturned, its coordinates are the world's.
    GameManager::inst->ingameParent->setLocalRotation(noRotation);
    GameManager::inst->carromAI->Active_DeActive_ShineEffect(false, false);

    hasEffectStarted = true;
    hasCameraShiftedtoGoti = false;
    gameObjectToFollow = obj;
    fixedYPosition.reset();
    // Points against the shot, so that the camera starts behind the striker: a velocity of (0, 0,
    // 2) gives (0, 0, -1).
    velocityNormal = -normalized(obj.velocity);
    currentRotation = startPitch;
    currentDistanceXZ = startDistance;
    currentDistanceY = startHeight;
    CustomRigidbody::deltaTime = startSlowMoSpeed;
}

void CameraMovement::completeEffect() {
    // Without a running chase there is nothing to undo, and the camera and the board must stay as
    // they are.
    if (!hasEffectStarted)
        return;
    hasEffectStarted = false;
    CustomRigidbody::deltaTime = CustomRigidbody::FIXED_DELTA_TIME;
    movingCamera->node().setPosition(initialPositionOfCamera);
    movingCamera->node().setEuler(intialRotationOfCamera);
    GameManager::inst->ingameParent->setLocalEuler({0, MatchSeats::current().gameRoation, 0});
    GameManager::inst->rotateBoardBackToNormal();
}

void CameraMovement::onLateFrame() {
    if (!hasEffectStarted)
        return;
    // The frame's seconds serve as the share of the gap to close: a frame of 0.02 s takes the
    // distance from 0.8 to 0.794 on its way to 0.5.
    const float blend = frameTime().delta;
    CustomRigidbody::deltaTime = lerp(CustomRigidbody::deltaTime, endSlowMoSpeed, blend);
    // Once on the piece, the camera stays with it even after the chain comes to rest. It returns
    // to the striker only if the piece is gone.
    hasCameraShiftedtoGoti = gotiToShift && (hasCameraShiftedtoGoti || hasChainMoved());
    if (!gameObjectToFollow)
        return;

    currentDistanceY = lerp(currentDistanceY, finalYPosOfCamera, blend);
    currentRotation = lerp(currentRotation, finalRotationOfCamera.x, blend);
    const CustomRigidbody& followed = hasCameraShiftedtoGoti ? *gotiToShift : *gameObjectToFollow;
    const Vec3 place = hasCameraShiftedtoGoti ? placeBehindPiece(followed) : placeBehindStriker(followed, blend);

    const Vec3 ahead = followed.node().position() - place;
    movingCamera->node().setPosition(place);
    // Turns the angle from the x axis into a yaw from the z axis: looking along +z gives 90 - 90 =
    // 0, along +x 90 - 0 = 90.
    movingCamera->node().setEuler({currentRotation, 90 - std::atan2(ahead.z, ahead.x) * radiansToDegrees, 0});
}

bool CameraMovement::hasChainMoved() const {
    return std::ranges::any_of(listOfBodyToShift,
                               [](const Ref<CustomRigidbody>& body) { return body && body->isMoving(); });
}

// Keeps the stored direction instead of reading the striker's velocity, so a rebound does not
// swing the camera round.
Vec3 CameraMovement::placeBehindStriker(const CustomRigidbody& striker, float blend) {
    currentDistanceXZ = lerp(currentDistanceXZ, finalDistanceFromCamera, blend);
    const Vec3 behind = currentDistanceXZ * velocityNormal;
    return striker.node().position() + Vec3(behind.x, currentDistanceY, behind.z);
}

Vec3 CameraMovement::placeBehindPiece(const CustomRigidbody& piece) {
    constexpr float slowestSteeringSpeed = 0.1f; // below it the direction is only noise
    constexpr float catchUpRate = 1.5f;

    if (piece.getVelocityMagnitude() > slowestSteeringSpeed)
        velocityNormal = -normalized(piece.velocity);
    const Vec3 position = piece.node().position();
    // Taken once, in the first frame of the fall; later frames keep this height while the piece
    // sinks.
    if (piece.fallInCenter && !fixedYPosition)
        fixedYPosition = position.y + currentDistanceY;

    Vec3 target = position + finalDistanceFromCamera * velocityNormal;
    target.y = fixedYPosition.value_or(position.y + currentDistanceY);
    // Moves part of the way from where the camera is, 3 percent in a frame of 0.02 s, so that the
    // change from striker to piece is a glide and not a jump.
    return lerp(movingCamera->node().position(), target, catchUpRate * frameTime().delta);
}

} // namespace game
