/*
 * Draws a flat rectangle about its pivot, either as a textured grid or as a plain shape with soft,
 * rounded edges.
 */
#include "engine/world/sprite.h"

#include "engine/drawing/painter.h"
#include "engine/drawing/shapes.h"
#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Sprite);

void Sprite::describe(Fields& fields) {
    Renderer::describe(fields);
    SCENE_FIELDS(picture, size, pivot, radius, subdivisions);
}

void Sprite::draw(Painter& painter) {
    // A width of 2 with pivot 0.25 runs from -0.5 to 1.5.
    const Rect rect{-pivot * size, (1.f - pivot) * size};
    Mesh& mesh = painter.newMesh();
    if (picture) {
        // Seen face-on there is no perspective to warp the picture, so one cell will do.
        const int cells = painter.isFaceOn() ? 1 : subdivisions;
        mesh.addGrid(rect, {Vec2(0), Vec2(1)}, Color::white, cells, cells);
        painter.submit(painter.texture(picture, size.x));
    } else {
        const float feather = std::min({painter.pixel(), size.x / 2, size.y / 2});
        addFill(mesh, roundedRect(rect, radius, painter.pixel()), feather, plainly(Color::white));
        painter.submit();
    }
}

} // namespace engine
