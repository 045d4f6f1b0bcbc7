/*
 * Holds the physics of a shot to exact and repeatable results. Pinned texts and checksums catch a
 * change in even one recorded bit, while small boards stepped by hand isolate single rules such as
 * cushions, capture and bombs. The replay tests feed recorded events back in and require the discs
 * to end where the recording left them. Discs are changed in place, so a run that needs the
 * starting position again works on a copy.
 */
#include "game/physics/records/shot_record.h"
#include "platform/compression.h"
#include "platform/random.h"
#include "shot/sample_boards.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;
// Twenty seconds at 0.004 seconds a step is 5000 steps, and one more ends the shot.
constexpr int stepsOfLongestShot = 5001;

// Shots are given as a force, so a test that thinks in velocities divides by the step that the
// simulation multiplies by.
Vec2 forceFor(Vec2 velocity) {
    return velocity / normalStep;
}

/// Steps a shot by hand.
struct Table {
    // The pointers lead into this object's own shot, so its list of discs must not grow
    // afterwards, and a copy of a Table would still point at the discs of the first.
    explicit Table(shots::Shot from) : shot(std::move(from)), simulation(shot.simulation()) {
        for (Disc& disc : shot.discs)
            discs.push_back(&disc);
    }
    void step() { simulation.step(discs); }
    // Relies on the striker being the last disc of a shot.
    Disc& striker() { return shot.discs.back(); }

    // Must stay declared before the simulation, which is built from it, as members are initialised
    // in the order of declaration.
    shots::Shot shot;
    BoardSimulation simulation;
    std::vector<Disc*> discs;
};

TEST(Simulation, TheBreakEndsOnTheKnownBits) {
    std::stringstream expected;
    // A file that cannot be opened raises no error here. It leaves the text empty, and the
    // comparison below shows it.
    expected << std::ifstream(TARNWICK_SHOTS_DIR "/break.expected.txt").rdbuf();
    EXPECT_EQ(shots::playLive(shots::readShot(TARNWICK_SHOTS_DIR "/break.txt")).text(), expected.str());
}

// The contract of docs/physics.md. If this changes, old and new versions of the game no longer agree on a shot.
TEST(Simulation, TheRecordsOfASweepOfBreaksKeepTheirPinnedHash) {
    std::string all;
    // The low three bits choose rounding, capture mode and board shape, and the rest adds sideways
    // speed in eight steps. Variant 13 is rounded, in the difficult mode, on the circular board,
    // with 13 / 8 = 1 step of 0.125.
    for (int variant = 0; variant < 64; ++variant) {
        shots::Shot shot = shots::readShot(TARNWICK_SHOTS_DIR "/break.txt");
        shot.rules.rounded = variant & 1;
        shot.board.capture = variant & 2 ? CaptureMode::SNNAPING_MODE_EAZY : CaptureMode::SNNAPING_MODE_DIFFCUIT;
        shot.board.circleRadius = variant & 4 ? 1.12f : 0.0f;
        shot.discs.back().velocity.x += static_cast<float>(variant / 8) * 0.125f;

        const auto events = shots::record(shot);
        for (const std::uint8_t byte : ShotRecord{.events = events}.write())
            all += static_cast<char>(byte);
        // The hash covers both the written record and the outcome of replaying it, so a change in
        // either one breaks it.
        all += shots::replay(shot, events).text();
    }
    EXPECT_EQ(platform::crc32(all), 0x3F378FACu);
}

// The same contract on random shots, which reach what the breaks do not: crowds, rims, pockets, both capture modes.
TEST(Simulation, RandomShotsOfBothBoardsKeepTheirPinnedChecksums) {
    constexpr int shotCount = 1000;
    for (const auto& [shape, pinned] :
         {std::pair{shots::BoardShape::Square, 0x164DA9E0u}, {shots::BoardShape::Circular, 0x139CED31u}}) {
        // Each shape starts again from the same seed, so neither result depends on the order of
        // the two.
        platform::Random random(3);
        std::string all;
        for (int number = 0; number < shotCount; ++number)
            all += fmt::format("{:08x}", shots::fingerprint(shots::randomShot(random, shape)).checksum);
        EXPECT_EQ(platform::crc32(all), pinned) << "carrom-shot --random 1000 --seed 3 --board ...";
    }
}

