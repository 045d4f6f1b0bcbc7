#pragma once

#include "engine/media.h"
#include "engine/world/renderer.h"

namespace engine {

/// A flat picture in its node's xy plane; turn the node 90 degrees about x to lay it down. Without a picture, a plain
/// rectangle.
class Sprite : public Renderer {
public:
    Picture picture;
    Vec2 size{1};
    Vec2 pivot{0.5f};
    /// Rounds the corners of a plain rectangle, up to a circle.
    float radius = 0;
    /// Cells along each side. A large picture needs 16 or so, or a low camera warps it.
    int subdivisions = 1;

    void draw(Painter& painter) override;
    void describe(Fields& fields) override;
};

} // namespace engine
