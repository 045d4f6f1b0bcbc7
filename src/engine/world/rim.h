#pragma once

#include "engine/media.h"
#include "engine/world/renderer.h"

namespace engine {

/// A raised square frame that stands on its node's xz plane. Its top shows the border of a picture of the whole square.
class Rim : public Renderer {
public:
    Picture picture;
    float inner = 1; ///< From the centre to the inner walls.
    float outer = 1.1f;
    float height = 0.05f;

    void draw(Painter& painter) override;
    void describe(Fields& fields) override;
};

} // namespace engine
