/*
 * Builds convex outlines and turns them into mesh triangles whose edges fade to transparent.
 * Outline functions collect corners through `addPoint` and `close`, which drop near-duplicates,
 * because a zero-length edge has no normal for `mitre` to use. Fills and borders go through
 * `addLoops`, which repeats the outline at several offsets and joins neighbouring loops with
 * quads. Arcs lay their own strips and borrow `addFill` for their round ends. Each vertex passes
 * through a `Shading` at its final, shifted place, so gradients and textures run on into the faded
 * edge.
 */
#include "engine/drawing/shapes.h"

#include <span>

namespace engine {
namespace {

// Relative, since float spacing grows with the coordinates: with the factor 10 in `addPoint`,
// points near (500, 499) count as one when within 0.01.
constexpr float samePoint = 1e-6f;

/// One loop of a band: how far outside the outline it runs, and how opaque it is.
struct Loop {
    float offset;
    float opacity;
};

// Clockwise with y up: 0 gives (0, 1) and 0.25 gives (1, 0).
Vec2 fromTop(float turns) {
    return {std::sin(turns * 2 * pi), std::cos(turns * 2 * pi)};
}

void addPoint(Polygon& polygon, Vec2 point) {
    if (polygon.empty() ||
        glm::distance(polygon.back(), point) > samePoint * (1 + std::abs(point.x) + std::abs(point.y)) * 10)
        polygon.push_back(point);
}

// Drops a last point that repeats the first. `addPoint` appends a copy of the first only if it
// differs from the last, so the pop removes either that copy or the duplicate. A lone point leaves
// the polygon empty.
void close(Polygon& polygon) {
    if (polygon.empty())
        return;
    addPoint(polygon, polygon.front());
    polygon.pop_back();
}

/// The way that a corner moves when both of its edges move outwards by one.
Vec2 mitre(const Polygon& polygon, std::size_t index) {
    const auto outwards = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    const std::size_t count = polygon.size();
    const Vec2 before = outwards(polygon[(index + count - 1) % count], polygon[index]);
    const Vec2 after = outwards(polygon[index], polygon[(index + 1) % count]);
    // For a square's corner the normals (0, -1) and (1, 0) give (1, -1), which moves both edges by
    // one. The floor of 0.5 keeps the result no longer than 2 at sharp corners, where it would
    // otherwise shoot far out.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
}

void addShaded(Mesh& mesh, Vec2 point, float opacity, const Shading& shading) {
    Mesh::Vertex vertex = shading(point);
    vertex.color.a *= opacity;
    mesh.vertices.push_back(vertex);
}

/// Adds each corner's vertices, innermost first, and the bands between the loops. Returns the first vertex.
int addLoops(Mesh& mesh, const Polygon& polygon, std::span<const Loop> loops, const Shading& shading) {
    const int first = int(mesh.vertices.size());
    const int corners = int(polygon.size());
    const int stride = int(loops.size());
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 outwards = stride > 1 ? mitre(polygon, std::size_t(corner)) : Vec2(0);
        for (const Loop& loop : loops)
            addShaded(mesh, polygon[std::size_t(corner)] + outwards * loop.offset, loop.opacity, shading);
        const int here = first + corner * stride;
        // The last corner wraps round to the first; other quads name vertices that the next pass
        // adds.
        const int next = first + (corner + 1) % corners * stride;
        for (int loop = 0; loop + 1 < stride; ++loop)
            mesh.quad(here + loop, here + loop + 1, next + loop + 1, next + loop);
    }
    return first;
}

std::array<Loop, 4> strokeLoops(float inner, float outer, float feather) {
    // Limits the inward fade to half the stroke's width, so the two opaque loops meet in the
    // middle of a thin stroke instead of crossing. For -4 to 0 with feather 1 the offsets are
    // -4.5, -3.5, -0.5 and 0.5.
    const float half = std::min(feather, outer - inner) / 2;
    return {{{inner - feather + half, 0}, {inner + half, 1}, {outer - half, 1}, {outer + feather - half, 0}}};
}

} // namespace

Shading plainly(Color color) {
    return [color](Vec2 point) { return Mesh::Vertex{Vec3(point, 0), color}; };
}

