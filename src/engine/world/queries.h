#pragma once

#include <optional>
#include <vector>

#include "engine/world/camera.h"

// Queries are analytic and see the nodes as they are now. They skip hidden nodes and colliders that they start inside,
// and find nothing for NaN or a zero direction. A collider's layer and tag are its node's.
namespace engine {

class Collider : public Component {
public:
    Vec3 center{0};

    /// The collider's point that is nearest to `point`; inside it, `point` itself.
    virtual Vec3 nearestPoint(Vec3 point) const = 0;
    /// How far a sphere that starts outside travels along a unit direction before it touches.
    virtual std::optional<float> sweep(const Ray& ray, float radius) const = 0;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Its radius follows the largest of its node's world scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Vec3 nearestPoint(Vec3 point) const override;
    std::optional<float> sweep(const Ray& ray, float sweptRadius) const override;
    void describe(Fields& fields) override;

private:
    float worldRadius() const;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Vec3 nearestPoint(Vec3 point) const override;
    std::optional<float> sweep(const Ray& ray, float radius) const override;
    void describe(Fields& fields) override;
};

struct Hit {
    Ref<Node> node;
    Vec3 point{0}; ///< On the collider.
    float distance = 0;
};

std::optional<Hit> raycast(const Ray& ray, float reach, LayerMask layers = allLayers);
std::optional<Hit> sphereCast(const Ray& ray, float radius, float reach, LayerMask layers = allLayers);
/// Nearest first.
std::vector<Hit> sphereCastAll(const Ray& ray, float radius, float reach, LayerMask layers = allLayers);
std::vector<Ref<Node>> overlapSphere(Vec3 center, float radius, LayerMask layers = allLayers);

} // namespace engine
