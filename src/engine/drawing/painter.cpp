/*
 * Turns meshes in a node's space into pixel vertices and draw commands. The order of calls
 * matters: aim sets the node, state, tint and effect, newMesh hands out an emptied scratch mesh to
 * fill, and submit projects it and appends it to the list. Texture resolutions and snapping also
 * rest on what aim worked out. Neighbouring meshes with the same texture and clip share one
 * command, and a mark between them ends it.
 */
#include "engine/drawing/painter.h"

#include "engine/node.h"

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    return channel > 0 ? std::uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

/// The next step of a ladder whose rungs are a factor of the square root of two apart, so that something which grows or
/// shrinks smoothly asks for few different textures.
float rungAbove(float value) {
    // The 0.2 lets a value pass a rung by about 7% before it moves up: 95 still gives 90.5, while
    // 100 gives 128.
    return std::exp2(std::ceil(2 * std::log2(value) - 0.2f) / 2);
}

} // namespace

// Keeps pointers to the state and the effect, not copies, so both must outlive the drawing that
// follows.
void Painter::aim(const Node& node, const State& state, Color color, const std::function<void(Mesh&)>* effect) {
    state_ = &state;
    effect_ = effect && *effect ? effect : nullptr;
    tint_ = color;
    const Mat4& world = node.worldMatrix();
    toPixels_ = state.view * world;

    // The depth is taken at the node's origin, and held at the near plane or beyond so that it
    // can't reach zero or turn negative there.
    const float depth = std::max(toPixels_[3].w, state.nearPlane);
    const float scale = std::max(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])));
    // The view's first row, less its share of the depth row, is the pixels that a world unit spans sideways.
    const Vec3 depthRow(state.view[0].w, state.view[1].w, state.view[2].w);
    Vec3 sidewaysRow(state.view[0].x, state.view[1].x, state.view[2].x);
    sidewaysRow -= depthRow * glm::dot(sidewaysRow, depthRow);
    // This is how many of the node's units one pixel spans. At depth 10, with a node scale of 2
    // and a focal length of 500, it is 10 / (2 * 500) = 0.01.
    pixel_ = depth / std::max(scale * glm::length(sidewaysRow), 1e-6f);
}

Mesh& Painter::newMesh() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    return mesh_;
}

// The width is in the node's units. With pixel_ at 0.01, a width of 3 covers 300 pixels and asks
// for the rung at 362.
platform::Texture Painter::texture(const Picture& picture, float width, bool grey) const {
    return {.picture = picture.name,
            .resolution = rungAbove(std::clamp(std::abs(width) / pixel_, 8.f, 2048.f)),
            .grey = grey || state_->grey};
}

platform::Texture Painter::texture(std::shared_ptr<const platform::ShapedText> text) const {
    // Text at its plain size has a scale of 1 and gets exactly pixelsPerUnit.
    const float scale = std::clamp(1 / (pixel_ * state_->pixelsPerUnit), 0.7f, 3.f);
    return {.text = std::move(text), .resolution = state_->pixelsPerUnit * rungAbove(scale)};
}

Vec2 Painter::snapped(Vec2 point) const {
    const Vec2 scale(toPixels_[0].x, toPixels_[1].y);
    const bool isUpright = std::abs(toPixels_[0].y) < 1e-3f && std::abs(scale.x) > 1e-3f && std::abs(scale.y) > 1e-3f;
    // Turned or rescaled nodes keep their exact points, since rounding would make them jitter as
    // they move.
    if (!isUpright || std::abs(std::abs(scale.x) / state_->pixelsPerUnit - 1) > 0.01f)
        return point;
    // The bias keeps a point that lies just between two pixels from flickering with rounding errors.
    const Vec2 pixels = toPixels_ * glm::vec4(point, 0, 1);
    // The shift is found in pixels and divided back into node units: 10.3 rounds to 10, which at 2
    // pixels per unit moves the point by -0.15.
    return point + (glm::round(pixels + 0.03f) - pixels) / scale;
}

Color Painter::finalColor(Color color) const {
    color = color * tint_;
    // Grey falls between the two tints: it removes the part's own colours, but the state's tint
    // still colours the result.
    if (state_->grey) {
        const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = {luminance, luminance, luminance, color.a};
    }
    return color * state_->tint;
}