TEST(Simulation, OnlineRoundingSendsHalvesToTheEvenNeighbour) {
    const MotionRules online{.rounded = true};
    // Rounding keeps five decimals. 0.000025 is 2.5 units and goes down to the even 2, while
    // 0.000035 is 3.5 units and goes up to 4.
    for (const auto& [value, rounded] : {std::pair{0.000015f, 0.00002f},
                                         {0.000025f, 0.00002f},
                                         {0.000035f, 0.00004f},
                                         {-0.000025f, -0.00002f},
                                         {0.000005f, 0.0f},
                                         {0.123455f, 0.12346f},
                                         {-0.123456f, -0.12346f}}) {
        EXPECT_EQ(online.round(value), rounded) << value;
        EXPECT_EQ(MotionRules{}.round(value), value);
    }
    // NaN differs from itself, so it cannot be checked by equality as the values above are.
    EXPECT_TRUE(std::isnan(online.round(NAN)));
}

TEST(Simulation, ACornerHitTakesTwoCushionsInOneStep) {
    shots::Shot shot = shots::shotAt({}, {1.035f, 1.035f}, forceFor({2, 2}));
    // Without the holes there is no pocket in the corner to take the striker before it meets the
    // cushions.
    shot.board.holes.clear();
    shot.discs[0].angularVelocity = 100;
    const auto events = shots::record(shot);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].time, events[1].time);

    Table table(shot);
    table.step();
    // Each cushion keeps 0.85 of the spin, so two leave 100 * 0.85 * 0.85 = 72.25. The velocity
    // along x shrinks by the same two factors but is turned round only once.
    EXPECT_NEAR(table.striker().angularVelocity, 72.25f, 0.01f);
    EXPECT_NEAR(table.striker().velocity.x, -2 * 0.85f * 0.85f, 0.01f);
}

TEST(Simulation, OnlyTheDifficultModeLetsAFastDiscSkimTheRim) {
    const auto isCaptured = [](CaptureMode mode, float speed) {
        shots::Shot shot = shots::shotAt({}, {0.9f, 0.99f}, forceFor({0, speed}));
        shot.board.capture = mode;
        Table table(shot);
        table.step();
        return table.striker().isPieceSnapping;
    };
    // The easy mode captures even at speed 3. In the difficult mode the limit for this path lies
    // between 1.4 and 1.6.
    EXPECT_TRUE(isCaptured(CaptureMode::SNNAPING_MODE_EAZY, 3));
    EXPECT_TRUE(isCaptured(CaptureMode::SNNAPING_MODE_DIFFCUIT, 1.4f));
    EXPECT_FALSE(isCaptured(CaptureMode::SNNAPING_MODE_DIFFCUIT, 1.6f));
}

TEST(Simulation, APieceReturnedFromAPocketForgetsItOnceItMoves) {
    shots::Shot shot = shots::shotAt({{white, {0, 0}}}, {0.5f, -0.8f}, {});
    shot.board.capture = CaptureMode::SNNAPING_MODE_EAZY;
    Disc& piece = shot.discs[0];
    piece.startGoingDownEffect = 2;
    piece.velocity = {0.5f, 0, 0};
    // The table takes its own copy of the shot, so the piece has to be set up before this line and
    // read from the table afterwards.
    Table table(shot);
    table.step();
    EXPECT_EQ(table.shot.discs[0].startGoingDownEffect, noPocket);
}

