#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera;

/// The root of a tree of widgets. It fills the view, and is at least 720 by 1280 units whatever the view's shape.
class Canvas : public Component {
public:
    static constexpr Role ownRole = Role::Canvas;
    Canvas() : Component(ownRole) {}

    static constexpr Vec2 designSize{720, 1280};

    /// Canvases and cameras draw from the lowest order up; at equal order, cameras first.
    int order = 1;
    /// Without one, the canvas lies at the world's origin at one unit to the unit. With one, it keeps `distance` in
    /// front of it, so that things can fly between the world and the widgets, and it is drawn and touched only while
    /// that camera is on.
    Ref<Camera> camera;
    float distance = 1;

    float pixelsPerUnit() const;
    /// Takes its size and place from the view. The engine does this each frame.
    void fitView();
    /// Pixels from the bottom left of the view, for a point in the canvas's plane; and back.
    Vec2 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec2 pixel) const;

    void describe(Fields& fields) override;

private:
    void onCreate() override { fitView(); }
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
