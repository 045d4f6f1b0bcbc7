// Shots in which the striker or the piece comes off one cushion.
#include "game/ai/search/shot_search.h"

#include <array>

namespace game {
namespace {

/// By side: bottom, left, top, right.
constexpr std::array inwards{Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, -1.0f), Vec2(-1.0f, 0.0f)};
constexpr int sideCount = inwards.size();
constexpr float fixedReboundValue = 1.12f;
/// Aim points keep clear of the pockets.
constexpr float minReboundValue = -0.88f;
constexpr float maxReboundValue = 0.88f;
constexpr float contactTolerance = 0.0005f;

// The normals point into the board, so subtracting one moves the point outwards. Side 0 with
// `along` 0.3 gives (0.3, -1.12).
Vec2 aimPoint(int reboundSide, float along) {
    return (reboundSide % 2 == 0 ? Vec2(along, 0.0f) : Vec2(0.0f, along)) - inwards[reboundSide] * fixedReboundValue;
}

// Flips the part of the direction that runs into the cushion: (0.6, -0.8) leaves side 0 as (0.6,
// 0.8). The same flip serves a path that is traced backwards. The speed lost at the cushion is
// left to the estimates.
Vec2 mirrored(Vec2 direction, int reboundSide) {
    return reboundSide % 2 == 0 ? Vec2(direction.x, -direction.y) : Vec2(-direction.x, direction.y);
}

} // namespace

// The piece itself runs straight to the pocket here, whichever cushion the striker uses, so that
// run is checked once before the cushions are tried.
ShotSearch::Shot ShotSearch::takeShotRebound(PieceColor color) const {
    Shot best;
    for (const ViewedPiece& piece : board.pieces) {
        for (const Hole& pocket : board.pockets) {
            if (piece.color != color || !pocketEntry(piece, pocket))
                continue;
            for (int reboundSide = 0; reboundSide < sideCount; ++reboundSide)
                keepGentler(best, scanCushion(piece, pocket, reboundSide, &ShotSearch::findReboundPosition));
        }
    }
    return best;
}

// There is no `pocketEntry` test here, because the piece does not take the straight way to the
// pocket. Each try checks both legs of the bent path instead.
ShotSearch::Shot ShotSearch::takeShotReboundPositionPieceToEdge(PieceColor color) const {
    Shot best;
    for (const ViewedPiece& piece : board.pieces) {
        if (piece.color != color)
            continue;
        for (const Hole& pocket : board.pockets)
            for (int reboundSide = 0; reboundSide < sideCount; ++reboundSide)
                keepGentler(best, scanCushion(piece, pocket, reboundSide, &ShotSearch::findReboundPositionPieceToEdge));
    }
    return best;
}

// The first aim point that works wins, even if a later one would need less force. Forces are
// compared only between the results for different cushions, pockets and pieces.
ShotSearch::Shot ShotSearch::scanCushion(const ViewedPiece& piece, const Hole& pocket, int reboundSide,
                                         CushionTry attempt) const {
    for (float along = minReboundValue; along <= maxReboundValue; along += pieceRadius / 2.0f)
        if (Shot shot = (this->*attempt)(piece, pocket, reboundSide, aimPoint(reboundSide, along)))
            return shot;
    return std::nullopt;
}

