/*
 * Looks for shots in which the striker sends a piece straight into a pocket. The aim is worked out
 * backwards: the pocket entry gives the piece's direction, that gives the ghost, and the ghost
 * gives a spot on the baseline. A sweep forwards from the spot then confirms where the striker
 * touches. The gentlest shot is kept first among the pockets for one piece, then among the pieces.
 */
#include "game/ai/search/shot_search.h"

namespace game {
namespace {

/// The cosine of 75 degrees, the thinnest cut that the computer plays.
constexpr float thinnestCut = 0.25881904f;
constexpr int spotDraws = 2;

} // namespace

ShotSearch::Shot ShotSearch::takeAIShot(PieceColor color) const {
    Shot best;
    for (const ViewedPiece& piece : board.pieces)
        if (piece.color == color)
            keepGentler(best, takeShotSimple(piece));
    return best;
}

ShotSearch::Shot ShotSearch::takeShotSimple(const ViewedPiece& piece) const {
    Shot best;
    for (const Hole& pocket : board.pockets)
        keepGentler(best, cutInto(piece, pocket));
    return best;
}

ShotSearch::Shot ShotSearch::cutInto(const ViewedPiece& piece, const Hole& pocket) const {
    const auto entry = pocketEntry(piece, pocket);
    if (!entry)
        return std::nullopt;
    const Vec2 direction = unitOf(*entry - piece.centre);
    const Vec2 hitPosition = ghostBehind(piece, direction);

    // A spot that fails the tests below earns another random draw. Having no spot at all ends the
    // tries at once, because `getPlayingPosition` has by then scanned the whole baseline.
    for (int draw = 0; draw < spotDraws; ++draw) {
        const auto spot = getPlayingPosition(piece, -direction, hitPosition, UseRandom::Yes);
        const auto touch = spot ? touchingPoint(*spot, hitPosition) : std::nullopt;
        if (!touch)
            return std::nullopt;

        // Both vectors have unit length, so their product is the cosine of the cut: 60 degrees
        // gives 0.5 and passes, 80 degrees gives about 0.17 and fails.
        const bool thickEnough = dotOf(direction, unitOf(hitPosition - *spot)) >= thinnestCut;
        const bool meetsAtGhost = lengthOf(hitPosition - (*touch - direction * strikerRadius)) < pieceRadius;
        if (thickEnough && meetsAtGhost) {
            const Vec2 velocity = direction * estimates.pieceSpeedFor(lengthOf(*entry - piece.centre));
            return makeShot(estimates.calculateStrikerFourceToReachPieceVelocity(piece.centre, velocity, *spot), *spot,
                            piece, &pocket);
        }
    }
    return std::nullopt;
}

} // namespace game
