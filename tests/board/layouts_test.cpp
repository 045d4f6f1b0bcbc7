/*
 * Checks where pieces are placed at the start of a match: their order by colour, their positions
 * and turns, and which layout a situation calls for. The order matters because a piece's index is
 * matched with the disc at the same index in a recorded break.
 */
#include "game/physics/layouts.h"
#include "shot/sample_boards.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Spells the colours as letters by using the enum's value as an index, so black, white and queen
// must stay 0, 1 and 2.
std::string colorsOf(Layout layout, const LayoutOptions& options = {}) {
    std::string colors;
    for (const PiecePlacement& piece : arrangePieces(layout, options))
        colors += "bwQ"[static_cast<int>(piece.color)];
    return colors;
}

TEST(Layouts, CreateTheirPiecesInTheAgreedOrder) {
    EXPECT_EQ(colorsOf(Layout::Classic), "Qwwwwwwbwbwbwbbbbbb");
    EXPECT_EQ(colorsOf(Layout::FreeStyle), "Qwwwwwwwbwbwbbbbbbb");
    EXPECT_EQ(colorsOf(Layout::FreeStyleOnline, {.maxGotisAllowed = 1}), "Qwwwwwwbbbbbb");
    EXPECT_EQ(colorsOf(Layout::CarromPool, {.withQueen = false}), "wbwbwbbwbwbw");
    // The limit counts each colour apart and leaves the queen out: 3 gives three white, three
    // black and the queen.
    EXPECT_EQ(colorsOf(Layout::Classic, {.maxGotisAllowed = 3}), "Qwwwbbb");
}

TEST(Layouts, TheClassicOneIsThatOfTheOpeningBreakAndBothRotationsTurnItClockwise) {
    const auto known = shots::readShot(TARNWICK_SHOTS_DIR "/break.txt").discs;
    const auto plain = arrangePieces(Layout::Classic, {});
    const auto byRings = arrangePieces(Layout::Classic, {.ringRotation = 90});
    const auto asWhole = arrangePieces(Layout::Classic, {.wholeRotation = 90});
    for (std::size_t id = 0; id < plain.size(); ++id) {
        const Vec2 at = onPlane(known[id].boardPosition);
        EXPECT_LT(lengthOf(plain[id].position - at), 1e-7f) << id;
        // A clockwise quarter turn takes (x, y) to (y, -x), so (0, 1) lands on (1, 0). The
        // tolerance is wider than for the plain layout to allow for rounding in the turn.
        EXPECT_LT(lengthOf(byRings[id].position - Vec2(at.y, -at.x)), 1e-6f) << id;
        EXPECT_LT(lengthOf(asWhole[id].position - Vec2(at.y, -at.x)), 1e-6f) << id;
    }
}

TEST(Layouts, AreChosenByModeTypeAndArena) {
    using enum MatchMode;
    constexpr PlayType freeStyle = PlayType::FREESTYLE_TYPE;
    // An empty optional means that no layout is chosen. Some rows show which condition wins: free
    // style beats the tutorial, and online arena 1 gives CarromPool where arena 2 and a friend
    // game give Classic.
    const std::pair<LayoutSituation, std::optional<Layout>> cases[] = {
        {{}, Layout::Classic},
        {{.mode = FTUEMODE}, std::nullopt},
        {{.playType = PlayType::CHALLANGES_TYPE}, std::nullopt},
        {{.followsTutorial = true}, Layout::CarromPool},
        {{.playType = freeStyle, .followsTutorial = true}, Layout::FreeStyle},
        {{.mode = MODE_EVENT_ROTATING_BOARD, .playType = freeStyle}, Layout::FreeStyleOnline},
        {{.mode = TWO_PLAYER_WITH_ONLINE, .isOnline = true, .arena = 1}, Layout::CarromPool},
        {{.mode = TWO_PLAYER_WITH_ONLINE, .playType = freeStyle, .isOnline = true}, Layout::FreeStyleOnline},
        {{.mode = TWO_PLAYER_WITH_ONLINE, .isOnline = true, .arena = 2}, Layout::Classic},
        {{.mode = TWO_PLAYER_WITH_ONLINE, .isOnline = true, .isFriendGame = true}, Layout::Classic},
        {{.mode = FOUR_PLAYER_WITH_ONLINE, .playType = freeStyle, .isOnline = true}, Layout::FreeStyle},
    };
    for (const auto& each : cases)
        EXPECT_EQ(chooseLayout(each.first), each.second) << &each - cases;
}

} // namespace
} // namespace game
