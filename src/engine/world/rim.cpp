/*
 * Builds a square frame from strips, one side at a time, in the node's own space. Walls are added
 * only where the eye can see them, and the four top strips come after them in the same mesh. One
 * picture spans the outer square, and the walls borrow darkened parts of it.
 */
#include "engine/world/rim.h"

#include "engine/drawing/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int cellsAlongSide = 20;

/// One long edge of a strip: its distance from the centre and height, and how it is painted.
struct Edge {
    float distance;
    float height;
    float pictureDistance;
    float brightness;
};

/// A strip along the side that `out` points to, mitred at the corners.
void addStrip(Mesh& mesh, Vec3 out, float pictureSpan, Edge first, Edge second) {
    // This is the side's direction turned a quarter about y. For out (1, 0, 0) the points run from
    // (1, 0, -1) to (1, 0, 1) times the distance, so neighbouring sides share their corners.
    const Vec3 along(-out.z, 0, out.x);
    for (int cell = 0; cell <= cellsAlongSide; ++cell) {
        const Vec3 direction = out + along * (2 * float(cell) / cellsAlongSide - 1);
        for (const Edge& edge : {first, second}) {
            const Vec3 inPicture = direction * edge.pictureDistance / pictureSpan;
            mesh.add(direction * edge.distance + Vec3(0, edge.height, 0),
                     {edge.brightness, edge.brightness, edge.brightness, 1}, {0.5f + inPicture.x, 0.5f - inPicture.z});
        }
        const int last = int(mesh.vertices.size()) - 1;
        // The last four vertices are the previous cell's pair and this one's; the first pair has
        // nothing to join.
        if (cell > 0)
            mesh.quad(last - 3, last - 2, last, last - 1);
    }
}

} // namespace

SCENE_COMPONENT(Rim);

void Rim::describe(Fields& fields) {
    Renderer::describe(fields);
    SCENE_FIELDS(picture, inner, outer, height);
}

void Rim::draw(Painter& painter) {
    const Vec3 eye = node().toLocal(painter.eye());
    const Vec3 sides[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    const float span = outer * 2;
    const float nearInner = lerp(inner, outer, 0.25f);
    const float middle = lerp(inner, outer, 0.6f);

    Mesh& mesh = painter.newMesh();
    for (const Vec3 out : sides) {
        // An inner wall faces the centre, so it shows until the eye passes over it; the outer one
        // shows only from beyond.
        if (glm::dot(eye, out) < inner)
            addStrip(mesh, out, span, {inner, 0, nearInner, 0.4f}, {inner, height, nearInner, 0.75f});
        if (glm::dot(eye, out) > outer)
            addStrip(mesh, out, span, {outer, -height, nearInner, 0.35f}, {outer, height, middle, 0.7f});
    }
    for (const Vec3 out : sides)
        addStrip(mesh, out, span, {inner, height, inner, 1}, {outer, height, outer, 1});
    painter.submit(picture ? painter.texture(picture, span) : platform::Texture{});
}

} // namespace engine
