/*
 * Builds shots for the simulation, either from given pieces or at random. shotAt() sets up corner
 * pockets of the smallest radius; randomShot() places the pieces, finds the striker a free spot
 * through viewOf(), calls shotAt() and then overwrites rules and board settings. A random shot
 * follows from the generator's draws and the requested shape, so adding, removing or reordering a
 * draw changes the shots that a seed gives.
 */
#include "shot/sample_boards.h"

#include "game/ai/search/baseline.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace shots {

using namespace game;

namespace {

constexpr std::array corners{Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)};
constexpr std::array circularPockets{Vec2(0, 0.99f), Vec2(0, -0.99f), Vec2(0.99f, 0), Vec2(-0.99f, 0)};
constexpr std::array pocketRadii{0.11f, 0.121f, 0.135f};
constexpr float aimRadius = 0.044f;
constexpr float borderRadius = 1.12f;
constexpr float strongestForce = 1400.0f;

std::vector<Hole> holesAt(std::span<const Vec2> centres, float radius) {
    std::vector<Hole> holes;
    for (const Vec2 centre : centres)
        holes.push_back({static_cast<int>(holes.size()), centre, radius});
    return holes;
}

} // namespace

Pieces scatteredPieces(platform::Random& random, int count, float spread) {
    Pieces pieces;
    // Draws candidates until enough of them fit; with a count too large for the spread, the loop
    // would never end.
    while (std::ssize(pieces) < count) {
        const Vec2 at{random.range(-spread, spread), random.range(-spread, spread)};
        const auto touches = [&](const PiecePlacement& piece) { return lengthOf(piece.position - at) < 0.122f; };
        // 0.15 exceeds the largest pocket radius, 0.135, so no piece starts with its centre inside
        // a corner pocket.
        const auto swallows = [&](Vec2 corner) { return lengthOf(corner - at) < 0.15f; };
        if (std::ranges::none_of(pieces, touches) && std::ranges::none_of(corners, swallows))
            pieces.push_back({static_cast<PieceColor>(pieces.size() % 2), at});
    }
    return pieces;
}

BoardView viewOf(const Pieces& pieces) {
    BoardView view{.pockets = holesAt(corners, aimRadius)};
    for (const PiecePlacement& piece : pieces)
        view.pieces.push_back({static_cast<int>(view.pieces.size()), piece.color, piece.position});
    return view;
}

Shot shotAt(const Pieces& pieces, Vec2 striker, Vec2 force) {
    constexpr float strikerHeight = 0.075f;
    Shot shot{.board = {.capture = CaptureMode::SNNAPING_MODE_DIFFCUIT, .holes = holesAt(corners, pocketRadii[0])}};
    for (const PiecePlacement& piece : pieces)
        shot.discs.push_back({.boardPosition = atHeight(piece.position, pieceHeight),
                              .mass = 0.5f,
                              .fixYPosition = pieceHeight,
                              .idSimulated = static_cast<int>(shot.discs.size())});
    shot.discs.push_back({.boardPosition = atHeight(striker, strikerHeight),
                          .radious = strikerRadius,
                          .isStriker = true,
                          .velocity = atHeight(force, 0.0f) * normalStep,
                          .fixYPosition = strikerHeight,
                          .idSimulated = strikerId});
    return shot;
}

Shot randomShot(platform::Random& random, BoardShape shape) {
    // Drawn even when the shape is already settled, so that the next draw comes from the same
    // point of the sequence for every shape.
    const bool drawnCircular = random.range(0, 5) == 0;
    const bool circular = shape == BoardShape::Either ? drawnCircular : shape == BoardShape::Circular;
    const bool opening = random.range(0, 5) == 0;
    // With a spread of 0.7 the furthest possible centre lies about 0.7 * 1.414 = 0.99 from the
    // middle, inside the circular border of 1.12.
    const Pieces pieces = opening ? arrangePieces(Layout::Classic, {.ringRotation = random.range(0, 360)})
                                  : scatteredPieces(random, random.range(1, 20), circular ? 0.7f : 1.05f);

    const Baseline baseline(random.range(0, 4));
    const Vec2 wanted = baseline.pointAt(random.range(-Baseline::halfLength, Baseline::halfLength));
    // Drawn ahead of the call below, because C++ leaves the order in which arguments are evaluated
    // open: two draws there could swap between compilers.
    const Vec2 direction = directionOf(random.range(0.0f, 360.0f));
    Shot shot = shotAt(pieces, baseline.nearestFreeSpot(viewOf(pieces), wanted).position,
                       direction * random.range(0.0f, strongestForce));

    shot.rules.rounded = random.range(0, 2) == 0;
    shot.board.capture =
        random.range(0, 2) == 0 ? CaptureMode::SNNAPING_MODE_EAZY : CaptureMode::SNNAPING_MODE_DIFFCUIT;
    shot.board.circleRadius = circular ? borderRadius : 0.0f;
    // The index relies on range(0, 3) leaving out 3, as there are three radii.
    shot.board.holes = holesAt(circular ? circularPockets : corners, pocketRadii[random.range(0, 3)]);
    return shot;
}

} // namespace shots
