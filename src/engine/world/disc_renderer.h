#pragma once

#include "engine/media.h"
#include "engine/world/renderer.h"

namespace engine {

/// A short cylinder around its node's y axis, centred on the node, with a picture on top.
class DiscRenderer : public Renderer {
public:
    Picture picture;
    float radius = 0.5f;
    float thickness = 0.1f;
    /// Multiplies the picture's rim, which is what the side is painted with.
    Color sideColor{0.62f, 0.62f, 0.62f, 1};
    /// The darkness of its shadow, from 0 to 1.
    float shadow = 0.45f;

    void draw(Painter& painter) override;
    void drawShadow(Painter& painter) override;
    void describe(Fields& fields) override;
};

} // namespace engine
