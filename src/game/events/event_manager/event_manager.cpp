/*
 * Declares which scene fields the event components load, publishes the event manager to the match,
 * and keeps widgets standing over points of the board. onCreate hands the object out as instance,
 * rules and board, and picks the challenge level. onStart swaps the board picture on circular
 * boards. placeOverBoard is the shared step from a world position to the canvas: pinMarker uses it
 * every late frame, and the flying icons use it once for their start.
 */
#include "game/events/event_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/camera.h"
#include "game/core/match_seats.h"
#include "game/events/event_handler.h"
#include "game/match/facets/match_board.h"
#include "game/physics/custom_physics_manager.h"

namespace game {

SCENE_COMPONENT(EventManager);
SCENE_COMPONENT(EventChallangeLevel);
SCENE_COMPONENT(EventChallangeAdder);
SCENE_COMPONENT(EventChallangePocketAdder);

void EventChallangeLevel::describe(Fields& fields) {
    fields.add("heartsGiven", info.heartsGiven);
    fields.add("totalSpecialPucksNeeded", info.totalSpecialPucksNeeded);
    fields.add("currentCollected", info.currentCollected);
}

void EventChallangeAdder::describe(Fields& fields) {
    fields.choice("color", color, "black white queen both special bomb forbidden");
    SCENE_FIELDS(isBombType, blastVelocity, blastRadious);
}

void EventChallangePocketAdder::describe(Fields& fields) {
    fields.choice("sizeOfPocket", sizeOfPocket, "EAZY MEDIUM HARD");
}

void EventManager::describe(Fields& fields) {
    SCENE_FIELDS(prefebOfEventChallangeSpecialPuck, prefebOfEventChallangeBombPuck, prefebOfEventChallangeDoNotTakePuck,
                 prefebPocket, prefebParentRefrence, gotiTargetPosEventChallange, hudEventChallanges,
                 targetSliderEventChallanges, scoreEventChallanges, heartAnimator, heartEventChallanges,
                 prefebRocketInPocket, rocketLayer, hudRoatatingBoard, scoreEventRoatatingBoard);
    // These may be absent from a scene. The boards, the blast and the diya icon with its
    // destination are tested before use, so new uses need the same test.
    OPTIONAL_SCENE_FIELDS(squareBoardRef, circularBoardRef, prefebOfBombBlast, diyaShiftPrefeb, diyaShiftDestination,
                          rotatingBoardBlackIconImage, rotatingBoardWhiteIconImage);
    SCENE_FIELDS(eventChallangeSpecialSprite, eventChallangeDoNotTakeSprite);
}

void EventManager::onCreate() {
    instance = this;
    rules = this;
    board = this;
    // The count of challenges won doubles as the zero-based level to play: after three wins the
    // level is 3, the fourth one.
    if (EventHandler::Instance)
        currentEventChallangeLevel = EventHandler::Instance->getCurrentEvent().ChallengesWon;
}

void EventManager::onStart() {
    if (!CustomPhysicsManager::isCircularBoard())
        return;
    setShownIfAny(squareBoardRef, false);
    setShownIfAny(circularBoardRef, true);
    // Only a seat rotation of exactly -180 replaces the board's own rotation.
    if (circularBoardRef && MatchSeats::current().gameRoation == -180)
        circularBoardRef->setLocalRotation(Quat(1, 0, 0, 0));
}

void EventManager::setShownIfAny(const Ref<Node>& node, bool shown) {
    if (node)
        node->setActive(shown);
}

// Without a canvas above the widget, a match or a camera, the widget stays where it was.
void EventManager::placeOverBoard(Node& widget, Vec3 world) const {
    const Ref<Canvas> canvas = widget.getInParents<Canvas>();
    const MatchBoard* match = MatchBoard::instance.get();
    if (!canvas || !match || !match->boardCamera())
        return;
    const Vec3 screen = match->boardCamera()->worldToScreen(world);
    widget.setPosition(canvas->screenToWorld(Vec2(screen)));
}

void EventManager::pinMarker(const RotatingBoardInfo& marker) const {
    if (marker.obj)
        placeOverBoard(*marker.obj, marker.position);
}

void EventManager::onLateFrame() {
    // The multipliers are widgets over the board; they follow their pockets through the camera, as it moves.
    for (const RotatingBoardInfo& marker : rotatingBoardInfo)
        pinMarker(marker);
}

} // namespace game
