/*
 * Picks the opening layout for a match and works out where its pieces stand on the board plane.
 * chooseLayout maps the mode, play type and arena to a layout, or to nothing. arrangePieces then
 * builds the list: the queen first, next the star or the rings, then a cap per colour in two of
 * the layouts, and last a turn of the whole. Nothing is kept between calls, so the same options
 * give the same list in the same order.
 */
#include "game/physics/layouts.h"

#include <array>

namespace game {
namespace {

constexpr PieceColor black = PieceColor::BLACK_PIECE_ID;
constexpr PieceColor white = PieceColor::WHITE_PIECE_ID;

constexpr float innerRing = 0.125f;
// Doubled where it is used, so the outer pool ring has a radius of 0.218.
constexpr float halfPoolOuterRing = 0.109f;
constexpr int highestShortArena = 1;

using Placements = std::vector<PiecePlacement>;

/// The point at `radius` in the direction of `degrees`. Its bits are part of the opening break.
Vec2 ringPoint(int degrees, float radius) {
    // The scaling before unitOf seems needless, but it can change how the result is rounded, so it
    // must not be simplified away.
    return unitOf(directionOf(static_cast<float>(degrees)) * radius) * radius;
}

/// The pieces along one of the star's six arms, from the centre outwards.
using Arm = std::initializer_list<PieceColor>;

/// Two sets of three arms, with six blacks in the gaps between them.
void addStar(Placements& pieces, int rotation, Arm firstArms, Arm secondArms) {
    const auto addArms = [&](int firstAngle, Arm arm) {
        std::array<Vec2, 3> inner{};
        for (int k = 0; k < 3; ++k) {
            inner[k] = ringPoint(120 * k + firstAngle - rotation, innerRing);
            // Counts up by one per piece, so an arm's pieces stand at 0.125, 0.25 and so on from
            // the centre.
            float ring = 1.0f;
            for (const PieceColor color : arm)
                pieces.push_back({color, inner[k] * ring++});
        }
        return inner;
    };
    const auto first = addArms(-90, firstArms);
    const auto second = addArms(-30, secondArms);
    // The sum of two neighbouring inner points, 60 degrees apart, lies midway between their arms
    // at about 0.217 from the centre. The arms at -30 and -90 degrees give a piece at -60, those
    // at -30 and 30 one at 0.
    for (int k = 0; k < 3; ++k) {
        pieces.push_back({black, second[k] + first[k]});
        pieces.push_back({black, second[k] + first[(k + 1) % 3]});
    }
}

void addPoolRings(Placements& pieces, int rotation) {
    for (int m = 0; m < 6; ++m)
        pieces.push_back({m % 2 == 0 ? white : black, ringPoint(60 * m - rotation, innerRing)});
    // The half step of 30 degrees puts the outer pieces between the inner ones. Both rings
    // alternate, which makes six of each colour.
    for (int m = 0; m < 6; ++m)
        pieces.push_back({m % 2 == 0 ? black : white, ringPoint(60 * m - 30 - rotation, halfPoolOuterRing) * 2.0f});
}

void capEachColor(Placements& pieces, int most) {
    int countWhite = 0;
    int countblack = 0;
    // Keeps the first pieces of each colour in list order, so a star loses its gap blacks before
    // those on its arms. The count rises for a matching colour alone, and the queen is never
    // removed.
    std::erase_if(pieces, [&](const PiecePlacement& piece) {
        return (piece.color == white && countWhite++ >= most) || (piece.color == black && countblack++ >= most);
    });
}

void arrangeIntialSetup(Placements& pieces, const LayoutOptions& options) {
    addStar(pieces, options.ringRotation, {white, white}, {black, white});
    capEachColor(pieces, options.maxGotisAllowed);
}

void arrangeIntialSetupFreeStyleType(Placements& pieces, const LayoutOptions& options) {
    addStar(pieces, options.ringRotation, {white, white}, {white, black});
}

void arrangeIntialSetupFreeStyleTypeOnline(Placements& pieces, const LayoutOptions& options) {
    addStar(pieces, options.ringRotation, {white}, {white});
}

void arrangeCarromPoolSetup(Placements& pieces, const LayoutOptions& options) {
    addPoolRings(pieces, options.ringRotation);
    capEachColor(pieces, options.maxGotisAllowed);
}

// Dot products turn each point about the centre and keep its distance. If turn is (0, 1), the
// point (1, 0) goes to (0, -1).
void rotateWithNewRotation(Placements& pieces, float degrees) {
    const Vec2 turn = directionOf(degrees);
    for (PiecePlacement& piece : pieces)
        piece.position = {dotOf(piece.position, turn), dotOf(piece.position, Vec2(-turn.y, turn.x))};
}

} // namespace

std::optional<Layout> chooseLayout(const LayoutSituation& situation) {
    using enum MatchMode;
    const MatchMode mode = situation.mode;
    if (situation.playType == PlayType::CHALLANGES_TYPE || mode == FTUEMODE || mode == MODE_EVENT_CHALLANGES ||
        mode == MODE_EVENT_MINI_GAME)
        return std::nullopt;

    const bool freeStyle = situation.playType == PlayType::FREESTYLE_TYPE;
    if (!situation.isOnline) {
        // Tested before the play type, so an offline rotating board gets this layout even in free
        // style.
        if (mode == MODE_EVENT_ROTATING_BOARD)
            return Layout::FreeStyleOnline;
        if (freeStyle)
            return Layout::FreeStyle;
        return situation.followsTutorial ? Layout::CarromPool : Layout::Classic;
    }

    // Online, one of these conditions is enough for the full set. A two-player match between
    // strangers in arena 1 gets a short layout, in arena 2 a full one.
    const bool fullBoard = mode == FOUR_PLAYER_WITH_ONLINE || mode == MODE_EVENT_CIRCULAR_MULTIPLAYER ||
                           situation.isFriendGame || situation.arena > highestShortArena;
    if (fullBoard)
        return freeStyle ? Layout::FreeStyle : Layout::Classic;
    return freeStyle ? Layout::FreeStyleOnline : Layout::CarromPool;
}

std::vector<PiecePlacement> arrangePieces(Layout layout, const LayoutOptions& options) {
    Placements pieces;
    if (options.withQueen)
        pieces.push_back({PieceColor::RED_PIECE_ID, Vec2(0.0f)});

    switch (layout) {
    case Layout::Classic: arrangeIntialSetup(pieces, options); break;
    case Layout::FreeStyle: arrangeIntialSetupFreeStyleType(pieces, options); break;
    case Layout::FreeStyleOnline: arrangeIntialSetupFreeStyleTypeOnline(pieces, options); break;
    case Layout::CarromPool: arrangeCarromPoolSetup(pieces, options); break;
    }
    // A zero turn is skipped, so the positions keep their exact bits.
    if (options.wholeRotation != 0.0f)
        rotateWithNewRotation(pieces, options.wholeRotation);
    return pieces;
}

} // namespace game
