// The last resort: there is always a shot.
#include "game/ai/search/shot_search.h"

#include "platform/random.h"

#include <algorithm>

namespace game {
namespace {

struct Target {
    const ViewedPiece* piece;
    const Hole* pocket;

    Vec2 run() const { return pocket->centre - piece->centre; }
};

std::vector<Target> allTargets(const BoardView& board, PieceColor color) {
    std::vector<Target> targets;
    for (const ViewedPiece& piece : board.pieces)
        for (const Hole& pocket : board.pockets)
            if (piece.color == color)
                targets.push_back({&piece, &pocket});
    return targets;
}

} // namespace

// Prefers a random target among those that a plain hit would drive roughly towards the pocket, and
// otherwise takes the pair with the shortest run. Without a piece of the colour `targets` is empty
// and there is nothing to take the minimum of, hence the precondition.
AIShotResult ShotSearch::takeRandomShot(PieceColor color, bool directHit) const {
    const auto drivesTowardsPocket = [this](const Target& target) {
        const ViewedPiece& piece = *target.piece;
        // A zero direction makes `crossing` answer the coordinate level with the piece, and the
        // random shift starts from there. This spot serves the test only; the shot gets its own
        // below.
        const auto spot = getPlayingPosition(piece, Vec2(0.0f), piece.centre, UseRandom::Yes);
        const auto touch = spot ? touchingPoint(*spot, piece.centre) : std::nullopt;
        // Two points on the rim that are one piece radius apart lie 60 degrees apart, so the piece
        // may leave up to 60 degrees off the line to the pocket.
        return touch && lengthOf(*touch - contactBehind(piece, unitOf(target.run()))) <= pieceRadius;
    };
    const std::vector<Target> targets = allTargets(board, color);
    std::vector<Target> promising;
    std::ranges::copy_if(targets, std::back_inserter(promising), drivesTowardsPocket);

    const Target target = promising.empty()
                              ? std::ranges::min(targets, {}, [](const Target& each) { return lengthOf(each.run()); })
                              : promising[random.range(0, static_cast<int>(promising.size()))];
    const ViewedPiece& piece = *target.piece;
    // The run is not a unit vector: the further the pocket, the further behind the piece the aim.
    const Vec2 aim = directHit ? piece.centre : ghostBehind(piece, target.run());

    // The demands drop step by step: a spot with a free run to the piece, then any free spot, then
    // the one that is found from the middle of the baseline. The last step answers a position in
    // every case, so a shot always comes out.
    auto spot = getPlayingPosition(piece, aim - piece.centre, aim, UseRandom::No);
    if (!spot)
        spot = getPlayingPosition(piece, aim - piece.centre, aim, UseRandom::No, CheckDirectStrike::No);
    if (!spot)
        spot = baseline.nearestFreeSpot(board, baseline.pointAt(0.0f)).position;
    return makeShot(unitOf(aim - *spot) * fullForce(), *spot, piece, target.pocket);
}

} // namespace game
