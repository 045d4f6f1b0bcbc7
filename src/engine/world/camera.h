#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

/// A set of the layers 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask(0);
constexpr LayerMask layerBit(int layer) {
    return LayerMask(1) << layer;
}

/// A perspective camera that looks along its node's z axis. Screen points are pixels from the view's bottom left.
class Camera : public Component {
public:
    /// The first shown camera tagged "MainCamera", or failing that the first shown one.
    static Ref<Camera> main();

    float fieldOfView = 60; ///< Vertical.
    float nearPlane = 0.05f;
    float farPlane = 20;
    int order = 0; ///< Among cameras and canvases.
    /// The layers that it draws; empty is all.
    std::vector<int> layers;

    float aspect() const;
    /// z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Ray screenPointToRay(Vec2 pixel) const;
    /// The pixels that one unit spans at a distance of one.
    float focalLength() const;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
