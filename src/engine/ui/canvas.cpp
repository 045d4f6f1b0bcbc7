/*
 * Fits a node to the view, either flat at the origin or in front of a camera, and converts between
 * its plane and pixels. The runtime lists it only while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"

namespace engine {

SCENE_COMPONENT(Canvas);

void Canvas::describe(Fields& fields) {
    SCENE_FEATURES(order, camera, distance);
}

float Canvas::pixelsPerUnit() const {
    const Vec2 ratios = screenSize() / designSize;
    // The tighter side decides: 1080 by 2400 pixels give 1.5, and so a canvas of 720 by 1600
    // units.
    return std::min(ratios.x, ratios.y);
}

void Canvas::fitView() {
    Node& root = node();
    root.setAnchors(Vec2(0.5f), Vec2(0.5f));
    root.setSizeDelta(screenSize() / pixelsPerUnit());

    // With the focal length in pixels, this makes one canvas unit cover `pixelsPerUnit` pixels at
    // that distance.
    const float unit = camera ? distance * pixelsPerUnit() / camera->focalLength() : 1;
    root.setPosition(camera ? camera->node().position() + camera->node().forward() * distance : Vec3(0));
    root.setRotation(camera ? camera->node().rotation() : noRotation);
    // Dividing by the parent's scale cancels it.
    root.setLocalScale(unit / (root.parent() ? root.parent()->worldScale() : Vec3(1)));
}

Vec2 Canvas::worldToScreen(Vec3 point) const {
    return Vec2(node().toLocal(point)) * pixelsPerUnit() + screenSize() / 2.f;
}

Vec3 Canvas::screenToWorld(Vec2 pixel) const {
    return node().toWorld(Vec3((pixel - screenSize() / 2.f) / pixelsPerUnit(), 0));
}

void Canvas::onEnable() {
    runtime().canvases.push_back(this);
}

void Canvas::onDisable() {
    std::erase(runtime().canvases, this);
}

} // namespace engine
