// The end of a step: pockets capture the discs that come close and take those that reach their inner circle.
#include "game/physics/simulation/board_simulation.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace game {
namespace {

/// In the difficult mode a disc this fast skims over a pocket's rim.
constexpr float skimmingSpeed = 1.5f;
constexpr float pileStep = 0.014f;

float largerCoordinate(Vec2 point) {
    return std::max(std::fabs(point.x), std::fabs(point.y));
}

/// Half the side of a square about the board's centre that no pocket comes near. Most discs need no test at all.
float openMiddle(const BoardModel& board) {
    constexpr float margin = 0.001f;
    float halfSide = std::numeric_limits<float>::max();
    for (const Hole& hole : board.holes)
        halfSide = std::min(halfSide, largerCoordinate(hole.centre) - hole.radius - margin);
    return halfSide;
}

float innerRadius(const Hole& hole, const Disc& disc) {
    return hole.radius - disc.radious;
}

/// The id of the pocket whose inner circle holds the disc.
int getPocketIndex(const Disc& disc, const BoardModel& board) {
    for (const Hole& hole : board.holes)
        if (lengthOf(onPlane(disc.boardPosition) - hole.centre) < innerRadius(hole, disc))
            return hole.id;
    return noPocket;
}

/// How many discs lie below `discs[index]` in its pocket. Discs that fell together keep the order of the list.
int getSortingIndex(BoardSimulation::Discs discs, std::size_t index, int pocketId, const BoardModel& board) {
    const std::pair own(discs[index]->collisionTime, index);
    int below = 0;
    for (std::size_t other = 0; other < discs.size(); ++other)
        if (std::pair(discs[other]->collisionTime, other) < own && getPocketIndex(*discs[other], board) == pocketId)
            ++below;
    return below;
}

} // namespace

void BoardSimulation::testPockets(Discs discs, Source captures) {
    // A live step has just tracked its discs; a replayed one moves them by the record, untracked.
    if (captures == Source::Physics && proximity.usable()) {
        testPocketsInReach(discs);
        return;
    }
    const float middle = openMiddle(board);
    for (Disc* disc : discs) {
        const bool inTheOpen = largerCoordinate(onPlane(disc->boardPosition)) < middle;
        if ((inTheOpen && disc->startGoingDownEffect == noPocket) || !disc->isInMotion())
            continue;
        for (const Hole& hole : board.holes)
            testPocket(*disc, hole, captures);
    }
}

void BoardSimulation::testPocketsInReach(Discs discs) {
    using Set = ProximityFilter::Set;
    for (Set candidates = proximity.discsNearPockets(); candidates != 0; candidates &= candidates - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(candidates));
        Disc& disc = *discs[index];
        if (!disc.isInMotion())
            continue;
        const Set inReach = proximity.pocketsInReach(index);
        for (std::size_t hole = 0; hole < board.holes.size(); ++hole) {
            if (inReach >> hole & 1)
                testPocket(disc, board.holes[hole], Source::Physics);
            else
                leaveFarPocket(disc, board.holes[hole]);
        }
        proximity.notePocket(index, disc);
    }
}

/// What `testPocket` comes to for a pocket that the disc is certainly outside.
void BoardSimulation::leaveFarPocket(Disc& disc, const Hole& hole) const {
    if (board.capture != CaptureMode::SNNAPING_MODE_EAZY && !disc.isPieceSnapping)
        return;
    if (disc.startGoingDownEffect == hole.id)
        disc.startGoingDownEffect = noPocket;
}

void BoardSimulation::testPocket(Disc& disc, const Hole& hole, Source captures) {
    const float distance = rules.round(lengthOf(onPlane(disc.boardPosition) - hole.centre));
    const bool inside = distance < innerRadius(hole, disc);
    const bool taken = inside && disc.isPieceSnapping;
    const bool easy = board.capture == CaptureMode::SNNAPING_MODE_EAZY;

    if (taken)
        pocket(disc, hole);
    // The difficult mode captures a disc once more as it is taken, which marks that moment in the record.
    if (captures == Source::Physics && !(easy && taken) && shouldCapture(disc, hole, distance))
        capture(disc, hole);

    if (!easy && !disc.isPieceSnapping)
        return;
    if (inside)
        disc.startGoingDownEffect = hole.id;
    else if (disc.startGoingDownEffect == hole.id)
        disc.startGoingDownEffect = noPocket;
}

bool BoardSimulation::shouldCapture(const Disc& disc, const Hole& hole, float distance) const {
    if (!(distance < hole.radius))
        return false;
    if (board.capture == CaptureMode::SNNAPING_MODE_EAZY)
        return !disc.fallInCenter;
    return distance < innerRadius(hole, disc) || (!disc.isPieceSnapping && lengthOf(disc.velocity) < skimmingSpeed);
}

void BoardSimulation::capture(Disc& disc, const Hole& hole) {
    if (recording)
        recording->addFallInCenterEvent(recordingTime, disc, hole.id);
    startFallingInCenter(disc, hole);
    report({.kind = Happening::Kind::Captured, .disc = &disc, .pocketId = hole.id});
}

void BoardSimulation::pocket(Disc& disc, const Hole& hole) {
    disc.isEnable = false;
    report({.kind = Happening::Kind::Pocketed, .disc = &disc, .pocketId = hole.id});
    if (!recording)
        return;

    disc.isPocketedSimulated = true;
    disc.collisionTime = recordingTime;
    disc.lastVelocity = std::exchange(disc.velocity, Vec3(0.0f));
    if (!disc.fallInCenter)
        recording->addFallInCenterEvent(recordingTime, disc, hole.id);
}

void layerPicesPocketed(BoardSimulation::Discs discs, const BoardModel& board) {
    for (std::size_t index = 0; index < discs.size(); ++index) {
        Disc& disc = *discs[index];
        const int pocketId = getPocketIndex(disc, board);
        if (pocketId != noPocket)
            disc.boardPosition.y =
                static_cast<float>(getSortingIndex(discs, index, pocketId, board)) * pileStep + pieceHeight;
    }
}

} // namespace game
