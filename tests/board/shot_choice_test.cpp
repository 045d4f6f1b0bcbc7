/*
 * Lets the computer opponent choose shots on built boards, then plays many of them in the live
 * simulation and counts what falls. The fixture keeps one seeded random source and one board view.
 * Building a search refills that view, so later checks on the board see the pieces of the latest
 * search. Some tests demand a share of successes over many random boards, while others pin the
 * answer for a position laid out by hand. The last test leaves the search aside and measures the
 * errors that are added to a chosen force.
 */
#include "game/ai/search/shot_search.h"
#include "game/ai/shot_choice.h"
#include "game/ai/shot_errors.h"
#include "platform/random.h"
#include "shot/sample_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

constexpr PieceColor black = PieceColor::BLACK_PIECE_ID;
constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;
constexpr PieceColor queen = PieceColor::RED_PIECE_ID;
constexpr PieceColor both = PieceColor::BOTH_PIECE_ID;

class Opponent : public testing::Test {
protected:
    // Overwrites the fixture's board before building the search, so a test that also inspects the
    // board must do so before it asks for another search.
    ShotSearch searchOn(const shots::Pieces& pieces, int side = 0) {
        board = shots::viewOf(pieces);
        return {board, Baseline(side), {}, shots::starterPower, random};
    }

    /// Plays the shot as the match does, at no more than full power.
    static shots::Outcome play(const shots::Pieces& pieces, const AIShotResult& shot) {
        // Only the length is capped. The direction survives because the unit vector is scaled by
        // the capped force on the next line.
        const float force = std::min(lengthOf(shot.fource), shots::starterPower * forcePerPower);
        return shots::playLive(
            shots::shotAt(pieces, onPlane(shot.strikerPosition), unitOf(onPlane(shot.fource)) * force));
    }

    // The seed is fixed and googletest builds a new fixture for each test, so a test sees the same
    // boards on every run. An extra draw anywhere in a test shifts the boards that come after it.
    platform::Random random{9};
    BoardView board;
};

TEST_F(Opponent, PotsItsDirectShotsFromEverySeatAndPlaysEveryKind) {
    std::map<ShotKind, int> played;
    std::map<ShotKind, int> potted;
    for (int side = 0; side < 4; ++side) {
        // Copies the totals reached before this seat, so that the check after the rounds covers
        // only this seat's 2500 shots.
        const auto [playedBefore, pottedBefore] = std::pair(played[ShotKind::Direct], potted[ShotKind::Direct]);
        for (int round = 0; round < 2500; ++round) {
            const shots::Pieces pieces = shots::scatteredPieces(random, random.range(1, 7));
            const AIShotResult shot = *ShotChoice().choose(searchOn(pieces, side), black, {});
            const Vec2 spot = onPlane(shot.strikerPosition);
            // The striker has to stand exactly on the seat's baseline, between its ends and clear
            // of the pieces on the board that searchOn has just set.
            ASSERT_TRUE(Baseline(side).distanceTo(spot) == 0 && Baseline::holds(Baseline(side).along(spot)));
            ASSERT_FALSE(board.overlap(spot, strikerRadius));

            const auto falls = play(pieces, shot).falls;
            // Colour is read from the parity of the id, which holds only while scatteredPieces
            // gives even ids to black pieces.
            const auto isBlack = [](const auto& fall) { return fall.first != strikerId && fall.first % 2 == 0; };
            ++played[shot.aiType];
            // A direct shot counts only if the piece it named falls. For the other kinds a fall of
            // some black piece is enough.
            potted[shot.aiType] +=
                shot.aiType == ShotKind::Direct ? falls.contains(shot.targetId) : std::ranges::any_of(falls, isBlack);
        }
        // If 2000 of a seat's shots were direct, at least 1900 must have dropped their target.
        EXPECT_GE(potted[ShotKind::Direct] - pottedBefore, 0.95 * (played[ShotKind::Direct] - playedBefore)) << side;
    }

    // Has to come before the loop below, because indexing the map with a kind that was not played
    // would add it.
    EXPECT_EQ(played.size(), 5u);
    for (const ShotKind kind : {ShotKind::StrikerRebound, ShotKind::PieceOffCushion, ShotKind::Combination})
        EXPECT_GT(potted[kind], 0.5 * played[kind]) << static_cast<int>(kind);
}

