/*
 * Checks the binary forms of a shot and of a whole board, which must keep their byte layout and
 * come back equal. Samples are written, compared at chosen offsets and read again; then they are
 * cut, lengthened or damaged one field at a time, and read must return nothing. What counts as
 * valid also depends on what the caller passes in: the board's holes for a shot, the number of
 * seats for a snapshot.
 */
#include "game/physics/records/board_state_snapshot.h"
#include "game/physics/records/shot_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ids need not be consecutive: pocket 3 is valid here and 4 is not.
const BoardModel twoHoles{.holes = {{.id = 0}, {.id = 3}}};

// Has one event of each of three kinds, since each takes a different number of bytes.
ShotRecord sampleShot() {
    return {.cameraFollow = {{7, {1, 0, 2}, {7, 99}}},
            .events = {{PieceEvent::EVENT_COLLISION_WITH_EDGE, 0.1f, 100, {1, 2}, {0.5f, 1}},
                       {PieceEvent::EVENT_COLLISION_GOING_TO_POCKET, 0.2f, 7, {1, 2}, {0.9f, -0.9f}, 3},
                       {PieceEvent::EVENT_COLLISION_WITH_PIECE, 0.3f, 4, {1, 2}, {3, 4}, 0, 5, {6, 7}, {8, 9}, 10, 11}},
            .force = {100, 0, 900},
            .strikerPosition = {0.2f, 0.079f, -0.766f}};
}

BoardStateSnapshot sampleSnapshot() {
    BoardStateSnapshot snapshot{12, 7, 21, 1, 0, 160, 30, true, false};
    for (int id = 0; id < 19; ++id)
        snapshot.pieces.push_back({PieceColor::WHITE_PIECE_ID, id, PieceColor::BLACK_PIECE_ID, {0.1f, 0.0763f, 0.2f}});
    return snapshot;
}

// Tries one byte too many, then each shorter length down to none. The loop's first pop_back
// removes the extra byte and the body cuts again before reading, so the intact record is not tried
// here.
template <class Read>
void expectOnlyTheExactLengthIsRead(Bytes bytes, Read read) {
    bytes.push_back(0);
    EXPECT_FALSE(read(bytes));
    for (bytes.pop_back(); !bytes.empty();) {
        bytes.pop_back();
        EXPECT_FALSE(read(bytes)) << bytes.size();
    }
}

TEST(ShotRecord, HasTheAgreedLayoutAndComesBackWhole) {
    // No camera, no events: 1 byte for the flag, 4 for the count and 12 for each of the two
    // vectors.
    EXPECT_EQ(ShotRecord{}.write(), Bytes(29, 0));

    const Bytes bytes = sampleShot().write();
    // The camera, the event count, the three events, then force and striker position. The pocket
    // event is one byte longer than the edge hit, for its pocket id; the hit on a piece is 25
    // longer, for the second piece's id, two plane vectors and a float for each piece.
    ASSERT_EQ(bytes.size(), 17u + 4 + 22 + 23 + 47 + 24);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{1, 7, 2}));
    EXPECT_EQ(Bytes(bytes.begin() + 15, bytes.begin() + 22), (Bytes{7, 99, 3, 0, 0, 0, 0}));
    EXPECT_EQ(ShotRecord::read(bytes, twoHoles), sampleShot());
    expectOnlyTheExactLengthIsRead(bytes, [](const Bytes& cut) { return ShotRecord::read(cut, twoHoles); });
}

TEST(ShotRecord, RefusesWhatNoHonestShotHolds) {
    const std::vector<std::function<void(ShotRecord&)>> damages{
        [](ShotRecord& record) { record.events[1].pocketId = 4; },
        [](ShotRecord& record) { record.events[0].time = NAN; },
        [](ShotRecord& record) { record.events[0].position1.y = NAN; },
        [](ShotRecord& record) { record.events[1].position1 = {NAN, NAN}; },
        [](ShotRecord& record) { record.events[2].velocity2.x = 1e30f; },
        [](ShotRecord& record) { record.events[2].tourque2 = INFINITY; },
        [](ShotRecord& record) { record.cameraFollow->velocity.z = NAN; },
        [](ShotRecord& record) { record.force.x = INFINITY; },
        [](ShotRecord& record) { record.strikerPosition.x = NAN; },
    };
    for (std::size_t index = 0; index < damages.size(); ++index) {
        // Starts from an intact sample each time, so the one damaged field must be what causes the
        // refusal.
        ShotRecord record = sampleShot();
        damages[index](record);
        EXPECT_FALSE(ShotRecord::read(record.write(), twoHoles)) << index;
    }

    Bytes negativeCount = ShotRecord{}.write();
    // With no camera the count lies in bytes 1 to 4, low byte first, so this sets its sign bit.
    negativeCount[4] = 0x80;
    EXPECT_FALSE(ShotRecord::read(negativeCount, twoHoles));

    // An edge hit may have both coordinates NaN, though a single NaN is refused above, as is such
    // a pair in a pocket event.
    ShotRecord missesTheCircle = sampleShot();
    missesTheCircle.events[0].position1 = {NAN, NAN};
    EXPECT_TRUE(ShotRecord::read(missesTheCircle.write(), twoHoles));
}

TEST(BoardStateSnapshot, HasTheAgreedLayoutAndComesBackWhole) {
    BoardStateSnapshot snapshot = sampleSnapshot();
    const Bytes bytes = snapshot.write();
    // 19 bytes up to and including the piece count, 19 pieces of 15 bytes each, and one byte to
    // say that no cover follows.
    ASSERT_EQ(bytes.size(), 305u);
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 22), (Bytes{21, 0, 0, 0, 1, 0, 160, 30, 1, 0, 19, 1, 0, 0}));

    snapshot.cover = {1, {2, 3, 4}};
    EXPECT_EQ(BoardStateSnapshot::read(snapshot.write(), 2), snapshot);
    expectOnlyTheExactLengthIsRead(snapshot.write(), [](const Bytes& cut) { return BoardStateSnapshot::read(cut, 2); });
}

TEST(BoardStateSnapshot, RefusesWhatNoHonestBoardHolds) {
    const std::vector<std::function<void(BoardStateSnapshot&)>> damages{
        [](BoardStateSnapshot& snapshot) { snapshot.turnSeat = 2; },
        [](BoardStateSnapshot& snapshot) { snapshot.senderSeat = 200; },
        [](BoardStateSnapshot& snapshot) { snapshot.turnSyncCounter = INT32_MAX; },
        [](BoardStateSnapshot& snapshot) { snapshot.pieces.resize(255); },
        [](BoardStateSnapshot& snapshot) { snapshot.pieces[18].position.z = NAN; },
        [](BoardStateSnapshot& snapshot) { snapshot.cover = {1, {INFINITY, 0, 0}}; },
    };
    // Seats are checked against the 2 passed to read, so seat 2 is already out of range. The 255
    // pieces would still fit the one-byte count, but are refused as well.
    for (std::size_t index = 0; index < damages.size(); ++index) {
        BoardStateSnapshot snapshot = sampleSnapshot();
        damages[index](snapshot);
        EXPECT_FALSE(BoardStateSnapshot::read(snapshot.write(), 2)) << index;
    }
}

} // namespace
} // namespace game
