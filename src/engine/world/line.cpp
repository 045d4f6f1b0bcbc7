/*
 * Draws a stroke as a flat ribbon of three strips, turned towards the eye, whose outer strips fade
 * to nothing. Points are worked out in world space and taken back to the node's space for the
 * mesh.
 */
#include "engine/world/line.h"

#include "engine/drawing/painter.h"
#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Line);

void Line::describe(Fields& fields) {
    Renderer::describe(fields);
    SCENE_FIELDS(points, inWorldSpace, width, startColor, endColor);
}

void Line::draw(Painter& painter) {
    const Vec3 start = inWorldSpace ? points[0] : node().toWorld(points[0]);
    const Vec3 end = inWorldSpace ? points[1] : node().toWorld(points[1]);
    // This is zero when the ends coincide or the eye lies in line with them, which leaves no
    // direction to widen in.
    const Vec3 across = normalized(glm::cross(normalized(end - start), painter.eye() - start));
    if (across == Vec3(0))
        return;

    const Vec3 scale = glm::abs(node().worldScale());
    const float feather = std::min(painter.pixel() * std::max(scale.x, scale.y), width);
    // These are halved below: width 0.01 and feather 0.002 give edges at 0.004 and 0.006, so the
    // fade is centred on half the width.
    const float offsets[] = {-width - feather, -width + feather, width - feather, width + feather};
    Mesh& mesh = painter.newMesh();
    for (int i = 0; i < 4; ++i) {
        const Color fade = Color::white.withAlpha(i == 0 || i == 3 ? 0 : 1);
        const int here = mesh.add(node().toLocal(start + across * offsets[i] / 2.f), startColor * fade);
        mesh.add(node().toLocal(end + across * offsets[i] / 2.f), endColor * fade);
        if (i > 0)
            mesh.quad(here - 2, here - 1, here + 1, here);
    }
    painter.submit();
}

} // namespace engine
