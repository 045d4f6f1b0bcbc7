/*
 * Finds what a disc moving in a straight line touches first. One `Sweep` holds the nearest touch
 * so far while `BoardView::sweep` offers it pieces, pockets and walls in turn, and a nearer touch
 * replaces the held one. The pointers in the result lead into the view's own lists, so they hold
 * only while those lists stay unchanged.
 */
#include "game/physics/board_view.h"

#include <algorithm>

namespace game {
namespace {

/// The nearest touch so far of a disc that travels along a unit vector.
class Sweep {
public:
    Sweep(Vec2 origin, float radius, Vec2 direction) : origin(origin), radius(radius), direction(direction) {}

    bool meetsCircle(Vec2 centre, float circleRadius, BoardLayers layer) {
        const Vec2 offset = centre - origin;
        const float ahead = dotOf(offset, direction);
        const float aside = offset.x * direction.y - offset.y * direction.x;
        const float reach = radius + circleRadius;
        // A circle whose centre is behind or level is out of the way. The second test also keeps
        // the root below real.
        if (!(ahead > 0.0f) || std::fabs(aside) > reach)
            return false;
        // The centres are then exactly `reach` apart. With the circle 1.0 ahead, 0.3 aside and a
        // reach of 0.5, the distance is 1.0 - 0.4 = 0.6.
        const float distance = ahead - std::sqrt(reach * reach - aside * aside);
        if (!isNearer(distance))
            return false;
        accept(distance, (offset - direction * distance) / reach, layer);
        return true;
    }

    /// The wall holds the points whose dot product with `outward` is `offset`.
    void meetWall(Vec2 outward, float offset) {
        const float approach = dotOf(direction, outward);
        if (!(approach > 0.0f))
            return;
        // The remaining gap divided by the closing rate: a wall at 1.0, a radius of 0.1, a start
        // at 0.5 and an approach of 0.8 give 0.4 / 0.8 = 0.5.
        const float distance = (offset - radius - dotOf(origin, outward)) / approach;
        if (isNearer(distance))
            accept(distance, outward, LAYER_SIDEWALLS);
    }

    std::optional<SweepHit> hit;

private:
    // A negative distance means an overlap at the start, which is passed through. On a tie the
    // earlier touch stays.
    bool isNearer(float distance) const { return distance >= 0.0f && distance < nearest; }

    void accept(float distance, Vec2 towardsTouch, BoardLayers layer) {
        nearest = distance;
        const Vec2 centre = origin + direction * distance;
        // A fresh hit also clears the piece or pocket of the touch it replaces; the caller then
        // fills in its own.
        hit = SweepHit{layer, centre + towardsTouch * radius, centre};
    }

    Vec2 origin;
    float radius;
    Vec2 direction;
    float nearest = BoardView::maxDistance;
};

} // namespace

std::optional<SweepHit> BoardView::sweep(Vec2 origin, float radius, Vec2 direction, unsigned layers) const {
    Sweep sweep(origin, radius, unitOf(direction));
    if (layers & LAYER_PIECES) {
        for (const ViewedPiece& piece : pieces)
            if (sweep.meetsCircle(piece.centre, piece.radius, LAYER_PIECES))
                sweep.hit->piece = &piece;
    }
    if (layers & LAYER_POCKETS) {
        for (const Hole& pocket : pockets)
            if (sweep.meetsCircle(pocket.centre, pocket.radius, LAYER_POCKETS))
                sweep.hit->pocket = &pocket;
    }
    if (layers & LAYER_SIDEWALLS) {
        sweep.meetWall({-1.0f, 0.0f}, -cushions.left);
        sweep.meetWall({0.0f, 1.0f}, cushions.top);
        sweep.meetWall({1.0f, 0.0f}, cushions.right);
        sweep.meetWall({0.0f, -1.0f}, -cushions.bottom);
    }
    return sweep.hit;
}

std::optional<SweepHit> BoardView::sweepTo(BoardLayers wanted, Vec2 origin, float radius, Vec2 direction,
                                           unsigned obstacles) const {
    // Obstacles join the sweep so that one standing in front hides the wanted layer.
    const auto hit = sweep(origin, radius, direction, wanted | obstacles);
    return hit && hit->layer == wanted ? hit : std::nullopt;
}

const ViewedPiece* BoardView::overlap(Vec2 centre, float radius) const {
    for (const ViewedPiece& piece : pieces) {
        const Vec2 gap = piece.centre - centre;
        const float reach = radius + piece.radius;
        // Discs that just touch do not overlap.
        if (dotOf(gap, gap) < reach * reach)
            return &piece;
    }
    return nullptr;
}

int BoardView::count(PieceColor color) const {
    return static_cast<int>(std::ranges::count(pieces, color, &ViewedPiece::color));
}

} // namespace game
