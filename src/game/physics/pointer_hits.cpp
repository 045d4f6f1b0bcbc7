/*
 * Casts along the pointer's ray, out to the camera's far plane and against one layer only, to find
 * a point or to test one node.
 */
#include "game/physics/pointer_hits.h"

#include "engine/input.h"
#include "engine/world/queries.h"

#include <algorithm>

namespace game {

std::optional<Vec3> pointerHit(const Camera& camera, int layer) {
    const auto hit = raycast(camera.screenPointToRay(input().pointer), camera.farPlane, layerBit(layer));
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool isPointerOn(const Camera& camera, const Node& target, float tolerance) {
    const Ray ray = camera.screenPointToRay(input().pointer);
    // Looks at every hit, not just the nearest, so another collider in front does not hide the
    // target.
    return std::ranges::any_of(sphereCastAll(ray, tolerance, camera.farPlane, layerBit(target.layer)),
                               [&](const Hit& hit) { return hit.node == &target || hit.node->isBelow(target); });
}

} // namespace game
