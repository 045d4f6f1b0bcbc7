/*
 * Checks the aiming aid in two ways. A table of small boards fixes which kind of shot is foretold
 * and how many lines are drawn for it. Then the velocities foretold for a first contact are
 * compared with those the simulation records for the same launch.
 */
#include "game/physics/shot_prediction.h"
#include "shot/sample_boards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;

Launch strikerAt(Vec2 position, Vec2 velocity) {
    return {position, velocity, strikerRadius, 1.0f, 0.12f};
}

TEST(AimBooster, TellsEachKindOfShotAndDrawsIt) {
    struct Case {
        shots::Pieces pieces;
        Vec2 velocity;
        BoosterResult::Status status;
        long lines;
    };
    // The second and third rows share a direction but differ tenfold in speed, and expect the same
    // status and lines.
    const Case cases[] = {
        {{}, {2, 2}, BoosterResult::NO_COLLISION, 1},
        {{}, {1, 3}, BoosterResult::COLLISION_WITH_EDGE, 2},
        {{}, {0.1f, 0.3f}, BoosterResult::COLLISION_WITH_EDGE, 2},
        {{{white, {0.5f, 0.5f}}}, {2, 2}, BoosterResult::COLLISION_WITH_PIECE, 3},
        {{{white, {0.05f, 0.5f}}}, {0, 3}, BoosterResult::COLLISION_WITH_BANK, 4},
        {{{white, {0, 0.4f}}, {white, {0.03f, 0.8f}}}, {0, 3}, BoosterResult::COLLISION_GOTI_TO_GOTI, 4},
        {{{white, {0.7f, 0}}}, {1, 3}, BoosterResult::COLLISION_WITH_EDGE_AND_PIECE, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const BoardView board = shots::viewOf(each.pieces);
        const Launch striker = strikerAt({0, 0}, each.velocity);
        const BoosterResult result = calculateBoosters(board, striker, {});
        EXPECT_EQ(result.status, each.status);
        const auto lines = drawBoosters(board, striker, result).lines;
        // Lines are optional, so only those that hold a value are counted.
        EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.has_value(); }), each.lines);
    }
}

TEST(AimBooster, ForetellsTheVelocitiesThatTheSimulationGives) {
    for (const float offset : {-0.12f, -0.05f, 0.0f, 0.09f}) {
        const shots::Pieces pieces{{white, {offset, 0.1f}}};
        const shots::Shot shot = shots::shotAt(pieces, {0, -0.766f}, {0, 800});
        const BoardView board = shots::viewOf(pieces);
        // Both launches must match: the force of 800 above and the speed of 3.2 here differ by the
        // factor 0.004.
        const auto foretold = calculateBoosters(board, strikerAt({0, -0.766f}, {0, 3.2f}), {}).impact;
        // The first event is the contact with the piece, with the striker's velocity in velocity1
        // and the piece's in velocity2.
        const PieceEvent contact = shots::record(shot).front();
        EXPECT_LT(lengthOf(foretold.velocityPiece - contact.velocity2), 0.01f) << offset;
        EXPECT_LT(lengthOf(foretold.strikerDeflection - contact.velocity1), 0.01f) << offset;
    }
}

} // namespace
} // namespace game
