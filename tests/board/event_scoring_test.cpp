/*
 * Tabulates the scoring rules of two kinds of event as plain function calls, with no board or
 * simulation. The RotatingBoard tests cover points, the multipliers that travel from pocket to
 * pocket and the end of a run; the EventLevel tests cover hearts, the goal and progress towards
 * it.
 */
#include "game/events/rules/event_scoring.h"

#include <gtest/gtest.h>

namespace game::event_rules {
namespace {

constexpr PieceColor black = PieceColor::BLACK_PIECE_ID;
constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;
constexpr PieceColor queen = PieceColor::RED_PIECE_ID;

// Black is worth 10, white 20 and the queen 50 before multiplying, so a queen at 10 gives 500.
TEST(RotatingBoard, ScoresEachPieceTimesItsPocketsMultiplier) {
    struct Case {
        PieceColor color;
        int multiplier;
        int points;
    };
    for (const Case& c : {Case{black, 1, 10}, Case{white, 1, 20}, Case{queen, 1, 50}, Case{black, 2, 20},
                          Case{white, 5, 100}, Case{queen, 10, 500}, Case{black, 20, 200}, Case{white, 20, 400}})
        EXPECT_EQ(rotatingScore(c.color, c.multiplier), c.points) << int(c.color) << " x" << c.multiplier;
}

TEST(RotatingBoard, MarkersTakeTheirPocketsMultiplierAndMoveRoundTheBoard) {
    // pocket id -> multiplier after the first shot, and the pocket it moves on to
    struct Case {
        int pocket;
        int multiplier;
        int next;
    };
    // The markers go round as 0, 1, 3, 2 and back to 0, not in order of their ids.
    for (const Case& c : {Case{0, 2, 1}, Case{1, 5, 3}, Case{2, 10, 0}, Case{3, 20, 2}}) {
        EXPECT_EQ(rotatingMultiplier(c.pocket, 1), c.multiplier) << c.pocket;
        EXPECT_EQ(nextPocketRound(c.pocket), c.next) << c.pocket;
    }
    // Four moves bring every marker home, having stood once at each pocket.
    for (int start = 0; start < pocketsOfRotatingBoard; ++start) {
        int pocket = start;
        int visited = 0;
        for (int move = 0; move < pocketsOfRotatingBoard; ++move) {
            // Sets one bit per pocket. From 0 the bits are 1, 2, 8 and 4, which make 0b1111; a
            // pocket visited twice would leave another's bit unset.
            visited |= 1 << pocket;
            pocket = nextPocketRound(pocket);
        }
        EXPECT_EQ(pocket, start);
        EXPECT_EQ(visited, 0b1111);
    }
    // An id outside 0 to 3 changes nothing: the multiplier passed in and the pocket itself come
    // back.
    for (const int stray : {-1, 4, 99}) {
        EXPECT_EQ(rotatingMultiplier(stray, 7), 7);
        EXPECT_EQ(nextPocketRound(stray), stray);
    }
}

TEST(RotatingBoard, ARunEndsOnAFallenStrikerOrADryShotPastTheGraceTurns) {
    struct Case {
        bool pocketed;
        bool strikerFell;
        int turnsGone;
        bool lost;
    };
    // Turns 1 and 2 may be dry, and the third ends the run. A fallen striker ends it at any turn
    // listed, even when a piece was pocketed.
    for (const Case& c : {Case{false, false, 1, false}, Case{false, false, 2, false}, Case{false, false, 3, true},
                          Case{true, false, 3, false}, Case{true, false, 30, false}, Case{true, true, 1, true},
                          Case{false, true, 2, true}})
        EXPECT_EQ(rotatingRunLost(c.pocketed, c.strikerFell, c.turnsGone), c.lost)
            << c.pocketed << c.strikerFell << " after " << c.turnsGone;
}

TEST(EventLevel, AShotCostsAHeartForEachFault) {
    struct Case {
        bool special;
        bool forbidden;
        bool strikerFell;
        int lost;
    };
    // A fallen striker adds a heart to whatever else the shot costs. The other two faults do not
    // add up: no special piece, a forbidden one and a fallen striker together cost 2, not 3.
    for (const Case& c : {Case{true, false, false, 0}, Case{false, false, false, 1}, Case{true, true, false, 1},
                          Case{true, false, true, 1}, Case{false, false, true, 2}, Case{true, true, true, 2},
                          Case{false, true, true, 2}})
        EXPECT_EQ(heartsLostByShot(c.special, c.forbidden, c.strikerFell), c.lost)
            << c.special << c.forbidden << c.strikerFell;
}

TEST(EventLevel, HeartsStayWithinTheSlotsAndTheGoalCounts) {
    EXPECT_EQ(heartsWithin(-1, 3), 0);
    EXPECT_EQ(heartsWithin(0, 3), 0);
    EXPECT_EQ(heartsWithin(2, 3), 2);
    EXPECT_EQ(heartsWithin(5, 3), 3);
    // With no slots the result is 0, whatever was asked for.
    EXPECT_EQ(heartsWithin(2, 0), 0);
    EXPECT_TRUE(heartsGone(0));
    EXPECT_TRUE(heartsGone(-1));
    EXPECT_FALSE(heartsGone(1));

    EXPECT_FALSE(levelWon(1, 2));
    EXPECT_TRUE(levelWon(2, 2));
    EXPECT_TRUE(levelWon(3, 2));
    // A goal of zero is won from the start, and its progress is 1 instead of the NaN that 0 / 0
    // would give.
    EXPECT_TRUE(levelWon(0, 0));
    EXPECT_FLOAT_EQ(levelProgress(0, 4), 0.0f);
    EXPECT_FLOAT_EQ(levelProgress(1, 4), 0.25f);
    EXPECT_FLOAT_EQ(levelProgress(4, 4), 1.0f);
    EXPECT_FLOAT_EQ(levelProgress(0, 0), 1.0f);
}

} // namespace
} // namespace game::event_rules
