// One step of the simulation at each physics tick, and what the player sees and hears of it.
#include "game/physics/custom_physics_manager.h"

#include "engine/scene/fields.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/physics/board_pieces.h"
#include "game/physics/chalk_projection.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/event_pockets.h"
#include "game/physics/pocket.h"
#include "game/physics/shot_camera.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"

#include <algorithm>

namespace game {
namespace {

/// Every disc of a live or replayed step is a body.
CustomRigidbody& bodyOf(Disc* disc) {
    // The cast is unchecked. It holds for pointers from discs, which resolveCollision fills from
    // allBodies. The entries of restingDiscs are plain Disc copies with no body behind them, so
    // they must not be passed here.
    return static_cast<CustomRigidbody&>(*disc);
}

} // namespace

SCENE_COMPONENT(CustomPhysicsManager);

void CustomPhysicsManager::describe(Fields& fields) {
    SCENE_FIELDS(gravity, topCollsion, leftCollsion, bottomCollsion, rightCollsion, radiousOfCircularBoard);
    SCENE_FIELDS(chalkProjection);
}

void CustomPhysicsManager::onCreate() {
    inst = this;
    // The list is cleared and refilled at each step, so room for a full allBodies is taken once
    // and the refill does not reallocate.
    discs.reserve(decltype(allBodies)::capacity);
}

void CustomPhysicsManager::resetSnapingMode() {
    const bool easy = MatchChoices::current().getDifficultyMode() == Difficulty::EAZY_DIFFICULTY_MODE ||
                      MatchKind::current().gameMode == MatchMode::MODE_EVENT_ROTATING_BOARD ||
                      MatchKind::current().gameMode == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER;
    pocketSnappingMode = easy ? CaptureMode::SNNAPING_MODE_EAZY : CaptureMode::SNNAPING_MODE_DIFFCUIT;
}

bool CustomPhysicsManager::isCircularBoard() {
    const MatchMode mode = MatchKind::current().gameMode;
    return mode == MatchMode::MODE_EVENT_CHALLANGES || mode == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER ||
           mode == MatchMode::MODE_EVENT_MINI_GAME;
}

// The side cushions give x and the top and bottom ones give z, read from the nodes anew at each
// step.
Cushions CustomPhysicsManager::cushions() const {
    return {leftCollsion->localPosition().x, topCollsion->localPosition().z, rightCollsion->localPosition().x,
            bottomCollsion->localPosition().z};
}

// Refills the simulation's own board from the scene, so a pocket or cushion that was moved or
// rescaled counts from the next step. The holes are cleared first, or they would pile up from step
// to step. A circleRadius of zero goes with a board that is not circular.
const BoardModel& CustomPhysicsManager::board() {
    BoardModel& model = simulation.board;
    model.cushions = cushions();
    model.circleRadius = isCircularBoard() ? radiousOfCircularBoard : 0.0f;
    model.capture = pocketSnappingMode;
    model.holes.clear();
    for (const Ref<Pocket>& pocket : allPockets)
        model.holes.push_back(pocket->hole());
    return model;
}

MotionRules CustomPhysicsManager::motionRules() const {
    return {.deltaTime = CustomRigidbody::deltaTime,
            .gravity = lengthOf(gravity),
            .rounded = MatchKind::isOnlineGame,
            .letsCapturedSink = ShotCamera::instance->hasEffectStarted};
}

// The absent-seat hook is optional, hence the test before the call. While it reports a wait, or
// during SIMULATION_PLAY_STATE, nothing here runs. A held match still refreshes the aim booster,
// although its discs stand still.
void CustomPhysicsManager::onPhysicsStep() {
    if ((isWaitingForAbsentSeat && isWaitingForAbsentSeat()) || simulatedState == SIMULATION_PLAY_STATE)
        return;
    if (!isHeld())
        resolveCollision();
    refreshAimBooster();
}

// Offline, the pause alone holds the discs. Online, a paused game does not: they wait for a lost
// connection on either side, and then just without the new multiplayer system. A pending
// deserialization holds them in both cases.
bool CustomPhysicsManager::isHeld() const {
    const MatchStatus& match = *MatchStatus::instance;
    if (pauseUntilDeserialize)
        return true;
    if (!MatchKind::isOnlineGame)
        return match.isGamePaused();
    return !match.canUseNewMultiplayerSystem() && (match.isDisconnected || !match.isOpponentConnected);
}

// One step in a fixed order: take positions from the nodes, move the discs by simulation or
// replay, write the positions back, then tell the rest of the game what happened. The rules are
// copied once at the start, so a change to the static deltaTime during the step takes effect at
// the next one.
void CustomPhysicsManager::resolveCollision() {
    const BoardModel& model = board();
    simulation.rules = motionRules();
    discClock += simulation.rules.deltaTime;

    discs.clear();
    for (const Ref<CustomRigidbody>& body : allBodies) {
        // This must come before CustomFixedUpdateAlways, which may lower boardPosition for a
        // sinking disc. The other way round, the node's old height would overwrite that.
        body->beginStep();
        body->CustomFixedUpdateAlways(simulation.rules);
        discs.push_back(body.get());
    }

    if (simulatedState == RECORDED_PLAY_STATE)
        replayStep();
    else
        simulation.step(discs);

    // What this changes in boardPosition still reaches the nodes, because endStep follows.
    layerPicesPocketed(discs, model);
    for (Disc* disc : discs)
        bodyOf(disc).endStep();
    // The rules hear of a fall only now, when every node stands where the step left it.
    for (const Happening& happening : simulation.happenings())
        present(happening);
    // A disc that fell in this step was disabled by onPocketed just above, so its sliding sound is
    // not started again here.
    for (Disc* disc : discs)
        if (disc->isEnable)
            bodyOf(disc).updateSlidingSound();
}

void CustomPhysicsManager::replayStep() {
    // A clock of exactly zero marks the first step of a replay. The resting places must be worked
    // out now, while the discs still stand where the shot began.
    if (timeSimulation == 0.0f)
        foreseeRestingPlaces();
    timeSimulation += simulation.rules.deltaTime;
    simulation.replayStep(discs, turnSimulationData, timeSimulation);

    // With no foreseen places there is nothing to correct. Otherwise the correction waits until
    // the last disc has stopped, so that it does not disturb one still moving.
    if (restingDiscs.empty() || !BoardSimulation::hasAllPicesStopedSimulated(discs))
        return;
    // The exchange empties the member as the loop takes its contents, so the correction happens
    // once per replay.
    for (const Disc& resting : std::exchange(restingDiscs, {})) {
        const auto disc = std::ranges::find(discs, resting.idSimulated, &Disc::idSimulated);
        // A disc that is out of play in either run keeps its own place. The new position reaches
        // the node through endStep, later in this same step.
        if (disc != discs.end() && (*disc)->isEnable && resting.isEnable)
            (*disc)->boardPosition = resting.boardPosition;
    }
}

/// The win camera's steps follow the frame rate, and a player may switch it off. Online, all devices must end the shot
/// with the same board nonetheless.
void CustomPhysicsManager::foreseeRestingPlaces() {
    // Cleared before the early return, so places left from an earlier shot cannot be applied to
    // this one.
    restingDiscs.clear();
    if (!MatchKind::isOnlineGame || !ShotCamera::instance->hasEffectStarted)
        return;
    // Copies the Disc part of each body alone, so the run ahead leaves the scene's nodes and
    // sounds untouched.
    for (const Disc* disc : discs)
        restingDiscs.push_back(*disc);
    BoardSimulation atNormalSpeed;
    atNormalSpeed.board = simulation.board;
    atNormalSpeed.rules = simulation.rules;
    // The copied rules may hold the camera's slowed step. The run ahead takes the normal step and
    // no sinking, so its result does not depend on whether the camera effect is on here.
    atNormalSpeed.rules.deltaTime = CustomRigidbody::FIXED_DELTA_TIME;
    atNormalSpeed.rules.letsCapturedSink = false;
    atNormalSpeed.replayToRest(restingDiscs, turnSimulationData);
}

// Turns one event of the simulation into sound, effects and game rules. A contact links both
// bodies to each other as the last disc touched, replacing earlier links.
void CustomPhysicsManager::present(const Happening& happening) {
    CustomRigidbody& body = bodyOf(happening.disc);
    switch (happening.kind) {
    case Happening::Kind::EdgeHit: body.playBorderHit(); break;
    case Happening::Kind::Contact:
        body.playSoundCollision(bodyOf(happening.other));
        body.sourceCollider = bodyOf(happening.other);
        bodyOf(happening.other).sourceCollider = body;
        break;
    case Happening::Kind::Blast:
        startTask(EventPockets::rules->playBombBlastEffect(body.node().position()));
        body.stopAllSounds();
        body.setActive(false);
        break;
    case Happening::Kind::Captured: BoardPieces::keeper->Active_DeActive_ShineEffect(false, false); break;
    case Happening::Kind::Pocketed:
        // The clock adds up step times, so it runs slower than real time while the win camera
        // shortens the step.
        body.collisionTime = discClock;
        // A fall ends the slow motion. This step's rules are already fixed, so the normal speed
        // begins with the next step.
        if (ShotCamera::instance->hasEffectStarted)
            CustomRigidbody::deltaTime = CustomRigidbody::FIXED_DELTA_TIME;
        findPocket(happening.pocketId)->onPocketed(body.node());
        break;
    }
}

void CustomPhysicsManager::refreshAimBooster() {
    const MatchStatus& match = *MatchStatus::instance;
    const StrikerTurn& turn = *StrikerTurn::instance;
    // The striker is tested first because the later conditions use it. The booster shows on the
    // device of the player whose turn it is, during a drag beyond the minimum distance, and
    // otherwise its objects are switched off at each tick.
    const bool aiming = turn.striker && match.whichUserIdHasTurn == MatchSeats::current().userId &&
                        turn.striker->isDragging && turn.striker->isMoreThenMinDistance();
    if (aiming && chalkProjection->useChalk)
        chalkProjection->applyChalk(*turn.striker);
    else
        chalkProjection->disableAllObjects();
}

} // namespace game