TEST(Simulation, TwoDiscsCapturedByOnePocketBothFall) {
    const shots::Outcome outcome = shots::playLive(shots::readShot(TARNWICK_SHOTS_DIR "/two-in-one-pocket.txt"));
    // Ending well below the cap of 5001 steps shows that the shot came to rest and was not cut
    // off.
    EXPECT_LT(outcome.steps, 2000);
    EXPECT_EQ(outcome.falls.at(1).pocketId, 3);
    EXPECT_EQ(outcome.falls.at(strikerId).pocketId, 3);
}

TEST(Simulation, ADiscPushedPastTheCircularRimByAContactIsPutBackOnIt) {
    const shots::Shot shot = shots::readShot(TARNWICK_SHOTS_DIR "/pressed-against-the-rim.txt");
    // The recording run moves the discs it is given, so it gets a copy and the shot stays at its
    // start for the other two runs.
    std::vector<Disc> recorded = shot.discs;
    ShotEvents record;
    shot.simulation().preSimulate(recorded, record);
    const shots::Outcome live = shots::playLive(shot);
    const shots::Outcome replayed = shots::replay(shot, record.events());
    for (const std::vector<Disc>* discs : {&std::as_const(recorded), &live.discs, &replayed.discs})
        for (const Disc& disc : *discs) {
            // The centre may be no further out than the rim less the disc's own radius, with a
            // little slack for float rounding.
            const float reach = shot.board.circleRadius - disc.radious + 1e-5f;
            if (disc.isEnable)
                EXPECT_LE(lengthOf(onPlane(disc.boardPosition)), reach) << "disc " << disc.idSimulated;
        }
}

TEST(Simulation, EachShotIsStoppedAfterTwentySecondsOfItsOwn) {
    shots::Shot shot = shots::shotAt({}, {0, 0}, {});
    // Without friction only the time limit can stop the striker. At 0.02 it covers 0.4 in twenty
    // seconds, so both rounds end before the border.
    shot.discs[0].friction = 0;
    Table table(shot);
    // The second round uses the same simulation, so it fails if the time of the first is still
    // being counted.
    for (int round = 0; round < 2; ++round) {
        table.striker().velocity = {0.02f, 0, 0};
        int steps = 0;
        for (; table.striker().isMoving() && steps < 2 * stepsOfLongestShot; ++steps)
            table.step();
        EXPECT_NEAR(steps, stepsOfLongestShot, 2);
    }
}

TEST(Simulation, ABombThrowsTheDiscsInItsReach) {
    Table table(shots::shotAt({{white, {0, 0}}, {white, {0.2f, 0}}, {white, {-0.5f, 0}}}, {0, -0.142f}, {0, 250}));
    // The table's discs are the ones that get stepped, so the bomb is armed there.
    Disc& bomb = table.shot.discs[0];
    bomb.isBombType = true;
    bomb.blastRadious = 0.3f;
    bomb.blastFource = 2;
    table.step();

    EXPECT_TRUE(bomb.isBlasted && !bomb.isEnable);
    // This piece is 0.2 away, inside the reach of 0.3, and leaves at the blast's speed of 2
    // directly away from the bomb. The one at 0.5 stays still.
    EXPECT_EQ(table.shot.discs[1].velocity, Vec3(2, 0, 0));
    EXPECT_FALSE(table.shot.discs[2].isMoving());
    EXPECT_LT(table.striker().velocity.z, 0);
}

TEST(Simulation, DiscsInAPocketAreStackedInTheOrderTheyFell) {
    Table table(shots::shotAt({{white, {1, 1}}, {white, {1, 1}}, {white, {1, 1}}, {white, {-1, 1}}}, {}, {}));
    table.shot.discs[0].collisionTime = 3;
    table.shot.discs[3].collisionTime = 4;
    layerPicesPocketed(table.discs, table.shot.board);
    // Each disc lies 0.014 above the one before. Discs 1 and 2 have no time set and go below disc
    // 0 with its time of 3. Disc 3 is in another pocket and starts a new stack.
    for (const auto& [index, height] : {std::pair{1, 0.0763f}, {2, 0.0903f}, {0, 0.1043f}, {3, 0.0763f}})
        EXPECT_FLOAT_EQ(table.shot.discs[index].boardPosition.y, height);
}

