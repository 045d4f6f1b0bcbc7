#include "game/ai/search/shot_search.h"

#include <algorithm>

namespace game {
namespace {

/// A chain of pieces that ends in a pocket.
struct AIShotResultPieceToPiece {
    /// The one that is to fall.
    const ViewedPiece* piece = nullptr;
    /// The ones that push, from `piece` outwards.
    std::vector<const ViewedPiece*> pieces;
    /// What the outermost piece must leave with.
    Vec2 velocity{0.0f};
};

const ViewedPiece& getLastPiece(const AIShotResultPieceToPiece& res) {
    return res.pieces.empty() ? *res.piece : *res.pieces.back();
}

bool canTakeNextPiece(const ViewedPiece& piece, const AIShotResultPieceToPiece& objectToTest) {
    return &piece != objectToTest.piece && std::ranges::find(objectToTest.pieces, &piece) == objectToTest.pieces.end();
}

} // namespace

/// Works backwards from the pocket, depth first: which piece could give this one its velocity, and so on until the
/// striker can play the chain's last piece.
class ShotSearch::CombinationSearch {
public:
    CombinationSearch(const ShotSearch& search, float forceLimit) : search(search), forceLimit(forceLimit) {}

    /// Tries every way to lengthen the chain by one piece, and leaves the chain as it was.
    void takeNextPieceAndProcess(AIShotResultPieceToPiece& objectToTest) {
        const ViewedPiece& last = getLastPiece(objectToTest);
        const Vec2 velocity = objectToTest.velocity;
        for (const ViewedPiece& pusher : search.board.pieces) {
            if (!canTakeNextPiece(pusher, objectToTest))
                continue;
            const auto needed = doesHasDirectAccessofPiece(last, velocity, pusher);
            if (!needed || isHopeless(*needed))
                continue;
            if (Shot shot = doesHasDirectAccessofStriker(pusher, *needed)) {
                keep(std::move(*shot));
                continue;
            }
            objectToTest.pieces.push_back(&pusher);
            objectToTest.velocity = *needed;
            takeNextPieceAndProcess(objectToTest);
            objectToTest.pieces.pop_back();
        }
        objectToTest.velocity = velocity;
    }

    Shot best;

private:
    /// Every further link adds speed, and the striker's own run adds more. So no chain through a piece that needs
    /// `velocity` can take less force than a striker that merely had to pass that velocity on.
    bool isHopeless(Vec2 velocity) const {
        const ShotEstimates& motion = search.estimates;
        return motion.calculateVelocityBeforeCollision(lengthOf(velocity)) / motion.fixedStep > forceLimit;
    }

    void keep(AIShotResult shot) {
        if (best && !(lengthOf(shot.fource) < lengthOf(best->fource)))
            return;
        forceLimit = std::min(forceLimit, lengthOf(shot.fource));
        best = std::move(shot);
    }

    /// The velocity that `piece2` needs, if it has a free run to the back of `piece`.
    std::optional<Vec2> doesHasDirectAccessofPiece(const ViewedPiece& piece, Vec2 velocity,
                                                   const ViewedPiece& piece2) const {
        const Vec2 direction = unitOf(velocity);
        const Vec2 hitPosition = piece.centre - direction * (2.0f * pieceRadius);
        const auto hit = search.board.sweep(piece2.centre, pieceRadius, hitPosition - piece2.centre, LAYER_PIECES);
        if (!hit || hit->piece != &piece || !(lengthOf(hit->point - contactBehind(piece, direction)) < pieceRadius))
            return std::nullopt;
        return search.estimates.pusherVelocity(piece2.centre, hitPosition, velocity);
    }

    Shot doesHasDirectAccessofStriker(const ViewedPiece& piece, Vec2 targetVelocity) const {
        const Vec2 direction = unitOf(targetVelocity);
        const Vec2 hitPosition = ghostBehind(piece, direction);
        const auto spot = search.getPlayingPosition(piece, -direction, hitPosition, UseRandom::No);
        const auto touch = spot ? search.touchingPoint(*spot, hitPosition) : std::nullopt;
        if (!touch || !(lengthOf(*touch - contactBehind(piece, direction)) < pieceRadius))
            return std::nullopt;
        return makeShot(
            search.estimates.calculateStrikerFourceToReachPieceVelocity(piece.centre, targetVelocity, *spot), *spot,
            piece, nullptr);
    }

    const ShotSearch& search;
    float forceLimit;
};

ShotSearch::Shot ShotSearch::takePieceToPieceStrike(PieceColor color, float forceLimit) const {
    CombinationSearch combinations(*this, forceLimit);
    AIShotResultPieceToPiece chain;
    for (const Hole& pocket : board.pockets) {
        for (const ViewedPiece& piece : board.pieces) {
            if (piece.color != color || !pocketEntry(piece, pocket))
                continue;
            const Vec2 run = pocket.centre - piece.centre;
            chain.piece = &piece;
            chain.velocity = unitOf(run) * estimates.pieceSpeedFor(lengthOf(run));
            combinations.takeNextPieceAndProcess(chain);
        }
    }
    return combinations.best;
}

} // namespace game
