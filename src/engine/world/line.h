#pragma once

#include <array>

#include "engine/world/renderer.h"

namespace engine {

/// A stroke between two points that always faces the camera.
class Line : public Renderer {
public:
    std::array<Vec3, 2> points{Vec3(0), Vec3(0)};
    /// Whether the points are in the world's space rather than the node's.
    bool inWorldSpace = false;
    float width = 0.01f; ///< World units.
    Color startColor;
    Color endColor;

    void draw(Painter& painter) override;
    void describe(Fields& fields) override;
};

} // namespace engine
