/*
 * Answers ray, sphere and overlap queries by testing the colliders on the runtime's list one by
 * one. Colliders join that list when enabled and leave it when disabled. A cast first drops those
 * on other layers or already touching the start, then asks the rest how far the sphere can travel,
 * and sorts the answers. Rays are spheres of radius zero, so they share the whole path.
 */
#include "engine/world/queries.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float touching = 1e-6f;
constexpr int mostCornerSteps = 32;

bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// The range test comes first because layerBit may not shift by a negative amount or by 32 and
// more. A node with such a layer is never found.
bool isOn(const Collider& collider, LayerMask layers) {
    const int layer = collider.node().layer;
    return layer >= 0 && layer < 32 && (layers & layerBit(layer));
}

// A point inside the collider is its own nearest point, so it overlaps even at radius 0.
bool overlaps(const Collider& collider, Vec3 point, float radius) {
    return glm::distance(collider.nearestPoint(point), point) <= radius;
}

/// A box collider in the world: its centre, its turn and half its size.
struct PlacedBox {
    Vec3 center;
    Quat rotation;
    Vec3 half;

    // Half sizes are made positive, so a mirrored node still gives clamp a lower bound below its
    // upper one.
    explicit PlacedBox(const BoxCollider& box)
        : center(box.node().toWorld(box.center)),
          rotation(box.node().rotation()),
          half(glm::abs(box.size * box.node().worldScale()) / 2.f) {}
    Vec3 toBox(Vec3 direction) const { return glm::conjugate(rotation) * direction; }
};

} // namespace

SCENE_COMPONENT(SphereCollider);
SCENE_COMPONENT(BoxCollider);

void Collider::describe(Fields& fields) {
    SCENE_FIELDS(center);
}

void Collider::onEnable() {
    runtime().colliders.push_back(this);
}

void Collider::onDisable() {
    std::erase(runtime().colliders, this);
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    SCENE_FIELDS(radius);
}

// Scale (1, 2, 3) turns a radius of 0.5 into 1.5.
float SphereCollider::worldRadius() const {
    const Vec3 scale = glm::abs(node().worldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Vec3 SphereCollider::nearestPoint(Vec3 point) const {
    return moveTowards(node().toWorld(center), point, worldRadius());
}

std::optional<float> SphereCollider::sweep(const Ray& ray, float sweptRadius) const {
    const Vec3 toCenter = node().toWorld(center) - ray.origin;
    const float ahead = glm::dot(toCenter, ray.direction);
    const Vec3 aside = toCenter - ray.direction * ahead;
    const float both = worldRadius() + sweptRadius;
    // By Pythagoras: with radii adding up to 1.5 and the centre 5 ahead and 0.9 aside, this is
    // 2.25 - 0.81 = 1.44, and the touch comes at 5 - 1.2 = 3.8.
    const float squaredHalfChord = both * both - glm::dot(aside, aside);
    // As the sweep starts outside, a centre behind the origin means that it is moving away.
    if (ahead < 0 || squaredHalfChord < 0)
        return std::nullopt;
    return ahead - std::sqrt(squaredHalfChord);
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    SCENE_FIELDS(size);
}

Vec3 BoxCollider::nearestPoint(Vec3 point) const {
    const PlacedBox box(*this);
    const Vec3 local = box.toBox(point - box.center);
    const Vec3 nearest = glm::clamp(local, -box.half, box.half);
    // An inside point is returned untouched, since a trip through the rotation would add rounding
    // error and its distance would no longer be exactly zero.
    return nearest == local ? point : box.center + box.rotation * nearest;
}

std::optional<float> BoxCollider::sweep(const Ray& ray, float radius) const {
    const PlacedBox box(*this);
    const Vec3 origin = box.toBox(ray.origin - box.center);
    const Vec3 direction = box.toBox(ray.direction);

    // The box is grown by the radius, and the ray is inside it between the last entry and the
    // first exit over the three axes.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.half[axis] + radius;
        // A ray parallel to these two faces never crosses them, so it either misses outright or
        // the axis sets no limit.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }

    // That is exact on the faces. At an edge the swept shape is round, so the sphere may have some way still to go.
    for (int step = 0; step < mostCornerSteps && enter <= leave; ++step) {
        const Vec3 point = origin + direction * enter;
        // The gap is free space, so moving by it cannot pass through the box. With radius 1, the
        // grown box's corner is 1.414 from the real one in two axes, which leaves 0.414 to go.
        const float gap = glm::distance(point, glm::clamp(point, -box.half, box.half)) - radius;
        // The tolerance grows with distance, as floats get coarser. A ray needs no steps, because
        // its box was not grown.
        if (radius == 0 || gap <= touching * (1 + enter))
            return enter;
        enter += gap;
    }
    return std::nullopt;
}

std::vector<Hit> sphereCastAll(const Ray& ray, float radius, float reach, LayerMask layers) {
    const Ray unit{ray.origin, normalized(ray.direction)};
    std::vector<Hit> hits;
    if (!isFinite(unit.origin) || !isFinite(unit.direction) || unit.direction == Vec3(0))
        return hits;
    for (const Collider* collider : runtime().colliders) {
        // Skipping colliders that overlap the start also keeps the promise that sweep relies on,
        // that it begins outside.
        if (!isOn(*collider, layers) || overlaps(*collider, unit.origin, radius))
            continue;
        if (const auto distance = collider->sweep(unit, radius); distance && *distance <= reach)
            hits.push_back(
                {collider->node(), collider->nearestPoint(unit.origin + unit.direction * *distance), *distance});
    }
    // Hits at equal distance stay in the order in which their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<Hit> sphereCast(const Ray& ray, float radius, float reach, LayerMask layers) {
    const std::vector<Hit> hits = sphereCastAll(ray, radius, reach, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit> raycast(const Ray& ray, float reach, LayerMask layers) {
    return sphereCast(ray, 0, reach, layers);
}

// A node appears once for each of its colliders that overlaps, in list order and not by distance.
std::vector<Ref<Node>> overlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Node>> nodes;
    for (const Collider* collider : runtime().colliders)
        if (isOn(*collider, layers) && overlaps(*collider, center, radius))
            nodes.emplace_back(collider->node());
    return nodes;
}

} // namespace engine
