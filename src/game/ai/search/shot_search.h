#pragma once

#include "game/ai/ai_shot_result.h"
#include "game/ai/search/baseline.h"
#include "game/ai/search/shot_estimates.h"

#include <limits>

namespace platform {
class Random;
}

namespace game {

/// Finds shots for the seat on turn by geometry and estimates; no shot is ever tried out. Each search answers the
/// gentlest shot of its kind at a piece of the given colour. A `hitPosition`, or ghost, is where a disc's centre must
/// be as it strikes.
class ShotSearch {
public:
    using Shot = std::optional<AIShotResult>;

    /// The height of every spot that a search answers.
    static constexpr float FIX_Z_FOR_STRIKER = 0.081f;

    ShotSearch(const BoardView& board, Baseline baseline, ShotEstimates estimates, int maxPower,
               platform::Random& random)
        : board(board), baseline(baseline), estimates(estimates), maxPower(maxPower), random(random) {}

    /// The striker cuts the piece straight into a pocket.
    Shot takeAIShot(PieceColor color) const;
    /// The striker comes off a cushion onto the piece.
    Shot takeShotRebound(PieceColor color) const;
    /// The piece goes off a cushion into a pocket.
    Shot takeShotReboundPositionPieceToEdge(PieceColor color) const;
    /// The striker starts a chain of pieces. Chains that must take more than `forceLimit` are not followed.
    Shot takePieceToPieceStrike(PieceColor color, float forceLimit = std::numeric_limits<float>::infinity()) const;
    /// Full power at the piece's centre (`directHit`) or behind it. The board must hold a piece of the colour.
    AIShotResult takeRandomShot(PieceColor color, bool directHit) const;

    float fullForce() const { return static_cast<float>(maxPower) * forcePerPower; }

    const BoardView& board;

private:
    class CombinationSearch;

    enum class UseRandom { No, Yes };
    /// Whether the striker must meet the piece before any other.
    enum class CheckDirectStrike { No, Yes };

    /// A free spot for a striker that is to come along the line through the piece along `direction`.
    std::optional<Vec2> getPlayingPosition(const ViewedPiece& piece, Vec2 direction, Vec2 hitPosition,
                                           UseRandom useRandom,
                                           CheckDirectStrike checkDirectStrike = CheckDirectStrike::Yes) const;
    bool isPositionAvailable(Vec2 spot) const { return !board.overlap(spot, strikerRadius); }
    bool canTakePosition(Vec2 spot, Vec2 hitPosition, const ViewedPiece& piece,
                         CheckDirectStrike checkDirectStrike) const;
    /// Where a striker that is sent from `spot` towards `hitPosition` first touches a piece.
    std::optional<Vec2> touchingPoint(Vec2 spot, Vec2 hitPosition) const;
    /// Where the piece meets a pocket on a free run towards `pocket`.
    std::optional<Vec2> pocketEntry(const ViewedPiece& piece, const Hole& pocket) const;

    Shot takeShotSimple(const ViewedPiece& piece) const;
    Shot cutInto(const ViewedPiece& piece, const Hole& pocket) const;

    /// One try of a cushion search, at one aim point on one side's cushion.
    using CushionTry = Shot (ShotSearch::*)(const ViewedPiece&, const Hole&, int reboundSide, Vec2 aim) const;
    Shot scanCushion(const ViewedPiece& piece, const Hole& pocket, int reboundSide, CushionTry attempt) const;
    Shot findReboundPosition(const ViewedPiece& piece, const Hole& pocket, int reboundSide, Vec2 aim) const;
    Shot findReboundPositionPieceToEdge(const ViewedPiece& piece, const Hole& pocket, int reboundSide, Vec2 aim) const;

    static AIShotResult makeShot(Vec2 force, Vec2 spot, const ViewedPiece& piece, const Hole* pocket);
    /// Makes `candidate` the best if it takes less force, with the former best as its secondary shot.
    static void keepGentler(Shot& best, Shot candidate);

    Baseline baseline;
    ShotEstimates estimates;
    int maxPower;
    platform::Random& random;
};

/// The ghost of a striker that is to send a piece along the unit vector `direction`.
inline Vec2 ghostBehind(const ViewedPiece& piece, Vec2 direction) {
    return piece.centre - direction * (strikerRadius + pieceRadius);
}

/// The point of its rim at which a piece must be touched to leave along the unit vector `direction`.
inline Vec2 contactBehind(const ViewedPiece& piece, Vec2 direction) {
    return piece.centre - direction * pieceRadius;
}

} // namespace game
