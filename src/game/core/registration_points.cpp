/*
 * Collects the points of every `Declared` object into one list, which `declared()` gives out for
 * reading.
 */
#include "game/core/registration_points.h"

namespace game::registration_points {
namespace {

std::vector<Point>& points() {
    // Built on first use, so a `Declared` constructed during static initialisation finds it ready.
    static std::vector<Point> each;
    return each;
}

} // namespace

const std::vector<Point>& declared() {
    return points();
}

Declared::Declared(std::initializer_list<Point> declared) {
    points().insert(points().end(), declared.begin(), declared.end());
}

} // namespace game::registration_points
