/*
 * Stages small boards, lets chosen pieces fall in chosen shots and compares the outcome with one
 * line of text. setUp clears the board and lays out resting and already scored pieces, play takes
 * one shot, and state boils the match down to score, pieces, queen and seat. A table feeds one
 * parameterised test this way, while the single tests after it look at time, step order and the
 * other seat. start has to come before setUp, which writes into the running match.
 */
#include "flows/match/match_test.h"
#include "game/core/match_kind.h"

// The rules on the real board. Black, seat 0, is to shoot. Pieces are letters: b, w, and q for the queen.

namespace game {
namespace {

using enum PlayType;

struct Position {
    const char* name;
    PlayType type;
    std::string resting; ///< on the board, out of the way
    std::string won;     ///< scored by black's side before
    /// What falls in each of black's shots, in order. A "!" pockets the striker too.
    std::vector<std::string> shots;
    // Compared letter for letter with state(), so the pieces left on the board must be written in
    // the order b, w, q.
    const char* expected;
};

// In FoulReturnsOwnPieceAndCostsOne black starts with 2 points. The shot pockets b, w and the
// striker: the b goes back, the w gives the opponent 1, and the penalty returns one earlier b,
// which leaves 1:1 and bbbw. In free style black counts 10, white 20 and the queen 50, so seven
// whites make 140 and an eighth wins at 160.
const Position positions[] = {
    {"AMissPassesTheTurn", CARROM_TYPE, "bwq", "", {""}, "0:0 bwq, seat 1"},
    {"OwnPieceKeepsTheTurn", POOL_TYPE, "bw", "", {"b"}, "1:0 bw, seat 0"},
    {"OpponentsPieceScoresForThem", POOL_TYPE, "bw", "", {"w"}, "0:1 bw, seat 1"},
    {"FoulWithNothingScoredIsFree", POOL_TYPE, "bw", "", {"!"}, "0:0 bw, seat 1"},
    {"FoulReturnsOwnPieceAndCostsOne", POOL_TYPE, "bw", "bb", {"bw!"}, "1:1 bbbw, seat 1"},
    {"ClearingBeforeTheQueenIsAFoul", CARROM_TYPE, "wq", "bb", {"b"}, "1:0 bbwq, seat 1"},

    {"QueenCoveredInHerShot", CARROM_TYPE, "bw", "", {"qb"}, "1:0 bw, queen shown, seat 0"},
    {"QueenCoveredInTheNextShot", CARROM_TYPE, "bw", "", {"q", "b", ""}, "1:0 bw, queen shown, seat 1"},
    {"QueenNotCovered", CARROM_TYPE, "bw", "", {"q", ""}, "0:0 bwq, seat 1"},
    {"EarlierPieceIsNoCover", CARROM_TYPE, "bw", "", {"bq", "w"}, "1:1 bwq, seat 1"},
    {"FoulSpoilsTheCover", CARROM_TYPE, "bw", "", {"q", "b!"}, "0:0 bbwq, seat 1"},
    {"QueenReturnsAfterAFoul", CARROM_TYPE, "bw", "", {"q!"}, "0:0 bwq, seat 1"},

    {"FreeStyleValues", FREESTYLE_TYPE, "bq", "", {"bw"}, "30:0 bq, seat 0"},
    {"FreeStyleQueen", FREESTYLE_TYPE, "b", "", {"q", "w"}, "70:0 b, seat 0"},
    {"FreeStyleFoulCostsWhiteFirst", FREESTYLE_TYPE, "bq", "bw", {"!"}, "10:0 bwq, seat 1"},

    {"WinByClearing", POOL_TYPE, "w", "", {"b"}, "1:0 w, won"},
    {"WinByCoveringWithTheLastPiece", CARROM_TYPE, "w", "", {"q", "b"}, "1:0 w, queen shown, won"},
    {"LoseByClearingTheOpponent", CARROM_TYPE, "bq", "", {"w"}, "0:1 bq, lost"},
    {"WinByReachingTheTarget", FREESTYLE_TYPE, "bq", "wwwwwww", {"w"}, "160:0 bq, won"},
    {"WinByTheQueensPoints", FREESTYLE_TYPE, "b", "wwwww", {"qb"}, "160:0 b, won"},
};

// Any letter other than b and w gives the queen, so a mistyped row still runs.
PieceColor colorFor(char letter) {
    return letter == 'b'   ? PieceColor::BLACK_PIECE_ID
           : letter == 'w' ? PieceColor::WHITE_PIECE_ID
                           : PieceColor::RED_PIECE_ID;
}

class Positions : public MatchTest {
protected:
    void setUp(const std::string& resting, const std::string& won) {
        clearBoard();
        for (std::size_t index = 0; index < resting.size(); ++index)
            place(resting[index], {-0.2f + 0.2f * static_cast<float>(index), 1});
        for (const char letter : won) {
            // The list and the score have to grow together, because a foul takes a piece back from
            // the one and its points from the other.
            match().scoreHelperNewList.push_back({0, colorFor(letter)});
            match().firstTeamScore += rules::pieceValue(MatchKind::current().getPlayType(), colorFor(letter));
        }
    }