platform::DrawCommand& Painter::commandFor(platform::Texture texture) {
    auto& commands = list_.commands;
    // Only the last command may be extended, as adding to an earlier one would change what covers
    // what.
    const bool continues = !commands.empty() && commands.back().kind == platform::DrawCommand::Kind::Triangles &&
                           commands.back().clip == state_->clip && commands.back().texture == texture;
    if (!continues)
        commands.push_back({.texture = std::move(texture),
                            .clip = state_->clip,
                            .firstVertex = int(list_.vertices.size()),
                            .firstIndex = int(list_.indices.size())});
    return commands.back();
}

void Painter::addVertex(const Projected& vertex) {
    const Vec2 pixel = Vec2(vertex.position) / std::max(vertex.position.w, state_->nearPlane);
    const Color& color = vertex.color;
    list_.vertices.push_back({pixel.x, pixel.y, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a),
                              clamp01(vertex.uv.x), clamp01(vertex.uv.y)});
}

// Cuts a triangle at the near plane by walking its edges, keeping corners in front and adding a
// point where an edge crosses. One corner behind leaves four points and so two triangles, two
// behind leave one, and three behind leave nothing.
void Painter::addClippedTriangle(const Projected (&corners)[3], int firstVertex) {
    const int first = int(list_.vertices.size()) - firstVertex;
    for (int i = 0; i < 3; ++i) {
        const Projected& from = corners[i];
        const Projected& to = corners[(i + 1) % 3];
        const float fromSide = from.position.w - state_->nearPlane;
        const float toSide = to.position.w - state_->nearPlane;
        if (fromSide >= 0)
            addVertex(from);
        if ((fromSide < 0) != (toSide < 0)) {
            // With the near plane at 1, an edge from depth 3 to 0 gives 2 / (2 + 1), so it is cut
            // two thirds along, at depth 1.
            const float t = fromSide / (fromSide - toSide);
            addVertex(
                {glm::mix(from.position, to.position, t), lerp(from.color, to.color, t), lerp(from.uv, to.uv, t)});
        }
    }
    // Indices count from the command's first vertex, not from the start of the list.
    for (int last = first + 2; last < int(list_.vertices.size()) - firstVertex; ++last)
        list_.indices.insert(list_.indices.end(), {first, last - 1, last});
}

bool Painter::isFaceOn() const {
    constexpr float mostSlope = 1e-4f; // depth gained for each unit along the plane
    return std::abs(toPixels_[0].w) < mostSlope && std::abs(toPixels_[1].w) < mostSlope;
}

void Painter::submit(platform::Texture texture) {
    if (mesh_.indices.empty())
        return;
    // The effect runs before projection, so it changes the mesh in the node's own units.
    if (effect_)
        (*effect_)(mesh_);

    platform::DrawCommand& command = commandFor(std::move(texture));
    // A continued command already holds vertices: if there are 4, the mesh's index 0 becomes 4.
    const int base = command.vertexCount;
    bool allInFront = true;
    projected_.clear();
    for (const Mesh::Vertex& vertex : mesh_.vertices) {
        projected_.push_back({toPixels_ * glm::vec4(vertex.position, 1), finalColor(vertex.color), vertex.uv});
        allInFront = allInFront && projected_.back().position.w >= state_->nearPlane;
    }

    // With nothing to cut, vertices stay shared between triangles; the other path writes separate
    // ones for each triangle.
    if (allInFront) {
        for (const Projected& vertex : projected_)
            addVertex(vertex);
        for (const int index : mesh_.indices)
            list_.indices.push_back(base + index);
    } else {
        const auto corner = [&](std::size_t i) { return projected_[std::size_t(mesh_.indices[i])]; };
        for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3)
            addClippedTriangle({corner(i), corner(i + 1), corner(i + 2)}, command.firstVertex);
    }
    command.vertexCount = int(list_.vertices.size()) - command.firstVertex;
    command.indexCount = int(list_.indices.size()) - command.firstIndex;
    // A continued command has indices from before, so one without them was begun here and had all
    // its triangles cut away.
    if (command.indexCount == 0)
        list_.commands.pop_back();
}

void Painter::mark(platform::DrawCommand::Kind kind, Rect clip) {
    list_.commands.push_back({.kind = kind, .clip = clip});
}

} // namespace engine