TEST_F(Opponent, PotsNineInTenOfTheReboundsThatOpenBoardsOffer) {
    int played = 0;
    int potted = 0;
    for (int round = 0; round < 1000; ++round) {
        const shots::Pieces pieces = shots::scatteredPieces(random, random.range(1, 7));
        // A board without a rebound is skipped here, and the 950 below limits how many may be.
        // With 960 played, 0.87 * 960 = 835.2, so 836 must drop their target.
        if (const auto shot = searchOn(pieces, round % 4).takeShotRebound(black)) {
            ++played;
            potted += play(pieces, *shot).falls.contains(shot->targetId);
        }
    }
    EXPECT_GT(played, 950);
    EXPECT_GT(potted, 0.87 * played);
}

TEST_F(Opponent, LowBotsAndTheCircularBoardKnowFewerKinds) {
    // Collects the kinds chosen on 400 random boards. Each board gets a new ShotChoice, so no
    // earlier choice can influence the next.
    const auto kindsUnder = [this](const ShotChoiceRules& rules) {
        std::set<ShotKind> kinds;
        for (int round = 0; round < 400; ++round)
            kinds.insert(ShotChoice().choose(searchOn(shots::scatteredPieces(random, 3)), white, rules)->aiType);
        return kinds;
    };
    const auto firstLevel = kindsUnder({.botLevel = 1});
    const auto secondLevel = kindsUnder({.botLevel = 2});
    const auto circular = kindsUnder({.isCircularBoard = true});
    EXPECT_FALSE(firstLevel.contains(ShotKind::StrikerRebound) || firstLevel.contains(ShotKind::PieceOffCushion));
    // Finding the striker's rebound at level 2 also shows that 400 boards are enough for that kind
    // to turn up.
    EXPECT_TRUE(secondLevel.contains(ShotKind::StrikerRebound) && !secondLevel.contains(ShotKind::PieceOffCushion));
    EXPECT_FALSE(circular.contains(ShotKind::StrikerRebound) || circular.contains(ShotKind::PieceOffCushion));
}

TEST_F(Opponent, GoesForTheQueenWhenItCanOrMust) {
    // Returns the id of the piece aimed at, or noDisc if there is no shot. Id 0 is the queen in
    // these positions, so a result above 0 is a white piece.
    const auto target = [this](const shots::Pieces& pieces, PieceColor color, PlayType type) {
        const auto shot = ShotChoice().choose(searchOn(pieces), color, {type});
        return shot ? shot->targetId : noDisc;
    };
    const shots::Pieces open{{queen, {0.5f, 0.5f}}, {white, {-0.5f, 0.5f}}, {white, {-0.3f, 0.6f}}};
    EXPECT_EQ(target(open, white, PlayType::CARROM_TYPE), 0);
    EXPECT_GT(target(open, white, PlayType::POOL_TYPE), 0);
    // Black has no piece on this board, and the queen alone does not give it a shot in this type
    // of play.
    EXPECT_EQ(target(open, black, PlayType::CARROM_TYPE), noDisc);
    EXPECT_EQ(target({{queen, {0, -1.05f}}, {white, {-0.5f, 0.5f}}}, white, PlayType::CARROM_TYPE), 0);
    EXPECT_EQ(target({{queen, {0.5f, 0.5f}}}, both, PlayType::FREESTYLE_TYPE), 0);
}

TEST_F(Opponent, KnocksThePieceAwayInsteadOfRepeatingAShot) {
    // The piece lies behind the baseline of seat 0, which runs at -0.766.
    const Vec2 piece{0, -1.05f};
    const ShotSearch search = searchOn({{white, piece}});
    // One ShotChoice serves all twenty turns on an unchanged board, so what it keeps from one turn
    // can affect the next.
    ShotChoice choice;
    int straightHits = 0;
    for (int turn = 0; turn < 20; ++turn) {
        const AIShotResult shot = *choice.choose(search, white, {});
        // A straight hit is a force within 0.01 of full force from the striker's spot towards the
        // piece. The first turn must not be one, but a later turn has to be.
        const Vec2 towardsPiece = unitOf(piece - onPlane(shot.strikerPosition)) * search.fullForce();
        straightHits += lengthOf(onPlane(shot.fource) - towardsPiece) < 0.01f;
        EXPECT_TRUE(turn > 0 || straightHits == 0);
    }
    EXPECT_GT(straightHits, 0);
}

TEST_F(Opponent, KeepsTheStrikerOnABaselineThatIsBlockedFromEndToEnd) {
    shots::Pieces wall;
    // Places eleven pieces from -0.65 to 0.65, since the next one at 0.78 is past the limit.
    for (float x = -0.65f; x < 0.7f; x += 0.13f)
        wall.push_back({white, {x, -0.766f}});
    const AIShotResult shot = searchOn(wall).takeRandomShot(white, false);
    EXPECT_EQ(shot.strikerPosition.z, -0.766f);
    EXPECT_TRUE(Baseline::holds(shot.strikerPosition.x));
    EXPECT_FALSE(Baseline(0).nearestFreeSpot(board, {0, -0.766f}).isFree);
}

