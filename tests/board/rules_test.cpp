/*
 * Checks the match rules as pure functions: the verdict on a shot, the piece given up for a foul,
 * the stars earned and the spot where a piece can be put back. Verdicts are turned into short
 * sentences by call, so a whole ruling is compared as one string, with fates in the order in which
 * the pieces fell.
 */
#include "game/match/rules/free_spot.h"
#include "game/match/rules/scoring.h"
#include "game/match/rules/shot_verdict.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace game::rules {
namespace {

constexpr PieceColor black = PieceColor::BLACK_PIECE_ID;
constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;
constexpr PieceColor queen = PieceColor::RED_PIECE_ID;
// The queen fell one shot ago, so the shot being judged has to cover her.
constexpr QueenCover awaitingCover{.pending = true, .shotsSinceFall = 1};

/// The verdict in words, so that a failure reads like a referee's call.
std::string call(const ShotFacts& shot) {
    const ShotVerdict verdict = judgeShot(shot);
    std::string words = verdict.foul ? "foul" : "fair";
    for (const PieceFate fate : verdict.fates)
        words += fate == PieceFate::Scored ? " scored" : fate == PieceFate::PutBack ? " back" : " queen";
    if (verdict.queenCovered)
        words += ", covered";
    if (verdict.queenAwaitsCover)
        words += ", cover due";
    if (verdict.queenReturns)
        words += ", queen returns";
    return words;
}

TEST(ShotVerdict, CallsEachKindOfShotByBlack) {
    // The number beside a fallen piece tells when it fell. Black and queen both at 1 count as
    // covered, but a queen at 2 after a black at 1 still needs her cover. Pocketing the last black
    // while the queen is on the board is a foul, except on the rotating board. When the striker
    // falls, a white piece still scores while black and queen go back.
    const struct {
        ShotFacts shot;
        const char* expected;
    } cases[] = {
        {{.fallen = {{white, 1}, {black, 2}}, .leftOnBoard = {black, white, queen}}, "fair scored scored"},
        {{.strikerFell = true, .fallen = {{white, 1}, {black, 2}, {queen, 3}}, .leftOnBoard = {black, white}},
         "foul scored back back"},
        {{.fallen = {{black, 1}}, .leftOnBoard = {white, queen}}, "foul back"},
        {{.fallen = {{queen, 1}, {black, 2}}, .leftOnBoard = {white}}, "fair queen scored, covered"},
        {{.fallen = {{black, 1}, {queen, 1}}, .leftOnBoard = {black}}, "fair scored queen, covered"},
        {{.fallen = {{black, 1}, {queen, 2}}, .leftOnBoard = {black}}, "fair scored queen, cover due"},
        {{.fallen = {{black, 1}}, .leftOnBoard = {black}, .cover = awaitingCover}, "fair scored, covered"},
        {{.fallen = {{white, 1}}, .leftOnBoard = {black}, .cover = awaitingCover}, "fair scored, queen returns"},
        {{.strikerFell = true, .fallen = {{black, 1}}, .leftOnBoard = {black}, .cover = awaitingCover},
         "foul back, queen returns"},
        {{.fallen = {{black, 1}}, .leftOnBoard = {queen}, .rotatingBoard = true}, "fair scored"},
        {{.fallen = {{queen, 1}}, .leftOnBoard = {black}, .rotatingBoard = true}, "fair queen, covered"},
    };
    for (const auto& [shot, expected] : cases)
        EXPECT_EQ(call(shot), expected);
}

TEST(Penalty, FreeStyleTakesWhiteThenBlackThenTheQueenFromTheFoulersTeamOnly) {
    std::vector<ScoreHelperNew> scored{{1, white}, {0, queen}, {0, black}, {2, white}};
    // Captures the list by reference because getFaulPiece removes what it takes, so each call sees
    // what the last one left. Seat 2 plays with seat 0 and loses its white; seat 1 keeps its own.
    const auto take = [&] { return getFaulPiece(scored, PlayType::FREESTYLE_TYPE, 0, PieceColor::BOTH_PIECE_ID); };
    EXPECT_EQ(take(), white);
    EXPECT_EQ(take(), black);
    EXPECT_EQ(take(), queen);
    EXPECT_EQ(take(), std::nullopt);
    EXPECT_EQ(scored, (std::vector<ScoreHelperNew>{{1, white}}));
}

TEST(Penalty, CarromTakesTheFoulersColourWhoeverPocketedIt) {
    std::vector<ScoreHelperNew> scored{{0, white}, {1, black}};
    // Seat 1 pocketed the black, yet it pays for seat 0's foul. The white that remains is the
    // wrong colour, so the second call finds nothing.
    EXPECT_EQ(getFaulPiece(scored, PlayType::CARROM_TYPE, 0, black), black);
    EXPECT_EQ(getFaulPiece(scored, PlayType::CARROM_TYPE, 0, black), std::nullopt);
}

TEST(Stars, ThresholdsAreReachedExactlyInSinglePrecision) {
    // The inputs sit right on the thresholds, where a small rounding error would cost a star: with
    // the first argument 0, a third argument of 0, 2 or 4 out of 4 gives one, two or three.
    EXPECT_EQ(starsFor(starRating(1, 5, 0, 4)), 0);
    EXPECT_EQ(starsFor(starRating(0, 5, 0, 4)), 1);
    EXPECT_EQ(starsFor(starRating(0, 5, 2, 4)), 2);
    EXPECT_EQ(starsFor(starRating(0, 5, 4, 4)), 3);
}

TEST(FreeSpot, SearchesOutwardsFromTheCentre) {
    // Makes a board on which a spot is free from the given distance outwards. The search moves out
    // by 0.131 at a time: that already clears 0.1, while 0.2 needs the second step, 0.262. At
    // distance 0 the centre itself is taken, at resting height.
    const auto freeBeyond = [](float radius) {
        return findFreeSpot(0.0605f, [=](const glm::vec3& spot) { return std::hypot(spot.x, spot.z) >= radius; });
    };
    EXPECT_EQ(freeBeyond(0), glm::vec3(0, restingPieceHeight, 0));
    EXPECT_NEAR(freeBeyond(0.1f).x, 0.131f, 1e-6f);
    EXPECT_NEAR(freeBeyond(0.2f).x, 0.262f, 1e-6f);
}

} // namespace
} // namespace game::rules
