#include "game/ai/search/shot_search.h"

#include <algorithm>

namespace game {

/// Works backwards from the pocket, depth first: which piece could give this one its velocity, and so on until the
/// striker can play the chain's last piece.
class ShotSearch::CombinationSearch {
public:
    CombinationSearch(const ShotSearch& search, float forceLimit) : search(search), forceLimit(forceLimit) {}

    /// Tries every way to send `piece` off with `velocity` by means of a piece that is not in the chain yet.
    void takeNextPieceAndProcess(const ViewedPiece& piece, Vec2 velocity) {
        chain.push_back(&piece);
        for (const ViewedPiece& pusher : search.board.pieces) {
            const auto needed =
                canTakeNextPiece(pusher) ? doesHasDirectAccessofPiece(piece, velocity, pusher) : std::nullopt;
            if (!needed || isHopeless(*needed))
                continue;
            if (Shot shot = doesHasDirectAccessofStriker(pusher, *needed))
                keep(std::move(*shot));
            else
                takeNextPieceAndProcess(pusher, *needed);
        }
        chain.pop_back();
    }

    Shot best;

private:
    bool canTakeNextPiece(const ViewedPiece& piece) const { return std::ranges::find(chain, &piece) == chain.end(); }

    /// Every further link adds speed, and the striker's own run adds more. So no chain through a piece that needs
    /// `velocity` can take less force than a striker that merely had to pass that velocity on.
    bool isHopeless(Vec2 velocity) const {
        const ShotEstimates& estimates = search.estimates;
        return estimates.calculateVelocityBeforeCollision(lengthOf(velocity)) / estimates.fixedStep > forceLimit;
    }

    void keep(AIShotResult shot) {
        if (best && !(lengthOf(shot.fource) < lengthOf(best->fource)))
            return;
        forceLimit = std::min(forceLimit, lengthOf(shot.fource));
        best = std::move(shot);
    }

    /// The velocity that `pusher` needs, if it has a free run to the back of `piece`.
    std::optional<Vec2> doesHasDirectAccessofPiece(const ViewedPiece& piece, Vec2 velocity,
                                                   const ViewedPiece& pusher) const {
        const Vec2 direction = unitOf(velocity);
        const Vec2 ghost = piece.centre - direction * (2.0f * pieceRadius);
        const auto hit = search.board.sweep(pusher.centre, pieceRadius, ghost - pusher.centre, LAYER_PIECES);
        if (!hit || hit->piece != &piece || !(lengthOf(hit->point - contactBehind(piece, direction)) < pieceRadius))
            return std::nullopt;
        return search.estimates.pusherVelocity(pusher.centre, ghost, velocity);
    }

    Shot doesHasDirectAccessofStriker(const ViewedPiece& piece, Vec2 velocity) const {
        const Vec2 direction = unitOf(velocity);
        const Vec2 ghost = ghostBehind(piece, direction);
        const auto spot = search.getPlayingPosition(piece, -direction, ghost, Spread::None);
        const auto touch = spot ? search.touchingPoint(*spot, ghost) : std::nullopt;
        if (!touch || !(lengthOf(*touch - contactBehind(piece, direction)) < pieceRadius))
            return std::nullopt;
        return makeShot(search.estimates.calculateStrikerFourceToReachPieceVelocity(piece.centre, velocity, *spot),
                        *spot, piece, nullptr);
    }

    const ShotSearch& search;
    float forceLimit;
    /// From the piece that is to fall outwards.
    std::vector<const ViewedPiece*> chain;
};

ShotSearch::Shot ShotSearch::takePieceToPieceStrike(PieceColor color, float forceLimit) const {
    CombinationSearch combinations(*this, forceLimit);
    for (const Hole& pocket : board.pockets) {
        for (const ViewedPiece& piece : board.pieces) {
            if (piece.color != color || !pocketEntry(piece, pocket))
                continue;
            const Vec2 run = pocket.centre - piece.centre;
            combinations.takeNextPieceAndProcess(piece, unitOf(run) * estimates.pieceSpeedFor(lengthOf(run)));
        }
    }
    return combinations.best;
}

} // namespace game
