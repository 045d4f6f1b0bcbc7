#pragma once

#include <functional>
#include <vector>

#include "engine/drawing/mesh.h"

// Convex shapes of the xy plane. The renderer does not smooth edges, so a shape fades out over a `feather` of about a
// pixel, centred on its outline.
namespace engine {

/// Counter-clockwise, without repeated points.
using Polygon = std::vector<Vec2>;

/// A vertex's colour and texture coordinates, by its place.
using Shading = std::function<Mesh::Vertex(Vec2)>;
Shading plainly(Color color);

/// `pixel` is the size of one, which decides how finely the corners are cut.
Polygon roundedRect(Rect rect, float radius, float pixel);
/// The part of a polygon on the side of a line that `normal` points to.
Polygon clipped(const Polygon& polygon, Vec2 pointOnLine, Vec2 normal);
/// The sector from the top through `turns` (-1 to 1, clockwise), in at most two convex pieces.
std::vector<Polygon> sector(const Polygon& polygon, Vec2 center, float turns);

void addFill(Mesh& mesh, const Polygon& polygon, float feather, const Shading& shading);
/// A border of `width` just inside the outline.
void addBorder(Mesh& mesh, const Polygon& polygon, float width, float feather, Color color);
/// A stroke with round ends along a circle, from the top through `turns`.
void addArc(Mesh& mesh, Vec2 center, float radius, float width, float turns, float feather, const Shading& shading);

} // namespace engine