TEST(Replay, DeliversDueEventsToTheirFirstDiscInOrder) {
    const auto at = [](float time, std::uint8_t id) { return PieceEvent{.time = time, .pieceId1 = id}; };
    ShotEvents record;
    record.receive(std::vector{at(0.2f, 3), at(0.4f, 5), at(0.4f, 3), at(0.7f, 3)});

    EXPECT_TRUE(record.getCurrentEvents(3, 0.1f).empty());
    EXPECT_TRUE(record.getCurrentEvents(9, 0.5f).empty());
    // Takes the events of disc 3 that are due by 0.5 out of the record. Disc 5's due event and
    // disc 3's later one stay behind.
    const auto due = record.getCurrentEvents(3, 0.5f);
    EXPECT_EQ(std::vector(due.begin(), due.end()), (std::vector{at(0.2f, 3), at(0.4f, 3)}));
    EXPECT_EQ(record.events(), (std::vector{at(0.4f, 5), at(0.7f, 3)}));
}

TEST(Replay, WithoutEventsADiscIsNeitherCapturedNorLost) {
    // The striker heads for a corner, but in a replay only events can capture it, so the border
    // has to hold it.
    const shots::Outcome outcome = shots::replay(shots::shotAt({}, {0.8f, 0.8f}, forceFor({1, 1})), {});
    EXPECT_TRUE(outcome.falls.empty());
    EXPECT_LE(outcome.discs[0].boardPosition.x, 1.12f - 0.7f * strikerRadius);
}

// A circular board is measured by the distance from the centre, a square one by the larger
// coordinate. The disc may overlap the border by up to half its radius.
bool isOnBoard(const Disc& disc, const BoardModel& board) {
    // A disc that another has pushed may lean into the border.
    const Vec2 at = glm::abs(onPlane(disc.boardPosition));
    const float fromCentre = board.circleRadius > 0 ? lengthOf(at) : std::max(at.x, at.y);
    return fromCentre < 1.12f - disc.radious / 2;
}

// Positions must match exactly. For a disc that has left the board, only the fact that it is gone
// is compared.
bool endAlike(std::span<const Disc> one, std::span<const Disc> other) {
    return std::ranges::equal(one, other, [](const Disc& a, const Disc& b) {
        return a.isEnable == b.isEnable && (!a.isEnable || a.boardPosition == b.boardPosition);
    });
}

// The shooter replays the events as it recorded them. A receiver also knows beforehand which discs will fall.
TEST(Replay, ThousandsOfShotsEndAlikeOnTheShootersBoardAndTheReceivers) {
    constexpr int shotCount = 3000;
    platform::Random random(4);
    for (int number = 0; number < shotCount; ++number) {
        SCOPED_TRACE(number);
        const shots::Shot shot = shots::randomShot(random);
        ShotEvents record;
        std::vector<Disc> foreseen = shot.discs;
        EXPECT_LT(shot.simulation().preSimulate(foreseen, record), stepsOfLongestShot - 2) << "cut short";
        std::vector<Disc> shooters = shot.discs;
        shot.simulation().replayToRest(shooters, record);

        // The events are written out after the shooter's replay, so this works only if that replay
        // leaves them in the record. Going through bytes also exposes anything the format would
        // lose.
        const auto received = ShotRecord::read(ShotRecord{.events = record.events()}.write(), shot.board);
        ASSERT_TRUE(received);
        const shots::Outcome receivers = shots::replay(shot, received->events);
        EXPECT_LT(receivers.steps, stepsOfLongestShot - 2) << "cut short";

        ASSERT_TRUE(endAlike(shooters, receivers.discs));
        ASSERT_TRUE(endAlike(shooters, foreseen));
        for (const Disc& disc : shooters)
            EXPECT_TRUE(isOnBoard(disc, shot.board)) << "disc " << disc.idSimulated;
    }
}

} // namespace
} // namespace game
