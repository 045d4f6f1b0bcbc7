#pragma once

#include "game/physics/simulation/disc_motion.h"
#include "game/physics/simulation/proximity_filter.h"
#include "game/physics/simulation/shot_events.h"

#include <span>
#include <utility>
#include <vector>

namespace game {

/// A shot that has run for this many seconds of disc time is stopped where it is.
inline constexpr float longestShot = 20.0f;

/// Something in a step that a player should hear or see, or that the rules must learn.
struct Happening {
    enum class Kind { EdgeHit, Contact, Blast, Captured, Pocketed };

    Kind kind;
    Disc* disc = nullptr;
    /// The second disc of a contact.
    Disc* other = nullptr;
    int pocketId = noPocket;
};

/// Moves discs over a board, a step at a time. The order of the discs is part of the result; see docs/physics.md.
class BoardSimulation {
public:
    using Discs = std::span<Disc* const>;

    BoardSimulation();

    BoardModel board;
    MotionRules rules;

    /// One live step: borders, contacts and pockets are all worked out.
    void step(Discs discs);

    /// One step of a recorded shot at `time` on its clock: discs slide, and only `record` turns or captures them.
    void replayStep(Discs discs, ShotEvents& record, float time);

    /// Runs `copies` to rest, adding every contact to `record`. Answers the number of steps.
    int preSimulate(std::span<Disc> copies, ShotEvents& record);

    /// Replays a whole record on `copies`.
    void replayToRest(std::span<Disc> copies, ShotEvents record);

    /// Of the last live or replayed step, in order.
    std::span<const Happening> happenings() const { return reported; }

    static bool hasAllPicesStopedSimulated(Discs discs);

private:
    enum class Source { Physics, Record };

    /// The ids of two discs whose contact has been resolved in this step.
    struct CollisionEntry {
        int cr1;
        int cr2;
    };

    /// What a disc's test against another came to.
    enum class Meeting { None, Contact, Blast };

    /// A live step of tracked discs. Answers whether they all rest.
    bool advance(Discs discs);
    void moveDisc(std::size_t index, Discs discs);
    void meetCushions(Disc& disc, Motion& motion);
    void meetCircle(Disc& disc, Motion& motion);
    void meetOtherDiscs(std::size_t index, Motion& motion, Discs discs);
    Meeting meetOther(Disc& disc, Motion& motion, Disc& other, Discs discs);
    bool isCollisionEntryPresent(int id1, int id2) const;
    void onCollisionWithEdge(Disc& disc, const Motion& motion);

    void replayDisc(Disc& disc, Discs discs, ShotEvents& record, float time);
    void replayEvent(const PieceEvent& event, Disc& disc, Motion& motion, Discs discs);

    void testPockets(Discs discs, Source captures);
    void testPocketsInReach(Discs discs);
    void testPocket(Disc& disc, const Hole& hole, Source captures);
    void leaveFarPocket(Disc& disc, const Hole& hole) const;
    bool shouldCapture(const Disc& disc, const Hole& hole, float distance) const;
    void capture(Disc& disc, const Hole& hole);
    void pocket(Disc& disc, const Hole& hole);

    /// Answers whether every disc rests.
    bool endOverlongShot(Discs discs);
    void report(Happening happening);

    ProximityFilter proximity;
    std::vector<CollisionEntry> allCollisionEntries;
    std::vector<Happening> reported;
    /// Set for the length of a pre-simulation, with its clock.
    ShotEvents* recording = nullptr;
    float recordingTime = 0.0f;
    /// Disc time since the board was last at rest.
    float shotTime = 0.0f;
};

/// Piles up the discs that lie in each pocket in the order they fell.
void layerPicesPocketed(BoardSimulation::Discs discs, const BoardModel& board);

} // namespace game
