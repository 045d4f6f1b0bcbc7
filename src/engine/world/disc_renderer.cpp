/*
 * Builds a disc as triangles in its node's own space, with rim points from one shared table of
 * spokes. The main draw brings the eye and the light into that space, adds the side walls that
 * face the eye, then the top, and submits them as one mesh. The shadow is a separate, softer disc
 * that is submitted on its own.
 */
#include "engine/world/disc_renderer.h"

#include "engine/drawing/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int segments = 36;
// The picture's round edge lies at 0.5; the side and the top's edge take their colour from just within it.
constexpr float topEdgeUv = 0.485f;
constexpr float sideUv = 0.46f;
// Level, in the world: from the far left.
const Vec3 towardsLight = glm::normalize(Vec3(-0.5f, 0, 0.85f));

// The index wraps, so the neighbour of the last spoke, 36, is spoke 0. It must not be negative.
Vec3 spoke(int segment) {
    static const auto spokes = [] {
        std::array<Vec3, segments> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = {std::cos(float(i) * 2 * pi / segments), 0, std::sin(float(i) * 2 * pi / segments)};
        return all;
    }();
    return spokes[std::size_t(segment % segments)];
}

Vec2 uvAlong(Vec3 direction, float distance) {
    return {0.5f + direction.x * distance, 0.5f - direction.z * distance};
}

Color shaded(Color color, float brightness) {
    return color * Color{brightness, brightness, brightness, 1};
}

/// A flat disc around `center` whose rim fades out between two radii. `colorAt` is given the spoke.
template <class ColorAt>
void addSoftDisc(Mesh& mesh, Vec3 center, float solid, float clear, ColorAt colorAt) {
    const int middle = mesh.add(center, colorAt(Vec3(0)), Vec2(0.5f));
    for (int segment = 0; segment < segments; ++segment) {
        const Vec3 out = spoke(segment);
        const int here = mesh.add(center + out * solid, colorAt(out), uvAlong(out, topEdgeUv));
        mesh.add(center + out * clear, colorAt(out).withAlpha(0), uvAlong(out, topEdgeUv));
        // Vertices follow the middle in pairs, solid then clear, and the last spoke must lead back
        // to the first pair: with middle 0, segment 35 has here = 71 and next = 1.
        const int next = middle + 1 + (segment + 1) % segments * 2;
        mesh.triangle(middle, here, next);
        mesh.quad(here, here + 1, next + 1, next);
    }
}

} // namespace

SCENE_COMPONENT(DiscRenderer);

void DiscRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    SCENE_FIELDS(picture, radius, thickness, sideColor, shadow);
}

void DiscRenderer::drawShadow(Painter& painter) {
    if (shadow <= 0)
        return;
    // The conjugate undoes the node's rotation, so the shadow falls the same way in the world
    // however the disc is turned.
    const Vec3 away = glm::conjugate(node().rotation()) * -towardsLight;
    addSoftDisc(painter.newMesh(), Vec3(0, -thickness / 2, 0) + away * radius * 0.2f, radius * 0.8f, radius * 1.25f,
                [this](Vec3) { return Color::black.withAlpha(shadow); });
    painter.submit();
}

void DiscRenderer::draw(Painter& painter) {
    const Vec3 eye = node().toLocal(painter.eye());
    const Vec3 light = glm::conjugate(node().rotation()) * towardsLight;
    const Vec3 up(0, thickness / 2, 0);
    // The cap keeps at least three quarters of a tiny disc's radius solid.
    const float feather = std::min(painter.pixel(), radius / 2);
    const float solid = radius - feather / 2;

    Mesh& mesh = painter.newMesh();
    for (int segment = 0; segment < segments; ++segment) {
        // The two spokes add up to the wall's outward direction. An eye on or behind the wall's
        // plane skips it, so from straight above no wall is drawn.
        if (glm::dot(spoke(segment) + spoke(segment + 1), eye - spoke(segment) * radius) <= 0)
            continue;
        const int first = int(mesh.vertices.size());
        for (const Vec3 out : {spoke(segment), spoke(segment + 1)}) {
            const Color side = shaded(sideColor, 1.05f + 0.25f * glm::dot(out, light));
            mesh.add(out * solid + up, side, uvAlong(out, sideUv));
            mesh.add(out * solid - up, shaded(side, 0.72f), uvAlong(out, sideUv));
            mesh.add(out * (solid + feather) - up, shaded(side, 0.72f).withAlpha(0), uvAlong(out, sideUv));
        }
        // A wall has six vertices of its own, three for each spoke: top, bottom and faded bottom.
        mesh.quad(first, first + 1, first + 4, first + 3);
        mesh.quad(first + 1, first + 2, first + 5, first + 4);
    }
    addSoftDisc(mesh, up, solid, solid + feather,
                [&](Vec3 out) { return shaded(Color::white, std::min(0.97f + 0.12f * glm::dot(out, light), 1.f)); });
    painter.submit(picture ? painter.texture(picture, radius * 2) : platform::Texture{});
}

} // namespace engine
