#include "game/physics/simulation/board_simulation.h"

#include "game/physics/simulation/collisions.h"

#include <algorithm>
#include <bit>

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
    // The game may have moved discs, or changed the board, since the last step.
    proximity.track(discs, board.holes);
    advance(discs);
}

bool BoardSimulation::advance(Discs discs) {
    reported.clear();
    allCollisionEntries.clear();
    for (std::size_t index = 0; index < discs.size(); ++index) {
        if (discs[index]->isInMotion())
            moveDisc(index, discs);
        else
            discs[index]->angularVelocity = 0.0f;
    }
    testPockets(discs, Source::Physics);
    return endOverlongShot(discs);
}

int BoardSimulation::preSimulate(std::span<Disc> copies, ShotEvents& record) {
    std::vector<Disc*> discs;
    discs.reserve(copies.size());
    for (Disc& copy : copies)
        discs.push_back(&copy);

    recording = &record;
    recordingTime = 0.0f;
    shotTime = 0.0f;
    proximity.track(discs, board.holes);
    int steps = 0;
    for (bool resting = hasAllPicesStopedSimulated(discs); !resting; ++steps) {
        recordingTime += rules.deltaTime;
        resting = advance(discs);
    }
    recording = nullptr;
    return steps;
}

bool BoardSimulation::hasAllPicesStopedSimulated(Discs discs) {
    return std::ranges::none_of(discs, [](const Disc* disc) { return disc->isInMotion(); });
}

// Inlined into the step, which saves the call on each of its thousands of disc moves.
[[gnu::always_inline]] void BoardSimulation::moveDisc(std::size_t index, Discs discs) {
    Disc& disc = *discs[index];
    Motion motion = CustomFixedUpdate(disc, rules);
    if (board.circleRadius > 0.0f)
        meetCircle(disc, motion);
    else if (isBeyondAny(board.cushions, motion.newPosition, disc.radious))
        meetCushions(disc, motion);
    if (!proximity.usable() || proximity.mayTouchAnother(index, motion.newPosition))
        meetOtherDiscs(index, motion, discs);
    applyProperties(disc, motion, rules, StopRule::Applies);
    // The filter has seen the tested position, which the applied one differs from by a rounding at most, or not at
    // all if it is not a number.
    if (proximity.usable() && !isNumber(motion.newPosition))
        proximity.move(index, onPlane(disc.boardPosition));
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

/// The other discs are met in the order of their registration, each at the position that the contacts before it left.
void BoardSimulation::meetOtherDiscs(std::size_t index, Motion& motion, Discs discs) {
    Disc& disc = *discs[index];
    motion.newPosition = rules.round(motion.newPosition);
    if (!proximity.usable()) {
        for (Disc* other : discs)
            if (meetOther(disc, motion, *other, discs) == Meeting::Blast)
                return;
        return;
    }
    using Set = ProximityFilter::Set;
    for (Set candidates = proximity.neighbours(index); candidates != 0;) {
        const auto other = static_cast<std::size_t>(std::countr_zero(candidates));
        const Meeting meeting = meetOther(disc, motion, *discs[other], discs);
        if (meeting == Meeting::Blast)
            return;
        candidates &= candidates - 1;
        if (meeting == Meeting::Contact) {
            // The contact moved the disc, so the discs after this one are those near where it is now.
            proximity.move(index, onPlane(motion.newPosition));
            candidates = proximity.neighbours(index) & ~((Set(2) << other) - 1);
        }
    }
}

BoardSimulation::Meeting BoardSimulation::meetOther(Disc& disc, Motion& motion, Disc& other, Discs discs) {
    if (!overlaps(disc, motion.newPosition, other) || &other == &disc || !other.isEnable)
        return Meeting::None;
    // Two discs steering for one pocket would keep each other out of it for ever.
    const bool bothCaptured = disc.isPieceSnapping && other.isPieceSnapping;
    if (bothCaptured || isCollisionEntryPresent(disc.idSimulated, other.idSimulated))
        return Meeting::None;

    allCollisionEntries.push_back({disc.idSimulated, other.idSimulated});
    collide(disc, motion, other, rules);
    // The pair's response can push a disc that another presses against the rim past it.
    if (board.circleRadius > 0.0f)
        motion.newPosition = withinCircle(motion.newPosition, board.circleRadius, disc.radious);
    report({Happening::Kind::Contact, &disc, &other});

    if (disc.isBombType) {
        blastBomb(disc, discs, other);
        report({Happening::Kind::Blast, &disc});
        return Meeting::Blast;
    }
    if (other.isBombType) {
        motion.newVelocity = blastBomb(other, discs, disc);
        report({Happening::Kind::Blast, &other});
    }
    if (recording)
        recording->addPieceCollisionEvent(recordingTime, disc, motion.newVelocity, motion.newPosition, other);
    motion.newPosition = rules.round(motion.newPosition);
    return Meeting::Contact;
}

bool BoardSimulation::isCollisionEntryPresent(int id1, int id2) const {
    return std::ranges::any_of(allCollisionEntries, [&](CollisionEntry entry) {
        return (entry.cr1 == id1 && entry.cr2 == id2) || (entry.cr1 == id2 && entry.cr2 == id1);
    });
}

bool BoardSimulation::endOverlongShot(Discs discs) {
    shotTime += rules.deltaTime;
    if (shotTime >= longestShot) {
        for (Disc* disc : discs)
            disc->halt();
    }
    const bool resting = hasAllPicesStopedSimulated(discs);
    if (resting)
        shotTime = 0.0f;
    return resting;
}

void BoardSimulation::report(Happening happening) {
    if (!recording)
        reported.push_back(happening);
}

} // namespace game
