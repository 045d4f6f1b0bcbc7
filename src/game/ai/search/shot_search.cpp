// What every search shares: the spot on the baseline, the free run to a pocket, the choice of the gentlest shot.
#include "game/ai/search/shot_search.h"

#include "platform/random.h"

namespace game {
namespace {

constexpr float pocketHeight = 0.051f;

} // namespace

// Tries the spot that lies on the line through the piece, shifted at random if asked, and falls
// back to a scan of the whole baseline. No answer means that no scanned spot passed.
std::optional<Vec2> ShotSearch::getPlayingPosition(const ViewedPiece& piece, Vec2 direction, Vec2 hitPosition,
                                                   UseRandom useRandom, CheckDirectStrike checkDirectStrike) const {
    float wanted = baseline.crossing(piece.centre, direction);
    if (useRandom == UseRandom::Yes) {
        // The shift goes the way that `direction` points along the baseline, by up to the piece's
        // distance from it. A wanted spot of 0.1 with distance 0.4 and a negative sense ends up
        // between 0.1 and -0.3.
        const float sense = baseline.along(direction) < 0.0f ? -1.0f : 1.0f;
        wanted += random.range(0.0f, sense * baseline.distanceTo(piece.centre));
    }
    if (Baseline::holds(wanted) && canTakePosition(baseline.pointAt(wanted), hitPosition, piece, checkDirectStrike))
        return baseline.pointAt(wanted);

    // Scan from the end that is nearer to the wanted spot.
    const float sense = wanted < 0.0f ? 1.0f : -1.0f;
    const float step = baseline.runsAlongX() ? pieceRadius * 0.5f : strikerRadius;
    // A wanted spot of 0.3 gives sense -1, so the scan starts at +0.6105525 and runs down to the
    // other end. The first spot that fits wins, even if a later one is closer to the wanted spot.
    for (float at = -sense * Baseline::halfLength; Baseline::holds(at); at += sense * step)
        if (canTakePosition(baseline.pointAt(at), hitPosition, piece, checkDirectStrike))
            return baseline.pointAt(at);
    return std::nullopt;
}

bool ShotSearch::canTakePosition(Vec2 spot, Vec2 hitPosition, const ViewedPiece& piece,
                                 CheckDirectStrike checkDirectStrike) const {
    if (checkDirectStrike == CheckDirectStrike::Yes) {
        const auto hit = board.sweep(spot, strikerRadius, hitPosition - spot, LAYER_PIECES);
        if (!hit || hit->piece != &piece)
            return false;
    }
    // This test uses the bare striker radius, without the margin that `Baseline::blockerAt` adds.
    return isPositionAvailable(spot);
}

std::optional<Vec2> ShotSearch::touchingPoint(Vec2 spot, Vec2 hitPosition) const {
    const auto hit = board.sweep(spot, strikerRadius, hitPosition - spot, LAYER_PIECES);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Answers the contact point, not the pocket's centre. Direct shots aim at that point, while other
// callers only ask whether the run is free.
std::optional<Vec2> ShotSearch::pocketEntry(const ViewedPiece& piece, const Hole& pocket) const {
    const auto hit =
        board.sweepTo(LAYER_POCKETS, piece.centre, pieceRadius, pocket.centre - piece.centre, LAYER_PIECES);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// A shot without a pocket, such as one from the chain search, carries the zero vector as its
// `pocketPosition`.
AIShotResult ShotSearch::makeShot(Vec2 force, Vec2 spot, const ViewedPiece& piece, const Hole* pocket) {
    return {.fource = atHeight(force, 0.0f),
            .strikerPosition = atHeight(spot, FIX_Z_FOR_STRIKER),
            .targetId = piece.id,
            .pocketPosition = pocket ? atHeight(pocket->centre, pocketHeight) : Vec3(0.0f)};
}

void ShotSearch::keepGentler(Shot& best, Shot candidate) {
    const float toBeat = best ? lengthOf(best->fource) : std::numeric_limits<float>::max();
    // The comparison is negated so that a force that is not a number is dropped as well. On a tie
    // the earlier shot stays.
    if (!candidate || !(lengthOf(candidate->fource) < toBeat))
        return;
    // Forces of 9, 12 and 7 in turn leave 7 as the best with 9 behind it, and 12 is dropped. A
    // secondary shot that the candidate brought along is replaced. The old best must be moved out
    // before the next line overwrites it.
    candidate->secondaryShot = best ? std::make_shared<const AIShotResult>(std::move(*best)) : nullptr;
    best = std::move(candidate);
}

} // namespace game
