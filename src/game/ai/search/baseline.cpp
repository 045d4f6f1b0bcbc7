/*
 * Describes a seat's baseline as one fixed coordinate and one free one, and answers where a shot's
 * line crosses it and where a striker has room. Even sides run along x and odd sides along y;
 * `along` and `across` hide that difference from the arithmetic. The search for room repeats the
 * same blocker test in small steps, first away from the piece in the way and then back.
 */
#include "game/ai/search/baseline.h"

#include <array>

namespace game {
namespace {

/// The coordinate that is fixed, by side. The bottom and top lines are not mirror images.
constexpr std::array playingPositionLimits{-0.766f, -0.775f, 0.783f, 0.775f};

constexpr float placementMargin = 0.011f;
constexpr float probeStep = 0.009f;

} // namespace

Baseline::Baseline(int side) : alongX(side % 2 == 0), fixed(playingPositionLimits.at(static_cast<std::size_t>(side))) {}

float Baseline::crossing(Vec2 point, Vec2 direction) const {
    if (direction.x == 0.0f)
        return along(point);
    // On the bottom line, the point (0.2, 0.234) with direction (0.5, -1) gives 0.2 + (-1.0 * 0.5)
    // / -1 = 0.7. That is beyond `halfLength`, so `holds` turns it down.
    return along(point) + (fixed - across(point)) * along(direction) / across(direction);
}

const ViewedPiece* Baseline::blockerAt(const BoardView& board, Vec2 position) {
    return board.overlap(position, strikerRadius + placementMargin);
}

Baseline::Spot Baseline::nearestFreeSpot(const BoardView& board, Vec2 from) const {
    const ViewedPiece* blocker = blockerAt(board, from);
    if (!blocker)
        return {from, true};

    // `coordinate` refers into `probe`, so each step moves the probe itself. The second direction
    // therefore starts where the first one stopped and crosses the whole line.
    Vec2 probe = from;
    float& coordinate = alongX ? probe.x : probe.y;
    const float away = coordinate > along(blocker->centre) ? 1.0f : -1.0f;
    for (const float sense : {away, -away}) {
        for (float next = coordinate; next * sense <= halfLength; next += probeStep * sense) {
            coordinate = next;
            if (!blockerAt(board, probe))
                return {probe, true};
        }
    }
    return {probe, false};
}

} // namespace game