TEST_F(Opponent, FindsRoomAwayFromThePieceFirstAndThenPastIt) {
    board = shots::viewOf({{white, {0.775f, 0.1f}}, {white, {0.775f, 0.55f}}});
    // Below the piece at 0.1 there is room, so the spot moves down to 0.1 - 0.157 = -0.057. Above
    // the piece at 0.55 there is none, so the spot passes it and ends at 0.55 - 0.157 = 0.393.
    EXPECT_NEAR(Baseline(3).nearestFreeSpot(board, {0.775f, 0.09f}).position.y, -0.057f, 0.005f);
    EXPECT_NEAR(Baseline(3).nearestFreeSpot(board, {0.775f, 0.56f}).position.y, 0.393f, 0.005f);
}

TEST_F(Opponent, ACombinationNeedsAPieceThatCanReachTheTarget) {
    const auto combinationWith = [this](Vec2 pusher) {
        const ShotSearch search = searchOn({{white, {0.3f, 0.5f}}, {black, pusher}});
        board.pockets = {board.pockets[1]};
        return search.takePieceToPieceStrike(white);
    };
    EXPECT_EQ(combinationWith({0, 0.1f}).value().targetId, 1);
    // The striker could hit each of these, but they lie on the pocket's side of the target.
    for (float x = 0.6f; x < 1; x += 0.01f)
        EXPECT_FALSE(combinationWith({x, 0.5f})) << x;
}

TEST_F(Opponent, TheForceLimitNeverChangesAUsableCombination) {
    int usable = 0;
    for (int round = 0; round < 200; ++round) {
        const ShotSearch search = searchOn(shots::scatteredPieces(random, 14, 0.7f), round % 4);
        const auto unlimited = search.takePieceToPieceStrike(white);
        if (!unlimited)
            continue;
        ++usable;
        // The limit is exactly the force the shot needs, the tightest that still allows it. The
        // result must be equal, not merely close.
        const auto limited = search.takePieceToPieceStrike(white, lengthOf(unlimited->fource));
        ASSERT_TRUE(limited);
        EXPECT_EQ(limited->fource, unlimited->fource);
    }
    EXPECT_GT(usable, 50);
}

TEST_F(Opponent, ErrsByDifficultyAndLevel) {
    const Vec3 force{0, 0, 600};
    const auto degreesOff = [](Vec3 erred) { return std::fabs(headingOf(onPlane(erred)) - 90); };
    board = shots::viewOf({{black, {}}, {white, {}}});
    // The errors object keeps using this variable: a call can raise it, and the test resets it
    // between calls.
    float deflection = 0;
    ShotErrors errors(board, 0, deflection, random);

    EXPECT_LT(lengthOf(errors.ofComputer(force, Difficulty::HARD_DIFFICULTY_MODE) - force), 0.001f);
    EXPECT_LT(lengthOf(errors.ofBot(force, 5, false) - force), 0.001f);
    // The first medium shot goes straight but leaves a deflection behind, and the second is off by
    // that amount. The order of these calls therefore matters.
    EXPECT_LT(degreesOff(errors.ofComputer(force, Difficulty::MEDIUM_DIFFICULTY_MODE)), 0.001f);
    const float piledUp = deflection;
    EXPECT_GT(piledUp, 0);
    EXPECT_NEAR(degreesOff(errors.ofComputer(force, Difficulty::MEDIUM_DIFFICULTY_MODE)), piledUp, 0.001f);

    int botBlunders = 0;
    for (int round = 0; round < 1000; ++round) {
        deflection = 0;
        const Vec3 easy = errors.ofComputer(force, Difficulty::EAZY_DIFFICULTY_MODE);
        // Allows 3 to 10 degrees of error, and below it a force from 300 to 780.
        EXPECT_NEAR(degreesOff(easy), 6.5f, 3.501f);
        EXPECT_NEAR(lengthOf(easy), 0.9f * 600, 0.4f * 600);
        deflection = 0;
        botBlunders += degreesOff(errors.ofBot(force, 0, true)) > 0.9f;
    }
    EXPECT_NEAR(botBlunders, 500, 60);

    // The easy computer plays its best once the player is ahead.
    board = shots::viewOf({{white, {}}});
    deflection = 0;
    EXPECT_LT(degreesOff(errors.ofComputer(force, Difficulty::EAZY_DIFFICULTY_MODE)), 0.001f);
}

} // namespace
} // namespace game
