#include "game/physics/simulation/board_simulation.h"

#include "game/physics/simulation/collisions.h"

#include <algorithm>

namespace game {
namespace {

/// More than twenty discs can bring about in one step.
constexpr std::size_t mostInOneStep = 256;

} // namespace

BoardSimulation::BoardSimulation() {
    allCollisionEntries.reserve(mostInOneStep);
    reported.reserve(mostInOneStep);
}

void BoardSimulation::step(Discs discs) {
    reported.clear();
    allCollisionEntries.clear();
    proximity.track(discs);
    for (std::size_t index = 0; index < discs.size(); ++index) {
        if (discs[index]->isInMotion())
            moveDisc(index, discs);
        else
            discs[index]->angularVelocity = 0.0f;
    }
    testPockets(discs, Source::Physics);
    endOverlongShot(discs);
}

int BoardSimulation::preSimulate(std::span<Disc> copies, ShotEvents& record) {
    std::vector<Disc*> discs;
    discs.reserve(copies.size());
    for (Disc& copy : copies)
        discs.push_back(&copy);

    recording = &record;
    recordingTime = 0.0f;
    shotTime = 0.0f;
    int steps = 0;
    for (; !hasAllPicesStopedSimulated(discs); ++steps) {
        recordingTime += rules.deltaTime;
        step(discs);
    }
    recording = nullptr;
    return steps;
}

bool BoardSimulation::hasAllPicesStopedSimulated(Discs discs) {
    return std::ranges::none_of(discs, [](const Disc* disc) { return disc->isInMotion(); });
}

void BoardSimulation::moveDisc(std::size_t index, Discs discs) {
    Disc& disc = *discs[index];
    Motion motion = CustomFixedUpdate(disc, rules);
    if (board.circleRadius > 0.0f)
        meetCircle(disc, motion);
    else if (isBeyondAny(board.cushions, motion.newPosition, disc.radious))
        meetCushions(disc, motion);
    if (proximity.mayTouchAnother(index, motion.newPosition))
        meetOtherDiscs(disc, motion, discs);
    applyProperties(disc, motion, rules, StopRule::Applies);
    proximity.move(index, disc.boardPosition);
}

void BoardSimulation::meetCushions(Disc& disc, Motion& motion) {
    for (const Cushion cushion : cushionOrder) {
        if (!isBeyond(cushion, board.cushions, motion.newPosition, disc.radious))
            continue;
        motion = {restingAgainst(cushion, board.cushions, motion.newPosition, disc.radious),
                  reboundFrom(cushion, motion.newVelocity)};
        onCollisionWithEdge(disc, motion);
    }
}

void BoardSimulation::meetCircle(Disc& disc, Motion& motion) {
    if (!(get2DDistance(circularBoardCenter, motion.newPosition) > board.circleRadius - disc.radious))
        return;
    motion = reboundFromCircle(disc, board.circleRadius);
    onCollisionWithEdge(disc, motion);
    if (std::isnan(motion.newPosition.x) || std::isnan(motion.newPosition.z))
        applyPropertiesForCircular(disc, motion, StopRule::Applies);
}

void BoardSimulation::onCollisionWithEdge(Disc& disc, const Motion& motion) {
    disc.angularVelocity *= velocityRection;
    if (recording)
        recording->addEgeCollisionEvent(recordingTime, disc, motion.newVelocity, motion.newPosition);
    report({Happening::Kind::EdgeHit, &disc});
}

void BoardSimulation::meetOtherDiscs(Disc& disc, Motion& motion, Discs discs) {
    motion.newPosition = rules.round(motion.newPosition);
    for (Disc* other : discs) {
        if (!overlaps(disc, motion.newPosition, *other) || other == &disc || !other->isEnable)
            continue;
        // Two discs steering for one pocket would keep each other out of it for ever.
        const bool bothCaptured = disc.isPieceSnapping && other->isPieceSnapping;
        if (bothCaptured || isCollisionEntryPresent(disc.idSimulated, other->idSimulated))
            continue;

        allCollisionEntries.push_back({disc.idSimulated, other->idSimulated});
        collide(disc, motion, *other, rules);
        // The pair's response can push a disc that another presses against the rim past it.
        if (board.circleRadius > 0.0f)
            motion.newPosition = withinCircle(motion.newPosition, board.circleRadius, disc.radious);
        report({Happening::Kind::Contact, &disc, other});

        if (disc.isBombType) {
            blastBomb(disc, discs, *other);
            report({Happening::Kind::Blast, &disc});
            return;
        }
        if (other->isBombType) {
            motion.newVelocity = blastBomb(*other, discs, disc);
            report({Happening::Kind::Blast, other});
        }
        if (recording)
            recording->addPieceCollisionEvent(recordingTime, disc, motion.newVelocity, motion.newPosition, *other);
        motion.newPosition = rules.round(motion.newPosition);
    }
}

bool BoardSimulation::isCollisionEntryPresent(int id1, int id2) const {
    return std::ranges::any_of(allCollisionEntries, [&](CollisionEntry entry) {
        return (entry.cr1 == id1 && entry.cr2 == id2) || (entry.cr1 == id2 && entry.cr2 == id1);
    });
}

void BoardSimulation::endOverlongShot(Discs discs) {
    shotTime += rules.deltaTime;
    if (shotTime >= longestShot) {
        for (Disc* disc : discs)
            disc->halt();
    }
    if (hasAllPicesStopedSimulated(discs))
        shotTime = 0.0f;
}

void BoardSimulation::report(Happening happening) {
    if (!recording)
        reported.push_back(happening);
}

} // namespace game
