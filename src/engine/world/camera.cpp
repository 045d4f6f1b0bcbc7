/*
 * Converts between the world and screen pixels for a camera that looks along its own positive z.
 * Enabled cameras list themselves in the runtime, where `main` prefers a tagged one and otherwise
 * takes the first.
 */
#include "engine/world/camera.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Camera);

void Camera::describe(Fields& fields) {
    SCENE_FIELDS(fieldOfView, nearPlane, farPlane, order, layers);
}

Ref<Camera> Camera::main() {
    const std::vector<Camera*>& cameras = runtime().cameras;
    for (Camera* camera : cameras)
        if (camera->node().tag == "MainCamera")
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const {
    return screenSize().x / screenSize().y;
}

float Camera::focalLength() const {
    // In pixels: a field of view of 90 degrees on a screen 1080 high gives 540.
    return screenSize().y / 2 / std::tan(fieldOfView * degreesToRadians / 2);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    // The conjugate undoes a unit rotation. The resulting z is the depth, negative behind the
    // camera, and `screenToWorld` needs it to find the point again.
    const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
    return Vec3(screenSize() / 2.f + (seen.z == 0 ? Vec2(0) : Vec2(seen) * focalLength() / seen.z), seen.z);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) - screenSize() / 2.f) * point.z / focalLength(), point.z);
    return node().position() + node().rotation() * seen;
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    const Vec3 origin = node().position();
    return {origin, normalized(screenToWorld(Vec3(pixel, 1)) - origin)};
}

void Camera::onEnable() {
    runtime().cameras.push_back(this);
}

void Camera::onDisable() {
    // The list holds raw pointers, so a disabled camera must leave it.
    std::erase(runtime().cameras, this);
}

} // namespace engine