ShotSearch::Shot ShotSearch::findReboundPosition(const ViewedPiece& piece, const Hole& pocket, int reboundSide,
                                                 Vec2 aim) const {
    // The striker's path is traced backwards: from the ghost to the cushion, and on to the baseline.
    const Vec2 direction = unitOf(pocket.centre - piece.centre);
    // Everything before the force follows from this point: the ghost gives the line to the
    // cushion, the cushion gives the bounce, and the mirrored line gives the spot.
    const Vec2 hitPosition = ghostBehind(piece, direction);
    const Vec2 toCushion = unitOf(aim - hitPosition);
    const auto wall = board.sweepTo(LAYER_SIDEWALLS, hitPosition, strikerRadius, toCushion, LAYER_PIECES);
    if (!wall)
        return std::nullopt;
    // The sweep reports the contact on the cushion. The striker's centre is one radius further in,
    // and the path bends there.
    const Vec2 bounce = wall->point + inwards[reboundSide] * strikerRadius;
    const Vec2 toSpot = mirrored(toCushion, reboundSide);

    // If the mirrored line runs parallel to the baseline, the crossing can be infinite or not a
    // number. `holds` is false for both, and it is tested before the spot is used.
    const float crossing = baseline.crossing(bounce, toSpot);
    const Vec2 spot = baseline.pointAt(crossing);
    // From here the path is checked in the order of play. The sign is turned because `toSpot`
    // leads from the cushion to the baseline, while the striker travels the other way.
    if (!Baseline::holds(crossing) || !isPositionAvailable(spot) ||
        !board.sweepTo(LAYER_SIDEWALLS, spot, strikerRadius, -toSpot, LAYER_PIECES))
        return std::nullopt;

    // On the second leg the striker must meet this piece first, and almost exactly at the point
    // opposite the pocket. The path was built to end at the ghost, so the tolerance is far smaller
    // than the piece radius that other searches allow.
    const auto hit = board.sweepTo(LAYER_PIECES, bounce, strikerRadius, hitPosition - bounce, LAYER_POCKETS);
    if (!hit || hit->piece != &piece || lengthOf(hit->point - contactBehind(piece, direction)) > contactTolerance)
        return std::nullopt;

    const Vec2 velocity = direction * estimates.pieceSpeedFor(lengthOf(pocket.centre - piece.centre));
    return makeShot(estimates.calculateStrikerFourceToReachPieceVelocityRebound(piece.centre, velocity, bounce, spot),
                    spot, piece, &pocket);
}

// Traces the piece forwards to the cushion and on to the pocket, and only then looks for a striker
// that can send it along the first leg.
ShotSearch::Shot ShotSearch::findReboundPositionPieceToEdge(const ViewedPiece& piece, const Hole& pocket,
                                                            int reboundSide, Vec2 aim) const {
    // This sweep looks for the cushion alone. Pieces in the way are left to the checks below.
    const auto wall = board.sweep(piece.centre, pieceRadius, aim - piece.centre, LAYER_SIDEWALLS);
    if (!wall)
        return std::nullopt;
    const Vec2 bounce = wall->point + inwards[reboundSide] * pieceRadius;
    const Vec2 direction = unitOf(bounce - piece.centre);
    const Vec2 onward = mirrored(direction, reboundSide);

    // A ray without width finds out which pocket the mirrored path leads to. The two sweeps after
    // it have the piece's full radius and make sure that no other piece blocks either leg.
    const auto aimedAt = board.sweep(bounce, 0.0f, onward, LAYER_POCKETS);
    if (!aimedAt || aimedAt->pocket != &pocket ||
        !board.sweepTo(LAYER_POCKETS, bounce, pieceRadius, onward, LAYER_PIECES) ||
        !board.sweepTo(LAYER_SIDEWALLS, piece.centre, pieceRadius, direction, LAYER_PIECES))
        return std::nullopt;

    const Vec2 hitPosition = ghostBehind(piece, direction);
    // The sign of `direction` does not matter without a random shift: `crossing` divides one
    // component by the other, so both signs give the same spot.
    const auto spot = getPlayingPosition(piece, direction, hitPosition, UseRandom::No);
    const auto touch = spot ? touchingPoint(*spot, hitPosition) : std::nullopt;
    if (!touch || !(lengthOf(*touch - (hitPosition + unitOf(piece.centre - *spot) * strikerRadius)) < pieceRadius))
        return std::nullopt;

    // The speed must last for both legs together, but the velocity points along the first leg,
    // since that is how the piece has to leave the striker.
    const float run = lengthOf(piece.centre - bounce) + lengthOf(bounce - pocket.centre);
    const Vec2 velocity = direction * estimates.pieceSpeedOverCushion(run);
    return makeShot(estimates.calculateStrikerFourceToReachPieceVelocity(piece.centre, velocity, *spot), *spot, piece,
                    &pocket);
}

} // namespace game
