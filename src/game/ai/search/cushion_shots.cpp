// Shots in which the striker or the piece comes off one cushion.
#include "game/ai/search/shot_search.h"

#include <array>

namespace game {
namespace {

/// By side: bottom, left, top, right.
constexpr std::array kInwards{Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, -1.0f), Vec2(-1.0f, 0.0f)};
constexpr int kSides = kInwards.size();
constexpr float kCushionLine = 1.12f;
/// Aim points keep clear of the pockets.
constexpr float kReboundLimit = 0.88f;
constexpr float kContactTolerance = 0.0005f;

Vec2 aimPoint(int side, float along) {
    return (side % 2 == 0 ? Vec2(along, 0.0f) : Vec2(0.0f, along)) - kInwards[side] * kCushionLine;
}

Vec2 mirrored(Vec2 direction, int side) {
    return side % 2 == 0 ? Vec2(direction.x, -direction.y) : Vec2(-direction.x, direction.y);
}

} // namespace

ShotSearch::Shot ShotSearch::takeShotRebound(PieceColor color) const {
    Shot best;
    for (const ViewedPiece& piece : board.pieces) {
        for (const Hole& pocket : board.pockets) {
            if (piece.color != color || !pocketEntry(piece, pocket))
                continue;
            for (int side = 0; side < kSides; ++side)
                keepGentler(best, scanCushion(piece, pocket, side, &ShotSearch::findReboundPosition));
        }
    }
    return best;
}

ShotSearch::Shot ShotSearch::takeShotReboundPositionPieceToEdge(PieceColor color) const {
    Shot best;
    for (const ViewedPiece& piece : board.pieces) {
        if (piece.color != color)
            continue;
        for (const Hole& pocket : board.pockets)
            for (int side = 0; side < kSides; ++side)
                keepGentler(best, scanCushion(piece, pocket, side, &ShotSearch::findReboundPositionPieceToEdge));
    }
    return best;
}

ShotSearch::Shot ShotSearch::scanCushion(const ViewedPiece& piece, const Hole& pocket, int side,
                                         CushionTry attempt) const {
    for (float along = -kReboundLimit; along <= kReboundLimit; along += kPieceRadius / 2.0f)
        if (Shot shot = (this->*attempt)(piece, pocket, side, aimPoint(side, along)))
            return shot;
    return std::nullopt;
}

ShotSearch::Shot ShotSearch::findReboundPosition(const ViewedPiece& piece, const Hole& pocket, int side,
                                                 Vec2 aim) const {
    // The striker's path is traced backwards: from the ghost to the cushion, and on to the baseline.
    const Vec2 direction = unitOf(pocket.centre - piece.centre);
    const Vec2 ghost = ghostBehind(piece, direction);
    const Vec2 toCushion = unitOf(aim - ghost);
    const auto wall = board.sweepTo(kSideWalls, ghost, kStrikerRadius, toCushion, kPieces);
    if (!wall)
        return std::nullopt;
    const Vec2 bounce = wall->point + kInwards[side] * kStrikerRadius;
    const Vec2 toSpot = mirrored(toCushion, side);

    const float crossing = baseline.crossing(bounce, toSpot);
    const Vec2 spot = baseline.pointAt(crossing);
    if (!Baseline::holds(crossing) || board.overlap(spot, kStrikerRadius) ||
        !board.sweepTo(kSideWalls, spot, kStrikerRadius, -toSpot, kPieces))
        return std::nullopt;

    const auto hit = board.sweepTo(kPieces, bounce, kStrikerRadius, ghost - bounce, kPockets);
    if (!hit || hit->piece != &piece || lengthOf(hit->point - contactBehind(piece, direction)) > kContactTolerance)
        return std::nullopt;

    const Vec2 velocity = direction * estimates.pieceSpeedFor(lengthOf(pocket.centre - piece.centre));
    return makeShot(estimates.calculateStrikerFourceToReachPieceVelocityRebound(piece.centre, velocity, bounce, spot),
                    spot, piece, &pocket);
}

ShotSearch::Shot ShotSearch::findReboundPositionPieceToEdge(const ViewedPiece& piece, const Hole& pocket, int side,
                                                            Vec2 aim) const {
    const auto wall = board.sweep(piece.centre, kPieceRadius, aim - piece.centre, kSideWalls);
    if (!wall)
        return std::nullopt;
    const Vec2 bounce = wall->point + kInwards[side] * kPieceRadius;
    const Vec2 direction = unitOf(bounce - piece.centre);
    const Vec2 onward = mirrored(direction, side);

    const auto aimedAt = board.sweep(bounce, 0.0f, onward, kPockets);
    if (!aimedAt || aimedAt->pocket != &pocket || !board.sweepTo(kPockets, bounce, kPieceRadius, onward, kPieces) ||
        !board.sweepTo(kSideWalls, piece.centre, kPieceRadius, direction, kPieces))
        return std::nullopt;

    const Vec2 ghost = ghostBehind(piece, direction);
    const auto spot = getPlayingPosition(piece, direction, ghost, Spread::None);
    const auto touch = spot ? touchingPoint(*spot, ghost) : std::nullopt;
    if (!touch || !(lengthOf(*touch - (ghost + unitOf(piece.centre - *spot) * kStrikerRadius)) < kPieceRadius))
        return std::nullopt;

    const float run = lengthOf(piece.centre - bounce) + lengthOf(bounce - pocket.centre);
    const Vec2 velocity = direction * estimates.pieceSpeedOverCushion(run);
    return makeShot(estimates.calculateStrikerFourceToReachPieceVelocity(piece.centre, velocity, *spot), *spot, piece,
                    &pocket);
}

} // namespace game