Polygon roundedRect(Rect rect, float radius, float pixel) {
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (!(radius > 0))
        return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};

    const Rect centers = rect.grown(-radius);
    const Vec2 corners[] = {centers.max, {centers.min.x, centers.max.y}, centers.min, {centers.max.x, centers.min.y}};
    // Grows with the square root of the radius in pixels: 16 pixels give 5 steps a corner.
    // Clamping comes before the conversion to int, so an infinite ratio from a zero `pixel` ends
    // as 24.
    const int steps = int(std::clamp(std::sqrt(radius / pixel) * 1.4f, 2.f, 24.f));
    Polygon polygon;
    polygon.reserve(std::size_t(4 * steps + 5));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Each corner sweeps a quarter turn, counter-clockwise from the right. Where the
            // radius is half a side, two arcs meet in one point, which `addPoint` keeps once.
            const float angle = (float(corner) + float(step) / float(steps)) * pi / 2;
            addPoint(polygon, corners[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    close(polygon);
    return polygon;
}

Polygon clipped(const Polygon& polygon, Vec2 pointOnLine, Vec2 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - pointOnLine, normal);
        const float toSide = glm::dot(to - pointOnLine, normal);
        if (fromSide >= 0)
            addPoint(kept, from);
        // The edge crosses the line. Sides of 3 and -1 cut it at 3/4 of its length; only the ratio
        // counts, so `normal` need not have length one. The sides differ here, so the divisor is
        // not zero.
        if ((fromSide < 0) != (toSide < 0))
            addPoint(kept, from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    close(kept);
    return kept;
}

std::vector<Polygon> sector(const Polygon& polygon, Vec2 center, float turns) {
    const float sense = turns < 0 ? -1 : 1;
    std::vector<Polygon> pieces;
    // Two half-planes can cut out at most half a turn, hence the pieces. For 0.75 turns, the first
    // keeps the right half and the second the lower left quarter. Zero turns give no pieces.
    for (float begin = 0; begin < std::abs(turns); begin += 0.5f) {
        const float end = std::min(begin + 0.5f, std::abs(turns));
        const Polygon afterBegin = clipped(polygon, center, fromTop(sense * (begin + 0.25f)));
        pieces.push_back(clipped(afterBegin, center, fromTop(sense * (end - 0.25f))));
    }
    return pieces;
}

void addFill(Mesh& mesh, const Polygon& polygon, float feather, const Shading& shading) {
    if (polygon.size() < 3)
        return;
    const Loop loops[] = {{-feather / 2, 1}, {feather / 2, 0}};
    const int stride = feather > 0 ? 2 : 1;
    const int first = addLoops(mesh, polygon, {loops, std::size_t(stride)}, shading);
    // A fan over the innermost vertices, `stride` apart, which is why the polygon must be convex.
    for (int corner = 2; corner < int(polygon.size()); ++corner)
        mesh.triangle(first, first + (corner - 1) * stride, first + corner * stride);
}

void addBorder(Mesh& mesh, const Polygon& polygon, float width, float feather, Color color) {
    if (polygon.size() >= 3)
        addLoops(mesh, polygon, strokeLoops(-width, 0, feather), plainly(color));
}

void addArc(Mesh& mesh, Vec2 center, float radius, float width, float turns, float feather, const Shading& shading) {
    const auto loops = strokeLoops(-width / 2, width / 2, feather);
    const int steps = 1 + int(std::abs(turns) * 64);
    for (int step = 0; step <= steps; ++step) {
        const int here = int(mesh.vertices.size());
        for (const Loop& loop : loops)
            addShaded(mesh, center + fromTop(turns * float(step) / float(steps)) * (radius + loop.offset), loop.opacity,
                      shading);
        // Joins this step's four vertices to the four just before them; the first step has none
        // behind it.
        for (int loop = 0; step > 0 && loop < 3; ++loop)
            mesh.quad(here + loop, here + loop + 1, here + loop - 3, here + loop - 4);
    }
    // A full circle ends where it began and needs no caps.
    if (std::abs(turns) >= 1)
        return;
    for (const float end : {0.f, turns}) {
        const Vec2 tip = center + fromTop(end) * radius;
        // The radius `width` is cut down to half the square's side, which makes the cap a disc.
        addFill(mesh, roundedRect(Rect{tip, tip}.grown(width / 2), width, feather), feather, shading);
    }
}

} // namespace engine
