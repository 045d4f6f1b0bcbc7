// The step of a recorded shot.
#include "game/physics/simulation/board_simulation.h"
#include "game/physics/simulation/collisions.h"

#include <algorithm>

namespace game {
namespace {

/// How far, in radii, a replayed disc may reach into a cushion before it is put back.
constexpr float clampMargin = 0.3f;

// Each cushion is tested on the position the one before may have corrected, so a disc deep in a
// corner can be put back from both sides in one call. Only the position changes; the velocity is
// left to the recorded events.
Vec3 externalBorderCollisionTest(const Cushions& cushions, Vec3 position, float radius) {
    for (const Cushion cushion : cushionOrder)
        if (isBeyond(cushion, cushions, position, radius, clampMargin * radius))
            position = restingAgainst(cushion, cushions, position, radius);
    return position;
}

/// A disc that a pocket has taken stays there, whatever the record says of it later.
Disc* findEnabled(BoardSimulation::Discs discs, int id) {
    const auto found =
        std::ranges::find_if(discs, [id](const Disc* disc) { return disc->isEnable && disc->idSimulated == id; });
    return found == discs.end() ? nullptr : *found;
}

} // namespace

// The reports are cleared first, so they cover one step. Discs are stepped in the order of
// `discs`, and a contact may write to a disc whose turn is still to come. The pockets are tested
// after the loop, when every disc has its new place.
void BoardSimulation::replayStep(Discs discs, ShotEvents& record, float time) {
    reported.clear();
    for (Disc* disc : discs) {
        if (disc->isInMotion())
            replayDisc(*disc, discs, record, time);
        else
            disc->angularVelocity = 0.0f;
    }
    testPockets(discs, Source::Record);
    endOverlongShot(discs);
}

// `record` is taken by value because replaying uses events up; the caller's record stays whole.
// The discs behind `copies` are changed in place. If all are at rest already, no step is run.
void BoardSimulation::replayToRest(std::span<Disc> copies, ShotEvents record) {
    std::vector<Disc*> discs;
    for (Disc& copy : copies)
        discs.push_back(&copy);
    for (float time = rules.deltaTime; !hasAllPicesStopedSimulated(discs); time += rules.deltaTime)
        replayStep(discs, record, time);
}

// The disc first moves as if nothing were hit, then its due events overwrite that motion, and the
// cushion clamp comes last so that it also holds for recorded positions.
void BoardSimulation::replayDisc(Disc& disc, Discs discs, ShotEvents& record, float time) {
    Motion motion = CustomFixedUpdate(disc, rules);
    // These events lie in the record's own buffer, which the next `getCurrentEvents` refills, so
    // nothing called from this loop may ask for events.
    for (const PieceEvent& event : record.getCurrentEvents(disc.idSimulated, time))
        replayEvent(event, disc, motion, discs);
    motion.newPosition = externalBorderCollisionTest(board.cushions, motion.newPosition, disc.radious);

    // `fallInCenter` covers a disc already captured, the record one whose pocketing is still to
    // come.
    const bool boundForPocket = disc.fallInCenter || record.isPieceGoingToPocket(disc.idSimulated);
    const StopRule stopRule = boundForPocket ? StopRule::Spared : StopRule::Applies;
    if (std::isnan(motion.newPosition.x))
        applyPropertiesForCircular(disc, motion, stopRule);
    else
        applyProperties(disc, motion, rules, stopRule);
}

// Every case replaces the whole motion, so when several events fall due in one step, the last
// decides where the disc ends.
void BoardSimulation::replayEvent(const PieceEvent& event, Disc& disc, Motion& motion, Discs discs) {
    const Motion recorded{event.getPos1(motion.newPosition), event.getVelocity1()};
    switch (event.eventType) {
    case PieceEvent::EVENT_COLLISION_WITH_EDGE:
        motion = recorded;
        onCollisionWithEdge(disc, motion);
        break;
    case PieceEvent::EVENT_COLLISION_GOING_TO_POCKET:
        motion = recorded;
        if (const Hole* hole = board.findHole(event.pocketId))
            capture(disc, *hole);
        break;
    case PieceEvent::EVENT_COLLISION_WITH_PIECE:
        motion = recorded;
        disc.angularVelocity = event.tourque1;
        // The second disc has no `Motion` here, so its state is written directly. If it comes
        // later in `discs`, this same step can carry it on from there. If it is no longer enabled,
        // the first disc still gets its part, but no contact is reported.
        if (Disc* other = findEnabled(discs, event.pieceId2)) {
            other->velocity = event.getVelocity2();
            other->angularVelocity = event.tourque2;
            other->boardPosition = event.getPos2(other->boardPosition);
            report({Happening::Kind::Contact, &disc, other});
        }
        break;
    }
}

} // namespace game
