/*
 * Lets the player slide the striker along its baseline by dragging a knob, and keeps the knob, the
 * striker and the marker around it in step. setStriker has to come before setDefaultPosition,
 * which works on the striker and marker stored there. In a frame that accepts the pointer, a press
 * on the bar starts a drag, a held pointer moves the striker without looking for a free spot, and
 * a release sets it down on one. The tutorial hooks into the same path and can end a drag early.
 */
#include "game/physics/change_striker_position.h"

#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "engine/world/disc_renderer.h"
#include "engine/world/sprite.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/save_load.h"
#include "game/physics/board_pieces.h"
#include "game/physics/chalk_projection.h"
#include "game/physics/collision_layers.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/pointer_hits.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"
#include "game/physics/striker_tutorial.h"

#include <algorithm>

namespace game {
namespace {

using Range = std::array<float, 2>;

/// The pointer's world x, and the knob's local x.
constexpr Range minMaxOfCollider{-0.82f, 0.82f};
constexpr Range minMaxOfStriker{-2.0f, 2.0f};
constexpr float REFRENCE_STRIKER_Y = 0.0299999f;
constexpr float REFRENCE_STRIKER_Z = -0.06f;

constexpr float pressedScaleYellowShiftMarker = 0.043f;
constexpr float origionalScaleYellowShiftMarker = 0.048f;
constexpr Color roomColor{1, 1, 1, 1};
constexpr Color noRoomColor{1, 0, 0, 1};

constexpr float dragHintDelay = 1.0f;
constexpr float placeHereReach = 0.2f;

/// The value in `range` that goes with the pointer's x.
float followPointer(float colliderPos, const Range& range) {
    const auto [left, right] = minMaxOfCollider;
    // Pointer x = 0.41 gives (0.41 + 0.82) / 1.64 = 0.75, which is 1.0 on the knob's range and
    // about 0.305 on the striker's.
    return lerp(range[0], range[1], (colliderPos - left) / (right - left));
}

float getStrikerMainPosition(float colliderPos) {
    return followPointer(colliderPos, ChangeStrikerPosition::minMaxOfMainStriker);
}

float getStrikerRefPosition(float colliderPos) {
    return followPointer(colliderPos, minMaxOfStriker);
}

/// Moves a striker to `coordinate` on its baseline, counted from left to right as this device shows the board.
Vec3 movedAlongBaseline(Vec3 position, float coordinate) {
    const float rotation = MatchSeats::current().gameRoation;
    // Even sides have their baseline along x and odd ones along z; the other components stay
    // untouched. A board turned by exactly -180 on an even side, or -90 on an odd one, shows the
    // baseline reversed, so there a coordinate of 0.3 becomes -0.3.
    if (StrikerTurn::instance->getCurrentUsersSide() % 2 == 0)
        position.x = rotation == -180.0f ? -coordinate : coordinate;
    else
        position.z = rotation == -90.0f ? -coordinate : coordinate;
    return position;
}

bool inTutorial() {
    return !SaveLoad::savedGames.isFtueComplete;
}

/// The tutorial, while it is being played.
StrikerTutorial* tutorial() {
    // Can be null during the tutorial too, if there is no guide, so callers test the result and
    // not just inTutorial.
    return inTutorial() ? StrikerTutorial::guide.get() : nullptr;
}

} // namespace

SCENE_COMPONENT(ChangeStrikerPosition);

void ChangeStrikerPosition::describe(Fields& fields) {
    SCENE_FIELDS(strikerRefrence, camera, aimSprite);
    fields.add("strikerSprite", StrikerSprite);
}

void ChangeStrikerPosition::onCreate() {
    instance = this;
    // These flags are static and outlive the component, so they are reset for each new one.
    hasShowHelpForDrag = false;
    HasDraggedOnce(false);
}

void ChangeStrikerPosition::onStart() {
    enableShift(false);
}

void ChangeStrikerPosition::setStriker(Node& striker) {
    mainStriker = striker;
    // The striker's node must have this child with a sprite, since the result is used at once.
    // extraSizeToPull may be absent, and enableShift tests for it.
    yellowShiftMarker = striker.find("shift_yellow")->get<Sprite>();
    extraSizeToPull = striker.find("extraSizeToPull");
    setMaterial(striker.get<CustomRigidbody>()->picture());
    isDragging = false;
}

void ChangeStrikerPosition::setMaterial(const Picture& skin) {
    strikerRefrence->getInChildren<DiscRenderer>()->picture = skin;
}

void ChangeStrikerPosition::setDefaultPosition() {
    if (tutorial())
        tutorial()->ResetPiecePos();
    strikerRefrence->setLocalPosition({0.0f, REFRENCE_STRIKER_Y, REFRENCE_STRIKER_Z});
    StrikerTurn::instance->setStrikerPosition(
        BoardPieces::keeper->getAvailablePositionNew(mainStriker->localPosition()));
    updateStiker_selection();
    tintMarker();
    mainStriker->get<CustomRigidbody>()->selectFadeMaterial(false);
    enableShift(true);
}

void ChangeStrikerPosition::enableShift(bool enable) {
    const bool shown = enable && StrikerTurn::instance->isItDeviceTurnToPlayManually();
    setActive(shown);
    hideYellowShift(!shown);
    // onStart calls this too, possibly before setStriker has filled the references, hence the null
    // tests here and in hideYellowShift.
    if (extraSizeToPull)
        extraSizeToPull->setActive(shown);
}

void ChangeStrikerPosition::updateStiker_selection() {
    if (yellowShiftMarker && CustomPhysicsManager::inst)
        yellowShiftMarker->picture = CustomPhysicsManager::inst->chalkProjection->useChalk ? aimSprite : StrikerSprite;
}

void ChangeStrikerPosition::hideYellowShift(bool hide) {
    // A request to show the marker is overruled once isWinLoseOccured is set.
    if (yellowShiftMarker)
        yellowShiftMarker->setActive(!hide && !MatchStatus::instance->isWinLoseOccured);
}

void ChangeStrikerPosition::pressedYellowShift() {
    yellowShiftMarker->node().setLocalScale(pressedScaleYellowShiftMarker);
}

void ChangeStrikerPosition::releasedYellowShift() {
    yellowShiftMarker->node().setLocalScale(origionalScaleYellowShiftMarker);
}

void ChangeStrikerPosition::tintMarker() {
    const bool blocked = BoardPieces::keeper->isNeedNewAvailablePosition(mainStriker->localPosition());
    yellowShiftMarker->color = blocked ? noRoomColor : roomColor;
}

bool ChangeStrikerPosition::acceptsPointer() {
    const MatchStatus& match = *MatchStatus::instance;
    const bool held = match.isGamePaused() || match.isBlockEventsAsUnderTransition || match.isBlockEventsForMessages;
    // A lost opponent always blocks the pointer, while isDisconnected counts only under the new
    // multiplayer system.
    const bool cutOff = !match.isOpponentConnected || (match.canUseNewMultiplayerSystem() && match.isDisconnected);
    return !held && !cutOff && !match.isWinLoseOccured;
}

void ChangeStrikerPosition::onFrame() {
    // A drag survives a refusal: isDragging stays set, and the next accepted frame without a new
    // press goes on with the drag if the pointer is still held, or sets the striker down if it is
    // not.
    if (!acceptsPointer())
        return;
    if (input().pointerPressed)
        press();
    else if (isDragging)
        input().pointerHeld ? drag() : release();
}

void ChangeStrikerPosition::press() {
    const auto hit = pointerHit(*camera, CollisionLayers::LAYER_STRIKER_POSITION_HUD);
    if (input().pointerOnUi || !hit)
        return;
    if (tutorial())
        tutorial()->StopMovehandPos();
    pressedYellowShift();
    isDragging = true;
    perviousPosX = getStrikerRefPosition(hit->x);
}

void ChangeStrikerPosition::drag() {
    // The press had to hit the bar, but the drag is tested against the plane, so the pointer may
    // leave the bar without dropping the striker. A miss changes nothing in this frame.
    const auto hit = pointerHit(*camera, CollisionLayers::LAYER_PLANE_FOR_UI_COLLISION);
    if (!hit)
        return;
    StrikerTurn& match = *StrikerTurn::instance;
    strikerRefrence->setLocalPosition({getStrikerRefPosition(hit->x), REFRENCE_STRIKER_Y, REFRENCE_STRIKER_Z});

    const Vec3 before = mainStriker->localPosition();
    const Vec3 after = movedAlongBaseline(before, getStrikerMainPosition(hit->x));
    match.externalSoundPlay(std::abs(before.x - perviousPosX));
    perviousPosX = before.x;
    tintMarker();
    match.setStrikerPosition(after);

    // While the tutorial's target shows, after.x = -0.15 ends the drag even though the pointer is
    // still held; 0.25 lets it go on.
    if (tutorial() && tutorial()->placeHereObject->isActive() && std::abs(after.x) < placeHereReach)
        StopStrikerWhenPlaceHereCalled();
    mainStriker->get<Striker>()->syncStrikerPosition(true);
}

void ChangeStrikerPosition::StopStrikerWhenPlaceHereCalled() {
    // Clears isDragging, so the held pointer no longer moves the striker until a new press. The
    // caller has already checked that the tutorial exists.
    setDown();
    tutorial()->LeftStrikerMove();
}

Vec3 ChangeStrikerPosition::setDown() {
    const Vec3 spot = BoardPieces::keeper->getAvailablePositionNew(mainStriker->localPosition());
    StrikerTurn::instance->setStrikerPosition(spot);
    isDragging = false;
    // The spot was just chosen as a free one, so the marker gets its normal colour without another
    // check.
    yellowShiftMarker->color = roomColor;
    releasedYellowShift();
    mainStriker->get<Striker>()->syncStrikerPosition(false);
    // Once set, the flag is not cleared by later drags; restartDragAnimLogic needs it before it
    // brings the bar back.
    hasShowHelpForDrag = hasShowHelpForDrag || inTutorial();
    return spot;
}

void ChangeStrikerPosition::release() {
    const Vec3 spot = setDown();
    if (MatchKind::isOnlineGame)
        StrikerTurn::instance->shareStrikerSetDown(spot);
    if (!tutorial())
        return;
    // Once the player has begun to aim, the bar is simply shown again; before that the tutorial is
    // told that the striker was let go.
    if (hasDraggedOnce)
        enableShift(true);
    else
        tutorial()->LeftStrikerMove();
}

void ChangeStrikerPosition::HasDraggedOnce(bool dragged) {
    hasDraggedOnce = dragged;
    // Clearing the flag leaves the old time in place, which does not matter because
    // restartDragAnimLogic tests the flag first.
    if (dragged)
        draggedTime = frameTime().now;
}

void ChangeStrikerPosition::restartDragAnimLogic() {
    // An aim noted at 12.0 brings the bar back from 13.0 on. The condition then stays true, so
    // later calls ask again, and enableShift still refuses on a turn that is not played by hand
    // here.
    if (inTutorial() && hasShowHelpForDrag && hasDraggedOnce && frameTime().now - draggedTime >= dragHintDelay)
        enableShift(true);
}

} // namespace game
