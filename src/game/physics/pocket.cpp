/*
 * Places and sizes the pockets, hands their holes to the simulation and records what falls into
 * them. On start a pocket registers with CustomPhysicsManager, whose step later reports a fallen
 * disc back through onPocketed. That starts the drop, takes the disc out of play and goes on to
 * the striker's or the piece's consequences. These are written to state shared by the pockets:
 * ShotTally, ChallengeShot and, in event modes, EventPockets.
 */
#include "game/physics/pocket.h"

#include "engine/scene/fields.h"
#include "game/core/audio_manager.h"
#include "game/core/lookup.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/users_info.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/event_pockets.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/shot_camera.h"
#include "game/physics/shot_tally.h"

namespace game {
namespace {

// By difficulty.
constexpr std::array pocketScales{1.35f, 1.21f, 1.1f};
// How far a pocket moves along each axis, so the third difficulty leaves it in place.
constexpr std::array positionShift{0.008f, 0.005f, 0.0f};

constexpr float secondArenaScale = 1.26f;
constexpr float challengeScale = 1.35f;

// By id.
constexpr std::array outOfCorner{Vec2(1, -1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)};
constexpr std::array circularPlaces{Vec2(0, 0.99f), Vec2(0, -0.99f), Vec2(0.99f, 0), Vec2(-0.99f, 0)};

/// What fell last in a shot of a challenge level.
constexpr int pieceFell = 1;
constexpr int strikerFell = 2;

MatchMode mode() {
    return MatchKind::current().gameMode;
}

bool levelPlacesPockets() {
    return mode() == MatchMode::MODE_EVENT_CHALLANGES || mode() == MatchMode::MODE_EVENT_MINI_GAME;
}

// The first match wins: a challenge fixes the scale, then online arena 1 does, and after that the
// difficulty decides. The arena hook is tested before its call because it may be unset.
float scalePocket(Difficulty difficulty) {
    if (MatchKind::current().getPlayType() == PlayType::CHALLANGES_TYPE)
        return challengeScale;
    if (MatchKind::isOnlineGame && Pocket::onlineArena && Pocket::onlineArena() == 1)
        return secondArenaScale;
    return entryOrLast(pocketScales, static_cast<int>(difficulty));
}

} // namespace

SCENE_COMPONENT(Pocket);

void Pocket::describe(Fields& fields) {
    SCENE_FIELDS(id, radious, aimRadius);
}

// The position and size are settled before the pocket registers and before its place is reported
// to the rotating board, which would otherwise get the old position. A circular board changes the
// place on the plane and keeps the node's height.
void Pocket::onStart() {
    if (!levelPlacesPockets()) {
        if (CustomPhysicsManager::isCircularBoard())
            node().setLocalPosition(atHeight(entryOrLast(circularPlaces, id), node().localPosition().y));
        scalePockets(MatchChoices::current().getDifficultyMode());
    }
    CustomPhysicsManager::inst->addPocket(this);
    if (mode() == MatchMode::MODE_EVENT_ROTATING_BOARD)
        EventPockets::rules->addRotatingBoardInfo(node().position(), id);
}

// Works from the present position and size, so repeated calls add up: a factor of 1.35 applied
// twice gives 1.8225. The shift follows the match's current difficulty, the scale the one passed
// in. At the first difficulty, pocket 0 moves by (0.008, -0.008).
void Pocket::scalePockets(Difficulty diffMode) {
    if (!levelPlacesPockets() && hasIndex(outOfCorner, id)) {
        const float shift = entryOrLast(positionShift, static_cast<int>(MatchChoices::current().getDifficultyMode()));
        node().setLocalPosition(node().localPosition() + atHeight(outOfCorner[id] * shift, 0.0f));
    }
    scaleBy(scalePocket(diffMode));
}

// Both radii and the node grow together, so the visible pocket keeps matching the area that
// captures.
void Pocket::scaleBy(float factor) {
    radious *= factor;
    aimRadius *= factor;
    node().setLocalScale(node().localScale() * factor);
}

// Taken from the local position, the same space in which discs keep theirs.
Hole Pocket::hole() const {
    return {id, onPlane(node().localPosition()), radious};
}

Hole Pocket::aimSpot() const {
    return {id, onPlane(node().localPosition()), aimRadius};
}

// Returns true for a piece and false for the striker. The fallen node must carry a
// CustomRigidbody. Once disabled, the disc moves on through its falling effect.
bool Pocket::onPocketed(Node& fallen) {
    CustomRigidbody& body = *fallen.get<CustomRigidbody>();
    body.startFallingEffect();
    body.isEnable = false;
    if (body.isStriker)
        takeStriker();
    else
        takePiece(body);
    return !body.isStriker;
}

// The two event modes named here raise their own flag, and other modes set isFaul directly.
// setFaul follows in every mode. The coin and combo counts go back to zero, so pieces that fell
// earlier in the shot no longer count there.
void Pocket::takeStriker() {
    ShotTally& match = *ShotTally::instance;
    AudioManager::_obj->Play_Striker_Pot();
    AudioManager::_obj->Stop_Striker_Move();

    if (mode() == MatchMode::MODE_EVENT_ROTATING_BOARD)
        EventPockets::rules->isStrikerGoneForRoatingBoard = true;
    else if (mode() == MatchMode::MODE_EVENT_CHALLANGES)
        EventPockets::rules->isStrikerGoneForEventChallange = true;
    else
        match.isFaul = true;

    // Overwritten by each fall, so after several falls the last disc decides.
    ChallengeShot::isGotiInPocketForChallenge = strikerFell;
    ChallengeShot::CoinsReduced = 0;
    match.ComboCount = 0;
    match.setFaul(true);
}

// The node must also carry a PieceIdGenerator, which supplies the colour. The piece is listed in
// picesPicketed before piecePockteted1 runs, so that call already finds it there.
void Pocket::takePiece(CustomRigidbody& body) {
    collectPowers();
    AudioManager::_obj->Play_Puck_Pot();

    PieceIdGenerator& piece = *body.node().get<PieceIdGenerator>();
    ShotTally::instance->picesPicketed.push_back(body.node());
    ShotTally::instance->piecePockteted1(piece);

    ChallengeShot::isGotiInPocketForChallenge = pieceFell;
    ChallengeShot::ConsderIsGotiInPocketForChallenge = true;
    ++ChallengeShot::CoinsReduced;
    reportToEvents(body.node(), piece.actualColorId);

    // Other pieces may fall without ending the camera's effect.
    if (body.isCameraMovementTargetPiece)
        ShotCamera::instance->completeEffect();
}

// The exchanges empty the pocket first, so a power-up is handed over once, to the first piece that
// falls here. With nothing in the pocket the event is not told.
void Pocket::collectPowers() {
    Ref<HeartPower> heart = std::exchange(power, nullptr);
    Ref<HandPower> hand = std::exchange(handPower, nullptr);
    if (heart || hand)
        EventPockets::rules->collectPowers(std::move(heart), std::move(hand));
}

// The rotating board scores a piece of whatever colour by this pocket's id. A challenge reacts to
// three special colours and passes over the rest. The positions sent are the pocket's, not the
// piece's.
void Pocket::reportToEvents(Node& piece, PieceColor color) {
    EventPockets& events = *EventPockets::rules;
    if (mode() == MatchMode::MODE_EVENT_ROTATING_BOARD) {
        events.isGotiInForRotatingEvent = true;
        events.addScoreForRotatingBoard(id, color, node().position());
    }
    if (mode() != MatchMode::MODE_EVENT_CHALLANGES)
        return;

    if (color == UsersInfo::EVENT_CHALLANGE_SPECIAL_PUCK) {
        startTask(events.startDiyaShifAnimation(node().position()));
        events.isGotiInForEventChallange = true;
    } else if (color == UsersInfo::EVENT_CHALLANGE_BOMB_PUCK) {
        events.challangeGotiBlastTaken(piece);
    } else if (color == UsersInfo::EVENT_CHALLANGE_DO_NOT_TAKE_PUCK) {
        events.challangeGotidDoNotTakeTaken(piece);
    }
}

} // namespace game
