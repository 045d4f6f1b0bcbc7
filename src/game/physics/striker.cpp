/*
 * Runs the striker's aim as a small state machine over frames: a press on the striker starts a
 * pull, each held frame redraws the aim, and letting go fires or gives up. The pull is kept in
 * `directionToShoot`, `distance` and `isEnableShoot`, which `pressedAndDragged` sets and the shot
 * reads, so it must run before `releasedTheDrag`. Firing pushes the rigid body, picks live or
 * recorded play, and hands the strike to `StrikerTurn`. Online, the pull and the position are also
 * sent out, limited in rate where the caller asks for it.
 */
#include "game/physics/striker.h"

#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/core/match_status.h"
#include "game/core/save_load.h"
#include "game/physics/aim_display.h"
#include "game/physics/board_pieces.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/collision_layers.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/pointer_hits.h"
#include "game/physics/shot_camera.h"
#include "game/physics/striker_turn.h"
#include "game/physics/striker_tutorial.h"

namespace game {
namespace {

constexpr float pressTolerance = 0.0324f;
constexpr float timeToSyncPosition = 0.1f;
constexpr float slidingSoundDelay = 0.1f;

/// A shot that was pre-simulated is shown by replaying its record, so that it ends as foretold.
PlayState playStateOfShot() {
    const bool recorded = MatchKind::isOnlineGame || ShotCamera::instance->chasesShots();
    return recorded ? PlayState::RECORDED_PLAY_STATE : PlayState::WORKING_PLAY_STATE;
}

/// Whether a message may go out now; if so, `lastSent` becomes now.
bool maySend(float& lastSent, bool considerTime) {
    // With a last message at 5.00 s, one at 5.06 is refused and one at 5.12 goes out. A message
    // sent without `considerTime` skips the wait but still restarts it.
    if (!MatchKind::isOnlineGame || (considerTime && frameTime().now - lastSent < timeToSyncPosition))
        return false;
    lastSent = frameTime().now;
    return true;
}

} // namespace

SCENE_COMPONENT(Striker);

void Striker::describe(Fields& fields) {
    SCENE_FIELDS(rigidBody, aim, minDistance, maxDistance, weightOfStriker, aimLength, timer);
    fields.add("minFource", MIN_FOURCE);
    fields.add("maxFource", MAX_FOURCE);
}

// Works on heading and length, so the distance from the centre and the height are kept. The shift
// is added after the turn and so is not turned itself.
Vec3 Striker::rotatePoint(Vec3 point, float angleToRotate) {
    const Vec2 turned = directionOf(headingOf(onPlane(point)) - angleToRotate) * lengthOf(onPlane(point));
    return {turned.x, point.y, turned.y + StrikerTurn::instance->boardShiftZ};
}

void Striker::onCreate() {
    inst = this;
    rigidBody->idSimulated = strikerId;
}

void Striker::onStart() {
    rigidBody->mass = weightOfStriker;
    if (Node* board = StrikerTurn::instance->boardParent().get(); node().parent() != board)
        node().setParent(board);
    rigidBody->resetRotation();
    CustomPhysicsManager::inst->addCustomBodyStriker(rigidBody);
}

void Striker::onDestroy() {
    // The manager may be gone before the striker when a scene is torn down.
    if (CustomPhysicsManager::inst)
        CustomPhysicsManager::inst->removeCustomBodyStriker(rigidBody);
}

// Asked anew each frame. If it turns false during a pull, `onFrame` returns early and `isDragging`
// stays set; the next accepted frame goes on with the pull, or ends it if the pointer is up by
// then.
bool Striker::acceptsPointer() {
    const MatchStatus& match = *MatchStatus::instance;
    const StrikerTurn& turn = *StrikerTurn::instance;
    const bool held = match.isGamePaused() || match.isBlockEventsAsUnderTransition || match.isBlockEventsForMessages;
    const bool cutOff = match.isDisconnected || !match.isOpponentConnected;
    const bool demonstrating = StrikerTutorial::guide && StrikerTutorial::guide->isUIStrikerMove;
    return !held && !cutOff && !demonstrating && !turn.disableMyStrikerDrag && !match.isWinLoseOccured &&
           turn.isItDeviceTurnToPlayManually();
}

void Striker::onFrame() {
    if (!acceptsPointer())
        return;
    ChangeStrikerPosition& slider = *ChangeStrikerPosition::instance;
    const Input& pointer = input();
    if (isDragging) {
        pointer.pointerHeld ? drag() : release();
        return;
    }
    slider.restartDragAnimLogic();
    // Tests whether the pointer is held, not whether it has just gone down, so a held pointer that
    // slides onto the striker starts a pull too. The slider's own drag comes first.
    if (pointer.pointerHeld && !pointer.pointerOnUi && !slider.isDragging && isHitStriker())
        press();
}

bool Striker::isHitStriker() const {
    return isPointerOn(*StrikerTurn::instance->boardCamera(), node(), pressTolerance);
}

// The pull is measured from the striker's position, not from where the pointer touched it, so a
// press off its centre already counts as a short pull. `distance` is zeroed so that nothing is
// left of the previous one.
void Striker::press() {
    ChangeStrikerPosition::instance->hideYellowShift(true);
    pointerPressedPosition = rigidBody->position();
    distance = 0.0f;
    isDragging = true;
    if (SaveLoad::savedGames.isFtueComplete)
        return;
    if (StrikerTutorial::guide)
        StrikerTutorial::guide->StopMoveArrow(true);
    ChangeStrikerPosition::HasDraggedOnce(true);
}

void Striker::drag() {
    const StrikerTurn& turn = *StrikerTurn::instance;
    // When the pointer misses the plane, the last aim stays as it was.
    const auto hit = pointerHit(*turn.boardCamera(), CollisionLayers::LAYER_PLANE_FOR_UI_COLLISION);
    if (!hit)
        return;
    // The striker's position is on the board, so the hit must be brought into the board's space
    // before the two are subtracted.
    const Vec3 point = turn.boardParent()->toLocal(*hit);
    pressedAndDragged(point, pointerPressedPosition);
    syncStrikerStretchDetails(pointerPressedPosition, point, true, false);
}

// Pulling from the press position to itself makes the distance 0, which disarms the shot before
// `releasedTheDrag` looks at it. The closing message ignores the rate limit, so online the end of
// the pull is not held back.
void Striker::release() {
    // A release that a popup swallowed gives the aim up: the player did not mean a shot now.
    if (!input().pointerReleased)
        pressedAndDragged(pointerPressedPosition, pointerPressedPosition);
    releasedTheDrag(false);
    syncStrikerStretchDetails(Vec3(0.0f), Vec3(0.0f), false, true);
}

// Only `distance` is capped; `directionToShoot` keeps its full length and is made a unit where it
// is used. With the default limits, a pull of 0.6 counts as 0.42, full power, while one of 0.05 is
// below 0.1, hides the aim and cannot fire.
void Striker::pressedAndDragged(Vec3 pointPresed, Vec3 pressPosition) {
    directionToShoot = onPlane(pointPresed - pressPosition);
    distance = std::min(lengthOf(directionToShoot), maxDistance);
    isEnableShoot = isMoreThenMinDistance();

    const AimDisplay::Pull pull{-unitOf(directionToShoot), distance, distance / maxDistance};
    aim->point(pull);
    const bool inTutorial = !SaveLoad::savedGames.isFtueComplete;
    if (inTutorial && StrikerTutorial::guide) {
        const Vec3 arrow = aim->arrow().localPosition();
        StrikerTutorial::guide->MoveHand(arrow, AimDisplay::arrowAngle(pull));
    }

    ChangeStrikerPosition& slider = *ChangeStrikerPosition::instance;
    if (isEnableShoot) {
        aim->show(pull, aimLength);
        slider.enableShift(false);
    } else {
        aim->hide();
        // A pull that has become too short gives the shift back, except in the tutorial.
        if (!slider.isShiftEnabled() && !inTutorial)
            slider.enableShift(true);
    }
}

void Striker::releasedTheDrag(bool fromAI) {
    ChangeStrikerPosition& slider = *ChangeStrikerPosition::instance;
    slider.hideYellowShift(false);
    isDragging = false;
    aim->hide();

    // The flag is read and cleared in one go, so a second release without a new pull cannot fire
    // again. A release by the AI disarms it as well.
    const bool fires = std::exchange(isEnableShoot, false) && !fromAI;
    if (fires)
        shootStriker();
    if (fires || fromAI)
        slider.enableShift(false);
}

// The force is worked out once, so the body and `strikeReleased` get the same value. The play
// state is chosen after `ShotCamera` has been given the shot, because `playStateOfShot` asks it
// whether it chases.
void Striker::shootStriker() {
    MatchStatus& match = *MatchStatus::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    if (match.canUseNewMultiplayerSystem())
        turn.stopTimer();
    if (isOnSameDevice(MatchKind::current().gameMode))
        BoardPieces::keeper->Active_DeActive_ShineEffect(false, true);
    BoardPieces::keeper->Active_DeActive_ShineEffect(false, false);

    const Vec3 force = shotForce();
    rigidBody->AddForce(force);
    ++shotCounter;
    ShotCamera::instance->CheckWinLostNStartCameraMovement(*rigidBody);

    CustomPhysicsManager::simulatedState = playStateOfShot();
    CustomPhysicsManager::inst->timeSimulation = 0.0f;
    if (MatchKind::isOnlineGame)
        turn.waitForStirkerDataReceive = true;

    turn.strikeReleased(force, rigidBody->position());
    AudioManager::_obj->Play_Striker_Shoot();
    startTask(StartSoundStrikerMove());
}

Task Striker::StartSoundStrikerMove() {
    co_await seconds(slidingSoundDelay);
    StrikerTurn::instance->isStrikerMoving = true;
    // The loop is ended by the striker's coming to rest, which the gentlest shots have done by now.
    if (rigidBody->isInMotion())
        AudioManager::_obj->Play_Striker_Move();
}

// A straight line from MIN_FOURCE at `minDistance` to MAX_FOURCE + MIN_FOURCE at `maxDistance`.
// With the defaults, a pull of 0.26 gives 0.16 * 200 / 0.32 = 100. A pull below `minDistance`
// falls under MIN_FOURCE, even below zero, so check `isMoreThenMinDistance` first. The two
// distances must differ.
float Striker::calculateFourceFromDistance(float pull) const {
    return (pull - minDistance) * static_cast<float>(MAX_FOURCE) / (maxDistance - minDistance) +
           static_cast<float>(MIN_FOURCE);
}

// The inverse of `calculateFourceFromDistance`, except that it takes the force with
// `forcePerPower` multiplied in. With the defaults, 100 * `forcePerPower` gives back 0.1 + 0.32 *
// 100 / 200 = 0.26. MAX_FOURCE must not be zero.
float Striker::calculateDistanceFromFource(float force) const {
    return minDistance + (maxDistance - minDistance) * (force / forcePerPower - static_cast<float>(MIN_FOURCE)) /
                             static_cast<float>(MAX_FOURCE);
}

// Negated because `directionToShoot` points from the striker to the pointer and the shot goes the
// other way.
Vec3 Striker::shotForce() const {
    return atHeight(-forcePerPower * calculateFourceFromDistance(distance) * unitOf(directionToShoot), 0.0f);
}

Vec3 Striker::getVelocity() const {
    return shotForce() * CustomRigidbody::deltaTime;
}

void Striker::syncStrikerStretchDetails(Vec3 pressedPos, Vec3 currentPressedPos, bool considerTime, bool released) {
    constexpr float fourDecimals = 10000.0f;
    if (!maySend(lastTimeStrikerStretchDetails, considerTime))
        return;
    // Subtracted in this order, the pull points along the shot. Its length is sent uncapped, so it
    // can exceed `maxDistance`. The angle is rounded to four decimals: 1.23456 becomes 1.2346.
    const Vec2 pull = onPlane(pressedPos - currentPressedPos);
    const float angle = roundHalfToEven(headingOf(unitOf(pull)) * fourDecimals) / fourDecimals;
    StrikerTurn::instance->setStrikerStretchDetailsOnClient(angle, lengthOf(pull), considerTime, released);
}

// Has a time stamp of its own, so position and stretch messages do not hold each other back.
void Striker::syncStrikerPosition(bool considerTime) {
    if (maySend(lastTimeStrikerPositionSynced, considerTime))
        StrikerTurn::instance->setStrikerPositionOnClient(rigidBody->position(), considerTime);
}

} // namespace game