    /// Sends the pieces towards the two far pockets, the first one faster, while the player shoots.
    void play(const std::string& shot) {
        // There is room for two letters: the first goes left at 1.2, the second right at 0.95. The
        // faster one falls first, which is what sets "qb" apart from "bq". A third would be placed
        // on the second one's spot.
        float side = -1;
        float speed = 1.2f;
        // Without a "!" find gives npos and substr keeps the whole shot; for "!" alone no piece is
        // placed.
        for (const char letter : shot.substr(0, shot.find('!'))) {
            place(letter, {0.3f * side, 0.3f}).velocity = speed * Vec3(side, 0, 1);
            side = 1;
            speed = 0.95f;
        }
        constexpr app::Flick nudge{0, 90, 0.05f};
        constexpr app::Flick intoPocket{0.5f, -25, 0.3f};
        playTurn(shot.ends_with('!') ? intoPocket : nudge);
    }

    static std::string state() {
        std::string text = fmt::format("{}:{} ", match().firstTeamScore, match().secondTeamScore);
        for (const char letter : {'b', 'w', 'q'})
            text.append(countOnBoard(colorFor(letter)), letter);
        if (match().isLeftRedPieceImageEnabled())
            text += ", queen shown";
        // A finished match reports its result instead of a seat.
        if (match().isWinLoseOccured)
            return text + (MatchKind::didYouWonTheGame ? ", won" : ", lost");
        return text + fmt::format(", seat {}", match().whichUserIdHasTurn);
    }

    static CustomRigidbody& place(char letter, Vec2 spot) { return MatchTest::place(colorFor(letter), spot); }
};

// Kept apart from Positions so that the tests without a parameter can use the same helpers.
class PositionTable : public Positions, public testing::WithParamInterface<Position> {};

TEST_P(PositionTable, EndsAsTheRulesSay) {
    const Position& position = GetParam();
    start(MatchMode::TWO_PLAYER_WITH_AI, position.type);
    setUp(position.resting, position.won);
    for (const std::string& shot : position.shots)
        play(shot);
    EXPECT_EQ(state(), position.expected);

    // The text only counts pieces, so this checks where they lie: shown, enabled, near the middle
    // and at least two radii apart.
    for (const Ref<Node>& piece : match().carromAI->allPieces) {
        const Vec3 spot = piece->localPosition();
        EXPECT_TRUE(piece->isShown() && piece->get<CustomRigidbody>()->isEnable);
        EXPECT_LT(std::abs(spot.x), 0.5f) << "a returned piece belongs near the centre";
        for (const Ref<Node>& other : match().carromAI->allPieces)
            EXPECT_TRUE(other == piece || glm::distance(other->localPosition(), spot) >= 2 * CarromAI::pieceRadious);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PositionTable, testing::ValuesIn(positions),
                         [](const auto& info) { return info.param.name; });

TEST_F(Positions, ATimeOutPassesTheTurnAndForfeitsTheCover) {
    start(MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, CARROM_TYPE);
    setUp("bw", "");
    play("q");
    // The two waits end 1.5 seconds after this span. The first stops a second short of it, to show
    // that the queen stays off the board until the time is up.
    const float turnSeconds = match().time;
    wait(turnSeconds - 1);
    EXPECT_EQ(state(), "0:0 bw, queen shown, seat 0");
    wait(2.5f);
    EXPECT_EQ(state(), "0:0 bwq, seat 1");
}

/// Several steps run in one frame, and how many differs between the devices of a match.
TEST_F(Positions, APieceThatFallsOneStepBeforeTheQueenIsNoCover) {
    // Black starts 0.004 further out than the queen on both axes at the same speed, so it falls
    // just before her. The second lead moves both by 0.004, which shifts their fall against the
    // physics steps.
    for (const float lead : {0.0f, 0.004f}) {
        start(MatchMode::TWO_PLAYER_WITH_AI, CARROM_TYPE);
        setUp("bw", "");
        place('b', {-0.8f - lead, 0.8f + lead}).velocity = {-1, 0, 1};
        place('q', {0.796f + lead, 0.796f + lead}).velocity = {1, 0, 1};
        play("");
        EXPECT_TRUE(match().isTryingForCover) << lead;
    }
}

TEST_F(Positions, TheOtherSideWinsFreeStyleByReachingTheTargetFirst) {
    start(MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, FREESTYLE_TYPE);
    setUp("bq", "");
    // Seat 0 misses, then seat 1 pockets a black for 10: 150 becomes 160, and the first side has
    // lost.
    match().secondTeamScore = 150;
    play("");
    ASSERT_TRUE(waitUntil(app::canShoot));
    play("b");
    EXPECT_EQ(state(), "0:160 bq, lost");
}

TEST_F(Positions, TheComputerShootsEvenAtAnEmptyBoard) {
    start(MatchMode::TWO_PLAYER_WITH_AI, FREESTYLE_TYPE);
    setUp("", "");
    play("");
    EXPECT_TRUE(waitUntil(app::canShoot));
}

} // namespace
} // namespace game
