#pragma once

#include "game/physics/board_view.h"

namespace game {

/// The line that the striker of one side stands on.
class Baseline {
public:
    /// The striker's centre stays this close to the middle.
    static constexpr float halfLength = 0.6105525f;

    /// 0 bottom, 1 left, 2 top, 3 right.
    explicit Baseline(int side);

    bool runsAlongX() const { return alongX; }
    float along(Vec2 point) const { return alongX ? point.x : point.y; }
    float across(Vec2 point) const { return alongX ? point.y : point.x; }
    Vec2 pointAt(float coordinate) const { return alongX ? Vec2(coordinate, fixed) : Vec2(fixed, coordinate); }
    static bool holds(float coordinate) { return coordinate >= -halfLength && coordinate <= halfLength; }

    float distanceTo(Vec2 point) const { return std::fabs(across(point) - fixed); }

    /// Where the line through `point` along `direction` meets the baseline, even beyond its ends; not finite for a
    /// line parallel to it. A direction with no x gives the coordinate level with `point`.
    float crossing(Vec2 point, Vec2 direction) const;

    struct Spot {
        Vec2 position;
        bool isFree;
    };

    /// `from` if the striker has room there. Else the nearest spot with room, looking away from the piece in the way
    /// first, or the last spot tried on a baseline that is blocked from end to end.
    Spot nearestFreeSpot(const BoardView& board, Vec2 from) const;

    /// The piece that is too close for a striker to be set down at `position`.
    static const ViewedPiece* blockerAt(const BoardView& board, Vec2 position);

private:
    bool alongX;
    float fixed;
};

} // namespace game
