#include "shot/sample_boards.h"

#include "game/ai/search/baseline.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace shots {

using namespace game;

namespace {

constexpr std::array kCorners{Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)};
constexpr std::array kCircularPockets{Vec2(0, 0.99f), Vec2(0, -0.99f), Vec2(0.99f, 0), Vec2(-0.99f, 0)};
constexpr std::array kPocketRadii{0.11f, 0.121f, 0.135f};
constexpr float kAimRadius = 0.044f;
constexpr float kCircleRadius = 1.12f;
constexpr float kStrongestForce = 1400.0f;

std::vector<Hole> holesAt(std::span<const Vec2> centres, float radius) {
    std::vector<Hole> holes;
    for (const Vec2 centre : centres)
        holes.push_back({static_cast<int>(holes.size()), centre, radius});
    return holes;
}

} // namespace

Pieces scatteredPieces(platform::Random& random, int count, float spread) {
    Pieces pieces;
    while (std::ssize(pieces) < count) {
        const Vec2 at{random.range(-spread, spread), random.range(-spread, spread)};
        const auto touches = [&](const PiecePlacement& piece) { return lengthOf(piece.position - at) < 0.122f; };
        const auto swallows = [&](Vec2 corner) { return lengthOf(corner - at) < 0.15f; };
        if (std::ranges::none_of(pieces, touches) && std::ranges::none_of(kCorners, swallows))
            pieces.push_back({static_cast<PieceColor>(pieces.size() % 2), at});
    }
    return pieces;
}

BoardView viewOf(const Pieces& pieces) {
    BoardView view{.pockets = holesAt(kCorners, kAimRadius)};
    for (const PiecePlacement& piece : pieces)
        view.pieces.push_back({static_cast<int>(view.pieces.size()), piece.color, piece.position});
    return view;
}

Shot shotAt(const Pieces& pieces, Vec2 striker, Vec2 force) {
    constexpr float kStrikerHeight = 0.075f;
    Shot shot{.board = {.capture = CaptureMode::Difficult, .holes = holesAt(kCorners, kPocketRadii[0])}};
    for (const PiecePlacement& piece : pieces)
        shot.discs.push_back({.boardPosition = atHeight(piece.position, kPieceHeight),
                              .mass = 0.5f,
                              .fixYPosition = kPieceHeight,
                              .idSimulated = static_cast<int>(shot.discs.size())});
    shot.discs.push_back({.boardPosition = atHeight(striker, kStrikerHeight),
                          .radious = kStrikerRadius,
                          .isStriker = true,
                          .velocity = atHeight(force, 0.0f) * kNormalStep,
                          .fixYPosition = kStrikerHeight,
                          .idSimulated = kStrikerId});
    return shot;
}

Shot randomShot(platform::Random& random) {
    const bool circular = random.range(0, 5) == 0;
    const bool opening = random.range(0, 5) == 0;
    const Pieces pieces = opening ? arrangePieces(Layout::Classic, {.ringRotation = random.range(0, 360)})
                                  : scatteredPieces(random, random.range(1, 20), circular ? 0.7f : 1.05f);

    const Baseline baseline(random.range(0, 4));
    const Vec2 wanted = baseline.pointAt(random.range(-Baseline::kHalfLength, Baseline::kHalfLength));
    const Vec2 direction = directionOf(random.range(0.0f, 360.0f));
    Shot shot = shotAt(pieces, baseline.nearestFreeSpot(viewOf(pieces), wanted).position,
                       direction * random.range(0.0f, kStrongestForce));

    shot.rules.rounded = random.range(0, 2) == 0;
    shot.board.capture = random.range(0, 2) == 0 ? CaptureMode::Easy : CaptureMode::Difficult;
    shot.board.circleRadius = circular ? kCircleRadius : 0.0f;
    shot.board.holes = holesAt(circular ? kCircularPockets : kCorners, kPocketRadii[random.range(0, 3)]);
    return shot;
}

} // namespace shots
